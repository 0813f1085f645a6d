/*
 * Groups the standard valve norms by connection type and looks them up. A TTDB40StandardArmaturGrp
 * owns three lists, for flanged, threaded and press-fit valves, and passes an iteration on to the
 * list that fits the connection. A norm calls the given method only if FindStdArmatur yields a
 * valve for the dimension, and the method can stop the run through its abort flag. The flange list
 * also answers spindle heights by norm series and pressure rating. The rest describes these types
 * to the type system and instantiates the templates.
 */
#include "tdb40/armatur/TDB40ArmaturGrpStandard.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "tdb40/types/TDB40Constants.h"

#include <utility>

using namespace nlib;

namespace tdb40 {

// --- norms -----------------------------------------------------------------------------------

TTDB40StandardArmatur* TTDB40StdArmaturNorm::FindStdArmatur(const TCustomDimension*) const { return nullptr; }

bool TTDB40StdArmaturNorm::IterateStdArmaturNorm(const TCustomDimension* ADimension,
                                                 const TTDB40StdArmaturNormMethod& AMethode)
{
    // Starts as false, so a method that ignores the flag lets the iteration go on.
    bool abort = false;
    // The valve found is not handed over: the method gets the norm and has to ask it again if it
    // needs the valve.
    if (FindStdArmatur(ADimension))
        AMethode(this, abort);
    // True means go on. A norm without a valve for the dimension also answers true, so it is
    // skipped and does not end the run.
    return !abort;
}

// The name is derived from the series at each call, so it follows a change of EN5581 without being
// stored.
QString TTDB40StdFlanschArmaturNorm::GetName() { return EN558LongText(m_en5581); }

QString TTDB40StdGewindeArmaturNorm::GetName() { return GewindeArmaturArtText(m_gewindeArmaturArt); }

double TTDB40StdFlanschArmaturNormList::GetSpindelHoehe(TEN_558_1 AEN_558_1, TNenndruckTyp ANenndruck) const
{
    // Heights are kept for these two ratings only; any other is answered with 0 before the list is
    // searched.
    if (ANenndruck != TNenndruckTyp::pn06 && ANenndruck != TNenndruckTyp::pn16)
        return 0;
    for (int32_t i = 0; i < GetCount(); ++i) {
        const TTDB40StdFlanschArmaturNorm* norm = GetListItem(i);
        // Empty entries are passed over, and the first norm of the series decides. If two entries
        // share a series, the later one is not consulted, even when the first holds 0 for the
        // rating asked.
        if (norm && norm->EN5581() == AEN_558_1)
            return ANenndruck == TNenndruckTyp::pn06 ? norm->StdSpindelHoehePN06() : norm->StdSpindelHoehePN16();
    }
    // The same 0 stands for an unknown series, an unsupported rating and a height stored as 0, so
    // a caller cannot tell these apart by the result.
    return 0;
}

// --- TTDB40StandardArmaturGrp ----------------------------------------------------------------

TTDB40StandardArmaturGrp::TTDB40StandardArmaturGrp(TNLCustomNode* parent)
    : TNLCustomNode(parent), m_flanschArmaturNormList(new TTDB40StdFlanschArmaturNormList(this)),
      m_gewindeArmaturNormList(new TTDB40StdGewindeArmaturNormList(this)),
      m_pressfiArmaturNormList(new TTDB40StdPressfiArmaturNormList(this))
{
}

TTDB40StandardArmaturGrp::~TTDB40StandardArmaturGrp()
{
    // Each pointer is cleared before its list is destroyed, so GetItem, if called meanwhile,
    // returns null for that list instead of an object in destruction.
    delete std::exchange(m_flanschArmaturNormList, nullptr);
    delete std::exchange(m_gewindeArmaturNormList, nullptr);
    delete std::exchange(m_pressfiArmaturNormList, nullptr);
}

TNLCustomNode* TTDB40StandardArmaturGrp::GetItem(int32_t index) const
{
    // The order of the lists is fixed here: flange, thread, press fitting. Any other index, such
    // as -1 or 3, gives null.
    switch (index) {
    case 0: return m_flanschArmaturNormList;
    case 1: return m_gewindeArmaturNormList;
    case 2: return m_pressfiArmaturNormList;
    default: return nullptr;
    }
}

bool TTDB40StandardArmaturGrp::IterateStdArmaturNorm(TStutzenTyp AStutzenTyp, const TCustomDimension* ADimension,
                                                     const TTDB40StdArmaturNormMethod& AMethode)
{
    // Loose flanges share the list of the fixed ones, so a norm entered there serves both
    // connection types.
    switch (AStutzenTyp) {
    case TStutzenTyp::stFlansch:
    case TStutzenTyp::stLosflansch:
        return m_flanschArmaturNormList->IterateStdArmaturNorm(ADimension, AMethode);
    case TStutzenTyp::stGewinde:
        return m_gewindeArmaturNormList->IterateStdArmaturNorm(ADimension, AMethode);
    case TStutzenTyp::stPressfitting:
        return m_pressfiArmaturNormList->IterateStdArmaturNorm(ADimension, AMethode);
    default:
        // Connection types without a list end here: AMethode is not called and the answer is
        // false, the value a norm also returns for an aborted run.
        return false;
    }
}

// --- registration ----------------------------------------------------------------------------

// The typed norm is registered under the name of the norm it stands for.
template<class T> const TypeInfo& TTDB40StdArmaturNormT<T>::StaticType()
{
    // Both strings are the same for every T; only the template arguments differ between the
    // instances.
    return nlib::detail::DefineTemplateClass<TTDB40StdArmaturNormT<T>, T>(u"TDB40.ArmaturGrp.Standard",
                                                                            u"TTDB40StdArmaturNorm");
}
// The typed layer adds no members of its own; the fields are registered by the concrete norms
// below.
template<class T> void TTDB40StdArmaturNormT<T>::RegisterRtti(ClassBuilder<TTDB40StdArmaturNormT<T>>&) {}

NL_REGISTER_TEMPLATE_CLASS(TTDB40StdArmaturNormList, "TDB40.ArmaturGrp.Standard") {}

NL_REGISTER_CLASS(TTDB40StdArmaturNorm, "TDB40.ArmaturGrp.Standard") {}

NL_REGISTER_CLASS(TTDB40StdFlanschArmaturNorm, "TDB40.ArmaturGrp.Standard")
{
    using C = TTDB40StdFlanschArmaturNorm;
    // The field strings are independent of the property strings: FEN_558_1 and EN5581 name the
    // same member, one for the stored field and one for the property.
    c.Field(u"FEN_558_1", &C::m_en5581).IO();
    c.Field(u"FStdSpindelHoehePN06", &C::m_stdSpindelHoehePN06).IO();
    c.Field(u"FStdSpindelHoehePN16", &C::m_stdSpindelHoehePN16).IO();
    auto reihe = c.Property(u"EN5581", &C::EN5581, &C::SetEN5581);
    reihe.Attr<CaptionAttribute>(u"Normreihe", u"").Attr<CategoryAttribute>(u"Allgemein", 0).Attr<EditAttribute>(102);
    // The captions are tied to the numeric enum values, not to their position, hence the jump from
    // 1 to 14. Renumbering TEN_558_1 would attach them to the wrong series.
    reihe.Attr<EnumCaptionAttribute>(0, u"undefiniert", u"");
    reihe.Attr<EnumCaptionAttribute>(1, u"FTF_1 (F1 lang)", u"");
    reihe.Attr<EnumCaptionAttribute>(14, u"FTF_14 (F4 kurz)", u"");
    reihe.Attr<EnumCaptionAttribute>(15, u"FTF_15 (F5)", u"");
    reihe.Attr<EnumCaptionAttribute>(20, u"FTF_20 (K1 Klappe)", u"");
    c.Property(u"StdSpindelHoehePN06", &C::StdSpindelHoehePN06, &C::SetStdSpindelHoehePN06)
        .Attr<CaptionAttribute>(u"Standad Spindelhöhe PN06", u"")
        .Attr<CategoryAttribute>(u"Allgemein", 0)
        .Attr<EditAttribute>(0);
    c.Property(u"StdSpindelHoehePN16", &C::StdSpindelHoehePN16, &C::SetStdSpindelHoehePN16)
        .Attr<CaptionAttribute>(u"Standad Spindelhöhe PN16", u"")
        .Attr<CategoryAttribute>(u"Allgemein", 0)
        .Attr<EditAttribute>(0);
}

NL_REGISTER_CLASS(TTDB40StdGewindeArmaturNorm, "TDB40.ArmaturGrp.Standard")
{
    using C = TTDB40StdGewindeArmaturNorm;
    // A threaded norm is told apart by its kind alone and has no spindle heights, unlike the
    // flanged norm.
    c.Field(u"FGewindeArmaturArt", &C::m_gewindeArmaturArt).IO();
    c.Property(u"GewindeArmaturArt", &C::GewindeArmaturArt, &C::SetGewindeArmaturArt)
        .Attr<CaptionAttribute>(u"Art", u"")
        .Attr<CategoryAttribute>(u"Allgemein", 0)
        .Attr<EditAttribute>(102)
        .Attr<EnumCaptionAttribute>(0, u"undefiniert", u"")
        .Attr<EnumCaptionAttribute>(1, u"Kugelhahn", u"");
}

// A press-fit norm registers no field of its own, so the empty body is complete.
NL_REGISTER_CLASS(TTDB40StdPressfiArmaturNorm, "TDB40.ArmaturGrp.Standard") {}

NL_REGISTER_CLASS(TTDB40StdFlanschArmaturNormList, "TDB40.ArmaturGrp.Standard")
{
    // The list names come from a getter without a setter and are marked read-only to match.
    c.Property(u"Name", &TTDB40StdFlanschArmaturNormList::GetName).Attr<ReadOnlyAttribute>();
}
NL_REGISTER_CLASS(TTDB40StdGewindeArmaturNormList, "TDB40.ArmaturGrp.Standard")
{
    c.Property(u"Name", &TTDB40StdGewindeArmaturNormList::GetName).Attr<ReadOnlyAttribute>();
}
NL_REGISTER_CLASS(TTDB40StdPressfiArmaturNormList, "TDB40.ArmaturGrp.Standard")
{
    c.Property(u"Name", &TTDB40StdPressfiArmaturNormList::GetName).Attr<ReadOnlyAttribute>();
}

NL_REGISTER_CLASS(TTDB40StandardArmaturGrp, "TDB40.ArmaturGrp.Standard")
{
    using C = TTDB40StandardArmaturGrp;
    // The lists take part in IO as fields, while their properties below have only getters. Through
    // a property the content of a list can be reached, but the list itself cannot be replaced.
    c.Field(u"FFlanschArmaturNormList", &C::m_flanschArmaturNormList).IO();
    c.Field(u"FGewindeArmaturNormList", &C::m_gewindeArmaturNormList).IO();
    c.Field(u"FPressfiArmaturNormList", &C::m_pressfiArmaturNormList).IO();
    c.Property(u"Name", &C::GetName).Attr<ReadOnlyAttribute>();
    c.Property(u"FlanschArmaturNormList", &C::FlanschArmaturNormList).Attr<ReadOnlyAttribute>();
    c.Property(u"GewindeArmaturNormList", &C::GewindeArmaturNormList).Attr<ReadOnlyAttribute>();
    c.Property(u"PressfiArmaturNormList", &C::PressfiArmaturNormList).Attr<ReadOnlyAttribute>();
}

void RegisterTypesOfTDB40ArmaturGrpStandard()
{
    TypeOf<TTDB40StandardArmaturGrp>();
    TypeOf<TTDB40StdFlanschArmaturNorm>();
    TypeOf<TTDB40StdGewindeArmaturNorm>();
    TypeOf<TTDB40StdPressfiArmaturNorm>();
    // Links, link lists and the enum variant are types of their own and are named here one by one
    // besides the norms they point to.
    TypeOf<TNLLink<TTDB40StdArmaturNorm>>();
    TypeOf<TSVStdArmaturNormLink>();
    TypeOf<TSVStdArmaturNormEnum>();
    TypeOf<TNLLinkListNode<TTDB40StdFlanschArmaturNorm>>();
    TypeOf<TNLLinkListNode<TTDB40StdGewindeArmaturNorm>>();
    TypeOf<TNLLinkListNode<TTDB40StdPressfiArmaturNorm>>();
}

} // namespace tdb40

