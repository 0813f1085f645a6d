/*
 * Holds the result of a valve search for a nozzle: a link to the valve found plus copies of its
 * sizes. Execute in the base class only clears these; a derived kind runs that first, then looks
 * up its valve and passes it to SetArmatur, which fills them. Tk40CalcStandardArmatur does so with
 * a valve standard and the nozzle's dimension. GetGraphic draws from the link alone, so it gives
 * an empty group until a valve is set.
 */
#include "k40/calculate/Tk40CalcArmatur.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLink.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "tdb40/armatur/TDB40Armatur.h"
#include "tdb40/armatur/TDB40ArmaturGrpStandard.h"
#include "tdb40/armatur/TDB40Bedienelement.h"
#include "tdb40/armatur/TDB40StandardArmatur.h"
#include "tdb40/grunddaten/TDB40Dimension.h"

#include <utility>

using namespace nlib;
using namespace tdb40;

namespace k40 {

Tk40CalcArmatur::Tk40CalcArmatur(TNLCustomNode* parent) : Tk40Calculate(parent), FArmaturLink(new TTDB40ArmaturLink(this)) {}

Tk40CalcArmatur::Tk40CalcArmatur(TNLCustomNode* parent, TStutzenTyp AStutzenTyp, TCustomDimension* ADimension, TNenndruckTyp ANenndruck)
    : Tk40Calculate(parent, TWerkstoffTyp::wsNone, 0), FStutzenTyp(AStutzenTyp), FDimension(ADimension), FNenndruck(ANenndruck),
      FArmaturLink(new TTDB40ArmaturLink(this))
{
}

// Defined here, where TNLLink is a complete type; the header only declares it.
Tk40CalcArmatur::~Tk40CalcArmatur() = default;

TTDB40Armatur* Tk40CalcArmatur::Armatur() const { return FArmaturLink->TypedObject(); }

void Tk40CalcArmatur::Execute()
{
    Tk40Calculate::Execute();
    // Link and sizes are cleared together, so a repeated run that finds no valve keeps nothing of
    // the earlier one.
    FArmaturLink->SetTypedObject(nullptr);
    FBreite = FHoehe = FAusladungMin = FAusladungMax = FBedienElemLaenge = 0;
}

// Resets no size itself: with a null valve, or one without operating element, the fields it skips
// keep their values. They are 0 only because Execute cleared them before, so call it after that.
void Tk40CalcArmatur::SetArmatur(TTDB40Armatur* AArmatur)
{
    FArmaturLink->SetTypedObject(AArmatur);
    if (!AArmatur)
        return;
    FBreite = AArmatur->Breite();
    FHoehe = AArmatur->Hoehe();
    // A valve without operating element projects nothing.
    if (TTDB40Bedienelement* element = AArmatur->Bedienelement()) {
        FAusladungMin = element->AusladungMin();
        FAusladungMax = element->AusladungMax();
        FBedienElemLaenge = element->Laenge();
    }
}

TNLGraphicGroup* Tk40CalcArmatur::GetGraphic(TNLSight ASight, TSchaltrichtung ASchaltRichtung, bool AGedreht)
{
    auto* group = new TNLGraphicGroup;
    // The valve may have no symbol for this view; then nothing is added and the caller still gets
    // a group, not null.
    if (TTDB40Armatur* armatur = Armatur())
        if (TNLGraphicGroup* symbol = armatur->GetGraphic(ASight, ASchaltRichtung, AGedreht))
            group->Add(symbol);
    return group;
}

// Leaves the standard at null, so Execute on such an object clears the results and searches for
// nothing.
Tk40CalcStandardArmatur::Tk40CalcStandardArmatur(TNLCustomNode* parent) : Tk40CalcArmatur(parent) {}

Tk40CalcStandardArmatur::Tk40CalcStandardArmatur(TNLCustomNode* parent, TTDB40StdArmaturNorm* AArmaturNorm, TStutzenTyp AStutzenTyp,
                                                 TCustomDimension* ADimension, TNenndruckTyp ANenndruck)
    : Tk40CalcArmatur(parent, AStutzenTyp, ADimension, ANenndruck), FArmaturNorm(AArmaturNorm)
{
}

void Tk40CalcStandardArmatur::Execute()
{
    // Must come first, since it clears what SetArmatur fills below.
    Tk40CalcArmatur::Execute();
    // A search without a match passes null on: the link stays empty and the sizes 0, and no error
    // is raised here.
    if (FArmaturNorm)
        SetArmatur(FArmaturNorm->FindStdArmatur(Dimension()));
}

NL_REGISTER_CLASS(Tk40CalcArmatur, "K40.Calculate.Armatur")
{
    using C = Tk40CalcArmatur;
    // Only the link and the sizes are marked for storing. Nozzle type, nominal pressure and the
    // other inputs come from the constructor, so stored results can be read without a new run, but
    // a new run needs the inputs again.
    c.Field(u"FArmaturLink", &C::FArmaturLink).IO();
    c.Field(u"FBreite", &C::FBreite).IO();
    c.Field(u"FHoehe", &C::FHoehe).IO();
    c.Field(u"FAusladungMin", &C::FAusladungMin).IO();
    c.Field(u"FAusladungMax", &C::FAusladungMax).IO();
    c.Field(u"FBedienElemLaenge", &C::FBedienElemLaenge).IO();
    c.Property(u"StutzenTyp", &C::StutzenTyp);
    c.Property(u"Nenndruck", &C::Nenndruck);
    c.Property(u"Armatur", &C::Armatur);
    c.Property(u"Breite", &C::Breite);
    c.Property(u"Hoehe", &C::Hoehe);
    c.Property(u"AusladungMin", &C::AusladungMin);
    c.Property(u"AusladungMax", &C::AusladungMax);
    c.Property(u"BedienElemLaenge", &C::BedienElemLaenge);
}

// Adds no field of its own; the standard is an input and is not stored.
NL_REGISTER_CLASS(Tk40CalcStandardArmatur, "K40.Calculate.Armatur.Standard") {}

void RegisterTypesOfTk40CalcArmatur()
{
    TypeOf<Tk40CalcArmatur>();
    TypeOf<Tk40CalcStandardArmatur>();
}

} // namespace k40
