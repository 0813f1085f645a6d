#pragma once

#include "k40/intf/Ik40AbstandStutzenList.h"
#include "k40/intf/Ik40PrimaryStutzenList.h"
#include "k40/intf/Ik40SecondaryStutzenList.h"
#include "k40/stutzen/Tk40StutzenList.h"

namespace nlib {
class TNLGraphicGroup;
class TNLSuperValue;
} // namespace nlib

namespace k40 {

class Ik40CustomAbstStutzen;
class Tk40CustomAbstStutzen;

/// A row of distance nozzles: the nozzles in order, then as last child the end-distance
/// pseudo nozzle. It derives the row's lengths and trims the targets of its nozzles to a new
/// section length; each trim is one value update of the row's update root, ended in every case.
class Tk40AbstandStutzenList : public Tk40StutzenList, public virtual Ik40AbstandStutzenList {
    NL_OBJECT(Tk40AbstandStutzenList, Tk40StutzenList)
public:
    explicit Tk40AbstandStutzenList(nlib::TNLCustomNode* parent = nullptr);

    /// The child at the index as a distance nozzle, the end-distance pseudo nozzle included.
    Tk40CustomAbstStutzen* GetAbstStutzen(int32_t AIndex) const;
    /// The children, less the last one when it is the end-distance pseudo nozzle.
    int32_t GetStutzenCount() const override;
    /// The first and the last real nozzle; none in a row without one.
    Tk40CustomAbstStutzen* GetFirstAbstStutzen() const;
    Tk40CustomAbstStutzen* GetLastAbstStutzen() const;
    Tk40CustomAbstStutzen* FirstAbstStutzen() const { return GetFirstAbstStutzen(); }
    Tk40CustomAbstStutzen* LastAbstStutzen() const { return GetLastAbstStutzen(); }
    /// Every distance nozzle, the end-distance pseudo nozzle included; the list makes real
    /// distance nozzles by default.
    bool IsValidChild(const nlib::TypeInfo* childClass) const override;
    using Tk40StutzenList::IsValidChild;
    /// Valve, spindle height, height and distance always; the valve description in the
    /// planning program; the rest as every list.
    bool GetColumnVisible(tdb40::Tk40StutzenColumnTyp AColumn) const override;

    nlib::TNLSVDouble* SVGroundZPos() const { return FSVGroundZPos; }
    nlib::TNLSVDouble* SVLaengeOhneLiEnde() const { return FSVLaengeOhneLiEnde; }
    nlib::TNLSVDouble* SVLaenge() const { return FSVLaenge; }
    nlib::TNLSVDouble* SVStandardLaenge() const { return FSVStandardLaenge; }
    nlib::TNLSVDouble* SVMinSpindelHoehe() const { return FSVMinSpindelHoehe; }
    nlib::TNLSVDouble* GetSVLaenge() const override { return FSVLaenge; }
    nlib::TNLSVDouble* GetSVStandardLaenge() const override { return FSVStandardLaenge; }
    nlib::TNLSVDouble* GetSVLaengeOhneLiEnde() const override { return FSVLaengeOhneLiEnde; }
    nlib::TNLSVDouble* GetSVGroundZPos() const override { return FSVGroundZPos; }
    nlib::TNLSVDouble* GetSVMinSpindelHoehe() const override { return FSVMinSpindelHoehe; }

    /// The targets of the children 1 .. count - 1 back to automatic.
    void TrimAuto();
    /// Each gap between real nozzles grows by the offset: the targets of the children
    /// 1 .. count - 2 become actual distance + offset + the carried rest, in whole millimetres
    /// (halves away from zero), the rest carried on to the next.
    void TrimLinear(double AOffset);
    /// The positions of the real nozzles beyond the left end distance scale by the factor about
    /// it, in whole millimetres with the rest carried on; the targets follow the new positions.
    void TrimProportional(double AFactor, double AEndabstandLinks);

