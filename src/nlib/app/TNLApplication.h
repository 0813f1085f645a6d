#pragma once

#include "nlib/core/NLib5Types.h"

#include <QString>

#include <cstdint>

namespace nlib {

class TNLApplication;

namespace detail {
/// Forgets the application object without freeing it (library start and end).
void ClearApplicationInstance();
} // namespace detail

/// The one application object of the process, nullptr while none exists. The settings find
/// their folders through it.
TNLApplication* ApplicationInstance();

/// The application object: where the program keeps its files, which version it is, and (in
/// the parts below) its settings, logs, start and end. The subclass sets the name parts in
/// its constructor; every folder it answers ends with "/".
class TNLApplication {
public:
    TNLApplication();
    virtual ~TNLApplication();

    TNLApplication(const TNLApplication&) = delete;
    TNLApplication& operator=(const TNLApplication&) = delete;

    /// The version of a program file as read from it: minor and build keep their low 12 bits.
    static TVersion FileVersion(uint16_t major, uint16_t minor, uint16_t revision, uint16_t build);

    // -- folders, names and version
    /// The folder of a folder type, ending with "/"; empty for ftNone.
    QString GetSpecialPath(TNLFolderTyp folderTyp) const;
    QString SpecialPaths(TNLFolderTyp folderTyp) const { return GetSpecialPath(folderTyp); }
    /// CompanyName, ApplName and VersionName, each ending with "/"; an empty part or a lone
    /// "/" adds nothing.
    QString ApplPathPart() const;
    /// The common application-data folder of the program.
    QString ApplDataPath() const { return GetSpecialPath(TNLFolderTyp::ftApplDataCommon); }
    QString ApplLogPath() const { return ApplDataPath() + QStringLiteral("Log/"); }
    QString ExePath() const;
    QString UserName() const;
    QString ComputerName() const;

    TVersion ApplVersion() const { return m_applVersion; }
    uint16_t ApplVerMajor() const { return m_applVersion[TVersionTyp::vtMajor]; }
    uint16_t ApplVerMinor() const { return m_applVersion[TVersionTyp::vtMinor]; }
    uint16_t ApplVerRevision() const { return m_applVersion[TVersionTyp::vtRevision]; }
    uint16_t ApplVerBuild() const { return m_applVersion[TVersionTyp::vtBuild]; }
    /// "major.minor.revision.build".
    QString ApplVersionText() const;

    const QString& CompanyName() const { return m_companyName; }
    const QString& ApplName() const { return m_applName; }
    const QString& VersionName() const { return m_versionName; }

protected:
    void SetCompanyName(const QString& name) { m_companyName = name; }
    void SetApplName(const QString& name) { m_applName = name; }
    void SetVersionName(const QString& name) { m_versionName = name; }
    void SetApplVersion(const TVersion& version) { m_applVersion = version; }

private:
    TNLApplState m_applState = TNLApplState::asInitialize;
    TVersion m_applVersion{};
    QString m_companyName;
    QString m_applName;
    QString m_versionName;
};

} // namespace nlib
