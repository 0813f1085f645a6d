// One distributor of every kind planned in the application's project on the demo parts database
// as a planner plans it, each kind under the use that offers it and on its own definition: a
// flanged nozzle with a valve (the boiler kinds take none), the definition's console and an
// insulation. Its front and top views show the console through the pictograms of the demo media
// and the nozzle with its flange and valve; its 3-D document holds the CAD bodies of the
// welding-neck flange and the console. The separators of every kind build their flanged
// connections from the CAD files too, and the consoles carry the numbers and titles the tender
// texts choose by. Across all these products (the square type Q's nozzle reduced), every flange,
// console and reducer has its body; the STEP export, read back by the kernel, holds them with
// the volumes they were made with; and every accessory line of the tender texts has its texts.

#include "kp7/data/KP7Fixtures.h"
#include "ModelChange.h"

#include "kp7/data/Tkp7Modul.h"
#include "kp7/data/Tkp7Project.h"
#include "kp7/data/Tkp7Verteiler.h"
#include "nlib/core/TNLOwner.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "nlib/core/TNLLinkSuperValueT.h"

#include "k40/abschnitt/Tk40Abschnitt.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/isolierung/TK40VerIsolierung.h"
#include "k40/konsole/Tk40VerKonsoleGrp.h"
#include "k40/stutzen/Tk40ExtraStutzen.h"
#include "k40/stutzen/Tk40ExtraStutzenList.h"
#include "k40/stutzen/Tk40Stutzen.h"
#include "k40/stutzensegment/Tk40ArmaturSegment.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "k40/hys/Tk40HYS.h"
#include "k40/hys/Tk40HYSKonsoleGrp.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_CADFilePart.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_RootAssembly.h"
#include "nlib/occ/TOccLibraryHandler.h"
#include "nlib/util/ScopeExit.h"
#include "tdb40/TDB40Builder.h"
#include "k40/ausschreibung/TK40AusschrTextArtikelGrp.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/bauteil/TDB40Bauteil.h"
#include "tdb40/armatur/TDB40ArmaturGrpStandard.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"
#include "tdb40/bauteil/TDB40BauteilKonsoleArt.h"
#include "tdb40/bauteil/TDB40BauteilPiktogramm.h"
#include "tdb40/productdef/TDB40ProductDefKonsole.h"
#include "tdb40/types/TDB40EnumSuperValues.h"

#include "k40/appl/Tk40Modul.h"
#include "k40/ausgabe/Tk40AusgabeGrp.h"
#include "k40/ausgabe/material/Tk40Artikel.h"
#include "k40/ausgabe/material/Tk40ArtikelList.h"
#include "k40/ausgabe/material/Tk40MaterialAusgabeGrp.h"
#include "tdb40/bauteil/TDB40BauteilFlansch.h"
#include "tdb40/bauteil/TDB40BauteilFlanschLosFlansch.h"
#include "tdb40/bauteil/TDB40BauteilKonsole.h"
#include "tdb40/bauteil/TDB40BauteilRohrReduzierung.h"
#include "tdb40/bauteil/TDB40BauteilStutzenOvalFlansch.h"
#include "tdb40/bauteil/TDB40BauteilStutzenFlansch.h"

#include "k40/ausschreibung/TAuTxtFile.h"
#include "k40/ausschreibung/TAusschreibungsText.h"
#include "k40/ausschreibung/TK40AusschreibungstextGrp.h"
#include "k40/ausschreibung/TK40AusschrTextArtikel.h"
#include "nlib/util/ProcessSlot.h"

#include "nlib/occ/TBlankFlangePart.h"
#include "nlib/occ/TReducerPart.h"
#include "nlib/occ/TWeldingNeckFlangePart.h"
#include "k40/product/Tk40Product.h"
#include "k40/hys/Tk40HYSKonsoleGrp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <set>
#include <string>

using namespace Qt::StringLiterals;

