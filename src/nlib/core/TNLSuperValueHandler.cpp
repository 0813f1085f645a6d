#include "nlib/core/TNLSuperValueHandler.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/core/TNLSuperValue.h"
#include "nlib/core/TNLSuperValueList.h"
#include "nlib/util/Format.h"
#include "nlib/util/ProcessSlot.h"
#include "nlib/util/ScopeExit.h"

#include <QElapsedTimer>

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

// Filled by CreateSuperValueHandler, emptied by FreeSuperValueHandler.
ProcessSlot<std::unique_ptr<TNLSuperValueHandler>>& SuperValueHandlerSlot()
{
    static ProcessSlot<std::unique_ptr<TNLSuperValueHandler>> slot("value handler");
    return slot;
}

const char16_t* const kInternalError = u"Interner Fehler: Änderung kann nicht aufgelöst werden.";

QString TraceResultName(TNLSVTraceResult r)
{
    switch (r) {
    case TNLSVTraceResult::Valid:
        return u"valid"_s;
    case TNLSVTraceResult::Invalid:
        return u"invalid"_s;
    case TNLSVTraceResult::Waiting:
        return u"waiting"_s;
    case TNLSVTraceResult::Abort:
        return u"abort"_s;
    case TNLSVTraceResult::Exception:
        return u"exception"_s;
    }
    return {};
}

/// Asks the processor for the memory of the value a few places after `index` in the list, so
/// that a sweep over a module too large for the caches finds the next values loaded instead
/// of waiting for each in turn: the lines of the value itself and the first line of what its
/// kind adds. Only a hint; nothing is read.
void PrefetchAhead(const TNLSuperValueList& values, int32_t index)
{
    constexpr int32_t Ahead = 4;
    constexpr size_t Line = 64;
    const int32_t i = index + Ahead;
    if (i >= values.Count())
        return;
    const auto* p = reinterpret_cast<const char*>(values.GetSuperValue(i));
    for (size_t offset = 0; offset <= sizeof(TNLSuperValue); offset += Line)
        __builtin_prefetch(p + offset);
}

/// Calls `f` for each value below `node` that the running update prepared, then walks the
/// nodes that value holds apart from the children (after `f`, so the side it kept). Nodes
/// outside the tree may hold values the update never prepared (a full update works on a copy
/// of a list, not on the committed one); committing or rolling those back would replace their
/// states with stale ones, so they are left alone.
template<class F> void ForEachPreparedValue(TNLCustomNode* node, const F& f)
{
    if (!node)
        return;
    if (TNLSuperValueList* values = node->SuperValueList())
        for (int32_t i = 0; i < values->Count(); ++i) {
            TNLSuperValue* v = values->GetSuperValue(i);
            if (v->IsUpdating())
                f(v);
            ForEachPreparedValue(v->OutsideNode(), f);
        }
    for (int32_t i = 0; i < node->GetCount(); ++i)
        ForEachPreparedValue(node->GetItem(i), f);
}

/// The messages of the senders that asked a question in an update, by sender in list order:
/// committing drops the last message of each committed value when it is a question, without
/// searching the list once per value. Senders that asked nothing are not indexed (nothing of
/// theirs is ever dropped), so an update with warnings only costs nothing here. Messages added
/// meanwhile are taken in when the next value is looked at.
class TQuestionIndex {
public:
    explicit TQuestionIndex(TNLMessageList& list) : m_list(list)
    {
        const int32_t n = list.GetCount();
        for (int32_t i = 0; i < n; ++i) {
            const TNLMessage* m = list.GetListItem(i);
            if (m->State() == TNLMessageState::msQuestion)
                m_bySender.try_emplace(m->Sender());
        }
        if (!m_bySender.empty())
            for (int32_t i = 0; i < n; ++i) {
                const auto it = m_bySender.find(list.GetListItem(i)->Sender());
                if (it != m_bySender.end())
                    it->second.push_back(i);
            }
        m_indexed = n;
    }

