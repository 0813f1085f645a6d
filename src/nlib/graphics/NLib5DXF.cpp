/*
 * Builds a DXF drawing as a tree of objects and turns it into text of group code and value lines.
 * TdxfFile::Write walks header, tables, blocks and entities with one TdxfWriter, which collects
 * the text and numbers the handles. Each object frames its own output through the BeforeWrite,
 * DoWrite and AfterWrite steps. The finished text then leaves as lines, as encoded bytes for a
 * stream or file, or as a string for the clipboard. Containers own what their Add methods create
 * and hand back plain pointers for further editing.
 */
#include "nlib/graphics/NLib5DXF.h"

#include "nlib/core/INLClipboard.h"
#include "nlib/util/AnsiCodePage.h"
#include "nlib/util/Exception.h"
#include "nlib/util/NLib5FileUtils.h"

#include <QFile>

#include <charconv>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace nlib {

// ---- writer -------------------------------------------------------------------------------

void TdxfWriter::AppendLine(QStringView ALine)
{
    m_text.append(ALine);
    m_text.append(u"\r\n");
}

// Writes the code on its own line, right-aligned to three places, so 9 becomes two blanks and a 9.
// The value has to follow at once, since a reader takes the lines in pairs.
static void AppendCode(QString& AText, int32_t AGruppenCode)
{
    char code[16];
    const int n = std::snprintf(code, sizeof code, "%3d\r\n", int(AGruppenCode));
    AText.append(QLatin1StringView(code, n));
}

void TdxfWriter::Write(int32_t AGruppenCode, const QString& AValue)
{
    AppendCode(m_text, AGruppenCode);
    AppendLine(AValue);
}

// Takes the length explicitly, so the number buffers need no terminating zero.
void TdxfWriter::WriteLatin1(int32_t AGruppenCode, const char* AValue, int ALength)
{
    AppendCode(m_text, AGruppenCode);
    m_text.append(QLatin1StringView(AValue, ALength));
    m_text.append(u"\r\n");
}

/// "%.8f" with a point whatever the locale; the length written into the buffer.
static int FormatReal(char (&ABuffer)[400], double AValue)
{
    // The largest double has 309 digits before the point; with sign, point and 8 decimals that is
    // 319 characters, so 400 are enough. to_chars writes no terminating zero, hence the returned
    // length.
    const auto res = std::to_chars(ABuffer, ABuffer + sizeof ABuffer, AValue, std::chars_format::fixed, 8);
    return res.ec == std::errc() ? int(res.ptr - ABuffer) : 0;
}

void TdxfWriter::WriteReal(int32_t AGruppenCode, double AValue)
{
    char buf[400];
    WriteLatin1(AGruppenCode, buf, FormatReal(buf, AValue));
}

// Adds the $ that marks a header variable, so callers pass the bare name.
void TdxfWriter::Kennung(const QString& AValue)
{
    Write(9, u'$' + AValue);
}

void TdxfWriter::NewReferenz()
{
    // Counting up before writing gives each call on this writer a new handle. It is written in
    // upper-case hexadecimal: 26 becomes 1A.
    ++m_newRef;
    char handle[16];
    WriteLatin1(5, handle, std::snprintf(handle, sizeof handle, "%X", unsigned(m_newRef)));
}

QString DxfReal(double AValue)
{
    // Locale-free: the user's decimal separator never reaches the file.
    char buf[400];
    return QString::fromLatin1(buf, FormatReal(buf, AValue));
}

// Keeps the coordinate codes in their own decades: X in 10 to 17, Y in 20 to 27, Z in 30 to 37. An
// index of 10 would write X under code 20, which belongs to Y.
static void CheckPointIndex(int32_t AIndex)
{
    if (AIndex < 0 || AIndex > 7)
        throw EAssertionFailed(u"Assertion fehlgeschlagen: DXF-Punktindex %1 außerhalb 0 … 7"_s.arg(AIndex));
}

void TdxfWriter::Punkt(int32_t AIndex, double AX, double AY)
{
    CheckPointIndex(AIndex);
    WriteReal(10 + AIndex, AX);
    WriteReal(20 + AIndex, AY);
}

void TdxfWriter::Punkt(int32_t AIndex, double AX, double AY, double AZ)
{
    CheckPointIndex(AIndex);
    WriteReal(10 + AIndex, AX);
    WriteReal(20 + AIndex, AY);
    WriteReal(30 + AIndex, AZ);
}

QStringList TdxfWriter::Strings() const
{
    // The text ends with a line break, so the split yields an empty last entry. For an empty text
    // that entry is the sole one, and the result is an empty list.
    QStringList lines = m_text.split(u"\r\n"_s);
    lines.removeLast(); // after the last line's end
    return lines;
}

