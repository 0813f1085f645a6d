// The distributor's console group on the demo database: the choice of console definitions, the
// mounts by console kind and insulation, the double console, the articles, drawings and 3-D of
// the consoles, and the special console it holds while the special type is chosen.

#include "k40/konsole/KonsoleTestSupport.h"
#include "TestSupport.h"

#include "k40/isolierung/TK40VerIsolierung.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/konsole/Tk40VerKonsoleGrp.h"
#include "k40/konsole/sonderkonsole/Tk40Sonderkonsole.h"
#include "k40/konsole/sonderkonsole/ausfuehrung/Tk40SKMuffeAusf.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomListNode.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLMeasure.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/TDB40VerteilerDefGrp.h"
#include "tdb40/bauteil/TDB40BauteilKonsole.h"
#include "tdb40/bauteil/TDB40BauteilKonsoleArt.h"
#include "tdb40/productdef/TDB40ProductDefKonsole.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/Tk40GraphicData2D.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace k40::test {

/// A console group whose choice list is empty, as for a definition without consoles.
class LeereKonsoleGrp : public Tk40VerKonsoleGrp {
    // Einkammer<LeerVerteiler>() brings this group into a test, so the demo database itself need
    // not lose its consoles.
    NL_OBJECT(LeereKonsoleGrp, Tk40VerKonsoleGrp)
public:
    using Tk40VerKonsoleGrp::Tk40VerKonsoleGrp;
    // The inherited fill is not called, so the count stays 0 whatever definition and insulation
    // are passed in.
    void FillKonsoleDefEnum(tdb40::TCustomVerteilerDef*, tdb40::TIsolierungTyp) override { SVKonsoleDefEnum()->Clear(); }
};

/// A console group whose definition offers only its wall consoles to an insulated body.
class WandKonsoleGrp : public Tk40VerKonsoleGrp {
    // The list depends on the insulation, so changing that one value takes a chosen standing
    // console away from a group that is already in use.
    NL_OBJECT(WandKonsoleGrp, Tk40VerKonsoleGrp)
public:
    using Tk40VerKonsoleGrp::Tk40VerKonsoleGrp;
    void FillKonsoleDefEnum(tdb40::TCustomVerteilerDef* ADef, tdb40::TIsolierungTyp AIso) override
    {
        // The inherited fill has to run first, because the filter below reads its entries back out
        // of the enum.
        Tk40VerKonsoleGrp::FillKonsoleDefEnum(ADef, AIso);
        // Without insulation the full list stays. A new group therefore still starts on a standing
        // console, which the later change can then remove.
        if (AIso == tdb40::TIsolierungTyp::itNone)
            return;
        std::vector<tdb40::TKonsoleDef*> wand;
        // The wall definitions are gathered before Clear, since the enum is their only source
        // here. Entries without an object are passed over, and the order is kept, so entry 0
        // afterwards is the first wall console of the full list.
        for (int32_t i = 0; i < SVKonsoleDefEnum()->GetCount(); ++i)
            if (tdb40::TKonsoleDef* d = SVKonsoleDefEnum()->TypedItems(i)->GetTypedObject();
                d && d->KonsoleTyp() == tdb40::TKonsoleTyp::kotWandkonsole)
                wand.push_back(d);
        SVKonsoleDefEnum()->Clear();
        for (tdb40::TKonsoleDef* d : wand)
            SVKonsoleDefEnum()->Add(d, d->GetName());
    }
};

// The distributor decides the class of its console group in ValidateKonsoleGrp. Overriding that is
// enough to plant another group while the rest of the distributor stays as in the other tests.
class LeerVerteiler : public KonsoleVerteiler {
    NL_OBJECT(LeerVerteiler, KonsoleVerteiler)
public:
    using KonsoleVerteiler::KonsoleVerteiler;
    void ValidateKonsoleGrp(nlib::TNLSuperValue*, bool& AValid) override
    {
        // Only the class is named here, no group is created by hand. The base version is not
        // called, so it cannot put its own class back.
        SVKonsoleGrp()->SetObjectClass(&nlib::TypeOf<LeereKonsoleGrp>());
        AValid = true;
    }
};

