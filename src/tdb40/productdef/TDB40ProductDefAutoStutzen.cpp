/*
 * Keeps the settings of automatically placed nozzles and makes sure that each place of a group has
 * a definition of the class it asks for. A place's identity (name, ID, chamber index, main-nozzle
 * flag) is written through SetPlace alone, while the remaining settings survive a repeated setup.
 * The derived kinds add links to catalogue parts, one per level of inheritance. The group's
 * searches go through GetAutoStutzenDef, and SetupAutoStutzenDef reuses, replaces or creates the
 * definition behind a link. The registrations declare the stored fields, the editor properties and
 * the part classes each link accepts.
 */
#include "tdb40/productdef/TDB40ProductDefAutoStutzen.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "tdb40/bauteil/TDB40BauteilGewindeRohr.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/bauteil/TDB40BauteilRohrBogen.h"
#include "tdb40/bauteil/TDB40BauteilRohrZwischenrohr.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGewinde.h"
#include "tdb40/bauteil/TDB40BauteilStutzenMuffe.h"
#include "tdb40/bauteil/TDB40BauteilStutzenOvalFlansch.h"
#include "tdb40/bauteil/TDB40BauteilStutzenVertAnschlMuffe.h"

#include <memory>
#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

// --- definitions -----------------------------------------------------------------------------

TAutoStutzenDef::TAutoStutzenDef(TNLCustomNode* parent)
    : TCustomWSNode(parent), m_defaultDimensionLink(new TCustomDimensionLink(this))
{
}

// Delegates first, so the dimension link exists and the settings have their defaults (inactive,
// side Above, no nozzle type) before the identity is written.
TAutoStutzenDef::TAutoStutzenDef(TNLCustomNode* parent, const QString& name, int32_t autoStuID, int32_t kammerIndex,
                                 bool primaryStu)
    : TAutoStutzenDef(parent)
{
    SetPlace(name, autoStuID, kammerIndex, primaryStu);
}

TAutoStutzenDef::~TAutoStutzenDef() = default;

// Shared by the constructor for a place and by SetupAutoStutzenDef, which calls it on existing
// definitions as well. It must therefore touch nothing beyond these four values, or a repeated
// setup would overwrite settings kept in the database. The side is not among them, although the
// search by side and chamber depends on it.
void TAutoStutzenDef::SetPlace(const QString& name, int32_t autoStuID, int32_t kammerIndex, bool primaryStu)
{
    SetName(name);
    m_autoStuID = autoStuID;
    m_kammerIndex = kammerIndex;
    m_primaryStu = primaryStu;
}

TCustomDimension* TAutoStutzenDef::GetDefaultDimension() const
{
    // An empty link is answered without asking the owner.
    return m_defaultDimensionLink->ID() != 0 ? m_defaultDimensionLink->TypedObject() : nullptr;
}

// Tests the object and not the link's ID, so a link whose ID yields no dimension gives the empty
// name too.
QString TAutoStutzenDef::GetDefaultDimensionName() const
{
    TCustomDimension* dim = GetDefaultDimension();
    return dim ? dim->Name() : QString();
}

TAufgesetzAutoStuDef::TAufgesetzAutoStuDef(TNLCustomNode* parent)
    : TAutoStutzenDef(parent), m_stutzenLink(new TTDBBauteilLink(this))
{
}
TAufgesetzAutoStuDef::~TAufgesetzAutoStuDef() = default;

TDurchfAutoStuDef::TDurchfAutoStuDef(TNLCustomNode* parent)
    : TAufgesetzAutoStuDef(parent), m_durchfuehrungLink(new TTDBBauteilLink(this))
{
}
TDurchfAutoStuDef::~TDurchfAutoStuDef() = default;

