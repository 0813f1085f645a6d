#pragma once

#include "nlib/util/TRect.h"

#include <QString>

#include <memory>

class QPainter;
class QTextDocument;

namespace nlib {

class TMetafile;

// Rich text to metafile: a text in Rich Text Format laid out at a rectangle's width and drawn
// into a metafile, reporting the height the text took. The formatting runs in one hidden rich
// edit per process, a text document of our own reader that measures in twips.

/// Twips per millimetre (1440 per inch).
constexpr double cTwipsPerMM = 1440 / 25.4;

/// Millimetres to twips and back, to the nearest integer (halves to the even neighbour).
int32_t MMToTwips(int32_t AMM);
int32_t TwipsToMM(int32_t ATwips);

/// Reads the text into the document: RTF when it starts with "{\rtf", otherwise plain text.
/// The reader knows groups, \par, \line, \tab, \b, \i, \ul, \ulnone, \plain, \pard, \fs, \f,
/// \cf with the font and colour tables, \ql \qc \qr \qj, \'hh (in the ANSI code page), \uN with
/// its fallback skip (\ucN), and the control symbols; unknown control words are passed over,
/// \* destinations and the known non-text destinations are skipped. Damaged RTF (unbalanced,
/// truncated, nested deeply) reads as far as it goes. The document measures in twips: font
/// sizes are pixel sizes in twips.
void RtfToTextDocument(const QString& AText, QTextDocument& ADocument);

/// The request of a formatting run: the device to draw on (none: measure only) and the
/// rectangle in twips, whose Bottom the run sets to the bottom of the text it laid out.
struct TFormatRange {
    QPainter* Canvas = nullptr;
    TRect Rect;
    TRect PageRect;
};

/// The hidden rich edit: a text document loaded from RTF or plain text.
class TRichEdit {
public:
    TRichEdit();
    ~TRichEdit();
    TRichEdit(const TRichEdit&) = delete;
    TRichEdit& operator=(const TRichEdit&) = delete;

    void Clear();
    /// The text read by RtfToTextDocument, replacing what was there.
    void LoadFromString(const QString& AText);
    /// The plain text, paragraphs separated by "\n".
    QString Text() const;
    QTextDocument& Document() { return *m_document; }

    /// Lays the whole text out at the rectangle's width; the lines that fit completely into the
    /// rectangle's height are drawn when ARender is set and a canvas is given, the others are
    /// cut. Rect.Bottom becomes Rect.Top plus the height of the lines that fit. The result is
    /// the position of the first character not laid out (the text's length when all fit).
    int32_t FormatRange(bool ARender, TFormatRange& ARange);

private:
    std::unique_ptr<QTextDocument> m_document;
};

/// The process's hidden rich edit, created at the first call, emptied. Exception without a GUI
/// application (fonts need one).
TRichEdit* GetRtfRichEdit();
/// The hidden rich edit, emptied and loaded with the text.
TRichEdit* LoadRtfRichEdit(const QString& ARtfText);
/// Frees the hidden rich edit (at the library's shutdown).
void FreeRtfRichEdit();

/// Draws the text into the metafile (replacing its picture) in the millimetre rectangle, scaled
/// to the metafile's frame in hundredths of a millimetre; ARect.Bottom becomes the bottom of the
/// drawn text in whole millimetres. Text that does not fit into the rectangle is not drawn.
void DrawRtfToMetafile(const QString& ARtfText, TRect& ARect, TMetafile* AMetafile);
/// A new metafile whose Width and Height (its frame) are the rectangle's in hundredths of a
/// millimetre, taken before drawing, with the text drawn as DrawRtfToMetafile does.
std::unique_ptr<TMetafile> RenderRtfToMetafile(const QString& ARtfText, TRect& ARect);

} // namespace nlib