namespace kp7 {
namespace {

using namespace k40;

using nlib::TNLSight;
using nlib::TNLSuperValue;
using nlib::TypeOf;
using namespace tdb40;
using P = Tk40GraphicPart;

Tk40GraphicParts Parts(std::initializer_list<P> AParts)
{
    Tk40GraphicParts s;
    for (P p : AParts)
        s.Include(p);
    return s;
}

/// The polylines and polygons below a drawing.
int32_t Linien(const nlib::TNLGraphicElement* g)
{
    auto* group = dynamic_cast<const nlib::TNLGraphicGroup*>(g);
    if (!group)
        return g ? 1 : 0;
    int32_t n = 0;
    for (int32_t i = 0; i < group->Count(); ++i)
        n += Linien(group->GetGraphic(i));
    return n;
}

/// The CAD-file bodies below a 3-D node by article number (the file's name).
void CADTeile(const nlib::TOCC_Node* node, std::map<QString, int32_t>& teile)
{
    if (auto* cad = dynamic_cast<const nlib::TOCC_CADFilePart*>(node))
        ++teile[QFileInfo(cad->FileName()).completeBaseName()];
    if (auto* a = dynamic_cast<const nlib::TOCC_Assembly*>(node))
        for (int32_t i = 0; i < a->GetCount(); ++i)
            CADTeile(a->GetNode(i), teile);
}

int32_t MitPraefix(const std::map<QString, int32_t>& teile, const QString& praefix)
{
    int32_t n = 0;
    for (const auto& [name, anzahl] : teile)
        if (name.startsWith(praefix))
            n += anzahl;
    return n;
}

class KP7VerteilerDemo : public test::KP7DemoTDBFixture, public kp7test::ModelChanges {
public:
    static void SetUpTestSuite()
    {
        test::KP7DemoTDBFixture::SetUpTestSuite();
        s_piktogramme = RegisterBauteilPiktogramme(BauteilPiktogrammPath(tdb40::test::DemoMediaPath()));
    }
    static void TearDownTestSuite()
    {
        UnregisterBauteilPiktogramme(s_piktogramme);
        s_piktogramme.clear();
        test::KP7DemoTDBFixture::TearDownTestSuite();
    }

protected:
    KP7VerteilerDemo()
    {
        file = std::make_unique<nlib::TNLOwner>();
        file->SetSubOwner(TDB());
        project = new Tkp7Project(file.get());
    }
    ~KP7VerteilerDemo() override
    {
        delete project;
        file.reset();
    }
    nlib::TNLCustomNode* ChangeRoot() override { return project; }

    /// The distributor of the kind as the demo planner plans it (PlanDemoVerteiler).
    Tk40Verteiler* Plan(TVerteilerTyp ATyp) { return test::PlanDemoVerteiler(*project, ATyp); }

    /// The separator of the kind; the small one hangs on the first wall fixing offered.
    Tk40HYS* PlanWeiche(THYSTyp ATyp)
    {
        Tk40Modul* modul = project->InsertModul(-1, Tk40ProductTyp::HYS);
        auto* h = dynamic_cast<Tk40HYS*>(modul->Product());
        EXPECT_NE(h, nullptr);
        if (!h)
            return nullptr;
        EXPECT_TRUE(Change([&] { h->GetSVHYSTyp()->SetTypedValue(ATyp); }));
        h = dynamic_cast<Tk40HYS*>(modul->Product());
        EXPECT_NE(h->HYSDef(), nullptr);
        if (auto* klein = dynamic_cast<Tk40HYSkleinKonsoleGrp*>(h->GetKonsoleGrp())) {
            TKonsoleDef* def = nullptr;
            for (int32_t i = 0; i < klein->SVKonsoleDefEnum()->GetCount() && !def; ++i)
                def = klein->SVKonsoleDefEnum()->TypedItems(i)->GetTypedObject();
            EXPECT_NE(def, nullptr);
            EXPECT_TRUE(Change([&] { klein->SVKonsoleDef()->SetTypedObject(def); }));
            h = dynamic_cast<Tk40HYS*>(modul->Product());
        }
        return h;
    }

    static constexpr TVerteilerTyp kVerteilerTypen[] = {
        TVerteilerTyp::vtEinkammer,     TVerteilerTyp::vtRundrohr,  TVerteilerTyp::vtDoppelkammer,
        TVerteilerTyp::vtTypQ,          TVerteilerTyp::vtDoppelkKessel, TVerteilerTyp::vtTypQKessel,
        TVerteilerTyp::vtRundrohrQ,     TVerteilerTyp::vtEinkammerFix,  TVerteilerTyp::vtDoppelkLunox};
    /// The demo definition each kind is planned on.
    static inline const std::map<TVerteilerTyp, QString> kDefinitionen = {
        {TVerteilerTyp::vtEinkammer, u"EK-200"_s},      {TVerteilerTyp::vtRundrohr, u"RR-168"_s},
        {TVerteilerTyp::vtDoppelkammer, u"DK-2"_s},     {TVerteilerTyp::vtTypQ, u"TQ-1"_s},
        {TVerteilerTyp::vtRundrohrQ, u"RQ-168"_s},      {TVerteilerTyp::vtEinkammerFix, u"EKF-1"_s},
        {TVerteilerTyp::vtDoppelkKessel, u"DKK-1"_s},   {TVerteilerTyp::vtTypQKessel, u"TQK-1"_s},
        {TVerteilerTyp::vtDoppelkLunox, u"LX-1"_s}};
    static constexpr THYSTyp kHYSTypen[] = {THYSTyp::hysKlein, THYSTyp::hysVierkant, THYSTyp::hysVierkantROe,
                                            THYSTyp::hysRund, THYSTyp::hysRundROe};

