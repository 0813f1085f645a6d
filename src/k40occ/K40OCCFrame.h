#pragma once

// What every export of the library shares: the two error frames, the guard of the frameless
// exports, handles and the placed-shape step. Kernel types are only declared here; their headers
// stay in the .cpp files.

#include <type_traits>

#include "k40occ/K40OCC.h"

class AIS_InteractiveObject;
class AIS_Shape;
class Standard_Transient;
class TopoDS_Shape;

namespace k40occ {

// Raises the library's own failure as a kernel failure, so it reaches the caller through the
// same frame as the kernel's.
[[noreturn]] void RaiseFailure(const char* text);

// Result style: runs work(context), which answers the new handle with its one reference. On
// success the handle goes into result->Handle and the answer is true; on failure the failure's
// printed form (or "OCC System Error"), cut to 255 characters, goes into result->Message.
bool RunResultFrame(TOCC_ResultData* result, TOCC_Handle (*work)(void*), void* context) noexcept;

// Callback style: runs work(context); a failure is reported once through callback (when not
// null) after the catch block has closed, with the failure's message string or "OCC System
// Error". Answers the handle from work, or 0 on failure. Nothing but the callback's own error
// leaves it: the program's callback raises one, which unwinds through the export.
// catchAll is the text for anything but a kernel failure.
TOCC_Handle RunCallbackFrame(TOCC_ErrorCallback callback, TOCC_Handle (*work)(void*),
                             void* context, const char* catchAll = "OCC System Error");

template <class F> bool ResultFrame(TOCC_ResultData* result, F&& work) noexcept
{
    using W = std::remove_reference_t<F>;
    return RunResultFrame(
        result, [](void* c) -> TOCC_Handle { return (*static_cast<W*>(c))(); }, &work);
}

template <class F>
TOCC_Handle CallbackFrame(TOCC_ErrorCallback callback, const char* catchAll, F&& work)
{
    using W = std::remove_reference_t<F>;
    return RunCallbackFrame(
        callback,
        [](void* c) -> TOCC_Handle {
            if constexpr (std::is_void_v<decltype((*static_cast<W*>(c))())>) {
                (*static_cast<W*>(c))();
                return 0;
            } else {
                return (*static_cast<W*>(c))();
            }
        },
        &work, catchAll);
}

template <class F> TOCC_Handle CallbackFrame(TOCC_ErrorCallback callback, F&& work)
{
    return CallbackFrame(callback, "OCC System Error", static_cast<F&&>(work));
}

// The exports without an error frame: nothing may cross the C boundary, so any failure answers
// the neutral value instead.
template <class R, class F> R Guarded(R neutral, F&& work) noexcept
{
    try {
        return work();
    } catch (...) {
        return neutral;
    }
}

template <class F> void Guarded(F&& work) noexcept
{
    try {
        work();
    } catch (...) {
    }
}

// The kernel object behind a handle; null for handle 0 or an object of another kind.
Standard_Transient* TransientOf(TOCC_Handle handle) noexcept;
AIS_InteractiveObject* InteractiveOf(TOCC_Handle handle) noexcept;
AIS_Shape* ShapeObjectOf(TOCC_Handle handle) noexcept;

// Hands an object out: one reference for the caller.
TOCC_Handle HandOut(AIS_InteractiveObject* object);

// Wraps a shape in a new displayable shape and hands it out.
TOCC_Handle NewShapeHandle(const TopoDS_Shape& shape);

// The shape of a displayable shape exactly where the viewer shows it: a copy whose location is
// replaced by the object's local transformation (the identity when it has none). A mirroring or
// scaling transformation is refused by the kernel.
TopoDS_Shape PlacedShape(const AIS_Shape& object);

} // namespace k40occ
