#pragma once

#include "nlib/ui/TfrmCustomGraphicPainterView.h"

class QLabel;
class QSlider;
class QToolButton;

namespace nlib {

/// The graphic view with its footer: copy button, mouse-mode buttons, fit button, zoom label and
/// a zoom track bar that is linear up to 100 % and quadratic above, so that 100 % to MaxZoom
/// takes the upper half of the bar.
class TfrmGraphicView : public TfrmCustomGraphicPainterView {
public:
    explicit TfrmGraphicView(QWidget* owner = nullptr, const QString& name = {});

    /// The track bar position of a zoom and the zoom of a position (range 8 to 200).
    static int ZoomToPosition(double AZoom, double AMaxZoom);
    static double PositionToZoom(int APosition, double AMaxZoom);

    void bCopyClick();
    void bSelectClick();
    void bMoveClick();
    void bZoomClick();
    void bZoom100Click();
    void dxZoomTrackBar1PropertiesChange();
    void updButtons() override;

    QWidget* pFooter = nullptr;
    QWidget* pZoom = nullptr;
    QToolButton* bSelect = nullptr;
    QToolButton* bMove = nullptr;
    QToolButton* bZoom = nullptr;
    QToolButton* bZoom100 = nullptr;
    QLabel* lZoom = nullptr;
    QSlider* dxZoomTrackBar1 = nullptr;
    QToolButton* bCopy = nullptr;
};

} // namespace nlib
