#pragma once

#include "k40/isolierung/Tk40IsoAbschn.h"

namespace nlib {
class TNLSVPosList;
class TNLSVRangeList;
class TNLPosList;
template<class T>
class TNLLinkSuperValueT;
} // namespace nlib

namespace tdb40 {
class TMFIsoDef;
}

namespace k40 {

class Ik40Stutzen;

/// The insulation part of a section insulated with mineral-fibre shells: where shell joints may
/// lie (away from the nozzles), the joints the shell-joint search finds over the insulated
/// stretch with the sheet overhangs at both ends, the insulation's start and end taken from
/// them, and the joint lines with their dimension chains.
///
/// When no valid division exists, the division stays empty, start and end stay those of the
/// plain section insulation, no joint is drawn, and the division carries a warning.
class Tk40MFIsoAbschn : public Tk40IsoAbschn {
    NL_OBJECT(Tk40MFIsoAbschn, Tk40IsoAbschn)
public:
    explicit Tk40MFIsoAbschn(nlib::TNLCustomNode* parent = nullptr);

    QString GetName() override;

    nlib::TNLLinkSuperValueT<tdb40::TMFIsoDef>* SVMFIsoDef() const { return FSVMFIsoDef; }
    nlib::TNLSVRangeList* SVAllowedRangeList() const { return FSVAllowedRangeList; }
    nlib::TNLSVPosList* SVAufteilung() const { return FSVAufteilung; }

    /// The first joint plus the left sheet overhang; the plain start without a division.
    void ValidatePosA(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The last joint minus the right sheet overhang; the plain end without a division.
    void ValidatePosB(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void MakeGraphic2DAbove(tdb40::Tk40GraphicData2D& AGraphicData) override;
    /// The top view's drawing, joints included, once.
    void MakeGraphic2DUnder(tdb40::Tk40GraphicData2D& AGraphicData) override;
    void MakeGraphic2DFront(tdb40::Tk40GraphicData2D& AGraphicData) override;
    void MakeGraphic2D(tdb40::Tk40GraphicData2D& AGraphicData) override;

    /// The warning attached to the division when the search finds none.
    static QString KeineAufteilungText();

private:
    void ValidateMFIsoDef(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateAllowedRangeList(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateAufteilung(nlib::TNLSuperValue* ASender, bool& AValid);
    /// The joint lines from y0 to y1 and their chain measures, in a layer of their own.
    void AddStoesse(tdb40::Tk40GraphicData2D& AGraphicData, double AY0, double AY1);
    /// The sheet overhangs at both ends (0 where no end object is).
    void Ueberstaende(double& ADeltaA, double& ADeltaB) const;
    /// One nozzle's forbidden range, while the allowed ranges are collected.
    void AddVerboten(Ik40Stutzen* AStutzen, bool& AAbort);

    struct TVerbotenLauf;
    /// The collection running in ValidateAllowedRangeList; none otherwise.
    TVerbotenLauf* m_lauf = nullptr;

    nlib::TNLLinkSuperValueT<tdb40::TMFIsoDef>* FSVMFIsoDef;
    nlib::TNLSVRangeList* FSVAllowedRangeList;
    nlib::TNLSVPosList* FSVAufteilung;
};

/// Mineral-fibre shells of a distributor section.
class Tk40VerMFIsoAbschn : public Tk40MFIsoAbschn {
    NL_OBJECT(Tk40VerMFIsoAbschn, Tk40MFIsoAbschn)
public:
    using Tk40MFIsoAbschn::Tk40MFIsoAbschn;
};

void RegisterTypesOfTk40MFIsoAbschn();

} // namespace k40
