// The end pieces of a nozzle on the demo database: the base values, the flange with its tube,
// flanged nozzle and blind flange, and the kinds that choose their parts by a calculation.
// The nozzle's own rules of later work (dimension, pressure, target lengths) are set directly.

#include "k40/stutzensegment/Tk40StuAbschlussTest.h"

#include "k40/abschnitt/Tk40AbschnittItem.h"
#include "k40/calculate/Tk40CalcGewindeStutzen.h"
#include "k40/calculate/Tk40CalcMuffeStutzen.h"
#include "k40/calculate/Tk40CalcOvalflansch.h"
#include "k40/calculate/Tk40CalcHYSStandfuss.h"
#include "k40/calculate/Tk40CalcPressfStutzen.h"
#include "k40/calculate/Tk40CalcRohrStutzen.h"
#include "k40/stutzensegment/Tk40AutoStuAbschluss.h"
#include "k40/stutzensegment/Tk40LunoxAbschluss.h"
#include "nlib/core/TNLLink.h"
#include "nlib/core/TNLTypeDefList.h"
#include "tdb40/productdef/TDB40ProductDefAutoStutzen.h"
#include "tdb40/finder/Tk40TDBQuery.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/stutzen/Tk40ExtraStutzenList.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "nlib/occ/TOCC_RootAssembly.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "nlib/occ/TOCC_Document.h"
#include "tdb40/bauteil/TDB40BauteilFERNORedStueck.h"
#include "tdb40/bauteil/TDB40BauteilStutzenFlanschFerno.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerArten.h"
#include "tdb40/TDB40VerteilerDefGrp.h"
#include "tdb40/bauteil/TDB40BauteilFlanschBlindFlansch.h"
#include "tdb40/bauteil/TDB40BauteilFlanschVorschweissFlansch.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/bauteil/TDB40BauteilSchutzkappe.h"
#include "tdb40/bauteil/TDB40BauteilStutzenFlansch.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGewinde.h"
#include "tdb40/bauteil/TDB40BauteilStutzenMuffe.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGrp.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40ParamGrp.h"
#include "tdb40/param/TDB40ParamValues.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/RttiRegistration.h"
#include "TestSupport.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/Tk40GraphicData2D.h"

#include <QBuffer>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace k40::test {

void EPVerteiler::ValidateWerkstoffTyp(nlib::TNLSuperValue*, bool& AValid)
{
    GetSVWerkstoffTyp()->SetTypedValue(Werkstoff);
    AValid = true;
}

void EPVerteiler::ValidateRohrTyp(nlib::TNLSuperValue*, bool& AValid)
{
    GetSVRohrTyp()->SetTypedValue(RohrTyp);
    AValid = true;
}

void EPVerteiler::ValidateIsDoppelkammer(nlib::TNLSuperValue*, bool& AValid)
{
    GetSVIsDoppelkammer()->SetTypedValue(Doppelkammer);
    AValid = true;
}

tdb40::TTDBRoot* EPVerteiler::GetTDBRoot() const { return DemoTDBFixture::TDB()->Root(); }

bool EPVerteiler::ValidGetMaxDimWertHigh(nlib::TNLSide, int32_t, int32_t& ADimWert)
{
    ADimWert = 1000;
    return true;
}

bool EPVerteiler::ValidGetMaxDimWertLow(nlib::TNLSide, int32_t, int32_t& ADimWert)
{
    ADimWert = 1000;
    return true;
}

void EPStutzen::ValidateAnschlussSegment(nlib::TNLSuperValue* ASender, bool& AValid)
{
    if (EigenerAnschluss) {
        Tk40VerExtraStutzen::ValidateAnschlussSegment(ASender, AValid);
        return;
    }
    SVAnschlussSegment()->SetObjectClass(&nlib::TypeOf<TestAnschluss>());
    AValid = true;
}

void EPStutzen::ValidateAbschlussSegment(nlib::TNLSuperValue* ASender, bool& AValid)
{
    if (!AbschlussKlasse) {
        Tk40VerExtraStutzen::ValidateAbschlussSegment(ASender, AValid);
        return;
    }
    SVAbschlussSegment()->SetObjectClass(AbschlussKlasse);
    AValid = true;
}

void EPStutzen::ValidateStutzenTyp(nlib::TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->IsUserChanged()) {
        AValid = true;
        return;
    }
    Tk40VerExtraStutzen::ValidateStutzenTyp(ASender, AValid);
}

void EPStutzen::ValidateDimension(nlib::TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->IsUserChanged()) {
        AValid = true;
        return;
    }
    Tk40VerExtraStutzen::ValidateDimension(ASender, AValid);
}

void EPStutzen::ValidateReduziert(nlib::TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->IsUserChanged()) {
        AValid = true;
        return;
    }
    Tk40VerExtraStutzen::ValidateReduziert(ASender, AValid);
}

TestAnschluss* EPStutzen::Anschluss() const { return dynamic_cast<TestAnschluss*>(AnschlussSegment()); }

void EndPieceFixture::SetUp()
{
    modul.SetTDB(TDB());
    // Outside the planning program a nozzle may bend.
    modul.SetApplTyp(tdb40::TApplicationTyp::atKOV40);
    nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(&dialog, &RecordingMessageDialog::Show);
    p = modul.AddChild<EPVerteiler>();
    ASSERT_TRUE(nlib::TNLSuperValue::UpdateAll(&modul)) << Seen();
    ASSERT_TRUE(Change([&] { p->GetSVVerteilerTyp()->SetTypedValue(tdb40::TVerteilerTyp::vtEinkammer); })) << Seen();
    ASSERT_TRUE(Change([&] {
        auto* s = static_cast<Tk40Stutzen*>(
            p->GetAbschnittList()->GetAbschnitt(0)->GetSVExtraList()->Add(&nlib::TypeOf<EPStutzen>()));
        s->SVVerteilerSeite()->SetTypedValue(nlib::TNLSide::Above);
    })) << Seen();
}

void EndPieceFixture::TearDown()
{
    nlib::SuperValueHandler().OnShowMessages = {};
    while (modul.GetCount() > 0)
        modul.Delete(modul.GetCount() - 1);
}

EPStutzen* EndPieceFixture::Stutzen() const
{
    return dynamic_cast<EPStutzen*>(p->GetAbschnittList()->GetAbschnitt(0)->GetExtraList()->GetListItem(0));
}

bool EndPieceFixture::Set(const std::function<void(EPStutzen*)>& change)
{
    return Change([&] {
        change(Stutzen());
        Stutzen()->SVVisible()->SetIsChanged(true);
    });
}

tdb40::TRohrDimension* EndPieceFixture::RohrDim(int32_t AWert)
{
    return TDB()->Root()->BasicGrp()->DimensionGrp()->RohrDimensionList()->FindDim(AWert);
}

tdb40::TGewindeDimension* EndPieceFixture::GewindeDim(int32_t AWert)
{
    return TDB()->Root()->BasicGrp()->DimensionGrp()->GewindeDimensionList()->FindDim(AWert);
}

bool EndPieceFixture::Nozzle(tdb40::TStutzenTyp ATyp, tdb40::TCustomDimension* ADim, double ASoll,
                             const std::function<void(EPStutzen*)>& AMore)
{
    return Set([&](EPStutzen* s) {
        s->SVStutzenTyp()->SetTypedValue(ATyp);
        s->SVDimension()->SetTypedObject(ADim);
        s->GetSVDimDurchm()->SetTypedValue(ADim ? ADim->Durchm() : 0.0);
        s->GetSVNenndruck()->SetTypedValue(tdb40::TNenndruckTyp::pn16);
        s->GetSVSollAbschlussLaenge()->SetTypedValue(ASoll);
        if (AMore)
            AMore(s);
    });
}

namespace {

using tdb40::TStutzenTyp;

class K40FlanschAbschluss : public EndPieceFixture {
protected:
    Tk40FlanschAbschluss* Flansch() const { return dynamic_cast<Tk40FlanschAbschluss*>(Stutzen()->AbschlussSegment()); }
    /// DN 50 PN 16 of the demo: the welding-neck flange is 45 high.
    static constexpr double cHoehe = 45;
};

// The end piece's base values: the short name, end B as wide as end A, the target length
// from the nozzle, no vertical connection socket, the cap of the dimension in the articles.
TEST_F(K40FlanschAbschluss, BaseValuesAndTheCapInTheArticles)
{
    ASSERT_TRUE(Nozzle(TStutzenTyp::stFlansch, RohrDim(50), 85)) << Seen();
    Tk40FlanschAbschluss* f = Flansch();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ShortName(), u"Abschluß"_s);
    EXPECT_EQ(f->StutzenSegmentTyp(), tdb40::Tk40StutzenSegmentTyp::Abschluss);
    EXPECT_DOUBLE_EQ(f->SVSollLaenge()->TypedValue(), 85);
    EXPECT_FALSE(f->SVIsVertAnschlMuffe()->TypedValue());
    ASSERT_NE(f->SVSchutzkappeLink()->TypedObject(), nullptr);
    EXPECT_TRUE(f->SVSchutzkappeLink()->TypedObject()->ArtikelNr().endsWith(u"KAPPE-DN50"_s));
    Ik40StuAbschluss* intf = nullptr;
    ASSERT_TRUE(Stutzen()->ValidGetAbschlussSegmentIntf(intf));
    EXPECT_EQ(intf->GetSVMinLaenge(), f->SVMinLaenge());
    EXPECT_EQ(intf->GetSVSollLaenge(), f->SVSollLaenge());
    EXPECT_EQ(intf->GetSVSchutzkappeLink(), f->SVSchutzkappeLink());

