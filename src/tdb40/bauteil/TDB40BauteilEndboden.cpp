/*
 * Gives end caps their kind and shared values, and supplies the area and volume formulas for their
 * geometry. A new cap climbs from its parent to the first node that answers the kind query, stores
 * that answer and from then on answers the query itself. The round-tube variant adds a diameter
 * and derives its weld length from it. The formulas keep no state, and the registration blocks
 * publish fields and properties under fixed names.
 */
#include "tdb40/bauteil/TDB40BauteilEndboden.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "tdb40/bauteil/TDB40BauteilAttr.h"

#include <cmath>
#include <numbers>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

using std::numbers::pi;

// Starts at the node itself, so a cap made inside a list gets the list's kind at the first step. A
// null node skips the loop and gives ebNone.
TBauEndbodenTyp FindEndbodenTyp(const TNLCustomNode* node)
{
    const TypeInfo& typ = TypeOf<TBauEndbodenTyp>();
    for (const TNLCustomNode* n = node; n; n = n->Parent()) {
        const int32_t answer = n->GetSubClass(typ);
        // Only -1 means "no answer"; a list that answers ebNone also ends the climb.
        if (answer != -1)
            return TBauEndbodenTyp(answer);
    }
    return TBauEndbodenTyp::ebNone;
}

int32_t EndbodenListSubClass(TBauEndbodenTyp typ, TWerkstoffTyp werkstoffTyp, const TypeInfo& subClassType)
{
    // Type descriptors are compared by address; queries other than the kind go on to the material
    // answer.
    if (&subClassType == &TypeOf<TBauEndbodenTyp>())
        return int32_t(typ);
    return WSLinkListSubClass(werkstoffTyp, subClassType);
}

// --- TBauCustomEBO ----------------------------------------------------------------------------

TBauCustomEBO::TBauCustomEBO(TNLCustomNode* parent) : TTDBBauteil(parent), m_endbodenTyp(FindEndbodenTyp(parent)) {}

int32_t TBauCustomEBO::GetSubClass(const TypeInfo& subClassType) const
{
    if (&subClassType == &TypeOf<TBauEndbodenTyp>())
        return int32_t(m_endbodenTyp);
    return TTDBBauteil::GetSubClass(subClassType);
}

// Width and height are not read here; the plate classes read them as "B" and "H" after this call.
void TBauCustomEBO::TDB30Import(TTDB30ImportHandler& importHandler)
{
    TTDBBauteil::TDB30Import(importHandler);
    m_wandst = importHandler.ReadDouble(u"s"_s);
    m_pruefdruck = importHandler.ReadDouble(u"MaxDruck"_s);
}

// --- TBauCustomRundrohrEBO --------------------------------------------------------------------

double TBauCustomRundrohrEBO::GetSchweissLaenge() { return m_durchmesser * pi; }

bool TBauCustomRundrohrEBO::GetIntersection(double, double, TNLLine2d& ALine, TNLAngle& AAngle)
{
    ALine = TNLLine2d{};
    AAngle = TNLAngle(0.0);
    return true;
}

// --- solid geometry ---------------------------------------------------------------------------

double CalcQuaderVolumen(double a, double b, double c) { return a * b * c; }
double CalcKreisFlaeche(double d) { return (d / 2) * (d / 2) * pi; }
double CalcKreisFlaeche(double d, double) { return CalcKreisFlaeche(d); }
double CalcMantelFlaeche(double d, double l) { return d * pi * l; }
double CalcZylinderVolumen(double d, double l) { return CalcKreisFlaeche(d) * l; }
double CalcZylinderOberflaeche(double d, double l) { return CalcMantelFlaeche(d, l) + 2 * CalcKreisFlaeche(d); }

