/*
 * Adds a footer to the graphic view from which the user copies the drawing, picks a mouse mode,
 * fits the view and sets the zoom. Control runs in a loop: a click or a slider move calls a setter
 * of the base view, and updButtons later writes the resulting mode and zoom back into the buttons,
 * the label and the bar. The widgets hold no state of their own that counts; the base view's mouse
 * mode, view mode and zoom do. ZoomToPosition and PositionToZoom are inverse to each other apart
 * from rounding.
 */
#include "nlib/ui/TfrmGraphicView.h"

#include "nlib/graphics/TNLPainter.h"
#include "nlib/util/ExceptionHandler.h"
#include "nlib/util/Format.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace nlib {

namespace {

QToolButton* Button(QWidget* parent, const QString& name, const QString& picture)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setFixedSize(24, 24);
    b->setAutoRaise(true);
    b->setIcon(QIcon(u":/nlib/ui/"_qs + picture + u".png"_qs));
    b->setIconSize(QSize(16, 16));
    return b;
}

} // namespace

TfrmGraphicView::TfrmGraphicView(QWidget* owner, const QString& name) : TfrmCustomGraphicPainterView(owner, name)
{
    pFooter = new QWidget(this);
    pFooter->setObjectName(u"pFooter"_qs);
    pFooter->setFixedHeight(32);
    auto* footer = new QHBoxLayout(pFooter);
    footer->setContentsMargins(4, 4, 0, 4);
    footer->setSpacing(2);
    bCopy = Button(pFooter, u"bCopy"_qs, u"GRAPHICCOPY"_qs);
    bCopy->setToolTip(u"Zeichnung in die Zwischenablage kopieren."_qs);
    footer->addWidget(bCopy);
    // The stretch takes the free width, so the copy button stays at the left and the zoom panel at
    // the right edge.
    footer->addStretch(1);

    pZoom = new QWidget(pFooter);
    pZoom->setObjectName(u"pZoom"_qs);
    pZoom->setFixedWidth(384);
    auto* zoom = new QHBoxLayout(pZoom);
    zoom->setContentsMargins(0, 0, 4, 0);
    zoom->setSpacing(2);
    // Groups whose buttons may all be up: each shows the state updButtons gives it.
    bSelect = Button(pZoom, u"bSelect"_qs, u"GRAPHICSELECT"_qs);
    bMove = Button(pZoom, u"bMove"_qs, u"NLHANDFLAT"_qs);
    bZoom = Button(pZoom, u"bZoom"_qs, u"NLZOOM"_qs);
    bZoom100 = Button(pZoom, u"bZoom100"_qs, u"GRAPHICFIT"_qs);
    // The buttons show pictures only; their tool tips say what each does, as the copy button's.
    bSelect->setToolTip(u"Elemente mit einem Rahmen auswählen."_qs);
    bMove->setToolTip(u"Ansicht mit der Maus verschieben."_qs);
    bZoom->setToolTip(u"Mit einem Rahmen vergrößern."_qs);
    bZoom100->setToolTip(u"Ganze Zeichnung einpassen."_qs);
    for (QToolButton* b : {bSelect, bMove, bZoom, bZoom100})
        b->setCheckable(true);
    bSelect->setChecked(true);
    lZoom = new QLabel(u"6400 %"_qs, pZoom);
    lZoom->setObjectName(u"lZoom"_qs);
    lZoom->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The width is measured on a long sample text, so shorter texts such as 50 % do not change the
    // label's width and the slider beside it does not jump.
    lZoom->setMinimumWidth(lZoom->fontMetrics().horizontalAdvance(u"6400 %"_qs) + 6);
    dxZoomTrackBar1 = new QSlider(Qt::Horizontal, pZoom);
    dxZoomTrackBar1->setObjectName(u"dxZoomTrackBar1"_qs);
    // A new slider stands at 0, so setting this range moves it to 8 and emits valueChanged. The
    // signal is connected further down, so this start value does not reach the zoom.
    dxZoomTrackBar1->setRange(8, 200);
    zoom->addWidget(bSelect);
    zoom->addWidget(bMove);
    zoom->addWidget(bZoom);
    zoom->addSpacing(6);
    zoom->addWidget(bZoom100);
    zoom->addWidget(lZoom);
    zoom->addWidget(dxZoomTrackBar1, 1);
    footer->addWidget(pZoom);
    FrameLayout()->addWidget(pFooter);

    QObject::connect(bCopy, &QToolButton::clicked, this, Guarded([this] { bCopyClick(); }));
    QObject::connect(bSelect, &QToolButton::clicked, this, Guarded([this] { bSelectClick(); }));
    QObject::connect(bMove, &QToolButton::clicked, this, Guarded([this] { bMoveClick(); }));
    QObject::connect(bZoom, &QToolButton::clicked, this, Guarded([this] { bZoomClick(); }));
    QObject::connect(bZoom100, &QToolButton::clicked, this, Guarded([this] { bZoom100Click(); }));
    QObject::connect(dxZoomTrackBar1, &QSlider::valueChanged, this, Guarded([this] { dxZoomTrackBar1PropertiesChange(); }));
}

