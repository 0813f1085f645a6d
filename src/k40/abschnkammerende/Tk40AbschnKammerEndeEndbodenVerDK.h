#pragma once

#include "k40/abschnkammerende/Tk40AbschnKammerEndeEndboden.h"
#include "k40/intf/Ik40AbschnKammerEndeEndbodenVerDK.h"
#include "tdb40/types/K40Types.h"

namespace tdb40 {
class Tk40SVEndbodenDoppelkTyp;
} // namespace tdb40

namespace k40 {

class Ik40Stutzen;

/// The end of a chamber of a double-chamber distributor. The two ends on one side decide
/// together how it is closed: a cap per chamber, one cap over both, a closure plate set
/// diagonally so that the media cross over (with a passage cut into the partition plate), a
/// vertical connection socket, or the Calvex execution.
class Tk40AbschnKammerEndeEndbodenVerDK : public Tk40AbschnKammerEndeEndbodenVer,
                                          public virtual Ik40AbschnKammerEndeEndbodenVerDK {
    NL_OBJECT(Tk40AbschnKammerEndeEndbodenVerDK, Tk40AbschnKammerEndeEndbodenVer)
public:
    explicit Tk40AbschnKammerEndeEndbodenVerDK(nlib::TNLCustomNode* parent = nullptr);

    void ValidateLowZ(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateHighZ(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateProfilOffset(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateCalcEndboden(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateEndbodenDicke(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// EAssertionFailed "Assertion fehlgeschlagen" with fewer than two chambers.
    void MakeGraphic2DAbove(const tdb40::Tk40GraphicData2D& AData) override;
    /// As from above: the cap and its fillets across the chambers' widest width.
    void MakeGraphic2DUnder(const tdb40::Tk40GraphicData2D& AData) override;
    void MakeGraphic2DFront(const tdb40::Tk40GraphicData2D& AData) override;
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AData) override;
    /// The passage through the partition plate (chamber 0 only).
    void AddKammerSubtrahend(nlib::Tk40GraphicData3D& AData) override;

    tdb40::Tk40SVEndbodenDoppelkTyp* GetSVEndbodenDoppelkTyp() const override { return FSVEndbodenDoppelkTyp; }
    nlib::TNLSVDouble* GetSVAbstandEndbodenverschluss() const override { return FSVAbstandEndbodenverschluss; }
    nlib::TNLSVDouble* GetSVZwischenblAusschnittTiefe() const override { return FSVZwischenblAusschnittTiefe; }
    nlib::TNLSVDouble* GetSVZwischenblAusschnittBreite() const override { return FSVZwischenblAusschnittBreite; }
    nlib::TNLSVBoolean* GetSVIsDKVerschluss() const override { return FSVIsDKVerschluss; }
    nlib::TNLSVBoolean* GetSVIsAnschlMuffe() const override { return FSVIsAnschlMuffe; }
    nlib::TNLSVBoolean* GetSVIsCalvex() const override { return FSVIsCalvex; }

private:
    void ValidateEndbodenDoppelkTyp(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateAbstandEndbodenverschluss(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateZwischenblAusschnittTiefe(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateZwischenblAusschnittBreite(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateIsDKVerschluss(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateIsAnschlMuffe(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateIsCalvex(nlib::TNLSuperValue* ASender, bool& AValid);

    /// The kind by the size of one nozzle; false while one of its values is pending.
    bool ValidGetGroessenTyp(nlib::TNLSuperValue* ASender, Ik40Stutzen* AStutzen, tdb40::Tk40EndbodenDoppelkTyp& ATyp) const;
    /// The end of the chamber of the index on this side; none when it is of another class or
    /// absent.
    Tk40AbschnKammerEndeEndbodenVerDK* EndeVon(int32_t AKammerIndex) const;
    /// The same; false while the section chamber's end is not known yet.
    bool ValidGetEndeVon(int32_t AKammerIndex, Tk40AbschnKammerEndeEndbodenVerDK*& AEnde) const;
    /// The chamber list, with at least two chambers (EAssertionFailed otherwise).
    Ik40KammerList* DoppelkammerList() const;

    tdb40::Tk40SVEndbodenDoppelkTyp* FSVEndbodenDoppelkTyp;
    nlib::TNLSVDouble* FSVAbstandEndbodenverschluss;
    nlib::TNLSVDouble* FSVZwischenblAusschnittTiefe;
    nlib::TNLSVDouble* FSVZwischenblAusschnittBreite;
    nlib::TNLSVBoolean* FSVIsDKVerschluss;
    nlib::TNLSVBoolean* FSVIsAnschlMuffe;
    nlib::TNLSVBoolean* FSVIsCalvex;
};

void RegisterTypesOfTk40AbschnKammerEndeEndbodenVerDK();

} // namespace k40
