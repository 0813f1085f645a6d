// What the demo parts database lets a planner reach beyond one product of each kind, planned
// through the real distributor and separator in the application's project: the separators'
// insulations, the LUNOX boiler connections with their LUNOX end pieces, and a Typ Q nozzle
// that passes the upper chamber to reach the lower one through a sleeve.

#include "kp7/data/KP7Fixtures.h"
#include "ModelChange.h"

#include "kp7/data/Tkp7Modul.h"
#include "kp7/data/Tkp7Project.h"
#include "kp7/data/Tkp7Verteiler.h"
#include "nlib/core/TNLOwner.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/grunddaten/TDB40Dimension.h"

#include "k40/abschnitt/Tk40Abschnitt.h"
#include "k40/ausgabe/Tk40AusgabeGrp.h"
#include "k40/ausgabe/material/Tk40Artikel.h"
#include "k40/ausgabe/material/Tk40ArtikelList.h"
#include "k40/ausgabe/material/Tk40MaterialAusgabeGrp.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/ausschreibung/TK40AusschrTextArtikelGrpVer.h"
#include "k40/ausschreibung/TK40AusschreibungstextGrp.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/stutzensegment/Tk40AutoStuAbschluss.h"
#include "k40/hys/TK40HYSIsolierung.h"
#include "k40/konsole/Tk40VerKonsoleGrp.h"
#include "k40/hys/Tk40HYS.h"
#include "k40/isolierung/Tk40HYSMFIsoAbschn.h"
#include "k40/isolierung/Tk40HYSPUIsoAbschn.h"
#include "k40/stutzen/Tk40AutoStutzenList.h"
#include "k40/stutzen/Tk40ExtraStutzen.h"
#include "k40/stutzen/Tk40ExtraStutzenList.h"
#include "k40/stutzen/Tk40Stutzen.h"
#include "k40/stutzen/Tk40VerAutoStutzen.h"
#include "k40/stutzensegment/Tk40Huelse.h"
#include "k40/stutzensegment/Tk40LunoxAbschluss.h"
#include "k40/stutzensegment/Tk40StuAnschluss.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLMessage.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_RootAssembly.h"
#include "nlib/occ/TOccLibraryHandler.h"
#include "nlib/util/ScopeExit.h"
#include "tdb40/TDB40Builder.h"
#include "tdb40/bauteil/TDB40Bauteil.h"
#include "tdb40/bauteil/TDB40BauteilStutzenFlansch.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGewinde.h"
#include "tdb40/bauteil/TDB40BauteilBlechzuschnitt.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenStandard.h"
#include "tdb40/productdef/TDB40ProductDefHYS.h"
#include "tdb40/productdef/TDB40ProductDefKonsole.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerArten.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace kp7 {
namespace {

using namespace k40;
using namespace tdb40;
using nlib::TypeOf;

/// Takes every update over that has no strict error and keeps the messages of the last one.
struct Meldungen {
    QStringList Seen;
    // Installed as the project-wide message handler by the fixture. ATakeOver starts true, so an
    // empty list lets the update through; one strict error turns it false and nothing turns it
    // back. The loop runs on after that, so a failure report shows the full list and not just the
    // first strict error.
    void Show(nlib::TNLMessageList* AList, bool& ATakeOver)
    {
        Seen.clear();
        ATakeOver = true;
        for (int32_t i = 0; i < AList->GetCount(); ++i) {
            const nlib::TNLMessage* m = AList->GetListItem(i);
            Seen << m->Message();
            if (m->State() == nlib::TNLMessageState::msStrictError)
                ATakeOver = false;
        }
    }
    // Returns a std::string because that is what gtest can stream into a failure message; the
    // texts stand one per line.
    std::string Text() const { return Seen.join(u'\n').toStdString(); }
};

// Base of the tests below: one project in the demo database, edited through Change, with the
// messages of each update caught in meldungen. A test inserts a module, changes it and then reads
// the planned result back from modul.
class KP7DemoReach : public test::KP7DemoTDBFixture, public kp7test::ModelChanges {
protected:
    // The order matters: the owner gets the database as its sub-owner before the project is
    // created in it. The handler is global and holds the address of this fixture's meldungen, so
    // it must not outlive the fixture.
    KP7DemoReach()
    {
        file = std::make_unique<nlib::TNLOwner>();
        file->SetSubOwner(TDB());
        project = new Tkp7Project(file.get());
        nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(&meldungen, &Meldungen::Show);
    }
    ~KP7DemoReach() override
    {
        // The handler is unhooked first, as deleting the project could otherwise still reach
        // meldungen. The project then goes before the owner it was created in.
        nlib::SuperValueHandler().OnShowMessages = {};
        delete project;
        file.reset();
    }
    // Gives the Change helper of ModelChanges the whole project as its root, so one override
    // serves whichever module a test is working on.
    nlib::TNLCustomNode* ChangeRoot() override { return project; }

