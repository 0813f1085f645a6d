// The chamber connections along a Typ Q section: one row of points per pair of chambers,
// clear of the sleeves, at most the parts database's distance apart, and the pair's connection
// part repeated at every point in the drawing, the 3-D model and the material.

#include "k40/K40Fixtures.h"
#include "k40/abschnitt/TestVerAbschnitt.h"

#include "k40/abschnitt/Tk40AbschlussAbschnVerkn.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnkammerverbindung/Tk40AbschnKammerVerbindung.h"
#include "k40/positionlist/Tk40KammerVerbindungPositionList.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLMessage.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/math/TNLSVPoint3D.h"
#include "nlib/math/TNLSVPosList.h"
#include "nlib/math/TNLSVRangeList.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_RootAssembly.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40ParamGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/param/TDB40ParamValues.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerArten.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerAusf.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <QBuffer>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace k40::test {
namespace {

using nlib::TNLSuperValue;
using nlib::TypeOf;
using namespace tdb40;

template<class T> T* Find(nlib::TNLCustomNode* node)
{
    if (auto* t = dynamic_cast<T*>(node))
        return t;
    for (int32_t i = 0; i < node->GetCount(); ++i)
        if (nlib::TNLCustomNode* child = node->GetItem(i))
            if (T* found = Find<T>(child))
                return found;
    return nullptr;
}

std::vector<double> Positions(nlib::TNLSVPosList* AValue) { return AValue->TypedValue().Positions(); }

struct Stutzen {
    nlib::TNLSide seite;
    TStutzenTyp typ;
    double x, ist;
    double huelse0 = 0, huelse1 = 0;
};

class K40AbschnKammerVerbindung : public DemoTDBFixture {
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
    bool Change(const std::function<void()>& change)
    {
        TNLSuperValue::BeginUpdate(&modul);
        change();
        return TNLSuperValue::EndUpdate();
    }
    std::string Seen() const { return dialog.Seen.join(u'\n').toStdString(); }

    /// A Typ Q distributor of the demo database with one section of 1000 mm holding the nozzles;
    /// chamber 0 holds the test's connection part; the points are as wide as `breite`.
    TestArtVerteiler* Verteiler(const std::vector<Stutzen>& stutzen, double breite = 40)
    {
        auto* def = Find<TTypQDef>(TDB()->Root());
        EXPECT_NE(def, nullptr);
        auto* ausf = def ? dynamic_cast<TCustomAusf*>(def->CustomAusfList()->GetItem(0)) : nullptr;
        EXPECT_NE(ausf, nullptr);
        auto* p = modul.AddChild<TestArtVerteiler>();
        EXPECT_TRUE(TNLSuperValue::UpdateAll(&modul));
        EXPECT_TRUE(Change([&] {
            p->GetSVCustomVerteilerDef()->SetTypedObject(def);
            p->GetSVPruefdruck()->SetTypedValue(ausf->PruefDruck());
            p->GetSVVerteilerTyp()->SetTypedValue(TVerteilerTyp::vtTypQ);
            nlib::TNLListNodeSuperValue* liste = p->GetSVAbschnittList();
            liste->Add(&TypeOf<Tk40AbschlussAbschnVerkn>());
            abschnitt = static_cast<TestVerAbschnitt*>(liste->Add(&TypeOf<TestVerAbschnitt>()));
            liste->Add(&TypeOf<Tk40AbschlussAbschnVerkn>());
            abschnitt->GetSVLaenge()->SetTypedValue(1000);
            for (const Stutzen& s : stutzen) {
                nlib::TNLListNodeSuperValue* reihe =
                    s.seite == nlib::TNLSide::Above ? abschnitt->GetSVPrimaryList() : abschnitt->GetSVSecondaryList();
                auto* n = static_cast<TestHuelseStutzen*>(reihe->Add(&TypeOf<TestHuelseStutzen>()));
                n->GetSVAbsLoc()->SetTypedValue(nlib::TNLPoint3D{s.x, 0, 0});
                n->GetSVIstAbstand()->SetTypedValue(s.ist);
                n->GetSVVerteilerSeite()->SetTypedValue(s.seite);
                n->GetSVStutzenTyp()->SetTypedValue(s.typ);
                n->Huelse = {s.huelse0, s.huelse1};
            }
        })) << Seen();
        EXPECT_EQ(p->GetKammerList()->GetCount(), 2);
        EXPECT_TRUE(Change([&] {
            static_cast<TestKammer*>(p->GetKammerList()->GetListItem(0))
                ->SVKammerVerbindung()
                ->SetObjectClass(&TypeOf<TestKammerVerbindung>());
        })) << Seen();
        if (Tk40KammerVerbindungPositionList* pl = Liste())
            EXPECT_TRUE(Change([&] { pl->SVPosWidth()->SetTypedValue(breite); })) << Seen();
        return p;
    }
    Tk40KammerVerbindungPositionList* Liste() const
    {
        Tk40AbschnKammerVerbindung* v = abschnitt->AbschnKammerVerbindung();
        return v && v->PositionListCount() > 0 ? v->PositionList(0) : nullptr;
    }

