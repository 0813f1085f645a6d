#include "tdb40/TDB40Func.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/core/TNLOwner.h"
#include "nlib/util/Format.h"
#include "tdb40/grunddaten/TDB40Dimension.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

// --- TTDB40LinearInterval --------------------------------------------------------------------

double TTDB40LinearInterval::GetX(int32_t index)
{
    if (m_intervalCount <= 1)
        return m_min;
    return m_min + ((m_max - m_min) / double(m_intervalCount - 1)) * index;
}

// --- TTDB40DimInterval -----------------------------------------------------------------------

int32_t TTDB40DimInterval::GetIntervalCount()
{
    const std::vector<int64_t>* list = GetDimList();
    return list ? int32_t(list->size()) : 0;
}

TCustomDimension* TTDB40DimInterval::GetDimension(int32_t index)
{
    const std::vector<int64_t>* list = GetDimList();
    if (!list || index < 0 || size_t(index) >= list->size())
        RaiseListIndexError(index);
    auto* owner = dynamic_cast<TNLOwner*>(GetOwner());
    if (!owner)
        return nullptr;
    return dynamic_cast<TCustomDimension*>(owner->GetObj((*list)[size_t(index)]));
}

int32_t TTDB40DimInterval::GetDimWert(int32_t index)
{
    const TCustomDimension* dim = GetDimension(index);
    return dim ? dim->Wert() : 0;
}

QString TTDB40DimInterval::GetDimName(int32_t index)
{
    TCustomDimension* dim = GetDimension(index);
    return dim ? dim->GetName() : QString();
}

void TTDB40DimInterval::DoChange()
{
    TTDB40Interval::DoChange();
    m_tempDimList.reset();
}

// --- TTDB40RohrDimInterval -------------------------------------------------------------------

TTDB40RohrDimInterval::TTDB40RohrDimInterval(TNLCustomNode* parent)
    : TTDB40DimInterval(parent), m_minDimLink(new TRohrDimensionLink(this)), m_maxDimLink(new TRohrDimensionLink(this))
{
}

TTDB40RohrDimInterval::~TTDB40RohrDimInterval() = default;

const std::vector<int64_t>* TTDB40RohrDimInterval::GetDimList()
{
    if (m_tempDimList)
        return &*m_tempDimList;
    m_tempDimList.emplace();
    TNLCustomNode* root = GetRoot();
    auto* list = root ? dynamic_cast<TRohrDimensionList*>(root->FindByPath(uR"(TDB40\Grunddaten\Dimensionen\Rohr)"_s))
                      : nullptr;
    if (!list)
        return &*m_tempDimList;
    const TRohrDimension* lower = m_minDimLink->TypedObject();
    const TRohrDimension* upper = m_maxDimLink->TypedObject();
    const int32_t minWert = lower ? lower->Wert() : 0;
    const int32_t maxWert = upper ? upper->Wert() : 0;
    for (int32_t i = 0; i < list->GetCount(); ++i) {
        const TRohrDimension* dim = list->GetListItem(i);
        if (dim && dim->Wert() >= minWert && dim->Wert() <= maxWert && dim->Reihe() == TRohrDimReihe::rdrReihe1)
            m_tempDimList->push_back(dim->LinkID());
    }
    return &*m_tempDimList;
}

// --- TTDB40Sample ----------------------------------------------------------------------------

QString TTDB40Sample::GetName() { return Format(u"%g -> %g", {m_x, m_y}); }

// --- TTDB40ApproximationFunc -----------------------------------------------------------------

namespace {
bool FuncSameValue(double a, double b)
{
    return std::fabs(a - b) <= std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-12, 1e-12);
}
bool Greater(double a, double b) { return a > b && !FuncSameValue(a, b); }
} // namespace

double TTDB40ApproximationFunc::Fx(double x) const
{
    const int32_t n = GetCount();
    if (n < 2)
        return 0;
    const auto sample = [this](int32_t i) { return static_cast<const TTDB40Sample*>(GetItem(i)); };
    if (x < sample(0)->X() || x > sample(n - 1)->X())
        return 0;
    int32_t i = n - 1;
    while (i >= 0 && Greater(sample(i)->X(), x))
        --i;
    if (i < 0) // cannot happen while x is not below the first sample's X
        return 0;
    if (i == n - 1)
        return sample(n - 1)->Y();
    const double x0 = sample(i)->X();
    const double y0 = sample(i)->Y();
    const double x1 = sample(i + 1)->X();
    const double y1 = sample(i + 1)->Y();
    if (FuncSameValue(x0, x1))
        return y0;
    return y0 + (y1 - y0) / (x1 - x0) * (x - x0);
}

