/*
 * Derives the number of weld layers from a wall thickness, manages the five welding entries and
 * registers their values. The six thickness limits are separate members, and GetMaxWandstLage and
 * SetMaxWandstLage put a 1-based index over them. GetAnzahlLagen and the indexed inspector
 * properties both rely on that index. The group creates its entries in the constructor, serves
 * them by position through GetItem and deletes them in the destructor.
 */
#include "tdb40/maschine/TDB40Schweissen.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"

#include <utility>

using namespace nlib;

namespace tdb40 {

// The index is the layer count itself, starting at 1, not an array position.
double TTDB40SchweissenLagen::GetMaxWandstLage(int index) const
{
    switch (index) {
    case 1: return m_maxWandstLage1;
    case 2: return m_maxWandstLage2;
    case 3: return m_maxWandstLage3;
    case 4: return m_maxWandstLage4;
    case 5: return m_maxWandstLage5;
    case 6: return m_maxWandstLage6;
    // GetAnzahlLagen must stay within 1 to 6: a step beyond would get this 0 and count it as
    // exceeded for any positive wall.
    default: return 0;
    }
}

// An index outside 1 to 6 is ignored without notice. The value is stored as given; neither its
// sign nor its order relative to the neighbouring limits is checked.
void TTDB40SchweissenLagen::SetMaxWandstLage(int index, double v)
{
    switch (index) {
    case 1: m_maxWandstLage1 = v; break;
    case 2: m_maxWandstLage2 = v; break;
    case 3: m_maxWandstLage3 = v; break;
    case 4: m_maxWandstLage4 = v; break;
    case 5: m_maxWandstLage5 = v; break;
    case 6: m_maxWandstLage6 = v; break;
    default: break;
    }
}

// With limits 3, 6, 10, 15, 20 and 25, a wall of 8 exceeds 3 and 6 and gives 3 layers. A wall of
// exactly 6 exceeds only 3 and gives 2. A wall of 30 exceeds all six and gives 7, the highest
// possible result, which means it lies beyond the six-layer limit. The loop does not stop at the
// first limit that holds, so a limit left at 0 adds a layer for every positive wall.
int32_t TTDB40SchweissenLagen::GetAnzahlLagen(double wandst) const
{
    int32_t lagen = 1;
    for (int i = 1; i <= 6; ++i)
        if (wandst > GetMaxWandstLage(i))
            ++lagen;
    return lagen;
}

// Every entry gets this group as parent. The members are raw pointers that the group owns, so a
// new entry needs a matching delete, a GetItem case, a higher GetCount and a field registration.
TTDB40SchweissenGrp::TTDB40SchweissenGrp(TNLCustomNode* parent)
    : TNLCustomNode(parent), m_handStahl(new TTDB40SchweissenHandStahl(this)),
      m_handEdelstahl(new TTDB40SchweissenHandEdelstahl(this)),
      m_stutzenAufsetzen(new TTDB40SchweissenAutomatStutzenAufsetzen(this)),
      m_rundschweiss(new TTDB40SchweissenAutomatRundschweiss(this)), m_laengsnaht(new TTDB40SchweissenLaengsnaht(this))
{
}

// The pointer is cleared before the delete runs, so code that comes back to the group during an
// entry's destruction finds null rather than a dying object.
TTDB40SchweissenGrp::~TTDB40SchweissenGrp()
{
    delete std::exchange(m_handStahl, nullptr);
    delete std::exchange(m_handEdelstahl, nullptr);
    delete std::exchange(m_stutzenAufsetzen, nullptr);
    delete std::exchange(m_rundschweiss, nullptr);
    delete std::exchange(m_laengsnaht, nullptr);
}

// Positions 0 to 4 match GetCount() and follow the order in which the entries are stored. Other
// indexes give null.
TNLCustomNode* TTDB40SchweissenGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_handStahl;
    case 1: return m_handEdelstahl;
    case 2: return m_stutzenAufsetzen;
    case 3: return m_rundschweiss;
    case 4: return m_laengsnaht;
    default: return nullptr;
    }
}

// --- registration ----------------------------------------------------------------------------

