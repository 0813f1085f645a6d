#pragma once

#include "nlib/core/TNLSVAction.h"
#include "nlib/math/TNLPoint2d.h"

#include <QList>

namespace k40 {

/// The bore pattern of a nozzle tube: a staggered field of equal bores laid row by row outward
/// from the centre row until the bore area exceeds the required area. Inputs are fixed at
/// creation; Execute finds the pattern. Inputs that allow no bore, and a target that needs
/// 999 or more row pairs, leave every result 0.
class Tk40DuesenrohrBohrungen : public nlib::TNLSVAction {
    NL_OBJECT(Tk40DuesenrohrBohrungen, nlib::TNLSVAction)
public:
    explicit Tk40DuesenrohrBohrungen(nlib::TNLCustomNode* parent = nullptr);
    Tk40DuesenrohrBohrungen(nlib::TNLCustomNode* AParent, bool AIsRundrohr, double ARohrDurchm, double ARohrWandst,
                            double ARohrLaenge, double ABohrungDurchm, double ABohrungAbstand, double ARandAbstand,
                            double ASollQuerschnitt);

    QString GetName() override { return QStringLiteral("Düsenrohr-Bohrungen"); }
    void Execute() override;
    /// One point per bore, rows in ascending order across (x), bores along the tube (y), both
    /// relative to the tube's centre; empty while no pattern is found.
    QList<nlib::TNLPoint2d> GetBohrungsPositionen() const;

    bool IsRundrohr() const { return FIsRundrohr; }
    double RohrDurchm() const { return FRohrDurchm; }
    /// The wall thickness enters no result and is not kept.
    double RohrWandst() const { return 0; }
    double RohrLaenge() const { return FRohrLaenge; }
    double BohrungDurchm() const { return FBohrungDurchm; }
    double BohrungAbstand() const { return FBohrungAbstand; }
    double RandAbstand() const { return FRandAbstand; }
    double SollQuerschnitt() const { return FSollQuerschnitt; }
    double RohrQuerschnitt() const { return FRohrQuerschnitt; }
    double BohrungQuerschnitt() const { return FBohrungQuerschnitt; }
    int32_t AnzahlReihen() const { return FAnzahlReihen; }
    int32_t AnzahlBohrungen() const { return FAnzahlBohrungen; }
    double IstQuerschnitt() const { return FIstQuerschnitt; }

    /// The distance between neighbouring rows: s·√0.75.
    double ReihenAbstand() const;
    /// The usable length of row a (0 is the centre row, a ≥ 1 the two rows at ±a).
    double ReihenLaenge(int32_t AReihe) const;
    /// The bores of row a.
    int32_t ReihenBohrungen(int32_t AReihe) const;

private:
    bool FIsRundrohr = false;
    double FRohrDurchm = 0;
    double FRohrLaenge = 0;
    double FBohrungDurchm = 0;
    double FBohrungAbstand = 0;
    double FRandAbstand = 0;
    double FSollQuerschnitt = 0;
    double FRohrQuerschnitt = 0;
    double FBohrungQuerschnitt = 0;
    int32_t FAnzahlReihen = 0;
    int32_t FAnzahlBohrungen = 0;
    double FIstQuerschnitt = 0;
};

void RegisterTypesOfTk40DuesenrohrBohrungen();

} // namespace k40
