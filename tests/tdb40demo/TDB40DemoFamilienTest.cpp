// The demo database's later families, read from the file the build wrote: each list is filled,
// its parts carry the measures their tables give, the part finders reach them, and one part of
// each kind builds its 3-D file through the kernel.

#include <gtest/gtest.h>

#include "tdb40/TDB40Builder.h"

#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/occ/NLib5OccTypes.h"
#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOCC_Node.h"
#include "nlib/occ/TOccLibraryHandler.h"
#include "nlib/util/ScopeExit.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Func.h"
#include "tdb40/TDB40ParamGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilAnschweissnippel.h"
#include "tdb40/bauteil/TDB40BauteilBlechzuschnitt.h"
#include "tdb40/bauteil/TDB40BauteilCUProfil.h"
#include "tdb40/bauteil/TDB40BauteilDivers.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenStandard.h"
#include "tdb40/bauteil/TDB40BauteilEntleerrinne.h"
#include "tdb40/bauteil/TDB40BauteilKonsole.h"
#include "tdb40/bauteil/TDB40BauteilKonsoleArt.h"
#include "tdb40/bauteil/TDB40BauteilKonsoleGrp.h"
#include "tdb40/bauteil/TDB40BauteilVerteilerkoerper.h"
#include "tdb40/bauteil/TDB40BauteilRohrformteilGrp.h"
#include "tdb40/bauteil/TDB40BauteilFlanschVorschweissFlansch.h"
#include "tdb40/bauteil/TDB40BauteilStutzenEntleerrohr.h"
#include "tdb40/bauteil/TDB40BauteilStutzenFlansch.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGewinde.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGewindeKonisch.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGrp.h"
#include "tdb40/bauteil/TDB40BauteilStutzenKonisch.h"
#include "tdb40/bauteil/TDB40BauteilStutzenMuffe.h"
#include "tdb40/bauteil/TDB40BauteilStutzenOvalFlansch.h"
#include "tdb40/bauteil/TDB40BauteilStutzenVertAnschlMuffe.h"
#include "tdb40/bauteil/TDB40BauteilStutzenFlanschFerno.h"
#include "tdb40/bauteil/TDB40BauteilZubehoerGrp.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenGrp.h"
#include "tdb40/bauteil/TDB40BauteilIsolierungBand.h"
#include "tdb40/bauteil/TDB40BauteilIsolierungGrp.h"
#include "tdb40/bauteil/TDB40BauteilRohrBogen.h"
#include "tdb40/bauteil/TDB40BauteilRohrGrp.h"
#include "tdb40/bauteil/TDB40BauteilRohrZwischenrohr.h"
#include "tdb40/bauteil/TDB40BauteilVerschraubung.h"
#include "tdb40/finder/Tk40TDBQuery.h"
#include "tdb40/grunddaten/TDB40ArtikelDef.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/maschine/TDB40BSM.h"
#include "tdb40/maschine/TDB40Maschine.h"
#include "tdb40/maschine/TDB40MaschineGrp.h"
#include "tdb40/maschine/TDB40Schweissen.h"
#include "tdb40/param/TDB40Param.h"
#include "tdb40/vorkalk/TDB40VKPro.h"
#include "tdb40/vorkalk/TDB40VorkalkFertigung.h"
#include "tdb40/vorkalk/TDB40VorkalkFremdfertigung.h"
#include "tdb40/vorkalk/TDB40VorkalkKammer.h"
#include "tdb40/vorkalk/TDB40VorkalkSaegen.h"
#include "tdb40/vorkalk/TDB40VorkalkStutzen.h"
#include "tdb40/vorkalk/TDB40Vorkalkulation.h"
#include "tdb40/param/TDB40ParamBohrung.h"
#include "tdb40/param/TDB40ParamIsolierung.h"
#include "tdb40/param/TDB40ParamRundrohr.h"
#include "tdb40/param/TDB40ParamValues.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace nlib;
using namespace tdb40;

namespace {

// Loads the demo database once for the whole suite and shares it between the tests. The tests only
// read it; one that changed a part or a list would alter what later tests see.
class DemoFamilienTest : public ::testing::Test {
protected:
    // release() takes the database out of the smart pointer, so from here on the static pointer
    // owns it and TearDownTestSuite has to delete it.
    static void SetUpTestSuite() { s_familienTdb = LoadTDB40(QString(), test::DemoTDBPath()).release(); }
    static void TearDownTestSuite()
    {
        delete s_familienTdb;
        s_familienTdb = nullptr;
    }
    // The accessors go through the shared database, so they can be used in test bodies, after
    // SetUpTestSuite has run.
    TTDBBauteilGrp& Bauteile() const { return *s_familienTdb->Root()->BauteilGrp(); }
    TStahlBauteilGrp& Stahl() const { return *Bauteile().StahlBauteilGrp(); }
    TEdelStahlBauteilGrp& Edel() const { return *Bauteile().EdelStahlBauteilGrp(); }
    // Returns the database's own dimension object, so tests can compare it by pointer with the
    // target of a part's link.
    TRohrDimension* RohrDim(int32_t dn) const
    {
        return s_familienTdb->Root()->BasicGrp()->DimensionGrp()->RohrDimensionList()->FindDim(dn);
    }
    // The same for threads, keyed by nominal size: 25 stands for R 1 and 50 for R 2 in the tests
    // below.
    TGewindeDimension* GewindeDim(int32_t dn) const
    {
        return s_familienTdb->Root()->BasicGrp()->DimensionGrp()->GewindeDimensionList()->FindDim(dn);
    }

    static TTDB40* s_familienTdb;
};
TTDB40* DemoFamilienTest::s_familienTdb = nullptr;

/// The list's item whose article number is `nr` (after "DEMO-").
template<class TList>
auto* FamilienItem(TList& list, const QString& nr)
{
    // The type is taken from the list, so the caller gets the concrete part class without naming
    // it. The search stops at the first match and leaves null when there is none: "NIPPEL-S-DN25"
    // looks for "DEMO-NIPPEL-S-DN25".
    decltype(list.GetListItem(0)) found = nullptr;
    for (int32_t i = 0; i < list.GetCount() && !found; ++i)
        if (list.GetListItem(i)->ArtikelNr() == u"DEMO-"_s + nr)
            found = list.GetListItem(i);
    return found;
}

/// Height of the drawing of a side view.
double FamilienHoehe(TTDBBauteil& b, TNLSight sight)
{
    // The caller owns the drawing. A part without one counts as height 0, which then fails the
    // expectations of a positive height.
    std::unique_ptr<TNLGraphicGroup> g(b.GetGraphic(sight));
    if (!g)
        return 0;
    const TNLRect2d r = g->OuterRect();
    // The absolute value makes the result independent of whether the top or the bottom has the
    // larger coordinate.
    return std::fabs(r.Top - r.Bottom);
}

TEST_F(DemoFamilienTest, WeldOnNipplesOfEveryThreadInBothMaterials)
{
    EXPECT_EQ(Stahl().RohrFormteileGrp()->AnschweissnippelList()->GetCount(), 6);
    EXPECT_EQ(Edel().RohrFormteileGrp()->AnschweissnippelList()->GetCount(), 6);
    // R 1: the useful thread 16.8 rounded up, a body of 20 on the EN 10255 wall 3.2.
    TBauAnschweissnippel* n = FamilienItem(*Stahl().RohrFormteileGrp()->AnschweissnippelList(), u"NIPPEL-S-DN25"_s);
    // FamilienItem answers null for an unknown number, so the test ends here before the measures
    // are read.
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->DimLink()->TypedObject(), GewindeDim(25));
    EXPECT_DOUBLE_EQ(n->GetDurchm(), 33.7);
    EXPECT_DOUBLE_EQ(n->Wandst(), 3.2);
    EXPECT_EQ(n->Laenge2(), 17);
    EXPECT_EQ(n->Laenge3(), 20);
    EXPECT_EQ(n->Durchm1(), 40);
    // The cone is as high as it is wide on each side: 6 more in diameter is 3 per side, and the
    // height is 3 as well.
    EXPECT_NEAR(n->Durchm3() - n->GetInnenDurchm(), 6, 1e-9);
    EXPECT_NEAR(n->KegelHoehe(), 3, 1e-9);
    // The 37 of the title is Laenge2 plus Laenge3, 17 + 20, and the front view below must be just
    // as high.
    EXPECT_EQ(n->GetMeasurementTitle(), u"R 1 x 37"_s);
    EXPECT_GT(n->GetMaterialVolumen(), 0);
    // The thread below the base, the body above it.
    EXPECT_NEAR(FamilienHoehe(*n, TNLSight::Front), 37, 1e-6);
    EXPECT_EQ(n->WerkstoffTyp(), TWerkstoffTyp::wsStahl);
    // Material is asked on one nipple of each group, since both groups use the same part class.
    EXPECT_EQ(Edel().RohrFormteileGrp()->AnschweissnippelList()->GetListItem(0)->WerkstoffTyp(), TWerkstoffTyp::wsEdelstahl);
}

