/*
 * Computes the measures of a threaded nozzle, builds its 3-D part and collects the lengths
 * available for a given thread. The linked thread dimension leads: it supplies the diameter, the
 * reference plane and the thread length, and the base class's own diameter counts only while no
 * dimension is linked. To offer lengths, the list checks the kind of dimension asked for and
 * passes each nozzle to a free function that does the matching. The registration at the end
 * publishes fields and properties through two small helpers that keep the captions and formats
 * uniform.
 */
#include "tdb40/bauteil/TDB40BauteilStutzenGewinde.h"

#include "tdb40/bauteil/LinkListItem.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_Part.h"
#include "nlib/occ/TOutsideThreadTubePart.h"
#include "nlib/util/Format.h"
#include "tdb40/grunddaten/TDB40WerkstoffRtti.h"

#include <cmath>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

// Takes the thread's reference plane off the stored length: 100 with a Bezugsebene of 12 gives 88.
// Without a dimension there is nothing to take off and the full length is returned.
double TBauGewindeStutzen::GetEffektiveLaenge() const
{
    TGewindeDimension* dim = DimLink()->TypedObject();
    return dim ? m_laenge - dim->Bezugsebene() : m_laenge;
}

QString TBauGewindeStutzen::GetMeasurementTitle() { return Format(u"%s x %.0f", {GewindeName(), m_laenge}); }

// A linked dimension wins over the base class's diameter, so the two may differ without the latter
// being visible.
double TBauGewindeStutzen::GetDurchm() const
{
    if (TGewindeDimension* dim = DimLink() ? DimLink()->TypedObject() : nullptr)
        return dim->Durchm();
    return TBauCustomGewindeRohr::GetDurchm();
}

void TBauGewindeStutzen::SetDurchm(double value)
{
    TBauCustomGewindeRohr::SetDurchm(value);
    // The link must be emptied, or GetDurchm would go on answering the dimension's diameter and
    // the new value would have no effect. This also drops what else hangs on the thread: the
    // effective length becomes the full length, and CreatePart yields an empty assembly until a
    // dimension is linked again.
    DimLink()->SetTypedObject(nullptr);
}

TOCC_Node* TBauGewindeStutzen::CreatePart(double ASize)
{
    auto* assembly = new TOCC_Assembly();
    // A size of 0, within 1e-12, stands for the nozzle's own length; any other size replaces it
    // for this part only.
    const double laenge = std::abs(ASize) <= 1e-12 ? m_laenge : ASize;
    TGewindeDimension* dim = DimLink()->TypedObject();
    // Without a length or a dimension the assembly is returned empty, not null.
    if (std::abs(laenge) > 1e-12 && dim) {
        auto* rohr = assembly->AddNew<TOutsideThreadTubePart>(ShortName());
        rohr->SetDiameter(GetDurchm());
        rohr->SetLength(laenge);
        rohr->SetWallThickness(Wandst());
        rohr->SetThreadLength(dim->NutzbareGewindeLaenge());
        // The cone ratio is 1 in 16 for each thread dimension, while the thread length comes from
        // the dimension.
        rohr->SetThreadConeRatio(0.0625);
        // Gets the length used for this part, not m_laenge, so that thread and tube agree when a
        // size was passed. AddNew creates the tube within the assembly, but this node is made
        // separately and has to be added.
        assembly->Add(dim->CreateGraphic3DAussen(laenge));
    }
    return assembly;
}

void AppendGewindeStutzenLaenge(TBauGewindeStutzen& AStutzen, const TCustomDimension& ADimension,
                                double AAnschlussDurchm, std::vector<double>& ALaengen)
{
    // Compares link IDs, not object addresses, so two objects with the same ID count as the same
    // dimension.
    if (AStutzen.DimensionID() != ADimension.LinkID())
        return;
    // A diameter of 0 switches this test off. Otherwise a deviation of exactly 4 still matches:
    // asked for 60, a nozzle of 64 is taken and one of 64.5 is skipped.
    if (std::abs(AAnschlussDurchm) > 1e-12 && std::abs(AStutzen.GetAnschlussDurchm() - AAnschlussDurchm) > 4.0)
        return;
    // Appends without clearing or looking for duplicates, so a caller can gather from several
    // lists and must sort or thin out the result itself.
    ALaengen.push_back(AStutzen.Laenge());
}