// StaticType and RegisterRtti of the typed norm are template members defined in this source file,
// so other sources can only link against the instances listed here. A further valve or norm type
// needs its own lines, for the typed norm and the list as well as for its links. The names are
// fully qualified because the namespace is already closed.
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TTDB40StdArmaturNormT, tdb40::TTDB40StdFlanschArmatur)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TTDB40StdArmaturNormT, tdb40::TTDB40StdGewindeArmatur)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TTDB40StdArmaturNormT, tdb40::TTDB40StdPressfiArmatur)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TTDB40StdArmaturNormList, tdb40::TTDB40StdFlanschArmaturNorm)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TTDB40StdArmaturNormList, tdb40::TTDB40StdGewindeArmaturNorm)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TTDB40StdArmaturNormList, tdb40::TTDB40StdPressfiArmaturNorm)
NL_INSTANTIATE_LINK(tdb40::TTDB40StdArmaturNorm)
NL_INSTANTIATE_LINK_LIST(tdb40::TTDB40StdArmaturNorm)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TTDB40StdArmaturNorm)
NL_INSTANTIATE_LINK_SUPER_VALUE(tdb40::TTDB40StdArmaturNorm)
NL_INSTANTIATE_LINK_ENUM_SUPER_VALUE(tdb40::TTDB40StdArmaturNorm)
NL_INSTANTIATE_LINK(tdb40::TTDB40StdFlanschArmaturNorm)
NL_INSTANTIATE_LINK_LIST(tdb40::TTDB40StdFlanschArmaturNorm)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TTDB40StdFlanschArmaturNorm)
NL_INSTANTIATE_LINK(tdb40::TTDB40StdGewindeArmaturNorm)
NL_INSTANTIATE_LINK_LIST(tdb40::TTDB40StdGewindeArmaturNorm)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TTDB40StdGewindeArmaturNorm)
NL_INSTANTIATE_LINK(tdb40::TTDB40StdPressfiArmaturNorm)
NL_INSTANTIATE_LINK_LIST(tdb40::TTDB40StdPressfiArmaturNorm)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TTDB40StdPressfiArmaturNorm)