    // A thread dimension has no cap in the demo; no dimension none at all.
    for (tdb40::TCustomDimension* dim : {static_cast<tdb40::TCustomDimension*>(GewindeDim(25)),
                                         static_cast<tdb40::TCustomDimension*>(nullptr)}) {
        ASSERT_TRUE(Nozzle(TStutzenTyp::stFlansch, dim, 85)) << Seen();
        EXPECT_EQ(Flansch()->SVSchutzkappeLink()->TypedObject(), nullptr);
        RecordingArtikelHandler h;
        Flansch()->FillArtikelData(&h);
        EXPECT_TRUE(h.Calls.isEmpty()) << h.Calls.join(u'\n').toStdString();
    }
}

// The tube under the welding-neck flange is made only above 3 mm; a shorter remainder is
// left out and the flange stands on the connection, above the target when it must.
TEST_F(K40FlanschAbschluss, TubeOnlyAboveThreeMillimetres)
{
    const struct {
        double soll, rohr, ist;
    } cases[] = {
        {cHoehe + 40, 40, cHoehe + 40},
        {cHoehe + 2.5, 0, cHoehe},
        {cHoehe + 3.0001, 3.0001, cHoehe + 3.0001},
        {cHoehe + 3, 0, cHoehe},
        {30, 0, cHoehe},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.soll);
        ASSERT_TRUE(Nozzle(TStutzenTyp::stFlansch, RohrDim(50), c.soll)) << Seen();
        Tk40FlanschAbschluss* f = Flansch();
        ASSERT_NE(f->SVVorschweissFlanschLink()->TypedObject(), nullptr);
        EXPECT_FALSE(f->SVExistsFlanschStutzen()->TypedValue());
        EXPECT_DOUBLE_EQ(f->SVMinLaenge()->TypedValue(), cHoehe);
        EXPECT_NEAR(f->SVRohrLaenge()->TypedValue(), c.rohr, 1e-9);
        EXPECT_EQ(f->SVRohrLink()->TypedObject() != nullptr, c.rohr > 0);
        EXPECT_NEAR(f->SVIstLaenge()->TypedValue(), c.ist, 1e-9);
        EXPECT_DOUBLE_EQ(f->SVDurchmA()->TypedValue(), RohrDim(50)->Durchm());
        EXPECT_DOUBLE_EQ(f->SVDurchmB()->TypedValue(), 165);
        tdb40::TBauVorschweissFlansch* flansch = f->SVVorschweissFlanschLink()->TypedObject();
        double volumen = flansch->GetLichtesVolumen();
        double wandst = flansch->RohrWandst();
        if (tdb40::TBauCustomRohr* rohr = f->SVRohrLink()->TypedObject()) {
            volumen += rohr->GetLichterQuerschnitt() * c.rohr;
            wandst = rohr->Wandst();
        }
        EXPECT_NEAR(f->SVLichtesVolumen()->TypedValue(), volumen, 1e-6);
        EXPECT_DOUBLE_EQ(f->SVWandstA()->TypedValue(), wandst);
    }
    // The diameter along the end piece: the tube's, then the flange's; 0 outside.
    ASSERT_TRUE(Nozzle(TStutzenTyp::stFlansch, RohrDim(50), cHoehe + 40)) << Seen();
    Tk40FlanschAbschluss* f = Flansch();
    ASSERT_NE(f->SVRohrLink()->TypedObject(), nullptr);
    EXPECT_DOUBLE_EQ(f->GetDurchmBeiHoehe(20), f->SVRohrLink()->TypedObject()->GetDurchm());
    EXPECT_DOUBLE_EQ(f->GetDurchmBeiHoehe(40 + 1), f->SVVorschweissFlanschLink()->TypedObject()->GetDurchmBeiHoehe(1));
    EXPECT_DOUBLE_EQ(f->GetDurchmBeiHoehe(-1), 0);
    EXPECT_DOUBLE_EQ(f->GetDurchmBeiHoehe(cHoehe + 40.5), 0);
}

