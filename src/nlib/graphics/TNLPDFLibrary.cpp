/*
 * Offers a PDF library's call interface on top of Qt, in two modes. When composing, drawing calls
 * convert their arguments to millimetres from the page's top left and record operations together
 * with a copy of the current drawing state; Replay() later draws them into a PDF writer, a printer
 * or another paint device. After a successful load, QtPdf supplies page sizes and renderings, the
 * recording calls return 0, and saving hands back the loaded bytes. Setters mostly answer 1 for
 * success and 0 for a refused call, while printing failures raise exceptions.
 */
#include "nlib/graphics/TNLPDFLibrary.h"

#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"
#include "nlib/util/ProcessSlot.h"
#include "nlib/util/NLib5FileUtils.h"

#include <QBuffer>
#include <QDateTime>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QPolygonF>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRawFont>
#include <QSvgRenderer>
#include <QtEndian>

#include <algorithm>
#include <deque>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

// One point is 1/72 inch, about 0.353 mm.
constexpr double cPDFLibraryMMPerPoint = 25.4 / 72.0;
// The writer's resolution: fine enough that glyph positions and line widths keep their
// millimetre values to a thousandth.
constexpr int cWriterDPI = 1200;
// Loaded pages printed above this resolution would need images of hundreds of megabytes; they
// are rendered at it and scaled up on the printer.
constexpr double cMaxRenderDPI = 600.0;

// Components outside 0 to 1 are pulled to the nearer limit, so 1.2 counts as full intensity.
QColor Rgb(double r, double g, double b)
{
    return QColor::fromRgbF(float(std::clamp(r, 0.0, 1.0)), float(std::clamp(g, 0.0, 1.0)),
                            float(std::clamp(b, 0.0, 1.0)));
}

QString Num(double v)
{
    QString s = QString::number(std::round(v * 1000.0) / 1000.0, 'f', 3);
    while (s.endsWith(u'0'))
        s.chop(1);
    if (s.endsWith(u'.'))
        s.chop(1);
    if (s == u"-0")
        s = u"0"_s;
    return s;
}

QString ColorText(const QColor& c)
{
    return QString::asprintf("%02X%02X%02X", c.red(), c.green(), c.blue());
}

} // namespace

// Everything recorded here is in millimetres from the page's top left. Origin and units matter
// only while a call converts its arguments, so changing them later leaves recorded operations
// where they are.
struct TNLPDFLibrary::TImpl {
    // Copied whole into an operation when it is recorded; a later change of colour, pen or font
    // affects only what is drawn afterwards.
    struct TState {
        QColor Line{0, 0, 0};
        QColor Fill{0, 0, 0};
        QColor Text{0, 0, 0};
        double LineWidth = cPDFLibraryMMPerPoint; // the PDF default of one point
        std::vector<double> Dash;       // on / off lengths in millimetres; empty: solid
        int Cap = 0;
        int Join = 0;
        int Font = 0; // font ID, 0 none
        double TextSize = 12.0;
        int Underline = 0;
    };
    struct TFont {
        int ID = 0;
        QString Name;
        QString Family;
        bool Bold = false;
        bool Italic = false;
        // Widths and heights measured with it, divided by 1000, are fractions of the em and scale
        // to any text size.
        QFont Metric; // at an em of 1000 pixels, unhinted
        std::shared_ptr<QFontMetricsF> Metrics;
        // Advances per 1000 of texts measured before: documents measure the same captions,
        // numbers and words again and again, and each measure shapes the text anew.
        mutable QHash<QString, double> Widths;
        double Ascent = 0, Descent = 0;                          // per em
        double BoundLeft = 0, BoundTop = 0, BoundRight = 0, BoundBottom = 0; // per em
    };
    struct TImage {
        int ID = 0;
        QImage Raster;
        std::shared_ptr<QSvgRenderer> Svg;
        QSizeF Size;
    };
    enum class TKind : uint8_t { Path, Text, TextBox, Box, Image };
    // One recorded drawing step. Paths use Points and Closed, boxes Rect and Radius, texts X, Y,
    // Angle and Text. For paths and boxes Option 0 draws the outline, 1 the filling and 2 both.
    struct TOp {
        TKind Kind = TKind::Path;
        int Option = 0;
        TState State;
        QPolygonF Points;
        bool Closed = false;
        QRectF Rect; // box, image: millimetres; text box: width and height
        double X = 0, Y = 0, Angle = 0, Radius = 0;
        QString Text;
        int Image = 0;
    };
    struct TPage {
        double Width = 210.0;
        double Height = 297.0;
        // A deque: a page of tens of thousands of operations grows without moving the earlier
        // ones again.
        std::deque<TOp> Ops;
    };

    // 1 counts Y down from the page's top, 0 up from its bottom.
    int Origin = 0;
    // 0 points, 1 millimetres, 2 inches.
    int Units = 0;
    TState State;
    // A stack: SaveState() pushes the drawing state, LoadState() takes the last one back.
    std::vector<TState> Kept;
    // The path under construction, already in millimetres; DrawPath() moves it into an operation.
    QPolygonF Path;
    bool PathClosed = false;
    std::vector<TFont> Fonts;
    std::vector<TImage> Images;
    // The bytes each picture was added from, to its ID: the same picture added again (the
    // letterhead logo on every page) shares the first one's decoded image, so the writer
    // embeds it once and every page refers to it.
    QHash<QByteArray, int> ImageSources;
    int SelectedImage = 0;
    // There is one A4 page from the start, so page 1 can be drawn on without calling NewPage().
    std::vector<TPage> Pages{TPage{}};
    // Taken once when the library is created: 14 digits that SaveToString() writes over the
    // writer's own time.
    QString Stamp = QDateTime::currentDateTime().toString(u"yyyyMMddhhmmss"_s);

    struct TPrintOption {
        int PageScaling = 0;
        int AutoRotateCenter = 0;
        QString Title;
    };
    // An options handle is the position in this list plus one.
    std::vector<TPrintOption> PrintOptionList;
    int Mode = 0;

