/*
 * Gives the model's tests real objects built inside a test module, and small doubles whose values
 * are fixed or read straight from a definition. The builders add a node, let its values validate
 * and then make each choice in an update of its own; a refusal becomes a test failure and a null
 * result. In the doubles, a validation method that depends on other values checks those first,
 * then sets its own value and marks it valid. The recording doubles turn calls and messages into
 * strings that a test can compare. RegisterK40TestTypes defines the types and belongs to start-up,
 * before the first test.
 */
#include "k40/K40Fixtures.h"

#include "k40/stutzensegment/Tk40ArmaturSegment.h"

#include "k40/stutzen/Tk40AutoStutzenList.h"
#include "k40/stutzen/Tk40ExtraStutzenList.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TTubePart.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "k40/abschnitt/TestVerAbschnitt.h"

#include "tdb40/TDB40Builder.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/core/TNLMessage.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLOwner.h"
#include "nlib/core/TNLSVBoolean.h"
#include "tdb40/TDB40File.h"
#include "tdb40/bauteil/TDB40BauteilStutzenMuffe.h"
#include "tdb40/finder/Tk40TDBQuery.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/Tk40Position3D.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/ausgabe/Tk40AusgabeGrp.h"
#include "k40/isolierung/TK40Isolierung.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "tdb40/productdef/TDB40ProductDefBase.h"
#include "tdb40/productdef/TDB40ProductDefKammer.h"
#include "tdb40/productdef/TDB40ProductDefKammerList.h"
#include "tdb40/productdef/TDB40ProductDefKammerVerbindung.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerArten.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/util/Exception.h"
#include "tdb40/types/Tk40GraphicData2D.h"
#include "nlib/math/TNLPoint2dArray.h"

#include <QFile>
#include <stdexcept>
#include <QTemporaryDir>

#include "ModelChange.h"
#include "TestSupport.h"
#include "k40/hys/Tk40HYS.h"
#include "k40/stutzen/Tk40Stutzen.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLSVIntegerEnum.h"
#include "nlib/core/TNLSVSide.h"
#include "tdb40/TDB40HYSDefGrp.h"
#include "tdb40/productdef/TDB40ProductDefHYS.h"
#include "tdb40/types/TDB40EnumSuperValues.h"

using namespace nlib;

