#pragma once

#include "nlib/app/TNLApplication.h"
#include "nlib/app/TNLSetting.h"

#include <QString>
#include <QStringList>

#include <memory>

class QDomElement;

namespace nlib {

class TNLFileHandler;
class TNLHistory;
class TNLHistoryGrp;

/// The recently used files and folders between runs: the setting "FileHandlerData" in the
/// common application-data folder, its histories in the child element "Histories".
class TNLSettingFileHandlerData : public TNLSetting {
    NL_OBJECT(TNLSettingFileHandlerData, TNLSetting)
public:
    explicit TNLSettingFileHandlerData(TNLCustomNode* parent = nullptr);
    ~TNLSettingFileHandlerData() override;

    TNLHistoryGrp& HistoryGrp() const { return *m_historyGrp; }
    /// The history of that name, created when missing.
    TNLHistory& GetHistory(const QString& name);
    TNLHistory& History(const QString& name) { return GetHistory(name); }
    bool RenameHistory(const QString& oldName, const QString& newName);
    bool HistoryExists(const QString& name) const;

    void Load(const QDomElement& node) override;
    void Save(QDomElement& node) override;
    using TNLSetting::Load;
    using TNLSetting::Save;

private:
    std::unique_ptr<TNLHistoryGrp> m_historyGrp;
};

/// The application object of a document-based program: one file handler, its error log in
/// ApplDataPath + "Log/ErrorLog.txt", the document files named on the command line (opened
/// once the main form asks for them, later ones at once) and the stored histories.
class TNLFileHandlerAppl : public TNLApplication {
public:
    TNLFileHandlerAppl();
    ~TNLFileHandlerAppl() override;

    TNLFileHandler& FileHandler() const { return *m_fileHandler; }
    TNLSettingFileHandlerData* SettingFileHandlerData() const { return m_settingFileHandlerData; }
    TNLLog& ErrorLog() { return m_errorLog; }
    /// The queued files; nullptr once they were opened.
    const QStringList* FileParamList() const { return m_fileParamList.get(); }

    void DoInitialize() override;
    void PostInitialize() override;
    void DoFinalize() override;
    void ProcessParameter(const QString& param) override;
    /// The inherited answer when, after closing every document, CanExit holds; else false.
    bool CanShutDown() override;
    void DoShutDown() override;
    void CancelShutDown() override;
    /// The handler's log, then the stored histories ("Application" is the former name of
    /// "RecentFileName").
    virtual void InitFileHandler();

    /// Opens the queued files in order; later parameters open at once.
    void ExecuteFileParamList();

private:
    TNLLog m_errorLog;
    std::unique_ptr<TNLFileHandler> m_fileHandler;
    TNLSettingFileHandlerData* m_settingFileHandlerData = nullptr;
    std::unique_ptr<QStringList> m_fileParamList;
};

/// The running document application, nullptr while none exists: the object fills it when made
/// and empties it when freed.
ProcessSlot<TNLFileHandlerAppl*>& FileHandlerApplSlot();
TNLFileHandlerAppl* FileHandlerAppl();

} // namespace nlib
