#pragma once

#include "nlib/ui/TfrmCustomGraphicPainterView.h"

namespace kp7 {

/// The painter view of the product drawings: the zero point shown over the program's
/// background gradient (185/228/231 to 245/249/253).
class TfrmK40GraphicPainterView : public nlib::TfrmCustomGraphicPainterView {
public:
    explicit TfrmK40GraphicPainterView(QWidget* owner = nullptr, const QString& name = {});
};

} // namespace kp7
