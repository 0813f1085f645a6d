#pragma once

#include "tdb40/param/TDB40Param.h"
#include "tdb40/types/TDB40Types.h"

namespace tdb40 {

/// The six test dimensions with which the inspector previews the bore offsets. Not
/// reference-counted; the interface never owns the node.
class ITDB40ParamBohrungGrp {
public:
    virtual double GetTestBreiteKammer() = 0;
    virtual double GetTestHoeheKammer() = 0;
    virtual double GetTestWandstKammer() = 0;
    virtual double GetTestDurchmKammer() = 0;
    virtual double GetTestDurchmStutzen() = 0;
    virtual double GetTestWandstStutzen() = 0;

protected:
    ~ITDB40ParamBohrungGrp() = default;
};

/// A set of linear factors from which a bore's offset over the nozzle's outside diameter is
/// computed; named by the local name its group gives it (not stored).
class TTDB40ParamBohrungFactor : public TTDB40CustomParamNode {
    NL_OBJECT(TTDB40ParamBohrungFactor, TTDB40CustomParamNode)
public:
    explicit TTDB40ParamBohrungFactor(nlib::TNLCustomNode* parent = nullptr) : TTDB40CustomParamNode(parent) {}
    TTDB40ParamBohrungFactor(nlib::TNLCustomNode* parent, const QString& name);

    QString GetName() override { return FLocalName; }
    virtual double GetTestErgebnisDurchm() { return 0; }
    virtual double GetTestErgebnisOffset() { return 0; }

    TDB40_PARAM_VALUE(double, FaktorWandstKammer)
    TDB40_PARAM_VALUE(double, FaktorDurchmStutzen)
    TDB40_PARAM_VALUE(double, FaktorWandstStutzen)
    TDB40_PARAM_VALUE(double, Konstante)

protected:
    /// The test dimensions of the nearest ancestor that offers them; none without one.
    ITDB40ParamBohrungGrp* FindTestData() const;

private:
    QString FLocalName;
};

/// The factors of a bore in a square chamber.
class TTDB40ParamBohrungFactorVierkant : public TTDB40ParamBohrungFactor {
    NL_OBJECT(TTDB40ParamBohrungFactorVierkant, TTDB40ParamBohrungFactor)
public:
    using TTDB40ParamBohrungFactor::TTDB40ParamBohrungFactor;

    double GetTestErgebnisDurchm() override;
    double GetTestErgebnisOffset() override;
    /// The sum of the dimensions times their factors plus the constant, in the order of the
    /// arguments.
    double GetOffset(double kammerBreite, double kammerHoehe, double kammerWandst, double stutzenDurchm,
                     double stutzenWandst);

    TDB40_PARAM_VALUE(double, FaktorBreiteKammer)
    TDB40_PARAM_VALUE(double, FaktorHoeheKammer)
};

/// The factors of a bore in a round-tube chamber, with a term for the diameter ratio.
class TTDB40ParamBohrungFactorRundRohr : public TTDB40ParamBohrungFactor {
    NL_OBJECT(TTDB40ParamBohrungFactorRundRohr, TTDB40ParamBohrungFactor)
public:
    using TTDB40ParamBohrungFactor::TTDB40ParamBohrungFactor;

    double GetTestErgebnisDurchm() override;
    double GetTestErgebnisOffset() override;
    /// The linear sum, plus the nozzle-to-chamber diameter ratio times its factor unless the
    /// chamber diameter is 0 (within 1e-12), which leaves no ratio.
    virtual double GetOffset(double kammerDurchm, double kammerWandst, double stutzenDurchm, double stutzenWandst);

    TDB40_PARAM_VALUE(double, FaktorDurchmKammer)
    TDB40_PARAM_VALUE(double, FaktorDurchmVerhaeltnis)
};

/// Base of the chamber-shape groups of a material.
class TTDB40ParamBohrungVerteilerTyp : public TTDB40CustomParamNode {
    NL_OBJECT(TTDB40ParamBohrungVerteilerTyp, TTDB40CustomParamNode)
public:
    using TTDB40CustomParamNode::TTDB40CustomParamNode;
};

/// "Vierkant Profil": the four factor sets of square chambers.
class TTDB40ParamBohrungVierkantGrp : public TTDB40ParamBohrungVerteilerTyp {
    NL_OBJECT(TTDB40ParamBohrungVierkantGrp, TTDB40ParamBohrungVerteilerTyp)
public:
    explicit TTDB40ParamBohrungVierkantGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40ParamBohrungVierkantGrp() override;