namespace {

// Returns the builder so that callers can append more attributes, as the layer values do with
// their category. Without a description no such attribute is set.
MemberBuilder<PropertyInfo> SchweissenValue(MemberBuilder<PropertyInfo> p, const char16_t* caption,
                                            const char16_t* format, int32_t sort, const char16_t* description = nullptr)
{
    p.Attr<CaptionAttribute>(caption, u"").Attr<FormatAttribute>(format).Attr<EditAttribute>(sort);
    if (description)
        p.Attr<DescriptionAttribute>(description);
    return p;
}

} // namespace

NL_REGISTER_CLASS(TTDB40Schweissen, "TDB40.Schweissen") {}

NL_REGISTER_CLASS(TTDB40SchweissenLagen, "TDB40.Schweissen.Lagen")
{
    using C = TTDB40SchweissenLagen;
    // The stored order is the three speeds, then the six limits. The limits are stored through
    // their members, while their properties below go through the indexed accessors.
    c.Field(u"FGeschwEinzelnaht", &C::m_geschwEinzelnaht).IO();
    c.Field(u"FGeschwWurzelnaht", &C::m_geschwWurzelnaht).IO();
    c.Field(u"FGeschwDecknaht", &C::m_geschwDecknaht).IO();
    c.Field(u"FMaxWandstLage1", &C::m_maxWandstLage1).IO();
    c.Field(u"FMaxWandstLage2", &C::m_maxWandstLage2).IO();
    c.Field(u"FMaxWandstLage3", &C::m_maxWandstLage3).IO();
    c.Field(u"FMaxWandstLage4", &C::m_maxWandstLage4).IO();
    c.Field(u"FMaxWandstLage5", &C::m_maxWandstLage5).IO();
    c.Field(u"FMaxWandstLage6", &C::m_maxWandstLage6).IO();
    // Binds what the three speeds share: unit format, edit sort 110 and the category. The accessor
    // signatures are spelled out for TSIValue, so a speed changed to another type no longer
    // compiles here.
    const auto speed = [&](const char16_t* name, TSIValue (C::*getter)() const, void (C::*setter)(const TSIValue&),
                           const char16_t* caption, const char16_t* description) {
        SchweissenValue(c.Property(name, getter, setter), caption, u"0 mm/IndMinute", 110, description)
            .Attr<CategoryAttribute>(u"Schweißgeschwindigkeit", 110);
    };
    speed(u"GeschwEinzelnaht", &C::GeschwEinzelnaht, &C::SetGeschwEinzelnaht, u"Einzelnaht",
          u"Schweißgeschwindigkeit bei einer einzigen Schweißlage.");
    speed(u"GeschwWurzelnaht", &C::GeschwWurzelnaht, &C::SetGeschwWurzelnaht, u"Wurzelnaht",
          u"Schweißgeschwindigkeit der ersten von mehreren Schweißlagen.");
    speed(u"GeschwDecknaht", &C::GeschwDecknaht, &C::SetGeschwDecknaht, u"Decknaht",
          u"Schweißgeschwindigkeit aller über einer Wurzelnaht liegender Schweißlagen.");
    const char16_t* const names[] = {u"MaxWandstLage1", u"MaxWandstLage2", u"MaxWandstLage3",
                                     u"MaxWandstLage4", u"MaxWandstLage5", u"MaxWandstLage6"};
    const char16_t* const captions[] = {u"1 Lage bis Wandstärke",  u"2 Lagen bis Wandstärke", u"3 Lagen bis Wandstärke",
                                        u"4 Lagen bis Wandstärke", u"5 Lagen bis Wandstärke", u"6 Lagen bis Wandstärke"};
    // The arrays count from 0 and the accessors from 1, hence i + 1: names[0], MaxWandstLage1, is
    // bound to index 1 and so to m_maxWandstLage1. Passing i instead would shift every property by
    // one limit and leave the first reading 0 and dropping its writes.
    for (int i = 0; i < 6; ++i)
        SchweissenValue(c.IndexedProperty(names[i], i + 1, &C::GetMaxWandstLage, &C::SetMaxWandstLage), captions[i],
                        u"0.0 mm", 130)
            .Attr<CategoryAttribute>(u"Nahtaufbau", 130);
}