// A prefabricated flanged nozzle only on a double chamber without bend or reduction; it
// replaces flange and tube.
TEST_F(K40FlanschAbschluss, FlangedNozzleOnlyOnAStraightDoubleChamberNozzle)
{
    const struct {
        const char* name;
        bool doppel;
        tdb40::Tk40BogenMode bogen;
        bool reduziert;
        bool stutzen;
    } cases[] = {
        {"double", true, tdb40::Tk40BogenMode::None, false, true},
        {"single", false, tdb40::Tk40BogenMode::None, false, false},
        {"bent", true, tdb40::Tk40BogenMode::C0, false, false},
        {"reduced", true, tdb40::Tk40BogenMode::None, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        p->Doppelkammer = c.doppel;
        ASSERT_TRUE(Nozzle(TStutzenTyp::stFlansch, RohrDim(50), 100, [&](EPStutzen* s) {
            s->SVBogenMode()->SetTypedValue(c.bogen);
            s->GetSVReduziert()->SetTypedValue(c.reduziert);
            p->GetSVIsDoppelkammer()->SetIsChanged(true);
        })) << Seen();
        Tk40FlanschAbschluss* f = Flansch();
        EXPECT_EQ(f->SVAllowedFlanschStutzen()->TypedValue(), c.stutzen);
        EXPECT_EQ(f->SVExistsFlanschStutzen()->TypedValue(), c.stutzen);
        RecordingArtikelHandler h;
        f->FillArtikelData(&h);
        if (c.stutzen) {
            tdb40::TBauFlanschStutzen* teil = f->SVFlanschStutzenLink()->TypedObject();
            ASSERT_NE(teil, nullptr);
            EXPECT_DOUBLE_EQ(teil->GetLaenge(), 100);
            EXPECT_DOUBLE_EQ(f->SVIstLaenge()->TypedValue(), 100);
            EXPECT_DOUBLE_EQ(f->SVRohrLaenge()->TypedValue(), 0);
            EXPECT_DOUBLE_EQ(f->SVLichtesVolumen()->TypedValue(), teil->GetLichtesVolumen());
            EXPECT_DOUBLE_EQ(f->SVWandstA()->TypedValue(), teil->GetAnschlussWandst());
            EXPECT_DOUBLE_EQ(f->GetDurchmBeiHoehe(10), teil->GetDurchmBeiHoehe(10));
            // The cap, then the flanged nozzle.
            EXPECT_EQ(h.Calls.size(), 2) << h.Calls.join(u'\n').toStdString();
        } else {
            EXPECT_EQ(f->SVFlanschStutzenLink()->TypedObject(), nullptr);
            EXPECT_DOUBLE_EQ(f->SVRohrLaenge()->TypedValue(), 100 - cHoehe);
            // The cap, the tube with its two jobs, the flange.
            EXPECT_EQ(h.Calls.size(), 5) << h.Calls.join(u'\n').toStdString();
        }
    }
}

// The articles without flanged nozzle: the tube cut to its length with the saddle values,
// sawn and welded round, the flange, the blind flange.
TEST_F(K40FlanschAbschluss, ArticlesCutTheTubeWithTheSaddle)
{
    ASSERT_TRUE(Nozzle(TStutzenTyp::stFlansch, RohrDim(50), cHoehe + 40, [](EPStutzen* s) {
        s->Anschluss()->SattelHoehe = 4;
        s->Anschluss()->SattelFertigungOffset = 1.5;
        s->GetSVBlindflansch()->SetTypedValue(true);
    })) << Seen();
    Tk40FlanschAbschluss* f = Flansch();
    ASSERT_NE(f->SVBlindFlanschLink()->TypedObject(), nullptr);
    const QString name = f->GetName();
    const double d = f->SVRohrLink()->TypedObject()->GetDurchm();
    RecordingArtikelHandler h;
    f->FillArtikelData(&h);
    const QStringList erwartet = {
        u"AddArtikel(part, 1, %1, 0)"_s.arg(name),
        u"AddArtikel(part, 1, 45.5, %1, 0)"_s.arg(name),
        u"AddSaegenJob(nil, %1)"_s.arg(d),
        u"AddRundschweissmaschineJob(nil, part)"_s,
        u"AddArtikel(part, 1, %1, 0)"_s.arg(name),
        u"AddArtikel(part, 1, %1, 0)"_s.arg(name),
    };
    EXPECT_EQ(h.Calls, erwartet) << h.Calls.join(u'\n').toStdString();
    EXPECT_TRUE(name.endsWith(u".Abschluß"_s)) << name.toStdString();
}

// A thread dimension is no tube dimension: no flange, tube, flanged nozzle or blind flange and
// no error, even with a blind flange asked for. A tube dimension without flanges reports the
// missing flange and blind flange.
TEST_F(K40FlanschAbschluss, ThreadDimensionFindsNothingSilentlyAMissingFlangeIsReported)
{
    p->Doppelkammer = true;
    ASSERT_TRUE(Nozzle(TStutzenTyp::stFlansch, GewindeDim(25), 100,
                       [](EPStutzen* s) { s->GetSVBlindflansch()->SetTypedValue(true); }))
        << Seen();
    Tk40FlanschAbschluss* f = Flansch();
    EXPECT_EQ(f->SVVorschweissFlanschLink()->TypedObject(), nullptr);
    EXPECT_EQ(f->SVRohrLink()->TypedObject(), nullptr);
    EXPECT_EQ(f->SVFlanschStutzenLink()->TypedObject(), nullptr);
    EXPECT_EQ(f->SVBlindFlanschLink()->TypedObject(), nullptr);
    EXPECT_FALSE(dialog.Has(u"ermittelt"_s)) << Seen();
    EXPECT_DOUBLE_EQ(f->SVMinLaenge()->TypedValue(), 0);

    // DN 350 has tubes but no flanges in the demo.
    tdb40::TRohrDimension* ohneFlansch = RohrDim(350);
    ASSERT_NE(ohneFlansch, nullptr);
    ASSERT_TRUE(Nozzle(TStutzenTyp::stFlansch, ohneFlansch, 100,
                       [](EPStutzen* s) { s->GetSVBlindflansch()->SetTypedValue(true); }))
        << Seen();
    EXPECT_TRUE(dialog.Has(u"Blindflansch konnte nicht ermittelt werden."_s)) << Seen();
    EXPECT_TRUE(dialog.Has(u"Bauteil \"Vorschweißflansch\" konnte nicht ermittelt werden."_s)) << Seen();
}

// The hole pattern: a planner's 200° stays, a stored 200° in automatic mode becomes 180°.
// In the front view the flange stands on the tube and the hole pattern does not turn it.
TEST_F(K40FlanschAbschluss, HolePatternClampedOnlyInAutomaticMode)
{
    ASSERT_TRUE(Nozzle(TStutzenTyp::stFlansch, RohrDim(50), cHoehe + 40)) << Seen();
    ASSERT_TRUE(Change([&] { Flansch()->SVLochbild()->SetTypedValue(200); })) << Seen();
    EXPECT_DOUBLE_EQ(Flansch()->SVLochbild()->TypedValue(), 200);
    EXPECT_FALSE(Flansch()->SVLochbild()->AutoMode());
    ASSERT_TRUE(Change([&] { Flansch()->SVLochbild()->SetAutoMode(true); })) << Seen();
    EXPECT_DOUBLE_EQ(Flansch()->SVLochbild()->TypedValue(), 180);
    ASSERT_TRUE(Change([&] { Flansch()->SVLochbild()->SetTypedValue(-200); })) << Seen();
    EXPECT_DOUBLE_EQ(Flansch()->SVLochbild()->TypedValue(), -200);

    std::unique_ptr<nlib::TNLGraphicGroup> vorne(
        Flansch()->MakeSegmentGraphic(nlib::TNLSight::Front, nlib::TNLSight::Front));
    const nlib::TNLRect2d r = vorne->OuterRect();
    EXPECT_NEAR(r.Bottom, 0, 1e-6);
    EXPECT_NEAR(r.Top, cHoehe + 40, 1e-6);
    EXPECT_NEAR(r.GetWidth(), 165, 1e-6);
}

/// The action written to the object stream and read into a new one of its class under a
/// module that knows no parts database, so that its part links no longer resolve; the module
/// owns it.
template<class T> T* OhneDatenbank(T* AAction, TestModul& AModul)
{
    QBuffer out;
    out.open(QIODevice::ReadWrite);
    nlib::TNLBinWriter writer(&out);
    writer.Save(AAction);
    auto* geladen = new T(&AModul);
    AModul.Add(geladen);
    QBuffer in;
    in.setData(out.data());
    in.open(QIODevice::ReadOnly);
    nlib::TNLBinReader reader(&in);
    nlib::TObject* object = geladen;
    reader.Load(object, &AModul);
    EXPECT_EQ(object, geladen);
    return geladen;
}

/// An action without its parts lists, draws and builds nothing.
template<class T> void ErwarteNichts(T* AAction)
{
    RecordingArtikelHandler h;
    AAction->FillArtikelData(&h, u"Q"_s);
    EXPECT_TRUE(h.Calls.isEmpty()) << h.Calls.join(u'\n').toStdString();
    for (nlib::TNLSight sicht : {nlib::TNLSight::Front, nlib::TNLSight::Above}) {
        std::unique_ptr<nlib::TNLGraphicGroup> bild(AAction->GetGraphic(sicht, 1));
        ASSERT_NE(bild, nullptr);
        EXPECT_EQ(bild->Count(), 0);
    }
    nlib::TOCC_Document doc;
    nlib::Tk40GraphicData3D data(&doc);
    nlib::TOCC_Node* node = nullptr;
    AAction->CreateGraphic3D(data.CurAssembly(), node, 0);
    EXPECT_EQ(node, nullptr);
    // A sub-assembly may be opened, but no part comes into it.
    int32_t teile = 0;
    std::function<void(nlib::TNLCustomNode*)> zaehle = [&](nlib::TNLCustomNode* n) {
        for (int32_t i = 0; i < n->GetCount(); ++i)
            if (nlib::TNLCustomNode* c = n->GetItem(i)) {
                if (!dynamic_cast<nlib::TOCC_Assembly*>(c))
                    ++teile;
                zaehle(c);
            }
    };
    zaehle(data.CurAssembly());
    EXPECT_EQ(teile, 0);
}

/// A thread of its own in the demo database (outer diameter 60.3, reference plane 20) with
/// steel threaded nozzles of 60 and 100 mm and no threaded tube; the nozzles' length
/// tolerance is 1 mm in this suite.
class K40GewindeAbschluss : public EndPieceFixture {
public:
    static void SetUpTestSuite()
    {
        // The suite changes the database: it plans on a copy of its own.
        SharedDemoTDB::EnterOwn();
        EndPieceFixture::SetUpTestSuite();
        tdb40::TTDBRoot* root = TDB()->Root();
        s_dim = root->BasicGrp()->DimensionGrp()->GewindeDimensionList()->Add();
        s_dim->SetWert(990);
        s_dim->SetDurchm(60.3);
        s_dim->SetBezugsebene(20);
        for (double l : {60.0, 100.0}) {
            tdb40::TBauGewindeStutzen* st = root->BauteilGrp()->StahlBauteilGrp()->StutzenGrp()->GewindeStutzenList()->Add();
            st->DimLink()->SetTypedObject(s_dim);
            st->SetWandst(3.6);
            st->SetLaenge(l);
        }
        root->ParamGrp()->StutzenParamGrp()->SetFlanschStutzenLaengeToleranz(1);
    }
    static void TearDownTestSuite() { SharedDemoTDB::LeaveOwn(); }

protected:
    Tk40GewindeAbschluss* Gewinde() const { return dynamic_cast<Tk40GewindeAbschluss*>(Stutzen()->AbschlussSegment()); }
    Tk40CalcGewindeStutzen* Calc() const
    {
        return dynamic_cast<Tk40CalcGewindeStutzen*>(Gewinde()->SVCalcGewindeStutzen()->Action());
    }
    static tdb40::TGewindeDimension* s_dim;
};

tdb40::TGewindeDimension* K40GewindeAbschluss::s_dim = nullptr;

// The four ways in their order: a nozzle of the length within the tolerance, a longer one
// shortened (volume and area by the share), the shortest extended by a plain tube; the
// segment takes length, wall, volume and area of the calculation.
TEST_F(K40GewindeAbschluss, TheWaysInOrder)
{
    const struct {
        double soll;
        Tk40CalcMode mode;
        double ist, stutzen, rohr;
    } cases[] = {
        {100.5, Tk40CalcMode::Stutzen, 100, 100, 0},
        {80, Tk40CalcMode::Kuerzen, 80, 100, 0},
        {150, Tk40CalcMode::Verlaengern, 150, 60, 90},
        {-5, Tk40CalcMode::Kuerzen, 0, 60, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.soll);
        ASSERT_TRUE(Nozzle(TStutzenTyp::stGewinde, s_dim, c.soll)) << Seen();
        Tk40CalcGewindeStutzen* calc = Calc();
        ASSERT_NE(calc, nullptr);
        EXPECT_EQ(calc->CalcMode(), c.mode);
        EXPECT_DOUBLE_EQ(calc->IstLaenge(), c.ist);
        EXPECT_DOUBLE_EQ(calc->StutzenLaenge(), c.stutzen);
        EXPECT_DOUBLE_EQ(calc->RohrLaenge(), c.rohr);
        ASSERT_NE(calc->GewindeStutzen(), nullptr);
        EXPECT_EQ(calc->Verlaengerungsrohr() != nullptr, c.mode == Tk40CalcMode::Verlaengern);
        tdb40::TBauGewindeStutzen* teil = calc->GewindeStutzen();
        double volumen = teil->GetLichtesVolumen();
        if (c.mode == Tk40CalcMode::Kuerzen)
            volumen = teil->GetLichtesVolumen() * c.ist / teil->Laenge();
        else if (c.mode == Tk40CalcMode::Verlaengern)
            volumen += calc->Verlaengerungsrohr()->GetLichterQuerschnitt() * 90;
        EXPECT_NEAR(calc->LichtesVolumen(), volumen, 1e-6);
        Tk40GewindeAbschluss* g = Gewinde();
        EXPECT_DOUBLE_EQ(g->SVIstLaenge()->TypedValue(), c.ist);
        EXPECT_NEAR(g->SVLichtesVolumen()->TypedValue(), volumen, 1e-6);
        EXPECT_DOUBLE_EQ(g->SVAussenFlaeche()->TypedValue(), calc->AussenFlaeche());
        EXPECT_DOUBLE_EQ(g->SVWandstA()->TypedValue(), calc->AnschlWandst());
        EXPECT_DOUBLE_EQ(g->SVMinLaenge()->TypedValue(), 20);
        EXPECT_DOUBLE_EQ(g->SVDurchmA()->TypedValue(), 60.3);
        // The connection diameter at any height.
        for (double h : {-10.0, 0.0, 500.0})
            EXPECT_DOUBLE_EQ(g->GetDurchmBeiHoehe(h), calc->AnschlDurchm());
    }
}

// The extension's articles: the nozzle, then the tube cut to its length with the saddle
// offset, sawn and welded round; the threaded tube of a demo thread comes before the
// extension.
TEST_F(K40GewindeAbschluss, ExtensionTubeIsCutWithTheOffsetAThreadedTubeComesFirst)
{
    ASSERT_TRUE(Nozzle(TStutzenTyp::stGewinde, s_dim, 150,
                       [](EPStutzen* s) { s->Anschluss()->SattelFertigungOffset = 2.5; }))
        << Seen();
    Tk40CalcGewindeStutzen* calc = Calc();
    ASSERT_EQ(calc->CalcMode(), Tk40CalcMode::Verlaengern);
    const double d = calc->Verlaengerungsrohr()->GetDurchm();
    EXPECT_NEAR(d, 60.3, 1);
    RecordingArtikelHandler h;
    calc->FillArtikelData(&h, u"Q"_s);
    const QStringList erwartet = {
        u"AddArtikel(part, 1, Q, 0)"_s,
        u"AddArtikel(part, 1, 92.5, Q, 0)"_s,
        u"AddSaegenJob(nil, %1, %1)"_s.arg(d),
        u"AddRundschweissmaschineJob(nil, part)"_s,
    };
    EXPECT_EQ(h.Calls, erwartet) << h.Calls.join(u'\n').toStdString();
    // The end piece hands the calculation in after its cap (none for a thread here).
    RecordingArtikelHandler e;
    Gewinde()->FillArtikelData(&e);
    EXPECT_EQ(e.Calls, QStringList{u"AddCalculateArtikel(part, %1)"_s.arg(Gewinde()->GetName())});
    // Side views: the nozzle stands on the tube.
    std::unique_ptr<nlib::TNLGraphicGroup> vorne(calc->GetGraphic(nlib::TNLSight::Front, 1));
    EXPECT_NEAR(vorne->OuterRect().Top, 150, 1e-6);

    // A demo thread of 100 mm nozzles: 150 mm is a threaded tube cut to length.
    ASSERT_TRUE(Nozzle(TStutzenTyp::stGewinde, GewindeDim(25), 150)) << Seen();
    EXPECT_EQ(Calc()->CalcMode(), Tk40CalcMode::Rohr);
    EXPECT_NE(Calc()->GewindeRohr(), nullptr);
    EXPECT_DOUBLE_EQ(Calc()->RohrLaenge(), 150);
}

// No way works (a tube dimension has no threaded parts): error 221 without full stop; the
// segment's values are 0, only the cap is listed.
TEST_F(K40GewindeAbschluss, NoWayIsError221)
{
    ASSERT_TRUE(Nozzle(TStutzenTyp::stGewinde, RohrDim(50), 80)) << Seen();
    EXPECT_TRUE(dialog.Has(u"Bauteile für Gewindestutzen konnten nicht ermittelt werden"_s)) << Seen();
    EXPECT_FALSE(dialog.Has(u"Bauteile für Gewindestutzen konnten nicht ermittelt werden."_s));
    Tk40GewindeAbschluss* g = Gewinde();
    ASSERT_NE(Calc(), nullptr);
    EXPECT_EQ(Calc()->CalcMode(), Tk40CalcMode::None);
    EXPECT_DOUBLE_EQ(g->SVIstLaenge()->TypedValue(), 0);
    EXPECT_DOUBLE_EQ(g->SVWandstA()->TypedValue(), 0);
    EXPECT_DOUBLE_EQ(g->SVLichtesVolumen()->TypedValue(), 0);
    // A dimension that is no thread has minimum length 0.
    EXPECT_DOUBLE_EQ(g->SVMinLaenge()->TypedValue(), 0);
    ASSERT_NE(g->SVSchutzkappeLink()->TypedObject(), nullptr);
    RecordingArtikelHandler h;
    Calc()->FillArtikelData(&h, u"Q"_s);
    EXPECT_TRUE(h.Calls.isEmpty());
    std::unique_ptr<nlib::TNLGraphicGroup> bild(Calc()->GetGraphic(nlib::TNLSight::Front, 1));
    EXPECT_EQ(bild->Count(), 0);
}

// An action read back keeps its results and part links; its inputs are not stored.
TEST_F(K40GewindeAbschluss, StoredResultsAndLinksNotInputs)
{
    ASSERT_TRUE(Nozzle(TStutzenTyp::stGewinde, s_dim, 80)) << Seen();
    const nlib::TypeInfo& t = nlib::TypeOf<Tk40CalcGewindeStutzen>();
    QStringList felder;
    for (const nlib::FieldInfo* f : t.Fields())
        felder << f->Name();
    EXPECT_EQ(felder, (QStringList{u"FCalcMode"_s, u"FIstLaenge"_s, u"FStutzenLaenge"_s, u"FRohrLaenge"_s,
                                   u"FGewindeDurchm"_s, u"FAnschlDurchm"_s, u"FAnschlWandst"_s, u"FDimWert"_s,
                                   u"FLichtesVolumen"_s, u"FAussenFlaeche"_s, u"FGewindeStutzenLink"_s,
                                   u"FGewindeRohrLink"_s, u"FVerlaengerungsrohrLink"_s}));
    // The constructor for loading: links, no results.
    std::unique_ptr<Tk40CalcGewindeStutzen> leer(new Tk40CalcGewindeStutzen(Gewinde()));
    EXPECT_EQ(leer->CalcMode(), Tk40CalcMode::None);
    EXPECT_EQ(leer->GewindeStutzen(), nullptr);
    EXPECT_DOUBLE_EQ(leer->IstLaenge(), 0);
}

// A loaded action whose parts the database no longer holds keeps its results and holds no
// parts: it lists, draws and builds nothing.
TEST_F(K40GewindeAbschluss, LoadedWithoutItsPartsItHoldsNone)
{
    ASSERT_TRUE(Nozzle(TStutzenTyp::stGewinde, s_dim, 150)) << Seen();
    ASSERT_EQ(Calc()->CalcMode(), Tk40CalcMode::Verlaengern);
    TestModul leer;
    Tk40CalcGewindeStutzen* geladen = OhneDatenbank(Calc(), leer);
    EXPECT_EQ(geladen->CalcMode(), Tk40CalcMode::Verlaengern);
    EXPECT_DOUBLE_EQ(geladen->IstLaenge(), 150);
    EXPECT_DOUBLE_EQ(geladen->RohrLaenge(), 90);
    EXPECT_EQ(geladen->GewindeStutzen(), nullptr);
    EXPECT_EQ(geladen->Verlaengerungsrohr(), nullptr);
    ErwarteNichts(geladen);
}

class K40MuffeAbschluss : public EndPieceFixture {
protected:
    Tk40MuffeAbschluss* Muffe() const { return dynamic_cast<Tk40MuffeAbschluss*>(Stutzen()->AbschlussSegment()); }
    Tk40CalcMuffeStutzen* Calc() const
    {
        return dynamic_cast<Tk40CalcMuffeStutzen*>(Muffe()->SVCalcMuffeStutzen()->Action());
    }
    /// The lengths of the demo's half and full steel socket of a thread.
    static std::pair<double, double> Laengen(int32_t ADimWert)
    {
        tdb40::TBauMuffeLinkList* list = TDB()->Root()->BauteilGrp()->StahlBauteilGrp()->StutzenGrp()->MuffeList();
        double halb = 0, voll = 0;
        for (int32_t i = 0; i < list->GetCount(); ++i) {
            tdb40::TBauMuffe* m = list->GetListItem(i);
            if (m->DimLink()->TypedObject() != GewindeDim(ADimWert))
                continue;
            (m->DIN() ? halb : voll) = m->Laenge();
        }
        return {halb, voll};
    }
};

// The socket nearest to the target within 5 mm stands alone; else the shortest, on a tube
// when it is more than 5 mm short; the connection values are the tube's then.
TEST_F(K40MuffeAbschluss, NearestWithinFiveElseTheShortestOnATube)
{
    const auto [halb, voll] = Laengen(32);
    ASSERT_GT(halb, 0);
    ASSERT_GT(voll, halb + 12);
    const struct {
        double soll, muffe, rohr, ist;
    } cases[] = {
        {voll + 4, voll, 0, voll},
        {voll + 6, halb, voll + 6 - halb, voll + 6},
        {halb + 3, halb, 0, halb},
        {halb - 10, halb, 0, halb},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.soll);
        ASSERT_TRUE(Nozzle(TStutzenTyp::stMuffe, GewindeDim(32), c.soll)) << Seen();
        EXPECT_FALSE(dialog.Has(u"ermittelt"_s)) << Seen();
        Tk40CalcMuffeStutzen* calc = Calc();
        ASSERT_NE(calc, nullptr);
        ASSERT_NE(calc->Muffe(), nullptr);
        EXPECT_DOUBLE_EQ(calc->MuffeLaenge(), c.muffe);
        EXPECT_DOUBLE_EQ(calc->RohrLaenge(), c.rohr);
        EXPECT_DOUBLE_EQ(calc->IstLaenge(), c.ist);
        EXPECT_EQ(calc->Rohr() != nullptr, c.rohr > 0);
        const double anschluss = c.rohr > 0 ? calc->Rohr()->GetDurchm() : calc->Muffe()->GetDurchm();
        EXPECT_DOUBLE_EQ(calc->AnschlussDurchm(), anschluss);
        Tk40MuffeAbschluss* m = Muffe();
        EXPECT_DOUBLE_EQ(m->SVIstLaenge()->TypedValue(), c.ist);
        EXPECT_DOUBLE_EQ(m->SVWandstA()->TypedValue(), calc->AnschlussWandst());
        EXPECT_DOUBLE_EQ(m->SVDurchmA()->TypedValue(), GewindeDim(32)->Durchm());
        EXPECT_DOUBLE_EQ(m->SVMinLaenge()->TypedValue(), halb);
        EXPECT_EQ(m->SVSchutzkappeLink()->TypedObject(), nullptr);
        EXPECT_DOUBLE_EQ(calc->GetDurchmBeiHoehe(c.ist + 1), 0);
        EXPECT_DOUBLE_EQ(calc->GetDurchmBeiHoehe(c.ist), calc->MuffeDurchm());
        RecordingArtikelHandler h;
        calc->FillArtikelData(&h, u"Q"_s);
        EXPECT_EQ(h.Calls.size(), c.rohr > 0 ? 4 : 1) << h.Calls.join(u'\n').toStdString();
        if (c.rohr > 0)
            EXPECT_EQ(h.Calls.value(0), u"AddArtikel(part, 1, %1, Q, 0)"_s.arg(c.rohr));
        // In the side views the socket is above the tube.
        std::unique_ptr<nlib::TNLGraphicGroup> vorne(calc->GetGraphic(nlib::TNLSight::Front, 1));
        EXPECT_NEAR(vorne->OuterRect().Top, c.ist, 1e-6);
    }
}