namespace k40::test {

namespace {

/// Joins the arguments of a recorded call.
QString K40FixtureCall(const QString& name, const QStringList& args)
{
    // The name AddSaegenJob with the arguments "part" and "60.3" gives "AddSaegenJob(part, 60.3)";
    // an empty list still leaves the brackets.
    return name + u'(' + args.join(QStringLiteral(", ")) + u')';
}

// Twelve significant digits drop the noise of binary fractions, so that 0.1 + 0.2 is recorded as
// 0.3, and a whole number such as 100.0 as 100.
QString K40FixtureNum(double v) { return QString::number(v, 'g', 12); }

// Records just whether there was an object: an address differs from run to run and could not be
// compared with an expected string.
QString K40FixturePtr(const void* p) { return p ? QStringLiteral("part") : QStringLiteral("nil"); }

} // namespace

// Steers a new distributor to its use, its kind and its definition, in this order, because the
// definition is sought among those offered once the kind is set. An empty ATyp keeps the kind the
// distributor came up with, an empty ADefName its definition. After a failure the node stays a
// child of the module, which deletes it with the others.
Tk40Verteiler* RealVerteiler(TestModul& AModul, std::optional<tdb40::TVerteilerTyp> ATyp, const QString& ADefName)
{
    auto* p = AModul.AddChild<Tk40Verteiler>();
    // The new node's values are validated before the first change, as the kind is read and
    // compared further down.
    if (!TNLSuperValue::UpdateAll(&AModul)) {
        ADD_FAILURE() << "the new distributor did not validate";
        return nullptr;
    }
    // The fixed single chamber, the boiler and the LUNOX kinds are offered by their own uses
    // only: the planner reaches them through the use, which sets its first kind.
    std::optional<tdb40::TVerwendung> verwendung;
    // One use can stand for several kinds: vtDoppelkKessel and vtTypQKessel both go through
    // veKesselverteiler. A kind without an entry here leaves the use alone and is set directly.
    if (ATyp == tdb40::TVerteilerTyp::vtEinkammerFix)
        verwendung = tdb40::TVerwendung::veSanitaerFix;
    else if (ATyp == tdb40::TVerteilerTyp::vtDoppelkKessel || ATyp == tdb40::TVerteilerTyp::vtTypQKessel)
        verwendung = tdb40::TVerwendung::veKesselverteiler;
    else if (ATyp == tdb40::TVerteilerTyp::vtDoppelkLunox)
        verwendung = tdb40::TVerwendung::veLunox;
    if (verwendung && !kp7test::ChangeModel(&AModul, [&] { p->GetSVVerwendung()->SetTypedValue(*verwendung); })) {
        ADD_FAILURE() << "the distributor refused the use " << int(*verwendung);
        return nullptr;
    }
    // Needed even after the use was set, since a use brings just one first kind: of the two boiler
    // kinds, at least one has to be chosen here. When the kind already fits, no second update is
    // opened.
    if (ATyp && p->GetSVVerteilerTyp()->TypedValue() != *ATyp
        && !kp7test::ChangeModel(&AModul, [&] { p->GetSVVerteilerTyp()->SetTypedValue(*ATyp); })) {
        ADD_FAILURE() << "the distributor refused the kind " << int(*ATyp);
        return nullptr;
    }
    // A change that was taken over does not yet prove that the kind held, as the validation in the
    // same update may have put another in its place. The value is therefore read back.
    if (ATyp && p->GetSVVerteilerTyp()->TypedValue() != *ATyp) {
        ADD_FAILURE() << "the distributor did not take the kind " << int(*ATyp);
        return nullptr;
    }
    if (ADefName.isEmpty())
        return p;
    tdb40::TVerteilerDef* def = nullptr;
    // The search does not stop at a hit, so of two definitions with the same name the last one
    // offered wins. Entries without an object are passed over.
    for (int32_t i = 0; i < p->GetSVVerteilerDefEnum()->GetCount(); ++i)
        if (tdb40::TVerteilerDef* d = p->GetSVVerteilerDefEnum()->TypedItems(i)->GetTypedObject(); d && d->GetName() == ADefName)
            def = d;
    if (!def) {
        ADD_FAILURE() << "the distributor offers no definition " << qUtf8Printable(ADefName);
        return nullptr;
    }
    if (!kp7test::ChangeModel(&AModul, [&] { p->GetSVVerteilerDefLink()->SetTypedObject(def); })) {
        ADD_FAILURE() << "the distributor refused the definition " << qUtf8Printable(ADefName);
        return nullptr;
    }
    return p;
}

// The separator's counterpart of RealVerteiler, with the definition given by its position in the
// demo database instead of by name. A negative ADefIndex returns before the database is touched
// and keeps the definition the separator has.
Tk40HYS* RealHYS(TestModul& AModul, std::optional<tdb40::THYSTyp> ATyp, int32_t ADefIndex)
{
    auto* p = AModul.AddChild<Tk40HYS>();
    if (!TNLSuperValue::UpdateAll(&AModul)) {
        ADD_FAILURE() << "the new separator did not validate";
        return nullptr;
    }
    if (ATyp && !kp7test::ChangeModel(&AModul, [&] { p->GetSVHYSTyp()->SetTypedValue(*ATyp); })) {
        ADD_FAILURE() << "the separator refused the kind " << int(*ATyp);
        return nullptr;
    }
    if (ADefIndex < 0)
        return p;
    // The list is chosen by the kind the separator has now, not by ATyp, so that an index also
    // works when the caller left the kind open.
    nlib::TNLCustomListNode* list =
        DemoTDBFixture::TDB()->Root()->HYSDefGrp()->StahlHYSGrp()->GetHYSDefLinkList(p->GetSVHYSTyp()->TypedValue());
    // A kind without a list and an item that is not a THYSDef both end as null here, and so in the
    // one failure below.
    auto* def = list ? dynamic_cast<tdb40::THYSDef*>(list->GetItem(ADefIndex)) : nullptr;
    if (!def) {
        ADD_FAILURE() << "the demo database has no separator definition " << ADefIndex << " of the kind";
        return nullptr;
    }
    if (!kp7test::ChangeModel(&AModul, [&] { p->SVHYSDef()->SetTypedObject(def); })) {
        ADD_FAILURE() << "the separator refused the definition " << qUtf8Printable(def->GetName());
        return nullptr;
    }
    return p;
}

// Lets the section choose the class of the nozzle, as the extra list has to be filled with the
// class that belongs to the section. Returns the nozzle found in the section after the update, or
// null with a failure reported.
Tk40Stutzen* AddExtraStutzen(TestModul& AModul, Tk40Abschnitt* AAbschnitt, nlib::TNLSide ASide, tdb40::TStutzenTyp ATyp)
{
    const nlib::TypeInfo* klasse = nullptr;
    // The order matters: the section must exist before it is asked, and klasse counts only after a
    // true answer. A true answer that leaves klasse null is refused too, because the list needs a
    // class to create from.
    if (!AAbschnitt || !AAbschnitt->GetStutzenClass(tdb40::Tk40StutzenListMode::Extra, klasse) || !klasse) {
        ADD_FAILURE() << "the section names no class for its extra nozzles";
        return nullptr;
    }
    // Adding the nozzle and setting its side and type share one update, so the section is judged
    // with the finished nozzle and not with one that still has its initial side and type.
    const bool taken = kp7test::ChangeModel(&AModul, [&] {
        // The cast is unchecked and relies on the class named for the Extra mode being derived
        // from Tk40Stutzen.
        auto* s = static_cast<Tk40Stutzen*>(AAbschnitt->GetSVExtraList()->Add(klasse));
        s->SVVerteilerSeite()->SetTypedValue(ASide);
        s->SVStutzenTyp()->SetTypedValue(ATyp);
    });
    if (!taken) {
        ADD_FAILURE() << "the section refused the new extra nozzle";
        return nullptr;
    }
    // The pointer from inside the change is not kept; the nozzle is fetched from the section's
    // list once the update is through. This relies on Add having put it at the end: with three
    // extra nozzles it is index 2.
    return AAbschnitt->GetExtraList()->GetListItem(AAbschnitt->GetExtraList()->GetCount() - 1);
}

// Holds the shared demo database for the whole suite rather than for one test. Each Enter needs
// the matching Leave in TearDownTestSuite, also in a derived fixture that replaces these two
// methods.
void DemoTDBFixture::SetUpTestSuite() { SharedDemoTDB::Enter(); }

void DemoTDBFixture::TearDownTestSuite() { SharedDemoTDB::Leave(); }

// Notes the call and creates no article. With a part, 2 pieces, size 60.3, source "X" and kind 0
// the entry is "AddArtikel(part, 2, 60.3, X, 0)". The kind is written as its number, so inserting
// an enum value ahead of it changes the expected strings. As the result is null, a job added for
// it is recorded with "nil".
Tk40Artikel* RecordingArtikelHandler::AddArtikel(tdb40::TTDBBauteil* ATDBBauteil, int32_t AAnzahl,
                                                 const TSIValue& AGroesse, const QString& ASource,
                                                 Tk40ArtikelKind AArtikelKind)
{
    Calls << K40FixtureCall(QStringLiteral("AddArtikel"),
                            {K40FixturePtr(ATDBBauteil), QString::number(AAnzahl), K40FixtureNum(AGroesse.Value), ASource,
                             QString::number(int(AArtikelKind))});
    return nullptr;
}

// Shares its recorded name with the overload that takes a size; the entry has four arguments
// instead of five, which is how the two are told apart.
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

// The overload with a diameter records two arguments, the one with length and height three.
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

// ABogen is written as the word True or False, which keeps it distinct from the numbers before it.
void RecordingArtikelHandler::AddRundschweissmaschineJob(Tk40Artikel* AArtikel, double ANahtLaenge, double AWandst,
                                                         bool ABogen)
{
    Calls << K40FixtureCall(QStringLiteral("AddRundschweissmaschineJob"),
                            {K40FixturePtr(AArtikel), K40FixtureNum(ANahtLaenge), K40FixtureNum(AWandst),
                             ABogen ? QStringLiteral("True") : QStringLiteral("False")});
}

// Here the pipe is recorded as "part" or "nil", where the other overload lists seam length, wall
// thickness and the flag.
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

// The module brings an owner of its own, in which the links of its children keep their references,
// so it works without a project around it. GetOwner hands this owner out, and the destructor
// deletes it last.
TestModul::TestModul(TNLCustomNode* parent) : Tk40Modul(parent), m_owner(new TNLOwner)
{
    SetProductTyp(tdb40::Tk40ProductTyp::Verteiler);
}

// The outputs and the children go first: their links release their references in the owner.
TestModul::~TestModul()
{
    FreeAusgabeGrp();
    this->DeleteAll();
    delete m_owner;
}

Tk40AusgabeGrp* TestModul::CreateAusgabeGrp() { return new Tk40AusgabeGrp(this); }

Tk40AusgabeGrp* TestProjectModul::CreateAusgabeGrp() { return new Tk40AusgabeGrp(this); }

// The modules go first and the project data after them; the project owns that data from
// SetProjectData on.
TestProject::~TestProject()
{
    DeleteAll();
    delete m_projectData;
}

const nlib::TypeInfo* TestProject::DefaultChildClass() const { return &TypeOf<TestProjectModul>(); }

// Takes ownership of AData. The former data is deleted at once, so pointers to it end with this
// call, and AData has to be a new object or null. Null leaves the project without data.
void TestProject::SetProjectData(TK40ProjectData* AData)
{
    delete m_projectData;
    m_projectData = AData;
    if (AData)
        AData->SetParent(this);
}

namespace {
/// A segment that records its resets in its file data.
class CountingSegment : public TNLOwnerSegment {
public:
    using TNLOwnerSegment::TNLOwnerSegment;
    // The cast holds because CreateSegment makes these segments with its TestFileData as parent.
    // The base's reset is not called; the segment just adds its number, so that resets of the
    // segments 3 and 1 read "3", "1" in the order they came.
    void ResetSubOwner() override
    {
        static_cast<TestFileData*>(Parent())->Resets.append(QString::number(GetSegmentID()));
    }
};
} // namespace

TNLOwnerSegment* TestFileData::CreateSegment(uint16_t ASegmentID) { return new CountingSegment(this, ASegmentID); }

// Clears as the base does and counts the call, so a test can tell whether and how often it arrived
// here.
void TestAusgabeExtra::Clear()
{
    TNLNode::Clear();
    ++Cleared;
}

TestAusgabeGrp::TestAusgabeGrp(TNLCustomNode* parent) : Tk40AusgabeGrp(parent), Extra(new TestAusgabeExtra(this)) {}

// The further group goes before the groups of the base.
TestAusgabeGrp::~TestAusgabeGrp() { delete Extra; }

// Shows Extra as one more item behind the groups of the base: if those are five, the indexes 0 to
// 4 go to the base and 5 gives Extra. The count is asked of the base by its qualified name, as
// this position must not depend on a count that includes Extra.
TNLCustomNode* TestAusgabeGrp::GetItem(int32_t AIndex) const
{
    return AIndex == Tk40AusgabeGrp::GetCount() ? Extra : Tk40AusgabeGrp::GetItem(AIndex);
}

Tk40AusgabeGrp* TestAusgabeModul::CreateAusgabeGrp() { return new TestAusgabeGrp(this); }

TNLCustomNode* TestModul::GetOwner() const { return m_owner; }

// Prefers the product the base class finds. Otherwise the first child that implements the
// interface serves, so a test can simply add a product to the module; with several, their order
// decides. Null means that the module has none.
Ik40Product* TestModul::GetProductIntf() const
{
    if (Ik40Product* product = Tk40Modul::GetProductIntf())
        return product;
    for (int32_t i = 0; i < GetCount(); ++i)
        if (auto* product = dynamic_cast<Ik40Product*>(GetItem(i)))
            return product;
    return nullptr;
}

// Writes the children at the point where RTTI_PreLoad reads them. The two have to be changed
// together, or the reader meets the data in another order than it was written.
void TestModul::RTTI_PreSave(TNLBinWriter& writer, bool& done)
{
    WriteChildren(writer);
    done = false;
}

void TestModul::RTTI_PreLoad(TNLBinReader& reader, bool& done)
{
    ReadChildren(reader);
    done = false;
}

// Hangs the database below the module's own owner, where it is reached through GetOwner.
void TestModul::SetTDB(TNLOwner* tdb) { m_owner->SetSubOwner(tdb); }

TestStuAbschluss::TestStuAbschluss(TNLCustomNode* parent)
    : TNLNode(parent), m_svPositionB(new tdb40::Tk40SVPosition3D(this)), m_svIsVertAnschlMuffe(new TNLSVBoolean(this)),
      m_svBauMuffeLink(new tdb40::TSVBauMuffeLink(this))
{
}

TestKammer::TestKammer(TNLCustomNode* parent) : Tk40Kammer(parent), m_svKammerVerbindung(new Tk40SVKammerVerbindung(this)) {}

// Chooses the execution from the class of the chamber list, and for the DK list from the index
// too: index 0 gives kaDoppelkZwBl, 1 and above kaDoppelkammer. The chamber must stand below a
// TestProduct, as the product is used without a null check.
void TestKammer::ValidateKammerAusf(TNLSuperValue* ASender, bool& AValid)
{
    auto* product = FindParentIntf<TestProduct>();
    // The list names what the result is computed from: the index read here, and the two product
    // values that Ausf() reads. When the check aborts, AValid is left alone and nothing is set
    // from values that are not ready.
    if (ASender->CheckAbort({SVKammerDefIndex(), product->GetSVCustomVerteilerDef(), product->GetSVPruefdruck()}))
        return;
    // The execution of a chamber follows the kind of the execution's chamber list, as the
    // distributor's chambers take it from their distributor kind.
    tdb40::TCustomAusf* ausf = product->Ausf();
    TNLCustomNode* liste = ausf ? ausf->KammerDefList() : nullptr;
    // Stays kaNone when there is no execution, no list or a list of another class; the value then
    // still counts as valid.
    tdb40::TKammerAusf kammerAusf = tdb40::TKammerAusf::kaNone;
    if (dynamic_cast<tdb40::TKammerListDefLinkGrpDK*>(liste))
        kammerAusf = SVKammerDefIndex()->TypedValue() == 0 ? tdb40::TKammerAusf::kaDoppelkZwBl
                                                           : tdb40::TKammerAusf::kaDoppelkammer;
    else if (dynamic_cast<tdb40::TKammerListDefLinkGrpR1*>(liste) || dynamic_cast<tdb40::TKammerListDefLinkGrpR2*>(liste))
        kammerAusf = tdb40::TKammerAusf::kaRund;
    else if (dynamic_cast<tdb40::TKammerListDefLinkGrpVU1*>(liste) || dynamic_cast<tdb40::TKammerListDefLinkGrpVU2*>(liste))
        kammerAusf = tdb40::TKammerAusf::kaVierkant;
    SVKammerAusf()->SetTypedValue(kammerAusf);
    AValid = true;
}

// An index outside the execution's list yields a null definition, and that is a valid result
// rather than an abort. The dependencies are those of ValidateKammerAusf, because KammerDefOf goes
// through Ausf() as well.
void TestKammer::ValidateKammerDef(TNLSuperValue* ASender, bool& AValid)
{
    auto* product = FindParentIntf<TestProduct>();
    if (ASender->CheckAbort({SVKammerDefIndex(), product->GetSVCustomVerteilerDef(), product->GetSVPruefdruck()}))
        return;
    SVKammerDef()->SetTypedObject(product->KammerDefOf(SVKammerDefIndex()->TypedValue()));
    AValid = true;
}

// Stacks the chambers from the bottom up. The first one starts at 0 and depends on nothing; a
// later one starts at the top of its lower neighbour plus that neighbour's gap, so a HighZ of 100
// and an SVAbstand of 20 give 120.
void TestKammer::ValidateLowZ(TNLSuperValue* ASender, bool& AValid)
{
    auto* unten = dynamic_cast<Tk40Kammer*>(PrevSibling());
    if (!unten) {
        static_cast<TNLSVDouble*>(ASender)->SetTypedValue(0);
        AValid = true;
        return;
    }
    // Both values belong to the neighbour, so a change there moves this chamber and, through its
    // own top, those above it.
    if (ASender->CheckAbort({unten->GetSVHighZ(), unten->SVAbstand()}))
        return;
    static_cast<TNLSVDouble*>(ASender)->SetTypedValue(unten->GetSVHighZ()->TypedValue() + unten->SVAbstand()->TypedValue());
    AValid = true;
}

// CheckAutoMode has the first say and receives AValid for it. When it returns false, the gap
// becomes 0 and the chambers stand directly on each other: above a HighZ of 100 the next LowZ is
// 100.
void TestKammer::ValidateAbstand(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid))
        return;
    static_cast<TNLSVDouble*>(ASender)->SetTypedValue(0);
    AValid = true;
}

