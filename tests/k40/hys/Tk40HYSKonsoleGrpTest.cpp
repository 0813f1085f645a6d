// The separator's consoles on the demo database: the group the kind chooses, the small
// separator's console choice, the square separator's four standing consoles in 2-D and 3-D,
// and what reaches the material list.

#include "k40/K40Fixtures.h"

#include "k40/abschnitt/Tk40Abschnitt.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/ausgabe/Tk40AusgabeGrp.h"
#include "k40/ausgabe/material/Tk40Artikel.h"
#include "k40/ausgabe/material/Tk40ArtikelList.h"
#include "k40/ausgabe/material/Tk40MaterialAusgabeGrp.h"
#include "k40/hys/Tk40HYS.h"
#include "k40/hys/Tk40HYSKonsoleGrp.h"
#include "k40/kammer/Tk40Kammer.h"
#include "k40/konsole/Tk40KonsoleAbschn.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_RootAssembly.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "tdb40/TDB40HYSDefGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/bauteil/TDB40BauteilKonsole.h"
#include "tdb40/bauteil/TDB40BauteilKonsoleArt.h"
#include "tdb40/bauteil/TDB40BauteilKonsoleGrp.h"
#include "tdb40/productdef/TDB40ProductDefHYS.h"
#include "tdb40/productdef/TDB40ProductDefKonsole.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/Tk40GraphicData2D.h"
#include "ModelChange.h"

#include <algorithm>
#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace k40::test {
namespace {

using nlib::TNLSuperValue;
using namespace tdb40;

// Runs separators of chosen kinds and definitions on the demo database. Neu and DefOf lead there
// through recorded changes, and since the record is emptied before each change, a check on the
// dialog concerns the last change made.
class K40HYSKonsole : public DemoTDBFixture, public kp7test::ModelChanges {
protected:
    void SetUp() override
    {
        modul.SetTDB(TDB());
        nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(&dialog, &RecordingMessageDialog::Show);
    }
    void TearDown() override
    {
        nlib::SuperValueHandler().OnShowMessages = {};
        while (modul.GetCount() > 0)
            modul.Delete(modul.GetCount() - 1);
    }
    /// A new separator of the kind and the definition of that index, validated.
    Tk40HYS* Neu(THYSTyp ATyp, int32_t AIndex = 0)
    {
        auto* p = modul.AddChild<Tk40HYS>();
        EXPECT_TRUE(TNLSuperValue::UpdateAll(&modul)) << dialog.All().toStdString();
        // DefOf may itself change the kind, so it is called outside the change that sets the
        // definition. An index past the end gives null here.
        THYSDef* def = DefOf(p, ATyp, AIndex);
        EXPECT_TRUE(Change([&] { p->SVHYSDef()->SetTypedObject(def); })) << dialog.All().toStdString();
        return p;
    }
    nlib::TNLCustomNode* ChangeRoot() override { return &modul; }
    void BeforeChange() override { dialog.Seen.clear(); }
    /// The definition of that index in the separator's choice list for the kind (the kind is
    /// set first when it differs).
    THYSDef* DefOf(Tk40HYS* p, THYSTyp typ, int32_t index)
    {
        // Setting the kind comes first because the choice list holds the definitions of the
        // current kind. This runs a change of its own, so a call from inside another change needs
        // the kind to match already, as it does where the tests switch to the second small size.
        // Past the end of the list the result is null.
        if (p->GetSVHYSTyp()->TypedValue() != typ)
            EXPECT_TRUE(Change([&] { p->GetSVHYSTyp()->SetTypedValue(typ); })) << dialog.All().toStdString();
        auto* e = p->GetSVHYSDefEnum();
        return index < e->GetCount() ? e->TypedItems(index)->GetTypedObject() : nullptr;
    }
    static Tk40Abschnitt* Abschnitt(Tk40HYS* p) { return p->GetAbschnittList()->GetAbschnitt(0); }
    static QStringList Auswahl(Tk40HYSkleinKonsoleGrp* g)
    {
        QStringList out;
        for (int32_t i = 0; i < g->SVKonsoleDefEnum()->GetCount(); ++i)
            out << g->SVKonsoleDefEnum()->TypedItems(i)->GetName();
        return out;
    }

