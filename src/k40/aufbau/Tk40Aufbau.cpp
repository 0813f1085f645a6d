#include "k40/aufbau/Tk40Aufbau.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"

using namespace nlib;

namespace k40 {

QString AufbauTypName(Tk40AufbauTyp ATyp)
{
    static const char16_t* const kNames[] = {
        u"", u"Absperrorgan", u"Absperrorgan mit Entleerung", u"Absperrorgan mit Thermometer", u"Regelventil links",
        u"Regelventil rechts", u"Benutzerdefiniert", u"Rohrstück", u"T-Stück links", u"T-Stück rechts",
        u"Kurzschluss links", u"Kurzschluss rechts", u"Lufttopf", u"Mischer links", u"Mischer rechts",
        u"Mischerblock links", u"Mischerblock rechts", u"Pumpe Vorlauf", u"Pumpe Rücklauf",
        u"Pumpe mit Rückschlagklappe Vorlauf", u"Pumpe mit Rückschlagklappe Rücklauf",
    };
    const auto i = size_t(ATyp);
    return i < std::size(kNames) ? QString::fromUtf16(kNames[i]) : QString();
}

TNLGraphicGroup* Tk40Aufbau::GetGraphic()
{
    if (FAufbauTyp == Tk40AufbauTyp::None)
        return nullptr;
    auto* group = new TNLGraphicGroup;
    group->SetData(this);
    group->SetBrushID(52);
    auto* square = new TNLPolygon;
    square->AddRectangle(-50, -50, 50, 50);
    group->Add(square);
    return group;
}

NL_REGISTER_ENUM(Tk40AufbauTyp, "K40.Aufbau")
{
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
}

void RegisterTypesOfTk40Aufbau()
{
    TypeOf<Tk40AufbauTyp>();
    TypeOf<Tk40Aufbau>();
}

} // namespace k40