    RecordingMessageDialog dialog;
    TestModul modul;
    TestVerAbschnitt* abschnitt = nullptr;
};

const Stutzen kOben200{nlib::TNLSide::Above, TStutzenTyp::stFlansch, 200, 200};
const Stutzen kOben600{nlib::TNLSide::Above, TStutzenTyp::stFlansch, 600, 400};

TEST_F(K40AbschnKammerVerbindung, PointsRunUnderTheNozzlesWithinTheLargestDistance)
{
    ASSERT_DOUBLE_EQ(TDB()->Root()->ParamGrp()->KammerVerbindungParam()->MaxAbstand(), 250);
    auto* p = Verteiler({kOben200, kOben600});
    Tk40AbschnKammerVerbindung* v = abschnitt->AbschnKammerVerbindung();
    ASSERT_NE(dynamic_cast<Tk40AbschnKammerVerbindungVierkant*>(v), nullptr);
    EXPECT_EQ(v->GetName(), u"KammerVerbindung"_s);
    ASSERT_EQ(v->PositionListCount(), 1);
    Tk40KammerVerbindungPositionList* pl = v->PositionList(0);
    EXPECT_EQ(pl->GetName(), u"Kammerverbindung 1-2"_s);
    EXPECT_EQ(Positions(pl->SVEveryPositionList()), (std::vector<double>{20, 100, 200, 400, 600, 800, 980}));
    EXPECT_EQ(pl->SVPosAKind()->TypedValue(), Tk40PositionAKind::A1);
    EXPECT_EQ(pl->SVPosBKind()->TypedValue(), Tk40PositionBKind::B1);
    EXPECT_DOUBLE_EQ(pl->SVMaxDistance()->TypedValue(), 250);
    EXPECT_EQ(Positions(pl->SVPositionList()), (std::vector<double>{200, 400, 600}));
    EXPECT_EQ(pl->SVActualCount()->TypedValue(), 3);
    const double z = p->GetKammerList()->GetListItem(0)->GetSVLowZ()->TypedValue();
    EXPECT_DOUBLE_EQ(pl->SVPosZ()->TypedValue(), z);

    // The part once per point: in the material ...
    RecordingArtikelHandler handler;
    v->FillArtikelData(&handler);
    ASSERT_FALSE(handler.Calls.isEmpty());
    EXPECT_TRUE(handler.Calls.front().startsWith(u"AddArtikel(part, 3, "_s)) << handler.Calls.join(u'\n').toStdString();

    // ... in the 3-D model ...
    nlib::TOCC_Document doc;
    {
        nlib::Tk40GraphicData3D data(&doc);
        v->MakeGraphic3D(data);
    }
    auto* haupt = dynamic_cast<nlib::TOCC_Assembly*>(doc.Root()->GetItem(0));
    ASSERT_NE(haupt, nullptr);
    EXPECT_EQ(haupt->GetName(), u"KammerVerbindung"_s);
    ASSERT_EQ(haupt->GetCount(), 1);
    auto* paar = dynamic_cast<nlib::TOCC_Assembly*>(haupt->GetItem(0));
    ASSERT_NE(paar, nullptr);
    EXPECT_EQ(paar->GetName(), u"SVKammerVerbList"_s);
    ASSERT_EQ(paar->GetCount(), 3);
    for (int32_t j = 0; j < 3; ++j) {
        auto* pos = dynamic_cast<nlib::TOCC_Assembly*>(paar->GetItem(j));
        ASSERT_NE(pos, nullptr);
        EXPECT_EQ(pos->GetName(), u"Pos. %1"_s.arg(j + 1));
        EXPECT_DOUBLE_EQ(pos->PosX(), 200.0 * (j + 1));
        EXPECT_DOUBLE_EQ(pos->PosZ(), z);
    }

    // ... and in the drawing, from the front and from above only.
    struct Sicht {
        nlib::TNLSight sicht;
        int32_t teile;
    };
    for (Sicht s : {Sicht{nlib::TNLSight::Front, 3}, Sicht{nlib::TNLSight::Under, 0}, Sicht{nlib::TNLSight::Left, 0}}) {
        nlib::TNLGraphicGroup kammer;
        v->AddGraphic2D(s.sicht, kammer);
        EXPECT_EQ(kammer.Count(), s.teile) << int(s.sicht);
    }
}

TEST_F(K40AbschnKammerVerbindung, SleevesKeepThePointsAway)
{
    struct Fall {
        const char* name;
        std::vector<Stutzen> stutzen;
        std::vector<std::pair<double, double>> verboten;
        Tk40PositionAKind aKind;
        std::vector<double> punkte;
    };
    const Fall faelle[] = {
        // 80 of the wider sleeve and 40 of a point: 440 to 560; 400 is still free. The chamber
        // pieces end at the section's ends: no point centre within half a point of them.
        {"a sleeve between the nozzles",
         {kOben200, kOben600, {nlib::TNLSide::Under, TStutzenTyp::stEntleerung, 500, 0, 60, 80}},
         {{-20, 20}, {440, 560}, {980, 1020}},
         Tk40PositionAKind::A1,
         {200, 400, 600}},
        // Under the first nozzle no point fits: the start steps inwards to half-way.
        {"a sleeve on the first nozzle",
         {{nlib::TNLSide::Above, TStutzenTyp::stFlansch, 200, 200, 80, 60}, kOben600},
         {{-20, 20}, {140, 260}, {980, 1020}},
         Tk40PositionAKind::A1h,
         {400, 600}},
        // A drain and a nozzle underneath give no candidates; the sleeves of both merge.
        {"overlapping sleeves, uncounted nozzles",
         {kOben200, kOben600, {nlib::TNLSide::Under, TStutzenTyp::stFlansch, 800, 0, 40, 0},
          {nlib::TNLSide::Above, TStutzenTyp::stEntleerung, 850, 50, 0, 40}},
         {{-20, 20}, {760, 890}, {980, 1020}},
         Tk40PositionAKind::A1,
         {200, 400, 600}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Verteiler(f.stutzen);
        Tk40KammerVerbindungPositionList* pl = Liste();
        ASSERT_NE(pl, nullptr);
        const nlib::TNLRangeList verboten = pl->SVForbiddenRangeList()->TypedValue();
        ASSERT_EQ(verboten.GetCount(), int32_t(f.verboten.size()));
        for (int32_t i = 0; i < verboten.GetCount(); ++i) {
            EXPECT_DOUBLE_EQ(verboten.GetLeft(i), f.verboten[size_t(i)].first);
            EXPECT_DOUBLE_EQ(verboten.GetRight(i), f.verboten[size_t(i)].second);
        }
        EXPECT_EQ(pl->SVEveryPositionList()->TypedValue().GetCount(), 7);
        EXPECT_EQ(pl->SVPosAKind()->TypedValue(), f.aKind);
        EXPECT_EQ(Positions(pl->SVPositionList()), f.punkte);
        modul.Delete(modul.GetCount() - 1);
    }
}

TEST_F(K40AbschnKammerVerbindung, UserWidthsAndDistancesNeverGoBelowZero)
{
    Verteiler({kOben200, kOben600}, -5);
    Tk40KammerVerbindungPositionList* pl = Liste();
    ASSERT_NE(pl, nullptr);
    EXPECT_DOUBLE_EQ(pl->SVPosWidth()->TypedValue(), 0);
    EXPECT_EQ(pl->SVEveryPositionList()->TypedValue().GetFirst(), 0);
    ASSERT_TRUE(Change([&] { pl->SVMaxDistance()->SetTypedValue(-1); })) << Seen();
    EXPECT_DOUBLE_EQ(pl->SVMaxDistance()->TypedValue(), 0);
    EXPECT_TRUE(Positions(pl->SVPositionList()).empty());
    EXPECT_EQ(pl->SVActualCount()->TypedValue(), 0);
}

TEST_F(K40AbschnKammerVerbindung, OnlyConnectedChamberKindsHoldConnections)
{
    auto* p = Verteiler({kOben200, kOben600});
    struct Fall {
        TVerteilerTyp typ;
        const nlib::TypeInfo* klasse;
        int32_t listen;
    };
    const Fall faelle[] = {
        {TVerteilerTyp::vtDoppelkammer, nullptr, 0},
        {TVerteilerTyp::vtTypQKessel, nullptr, 0},
        {TVerteilerTyp::vtRundrohrQ, &TypeOf<Tk40AbschnKammerVerbindungRundrohr>(), 1},
        {TVerteilerTyp::vtTypQ, &TypeOf<Tk40AbschnKammerVerbindungVierkant>(), 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(int(f.typ));
        ASSERT_TRUE(Change([&] { p->GetSVVerteilerTyp()->SetTypedValue(f.typ); })) << Seen();
        Tk40AbschnKammerVerbindung* v = abschnitt->AbschnKammerVerbindung();
        EXPECT_EQ(v ? &v->ClassType() : nullptr, f.klasse);
        if (v)
            EXPECT_EQ(v->PositionListCount(), f.listen);
    }
}

TEST_F(K40AbschnKammerVerbindung, ARowReadBackKeepsItsPoints)
{
    Verteiler({kOben200, kOben600});
    QBuffer out;
    out.open(QIODevice::ReadWrite);
    nlib::TNLBinWriter writer(&out);
    writer.Save(abschnitt);
    auto* geladen = new TestVerAbschnitt(&modul);
    QBuffer in;
    in.setData(out.data());
    in.open(QIODevice::ReadOnly);
    nlib::TNLBinReader reader(&in);
    nlib::TObject* object = geladen;
    reader.Load(object, &modul);
    Tk40AbschnKammerVerbindung* v = geladen->AbschnKammerVerbindung();
    ASSERT_NE(dynamic_cast<Tk40AbschnKammerVerbindungVierkant*>(v), nullptr);
    ASSERT_EQ(v->PositionListCount(), 1);
    EXPECT_EQ(Positions(v->PositionList(0)->SVPositionList()), (std::vector<double>{200, 400, 600}));
    EXPECT_DOUBLE_EQ(v->PositionList(0)->SVPosZ()->TypedValue(), Liste()->SVPosZ()->TypedValue());
    delete geladen;
}

} // namespace
} // namespace k40::test
