// The demo parts database: the file the build wrote, loaded as the program loads it, answers
// the model's questions from the standards' tables; every component draws and builds its part;
// the generator writes the same content on every run, stops at a table fault without a file
// and writes the flanges' and reducers' 3-D files with --media.

#include <gtest/gtest.h>

#include "tdb40/TDB40Builder.h"

#include "nlib/core/TNLBinIOSystemHeader.h"
#include "nlib/core/TNLIO.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/NLib5SVG.h"
#include "nlib/occ/OccMediaDescription.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_Part.h"
#include "nlib/occ/TOCC_RootAssembly.h"
#include "nlib/occ/TOccLibraryHandler.h"
#include "nlib/util/ScopeExit.h"
#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOCC_Node.h"
#include "tdb40/TDB40ArmaturGrp.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/armatur/TDB40Armatur.h"
#include "tdb40/armatur/TDB40ArmaturGrpStandard.h"
#include "tdb40/armatur/TDB40StandardArmatur.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenGrp.h"
#include "tdb40/bauteil/TDB40BauteilFlansch.h"
#include "tdb40/bauteil/TDB40BauteilFlanschGrp.h"
#include "tdb40/bauteil/TDB40BauteilDivers.h"
#include "tdb40/bauteil/TDB40BauteilKonsoleGrp.h"
#include "tdb40/bauteil/TDB40BauteilKonsole.h"
#include "tdb40/bauteil/TDB40BauteilKonsoleArt.h"
#include "tdb40/bauteil/TDB40BauteilPiktogramm.h"
#include "tdb40/bauteil/TDB40BauteilFlanschVorschweissFlansch.h"
#include "tdb40/bauteil/TDB40BauteilZubehoerGrp.h"
#include "tdb40/bauteil/TDB40BauteilIsolierungGrp.h"
#include "tdb40/bauteil/TDB40BauteilIsolierungPU.h"
#include "tdb40/bauteil/TDB40BauteilRohrBogen.h"
#include "tdb40/bauteil/TDB40BauteilRohrGrp.h"
#include "tdb40/bauteil/TDB40BauteilRohrReduzierung.h"
#include "tdb40/bauteil/TDB40BauteilRohrformteilGrp.h"
#include "tdb40/bauteil/TDB40BauteilStutzenFlansch.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGrp.h"
#include "tdb40/bauteil/TDB40BauteilProfilGrp.h"
#include "tdb40/bauteil/TDB40BauteilVerschraubung.h"
#include "tdb40/bauteil/TDB40BauteilVierkantrohr.h"
#include "tdb40/bauteil/TDB40BauteilCUProfil.h"
#include "tdb40/bauteil/TDB40BauteilZwischenblech.h"
#include "tdb40/bauteil/TDB40BauteilZugabe.h"
#include "tdb40/grunddaten/TDB40ArmaturNorm.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"
#include "tdb40demo/TDB40Demo.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <map>
#include <set>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using namespace nlib;
using namespace tdb40;

namespace {

QByteArray DemoPlain(TTDB40& tdb)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    TNLIO::Save(&buffer, &tdb, TNLStreamTyp::Bin);
    return buffer.data();
}

/// The plain stored bytes after the application header, which holds the save's count and time:
/// the system header block, the application header block's tag and size, then the header.
QByteArray DemoBody(TTDB40& tdb)
{
    constexpr qsizetype kAfterHeader = 6 + TNLBinIOSystemHeader::Size + 6 + qsizetype(sizeof(TNLApplHeader));
    return DemoPlain(tdb).mid(kAfterHeader);
}

TRohrDimension* DemoDim(TTDB40& tdb, int32_t dn)
{
    return tdb.Root()->BasicGrp()->DimensionGrp()->RohrDimensionList()->FindDim(dn);
}

bool DemoFinite(const TNLRect2d& r)
{
    return std::isfinite(r.Left) && std::isfinite(r.Top) && std::isfinite(r.Right) && std::isfinite(r.Bottom);
}

class DemoTDBTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_tdb = LoadTDB40(QString(), test::DemoTDBPath()).release(); }
    static void TearDownTestSuite()
    {
        delete s_tdb;
        s_tdb = nullptr;
    }
    TTDB40& Tdb() const { return *s_tdb; }
    TTDBBauteilGrp& Bauteile() const { return *s_tdb->Root()->BauteilGrp(); }

    static TTDB40* s_tdb;
};
TTDB40* DemoTDBTest::s_tdb = nullptr;

