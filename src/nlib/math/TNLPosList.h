#pragma once

#include "nlib/core/RttiDecl.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

class QString;

namespace nlib {

struct TFormatSettings;

/// Called for one position, which it may change; setting abort stops the iteration.
using TNLPosMethod = std::function<void(double& pos, bool& abort)>;

/// Positions along one axis, kept ascending whenever no update bracket is open. Duplicates stay
/// until ClearEquals removes them. A plain value: copies are independent.
///
/// Every mutating operation but Clear and ClearEquals opens and closes its own update bracket,
/// so a caller adding many positions brackets the calls and the list is sorted once at the end.
/// Stored fields, in this order: FList, FEpsilon, FUpdateCount.
class TNLPosList {
public:
    TNLPosList() = default;
    explicit TNLPosList(double pos);
    explicit TNLPosList(std::span<const double> positions);
    TNLPosList(std::initializer_list<double> positions) : TNLPosList(std::span<const double>(positions.begin(), positions.size())) {}
    explicit TNLPosList(const std::vector<double>& positions) : TNLPosList(std::span<const double>(positions)) {}
    /// The positions of the other list, sorted, with tolerance 0 and no open update
    /// (a copy, by contrast, keeps both).
    static TNLPosList Create(const TNLPosList& other);

    operator std::vector<double>() const { return FList; }
    const std::vector<double>& Positions() const { return FList; }

    void BeginUpdate() { ++FUpdateCount; }
    /// Sorts when the outermost bracket closes; an unmatched call does nothing.
    void EndUpdate();
    bool IsUpdating() const { return FUpdateCount > 0; }

    void Add(double pos);
    void Add(std::span<const double> positions);
    void Add(std::initializer_list<double> positions) { Add(std::span<const double>(positions.begin(), positions.size())); }
    void Add(const TNLPosList& other);
    /// Raises EArgumentOutOfRange for an index outside the list.
    void Delete(int index);
    void Clear() { FList.clear(); }
    /// Deletes each position that is the same (within FEpsilon) as the one kept before it:
    /// on a sorted list the first of each group of near-equal positions stays.
    void ClearEquals();
    /// Calls the method for each position in index order inside one update bracket.
    void Iterate(const TNLPosMethod& method);

    /// The index of the position nearest to pos, the first of equally near ones; raises
    /// "Empty PosList" on an empty list.
    int IndexOfNearest(double pos) const;
    double Nearest(double pos) const;

    int GetCount() const { return static_cast<int>(FList.size()); }
    /// No index check: an index outside the list is the caller's fault.
    double GetItem(int index) const { return FList[static_cast<std::size_t>(index)]; }
    double operator[](int index) const { return GetItem(index); }
    /// 0 for an empty list.
    double GetFirst() const { return FList.empty() ? 0 : FList.front(); }
    double GetLast() const { return FList.empty() ? 0 : FList.back(); }

    double Epsilon() const { return FEpsilon; }
    int32_t UpdateCount() const { return FUpdateCount; }

    friend TNLPosList operator+(const TNLPosList& list, double pos);
    friend TNLPosList operator+(double pos, const TNLPosList& list);
    friend TNLPosList operator+(const TNLPosList& list, std::span<const double> positions);
    friend TNLPosList operator+(std::span<const double> positions, const TNLPosList& list);
    friend TNLPosList operator+(const TNLPosList& a, const TNLPosList& b);

    /// The count, then "[", the positions "%.2f" separated by "; " (after the tenth of more than
    /// ten "; ..."), then "]": 3[100,00; 250,50; 400,00].
    QString ToText() const;
    QString ToText(const TFormatSettings& settings) const;

    /// Names the stored fields for the type registry.
    template<class Builder> static void RegisterRtti(Builder& r);

private:
    void Sort();

    std::vector<double> FList;
    double FEpsilon = 0;
    int32_t FUpdateCount = 0;
};

NL_DECLARE_TYPE(TNLPosList)

} // namespace nlib
