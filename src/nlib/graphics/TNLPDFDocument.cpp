/*
 * Presents an existing PDF as a document whose pages can be previewed, printed and saved. The
 * document owns one PDF library and a list with one page node per PDF page; loading fills both.
 * Page nodes hold no PDF content of their own: they find the document through their parents,
 * select themselves in the shared library and then ask it for sizes or a rendering. Because that
 * selection is shared, a page must select itself before it reads a size.
 */
#include "nlib/graphics/TNLPDFDocument.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/graphics/TCanvas.h"
#include "nlib/graphics/TNLPDFLibrary.h"
#include "nlib/graphics/TNLPainter.h"
#include "nlib/util/Format.h"
#include "nlib/util/NLib5FileUtils.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

#include <cmath>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

// A page rendered above this many pixels would only exhaust memory; it is not drawn.
constexpr double cMaxRenderPixels = 256.0 * 1024 * 1024;

} // namespace

// ---- page ---------------------------------------------------------------------------------

TNLPDFPage::TNLPDFPage(TNLCustomNode* parent) : TNLPage(parent) {}

// Defined here because the cached bitmap's type is only declared in the header, and unique_ptr
// needs the complete type to delete it.
TNLPDFPage::~TNLPDFPage() = default;

TNLPDFDocument* TNLPDFPage::Document() const
{
    return FindParent<TNLPDFDocument>();
}

bool TNLPDFPage::Turned() const
{
    TNLPDFLibrary* lib = Document()->Library();
    lib->SelectPage(Index() + 1);
    // The sign does not matter for exchanging sizes, so -90 counts as 90, and 450 is reduced to
    // 90. The library answers 0 because its sizes are already turned, which keeps them from being
    // exchanged twice.
    int r = std::abs(lib->PageRotation());
    while (r > 359)
        r -= 360;
    return r == 90 || r == 270;
}

double TNLPDFPage::GetWidth() const
{
    // Has to come before the size is read: Turned() also selects this page in the library.
    const bool turned = Turned();
    TNLPDFLibrary* lib = Document()->Library();
    return turned ? lib->PageHeight() : lib->PageWidth();
}

double TNLPDFPage::GetHeight() const
{
    const bool turned = Turned();
    TNLPDFLibrary* lib = Document()->Library();
    return turned ? lib->PageWidth() : lib->PageHeight();
}

void TNLPDFPage::Paint(TNLPainter* APainter)
{
    TNLPDFLibrary* lib = Document()->Library();
    lib->SelectPage(PageNo());
    // The matrix element is device units per millimetre, so 4 units per millimetre mean 101.6 dpi.
    const double dpi = APainter->WorldMatrix().FA[0][0] * 25.4;
    const double width = Width();
    const double height = Height();
    const int32_t w = APainter->GetDeviceWidthInt(width, TNLScaleUnit::suWorld);
    const int32_t h = APainter->GetDeviceHeightInt(height, TNLScaleUnit::suWorld);
    // The product is taken in double because 50000 x 50000 would overflow 32 bits. The negated
    // test on dpi also stops NaN.
    if (w <= 0 || h <= 0 || double(w) * double(h) > cMaxRenderPixels || !(dpi > 0))
        return;
    // A render takes tenths of a second; a repaint at the same scale reuses it.
    if (!m_rendered || m_renderedDPI != dpi || m_rendered->Width() != w || m_rendered->Height() != h) {
        auto bitmap = std::make_unique<TBitmap>(w, h);
        // Mode 2 makes the library draw annotations along with the page.
        lib->PrintMode(2);
        lib->RenderPageToDC(dpi, PageNo(), &bitmap->Image());
        m_rendered = std::move(bitmap);
        m_renderedDPI = dpi;
    }
    APainter->PaintGraphic(TNLPoint2d(0, 0), width, height, m_rendered.get());
}

// ---- document -----------------------------------------------------------------------------

