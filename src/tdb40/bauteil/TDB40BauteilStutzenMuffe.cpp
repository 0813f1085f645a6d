/*
 * Keeps the measures of a threaded socket consistent and gives its drawing, solid and import. The
 * inner diameter has two sources, a linked thread or a stored number, and the getter, the setter
 * and the change handler together see to it that only one of them counts. Drawing and solid reuse
 * the threaded tube's code but replace the requested size with the socket's own length.
 */
#include "tdb40/bauteil/TDB40BauteilStutzenMuffe.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_Part.h"
#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"
#include "tdb40/grunddaten/TDB40WerkstoffRtti.h"

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

QString TBauMuffe::GetMeasurementTitle() { return Format(u"%s x %.0f", {GewindeName(), m_laenge}); }

double TBauMuffe::GetInnenDurchm() const
{
    // DimLink() is tested as well as its object, so the diameter can be read even while there is
    // no link.
    if (TGewindeDimension* dim = DimLink() ? DimLink()->TypedObject() : nullptr)
        return dim->KernDurchm();
    return m_innenDurchm;
}

void TBauMuffe::SetInnenDurchm(double value)
{
    // The value is stored before the link is emptied, so that whoever reads the diameter once the
    // thread is gone already finds the new one.
    m_innenDurchm = value;
    DimLink()->SetTypedObject(nullptr);
}

void TBauMuffe::DoChange()
{
    // A linked thread clears the stored diameter before the base handles the change. Unlinking
    // later therefore reads 0 until a diameter is set, not an outdated number.
    if (DimLink() && DimLink()->TypedObject())
        m_innenDurchm = 0;
    TBauCustomGewindeRohr::DoChange();
}

TNLGraphicGroup* TBauMuffe::GetGewindeGraphic(TNLSight ADirection)
{
    TGewindeDimension* dim = DimLink()->TypedObject();
    return dim ? dim->GetGraphicInnen(ADirection, m_laenge) : nullptr;
}

TNLGraphicGroup* TBauMuffe::GetGraphic(TNLSight ADirection, double, int32_t ABrushID)
{
    // The caller's size is dropped, as a socket has a fixed length, unlike a tube cut to size.
    return TBauCustomGewindeRohr::GetGraphic(ADirection, m_laenge, ABrushID);
}

TOCC_Node* TBauMuffe::CreatePart(double)
{
    auto* assembly = new TOCC_Assembly(nullptr, ShortName());
    // The base is named explicitly, since an unqualified call would come back to this override and
    // never end.
    TOCC_Node* rohr = TBauCustomGewindeRohr::CreatePart(m_laenge);
    rohr->SetName(u"Muffe"_s);
    assembly->Add(rohr);
    // Without a thread the assembly holds the tube alone.
    if (TGewindeDimension* dim = DimLink()->TypedObject())
        assembly->Add(dim->CreateGraphic3DInnen(m_laenge));
    return assembly;
}

void TBauMuffe::TDB30Import(TTDB30ImportHandler& importHandler)
{
    // Has to run first because the wall it reads is used in the next step: "D" 60 with a wall of 5
    // gives an inner diameter of 50, and GetDurchm() returns 60 again.
    TBauCustomGewindeRohr::TDB30Import(importHandler);
    // The entry gives the outer diameter and the wall: the inner diameter is what the wall
    // leaves, so both survive (deriving the wall from "D" again would make it D / 2).
    SetInnenDurchm(importHandler.ReadDouble(u"D"_s) - 2 * Wandst());
    m_laenge = importHandler.ReadDouble(u"H"_s);
    // Older entries carry no standard mark.
    try {
        // When the read throws, the assignment does not happen and m_din keeps its value. It is
        // read last, so the other measures are already in place.
        m_din = importHandler.ReadBoolean(u"DIN"_s);
    } catch (const Exception&) {
    }
}

// --- registration -----------------------------------------------------------------------------

namespace {
using MuffeProp = MemberBuilder<PropertyInfo>;

// No format is set here, so each caller adds its own.
MuffeProp MuffeMass(MuffeProp p, const char16_t* caption, const char16_t* shortCaption)
{
    return p.Attr<EditAttribute>(0).Attr<CategoryAttribute>(u"Maße", 0).Attr<CaptionAttribute>(caption, shortCaption);
}

MuffeProp MuffeBerechnet(MuffeProp p, const char16_t* caption, const char16_t* format)
{
    return p.Attr<EditAttribute>(0).Attr<CategoryAttribute>(u"Berechnet", 1).Attr<CaptionAttribute>(caption, u"")
        .Attr<FormatAttribute>(format);
}
} // namespace

NL_REGISTER_CLASS(TBauMuffe, "TDB40.Bauteil.Stutzen.Muffe")
{
    using C = TBauMuffe;
    // Only the inner diameter, length and mark are added here; the outer diameter is computed and
    // needs no field.
    c.Field(u"FInnenDurchm", &C::m_innenDurchm).IO();
    c.Field(u"FLaenge", &C::m_laenge).IO();
    c.Field(u"FDIN", &C::m_din).IO();
    MuffeMass(c.Property(u"Laenge", &C::Laenge, &C::SetLaenge), u"Länge", u"L")
        .Attr<FormatAttribute>(u"0.00 mm")
        .Attr<ConditionAttribute>(TNLCondition::GreaterZero, TNLConditionState::Error);
    MuffeMass(c.Property(u"DIN", &C::DIN, &C::SetDIN), u"Vorgabe (DIN)", u"DIN").Attr<FormatAttribute>(u"0.00 mm");
    MuffeBerechnet(c.Property(u"LichtesVolumen", &C::LichtesVolumen), u"Lichtes Volumen", u"0. mm³");
    MuffeBerechnet(c.Property(u"MaterialVolumen", &C::MaterialVolumen), u"Material Volumen", u"0. mm³");
    MuffeBerechnet(c.Property(u"AussenFlaeche", &C::AussenFlaeche), u"Außen Fläche", u"0. mm²");
}

NL_REGISTER_CLASS(TBauMuffeLinkList, "TDB40.Bauteil.Stutzen.Muffe") {}

// Besides the socket and its list, the link types that let other objects refer to a socket are
// requested.
void RegisterTypesOfTDB40BauteilStutzenMuffe()
{
    TypeOf<TBauMuffe>();
    TypeOf<TBauMuffeLink>();
    TypeOf<TSVBauMuffeLink>();
    TypeOf<TSVBauMuffeEnum>();
    TypeOf<TBauMuffeLinkList>();
}

} // namespace tdb40

NL_INSTANTIATE_LINK(tdb40::TBauMuffe)
NL_INSTANTIATE_LINK_SUPER_VALUE(tdb40::TBauMuffe)
NL_INSTANTIATE_LINK_ENUM_SUPER_VALUE(tdb40::TBauMuffe)
NL_INSTANTIATE_LINK_LIST(tdb40::TBauMuffe)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauMuffe)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauMuffe)
