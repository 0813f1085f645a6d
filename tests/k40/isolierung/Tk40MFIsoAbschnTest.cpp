// The insulation part of the real distributor's section on the demo parts database: start and
// end from the ends' offsets, the kind by the insulation type, the views with their mitres and
// measures, and the mineral-fibre kind with its allowed joint ranges, the shell-joint search,
// the joint lines and the DXF they end up in.

#include "k40/K40Fixtures.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "tdb40/TDB40File.h"
#include "tdb40/productdef/TDB40ProductDefIso.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "TestSupport.h"
#include "nlib/math/ScriptedRandom.h"

#include "k40/abschnitt/Tk40AbschnittEnde.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/isolierung/TK40VerIsolierung.h"
#include "k40/isolierung/Tk40IsoAbschn.h"
#include "k40/isolierung/Tk40MFIsoAbschn.h"
#include "k40/stutzen/Tk40AbsolutStutzen.h"
#include "k40/stutzen/Tk40AutoStutzenList.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/graphics/TNLMeasure.h"
#include "nlib/math/TNLSVPosList.h"
#include "nlib/math/TNLSVRangeList.h"
#include "nlib/util/Format.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/Tk40GraphicData2D.h"
#include "ModelChange.h"

#include <QBuffer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <vector>

using namespace Qt::StringLiterals;