class WandVerteiler : public KonsoleVerteiler {
    NL_OBJECT(WandVerteiler, KonsoleVerteiler)
public:
    using KonsoleVerteiler::KonsoleVerteiler;
    void ValidateKonsoleGrp(nlib::TNLSuperValue*, bool& AValid) override
    {
        // The same route as in LeerVerteiler, with the group that filters by insulation.
        SVKonsoleGrp()->SetObjectClass(&nlib::TypeOf<WandKonsoleGrp>());
        AValid = true;
    }
};

// The phase name must be the same string that RegisterVerKonsoleGrpTestTypes passes below.
NL_REGISTER_CLASS(LeereKonsoleGrp, "K40VerKonsoleGrpTest") {}
NL_REGISTER_CLASS(WandKonsoleGrp, "K40VerKonsoleGrpTest") {}
NL_REGISTER_CLASS(LeerVerteiler, "K40VerKonsoleGrpTest") {}
NL_REGISTER_CLASS(WandVerteiler, "K40VerKonsoleGrpTest") {}

// The template list repeats the four classes registered above; a further test class belongs in
// both places.
void RegisterVerKonsoleGrpTestTypes()
{
    kp7test::RegisterSamplePhase<LeereKonsoleGrp, WandKonsoleGrp, LeerVerteiler, WandVerteiler>(u"K40VerKonsoleGrpTest");
}