    RecordingMessageDialog dialog{RecordingMessageDialog::TForm::StateMessage, RecordingMessageDialog::TKeep::AllUpdates};
    TestModul modul;
};

TEST_F(K40HYSKonsole, TheKindChoosesTheGroupAndOnlyTheSquareKindsStandOnFourConsoles)
{
    struct Fall {
        THYSTyp Typ;
        const nlib::TypeInfo* Grp;
        int32_t Anzahl;
    };
    const Fall faelle[] = {
        {THYSTyp::hysKlein, &nlib::TypeOf<Tk40HYSkleinKonsoleGrp>(), 0},
        {THYSTyp::hysVierkant, &nlib::TypeOf<Tk40HYSVierkantKonsoleGrp>(), 4},
        {THYSTyp::hysVierkantROe, &nlib::TypeOf<Tk40HYSVierkantKonsoleGrp>(), 4},
        {THYSTyp::hysRund, nullptr, 0},
        {THYSTyp::hysRundROe, nullptr, 0},
    };
    // One separator passes through the listed kinds, so the steps also check that a group the new
    // kind doesn't use is gone.
    Tk40HYS* p = Neu(THYSTyp::hysKlein);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(int(f.Typ));
        THYSDef* def = DefOf(p, f.Typ, 0);
        ASSERT_TRUE(Change([&] { p->SVHYSDef()->SetTypedObject(def); })) << dialog.All().toStdString();
        Tk40KonsoleGrp* grp = p->GetKonsoleGrp();
        // Compares the class itself, so a derived group wouldn't pass, and covers kinds without a
        // group by null.
        EXPECT_EQ(grp ? &grp->ClassType() : nullptr, f.Grp);
        if (grp)
            EXPECT_EQ(grp->Parent(), p);
        Tk40KonsoleAbschn* k = Abschnitt(p)->GetKonsoleAbschn();
        // The small kind has a group but no console chosen, so its section has no console part;
        // the group alone doesn't bring one.
        EXPECT_EQ(k != nullptr, f.Anzahl > 0);
        if (k)
            EXPECT_NE(dynamic_cast<Tk40VierkantHYSKonsoleAbschn*>(k), nullptr);
        EXPECT_EQ(Abschnitt(p)->GetKonsoleAnzahl(), f.Anzahl);
        EXPECT_EQ(p->GetSVKonsoleIstAnzahl()->TypedValue(), f.Anzahl);
        // The square group has its console from the definition: both links must lead to the same
        // part.
        if (auto* v = dynamic_cast<Tk40HYSVierkantKonsoleGrp*>(grp))
            EXPECT_EQ(v->SVStehkonsoleLink()->TypedObject(),
                      dynamic_cast<THYSVierkantDef*>(def)->HYSStehkonsoleLink()->TypedObject());
    }
}

TEST_F(K40HYSKonsole, TheSmallSeparatorOffersNoConsoleFirstAndKeepsItsChoiceOverASizeChange)
{
    Tk40HYS* p = Neu(THYSTyp::hysKlein, 0);
    auto* g = dynamic_cast<Tk40HYSkleinKonsoleGrp*>(p->GetKonsoleGrp());
    ASSERT_NE(g, nullptr);
    auto* klein = dynamic_cast<THYSKleinDef*>(DefOf(p, THYSTyp::hysKlein, 0));
    // The list is expected to start with the entry for no console, followed by the definition's
    // fixings in their own order, so fixing i stands at index i + 1.
    QStringList erwartet{u"Keine Konsole"_s};
    for (int32_t i = 0; i < klein->CustomKonsoleList()->GetCount(); ++i)
        erwartet << klein->CustomKonsoleList()->GetItem(i)->GetName();
    ASSERT_GE(erwartet.size(), 3) << "the demo's small separator hangs on its wall fixings";
    EXPECT_EQ(Auswahl(g), erwartet);
    // A new group has no console; it counts one console for the small kind.
    EXPECT_EQ(g->SVKonsoleDef()->TypedObject(), nullptr);
    EXPECT_EQ(g->Bezeichnung(), QString());
    EXPECT_EQ(g->SVDefaultAnzahl()->TypedValue(), 1);

    // The second fixing chosen; the other size lists the same fixings under their own
    // definitions, and the one of the same key is taken without a question.
    TKonsoleDef* gewaehlt = g->SVKonsoleDefEnum()->TypedItems(2)->GetTypedObject();
    ASSERT_TRUE(Change([&] { g->SVKonsoleDef()->SetTypedObject(gewaehlt); }));
    EXPECT_EQ(g->Bezeichnung(), gewaehlt->BauKonsoleLink()->TypedObject()->ShortName());
    ASSERT_TRUE(Change([&] { p->SVHYSDef()->SetTypedObject(DefOf(p, THYSTyp::hysKlein, 1)); })) << dialog.All().toStdString();
    // Both sizes are of the small kind, so the group object is kept; had it been replaced, g would
    // no longer be the separator's group.
    ASSERT_EQ(p->GetKonsoleGrp(), g);
    ASSERT_NE(g->SVKonsoleDef()->TypedObject(), nullptr);
    EXPECT_EQ(g->SVKonsoleDef()->TypedObject()->Key(), gewaehlt->Key());
    // The key alone would also match the old size's definition. Two parents up, past the list,
    // stands the separator definition, which shows that the console now comes from the new size.
    EXPECT_EQ(g->SVKonsoleDef()->TypedObject()->Parent()->Parent(), DefOf(p, THYSTyp::hysKlein, 1));
    EXPECT_FALSE(dialog.All().contains(u"Konsole"_s)) << dialog.All().toStdString();

}

