#pragma once

#include "nlib/app/INLUserInterface.h"
#include "nlib/app/TNLFileItem.h"
#include "nlib/core/NLib5Types.h"
#include "nlib/util/Format.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

namespace nlib {

class TNLHistory;
class TNLLog;

enum class TFileHandlerMode : uint8_t { fhmSingle, fhmMulti };
enum class TNLFileActionTyp : uint8_t {
    faNew, faNewList, faOpen, faRescent, faSave, faSaveAs, faSaveAll, faClose, faCloseAll, faCloseOther
};
enum class TCloseResultTyp : uint8_t { crYes, crNo, crCancel };
enum class TCloseAllResultTyp : uint8_t { carYesToAll, carNoToAll, carAsk, carCancel };

using TNLMessageNotify = TNLEvent<void(TObject* ASender, const QString& AMessage, const QString& AContnet)>;
using TNLCloseMessageNotify = TNLEvent<void(TNLFileItem* AFileItem, TCloseResultTyp& AResult)>;
using TNLCloseAllMessageNotify =
    TNLEvent<void(TNLFileHandler* ASender, TCloseAllResultTyp& AResult, TNLFileItem* AWithOut)>;
using TNLShowMessageDLGNotify = TNLEvent<TModalResult(TObject* ASender, const QString& ATitle, const QString& AMessage,
                                                      TMsgDlgType AType, TMsgDlgButtons AButtons)>;
using TNLBeforeDataDeleteNotify = TNLEvent<void(TNLFileItem* AFileItem)>;

/// The registered document types and the open documents (its children, in tab order), and
/// the file commands on them. Questions go through the events, else through the process's
/// user interface. New, Open, Open example, Save and Save As never let a failure escape: they
/// log one line, report it through ErrorMessage and answer none or false. File names compare
/// as canonical paths, exactly: Linux names are case-sensitive.
class TNLFileHandler : public TNLListNode<TNLFileItem> {
    NL_OBJECT(TNLFileHandler, TNLListNode<TNLFileItem>)
public:
    explicit TNLFileHandler(TNLCustomNode* parent = nullptr);
    /// Destroys the open documents without questions, before the types they refer to.
    ~TNLFileHandler() override;

    TNLLog* Log = nullptr;
    TVersion ApplVersion{};
    bool AllowFileChangeCheck = true;
    int32_t MaxUndoCount = 10;
    QString DefaultInitialDir;
    QString CurrentInitialDir;

    TNLMessageNotify OnErrorMessage;
    TNLCloseMessageNotify OnCloseMessage;
    TNLCloseAllMessageNotify OnCloseAllMessage;
    TNLShowMessageDLGNotify OnShowMessageDLG;
    TNLBeforeDataDeleteNotify OnBeforeDataDelete;

    TNLFileClassList& FileClassList() const { return *m_fileClassList; }
    /// The types having the option, in registration order.
    const std::vector<TNLFileClass*>& OptionFileClassList(TNLFileClassOption o) const
    {
        return m_optionLists[size_t(o)];
    }
    TNLHistory& FileNameHistory() const { return *m_fileNameHistory; }
    TNLHistory& History() const { return *m_fileNameHistory; }
    TNLHistory& PathHistory() const { return *m_pathHistory; }

    TFileHandlerMode Mode() const { return m_mode; }
    /// Exception "Error: TNLFileHandler.SetMode" while documents are open.
    void SetMode(TFileHandlerMode mode);
    TNLFileItem* ActiveFileItem() const { return m_activeFileItem; }
    /// The document when it is one of the open ones, else none.
    void SetActiveFileItem(TNLFileItem* item);
    int32_t GetActiveIndex() const;
    int32_t ActiveIndex() const { return GetActiveIndex(); }
    void SetActiveIndex(int32_t index);

    TNLFileClass* RegisterFileClass(const QString& name, const QString& defaultFileName, const QString& filter,
                                    const TypeInfo* dataClass, const void* viewClass, TNLFileClassOptions options);
    TNLFileClass* FindFileClass(const QString& name) const;
    TNLFileClass* GetFileClass(int32_t index) const;
    int32_t GetFileClassCount() const;
    int32_t FileClassCount() const { return GetFileClassCount(); }
    TNLFileItem* GetFileItem(int32_t index) const { return GetListItem(index); }
    void UpdateFileClassLists();
    /// "Alle unterstützten Formate|masks|type filters", empty when no type has the option.
    QString GetFilterString(TNLFileClassOption option);
    QString GetInitialDir() const;

    TNLFileItem* New();
    TNLFileItem* New(int32_t index);
    TNLFileItem* New(TNLFileClass* fileClass);
    TNLFileItem* Open();
    TNLFileItem* Open(const QString& fileName);
    TNLFileItem* OpenExample(const QString& fileName);
    bool Save(TNLFileItem* item);
    bool SaveAs(TNLFileItem* item);
    bool SaveAll();
    bool Close(TNLFileItem* item);
    bool CloseAll(TNLFileItem* withOut = nullptr);
    bool CanExit() const;
    TNLFileItem* FindFileItem(const QString& fileName) const;
    TNLFileItem* FindFileItem(const TObject* data) const;
    int32_t IndexOfData(const TObject* data) const;
    bool CheckFileChange();
    bool GetVisible(TNLFileActionTyp action) const;
    bool GetEnabled(TNLFileActionTyp action) const;
    /// The widget layer's drop target hands the dropped names here.
    void DropFilesDrop(const QStringList& fileNames);

    void DoBeforeDataDelete(TNLFileItem* item);
    TModalResult ShowMessageDLG(const QString& title, const QString& message, TMsgDlgType type, TMsgDlgButtons buttons);
    void ErrorMessage(TObject* sender, const QString& message, const QString& content);
    TCloseResultTyp CloseMessage(TNLFileItem* item);
    TCloseAllResultTyp CloseAllMessage(TNLFileItem* withOut);
    void AddLog(const QString& text);
    void AddLogFmt(QStringView fmt, std::initializer_list<FormatArg> args);

    QString ExecuteOpenDialog();
    QStringList ExecuteOpenDialogMulti();
    QString ExecuteSaveDialog(const QString& fileName, const QString& filter, const QString& initialDir);

    /// The same file, compared as canonical paths (the names as given when a file is missing).
    static bool SameFile(const QString& a, const QString& b);

private:
    /// created: false when the open document of a single-document type came back.
    TNLFileItem* CreateFileItem(TNLFileClass* fileClass, bool& created);
    void DeleteItem(TNLFileItem* item);
    void ActivateRemembered(int32_t index);
    void AddToHistories(const QString& fileName);
    enum class TCloseWalk : uint8_t { Save, Discard, Ask };
    bool CloseAllWalk(TNLFileItem* withOut, TCloseWalk walk);
    int32_t CountFileClasses(TNLFileClassOption o) const { return int32_t(m_optionLists[size_t(o)].size()); }

    std::unique_ptr<TNLFileClassList> m_fileClassList;
    std::array<std::vector<TNLFileClass*>, kFileClassOptionCount> m_optionLists;
    std::unique_ptr<TNLHistory> m_fileNameHistory;
    std::unique_ptr<TNLHistory> m_pathHistory;
    TFileHandlerMode m_mode = TFileHandlerMode::fhmSingle;
    TNLFileItem* m_activeFileItem = nullptr;
};

} // namespace nlib
