/*
 * Only presets a base view: the constructor turns on the zero point and sets two background
 * colours, and everything else comes from the base class.
 */
#include "kp7/frame/TfrmK40GraphicPainterView.h"

using namespace Qt::StringLiterals;

namespace kp7 {

TfrmK40GraphicPainterView::TfrmK40GraphicPainterView(QWidget* owner, const QString& name)
    : nlib::TfrmCustomGraphicPainterView(owner, name.isEmpty() ? u"frmK40GraphicPainterView"_s : name)
{
    ShowZeroPoint = true;
    BackgroundColor1 = nlib::RGBToColor(0xB9E4E7); // red 185, green 228, blue 231
    BackgroundColor2 = nlib::RGBToColor(0xF5F9FD); // red 245, green 249, blue 253
}

} // namespace kp7
