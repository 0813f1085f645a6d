/*
 * Implements the screws, nuts and washers, which share a link to a metric dimension, and the group
 * that owns one list for each of five kinds. Import arrives as name and value pairs: a kind picks
 * out its own names and passes the rest to TBauVerschraubung, which resolves the dimension and
 * hands what remains to TTDBBauteil. The dimension is searched in the tree above the component, so
 * a component has to hang below the root before its values are imported.
 */
#include "tdb40/bauteil/TDB40BauteilVerschraubung.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/util/Format.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilAttr.h"
#include "tdb40/grunddaten/TDB40WerkstoffRtti.h"

#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

namespace {

/// The legacy tables hold the fastener measures as text; one that is no number reads as 0,
/// which the property's condition then reports.
double ToDouble(const QString& value)
{
    double v = 0;
    // A failed conversion returns a literal 0, so it does not matter what it left in v.
    return TryStrToFloat(value, v) ? v : 0;
}

// Looks up a metric dimension by name, ignoring case, so "m12" finds "M12"; the first match in
// list order wins. Null means that the node has no root above it or that no entry bears the name.
TMetrischDimension* FindMetrisch(TNLCustomNode& node, const QString& name)
{
    TTDBRoot* root = node.FindParent<TTDBRoot>();
    if (!root)
        return nullptr;
    TMetrischDimensionList* list = root->BasicGrp()->DimensionGrp()->MetrischDimensionList();
    for (int32_t i = 0; i < list->GetCount(); ++i) {
        // Entries of another type are skipped, not taken as the end of the list.
        auto* dim = dynamic_cast<TMetrischDimension*>(list->GetItem(i));
        if (dim && dim->GetName().compare(name, Qt::CaseInsensitive) == 0)
            return dim;
    }
    return nullptr;
}

using detail::Free;

} // namespace

// --- TBauVerschraubung ------------------------------------------------------------------------

TBauVerschraubung::TBauVerschraubung(TNLCustomNode* parent)
    : TTDBBauteil(parent), m_dimLink(new TMetrischDimensionLink(this))
{
}

TBauVerschraubung::~TBauVerschraubung() = default;

// Empty without a linked dimension, which callers such as the screw's title use untested.
QString TBauVerschraubung::DimName() const
{
    TMetrischDimension* dim = m_dimLink->TypedObject();
    return dim ? dim->GetName() : QString();
}

// 0 stands for "no dimension linked".
int32_t TBauVerschraubung::DimWert() const
{
    TMetrischDimension* dim = m_dimLink->TypedObject();
    return dim ? dim->Wert() : 0;
}

// Last but one station of the import chain. An unknown dimension name is not reported: the lookup
// gives null, and this replaces whatever the link held before.
void TBauVerschraubung::ValueImport(const QString& name, const QString& value)
{
    if (name == u"DimName")
        m_dimLink->SetTypedObject(FindMetrisch(*this, value));
    else
        TTDBBauteil::ValueImport(name, value);
}

// --- the kinds --------------------------------------------------------------------------------

QString TBauSechskantschraube::GetTypTitle() { return u"Sechskantschraube"_s; }

// "M12 x 40" for a dimension M12 and a length of 40; without a dimension the text starts with the
// blank before the "x".
QString TBauSechskantschraube::GetMeasurementTitle() { return Format(u"%s x %.0f", {DimName(), m_laenge}); }

// The names are compared with case, unlike those of the dimensions: "L" is the length, while "l"
// would fall through to the base class.
void TBauSechskantschraube::ValueImport(const QString& name, const QString& value)
{
    if (name == u"K")
        m_kopfhoehe = ToDouble(value);
    else if (name == u"L")
        m_laenge = ToDouble(value);
    else if (name == u"g")
        m_gewindelaenge = ToDouble(value);
    else if (name == u"s")
        m_schluesselweite = ToDouble(value);
    else
        TBauVerschraubung::ValueImport(name, value);
}

QString TBauSechskantmutter::GetTypTitle() { return u"Sechskantmutter"_s; }

// Here "s" is the width across flats, as with the screw.
void TBauSechskantmutter::ValueImport(const QString& name, const QString& value)
{
    if (name == u"H")
        m_mutterhoehe = ToDouble(value);
    else if (name == u"s")
        m_schluesselweite = ToDouble(value);
    else
        TBauVerschraubung::ValueImport(name, value);
}

// In this table "s" is the thickness, not a width across flats, so the meaning of a name depends
// on the kind that receives it. "D" is the outer diameter, "B" the hole.
void TBauScheibe::ValueImport(const QString& name, const QString& value)
{
    if (name == u"D")
        m_durchmesser = ToDouble(value);
    else if (name == u"B")
        m_bohrung = ToDouble(value);
    else if (name == u"s")
        m_dicke = ToDouble(value);
    else
        TBauVerschraubung::ValueImport(name, value);
}