    // Inserts a new module, sets the distributor type in one change and returns the planned
    // product. A failed change does not stop the test here, so callers check the result before
    // using it.
    Tk40Verteiler* Verteiler(TVerteilerTyp ATyp)
    {
        modul = project->InsertModul(-1, Tk40ProductTyp::Verteiler);
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and so do not
        // compile in a function that returns a pointer.
        EXPECT_TRUE(Change([&] { dynamic_cast<Tk40Verteiler*>(modul->Product())->GetSVVerteilerTyp()->SetTypedValue(ATyp); }))
            << meldungen.Text();
        // The product is looked up again through the module after the change instead of reusing a
        // pointer taken before it. New tests should do likewise, as a change may replan what lies
        // below the module.
        return dynamic_cast<Tk40Verteiler*>(modul->Product());
    }
    // The separator counterpart of Verteiler, with the same rules: modul is replaced by the new
    // module, and the product is fetched after the change.
    Tk40HYS* HYS(THYSTyp ATyp)
    {
        modul = project->InsertModul(-1, Tk40ProductTyp::HYS);
        EXPECT_TRUE(Change([&] { dynamic_cast<Tk40HYS*>(modul->Product())->GetSVHYSTyp()->SetTypedValue(ATyp); }))
            << meldungen.Text();
        return dynamic_cast<Tk40HYS*>(modul->Product());
    }

