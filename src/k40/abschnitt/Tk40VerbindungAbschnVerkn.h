#pragma once

#include "k40/abschnitt/Tk40AbschnittItem.h"
#include "k40/intf/Ik40VerbindungAbschnVerkn.h"

namespace k40 {

/// The connection point between two distributor sections whose chambers are joined by pairs
/// of connection nozzles. It keeps the sections far enough apart for the tallest leading
/// nozzle on either side plus the decoupling between their flanges, and never closer than the
/// parts database's minimum distance.
class Tk40VerbindungAbschnVerkn : public Tk40AbschnittVerknuepfung, public virtual Ik40VerbindungAbschnVerkn {
    NL_OBJECT(Tk40VerbindungAbschnVerkn, Tk40AbschnittVerknuepfung)
public:
    explicit Tk40VerbindungAbschnVerkn(nlib::TNLCustomNode* parent = nullptr);

    QString GetName() override { return QStringLiteral("  Verbindungsstelle"); }
    tdb40::Tk40AbschnVerknTyp GetAbschnVerknTyp() override { return tdb40::Tk40AbschnVerknTyp::Verbindung; }
    nlib::TNLSVDouble* GetSVMinAbstand() const override { return FSVMinAbstand; }
    nlib::TNLSVDouble* GetSVEntkopplung() const override { return FSVEntkopplung; }

    bool GetAbstandVisible() override { return true; }
    bool GetAbstandReadOnly() override { return false; }
    bool GetWinkelVisible() override { return true; }
    bool GetWinkelReadOnly() override { return false; }
    bool GetDrehpunktVisible() override { return true; }
    bool GetDrehpunktReadOnly() override { return false; }

    /// Straight on unless the user turns it; a user angle is kept within 30 to 330.
    void ValidateWinkel(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// Angled: the pivot's offsets added up; straight: at least the minimum distance.
    void ValidateAbstand(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDrehpunktDX(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDrehpunktDY(nlib::TNLSuperValue* ASender, bool& AValid) override;

    /// The top view dimensions the offset between the two sections, along X and along Y where
    /// it exceeds 0.1 mm; the other views show nothing of the link.
    void MakeGraphic2DAbove(tdb40::Tk40GraphicData2D& AGraphicData) override;

private:
    void ValidateMinAbstand(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateEntkopplung(nlib::TNLSuperValue* ASender, bool& AValid);
    /// The parts database's minimum distance of a connection point; 0 without a database.
    double VerbMinAbstand() const;

    nlib::TNLSVDouble* FSVMinAbstand;
    nlib::TNLSVDouble* FSVEntkopplung;
};

void RegisterTypesOfTk40VerbindungAbschnVerkn();

} // namespace k40
