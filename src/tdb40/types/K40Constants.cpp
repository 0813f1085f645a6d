/*
 * Holds the German display texts of the model enumerations and looks them up by member. Each table
 * is indexed by the member's ordinal, and the text functions hand table and member to the checked
 * lookup in ConstantTable.h. Two lookups differ: quantity units can also be found from their text,
 * and bend texts need the nozzle's side as well as the bend mode.
 */
#include "tdb40/types/K40Constants.h"

#include "nlib/core/NLib5Types.h"
#include "tdb40/types/ConstantTable.h"

#include <iterator>

namespace tdb40 {

namespace detail {
// Each count is the ordinal of the last member plus one, which presumes members numbered from 0
// without gaps. A member appended after the one named here needs this line and the table changed
// together; otherwise the table still compiles and looking up the new member throws.
template<> constexpr size_t kMembers<Tk40OberflaecheTyp> = size_t(Tk40OberflaecheTyp::Unbehandelt) + 1;
template<> constexpr size_t kMembers<Tk40StutzenListMode> = size_t(Tk40StutzenListMode::Auto) + 1;
template<> constexpr size_t kMembers<Tk40AuTxtMengenEinheit> = size_t(Tk40AuTxtMengenEinheit::CBM) + 1;
template<> constexpr size_t kMembers<Tk40EndbodenRundrohrTyp> = size_t(Tk40EndbodenRundrohrTyp::Scheibe) + 1;
template<> constexpr size_t kMembers<Tk40EndbodenMultikTyp> = size_t(Tk40EndbodenMultikTyp::WinkelVersatz) + 1;
template<> constexpr size_t kMembers<Tk40ReduzierungMode> = size_t(Tk40ReduzierungMode::Exzentrisch270) + 1;
template<> constexpr size_t kMembers<Tk40TrimMode> = size_t(Tk40TrimMode::Proportional) + 1;
template<> constexpr size_t kMembers<Tk40StutzenColumnTyp> = size_t(Tk40StutzenColumnTyp::BogenMode) + 1;
template<> constexpr size_t kMembers<Tk40BogenMode> = size_t(Tk40BogenMode::C270) + 1;
} // namespace detail

namespace {

using detail::Entry;
using detail::Text;

constexpr const char16_t* kOberflaecheTypText[] = {
    u"", u"Grundiert", u"Verzinkt", u"Beschichtung nach AGI Q151", u"Hammerschlag", u"Unbehandelt",
};
// Runs parallel to the table above: index 3 is "Beschichtung nach AGI Q151" there and "nach AGI
// Q151 beschichtet" here.
constexpr const char16_t* kOberflaecheTypAuTxtText[] = {
    u"", u"grundiert", u"verzinkt", u"nach AGI Q151 beschichtet", u"Hammerschlag lackiert", u"unbehandelt",
};
constexpr const char16_t* kStutzenListModeText[] = {u"Oberer", u"Unterer", u"Zusätzlicher", u"Auto"};
// The texts must stay distinct and non-empty, because AuTxtMengenEinheitFromText maps them back to
// members.
constexpr const char16_t* kAuTxtMengenEinheitText[] = {
    u"l", u"Stück", u"mm", u"cm", u"m", u"Kg", u"Gruppe", u"Satz", u"m²", u"m³",
};
constexpr const char16_t* kEndbodenRundrohrTypText[] = {
    u"", u"Ohne", u"Direkt", u"Reduzierung", u"Klöpperboden", u"Flachgewölbt", u"",
};
constexpr const char16_t* kEndbodenMultikTypText[] = {
    u"", u"Standard", u"abgewinkelt nach oben", u"abgewinkelt nach unten", u"Versatz",
};
constexpr const char16_t* kReduzierungModeText[] = {
    u"Konzentrisch", u"Exzentrisch 0°", u"Exzentrisch 90°", u"Exzentrisch 180°", u"Exzentrisch 270°",
};
constexpr const char16_t* kTrimModeText[] = {u"", u"Mindestabstand", u"Linear", u"Proportional"};
constexpr const char16_t* kStutzenColumnTypText[] = {
    u"Abschnitt", u"Bezeichnung", u"Stutzen Typ", u"Dimension", u"Nenndruck", u"Armatur",
    u"Spindelhöhe", u"Höhe", u"Kammeranschluss", u"Abstand", u"Verteilerseite", u"Ausrichtung",
    u"Offset", u"Ausladung", u"Arm. Beschreibung", u"Bogen",
};

// By the nozzle's side (TNLSide order), then by bend direction.
using TBogenRow = const char16_t* [size_t(Tk40BogenMode::C270) + 1];
// Opposite sides swap one pair of directions: index 2 is "hinten" for Above but "vorne" for Under.
// Every row needs all five texts, as a shorter one would compile with null pointers in the
// remaining places.
constexpr TBogenRow kBogenModeText[] = {
    {u"kein Bogen", u"rechts", u"hinten", u"links", u"vorne"}, // Above
    {u"kein Bogen", u"rechts", u"vorne", u"links", u"hinten"}, // Under
    {u"kein Bogen", u"rechts", u"oben", u"links", u"unten"},   // Front
    {u"kein Bogen", u"rechts", u"unten", u"links", u"oben"},   // Behind
    {u"kein Bogen", u"oben", u"hinten", u"unten", u"vorne"},   // Left
    {u"kein Bogen", u"oben", u"vorne", u"unten", u"hinten"},   // Right
};
// Checks the number of rows only; their order has to be kept in step with TNLSide by hand.
static_assert(std::size(kBogenModeText) == size_t(nlib::TNLSide::Right) + 1);

} // namespace

QString OberflaecheTypText(Tk40OberflaecheTyp typ) { return Text(kOberflaecheTypText, typ); }
QString OberflaecheTypAuTxtText(Tk40OberflaecheTyp typ) { return Text(kOberflaecheTypAuTxtText, typ); }
QString StutzenListModeText(Tk40StutzenListMode mode) { return Text(kStutzenListModeText, mode); }
QString AuTxtMengenEinheitText(Tk40AuTxtMengenEinheit einheit) { return Text(kAuTxtMengenEinheitText, einheit); }

bool AuTxtMengenEinheitFromText(QStringView text, Tk40AuTxtMengenEinheit& einheit)
{
    // Compares whole texts, so "m" matches neither "mm" nor "m²", and "kg" does not match "Kg".
    // The index found is the member's ordinal: "mm" stops at 2. Empty input matches nothing.
    for (size_t i = 0; i < std::size(kAuTxtMengenEinheitText); ++i)
        if (text == QStringView(kAuTxtMengenEinheitText[i])) {
            einheit = Tk40AuTxtMengenEinheit(i);
            return true;
        }
    return false;
}

QString EndbodenRundrohrTypText(Tk40EndbodenRundrohrTyp typ) { return Text(kEndbodenRundrohrTypText, typ); }
QString EndbodenMultikTypText(Tk40EndbodenMultikTyp typ) { return Text(kEndbodenMultikTypText, typ); }
QString ReduzierungModeText(Tk40ReduzierungMode mode) { return Text(kReduzierungModeText, mode); }
QString TrimModeText(Tk40TrimMode mode) { return Text(kTrimModeText, mode); }
QString StutzenColumnTypText(Tk40StutzenColumnTyp typ) { return Text(kStutzenColumnTypText, typ); }

QString BogenModeText(nlib::TNLSide side, Tk40BogenMode mode)
{
    const auto row = size_t(side);
    // The side is checked here because Text only checks the mode within the chosen row. For Left,
    // row 4, and a mode with ordinal 3 the result is "unten".
    if (row >= std::size(kBogenModeText))
        throw nlib::EArgumentOutOfRange(nlib::Format(u"%d is no side", {int(row)}));
    return Text(kBogenModeText[row], mode);
}

} // namespace tdb40
