#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLLink.h"
#include "nlib/core/TNLListNode.h"
#include "nlib/core/TNLOwned.h"
#include "nlib/math/TSIValue.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace tdb40 {

class TCustomDimension;
class TRohrDimension;
class TTDB40ApproximationFunc;
using TRohrDimensionLink = nlib::TNLLink<TRohrDimension>;

/// The argument positions (X) at which a sampled quantity is tabulated.
class TTDB40Interval : public nlib::TNLNode {
    NL_OBJECT(TTDB40Interval, nlib::TNLNode)
public:
    using nlib::TNLNode::TNLNode;

    QString GetName() override { return QStringLiteral("Intervall"); }
    virtual int32_t GetIntervalCount() = 0;
    /// The X value at the 0-based position; the position is not checked against the count.
    virtual double GetX(int32_t index) = 0;
    int32_t IntervalCount() { return GetIntervalCount(); }
};

/// IntervalCount evenly spaced values from Min to Max.
class TTDB40LinearInterval : public TTDB40Interval {
    NL_OBJECT(TTDB40LinearInterval, TTDB40Interval)
public:
    using TTDB40Interval::TTDB40Interval;

    int32_t GetIntervalCount() override { return m_intervalCount; }
    void SetIntervalCount(int32_t v) { m_intervalCount = v; }
    double Min() const { return m_min; }
    void SetMin(double v) { m_min = v; }
    double Max() const { return m_max; }
    void SetMax(double v) { m_max = v; }
    /// Min + (Max - Min) / (IntervalCount - 1) x index; Min when IntervalCount is 1 or less,
    /// which leaves no step width.
    double GetX(int32_t index) override;

private:
    int32_t m_intervalCount = 0;
    double m_min = 0;
    double m_max = 0;
};

/// Positions given by a list of dimensions, kept in a cache built on first use and dropped by
/// every change of the interval (not by changes of the dimension list). The cache holds the
/// dimensions' link IDs and looks each up in the owner when read, so a dimension deleted from
/// its list afterwards reads as an empty entry (Wert 0, no name) instead of a freed object.
class TTDB40DimInterval : public TTDB40Interval {
    NL_OBJECT(TTDB40DimInterval, TTDB40Interval)
public:
    using TTDB40Interval::TTDB40Interval;

    /// The cache: the link IDs of the interval's dimensions in list order; none in this class.
    virtual const std::vector<int64_t>* GetDimList() { return nullptr; }
    virtual TRohrDimensionLink* GetMinDimLink() const { return nullptr; }
    virtual TRohrDimensionLink* GetMaxDimLink() const { return nullptr; }

    int32_t GetIntervalCount() override;
    double GetX(int32_t index) override { return GetDimWert(index); }
    /// Entry `index` of the cache; EListError outside it; none when the dimension is gone.
    TCustomDimension* GetDimension(int32_t index);
    /// 0 for an empty entry.
    int32_t GetDimWert(int32_t index);
    /// Empty for an empty entry.
    QString GetDimName(int32_t index);

protected:
    void DoChange() override;
    std::optional<std::vector<int64_t>> m_tempDimList;
};

/// The nominal sizes of the series-1 tubes from the lower to the upper tube dimension, both
/// inclusive, taken from the tube list at "TDB40\Grunddaten\Dimensionen\Rohr" of the tree.
class TTDB40RohrDimInterval : public TTDB40DimInterval {
    NL_OBJECT(TTDB40RohrDimInterval, TTDB40DimInterval)
public:
    explicit TTDB40RohrDimInterval(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40RohrDimInterval() override;

    const std::vector<int64_t>* GetDimList() override;
    TRohrDimensionLink* GetMinDimLink() const override { return m_minDimLink; }
    TRohrDimensionLink* GetMaxDimLink() const override { return m_maxDimLink; }
    TRohrDimensionLink* MinDimLink() const { return m_minDimLink; }
    TRohrDimensionLink* MaxDimLink() const { return m_maxDimLink; }

private:
    nlib::TNLOwned<TRohrDimensionLink> m_minDimLink;
    nlib::TNLOwned<TRohrDimensionLink> m_maxDimLink;
};

/// One point of a sampled function, named "%g -> %g" after X and Y.
class TTDB40Sample : public nlib::TNLNode {
    NL_OBJECT(TTDB40Sample, nlib::TNLNode)
public:
    using nlib::TNLNode::TNLNode;

