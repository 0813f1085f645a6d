// One distributor of every kind planned in the application's project on the demo parts database
// as a planner plans it: a flanged nozzle with a valve, the definition's console and an
// insulation. Its front and top views show the console through the pictograms of the demo media
// and the nozzle with its flange and valve; its 3-D document holds the CAD bodies of the
// welding-neck flange and the console. The separators of every kind build their flanged
// connections from the CAD files too, and the consoles carry the numbers and titles the tender
// texts choose by.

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

#include <QFileInfo>

#include <functional>
#include <map>
#include <memory>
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

    /// The distributor of the kind on its first definition with a flanged nozzle on top of its
    /// first chamber in the middle of the first section, a valve on it and the last insulation
    /// its definition offers.
    Tk40Verteiler* Plan(TVerteilerTyp ATyp)
    {
        Tk40Modul* modul = project->InsertModul(-1, Tk40ProductTyp::Verteiler);
        auto* v = dynamic_cast<Tkp7Verteiler*>(modul->Product());
        EXPECT_NE(v, nullptr);
        if (!v)
            return nullptr;
        EXPECT_TRUE(Change([&] { v->GetSVVerteilerTyp()->SetTypedValue(ATyp); }));
        // The module holds the product; a validation may have put a new one in its place.
        v = dynamic_cast<Tkp7Verteiler*>(modul->Product());
        Tk40Abschnitt* abschnitt = v->GetAbschnittList()->GetAbschnitt(0);
        if (!abschnitt)
            return v;
        EXPECT_TRUE(Change([&] {
            auto* s = static_cast<Tk40VerExtraStutzen*>(abschnitt->GetSVExtraList()->Add(&TypeOf<Tk40VerExtraStutzen>()));
            s->SVVerteilerSeite()->SetTypedValue(nlib::TNLSide::Above);
            s->SVStutzenTyp()->SetTypedValue(TStutzenTyp::stFlansch);
            s->SVKammerIndex()->SetTypedValue(0);
            s->SVRelX()->SetTypedValue(abschnitt->GetSVLaenge()->TypedValue() / 2);
        }));
        if (abschnitt->GetExtraList()->GetCount() == 0)
            return v;
        Tk40Stutzen* s = abschnitt->GetExtraList()->GetListItem(0);
        // DN 50 at PN 16, a size every valve series holds.
        EXPECT_TRUE(Change([&] {
            s->SVDimension()->SetTypedObject(TDB()->Root()->BasicGrp()->DimensionGrp()->RohrDimensionList()->FindDim(50));
            s->SVNenndruck()->SetTypedValue(TNenndruckTyp::pn16);
        }));
        // The valve: the first standard the segment offers for the nozzle.
        if (auto* armatur = dynamic_cast<Tk40SimpleArmaturSegment*>(s->ArmaturSegment())) {
            TTDB40StdArmaturNorm* norm = nullptr;
            for (int32_t i = 0; i < armatur->SVArmaturNormEnum()->GetCount() && !norm; ++i)
                norm = armatur->SVArmaturNormEnum()->TypedItems(i)->GetTypedObject();
            EXPECT_NE(norm, nullptr) << (s->SVDimension()->TypedObject() ? s->SVDimension()->TypedObject()->GetName().toStdString() : "-")
                                     << " " << armatur->SVEnabled()->TypedValue() << " " << armatur->SVArmaturNormEnum()->GetCount();
            EXPECT_TRUE(Change([&] { armatur->SVArmaturNorm()->SetTypedObject(norm); }));
        }
        TK40VerIsolierung* iso = v->VerIsolierung();
        if (iso && iso->SVIsolierungTypEnum()->GetCount() > 0) {
            const TIsolierungTyp typ = iso->SVIsolierungTypEnum()->GetTypedValue(iso->SVIsolierungTypEnum()->GetCount() - 1);
            EXPECT_TRUE(Change([&] { iso->SVIsolierungTyp()->SetTypedValue(typ); }));
        }
        return v;
    }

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
    for (TVerteilerTyp typ : {TVerteilerTyp::vtEinkammer, TVerteilerTyp::vtRundrohr, TVerteilerTyp::vtDoppelkammer,
                              TVerteilerTyp::vtTypQ, TVerteilerTyp::vtDoppelkKessel, TVerteilerTyp::vtTypQKessel,
                              TVerteilerTyp::vtRundrohrQ, TVerteilerTyp::vtEinkammerFix, TVerteilerTyp::vtDoppelkLunox}) {
        SCOPED_TRACE(int(typ));
        Tk40Verteiler* v = Plan(typ);
        ASSERT_NE(v, nullptr);
        ASSERT_NE(v->GetSVCustomVerteilerDef()->TypedObject(), nullptr);
        Tk40Abschnitt* abschnitt = v->GetAbschnittList()->GetAbschnitt(0);
        ASSERT_NE(abschnitt, nullptr);
        ASSERT_EQ(abschnitt->GetExtraList()->GetCount(), 1);
        Tk40Stutzen* s = abschnitt->GetExtraList()->GetListItem(0);
        EXPECT_TRUE(s->GetSVArmaturExists()->TypedValue());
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
            EXPECT_GT(Linien(armatur.get()), Linien(stutzen.get()));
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
    for (THYSTyp typ : {THYSTyp::hysKlein, THYSTyp::hysVierkant, THYSTyp::hysVierkantROe, THYSTyp::hysRund,
                        THYSTyp::hysRundROe}) {
        SCOPED_TRACE(int(typ));
        Tk40Modul* modul = project->InsertModul(-1, Tk40ProductTyp::HYS);
        auto* h = dynamic_cast<Tk40HYS*>(modul->Product());
        ASSERT_NE(h, nullptr);
        ASSERT_TRUE(Change([&] { h->GetSVHYSTyp()->SetTypedValue(typ); }));
        h = dynamic_cast<Tk40HYS*>(modul->Product());
        ASSERT_NE(h->HYSDef(), nullptr);
        // The small separator hangs on a wall fixing the planner chooses; the others stand on
        // their own consoles.
        if (auto* klein = dynamic_cast<Tk40HYSkleinKonsoleGrp*>(h->GetKonsoleGrp())) {
            TKonsoleDef* def = nullptr;
            for (int32_t i = 0; i < klein->SVKonsoleDefEnum()->GetCount() && !def; ++i)
                def = klein->SVKonsoleDefEnum()->TypedItems(i)->GetTypedObject();
            ASSERT_NE(def, nullptr);
            ASSERT_TRUE(Change([&] { klein->SVKonsoleDef()->SetTypedObject(def); }));
            h = dynamic_cast<Tk40HYS*>(modul->Product());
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

} // namespace
} // namespace kp7