namespace {

using namespace tdb40;
using nlib::TypeOf;

/// The single chamber EK-200 of the loaded demo database.
TVerteilerDef* EK200()
{
    nlib::TNLCustomListNode* list =
        DemoTDBFixture::TDB()->Root()->VerteilerGrp()->StahlVerteilerDefGrp()->GetVerteilerList(TVerteilerTyp::vtEinkammer);
    // The test for a null list sits in the loop condition, so a missing list and a list without
    // this name both end in nullptr. Entries of another class are skipped by the cast.
    for (int32_t i = 0; list && i < list->GetCount(); ++i)
        if (auto* d = dynamic_cast<TVerteilerDef*>(list->GetItem(i)); d && d->GetName() == u"EK-200"_s)
            return d;
    return nullptr;
}

class K40VerKonsoleGrp : public KonsoleFixture {
public:
    /// EK-200 of the loaded copy offers the special console as the demo does and, last, a
    /// second definition of the 500 mm standing console (keys repeat within a kind and size).
    static void SetUpTestSuite()
    {
        // The suite changes the database: it plans on a copy of its own.
        SharedDemoTDB::EnterOwn();
        // The base set-up follows EnterOwn, so that the database edited below is the suite's own
        // copy and the added definition does not reach other suites.
        DemoTDBFixture::SetUpTestSuite();
        TVerteilerDef* ek = EK200();
        ASSERT_NE(ek, nullptr);
        nlib::TNLCustomListNode* list = ek->CustomKonsoleList();
        // This must be checked before the Add below: afterwards the last entry is the second 500
        // mm console and no longer the special one.
        ASSERT_EQ(dynamic_cast<nlib::TNLCustomNode*>(TDB()->Root()->VerteilerGrp()->StahlVerteilerDefGrp()->VerSonderKonsoleDefLink()->Obj()),
                  list->GetItem(list->GetCount() - 1));
        auto* zweite = dynamic_cast<TVerKonsoleDef*>(list->Add(&TypeOf<TVerKonsoleDef>()));
        ASSERT_NE(zweite, nullptr);
        // Sharing the component of entry 1 gives the new definition the same key while it remains
        // a different object. TheChosenDefinitionStaysAmongDefinitionsOfTheSameKey depends on
        // exactly this pair.
        zweite->BauKonsoleLink()->SetTypedObject(dynamic_cast<TKonsoleDef*>(list->GetItem(1))->BauKonsoleLink()->TypedObject());
    }
    // Pairs with EnterOwn in SetUpTestSuite; the two calls have to stay balanced.
    static void TearDownTestSuite() { SharedDemoTDB::LeaveOwn(); }

protected:
    // V selects the distributor class and with it the console group. The checks are EXPECT because
    // the function returns a value, and the ASSERT macros of GoogleTest only work in functions
    // returning void.
    template<class V = KonsoleVerteiler>
    V* Einkammer()
    {
        auto* p = modul.AddChild<V>();
        // The fresh distributor is brought up to date once before its type is changed, so the
        // change starts from settled values.
        EXPECT_TRUE(nlib::TNLSuperValue::UpdateAll(&modul)) << Seen();
        EXPECT_TRUE(Change([&] { p->GetSVVerteilerTyp()->SetTypedValue(TVerteilerTyp::vtEinkammer); })) << Seen();
        return p;
    }
    // The index is not checked here; callers keep it below the enum's count.
    static TKonsoleDef* Eintrag(Tk40VerKonsoleGrp* g, int32_t i) { return g->SVKonsoleDefEnum()->TypedItems(i)->GetTypedObject(); }
    // Returns the first entry of the kind, or nullptr if there is none. For standing consoles that
    // is entry 0, never the duplicate at the end. Every entry must hold a definition, because it
    // is dereferenced unchecked.
    static TKonsoleDef* Finde(Tk40VerKonsoleGrp* g, TKonsoleTyp ATyp)
    {
        for (int32_t i = 0; i < g->SVKonsoleDefEnum()->GetCount(); ++i)
            if (Eintrag(g, i)->KonsoleTyp() == ATyp)
                return Eintrag(g, i);
        return nullptr;
    }
};

TEST_F(K40VerKonsoleGrp, ANewGroupStandsOnTheFirstConsoleAndItsMount)
{
    auto* p = Einkammer();
    Tk40VerKonsoleGrp* g = Grp(p);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetName(), u"Konsolen-Gruppe"_s);
    // Three standing consoles, three wall consoles, the wall fixing without insulation, the
    // special console and the second 500 mm console.
    ASSERT_EQ(g->SVKonsoleDefEnum()->GetCount(), 9);
    TKonsoleDef* def = g->SVKonsoleDef()->TypedObject();
    // Nothing has been chosen by hand, so this is the group's own default: the first entry of the
    // list.
    ASSERT_EQ(def, Eintrag(g, 0));
    auto* stand = dynamic_cast<TBauStandKonsole*>(def->BauKonsoleLink()->TypedObject());
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(g->SVKonsoleTyp()->TypedValue(), TKonsoleTyp::kotStandkonsole);
    TBauKonsoleAufnahme* aufnahme = stand->AufnahmeLink()->TypedObject();
    ASSERT_NE(aufnahme, nullptr);
    EXPECT_EQ(g->GetSVAufnahmeLink()->TypedObject(), aufnahme);
    EXPECT_DOUBLE_EQ(g->GetSVAufnahmeBreite()->TypedValue(), aufnahme->Breite());
    EXPECT_DOUBLE_EQ(g->GetSVAufnahmeLaenge()->TypedValue(), aufnahme->Laenge());
    // With no round-tube mount the offset is that of the mount alone; the round-tube test below
    // expects a sum of two.
    EXPECT_DOUBLE_EQ(g->GetSVZOffset()->TypedValue(), aufnahme->Offset());
    EXPECT_EQ(g->GetSVRundrohrAufnahmeLink()->TypedObject(), nullptr);
    EXPECT_DOUBLE_EQ(g->GetSVSicherheitsabstand()->TypedValue(), 30);
    EXPECT_TRUE(g->GetSVDoppelkonsole()->Visible());
    EXPECT_FALSE(g->GetSVDoppelkonsole()->TypedValue());
    EXPECT_EQ(g->Bezeichnung(), stand->GetName());
    EXPECT_EQ(g->PrintTitle(), stand->PrintTitle());
    EXPECT_TRUE(g->GraphicPartEnabled());
    EXPECT_EQ(g->Sonderkonsole(), nullptr);
    // The front view of the console is measured with its height range.
    nlib::TNLGraphicGroup konsole;
    nlib::TNLGraphicGroup masse;
    Tk40GraphicData2D data;
    data.Sight = nlib::TNLSight::Front;
    data.Konsole = &konsole;
    data.Measure = &masse;
    // KonHoehe is the part behind the single measure expected below; the console's own drawing
    // goes into the other group.
    data.Parts = {Tk40GraphicPart::Konsole, Tk40GraphicPart::KonAufnahme, Tk40GraphicPart::KonHoehe};
    g->MakeGraphic2D(data);
    EXPECT_GT(konsole.Count(), 0);
    // Exactly one measure is required before index 0 is read.
    ASSERT_EQ(masse.Count(), 1);
    auto* masz = dynamic_cast<nlib::TNLMeasure*>(masse.GetGraphic(0));
    ASSERT_NE(masz, nullptr);
    // The text is built from the component's limits, not from a set height: limits of 300 and 400
    // would read "(300 - 400)".
    EXPECT_EQ(masz->Text(), u"(%1 - %2)"_s.arg(stand->MinHoehe()).arg(stand->MaxHoehe()));
}

