#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace kp7test {

// Only some sources are compiled with KP7_SOURCE_DIR, so these helpers are each source's own:
// shared inline definitions would leave the linker to pick one with or without the fallback.
namespace {

/// Absolute path of a file below the source checkout (KP7_SOURCE_DIR from the environment,
/// else the one compiled in).
inline QString SourcePath(const QString& relative)
{
    QString root = qEnvironmentVariable("KP7_SOURCE_DIR");
#ifdef KP7_SOURCE_DIR
    if (root.isEmpty())
        root = QString::fromUtf8(KP7_SOURCE_DIR);
#endif
    return QDir(root).absoluteFilePath(relative);
}

/// Compares a text with its golden file and names the first line that differs. With
/// KP7_UPDATE_GOLDEN set, the golden file is rewritten instead and the test is skipped.
inline void ExpectMatchesGoldenFile(const QString& text, const QString& relativePath)
{
    const QString path = SourcePath(relativePath);
    if (qEnvironmentVariableIsSet("KP7_UPDATE_GOLDEN")) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(text.toUtf8());
        GTEST_SKIP() << "golden file written: " << path.toStdString();
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << "missing " << path.toStdString()
                                              << "; run the test with KP7_UPDATE_GOLDEN=1 to write it";
    const QStringList expected = QString::fromUtf8(in.readAll()).split(u'\n');
    const QStringList actual = text.split(u'\n');
    for (qsizetype i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        if (expected.value(i) != actual.value(i)) {
            ADD_FAILURE() << "the stored form changed at line " << i + 1 << "\n  golden: "
                          << expected.value(i).toStdString() << "\n  now:    " << actual.value(i).toStdString()
                          << "\nreview the difference and rerun with KP7_UPDATE_GOLDEN=1";
            return;
        }
    }
}

} // namespace

} // namespace kp7test