TEST_F(DemoFamilienTest, FernoNozzlesStandOnTheirNippleForEachValveSeries)
{
    TFernoFlanschStutzenGrp& grp = *Stahl().ZubehoerGrp()->FernoFlanschStutzenGrp();
    // Six sizes F1 and F4, K1 from DN 40: per pressure 6 + 6 + 2.
    EXPECT_EQ(grp.GetPNList(TNenndruckTyp::pn16)->GetCount(), 14);
    EXPECT_EQ(grp.GetPNList(TNenndruckTyp::pn40)->GetCount(), 14);
    EXPECT_EQ(grp.GetPNList(TNenndruckTyp::pn06)->GetCount(), 0);

    // The query searches the shared database; thread and tube size are handed to it as link ids,
    // not as pointers.
    Tk40TDBQuery query(s_familienTdb->Root());
    TGewindeDimension* r2 = GewindeDim(50);
    TRohrDimension* dn50 = RohrDim(50);
    ASSERT_NE(r2, nullptr);
    ASSERT_NE(dn50, nullptr);
    struct Case {
        TFlanschArmaturReihe reihe;
        double armatur; // EN 558-1 face-to-face length of DN 50
    };
    // Only the series changes from case to case; thread, tube size and pressure stage stay the
    // same, so a different nozzle comes from the series alone.
    for (const Case& c : {Case{TFlanschArmaturReihe::farF1, 230}, Case{TFlanschArmaturReihe::farF4, 150},
                          Case{TFlanschArmaturReihe::farK1, 43}}) {
        SCOPED_TRACE(int(c.reihe));
        TBauFernoFlanschStutzen* st =
            query.FindFernoFlanschStutzen(TWerkstoffTyp::wsStahl, r2->LinkID(), dn50->LinkID(), TNenndruckTyp::pn16, c.reihe);
        ASSERT_NE(st, nullptr);
        EXPECT_EQ(st->NenndruckTyp(), TNenndruckTyp::pn16);
        EXPECT_EQ(st->GetAnschlussDimension(), r2);
        // Nozzle and valve reach 400 whatever the series.
        EXPECT_NEAR(st->GetLaenge() + c.armatur, 400, 1e-9);
        // The nipple's threaded end, Laenge2, does not count towards the effective length.
        EXPECT_NEAR(st->GetEffektiveLaenge(), st->GetLaenge() - st->Anschweissnippel()->Laenge2(), 1e-9);
        EXPECT_GE(st->GetRohrLaenge(), 30);
        // The nozzle's stage and that of the flange it carries are separate values and must agree.
        EXPECT_EQ(st->Flansch()->NenndruckTyp(), TNenndruckTyp::pn16);
        // CreatePart hands its node to the caller, so it is held in a smart pointer and freed at
        // the end of each round.
        std::unique_ptr<TOCC_Node> part(st->CreatePart());
        EXPECT_NE(part, nullptr);
    }
    // No series F5 and no PN 25 nozzles; the thread must match.
    EXPECT_EQ(query.FindFernoFlanschStutzen(TWerkstoffTyp::wsStahl, r2->LinkID(), dn50->LinkID(), TNenndruckTyp::pn16,
                                            TFlanschArmaturReihe::farF5),
              nullptr);
    // This request and the next each change one value of the F1 request that succeeded in the
    // loop, the stage here and the thread below, so the null answer comes from that value alone.
    EXPECT_EQ(query.FindFernoFlanschStutzen(TWerkstoffTyp::wsStahl, r2->LinkID(), dn50->LinkID(), TNenndruckTyp::pn25,
                                            TFlanschArmaturReihe::farF1),
              nullptr);
    EXPECT_EQ(query.FindFernoFlanschStutzen(TWerkstoffTyp::wsStahl, GewindeDim(40)->LinkID(), dn50->LinkID(),
                                            TNenndruckTyp::pn16, TFlanschArmaturReihe::farF1),
              nullptr);
}

TEST_F(DemoFamilienTest, DrainTroughsHoldersAndBodyBarsAreOrderedUnderTheirOwnArticle)
{
    TBauStahlZubehoerGrp& zubehoer = *Stahl().ZubehoerGrp();
    // ASSERT, because the first holder is fetched by index further down and the list must not be
    // empty.
    ASSERT_EQ(zubehoer.EntleerrinneList()->GetCount(), 4);
    ASSERT_EQ(zubehoer.HalterungEntlRinneList()->GetCount(), 2);
    TBauEntleerrinne* rinne = FamilienItem(*zubehoer.EntleerrinneList(), u"ENTLRINNE-1000"_s);
    ASSERT_NE(rinne, nullptr);
    // The name is made of article number and designation. Blanks around it are trimmed before the
    // comparison.
    EXPECT_EQ(rinne->GetName().trimmed().toStdString(), "DEMO-ENTLRINNE-1000 Entleerrinne");
    // The part's own number and that of the linked article are two values; the part must be
    // ordered under its own.
    EXPECT_EQ(rinne->Artikel()->ArtikelNr(), rinne->ArtikelNr());
    EXPECT_EQ(rinne->Artikel()->Kurztext1(), u"Entleerrinne 1000 mm, verzinkt"_s);
    EXPECT_EQ(rinne->Artikel()->Losgroesse(), 1);
    EXPECT_EQ(rinne->StammdatenGewicht(), 2.5);
    TBauHalterungEntlRinne* halter = zubehoer.HalterungEntlRinneList()->GetListItem(0);
    // The holder lies in the accessory group but reports the console group as its kind of part.
    EXPECT_EQ(halter->GetBauteilGruppe(), Tk40BauteilGruppe::Konsole);
    EXPECT_EQ(halter->Artikel()->Losgroesse(), 2);
    EXPECT_EQ(halter->Artikel()->Mengeneinheit(), u"Stk"_s);
    EXPECT_EQ(halter->WerkstoffTyp(), TWerkstoffTyp::wsStahl);

    TBauVerteilerkoerperGrp& koerper = *Stahl().VerteilerkoerperGrp();
    // The three lists have different classes; the casts to the common node type let them share one
    // loop.
    for (TNLCustomNode* list : {static_cast<TNLCustomNode*>(koerper.EinkammerStutzenStangeList()),
                                static_cast<TNLCustomNode*>(koerper.DoppelkammerStangeList()),
                                static_cast<TNLCustomNode*>(koerper.DoppelkammerStutzenStangeList())})
        EXPECT_EQ(list->GetCount(), 4) << list->GetName().toStdString();
}