TEST_F(K40VerKonsoleGrp, AnEmptyChoiceGivesNoConsoleNoMountAndNoDoubleConsole)
{
    auto* p = Einkammer<LeerVerteiler>();
    Tk40VerKonsoleGrp* g = Grp(p);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->SVKonsoleDefEnum()->GetCount(), 0);
    EXPECT_EQ(g->SVKonsoleDef()->TypedObject(), nullptr);
    // The kind falls back to kotNone, and the mount and its two sizes follow it to null and 0
    // instead of keeping older values.
    EXPECT_EQ(g->SVKonsoleTyp()->TypedValue(), TKonsoleTyp::kotNone);
    EXPECT_EQ(g->GetSVAufnahmeLink()->TypedObject(), nullptr);
    EXPECT_DOUBLE_EQ(g->GetSVAufnahmeBreite()->TypedValue(), 0);
    EXPECT_DOUBLE_EQ(g->GetSVAufnahmeLaenge()->TypedValue(), 0);
    EXPECT_FALSE(g->GetSVDoppelkonsole()->Visible());
    EXPECT_FALSE(g->GetSVDoppelkonsole()->TypedValue());
    EXPECT_FALSE(g->GraphicPartEnabled());
    EXPECT_EQ(g->PrintTitle(), QString());
    RecordingArtikelHandler handler;
    // Three positions are asked for, so an empty record shows that the missing definition, not a
    // zero quantity, stops the articles.
    g->FillArtikelData(&handler, 3);
    EXPECT_TRUE(handler.Calls.isEmpty());
    // Without a console definition the sections hold no console part.
    EXPECT_EQ(Abschnitt(p)->GetKonsoleAbschn(), nullptr);
}

