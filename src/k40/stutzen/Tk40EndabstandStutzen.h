#pragma once

#include "k40/intf/Ik40EndabstandStutzen.h"
#include "k40/stutzen/Tk40AbstStutzen.h"

namespace k40 {

/// The end-distance pseudo nozzle: the last child of a row, standing for the distance from the
/// last real nozzle to the section's right end. It has no parts and no segments; the rows do
/// not count it, but it is placed and measured like every member of the row, and its extra
/// end distance evens out the two rows of a section.
class Tk40EndabstandStutzen : public Tk40CustomAbstStutzen, public Ik40EndabstandStutzen {
    NL_OBJECT(Tk40EndabstandStutzen, Tk40CustomAbstStutzen)
public:
    explicit Tk40EndabstandStutzen(nlib::TNLCustomNode* parent = nullptr);

    int32_t GetCount() const override { return 0; }
    nlib::TNLCustomNode* GetItem(int32_t) const override { return nullptr; }
    /// "Endabstand " and the word of the row's list mode.
    QString GetName() override;

    nlib::TNLSVDouble* SVEndabstDifferenz() const { return FSVEndabstDifferenz; }
    nlib::TNLSVDouble* GetSVEndabstDifferenz() const override { return FSVEndabstDifferenz; }

    /// Only the distance column can be edited.
    bool GetCellEnabled(tdb40::Tk40StutzenColumnTyp ACol) const override;
    /// The type column is never automatic (the type is fixed); the rest as in a row.
    bool GetCellAutoMode(tdb40::Tk40StutzenColumnTyp AColumn) const override;
    /// It has no height to show.
    QString GetSollHoeheText() const override { return {}; }
    QString GetIstHoeheText() const override { return {}; }

    // It draws nothing of its own; only the distance measures of the row remain.
    void doMakeGraphic2DDeep(tdb40::Tk40GraphicData2D&) override {}
    void doMakeGraphic2DSegmente(tdb40::Tk40GraphicData2D&) override {}
    void doMakeGraphic2DHiddenLines(tdb40::Tk40GraphicData2D&) override {}
    void doMakeGraphic2DStuNr(nlib::TNLGraphicGroup*, const nlib::TNLPoint2d&) override {}
    void doMakeGraphic2DStuDim(nlib::TNLGraphicGroup*, const nlib::TNLPoint2d&, const nlib::TNLPoint2d&) override {}
    void doMakeGraphic2DStuHoehe(nlib::TNLGraphicGroup*, const nlib::TNLPoint2d&, const nlib::TNLPoint2d&, double) override {}
    void doMakeGraphic2DStuAusladung(nlib::TNLGraphicGroup*, const nlib::TNLPoint2d&, const nlib::TNLPoint2d&,
                                     double) override
    {
    }
    void doMakeGraphic2DArmaturHoehe(nlib::TNLGraphicGroup*, const nlib::TNLPoint2d&, const nlib::TNLPoint2d&,
                                     double) override
    {
    }
    void doMakeGraphic2DStuSpindelHoehe(nlib::TNLGraphicGroup*, const nlib::TNLPoint2d&, const nlib::TNLPoint2d&,
                                        double) override
    {
    }
    void doMakeGraphic2DSelection(tdb40::Tk40GraphicData2D&) override {}
    /// It has no body: it leaves no assembly in the section's scene.
    void MakeGraphic3D(nlib::Tk40GraphicData3D&) override {}

    /// With d the section's difference of the rows' last nozzles (top minus bottom): the top
    /// row gets -d when d < 0, the bottom row d when d > 0, else 0; it waits while d is not
    /// valid, and keeps what it holds outside a distributor section.
    virtual void ValidateEndabstDifferenz(nlib::TNLSuperValue* ASender, bool& AValid);

    void ValidateAbsolutMinAbstand(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultAbstand(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateMinAbstand(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateSollAbstand(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// Without a real nozzle before it the row has no length: x = 0.
    void ValidateRelX(nlib::TNLSuperValue* ASender, bool& AValid) override;

    // Nothing of a real nozzle remains.
    void ValidateAutoStutzenDefLink(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateStutzenTypEnum(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateStutzenTyp(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateKammerIndexEnum(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateKammerIndex(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultStutzenHoeheEnum(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateMinHoeheStu(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateMinHoeheArm(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateMinHoeheTypQMontage(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateMinHoehe(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateSollHoehe(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIstHoehe(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateMinSpindelHoehe(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateSollSpindelHoehe(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIstSpindelHoehe(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateAnschlussSegment(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidatePreReduzierSegment(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateBogenSegment(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidatePostReduzierSegment(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateAbschlussSegment(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateSollAbschlussLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateAnschlussDurchm(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateAnschlussInnenDurchm(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateAufsatzDurchm(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateReduziert(nlib::TNLSuperValue* ASender, bool& AValid) override;

private:
    nlib::TNLSVDouble* FSVEndabstDifferenz;
};

void RegisterTypesOfTk40EndabstandStutzen();

} // namespace k40
