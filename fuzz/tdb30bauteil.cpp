// An XML export of the earlier database generation imported into catalogue components below a
// database root: the materials first, then plain components, profiles, rated components and end
// caps in lists of the test database, then the insulation, small-part and body-bar groups, the
// steel and stainless tube groups, the steel and stainless pipe-fitting groups and the steel
// profiles with the consoles and mounts that link them from their own paths, each reading the
// master data, its material reference and its own keys, then the conical, flanged and FERNO
// nozzles with the flanges and tubes they link, the FERNO reducers, and the steel and stainless
// nozzle groups. Every fault is raised, never a crash; every imported component answers its
// captions, units, weights and prices, and the material lookup by name; every imported tube
// draws itself in every view and on a chamber in every connection; every fitting answers its
// geometry, drawings and part; every nozzle answers its geometry and drawings, and the nozzle
// groups their nozzle lengths. Last, the whole export goes through the document's import, which
// reaches every list of the catalogue from its root.

#include "nlib/core/NLibInit.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/math/TSIValue.h"
#include "nlib/occ/NLibOccInit.h"
#include "nlib/util/Exception.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/TDB40Init.h"
#include "tdb40/bauteil/BauteilSample.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenGrp.h"
#include "tdb40/bauteil/TDB40BauteilDivers.h"
#include "tdb40/bauteil/TDB40BauteilFERNORedStueck.h"
#include "tdb40/bauteil/TDB40BauteilFlanschGrp.h"
#include "tdb40/bauteil/TDB40BauteilStutzenFlansch.h"
#include "tdb40/bauteil/TDB40BauteilStutzenFlanschFerno.h"
#include "tdb40/bauteil/TDB40BauteilStutzenKonisch.h"
#include "tdb40/bauteil/TDB40BauteilIsolierungGrp.h"
#include "tdb40/bauteil/TDB40BauteilRohrGrp.h"
#include "tdb40/bauteil/TDB40BauteilRohrformteilGrp.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGrp.h"
#include "tdb40/bauteil/TDB40BauteilVerteilerkoerper.h"
#include "tdb40/bauteil/TDB40BauteilKonsoleGrp.h"
#include "tdb40/bauteil/TDB40BauteilProfilGrp.h"
#include "nlib/occ/TOCC_Node.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"
#include "tdb40/types/TDB30Import.h"

#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/occ/TOCC_Node.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

using namespace nlib;
using namespace Qt::StringLiterals;
using namespace tdb40;

// Never shut down: the fuzzer ends the process.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static const TStartUpUnit* const units[] = {&kNLibCoreStartUp, &kNLibMathStartUp, &kNLibGraphicsStartUp,
                                                &kNLibOccStartUp, &kTDB40StartUp};
    StartUpLibraries(units, &test::RegisterBauteilSamples);
    return 0;
}

