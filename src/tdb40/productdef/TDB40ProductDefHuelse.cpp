/*
 * Builds the small tree of nodes that holds the sleeve rules and registers it for storage and for
 * the inspector. The top group owns two rule sets, each of which owns a diameter rule and a length
 * group, and the length group owns two overhang rules. Constructors create the fixed children with
 * the owner as parent, GetItem hands them out by index, and destructors delete them. The overhang
 * rules keep no name of their own: they read the limit pressure from the group above, so the group
 * must report their rename when the limit changes.
 */
#include "tdb40/productdef/TDB40ProductDefHuelse.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/util/Format.h"

#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

// --- length rules ----------------------------------------------------------------------------

// The rules are made by their group and never moved, so the group is there; a rule made on its
// own (an inspector's or a copy's scratch object) is named as under a limit of 0 rather than
// failing in a view.
QString TLaengeHuelseDef::GetName()
{
    const auto* grp = FindParentOrNil<TLaengeHuelseDefGrp>();
    // No decimals are shown: a limit of 16 reads "16 bar", and 2.4 reads "2 bar" while the stored
    // value keeps its fraction.
    return Format(u"%.0f bar", {grp ? grp->Grenzdruck() : 0.0});
}

// The qualified call bypasses virtual dispatch; a plain GetName() would call this override again
// without end. A limit of 16 gives "Bis 16 bar".
QString TBisLaengeHuelseDef::GetName() { return u"Bis "_s + TLaengeHuelseDef::GetName(); }

QString TAbLaengeHuelseDef::GetName() { return u"Ab "_s + TLaengeHuelseDef::GetName(); }

TLaengeHuelseDefGrp::TLaengeHuelseDefGrp(TNLCustomNode* parent)
    : TNLCustomNode(parent), m_bisGrenzdruck(new TBisLaengeHuelseDef(this)), m_abGrenzdruck(new TAbLaengeHuelseDef(this))
{
}

TLaengeHuelseDefGrp::~TLaengeHuelseDefGrp()
{
    // The member is null before the child's destructor runs, so a GetItem call made meanwhile gets
    // nullptr instead of a dying node.
    delete std::exchange(m_bisGrenzdruck, nullptr);
    delete std::exchange(m_abGrenzdruck, nullptr);
}

// The indices must match GetCount, which is fixed at 2.
TNLCustomNode* TLaengeHuelseDefGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_bisGrenzdruck;
    case 1: return m_abGrenzdruck;
    default: return nullptr;
    }
}

void TLaengeHuelseDefGrp::SetGrenzdruck(double v)
{
    // A difference within the tolerance is not stored either, so the old value stays exactly as it
    // was.
    if (IsEqual(v, m_grenzdruck))
        return;
    // Stored before the reports below, because a listener that asks a child for its name makes it
    // read this value again.
    m_grenzdruck = v;
    Change(m_bisGrenzdruck, TNLChangeMode::cmValue, -1, u"Name"_s);
    Change(m_abGrenzdruck, TNLChangeMode::cmValue, -1, u"Name"_s);
}

// --- rule sets -------------------------------------------------------------------------------

THuelseDef::THuelseDef(TNLCustomNode* parent)
    : TNLCustomNode(parent), m_durchmesser(new TDurchmesserHuelseDef(this)), m_laenge(new TLaengeHuelseDefGrp(this))
{
}

THuelseDef::~THuelseDef()
{
    delete std::exchange(m_durchmesser, nullptr);
    // Deleting the length group also deletes its two overhang rules.
    delete std::exchange(m_laenge, nullptr);
}

TNLCustomNode* THuelseDef::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_durchmesser;
    case 1: return m_laenge;
    default: return nullptr;
    }
}

THuelseDefGrp::THuelseDefGrp(TNLCustomNode* parent)
    : TNLCustomNode(parent), m_stutzen(new THuelseDef(this)), m_entleerung(new THuelseDef(this))
{
    // Both sets are of the same class, which has no GetName of its own, so the name given here is
    // what tells them apart.
    m_stutzen->SetName(u"Stutzen"_s);
    m_entleerung->SetName(u"Entleerung"_s);
}

THuelseDefGrp::~THuelseDefGrp()
{
    delete std::exchange(m_stutzen, nullptr);
    delete std::exchange(m_entleerung, nullptr);
}

TNLCustomNode* THuelseDefGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_stutzen;
    case 1: return m_entleerung;
    default: return nullptr;
    }
}

// --- registration ----------------------------------------------------------------------------

