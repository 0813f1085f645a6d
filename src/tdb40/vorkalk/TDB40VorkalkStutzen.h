/*
 * Declares the flame-cutting and nozzle-making work steps and the two parameter nodes below the
 * latter. Each parameter node answers both the tree calls (GetCount, GetItem) and the
 * function-group calls (GetInterval, GetFunc) from one m_children object, so both views rest on
 * the same data. The typed getters return pointers saved by the constructor, for callers that want
 * one particular function. The nozzle step works differently: it owns its children through raw
 * pointers and deletes them in its destructor.
 */
#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLOwned.h"
#include "nlib/math/TSIValue.h"
#include "tdb40/TDB40Func.h"
#include "tdb40/vorkalk/TDB40VorkalkArbeitsgang.h"

namespace tdb40 {

/// Welding tubes on the automatic machine: set-up time per section and four times sampled over
/// tube dimensions, named by the constructor (so a loaded file's texts stay).
class TTDB40VKRohrSchweissen : public nlib::TNLCustomNode, public TTDB40VKReviewed, public ITDB40MathFuncGrp {
    NL_OBJECT(TTDB40VKRohrSchweissen, nlib::TNLCustomNode)
public:
    explicit TTDB40VKRohrSchweissen(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40VKRohrSchweissen() override;

    QString GetName() override { return QStringLiteral("Rohr Schweißen (Automat)"); }
    // These overrides hold no numbers of their own, so a function added in the constructor needs
    // no change here.
    int32_t GetCount() const override { return m_children.GetCount(); }
    nlib::TNLCustomNode* GetItem(int32_t index) const override { return m_children.GetItem(index); }
    TTDB40Interval* GetInterval() override { return m_children.GetInterval(); }
    int32_t GetFuncCount() override { return m_children.GetFuncCount(); }
    TTDB40ApproximationFunc* GetFunc(int32_t index) override { return m_children.GetFunc(index); }

    // GetReview answers callers that know only the interface; Review is the non-virtual twin whose
    // address the registration binds.
    nlib::TNLReview* GetReview() const override { return m_review; }
    nlib::TNLReview* Review() const { return m_review; }
    // Returned by value, so changing the result leaves the node untouched; a new time has to go
    // through the setter.
    nlib::TSIValue RuestzeitProAbschnitt() const { return m_ruestzeitProAbschnitt; }
    void SetRuestzeitProAbschnitt(const nlib::TSIValue& v) { m_ruestzeitProAbschnitt = v; }
    TTDB40Interval* Interval() const { return m_interval; }
    TTDB40ApproximationFunc* RuestzeitProDim() const { return m_ruestzeitProDim; }
    TTDB40ApproximationFunc* Ruestzeit() const { return m_ruestzeit; }
    TTDB40ApproximationFunc* RuestzeitBogen() const { return m_ruestzeitBogen; }
    TTDB40ApproximationFunc* Ueberlappung() const { return m_ueberlappung; }

private:
    // Must stay ahead of the pointers below, which are initialised by calls on it. Members are
    // destroyed in reverse order, so it also goes last.
    TTDB40MathFuncChildren m_children{this};
    nlib::TNLOwned<nlib::TNLReview> m_review;
    nlib::TSIValue m_ruestzeitProAbschnitt;
    // Not owned through these pointers: deleting one would destroy an object that m_children still
    // holds.
    TTDB40Interval* m_interval;
    TTDB40ApproximationFunc* m_ruestzeitProDim;
    TTDB40ApproximationFunc* m_ruestzeit;
    TTDB40ApproximationFunc* m_ruestzeitBogen;
    TTDB40ApproximationFunc* m_ueberlappung;
};

/// Flame-cutting the saddle of a nozzle: set-up time per section and three sampled times,
/// named by the constructor.
class TTDB40VKSattelBrennen : public nlib::TNLCustomNode, public TTDB40VKReviewed, public ITDB40MathFuncGrp {
    NL_OBJECT(TTDB40VKSattelBrennen, nlib::TNLCustomNode)
public:
    explicit TTDB40VKSattelBrennen(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40VKSattelBrennen() override;

    QString GetName() override { return QStringLiteral("Sattel brennen"); }
    int32_t GetCount() const override { return m_children.GetCount(); }
    nlib::TNLCustomNode* GetItem(int32_t index) const override { return m_children.GetItem(index); }
    TTDB40Interval* GetInterval() override { return m_children.GetInterval(); }
    int32_t GetFuncCount() override { return m_children.GetFuncCount(); }
    TTDB40ApproximationFunc* GetFunc(int32_t index) override { return m_children.GetFunc(index); }

    nlib::TNLReview* GetReview() const override { return m_review; }
    nlib::TNLReview* Review() const { return m_review; }
    nlib::TSIValue RuestzeitProAbschnitt() const { return m_ruestzeitProAbschnitt; }
    void SetRuestzeitProAbschnitt(const nlib::TSIValue& v) { m_ruestzeitProAbschnitt = v; }
    TTDB40Interval* Interval() const { return m_interval; }
    TTDB40ApproximationFunc* RuestzeitProDim() const { return m_ruestzeitProDim; }
    TTDB40ApproximationFunc* Ruestzeit() const { return m_ruestzeit; }
    TTDB40ApproximationFunc* Hauptzeit() const { return m_hauptzeit; }

private:
    // The same rule as in the tube-welding node: declared before the pointers it fills.
    TTDB40MathFuncChildren m_children{this};
    nlib::TNLOwned<nlib::TNLReview> m_review;
    nlib::TSIValue m_ruestzeitProAbschnitt;
    // Set once by the constructor; there is no setter, so this and the function pointers below
    // stay the same for the node's whole life.
    TTDB40Interval* m_interval;
    TTDB40ApproximationFunc* m_ruestzeitProDim;
    TTDB40ApproximationFunc* m_ruestzeit;
    TTDB40ApproximationFunc* m_hauptzeit;
};

/// Flame cutting: number and kind only.
class TTDB40VorkalkArbeitsgangBrennschneiden : public TTDB40VorkalkArbeitsgang {
    NL_OBJECT(TTDB40VorkalkArbeitsgangBrennschneiden, TTDB40VorkalkArbeitsgang)
public:
    using TTDB40VorkalkArbeitsgang::TTDB40VorkalkArbeitsgang;
    // The kind follows from the class and is not kept in a field here, so editing the data cannot
    // turn this step into another kind.
    TTDB40VorkalkArbeitsgangTyp GetArbeitsgangTyp() const override
    {
        return TTDB40VorkalkArbeitsgangTyp::Brennschneiden;
    }
};

/// Making nozzles: set-up time per section, tube welding (child 0) and saddle cutting (child 1).
class TTDB40VorkalkArbeitsgangStutzenAnfertigen : public TTDB40VorkalkArbeitsgang, public TTDB40VKReviewed {
    NL_OBJECT(TTDB40VorkalkArbeitsgangStutzenAnfertigen, TTDB40VorkalkArbeitsgang)
public:
    explicit TTDB40VorkalkArbeitsgangStutzenAnfertigen(nlib::TNLCustomNode* parent = nullptr);
    // Written out because the class owns three raw pointers: the two children and m_review.
    ~TTDB40VorkalkArbeitsgangStutzenAnfertigen() override;

