// Save and load of a database-like object tree of about 10 MB through the object I/O facade,
// plain and compressed, with their anchors in the same run: QDataStream writing and reading a
// tree of the same shape (the same objects, integers, doubles, strings and arrays), zlib's own
// inflate of the compressed bytes and deflate at level 9 of the plain ones, and a memcpy of
// the plain bytes.
//
// Goals, as ratios in one run: plain load and plain save at most 1.0 times QDataStream's read
// and write; a save right after a load at most 1.2 times a save on its own, each in a program
// just started (BM_SaveAfterLoad against BM_SavePlainFreshProcess; QDataStream's write after
// the same load shows what the heap the load leaves costs any writer); a compressed load at most the plain load plus 1.2 times the bare inflate; a compressed save at most 1.1 times
// the bare deflate. Throughput is given in bytes of the plain stream per second. Run with
// --benchmark_repetitions and --benchmark_enable_random_interleaving so that the program and
// its anchors alternate on a busy machine.

#include <benchmark/benchmark.h>

#include "nlib/core/NLibInit.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLIO.h"
#include "nlib/core/TNLListNode.h"
#include "nlib/core/TNLListNodeRtti.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace nlib::iobench {

/// One article of a catalogue: numbers, texts, and the link IDs of related articles.
class TArticle : public TNLNode {
    NL_OBJECT(TArticle, TNLNode)
public:
    using TNLNode::TNLNode;
    int32_t m_code = 0;
    int64_t m_number = 0;
    double m_length = 0;
    double m_width = 0;
    double m_price = 0;
    bool m_active = false;
    QString m_text;
    QString m_description;
    std::vector<int64_t> m_links;
};

class TArticleGroup : public TNLListNode<TArticle> {
    NL_OBJECT(TArticleGroup, TNLListNode<TArticle>)
public:
    using TNLListNode<TArticle>::TNLListNode;
    QString m_caption;
};

class TCatalogue : public TNLListNode<TArticleGroup> {
    NL_OBJECT(TCatalogue, TNLListNode<TArticleGroup>)
public:
    using TNLListNode<TArticleGroup>::TNLListNode;
};

NL_REGISTER_CLASS(TArticle, "IOBench")
{
    c.Field(u"FCode", &TArticle::m_code).IO();
    c.Field(u"FNumber", &TArticle::m_number).IO();
    c.Field(u"FLength", &TArticle::m_length).IO();
    c.Field(u"FWidth", &TArticle::m_width).IO();
    c.Field(u"FPrice", &TArticle::m_price).IO();
    c.Field(u"FActive", &TArticle::m_active).IO();
    c.Field(u"FText", &TArticle::m_text).IO();
    c.Field(u"FDescription", &TArticle::m_description).IO();
    c.Field(u"FLinks", &TArticle::m_links).IO();
}
NL_REGISTER_CLASS(TArticleGroup, "IOBench") { c.Field(u"FCaption", &TArticleGroup::m_caption).IO(); }
NL_REGISTER_CLASS(TCatalogue, "IOBench") {}

} // namespace nlib::iobench