    // A loaded document: its bytes, read by QtPdf through a buffer.
    bool Loaded = false;
    QByteArray LoadedBytes;
    // QtPdf reads from this buffer for as long as the document exists. The document is declared
    // after it and therefore destroyed first; LoadFromStream() keeps the same order by hand.
    QBuffer LoadedBuffer;
    std::unique_ptr<QPdfDocument> Document;

    /// A loaded page's size in points; a page QtPdf cannot read has none (0 x 0).
    QSizeF LoadedPointSize(int page) const
    {
        const QSizeF size = Document->pagePointSize(page - 1);
        if (!(size.width() > 0) || !(size.height() > 0) || !std::isfinite(size.width()) || !std::isfinite(size.height()))
            return QSizeF(0, 0);
        return size;
    }
    double UnitMM() const { return Units == 1 ? 1.0 : Units == 2 ? 25.4 : cPDFLibraryMMPerPoint; }
    double X(double x) const { return x * UnitMM(); }
    double Y(int page, double y) const
    {
        // With the origin at the bottom, y = 50 mm on a page 297 mm high is stored as 247. The
        // page height at the time of the call counts, so the page size should be set before
        // drawing.
        return Origin == 1 ? y * UnitMM() : Pages[size_t(page - 1)].Height - y * UnitMM();
    }
    const TFont* Font(int id) const
    {
        // Null for 0 and for unknown IDs; callers then fall back to zero measures or a default
        // family.
        for (const TFont& f : Fonts)
            if (f.ID == id)
                return &f;
        return nullptr;
    }
    const TImage* Image(int id) const
    {
        // IDs count the added pictures from 1.
        if (id < 1 || size_t(id) > Images.size())
            return nullptr;
        return &Images[size_t(id - 1)];
    }
    // The em in millimetres: 12 points give about 4.23.
    double EmMM() const { return State.TextSize * cPDFLibraryMMPerPoint; }

    /// The font of the state for a device of k units per millimetre: point sizes count on
    /// the device's own resolution, which need not be k's.
    QFont DrawFont(const TState& s, double k, const QPaintDevice* device) const
    {
        const TFont* f = Font(s.Font);
        QFont font(f ? f->Family : u"Arial"_s);
        font.setBold(f && f->Bold);
        font.setItalic(f && f->Italic);
        // Qt turns points into device units by the device's own dpi, so the size is corrected by
        // the ratio. At 4 units per millimetre (101.6 dpi) on a device reporting 96 dpi, 12 points
        // become 12.7.
        const double dpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : k * 25.4;
        // Text size 0 is accepted by SetTextSize(), but Qt refuses point sizes that are not
        // positive.
        font.setPointSizeF(std::max(s.TextSize * k * 25.4 / dpi, 0.01));
        font.setUnderline(s.Underline == 1);
        font.setStrikeOut(s.Underline == 3);
        font.setHintingPreference(QFont::PreferNoHinting);
        return font;
    }

    static QPen StatePen(const TState& s)
    {
        QPen pen(s.Line);
        pen.setWidthF(s.LineWidth);
        pen.setCapStyle(s.Cap == 1 ? Qt::RoundCap : s.Cap == 2 ? Qt::SquareCap : Qt::FlatCap);
        pen.setJoinStyle(s.Join == 1 ? Qt::RoundJoin : s.Join == 2 ? Qt::BevelJoin : Qt::MiterJoin);
        // A zero width cannot be divided by, so such a line stays solid.
        if (!s.Dash.empty() && s.LineWidth > 0) {
            // Qt counts dash lengths in line widths.
            QList<qreal> pattern;
            // A dash of 2 mm with a 0.5 mm pen becomes 4. Zero lengths are raised to a tiny
            // positive value.
            for (double v : s.Dash)
                pattern.append(std::max(v / s.LineWidth, 1e-6));
            // Qt expects pairs of dash and gap. Doubling an odd list keeps its sequence: 3 1 2
            // becomes 3 1 2 3 1 2, with dash and gap swapped in the second half.
            if (pattern.size() % 2 == 1)
                pattern += pattern;
            pen.setDashPattern(pattern);
        }
        return pen;
    }