QString TdxfWriter::Text() const
{
    return m_text;
}

// ---- model --------------------------------------------------------------------------------

void TdxfObject::Write(TdxfWriter& AWriter)
{
    BeforeWrite(AWriter);
    DoWrite(AWriter);
    AfterWrite(AWriter);
}

void TdxfSection::BeforeWrite(TdxfWriter& AWriter) { AWriter.Elementtyp(u"SECTION"_s); }
void TdxfSection::AfterWrite(TdxfWriter& AWriter) { AWriter.Elementtyp(u"ENDSEC"_s); }

void TdxfHeader::DoWrite(TdxfWriter& AWriter)
{
    AWriter.Name(u"HEADER"_s);
    AWriter.Kennung(u"ACADVER"_s);
    // The version mark of DXF R12; the entities below keep to that form, with POLYLINE, VERTEX and
    // SEQEND records.
    AWriter.PrimaerWert(u"AC1009"_s);
    AWriter.Kennung(u"EXTMIN"_s);
    AWriter.Punkt(0, EXTMIN_X, EXTMIN_Y);
    AWriter.Kennung(u"EXTMAX"_s);
    AWriter.Punkt(0, EXTMAX_X, EXTMAX_Y);
    AWriter.Kennung(u"LIMMIN"_s);
    AWriter.Punkt(0, LIMIN_X, LIMIN_Y);
    AWriter.Kennung(u"LIMMAX"_s);
    AWriter.Punkt(0, LIMAX_X, LIMAX_Y);
}

void TdxfTable::BeforeWrite(TdxfWriter& AWriter) { AWriter.Elementtyp(u"TABLE"_s); }
void TdxfTable::AfterWrite(TdxfWriter& AWriter) { AWriter.Elementtyp(u"ENDTAB"_s); }

// Writes two fixed line types; a layer refers to one of them by name through its LineTypeName.
void TdxfLtypes::DoWrite(TdxfWriter& w)
{
    w.Name(u"LTYPE"_s);
    w.Write(70, u"     1"_s);
    w.Elementtyp(u"LTYPE"_s);
    w.Name(u"CONTINUOUS"_s);
    w.Write(70, u"     0"_s);
    w.Write(3, u"Solid line"_s);
    w.Write(72, u"    65"_s);
    w.Write(73, u"     0"_s);
    w.Write(40, u"0.0"_s);
    w.Elementtyp(u"LTYPE"_s);
    w.Name(u"CENTER"_s);
    w.Write(70, u"     0"_s);
    w.Write(3, u"Center _____  _  _____  _  _____  _  _____  _"_s);
    w.Write(72, u"    65"_s);
    w.Write(73, u"     4"_s);
    // Total pattern length, the sum of the four elements below without their signs: 31.75 + 6.35 +
    // 6.35 + 6.35 = 50.8. Code 73 gives their number, and a negative element is a gap. These
    // values have to change together.
    w.Write(40, u"50.8"_s);
    w.Write(49, u"31.75"_s);
    w.Write(49, u"-6.35"_s);
    w.Write(49, u"6.35"_s);
    w.Write(49, u"-6.35"_s);
}

// Pads to the six-place integer column of the fixed values above; a longer number is kept whole,
// not cut.
static QString Int6(int32_t v)
{
    return QString::number(v).rightJustified(6, u' ');
}

void TdxfLayer::DoWrite(TdxfWriter& AWriter)
{
    AWriter.Elementtyp(u"LAYER"_s);
    AWriter.Name(Name);
    AWriter.Write(70, Int6(Flags));
    // DXF marks a layer as switched off by a negative colour number: colour 7 is written as -7
    // when Enabled is false. Colour 0 could not carry that mark.
    AWriter.Write(62, Int6(Enabled ? ColorNo : -ColorNo));
    AWriter.Write(6, LineTypeName);
}

TdxfLayers::TdxfLayers()
{
    // Layer 0 is the default layer of DXF, so it exists before a caller adds others.
    AddLayer(u"0"_s);
}

// The list owns the layer; the pointer stays usable as long as the layer is in the list. Names are
// not compared, so adding the same name twice writes two entries.
TdxfLayer* TdxfLayers::AddLayer(const QString& AName)
{
    m_list.push_back(std::make_unique<TdxfLayer>(AName));
    return m_list.back().get();
}

void TdxfLayers::DoWrite(TdxfWriter& AWriter)
{
    AWriter.Name(u"LAYER"_s);
    AWriter.Write(70, u"     1"_s);
    for (const auto& layer : m_list)
        layer->Write(AWriter);
}

