#include "nlib/app/TNLUpdateHandler.h"

#include "nlib/util/Exception.h"
#include "nlib/util/ExceptionHandler.h"

#include <QMetaObject>
#include <QObject>

namespace nlib {

TNLUpdateHandler::TNLUpdateHandler() : m_alive(std::make_shared<bool>(true)) {}

TNLUpdateHandler::~TNLUpdateHandler()
{
    *m_alive = false;
    m_procList.clear();
    // Deleting the context drops a deferred call that still waits; inside that call the
    // context is deleted once the call has returned.
    if (m_inPostedRun)
        m_window->deleteLater();
    else
        delete m_window;
}

int TNLUpdateHandler::IndexOf(const TNLUpdateProc& proc) const
{
    for (int i = int(m_procList.size()) - 1; i >= 0; --i)
        if (m_procList[size_t(i)].UpdateProc.Code == proc.Code)
            return i;
    return -1;
}

void TNLUpdateHandler::Register(const TNLUpdateProc& proc, int32_t sort)
{
    const int found = IndexOf(proc);
    if (found >= 0)
        m_procList.erase(m_procList.begin() + found);
    auto at = m_procList.begin();
    while (at != m_procList.end() && at->Sort <= sort)
        ++at;
    TNLUpdateRec rec;
    rec.Sort = sort;
    rec.UpdateProc = proc;
    m_procList.insert(at, std::move(rec));
}

void TNLUpdateHandler::BeginUpdate()
{
    if (m_updateCount == 0 && OnBeginUpdate)
        OnBeginUpdate(this);
    ++m_updateCount;
}

void TNLUpdateHandler::EndUpdate()
{
    if (m_updateCount == 1) {
        const std::shared_ptr<bool> alive = m_alive;
        RunPending(0);
        if (!*alive)
            return; // a procedure destroyed the view
    }
    if (m_updateCount > 0)
        --m_updateCount;
    if (m_updateCount == 0 && OnEndUpdate)
        OnEndUpdate(this);
}

void TNLUpdateHandler::Mark(const TNLUpdateProc* procs, size_t count, bool post)
{
    bool missing = false;
    BeginUpdate();
    for (size_t i = 0; i < count; ++i) {
        const int at = IndexOf(procs[i]);
        if (at < 0) {
            missing = true;
            continue;
        }
        m_procList[size_t(at)].Active = true;
        if (post)
            m_procList[size_t(at)].Post = true;
    }
    EndUpdate();
    if (missing)
        throw EAssertionFailed(QStringLiteral("UpdateProc nicht registriert"));
}

void TNLUpdateHandler::Update(const TNLUpdateProc& proc) { Mark(&proc, 1, false); }
void TNLUpdateHandler::Update(std::initializer_list<TNLUpdateProc> procs) { Mark(procs.begin(), procs.size(), false); }
void TNLUpdateHandler::PostUpdate(const TNLUpdateProc& proc) { Mark(&proc, 1, true); }
void TNLUpdateHandler::PostUpdate(std::initializer_list<TNLUpdateProc> procs) { Mark(procs.begin(), procs.size(), true); }

void TNLUpdateHandler::RunPending(int start)
{
    const std::shared_ptr<bool> alive = m_alive;
    const int count = int(m_procList.size());
    for (int i = start; i < count; ++i) {
        // A procedure may register or remove others; the list is read again on each step.
        if (size_t(i) >= m_procList.size())
            break;
        TNLUpdateRec& rec = m_procList[size_t(i)];
        if (!rec.Active)
            continue;
        if (rec.Post && !m_window) {
            m_window = new QObject;
            ++m_updateCount;
            const int index = i;
            QMetaObject::invokeMethod(m_window, [this, index] { PostedRun(index); }, Qt::QueuedConnection);
            return;
        }
        rec.Active = false;
        const std::function<void()> call = rec.UpdateProc.Call; // the entry may move while it runs
        GuardedCall(call);
        if (!*alive)
            return;
    }
    for (TNLUpdateRec& rec : m_procList) {
        rec.Active = false;
        rec.Post = false;
    }
}

void TNLUpdateHandler::PostedRun(int index)
{
    const std::shared_ptr<bool> alive = m_alive;
    m_inPostedRun = true;
    // Marks made while the run waited may lie before the posted entry (a command that posts
    // its refreshes after the handler's own notification has posted later ones); they run
    // here in their order instead of being dropped at the end of the run.
    for (int i = 0; i < index && size_t(i) < m_procList.size(); ++i)
        if (m_procList[size_t(i)].Active) {
            index = i;
            break;
        }
    RunPending(index);
    if (!*alive)
        return;
    m_inPostedRun = false;
    // The context is inside its own event: it goes after the event has returned.
    m_window->deleteLater();
    m_window = nullptr;
    if (m_updateCount > 0)
        --m_updateCount;
}

} // namespace nlib