    /// Draws a page's recording; k device units per millimetre, base: where the page's top
    /// left lies on the device.
    ///
    /// Paths and plain texts set everything they draw with (transformation, pen, brush, font),
    /// so they run on in one state and change it only where the drawing changes: a writer then
    /// repeats no graphic state for a run of lines of one pen. Pictures and clipped texts start
    /// from the painter's state as it was handed in and leave it so.
    void Replay(QPainter& p, const TPage& page, double k, const QTransform& base) const
    {
        // Millimetres are scaled to device units first, then placed by base.
        const QTransform mm = QTransform::fromScale(k, k) * base;
        p.save();
        // The font last set while the state ran on: its source and the device it was made for.
        bool fontSet = false;
        int fontID = 0, fontUnderline = 0;
        double fontSize = 0;
        const auto useTransform = [&p](const QTransform& t) {
            if (p.transform() != t)
                p.setTransform(t);
        };
        const auto usePen = [&p](const QPen& pen) {
            if (p.pen() != pen)
                p.setPen(pen);
        };
        for (const TOp& op : page.Ops) {
            const bool fresh = op.Kind == TKind::TextBox || op.Kind == TKind::Image;
            if (fresh) {
                // Goes back to the state as handed in and keeps a new copy of it, so save and
                // restore stay paired. The restore also undoes the font, which is why fontSet must
                // be cleared with it.
                p.restore();
                p.save();
                fontSet = false;
            }
            switch (op.Kind) {
            case TKind::Path:
            case TKind::Box: {
                useTransform(mm);
                QPainterPath path;
                // Areas enclosed twice by the same path stay unfilled.
                path.setFillRule(Qt::OddEvenFill);
                if (op.Kind == TKind::Box) {
                    path.addRoundedRect(op.Rect, op.Radius, op.Radius);
                } else {
                    path.addPolygon(op.Points);
                    // Joins the last point to the first with a proper corner; without it the
                    // outline stays open, though a filling still covers the area.
                    if (op.Closed)
                        path.closeSubpath();
                }
                const QBrush brush = op.Option == 0 ? QBrush(Qt::NoBrush) : QBrush(op.State.Fill);
                if (p.brush() != brush)
                    p.setBrush(brush);
                // Option 1 fills without an outline, so the pen has to be switched off explicitly.
                usePen(op.Option == 1 ? QPen(Qt::NoPen) : StatePen(op.State));
                p.drawPath(path);
                break;
            }
            case TKind::Text:
            case TKind::TextBox: {
                // Unscaled device units: a painter scaled to millimetres would scale the
                // font's point size too.
                QTransform t = base;
                t.translate(op.X * k, op.Y * k);
                // Device Y runs down and Qt turns clockwise there; the minus makes positive angles
                // counterclockwise, so 90 degrees lets the text run upwards. The rotation comes
                // after the translation so that the text turns about its own anchor.
                t.rotate(-op.Angle);
                useTransform(t);
                // Colour is not compared here because the pen carries it.
                if (!fontSet || fontID != op.State.Font || fontSize != op.State.TextSize ||
                    fontUnderline != op.State.Underline) {
                    p.setFont(DrawFont(op.State, k, p.device()));
                    fontSet = true;
                    fontID = op.State.Font;
                    fontSize = op.State.TextSize;
                    fontUnderline = op.State.Underline;
                }
                usePen(QPen(op.State.Text));
                // A plain text's Y is its baseline. A text box is placed by its top left, so the
                // baseline moves down by the font's upper bound: 0.9 em at 10 points is about 3.2
                // mm.
                double baseline = 0;
                if (op.Kind == TKind::TextBox) {
                    // The clip would also cut what follows; the restore after this operation
                    // removes it.
                    p.setClipRect(QRectF(0, 0, op.Rect.width() * k, op.Rect.height() * k), Qt::IntersectClip);
                    const TFont* f = Font(op.State.Font);
                    baseline = (f ? f->BoundTop : 0.9) * op.State.TextSize * cPDFLibraryMMPerPoint * k;
                }
                p.drawText(QPointF(0, baseline), op.Text);
                break;
            }
            case TKind::Image: {
                useTransform(mm);
                if (const TImage* image = Image(op.Image)) {
                    // An SVG is rendered through the painter itself instead of being turned into
                    // pixels first.
                    if (image->Svg)
                        image->Svg->render(&p, op.Rect);
                    else
                        p.drawImage(op.Rect, image->Raster);
                }
                break;
            }
            }
            if (fresh) {
                // Drops the clip or whatever the SVG renderer changed before the next operation
                // runs.
                p.restore();
                p.save();
                fontSet = false;
            }
        }
        p.restore();
    }

