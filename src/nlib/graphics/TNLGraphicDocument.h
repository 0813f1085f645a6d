#pragma once

#include "nlib/core/TNLListNode.h"
#include "nlib/graphics/StyleRecords.h"
#include "nlib/graphics/TNLDocument.h"
#include "nlib/graphics/TNLPage.h"
#include "nlib/math/TNLRect2d.h"
#include "nlib/util/Format.h"

#include <QString>

#include <vector>

namespace nlib {

class TGraphic;
class TNLGraphicGroup;
class TNLGraphicTable;
class TNLGraphicDocument;
class TNLReader;
class TNLDocumentSection;
class TNLGraphicPage;

enum class TNLBarcodeType : uint8_t;

enum class TNLTabTyp : uint8_t { tLeft, tCenter, tRight, tDecimal };
NL_DECLARE_TYPE(TNLTabTyp)

/// A tab stop: millimetres from the text's start position.
struct TNLTab {
    double Pos = 0.0;
    TNLTabTyp Typ = TNLTabTyp::tLeft;
};

struct TNLTabArray {
    std::vector<TNLTab> FList;
    void Add(double APos, TNLTabTyp ATyp) { FList.push_back({APos, ATyp}); }
    void Clear() { FList.clear(); }
    int32_t GetCount() const { return int32_t(FList.size()); }
    TNLTab GetItem(int32_t AIndex) const { return FList.at(size_t(AIndex)); }
};

/// A rectangular region of a page that records placed elements into its own graphic tree, in
/// millimetres from its top-left corner with Y downwards. The top of the group stack receives
/// every placed element.
class TNLDocFrame : public TNLNode {
    NL_OBJECT(TNLDocFrame, TNLNode)
public:
    explicit TNLDocFrame(TNLCustomNode* AParent = nullptr);
    ~TNLDocFrame() override;

    TNLGraphicDocument* Document() const { return GetDocument(); }
    double Left() const { return GetLeft(); }
    double Top() const { return GetTop(); }
    double Right() const { return GetRight(); }
    double Bottom() const { return GetBottom(); }
    double Width() const { return GetWidth(); }
    double Height() const { return GetHeight(); }
    double HorizCenter() const { return GetHorizCenter(); }
    double VertiCenter() const { return GetVertiCenter(); }
    /// The group on top of the stack; EListError once the root group was popped.
    TNLGraphicGroup* CurGraphic() const;
    TNLGraphicGroup* RootGraphic() const { return m_rootGraphic; }

    virtual TNLGraphicDocument* GetDocument() const;
    virtual double GetLeft() const { return 0; }
    virtual double GetTop() const { return 0; }
    virtual double GetRight() const { return 0; }
    virtual double GetBottom() const { return 0; }
    virtual double GetWidth() const { return 0; }
    virtual double GetHeight() const { return 0; }
    virtual double GetHorizCenter() const { return GetLeft() + GetWidth() / 2; }
    virtual double GetVertiCenter() const { return GetTop() + GetHeight() / 2; }

    TNLGraphicGroup* BeginGroup();
    /// Pops the current group; popping the root group leaves the frame unusable, one more
    /// EndGroup raises EListError.
    TNLGraphicGroup* EndGroup();
    void Paint(TNLPainter* APainter);
    void Move(double ADX, double ADY);
    void RotateDeg(double AX0, double AY0, double AAngleDeg);

    void SetPen(const TNLPenRec& APenRec);
    void SetPen(TColor AColor);
    void SetPen(double AWidth, TNLScaleUnit AWidthUnit);
    void SetPen(TPenStyle AStyle);
    void SetPen(TColor AColor, double AWidth, TNLScaleUnit AWidthUnit);
    void SetPen(TColor AColor, TPenStyle AStyle);
    void SetPen(double AWidth, TNLScaleUnit AWidthUnit, TPenStyle AStyle);
    void SetPen(TColor AColor, double AWidth, TNLScaleUnit AWidthUnit, TPenStyle AStyle);
    void SetBrush(const TNLBrushRec& ABrushRec);
    void SetBrush(TColor AColor);
    void SetBrush(TBrushStyle AStyle);
    void SetBrush(TColor AColor, TBrushStyle AStyle);
    void SetFont(const TNLFontRec& AFontRec);
    void SetFont(const QString& AFontName, TFontStyles AStyle);
    void SetFont(TColor AColor, double AHeight, TNLScaleUnit AHeightUnit);
    void SetFont(const QString& AFontName, TFontStyles AStyle, TColor AColor, double AHeight, TNLScaleUnit AHeightUnit);

