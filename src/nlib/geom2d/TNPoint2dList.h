#pragma once

#include <QList>

#include "nlib/geom2d/TNPoint2d.h"

namespace nlib {

using TNPoint2dArray = QList<TNPoint2d>;

/// A growable list of points; every intersection of the plane geometry records returns one.
/// Copies share the point storage until one of them changes it (implicit sharing), so a copy
/// behaves as an independent list. Indices outside the list raise EArgumentOutOfRange, except
/// Delete of a single index past the end, which does nothing.
class TNPoint2dList {
public:
    TNPoint2dList() = default;
    /// acount points (0, 0).
    explicit TNPoint2dList(int acount);
    TNPoint2dList(const TNPoint2dArray& apointArray) : FPointArray(apointArray) {}
    operator TNPoint2dArray() const { return FPointArray; }

    /// True when a point of the list equals apoint (each coordinate within 1e-4).
    bool Contains(const TNPoint2d& apoint) const;

    int GetCount() const { return static_cast<int>(FPointArray.size()); }
    /// Appends points (0, 0) or drops points at the end.
    void SetCount(int acount);
    TNPoint2d GetPoint(int index) const;
    /// Grows the list with points (0, 0) when index >= Count.
    void SetPoint(int index, const TNPoint2d& apoint);

    void Add(const TNPoint2d& apoint) { FPointArray.append(apoint); }
    void Add(double ax, double ay) { FPointArray.append(TNPoint2d(ax, ay)); }
    void Add(const TNPoint2dArray& apointArray) { FPointArray.append(apointArray); }
    void Add(const TNPoint2dList& apointList) { FPointArray.append(apointList.FPointArray); }

    /// Inserts before aindex (0 to Count).
    void Insert(int aindex, const TNPoint2d& apoint);
    void Insert(int aindex, double ax, double ay) { Insert(aindex, TNPoint2d(ax, ay)); }
    void Insert(int aindex, const TNPoint2dArray& apointArray);
    void Insert(int aindex, const TNPoint2dList& apointList) { Insert(aindex, apointList.FPointArray); }

    void Delete(int aindex);
    void Delete(int aindex, int acount);
    void Clear() { FPointArray.clear(); }

    TNPoint2dList Copy(int aindex, int acount) const;
    TNPoint2dList Copy(int aindex) const { return Copy(aindex, GetCount() - aindex); }

private:
    TNPoint2dArray FPointArray;
};

} // namespace nlib