    /// A recorded page's paper: its own size, portrait, no margins.
    static QPageLayout PageLayout(const TPage& page)
    {
        // The orientation stays portrait even for wide pages, because the width is already the
        // larger number and landscape would swap it again. The exact match keeps an unusual size
        // from being replaced by a similar standard one.
        return QPageLayout(QPageSize(QSizeF(page.Width, page.Height), QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                           QPageLayout::Portrait, QMarginsF());
    }

    /// A loaded page rendered at dpi, at least one pixel each way; points: its readable size.
    QImage RenderLoaded(int page, const QSizeF& points, double dpi, QPdfDocumentRenderOptions::RenderFlags flags) const
    {
        // An A4 page of 595 x 842 points at 100 dpi becomes 826 x 1169 pixels. QtPdf counts pages
        // from 0, hence the minus one at the render call.
        const QSize size(std::max(1, int(std::lround(points.width() * dpi / 72))),
                         std::max(1, int(std::lround(points.height() * dpi / 72))));
        QPdfDocumentRenderOptions options;
        options.setRenderFlags(flags);
        return Document->render(page - 1, size, options);
    }

    // Appends an operation with the current state and returns it for the caller to complete. The
    // page must be a recorded one, so callers refuse loaded documents first.
    TOp& Add(TKind kind, int page)
    {
        TOp op;
        op.Kind = kind;
        op.State = State;
        std::deque<TOp>& ops = Pages[size_t(page - 1)].Ops;
        ops.push_back(std::move(op));
        return ops.back();
    }
};

TNLPDFLibrary::TNLPDFLibrary() : d(std::make_unique<TImpl>()), m_selected(1) {}

TNLPDFLibrary::~TNLPDFLibrary() = default;

int TNLPDFLibrary::SetOrigin(int AOrigin)
{
    d->Origin = AOrigin == 1 ? 1 : 0;
    return 1;
}

int TNLPDFLibrary::SetMeasurementUnits(int AMeasurementUnits)
{
    // An unknown unit is refused and the previous one stays in force.
    if (AMeasurementUnits < 0 || AMeasurementUnits > 2)
        return 0;
    d->Units = AMeasurementUnits;
    return 1;
}

int TNLPDFLibrary::NewPage()
{
    if (d->Loaded)
        return 0;
    TImpl::TPage page;
    // The new page takes the size of the selected page but goes to the end: with page 2 of 5
    // selected, it becomes page 6 in page 2's size and is selected. Colours, pen and font carry
    // over, as they do not belong to a page.
    page.Width = d->Pages[size_t(m_selected - 1)].Width;
    page.Height = d->Pages[size_t(m_selected - 1)].Height;
    d->Pages.push_back(std::move(page));
    m_selected = int(d->Pages.size());
    return m_selected;
}

int TNLPDFLibrary::SelectPage(int APageNumber)
{
    // A refused number leaves the earlier selection in place.
    if (APageNumber < 1 || APageNumber > PageCount())
        return 0;
    m_selected = APageNumber;
    return 1;
}

int TNLPDFLibrary::PageCount() const
{
    return d->Loaded ? d->Document->pageCount() : int(d->Pages.size());
}

int TNLPDFLibrary::SetPageDimensions(double AWidth, double AHeight)
{
    // Written as negated comparisons so that NaN is refused as well.
    if (d->Loaded || !(AWidth > 0) || !(AHeight > 0))
        return 0;
    TImpl::TPage& page = d->Pages[size_t(m_selected - 1)];
    page.Width = d->X(AWidth);
    // The height is a length, so it is only scaled; Y() would measure it from an edge.
    page.Height = d->X(AHeight);
    return 1;
}

double TNLPDFLibrary::PageWidth() const
{
    if (d->Loaded)
        return d->LoadedPointSize(m_selected).width() * cPDFLibraryMMPerPoint / d->UnitMM();
    return d->Pages[size_t(m_selected - 1)].Width / d->UnitMM();
}

double TNLPDFLibrary::PageHeight() const
{
    if (d->Loaded)
        return d->LoadedPointSize(m_selected).height() * cPDFLibraryMMPerPoint / d->UnitMM();
    return d->Pages[size_t(m_selected - 1)].Height / d->UnitMM();
}

int TNLPDFLibrary::PageRotation() const
{
    // QtPdf answers the sizes of a page as it is shown, already turned by its /Rotate.
    return 0;
}

int TNLPDFLibrary::SetLineColor(double ARed, double AGreen, double ABlue)
{
    d->State.Line = Rgb(ARed, AGreen, ABlue);
    return 1;
}

int TNLPDFLibrary::SetFillColor(double ARed, double AGreen, double ABlue)
{
    d->State.Fill = Rgb(ARed, AGreen, ABlue);
    return 1;
}

int TNLPDFLibrary::SetTextColor(double ARed, double AGreen, double ABlue)
{
    d->State.Text = Rgb(ARed, AGreen, ABlue);
    return 1;
}

int TNLPDFLibrary::SetLineWidth(double ALineWidth)
{
    // Zero passes and gives Qt's thinnest line; negative widths and NaN are refused.
    if (!(ALineWidth >= 0))
        return 0;
    d->State.LineWidth = d->X(ALineWidth);
    return 1;
}

int TNLPDFLibrary::SetLineDashEx(const QString& ADashValues)
{
    std::vector<double> dash;
    bool positive = false;
    // The whole text is read before anything is stored, so one bad number leaves the old pattern
    // intact. An empty text means a solid line, while a pattern of nothing but zeros is refused.
    // With millimetres, "3 1" stands for 3 mm on and 1 mm off.
    for (const QString& part : ADashValues.split(u' ', Qt::SkipEmptyParts)) {
        bool ok = false;
        const double v = part.toDouble(&ok);
        if (!ok || !(v >= 0) || !std::isfinite(v))
            return 0;
        positive = positive || v > 0;
        dash.push_back(d->X(v));
    }
    if (!dash.empty() && !positive)
        return 0;
    d->State.Dash = std::move(dash);
    return 1;
}

int TNLPDFLibrary::SetLineCap(int ALineCap)
{
    d->State.Cap = std::clamp(ALineCap, 0, 2);
    return 1;
}

int TNLPDFLibrary::SetLineJoin(int ALineJoin)
{
    d->State.Join = std::clamp(ALineJoin, 0, 2);
    return 1;
}

int TNLPDFLibrary::SaveState()
{
    // Covers colours, pen, dash, font and text settings. Origin, units, the open path, the
    // selected page and the selected image are outside it.
    d->Kept.push_back(d->State);
    return 1;
}

int TNLPDFLibrary::LoadState()
{
    // Without a matching SaveState() the current state is kept.
    if (d->Kept.empty())
        return 0;
    d->State = d->Kept.back();
    d->Kept.pop_back();
    return 1;
}

int TNLPDFLibrary::StartPath(double AStartX, double AStartY)
{
    // Starting anew discards a path that was not drawn yet.
    d->Path.clear();
    d->PathClosed = false;
    d->Path.append(QPointF(d->X(AStartX), d->Y(m_selected, AStartY)));
    return 1;
}

int TNLPDFLibrary::AddLineToPath(double AEndX, double AEndY)
{
    // A line needs a start point, so StartPath() has to come first.
    if (d->Path.isEmpty())
        return 0;
    d->Path.append(QPointF(d->X(AEndX), d->Y(m_selected, AEndY)));
    return 1;
}

int TNLPDFLibrary::ClosePath()
{
    if (d->Path.isEmpty())
        return 0;
    d->PathClosed = true;
    return 1;
}

int TNLPDFLibrary::DrawPath(int APathOptions)
{
    // A refused call keeps the path, so it can still be drawn with valid options.
    if (d->Path.isEmpty() || d->Loaded || APathOptions < 0 || APathOptions > 2)
        return 0;
    TImpl::TOp& op = d->Add(TImpl::TKind::Path, m_selected);
    op.Option = APathOptions;
    op.Points = std::move(d->Path);
    op.Closed = d->PathClosed;
    // Assigned anew because a moved-from polygon has no guaranteed content, and the next
    // AddLineToPath() must find it empty.
    d->Path = QPolygonF();
    d->PathClosed = false;
    return 1;
}

int TNLPDFLibrary::DrawRoundedBox(double ALeft, double ATop, double AWidth, double AHeight, double ARadius,
                                  int ADrawOptions)
{
    if (d->Loaded || ADrawOptions < 0 || ADrawOptions > 2)
        return 0;
    TImpl::TOp& op = d->Add(TImpl::TKind::Box, m_selected);
    op.Option = ADrawOptions;
    const double top = d->Y(m_selected, ATop);
    // The box extends downwards from its top under either origin. normalized() turns negative
    // sizes around: top 10 with height -4 covers 6 to 10.
    op.Rect = QRectF(d->X(ALeft), top, d->X(AWidth), d->X(AHeight)).normalized();
    // Limited to half the shorter side, so a 20 x 6 box with radius 5 is drawn with 3.
    op.Radius = std::min({d->X(std::abs(ARadius)), op.Rect.width() / 2, op.Rect.height() / 2});
    return 1;
}

int TNLPDFLibrary::AddTrueTypeFont(const QString& AFontName, int AEmbed)
{
    TImpl::TFont f;
    f.Name = AFontName;
    f.Family = AFontName;
    for (const auto& [suffix, bold, italic] :
         {std::tuple{u" [BoldItalic]"_s, true, true}, std::tuple{u" [Bold]"_s, true, false},
          std::tuple{u" [Italic]"_s, false, true}}) {
        // "Arial [Bold]" yields the family "Arial" in bold, while Name keeps the full text for
        // FontName().
        if (AFontName.endsWith(suffix)) {
            f.Family = AFontName.chopped(suffix.size());
            f.Bold = bold;
            f.Italic = italic;
            break;
        }
    }
    // A name that is blank or consists of nothing but a style suffix is refused before a font is
    // created.
    if (f.Family.trimmed().isEmpty())
        return 0;
    f.Metric = QFont(f.Family);
    f.Metric.setBold(f.Bold);
    f.Metric.setItalic(f.Italic);
    f.Metric.setPixelSize(1000);
    f.Metric.setHintingPreference(QFont::PreferNoHinting);
    f.Metrics = std::make_shared<QFontMetricsF>(f.Metric);
    const QFontMetricsF& fm = *f.Metrics;
    f.Ascent = fm.ascent() / 1000.0;
    f.Descent = fm.descent() / 1000.0;
    f.BoundTop = f.Ascent;
    f.BoundBottom = -f.Descent;
    f.BoundRight = 1.0;
    // The font's own bounding box, from its header table.
    const QByteArray head = QRawFont::fromFont(f.Metric).fontTable("head");
    // The last value read sits at offset 42 and takes two bytes, hence at least 44. The numbers
    // are big-endian and in font units: an upper bound of 1854 at 2048 units per em gives about
    // 0.905.
    if (head.size() >= 44) {
        const auto* b = reinterpret_cast<const uchar*>(head.constData());
        const double unitsPerEm = qFromBigEndian<quint16>(b + 18);
        if (unitsPerEm > 0) {
            f.BoundLeft = qFromBigEndian<qint16>(b + 36) / unitsPerEm;
            f.BoundBottom = qFromBigEndian<qint16>(b + 38) / unitsPerEm;
            f.BoundRight = qFromBigEndian<qint16>(b + 40) / unitsPerEm;
            f.BoundTop = qFromBigEndian<qint16>(b + 42) / unitsPerEm;
        }
    }
    // The first font gets 101, the next 102; 0 stays free for "no font". The added font is
    // selected at once, and adding the same name again creates another ID.
    f.ID = int(d->Fonts.size()) + 101;
    d->Fonts.push_back(f);
    d->State.Font = f.ID;
    return f.ID;
}

int TNLPDFLibrary::FontCount() const
{
    return int(d->Fonts.size());
}

int TNLPDFLibrary::GetFontID(int AIndex) const
{
    // The index counts from 1, and one out of range answers 0.
    return AIndex >= 1 && AIndex <= FontCount() ? d->Fonts[size_t(AIndex - 1)].ID : 0;
}

int TNLPDFLibrary::SelectFont(int AFontID)
{
    if (!d->Font(AFontID))
        return 0;
    d->State.Font = AFontID;
    return 1;
}

QString TNLPDFLibrary::FontName() const
{
    const TImpl::TFont* f = d->Font(d->State.Font);
    return f ? f->Name : QString();
}

int TNLPDFLibrary::SetTextSize(double ATextSize)
{
    // The size is in points whatever measurement unit is set.
    if (!(ATextSize >= 0) || !std::isfinite(ATextSize))
        return 0;
    d->State.TextSize = ATextSize;
    return 1;
}

double TNLPDFLibrary::GetTextSize() const
{
    return d->State.TextSize;
}

int TNLPDFLibrary::SetTextUnderline(int AUnderline)
{
    // Other values than 1 (underline) and 3 (strike out) switch the decoration off.
    d->State.Underline = AUnderline == 1 || AUnderline == 3 ? AUnderline : 0;
    return 1;
}

double TNLPDFLibrary::GetTextWidth(const QString& AText) const
{
    const TImpl::TFont* f = d->Font(d->State.Font);
    if (!f || AText.isEmpty())
        return 0;
    auto known = f->Widths.constFind(AText);
    if (known == f->Widths.cend()) {
        // Bounded: a long document of ever new texts keeps no more than this.
        if (f->Widths.size() >= 8192)
            f->Widths.clear();
        known = f->Widths.insert(AText, f->Metrics->horizontalAdvance(AText));
    }
    // A stored advance of 500 at 12 points is half an em, about 2.12 mm, then converted to the
    // caller's unit.
    return *known / 1000.0 * d->EmMM() / d->UnitMM();
}

double TNLPDFLibrary::GetTextAscent() const
{
    const TImpl::TFont* f = d->Font(d->State.Font);
    return f ? f->Ascent * d->EmMM() / d->UnitMM() : 0;
}

double TNLPDFLibrary::GetTextDescent() const
{
    const TImpl::TFont* f = d->Font(d->State.Font);
    // Answered as a negative number, measured from the baseline like the lower bound of
    // GetTextBound().
    return f ? -f->Descent * d->EmMM() / d->UnitMM() : 0;
}

double TNLPDFLibrary::GetTextBound(int AEdge) const
{
    const TImpl::TFont* f = d->Font(d->State.Font);
    if (!f)
        return 0;
    // Edges count 1 left, 2 top, 3 right, 4 bottom, relative to the baseline origin; another
    // number gives 0.
    const double perEm = AEdge == 1 ? f->BoundLeft : AEdge == 2 ? f->BoundTop : AEdge == 3 ? f->BoundRight
                       : AEdge == 4 ? f->BoundBottom : 0.0;
    return perEm * d->EmMM() / d->UnitMM();
}

int TNLPDFLibrary::DrawText(double AXPos, double AYPos, const QString& AText)
{
    return DrawRotatedText(AXPos, AYPos, 0, AText);
}

int TNLPDFLibrary::DrawRotatedText(double AXPos, double AYPos, double AAngle, const QString& AText)
{
    // A position or angle that is not finite would spoil the transformation at replay, so nothing
    // is recorded.
    if (d->Loaded || !std::isfinite(AXPos) || !std::isfinite(AYPos) || !std::isfinite(AAngle))
        return 0;
    TImpl::TOp& op = d->Add(TImpl::TKind::Text, m_selected);
    op.X = d->X(AXPos);
    op.Y = d->Y(m_selected, AYPos);
    op.Angle = AAngle;
    op.Text = AText;
    return 1;
}

int TNLPDFLibrary::DrawRotatedTextBox(double AXPos, double AYPos, double AWidth, double AHeight, double AAngle,
                                      const QString& AText, int AOptions)
{
    if (d->Loaded || !std::isfinite(AXPos) || !std::isfinite(AYPos) || !std::isfinite(AAngle))
        return 0;
    TImpl::TOp& op = d->Add(TImpl::TKind::TextBox, m_selected);
    op.Option = AOptions;
    op.X = d->X(AXPos);
    op.Y = d->Y(m_selected, AYPos);
    // Negative sizes count by their amount and do not move the box's corner.
    op.Rect = QRectF(0, 0, d->X(std::abs(AWidth)), d->X(std::abs(AHeight)));
    op.Angle = AAngle;
    op.Text = AText;
    return 1;
}

int TNLPDFLibrary::AddImageFromString(const QByteArray& AImage, int AOptions)
{
    TImpl::TImage image;
    // Repeated bytes still get an ID of their own: adding one picture twice gives 1 and 2, both
    // with the same content. The map keeps pointing to the first.
    if (const int earlier = d->ImageSources.value(AImage); earlier > 0) {
        // A copy of the earlier image shares its pixels and with them the key by which the
        // writer recognises a picture it has already embedded.
        image = d->Images[size_t(earlier - 1)];
        image.ID = int(d->Images.size()) + 1;
        d->Images.push_back(std::move(image));
        d->SelectedImage = d->Images.back().ID;
        return d->SelectedImage;
    }
    // Text starting with "<" is tried as SVG; if that fails, the same bytes are still tried as a
    // raster picture below.
    if (AImage.trimmed().startsWith("<")) {
        auto svg = std::make_shared<QSvgRenderer>(AImage);
        if (svg->isValid()) {
            image.Svg = svg;
            image.Size = svg->viewBoxF().size();
            if (image.Size.isEmpty())
                image.Size = svg->defaultSize();
        }
    }
    // A picture that cannot be added leaves none selected, so that no earlier one is drawn in
    // its place.
    d->SelectedImage = 0;
    if (!image.Svg) {
        image.Raster = QImage::fromData(AImage);
        if (image.Raster.isNull())
            return 0;
        // Pixels or SVG units make no difference here, because FitImage() uses the size just for
        // proportions.
        image.Size = image.Raster.size();
    }
    if (image.Size.isEmpty())
        return 0;
    image.ID = int(d->Images.size()) + 1;
    d->Images.push_back(std::move(image));
    d->SelectedImage = d->Images.back().ID;
    // Entered after success only, so bytes that failed are decoded again at the next attempt.
    d->ImageSources.insert(AImage, d->SelectedImage);
    return d->SelectedImage;
}

int TNLPDFLibrary::SelectImage(int AImageID)
{
    if (!d->Image(AImageID))
        return 0;
    d->SelectedImage = AImageID;
    return 1;
}

int TNLPDFLibrary::FitImage(double ALeft, double ATop, double AWidth, double AHeight, int AHAlign, int AVAlign,
                            int ARotate)
{
    const TImpl::TImage* image = d->Image(d->SelectedImage);
    if (!image || d->Loaded || !(AWidth > 0) || !(AHeight > 0))
        return 0;
    const double w = d->X(AWidth);
    const double h = d->X(AHeight);
    // The smaller factor keeps the proportions and fits both ways. A 400 x 100 picture in a 100 x
    // 50 box is scaled by 0.25 to 100 x 25.
    const double scale = std::min(w / image->Size.width(), h / image->Size.height());
    const double iw = image->Size.width() * scale;
    const double ih = image->Size.height() * scale;
    const double left = d->X(ALeft) + (AHAlign == 1 ? (w - iw) / 2 : AHAlign == 2 ? w - iw : 0);
    const double boxTop = d->Y(m_selected, ATop);
    // Centred, that picture starts 12.5 mm below the box's top; aligned to the bottom, 25 mm below
    // it.
    const double top = boxTop + (AVAlign == 1 ? (h - ih) / 2 : AVAlign == 2 ? h - ih : 0);
    TImpl::TOp& op = d->Add(TImpl::TKind::Image, m_selected);
    op.Image = image->ID;
    op.Option = ARotate;
    op.Rect = QRectF(left, top, iw, ih);
    return 1;
}

QByteArray TNLPDFLibrary::SaveToString() const
{
    if (d->Loaded)
        return d->LoadedBytes;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(u"KORplan7"_s);
        writer.setResolution(cWriterDPI);
        // Set before the painter starts, because starting it opens the first page with the layout
        // then in force.
        writer.setPageLayout(TImpl::PageLayout(d->Pages.front()));
        QPainter painter(&writer);
        // About 47.2 writer units per millimetre.
        const double k = cWriterDPI / 25.4;
        for (size_t i = 0; i < d->Pages.size(); ++i) {
            if (i > 0) {
                // A layout counts from the next page on, so it precedes newPage().
                writer.setPageLayout(TImpl::PageLayout(d->Pages[i]));
                writer.newPage();
            }
            d->Replay(painter, d->Pages[i], k, QTransform());
        }
        // Finishes the PDF; until then the buffer lacks its closing parts.
        painter.end();
    }
    QByteArray bytes = buffer.data();
    // The writer stamps the time of the save; the library's own time makes saves repeatable.
    const QByteArray key = "/CreationDate (D:";
    const qsizetype at = bytes.indexOf(key);
    // The digits are overwritten one for one, so the length stays the same and the byte offsets in
    // the PDF's cross-reference table remain right. If the entry is not found, the bytes are left
    // as written.
    if (at >= 0 && at + key.size() + d->Stamp.size() <= bytes.size())
        bytes.replace(at + key.size(), d->Stamp.size(), d->Stamp.toLatin1());
    return bytes;
}