TEST_F(K40VerKonsoleGrp, ALostStandingConsoleTurnsIntoTheNearestWallConsoleAndAsks)
{
    auto* p = Einkammer<WandVerteiler>();
    Tk40VerKonsoleGrp* g = Grp(p);
    ASSERT_EQ(g->SVKonsoleTyp()->TypedValue(), TKonsoleTyp::kotStandkonsole);
    TK40VerIsolierung* iso = p->VerIsolierung();
    // The insulation change refills the list through WandKonsoleGrp, and the standing console in
    // use is no longer in it. The group must then pick a replacement by itself.
    ASSERT_TRUE(Change([&] { iso->SVIsolierungTyp()->SetTypedValue(TIsolierungTyp::itMF100); })) << Seen();
    // Wall consoles lie 10000 above standing consoles: the smallest wall console is nearest.
    TKonsoleDef* wand = g->SVKonsoleDef()->TypedObject();
    ASSERT_NE(wand, nullptr);
    EXPECT_EQ(wand->KonsoleTyp(), TKonsoleTyp::kotWandkonsole);
    // The kind outweighs the size in the distance. Seen from a standing console, each wall console
    // is about 10000 away and the size only adds to that, so the smallest one, entry 0, wins.
    EXPECT_EQ(wand, Eintrag(g, 0));
    EXPECT_TRUE(dialog.Has(u"Die aktuelle Konsole ist für diesen Verteiler nicht möglich. Stattdessen wird \"Wandkonsole\" verwendet."_s))
        << Seen();
    // With mineral fibre the wall console takes its long mount, otherwise its short one; the
    // definition stays.
    auto* teil = dynamic_cast<TBauWandKonsole*>(wand->BauKonsoleLink()->TypedObject());
    ASSERT_NE(teil, nullptr);
    // If both links held the same mount, the two comparisons below would pass whichever link the
    // group had followed.
    ASSERT_NE(teil->AufnahmeLangLink()->TypedObject(), teil->AufnahmeKurzLink()->TypedObject());
    EXPECT_EQ(g->GetSVAufnahmeLink()->TypedObject(), teil->AufnahmeLangLink()->TypedObject());
    EXPECT_FALSE(g->GetSVDoppelkonsole()->Visible());
    ASSERT_TRUE(Change([&] { iso->SVIsolierungTyp()->SetTypedValue(TIsolierungTyp::itPU1); })) << Seen();
    // The wall console is in the refilled list again, so only the mount may change here, not the
    // definition.
    EXPECT_EQ(g->SVKonsoleDef()->TypedObject(), wand);
    EXPECT_EQ(g->GetSVAufnahmeLink()->TypedObject(), teil->AufnahmeKurzLink()->TypedObject());
    // The first change did report this text, so the dialog has to hold only the messages of the
    // latest change for this check to mean anything.
    EXPECT_FALSE(dialog.Has(u"Stattdessen"_s)) << Seen();
}

TEST_F(K40VerKonsoleGrp, TheChosenDefinitionStaysAmongDefinitionsOfTheSameKey)
{
    auto* p = Einkammer();
    Tk40VerKonsoleGrp* g = Grp(p);
    const int32_t n = g->SVKonsoleDefEnum()->GetCount();
    // The last entry is the duplicate added in SetUpTestSuite.
    TKonsoleDef* zweite = Eintrag(g, n - 1);
    // Equal keys on different objects are the precondition: a search by key alone would stop at
    // entry 1 and silently swap the definition.
    ASSERT_EQ(zweite->Key(), Eintrag(g, 1)->Key());
    ASSERT_NE(zweite, Eintrag(g, 1));
    ASSERT_TRUE(Change([&] { g->SVKonsoleDef()->SetTypedObject(zweite); })) << Seen();
    // The list is rebuilt for the new insulation and still holds that very definition.
    ASSERT_TRUE(Change([&] { p->VerIsolierung()->SVIsolierungTyp()->SetTypedValue(TIsolierungTyp::itPU1); })) << Seen();
    // Pointers are compared, since a comparison of keys could not tell the two definitions apart.
    EXPECT_EQ(g->SVKonsoleDef()->TypedObject(), zweite);
}

