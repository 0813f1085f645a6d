// Nozzles placed by alignment on the program's distributor of the demo database: the alignment nozzle's
// sides, alignments and extents, the extra nozzle's numbering and height offsets, the
// automatic nozzle's defaults and the section's automatic nozzles kept in step with its class
// list.

#include "k40/K40Fixtures.h"
#include "TestSupport.h"

#include "k40/abschnitt/Tk40AbschlussAbschnVerkn.h"
#include "k40/abschnitt/Tk40AbschnittItem.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnkammerende/Tk40AbschnKammerEndeEndbodenVerRR.h"
#include "k40/calculate/Tk40CalcKloepperbodenIntersection.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/stutzen/Tk40AutoStuClassList.h"
#include "k40/stutzen/Tk40AutoStutzen.h"
#include "k40/stutzen/Tk40AutoStutzenList.h"
#include "k40/stutzen/Tk40ExtraStutzen.h"
#include "k40/stutzen/Tk40ExtraStutzenList.h"
#include "k40/stutzen/Tk40VerAutoStutzen.h"
#include "k40/stutzensegment/Tk40ArmaturSegment.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "nlib/core/ENLIOException.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLMessage.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVDoubleEnum.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSVSideEnum.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/productdef/TDB40ProductDefBase.h"
#include "tdb40/types/K40EnumSuperValues.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "ModelChange.h"

#include <QBuffer>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace k40::test {

/// A distributor planning on the demo database whose chamber width, kind and application type
/// are what the test sets. It stands in where a test pins one rule across cases the program's
/// distributor does not reach in one planning: the valve segment of every distributor kind
/// (the boiler kinds among them; the model's distributor names no valve segment class, the
/// program's does, so the test one names the program's), the bend offered per application and
/// kind under one nozzle, and the section rules of
/// the numbering and the automatic-nozzle class list on a test section whose first number and
/// classes the test sets. The placement tests plan on the program's distributor.
class AusrichtVerteiler : public TestVerteiler {
    NL_OBJECT(AusrichtVerteiler, TestVerteiler)
public:
    using TestVerteiler::TestVerteiler;

    tdb40::TApplicationTyp GetApplTyp() const override { return Appl; }
    tdb40::TTDBRoot* GetTDBRoot() const override { return DemoTDBFixture::TDB()->Root(); }
    void ValidateKammerBreite(nlib::TNLSuperValue*, bool& AValid) override
    {
        GetSVKammerBreite()->SetTypedValue(Breite);
        AValid = true;
    }

    /// Nozzles well below the size limits: a round end keeps its head.
    bool ValidGetMaxDimWertHigh(nlib::TNLSide, int32_t, int32_t& ADimWert) override
    {
        ADimWert = 1000;
        return true;
    }
    bool ValidGetMaxDimWertLow(nlib::TNLSide, int32_t, int32_t& ADimWert) override
    {
        ADimWert = 1000;
        return true;
    }
    void ValidateIsVerteiler(nlib::TNLSuperValue*, bool& AValid) override
    {
        GetSVIsVerteiler()->SetTypedValue(true);
        AValid = true;
    }
    /// A round tube as the distributor type the test sets says.
    void ValidateIsRundrohr(nlib::TNLSuperValue*, bool& AValid) override
    {
        GetSVIsRundrohr()->SetTypedValue(VerteilerTyp == tdb40::TVerteilerTyp::vtRundrohr);
        AValid = true;
    }

    tdb40::TApplicationTyp Appl = tdb40::TApplicationTyp::atKOV40;
    double Breite = 200;
};

/// A section whose first extra number is what the test sets.
class NummerAbschnitt : public TestAbschnitt {
    NL_OBJECT(NummerAbschnitt, TestAbschnitt)
public:
    using TestAbschnitt::TestAbschnitt;
    void ValidateFirstExtraStuNr(nlib::TNLSuperValue*, bool& AValid) override
    {
        GetSVFirstExtraStuNr()->SetTypedValue(Erste);
        AValid = true;
    }

    int32_t Erste = 0;
};

/// A node that keeps an automatic-nozzle class list, stored.
class KlassenHalter : public nlib::TNLNode {
    NL_OBJECT(KlassenHalter, nlib::TNLNode)
public:
    explicit KlassenHalter(nlib::TNLCustomNode* parent = nullptr)
        : nlib::TNLNode(parent), FSVKlassen(new TSVAutoStuClassList(this, {}))
    {
    }
    TSVAutoStuClassList* FSVKlassen;
};

NL_REGISTER_CLASS(AusrichtVerteiler, "K40AbsolutStutzenTest") {}
NL_REGISTER_CLASS(NummerAbschnitt, "K40AbsolutStutzenTest") {}
NL_REGISTER_CLASS(KlassenHalter, "K40AbsolutStutzenTest") { c.Field(u"FSVKlassen", &KlassenHalter::FSVKlassen).IO(); }

