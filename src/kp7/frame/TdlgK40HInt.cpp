/*
 * Shows a short-lived hint window whose life is governed by Timer1. The setters only store texts;
 * Execute copies them to the labels, starts the countdown and shows the window. Mouse moves over
 * the window or its children stop the countdown, and leaving the window starts it again. Hiding
 * ends in hideEvent, which stops the timer and clears the labels, while the stored texts and the
 * link remain for the next Execute.
 */
#include "kp7/frame/TdlgK40HInt.h"

#include "nlib/util/ExceptionHandler.h"
#include "nlib/util/NLib5FileUtils.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QTimer>

namespace kp7 {

namespace {

/// The colour of an inactive caption's gradient, the hint's background.
const QColor kHIntBackground(215, 228, 242);

/// Normal window show state of a started program.
constexpr int kHIntShowNormal = 1;

} // namespace

TdlgK40HInt::TdlgK40HInt(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("dlgK40HInt"));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, kHIntBackground);
    setPalette(background);
    setMouseTracking(true);

    auto* form = new QVBoxLayout(this);
    form->setContentsMargins(8, 4, 8, 8);
    form->setSpacing(4);
    // Auto-sized: the window follows what its labels need.
    form->setSizeConstraint(QLayout::SetFixedSize);

    pHeader = new QWidget(this);
    pHeader->setObjectName(QStringLiteral("pHeader"));
    auto* head = new QHBoxLayout(pHeader);
    head->setContentsMargins(0, 0, 0, 0);
    lHeader = new QLabel(pHeader);
    lHeader->setObjectName(QStringLiteral("lHeader"));
    QFont bold = lHeader->font();
    bold.setBold(true);
    lHeader->setFont(bold);
    head->addWidget(lHeader);
    lState = new QLabel(pHeader);
    lState->setObjectName(QStringLiteral("lState"));
    head->addWidget(lState);
    head->addStretch(1);
    form->addWidget(pHeader);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    form->addWidget(Bevel1);

    lDescription = new QLabel(this);
    lDescription->setObjectName(QStringLiteral("lDescription"));
    lDescription->setWordWrap(true);
    lDescription->setMaximumWidth(480);
    form->addWidget(lDescription);

    lFooter = new QLabel(this);
    lFooter->setObjectName(QStringLiteral("lFooter"));
    lFooter->setTextFormat(Qt::RichText);
    lFooter->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    lFooter->setOpenExternalLinks(false);
    form->addWidget(lFooter);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    form->addWidget(Image1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);

    // The children receive mouse moves themselves, so each is watched by eventFilter; tracking
    // delivers the moves even without a pressed button.
    for (QWidget* watched : {pHeader, static_cast<QWidget*>(lHeader), static_cast<QWidget*>(lState),
                             static_cast<QWidget*>(lDescription), static_cast<QWidget*>(lFooter),
                             static_cast<QWidget*>(Image1)}) {
        watched->setMouseTracking(true);
        watched->installEventFilter(this);
    }
    QObject::connect(Timer1, &QTimer::timeout, this, [this] { nlib::GuardedCall([this] { Timer1Timer(); }); });
    QObject::connect(lFooter, &QLabel::linkActivated, this,
                     [this](const QString&) { nlib::GuardedCall([this] { lFooterLinkClick(); }); });
}

TdlgK40HInt::~TdlgK40HInt() = default;

void TdlgK40HInt::Execute(int X, int Y)
{
    lHeader->setText(FHeader);
    lState->setText(FState);
    lDescription->setText(FDescription);
    // The link's target is never read back from the label (the click takes LinkParameter), and
    // both texts are escaped, so a text from data cannot add markup or a second link.
    if (!FLinkParameter.isEmpty())
        lFooter->setText(QStringLiteral("<a href=\"") + FLinkParameter.toHtmlEscaped() + QStringLiteral("\">")
                         + FFooter.toHtmlEscaped() + QStringLiteral("</a>"));
    else
        lFooter->setText(FFooter.toHtmlEscaped());
    // Starting a running timer begins the full 1000 ms again, so a second Execute on a visible
    // hint gives the new texts their whole time.
    Timer1->start();
    move(X, Y);
    show();
}

void TdlgK40HInt::Timer1Timer()
{
    Timer1->stop();
    hide();
}

void TdlgK40HInt::lFooterLinkClick()
{
    Timer1->stop();
    // hideEvent clears the labels but not the fields, so FLinkCommand and FLinkParameter are still
    // there after hiding.
    hide();
    if (FLinkCommand.isEmpty())
        return;
    QString parameter = FLinkParameter;
    // The ampersand is read back last: "&#x26;#x22;" ends as the text "&#x22;", while in the
    // opposite order it would be turned further into a quote.
    parameter.replace(QStringLiteral("&#x22;"), QStringLiteral("\""));
    parameter.replace(QStringLiteral("&#x26;"), QStringLiteral("&"));
    // One argument as it stands: no quotes around it and no shell, so blanks, quotes and "&"
    // stay part of the parameter.
    nlib::ExecuteFile(FLinkCommand, {parameter}, kHIntShowNormal, false);
}

// Only listens: the base's result is returned, so the labels still get the move, which the footer
// needs for its link.
bool TdlgK40HInt::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove)
        Timer1->stop();
    return QWidget::eventFilter(watched, event);
}

void TdlgK40HInt::mouseMoveEvent(QMouseEvent* event)
{
    Timer1->stop();
    QWidget::mouseMoveEvent(event);
}

void TdlgK40HInt::leaveEvent(QEvent* event)
{
    // Qt sends the window no Leave when the mouse passes to one of its children, so the countdown
    // restarts only once the mouse is off the window as a whole.
    Timer1->start();
    QWidget::leaveEvent(event);
}

void TdlgK40HInt::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The same event also arrives when the window becomes active, so the present state is asked;
    // only losing activation while visible hides the hint.
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        hide();
}

void TdlgK40HInt::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    Timer1->stop();
    lHeader->clear();
    lState->clear();
    lDescription->clear();
    lFooter->clear();
}

} // namespace kp7