TEST_F(DemoFamilienTest, TheFirstNamePlateIsTheOneTheFinderGives)
{
    TBauBezeichnungsschildLinkList& list = *Bauteile().SonstBauteilGrp()->ZubehoerGrp()->BezeichnungsschildList();
    // Two plates are needed for the test to mean anything: with one, the finder could not be seen
    // to prefer the first.
    ASSERT_EQ(list.GetCount(), 2);
    Tk40TDBQuery query(s_familienTdb->Root());
    TBauBezeichnungsschild* schild = query.FindBezeichnungsschild();
    // Compared by pointer, so the finder must return the list's own object and not another with
    // equal values.
    ASSERT_EQ(schild, list.GetListItem(0));
    EXPECT_EQ(schild->ArtikelNr(), u"DEMO-SCHILD-100x60"_s);
    EXPECT_EQ(schild->GetBauteilTyp(), Tk40BauteilTyp::Div_Bezeichnungsschild);
    // A part from the group for other materials answers neither steel nor stainless.
    EXPECT_EQ(schild->WerkstoffTyp(), TWerkstoffTyp::wsNone);
    EXPECT_EQ(schild->Artikel()->Losgroesse(), 10);
    EXPECT_EQ(schild->Artikel()->ArtikelNr(), schild->ArtikelNr());
}

TEST_F(DemoFamilienTest, ConsolesAndMountsOfEveryKindRestOnTheGroupsOwnParts)
{
    // Each pair joins a console group with the material its parts must answer, so both groups pass
    // through the same checks.
    for (auto [grp, ws] : {std::pair{Stahl().KonsoleGrp(), TWerkstoffTyp::wsStahl},
                           std::pair{Edel().KonsoleGrp(), TWerkstoffTyp::wsEdelstahl}}) {
        SCOPED_TRACE(int(ws));
        // Three widths of shoe, short and long; the pots came before.
        EXPECT_EQ(grp->KonsoleSchuhList()->GetCount(), 6);
        EXPECT_EQ(grp->AufnahmeRundrohrList()->GetCount(), 2);
        EXPECT_EQ(grp->StandKonsoleList()->GetCount(), 3);
        EXPECT_EQ(grp->WandKonsoleList()->GetCount(), 3);
        // Steel: the seven wall fixings of the tender texts; stainless: two projections, each
        // plain and enclosing the insulation.
        EXPECT_EQ(grp->WandbefestigungList()->GetCount(), ws == TWerkstoffTyp::wsStahl ? 7 : 4);
        EXPECT_EQ(grp->HYSStehkonsoleList()->GetCount(), 2);

        // The six shoes run by width, short before long, so index 2 is the short shoe of the
        // second width and index 3 its long one.
        TBauKonsoleSchuh* schuh = grp->KonsoleSchuhList()->GetListItem(2);
        ASSERT_NE(schuh->Profil(), nullptr);
        ASSERT_NE(schuh->Endboden(), nullptr);
        // The shoe is made of a profile and an end cap. Both must come from the same material
        // group and share the shoe's width of 100, or the cap would not fit the profile.
        EXPECT_EQ(schuh->Profil()->WerkstoffTyp(), ws);
        EXPECT_EQ(schuh->Endboden()->WerkstoffTyp(), ws);
        EXPECT_EQ(schuh->Profil()->Breite(), 100);
        EXPECT_EQ(schuh->Endboden()->Breite(), 100);
        EXPECT_EQ(schuh->Laenge(), 150);
        EXPECT_EQ(schuh->Offset(), 100);
        EXPECT_GT(schuh->GetMaterialVolumen(), 0);

        // The standing console passes on its shoe's offset; the wall console its short shoe's.
        TBauStandKonsole* stand = grp->StandKonsoleList()->GetListItem(1);
        // The same range appears in two titles, the printed one with a prefix for the standing
        // console.
        EXPECT_EQ(stand->GetMeasurementTitle(), u"500 - 800"_s);
        EXPECT_EQ(stand->GetPrintTitle(), u"Stand. 500 - 800"_s);
        // No value of the console itself: the 100 is the offset of the short shoe checked above.
        EXPECT_EQ(stand->GetOffset(), 100);
        EXPECT_EQ(stand->Artikel()->ArtikelNr(), stand->ArtikelNr());
        TBauWandKonsole* wand = grp->WandKonsoleList()->GetListItem(0);
        // Short and long mount of the wall console are neighbours in the shoe list. The pointers
        // must match, so the console refers to the group's own shoes and not to copies.
        EXPECT_EQ(wand->AufnahmeKurzLink()->TypedObject(), schuh);
        EXPECT_EQ(wand->AufnahmeLangLink()->TypedObject(), grp->KonsoleSchuhList()->GetListItem(3));
        EXPECT_EQ(wand->GetOffset(), 100);
        // Index 1 is an enclosing fixing in both materials, although the lists differ in length.
        EXPECT_TRUE(grp->WandbefestigungList()->GetListItem(1)->Isolierung());

        TBauAufnahmeRundrohr* rund = grp->AufnahmeRundrohrList()->GetListItem(0);
        ASSERT_NE(rund->Profil(), nullptr);
        // The width is taken from the linked profile, so the profile has to be there before it is
        // asked.
        EXPECT_EQ(rund->GetBreite(), rund->Profil()->Breite());
        EXPECT_GT(FamilienHoehe(*rund, TNLSight::Front), 0);

        // Every mount keeps the chamber above the console: the pots by their height.
        for (int32_t i = 0; i < grp->KonsoleTopfList()->GetCount(); ++i) {
            TBauKonsoleTopf* topf = grp->KonsoleTopfList()->GetListItem(i);
            // Chamber clearance and pot height are separate values; for a pot they must be equal,
            // or the chamber would float above the pot or sink into it.
            EXPECT_EQ(topf->Offset(), topf->Hoehe()) << topf->ArtikelNr().toStdString();
        }

        TBauHYSStehkonsole* hys = grp->HYSStehkonsoleList()->GetListItem(0);
        EXPECT_NEAR(FamilienHoehe(*hys, TNLSight::Front), 250, 1e-6);
        // A point that is infinite or not a number, as a bad division or root in the outline would
        // give, is caught here; comparing heights alone could miss it.
        for (const TNLPoint2d& p : hys->Section())
            EXPECT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y));
    }
}

