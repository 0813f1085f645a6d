/*
 * Geometry of a rectangular hollow section, computed afresh from height, width and wall thickness
 * at each call, so there is no cached result to refresh after a setter. The import fills width and
 * wall only and leaves the height as it was. The registration publishes the stored measures as
 * properties with setters and the computed ones without.
 */
#include "tdb40/bauteil/TDB40BauteilProfil.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

double TBauCustomProfil::GetLichterQuerschnitt() { return (m_breite - 2 * m_wandst) * (m_hoehe - 2 * m_wandst); }

// The two walls along the width count at full width, the other two only between them, so no corner
// is counted twice. B 40, H 60, s 3 gives 240 + 324 = 564, the same as the outer 2400 less the
// open 34 x 54 = 1836.
double TBauCustomProfil::GetMaterialQuerschnitt()
{
    return 2 * m_breite * m_wandst + 2 * (m_hoehe - 2 * m_wandst) * m_wandst;
}

double TBauCustomProfil::GetAussenUmfang() { return 2 * (m_breite + m_hoehe); }

void TBauCustomProfil::TDB30Import(TTDB30ImportHandler& importHandler)
{
    TTDBBauteil::TDB30Import(importHandler);
    m_breite = importHandler.ReadDouble(u"B"_s);
    m_wandst = importHandler.ReadDouble(u"s"_s);
}

// The field entries and the property entries are separate: fields bind the members directly,
// properties go through the accessors.
NL_REGISTER_CLASS(TBauCustomProfil, "TDB40.Bauteil.Profil")
{
    using C = TBauCustomProfil;
    c.Field(u"FHoehe", &C::m_hoehe).IO();
    c.Field(u"FBreite", &C::m_breite).IO();
    c.Field(u"FWandst", &C::m_wandst).IO();
    c.Field(u"FMaxProfilLaenge", &C::m_maxProfilLaenge).IO();
    const auto mass = [](MemberBuilder<PropertyInfo> p, const char16_t* caption, const char16_t* shortCaption,
                         const char16_t* format) {
        p.Attr<EditAttribute>(0).Attr<CategoryAttribute>(u"Maße", 0).Attr<CaptionAttribute>(caption, shortCaption)
            .Attr<FormatAttribute>(format);
    };
    mass(c.Property(u"Breite", &C::Breite, &C::SetBreite), u"Breite", u"B", u"0.00 mm");
    mass(c.Property(u"Hoehe", &C::Hoehe, &C::SetHoehe), u"Hoehe", u"H", u"0.00 mm");
    mass(c.Property(u"Wandst", &C::Wandst, &C::SetWandst), u"Wandstärke", u"s", u"0.00 mm");
    mass(c.Property(u"MaxProfilLaenge", &C::MaxProfilLaenge, &C::SetMaxProfilLaenge), u"max Profil Länge", u"L max",
         u"0. mm");
    // Returns the builder, unlike the helper above, so that a description can be chained on.
    const auto berechnet = [](MemberBuilder<PropertyInfo> p, const char16_t* caption, const char16_t* format) {
        return p.Attr<EditAttribute>(0).Attr<CategoryAttribute>(u"Berechnet", 1).Attr<CaptionAttribute>(caption, u"")
            .Attr<FormatAttribute>(format);
    };
    berechnet(c.Property(u"LichterQuerschnitt", &C::LichterQuerschnitt), u"Lichter Querschnitt", u"0. mm²")
        .Attr<DescriptionAttribute>(u"zur Berechnung des Wasser-Volumens");
    berechnet(c.Property(u"MaterialQuerschnitt", &C::MaterialQuerschnitt), u"Material Querschnitt", u"0. mm²");
    berechnet(c.Property(u"AussenUmfang", &C::AussenUmfang), u"Umfang Außen", u"0. mm")
        .Attr<DescriptionAttribute>(u"zur Berechnung der Lackier-Oberfläche");
}

void RegisterTypesOfTDB40BauteilProfil()
{
    TypeOf<TBauCustomProfil>();
    TypeOf<TBauCustomProfilLink>();
}

} // namespace tdb40

NL_INSTANTIATE_LINK(tdb40::TBauCustomProfil)