// These three kinds differ here by their titles alone; their registrations below add no members
// either.
QString TBauUnterlegscheibe::GetTypTitle() { return u"Unterlegscheibe"_s; }
QString TBauFederring::GetTypTitle() { return u"Federring"_s; }
QString TBauFederscheibe::GetTypTitle() { return u"Federscheibe"_s; }

// --- TBauVerschraubungGrp ---------------------------------------------------------------------

TBauVerschraubungGrp::TBauVerschraubungGrp(TNLCustomNode* parent)
    : TCustomWSGrp(parent), m_sechskantschraubeList(new TBauSechskantschraubeLinkList(this)),
      m_sechskantmutterList(new TBauSechskantmutterLinkList(this)),
      m_unterlegscheibeList(new TBauUnterlegscheibeLinkList(this)), m_federringList(new TBauFederringLinkList(this)),
      m_federscheibeList(new TBauFederscheibeLinkList(this))
{
}

// The lists are freed by hand, although they were created with the group as parent. A further list
// needs its line here as well as in the constructor, in GetItem and in the registration.
TBauVerschraubungGrp::~TBauVerschraubungGrp()
{
    Free(m_sechskantschraubeList);
    Free(m_sechskantmutterList);
    Free(m_unterlegscheibeList);
    Free(m_federringList);
    Free(m_federscheibeList);
}

// The index order is that of the constructor and the registration. Any index outside 0 to 4,
// negative ones included, gives null.
TNLCustomNode* TBauVerschraubungGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_sechskantschraubeList;
    case 1: return m_sechskantmutterList;
    case 2: return m_unterlegscheibeList;
    case 3: return m_federringList;
    case 4: return m_federscheibeList;
    default: return nullptr;
    }
}

// --- registration -----------------------------------------------------------------------------

namespace {
using Prop = MemberBuilder<PropertyInfo>;

using detail::PositiveMass;
} // namespace

NL_REGISTER_CLASS(TBauVerschraubung, "TDB40.Bauteil.Verschraubung")
{
    using C = TBauVerschraubung;
    c.Field(u"FDimLink", &C::m_dimLink).IO();
    // Only the link can be edited. Name and value below follow from it, have no setter and are not
    // stored as fields.
    c.Property(u"DimensionLink", &C::DimensionLink)
        .Attr<EditAttribute>(100)
        .Attr<CategoryAttribute>(u"Maße", 0)
        .Attr<CaptionAttribute>(u"Dimension", u"Dim");
    c.Property(u"DimName", &C::DimName).Attr<CategoryAttribute>(u"Maße", 0);
    c.Property(u"DimWert", &C::DimWert).Attr<CategoryAttribute>(u"Maße", 0);
}

// PositiveMass attaches the condition that makes a measure imported as 0 visible.
NL_REGISTER_CLASS(TBauSechskantschraube, "TDB40.Bauteil.Verschraubung")
{
    using C = TBauSechskantschraube;
    c.Field(u"FKopfhoehe", &C::m_kopfhoehe).IO();
    c.Field(u"FLaenge", &C::m_laenge).IO();
    c.Field(u"FGewindelaenge", &C::m_gewindelaenge).IO();
    c.Field(u"FSchluesselweite", &C::m_schluesselweite).IO();
    PositiveMass(c.Property(u"Kopfhoehe", &C::Kopfhoehe, &C::SetKopfhoehe), 200, u"Kopfhöhe", u"k");
    PositiveMass(c.Property(u"Laenge", &C::Laenge, &C::SetLaenge), 200, u"Länge", u"l");
    PositiveMass(c.Property(u"Gewindelaenge", &C::Gewindelaenge, &C::SetGewindelaenge), 200, u"Gewindelänge", u"g");
    PositiveMass(c.Property(u"Schluesselweite", &C::Schluesselweite, &C::SetSchluesselweite), 200, u"Schlüsselweite",
                 u"s");
}

// Captions are not import names: the nut's height is shown as "m" but imported as "H".
NL_REGISTER_CLASS(TBauSechskantmutter, "TDB40.Bauteil.Verschraubung")
{
    using C = TBauSechskantmutter;
    c.Field(u"FMutterhoehe", &C::m_mutterhoehe).IO();
    c.Field(u"FSchluesselweite", &C::m_schluesselweite).IO();
    PositiveMass(c.Property(u"Mutterhoehe", &C::Mutterhoehe, &C::SetMutterhoehe), 200, u"Mutterhöhe", u"m");
    PositiveMass(c.Property(u"Schluesselweite", &C::Schluesselweite, &C::SetSchluesselweite), 200, u"Schlüsselweite",
                 u"s");
}

// The measures common to washers are registered once, at this class.
NL_REGISTER_CLASS(TBauScheibe, "TDB40.Bauteil.Verschraubung")
{
    using C = TBauScheibe;
    c.Field(u"FDurchmesser", &C::m_durchmesser).IO();
    c.Field(u"FBohrung", &C::m_bohrung).IO();
    c.Field(u"FDicke", &C::m_dicke).IO();
    PositiveMass(c.Property(u"Durchmesser", &C::Durchmesser, &C::SetDurchmesser), 200, u"Durchmesser", u"D");
    PositiveMass(c.Property(u"Bohrung", &C::Bohrung, &C::SetBohrung), 200, u"Bohrung", u"B");
    PositiveMass(c.Property(u"Dicke", &C::Dicke, &C::SetDicke), 200, u"Dicke", u"s");
}

