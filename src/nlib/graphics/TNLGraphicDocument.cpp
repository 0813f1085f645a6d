/*
 * Builds documents of sections and pages as trees of graphic nodes and sends them to a painter, a
 * preview or a PDF. Drawing calls on a frame do not paint at once: they append nodes to the group
 * on top of the frame's stack, placed relative to the frame's corner. Painting a page combines its
 * own content frame with the background, header, footer and foreground its section holds for all
 * its pages. Page numbers run through the whole document, so sections are renumbered after pages
 * are added, loaded or merged. Placeholders for page number and page count are filled in during
 * painting, by a handler set on the painter.
 */
#include "nlib/graphics/TNLGraphicDocument.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/NLib5RtfUtils.h"
#include "nlib/graphics/TCanvas.h"
#include "nlib/graphics/TNLBitmapGraphic.h"
#include "nlib/graphics/TNLCustomBarcode.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/graphics/TNLGraphicTable.h"
#include "nlib/graphics/TNLGraphicView.h"
#include "nlib/graphics/TNLPDFPainter.h"
#include "nlib/graphics/TNLPainter.h"
#include "nlib/graphics/TNLTextGraphic.h"
#include "nlib/math/TNLMatrix33.h"
#include "nlib/util/DateTime.h"
#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"
#include "nlib/util/NLib5StrUtils.h"
#include "nlib/util/RCDataResources.h"
#include "nlib/util/ScopeExit.h"

#include <QPainter>
#include <QPicture>
#include <QRegularExpression>

#include <memory>