namespace {

using nlib::TNLSide;
using nlib::TNLSuperValue;
using nlib::TypeInfo;
using nlib::TypeOf;
using tdb40::TPosAlign;
using tdb40::TVerteilerTyp;

tdb40::TCustomVerteilerDef* DefinitionNamed(nlib::TNLCustomNode* n, const QString& name)
{
    if (auto* d = dynamic_cast<tdb40::TCustomVerteilerDef*>(n); d && d->GetName() == name)
        return d;
    if (dynamic_cast<tdb40::TTDBBauteilGrp*>(n))
        return nullptr;
    for (int32_t i = 0; i < n->GetCount(); ++i)
        if (nlib::TNLCustomNode* c = n->GetItem(i))
            if (tdb40::TCustomVerteilerDef* d = DefinitionNamed(c, name))
                return d;
    return nullptr;
}

class K40AbsolutStutzen : public DemoTDBFixture, public kp7test::ModelChanges {
protected:
    void SetUp() override
    {
        modul.SetTDB(TDB());
        nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(&dialog, &RecordingMessageDialog::Show);
        nlib::SuperValueHandler().SetTraceEnabled(true);
        p = modul.AddChild<AusrichtVerteiler>();
        p->VerteilerTyp = TVerteilerTyp::vtEinkammer;
        EXPECT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
        // The demo database's single chamber 200 mm wide.
        EXPECT_TRUE(Change([&] {
            p->GetSVCustomVerteilerDef()->SetTypedObject(DefinitionNamed(TDB()->Root(), u"EK-200"_s));
            p->GetSVPruefdruck()->SetTypedValue(10);
        })) << Seen();
        EXPECT_TRUE(Change([&] {
            nlib::TNLListNodeSuperValue* liste = p->GetSVAbschnittList();
            liste->Add(&TypeOf<Tk40AbschlussAbschnVerkn>());
            liste->Add(&TypeOf<NummerAbschnitt>());
            liste->Add(&TypeOf<Tk40AbschlussAbschnVerkn>());
        })) << Seen();
    }
    void TearDown() override
    {
        nlib::SuperValueHandler().SetTraceEnabled(false);
        nlib::SuperValueHandler().OnShowMessages = {};
        while (modul.GetCount() > 0)
            modul.Delete(modul.GetCount() - 1);
    }

    nlib::TNLCustomNode* ChangeRoot() override { return &modul; }
    void BeforeChange() override { dialog.Seen.clear(); }
    /// The messages, and the values still invalid in the last pass.
    std::string Seen() const
    {
        QString text = dialog.Seen.join(u'\n');
        const auto& trace = nlib::SuperValueHandler().Trace();
        const int32_t last = trace.empty() ? 0 : trace.back().Pass;
        for (const auto& e : trace)
            if (e.Pass == last && e.Result != nlib::TNLSVTraceResult::Valid)
                text += u"\n  "_s + e.Caption;
        return text.toStdString();
    }
    Tk40Abschnitt* Abschnitt() const { return p->GetAbschnittList()->GetAbschnitt(0); }
    Tk40ExtraStutzen* Extra(int32_t AIndex) const { return Abschnitt()->GetExtraList()->GetExtraStutzen(AIndex); }
    Tk40ExtraStutzen* NeuExtra(TNLSide seite)
    {
        Tk40Abschnitt* a = Abschnitt();
        EXPECT_TRUE(Change([&] {
            auto* s = static_cast<Tk40Stutzen*>(a->GetSVExtraList()->Add(&TypeOf<Tk40VerExtraStutzen>()));
            s->SVVerteilerSeite()->SetTypedValue(seite);
        })) << Seen();
        return Extra(a->GetExtraList()->GetCount() - 1);
    }

    RecordingMessageDialog dialog;
    TestModul modul;
    AusrichtVerteiler* p = nullptr;
};

/// The same on the program's single-chamber distributor of the demo database (EK-200: a chamber
/// 200 mm wide and 200 mm high) with its own section.
class K40AbsolutStutzenVerteiler : public DemoTDBFixture, public kp7test::ModelChanges {
protected:
    void SetUp() override
    {
        modul.SetTDB(TDB());
        nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(&dialog, &RecordingMessageDialog::Show);
        p = RealVerteiler(modul, TVerteilerTyp::vtEinkammer);
        ASSERT_NE(p, nullptr) << Seen();
        ASSERT_EQ(p->GetSVCustomVerteilerDef()->TypedObject()->GetName(), u"EK-200"_s);
    }
    void TearDown() override
    {
        nlib::SuperValueHandler().OnShowMessages = {};
        while (modul.GetCount() > 0)
            modul.Delete(modul.GetCount() - 1);
    }

    nlib::TNLCustomNode* ChangeRoot() override { return &modul; }
    void BeforeChange() override { dialog.Seen.clear(); }
    std::string Seen() const { return dialog.Seen.join(u'\n').toStdString(); }
    Tk40Abschnitt* Abschnitt(int32_t AIndex = 0) const { return p->GetAbschnittList()->GetAbschnitt(AIndex); }
    Tk40ExtraStutzen* Extra(int32_t AIndex) const { return Abschnitt()->GetExtraList()->GetExtraStutzen(AIndex); }
    Tk40ExtraStutzen* NeuExtra(TNLSide seite, int32_t AAbschnitt = 0)
    {
        Tk40Stutzen* s = AddExtraStutzen(modul, Abschnitt(AAbschnitt), seite, tdb40::TStutzenTyp::stFlansch);
        return dynamic_cast<Tk40ExtraStutzen*>(s);
    }

