/*
 * Loads a separated text file into a table in the constructor and answers every later call from
 * memory. The bytes are decoded, cut into lines and split into fields, from which LoadFile picks
 * the table's columns. Lines are cut before quotes are looked at, so a quoted field cannot contain
 * a line break. The accessors share the header, the rows and the list of source lines, and check
 * their indexes through CheckRow and CheckCol.
 */
#include "nlib/util/TNLCSVFileReader.h"

#include "nlib/util/Exception.h"
#include "nlib/util/AnsiCodePage.h"
#include "nlib/util/Format.h"
#include "nlib/util/NLib5FileUtils.h"

#include <QFile>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>

#include <sys/file.h>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

// The file's text: a byte-order mark selects UTF-8 or UTF-16, anything else is ANSI.
QString DecodeText(const QByteArray& bytes)
{
    const auto starts = [&bytes](const char* bom) { return bytes.startsWith(QByteArrayView(bom)); };
    QStringDecoder::Encoding encoding;
    qsizetype skip = 0;
    if (starts("\xEF\xBB\xBF")) {
        encoding = QStringDecoder::Utf8;
        skip = 3;
    } else if (starts("\xFF\xFE")) {
        encoding = QStringDecoder::Utf16LE;
        skip = 2;
    } else if (starts("\xFE\xFF")) {
        encoding = QStringDecoder::Utf16BE;
        skip = 2;
    } else {
        return AnsiToString(bytes);
    }
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    return decoder.decode(QByteArrayView(bytes).sliced(skip));
}

// Lines end at CR LF, CR or LF; a break at the very end opens no further line.
QStringList CSVSplitLines(const QString& text)
{
    QStringList lines;
    qsizetype begin = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        // Empty lines are kept, so that an index into the list plus 1 is the line number in the
        // file: "a", CR LF, CR LF, "b" gives "a", "" and "b".
        lines << text.mid(begin, i - begin);
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        begin = i + 1;
    }
    if (begin < n)
        lines << text.mid(begin);
    return lines;
}

// Folds only a to z, so "ä" and "Ä" stay different, unlike in the header comparison of LoadFile,
// which uses Qt's case folding.
bool SameIgnoringAsciiCase(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x >= u'a' && x <= u'z')
            x -= 32;
        if (y >= u'a' && y <= u'z')
            y -= 32;
        if (x != y)
            return false;
    }
    return true;
}

[[noreturn]] void OutOfRange() { throw EArgumentOutOfRange(QString::fromUtf8("Argument außerhalb des Bereichs")); }

} // namespace

TNLCSVFileReader::TNLCSVFileReader(const QString& fileName, const QStringList& headers)
{
    LoadFile(fileName, true, headers);
}

TNLCSVFileReader::TNLCSVFileReader(const QString& fileName) { LoadFile(fileName, false, {}); }

namespace {
[[noreturn]] void TooManyFields() { throw Exception(Format(u"Mehr als %d Felder", {TNLCSVFileReader::MaxFields})); }
} // namespace