namespace nlib {

// ---------------------------------------------------------------- TNLDocFrame

TNLDocFrame::TNLDocFrame(TNLCustomNode* AParent) : TNLNode(AParent), m_rootGraphic(new TNLGraphicGroup)
{
    // The root lies at the bottom of the stack, so drawing works without a preceding BeginGroup.
    m_graphicStack.push_back(m_rootGraphic);
}

// Only the root is deleted here. The stack merely borrows pointers to groups within the root's
// tree.
TNLDocFrame::~TNLDocFrame() { delete m_rootGraphic; }

// The group that receives the drawing calls. An empty stack raises EListError, because back() on
// an empty vector is undefined behaviour.
TNLGraphicGroup* TNLDocFrame::CurGraphic() const
{
    if (m_graphicStack.empty())
        throw EListError(Format(cListIndexError, {-1}));
    return m_graphicStack.back();
}

TNLGraphicDocument* TNLDocFrame::GetDocument() const { return FindParent<TNLGraphicDocument>(); }

// Opens a group nested in the current one; until the matching EndGroup, pens, brushes, fonts,
// texts and shapes go into it.
TNLGraphicGroup* TNLDocFrame::BeginGroup()
{
    TNLGraphicGroup* group = CurGraphic()->AddGroup();
    m_graphicStack.push_back(group);
    return group;
}

// Closes the current group and returns it, so the caller can still move or rotate it as a whole.
// Calls must pair up with BeginGroup: one EndGroup too many pops the root itself, and the next
// CurGraphic throws.
TNLGraphicGroup* TNLDocFrame::EndGroup()
{
    TNLGraphicGroup* group = CurGraphic();
    m_graphicStack.pop_back();
    return group;
}

// Paint and Move act on the top of the stack, not on the root. While a group is open they reach
// just that group; the whole frame is meant only once each BeginGroup has had its EndGroup.
void TNLDocFrame::Paint(TNLPainter* APainter) { CurGraphic()->Paint(APainter); }
void TNLDocFrame::Move(double ADX, double ADY) { CurGraphic()->Move(ADX, ADY); }

void TNLDocFrame::RotateDeg(double AX0, double AY0, double AAngleDeg)
{
    TNLGraphicGroup* g = CurGraphic();
    // The two mirrorings in y cancel each other, so the group ends up unmirrored but turned in the
    // opposite sense. The rotation between them happens in mirrored coordinates, and that is where
    // the centre is taken.
    g->Scale(1, -1);
    g->RotateDeg(AX0, AY0, AAngleDeg);
    g->Scale(1, -1);
}

// Adds the record to the current group but leaves the document's pen record alone. The overloads
// taking single values fill their gaps from the document's record, so they do not pick up what was
// passed here.
void TNLDocFrame::SetPen(const TNLPenRec& APenRec) { CurGraphic()->AddPen(APenRec); }
// The partial overloads take the missing values from the document's pen record. That record is
// shared by all frames of the document, so a colour set on the header is still the default when
// the content frame next sets only a width. The frame must sit below a document for this.
void TNLDocFrame::SetPen(TColor AColor) { SetPen(AColor, Document()->PenRec().Style); }
void TNLDocFrame::SetPen(double AWidth, TNLScaleUnit AWidthUnit) { SetPen(Document()->PenRec().Color, AWidth, AWidthUnit); }
void TNLDocFrame::SetPen(TPenStyle AStyle) { SetPen(Document()->PenRec().Color, AStyle); }
void TNLDocFrame::SetPen(TColor AColor, double AWidth, TNLScaleUnit AWidthUnit)
{
    SetPen(AColor, AWidth, AWidthUnit, Document()->PenRec().Style);
}
void TNLDocFrame::SetPen(TColor AColor, TPenStyle AStyle)
{
    // A reference, not a copy: the assignments change the document's record, which is how the
    // values are remembered for the next partial call.
    TNLPenRec& pen = Document()->PenRec();
    pen.Color = AColor;
    pen.Style = AStyle;
    SetPen(pen);
}
void TNLDocFrame::SetPen(double AWidth, TNLScaleUnit AWidthUnit, TPenStyle AStyle)
{
    SetPen(Document()->PenRec().Color, AWidth, AWidthUnit, AStyle);
}
void TNLDocFrame::SetPen(TColor AColor, double AWidth, TNLScaleUnit AWidthUnit, TPenStyle AStyle)
{
    TNLPenRec& pen = Document()->PenRec();
    pen.Color = AColor;
    pen.Style = AStyle;
    pen.Width = AWidth;
    pen.WidthUnit = AWidthUnit;
    SetPen(pen);
}

// Brushes follow the pens' scheme: a full record goes only to the group, while the overloads with
// single values also update the document's brush record.
void TNLDocFrame::SetBrush(const TNLBrushRec& ABrushRec) { CurGraphic()->AddBrush(ABrushRec); }
void TNLDocFrame::SetBrush(TColor AColor) { SetBrush(AColor, Document()->BrushRec().Style); }
void TNLDocFrame::SetBrush(TBrushStyle AStyle) { SetBrush(Document()->BrushRec().Color, AStyle); }
void TNLDocFrame::SetBrush(TColor AColor, TBrushStyle AStyle)
{
    TNLBrushRec& brush = Document()->BrushRec();
    brush.Color = AColor;
    brush.Style = AStyle;
    SetBrush(brush);
}

// Fonts work like pens and brushes: this overload bypasses the document's font record, the others
// read the missing values from it and write the result back.
void TNLDocFrame::SetFont(const TNLFontRec& AFontRec) { CurGraphic()->AddFont(AFontRec); }
void TNLDocFrame::SetFont(const QString& AFontName, TFontStyles AStyle)
{
    TNLFontRec& font = Document()->FontRec();
    SetFont(AFontName, AStyle, font.Color, font.Height, font.HeightUnit);
}
void TNLDocFrame::SetFont(TColor AColor, double AHeight, TNLScaleUnit AHeightUnit)
{
    TNLFontRec& font = Document()->FontRec();
    SetFont(font.FontName, font.Style, AColor, AHeight, AHeightUnit);
}
void TNLDocFrame::SetFont(const QString& AFontName, TFontStyles AStyle, TColor AColor, double AHeight,
                          TNLScaleUnit AHeightUnit)
{
    TNLFontRec& font = Document()->FontRec();
    font.FontName = AFontName;
    font.Style = AStyle;
    font.Color = AColor;
    font.Height = AHeight;
    font.HeightUnit = AHeightUnit;
    SetFont(font);
}

void TNLDocFrame::Line(double AX1, double AY1, double AX2, double AY2) { CurGraphic()->AddPolyline({AX1, AY1, AX2, AY2}); }
void TNLDocFrame::LineX(double AX, double AY, double AWidth) { Line(AX, AY, AX + AWidth, AY); }
void TNLDocFrame::LineY(double AX, double AY, double AHeight) { Line(AX, AY, AX, AY + AHeight); }
void TNLDocFrame::Polyline(const std::vector<double>& ACoordinateList) { CurGraphic()->AddPolyline(ACoordinateList); }
void TNLDocFrame::Polygon(const std::vector<double>& ACoordinateList) { CurGraphic()->AddPolygon(ACoordinateList); }
// Frame and Rectangle use the same corner points; Frame adds them as a polyline, Rectangle as a
// polygon. CircleLine and CircleArea differ in the same way.
void TNLDocFrame::Frame(double AX1, double AY1, double AX2, double AY2)
{
    CurGraphic()->AddPolyline(RectanglePoints(AX1, AY1, AX2, AY2));
}
void TNLDocFrame::Rectangle(double AX1, double AY1, double AX2, double AY2)
{
    CurGraphic()->AddPolygon(RectanglePoints(AX1, AY1, AX2, AY2));
}
void TNLDocFrame::CircleLine(double AX, double AY, double ARadius) { CurGraphic()->AddPolyline(CirclePoints(AX, AY, ARadius)); }
void TNLDocFrame::CircleLine(double AX, double AY, double ARadius, double AFromAngle, double AToAngle)
{
    CurGraphic()->AddPolyline(ArcPoints(AX, AY, ARadius, AFromAngle, AToAngle));
}
void TNLDocFrame::CircleArea(double AX, double AY, double ARadius) { CurGraphic()->AddPolygon(CirclePoints(AX, AY, ARadius)); }
void TNLDocFrame::CircleArea(double AX, double AY, double ARadius, double AFromAngle, double AToAngle)
{
    CurGraphic()->AddPolygon(ArcPoints(AX, AY, ARadius, AFromAngle, AToAngle));
}

void TNLDocFrame::Text(double AX, double AY, const QString& AText) { Text(AX, AY, TNLAlign::aLeftTop, AText); }
void TNLDocFrame::Text(double AX, double AY, TNLAlign AAlign, const QString& AText)
{
    CurGraphic()->AddText(AX, AY, AText, AAlign, 0.0);
}
void TNLDocFrame::Text(double AX, double AY, TNLAlign AAlign, double AMaxWidth, const QString& AText)
{
    CurGraphic()->AddText(AX, AY, AText, AAlign, TNLScaleUnit::suMillimeter, 0.0, AMaxWidth, 0.0);
}

// Writes tab-separated text into columns. The first part stands left-aligned at AX, and each later
// part takes the position and type of the next tab, measured from AX. With AX = 10 and tabs at 30
// and 60, "A", "B" and "C" land at 10, 40 and 70. Once the tabs are used up, further parts keep
// the last position and type.
void TNLDocFrame::Text(double AX, double AY, const TNLTabArray& ATabArray, const QString& AText)
{
    // Decimal tabs look for the separator of the default format settings, so the text must have
    // been formatted with the same separator to line up.
    const QChar sep = DefaultFormatSettings().DecimalSeparator;
    double x = AX;
    TNLTabTyp typ = TNLTabTyp::tLeft;
    int32_t i = 0;
    QString rest = AText;
    while (!rest.isEmpty()) {
        // Takes the part before the next tab character and leaves the remainder in rest, which is
        // what ends the loop.
        const QString part = CutFirst(rest, QChar(9));
        // An empty part adds no text but still uses up its tab, so two tab characters in a row
        // skip a column.
        if (!part.isEmpty()) {
            switch (typ) {
            case TNLTabTyp::tLeft: Text(x, AY, TNLAlign::aLeftTop, part); break;
            case TNLTabTyp::tCenter: Text(x, AY, TNLAlign::aCenterTop, part); break;
            case TNLTabTyp::tRight: Text(x, AY, TNLAlign::aRightTop, part); break;
            case TNLTabTyp::tDecimal: {
                // Lines numbers up at their separator: the part before it ends at x, the separator
                // and the decimals start at x. With a comma as separator, "12,50" becomes "12" to
                // the left and ",50" to the right. Without a separator the whole part ends at x,
                // like a whole number.
                const int p = part.indexOf(sep);
                Text(x, AY, TNLAlign::aRightTop, p < 0 ? part : part.left(p));
                // A separator with nothing after it is dropped: "12," shows just "12".
                if (p >= 0 && p + 1 < part.size())
                    Text(x, AY, TNLAlign::aLeftTop, part.mid(p));
                break;
            }
            }
        }
        // The tab is fetched after the part is written, so it applies to the next part; the first
        // part never uses one.
        if (i < ATabArray.GetCount()) {
            const TNLTab tab = ATabArray.GetItem(i++);
            x = AX + tab.Pos;
            typ = tab.Typ;
        }
    }
}

// The overloads with arguments build the finished string first and then call the plain overload,
// so alignment and maximum width apply to the expanded text.
void TNLDocFrame::Text(double AX, double AY, const QString& AFormat, std::initializer_list<FormatArg> AArgs)
{
    Text(AX, AY, nlib::Format(AFormat, AArgs));
}
void TNLDocFrame::Text(double AX, double AY, TNLAlign AAlign, const QString& AFormat, std::initializer_list<FormatArg> AArgs)
{
    Text(AX, AY, AAlign, nlib::Format(AFormat, AArgs));
}
void TNLDocFrame::Text(double AX, double AY, TNLAlign AAlign, double AMaxWidth, const QString& AFormat,
                       std::initializer_list<FormatArg> AArgs)
{
    Text(AX, AY, AAlign, AMaxWidth, nlib::Format(AFormat, AArgs));
}
void TNLDocFrame::Text(double AX, double AY, const QString& AFormat, std::initializer_list<FormatArg> AArgs,
                       const TFormatSettings& AFormatSettings)
{
    Text(AX, AY, nlib::Format(AFormat, AArgs, AFormatSettings));
}
void TNLDocFrame::Text(double AX, double AY, TNLAlign AAlign, const QString& AFormat, std::initializer_list<FormatArg> AArgs,
                       const TFormatSettings& AFormatSettings)
{
    Text(AX, AY, AAlign, nlib::Format(AFormat, AArgs, AFormatSettings));
}
void TNLDocFrame::Text(double AX, double AY, TNLAlign AAlign, double AMaxWidth, const QString& AFormat,
                       std::initializer_list<FormatArg> AArgs, const TFormatSettings& AFormatSettings)
{
    Text(AX, AY, AAlign, AMaxWidth, nlib::Format(AFormat, AArgs, AFormatSettings));
}

// Creates the node class that fits the barcode type. Both supported cases return from within the
// switch, so reaching its end means an unsupported type, and the exception comes before anything
// was added.
void TNLDocFrame::Barcode(double AX, double AY, double AH, double AModulo, const QString& AText,
                          TNLBarcodeType ABarcodeType)
{
    switch (ABarcodeType) {
    case TNLBarcodeType::bcCodabar:
        CurGraphic()->Add(new TNLCodabar(AX, AY, AH, AModulo, AText));
        return;
    case TNLBarcodeType::bcCode39:
        CurGraphic()->Add(new TNLCode39(AX, AY, AH, AModulo, AText));
        return;
    }
    throw Exception(QStringLiteral("invalid BarcodeType"));
}

// Writes a line and moves AY down by AH for the next one. An empty text takes no space: nothing is
// added and AY stays, so optional lines, as in an address, leave no gap.
void TNLDocFrame::TextLine(double AX, double& AY, double AH, const QString& AText)
{
    if (AText.isEmpty())
        return;
    Text(AX, AY, AText);
    AY += AH;
}

// Caption and value on one line. The caption gets the value offset as its maximum width, because
// the value column starts there: with AX = 20 and an offset of 40 the value begins at 60. AY
// advances even if both texts are empty, unlike in the overload with a single text.
void TNLDocFrame::TextLine(double AX, double& AY, double AH, double AValueOffset, const QString& ACaption,
                           const QString& AValue)
{
    Text(AX, AY, TNLAlign::aLeftTop, AValueOffset, ACaption);
    Text(AX + AValueOffset, AY, TNLAlign::aLeftTop, AValue);
    AY += AH;
}

// As above, with a font for each part. The value font is the last one added, so it stays in force
// for later texts of the group; the document's font record is not changed.
void TNLDocFrame::TextLine(double AX, double& AY, double AH, double AValueOffset, const QString& ACaption,
                           const QString& AValue, const TNLFontRec& ACaptionFontRec, const TNLFontRec& AValueFontRec)
{
    SetFont(ACaptionFontRec);
    Text(AX, AY, TNLAlign::aLeftTop, AValueOffset, ACaption);
    SetFont(AValueFontRec);
    Text(AX + AValueOffset, AY, TNLAlign::aLeftTop, AValue);
    AY += AH;
}

// The value ends at AX + AValueOffset, whereas TextLine lets it start there. AY is taken by value,
// so the caller moves on to the next line itself.
void TNLDocFrame::Value(double AX, double AY, double AValueOffset, const QString& ACaption, const QString& AValue)
{
    Text(AX, AY, TNLAlign::aLeftTop, AValueOffset, ACaption);
    Text(AX + AValueOffset, AY, TNLAlign::aRightTop, AValue);
}

namespace {
/// The number by the digit mask, cut at its decimal separator: the whole part and the separator
/// with the decimals (empty without decimals).
std::pair<QString, QString> SplitDecimal(double AValue, const QString& AFormat)
{
    const TFormatSettings& fs = DefaultFormatSettings();
    // Rounding is done by the formatting before the cut, so both halves belong to the same rounded
    // number. With a point as separator, 12.5 by the mask "0.00" gives "12" and ".50"; by "0" it
    // gives no separator and an empty second half.
    QString s = FormatFloat(AFormat, AValue, fs);
    const int p = s.indexOf(fs.DecimalSeparator);
    if (p < 0)
        return {s, QString()};
    const QString decimals = s.mid(p + 1);
    return {s.left(p), decimals.isEmpty() ? QString() : QString(fs.DecimalSeparator) + decimals};
}
} // namespace

// Aligns numbers at their decimal separator: the whole part ends at the value column, the decimals
// start there with the unit directly behind them. For 12.5, "0.00" and the unit " m", "12" stands
// left of the column and ".50 m" right of it. A blank before the unit has to be part of AUnit.
void TNLDocFrame::Value(double AX, double AY, double AValueOffset, const QString& ACaption, double AValue,
                        const QString& AFormat, const QString& AUnit)
{
    Text(AX, AY, TNLAlign::aLeftTop, AValueOffset, ACaption);
    auto [whole, s] = SplitDecimal(AValue, AFormat);
    Text(AX + AValueOffset, AY, TNLAlign::aRightTop, whole);
    // Appended before the test for empty, so a number without decimals still shows its unit right
    // after the whole part.
    s += AUnit;
    if (!s.isEmpty())
        Text(AX + AValueOffset, AY, TNLAlign::aLeftTop, s);
}

// Whole numbers with the unit in a column of its own. Both offsets count from AX, so the unit
// offset has to leave room behind the value column.
void TNLDocFrame::Value(double AX, double AY, double AValueOffset, double AUnitOffset, const QString& ACaption,
                        int32_t AValue, const QString& AUnit)
{
    Text(AX, AY, TNLAlign::aLeftTop, AValueOffset, ACaption);
    Text(AX + AValueOffset, AY, TNLAlign::aRightTop, QString::number(AValue));
    Text(AX + AUnitOffset, AY, TNLAlign::aLeftTop, AUnit);
}

// Like the overload without a unit offset, but the unit starts at its own column. Units therefore
// stand below each other however many decimals the values have.
void TNLDocFrame::Value(double AX, double AY, double AValueOffset, double AUnitOffset, const QString& ACaption,
                        double AValue, const QString& AFormat, const QString& AUnit)
{
    Text(AX, AY, TNLAlign::aLeftTop, AValueOffset, ACaption);
    auto [whole, s] = SplitDecimal(AValue, AFormat);
    Text(AX + AValueOffset, AY, TNLAlign::aRightTop, whole);
    if (!s.isEmpty())
        Text(AX + AValueOffset, AY, TNLAlign::aLeftTop, s);
    if (!AUnit.isEmpty())
        Text(AX + AUnitOffset, AY, TNLAlign::aLeftTop, AUnit);
}

// The formatted date goes to the text overload of Value, so it ends at the value column.
void TNLDocFrame::DateValue(double AX, double AY, double AValueOffset, const QString& ACaption, double AValue,
                            const QString& AFormat)
{
    Value(AX, AY, AValueOffset, ACaption, FormatDateTime(AFormat, AValue));
}

void TNLDocFrame::View(double AX, double AY, double AWidth, double AHeight, TNLAlign AAlign, double AAngleDeg,
                       TNLGraphicGroup* AGraphic)
{
    CurGraphic()->Add(new TNLGraphicView(AX, AY, AWidth, -AHeight, AAlign, AAngleDeg, AGraphic));
}

// Adds the part of the table that starts at row ARowIndex and fits AMaxHeight. True means rows are
// left over: the caller goes on with the same ARowIndex, usually on a new page, until the result
// is false.
bool TNLDocFrame::Table(double AX, double& AY, double AMaxHeight, int32_t& ARowIndex, TNLGraphicTable* ATable)
{
    CurGraphic()->Add(ATable->CreateGraphic(AX, AY, AMaxHeight, ARowIndex));
    return ARowIndex < ATable->RowCount();
}

// Renders the text into a metafile and moves AY down by the height it takes up. The box is in
// whole millimetres, so a width of 180.4 is rendered at 180, while the graphic is still placed
// with the unrounded AMaxWidth.
void TNLDocFrame::RtfText(double AX, double& AY, double AMaxWidth, double AMaxHeight, const QString& ARTFText)
{
    TRect rect{0, 0, int32_t(Round(AMaxWidth)), int32_t(Round(AMaxHeight))};
    const std::unique_ptr<TMetafile> metafile = RenderRtfToMetafile(ARTFText, rect);
    // Read after rendering, when rect.Bottom no longer holds the maximum but the height used;
    // reading it earlier would always advance AY by the full maximum.
    const double h = rect.Bottom;
    // The frame follows the picture box: a painter that fits the picture into its box would
    // otherwise squeeze the whole rectangle into the used height.
    metafile->SetHeight(rect.Bottom * 100);
    metafile->Picture().setBoundingRect(QRect(0, 0, metafile->Width(), metafile->Height()));
    // The metafile is freed when this method returns, so the added graphic must not depend on this
    // pointer later.
    CurGraphic()->Add(new TNLVCLGraphic(AX, AY, AMaxWidth, h, metafile.get()));
    AY += h;
}

// Adds a picture as pixels at its own resolution; AWidth and AHeight only set the size on the
// page. Passing null adds nothing.
void TNLDocFrame::Graphic(double AX, double AY, double AWidth, double AHeight, const TGraphic* AGraphic)
{
    if (!AGraphic)
        return;
    // A new bitmap is white, so a transparent picture shows on white.
    TBitmap bitmap(AGraphic->Width(), AGraphic->Height());
    if (auto* source = dynamic_cast<const TBitmap*>(AGraphic)) {
        // A bitmap hands over its image as it is, without being drawn on the white ground, so its
        // pixels are taken unchanged. Other kinds of picture are drawn into the bitmap, and an
        // empty one leaves it white.
        bitmap.Image() = source->Image();
    } else if (!AGraphic->Empty()) {
        QPainter painter(&bitmap.Image());
        AGraphic->Draw(painter, TRect{0, 0, AGraphic->Width(), AGraphic->Height()});
    }
    CurGraphic()->Add(new TNLBitmapGraphic(AX, AY, AWidth, AHeight, &bitmap));
}

namespace {

QByteArray ResourceBytes(const QString& AResName)
{
    // Replaces the message by one naming the resource but keeps the exception type, so callers
    // that catch EResNotFound still work.
    try {
        return ReadRCDataResource(AResName);
    } catch (const EResNotFound&) {
        throw EResNotFound(Format(u"Ressource %s wurde nicht gefunden", {AResName}));
    }
}

} // namespace

void TNLDocFrame::PNGResource(double AX, double AY, double AWidth, double AHeight, const QString& AResName)
{
    // The picture lives only until the method returns. A missing resource throws before any node
    // is added, so the group stays unchanged.
    TPngImage png;
    png.LoadFromBytes(ResourceBytes(AResName));
    CurGraphic()->Add(new TNLVCLGraphic(AX, AY, AWidth, AHeight, &png));
}

void TNLDocFrame::MetaFileResource(double AX, double AY, double AWidth, double AHeight, const QString& AResName)
{
    TMetafile metafile;
    metafile.LoadFromBytes(ResourceBytes(AResName));
    CurGraphic()->Add(new TNLVCLGraphic(AX, AY, AWidth, AHeight, &metafile));
}

// ---------------------------------------------------------------- frames of a section

TNLDocumentSection* TNLSectionDocFrame::GetSection() const { return FindParent<TNLDocumentSection>(); }
// The printable area of the sheet, computed anew from the section at each call, so frames follow
// later changes of page size or margins. With a page width of 210 and margins of 20 left and 10
// right, the frame runs from 20 to 200 and is 180 wide.
double TNLSectionDocFrame::GetLeft() const { return Section()->PageMargin().Left; }
double TNLSectionDocFrame::GetTop() const { return Section()->PageMargin().Top; }
double TNLSectionDocFrame::GetRight() const { return Section()->PageWidth() - Section()->PageMargin().Right; }
double TNLSectionDocFrame::GetBottom() const { return Section()->PageHeight() - Section()->PageMargin().Bottom; }
double TNLSectionDocFrame::GetWidth() const
{
    const TNLDocumentSection* s = Section();
    return s->PageWidth() - s->PageMargin().Left - s->PageMargin().Right;
}
double TNLSectionDocFrame::GetHeight() const
{
    const TNLDocumentSection* s = Section();
    return s->PageHeight() - s->PageMargin().Top - s->PageMargin().Bottom;
}

TNLGraphicPage* TNLPageDocFrame::GetPage() const { return FindParent<TNLGraphicPage>(); }

double TNLHeader::GetHeight() const { return Section()->HeaderHeight(); }
// The height belongs to the section, not to the frame. Changing it moves the top of the content on
// all pages of the section and shortens it by as much.
void TNLHeader::SetHeight(double AValue) { Section()->SetHeaderHeight(AValue); }

// The footer is placed up from the lower margin: for a page height of 297, a bottom margin of 10
// and a footer height of 15 it starts at 272.
double TNLFooter::GetTop() const
{
    const TNLDocumentSection* s = Section();
    return s->PageHeight() - s->PageMargin().Bottom - s->FooterHeight();
}
double TNLFooter::GetHeight() const { return Section()->FooterHeight(); }
void TNLFooter::SetHeight(double AValue) { Section()->SetFooterHeight(AValue); }

// The content fills what header and footer leave. With a page height of 297, margins of 20 and 10,
// a header of 30 and a footer of 15, it starts at 50 and is 222 high, so it ends at 272, exactly
// where the footer begins. Changes to one of these formulas must keep the others in step.
double TNLContent::GetTop() const { return Section()->PageMargin().Top + Section()->HeaderHeight(); }
double TNLContent::GetHeight() const
{
    const TNLDocumentSection* s = Section();
    return s->PageHeight() - s->PageMargin().Top - s->HeaderHeight() - s->FooterHeight() - s->PageMargin().Bottom;
}

// Background and foreground ignore the margins and measure the full sheet.
double TNLBackground::GetRight() const { return Section()->PageWidth(); }
double TNLBackground::GetBottom() const { return Section()->PageHeight(); }
double TNLBackground::GetWidth() const { return Section()->PageWidth(); }
double TNLBackground::GetHeight() const { return Section()->PageHeight(); }
double TNLForeground::GetRight() const { return Section()->PageWidth(); }
double TNLForeground::GetBottom() const { return Section()->PageHeight(); }
double TNLForeground::GetWidth() const { return Section()->PageWidth(); }
double TNLForeground::GetHeight() const { return Section()->PageHeight(); }

// ---------------------------------------------------------------- TNLGraphicPage

TNLGraphicPage::TNLGraphicPage(TNLCustomNode* AParent) : TNLPage(AParent), m_content(new TNLContent(this)) {}
// The page owns only its content frame; the four other frames it paints belong to the section.
TNLGraphicPage::~TNLGraphicPage() { delete m_content; }

TNLGraphicDocument* TNLGraphicPage::Document() const { return FindParent<TNLGraphicDocument>(); }
TNLDocumentSection* TNLGraphicPage::Section() const { return FindParent<TNLDocumentSection>(); }

// The number is not stored but found by searching the section's list, so it stays right when pages
// before this one are added. It relies on the section's first page number being current. A page
// not in the list gets the section's first number.
int32_t TNLGraphicPage::GetPageNo() const
{
    const TNLDocumentSection* s = Section();
    for (int32_t i = 0; i < s->GetCount(); ++i)
        if (s->GetItem(i) == this)
            return s->FirstPageNo() + i;
    return s->FirstPageNo();
}

double TNLGraphicPage::GetWidth() const { return Section()->PageWidth(); }
double TNLGraphicPage::GetHeight() const { return Section()->PageHeight(); }

void TNLGraphicPage::Paint(TNLPainter* APainter)
{
    // The document sets the identity before each page, so a frame lands one millimetre per
    // device unit at its corner; a preview has set the sheet's transformation, which would be
    // lost if the page started from the identity itself.
    const TNLMatrix33 page = APainter->WorldMatrix();
    TNLDocumentSection* s = Section();
    // The order is the stacking order: background first, foreground last, so later frames cover
    // earlier ones. Left and top are measured from the sheet's corner.
    TNLDocFrame* frames[] = {s->Background(), s->Header(), m_content, s->Footer(), s->Foreground()};
    for (TNLDocFrame* frame : frames) {
        TNLMatrix33 m;
        m.SetIdentity();
        m.Move(frame->Left(), frame->Top());
        // The frame's offset is combined with the saved page matrix, not with the matrix left by
        // the previous frame; otherwise the offsets would add up from frame to frame.
        APainter->SetWorldMatrix(m * page);
        frame->Paint(APainter);
    }
}

void TNLGraphicPage::Preview(TNLPainter* APainter, const TNLRect2d& ADeviceRect, const TNLPoint2d& AViewPoint,
                             double AZoom)
{
    // Must be set before painting starts, because PreparePageText reads it for the page number
    // while the texts of this page are painted.
    Document()->m_tempPrintPageNo = PageNo();
    TNLPage::Preview(APainter, ADeviceRect, AViewPoint, AZoom);
}

// ---------------------------------------------------------------- TNLDocumentSection

TNLDocumentSection::TNLDocumentSection(TNLCustomNode* AParent)
    : TNLListNode<TNLGraphicPage>(AParent), m_background(new TNLBackground(this)), m_header(new TNLHeader(this)),
      m_footer(new TNLFooter(this)), m_foreground(new TNLForeground(this))
{
}

TNLDocumentSection::~TNLDocumentSection()
{
    delete m_background;
    delete m_header;
    delete m_footer;
    delete m_foreground;
}

// Turns a document-wide page number into an index within this section: in a section starting at
// page 4, page 5 has index 1.
TNLGraphicPage* TNLDocumentSection::GetPageByPageNo(int32_t APageNo) const
{
    return GetListItem(APageNo - m_firstPageNo);
}

// ---------------------------------------------------------------- TNLGraphicDocument

TNLGraphicDocument::TNLGraphicDocument(TNLCustomNode* AParent)
    : TNLDocument(AParent), m_documentSectionList(new TNLDocumentSectionList(this))
{
    // A new document already has one section with one page, so drawing can start at once.
    NewSection();
}

TNLGraphicDocument::~TNLGraphicDocument() { delete m_documentSectionList; }

int32_t TNLGraphicDocument::SectionCount() const { return m_documentSectionList->GetCount(); }

TNLDocumentSection* TNLGraphicDocument::GetSection(int32_t AIndex) const
{
    return m_documentSectionList->GetListItem(AIndex);
}

// Gives each section the number of its first page, counting through the document: sections of 3
// and 2 pages start at 1 and 4. The lookup by page number relies on this, so it has to run after
// each change in the number of pages or sections.
void TNLGraphicDocument::RenumberSections()
{
    int32_t counter = 1;
    for (int32_t i = 0; i < SectionCount(); ++i) {
        TNLDocumentSection* s = GetSection(i);
        s->SetFirstPageNo(counter);
        counter += s->GetCount();
    }
}

int32_t TNLGraphicDocument::GetSectionIndexByPageNo(int32_t APageNo) const
{
    // Searched from the end, since the last section starting at or before the page is the one
    // holding it. With starts at 1 and 4, page 3 belongs to index 0 and page 4 to index 1. A
    // number beyond the last page still gives the last section; one below 1 gives -1.
    for (int32_t i = SectionCount() - 1; i >= 0; --i)
        if (GetSection(i)->FirstPageNo() <= APageNo)
            return i;
    return -1;
}

TNLDocumentSection* TNLGraphicDocument::GetSectionByPageNo(int32_t APageNo) const
{
    const int32_t i = GetSectionIndexByPageNo(APageNo);
    return i < 0 ? nullptr : GetSection(i);
}

TNLPage* TNLGraphicDocument::GetPage(int32_t APageNo) const
{
    TNLDocumentSection* s = GetSectionByPageNo(APageNo);
    return s ? s->GetPageByPageNo(APageNo) : nullptr;
}

int32_t TNLGraphicDocument::GetPageCount() const
{
    int32_t n = 0;
    for (int32_t i = 0; i < SectionCount(); ++i)
        n += GetSection(i)->GetCount();
    return n;
}

void TNLGraphicDocument::SetActivePageIndex(int32_t AValue)
{
    m_activePageIndex = AValue;
    m_activeSectionIndex = GetSectionIndexByPageNo(AValue + 1);
}

void TNLGraphicDocument::SetActiveSectionIndex(int32_t AValue)
{
    m_activeSectionIndex = AValue;
    if (GetSectionIndexByPageNo(m_activePageIndex + 1) != AValue && AValue >= 0 && AValue < SectionCount())
        m_activePageIndex = GetSection(AValue)->FirstPageNo();
}

TNLDocumentSection* TNLGraphicDocument::ActiveSection() const
{
    return m_activeSectionIndex < 0 ? nullptr : GetSection(m_activeSectionIndex);
}

TNLGraphicPage* TNLGraphicDocument::ActivePage() const
{
    return m_activePageIndex < 0 ? nullptr : ActiveSection()->GetListItem(m_activePageIndex);
}

// Appends a section with one page and makes it active. Page size, margins and header and footer
// heights come from the section before it; the contents of its frames are not carried over.
TNLDocumentSection* TNLGraphicDocument::NewSection()
{
    // Fetched before the new section is added; afterwards the last section would be the new one
    // itself.
    TNLDocumentSection* last = SectionCount() > 0 ? GetSection(SectionCount() - 1) : nullptr;
    auto* section = m_documentSectionList->Add(new TNLDocumentSection(m_documentSectionList));
    if (last) {
        section->SetPageWidth(last->PageWidth());
        section->SetPageHeight(last->PageHeight());
        section->SetPageMargin(last->PageMargin());
        section->SetHeaderHeight(last->HeaderHeight());
        section->SetFooterHeight(last->FooterHeight());
    }
    section->SetFirstPageNo(PageCount() + 1);
    // Has to come before NewPage, which adds its page to the active section.
    m_activeSectionIndex = SectionCount() - 1;
    NewPage();
    return section;
}

// Appends to the active section, which need not be the last one. The sections behind it then start
// one page later, hence the renumbering.
TNLPage* TNLGraphicDocument::NewPage()
{
    TNLDocumentSection* s = ActiveSection();
    auto* page = s->Add(new TNLGraphicPage(s));
    m_activePageIndex = s->GetCount() - 1;
    RenumberSections();
    return page;
}

TNLPage* TNLGraphicDocument::NextPage()
{
    TNLDocumentSection* s = ActiveSection();
    if (m_activeSectionIndex == SectionCount() - 1 && m_activePageIndex == s->GetCount() - 1)
        return NewPage();
    SetActivePageIndex(m_activePageIndex + 1);
    return ActivePage();
}

// Appends copies of the other document's sections and leaves that document unchanged. Existing
// sections stay in front, including the blank page a new document starts with. The active section
// and page are not moved to the copies.
void TNLGraphicDocument::Merge(TNLGraphicDocument* AGraphicDocument)
{
    if (!AGraphicDocument)
        return;
    // Counted before the first copy is appended: merging a document into itself copies each of
    // its sections once.
    const int32_t count = AGraphicDocument->SectionCount();
    for (int32_t i = 0; i < count; ++i) {
        // The copy is held by the smart pointer until its type is confirmed, so a failed check
        // frees it. Only then does release() hand it to the list.
        std::unique_ptr<TNLCustomNode> copy(AGraphicDocument->GetSection(i)->Clone(m_documentSectionList));
        if (!dynamic_cast<TNLDocumentSection*>(copy.get()))
            throw EInvalidCast(QStringLiteral("Invalid class typecast"));
        m_documentSectionList->Add(static_cast<TNLDocumentSection*>(copy.release()));
    }
    // The copies bring along the page numbers of their source document, which would overlap with
    // those already here.
    RenumberSections();
}

// Restores what the rest of the class relies on after loading: at least one section, at least one
// page in the last section, and active indexes pointing at that section's last page.
void TNLGraphicDocument::RTTI_PostLoad(TNLReader&)
{
    if (SectionCount() == 0) {
        NewSection();
        return;
    }
    m_activeSectionIndex = SectionCount() - 1;
    TNLDocumentSection* s = ActiveSection();
    if (s->GetCount() == 0)
        s->Add(new TNLGraphicPage(s));
    m_activePageIndex = s->GetCount() - 1;
    RenumberSections();
}

// Replaces the placeholders in either case: on page 2 of 5, "Page %PN of %PC" becomes "Page 2 of
// 5". This happens on the text being painted, so one footer shared by a section shows a different
// number on each page.
void TNLGraphicDocument::PreparePageText(TNLPainter*, QString& AText)
{
    if (AText.isEmpty())
        return;
    AText.replace(u"%PN"_qs, QString::number(m_tempPrintPageNo), Qt::CaseInsensitive);
    AText.replace(u"%PC"_qs, QString::number(PageCount()), Qt::CaseInsensitive);
}

namespace {

/// Pages painted as the pages of one document, numbered from 1, with the prepare-text handler
/// set meanwhile; APage(i) gives page i and sets what the handler numbers it by.
template<class F>
void PaintPages(TNLPainter* APainter, int32_t ACount, const TPrepareTextEvent& AHandler, F&& APage)
{
    APainter->SetOnPrepareText(AHandler);
    // Declared first and therefore run last: the handler stays set until the document has been
    // ended, and is also removed after a failure, so the painter does not keep calling an object
    // that may be gone.
    ScopeExit releaseHandler([APainter] { APainter->SetOnPrepareText(nullptr); });
    // The brackets are ended by explicit calls on the normal path, where their failure
    // propagates; the guards end them while another failure unwinds.
    ScopeExit endDocument([APainter] { APainter->EndDocument(); });
    // The guard above already exists here, so EndDocument also runs if BeginDocument itself fails.
    // The page guard is different: it is set up after BeginPage and covers only pages that were
    // begun.
    APainter->BeginDocument();
    for (int32_t i = 1; i <= ACount; ++i) {
        // Called before the page is begun, since it supplies the size for BeginPage and sets the
        // number the handler reads during painting.
        TNLPage* page = APage(i);
        // Breaks come only between pages, so there is no empty sheet in front of the first or
        // behind the last.
        if (i > 1)
            APainter->NewPage();
        APainter->BeginPage(i, page->Width(), page->Height());
        ScopeExit endPage([APainter] { APainter->EndPage(); });
        TNLMatrix33 identity;
        identity.SetIdentity();
        APainter->SetWorldMatrix(identity);
        page->Paint(APainter);
        // Ends the page before the next NewPage or EndDocument.
        endPage.Run();
    }
    endDocument.Run();
}

/// The pages of several documents in the order of their sections, numbered through as the
/// document merging them would number them.
class TPageRun {
public:
    // Collects plain pointers without copying or renumbering anything, so the documents must
    // outlive the run and keep their pages meanwhile. Null entries are skipped. Two documents with
    // one section each, of 2 and 3 pages, give section starts of 1 and 3, and page 4 is then the
    // second page of the second document.
    explicit TPageRun(const std::vector<TNLGraphicDocument*>& ADocuments)
    {
        for (TNLGraphicDocument* doc : ADocuments) {
            if (!doc)
                continue;
            for (int32_t s = 0; s < doc->SectionCount(); ++s) {
                TNLDocumentSection* section = doc->GetSection(s);
                // The start number is taken before the section's own pages are added. An empty
                // section thus shares its number with the one after it.
                m_sections.push_back({section, int32_t(m_pages.size()) + 1});
                for (int32_t p = 0; p < section->GetCount(); ++p)
                    m_pages.push_back(section->GetListItem(p));
            }
        }
    }
    int32_t Count() const { return int32_t(m_pages.size()); }
    // APageNo counts from 1 and is not checked; it must lie between 1 and Count().
    TNLPage* Page(int32_t APageNo) const { return m_pages[size_t(APageNo - 1)]; }
    /// The section a document makes active for page APageNo: the last one starting at or
    /// before it.
    TNLDocumentSection* SectionOf(int32_t APageNo) const
    {
        // From the end, so that of several sections with the same start number the last one wins;
        // empty ones in front of it are passed over.
        for (auto it = m_sections.rbegin(); it != m_sections.rend(); ++it)
            if (it->FirstPageNo <= APageNo)
                return it->Section;
        return nullptr;
    }
    // Same placeholders as in a document, but number and count refer to the whole run; the handler
    // of a single document would count only its own pages.
    void PrepareText(TNLPainter*, QString& AText)
    {
        if (AText.isEmpty())
            return;
        AText.replace(u"%PN"_qs, QString::number(m_pageNo), Qt::CaseInsensitive);
        AText.replace(u"%PC"_qs, QString::number(Count()), Qt::CaseInsensitive);
    }
    void Paint(TNLPainter* APainter)
    {
        PaintPages(APainter, Count(), TPrepareTextEvent(this, &TPageRun::PrepareText), [this](int32_t i) {
            m_pageNo = i;
            return Page(i);
        });
    }

private:
    struct TSectionStart {
        TNLDocumentSection* Section;
        int32_t FirstPageNo;
    };
    std::vector<TSectionStart> m_sections;
    std::vector<TNLGraphicPage*> m_pages;
    // The page being painted; PrepareText reads it, so Paint sets it before handing out the page.
    int32_t m_pageNo = 0;
};

} // namespace

void TNLGraphicDocument::Paint(TNLPainter* APainter)
{
    PaintPages(APainter, PageCount(), TPrepareTextEvent(this, &TNLGraphicDocument::PreparePageText),
               [this](int32_t i) {
                   // Set for each page before it is painted, because PreparePageText takes the
                   // number from here.
                   m_tempPrintPageNo = i;
                   return GetPage(i);
               });
}

void TNLGraphicDocument::Preview(TNLPainter* APainter, const TNLRect2d& ADeviceRect, const TNLPoint2d& AViewPoint,
                                 double AZoom, double APageGap)
{
    // Remembers the handler before it is replaced and puts it back even if the preview fails, so a
    // painter used by the caller for other things keeps its own handler. The page number itself is
    // set by TNLGraphicPage::Preview.
    ScopeExit restore([APainter, handler = APainter->OnPrepareText()] { APainter->SetOnPrepareText(handler); });
    APainter->SetOnPrepareText(TPrepareTextEvent(this, &TNLGraphicDocument::PreparePageText));
    TNLDocument::Preview(APainter, ADeviceRect, AViewPoint, AZoom, APageGap);
}

// Paints the whole document into a PDF painter and then passes that painter to output, which
// prints or saves it. Output is reached only after painting has succeeded, and a document without
// pages yields no output at all.
template<class F>
void TNLGraphicDocument::ThroughPDFPainter(F&& output)
{
    if (PageCount() == 0)
        return;
    // The page size comes from the section holding page 2; the active indexes are given back
    // afterwards, so a one-page document is not left pointing past its pages.
    const int32_t oldSection = m_activeSectionIndex, oldPage = m_activePageIndex;
    ScopeExit restore([this, oldSection, oldPage] {
        m_activeSectionIndex = oldSection;
        m_activePageIndex = oldPage;
    });

    SetActivePageIndex(1);
    TNLDocumentSection* s = ActiveSection();
    TNLPDFPainter painter(s->PageWidth(), s->PageHeight());
    // The style sheet has to be in place before Paint, since it is painting that uses it.
    painter.SetStyleSheet(StyleSheet());
    Paint(&painter);
    output(painter);
}

void TNLGraphicDocument::Print(const QString& APrinterName, const QString& ADocumentTitle)
{
    ThroughPDFPainter([&](TNLPDFPainter& p) { p.Print(APrinterName, ADocumentTitle); });
}

void TNLGraphicDocument::SaveAsPDF(const QString& AFileName)
{
    ThroughPDFPainter([&](TNLPDFPainter& p) { p.SaveToFile(AFileName); });
}

void TNLGraphicDocument::SaveAsPDF(QIODevice* AStream)
{
    ThroughPDFPainter([&](TNLPDFPainter& p) { p.SaveToStream(AStream); });
}

// Writes several documents as one PDF with continuous page numbers, without merging them. The
// given style sheet applies to all of them; their own ones are not used.
void TNLGraphicDocument::SaveAsPDF(const std::vector<TNLGraphicDocument*>& ADocuments, TNLStyleSheet* AStyleSheet,
                                   QIODevice* AStream)
{
    TPageRun run(ADocuments);
    // Beyond skipping empty output, this guarantees a section starting at page 1, so the lookup of
    // the section below cannot return null.
    if (run.Count() == 0)
        return;
    // The page size comes from the section holding page 2, as for one document.
    TNLDocumentSection* s = run.SectionOf(2);
    TNLPDFPainter painter(s->PageWidth(), s->PageHeight());
    painter.SetStyleSheet(AStyleSheet);
    run.Paint(&painter);
    painter.SaveToStream(AStream);
}

// ---------------------------------------------------------------- registration of the types

NL_REGISTER_ENUM(TNLTabTyp, "NLib5.Document.Graphic") { e.Names({u"tLeft", u"tCenter", u"tRight", u"tDecimal"}); }

} // namespace nlib