TEST_F(DemoFamilienTest, NozzleKindsOfEveryGroupAreStored)
{
    // The lists have different classes, so the table holds them by their common node type, which
    // is enough for GetCount.
    struct Case {
        const char* name;
        TNLCustomNode* list;
        int32_t count;
    };
    TBauStahlStutzenGrp& stahl = *Stahl().StutzenGrp();
    TBauEdelstahlStutzenGrp& edel = *Edel().StutzenGrp();
    // The counts are products of sizes and variants, such as two socket lengths for six threads, 2
    // x 6 = 12. A size added to the demo data changes them.
    const Case cases[] = {
        // Half and full socket of six threads; drain pipes up to 1"; connection pieces from 1".
        {"sockets", stahl.MuffeList(), 12},
        {"stainless sockets", edel.MuffeList(), 12},
        {"drain pipes", edel.EntleerrohrList(), 3},
        {"connection pieces", stahl.VertAnschlMuffeList(), 4},
        {"threaded", edel.GewindeStutzenList(), 18},
        // Six threads on the next larger tube, two lengths each; and the threaded twin of each
        // LUNOX flanged nozzle below.
        {"conical threaded", stahl.GewindeStutzenKonischList(), 12 + 12},
        // DN 50 .. 150 onto the next smaller size, two lengths each.
        {"conical", stahl.KonischerStutzenList(), 12},
        {"oval flange", stahl.OvalFlanschList(), 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.list->GetCount(), c.count);
    }

    // A LUNOX flanged nozzle on each conical nozzle among the flanged nozzles of each stage a
    // LUNOX distributor reaches (PN 6 and PN 16), none in the others.
    for (TNenndruckTyp pn : {TNenndruckTyp::pn06, TNenndruckTyp::pn10, TNenndruckTyp::pn16, TNenndruckTyp::pn25,
                             TNenndruckTyp::pn40}) {
        SCOPED_TRACE(int(pn));
        // Straight and conical nozzles share one list per stage, so the conical ones are counted
        // by their flag instead of by the length of the list.
        int32_t lunox = 0;
        TBauFlanschStutzenLinkList& liste = *stahl.FlanschStutzenGrp()->GetPNList(pn);
        for (int32_t i = 0; i < liste.GetCount(); ++i)
            lunox += liste.GetListItem(i)->IsKonus() ? 1 : 0;
        // The 12 equals the number of conical nozzles expected above, one flanged nozzle on each.
        // The || binds tighter than the ?:, so either of the two stages selects the 12.
        EXPECT_EQ(lunox, pn == TNenndruckTyp::pn06 || pn == TNenndruckTyp::pn16 ? 12 : 0);
    }

    TBauVertAnschlMuffe* anschl = stahl.VertAnschlMuffeList()->GetListItem(0);
    // The socket is reached through a link, which must be set before its DIN flag can be read.
    ASSERT_NE(anschl->MuffeLink()->TypedObject(), nullptr);
    EXPECT_TRUE(anschl->MuffeLink()->TypedObject()->DIN());
    EXPECT_EQ(anschl->GetMeasurementTitle(), u"R 1"_s);
    EXPECT_GT(FamilienHoehe(*anschl, TNLSight::Front), 0);

    // DN 80 narrowing to DN 65 at 15 degrees.
    TBauKonischerStutzen* konus = FamilienItem(*stahl.KonischerStutzenList(), u"KONSTU-DN80-DN65-74"_s);
    ASSERT_NE(konus, nullptr);
    // The cone's narrow end has the outside diameter of DN 65, and the nominal size checked below
    // is also that of the narrow end, not that of the DN 80 it starts from.
    EXPECT_EQ(konus->GetKonusDurchm(), 76.1);
    // The angle is only near 15 because the lengths are whole millimetres: from 88.9 to 76.1 is
    // 6.4 per side over 74 - 50 = 24, which gives about 14.9 degrees.
    EXPECT_NEAR(konus->GetKonuswinkel(), 15, 0.5);
    EXPECT_EQ(konus->GetRohrlaenge(), 50);
    EXPECT_EQ(konus->DimWert(), 65);

    TBauOvalFlansch* oval = stahl.OvalFlanschList()->GetListItem(0);
    // Seen from above and from below the plate must have the same outline, so both views go
    // through the same checks.
    for (TNLSight sight : {TNLSight::Above, TNLSight::Under}) {
        std::unique_ptr<TNLGraphicGroup> g(oval->GetGraphic(sight));
        ASSERT_NE(g, nullptr);
        const TNLRect2d r = g->OuterRect();
        // The plate's circle above and below, its cut sides between.
        EXPECT_NEAR(std::fabs(r.Top - r.Bottom), oval->FlanschDurchm(), 0.05);
        // The width must lie between the cut width and the full diameter. Reaching the diameter
        // would mean that the sides were not cut off.
        EXPECT_GE(std::fabs(r.Right - r.Left), oval->FlanschBreiteA() - 1e-6);
        EXPECT_LT(std::fabs(r.Right - r.Left), oval->FlanschDurchm());
    }
}

