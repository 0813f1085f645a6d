// The segment base on a test nozzle of the real distributor: the sizes and placements along the chain,
// the saddle handed on from the connection, the neighbour walks, names, the view transform and
// the placement of a segment's drawing.

#include "k40/K40Fixtures.h"
#include "k40/KOV40DemoTDB.h"
#include "k40/stutzensegment/Tk40ArmaturSegment.h"

#include "k40/abschnitt/Tk40AbschnittItem.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/stutzen/Tk40ExtraStutzenList.h"
#include "k40/stutzensegment/Tk40BogenSegment.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLMessage.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/math/TNLSVMatrix3D.h"
#include "nlib/util/Exception.h"
#include "tdb40/TDB40File.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/Tk40GraphicData2D.h"
#include "tdb40/types/Tk40Position3D.h"

#include "TestSupport.h"
#include "ModelChange.h"

#include <cmath>
#include <functional>
#include <numbers>

using namespace Qt::StringLiterals;

namespace k40::test {
namespace {

using nlib::TNLMatrix3D;
using nlib::TNLPoint3D;
using nlib::TNLSide;
using nlib::TNLSight;
using nlib::TNLSuperValue;
using nlib::TypeOf;
using kp7test::ExpectNear;
using tdb40::Tk40Position3D;

nlib::TNLVector3D Richtung(double x, double y, double z) { return {x, y, z, 0}; }

/// The real square single-chamber distributor of the demo database with its one section and one
/// test nozzle on top. The nozzle stays the test's: its connection's and end piece's sizes,
/// lengths and saddle are what the test sets, so that the base's rules of handing sizes and
/// placements along the chain are pinned apart from the catalogue's parts.
class K40StutzenSegment : public DemoTDBFixture, public kp7test::ModelChanges {
protected:
    void SetUp() override
    {
        modul.SetTDB(TDB());
        nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(&dialog, &RecordingMessageDialog::Show);
        p = MakeProduct();
        ASSERT_TRUE(Change([&] {
            auto* s = static_cast<Tk40Stutzen*>(Abschnitt()->GetSVExtraList()->Add(&TypeOf<TestStutzen>()));
            s->SVVerteilerSeite()->SetTypedValue(TNLSide::Above);
            s->SVStutzenTyp()->SetTypedValue(tdb40::TStutzenTyp::stFlansch);
        })) << dialog.Seen.join(u'\n').toStdString();
    }
    virtual Tk40Product* MakeProduct()
    {
        auto* v = modul.AddChild<Tk40Verteiler>();
        EXPECT_TRUE(TNLSuperValue::UpdateAll(&modul)) << dialog.Seen.join(u'\n').toStdString();
        EXPECT_TRUE(Change([&] { v->GetSVVerteilerTyp()->SetTypedValue(tdb40::TVerteilerTyp::vtEinkammer); }))
            << dialog.Seen.join(u'\n').toStdString();
        return v;
    }
    void TearDown() override
    {
        nlib::SuperValueHandler().OnShowMessages = {};
        while (modul.GetCount() > 0)
            modul.Delete(modul.GetCount() - 1);
    }

    nlib::TNLCustomNode* ChangeRoot() override { return &modul; }
    Tk40Abschnitt* Abschnitt() const { return p->GetAbschnittList()->GetAbschnitt(0); }
    TestStutzen* Stutzen() const { return dynamic_cast<TestStutzen*>(Abschnitt()->GetExtraList()->GetListItem(0)); }
    /// Sets the test segments' sizes and the nozzle's values in one change.
    bool Set(const std::function<void(TestStutzen*)>& change)
    {
        return Change([&] {
            change(Stutzen());
            Stutzen()->SVVisible()->SetIsChanged(true);
        });
    }