// With d1 = 20, d2 = 10, h = 12: 4 pi (100 + 50 + 25), about 2199. Equal diameters give the
// cylinder's volume.
double CalcKegelstumpfVolumen(double d1, double d2, double h)
{
    return h * pi / 3 * ((d1 / 2) * (d1 / 2) + d1 * d2 / 4 + (d2 / 2) * (d2 / 2));
}

// The sloping side alone, without the end faces. With d1 = 20, d2 = 10, h = 12 the slant is
// sqrt(144 + 25) = 13, so the result is 15 pi x 13, about 613.
double CalcKegelstumpfMantel(double d1, double d2, double h)
{
    return pi * (d1 + d2) / 2 * std::sqrt(h * h + ((d1 - d2) / 2) * ((d1 - d2) / 2));
}

double CalcTorusVolumen(double R, double d) { return 2 * pi * pi * R * (d / 2) * (d / 2); }
double CalcTorusOberflaeche(double R, double d) { return 4 * pi * pi * R * d / 2; }

// --- registration -----------------------------------------------------------------------------

using detail::Berechnet;

NL_REGISTER_CLASS(TBauCustomEBO, "TDB40.Bauteil.Endboden")
{
    using C = TBauCustomEBO;
    c.Field(u"FEndbodenTyp", &C::m_endbodenTyp).IO();
    c.Field(u"FBreite", &C::m_breite).IO();
    c.Field(u"FHoehe", &C::m_hoehe).IO();
    c.Field(u"FWandst", &C::m_wandst).IO();
    c.Field(u"FPruefdruck", &C::m_pruefdruck).IO();
    c.Property(u"EndbodenTyp", &C::EndbodenTyp).Attr<ReadOnlyAttribute>();
    // Registered without captions or conditions; TBauEndboden registers the same names again with
    // its own.
    c.Property(u"Breite", &C::Breite, &C::SetBreite);
    c.Property(u"Hoehe", &C::Hoehe, &C::SetHoehe);
    c.Property(u"Wandst", &C::Wandst, &C::SetWandst);
    c.Property(u"Pruefdruck", &C::Pruefdruck, &C::SetPruefdruck);
    // Bound to the plain wrapper, which calls the virtual GetSchweissLaenge, so a derived class's
    // formula is the one shown.
    c.Property(u"SchweissLaenge", &C::SchweissLaenge);
    Berechnet(c.Property(u"MaterialVolumen", &C::MaterialVolumen), u"Material Volumen", u"0. mm³");
}

NL_REGISTER_CLASS(TBauCustomRundrohrEBO, "TDB40.Bauteil.Endboden")
{
    using C = TBauCustomRundrohrEBO;
    c.Field(u"FDurchmesser", &C::m_durchmesser).IO();
    c.Property(u"Durchmesser", &C::Durchmesser, &C::SetDurchmesser)
        .Attr<EditAttribute>(100)
        .Attr<CategoryAttribute>(u"Maße", 0)
        .Attr<CaptionAttribute>(u"Durchmesser", u"D")
        .Attr<FormatAttribute>(u"0.00 mm")
        .Attr<ConditionAttribute>(TNLCondition::GreaterZero, TNLConditionState::Error);
    Berechnet(c.Property(u"LichtesVolumen", &C::LichtesVolumen), u"Lichtes Volumen", u"0. mm³");
    Berechnet(c.Property(u"AussenFlaeche", &C::AussenFlaeche), u"Oberfläche Außen", u"0. mm²");
}

// The list template is absent here because its instances belong to the .cpp files of the item
// classes.
void RegisterTypesOfTDB40BauteilEndboden()
{
    TypeOf<TBauCustomEBO>();
    TypeOf<TBauCustomRundrohrEBO>();
    TypeOf<TBauCustomEBOLink>();
    TypeOf<TBauCustomRundrohrEBOLink>();
}

} // namespace tdb40

NL_INSTANTIATE_LINK(tdb40::TBauCustomEBO)
NL_INSTANTIATE_LINK(tdb40::TBauCustomRundrohrEBO)
