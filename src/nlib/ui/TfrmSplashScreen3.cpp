/*
 * Lays the splash window out at fixed positions in the constructor, then fills in the name,
 * version and icon from the executable and its resources. Showing the form from code resets it to
 * its idle state with the progress panel hidden. From then on the caller drives it: ShowMessage
 * and Progress set texts and then process pending events, which paints the window and delivers a
 * click on the abort button. That click only sets m_abort; Progress passes it on through its abort
 * argument, so stopping the download is up to the caller.
 */
#include "nlib/ui/TfrmSplashScreen3.h"

#include "nlib/ui/FixedPalette.h"
#include "nlib/ui/TNLIconResource.h"
#include "nlib/util/ExceptionHandler.h"
#include "nlib/util/Format.h"
#include "nlib/util/NLib5FileUtils.h"
#include "nlib/util/NLib5SysInfo.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {
// The two tops of lMessageA. During a download it sits at 110, lMessageB at 134 and the panel from
// 158 to 216, which just fits the form's height of 224.
constexpr int kMessageTop = 140;
constexpr int kMessageTopDuringDownload = 110;

/// The designed program icon: a blue tile with the program's initial.
QPixmap DesignedIcon()
{
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x1F, 0x5A, 0x96));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
    p.setPen(Qt::white);
    QFont font(u"Liberation Sans"_s, 30, QFont::Bold);
    p.setFont(font);
    p.drawText(QRect(0, 0, 64, 64), Qt::AlignCenter, u"K"_s);
    return pixmap;
}
} // namespace

TfrmSplashScreen3::TfrmSplashScreen3(QWidget* owner, const QString& iconResource)
    : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint), m_clock([] { return Now(); })
{
    setObjectName(u"frmSplashScreen3"_s);
    setFixedSize(420, 224);
    // The splash's own light colours for its background and its texts alike, whatever the
    // desktop's colour theme.
    SetFixedPalette(this, QColor(0xF4, 0xF6, 0xF9), QColor(0x20, 0x20, 0x20));
    // The geometry is relative to the given parent, so the labels inside pProgress use the panel's
    // coordinates, not the form's.
    auto label = [this](const char* name, QWidget* parent, const QRect& geometry) {
        auto* l = new QLabel(parent);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(geometry);
        return l;
    };
    // Created first, so it lies beneath its siblings: later child widgets are stacked above
    // earlier ones.
    iBackground = label("iBackground", this, rect());
    iBackground->setStyleSheet(u"background-color: #f4f6f9; border: 1px solid #8a9bb0;"_s);
    iProgramIcon = label("iProgramIcon", this, QRect(16, 16, 64, 64));
    // The drawn icon stands until FormCreate finds a 64-pixel image in the resources, and stays if
    // there is none.
    iProgramIcon->setPixmap(DesignedIcon());
    lProgramname = label("lProgramname", this, QRect(96, 18, 308, 32));
    QFont big = lProgramname->font();
    big.setPointSize(18);
    big.setBold(true);
    lProgramname->setFont(big);
    lProgramversion = label("lProgramversion", this, QRect(96, 52, 308, 22));
    lMessageA = label("lMessageA", this, QRect(16, kMessageTop, 388, 22));
    // During a download the status line moves up and the file's name shows under it, above
    // the progress panel.
    lMessageB = label("lMessageB", this, QRect(16, kMessageTopDuringDownload + 24, 388, 20));

    pProgress = new QFrame(this);
    pProgress->setObjectName(u"pProgress"_s);
    pProgress->setGeometry(16, kMessageTopDuringDownload + 48, 388, 58);
    cxProgressBar1 = new QProgressBar(pProgress);
    cxProgressBar1->setObjectName(u"cxProgressBar1"_s);
    cxProgressBar1->setGeometry(0, 4, 290, 18);
    cxProgressBar1->setTextVisible(false);
    cxProgressBar1->setRange(0, 100);
    lProcent = label("lProcent", pProgress, QRect(0, 26, 60, 20));
    lSize = label("lSize", pProgress, QRect(64, 26, 160, 20));
    lTime = label("lTime", pProgress, QRect(224, 26, 160, 20));
    bAbort = new QPushButton(u"Abbrechen"_s, pProgress);
    bAbort->setObjectName(u"bAbort"_s);
    bAbort->setGeometry(298, 0, 90, 26);
    QObject::connect(bAbort, &QPushButton::clicked, this, Guarded([this] { bAbortClick(); }));

    // Every control hands its mouse presses to the form, so any point drags the window; the
    // abort button keeps its own click.
    for (QWidget* w : findChildren<QWidget*>())
        if (w != bAbort)
            w->installEventFilter(this);
    // Comes last because it writes to labels that must exist by then.
    FormCreate(iconResource);
}

// Defined here, where TNLIconResource is a complete type: the unique_ptr member could not delete
// it from the header's forward declaration.
TfrmSplashScreen3::~TfrmSplashScreen3() = default;