// Empty bodies: a class without members of its own still has to be registered under its name and
// unit.
NL_REGISTER_CLASS(TBauUnterlegscheibe, "TDB40.Bauteil.Verschraubung") {}
NL_REGISTER_CLASS(TBauFederring, "TDB40.Bauteil.Verschraubung") {}
NL_REGISTER_CLASS(TBauFederscheibe, "TDB40.Bauteil.Verschraubung") {}

NL_REGISTER_CLASS(TBauSechskantschraubeLinkList, "TDB40.Bauteil.Verschraubung") {}
NL_REGISTER_CLASS(TBauSechskantmutterLinkList, "TDB40.Bauteil.Verschraubung") {}
NL_REGISTER_CLASS(TBauUnterlegscheibeLinkList, "TDB40.Bauteil.Verschraubung") {}
NL_REGISTER_CLASS(TBauFederringLinkList, "TDB40.Bauteil.Verschraubung") {}
NL_REGISTER_CLASS(TBauFederscheibeLinkList, "TDB40.Bauteil.Verschraubung") {}

// The lists are registered as fields for input and output and as properties without a setter, so a
// list can be read through the group but not exchanged.
NL_REGISTER_CLASS(TBauVerschraubungGrp, "TDB40.Bauteil.VerschraubungGrp")
{
    using C = TBauVerschraubungGrp;
    c.Field(u"FSechskantschraubeList", &C::m_sechskantschraubeList).IO();
    c.Field(u"FSechskantmutterList", &C::m_sechskantmutterList).IO();
    c.Field(u"FUnterlegscheibeList", &C::m_unterlegscheibeList).IO();
    c.Field(u"FFederringList", &C::m_federringList).IO();
    c.Field(u"FFederscheibeList", &C::m_federscheibeList).IO();
    c.Property(u"SechskantschraubeList", &C::SechskantschraubeList);
    c.Property(u"SechskantmutterList", &C::SechskantmutterList);
    c.Property(u"UnterlegscheibeList", &C::UnterlegscheibeList);
    c.Property(u"FederringList", &C::FederringList);
    c.Property(u"FederscheibeList", &C::FederscheibeList);
}

// TypeOf is called for its effect, the result is dropped. Single links are listed for screw, nut,
// TBauScheibe and TBauUnterlegscheibe only; lists exist for the five concrete kinds but not for
// TBauScheibe.
void RegisterTypesOfTDB40BauteilVerschraubung()
{
    TypeOf<TBauVerschraubung>();
    TypeOf<TBauSechskantschraube>();
    TypeOf<TBauSechskantmutter>();
    TypeOf<TBauScheibe>();
    TypeOf<TBauUnterlegscheibe>();
    TypeOf<TBauFederring>();
    TypeOf<TBauFederscheibe>();
    TypeOf<TBauSechskantschraubeLink>();
    TypeOf<TBauSechskantmutterLink>();
    TypeOf<TBauScheibeLink>();
    TypeOf<TBauUnterlegscheibeLink>();
    TypeOf<TBauSechskantschraubeLinkList>();
    TypeOf<TBauSechskantmutterLinkList>();
    TypeOf<TBauUnterlegscheibeLinkList>();
    TypeOf<TBauFederringLinkList>();
    TypeOf<TBauFederscheibeLinkList>();
    TypeOf<TBauVerschraubungGrp>();
}

} // namespace tdb40

// The single links match those in the registration function above. The list templates need three
// instantiations per kind, which the local macro bundles so that none is forgotten when a kind is
// added; it is undefined again right after use.
NL_INSTANTIATE_LINK(tdb40::TBauSechskantschraube)
NL_INSTANTIATE_LINK(tdb40::TBauSechskantmutter)
NL_INSTANTIATE_LINK(tdb40::TBauScheibe)
NL_INSTANTIATE_LINK(tdb40::TBauUnterlegscheibe)
#define KP7_VERSCHRAUBUNG_LIST_LAYERS(ITEM)                                                       \
    NL_INSTANTIATE_LINK_LIST(ITEM)                                                                \
    NL_INSTANTIATE_LINK_LIST_NODE(ITEM)                                                           \
    NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, ITEM)
KP7_VERSCHRAUBUNG_LIST_LAYERS(tdb40::TBauSechskantschraube)
KP7_VERSCHRAUBUNG_LIST_LAYERS(tdb40::TBauSechskantmutter)
KP7_VERSCHRAUBUNG_LIST_LAYERS(tdb40::TBauUnterlegscheibe)
KP7_VERSCHRAUBUNG_LIST_LAYERS(tdb40::TBauFederring)
KP7_VERSCHRAUBUNG_LIST_LAYERS(tdb40::TBauFederscheibe)
#undef KP7_VERSCHRAUBUNG_LIST_LAYERS