    RecordingMessageDialog dialog;
    TestModul modul;
    Tk40Verteiler* p = nullptr;
};

/// Answers every update with its messages recorded and refuses to take it over.
struct Verwerfen {
    RecordingMessageDialog Dialog;
    void Show(nlib::TNLMessageList* AList, bool& ATakeOver)
    {
        Dialog.Show(AList, ATakeOver);
        ATakeOver = false;
    }
};

QStringList Namen(const nlib::TNLEnumSuperValue* e)
{
    QStringList namen;
    for (int32_t i = 0; i < e->GetCount(); ++i)
        namen << e->GetItemName(i);
    return namen;
}

// Side, alignment and offset give the position in the side's frame: along from the section's
// ends or middle, across from the chamber's faces, mirrored on the sides seen from behind.
TEST_F(K40AbsolutStutzenVerteiler, SideAlignmentAndOffsetPlaceTheNozzle)
{
    // The section's length is that of its rows: one top nozzle 400 from the left end and 600
    // to the right one.
    const nlib::TypeInfo* klasse = nullptr;
    ASSERT_TRUE(Abschnitt()->GetStutzenClass(tdb40::Tk40StutzenListMode::Primary, klasse) && klasse);
    auto* a = dynamic_cast<Tk40VerAbschnitt*>(Abschnitt());
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(Change([&] { a->GetSVPrimaryList()->Insert(0, klasse); })) << Seen();
    ASSERT_TRUE(Change([&] {
        Tk40AbstandStutzenList* reihe = a->GetPrimaryList();
        reihe->GetAbstStutzen(0)->SVSollAbstand()->SetTypedValue(400);
        reihe->GetAbstStutzen(1)->SVSollAbstand()->SetTypedValue(600);
    })) << Seen();
    const double l = Abschnitt()->GetSVLaenge()->TypedValue();
    ASSERT_DOUBLE_EQ(l, 1000);
    const struct {
        TNLSide seite;
        TPosAlign laengs;
        double offLaengs;
        TPosAlign quer;
        double offQuer;
        double relX;
        double relY;
    } faelle[] = {
        {TNLSide::Front, TPosAlign::paHigh, 150, TPosAlign::paCenter, 0, l - 150, 0},
        {TNLSide::Front, TPosAlign::paCenter, -20, TPosAlign::paCenter, 0, l / 2 - 20, 0},
        {TNLSide::Above, TPosAlign::paLow, 30, TPosAlign::paLow, 30, 30, -70},
        {TNLSide::Under, TPosAlign::paLow, 0, TPosAlign::paLow, 30, 0, 70},
        {TNLSide::Under, TPosAlign::paCenter, 0, TPosAlign::paCenter, 10, l / 2, -10},
        // On the long sides across is the height, from the middle of the chamber (0..200).
        {TNLSide::Front, TPosAlign::paLow, 0, TPosAlign::paHigh, 20, 0, 80},
        {TNLSide::Behind, TPosAlign::paLow, 0, TPosAlign::paHigh, 20, 0, -80},
        {TNLSide::Behind, TPosAlign::paLow, 0, TPosAlign::paCenter, 10, 0, -10},
        // An offset larger than the area places the nozzle beyond its edge.
        {TNLSide::Above, TPosAlign::paHigh, l + 200, TPosAlign::paHigh, 0, -200, 100},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << int(f.seite) << " " << int(f.laengs) << " " << f.offLaengs << " " << int(f.quer));
        Tk40ExtraStutzen* s = NeuExtra(f.seite);
        ASSERT_TRUE(Change([&] {
            s->SVRelAlignLaengs()->SetTypedValue(f.laengs);
            s->SVRelPosOffLaengs()->SetTypedValue(f.offLaengs);
            s->SVRelAlignQuer()->SetTypedValue(f.quer);
            s->SVRelPosOffQuer()->SetTypedValue(f.offQuer);
        })) << Seen();
        EXPECT_DOUBLE_EQ(s->SVRelX()->TypedValue(), f.relX);
        EXPECT_DOUBLE_EQ(s->SVRelY()->TypedValue(), f.relY);
    }
}

// Along an end face runs the height: "von Oben" 40 on a chamber end from 0 to 300 is 40 below
// its top, measured from the middle.
TEST_F(K40AbsolutStutzenVerteiler, OnAnEndFaceAlongIsTheHeightFromTheMiddle)
{
    Tk40ExtraStutzen* s = NeuExtra(TNLSide::Above);
    EXPECT_EQ(Namen(s->SVRelAlignLaengsEnum()), (QStringList{u"von Links"_s, u"von Mitte"_s, u"von Rechts"_s}));
    EXPECT_EQ(Namen(s->SVRelAlignQuerEnum()), (QStringList{u"von Vorne"_s, u"von Mitte"_s, u"von Hinten"_s}));
    EXPECT_EQ(s->GetRelAlignLaengsText(), u"von Links"_s);
    // Switching to the end face takes the automatic alignment to the middle.
    ASSERT_TRUE(Change([&] { s->SVVerteilerSeite()->SetTypedValue(TNLSide::Left); })) << Seen();
    EXPECT_EQ(s->SVRelAlignLaengs()->TypedValue(), TPosAlign::paCenter);
    EXPECT_EQ(s->GetRelAlignLaengsText(), u"von Mitte"_s);
    EXPECT_EQ(Namen(s->SVRelAlignLaengsEnum()), (QStringList{u"von Unten"_s, u"von Mitte"_s, u"von Oben"_s}));
    ASSERT_TRUE(Change([&] {
        s->SVLowZ()->SetTypedValue(0);
        s->SVHighZ()->SetTypedValue(300);
        s->SVRelAlignLaengs()->SetTypedValue(TPosAlign::paHigh);
        s->SVRelPosOffLaengs()->SetTypedValue(40);
    })) << Seen();
    EXPECT_DOUBLE_EQ(s->SVCenterZ()->TypedValue(), 150);
    EXPECT_DOUBLE_EQ(s->SVRelX()->TypedValue(), 110);
    EXPECT_EQ(s->GetRelAlignLaengsText(), u"von Oben"_s);
    EXPECT_EQ(s->GetRelPosOffLaengsText(), u"40"_s);
    // From below: 40 above the bottom.
    ASSERT_TRUE(Change([&] { s->SVRelAlignLaengs()->SetTypedValue(TPosAlign::paLow); })) << Seen();
    EXPECT_DOUBLE_EQ(s->SVRelX()->TypedValue(), -110);
    // The grid edits the alignment through its cells.
    using C = tdb40::Tk40StutzenColumnTyp;
    EXPECT_EQ(s->GetCellSuperValue(C::Ausrichtung), s->SVRelAlignLaengs());
    EXPECT_EQ(s->GetCellEnumSuperValue(C::Ausrichtung), s->SVRelAlignLaengsEnum());
    EXPECT_EQ(s->GetCellEnumSuperValue(C::VerteilerSeite), s->SVVerteilerSeiteEnum());
    EXPECT_FALSE(s->GetCellAutoMode(C::PosOffset));
    ASSERT_TRUE(Change([&] { s->SetCellAutoMode(C::PosOffset, true); })) << Seen();
    EXPECT_DOUBLE_EQ(s->SVRelPosOffLaengs()->TypedValue(), 0);
    EXPECT_DOUBLE_EQ(s->SVRelX()->TypedValue(), -150);
}