// The drain's end A is the calculation's connection, the vent's alike; without socket the
// calculation reports 201 and every value is 0.
TEST_F(K40MuffeAbschluss, DrainTakesTheConnectionAMissingSocketIsReported)
{
    for (TStutzenTyp typ : {TStutzenTyp::stEntleerung, TStutzenTyp::stEntlueftung}) {
        SCOPED_TRACE(int(typ));
        ASSERT_TRUE(Nozzle(typ, GewindeDim(32), 200)) << Seen();
        Tk40MuffeAbschluss* m = Muffe();
        ASSERT_NE(dynamic_cast<Tk40EntleerungAbschluss*>(m), nullptr);
        EXPECT_DOUBLE_EQ(m->SVDurchmA()->TypedValue(), Calc()->AnschlussDurchm());
        EXPECT_DOUBLE_EQ(m->GetDurchmBeiHoehe(1), Calc()->GetDurchmBeiHoehe(1));
    }
    ASSERT_TRUE(Nozzle(TStutzenTyp::stMuffe, RohrDim(50), 80)) << Seen();
    EXPECT_TRUE(dialog.Has(u"Muffe konnte nicht ermittelt werden."_s)) << Seen();
    EXPECT_EQ(Calc()->Muffe(), nullptr);
    EXPECT_DOUBLE_EQ(Muffe()->SVIstLaenge()->TypedValue(), 0);
    RecordingArtikelHandler h;
    Calc()->FillArtikelData(&h, u"Q"_s);
    EXPECT_TRUE(h.Calls.isEmpty());
}

