// The CSV reader: a file read without and with a header row (the header names taken from the
// file's own first line), and single lines split.

#include "FuzzCommon.h"

#include "nlib/util/TNLCSVFileReader.h"

#include <QFile>
#include <QTemporaryDir>

#include <exception>

using namespace nlib;

namespace {

// One path for the whole process: each input overwrites the same file. The folder is static too,
// since it is removed when its object is destroyed.
const QString& FilePath()
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("input.csv"));
    return path;
}

// Reads at most four rows, so a file of 1000 rows and 3 columns costs 12 lookups, then searches
// the last column.
void Use(const TNLCSVFileReader& reader)
{
    for (int r = 0; r < reader.RowCount() && r < 4; ++r)
        for (int c = 0; c < reader.ColCount(); ++c)
            reader.GetValue(r, c);
    if (reader.ColCount() > 0)
        reader.FindRow(reader.ColCount() - 1, QStringLiteral("x"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kp7fuzz::StartLibraries();
    FilePath();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = kp7fuzz::Bytes(data, size);
    {
        // The block closes the file, which flushes the bytes before the readers open it by name.
        QFile f(FilePath());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(bytes);
    }
    try {
        TNLCSVFileReader plain(FilePath());
        Use(plain);
    } catch (const std::exception&) {
    }
    const QString text = QString::fromUtf8(bytes);
    // Without a newline indexOf gives -1, and left then returns the whole text.
    const QStringList firstLine = TNLCSVFileReader::SplitLine(QStringView(text).left(text.indexOf(u'\n')));
    try {
        // At most three names are asked for; mid returns fewer when the line is shorter.
        TNLCSVFileReader headed(FilePath(), firstLine.mid(0, 3));
        Use(headed);
    } catch (const std::exception&) {
    }
    TNLCSVFileReader::SplitLine(text);
    return 0;
}