const TypeInfo* TestKammerList::DefaultChildClass() const { return &TypeOf<TestKammer>(); }

// The product owns the insulation it creates here and deletes it in its destructor.
TestProduct::TestProduct(TNLCustomNode* parent) : Tk40Product(parent), m_isolierung(new TK40Isolierung(this)) {}

TestProduct::~TestProduct() { delete m_isolierung; }

const TypeInfo& TestProduct::AbschnittListClass() const { return TypeOf<Tk40AbschnittList>(); }

const TypeInfo& TestProduct::KammerListClass() const { return TypeOf<TestKammerList>(); }

// False means that the kind is not known yet, while true with vtNone means that it is known and
// there is none. The test's switches come before the definition: VerteilerTypOffen keeps the kind
// open even when VerteilerTyp is set, and a set VerteilerTyp hides the definition's kind.
bool TestProduct::ValidGetVerteilerTyp(tdb40::TVerteilerTyp& AVerteilerTyp)
{
    if (VerteilerTypOffen)
        return false;
    if (VerteilerTyp) {
        AVerteilerTyp = *VerteilerTyp;
        return true;
    }
    tdb40::TCustomVerteilerDef* def = GetSVCustomVerteilerDef()->TypedObject();
    AVerteilerTyp = def ? def->VerteilerTyp() : tdb40::TVerteilerTyp::vtNone;
    return true;
}

