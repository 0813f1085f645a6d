// Save and load of a database-like object tree of about 10 MB through the object I/O facade,
// plain and compressed, next to zlib's own inflate of the same compressed bytes.
//
// Goals: plain load at 100 MB/s or more; a compressed load within the plain load plus 1.5 times
// the bare inflate. Throughput is given in bytes of the plain stream per second.

#include <benchmark/benchmark.h>

#include "nlib/core/NLibInit.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLIO.h"
#include "nlib/core/TNLListNode.h"
#include "nlib/core/TNLListNodeRtti.h"

#include <QBuffer>

#include <zlib.h>

#include <memory>
#include <random>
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

BENCHMARK(BM_SavePlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveCompressed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCompressed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibInflate)->Unit(benchmark::kMillisecond);

} // namespace
