// The section of a hydraulic separator: its length from the definition, plain ends at both
// sides and the automatic nozzles of each separator kind; on the real separator over the demo
// database, a separator of no kind or without a definition (which no real one is) on the
// stand-in of TestVerAbschnitt.h.

#include "k40/K40Fixtures.h"
#include "k40/abschnitt/TestVerAbschnitt.h"

#include "k40/abschnitt/Tk40AbschlussAbschnVerkn.h"
#include "k40/abschnitt/Tk40AbschnittEnde.h"
#include "k40/abschnitt/Tk40AbschnittEndeStandard.h"
#include "k40/abschnitt/Tk40HYSAbschnitt.h"
#include "k40/abschnitt/Tk40HYSAbschnittList.h"
#include "k40/hys/Tk40HYS.h"
#include "k40/konsole/Tk40KonsoleAbschn.h"
#include "k40/stutzen/Tk40AbsolutStutzen.h"
#include "k40/stutzen/Tk40AutoStuClassList.h"
#include "k40/stutzen/Tk40AutoStutzenList.h"
#include "k40/stutzen/Tk40ExtraStutzenList.h"
#include "k40/stutzen/Tk40HYSAutoStutzen.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLMessage.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/productdef/TDB40ProductDefHYS.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "ModelChange.h"

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace k40::test {
namespace {

using nlib::TNLSuperValue;
using nlib::TypeInfo;
using nlib::TypeOf;
using namespace tdb40;

// Builds one hydraulic separator per case inside a test module and checks its section: automatic
// nozzles, console, length, ends and nozzle list classes. Separator and StandIn create the
// product, remember it in hys and return its section; the tests then read values that the model
// has already recalculated. Both pointers belong to the tree below modul, so they end with the
// Delete that makes room for the next case.
class K40HYSAbschnitt : public DemoTDBFixture, public kp7test::ModelChanges {
protected:
    void SetUp() override
    {
        // The module needs the database before a product is created in it, because the kinds and
        // definitions are looked up there.
        modul.SetTDB(TDB());
        // The handler is shared by the whole process, so its messages are routed to this fixture's
        // recorder for as long as the test runs.
        nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(&dialog, &RecordingMessageDialog::Show);
    }
    void TearDown() override
    {
        // The event points into the dialog member; left in place it would dangle once the fixture
        // is destroyed.
        nlib::SuperValueHandler().OnShowMessages = {};
        // Deleting from the end keeps the remaining indices valid, and the loop also clears up
        // after a test that an ASSERT ended early.
        while (modul.GetCount() > 0)
            modul.Delete(modul.GetCount() - 1);
    }
    nlib::TNLCustomNode* ChangeRoot() override { return &modul; }
    std::string Seen() const { return dialog.Seen.join(u'\n').toStdString(); }

    /// The real separator of the kind with its one section between two closing links.
    Tk40HYSAbschnitt* Separator(THYSTyp typ, int32_t defIndex = -1)
    {
        // Without an explicit index the default of -1 is handed on to RealHYS.
        Tk40HYS* echt = RealHYS(modul, typ, defIndex);
        hys = echt;
        // GetAbschnitt counts sections and not the closing links, so index 0 is the separator
        // section although a link precedes it. A null result means no product or another section
        // class, which callers must check.
        return echt ? dynamic_cast<Tk40HYSAbschnitt*>(echt->GetAbschnittList()->GetAbschnitt(0)) : nullptr;
    }
    /// The stand-in separator of the kind (none included) and no definition, with a separator
    /// section between two closing links.
    Tk40HYSAbschnitt* StandIn(THYSTyp typ)
    {
        auto* p = modul.AddChild<TestArtHYS>();
        hys = p;
        // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
        // function that returns a pointer.
        EXPECT_TRUE(TNLSuperValue::UpdateAll(&modul));
        EXPECT_TRUE(Change([&] {
            // Kind and list entries are set in one change, so the model is updated once for the
            // finished structure.
            p->GetSVHYSTyp()->SetTypedValue(typ);
            nlib::TNLListNodeSuperValue* liste = p->GetSVAbschnittList();
            liste->Add(&TypeOf<Tk40AbschlussAbschnVerkn>());
            liste->Add(&TypeOf<Tk40HYSAbschnitt>());
            liste->Add(&TypeOf<Tk40AbschlussAbschnVerkn>());
        })) << Seen();
        return dynamic_cast<Tk40HYSAbschnitt*>(p->GetAbschnittList()->GetAbschnitt(0));
    }

    // Declared before modul and therefore destroyed after it.
    RecordingMessageDialog dialog;
    TestModul modul;
    // The product built last, not owned here; invalid once modul deletes it.
    Tk40Product* hys = nullptr;
};

TEST_F(K40HYSAbschnitt, EachKindGetsItsAutomaticNozzles)
{
    const TypeInfo* flansch = &TypeOf<Tk40HYSFlanschAnschlussStutzen>();
    const TypeInfo* muffe = &TypeOf<Tk40HYSMuffeAnschlussStutzen>();
    const TypeInfo* leer = &TypeOf<Tk40HYSEntleerungAutoStutzen>();
    const TypeInfo* luft = &TypeOf<Tk40HYSEntlueftungAutoStutzen>();
    const TypeInfo* fuehler = &TypeOf<Tk40HYSTempFuehlerAutoStutzen>();
    const TypeInfo* oeffnung = &TypeOf<Tk40HYSReinigungsoeffnungAutoStutzen>();
    const TypeInfo* fuss = &TypeOf<Tk40HYSStandfussAutoStutzen>();
    using Paare = std::vector<std::pair<const TypeInfo*, int32_t>>;
    // The expected classes with their IDs, without the four connections, which differ between
    // kinds only in their class.
    struct Fall {
        THYSTyp typ;
        Paare rest;
        const TypeInfo* anschluss;
    };
    // For hysVierkant the full expectation is flanges 0 to 3, then drain 0 and sensors 0 and 1:
    // seven nozzles.
    const Fall faelle[] = {
        {THYSTyp::hysNone, {{leer, 0}}, flansch},
        {THYSTyp::hysKlein, {{leer, 0}, {luft, 0}, {fuehler, 0}}, muffe},
        {THYSTyp::hysVierkant, {{leer, 0}, {fuehler, 0}, {fuehler, 1}}, flansch},
        {THYSTyp::hysVierkantROe, {{leer, 0}, {fuehler, 0}, {fuehler, 1}, {oeffnung, 0}}, flansch},
        {THYSTyp::hysRund, {{leer, 0}, {luft, 0}, {fuss, 0}}, flansch},
        {THYSTyp::hysRundROe, {{leer, 0}, {luft, 0}, {oeffnung, 0}, {fuss, 0}}, flansch},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(int(f.typ));
        Tk40HYSAbschnitt* a = f.typ == THYSTyp::hysNone ? StandIn(f.typ) : Separator(f.typ);
        ASSERT_NE(a, nullptr);
        Paare erwartet;
        // The connections come first, with IDs 0 to 3; the comparison below is sensitive to order.
        for (int32_t id = 0; id < 4; ++id)
            erwartet.emplace_back(f.anschluss, id);
        erwartet.insert(erwartet.end(), f.rest.begin(), f.rest.end());
        const Tk40AutoStuClassList& klassen = a->GetSVAutoStuClassList()->TypedValue();
        Paare ist;
        for (int32_t i = 0; i < klassen.GetCount(); ++i)
            ist.emplace_back(klassen.GetAutoStuClass(i), klassen.GetAutoStuID(i));
        EXPECT_EQ(ist, erwartet);
        // The automatic list follows the class list, and every nozzle counts.
        ASSERT_EQ(a->GetSVAutoList()->Count(), int32_t(erwartet.size()));
        // The size check above ends the test on a mismatch, so indexing erwartet stays within
        // bounds here.
        for (int32_t i = 0; i < a->GetSVAutoList()->Count(); ++i)
            EXPECT_EQ(&a->GetSVAutoList()->List()->GetItem(i)->ClassType(), erwartet[size_t(i)].first) << i;
        EXPECT_EQ(a->GetSVStutzenAnzahl()->TypedValue(), int32_t(erwartet.size()));
        // Only the square kinds stand on consoles.
        const bool vierkant = f.typ == THYSTyp::hysVierkant || f.typ == THYSTyp::hysVierkantROe;
        // A missing console becomes a null type, so one comparison covers both presence and class.
        EXPECT_EQ(a->GetKonsoleAbschn() ? &a->GetKonsoleAbschn()->ClassType() : nullptr,
                  vierkant ? &TypeOf<Tk40VierkantHYSKonsoleAbschn>() : nullptr);
        // Frees the separator together with its section; a must not be used after this.
        modul.Delete(modul.GetCount() - 1);
    }
}

TEST_F(K40HYSAbschnitt, TheChamberIsAsLongAsTheDefinitionSays)
{
    Tk40HYSAbschnitt* a = StandIn(THYSTyp::hysVierkant);
    EXPECT_DOUBLE_EQ(a->GetSVLaenge()->TypedValue(), 0) << "no definition, no length";
    modul.Delete(modul.GetCount() - 1);
    // Each size of the real separator is as long as its definition.
    for (int32_t index : {0, 1}) {
        SCOPED_TRACE(index);
        a = Separator(THYSTyp::hysVierkant, index);
        ASSERT_NE(a, nullptr);
        // The downcast holds because Separator stored a Tk40HYS in hys.
        THYSDef* def = static_cast<Tk40HYS*>(hys)->HYSDef();
        ASSERT_NE(def, nullptr);
        // Rules out a zero definition length, with which the comparison below could pass without a
        // length being taken over.
        ASSERT_GT(def->GesamtLaenge(), 0);
        EXPECT_DOUBLE_EQ(a->GetSVLaenge()->TypedValue(), def->GesamtLaenge());
        // The second separator is kept, because the end checks after the loop still read a.
        if (index == 0)
            modul.Delete(modul.GetCount() - 1);
    }

    // Both ends are plain ends, and with no distributor around them they keep no distance.
    for (Tk40AbschnittEnde* ende : {a->GetEndeLinks(), a->GetEndeRechts()}) {
        ASSERT_NE(dynamic_cast<Tk40AbschnittEndeStandard*>(ende), nullptr);
        EXPECT_DOUBLE_EQ(ende->GetSVStuAbstand()->TypedValue(), 0);
    }
    EXPECT_EQ(a->GetEndeLinks()->GetName(), u"Abschnitt Ende Standard links"_s);
    EXPECT_EQ(a->GetEndeRechts()->GetName(), u"Abschnitt Ende Standard rechts"_s);
}

TEST_F(K40HYSAbschnitt, ASeparatorHasNoRowsOfDistanceNozzles)
{
    Tk40HYSAbschnitt* a = Separator(THYSTyp::hysRund);
    ASSERT_NE(a, nullptr);
    struct Fall {
        Tk40StutzenListMode mode;
        const TypeInfo* liste;
        const TypeInfo* stutzen;
    };
    const Fall faelle[] = {
        {Tk40StutzenListMode::Primary, nullptr, nullptr},
        {Tk40StutzenListMode::Secondary, nullptr, nullptr},
        {Tk40StutzenListMode::Extra, &TypeOf<Tk40HYSExtraStutzenList>(), &TypeOf<Tk40HYSExtraStutzen>()},
        {Tk40StutzenListMode::Auto, &TypeOf<Tk40HYSAutoStutzenList>(), &TypeOf<Tk40HYSAutoStutzen>()},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(int(f.mode));
        EXPECT_EQ(a->GetStutzenListClass(f.mode), f.liste);
        // Reset for each mode, so a class left from the previous case cannot pass for this one's
        // result.
        const TypeInfo* klasse = nullptr;
        // The return value tells whether the mode has a nozzle class; for Primary and Secondary it
        // is false and klasse stays null.
        EXPECT_EQ(a->GetStutzenClass(f.mode, klasse), f.stutzen != nullptr);
        EXPECT_EQ(klasse, f.stutzen);
    }
    // The separator's list offers itself as a section list and as the separator's one.
    auto* liste = dynamic_cast<Tk40HYSAbschnittList*>(hys->GetAbschnittList());
    ASSERT_NE(liste, nullptr);
    // The next cast starts from the general interface, as for a caller that knows only a section
    // list and asks whether it is a separator's.
    Ik40AbschnittList* intf = liste;
    EXPECT_NE(dynamic_cast<Ik40HYSAbschnittList*>(intf), nullptr);
    // The two closing links are not counted as sections.
    EXPECT_EQ(intf->GetAbschnittCount(), 1);
}

} // namespace
} // namespace k40::test