    /// The last message of the sender still in the list is marked to go when it is a question
    /// (what TNLMessageList::DeleteMessage does at once).
    void DropLastQuestion(const TObject* sender)
    {
        if (m_indexed != m_list.GetCount())
            TakeInNew();
        if (m_bySender.empty())
            return;
        const auto it = m_bySender.find(sender);
        if (it == m_bySender.end() || it->second.empty())
            return;
        const int32_t last = it->second.back();
        if (m_list.GetListItem(last)->State() != TNLMessageState::msQuestion)
            return;
        it->second.pop_back();
        m_dropped.push_back(last);
    }

    /// Deletes the marked messages, the last first, so that the others keep their indexes.
    void DeleteDropped()
    {
        std::sort(m_dropped.begin(), m_dropped.end(), std::greater<>());
        for (const int32_t i : m_dropped)
            m_list.Delete(i);
        m_dropped.clear();
    }

private:
    void TakeInNew()
    {
        const int32_t n = m_list.GetCount();
        for (int32_t i = m_indexed; i < n; ++i) {
            const TNLMessage* m = m_list.GetListItem(i);
            const auto it = m_bySender.find(m->Sender());
            if (it != m_bySender.end()) {
                it->second.push_back(i);
            } else if (m->State() == TNLMessageState::msQuestion) {
                // the sender's first question: its earlier messages are indexed with it
                std::vector<int32_t>& own = m_bySender[m->Sender()];
                for (int32_t k = 0; k < i; ++k)
                    if (m_list.GetListItem(k)->Sender() == m->Sender())
                        own.push_back(k);
                own.push_back(i);
            }
        }
        m_indexed = n;
    }

    TNLMessageList& m_list;
    std::unordered_map<const TObject*, std::vector<int32_t>> m_bySender;
    std::vector<int32_t> m_dropped;
    int32_t m_indexed = 0;
};

/// Calls `f` for every value of the tree below `node` in commit order: each value of a node's
/// list, then the prepared values of the node it holds apart from the children, then the
/// children.
template<class F> void ForEachCommittedValue(TNLCustomNode* node, const F& f)
{
    if (!node)
        return;
    if (TNLSuperValueList* values = node->SuperValueList())
        for (int32_t i = 0; i < values->Count(); ++i) {
            PrefetchAhead(*values, i);
            TNLSuperValue* v = values->GetSuperValue(i);
            f(v);
            ForEachPreparedValue(v->OutsideNode(), f); // what the value kept after the swap
        }
    for (int32_t i = 0; i < node->GetCount(); ++i)
        ForEachCommittedValue(node->GetItem(i), f);
}

} // namespace

TNLSuperValueHandler& SuperValueHandler()
{
    const std::unique_ptr<TNLSuperValueHandler>& handler = SuperValueHandlerSlot().Get();
    if (!handler)
        throw Exception(u"SuperValueHandler not created"_s);
    return *handler;
}

void CreateSuperValueHandler() { (void)SuperValueHandlerSlot().Exchange(std::make_unique<TNLSuperValueHandler>()); }
void FreeSuperValueHandler() { SuperValueHandlerSlot().Clear(); }

TNLSuperValueHandler::TNLSuperValueHandler() : m_updateMessageList(new TNLMessageList) {}

TNLSuperValueHandler::~TNLSuperValueHandler()
{
    UnLockRoot();
    delete m_updateMessageList;
}

void TNLSuperValueHandler::LockRoot(TNLCustomNode* root)
{
    if (m_root)
        throw Exception(Format(u"SuperValueHandler is locked with %s: %s", {m_root->ClassName(), m_root->GetName()}));
    m_root = root;
}

void TNLSuperValueHandler::UnLockRoot() { m_root = nullptr; }