TEST_F(K40VerKonsoleGrp, TheDoubleConsoleDistanceAndClearDistanceFollowEachOther)
{
    auto* p = Einkammer();
    Tk40VerKonsoleGrp* g = Grp(p);
    // The mount width links the two distances: centre distance = clear distance + b.
    const double b = g->GetSVAufnahmeBreite()->TypedValue();
    ASSERT_GT(b, 0);
    ASSERT_TRUE(Change([&] { g->GetSVDoppelkonsole()->SetTypedValue(true); })) << Seen();
    EXPECT_TRUE(g->GetSVDoppelkonsole()->TypedValue());
    const double abstand = g->GetSVDplKonAbstand()->TypedValue();
    // Neither distance has been set yet, so the centre distance is derived from the clear one.
    EXPECT_DOUBLE_EQ(g->GetSVDplKonDistanz()->TypedValue(), abstand + b);
    // A centre distance by hand: the clear distance is the distance less the mount.
    ASSERT_TRUE(Change([&] { g->GetSVDplKonDistanz()->SetTypedValue(400); })) << Seen();
    EXPECT_DOUBLE_EQ(g->GetSVDplKonAbstand()->TypedValue(), 400 - b);
    // Both by hand: the centre distance returns to automatic and follows the clear distance.
    ASSERT_TRUE(Change([&] { g->GetSVDplKonAbstand()->SetTypedValue(250); })) << Seen();
    EXPECT_TRUE(g->GetSVDplKonDistanz()->AutoMode());
    EXPECT_DOUBLE_EQ(g->GetSVDplKonAbstand()->TypedValue(), 250);
    EXPECT_DOUBLE_EQ(g->GetSVDplKonDistanz()->TypedValue(), 250 + b);

    // Each position carries two consoles: the 3-D model places them in front and behind,
    // turned across.
    RecordingArtikelHandler handler;
    g->FillArtikelData(&handler, 3);
    // Three positions with two consoles each make 6. The second entry is nil because a standing
    // console has no round-tube mount.
    EXPECT_EQ(handler.Calls.join(u'|').toStdString(), "AddArtikel(part, 6, Konsolen-Gruppe, 0)|AddArtikel(nil, 6, Konsolen-Gruppe, 0)");
    nlib::TOCC_Document doc;
    nlib::Tk40GraphicData3D data(&doc);
    // The assemblies are added below the current assembly of data, which is why root is read from
    // there.
    g->MakeGraphic3D(data);
    nlib::TOCC_Assembly* root = data.CurAssembly();
    ASSERT_EQ(root->GetCount(), 2);
    const double d = g->GetSVDplKonDistanz()->TypedValue();
    for (int32_t i = 0; i < 2; ++i) {
        auto* a = dynamic_cast<nlib::TOCC_Assembly*>(root->GetItem(i));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->GetName(), i == 0 ? u"Vorne"_s : u"Hinten"_s);
        // The pair lies symmetrically about the position: a centre distance of 350 puts the front
        // console at -175 and the rear one at 175.
        EXPECT_DOUBLE_EQ(a->PosY(), i == 0 ? -d / 2 : d / 2);
        EXPECT_DOUBLE_EQ(a->RotC(), 90);
    }
    // A wall fixing carries no double console and hands in nothing.
    ASSERT_TRUE(Change([&] { g->SVKonsoleDef()->SetTypedObject(Finde(g, TKonsoleTyp::kotWandbefestigung)); })) << Seen();
    EXPECT_EQ(g->SVKonsoleTyp()->TypedValue(), TKonsoleTyp::kotWandbefestigung);
    EXPECT_FALSE(g->GetSVDoppelkonsole()->TypedValue());
    EXPECT_FALSE(g->GetSVDoppelkonsole()->Visible());
    // The handler collects calls across fills, so the earlier entries must go before emptiness can
    // be checked.
    handler.Calls.clear();
    g->FillArtikelData(&handler, 3);
    EXPECT_TRUE(handler.Calls.isEmpty());
}

TEST_F(K40VerKonsoleGrp, ARoundTubeDoubleConsoleHandsInBothMountsForEveryConsole)
{
    auto* p = Neu(TVerteilerTyp::vtRundrohr);
    Tk40VerKonsoleGrp* g = Grp(p);
    auto* def = dynamic_cast<TRundrohrVerKonsoleDef*>(g->SVKonsoleDef()->TypedObject());
    ASSERT_NE(def, nullptr);
    TBauAufnahmeRundrohr* rund = def->Aufnahme()->TypedObject();
    ASSERT_NE(rund, nullptr);
    EXPECT_EQ(g->GetSVRundrohrAufnahmeLink()->TypedObject(), rund);
    EXPECT_DOUBLE_EQ(g->GetSVRundrohrAufnahmeOffset()->TypedValue(), rund->Offset());
    // Here two mounts are stacked, so their offsets add up.
    EXPECT_DOUBLE_EQ(g->GetSVZOffset()->TypedValue(), g->GetSVAufnahmeLink()->TypedObject()->Offset() + rund->Offset());
    ASSERT_TRUE(Change([&] { g->GetSVDoppelkonsole()->SetTypedValue(true); })) << Seen();
    RecordingArtikelHandler handler;
    g->FillArtikelData(&handler, 3);
    // Again 3 times 2 pieces, but the second entry, nil for the standing console, is now a real
    // part.
    EXPECT_EQ(handler.Calls.join(u'|').toStdString(), "AddArtikel(part, 6, Konsolen-Gruppe, 0)|AddArtikel(part, 6, Konsolen-Gruppe, 0)");
}

