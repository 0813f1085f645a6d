#pragma once

#include "nlib/app/INLUserInterface.h"
#include "nlib/app/TNLUpdateHandler.h"

#include <QDialog>

#include <memory>

namespace nlib {

class TNLCustomObject;

/// The base of every modal dialog: Execute edits a clone of the object (TempData) and writes it
/// back in one piece when the dialog is confirmed with DefaultModalResult (mrOk), nothing on
/// cancel. Its scheduler has updMain (0), which marks updButtons (999). Modal results are the
/// platform's numbers (mrOk 1, mrCancel 2, ...); accept() gives mrOk, reject() and the window's
/// close button mrCancel. GUI thread only.
class TNLCustomDialog : public QDialog {
public:
    explicit TNLCustomDialog(QWidget* owner = nullptr);
    ~TNLCustomDialog() override;

    virtual void updMain();
    /// Subclasses enable the confirm button from CanCloseOK.
    virtual void updButtons() {}
    /// True makes Execute succeed without showing the dialog.
    virtual bool SkipDialog() { return false; }
    /// TempData becomes a clone of Data (when Data is set).
    virtual void LoadFromData();
    /// Data takes over the whole state of TempData (when set).
    virtual void SaveToData();
    virtual void CancelData() {}
    /// Frees TempData and forgets Data.
    virtual void FinishExecute();
    virtual bool CanCloseOK() { return true; }

    /// Runs the dialog: skip, or load, show modally, save on DefaultModalResult or cancel; always
    /// finish. An error on the way gives false and goes to the application's exception handler.
    bool Execute();
    bool Execute(TNLCustomObject* data);

    /// The close request: allowed when the result differs from DefaultModalResult, else when
    /// CanCloseOK holds.
    bool FormCloseQuery();
    /// Ends the modal loop with the result unless FormCloseQuery refuses (the result is then
    /// mrNone again and the dialog stays open).
    void done(int result) override;
    void accept() override { done(mrOk); }
    void reject() override { done(mrCancel); }
    void SetModalResult(TModalResult result) { done(result); }
    TModalResult ModalResult() const { return result(); }

    TModalResult DefaultModalResult() const { return m_defaultModalResult; }
    void SetDefaultModalResult(TModalResult r) { m_defaultModalResult = r; }
    TNLCustomObject* Data() const { return m_data; }
    TNLCustomObject* TempData() const { return m_tempData.get(); }
    bool IsUpdating() const { return m_upd && m_upd->IsUpdating(); }
    TNLUpdateHandler* UpdateHandler() const { return m_upd.get(); }

    template <class T>
    void RegisterUpd(void (T::*proc)(), int32_t sort)
    {
        if (m_upd)
            m_upd->Register(Proc(proc), sort);
    }
    template <class... T>
    void Upd(void (T::*... procs)())
    {
        if (m_upd)
            m_upd->Update({Proc(procs)...});
    }
    template <class... T>
    void PostUpd(void (T::*... procs)())
    {
        if (m_upd)
            m_upd->PostUpdate({Proc(procs)...});
    }
    /// Subclasses call it from their editors' change events: marks updButtons.
    void Change() { Upd(&TNLCustomDialog::updButtons); }

protected:
    /// The modal step: exec() in the program; tests override it.
    virtual int ExecModal() { return exec(); }
    /// FormShow: the main refresh.
    void showEvent(QShowEvent* event) override;

private:
    template <class T>
    TNLUpdateProc Proc(void (T::*proc)())
    {
        return TNLUpdateProc::Of(static_cast<T*>(this), proc);
    }

    std::unique_ptr<TNLUpdateHandler> m_upd;
    TModalResult m_defaultModalResult = mrOk;
    TNLCustomObject* m_data = nullptr;
    std::unique_ptr<TNLCustomObject> m_tempData;
};

} // namespace nlib