// Finds the execution by the current definition and GetSVPruefdruck. It doesn't check whether the
// two are valid, so the validation methods name both in CheckAbort before they call it. Null when
// there is no definition.
tdb40::TCustomAusf* TestProduct::Ausf() const
{
    tdb40::TCustomVerteilerDef* def = GetSVCustomVerteilerDef()->TypedObject();
    return def ? def->FindVerteilerAusf(GetSVPruefdruck()->TypedValue()) : nullptr;
}

// Checks the range before asking the list: with three definitions 0 to 2 give one, while -1 and 3
// give null, as do a missing execution and a missing list.
tdb40::TKammerDef* TestProduct::KammerDefOf(int32_t ADefIndex) const
{
    tdb40::TCustomAusf* ausf = Ausf();
    if (!ausf || !ausf->KammerDefList() || ADefIndex < 0 || ADefIndex >= ausf->KammerDefList()->GetCount())
        return nullptr;
    return ausf->KammerDefList()->GetKammerDef(ADefIndex);
}

// Fails just when the chamber's definition index cannot be determined. An index without a
// definition succeeds with ktNone, so callers have to look at the type as well as at the result.
bool TestProduct::GetDefaultKammerTyp(int32_t AKammerIndex, tdb40::TKammerTyp& AKammerTyp)
{
    AKammerTyp = tdb40::TKammerTyp::ktNone;
    int32_t defIndex = 0;
    if (!ValidGetKammerDefIndex(AKammerIndex, defIndex))
        return false;
    if (tdb40::TKammerDef* def = KammerDefOf(defIndex))
        AKammerTyp = def->KammerTyp();
    return true;
}