// The three base constructors run first, so a Typ Q definition ends up owning four links:
// dimension, nozzle, feed-through tube and sleeve. Each has the definition as its parent.
TTypQDurchfAutoStuDef::TTypQDurchfAutoStuDef(TNLCustomNode* parent)
    : TDurchfAutoStuDef(parent), m_huelseLink(new TTDBBauteilLink(this))
{
}
TTypQDurchfAutoStuDef::~TTypQDurchfAutoStuDef() = default;

// --- group -----------------------------------------------------------------------------------

TAutoStutzenDef* TAutoStutzenDefGrp::GetAutoStutzenDef(int32_t index) const
{
    // With three children the valid indexes are 0 to 2; the check comes first so that GetItem is
    // never asked for a position outside them.
    if (index < 0 || index >= GetCount())
        return nullptr;
    // The cast turns a child of another class into null, which is why the searches test the
    // pointer before reading from it.
    return dynamic_cast<TAutoStutzenDef*>(GetItem(index));
}

// Goes through the children in order, so the first one wins if an ID occurs twice. An ID of 0
// matches a definition that was never given a place, because that is the field's initial value.
TAutoStutzenDef* TAutoStutzenDefGrp::FindAutoStutzenDef(int32_t autoStuID) const
{
    for (int32_t i = 0; i < GetCount(); ++i)
        if (TAutoStutzenDef* def = GetAutoStutzenDef(i); def && def->AutoStuID() == autoStuID)
            return def;
    return nullptr;
}

// The side compared here is an editable setting, so changing it changes which definition is found.
// A new definition answers for Above until another side is set. If two definitions share a side
// and chamber, the second is never returned.
TAutoStutzenDef* TAutoStutzenDefGrp::FindAutoStutzenDef(TNLSide seite, int32_t kammerIndex) const
{
    for (int32_t i = 0; i < GetCount(); ++i)
        if (TAutoStutzenDef* def = GetAutoStutzenDef(i); def && def->KammerIndex() == kammerIndex && def->Seite() == seite)
            return def;
    return nullptr;
}

// The result 0 has two meanings, no definition at this place or a definition whose MinDim is still
// at its initial 0. A caller that must tell them apart has to use FindAutoStutzenDef.
// GetMaxDimWert behaves the same way.
int32_t TAutoStutzenDefGrp::GetMinDimWert(TNLSide seite, int32_t kammerIndex) const
{
    TAutoStutzenDef* def = FindAutoStutzenDef(seite, kammerIndex);
    return def ? def->MinDim() : 0;
}

int32_t TAutoStutzenDefGrp::GetMaxDimWert(TNLSide seite, int32_t kammerIndex) const
{
    TAutoStutzenDef* def = FindAutoStutzenDef(seite, kammerIndex);
    return def ? def->MaxDim() : 0;
}

// May be run again on a place that is already filled. With cls TDurchfAutoStuDef, an empty link
// gets a new definition, a linked TDurchfAutoStuDef only has its identity refreshed, and a linked
// TAufgesetzAutoStuDef is released and replaced, whereby its settings are not carried over.
void TAutoStutzenDefGrp::SetupAutoStutzenDef(TAutoStutzenDefLink& link, const TypeInfo& cls, const QString& name,
                                             int32_t autoStuID, int32_t kammerIndex, bool primaryStu)
{
    if (link.ID() != 0) {
        TNLCustomObject* linked = link.Obj();
        // Comparing the addresses of the type descriptions demands exactly this class. A linked
        // TTypQDurchfAutoStuDef does not satisfy cls TDurchfAutoStuDef although it derives from
        // it. A null object, from an ID that names nothing, also goes on to the release below.
        if (linked && &linked->ClassType() == &cls)
            if (auto* def = dynamic_cast<TAutoStutzenDef*>(linked)) {
                def->SetPlace(name, autoStuID, kammerIndex, primaryStu);
                return;
            }
        // Released first: the old definition goes with its last reference, so a completed
        // database holds no definition that no place names.
        link.SetObj(nullptr);
    }
    // A class outside the definition family leaves the place empty, as the link has been cleared
    // by this point.
    if (!cls.InheritsFrom(TypeOf<TAutoStutzenDef>()))
        return;
    // The new definition gets the group as its parent. The unique_ptr holds it until the link has
    // taken over.
    std::unique_ptr<TAutoStutzenDef> made(dynamic_cast<TAutoStutzenDef*>(cls.CreateWithParent(this)));
    if (!made)
        return;
    // The identity is written before the link is set, so the definition already has its name and
    // ID when the owner's segment receives it.
    made->SetPlace(name, autoStuID, kammerIndex, primaryStu);
    // The link registers the new definition in the owner's segment, which owns it from then on.
    link.SetObj(made.get());
    // Gives up ownership only after the link holds the object. Without this call the unique_ptr
    // would delete a definition that the link and the segment still refer to.
    made.release();
}

