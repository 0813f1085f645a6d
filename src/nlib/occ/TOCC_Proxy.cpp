/*
 * Forwards viewer operations to the exports of K40OCC and turns reported failures into exceptions
 * on the program's side. In a callback-style call, RaiseOccError parks the message in a slot of
 * the calling thread while the export runs, and RaisePendingOccError throws it after the return.
 * Plain NLIB_OCC calls here do not use that route, and TestException2 reads a result record
 * instead. The viewer calls work on the proxy pointer that the constructor stored.
 */
#include "nlib/occ/TOCC_Proxy.h"

#include "nlib/occ/NLib5OccTypes.h"
#include "nlib/occ/OccCall.h"
#include "nlib/occ/OccExports.h"
#include "nlib/util/Exception.h"

#include <cstring>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

constexpr int kInitViewerAttempts = 6;

// The message of the callback during the export's call. One per thread: a callback runs on
// the thread that called the export.
struct TPendingError {
    // Kept apart from Message, because an error can be pending with an empty text.
    bool Set = false;
    QString Message;
};

thread_local TPendingError t_pending;

} // namespace

void RaiseOccError(const char* const* message) noexcept
{
    // A message still in the slot blocks later ones, so it has to be raised or discarded before
    // the next export call on this thread.
    if (t_pending.Set)
        return;
    // Set before the conversion, which may run out of memory: the failure then still counts, only
    // its text is lost.
    t_pending.Set = true;
    // Both levels may be null: the pointer to the message and the message itself.
    const char* text = message != nullptr ? *message : nullptr;
    try {
        t_pending.Message = text != nullptr && *text != '\0' ? QString::fromUtf8(text)
                                                             : u"Unknonw OCC Error"_s;
    } catch (...) {
        t_pending.Message.clear();
    }
}

void RaisePendingOccError()
{
    if (!t_pending.Set)
        return;
    // The text is moved out and the slot emptied before the throw, so the next call on this thread
    // does not meet an old error.
    QString message = std::move(t_pending.Message);
    DiscardPendingOccError();
    // A conversion that failed in RaiseOccError left the text empty; the fallback is supplied
    // here, where raising is allowed.
    if (message.isEmpty())
        message = u"Unknonw OCC Error"_s;
    throw Exception(message);
}

void DiscardPendingOccError() noexcept
{
    t_pending.Set = false;
    t_pending.Message = QString();
}

TOCC_Proxy::TOCC_Proxy()
{
    // The pointer is kept as a 64-bit integer; going through uintptr_t widens a 32-bit pointer
    // without sign extension. Proxy() reverses the cast.
    SetCppInstance(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(NLIB_OCC(OCC_Proxy_Create)())));
}

TOCC_Proxy::~TOCC_Proxy()
{
    m_diagnosticInformation.Clear();
    // A destructor cannot raise: a library that lacks the export keeps its proxy.
    try {
        NLIB_OCC(OCC_Proxy_Destroy)(Proxy());
    } catch (const Exception&) {
    }
}

::OccProxy* TOCC_Proxy::Proxy() const
{
    return reinterpret_cast<::OccProxy*>(static_cast<uintptr_t>(cppInstance()));
}

void TOCC_Proxy::InitViewer(TOCC_WindowHandle wnd)
{
    for (int attempt = 0; attempt < kInitViewerAttempts; ++attempt) {
        CallOccReporting(NLIB_OCC(OCC_Proxy_InitViewer), Proxy(), wnd);
        ReadDiagnosticInformation();
        // Diagnostic lines are the only sign of success. If the first two attempts yield none and
        // the third does, InitViewer has run three times on the same proxy.
        if (m_diagnosticInformation.Count() > 0)
            return;
    }
}

void TOCC_Proxy::ReadDiagnosticInformation()
{
    m_diagnosticInformation.Clear();
    // The first call tells the text's length; only a second call with that length hands out
    // the text, which stays K40OCC's own.
    int32_t length = 0;
    const char* text = nullptr;
    NLIB_OCC(OCC_Proxy_DiagnosticInformation)(Proxy(), &length, &text);
    if (length <= 0)
        return;
    // Reset so that the null check below judges the second call alone, not a pointer left by the
    // first.
    text = nullptr;
    NLIB_OCC(OCC_Proxy_DiagnosticInformation)(Proxy(), &length, &text);
    // The copy ends at the first zero byte or at length, whichever comes first: a length of 12
    // with a zero at offset 11 gives 11 bytes, and a text without terminator is not read past its
    // end.
    if (text != nullptr)
        m_diagnosticInformation.SetText(QString::fromUtf8(text, qsizetype(::strnlen(text, size_t(length)))));
}