    std::unique_ptr<nlib::TNLOwner> file;
    // Deleted by hand in the destructor; the raw pointer shows no ownership by itself.
    Tkp7Project* project;
    // The module inserted last. A test that loops over several kinds overwrites it on each round,
    // while the earlier modules are left in the project.
    Tk40Modul* modul = nullptr;
    Meldungen meldungen;
};

/// The messages of errors among those seen.
QStringList Fehler(const Meldungen& m)
{
    // Goes by wording and not by message state, so it also finds errors that did not block the
    // update. The match is case-sensitive and takes parts of words: "Fehlerhaft" is found,
    // "fehlerhaft" is not. A new error text without one of these three phrases would pass
    // unnoticed.
    QStringList f;
    for (const QString& s : m.Seen)
        if (s.contains(u"nicht ermittelt"_s) || s.contains(u"Fehler"_s) || s.contains(u"nicht gefunden"_s))
            f << s;
    return f;
}

// For each separator kind the offered insulations are compared with a table; then each offer is
// chosen in turn and followed through its definition, the insulation part in the first section,
// the resulting thickness and the 3-D model.
TEST_F(KP7DemoReach, EverySeparatorKindOffersItsInsulationsAndPlansEach)
{
    // Any earlier OCC state is shut down first, so that the new TOCC starts with the demo media
    // path and not with one left by another test.
    nlib::ShutdownOcc();
    nlib::TOCC occ(nlib::TOccLibraryHandler::SystemLibraryPath(), tdb40::test::DemoMediaPath());
    tdb40::test::UseDemoMediaKeys();
    // Runs on every way out, including the early return of a failed ASSERT. As locals are
    // destroyed in reverse order, this shutdown comes before the destructor of occ.
    nlib::ScopeExit weg([] { nlib::ShutdownOcc(); });
    // The kinds each separator offers after "ohne Isolierung": foam where the catalogue has
    // shells of the square tube, mineral fibre on the large kinds.
    const struct {
        THYSTyp Typ;
        // Order counts, since the vectors are compared element by element: PU1 before MF100
        // passes, the reverse fails.
        std::vector<TIsolierungTyp> Angebot;
    } faelle[] = {
        {THYSTyp::hysKlein, {TIsolierungTyp::itPU1}},
        {THYSTyp::hysVierkant, {TIsolierungTyp::itPU1, TIsolierungTyp::itMF100}},
        {THYSTyp::hysVierkantROe, {TIsolierungTyp::itPU1, TIsolierungTyp::itMF100}},
        {THYSTyp::hysRund, {TIsolierungTyp::itMF60, TIsolierungTyp::itMF100}},
        {THYSTyp::hysRundROe, {TIsolierungTyp::itMF60, TIsolierungTyp::itMF100}},
    };
    // A failed ASSERT in the body ends the whole test, so the kinds after it are not tried; a
    // failed EXPECT lets the loop go on.
    for (const auto& fall : faelle) {
        // Adds the numeric value of the kind to each failure message, as the same checks run for
        // five kinds.
        SCOPED_TRACE(int(fall.Typ));
        Tk40HYS* h = HYS(fall.Typ);
        ASSERT_NE(h, nullptr);
        // The small separators' first size has no foam shells in the catalogue: the next one.
        if (fall.Typ == THYSTyp::hysKlein)
            ASSERT_TRUE(Change([&] { h->GetSVSollDurchsatz()->SetTypedValue(12); })) << meldungen.Text();
        h = dynamic_cast<Tk40HYS*>(modul->Product());
        ASSERT_NE(h->HYSDef(), nullptr);
        TK40Isolierung* iso = h->GetIsolierung();
        ASSERT_NE(iso, nullptr);
        std::vector<TIsolierungTyp> angebot;
        // Starts at 1 to leave out entry 0, the choice without insulation. For hysKlein an
        // enumeration of two entries thus yields the one-element list {itPU1}.
        for (int32_t i = 1; i < iso->SVIsolierungTypEnum()->GetCount(); ++i)
            angebot.push_back(iso->SVIsolierungTypEnum()->GetTypedValue(i));
        EXPECT_EQ(angebot, fall.Angebot) << h->HYSDef()->GetName().toStdString();
        for (TIsolierungTyp typ : fall.Angebot) {
            SCOPED_TRACE(int(typ));
            // The choices build on one another: the second kind is set while the first is still in
            // place, so switching between foam and mineral fibre is exercised too.
            ASSERT_TRUE(Change([&] { iso->SVIsolierungTyp()->SetTypedValue(typ); })) << meldungen.Text();
            h = dynamic_cast<Tk40HYS*>(modul->Product());
            // Both pointers are renewed after the change, and iso is used again by the next
            // round's lambda, which captures it by reference.
            iso = h->GetIsolierung();
            EXPECT_EQ(iso->SVIsolierungTyp()->TypedValue(), typ);
            ASSERT_NE(iso->SVIsoDef()->TypedObject(), nullptr);
            EXPECT_TRUE(iso->SVIsoDef()->TypedObject()->Enabled());
            EXPECT_GT(iso->SVIsoDef()->TypedObject()->Dicke(), 0);
            // Stricter than the check of Change above: a message with an error wording fails the
            // test even if it was no strict error.
            EXPECT_TRUE(Fehler(meldungen).isEmpty()) << meldungen.Text();
            // The section holds the separator's own insulation part of the kind.
            Tk40Abschnitt* abschnitt = h->GetAbschnittList()->GetAbschnitt(0);
            ASSERT_NE(abschnitt, nullptr);
            // itPU2 is in no row of the table; it is named here so that a row that adds it would
            // be checked against the foam class.
            const bool pu = typ == TIsolierungTyp::itPU1 || typ == TIsolierungTyp::itPU2;
            if (pu)
                EXPECT_NE(dynamic_cast<Tk40HYSPUIsoAbschn*>(abschnitt->GetIsoAbschn()), nullptr);
            else
                EXPECT_NE(dynamic_cast<Tk40HYSMFIsoAbschn*>(abschnitt->GetIsoAbschn()), nullptr);
            EXPECT_GT(h->GetSVIsolierDicke()->TypedValue(), 0);
            std::unique_ptr<nlib::TOCC_Document> doc(h->CreateGraphic3D());
            // The model is displayed before its error list is read, so errors met while displaying
            // count as well. The text after << is evaluated only on failure, so Strings(0) is not
            // asked of an empty list.
            doc->Display();
            EXPECT_EQ(doc->Root()->ErrorList().Count(), 0) << doc->Root()->ErrorList().Strings(0).toStdString();
        }
    }
}

// Only the use and the LUNOX type are set here; distributor type, definition and both boiler
// connections must follow from the planning. The connections are checked as flanges first, then
// one is switched to thread.
TEST_F(KP7DemoReach, TheLunoxBoilerConnectionsEndInTheLunoxNozzlesOfTheConnectionDiameter)
{
    // The planner chooses the use; the use brings the kind.
    modul = project->InsertModul(-1, Tk40ProductTyp::Verteiler);
    ASSERT_TRUE(Change([&] {
        dynamic_cast<Tk40Verteiler*>(modul->Product())->GetSVVerwendung()->SetTypedValue(TVerwendung::veLunox);
    })) << meldungen.Text();
    auto* v = dynamic_cast<Tk40Verteiler*>(modul->Product());
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->GetSVVerteilerTyp()->TypedValue(), TVerteilerTyp::vtDoppelkLunox);
    auto* def = dynamic_cast<TDoppelkLunoxDef*>(v->GetSVCustomVerteilerDef()->TypedObject());
    ASSERT_NE(def, nullptr) << meldungen.Text();
    // The boiler connections come with the side connection, one on each chamber.
    ASSERT_TRUE(Change([&] { v->GetSVLunoxTyp()->SetTypedValue(TLunoxTyp::ctSULinks); })) << meldungen.Text();
    v = dynamic_cast<Tk40Verteiler*>(modul->Product());
    // Collects the boiler connections over the sections of the current v. It returns raw pointers
    // into the model, so it is called again after a change instead of keeping an old result.
    const auto anschluesse = [&] {
        std::vector<Tk40LUNOXKesselanschlussAutoStutzen*> a;
        // Has no count to go by: the loop ends at the first index for which GetAbschnitt returns
        // null.
        for (int32_t i = 0; v->GetAbschnittList()->GetAbschnitt(i); ++i) {
            Tk40AutoStutzenList* list = v->GetAbschnittList()->GetAbschnitt(i)->GetAutoList();
            // A section may have no automatic list; the null test lets it contribute nothing.
            for (int32_t k = 0; list && k < list->GetCount(); ++k)
                if (auto* s = dynamic_cast<Tk40LUNOXKesselanschlussAutoStutzen*>(list->GetListItem(k)))
                    a.push_back(s);
        }
        return a;
    };
    ASSERT_EQ(anschluesse().size(), 2u);
    for (Tk40LUNOXKesselanschlussAutoStutzen* s : anschluesse()) {
        SCOPED_TRACE(s->GetSVKammerIndex()->TypedValue());
        // The places offer flange and thread, the flange first, at DN 40 PN 6.
        EXPECT_EQ(s->GetSVStutzenTyp()->TypedValue(), TStutzenTyp::stFlansch);
        ASSERT_NE(s->GetSVDimension()->TypedObject(), nullptr);
        EXPECT_EQ(s->GetSVDimension()->TypedObject()->Wert(), 40);
        auto* flansch = dynamic_cast<Tk40LunoxFlanschAbschluss*>(s->AbschlussSegment());
        ASSERT_NE(flansch, nullptr);
        // The planned diameter must equal the definition's, while the catalogue part found for it
        // need only come close. With the tolerance of 3.0 below, a part of 45.5 would do for a
        // definition of 48, one of 44.5 would not.
        EXPECT_DOUBLE_EQ(flansch->SVLunoxAnschlussDurchm()->TypedValue(), def->LunoxAnschlussDurchm());
        TBauFlanschStutzen* teil = flansch->SVBauFlanschStutzenLink()->TypedObject();
        ASSERT_NE(teil, nullptr) << meldungen.Text();
        EXPECT_NEAR(teil->GetAnschlussDurchm(), def->LunoxAnschlussDurchm(), 3.0);
    }
    EXPECT_TRUE(Fehler(meldungen).isEmpty()) << meldungen.Text();
    // Chosen as thread, the connection ends in the LUNOX threaded nozzle.
    Tk40LUNOXKesselanschlussAutoStutzen* s = anschluesse().front();
    // Changes the first connection alone; the other one stays a flange.
    ASSERT_TRUE(Change([&] { s->GetSVStutzenTyp()->SetTypedValue(TStutzenTyp::stGewinde); })) << meldungen.Text();
    s = anschluesse().front();
    auto* gewinde = dynamic_cast<Tk40LunoxGewindeAbschluss*>(s->AbschlussSegment());
    ASSERT_NE(gewinde, nullptr);
    TBauGewindeStutzen* teil = gewinde->SVBauGewindeStutzenLink()->TypedObject();
    ASSERT_NE(teil, nullptr) << meldungen.Text();
    // Threaded nozzles must fit more closely than flanged ones, within 1.0 and not 3.0.
    EXPECT_NEAR(teil->GetAnschlussDurchm(), def->LunoxAnschlussDurchm(), 1.0);
}

