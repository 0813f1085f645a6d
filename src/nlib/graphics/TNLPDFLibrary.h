#pragma once

#include "nlib/util/ProcessSlot.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class QIODevice;
class QPaintDevice;
class QPrinter;

namespace nlib {

/// Our own PDF library: one object that either builds a new PDF page by page or holds a PDF
/// that was loaded. The calls carry the names and the argument order of the vendor library
/// the painters were written against, and return 1 for success and 0 for failure where the
/// vendor's calls do.
///
/// Building: every page records its drawing (paths, texts, boxes, pictures with the graphic
/// state in force), so any page may be drawn on at any time; SaveToString writes the whole
/// file through QPdfWriter. Two saves of the same drawing give the same bytes (the creation
/// date is the library object's). Coordinates are millimetres from the page's top left
/// (SetOrigin 1, SetMeasurementUnits 1; origin 0 counts from the bottom left, units 0 are
/// points and 2 inches). Colours are components 0 … 1.
///
/// Fonts are named as family plus " [Bold]", " [Italic]" or " [BoldItalic]"; each added
/// font is embedded once. Text metrics are millimetres: GetTextAscent above the baseline,
/// GetTextDescent below it and negative, GetTextBound(2) the top of the font's bounding box
/// above the baseline (the highest a glyph of the font reaches; 4 its bottom, negative).
///
/// Reading: LoadFromStream keeps the bytes and opens them with QtPdf; page sizes are those of
/// the page as shown, so PageRotation answers 0 (QtPdf already turns the sizes of a page
/// stored with /Rotate 90 or 270). SaveToStream and SaveToFile write the kept bytes.
class TNLPDFLibrary {
public:
    TNLPDFLibrary();
    ~TNLPDFLibrary();
    TNLPDFLibrary(const TNLPDFLibrary&) = delete;
    TNLPDFLibrary& operator=(const TNLPDFLibrary&) = delete;

    // -- document and pages
    int SetOrigin(int AOrigin);
    int SetMeasurementUnits(int AMeasurementUnits);
    /// Adds a page of the selected page's size (A4 on the first) and selects it; its number.
    int NewPage();
    /// 0 for a number outside 1 … PageCount.
    int SelectPage(int APageNumber);
    int SelectedPage() const { return m_selected; }
    int PageCount() const;
    int SetPageDimensions(double AWidth, double AHeight);
    double PageWidth() const;
    double PageHeight() const;
    int PageRotation() const;
    /// The drawing is already in the page's own coordinates; nothing to do.
    int NormalizePage(int ANormalizeOptions) { return 1; }

    // -- graphic state
    int SetLineColor(double ARed, double AGreen, double ABlue);
    int SetFillColor(double ARed, double AGreen, double ABlue);
    int SetTextColor(double ARed, double AGreen, double ABlue);
    int SetLineWidth(double ALineWidth);
    /// On and off lengths separated by blanks ("4 1"); an empty text is a solid line. 0 for a
    /// text that is not a list of lengths of which at least one is positive.
    int SetLineDashEx(const QString& ADashValues);
    /// 0 butt, 1 round, 2 projecting square.
    int SetLineCap(int ALineCap);
    /// 0 mitre, 1 round, 2 bevel.
    int SetLineJoin(int ALineJoin);
    /// Keeps colours, line and text settings and the selected font; LoadState brings back the
    /// last kept state (0 when none is kept).
    int SaveState();
    int LoadState();

    // -- paths
    int StartPath(double AStartX, double AStartY);
    int AddLineToPath(double AEndX, double AEndY);
    int ClosePath();
    /// 0 outline, 1 fill, 2 fill and outline; the path is used up.
    int DrawPath(int APathOptions);
    /// 0 outline, 1 fill, 2 fill and outline.
    int DrawRoundedBox(double ALeft, double ATop, double AWidth, double AHeight, double ARadius, int ADrawOptions);