    std::unique_ptr<nlib::TNLOwner> file;
    Tkp7Project* project;
    static inline QStringList s_piktogramme;
};

TEST_F(KP7VerteilerDemo, EveryKindShowsItsConsoleFlangeAndValveAndBuildsTheirBodies)
{
    nlib::ShutdownOcc();
    nlib::TOCC occ(nlib::TOccLibraryHandler::SystemLibraryPath(), tdb40::test::DemoMediaPath());
    tdb40::test::UseDemoMediaKeys();
    nlib::ScopeExit weg([] { nlib::ShutdownOcc(); });
    ASSERT_TRUE(nlib::OccAvailable());
    for (TVerteilerTyp typ : kVerteilerTypen) {
        SCOPED_TRACE(int(typ));
        Tk40Verteiler* v = Plan(typ);
        ASSERT_NE(v, nullptr);
        ASSERT_NE(v->GetSVCustomVerteilerDef()->TypedObject(), nullptr);
        // The kind is planned on its own definition, not on a fallback of another kind.
        if (const auto def = kDefinitionen.find(typ); def != kDefinitionen.end()) {
            EXPECT_EQ(v->GetSVVerteilerTyp()->TypedValue(), typ);
            EXPECT_EQ(v->GetSVCustomVerteilerDef()->TypedObject()->GetName(), def->second);
        }
        Tk40Abschnitt* abschnitt = v->GetAbschnittList()->GetAbschnitt(0);
        ASSERT_NE(abschnitt, nullptr);
        ASSERT_EQ(abschnitt->GetExtraList()->GetCount(), 1);
        Tk40Stutzen* s = abschnitt->GetExtraList()->GetListItem(0);
        // The fixed-place kinds carry the valve on their top row, the others on the extra nozzle;
        // the boiler kinds take none.
        const bool armaturen = typ != TVerteilerTyp::vtDoppelkKessel && typ != TVerteilerTyp::vtTypQKessel;
        EXPECT_EQ(v->GetSVArmaturEnabled()->TypedValue(), armaturen);
        Tk40Stutzen* mitArmatur = s;
        if (v->GetSVIsFixAbstand()->TypedValue()) {
            EXPECT_EQ(s->ArmaturSegment(), nullptr);
            auto* verAbschnitt = dynamic_cast<Tk40VerAbschnitt*>(abschnitt);
            ASSERT_NE(verAbschnitt, nullptr);
            ASSERT_GT(verAbschnitt->GetPrimaryList()->GetStutzenCount(), 0);
            mitArmatur = dynamic_cast<Tk40Stutzen*>(verAbschnitt->GetPrimaryList()->GetItem(0));
            ASSERT_NE(mitArmatur, nullptr);
        }
        EXPECT_EQ(mitArmatur->GetSVArmaturExists()->TypedValue(), armaturen);
        EXPECT_NE(v->VerIsolierung()->SVIsolierungTyp()->TypedValue(), TIsolierungTyp::itNone)
            << v->GetSVCustomVerteilerDef()->TypedObject()->GetName().toStdString();
        auto* konsolen = dynamic_cast<Tk40VerKonsoleGrp*>(v->GetKonsoleGrpIntf());
        ASSERT_NE(konsolen, nullptr);
        TKonsoleDef* def = konsolen->SVKonsoleDef()->TypedObject();
        ASSERT_NE(def, nullptr);
        auto* stand = dynamic_cast<TBauStandKonsole*>(def->BauKonsoleLink()->TypedObject());
        ASSERT_NE(stand, nullptr) << def->GetName().toStdString();

        // The standing console is drawn only through its pictogram: from the front at least as
        // high as its least height, from above its base plate.
        for (TNLSight sight : {TNLSight::Front, TNLSight::Above}) {
            SCOPED_TRACE(int(sight));
            std::unique_ptr<nlib::TNLDeepSortingGraphicGroup> g(v->CreateGraphic2D(sight, Parts({P::Konsole})));
            ASSERT_GT(Linien(g.get()), 0);
            const nlib::TNLRect2d r = g->OuterRect();
            if (sight == TNLSight::Front)
                EXPECT_GE(std::fabs(r.Top - r.Bottom), stand->MinHoehe() - 0.01);
            else
                EXPECT_GE(std::fabs(r.Right - r.Left), 199.9);
            // The nozzle draws its flange, and the valve adds its own lines.
            std::unique_ptr<nlib::TNLDeepSortingGraphicGroup> stutzen(v->CreateGraphic2D(sight, Parts({P::Stutzen})));
            std::unique_ptr<nlib::TNLDeepSortingGraphicGroup> armatur(
                v->CreateGraphic2D(sight, Parts({P::Stutzen, P::Armatur})));
            EXPECT_GT(Linien(stutzen.get()), 0);
            if (armaturen)
                EXPECT_GT(Linien(armatur.get()), Linien(stutzen.get()));
            else
                EXPECT_EQ(Linien(armatur.get()), Linien(stutzen.get()));
        }

        // In 3-D the welding-neck flange and every console come from their CAD files.
        std::unique_ptr<nlib::TOCC_Document> doc(v->CreateGraphic3D());
        std::map<QString, int32_t> teile;
        CADTeile(doc->Root(), teile);
        EXPECT_GE(MitPraefix(teile, u"DEMO-EN1092-11-"_s), 1);
        EXPECT_GE(teile[stand->ArtikelNr()], 1) << teile.size();
        doc->Display();
        EXPECT_EQ(doc->Root()->ErrorList().Count(), 0) << doc->Root()->ErrorList().Strings(0).toStdString();
    }
}


TEST_F(KP7VerteilerDemo, TheConsolesCarryTheNumbersAndTitlesTheTenderTextsChooseBy)
{
    // Each wall fixing of the tender texts' table is one steel wall fixing of the demo, and
    // every standing and wall console names its series by its title addition.
    const QStringList& nummern = TK40AuTxtWandbefestigungNummern::Current().Nummern;
    std::map<QString, int32_t> gefunden;
    int32_t konsolen = 0;
    TDB()->Root()->BauteilGrp()->IterateBauteil([&](TTDBBauteil* b, bool&) {
        if (dynamic_cast<TBauWandbefestigung*>(b) && nummern.contains(b->ArtikelNr()))
            ++gefunden[b->ArtikelNr()];
        if (dynamic_cast<TBauStandKonsole*>(b) || dynamic_cast<TBauWandKonsole*>(b)) {
            ++konsolen;
            EXPECT_TRUE(b->VarTitle() == u"85"_s || b->VarTitle() == u"200"_s) << b->ArtikelNr().toStdString();
        }
    });
    EXPECT_EQ(konsolen, 12);
    for (const QString& nr : nummern)
        EXPECT_EQ(gefunden[nr], 1) << nr.toStdString();
}

TEST_F(KP7VerteilerDemo, EverySeparatorKindTakesItsConsoleAndBuildsItsFlanges)
{
    nlib::ShutdownOcc();
    nlib::TOCC occ(nlib::TOccLibraryHandler::SystemLibraryPath(), tdb40::test::DemoMediaPath());
    tdb40::test::UseDemoMediaKeys();
    nlib::ScopeExit weg([] { nlib::ShutdownOcc(); });
    ASSERT_TRUE(nlib::OccAvailable());
    for (THYSTyp typ : kHYSTypen) {
        SCOPED_TRACE(int(typ));
        Tk40HYS* h = PlanWeiche(typ);
        ASSERT_NE(h, nullptr);
        ASSERT_NE(h->HYSDef(), nullptr);
        // The small separator hangs on a wall fixing the planner chooses; the others stand on
        // their own consoles.
        if (auto* klein = dynamic_cast<Tk40HYSkleinKonsoleGrp*>(h->GetKonsoleGrp())) {
            TKonsoleDef* def = klein->SVKonsoleDef()->TypedObject();
            ASSERT_NE(def, nullptr);
            EXPECT_NE(dynamic_cast<TBauWandbefestigung*>(def->BauKonsoleLink()->TypedObject()), nullptr);
        }
        std::unique_ptr<nlib::TOCC_Document> doc(h->CreateGraphic3D());
        std::map<QString, int32_t> teile;
        CADTeile(doc->Root(), teile);
        // The large separators' connections are flanged: their welding-neck flanges come from
        // the CAD files.
        if (typ != THYSTyp::hysKlein)
            EXPECT_GE(MitPraefix(teile, u"DEMO-EN1092-11-"_s), 1);
        doc->Display();
        EXPECT_EQ(doc->Root()->ErrorList().Count(), 0) << doc->Root()->ErrorList().Strings(0).toStdString();
    }
}

/// The kinds of body whose solids the 3-D document and its STEP export are checked for.
enum class TArt { Flansch, Konsole, Reduzierung };
constexpr TArt kArten[] = {TArt::Flansch, TArt::Konsole, TArt::Reduzierung};
const char* ArtName(TArt AArt)
{
    switch (AArt) {
    case TArt::Flansch: return "Flansch";
    case TArt::Konsole: return "Konsole";
    case TArt::Reduzierung: return "Reduzierung";
    }
    return "";
}

/// The kind of a part, also of a part that brings one (a flanged nozzle piece its flange);
/// none for the others.
std::optional<TArt> ArtVon(TTDBBauteil* b)
{
    if (dynamic_cast<TBauCustomFlansch*>(b) || dynamic_cast<TBauFlanschStutzen*>(b) || dynamic_cast<TBauOvalFlansch*>(b))
        return TArt::Flansch;
    if (dynamic_cast<TBauKonsole*>(b) || dynamic_cast<TBauKonsoleTopf*>(b) || dynamic_cast<TBauHYSStehkonsole*>(b))
        return TArt::Konsole;
    if (dynamic_cast<TBauReduzierung*>(b))
        return TArt::Reduzierung;
    return std::nullopt;
}

/// One body of a catalogue part in a 3-D document.
struct TKoerper {
    nlib::TOCC_Part* Node;
    TTDBBauteil* Teil;
};

/// The bodies of catalogue parts below a node: the CAD-file parts by their file's name (the
/// article number), and the separator's standing consoles, which are built from their own
/// dimensions under the console's name.
void Koerper(nlib::TOCC_Node* node, const std::map<QString, TTDBBauteil*>& teile, std::vector<TKoerper>& koerper)
{
    if (auto* cad = dynamic_cast<nlib::TOCC_CADFilePart*>(node)) {
        const auto it = teile.find(QFileInfo(cad->FileName()).completeBaseName());
        koerper.push_back({cad, it == teile.end() ? nullptr : it->second});
    } else if (auto* part = dynamic_cast<nlib::TOCC_Part*>(node)) {
        const auto it = teile.find(u"name:"_s + part->GetName());
        if (it != teile.end())
            koerper.push_back({part, it->second});
    }
    if (auto* a = dynamic_cast<nlib::TOCC_Assembly*>(node))
        for (int32_t i = 0; i < a->GetCount(); ++i)
            Koerper(a->GetNode(i), teile, koerper);
}

/// Shows only the nodes on the way to the bodies (and the bodies): the document then saves
/// these alone. True when the node stays shown.
bool NurZeigen(nlib::TOCC_Node* node, const std::set<nlib::TOCC_Node*>& zeigen)
{
    bool sichtbar = zeigen.count(node) > 0;
    if (auto* a = dynamic_cast<nlib::TOCC_Assembly*>(node))
        for (int32_t i = 0; i < a->GetCount(); ++i)
            sichtbar = NurZeigen(a->GetNode(i), zeigen) || sichtbar;
    node->SetVisible(sichtbar);
    return sichtbar;
}

/// The volume of the solid of revolution about Z of the closed outline (x = radius, z), by
/// Pappus: each edge adds pi/3 dz (x0^2 + x0 x1 + x1^2).
double DrehVolumen(const std::vector<std::pair<double, double>>& xz)
{
    double v = 0;
    for (size_t i = 0; i < xz.size(); ++i) {
        const auto [x0, z0] = xz[i];
        const auto [x1, z1] = xz[(i + 1) % xz.size()];
        v += (z1 - z0) * (x0 * x0 + x0 * x1 + x1 * x1);
    }
    return std::abs(v) * std::numbers::pi / 3;
}

double ZylinderVolumen(double d, double h) { return std::numbers::pi * d * d / 4 * h; }

double RohrVolumen(double d, double s, double l) { return ZylinderVolumen(d, l) - ZylinderVolumen(d - 2 * s, l); }

/// The volume the body of the part was made with: from the parameters its part builder takes
/// (welding-neck and blind flanges, reducers), from the demo generator's shapes of the parts it
/// builds itself from their stored dimensions, or from the separator console's own section; 0
/// for a part the test knows no figure of.
double SollVolumen(TTDBBauteil* b)
{
    // The generator's consoles: a standing console is a tube of 60.3 x 2.9 on a base plate of
    // 200 x 200 x 8; a wall console an angle of 60 x 60 x 6 with a wall plate of 150 x 150 x 8;
    // a wall fixing a flat bar of 40 x 5 with a wall plate of 80 x 80 x 5 and, enclosing the
    // insulation, a clamp of 40 x 40 x 5.
    if (auto* stand = dynamic_cast<TBauStandKonsole*>(b))
        return RohrVolumen(60.3, 2.9, stand->MinHoehe() - 8) + 200.0 * 200 * 8;
    if (auto* wand = dynamic_cast<TBauWandKonsole*>(b))
        return (60.0 * 6 + 6.0 * 54) * wand->Ausladung() + 150.0 * 150 * 8;
    if (auto* bef = dynamic_cast<TBauWandbefestigung*>(b))
        return 40.0 * 5 * bef->Ausladung() + 80.0 * 80 * 5 + (bef->Isolierung() ? 40.0 * 40 * 5 : 0);
    // A pot: its mantle and its bottom of the sheet's thickness.
    if (auto* topf = dynamic_cast<TBauKonsoleTopf*>(b))
        return RohrVolumen(topf->Durchm(), topf->Wandst(), topf->Hoehe() - topf->Wandst()) +
               ZylinderVolumen(topf->Durchm(), topf->Wandst());
    // A loose flange: the ring of its row.
    if (auto* los = dynamic_cast<TBauLosFlansch*>(b))
        return RohrVolumen(los->FlanschDurchm(), (los->FlanschDurchm() - los->InnenDurchmesser()) / 2,
                           los->FlanschHoehe());
    // An oval-flange nozzle: the tube of its thread's diameter and the plate as a full disc.
    if (auto* oval = dynamic_cast<TBauOvalFlansch*>(b))
        return RohrVolumen(oval->GetDurchm(), std::min(oval->GetDurchm() / 4, 3.0), oval->Laenge() - oval->FlanschHoehe()) +
               ZylinderVolumen(oval->FlanschDurchm(), oval->FlanschHoehe());
    if (auto* steh = dynamic_cast<TBauHYSStehkonsole*>(b)) {
        const nlib::TNLPoint2dArray p = steh->Section();
        double flaeche = 0;
        for (size_t i = 0; i < p.size(); ++i)
            flaeche += p[i].X * p[(i + 1) % p.size()].Y - p[(i + 1) % p.size()].X * p[i].Y;
        return std::abs(flaeche) / 2 * steh->Profilbreite();
    }
    std::unique_ptr<nlib::TOCC_Node> part(b->CreatePart());
    if (auto* f = dynamic_cast<nlib::TWeldingNeckFlangePart*>(part.get())) {
        // The bolt holes run through the plate outside the raised face.
        EXPECT_GE(f->K() - f->L(), f->d1() + 2 * f->f1());
        EXPECT_GT(f->K() - f->L(), f->N1());
        const double innen = f->A() / 2 - f->S();
        return DrehVolumen({{innen, 0},
                            {f->A() / 2, 0},
                            {f->A() / 2, f->H3()},
                            {f->N1() / 2, f->H2() - f->c2()},
                            {f->D() / 2, f->H2() - f->c2()},
                            {f->D() / 2, f->H2() - f->f1()},
                            {f->d1() / 2 + f->f1(), f->H2() - f->f1()},
                            {f->d1() / 2, f->H2()},
                            {innen, f->H2()}}) -
               f->Anzahl() * ZylinderVolumen(f->L(), f->c2() - f->f1());
    }
    if (auto* f = dynamic_cast<nlib::TBlankFlangePart*>(part.get())) {
        EXPECT_GE(f->K() - f->L(), f->d1() + 2 * f->f());
        return DrehVolumen({{0, 0}, {f->D() / 2, 0}, {f->D() / 2, f->C() - f->f()}, {f->d1() / 2 + f->f(), f->C() - f->f()},
                            {f->d1() / 2, f->C()}, {0, f->C()}}) -
               f->Anzahl() * ZylinderVolumen(f->L(), f->C() - f->f());
    }
    if (auto* r = dynamic_cast<nlib::TReducerPart*>(part.get())) {
        // A frustum's wall; the eccentric one has the same by Cavalieri.
        const double rt = r->DiameterTop() / 2, rb = r->DiameterBottom() / 2, t = r->WallThickness();
        return DrehVolumen({{rb - t, 0}, {rb, 0}, {rt, r->Length()}, {rt - t, r->Length()}});
    }
    return 0;
}

/// The volumes of the solids of a STEP file as the kernel reads it back through K40OCC's
/// STEP reader (the measuring program beside the tests).
std::vector<double> StepVolumen(const QString& file)
{
    QProcess p;
    // The kernel's readers keep some memory to the end; the sanitizer would fail the program.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"ASAN_OPTIONS"_s, u"detect_leaks=0"_s);
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationDirPath() + u"/k40occ-step-volumes"_s, {file});
    EXPECT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    std::vector<double> v;
    for (const QByteArray& zeile : p.readAllStandardOutput().split('\n'))
        if (zeile.startsWith("solid "))
            v.push_back(zeile.mid(6).trimmed().toDouble());
    return v;
}

class KP7DemoProdukte : public KP7VerteilerDemo {
protected:
    KP7DemoProdukte()
    {
        k40::CreateDemoAusschreibungsText(katalog);
        TDB()->Root()->BauteilGrp()->IterateBauteil([&](TTDBBauteil* b, bool&) {
            teile[b->ArtikelNr()] = b;
            if (dynamic_cast<TBauHYSStehkonsole*>(b))
                teile[u"name:"_s + b->GetName()] = b;
        });
    }