    virtual void ValidateLaenge(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateStandardLaenge(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateLaengeOhneLiEnde(nlib::TNLSuperValue* ASender, bool& AValid);
    /// Leaves the value as it is; the two rows give theirs.
    virtual void ValidateGroundZPos(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateMinSpindelHoehe(nlib::TNLSuperValue* ASender, bool& AValid);

    /// Nothing without a real nozzle; else the nozzles with their distance measures, the
    /// measure level one further out when chains or ascending measures are drawn, the
    /// spindle-height line and, with the chain, the end measures.
    void MakeGraphic2D(tdb40::Tk40GraphicData2D& AGraphicData) override;
    /// The row pieces; nothing in this class.
    virtual void doMakeGraphic2DSpindelHoehe(tdb40::Tk40GraphicData2D& AGraphicData) {}
    virtual void doMakeGraphic2DOutsideStuPos(tdb40::Tk40GraphicData2D& AGraphicData, bool& ALinks, bool& ARechts)
    {
        ALinks = ARechts = false;
    }
    virtual void doMakeGraphic2DStirnLinks(tdb40::Tk40GraphicData2D& AGraphicData) {}
    virtual void doMakeGraphic2DStirnRechts(tdb40::Tk40GraphicData2D& AGraphicData) {}

protected:
    /// The shared pieces of the two rows (primary: the upper side).
    void SpindelHoeheMasse(tdb40::Tk40GraphicData2D& AGraphicData, bool APrimary);
    void OutsideStuPosMasse(tdb40::Tk40GraphicData2D& AGraphicData, bool APrimary, bool& ALinks, bool& ARechts);
    void StirnMass(tdb40::Tk40GraphicData2D& AGraphicData, bool APrimary, bool ALinks);

    /// The section's value of this row; none outside a distributor section.
    nlib::TNLSuperValue* ReihenWert() const;

private:
    template<class F> void InTrimUpdate(F&& trim);

    nlib::TNLSVDouble* FSVGroundZPos;
    nlib::TNLSVDouble* FSVLaengeOhneLiEnde;
    nlib::TNLSVDouble* FSVLaenge;
    nlib::TNLSVDouble* FSVStandardLaenge;
    nlib::TNLSVDouble* FSVMinSpindelHoehe;
};

/// The upper row of a manifold section.
class Tk40PrimaryStutzenList : public Tk40AbstandStutzenList, public Ik40PrimaryStutzenList {
    NL_OBJECT(Tk40PrimaryStutzenList, Tk40AbstandStutzenList)
public:
    explicit Tk40PrimaryStutzenList(nlib::TNLCustomNode* parent = nullptr);
    Ik40CustomAbstStutzen* GetAbstStutzenIntf(int32_t AIndex) const override;
    /// The nozzles follow the validity of the section's row value; the end-distance pseudo
    /// nozzle is always valid.
    bool GetIsItemValid(int32_t AIndex) const override;
    /// The height of the chambers.
    void ValidateGroundZPos(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void doMakeGraphic2DSpindelHoehe(tdb40::Tk40GraphicData2D& AGraphicData) override;
    void doMakeGraphic2DOutsideStuPos(tdb40::Tk40GraphicData2D& AGraphicData, bool& ALinks, bool& ARechts) override;
    void doMakeGraphic2DStirnLinks(tdb40::Tk40GraphicData2D& AGraphicData) override;
    void doMakeGraphic2DStirnRechts(tdb40::Tk40GraphicData2D& AGraphicData) override;
};

/// The lower row of a manifold section.
class Tk40SecondaryStutzenList : public Tk40AbstandStutzenList, public Ik40SecondaryStutzenList {
    NL_OBJECT(Tk40SecondaryStutzenList, Tk40AbstandStutzenList)
public:
    explicit Tk40SecondaryStutzenList(nlib::TNLCustomNode* parent = nullptr);
    /// The bottom of the chambers: 0.
    void ValidateGroundZPos(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void doMakeGraphic2DSpindelHoehe(tdb40::Tk40GraphicData2D& AGraphicData) override;
    void doMakeGraphic2DOutsideStuPos(tdb40::Tk40GraphicData2D& AGraphicData, bool& ALinks, bool& ARechts) override;
    void doMakeGraphic2DStirnLinks(tdb40::Tk40GraphicData2D& AGraphicData) override;
    void doMakeGraphic2DStirnRechts(tdb40::Tk40GraphicData2D& AGraphicData) override;
};

void RegisterTypesOfTk40AbstandStutzenList();

} // namespace k40
