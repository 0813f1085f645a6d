#pragma once

#include "tdb40/TDB40Func.h"
#include "tdb40/param/TDB40Param.h"
#include "tdb40/types/TDB40Types.h"

namespace tdb40 {

/// "Sattelzugabe": the saddle allowance in mm ("Zugabe") over the DN values of the series-1
/// tubes between two tube dimensions. Not a parameter node, but held in the same segment; it
/// owns its interval and function, so it is a general node.
class TTDB40SattelzugabeParam : public nlib::TNLCustomNode, public ITDB40MathFuncGrp {
    NL_OBJECT(TTDB40SattelzugabeParam, nlib::TNLCustomNode)
public:
    explicit TTDB40SattelzugabeParam(nlib::TNLCustomNode* parent = nullptr);

    uint16_t GetSegmentID() const override { return 106; }
    QString GetName() override { return QStringLiteral("Sattelzugabe"); }
    int32_t GetCount() const override { return m_children.GetCount(); }
    nlib::TNLCustomNode* GetItem(int32_t index) const override { return m_children.GetItem(index); }
    TTDB40Interval* GetInterval() override { return m_children.GetInterval(); }
    int32_t GetFuncCount() override { return m_children.GetFuncCount(); }
    TTDB40ApproximationFunc* GetFunc(int32_t index) override { return m_children.GetFunc(index); }

    TTDB40Interval* Interval() const { return FInterval; }
    TTDB40ApproximationFunc* Zugabe() const { return FZugabe; }

private:
    TTDB40MathFuncChildren m_children{this};
    TTDB40Interval* FInterval;
    TTDB40ApproximationFunc* FZugabe;
};

/// The limits that decide how a nozzle of one material and connection kind joins a round tube.
/// Its kind is given by the material record and not stored.
class TTDB40AnschlussTypParam : public TTDB40CustomParamNode {
    NL_OBJECT(TTDB40AnschlussTypParam, TTDB40CustomParamNode)
public:
    using TTDB40CustomParamNode::TTDB40CustomParamNode;

    /// The kind's name, padded with blanks; empty for a kind outside 1 .. 7.
    QString GetName() override;
    TStutzenTyp StutzenTyp() const { return FStutzenTyp; }
    void SetStutzenTyp(TStutzenTyp v) { FStutzenTyp = v; }

