/*
 * Moves the environment of a test into a temporary folder and puts it back afterwards. The
 * constructor saves the old variables, creates the folders and then points the variables at them;
 * the destructor restores from the saved list.
 */
#include "AppTestEnvironment.h"

#include <QDir>
#include <QFile>

#include <utility>
#include <vector>

namespace apptest {

namespace {

const char* const kVariables[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_DOCUMENTS_DIR",
                                  "XDG_RUNTIME_DIR", "KORPLAN7_DATA", "HOME"};

} // namespace

struct TempFolders::Saved {
    std::vector<std::pair<const char*, std::pair<bool, QByteArray>>> values;
};

TempFolders::TempFolders() : m_saved(std::make_unique<Saved>())
{
    // Whether a variable was set is saved apart from its value, because qgetenv returns an empty
    // array both for an unset and for an empty one.
    for (const char* name : kVariables)
        m_saved->values.push_back({name, {qEnvironmentVariableIsSet(name), qgetenv(name)}});
    const QString folders[] = {Config(), Data(), Common(), Documents(), Runtime(), Root() + QStringLiteral("system/")};
    for (const QString& f : folders)
        QDir().mkpath(f);
    // Qt expects XDG_RUNTIME_DIR to be open to its owner alone, mode 0700.
    QFile::setPermissions(Runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", QFile::encodeName(m_dir.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(Config()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(Data()));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(Root() + QStringLiteral("system")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(QDir(Runtime()).absolutePath()));
    qputenv("KORPLAN7_DATA", QFile::encodeName(Common()));
    // The documents folder comes from the user-dirs file of the config folder.
    QFile dirs(Config() + QStringLiteral("user-dirs.dirs"));
    if (dirs.open(QIODevice::WriteOnly))
        dirs.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(QDir(Documents()).absolutePath()) + "\"\n");
}

TempFolders::~TempFolders()
{
    // The members still exist here; m_dir is destroyed only after the variables are back.
    for (const auto& [name, value] : m_saved->values) {
        if (value.first)
            qputenv(name, value.second);
        else
            qunsetenv(name);
    }
}

} // namespace apptest