void TdxfTables::DoWrite(TdxfWriter& AWriter)
{
    AWriter.Name(u"TABLES"_s);
    m_ltypes.Write(AWriter);
    m_layers.Write(AWriter);
}

void TdxfInsert::BeforeWrite(TdxfWriter& AWriter) { AWriter.Elementtyp(u"INSERT"_s); }

void TdxfInsert::DoWrite(TdxfWriter& AWriter)
{
    AWriter.NewReferenz();
    AWriter.Write(8, Layer());
    AWriter.Name(BlockName);
    AWriter.Punkt(0, X, Y, Z);
}

void TdxfLine::BeforeWrite(TdxfWriter& AWriter) { AWriter.Elementtyp(u"LINE"_s); }

void TdxfLine::DoWrite(TdxfWriter& AWriter)
{
    AWriter.NewReferenz();
    AWriter.Write(8, Layer());
    AWriter.Punkt(0, X1, Y1, Z1);
    AWriter.Punkt(1, X2, Y2, Z2);
}

void TdxfPolyline::BeforeWrite(TdxfWriter& AWriter) { AWriter.Elementtyp(u"POLYLINE"_s); }

void TdxfPolyline::DoWrite(TdxfWriter& AWriter)
{
    AWriter.NewReferenz();
    AWriter.Write(8, Layer());
    AWriter.Write(66, u"     1"_s);
    // An empty polyline has no front element, so a default point stands in for it. The first point
    // is written here and again as the first vertex.
    const TNLPoint3D first = m_line.empty() ? TNLPoint3D() : m_line.front();
    AWriter.Punkt(0, first.X, first.Y, first.Z);
    for (const TNLPoint3D& p : m_line) {
        AWriter.Elementtyp(u"VERTEX"_s);
        // Vertices and the closing SEQEND take handles of their own, so a polyline of 3 points
        // uses 5.
        AWriter.NewReferenz();
        AWriter.Write(8, Layer());
        AWriter.Punkt(0, p.X, p.Y, p.Z);
    }
    // Ends the vertex sequence announced by code 66; it is written for an empty polyline too.
    AWriter.Elementtyp(u"SEQEND"_s);
    AWriter.NewReferenz();
    AWriter.Write(8, Layer());
}

TdxfLine* TdxfCustomEntities::AddLine(const QString& ALayer, double AX1, double AY1, double AX2, double AY2)
{
    return AddLine(ALayer, AX1, AY1, 0.0, AX2, AY2, 0.0);
}

TdxfLine* TdxfCustomEntities::AddLine(const QString& ALayer, double AX1, double AY1, double AZ1, double AX2,
                                      double AY2, double AZ2)
{
    auto line = std::make_unique<TdxfLine>(ALayer, AX1, AY1, AZ1, AX2, AY2, AZ2);
    // Taken before the move, which leaves the unique_ptr empty.
    TdxfLine* result = line.get();
    m_list.push_back(std::move(line));
    return result;
}

TdxfLine* TdxfCustomEntities::AddLine(const QString& ALayer, const TNLPoint2d& AP1, const TNLPoint2d& AP2)
{
    return AddLine(ALayer, AP1.X, AP1.Y, 0.0, AP2.X, AP2.Y, 0.0);
}

TdxfLine* TdxfCustomEntities::AddLine(const QString& ALayer, const TNLPoint3D& AP1, const TNLPoint3D& AP2)
{
    return AddLine(ALayer, AP1.X, AP1.Y, AP1.Z, AP2.X, AP2.Y, AP2.Z);
}

TdxfPolyline* TdxfCustomEntities::AddPolyline(const QString& ALayer)
{
    auto poly = std::make_unique<TdxfPolyline>(ALayer);
    TdxfPolyline* result = poly.get();
    m_list.push_back(std::move(poly));
    return result;
}

TdxfPolyline* TdxfCustomEntities::AddPolyline(const QString& ALayer, const std::vector<TNLPoint2d>& ALine)
{
    TdxfPolyline* poly = AddPolyline(ALayer);
    for (const TNLPoint2d& p : ALine)
        poly->AddPoint(p);
    return poly;
}

TdxfPolyline* TdxfCustomEntities::AddPolyline(const QString& ALayer, const std::vector<TNLPoint3D>& ALine)
{
    TdxfPolyline* poly = AddPolyline(ALayer);
    for (const TNLPoint3D& p : ALine)
        poly->AddPoint(p);
    return poly;
}