// The test asks for a nozzle on top that belongs to the lower chamber. The passage through the
// upper chamber and the sleeve for it are not set by hand; they must come out of the planning.
TEST_F(KP7DemoReach, ATypQNozzleOnTopOfTheLowerChamberPassesTheUpperOneThroughASleeve)
{
    Tk40Verteiler* v = Verteiler(TVerteilerTyp::vtTypQ);
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->GetSVKammerCount()->TypedValue(), 2);
    Tk40Abschnitt* abschnitt = v->GetAbschnittList()->GetAbschnitt(0);
    ASSERT_NE(abschnitt, nullptr);
    // The new nozzle gets its settings within one change, so it is judged with side, type, chamber
    // and position in place and not half set.
    ASSERT_TRUE(Change([&] {
        auto* s = static_cast<Tk40VerExtraStutzen*>(abschnitt->GetSVExtraList()->Add(&TypeOf<Tk40VerExtraStutzen>()));
        s->SVVerteilerSeite()->SetTypedValue(nlib::TNLSide::Above);
        s->SVStutzenTyp()->SetTypedValue(TStutzenTyp::stFlansch);
        // Chambers count from the top: 0 is the upper one, 1 the lower one.
        s->SVKammerIndex()->SetTypedValue(1);
        // The middle of the section: a length of 1000 puts the nozzle at 500.
        s->SVRelX()->SetTypedValue(abschnitt->GetSVLaenge()->TypedValue() / 2);
    })) << meldungen.Text();
    v = dynamic_cast<Tk40Verteiler*>(modul->Product());
    abschnitt = v->GetAbschnittList()->GetAbschnitt(0);
    // Must stop the test on failure, since the next line reads item 0 of the list.
    ASSERT_EQ(abschnitt->GetExtraList()->GetCount(), 1);
    Tk40Stutzen* s = abschnitt->GetExtraList()->GetListItem(0);
    EXPECT_TRUE(s->GetSVKammerDurchf()->TypedValue());
    auto* anschluss = dynamic_cast<Tk40MultikammerStuAnschluss*>(s->AnschlussSegment());
    ASSERT_NE(anschluss, nullptr);
    // One sleeve, in the upper chamber, of a catalogue tube wider than the nozzle's.
    ASSERT_EQ(anschluss->SVHuelseList()->Count(), 1);
    auto* huelse = dynamic_cast<Tk40VierkantHuelse*>(anschluss->SVHuelseList()->Items(0));
    ASSERT_NE(huelse, nullptr);
    EXPECT_EQ(huelse->KammerIndex(), 0);
    EXPECT_GT(huelse->SVDurchm()->TypedValue(), s->GetSVDimDurchm()->TypedValue()) << meldungen.Text();
    EXPECT_GT(huelse->SVIstLaenge()->TypedValue(), 0);
    EXPECT_TRUE(Fehler(meldungen).isEmpty()) << meldungen.Text();
}

