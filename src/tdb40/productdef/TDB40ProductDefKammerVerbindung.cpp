/*
 * Works out how wide a chamber connection is from its linked catalogue parts, and converts between
 * chamber distance and connecting-tube length. The constructors create one link object per part
 * with the connection as its parent. The width and length methods read the parts through these
 * links on each call, so a newly linked part counts at once and a missing one contributes 0. The
 * registration blocks then describe the fields and properties of each class, using small helpers
 * that attach captions, link filters and conditions.
 */
#include "tdb40/productdef/TDB40ProductDefKammerVerbindung.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace nlib;

namespace tdb40 {

// --- square chambers -------------------------------------------------------------------------

TVierkantKammerVerbDef::TVierkantKammerVerbDef(TNLCustomNode* parent)
    : TKammerVerbindungDef(parent), m_winkelstueckLink(nullptr)
{
    // Having the link object does not mean that a part is linked, which is why Winkelstahl() tests
    // for the link first and then passes on whatever object it names.
    m_winkelstueckLink.Reset(new TBauWinkelstahlLink(this));
}

TVierkantKammerVerbDef::~TVierkantKammerVerbDef() = default;

// Both width calculations of the square connections go through here. A null result covers a
// missing link as well as a link without a part, so callers check it before reading a size.
TBauWinkelstahl* TVierkantKammerVerbDef::Winkelstahl() const
{
    return m_winkelstueckLink ? m_winkelstueckLink->TypedObject() : nullptr;
}

// With an angle steel of width 50, Flach gives 50 and Spitz gives 50 * 2 / 1.4142, about 70.71.
double TVerschweisstVierkantKammerVerbDef::GetBreite()
{
    const TBauWinkelstahl* winkel = Winkelstahl();
    if (!winkel)
        return 0;
    // The switch has no default: a mounting value other than the two listed leaves it and reaches
    // the final return of 0.
    switch (m_montageTyp) {
    case Tk40WinkelStMontageTyp::Flach: return winkel->Breite();
    // Standing on its edge, the angle steel spans the diagonal of its leg square.
    case Tk40WinkelStMontageTyp::Spitz: return winkel->Breite() * 2 / std::sqrt(2.0);
    }
    return 0;
}

TVerschraubtVierkantKammerVerbDef::TVerschraubtVierkantKammerVerbDef(TNLCustomNode* parent)
    : TVierkantKammerVerbDef(parent), m_schraube(nullptr), m_mutter(nullptr), m_unterlegscheibe(nullptr),
      m_sicherung(nullptr)
{
    // The four fastener links are separate from the angle steel link, which the base constructor
    // has already created by this point. None of them takes part in GetBreite().
    m_schraube.Reset(new TBauSechskantschraubeLink(this));
    m_mutter.Reset(new TBauSechskantmutterLink(this));
    m_unterlegscheibe.Reset(new TBauUnterlegscheibeLink(this));
    m_sicherung.Reset(new TBauScheibeLink(this));
}

TVerschraubtVierkantKammerVerbDef::~TVerschraubtVierkantKammerVerbDef() = default;

double TVerschraubtVierkantKammerVerbDef::GetBreite()
{
    const TBauWinkelstahl* winkel = Winkelstahl();
    // The single linked angle steel stands for the pair, so its width counts twice: 40 gives 80.
    return winkel ? 2 * winkel->Breite() : 0;
}

// --- tube chambers ---------------------------------------------------------------------------

TRundrohrKammerVerbDef::TRundrohrKammerVerbDef(TNLCustomNode* parent)
    : TKammerVerbindungDef(parent), m_uProfilKammer1(nullptr), m_uProfilKammer2(nullptr), m_verbindungsRohr(nullptr)
{
    m_uProfilKammer1.Reset(new TBauUProfilLink(this));
    m_uProfilKammer2.Reset(new TBauUProfilLink(this));
    m_verbindungsRohr.Reset(new TBauRohrLink(this));
}

TRundrohrKammerVerbDef::~TRundrohrKammerVerbDef() = default;

// The wider profile decides. Widths of 60 and 80 give 80, and with only the first one linked the
// result is 60.
double TRundrohrKammerVerbDef::GetBreite()
{
    double result = 0;
    // The inner conditional guards against a null link before asking for its object, and the if
    // skips a link that names no profile.
    for (TBauUProfilLink* link : {m_uProfilKammer1.Get(), m_uProfilKammer2.Get()})
        if (const TBauUProfil* profil = link ? link->TypedObject() : nullptr)
            result = std::max(result, profil->Breite());
    return result;
}

// Unlike the width, the wall thicknesses are summed, since a profile sits on each chamber and both
// walls take up part of the distance. Walls of 5 and 6 give 11; a missing profile adds nothing.
double TRundrohrKammerVerbDef::UProfilWandst() const
{
    double result = 0;
    for (TBauUProfilLink* link : {m_uProfilKammer1.Get(), m_uProfilKammer2.Get()})
        if (const TBauUProfil* profil = link ? link->TypedObject() : nullptr)
            result += profil->Wandst();
    return result;
}

// With a chamber distance of 200 and walls of 5 and 6 the tube is 189 long. Because only the
// distance is kept, changing the second wall to 8 later shortens the tube to 187 and leaves the
// distance at 200.
double TRundrohrKammerVerbDef::RohrLaenge() const { return KammerAbstand() - UProfilWandst(); }

// Exact inverse of RohrLaenge() for the profiles linked at the time of the call: 189 with walls of
// 5 and 6 stores 200. Link the profiles before setting a length, or the stored distance lacks
// their walls.
void TRundrohrKammerVerbDef::SetRohrLaenge(double v) { SetKammerAbstand(v + UProfilWandst()); }

// --- registration ----------------------------------------------------------------------------

namespace {
using KammerVerbProp = MemberBuilder<PropertyInfo>;

// Takes the builder and returns it with the attributes added, so the helpers can be nested and
// further attributes chained on the result.
KammerVerbProp KammerVerbAllgemein(KammerVerbProp p, int32_t sort, const char16_t* caption,
                                   const char16_t* shortCaption = u"")
{
    return p.Attr<EditAttribute>(sort).Attr<CategoryAttribute>(u"Allgemein", 0).Attr<CaptionAttribute>(caption, shortCaption);
}

// A link that must name a catalogue part of the connection's own material.
template<class Part> KammerVerbProp KammerVerbTeil(KammerVerbProp p)
{
    return p.Attr<LinkFilterAttribute>(&TypeOf<Part>(), 102, &TypeOf<TWerkstoffTyp>());
}

// A link to a catalogue part of one of the given classes, whatever its material: the round-tube
// connection is not given its definition's material.
template<class Part> KammerVerbProp KammerVerbKlasse(KammerVerbProp p)
{
    return p.Attr<LinkFilterAttribute>(&TypeOf<Part>(), 102);
}

// Marks a link left empty as an error. Links registered without this helper may stay empty.
KammerVerbProp KammerVerbNotEmpty(KammerVerbProp p)
{
    return p.Attr<ConditionAttribute>(TNLCondition::NotEmpty, TNLConditionState::Error);
}
} // namespace

NL_REGISTER_CLASS(TKammerVerbindungDef, "TDB40.Product.Def.KammerVerbindung")
{
    using C = TKammerVerbindungDef;
    c.Field(u"FKammerAbstand", &C::m_kammerAbstand).IO();
    KammerVerbAllgemein(c.Property(u"KammerAbstand", &C::KammerAbstand, &C::SetKammerAbstand), 100, u"Kammerabstand",
                        u"KA")
        .Attr<FormatAttribute>(u"0.00 mm");
    // Breite() calls the virtual GetBreite(), so this one registration also serves the derived
    // connections with their own widths. It is read-only because the value is derived.
    c.Property(u"Breite", &C::Breite).Attr<ReadOnlyAttribute>();
}

NL_REGISTER_CLASS(TVierkantKammerVerbDef, "TDB40.Product.Def.KammerVerbindung")
{
    using C = TVierkantKammerVerbDef;
    c.Field(u"FWinkelstueckLink", &C::m_winkelstueckLink).IO();
    c.Field(u"FWinkelstueckLaenge", &C::m_winkelstueckLaenge).IO();
    // The nested helpers apply from the inside out: caption and sort number first, then the part
    // filter, then the condition.
    KammerVerbNotEmpty(KammerVerbTeil<TBauWinkelstahl>(
        KammerVerbAllgemein(c.Property(u"WinkelstueckLink", &C::WinkelstueckLink), 200, u"Winkelstück", u"W St")));
    KammerVerbAllgemein(c.Property(u"WinkelstueckLaenge", &C::WinkelstueckLaenge, &C::SetWinkelstueckLaenge), 210,
                        u"Winkelstück Länge", u"W St L")
        .Attr<FormatAttribute>(u"0.00 mm");
}

NL_REGISTER_CLASS(TVerschweisstVierkantKammerVerbDef, "TDB40.Product.Def.KammerVerbindung")
{
    using C = TVerschweisstVierkantKammerVerbDef;
    c.Field(u"FMontageTyp", &C::m_montageTyp).IO();
    // The captions are keyed by the integer value of each enumerator, so a new mounting type needs
    // its own caption here and its own case in GetBreite().
    KammerVerbAllgemein(c.Property(u"MontageTyp", &C::MontageTyp, &C::SetMontageTyp), 300, u"Montagetyp", u"MT")
        .Attr<EnumCaptionAttribute>(int32_t(Tk40WinkelStMontageTyp::Flach), u"Flach", u"")
        .Attr<EnumCaptionAttribute>(int32_t(Tk40WinkelStMontageTyp::Spitz), u"Spitz", u"");
}

NL_REGISTER_CLASS(TVerschraubtVierkantKammerVerbDef, "TDB40.Product.Def.KammerVerbindung")
{
    using C = TVerschraubtVierkantKammerVerbDef;
    c.Field(u"FAnzahlVerschraubung", &C::m_anzahlVerschraubung).IO();
    c.Field(u"FSchraube", &C::m_schraube).IO();
    c.Field(u"FMutter", &C::m_mutter).IO();
    c.Field(u"FUnterlegscheibe", &C::m_unterlegscheibe).IO();
    c.Field(u"FSicherung", &C::m_sicherung).IO();
    // The count starts at 0, so a new connection fails this condition until a number of screws has
    // been set.
    KammerVerbAllgemein(c.Property(u"AnzahlVerschraubung", &C::AnzahlVerschraubung, &C::SetAnzahlVerschraubung), 300,
                        u"Anzahl Verschraubungen")
        .Attr<ConditionAttribute>(TNLCondition::GreaterZero, TNLConditionState::Error);
    KammerVerbNotEmpty(
        KammerVerbTeil<TBauSechskantschraube>(KammerVerbAllgemein(c.Property(u"Schraube", &C::Schraube), 301, u"Schraube")));
    KammerVerbNotEmpty(
        KammerVerbTeil<TBauSechskantmutter>(KammerVerbAllgemein(c.Property(u"Mutter", &C::Mutter), 302, u"Mutter")));
    // The washer is the one fastener without the not-empty condition, so a connection may do
    // without it.
    KammerVerbTeil<TBauUnterlegscheibe>(
        KammerVerbAllgemein(c.Property(u"Unterlegscheibe", &C::Unterlegscheibe), 304, u"Scheibe"));
    // Two part filters are put on the same link, one for each of the two accepted classes of
    // locking part.
    KammerVerbNotEmpty(KammerVerbTeil<TBauFederring>(
        KammerVerbTeil<TBauFederscheibe>(KammerVerbAllgemein(c.Property(u"Sicherung", &C::Sicherung), 305, u"Sicherung"))));
}

NL_REGISTER_CLASS(TRundrohrKammerVerbDef, "TDB40.Product.Def.KammerVerbindung")
{
    using C = TRundrohrKammerVerbDef;
    c.Field(u"FUProfilKammer1", &C::m_uProfilKammer1).IO();
    c.Field(u"FUProfilKammer2", &C::m_uProfilKammer2).IO();
    c.Field(u"FVerbindungsRohr", &C::m_verbindungsRohr).IO();
    c.Field(u"FProfilLaenge", &C::m_profilLaenge).IO();
    // The sort numbers 201, 202 and 203 place the connecting tube between the two profiles,
    // although it is registered after them.
    KammerVerbNotEmpty(KammerVerbKlasse<TBauUProfil>(
        KammerVerbAllgemein(c.Property(u"UProfilKammer1", &C::UProfilKammer1), 201, u"U-Profil Kammer 1")));
    KammerVerbNotEmpty(KammerVerbKlasse<TBauUProfil>(
        KammerVerbAllgemein(c.Property(u"UProfilKammer2", &C::UProfilKammer2), 203, u"U-Profil Kammer 2")));
    // Each nested call adds one more accepted tube class, five in total. To accept another kind of
    // tube, wrap one more call around these.
    KammerVerbNotEmpty(KammerVerbKlasse<TBauEdelstahlRohr>(KammerVerbKlasse<TBauStWKesselRohr>(KammerVerbKlasse<TBauKesselRohr>(
        KammerVerbKlasse<TBauNahtlosStahlRohr>(KammerVerbKlasse<TBauGeschwStahlRohr>(
            KammerVerbAllgemein(c.Property(u"VerbindungsRohr", &C::VerbindungsRohr), 202, u"Verbindungsrohr")))))));
    KammerVerbAllgemein(c.Property(u"ProfilLaenge", &C::ProfilLaenge, &C::SetProfilLaenge), 204, u"Profillänge", u"P L")
        .Attr<FormatAttribute>(u"0.00 mm");
    // There is no field behind this property. Editing it goes through SetRohrLaenge() and so
    // changes the chamber distance registered on the base class.
    KammerVerbAllgemein(c.Property(u"RohrLaenge", &C::RohrLaenge, &C::SetRohrLaenge), 205, u"Rohrlänge", u"R L")
        .Attr<FormatAttribute>(u"0.00 mm");
}

// Requests the type of each class registered above, bases before the classes derived from them. A
// newly registered class gets its line here too.
void RegisterTypesOfTDB40ProductDefKammerVerbindung()
{
    TypeOf<TKammerVerbindungDef>();
    TypeOf<TVierkantKammerVerbDef>();
    TypeOf<TVerschweisstVierkantKammerVerbDef>();
    TypeOf<TVerschraubtVierkantKammerVerbDef>();
    TypeOf<TRundrohrKammerVerbDef>();
}

} // namespace tdb40