int TNLPDFLibrary::LoadFromStream(QIODevice* AInStream, const QString& APassword)
{
    if (!AInStream)
        return 0;
    // From here on an earlier loaded document is given up, even if the new one cannot be opened;
    // the library then works on its recorded pages again. A null stream changes nothing.
    const QByteArray bytes = AInStream->readAll();
    m_selected = 1;
    d->Loaded = false;
    // The old document goes before its buffer is closed and refilled, because it reads from it.
    d->Document.reset();
    d->LoadedBuffer.close();
    d->LoadedBytes = bytes;
    d->LoadedBuffer.setData(d->LoadedBytes);
    d->LoadedBuffer.open(QIODevice::ReadOnly);
    auto document = std::make_unique<QPdfDocument>();
    if (!APassword.isEmpty())
        document->setPassword(APassword);
    document->load(&d->LoadedBuffer);
    // The buffer allows random access, so QtPdf has finished loading when load() returns and the
    // status can be checked at once.
    if (document->status() != QPdfDocument::Status::Ready || document->error() != QPdfDocument::Error::None
        || document->pageCount() < 1) {
        document.reset();
        d->LoadedBuffer.close();
        d->LoadedBytes.clear();
        return 0;
    }
    d->Document = std::move(document);
    d->Loaded = true;
    m_selected = 1;
    return 1;
}

