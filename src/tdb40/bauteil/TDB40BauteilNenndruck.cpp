/*
 * Pressure ratings are passed down the node tree by query, not by parameter. A component walks up
 * from its parent once, in its constructor, and stores the first rating it meets. From then on it
 * answers the same query itself, so a walk that starts below it ends there.
 */
#include "tdb40/bauteil/TDB40BauteilNenndruck.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"

using namespace nlib;

namespace tdb40 {

TNenndruckTyp FindNenndruckTyp(const TNLCustomNode* node, TNenndruckTyp def)
{
    const TypeInfo& typ = TypeOf<TNenndruckTyp>();
    for (const TNLCustomNode* n = node; n; n = n->Parent()) {
        // Only -1 means "no answer" and sends the walk on to the parent; any other value, 0
        // included, ends it.
        const int32_t answer = n->GetSubClass(typ);
        if (answer != -1)
            return TNenndruckTyp(answer);
    }
    return def;
}

int32_t NenndruckListSubClass(TNenndruckTyp typ, TWerkstoffTyp werkstoffTyp, const TypeInfo& subClassType)
{
    // Type descriptors are compared by address, not by content.
    if (&subClassType == &TypeOf<TNenndruckTyp>())
        return int32_t(typ);
    return WSLinkListSubClass(werkstoffTyp, subClassType);
}

// The rating is read from the parent chain before the node's own construction asks anything.
TBauCustomNenndruck::TBauCustomNenndruck(TNLCustomNode* parent)
    : TTDBBauteil(parent), m_nenndruckTyp(FindNenndruckTyp(parent, TNenndruckTyp::pn06))
{
}

int32_t TBauCustomNenndruck::GetSubClass(const TypeInfo& subClassType) const
{
    if (&subClassType == &TypeOf<TNenndruckTyp>())
        return int32_t(m_nenndruckTyp);
    return TTDBBauteil::GetSubClass(subClassType);
}

NL_REGISTER_CLASS(TBauCustomNenndruck, "TDB40.Bauteil.Nenndruck")
{
    using C = TBauCustomNenndruck;
    c.Field(u"FNenndruckTyp", &C::m_nenndruckTyp).IO();
    c.Property(u"NenndruckTyp", &C::NenndruckTyp).Attr<ReadOnlyAttribute>();
}

void RegisterTypesOfTDB40BauteilNenndruck()
{
    TypeOf<TBauCustomNenndruck>();
}

} // namespace tdb40
