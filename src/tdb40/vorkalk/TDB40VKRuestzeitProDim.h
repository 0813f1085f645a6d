#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLOwned.h"
#include "nlib/math/TSIValue.h"
#include "tdb40/TDB40Func.h"
#include "tdb40/vorkalk/TDB40VorkalkArbeitsgang.h"

namespace tdb40 {

/// Set-up times sampled over a tube-dimension interval. Children: the interval, the set-up
/// time per dimension, then the functions the subclasses add; each Setup (so after every
/// load) gives the functions their names and units again. Shows its stored name; segment 0.
class TTDB40VKRuestzeitProDim : public nlib::TNLCustomNode, public TTDB40VKReviewed, public ITDB40MathFuncGrp {
    NL_OBJECT(TTDB40VKRuestzeitProDim, nlib::TNLCustomNode)
public:
    explicit TTDB40VKRuestzeitProDim(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40VKRuestzeitProDim() override;

    int32_t GetCount() const override { return m_children.GetCount(); }
    nlib::TNLCustomNode* GetItem(int32_t index) const override { return m_children.GetItem(index); }
    /// The children first, then the names and units of this class and its subclasses.
    void Setup() override;

    nlib::TNLReview* GetReview() const override { return m_review; }
    nlib::TNLReview* Review() const { return m_review; }
    TTDB40Interval* Interval() const { return m_interval; }
    TTDB40ApproximationFunc* RuestzeitProDim() const { return m_ruestzeitProDim; }

    TTDB40Interval* GetInterval() override { return m_interval; }
    int32_t GetFuncCount() override { return m_children.GetFuncCount(); }
    TTDB40ApproximationFunc* GetFunc(int32_t index) override { return m_children.GetFunc(index); }

protected:
    /// A further function of a subclass, after those made before.
    TTDB40ApproximationFunc* CreateFunc() { return m_children.CreateFunc(QString(), QString()); }

private:
    TTDB40MathFuncChildren m_children{this};
    nlib::TNLOwned<nlib::TNLReview> m_review;
    TTDB40RohrDimInterval* m_interval;
    TTDB40ApproximationFunc* m_ruestzeitProDim;
};

/// Fitting outlets: adds the overlap per dimension.
class TTDB40VKRuestzeitStutzenAufsetzen : public TTDB40VKRuestzeitProDim {
    NL_OBJECT(TTDB40VKRuestzeitStutzenAufsetzen, TTDB40VKRuestzeitProDim)
public:
    explicit TTDB40VKRuestzeitStutzenAufsetzen(nlib::TNLCustomNode* parent = nullptr);

    void Setup() override;
    TTDB40ApproximationFunc* UeberlappungProDim() const { return m_ueberlappungProDim; }

private:
    TTDB40ApproximationFunc* m_ueberlappungProDim;
};

/// Fitting outlets by hand: adds the set-up time for bends.
class TTDB40VKRuestzeitStutzenAufsetzenHand : public TTDB40VKRuestzeitStutzenAufsetzen {
    NL_OBJECT(TTDB40VKRuestzeitStutzenAufsetzenHand, TTDB40VKRuestzeitStutzenAufsetzen)
public:
    explicit TTDB40VKRuestzeitStutzenAufsetzenHand(nlib::TNLCustomNode* parent = nullptr);

    void Setup() override;
    TTDB40ApproximationFunc* RuestzeitBogenProDim() const { return m_ruestzeitBogenProDim; }

private:
    TTDB40ApproximationFunc* m_ruestzeitBogenProDim;
};

/// Fitting outlets automatically: nothing added.
class TTDB40VKRuestzeitStutzenAufsetzenAuto : public TTDB40VKRuestzeitStutzenAufsetzen {
    NL_OBJECT(TTDB40VKRuestzeitStutzenAufsetzenAuto, TTDB40VKRuestzeitStutzenAufsetzen)
public:
    using TTDB40VKRuestzeitStutzenAufsetzen::TTDB40VKRuestzeitStutzenAufsetzen;
};

/// Fitting end caps: adds the times to tack and to dress one end cap.
class TTDB40VKRuestzeitEndbodenAufsetzen : public TTDB40VKRuestzeitProDim {
    NL_OBJECT(TTDB40VKRuestzeitEndbodenAufsetzen, TTDB40VKRuestzeitProDim)
public:
    using TTDB40VKRuestzeitProDim::TTDB40VKRuestzeitProDim;

    nlib::TSIValue Heften() const { return m_heften; }
    void SetHeften(const nlib::TSIValue& v) { m_heften = v; }
    nlib::TSIValue Verputzen() const { return m_verputzen; }
    void SetVerputzen(const nlib::TSIValue& v) { m_verputzen = v; }

private:
    nlib::TSIValue m_heften;
    nlib::TSIValue m_verputzen;
};

void RegisterTypesOfTDB40VKRuestzeitProDim();

} // namespace tdb40
