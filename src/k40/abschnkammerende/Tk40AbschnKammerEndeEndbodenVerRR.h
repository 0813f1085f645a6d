#pragma once

#include "k40/abschnkammerende/Tk40AbschnKammerEndeEndboden.h"
#include "k40/intf/Ik40AbschnKammerEndeEndbodenVerRR.h"

namespace tdb40 {
class Tk40SVEndbodenRundrohrTyp;
class Tk40SVEndbodenRundrohrTypEnum;
} // namespace tdb40

namespace k40 {

/// The end of a distributor's tube chamber: closed by nothing, straight into the end nozzle,
/// by a reducer, or by a dished or shallow-dished head. The nozzle nearest to the end and the
/// product's nominal-size limits decide what is offered and what is taken automatically; a
/// direct nozzle moves the chamber end to the nozzle's height, a centred nozzle on a head cuts
/// into the head's depth.
class Tk40AbschnKammerEndeEndbodenVerRR : public Tk40AbschnKammerEndeEndbodenVer,
                                          public virtual Ik40AbschnKammerEndeEndbodenVerRR {
    NL_OBJECT(Tk40AbschnKammerEndeEndbodenVerRR, Tk40AbschnKammerEndeEndbodenVer)
public:
    explicit Tk40AbschnKammerEndeEndbodenVerRR(nlib::TNLCustomNode* parent = nullptr);

    void ValidateKammerOffset(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateProfilOffset(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateCalcEndboden(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateEndbodenDicke(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The head from its side, centred on the chamber.
    void MakeGraphic2DAbove(const tdb40::Tk40GraphicData2D& AData) override;
    /// The head from its side as from above.
    void MakeGraphic2DUnder(const tdb40::Tk40GraphicData2D& AData) override;
    /// The end's outline, then the head less the nozzle's cut.
    void MakeGraphic2DFront(const tdb40::Tk40GraphicData2D& AData) override;

    tdb40::Tk40SVEndbodenRundrohrTypEnum* GetSVEndbodenRundrohrTypEnum() const override { return FSVEndbodenRundrohrTypEnum; }
    tdb40::Tk40SVEndbodenRundrohrTyp* GetSVEndbodenRundrohrTyp() const override { return FSVEndbodenRundrohrTyp; }
    nlib::TNLSVDouble* GetSVKloepperbodenIntersection() const { return FSVKloepperbodenIntersection; }

private:
    void ValidateEndbodenRundrohrTypEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateEndbodenRundrohrTyp(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateKloepperbodenIntersection(nlib::TNLSuperValue* ASender, bool& AValid);
    /// The nominal size of the nozzle and its chamber index, read for `AReader`; false while
    /// either is pending.
    bool ValidGetStutzenDim(const nlib::TNLSuperValue* AReader, Ik40Stutzen* AStutzen, int32_t& AWert,
                            int32_t& AKammerIndex) const;

    tdb40::Tk40SVEndbodenRundrohrTypEnum* FSVEndbodenRundrohrTypEnum;
    tdb40::Tk40SVEndbodenRundrohrTyp* FSVEndbodenRundrohrTyp;
    nlib::TNLSVDouble* FSVKloepperbodenIntersection;
};

void RegisterTypesOfTk40AbschnKammerEndeEndbodenVerRR();

} // namespace k40