namespace k40::test {

namespace {

using nlib::TNLGraphicGroup;
using nlib::TNLSuperValue;
using nlib::TypeOf;
using namespace tdb40;
using P = Tk40GraphicPart;

/// The groups a drawing request hands down, owned by the test.
struct Zeichnung {
    explicit Zeichnung(nlib::TNLSight ASight, std::initializer_list<P> ATeile, bool AMitIso = true, bool AMitMasz = true)
    {
        if (AMitIso)
            iso = std::make_unique<TNLGraphicGroup>();
        if (AMitMasz)
            masz = std::make_unique<TNLGraphicGroup>();
        data.Sight = ASight;
        for (P t : ATeile)
            data.Parts.Include(t);
        data.Isolierung = iso.get();
        data.Measure = masz.get();
    }
    std::unique_ptr<TNLGraphicGroup> iso;
    std::unique_ptr<TNLGraphicGroup> masz;
    Tk40GraphicData2D data;
};

/// The elements below a group that are no groups, in paint order.
template<class T> std::vector<T*> Elemente(TNLGraphicGroup* AGruppe)
{
    std::vector<T*> out;
    if (AGruppe)
        AGruppe->IterateElement([&](nlib::TNLGraphicElement* e) {
            if (auto* t = dynamic_cast<T*>(e))
                out.push_back(t);
        });
    return out;
}

class K40IsoAbschn : public DemoTDBFixture, public kp7test::ModelChanges {
protected:
    void SetUp() override
    {
        modul.SetTDB(TDB());
        nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(&dialog, &RecordingMessageDialog::Show);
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

    /// A single-chamber distributor (EK-200, which offers PU 50 mm and MF 100 mm) of one section
    /// of the length with the insulation type.
    Tk40Verteiler* Neu(double ALaenge, TIsolierungTyp ATyp)
    {
        Tk40Verteiler* p = RealVerteiler(modul, TVerteilerTyp::vtEinkammer, u"EK-200"_s);
        if (!p)
            return nullptr;
        EXPECT_TRUE(Change([&] {
            Laenge(Abschnitt(p), ALaenge);
            p->VerIsolierung()->SVIsolierungTyp()->SetTypedValue(ATyp);
        })) << Seen();
        EXPECT_DOUBLE_EQ(Abschnitt(p)->GetSVLaenge()->TypedValue(), ALaenge);
        return p;
    }
    /// What makes an empty section of the length, in a change: its end distances, half each.
    static void Laenge(Tk40Abschnitt* AAbschnitt, double ALaenge)
    {
        AAbschnitt->GetEndeLinks()->GetSVStuAbstand()->SetTypedValue(ALaenge / 2);
        AAbschnitt->GetEndeRechts()->GetSVStuAbstand()->SetTypedValue(ALaenge / 2);
    }
    static Tk40VerAbschnitt* Abschnitt(Tk40Product* p, int32_t i = 0)
    {
        return static_cast<Tk40VerAbschnitt*>(p->GetAbschnittList()->GetAbschnitt(i));
    }
    static Tk40IsoAbschn* Iso(Tk40Product* p, int32_t i = 0) { return Abschnitt(p, i)->GetIsoAbschn(); }
    static Tk40MFIsoAbschn* MF(Tk40Product* p) { return dynamic_cast<Tk40MFIsoAbschn*>(Iso(p)); }
    /// The iso and sheet offsets of both ends, by hand.
    bool Offsets(Tk40Product* p, double AIsoLinks, double ABlechLinks, double AIsoRechts, double ABlechRechts)
    {
        return Change([&] {
            Tk40AbschnittEnde* links = Abschnitt(p)->GetEndeLinks();
            Tk40AbschnittEnde* rechts = Abschnitt(p)->GetEndeRechts();
            links->GetSVIsoOffset()->SetTypedValue(AIsoLinks);
            links->GetSVMFIsoBlechOffset()->SetTypedValue(ABlechLinks);
            rechts->GetSVIsoOffset()->SetTypedValue(AIsoRechts);
            rechts->GetSVMFIsoBlechOffset()->SetTypedValue(ABlechRechts);
        });
    }
    /// An extra nozzle at the place, with the connection diameter and side given by hand.
    Tk40ExtraStutzen* AddStutzen(Tk40Product* p, double AX, double ADurchm, nlib::TNLSide ASeite = nlib::TNLSide::Above)
    {
        Tk40ExtraStutzen* s = nullptr;
        EXPECT_TRUE(Change([&] {
            const nlib::TypeInfo* klasse = nullptr;
            ASSERT_TRUE(Abschnitt(p)->GetStutzenClass(Tk40StutzenListMode::Extra, klasse) && klasse);
            s = dynamic_cast<Tk40ExtraStutzen*>(Abschnitt(p)->GetSVExtraList()->Add(klasse));
            ASSERT_NE(s, nullptr);
            s->GetSVAbsX()->SetTypedValue(AX);
            s->GetSVAufsatzDurchm()->SetTypedValue(ADurchm);
            s->GetSVVerteilerSeite()->SetTypedValue(ASeite);
        })) << Seen();
        return s;
    }
    /// The stretches the distributor's own automatic nozzles forbid to a joint (those on its long
    /// sides; the end faces' forbid none): each nozzle's diameter and the minimum distance on
    /// both sides of it.
    static std::vector<std::pair<double, double>> AutoVerboten(Tk40Product* p, double AAbstand)
    {
        std::vector<std::pair<double, double>> out;
        Tk40AutoStutzenList* liste = Abschnitt(p)->GetAutoList();
        for (int32_t i = 0; liste && i < liste->GetCount(); ++i) {
            Tk40Stutzen* s = liste->GetListItem(i);
            const nlib::TNLSide seite = s->GetSVVerteilerSeite()->TypedValue();
            if (seite == nlib::TNLSide::Left || seite == nlib::TNLSide::Right)
                continue;
            const double x = s->GetSVAbsX()->TypedValue(), r = s->GetSVAufsatzDurchm()->TypedValue() / 2;
            out.emplace_back(x - r - AAbstand, x + r + AAbstand);
        }
        return out;
    }
    /// What lies in [AVon, ABis] outside the forbidden stretches.
    static std::vector<std::pair<double, double>> Erlaubt(double AVon, double ABis, std::vector<std::pair<double, double>> AVerboten)
    {
        std::sort(AVerboten.begin(), AVerboten.end());
        std::vector<std::pair<double, double>> out;
        double von = AVon;
        for (auto [a, b] : AVerboten) {
            if (a > von)
                out.emplace_back(von, std::min(a, ABis));
            von = std::max(von, b);
        }
        if (von < ABis)
            out.emplace_back(von, ABis);
        return out;
    }
    static std::vector<double> Teilung(Tk40Product* p) { return MF(p)->SVAufteilung()->TypedValue().Positions(); }
    static std::vector<std::pair<double, double>> Bereiche(const nlib::TNLRangeList& AListe)
    {
        std::vector<std::pair<double, double>> out;
        for (int i = 0; i < AListe.GetCount(); ++i)
            out.emplace_back(AListe.GetLeft(i), AListe.GetRight(i));
        return out;
    }

    RecordingMessageDialog dialog{RecordingMessageDialog::TForm::StateMessage, RecordingMessageDialog::TKeep::AllUpdates};
    TestModul modul;
};

TEST(K40IsoAbschnKinds, TheDistributorsKindFollowsTheInsulationType)
{
    const struct {
        TIsolierungTyp typ;
        const nlib::TypeInfo* klasse;
    } faelle[] = {
        {TIsolierungTyp::itNone, nullptr},
        {TIsolierungTyp::itOhne, nullptr},
        {TIsolierungTyp::itStandard, &TypeOf<Tk40StdIsoAbschn>()},
        {TIsolierungTyp::itPU1, &TypeOf<Tk40VerPUIsoAbschn>()},
        {TIsolierungTyp::itPU2, &TypeOf<Tk40VerPUIsoAbschn>()},
        {TIsolierungTyp::itMF60, &TypeOf<Tk40VerMFIsoAbschn>()},
        {TIsolierungTyp::itMF100, &TypeOf<Tk40VerMFIsoAbschn>()},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(int(f.typ));
        EXPECT_EQ(Tk40IsoAbschn::VerIsoAbschnClass(f.typ), f.klasse);
    }
    // Names as the program shows them; the standard kind keeps its old spelling.
    EXPECT_EQ(Tk40StdIsoAbschn().GetName(), u"Stdandard Iso."_s);
    EXPECT_EQ(Tk40VerPUIsoAbschn().GetName(), u"PU Isolierung"_s);
    EXPECT_EQ(Tk40VerMFIsoAbschn().GetName(), u"MF Isolierung"_s);
}

TEST_F(K40IsoAbschn, StartAndEndFollowTheEndsIsoOffsetsAndTheKindTheType)
{
    Tk40Verteiler* p = Neu(2000, TIsolierungTyp::itPU1);
    ASSERT_NE(dynamic_cast<Tk40VerPUIsoAbschn*>(Iso(p)), nullptr);
    // The ends' own offsets: the PU thickness at both ends.
    EXPECT_DOUBLE_EQ(Iso(p)->SVPosA()->TypedValue(), -50);
    EXPECT_DOUBLE_EQ(Iso(p)->SVPosB()->TypedValue(), 2050);
    EXPECT_EQ(Iso(p)->IsolierungIntf(), static_cast<IK40Isolierung*>(p->VerIsolierung()));
    ASSERT_TRUE(Offsets(p, 40, 40, 35, 35)) << Seen();
    EXPECT_DOUBLE_EQ(Iso(p)->SVDefaultPosA()->TypedValue(), -40);
    EXPECT_DOUBLE_EQ(Iso(p)->SVDefaultPosB()->TypedValue(), 2035);
    EXPECT_DOUBLE_EQ(Iso(p)->SVPosA()->TypedValue(), -40);
    EXPECT_DOUBLE_EQ(Iso(p)->SVPosB()->TypedValue(), 2035);
    // A longer section moves the end.
    ASSERT_TRUE(Change([&] { Laenge(Abschnitt(p), 2500); })) << Seen();
    EXPECT_DOUBLE_EQ(Iso(p)->SVPosB()->TypedValue(), 2535);
    // Mineral fibre takes the MF kind, no insulation none.
    ASSERT_TRUE(Change([&] { p->VerIsolierung()->SVIsolierungTyp()->SetTypedValue(TIsolierungTyp::itMF100); })) << Seen();
    EXPECT_NE(MF(p), nullptr);
    ASSERT_TRUE(Change([&] { p->VerIsolierung()->SVIsolierungTyp()->SetTypedValue(TIsolierungTyp::itNone); })) << Seen();
    EXPECT_EQ(Iso(p), nullptr);
}

TEST_F(K40IsoAbschn, TheViewsDrawTheInsulationWithItsBrushDepthAndMeasures)
{
    Tk40Verteiler* p = Neu(2000, TIsolierungTyp::itPU1);
    ASSERT_TRUE(Offsets(p, 40, 40, 35, 35)) << Seen();
    Tk40IsoAbschn* iso = Iso(p);
    const double w = p->GetSVGesamtBreite()->TypedValue();
    const double h = p->GetSVKammerHoehe()->TypedValue();
    const double t = p->GetSVGesamtHoehe()->TypedValue();
    const double d = p->GetSVIsolierDicke()->TypedValue();
    ASSERT_DOUBLE_EQ(d, 50);

    // Nothing without the part or without the insulation group.
    {
        Zeichnung z(nlib::TNLSight::Above, {P::IsoLaenge});
        iso->MakeGraphic2D(z.data);
        EXPECT_EQ(z.iso->Count(), 0);
        EXPECT_EQ(z.masz->Count(), 0);
        Zeichnung ohne(nlib::TNLSight::Above, {P::Isolierung, P::IsoLaenge}, false);
        iso->MakeGraphic2D(ohne.data);
        EXPECT_EQ(ohne.masz->Count(), 0);
    }
    // Top view: the rectangle at depth -D, brush 31, the width measure at section 0 (level 2
    // beside the chamber's) and the length measure above the nozzle chains.
    {
        Zeichnung z(nlib::TNLSight::Above, {P::Isolierung, P::IsoLaenge, P::IsoBreiteHoehe, P::KammerBreiteHoehe, P::StuKette});
        iso->MakeGraphic2D(z.data);
        EXPECT_TRUE(z.iso->AsBlock());
        EXPECT_EQ(z.iso->BrushID(), 31);
        EXPECT_EQ(z.iso->Deep(), -50);
        const auto polygone = Elemente<nlib::TNLPolygon>(z.iso.get());
        ASSERT_EQ(polygone.size(), 1u);
        const nlib::TNLRect2d r = polygone[0]->OuterRect();
        EXPECT_DOUBLE_EQ(std::min(r.Left, r.Right), -40);
        EXPECT_DOUBLE_EQ(std::max(r.Left, r.Right), 2035);
        EXPECT_DOUBLE_EQ(std::max(r.Top, r.Bottom), w / 2);
        const auto masze = Elemente<nlib::TNLMeasure>(z.masz.get());
        ASSERT_EQ(masze.size(), 2u);
        EXPECT_EQ(static_cast<TNLGraphicGroup*>(z.masz->GetGraphic(0))->Tag(), 3);
        EXPECT_EQ(masze[0]->Level(), 2);
        EXPECT_EQ(static_cast<TNLGraphicGroup*>(z.masz->GetGraphic(1))->Tag(), 2);
        EXPECT_EQ(masze[1]->Level(), 2);
        EXPECT_DOUBLE_EQ(masze[1]->PointA().X, 2035);
        EXPECT_DOUBLE_EQ(masze[1]->PointB().X, -40);
        EXPECT_DOUBLE_EQ(masze[1]->ExtraDist(), 0);
        EXPECT_DOUBLE_EQ(masze[1]->Space(), 0.5);
    }
    // Bottom view: the same, deeper by the total height.
    {
        Zeichnung z(nlib::TNLSight::Under, {P::Isolierung});
        iso->MakeGraphic2D(z.data);
        EXPECT_EQ(z.iso->Deep(), int32_t(nlib::Round(-(t + d))));
        EXPECT_EQ(Elemente<nlib::TNLPolygon>(z.iso.get()).size(), 1u);
    }
    // Front view: from -D to H + D, the height measure at every section.
    {
        Zeichnung z(nlib::TNLSight::Front, {P::Isolierung, P::IsoBreiteHoehe});
        iso->MakeGraphic2D(z.data);
        EXPECT_EQ(z.iso->Deep(), int32_t(nlib::Round(-w / 2 - d)) - 1);
        const auto polygone = Elemente<nlib::TNLPolygon>(z.iso.get());
        ASSERT_EQ(polygone.size(), 1u);
        const nlib::TNLRect2d r = polygone[0]->OuterRect();
        EXPECT_DOUBLE_EQ(std::min(r.Top, r.Bottom), -d);
        EXPECT_DOUBLE_EQ(std::max(r.Top, r.Bottom), h + d);
        const auto masze = Elemente<nlib::TNLMeasure>(z.masz.get());
        ASSERT_EQ(masze.size(), 1u);
        EXPECT_EQ(masze[0]->Level(), 1);
        EXPECT_DOUBLE_EQ(masze[0]->PointA().Y, -d);
        EXPECT_DOUBLE_EQ(masze[0]->PointB().Y, h + d);
    }
    // Another sight draws nothing.
    {
        Zeichnung z(nlib::TNLSight::Left, {P::Isolierung, P::IsoLaenge});
        iso->MakeGraphic2D(z.data);
        EXPECT_EQ(z.iso->Count(), 0);
        EXPECT_EQ(z.masz->Count(), 0);
    }
}

TEST_F(K40IsoAbschn, TheTopViewsWidthMeasureStandsOnlyAtTheFirstSectionAndMitresFollowTheAngleLink)
{
    Tk40Verteiler* p = Neu(2000, TIsolierungTyp::itPU1);
    Tk40Abschnitt* zweiter = nullptr;
    ASSERT_TRUE(Change([&] { zweiter = p->InsertWinkelAbschnitt(p->GetSVAbschnittList()->Count()); })) << Seen();
    ASSERT_TRUE(Change([&] { Laenge(zweiter, 1000); })) << Seen();
    ASSERT_NE(zweiter->GetIsoAbschn(), nullptr);
    for (int32_t i : {0, 1}) {
        SCOPED_TRACE(i);
        Zeichnung oben(nlib::TNLSight::Above, {P::Isolierung, P::IsoBreiteHoehe});
        Iso(p, i)->MakeGraphic2D(oben.data);
        EXPECT_EQ(Elemente<nlib::TNLMeasure>(oben.masz.get()).size(), i == 0 ? 1u : 0u);
        Zeichnung vorne(nlib::TNLSight::Front, {P::Isolierung, P::IsoBreiteHoehe});
        Iso(p, i)->MakeGraphic2D(vorne.data);
        EXPECT_EQ(Elemente<nlib::TNLMeasure>(vorne.masz.get()).size(), 1u);
        // The side at the angle link is mitred: one more polygon in either view.
        EXPECT_EQ(Elemente<nlib::TNLPolygon>(oben.iso.get()).size(), 2u);
        EXPECT_EQ(Elemente<nlib::TNLPolygon>(vorne.iso.get()).size(), 2u);
    }
}

TEST_F(K40IsoAbschn, MineralFibreDividesTheStretchWithTheSheetOverhangs)
{
    Tk40Verteiler* p = Neu(3000, TIsolierungTyp::itMF100);
    ASSERT_NE(MF(p), nullptr);
    EXPECT_EQ(MF(p)->SVMFIsoDef()->TypedObject(), p->VerIsolierung()->SVIsoDef()->TypedObject());
    ASSERT_TRUE(Offsets(p, 40, 55, 40, 55)) << Seen();
    ASSERT_TRUE(Change([&] { p->VerIsolierung()->SVMFIsoMinRohrAbst()->SetTypedValue(30); })) << Seen();
    // A 60 mm nozzle at 1000 forbids 940 ... 1060; one on the left side nothing. The
    // distributor's own automatic nozzles forbid theirs (the demo's EK-200 has one).
    AddStutzen(p, 1000, 60);
    AddStutzen(p, 2000, 200, nlib::TNLSide::Left);
    std::vector<std::pair<double, double>> verboten = AutoVerboten(p, 30);
    EXPECT_FALSE(verboten.empty());
    verboten.emplace_back(940, 1060);
    const auto ist = Bereiche(MF(p)->SVAllowedRangeList()->TypedValue());
    const auto soll = Erlaubt(-40, 3040, verboten);
    ASSERT_EQ(ist.size(), soll.size());
    for (size_t i = 0; i < ist.size(); ++i) {
        EXPECT_NEAR(ist[i].first, soll[i].first, 1e-9) << i;
        EXPECT_NEAR(ist[i].second, soll[i].second, 1e-9) << i;
    }
    // The stretch runs -55 ... 3055 with 2000 mm sheets: the even division, whatever the seed.
    for (uint64_t seed : {1u, 7u, 42u, 1234u}) {
        SCOPED_TRACE(seed);
        const kp7test::FixedSeed fest(seed);
        ASSERT_TRUE(Change([&] { Laenge(Abschnitt(p), 3001); })) << Seen();
        ASSERT_TRUE(Change([&] { Laenge(Abschnitt(p), 3000); })) << Seen();
        EXPECT_EQ(Teilung(p), (std::vector<double>{-55, 1500, 3055}));
        EXPECT_DOUBLE_EQ(MF(p)->SVPosA()->TypedValue(), -40);
        EXPECT_DOUBLE_EQ(MF(p)->SVPosB()->TypedValue(), 3040);
    }
}

TEST_F(K40IsoAbschn, ADivisionAroundANozzleIsSoundForManySeeds)
{
    Tk40Verteiler* p = Neu(3000, TIsolierungTyp::itMF100);
    ASSERT_TRUE(Offsets(p, 40, 55, 40, 55)) << Seen();
    AddStutzen(p, 1500, 60);
    const nlib::TNLRangeList erlaubt = MF(p)->SVAllowedRangeList()->TypedValue();
    ASSERT_EQ(erlaubt.GetCount(), 2 + int32_t(AutoVerboten(p, p->VerIsolierung()->SVMFIsoMinRohrAbst()->TypedValue()).size()));
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        const kp7test::FixedSeed fest(seed);
        ASSERT_TRUE(Change([&] { Laenge(Abschnitt(p), 3000 + double(seed % 2)); })) << Seen();
        const std::vector<double> t = Teilung(p);
        ASSERT_GE(t.size(), 3u);
        EXPECT_DOUBLE_EQ(t.front(), -55);
        EXPECT_DOUBLE_EQ(t.back(), 3055 + double(seed % 2));
        for (size_t i = 1; i < t.size(); ++i) {
            EXPECT_LT(t[i - 1], t[i]);
            EXPECT_LE(t[i] - t[i - 1], 2000);
            if (i + 1 < t.size()) {
                EXPECT_TRUE(erlaubt.IsIncluded(t[i])) << t[i];
            }
        }
    }
}

// The search draws at random, but the same stretch gives the same division every time it is
// searched: a length changed and put back returns the division it had, so a validation run
// again (a full refresh, the checking mode) finds what the first one found.
TEST_F(K40IsoAbschn, TheSameStretchIsDividedTheSameWayEveryTime)
{
    // 3113 mm in sheets of at most 700 mm: five pieces of 622 or 623 mm, several divisions
    // equally good.
    Tk40Verteiler* p = Neu(3003, TIsolierungTyp::itMF100);
    ASSERT_TRUE(Offsets(p, 40, 55, 40, 55)) << Seen();
    ASSERT_TRUE(Change([&] { p->VerIsolierung()->SVMFIsoMaxLaenge()->SetTypedValue(700); })) << Seen();
    const std::vector<double> erste = Teilung(p);
    ASSERT_EQ(erste.size(), 6u);
    for (double anders : {3001.0, 2999.0, 3004.0, 2998.0, 3002.0, 3000.0}) {
        SCOPED_TRACE(anders);
        ASSERT_TRUE(Change([&] { Laenge(Abschnitt(p), anders); })) << Seen();
        ASSERT_TRUE(Change([&] { Laenge(Abschnitt(p), 3003); })) << Seen();
        EXPECT_EQ(Teilung(p), erste);
    }
}

TEST_F(K40IsoAbschn, WithoutAValidDivisionTheEndsStayAndTheDivisionWarns)
{
    Tk40Verteiler* p = Neu(3000, TIsolierungTyp::itMF100);
    ASSERT_TRUE(Offsets(p, 40, 55, 40, 55)) << Seen();
    // 200 mm sheets over 3110 mm with a nozzle forbidding every inner joint.
    ASSERT_TRUE(Change([&] { p->VerIsolierung()->SVMFIsoMaxLaenge()->SetTypedValue(200); })) << Seen();
    {
        const kp7test::FixedSeed fest(3);
        AddStutzen(p, 1500, 4000);
    }
    EXPECT_TRUE(dialog.Has(u"msWarning|"_s + Tk40MFIsoAbschn::KeineAufteilungText())) << Seen();
    EXPECT_TRUE(Teilung(p).empty());
    EXPECT_DOUBLE_EQ(MF(p)->SVPosA()->TypedValue(), -40);
    EXPECT_DOUBLE_EQ(MF(p)->SVPosB()->TypedValue(), 3040);
    Zeichnung z(nlib::TNLSight::Front, {P::Isolierung, P::IsoMFFalz, P::IsoKette});
    MF(p)->MakeGraphic2D(z.data);
    EXPECT_EQ(Elemente<nlib::TNLPolyline>(z.iso.get()).size(), 0u);
    EXPECT_EQ(Elemente<nlib::TNLMeasure>(z.masz.get()).size(), 0u);
    EXPECT_EQ(z.iso->BrushID(), 32);
}

TEST_F(K40IsoAbschn, AHandMadeDivisionStaysAndTheJointLinesFollowIt)
{
    Tk40Verteiler* p = Neu(3000, TIsolierungTyp::itMF100);
    ASSERT_TRUE(Offsets(p, 40, 55, 40, 55)) << Seen();
    ASSERT_TRUE(Change([&] { MF(p)->SVAufteilung()->SetTypedValue(nlib::TNLPosList{-55, 1000, 2000, 3055}); })) << Seen();
    ASSERT_TRUE(Change([&] { Laenge(Abschnitt(p), 3000.5); })) << Seen();
    EXPECT_EQ(Teilung(p), (std::vector<double>{-55, 1000, 2000, 3055}));
    EXPECT_DOUBLE_EQ(MF(p)->SVPosA()->TypedValue(), -40);
    EXPECT_DOUBLE_EQ(MF(p)->SVPosB()->TypedValue(), 3040);
    ASSERT_TRUE(Change([&] { Laenge(Abschnitt(p), 3000); })) << Seen();

    const auto linienX = [](TNLGraphicGroup* g) {
        std::vector<double> xs;
        for (nlib::TNLPolyline* l : Elemente<nlib::TNLPolyline>(g))
            xs.push_back(l->OuterRect().Left);
        return xs;
    };
    // Without the sheet fold the outer lines are the insulation's ends, with it the sheet ends.
    Zeichnung ohne(nlib::TNLSight::Above, {P::Isolierung});
    MF(p)->MakeGraphic2D(ohne.data);
    EXPECT_EQ(linienX(ohne.iso.get()), (std::vector<double>{-40, 1000, 2000, 3040}));
    // The chains: each line back to the one before (level 2 beside nozzle chains), and the
    // descending measures from the first line one level further out.
    Zeichnung mit(nlib::TNLSight::Front, {P::Isolierung, P::IsoMFFalz, P::IsoKette, P::IsoSteigend, P::StuKette});
    MF(p)->MakeGraphic2D(mit.data);
    EXPECT_EQ(linienX(mit.iso.get()), (std::vector<double>{-55, 1000, 2000, 3055}));
    const auto masze = Elemente<nlib::TNLMeasure>(mit.masz.get());
    ASSERT_EQ(masze.size(), 6u);
    EXPECT_EQ(masze[0]->Level(), 2);
    EXPECT_DOUBLE_EQ(masze[0]->PointA().X, 1000);
    EXPECT_DOUBLE_EQ(masze[0]->PointB().X, -55);
    EXPECT_EQ(masze[1]->Level(), 3);
    EXPECT_DOUBLE_EQ(masze[1]->PointB().X, -55);
    // The bottom view draws its joints once.
    Zeichnung unten(nlib::TNLSight::Under, {P::Isolierung});
    MF(p)->MakeGraphic2D(unten.data);
    EXPECT_EQ(linienX(unten.iso.get()).size(), 4u);
}

TEST_F(K40IsoAbschn, ADistributorReadBackKeepsItsSectionInsulationAndItsDivision)
{
    Tk40Verteiler* p = Neu(3000, TIsolierungTyp::itMF100);
    ASSERT_TRUE(Change([&] { MF(p)->SVAufteilung()->SetTypedValue(nlib::TNLPosList{-120, 1100, 3120}); })) << Seen();
    QBuffer out;
    out.open(QIODevice::ReadWrite);
    nlib::TNLBinWriter writer(&out);
    writer.Save(p);

    auto* loaded = modul.AddChild<Tk40Verteiler>();
    QBuffer in;
    in.setData(out.data());
    in.open(QIODevice::ReadOnly);
    nlib::TNLBinReader reader(&in);
    nlib::TObject* object = loaded;
    reader.Load(object, &modul);
    ASSERT_EQ(object, loaded);
    ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
    ASSERT_NE(dynamic_cast<Tk40VerMFIsoAbschn*>(Iso(loaded)), nullptr);
    EXPECT_EQ(Teilung(loaded), (std::vector<double>{-120, 1100, 3120}));
    EXPECT_DOUBLE_EQ(Iso(loaded)->SVPosA()->TypedValue(), -100);
    EXPECT_DOUBLE_EQ(Iso(loaded)->SVPosB()->TypedValue(), 3100);
}

TEST_F(K40IsoAbschn, TheFrontViewAsDxfShowsOneJointLinePerDivisionPosition)
{
    Tk40Verteiler* p = Neu(3000, TIsolierungTyp::itMF100);
    const kp7test::FixedSeed fest(11);
    AddStutzen(p, 1500, 60);
    const std::vector<double> teilung = Teilung(p);
    ASSERT_GE(teilung.size(), 3u);
    const double h = p->GetSVKammerHoehe()->TypedValue();
    const double d = p->GetSVIsolierDicke()->TypedValue();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(u"mf.dxf"_s);
    Tk40GraphicParts teile;
    for (P t : {P::Kammer, P::Isolierung, P::IsoMFFalz})
        teile.Include(t);
    ASSERT_TRUE(p->SaveToDXFFile(file, teile));
    // Every line as the reader sees it, blocks resolved: the vertical ones of the insulation's
    // full height are its two ends and the joints.
    QProcess py;
    py.start(u"/usr/bin/python3"_s, {u"-W"_s, u"ignore"_s, u"-c"_s,
                                     u"import sys, ezdxf\n"
                                     u"def walk(entities):\n"
                                     u"    for e in entities:\n"
                                     u"        if e.dxftype() == 'INSERT':\n"
                                     u"            yield from walk(e.virtual_entities())\n"
                                     u"        else:\n"
                                     u"            yield e\n"
                                     u"doc = ezdxf.readfile(sys.argv[1])\n"
                                     u"assert not doc.audit().has_errors\n"
                                     u"for e in walk(doc.modelspace()):\n"
                                     u"    if e.dxftype() == 'LINE':\n"
                                     u"        a, b = e.dxf.start, e.dxf.end\n"
                                     u"        if abs(a[0] - b[0]) < 1e-6 and abs(abs(a[1] - b[1]) - float(sys.argv[2])) < 1e-3:\n"
                                     u"            print('%.1f' % a[0])\n"_s,
                                     file, QString::number(h + 2 * d, 'f', 3)});
    ASSERT_TRUE(py.waitForFinished(60000));
    ASSERT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    std::set<QString> gelesen;
    for (const QString& x : QString::fromUtf8(py.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
        gelesen.insert(x.trimmed());
    std::set<QString> erwartet{QString::number(Iso(p)->SVPosA()->TypedValue(), 'f', 1),
                               QString::number(Iso(p)->SVPosB()->TypedValue(), 'f', 1)};
    for (double x : teilung)
        erwartet.insert(QString::number(x, 'f', 1));
    EXPECT_EQ(gelesen, erwartet);
    EXPECT_EQ(erwartet.size(), teilung.size() + 2);
}

} // namespace

} // namespace k40::test
