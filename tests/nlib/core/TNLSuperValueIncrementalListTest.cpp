#include "TypedValueSample.h"

#include "nlib/core/TNLCustomListNode.h"
#include "nlib/util/Exception.h"

#include <functional>
#include <memory>
#include <string>

using namespace Qt::StringLiterals;
using namespace nlib;

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tnlsupervalueincrementallisttest {

using namespace nlib::typedsample;

namespace {

enum class TMode { Full, Incremental, Checking };

const char* ModeName(TMode m)
{
    switch (m) {
    case TMode::Full:
        return "full passes";
    case TMode::Incremental:
        return "incremental";
    case TMode::Checking:
        return "checking";
    }
    return "";
}

QStringList Names(const TNLListNodeSuperValue& list)
{
    QStringList names;
    for (int32_t i = 0; i < list.Count(); ++i)
        names << list.List()->GetItem(i)->GetName();
    return names;
}

/// The chamber list of the distributor sample is edited by its own callback, which reads the
/// distributor's count: each change that reaches it edits the list once more. Every mode must
/// give the list the full passes alone give it; in the checking mode the full passes after the
/// incremental ones start from the list as the change left it, not as the callback left it.
class IncrementalListTest : public TypedValueFixture {};

TEST_F(IncrementalListTest, AListTheCallbacksEditEndsAsTheFullPassesAloneLeaveIt)
{
    using TEdit = std::function<void(TNLListNodeSuperValue& list)>;
    using TChange = std::function<void(TVerteiler& v)>;
    const TEdit adds = [](TNLListNodeSuperValue& l) { l.Add()->SetName(u"X"_s); };
    const TEdit deletesFirst = [](TNLListNodeSuperValue& l) {
        if (l.Count() > 0)
            l.Delete(0);
    };
    const TEdit exchangesFirstTwo = [](TNLListNodeSuperValue& l) {
        if (l.Count() > 1)
            l.Exchange(0, 1);
    };
    const TChange countOnly = [](TVerteiler& v) { v.Anzahl()->SetTypedValue(5); };
    const TChange addsAndCounts = [](TVerteiler& v) {
        TNLSuperValue::BeginUpdate(&v);
        v.Abgaenge()->Add()->SetName(u"D"_s);
        v.Anzahl()->SetTypedValue(5);
        TNLSuperValue::EndUpdate();
    };
    const TChange deletesAndCounts = [](TVerteiler& v) {
        TNLSuperValue::BeginUpdate(&v);
        v.Abgaenge()->Delete(v.Abgaenge()->Count() - 1);
        v.Anzahl()->SetTypedValue(5);
        TNLSuperValue::EndUpdate();
    };
    struct Case {
        const char* name;
        TEdit edit;
        TChange change;
        QStringList start;
        QStringList expected;
    };
    // The callback edits the list once in the full update and once in the first change after
    // it (which validates what the full one wrote), then once more in the change of the case.
    const QStringList abc{u"A"_s, u"B"_s, u"C"_s};
    const QStringList abcef{u"A"_s, u"B"_s, u"C"_s, u"E"_s, u"F"_s};
    const Case cases[] = {
        {"added to a list the change left alone", adds, countOnly, abc, {u"A"_s, u"B"_s, u"C"_s, u"X"_s, u"X"_s, u"X"_s}},
        {"added to a list the change added to", adds, addsAndCounts, abc,
         {u"A"_s, u"B"_s, u"C"_s, u"X"_s, u"X"_s, u"D"_s, u"X"_s}},
        {"deleted from a list the change left alone", deletesFirst, countOnly, abcef, {u"E"_s, u"F"_s}},
        {"deleted from a list the change added to", deletesFirst, addsAndCounts, abcef, {u"E"_s, u"F"_s, u"D"_s}},
        {"deleted from a list the change deleted from", deletesFirst, deletesAndCounts, abcef, {u"E"_s}},
        {"exchanged in a list the change left alone", exchangesFirstTwo, countOnly, abc, {u"B"_s, u"A"_s, u"C"_s}},
        {"exchanged in a list the change added to", exchangesFirstTwo, addsAndCounts, abc,
         {u"B"_s, u"A"_s, u"C"_s, u"D"_s}},
    };
    for (const Case& c : cases)
        for (const TMode mode : {TMode::Full, TMode::Incremental, TMode::Checking}) {
            SCOPED_TRACE(std::string(ModeName(mode)) + ": " + c.name);
            CreateSuperValueHandler();
            Handler().SetCheckIncremental(mode == TMode::Checking);
            Handler().SetIncremental(mode != TMode::Full);
            auto v = std::make_unique<TVerteiler>();
            v->SetName(u"Modul"_s);
            TNLSuperValue::BeginUpdate(v.get());
            for (const QString& name : c.start)
                v->Abgaenge()->Add()->SetName(name);
            TNLSuperValue::EndUpdate();
            TVerteiler* const self = v.get();
            v->Rules[v->Abgaenge()] = [self, edit = c.edit](TNLSuperValue& list, bool& valid) {
                if (list.CheckAbort(self->Anzahl()))
                    return;
                edit(static_cast<TNLListNodeSuperValue&>(list));
                valid = true;
            };
            ASSERT_TRUE(Handler().UpdateAll(v.get()));
            v->Laenge()->SetTypedValue(1.0);
            try {
                c.change(*v);
            } catch (const Exception& e) {
                ADD_FAILURE() << e.Message().toStdString();
            }
            EXPECT_TRUE(Handler().CheckFindings().empty()) << Handler().CheckFindings().front().toStdString();
            EXPECT_EQ(Names(*v->Abgaenge()), c.expected);
            EXPECT_FALSE(v->Abgaenge()->IsUpdating());
            for (int32_t i = 0; i < v->Abgaenge()->Count(); ++i)
                EXPECT_EQ(v->Abgaenge()->List()->GetItem(i)->Parent(), v->Abgaenge()->List()) << i;
            v.reset();
        }
}

// A value that reads a choice list is validated again when the choices change, and only
// then: the choices are the content its readers read, whatever the type of one choice.
TEST_F(IncrementalListTest, AReaderOfAChoiceListFollowsItsChoicesAndOnlyThem)
{
    for (const TMode mode : {TMode::Full, TMode::Incremental, TMode::Checking}) {
        SCOPED_TRACE(ModeName(mode));
        CreateSuperValueHandler();
        Handler().SetCheckIncremental(mode == TMode::Checking);
        Handler().SetIncremental(mode != TMode::Full);
        auto v = std::make_unique<TVerteiler>();
        v->SetName(u"Modul"_s);
        TVerteiler* const self = v.get();
        int filled = 0;
        // the diameters offered: 10, 20, ... one for each of the count
        v->Rules[v->Durchmesser()] = [self, &filled](TNLSuperValue& choices, bool& valid) {
            if (choices.CheckAbort(self->Anzahl()))
                return;
            ++filled;
            self->Durchmesser()->Clear();
            for (int32_t i = 1; i <= self->Anzahl()->TypedValue(); ++i)
                self->Durchmesser()->Add(10.0 * i, QString::number(10 * i));
            valid = true;
        };
        // the length counts the diameters offered
        v->Rules[v->Laenge()] = [self](TNLSuperValue& length, bool& valid) {
            if (length.CheckAbort(self->Durchmesser()))
                return;
            self->Laenge()->SetTypedValue(double(self->Durchmesser()->Count()));
            valid = true;
        };
        v->Anzahl()->SetTypedValue(1);
        ASSERT_TRUE(Handler().UpdateAll(v.get()));
        v->Bezeichnung()->SetTypedValue(u"a"_s); // what the full update wrote settles
        for (const int32_t count : {3, 2, 2, 4}) {
            SCOPED_TRACE(count);
            try {
                v->Anzahl()->SetTypedValue(count);
            } catch (const Exception& e) {
                ADD_FAILURE() << e.Message().toStdString();
            }
            EXPECT_TRUE(Handler().CheckFindings().empty()) << Handler().CheckFindings().front().toStdString();
            EXPECT_EQ(v->Durchmesser()->Count(), count);
            EXPECT_EQ(v->Laenge()->TypedCurrentValue(), double(count));
        }
        v->Bezeichnung()->SetTypedValue(u"b"_s); // the count written last settles
        const int before = filled;
        v->Bezeichnung()->SetTypedValue(u"c"_s);
        EXPECT_EQ(filled - before, mode == TMode::Incremental ? 0 : 1)
            << "a choice list that read nothing of the change takes its last choices";
        EXPECT_EQ(v->Durchmesser()->Count(), 4);
        EXPECT_EQ(v->Laenge()->TypedCurrentValue(), 4.0);
    }
}

} // namespace

} // namespace tnlsupervalueincrementallisttest