    TDB40_PARAM_VALUE(double, AufgesetztOhneSattel)
    TDB40_PARAM_VALUE(double, DurchgefuehrtOhneSattel)
    TDB40_PARAM_VALUE(double, DurchgefuehrtMitSattel)
    TDB40_PARAM_VALUE(double, AufgesetztMitSattel)
    TDB40_PARAM_VALUE(int32_t, ImmerDurchgefuehrtBisDimWert)
    TDB40_PARAM_VALUE(double, ImmerAufgesetztAbKammerhoehe)
    TDB40_PARAM_VALUE(double, ImmerAufgesetztAbGesamthoehe)

private:
    TStutzenTyp FStutzenTyp = TStutzenTyp::stNone;
};

/// The seven connection-type records of one material, one per nozzle connection kind.
class TTDB40AnschlussTypParamWerkstoff : public TTDB40CustomParamNode {
    NL_OBJECT(TTDB40AnschlussTypParamWerkstoff, TTDB40CustomParamNode)
public:
    explicit TTDB40AnschlussTypParamWerkstoff(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40AnschlussTypParamWerkstoff() override;

    int32_t GetCount() const override { return 7; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    /// The record of a kind from stFlansch to stMuffe; none for any other kind.
    TTDB40AnschlussTypParam* GetAnschlussTypParam(TStutzenTyp stutzenTyp) const;

    TTDB40AnschlussTypParam* Flansch() const { return FFlansch; }
    TTDB40AnschlussTypParam* LosFlansch() const { return FLosFlansch; }
    TTDB40AnschlussTypParam* Gewinde() const { return FGewinde; }
    TTDB40AnschlussTypParam* Rohr() const { return FRohr; }
    TTDB40AnschlussTypParam* Nutrohr() const { return FNutrohr; }
    TTDB40AnschlussTypParam* Pressfitting() const { return FPressfitting; }
    TTDB40AnschlussTypParam* Muffe() const { return FMuffe; }

private:
    TTDB40AnschlussTypParam* FFlansch;
    TTDB40AnschlussTypParam* FLosFlansch;
    TTDB40AnschlussTypParam* FGewinde;
    TTDB40AnschlussTypParam* FRohr;
    TTDB40AnschlussTypParam* FNutrohr;
    TTDB40AnschlussTypParam* FPressfitting;
    TTDB40AnschlussTypParam* FMuffe;
};

/// "Stahl": the records of steel nozzles.
class TTDB40AnschlussTypParamStahl : public TTDB40AnschlussTypParamWerkstoff {
    NL_OBJECT(TTDB40AnschlussTypParamStahl, TTDB40AnschlussTypParamWerkstoff)
public:
    using TTDB40AnschlussTypParamWerkstoff::TTDB40AnschlussTypParamWerkstoff;
    QString GetName() override { return QStringLiteral("Stahl"); }
};

/// "Edelstahl": the records of stainless nozzles.
class TTDB40AnschlussTypParamEdelstahl : public TTDB40AnschlussTypParamWerkstoff {
    NL_OBJECT(TTDB40AnschlussTypParamEdelstahl, TTDB40AnschlussTypParamWerkstoff)
public:
    using TTDB40AnschlussTypParamWerkstoff::TTDB40AnschlussTypParamWerkstoff;
    QString GetName() override { return QStringLiteral("Edelstahl"); }
};

/// "Stutzen Anschlusstyp": the connection-type limits per material and kind, and test data
/// with which the inspector shows the resulting types.
class TTDB40AnschlussTypParamGrp : public TTDB40CustomParamNode {
    NL_OBJECT(TTDB40AnschlussTypParamGrp, TTDB40CustomParamNode)
public:
    explicit TTDB40AnschlussTypParamGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40AnschlussTypParamGrp() override;

    QString GetName() override { return QStringLiteral("Stutzen Anschlusstyp"); }
    int32_t GetCount() const override { return 2; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    TRohrDimensionLink* TestKammerDimLink() const { return FTestKammerDimLink; }
    TRohrDimensionLink* TestStutzenDimLink() const { return FTestStutzenDimLink; }
    TTDB40AnschlussTypParamStahl* Stahl() const { return FStahl; }
    TTDB40AnschlussTypParamEdelstahl* Edelstahl() const { return FEdelstahl; }

    /// The steel record for wsStahl, the stainless one for wsEdelstahl; none otherwise.
    TTDB40AnschlussTypParam* GetAnschlussTypParam(TWerkstoffTyp werkstoffTyp, TStutzenTyp stutzenTyp) const;
    /// A chamber or a total height at its limit or above forces a set-on nozzle.
    static bool GetForceAufgesetzt(const TTDB40AnschlussTypParam* param, double kammerHoehe, double stutzenHoehe);
    bool GetForceAufgesetzt(TWerkstoffTyp werkstoffTyp, TStutzenTyp stutzenTyp, double kammerHoehe,
                            double stutzenHoehe) const;
    /// A DN value up to the limit forces a nozzle fed through.
    static bool GetForceDurchgefuehrt(const TTDB40AnschlussTypParam* param, int32_t dimWert);
    bool GetForceDurchgefuehrt(TWerkstoffTyp werkstoffTyp, TStutzenTyp stutzenTyp, int32_t dimWert) const;
    /// How the nozzle joins the tube; never fails (Aufgesetzt without a record).
    TRundrohrAnschlussTyp GetRundrohrAnschlussTyp(TWerkstoffTyp werkstoffTyp, TStutzenTyp stutzenTyp,
                                                  double kammerDurchm, double kammerHoehe, double stuDurchm,
                                                  int32_t stuDimWert, double stuHoehe) const;

    /// The angle of the test nozzle on the test chamber; 0 without both test dimensions.
    double TestWinkel() const;
    /// The display text of the test type of a material (1 steel, 2 stainless) and kind (1 .. 7);
    /// empty without both test dimensions.
    QString TestAnschlussTyp(int32_t werkstoff, int32_t stutzenTyp) const;

    TDB40_PARAM_VALUE(double, TestKammerHoehe)
    TDB40_PARAM_VALUE(double, TestStutzenHoehe)

private:
    /// TestAnschlussTyp for the code material x 10 + kind, as the inspector's properties ask.
    QString TestAnschlussTypOf(int32_t code) const { return TestAnschlussTyp(code / 10, code % 10); }

    TRohrDimensionLink* FTestKammerDimLink;
    TRohrDimensionLink* FTestStutzenDimLink;
    TTDB40AnschlussTypParamStahl* FStahl;
    TTDB40AnschlussTypParamEdelstahl* FEdelstahl;
};

/// "Rundrohr": the saddle allowance and the connection types of round-tube nozzles.
class TTDB40RundrohrParamGrp : public TTDB40CustomParamNode {
    NL_OBJECT(TTDB40RundrohrParamGrp, TTDB40CustomParamNode)
public:
    explicit TTDB40RundrohrParamGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40RundrohrParamGrp() override;

    QString GetName() override { return QStringLiteral("Rundrohr"); }
    int32_t GetCount() const override { return 2; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    TTDB40SattelzugabeParam* Sattelzugabe() const { return FSattelzugabe; }
    TTDB40AnschlussTypParamGrp* AnschlussTypGrp() const { return FAnschlussTypGrp; }

private:
    TTDB40SattelzugabeParam* FSattelzugabe;
    TTDB40AnschlussTypParamGrp* FAnschlussTypGrp;
};

/// The angle in degrees that a nozzle of diameter `stuDurchm` subtends on a tube of diameter
/// `kammerDurchm`; 90 for a nozzle as wide as the tube or wider.
double RundrohrAnschlussWinkel(double kammerDurchm, double stuDurchm);

void RegisterTypesOfTDB40ParamRundrohr();

} // namespace tdb40