TEST_F(DemoFamilienTest, TheNozzleFindersReachSocketsThreadedAndOvalFlangeNozzles)
{
    Tk40TDBQuery query(s_familienTdb->Root());
    TGewindeDimension* r1 = GewindeDim(25);
    // The thread is used by pointer and by link id throughout the test, so it has to exist before
    // anything else is asked.
    ASSERT_NE(r1, nullptr);
    // R 1: useful thread 16.8, so the half socket 23 and the full socket 40 long.
    for (TWerkstoffTyp ws : {TWerkstoffTyp::wsStahl, TWerkstoffTyp::wsEdelstahl}) {
        SCOPED_TRACE(int(ws));
        TBauMuffe* standard = query.FindStandardMuffe(ws, r1->LinkID());
        ASSERT_NE(standard, nullptr);
        EXPECT_TRUE(standard->DIN());
        EXPECT_EQ(standard->Laenge(), 23);
        EXPECT_EQ(standard->WerkstoffTyp(), ws);
        // The height shortcut must agree with the socket the finder returns.
        EXPECT_EQ(query.StandardMuffenHoehe(ws, r1->LinkID()), 23);
        // The socket's bore is the core diameter of its thread, read from the same dimension
        // object.
        EXPECT_DOUBLE_EQ(standard->GetInnenDurchm(), r1->KernDurchm());
        // 38 lies 2 from the full socket of 40 and 15 from the half socket of 23, so the full one
        // is the nearest.
        TBauMuffe* voll = query.FindMuffe(ws, r1->LinkID(), 38);
        ASSERT_NE(voll, nullptr);
        EXPECT_EQ(voll->Laenge(), 40);
        // Near 100 the drain pipe is the closer one.
        TBauMuffe* entleer = query.FindMuffe(ws, r1->LinkID(), 95);
        // The finder returns the socket type, so only the cast shows that the object behind it is
        // a drain pipe.
        EXPECT_NE(dynamic_cast<TBauEntleerrohr*>(entleer), nullptr);

        // The last argument is the tolerance. 80 exists and matches; 90 lies 10 from both 80 and
        // 100, far beyond a tolerance of 1, so the second request finds nothing.
        TBauGewindeStutzen* gleich = query.FindEqualGewindeStutzen(ws, r1->LinkID(), 80, 1);
        ASSERT_NE(gleich, nullptr);
        EXPECT_EQ(gleich->Laenge(), 80);
        EXPECT_EQ(query.FindEqualGewindeStutzen(ws, r1->LinkID(), 90, 1), nullptr);
        EXPECT_EQ(query.FindLowestGewindeStutzen(ws, r1->LinkID())->Laenge(), 50);
        // 80 is too short for 81 even with the tolerance of 0.1, so the next length, 100, is
        // returned.
        EXPECT_EQ(query.FindGreaterGewindeStutzen(ws, r1->LinkID(), 81, 0.1)->Laenge(), 100);
    }
    // The steel group offers its conical threaded nozzles after the straight ones.
    std::vector<double> laengen{7};
    Bauteile().FillStutzenLaengen(TWerkstoffTyp::wsStahl, TStutzenTyp::stGewinde, r1, TNenndruckTyp::pnNone, 0, laengen);
    EXPECT_EQ(laengen, (std::vector<double>{50, 80, 100, 60, 80}));
    // The LUNOX nozzle by its connection diameter: R 1 on DN 32 (42.4 less the wall 2.6).
    TBauGewindeStutzen* lunox = query.FindLUNOXGewindeStutzen(TWerkstoffTyp::wsStahl, r1->LinkID(), 60, 39.8);
    ASSERT_NE(lunox, nullptr);
    // The finder returns the base type of threaded nozzles; the cast shows that a conical one was
    // chosen.
    EXPECT_NE(dynamic_cast<TBauGewindeStutzenKonisch*>(lunox), nullptr);
    EXPECT_NEAR(lunox->AnschlussDurchm(), 39.8, 1e-9);

    // The LUNOX flanged nozzle: the PN 6 flange of DN 65 on the cone from DN 80, found by its
    // shoulder of 88.9 less the wall 3.2.
    TBauFlanschStutzen* lunoxFlansch =
        query.FindLUNOXFlanschStutzen(TWerkstoffTyp::wsStahl, RohrDim(65), TNenndruckTyp::pn06, 100, 85.7);
    ASSERT_NE(lunoxFlansch, nullptr);
    EXPECT_TRUE(lunoxFlansch->IsKonus());
    EXPECT_EQ(lunoxFlansch->Flansch()->DimWert(), 65);
    EXPECT_NEAR(lunoxFlansch->GetAnschlussDurchm(), 85.7, 1e-9);
    // The length is that of the flange plus the conical nozzle of 74 on which it sits.
    EXPECT_EQ(lunoxFlansch->GetLaenge(), lunoxFlansch->Flansch()->GetGesamtHoehe() + 74);
    // Above PN 6 the PN 16 flange of the same size on the same cone, for PN 10 too (its flanges
    // of these sizes are the PN 16 ones); nothing above the LUNOX stages.
    for (TNenndruckTyp pn : {TNenndruckTyp::pn10, TNenndruckTyp::pn16}) {
        SCOPED_TRACE(int(pn));
        TBauFlanschStutzen* hoeher = query.FindLUNOXFlanschStutzen(TWerkstoffTyp::wsStahl, RohrDim(65), pn, 100, 85.7);
        ASSERT_NE(hoeher, nullptr);
        EXPECT_EQ(hoeher->NenndruckTyp(), TNenndruckTyp::pn16);
        EXPECT_EQ(hoeher->Flansch()->NenndruckTyp(), TNenndruckTyp::pn16);
        // Compared by pointer: flanges of different stages stand on the same conical nozzle
        // object.
        EXPECT_EQ(hoeher->Konus(), lunoxFlansch->Konus());
        EXPECT_EQ(hoeher->GetLaenge(), hoeher->Flansch()->GetGesamtHoehe() + 74);
        EXPECT_EQ(hoeher->ArtikelNr(), u"DEMO-LUNOX-STU-PN16-DN80-DN65-119"_s);
    }
    EXPECT_EQ(query.FindLUNOXFlanschStutzen(TWerkstoffTyp::wsStahl, RohrDim(65), TNenndruckTyp::pn25, 100, 85.7), nullptr);

    TBauOvalFlansch* oval = query.FindOvalflansch(TWerkstoffTyp::wsStahl, r1->LinkID(), 35);
    // A wished length of 35 gives the 40 long flange, so the length need not match exactly.
    // Stainless has no such flange and the same request answers null there.
    ASSERT_NE(oval, nullptr);
    EXPECT_EQ(oval->DimLink()->TypedObject(), r1);
    EXPECT_EQ(oval->Laenge(), 40);
    EXPECT_EQ(query.FindOvalflansch(TWerkstoffTyp::wsEdelstahl, r1->LinkID(), 35), nullptr);
}

TEST_F(DemoFamilienTest, SheetBlanksAreFoundByThicknessAndPricedByWeight)
{
    Tk40TDBQuery query(s_familienTdb->Root());
    // One row per request. A found value of 0 stands for an expected null, which works because no
    // sheet has a thickness of 0.
    struct Case {
        TWerkstoffTyp ws;
        double wanted;
        double found; // 0: none
    };
    const Case cases[] = {
        {TWerkstoffTyp::wsStahl, 5, 5},      {TWerkstoffTyp::wsStahl, 7, 8},
        {TWerkstoffTyp::wsEdelstahl, 2, 2},  {TWerkstoffTyp::wsEdelstahl, 13, 15},
        {TWerkstoffTyp::wsStahl, 25, 0},     {TWerkstoffTyp::wsNone, 5, 0},
    };
    // The finder goes up to a thicker sheet when the wished one is not stocked: 7 gives 8 and 13
    // gives 15. Beyond the thickest, as with 25, or without a material it gives null.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wanted);
        TBauBlechzuschnitt* b = query.FindBlechzuschnitt(c.ws, c.wanted);
        if (c.found == 0) {
            EXPECT_EQ(b, nullptr);
            // Leaves the round here, since there is no sheet whose values could be read.
            continue;
        }
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Wandst(), c.found);
        EXPECT_EQ(b->WerkstoffTyp(), c.ws);
    }
    // 8 mm of S235JR: 62.8 kg a square metre at 1.20 €/kg.
    TBauBlechzuschnitt* acht = query.FindBlechzuschnitt(TWerkstoffTyp::wsStahl, 8);
    ASSERT_NE(acht, nullptr);
    EXPECT_EQ(acht->Breite(), 1500);
    EXPECT_EQ(acht->Hoehe(), 3000);
    // The weight follows from thickness and density: 8 mm x 7.85 kg/dm³ = 62.8 kg for a square
    // metre.
    EXPECT_NEAR(acht->SpezifischesGewicht().Value, 62.8, 1e-9);
    EXPECT_NEAR(acht->SpezifischerPreis().Value, 1.2, 1e-9);
    // The purchase price is per square metre, 62.8 x 1.20 = 75.36, and not for the whole sheet of
    // 1500 x 3000.
    EXPECT_NEAR(acht->GetVKEPreis().Value, 62.8 * 1.2, 1e-6);
    EXPECT_EQ(Edel().DiversGrp()->BlechzuschnittList()->GetCount(), 10);
}

TEST_F(DemoFamilienTest, MiscellaneousPartsAreCaptionedByTheirArticleText)
{
    EXPECT_EQ(Stahl().DiversGrp()->DiversList()->GetCount(), 2);
    EXPECT_EQ(Edel().DiversGrp()->DiversList()->GetCount(), 2);
    TBauDiversLinkList& dichtungen = *Bauteile().SonstBauteilGrp()->DiversGrp()->DiversList();
    EXPECT_EQ(dichtungen.GetCount(), 14);
    TBauDivers* dn50 = FamilienItem(dichtungen, u"DICHTUNG-EN1514-DN50-PN16"_s);
    // The caption comes from the article's text, so the article number used for the search does
    // not appear in it.
    ASSERT_NE(dn50, nullptr);
    // The line break of the article text is dropped from the caption.
    EXPECT_EQ(dn50->GetMeasurementTitle(), u"Flachdichtung EN 1514-1 IBC DN 50 PN 16"_s);
    EXPECT_EQ(dn50->WerkstoffTyp(), TWerkstoffTyp::wsNone);
    // The same part class answers its material by the group it lies in: none for the gaskets,
    // stainless here.
    EXPECT_EQ(Edel().DiversGrp()->DiversList()->GetListItem(0)->WerkstoffTyp(), TWerkstoffTyp::wsEdelstahl);
}

