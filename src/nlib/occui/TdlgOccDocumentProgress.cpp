#include "nlib/occui/TdlgOccDocumentProgress.h"

#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_RootAssembly.h"
#include "nlib/util/ExceptionHandler.h"
#include "nlib/util/Format.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace nlib {

TdlgOccDocumentProgress::TdlgOccDocumentProgress(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(u"dlgOccDocumentProgress"_s);
    setWindowTitle(u"Info"_s);
    setModal(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    cxProgressBar1 = new QProgressBar(this);
    cxProgressBar1->setObjectName(u"cxProgressBar1"_s);
    cxProgressBar1->setRange(0, 1000);
    cxProgressBar1->setValue(0);
    cxProgressBar1->setTextVisible(false);
    cxProgressBar1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    bAbort = new QPushButton(u"Abbrechen"_s, this);
    bAbort->setObjectName(u"bAbort"_s);
    bAbort->setFixedWidth(75);
    bAbort->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    connect(bAbort, &QPushButton::clicked, this, Guarded([this] { bAbortClick(); }));
    row->addWidget(cxProgressBar1);
    row->addWidget(bAbort);
    column->addLayout(row, 1);
    pDebugInfo = new QLabel(
        u"   Make 123,45 sec  Arrange 123,45 sec    Process 123,45 sec     Display 123,45 sec"_s, this);
    pDebugInfo->setObjectName(u"pDebugInfo"_s);
    pDebugInfo->hide();
    column->addWidget(pDebugInfo);
    resize(400, 40);
}

TdlgOccDocumentProgress::~TdlgOccDocumentProgress() = default;

void TdlgOccDocumentProgress::Execute(TOCC_Document* document, int32_t ax, int32_t ay)
{
    pDebugInfo->hide();
    resize(400, 40);
    move(ax - width() / 2, ay - height() / 2);
    m_document = document;
    // However the run ends, nothing of it stays behind: an abort flag left set would stop the
    // next run at its first step, a handler left on the document would call into this dialog
    // from a display that no longer runs under it.
    struct TEnd {
        TdlgOccDocumentProgress* Dlg;
        TOCC_Document* Doc;
        ~TEnd()
        {
            Dlg->m_abort = false;
            Dlg->m_running = false;
            Dlg->m_document = nullptr;
            if (Doc)
                Doc->SetOnProgress(nullptr);
        }
    } end{this, document};
    if (!document)
        return;
    if (document->NeedProgress()) {
        bAbort->setText(u"Abbrechen"_s);
        m_error = nullptr;
        m_running = true;
        // Stands for the private message the dialog posts to itself: the display starts once
        // the modal loop runs.
        QMetaObject::invokeMethod(this, [this] { RunDisplay(); }, Qt::QueuedConnection);
        exec();
        if (m_error) {
            std::exception_ptr error = m_error;
            m_error = nullptr;
            std::rethrow_exception(error);
        }
    } else {
        document->Display();
    }
}

void TdlgOccDocumentProgress::RunDisplay()
{
    if (TOCC_Document* document = m_document) {
        m_abort = false;
        document->SetOnProgress(TNLAbortEvent(this, &TdlgOccDocumentProgress::DocumentProgress));
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        m_progressCounter = 0;
        m_barPainted.invalidate();
        m_eventsProcessed.invalidate();
        // An exception must not cross the modal loop: it is kept and raised by Execute.
        try {
            document->Display();
        } catch (...) {
            m_error = std::current_exception();
        }
        QGuiApplication::restoreOverrideCursor();
        cxProgressBar1->setUpdatesEnabled(true);
        m_abort = false;
        document->SetOnProgress(nullptr);
    }
    // Whoever waits for the dialog to finish may use it from then on.
    m_running = false;
    done(QDialog::Accepted);
}

void TdlgOccDocumentProgress::bAbortClick()
{
    m_abort = true;
}

void TdlgOccDocumentProgress::DocumentProgress(void* sender, bool& abort)
{
    if (!m_document)
        return;
    TOCC_RootAssembly* root = m_document->Root();
    if (sender == m_document) {
        switch (m_document->ProgressState()) {
        case TOCC_ProgressState::Start:
            m_makeCount = m_arrangeCount = m_processCount = m_displayCount = 0;
            m_makeMaxCount = root->GetCalculateCount(TOCC_CalculateState::Make);
            break;
        case TOCC_ProgressState::Make:
            m_makeCount = m_progressCounter;
            m_arrangeMaxCount = root->GetCalculateCount(TOCC_CalculateState::Arrange);
            break;
        case TOCC_ProgressState::Arrange:
            m_arrangeCount = m_progressCounter - m_makeCount;
            m_processMaxCount = root->GetCalculateCount(TOCC_CalculateState::Process);
            break;
        case TOCC_ProgressState::Process:
            m_processCount = m_progressCounter - m_arrangeCount - m_makeCount;
            m_displayMaxCount = root->GetCalculateCount(TOCC_CalculateState::Display);
            break;
        case TOCC_ProgressState::Display:
            m_displayCount = m_progressCounter - m_processCount - m_arrangeCount - m_makeCount;
            break;
        case TOCC_ProgressState::None: break;
        }
    } else if (sender == root) {
        // The scene's nodes report through their root assembly.
        ++m_progressCounter;
    } else {
        return;
    }
    const int32_t total = m_makeMaxCount + m_arrangeMaxCount + m_processMaxCount + m_displayMaxCount;
    // A bar holds its position inside its range, as a repeated run's estimate may overshoot.
    const int64_t position = total < 1 ? 0 : Round(double(m_progressCounter) / total * 1000);
    SetBarPosition(int(std::clamp<int64_t>(position, 0, 1000)));
    if (!m_eventsProcessed.isValid() || m_eventsProcessed.elapsed() >= EventInterval) {
        QApplication::processEvents();
        m_eventsProcessed.start();
    }
    if (m_abort)
        abort = true;
}

void TdlgOccDocumentProgress::SetBarPosition(int position)
{
    if (position == cxProgressBar1->value())
        return;
    // The position itself (value, valueChanged) is always exact; only its picture waits. The
    // bar's own set-up would paint synchronously at every visible step; with its updates held
    // it paints only when they are allowed again, in the event processing that follows.
    const bool paint = !m_barPainted.isValid() || m_barPainted.elapsed() >= BarPaintInterval ||
        position == cxProgressBar1->maximum();
    cxProgressBar1->setUpdatesEnabled(false);
    cxProgressBar1->setValue(position);
    if (paint) {
        cxProgressBar1->setUpdatesEnabled(true);
        m_barPainted.start();
    }
}

} // namespace nlib
