// The enquiry of a project: N modules of 30 tender-text articles each, the letter built on A4
// pages with its addresses, the article table over all modules and the remarks, and written as
// PDF into memory. Ten modules hold 300 articles; the other sizes show how the time grows with
// the modules.
//
// Goal (Release): 10 modules with 300 articles under 1 s, about linear in the modules.
#include <benchmark/benchmark.h>

#include "k40/K40Init.h"
#include "k40/appl/TKommissionData.h"
#include "k40/appl/Tk40Modul.h"
#include "k40/appl/Tk40Project.h"
#include "k40/ausgabe/Tk40AusgabeGrp.h"
#include "k40/ausschreibung/TK40AusschrTextArtikel.h"
#include "k40/intf/Ik40AusschrTextArtikelGrp.h"
#include "kp7/data/Tkp7ProjectData.h"
#include "kp7/doc/KP7Init.h"
#include "kp7/doc/TKP7DocAnschreiben.h"
#include "nlib/app/NLibAppInit.h"
#include "nlib/app/TNLAddress.h"
#include "nlib/core/NLibInit.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/graphics/TNLGraphicDocument.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "tdb40/TDB40Init.h"

#include <QBuffer>
#include <QGuiApplication>

#include <memory>

using namespace Qt::StringLiterals;

// The module's list base is made where a module class is defined.
NL_INSTANTIATE_LIST_NODE(nlib::TNLCustomNode)

namespace {

using namespace nlib;

// Joins the stored article list with the article-group interface in one node, so the texts added
// through the list are the ones handed out through the interface.
class BenchTexte : public k40::TK40AusschrTextArtikelList, public k40::Ik40AusschrTextArtikelGrp {
public:
    using k40::TK40AusschrTextArtikelList::TK40AusschrTextArtikelList;
    bool IterateAusschrTextArtikel(const k40::Tk40AusschrTextArtikelMethod& AMethod) override
    {
        // The class name must stay in front: an unqualified call would come back to this override
        // and recurse without end.
        return k40::TK40AusschrTextArtikelList::IterateAusschrTextArtikel(AMethod);
    }
};

// Appends one node to the base group's own children. If the base holds n items, GetCount gives n +
// 1 and index n is Texte, so GetCount and GetItem must be changed together.
class BenchAusgabeGrp : public k40::Tk40AusgabeGrp {
public:
    explicit BenchAusgabeGrp(TNLCustomNode* AParent) : k40::Tk40AusgabeGrp(AParent), Texte(new BenchTexte(this)) {}
    ~BenchAusgabeGrp() override { delete Texte; }
    int32_t GetCount() const override { return k40::Tk40AusgabeGrp::GetCount() + 1; }
    TNLCustomNode* GetItem(int32_t AIndex) const override
    {
        // Every index except the base's count goes to the base, one out of range included.
        return AIndex == k40::Tk40AusgabeGrp::GetCount() ? Texte : k40::Tk40AusgabeGrp::GetItem(AIndex);
    }
    BenchTexte* Texte;
};

class BenchModul : public k40::Tk40Modul {
public:
    using k40::Tk40Modul::Tk40Modul;
    // The group is freed while the object is still a BenchModul; once the base destructor runs,
    // virtual calls no longer reach this class.
    ~BenchModul() override { FreeAusgabeGrp(); }
    // The unchecked cast relies on CreateAusgabeGrp, which makes a BenchAusgabeGrp and nothing
    // else.
    BenchTexte* Texte() { return static_cast<BenchAusgabeGrp*>(AusgabeGrp())->Texte; }

protected:
    k40::Tk40AusgabeGrp* CreateAusgabeGrp() override { return new BenchAusgabeGrp(this); }
};

class BenchProject : public k40::Tk40Project {
public:
    BenchProject() : FData(new kp7::Tkp7ProjectData(this)) {}
    ~BenchProject() override
    {
        // The modules go first, while GetProjectData still returns a live object; with the two
        // steps exchanged they would be torn down over a deleted one.
        DeleteAll();
        delete FData;
    }
    k40::TK40ProjectData* GetProjectData() const override { return FData; }
    kp7::Tkp7ProjectData* FData;
};

// Fills sender, recipient, order and remarks, then adds AModule modules of 30 articles each. The
// caller owns the project.
std::unique_ptr<BenchProject> MakeProject(int32_t AModule)
{
    auto project = std::make_unique<BenchProject>();
    TNLAddress* a = project->FData->Absender();
    a->SetName1(u"Planungsbüro Nord"_s);
    a->SetStrNr(u"Hafenstraße 7"_s);
    a->SetPLZ(u"20457"_s);
    a->SetOrt(u"Hamburg"_s);
    project->FData->Empfaenger()->SetName1(u"Verteilerbau Süd"_s);
    project->FData->KommissionData()->SetKommission(u"K-4711"_s);
    project->FData->SetBemerkungen(u"Lieferung frei Baustelle.\nBitte Liefertermin bestätigen."_s);
    for (int32_t m = 0; m < AModule; ++m) {
        // Not deleted here: the module is handed to the project, whose destructor calls DeleteAll.
        auto* modul = new BenchModul(project.get());
        project->Add(modul);
        // Module 2 with i = 7 gets 1 + 3 = 4, DN 15 + 35 = 50 and KH-100067. Each module takes a
        // block of 30 numbers, so none repeats, while the nominal widths return after eight
        // articles.
        for (int32_t i = 0; i < 30; ++i)
            modul->Texte()->AddArtikel(tdb40::TArtikelTyp::atNone, 1 + i % 4,
                                       u"Kugelhahn DN %1 PN 40 mit Hebel und Innengewinde, Gehäuse aus Messing vernickelt"_s.arg(
                                           15 + 5 * (i % 8)),
                                       u"KH-%1"_s.arg(100000 + 30 * m + i), 0, tdb40::Tk40AuTxtMengenEinheit::Stueck, false,
                                       QString(), QString(), 0);
    }
    return project;
}

// The project is made once before the loop, so only the letter's construction, its PDF output and
// its release are timed.
void BM_EnquiryAsPdf(benchmark::State& state)
{
    const auto module = int32_t(state.range(0));
    std::unique_ptr<BenchProject> project = MakeProject(module);
    int64_t bytes = 0;
    int32_t pages = 0;
    for (auto _ : state) {
        kp7::TKP7DocAnfrage letter(project.get());
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        letter.SaveToStream(&buffer);
        bytes = buffer.size();
        pages = letter.Doc()->GetPageCount();
    }
    if (bytes == 0)
        state.SkipWithError("no PDF was written");
    state.counters["pages"] = pages;
    // The 30 must match the article loop in MakeProject.
    state.counters["articles"] = 30 * module;
    state.SetComplexityN(module);
}
// The sizes give 30, 150, 300 and 600 articles; Complexity fits a growth curve over the module
// counts set by SetComplexityN.
BENCHMARK(BM_EnquiryAsPdf)->Arg(1)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

int main(int argc, char** argv)
{
    ::benchmark::Initialize(&argc, argv);
    // Set before the application object, which picks its platform plugin while it is constructed;
    // a value from outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const TStartUpUnit* const units[] = {&kNLibCoreStartUp,     &kNLibMathStartUp, &kNLibAppStartUp,
                                         &kNLibGraphicsStartUp, &kNLibOccStartUp,  &tdb40::kTDB40StartUp,
                                         &k40::kK40StartUp,     &kp7::kKP7StartUp};
    StartUpLibraries(units);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    // Runs while app still exists, with the same list that started the libraries.
    ShutDownLibraries(units);
    return 0;
}
