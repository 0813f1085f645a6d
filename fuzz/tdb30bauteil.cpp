// An XML export of the earlier database generation imported into catalogue components below a
// database root: the materials first, then plain components, profiles, rated components and end
// caps in lists of the test database, then the insulation, small-part and body-bar groups from
// their own paths, each reading the master data, its material reference and its own keys. Every fault is raised, never a crash; every imported component answers its
// captions, units, weights and prices, and the material lookup by name.

#include "nlib/core/NLibInit.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/math/TSIValue.h"
#include "nlib/occ/NLibOccInit.h"
#include "nlib/util/Exception.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Init.h"
#include "tdb40/bauteil/BauteilSample.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenGrp.h"
#include "tdb40/bauteil/TDB40BauteilDivers.h"
#include "tdb40/bauteil/TDB40BauteilIsolierungGrp.h"
#include "tdb40/bauteil/TDB40BauteilVerteilerkoerper.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"
#include "tdb40/types/TDB30Import.h"

#include "nlib/graphics/NLib5Graphic.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>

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
    grp.SetWerkstoffTyp(TWerkstoffTyp::wsNone);
    auto* sonstige = new TBauWSNoneDiversGrp(&grp);
    grp.Add(sonstige);
    const std::function<void(TTDB30ImportHandler&)> imports[] = {
        [&](TTDB30ImportHandler& h) { iso->TDB30Import(h); },
        [&](TTDB30ImportHandler& h) { divers->TDB30Import(h); },
        [&](TTDB30ImportHandler& h) { verteiler->TDB30Import(h); },
        [&](TTDB30ImportHandler& h) { sonstige->TDB30Import(h); },
    };
    for (const auto& run : imports) {
        try {
            TTDB30ImportHandler handler(&db.Doc(), name);
            run(handler);
        } catch (const Exception&) {
        }
    }
    for (TNLCustomNode* g : {static_cast<TNLCustomNode*>(iso->VierkantIsoGrp()), static_cast<TNLCustomNode*>(iso->RundIsoGrp()),
                             static_cast<TNLCustomNode*>(iso), static_cast<TNLCustomNode*>(divers),
                             static_cast<TNLCustomNode*>(verteiler), static_cast<TNLCustomNode*>(sonstige)})
        for (int32_t i = 0; i < g->GetCount(); ++i)
            if (auto* list = dynamic_cast<TNLCustomListNode*>(g->GetItem(i)))
                Exercise(list);
    return 0;
}