TNLPDFDocument::TNLPDFDocument(TNLCustomNode* parent)
    : TNLDocument(parent), m_pdfLib(std::make_unique<TNLPDFLibrary>()),
      m_pageList(std::make_unique<TNLPDFPageList>(this))
{
}

TNLPDFDocument::TNLPDFDocument(QIODevice* AStream, TNLCustomNode* parent) : TNLPDFDocument(parent)
{
    // The delegated constructor has already completed, so this throw runs the destructor and frees
    // the library and the list.
    if (!LoadPDF(AStream))
        throw Exception(u"Das PDF-Dokument kann nicht gelesen werden."_s);
}

TNLPDFDocument::TNLPDFDocument(const QString& AFileName, TNLCustomNode* parent) : TNLPDFDocument(parent)
{
    QFile file(AFileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(Format(u"Datei \"%s\" kann nicht geöffnet werden. %s", {AFileName, file.errorString()}));
    QBuffer stream;
    stream.setData(file.readAll());
    // readAll() returns whatever it got, so a failed read shows only in the file's error state.
    if (file.error() != QFileDevice::NoError)
        throw EReadError(u"Stream-Lesefehler"_s);
    stream.open(QIODevice::ReadOnly);
    if (!LoadPDF(&stream))
        throw Exception(Format(u"Die Datei \"%s\" ist kein lesbares PDF-Dokument.", {AFileName}));
}

TNLPDFDocument::~TNLPDFDocument()
{
    // Page nodes are destroyed after the library is gone, so their destructors must not use it.
    m_pdfLib.reset();
    m_pageList.reset();
}

bool TNLPDFDocument::LoadPDF(QIODevice* AStream)
{
    if (m_pdfLib->LoadFromStream(AStream, QString()) != 1)
        return false;
    // Top left origin and millimetres, the units in which the pages report their sizes.
    m_pdfLib->SetOrigin(1);
    m_pdfLib->SetMeasurementUnits(1);
    // Only appends, so it relies on the list being empty, as it is when the constructors call it.
    for (int i = 0; i < m_pdfLib->PageCount(); ++i)
        m_pageList->Add();
    return true;
}

int32_t TNLPDFDocument::GetPageCount() const
{
    return m_pageList->Count();
}

TNLPage* TNLPDFDocument::GetPage(int32_t APageNo) const
{
    return static_cast<TNLPage*>(m_pageList->GetItem(APageNo - 1));
}

void TNLPDFDocument::Print(const QString& APrinterName, const QString& ADocumentTitle)
{
    // The returned number is a handle to the stored options; the 1 turns on rotating and centring.
    const int options = m_pdfLib->PrintOptions(0, 1, ADocumentTitle);
    m_pdfLib->PrintDocument(APrinterName, 1, m_pdfLib->PageCount(), options);
}

void TNLPDFDocument::Print(QPrinter& APrinter, const QString& ADocumentTitle)
{
    const int options = m_pdfLib->PrintOptions(0, 1, ADocumentTitle);
    m_pdfLib->PrintDocument(APrinter, 1, m_pdfLib->PageCount(), options);
}

void TNLPDFDocument::SaveAsPDF(const QString& AFileName)
{
    if (m_pdfLib->SaveToFile(AFileName) != 1)
        throw Exception(Format(u"Die Datei \"%s\" konnte nicht gespeichert werden.", {AFileName}));
}

void TNLPDFDocument::SaveAsPDF(QIODevice* AStream)
{
    m_pdfLib->SaveToStream(AStream);
}

NL_REGISTER_CLASS(TNLPDFPage, "NLib5.Document.PDF") {}

NL_REGISTER_CLASS(TNLPDFPageList, "NLib5.Document.PDF") {}

NL_REGISTER_CLASS(TNLPDFDocument, "NLib5.Document.PDF") {}

} // namespace nlib

NL_INSTANTIATE_LIST_NODE(nlib::TNLPDFPage)