TdxfInsert* TdxfCustomEntities::AddInsert(const QString& ALayer, const QString& ABlockName, double AX, double AY,
                                          double AZ)
{
    auto insert = std::make_unique<TdxfInsert>(ALayer, ABlockName, AX, AY, AZ);
    TdxfInsert* result = insert.get();
    m_list.push_back(std::move(insert));
    return result;
}

void TdxfCustomEntities::DoWrite(TdxfWriter& AWriter)
{
    for (const auto& entity : m_list)
        entity->Write(AWriter);
}

// The section name is written here because TdxfCustomEntities::DoWrite writes the bare entities
// without a name.
void TdxfEntities::BeforeWrite(TdxfWriter& AWriter)
{
    AWriter.Elementtyp(u"SECTION"_s);
    AWriter.Name(u"ENTITIES"_s);
}

void TdxfEntities::AfterWrite(TdxfWriter& AWriter) { AWriter.Elementtyp(u"ENDSEC"_s); }

// The block's name and base point precede its content; an INSERT refers to the block by that same
// name.
void TdxfBlock::BeforeWrite(TdxfWriter& AWriter)
{
    AWriter.Elementtyp(u"BLOCK"_s);
    AWriter.NewReferenz();
    AWriter.Write(8, Layer);
    AWriter.Name(BlockName);
    AWriter.Write(70, u"0"_s);
    AWriter.Punkt(0, X, Y, Z);
}

void TdxfBlock::AfterWrite(TdxfWriter& AWriter) { AWriter.Elementtyp(u"ENDBLK"_s); }

TdxfBlock* TdxfBlocks::AddBlock(const QString& ALayer, const QString& ABlockName, double AX, double AY, double AZ)
{
    m_list.push_back(std::make_unique<TdxfBlock>(ALayer, ABlockName, AX, AY, AZ));
    return m_list.back().get();
}

// Erasing destroys the block, and the loop must stop there because the iterator is no longer
// valid. The caller's pointer is cleared even when the block was not found. Inserts that name the
// block are left alone.
void TdxfBlocks::DestroyBlock(TdxfBlock*& ABlock)
{
    for (auto it = m_list.begin(); it != m_list.end(); ++it) {
        if (it->get() == ABlock) {
            m_list.erase(it);
            break;
        }
    }
    ABlock = nullptr;
}

void TdxfBlocks::DoWrite(TdxfWriter& AWriter)
{
    AWriter.Name(u"BLOCKS"_s);
    for (const auto& block : m_list)
        block->Write(AWriter);
}

TdxfFile::TdxfFile() = default;
TdxfFile::~TdxfFile() = default;

void TdxfFile::DoWrite(TdxfWriter& AWriter)
{
    // Extents and limits are taken from m_rect at each write, so values set in the header
    // beforehand are overwritten. Bottom supplies the minimum and Top the maximum of Y, as the
    // drawing's Y axis points up.
    m_header.LIMIN_X = m_header.EXTMIN_X = m_rect.Left;
    m_header.LIMIN_Y = m_header.EXTMIN_Y = m_rect.Bottom;
    m_header.LIMAX_X = m_header.EXTMAX_X = m_rect.Right;
    m_header.LIMAX_Y = m_header.EXTMAX_Y = m_rect.Top;
    m_header.Write(AWriter);
    // Tables and blocks come before the entities that refer to their layers and block names.
    m_tables.Write(AWriter);
    m_blocks.Write(AWriter);
    m_entities.Write(AWriter);
    AWriter.Elementtyp(u"EOF"_s);
}

QStringList TdxfFile::Lines()
{
    // A new writer for each call starts with empty text and fresh handle numbering, so repeated
    // output does not pile up.
    TdxfWriter writer;
    Write(writer);
    return writer.Strings();
}

QByteArray TdxfFile::Bytes()
{
    TdxfWriter writer;
    Write(writer);
    // Encoding happens here, at the end, which leaves the writer working in Unicode throughout.
    return StringToAnsi(writer.Text());
}

void TdxfFile::SaveToStream(QIODevice& AStream)
{
    const QByteArray bytes = Bytes();
    // Catches an error result of -1 as well as a partial write.
    if (AStream.write(bytes) != bytes.size())
        throw Exception(u"Stream-Schreibfehler"_s);
}

void TdxfFile::SaveToFile(const QString& AFileName)
{
    // The bytes are complete before the call begins, so an exception while building them leaves an
    // existing file untouched.
    ReplaceFileContent(AFileName, Bytes());
}

void TdxfFile::CopyToClipboard()
{
    TdxfWriter writer;
    Write(writer);
    // The clipboard receives the Unicode text, not the bytes encoded for a file.
    Clipboard().SetText(writer.Text());
}

} // namespace nlib
