#pragma once

#include <QDialog>
#include <QElapsedTimer>

#include <cstdint>
#include <exception>

class QProgressBar;
class QPushButton;
class QLabel;

namespace nlib {

class TOCC_Document;

/// Runs a document's display under a small modal progress bar with an abort button. The bar
/// follows the document's progress over the four phases, estimating the later phases from the
/// previous run; the handler lets the event loop run so the button can be clicked. One
/// instance serves the whole program (dlgOccDocumentProgress). GUI thread only.
class TdlgOccDocumentProgress : public QDialog {
public:
    explicit TdlgOccDocumentProgress(QWidget* parent = nullptr);
    ~TdlgOccDocumentProgress() override;

    /// Shows the dialog (400 x 40, centred on the screen point) and runs the document's
    /// Display inside it when the document has anything to make, arrange or process; else runs
    /// Display directly, without the dialog. An error of the display is raised once the dialog
    /// has closed. However the run ends, the abort flag is clear, the document's OnProgress is
    /// empty and the document is forgotten.
    void Execute(TOCC_Document* document, int32_t ax, int32_t ay);
    /// Asks the running display to stop.
    void bAbortClick();
    /// True while Execute runs the display inside the dialog (false again once it closes).
    bool IsRunning() const { return m_running; }

    /// The document's progress handler (sender: the document or its root assembly).
    void DocumentProgress(void* sender, bool& abort);

    QProgressBar* cxProgressBar1 = nullptr;
    QPushButton* bAbort = nullptr;
    QLabel* pDebugInfo = nullptr;

    bool Aborting() const { return m_abort; }
    int32_t ProgressCounter() const { return m_progressCounter; }
    int32_t MakeCount() const { return m_makeCount; }
    int32_t ArrangeCount() const { return m_arrangeCount; }
    int32_t ProcessCount() const { return m_processCount; }
    int32_t DisplayCount() const { return m_displayCount; }
    int32_t MakeMaxCount() const { return m_makeMaxCount; }
    int32_t ArrangeMaxCount() const { return m_arrangeMaxCount; }
    int32_t ProcessMaxCount() const { return m_processMaxCount; }
    int32_t DisplayMaxCount() const { return m_displayMaxCount; }

private:
    /// The posted start of the run inside the modal loop.
    void RunDisplay();
    /// Sets the bar's position; its picture follows at most every BarPaintInterval ms.
    void SetBarPosition(int position);

    /// A bar painted at every step costs more than the display of a large scene under an X
    /// server; one picture every 40 ms still moves smoothly.
    static constexpr int BarPaintInterval = 40;
    /// Pending events (the abort button's click among them) are processed at most this often:
    /// asking the X connection at every node of a large scene cost a fifth of its display.
    static constexpr int EventInterval = 10;

    TOCC_Document* m_document = nullptr;
    bool m_abort = false;
    bool m_running = false;
    std::exception_ptr m_error;
    QElapsedTimer m_barPainted;
    QElapsedTimer m_eventsProcessed;
    int32_t m_progressCounter = 0;
    int32_t m_makeCount = 0, m_arrangeCount = 0, m_processCount = 0, m_displayCount = 0;
    int32_t m_makeMaxCount = 0, m_arrangeMaxCount = 0, m_processMaxCount = 0, m_displayMaxCount = 0;
};

/// The program's one progress dialog, made by InitNLibOccUI; nullptr before and without a
/// QApplication.
TdlgOccDocumentProgress* dlgOccDocumentProgress();

} // namespace nlib