    void Line(double AX1, double AY1, double AX2, double AY2);
    void LineX(double AX, double AY, double AWidth);
    void LineY(double AX, double AY, double AHeight);
    void Polyline(const std::vector<double>& ACoordinateList);
    void Polygon(const std::vector<double>& ACoordinateList);
    void Frame(double AX1, double AY1, double AX2, double AY2);
    void Rectangle(double AX1, double AY1, double AX2, double AY2);
    void CircleLine(double AX, double AY, double ARadius);
    void CircleLine(double AX, double AY, double ARadius, double AFromAngle, double AToAngle);
    void CircleArea(double AX, double AY, double ARadius);
    void CircleArea(double AX, double AY, double ARadius, double AFromAngle, double AToAngle);

    void Text(double AX, double AY, const QString& AText);
    void Text(double AX, double AY, TNLAlign AAlign, const QString& AText);
    void Text(double AX, double AY, TNLAlign AAlign, double AMaxWidth, const QString& AText);
    void Text(double AX, double AY, const TNLTabArray& ATabArray, const QString& AText);
    /// Formatted with the program's format settings, or with the given ones.
    void Text(double AX, double AY, const QString& AFormat, std::initializer_list<FormatArg> AArgs);
    void Text(double AX, double AY, TNLAlign AAlign, const QString& AFormat, std::initializer_list<FormatArg> AArgs);
    void Text(double AX, double AY, TNLAlign AAlign, double AMaxWidth, const QString& AFormat,
              std::initializer_list<FormatArg> AArgs);
    void Text(double AX, double AY, const QString& AFormat, std::initializer_list<FormatArg> AArgs,
              const TFormatSettings& AFormatSettings);
    void Text(double AX, double AY, TNLAlign AAlign, const QString& AFormat, std::initializer_list<FormatArg> AArgs,
              const TFormatSettings& AFormatSettings);
    void Text(double AX, double AY, TNLAlign AAlign, double AMaxWidth, const QString& AFormat,
              std::initializer_list<FormatArg> AArgs, const TFormatSettings& AFormatSettings);
    // The same ten forms at a point.
    void Text(const TNLPoint2d& AP, const QString& AText) { Text(AP.X, AP.Y, AText); }
    void Text(const TNLPoint2d& AP, TNLAlign AAlign, const QString& AText) { Text(AP.X, AP.Y, AAlign, AText); }
    void Text(const TNLPoint2d& AP, TNLAlign AAlign, double AMaxWidth, const QString& AText)
    {
        Text(AP.X, AP.Y, AAlign, AMaxWidth, AText);
    }
    void Text(const TNLPoint2d& AP, const TNLTabArray& ATabArray, const QString& AText) { Text(AP.X, AP.Y, ATabArray, AText); }
    void Text(const TNLPoint2d& AP, const QString& AFormat, std::initializer_list<FormatArg> AArgs)
    {
        Text(AP.X, AP.Y, AFormat, AArgs);
    }
    void Text(const TNLPoint2d& AP, TNLAlign AAlign, const QString& AFormat, std::initializer_list<FormatArg> AArgs)
    {
        Text(AP.X, AP.Y, AAlign, AFormat, AArgs);
    }
    void Text(const TNLPoint2d& AP, TNLAlign AAlign, double AMaxWidth, const QString& AFormat,
              std::initializer_list<FormatArg> AArgs)
    {
        Text(AP.X, AP.Y, AAlign, AMaxWidth, AFormat, AArgs);
    }
    void Text(const TNLPoint2d& AP, const QString& AFormat, std::initializer_list<FormatArg> AArgs,
              const TFormatSettings& AFormatSettings)
    {
        Text(AP.X, AP.Y, AFormat, AArgs, AFormatSettings);
    }
    void Text(const TNLPoint2d& AP, TNLAlign AAlign, const QString& AFormat, std::initializer_list<FormatArg> AArgs,
              const TFormatSettings& AFormatSettings)
    {
        Text(AP.X, AP.Y, AAlign, AFormat, AArgs, AFormatSettings);
    }
    void Text(const TNLPoint2d& AP, TNLAlign AAlign, double AMaxWidth, const QString& AFormat,
              std::initializer_list<FormatArg> AArgs, const TFormatSettings& AFormatSettings)
    {
        Text(AP.X, AP.Y, AAlign, AMaxWidth, AFormat, AArgs, AFormatSettings);
    }
    void Line(const TNLPoint2d& AP1, const TNLPoint2d& AP2) { Line(AP1.X, AP1.Y, AP2.X, AP2.Y); }
    void Frame(const TNLPoint2d& AP1, const TNLPoint2d& AP2) { Frame(AP1.X, AP1.Y, AP2.X, AP2.Y); }
    void Rectangle(const TNLPoint2d& AP1, const TNLPoint2d& AP2) { Rectangle(AP1.X, AP1.Y, AP2.X, AP2.Y); }
    void Move(const TNLPoint2d& AP) { Move(AP.X, AP.Y); }
    void RotateDeg(const TNLPoint2d& APm, double AAngleDeg) { RotateDeg(APm.X, APm.Y, AAngleDeg); }
    /// A Codabar or Code 39 symbol; Exception "invalid BarcodeType" for any other type.
    void Barcode(double AX, double AY, double AH, double AModulo, const QString& AText, TNLBarcodeType ABarcodeType);

