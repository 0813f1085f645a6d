#pragma once

#include "k40occ/K40OCC.h"

#include <QString>

#include <mutex>
#include <vector>

namespace nlib {

struct TOCC_AIS_ShapeCacheItem {
    QString Hash;
    TOCC_Handle AIS_Shape = 0; ///< one reference owned by the cache
};

/// The geometries the parts of one 3-D document share by hash: each hash once, each item
/// holding one reference on a shape that no part displays (parts get deep copies or links).
/// Lookup is exact and case-sensitive, newest first.
class TOCC_AIS_ShapeCache {
public:
    TOCC_AIS_ShapeCache() = default;
    ~TOCC_AIS_ShapeCache();
    TOCC_AIS_ShapeCache(const TOCC_AIS_ShapeCache&) = delete;
    TOCC_AIS_ShapeCache& operator=(const TOCC_AIS_ShapeCache&) = delete;

    /// Releases every cached shape.
    void Clear();
    /// The cache takes over the caller's reference on `shape` under `hash` (replacing and
    /// releasing a shape already cached there) and answers a deep copy with one reference for
    /// the caller.
    TOCC_Handle Add(const QString& hash, TOCC_Handle shape);
    /// A link to the cached geometry with one reference for the caller; 0 when not cached.
    TOCC_Handle Get(const QString& hash) const;
    int32_t Count() const { return int32_t(m_items.size()); }

private:
    int32_t IndexOf(const QString& hash) const;

    std::vector<TOCC_AIS_ShapeCacheItem> m_items;
    std::mutex m_lock;
};

} // namespace nlib