    /// The sizes and the saddle along the nozzle's chain, straight and (with `mitBogen`) bent,
    /// the nozzle on the chamber of the index.
    void Groessen(bool mitBogen, int32_t kammer)
    {
        const struct {
            const char* name;
            bool bogen;
            double anschlussDurchmB;
            double abschlussSattel;
            double bogenSattel;
        } alle[] = {
            {"straight", false, 60.3, 4.5, 0},
            // The bend's end A is its catalogue bend's.
            {"bent", true, 60.3, 0, 4.5},
        };
        for (const auto& c : alle) {
            if (c.bogen && !mitBogen)
                continue;
            SCOPED_TRACE(c.name);
            ASSERT_TRUE(Set([&](TestStutzen* s) {
                s->Anschluss()->DurchmA = 88.9;
                s->Anschluss()->WandstA = 3.2;
                s->Anschluss()->SattelHoehe = 4.5;
                s->Anschluss()->SattelFertigungOffset = 1.5;
                s->Abschluss()->DurchmA = 60.3;
                s->Abschluss()->WandstA = 2.9;
                s->SVKammerIndex()->SetTypedValue(kammer);
                s->SVKammerTyp()->SetTypedValue(tdb40::TKammerTyp::ktHeizungVL);
                if (c.bogen)
                    s->SVBogenMode()->SetTypedValue(tdb40::Tk40BogenMode::C0);
                else
                    s->SVBogenMode()->SetAutoMode(true);
            })) << dialog.Seen.join(u'\n').toStdString();
            TestStutzen* s = Stutzen();
            Tk40StuAnschluss* anschluss = s->AnschlussSegment();
            Tk40StuAbschluss* abschluss = s->AbschlussSegment();
            Tk40BogenSegment* bogen = s->BogenSegment();
            ASSERT_EQ(bogen != nullptr, c.bogen);
            EXPECT_DOUBLE_EQ(anschluss->SVDurchmB()->TypedValue(), c.anschlussDurchmB);
            EXPECT_DOUBLE_EQ(anschluss->SVWandstB()->TypedValue(), c.bogen ? bogen->SVWandstA()->TypedValue() : 2.9);
            // An end piece is straight: its end B is as wide as its end A, the wall follows the
            // base rule of the last segment.
            EXPECT_DOUBLE_EQ(abschluss->SVDurchmB()->TypedValue(), 60.3);
            EXPECT_DOUBLE_EQ(abschluss->SVWandstB()->TypedValue(), 0);
            EXPECT_DOUBLE_EQ(abschluss->SVSattelHoehe()->TypedValue(), c.abschlussSattel);
            EXPECT_DOUBLE_EQ(abschluss->SVSattelFertigungOffset()->TypedValue(), c.abschlussSattel ? 1.5 : 0);
            EXPECT_DOUBLE_EQ(abschluss->GetDurchmBeiHoehe(10), 60.3);
            EXPECT_EQ(abschluss->SVKammerIndex()->TypedValue(), kammer);
            EXPECT_EQ(abschluss->SVKammerTyp()->TypedValue(), tdb40::TKammerTyp::ktHeizungVL);
            EXPECT_EQ(abschluss->PrevSegment(), c.bogen ? static_cast<Tk40StutzenSegment*>(bogen) : anschluss);
            EXPECT_EQ(anschluss->NextSegment(), c.bogen ? static_cast<Tk40StutzenSegment*>(bogen) : abschluss);
            EXPECT_EQ(anschluss->PrevSegment(), nullptr);
            // After the end piece only the valve the single-chamber body gives its extra nozzles.
            EXPECT_EQ(abschluss->NextSegment(), static_cast<Tk40StutzenSegment*>(s->ArmaturSegment()));
            if (bogen) {
                EXPECT_DOUBLE_EQ(bogen->SVSattelHoehe()->TypedValue(), c.bogenSattel);
                EXPECT_DOUBLE_EQ(bogen->SVSattelFertigungOffset()->TypedValue(), 1.5);
                EXPECT_EQ(bogen->Index(), 2) << "connection, bend, end piece";
                EXPECT_EQ(bogen->StutzenSegmentTyp(), tdb40::Tk40StutzenSegmentTyp::Bogen);
            }
            Tk40StutzenSegment* nachbar = reinterpret_cast<Tk40StutzenSegment*>(this);
            EXPECT_TRUE(abschluss->ValidGetPrevSegment(nachbar));
            EXPECT_EQ(nachbar, abschluss->PrevSegment());
            EXPECT_TRUE(abschluss->ValidGetNextSegment(nachbar));
            EXPECT_EQ(nachbar, static_cast<Tk40StutzenSegment*>(s->ArmaturSegment()));
        }
    }

