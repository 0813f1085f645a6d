/*
 * Ties the document handler to the life cycle of the application and carries its recent-file and
 * recent-path lists from one run to the next. The constructor publishes the object in the process
 * slot and registers the setting that stores the lists; InitFileHandler copies them into the
 * handler, DoFinalize copies them back. Files named as parameters wait in a queue until
 * ExecuteFileParamList opens them, and from then on ProcessParameter opens them directly.
 */
#include "nlib/app/TNLFileHandlerAppl.h"

#include "nlib/app/TNLFileHandler.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/util/TNLHistory.h"
#include "nlib/util/TNLHistoryGrp.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {
// These names are the keys of the stored histories: changing one needs a rename step as in
// InitFileHandler, or the user's list is no longer found.
const QString kRecentFileName = u"RecentFileName"_s;
const QString kRecentPath = u"RecentPath"_s;
} // namespace

ProcessSlot<TNLFileHandlerAppl*>& FileHandlerApplSlot()
{
    // Made on the first call, so code running during static initialisation can already use the
    // slot.
    static ProcessSlot<TNLFileHandlerAppl*> slot("file-handler application");
    return slot;
}

TNLFileHandlerAppl* FileHandlerAppl() { return FileHandlerApplSlot().Get(); }

// ---- TNLSettingFileHandlerData --------------------------------------------------------------

TNLSettingFileHandlerData::TNLSettingFileHandlerData(TNLCustomNode* parent)
    : TNLSetting(parent), m_historyGrp(std::make_unique<TNLHistoryGrp>())
{
    SetName(u"FileHandlerData"_s);
    SetMode(TSettingsMode::smReadWrite);
    SetMustExist(false);
    SetFolderTyp(TNLFolderTyp::ftApplDataCommon);
}

TNLSettingFileHandlerData::~TNLSettingFileHandlerData() = default;

TNLHistory& TNLSettingFileHandlerData::GetHistory(const QString& name) { return m_historyGrp->GetHistory(name); }
bool TNLSettingFileHandlerData::RenameHistory(const QString& oldName, const QString& newName)
{
    return m_historyGrp->RenameHistory(oldName, newName);
}
bool TNLSettingFileHandlerData::HistoryExists(const QString& name) const { return m_historyGrp->HistoryExists(name); }

void TNLSettingFileHandlerData::Load(const QDomElement& node)
{
    TNLSetting::Load(node);
    const QDomElement histories = node.firstChildElement(u"Histories"_s);
    // A stored setting without this element leaves the histories as they are.
    if (!histories.isNull())
        m_historyGrp->Load(histories);
}

void TNLSettingFileHandlerData::Save(QDomElement& node)
{
    TNLSetting::Save(node);
    QDomElement histories = node.ownerDocument().createElement(u"Histories"_s);
    // QDomElement is a shared handle, so what the group writes after the append still lands in the
    // tree.
    node.appendChild(histories);
    m_historyGrp->Save(histories);
}

NL_REGISTER_CLASS(TNLSettingFileHandlerData, "NLib5FileHandlerAppl") {}

// ---- TNLFileHandlerAppl ---------------------------------------------------------------------

TNLFileHandlerAppl::TNLFileHandlerAppl()
    : m_fileHandler(std::make_unique<TNLFileHandler>()), m_fileParamList(std::make_unique<QStringList>())
{
    (void)FileHandlerApplSlot().Exchange(this);
    m_fileHandler->ApplVersion = ApplVersion();
    m_settingFileHandlerData = RegisterSetting<TNLSettingFileHandlerData>(&StartupWarning());
}

TNLFileHandlerAppl::~TNLFileHandlerAppl()
{
    // The handler goes while the slot still names this object and the error log it points to still
    // exists, because its open documents are destroyed with it.
    m_fileParamList.reset();
    m_fileHandler.reset();
    FileHandlerApplSlot().ClearIf(this);
}

void TNLFileHandlerAppl::DoInitialize()
{
    TNLApplication::DoInitialize();
    m_fileHandler->ApplVersion = ApplVersion();
    m_errorLog.SetFileName(ApplDataPath() + u"Log/ErrorLog.txt"_s);
    TryMethod(TTryMethod(this, &TNLFileHandlerAppl::InitFileHandler), u"Init FileHandler"_s, &StartupWarning());
}

void TNLFileHandlerAppl::PostInitialize() { TNLApplication::PostInitialize(); }

void TNLFileHandlerAppl::InitFileHandler()
{
    m_fileHandler->Log = &m_errorLog;
    TNLSettingFileHandlerData& data = *m_settingFileHandlerData;
    // The rename has to come before GetHistory, which would create an empty history under the new
    // name.
    if (data.HistoryExists(u"Application"_s))
        data.RenameHistory(u"Application"_s, kRecentFileName);
    m_fileHandler->FileNameHistory().Assign(data.GetHistory(kRecentFileName));
    m_fileHandler->PathHistory().Assign(data.GetHistory(kRecentPath));
}

void TNLFileHandlerAppl::DoFinalize()
{
    // Copied before the inherited step, which thus already finds this run's lists in the setting.
    m_settingFileHandlerData->GetHistory(kRecentFileName).Assign(m_fileHandler->FileNameHistory());
    m_settingFileHandlerData->GetHistory(kRecentPath).Assign(m_fileHandler->PathHistory());
    TNLApplication::DoFinalize();
}

void TNLFileHandlerAppl::ProcessParameter(const QString& param)
{
    TNLApplication::ProcessParameter(param);
    // Switches, folders and names of missing files end here, after the inherited handling.
    if (!QFileInfo(param).isFile())
        return;
    // The queue doubles as the state: while it exists files wait, once it is gone they open at
    // once.
    if (m_fileParamList)
        m_fileParamList->append(param);
    else
        m_fileHandler->Open(param);
}

void TNLFileHandlerAppl::ExecuteFileParamList()
{
    // A second call finds no queue and does nothing.
    if (!m_fileParamList)
        return;
    // Taken first: a file handed over while these open is opened at once.
    const std::unique_ptr<QStringList> queued = std::move(m_fileParamList);
    for (const QString& name : *queued)
        m_fileHandler->Open(name);
}

bool TNLFileHandlerAppl::CanShutDown()
{
    const bool inherited = TNLApplication::CanShutDown();
    m_fileHandler->CloseAll(nullptr);
    // The result of CloseAll is not used; the handler is asked afterwards, and its refusal
    // overrides the inherited answer.
    return m_fileHandler->CanExit() ? inherited : false;
}

void TNLFileHandlerAppl::DoShutDown() { TNLApplication::DoShutDown(); }
void TNLFileHandlerAppl::CancelShutDown() { TNLApplication::CancelShutDown(); }

} // namespace nlib