bool TNLPDFLibrary::IsLoaded() const
{
    return d->Loaded;
}

int TNLPDFLibrary::SaveToStream(QIODevice* AOutStream) const
{
    if (!AOutStream)
        return 0;
    const QByteArray bytes = SaveToString();
    // A partial write counts as failure.
    return AOutStream->write(bytes) == bytes.size() ? 1 : 0;
}

int TNLPDFLibrary::SaveToFile(const QString& AFileName) const
{
    if (AFileName.isEmpty())
        return 0;
    try {
        ReplaceFileContent(AFileName, SaveToString());
        return 1;
    } catch (const Exception&) {
        // Failure is reported by the result, as elsewhere in this interface, so the reason carried
        // by the exception does not reach the caller.
        return 0;
    }
}

int TNLPDFLibrary::PrintMode(int AMode)
{
    d->Mode = AMode;
    return 1;
}

int TNLPDFLibrary::RenderPageToDC(double ADPI, int APage, QPaintDevice* ADC)
{
    // The page comes as an argument; the selected page is neither used nor changed.
    if (!ADC || APage < 1 || APage > PageCount() || !(ADPI > 0) || !std::isfinite(ADPI))
        return 0;
    QPainter painter(ADC);
    if (!painter.isActive())
        return 0;
    if (d->Loaded) {
        const QSizeF points = d->LoadedPointSize(APage);
        if (points.isEmpty())
            return 0;
        QPdfDocumentRenderOptions::RenderFlags flags;
        // Annotations appear just in mode 2, whereas printing a loaded page includes them
        // regardless of the mode.
        if (d->Mode == 2)
            flags = QPdfDocumentRenderOptions::RenderFlag::Annotations;
        painter.drawImage(QPointF(0, 0), d->RenderLoaded(APage, points, ADPI, flags));
    } else {
        painter.setRenderHint(QPainter::Antialiasing);
        // Recorded pages are drawn directly at device scale: 101.6 dpi is 4 units per millimetre.
        d->Replay(painter, d->Pages[size_t(APage - 1)], ADPI / 25.4, QTransform());
    }
    return 1;
}