    RecordingMessageDialog dialog;
    TestModul modul;
    Tk40Product* p = nullptr;
};

/// The same outside the planning program, where a nozzle may bend: the real single chamber
/// under KOV40, on the demo database entered for it.
class K40StutzenSegmentKOV : public KOV40Suite<K40StutzenSegment> {
protected:
    Tk40Product* MakeProduct() override
    {
        modul.SetApplTyp(tdb40::TApplicationTyp::atKOV40);
        modul.SetTDB(s_kov);
        return K40StutzenSegment::MakeProduct();
    }

};

// End B lies the segment's length along end A's local Z, with end A's orientation; a length
// within 1e-12 of zero leaves end B on end A.
TEST_F(K40StutzenSegment, EndBLiesTheLengthAlongEndAsLocalZ)
{
    // The nozzle's placement: turned about X by 90 degrees, then moved; its local Z points
    // along -Y.
    const TNLMatrix3D abs = TNLMatrix3D::CreateRotationX(std::numbers::pi / 2) * TNLMatrix3D::CreateTranslation(100, 20, 50);
    const struct {
        double laenge;
        TNLPoint3D basisB;
        double distanz;
    } cases[] = {
        {0, {100, 20, 50}, 0},
        {1e-13, {100, 20, 50}, 0},
        {120, {100, -100, 50}, 120},
        {-30, {100, 50, 50}, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.laenge);
        ASSERT_TRUE(Set([&](TestStutzen* s) {
            s->SVAbsMat()->SetTypedValue(abs);
            s->Abschluss()->Laenge = c.laenge;
        })) << dialog.Seen.join(u'\n').toStdString();
        Tk40StuAnschluss* anschluss = Stutzen()->AnschlussSegment();
        Tk40StuAbschluss* abschluss = Stutzen()->AbschlussSegment();
        ASSERT_TRUE(anschluss && abschluss);
        // The connection starts at the nozzle's placement and, of length 0, ends there.
        EXPECT_EQ(anschluss->SVMatrixA()->TypedValue().ToText(), abs.ToText());
        EXPECT_EQ(abschluss->SVMatrixA()->TypedValue().ToText(), abs.ToText());
        const Tk40Position3D a = abschluss->SVPositionA()->TypedValue();
        const Tk40Position3D b = abschluss->SVPositionB()->TypedValue();
        ExpectNear(a.Basis, TNLPoint3D(100, 20, 50), 1e-9);
        ExpectNear(b.Basis, c.basisB, 1e-9);
        ExpectNear(a.Normale, Richtung(0, -1, 0), 1e-9);
        ExpectNear(b.Normale, a.Normale, 1e-12);
        ExpectNear(b.Rotation, a.Rotation, 1e-12);
        EXPECT_NEAR(abschluss->SVDistanceAB()->TypedValue(), c.distanz, 1e-9);
        if (c.distanz == 0)
            EXPECT_EQ(abschluss->SVMatrixB()->TypedValue().ToText(), abs.ToText());
    }
}

// Each end B takes the next segment's end-A sizes, the last ends with 0; the saddle goes only
// to the segment right after the connection; chamber type and index are the nozzle's.
TEST_F(K40StutzenSegment, SizesComeFromTheNextSegmentAndTheSaddleOnlyFromTheConnection)
{
    Groessen(false, 0);
}

TEST_F(K40StutzenSegmentKOV, SizesComeFromTheNextSegmentAndTheSaddleOnlyFromTheConnection)
{
    Groessen(true, 0);
}

// While a slot between two segments is not valid the walk cannot answer.
TEST_F(K40StutzenSegmentKOV, AnInvalidSlotStopsTheWalk)
{
    TNLSuperValue::BeginUpdate(&modul);
    Stutzen()->SVBogenMode()->SetTypedValue(tdb40::Tk40BogenMode::C90);
    Tk40StutzenSegment* abschluss = Stutzen()->AbschlussSegment();
    Tk40StutzenSegment* nachbar = reinterpret_cast<Tk40StutzenSegment*>(this);
    const bool prev = abschluss->ValidGetPrevSegment(nachbar);
    EXPECT_TRUE(TNLSuperValue::EndUpdate());
    EXPECT_FALSE(prev);
    EXPECT_EQ(nachbar, nullptr);
    ASSERT_NE(Stutzen()->BogenSegment(), nullptr);
    EXPECT_TRUE(Stutzen()->AbschlussSegment()->ValidGetPrevSegment(nachbar));
    EXPECT_EQ(nachbar, Stutzen()->BogenSegment());
}

TEST_F(K40StutzenSegment, SegmentsAreNamedAfterTheNozzleAndTheirKind)
{
    TestStutzen* s = Stutzen();
    EXPECT_EQ(s->AnschlussSegment()->GetName(), s->GetCaptionLong() + u".Anschluss"_s);
    EXPECT_EQ(s->AnschlussSegment()->ShortName(), u"Anschluss"_s);
    EXPECT_EQ(s->AbschlussSegment()->ShortName(), u"Abschluß"_s);
    EXPECT_EQ(s->AnschlussSegment()->StutzenSegmentTyp(), tdb40::Tk40StutzenSegmentTyp::Anschluss);
    EXPECT_EQ(s->AbschlussSegment()->StutzenSegmentTyp(), tdb40::Tk40StutzenSegmentTyp::Abschluss);
    EXPECT_EQ(s->AbschlussSegment()->TDBRoot(), p->GetTDBRoot());
    EXPECT_EQ(s->AnschlussSegment()->KammerBrushID(), s->GetKammerBrushID());
    // The forwards answer what the nozzle answers.
    int32_t index = -5;
    ASSERT_TRUE(Set([&](TestStutzen* n) { n->SVKammerIndex()->SetTypedValue(0); }));
    EXPECT_TRUE(Stutzen()->AbschlussSegment()->ValidGetAnschlussKammerIndex(index));
    EXPECT_EQ(index, 0) << "the single chamber's";
    // A segment outside a nozzle is a programming error.
    TestAbschluss lose;
    try {
        lose.GetName();
        ADD_FAILURE() << "no nozzle above";
    } catch (const nlib::Exception& e) {
        EXPECT_EQ(e.Message(), u"FindParentIntf=nil"_s);
    }
}

TEST(K40StutzenSegmentView, ThePositionIsTurnedForTheViewFromAboveAndBelow)
{
    Tk40Position3D pos(TNLPoint3D(1, 2, 3));
    const struct {
        TNLSight sight;
        TNLPoint3D basis;
        nlib::TNLVector3D normale;
    } cases[] = {
        {TNLSight::Above, {1, -3, 2}, Richtung(0, -1, 0)},
        {TNLSight::Under, {1, 3, -2}, Richtung(0, 1, 0)},
        {TNLSight::Front, {1, 2, 3}, Richtung(0, 0, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.sight));
        const Tk40Position3D t = Tk40StutzenSegment::TransformPosition3D(pos, c.sight);
        ExpectNear(t.Basis, c.basis, 1e-12);
        ExpectNear(t.Normale, c.normale, 1e-12);
        ExpectNear(t.Rotation, Richtung(1, 0, 0), 1e-12);
    }
    for (TNLSight sight : {TNLSight::Behind, TNLSight::Left, TNLSight::Right, TNLSight::None}) {
        try {
            Tk40StutzenSegment::TransformPosition3D(pos, sight);
            ADD_FAILURE() << int(sight);
        } catch (const nlib::Exception& e) {
            EXPECT_EQ(e.Message(), u"Nicht unterstützte Ansicht"_s);
        }
    }
}

// The segment's drawing is placed at end A and sorted by the depth of end B; without a nozzle
// group it is not kept.
TEST_F(K40StutzenSegment, TheDrawingIsPlacedAtEndAAndSortedByEndB)
{
    ASSERT_TRUE(Set([&](TestStutzen* s) {
        s->SVAbsMat()->SetTypedValue(TNLMatrix3D::CreateTranslation(100, 40, 50));
        s->Abschluss()->Laenge = 80;
    }));
    Tk40StuAbschluss* abschluss = Stutzen()->AbschlussSegment();
    nlib::TNLGraphicGroup stutzen;
    tdb40::Tk40GraphicData2D data;
    data.Sight = TNLSight::Front;
    data.Stutzen = &stutzen;
    abschluss->MakeGraphic2D(data);
    ASSERT_EQ(stutzen.Count(), 1);
    auto* group = dynamic_cast<nlib::TNLGraphicGroup*>(stutzen.GetGraphic(0));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Data(), abschluss);
    EXPECT_EQ(group->Deep(), -40);
    const nlib::TNLRect2d r = group->OuterRect();
    EXPECT_NEAR(std::min(r.Left, r.Right), 100, 1e-9);
    EXPECT_NEAR(std::min(r.Top, r.Bottom), 50, 1e-9);
    EXPECT_NEAR(std::max(r.Top, r.Bottom), 130, 1e-9);