NL_INSTANTIATE_LIST_NODE(nlib::iobench::TArticle)
NL_INSTANTIATE_LIST_NODE(nlib::iobench::TArticleGroup)

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tnliobench {

namespace {

using namespace nlib;
using namespace nlib::iobench;

constexpr int Groups = 200;
constexpr int ArticlesPerGroup = 110;

void Init()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterNLibCore();
    TypeRegistry::BeginRegistration(u"IOBench");
    TypeOf<TCatalogue>();
    TypeRegistry::EndRegistration();
    InitNLibCore();
}

std::unique_ptr<TCatalogue> MakeCatalogue()
{
    Init();
    std::mt19937 random(11);
    const QString words[] = {QStringLiteral("Verteiler"), QStringLiteral("Kammer"), QStringLiteral("Stutzen"),
                             QStringLiteral("Flansch"), QStringLiteral("Muffe"), QStringLiteral("Bogen"),
                             QStringLiteral("Reduzierung"), QStringLiteral("Edelstahl"), QStringLiteral("DN 50"),
                             QStringLiteral("PN 16")};
    auto text = [&](int count) {
        QString s;
        for (int i = 0; i < count; ++i)
            s += words[random() % 10] + u' ';
        return s;
    };
    auto catalogue = std::make_unique<TCatalogue>();
    for (int g = 0; g < Groups; ++g) {
        TArticleGroup* group = catalogue->Add(QStringLiteral("Gruppe %1").arg(g));
        group->m_caption = text(3);
        for (int a = 0; a < ArticlesPerGroup; ++a) {
            TArticle* article = group->Add(QStringLiteral("Artikel %1-%2").arg(g).arg(a));
            article->SetObjID(uint32_t(g * ArticlesPerGroup + a + 1));
            article->m_code = int32_t(random());
            article->m_number = int64_t(random()) << 20;
            article->m_length = double(random() % 100000) / 10;
            article->m_width = double(random() % 5000) / 7;
            article->m_price = double(random() % 1000000) / 100;
            article->m_active = random() % 2;
            article->m_text = text(4);
            article->m_description = text(12);
            for (int l = int(random() % 8); l > 0; --l)
                article->m_links.push_back((int64_t(1) << 32) | int64_t(random() % (Groups * ArticlesPerGroup)));
        }
    }
    return catalogue;
}

QByteArray Save(TObject* object, TNLStreamTyp typ)
{
    QBuffer memory;
    memory.open(QIODevice::ReadWrite);
    TNLIO::Save(&memory, object, typ);
    return memory.buffer();
}

struct TFixture {
    std::unique_ptr<TCatalogue> Catalogue = MakeCatalogue();
    QByteArray Plain = Save(Catalogue.get(), TNLStreamTyp::Bin);
    QByteArray Packed = Save(Catalogue.get(), TNLStreamTyp::ZBin);
};

TFixture& Fixture()
{
    static TFixture fixture;
    return fixture;
}

void Report(benchmark::State& state)
{
    const TFixture& f = Fixture();
    state.SetBytesProcessed(int64_t(state.iterations()) * f.Plain.size());
    state.counters["plain_MB"] = double(f.Plain.size()) / 1e6;
    state.counters["packed_MB"] = double(f.Packed.size()) / 1e6;
}

void Load(QByteArray bytes)
{
    QBuffer memory(&bytes);
    memory.open(QIODevice::ReadOnly);
    TObject* object = nullptr;
    TNLIO::Load(&memory, object);
    delete object;
}

void BM_SavePlain(benchmark::State& state)
{
    TFixture& f = Fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(Save(f.Catalogue.get(), TNLStreamTyp::Bin));
    Report(state);
}

void BM_SaveCompressed(benchmark::State& state)
{
    TFixture& f = Fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(Save(f.Catalogue.get(), TNLStreamTyp::ZBin));
    Report(state);
}

void BM_LoadPlain(benchmark::State& state)
{
    TFixture& f = Fixture();
    for (auto _ : state)
        Load(f.Plain);
    Report(state);
}

void BM_LoadCompressed(benchmark::State& state)
{
    TFixture& f = Fixture();
    for (auto _ : state)
        Load(f.Packed);
    Report(state);
}

/// zlib alone on the compressed part of the same stream, into one preallocated buffer.
void BM_ZlibInflate(benchmark::State& state)
{
    TFixture& f = Fixture();
    const qsizetype header = 2 + 4 + 13;
    QByteArray out(f.Plain.size(), Qt::Uninitialized);
    for (auto _ : state) {
        uLongf size = uLongf(out.size());
        const int rc = uncompress(reinterpret_cast<Bytef*>(out.data()), &size,
                                  reinterpret_cast<const Bytef*>(f.Packed.constData() + header),
                                  uLong(f.Packed.size() - header));
        if (rc != Z_OK)
            state.SkipWithError("inflate failed");
        benchmark::DoNotOptimize(out.data());
    }
    Report(state);
}

/// A save right after a load and the freeing of what it loaded, in this process: what the
/// heap looks like depends on every run before it, so the figures to compare are those of the
/// fresh-process benchmarks below.
void BM_SaveAfterLoadSameProcess(benchmark::State& state)
{
    TFixture& f = Fixture();
    for (auto _ : state) {
        state.PauseTiming();
        Load(f.Plain);
        state.ResumeTiming();
        benchmark::DoNotOptimize(Save(f.Catalogue.get(), TNLStreamTyp::Bin));
    }
    Report(state);
}

/// zlib alone at the level the compressed format uses, on the plain stream's bytes.
void BM_ZlibDeflate9(benchmark::State& state)
{
    TFixture& f = Fixture();
    QByteArray out(qsizetype(compressBound(uLong(f.Plain.size()))), Qt::Uninitialized);
    for (auto _ : state) {
        uLongf size = uLongf(out.size());
        const int rc = compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                                 reinterpret_cast<const Bytef*>(f.Plain.constData()), uLong(f.Plain.size()), 9);
        if (rc != Z_OK)
            state.SkipWithError("deflate failed");
        benchmark::DoNotOptimize(out.data());
    }
    Report(state);
}

