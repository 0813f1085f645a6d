/*
 * Finds a machine for a job and registers the machine classes for storage and the inspector. Each
 * list's Find walks its items in order and leaves the decision to the item's own test,
 * CheckDimensions for saws and Compare for hoists, so list order settles which of several suitable
 * machines is used. Registration handles every value twice: as a stored field bound to the member,
 * and as a property that goes through getter and setter. The macros after the namespace
 * instantiate the link and list templates for the two machine kinds.
 */
#include "tdb40/maschine/TDB40Maschine.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"

#include <algorithm>
#include <cmath>

using namespace nlib;

namespace tdb40 {

// Sorting both pairs makes the orientation irrelevant. With limits 300 high and 500 wide, a piece
// 280 by 450 fits: 450 against 500, then 280 against 300. A piece 400 by 400 passes the first test
// but fails the second, 400 against 300. A saw whose limits are still 0 refuses every positive
// size.
bool TTDB40Saege::CheckDimensions(double breite, double hoehe) const
{
    const double m1 = std::max(m_maxWerkstueckHoehe, m_maxWerkstueckBreite);
    const double a1 = std::max(breite, hoehe);
    if (a1 > m1)
        return false;
    const double m2 = std::min(m_maxWerkstueckHoehe, m_maxWerkstueckBreite);
    const double a2 = std::min(breite, hoehe);
    return !(a2 > m2);
}

// First fit, not best fit: a large saw placed ahead of a small one also gets the small pieces.
// Null list entries are skipped. The result points to the list's own item, not to a copy, and
// callers must handle nullptr.
TTDB40Saege* TTDB40SaegeList::Find(double breite, double hoehe) const
{
    for (int32_t i = 0; i < GetCount(); ++i)
        if (TTDB40Saege* saege = GetListItem(i); saege && saege->CheckDimensions(breite, hoehe))
            return saege;
    return nullptr;
}

// The load is tested first, so a hoist without a length limit still refuses too much weight. With
// a maximum load of 1000 and length limit 0, a load of 800 passes at any length, while 1001 fails.
bool TTDB40Hebezeug::Compare(double hublast, double laenge) const
{
    if (hublast > m_maxHublast)
        return false;
    // Without this branch a limit of 0 would refuse every positive length. The tolerance is
    // absolute and covers both signs; a negative limit beyond it is compared like any other value.
    if (std::fabs(m_maxLaenge) <= 1e-12)
        return true;
    return laenge <= m_maxLaenge;
}

// Works like the saw search: null entries are skipped and the first hoist that passes Compare
// wins, even if a later one is a closer match.
TTDB40Hebezeug* TTDB40HebezeugList::Find(double hublast, double laenge) const
{
    for (int32_t i = 0; i < GetCount(); ++i)
        if (TTDB40Hebezeug* hebezeug = GetListItem(i); hebezeug && hebezeug->Compare(hublast, laenge))
            return hebezeug;
    return nullptr;
}

// --- registration ----------------------------------------------------------------------------

namespace {

/// A value of the inspector: caption, format, edit sort and the description where there is one.
MemberBuilder<PropertyInfo> MaschineValue(MemberBuilder<PropertyInfo> p, const char16_t* caption,
                                          const char16_t* format, const char16_t* description = nullptr)
{
    p.Attr<CaptionAttribute>(caption, u"").Attr<FormatAttribute>(format).Attr<EditAttribute>(0);
    if (description)
        p.Attr<DescriptionAttribute>(description);
    return p;
}

} // namespace

// The base adds no field or property of its own; the saw and hoist classes register their values
// themselves.
NL_REGISTER_CLASS(TTDB40Maschine, "TDB40.Maschine") {}

NL_REGISTER_TEMPLATE_CLASS(TTDB40MaschineList, "TDB40.Maschine") {}

NL_REGISTER_CLASS(TTDB40Saege, "TDB40.Maschine.Saege")
{
    using C = TTDB40Saege;
    // The stored order follows these field lines, so moving one changes the layout of the stored
    // data. The properties below can be arranged independently.
    c.Field(u"FMaxWerkstueckHoehe", &C::m_maxWerkstueckHoehe).IO();
    c.Field(u"FMaxWerkstueckBreite", &C::m_maxWerkstueckBreite).IO();
    c.Field(u"FSchnittbreite", &C::m_schnittbreite).IO();
    c.Field(u"FVorschubgeschwindigkeit", &C::m_vorschubgeschwindigkeit).IO();
    c.Field(u"FMaxHubLaenge", &C::m_maxHubLaenge).IO();
    MaschineValue(c.Property(u"MaxWerkstueckHoehe", &C::MaxWerkstueckHoehe, &C::SetMaxWerkstueckHoehe),
                  u"max Werkstück Höhe", u"0. mm");
    MaschineValue(c.Property(u"MaxWerkstueckBreite", &C::MaxWerkstueckBreite, &C::SetMaxWerkstueckBreite),
                  u"max Werkstück Breite", u"0. mm");
    MaschineValue(c.Property(u"Schnittbreite", &C::Schnittbreite, &C::SetSchnittbreite), u"Schnittbreite", u"0. mm");
    // The speed is a TSIValue, not a plain double like the lengths. The description gives sawing
    // time as profile height divided by feed speed: 200 mm at 50 mm per minute takes 4 minutes.
    MaschineValue(
        c.Property(u"Vorschubgeschwindigkeit", &C::Vorschubgeschwindigkeit, &C::SetVorschubgeschwindigkeit),
        u"Vorschubgeschwindigkeit", u"0 mm/IndMinute",
        u"Es wird von einer konstanten Vorschubgeschwindigkeit ausgegangen.\r\nWandstärke und Querschnittfläche sind "
        u"nicht berücksichtigt.\r\nBerchnung:\r\n  Sägezeit = Profilhöhe / Vorschubgeschwindigkeit");
    MaschineValue(
        c.Property(u"MaxHubLaenge", &C::MaxHubLaenge, &C::SetMaxHubLaenge), u"max Hublänge", u"0. mm",
        u"Nur für automatische Verschiebeeinrichtungen.\r\nbei manuellem Verschiebevorgang ist dieser Wert auf Null "
        u"zu setzen.");
}

NL_REGISTER_CLASS(TTDB40SaegeList, "TDB40.Maschine.Saege")
{
    using C = TTDB40SaegeList;
    // This kerf belongs to the list and is independent of the Schnittbreite of the single saws;
    // setting one does not change the other.
    c.Field(u"FStandardSchnittbreite", &C::m_standardSchnittbreite).IO();
    MaschineValue(c.Property(u"StandardSchnittbreite", &C::StandardSchnittbreite, &C::SetStandardSchnittbreite),
                  u"Standard Schnittbreite", u"0.00 mm",
                  u"Wird als Materialzugaben für Stückliste und Kalkulation verwendet.");
    // Read-only because GetName returns a fixed literal and there is no setter behind it.
    c.Property(u"Name", &C::GetName).Attr<ReadOnlyAttribute>();
}

NL_REGISTER_CLASS(TTDB40Hebezeug, "TDB40.Maschine.Hebezeug")
{
    using C = TTDB40Hebezeug;
    c.Field(u"FMaxHublast", &C::m_maxHublast).IO();
    c.Field(u"FMaxLaenge", &C::m_maxLaenge).IO();
    MaschineValue(c.Property(u"MaxHublast", &C::MaxHublast, &C::SetMaxHublast), u"max Hublast", u"0 kg");
    // The description promises that zero means no restriction; Compare keeps that promise, so text
    // and test must change together.
    MaschineValue(c.Property(u"MaxLaenge", &C::MaxLaenge, &C::SetMaxLaenge), u"max Länge", u"0. mm",
                  u"bei Null keine Beschränkung");
}

NL_REGISTER_CLASS(TTDB40HebezeugList, "TDB40.Maschine.Hebezeug")
{
    using C = TTDB40HebezeugList;
    c.Property(u"Name", &C::GetName).Attr<ReadOnlyAttribute>();
}

void RegisterTypesOfTDB40Maschine()
{
    TypeOf<TTDB40SaegeList>();
    TypeOf<TTDB40HebezeugList>();
    TypeOf<TTDB40SaegeLink>();
    TypeOf<TTDB40HebezeugLink>();
}

} // namespace tdb40

// These stand outside the namespace, hence the qualified names. A further machine kind needs its
// own line for each of the four macros.
NL_INSTANTIATE_LINK(tdb40::TTDB40Saege)
NL_INSTANTIATE_LINK(tdb40::TTDB40Hebezeug)
NL_INSTANTIATE_LINK_LIST(tdb40::TTDB40Saege)
NL_INSTANTIATE_LINK_LIST(tdb40::TTDB40Hebezeug)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TTDB40Saege)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TTDB40Hebezeug)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TTDB40MaschineList, tdb40::TTDB40Saege)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TTDB40MaschineList, tdb40::TTDB40Hebezeug)
