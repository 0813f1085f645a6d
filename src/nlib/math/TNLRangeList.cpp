#include "nlib/math/TNLRangeList.h"

#include "nlib/util/Exception.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/util/Format.h"
#include "nlib/util/ScopeExit.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace nlib {

using Rel = TNLRangeRelationship;

namespace {

// Strict weak orders even with NaN (which goes last): std::sort must never see an
// inconsistent comparison, whatever data reaches the list.
bool Before(double a, double b)
{
    return a < b || (std::isnan(b) && !std::isnan(a));
}

bool CenterBefore(const TNLRange& a, const TNLRange& b)
{
    return Before(a.FCenter, b.FCenter);
}

// +1 when b lies above a, -1 when below, by a gap larger than a bound of every tolerance the
// relationship rules would use; 0 otherwise. Then each of their comparisons is decided by the
// sign alone, so the relationship is OutsideHigh or OutsideLow. The differences are the ones
// the tolerance test computes, so rounding cannot disagree. Most pairs of a list are decided here.
int FarApart(const TNLRange& a, const TNLRange& b, double epsilon)
{
    const double al = a.GetLeft(), ar = a.GetRight(), bl = b.GetLeft(), br = b.GetRight();
    if (std::isnan(al + ar + bl + br)) // min and max would drop a NaN end: leave it to the rules
        return 0;
    double bound = epsilon > 0 ? epsilon : 0;
    if (epsilon == 0) {
        const double m = std::max(std::max(std::fabs(al), std::fabs(ar)), std::max(std::fabs(bl), std::fabs(br)));
        bound = std::max(m * cDefaultEpsilon, cDefaultEpsilon);
    }
    if (std::min(bl, br) - std::max(al, ar) > bound)
        return 1;
    if (std::min(al, ar) - std::max(bl, br) > bound)
        return -1;
    return 0;
}

double Low(const TNLRange& r)
{
    return std::min(r.GetLeft(), r.GetRight());
}

double High(const TNLRange& r)
{
    return std::max(r.GetLeft(), r.GetRight());
}

// At least every tolerance the comparisons of an end of a with any other end use: the relative
// default tolerance is taken of the smaller magnitude, never more than a's own.
double ToleranceBound(const TNLRange& a, double epsilon)
{
    if (epsilon > 0)
        return epsilon;
    if (epsilon != 0) // negative or NaN: no two ends are the same
        return 0;
    const double m = std::max(std::fabs(a.GetLeft()), std::fabs(a.GetRight()));
    return std::max(m * cDefaultEpsilon, cDefaultEpsilon);
}

// Ascending by low ends, no end NaN.
bool IsAscendingByLow(const std::vector<TNLRange>& v)
{
    double previous = -std::numeric_limits<double>::infinity();
    for (const TNLRange& r : v) {
        if (std::isnan(r.GetLeft()) || std::isnan(r.GetRight()) || Low(r) < previous)
            return false;
        previous = Low(r);
    }
    return true;
}

// Each range has its left end at or below its right end, and starts at or after the end of the
// one before it; false with NaN. On such a list the ranges a subtracted range meets form one
// run, and a run of subtracted ranges in the same order meets them in order.
bool IsAscending(const std::vector<TNLRange>& v)
{
    double previousRight = -std::numeric_limits<double>::infinity();
    for (const TNLRange& r : v) {
        const double left = r.GetLeft(), right = r.GetRight();
        if (!(previousRight <= left && left <= right))
            return false;
        previousRight = right;
    }
    return true;
}

} // namespace

TNLRange TNLRange::Create(double pos, double width, TNLHorzAlign align)
{
    switch (align) {
    case TNLHorzAlign::rhaLeft:
        return {pos + width / 2, width};
    case TNLHorzAlign::rhaRight:
        return {pos - width / 2, width};
    case TNLHorzAlign::rhaCenter:
    default:
        return {pos, width};
    }
}

TNLRangeRelationship TNLRange::Compare(const TNLRange& a, const TNLRange& b, double epsilon)
{
    switch (FarApart(a, b, epsilon)) {
    case 1:
        return Rel::OutsideHigh;
    case -1:
        return Rel::OutsideLow;
    default:
        break;
    }
    const double al = a.GetLeft(), ar = a.GetRight(), bl = b.GetLeft(), br = b.GetRight();
    const int left = CompareValue(bl, al, epsilon);
    const int right = CompareValue(br, ar, epsilon);
    if (left == 0 && right == 0)
        return Rel::Same;
    if (left >= 0 && right <= 0)
        return Rel::InSide;
    if (left <= 0 && right >= 0)
        return Rel::OutSide;
    if (CompareValue(br, al, epsilon) <= 0)
        return Rel::OutsideLow;
    if (CompareValue(bl, ar, epsilon) >= 0)
        return Rel::OutsideHigh;
    return right < 0 ? Rel::OverlapLow : Rel::OverlapHigh;
}