int TfrmGraphicView::ZoomToPosition(double AZoom, double AMaxZoom)
{
    double pos = AZoom;
    // With AMaxZoom 3200, a zoom of 400 gives 300 / 3100 * 10000 = 967.7, whose root is 31.1, so
    // the position is 131. AMaxZoom itself gives 200. As a divisor, AMaxZoom must lie above 100
    // here.
    if (AZoom > 100)
        pos = 100 + std::sqrt((AZoom - 100) / (AMaxZoom - 100) * 10000);
    return int(std::lround(pos));
}

double TfrmGraphicView::PositionToZoom(int APosition, double AMaxZoom)
{
    // Up to 100 the position is the zoom itself. Above it, position 131 with AMaxZoom 3200 gives
    // 0.31 * 31 * 31 + 100 = 397.91, so whole positions do not bring back every zoom.
    if (APosition < 101)
        return APosition;
    const double d = APosition - 100;
    return (AMaxZoom - 100) / 10000 * d * d + 100;
}

void TfrmGraphicView::bCopyClick()
{
    CopyAsEmf(TNLRect2d(0, 0, 0, 0), nullptr);
}

void TfrmGraphicView::bSelectClick()
{
    if (!IsUpdating())
        SetMouseMode(TNLMouseMode::mmSelect);
}

void TfrmGraphicView::bMoveClick()
{
    if (!IsUpdating())
        SetMouseMode(TNLMouseMode::mmMoveView);
}

void TfrmGraphicView::bZoomClick()
{
    if (!IsUpdating())
        SetMouseMode(TNLMouseMode::mmZoom);
}

void TfrmGraphicView::bZoom100Click()
{
    // Chooses the fit mode, not a zoom of 100 %, whatever the button's name suggests.
    SetViewMode(TNLViewMode::vmFit);
}

void TfrmGraphicView::dxZoomTrackBar1PropertiesChange()
{
    if (!IsUpdating())
        SetZoom(PositionToZoom(dxZoomTrackBar1->value(), MaxZoom()));
}

void TfrmGraphicView::updButtons()
{
    TfrmCustomGraphicPainterView::updButtons();
    lZoom->setText(Format(u"%.0f %%", {Zoom()}));
    {
        // The bar follows the zoom without setting it again.
        const QSignalBlocker block(dxZoomTrackBar1);
        // Without the blocker, a zoom of 400 would move the bar to 131 and come back through the
        // change handler as 397.91. Zooms below 8 leave the bar at its lower end, since the slider
        // clamps to its range.
        dxZoomTrackBar1->setValue(ZoomToPosition(Zoom(), MaxZoom()));
    }
    bSelect->setChecked(MouseMode() == TNLMouseMode::mmSelect);
    bMove->setChecked(MouseMode() == TNLMouseMode::mmMoveView);
    bZoom->setChecked(MouseMode() == TNLMouseMode::mmZoom);
    bZoom100->setChecked(ViewMode() == TNLViewMode::vmFit);
}

} // namespace nlib
