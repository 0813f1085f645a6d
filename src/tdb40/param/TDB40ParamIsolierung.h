#pragma once

#include "tdb40/param/TDB40Param.h"

namespace tdb40 {

/// A standard cut width of the mineral-fibre cladding, named "%.0f mm" after it.
class TTDB40MFIsoZuschnitt : public TTDB40CustomParamNode {
    NL_OBJECT(TTDB40MFIsoZuschnitt, TTDB40CustomParamNode)
public:
    using TTDB40CustomParamNode::TTDB40CustomParamNode;
    QString GetName() override;

    TDB40_PARAM_VALUE(double, Zuschnitt)
};

/// The width of a cut-out in the cladding.
class TTDB40MFIsoAusschnitt : public TTDB40CustomParamNode {
    NL_OBJECT(TTDB40MFIsoAusschnitt, TTDB40CustomParamNode)
public:
    using TTDB40CustomParamNode::TTDB40CustomParamNode;

    TDB40_PARAM_VALUE(double, AusschnittBreite)
};

/// The cut-out width for one nozzle diameter, named "%.0f mm -> %.0f mm" after both.
class TTDB40MFIsoStutzenAusschnitt : public TTDB40MFIsoAusschnitt {
    NL_OBJECT(TTDB40MFIsoStutzenAusschnitt, TTDB40MFIsoAusschnitt)
public:
    using TTDB40MFIsoAusschnitt::TTDB40MFIsoAusschnitt;
    QString GetName() override;

    TDB40_PARAM_VALUE(double, StutzenDurchm)
};

/// "Zuschnitte": the standard cut widths.
class TTDB40MFIsoZuschnittList : public TTDB40CustomParamList<TTDB40MFIsoZuschnitt> {
    NL_OBJECT(TTDB40MFIsoZuschnittList, TTDB40CustomParamList<TTDB40MFIsoZuschnitt>)
public:
    using TTDB40CustomParamList<TTDB40MFIsoZuschnitt>::TTDB40CustomParamList;
    QString GetName() override { return QStringLiteral("Zuschnitte"); }
};

/// "Stutzen-Ausschnitte": the cut-out widths by nozzle diameter.
class TTDB40MFIsoStutzenAusschnittList : public TTDB40CustomParamList<TTDB40MFIsoStutzenAusschnitt> {
    NL_OBJECT(TTDB40MFIsoStutzenAusschnittList, TTDB40CustomParamList<TTDB40MFIsoStutzenAusschnitt>)
public:
    using TTDB40CustomParamList<TTDB40MFIsoStutzenAusschnitt>::TTDB40CustomParamList;
    QString GetName() override { return QStringLiteral("Stutzen-Ausschnitte"); }

    /// The width of the entry whose nozzle diameter is nearest to `durchm` among those not
    /// below it by more than 0.1 (the first of equally near ones); -1 when none fits.
    double GetAusschnittBreite(double durchm) const;
};

/// "PU-Isolierung": no values.
class TTDB40PUIsoParam : public TTDB40CustomParamNode {
    NL_OBJECT(TTDB40PUIsoParam, TTDB40CustomParamNode)
public:
    using TTDB40CustomParamNode::TTDB40CustomParamNode;
    QString GetName() override { return QStringLiteral("PU-Isolierung"); }
};

/// "MF-Isolierung": sheet sizes, seams and folds, clearances at angle points and consoles of the
/// mineral-fibre cladding, with the cut list and the nozzle cut-out list.
class TTDB40MFIsoParam : public TTDB40CustomParamNode {
    NL_OBJECT(TTDB40MFIsoParam, TTDB40CustomParamNode)
public:
    explicit TTDB40MFIsoParam(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40MFIsoParam() override;

    QString GetName() override { return QStringLiteral("MF-Isolierung"); }
    int32_t GetCount() const override { return 2; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    TTDB40MFIsoZuschnittList* ZuschnittList() const { return FZuschnittList; }
    TTDB40MFIsoStutzenAusschnittList* StutzenAusschnittList() const { return FStutzenAusschnittList; }

    TDB40_PARAM_VALUE(double, MaxBlechLaenge)
    TDB40_PARAM_VALUE(double, MaxBlechBreite)
    TDB40_PARAM_VALUE(double, AbstandStoss)
    TDB40_PARAM_VALUE(double, EndeFalz)
    TDB40_PARAM_VALUE(double, MinWinkelAbstand)
    TDB40_PARAM_VALUE(double, MaxWinkelAbstand)
    TDB40_PARAM_VALUE(double, WinkelZugabe)
    TDB40_PARAM_VALUE(double, ZuschnittFalz)
    TDB40_PARAM_VALUE(double, KonsolentopfDurchm)
    TDB40_PARAM_VALUE(double, KonsAusschnittBreite)
    TDB40_PARAM_VALUE(double, KonsAusschnittTiefe)
    TDB40_PARAM_VALUE(double, KonsAusschnittRadius)
    TDB40_PARAM_VALUE(double, KonsAusschnittBreiteDK)
    TDB40_PARAM_VALUE(double, KonsAusschnittZugabe)
    TDB40_PARAM_VALUE(double, KonsInnenMinAbstand)
    TDB40_PARAM_VALUE(double, MinRohrAbstStandard)
    TDB40_PARAM_VALUE(double, MinRohrAbstGedreht)
    TDB40_PARAM_VALUE(double, VierSegMinDurchm)
private:
    TTDB40MFIsoZuschnittList* FZuschnittList;
    TTDB40MFIsoStutzenAusschnittList* FStutzenAusschnittList;
};

/// "Isolierung": the standard insulation thickness by distributor size, the foam and the
/// mineral-fibre insulation.
class TTDB40IsolierungParamGrp : public TTDB40CustomParamNode {
    NL_OBJECT(TTDB40IsolierungParamGrp, TTDB40CustomParamNode)
public:
    explicit TTDB40IsolierungParamGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40IsolierungParamGrp() override;

    QString GetName() override { return QStringLiteral("Isolierung"); }
    int32_t GetCount() const override { return 2; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    TTDB40PUIsoParam* PUIsoParam() const { return FPUIsoParam; }
    TTDB40MFIsoParam* MFIsoParam() const { return FMFIsoParam; }

    TDB40_PARAM_VALUE(double, StdIsoDickeDim)
    TDB40_PARAM_VALUE(double, StdIsoDickeBis)
    TDB40_PARAM_VALUE(double, StdIsoDickeAb)
private:
    TTDB40PUIsoParam* FPUIsoParam;
    TTDB40MFIsoParam* FMFIsoParam;
};

void RegisterTypesOfTDB40ParamIsolierung();

} // namespace tdb40