namespace {

void Exercise(TNLCustomNode* list)
{
    for (int32_t i = 0; i < list->GetCount(); ++i) {
        auto* b = dynamic_cast<TTDBBauteil*>(list->GetItem(i));
        if (!b)
            std::abort();
        (void)b->GetName();
        if (b->ShortName().size() > 1024)
            std::abort();
        (void)b->SpezifischesGewichtText();
        b->SetMELager(Tk40MengenEinheit(b->ArtikelText().size() % 12));
        b->SetMEPreis(Tk40MengenEinheit(b->ArtikelNr().size() % 12));
        b->ResetStammdaten();
        try {
            (void)b->GetGesamtGewicht(TSIValue(1500, u"mm"));
            (void)b->GetGesamtPreis(TSIValue(1500, u"mm"));
            (void)b->GetLagerMenge(TSIValue(1500, u"mm"));
        } catch (const Exception&) {
        }
        // The material by the name the export gave the component.
        b->ValueImport(u"WerkstoffName"_s, b->Benennung());
    }
}

/// The end caps' geometry from imported values: every query either answers or raises the
/// system's own error.
void ExerciseEndboden(TBauEndbodenGrp& grp)
{
    for (int32_t l = 0; l < grp.GetCount(); ++l) {
        TNLCustomNode* list = grp.GetItem(l);
        for (int32_t i = 0; i < list->GetCount(); ++i) {
            auto* ebo = dynamic_cast<TBauCustomEBO*>(list->GetItem(i));
            if (!ebo || ebo->EndbodenTyp() != TBauEndbodenTyp(l + 1))
                std::abort();
            try {
                (void)ebo->GetName();
                (void)ebo->GetMaterialVolumen();
                (void)ebo->GetLichtesVolumen();
                (void)ebo->GetAussenFlaeche();
                (void)ebo->GetSchweissLaenge();
                for (int sight = 0; sight <= 6; ++sight)
                    delete ebo->GetGraphic(TNLSight(sight));
                if (auto* rund = dynamic_cast<TBauCustomRundrohrEBO*>(ebo)) {
                    TNLLine2d line;
                    TNLAngle angle;
                    (void)rund->GetIntersection(rund->Wandst(), rund->Pruefdruck(), line, angle);
                    (void)rund->ObsoletGetStutzenOffset(rund->Pruefdruck());
                }
            } catch (const Exception&) {
            }
        }
    }
}

/// The tubes' geometry and drawings from imported values, alone and on a chamber twice their
/// diameter in every connection. The 3-D library's types are not started here: a threaded
/// tube's part fails on its thread tube and must leave nothing behind.
void ExerciseRohre(TNLCustomNode& grp)
{
    for (int32_t l = 0; l < grp.GetCount(); ++l) {
        TNLCustomNode* list = grp.GetItem(l);
        for (int32_t i = 0; i < list->GetCount(); ++i) {
            auto* rohr = dynamic_cast<TBauCustomRohr*>(list->GetItem(i));
            if (!rohr)
                std::abort();
            try {
                (void)rohr->GetMeasurementTitle();
                (void)rohr->GetLichterQuerschnitt();
                (void)rohr->GetMaterialQuerschnitt();
                (void)rohr->GetAussenUmfang();
                (void)rohr->DimWert();
                (void)rohr->DimName();
                for (int sight = 0; sight <= 6; ++sight) {
                    delete rohr->GetGraphic(TNLSight(sight));
                    for (int typ = 0; typ <= int(TRundrohrAnschlussTyp::InnenEingesch); ++typ)
                        delete rohr->GetGraphic(TNLSight(sight), 100.0, 10, TRundrohrAnschlussTyp(typ), 2 * rohr->GetDurchm(),
                                                rohr->Wandst());
                }
                std::unique_ptr<TOCC_Node>(rohr->CreatePart(100.0));
            } catch (const Exception&) {
            }
        }
    }
}

/// The nozzles' geometry and drawings from imported values, whatever they link: every query
/// answers without a fault of its own.
void ExerciseStutzen(TNLCustomNode* list)
{
    for (int32_t i = 0; i < list->GetCount(); ++i) {
        auto* b = dynamic_cast<TTDBBauteil*>(list->GetItem(i));
        if (!b)
            std::abort();
        (void)b->GetName();
        (void)b->GetMaterialVolumen();
        (void)b->GetLichtesVolumen();
        (void)b->GetAussenFlaeche();
        for (double h : {-1.0, 0.0, 50.0, 1e9})
            (void)b->GetDurchmBeiHoehe(h);
        for (int sight = 0; sight <= 6; ++sight)
            delete b->GetGraphic(TNLSight(sight));
        if (auto* s = dynamic_cast<TBauFlanschStutzen*>(b)) {
            std::vector<double> laengen;
            if (auto* pn = dynamic_cast<TBauFlanschStutzenLinkList*>(list))
                pn->FillStutzenLaengen(s->Dimension(), s->AnschlussDurchm(), laengen);
            s->SetLaenge(s->GetLaenge());
            (void)s->AnschlussWandst();
            (void)s->DimShortName();
        }
        if (auto* k = dynamic_cast<TBauKonischerStutzen*>(b)) {
            k->SetKonuswinkel(k->Konuswinkel());
            (void)k->WirePoints();
        }
    }
}

/// The fittings' geometry from imported values: every query either answers or raises the
/// system's own error; a bend answers the series of its list.
void ExerciseFormteile(TNLCustomNode* node)
{
    for (int32_t i = 0; i < node->GetCount(); ++i) {
        TNLCustomNode* child = node->GetItem(i);
        if (!dynamic_cast<TNLCustomListNode*>(child)) {
            ExerciseFormteile(child);
            continue;
        }
        Exercise(child);
        auto* bogenList = dynamic_cast<TBauBogenLinkList*>(child);
        for (int32_t j = 0; j < child->GetCount(); ++j) {
            auto* rohr = dynamic_cast<TBauCustomRohr*>(child->GetItem(j));
            if (!rohr)
                std::abort();
            if (bogenList && dynamic_cast<TBauBogen*>(rohr)->BogenRadiusTyp() != bogenList->BogenRadiusTyp())
                std::abort();
            try {
                (void)rohr->GetMeasurementTitle();
                (void)rohr->GetLichtesVolumen();
                (void)rohr->GetMaterialVolumen();
                (void)rohr->GetAussenFlaeche();
                (void)rohr->GetSaegeLaenge();
                for (double h : {-1.0, 0.0, rohr->Wandst(), rohr->GetDurchm(), 1e9})
                    (void)rohr->GetDurchmBeiHoehe(h);
                for (int sight = 0; sight <= 6; ++sight)
                    delete rohr->GetGraphic(TNLSight(sight));
                std::unique_ptr<TOCC_Node>(rohr->CreatePart());
                std::unique_ptr<TOCC_Node>(rohr->CreatePart(rohr->Wandst()));
            } catch (const Exception&) {
            }
        }
    }
}

/// The nozzle parts' geometry, drawings and parts from imported values, and the lengths each
/// nozzle type asks for with the dimensions the parts link.
void ExerciseStutzenGrp(TBauStutzenGrp& grp)
{
    std::vector<TNLCustomNode*> lists;
    for (int32_t l = 0; l < grp.GetCount(); ++l)
        lists.push_back(grp.GetItem(l));
    for (int32_t l = 0; l < grp.FlanschStutzenGrp()->GetCount(); ++l)
        lists.push_back(grp.FlanschStutzenGrp()->GetItem(l));
    std::vector<TCustomDimension*> dims{nullptr};
    for (TNLCustomNode* list : lists) {
        if (!dynamic_cast<TNLCustomListNode*>(list))
            continue;
        Exercise(list);
        for (int32_t i = 0; i < list->GetCount(); ++i) {
            auto* b = dynamic_cast<TTDBBauteil*>(list->GetItem(i));
            try {
                (void)b->GetMaterialVolumen();
                (void)b->GetLichtesVolumen();
                (void)b->GetAussenFlaeche();
                (void)b->GetDurchmBeiHoehe(b->GetSaegeLaenge() / 2);
                for (int sight = 0; sight <= 6; ++sight)
                    delete b->GetGraphic(TNLSight(sight));
                delete b->CreatePart(0.0);
                delete b->CreatePart(100.0);
            } catch (const Exception&) {
            }
            if (auto* rohr = dynamic_cast<TBauCustomRohr*>(b))
                dims.push_back(rohr->Dimension());
        }
    }
    std::vector<double> laengen;
    for (TCustomDimension* dim : dims)
        for (int typ = 0; typ <= 14; ++typ)
            for (int pn = 0; pn <= 5; ++pn)
                grp.FillStutzenLaengen(TStutzenTyp(typ), dim, TNenndruckTyp(pn), pn * 10.0, laengen);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("export.xml"));
    {
        QFile f(name);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    test::TBauteilDB db;
    test::TBauteilTestGrp& grp = db.Grp();
    TNLCustomListNode* lists[] = {grp.AddList<test::TTestBauteilList>(), grp.AddList<test::TProfilList>(),
                                  grp.AddList<test::TTestNenndruckList>(), grp.AddList<test::TTestEBOList>()};
    try {
        TTDB30ImportHandler handler(&db.Doc(), name);
        db.Root().BasicGrp()->WerkstoffGrp()->TDB30Import(handler);
        handler.Import(lists[0], uR"(\Bauteile\Test)"_s);
        handler.Import(lists[1], uR"(\Bauteile\Profil)"_s);
        handler.Import(lists[2], uR"(\Bauteile\Nenndruck)"_s);
        handler.Import(lists[3], uR"(\Bauteile\Endboden)"_s);
    } catch (const Exception&) {
    }
    for (TNLCustomListNode* list : lists)
        Exercise(list);

    // Nozzles and the flanges and tubes they link, read by one handler so that the references
    // between them resolve.
    auto* flansche = new TVorschweissFlanschLinkList(&grp, TNenndruckTyp::pn16);
    grp.Add(flansche);
    TNLCustomListNode* stutzen[] = {grp.AddList<TBauNahtlosStahlRohrLinkList>(), flansche,
                                    grp.AddList<TBauKonischerStutzenLinkList>(),
                                    grp.AddList<TBauFERNORedStueckLinkList>()};
    auto* flanschStutzen = new TBauFlanschStutzenLinkList(&grp, TNenndruckTyp::pn16);
    grp.Add(flanschStutzen);
    // FERNO nozzles read as flanged nozzles; they stand on no nipple then.
    auto* ferno = new TBauFernoFlanschStutzenLinkList(&grp, TNenndruckTyp::pn16);
    grp.Add(ferno);
    try {
        TTDB30ImportHandler handler(&db.Doc(), name);
        db.Root().BasicGrp()->WerkstoffGrp()->TDB30Import(handler);
        handler.Import(stutzen[0], uR"(\Bauteile\Rohr)"_s);
        handler.Import(stutzen[1], uR"(\Bauteile\Flansch)"_s);
        handler.Import(stutzen[2], uR"(\Bauteile\Konus)"_s);
        handler.Import(stutzen[3], uR"(\Bauteile\FERNO)"_s);
        handler.Import(flanschStutzen, uR"(\Bauteile\Flanschstutzen)"_s);
        handler.Import(ferno, uR"(\Bauteile\Flanschstutzen)"_s);
    } catch (const Exception&) {
    }
    for (TNLCustomListNode* list : stutzen)
        Exercise(list);
    Exercise(flanschStutzen);
    ExerciseStutzen(stutzen[2]);
    ExerciseStutzen(stutzen[3]);
    ExerciseStutzen(flanschStutzen);
    ExerciseStutzen(ferno);

    // The end-cap group below a steel material group, read from the same export.
    auto* endboden = new TBauEndbodenGrp(&grp);
    grp.Add(endboden);
    try {
        TTDB30ImportHandler handler(&db.Doc(), name);
        db.Root().BasicGrp()->WerkstoffGrp()->TDB30Import(handler);
        endboden->TDB30Import(handler);
    } catch (const Exception&) {
    }
    for (int32_t l = 0; l < endboden->GetCount(); ++l)
        Exercise(endboden->GetItem(l));
    ExerciseEndboden(*endboden);
    // The groups with paths of their own, each import on its own so one fault does not hide
    // the next group.
    auto* iso = new TBauIsolierungGrp(&grp);
    grp.Add(iso);
    auto* divers = new TBauDiversGrp(&grp);
    grp.Add(divers);
    auto* verteiler = new TBauVerteilerkoerperGrp(&grp);
    grp.Add(verteiler);
    auto* stahlRohr = new TBauStahlRohrGrp(&grp);
    grp.Add(stahlRohr);
    grp.SetWerkstoffTyp(TWerkstoffTyp::wsEdelstahl);
    auto* edelstahlRohr = new TBauEdelstahlRohrGrp(&grp);
    grp.Add(edelstahlRohr);
    grp.SetWerkstoffTyp(TWerkstoffTyp::wsNone);
    auto* sonstige = new TBauWSNoneDiversGrp(&grp);
    grp.Add(sonstige);
    const std::function<void(TTDB30ImportHandler&)> imports[] = {
        [&](TTDB30ImportHandler& h) { iso->TDB30Import(h); },
        [&](TTDB30ImportHandler& h) { divers->TDB30Import(h); },
        [&](TTDB30ImportHandler& h) { verteiler->TDB30Import(h); },
        [&](TTDB30ImportHandler& h) { sonstige->TDB30Import(h); },
        // The tubes link the materials and dimensions the same export gives.
        [&](TTDB30ImportHandler& h) {
            db.Root().BasicGrp()->WerkstoffGrp()->TDB30Import(h);
            db.Root().BasicGrp()->DimensionGrp()->TDB30Import(h);
            stahlRohr->TDB30Import(h);
        },
        [&](TTDB30ImportHandler& h) {
            db.Root().BasicGrp()->WerkstoffGrp()->TDB30Import(h);
            db.Root().BasicGrp()->DimensionGrp()->TDB30Import(h);
            edelstahlRohr->TDB30Import(h);
        },
    };
    for (const auto& run : imports) {
        try {
            TTDB30ImportHandler handler(&db.Doc(), name);
            run(handler);
        } catch (const Exception&) {
        }
    }
    // The nozzle groups of both materials, each import on its own.
    auto* stahl = new TBauStahlStutzenGrp(&grp, TWerkstoffTyp::wsStahl);
    grp.Add(stahl);
    auto* edelstahl = new TBauEdelstahlStutzenGrp(&grp, TWerkstoffTyp::wsEdelstahl);
    grp.Add(edelstahl);
    for (TBauStutzenGrp* stutzenGrp : {static_cast<TBauStutzenGrp*>(stahl), static_cast<TBauStutzenGrp*>(edelstahl)}) {
        try {
            TTDB30ImportHandler handler(&db.Doc(), name);
            db.Root().BasicGrp()->DimensionGrp()->TDB30Import(handler);
            stutzenGrp->TDB30Import(handler);
        } catch (const Exception&) {
        }
        ExerciseStutzenGrp(*stutzenGrp);
    }
    for (TNLCustomNode* g : {static_cast<TNLCustomNode*>(iso->VierkantIsoGrp()), static_cast<TNLCustomNode*>(iso->RundIsoGrp()),
                             static_cast<TNLCustomNode*>(iso), static_cast<TNLCustomNode*>(divers),
                             static_cast<TNLCustomNode*>(verteiler), static_cast<TNLCustomNode*>(sonstige),
                             static_cast<TNLCustomNode*>(stahlRohr), static_cast<TNLCustomNode*>(edelstahlRohr)})
        for (int32_t i = 0; i < g->GetCount(); ++i)
            if (auto* list = dynamic_cast<TNLCustomListNode*>(g->GetItem(i)))
                Exercise(list);
    ExerciseRohre(*stahlRohr);
    ExerciseRohre(*edelstahlRohr);

    // The steel profiles of a steel group from their own paths, then the consoles and mounts
    // (which the console group does not import itself) from lists of their own, linking the
    // profiles and end caps read before them. Every drawing and part of them is made.
    grp.SetWerkstoffTyp(TWerkstoffTyp::wsStahl);
    auto* profil = new TBauProfilGrp(&grp);
    grp.Add(profil);
    auto* konsole = new TBauKonsoleGrp(&grp);
    grp.Add(konsole);
    try {
        TTDB30ImportHandler handler(&db.Doc(), name);
        db.Root().BasicGrp()->WerkstoffGrp()->TDB30Import(handler);
        profil->TDB30Import(handler);
        endboden->TDB30Import(handler);
        for (int32_t l = 0; l < konsole->GetCount(); ++l) {
            auto* list = static_cast<TNLCustomListNode*>(konsole->GetItem(l));
            handler.Import(list, uR"(\Bauteile\Konsole\)"_s + list->GetName());
        }
        konsole->TDB30Import(handler);
    } catch (const Exception&) {
    }
    for (TNLCustomNode* g : {static_cast<TNLCustomNode*>(profil), static_cast<TNLCustomNode*>(konsole)})
        for (int32_t l = 0; l < g->GetCount(); ++l) {
            TNLCustomNode* list = g->GetItem(l);
            Exercise(list);
            for (int32_t i = 0; i < list->GetCount(); ++i) {
                auto* b = dynamic_cast<TTDBBauteil*>(list->GetItem(i));
                if (!b)
                    std::abort();
                try {
                    (void)b->GetLichterQuerschnitt();
                    (void)b->GetMaterialQuerschnitt();
                    (void)b->GetAussenUmfang();
                    (void)b->GetMaterialVolumen();
                    (void)b->GetAussenFlaeche();
                    for (int sight = 0; sight <= 6; ++sight) {
                        delete b->GetGraphic(TNLSight(sight));
                        delete b->GetGraphic(TNLSight(sight), 300.0, 30);
                    }
                    delete b->CreatePart(300.0);
                    TOCC_Node* node = nullptr;
                    if (b->CreateGraphic3D(nullptr, node))
                        delete node;
                } catch (const Exception&) {
                }
            }
        }

    // The pipe fittings of the steel and the stainless branch, each from its own paths.
    grp.SetWerkstoffTyp(TWerkstoffTyp::wsStahl);
    auto* stahlFormteile = new TBauStahlRohrformteilGrp(&grp);
    grp.Add(stahlFormteile);
    grp.SetWerkstoffTyp(TWerkstoffTyp::wsEdelstahl);
    auto* edelFormteile = new TBauEdelstahlRohrformteilGrp(&grp);
    grp.Add(edelFormteile);
    for (TBauRohrformteilGrp* formteile : {static_cast<TBauRohrformteilGrp*>(stahlFormteile),
                                           static_cast<TBauRohrformteilGrp*>(edelFormteile)}) {
        try {
            TTDB30ImportHandler handler(&db.Doc(), name);
            db.Root().BasicGrp()->WerkstoffGrp()->TDB30Import(handler);
            db.Root().BasicGrp()->DimensionGrp()->TDB30Import(handler);
            formteile->TDB30Import(handler);
        } catch (const Exception&) {
        }
        ExerciseFormteile(formteile);
    }
    // The legacy export holds no nipples, and the stainless eccentric reducers stay out.
    if (edelFormteile->ReduzierungExzList()->GetCount() != 0 || stahlFormteile->AnschweissnippelList()->GetCount() != 0)
        std::abort();

    // The whole catalogue through the document's import: every list of steel, stainless and
    // the other parts reached from the root; a failed run hands over no document.
    try {
        std::unique_ptr<TTDB40> imported = ImportTDB30(name);
        if (!imported)
            std::abort();
        std::vector<TNLCustomNode*> filled;
        imported->Root()->BauteilGrp()->IterateBauteil([&](TTDBBauteil* b, bool&) {
            if (filled.empty() || filled.back() != b->Parent())
                filled.push_back(b->Parent());
        });
        for (TNLCustomNode* list : filled)
            Exercise(list);
    } catch (const Exception&) {
    }
    return 0;
}