// One chamber for each definition in the execution's list, so a list of two gives 2. Without an
// execution or list the count keeps its former value and is still marked valid.
void TestProduct::ValidateDefaultKammerCount(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({GetSVCustomVerteilerDef(), GetSVPruefdruck()}))
        return;
    if (tdb40::TCustomAusf* ausf = Ausf(); ausf && ausf->KammerDefList())
        GetSVDefaultKammerCount()->SetTypedValue(ausf->KammerDefList()->GetCount());
    AValid = true;
}

// False asks the caller to wait, for the chamber or for its connection value. True with a null
// interface is a final answer: there is no such chamber, it is not a TestKammer, or its connection
// is empty.
bool TestVerteiler::ValidGetKammerVerbindungIntf(int32_t AKammerIndex, Ik40KammerVerbindung*& AKammerVerbindung) const
{
    AKammerVerbindung = nullptr;
    Tk40Kammer* kammer = nullptr;
    if (!ValidGetKammer(AKammerIndex, kammer))
        return false;
    if (auto* testKammer = dynamic_cast<TestKammer*>(kammer)) {
        if (testKammer->SVKammerVerbindung()->IsInvalid())
            return false;
        AKammerVerbindung = testKammer->SVKammerVerbindung()->TypedObject();
    }
    return true;
}

namespace {
/// The definition's limit for the chamber's definition index.
template<class F>
bool TestDimWert(TestVerteiler* AVerteiler, int32_t AKammerIndex, int32_t& ADimWert, F AWert)
{
    // Set before the first return, so the caller has a defined value on each path; 0 together with
    // true stands for no limit.
    ADimWert = 0;
    if (AVerteiler->GetSVCustomVerteilerDef()->IsInvalid())
        return false;
    // A definition of another class, or none, has no such limits. This is answered before the
    // chamber is looked up, so the result does not wait for chambers that are not valid yet.
    auto* def = dynamic_cast<tdb40::TVerteilerDef*>(AVerteiler->GetSVCustomVerteilerDef()->TypedObject());
    if (!def)
        return true;
    Tk40Kammer* kammer = nullptr;
    if (!AVerteiler->ValidGetKammer(AKammerIndex, kammer))
        return false;
    if (!kammer)
        return true; // no chamber of that index: no limit, as on a product without a definition
    if (kammer->GetSVKammerDefIndex()->IsInvalid())
        return false;
    // AWert receives the chamber's definition index and not its position: if the chamber at
    // position 2 uses definition 0, the limit of 0 is read.
    ADimWert = AWert(def, kammer->GetSVKammerDefIndex()->TypedValue());
    return true;
}
} // namespace