    double X() const { return m_x; }
    void SetX(double v) { m_x = v; }
    double Y() const { return m_y; }
    void SetY(double v) { m_y = v; }
    QString GetName() override;

private:
    double m_x = 0;
    double m_y = 0;
};

/// A node that owns sampled functions: one interval shared by all of them and the functions.
/// Not reference-counted; the interface never owns the node.
class ITDB40MathFuncGrp {
public:
    virtual TTDB40Interval* GetInterval() = 0;
    virtual int32_t GetFuncCount() = 0;
    /// The function at the 0-based index; none outside.
    virtual TTDB40ApproximationFunc* GetFunc(int32_t index) = 0;

protected:
    ~ITDB40MathFuncGrp() = default;
};

/// A sampled function: its samples in list order, evaluated piecewise linearly, 0 outside the
/// sampled range. As a group of one it finds its interval through its parent.
class TTDB40ApproximationFunc : public nlib::TNLListNode<TTDB40Sample>, public ITDB40MathFuncGrp {
    NL_OBJECT(TTDB40ApproximationFunc, nlib::TNLListNode<TTDB40Sample>)
public:
    using nlib::TNLListNode<TTDB40Sample>::TNLListNode;

    QString UnitExpr() const { return m_unitExpr; }
    void SetUnitExpr(const QString& v) { m_unitExpr = v; }

    /// The function value at x; never fails (fewer than two samples or x outside the first
    /// and last sample's X: 0). Works on list order, without sorting or checking.
    double Fx(double x) const;
    /// Fx(x) in the unit of UnitExpr.
    nlib::TSIValue GetSIValue(double x) const;

    /// The parent's interval; none when the parent offers no group of functions.
    TTDB40Interval* GetInterval() override;
    int32_t GetFuncCount() override { return 1; }
    TTDB40ApproximationFunc* GetFunc(int32_t index) override { return index == 0 ? this : nullptr; }

private:
    QString m_unitExpr;
};

/// The children of a node that owns sampled functions, for the owners to hold and forward to:
/// the interval first, then the functions in creation order, all with the owner as parent and
/// freed with the helper. The owner keeps its own pointers in its stored fields.
class TTDB40MathFuncChildren {
public:
    explicit TTDB40MathFuncChildren(nlib::TNLCustomNode* owner) : m_owner(owner) {}
    ~TTDB40MathFuncChildren();
    TTDB40MathFuncChildren(const TTDB40MathFuncChildren&) = delete;
    TTDB40MathFuncChildren& operator=(const TTDB40MathFuncChildren&) = delete;

    /// The interval of class I; made once, before the functions.
    template<class I>
    I* CreateInterval()
    {
        auto* interval = new I(m_owner);
        m_interval = interval;
        return interval;
    }
    /// A new function named `name` with its unit expression.
    TTDB40ApproximationFunc* CreateFunc(const QString& name, const QString& unitExpr);

    /// 1 + the number of functions.
    int32_t GetCount() const { return 1 + int32_t(m_funcs.size()); }
    /// The interval at 0, the functions from 1; none outside.
    nlib::TNLCustomNode* GetItem(int32_t index) const;
    TTDB40Interval* GetInterval() const { return m_interval; }
    int32_t GetFuncCount() const { return int32_t(m_funcs.size()); }
    TTDB40ApproximationFunc* GetFunc(int32_t index) const;

private:
    nlib::TNLCustomNode* m_owner;
    TTDB40Interval* m_interval = nullptr;
    std::vector<TTDB40ApproximationFunc*> m_funcs;
};

void RegisterTypesOfTDB40Func();

} // namespace tdb40