void TBauGewindeStutzenLinkList::FillStutzenLaengen(TCustomDimension* ADimension, double AAnschlussDurchm,
                                                    std::vector<double>& ALaengen) const
{
    // Turns away null as well as other kinds of dimension, since the cast yields null for both.
    // The call below may therefore dereference ADimension, and only IDs of thread dimensions are
    // compared.
    if (!dynamic_cast<TGewindeDimension*>(ADimension))
        return;
    // Asked by every nozzle in every validation pass: the link list is read directly.
    nlib::TNLLinkList<TBauGewindeStutzen>& list = List();
    // The count is read once, which holds because the loop changes only ALaengen. Entries without
    // an object are skipped.
    for (int32_t i = 0, n = list.GetCount(); i < n; ++i)
        if (TBauGewindeStutzen* s = LinkListItem(list, i))
            AppendGewindeStutzenLaenge(*s, *ADimension, AAnschlussDurchm, ALaengen);
}

// --- registration -----------------------------------------------------------------------------

namespace {
using GewindeStutzenProp = MemberBuilder<PropertyInfo>;

// Returns the builder, so a call can chain a condition of its own after the shared attributes.
GewindeStutzenProp GewindeStutzenMass(GewindeStutzenProp p, int32_t sort, const char16_t* caption,
                                      const char16_t* shortCaption)
{
    return p.Attr<EditAttribute>(sort)
        .Attr<CategoryAttribute>(u"Maße", 0)
        .Attr<CaptionAttribute>(caption, shortCaption)
        .Attr<FormatAttribute>(u"0.00 mm");
}

// Takes the format as a parameter because the volumes are shown in mm³ and the surface in mm².
GewindeStutzenProp GewindeStutzenBerechnet(GewindeStutzenProp p, const char16_t* caption, const char16_t* format)
{
    return p.Attr<EditAttribute>(0).Attr<CategoryAttribute>(u"Berechnet", 1).Attr<CaptionAttribute>(caption, u"")
        .Attr<FormatAttribute>(format);
}
} // namespace

NL_REGISTER_CLASS(TBauGewindeStutzen, "TDB40.Bauteil.Stutzen.Gewinde")
{
    using C = TBauGewindeStutzen;
    c.Field(u"FLaenge", &C::m_laenge).IO();
    c.Field(u"FFase", &C::m_fase).IO();
    // A length must be above 0, whereas the Fase further down may also be 0.
    GewindeStutzenMass(c.Property(u"Laenge", &C::Laenge, &C::SetLaenge), 0, u"Länge", u"L")
        .Attr<ConditionAttribute>(TNLCondition::GreaterZero, TNLConditionState::Error);
    GewindeStutzenMass(c.Property(u"EffektiveLaenge", &C::EffektiveLaenge), 0, u"effektive Länge", u"eL");
    GewindeStutzenMass(c.Property(u"Fase", &C::Fase, &C::SetFase), 0, u"Fase", u"f")
        .Attr<ConditionAttribute>(TNLCondition::GreaterOrEqualZero, TNLConditionState::Error);
    // Registered without a setter, so an error here can only be cleared through the values it is
    // derived from.
    GewindeStutzenMass(c.Property(u"AnschlussDurchm", &C::AnschlussDurchm), 250, u"Anschlussdurchmesser", u"AØ")
        .Attr<ConditionAttribute>(TNLCondition::GreaterZero, TNLConditionState::Error);
    GewindeStutzenBerechnet(c.Property(u"LichtesVolumen", &C::LichtesVolumen), u"Lichtes Volumen", u"0. mm³");
    GewindeStutzenBerechnet(c.Property(u"MaterialVolumen", &C::MaterialVolumen), u"Material Volumen", u"0. mm³");
    GewindeStutzenBerechnet(c.Property(u"AussenFlaeche", &C::AussenFlaeche), u"Außen Fläche", u"0. mm²");
}

NL_REGISTER_CLASS(TBauGewindeStutzenLinkList, "TDB40.Bauteil.Stutzen.Gewinde") {}

// Touches each type of the unit once, the link types included; the results are not used.
void RegisterTypesOfTDB40BauteilStutzenGewinde()
{
    TypeOf<TBauGewindeStutzen>();
    TypeOf<TBauGewindeStutzenLink>();
    TypeOf<TSVBauGewindeStutzenLink>();
    TypeOf<TBauGewindeStutzenLinkList>();
}

} // namespace tdb40

NL_INSTANTIATE_LINK(tdb40::TBauGewindeStutzen)
NL_INSTANTIATE_LINK_SUPER_VALUE(tdb40::TBauGewindeStutzen)
NL_INSTANTIATE_LINK_LIST(tdb40::TBauGewindeStutzen)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauGewindeStutzen)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauGewindeStutzen)