    QString GetName() override { return QStringLiteral("Vierkant Profil"); }
    int32_t GetCount() const override { return 4; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    TTDB40ParamBohrungFactorVierkant* Aufgesetzt() const { return FAufgesetzt; }
    TTDB40ParamBohrungFactorVierkant* Ansatz() const { return FAnsatz; }
    TTDB40ParamBohrungFactorVierkant* Durchgef() const { return FDurchgef; }
    TTDB40ParamBohrungFactorVierkant* TypQDurchgef() const { return FTypQDurchgef; }

private:
    TTDB40ParamBohrungFactorVierkant* FAufgesetzt;
    TTDB40ParamBohrungFactorVierkant* FAnsatz;
    TTDB40ParamBohrungFactorVierkant* FDurchgef;
    TTDB40ParamBohrungFactorVierkant* FTypQDurchgef;
};

/// "Rundrohr": the three factor sets of round-tube chambers and six angle and height values
/// (which no planning rule reads).
class TTDB40ParamBohrungRundrohrGrp : public TTDB40ParamBohrungVerteilerTyp {
    NL_OBJECT(TTDB40ParamBohrungRundrohrGrp, TTDB40ParamBohrungVerteilerTyp)
public:
    explicit TTDB40ParamBohrungRundrohrGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40ParamBohrungRundrohrGrp() override;

    QString GetName() override { return QStringLiteral("Rundrohr"); }
    int32_t GetCount() const override { return 3; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    TTDB40ParamBohrungFactorRundRohr* Aufgesetzt() const { return FAufgesetzt; }
    TTDB40ParamBohrungFactorRundRohr* Durchgef() const { return FDurchgef; }
    TTDB40ParamBohrungFactorRundRohr* TStueck() const { return FTStueck; }

    TDB40_PARAM_VALUE(double, AufgesetztOhneSattelBis)
    TDB40_PARAM_VALUE(double, DurchgefOhneSattelBis)
    TDB40_PARAM_VALUE(double, DurchgefMitSattelBis)
    TDB40_PARAM_VALUE(double, AufgesetztMitSattelBis)
    TDB40_PARAM_VALUE(double, ImmerAufgestelltAbKammerHoehe)
    TDB40_PARAM_VALUE(double, ImmerAufgestelltAbGesamtHoehe)

private:
    TTDB40ParamBohrungFactorRundRohr* FAufgesetzt;
    TTDB40ParamBohrungFactorRundRohr* FDurchgef;
    TTDB40ParamBohrungFactorRundRohr* FTStueck;
};

/// The bore factors of one material, named by its display text.
class TTDB40ParamBohrungWerkstoffGrp : public TTDB40CustomParamNode {
    NL_OBJECT(TTDB40ParamBohrungWerkstoffGrp, TTDB40CustomParamNode)
public:
    explicit TTDB40ParamBohrungWerkstoffGrp(nlib::TNLCustomNode* parent = nullptr);
    TTDB40ParamBohrungWerkstoffGrp(nlib::TNLCustomNode* parent, TWerkstoffTyp werkstoffTyp);
    ~TTDB40ParamBohrungWerkstoffGrp() override;

    QString GetName() override;
    int32_t GetCount() const override { return 2; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    TWerkstoffTyp WerkstoffTyp() const { return FWerkstoffTyp; }
    TTDB40ParamBohrungVierkantGrp* Vierkant() const { return FVierkant; }
    TTDB40ParamBohrungRundrohrGrp* Rundrohr() const { return FRundrohr; }

    TDB40_PARAM_VALUE(double, MinAbstand)

private:
    TWerkstoffTyp FWerkstoffTyp = TWerkstoffTyp::wsNone;
    TTDB40ParamBohrungVierkantGrp* FVierkant;
    TTDB40ParamBohrungRundrohrGrp* FRundrohr;
};

/// "Bohrungen": the bore factors of steel and stainless steel and the test dimensions.
class TTDB40ParamBohrungGrp : public TTDB40CustomParamNode, public ITDB40ParamBohrungGrp {
    NL_OBJECT(TTDB40ParamBohrungGrp, TTDB40CustomParamNode)
public:
    explicit TTDB40ParamBohrungGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40ParamBohrungGrp() override;

    QString GetName() override { return QStringLiteral("Bohrungen"); }
    int32_t GetCount() const override { return 2; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    TTDB40ParamBohrungWerkstoffGrp* Stahl() const { return FStahl; }
    TTDB40ParamBohrungWerkstoffGrp* Edelstahl() const { return FEdelstahl; }

    double GetTestBreiteKammer() override { return FTestBreiteKammer; }
    double GetTestHoeheKammer() override { return FTestHoeheKammer; }
    double GetTestWandstKammer() override { return FTestWandstKammer; }
    double GetTestDurchmKammer() override { return FTestDurchmKammer; }
    double GetTestDurchmStutzen() override { return FTestDurchmStutzen; }
    double GetTestWandstStutzen() override { return FTestWandstStutzen; }

private:
    TTDB40ParamBohrungWerkstoffGrp* FStahl;
    TTDB40ParamBohrungWerkstoffGrp* FEdelstahl;

    TDB40_PARAM_VALUE(double, TestBreiteKammer)
    TDB40_PARAM_VALUE(double, TestHoeheKammer)
    TDB40_PARAM_VALUE(double, TestWandstKammer)
    TDB40_PARAM_VALUE(double, TestDurchmKammer)
    TDB40_PARAM_VALUE(double, TestDurchmStutzen)
    TDB40_PARAM_VALUE(double, TestWandstStutzen)
};

void RegisterTypesOfTDB40ParamBohrung();

} // namespace tdb40