/// The polylines and polygons below a drawing.
int32_t Linien(const nlib::TNLGraphicElement* g)
{
    // Counts recursively: null gives 0, an element that is no group gives 1, and a group gives the
    // sum of its members, so an empty group gives 0. A group of two outlines and a subgroup of
    // three lines counts 5.
    auto* group = dynamic_cast<const nlib::TNLGraphicGroup*>(g);
    if (!group)
        return g ? 1 : 0;
    int32_t n = 0;
    for (int32_t i = 0; i < group->Count(); ++i)
        n += Linien(group->GetGraphic(i));
    return n;
}

/// The parts in the 3-D assemblies of a name below a node.
int32_t Teile(const nlib::TOCC_Node* node, const QString& AName)
{
    auto* a = dynamic_cast<const nlib::TOCC_Assembly*>(node);
    if (!a)
        return 0;
    // A matching assembly adds its direct children and is not searched further. Other assemblies
    // are searched, so two of the name with two parts each give 4; a null node or a plain part
    // gives 0.
    if (const_cast<nlib::TOCC_Assembly*>(a)->GetName() == AName)
        return a->GetCount();
    int32_t n = 0;
    for (int32_t i = 0; i < a->GetCount(); ++i)
        n += Teile(a->GetNode(i), AName);
    return n;
}

// Draws each view twice, without and with the console mounts, and compares the number of drawn
// elements; the 3-D model is then checked by counting its console parts.
TEST_F(KP7DemoReach, TheSquareSeparatorsShowTheirStandingConsolesWhereTheirViewsDrawTheVessel)
{
    nlib::ShutdownOcc();
    nlib::TOCC occ(nlib::TOccLibraryHandler::SystemLibraryPath(), tdb40::test::DemoMediaPath());
    tdb40::test::UseDemoMediaKeys();
    nlib::ScopeExit weg([] { nlib::ShutdownOcc(); });
    using P = Tk40GraphicPart;
    const auto parts = [](std::initializer_list<P> AParts) {
        Tk40GraphicParts p;
        for (P part : AParts)
            p.Include(part);
        return p;
    };
    for (THYSTyp typ : {THYSTyp::hysVierkant, THYSTyp::hysVierkantROe}) {
        SCOPED_TRACE(int(typ));
        Tk40HYS* h = HYS(typ);
        ASSERT_NE(h, nullptr);
        // The separator's own views draw the vessel and the mounts: the two standing consoles
        // seen from the front and from above join the drawing.
        ASSERT_TRUE(h->GetDefaultPartEnabled(P::HYS));
        ASSERT_TRUE(h->GetDefaultPartEnabled(P::KonAufnahme));
        for (nlib::TNLSight sight : {nlib::TNLSight::Front, nlib::TNLSight::Above}) {
            SCOPED_TRACE(int(sight));
            std::unique_ptr<nlib::TNLDeepSortingGraphicGroup> ohne(h->CreateGraphic2D(sight, parts({P::HYS})));
            // The two drawings differ in KonAufnahme alone, so the surplus comes from the
            // consoles. From the front that is 2 consoles with 1 outline each, at least 2; from
            // above 2 consoles with 1 outline and 2 bends each, at least 6.
            std::unique_ptr<nlib::TNLDeepSortingGraphicGroup> mit(h->CreateGraphic2D(sight, parts({P::HYS, P::KonAufnahme})));
            // Each console drawing of a side is one outline, and above also its two bends.
            EXPECT_GE(Linien(mit.get()) - Linien(ohne.get()), sight == nlib::TNLSight::Front ? 2 : 6);
        }
        // Two consoles on each side of the vessel.
        std::unique_ptr<nlib::TOCC_Document> doc(h->CreateGraphic3D());
        EXPECT_EQ(Teile(doc->Root(), u"Konsole"_s), 4);
        doc->Display();
        EXPECT_EQ(doc->Root()->ErrorList().Count(), 0) << doc->Root()->ErrorList().Strings(0).toStdString();
    }
}

