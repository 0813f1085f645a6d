/*
 * Works out the offset, outline and 3D cutter for bores into the flat walls of a rectangular
 * chamber. As with the round tube, the family base does the lookup and the drawing, and the kinds
 * pick their factor node through FactorOf. Only the sleeve changes the cutter as well. Outline and
 * cutter read the diameter and depth that Execute sets, so Execute must have run before either is
 * asked for.
 */
#include "k40/stutzensegment/Tk40BohrungVierkant.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/math/SharedArray.h"
#include "nlib/occ/TCylinderPart.h"
#include "tdb40/param/TDB40ParamBohrung.h"

using namespace nlib;

namespace k40 {

// Breadth and height of the chamber serve the offset lookup in this class; the outline and the
// cutter do without them, since the wall is flat.
Tk40BohrungVierkant::Tk40BohrungVierkant(TNLCustomNode* parent, int32_t AKammerIndex, TNLSide ASide,
                                         tdb40::TWerkstoffTyp AWerkstoffTyp, double AKammerBreite, double AKammerHoehe,
                                         double AKammerWandst, double AStutzenDurchm, double AStutzenWandst)
    : Tk40Bohrung(parent, AKammerIndex, ASide, AWerkstoffTyp, AKammerWandst, AStutzenDurchm, AStutzenWandst),
      FKammerBreite(AKammerBreite),
      FKammerHoehe(AKammerHoehe)
{
}

tdb40::TTDB40ParamBohrungFactorVierkant* Tk40BohrungVierkant::GetBohrungFactor(tdb40::TWerkstoffTyp)
{
    tdb40::TTDB40ParamBohrungWerkstoffGrp* grp = WerkstoffGrp();
    return grp ? FactorOf(grp) : nullptr;
}

double Tk40BohrungVierkant::CalcOffset(tdb40::TTDB40ParamBohrungWerkstoffGrp* AGrp)
{
    // AGrp must not be null, as the FactorOf overrides dereference it at once. Without a node the
    // offset is 0.
    tdb40::TTDB40ParamBohrungFactorVierkant* factor = FactorOf(AGrp);
    return factor ? factor->GetOffset(FKammerBreite, FKammerHoehe, KammerWandst(), StutzenDurchm(), StutzenWandst()) : 0;
}

TNLGraphicGroup* Tk40BohrungVierkant::CreateGraphic(TNLSight ASight, int32_t ABrushID)
{
    TNLGraphicGroup* group = Tk40Bohrung::CreateGraphic(ASight, ABrushID);
    // A bore whose Execute has not run has depth 0 too, so it also ends here with the group as the
    // base made it.
    if (IsZero(Wandst(), 1e-12))
        return group;
    const double r = Durchm() / 2;
    switch (ASight) {
    case TNLSight::Above:
    case TNLSight::Under:
        group->AddPolygon(CirclePoints(0, 0, r));
        break;
    case TNLSight::Front:
    case TNLSight::Behind:
    case TNLSight::Left:
    case TNLSight::Right:
        // The wall's outer face lies at zero and the hole goes down from it: diameter 62 and wall
        // 5 give a rectangle from (-31, 0) to (31, -5).
        group->AddPolygon({TNLPoint2d(-r, 0), TNLPoint2d(r, 0), TNLPoint2d(r, -Wandst()), TNLPoint2d(-r, -Wandst())});
        break;
    default:
        break;
    }
    return group;
}

TOCC_Node* Tk40BohrungVierkant::CreateGraphic3D(TOCC_Assembly* AParent, double AOverlapTop, double AOverlapBottom)
{
    return MakeCylinder(AParent, AOverlapTop, AOverlapBottom);
}

tdb40::TTDB40ParamBohrungFactorVierkant* Tk40BohrungVierkantAufgesetzt::FactorOf(tdb40::TTDB40ParamBohrungWerkstoffGrp* AGrp) const
{
    // The node for rectangular chambers may be missing in the group; null then leads to offset 0
    // in CalcOffset.
    return AGrp->Vierkant() ? AGrp->Vierkant()->Aufgesetzt() : nullptr;
}

QString Tk40BohrungVierkantDurchgefuehrt::NamePrefix() const { return QStringLiteral("Vierkant Durchgeführt "); }

tdb40::TTDB40ParamBohrungFactorVierkant* Tk40BohrungVierkantDurchgefuehrt::FactorOf(tdb40::TTDB40ParamBohrungWerkstoffGrp* AGrp) const
{
    return AGrp->Vierkant() ? AGrp->Vierkant()->Durchgef() : nullptr;
}

QString Tk40BohrungVierkantHuelse::NamePrefix() const { return QStringLiteral("Vierkant Hülse "); }

tdb40::TTDB40ParamBohrungFactorVierkant* Tk40BohrungVierkantHuelse::FactorOf(tdb40::TTDB40ParamBohrungWerkstoffGrp* AGrp) const
{
    // A sleeve has a factor node of its own, so its offset is independent of that for a nozzle
    // passed through the wall.
    return AGrp->Vierkant() ? AGrp->Vierkant()->TypQDurchgef() : nullptr;
}

TOCC_Node* Tk40BohrungVierkantHuelse::CreateGraphic3D(TOCC_Assembly* AParent, double AOverlapTop, double AOverlapBottom)
{
    // The parent builds the cylinder first, so height and position stay those of the other kinds
    // and only the diameter is replaced. For a sleeve of 60 with offset 2 the bore is 62, yet the
    // cutter becomes 60. A null node passes through the cast untouched and is returned as it is.
    TOCC_Node* node = Tk40BohrungVierkant::CreateGraphic3D(AParent, AOverlapTop, AOverlapBottom);
    // The sleeve is welded into the walls: the body loses the sleeve's outer size, not the bore's.
    if (auto* zylinder = dynamic_cast<TCylinderPart*>(node))
        zylinder->SetDiameter(StutzenDurchm());
    return node;
}

NL_REGISTER_CLASS(Tk40BohrungVierkant, "K40.Bohrung.Vierkant")
{
    using C = Tk40BohrungVierkant;
    c.Field(u"FKammerBreite", &C::FKammerBreite).IO();
    c.Field(u"FKammerHoehe", &C::FKammerHoehe).IO();
    c.Property(u"KammerBreite", &C::KammerBreite).Attr<ReadOnlyAttribute>();
    c.Property(u"KammerHoehe", &C::KammerHoehe).Attr<ReadOnlyAttribute>();
}
// The kinds add no fields or properties of their own, so their entries stay empty; the chamber
// sizes are registered once, with the family base.
NL_REGISTER_CLASS(Tk40BohrungVierkantAufgesetzt, "K40.Bohrung.Vierkant.Aufgesetzt") {}
NL_REGISTER_CLASS(Tk40BohrungDoppelkammerAufgesetzt, "K40.Bohrung.Vierkant.Aufgesetzt.Doppelkammer") {}
NL_REGISTER_CLASS(Tk40BohrungVierkantDurchgefuehrt, "K40.Bohrung.Vierkant.Durchgefuehrt") {}
NL_REGISTER_CLASS(Tk40BohrungVierkantHuelse, "K40.Bohrung.Vierkant.Huelse") {}

void RegisterTypesOfTk40BohrungVierkant()
{
    TypeOf<Tk40BohrungVierkant>();
    TypeOf<Tk40BohrungVierkantAufgesetzt>();
    TypeOf<Tk40BohrungDoppelkammerAufgesetzt>();
    TypeOf<Tk40BohrungVierkantDurchgefuehrt>();
    TypeOf<Tk40BohrungVierkantHuelse>();
}

} // namespace k40
