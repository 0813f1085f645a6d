/*
 * Shows a generated PDF in a viewer and supplies the bars for output, colour, tools, navigation
 * and zoom. BuildViewer must run first, since it creates the layout, the viewer and the items the
 * other methods use. A new PDF arrives between BeginRebuild, which covers the viewer and drops the
 * old document, and EndRebuild, which loads the bytes twice: into FPDFDocument for the outputs and
 * into the viewer's own document for display. The viewer is replaced at each rebuild, so code must
 * reach it through dxPDFViewer1 and not keep a pointer of its own.
 */
#include "kp7/frame/TKP7PdfPreviewFrame.h"

#include "kp7/doc/TKP7StyleSheet.h"
#include "kp7/frame/KP7PdfOutput.h"
#include "kp7/frame/TKP7PdfViewer.h"
#include "nlib/graphics/TNLPDFDocument.h"
#include "nlib/ui/TNLBarHandler.h"
#include "nlib/ui/TNLBarManager.h"
#include "nlib/util/Format.h"

#include <QAction>
#include <QBoxLayout>
#include <QBuffer>
#include <QLabel>
#include <QPdfDocument>

#include <cmath>

namespace kp7 {

using nlib::TNLBarItem;
using nlib::TNLBarItemKind;

namespace {
constexpr double kPreviewZoomStep = 1.25;
}

TKP7PdfPreviewFrame::TKP7PdfPreviewFrame(QWidget* owner, const QString& name)
    : TNLCustomFrame(owner, name), m_barManager(std::make_unique<nlib::TNLBarManager>())
{
    m_barManager->Owner = this;
    RegisterUpd(&TKP7PdfPreviewFrame::updPDF, 1);
    RegisterUpd(&TKP7PdfPreviewFrame::updButtons, 2);
}

TKP7PdfPreviewFrame::~TKP7PdfPreviewFrame()
{
    // The bars go back out of the main ribbon before the items they link go.
    FChildBarHandler.reset();
    // Viewer and viewer document are both children of this frame and are deleted after this body;
    // detached, the viewer does not depend on which of them goes first.
    if (dxPDFViewer1)
        dxPDFViewer1->setDocument(nullptr);
}

TKP7PdfOutputSystem& TKP7PdfPreviewFrame::OutputSystem() const
{
    return m_outputSystem ? *m_outputSystem : KP7DefaultPdfOutputSystem();
}

// Exact matches only: a percentage between two entries gives -1, which UpdateOutputButtons passes
// on as no selected entry.
int TKP7PdfPreviewFrame::ZoomIndex(int APercent)
{
    for (int i = 0; i < int(std::size(kZoomFactors)); ++i)
        if (kZoomFactors[i] == APercent)
            return i;
    return -1;
}

nlib::TNLStyleSheet* TKP7PdfPreviewFrame::StyleSheetFor(bool AColor, bool AMonochrome, tdb40::Tk40ProductTyp AProductTyp)
{
    // Colour wins when both flags are set. Null comes back when neither is set, and for a
    // monochrome print of a product type not listed below.
    if (AColor)
        return KP7PrintColorStyleSheet();
    if (!AMonochrome)
        return nullptr;
    switch (AProductTyp) {
    case tdb40::Tk40ProductTyp::Verteiler:
    case tdb40::Tk40ProductTyp::Entleerrinne:
        return KP7PrintMonochromeStyleSheet();
    case tdb40::Tk40ProductTyp::HYS:
        return KP7PrintHYSMonochromeStyleSheet();
    default:
        return nullptr;
    }
}

void TKP7PdfPreviewFrame::BuildViewer(QWidget* side)
{
    auto* frame = new QHBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    if (side)
        frame->addWidget(side, 0, Qt::AlignTop);

    // Set before NewViewer, which puts the viewer into this layout.
    m_viewerLayout = frame;
    NewViewer();

    // Kept out of the layout, because it lies over the viewer; BeginRebuild gives it its place.
    lLocked = new QLabel(QStringLiteral("Bitte warten..."), this);
    lLocked->setObjectName(QStringLiteral("lLocked"));
    lLocked->setAlignment(Qt::AlignCenter);
    lLocked->setAutoFillBackground(true);
    lLocked->hide();

    nlib::TNLBarManager* bars = m_barManager.get();
    dxBarFile = bars->AddBar(QStringLiteral("dxBarFile"), QStringLiteral("Ausgabe"));
    barAusgabe = bars->AddBar(QStringLiteral("barAusgabe"), QStringLiteral("Ausgabe2"));
    barDocDarstellung = bars->AddBar(QStringLiteral("barDocDarstellung"), QStringLiteral("Darstellung"));
    dxBarTools = bars->AddBar(QStringLiteral("dxBarTools"), QStringLiteral("Tools"));
    dxBarNavigation = bars->AddBar(QStringLiteral("dxBarNavigation"), QStringLiteral("Navigation"));
    dxBarZoom = bars->AddBar(QStringLiteral("dxBarZoom"), QStringLiteral("Zoom"));

    bDocColor = AddToggle(QStringLiteral("bDocColor"), QStringLiteral("Farbe"));
    bDocMonochrome = AddToggle(QStringLiteral("bDocMonochrome"), QStringLiteral("Schwarz/Weiß"));
    barDocDarstellung->AddLink(bDocColor);
    barDocDarstellung->AddLink(bDocMonochrome);
    // Both toggles must exist by now, as this sets one down and the other up.
    SetColorDown(true);

    const auto navigation = [&](const char* name, const char* caption, std::function<void()> step) {
        TNLBarItem* item = bars->AddItem(TNLBarItemKind::Button, QString::fromLatin1(name), QString::fromUtf8(caption));
        item->OnClick = [step](TNLBarItem*) { step(); };
        dxBarNavigation->AddLink(item);
        return item;
    };
    // The tools: one of select and hand is down.
    const auto tool = [&](const char* name, const char* caption, TKP7PdfViewer::Tool which) {
        TNLBarItem* item = AddToggle(QString::fromLatin1(name), QString::fromUtf8(caption));
        // The tool is captured by value, while the viewer is looked up by SetTool at the click, so
        // the buttons go on working after NewViewer has replaced it.
        item->OnClick = [this, which](TNLBarItem*) { SetTool(which); };
        dxBarTools->AddLink(item);
        return item;
    };
    bSelectTool = tool("bSelectTool", "Auswählen", TKP7PdfViewer::Tool::Select);
    bHandTool = tool("bHandTool", "Hand", TKP7PdfViewer::Tool::Hand);
    bSelectAll = bars->AddItem(TNLBarItemKind::Button, QStringLiteral("bSelectAll"), QStringLiteral("Alles auswählen"));
    bSelectAll->OnClick = [this](TNLBarItem*) { dxPDFViewer1->SelectAll(); };
    dxBarTools->AddLink(bSelectAll);
    // Called after both tool buttons are made, because SetTool sets the state of each.
    SetTool(TKP7PdfViewer::Tool::Select);

    // Pages count from 0 and a target out of range is ignored. That covers the edges without
    // disabling buttons: back from page 0 asks for -1, and with no pages loaded the last page is 0
    // - 1 = -1.
    const auto jump = [this](int page) {
        if (page >= 0 && page < m_viewerDocument->pageCount())
            dxPDFViewer1->pageNavigator()->jump(page);
    };
    const auto current = [this] { return dxPDFViewer1->pageNavigator()->currentPage(); };
    bFirstPage = navigation("bFirstPage", "Erste Seite", [jump] { jump(0); });
    bPrevPage = navigation("bPrevPage", "Vorherige Seite", [jump, current] { jump(current() - 1); });
    bNextPage = navigation("bNextPage", "Nächste Seite", [jump, current] { jump(current() + 1); });
    bLastPage = navigation("bLastPage", "Letzte Seite", [this, jump] { jump(m_viewerDocument->pageCount() - 1); });
    bPrevView = navigation("bPrevView", "Vorherige Ansicht", [this] { dxPDFViewer1->pageNavigator()->back(); });
    bNextView = navigation("bNextView", "Nächste Ansicht", [this] { dxPDFViewer1->pageNavigator()->forward(); });
    bRotateClockwise = navigation("bRotateClockwise", "Im Uhrzeigersinn drehen", [this] { dxPDFViewer1->RotateClockwise(); });
    bRotateCounterClockwise = navigation("bRotateCounterClockwise", "Gegen den Uhrzeigersinn drehen",
                                         [this] { dxPDFViewer1->RotateCounterClockwise(); });

    const auto zoom = [&](const char* name, const char* caption, std::function<void()> step) {
        TNLBarItem* item = bars->AddItem(TNLBarItemKind::Button, QString::fromLatin1(name), QString::fromUtf8(caption));
        item->OnClick = [step](TNLBarItem*) { step(); };
        return item;
    };
    // The factor takes effect only in Custom mode; in the fitting modes the viewer works out its
    // own scale from the window.
    const auto custom = [this](double factor) {
        dxPDFViewer1->setZoomMode(TKP7PdfViewer::ZoomMode::Custom);
        dxPDFViewer1->setZoomFactor(factor);
    };
    // Dividing by the step used for enlarging makes the two buttons undo each other: 100% goes to
    // 80%, and one step in leads back to 100%.
    bZoomOut = zoom("bZoomOut", "Verkleinern", [this, custom] { custom(dxPDFViewer1->zoomFactor() / kPreviewZoomStep); });
    dxBarListItemZoom = bars->AddItem(TNLBarItemKind::ListItem, QStringLiteral("dxBarListItemZoom"), QStringLiteral("Zoom"));
    QStringList zoomItems;
    // Filled in the order of kZoomFactors, since the list's index is used directly as the index
    // into that array.
    for (int percent : kZoomFactors)
        zoomItems << nlib::Format(u"%d%%", {percent});
    dxBarListItemZoom->SetItems(zoomItems);
    bZoomIn = zoom("bZoomIn", "Vergrößern", [this, custom] { custom(dxPDFViewer1->zoomFactor() * kPreviewZoomStep); });
    bActualSize = zoom("bActualSize", "Originalgröße", [custom] { custom(1.0); });
    bWholePage = zoom("bWholePage", "Ganze Seite", [this] { dxPDFViewer1->setZoomMode(TKP7PdfViewer::ZoomMode::FitInView); });
    bFitWidth = zoom("bFitWidth", "Seitenbreite", [this] { dxPDFViewer1->setZoomMode(TKP7PdfViewer::ZoomMode::FitToWidth); });
    for (TNLBarItem* item : {bZoomOut, dxBarListItemZoom, bZoomIn, bActualSize, bWholePage, bFitWidth})
        dxBarZoom->AddLink(item);
}

// Creates the first viewer or replaces the present one, carrying over zoom, rotation and tool so
// that a rebuild keeps the user's settings. The new document is still empty; EndRebuild loads it.
void TKP7PdfPreviewFrame::NewViewer()
{
    // Every PDF gets a viewer and a viewer document of their own: the viewer keeps the pages it
    // once rendered, so a document loaded anew into it would go on showing the last PDF.
    TKP7PdfViewer::ZoomMode mode = TKP7PdfViewer::ZoomMode::FitInView;
    qreal factor = 1.0;
    TKP7PdfViewer* old = dxPDFViewer1;
    QPdfDocument* oldDocument = m_viewerDocument;
    if (old) {
        mode = old->zoomMode();
        factor = old->zoomFactor();
    }
    m_viewerDocument = new QPdfDocument(this);
    // A child of the document it feeds, so both go together when the old document is deleted.
    m_viewerBuffer = new QBuffer(m_viewerDocument);
    int rotation = 0;
    TKP7PdfViewer::Tool current = TKP7PdfViewer::Tool::Select;
    if (old) {
        rotation = old->Rotation();
        current = old->CurrentTool();
    }
    dxPDFViewer1 = new TKP7PdfViewer(this);
    dxPDFViewer1->setObjectName(QStringLiteral("dxPDFViewer1"));
    dxPDFViewer1->SetRotation(rotation);
    dxPDFViewer1->SetTool(current);
    dxPDFViewer1->setZoomFactor(factor);
    dxPDFViewer1->setZoomMode(mode);
    dxPDFViewer1->setDocument(m_viewerDocument);
    if (old) {
        // replaceWidget hands back the old widget's layout item, which then belongs to the caller;
        // the widget itself is not deleted with it.
        delete m_viewerLayout->replaceWidget(old, dxPDFViewer1);
        // Detached at once but deleted from the event loop, so that events still under way for the
        // old viewer find it alive and its document's end no longer concerns it.
        old->setDocument(nullptr);
        old->hide();
        old->deleteLater();
        oldDocument->deleteLater();
    } else {
        m_viewerLayout->addWidget(dxPDFViewer1, 1);
    }
    // A child made while its parent is already visible starts hidden.
    if (isVisible())
        dxPDFViewer1->show();
    // Attached last, so the zoom set above is not reported. At the first call, from BuildViewer,
    // the zoom items that updButtons would need do not exist yet.
    dxPDFViewer1->OnZoomFactorChanged = [this] { dxPDFViewer1ZoomFactorChanged(); };
}

void TKP7PdfPreviewFrame::CreateChildBarHandler()
{
    FChildBarHandler = std::make_unique<nlib::TNLChildBarHandler>(m_barManager.get());
}

// The same item is linked into both output bars, so its enabled state holds in both. The bars come
// from BuildViewer, which must have run.
TNLBarItem* TKP7PdfPreviewFrame::AddOutputButton(const QString& AName, const QString& ACaption, const QString& AHint)
{
    TNLBarItem* item = m_barManager->AddItem(TNLBarItemKind::LargeButton, AName, ACaption);
    item->SetHint(AHint);
    dxBarFile->AddLink(item);
    barAusgabe->AddLink(item);
    return item;
}

// Sets no click handler; the caller has to supply what a click does.
TNLBarItem* TKP7PdfPreviewFrame::AddToggle(const QString& AName, const QString& ACaption)
{
    TNLBarItem* item = m_barManager->AddItem(TNLBarItemKind::Button, AName, ACaption);
    item->SetButtonStyle(nlib::TNLBarButtonStyle::bsChecked);
    return item;
}

bool TKP7PdfPreviewFrame::ColorDown() const { return bDocColor->Down(); }

bool TKP7PdfPreviewFrame::MonochromeDown() const { return bDocMonochrome->Down(); }

// Keeps the two toggles opposite. It only changes the buttons and does not rebuild the PDF.
void TKP7PdfPreviewFrame::SetColorDown(bool AColor)
{
    bDocColor->SetDown(AColor);
    bDocMonochrome->SetDown(!AColor);
}

void TKP7PdfPreviewFrame::BeginRebuild()
{
    // Taken from the present viewer, before NewViewer puts in one that has not been laid out yet.
    lLocked->setGeometry(dxPDFViewer1->geometry());
    lLocked->show();
    lLocked->raise();
    // Painted immediately: a rebuild running on this thread keeps the event loop from delivering
    // an ordinary paint event.
    lLocked->repaint();
    NewViewer();
    m_pdfBytes.clear();
    // From here until EndRebuild there is no document, and UpdateOutputButtons disables the
    // outputs on that ground.
    FPDFDocument.reset();
}

// Ends what BeginRebuild started. Empty bytes mean that no PDF was produced: the viewer stays
// blank, FPDFDocument stays null and only the waiting label goes.
void TKP7PdfPreviewFrame::EndRebuild(const QByteArray& ABytes)
{
    if (!ABytes.isEmpty()) {
        QBuffer stream;
        stream.setData(ABytes);
        stream.open(QIODevice::ReadOnly);
        FPDFDocument = std::make_unique<nlib::TNLPDFDocument>(&stream);
        m_pdfBytes = ABytes;
        // setData works only on a closed buffer. The one here is new from BeginRebuild; a second
        // EndRebuild without it would find the buffer open and keep the old bytes.
        m_viewerBuffer->setData(m_pdfBytes);
        // Left open, because the viewer document goes on reading from it after load; unlike the
        // local stream above, it lives as long as that document.
        m_viewerBuffer->open(QIODevice::ReadOnly);
        m_viewerDocument->load(m_viewerBuffer);
    }
    lLocked->hide();
}

void TKP7PdfPreviewFrame::UpdateOutputButtons(const std::initializer_list<TNLBarItem*>& AOutputs)
{
    const bool loaded = FPDFDocument != nullptr;
    for (TNLBarItem* item : AOutputs)
        item->SetEnabled(loaded);
    dxBarListItemZoom->SetEnabled(loaded);
    // Rounded, not cut off: 0.29 * 100 comes out just below 29 in floating point and would show as
    // 28.
    const int percent = int(std::lround(dxPDFViewer1->zoomFactor() * 100));
    // A fitted zoom such as 133% may match no entry and then selects none, while the caption still
    // shows the true value.
    dxBarListItemZoom->SetItemIndex(ZoomIndex(percent));
    dxBarListItemZoom->SetCaption(nlib::Format(u"%d%%", {percent}));
}

void TKP7PdfPreviewFrame::SetTool(TKP7PdfViewer::Tool ATool)
{
    if (dxPDFViewer1)
        dxPDFViewer1->SetTool(ATool);
    // Both buttons are set from the tool, so exactly one is down for Select or Hand, whatever
    // their state was before.
    bSelectTool->SetDown(ATool == TKP7PdfViewer::Tool::Select);
    bHandTool->SetDown(ATool == TKP7PdfViewer::Tool::Hand);
}

void TKP7PdfPreviewFrame::dxPDFViewer1ZoomFactorChanged() { Upd(&TKP7PdfPreviewFrame::updButtons); }

void TKP7PdfPreviewFrame::dxBarListItemZoomClick()
{
    // The index is -1 when the current zoom matches no entry; then the zoom stays as it is.
    const int index = dxBarListItemZoom->ItemIndex();
    if (index < 0 || index >= int(std::size(kZoomFactors)))
        return;
    dxPDFViewer1->setZoomMode(TKP7PdfViewer::ZoomMode::Custom);
    // The entries are whole percentages and the viewer wants a factor: 150 gives 1.5. Dividing by
    // 100.0 avoids integer division, which would give 1.
    dxPDFViewer1->setZoomFactor(kZoomFactors[index] / 100.0);
}

} // namespace kp7