// These classes add no values; speeds and limits come from TTDB40SchweissenLagen. Each still has
// its own registration.
NL_REGISTER_CLASS(TTDB40SchweissenHand, "TDB40.Schweissen.Hand") {}
NL_REGISTER_CLASS(TTDB40SchweissenHandStahl, "TDB40.Schweissen.Hand.Stahl") {}
NL_REGISTER_CLASS(TTDB40SchweissenHandEdelstahl, "TDB40.Schweissen.Hand.Edelstahl") {}
NL_REGISTER_CLASS(TTDB40SchweissenAutomat, "TDB40.Schweissen.Automat") {}
NL_REGISTER_CLASS(TTDB40SchweissenAutomatStutzenAufsetzen, "TDB40.Schweissen.Automat.StutzenAufsetzen") {}
NL_REGISTER_CLASS(TTDB40SchweissenAutomatRundschweiss, "TDB40.Schweissen.Automat.Rundschweiss") {}

NL_REGISTER_CLASS(TTDB40SchweissenLaengsnaht, "TDB40.Schweissen.Laengsnaht")
{
    using C = TTDB40SchweissenLaengsnaht;
    c.Field(u"FGeschwPositionierfahrt", &C::m_geschwPositionierfahrt).IO();
    c.Field(u"FVerweilzeit", &C::m_verweilzeit).IO();
    c.Field(u"FMaxLaenge", &C::m_maxLaenge).IO();
    c.Field(u"FMaxBreite", &C::m_maxBreite).IO();
    c.Field(u"FMaxHoehe", &C::m_maxHoehe).IO();
    // All five values share edit sort 120 and, unlike the layer values, carry no category.
    SchweissenValue(c.Property(u"Verweilzeit", &C::Verweilzeit, &C::SetVerweilzeit), u"Verweilzeit", u"0.00 IndMinute",
                    120, u"Verweilzeit vor und nach der Positionierfahrt.");
    SchweissenValue(c.Property(u"GeschwPositionierfahrt", &C::GeschwPositionierfahrt, &C::SetGeschwPositionierfahrt),
                    u"Positioniergeschwindigkeit", u"0 mm/IndMinute", 120,
                    u"Positionierfahrt zurück zum Ausgangspunkt.");
    SchweissenValue(c.Property(u"MaxLaenge", &C::MaxLaenge, &C::SetMaxLaenge), u"max. Länge", u"0. mm", 120);
    SchweissenValue(c.Property(u"MaxBreite", &C::MaxBreite, &C::SetMaxBreite), u"max. Breite", u"0. mm", 120);
    SchweissenValue(c.Property(u"MaxHoehe", &C::MaxHoehe, &C::SetMaxHoehe), u"max. Höhe", u"0. mm", 120);
}

NL_REGISTER_CLASS(TTDB40SchweissenGrp, "TDB40.SchweissenGrp")
{
    using C = TTDB40SchweissenGrp;
    // The entries are stored as fields of the group, in the same order as GetItem returns them.
    c.Field(u"FHandStahl", &C::m_handStahl).IO();
    c.Field(u"FHandEdelstahl", &C::m_handEdelstahl).IO();
    c.Field(u"FStutzenAufsetzen", &C::m_stutzenAufsetzen).IO();
    c.Field(u"FRundschweiss", &C::m_rundschweiss).IO();
    c.Field(u"FLaengsnaht", &C::m_laengsnaht).IO();
    // Getter only: the values inside an entry can be changed, but the entry itself cannot be
    // exchanged through the property.
    c.Property(u"HandStahl", &C::HandStahl);
    c.Property(u"HandEdelstahl", &C::HandEdelstahl);
    c.Property(u"StutzenAufsetzen", &C::StutzenAufsetzen);
    c.Property(u"Rundschweiss", &C::Rundschweiss);
    c.Property(u"Laengsnaht", &C::Laengsnaht);
}

void RegisterTypesOfTDB40Schweissen()
{
    TypeOf<TTDB40SchweissenGrp>();
}

} // namespace tdb40
