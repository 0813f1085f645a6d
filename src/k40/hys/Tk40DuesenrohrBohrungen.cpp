/*
 * Works out how many rows of staggered bores a nozzle tube needs until their area exceeds a
 * required area, and gives the bore centres. Execute adds row pairs around a centre row and stores
 * the row count. GetBohrungsPositionen then rebuilds the same rows through the same row functions,
 * so a change to those functions affects both the count and the positions. While the stored row
 * count is 0 the point list stays empty.
 */
#include "k40/hys/Tk40DuesenrohrBohrungen.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"

#include <cmath>
#include <limits>
#include <numbers>

using namespace nlib;

namespace k40 {

namespace {
/// The last k the search tries; a pattern found at k ≥ 1000 (999 row pairs) is not taken.
constexpr int32_t kLetzteReihe = 1001;
// Rows and k are tied by rows = 2k − 1, so the largest pattern kept is k = 999 with 1997 rows.
constexpr int32_t kGrenzeReihe = 1000;

double KreisFlaeche(double ADurchm) { return std::numbers::pi * (ADurchm / 2) * (ADurchm / 2); }

/// trunc(x / s) for a finite, non-negative quotient; counts beyond the integer range (absurd
/// inputs) are capped so that sums stay finite.
int64_t Anzahl(double AQuotient)
{
    // Written as a negation so that NaN is caught as well; casting NaN to an integer is undefined.
    if (!(AQuotient < 1e9))
        return 1000000000;
    return int64_t(std::trunc(AQuotient));
}
} // namespace

Tk40DuesenrohrBohrungen::Tk40DuesenrohrBohrungen(TNLCustomNode* parent) : TNLSVAction(parent) {}

Tk40DuesenrohrBohrungen::Tk40DuesenrohrBohrungen(TNLCustomNode* AParent, bool AIsRundrohr, double ARohrDurchm,
                                                 double /*ARohrWandst*/, double ARohrLaenge, double ABohrungDurchm,
                                                 double ABohrungAbstand, double ARandAbstand, double ASollQuerschnitt)
    : TNLSVAction(AParent), FIsRundrohr(AIsRundrohr), FRohrDurchm(ARohrDurchm), FRohrLaenge(ARohrLaenge),
      FBohrungDurchm(ABohrungDurchm), FBohrungAbstand(ABohrungAbstand), FRandAbstand(ARandAbstand),
      FSollQuerschnitt(ASollQuerschnitt), FRohrQuerschnitt(KreisFlaeche(ARohrDurchm)),
      FBohrungQuerschnitt(KreisFlaeche(ABohrungDurchm))
{
}

// Neighbouring rows are shifted by s/2, so diagonal neighbours are also s apart: (s/2)² + 0.75·s²
// = s². For s = 20 the rows lie about 17.32 apart.
double Tk40DuesenrohrBohrungen::ReihenAbstand() const { return FBohrungAbstand * std::sqrt(0.75); }

double Tk40DuesenrohrBohrungen::ReihenLaenge(int32_t AReihe) const
{
    // The same length for each row. It turns negative when the margins exceed the tube, and
    // ReihenBohrungen then finds no room for a bore.
    if (!FIsRundrohr)
        return FRohrLaenge - 2 * FRandAbstand;
    if (FRohrDurchm == 0)
        return 0;
    const double gross = FRohrLaenge / 2;
    const double klein = FRohrDurchm / 2;
    // Keeps the root below real: |y| is at most klein, so gross² − y² cannot become negative.
    if (klein > gross)
        return 0;
    // The row lies at this angle on the tube's circumference, not folded into one turn.
    const double theta = (2 * std::numbers::pi / (std::numbers::pi * FRohrDurchm)) * (ReihenAbstand() * AReihe);
    // The angle is arc length over radius. For a diameter of 100 and an arc of 50 it is 1 rad, so
    // y ≈ 42.07; with a tube length of 1000, c ≈ 498.2.
    const double y = std::sin(theta) * klein;
    const double c = std::sqrt(gross * gross - y * y);
    return 2 * (c - FRandAbstand);
}

int32_t Tk40DuesenrohrBohrungen::ReihenBohrungen(int32_t AReihe) const
{
    const double s = FBohrungAbstand;
    if (s == 0)
        return 0;
    const double len = ReihenLaenge(AReihe);
    // Odd rows have no bore in the middle; their pairs start at ±s/2, hence the s taken off.
    // Length 100, bore 10 and s = 20 give x = 35, trunc(1.75) = 1 and 2·(1 + 1) = 4 bores.
    if (AReihe % 2 != 0) {
        const double x = (len - FBohrungDurchm - s) / 2;
        // Also false for NaN: such a row holds nothing.
        if (!(x >= 0))
            return 0;
        return int32_t(std::min<int64_t>(2 * (Anzahl(x / s) + 1), std::numeric_limits<int32_t>::max() / 4));
    }
    // Even rows have one bore in the middle and pairs at multiples of s. The same numbers give x =
    // 45, trunc(2.25) = 2 and 5 bores.
    const double x = (len - FBohrungDurchm) / 2;
    if (!(x >= 0))
        return 0;
    return int32_t(std::min<int64_t>(2 * Anzahl(x / s) + 1, std::numeric_limits<int32_t>::max() / 4));
}

void Tk40DuesenrohrBohrungen::Execute()
{
    TNLSVAction::Execute();
    // Cleared first, so that a run without a pattern does not leave the results of an earlier one.
    FAnzahlReihen = 0;
    FAnzahlBohrungen = 0;
    FIstQuerschnitt = 0;
    // T(k) = n(0) + 2·(n(1) + … + n(k−1)), kept as a running sum: one row count per k.
    int64_t total = ReihenBohrungen(0);
    int32_t k = 1;
    bool gefunden = false;
    for (; k <= kLetzteReihe; ++k) {
        if (k > 1)
            total += 2 * int64_t(ReihenBohrungen(k - 1));
        // An area that merely equals the target gets another row pair. With bores of area 50, rows
        // of 5 and 4 bores and a target of 300, k = 1 gives 250 and k = 2 gives 13 bores with 650.
        // The test for total > 0 keeps a negative target from being met by no bores.
        if (total > 0 && double(total) * FBohrungQuerschnitt > FSollQuerschnitt) {
            gefunden = true;
            break;
        }
    }
    // The 64-bit total is checked here, before it is narrowed to int32_t below.
    if (!gefunden || k >= kGrenzeReihe || total > std::numeric_limits<int32_t>::max())
        return;
    FAnzahlReihen = 2 * k - 1;
    FAnzahlBohrungen = int32_t(total);
    FIstQuerschnitt = double(total) * FBohrungQuerschnitt;
}

QList<TNLPoint2d> Tk40DuesenrohrBohrungen::GetBohrungsPositionen() const
{
    QList<TNLPoint2d> punkte;
    if (FAnzahlReihen <= 0)
        return punkte;
    punkte.reserve(FAnzahlBohrungen);
    // Reverses 2k − 1: 5 rows give h = 2, so i runs from −2 to 2.
    const int32_t h = (FAnzahlReihen - 1) / 2;
    const double p = ReihenAbstand();
    const double s = FBohrungAbstand;
    for (int32_t i = -h; i <= h; ++i) {
        const int32_t m = ReihenBohrungen(std::abs(i));
        // Centres the row on y = 0. With s = 20, 4 bores lie at −30, −10, 10 and 30, and 5 bores
        // from −40 to 40, which produces the stagger.
        for (int32_t j = 0; j < m; ++j)
            punkte.append(TNLPoint2d(p * i, j * s - s * (m - 1) / 2));
    }
    return punkte;
}

NL_REGISTER_CLASS(Tk40DuesenrohrBohrungen, "K40.HYS.Duesenrohr.Bohrungen")
{
    using C = Tk40DuesenrohrBohrungen;
    c.Field(u"FIsRundrohr", &C::FIsRundrohr).IO();
    c.Field(u"FRohrDurchm", &C::FRohrDurchm).IO();
    c.Field(u"FRohrLaenge", &C::FRohrLaenge).IO();
    c.Field(u"FBohrungDurchm", &C::FBohrungDurchm).IO();
    c.Field(u"FBohrungAbstand", &C::FBohrungAbstand).IO();
    c.Field(u"FRandAbstand", &C::FRandAbstand).IO();
    c.Field(u"FSollQuerschnitt", &C::FSollQuerschnitt).IO();
    c.Field(u"FRohrQuerschnitt", &C::FRohrQuerschnitt).IO();
    c.Field(u"FBohrungQuerschnitt", &C::FBohrungQuerschnitt).IO();
    c.Field(u"FAnzahlReihen", &C::FAnzahlReihen).IO();
    c.Field(u"FAnzahlBohrungen", &C::FAnzahlBohrungen).IO();
    c.Field(u"FIstQuerschnitt", &C::FIstQuerschnitt).IO();
    c.Property(u"IsRundrohr", &C::IsRundrohr).Attr<ReadOnlyAttribute>();
    c.Property(u"RohrDurchm", &C::RohrDurchm).Attr<ReadOnlyAttribute>();
    // Has no field behind it in the list above, since the getter returns a constant 0.
    c.Property(u"RohrWandst", &C::RohrWandst).Attr<ReadOnlyAttribute>();
    c.Property(u"RohrLaenge", &C::RohrLaenge).Attr<ReadOnlyAttribute>();
    c.Property(u"BohrungDurchm", &C::BohrungDurchm).Attr<ReadOnlyAttribute>();
    c.Property(u"BohrungAbstand", &C::BohrungAbstand).Attr<ReadOnlyAttribute>();
    c.Property(u"RandAbstand", &C::RandAbstand).Attr<ReadOnlyAttribute>();
    c.Property(u"SollQuerschnitt", &C::SollQuerschnitt).Attr<ReadOnlyAttribute>();
    c.Property(u"RohrQuerschnitt", &C::RohrQuerschnitt).Attr<ReadOnlyAttribute>();
    c.Property(u"BohrungQuerschnitt", &C::BohrungQuerschnitt).Attr<ReadOnlyAttribute>();
    c.Property(u"AnzahlReihen", &C::AnzahlReihen).Attr<ReadOnlyAttribute>();
    c.Property(u"AnzahlBohrungen", &C::AnzahlBohrungen).Attr<ReadOnlyAttribute>();
    c.Property(u"IstQuerschnitt", &C::IstQuerschnitt).Attr<ReadOnlyAttribute>();
}

void RegisterTypesOfTk40DuesenrohrBohrungen() { TypeOf<Tk40DuesenrohrBohrungen>(); }

} // namespace k40