void TNLSuperValueHandler::SetEnabled(bool on)
{
    m_enabled = on;
    // Changes made while disabled bind a root and never close an update: no root may outlive
    // them, or the next change would open its update on a tree that may be gone.
    if (on && m_updateCount == 0 && m_state == TNLSVHandlerState::svhsNone)
        UnLockRoot();
}

void TNLSuperValueHandler::BeginUpdate(TNLCustomNode* root)
{
    if (!m_enabled)
        return;
    // Refused before unbinding: dropping the root of an open update would leave its prepared
    // values uncommitted and the outermost end without a tree to validate.
    if (!root)
        throw Exception(u"SuperValueHandler not locked"_s);
    UnLockRoot();
    LockRoot(root);
    BeginUpdate();
}

void TNLSuperValueHandler::BeginUpdate()
{
    if (!m_enabled)
        return;
    if (!m_root)
        throw Exception(u"SuperValueHandler not locked"_s);
    ++m_updateCount;
    if (m_updateCount == 1) {
        ScopeExit undoCount([this] { --m_updateCount; });
        StartUpdate();
        undoCount.Dismiss();
    }
}

bool TNLSuperValueHandler::EndUpdate()
{
    // An end without a begin would leave the count below zero and the next update unprepared.
    if (!m_enabled || m_updateCount <= 0)
        return false;
    if (m_updateCount != 1) {
        --m_updateCount;
        return false;
    }
    ScopeExit decrement([this] { --m_updateCount; });
    return RunValidation();
}

void TNLSuperValueHandler::RefuseInsideBracket(const char16_t* what) const
{
    // Resetting the count inside an open bracket would run the validation under the feet of
    // the caller that opened it and unbalance its EndUpdate.
    if (m_updateCount > 0)
        throw Exception(Format(u"SuperValueHandler is updating: %s not allowed", {what}));
}

bool TNLSuperValueHandler::Update(TNLCustomNode* root)
{
    if (!m_enabled)
        return false;
    RefuseInsideBracket(u"Update");
    m_updateCount = 0;
    BeginUpdate(root);
    return EndUpdate();
}

bool TNLSuperValueHandler::UpdateAll(TNLCustomNode* root)
{
    if (!m_enabled)
        return false;
    RefuseInsideBracket(u"UpdateAll");
    ScopeExit resetFlag([this] { m_isUpdateAll = false; });
    m_isUpdateAll = true;
    m_updateCount = 0;
    BeginUpdate(root);
    return EndUpdate();
}

void TNLSuperValueHandler::PrepareNode(TNLCustomNode* node, bool setChange) { PrepareNodeValues(node, setChange); }

void TNLSuperValueHandler::CreateMessage(TNLSuperValue* superValue, TNLMessageState state, const QString& message,
                                         bool hidden)
{
    m_updateMessageList->Add(new TNLMessage(superValue, state, message, hidden));
    if (state == TNLMessageState::msStrictError)
        m_abort = true;
}

// ---- preparation ------------------------------------------------------------------------------

void TNLSuperValueHandler::StartUpdate()
{
    // An update that failed to start is no update: a root left bound would take the next
    // change of any tree (and may be freed meanwhile), and its open bracket would keep its
    // views from ever refreshing.
    TNLCustomNode* const root = m_root;
    ScopeExit unlockOnFailure([this] { UnLockRoot(); });
    root->BeginUpdate();
    ScopeExit endOnFailure([this, root] {
        m_state = TNLSVHandlerState::svhsNone;
        try {
            root->EndUpdate();
        } catch (...) {
            // the failure of the preparation is the one to report
        }
    });
    TNLSuspendNotification suspend;
    m_state = TNLSVHandlerState::svhsBeginUpdate;
    if (++m_generation == 0)
        m_generation = 1; // 0 is no update's
    m_updateMessageList->Clear();
    PrepareNodeValues(root, m_isUpdateAll);
    endOnFailure.Dismiss();
    unlockOnFailure.Dismiss();
}

