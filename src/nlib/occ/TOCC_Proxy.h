#pragma once

#include "k40occ/K40OCC.h"
#include "nlib/occ/TNLcppObject.h"
#include "nlib/util/TStringList.h"

#include <cstdint>

namespace nlib {

/// The error callback passed to every callback-style export of K40OCC. An exception must not
/// unwind through the library's C frames, so it only keeps the message ("Unknonw OCC Error" for
/// none or an empty one) and returns; the program's wrapper of the export raises it as an
/// Exception once the export has returned (RaisePendingOccError). The first message of a call
/// wins.
void RaiseOccError(const char* const* message) noexcept;
/// Raises the message RaiseOccError kept, as an Exception, and forgets it; nothing when none.
void RaisePendingOccError();
/// Forgets a kept message without raising it.
void DiscardPendingOccError() noexcept;

/// The program's handle on the one 3-D viewer inside K40OCC: each operation is one call of an
/// OCC_Proxy_* export on the viewer proxy that K40OCC created (cppInstance). An operation whose
/// export reports failures through the callback raises an Exception with the kernel's message.
/// Created by TOCC once every library loaded; freed before the libraries are unloaded.
class TOCC_Proxy : public TNLcppObject {
public:
    /// Creates the viewer proxy in K40OCC (cppInstance 0 when it could not).
    TOCC_Proxy();
    /// Hands the viewer proxy back to K40OCC.
    ~TOCC_Proxy() override;

    /// Sets the viewer up on the window, in up to six attempts until the viewer reports its
    /// diagnostics; without any after the sixth it returns all the same. A failure raises out
    /// of the attempt that failed.
    void InitViewer(TOCC_WindowHandle wnd);
    /// The viewer's diagnostics of the last InitViewer, one entry per line.
    const TStringList& DiagnosticInformation() const { return m_diagnosticInformation; }

    int32_t UpdateCount() const;
    void SetUpdateCount(int32_t value);
    void BeginUpdate();
    /// The viewer redraws when the count returns to 0.
    void EndUpdate();
    void ForceUpdate();
    void Redraw();
    void ResizeView();
    void Display(TOCC_Handle aisShape);
    /// Removes every displayed object without a redraw.
    void RemoveAll();

    void GetBackgroundData(TOCC_BackgroundData& data);
    void SetBackgroundData(const TOCC_BackgroundData& data);
    void GetGridData(TOCC_GridData& data);
    void SetGridData(const TOCC_GridData& data);
    void GetFaceBoundaryData(TOCC_FaceBoundaryData& data);
    void SetFaceBoundaryData(const TOCC_FaceBoundaryData& data);
    void GetClipPlaneDataX(TOCC_ClipPlaneData& data);
    void SetClipPlaneDataX(const TOCC_ClipPlaneData& data);
    void GetClipPlaneDataY(TOCC_ClipPlaneData& data);
    void SetClipPlaneDataY(const TOCC_ClipPlaneData& data);
    void GetClipPlaneDataZ(TOCC_ClipPlaneData& data);
    void SetClipPlaneDataZ(const TOCC_ClipPlaneData& data);

    void Pan(int32_t ax, int32_t ay);
    void StartRotation(int32_t ax, int32_t ay);
    void Rotation(int32_t ax, int32_t ay);
    void WindowFitAll(int32_t axMin, int32_t ayMin, int32_t axMax, int32_t ayMax);
    void Zoom(double aZoom);
    void ZoomAllView();
    void AxoView();
    void BackView();
    void BottomView();
    void FrontView();
    void LeftView();
    void RightView();
    void TopView();
    void SetLocation(TOCC_Handle shape, const TOCC_Matrix34Data& matrix34Data);
    void DisplayAIS_Plan(TOCC_Handle aisPlane, double viewSize);

    void TestFunct();
    /// Always fails inside K40OCC: raises "OccProxy_TestException1".
    void TestException1();
    /// Always fails inside K40OCC with a message in the result record, raised as an Exception.
    void TestException2();

private:
    ::OccProxy* Proxy() const;
    void ReadDiagnosticInformation();

    TStringList m_diagnosticInformation;
};

} // namespace nlib