TEST_F(DemoFamilienTest, ParametersAnswerTheRulesThatReadThem)
{
    TTDB40ParamGrp& p = *s_familienTdb->Root()->ParamGrp();
    EXPECT_GT(p.KammerVerbindungParam()->MaxAbstand(), 0);
    EXPECT_EQ(p.ArmaturParamGrp()->SHToleranzFlansch(), 10);
    EXPECT_EQ(p.StutzenParamGrp()->FlanschStutzenLaengeToleranz(), 10);
    EXPECT_FALSE(p.DokumenteParamGrp()->KundenDokParam()->Fusszeile1().isEmpty());

    // Bores: set on, to the nozzle's inside diameter; fed through with 1 mm of play.
    struct Case {
        // The factor pointer selects the rule under test; the offset is what that rule must add to
        // the nozzle's outside diameter.
        const char* name;
        TTDB40ParamBohrungFactorRundRohr* factor;
        double offset;
    };
    // Both materials are expected to carry the same bore rules, so one pair of cases serves for
    // each.
    for (TTDB40ParamBohrungWerkstoffGrp* ws : {p.BohrungenParamGrp()->Stahl(), p.BohrungenParamGrp()->Edelstahl()}) {
        for (const Case& c : {Case{"set on", ws->Rundrohr()->Aufgesetzt(), -5.8}, Case{"fed through", ws->Rundrohr()->Durchgef(), 1}}) {
            SCOPED_TRACE(c.name);
            // A nozzle set on gets a bore of its inside diameter: -5.8 is twice the wall of 2.9,
            // so 60.3 becomes 54.5. One fed through needs room around it, and 60.3 + 1 gives 61.3.
            EXPECT_NEAR(c.factor->GetOffset(114.3, 4, 60.3, 2.9), c.offset, 1e-9);
            // The trial dimensions are the DN 50 nozzle on the DN 100 chamber.
            EXPECT_NEAR(c.factor->GetTestErgebnisDurchm(), 60.3 + c.offset, 1e-9);
        }
        // The square chamber's rule takes two side lengths where the round one takes a diameter;
        // the play of 1 is the same.
        EXPECT_NEAR(ws->Vierkant()->Durchgef()->GetOffset(100, 100, 4, 60.3, 2.9), 1, 1e-9);
    }

    // Round chambers: threaded nozzles are fed through up to DN 32, flanged ones up to DN 25.
    TTDB40AnschlussTypParamGrp& typen = *p.RundrohrParamGrp()->AnschlussTypGrp();
    // The parameter is looked up by material and nozzle type and may be null, so it is checked
    // once before its value is read.
    ASSERT_NE(typen.GetAnschlussTypParam(TWerkstoffTyp::wsEdelstahl, TStutzenTyp::stGewinde), nullptr);
    EXPECT_EQ(typen.GetAnschlussTypParam(TWerkstoffTyp::wsEdelstahl, TStutzenTyp::stGewinde)->ImmerDurchgefuehrtBisDimWert(), 32);
    EXPECT_EQ(typen.GetAnschlussTypParam(TWerkstoffTyp::wsStahl, TStutzenTyp::stFlansch)->ImmerDurchgefuehrtBisDimWert(), 25);
    EXPECT_EQ(typen.GetAnschlussTypParam(TWerkstoffTyp::wsStahl, TStutzenTyp::stFlansch)->AufgesetztMitSattel(), 70);
    EXPECT_EQ(typen.TestKammerDimLink()->TypedObject(), RohrDim(200));
    TTDB40SattelzugabeParam& sattel = *p.RundrohrParamGrp()->Sattelzugabe();
    EXPECT_EQ(sattel.Zugabe()->GetCount(), 5);
    // Interval() gives only the general type. The cast is needed to reach the linked tube sizes,
    // and it also proves that the interval runs over tube sizes.
    auto* intervall = dynamic_cast<TTDB40RohrDimInterval*>(sattel.Interval());
    ASSERT_NE(intervall, nullptr);
    EXPECT_EQ(intervall->MinDimLink()->TypedObject(), RohrDim(50));

    // Insulation cut-outs: the nearest nozzle not below the one asked for.
    TTDB40MFIsoParam& mf = *p.IsolierungParamGrp()->MFIsoParam();
    EXPECT_EQ(mf.StutzenAusschnittList()->GetAusschnittBreite(60.3), 81);
    EXPECT_EQ(mf.StutzenAusschnittList()->GetAusschnittBreite(50), 81);
    // -1 means that no row is large enough. A caller must test for it and not use it as a width.
    EXPECT_EQ(mf.StutzenAusschnittList()->GetAusschnittBreite(200), -1);
    EXPECT_EQ(mf.ZuschnittList()->GetCount(), 3);
}

TEST_F(DemoFamilienTest, MachinesTakeTheWorkPiecesTheirLimitsAllow)
{
    TTDB40MaschineGrp& m = *s_familienTdb->Root()->MaschineGrp();
    // The first saw that takes the piece saws it: the circular saw up to 120, the band saw above.
    struct Case {
        // Width and height of the work piece with the saw expected for it. The name is a plain
        // pointer so that null can stand for no saw.
        double breite;
        double hoehe;
        const char16_t* saege; // nullptr: none
    };
    for (const Case& c : {Case{60.3, 60.3, u"Kreissäge"}, Case{219.1, 219.1, u"Bandsäge"}, Case{500, 300, u"Bandsäge"},
                          Case{700, 100, nullptr}}) {
        SCOPED_TRACE(c.breite);
        // 500 x 300 still finds the band saw, while 700 x 100 finds none: the width alone is
        // enough to rule a piece out.
        TTDB40Saege* s = m.SaegeList()->Find(c.breite, c.hoehe);
        if (!c.saege) {
            EXPECT_EQ(s, nullptr);
            continue;
        }
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->GetName(), QString::fromUtf16(c.saege));
        // The feed rate must be above 0, since a cutting time is worked out by dividing by it.
        EXPECT_GT(s->Vorschubgeschwindigkeit().Value, 0);
    }
    EXPECT_GT(m.SaegeList()->StandardSchnittbreite(), 0);
    // The second figure decides between the cranes here: 2000 is within the slewing crane's reach,
    // 5000 needs the hall crane. With 6000 as the first figure neither will do, although the
    // second is then only 1000.
    ASSERT_NE(m.HebezeugList()->Find(300, 2000), nullptr);
    EXPECT_EQ(m.HebezeugList()->Find(300, 2000)->GetName(), u"Säulenschwenkkran"_s);
    EXPECT_EQ(m.HebezeugList()->Find(300, 5000)->GetName(), u"Hallenkran"_s);
    EXPECT_EQ(m.HebezeugList()->Find(6000, 1000), nullptr);

    // An 8 mm wall takes three layers by hand, 3 mm one.
    EXPECT_EQ(m.SchweissenGrp()->HandStahl()->GetAnzahlLagen(8), 3);
    EXPECT_EQ(m.SchweissenGrp()->HandEdelstahl()->GetAnzahlLagen(3), 1);
    EXPECT_GT(m.SchweissenGrp()->Rundschweiss()->GeschwWurzelnaht().Value, 0);
    EXPECT_GT(m.SchweissenGrp()->Laengsnaht()->MaxLaenge(), 0);

    TTDB40BSMBrennerPlasma& plasma = *m.BSMGrp()->BSM1()->BrennerGrpBSM1()->Plasma();
    EXPECT_EQ(plasma.Stahl()->GetCount(), 5);
    // The burner keeps one table per material, and the stainless one must know its own material.
    EXPECT_EQ(plasma.Edelstahl()->WerkstoffTyp(), TWerkstoffTyp::wsEdelstahl);
    EXPECT_EQ(m.BSMGrp()->BSM2()->BrennerGrpBSM2()->Autogen()->Stahl()->GetCount(), 5);
    EXPECT_EQ(m.BSMGrp()->BSM1()->ArbeitsbereichGrpBSM1()->Tisch()->GetTischValue(3), 500);
    EXPECT_GT(m.BSMGrp()->BSM2()->ArbeitsbereichGrpBSM2()->Drehtisch2()->MaxDurchm(), 0);
}

