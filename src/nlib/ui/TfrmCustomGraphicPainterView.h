#pragma once

#include "nlib/ui/TfrmCustomPainterView.h"

#include <QList>

#include <functional>

namespace nlib {

class TObject;
class TNLGraphicElement;

using TSelectionChangeEvent = std::function<void(QObject* ASender, const QList<TObject*>& ASelectList)>;
using TChangeSceneEvent = std::function<void(QObject* ASender, bool AUp)>;

/// Shows its own deep copy of one vector graphic: the world rectangle, the view point per view
/// mode, the painter start per view mode, rubber-band selection of the graphic's data objects,
/// mouse-wheel zoom and scrolling, and the metafile and DXF exports. The exports build the file
/// in memory and replace the target through a temporary file beside it, so a failure leaves
/// the old file whole.
class TfrmCustomGraphicPainterView : public TfrmCustomPainterView {
public:
    explicit TfrmCustomGraphicPainterView(QWidget* owner = nullptr, const QString& name = {});
    ~TfrmCustomGraphicPainterView() override;

    TNLGraphicElement* Graphic() const { return m_graphic; }
    /// Keeps a deep copy of AValue (none for none).
    void SetGraphic(TNLGraphicElement* AValue);
    void UnSelect();
    void CopyAsEmf(const TNLRect2d& ABorder, TNLStyleSheet* AStyleSheet);
    void SaveAsEmf(const QString& AFileName, const TNLRect2d& ABorder, TNLStyleSheet* AStyleSheet);
    void SaveAsDXF(const QString& AFileName, const TNLRect2d& ABorder, TNLStyleSheet* AStyleSheet);
    /// The device margin the fitted view uses (measured at the last fitted paint).
    const TNLRect2d& FittedMargin() const { return m_fitMargin; }
    /// The scale and resolution of the metafile exports for a graphic of that outer rectangle.
    static void EmfScale(const TNLRect2d& AOuterRect, double& AScale, int32_t& APixelsPerInch);

    TSelectionChangeEvent OnSelectionChange;
    TChangeSceneEvent OnChangeScene;
    bool EnabledMouseWheel = true;
    int SceneChangeCount() const { return m_sceneChangeCount; }

    TNLRect2d GetWorldRect() override;
    void UpdateViewPoint() override;
    bool DoBeginPaint() override;
    void DoPaintContent() override;
    void DoEndPaint() override;
    void DoSelectRect() override;
    void DoClearSelection() override;
    void DoChangeView(TNLViewMode& AViewMode, double& AZoom) override;
    /// One wheel notch (WheelDelta ±120); AMousePos in global screen coordinates.
    void FrameMouseWheel(QObject* Sender, TNLShiftState AShift, int WheelDelta, const QPoint& AMousePos,
                         bool& Handled);

protected:
    /// Collects the wheel's angle until a notch of 120 is full, then hands each notch on.
    void wheelEvent(QWheelEvent* event) override;

private:
    bool TakesWheel(const QPoint& AMousePos) const;
    /// The device margin of the fitted view: the set margin, grown until everything the
    /// graphic draws (texts, labels and dimensions beyond its world rectangle) is inside.
    TNLRect2d FitMargin();

    TNLGraphicElement* m_graphic = nullptr;
    int m_sceneChangeCount = 0;
    int m_wheelRest = 0;
    // The fit margin is measured by painting; it holds while graphic, sheet, size and set
    // margin stay.
    struct TFitKey {
        const void* Graphic = nullptr;
        const void* StyleSheet = nullptr;
        TNLRect2d Clip;
        TNLRect2d Margin;
    };
    bool m_fitValid = false;
    TFitKey m_fitKey;
    TNLRect2d m_fitMargin;
};

} // namespace nlib
