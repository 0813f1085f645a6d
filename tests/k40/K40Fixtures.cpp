#include "k40/K40Fixtures.h"

#include "tdb40/TDB40Builder.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/core/TNLOwner.h"
#include "nlib/core/TNLSVBoolean.h"
#include "tdb40/TDB40File.h"
#include "tdb40/bauteil/TDB40BauteilStutzenMuffe.h"
#include "tdb40/finder/Tk40TDBQuery.h"
#include "tdb40/types/Tk40Position3D.h"

#include <QFile>
#include <QTemporaryDir>

#include "TestSupport.h"

using namespace nlib;

namespace k40::test {

namespace {

/// Joins the arguments of a recorded call.
QString K40FixtureCall(const QString& name, const QStringList& args)
{
    return name + u'(' + args.join(QStringLiteral(", ")) + u')';
}

QString K40FixtureNum(double v) { return QString::number(v, 'g', 12); }

QString K40FixturePtr(const void* p) { return p ? QStringLiteral("part") : QStringLiteral("nil"); }

} // namespace

QString DemoTDBCopyPath()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString copy = dir.filePath(QStringLiteral("KP7.tdb"));
        if (!dir.isValid() || !QFile::copy(tdb40::test::DemoTDBPath(), copy))
            throw Exception(QStringLiteral("the demo parts database could not be copied"));
        return copy;
    }();
    return path;
}

tdb40::TTDB40* DemoTDBFixture::s_tdb = nullptr;
tdb40::Tk40TDBQuery* DemoTDBFixture::s_query = nullptr;

void DemoTDBFixture::SetUpTestSuite()
{
    std::unique_ptr<tdb40::Tk40TDBQuery> query;
    std::unique_ptr<tdb40::TTDB40> tdb = tdb40::LoadTDB40(
        QString(), DemoTDBCopyPath(), [&](tdb40::TTDBRoot& root) { query = std::make_unique<tdb40::Tk40TDBQuery>(&root); });
    s_tdb = tdb.get();
    s_query = query.get();
    TK40ApplData::SetTDBData(tdb40::TApplicationTyp::atKP7,
                             std::make_unique<Tk40TDBData>(tdb40::TApplicationTyp::atKP7, std::move(tdb), std::move(query)));
}

void DemoTDBFixture::TearDownTestSuite()
{
    TK40ApplData::SetTDBData(tdb40::TApplicationTyp::atKP7, nullptr);
    s_query = nullptr;
    s_tdb = nullptr;
}

Tk40Artikel* RecordingArtikelHandler::AddArtikel(tdb40::TTDBBauteil* ATDBBauteil, int32_t AAnzahl,
                                                 const TSIValue& AGroesse, const QString& ASource,
                                                 Tk40ArtikelKind AArtikelKind)
{
    Calls << K40FixtureCall(QStringLiteral("AddArtikel"),
                            {K40FixturePtr(ATDBBauteil), QString::number(AAnzahl), K40FixtureNum(AGroesse.Value), ASource,
                             QString::number(int(AArtikelKind))});
    return nullptr;
}

Tk40Artikel* RecordingArtikelHandler::AddArtikel(tdb40::TTDBBauteil* ATDBBauteil, int32_t AAnzahl,
                                                 const QString& ASource, Tk40ArtikelKind AArtikelKind)
{
    Calls << K40FixtureCall(QStringLiteral("AddArtikel"), {K40FixturePtr(ATDBBauteil), QString::number(AAnzahl), ASource,
                                                           QString::number(int(AArtikelKind))});
    return nullptr;
}

void RecordingArtikelHandler::AddCalculateArtikel(TNLActionSuperValue* AAction, const QString& ASource)
{
    Calls << K40FixtureCall(QStringLiteral("AddCalculateArtikel"), {K40FixturePtr(AAction), ASource});
}

void RecordingArtikelHandler::AddSaegenJob(Tk40Artikel* AArtikel, double ADurchm)
{
    Calls << K40FixtureCall(QStringLiteral("AddSaegenJob"), {K40FixturePtr(AArtikel), K40FixtureNum(ADurchm)});
}