int32_t TOCC_Proxy::UpdateCount() const
{
    return NLIB_OCC(OCC_Proxy_GetUpdateCount)(Proxy());
}

void TOCC_Proxy::SetUpdateCount(int32_t value)
{
    NLIB_OCC(OCC_Proxy_SetUpdateCount)(Proxy(), value);
}

// Needs a matching EndUpdate: after two calls, one EndUpdate leaves the count above 0 and the
// redraw still waits.
void TOCC_Proxy::BeginUpdate()
{
    NLIB_OCC(OCC_Proxy_BeginUpdate)(Proxy());
}

void TOCC_Proxy::EndUpdate()
{
    NLIB_OCC(OCC_Proxy_EndUpdate)(Proxy());
}

void TOCC_Proxy::ForceUpdate()
{
    CallOccReporting(NLIB_OCC(OCC_Proxy_ForceUpdate), Proxy());
}

void TOCC_Proxy::Redraw()
{
    CallOccReporting(NLIB_OCC(OCC_Proxy_Redraw), Proxy());
}

void TOCC_Proxy::ResizeView()
{
    CallOccReporting(NLIB_OCC(OCC_Proxy_ResizeView), Proxy());
}

// DoDisplay of a part ends here, so a kernel failure raises out of the display pass.
void TOCC_Proxy::Display(TOCC_Handle aisShape)
{
    CallOccReporting(NLIB_OCC(OCC_Proxy_Display), Proxy(), aisShape);
}

void TOCC_Proxy::RemoveAll()
{
    // The false asks for no redraw; a caller who wants the emptied view on screen calls Redraw
    // afterwards.
    CallOccReporting(NLIB_OCC(OCC_Proxy_RemoveAll), Proxy(), false);
}

// This and the following Get and Set pairs pass the caller's record by address. To change one
// field, read the record, edit it and set it back, since a setter hands over the whole record.
void TOCC_Proxy::GetBackgroundData(TOCC_BackgroundData& data)
{
    CallOccReporting(NLIB_OCC(OCC_Proxy_GetBackgroundData), Proxy(), &data);
}

void TOCC_Proxy::SetBackgroundData(const TOCC_BackgroundData& data)
{
    CallOccReporting(NLIB_OCC(OCC_Proxy_SetBackgroundData), Proxy(), &data);
}

void TOCC_Proxy::GetGridData(TOCC_GridData& data)
{
    CallOccReporting(NLIB_OCC(OCC_Proxy_GetGridData), Proxy(), &data);
}

void TOCC_Proxy::SetGridData(const TOCC_GridData& data)
{
    CallOccReporting(NLIB_OCC(OCC_Proxy_SetGridData), Proxy(), &data);
}

void TOCC_Proxy::GetFaceBoundaryData(TOCC_FaceBoundaryData& data)
{
    CallOccReporting(NLIB_OCC(OCC_Proxy_GetFaceBoundaryData), Proxy(), &data);
}

void TOCC_Proxy::SetFaceBoundaryData(const TOCC_FaceBoundaryData& data)
{
    CallOccReporting(NLIB_OCC(OCC_Proxy_SetFaceBoundaryData), Proxy(), &data);
}

// The axis is picked by the export and not by an argument, hence one pair for each of X, Y and Z.
void TOCC_Proxy::GetClipPlaneDataX(TOCC_ClipPlaneData& data)
{
    CallOccReporting(NLIB_OCC(OCC_Proxy_GetClipPlaneDataX), Proxy(), &data);
}

void TOCC_Proxy::SetClipPlaneDataX(const TOCC_ClipPlaneData& data)
{
    CallOccReporting(NLIB_OCC(OCC_Proxy_SetClipPlaneDataX), Proxy(), &data);
}

void TOCC_Proxy::GetClipPlaneDataY(TOCC_ClipPlaneData& data)
{
    CallOccReporting(NLIB_OCC(OCC_Proxy_GetClipPlaneDataY), Proxy(), &data);
}

void TOCC_Proxy::SetClipPlaneDataY(const TOCC_ClipPlaneData& data)
{
    CallOccReporting(NLIB_OCC(OCC_Proxy_SetClipPlaneDataY), Proxy(), &data);
}

