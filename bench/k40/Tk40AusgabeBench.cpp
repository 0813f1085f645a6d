// A module's outputs on the demo parts database.
//
// GetAUText: 20 distributor modules, each with its outputs cleared as after a change, write their
// tender text in both versions; every template of the catalogue is 2–5 KB long and names the
// distributor's parameters and sections. Goal (Release): under 100 ms for the 20 modules.
//
// Material: a demo distributor of 4 sections (angle links between them) with 60 or 120 flanged
// DN 50 nozzles per section, half on top and half underneath, the output group cleared as after
// a change; first the total weight (which builds the product list and the lists it needs), then
// all 18 lists. Every nozzle hands in its tube and flange, the sections their chamber profiles,
// ends and joints. Goal: under 100 ms for 60, the larger at most 2.5 times that.
#include <benchmark/benchmark.h>

#include "K40BenchDemo.h"
#include "K40BenchModul.h"

#include "k40/K40Init.h"
#include "k40/abschnitt/Tk40Abschnitt.h"
#include "k40/appl/Tk40Modul.h"
#include "k40/appl/Tk40TDBData.h"
#include "k40/ausgabe/Tk40AusgabeGrp.h"
#include "k40/ausgabe/material/Tk40ArtikelList.h"
#include "k40/ausgabe/material/Tk40ArtikelSumme.h"
#include "k40/ausgabe/material/Tk40MaterialAusgabeGrp.h"
#include "k40/ausschreibung/TAuTxtFile.h"
#include "k40/ausschreibung/TAusschreibungsText.h"
#include "k40/ausschreibung/TK40AusschreibungstextGrp.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/stutzen/Tk40AbsolutStutzen.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "nlib/app/NLibAppInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/core/Rtti.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLOwner.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSuperValue.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "nlib/util/ProcessSlot.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Init.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/finder/Tk40TDBQuery.h"
#include "tdb40demo/TDB40Demo.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>