TSIValue TTDB40ApproximationFunc::GetSIValue(double x) const
{
    TSIValue v;
    v.Set(Fx(x), m_unitExpr);
    return v;
}

TTDB40Interval* TTDB40ApproximationFunc::GetInterval()
{
    auto* grp = dynamic_cast<ITDB40MathFuncGrp*>(Parent());
    return grp ? grp->GetInterval() : nullptr;
}

// --- TTDB40MathFuncChildren ------------------------------------------------------------------

TTDB40MathFuncChildren::~TTDB40MathFuncChildren()
{
    delete std::exchange(m_interval, nullptr);
    for (TTDB40ApproximationFunc*& func : m_funcs)
        delete std::exchange(func, nullptr);
}

TTDB40ApproximationFunc* TTDB40MathFuncChildren::CreateFunc(const QString& name, const QString& unitExpr)
{
    auto* func = new TTDB40ApproximationFunc(m_owner);
    func->SetName(name);
    func->SetUnitExpr(unitExpr);
    m_funcs.push_back(func);
    return func;
}

TNLCustomNode* TTDB40MathFuncChildren::GetItem(int32_t index) const
{
    if (index == 0)
        return m_interval;
    return GetFunc(index - 1);
}

TTDB40ApproximationFunc* TTDB40MathFuncChildren::GetFunc(int32_t index) const
{
    if (index < 0 || size_t(index) >= m_funcs.size())
        return nullptr;
    return m_funcs[size_t(index)];
}

// --- registration ----------------------------------------------------------------------------

NL_REGISTER_CLASS(TTDB40Interval, "TDB40.Func")
{
    using C = TTDB40Interval;
    c.Property(u"Name", &C::GetName);
    c.Property(u"IntervalCount", &C::IntervalCount);
}

NL_REGISTER_CLASS(TTDB40LinearInterval, "TDB40.Func")
{
    using C = TTDB40LinearInterval;
    c.Field(u"FIntervalCount", &C::m_intervalCount).IO();
    c.Field(u"FMin", &C::m_min).IO();
    c.Field(u"FMax", &C::m_max).IO();
    c.Property(u"IntervalCount", &C::GetIntervalCount, &C::SetIntervalCount).Attr<CaptionAttribute>(u"Anzahl Werte", u"");
    c.Property(u"Min", &C::Min, &C::SetMin).Attr<CaptionAttribute>(u"Untergrenze", u"");
    c.Property(u"Max", &C::Max, &C::SetMax).Attr<CaptionAttribute>(u"Obergrenze", u"");
}

NL_REGISTER_CLASS(TTDB40DimInterval, "TDB40.Func") {}

NL_REGISTER_CLASS(TTDB40RohrDimInterval, "TDB40.Func")
{
    using C = TTDB40RohrDimInterval;
    c.Field(u"FMinDimLink", &C::m_minDimLink).IO();
    c.Field(u"FMaxDimLink", &C::m_maxDimLink).IO();
    c.Property(u"MinDimLink", &C::MinDimLink).Attr<CaptionAttribute>(u"Untergrenze", u"");
    c.Property(u"MaxDimLink", &C::MaxDimLink).Attr<CaptionAttribute>(u"Obergrenze", u"");
}

NL_REGISTER_CLASS(TTDB40Sample, "TDB40.Func")
{
    using C = TTDB40Sample;
    c.Field(u"FX", &C::m_x).IO();
    c.Field(u"FY", &C::m_y).IO();
    c.Property(u"X", &C::X, &C::SetX);
    c.Property(u"Y", &C::Y, &C::SetY);
    c.Property(u"Name", &C::GetName);
}

NL_REGISTER_CLASS(TTDB40ApproximationFunc, "TDB40.Func")
{
    using C = TTDB40ApproximationFunc;
    c.Field(u"FUnitExpr", &C::m_unitExpr).IO();
    c.Property(u"UnitExpr", &C::UnitExpr, &C::SetUnitExpr);
    c.Property(u"Name", &C::GetName);
}

void RegisterTypesOfTDB40Func()
{
    TypeOf<TTDB40LinearInterval>();
    TypeOf<TTDB40RohrDimInterval>();
    TypeOf<TTDB40ApproximationFunc>();
}

} // namespace tdb40

NL_INSTANTIATE_LIST_NODE(tdb40::TTDB40Sample)
