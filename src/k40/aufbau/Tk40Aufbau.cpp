/*
 * Supplies the display names of the build-up kinds and draws each element's symbol as a group of
 * polygons and lines. GetGraphic makes the root group, lets AufbauDrawSymbol choose the shapes by
 * kind and adds a frame when the element is selected. Most symbols sort their shapes into
 * sub-groups that AufbauSymbol creates on first use, while the simple pipe shapes go straight into
 * the root. The symbols share a square cell from -50 to 50 in both directions, with negative y at
 * the top and pipes meeting the cell's edge at 50.
 */
#include "k40/aufbau/Tk40Aufbau.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"

#include <memory>

using namespace nlib;

namespace k40 {

QString AufbauTypName(Tk40AufbauTyp ATyp)
{
    // Indexed by the enumerator's value, so the texts must keep the order of the names registered
    // for the enumeration below: index 7 is "Rohrstück" here and Rohrstueck there.
    static const char16_t* const kNames[] = {
        u"", u"Absperrorgan", u"Absperrorgan mit Entleerung", u"Absperrorgan mit Thermometer", u"Regelventil links",
        u"Regelventil rechts", u"Benutzerdefiniert", u"Rohrstück", u"T-Stück links", u"T-Stück rechts",
        u"Kurzschluss links", u"Kurzschluss rechts", u"Lufttopf", u"Mischer links", u"Mischer rechts",
        u"Mischerblock links", u"Mischerblock rechts", u"Pumpe Vorlauf", u"Pumpe Rücklauf",
        u"Pumpe mit Rückschlagklappe Vorlauf", u"Pumpe mit Rückschlagklappe Rücklauf",
    };
    const auto i = size_t(ATyp);
    // A value past the table gives an empty text instead of reading beyond it; None gives an empty
    // one too.
    return i < std::size(kNames) ? QString::fromUtf16(kNames[i]) : QString();
}

bool AufbauTypTitelEnabled(Tk40AufbauTyp ATyp)
{
    // Apart from None, the kinds listed are those drawn straight into the root: they have no
    // fitting group whose brush could show a title.
    switch (ATyp) {
    case Tk40AufbauTyp::None:
    case Tk40AufbauTyp::Rohrstueck:
    case Tk40AufbauTyp::TStueckLi:
    case Tk40AufbauTyp::TStueckRe:
    case Tk40AufbauTyp::Lufttopf:
        return false;
    default:
        // A kind beyond the table (a damaged file) takes no title either.
        return uint8_t(ATyp) <= uint8_t(Tk40AufbauTyp::PumpeRSKrl);
    }
}

namespace {

/// The sub-groups a symbol draws into: the pipe, the fitting (its brush tells whether the
/// element has a title) and, for the mixer block, the frame.
class AufbauSymbol {
public:
    AufbauSymbol(TNLGraphicGroup* ARoot, bool ATitled) : FRoot(ARoot), FTitled(ATitled) {}