int TNLPDFLibrary::PrintOptions(int APageScaling, int AAutoRotateCenter, const QString& ATitle)
{
    d->PrintOptionList.push_back({APageScaling, AAutoRotateCenter, ATitle});
    // The first call answers 1, which leaves 0 to mean no options.
    return int(d->PrintOptionList.size());
}

ProcessSlot<TNLPDFLibrary::TPrinterFactory>& TNLPDFLibrary::PrinterFactorySlot()
{
    static ProcessSlot<TPrinterFactory> slot("printer factory");
    return slot;
}

int TNLPDFLibrary::PrintDocument(const QString& APrinterName, int AStartPage, int AEndPage, int AOptions)
{
    // An empty page range returns 0 before a printer is looked up, so an unknown name raises no
    // error then.
    if (std::max(AStartPage, 1) > std::min(AEndPage, PageCount()))
        return 0;
    std::unique_ptr<QPrinter> printer;
    // A factory in the slot supplies the printer instead of the system's list of names.
    if (const TPrinterFactory factory = PrinterFactorySlot().Get()) {
        printer = factory(APrinterName);
    } else if (QPrinterInfo::availablePrinterNames().contains(APrinterName)) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setPrinterName(APrinterName);
    }
    if (!printer || !printer->isValid())
        throw Exception(Format(u"Drucken auf \"%s\" fehlgeschlagen: %s", {APrinterName, u"Der Drucker ist nicht bekannt."_s}));
    return PrintDocument(*printer, AStartPage, AEndPage, AOptions, APrinterName);
}

int TNLPDFLibrary::PrintDocument(QPrinter& APrinter, int AStartPage, int AEndPage, int AOptions)
{
    // A printer writing to a file may have no name, so error messages use the file's name.
    const QString name = !APrinter.printerName().isEmpty() ? APrinter.printerName() : APrinter.outputFileName();
    return PrintDocument(APrinter, AStartPage, AEndPage, AOptions, name);
}