TEST_F(K40HYSKonsole, AChosenConsoleStaysWhenAnEarlierOneHasTheSameKey)
{
    Tk40HYS* p = Neu(THYSTyp::hysKlein, 0);
    // The other size gets a second definition of its first fixing at the end of its list:
    // same part, same key.
    auto* liste = dynamic_cast<THYSKleinDef*>(DefOf(p, THYSTyp::hysKlein, 1))->CustomKonsoleList();
    auto* erster = dynamic_cast<TKonsoleDef*>(liste->GetItem(0));
    // Linked to the part of the first fixing, the new definition gets the same key, though it is a
    // different object at the end of the list.
    auto* doppel = dynamic_cast<TKonsoleDef*>(liste->Add(&nlib::TypeOf<TVerKonsoleDef>()));
    doppel->BauKonsoleLink()->SetTypedObject(erster->BauKonsoleLink()->TypedObject());
    auto* g = dynamic_cast<Tk40HYSkleinKonsoleGrp*>(p->GetKonsoleGrp());
    // Failures are collected rather than asserted, because an ASSERT would leave the test before
    // the added definition is deleted again. The size is changed first, as the duplicate is in the
    // new size's list; the && keeps the second change from running if the first fails.
    const bool angenommen = g && Change([&] { p->SVHYSDef()->SetTypedObject(DefOf(p, THYSTyp::hysKlein, 1)); }) &&
                            Change([&] { g->SVKonsoleDef()->SetTypedObject(doppel); });
    TKonsoleDef* danach = g ? g->SVKonsoleDef()->TypedObject() : nullptr;
    liste->ListDelete(liste->GetCount() - 1);
    ASSERT_TRUE(angenommen);
    EXPECT_EQ(danach, doppel) << "a search by key alone would take the first fixing";
}