    // -- fonts and text
    /// Its font ID; the family resolves through the system's font substitutes.
    int AddTrueTypeFont(const QString& AFontName, int AEmbed);
    int FontCount() const;
    /// The ID of the font at 1 … FontCount; 0 outside.
    int GetFontID(int AIndex) const;
    int SelectFont(int AFontID);
    /// The selected font's name as added; empty without one.
    QString FontName() const;
    int SetTextSize(double ATextSize);
    double GetTextSize() const;
    /// 0 none, 1 underline, 3 strike-out.
    int SetTextUnderline(int AUnderline);
    double GetTextWidth(const QString& AText) const;
    double GetTextAscent() const;
    double GetTextDescent() const;
    /// 2: top, 4: bottom of the font's bounding box from the baseline (bottom negative);
    /// 1 and 3 its left and right per em.
    double GetTextBound(int AEdge) const;
    /// The baseline starts at (x, y).
    int DrawText(double AXPos, double AYPos, const QString& AText);
    /// The baseline starts at (x, y), turned about it by the angle counter-clockwise.
    int DrawRotatedText(double AXPos, double AYPos, double AAngle, const QString& AText);
    /// A box with its top left at (x, y), turned about that corner. Option 4: one line, no
    /// wrapping, at the box's left, its baseline GetTextBound(2) below the box's top, cut off
    /// at the box's sides; the other options lay the text out the same way.
    int DrawRotatedTextBox(double AXPos, double AYPos, double AWidth, double AHeight, double AAngle,
                           const QString& AText, int AOptions);

    // -- images
    /// A raster picture any codec reads, or an SVG picture (kept as vectors); its image ID, 0
    /// for bytes that are neither.
    int AddImageFromString(const QByteArray& AImage, int AOptions);
    int SelectImage(int AImageID);
    /// The selected image scaled into the box keeping its proportions; alignment 0 left / top,
    /// 1 centre, 2 right / bottom. Only rotation 0 is drawn.
    int FitImage(double ALeft, double ATop, double AWidth, double AHeight, int AHAlign, int AVAlign, int ARotate);

    /// The whole PDF: the built document written anew, or the loaded bytes.
    QByteArray SaveToString() const;

    // -- loaded documents
    /// Keeps the stream's bytes from its position and opens them; 0 when QtPdf cannot open
    /// them (damaged, encrypted without the password, no page).
    int LoadFromStream(QIODevice* AInStream, const QString& APassword);
    bool IsLoaded() const;
    int SaveToStream(QIODevice* AOutStream) const;
    /// Through a temporary file beside the target that replaces it; 0 on failure, the file
    /// before stays whole.
    int SaveToFile(const QString& AFileName) const;
    /// 2: loaded pages render with their annotations.
    int PrintMode(int AMode);
    /// Draws the page at the resolution into the device from its top left corner.
    int RenderPageToDC(double ADPI, int APage, QPaintDevice* ADC);

    // -- printing
    /// Scaling 0: actual size. AutoRotateCenter 1: a page turned to the paper's orientation and
    /// centred on it. The title names the job. The options' number for PrintDocument.
    int PrintOptions(int APageScaling, int AAutoRotateCenter, const QString& ATitle);
    /// Prints the page range on the named printer: built pages replay their drawing as vectors,
    /// loaded ones are rendered at the printer's resolution. Raises "Drucken auf \"%s\"
    /// fehlgeschlagen: %s" for an unknown printer or a printer error.
    int PrintDocument(const QString& APrinterName, int AStartPage, int AEndPage, int AOptions);
    /// The same on a printer the caller has set up (a print dialog's choice, Qt's printer into
    /// a PDF file), named in the message by its name or else its file.
    int PrintDocument(QPrinter& APrinter, int AStartPage, int AEndPage, int AOptions);

    /// The printers of PrintDocument; none set: the system's printers by name (CUPS). Tests
    /// put a printer into a PDF file in its place through ScopedSlot.
    using TPrinterFactory = std::function<std::unique_ptr<QPrinter>(const QString& APrinterName)>;
    static ProcessSlot<TPrinterFactory>& PrinterFactorySlot();

    /// The page's recorded drawing, one line an operation, numbers in millimetres with up to
    /// three decimals ("Path 2 10,20 30,20 close"), for checks of what the painters send.
    QStringList PageCommands(int APageNumber) const;

private:
    int PrintDocument(QPrinter& APrinter, int AStartPage, int AEndPage, int AOptions, const QString& AName);

    struct TImpl;
    std::unique_ptr<TImpl> d;
    int m_selected = 0;
};

} // namespace nlib
