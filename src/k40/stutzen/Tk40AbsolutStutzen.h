#pragma once

#include "k40/intf/Ik40AbsolutStutzen.h"
#include "k40/stutzen/Tk40Stutzen.h"

namespace nlib {
class TNLActionSuperValue;
class TNLSVSideEnum;
} // namespace nlib

namespace tdb40 {
class TSVPosAlign;
class TSVPosAlignEnum;
} // namespace tdb40

namespace k40 {

/// The nozzle placed by alignment: base of the extra and the automatic nozzles. Side,
/// alignment along and across the section and the two offsets give its position in the side's
/// frame (SVRelX, SVRelY); on a dished round end cap the height and tilt at which it meets the
/// head (SVRelZ, SVRotB). Everything else follows the nozzle base.
class Tk40AbsolutStutzen : public Tk40Stutzen, public Ik40AbsolutStutzen {
    NL_OBJECT(Tk40AbsolutStutzen, Tk40Stutzen)
public:
    explicit Tk40AbsolutStutzen(nlib::TNLCustomNode* parent = nullptr);

    // -- validators of the alignment values, in slot order
    virtual void ValidateKloepperbIntersec(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateVerteilerSeiteEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateRelAlignLaengsEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateRelAlignLaengs(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateRelPosOffLaengs(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateRelAlignQuerEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateRelAlignQuer(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateRelPosOffQuer(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateLowX(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateLowY(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateLowZ(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateCenterX(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateCenterY(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateCenterZ(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateHighX(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateHighY(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateHighZ(nlib::TNLSuperValue* ASender, bool& AValid);

    // -- rules of the nozzle base replaced for alignment
    /// A side the list does not hold: error 101 and the list's first entry.
    void ValidateVerteilerSeite(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// Above and under only: whether one of the section chambers 1..k (above) or count-2..k
    /// (under) takes connections at the nozzle's X.
    void ValidateKammerDurchf(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateRelX(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateRelY(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateRelZ(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateRotB(nlib::TNLSuperValue* ASender, bool& AValid) override;

    /// The caption of the along-alignment ("von Links" ...); empty when the list lacks it.
    QString GetRelAlignLaengsText() const override;
    /// The along-offset as "%.0f".
    QString GetRelPosOffLaengsText() const override;
    nlib::TNLSuperValue* GetCellSuperValue(tdb40::Tk40StutzenColumnTyp AColumn) const override;
    nlib::TNLEnumSuperValue* GetCellEnumSuperValue(tdb40::Tk40StutzenColumnTyp AColumn) const override;
    bool GetCellAutoMode(tdb40::Tk40StutzenColumnTyp AColumn) const override;
    void SetCellAutoMode(tdb40::Tk40StutzenColumnTyp AColumn, bool AValue) override;

    /// The inspector's choices of the alignments: their captions.
    void RTTI_Lookup_SVRelAlignLaengs(QStringList& AList);
    void RTTI_Lookup_SVRelAlignQuer(QStringList& AList);

    nlib::TNLSVSideEnum* SVVerteilerSeiteEnum() const { return FSVVerteilerSeiteEnum; }
    nlib::TNLActionSuperValue* SVKloepperbIntersec() const { return FSVKloepperbIntersec; }
    tdb40::TSVPosAlignEnum* SVRelAlignLaengsEnum() const { return FSVRelAlignLaengsEnum; }
    tdb40::TSVPosAlignEnum* SVRelAlignQuerEnum() const { return FSVRelAlignQuerEnum; }
    tdb40::TSVPosAlign* SVRelAlignLaengs() const { return FSVRelAlignLaengs; }
    tdb40::TSVPosAlign* SVRelAlignQuer() const { return FSVRelAlignQuer; }
    nlib::TNLSVDouble* SVRelPosOffLaengs() const { return FSVRelPosOffLaengs; }
    nlib::TNLSVDouble* SVRelPosOffQuer() const { return FSVRelPosOffQuer; }
    nlib::TNLSVDouble* SVLowX() const { return FSVLowX; }
    nlib::TNLSVDouble* SVLowZ() const { return FSVLowZ; }
    nlib::TNLSVDouble* SVLowY() const { return FSVLowY; }
    nlib::TNLSVDouble* SVHighX() const { return FSVHighX; }
    nlib::TNLSVDouble* SVHighZ() const { return FSVHighZ; }
    nlib::TNLSVDouble* SVHighY() const { return FSVHighY; }
    nlib::TNLSVDouble* SVCenterX() const { return FSVCenterX; }
    nlib::TNLSVDouble* SVCenterZ() const { return FSVCenterZ; }
    nlib::TNLSVDouble* SVCenterY() const { return FSVCenterY; }

    // -- Ik40AbsolutStutzen
    nlib::TNLSVSideEnum* GetSVVerteilerSeiteEnum() const override { return FSVVerteilerSeiteEnum; }
    nlib::TNLActionSuperValue* GetSVKloepperbIntersec() const override { return FSVKloepperbIntersec; }
    tdb40::TSVPosAlignEnum* GetSVRelAlignLaengsEnum() const override { return FSVRelAlignLaengsEnum; }
    tdb40::TSVPosAlignEnum* GetSVRelAlignQuerEnum() const override { return FSVRelAlignQuerEnum; }
    tdb40::TSVPosAlign* GetSVRelAlignLaengs() const override { return FSVRelAlignLaengs; }
    tdb40::TSVPosAlign* GetSVRelAlignQuer() const override { return FSVRelAlignQuer; }
    nlib::TNLSVDouble* GetSVRelPosOffLaengs() const override { return FSVRelPosOffLaengs; }
    nlib::TNLSVDouble* GetSVRelPosOffQuer() const override { return FSVRelPosOffQuer; }
    nlib::TNLSVDouble* GetSVHighX() const override { return FSVHighX; }
    nlib::TNLSVDouble* GetSVCenterX() const override { return FSVCenterX; }
    nlib::TNLSVDouble* GetSVLowX() const override { return FSVLowX; }
    nlib::TNLSVDouble* GetSVHighY() const override { return FSVHighY; }
    nlib::TNLSVDouble* GetSVCenterY() const override { return FSVCenterY; }
    nlib::TNLSVDouble* GetSVLowY() const override { return FSVLowY; }
    nlib::TNLSVDouble* GetSVHighZ() const override { return FSVHighZ; }
    nlib::TNLSVDouble* GetSVCenterZ() const override { return FSVCenterZ; }
    nlib::TNLSVDouble* GetSVLowZ() const override { return FSVLowZ; }

private:
    nlib::TNLSVSideEnum* FSVVerteilerSeiteEnum;
    nlib::TNLActionSuperValue* FSVKloepperbIntersec;
    tdb40::TSVPosAlignEnum* FSVRelAlignLaengsEnum;
    tdb40::TSVPosAlignEnum* FSVRelAlignQuerEnum;
    tdb40::TSVPosAlign* FSVRelAlignLaengs;
    tdb40::TSVPosAlign* FSVRelAlignQuer;
    nlib::TNLSVDouble* FSVRelPosOffLaengs;
    nlib::TNLSVDouble* FSVRelPosOffQuer;
    nlib::TNLSVDouble* FSVLowX;
    nlib::TNLSVDouble* FSVLowZ;
    nlib::TNLSVDouble* FSVLowY;
    nlib::TNLSVDouble* FSVHighX;
    nlib::TNLSVDouble* FSVHighZ;
    nlib::TNLSVDouble* FSVHighY;
    nlib::TNLSVDouble* FSVCenterX;
    nlib::TNLSVDouble* FSVCenterZ;
    nlib::TNLSVDouble* FSVCenterY;
};

void RegisterTypesOfTk40AbsolutStutzen();

} // namespace k40

// The extra nozzles come with their base: most readers of an alignment nozzle meet them.
#include "k40/stutzen/Tk40ExtraStutzen.h"
