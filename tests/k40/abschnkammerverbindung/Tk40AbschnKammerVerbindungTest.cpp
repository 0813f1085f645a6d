// The chamber connections along a Typ Q section: one row of points per pair of chambers,
// clear of the sleeves, at most the parts database's distance apart, and the pair's connection
// part repeated at every point in the drawing, the 3-D model and the material; on the sections
// of Typ Q distributors as the program makes them on the demo database.

#include "k40/K40Fixtures.h"
#include "k40/abschnitt/Tk40VerAbschnittTestSupport.h"

#include "k40/abschnitt/Tk40AbschlussAbschnVerkn.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/abschnkammer/Tk40AbschnKammer.h"
#include "k40/abschnkammer/Tk40AbschnKammerList.h"
#include "k40/abschnkammerverbindung/Tk40AbschnKammerVerbindung.h"
#include "k40/kammer/Tk40Kammer.h"
#include "k40/kammer/Tk40KammerList.h"
#include "k40/stutzen/Tk40Stutzen.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/verteiler/Tk40Verteiler.h"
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
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <QBuffer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace k40::test {
namespace {

using nlib::TNLSuperValue;
using nlib::TypeOf;
using namespace tdb40;

std::vector<double> Positions(nlib::TNLSVPosList* AValue) { return AValue->TypedValue().Positions(); }

/// A nozzle of one of the section's rows: its target distance (from the left end for the first
/// of a row, else from the one before) and the chamber it joins; a nozzle joining the chamber
/// beyond the one it stands on crosses that one in a sleeve.
struct Stutzen {
    bool unten;
    double abstand;
    int32_t kammer = -1;
};

class K40AbschnKammerVerbindung : public VerAbschnittFixture {
protected:
    /// A Typ Q distributor of the demo database whose one section holds the nozzles; both rows
    /// end 1000 from the left end when their targets add up to that. The points of the first
    /// pair are as wide as `breite`.
    Tk40Verteiler* Verteiler(const std::vector<Stutzen>& stutzen, double breite = 40)
    {
        Tk40Verteiler* p = Echt(TVerteilerTyp::vtTypQ);
        EXPECT_EQ(p->GetKammerList()->GetCount(), 2);
        abschnitt = Abschnitt(p, 0);
        for (bool unten : {false, true}) {
            std::vector<double> abstaende;
            double summe = 0;
            for (const Stutzen& s : stutzen)
                if (s.unten == unten) {
                    abstaende.push_back(s.abstand);
                    summe += s.abstand;
                }
            const std::vector<Tk40AbstStutzen*> reihe = Reihe(abschnitt, abstaende, 1000 - summe, unten);
            size_t i = 0;
            EXPECT_TRUE(Change([&] {
                for (const Stutzen& s : stutzen)
                    if (s.unten == unten && i < reihe.size()) {
                        if (s.kammer >= 0)
                            reihe[i]->SVKammerIndex()->SetTypedValue(s.kammer);
                        ++i;
                    }
            })) << Seen();
            (unten ? untere : obere) = reihe;
        }
        EXPECT_DOUBLE_EQ(abschnitt->GetSVLaenge()->TypedValue(), 1000);
        if (Tk40KammerVerbindungPositionList* pl = Liste())
            EXPECT_TRUE(Change([&] { pl->SVPosWidth()->SetTypedValue(breite); })) << Seen();
        return p;
    }
    Tk40KammerVerbindungPositionList* Liste() const
    {
        Tk40AbschnKammerVerbindung* v = abschnitt->GetAbschnKammerVerbindung();
        return v && v->PositionListCount() > 0 ? v->PositionList(0) : nullptr;
    }
    /// The X and the wider sleeve in chambers 0 and 1 of every nozzle of the section with one.
    std::vector<std::pair<double, double>> Huelsen() const
    {
        struct Sammler {
            std::vector<std::pair<double, double>> Huelsen;
            void Call(Ik40Stutzen* s, bool&)
            {
                double d0 = 0, d1 = 0;
                if (s->ValidGetHuelseDurchm(0, d0) && s->ValidGetHuelseDurchm(1, d1) && std::max(d0, d1) > 0)
                    Huelsen.emplace_back(s->GetSVAbsLoc()->TypedValue().X, std::max(d0, d1));
            }
        } sammler;
        abschnitt->IterateStutzenIntf(Tk40StutzenIntfMethod(&sammler, &Sammler::Call));
        return sammler.Huelsen;
    }
    static bool HatBereich(const nlib::TNLRangeList& liste, double links, double rechts)
    {
        for (int32_t i = 0; i < liste.GetCount(); ++i)
            if (std::fabs(liste.GetLeft(i) - links) < 1e-9 && std::fabs(liste.GetRight(i) - rechts) < 1e-9)
                return true;
        return false;
    }
    static std::string Text(const nlib::TNLRangeList& liste)
    {
        std::string t;
        for (int32_t i = 0; i < liste.GetCount(); ++i)
            t += "[" + std::to_string(liste.GetLeft(i)) + ", " + std::to_string(liste.GetRight(i)) + "] ";
        return t;
    }

    Tk40VerAbschnitt* abschnitt = nullptr;
    std::vector<Tk40AbstStutzen*> obere, untere;
};

// Two nozzles on top at 200 and 600.
const Stutzen kOben200{false, 200};
const Stutzen kOben600{false, 400};

TEST_F(K40AbschnKammerVerbindung, PointsRunUnderTheNozzlesWithinTheLargestDistance)
{
    ASSERT_DOUBLE_EQ(TDB()->Root()->ParamGrp()->KammerVerbindungParam()->MaxAbstand(), 250);
    auto* p = Verteiler({kOben200, kOben600});
    ASSERT_EQ(obere.size(), 2u);
    EXPECT_DOUBLE_EQ(obere[0]->GetSVAbsLoc()->TypedValue().X, 200);
    EXPECT_DOUBLE_EQ(obere[1]->GetSVAbsLoc()->TypedValue().X, 600);
    Tk40AbschnKammerVerbindung* v = abschnitt->GetAbschnKammerVerbindung();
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
    for (Sicht s : {Sicht{nlib::TNLSight::Front, 3}, Sicht{nlib::TNLSight::Above, 3}, Sicht{nlib::TNLSight::Under, 0},
                    Sicht{nlib::TNLSight::Left, 0}}) {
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
        /// The nozzle whose sleeve the case is about: the row and the place in it.
        bool unten;
        size_t index;
        Tk40PositionAKind aKind;
        std::vector<double> punkte;
    };
    const Fall faelle[] = {
        // A bottom nozzle joining the upper chamber crosses the lower one at 500: its sleeve and
        // a point's width are kept clear; 400 and 600 are still free.
        {"a sleeve between the nozzles", {kOben200, kOben600, {true, 500, 0}}, true, 0, Tk40PositionAKind::A1, {200, 400, 600}},
        // The first top nozzle joins the lower chamber: under it no point fits, the start steps
        // inwards to half-way.
        {"a sleeve on the first nozzle", {{false, 200, 1}, kOben600}, false, 0, Tk40PositionAKind::A1h, {400, 600}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Verteiler(f.stutzen);
        Tk40KammerVerbindungPositionList* pl = Liste();
        ASSERT_NE(pl, nullptr);
        Tk40AbstStutzen* s = (f.unten ? untere : obere).at(f.index);
        double d0 = 0, d1 = 0;
        ASSERT_TRUE(s->ValidGetHuelseDurchm(0, d0));
        ASSERT_TRUE(s->ValidGetHuelseDurchm(1, d1));
        const double d = std::max(d0, d1);
        ASSERT_GT(d, 0);
        const double x = s->GetSVAbsLoc()->TypedValue().X;
        const nlib::TNLRangeList verboten = pl->SVForbiddenRangeList()->TypedValue();
        // Every sleeve of the section in either chamber, widened by the point's width; the
        // chamber pieces end at the section's ends: no point centre within half a point of them.
        const auto huelsen = Huelsen();
        EXPECT_EQ(verboten.GetCount(), int32_t(huelsen.size()) + 2) << Text(verboten);
        EXPECT_TRUE(HatBereich(verboten, x - (d + 40) / 2, x + (d + 40) / 2)) << Text(verboten);
        for (auto [hx, hd] : huelsen)
            EXPECT_TRUE(HatBereich(verboten, hx - (hd + 40) / 2, hx + (hd + 40) / 2)) << hx << " " << Text(verboten);
        EXPECT_TRUE(HatBereich(verboten, -20, 20)) << Text(verboten);
        EXPECT_TRUE(HatBereich(verboten, 980, 1020)) << Text(verboten);
        EXPECT_EQ(pl->SVEveryPositionList()->TypedValue().GetCount(), 7);
        EXPECT_EQ(pl->SVPosAKind()->TypedValue(), f.aKind);
        EXPECT_EQ(Positions(pl->SVPositionList()), f.punkte);
        Clear();
    }
}

TEST_F(K40AbschnKammerVerbindung, OverlappingSleevesMergeAndNozzlesUnderneathGiveNoCandidates)
{
    // Two bottom nozzles close together, both joining the upper chamber.
    Verteiler({kOben200, kOben600, {true, 800, 0}, {true, 50, 0}});
    Tk40KammerVerbindungPositionList* pl = Liste();
    ASSERT_NE(pl, nullptr);
    ASSERT_EQ(untere.size(), 2u);
    double d[2] = {0, 0};
    double x[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        double d0 = 0, d1 = 0;
        ASSERT_TRUE(untere[size_t(i)]->ValidGetHuelseDurchm(0, d0));
        ASSERT_TRUE(untere[size_t(i)]->ValidGetHuelseDurchm(1, d1));
        d[i] = std::max(d0, d1);
        x[i] = untere[size_t(i)]->GetSVAbsLoc()->TypedValue().X;
    }
    ASSERT_GT(d[0], 0);
    ASSERT_LT(x[1] - x[0], (d[0] + d[1]) / 2 + 40) << "the sleeves must overlap";
    const nlib::TNLRangeList verboten = pl->SVForbiddenRangeList()->TypedValue();
    EXPECT_TRUE(HatBereich(verboten, x[0] - (d[0] + 40) / 2, x[1] + (d[1] + 40) / 2)) << Text(verboten);
    EXPECT_EQ(verboten.GetCount(), int32_t(Huelsen().size()) + 2 - 1) << Text(verboten);
    // The nozzles underneath add no candidates.
    EXPECT_EQ(Positions(pl->SVEveryPositionList()), (std::vector<double>{20, 100, 200, 400, 600, 800, 980}));
    EXPECT_EQ(Positions(pl->SVPositionList()), (std::vector<double>{200, 400, 600}));
}

TEST_F(K40AbschnKammerVerbindung, UserWidthsAndDistancesNeverGoBelowZero)
{
    Verteiler({kOben200, kOben600}, -5);
    Tk40KammerVerbindungPositionList* pl = Liste();
    ASSERT_NE(pl, nullptr);
    EXPECT_FALSE(pl->SVPosWidth()->AutoMode());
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
    // A third chamber: a list for each neighbouring pair.
    ASSERT_TRUE(Change([&] { p->GetSVKammerList()->Add(); })) << Seen();
    Tk40AbschnKammerVerbindung* v = abschnitt->GetAbschnKammerVerbindung();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->PositionListCount(), 2);
    EXPECT_EQ(v->PositionList(0)->GetName(), u"Kammerverbindung 1-2"_s);
    EXPECT_EQ(v->PositionList(1)->GetName(), u"Kammerverbindung 2-3"_s);
    EXPECT_DOUBLE_EQ(v->PositionList(1)->SVPosZ()->TypedValue(), p->GetKammerList()->GetListItem(1)->GetSVLowZ()->TypedValue());
    struct Fall {
        TVerteilerTyp typ;
        const nlib::TypeInfo* klasse;
    };
    const Fall faelle[] = {
        {TVerteilerTyp::vtDoppelkammer, nullptr},
        {TVerteilerTyp::vtTypQ, &TypeOf<Tk40AbschnKammerVerbindungVierkant>()},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(int(f.typ));
        ASSERT_TRUE(Change([&] { p->GetSVVerteilerTyp()->SetTypedValue(f.typ); })) << Seen();
        ASSERT_EQ(p->GetSVVerteilerTyp()->TypedValue(), f.typ);
        v = abschnitt->GetAbschnKammerVerbindung();
        EXPECT_EQ(v ? &v->ClassType() : nullptr, f.klasse);
        if (v)
            EXPECT_EQ(v->PositionListCount(), p->GetKammerList()->GetCount() - 1);
    }
}

TEST_F(K40AbschnKammerVerbindung, ARowReadBackKeepsItsPoints)
{
    Tk40Verteiler* p = Verteiler({kOben200, kOben600});
    // Half-way to the left end lies in the drain's sleeve: the user starts between the nozzles.
    ASSERT_TRUE(Change([&] { Liste()->SVPosAKind()->SetTypedValue(Tk40PositionAKind::A1h); })) << Seen();
    const std::vector<double> punkte = Positions(Liste()->SVPositionList());
    ASSERT_EQ(punkte, (std::vector<double>{400, 600}));
    const double z = Liste()->SVPosZ()->TypedValue();
    // Reading validates the whole module, which may renew the nodes held so far.
    Tk40Verteiler* geladen = Wiedergelesen(p);
    Tk40AbschnKammerVerbindung* v = Abschnitt(geladen, 0)->GetAbschnKammerVerbindung();
    ASSERT_NE(dynamic_cast<Tk40AbschnKammerVerbindungVierkant*>(v), nullptr);
    ASSERT_EQ(v->PositionListCount(), 1);
    EXPECT_EQ(Positions(v->PositionList(0)->SVPositionList()), punkte);
    EXPECT_EQ(v->PositionList(0)->SVPosAKind()->TypedValue(), Tk40PositionAKind::A1h);
    EXPECT_DOUBLE_EQ(v->PositionList(0)->SVPosWidth()->TypedValue(), 40);
    EXPECT_DOUBLE_EQ(v->PositionList(0)->SVPosZ()->TypedValue(), z);
}

} // namespace
} // namespace k40::test
