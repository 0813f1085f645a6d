/*
 * Draws the valve bodies as 2D symbols and supplies their CSV fields and spindle heights. The base
 * GetGraphic builds the common part and calls GetGraphicTop or GetGraphicSide according to the
 * view; the kinds override these two, take the styled empty group from the base version and add
 * their shapes to it. Flow arrow and half turn are applied afterwards in the base, so a kind draws
 * itself unturned. Shapes are computed from the current width and height at each call, and nothing
 * drawn is kept.
 */
#include "tdb40/armatur/TDB40ArmaturArt.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/util/Format.h"
#include "tdb40/bauteil/TDB40BauteilAttr.h"

#include <cmath>

using namespace nlib;

namespace tdb40 {

namespace {

TNLGraphicGroup* NewSymbolGroup()
{
    // The group has no parent yet: whoever calls this must add it to another group or pass it on.
    auto* group = new TNLGraphicGroup;
    group->SetBrushID(4);
    group->SetPenID(11);
    return group;
}

/// A filled circle about (cx, cy).
void AddCircleFace(TNLGraphicGroup& group, double cx, double cy, double r)
{
    group.AddPolygon(CirclePoints(cx, cy, r));
}

/// The two triangles of width b that meet at mid-height, as one closed polygon.
void AddDoubleTriangle(TNLGraphicGroup& group, double b, double h)
{
    // For b = 40 and h = 60 the points are (-20, 0), (20, 60), (-20, 60), (20, 0) and back; the
    // two slanted edges cross at (0, 30), which makes the two triangles.
    group.AddPolygon({-b / 2, 0.0, b / 2, h, -b / 2, h, b / 2, 0.0, -b / 2, 0.0});
}

} // namespace

// --- TTDB40ArmaturArt ------------------------------------------------------------------------

TNLGraphicGroup* TTDB40ArmaturArt::GetGraphicSide(const Tk40ArmaturGraphicData2D&) const { return NewSymbolGroup(); }

TNLGraphicGroup* TTDB40ArmaturArt::GetGraphicTop(const Tk40ArmaturGraphicData2D&) const { return NewSymbolGroup(); }

// The turn does not matter, since the middle is equally far from both faces.
double TTDB40ArmaturArt::GetSpindelHoehe(bool) const { return m_hoehe / 2; }

TNLGraphicGroup* TTDB40ArmaturArt::GetGraphic(const Tk40ArmaturGraphicData2D& AData) const
{
    auto* result = new TNLGraphicGroup;
    // Added for every view side, so the frame is the first sub-group of the result even where
    // nothing is drawn in it.
    TNLGraphicGroup* frame = result->AddGroup();
    frame->SetPenID(31);
    frame->SetBrushID(10);
    switch (AData.Sight) {
    case TNLSight::Above:
        result->Add(GetGraphicTop(AData));
        break;
    case TNLSight::Front:
    case TNLSight::Behind:
    case TNLSight::Left:
    case TNLSight::Right: {
        // The outline goes into the frame and is not turned with the symbol. It needs no turn, as
        // the half turn about its centre maps the rectangle onto itself.
        frame->AddPolyline(RectanglePoints(-m_breite / 2, 0, m_breite / 2, m_hoehe));
        TNLGraphicGroup* symbol = GetGraphicSide(AData);
        // The arrow joins the symbol before the turn, so that it turns with it.
        if (AData.Durchflussrichtung == TDurchflussrichtung::Positiv
            || AData.Durchflussrichtung == TDurchflussrichtung::Negativ) {
            // A sub-group of its own lets the arrow have its own depth without changing that of
            // the symbol. With Hoehe 200 the arrow spans 150 to 200 for Positiv and 50 to 0 for
            // Negativ; other flow values draw none.
            TNLGraphicGroup* arrow = symbol->AddGroup();
            arrow->SetDeep(1000000);
            if (AData.Durchflussrichtung == TDurchflussrichtung::Positiv)
                arrow->AddArrow(0, 0.75 * m_hoehe, 0, m_hoehe);
            else
                arrow->AddArrow(0, 0.25 * m_hoehe, 0, 0);
        }
        // The half turn takes (x, y) to (-x, Hoehe - y). A globe valve's seat at HoeheUnten thus
        // lands at HoeheOben, which is what its GetSpindelHoehe answers for a turned valve, so
        // symbol and spindle height must be changed together.
        if (AData.Gedreht)
            symbol->RotateDeg(0, m_hoehe / 2, 180);
        result->Add(symbol);
        break;
    }
    case TNLSight::None:
    case TNLSight::Under:
        break;
    }
    return result;
}

QString TTDB40ArmaturArt::GetCSVData() const
{
    return Format(u"\"%.2f\",\"%.2f\",", {m_breite, m_hoehe});
}

// --- TTDB40ArmaturArtVentil ------------------------------------------------------------------

void TTDB40ArmaturArtVentil::HalbeBreiten(double& U, double& T) const
{
    // A shift within 1e-12 counts as none, so rounding left over from the height setters does not
    // choose a side. This branch also works without a division, which matters while Hoehe is still
    // 0.
    const double offY = std::fabs(m_offY) <= 1e-12 ? 0 : m_offY;
    if (offY == 0) {
        U = T = Breite() / 2;
    } else if (offY > 0) {
        U = Breite() / 2;
        // The taller side gets the full half width and the other follows by proportion. With
        // Breite 100, Hoehe 200 and OffY 20 the heights are 120 below and 80 above, so U = 50 and
        // T = 50 / 120 * 80 = 33.3. Dividing by the taller height keeps the divisor above 0 for
        // any Hoehe that is not negative.
        T = U / HoeheUnten() * HoeheOben();
    } else {
        T = Breite() / 2;
        U = T / HoeheOben() * HoeheUnten();
    }
}

TNLGraphicGroup* TTDB40ArmaturArtVentil::GetGraphicSide(const Tk40ArmaturGraphicData2D& AData) const
{
    TNLGraphicGroup* group = TTDB40ArmaturArt::GetGraphicSide(AData);
    double U = 0, T = 0;
    HalbeBreiten(U, T);
    const double h = Hoehe();
    // The slanted edges cross on the axis at h * U / (U + T). With the half widths 50 and 33.3 and
    // h = 200 this is 120, exactly HoeheUnten, so the crossing marks the seat.
    group->AddPolygon({-U, 0.0, T, h, -T, h, U, 0.0, -U, 0.0});
    return group;
}

TNLGraphicGroup* TTDB40ArmaturArtVentil::GetGraphicTop(const Tk40ArmaturGraphicData2D& AData) const
{
    TNLGraphicGroup* group = TTDB40ArmaturArt::GetGraphicTop(AData);
    AddCircleFace(*group, 0, 0, Breite() / 2);
    return group;
}

// Measured from the face that lies at 0 after the turn, hence the swap of the two heights.
double TTDB40ArmaturArtVentil::GetSpindelHoehe(bool AGedreht) const { return AGedreht ? HoeheOben() : HoeheUnten(); }

QString TTDB40ArmaturArtVentil::GetCSVData() const
{
    // Fills the fourth field with the seat offset; the other kinds leave that field empty but keep
    // its comma, so the columns stay aligned.
    return Format(u"Ventil,\"%.2f\",\"%.2f\",\"%.2f\",", {Breite(), Hoehe(), m_offY});
}

// --- TTDB40ArmaturArtKlappe ------------------------------------------------------------------

TNLGraphicGroup* TTDB40ArmaturArtKlappe::GetGraphicSide(const Tk40ArmaturGraphicData2D& AData) const
{
    TNLGraphicGroup* group = TTDB40ArmaturArt::GetGraphicSide(AData);
    // Here b is the half width, while the gate valve's side symbol uses b for the full width.
    const double b = Breite() / 2, h = Hoehe();
    group->AddPolygon({b, 0.0, b, h, -b, h, -b, 0.0, b, 0.0});
    group->AddPolyline({b, h, -b, 0.0});
    return group;
}

TNLGraphicGroup* TTDB40ArmaturArtKlappe::GetGraphicTop(const Tk40ArmaturGraphicData2D& AData) const
{
    TNLGraphicGroup* group = TTDB40ArmaturArt::GetGraphicTop(AData);
    // The record's Breite must be filled before this call. TTDB40Armatur does so in
    // FillGraphicData, which is virtual, so a derived valve can set a different width for the
    // disc.
    AddCircleFace(*group, 0, 0, AData.Breite / 2);
    return group;
}

QString TTDB40ArmaturArtKlappe::GetCSVData() const
{
    return Format(u"Klappe,\"%.2f\",\"%.2f\",,", {Breite(), Hoehe()});
}

// --- TTDB40ArmaturArtKugelhahn ---------------------------------------------------------------

TNLGraphicGroup* TTDB40ArmaturArtKugelhahn::GetGraphicSide(const Tk40ArmaturGraphicData2D& AData) const
{
    TNLGraphicGroup* group = TTDB40ArmaturArt::GetGraphicSide(AData);
    AddDoubleTriangle(*group, Breite(), Hoehe());
    // The ball sits on the crossing of the triangles and is half as wide as the body: radius 25
    // for Breite 100.
    AddCircleFace(*group, 0, Hoehe() / 2, Breite() / 4);
    return group;
}

TNLGraphicGroup* TTDB40ArmaturArtKugelhahn::GetGraphicTop(const Tk40ArmaturGraphicData2D& AData) const
{
    TNLGraphicGroup* group = TTDB40ArmaturArt::GetGraphicTop(AData);
    AddCircleFace(*group, 0, 0, Breite() / 2);
    return group;
}

QString TTDB40ArmaturArtKugelhahn::GetCSVData() const
{
    return Format(u"Kugelhahn,\"%.2f\",\"%.2f\",,", {Breite(), Hoehe()});
}

// --- TTDB40ArmaturArtSchieber ----------------------------------------------------------------

TNLGraphicGroup* TTDB40ArmaturArtSchieber::GetGraphicSide(const Tk40ArmaturGraphicData2D& AData) const
{
    TNLGraphicGroup* group = TTDB40ArmaturArt::GetGraphicSide(AData);
    const double b = Breite(), m = Hoehe() / 2;
    AddDoubleTriangle(*group, b, Hoehe());
    // For Breite 100 this is a disc of radius 5 on the crossing, and the stroke after it runs from
    // x = -20 to 20 at mid-height.
    AddCircleFace(*group, 0, m, b / 20);
    group->AddPolyline({-b / 5, m, b / 5, m});
    return group;
}

TNLGraphicGroup* TTDB40ArmaturArtSchieber::GetGraphicTop(const Tk40ArmaturGraphicData2D& AData) const
{
    TNLGraphicGroup* group = TTDB40ArmaturArt::GetGraphicTop(AData);
    AddCircleFace(*group, 0, 0, Breite() / 2);
    return group;
}

QString TTDB40ArmaturArtSchieber::GetCSVData() const
{
    return Format(u"Schieber,\"%.2f\",\"%.2f\",,", {Breite(), Hoehe()});
}

// --- TTDB40ArmaturArtSchraegsitz -------------------------------------------------------------

TNLGraphicGroup* TTDB40ArmaturArtSchraegsitz::GetGraphicSide(const Tk40ArmaturGraphicData2D& AData) const
{
    TNLGraphicGroup* group = TTDB40ArmaturArt::GetGraphicSide(AData);
    const double b = Breite() / 2, m = Hoehe() / 2;
    const auto triangle = [&] { group->AddPolygon({0.0, m, -b, 0.0, b, 0.0, 0.0, m}); };
    // The group turns what it holds at that moment: the first triangle only.
    triangle();
    // The turning point is the tip (0, m), so the turned triangle and the upright one added next
    // still meet there.
    group->RotateDeg(0, m, 135);
    triangle();
    return group;
}

TNLGraphicGroup* TTDB40ArmaturArtSchraegsitz::GetGraphicTop(const Tk40ArmaturGraphicData2D& AData) const
{
    TNLGraphicGroup* group = TTDB40ArmaturArt::GetGraphicTop(AData);
    AddCircleFace(*group, 0, 0, Breite() / 2);
    return group;
}

QString TTDB40ArmaturArtSchraegsitz::GetCSVData() const
{
    return Format(u"Schrägsitz,\"%.2f\",\"%.2f\",,", {Breite(), Hoehe()});
}

// --- registration ----------------------------------------------------------------------------

namespace {

MemberBuilder<PropertyInfo> ArtEdit(MemberBuilder<PropertyInfo> p, const char16_t* caption, int32_t sort)
{
    p.Attr<CaptionAttribute>(caption, u"").Attr<CategoryAttribute>(u"Allgemein", 0).Attr<EditAttribute>(sort);
    // The shared unit format is why the kinds' lengths go through this helper. The builder is
    // returned so that GreaterZero can wrap the call.
    p.Attr<FormatAttribute>(u"0.00 mm");
    return p;
}

using detail::GreaterZero;

} // namespace

NL_REGISTER_CLASS(TTDB40ArmaturArt, "TDB40.Armatur.Art")
{
    using C = TTDB40ArmaturArt;
    c.Field(u"FBreite", &C::m_breite).IO();
    c.Field(u"FHoehe", &C::m_hoehe).IO();
    GreaterZero(ArtEdit(c.Property(u"Breite", &C::Breite, &C::SetBreite), u"Breite", 100));
    GreaterZero(ArtEdit(c.Property(u"Hoehe", &C::Hoehe, &C::SetHoehe), u"Höhe", 100));
}

NL_REGISTER_CLASS(TTDB40ArmaturArtVentil, "TDB40.Armatur.Art.Ventil")
{
    using C = TTDB40ArmaturArtVentil;
    c.Attr<CaptionAttribute>(u"Ventil", u"");
    c.Field(u"FOffY", &C::m_offY).IO();
    // Left without GreaterZero because the offset is signed: 0 is a seat at mid-height and a
    // negative value moves it towards the face at 0.
    ArtEdit(c.Property(u"OffY", &C::OffY, &C::SetOffY), u"Offset Y", 110);
    // Oben and Unten have no field of their own; both setters write OffY. With Hoehe 200, setting
    // Oben to 80 gives OffY 20 and Unten 120, so changing one changes the other. A new Hoehe keeps
    // OffY and shifts both by half the difference.
    GreaterZero(ArtEdit(c.Property(u"HoeheOben", &C::HoeheOben, &C::SetHoeheOben), u"Oben", 110));
    GreaterZero(ArtEdit(c.Property(u"HoeheUnten", &C::HoeheUnten, &C::SetHoeheUnten), u"Unten", 110));
}

NL_REGISTER_CLASS(TTDB40ArmaturArtKlappe, "TDB40.Armatur.Art.Klappe")
{
    // No fields are registered here, as width and height belong to the base class; the same holds
    // for the three kinds below.
    c.Attr<CaptionAttribute>(u"Klappe", u"");
}

NL_REGISTER_CLASS(TTDB40ArmaturArtKugelhahn, "TDB40.Armatur.Art.Kugelhahn")
{
    c.Attr<CaptionAttribute>(u"Kugelhahn", u"");
}

NL_REGISTER_CLASS(TTDB40ArmaturArtSchieber, "TDB40.Armatur.Art.Schieber")
{
    c.Attr<CaptionAttribute>(u"Schieber", u"");
}

NL_REGISTER_CLASS(TTDB40ArmaturArtSchraegsitz, "TDB40.Armatur.Art.Schraegsitz")
{
    c.Attr<CaptionAttribute>(u"Schrägsitz", u"");
}

void RegisterTypesOfTDB40ArmaturArt()
{
    // The base kind is left out, as it is not a kind to choose. A new kind needs a line here and a
    // ClassEnumAttribute at the valve's ArmaturArt property.
    TypeOf<TTDB40ArmaturArtVentil>();
    TypeOf<TTDB40ArmaturArtKlappe>();
    TypeOf<TTDB40ArmaturArtKugelhahn>();
    TypeOf<TTDB40ArmaturArtSchieber>();
    TypeOf<TTDB40ArmaturArtSchraegsitz>();
}

} // namespace tdb40
