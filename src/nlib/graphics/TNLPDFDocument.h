#pragma once

#include "nlib/core/TNLListNode.h"
#include "nlib/graphics/TNLDocument.h"
#include "nlib/graphics/TNLPage.h"

#include <memory>

class QPrinter;

namespace nlib {

class TBitmap;
class TNLPDFDocument;
class TNLPDFLibrary;

/// One page of an existing PDF; its number is its place in the page list + 1, the same as in
/// the PDF. It paints itself as a picture rendered at the painter's scale; a paint at the
/// scale of the paint before reuses that rendering.
class TNLPDFPage : public TNLPage {
    NL_OBJECT(TNLPDFPage, TNLPage)
public:
    explicit TNLPDFPage(TNLCustomNode* parent = nullptr);
    ~TNLPDFPage() override;

    /// The nearest PDF document above the page; EAssertionFailed "FindParent=nil" for none.
    TNLPDFDocument* Document() const;

    int32_t GetPageNo() const override { return Index() + 1; }
    void PreparePage() override { TNLPage::PreparePage(); }
    /// The page as shown: a page turned by 90 or 270 degrees exchanges the sizes.
    double GetWidth() const override;
    double GetHeight() const override;
    /// The page rendered at the world matrix's resolution (its first element × 25.4 dpi) into a
    /// bitmap of the page's size in whole device units, placed on the page rectangle.
    void Paint(TNLPainter* APainter) override;

private:
    bool Turned() const;
    std::unique_ptr<TBitmap> m_rendered;
    double m_renderedDPI = 0;
};

/// The pages of a PDF document in PDF order.
class TNLPDFPageList : public TNLListNode<TNLPDFPage> {
    NL_OBJECT(TNLPDFPageList, TNLListNode<TNLPDFPage>)
public:
    using TNLListNode<TNLPDFPage>::TNLListNode;
};

/// A document made of the pages of an existing PDF, given as a stream or a file. It stays as
/// loaded: it can be previewed, printed and saved, and saves the bytes it was loaded from.
class TNLPDFDocument : public TNLDocument {
    NL_OBJECT(TNLPDFDocument, TNLDocument)
public:
    /// No PDF: no pages.
    explicit TNLPDFDocument(TNLCustomNode* parent = nullptr);
    /// The PDF from the stream's position to its end; "Das PDF-Dokument kann nicht gelesen
    /// werden." when it cannot be opened (damaged, encrypted, without pages).
    explicit TNLPDFDocument(QIODevice* AStream, TNLCustomNode* parent = nullptr);
    /// The whole file; the file's open error when it cannot be read, "Die Datei \"%s\" ist kein
    /// lesbares PDF-Dokument." when it cannot be opened as PDF.
    explicit TNLPDFDocument(const QString& AFileName, TNLCustomNode* parent = nullptr);
    ~TNLPDFDocument() override;

    TNLPDFLibrary* Library() const { return m_pdfLib.get(); }
    TNLPDFPageList* PageList() const { return m_pageList.get(); }

    int32_t GetPageCount() const override;
    /// EListError outside 1 … PageCount.
    TNLPage* GetPage(int32_t APageNo) const override;
    void PreparePaint() override {}
    /// The whole PDF on the named printer, each page turned to the paper and centred.
    void Print(const QString& APrinterName, const QString& ADocumentTitle) override;
    /// The same on a printer set up by the caller (a print dialog's choice, Qt's PDF-file
    /// printer); raises the library's "Drucken auf …" message when it fails.
    void Print(QPrinter& APrinter, const QString& ADocumentTitle);
    /// Raises "Die Datei \"%s\" konnte nicht gespeichert werden."; a file that was there stays
    /// whole.
    void SaveAsPDF(const QString& AFileName) override;
    /// The bytes as loaded.
    void SaveAsPDF(QIODevice* AStream) override;

private:
    /// False when the library cannot open the bytes.
    bool LoadPDF(QIODevice* AStream);
    std::unique_ptr<TNLPDFLibrary> m_pdfLib;
    std::unique_ptr<TNLPDFPageList> m_pageList;
};

} // namespace nlib