bool TestVerteiler::ValidGetMaxDimWertHigh(nlib::TNLSide ASide, int32_t AKammerIndex, int32_t& ADimWert)
{
    // The lambda carries the side along, so TestDimWert needs to know neither the side nor whether
    // the upper or the lower limit is wanted.
    return TestDimWert(this, AKammerIndex, ADimWert,
                       [&](tdb40::TVerteilerDef* d, int32_t i) { return d->GetMaxDimWertHigh(ASide, i); });
}

const nlib::TypeInfo* TestVerteiler::DefaultArmaturSegmentClass() { return &nlib::TypeOf<Tk40SimpleArmaturSegment>(); }

bool TestVerteiler::ValidGetMaxDimWertLow(nlib::TNLSide ASide, int32_t AKammerIndex, int32_t& ADimWert)
{
    return TestDimWert(this, AKammerIndex, ADimWert,
                       [&](tdb40::TVerteilerDef* d, int32_t i) { return d->GetMaxDimWertLow(ASide, i); });
}

// Just a TTypQDef supplies a welded connection; with another definition the answer is a valid
// null. False is returned as long as the definition itself is invalid.
bool TestKammerVerbindung::ValidGetKammerVerbindungDef(tdb40::TKammerVerbindungDef*& AKammerVerbindungDef)
{
    AKammerVerbindungDef = nullptr;
    auto* product = FindParentIntf<TestProduct>();
    if (product->GetSVCustomVerteilerDef()->IsInvalid())
        return false;
    if (auto* def = dynamic_cast<tdb40::TTypQDef*>(product->GetSVCustomVerteilerDef()->TypedObject()))
        AKammerVerbindungDef = def->KammerVerbVerschweisst();
    return true;
}

// A new, empty group on each call: the connection has a front graphic but draws nothing in it.
nlib::TNLGraphicGroup* TestKammerVerbindung::CreateGraphicFront() { return new nlib::TNLGraphicGroup(); }

// Enters the same profile in two ways, so that a test sees both the plain and the sized form. With
// AAnzahl 3 the quantities are 3 and 6. The connection must stand below a TestKammer, whose
// profile is used.
void TestKammerVerbindung::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl)
{
    tdb40::TTDBBauteil* profil = FindParentIntf<TestKammer>()->Profil();
    AddArtikel(AArtikelHandler, profil, AAnzahl);
    AddArtikelSize(AArtikelHandler, profil, 2 * AAnzahl, 100, 100, 0);
}

} // namespace k40::test

NL_INSTANTIATE_LIST_NODE(nlib::TNLCustomNode)