    struct TGeplant {
        std::string Name;
        Tk40Modul* Modul;
        Tk40Product* Produkt;
    };
    /// One distributor of every kind and one separator of every kind, planned as the tests
    /// above plan them.
    std::vector<TGeplant> PlanAlle()
    {
        std::vector<TGeplant> alle;
        for (TVerteilerTyp typ : kVerteilerTypen) {
            Tk40Verteiler* v = Plan(typ);
            EXPECT_NE(v, nullptr);
            if (v)
                alle.push_back({"Verteiler " + std::to_string(int(typ)), dynamic_cast<Tk40Modul*>(v->Parent()), v});
        }
        for (THYSTyp typ : kHYSTypen) {
            Tk40HYS* h = PlanWeiche(typ);
            if (h)
                alle.push_back({"Weiche " + std::to_string(int(typ)), dynamic_cast<Tk40Modul*>(h->Parent()), h});
        }
        for (const TGeplant& g : alle)
            EXPECT_NE(g.Modul, nullptr) << g.Name;
        return alle;
    }
    /// The product's tender-text articles with every accessory it offers chosen.
    k40::TK40AusschrTextArtikelGrp* TexteMitZubehoer(Tk40Modul* AModul)
    {
        k40::TK40AusschrTextArtikelGrp* grp = AModul->AusgabeGrp()->AusschreibungstextGrp()->ArtikelGrp();
        grp->Execute();
        std::vector<int32_t> tags;
        grp->IterateAUTextZubehoerRec([&](k40::TK40AUTextZubehoerRec* r) {
            if (r->FVisible && r->FEnabled)
                tags.push_back(r->FTag);
        });
        for (int32_t tag : tags)
            grp->SetZubehoerActive(tag, true);
        grp->Execute();
        return grp;
    }
    std::vector<TKoerper> KoerperIn(nlib::TOCC_Document& ADoc) const
    {
        std::vector<TKoerper> k;
        Koerper(ADoc.Root(), teile, k);
        return k;
    }

