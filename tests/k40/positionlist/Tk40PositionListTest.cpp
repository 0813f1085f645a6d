// The row of points along a distributor section: its candidates under and between the
// nozzles, the kinds of start and end on offer, and the points placed between them; the list
// with the plain rules stands where the program keeps its lists, in the chamber connections of
// a Typ Q section as the program makes it on the demo database.

#include "k40/K40Fixtures.h"
#include "k40/abschnitt/Tk40VerAbschnittTestSupport.h"

#include "k40/abschnitt/Tk40AbschlussAbschnVerkn.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnitt/Tk40AbschnittEnde.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/abschnkammerverbindung/Tk40AbschnKammerVerbindung.h"
#include "k40/positionlist/Tk40PositionList.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLMessage.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/core/TNLTypeDefList.h"
#include "nlib/math/TNLSVPoint3D.h"
#include "nlib/math/TNLSVPosList.h"
#include "nlib/math/TNLSVRangeList.h"
#include "tdb40/TDB40File.h"

#include <QBuffer>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace k40::test {
namespace {

using nlib::TNLSuperValue;
using nlib::TypeOf;

std::vector<double> Positions(nlib::TNLSVPosList* AValue) { return AValue->TypedValue().Positions(); }

class K40PositionList : public VerAbschnittFixture {
protected:
    /// A Typ Q distributor whose one section is as long as `laenge`; its top-row nozzles stand at
    /// the positions with the actual distances (the first from the left end), and its chamber
    /// connection holds a list with the plain rules of the width, maximum distance and
    /// forbidden ranges.
    BasisPositionList* Liste(double laenge, double breite, double maxAbstand,
                             const std::vector<std::pair<double, double>>& stutzen = {},
                             const std::vector<std::pair<double, double>>& verboten = {})
    {
        BasisPositionList::Vorgabe = {breite, maxAbstand, verboten};
        verteiler = Echt(tdb40::TVerteilerTyp::vtTypQ);
        abschnitt = Abschnitt(verteiler, 0);
        if (stutzen.empty()) {
            // Without nozzles the section is as long as its two end distances.
            EXPECT_TRUE(Change([&] {
                abschnitt->GetEndeLinks()->GetSVStuAbstand()->SetTypedValue(laenge / 2);
                abschnitt->GetEndeRechts()->GetSVStuAbstand()->SetTypedValue(laenge / 2);
            })) << Seen();
        } else {
            std::vector<double> abstaende;
            for (auto [x, ist] : stutzen)
                abstaende.push_back(ist);
            const std::vector<Tk40AbstStutzen*> reihe = Reihe(abschnitt, abstaende, laenge - stutzen.back().first);
            for (size_t i = 0; i < reihe.size(); ++i) {
                EXPECT_DOUBLE_EQ(reihe[i]->GetSVAbsLoc()->TypedValue().X, stutzen[i].first) << i;
                EXPECT_DOUBLE_EQ(reihe[i]->GetSVIstAbstand()->TypedValue(), stutzen[i].second) << i;
            }
        }
        EXPECT_DOUBLE_EQ(abschnitt->GetSVLaenge()->TypedValue(), laenge);
        Tk40AbschnKammerVerbindung* v = abschnitt->GetAbschnKammerVerbindung();
        EXPECT_NE(v, nullptr);
        if (!v)
            return nullptr;
        EXPECT_TRUE(Change([&] {
            v->GetSVKammerVerbList()->Delete(0);
            auto* neu = dynamic_cast<BasisPositionList*>(nlib::TNLTypeDefList::CreateObject(TypeOf<BasisPositionList>(), nullptr));
            ASSERT_NE(neu, nullptr);
            v->GetSVKammerVerbList()->Add(neu);
        })) << Seen();
        return dynamic_cast<BasisPositionList*>(v->PositionList(0));
    }

