/*
 * Groups the separator definitions by material and by kind and answers questions about their
 * throughput. THYSDefGrp owns one THYSDefWSGrp for steel and one for stainless, and each of those
 * owns five link lists, one per kind. Queries go down this tree: GetHYSGrp picks the material,
 * GetHYSDefLinkList picks the kind, and the entries of the list are then read as THYSDef. A lookup
 * that finds nothing gives null, which the loops here skip.
 */
#include "tdb40/TDB40HYSDefGrp.h"

#include "nlib/core/RttiRegistration.h"
#include "tdb40/productdef/TDB40ProductDefHYS.h"

#include <utility>

using namespace nlib;

namespace tdb40 {

namespace {
// The kinds in ordinal order, hysNone (which has no list) first.
constexpr THYSTyp kHYSDefGrpTypes[] = {THYSTyp::hysNone, THYSTyp::hysKlein,      THYSTyp::hysVierkant,
                                       THYSTyp::hysVierkantROe, THYSTyp::hysRund, THYSTyp::hysRundROe};
} // namespace

// --- material group --------------------------------------------------------------------------

THYSDefWSGrp::THYSDefWSGrp(TNLCustomNode* parent) : THYSDefWSGrp(parent, TWerkstoffTyp::wsNone) {}

// The lists get this group as their parent and are created in the order in which the header
// declares the members.
THYSDefWSGrp::THYSDefWSGrp(TNLCustomNode* parent, TWerkstoffTyp werkstoffTyp)
    : TCustomWSGrp(parent, werkstoffTyp),
      m_hysKleinDefLinkList(new THYSKleinDefLinkList(this)),
      m_hysVierkantDefLinkList(new THYSVierkantDefLinkList(this)),
      m_hysVierkantMitReinigungDefLinkList(new THYSVierkantMitReinigungDefLinkList(this)),
      m_hysRundDefLinkList(new THYSRundDefLinkList(this)),
      m_hysRundMitReinigungDefLinkList(new THYSRundMitReinigungDefLinkList(this))
{
}

// Defaulted here and not in the header, where the five list classes are only forward declared;
// here they are complete types.
THYSDefWSGrp::~THYSDefWSGrp() = default;

// The positions follow kHYSDefGrpTypes without hysNone, so position 1 holds the kind at index 2
// there, hysVierkant. GetCount in the header returns a fixed 5 and has to change together with
// this switch.
TNLCustomNode* THYSDefWSGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_hysKleinDefLinkList;
    case 1: return m_hysVierkantDefLinkList;
    case 2: return m_hysVierkantMitReinigungDefLinkList;
    case 3: return m_hysRundDefLinkList;
    case 4: return m_hysRundMitReinigungDefLinkList;
    default: return nullptr;
    }
}

// The default branch also takes hysNone, so a caller that walks kHYSDefGrpTypes has to test the
// result for null.
TNLCustomListNode* THYSDefWSGrp::GetHYSDefLinkList(THYSTyp hysTyp) const
{
    switch (hysTyp) {
    case THYSTyp::hysKlein: return m_hysKleinDefLinkList;
    case THYSTyp::hysVierkant: return m_hysVierkantDefLinkList;
    case THYSTyp::hysVierkantROe: return m_hysVierkantMitReinigungDefLinkList;
    case THYSTyp::hysRund: return m_hysRundDefLinkList;
    case THYSTyp::hysRundROe: return m_hysRundMitReinigungDefLinkList;
    default: return nullptr;
    }
}

// An entry that is no separator definition (or a link that does not resolve) is passed over.
THYSTyps THYSDefWSGrp::GetValidHYSTypes(double durchsatz) const
{
    static constexpr THYSTyp kBand1[] = {THYSTyp::hysKlein};
    static constexpr THYSTyp kBand2[] = {THYSTyp::hysVierkant, THYSTyp::hysVierkantROe};
    static constexpr THYSTyp kBand3[] = {THYSTyp::hysRund, THYSTyp::hysRundROe};
    struct Band {
        const THYSTyp* types;
        int count;
    };
    // The pointers carry no length, so each count has to match its array above. The order matters
    // too, because each band starts from the maximum of those before it.
    const Band bands[] = {{kBand1, 1}, {kBand2, 2}, {kBand3, 2}};

    THYSTyps result;
    double maxBefore = 0;
    for (const Band& band : bands) {
        // The lower limit starts at the largest throughput of the earlier bands and drops when
        // this band has a smaller definition, so bands can overlap. With a small separator of 5,
        // square ones of 4 and 12 and no round ones, the square band runs from 4 to 12: a
        // throughput of 4.5 gives small and square kinds, 4 gives only the small kind.
        double lo = maxBefore;
        double hi = 0;
        for (int k = 0; k < band.count; ++k) {
            TNLCustomListNode* list = GetHYSDefLinkList(band.types[k]);
            if (!list)
                continue;
            for (int32_t i = 0; i < list->GetCount(); ++i) {
                auto* def = dynamic_cast<THYSDef*>(list->GetItem(i));
                if (!def)
                    continue;
                const double t = def->MaxDurchsatz();
                if (t < lo)
                    lo = t;
                if (t > hi)
                    hi = t;
            }
            // The limits are not reset between the kinds of a band, so the second kind is judged
            // on the definitions of both. With limits starting at 5, hysVierkant at 12 and
            // hysVierkantROe at 20, a throughput of 10 gives both kinds and 15 gives only
            // hysVierkantROe.
            if (durchsatz > lo && hi >= durchsatz)
                result.Include(band.types[k]);
            // The current band has already copied its starting limit, so a raised value counts
            // only from the next band on.
            if (hi > maxBefore)
                maxBefore = hi;
        }
    }
    return result;
}