class K40OvalflanschAbschluss : public EndPieceFixture {
protected:
    Tk40OvalflanschAbschluss* Oval() const
    {
        return dynamic_cast<Tk40OvalflanschAbschluss*>(Stutzen()->AbschlussSegment());
    }
    Tk40CalcOvalflansch* Calc() const
    {
        return dynamic_cast<Tk40CalcOvalflansch*>(Oval()->SVCalcOvalflanschStutzen()->Action());
    }
};

// The demo's oval flanges are 40 long: within 5 mm or longer than the target they stand alone,
// else on a tube; the volume is the calculation's per millimetre times the nozzle's height;
// the minimum length is 25 whatever the parts.
TEST_F(K40OvalflanschAbschluss, ByTheSocketRuleWithTheVolumeScaledByTheNozzleHeight)
{
    const struct {
        double soll, rohr, ist;
    } cases[] = {
        {43, 0, 40},
        {30, 0, 40},
        {120, 80, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.soll);
        ASSERT_TRUE(Nozzle(TStutzenTyp::stOvalflansch, GewindeDim(32), c.soll,
                           [](EPStutzen* s) { s->GetSVIstHoehe()->SetTypedValue(200); }))
            << Seen();
        EXPECT_FALSE(dialog.Has(u"ermittelt"_s)) << Seen();
        Tk40CalcOvalflansch* calc = Calc();
        ASSERT_NE(calc, nullptr);
        ASSERT_NE(calc->Ovalflansch(), nullptr);
        EXPECT_DOUBLE_EQ(calc->RohrLaenge(), c.rohr);
        EXPECT_DOUBLE_EQ(calc->IstLaenge(), c.ist);
        const double d = c.rohr > 0 ? calc->Rohr()->GetDurchm() : calc->Ovalflansch()->GetDurchm();
        EXPECT_DOUBLE_EQ(calc->RohrDurchm(), d);
        Tk40OvalflanschAbschluss* o = Oval();
        EXPECT_DOUBLE_EQ(o->SVMinLaenge()->TypedValue(), 25);
        EXPECT_DOUBLE_EQ(o->SVIstLaenge()->TypedValue(), c.ist);
        EXPECT_DOUBLE_EQ(o->SVWandstA()->TypedValue(), calc->RohrWandst());
        EXPECT_NEAR(o->SVLichtesVolumen()->TypedValue(), calc->LichtesVolumen() / c.ist * 200, 1e-6);
        EXPECT_NEAR(o->SVAussenFlaeche()->TypedValue(), calc->AussenFlaeche() / c.ist * 200, 1e-6);
        EXPECT_DOUBLE_EQ(o->GetDurchmBeiHoehe(-1), 0);
        EXPECT_DOUBLE_EQ(o->GetDurchmBeiHoehe(c.ist + 1), 0);
        RecordingArtikelHandler h;
        o->FillArtikelData(&h);
        EXPECT_EQ(h.Calls, QStringList{u"AddCalculateArtikel(part, %1)"_s.arg(o->GetName())});
    }
    // No oval flange of a tube dimension: reported, every value 0 and finite.
    ASSERT_TRUE(Nozzle(TStutzenTyp::stOvalflansch, RohrDim(50), 80)) << Seen();
    EXPECT_TRUE(dialog.Has(u"Bauteil \"Ovalflansch\" konnte nicht ermittelt werden."_s)) << Seen();
    EXPECT_DOUBLE_EQ(Oval()->SVIstLaenge()->TypedValue(), 0);
    EXPECT_DOUBLE_EQ(Oval()->SVLichtesVolumen()->TypedValue(), 0);
    EXPECT_DOUBLE_EQ(Oval()->SVMinLaenge()->TypedValue(), 25);
}

class K40RohrAbschluss : public EndPieceFixture {
protected:
    template<class T> T* Abschluss() const { return dynamic_cast<T*>(Stutzen()->AbschlussSegment()); }
};

