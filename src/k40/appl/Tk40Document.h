#pragma once

#include "nlib/core/NLib5Types.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLOwned.h"
#include "nlib/graphics/StyleRecords.h"
#include "nlib/math/TNLRect2d.h"
#include "tdb40/types/K40Types.h"

#include <QString>

class QIODevice;

namespace nlib {
class TNLDocFrame;
class TNLGraphicDocument;
class TNLGraphicGroup;
class TNLGraphicTable;
class TNLStyleSheet;
} // namespace nlib

namespace tdb40 {
class TTDBRoot;
}

namespace k40 {

class Ik40HYS;
class Ik40Verteiler;
class TK40ProjectData;
class Tk40Modul;
class Tk40Product;
class Tk40ProductData;
class Tk40Project;

/// The text that follows the program's name, version and date at the end of every footer.
inline constexpr const char16_t* cK40DocCreditNotice = u"KORplan7 - Planungssoftware für Verteiler und hydraulische Weichen";

/// Where a table goes: on the page that is active when placing starts, and on every page it
/// runs on to. Coordinates in mm on the content frame of the page, Y downwards.
struct Tk40TablePlacement {
    double X = 0;
    double Y = 0;
    double MaxHeight = 0;
    double NextY = 0;
    double NextMaxHeight = 0;
};

/// A printed document: a node that builds one paged graphic document on first use, keeps it
/// until one of its settings changes, and writes it as PDF or prints it. It holds what every
/// document shares: the A4 page set-up, pens, fonts, line widths and margins, the style of all
/// document tables, the footer's credit line and the references to the module, project and
/// product it belongs to, which it takes fresh at every build by walking up its parents.
class Tk40Document : public nlib::TNLNode {
    NL_OBJECT(Tk40Document, nlib::TNLNode)
public:
    explicit Tk40Document(nlib::TNLCustomNode* AParent = nullptr);
    ~Tk40Document() override;

    Tk40Modul* K40TempModul() const { return FTempModul; }
    Tk40Project* K40TempProject() const { return FTempProject; }
    TK40ProjectData* K40TempProjectData() const { return FTempProjectData; }
    Tk40Product* K40TempProduct() const { return FTempProduct; }
    Ik40Verteiler* K40TempVerteiler() const { return FTempVerteiler; }
    Ik40HYS* K40TempHYS() const { return FTempHYS; }
    Tk40ProductData* K40TempProductData() const { return FTempProductData; }
    tdb40::TTDBRoot* K40TempTDBRoot() const { return FTempTDBRoot; }

    /// The graphic document, built on first use with the style sheet set at that moment.
    nlib::TNLGraphicDocument* Doc() { return GetDoc(); }
    nlib::TNLGraphicDocument* GetDoc();
    /// Whether the graphic document is built.
    bool IsBuilt() const { return FTempDoc != nullptr; }
    QString Title() const { return GetTitle(); }

    void SetFront(bool AValue);
    void SetAbove(bool AValue);
    bool Seitenfuellend() const { return FSeitenfuellend; }
    void SetSeitenfuellend(bool AValue);
    void SetParts(tdb40::Tk40GraphicParts AValue);
    /// Used at the next build; the built document keeps the sheet it was built with.
    nlib::TNLStyleSheet* StyleSheet() const { return FStyleSheet; }
    void SetStyleSheet(nlib::TNLStyleSheet* AValue) { FStyleSheet = AValue; }
    bool Monochrome() const { return FMonochrome; }
    void SetMonochrome(bool AValue);

    double ThinWidth() const { return FThinWidth; }
    double MiddleWidth() const { return FMiddleWidth; }
    double ThickWidth() const { return FThickWidth; }
    double ThinMargin() const { return FThinMargin; }
    double MiddleMargin() const { return FMiddleMargin; }
    double ThickMargin() const { return FThickMargin; }
    const nlib::TNLPenRec& ThinPen() const { return FThinPen; }
    const nlib::TNLPenRec& MiddlePen() const { return FMiddlePen; }
    const nlib::TNLPenRec& ThickPen() const { return FThickPen; }
    const nlib::TNLPenRec& DashPen() const { return FDashPen; }
    const nlib::TNLPenRec& DotPen() const { return FDotPen; }
    const nlib::TNLPenRec& DashDotPen() const { return FDashDotPen; }
    const nlib::TNLPenRec& DashDotDotPen() const { return FDashDotDotPen; }
    const nlib::TNLFontRec& H1Font() const { return FH1Font; }
    const nlib::TNLFontRec& H2Font() const { return FH2Font; }
    const nlib::TNLFontRec& H3Font() const { return FH3Font; }
    const nlib::TNLFontRec& Capt1Font() const { return FCapt1Font; }
    const nlib::TNLFontRec& Capt2Font() const { return FCapt2Font; }
    const nlib::TNLFontRec& Capt3Font() const { return FCapt3Font; }
    const nlib::TNLFontRec& Val1Font() const { return FVal1Font; }
    const nlib::TNLFontRec& Val2Font() const { return FVal2Font; }
    const nlib::TNLFontRec& Val3Font() const { return FVal3Font; }
    const nlib::TNLFontRec& Val4Font() const { return FVal4Font; }
    const nlib::TNLFontRec& TabCapt1Font() const { return FTabCapt1Font; }
    const nlib::TNLFontRec& TabCapt2Font() const { return FTabCapt2Font; }
    const nlib::TNLFontRec& TabValFont() const { return FTabValFont; }

    void SaveToFile(const QString& AFileName);
    /// Nothing is written when the build fails.
    void SaveToStream(QIODevice* AStream);
    void Print(const QString& ADevice);