// A section end joined at an angle has no end face: the side falls back to above with error
// 101, which the planner may take or discard.
TEST_F(K40AbsolutStutzenVerteiler, AnAngleJointOffersNoEndFaceOnItsSide)
{
    ASSERT_TRUE(Change([&] { p->InsertWinkelAbschnitt(p->GetSVAbschnittList()->Count()); })) << Seen();
    Tk40Abschnitt* zweiter = p->GetAbschnittList()->GetAbschnitt(1);
    ASSERT_NE(zweiter, nullptr);
    ASSERT_EQ(zweiter->GetSVAbschnVerknTypA()->TypedValue(), tdb40::Tk40AbschnVerknTyp::Winkel);
    ASSERT_NE(NeuExtra(TNLSide::Above, 1), nullptr);
    Tk40ExtraStutzen* s = zweiter->GetExtraList()->GetExtraStutzen(0);
    EXPECT_EQ(Namen(s->SVVerteilerSeiteEnum()), (QStringList{u"oben"_s, u"unten"_s, u"vorne"_s, u"hinten"_s, u"rechts"_s}));
    ASSERT_TRUE(Change([&] { s->SVVerteilerSeite()->SetTypedValue(TNLSide::Front); })) << Seen();

    const QString meldung = u"Position=\"links\" ist nicht möglich, und wird auf \"oben\" gesetzt."_s;
    Verwerfen nein;
    nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(&nein, &Verwerfen::Show);
    EXPECT_FALSE(Change([&] { s->SVVerteilerSeite()->SetTypedValue(TNLSide::Left); }));
    EXPECT_TRUE(nein.Dialog.Has(meldung)) << nein.Dialog.All().toStdString();
    EXPECT_EQ(s->SVVerteilerSeite()->TypedValue(), TNLSide::Front);

    nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(&dialog, &RecordingMessageDialog::Show);
    EXPECT_TRUE(Change([&] { s->SVVerteilerSeite()->SetTypedValue(TNLSide::Left); }));
    EXPECT_TRUE(dialog.Has(meldung)) << Seen();
    EXPECT_EQ(s->SVVerteilerSeite()->TypedValue(), TNLSide::Above);
}

// The extra nozzles number on from the section's first extra number in list order; their
// order decides.
TEST_F(K40AbsolutStutzen, ExtraNozzlesNumberOnFromTheSectionsFirstNumber)
{
    static_cast<NummerAbschnitt*>(Abschnitt())->Erste = 12;
    ASSERT_TRUE(Change([&] {
        Abschnitt()->GetSVFirstExtraStuNr()->SetIsChanged(true);
        for (int32_t i = 0; i < 3; ++i)
            Abschnitt()->GetSVExtraList()->Add(&TypeOf<Tk40VerExtraStutzen>());
    })) << Seen();
    // A change of the list makes its nozzles anew: they are told apart by their titles.
    ASSERT_TRUE(Change([&] {
        for (int32_t i = 0; i < 3; ++i)
            Extra(i)->SetTitle(QString(QChar(u'A' + i)));
    })) << Seen();
    const auto stand = [&] {
        QStringList r;
        for (int32_t i = 0; i < Abschnitt()->GetExtraList()->GetCount(); ++i)
            r << Extra(i)->Title() + QString::number(Extra(i)->SVStutzenNr()->TypedValue());
        return r;
    };
    EXPECT_EQ(stand(), (QStringList{u"A13"_s, u"B14"_s, u"C15"_s}));
    ASSERT_TRUE(Change([&] {
        Abschnitt()->GetSVExtraList()->MoveUp(2);
        Abschnitt()->GetSVExtraList()->MoveUp(1);
    })) << Seen();
    EXPECT_EQ(stand(), (QStringList{u"C13"_s, u"A14"_s, u"B15"_s}));
    // The list walks its extra nozzles in order and stops where asked.
    struct Sammler {
        std::vector<int32_t> Nummern;
        void Eine(Tk40ExtraStutzen* s, bool& abort)
        {
            Nummern.push_back(s->SVStutzenNr()->TypedValue());
            abort = Nummern.size() == 2;
        }
    } sammler;
    EXPECT_FALSE(Abschnitt()->GetExtraList()->IterateExtraStutzen(Tk40ExtraStutzenMethod(&sammler, &Sammler::Eine)));
    EXPECT_EQ(sammler.Nummern, (std::vector<int32_t>{13, 14}));
}