// A tube cut to the target length without saddle allowance; a negative target gives length 0
// and nothing is listed or drawn.
TEST_F(K40RohrAbschluss, TubeCutToTheTargetWithoutSaddle)
{
    ASSERT_TRUE(Nozzle(TStutzenTyp::stRohr, RohrDim(50), 120, [](EPStutzen* s) {
        s->Anschluss()->SattelHoehe = 4;
        s->Anschluss()->SattelFertigungOffset = 1.5;
    })) << Seen();
    auto* r = Abschluss<Tk40RohrAbschluss>();
    ASSERT_NE(r, nullptr);
    auto* calc = dynamic_cast<Tk40CalcRohrStutzen*>(r->SVCalcRohrStutzen()->Action());
    ASSERT_NE(calc, nullptr);
    ASSERT_NE(calc->Rohr(), nullptr);
    const double d = calc->Rohr()->GetDurchm();
    EXPECT_DOUBLE_EQ(r->SVIstLaenge()->TypedValue(), 120);
    EXPECT_DOUBLE_EQ(r->SVWandstA()->TypedValue(), calc->Rohr()->Wandst());
    EXPECT_NEAR(r->SVLichtesVolumen()->TypedValue(), calc->Rohr()->GetLichterQuerschnitt() * 120, 1e-6);
    EXPECT_DOUBLE_EQ(r->SVMinLaenge()->TypedValue(), 0);
    EXPECT_DOUBLE_EQ(r->SVDurchmA()->TypedValue(), RohrDim(50)->Durchm());
    EXPECT_EQ(r->SVSchutzkappeLink()->TypedObject(), nullptr);
    RecordingArtikelHandler h;
    calc->FillArtikelData(&h, u"Q"_s);
    EXPECT_EQ(h.Calls, (QStringList{u"AddArtikel(part, 1, 120, Q, 0)"_s, u"AddSaegenJob(nil, %1)"_s.arg(d)}));

    ASSERT_TRUE(Nozzle(TStutzenTyp::stRohr, RohrDim(50), -5)) << Seen();
    r = Abschluss<Tk40RohrAbschluss>();
    calc = dynamic_cast<Tk40CalcRohrStutzen*>(r->SVCalcRohrStutzen()->Action());
    EXPECT_DOUBLE_EQ(r->SVIstLaenge()->TypedValue(), 0);
    RecordingArtikelHandler leer;
    calc->FillArtikelData(&leer, u"Q"_s);
    EXPECT_TRUE(leer.Calls.isEmpty());
    std::unique_ptr<nlib::TNLGraphicGroup> bild(r->MakeSegmentGraphic(nlib::TNLSight::Front, nlib::TNLSight::Front));
    EXPECT_EQ(bild->Count(), 0);
}

// A stainless press-fitting nozzle of a dimension without press-fitting part: error 231; the
// cap is still listed.
TEST_F(K40RohrAbschluss, MissingPressFittingIs231)
{
    p->Werkstoff = tdb40::TWerkstoffTyp::wsEdelstahl;
    ASSERT_TRUE(Nozzle(TStutzenTyp::stPressfitting, RohrDim(50), 100)) << Seen();
    EXPECT_TRUE(dialog.Has(u"Bauteil \"Pressfitting\" konnte nicht ermittelt werden."_s)) << Seen();
    auto* pf = Abschluss<Tk40PressfAbschluss>();
    ASSERT_NE(pf, nullptr);
    EXPECT_DOUBLE_EQ(pf->SVIstLaenge()->TypedValue(), 0);
    ASSERT_NE(pf->SVSchutzkappeLink()->TypedObject(), nullptr);
    RecordingArtikelHandler h;
    pf->FillArtikelData(&h);
    EXPECT_EQ(h.Calls.size(), 2) << h.Calls.join(u'\n').toStdString();
}

// A loaded socket on a tube and a loaded tube end whose parts are gone hold none and list,
// draw and build nothing.
TEST_F(K40MuffeAbschluss, LoadedWithoutItsPartsItHoldsNone)
{
    const auto [halb, voll] = Laengen(32);
    ASSERT_TRUE(Nozzle(TStutzenTyp::stMuffe, GewindeDim(32), voll + 6)) << Seen();
    ASSERT_NE(Calc()->Rohr(), nullptr);
    TestModul leer;
    Tk40CalcMuffeStutzen* geladen = OhneDatenbank(Calc(), leer);
    EXPECT_DOUBLE_EQ(geladen->RohrLaenge(), voll + 6 - halb);
    EXPECT_EQ(geladen->Muffe(), nullptr);
    EXPECT_EQ(geladen->Rohr(), nullptr);
    ErwarteNichts(geladen);

    ASSERT_TRUE(Nozzle(TStutzenTyp::stRohr, RohrDim(50), 120)) << Seen();
    auto* rohr = dynamic_cast<Tk40CalcRohrStutzen*>(
        dynamic_cast<Tk40RohrAbschluss*>(Stutzen()->AbschlussSegment())->SVCalcRohrStutzen()->Action());
    ASSERT_NE(rohr, nullptr);
    Tk40CalcRohrStutzen* geladenesRohr = OhneDatenbank(rohr, leer);
    EXPECT_DOUBLE_EQ(geladenesRohr->IstLaenge(), 120);
    EXPECT_EQ(geladenesRohr->Rohr(), nullptr);
    ErwarteNichts(geladenesRohr);
}

// The standing foot looks up tube type 1 whatever the product's tube type, adds no volume,
// keeps its end-A sizes and is drawn plainly in brush 11.
TEST_F(K40RohrAbschluss, StandingFootIgnoresTheTubeTypeAndAddsNoVolume)
{
    p->RohrTyp = tdb40::TRohrTyp::rtNahtlStarkwKesselrohr;
    ASSERT_TRUE(Nozzle(TStutzenTyp::stHYSStandfuss, RohrDim(50), 150)) << Seen();
    auto* f = Abschluss<Tk40HYSStandfussAbschluss>();
    ASSERT_NE(f, nullptr);
    auto* calc = dynamic_cast<Tk40CalcHYSStandfuss*>(f->SVCalcHYSStandfuss()->Action());
    ASSERT_NE(calc, nullptr);
    ASSERT_NE(calc->Rohr(), nullptr);
    tdb40::TBauRohr* typ1 = Query()->FindRohr(tdb40::TWerkstoffTyp::wsStahl, tdb40::TRohrTyp::rtGeschNormalwSiederohr,
                                              RohrDim(50)->LinkID());
    ASSERT_NE(typ1, nullptr);
    EXPECT_EQ(calc->Rohr()->ArtikelNr(), typ1->ArtikelNr());
    EXPECT_DOUBLE_EQ(f->SVIstLaenge()->TypedValue(), 150);
    EXPECT_DOUBLE_EQ(f->SVLichtesVolumen()->TypedValue(), 0);
    EXPECT_DOUBLE_EQ(f->SVDurchmA()->TypedValue(), 0);
    EXPECT_DOUBLE_EQ(f->SVMinLaenge()->TypedValue(), 0);
    EXPECT_NEAR(f->SVAussenFlaeche()->TypedValue(), calc->Rohr()->GetAussenUmfang() * 150, 1e-6);
    std::unique_ptr<nlib::TNLGraphicGroup> bild(f->MakeSegmentGraphic(nlib::TNLSight::Front, nlib::TNLSight::Front));
    EXPECT_GT(bild->Count(), 0);
}

/// An automatic-nozzle definition set on the chamber, naming the part the test gives.
class K40AutoStuAbschluss : public EndPieceFixture {
protected:
    void TearDown() override
    {
        EndPieceFixture::TearDown();
        defLink.reset();
    }
    template<class T> T* Abschluss() const { return dynamic_cast<T*>(Stutzen()->AbschlussSegment()); }
    /// The member of the class on the nozzle, its definition of the class naming the part.
    bool Member(const nlib::TypeInfo& AKlasse, const nlib::TypeInfo& ADefKlasse, tdb40::TTDBBauteil* ATeil,
                tdb40::TCustomDimension* ADim)
    {
        auto* def = dynamic_cast<tdb40::TAutoStutzenDef*>(nlib::TNLTypeDefList::CreateObject(ADefKlasse, &modul));
        if (!def)
            return false;
        defLink = std::make_unique<nlib::TNLLink<tdb40::TAutoStutzenDef>>(&modul);
        defLink->SetTypedObject(def);
        if (auto* aufgesetzt = dynamic_cast<tdb40::TAufgesetzAutoStuDef*>(def))
            aufgesetzt->StutzenLink()->SetTypedObject(ATeil);
        Stutzen()->AbschlussKlasse = &AKlasse;
        return Nozzle(TStutzenTyp::stMuffe, ADim, 0, [&](EPStutzen* s) { s->GetSVAutoStutzenDefLink()->SetTypedObject(def); });
    }
    static tdb40::TBauMuffe* Muffe(int32_t ADimWert)
    {
        tdb40::TBauMuffeLinkList* list = TDB()->Root()->BauteilGrp()->StahlBauteilGrp()->StutzenGrp()->MuffeList();
        for (int32_t i = 0; i < list->GetCount(); ++i)
            if (list->GetListItem(i)->DimLink()->TypedObject() == GewindeDim(ADimWert))
                return list->GetListItem(i);
        return nullptr;
    }
    std::unique_ptr<nlib::TNLLink<tdb40::TAutoStutzenDef>> defLink;
};