    void TextLine(double AX, double& AY, double AH, const QString& AText);
    void TextLine(double AX, double& AY, double AH, double AValueOffset, const QString& ACaption, const QString& AValue);
    void TextLine(double AX, double& AY, double AH, double AValueOffset, const QString& ACaption, const QString& AValue,
                  const TNLFontRec& ACaptionFontRec, const TNLFontRec& AValueFontRec);
    void Value(double AX, double AY, double AValueOffset, const QString& ACaption, const QString& AValue);
    void Value(double AX, double AY, double AValueOffset, const QString& ACaption, double AValue,
               const QString& AFormat, const QString& AUnit);
    void Value(double AX, double AY, double AValueOffset, double AUnitOffset, const QString& ACaption, int32_t AValue,
               const QString& AUnit);
    void Value(double AX, double AY, double AValueOffset, double AUnitOffset, const QString& ACaption, double AValue,
               const QString& AFormat, const QString& AUnit);
    void DateValue(double AX, double AY, double AValueOffset, const QString& ACaption, double AValue,
                   const QString& AFormat);
    void View(double AX, double AY, double AWidth, double AHeight, TNLAlign AAlign, double AAngleDeg,
              TNLGraphicGroup* AGraphic);
    /// True while rows remain for the next page.
    bool Table(double AX, double& AY, double AMaxHeight, int32_t& ARowIndex, TNLGraphicTable* ATable);
    /// Rich text as a metafile picture at (AX, AY), laid out at AMaxWidth and cut at AMaxHeight
    /// (both in whole millimetres); AY advances by the height the text used. The picture's frame
    /// is cut to that height, so the text keeps its size in the box.
    void RtfText(double AX, double& AY, double AMaxWidth, double AMaxHeight, const QString& ARTFText);
    /// A bitmap copy of the picture, on white; nothing for none.
    void Graphic(double AX, double AY, double AWidth, double AHeight, const TGraphic* AGraphic);
    /// The PNG image or the metafile (an SVG) of the program's data resource of that name.
    /// EResNotFound "Ressource <name> wurde nicht gefunden" for a name that does not exist, an
    /// Exception for bytes that are no such picture; nothing is appended then.
    void PNGResource(double AX, double AY, double AWidth, double AHeight, const QString& AResName);
    void MetaFileResource(double AX, double AY, double AWidth, double AHeight, const QString& AResName);

private:
    TNLGraphicGroup* m_rootGraphic = nullptr;
    std::vector<TNLGraphicGroup*> m_graphicStack;
};

/// A frame whose rectangle follows the page setup of its section at every call.
class TNLSectionDocFrame : public TNLDocFrame {
    NL_OBJECT(TNLSectionDocFrame, TNLDocFrame)
public:
    using TNLDocFrame::TNLDocFrame;
    TNLDocumentSection* Section() const { return GetSection(); }
    virtual TNLDocumentSection* GetSection() const;
    double GetLeft() const override;
    double GetTop() const override;
    double GetRight() const override;
    double GetBottom() const override;
    double GetWidth() const override;
    double GetHeight() const override;
};

class TNLPageDocFrame : public TNLSectionDocFrame {
    NL_OBJECT(TNLPageDocFrame, TNLSectionDocFrame)
public:
    using TNLSectionDocFrame::TNLSectionDocFrame;
    TNLGraphicPage* Page() const { return GetPage(); }
    virtual TNLGraphicPage* GetPage() const;
};

class TNLHeader : public TNLSectionDocFrame {
    NL_OBJECT(TNLHeader, TNLSectionDocFrame)
public:
    using TNLSectionDocFrame::TNLSectionDocFrame;
    double GetHeight() const override;
    /// Writes the section's header height.
    void SetHeight(double AValue);
};

class TNLFooter : public TNLSectionDocFrame {
    NL_OBJECT(TNLFooter, TNLSectionDocFrame)
public:
    using TNLSectionDocFrame::TNLSectionDocFrame;
    double GetTop() const override;
    double GetHeight() const override;
    void SetHeight(double AValue);
};

class TNLContent : public TNLPageDocFrame {
    NL_OBJECT(TNLContent, TNLPageDocFrame)
public:
    using TNLPageDocFrame::TNLPageDocFrame;
    double GetTop() const override;
    double GetHeight() const override;
};

class TNLBackground : public TNLSectionDocFrame {
    NL_OBJECT(TNLBackground, TNLSectionDocFrame)
public:
    using TNLSectionDocFrame::TNLSectionDocFrame;
    double GetLeft() const override { return 0; }
    double GetTop() const override { return 0; }
    double GetRight() const override;
    double GetBottom() const override;
    double GetWidth() const override;
    double GetHeight() const override;
};

/// The whole page, like the background, but painted over everything else.
class TNLForeground : public TNLSectionDocFrame {
    NL_OBJECT(TNLForeground, TNLSectionDocFrame)
public:
    using TNLSectionDocFrame::TNLSectionDocFrame;
    double GetLeft() const override { return 0; }
    double GetTop() const override { return 0; }
    double GetRight() const override;
    double GetBottom() const override;
    double GetWidth() const override;
    double GetHeight() const override;
};

/// One page: its own content frame, the other four frames from its section.
class TNLGraphicPage : public TNLPage {
    NL_OBJECT(TNLGraphicPage, TNLPage)
public:
    explicit TNLGraphicPage(TNLCustomNode* AParent = nullptr);
    ~TNLGraphicPage() override;