// For each case the use, then the material is set, a nozzle is added, and the result is followed
// from the chosen definition to the parts list and the 3-D model.
TEST_F(KP7DemoReach, StainlessSanitaryDistributorsPlanWithCapsCutFromSheetANozzleAndAConsole)
{
    nlib::ShutdownOcc();
    nlib::TOCC occ(nlib::TOccLibraryHandler::SystemLibraryPath(), tdb40::test::DemoMediaPath());
    tdb40::test::UseDemoMediaKeys();
    nlib::ScopeExit weg([] { nlib::ShutdownOcc(); });
    // Circulation on the Typ Q (two chambers), cold water on the single chamber.
    const struct {
        TSanitaerTyp Sanitaer;
        TVerteilerTyp Typ;
        // The expected name of the definition that the planning picks; it is compared, not set.
        const char16_t* Def;
        // Two caps for each chamber: 4 with two chambers, 2 with one. It enters the expected sheet
        // area below.
        int32_t Kappen;
    } faelle[] = {{TSanitaerTyp::saZirkulation, TVerteilerTyp::vtTypQ, u"TQS-1", 4},
                  {TSanitaerTyp::saKaltwasser, TVerteilerTyp::vtEinkammer, u"ES-1", 2}};
    for (const auto& fall : faelle) {
    SCOPED_TRACE(int(fall.Typ));
    modul = project->InsertModul(-1, Tk40ProductTyp::Verteiler);
    ASSERT_TRUE(Change([&] {
        auto* v = dynamic_cast<Tk40Verteiler*>(modul->Product());
        v->GetSVVerwendung()->SetTypedValue(TVerwendung::veSanitaer);
        v->GetSVSanitaerTyp()->SetTypedValue(fall.Sanitaer);
    })) << meldungen.Text();
    ASSERT_TRUE(Change([&] {
        dynamic_cast<Tk40Verteiler*>(modul->Product())->GetSVWerkstoffTyp()->SetTypedValue(TWerkstoffTyp::wsEdelstahl);
    })) << meldungen.Text();
    auto* v = dynamic_cast<Tk40Verteiler*>(modul->Product());
    // The distributor type was not set by the test; it must follow from the sanitary use.
    EXPECT_EQ(v->GetSVVerteilerTyp()->TypedValue(), fall.Typ);
    EXPECT_EQ(v->GetSVWerkstoffTyp()->TypedValue(), TWerkstoffTyp::wsEdelstahl);
    ASSERT_NE(v->GetSVCustomVerteilerDef()->TypedObject(), nullptr) << meldungen.Text();
    EXPECT_EQ(v->GetSVCustomVerteilerDef()->TypedObject()->GetName(), QString::fromUtf16(fall.Def));
    // A flanged nozzle on the upper chamber.
    Tk40Abschnitt* abschnitt = v->GetAbschnittList()->GetAbschnitt(0);
    ASSERT_NE(abschnitt, nullptr);
    ASSERT_TRUE(Change([&] {
        auto* s = static_cast<Tk40VerExtraStutzen*>(abschnitt->GetSVExtraList()->Add(&TypeOf<Tk40VerExtraStutzen>()));
        s->SVVerteilerSeite()->SetTypedValue(nlib::TNLSide::Above);
        s->SVStutzenTyp()->SetTypedValue(TStutzenTyp::stFlansch);
        s->SVKammerIndex()->SetTypedValue(0);
        s->SVRelX()->SetTypedValue(abschnitt->GetSVLaenge()->TypedValue() / 2);
    })) << meldungen.Text();
    v = dynamic_cast<Tk40Verteiler*>(modul->Product());
    EXPECT_TRUE(Fehler(meldungen).isEmpty()) << meldungen.Text();
    ASSERT_EQ(v->GetAbschnittList()->GetAbschnitt(0)->GetExtraList()->GetCount(), 1);
    auto* konsolen = dynamic_cast<Tk40VerKonsoleGrp*>(v->GetKonsoleGrpIntf());
    ASSERT_NE(konsolen, nullptr);
    EXPECT_NE(konsolen->SVKonsoleDef()->TypedObject(), nullptr);
    // The sanitary test pressure exceeds the stock caps' 10 bar: the caps are made from
    // stainless sheet, and the parts list holds the sheet by the caps' area, no cap.
    EXPECT_GT(v->GetSVPruefdruck()->TypedValue(), 10);
    Tk40ArtikelList* stueck = modul->AusgabeGrp()->MaterialAusgabeGrp()->Stueckliste();
    ASSERT_NE(stueck, nullptr);
    int32_t bleche = 0;
    for (int32_t i = 0; i < stueck->GetCount(); ++i) {
        Tk40Artikel* a = stueck->Artikel(i);
        // Articles without a database part have nothing to check here, and the casts and ArtikelNr
        // below need one.
        if (!a->GetTDBBauteil())
            continue;
        EXPECT_EQ(dynamic_cast<TBauEndboden*>(a->GetTDBBauteil()), nullptr) << a->GetTDBBauteil()->ArtikelNr().toStdString();
        if (auto* blech = dynamic_cast<TBauBlechzuschnitt*>(a->GetTDBBauteil())) {
            ++bleche;
            EXPECT_EQ(blech->WerkstoffTyp(), TWerkstoffTyp::wsEdelstahl);
            EXPECT_TRUE(a->GetGroesseText().contains(u"m²"_s)) << a->GetGroesseText().toStdString();
            const double b = v->GetSVKammerBreite()->TypedValue();
            // The caps count as squares of the chamber width, and 1e6 turns square millimetres
            // into square metres. A width of 80 with 4 caps gives 4 * 80 * 80 / 1e6 = 0.0256 m².
            EXPECT_NEAR(a->GetGroesse().Value, fall.Kappen * b * b / 1e6, 1e-9) << a->GetGroesseText().toStdString();
        }
    }
    // The caps share one sheet article whose size is their total area; one article per cap would
    // fail here.
    EXPECT_EQ(bleche, 1);
    std::unique_ptr<nlib::TOCC_Document> doc(v->CreateGraphic3D());
    doc->Display();
    EXPECT_EQ(doc->Root()->ErrorList().Count(), 0) << doc->Root()->ErrorList().Strings(0).toStdString();
    }
}

