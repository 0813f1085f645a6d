#pragma once

#include "kp7/frame/TKP7PdfViewer.h"
#include "nlib/ui/TNLCustomFrame.h"

#include "tdb40/types/K40Types.h"

#include <QByteArray>

#include <memory>

class QBoxLayout;
class QBuffer;
class QLabel;
class QPdfDocument;

namespace nlib {
class TNLBar;
class TNLBarItem;
class TNLBarManager;
class TNLChildBarHandler;
class TNLPDFDocument;
class TNLStyleSheet;
} // namespace nlib

namespace kp7 {

class TKP7PdfOutputSystem;

/// What the two document previews share: a PDF viewer (navigation, turning the pages, zoom and
/// fit modes, the select and hand tools, select all) over the PDF last built in memory, the
/// ribbon bars of the outputs, of the colour choice, of the tools, of navigation and zoom
/// (merged into the main ribbon while the frame shows data), and the four outputs print, save,
/// mail and external view through a system the tests can answer.
class TKP7PdfPreviewFrame : public nlib::TNLCustomFrame {
public:
    /// The zoom factors of the zoom list, in percent, by index.
    static constexpr int kZoomFactors[] = {10, 25, 50, 75, 100, 125, 150, 200, 400, 500};

    ~TKP7PdfPreviewFrame() override;

    /// The PDF last built; none when there is none.
    nlib::TNLPDFDocument* PDFDocument() const { return FPDFDocument.get(); }
    /// The bytes the viewer shows (empty when none).
    const QByteArray& PDFBytes() const { return m_pdfBytes; }
    /// The viewer's document: its page count is 0 when nothing is loaded.
    QPdfDocument* ViewerDocument() const { return m_viewerDocument; }

    /// The index of a zoom factor (in percent) in the list; -1 when it is none of them.
    static int ZoomIndex(int APercent);
    /// "Farbe" gives the colour print sheet; else "Schwarz/Weiß" gives the separator's
    /// monochrome sheet for a separator, the monochrome print sheet for a manifold or drain
    /// trough and none for another product; with neither, none.
    static nlib::TNLStyleSheet* StyleSheetFor(bool AColor, bool AMonochrome, tdb40::Tk40ProductTyp AProductTyp);

    /// Replaces the system the outputs go to (not owned; none: the real one).
    void SetOutputSystem(TKP7PdfOutputSystem* ASystem) { m_outputSystem = ASystem; }
    TKP7PdfOutputSystem& OutputSystem() const;

    bool ColorDown() const;
    bool MonochromeDown() const;
    /// The two colour toggles are one group: one of them is down.
    void SetColorDown(bool AColor);

    /// Rebuilds the PDF and shows it (registered with the scheduler).
    virtual void updPDF() {}
    /// The states of the bar items (registered with the scheduler, after updPDF).
    virtual void updButtons() {}

    /// The viewer's tool; its button down, the other up.
    void SetTool(TKP7PdfViewer::Tool ATool);

    // -- the form's handlers
    void dxPDFViewer1ZoomFactorChanged();
    void dxBarListItemZoomClick();

    nlib::TNLBarManager* BarManager() const { return m_barManager.get(); }
    nlib::TNLChildBarHandler* ChildBarHandler() const { return FChildBarHandler.get(); }

    TKP7PdfViewer* dxPDFViewer1 = nullptr;
    QLabel* lLocked = nullptr;
    nlib::TNLBar* dxBarFile = nullptr;
    nlib::TNLBar* barAusgabe = nullptr;
    nlib::TNLBar* dxBarTools = nullptr;
    nlib::TNLBar* dxBarNavigation = nullptr;
    nlib::TNLBar* dxBarZoom = nullptr;
    nlib::TNLBar* barDocDarstellung = nullptr;
    nlib::TNLBarItem* bPrint = nullptr;
    nlib::TNLBarItem* bMail = nullptr;
    nlib::TNLBarItem* bDocColor = nullptr;
    nlib::TNLBarItem* bDocMonochrome = nullptr;
    nlib::TNLBarItem* dxBarListItemZoom = nullptr;
    nlib::TNLBarItem* bSelectTool = nullptr;
    nlib::TNLBarItem* bHandTool = nullptr;
    nlib::TNLBarItem* bSelectAll = nullptr;
    nlib::TNLBarItem* bFirstPage = nullptr;
    nlib::TNLBarItem* bPrevPage = nullptr;
    nlib::TNLBarItem* bNextPage = nullptr;
    nlib::TNLBarItem* bLastPage = nullptr;
    nlib::TNLBarItem* bPrevView = nullptr;
    nlib::TNLBarItem* bNextView = nullptr;
    nlib::TNLBarItem* bRotateClockwise = nullptr;
    nlib::TNLBarItem* bRotateCounterClockwise = nullptr;
    nlib::TNLBarItem* bZoomOut = nullptr;
    nlib::TNLBarItem* bZoomIn = nullptr;
    nlib::TNLBarItem* bActualSize = nullptr;
    nlib::TNLBarItem* bWholePage = nullptr;
    nlib::TNLBarItem* bFitWidth = nullptr;

protected:
    /// The viewer fills the frame right of `side` (may be none); the output buttons are named
    /// by the subclass.
    TKP7PdfPreviewFrame(QWidget* owner, const QString& name);
    /// Builds the viewer beside the side panel and the common bars; the subclass adds its bars
    /// and registrations, then creates the bar handler.
    void BuildViewer(QWidget* side);
    void CreateChildBarHandler();
    /// A new viewer over a new, empty viewer document in place of the old ones, keeping the zoom.
    void NewViewer();
    /// A large output button on both output bars.
    nlib::TNLBarItem* AddOutputButton(const QString& AName, const QString& ACaption, const QString& AHint);
    /// A check-box item (its action is checkable).
    nlib::TNLBarItem* AddToggle(const QString& AName, const QString& ACaption);

    /// Locks the viewer (the "Bitte warten..." notice) and empties it and the PDF.
    void BeginRebuild();
    /// Takes the bytes as the new PDF (none for empty bytes) into the viewer, unlocks it.
    void EndRebuild(const QByteArray& ABytes);
    /// Enables the outputs and the zoom list by whether a PDF exists, and shows the zoom.
    void UpdateOutputButtons(const std::initializer_list<nlib::TNLBarItem*>& AOutputs);

    std::unique_ptr<nlib::TNLPDFDocument> FPDFDocument;
    std::unique_ptr<nlib::TNLChildBarHandler> FChildBarHandler;

private:
    std::unique_ptr<nlib::TNLBarManager> m_barManager;
    QBoxLayout* m_viewerLayout = nullptr;
    QPdfDocument* m_viewerDocument = nullptr;
    QBuffer* m_viewerBuffer = nullptr;
    QByteArray m_pdfBytes;
    TKP7PdfOutputSystem* m_outputSystem = nullptr;
};

} // namespace kp7