    TNLGraphicGroup* Frame()
    {
        // Each group is made at its first request, so a symbol gets no empty groups, and the order
        // of the first requests is the order of the groups in the root.
        if (!FFrame) {
            FFrame = FRoot->AddGroup();
            FFrame->SetBrushID(52);
            FFrame->SetPenID(2);
        }
        return FFrame;
    }
    TNLGraphicGroup* Pipe()
    {
        if (!FPipe) {
            FPipe = FRoot->AddGroup();
            FPipe->SetBrushID(52);
        }
        return FPipe;
    }
    TNLGraphicGroup* Fitting()
    {
        if (!FFitting) {
            FFitting = FRoot->AddGroup();
            // The brush is chosen once, when the group is made. A title that changes between empty
            // and filled shows only in a graphic fetched anew.
            FFitting->SetBrushID(FTitled ? 54 : 53);
        }
        return FFitting;
    }
    /// The two pipe ends above and below the valve's seat, and the seat as a bow tie.
    void ValveBody()
    {
        ValvePipes();
        // The corner order makes the two long edges cross at (0, 0), which gives two triangles
        // meeting at their tips. Listing the corners in turn would give a plain rectangle.
        Fitting()->AddPolygon({-20, -30, 20, 30, -20, 30, 20, -30});
    }
    void ValvePipes()
    {
        // The two pieces leave y from -30 to 30 free for whatever is put between them: the bow
        // tie, or the box of Userdef.
        Pipe()->AddPolygon({10, -30, 10, -50, -10, -50, -10, -30});
        Pipe()->AddPolygon({10, 30, 10, 50, -10, 50, -10, 30});
    }
    static void Circle(TNLGraphicGroup* AGroup, double AX, double AY, double ARadius)
    {
        AGroup->AddPolygon()->AddCircle(AX, AY, ARadius);
    }
    static void Rectangle(TNLGraphicGroup* AGroup, double AX1, double AY1, double AX2, double AY2)
    {
        AGroup->AddPolygon()->AddRectangle(AX1, AY1, AX2, AY2);
    }

private:
    TNLGraphicGroup* FRoot;
    bool FTitled;
    TNLGraphicGroup* FFrame = nullptr;
    TNLGraphicGroup* FPipe = nullptr;
    TNLGraphicGroup* FFitting = nullptr;
};

/// -1 for the left or flow-line variant of a paired kind, +1 for the other.
double AufbauSymbolSide(Tk40AufbauTyp ATyp)
{
    // Kinds without a partner also get +1, but their drawing does not use it. A new left or
    // flow-line kind has to be listed here, or it is drawn like its counterpart.
    switch (ATyp) {
    case Tk40AufbauTyp::RegelventilLi:
    case Tk40AufbauTyp::TStueckLi:
    case Tk40AufbauTyp::KurzschlussLi:
    case Tk40AufbauTyp::MischerLi:
    case Tk40AufbauTyp::MischerblockLi:
    case Tk40AufbauTyp::PumpeVL:
    case Tk40AufbauTyp::PumpeRSKvl:
        return -1;
    default:
        return 1;
    }
}

/// Draws the kind's shapes; false for a kind without symbol.
bool AufbauDrawSymbol(TNLGraphicGroup* ARoot, Tk40AufbauTyp ATyp, bool ATitled)
{
    AufbauSymbol sym(ARoot, ATitled);
    // Multiplying by s mirrors a shape: the valves, branches and mixers use it on x, the pumps on
    // y. So 30 * s is -30 for RegelventilLi and 30 for RegelventilRe.
    const double s = AufbauSymbolSide(ATyp);
    switch (ATyp) {
    case Tk40AufbauTyp::Absperrorgan:
        sym.ValveBody();
        return true;
    case Tk40AufbauTyp::AbsperrorganEntleerung:
        sym.ValveBody();
        // One closed outline: a stub of height 3 leaves the right edge of the lower pipe end at x
        // = 10 and ends in a small cross between x = 24 and 30.
        sym.Pipe()->AddPolygon({10, 33, 24, 33, 24, 30, 27, 30, 27, 33, 30, 33, 30, 36, 27, 36, 27, 39, 24, 39, 24, 36,
                                10, 36});
        return true;
    case Tk40AufbauTyp::AbsperrorganThermometer:
        sym.ValveBody();
        // The circle spans y from -45 to -25 and so lies over the upper pipe end; the slanted line
        // crosses it through the centre.
        AufbauSymbol::Circle(sym.Fitting(), 0, -35, 10);
        sym.Fitting()->AddPolyline({-5, -40, 5, -30});
        return true;
    case Tk40AufbauTyp::RegelventilLi:
    case Tk40AufbauTyp::RegelventilRe:
        sym.ValveBody();
        // The stem runs from the seat to 20 * s and the circle begins at 15 * s, so the two
        // overlap by 5 and no gap shows.
        sym.Pipe()->AddPolygon({20 * s, -3, 0, -3, 0, 3, 20 * s, 3});
        AufbauSymbol::Circle(sym.Fitting(), 30 * s, 0, 15);
        return true;
    case Tk40AufbauTyp::Userdef:
        sym.ValvePipes();
        sym.Fitting()->AddPolygon({-30, -30, -30, 30, 30, 30, 30, -30});
        return true;
    // The single-group symbols draw into the root, which carries the pipe's brush.
    case Tk40AufbauTyp::Rohrstueck:
        ARoot->SetBrushID(52);
        ARoot->AddPolygon({-10, -50, 10, -50, 10, 50, -10, 50});
        return true;
    case Tk40AufbauTyp::TStueckLi:
    case Tk40AufbauTyp::TStueckRe:
        ARoot->SetBrushID(52);
        // The branch lies opposite to the side in the name: for TStueckLi s is -1, so -50 * s is
        // 50 and the branch reaches the right edge of the cell.
        ARoot->AddPolygon({10 * s, -50, -10 * s, -50, -10 * s, -10, -50 * s, -10, -50 * s, 10, -10 * s, 10, -10 * s, 50,
                           10 * s, 50});
        return true;
    case Tk40AufbauTyp::KurzschlussLi:
    case Tk40AufbauTyp::KurzschlussRe:
        sym.Pipe()->AddPolygon({10 * s, -50, -10 * s, -50, -10 * s, -10, -20 * s, -10, -20 * s, 10, -10 * s, 10,
                                -10 * s, 50, 10 * s, 50});
        // The base at -20 * s sits on the end of the stub drawn above, and the tip touches the
        // cell's edge.
        sym.Fitting()->AddPolygon({-50 * s, 0, -20 * s, -20, -20 * s, 20});
        return true;
    case Tk40AufbauTyp::Lufttopf:
        ARoot->SetBrushID(52);
        ARoot->AddPolygon({-10, -50, -10, -28, -20, -20, -20, 30, -10, 38, 10, 38, 20, 30, 20, -20, 10, -28, 10, -50});
        ARoot->AddPolyline({-20, -20, 20, -20});
        ARoot->AddPolyline({-20, 30, 20, 30});
        ARoot->AddPolyline({-10, -28, 10, -28});
        // A thin line leaves the bottom of the vessel, passes below it and climbs on the right to
        // y = 15, where the next line crosses it. It stops at y = 48, so the symbol has a pipe
        // connection at the top only.
        ARoot->AddPolyline({0, 38, 0, 48, 30, 48, 30, 15});
        ARoot->AddPolyline({25, 20, 35, 20});
        return true;
    case Tk40AufbauTyp::MischerLi:
    case Tk40AufbauTyp::MischerRe:
        sym.ValveBody();
        sym.Pipe()->AddPolygon({-30 * s, -10, -50 * s, -10, -50 * s, 10, -30 * s, 10});
        sym.Pipe()->AddPolygon({20 * s, -3, 0, -3, 0, 3, 20 * s, 3});
        // The third triangle has its tip at (0, 0) like the two of the bow tie, and its base meets
        // the side pipe at -30 * s. The side pipe lies opposite to the circle: for MischerLi the
        // pipe is on the right and the circle on the left.
        sym.Fitting()->AddPolygon({0, 0, -30 * s, 20, -30 * s, -20});
        AufbauSymbol::Circle(sym.Fitting(), 30 * s, 0, 15);
        return true;
    case Tk40AufbauTyp::MischerblockLi:
    case Tk40AufbauTyp::MischerblockRe: {
        // Requested before the other groups, so the frame comes first in the root. For
        // MischerblockLi it runs from x = 50 to -30.
        AufbauSymbol::Rectangle(sym.Frame(), -50 * s, -40, 30 * s, 40);
        TNLGraphicGroup* pipe = sym.Pipe();
        pipe->AddPolygon({10, -40, 10, -50, -10, -50, -10, -40});
        pipe->AddPolygon({10, 40, 10, 50, -10, 50, -10, 40});
        // Three sides only: the side at -50 * s stays open, where the lines drawn below run out to
        // the cell's edge.
        pipe->AddPolyline({-50 * s, -40, 30 * s, -40, 30 * s, 40, -50 * s, 40});
        pipe->AddPolyline({0, 40, 0, -40});
        pipe->AddPolyline({0, 0, -15 * s, 0});
        pipe->AddPolyline({-50 * s, -30, -20 * s, -30, -15 * s, -25, -15 * s, 25, -20 * s, 30, -50 * s, 30});
        pipe->AddPolyline({-50 * s, -20, -38 * s, -20, -30 * s, -12, -30 * s, 12, -38 * s, 20, -50 * s, 20});
        TNLGraphicGroup* fitting = sym.Fitting();
        fitting->SetPenID(2);
        // Uses the same points as the inner pipe line above, this time as a closed area. Both have
        // to be changed together, or area and line drift apart.
        fitting->AddPolygon({-50 * s, -20, -38 * s, -20, -30 * s, -12, -30 * s, 12, -38 * s, 20, -50 * s, 20});
        return true;
    }
    case Tk40AufbauTyp::PumpeVL:
    case Tk40AufbauTyp::PumpeRL:
        // The triangle points along the flow: up towards the nozzle in the return line.
        sym.Pipe()->AddPolygon({-10, -50, -10, 50, 10, 50, 10, -50});
        AufbauSymbol::Circle(sym.Fitting(), 0, 0, 30);
        // The last point repeats the first, which closes the triangle. Its tip is at y = 22 for
        // PumpeVL and -22 for PumpeRL; the base corners lie 25 from the centre, inside the radius
        // of 30.
        sym.Fitting()->AddPolyline({0, -22 * s, 20, 15 * s, -20, 15 * s, 0, -22 * s});
        return true;
    case Tk40AufbauTyp::PumpeRSKvl:
    case Tk40AufbauTyp::PumpeRSKrl:
        sym.Pipe()->AddPolygon({-10, -50, -10, 50, 10, 50, 10, -50});
        // Circle and triangle are those of the plain pump moved by 10 * s, which makes room for
        // the box: for PumpeRSKrl the circle spans y from -20 to 40 and the box -40 to -20. The
        // box lies on the side the triangle points to.
        AufbauSymbol::Circle(sym.Fitting(), 0, 10 * s, 30);
        sym.Fitting()->AddPolyline({0, -12 * s, 20, 25 * s, -20, 25 * s, 0, -12 * s});
        AufbauSymbol::Rectangle(sym.Fitting(), -30, -40 * s, 30, -20 * s);
        sym.Fitting()->AddPolyline({-30, -20 * s, 30, -40 * s});
        return true;
    default:
        // None, or a kind beyond the table from a damaged file.
        return false;
    }
}

} // namespace

// The caller takes over the returned group, which carries this element as its data. Null comes
// back for None and for a kind beyond the table, also when the element is selected; the group
// begun is freed then.
TNLGraphicGroup* Tk40Aufbau::GetGraphic()
{
    auto group = std::make_unique<TNLGraphicGroup>();
    group->SetData(this);
    if (!AufbauDrawSymbol(group.get(), FAufbauTyp, !FTitle.isEmpty()))
        return nullptr;
    // Added after the symbol's own groups. The frame keeps 1 unit away from the cell's edge, and
    // its fifth point closes the line.
    if (GetSelected()) {
        TNLGraphicGroup* frame = group->AddGroup();
        frame->SetPenID(3);
        frame->AddPolyline({-49, -49, 49, -49, 49, 49, -49, 49, -49, -49});
    }
    return group.release();
}

NL_REGISTER_ENUM(Tk40AufbauTyp, "K40.Aufbau")
{
    // The names are assigned by position. A new kind also needs its text in AufbauTypName, its
    // shapes in AufbauDrawSymbol and, if it becomes the last one, a new bound in
    // AufbauTypTitelEnabled.
    e.Names({u"None", u"Absperrorgan", u"AbsperrorganEntleerung", u"AbsperrorganThermometer", u"RegelventilLi",
             u"RegelventilRe", u"Userdef", u"Rohrstueck", u"TStueckLi", u"TStueckRe", u"KurzschlussLi",
             u"KurzschlussRe", u"Lufttopf", u"MischerLi", u"MischerRe", u"MischerblockLi", u"MischerblockRe",
             u"PumpeVL", u"PumpeRL", u"PumpeRSKvl", u"PumpeRSKrl"});
}

NL_REGISTER_CLASS(Tk40Aufbau, "K40.Aufbau")
{
    using C = Tk40Aufbau;
    c.Field(u"FAufbauTyp", &C::FAufbauTyp).IO();
    c.Field(u"FTitle", &C::FTitle).IO();
    c.Property(u"AufbauTyp", &C::AufbauTyp, &C::SetAufbauTyp);
    c.Property(u"Title", &C::Title, &C::SetTitle);
    // Registered with a getter only, so it can be read by name but not set.
    c.Property(u"IsTitelEnabled", &C::IsTitelEnabled);
}

void RegisterTypesOfTk40Aufbau()
{
    TypeOf<Tk40AufbauTyp>();
    TypeOf<Tk40Aufbau>();
}

} // namespace k40