// --- registration ----------------------------------------------------------------------------

namespace {
using AutoStutzenProp = MemberBuilder<PropertyInfo>;

// Attaches the three attributes common to the editable properties and returns the builder, so that
// callers can chain formats, captions or filters onto it. The sort number goes to the edit
// attribute; the category's own number is always 0.
AutoStutzenProp AutoStutzenEntry(AutoStutzenProp p, const char16_t* category, int32_t sort, const char16_t* caption)
{
    return p.Attr<EditAttribute>(sort).Attr<CategoryAttribute>(category, 0).Attr<CaptionAttribute>(caption, u"");
}

// Used for both the selection of nozzle types and the preset, so the two show the same names.
// TStutzenTyp::stNone, the initial preset, gets no caption.
AutoStutzenProp AutoStutzenTypCaptions(AutoStutzenProp p)
{
    struct Entry {
        TStutzenTyp typ;
        const char16_t* caption;
    };
    static constexpr Entry kAutoStutzenTypen[] = {
        {TStutzenTyp::stFlansch, u"Flansch"},         {TStutzenTyp::stGewinde, u"Gewinde"},
        {TStutzenTyp::stRohr, u"Rohr"},               {TStutzenTyp::stNutrohr, u"Nutrohr"},
        {TStutzenTyp::stPressfitting, u"Pressfitting"}, {TStutzenTyp::stMuffe, u"Muffe"},
        {TStutzenTyp::stEntleerung, u"Entleerung"},   {TStutzenTyp::stEntlueftung, u"Entlueftung"},
        {TStutzenTyp::stOvalflansch, u"Ovalflansch"},
    };
    // The result of Attr is dropped, so the loop relies on Attr writing to the property that p
    // stands for and not to a copy.
    for (const Entry& e : kAutoStutzenTypen)
        p.Attr<EnumCaptionAttribute>(int32_t(e.typ), e.caption, e.caption);
    return p;
}

AutoStutzenProp AutoStutzenNenndruckCaptions(AutoStutzenProp p)
{
    return p.Attr<EnumCaptionAttribute>(int32_t(TNenndruckTyp::pn06), u"PN 06", u"PN 06")
        .Attr<EnumCaptionAttribute>(int32_t(TNenndruckTyp::pn10), u"PN 10", u"PN 10")
        .Attr<EnumCaptionAttribute>(int32_t(TNenndruckTyp::pn16), u"PN 16", u"PN 16")
        .Attr<EnumCaptionAttribute>(int32_t(TNenndruckTyp::pn25), u"PN 25", u"PN 25")
        .Attr<EnumCaptionAttribute>(int32_t(TNenndruckTyp::pn40), u"PN 40", u"PN 40");
}

// The tubes a nozzle is fed through, of segment 102 and the definition's material.
AutoStutzenProp AutoStutzenRohre(AutoStutzenProp p)
{
    // Shared by the feed-through and the sleeve link. Each class becomes a filter of its own, and
    // the callers append the one extra class that only their link accepts.
    const TypeInfo* const kAutoStutzenRohrKlassen[] = {
        &TypeOf<TBauNahtlosStahlRohr>(), &TypeOf<TBauKesselRohr>(),   &TypeOf<TBauStWKesselRohr>(),
        &TypeOf<TBauGeschwStahlRohr>(),  &TypeOf<TBauEdelstahlRohr>(), &TypeOf<TBauGewindeRohr>(),
        &TypeOf<TBauZwischenrohr>(),
    };
    for (const TypeInfo* cls : kAutoStutzenRohrKlassen)
        p.Attr<LinkFilterAttribute>(cls, 102, &TypeOf<TWerkstoffTyp>());
    return p;
}
} // namespace