namespace k40::ausgabebench {

/// A distributor module keeping its links in an owner that reads the database's objects.
class AusgabeBenchModul : public Tk40Modul {
    NL_OBJECT(AusgabeBenchModul, Tk40Modul)
public:
    explicit AusgabeBenchModul(nlib::TNLCustomNode* parent = nullptr) : Tk40Modul(parent), m_owner(new nlib::TNLOwner)
    {
        SetProductTyp(tdb40::Tk40ProductTyp::Verteiler);
    }
    ~AusgabeBenchModul() override
    {
        FreeAusgabeGrp();
        SVProduct()->SetObjectClass(nullptr);
        delete m_owner;
    }
    nlib::TNLCustomNode* GetOwner() const override { return m_owner; }
    nlib::TNLCustomNode* GetUpdateRoot() override { return this; }
    void SetTDB(nlib::TNLOwner* tdb) { m_owner->SetSubOwner(tdb); }

protected:
    Tk40AusgabeGrp* CreateAusgabeGrp() override { return new Tk40AusgabeGrp(this); }

private:
    nlib::TNLOwner* m_owner;
};

/// The shared benchmark module with its outputs.
class MaterialBenchModul : public bench::TK40BenchModul {
    NL_OBJECT(MaterialBenchModul, bench::TK40BenchModul)
public:
    using bench::TK40BenchModul::TK40BenchModul;

protected:
    Tk40AusgabeGrp* CreateAusgabeGrp() override { return new Tk40AusgabeGrp(this); }
};

/// A section whose length is what the benchmark sets (the manifold sections derive theirs from
/// their nozzle rows, which are not built yet).
class AusgabeBenchAbschnitt : public Tk40Abschnitt {
    NL_OBJECT(AusgabeBenchAbschnitt, Tk40Abschnitt)
public:
    using Tk40Abschnitt::Tk40Abschnitt;
    void ValidateLaenge(nlib::TNLSuperValue*, bool& AValid) override { AValid = true; }
};

/// The distributor with those sections.
class AusgabeBenchVerteiler : public Tk40Verteiler {
    NL_OBJECT(AusgabeBenchVerteiler, Tk40Verteiler)
public:
    using Tk40Verteiler::Tk40Verteiler;
    const nlib::TypeInfo& VerAbschnittClass() const override { return nlib::TypeOf<AusgabeBenchAbschnitt>(); }
};

namespace {

void StartUp()
{
    // The layers are started once per program, with the shared benchmark module.
    bench::StartUpK40Bench();
    static const bool started = [] {
        nlib::TypeRegistry::BeginRegistration(u"K40AusgabeBench");
        nlib::TypeOf<AusgabeBenchModul>();
        nlib::TypeOf<MaterialBenchModul>();
        nlib::TypeOf<AusgabeBenchAbschnitt>();
        nlib::TypeOf<AusgabeBenchVerteiler>();
        nlib::TypeRegistry::EndRegistration();
        return true;
    }();
    (void)started;
}

using TAusgabeBenchDemo = k40::bench::TK40BenchDemo;

TAusgabeBenchDemo& Demo()
{
    static TAusgabeBenchDemo demo;
    return demo;
}

/// The module's product made a distributor and validated; none when that fails.
Tk40Verteiler* NeuerVerteiler(AusgabeBenchModul& AModul)
{
    AModul.SVProduct()->SetObjectClass(&nlib::TypeOf<AusgabeBenchVerteiler>());
    if (!nlib::TNLSuperValue::UpdateAll(&AModul))
        return nullptr;
    auto* p = dynamic_cast<Tk40Verteiler*>(AModul.Product());
    return p && p->FirstVerAbschnitt() ? p : nullptr;
}

/// Every item's templates made 2–5 KB long: the demo template, then sentences naming the
/// distributor's sections and parameters, as many as the item's place asks for.
void LangeVorlagen(nlib::TNLCustomNode* ANode, int32_t& AIndex)
{
    if (auto* item = dynamic_cast<TAuTxtItem*>(ANode)) {
        const int32_t saetze = 11 + (AIndex++ % 3) * 6; // about 2, 3 and 4.5 KB
        QString lang = item->DefineLang();
        for (int32_t i = 0; i < saetze; ++i)
            lang += QStringLiteral(" beginStahl Kammer aus Stahl parKammerGroesse, Länge parKammerLaenge endStahl "
                                   "beginEdelstahl aus Edelstahl endEdelstahl Leistung parLeistungIst bei parDeltaT, "
                                   "parAnzahlAbgaenge Abgänge, Oberfläche parOberflaeche, Artikel parArtikelnr.");
        item->SetDefineLang(lang);
        item->SetDefineKurz(item->DefineKurz() + lang.left(lang.size() / 4));
        return;
    }
    for (int32_t i = 0; i < ANode->GetCount(); ++i)
        if (nlib::TNLCustomNode* c = ANode->GetItem(i))
            LangeVorlagen(c, AIndex);
}

void GetAUText20Module(benchmark::State& state)
{
    StartUp();
    TAusgabeBenchDemo& demo = Demo();
    TAusschreibungsText katalog;
    CreateDemoAusschreibungsText(katalog);
    int32_t index = 0;
    LangeVorlagen(&katalog, index);
    nlib::ScopedSlot<TAusschreibungsText*> installiert(AusschreibungsTextSlot(), &katalog);
    std::vector<std::unique_ptr<AusgabeBenchModul>> module;
    for (int32_t i = 0; i < 20; ++i) {
        auto modul = std::make_unique<AusgabeBenchModul>();
        modul->SetTDB(demo.Tdb);
        Tk40Verteiler* p = NeuerVerteiler(*modul);
        if (!p) {
            state.SkipWithError("a distributor did not validate");
            return;
        }
        nlib::TNLSuperValue::BeginUpdate(modul.get());
        p->FirstVerAbschnitt()->GetSVLaenge()->SetTypedValue(1000 + 100 * i);
        if (!nlib::TNLSuperValue::EndUpdate()) {
            state.SkipWithError("a length was refused");
            return;
        }
        module.push_back(std::move(modul));
    }
    const Tk40AUTextVersions beide{Tk40AUTextVersion::Kurz, Tk40AUTextVersion::Lang};
    qsizetype zeichen = 0;
    for (auto _ : state) {
        zeichen = 0;
        for (auto& modul : module) {
            modul->ClearAusgabe();
            zeichen += modul->AusgabeGrp()->AusschreibungstextGrp()->GetAUText(beide).size();
        }
    }
    state.counters["chars"] = double(zeichen);
}

BENCHMARK(GetAUText20Module)->Unit(benchmark::kMillisecond);

/// The tube dimension of the value in the demo database; none when there is none.
tdb40::TCustomDimension* RohrDimension(tdb40::TTDB40* ATdb, int32_t AWert)
{
    const nlib::TNLCustomNode* list = ATdb->Root()->BasicGrp()->DimensionGrp()->RohrDimensionList();
    for (int32_t i = 0; i < list->GetCount(); ++i)
        if (auto* d = dynamic_cast<tdb40::TCustomDimension*>(list->GetItem(i)); d && d->Wert() == AWert)
            return d;
    return nullptr;
}

void MaterialVierAbschnitte(benchmark::State& state)
{
    StartUp();
    TAusgabeBenchDemo& demo = Demo();
    MaterialBenchModul modul;
    modul.SetTDB(demo.Tdb);
    auto* p = static_cast<Tk40Verteiler*>(modul.Add(&nlib::TypeOf<Tk40Verteiler>()));
    if (!nlib::TNLSuperValue::UpdateAll(&modul)) {
        state.SkipWithError("the distributor did not validate");
        return;
    }
    nlib::TNLSuperValue::BeginUpdate(&modul);
    for (int32_t i = 1; i < 4; ++i)
        p->InsertWinkelAbschnitt(p->GetSVAbschnittList()->Count());
    if (!nlib::TNLSuperValue::EndUpdate()) {
        state.SkipWithError("the sections were refused");
        return;
    }
    // Half of each section's flanged nozzles on top, half underneath; every nozzle hands in
    // its tube and flange.
    const int32_t stutzen = int32_t(state.range(0));
    tdb40::TCustomDimension* dn50 = RohrDimension(demo.Tdb, 50);
    nlib::TNLSuperValue::BeginUpdate(&modul);
    for (int32_t s = 0; s < p->GetAbschnittList()->GetAbschnittCount(); ++s)
        if (auto* a = dynamic_cast<Tk40VerAbschnitt*>(p->GetAbschnittList()->GetAbschnitt(s)))
            for (int32_t i = 0; i < stutzen; ++i) {
                auto* reihe = i % 2 ? a->GetSVSecondaryList() : a->GetSVPrimaryList();
                auto* n = static_cast<Tk40Stutzen*>(reihe->Insert(0, &nlib::TypeOf<Tk40AbstStutzen>()));
                n->SVStutzenTyp()->SetTypedValue(tdb40::TStutzenTyp::stFlansch);
                n->SVDimension()->SetTypedObject(dn50);
            }
    if (!nlib::TNLSuperValue::EndUpdate()) {
        state.SkipWithError("the nozzles were refused");
        return;
    }
    Tk40AusgabeGrp* grp = modul.AusgabeGrp();
    if (!grp) {
        state.SkipWithError("the module made no output group");
        return;
    }
    int32_t artikel = 0;
    int32_t productArtikel = 0;
    for (auto _ : state) {
        modul.ClearAusgabe();
        Tk40MaterialAusgabeGrp* m = grp->MaterialAusgabeGrp();
        benchmark::DoNotOptimize(m->GetSummeGewicht());
        artikel = 0;
        for (Tk40ArtikelList* l : std::initializer_list<Tk40ArtikelList*>{m->ProductArtikelList(), m->ZusatzArtikelList(), m->BauZugabeArtikelList(),
                                   m->Stueckliste(), m->Saegeliste(), m->Kalkulationliste(), m->KammerprofilList(),
                                   m->InterneFertigungList(), m->IsolierungList(), m->LagerteileList(), m->ZubehoerList(),
                                   m->BestellungList(), m->ZwischenrohreList(), m->HuelsenList(), m->ZugankerList(),
                                   m->SaegeteileList(), m->FertigteileList()})
            artikel += l->GetCount();
        benchmark::DoNotOptimize(m->ArtikelSummeList());
        productArtikel = m->ProductArtikelList()->GetCount();
    }
    state.counters["sections"] = double(p->GetAbschnittList()->GetAbschnittCount());
    state.counters["nozzles"] = double(p->GetAbschnittList()->GetStutzenCount(
        {tdb40::Tk40StutzenListMode::Primary, tdb40::Tk40StutzenListMode::Secondary}));
    state.counters["product_articles"] = double(productArtikel);
    state.counters["articles"] = double(artikel);
    state.counters["kg"] = grp->MaterialAusgabeGrp()->GetSummeGewicht().ValueAs(u"kg");
}

BENCHMARK(MaterialVierAbschnitte)->Arg(60)->Arg(120)->Unit(benchmark::kMillisecond);

} // namespace

NL_REGISTER_CLASS(AusgabeBenchModul, "K40AusgabeBench") {}
NL_REGISTER_CLASS(MaterialBenchModul, "K40AusgabeBench") {}
NL_REGISTER_CLASS(AusgabeBenchAbschnitt, "K40AusgabeBench") {}
NL_REGISTER_CLASS(AusgabeBenchVerteiler, "K40AusgabeBench") {}

} // namespace k40::ausgabebench
