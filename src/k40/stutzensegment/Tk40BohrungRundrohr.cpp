/*
 * Works out the drilling offset, saddle heights, side outline and 3D cutter for bores into a
 * round-tube chamber. The family base finds the material group and reads the offset from a factor
 * node; which node that is, each kind decides in FactorOf. The result of CalcOffset goes into the
 * bore diameter when Execute runs. The saddle heights rest on the constructor's sizes alone, but
 * the cutter and the outlines of the set-on and passed-through kinds read Durchm or Wandst, so
 * Execute has to come before drawing.
 */
#include "k40/stutzensegment/Tk40BohrungRundrohr.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/math/SharedArray.h"
#include "tdb40/param/TDB40ParamBohrung.h"

#include <algorithm>
#include <cmath>

using namespace nlib;

namespace k40 {

namespace {

/// The root of a value that rounding may have left just below zero counts as 0.
double SqrtOrZero(double v) { return v > 0 ? std::sqrt(v) : 0.0; }

// Relies on the numeric order of TNLSight: whatever lies between Front and Right counts as a side
// view, so an enumerator inserted there would be drawn with a saddle outline too.
bool IsSeitenansicht(TNLSight ASight) { return int32_t(ASight) >= int32_t(TNLSight::Front) && int32_t(ASight) <= int32_t(TNLSight::Right); }

/// Two saddle curves joined to one outline, the second run in the opposite direction.
void AddSattel(TNLGraphicGroup* group, double y1, double main1, double branch1, double y2, double main2, double branch2)
{
    TNLPoint2dArray punkte = SaddlePoints(0, y1, main1, branch1, true).Copy();
    const TNLPoint2dArray zweite = SaddlePoints(0, y2, main2, branch2, false);
    // Because the second curve runs backwards, its first point lies next to the last point of the
    // first curve; with equal directions the two joining edges would cross.
    for (int i = 0; i < zweite.Length(); ++i)
        punkte.Add(zweite[i]);
    group->AddPolygon(punkte);
}

} // namespace

Tk40BohrungRundrohr::Tk40BohrungRundrohr(TNLCustomNode* parent, int32_t AKammerIndex, TNLSide ASide,
                                         tdb40::TWerkstoffTyp AWerkstoffTyp,
                                         tdb40::TRundrohrAnschlussTyp ARundrohrAnschlussTyp, double AKammerDurchm,
                                         double AKammerWandst, double AStutzenDurchm, double AStutzenWandst)
    : Tk40Bohrung(parent, AKammerIndex, ASide, AWerkstoffTyp, AKammerWandst, AStutzenDurchm, AStutzenWandst),
      FRundrohrAnschlussTyp(ARundrohrAnschlussTyp),
      FKammerDurchm(AKammerDurchm)
{
}

// The material argument is not read: WerkstoffGrp takes the material the bore was made with. The
// result is null for a material without a group as well as for a kind without a node.
tdb40::TTDB40ParamBohrungFactorRundRohr* Tk40BohrungRundrohr::GetBohrungFactor(tdb40::TWerkstoffTyp)
{
    tdb40::TTDB40ParamBohrungWerkstoffGrp* grp = WerkstoffGrp();
    return grp ? FactorOf(grp) : nullptr;
}

double Tk40BohrungRundrohr::CalcOffset(tdb40::TTDB40ParamBohrungWerkstoffGrp* AGrp)
{
    // FactorOf of the three kinds dereferences AGrp unchecked, so the caller must pass a group. A
    // missing node gives offset 0, and the bore then has the nozzle's diameter.
    tdb40::TTDB40ParamBohrungFactorRundRohr* factor = FactorOf(AGrp);
    return factor ? factor->GetOffset(FKammerDurchm, KammerWandst(), StutzenDurchm(), StutzenWandst()) : 0;
}

TOCC_Node* Tk40BohrungRundrohr::CreateGraphic3D(TOCC_Assembly* AParent, double AOverlapTop, double AOverlapBottom)
{
    // The cutter is a straight cylinder whatever the kind. With wall 5, top overlap 10 and bottom
    // overlap 2 it is 17 high and stands from -7 to 10.
    return MakeCylinder(AParent, AOverlapTop, AOverlapBottom);
}

// -- set on

double Tk40BohrungRundrohrAufgesetzt::GetKammerSattelHoehe() const
{
    // Height above the tube axis at which the nozzle's inner radius meets the tube's outer face. A
    // tube of 100 and an inner diameter of 60 give sqrt(2500 - 900) = 40. A nozzle as wide as the
    // tube or wider gives 0.
    const double R = KammerDurchm() / 2;
    const double ri = StutzenInnenDurchm() / 2;
    return SqrtOrZero(R * R - ri * ri);
}

double Tk40BohrungRundrohrAufgesetzt::GetStutzenSattelHoehe() const
{
    // The rest of the tube radius, so both heights add up to it: 50 - 40 = 10 in the same example.
    return KammerDurchm() / 2 - GetKammerSattelHoehe();
}

TNLGraphicGroup* Tk40BohrungRundrohrAufgesetzt::CreateGraphic(TNLSight ASight, int32_t ABrushID)
{
    TNLGraphicGroup* group = Tk40Bohrung::CreateGraphic(ASight, ABrushID);
    // The lower curve follows the tube's inner face one wall below zero, the upper one its outer
    // face at zero. Both use the nozzle's inner radius, not the bore diameter.
    if (IsSeitenansicht(ASight))
        AddSattel(group, -Wandst(), KammerInnenDurchm() / 2, StutzenInnenDurchm() / 2, 0, KammerDurchm() / 2,
                  StutzenInnenDurchm() / 2);
    return group;
}

tdb40::TTDB40ParamBohrungFactorRundRohr* Tk40BohrungRundrohrAufgesetzt::FactorOf(tdb40::TTDB40ParamBohrungWerkstoffGrp* AGrp) const
{
    return AGrp->Rundrohr() ? AGrp->Rundrohr()->Aufgesetzt() : nullptr;
}

// -- passed through

QString Tk40BohrungRundrohrDurchgefuehrt::NamePrefix() const { return QStringLiteral("Rundrohr Durchgeführt "); }

double Tk40BohrungRundrohrDurchgefuehrt::GetKammerSattelHoehe() const
{
    // Here the nozzle's outer radius meets the tube's inner face, and the wall is added on top.
    // Tube 100, wall 5 and nozzle 54 give sqrt(45 * 45 - 27 * 27) + 5 = 36 + 5 = 41.
    const double Ri = KammerDurchm() / 2 - KammerWandst();
    const double r = StutzenDurchm() / 2;
    return SqrtOrZero(Ri * Ri - r * r) + KammerWandst();
}

double Tk40BohrungRundrohrDurchgefuehrt::GetStutzenSattelHoehe() const
{
    const double Ri = KammerDurchm() / 2 - KammerWandst();
    const double r = StutzenDurchm() / 2;
    // Depth of the curve below the top of the inner face, 45 - 36 = 9 with those sizes; it grows
    // to the whole inner radius once the nozzle is as wide as the tube inside.
    return Ri - SqrtOrZero(Ri * Ri - r * r);
}

TNLGraphicGroup* Tk40BohrungRundrohrDurchgefuehrt::CreateGraphic(TNLSight ASight, int32_t ABrushID)
{
    TNLGraphicGroup* group = Tk40Bohrung::CreateGraphic(ASight, ABrushID);
    // Zero lies on the inner face here, so the outer curve is drawn one wall above it. The radius
    // is that of the bore, including the offset from Execute.
    if (IsSeitenansicht(ASight))
        AddSattel(group, Wandst(), KammerDurchm() / 2, Durchm() / 2, 0, KammerInnenDurchm() / 2, Durchm() / 2);
    return group;
}

tdb40::TTDB40ParamBohrungFactorRundRohr* Tk40BohrungRundrohrDurchgefuehrt::FactorOf(tdb40::TTDB40ParamBohrungWerkstoffGrp* AGrp) const
{
    return AGrp->Rundrohr() ? AGrp->Rundrohr()->Durchgef() : nullptr;
}

// -- T piece

QString Tk40BohrungRundrohrTStueck::NamePrefix() const { return QStringLiteral("Rundrohr T-Stück "); }

TNLGraphicGroup* Tk40BohrungRundrohrTStueck::CreateGraphic(TNLSight ASight, int32_t ABrushID)
{
    TNLGraphicGroup* group = Tk40Bohrung::CreateGraphic(ASight, ABrushID);
    if (IsSeitenansicht(ASight)) {
        const double R = KammerDurchm() / 2;
        const double ri = StutzenInnenDurchm() / 2;
        const double t = KammerWandst();
        // Two narrow triangles that meet on the tube axis at (0, -R), which is why that point
        // comes three times. With R 50, wall 5 and ri 45 the right one runs from (0, -50) to (45,
        // -5) and (45, 0).
        group->AddPolygon({TNLPoint2d(0, -R), TNLPoint2d(ri, -t), TNLPoint2d(ri, 0), TNLPoint2d(0, -R),
                           TNLPoint2d(-ri, -t), TNLPoint2d(-ri, 0), TNLPoint2d(0, -R)});
    }
    return group;
}

tdb40::TTDB40ParamBohrungFactorRundRohr* Tk40BohrungRundrohrTStueck::FactorOf(tdb40::TTDB40ParamBohrungWerkstoffGrp* AGrp) const
{
    return AGrp->Rundrohr() ? AGrp->Rundrohr()->TStueck() : nullptr;
}

NL_REGISTER_CLASS(Tk40BohrungRundrohr, "K40.Bohrung.Rundrohr")
{
    using C = Tk40BohrungRundrohr;
    c.Field(u"FRundrohrAnschlussTyp", &C::FRundrohrAnschlussTyp).IO();
    c.Field(u"FKammerDurchm", &C::FKammerDurchm).IO();
    c.Field(u"FB", &C::FB).IO();
    c.Property(u"RundrohrAnschlussTyp", &C::RundrohrAnschlussTyp).Attr<ReadOnlyAttribute>();
    c.Property(u"KammerDurchm", &C::KammerDurchm).Attr<ReadOnlyAttribute>();
    c.Property(u"KammerInnenDurchm", &C::KammerInnenDurchm).Attr<ReadOnlyAttribute>();
    c.Property(u"KammerSattelHoehe", &C::KammerSattelHoehe).Attr<ReadOnlyAttribute>();
    c.Property(u"StutzenSattelHoehe", &C::StutzenSattelHoehe).Attr<ReadOnlyAttribute>();
    c.Property(u"B", &C::B, &C::SetB);
}
NL_REGISTER_CLASS(Tk40BohrungRundrohrAufgesetzt, "K40.Bohrung.Rundrohr.Aufgesetzt") {}
NL_REGISTER_CLASS(Tk40BohrungRundrohrDurchgefuehrt, "K40.Bohrung.Rundrohr.Durchgefuehrt") {}
NL_REGISTER_CLASS(Tk40BohrungRundrohrTStueck, "K40.Bohrung.Rundrohr.TStueck") {}

void RegisterTypesOfTk40BohrungRundrohr()
{
    TypeOf<Tk40BohrungRundrohr>();
    TypeOf<Tk40BohrungRundrohrAufgesetzt>();
    TypeOf<Tk40BohrungRundrohrDurchgefuehrt>();
    TypeOf<Tk40BohrungRundrohrTStueck>();
}

} // namespace k40
