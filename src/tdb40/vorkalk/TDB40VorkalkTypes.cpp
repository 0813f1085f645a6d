/*
 * Links each work-step kind to its display text and its registered name. Both lists go by
 * position: StutzenAnfertigen has the value 3 and so pairs with the fourth entry of each. A new
 * kind must enter both at the same place.
 */
#include "tdb40/vorkalk/TDB40VorkalkTypes.h"

#include "nlib/core/RttiRegistration.h"
#include "tdb40/types/ConstantTable.h"

namespace tdb40 {

namespace detail {
// Derived from the last enumerator: Kommissionieren is 11, which gives 12 members. A kind appended
// after it has to take its place here.
template<>
constexpr size_t kMembers<TTDB40VorkalkArbeitsgangTyp> = size_t(TTDB40VorkalkArbeitsgangTyp::Kommissionieren) + 1;
} // namespace detail

namespace {
// Unit "TDB40.Vorkalkulation.Constants".
const char16_t* const kArbeitsgangTypTexts[] = {
    u"",
    u"Sägen",
    u"Brennschneiden",
    u"Stutzen Anfertigen",
    u"Kammer Zusammenbauen",
    u"Laengsnaht Schweißen",
    u"Abgänge Aufsetzen Hand",
    u"Abgänge Aufsetzen Auto",
    u"Ausrichten Abpressen Verputzen",
    u"Lackieren",
    u"Endkontrolle",
    u"Kommissionieren",
};
} // namespace

QString VorkalkArbeitsgangTypText(TTDB40VorkalkArbeitsgangTyp typ) { return detail::Text(kArbeitsgangTypTexts, typ); }

NL_REGISTER_ENUM(TTDB40VorkalkArbeitsgangTyp, "TDB40.Vorkalkulation.Types")
{
    e.Names({u"None", u"Saegen", u"Brennschneiden", u"StutzenAnfertigen", u"KammerZusammenbauen",
             u"LaengsnahtSchweissen", u"AbgaengeAufsetzenHand", u"AbgaengeAufsetzenAuto",
             u"AusrichtenAbpressenVerputzen", u"Lackieren", u"Endkontrolle", u"Kommissionieren"});
}

void RegisterTypesOfTDB40VorkalkTypes()
{
    nlib::TypeOf<TTDB40VorkalkArbeitsgangTyp>();
}

} // namespace tdb40
