#pragma once

#include "k40/abschnkammerende/Tk40AbschnKammerEndeEndboden.h"

namespace nlib {
class TNLGraphicGroup;
} // namespace nlib

namespace k40 {

/// The end of a separator's chamber, which stands upright: the left end is the bottom and
/// carries the return medium, the right end the top with the flow medium.
class Tk40AbschnKammerEndeEndbodenHYS : public Tk40AbschnKammerEndeEndboden {
    NL_OBJECT(Tk40AbschnKammerEndeEndbodenHYS, Tk40AbschnKammerEndeEndboden)
public:
    using Tk40AbschnKammerEndeEndboden::Tk40AbschnKammerEndeEndboden;

    void ValidateKammerTyp(nlib::TNLSuperValue* ASender, bool& AValid) override;

protected:
    /// The chamber and the inputs every separator cap waits for (material, test pressure, the
    /// separator's definition and the chamber's sizes); false while one is pending.
    bool ValidGetEndbodenInputs(nlib::TNLSuperValue* ASender, Ik40Kammer*& AKammer);
    /// The cap's drawing of the sight moved by (AX, AY) into the chamber group; with a depth
    /// when one is given. Nothing without chamber or cap.
    void AddEndbodenGraphic(const tdb40::Tk40GraphicData2D& AData, nlib::TNLSight ASight, double AX, double AY,
                            int32_t ABrushID, const int32_t* ADeep = nullptr);
};

/// The end of a small square separator: its cap sits inside the profile.
class Tk40AbschnKammerEndeEndbodenHYSKlein : public Tk40AbschnKammerEndeEndbodenHYS {
    NL_OBJECT(Tk40AbschnKammerEndeEndbodenHYSKlein, Tk40AbschnKammerEndeEndbodenHYS)
public:
    using Tk40AbschnKammerEndeEndbodenHYS::Tk40AbschnKammerEndeEndbodenHYS;

    void ValidateCalcEndboden(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void MakeGraphic2DAbove(const tdb40::Tk40GraphicData2D& AData) override;
    void MakeGraphic2DUnder(const tdb40::Tk40GraphicData2D& AData) override;
    void MakeGraphic2DFront(const tdb40::Tk40GraphicData2D& AData) override;
};

/// The end of a large square separator: the cap stands back by the definition's offset, and
/// the top cap carries the baffle plate when the separator wants one.
class Tk40AbschnKammerEndeEndbodenHYSVierkant : public Tk40AbschnKammerEndeEndbodenHYS {
    NL_OBJECT(Tk40AbschnKammerEndeEndbodenHYSVierkant, Tk40AbschnKammerEndeEndbodenHYS)
public:
    using Tk40AbschnKammerEndeEndbodenHYS::Tk40AbschnKammerEndeEndbodenHYS;

    void ValidateKammerOffset(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateProfilOffset(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateLichtesVolumen(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateCalcEndboden(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void MakeGraphic2DAbove(const tdb40::Tk40GraphicData2D& AData) override;
    void MakeGraphic2DUnder(const tdb40::Tk40GraphicData2D& AData) override;
    void MakeGraphic2DFront(const tdb40::Tk40GraphicData2D& AData) override;
};

/// The end of a cylindrical separator, closed by a dished head.
class Tk40AbschnKammerEndeEndbodenHYSRund : public Tk40AbschnKammerEndeEndbodenHYS {
    NL_OBJECT(Tk40AbschnKammerEndeEndbodenHYSRund, Tk40AbschnKammerEndeEndbodenHYS)
public:
    using Tk40AbschnKammerEndeEndbodenHYS::Tk40AbschnKammerEndeEndbodenHYS;

    void ValidateKammerOffset(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateProfilOffset(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateCalcEndboden(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void MakeGraphic2DAbove(const tdb40::Tk40GraphicData2D& AData) override;
    void MakeGraphic2DUnder(const tdb40::Tk40GraphicData2D& AData) override;
    void MakeGraphic2DFront(const tdb40::Tk40GraphicData2D& AData) override;

private:
    /// 1001 at the bottom, 1000 at the top.
    int32_t BrushID() const;
};

void RegisterTypesOfTk40AbschnKammerEndeEndbodenHYS();

} // namespace k40