// Each data member is declared as a field with IO, and the properties below are the view offered
// for editing. The registered names are separate strings, so renaming a C++ member does not rename
// its field.
NL_REGISTER_CLASS(TAutoStutzenDef, "TDB40.Product.Def.AutoStutzen")
{
    using C = TAutoStutzenDef;
    c.Field(u"FAutoStuID", &C::m_autoStuID).IO();
    c.Field(u"FKammerIndex", &C::m_kammerIndex).IO();
    c.Field(u"FPrimaryStu", &C::m_primaryStu).IO();
    c.Field(u"FActive", &C::m_active).IO();
    c.Field(u"FSeite", &C::m_seite).IO();
    c.Field(u"FAusrichtung", &C::m_ausrichtung).IO();
    c.Field(u"FAbstand", &C::m_abstand).IO();
    c.Field(u"FStutzenTyps", &C::m_stutzenTyps).IO();
    c.Field(u"FDefaultStutzenTyp", &C::m_defaultStutzenTyp).IO();
    c.Field(u"FMinDim", &C::m_minDim).IO();
    c.Field(u"FMaxDim", &C::m_maxDim).IO();
    c.Field(u"FDefaultDimensionLink", &C::m_defaultDimensionLink).IO();
    c.Field(u"FNenndruecke", &C::m_nenndruecke).IO();
    c.Field(u"FDefaultNenndruck", &C::m_defaultNenndruck).IO();
    c.Field(u"FDefaultlaenge", &C::m_defaultlaenge).IO();
    c.Field(u"FOffset", &C::m_offset).IO();
    // The four identity values are read-only because they belong to the group's place; the next
    // SetupAutoStutzenDef would overwrite an edited value.
    c.Property(u"Name", &C::Bezeichnung).Attr<ReadOnlyAttribute>();
    c.Property(u"AutoStuID", &C::AutoStuID).Attr<ReadOnlyAttribute>();
    c.Property(u"KammerIndex", &C::KammerIndex).Attr<ReadOnlyAttribute>();
    c.Property(u"PrimaryStu", &C::PrimaryStu).Attr<ReadOnlyAttribute>();
    AutoStutzenEntry(c.Property(u"Active", &C::Active, &C::SetActive), u"Allgemein", 100, u"Aktiv");
    AutoStutzenEntry(c.Property(u"Seite", &C::Seite, &C::SetSeite), u"Position", 120, u"Seite")
        .Attr<EnumCaptionAttribute>(int32_t(TNLSide::Above), u"Oben", u"")
        .Attr<EnumCaptionAttribute>(int32_t(TNLSide::Under), u"Unten", u"")
        .Attr<EnumCaptionAttribute>(int32_t(TNLSide::Left), u"Links", u"")
        .Attr<EnumCaptionAttribute>(int32_t(TNLSide::Right), u"Rechts", u"");
    // The empty caption for arNone lets a definition without a chosen alignment show a blank
    // entry, as this is the initial value.
    AutoStutzenEntry(c.Property(u"Ausrichtung", &C::Ausrichtung, &C::SetAusrichtung), u"Position", 120, u"Ausrichtung")
        .Attr<EnumCaptionAttribute>(int32_t(TAusrichtung::arNone), u"", u"")
        .Attr<EnumCaptionAttribute>(int32_t(TAusrichtung::arLeft), u"Links", u"")
        .Attr<EnumCaptionAttribute>(int32_t(TAusrichtung::arCenter), u"Mitte", u"")
        .Attr<EnumCaptionAttribute>(int32_t(TAusrichtung::arRight), u"Rechts", u"");
    AutoStutzenEntry(c.Property(u"Abstand", &C::Abstand, &C::SetAbstand), u"Position", 120, u"Abstand")
        .Attr<FormatAttribute>(u"0.00 mm");
    AutoStutzenTypCaptions(
        AutoStutzenEntry(c.Property(u"StutzenTyps", &C::StutzenTyps, &C::SetStutzenTyps), u"Stutzen", 200,
                         u"Stutzentyp Auswahl"));
    AutoStutzenTypCaptions(AutoStutzenEntry(c.Property(u"DefaultStutzenTyp", &C::DefaultStutzenTyp,
                                                       &C::SetDefaultStutzenTyp),
                                            u"Stutzen", 200, u"Stutzentyp Vorgabe"));
    AutoStutzenEntry(c.Property(u"MinDim", &C::MinDim, &C::SetMinDim), u"Stutzen", 200, u"Min Dimensionwert");
    AutoStutzenEntry(c.Property(u"MaxDim", &C::MaxDim, &C::SetMaxDim), u"Stutzen", 200, u"Max Dimensionwert");
    // There is no setter, since the definition owns the link object itself; choosing a dimension
    // changes what the link refers to.
    AutoStutzenEntry(c.Property(u"DefaultDimensionLink", &C::DefaultDimensionLink), u"Stutzen", 200, u"Dimension");
    AutoStutzenNenndruckCaptions(AutoStutzenEntry(c.Property(u"Nenndruecke", &C::Nenndruecke, &C::SetNenndruecke),
                                                  u"Stutzen", 200, u"Nenndruck Auswahl"));
    AutoStutzenNenndruckCaptions(AutoStutzenEntry(
        c.Property(u"DefaultNenndruck", &C::DefaultNenndruck, &C::SetDefaultNenndruck), u"Stutzen", 200,
        u"Nenndruck Vorgabe"));
    AutoStutzenEntry(c.Property(u"Defaultlaenge", &C::Defaultlaenge, &C::SetDefaultlaenge), u"Stutzen", 200, u"Länge")
        .Attr<FormatAttribute>(u"0.00 mm");
    // The sign matters: 5 moves the part 5 mm away from the distributor's surface, and -5 moves it
    // 5 mm towards it.
    AutoStutzenEntry(c.Property(u"Offset", &C::Offset, &C::SetOffset), u"Bauteile", 300, u"Offset")
        .Attr<FormatAttribute>(u"0.00 mm")
        .Attr<DescriptionAttribute>(
            u"Verschiebung in Längsrichtung. Positive Werte zeigen von der Verteileroberfläche weg.");
    // Both values are worked out from the dimension link on each read, so they have no field of
    // their own and no setter.
    c.Property(u"DefaultDimension", &C::DefaultDimension).Attr<ReadOnlyAttribute>();
    c.Property(u"DefaultDimensionName", &C::DefaultDimensionName).Attr<ReadOnlyAttribute>();
}