// An end-face nozzle measures its height against the chambers: down from their top and up
// from their bottom; on any other side both offsets are 0.
TEST_F(K40AbsolutStutzenVerteiler, EndFaceNozzlesKeepTheirHeightOffsets)
{
    const double hoehe = p->GetSVKammerHoehe()->TypedValue();
    ASSERT_DOUBLE_EQ(hoehe, 200);
    Tk40ExtraStutzen* s = NeuExtra(TNLSide::Left);
    ASSERT_TRUE(Change([&] { s->SVAbsZ()->SetTypedValue(120); })) << Seen();
    EXPECT_DOUBLE_EQ(s->SVPrimaryHoeheOffset()->TypedValue(), hoehe - 120);
    EXPECT_DOUBLE_EQ(s->SVSecondaryHoeheOffset()->TypedValue(), 120);
    ASSERT_TRUE(Change([&] { s->SVVerteilerSeite()->SetTypedValue(TNLSide::Front); })) << Seen();
    EXPECT_DOUBLE_EQ(s->SVPrimaryHoeheOffset()->TypedValue(), 0);
    EXPECT_DOUBLE_EQ(s->SVSecondaryHoeheOffset()->TypedValue(), 0);
}

// The distributor kinds that carry valves give their extra nozzles the product's valve
// segment; the others none.
TEST_F(K40AbsolutStutzen, TheValveSegmentFollowsTheDistributorType)
{
    Tk40ExtraStutzen* s = NeuExtra(TNLSide::Above);
    const struct {
        TVerteilerTyp typ;
        bool armatur;
    } faelle[] = {
        {TVerteilerTyp::vtEinkammer, true},   {TVerteilerTyp::vtRundrohr, true},       {TVerteilerTyp::vtDoppelkammer, true},
        {TVerteilerTyp::vtTypQ, true},        {TVerteilerTyp::vtRundrohrQ, true},      {TVerteilerTyp::vtEinkammerFix, false},
        {TVerteilerTyp::vtDoppelkKessel, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(int(f.typ));
        p->VerteilerTyp = f.typ;
        ASSERT_TRUE(Change([&] { s->SVArmaturSegment()->SetIsChanged(true); })) << Seen();
        EXPECT_EQ(s->ArmaturSegment() != nullptr, f.armatur);
        if (f.armatur)
            EXPECT_EQ(&s->ArmaturSegment()->ClassType(), p->DefaultArmaturSegmentClass());
    }
}

// In the planning program a distributor's extra nozzle offers a bend only on an end face of a
// single round tube, and the extra list shows the bend column only on round tubes.
TEST_F(K40AbsolutStutzen, ThePlanningProgramOffersABendOnlyOnASingleRoundTubesEndFace)
{
    Tk40ExtraStutzen* s = NeuExtra(TNLSide::Right);
    const struct {
        tdb40::TApplicationTyp appl;
        TVerteilerTyp typ;
        TNLSide seite;
        QStringList modi;
    } faelle[] = {
        {tdb40::TApplicationTyp::atKP7, TVerteilerTyp::vtRundrohr, TNLSide::Right, {u"kein Bogen"_s, u"oben"_s}},
        {tdb40::TApplicationTyp::atKP7, TVerteilerTyp::vtRundrohr, TNLSide::Above, {u"kein Bogen"_s}},
        {tdb40::TApplicationTyp::atKP7, TVerteilerTyp::vtEinkammer, TNLSide::Right, {u"kein Bogen"_s}},
        // Outside the planning program the nozzle's own rule offers every direction.
        {tdb40::TApplicationTyp::atKOV40, TVerteilerTyp::vtEinkammer, TNLSide::Right,
         {u"kein Bogen"_s, u"oben"_s, u"vorne"_s, u"unten"_s, u"hinten"_s}},
    };
    using C = tdb40::Tk40StutzenColumnTyp;
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << int(f.appl) << " " << int(f.typ) << " " << int(f.seite));
        p->Appl = f.appl;
        p->VerteilerTyp = f.typ;
        ASSERT_TRUE(Change([&] {
            p->GetSVIsRundrohr()->SetIsChanged(true);
            s->SVVerteilerSeite()->SetTypedValue(f.seite);
            s->SVBogenModeEnum()->SetIsChanged(true);
        })) << Seen();
        EXPECT_EQ(Namen(s->SVBogenModeEnum()), f.modi);
        Tk40ExtraStutzenList* liste = Abschnitt()->GetExtraList();
        const bool kp7 = f.appl == tdb40::TApplicationTyp::atKP7;
        EXPECT_EQ(liste->GetColumnVisible(C::ArmaturBeschr), kp7);
        EXPECT_EQ(liste->GetColumnVisible(C::BogenMode), kp7 && f.typ == TVerteilerTyp::vtRundrohr);
        s = Extra(0);
    }
}