    k40::TAusschreibungsText katalog;
    nlib::ScopedSlot<k40::TAusschreibungsText*> installiert{k40::AusschreibungsTextSlot(), &katalog};
    std::map<QString, TTDBBauteil*> teile;
};

// Every flange, console and reducer the product is made of has its body in the 3-D document:
// the flanges and reducers of the parts list (a flanged nozzle piece brings its flange), the
// consoles the tender text offers for a distributor and the separator's four standing consoles,
// counted by kind, the consoles by their article.
TEST_F(KP7DemoProdukte, EveryFlangeConsoleAndReducerHasItsBody)
{
    nlib::ShutdownOcc();
    nlib::TOCC occ(nlib::TOccLibraryHandler::SystemLibraryPath(), tdb40::test::DemoMediaPath());
    tdb40::test::UseDemoMediaKeys();
    nlib::ScopeExit weg([] { nlib::ShutdownOcc(); });
    ASSERT_TRUE(nlib::OccAvailable());
    std::map<TArt, int32_t> insgesamt;
    for (const TGeplant& g : PlanAlle()) {
        SCOPED_TRACE(g.Name);
        std::map<TArt, int32_t> soll;
        Tk40ProductArtikelList* liste = g.Modul->AusgabeGrp()->MaterialAusgabeGrp()->ProductArtikelList();
        for (int32_t i = 0; i < liste->GetCount(); ++i)
            if (const std::optional<TArt> art = ArtVon(liste->Artikel(i)->GetTDBBauteil()); art && *art != TArt::Konsole)
                soll[*art] += liste->Artikel(i)->GetAnzahl();
        std::map<QString, int32_t> sollKonsolen;
        if (auto* steh = dynamic_cast<k40::Tk40HYSVierkantKonsoleGrp*>(g.Produkt->GetKonsoleGrp())) {
            ASSERT_NE(steh->SVStehkonsoleLink()->TypedObject(), nullptr);
            sollKonsolen[steh->SVStehkonsoleLink()->TypedObject()->ArtikelNr()] = 4;
        } else if (dynamic_cast<Tk40Verteiler*>(g.Produkt)) {
            TexteMitZubehoer(g.Modul)->IterateAusschrTextArtikel([&](k40::TK40AusschrTextArtikel* a, bool&) {
                if (a->ArtikelTyp() == TArtikelTyp::atKonsole)
                    sollKonsolen[a->ArtikelNr()] += a->Anzahl();
            });
            EXPECT_FALSE(sollKonsolen.empty());
        }
        // The small separator's wall fixing is offered in its tender text, but its console
        // group builds no body; the round separators have no console.
        for (const auto& [nr, n] : sollKonsolen)
            soll[TArt::Konsole] += n;

        std::unique_ptr<nlib::TOCC_Document> doc(g.Produkt->CreateGraphic3D());
        std::map<TArt, int32_t> ist;
        std::map<QString, int32_t> istKonsolen;
        for (const TKoerper& k : KoerperIn(*doc)) {
            ASSERT_NE(k.Teil, nullptr) << k.Node->GetName().toStdString();
            if (const std::optional<TArt> art = ArtVon(k.Teil)) {
                ++ist[*art];
                if (*art == TArt::Konsole)
                    ++istKonsolen[k.Teil->ArtikelNr()];
            }
        }
        for (TArt art : kArten) {
            EXPECT_EQ(ist[art], soll[art]) << ArtName(art);
            insgesamt[art] += ist[art];
        }
        EXPECT_EQ(istKonsolen, sollKonsolen);
        // Every product but the small separator is connected by flanges.
        if (g.Name != "Weiche " + std::to_string(int(THYSTyp::hysKlein)))
            EXPECT_GE(ist[TArt::Flansch], 1);
        doc->Display();
        EXPECT_EQ(doc->Root()->ErrorList().Count(), 0) << doc->Root()->ErrorList().Strings(0).toStdString();
    }
    // The reduced nozzle of the type Q brings a reducer.
    EXPECT_GE(insgesamt[TArt::Reduzierung], 1);
}

// The STEP export of each kind's bodies, read back by the kernel through K40OCC's STEP reader,
// holds their solids with the volume they were made with, within 1 %.
TEST_F(KP7DemoProdukte, TheStepExportHoldsTheBodiesWithTheVolumesTheyWereMadeWith)
{
    nlib::ShutdownOcc();
    nlib::TOCC occ(nlib::TOccLibraryHandler::SystemLibraryPath(), tdb40::test::DemoMediaPath());
    tdb40::test::UseDemoMediaKeys();
    nlib::ScopeExit weg([] { nlib::ShutdownOcc(); });
    ASSERT_TRUE(nlib::OccAvailable());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int32_t gemessen = 0;
    for (const TGeplant& g : PlanAlle()) {
        SCOPED_TRACE(g.Name);
        std::unique_ptr<nlib::TOCC_Document> doc(g.Produkt->CreateGraphic3D());
        const std::vector<TKoerper> koerper = KoerperIn(*doc);
        for (TArt art : kArten) {
            SCOPED_TRACE(ArtName(art));
            std::set<nlib::TOCC_Node*> zeigen;
            double soll = 0;
            for (const TKoerper& k : koerper)
                if (k.Teil && ArtVon(k.Teil) == art) {
                    const double v = SollVolumen(k.Teil);
                    EXPECT_GT(v, 0) << "no volume figure for " << k.Teil->ClassName().toStdString();
                    soll += v;
                    zeigen.insert(k.Node);
                }
            if (zeigen.empty())
                continue;
            NurZeigen(doc->Root(), zeigen);
            const QString datei = dir.filePath(u"teile.step"_s);
            doc->Save(datei);
            EXPECT_EQ(doc->Root()->ErrorList().Count(), 0) << doc->Root()->ErrorList().Strings(0).toStdString();
            const std::vector<double> solids = StepVolumen(datei);
            // A body may be made of several solids (a console's tube and base plate).
            EXPECT_GE(solids.size(), zeigen.size());
            double ist = 0;
            for (double v : solids) {
                EXPECT_GT(v, 0);
                ist += v;
            }
            EXPECT_NEAR(ist, soll, 0.01 * soll) << zeigen.size() << " bodies";
            ++gemessen;
        }
    }
    // Flanges on all but the small separator, consoles on the distributors and the square
    // separators, the type Q's reducer.
    EXPECT_EQ(gemessen, 13 + 11 + 1);
}

// Every kind of flange, console and reducer body the demo media hold, read back from its STEP
// export, has the volume it was made with: the first and the last part of each class.
TEST_F(KP7DemoProdukte, EveryKindOfBodyInTheMediaHasTheVolumeItWasMadeWith)
{
    nlib::ShutdownOcc();
    nlib::TOCC occ(nlib::TOccLibraryHandler::SystemLibraryPath(), tdb40::test::DemoMediaPath());
    tdb40::test::UseDemoMediaKeys();
    nlib::ScopeExit weg([] { nlib::ShutdownOcc(); });
    ASSERT_TRUE(nlib::OccAvailable());
    const QString brep = QDir(tdb40::test::DemoMediaPath()).filePath(u"BREP/"_s);
    std::map<QString, std::vector<TTDBBauteil*>> proKlasse;
    TDB()->Root()->BauteilGrp()->IterateBauteil([&](TTDBBauteil* b, bool&) {
        if (ArtVon(b) && QFileInfo::exists(brep + b->ArtikelNr() + u".brep"_s))
            proKlasse[b->ClassName()].push_back(b);
    });
    // Welding-neck, blind and loose flanges, oval flanges, both reducers, standing and wall
    // consoles, wall fixings and console pots.
    EXPECT_GE(proKlasse.size(), 10u);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto& [klasse, liste] : proKlasse)
        for (TTDBBauteil* b : {liste.front(), liste.back()}) {
            SCOPED_TRACE(b->ArtikelNr().toStdString());
            const double soll = SollVolumen(b);
            EXPECT_GT(soll, 0) << "no volume figure for " << klasse.toStdString();
            nlib::TOCC_Document doc;
            doc.Root()->Add(new nlib::TOCC_CADFilePart(nullptr, brep + b->ArtikelNr() + u".brep"_s));
            const QString datei = dir.filePath(u"teil.step"_s);
            doc.Save(datei);
            EXPECT_EQ(doc.Root()->ErrorList().Count(), 0) << doc.Root()->ErrorList().Strings(0).toStdString();
            double ist = 0;
            for (double v : StepVolumen(datei))
                ist += v;
            EXPECT_NEAR(ist, soll, 0.01 * soll);
        }
}