namespace k40::test {
using namespace Qt::StringLiterals;

// Confirms the length as the test has set it; nothing is computed, and no other value can hold it
// up.
void TestAbschnitt::ValidateLaenge(TNLSuperValue*, bool& AValid) { AValid = true; }

void TestAbschnitt::ValidateAutoStuClassList(TNLSuperValue*, bool& AValid)
{
    // Written only when the lists differ, so repeated validation with the same Klassen changes
    // nothing.
    if (!GetSVAutoStuClassList()->TypedValue().Equal(Klassen))
        GetSVAutoStuClassList()->SetTypedValue(Klassen);
    AValid = true;
}

namespace {

// The points are x and y in turn: a range of -50 to 50 and a length of 300 give (0, -50), (300,
// -50), (300, 50) and (0, 50). Without a Kammer group to draw into, nothing happens.
void ZeichneRechteck(tdb40::Tk40GraphicData2D& AGraphicData, double AYUnten, double AYOben, double ALaenge)
{
    if (!AGraphicData.Kammer)
        return;
    nlib::TNLGraphicGroup* g = AGraphicData.Kammer->AddGroup();
    g->SetBrushID(1000);
    g->AddPolygon({0.0, AYUnten, ALaenge, AYUnten, ALaenge, AYOben, 0.0, AYOben});
}

} // namespace

// Seen from above the section lies 50 to each side of its axis, whereas the front view runs from 0
// to 100. Both therefore show a body 100 across, drawn after whatever the base adds.
void TestZeichenAbschnitt::MakeGraphic2DAbove(tdb40::Tk40GraphicData2D& AGraphicData)
{
    TestAbschnitt::MakeGraphic2DAbove(AGraphicData);
    ZeichneRechteck(AGraphicData, -50, 50, GetSVLaenge()->TypedValue());
}

void TestZeichenAbschnitt::MakeGraphic2DFront(tdb40::Tk40GraphicData2D& AGraphicData)
{
    TestAbschnitt::MakeGraphic2DFront(AGraphicData);
    ZeichneRechteck(AGraphicData, 0, 100, GetSVLaenge()->TypedValue());
}

// Fehler picks the failure: 1 raises the library's exception, 2 a standard one, so a test can
// follow both through the caller. Both are thrown before the base or the tube adds anything to the
// assembly. With other values the section is drawn.
void TestZeichenAbschnitt::MakeGraphic3D(nlib::Tk40GraphicData3D& AGraphicData)
{
    if (Fehler == 1)
        throw nlib::Exception(u"Abschnitt kaputt"_s);
    if (Fehler == 2)
        throw std::runtime_error("Abschnitt anders kaputt");
    TestAbschnitt::MakeGraphic3D(AGraphicData);
    auto* rohr = AGraphicData.CurAssembly()->AddNew<nlib::TTubePart>(u"Rohr"_s);
    // The diameter matches the 100 of the rectangles in the two flat views.
    rohr->SetDiameter(100);
    rohr->SetWallThickness(5);
    rohr->SetLength(GetSVLaenge()->TypedValue());
    // The tube stands along +Z: turned about Y it lies along the section.
    rohr->SetRotB(90);
}

// The one registration here with a body: the two stream hooks are entered by name and as a pair,
// since one reads what the other writes.
NL_REGISTER_CLASS(TestModul, "K40Test")
{
    c.Method(u"RTTI_PreLoad", &TestModul::RTTI_PreLoad);
    c.Method(u"RTTI_PreSave", &TestModul::RTTI_PreSave);
}
// This and the following validators of TestAnschluss and TestAbschluss copy a plain member into
// the value and depend on no other value. A member that a test changes later shows only once the
// value is validated again.
void TestAnschluss::ValidateDurchmA(TNLSuperValue*, bool& AValid)
{
    SVDurchmA()->SetTypedValue(DurchmA);
    AValid = true;
}

void TestAnschluss::ValidateWandstA(TNLSuperValue*, bool& AValid)
{
    SVWandstA()->SetTypedValue(WandstA);
    AValid = true;
}

void TestAnschluss::ValidateIstLaenge(TNLSuperValue*, bool& AValid)
{
    SVIstLaenge()->SetTypedValue(Laenge);
    AValid = true;
}

void TestAnschluss::ValidateSattelHoehe(TNLSuperValue*, bool& AValid)
{
    SVSattelHoehe()->SetTypedValue(SattelHoehe);
    AValid = true;
}

void TestAnschluss::ValidateSattelFertigungOffset(TNLSuperValue*, bool& AValid)
{
    SVSattelFertigungOffset()->SetTypedValue(SattelFertigungOffset);
    AValid = true;
}

void TestAbschluss::ValidateDurchmA(TNLSuperValue*, bool& AValid)
{
    SVDurchmA()->SetTypedValue(DurchmA);
    AValid = true;
}

void TestAbschluss::ValidateWandstA(TNLSuperValue*, bool& AValid)
{
    SVWandstA()->SetTypedValue(WandstA);
    AValid = true;
}

void TestAbschluss::ValidateIstLaenge(TNLSuperValue*, bool& AValid)
{
    SVIstLaenge()->SetTypedValue(Laenge);
    AValid = true;
}

// Draws the axis alone, the same for every pair of sights: a Laenge of 80 gives a line from (0, 0)
// to (0, 80). It takes the member and not SVIstLaenge, so it needs no validated value.
TNLGraphicGroup* TestAbschluss::MakeSegmentGraphic(nlib::TNLSight, nlib::TNLSight)
{
    auto* group = new TNLGraphicGroup;
    const nlib::TNLPoint2dArray achse({nlib::TNLPoint2d(0, 0), nlib::TNLPoint2d(0, Laenge)});
    group->AddPolyline(achse);
    return group;
}

// Sets the class and not an object, and does so for each nozzle type, unlike the end segment
// below.
void TestStutzen::ValidateAnschlussSegment(TNLSuperValue*, bool& AValid)
{
    SVAnschlussSegment()->SetObjectClass(&TypeOf<TestAnschluss>());
    AValid = true;
}

// The end segment depends on the nozzle type: stNone takes the class away, another type asks for a
// TestAbschluss. The type is checked first, so an invalid one leaves the class as it was.
void TestStutzen::ValidateAbschlussSegment(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(SVStutzenTyp()))
        return;
    const bool mit = SVStutzenTyp()->TypedValue() != tdb40::TStutzenTyp::stNone;
    SVAbschlussSegment()->SetObjectClass(mit ? &TypeOf<TestAbschluss>() : nullptr);
    AValid = true;
}

// Null while the nozzle has no such segment or one of another class, so a test should check the
// result before using it.
TestAnschluss* TestStutzen::Anschluss() const { return dynamic_cast<TestAnschluss*>(AnschlussSegment()); }

TestAbschluss* TestStutzen::Abschluss() const { return dynamic_cast<TestAbschluss*>(AbschlussSegment()); }

// A block describes its type but does not define it at start-up; that happens when the phase in
// RegisterK40TestTypes reaches the type. A new test class needs both.
NL_REGISTER_CLASS(TestAnschluss, "K40Test") {}
NL_REGISTER_CLASS(TestAbschluss, "K40Test") {}
NL_REGISTER_CLASS(TestStutzen, "K40Test") {}
NL_REGISTER_CLASS(TestAusgabeExtra, "K40Test") {}
NL_REGISTER_CLASS(TestProjectModul, "K40Test") {}
NL_REGISTER_CLASS(TestProject, "K40Test") {}
NL_REGISTER_CLASS(TestFileData, "K40Test") {}
NL_REGISTER_CLASS(TestForeignNode, "K40Test") {}
NL_REGISTER_CLASS(TestAusgabeGrp, "K40Test") {}
NL_REGISTER_CLASS(TestAusgabeModul, "K40Test") {}
NL_REGISTER_CLASS(TestAbschnitt, "K40Test") {}
NL_REGISTER_CLASS(TestZeichenAbschnitt, "K40Test") {}
NL_REGISTER_CLASS(TestStuAbschluss, "K40Test") {}
NL_REGISTER_CLASS(TestKammer, "K40Test") {}
NL_REGISTER_CLASS(TestKammerList, "K40Test") {}
NL_REGISTER_CLASS(TestKammerVerbindung, "K40Test") {}
NL_REGISTER_CLASS(TestProduct, "K40Test") {}
NL_REGISTER_CLASS(TestVerteiler, "K40Test") {}
NL_REGISTER_CLASS(TestHYS, "K40Test") {}