TEST_F(DemoTDBTest, TheBuildWroteTheCompressedFileUnderItsRevision)
{
    const QFileInfo file(test::DemoTDBPath());
    EXPECT_EQ(file.fileName(), tdb40demo::DemoTDBFileName());
    EXPECT_EQ(tdb40demo::DemoTDBFileName(7), u"KP7.0007.tdb"_s);
    EXPECT_EQ(Tdb().Revision(), tdb40demo::kDemoRevision);
    QFile f(file.filePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Compressed: far smaller than the plain form of the same document.
    EXPECT_LT(f.size() * 3, DemoPlain(Tdb()).size());
}

TEST_F(DemoTDBTest, ListsAreFilledFromTheStandardsTables)
{
    TWerkstoffGrp& ws = *Tdb().Root()->BasicGrp()->WerkstoffGrp();
    ASSERT_EQ(ws.StahlList()->GetCount(), 2);
    EXPECT_EQ(ws.StahlList()->GetListItem(0)->Name(), u"S235JR"_s);
    ASSERT_EQ(ws.EdelStahlList()->GetCount(), 2);
    EXPECT_EQ(ws.EdelStahlList()->GetListItem(1)->Werkstoffnummer(), u"1.4571"_s);
    TDimensionGrp& dims = *Tdb().Root()->BasicGrp()->DimensionGrp();
    // DN 32 also in series 2, right behind its series-1 size.
    EXPECT_EQ(dims.RohrDimensionList()->GetCount(), 19 + 1);
    EXPECT_EQ(dims.RohrDimensionList()->GetListItem(5)->Wert(), 32);
    EXPECT_EQ(dims.RohrDimensionList()->GetListItem(5)->Reihe(), TRohrDimReihe::rdrReihe2);
    EXPECT_EQ(dims.RohrDimensionList()->GetListItem(5)->Durchm(), 38.0);
    EXPECT_EQ(dims.GewindeDimensionList()->GetCount(), 6);
    EXPECT_EQ(dims.PressfDimensionList()->GetCount(), 7);
    EXPECT_EQ(dims.MetrischDimensionList()->GetCount(), 6);

    // Steel also has the flanges of DN 32 in series 2.
    for (const auto& [grp, anzahl] : {std::pair{Bauteile().StahlBauteilGrp()->FlanschGrp(), 15 + 1},
                                      std::pair{Bauteile().EdelStahlBauteilGrp()->FlanschGrp(), 15}}) {
        for (TNenndruckTyp pn : {TNenndruckTyp::pn06, TNenndruckTyp::pn16, TNenndruckTyp::pn40}) {
            SCOPED_TRACE(int(pn));
            EXPECT_EQ(grp->VorschweissFlanschGrp()->GetPNList(pn)->GetCount(), anzahl);
            EXPECT_EQ(grp->BlindFlanschGrp()->GetPNList(pn)->GetCount(), anzahl);
            EXPECT_EQ(grp->LosFlanschGrp()->GetPNList(pn)->GetCount(), anzahl);
        }
    }
    TBauEndbodenGrp& ebo = *Bauteile().StahlBauteilGrp()->EndbodenGrp();
    EXPECT_GT(ebo.KloepperbList()->GetCount(), 0);
    EXPECT_EQ(ebo.KloepperbList()->GetCount(), ebo.FlachgewList()->GetCount());
    EXPECT_EQ(ebo.HYSPrallblList()->GetCount(), 6);
    EXPECT_GT(Bauteile().EdelStahlBauteilGrp()->Verschraubung()->SechskantschraubeList()->GetCount(), 0);
    EXPECT_EQ(Tdb().Root()->ArmaturGrp()->StandardArmaturGrp()->FlanschArmaturNormList()->GetCount(), 4);

    // Every article is marked as demo and priced; the steel wall fixings carry the numbers the
    // tender-text catalogue's table names.
    int32_t count = 0;
    Bauteile().IterateBauteil([&](TTDBBauteil* b, bool&) {
        ++count;
        const bool tabelle = dynamic_cast<TBauWandbefestigung*>(b) && b->WerkstoffTyp() == TWerkstoffTyp::wsStahl;
        EXPECT_TRUE(b->ArtikelNr().startsWith(tabelle ? u"WB"_s : u"DEMO-"_s)) << b->ArtikelNr().toStdString();
        EXPECT_GT(b->StammdatenGewicht(), 0) << b->ArtikelNr().toStdString();
        EXPECT_GT(b->SpezifischerPreis().Value, 0) << b->ArtikelNr().toStdString();
    });
    EXPECT_GT(count, 500);
}

TEST_F(DemoTDBTest, TheModelsRoadsAreAnswered)
{
    // Steel PN 16 DN 100 welding-neck flange: D 220, K 180, 8 holes of 18.
    TVorschweissFlanschLinkList* pn16 =
        Bauteile().StahlBauteilGrp()->FlanschGrp()->VorschweissFlanschGrp()->GetPNList(TNenndruckTyp::pn16);
    TBauVorschweissFlansch* flansch = nullptr;
    for (int32_t i = 0; i < pn16->GetCount(); ++i)
        if (pn16->GetListItem(i)->DimWert() == 100)
            flansch = pn16->GetListItem(i);
    ASSERT_NE(flansch, nullptr);
    EXPECT_EQ(flansch->FlanschDurchm(), 220);
    EXPECT_EQ(flansch->Lochkreis(), 180);
    EXPECT_EQ(flansch->AnzahlSchrauben(), 8);
    EXPECT_EQ(flansch->LochDurchm(), 18);
    EXPECT_EQ(flansch->RohrDurchm(), 114.3);
    EXPECT_EQ(flansch->NenndruckTyp(), TNenndruckTyp::pn16);

    // Its bolt set: eight M 16 bolts and nuts of steel.
    std::vector<TTDBBZZugabe*> satz;
    Bauteile().BauteilZugabe()->IterateZugabe(flansch, [&](TTDBBZZugabe* z) { satz.push_back(z); });
    ASSERT_EQ(satz.size(), 2u);
    auto* bolt = dynamic_cast<TBauSechskantschraube*>(satz[0]->Bauteil());
    ASSERT_NE(bolt, nullptr);
    EXPECT_EQ(bolt->DimWert(), 16);
    EXPECT_EQ(bolt->WerkstoffTyp(), TWerkstoffTyp::wsStahl);
    EXPECT_GE(bolt->Laenge(), 2 * flansch->FlanschHoehe());
    EXPECT_EQ(satz[0]->Factor(), 8);
    EXPECT_NE(dynamic_cast<TBauSechskantmutter*>(satz[1]->Bauteil()), nullptr);

    // DN 50: EN 10220 60.3 with the seamless wall 2.9 of the tube table.
    EXPECT_EQ(DemoDim(Tdb(), 50)->Durchm(), 60.3);
    const auto& rohre = tdb40demo::DemoTables().Rohre;
    const auto dn50 = std::find_if(rohre.begin(), rohre.end(), [](const auto& r) { return r.DN == 50; });
    ASSERT_NE(dn50, rohre.end());
    EXPECT_EQ(dn50->SNahtlos, 2.9);
    // EN 558-1 series 1 DN 100: 350 long.
    EXPECT_EQ(DemoDim(Tdb(), 100)->ArmaturNormF1()->Hoehe(), 350);
    EXPECT_EQ(Tdb().Root()->ArmaturGrp()->StandardArmaturGrp()->FlanschArmaturNormList()->GetSpindelHoehe(
                  TEN_558_1::FTF_1, TNenndruckTyp::pn16),
              280);
}

TEST_F(DemoTDBTest, TubesFittingsProfilesInsulationAndSmallPartsAreStored)
{
    TStahlBauteilGrp& stahl = *Bauteile().StahlBauteilGrp();
    TEdelStahlBauteilGrp& edel = *Bauteile().EdelStahlBauteilGrp();
    TBauIsolierungGrp& iso = *Bauteile().SonstBauteilGrp()->IsolierungGrp();
    struct Case {
        const char* name;
        TNLCustomNode* list;
        int32_t count;
    };
    const Case cases[] = {
        // The steel tubes also of DN 32 in series 2.
        {"EN 10216-1", stahl.RohrGrp()->NahtlStahlrohrList(), 19 + 1},
        {"EN 10216-2", stahl.RohrGrp()->KesselrohrList(), 19 + 1},
        {"EN 10217-2", stahl.RohrGrp()->StWKesselrohrList(), 19 + 1},
        {"EN 10217-1", stahl.RohrGrp()->GeschwStahlrohrList(), 19 + 1},
        {"EN 10255", stahl.RohrGrp()->GewinderohrList(), 6},
        {"EN ISO 1127", edel.RohrGrp()->EdelstahlrohrList(), 19},
        {"EN 10255 stainless", edel.RohrGrp()->GewinderohrList(), 6},
        {"EN 10312", edel.RohrGrp()->PressfittingList(), 7},
        // EN 10253 from DN 15: 18 sizes, reducers to the next two smaller sizes, tees equal
        // and reduced by one size.
        {"2S", stahl.RohrFormteileGrp()->BogenGrp()->S2List(), 18},
        {"3S", stahl.RohrFormteileGrp()->BogenGrp()->S3List(), 18},
        {"5S", edel.RohrFormteileGrp()->BogenGrp()->S5List(), 18},
        {"concentric", stahl.RohrFormteileGrp()->ReduzierungKonzList(), 33},
        {"eccentric", edel.RohrFormteileGrp()->ReduzierungExzList(), 33},
        {"tee", stahl.RohrFormteileGrp()->TStueckList(), 35},
        {"EN 10162 C", stahl.ProfilGrp()->CProfilList(), 6},
        {"EN 10162 U", edel.ProfilGrp()->UProfilList(), 5},
        // Steel also holds the single chamber's 100 x 60 x 3.
        {"EN 10219", stahl.ProfilGrp()->VierkantrohrList(), 13},
        {"EN 10219 stainless", edel.ProfilGrp()->VierkantrohrList(), 12},
        {"EN 10056-1", stahl.ProfilGrp()->WinkelstahlList(), 7},
        {"EN 10058", edel.ProfilGrp()->ZwischenblechList(), 6},
        // Foam shells of the six square chambers and of DN 65 .. 300; 50 mm ones of the two
        // single chambers.
        {"square middle", iso.VierkantIsoGrp()->PUIsoMittelstLst(), 8},
        {"square caps", iso.VierkantIsoGrp()->PUIsoNurEndbLst(), 8},
        {"square closed", iso.VierkantIsoGrp()->PUIsoZweiEndbLst(), 6},
        {"round closed", iso.RundIsoGrp()->PUIsoZweiEndbLst(), 8},
        {"round one end", iso.RundIsoGrp()->PUIsoEinEndbLst(), 8},
        {"plugs", edel.DiversGrp()->VerschlussStopfenList(), 6},
        {"caps", Bauteile().SonstBauteilGrp()->DiversGrp()->SchutzkappeList(), 14},
        {"paints", Bauteile().SonstBauteilGrp()->DiversGrp()->FarbeList(), 2},
        {"air vessels", stahl.ZubehoerGrp()->LufttopfList(), 3},
        // Six threads, each reduced to the next two smaller ones.
        {"FERNO", stahl.ZubehoerGrp()->FERNORedStueckList(), 9},
        {"console pots", edel.KonsoleGrp()->KonsoleTopfList(), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.list->GetCount(), c.count);
    }

    // DN 50 seamless: EN 10220 60.3 with the wall 2.9, sold by the metre.
    TBauNahtlosStahlRohrLinkList* nahtlos = stahl.RohrGrp()->NahtlStahlrohrList();
    TBauNahtlosStahlRohr* dn50 = nullptr;
    for (int32_t i = 0; i < nahtlos->GetCount(); ++i)
        if (nahtlos->GetListItem(i)->DimWert() == 50)
            dn50 = nahtlos->GetListItem(i);
    ASSERT_NE(dn50, nullptr);
    EXPECT_EQ(dn50->Durchm(), 60.3);
    EXPECT_EQ(dn50->Wandst(), 2.9);
    EXPECT_EQ(dn50->Dimension(), DemoDim(Tdb(), 50));
    EXPECT_EQ(dn50->MELager(), Tk40MengenEinheit::M);
    EXPECT_NEAR(dn50->StammdatenGewicht(), 4.11, 0.01);
    // The seamless steel and the stainless tubes also stand as special-console columns; the
    // welded and boiler tubes do not.
    EXPECT_TRUE(dn50->Sonderkonsole());
    for (int32_t i = 0; i < edel.RohrGrp()->EdelstahlrohrList()->GetCount(); ++i)
        EXPECT_TRUE(edel.RohrGrp()->EdelstahlrohrList()->GetListItem(i)->Sonderkonsole()) << i;
    EXPECT_FALSE(stahl.RohrGrp()->GeschwStahlrohrList()->GetListItem(0)->Sonderkonsole());

    // The bend radii of the three series and a reducer between its two sizes.
    TBauBogenGrp& boegen = *stahl.RohrFormteileGrp()->BogenGrp();
    const TBauBogen* r2 = boegen.S2List()->GetListItem(5);
    const TBauBogen* r5 = boegen.S5List()->GetListItem(5);
    EXPECT_EQ(r2->DimWert(), 50);
    EXPECT_EQ(r2->Radius(), 51);
    EXPECT_EQ(boegen.S3List()->GetListItem(5)->Radius(), 76);
    EXPECT_EQ(r5->Radius(), 127);
    EXPECT_EQ(r5->BogenRadiusTyp(), TBogenRadiusTyp::bt5S);
    const TBauReduzierung* red = stahl.RohrFormteileGrp()->ReduzierungKonzList()->GetListItem(0);
    EXPECT_EQ(red->Durchm(), 26.9);
    EXPECT_EQ(red->Durchm2(), 21.3);
    EXPECT_EQ(red->Laenge(), 38);

    // EN 10219 100 x 100 x 4 with its rounded corners: the standard's 11.7 kg a metre.
    const TBauVierkantrohr* quadrat = stahl.ProfilGrp()->VierkantrohrList()->GetListItem(4);
    EXPECT_EQ(quadrat->Breite(), 100);
    EXPECT_EQ(quadrat->Wandst(), 4);
    EXPECT_EQ(quadrat->MELager(), Tk40MengenEinheit::M);
    EXPECT_NEAR(quadrat->StammdatenGewicht(), 11.7, 0.05);
}

TEST_F(DemoTDBTest, FlangedNozzleLengthsAnswerPerMaterialPressureAndBore)
{
    TRohrDimension* dn50 = DemoDim(Tdb(), 50);
    struct Case {
        const char* name;
        TWerkstoffTyp ws;
        TRohrDimension* dim;
        TNenndruckTyp pn;
        double bore;
        std::vector<double> lengths;
    };
    const Case cases[] = {
        {"steel PN 16", TWerkstoffTyp::wsStahl, dn50, TNenndruckTyp::pn16, 0, {100, 150, 200}},
        {"seamless bore", TWerkstoffTyp::wsStahl, dn50, TNenndruckTyp::pn16, 60.3 - 2 * 2.9, {100, 150, 200}},
        {"stainless PN 40", TWerkstoffTyp::wsEdelstahl, dn50, TNenndruckTyp::pn40, 0, {100, 150, 200}},
        {"other bore", TWerkstoffTyp::wsStahl, dn50, TNenndruckTyp::pn16, 40, {}},
        // DN 300 PN 16: the flange is 78 high, 100 would leave too little tube.
        {"DN 300", TWerkstoffTyp::wsStahl, DemoDim(Tdb(), 300), TNenndruckTyp::pn16, 0, {150, 200}},
        {"no pressure", TWerkstoffTyp::wsStahl, dn50, TNenndruckTyp::pnNone, 0, {}},
        {"no material", TWerkstoffTyp::wsNone, dn50, TNenndruckTyp::pn16, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> lengths{1, 2};
        Bauteile().FillStutzenLaengen(c.ws, TStutzenTyp::stFlansch, c.dim, c.pn, c.bore, lengths);
        EXPECT_EQ(lengths, c.lengths);
    }
    // The nozzle is the PN 16 flange on the seamless tube.
    TBauFlanschStutzenLinkList* pn16 = Bauteile().StahlBauteilGrp()->StutzenGrp()->FlanschStutzenGrp()->GetPNList(TNenndruckTyp::pn16);
    TBauFlanschStutzen* stutzen = nullptr;
    for (int32_t i = 0; i < pn16->GetCount() && !stutzen; ++i)
        if (pn16->GetListItem(i)->DimWert() == 50)
            stutzen = pn16->GetListItem(i);
    ASSERT_NE(stutzen, nullptr);
    EXPECT_EQ(stutzen->NenndruckTyp(), TNenndruckTyp::pn16);
    EXPECT_EQ(stutzen->Flansch()->NenndruckTyp(), TNenndruckTyp::pn16);
    EXPECT_NE(dynamic_cast<TBauNahtlosStahlRohr*>(stutzen->Rohr()), nullptr);
    EXPECT_EQ(stutzen->RohrLaenge(), 100 - 45);
}

TEST_F(DemoTDBTest, EveryComponentHasATitleSixDrawingsAndAPart)
{
    int32_t parts = 0;
    Bauteile().IterateBauteil([&](TTDBBauteil* b, bool&) {
        SCOPED_TRACE(b->ArtikelNr().toStdString());
        EXPECT_FALSE(b->GetName().isEmpty());
        EXPECT_FALSE(b->GetName().contains(u"nan"_s, Qt::CaseInsensitive));
        for (TNLSight sight : {TNLSight::Above, TNLSight::Under, TNLSight::Front, TNLSight::Behind, TNLSight::Left,
                               TNLSight::Right}) {
            std::unique_ptr<TNLGraphicGroup> g(b->GetGraphic(sight));
            if (g) {
                const TNLRect2d r = g->OuterRect();
                EXPECT_TRUE(DemoFinite(r) || r.Left > r.Right) << int(sight);
            }
        }
        std::unique_ptr<TOCC_Node> part(b->CreatePart());
        if (part)
            ++parts;
    });
    EXPECT_GT(parts, 0);
}

TEST_F(DemoTDBTest, EveryCatalogueClassHasAPart)
{
    // The classes no other catalogue class derives from: each is what some list holds.
    std::set<const TypeInfo*> katalog;
    for (const TypeInfo* t : TypeRegistry::Types())
        if (t->InheritsFrom(TypeOf<TTDBBauteil>()) && TypeRegistry::ScopeOf(*t) == u"tdb40"_s)
            katalog.insert(t);
    std::set<const TypeInfo*> blaetter = katalog;
    for (const TypeInfo* t : katalog)
        for (const TypeInfo* p = t->Parent(); p; p = p->Parent())
            blaetter.erase(p);
    std::map<const TypeInfo*, int32_t> anzahl;
    Bauteile().IterateBauteil([&](TTDBBauteil* b, bool&) { ++anzahl[&b->ClassType()]; });
    QStringList ohne;
    for (const TypeInfo* t : blaetter)
        if (!anzahl.count(t))
            ohne << t->QualifiedName();
    ohne.sort();
    EXPECT_TRUE(ohne.isEmpty()) << ohne.join(u' ').toStdString();
}

TEST_F(DemoTDBTest, EveryPartBuiltFromItsCADFileHasAReadableFileInTheBuiltMedia)
{
    ShutdownOcc();
    TOCC occ(TOccLibraryHandler::SystemLibraryPath(), test::DemoMediaPath());
    ASSERT_TRUE(OccAvailable());
    // The build's own signature of the demo media vouches for every file read here.
    test::UseDemoMediaKeys();
    int32_t dateien = 0;
    Bauteile().IterateBauteil([&](TTDBBauteil* b, bool&) {
        // The parts whose body the 3-D document takes without a size: a part builder of a size
        // comes first, the CAD file after it.
        std::unique_ptr<TOCC_Node> eigen(b->CreatePart(0.0));
        if (eigen || dynamic_cast<TBauHYSStehkonsole*>(b))
            return;
        std::unique_ptr<TOCC_Node> cad(b->CreateCADFilePart());
        const bool mitKoerper = dynamic_cast<TBauCustomFlansch*>(b) ||
                                dynamic_cast<TBauKonsole*>(b) || dynamic_cast<TBauKonsoleAufnahme*>(b) ||
                                dynamic_cast<TBauReduzierungKonz*>(b) || dynamic_cast<TBauReduzierungExz*>(b);
        if (!mitKoerper && !cad)
            return;
        SCOPED_TRACE(b->ArtikelNr().toStdString());
        ASSERT_NE(cad, nullptr);
        TOCC_Document doc;
        auto* part = static_cast<TOCC_Part*>(cad.release());
        doc.Root()->Add(part);
        doc.Display();
        EXPECT_EQ(doc.Root()->ErrorList().Count(), 0);
        EXPECT_NE(part->AIS_ShapeInst(), 0u);
        ++dateien;
    });
    EXPECT_GT(dateien, 300);
    ShutdownOcc();
}

/// A CAD file of the media is read only when the media's signed description names it with the
/// checksum of its bytes: a file changed by one byte, a file the description does not name, a
/// description changed after signing and a signature by a key the program does not trust each
/// give the part without its body and the reason in the document's errors.
TEST_F(DemoTDBTest, ACadFileIsReadOnlyUnderTheSignedMediaDescription)
{
    ShutdownOcc();
    ScopeExit shutdown([] { ShutdownOcc(); });
    QTemporaryDir dir;
    const QString media = dir.filePath(u"Media"_s) + u'/';
    ASSERT_TRUE(QDir().mkpath(media + u"BREP"_s));
    const QString flansch = u"DEMO-EN1092-11-E-PN16-DN100"_s, blind = u"DEMO-EN1092-05-S-PN16-DN100"_s,
                  los = u"DEMO-EN1092-02-S-PN16-DN100"_s;
    for (const QString& nr : {flansch, blind})
        ASSERT_TRUE(QFile::copy(test::DemoMediaPath() + u"BREP/"_s + nr + u".brep"_s, media + u"BREP/"_s + nr + u".brep"_s));
    const QString key = dir.filePath(u"key"_s);
    tdb40demo::SignDemoMedia(media, key);
    TOCC occ(TOccLibraryHandler::SystemLibraryPath(), media);
    ASSERT_TRUE(OccAvailable());
    SetOccMediaKeys(ReadOccMediaKeys(key + u".pub"_s));
    ASSERT_EQ(OccMediaKeys().size(), 1);

    std::map<QString, TTDBBauteil*> teile;
    Bauteile().IterateBauteil([&](TTDBBauteil* b, bool&) {
        if (b->ArtikelNr() == flansch || b->ArtikelNr() == blind || b->ArtikelNr() == los)
            teile[b->ArtikelNr()] = b;
    });
    ASSERT_EQ(teile.size(), 3u);
    // The body of the part's CAD file in a document of its own, and the document's errors.
    const auto koerper = [&](const QString& nr) -> std::pair<bool, QString> {
        std::unique_ptr<TOCC_Node> cad(teile[nr]->CreateCADFilePart());
        if (!cad)
            return {false, u"keine Datei"_s};
        TOCC_Document doc;
        auto* part = static_cast<TOCC_Part*>(cad.release());
        doc.Root()->Add(part);
        doc.Display();
        return {part->AIS_ShapeInst() != 0, doc.Root()->ErrorList().Text()};
    };
    const auto liest = [&](const QString& nr) {
        const auto [body, errors] = koerper(nr);
        EXPECT_TRUE(body) << nr.toStdString();
        EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
    };
    const auto verweigert = [&](const QString& nr, const QString& reason) {
        const auto [body, errors] = koerper(nr);
        EXPECT_FALSE(body) << nr.toStdString();
        EXPECT_TRUE(errors.contains(reason) && errors.contains(nr)) << errors.toStdString();
    };
    liest(flansch);
    liest(blind);

    // One byte of the flange's file changed: only that part loses its body.
    QFile datei(media + u"BREP/"_s + flansch + u".brep"_s);
    ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
    const QByteArray original = datei.readAll();
    QByteArray geaendert = original;
    geaendert[geaendert.size() / 2] = geaendert[geaendert.size() / 2] == '1' ? '2' : '1';
    const auto schreibe = [](QFile& f, const QByteArray& bytes) {
        ASSERT_TRUE(f.seek(0));
        ASSERT_EQ(f.write(bytes), bytes.size());
        ASSERT_TRUE(f.flush());
    };
    schreibe(datei, geaendert);
    verweigert(flansch, u"Prüfsumme"_s);
    liest(blind);
    schreibe(datei, original);
    liest(flansch);

    // A file added after signing is named by no line of the description.
    ASSERT_TRUE(QFile::copy(media + u"BREP/"_s + blind + u".brep"_s, media + u"BREP/"_s + los + u".brep"_s));
    verweigert(los, u"steht nicht in der Medienbeschreibung"_s);

    // The description made to vouch for the changed file no longer carries a valid signature.
    QFile beschreibung(media + QString::fromUtf16(kOccMediaDescriptionName));
    ASSERT_TRUE(beschreibung.open(QIODevice::ReadWrite));
    const QByteArray echt = beschreibung.readAll();
    ASSERT_TRUE(echt.contains(OccSha256Hex(original)));
    QByteArray falsch = echt;
    falsch.replace(OccSha256Hex(original), OccSha256Hex(geaendert));
    schreibe(beschreibung, falsch);
    schreibe(datei, geaendert);
    verweigert(flansch, u"nicht gültig signiert"_s);
    verweigert(blind, u"nicht gültig signiert"_s);
    schreibe(datei, original);
    schreibe(beschreibung, echt);
    liest(flansch);

    // Signed by a key the program does not trust, or with no trusted key at all.
    const QString fremd = dir.filePath(u"fremd"_s);
    ASSERT_TRUE(QDir().mkpath(fremd));
    tdb40demo::SignDemoMedia(fremd, fremd + u"/key"_s);
    for (const QList<QByteArray>& keys : {ReadOccMediaKeys(fremd + u"/key.pub"_s), QList<QByteArray>()}) {
        SetOccMediaKeys(keys);
        verweigert(flansch, u"nicht gültig signiert"_s);
    }
}

TEST_F(DemoTDBTest, TheConsoleKindsDrawTheirPictogramsFromTheBuiltMedia)
{
    const QStringList namen = RegisterBauteilPiktogramme(BauteilPiktogrammPath(test::DemoMediaPath()));
    ScopeExit weg([&] { UnregisterBauteilPiktogramme(namen); });
    int32_t kinds = 0;
    Bauteile().IterateBauteil([&](TTDBBauteil* b, bool&) {
        if (!dynamic_cast<TBauStandKonsole*>(b) && !dynamic_cast<TBauWandKonsole*>(b) &&
            !dynamic_cast<TBauWandbefestigung*>(b))
            return;
        ++kinds;
        SCOPED_TRACE(b->ArtikelNr().toStdString());
        for (TNLSight sight : {TNLSight::Above, TNLSight::Under, TNLSight::Front, TNLSight::Behind, TNLSight::Left,
                               TNLSight::Right}) {
            std::unique_ptr<TNLGraphicGroup> g(b->GetGraphic(sight));
            ASSERT_NE(g, nullptr) << int(sight);
            const TNLRect2d r = g->OuterRect();
            // The console hangs below its top, where the mount sits.
            EXPECT_LE(std::max(r.Top, r.Bottom), 5.01 + (sight == TNLSight::Above || sight == TNLSight::Under ? 1000 : 0));
            EXPECT_GT(std::fabs(r.Right - r.Left), 40) << int(sight);
        }
        auto* stand = dynamic_cast<TBauStandKonsole*>(b);
        if (stand) {
            std::unique_ptr<TNLGraphicGroup> g(b->GetGraphic(TNLSight::Front));
            EXPECT_NEAR(std::fabs(g->OuterRect().Top - g->OuterRect().Bottom), stand->MinHoehe(), 0.01);
        }
    });
    // Steel: three standing and wall consoles and the seven wall fixings; stainless: four.
    EXPECT_EQ(kinds, 23);
    EXPECT_GT(namen.size(), 100);
}

TEST_F(DemoTDBTest, TheStandardValvesCoverTheirSeriesAndDraw)
{
    TTDB40StandardArmaturGrp& std = *Tdb().Root()->ArmaturGrp()->StandardArmaturGrp();
    struct Case {
        TNLCustomNode* norms;
        std::vector<int32_t> counts;
    };
    const Case cases[] = {
        {std.FlanschArmaturNormList(), {14, 14, 10, 10}},
        {std.GewindeArmaturNormList(), {6}},
        {std.PressfiArmaturNormList(), {7}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.norms->GetCount(), int32_t(c.counts.size()));
        for (int32_t i = 0; i < c.norms->GetCount(); ++i) {
            TNLCustomNode* norm = c.norms->GetItem(i);
            SCOPED_TRACE(norm->GetName().toStdString());
            EXPECT_EQ(norm->GetCount(), c.counts[size_t(i)]);
            for (int32_t j = 0; j < norm->GetCount(); ++j) {
                auto* v = dynamic_cast<TTDB40Armatur*>(norm->GetItem(j));
                ASSERT_NE(v, nullptr);
                EXPECT_GT(v->Hoehe(), 0);
                EXPECT_GT(v->DimWert(), 0);
                for (TNLSight sight : {TNLSight::Above, TNLSight::Front, TNLSight::Left}) {
                    std::unique_ptr<TNLGraphicGroup> g(v->GetGraphic(sight));
                    ASSERT_NE(g, nullptr);
                    const TNLRect2d r = g->OuterRect();
                    EXPECT_TRUE(DemoFinite(r) || r.Left > r.Right);
                }
            }
        }
    }
    // Series 1, DN 100: the valve of the standard catalogue is as long as the series says.
    auto* reihe1 = dynamic_cast<TTDB40StdFlanschArmaturNorm*>(std.FlanschArmaturNormList()->GetItem(0));
    ASSERT_NE(reihe1, nullptr);
    TTDB40StandardArmatur* dn100 = reihe1->FindStdArmatur(DemoDim(Tdb(), 100));
    ASSERT_NE(dn100, nullptr);
    EXPECT_EQ(dn100->Hoehe(), 350);
}

TEST_F(DemoTDBTest, TheReducedCopyLoadsForThePlanningProgram)
{
    std::unique_ptr<TTDB40> kp7 = Tdb().ProvideTDB(TApplicationTyp::atKP7);
    int32_t count = 0;
    kp7->Root()->BauteilGrp()->IterateBauteil([&](TTDBBauteil* b, bool&) {
        ++count;
        EXPECT_EQ(b->EPreis(), 0);
        EXPECT_FALSE(b->ArtikelNr().isEmpty());
    });
    int32_t all = 0;
    Bauteile().IterateBauteil([&](TTDBBauteil*, bool&) { ++all; });
    EXPECT_EQ(count, all);
}

TEST(DemoTDBGenerator, EveryRunStoresTheSameContentAsTheBuiltFile)
{
    TTDB40 first;
    tdb40demo::BuildDemoTDB(first, tdb40demo::DemoTables());
    TTDB40 second;
    tdb40demo::BuildDemoTDB(second, tdb40demo::DemoTables());
    const QByteArray body = DemoBody(first);
    EXPECT_EQ(body, DemoBody(second));
    std::unique_ptr<TTDB40> built = LoadTDB40(QString(), test::DemoTDBPath());
    EXPECT_EQ(DemoBody(*built), body);
}

TEST(DemoTDBGenerator, ATableFaultStopsWithoutAFile)
{
    tdb40demo::TDemoTables tables = tdb40demo::DemoTables();
    tables.Flansche.push_back({16, 999, 1100, 1000, 33, 24, 50, 120, 1050});
    QTemporaryDir dir;
    QString message;
    QTextStream err(&message);
    EXPECT_EQ(tdb40demo::RunMakeDemoTDB({dir.path()}, tables, err), 1);
    err.flush();
    EXPECT_TRUE(message.contains(u"PN 16 DN 999"_s)) << message.toStdString();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());

    message.clear();
    EXPECT_EQ(tdb40demo::RunMakeDemoTDB({}, tables, err), 2);
}

/// Every file below the folder, by its path inside it, with its bytes.
std::map<QString, QByteArray> DemoFiles(const QString& folder)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            files[QDir(folder).relativeFilePath(path)] = file.readAll();
    }
    return files;
}

