#pragma once

#include "nlib/app/TNLApplUpdateHandler.h"

#include <QString>

namespace kp7 {

/// The program's update handler: which libraries and data packages of the signed update
/// description it takes and how it installs the three data packages (parts database, media,
/// tender texts). On Linux the runtime and the 3-D kernel are the system's: they never need
/// installing, and no installer is started.
///
/// A delivered file is copied in under a temporary name and renamed; the older deliveries go
/// only after it. The media package is unpacked beside the media folder and swapped in only
/// when complete (entries with absolute paths, ".." or links refused), so a failed or aborted
/// unpack keeps the old media.
class TKP7ApplUpdateHandler : public nlib::TNLApplUpdateHandler {
    NL_OBJECT(TKP7ApplUpdateHandler, nlib::TNLApplUpdateHandler)
public:
    TKP7ApplUpdateHandler();

    /// The base's, then the three folders of the application; the parent must be a
    /// TKP7Application (EAssertionFailed otherwise).
    void Create(nlib::TNLApplication* application) override;

    bool CheckLibraryVersion(const QString& name, const QString& version) override;
    QString GetLibraryInstallParameter(const QString& name) override;
    bool CheckData(const QString& name, const QString& version, const QString& fileName) override;
    void ExecuteData(const QString& name, const QString& fileName) override;

    const QString& OccLibraryPath() const { return FOccLibraryPath; }
    const QString& LocalDataPath() const { return FLocalDataPath; }
    const QString& MediaPath() const { return FMediaPath; }

    /// Copies the file into the folder under its own name (temporary name, then rename), then
    /// deletes the other files matching the mask there.
    static void InstallDataFile(const QString& fileName, const QString& folder, const QString& mask);
    /// Unpacks the media package; an error goes into the info log as
    /// "K40Media Unzip Error: %d  %s", the old media staying.
    void InstallMedia(const QString& fileName);

private:
    void MediaProgress(int64_t position, int64_t total, bool& abort);

    QString FTempProgressMsg;
    QString FOccLibraryPath;
    QString FLocalDataPath;
    QString FMediaPath;
};

void RegisterTypesOfTKP7ApplUpdateHandler();

} // namespace kp7
