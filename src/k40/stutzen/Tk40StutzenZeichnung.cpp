/*
 * Draws one nozzle in three ways: a 2-D view with its measures, a 3-D assembly, and a body cut out
 * of a chamber. The 2-D path runs through MakeGraphic2D, whose steps fill the groups of one shared
 * graphic data object in a fixed order, because later steps copy or measure what the segments
 * drew. Measures take 3-D points from the segments, project them into the current view and end in
 * AddStutzenMass. The 3-D path places each segment relative to the one before it, while the
 * cut-out path places the connection and its sleeves relative to the chamber's floor.
 */
#include "k40/stutzen/Tk40Stutzen.h"
#include "k40/stutzen/Tk40StutzenIntern.h"

#include "k40/intf/Ik40AbschnKammerEndeEndbodenVerDK.h"
#include "k40/intf/Ik40AbschnKammerEndeEndbodenVerRR.h"
#include "k40/intf/Ik40AbschnKammer.h"
#include "k40/intf/Ik40AbschnKammerEnde.h"
#include "k40/intf/Ik40Abschnitt.h"
#include "k40/intf/Ik40Kammer.h"
#include "k40/intf/Ik40KammerList.h"
#include "k40/intf/Ik40Product.h"
#include "k40/intf/Ik40SpindelHoehe.h"
#include "k40/intf/Ik40Verteiler.h"
#include "k40/stutzensegment/Tk40ArmaturSegment.h"
#include "k40/stutzensegment/Tk40BogenSegment.h"
#include "k40/stutzensegment/Tk40Bohrung.h"
#include "k40/stutzensegment/Tk40BohrungRundrohr.h"
#include "k40/stutzensegment/Tk40ReduzierungSegment.h"
#include "k40/stutzensegment/Tk40StuAbschluss.h"
#include "k40/stutzensegment/Tk40StuAnschluss.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLEnumSuperValue.h"
#include "nlib/core/TNLIO.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLObjectSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVColor.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVDoubleEnum.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVIntegerEnum.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSVString.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/core/UITypes.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLMeasure.h"
#include "nlib/graphics/TNLTextGraphic.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/math/TNLMatrix3D.h"
#include "nlib/math/TNLPosList.h"
#include "nlib/math/TNLRect2d.h"
#include "nlib/math/TNLSVMatrix3D.h"
#include "nlib/math/TNLSVPoint3D.h"
#include "nlib/occ/NLib5OccTypes.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"
#include "tdb40/TDB40ArmaturGrp.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40ParamGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/armatur/TDB40Armatur.h"
#include "tdb40/armatur/TDB40ArmaturGrpStandard.h"
#include "tdb40/armatur/TDB40Bedienelement.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/param/TDB40ParamValues.h"
#include "tdb40/productdef/TDB40ProductDefAutoStutzen.h"
#include "tdb40/productdef/TDB40ProductDefBase.h"
#include "tdb40/types/K40Constants.h"
#include "tdb40/types/K40EnumSuperValues.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/TDB40Constants.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/Tk40GraphicData2D.h"
#include "tdb40/types/Tk40Position3D.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <span>
#include <vector>

using namespace nlib;