    Tk40Verteiler* verteiler = nullptr;
    Tk40VerAbschnitt* abschnitt = nullptr;
};

TEST_F(K40PositionList, CandidatesLieAtTheEdgesUnderAndBetweenTheNozzles)
{
    struct Fall {
        const char* name;
        std::vector<std::pair<double, double>> stutzen;
        std::vector<double> alle;
        QString aKinds;
        QString bKinds;
        double posA, posB;
    };
    const Fall faelle[] = {
        {"no nozzles", {}, {20, 510, 980}, u"[A0, A0h, A1]"_s, u"[B1, B0h, B0]"_s, 20, 980},
        {"two nozzles", {{200, 200}, {600, 400}}, {20, 100, 200, 400, 600, 800, 980},
         u"[A0, A0h, A1, A1h, A2]"_s, u"[B2, B1h, B1, B0h, B0]"_s, 20, 980},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        BasisPositionList* pl = Liste(1000, 40, 0, f.stutzen);
        ASSERT_NE(pl, nullptr);
        EXPECT_DOUBLE_EQ(pl->SVTotalLength()->TypedValue(), 1000);
        EXPECT_EQ(Positions(pl->SVEveryPositionList()), f.alle);
        // The plain list's own forbidden range lies outside the stretch: every candidate is possible.
        EXPECT_EQ(Positions(pl->SVPossiblePosList()), f.alle);
        ASSERT_EQ(pl->SVAllowedRangeList()->TypedValue().GetCount(), 1);
        EXPECT_DOUBLE_EQ(pl->SVAllowedRangeList()->TypedValue().GetLeft(0), 20);
        EXPECT_DOUBLE_EQ(pl->SVAllowedRangeList()->TypedValue().GetRight(0), 980);
        EXPECT_EQ(pl->SVPosAEnum()->ValueAsText(), f.aKinds);
        EXPECT_EQ(pl->SVPosBEnum()->ValueAsText(), f.bKinds);
        EXPECT_EQ(pl->SVPosAEnum()->GetTypedItem(0)->Name(), u"Rand"_s);
        EXPECT_EQ(pl->SVPosAKind()->TypedValue(), Tk40PositionAKind::A0);
        EXPECT_EQ(pl->SVPosBKind()->TypedValue(), Tk40PositionBKind::B0);
        EXPECT_DOUBLE_EQ(pl->SVPosA()->TypedValue(), f.posA);
        EXPECT_DOUBLE_EQ(pl->SVPosB()->TypedValue(), f.posB);
        // No maximum distance, no points.
        EXPECT_TRUE(Positions(pl->SVPositionList()).empty());
        EXPECT_EQ(pl->SVActualCount()->TypedValue(), 0);
        Clear();
    }
}

TEST_F(K40PositionList, KindsAndTheirCaptions)
{
    EXPECT_EQ(PositionAKindCaption(Tk40PositionAKind::None), QString());
    EXPECT_EQ(PositionAKindCaption(Tk40PositionAKind::A0h), u"Zwischen Rand und erstem Stutzen"_s);
    EXPECT_EQ(PositionAKindCaption(Tk40PositionAKind::A2), u"Unter zweitem Stutzen"_s);
    EXPECT_EQ(PositionBKindCaption(Tk40PositionBKind::B0h), u"Zwischen letztem Stutzen und Rand"_s);
    EXPECT_EQ(PositionBKindCaption(Tk40PositionBKind::B1h), u"Zwischen vorletztem und letztem Stutzen"_s);
    BasisPositionList* pl = Liste(1000, 40, 0);
    ASSERT_NE(pl, nullptr);
    ASSERT_TRUE(Change([&] {
        pl->SVPosAEnum()->Clear();
        pl->SVPosAEnum()->Add(Tk40PositionAKind::A0, u"Rand"_s);
        pl->SVPosAEnum()->Add(Tk40PositionAKind::A1, u"Unter erstem Stutzen"_s);
        EXPECT_EQ(pl->SVPosAEnum()->ValueAsText(), u"[A0, A1]"_s);
        pl->SVPosAEnum()->Clear();
        EXPECT_EQ(pl->SVPosAEnum()->ValueAsText(), u"[]"_s);
    }));
}

TEST_F(K40PositionList, PointsFillTheStretchWithinTheMaximumDistance)
{
    struct Fall {
        const char* name;
        double laenge, breite, maxAbstand;
        std::vector<std::pair<double, double>> stutzen;
        std::vector<double> punkte;
    };
    const Fall faelle[] = {
        // a = 1: just the two ends.
        {"one part", 1000, 0, 1000, {}, {0, 1000}},
        // b = 3: 333.3 and 666.7 both snap to 500 (a gap of 500 is too long), then with four
        // parts 250 and 750 lie half-way and take the first candidate: that last try stays.
        {"snapped twice", 1000, 0, 400, {}, {0, 0, 500, 500, 1000}},
        // b = 2: the middle candidate under the nozzle at 500 is found at once.
        {"one nozzle", 1000, 0, 600, {{500, 500}}, {0, 500, 1000}},
        {"no maximum", 1000, 0, 0, {}, {}},
        {"negative maximum", 1000, 0, -5, {}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        BasisPositionList* pl = Liste(f.laenge, f.breite, f.maxAbstand, f.stutzen);
        ASSERT_NE(pl, nullptr);
        EXPECT_EQ(Positions(pl->SVPositionList()), f.punkte);
        EXPECT_EQ(pl->SVActualCount()->TypedValue(), int32_t(f.punkte.size()));
        Clear();
    }
}

TEST_F(K40PositionList, AForbiddenCandidateGivesWayToTheNextKind)
{
    // Nozzles at 200 and 600: candidates 20, 100, 200, 400, 600, 800, 980; 10..150 forbidden.
    BasisPositionList* pl = Liste(1000, 40, 0, {{200, 200}, {600, 400}}, {{10, 150}});
    ASSERT_NE(pl, nullptr);
    EXPECT_EQ(Positions(pl->SVPossiblePosList()), (std::vector<double>{200, 400, 600, 800, 980}));
    EXPECT_EQ(pl->SVPosAEnum()->ValueAsText(), u"[A1, A1h, A2]"_s);
    EXPECT_EQ(pl->SVPosAKind()->TypedValue(), Tk40PositionAKind::A1);
    EXPECT_DOUBLE_EQ(pl->SVPosA()->TypedValue(), 200);

    // A user's kind that is no longer offered becomes the first one still offered.
    ASSERT_TRUE(Change([&] { pl->SVPosAKind()->SetTypedValue(Tk40PositionAKind::A2); }));
    EXPECT_EQ(pl->SVPosAKind()->TypedValue(), Tk40PositionAKind::A2);
    EXPECT_DOUBLE_EQ(pl->SVPosA()->TypedValue(), 600);
    ASSERT_TRUE(Change([&] {
        BasisPositionList::Vorgabe.Verboten = {{10, 650}};
        pl->SVForbiddenRangeList()->SetAutoMode(true);
    }));
    EXPECT_EQ(pl->SVPosAKind()->TypedValue(), Tk40PositionAKind::None);
    // Nothing of the first five offered: the start falls back to the first allowed place.
    EXPECT_DOUBLE_EQ(pl->SVPosA()->TypedValue(), 650);

    // An own start before the allowed stretch is pulled into it.
    ASSERT_TRUE(Change([&] { pl->SVPosA()->SetTypedValue(5); }));
    EXPECT_DOUBLE_EQ(pl->SVPosA()->TypedValue(), 650);
}

TEST_F(K40PositionList, AnOwnStartIsPulledIntoTheAllowedStretch)
{
    BasisPositionList* pl = Liste(1000, 40, 0);
    ASSERT_NE(pl, nullptr);
    ASSERT_TRUE(Change([&] { pl->SVPosA()->SetTypedValue(5); }));
    EXPECT_FALSE(pl->SVPosA()->AutoMode());
    EXPECT_DOUBLE_EQ(pl->SVPosA()->TypedValue(), 20);
    ASSERT_TRUE(Change([&] { pl->SVPosB()->SetTypedValue(2000); }));
    EXPECT_DOUBLE_EQ(pl->SVPosB()->TypedValue(), 980);
    // An own list of points stays as the user gave it.
    ASSERT_TRUE(Change([&] { pl->SVPositionList()->SetTypedValue(nlib::TNLPosList{7, 3}); }));
    EXPECT_EQ(Positions(pl->SVPositionList()), (std::vector<double>{3, 7}));
    EXPECT_EQ(pl->SVActualCount()->TypedValue(), 2);
}

TEST_F(K40PositionList, PointsThatFindNoCandidateRollTheChangeBack)
{
    BasisPositionList* pl = Liste(1000, 0, 400);
    ASSERT_NE(pl, nullptr);
    ASSERT_EQ(Positions(pl->SVPositionList()), (std::vector<double>{0, 0, 500, 500, 1000}));
    // Everything forbidden, but the user's ends far apart: the middle points have nowhere to go.
    EXPECT_FALSE(Change([&] {
        BasisPositionList::Vorgabe.Verboten = {{-10, 1010}};
        pl->SVForbiddenRangeList()->SetAutoMode(true);
        pl->SVPosA()->SetTypedValue(0);
        pl->SVPosB()->SetTypedValue(1000);
    }));
    EXPECT_TRUE(dialog.Has(u"Empty PosList"_s)) << Seen();
    EXPECT_EQ(Positions(pl->SVPositionList()), (std::vector<double>{0, 0, 500, 500, 1000}));
    EXPECT_TRUE(pl->SVPosA()->AutoMode());
    EXPECT_EQ(pl->SVPossiblePosList()->TypedValue().GetCount(), 3);
}

TEST_F(K40PositionList, AListReadBackKeepsItsValues)
{
    BasisPositionList* pl = Liste(1000, 40, 300, {{200, 200}, {600, 400}});
    ASSERT_NE(pl, nullptr);
    const std::vector<double> punkte = Positions(pl->SVPositionList());
    ASSERT_FALSE(punkte.empty());
    const std::vector<double> alle = Positions(pl->SVEveryPositionList());
    const Tk40PositionBKind bKind = pl->SVPosBKind()->TypedValue();
    const int32_t anzahl = pl->SVActualCount()->TypedValue();
    // Reading validates the whole module, which may renew the nodes held so far.
    Tk40Verteiler* geladen = Wiedergelesen(verteiler);
    Tk40AbschnKammerVerbindung* v = Abschnitt(geladen, 0)->GetAbschnKammerVerbindung();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->PositionListCount(), 1);
    auto* kopie = dynamic_cast<BasisPositionList*>(v->PositionList(0));
    ASSERT_NE(kopie, nullptr);
    EXPECT_EQ(Positions(kopie->SVPositionList()), punkte);
    EXPECT_EQ(Positions(kopie->SVEveryPositionList()), alle);
    EXPECT_EQ(kopie->SVPosBKind()->TypedValue(), bKind);
    EXPECT_EQ(kopie->SVActualCount()->TypedValue(), anzahl);
}

} // namespace
} // namespace k40::test
