#include "nlib/app/TNLApplication.h"

#include "nlib/util/Format.h"
#include "nlib/util/NLib5FileUtils.h"
#include "nlib/util/NLib5SysInfo.h"

using namespace Qt::StringLiterals;

namespace nlib {

namespace {
TNLApplication* g_applicationInstance = nullptr;

// A name part of a folder: nothing for an empty part or a lone delimiter, else the part with
// its trailing delimiter.
QString PathPart(const QString& part) { return IncludePathDelimiter(part); }
} // namespace

namespace detail {
void ClearApplicationInstance() { g_applicationInstance = nullptr; }
} // namespace detail

TNLApplication* ApplicationInstance() { return g_applicationInstance; }

TVersion TNLApplication::FileVersion(uint16_t major, uint16_t minor, uint16_t revision, uint16_t build)
{
    return TVersion{{major, uint16_t(minor & 0x0FFF), revision, uint16_t(build & 0x0FFF)}};
}

TNLApplication::TNLApplication()
    : m_applVersion(FileVersion(KP7_VERSION_MAJOR, KP7_VERSION_MINOR, KP7_VERSION_PATCH, KP7_VERSION_TWEAK)),
      m_applName(GetExeName()), m_versionName(QString::number(ApplVerMajor()))
{
    g_applicationInstance = this;
}

TNLApplication::~TNLApplication()
{
    if (g_applicationInstance == this)
        g_applicationInstance = nullptr;
}

QString TNLApplication::ApplPathPart() const
{
    return PathPart(m_companyName) + PathPart(m_applName) + PathPart(m_versionName);
}

QString TNLApplication::GetSpecialPath(TNLFolderTyp folderTyp) const
{
    switch (folderTyp) {
    case TNLFolderTyp::ftNone: return QString();
    case TNLFolderTyp::ftApplDataCurrent: return GetApplDataPath() + ApplPathPart();
    case TNLFolderTyp::ftApplDataCommon: return GetCommonApplDataPath() + ApplPathPart();
    case TNLFolderTyp::ftApplDataLocal: return GetLocalApplDataPath() + ApplPathPart();
    case TNLFolderTyp::ftProgramFiles: return GetProgramFilesPath();
    case TNLFolderTyp::ftProgramCurrent: return ExePath();
    case TNLFolderTyp::ftProgramCommon: return GetCommonFilesPath() + ApplPathPart();
    case TNLFolderTyp::ftDocumentCommon: return GetCommonDocumentsPath() + PathPart(m_companyName) + PathPart(m_applName);
    }
    return QString();
}

QString TNLApplication::ExePath() const { return GetExePath(); }

QString TNLApplication::UserName() const { return GetUserName(); }

QString TNLApplication::ComputerName() const { return GetComputerName(); }

QString TNLApplication::ApplVersionText() const
{
    return Format(u"%d.%d.%d.%d", {ApplVerMajor(), ApplVerMinor(), ApplVerRevision(), ApplVerBuild()});
}

} // namespace nlib