// The registration string is the same for all seven classes registered here, so it cannot serve to
// tell them apart. The link accepts four kinds of connection part, one filter each.
NL_REGISTER_CLASS(TAufgesetzAutoStuDef, "TDB40.Product.Def.AutoStutzen")
{
    using C = TAufgesetzAutoStuDef;
    c.Field(u"FStutzenLink", &C::m_stutzenLink).IO();
    AutoStutzenEntry(c.Property(u"StutzenLink", &C::StutzenLink), u"Bauteile", 300, u"Stutzen")
        .Attr<LinkFilterAttribute>(&TypeOf<TBauMuffe>(), 102, &TypeOf<TWerkstoffTyp>())
        .Attr<LinkFilterAttribute>(&TypeOf<TBauGewindeStutzen>(), 102, &TypeOf<TWerkstoffTyp>())
        .Attr<LinkFilterAttribute>(&TypeOf<TBauOvalFlansch>(), 102, &TypeOf<TWerkstoffTyp>())
        .Attr<LinkFilterAttribute>(&TypeOf<TBauVertAnschlMuffe>(), 102, &TypeOf<TWerkstoffTyp>());
}

// Accepts the seven shared tube classes and also the conical intermediate tube, which the sleeve
// link does not offer.
NL_REGISTER_CLASS(TDurchfAutoStuDef, "TDB40.Product.Def.AutoStutzen")
{
    using C = TDurchfAutoStuDef;
    c.Field(u"FDurchfuehrungLink", &C::m_durchfuehrungLink).IO();
    AutoStutzenRohre(AutoStutzenEntry(c.Property(u"DurchfuehrungLink", &C::DurchfuehrungLink), u"Bauteile", 400,
                                      u"Durchführung"))
        .Attr<LinkFilterAttribute>(&TypeOf<TBauZwischenrohrKonisch>(), 102, &TypeOf<TWerkstoffTyp>());
}

