#pragma once

#include "nlib/core/RttiDecl.h"

#include <QString>
#include <QStringView>

#include <cstdint>

namespace nlib {

/// SI prefixes. The ordinals are stored: never reorder.
enum class TSIPraefix : uint8_t {
    Yotta, Zetta, Exa, Peta, Tera, Giga, Mega, Kilo, Hekto, Deka,
    None,
    Dezi, Zenti, Milli, Mikro, Nano, Piko, Femto, Atto, Zepto, Yokto,
};
inline constexpr int cSIPraefixCount = 21;

/// Unit kinds: 1..8 are the base kinds every expression reduces to, 9..22 are derived through
/// the derived-unit table. The ordinals are stored: never reorder.
enum class TSIUnitTyp : uint8_t {
    None,
    Metre, Gramm, Second, Ampere, Kelvin, Mole, Candela, Euro,
    Newton, Joule, Watt, Coulomb, Volt, Ohm, Farad, Pascal, Bar, Litre, Minute, Hour,
    IndustryMinute, IndustrySecond,
};
inline constexpr int cSIUnitTypCount = 23;

/// Symbol of a prefix ("k", "da"; empty for None). Matching against it is case-sensitive.
QString SIPraefixSymbol(TSIPraefix praefix);
/// Decimal exponent of a prefix (Kilo 3, Milli -3, None 0).
int SIPraefixExponent(TSIPraefix praefix);
/// Symbol of a unit kind ("m", "€", "IndMinute"; empty for None).
QString SIUnitTypSymbol(TSIUnitTyp typ);
bool SIIsBaseUnitTyp(TSIUnitTyp typ);

/// 10^k as the double nearest to it (10^-3 is the double nearest 0.001), so unit factors of
/// different origin give bit-identical coefficients.
double SIPowerOfTen(int k);

/// One unit factor: prefix, unit kind and a signed 8-bit power (negative powers stand in the
/// denominator; arithmetic on powers wraps to 8 bits). The cleared factor is (None, None, 1).
struct TSIUnit {
    TSIPraefix Praefix = TSIPraefix::None;
    TSIUnitTyp UnitTyp = TSIUnitTyp::None;
    int8_t Power = 1;

    TSIUnit() = default;
    TSIUnit(TSIPraefix praefix, TSIUnitTyp unitTyp, int8_t power) : Praefix(praefix), UnitTyp(unitTyp), Power(power) {}
    /// Reads one factor from the head of the text; anything after it is ignored.
    explicit TSIUnit(QStringView text);

    /// Reads one factor from the head of `text` with the sign (+1 numerator, -1 denominator)
    /// and removes what it read. Prefixes that really begin a unit symbol ("Pa", "cd", "mol",
    /// "min", a lone "h") are given back to the unit; "m" without a unit is the metre.
    /// Throws Exception "ungültige Einheit "<text>"" when neither prefix nor unit is found, and
    /// EConvertError for an exponent after "^" that is no decimal integer.
    static TSIUnit Read(QStringView& text, int sign);

    void Clear() { *this = TSIUnit(); }
    /// Prefix, symbol and power ("²", "³", "^-1", "^4"); the absolute power when absPower.
    /// A power of 0 gives the empty text.
    QString ToString(bool absPower) const;
    QString AsText() const { return ToString(false); }

    /// Same kind and power; the prefix is not compared.
    friend bool operator==(const TSIUnit& a, const TSIUnit& b) { return a.UnitTyp == b.UnitTyp && a.Power == b.Power; }
    /// All three fields equal.
    bool IsIdentical(const TSIUnit& other) const
    {
        return Praefix == other.Praefix && UnitTyp == other.UnitTyp && Power == other.Power;
    }
};

NL_DECLARE_TYPE(TSIPraefix)
NL_DECLARE_TYPE(TSIUnitTyp)
NL_DECLARE_TYPE(TSIUnit)

} // namespace nlib