TEST_F(K40VerKonsoleGrp, TheSpecialTypeHoldsASpecialConsoleAndAnotherTypeRemovesIt)
{
    auto* p = Einkammer();
    Tk40VerKonsoleGrp* g = Grp(p);
    TKonsoleDef* sonder = Finde(g, TKonsoleTyp::kotSonderkonsole);
    ASSERT_NE(sonder, nullptr);
    ASSERT_TRUE(Change([&] { g->SVKonsoleDef()->SetTypedObject(sonder); })) << Seen();
    Tk40Sonderkonsole* konsole = g->Sonderkonsole();
    ASSERT_NE(konsole, nullptr);
    // The cast yields the interface part of the object, so both sides are compared as the same
    // pointer type.
    EXPECT_EQ(g->SonderkonsoleIntf(), static_cast<Ik40Sonderkonsole*>(konsole));
    EXPECT_EQ(g->GetSVAufnahmeLink()->TypedObject(), nullptr);
    // The special console has no mount from the database; the width is taken from its own value
    // instead.
    EXPECT_DOUBLE_EQ(g->GetSVAufnahmeBreite()->TypedValue(), konsole->SVAufnahmeBreite()->TypedValue());
    EXPECT_EQ(g->PrintTitle(), u"Sonderk."_s);
    EXPECT_TRUE(g->GetSVDoppelkonsole()->Visible());

    // What the user set in it stays while the type stays.
    ASSERT_TRUE(Change([&] {
        konsole->SVHoehe()->SetTypedValue(350);
        konsole->SVSKAusfuehrung()->SetObjectClass(&TypeOf<Tk40SKMuffeAusf>());
    })) << Seen();
    // The insulation change refills the list of definitions. The kind stays special, so the
    // existing console has to survive with its height and its execution.
    ASSERT_TRUE(Change([&] { p->VerIsolierung()->SVIsolierungTyp()->SetTypedValue(TIsolierungTyp::itPU1); })) << Seen();
    ASSERT_NE(g->Sonderkonsole(), nullptr);
    EXPECT_EQ(g->Sonderkonsole()->SVHoehe()->TypedValue(), 350);
    auto* muffe = dynamic_cast<Tk40SKMuffeAusf*>(g->Sonderkonsole()->SKAusfuehrung());
    ASSERT_NE(muffe, nullptr);
    ASSERT_NE(muffe->Muffe(), nullptr);
    RecordingArtikelHandler handler;
    g->FillArtikelData(&handler, 3);
    // The quantity is 3 and not 6, because the double console is available for this kind but was
    // not switched on.
    EXPECT_EQ(handler.Calls, QStringList(u"AddArtikel(part, 3, Sonderkonsole Muffe, 0)"_s));

    ASSERT_TRUE(Change([&] { g->SVKonsoleDef()->SetTypedObject(Eintrag(g, 0)); })) << Seen();
    // The group is asked again instead of using the pointer held in konsole, which must not be
    // touched once the type has changed.
    EXPECT_EQ(g->Sonderkonsole(), nullptr);
    EXPECT_NE(g->GetSVAufnahmeLink()->TypedObject(), nullptr);
}

} // namespace
} // namespace k40::test
