// The two imports of the parts database on files written here.
//
// Goals: the article import of 100,000 articles with 300,000 long-text rows in 2 s or less,
// twice the files at most 2.3 times the time; the import of 50,000 export entries into one
// list in 1 s or less, ten times the entries at most 12 times the time.
#include <benchmark/benchmark.h>

#include "nlib/core/NLibInit.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/core/TNLOwner.h"
#include "nlib/core/TNLOwnerSegment.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "tdb40/TDB40Init.h"
#include "tdb40/grunddaten/TDB40DataNorm.h"
#include "tdb40/types/TDB30Import.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace tdb40::importbench {

// One entry of the list that TDB30ExportImport fills. AfterInsert files it in segment 42 of the
// owner, TDB30Import reads its two fields, and the destructor takes it out of the segment again.
class TBenchItem : public nlib::TNLCustomNode, public ITDB30Importable {
    NL_OBJECT(TBenchItem, nlib::TNLCustomNode)
public:
    using nlib::TNLCustomNode::TNLCustomNode;
    // The segment must still exist here, since it is searched by object ID; TDB30ExportImport sees
    // to that by declaring the owner before the list. An item that never came under an owner has a
    // null m_seg and skips this.
    ~TBenchItem() override
    {
        if (m_seg) {
            const int32_t i = m_seg->IndexOfObjID(ObjID());
            if (i >= 0)
                m_seg->Delete(i);
        }
    }
    uint16_t GetSegmentID() const override { return 42; }
    void AfterInsert() override
    {
        // The item's parent is the list and the list's parent is the owner, hence two steps up.
        // The item must already hang in a list, because Parent() is dereferenced; if the cast
        // gives null, nothing is filed.
        if (auto* owner = dynamic_cast<nlib::TNLOwner*>(Parent()->Parent())) {
            m_seg = owner->GetOrCreateSegment(42);
            m_seg->Add(this);
        }
    }
    void TDB30Import(TTDB30ImportHandler& h) override
    {
        // The names match the child elements TDB30ExportImport writes, so entry 7 ends with Text
        // "Eintrag 7" and Number 7.
        Text = h.ReadString(u"Name"_s);
        Number = h.ReadInteger(u"Zahl"_s);
    }
    QString Text;
    int32_t Number = 0;

private:
    nlib::TNLOwnerSegment* m_seg = nullptr;
};

using TBenchList = nlib::TNLListNode<TBenchItem>;

NL_REGISTER_CLASS(TBenchItem, "TDB40ImportBench") {}

void RegisterBenchTypes()
{
    nlib::TypeRegistry::BeginRegistration(u"tdb40_bench");
    nlib::TypeOf<TBenchList>();
    nlib::TypeRegistry::EndRegistration();
}

void StartUp()
{
    static const nlib::TStartUpUnit* const units[] = {&nlib::kNLibCoreStartUp, &nlib::kNLibMathStartUp,
                                                       &nlib::kNLibGraphicsStartUp, &nlib::kNLibOccStartUp,
                                                       &kTDB40StartUp};
    // Google Benchmark may call a benchmark function several times; the static initialiser starts
    // the libraries on the first call only, and the comma expression turns that call into a value
    // to store.
    static const bool started = (nlib::StartUpLibraries(units, &RegisterBenchTypes), true);
    (void)started;
}

void WriteFile(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    f.write(bytes);
}

void DataNormImport(benchmark::State& state)
{
    StartUp();
    const int articles = int(state.range(0));
    QTemporaryDir dir;
    QByteArray a = "VKZ;NUMMER;ALTERNR;HWG;KURZTEXT1;KURZTEXT2;MEH;PKZ;MATCHCODE\r\n";
    QByteArray t = "ATNUMMER;POS1;TEXT1\r\n";
    for (int i = 0; i < articles; ++i) {
        // Article 0 gets number 1000000 and the text rows 1000000;1 to 1000000;3, so 100,000
        // articles make 300,000 rows.
        const QByteArray nr = QByteArray::number(1000000 + i);
        a += "N;" + nr + ";A" + nr + ";HWG1;Verteiler " + nr + ";Edelstahl;Stk;1;VERT\r\n";
        for (int p = 1; p <= 3; ++p)
            t += nr + ";" + QByteArray::number(p) + ";Langtext Zeile " + QByteArray::number(p) + " zu Artikel " + nr + "\r\n";
    }
    const QString fileName = dir.filePath(u"artikel.csv"_s);
    WriteFile(fileName, a);
    // Import receives just the article file's path; the long texts lie in the same folder under
    // the name TDataNormGrp declares.
    WriteFile(dir.filePath(QString::fromUtf16(TDataNormGrp::kLangtextFileName)), t);
    // One group serves all iterations of a run, so from the second on the import meets a group
    // that has been through an import before.
    TDataNormGrp grp;
    for (auto _ : state) {
        grp.Import(fileName);
        benchmark::DoNotOptimize(grp.DataNormList()->GetCount());
    }
    state.SetItemsProcessed(state.iterations() * articles);
}
BENCHMARK(DataNormImport)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

void TDB30ExportImport(benchmark::State& state)
{
    StartUp();
    const int entries = int(state.range(0));
    QTemporaryDir dir;
    QByteArray x = "<?xml version=\"1.0\"?>\n<TDB30>\n";
    for (int i = 1; i <= entries; ++i)
        x += "<E Path=\"\\Grunddaten\\Liste\" ID=\"" + QByteArray::number(i) + "\"><Name>Eintrag " +
             QByteArray::number(i) + "</Name><Zahl>" + QByteArray::number(i) + "</Zahl></E>\n";
    x += "</TDB30>\n";
    const QString fileName = dir.filePath(u"export.xml"_s);
    WriteFile(fileName, x);
    for (auto _ : state) {
        nlib::TNLOwner owner;
        TBenchList list(&owner);
        TTDB30ImportHandler handler(&owner, fileName);
        handler.Import(&list, u"\\Grunddaten\\Liste"_s);
        benchmark::DoNotOptimize(list.GetCount());
        // Emptying the list is kept out of the measured time; the handler, the list and the owner
        // are destroyed after timing resumes.
        state.PauseTiming();
        list.DeleteAll();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * entries);
}
BENCHMARK(TDB30ExportImport)->Arg(50000)->Arg(500000)->Unit(benchmark::kMillisecond);

} // namespace tdb40::importbench

NL_INSTANTIATE_LIST_NODE(tdb40::importbench::TBenchItem)