// On a dished head an end-face nozzle meets the head where its axis crosses it: on the head's
// axis at the apex, off it lower down and tilted. The planner chooses the head by its caption.
TEST_F(K40AbsolutStutzenVerteiler, AnEndFaceNozzleMeetsTheDishedHead)
{
    modul.Delete(0);
    p = RealVerteiler(modul, TVerteilerTyp::vtRundrohr, u"RR-168"_s);
    ASSERT_NE(p, nullptr) << Seen();
    Tk40ExtraStutzen* s = NeuExtra(TNLSide::Left);
    ASSERT_TRUE(Change([&] { s->SVStutzenTyp()->SetTypedValue(tdb40::TStutzenTyp::stGewinde); })) << Seen();
    auto* schnitt = dynamic_cast<Tk40CalcKloepperbodenIntersection*>(s->SVKloepperbIntersec()->Action());
    ASSERT_NE(schnitt, nullptr) << Seen();
    EXPECT_DOUBLE_EQ(schnitt->PosOffset(), 0);
    EXPECT_DOUBLE_EQ(s->SVRelZ()->TypedValue(), 0);
    ASSERT_TRUE(Change([&] {
        s->SVRelAlignLaengs()->SetTypedValue(TPosAlign::paHigh);
        s->SVRelPosOffLaengs()->SetTypedValue(60);
    })) << Seen();
    schnitt = dynamic_cast<Tk40CalcKloepperbodenIntersection*>(s->SVKloepperbIntersec()->Action());
    ASSERT_NE(schnitt, nullptr);
    EXPECT_DOUBLE_EQ(schnitt->PosOffset(), s->SVRelX()->TypedValue());
    EXPECT_NE(schnitt->PosOffset(), 0);
    EXPECT_DOUBLE_EQ(s->SVRelZ()->TypedValue(), schnitt->IntersectPoint().Z);
    double d = schnitt->Direction().GetDeg();
    if (d > 180)
        d -= 360;
    EXPECT_DOUBLE_EQ(s->SVRotB()->TypedValue(), d);
    EXPECT_GT(d, -180);
    EXPECT_LE(d, 180);
    // Moved to the front the nozzle meets no head.
    ASSERT_TRUE(Change([&] { s->SVVerteilerSeite()->SetTypedValue(TNLSide::Front); })) << Seen();
    EXPECT_EQ(s->SVKloepperbIntersec()->Action(), nullptr);
    EXPECT_DOUBLE_EQ(s->SVRelZ()->TypedValue(), 0);
    EXPECT_DOUBLE_EQ(s->SVRotB()->TypedValue(), 0);

    auto* ver = static_cast<Tk40VerExtraStutzen*>(s);
    EXPECT_EQ(ver->GetEndbodenVerRRIntf(), nullptr);
    EXPECT_EQ(ver->GetEndbodenRundrohrTypText(), QString());
    ASSERT_TRUE(Change([&] { s->SVVerteilerSeite()->SetTypedValue(TNLSide::Left); })) << Seen();
    ASSERT_NE(ver->GetEndbodenVerRRIntf(), nullptr);
    EXPECT_EQ(ver->GetEndbodenRundrohrTypText(), u"Klöpperboden"_s);
    // With a nozzle on it the end offers the heads and the reducer, chosen by caption in any case.
    EXPECT_EQ(Namen(ver->GetEndbodenVerRRIntf()->GetSVEndbodenRundrohrTypEnum()),
              (QStringList{u"Klöpperboden"_s, u"Flachgewölbt"_s, u"Reduzierung"_s}));
    EXPECT_TRUE(ver->GetEndbodenVerRRIntf()->GetSVEndbodenRundrohrTyp()->Enabled());
    // The planner's caption chooses the head, in any case of letters; a caption the list
    // lacks changes nothing; an empty one returns to the automatic head.
    ASSERT_TRUE(Change([&] { ver->SetEndbodenRundrohrTypText(u"flachgewölbt"_s); })) << Seen();
    EXPECT_EQ(ver->GetEndbodenRundrohrTypText(), u"Flachgewölbt"_s);
    EXPECT_FALSE(ver->GetEndbodenVerRRIntf()->GetSVEndbodenRundrohrTyp()->AutoMode());
    ASSERT_TRUE(Change([&] { ver->SetEndbodenRundrohrTypText(u"Ohne"_s); })) << Seen();
    EXPECT_EQ(ver->GetEndbodenRundrohrTypText(), u"Flachgewölbt"_s);
    ASSERT_TRUE(Change([&] { ver->SetEndbodenRundrohrTypText(QString()); })) << Seen();
    EXPECT_EQ(ver->GetEndbodenRundrohrTypText(), u"Klöpperboden"_s);
    EXPECT_TRUE(ver->GetEndbodenVerRRIntf()->GetSVEndbodenRundrohrTyp()->AutoMode());
}