// Each pass of the loop reads one field, and a separator at the end of the line opens one more,
// empty field. For example "a;""b"c; gives two fields: a;"bc and an empty one.
QStringList TNLCSVFileReader::SplitLine(QStringView line)
{
    QStringList fields;
    if (line.isEmpty())
        return fields;
    const qsizetype n = line.size();
    qsizetype p = 0;
    for (;;) {
        // Tested before the next field is read, so a line of exactly MaxFields fields passes.
        if (fields.size() == MaxFields)
            TooManyFields();
        QString field;
        if (p < n && line[p] == u'"') {
            ++p;
            while (p < n) {
                if (line[p] == u'"') {
                    if (p + 1 < n && line[p + 1] == u'"') {
                        field += u'"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                field += line[p++];
            }
            // Text between the closing quote and the next separator still belongs to the field.
        }
        // The search starts behind the closing quote, so separators inside the quotes are not
        // found. After an unclosed quote p is already at n, and the field is all the rest of the
        // line.
        const qsizetype end = line.indexOf(u';', p);
        field += line.mid(p, (end < 0 ? n : end) - p);
        fields << field;
        if (end < 0)
            break;
        p = end + 1;
    }
    return fields;
}

void TNLCSVFileReader::LoadFile(const QString& fileName, bool hasHeader, const QStringList& headers)
{
    m_header.clear();
    m_rows.clear();
    m_rowLines.clear();
    CheckFileName(fileName, true);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(Format(u"Datei \"%s\" kann nicht geöffnet werden. %s", {fileName, file.errorString()}));
    // Others may read along, but not one who holds the file exclusively to write it
    // (OpenFileStream); and while we read, nobody gets it exclusively.
    if (::flock(file.handle(), LOCK_SH | LOCK_NB) != 0)
        throw EFOpenError(Format(u"Datei \"%s\" kann nicht geöffnet werden. %s",
                                 {fileName, QString::fromLocal8Bit(std::strerror(errno))}));
    const QStringList lines = CSVSplitLines(DecodeText(ReadBoundedFile(file, MaxFileSize)));
    // Closing the file also gives up the lock; the parsing below works on the lines in memory.
    file.close();
    if (lines.isEmpty())
        throw Exception(Format(u"Datei \"%s\" leer", {fileName}));
    // Takes a line index from 0 and reports it from 1. The length is tested outside the try block,
    // so its message gets through unchanged, while the one from SplitLine, which knows neither
    // file nor line, is replaced.
    const auto split = [&](qsizetype l) {
        if (lines[l].size() > MaxLineLength)
            throw Exception(Format(u"Fehler in Datei \"%s\". Zeile %d ist länger als %d Zeichen",
                                   {fileName, int(l + 1), MaxLineLength}));
        try {
            return SplitLine(lines[l]);
        } catch (const Exception&) {
            throw Exception(Format(u"Fehler in Datei \"%s\". Zeile %d hat mehr als %d Felder", {fileName, int(l + 1), MaxFields}));
        }
    };

    const QStringList first = split(0);
    // For each table column, the index of its field in a line of the file. With the file header
    // "A;B;C" and the wanted headers C and A it holds 2 and 0, so the line "1;2;3" becomes the row
    // "3", "1".
    std::vector<qsizetype> source;
    if (hasHeader && !headers.isEmpty()) {
        for (const QString& header : headers) {
            // The first matching field wins when the file repeats a header name.
            qsizetype found = -1;
            for (qsizetype i = 0; i < first.size() && found < 0; ++i) {
                if (first[i].compare(header, Qt::CaseInsensitive) == 0)
                    found = i;
            }
            if (found < 0)
                throw Exception(Format(u"Fehler in Datei \"%s\". Spalte \"%s\" existiert nicht", {fileName, header}));
            // Keeps the caller's spelling rather than the file's, so that GetColIndex, which
            // compares case, finds the name the caller asked for.
            m_header << header;
            source.push_back(found);
        }
    } else {
        for (qsizetype i = 0; i < first.size(); ++i) {
            m_header << (hasHeader ? first[i] : Format(u"Col%d", {int(i + 1)}));
            source.push_back(i);
        }
    }

    // Without a header row the first line is split a second time here, now as data; before, it
    // only gave the number of columns.
    for (qsizetype l = hasHeader ? 1 : 0; l < lines.size(); ++l) {
        const QStringList fields = split(l);
        // An empty line makes no row, so row indexes and line numbers drift apart; m_rowLines
        // keeps the link between them.
        if (fields.isEmpty())
            continue;
        TRow row;
        row.reserve(m_header.size());
        for (const qsizetype s : source) {
            // Only a field that a column needs can be missing: surplus fields are ignored, and a
            // short line passes if the chosen columns lie within it.
            if (s >= fields.size()) {
                m_header.clear();
                m_rows.clear();
                m_rowLines.clear();
                // The message carries the field's index in the file's line, from 0, not the table
                // column; the line number counts from 1.
                throw ECSVShortLine(Format(cListIndexError, {int(s)}), int(l + 1));
            }
            row << fields[s];
        }
        // Rows and line numbers are appended together, so one row index is valid for both lists.
        m_rows.push_back(std::move(row));
        m_rowLines.push_back(int(l + 1));
    }
}

int TNLCSVFileReader::RowLine(int row) const
{
    CheckRow(row);
    return m_rowLines[size_t(row)];
}

int TNLCSVFileReader::GetColIndex(const QString& name) const
{
    // Searches from the end, so the last of several equal names is found.
    for (qsizetype i = m_header.size() - 1; i >= 0; --i) {
        if (m_header[i] == name)
            return static_cast<int>(i);
    }
    return -1;
}

void TNLCSVFileReader::CheckCol(int col) const
{
    if (col < 0 || col >= ColCount())
        OutOfRange();
}

void TNLCSVFileReader::CheckRow(int row) const
{
    if (row < 0 || row >= RowCount())
        OutOfRange();
}

QString TNLCSVFileReader::GetColName(int index) const
{
    CheckCol(index);
    return m_header[index];
}

QString TNLCSVFileReader::GetValue(int row, int col) const
{
    CheckRow(row);
    CheckCol(col);
    return m_rows[size_t(row)][col];
}

void TNLCSVFileReader::SetValue(int row, int col, const QString& value)
{
    CheckRow(row);
    CheckCol(col);
    m_rows[size_t(row)][col] = value;
}

int TNLCSVFileReader::FindRow(int colIndex, const QString& value) const
{
    for (int r = 0; r < RowCount(); ++r) {
        // Checked inside the loop, so a table without rows gives -1 whatever the column, while one
        // with rows raises for an invalid index.
        CheckCol(colIndex);
        if (SameIgnoringAsciiCase(m_rows[size_t(r)][colIndex], value))
            return r;
    }
    return -1;
}

int TNLCSVFileReader::FindRow(const QString& colName, const QString& value) const
{
    // An unknown column name arrives as -1 and so raises EArgumentOutOfRange as soon as the table
    // has a row.
    return FindRow(GetColIndex(colName), value);
}

} // namespace nlib