    tdb40::Tk40GraphicData2D ohne;
    ohne.Sight = TNLSight::Front;
    abschluss->MakeGraphic2D(ohne);
    data.Sight = TNLSight::Left;
    EXPECT_THROW(abschluss->MakeGraphic2D(data), nlib::Exception);
    EXPECT_EQ(stutzen.Count(), 1);
}

template<class T> T* FindPart(nlib::TNLCustomNode* node)
{
    if (auto* t = dynamic_cast<T*>(node))
        return t;
    for (int32_t i = 0; i < node->GetCount(); ++i)
        if (nlib::TNLCustomNode* child = node->GetItem(i))
            if (T* found = FindPart<T>(child))
                return found;
    return nullptr;
}

// A catalogue tube drawn as the segment: none without tube; with a saddle the connection's
// round-tube bore is asked first (the test connection has none, so the tube is drawn plainly;
// the saddle cut itself is shown on a tube chamber with the section chambers).
TEST_F(K40StutzenSegment, ATubeIsDrawnAsTheSegmentWithTheChambersBrush)
{
    tdb40::TBauRohr* rohr = FindPart<tdb40::TBauRohr>(TDB()->Root());
    ASSERT_NE(rohr, nullptr);
    for (double sattel : {0.0, 4.5}) {
        SCOPED_TRACE(sattel);
        ASSERT_TRUE(Set([&](TestStutzen* s) { s->Anschluss()->SattelHoehe = sattel; }));
        Tk40StutzenSegment* abschluss = Stutzen()->AbschlussSegment();
        EXPECT_DOUBLE_EQ(abschluss->SVSattelHoehe()->TypedValue(), sattel);
        EXPECT_EQ(abschluss->GetRohrGraphic(TNLSight::Front, nullptr, 100), nullptr);
        std::unique_ptr<nlib::TNLGraphicGroup> graphic(abschluss->GetRohrGraphic(TNLSight::Front, rohr, 100));
        std::unique_ptr<nlib::TNLGraphicGroup> plain(rohr->GetGraphic(TNLSight::Front, 100, Stutzen()->GetKammerBrushID()));
        ASSERT_NE(graphic, nullptr);
        ASSERT_NE(plain, nullptr);
        const nlib::TNLRect2d a = graphic->OuterRect();
        const nlib::TNLRect2d b = plain->OuterRect();
        EXPECT_DOUBLE_EQ(a.Left, b.Left);
        EXPECT_DOUBLE_EQ(a.Right, b.Right);
        EXPECT_DOUBLE_EQ(a.Top, b.Top);
        EXPECT_DOUBLE_EQ(a.Bottom, b.Bottom);
    }
}

} // namespace
} // namespace k40::test
