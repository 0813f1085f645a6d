/*
 * Decides which parts of an update this installation needs and puts delivered data packages in
 * place. Create copies the application's folders, and the later checks and installs work on those
 * copies, so it has to run first. The overrides call the base and then settle the cases they know
 * by package name. CheckData answers true for a package still to be installed; ExecuteData sends a
 * data file to InstallDataFile and the media to InstallMedia.
 */
#include "kp7/appl/TKP7ApplUpdateHandler.h"

#include "kp7/appl/KP7MediaPackage.h"
#include "kp7/appl/TKP7Application.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"
#include "nlib/util/NLib5FileUtils.h"
#include "nlib/util/TNLLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace kp7 {

TKP7ApplUpdateHandler::TKP7ApplUpdateHandler() = default;

void TKP7ApplUpdateHandler::Create(TNLApplication* application)
{
    // The cast comes before the base call, so a wrong or null parent throws while nothing has been
    // set up yet.
    auto* appl = dynamic_cast<TKP7Application*>(application);
    if (!appl)
        throw EAssertionFailed(u"TKP7ApplUpdateHandler: the parent is no TKP7Application"_s);
    TNLApplUpdateHandler::Create(application);
    FOccLibraryPath = appl->OccLibraryPath();
    FLocalDataPath = appl->LocalDataPath();
    FMediaPath = appl->MediaPath();
}

bool TKP7ApplUpdateHandler::CheckLibraryVersion(const QString& name, const QString& version)
{
    const bool result = TNLApplUpdateHandler::CheckLibraryVersion(name, version);
    // The runtime and the kernel come with the system's packages here.
    if (name == u"vcredist_x64"_s || name == u"Occ"_s) {
        if (StartupInfo())
            StartupInfo()->Log(name + u": wird vom System bereitgestellt"_s);
        // The base's answer is dropped for these two names, whatever version it was asked about.
        return false;
    }
    return result;
}

QString TKP7ApplUpdateHandler::GetLibraryInstallParameter(const QString& name)
{
    QString result = TNLApplUpdateHandler::GetLibraryInstallParameter(name);
    if (name == u"vcredist_x64"_s)
        result = u"/install /passive /norestart"_s;
    else if (name == u"Occ"_s)
        result = u"/SP /silent /noicons"_s;
    return result;
}

bool TKP7ApplUpdateHandler::CheckData(const QString& name, const QString& version, const QString& fileName)
{
    bool result = TNLApplUpdateHandler::CheckData(name, version, fileName);
    if (name == u"TDB40"_s || name == u"AUText"_s) {
        // The file name decides here, not the version: a delivery counts as present once an entry
        // of that name lies in the data folder.
        result = !QFileInfo::exists(FLocalDataPath + fileName);
    } else if (name == u"K40Media"_s) {
        // A missing folder or a Version.txt that does not open means install. Otherwise the whole
        // text is compared as it stands, so "7" and "7" followed by a line break differ.
        QFile file(FMediaPath + u"Version.txt"_s);
        if (!QFileInfo(FMediaPath).isDir() || !file.open(QIODevice::ReadOnly))
            result = true;
        else
            result = QString::fromUtf8(file.readAll()) != version;
    }
    return result;
}

void TKP7ApplUpdateHandler::ExecuteData(const QString& name, const QString& fileName)
{
    TNLApplUpdateHandler::ExecuteData(name, fileName);
    if (name == u"TDB40"_s)
        InstallDataFile(fileName, FLocalDataPath, u"KP7*.tdb"_s);
    else if (name == u"AUText"_s)
        InstallDataFile(fileName, FLocalDataPath, u"K40.Ausschreibungstext.*.mat"_s);
    else if (name == u"K40Media"_s)
        InstallMedia(fileName);
}

void TKP7ApplUpdateHandler::InstallDataFile(const QString& fileName, const QString& folder, const QString& mask)
{
    if (!QDir().mkpath(folder))
        throw Exception(Format(u"Ordner \"%s\" kann nicht erstellt werden.", {folder}));
    const QString name = QFileInfo(fileName).fileName();
    const QString target = QDir(folder).filePath(name);
    // The copy replaces the installed file in one rename once it is whole on the disk: until
    // then the old delivery stays in place, whatever stops the copy.
    try {
        CopyFileTo(fileName, target);
    } catch (const Exception& e) {
        throw Exception(Format(u"Datei \"%s\" kann nicht kopiert werden. %s", {fileName, e.Message()}));
    }
    // Only once the new delivery is in place do the older ones go.
    const QDir dir(folder);
    // With KP7a.tdb installed and KP7b.tdb delivered, both match "KP7*.tdb" by now; the name test
    // spares KP7b.tdb and KP7a.tdb goes.
    for (const QString& other : dir.entryList({mask}, QDir::Files)) {
        if (other != name && !QFile::remove(dir.filePath(other)))
            throw Exception(Format(u"Datei \"%s\" kann nicht gelöscht werden.", {dir.filePath(other)}));
    }
}

void TKP7ApplUpdateHandler::MediaProgress(int64_t position, int64_t total, bool& abort)
{
    if (OnProgress())
        OnProgress()(this, position, total, FTempProgressMsg, abort);
}

void TKP7ApplUpdateHandler::InstallMedia(const QString& fileName)
{
    DoShowMessage(u"Unzip..."_s);
    // MediaProgress passes this text on during the unpack, so it is set before.
    FTempProgressMsg = QFileInfo(fileName).fileName();
    // The media path ends with a slash, which cleanPath strips: "/d/Media/" becomes "/d/Media",
    // whose parent "/d" is created. With the slash kept, absolutePath would give the media folder
    // itself.
    QDir().mkpath(QFileInfo(QDir::cleanPath(FMediaPath)).absolutePath());
    const TMediaUnpackResult result = UnpackMediaPackage(
        fileName, FMediaPath, [this](int64_t position, int64_t total, bool& abort) { MediaProgress(position, total, abort); });
    // A failed unpack is logged, not thrown, so ExecuteData returns normally, unlike after a
    // failed data file.
    if (!result && StartupInfo())
        StartupInfo()->Log(Format(u"K40Media Unzip Error: %d  %s", {result.Code, result.Text}));
}

void RegisterTypesOfTKP7ApplUpdateHandler() { TypeOf<TKP7ApplUpdateHandler>(); }

NL_REGISTER_CLASS(TKP7ApplUpdateHandler, "KP7.ApplUpdateHandler") {}

} // namespace kp7
