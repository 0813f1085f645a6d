#pragma once

#include <QByteArray>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QObject;

namespace nlib {

/// A parameterless refresh procedure bound to its view. Two procedures are the same when their
/// code is the same (the bound object is always the scheduler's own view), so the identity is
/// the member pointer alone.
struct TNLUpdateProc {
    QByteArray Code;
    std::function<void()> Call;

    template <class T>
    static TNLUpdateProc Of(T* object, void (T::*method)())
    {
        TNLUpdateProc p;
        p.Code = QByteArray(reinterpret_cast<const char*>(&method), int(sizeof(method)));
        p.Call = [object, method] { (object->*method)(); };
        return p;
    }
};

/// One registered procedure: marked (Active), marked to wait for the deferred run (Post), its
/// sort number and the procedure.
struct TNLUpdateRec {
    bool Active = false;
    bool Post = false;
    int32_t Sort = 0;
    TNLUpdateProc UpdateProc;
};

/// The refresh scheduler of one view: procedures registered with a sort number run once each,
/// in ascending order, when the outermost bracket closes; marks made with PostUpdate wait for a
/// queued call on the GUI thread (the current event is handled first), which runs every mark
/// made meanwhile, also those before the posted entry. A procedure's error goes
/// to the application's exception handler, never to the code that closed the bracket.
/// GUI thread only; owned by its view.
class TNLUpdateHandler {
public:
    using TNotify = std::function<void(TNLUpdateHandler*)>;

    TNLUpdateHandler();
    ~TNLUpdateHandler();
    TNLUpdateHandler(const TNLUpdateHandler&) = delete;
    TNLUpdateHandler& operator=(const TNLUpdateHandler&) = delete;

    /// Registers the procedure behind every entry of an equal or lower number; a procedure
    /// registered before moves there and loses its marks.
    void Register(const TNLUpdateProc& proc, int32_t sort);
    void BeginUpdate();
    void EndUpdate();
    /// Marks each procedure and runs the marks when no bracket is open. A procedure not
    /// registered raises EAssertionFailed "UpdateProc nicht registriert" after the bracket has
    /// been closed (the other marks have run).
    void Update(const TNLUpdateProc& proc);
    void Update(std::initializer_list<TNLUpdateProc> procs);
    /// As Update, but the marked entries and all after them wait for the deferred run.
    void PostUpdate(const TNLUpdateProc& proc);
    void PostUpdate(std::initializer_list<TNLUpdateProc> procs);

    bool IsUpdating() const { return m_updateCount > 0; }
    int32_t UpdateCount() const { return m_updateCount; }
    /// True while a deferred run waits or runs.
    bool IsPosted() const { return m_window != nullptr; }
    const std::vector<TNLUpdateRec>& ProcList() const { return m_procList; }

    TNotify OnBeginUpdate;
    TNotify OnEndUpdate;

private:
    int IndexOf(const TNLUpdateProc& proc) const;
    void Mark(const TNLUpdateProc* procs, size_t count, bool post);
    void RunPending(int start);
    void PostedRun(int index);

    int32_t m_updateCount = 0;
    std::vector<TNLUpdateRec> m_procList;
    QObject* m_window = nullptr; // stands for the hidden message window: the deferred call's context
    bool m_inPostedRun = false;
    std::shared_ptr<bool> m_alive;
};

} // namespace nlib