// The body is empty because the class adds no members. It still matters as a type of its own,
// since SetupAutoStutzenDef tells it apart from TDurchfAutoStuDef.
NL_REGISTER_CLASS(TDoppelkDurchfAutoStuDef, "TDB40.Product.Def.AutoStutzen") {}

// Accepts the shared tube classes and TBauHuelse. The sort number 500 places it after the nozzle
// (300) and the feed-through (400) of the same category.
NL_REGISTER_CLASS(TTypQDurchfAutoStuDef, "TDB40.Product.Def.AutoStutzen")
{
    using C = TTypQDurchfAutoStuDef;
    c.Field(u"FHuelseLink", &C::m_huelseLink).IO();
    AutoStutzenRohre(AutoStutzenEntry(c.Property(u"HuelseLink", &C::HuelseLink), u"Bauteile", 500, u"Hülse"))
        .Attr<LinkFilterAttribute>(&TypeOf<TBauHuelse>(), 102, &TypeOf<TWerkstoffTyp>());
}

// Derives directly from the base definition, so it has the general settings and the dimension link
// but no links to parts.
NL_REGISTER_CLASS(TLunoxKesselanschlAutoStuDef, "TDB40.Product.Def.AutoStutzen") {}

NL_REGISTER_CLASS(TAutoStutzenDefGrp, "TDB40.Product.Def.AutoStutzen") {}

// Besides the definition classes and the group, this names the two link types, which have no
// NL_REGISTER_CLASS block above. Base classes come before the classes derived from them.
void RegisterTypesOfTDB40ProductDefAutoStutzen()
{
    TypeOf<TAutoStutzenDef>();
    TypeOf<TAufgesetzAutoStuDef>();
    TypeOf<TDurchfAutoStuDef>();
    TypeOf<TDoppelkDurchfAutoStuDef>();
    TypeOf<TTypQDurchfAutoStuDef>();
    TypeOf<TLunoxKesselanschlAutoStuDef>();
    TypeOf<TAutoStutzenDefLink>();
    TypeOf<TSVAutoStutzenDefLink>();
    TypeOf<TAutoStutzenDefGrp>();
}

} // namespace tdb40

// These two stand outside the namespace, hence the qualified names. They cover the two templates
// behind TAutoStutzenDefLink and TSVAutoStutzenDefLink.
NL_INSTANTIATE_LINK(tdb40::TAutoStutzenDef)
NL_INSTANTIATE_LINK_SUPER_VALUE(tdb40::TAutoStutzenDef)