    TTDB40VorkalkArbeitsgangTyp GetArbeitsgangTyp() const override
    {
        return TTDB40VorkalkArbeitsgangTyp::StutzenAnfertigen;
    }
    // Fixed, because both children exist from construction on. A third child needs a change here
    // and a new case in GetItem; with only one of the two, a walk would miss it or meet nullptr.
    int32_t GetCount() const override { return 2; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    nlib::TNLReview* GetReview() const override { return m_review; }
    nlib::TNLReview* Review() const { return m_review; }
    nlib::TSIValue RuestzeitProAbschnitt() const { return m_ruestzeitProAbschnitt; }
    void SetRuestzeitProAbschnitt(const nlib::TSIValue& v) { m_ruestzeitProAbschnitt = v; }
    TTDB40VKRohrSchweissen* RohrSchweissen() const { return m_rohrSchweissen; }
    TTDB40VKSattelBrennen* SattelBrennen() const { return m_sattelBrennen; }

private:
    // A raw owning pointer, unlike the TNLOwned of the parameter nodes, so the destructor has to
    // release it.
    nlib::TNLReview* m_review;
    // This level's own time. The two children each keep a separate value under the same name, and
    // setting one does not touch the others.
    nlib::TSIValue m_ruestzeitProAbschnitt;
    TTDB40VKRohrSchweissen* m_rohrSchweissen;
    TTDB40VKSattelBrennen* m_sattelBrennen;
};

void RegisterTypesOfTDB40VorkalkStutzen();

} // namespace tdb40