void THYSDefWSGrp::PrepareForKORplan()
{
    for (THYSTyp hysTyp : kHYSDefGrpTypes) {
        if (TNLCustomListNode* list = GetHYSDefLinkList(hysTyp))
            DeleteDefsNotOfferedTo(*list, TApplicationTyp::atKP7);
    }
}

// --- the separator group ---------------------------------------------------------------------

THYSDefGrp::THYSDefGrp(TNLCustomNode* parent)
    : TNLCustomNode(parent),
      m_stahlHYSGrp(new THYSDefWSGrp(this, TWerkstoffTyp::wsStahl)),
      m_edelstahlHYSGrp(new THYSDefWSGrp(this, TWerkstoffTyp::wsEdelstahl))
{
}

// Each field is set to null before its group is deleted, so a GetItem call during the deletion
// finds null there and not a half-destroyed group.
THYSDefGrp::~THYSDefGrp()
{
    delete std::exchange(m_stahlHYSGrp, nullptr);
    delete std::exchange(m_edelstahlHYSGrp, nullptr);
}

TNLCustomNode* THYSDefGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_stahlHYSGrp;
    case 1: return m_edelstahlHYSGrp;
    default: return nullptr;
    }
}

THYSDefWSGrp* THYSDefGrp::GetHYSGrp(TWerkstoffTyp werkstoffTyp) const
{
    switch (werkstoffTyp) {
    case TWerkstoffTyp::wsStahl: return m_stahlHYSGrp;
    case TWerkstoffTyp::wsEdelstahl: return m_edelstahlHYSGrp;
    default: return nullptr;
    }
}

// Takes the maximum over all kinds of the material. With definitions of 5 and 8 offered to the
// application and one of 12 that is not, the result is 8.
double THYSDefGrp::GetMaxDurchsatz(TWerkstoffTyp werkstoffTyp, TApplicationTyp applicationTyp) const
{
    const THYSDefWSGrp* grp = GetHYSGrp(werkstoffTyp);
    double best = 0;
    if (!grp)
        return best;
    for (THYSTyp hysTyp : kHYSDefGrpTypes) {
        TNLCustomListNode* list = grp->GetHYSDefLinkList(hysTyp);
        if (!list)
            continue;
        for (int32_t i = 0; i < list->GetCount(); ++i) {
            auto* def = dynamic_cast<THYSDef*>(list->GetItem(i));
            if (def && def->ApplicationTyps().Contains(applicationTyp) && def->MaxDurchsatz() > best)
                best = def->MaxDurchsatz();
        }
    }
    return best;
}

void THYSDefGrp::PrepareForKORplan()
{
    m_stahlHYSGrp->PrepareForKORplan();
    m_edelstahlHYSGrp->PrepareForKORplan();
}

NL_REGISTER_CLASS(THYSDefWSGrp, "TDB40.HYSDefGrp")
{
    using C = THYSDefWSGrp;
    c.Field(u"FHYSKleinDefLinkList", &C::m_hysKleinDefLinkList).IO();
    c.Field(u"FHYSVierkantDefLinkList", &C::m_hysVierkantDefLinkList).IO();
    c.Field(u"FHYSVierkantMitReinigungDefLinkList", &C::m_hysVierkantMitReinigungDefLinkList).IO();
    c.Field(u"FHYSRundDefLinkList", &C::m_hysRundDefLinkList).IO();
    c.Field(u"FHYSRundMitReinigungDefLinkList", &C::m_hysRundMitReinigungDefLinkList).IO();
    c.Property(u"HYSKleinDefLinkList", &C::HYSKleinDefLinkList);
    c.Property(u"HYSVierkantDefLinkList", &C::HYSVierkantDefLinkList);
    c.Property(u"HYSVierkantMitReinigungDefLinkList", &C::HYSVierkantMitReinigungDefLinkList);
    c.Property(u"HYSRundDefLinkList", &C::HYSRundDefLinkList);
    c.Property(u"HYSRundMitReinigungDefLinkList", &C::HYSRundMitReinigungDefLinkList);
}

NL_REGISTER_CLASS(THYSDefGrp, "TDB40.HYSDefGrp")
{
    using C = THYSDefGrp;
    c.Field(u"FStahlHYSGrp", &C::m_stahlHYSGrp).IO();
    c.Field(u"FEdelstahlHYSGrp", &C::m_edelstahlHYSGrp).IO();
    c.Property(u"StahlHYSGrp", &C::StahlHYSGrp);
    c.Property(u"EdelstahlHYSGrp", &C::EdelstahlHYSGrp);
}

// The material group is also the field type of THYSDefGrp, so it is reached twice, once by its own
// call and once through the owner.
void RegisterTypesOfTDB40HYSDefGrp()
{
    TypeOf<THYSDefWSGrp>();
    TypeOf<THYSDefGrp>();
}

} // namespace tdb40
