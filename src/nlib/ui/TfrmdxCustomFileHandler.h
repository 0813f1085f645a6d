#pragma once

#include "nlib/app/TNLFileHandler.h"
#include "nlib/app/TNLUpdateHandler.h"
#include "nlib/core/TNLCustomObject.h"
#include "nlib/core/UITypes.h"
#include "nlib/ui/TNLDropFiles.h"
#include "nlib/ui/TfrmViewController.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QLabel;
class QTabBar;

namespace nlib {

class INLFormDialogs;
class TNLBarItem;
class TNLBarManager;
class TNLBarPopupMenu;
class TNLCustomFrame;

/// The frame class of a document type's ViewClass: the type stores a pointer to one of these
/// (ViewClassOf), which the form resolves to make and cache the frame.
template <class T>
const void* ViewClassOf()
{
    static const TNLCustomFrameClass cls = FrameClassOf<T>();
    return &cls;
}
inline const TNLCustomFrameClass* FrameClassOfView(const void* viewClass)
{
    return static_cast<const TNLCustomFrameClass*>(viewClass);
}

/// The document tabs over the view area: a tab bar whose active tab carries a close button,
/// and the client area the view frames fill. OnChange reports a new tab index, OnCanClose the
/// close button (the answer true lets the tab go).
class TNLTabControl : public QWidget {
public:
    explicit TNLTabControl(QWidget* parent = nullptr);
    QTabBar* TabBar() const { return m_tabBar; }
    QWidget* ClientArea() const { return m_client; }
    int TabCount() const;
    QString TabCaption(int index) const;
    int TabIndex() const;
    void SetTabIndex(int index);
    /// Signals of the tab bar are held while the tabs are rebuilt.
    void BeginUpdate();
    void EndUpdate();
    void AddTab(const QString& caption);
    void SetTabCaption(int index, const QString& caption);
    void DeleteTab(int index);
    void ClearTabs();
    /// The user's close button on the active tab.
    void CloseActiveTab();

    std::function<void(int)> OnChange;
    std::function<void(bool&)> OnCanClose;

protected:
    void changeEvent(QEvent* event) override;

private:
    void ShowCloseButtons();
    void KeepTabRowHeight();
    QTabBar* m_tabBar;
    QWidget* m_client;
    int m_updateCount = 0;
};

/// One panel of the status bar: text, image index into the status images (-1 none) and font
/// colour; the path panel elides long texts in the middle.
struct TNLStatusPanel {
    QString Text;
    int ImageIndex = -1;
    TColor Color = TColor(0);
    int Width = 0; ///< 0: takes the remaining width
};

/// The base main form of a document program: the open documents of the application's file
/// handler as tabs, the view frame of the active document's type (one cached frame per frame
/// class), the file commands as bar items, a status bar about the active document and the
/// program version, the handler's questions as dialogs (through an exchangeable dialog
/// interface), the form as drop target for files and the outside-change check whenever the
/// program becomes active. Every refresh runs through its own scheduler with fixed sort
/// numbers: tabs (100) before tab index and view (110) before the view's data (120) before
/// captions, status bar and buttons (991-999). GUI thread only.
class TfrmdxCustomFileHandler : public QMainWindow {
public:
    /// The handler is the running application's (none without one).
    explicit TfrmdxCustomFileHandler(QWidget* parent = nullptr);
    ~TfrmdxCustomFileHandler() override;

    TNLFileHandler* FileHandler() const { return m_fileHandler; }
    /// Installs the form's events and change slot on the handler; none detaches the old one.
    void SetFileHandler(TNLFileHandler* handler);
    TNLCustomFrame* CurrentView() const { return m_currentView; }
    QString Selection() const { return GetSelection(); }
    TObject* CurrentObject() const { return GetCurrentObject(); }
    /// The cached frames, by frame class name, in creation order.
    const std::vector<std::pair<QString, TNLCustomFrame*>>& ViewList() const { return m_viewList; }

    // -- virtual operations
    virtual QString GetSelection() const;
    virtual void SetSelection(const QString& selection);
    virtual TObject* GetCurrentObject() const;
    virtual bool NewDocument(TNLFileClass* fileClass);
    virtual void DoViewShow(TNLCustomFrame* frame) {}
    virtual void DoViewHide(TNLCustomFrame* frame) {}
    virtual void PageChanged(int index);
    virtual void BeforeDataDelete(TNLFileItem* item);
    virtual void FileHandlerChanged(TNLCustomObject* sender, TNLChangeMode mode, int32_t index,
                                    const QString& valueName);
    virtual void updMain();
    virtual void updFileClassList();
    virtual void updHistoryList();
    virtual void updPageList();
    virtual void updPageIndex();
    virtual void updPageData();
    virtual void updChildBar() {}
    virtual void updPageName();
    virtual void updStatusBar();
    virtual void updButtons();

    // -- scheduler access
    template <class T>
    void RegisterUpd(void (T::*proc)(), int32_t sort)
    {
        if (m_updateHandler)
            m_updateHandler->Register(Proc(proc), sort);
    }
    void BeginUpd();
    void EndUpd();
    template <class... T>
    void Upd(void (T::*... procs)())
    {
        if (m_updateHandler)
            m_updateHandler->Update({Proc(procs)...});
    }
    template <class... T>
    void PostUpd(void (T::*... procs)())
    {
        if (m_updateHandler)
            m_updateHandler->PostUpdate({Proc(procs)...});
    }
    bool GetIsUpdating() const { return m_updateHandler && m_updateHandler->IsUpdating(); }
    TNLUpdateHandler* UpdateHandler() const { return m_updateHandler.get(); }