    TNLContent* Content() const { return m_content; }
    TNLGraphicDocument* Document() const;
    TNLDocumentSection* Section() const;

    int32_t GetPageNo() const override;
    double GetWidth() const override;
    double GetHeight() const override;
    /// Background, header, content, footer, foreground, each moved to its frame's corner in
    /// the page coordinates the painter's world matrix has on entry (the identity when the
    /// document paints, the sheet's place in a preview).
    void Paint(TNLPainter* APainter) override;
    /// The sheet as the base draws it, with this page's number for the placeholders.
    void Preview(TNLPainter* APainter, const TNLRect2d& ADeviceRect, const TNLPoint2d& AViewPoint,
                 double AZoom) override;

private:
    TNLContent* m_content = nullptr;
};

/// Page setup, four frames shared by its pages, and its pages.
class TNLDocumentSection : public TNLListNode<TNLGraphicPage> {
    NL_OBJECT(TNLDocumentSection, TNLListNode<TNLGraphicPage>)
public:
    explicit TNLDocumentSection(TNLCustomNode* AParent = nullptr);
    ~TNLDocumentSection() override;

    double PageWidth() const { return m_pageWidth; }
    void SetPageWidth(double v) { m_pageWidth = v; }
    double PageHeight() const { return m_pageHeight; }
    void SetPageHeight(double v) { m_pageHeight = v; }
    /// Four distances from the page edges, not a rectangle.
    const TNLRect2d& PageMargin() const { return m_pageMargin; }
    void SetPageMargin(const TNLRect2d& v) { m_pageMargin = v; }
    double HeaderHeight() const { return m_headerHeight; }
    void SetHeaderHeight(double v) { m_headerHeight = v; }
    double FooterHeight() const { return m_footerHeight; }
    void SetFooterHeight(double v) { m_footerHeight = v; }
    TNLBackground* Background() const { return m_background; }
    TNLHeader* Header() const { return m_header; }
    TNLFooter* Footer() const { return m_footer; }
    TNLForeground* Foreground() const { return m_foreground; }
    int32_t FirstPageNo() const { return m_firstPageNo; }
    void SetFirstPageNo(int32_t v) { m_firstPageNo = v; }
    TNLGraphicPage* GetPageByPageNo(int32_t APageNo) const;

private:
    double m_pageWidth = 210;
    double m_pageHeight = 297;
    TNLRect2d m_pageMargin{25, 10, 15, 10};
    double m_headerHeight = 0;
    double m_footerHeight = 0;
    TNLBackground* m_background = nullptr;
    TNLHeader* m_header = nullptr;
    TNLFooter* m_footer = nullptr;
    TNLForeground* m_foreground = nullptr;
    int32_t m_firstPageNo = 1;
};

class TNLDocumentSectionList : public TNLListNode<TNLDocumentSection> {
    NL_OBJECT(TNLDocumentSectionList, TNLListNode<TNLDocumentSection>)
public:
    using TNLListNode<TNLDocumentSection>::TNLListNode;
};

/// A paged document of vector pages in sections; created with one section and one page.
class TNLGraphicDocument : public TNLDocument {
    NL_OBJECT(TNLGraphicDocument, TNLDocument)
public:
    explicit TNLGraphicDocument(TNLCustomNode* AParent = nullptr);
    ~TNLGraphicDocument() override;