TEST_F(K40HYSKonsole, AConsoleOfAnotherKindIsTheNearestKeyAndTheQuestionNamesIt)
{
    Tk40HYS* p = Neu(THYSTyp::hysKlein, 0);
    auto* g = dynamic_cast<Tk40HYSkleinKonsoleGrp*>(p->GetKonsoleGrp());
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(Change([&] { g->SVKonsoleDef()->SetTypedObject(g->SVKonsoleDefEnum()->TypedItems(1)->GetTypedObject()); }));
    // The other size offers standing consoles only, for this test.
    auto* liste = dynamic_cast<THYSKleinDef*>(DefOf(p, THYSTyp::hysKlein, 1))->CustomKonsoleList();
    std::vector<TKonsoleDef*> wand;
    for (int32_t i = 0; i < liste->GetCount(); ++i)
        if (auto* d = dynamic_cast<TKonsoleDef*>(liste->GetItem(i))) {
            wand.push_back(d);
            // Without an application type the definition is no longer offered, though it stays in
            // the list.
            d->SetApplicationTyp({});
        }
    TBauStandKonsoleLinkList* stand = p->GetTDBRoot()->BauteilGrp()->StahlBauteilGrp()->KonsoleGrp()->StandKonsoleList();
    ASSERT_GE(stand->GetCount(), 2);
    // Enters the first two standing consoles in reverse, item 1 and then item 0, so their order
    // here is the opposite of the one in the parts list.
    for (int32_t i = 0; i < 2; ++i)
        dynamic_cast<TKonsoleDef*>(liste->Add(&nlib::TypeOf<TVerKonsoleDef>()))
            ->BauKonsoleLink()
            ->SetTypedObject(stand->GetListItem(1 - i));
    // The result is kept and not asserted yet: an early return would leave two extra definitions
    // in the list and the wall fixings hidden. The messages and the new choice are also read
    // before the cleanup.
    const bool angenommen = Change([&] { p->SVHYSDef()->SetTypedObject(DefOf(p, THYSTyp::hysKlein, 1)); });
    const QString gesehen = dialog.All();
    TKonsoleDef* neu = g->SVKonsoleDef()->TypedObject();
    // The two added definitions are the last ones, so deleting the last entry twice removes
    // exactly them.
    liste->ListDelete(liste->GetCount() - 1);
    liste->ListDelete(liste->GetCount() - 1);
    for (TKonsoleDef* d : wand)
        d->SetApplicationTyp({TApplicationTyp::atKP7, TApplicationTyp::atKOV40, TApplicationTyp::atKOV40erp});
    ASSERT_TRUE(angenommen) << gesehen.toStdString();
    EXPECT_TRUE(gesehen.contains(
        u"Die aktuelle Konsole ist für diese Weiche nicht möglich. Stattdessen wird \"Standkonsole\" verwendet."_s))
        << gesehen.toStdString();
    // Of the two standing consoles the higher key lies nearer to the fixing's.
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->KonsoleTyp(), TKonsoleTyp::kotStandkonsole);
    // The minimum height tells the two consoles apart, so they must differ; comparing with the
    // larger doesn't depend on which of them comes first in the parts list.
    const double h0 = stand->GetListItem(0)->MinHoehe(), h1 = stand->GetListItem(1)->MinHoehe();
    ASSERT_NE(h0, h1);
    auto* gewaehlt = dynamic_cast<TBauStandKonsole*>(neu->BauKonsoleLink()->TypedObject());
    ASSERT_NE(gewaehlt, nullptr);
    EXPECT_DOUBLE_EQ(gewaehlt->MinHoehe(), std::max(h0, h1));
}

