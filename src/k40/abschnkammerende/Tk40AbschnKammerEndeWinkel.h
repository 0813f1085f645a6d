#pragma once

#include "k40/abschnkammerende/Tk40AbschnKammerEnde.h"
#include "k40/intf/Ik40AbschnKammerEndeWinkel.h"

namespace k40 {

/// The end of a chamber at an angle link: cut at half the link's bend so that the two pieces
/// weld into a mitre. The mitre lengthens the chamber by half its width times the tangent of
/// the angle; a double chamber's left mitre end takes an extra cut.
class Tk40AbschnKammerEndeWinkel : public Tk40AbschnKammerEnde, public virtual Ik40AbschnKammerEndeWinkel {
    NL_OBJECT(Tk40AbschnKammerEndeWinkel, Tk40AbschnKammerEnde)
public:
    explicit Tk40AbschnKammerEndeWinkel(nlib::TNLCustomNode* parent = nullptr);

    void ValidateGehrungOffset(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateNeutralFertOffset(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateNeutralFertLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateExtraSchnitt(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateSchnittWinkel(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIsGehrung(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateGehrungEbene(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateGehrungWinkel(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// From above: the chamber already drawn is trimmed along the mitre.
    void MakeGehrungGraphic2D(const tdb40::Tk40GraphicData2D& AData) override;
    /// The cutting plane of the mitre in the profile's difference.
    void AddKammerSubtrahend(nlib::Tk40GraphicData3D& AData) override;
    /// The horizontal mitre saw cut.
    void AddSaegeSchnitt(Ik40ArtikelHandler* AArtikelHandler, Tk40Artikel* AArtikel) override;

    nlib::TNLSVDouble* GetSVHorizWinkel() const override { return FSVHorizWinkel; }

private:
    void ValidateHorizWinkel(nlib::TNLSuperValue* ASender, bool& AValid);

    nlib::TNLSVDouble* FSVHorizWinkel;
};

void RegisterTypesOfTk40AbschnKammerEndeWinkel();

} // namespace k40