/// The plain bytes copied once: the floor of any reader or writer.
void BM_Memcpy(benchmark::State& state)
{
    TFixture& f = Fixture();
    QByteArray out(f.Plain.size(), Qt::Uninitialized);
    for (auto _ : state) {
        std::memcpy(out.data(), f.Plain.constData(), size_t(f.Plain.size()));
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    Report(state);
}

// The QDataStream anchor: plain structs of the same shape, each object its own heap block as
// in the object tree, every count checked against what the stream still holds.
struct TQdsArticle {
    QString Name;
    uint32_t ObjID = 0;
    int32_t Code = 0;
    int64_t Number = 0;
    double Length = 0;
    double Width = 0;
    double Price = 0;
    bool Active = false;
    QString Text;
    QString Description;
    std::vector<int64_t> Links;
};

struct TQdsGroup {
    QString Name;
    QString Caption;
    std::vector<std::unique_ptr<TQdsArticle>> Articles;
};

struct TQdsCatalogue {
    std::vector<std::unique_ptr<TQdsGroup>> Groups;
};

TQdsCatalogue QdsCatalogue(TCatalogue& catalogue)
{
    TQdsCatalogue out;
    for (int32_t g = 0; g < catalogue.GetCount(); ++g) {
        TArticleGroup* group = catalogue.GetListItem(g);
        auto q = std::make_unique<TQdsGroup>();
        q->Name = group->GetName();
        q->Caption = group->m_caption;
        for (int32_t a = 0; a < group->GetCount(); ++a) {
            TArticle* article = group->GetListItem(a);
            auto qa = std::make_unique<TQdsArticle>();
            qa->Name = article->GetName();
            qa->ObjID = article->ObjID();
            qa->Code = article->m_code;
            qa->Number = article->m_number;
            qa->Length = article->m_length;
            qa->Width = article->m_width;
            qa->Price = article->m_price;
            qa->Active = article->m_active;
            qa->Text = article->m_text;
            qa->Description = article->m_description;
            qa->Links = article->m_links;
            q->Articles.push_back(std::move(qa));
        }
        out.Groups.push_back(std::move(q));
    }
    return out;
}

QByteArray QdsSave(const TQdsCatalogue& catalogue)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint32(catalogue.Groups.size());
    for (const auto& g : catalogue.Groups) {
        out << g->Name << g->Caption << quint32(g->Articles.size());
        for (const auto& a : g->Articles) {
            out << a->Name << a->ObjID << a->Code << qint64(a->Number) << a->Length << a->Width << a->Price
                << a->Active << a->Text << a->Description << quint32(a->Links.size());
            for (int64_t l : a->Links)
                out << qint64(l);
        }
    }
    return bytes;
}

TQdsCatalogue QdsLoad(const QByteArray& bytes)
{
    TQdsCatalogue catalogue;
    QDataStream in(bytes);
    in.setByteOrder(QDataStream::LittleEndian);
    auto count = [&](qint64 minBytes) {
        quint32 n = 0;
        in >> n;
        if (qint64(n) > (bytes.size() - in.device()->pos()) / minBytes)
            in.setStatus(QDataStream::ReadCorruptData);
        return in.status() == QDataStream::Ok ? n : 0;
    };
    for (quint32 g = count(12); g > 0; --g) {
        auto group = std::make_unique<TQdsGroup>();
        in >> group->Name >> group->Caption;
        for (quint32 a = count(60); a > 0; --a) {
            auto article = std::make_unique<TQdsArticle>();
            qint64 number = 0;
            in >> article->Name >> article->ObjID >> article->Code >> number >> article->Length >> article->Width
                >> article->Price >> article->Active >> article->Text >> article->Description;
            article->Number = number;
            const quint32 links = count(8);
            article->Links.resize(links);
            for (int64_t& l : article->Links) {
                qint64 v = 0;
                in >> v;
                l = v;
            }
            group->Articles.push_back(std::move(article));
        }
        catalogue.Groups.push_back(std::move(group));
    }
    return catalogue;
}

struct TQdsFixture {
    TQdsCatalogue Catalogue = QdsCatalogue(*Fixture().Catalogue);
    QByteArray Bytes = QdsSave(Catalogue);
};

TQdsFixture& QdsFixture()
{
    static TQdsFixture fixture;
    return fixture;
}

void BM_QDataStreamWrite(benchmark::State& state)
{
    TQdsFixture& f = QdsFixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(QdsSave(f.Catalogue));
    Report(state);
    state.counters["qds_MB"] = double(f.Bytes.size()) / 1e6;
}

/// The QDataStream write right after the same load and its freeing, in this process.
void BM_QDataStreamWriteAfterLoadSameProcess(benchmark::State& state)
{
    TFixture& f = Fixture();
    TQdsFixture& q = QdsFixture();
    for (auto _ : state) {
        state.PauseTiming();
        Load(f.Plain);
        state.ResumeTiming();
        benchmark::DoNotOptimize(QdsSave(q.Catalogue));
    }
    Report(state);
}