TEST_F(K40HYSKonsole, TheSquareSeparatorBuildsFourStandingConsolesBesideItsFoot)
{
    Tk40HYS* p = Neu(THYSTyp::hysVierkant, 2);
    auto* g = dynamic_cast<Tk40HYSVierkantKonsoleGrp*>(p->GetKonsoleGrp());
    ASSERT_NE(g, nullptr);
    TBauHYSStehkonsole* s = g->SVStehkonsoleLink()->TypedObject();
    ASSERT_NE(s, nullptr);
    Ik40Kammer* kammer = nullptr;
    ASSERT_TRUE(p->ValidGetKammerIntf(kammer));
    const double bk = kammer->GetSVBreite()->TypedValue();
    const double ra = kammer->GetSVMaxRadiusAussen()->TypedValue();
    ASSERT_GT(bk, 0);
    // The console's height runs along X and ends at Schenkel2, so its origin lies one height
    // before that: with Schenkel2 300 and Hoehe 250 it would be 50.
    const double b = s->Breite(), pb = s->Profilbreite(), x = s->Schenkel2() - s->Hoehe();

    nlib::TOCC_Document doc;
    nlib::Tk40GraphicData3D d(&doc);
    Abschnitt(p)->GetKonsoleAbschn()->MakeGraphic3D(d);
    EXPECT_EQ(d.CurAssembly(), doc.Root()) << "the assembly is closed again";
    ASSERT_EQ(doc.Root()->GetCount(), 1);
    auto* konsole = dynamic_cast<nlib::TOCC_Assembly*>(doc.Root()->GetNode(0));
    ASSERT_NE(konsole, nullptr);
    EXPECT_EQ(konsole->GetName(), u"Konsole"_s);
    ASSERT_EQ(konsole->GetCount(), 4);
    struct Lage {
        double Z, Y, A, B;
        nlib::TNLAxisSequence Seq;
    };
    const nlib::TNLAxisSequence standard = nlib::TOCC_Document().Root()->RotSeq();
    // The first pair stands beyond the chamber's width, at bk + b, the second before it, at −b. In
    // Y the two of a pair mirror each other about 0: with bk 100, ra 10 and pb 20 the origins are
    // 40 and −20, and a profile reaching 20 towards smaller Y covers 20 to 40 and −40 to −20.
    const Lage lagen[] = {
        {bk + b, bk / 2 - ra, 0, 90, standard},
        {bk + b, -bk / 2 + ra + pb, 0, 90, standard},
        {-b, bk / 2 - ra, -90, 0, nlib::TNLAxisSequence::ZYX},
        {-b, -bk / 2 + ra + pb, -90, 0, nlib::TNLAxisSequence::ZYX},
    };
    for (int32_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        nlib::TOCC_Node* n = konsole->GetNode(i);
        EXPECT_EQ(n->GetName(), s->GetName());
        EXPECT_DOUBLE_EQ(n->PosX(), x);
        EXPECT_DOUBLE_EQ(n->PosY(), lagen[i].Y);
        EXPECT_DOUBLE_EQ(n->PosZ(), lagen[i].Z);
        EXPECT_DOUBLE_EQ(n->RotA(), lagen[i].A);
        EXPECT_DOUBLE_EQ(n->RotB(), lagen[i].B);
        EXPECT_DOUBLE_EQ(n->RotC(), -90);
        EXPECT_EQ(n->RotSeq(), lagen[i].Seq);
    }

    // The whole separator carries the same assembly under its section.
    nlib::TOCC_Document ganz;
    nlib::Tk40GraphicData3D g3(&ganz);
    p->MakeGraphic3D(g3);
    int32_t gefunden = 0;
    std::function<void(nlib::TOCC_Assembly*)> suche = [&](nlib::TOCC_Assembly* a) {
        for (int32_t i = 0; i < a->GetCount(); ++i)
            if (auto* sub = dynamic_cast<nlib::TOCC_Assembly*>(a->GetNode(i))) {
                // Adds 1 when name and number of children both fit, so a console assembly built
                // twice would raise the count above 1 and be noticed.
                gefunden += sub->GetName() == u"Konsole"_s && sub->GetCount() == 4;
                suche(sub);
            }
    };
    suche(ganz.Root());
    EXPECT_EQ(gefunden, 1);
}