void TNLSuperValueHandler::PrepareNodeValues(TNLCustomNode* node, bool setChange)
{
    if (!node)
        return;
    node->KeepStatesFor(m_generation);
    node->PrepareValidation(setChange);
    if (TNLSuperValueList* values = node->SuperValueList())
        for (int32_t i = 0; i < values->Count(); ++i) {
            PrefetchAhead(*values, i);
            values->GetSuperValue(i)->BeginPrepare(setChange);
        }
    for (int32_t i = 0; i < node->GetCount(); ++i)
        PrepareNodeValues(node->GetItem(i), setChange);
}

// ---- the passes -------------------------------------------------------------------------------

bool TNLSuperValueHandler::RunValidation()
{
    // The root of this run: a bracket that a callback opens on another root must not redirect
    // the commit or the end of this one.
    TNLCustomNode* const root = m_root;
    m_state = TNLSVHandlerState::svhsValidation;
    TNLCustomObject::DisableUpdate();
    std::exception_ptr error;
    bool takeOver = true;
    try {
        m_trace.clear();
        RunPasses(root);
        if (m_updateMessageList->GetCount() > 0) {
            if (OnShowMessages) {
                try {
                    OnShowMessages(m_updateMessageList, takeOver);
                } catch (...) {
                    // A dialog that failed took nothing over: left prepared, the values would
                    // read as changed without ever being committed.
                    m_state = TNLSVHandlerState::svhsReject;
                    RollbackNode(root);
                    throw;
                }
            }
            else if (m_updateMessageList->GetMessageCount(TNLMessageState::msStrictError) > 0)
                takeOver = false; // nobody to ask: a change that cannot be carried out is refused
        }
        if (takeOver) {
            m_state = TNLSVHandlerState::svhsTakeOver;
            CommitNode(root);
            PublishMessages(root);
        } else {
            m_state = TNLSVHandlerState::svhsReject;
            RollbackNode(root);
        }
        if (OnChange)
            OnChange(this);
    } catch (...) {
        error = std::current_exception();
    }
    TNLCustomObject::EnableUpdate();
    try {
        if (root)
            root->Change();
    } catch (...) {
        if (!error)
            error = std::current_exception();
    }
    m_state = TNLSVHandlerState::svhsNone;
    try {
        if (root)
            root->EndUpdate();
    } catch (...) {
        if (!error)
            error = std::current_exception();
    }
    UnLockRoot();
    if (error)
        std::rethrow_exception(error);
    return takeOver;
}

void TNLSuperValueHandler::RunPasses(TNLCustomNode* root)
{
    m_exceptionReported = false;
    QString absorbed;
    try {
        QElapsedTimer timer;
        timer.start();
        m_passCount = 0;
        m_abort = false;
        m_resetMinPass = false;
        do {
            m_invalidCount = 0;
            m_checkedCount = 0;
            m_minPass = 0;
            ValidateNode(root);
            if (m_minPass >= m_passCount && m_invalidCount == m_checkedCount)
                m_resetMinPass = true;
            ++m_passCount;
        } while (m_invalidCount != 0 && !m_abort
                 && !(m_passCount > m_minPass && m_invalidCount == m_checkedCount));
        m_validateTime = double(timer.nsecsElapsed()) / 1e9;
        if (m_invalidCount > 0)
            CreateMessage(nullptr, TNLMessageState::msStrictError, QString::fromUtf16(kInternalError), false);
        return;
    } catch (const Exception& e) {
        if (m_exceptionReported)
            return; // the value recorded it as its own strict error
        absorbed = e.Message();
    } catch (const std::exception& e) {
        absorbed = QString::fromUtf8(e.what());
    } catch (...) {
        absorbed = u"Unknown exception"_s;
    }
    // An exception no value reported must not pass as a valid change.
    CreateMessage(nullptr, TNLMessageState::msStrictError, absorbed, false);
}

