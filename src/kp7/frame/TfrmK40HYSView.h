#pragma once

#include "nlib/ui/TNLCustomFrame.h"

class QSplitter;
class QTabBar;
class QTabWidget;

namespace k40 {
class Tk40HYS;
}

namespace kp7 {

class IKP7ProductDrawing;

/// The model view of a hydraulic separator ("HYS Modell"): the separator's drawing with the
/// tab "Weiche", and on the left a page control whose page "Standard" holds the separator's
/// settings (supplied by the application-layer descendant).
///
/// The drawing area is filled by the product drawing view that ProductDrawingFactory makes.
class TfrmK40HYSView : public nlib::TNLCustomFrame {
public:
    explicit TfrmK40HYSView(QWidget* owner = nullptr, const QString& name = {});

    virtual QString GetContextCaption() const;
    /// A separator only (anything else is taken as none).
    void SetData(nlib::TObject* data) override;
    k40::Tk40HYS* K40HYS() const { return FK40HYS; }
    void updMain() override;
    /// With "Weiche" active the drawing shows the separator and neither nozzle pipe.
    virtual void updGraphic();
    void tcPainterChange();

    IKP7ProductDrawing* Drawing() const { return FDrawing; }

    QSplitter* Splitter1 = nullptr;
    QTabWidget* pcMain = nullptr;
    QWidget* tsStandard = nullptr;
    QTabBar* tcPainter = nullptr;
    QWidget* pDrawing = nullptr;

private:
    k40::Tk40HYS* FK40HYS = nullptr;
    IKP7ProductDrawing* FDrawing = nullptr;
};

} // namespace kp7
