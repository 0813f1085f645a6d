#pragma once

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace apptest {

/// Points the user's folders (XDG config, data, documents, runtime) and the common data folder
/// (KORPLAN7_DATA) into a temporary folder for the test's life, creating each; restores the
/// environment afterwards.
class TempFolders {
public:
    TempFolders();
    ~TempFolders();

    QString Root() const { return m_dir.path() + u'/'; }
    QString Config() const { return Root() + QStringLiteral("config/"); }
    QString Data() const { return Root() + QStringLiteral("data/"); }
    QString Common() const { return Root() + QStringLiteral("common/"); }
    QString Documents() const { return Root() + QStringLiteral("documents/"); }
    QString Runtime() const { return Root() + QStringLiteral("runtime/"); }

private:
    struct Saved;
    QTemporaryDir m_dir;
    std::unique_ptr<Saved> m_saved;
};

/// A fixture whose every test runs inside TempFolders.
class AppTest : public ::testing::Test {
protected:
    TempFolders Folders;
};

} // namespace apptest
