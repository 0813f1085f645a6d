/*
 * Keeps a point list consistent by checking indices and ranges before the shared storage is
 * touched, so a call that raises leaves the list as it was. Equality of points is the tolerant one
 * of TNPoint2d.
 */
#include "nlib/geom2d/TNPoint2dList.h"

#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"

namespace nlib {

namespace {

[[noreturn]] void RaiseIndex(int index, int count)
{
    throw EArgumentOutOfRange(Format(u"Point index %d out of range (Count %d)", {index, count}, TFormatSettings::EnUS()));
}

[[noreturn]] void RaiseRange(int index, int count, int listCount)
{
    throw EArgumentOutOfRange(
        Format(u"Point range %d, %d out of range (Count %d)", {index, count, listCount}, TFormatSettings::EnUS()));
}

} // namespace

TNPoint2dList::TNPoint2dList(int acount)
{
    SetCount(acount);
}

bool TNPoint2dList::Contains(const TNPoint2d& apoint) const
{
    for (const TNPoint2d& p : FPointArray)
        if (p == apoint)
            return true;
    return false;
}

void TNPoint2dList::SetCount(int acount)
{
    if (acount < 0)
        RaiseIndex(acount, GetCount());
    FPointArray.resize(acount);
}

TNPoint2d TNPoint2dList::GetPoint(int index) const
{
    if (index < 0 || index >= GetCount())
        RaiseIndex(index, GetCount());
    return FPointArray.at(index);
}

void TNPoint2dList::SetPoint(int index, const TNPoint2d& apoint)
{
    if (index < 0)
        RaiseIndex(index, GetCount());
    // Setting index 5 in a list of 2 grows it to 6 and leaves points 2 to 4 at (0, 0).
    if (index >= GetCount())
        FPointArray.resize(index + 1);
    FPointArray[index] = apoint;
}

void TNPoint2dList::Insert(int aindex, const TNPoint2d& apoint)
{
    if (aindex < 0 || aindex > GetCount())
        RaiseIndex(aindex, GetCount());
    FPointArray.insert(aindex, apoint);
}

void TNPoint2dList::Insert(int aindex, const TNPoint2dArray& apointArray)
{
    if (aindex < 0 || aindex > GetCount())
        RaiseIndex(aindex, GetCount());
    const TNPoint2dArray added = apointArray; // the source may be this very list
    // The target moves on with i, which keeps the source order; a fixed aindex would reverse it.
    for (qsizetype i = 0; i < added.size(); ++i)
        FPointArray.insert(aindex + i, added.at(i));
}

void TNPoint2dList::Delete(int aindex)
{
    if (aindex < 0)
        RaiseIndex(aindex, GetCount());
    if (aindex < GetCount())
        FPointArray.removeAt(aindex);
}

void TNPoint2dList::Delete(int aindex, int acount)
{
    // Subtracting avoids the overflow that aindex + acount could run into. With 5 points, index 3
    // and count 3 raise because 3 > 2, while index 5 and count 0 pass as an empty range.
    if (aindex < 0 || acount < 0 || aindex > GetCount() - acount)
        RaiseRange(aindex, acount, GetCount());
    FPointArray.remove(aindex, acount);
}

TNPoint2dList TNPoint2dList::Copy(int aindex, int acount) const
{
    if (aindex < 0 || acount < 0 || aindex > GetCount() - acount)
        RaiseRange(aindex, acount, GetCount());
    return TNPoint2dList(FPointArray.mid(aindex, acount));
}

} // namespace nlib