void TNLSuperValueHandler::ValidateNode(TNLCustomNode* node)
{
    if (!node || node->Valid())
        return;
    bool valuesValid = true;
    bool valuesChanged = false;
    if (TNLSuperValueList* values = node->SuperValueList()) {
        const int32_t n = values->Count();
        int32_t i = 0;
        int32_t done = 0;
        bool progress = false;
        int32_t fetched = 0;
        while (i < n) {
            if (i >= fetched) {
                PrefetchAhead(*values, i);
                fetched = i + 1;
            }
            if (!ValidateValue(values->GetSuperValue(i), valuesValid, valuesChanged)) {
                ++i;
                if (i == n && progress) {
                    progress = false;
                    i = done;
                }
            } else {
                values->Exchange(i, done);
                ++done;
                ++i;
                progress = true;
            }
        }
        for (int32_t k = done; k < n; ++k) {
            TNLSuperValue* v = values->GetSuperValue(k);
            if (v->MinPass() <= m_passCount)
                v->SetMinPass(m_passCount + 1);
        }
    }
    bool childrenValid = true;
    bool childrenChanged = false;
    for (int32_t i = 0; i < node->GetCount(); ++i) {
        if (node->GetIsItemValid(i)) {
            TNLCustomNode* child = node->GetItem(i);
            if (!child)
                continue;
            ValidateNode(child);
            if (m_abort)
                return;
            if (child->Changed())
                childrenChanged = true;
            if (!child->Valid())
                childrenValid = false;
        } else {
            ++m_invalidCount;
            ++m_checkedCount;
            childrenValid = false;
        }
    }
    // Nodes its values hold apart from the children (a value's own list) count as children.
    if (TNLSuperValueList* values = node->SuperValueList())
        for (int32_t i = 0; i < values->Count(); ++i) {
            TNLCustomNode* outside = values->GetSuperValue(i)->OutsideNode();
            if (!outside)
                continue;
            ValidateNode(outside);
            if (m_abort)
                return;
            if (outside->Changed())
                childrenChanged = true;
            if (!outside->Valid())
                childrenValid = false;
        }
    node->SetState(TNLObjectState::osSelfValid, valuesValid);
    node->SetState(TNLObjectState::osChildsValid, childrenValid);
    node->SetState(TNLObjectState::osSelfChanged, valuesChanged);
    node->SetState(TNLObjectState::osChildsChanged, childrenChanged);
}

bool TNLSuperValueHandler::ValidateValue(TNLSuperValue* value, bool& valuesValid, bool& valuesChanged)
{
    if (m_resetMinPass)
        value->SetMinPass(0);
    if (value->IsChecked())
        return true;
    ++m_checkedCount;
    m_minPass = std::max(m_minPass, value->MinPass());
    if (m_passCount < value->MinPass()) {
        ++m_invalidCount;
        valuesValid = false;
        AddTrace(value, TNLSVTraceResult::Waiting);
        return true;
    }
    try {
        value->Validate();
    } catch (const Exception&) {
        m_exceptionReported = true;
        AddTrace(value, TNLSVTraceResult::Exception);
        throw;
    } catch (...) {
        AddTrace(value, TNLSVTraceResult::Exception);
        throw;
    }
    if (m_abort) {
        AddTrace(value, TNLSVTraceResult::Abort);
        return true;
    }
    if (value->IsInvalid()) {
        ++m_invalidCount;
        valuesValid = false;
        AddTrace(value, TNLSVTraceResult::Invalid);
        return false;
    }
    if (value->IsChanged())
        valuesChanged = true;
    AddTrace(value, TNLSVTraceResult::Valid);
    return true;
}

void TNLSuperValueHandler::AddTrace(TNLSuperValue* value, TNLSVTraceResult result)
{
    if (!m_traceEnabled)
        return;
    TNLCustomNode* owner = value->Owner();
    m_trace.push_back({m_passCount, value, (owner ? owner->GetName() : QString()) + u": "_s + value->GetCaption(),
                       result});
}

