#pragma once

#include "nlib/core/NLib5Types.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace nlib {

struct TFormatSettings;

/// The position of a second range B relative to a first range A, within a tolerance. The
/// ordinals are stored. Touching ranges count as outside each other.
enum class TNLRangeRelationship : uint8_t {
    OutsideLow,  ///< B.Right <= A.Left
    OverlapLow,  ///< B.Left < A.Left < B.Right < A.Right
    OverlapHigh, ///< A.Left < B.Left < A.Right < B.Right
    OutsideHigh, ///< B.Left >= A.Right
    InSide,      ///< B within A, not both ends equal
    OutSide,     ///< B encloses A, not both ends equal
    Same,        ///< both ends equal
};

/// One closed interval on an axis, by centre and width (0 for a single position); both ends
/// belong to it. Stored fields, in this order: FCenter, FWidth.
struct TNLRange {
    double FCenter = 0;
    double FWidth = 0;

    /// Width `width` at pos: pos is the left end, the centre or the right end by the alignment.
    static TNLRange Create(double pos, double width, TNLHorzAlign align);
    /// The range from left to right.
    static constexpr TNLRange Create(double left, double right) { return {(left + right) / 2, right - left}; }
    static constexpr TNLRange Create(double pos) { return {pos, 0}; }

    constexpr double GetCenter() const { return FCenter; }
    constexpr double GetWidth() const { return FWidth; }
    constexpr double GetLeft() const { return FCenter - FWidth / 2; }
    constexpr double GetRight() const { return FCenter + FWidth / 2; }

    /// Moved by the number, width kept.
    friend constexpr TNLRange operator+(const TNLRange& r, double d) { return {r.FCenter + d, r.FWidth}; }
    friend constexpr TNLRange operator+(double d, const TNLRange& r) { return {r.FCenter + d, r.FWidth}; }
    friend constexpr TNLRange operator-(const TNLRange& r, double d) { return {r.FCenter - d, r.FWidth}; }

    /// The relationship of b to a at the tolerance (0: the relative default rule).
    static TNLRangeRelationship Compare(const TNLRange& a, const TNLRange& b, double epsilon);
    /// The relationship of other to this range.
    TNLRangeRelationship Compare(const TNLRange& other, double epsilon) const { return Compare(*this, other, epsilon); }
    /// Left <= pos <= Right within the tolerance.
    bool IsIncluded(double pos, double epsilon = 0) const;
};

/// Called for one range, which it may change; setting abort stops the iteration.
using TNLRangeMethod = std::function<void(TNLRange& range, bool& abort)>;

/// Closed ranges kept normalised whenever no update bracket is open: no two overlap, contain each
/// other or are the same (within FEpsilon), ranges that merely touch stay separate, and they are
/// ascending by centre. A plain value: copies are independent.
///
/// Every mutating operation opens and closes its own update bracket, so changes made inside an
/// outer bracket are normalised once, when it closes; until then the list may break the rule.
/// Stored fields, in this order: FArray, FEpsilon, FUpdateCount.
class TNLRangeList {
public:
    TNLRangeList() = default;
    TNLRangeList(const TNLRange& range);
    /// The range of that width centred on pos.
    TNLRangeList(double pos, double width);
    /// A range of width 0 at each position.
    explicit TNLRangeList(std::span<const double> positions);
    /// The ranges of the other list with tolerance 0 and no open update (a copy keeps both).
    static TNLRangeList Create(const TNLRangeList& other);

    void BeginUpdate() { ++FUpdateCount; }
    /// Normalises when the outermost bracket closes; an unmatched call does nothing.
    void EndUpdate();
    bool IsUpdating() const { return FUpdateCount > 0; }

    void Add(const TNLRangeList& other);
    void Add(const TNLRange& range);
    void Add(double pos, double width);
    void Add(std::span<const double> positions);
    /// Raises EArgumentOutOfRange for an index outside 0..count.
    void Insert(int index, const TNLRange& range);
    /// Raises EArgumentOutOfRange for an index outside the list.
    void Delete(int index);
    void Clear();
    void SetEpsilon(double epsilon);