TEST_F(DemoFamilienTest, PreCalculationRatesAndTimesGrowWithTheSize)
{
    TTDB40VorkalkulationGrp& vk = *s_familienTdb->Root()->VorkalkulationGrp();
    EXPECT_EQ(vk.Stundensatz().Value, 58);
    EXPECT_EQ(vk.Fertigstellen()->Laenge().Value, 3);
    // The same steps are checked for both materials. The second value is the factor by which the
    // stainless times exceed those for steel.
    for (auto [w, faktor] : {std::pair{static_cast<TTDB40VorkalkWerkstoff*>(vk.Stahl()), 1.0},
                             std::pair{static_cast<TTDB40VorkalkWerkstoff*>(vk.Edelstahl()), 1.2}}) {
        SCOPED_TRACE(faktor);
        TTDB40VorkalkArbeitsgangSaegen& saegen = *w->ArbeitsgangGrp()->Saegen();
        // One entry per demo saw, on the saw, with a row per tube size.
        ASSERT_EQ(saegen.MaschineList()->GetCount(), 2);
        TTDB40VKSaegenMaschine* kreis = saegen.MaschineList()->GetListItem(0);
        // The entry must link the first saw of the machine group itself, which ties the order of
        // the entries to that of the saws.
        EXPECT_EQ(kreis->SaegeLink()->TypedObject(), s_familienTdb->Root()->MaschineGrp()->SaegeList()->GetListItem(0));
        EXPECT_EQ(kreis->Rohr()->GetCount(), 14);
        EXPECT_EQ(saegen.HebezeugList()->GetCount(), 2);
        // Sampled times: 3 minutes plus 2 % of the DN, stainless a fifth longer.
        TTDB40ApproximationFunc* ruest = w->ArbeitsgangGrp()->StutzenAnfertigen()->RohrSchweissen()->RuestzeitProDim();
        // For steel 3 + 0.02 x 100 = 5 and 3 + 0.02 x 250 = 8; stainless gives 6 and 9.6. The
        // narrow tolerance demands that the curve through the samples reproduces the straight
        // line.
        EXPECT_NEAR(ruest->Fx(100), 5 * faktor, 1e-9);
        EXPECT_NEAR(ruest->Fx(250), 8 * faktor, 1e-9);
        auto* intervall = dynamic_cast<TTDB40RohrDimInterval*>(ruest->GetInterval());
        ASSERT_NE(intervall, nullptr);
        // The upper end of the sampled range is a link to a tube size, so it is compared with the
        // database's DN 300 object.
        EXPECT_EQ(intervall->MaxDimLink()->TypedObject(), RohrDim(300));
        EXPECT_GT(w->ArbeitsgangGrp()->AusrichtenAbpressenVerputzen()->AbpressenRuestzeit().Value, 0);
    }
    // Galvanising exists only in the steel group, so the general group has to be cast before
    // Verzinken() can be called.
    auto* fremd = dynamic_cast<TTDB40VorkalkFremdfertigungGrpStahl*>(vk.Stahl()->FremdfertigungGrp());
    ASSERT_NE(fremd, nullptr);
    EXPECT_EQ(fremd->Verzinken()->Einkammer()->Gewicht().Value, 0.9);
}

/// One part of each class of the later families builds its 3-D file through the kernel.
TEST_F(DemoFamilienTest, OnePartOfEachNewKindSavesItsBrepFile)
{
    // Starts from a kernel that is shut down, so that the library path and directory given below
    // are the ones in use.
    ShutdownOcc();
    QTemporaryDir dir;
    // Locals are destroyed in reverse order: first `occ`, then this guard shuts the kernel down,
    // and last the temporary directory is removed. Declared before `dir`, the guard would run
    // after its files had gone.
    ScopeExit shutdown([] { ShutdownOcc(); });
    TOCC occ(TOccLibraryHandler::SystemLibraryPath(), dir.path() + u'/');
    // Ends the test at once when the kernel could not be loaded; the guard above still runs.
    ASSERT_TRUE(OccAvailable());
    // One part per class by index, and the LUNOX nozzle by its number, because straight flanged
    // nozzles share its list.
    std::vector<TTDBBauteil*> parts{
        Stahl().RohrFormteileGrp()->AnschweissnippelList()->GetListItem(0),
        Stahl().ZubehoerGrp()->FernoFlanschStutzenGrp()->GetPNList(TNenndruckTyp::pn16)->GetListItem(0),
        Stahl().KonsoleGrp()->KonsoleSchuhList()->GetListItem(0),
        Edel().KonsoleGrp()->AufnahmeRundrohrList()->GetListItem(0),
        Stahl().StutzenGrp()->MuffeList()->GetListItem(0),
        Edel().StutzenGrp()->EntleerrohrList()->GetListItem(0),
        Edel().StutzenGrp()->GewindeStutzenList()->GetListItem(0),
        Stahl().StutzenGrp()->GewindeStutzenKonischList()->GetListItem(0),
        Stahl().StutzenGrp()->KonischerStutzenList()->GetListItem(0),
        FamilienItem(*Stahl().StutzenGrp()->FlanschStutzenGrp()->GetPNList(TNenndruckTyp::pn06), u"LUNOX-STU-PN6-DN80-DN65-112"_s),
    };
    for (TTDBBauteil* b : parts) {
        // An entry may be null when the number is not found. The ASSERT then ends the whole test,
        // since the parts are dereferenced from here on.
        ASSERT_NE(b, nullptr);
        SCOPED_TRACE(b->ArtikelNr().toStdString());
        const QString file = QDir(dir.path()).filePath(b->ArtikelNr() + u".brep"_s);
        EXPECT_NO_THROW(b->SaveAs3DFile(file, TOCC_FileType::BREP));
        // QFileInfo reports size 0 for a file that does not exist, so this covers both an empty
        // file and one that was not written.
        EXPECT_GT(QFileInfo(file).size(), 0);
    }
}