namespace {
using HuelseProp = MemberBuilder<PropertyInfo>;

// Every inspector entry of the sleeve rules: sort 0, no category.
HuelseProp HuelseEntry(HuelseProp p, const char16_t* caption, const char16_t* format = nullptr)
{
    p.Attr<EditAttribute>(0).Attr<CaptionAttribute>(caption, u"");
    // Without a format the attribute is left out altogether, as for the two child nodes of the
    // length group.
    if (format)
        p.Attr<FormatAttribute>(format);
    return p;
}
} // namespace

NL_REGISTER_CLASS(TDurchmesserHuelseDef, "TDB40.Product.Def.Huelse")
{
    using C = TDurchmesserHuelseDef;
    c.Field(u"FZugabe", &C::m_zugabe).IO();
    c.Field(u"FMindestDurchm", &C::m_mindestDurchm).IO();
    HuelseEntry(c.Property(u"Zugabe", &C::Zugabe, &C::SetZugabe), u"Zugabe", u"0.00 mm");
    HuelseEntry(c.Property(u"MindestDurchm", &C::MindestDurchm, &C::SetMindestDurchm), u"Mindest Durchmesser",
                u"0.00 mm");
}

NL_REGISTER_CLASS(TLaengeHuelseDef, "TDB40.Product.Def.Huelse")
{
    using C = TLaengeHuelseDef;
    c.Field(u"FUeberstandAussen", &C::m_ueberstandAussen).IO();
    c.Field(u"FUeberstandInnen", &C::m_ueberstandInnen).IO();
    HuelseEntry(c.Property(u"UeberstandAussen", &C::UeberstandAussen, &C::SetUeberstandAussen), u"Überstand Außen",
                u"0.00 mm");
    HuelseEntry(c.Property(u"UeberstandInnen", &C::UeberstandInnen, &C::SetUeberstandInnen), u"Überstand Innen",
                u"0.00 mm");
}

// Nothing to add here: the overhang values are registered with the base class.
NL_REGISTER_CLASS(TBisLaengeHuelseDef, "TDB40.Product.Def.Huelse") {}
NL_REGISTER_CLASS(TAbLaengeHuelseDef, "TDB40.Product.Def.Huelse") {}

NL_REGISTER_CLASS(TLaengeHuelseDefGrp, "TDB40.Product.Def.Huelse")
{
    using C = TLaengeHuelseDefGrp;
    c.Field(u"FToleranz", &C::m_toleranz).IO();
    c.Field(u"FGrenzdruck", &C::m_grenzdruck).IO();
    c.Field(u"FBisGrenzdruck", &C::m_bisGrenzdruck).IO();
    c.Field(u"FAbGrenzdruck", &C::m_abGrenzdruck).IO();
    HuelseEntry(c.Property(u"Toleranz", &C::Toleranz, &C::SetToleranz), u"Toleranz", u"0.00 mm");
    HuelseEntry(c.Property(u"Grenzdruck", &C::Grenzdruck, &C::SetGrenzdruck), u"Grenzdruck", u"0.00 bar");
    // Getter only: the child's values can be edited, but the node itself cannot be exchanged.
    HuelseEntry(c.Property(u"BisGrenzdruck", &C::BisGrenzdruck), u"Bis Grenzdruck");
    HuelseEntry(c.Property(u"AbGrenzdruck", &C::AbGrenzdruck), u"Ab Grenzdruck");
}

NL_REGISTER_CLASS(THuelseDef, "TDB40.Product.Def.Huelse")
{
    using C = THuelseDef;
    c.Field(u"FDurchmesser", &C::m_durchmesser).IO();
    c.Field(u"FLaenge", &C::m_laenge).IO();
    HuelseEntry(c.Property(u"Durchmesser", &C::Durchmesser), u"Durchmesser", u"0.00 mm");
    HuelseEntry(c.Property(u"Laenge", &C::Laenge), u"Länge", u"0.00 mm");
}

NL_REGISTER_CLASS(THuelseDefGrp, "TDB40.Product.Def.Huelse")
{
    using C = THuelseDefGrp;
    c.Field(u"FStutzen", &C::m_stutzen).IO();
    c.Field(u"FEntleerung", &C::m_entleerung).IO();
    c.Property(u"Stutzen", &C::Stutzen).Attr<EditAttribute>(0);
    c.Property(u"Entleerung", &C::Entleerung).Attr<EditAttribute>(0);
}

void RegisterTypesOfTDB40ProductDefHuelse()
{
    // The results are dropped; the calls are made for their effect on the type registry.
    TypeOf<TDurchmesserHuelseDef>();
    TypeOf<TLaengeHuelseDef>();
    TypeOf<TBisLaengeHuelseDef>();
    TypeOf<TAbLaengeHuelseDef>();
    TypeOf<TLaengeHuelseDefGrp>();
    TypeOf<THuelseDef>();
    TypeOf<THuelseDefGrp>();
}

} // namespace tdb40