namespace k40 {

// -- drawing, 3-D model, chamber cut-outs

namespace {

/// A placement value of a segment by its property name; none without such a value.
tdb40::Tk40SVPosition3D* SegmentPosition(TNLCustomNode* ASegment, QStringView AName)
{
    // The property lookup comes first, so a segment class without this value answers with none and
    // GetSuperValue is not asked for an unknown name.
    if (!ASegment || !ASegment->ClassType().FindProperty(AName))
        return nullptr;
    // A value of another type under the same name also ends as none.
    return dynamic_cast<tdb40::Tk40SVPosition3D*>(ASegment->GetSuperValue(AName.toString()));
}

/// The font style of a dimension by its value against the minimum: 4 below, 3 equal, 5 above.
int32_t MassFont(double AIst, double AMin)
{
    // An actual 120 against a minimum of 150 gives 4, 150 gives 3 and 180 gives 5. Callers set the
    // result on the group that holds the measure.
    const int c = CompareValue(AIst, AMin);
    return c < 0 ? 4 : (c == 0 ? 3 : 5);
}

} // namespace

// The segments must be drawn before the hidden lines, which clone the nozzle's group, and before
// the selection, which takes that group's outer rectangle. Moved ahead of them, both would work on
// a group without this nozzle's segments.
void Tk40Stutzen::MakeGraphic2D(tdb40::Tk40GraphicData2D& AGraphicData)
{
    doMakeGraphic2DDeep(AGraphicData);
    doMakeGraphic2DSegmente(AGraphicData);
    doMakeGraphic2DHiddenLines(AGraphicData);
    doMakeGraphic2DMeasure(AGraphicData);
    doMakeGraphic2DSelection(AGraphicData);
}

// Depth is the coordinate along the line of sight, signed so that a nozzle nearer to the viewer
// gets the greater value. From above that is Z, from below -Z, and from the front -Y. Other views
// leave the depths as they are.
void Tk40Stutzen::doMakeGraphic2DDeep(tdb40::Tk40GraphicData2D& AData)
{
    double deep = 0;
    switch (AData.Sight) {
    case TNLSight::Above:
        deep = FSVAbsZ->TypedValue();
        break;
    case TNLSight::Under:
        deep = -FSVAbsZ->TypedValue();
        break;
    case TNLSight::Front:
        deep = -FSVAbsY->TypedValue();
        break;
    default:
        return;
    }
    // SetDeep gets a whole number, rounded half away from zero: a Z of 120.6 gives 121 from above
    // and -121 from below, so opposite views stay symmetric.
    const auto d = int32_t(std::lround(deep));
    if (AData.Stutzen)
        AData.Stutzen->SetDeep(d);
    if (AData.Armatur)
        AData.Armatur->SetDeep(d);
}

void Tk40Stutzen::doMakeGraphic2DSegmente(tdb40::Tk40GraphicData2D& AData)
{
    // A slot that is empty or holds something other than a nozzle segment is skipped by the failed
    // cast.
    for (int32_t i = 0; i < cStutzenSegmentCount; ++i)
        if (auto* segment = dynamic_cast<Tk40StutzenSegment*>(GetItem(i)))
            segment->MakeGraphic2D(AData);
}

// Shows a nozzle that the distributor's body covers in this view: a copy of its drawing in other
// pens is laid at a changed depth, and the original stays where it is.
void Tk40Stutzen::doMakeGraphic2DHiddenLines(tdb40::Tk40GraphicData2D& AData)
{
    if (!AData.Stutzen || !AData.Parts.Contains(tdb40::Tk40GraphicPart::HiddenLines))
        return;
    const TNLSide seite = FSVVerteilerSeite->TypedValue();
    // Covered means that the nozzle sits on the side facing away from the viewer: behind in the
    // front view, above when seen from below, under when seen from above.
    const bool abgewandt = (seite == TNLSide::Behind && AData.Sight == TNLSight::Front)
        || (seite == TNLSide::Above && AData.Sight == TNLSight::Under) || (seite == TNLSide::Under && AData.Sight == TNLSight::Above);
    if (!abgewandt)
        return;
    // The clone is taken before anything is added to the group, so the copy does not contain
    // itself.
    auto* kopie = dynamic_cast<TNLGraphicGroup*>(TNLIO::Clone(AData.Stutzen));
    if (!kopie)
        return;
    Ik40KammerList* kammern = nullptr;
    if (Ik40Product* product = ProductOrNil(); product && product->ValidGetKammerListIntf(kammern) && kammern) {
        // The shift uses the size of the chambers along the line of sight: their height for the
        // two vertical views, their greatest width for the front view. Without a product or a
        // valid chamber list the copy is still added, at the original's depth.
        if (AData.Sight == TNLSight::Above)
            kopie->ChangeDeep(kammern->GetSVHoehe()->TypedValue(), -1);
        else if (AData.Sight == TNLSight::Under)
            kopie->ChangeDeep(-kammern->GetSVHoehe()->TypedValue(), -1);
        else
            kopie->ChangeDeep(kammern->GetSVMaxBreite()->TypedValue(), -1);
    }
    // Pen and brush are set on each group that the iteration visits, so the copy's nested segment
    // groups change too.
    kopie->IterateGroup([](TNLGraphicGroup* AGroup) {
        AGroup->SetPenID(5);
        AGroup->SetBrushID(1);
    });
    AData.Stutzen->Add(kopie);
}

// Gathers the points of the nozzle in 3-D, projects them and hands them to one drawing method per
// requested part. The points start with fallbacks, so a nozzle without bend, closure or valve
// still gives defined coordinates.
void Tk40Stutzen::doMakeGraphic2DMeasure(tdb40::Tk40GraphicData2D& AData)
{
    if (!AData.Measure)
        return;
    TNLGraphicGroup* group = AData.Measure->AddGroup();
    const TNLPoint3D p0 = FSVAbsLoc->TypedValue();
    // Without a bend the corner falls back to the nozzle's own location, and the height then runs
    // from there to the closure.
    TNLPoint3D pc = p0;
    if (tdb40::Tk40SVPosition3D* c = SegmentPosition(BogenSegment(), u"SVPositionC"))
        pc = c->TypedValue().Basis;
    TNLPoint3D pb = p0;
    // The fourth component of 0 marks a direction, which a matrix turns but does not shift.
    TNLVector3D nb(0, 0, 1, 0);
    if (Tk40StuAbschluss* abschluss = AbschlussSegment()) {
        pb = abschluss->SVPositionB()->TypedValue().Basis;
        nb = abschluss->SVPositionB()->TypedValue().Normale;
    }
    Tk40ArmaturSegment* armatur = ArmaturSegment();
    const bool mitArmatur = armatur && armatur->SVExists()->TypedValue();
    TNLPoint3D va = pb, vb = pb;
    if (mitArmatur) {
        va = armatur->SVPositionA()->TypedValue().Basis;
        vb = armatur->SVPositionB()->TypedValue().Basis;
    }
    TNLPoint3D vm((va.X + vb.X) / 2, (va.Y + vb.Y) / 2, (va.Z + vb.Z) / 2);
    // The extra distance is half the outlet diameter plus 0.5, which moves the measure clear of
    // the pipe: a diameter of 60 gives 30.5.
    const double a = AnschlussSegment() ? AnschlussSegment()->SVDurchmB()->TypedValue() / 2 + 0.5 : 0.0;
    const double b = AbschlussSegment() ? AbschlussSegment()->SVDurchmB()->TypedValue() / 2 + 0.5 : 0.0;
    // Turning the model about X lets one projection serve all views: zu2D keeps X and Z and drops
    // Y. From above or below a quarter turn brings the model's Y into the drawing's vertical; the
    // front view needs no turn.
    TNLMatrix3D sicht = TNLMatrix3D::Identity();
    if (AData.Sight == TNLSight::Above)
        sicht = TNLMatrix3D::CreateRotationX(std::numbers::pi / 2);
    else if (AData.Sight == TNLSight::Under)
        sicht = TNLMatrix3D::CreateRotationX(-std::numbers::pi / 2);
    const auto zu2D = [&](const TNLPoint3D& APunkt) {
        const TNLPoint3D q = APunkt * sicht;
        return TNLPoint2d(q.X, q.Z);
    };
    if (AData.Parts.Contains(tdb40::Tk40GraphicPart::StuNr))
        doMakeGraphic2DStuNr(group, zu2D(p0));
    if (AData.Parts.Contains(tdb40::Tk40GraphicPart::StuDim)) {
        const TNLVector3D n = nb * sicht;
        doMakeGraphic2DStuDim(group, zu2D(pb), TNLPoint2d(n.X, n.Z));
    }
    if (AData.Parts.Contains(tdb40::Tk40GraphicPart::StuHoehe))
        doMakeGraphic2DStuHoehe(group, zu2D(pb), zu2D(pc), b);
    // Without a bend pc equals p0, so there is no projection length to measure.
    if (AData.Parts.Contains(tdb40::Tk40GraphicPart::StuAusladung) && BogenSegment())
        doMakeGraphic2DStuAusladung(group, zu2D(p0), zu2D(pc), a);
    if (mitArmatur) {
        if (AData.Parts.Contains(tdb40::Tk40GraphicPart::ArmaturHoehe))
            doMakeGraphic2DArmaturHoehe(group, zu2D(vb), zu2D(va), b);
        // The spindle height runs from the bend's corner to the middle between the two ends of the
        // valve.
        if (AData.Parts.Contains(tdb40::Tk40GraphicPart::Spindelhoehe))
            doMakeGraphic2DStuSpindelHoehe(group, zu2D(pc), zu2D(vm), b);
    }
}

void Tk40Stutzen::AddStutzenMass(TNLGraphicGroup* AGroup, const TNLPoint2d& APointA, const TNLPoint2d& APointB, double ASpace)
{
    TNLPoint2d pa = APointA, pb = APointB;
    // Points closer than 0.01 in the view give no measure. This happens when a fallback makes both
    // ends equal, or when the measured line points straight at the viewer.
    if (std::hypot(pa.X - pb.X, pa.Y - pb.Y) < 0.01)
        return;
    // Seen from the other side the measure is handed over the other way round, so that its
    // text stays on the outer side.
    const TNLSide seite = FSVVerteilerSeite->TypedValue();
    if (seite == TNLSide::Under || seite == TNLSide::Front || seite == TNLSide::Right)
        std::swap(pa, pb);
    auto* m = new TNLMeasure(pa, pb, 1);
    // The distance is given in world units because callers derive it from pipe diameters.
    m->SetExtraDist(ASpace, TNLScaleUnit::suWorld);
    AGroup->Add(m);
}

void Tk40Stutzen::doMakeGraphic2DStuNr(TNLGraphicGroup* AGroup, const TNLPoint2d& APoint)
{
    // A number of 0 or below counts as not numbered and gets no label.
    if (FSVStutzenNr->TypedValue() > 0)
        AGroup->Add(new TNLLabel(APoint, QString::number(FSVStutzenNr->TypedValue())));
}

// Places the dimension text at the nozzle's end so that it reads along the outward direction: the
// angle of the projected normal selects one of four quadrants, each with its own alignment and
// text angle.
void Tk40Stutzen::doMakeGraphic2DStuDim(TNLGraphicGroup* AGroup, const TNLPoint2d& APoint, const TNLPoint2d& ADirection)
{
    // Rounding noise from the turned normal is set to exact zero, negative zero included, so atan2
    // does not jump between the two ends of its range.
    double x = std::abs(ADirection.X) <= 1e-12 ? 0.0 : ADirection.X;
    double y = std::abs(ADirection.Y) <= 1e-12 ? 0.0 : ADirection.Y;
    // A nozzle that points at the viewer has no direction in the drawing; it is treated as
    // pointing up, which gives 90 degrees and an upright text.
    if (std::abs(x) <= 1e-6 && std::abs(y) <= 1e-6) {
        x = 0;
        y = 1;
    }
    // atan2 gives -180 to 180 and the quadrants below expect 0 to 360, so a downward direction of
    // -90 becomes 270.
    double w = std::atan2(y, x) * 180 / std::numbers::pi;
    if (w < 0)
        w += 360;
    // These starting values serve the quadrant around 0 degrees, below 45 and above 315, which no
    // branch covers. On shared bounds the first matching branch wins, so 135 counts as upward and
    // 225 as leftward.
    TNLAlign align = TNLAlign::aCenterTop;
    double winkel = 90;
    if (w >= 45 && w <= 135) {
        align = TNLAlign::aCenterBottom;
        winkel = 0;
    } else if (w >= 135 && w <= 225) {
        align = TNLAlign::aCenterBottom;
        winkel = 90;
    } else if (w >= 225 && w <= 315) {
        align = TNLAlign::aCenterTop;
        winkel = 0;
    }
    AGroup->AddText(APoint, ShortDimensionText(), align, winkel);
}

void Tk40Stutzen::doMakeGraphic2DStuHoehe(TNLGraphicGroup* AGroup, const TNLPoint2d& APointA, const TNLPoint2d& APointB,
                                          double ASpace)
{
    // The measure gets a group of its own, so the font that shows its relation to the minimum
    // height does not spread to the other measures.
    TNLGraphicGroup* hoehe = AGroup->AddGroup();
    hoehe->SetFontID(MassFont(FSVIstHoehe->TypedValue(), FSVMinHoehe->TypedValue()));
    AddStutzenMass(hoehe, APointA, APointB, ASpace);
}

void Tk40Stutzen::doMakeGraphic2DStuAusladung(TNLGraphicGroup* AGroup, const TNLPoint2d& APointA,
                                              const TNLPoint2d& APointB, double ASpace)
{
    AddStutzenMass(AGroup, APointA, APointB, ASpace);
}

void Tk40Stutzen::doMakeGraphic2DArmaturHoehe(TNLGraphicGroup* AGroup, const TNLPoint2d& APointA,
                                              const TNLPoint2d& APointB, double ASpace)
{
    AddStutzenMass(AGroup, APointA, APointB, ASpace);
}

void Tk40Stutzen::doMakeGraphic2DStuSpindelHoehe(TNLGraphicGroup* AGroup, const TNLPoint2d& APointA,
                                                 const TNLPoint2d& APointB, double ASpace)
{
    // Where the spindle height meets the distributor's common one, the row's line shows it.
    Ik40SpindelHoehe* spindel = GetSpindelHoeheIntf();
    // Without a common height the target is 0. A spindle at 401.5 against a common 400 is within 2
    // and gets no measure of its own; one at 403 does.
    const double ziel = spindel && spindel->GetSVHoehe() ? spindel->GetSVHoehe()->TypedValue() : 0.0;
    if (std::abs(FSVIstSpindelHoehe->TypedValue() - ziel) <= 2)
        return;
    TNLGraphicGroup* sp = AGroup->AddGroup();
    sp->SetFontID(MassFont(FSVIstSpindelHoehe->TypedValue(), FSVMinSpindelHoehe->TypedValue()));
    AddStutzenMass(sp, APointA, APointB, ASpace);
}

// Frames a selected nozzle with the outer rectangle of its finished drawing, so a hidden-line copy
// added earlier is enclosed as well.
void Tk40Stutzen::doMakeGraphic2DSelection(tdb40::Tk40GraphicData2D& AData)
{
    if (!AData.Selection || !AData.Stutzen || !GetState(TNLObjectState::osSelected))
        return;
    const TNLRect2d r = AData.Stutzen->OuterRect();
    // A group without a usable extent has nothing to frame.
    if (r.IsInvalid())
        return;
    // The first corner is repeated at the end to close the line.
    AData.Selection->AddPolyline({TNLPoint2d(r.Left, r.Top), TNLPoint2d(r.Right, r.Top), TNLPoint2d(r.Right, r.Bottom),
                                  TNLPoint2d(r.Left, r.Bottom), TNLPoint2d(r.Left, r.Top)});
}

// Builds one assembly for the nozzle at its absolute place and turn, with one child per segment.
// BeginAssembly and EndAssembly must stay paired, because CurAssembly refers to the one opened
// last.
void Tk40Stutzen::MakeGraphic3D(Tk40GraphicData3D& AGraphicData)
{
    AGraphicData.BeginAssembly(GetName());
    TOCC_Assembly* knoten = AGraphicData.CurAssembly();
    knoten->SetArrangeMode(TOCC_ArrangeMode::Serial);
    knoten->SetColor(FSVKammerColor->TypedValue());
    const TNLPoint3D loc = FSVAbsLoc->TypedValue();
    knoten->SetPosX(loc.X);
    knoten->SetPosY(loc.Y);
    knoten->SetPosZ(loc.Z);
    double ra = 0, rb = 0, rc = 0;
    FSVAbsMat->TypedValue().CardanAnglesDeg(ra, rb, rc);
    knoten->SetRotA(ra);
    knoten->SetRotB(rb);
    knoten->SetRotC(rc);
    // Holds the absolute matrix of the predecessor; the nozzle's own matrix stands in for the
    // first segment.
    TNLMatrix3D m = FSVAbsMat->TypedValue();
    // The valve is drawn as a symbol only; it has no 3-D body.
    for (int32_t i = 0; i < cStutzenSegmentCount - 1; ++i) {
        auto* segment = dynamic_cast<Tk40StutzenSegment*>(GetItem(i));
        // Skipping leaves m untouched, so the next segment is placed relative to the last one that
        // exists.
        if (!segment)
            continue;
        AGraphicData.BeginAssembly(segment->GetShortName());
        TOCC_Assembly* teil = AGraphicData.CurAssembly();
        segment->MakeGraphic3D(AGraphicData);
        const TNLMatrix3D a = segment->SVMatrixA()->TypedValue();
        // Points are row vectors here, so multiplying by the predecessor's inverse on the right
        // gives the placement relative to it, with the shift in m41 to m43. Without any turn,
        // segments at X 100 and 160 give the second one a relative 60.
        const TNLMatrix3D r = a * m.Inverse();
        m = a;
        teil->SetPosX(r.m41);
        teil->SetPosY(r.m42);
        teil->SetPosZ(r.m43);
        double sa = 0, sb = 0, sc = 0;
        r.CardanAnglesDeg(sa, sb, sc);
        teil->SetRotA(sa);
        teil->SetRotB(sb);
        teil->SetRotC(sc);
        AGraphicData.EndAssembly(true);
    }
    AGraphicData.EndAssembly(false);
}

// Adds the bodies that this nozzle cuts out of one chamber: the connection's own opening and the
// sleeves that pass through. Nothing is added if the nozzle's side is not among the requested
// ones, or if the chamber or the connection segment is not available.
void Tk40Stutzen::AddKammerSubtrahend(TOCC_Assembly* AAssembly, TNLSides ASides, int32_t AKammerIndex)
{
    if (!ASides.Contains(FSVVerteilerSeite->TypedValue()))
        return;
    Ik40Kammer* kammer = nullptr;
    if (!ValidGetKammerIntf(AKammerIndex, kammer) || !kammer)
        return;
    Tk40StuAnschluss* anschluss = AnschlussSegment();
    if (!anschluss)
        return;
    const TNLPoint3D l = FSVAbsLoc->TypedValue();
    double ra = 0, rb = 0, rc = 0;
    FSVAbsMat->TypedValue().CardanAnglesDeg(ra, rb, rc);
    const double lowZ = kammer->GetSVLowZ()->TypedValue();
    auto* knoten = AAssembly->AddNew<TOCC_Assembly>(GetName());
    knoten->SetPosX(l.X);
    knoten->SetPosY(l.Y);
    // Heights inside the chamber count from its floor: a nozzle at 180 over a floor at 30 stands
    // at 150.
    knoten->SetPosZ(l.Z - lowZ);
    knoten->SetRotA(ra);
    knoten->SetRotB(rb);
    knoten->SetRotC(rc);
    auto* anschl = knoten->AddNew<TOCC_Assembly>(QStringLiteral("Anschluss"));
    // The connection is moved back by its offset within the nozzle's already turned assembly.
    anschl->SetPosZ(-anschluss->SVOffset()->TypedValue());
    anschluss->AddKammerSubtrahendAnschluss(anschl, AKammerIndex);
    // The sleeves stand on the chamber's floor: the floor point carried into the nozzle's turn.
    TNLPoint3D p(0, 0, lowZ - l.Z);
    const double grad = std::numbers::pi / 180;
    p = (p - l) * TNLMatrix3D::CreateRotationX(ra * grad) + l;
    p = (p - l) * TNLMatrix3D::CreateRotationY(rb * grad) + l;
    p = (p - l) * TNLMatrix3D::CreateRotationZ(rc * grad) + l;
    auto* huelse = knoten->AddNew<TOCC_Assembly>(QStringLiteral("Hülse"));
    // For a nozzle without any turn, at 180 over a floor at 30, this is -150; together with the
    // parent's 150 the sleeve starts at the floor.
    huelse->SetPosZ(p.Z);
    huelse->SetRotA(-ra);
    huelse->SetRotB(-rb);
    huelse->SetRotC(-rc);
    anschluss->AddKammerSubtrahendDurchf(huelse, AKammerIndex);
}


} // namespace k40
