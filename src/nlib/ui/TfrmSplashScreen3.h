#pragma once

#include "nlib/util/DateTime.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;

namespace nlib {

class TNLIconResource;

/// The small frameless window shown while the program starts or checks for updates: program
/// name, version and icon, one status line, and during a download a progress panel with
/// percentage, sizes, remaining time and an abort button. It can be dragged by any point.
/// GUI thread only.
class TfrmSplashScreen3 : public QWidget {
public:
    /// iconResource names the icon group of the program's resources whose 64-pixel image is
    /// shown.
    explicit TfrmSplashScreen3(QWidget* owner = nullptr, const QString& iconResource = QStringLiteral("MAINICON"));
    ~TfrmSplashScreen3() override;

    /// Sets the status line and lets it appear at once.
    void ShowMessage(const QString& text);
    /// A download's progress: the panel appears with the first report below the size and goes
    /// with the report that reaches it. abort becomes true once "Abbrechen" was clicked.
    void Progress(const QString& text, int64_t fileSize, int64_t progress, bool& abort);
    /// "%.1f %s" of n in B, KB, MB or GB (the first unit n fits in), in the user's decimal
    /// separator; empty above 1024 GB.
    static QString SizeText(int64_t n);
    /// The program's name from its file name: the extension is dropped where there is one.
    static QString ProgramName(const QString& fileName);

    /// The clock of the remaining time (tests); the current local time unless set.
    void SetClock(const std::function<TDateTime()>& clock) { m_clock = clock; }
    bool AbortRequested() const { return m_abort; }

    // The controls, as the form names them.
    QLabel* iBackground;
    QLabel* lProgramname;
    QLabel* lProgramversion;
    QLabel* iProgramIcon;
    QLabel* lMessageA;
    QLabel* lMessageB;
    QFrame* pProgress;
    QLabel* lProcent;
    QLabel* lSize;
    QLabel* lTime;
    QPushButton* bAbort;
    QProgressBar* cxProgressBar1;

protected:
    void FormCreate(const QString& iconResource);
    void FormShow();
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    /// A left-button press anywhere moves the window with the mouse.
    bool FormMouseDown(QMouseEvent* event);
    void bAbortClick() { m_abort = true; }

    TDateTime m_startTime = 0;
    bool m_abort = false;
    std::unique_ptr<TNLIconResource> m_iconRes;
    std::function<TDateTime()> m_clock;
};

} // namespace nlib
