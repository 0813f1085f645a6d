/*
 * Runs the work of the exports inside two error frames and converts between kernel objects and the
 * integer handles a caller holds. Work arrives as a function pointer with a context; what it
 * raises becomes text, which one frame stores in the result record and the other passes to the
 * callback. New objects leave through HandOut with one counted reference, and later calls find
 * them again through TransientOf and its two typed variants.
 */
#include "k40occ/K40OCCFrame.h"

#include <AIS_Shape.hxx>
#include <Standard_Failure.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Shape.hxx>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>

namespace k40occ {

namespace {

const char* const SystemError = "OCC System Error";

void CopyMessage(TOCC_ResultData* result, const std::string& text) noexcept
{
    // One byte is kept for the closing zero: of 300 characters 255 are copied and the zero goes to
    // index 255.
    const std::size_t n = std::min<std::size_t>(text.size(), sizeof(result->Message) - 1);
    std::memcpy(result->Message, text.data(), n);
    result->Message[n] = '\0';
}

} // namespace

void RaiseFailure(const char* text)
{
    throw Standard_Failure(text);
}

bool RunResultFrame(TOCC_ResultData* result, TOCC_Handle (*work)(void*), void* context) noexcept
{
    try {
        const TOCC_Handle handle = work(context);
        result->Handle = handle;
        return true;
    } catch (const Standard_Failure& failure) {
        // Printing may allocate and so fail; an exception leaving this noexcept function would end
        // the process, so the fixed text stands in.
        try {
            std::ostringstream printed;
            failure.Print(printed);
            CopyMessage(result, printed.str());
        } catch (...) {
            CopyMessage(result, SystemError);
        }
    } catch (...) {
        CopyMessage(result, SystemError);
    }
    return false;
}

TOCC_Handle RunCallbackFrame(TOCC_ErrorCallback callback, TOCC_Handle (*work)(void*),
                             void* context, const char* catchAll)
{
    // The message is kept until after the catch block: the caller's callback may raise an error
    // of its own and unwind through this export, so it must be the last thing done here.
    std::string message;
    try {
        return work(context);
    } catch (const Standard_Failure& failure) {
        try {
            message = failure.GetMessageString();
        } catch (...) {
            message = SystemError;
        }
    } catch (...) {
        try {
            message = catchAll;
        } catch (...) {
        }
    }
    if (callback != nullptr) {
        const char* text = message.c_str();
        callback(&text);
    }
    return 0;
}

Standard_Transient* TransientOf(TOCC_Handle handle) noexcept
{
    return reinterpret_cast<Standard_Transient*>(static_cast<std::uintptr_t>(handle));
}

AIS_InteractiveObject* InteractiveOf(TOCC_Handle handle) noexcept
{
    // dynamic_cast reads the object itself, so a non-zero handle must still be alive.
    return dynamic_cast<AIS_InteractiveObject*>(TransientOf(handle));
}

AIS_Shape* ShapeObjectOf(TOCC_Handle handle) noexcept
{
    return dynamic_cast<AIS_Shape*>(TransientOf(handle));
}

TOCC_Handle HandOut(AIS_InteractiveObject* object)
{
    object->IncrementRefCounter();
    // The cast to Standard_Transient comes first because TransientOf turns the number back into
    // exactly that base pointer.
    return static_cast<TOCC_Handle>(reinterpret_cast<std::uintptr_t>(
        static_cast<Standard_Transient*>(object)));
}

TOCC_Handle NewShapeHandle(const TopoDS_Shape& shape)
{
    // The count is 1 while object holds it, 2 after HandOut and 1 again on return: the caller's
    // reference.
    Handle(AIS_Shape) object = new AIS_Shape(shape);
    return HandOut(object.get());
}

TopoDS_Shape PlacedShape(const AIS_Shape& object)
{
    const Handle(TopLoc_Datum3D)& datum = object.LocalTransformationGeom();
    const TopLoc_Location location = datum.IsNull() ? TopLoc_Location() : TopLoc_Location(datum);
    TopoDS_Shape placed = object.Shape();
    placed.Location(location);
    return placed;
}

} // namespace k40occ