bool TNLRange::IsIncluded(double pos, double epsilon) const
{
    return CompareValue(pos, GetLeft(), epsilon) != -1 && CompareValue(pos, GetRight(), epsilon) != 1;
}

TNLRangeList::TNLRangeList(const TNLRange& range) : FArray{range} {}

TNLRangeList::TNLRangeList(double pos, double width) : FArray{TNLRange{pos, width}} {}

TNLRangeList::TNLRangeList(std::span<const double> positions)
{
    Add(positions);
}

TNLRangeList TNLRangeList::Create(const TNLRangeList& other)
{
    TNLRangeList r;
    r.Add(other);
    return r;
}

void TNLRangeList::EndUpdate()
{
    if (FUpdateCount <= 0)
        return;
    if (--FUpdateCount == 0)
        Normalize();
}

// Within the tolerance "same" is not transitive: which ranges survive, and the rounding of the
// merged ones, depend on the order in which the pairs are met. So the pairs are met in index
// order, i ascending and j from i + 1 ascending, until a pass deletes nothing. On a list
// ascending by low ends the walk of j stops at the first range lying above range i beyond every
// tolerance its comparisons could use: all further ranges lie above it as well and stay.
void TNLRangeList::Normalize()
{
    bool deleted = FArray.size() > 1;
    while (deleted) {
        deleted = false;
        const bool ascending = IsAscendingByLow(FArray);
        for (std::size_t i = 0; i < FArray.size(); ++i) {
            std::size_t j = i + 1;
            while (j < FArray.size()) {
                TNLRange& a = FArray[i];
                const TNLRange& b = FArray[j];
                if (ascending && Low(b) - High(a) > ToleranceBound(a, FEpsilon))
                    break;
                switch (TNLRange::Compare(a, b, FEpsilon)) {
                case Rel::OverlapLow:
                case Rel::OverlapHigh:
                    a = TNLRange::Create(std::min(a.GetLeft(), b.GetLeft()), std::max(a.GetRight(), b.GetRight()));
                    FArray.erase(FArray.begin() + static_cast<std::ptrdiff_t>(j));
                    deleted = true;
                    break;
                case Rel::InSide:
                case Rel::Same:
                    FArray.erase(FArray.begin() + static_cast<std::ptrdiff_t>(j));
                    deleted = true;
                    break;
                case Rel::OutSide:
                    // The next range moves into place i and is compared with those after it.
                    FArray.erase(FArray.begin() + static_cast<std::ptrdiff_t>(i));
                    deleted = true;
                    j = i + 1;
                    break;
                case Rel::OutsideLow:
                case Rel::OutsideHigh:
                    ++j;
                    break;
                }
            }
        }
    }

    if (!std::is_sorted(FArray.begin(), FArray.end(), CenterBefore))
        std::sort(FArray.begin(), FArray.end(), CenterBefore);
}

void TNLRangeList::Add(const TNLRangeList& other)
{
    ScopedUpdate update(*this);
    if (&other == this) {
        const std::vector<TNLRange> copy = other.FArray;
        FArray.insert(FArray.end(), copy.begin(), copy.end());
    } else {
        FArray.insert(FArray.end(), other.FArray.begin(), other.FArray.end());
    }
}

void TNLRangeList::Add(const TNLRange& range)
{
    ScopedUpdate update(*this);
    FArray.push_back(range);
}

void TNLRangeList::Add(double pos, double width)
{
    Add(TNLRange{pos, width});
}

void TNLRangeList::Add(std::span<const double> positions)
{
    ScopedUpdate update(*this);
    FArray.reserve(FArray.size() + positions.size());
    for (double p : positions)
        FArray.push_back(TNLRange::Create(p));
}

void TNLRangeList::Insert(int index, const TNLRange& range)
{
    ScopedUpdate update(*this);
    if (index < 0 || index > GetCount())
        throw EArgumentOutOfRange(Format(u"Invalid Index %d", {index}));
    FArray.insert(FArray.begin() + index, range);
}

void TNLRangeList::Delete(int index)
{
    ScopedUpdate update(*this);
    if (index < 0 || index >= GetCount())
        throw EArgumentOutOfRange(Format(u"Invalid Index %d", {index}));
    FArray.erase(FArray.begin() + index);
}

void TNLRangeList::Clear()
{
    ScopedUpdate update(*this);
    FArray.clear();
}