void RecordingArtikelHandler::AddSaegenJob(Tk40Artikel* AArtikel, double ALaenge, double AHoehe)
{
    Calls << K40FixtureCall(QStringLiteral("AddSaegenJob"),
                            {K40FixturePtr(AArtikel), K40FixtureNum(ALaenge), K40FixtureNum(AHoehe)});
}

void RecordingArtikelHandler::AddHorizGehrungJob(Tk40Artikel* AArtikel, double ALaengeA, double ALaengeB, double AWinkel)
{
    Calls << K40FixtureCall(QStringLiteral("AddHorizGehrungJob"), {K40FixturePtr(AArtikel), K40FixtureNum(ALaengeA),
                                                                   K40FixtureNum(ALaengeB), K40FixtureNum(AWinkel)});
}

void RecordingArtikelHandler::AddVertiGehrungJob(Tk40Artikel* AArtikel, double ALaengeA, double ALaengeB, double AWinkel,
                                                 double AOffset)
{
    Calls << K40FixtureCall(QStringLiteral("AddVertiGehrungJob"),
                            {K40FixturePtr(AArtikel), K40FixtureNum(ALaengeA), K40FixtureNum(ALaengeB),
                             K40FixtureNum(AWinkel), K40FixtureNum(AOffset)});
}

void RecordingArtikelHandler::AddHandSchweissenJob(Tk40Artikel* AArtikel, double ANahtLaenge, double AWandst)
{
    Calls << K40FixtureCall(QStringLiteral("AddHandSchweissenJob"),
                            {K40FixturePtr(AArtikel), K40FixtureNum(ANahtLaenge), K40FixtureNum(AWandst)});
}

void RecordingArtikelHandler::AddRundschweissmaschineJob(Tk40Artikel* AArtikel, double ANahtLaenge, double AWandst,
                                                         bool ABogen)
{
    Calls << K40FixtureCall(QStringLiteral("AddRundschweissmaschineJob"),
                            {K40FixturePtr(AArtikel), K40FixtureNum(ANahtLaenge), K40FixtureNum(AWandst),
                             ABogen ? QStringLiteral("True") : QStringLiteral("False")});
}

void RecordingArtikelHandler::AddRundschweissmaschineJob(Tk40Artikel* AArtikel, tdb40::TBauCustomRohr* ARohr)
{
    Calls << K40FixtureCall(QStringLiteral("AddRundschweissmaschineJob"), {K40FixturePtr(AArtikel), K40FixturePtr(ARohr)});
}

void RecordingArtikelHandler::AddStutzenaufsetzenJob(Tk40Artikel* AArtikel, double ANahtLaenge, double AWandst,
                                                     double AStutzenHoehe)
{
    Calls << K40FixtureCall(QStringLiteral("AddStutzenaufsetzenJob"),
                            {K40FixturePtr(AArtikel), K40FixtureNum(ANahtLaenge), K40FixtureNum(AWandst),
                             K40FixtureNum(AStutzenHoehe)});
}

TestModul::TestModul(TNLCustomNode* parent) : TNLListNode<TNLCustomNode>(parent), m_owner(new TNLOwner) {}

// The children go first: their links release their references in the owner.
TestModul::~TestModul()
{
    this->DeleteAll();
    delete m_owner;
}

TNLCustomNode* TestModul::GetOwner() const { return m_owner; }

void TestModul::SetTDB(TNLOwner* tdb) { m_owner->SetSubOwner(tdb); }

TestStuAbschluss::TestStuAbschluss(TNLCustomNode* parent)
    : TNLNode(parent), m_svPositionB(new tdb40::Tk40SVPosition3D(this)), m_svIsVertAnschlMuffe(new TNLSVBoolean(this)),
      m_svBauMuffeLink(new tdb40::TSVBauMuffeLink(this))
{
}

} // namespace k40::test

NL_INSTANTIATE_LIST_NODE(nlib::TNLCustomNode)

namespace k40::test {

NL_REGISTER_CLASS(TestModul, "K40Test") {}
NL_REGISTER_CLASS(TestStuAbschluss, "K40Test") {}

} // namespace k40::test

namespace kp7test {

void RegisterK40TestTypes()
{
    RegisterSamplePhase<k40::test::TestModul, k40::test::TestStuAbschluss>(u"K40Test");
}

} // namespace kp7test