// Every accessory line of every planned product's tender text, with every accessory the
// product offers chosen, has its long and its short text.
TEST_F(KP7DemoProdukte, EveryTenderTextAccessoryLineHasItsTexts)
{
    int32_t zeilen = 0;
    for (const TGeplant& g : PlanAlle()) {
        SCOPED_TRACE(g.Name);
        int32_t zubehoer = 0;
        TexteMitZubehoer(g.Modul)->IterateAusschrTextArtikel([&](k40::TK40AusschrTextArtikel* a, bool&) {
            if (a->ArtikelTyp() == TArtikelTyp::atVerteiler || a->ArtikelTyp() == TArtikelTyp::atHYS)
                return;
            SCOPED_TRACE(a->ArtikelNr().toStdString());
            ++zubehoer;
            EXPECT_FALSE(a->AuTxtLang().trimmed().isEmpty());
            EXPECT_FALSE(a->AuTxtKurz().trimmed().isEmpty());
            EXPECT_FALSE(a->Bezeichnung().trimmed().isEmpty());
            EXPECT_GT(a->Anzahl(), 0);
        });
        // Each distributor has its valves, consoles, drain and plate; the small separator
        // its wall fixing.
        if (dynamic_cast<Tk40Verteiler*>(g.Produkt) || g.Name == "Weiche " + std::to_string(int(THYSTyp::hysKlein)))
            EXPECT_GE(zubehoer, 1);
        zeilen += zubehoer;
    }
    // Eight distributors with insulation, console, drain channel and its holder and plates;
    // the stainless fixed chamber with its console and plates; a separator's line.
    EXPECT_GE(zeilen, 8 * 6 + 2 + 1);
}

} // namespace
} // namespace kp7