// Saves in a program just started, as the planning program saves a document it opened: this
// program again, with the environment variable naming what its only benchmark measures once
// after building the catalogue ("save", "save-after-load", "qds-write", "qds-write-after-load").
// "After load" loads the catalogue's plain bytes and frees what it loaded before the timed
// write; the plain save is its anchor, made in a fresh program of its own as well.
constexpr const char* FreshVariable = "KP7_IOBENCH_FRESH";

void FreshChild(benchmark::State& state, bool qds, bool afterLoad)
{
    TFixture& f = Fixture();
    TQdsFixture* q = qds ? &QdsFixture() : nullptr;
    for (auto _ : state) {
        if (afterLoad) {
            state.PauseTiming();
            Load(f.Plain);
            state.ResumeTiming();
        }
        if (q)
            benchmark::DoNotOptimize(QdsSave(q->Catalogue));
        else
            benchmark::DoNotOptimize(Save(f.Catalogue.get(), TNLStreamTyp::Bin));
    }
}

[[maybe_unused]] const bool FreshChildRegistered = [] {
    const char* mode = std::getenv(FreshVariable);
    if (!mode)
        return false;
    const std::string m(mode);
    const bool qds = m.rfind("qds-", 0) == 0;
    const bool afterLoad = m.size() > 11 && m.compare(m.size() - 11, 11, "-after-load") == 0;
    benchmark::RegisterBenchmark("FreshChild", [qds, afterLoad](benchmark::State& s) { FreshChild(s, qds, afterLoad); })
        ->Iterations(1);
    return true;
}();

/// One write per fresh program: the wall time of the timed write (manual time) and its CPU
/// time (cpu_ms), as the child's benchmark reports them.
void RunFresh(benchmark::State& state, const char* mode)
{
    double cpuMs = 0;
    for (auto _ : state) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(FreshVariable), QString::fromLatin1(mode));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--benchmark_filter=^FreshChild"), QStringLiteral("--benchmark_format=json")});
        if (!child.waitForFinished(300000) || child.exitCode() != 0) {
            state.SkipWithError("the fresh program failed");
            return;
        }
        const QJsonArray runs = QJsonDocument::fromJson(child.readAllStandardOutput()).object()[u"benchmarks"].toArray();
        if (runs.size() != 1) {
            state.SkipWithError("the fresh program reported no run");
            return;
        }
        const QJsonObject run = runs[0].toObject();
        const QString unit = run[u"time_unit"].toString();
        const double toSeconds = unit == u"ms" ? 1e-3 : unit == u"us" ? 1e-6 : unit == u"s" ? 1 : 1e-9;
        state.SetIterationTime(run[u"real_time"].toDouble() * toSeconds);
        cpuMs += run[u"cpu_time"].toDouble() * toSeconds * 1e3;
    }
    Report(state);
    state.counters["cpu_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
}

void BM_SavePlainFreshProcess(benchmark::State& state) { RunFresh(state, "save"); }
void BM_SaveAfterLoad(benchmark::State& state) { RunFresh(state, "save-after-load"); }
void BM_QDataStreamWriteFreshProcess(benchmark::State& state) { RunFresh(state, "qds-write"); }
void BM_QDataStreamWriteAfterLoad(benchmark::State& state) { RunFresh(state, "qds-write-after-load"); }

void BM_QDataStreamRead(benchmark::State& state)
{
    TQdsFixture& f = QdsFixture();
    for (auto _ : state) {
        TQdsCatalogue catalogue = QdsLoad(f.Bytes);
        if (catalogue.Groups.size() != size_t(Groups))
            state.SkipWithError("QDataStream read back a different tree");
        benchmark::DoNotOptimize(catalogue);
    }
    Report(state);
    state.counters["qds_MB"] = double(f.Bytes.size()) / 1e6;
}

BENCHMARK(BM_SavePlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveCompressed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCompressed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibInflate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveAfterLoadSameProcess)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibDeflate9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QDataStreamWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QDataStreamRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QDataStreamWriteAfterLoadSameProcess)->Unit(benchmark::kMillisecond);
// The fresh programs: registered only in this program, not in a child (which runs FreshChild).
[[maybe_unused]] const bool FreshRegistered = [] {
    if (FreshChildRegistered)
        return false;
    for (auto [name, run] : {std::pair{"BM_SavePlainFreshProcess", &BM_SavePlainFreshProcess},
                             std::pair{"BM_SaveAfterLoad", &BM_SaveAfterLoad},
                             std::pair{"BM_QDataStreamWriteFreshProcess", &BM_QDataStreamWriteFreshProcess},
                             std::pair{"BM_QDataStreamWriteAfterLoad", &BM_QDataStreamWriteAfterLoad}})
        benchmark::RegisterBenchmark(name, run)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace

} // namespace tnliobench