    // -- document commands
    bool DoOpen();
    bool DoOpenFile(const QString& fileName);
    void OpenFile(const QString& fileName);
    void OpenExample(const QString& fileName);
    bool DoSave();
    bool DoSaveAs();
    bool DoSaveAll();
    bool DoClose();
    bool DoCloseOther();
    bool DoCloseAll();

    // -- events
    void bNewClick(TNLBarItem* sender);
    void bOpenClick(TNLBarItem* sender) { DoOpen(); }
    void bRescentClick(TNLBarItem* sender);
    void bSaveCurrentClick(TNLBarItem* sender) { DoSave(); }
    void bSaveAsClick(TNLBarItem* sender) { DoSaveAs(); }
    void bSaveAllClick(TNLBarItem* sender) { DoSaveAll(); }
    void bCloseCurrentClick(TNLBarItem* sender) { DoClose(); }
    void bCloseOtherClick(TNLBarItem* sender) { DoCloseOther(); }
    void bCloseAllClick(TNLBarItem* sender) { DoCloseAll(); }
    void bExitClick(TNLBarItem* sender);
    void HistoryItemClick(TNLBarItem* sender);
    void FormShow();
    /// The answer to a close request: may the form close now.
    void FormCloseQuery(bool& canClose);
    void ApplicationActivate();
    void tcMainChange(int index);
    void tcMainCanClose(bool& canClose);
    /// The drop target's drop: every dropped name opened by the handler, the effect left at none.
    void DropFilesDrop(TNLDropFiles* sender, TShiftState keyState, QPoint point, TNLDropEffect& effect);

    void FileHandlerErrorMessage(TObject* sender, const QString& message, const QString& content);
    void FileHandlerCloseMessage(TNLFileItem* item, TCloseResultTyp& result);
    void FileHandlerCloseAllMessage(TNLFileHandler* sender, TCloseAllResultTyp& result, TNLFileItem* withOut);
    TModalResult FileHandlerShowMessageDLG(TObject* sender, const QString& title, const QString& message,
                                           TMsgDlgType type, TMsgDlgButtons buttons);

    // -- controls
    TNLTabControl* tcMain() const { return m_tcMain; }
    TNLBarManager* BarManager() const { return m_barManager.get(); }
    TNLDropFiles* DropFiles() const { return m_dropFiles.get(); }
    const TNLStatusPanel& StatusPanel(int index) const { return m_panels[size_t(index)]; }
    int StatusPanelCount() const { return int(m_panels.size()); }
    QWidget* StatusPanelWidget(int index) const;
    TNLBarItem *bNew, *bNewMenu, *bOpen, *bOpenWithHistory, *bRescent, *bSaveMenu, *bSaveCurrent, *bSaveAs,
        *bSaveAll, *bCloseMenu, *bCloseCurrent, *bCloseOther, *bCloseAll, *bExit, *bViewMenu, *bOptions;
    TNLBarPopupMenu *pmSaveMenu, *pmCloseMenu, *pmHistory;

    /// The dialogs in use: the form's Qt dialogs unless replaced (not owned; none restores them).
    INLFormDialogs& Dialogs() const { return *m_dialogs; }
    void SetDialogs(INLFormDialogs* dialogs);

    static constexpr TColor kDevelopColor = TColor(0x0000FF);
    static constexpr TColor kBetaColor = TColor(0xFF0000);
    static constexpr TColor kReleaseColor = TColor(0x808080);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    /// The widget above the tabs (the ribbon of the derived form); none here.
    void SetTopWidget(QWidget* widget);
    /// Frees the cached frames; the derived form calls it once its bar merging is gone.
    void FreeViews();
    /// One panel more at the index, of at least that width; the program version stays in the
    /// last panel.
    void InsertStatusPanel(int index, int width);
    void SetStatusPanelWidth(int index, int width);
    void SetPanel(int index, const QString& text, int image, TColor color = TColor(0));

private:
    template <class T>
    TNLUpdateProc Proc(void (T::*proc)())
    {
        return TNLUpdateProc::Of(static_cast<T*>(this), proc);
    }
    void HideCurrentView();
    /// A command key: runs the bar item's click when the item is shown and enabled.
    void ClickByKey(TNLBarItem* item);
    /// Ctrl+Tab and Ctrl+Shift+Tab: the next or previous document, round the end.
    void StepDocument(int step);
    QWidget* MakePanelWidget(int index, int position);
    void SetButton(TNLBarItem* item, TNLFileActionTyp action);
    void ClearNewEntries();
    void ClearHistoryEntries();
    /// Runs a command inside a bracket; its result is the command's.
    template <class F>
    bool Command(F f);

    std::unique_ptr<TNLUpdateHandler> m_updateHandler;
    TNLFileHandler* m_fileHandler = nullptr;
    std::unique_ptr<TNLChangeSlotObject> m_changeSlotObject;
    std::vector<std::pair<QString, TNLCustomFrame*>> m_viewList;
    TNLCustomFrame* m_currentView = nullptr;
    std::unique_ptr<TNLBarManager> m_barManager;
    std::unique_ptr<TNLDropFiles> m_dropFiles;
    std::unique_ptr<INLFormDialogs> m_ownDialogs;
    INLFormDialogs* m_dialogs = nullptr;
    TNLTabControl* m_tcMain;
    QWidget* m_topHost;
    std::vector<TNLStatusPanel> m_panels;
    std::vector<QWidget*> m_panelWidgets;
    std::vector<TNLBarItem*> m_newEntries;
    std::vector<TNLBarItem*> m_historyEntries;
    QMetaObject::Connection m_activation;
};

} // namespace nlib