TEST(DemoTDBGenerator, MediaHoldsTheCADFilesPictogramsAndTextureAndEveryRunTheSameBytes)
{
    ShutdownOcc();
    // One flange row keeps the kernel's work small.
    tdb40demo::TDemoTables tables = tdb40demo::DemoTables();
    std::erase_if(tables.Flansche, [](const tdb40demo::TDemoFlanschRow& r) { return r.PN != 16 || r.DN != 100; });
    std::erase_if(tables.Rohre, [](const tdb40demo::TDemoRohrRow& r) { return r.DN != 80 && r.DN != 100; });
    QTemporaryDir dir;
    const QString out = dir.filePath(u"db"_s);
    const QString media = dir.filePath(u"media"_s);
    QString message;
    QTextStream err(&message);
    const QString key = dir.filePath(u"key"_s);
    ASSERT_EQ(tdb40demo::RunMakeDemoTDB({out, u"--media"_s, media, u"--media-key"_s, key}, tables, err), 0)
        << message.toStdString();
    // The signing key is readable by its owner only; its public half is a key file.
    EXPECT_EQ(QFileInfo(key).permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
              QFileDevice::Permissions());
    EXPECT_EQ(ReadOccMediaKeys(key + u".pub"_s).size(), 1);
    // The description names every file with its checksum, signed by that key.
    {
        QFile description(QDir(media).filePath(QString::fromUtf16(kOccMediaDescriptionName)));
        QFile signature(QDir(media).filePath(QString::fromUtf16(kOccMediaSignatureName)));
        ASSERT_TRUE(description.open(QIODevice::ReadOnly) && signature.open(QIODevice::ReadOnly));
        const QByteArray text = description.readAll();
        EXPECT_TRUE(VerifyOccSignature(text, signature.readAll(), ReadOccMediaKeys(key + u".pub"_s)));
        bool ok = false;
        const QHash<QString, QByteArray> digests = ParseOccMediaDescription(text, &ok);
        EXPECT_TRUE(ok);
        const std::map<QString, QByteArray> files = DemoFiles(media);
        EXPECT_EQ(size_t(digests.size()) + 2, files.size());
        for (const auto& [name, bytes] : files) {
            if (name != QString::fromUtf16(kOccMediaDescriptionName) && name != QString::fromUtf16(kOccMediaSignatureName)) {
                EXPECT_EQ(digests.value(name), OccSha256Hex(bytes)) << name.toStdString();
            }
        }
    }
    EXPECT_TRUE(QFile::exists(QDir(out).filePath(tdb40demo::DemoTDBFileName())));
    const QString brep = QDir(media).filePath(u"BREP/DEMO-EN1092-11-S-PN16-DN100.brep"_s);
    EXPECT_GT(QFileInfo(brep).size(), 0) << brep.toStdString();
    // Welding-neck, blind and loose flanges, reducers, oval flanges, console pots and the
    // console kinds find their bodies through these files.
    for (const char* file : {"BREP/DEMO-EN1092-11-E-PN16-DN100.brep", "BREP/DEMO-EN1092-05-S-PN16-DN100.brep",
                             "BREP/DEMO-EN1092-02-S-PN16-DN100.brep", "BREP/DEMO-EN10253-S-RC-114,3x88,9x3,6.brep",
                             "BREP/DEMO-EN10253-E-RE-114,3x88,9x2,0.brep", "BREP/DEMO-OVALFL-DN25.brep",
                             "BREP/DEMO-KONTOPF-S-150x50.brep", "BREP/DEMO-KONSTAND-S-300-500.brep",
                             "BREP/DEMO-KONWAND-E-200.brep", "BREP/WB6055B.brep", "BREP/DEMO-KONWANDBEF-E-100-ISO.brep",
                             "Textures/Thread.png"})
        EXPECT_GT(QFileInfo(QDir(media).filePath(QString::fromUtf8(file))).size(), 0)
            << file << ": " << QDir(QDir(media).filePath(u"BREP"_s)).entryList().join(u' ').toStdString();
    // Tees and collars keep parts of their own: no files for them.
    EXPECT_FALSE(QFile::exists(QDir(media).filePath(u"BREP/DEMO-EN10253-S-T-114,3x88,9x3,6.brep"_s)));
    // The console kinds' pictograms, each in the six views, read as drawings.
    for (const char16_t* prefix : {u"DS_", u"UA_", u"VA_", u"RA_", u"SL_", u"SR_"})
        for (const char16_t* nr : {u"DEMO-KONSTAND-E-800-1200", u"DEMO-KONWAND-S-300", u"DEMO-KONWANDBEF-E-150"}) {
            QFile file(QDir(media).filePath(u"Piktogramme/"_s + QString::fromUtf16(prefix) + QString::fromUtf16(nr) + u".svg"_s));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            std::unique_ptr<TNLGraphicGroup> g(SVGToGraphic(QString::fromUtf8(file.readAll()), 300));
            ASSERT_NE(g, nullptr);
            EXPECT_TRUE(DemoFinite(g->OuterRect()));
            EXPECT_GT(g->OuterRect().Right - g->OuterRect().Left, 40) << file.fileName().toStdString();
        }
    EXPECT_EQ(QImage(QDir(media).filePath(u"Textures/Thread.png"_s)).size(), QSize(64, 64));
    EXPECT_EQ(nlib::OccProxy(), nullptr);

    // A second run writes the same bytes.
    const QString again = dir.filePath(u"again"_s);
    ASSERT_EQ(tdb40demo::RunMakeDemoTDB({dir.filePath(u"db2"_s), u"--media"_s, again, u"--media-key"_s, key}, tables, err), 0)
        << message.toStdString();
    const std::map<QString, QByteArray> first = DemoFiles(media), second = DemoFiles(again);
    ASSERT_EQ(first.size(), second.size());
    for (const auto& [name, bytes] : first) {
        auto it = second.find(name);
        ASSERT_NE(it, second.end()) << name.toStdString();
        EXPECT_EQ(it->second, bytes) << name.toStdString();
    }
    EXPECT_EQ(nlib::OccProxy(), nullptr);
}

} // namespace