// The socket member takes the definition's socket: its sizes, its length, no vertical
// connection socket; an empty part link passes with zeros.
TEST_F(K40AutoStuAbschluss, SocketMemberTakesTheDefinitionsSocket)
{
    tdb40::TBauMuffe* muffe = Muffe(32);
    ASSERT_NE(muffe, nullptr);
    ASSERT_TRUE(Member(nlib::TypeOf<Tk40MuffeAutoStuAbschluss>(), nlib::TypeOf<tdb40::TAufgesetzAutoStuDef>(), muffe,
                       GewindeDim(32)))
        << Seen();
    auto* m = Abschluss<Tk40MuffeAutoStuAbschluss>();
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->SVBauMuffeLink()->TypedObject(), nullptr);
    EXPECT_EQ(m->SVBauMuffeLink()->TypedObject()->ArtikelNr(), muffe->ArtikelNr());
    EXPECT_DOUBLE_EQ(m->SVMuffeLaenge()->TypedValue(), muffe->Laenge());
    EXPECT_DOUBLE_EQ(m->SVIstLaenge()->TypedValue(), muffe->Laenge());
    EXPECT_DOUBLE_EQ(m->SVDurchmA()->TypedValue(), muffe->GetDurchm());
    EXPECT_FALSE(m->SVIsVertAnschlMuffe()->TypedValue());
    Ik40MuffeAutoStuAbschluss* intf = dynamic_cast<Ik40MuffeAutoStuAbschluss*>(m);
    ASSERT_NE(intf, nullptr);
    EXPECT_EQ(intf->GetSVBauMuffeLink(), m->SVBauMuffeLink());
    RecordingArtikelHandler h;
    m->FillArtikelData(&h);
    EXPECT_EQ(h.Calls, QStringList{u"AddArtikel(part, 1, %1, 0)"_s.arg(m->GetName())});

    ASSERT_TRUE(Member(nlib::TypeOf<Tk40MuffeAutoStuAbschluss>(), nlib::TypeOf<tdb40::TAufgesetzAutoStuDef>(), nullptr,
                       GewindeDim(32)))
        << Seen();
    m = Abschluss<Tk40MuffeAutoStuAbschluss>();
    EXPECT_FALSE(dialog.Has(u"Bauteiltyp"_s)) << Seen();
    EXPECT_EQ(m->SVBauMuffeLink()->TypedObject(), nullptr);
    EXPECT_DOUBLE_EQ(m->SVIstLaenge()->TypedValue(), 0);
    EXPECT_DOUBLE_EQ(m->SVDurchmA()->TypedValue(), 0);
}

// 101 for a definition that names no part on the chamber, 102 for a part of another kind.
TEST_F(K40AutoStuAbschluss, WrongDefinitionIs101WrongPartIs102)
{
    ASSERT_TRUE(Member(nlib::TypeOf<Tk40GewindeAutoStuAbschluss>(), nlib::TypeOf<tdb40::TAutoStutzenDef>(), nullptr,
                       GewindeDim(32)))
        << Seen();
    EXPECT_TRUE(dialog.Has(u"Stutzendefinition konnte nicht ermittelt werden."_s)) << Seen();
    EXPECT_DOUBLE_EQ(Abschluss<Tk40GewindeAutoStuAbschluss>()->SVIstLaenge()->TypedValue(), 0);

    ASSERT_TRUE(Member(nlib::TypeOf<Tk40GewindeAutoStuAbschluss>(), nlib::TypeOf<tdb40::TAufgesetzAutoStuDef>(),
                       Muffe(32), GewindeDim(32)))
        << Seen();
    EXPECT_TRUE(dialog.Has(u"Ungültiger Bauteiltyp."_s)) << Seen();
    EXPECT_EQ(Abschluss<Tk40GewindeAutoStuAbschluss>()->SVBauGewindeStutzenLink()->TypedObject(), nullptr);
}

// The FERNO member needs the socket (201) and reports a flange connector not in the catalogue
// (202); its length is then the socket's.
TEST_F(K40AutoStuAbschluss, FernoNeedsTheSocketAndReportsAMissingConnector)
{
    ASSERT_TRUE(Member(nlib::TypeOf<Tk40FernoFlanschStutzenAutoStuAbschluss>(),
                       nlib::TypeOf<tdb40::TAufgesetzAutoStuDef>(), Muffe(32), RohrDim(350)))
        << Seen();
    EXPECT_TRUE(dialog.Has(u"FERNO Flanschstutzen konnte nicht ermittelt werden."_s)) << Seen();
    auto* f = Abschluss<Tk40FernoFlanschStutzenAutoStuAbschluss>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->BauFernoFlanschStutzen(), nullptr);
    EXPECT_DOUBLE_EQ(f->SVIstLaenge()->TypedValue(), Muffe(32)->Laenge());

    ASSERT_TRUE(Member(nlib::TypeOf<Tk40RedStueckAutoStuAbschluss>(), nlib::TypeOf<tdb40::TAufgesetzAutoStuDef>(),
                       nullptr, GewindeDim(32)))
        << Seen();
    EXPECT_TRUE(dialog.Has(u"Muffe konnte nicht ermittelt werden."_s)) << Seen();
}

/// Records the article number of every part handed in whole.
class NummernArtikelHandler : public RecordingArtikelHandler {
public:
    Tk40Artikel* AddArtikel(tdb40::TTDBBauteil* ATeil, int32_t AAnzahl, const QString& ASource,
                            Tk40ArtikelKind AArtikelKind) override
    {
        Nummern << (ATeil ? ATeil->ArtikelNr() : u"nil"_s);
        return RecordingArtikelHandler::AddArtikel(ATeil, AAnzahl, ASource, AArtikelKind);
    }
    using RecordingArtikelHandler::AddArtikel;
    QStringList Nummern;
};

// The FERNO member on a socket finds the F4 flanged nozzle whose nipple takes the socket's
// thread: it stands on the socket (length, the side views from the socket's length up, the
// views along the axis over the socket, its assembly raised by the socket's length) and is
// listed after the cap and the socket.
TEST_F(K40AutoStuAbschluss, FernoFlangeConnectorStandsOnTheSocket)
{
    tdb40::TBauMuffe* muffe = Muffe(32);
    ASSERT_NE(muffe, nullptr);
    ASSERT_TRUE(Member(nlib::TypeOf<Tk40FernoFlanschStutzenAutoStuAbschluss>(),
                       nlib::TypeOf<tdb40::TAufgesetzAutoStuDef>(), muffe, RohrDim(32)))
        << Seen();
    EXPECT_FALSE(dialog.Has(u"konnte nicht ermittelt werden"_s)) << Seen();
    auto* f = Abschluss<Tk40FernoFlanschStutzenAutoStuAbschluss>();
    ASSERT_NE(f, nullptr);
    tdb40::TBauFernoFlanschStutzen* teil = f->BauFernoFlanschStutzen();
    ASSERT_NE(teil, nullptr);
    EXPECT_EQ(dynamic_cast<Ik40FernoFlanschStutzenAutoStuAbschluss*>(f)->GetBauFernoFlanschStutzen(), teil);
    EXPECT_EQ(teil->FlanschArmaturReihe(), tdb40::TFlanschArmaturReihe::farF4);
    EXPECT_EQ(teil->AnschlussDimID(), muffe->DimensionID());
    EXPECT_EQ(teil->DimensionID(), RohrDim(32)->LinkID());
    EXPECT_EQ(teil->NenndruckTyp(), tdb40::TNenndruckTyp::pn16);
    const double ml = muffe->Laenge();
    ASSERT_GT(ml, 0);
    ASSERT_GT(teil->GetEffektiveLaenge(), 0);
    EXPECT_DOUBLE_EQ(f->SVMuffeLaenge()->TypedValue(), ml);
    EXPECT_DOUBLE_EQ(f->SVIstLaenge()->TypedValue(), ml + teil->GetEffektiveLaenge());
    EXPECT_DOUBLE_EQ(f->SVDurchmA()->TypedValue(), muffe->GetDurchm());
    EXPECT_DOUBLE_EQ(f->SVLichtesVolumen()->TypedValue(), teil->GetLichtesVolumen());
    EXPECT_DOUBLE_EQ(f->SVAussenFlaeche()->TypedValue(), teil->GetAussenFlaeche());

    tdb40::TBauSchutzkappe* kappe = f->SVSchutzkappeLink()->TypedObject();
    ASSERT_NE(kappe, nullptr);
    EXPECT_EQ(kappe->ArtikelNr(), Query()->FindSchutzkappe(RohrDim(32)->LinkID())->ArtikelNr());
    NummernArtikelHandler h;
    f->FillArtikelData(&h);
    const QStringList erwartet = {kappe->ArtikelNr(), muffe->ArtikelNr(), teil->ArtikelNr()};
    EXPECT_EQ(h.Nummern, erwartet) << h.Calls.join(u'\n').toStdString();

    // The FERNO drawing is the group's last: from the front raised by the socket's length,
    // from above where the part draws itself.
    for (nlib::TNLSight sicht : {nlib::TNLSight::Front, nlib::TNLSight::Left, nlib::TNLSight::Above, nlib::TNLSight::Under}) {
        SCOPED_TRACE(int(sicht));
        const bool seitlich = sicht == nlib::TNLSight::Front || sicht == nlib::TNLSight::Left;
        std::unique_ptr<nlib::TNLGraphicGroup> bild(f->MakeSegmentGraphic(sicht, sicht));
        ASSERT_EQ(bild->Count(), 2);
        std::unique_ptr<nlib::TNLGraphicGroup> allein(teil->GetGraphic(sicht, 0.0, 1));
        const nlib::TNLRect2d r = bild->GetGraphic(1)->OuterRect();
        const nlib::TNLRect2d a = allein->OuterRect();
        EXPECT_NEAR(r.Bottom, a.Bottom + (seitlich ? ml : 0), 1e-6);
        EXPECT_NEAR(r.Top, a.Top + (seitlich ? ml : 0), 1e-6);
        EXPECT_NEAR(r.Left, a.Left, 1e-6);
        EXPECT_NEAR(r.Right, a.Right, 1e-6);
    }
    // From the front the connector's sealing face is the end piece's end.
    std::unique_ptr<nlib::TNLGraphicGroup> vorne(f->MakeSegmentGraphic(nlib::TNLSight::Front, nlib::TNLSight::Front));
    EXPECT_NEAR(vorne->OuterRect().Top, f->SVIstLaenge()->TypedValue(), 1e-6);

    nlib::TOCC_Document doc;
    nlib::Tk40GraphicData3D data(&doc);
    f->MakeGraphic3D(data);
    QStringList namen;
    nlib::TOCC_Assembly* flansch = nullptr;
    for (int32_t i = 0; i < data.CurAssembly()->GetCount(); ++i)
        if (auto* a = dynamic_cast<nlib::TOCC_Assembly*>(data.CurAssembly()->GetItem(i))) {
            namen << a->GetName();
            if (a->GetName() == u"Flanschanschlussstück"_s)
                flansch = a;
        }
    EXPECT_EQ(namen, (QStringList{u"Muffe"_s, u"Flanschanschlussstück"_s}));
    ASSERT_NE(flansch, nullptr);
    EXPECT_DOUBLE_EQ(flansch->PosZ(), ml);
    EXPECT_GT(flansch->GetCount(), 0);
}