// Stands in for the message dialog and answers without a user. With TKeep::LastUpdate just the
// messages of the latest call remain in Seen; otherwise they add up over several updates until the
// test clears them.
void RecordingMessageDialog::Show(nlib::TNLMessageList* AList, bool& ATakeOver)
{
    if (fKeep == TKeep::LastUpdate)
        Seen.clear();
    ATakeOver = true;
    for (int32_t i = 0; i < AList->GetCount(); ++i) {
        const nlib::TNLMessage* m = AList->GetListItem(i);
        // The form decides what precedes the text. A strict error with caption "Kopf" and message
        // "Text" reads "msStrictError|Kopf|Text" in full, "Kopf|Text" with CaptionMessage and
        // "msStrictError|Text" with StateMessage.
        QString line;
        if (fForm == TForm::StateMessage || fForm == TForm::StateCaptionMessage)
            line += nlib::TypeOf<nlib::TNLMessageState>().EnumName(int64_t(m->State())) + u'|';
        if (fForm == TForm::CaptionMessage || fForm == TForm::StateCaptionMessage)
            line += m->Caption() + u'|';
        Seen << line + m->Message();
        // One strict error refuses the whole update, and no later message turns that back. The
        // loop still runs on, so the messages after it are recorded too.
        if (m->State() == nlib::TNLMessageState::msStrictError)
            ATakeOver = false;
    }
}

} // namespace k40::test

namespace k40::test {
// Each function is defined with the suite whose types it registers. The namespace has to match
// that definition, which is why some are declared here and the others in kp7test; a mismatch shows
// up at link time.
void RegisterAbschnKammerTestTypes();
void RegisterFertProfilzuschnittTestTypes();
void RegisterVerteilerTexteTestTypes();
void RegisterAusschrTextArtikelGrpTestTypes();
void RegisterKonsoleTestTypes();
void RegisterVerKonsoleGrpTestTypes();
void RegisterKonsoleAbschnTestTypes();
} // namespace k40::test

namespace kp7test {

// The spindle-height tests' own classes and those of the other suites.
void RegisterSpindelHoeheTestTypes();
void RegisterStuAbschlussTestTypes();
void RegisterStutzenTestTypes();
void RegisterStutzenRegelTestTypes();
void RegisterBohrungTestTypes();
void RegisterVerAbschnittTestTypes();
void RegisterDurchfuehrungTestTypes();
void RegisterReduzierungBogenTestTypes();
void RegisterStutzenHoeheTestTypes();
void RegisterAbsolutStutzenTestTypes();

// Registers the shared fixtures in the phase K40Test, then the types of the single suites. It is
// meant to run once per process; a suite whose function is not called here has its types missing
// when its tests start.
void RegisterK40TestTypes()
{
    RegisterSamplePhase<k40::test::TestModul, k40::test::TestAusgabeExtra, k40::test::TestAusgabeGrp,
                        k40::test::TestAusgabeModul, k40::test::TestStuAbschluss, k40::test::TestKammer,
                        k40::test::TestKammerList, k40::test::TestKammerVerbindung, k40::test::TestVerteiler,
                        k40::test::TestHYS, k40::test::TestAbschnitt,
                        k40::test::TestProjectModul,
                        k40::test::TestProject, k40::test::TestFileData, k40::test::TestForeignNode,
                        k40::test::TestZeichenAbschnitt, k40::test::TestAnschluss,
                        k40::test::TestAbschluss, k40::test::TestStutzen,
                        k40::test::TestArtHYS>(u"K40Test");
    // Called after RegisterSamplePhase has closed its phase, so a suite's function can open one of
    // its own.
    k40::test::RegisterAbschnKammerTestTypes();
    k40::test::RegisterFertProfilzuschnittTestTypes();
    k40::test::RegisterVerteilerTexteTestTypes();
    k40::test::RegisterAusschrTextArtikelGrpTestTypes();
    k40::test::RegisterKonsoleTestTypes();
    k40::test::RegisterVerKonsoleGrpTestTypes();
    k40::test::RegisterKonsoleAbschnTestTypes();
    RegisterSpindelHoeheTestTypes();
    RegisterStuAbschlussTestTypes();
    RegisterStutzenTestTypes();
    RegisterStutzenRegelTestTypes();
    RegisterBohrungTestTypes();
    RegisterVerAbschnittTestTypes();
    RegisterDurchfuehrungTestTypes();
    RegisterReduzierungBogenTestTypes();
    RegisterStutzenHoeheTestTypes();
    RegisterAbsolutStutzenTestTypes();
}

} // namespace kp7test