    /// Removes the range from every range of the list. The remaining pieces keep the ends of the
    /// subtracted range (0..10 minus 3..5 leaves 0..3 and 5..10); a piece that would shrink to a
    /// single position at a shared end is dropped (0..10 minus 0..4 leaves 4..10).
    void Subtract(const TNLRange& range);
    void Subtract(const TNLRangeList& other);
    /// Every range keeps its centre and grows by width/2 at each end (shrinks for a negative
    /// width, never below 0); ranges that now overlap merge.
    void IncWidth(double width);
    /// The gaps between the ranges within left..right; they share their ends with the ranges.
    void Invert(double left, double right);
    static TNLRangeList Invert(const TNLRangeList& list, double left, double right);
    /// Mirrored about length/2, order kept ascending; not normalised again.
    void Flip(double length);
    static TNLRangeList Flip(const TNLRangeList& list, double length);

    /// Some range includes pos (tolerance 0, not FEpsilon).
    bool IsIncluded(double pos) const;
    /// The index of the range nearest to pos, the first of equally near ones: a range that
    /// includes pos, else the one with the nearest end. Raises "Empty RangeList" on an empty list.
    int IndexOfNearest(double pos) const;
    /// pos when some range includes it, else the nearest end of any range.
    double Nearest(double pos) const;
    /// Calls the method for each range in index order inside one update bracket.
    void Iterate(const TNLRangeMethod& method);

    int GetCount() const { return static_cast<int>(FArray.size()); }
    /// No index check for the getters: an index outside the list is the caller's fault.
    const TNLRange& GetItem(int index) const { return FArray[static_cast<std::size_t>(index)]; }
    const TNLRange& operator[](int index) const { return GetItem(index); }
    double GetLeft(int index) const { return GetItem(index).GetLeft(); }
    double GetCenter(int index) const { return GetItem(index).GetCenter(); }
    double GetRight(int index) const { return GetItem(index).GetRight(); }
    double GetWidth(int index) const { return GetItem(index).GetWidth(); }
    /// Raise "Empty RangeList" on an empty list.
    const TNLRange& GetFirst() const;
    const TNLRange& GetLast() const;
    const std::vector<TNLRange>& Ranges() const { return FArray; }

    double Epsilon() const { return FEpsilon; }
    int32_t UpdateCount() const { return FUpdateCount; }

    friend TNLRangeList operator+(const TNLRangeList& a, const TNLRangeList& b);
    friend TNLRangeList operator+(const TNLRangeList& list, const TNLRange& range);
    friend TNLRangeList operator+(const TNLRange& range, const TNLRangeList& list);
    friend TNLRangeList operator+(const TNLRangeList& list, std::span<const double> positions);
    friend TNLRangeList operator+(std::span<const double> positions, const TNLRangeList& list);
    friend TNLRangeList operator-(const TNLRangeList& a, const TNLRangeList& b);
    friend TNLRangeList operator-(const TNLRangeList& list, const TNLRange& range);
    friend TNLRangeList operator-(const TNLRange& range, const TNLRangeList& list);

    /// The count, then "[", each range as "(%.2f; %.2f)" of centre and width separated by "; "
    /// (after the twentieth of more than twenty "; ..."), then "]": 1[(50,00; 100,00)].
    QString ToText() const;
    QString ToText(const TFormatSettings& settings) const;

    /// Names the stored fields for the type registry.
    template<class Builder> static void RegisterRtti(Builder& r);

private:
    void Normalize();
    /// Subtracts one range from the ranges at and after `from`; on an ascending list (and with
    /// `ascending` set) skips the ranges it cannot meet and returns where the next, higher range
    /// may start meeting ranges.
    std::size_t SubtractOne(const TNLRange& range, std::size_t from, bool ascending);

    std::vector<TNLRange> FArray;
    double FEpsilon = 0;
    int32_t FUpdateCount = 0;
};

NL_DECLARE_TYPE(TNLRangeRelationship)
NL_DECLARE_TYPE(TNLRange)
NL_DECLARE_TYPE(TNLRangeList)

} // namespace nlib