// An automatic nozzle takes side, alignment and distance from its definition's defaults;
// its side is not offered for choice, and switched off it has no segments.
TEST_F(K40AbsolutStutzen, AnAutomaticNozzleFollowsItsDefaults)
{
    auto* a = static_cast<TestAbschnitt*>(Abschnitt());
    ASSERT_TRUE(Change([&] {
        a->GetSVLaenge()->SetTypedValue(600);
        a->Klassen.Clear();
        a->Klassen.Add(TypeOf<Tk40AutoStutzen>(), 7);
        a->GetSVAutoStuClassList()->SetIsChanged(true);
    })) << Seen();
    Tk40AutoStutzen* s = a->GetAutoList()->GetAutoStutzen(0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->AutoStuID(), 7);
    EXPECT_EQ(s->SVStutzenNr()->TypedValue(), a->GetSVFirstAutoStuNr()->TypedValue() + 1);
    ASSERT_TRUE(Change([&] {
        s->SVDefaultSeite()->SetTypedValue(TNLSide::Front);
        s->SVDefaultAusrichtung()->SetTypedValue(tdb40::TAusrichtung::arRight);
        s->SVDefaultAbstand()->SetTypedValue(80);
        s->SVDefaultHoehe()->SetTypedValue(150);
    })) << Seen();
    EXPECT_EQ(s->SVVerteilerSeite()->TypedValue(), TNLSide::Front);
    EXPECT_TRUE(s->SVVerteilerSeite()->AutoMode());
    EXPECT_EQ(s->SVVerteilerSeiteEnum()->GetCount(), 0);
    EXPECT_FALSE(s->SVVerteilerSeiteEnum()->Enabled());
    EXPECT_EQ(s->SVRelAlignLaengs()->TypedValue(), TPosAlign::paHigh);
    EXPECT_DOUBLE_EQ(s->SVRelPosOffLaengs()->TypedValue(), 80);
    EXPECT_DOUBLE_EQ(s->SVRelX()->TypedValue(), 520);
    EXPECT_DOUBLE_EQ(s->SVSollHoehe()->TypedValue(), 150);
    EXPECT_EQ(s->SVDefaultStutzenHoeheEnum()->GetCount(), 0);
    // A side the planner set stays as set, although nothing is offered.
    ASSERT_TRUE(Change([&] { s->SVVerteilerSeite()->SetTypedValue(TNLSide::Behind); })) << Seen();
    EXPECT_EQ(s->SVVerteilerSeite()->TypedValue(), TNLSide::Behind);

    ASSERT_NE(s->AnschlussSegment(), nullptr);
    ASSERT_TRUE(Change([&] { s->SVEnabled()->SetTypedValue(false); })) << Seen();
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(s->GetItem(i), nullptr) << i;
    ASSERT_TRUE(Change([&] { s->SVEnabled()->SetTypedValue(true); })) << Seen();
    EXPECT_NE(s->AnschlussSegment(), nullptr);
    EXPECT_NE(s->AbschlussSegment(), nullptr);
    EXPECT_EQ(s->ArmaturSegment(), nullptr);
}

// The default dimension is taken only where it fits the type: a thread takes no tube size.
TEST_F(K40AbsolutStutzen, TheDefaultDimensionMustFitTheType)
{
    auto* a = static_cast<TestAbschnitt*>(Abschnitt());
    ASSERT_TRUE(Change([&] {
        a->Klassen.Clear();
        a->Klassen.Add(TypeOf<Tk40AutoStutzen>(), 1);
        a->GetSVAutoStuClassList()->SetIsChanged(true);
    })) << Seen();
    Tk40AutoStutzen* s = a->GetAutoList()->GetAutoStutzen(0);
    tdb40::TDimensionGrp* grp = TDB()->Root()->BasicGrp()->DimensionGrp();
    auto* rohr = dynamic_cast<tdb40::TCustomDimension*>(grp->RohrDimensionList()->GetItem(3));
    ASSERT_NE(rohr, nullptr);
    ASSERT_TRUE(Change([&] {
        s->SVDefaultStutzenTyp()->SetTypedValue(tdb40::TStutzenTyp::stFlansch);
        s->SVDefaultDimension()->SetTypedObject(rohr);
    })) << Seen();
    // The link reads the database's object back through the module's owner: compared as read.
    tdb40::TCustomDimension* vorgabe = s->SVDefaultDimension()->TypedObject();
    ASSERT_NE(vorgabe, nullptr);
    EXPECT_EQ(vorgabe->GetName(), rohr->GetName());
    EXPECT_EQ(s->SVDimension()->TypedObject(), vorgabe);
    ASSERT_TRUE(Change([&] { s->SVDefaultStutzenTyp()->SetTypedValue(tdb40::TStutzenTyp::stGewinde); })) << Seen();
    EXPECT_EQ(s->SVStutzenTyp()->TypedValue(), tdb40::TStutzenTyp::stGewinde);
    EXPECT_NE(s->SVDimension()->TypedObject(), vorgabe);
    EXPECT_NE(dynamic_cast<tdb40::TGewindeDimension*>(s->SVDimension()->TypedObject()), nullptr);
}