void TfrmSplashScreen3::FormCreate(const QString& iconResource)
{
    m_iconRes = std::make_unique<TNLIconResource>();
    lProgramname->setText(ProgramName(QCoreApplication::applicationFilePath()));
    lProgramversion->setText(GetExeVersion());
    // Set before loading, since the loop below needs the images' Handle pixmaps and skips an image
    // whose handle is null.
    m_iconRes->SetCreateIconHandles(true);
    if (m_iconRes->LoadFromResource(iconResource)) {
        for (int i = 0; i < m_iconRes->ImageCount(); ++i) {
            const TNLIconImage image = m_iconRes->GetImage(i);
            if (image.Width == 64 && !image.Handle.isNull()) {
                iProgramIcon->setPixmap(image.Handle);
                break;
            }
        }
    }
}

QString TfrmSplashScreen3::ProgramName(const QString& fileName)
{
    // Only an extension is dropped: a name without one stays whole.
    return ExtractFileNameWithoutExt(ExtractFileName(fileName));
}

// The idle state: no texts, the status line at its lower place, no panel and no pending abort.
// lMessageB must be empty here because its area overlaps that of lMessageA at 140.
void TfrmSplashScreen3::FormShow()
{
    lMessageA->clear();
    lMessageA->move(lMessageA->x(), kMessageTop);
    lMessageB->clear();
    lSize->clear();
    lProcent->clear();
    lTime->clear();
    pProgress->hide();
    m_abort = false;
}

void TfrmSplashScreen3::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Resetting on those would wipe the messages of a running download.
    if (!event->spontaneous())
        FormShow();
}

bool TfrmSplashScreen3::FormMouseDown(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return false;
    // The window system does the moving from here on. There is no window handle before the native
    // window exists; the press then counts as handled without a move.
    if (QWindow* window = windowHandle())
        window->startSystemMove();
    return true;
}

bool TfrmSplashScreen3::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true consumes the press, so the child control never sees it. Other buttons and
    // other events take their normal way.
    if (event->type() == QEvent::MouseButtonPress && FormMouseDown(static_cast<QMouseEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

void TfrmSplashScreen3::mousePressEvent(QMouseEvent* event)
{
    if (!FormMouseDown(event))
        QWidget::mousePressEvent(event);
}

void TfrmSplashScreen3::ShowMessage(const QString& text)
{
    lMessageA->setText(text);
    // Paints the text even while the caller blocks the event loop. Other pending events are
    // handled too, so slots may run inside this call.
    QCoreApplication::processEvents();
}

// Tries the units in turn, limit being the largest value of the current one. For 1536 the first
// limit of 1024 is too small; with the second, 1048576, the result is 1536 / 1048576 * 1024 = 1.5,
// shown in KB. A limit belongs to its own unit, so 1024 itself is still given in B.
QString TfrmSplashScreen3::SizeText(int64_t n)
{
    static const char16_t* const units[] = {u"B", u"KB", u"MB", u"GB"};
    double limit = 1024.0;
    for (int k = 1; k <= 4; ++k, limit *= 1024.0) {
        if (double(n) <= limit)
            return Format(u"%.1f %s", {double(n) / limit * 1024.0, QString::fromUtf16(units[k - 1])});
    }
    return QString();
}

void TfrmSplashScreen3::Progress(const QString& text, int64_t fileSize, int64_t progress, bool& abort)
{
    if (progress < fileSize) {
        // isHidden tells whether the panel itself was hidden, whatever the state of the form. The
        // block therefore runs once per download, starting the clock and dropping an abort left
        // from an earlier one.
        if (pProgress->isHidden()) {
            pProgress->show();
            lMessageA->move(lMessageA->x(), kMessageTopDuringDownload);
            cxProgressBar1->setRange(0, 100);
            cxProgressBar1->setValue(0);
            m_startTime = m_clock();
            m_abort = false;
        }
        // TDateTime counts in days, so the factor 86400 gives seconds.
        const double elapsed = (m_clock() - m_startTime) * 86400.0;
        const double percent = 100.0 / double(fileSize) * double(progress);
        cxProgressBar1->setValue(int(percent));
        lProcent->setText(Format(u"%.0f %%", {percent}));
        lMessageB->setText(text);
        if (progress < 1) {
            lTime->clear();
        } else {
            // Assumes the average speed so far continues. With 50 of 200 bytes after 10 seconds,
            // 10 / 50 * 150 gives 30 seconds. The test for progress below 1 keeps the divisor from
            // being zero.
            const double remaining = elapsed / double(progress) * double(fileSize - progress);
            lTime->setText(remaining < 60 ? Format(u"%.0f Sekunden übrig", {remaining})
                                          : Format(u"%.0f Minuten übrig", {remaining / 60.0}));
        }
        lSize->setText(Format(u"%s von %s", {SizeText(progress), SizeText(fileSize)}));
    } else {
        pProgress->hide();
        lMessageA->move(lMessageA->x(), kMessageTop);
        lMessageB->clear();
    }
    QCoreApplication::processEvents();
    // A click handled by processEvents just above is reported by this same call. The argument is
    // only ever set to true; the caller has to initialize it.
    if (m_abort)
        abort = true;
}

} // namespace nlib
