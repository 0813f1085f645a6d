#pragma once

#include "nlib/app/TNLUpdateHandler.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace nlib {

class TObject;

/// The base of every view frame: the object it shows (not owned), its own refresh scheduler
/// with the main refresh updMain registered first (sort number 0), and update brackets that
/// span the child frames. Its object name is the component name. GUI thread only.
class TNLCustomFrame : public QWidget {
public:
    explicit TNLCustomFrame(QWidget* owner = nullptr, const QString& name = {});
    ~TNLCustomFrame() override;

    virtual QString GetSelection() const { return {}; }
    virtual void SetSelection(const QString& selection) {}
    virtual TObject* GetCurrentObject() { return GetData(); }
    virtual TObject* GetData() { return m_data; }
    virtual void SetData(TObject* data) { m_data = data; }
    /// The frame's main refresh.
    virtual void updMain() {}
    /// Called when the frame becomes (stops being) the visible view.
    virtual void ShowFrame(bool forward) {}
    virtual void HideFrame(bool forward) {}
    virtual bool CanShowFrame() { return true; }
    virtual bool Check() { return true; }
    virtual void FrameKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift) {}
    virtual void FrameKeyPress(QObject* sender, QChar& key) {}
    virtual void FrameKeyUp(QObject* sender, int& key, Qt::KeyboardModifiers shift) {}
    /// Opens the own bracket, then (include) those of the child frames: the owned widgets are
    /// walked depth-first in order; a frame gets BeginUpdate(true) and is not descended into.
    virtual void BeginUpdate(bool includeChildFrames = false);
    /// Closes the child frames' brackets (same walk), then the own one.
    virtual void EndUpdate(bool includeChildFrames = false);

    TObject* Data() { return GetData(); }
    QString Selection() const { return GetSelection(); }
    TObject* CurrentObject() { return GetCurrentObject(); }
    bool IsUpdating() const { return m_updateHandler && m_updateHandler->IsUpdating(); }
    TNLUpdateHandler* UpdateHandler() const { return m_updateHandler.get(); }

    template <class T>
    void RegisterUpd(void (T::*proc)(), int32_t sort)
    {
        if (m_updateHandler)
            m_updateHandler->Register(Proc(proc), sort);
    }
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
    void UpdateMain() { Upd(&TNLCustomFrame::updMain); }
    /// Fires OnChange when set.
    void Change();

    std::function<void(TNLCustomFrame*)> OnChange;

private:
    template <class T>
    TNLUpdateProc Proc(void (T::*proc)())
    {
        return TNLUpdateProc::Of(static_cast<T*>(this), proc);
    }
    void WalkChildFrames(QObject* parent, bool begin);

    std::unique_ptr<TNLUpdateHandler> m_updateHandler;
    TObject* m_data = nullptr;
};

} // namespace nlib