using namespace nlib;

NL_INSTANTIATE_LIST_NODE(nlib::TNLGraphicPage)
NL_INSTANTIATE_LIST_NODE(nlib::TNLDocumentSection)
// The copies of sections that Merge makes go through these stored fields: the frames read
// their trees into the root groups they already hold, a section into its own four frames and a
// page into its own content frame.
NL_REGISTER_CLASS(TNLDocFrame, "NLib5.Document.Graphic") { c.Field(u"FRootGraphic", &TNLDocFrame::m_rootGraphic).IO(); }
NL_REGISTER_CLASS(TNLSectionDocFrame, "NLib5.Document.Graphic") {}
NL_REGISTER_CLASS(TNLPageDocFrame, "NLib5.Document.Graphic") {}
NL_REGISTER_CLASS(TNLHeader, "NLib5.Document.Graphic") {}
NL_REGISTER_CLASS(TNLFooter, "NLib5.Document.Graphic") {}
NL_REGISTER_CLASS(TNLContent, "NLib5.Document.Graphic") {}
NL_REGISTER_CLASS(TNLBackground, "NLib5.Document.Graphic") {}
NL_REGISTER_CLASS(TNLForeground, "NLib5.Document.Graphic") {}
NL_REGISTER_CLASS(TNLGraphicPage, "NLib5.Document.Graphic") { c.Field(u"FContent", &TNLGraphicPage::m_content).IO(); }
NL_REGISTER_CLASS(TNLDocumentSection, "NLib5.Document.Graphic")
{
    using C = TNLDocumentSection;
    // Copies of sections are made from these fields. A new setting of the section has to be
    // registered here as well, or sections taken over by Merge would lose it.
    c.Field(u"FPageWidth", &C::m_pageWidth).IO();
    c.Field(u"FPageHeight", &C::m_pageHeight).IO();
    c.Field(u"FPageMargin", &C::m_pageMargin).IO();
    c.Field(u"FHeaderHeight", &C::m_headerHeight).IO();
    c.Field(u"FFooterHeight", &C::m_footerHeight).IO();
    c.Field(u"FBackground", &C::m_background).IO();
    c.Field(u"FHeader", &C::m_header).IO();
    c.Field(u"FFooter", &C::m_footer).IO();
    c.Field(u"FForeground", &C::m_foreground).IO();
    // The stored number is that of the source document; Merge and RTTI_PostLoad renumber
    // afterwards.
    c.Field(u"FFirstPageNo", &C::m_firstPageNo).IO();
}
NL_REGISTER_CLASS(TNLDocumentSectionList, "NLib5.Document.Graphic") {}
// The sections are the document's content: without them a copy through the object stream
// would be a blank document.
NL_REGISTER_CLASS(TNLGraphicDocument, "NLib5.Document.Graphic")
{
    c.Field(u"FDocumentSectionList", &TNLGraphicDocument::m_documentSectionList).IO();
    // The active indexes are not among the fields registered here, so RTTI_PostLoad derives them
    // from the loaded sections.
    c.Method(u"RTTI_PostLoad", &TNLGraphicDocument::RTTI_PostLoad);
}