void TOCC_Proxy::GetClipPlaneDataZ(TOCC_ClipPlaneData& data)
{
    CallOccReporting(NLIB_OCC(OCC_Proxy_GetClipPlaneDataZ), Proxy(), &data);
}

void TOCC_Proxy::SetClipPlaneDataZ(const TOCC_ClipPlaneData& data)
{
    CallOccReporting(NLIB_OCC(OCC_Proxy_SetClipPlaneDataZ), Proxy(), &data);
}

void TOCC_Proxy::Pan(int32_t ax, int32_t ay)
{
    CallOccReporting(NLIB_OCC(OCC_Proxy_Pan), Proxy(), ax, ay);
}

// Opens a rotation at a start point; Rotation then takes the points that follow, so this call
// comes first.
void TOCC_Proxy::StartRotation(int32_t ax, int32_t ay)
{
    CallOccReporting(NLIB_OCC(OCC_Proxy_StartRotation), Proxy(), ax, ay);
}

void TOCC_Proxy::Rotation(int32_t ax, int32_t ay)
{
    CallOccReporting(NLIB_OCC(OCC_Proxy_Rotation), Proxy(), ax, ay);
}

// Nothing here sorts the corners: a drag from (300, 200) to (100, 50) must be passed as 100, 50,
// 300, 200.
void TOCC_Proxy::WindowFitAll(int32_t axMin, int32_t ayMin, int32_t axMax, int32_t ayMax)
{
    CallOccReporting(NLIB_OCC(OCC_Proxy_WindowFitAll), Proxy(), axMin, ayMin, axMax, ayMax);
}

void TOCC_Proxy::Zoom(double aZoom)
{
    CallOccReporting(NLIB_OCC(OCC_Proxy_Zoom), Proxy(), aZoom);
}

void TOCC_Proxy::ZoomAllView()
{
    CallOccReporting(NLIB_OCC(OCC_Proxy_ZoomAllView), Proxy());
}

void TOCC_Proxy::AxoView()
{
    CallOccReporting(NLIB_OCC(OCC_Proxy_AxoView), Proxy());
}

void TOCC_Proxy::BackView()
{
    CallOccReporting(NLIB_OCC(OCC_Proxy_BackView), Proxy());
}

void TOCC_Proxy::BottomView()
{
    CallOccReporting(NLIB_OCC(OCC_Proxy_BottomView), Proxy());
}

void TOCC_Proxy::FrontView()
{
    CallOccReporting(NLIB_OCC(OCC_Proxy_FrontView), Proxy());
}

void TOCC_Proxy::LeftView()
{
    CallOccReporting(NLIB_OCC(OCC_Proxy_LeftView), Proxy());
}

void TOCC_Proxy::RightView()
{
    CallOccReporting(NLIB_OCC(OCC_Proxy_RightView), Proxy());
}

void TOCC_Proxy::TopView()
{
    CallOccReporting(NLIB_OCC(OCC_Proxy_TopView), Proxy());
}

// Places a shape through the viewer proxy, whereas DoArrange of parts and planes sets the location
// on the object itself and needs no proxy.
void TOCC_Proxy::SetLocation(TOCC_Handle shape, const TOCC_Matrix34Data& matrix34Data)
{
    CallOccReporting(NLIB_OCC(OCC_Proxy_SetLocation), Proxy(), shape, &matrix34Data);
}

// The plane node supplies viewSize anew at each display, as its creation takes no size.
void TOCC_Proxy::DisplayAIS_Plan(TOCC_Handle aisPlane, double viewSize)
{
    NLIB_OCC(OCC_AIS_Plan_Display)(Proxy(), aisPlane, viewSize);
}

void TOCC_Proxy::TestFunct()
{
    NLIB_OCC(OCC_Proxy_TestFunct)(Proxy());
}

void TOCC_Proxy::TestException1()
{
    CallOccReporting(NLIB_OCC(OCC_Proxy_TestException1));
}

void TOCC_Proxy::TestException2()
{
    TOCC_ResultData result;
    // Cleared first, because the message alone decides below whether to raise; the nodes' make
    // passes go by a bool instead.
    Clear(result);
    NLIB_OCC(OCC_Proxy_TestException2)(&result);
    const QString message = ResultMessage(result);
    if (!message.isEmpty())
        throw Exception(message);
}

} // namespace nlib