void TNLRangeList::SetEpsilon(double epsilon)
{
    ScopedUpdate update(*this);
    FEpsilon = epsilon;
}

std::size_t TNLRangeList::SubtractOne(const TNLRange& r, std::size_t from, bool ascending)
{
    const double rl = r.GetLeft(), rr = r.GetRight();
    // A piece narrower than the tolerance is what is left of a range that shares an end with the
    // subtracted one: drop it, so that subtracting 0..4 or -5..4 from 0..10 gives the same.
    auto isPiece = [this](double left, double right) { return CompareValue(left, right, FEpsilon) < 0; };
    std::size_t i = from;
    if (ascending) {
        // The ranges far below r are not touched, by this range or the ones after it.
        i = static_cast<std::size_t>(std::partition_point(FArray.begin() + static_cast<std::ptrdiff_t>(from), FArray.end(),
                                                          [&](const TNLRange& a) { return FarApart(a, r, FEpsilon) == 1; })
                                     - FArray.begin());
        from = i;
    }
    while (i < FArray.size()) {
        const TNLRange a = FArray[i];
        if (ascending && FarApart(a, r, FEpsilon) == -1)
            return from; // every range from here on lies above r as well
        switch (TNLRange::Compare(a, r, FEpsilon)) {
        case Rel::OutsideLow:
        case Rel::OutsideHigh:
            ++i;
            break;
        case Rel::OverlapLow:
            FArray[i++] = TNLRange::Create(rr, a.GetRight());
            break;
        case Rel::OverlapHigh:
            FArray[i++] = TNLRange::Create(a.GetLeft(), rl);
            break;
        case Rel::InSide: {
            // r lies within a only up to the tolerance: its ends are kept within a, so that
            // subtracting never grows a range.
            const double lowEnd = std::min(rl, a.GetRight()), highStart = std::max(rr, a.GetLeft());
            const bool low = isPiece(a.GetLeft(), lowEnd), high = isPiece(highStart, a.GetRight());
            if (low && high) {
                FArray[i] = TNLRange::Create(a.GetLeft(), lowEnd);
                FArray.insert(FArray.begin() + static_cast<std::ptrdiff_t>(i) + 1, TNLRange::Create(highStart, a.GetRight()));
                i += 2;
            } else if (low) {
                FArray[i++] = TNLRange::Create(a.GetLeft(), lowEnd);
            } else if (high) {
                FArray[i++] = TNLRange::Create(highStart, a.GetRight());
            } else {
                FArray.erase(FArray.begin() + static_cast<std::ptrdiff_t>(i));
            }
            break;
        }
        case Rel::OutSide:
        case Rel::Same:
            FArray.erase(FArray.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    return from;
}

void TNLRangeList::Subtract(const TNLRange& range)
{
    ScopedUpdate update(*this);
    SubtractOne(range, 0, IsAscending(FArray));
}

void TNLRangeList::Subtract(const TNLRangeList& other)
{
    ScopedUpdate update(*this);
    if (&other == this) {
        FArray.clear();
        return;
    }
    // The pieces left of a range lie within it, so the list stays ascending while it shrinks.
    const bool ascending = IsAscending(FArray) && IsAscending(other.FArray);
    std::size_t from = 0;
    for (const TNLRange& r : other.FArray)
        from = SubtractOne(r, from, ascending);
}

void TNLRangeList::IncWidth(double width)
{
    ScopedUpdate update(*this);
    for (TNLRange& r : FArray)
        r.FWidth = std::max(0.0, r.FWidth + width);
}

TNLRangeList TNLRangeList::Invert(const TNLRangeList& list, double left, double right)
{
    TNLRangeList r(TNLRange::Create(left, right));
    r.Subtract(list);
    return r;
}

void TNLRangeList::Invert(double left, double right)
{
    ScopedUpdate update(*this);
    FArray = Invert(*this, left, right).FArray;
}

TNLRangeList TNLRangeList::Flip(const TNLRangeList& list, double length)
{
    TNLRangeList r;
    r.FArray.reserve(list.FArray.size());
    for (auto it = list.FArray.rbegin(); it != list.FArray.rend(); ++it)
        r.FArray.push_back(TNLRange::Create(length - it->GetRight(), length - it->GetLeft()));
    return r;
}

void TNLRangeList::Flip(double length)
{
    FArray = Flip(*this, length).FArray;
}

bool TNLRangeList::IsIncluded(double pos) const
{
    for (const TNLRange& r : FArray) {
        if (r.IsIncluded(pos, 0))
            return true;
    }
    return false;
}

int TNLRangeList::IndexOfNearest(double pos) const
{
    if (FArray.empty())
        throw Exception(u"Empty RangeList"_s);
    int best = -1;
    double bestDistance = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < FArray.size(); ++i) {
        const double left = FArray[i].GetLeft(), right = FArray[i].GetRight();
        // A range that holds the position is nearest, also when a range before it ends as near
        // as its own nearer end (touching ranges).
        const double distance = (left <= pos && pos <= right) ? 0.0 : std::min(std::fabs(left - pos), std::fabs(right - pos));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
            if (distance == 0)
                break;
        }
    }
    return best;
}

double TNLRangeList::Nearest(double pos) const
{
    const int index = IndexOfNearest(pos);
    if (index < 0)
        return pos;
    const TNLRange& r = FArray[static_cast<std::size_t>(index)];
    if (r.IsIncluded(pos, 0))
        return pos;
    const double left = r.GetLeft(), right = r.GetRight();
    return std::fabs(left - pos) < std::fabs(right - pos) ? left : right;
}

void TNLRangeList::Iterate(const TNLRangeMethod& method)
{
    ScopedUpdate update(*this);
    bool abort = false;
    for (std::size_t i = 0; i < FArray.size(); ++i) {
        method(FArray[i], abort);
        if (abort)
            break;
    }
}

const TNLRange& TNLRangeList::GetFirst() const
{
    if (FArray.empty())
        throw Exception(u"Empty RangeList"_s);
    return FArray.front();
}

const TNLRange& TNLRangeList::GetLast() const
{
    if (FArray.empty())
        throw Exception(u"Empty RangeList"_s);
    return FArray.back();
}

TNLRangeList operator+(const TNLRangeList& a, const TNLRangeList& b)
{
    TNLRangeList r = TNLRangeList::Create(a);
    r.Add(b);
    return r;
}

TNLRangeList operator+(const TNLRangeList& list, const TNLRange& range)
{
    TNLRangeList r = TNLRangeList::Create(list);
    r.Add(range);
    return r;
}

TNLRangeList operator+(const TNLRange& range, const TNLRangeList& list)
{
    return list + range;
}

TNLRangeList operator+(const TNLRangeList& list, std::span<const double> positions)
{
    TNLRangeList r = TNLRangeList::Create(list);
    r.Add(positions);
    return r;
}

TNLRangeList operator+(std::span<const double> positions, const TNLRangeList& list)
{
    return list + positions;
}

TNLRangeList operator-(const TNLRangeList& a, const TNLRangeList& b)
{
    TNLRangeList r = TNLRangeList::Create(a);
    r.Subtract(b);
    return r;
}

TNLRangeList operator-(const TNLRangeList& list, const TNLRange& range)
{
    TNLRangeList r = TNLRangeList::Create(list);
    r.Subtract(range);
    return r;
}

TNLRangeList operator-(const TNLRange& range, const TNLRangeList& list)
{
    TNLRangeList r(range);
    r.Subtract(list);
    return r;
}

NL_REGISTER_ENUM(TNLRangeRelationship, "NLib5Range")
{
    e.Names({u"OutsideLow", u"OverlapLow", u"OverlapHigh", u"OutsideHigh", u"InSide", u"OutSide", u"Same"});
}

NL_REGISTER_RECORD(TNLRange, "NLib5Range")
{
    r.Field(u"FCenter", &TNLRange::FCenter).IO();
    r.Field(u"FWidth", &TNLRange::FWidth).IO();
}

template<class Builder> void TNLRangeList::RegisterRtti(Builder& r)
{
    r.Field(u"FArray", &TNLRangeList::FArray).IO();
    r.Field(u"FEpsilon", &TNLRangeList::FEpsilon).IO();
    r.Field(u"FUpdateCount", &TNLRangeList::FUpdateCount).IO();
}

NL_REGISTER_RECORD(TNLRangeList, "NLib5Range")
{
    TNLRangeList::RegisterRtti(r);
}

QString TNLRangeList::ToText() const
{
    return ToText(DefaultFormatSettings());
}

QString TNLRangeList::ToText(const TFormatSettings& settings) const
{
    constexpr std::size_t shown = 20;
    QString r = QString::number(FArray.size()) + u'[';
    for (std::size_t i = 0; i < FArray.size() && i < shown; ++i) {
        if (i > 0)
            r += u"; "_s;
        r += Format(u"(%.2f; %.2f)", {FArray[i].FCenter, FArray[i].FWidth}, settings);
    }
    if (FArray.size() > shown)
        r += u"; ..."_s;
    return r + u']';
}

} // namespace nlib