// The section keeps a nozzle only when its class is the entry's exactly: a nozzle of a derived
// kind goes when the list asks for the base kind again.
TEST_F(K40AbsolutStutzen, TheSectionReplacesANozzleOfADerivedClass)
{
    auto* a = static_cast<TestAbschnitt*>(Abschnitt());
    const auto setze = [&](const TypeInfo& klasse) {
        return Change([&] {
            a->Klassen.Clear();
            a->Klassen.Add(klasse, 1);
            a->Klassen.Add(TypeOf<Tk40AutoStutzen>(), 2);
            a->GetSVAutoStuClassList()->SetIsChanged(true);
        });
    };
    ASSERT_TRUE(setze(TypeOf<Tk40VerAutoStutzen>())) << Seen();
    EXPECT_EQ(&a->GetAutoList()->GetAutoStutzen(0)->ClassType(), &TypeOf<Tk40VerAutoStutzen>());
    // A list change makes the nozzles anew: a setting of its own shows which one stayed.
    ASSERT_TRUE(Change([&] { a->GetAutoList()->GetAutoStutzen(1)->SVSollHoehe()->SetTypedValue(222); })) << Seen();
    ASSERT_TRUE(setze(TypeOf<Tk40AutoStutzen>())) << Seen();
    ASSERT_EQ(a->GetAutoList()->GetCount(), 2);
    EXPECT_EQ(&a->GetAutoList()->GetAutoStutzen(0)->ClassType(), &TypeOf<Tk40AutoStutzen>());
    EXPECT_EQ(a->GetAutoList()->GetAutoStutzen(0)->AutoStuID(), 1);
    EXPECT_EQ(a->GetAutoList()->GetAutoStutzen(1)->AutoStuID(), 2);
    EXPECT_DOUBLE_EQ(a->GetAutoList()->GetAutoStutzen(1)->SVSollHoehe()->TypedValue(), 222);
    EXPECT_TRUE(a->GetAutoList()->GetAutoStutzen(0)->SVSollHoehe()->AutoMode());

    // The list's own search keeps its rule: a base class finds the derived kind, the first
    // in list order, an ID picks among them.
    ASSERT_TRUE(setze(TypeOf<Tk40VerAutoStutzen>())) << Seen();
    Tk40AutoStutzenList* liste = a->GetAutoList();
    EXPECT_EQ(liste->FindAutoStutzen(TypeOf<Tk40AutoStutzen>()), liste->GetAutoStutzen(0));
    EXPECT_EQ(liste->FindAutoStutzen(TypeOf<Tk40AutoStutzen>(), 2), liste->GetAutoStutzen(1));
    EXPECT_EQ(liste->FindAutoStutzen(TypeOf<Tk40VerAutoStutzen>(), 2), nullptr);
    EXPECT_EQ(liste->FindAutoStutzen(TypeOf<Tk40VerAutoStutzen>()), liste->GetAutoStutzen(0));
    EXPECT_EQ(liste->FindAutoStutzenIntf(TypeOf<Tk40AutoStutzen>(), 3), nullptr);
    using C = tdb40::Tk40StutzenColumnTyp;
    for (C c : {C::Name, C::Hoehe, C::VerteilerSeite, C::Ausrichtung, C::PosOffset})
        EXPECT_TRUE(liste->GetColumnVisible(c));
    EXPECT_FALSE(liste->GetColumnVisible(C::KammerIndex));
}

// A class list is a value: order counts, copies are independent; stored, it reads back, and a
// stored class the program does not know is a read error.
TEST_F(K40AbsolutStutzen, TheClassListIsAStoredValue)
{
    Tk40AutoStuClassList eins;
    eins.Add(TypeOf<Tk40VerAutoStutzen>(), 3);
    eins.Add(TypeOf<Tk40AutoStutzen>(), 4);
    Tk40AutoStuClassList zwei;
    zwei.Add(TypeOf<Tk40AutoStutzen>(), 4);
    zwei.Add(TypeOf<Tk40VerAutoStutzen>(), 3);
    EXPECT_FALSE(eins.Equal(zwei));
    Tk40AutoStuClassList kopie = eins;
    EXPECT_TRUE(kopie.Equal(eins));
    kopie.Add(TypeOf<Tk40AutoStutzen>(), 5);
    EXPECT_EQ(eins.GetCount(), 2);
    EXPECT_FALSE(kopie.Equal(eins));

    KlassenHalter halter;
    TNLSuperValue::BeginUpdate(&halter);
    halter.FSVKlassen->SetTypedValue(eins);
    ASSERT_TRUE(TNLSuperValue::EndUpdate());
    QBuffer out;
    out.open(QIODevice::ReadWrite);
    nlib::TNLBinWriter writer(&out);
    writer.Save(&halter);
    const QByteArray bytes = out.data();

    auto lies = [](const QByteArray& daten) {
        QBuffer in;
        in.setData(daten);
        in.open(QIODevice::ReadOnly);
        nlib::TNLBinReader reader(&in);
        nlib::TObject* object = nullptr;
        try {
            reader.Load(object, nullptr);
        } catch (...) {
            // Without a parent the reader may hand back what it began.
            delete object;
            throw;
        }
        return std::unique_ptr<nlib::TObject>(object);
    };
    std::unique_ptr<nlib::TObject> gelesen = lies(bytes);
    auto* zurueck = dynamic_cast<KlassenHalter*>(gelesen.get());
    ASSERT_NE(zurueck, nullptr);
    EXPECT_TRUE(zurueck->FSVKlassen->TypedValue().Equal(eins));

    // A class the program does not know fails with the stream's type table; a known class
    // that is no automatic nozzle (a list whose name is as long) fails with the list.
    auto utf16 = [](const QString& s) { return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2); };
    const QString name = TypeOf<Tk40VerAutoStutzen>().QualifiedName();
    const struct {
        QString statt;
        const char* meldung;
    } faelle[] = {
        {name.chopped(1) + u'X', "nicht"},
        {TypeOf<Tk40HYSAutoStutzenList>().QualifiedName(), "Stutzenklasse"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.statt.toStdString());
        ASSERT_EQ(f.statt.size(), name.size());
        QByteArray fremd = bytes;
        fremd.replace(utf16(name), utf16(f.statt));
        ASSERT_NE(fremd, bytes);
        try {
            lies(fremd);
            ADD_FAILURE() << "read without error";
        } catch (const nlib::Exception& e) {
            if (QByteArray(f.meldung) == "Stutzenklasse")
                EXPECT_NE(dynamic_cast<const nlib::ENLIOException*>(&e), nullptr) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(f.meldung)) || QByteArray(f.meldung) == "nicht")
                << e.Message().toStdString();
        }
    }
}

} // namespace
} // namespace k40::test

namespace kp7test {
// The row nozzles' tests in this folder register their distributor with these.
void RegisterAbstStutzenTestTypes();

void RegisterAbsolutStutzenTestTypes()
{
    RegisterSamplePhase<k40::test::AusrichtVerteiler, k40::test::NummerAbschnitt, k40::test::KlassenHalter>(u"K40AbsolutStutzenTest");
    RegisterAbstStutzenTestTypes();
}
} // namespace kp7test