// Picks a FERNO definition from those offered, gives two neighbours of the boiler row different
// end pieces, and then looks for both kinds among the accessories of the tender texts.
TEST_F(KP7DemoReach, AFernoBoilerRowTakesAFernoFlangeOrReducingPieceAndOffersBothAsAccessories)
{
    // The boiler use brings the boiler double chamber.
    modul = project->InsertModul(-1, Tk40ProductTyp::Verteiler);
    ASSERT_TRUE(Change([&] {
        dynamic_cast<Tk40Verteiler*>(modul->Product())->GetSVVerwendung()->SetTypedValue(TVerwendung::veKesselverteiler);
    })) << meldungen.Text();
    auto* v = dynamic_cast<Tk40Verteiler*>(modul->Product());
    ASSERT_EQ(v->GetSVVerteilerTyp()->TypedValue(), TVerteilerTyp::vtDoppelkKessel);
    // Takes the first offered definition that is marked FERNO; the loop stops once it is found.
    // Entries of another class fail the cast and are skipped.
    TCustomVerteilerDef* ferno = nullptr;
    for (int32_t i = 0; i < v->GetSVVerteilerDefEnum()->GetCount() && !ferno; ++i)
        if (auto* d = dynamic_cast<TVerteilerDef*>(v->GetSVVerteilerDefEnum()->TypedItems(i)->GetTypedObject()); d && d->FERNO())
            ferno = d;
    ASSERT_NE(ferno, nullptr);
    ASSERT_TRUE(Change([&] { v->GetSVVerteilerDefLink()->SetTypedObject(static_cast<TVerteilerDef*>(ferno)); })) << meldungen.Text();
    v = dynamic_cast<Tk40Verteiler*>(modul->Product());
    ASSERT_TRUE(v->GetSVIsFerno()->TypedValue());
    auto* abschnitt = dynamic_cast<Tk40VerAbschnitt*>(v->GetAbschnittList()->GetAbschnitt(0));
    ASSERT_NE(abschnitt, nullptr);
    // Reads the row from section 0 of the current v, leaving out nozzles of other classes. Call it
    // again after a change, since its pointers come straight from the model.
    const auto reihe = [&] {
        std::vector<Tk40FixAbstStutzen*> r;
        Tk40PrimaryStutzenList* list = dynamic_cast<Tk40VerAbschnitt*>(v->GetAbschnittList()->GetAbschnitt(0))->GetPrimaryList();
        for (int32_t i = 0; list && i < list->GetCount(); ++i)
            if (auto* s = dynamic_cast<Tk40FixAbstStutzen*>(list->GetItem(i)))
                r.push_back(s);
        return r;
    };
    // Guards the uses of r[0] and r[1] below.
    ASSERT_GE(reihe().size(), 2u);
    // The row starts as 1 1/2" sockets.
    for (Tk40FixAbstStutzen* s : reihe()) {
        EXPECT_EQ(s->GetSVStutzenTyp()->TypedValue(), TStutzenTyp::stMuffe);
        EXPECT_NE(dynamic_cast<Tk40MuffeAutoStuAbschluss*>(s->AbschlussSegment()), nullptr);
    }
    // The first takes a FERNO flanged nozzle DN 40 PN 16, the second a reducing piece from the
    // socket up to 2", where the series' threads end.
    ASSERT_TRUE(Change([&] {
        // Both nozzles are changed in one step. The type is set before the dimension, and each
        // dimension comes from the list that suits the type: pipe dimensions for the flange,
        // thread dimensions for the reducing piece.
        std::vector<Tk40FixAbstStutzen*> r = reihe();
        r[0]->SVStutzenTyp()->SetTypedValue(TStutzenTyp::stFlansch);
        r[1]->SVStutzenTyp()->SetTypedValue(TStutzenTyp::stGewinde);
        r[0]->SVDimension()->SetTypedObject(TDB()->Root()->BasicGrp()->DimensionGrp()->RohrDimensionList()->FindDim(40));
        r[0]->SVNenndruck()->SetTypedValue(TNenndruckTyp::pn16);
        r[1]->SVDimension()->SetTypedObject(TDB()->Root()->BasicGrp()->DimensionGrp()->GewindeDimensionList()->FindDim(50));
    })) << meldungen.Text();
    v = dynamic_cast<Tk40Verteiler*>(modul->Product());
    std::vector<Tk40FixAbstStutzen*> r = reihe();
    // The class of the end piece shows that the right kind was chosen; the part behind it shows
    // that the catalogue has one for this dimension.
    auto* flansch = dynamic_cast<Tk40FernoFlanschStutzenAutoStuAbschluss*>(r[0]->AbschlussSegment());
    ASSERT_NE(flansch, nullptr);
    EXPECT_NE(flansch->BauFernoFlanschStutzen(), nullptr) << meldungen.Text();
    auto* red = dynamic_cast<Tk40RedStueckAutoStuAbschluss*>(r[1]->AbschlussSegment());
    ASSERT_NE(red, nullptr);
    EXPECT_NE(red->BauFERNORedStueck(), nullptr) << meldungen.Text();
    EXPECT_TRUE(Fehler(meldungen).isEmpty()) << meldungen.Text();
    // The tender texts offer both kinds of piece, each choosable.
    auto* grp = dynamic_cast<TK40AusschrTextArtikelGrpVer*>(modul->AusgabeGrp()->AusschreibungstextGrp()->ArtikelGrp());
    ASSERT_NE(grp, nullptr);
    // Called before the records are read, so that their visible and enabled flags reflect the row
    // as just planned.
    grp->CalculateZubehoer();
    for (int32_t tag : {TK40AusschrTextArtikelGrpVer::kRedStuecke, TK40AusschrTextArtikelGrpVer::kFernoFlansch}) {
        SCOPED_TRACE(tag);
        TK40AUTextZubehoerRec* rec = grp->Zubehoer(tag);
        ASSERT_NE(rec, nullptr);
        EXPECT_TRUE(rec->FVisible);
        EXPECT_TRUE(rec->FEnabled);
    }
}

