// The nozzle's own operations as far as they stand without segments.

#include "k40/K40Fixtures.h"

#include "k40/stutzen/Tk40AbsolutStutzen.h"
#include "k40/stutzen/Tk40ExtraStutzenList.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVInteger.h"
#include "tdb40/types/TDB40SuperValues.h"

using namespace Qt::StringLiterals;

namespace k40::test {
namespace {

using nlib::TNLSuperValue;
using tdb40::TNenndruckTyp;
using tdb40::TStutzenTyp;

// Exercises a nozzle from a bare extra list in a test module, with neither segments nor
// connection. One test sets type and pressure stage and reads the resulting text. The other makes
// the same interface calls before and after UpdateAll: the returned bool says whether the answer
// is settled yet, while the out parameter carries the answer and may be null or 0 either way. Both
// callbacks raise the shared counter, which has to stay at 0.
class K40Stutzen : public ::testing::Test {
public:
    void Bohrung(Tk40Bohrung*, bool&) { ++calls; }
    void StutzenBohrung(Tk40Stutzen*, Tk40Bohrung*, bool&) { ++calls; }

protected:
    TestModul modul;
    int calls = 0;
};

TEST_F(K40Stutzen, TheNominalPressureTextIsAFlangesOnly)
{
    auto* list = modul.AddChild<Tk40VerExtraStutzenList>();
    auto* stutzen = static_cast<Tk40Stutzen*>(list->Add());
    const struct {
        TStutzenTyp typ;
        TNenndruckTyp pn;
        QString text;
    } cases[] = {
        {TStutzenTyp::stFlansch, TNenndruckTyp::pn16, u"PN 16"_s},
        {TStutzenTyp::stFlansch, TNenndruckTyp::pn06, u"PN 06"_s},
        {TStutzenTyp::stLosflansch, TNenndruckTyp::pn16, QString()},
        {TStutzenTyp::stGewinde, TNenndruckTyp::pn10, QString()},
    };
    // One nozzle runs through all rows, so each row must replace the one before. The third row
    // keeps pn16 as its stage and still expects an empty text, because stLosflansch does not count
    // as a flange here.
    for (const auto& c : cases) {
        TNLSuperValue::BeginUpdate(&modul);
        stutzen->SVStutzenTyp()->SetTypedValue(c.typ);
        stutzen->SVNenndruck()->SetTypedValue(c.pn);
        ASSERT_TRUE(TNLSuperValue::EndUpdate());
        EXPECT_EQ(stutzen->GetNenndruckText(), c.text) << int(c.typ);
    }
}

TEST_F(K40Stutzen, WithoutSegmentsTheSegmentLookupsAnswerNothingAndNoBoreIsVisited)
{
    auto* list = modul.AddChild<Tk40VerExtraStutzenList>();
    auto* stutzen = static_cast<Tk40Stutzen*>(list->Add());
    Ik40Stutzen* intf = stutzen;
    // The end piece waits for its value; a nozzle without type has none.
    Ik40StuAbschluss* abschluss = reinterpret_cast<Ik40StuAbschluss*>(this);
    EXPECT_FALSE(intf->ValidGetAbschlussSegmentIntf(abschluss));
    // The pointer started as a non-null marker that is never dereferenced, so null proves the call
    // wrote to it even while answering false.
    EXPECT_EQ(abschluss, nullptr);
    // The sleeves wait for the connection's value too.
    double durchm = -1;
    EXPECT_FALSE(intf->ValidGetHuelseDurchm(0, durchm));
    EXPECT_EQ(durchm, 0);
    // The chamber waits for the chamber index.
    Ik40Kammer* kammer = nullptr;
    EXPECT_FALSE(intf->ValidGetAnschlussKammerIntf(kammer));
    stutzen->SVKammerIndex()->SetTypedValue(0);
    // True with a null chamber means the index is known but no chamber belongs to it.
    EXPECT_TRUE(intf->ValidGetAnschlussKammerIntf(kammer));
    EXPECT_EQ(kammer, nullptr);
    // This update turns the two waiting lookups from false to true.
    ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul));
    abschluss = reinterpret_cast<Ik40StuAbschluss*>(this);
    EXPECT_TRUE(intf->ValidGetAbschlussSegmentIntf(abschluss));
    EXPECT_EQ(abschluss, nullptr);
    durchm = -1;
    EXPECT_TRUE(intf->ValidGetHuelseDurchm(0, durchm));
    EXPECT_EQ(durchm, 0);
    // Without a connection there is nothing to walk: the bore iterations answer false.
    EXPECT_FALSE(stutzen->IterateBohrung(Tk40BohrungMethod(this, &K40Stutzen::Bohrung)));
    EXPECT_FALSE(stutzen->IterateStutzenBohrung(Tk40StutzenBohrungMethod(this, &K40Stutzen::StutzenBohrung)));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(intf->GetSVKammerIndex()->GetCaption(), u"Kammerindex"_s);
    EXPECT_EQ(intf->GetSVDimension()->GetCaption(), u"Dimension"_s);
}

} // namespace
} // namespace k40::test