    // -- virtual operations, in their slot order
    virtual QString GetTitle() const { return {}; }
    virtual bool GetAbove() const { return FAbove; }
    virtual bool GetFront() const { return FFront; }
    /// Every document draws in document mode, whatever the field holds.
    virtual tdb40::Tk40GraphicParts GetParts() const;
    virtual void SetupPage(nlib::TNLGraphicDocument* ADoc);
    virtual void MakeDocument(nlib::TNLGraphicDocument* ADoc);
    /// A new table in the style of all document tables; the caller owns it.
    virtual nlib::TNLGraphicTable* CreateTable();

    /// Places every row of the table from the active page on, going on to further pages as
    /// needed, and answers the Y below the table on the page where it ends. A page on which
    /// no row fits gives the next page the frame's full height below NextY; a row that fits on
    /// no page is placed alone on a page of its own and cut at the frame's bottom. So no page
    /// it adds stays empty, and it adds at most one page per row and one more when nothing
    /// fits on the page it starts on.
    static double PlaceTable(nlib::TNLGraphicDocument* ADoc, nlib::TNLGraphicTable* ATable,
                             const Tk40TablePlacement& APlacement);

    /// The number of identical products of the module the node lies in (1 while the module
    /// holds no product). A node outside any module breaks the tree's invariant and raises
    /// EAssertionFailed "FindParentIntf=nil".
    static int32_t ModulProductAnzahl(const nlib::TNLCustomNode* ANode);

private:
    void FreeDoc();

    nlib::TNLOwned<nlib::TNLGraphicDocument> FTempDoc;
    bool FFront = false;
    bool FAbove = false;
    bool FSeitenfuellend = false;
    tdb40::Tk40GraphicParts FParts;
    nlib::TNLStyleSheet* FStyleSheet = nullptr;
    bool FMonochrome = false;
    double FThinWidth = 0.1;
    double FMiddleWidth = 0.2;
    double FThickWidth = 0.3;
    double FThinMargin = 0.1;
    double FMiddleMargin = 0.5;
    double FThickMargin = 1.0;
    nlib::TNLPenRec FThinPen;
    nlib::TNLPenRec FMiddlePen;
    nlib::TNLPenRec FThickPen;
    nlib::TNLPenRec FDashPen;
    nlib::TNLPenRec FDotPen;
    nlib::TNLPenRec FDashDotPen;
    nlib::TNLPenRec FDashDotDotPen;
    nlib::TNLFontRec FH1Font;
    nlib::TNLFontRec FH2Font;
    nlib::TNLFontRec FH3Font;
    nlib::TNLFontRec FCapt1Font;
    nlib::TNLFontRec FCapt2Font;
    nlib::TNLFontRec FCapt3Font;
    nlib::TNLFontRec FVal1Font;
    nlib::TNLFontRec FVal2Font;
    nlib::TNLFontRec FVal3Font;
    nlib::TNLFontRec FVal4Font;
    nlib::TNLFontRec FTabCapt1Font;
    nlib::TNLFontRec FTabCapt2Font;
    nlib::TNLFontRec FTabValFont;
    Tk40Modul* FTempModul = nullptr;
    Tk40Project* FTempProject = nullptr;
    TK40ProjectData* FTempProjectData = nullptr;
    Tk40Product* FTempProduct = nullptr;
    Ik40Verteiler* FTempVerteiler = nullptr;
    Ik40HYS* FTempHYS = nullptr;
    Tk40ProductData* FTempProductData = nullptr;
    tdb40::TTDBRoot* FTempTDBRoot = nullptr;
};

/// One product view on a page: the product's drawing for a sight and drawing parts, the room
/// its dimension chains take around it, and where it is placed (page rectangles, Y down).
/// The drawing is not freed here: the product keeps it.
struct Tk40DocView {
    nlib::TNLSight Sight = nlib::TNLSight::None;
    tdb40::Tk40GraphicParts Parts;
    nlib::TNLStyleSheet* StyleSheet = nullptr;
    nlib::TNLGraphicGroup* Graphic = nullptr;
    nlib::TNLRect2d OuterRect;
    nlib::TNLRect2d ViewRect;
    nlib::TNLRect2d Rect;
    nlib::TNLRect2d Border;
    nlib::TNLRect2d InnerRect;

    /// No drawing, all five rectangles invalid.
    void Init(nlib::TNLSight ASight, tdb40::Tk40GraphicParts AParts, nlib::TNLStyleSheet* AStyleSheet);
    /// The drawing and its outer rectangle; the border is the product's border for the sight,
    /// parts and style sheet with the margin added to each of its four widths.
    void Make(nlib::TNLGraphicGroup* AGraphic, const nlib::TNLRect2d& AProductBorder, double AMargin);
    void Make(Tk40Product* AProduct, nlib::TNLGraphicGroup* AGraphic, double AMargin);
    /// The product's own drawing for the sight and parts (the product keeps it); no drawing
    /// and a border of the margin alone without product.
    void Make(Tk40Product* AProduct, double AMargin);
    /// The view in the rectangle less the border, at the drawing's proportions, centred at the top.
    void PlaceTop(const nlib::TNLRect2d& ARect);
    /// The same, centred in both directions.
    void PlaceCenter(const nlib::TNLRect2d& ARect);
    void Paint(nlib::TNLDocFrame* AFrame) const;

private:
    void Place(const nlib::TNLRect2d& ARect, nlib::TNLAlign AAlign);
};

void RegisterTypesOfTk40Document();

} // namespace k40