QString TNLSuperValueHandler::TraceText() const
{
    QString text;
    for (const TNLSVTraceEntry& e : m_trace)
        text += Format(u"%d %s %s\n", {e.Pass, TraceResultName(e.Result), e.Caption});
    return text;
}

// ---- commit and rollback ----------------------------------------------------------------------

void TNLSuperValueHandler::CommitNode(TNLCustomNode* node)
{
    if (!node)
        return;
    TQuestionIndex questions(*m_updateMessageList);
    const auto commit = [&questions](TNLSuperValue* v) {
        v->Commit();
        v->ClearInit();
        questions.DropLastQuestion(v);
    };
    ScopeExit deleteDropped([&questions] { questions.DeleteDropped(); });
    ForEachCommittedValue(node, commit);
    deleteDropped.Run();
}

void TNLSuperValueHandler::RollbackNode(TNLCustomNode* node)
{
    if (!node)
        return;
    // The passes changed the nodes' states as well: a refused change leaves them as they were.
    node->RestoreStatesOf(m_generation);
    if (TNLSuperValueList* values = node->SuperValueList())
        for (int32_t i = 0; i < values->Count(); ++i) {
            TNLSuperValue* v = values->GetSuperValue(i);
            v->Rollback();
            v->ClearInit();
            RollbackPrepared(v->OutsideNode()); // what the value kept: its committed side
        }
    for (int32_t i = 0; i < node->GetCount(); ++i)
        RollbackNode(node->GetItem(i));
}

void TNLSuperValueHandler::RollbackPrepared(TNLCustomNode* node)
{
    if (!node)
        return;
    node->RestoreStatesOf(m_generation);
    if (TNLSuperValueList* values = node->SuperValueList())
        for (int32_t i = 0; i < values->Count(); ++i) {
            TNLSuperValue* v = values->GetSuperValue(i);
            if (v->IsUpdating()) {
                v->Rollback();
                v->ClearInit();
            }
            RollbackPrepared(v->OutsideNode());
        }
    for (int32_t i = 0; i < node->GetCount(); ++i)
        RollbackPrepared(node->GetItem(i));
}

void TNLSuperValueHandler::PublishMessages(TNLCustomNode* root)
{
    if (!root)
        return;
    const PropertyInfo* p = root->ClassType().FindPropertyOfType(TypeOf<TNLMessageList>());
    if (!p || !p->IsReadable())
        return;
    auto* list = dynamic_cast<TNLMessageList*>(p->GetValue(root).AsObject());
    if (!list)
        return;
    ScopedUpdate update(*list);
    list->Clear();
    // A deep copy: the copies carry no sender (see TNLMessage).
    for (int32_t i = 0; i < m_updateMessageList->GetCount(); ++i) {
        const TNLMessage* m = m_updateMessageList->GetListItem(i);
        list->Add(new TNLMessage(static_cast<TObject*>(nullptr), m->State(), m->Caption(), m->Message(), m->Hidden()));
    }
    update.End();
}



NL_REGISTER_ENUM(TNLSVHandlerState, "NLib5.SuperValue")
{
    e.Names({u"svhsNone", u"svhsBeginUpdate", u"svhsValidation", u"svhsTakeOver", u"svhsReject"});
}

NL_REGISTER_CLASS(TNLSuperValueHandler, "NLib5.SuperValue")
{
    c.Field(u"FRoot", &TNLSuperValueHandler::m_root);
    c.Field(u"FState", &TNLSuperValueHandler::m_state);
    c.Field(u"FUpdateCount", &TNLSuperValueHandler::m_updateCount);
    c.Field(u"FPassCount", &TNLSuperValueHandler::m_passCount);
    c.Field(u"FValidateTime", &TNLSuperValueHandler::m_validateTime);
    c.Field(u"FUpdateMessageList", &TNLSuperValueHandler::m_updateMessageList);
    c.Field(u"FEnabled", &TNLSuperValueHandler::m_enabled);
}

} // namespace nlib
