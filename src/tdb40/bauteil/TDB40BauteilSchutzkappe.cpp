/*
 * Holds a cap as a linked dimension plus a diameter and a height that are stored separately and
 * not derived from it. The import fills all three, the measurement title combines the dimension's
 * name with the height, and the registration streams the same members and offers them for editing.
 */
#include "tdb40/bauteil/TDB40BauteilSchutzkappe.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/util/Format.h"
#include "tdb40/grunddaten/TDB40WerkstoffRtti.h"

#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

TBauSchutzkappe::TBauSchutzkappe(TNLCustomNode* parent)
    : TTDBBauteil(parent), m_dimensionLink(new TCustomDimensionLink(this))
{
}

TBauSchutzkappe::~TBauSchutzkappe() = default;

QString TBauSchutzkappe::GetTypTitle() { return u"Schutzkappe"_s; }

// A dimension named "DN 50" and a height of 30.4 give "DN 50 x 30", as the height is rounded to
// whole millimetres. Without a dimension the text is "--- x 30". The diameter does not appear.
QString TBauSchutzkappe::GetMeasurementTitle()
{
    if (TCustomDimension* dim = m_dimensionLink->TypedObject())
        return Format(u"%s x %.0f", {dim->GetName(), m_hoehe});
    return Format(u"--- x %.0f", {m_hoehe});
}

void TBauSchutzkappe::TDB30Import(TTDB30ImportHandler& h)
{
    TTDBBauteil::TDB30Import(h);
    // The imported ID is resolved to a dimension object before it is linked. The diameter that
    // follows is taken as exported, even if it differs from the linked dimension.
    m_dimensionLink->SetTypedObject(h.ReadObject<TCustomDimension>(u"DimensionID"_s));
    m_durchmesser = h.ReadDouble(u"D"_s);
    m_hoehe = h.ReadDouble(u"H"_s);
}

NL_REGISTER_CLASS(TBauSchutzkappe, "TDB40.Bauteil.Schutzkappe")
{
    using C = TBauSchutzkappe;
    c.Field(u"FDimensionLink", &C::m_dimensionLink).IO();
    c.Field(u"FDurchmesser", &C::m_durchmesser).IO();
    c.Field(u"FHoehe", &C::m_hoehe).IO();
    // Gives the three properties the same category, format and error state; only captions and
    // condition vary. The link must not be empty and both numbers must exceed 0, so a new cap with
    // its initial zeros fails the conditions until it is filled in.
    const auto mass = [&](MemberBuilder<PropertyInfo> p, const char16_t* caption, const char16_t* shortCaption,
                          TNLCondition condition) {
        p.Attr<EditAttribute>(0)
            .Attr<CategoryAttribute>(u"Maße", 0)
            .Attr<CaptionAttribute>(caption, shortCaption)
            .Attr<FormatAttribute>(u"0.00 mm")
            .Attr<ConditionAttribute>(condition, TNLConditionState::Error);
    };
    mass(c.Property(u"DimensionLink", &C::DimensionLink), u"Dimension", u"Dim", TNLCondition::NotEmpty);
    mass(c.Property(u"Durchmesser", &C::Durchmesser, &C::SetDurchmesser), u"Durchmesser", u"D",
         TNLCondition::GreaterZero);
    mass(c.Property(u"Hoehe", &C::Hoehe, &C::SetHoehe), u"Höhe", u"H", TNLCondition::GreaterZero);
}

NL_REGISTER_CLASS(TBauSchutzkappeLinkList, "TDB40.Bauteil.Schutzkappe") {}

void RegisterTypesOfTDB40BauteilSchutzkappe()
{
    TypeOf<TBauSchutzkappe>();
    TypeOf<TBauSchutzkappeLink>();
    TypeOf<TSVBauSchutzkappeLink>();
    TypeOf<TBauSchutzkappeLinkList>();
}

} // namespace tdb40

NL_INSTANTIATE_LINK(tdb40::TBauSchutzkappe)
NL_INSTANTIATE_LINK_SUPER_VALUE(tdb40::TBauSchutzkappe)
NL_INSTANTIATE_LINK_LIST(tdb40::TBauSchutzkappe)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauSchutzkappe)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauSchutzkappe)