    TNLPenRec& PenRec() { return m_penRec; }
    TNLBrushRec& BrushRec() { return m_brushRec; }
    TNLFontRec& FontRec() { return m_fontRec; }
    int32_t SectionCount() const;
    TNLDocumentSection* GetSection(int32_t AIndex) const;
    TNLDocumentSection* GetSectionByPageNo(int32_t APageNo) const;
    int32_t ActiveSectionIndex() const { return m_activeSectionIndex; }
    void SetActiveSectionIndex(int32_t AValue);
    int32_t ActivePageIndex() const { return m_activePageIndex; }
    void SetActivePageIndex(int32_t AValue);
    TNLDocumentSection* ActiveSection() const;
    TNLGraphicPage* ActivePage() const;
    double PageWidth() const { return ActiveSection()->PageWidth(); }
    void SetPageWidth(double v) { ActiveSection()->SetPageWidth(v); }
    double PageHeight() const { return ActiveSection()->PageHeight(); }
    void SetPageHeight(double v) { ActiveSection()->SetPageHeight(v); }
    TNLRect2d PageMargin() const { return ActiveSection()->PageMargin(); }
    void SetPageMargin(const TNLRect2d& v) { ActiveSection()->SetPageMargin(v); }
    double HeaderHeight() const { return ActiveSection()->HeaderHeight(); }
    void SetHeaderHeight(double v) { ActiveSection()->SetHeaderHeight(v); }
    double FooterHeight() const { return ActiveSection()->FooterHeight(); }
    void SetFooterHeight(double v) { ActiveSection()->SetFooterHeight(v); }

    TNLDocumentSection* NewSection();
    TNLPage* NewPage();
    TNLPage* NextPage();
    /// Appends copies of all sections of AGraphicDocument (nullptr is ignored; itself is copied
    /// once). The other document and the active indexes stay as they are.
    void Merge(TNLGraphicDocument* AGraphicDocument);

    int32_t GetPageCount() const override;
    TNLPage* GetPage(int32_t APageNo) const override;
    /// Every page; "%PN" and "%PC" (any case) become the page number and count meanwhile.
    void Paint(TNLPainter* APainter) override;
    void Print(const QString& APrinterName, const QString& ADocumentTitle) override;
    void SaveAsPDF(const QString& AFileName) override;
    void SaveAsPDF(QIODevice* AStream) override;
    /// The pages of ADocuments in order as one PDF drawn with AStyleSheet: the bytes a new
    /// document without its first section, with each of them merged in and given AStyleSheet,
    /// would write, without copying their pages. "%PN" and "%PC" count through all of them;
    /// nullptr entries add nothing, and nothing is written when there are no pages.
    static void SaveAsPDF(const std::vector<TNLGraphicDocument*>& ADocuments, TNLStyleSheet* AStyleSheet,
                          QIODevice* AStream);

    /// Every visible page; "%PN" and "%PC" become each page's own number and the count, as in
    /// Paint. The painter's prepare-text handler is given back afterwards.
    void Preview(TNLPainter* APainter, const TNLRect2d& ADeviceRect, const TNLPoint2d& AViewPoint, double AZoom,
                 double APageGap) override;

    void PreparePageText(TNLPainter* ASender, QString& AText);

    /// A document read from a stream (or copied through one) ends on its last page, as a
    /// document does after it was drawn; one read without sections gets its empty first page.
    void RTTI_PostLoad(TNLReader& AReader);

private:
    friend class TNLGraphicPage; // sets the number of the page it previews
    void RenumberSections();
    int32_t GetSectionIndexByPageNo(int32_t APageNo) const;
    template<class F> void ThroughPDFPainter(F&& output);

    TNLDocumentSectionList* m_documentSectionList = nullptr;
    TNLPenRec m_penRec;
    TNLBrushRec m_brushRec;
    TNLFontRec m_fontRec;
    int32_t m_activeSectionIndex = -1;
    int32_t m_activePageIndex = -1;
    int32_t m_tempPrintPageNo = 0;
};

} // namespace nlib
