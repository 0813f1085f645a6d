#pragma once

#include <QString>
#include <QStringList>

#include "nlib/util/Exception.h"

#include <vector>

namespace nlib {

/// A data line with fewer fields than a column needs. The message is the list index error it
/// always was; Line names the line in the file (from 1) for readers that report it.
class ECSVShortLine : public EListError {
public:
    ECSVShortLine(QString message, int line) : EListError(std::move(message)), m_line(line) {}
    int Line() const { return m_line; }

private:
    int m_line;
};

/// Reads a whole text file of ";"-separated, optionally double-quoted fields into memory as a
/// table of texts with named columns. Rows and columns count from 0; every row has exactly
/// ColCount cells. The file is not kept open; SetValue changes only the table in memory.
///
/// Bounds, so that a file costs memory in proportion to its size and no more: a file of more
/// than MaxFileSize bytes, a line of more than MaxLineLength characters (a field is never
/// longer than its line) and a line of more than MaxFields fields are refused with the file
/// and the line named. The article exports this reads have some 30 columns and texts of a few
/// thousand characters.
class TNLCSVFileReader {
public:
    using TRow = QStringList;

    static constexpr qint64 MaxFileSize = qint64(256) << 20;
    static constexpr qsizetype MaxLineLength = qsizetype(1) << 20;
    static constexpr qsizetype MaxFields = 1000;

    /// The first line is a header row. With Headers, the table's columns are exactly these, in
    /// this order, each taken from the header field of that name (case ignored); without, every
    /// field of the header row is a column. Data start at the second line.
    TNLCSVFileReader(const QString& fileName, const QStringList& headers);
    /// No header row: the first line's field count gives the columns "Col1", "Col2", ...;
    /// data start at the first line.
    explicit TNLCSVFileReader(const QString& fileName);

    int RowCount() const { return static_cast<int>(m_rows.size()); }
    int ColCount() const { return static_cast<int>(m_header.size()); }

    /// The last column named exactly Name (case-sensitive), or -1.
    int GetColIndex(const QString& name) const;
    /// Index errors raise EArgumentOutOfRange.
    QString GetColName(int index) const;
    QString GetValue(int row, int col) const;
    void SetValue(int row, int col, const QString& value);
    /// The line in the file (from 1) that a row was read from.
    int RowLine(int row) const;

    /// The first row whose cell in the column equals Value, ignoring the case of A to Z
    /// only; -1 when none does.
    int FindRow(int colIndex, const QString& value) const;
    int FindRow(const QString& colName, const QString& value) const;

    /// The fields of one line: ";" separates, blanks stay; a field that begins with a double
    /// quote runs to the closing one, "" inside it is one quote and ";" inside it belongs to
    /// it. An empty line gives no field at all. More than MaxFields fields raise
    /// "Mehr als %d Felder" as soon as the next one begins.
    static QStringList SplitLine(QStringView line);

private:
    void LoadFile(const QString& fileName, bool hasHeader, const QStringList& headers);
    void CheckCol(int col) const;
    void CheckRow(int row) const;

    TRow m_header;
    std::vector<TRow> m_rows;
    std::vector<int> m_rowLines;
};

} // namespace nlib
