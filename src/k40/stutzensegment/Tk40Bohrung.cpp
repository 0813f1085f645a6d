/*
 * Works out the hole drilled into a chamber wall for a nozzle. The constructor stores the chamber
 * and nozzle data, and Execute turns them into an offset, a hole diameter and a hole depth, using
 * drilling parameters found through the parent product. Name, weld length and cylinder read those
 * stored results, so Execute has to run first and again after an input changes. The registration
 * at the end publishes inputs and results to the object system.
 */
#include "k40/stutzensegment/Tk40Bohrung.h"

#include "k40/intf/Ik40Product.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/occ/TCylinderPart.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/util/Format.h"
#include "tdb40/TDB40ParamGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/param/TDB40ParamBohrung.h"

#include <numbers>

using namespace nlib;

namespace k40 {

// Only the inputs are set here; offset, diameter and wall thickness get their values in Execute.
Tk40Bohrung::Tk40Bohrung(TNLCustomNode* parent, int32_t AKammerIndex, TNLSide ASide, tdb40::TWerkstoffTyp AWerkstoffTyp,
                         double AKammerWandst, double AStutzenDurchm, double AStutzenWandst)
    : TNLSVAction(parent),
      FKammerIndex(AKammerIndex),
      FSide(ASide),
      FWerkstoffTyp(AWerkstoffTyp),
      FKammerWandst(AKammerWandst),
      FStutzenDurchm(AStutzenDurchm),
      FStutzenWandst(AStutzenWandst)
{
}

// Returns null when any link is absent: no product above this node, no database root, no parameter
// group or no drilling group. Callers must treat null as "no offset".
tdb40::TTDB40ParamBohrungWerkstoffGrp* Tk40Bohrung::WerkstoffGrp() const
{
    // The search goes up the parents, so the result depends on where this action hangs in the
    // tree.
    auto* product = FindParentIntfOrNil<Ik40Product>();
    tdb40::TTDBRoot* root = product ? product->GetTDBRoot() : nullptr;
    tdb40::TTDB40ParamBohrungGrp* grp = root && root->ParamGrp() ? root->ParamGrp()->BohrungenParamGrp() : nullptr;
    if (!grp)
        return nullptr;
    switch (FWerkstoffTyp) {
    case tdb40::TWerkstoffTyp::wsStahl:
        return grp->Stahl();
    case tdb40::TWerkstoffTyp::wsEdelstahl:
        return grp->Edelstahl();
    default:
        // The parts database knows drilling factors of steel and stainless only: no offset.
        return nullptr;
    }
}

void Tk40Bohrung::Execute()
{
    TNLSVAction::Execute();
    tdb40::TTDB40ParamBohrungWerkstoffGrp* grp = WerkstoffGrp();
    // Without a parameter group the offset is 0 rather than an error, and the hole gets exactly
    // the nozzle diameter. For a nozzle of 60.3, a calculated offset of 2 gives 62.3, a missing
    // group 60.3.
    FOffset = grp ? CalcOffset(grp) : 0;
    FDurchm = FStutzenDurchm + FOffset;
    // The hole goes through the whole chamber wall, so its depth is the chamber's wall thickness,
    // not the nozzle's.
    FWandst = FKammerWandst;
}

// Both numbers are rounded to two decimals, so holes that differ by less can end up with the same
// name.
QString Tk40Bohrung::GetName() { return NamePrefix() + Format(u"Ø%.2f x %.2f", {FDurchm, FWandst}); }

double Tk40Bohrung::GetSchweissnahtLaenge() const { return FDurchm * std::numbers::pi; }

// The group carries the brush but no shapes. It is newly allocated on each call and handed over as
// a raw pointer.
TNLGraphicGroup* Tk40Bohrung::CreateGraphic(TNLSight, int32_t ABrushID)
{
    auto* group = new TNLGraphicGroup;
    group->SetBrushID(ABrushID);
    return group;
}

// Adds nothing to the assembly, so callers must cope with null; the solid is built by
// MakeCylinder.
TOCC_Node* Tk40Bohrung::CreateGraphic3D(TOCC_Assembly*, double, double) { return nullptr; }

TOCC_Node* Tk40Bohrung::MakeCylinder(TOCC_Assembly* AParent, double AOverlapTop, double AOverlapBottom) const
{
    if (!AParent)
        return nullptr;
    auto* zylinder = AParent->AddNew<TCylinderPart>(QStringLiteral("Bohrung"));
    zylinder->SetDiameter(FDurchm);
    // The cylinder reaches past the wall on both sides. With a wall of 5, a top overlap of 1 and a
    // bottom overlap of 2, the height is 8 and the position -7; measured upward from there it ends
    // at +1, with the wall between -5 and 0.
    zylinder->SetHeight(AOverlapTop + FWandst + AOverlapBottom);
    zylinder->SetPosZ(-(FWandst + AOverlapBottom));
    return zylinder;
}

namespace {

// Marks a property as read-only and gives it an edit attribute and a caption, the same text
// serving for both caption arguments.
template<class P>
void Inspector(P&& p, QStringView caption)
{
    p.template Attr<ReadOnlyAttribute>().template Attr<EditAttribute>(0).template Attr<CaptionAttribute>(caption, caption);
}

} // namespace

NL_REGISTER_CLASS(Tk40Bohrung, "K40.Bohrung")
{
    using C = Tk40Bohrung;
    c.Field(u"FKammerIndex", &C::FKammerIndex).IO();
    c.Field(u"FSide", &C::FSide).IO();
    c.Field(u"FWerkstoffTyp", &C::FWerkstoffTyp).IO();
    c.Field(u"FKammerWandst", &C::FKammerWandst).IO();
    c.Field(u"FStutzenDurchm", &C::FStutzenDurchm).IO();
    c.Field(u"FStutzenWandst", &C::FStutzenWandst).IO();
    // The three results are registered with IO() just like the six inputs above.
    c.Field(u"FOffset", &C::FOffset).IO();
    c.Field(u"FDurchm", &C::FDurchm).IO();
    c.Field(u"FWandst", &C::FWandst).IO();
    // Properties registered without the Inspector helper are read-only too, but get no edit
    // attribute and no caption.
    c.Property(u"KammerIndex", &C::KammerIndex).Attr<ReadOnlyAttribute>();
    c.Property(u"Side", &C::Side).Attr<ReadOnlyAttribute>();
    c.Property(u"WerkstoffTyp", &C::WerkstoffTyp).Attr<ReadOnlyAttribute>();
    Inspector(c.Property(u"KammerWandst", &C::KammerWandst), u"Kammer Wandstärke");
    Inspector(c.Property(u"StutzenDurchm", &C::StutzenDurchm), u"Stutzen Durchmesser");
    Inspector(c.Property(u"StutzenInnenDurchm", &C::StutzenInnenDurchm), u"Stutzen Innendurchmesser");
    Inspector(c.Property(u"StutzenWandst", &C::StutzenWandst), u"Stutzen Wandstärke");
    c.Property(u"Offset", &C::Offset).Attr<ReadOnlyAttribute>();
    Inspector(c.Property(u"Durchm", &C::Durchm), u"Bohrungs Durchmesser");
    Inspector(c.Property(u"Wandst", &C::Wandst), u"Bohrungs Wandstärke");
    c.Property(u"SchweissnahtLaenge", &C::SchweissnahtLaenge).Attr<ReadOnlyAttribute>();
}

void RegisterTypesOfTk40Bohrung() { TypeOf<Tk40Bohrung>(); }

} // namespace k40