// The reducer member finds the FERNO threaded reducing piece from the socket's thread up to the
// nozzle's: it sits on the socket, so its length adds to the socket's, and both are listed.
TEST_F(K40AutoStuAbschluss, ReducerMemberSitsAReducingPieceOnTheSocket)
{
    tdb40::TBauMuffe* muffe = Muffe(25);
    ASSERT_NE(muffe, nullptr);
    ASSERT_TRUE(Member(nlib::TypeOf<Tk40RedStueckAutoStuAbschluss>(), nlib::TypeOf<tdb40::TAufgesetzAutoStuDef>(), muffe,
                       GewindeDim(32)))
        << Seen();
    auto* r = Abschluss<Tk40RedStueckAutoStuAbschluss>();
    ASSERT_NE(r, nullptr);
    tdb40::TBauFERNORedStueck* teil = r->BauFERNORedStueck();
    ASSERT_NE(teil, nullptr) << Seen();
    EXPECT_TRUE(teil->ArtikelNr().endsWith(u"FERNO-RED-DN32xDN25"_s)) << teil->ArtikelNr().toStdString();
    EXPECT_DOUBLE_EQ(r->SVIstLaenge()->TypedValue(), muffe->Laenge() + teil->Laenge1());
    EXPECT_DOUBLE_EQ(r->SVLichtesVolumen()->TypedValue(), teil->GetLichtesVolumen());
    RecordingArtikelHandler h;
    r->FillArtikelData(&h);
    EXPECT_EQ(h.Calls, (QStringList{u"AddArtikel(part, 1, %1, 0)"_s.arg(r->GetName()), u"AddArtikel(part, 1, %1, 0)"_s.arg(r->GetName())}));
    // Its 3-D part in an assembly of its own, standing on the socket.
    nlib::TOCC_Document doc;
    nlib::Tk40GraphicData3D data(&doc);
    r->MakeGraphic3D(data);
    nlib::TOCC_Assembly* red = nullptr;
    for (int32_t i = 0; i < data.CurAssembly()->GetCount(); ++i)
        if (auto* a = dynamic_cast<nlib::TOCC_Assembly*>(data.CurAssembly()->GetItem(i)); a && a->GetName() == u"Reduzierstück"_s)
            red = a;
    ASSERT_NE(red, nullptr);
    EXPECT_DOUBLE_EQ(red->PosZ(), muffe->Laenge());
    // No piece down to a smaller thread: 202, and the socket alone.
    ASSERT_TRUE(Member(nlib::TypeOf<Tk40RedStueckAutoStuAbschluss>(), nlib::TypeOf<tdb40::TAufgesetzAutoStuDef>(), muffe,
                       GewindeDim(15)))
        << Seen();
    EXPECT_TRUE(dialog.Has(u"Gewindereduzierstück konnte nicht ermittelt werden."_s)) << Seen();
    EXPECT_DOUBLE_EQ(Abschluss<Tk40RedStueckAutoStuAbschluss>()->SVIstLaenge()->TypedValue(), muffe->Laenge());
}

// A LUNOX end piece on a manifold whose definition is no LUNOX double chamber: the strict
// error stops the change and nothing is applied.
TEST_F(K40AutoStuAbschluss, LunoxNeedsTheLunoxDefinition)
{
    Stutzen()->AbschlussKlasse = &nlib::TypeOf<Tk40LunoxFlanschAbschluss>();
    EXPECT_FALSE(Nozzle(TStutzenTyp::stFlansch, RohrDim(50), 100));
    EXPECT_TRUE(dialog.Has(u"Verteilerdefinition nicht vorhanden."_s)) << Seen();
    EXPECT_EQ(dynamic_cast<Tk40LunoxFlanschAbschluss*>(Stutzen()->AbschlussSegment()), nullptr);
}

// A LUNOX flange end piece takes the LUNOX flanged nozzle of the connection diameter that is
// nearest to the nozzle's target height without falling more than 2.5 mm short of it: a higher
// target picks a longer part; beyond the longest there is none (202).
TEST_F(K40AutoStuAbschluss, LunoxFlangeTakesTheNozzleNearestAboveTheTargetHeight)
{
    // A LUNOX distributor plans on a LUNOX definition.
    ASSERT_TRUE(Change([&] { p->GetSVVerwendung()->SetTypedValue(tdb40::TVerwendung::veLunox); })) << Seen();
    auto* lx = dynamic_cast<tdb40::TDoppelkLunoxDef*>(p->GetSVCustomVerteilerDef()->TypedObject());
    ASSERT_NE(lx, nullptr);
    // The nozzle's size is the flange's; the part's cone widens it to the chamber. The lengths
    // of the stage the nozzle asks for, PN 6.
    tdb40::TRohrDimension* dim = RohrDim(50);
    ASSERT_NE(dim, nullptr);
    std::vector<double> laengen;
    std::function<void(nlib::TNLCustomNode*)> suche = [&](nlib::TNLCustomNode* n) {
        if (auto* f = dynamic_cast<tdb40::TBauFlanschStutzen*>(n);
            f && f->DimensionID() == dim->LinkID() && f->ArtikelNr().contains(u"LUNOX"_s) &&
            f->NenndruckTyp() == tdb40::TNenndruckTyp::pn06)
            laengen.push_back(f->Laenge());
        for (int32_t i = 0; i < n->GetCount(); ++i)
            if (nlib::TNLCustomNode* c = n->GetItem(i))
                suche(c);
    };
    suche(TDB()->Root()->BauteilGrp()->StahlBauteilGrp());
    std::sort(laengen.begin(), laengen.end());
    ASSERT_GE(laengen.size(), 2u);
    ASSERT_GT(laengen[1], laengen[0] + 5);
    Stutzen()->AbschlussKlasse = &nlib::TypeOf<Tk40LunoxFlanschAbschluss>();
    struct Fall {
        double soll;
        double laenge;
    };
    // 2.5 mm short of the target still counts.
    const Fall faelle[] = {{laengen[0] - 20, laengen[0]}, {laengen[0] + 2, laengen[0]}, {laengen[0] + 5, laengen[1]},
                           {laengen[1], laengen[1]}, {laengen[1] + 50, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.soll);
        ASSERT_TRUE(Nozzle(TStutzenTyp::stFlansch, dim, 0, [&](EPStutzen* s) {
            s->GetSVNenndruck()->SetTypedValue(tdb40::TNenndruckTyp::pn06);
            s->GetSVSollHoehe()->SetTypedValue(f.soll);
        })) << Seen();
        auto* l = Abschluss<Tk40LunoxFlanschAbschluss>();
        ASSERT_NE(l, nullptr);
        EXPECT_DOUBLE_EQ(l->SVLunoxAnschlussDurchm()->TypedValue(), lx->LunoxAnschlussDurchm());
        tdb40::TBauFlanschStutzen* teil = l->SVBauFlanschStutzenLink()->TypedObject();
        EXPECT_DOUBLE_EQ(teil ? teil->Laenge() : 0.0, f.laenge);
        EXPECT_DOUBLE_EQ(l->SVIstLaenge()->TypedValue(), f.laenge);
        // The wall is 0 whatever the part.
        EXPECT_DOUBLE_EQ(l->SVWandstA()->TypedValue(), 0);
        if (teil)
            EXPECT_DOUBLE_EQ(l->SVDurchmA()->TypedValue(), teil->GetAnschlussDurchm());
        else
            EXPECT_TRUE(dialog.Has(u"Flanschstutzen konnte nicht ermittelt werden."_s)) << Seen();
    }
}

} // namespace

NL_REGISTER_CLASS(EPVerteiler, "K40StuAbschlussTest") {}
NL_REGISTER_CLASS(EPStutzen, "K40StuAbschlussTest") {}

} // namespace k40::test

namespace kp7test {
void RegisterStuAbschlussTestTypes()
{
    RegisterSamplePhase<k40::test::EPVerteiler, k40::test::EPStutzen>(u"K40StuAbschlussTest");
}
} // namespace kp7test