TEST_F(DemoFamilienTest, TheLaterFittingTubeAndSmallPartListsAreFilled)
{
    // Count of each list, for steel and stainless where both have it.
    struct Case {
        const char* name;
        int32_t stahl;
        int32_t edel;
    };
    // The two cap groups have the same class, so each list of caps can be compared for steel and
    // stainless side by side.
    TBauEndbodenGrp& se = *Stahl().EndbodenGrp();
    TBauEndbodenGrp& ee = *Edel().EndbodenGrp();
    // Each row holds the expected counts and, in the same order, the lists for steel and
    // stainless. A null pointer marks a material without such a list, and the 0 beside it is then
    // not compared.
    const std::vector<std::pair<Case, std::pair<TNLCustomNode*, TNLCustomNode*>>> cases = {
        // Every size in two pressure stages: the 10-bar cap and the PN 16 one.
        {{"double-chamber whole", 2 * 6, 2 * 6}, {se.DKGanzList(), ee.DKGanzList()}},
        {{"double-chamber flow", 2 * 6, 2 * 6}, {se.DKVLList(), ee.DKVLList()}},
        {{"double-chamber return", 2 * 6, 2 * 6}, {se.DKRLList(), ee.DKRLList()}},
        {{"closing flow", 2 * 6, 2 * 6}, {se.DKVerschlVLList(), ee.DKVerschlVLList()}},
        {{"closing return", 2 * 6, 2 * 6}, {se.DKVerschlRLList(), ee.DKVerschlRLList()}},
        // Stainless also has the caps cut from sheet for 16 bar.
        {{"TypQ", 2 * 6, 2 * 6 + 6}, {se.TypQList(), ee.TypQList()}},
        {{"spring washers", 6, 6}, {Stahl().Verschraubung()->FederringList(), Edel().Verschraubung()->FederringList()}},
        {{"spring discs", 6, 6}, {Stahl().Verschraubung()->FederscheibeList(), Edel().Verschraubung()->FederscheibeList()}},
        {{"special tubes", 6, 0}, {Stahl().RohrGrp()->SonderrohrList(), nullptr}},
        {{"sleeves", 11, 0}, {Stahl().RohrFormteileGrp()->HuelseList(), nullptr}},
        {{"fixed-length tubes", 18, 0}, {Stahl().RohrFormteileGrp()->FixRohrList(), nullptr}},
        {{"intermediate tubes", 27, 0}, {Stahl().RohrFormteileGrp()->ZwischenrohrList(), nullptr}},
        {{"conical intermediate tubes", 9, 0}, {Stahl().RohrFormteileGrp()->ZwischenrohrKonischList(), nullptr}},
        {{"special bends", 0, 9}, {nullptr, Edel().RohrFormteileGrp()->SonderBogenList()}},
        {{"insulation bands", 3, 0}, {Bauteile().SonstBauteilGrp()->IsolierungGrp()->BandLst(), nullptr}},
    };
    // The binding keeps references into the table, so neither the case nor the pointers are copied
    // for each row.
    for (const auto& [c, lists] : cases) {
        SCOPED_TRACE(c.name);
        // Lists given as null are passed over, so at most two counts are compared in each row.
        if (lists.first)
            EXPECT_EQ(lists.first->GetCount(), c.stahl);
        if (lists.second)
            EXPECT_EQ(lists.second->GetCount(), c.edel);
    }

    // The whole double-chamber cap closes both chambers of a 100 mm square.
    TBauEndboden* dk = FamilienItem(*se.DKGanzList(), u"EBO-DK-S-100x200x8"_s);
    ASSERT_NE(dk, nullptr);
    // The cap spans two chambers of 100 one above the other, hence 100 wide and 200 high.
    EXPECT_EQ(dk->Breite(), 100);
    EXPECT_EQ(dk->Hoehe(), 200);
    // DIN 127 B M 12 and DIN 6796 M 12 on their metric size.
    TBauFederring* ring = FamilienItem(*Edel().Verschraubung()->FederringList(), u"DIN127-E-M12"_s);
    ASSERT_NE(ring, nullptr);
    // The nominal value is the metric thread size, 12, while the diameter checked below is the
    // washer's outside one.
    EXPECT_EQ(ring->DimWert(), 12);
    EXPECT_DOUBLE_EQ(ring->Durchmesser(), 21.1);
    TBauFederscheibe* scheibe = FamilienItem(*Stahl().Verschraubung()->FederscheibeList(), u"DIN6796-S-M12"_s);
    ASSERT_NE(scheibe, nullptr);
    EXPECT_DOUBLE_EQ(scheibe->Durchmesser(), 29);
    // A special tube has no nominal size; a special bend keeps its legs.
    TBauSonderRohr* sonder = FamilienItem(*Stahl().RohrGrp()->SonderrohrList(), u"SONDERROHR-101,6x3,6"_s);
    ASSERT_NE(sonder, nullptr);
    // Without a linked size the diameter must come from the part itself. The article number writes
    // it with a decimal comma: "101,6" for 101.6.
    EXPECT_EQ(sonder->DimLink()->TypedObject(), nullptr);
    EXPECT_DOUBLE_EQ(sonder->Durchm(), 101.6);
    TBauSonderBogen* bogen = FamilienItem(*Edel().RohrFormteileGrp()->SonderBogenList(), u"SONDERBOGEN-E-60,3x2,0"_s);
    ASSERT_NE(bogen, nullptr);
    // Radius and leg length are values of their own, since a special bend does not follow a
    // standard series.
    EXPECT_EQ(bogen->Radius(), 90);
    EXPECT_EQ(bogen->SchenkelA(), 50);
    // The conical intermediate tube widens from DN 40 to DN 50.
    TBauZwischenrohrKonisch* kon = FamilienItem(*Stahl().RohrFormteileGrp()->ZwischenrohrKonischList(), u"ZWROHR-KON-S-60,3x48,3x2,9"_s);
    ASSERT_NE(kon, nullptr);
    EXPECT_DOUBLE_EQ(kon->Laenge2(), 80);
    // A positive volume shows that the conical body can be worked out from its two diameters and
    // its lengths.
    EXPECT_GT(kon->GetMaterialVolumen(), 0);
    TBauIsoBand* band = FamilienItem(*Bauteile().SonstBauteilGrp()->IsolierungGrp()->BandLst(), u"ISOBAND-1500x20"_s);
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->GetBauteilTyp(), Tk40BauteilTyp::Iso_IsoBand);
}

TEST_F(DemoFamilienTest, TheQueryFacadeFindsSleevesAndIntermediateTubes)
{
    Tk40TDBQuery query(s_familienTdb->Root());
    // Creating a query makes it the one that TDBQuery() returns, so the local object must stay
    // alive for the calls below.
    ASSERT_EQ(TDBQuery(), &query);
    // A sleeve over DN 50 (60.3 × 2.9): the one whose bore is nearest, 100 mm long.
    TBauCustomRohr* h = TDBQuery()->FindHuelse(TWerkstoffTyp::wsStahl, TRohrTyp::rtNahtlNormalwSiederohr, 60, 50, 54.5, 100, 5);
    ASSERT_NE(h, nullptr);
    // The bore of 54.5 is 60.3 less two walls of 2.9, and the length of 100 matches the request
    // exactly.
    EXPECT_EQ(h->ArtikelNr(), u"DEMO-HUELSE-S-60,3x2,9x100"_s);
    // No sleeve of that length: the finder falls back to the stock tube of that bore.
    TBauCustomRohr* rohr = TDBQuery()->FindHuelse(TWerkstoffTyp::wsStahl, TRohrTyp::rtNahtlNormalwSiederohr, 60, 50, 54.5, 700, 5);
    ASSERT_NE(rohr, nullptr);
    // The result is declared with the general tube type. A null cast proves that the fallback is a
    // stock tube and not a sleeve of another length.
    EXPECT_EQ(dynamic_cast<TBauHuelse*>(rohr), nullptr);
    EXPECT_DOUBLE_EQ(rohr->InnenDurchm(), 54.5);
    // An intermediate tube for a 57.4 mm fit: the DN 50 one nearest to the wished length.
    TBauCustomRohr* z = TDBQuery()->FindZwischenrohr(TWerkstoffTyp::wsStahl, 57.4, 50, 100, 300, 260);
    ASSERT_NE(z, nullptr);
    // The fit of 57.4 is the tube's outside diameter less one wall, 60.3 - 2.9. Of the lengths
    // allowed between 100 and 300, 250 lies only 10 from the wished 260.
    EXPECT_EQ(z->ArtikelNr(), u"DEMO-ZWROHR-S-60,3x2,9x250"_s);
}

} // namespace