int TNLPDFLibrary::PrintDocument(QPrinter& APrinter, int AStartPage, int AEndPage, int AOptions, const QString& AName)
{
    // Throws, so the code after a call to it does not run.
    auto fail = [&](const QString& reason) {
        throw Exception(Format(u"Drucken auf \"%s\" fehlgeschlagen: %s", {AName, reason}));
    };
    // The range is cut to existing pages: 0 to 99 of a document with three pages prints 1 to 3.
    const int first = std::max(AStartPage, 1);
    const int last = std::min(AEndPage, PageCount());
    if (first > last)
        return 0;
    if (!APrinter.isValid())
        fail(u"Der Drucker ist nicht bekannt."_s);
    bool rotateCenter = false;
    QString title;
    // An unknown handle is no error; the job then has no title and pages are placed at the paper's
    // top left.
    if (AOptions >= 1 && AOptions <= int(d->PrintOptionList.size())) {
        const TImpl::TPrintOption& option = d->PrintOptionList[size_t(AOptions - 1)];
        rotateCenter = option.AutoRotateCenter == 1;
        title = option.Title;
    }
    QPrinter* printer = &APrinter;
    printer->setDocName(title);
    // Coordinates start at the paper's corner instead of the printable area, as page positions are
    // measured from there.
    printer->setFullPage(true);
    // Recorded pages bring their own paper size. A loaded document leaves the paper as set on the
    // printer.
    if (!d->Loaded)
        printer->setPageLayout(TImpl::PageLayout(d->Pages[size_t(first - 1)]));
    QPainter painter;
    if (!painter.begin(printer))
        fail(u"Der Druckauftrag kann nicht begonnen werden."_s);
    const double resolution = printer->resolution();
    for (int page = first; page <= last; ++page) {
        if (page > first) {
            if (!d->Loaded)
                printer->setPageLayout(TImpl::PageLayout(d->Pages[size_t(page - 1)]));
            if (!printer->newPage()) {
                // The painter is ended before the exception leaves, so that it no longer holds the
                // caller's printer.
                painter.end();
                fail(Format(u"Die Seite %d kann nicht ausgegeben werden.", {page}));
            }
        }
        if (!d->Loaded) {
            d->Replay(painter, d->Pages[size_t(page - 1)], resolution / 25.4, QTransform());
            continue;
        }
        const QSizeF points = d->LoadedPointSize(page);
        if (points.isEmpty())
            continue; // a page that cannot be read stays blank
        // On a 1200 dpi printer an A4 page of 595 x 842 points is rendered at 600 dpi to 4958 x
        // 7017 pixels and drawn at twice that size.
        const QImage image = d->RenderLoaded(page, points, std::min(resolution, cMaxRenderDPI),
                                             QPdfDocumentRenderOptions::RenderFlag::Annotations);
        const QSizeF target(points.width() * resolution / 72, points.height() * resolution / 72);
        const QRectF paper = printer->pageLayout().fullRectPixels(int(resolution));
        painter.save();
        if (rotateCenter) {
            // Turned when one of page and paper is wider than high and the other is not; a square
            // counts as not wide. The page keeps its real size and is not shrunk to the paper.
            const bool turn = (target.width() > target.height()) != (paper.width() > paper.height());
            // With the origin at the paper's centre, the quarter turn leaves the page centred, and
            // the image is drawn from minus half its size.
            painter.translate(paper.center());
            if (turn)
                painter.rotate(90);
            painter.drawImage(QRectF(-target.width() / 2, -target.height() / 2, target.width(), target.height()), image);
        } else {
            painter.drawImage(QRectF(QPointF(0, 0), target), image);
        }
        painter.restore();
    }
    // Errors may surface only when the job is closed, so the printer's state is checked after
    // end().
    if (!painter.end() || printer->printerState() == QPrinter::Error)
        fail(u"Der Drucker meldet einen Fehler."_s);
    return 1;
}

QStringList TNLPDFLibrary::PageCommands(int APageNumber) const
{
    QStringList lines;
    // Describes the recording as text, one line per operation in drawing order. Loaded documents
    // have no recording and give an empty list.
    if (d->Loaded || APageNumber < 1 || APageNumber > int(d->Pages.size()))
        return lines;
    for (const TImpl::TOp& op : d->Pages[size_t(APageNumber - 1)].Ops) {
        const TImpl::TState& s = op.State;
        QString line;
        switch (op.Kind) {
        case TImpl::TKind::Path: {
            QStringList points;
            for (const QPointF& p : op.Points)
                points << Num(p.x()) + u',' + Num(p.y());
            line = u"Path "_s + QString::number(op.Option) + u' ' + points.join(u' ') + (op.Closed ? u" close"_s : QString());
            break;
        }
        case TImpl::TKind::Box:
            line = u"Box %1 %2,%3 %4x%5 r%6"_s.arg(op.Option).arg(Num(op.Rect.left()), Num(op.Rect.top()),
                                                        Num(op.Rect.width()), Num(op.Rect.height()), Num(op.Radius));
            break;
        case TImpl::TKind::Text:
        case TImpl::TKind::TextBox: {
            const TImpl::TFont* f = d->Font(s.Font);
            line = (op.Kind == TImpl::TKind::Text ? u"Text "_s : u"TextBox %1 %2x%3 "_s.arg(op.Option).arg(
                                                                 Num(op.Rect.width()), Num(op.Rect.height())))
                 + u"%1,%2 a%3 \"%4\" font \"%5\" %6pt u%7 color %8"_s.arg(Num(op.X), Num(op.Y), Num(op.Angle), op.Text,
                                                                           f ? f->Name : QString(), Num(s.TextSize))
                       .arg(s.Underline)
                       .arg(ColorText(s.Text));
            break;
        }
        case TImpl::TKind::Image:
            line = u"Image %1 %2,%3 %4x%5"_s.arg(op.Image).arg(Num(op.Rect.left()), Num(op.Rect.top()),
                                                                  Num(op.Rect.width()), Num(op.Rect.height()));
            break;
        }
        if (op.Kind == TImpl::TKind::Path || op.Kind == TImpl::TKind::Box) {
            // Outline details are listed for options 0 and 2, the filling colour for 1 and 2,
            // matching what Replay() draws.
            if (op.Option != 1) {
                QStringList dash;
                for (double v : s.Dash)
                    dash << Num(v);
                line += u" line %1 w%2"_s.arg(ColorText(s.Line), Num(s.LineWidth));
                if (!dash.isEmpty())
                    line += u" dash \"%1\""_s.arg(dash.join(u' '));
            }
            if (op.Option != 0)
                line += u" fill "_s + ColorText(s.Fill);
        }
        lines << line;
    }
    return lines;
}

} // namespace nlib
