/*
 * Keeps a list of positions in ascending order, with NaN at the end. Changes run under a
 * ScopedUpdate, and EndUpdate sorts once the nesting count is back at zero, so the order can be
 * relied on only outside an update. The operators build a sorted copy first and add to that.
 */
#include "nlib/math/TNLPosList.h"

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

namespace {

// A strict weak order even with NaN (which goes last): std::sort must never see an
// inconsistent comparison, whatever data reaches the list.
bool PosBefore(double a, double b)
{
    // With a plain a < b, NaN would tie with both 1 and 2 although 1 < 2, which breaks the order
    // std::sort requires. Here 1 comes before NaN, and two NaNs tie.
    return a < b || (std::isnan(b) && !std::isnan(a));
}

} // namespace

TNLPosList::TNLPosList(double pos) : FList{pos} {}

TNLPosList::TNLPosList(std::span<const double> positions) : FList(positions.begin(), positions.end())
{
    Sort();
}

TNLPosList TNLPosList::Create(const TNLPosList& other)
{
    // Only the positions go over; FEpsilon and FUpdateCount start as in any new list.
    return TNLPosList(std::span<const double>(other.FList));
}

void TNLPosList::EndUpdate()
{
    // A surplus call is ignored, so the count cannot drop below zero here. From a count of 2, the
    // first call only counts down and the second sorts.
    if (FUpdateCount <= 0)
        return;
    if (--FUpdateCount == 0)
        Sort();
}

void TNLPosList::Sort()
{
    // The linear check spares the sort when the order still holds, as after a deletion from a
    // sorted list.
    if (!std::is_sorted(FList.begin(), FList.end(), PosBefore))
        std::sort(FList.begin(), FList.end(), PosBefore);
}

void TNLPosList::Add(double pos)
{
    ScopedUpdate update(*this);
    FList.push_back(pos);
}

void TNLPosList::Add(std::span<const double> positions)
{
    ScopedUpdate update(*this);
    // vector::insert must not receive a range of the vector itself, since growing may move the
    // storage under it. Adding a list to itself takes this branch.
    if (positions.data() >= FList.data() && positions.data() < FList.data() + FList.size()) {
        const std::vector<double> copy(positions.begin(), positions.end()); // adding a part of itself
        FList.insert(FList.end(), copy.begin(), copy.end());
    } else {
        FList.insert(FList.end(), positions.begin(), positions.end());
    }
}

void TNLPosList::Add(const TNLPosList& other)
{
    Add(std::span<const double>(other.FList));
}

void TNLPosList::Delete(int index)
{
    ScopedUpdate update(*this);
    if (index < 0 || index >= GetCount())
        throw EArgumentOutOfRange(Format(u"Invalid Index %d", {index}));
    FList.erase(FList.begin() + index);
}

void TNLPosList::ClearEquals()
{
    // An empty list must leave here, as the resize at the end would give it one element.
    if (FList.size() < 2)
        return;
    std::size_t kept = 0;
    for (std::size_t i = 1; i < FList.size(); ++i) {
        // Each value is compared with the last one kept, not with its neighbour: at a tolerance of
        // 0.1, 1.00, 1.08, 1.16 becomes 1.00, 1.16. Only adjacent values meet, so equal ones in a
        // list not yet sorted can survive.
        if (!SameValue(FList[kept], FList[i], FEpsilon))
            FList[++kept] = FList[i];
    }
    FList.resize(kept + 1);
}

void TNLPosList::Iterate(const TNLPosMethod& method)
{
    ScopedUpdate update(*this);
    bool abort = false;
    // The size is read anew on each pass, so positions appended by the callback are visited too.
    for (std::size_t i = 0; i < FList.size(); ++i) {
        method(FList[i], abort);
        if (abort)
            break;
    }
}

int TNLPosList::IndexOfNearest(double pos) const
{
    if (FList.empty())
        throw Exception(u"Empty PosList"_s);
    int best = -1;
    double bestDistance = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < FList.size(); ++i) {
        const double distance = std::fabs(FList[i] - pos);
        // The strict comparison gives a tie to the lower index: for 2 in the list 1, 3 the result
        // is 0. If pos is NaN or infinite, no distance passes and -1 is returned.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

double TNLPosList::Nearest(double pos) const
{
    const int index = IndexOfNearest(pos);
    // Without a nearest entry pos itself comes back; an empty list has already raised.
    return index < 0 ? pos : FList[static_cast<std::size_t>(index)];
}

TNLPosList operator+(const TNLPosList& list, double pos)
{
    TNLPosList r = TNLPosList::Create(list);
    r.Add(pos);
    return r;
}

TNLPosList operator+(double pos, const TNLPosList& list)
{
    // Operand order does not matter, because the result is sorted anyway.
    return list + pos;
}

TNLPosList operator+(const TNLPosList& list, std::span<const double> positions)
{
    TNLPosList r = TNLPosList::Create(list);
    r.Add(positions);
    return r;
}

TNLPosList operator+(std::span<const double> positions, const TNLPosList& list)
{
    return list + positions;
}

TNLPosList operator+(const TNLPosList& a, const TNLPosList& b)
{
    TNLPosList r = TNLPosList::Create(a);
    r.Add(b);
    return r;
}

template<class Builder> void TNLPosList::RegisterRtti(Builder& r)
{
    r.Field(u"FList", &TNLPosList::FList).IO();
    r.Field(u"FEpsilon", &TNLPosList::FEpsilon).IO();
    r.Field(u"FUpdateCount", &TNLPosList::FUpdateCount).IO();
}

NL_REGISTER_RECORD(TNLPosList, "NLib5PosList")
{
    TNLPosList::RegisterRtti(r);
}

QString TNLPosList::ToText() const
{
    return ToText(DefaultFormatSettings());
}

QString TNLPosList::ToText(const TFormatSettings& settings) const
{
    // Exactly ten positions appear without the ellipsis; an eleventh adds it. At two decimals
    // 1.001 and 1.002 both read 1.00.
    constexpr std::size_t shown = 10;
    QString r = QString::number(FList.size()) + u'[';
    for (std::size_t i = 0; i < FList.size() && i < shown; ++i) {
        if (i > 0)
            r += u"; "_s;
        r += Format(u"%.2f", {FList[i]}, settings);
    }
    if (FList.size() > shown)
        r += u"; ..."_s;
    return r + u']';
}

} // namespace nlib
