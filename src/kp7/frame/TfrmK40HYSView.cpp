/*
 * Lays out a two-sided view, with a scrollable settings page on the left and a drawing under a tab
 * bar on the right. The drawing comes from a factory and may be missing, so each use of it is
 * guarded. SetData passes the separator to the drawing and calls UpdateMain; updMain then resets
 * both tab controls and asks for updGraphic, which chooses the visible parts and redraws.
 */
#include "kp7/frame/TfrmK40HYSView.h"

#include "k40/hys/Tk40HYS.h"
#include "kp7/frame/IKP7ProductDrawing.h"
#include "nlib/util/ExceptionHandler.h"

#include <QBoxLayout>
#include <QScrollArea>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>

namespace kp7 {

using namespace Qt::StringLiterals;
using tdb40::Tk40GraphicPart;

TfrmK40HYSView::TfrmK40HYSView(QWidget* owner, const QString& name)
    : TNLCustomFrame(owner, name.isEmpty() ? u"frmK40HYSView"_s : name)
{
    auto* frame = new QHBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(u"Splitter1"_s);
    Splitter1->setChildrenCollapsible(false);
    frame->addWidget(Splitter1);

    pcMain = new QTabWidget(Splitter1);
    pcMain->setObjectName(u"pcMain"_s);
    // The data scroll beside the drawing when the window is lower than they are tall.
    auto* standardScroll = new QScrollArea(pcMain);
    standardScroll->setFrameShape(QFrame::NoFrame);
    standardScroll->setWidgetResizable(true);
    standardScroll->setFocusPolicy(Qt::NoFocus);
    tsStandard = new QWidget(standardScroll);
    tsStandard->setObjectName(u"tsStandard"_s);
    auto* standard = new QVBoxLayout(tsStandard);
    standard->setContentsMargins(0, 0, 0, 0);
    standardScroll->setWidget(tsStandard);
    pcMain->addTab(standardScroll, u"Standard"_s);
    pcMain->setMinimumWidth(400);
    Splitter1->addWidget(pcMain);

    auto* right = new QWidget(Splitter1);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(0);
    tcPainter = new QTabBar(right);
    tcPainter->setObjectName(u"tcPainter"_s);
    tcPainter->addTab(u"Weiche"_s);
    rightLayout->addWidget(tcPainter);
    pDrawing = new QWidget(right);
    pDrawing->setObjectName(u"pDrawing"_s);
    auto* drawingLayout = new QVBoxLayout(pDrawing);
    drawingLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(pDrawing, 1);
    Splitter1->addWidget(right);
    // Index 1 is the drawing side: it takes the extra width when the window grows, while the page
    // control keeps at least 400.
    Splitter1->setStretchFactor(1, 1);
    // Both an unset factory and a factory that returns null leave FDrawing null, and the view then
    // works without a drawing.
    if (ProductDrawingFactory()) {
        FDrawing = ProductDrawingFactory()(pDrawing);
        if (FDrawing) {
            drawingLayout->addWidget(FDrawing->DrawingFrame());
            FDrawing->SetContextCaption(GetContextCaption());
        }
    }
    // Connected after the tab "Weiche" was added, because QTabBar reports a current change for its
    // first tab too.
    QObject::connect(tcPainter, &QTabBar::currentChanged, this, nlib::Guarded([this] { tcPainterChange(); }));
    RegisterUpd(&TfrmK40HYSView::updGraphic, 0);
}

QString TfrmK40HYSView::GetContextCaption() const { return u"HYS"_s; }

void TfrmK40HYSView::SetData(nlib::TObject* data)
{
    FK40HYS = dynamic_cast<k40::Tk40HYS*>(data);
    TNLCustomFrame::SetData(FK40HYS);
    if (FDrawing)
        FDrawing->SetDrawingData(FK40HYS);
    UpdateMain();
}

void TfrmK40HYSView::updMain()
{
    TNLCustomFrame::updMain();
    if (FDrawing) {
        FDrawing->SetViewSidesVisible(true, false, true, true);
        FDrawing->MergeBars(FK40HYS != nullptr);
    }
    pcMain->setCurrentIndex(0);
    tcPainter->setCurrentIndex(0);
    Upd(&TfrmK40HYSView::updGraphic);
}

void TfrmK40HYSView::updGraphic()
{
    // The part flags are set before UpdateGraphic so that the redraw uses them. Without a
    // separator, or with another tab current, they stay as they are and only the redraw runs.
    if (FK40HYS && tcPainter->currentIndex() == 0) {
        FK40HYS->SetPreviewPart(Tk40GraphicPart::HYS, true);
        FK40HYS->SetPreviewPart(Tk40GraphicPart::DuesenrohrOben, false);
        FK40HYS->SetPreviewPart(Tk40GraphicPart::DuesenrohrUnten, false);
    }
    if (FDrawing)
        FDrawing->UpdateGraphic();
}

void TfrmK40HYSView::tcPainterChange()
{
    // A tab change during an update is dropped; updMain asks for updGraphic itself after setting
    // the tab back to 0.
    if (IsUpdating())
        return;
    Upd(&TfrmK40HYSView::updGraphic);
}

} // namespace kp7