TEST_F(K40HYSKonsole, TheFrontViewDrawsTheConsolesOnBothSidesOfTheChamberWithTheMounts)
{
    Tk40HYS* p = Neu(THYSTyp::hysVierkant, 2);
    auto* g = dynamic_cast<Tk40HYSVierkantKonsoleGrp*>(p->GetKonsoleGrp());
    ASSERT_NE(g, nullptr);
    TBauHYSStehkonsole* s = g->SVStehkonsoleLink()->TypedObject();
    ASSERT_NE(s, nullptr);
    Ik40Kammer* kammer = nullptr;
    ASSERT_TRUE(p->ValidGetKammerIntf(kammer));
    const double bk = kammer->GetSVBreite()->TypedValue(), hk = kammer->GetSVHoehe()->TypedValue();
    // Draws the section's consoles into a group of the root the caller passes in. The data is
    // returned by value with a pointer into that root, so the root must live as long as the result
    // is read; hence a new one per view.
    const auto zeichne = [&](nlib::TNLSight seite, Tk40GraphicParts teile, nlib::TNLGraphicGroup& wurzel) {
        tdb40::Tk40GraphicData2D d;
        d.Clear();
        d.Sight = seite;
        d.Parts = teile;
        d.Konsole = wurzel.AddGroup();
        Abschnitt(p)->GetKonsoleAbschn()->MakeGraphic2D(d);
        return d;
    };
    nlib::TNLGraphicGroup ohne;
    EXPECT_EQ(zeichne(nlib::TNLSight::Front, {Tk40GraphicPart::Konsole}, ohne).Konsole->Count(), 0)
        << "without the mounts asked for nothing is drawn";

    nlib::TNLGraphicGroup wurzel;
    tdb40::Tk40GraphicData2D d = zeichne(nlib::TNLSight::Front, {Tk40GraphicPart::KonAufnahme}, wurzel);
    ASSERT_EQ(d.Konsole->Count(), 1);
    auto* sub = dynamic_cast<nlib::TNLGraphicGroup*>(d.Konsole->GetGraphic(0));
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->Data(), g);
    // Depth is a whole number: in the front view the chamber's width, rounded and negated; from
    // above it is the chamber's height, positive.
    EXPECT_EQ(sub->Deep(), -int32_t(std::lround(bk)));
    ASSERT_EQ(sub->Count(), 2);
    // Turned by −90°: the console's height runs along x to the upper flange at S2, its width
    // along y, above the chamber's top for the front one and below its bottom for the back one.
    const double x0 = s->Schenkel2() - s->Hoehe();
    // Graphic 0 is the front console and graphic 1 the back one. The edges of a rectangle may come
    // in either order after the turn, so the checks take the smaller and the larger.
    const nlib::TNLRect2d vorne = sub->GetGraphic(0)->OuterRect(), hinten = sub->GetGraphic(1)->OuterRect();
    for (const nlib::TNLRect2d& r : {vorne, hinten}) {
        EXPECT_NEAR(std::min(r.Left, r.Right), x0, 1e-9);
        EXPECT_NEAR(std::max(r.Left, r.Right), s->Schenkel2(), 1e-9);
    }
    EXPECT_NEAR(std::min(vorne.Top, vorne.Bottom), hk, 1e-9);
    EXPECT_NEAR(std::max(vorne.Top, vorne.Bottom), hk + s->Breite(), 1e-9);
    // The chamber fills 0 to hk, so −Breite to 0 puts this console directly against it, without
    // gap or overlap.
    EXPECT_NEAR(std::min(hinten.Top, hinten.Bottom), -s->Breite(), 1e-9);
    EXPECT_NEAR(std::max(hinten.Top, hinten.Bottom), 0, 1e-9);

    // From above: left and right of the chamber's middle, at the chamber's height.
    nlib::TNLGraphicGroup oben;
    d = zeichne(nlib::TNLSight::Above, {Tk40GraphicPart::KonAufnahme}, oben);
    ASSERT_EQ(d.Konsole->Count(), 1);
    sub = dynamic_cast<nlib::TNLGraphicGroup*>(d.Konsole->GetGraphic(0));
    EXPECT_EQ(sub->Deep(), int32_t(std::lround(hk)));
    EXPECT_EQ(sub->Count(), 2);
    // Other sides draw nothing of their own.
    nlib::TNLGraphicGroup links;
    d = zeichne(nlib::TNLSight::Left, {Tk40GraphicPart::KonAufnahme}, links);
    ASSERT_EQ(d.Konsole->Count(), 1);
    // The group for the view is still made, but stays empty.
    EXPECT_EQ(dynamic_cast<nlib::TNLGraphicGroup*>(d.Konsole->GetGraphic(0))->Count(), 0);
}

TEST_F(K40HYSKonsole, TheStandingConsolesHandNoArticlesToTheMaterialList)
{
    Tk40HYS* p = Neu(THYSTyp::hysVierkant, 2);
    RecordingArtikelHandler handler;
    // The section's console part is asked directly through the article interface, before the list
    // of the whole module is checked.
    static_cast<Ik40NodeArtikel*>(Abschnitt(p)->GetKonsoleAbschn())->FillArtikelData(&handler);
    EXPECT_TRUE(handler.Calls.isEmpty()) << handler.Calls.join(u'|').toStdString();

    Tk40ProductArtikelList* liste = modul.AusgabeGrp()->MaterialAusgabeGrp()->ProductArtikelList();
    // Guards the loop below, which would pass without checking anything on an empty list.
    ASSERT_GT(liste->GetCount(), 0) << "the vessel's own parts are listed";
    for (int32_t i = 0; i < liste->GetCount(); ++i) {
        Tk40Artikel* a = liste->Artikel(i);
        EXPECT_EQ(dynamic_cast<TBauHYSStehkonsole*>(a->GetTDBBauteil()), nullptr);
        // Neither the part nor the source name may appear, so a console entered without its part
        // would be noticed too.
        EXPECT_NE(a->GetSource(), u"Konsolen-Gruppe"_s);
    }
}

} // namespace
} // namespace k40::test
