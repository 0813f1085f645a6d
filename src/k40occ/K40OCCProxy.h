#pragma once

// What the viewer settings need of a viewer proxy: its kernel objects (null while it has none)
// and its update bracket. The proxy itself stays in its own .cpp file.

#include <type_traits>

#include "k40occ/K40OCC.h"

class AIS_InteractiveContext;
class Graphic3d_ClipPlane;
class V3d_View;
class V3d_Viewer;

namespace k40occ {

V3d_Viewer* ViewerOf(OccProxy* proxy) noexcept;
V3d_View* ViewOf(OccProxy* proxy) noexcept;
AIS_InteractiveContext* ContextOf(OccProxy* proxy) noexcept;
// axis 0 = X, 1 = Y, 2 = Z
Graphic3d_ClipPlane* ClipPlaneOf(OccProxy* proxy, int axis) noexcept;

// Runs work(context) inside an update bracket of the proxy: the count is raised before and
// lowered after, also when work fails; only a successful end at count 0 redraws.
void Bracketed(OccProxy* proxy, void (*work)(void*), void* context);

template <class F> void Bracketed(OccProxy* proxy, F&& work)
{
    using W = std::remove_reference_t<F>;
    Bracketed(proxy, [](void* c) { (*static_cast<W*>(c))(); }, &work);
}

} // namespace k40occ