// Runs the five separator kinds in stainless and checks the chosen definition, the messages, the
// offered insulations, the parts list and the 3-D model.
TEST_F(KP7DemoReach, EverySeparatorKindIsPlannedInStainlessWithItsPartsAndInsulation)
{
    nlib::ShutdownOcc();
    nlib::TOCC occ(nlib::TOccLibraryHandler::SystemLibraryPath(), tdb40::test::DemoMediaPath());
    tdb40::test::UseDemoMediaKeys();
    nlib::ScopeExit weg([] { nlib::ShutdownOcc(); });
    for (THYSTyp typ : {THYSTyp::hysKlein, THYSTyp::hysVierkant, THYSTyp::hysVierkantROe, THYSTyp::hysRund,
                        THYSTyp::hysRundROe}) {
        SCOPED_TRACE(int(typ));
        Tk40HYS* h = HYS(typ);
        ASSERT_NE(h, nullptr);
        // Material and flow rate go into one change, so the small separator is not first planned
        // in stainless at the size that lacks shells.
        ASSERT_TRUE(Change([&] {
            h->GetSVWerkstoffTyp()->SetTypedValue(TWerkstoffTyp::wsEdelstahl);
            // The small separators' first size has no foam shells in the catalogue: the next one.
            if (typ == THYSTyp::hysKlein)
                h->GetSVSollDurchsatz()->SetTypedValue(12);
        })) << meldungen.Text();
        h = dynamic_cast<Tk40HYS*>(modul->Product());
        EXPECT_EQ(h->GetSVWerkstoffTyp()->TypedValue(), TWerkstoffTyp::wsEdelstahl);
        ASSERT_NE(h->HYSDef(), nullptr) << meldungen.Text();
        EXPECT_EQ(h->HYSDef()->WerkstoffTyp(), TWerkstoffTyp::wsEdelstahl) << h->HYSDef()->GetName().toStdString();
        EXPECT_TRUE(Fehler(meldungen).isEmpty()) << meldungen.Text();
        // The stainless definitions offer insulation as the steel ones do.
        EXPECT_GT(h->GetIsolierung()->SVIsolierungTypEnum()->GetCount(), 1);
        // Every part of the parts list is stainless or of no material.
        Tk40ArtikelList* stueck = modul->AusgabeGrp()->MaterialAusgabeGrp()->Stueckliste();
        // Without this check an empty parts list would pass, as the loop below would have nothing
        // to look at.
        ASSERT_GT(stueck->GetCount(), 0);
        // Rules out plain steel instead of asking for stainless, so parts without a material, such
        // as insulation may be, pass. Articles without a database part are skipped.
        for (int32_t i = 0; i < stueck->GetCount(); ++i)
            if (TTDBBauteil* teil = stueck->Artikel(i)->GetTDBBauteil())
                EXPECT_NE(teil->WerkstoffTyp(), TWerkstoffTyp::wsStahl) << teil->ArtikelNr().toStdString();
        std::unique_ptr<nlib::TOCC_Document> doc(h->CreateGraphic3D());
        doc->Display();
        EXPECT_EQ(doc->Root()->ErrorList().Count(), 0) << doc->Root()->ErrorList().Strings(0).toStdString();
    }
}

} // namespace
} // namespace kp7
