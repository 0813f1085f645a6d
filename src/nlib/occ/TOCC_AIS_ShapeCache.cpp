/*
 * Keeps one counted reference per hash on shapes of the 3-D kernel and hands out clones or links
 * of them. Add takes over a reference and replaces what the hash held before; Get leaves the
 * cached item as it is.
 */
#include "nlib/occ/TOCC_AIS_ShapeCache.h"

#include "nlib/occ/OccCall.h"
#include "nlib/occ/OccExports.h"

namespace nlib {

TOCC_AIS_ShapeCache::~TOCC_AIS_ShapeCache()
{
    // An exception leaving a destructor would end the program.
    try {
        Clear();
    } catch (const Exception&) {
        // K40OCC already gone: its objects went with it
    }
}

void TOCC_AIS_ShapeCache::Clear()
{
    std::lock_guard guard(m_lock);
    std::vector<TOCC_AIS_ShapeCacheItem> items;
    // The list is emptied before the releases, so a release that throws cannot lead to a second
    // one when the destructor clears again.
    items.swap(m_items);
    for (const TOCC_AIS_ShapeCacheItem& item : items)
        if (item.AIS_Shape != 0)
            NLIB_OCC(OCC_Standard_Transient_DecrementRefCounter)(item.AIS_Shape);
}

int32_t TOCC_AIS_ShapeCache::IndexOf(const QString& hash) const
{
    for (int32_t i = int32_t(m_items.size()) - 1; i >= 0; --i)
        if (m_items[size_t(i)].Hash == hash)
            return i;
    return -1;
}

TOCC_Handle TOCC_AIS_ShapeCache::Add(const QString& hash, TOCC_Handle shape)
{
    std::lock_guard guard(m_lock);
    const int32_t index = IndexOf(hash);
    if (index < 0) {
        m_items.push_back({hash, shape});
    } else {
        TOCC_AIS_ShapeCacheItem& item = m_items[size_t(index)];
        // Adding the very shape already cached must not release it, because the item goes on
        // holding it.
        if (item.AIS_Shape != 0 && item.AIS_Shape != shape)
            NLIB_OCC(OCC_Standard_Transient_DecrementRefCounter)(item.AIS_Shape);
        item.AIS_Shape = shape;
    }
    return CallOccReporting(NLIB_OCC(OCC_AIS_Shape_Clone), shape);
}

TOCC_Handle TOCC_AIS_ShapeCache::Get(const QString& hash) const
{
    const int32_t index = IndexOf(hash);
    if (index < 0)
        return 0;
    return CallOccReporting(NLIB_OCC(OCC_AIS_Shape_Link), m_items[size_t(index)].AIS_Shape);
}

} // namespace nlib
