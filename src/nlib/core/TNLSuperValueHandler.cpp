#include "nlib/core/TNLSuperValueHandler.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomListNode.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLLinkEnumSuperValue.h"
#include "nlib/core/TNLLinkSuperValue.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/core/TNLSuperValue.h"
#include "nlib/core/TNLSuperValueList.h"
#include "nlib/util/Format.h"
#include "nlib/util/ProcessSlot.h"
#include "nlib/util/ScopeExit.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QtGlobal>

#include <cstdlib>

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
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

// ---- incremental passes -----------------------------------------------------------------------

/// The handler's way into the states of a value it gives the result of its last validation.
struct TNLSVIncrementalAccess {
    static TNLSVUpdateStates& States(TNLSuperValue* v) { return v->m_updateStates; }
    static TErrorIDs& PrepareErrorIDs(TNLSuperValue* v) { return v->m_prepareErrorIDs; }
    static void RestoreMinPass(TNLSuperValue* v) { v->m_minPass = v->m_keptMinPass; }
    static TNLSVStates& PrepareStates(TNLSuperValue* v) { return v->m_prepareStates; }

    /// The value is prepared as changed again, as the handler prepares a new or refreshed
    /// one, keeping the states it has: an object value holds the committed object again.
    static void PrepareAgain(TNLSuperValue* v)
    {
        KeepingUpdateStates(v, [v] { v->BeginPrepare(true); });
    }

    template<class F> static void KeepingUpdateStates(TNLSuperValue* v, const F& f)
    {
        const TNLSVUpdateStates states = v->m_updateStates;
        const TNLSVUpdateStates prev = v->m_prevUpdateStates;
        const TNLSVUpdateStates keptPrev = v->m_keptPrevUpdateStates;
        const TNLSVStates prepareStates = v->m_prepareStates;
        const TErrorIDs errorIDs = v->m_prepareErrorIDs;
        const int32_t minPass = v->m_minPass;
        const int32_t keptMinPass = v->m_keptMinPass;
        const bool captionUnset = v->m_captionUnsetBeforeUpdate;
        const QString caption = v->m_caption;
        f();
        v->m_updateStates = states;
        v->m_prevUpdateStates = prev;
        v->m_keptPrevUpdateStates = keptPrev;
        v->m_prepareStates = prepareStates;
        v->m_prepareErrorIDs = errorIDs;
        v->m_minPass = minPass;
        v->m_keptMinPass = keptMinPass;
        v->m_captionUnsetBeforeUpdate = captionUnset;
        v->m_caption = caption;
    }

    /// The prepared content goes back to the committed one while the value stays in the
    /// update with the states it has: what a write of the passes made (a list's inserted
    /// nodes, an object's copy, a choice list, a link) is undone as a refused change undoes it,
    /// and the next write starts from the committed content again, as the first one did.
    static void DropPreparedContent(TNLSuperValue* v)
    {
        KeepingUpdateStates(v, [v] {
            v->Rollback();
            v->ClearInit();
        });
    }
};

namespace {

/// The handler whose tables the values' guards and destructors report to.
TNLSuperValueHandler* g_liveHandler = nullptr;

constexpr TNLSVUpdateStates kFreshStates{TNLSVUpdateState::svusUpdating};

// A value's journal slot: none, or taken its last result without being prepared.
constexpr int32_t kNoSlot = -1;
constexpr int32_t kReplayedSlot = -2;

/// The states a result is compared and replayed by: what the passes leave, without the marks
/// of the running update.
TNLSVUpdateStates ResultStates(TNLSVUpdateStates s)
{
    s.Exclude(TNLSVUpdateState::svusUpdating);
    s.Exclude(TNLSVUpdateState::svusInit);
    return s;
}

enum class TContentKind : uint8_t {
    Plain,   ///< numbers, texts, choices, plain records: the prepared side equals the committed one after an update
    Link,    ///< a link to an object it does not own: the object's identity is its content
    Choices, ///< a choice list: the names (and the objects linked) of its choices are its content
    Other    ///< lists, owned objects and the rest: compared by class only
};

bool IsPlainType(const TypeInfo* t)
{
    switch (t->Kind()) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkInt64:
    case TTypeKind::tkChar:
    case TTypeKind::tkWChar:
    case TTypeKind::tkEnumeration:
    case TTypeKind::tkFloat:
    case TTypeKind::tkString:
    case TTypeKind::tkLString:
    case TTypeKind::tkWString:
    case TTypeKind::tkUString:
        return true;
    case TTypeKind::tkSet:
    case TTypeKind::tkRecord:
    case TTypeKind::tkArray:
        return !t->IsManaged();
    default:
        return false;
    }
}

TContentKind ContentKind(const TNLSuperValue* v)
{
    if (v->OutsideNode())
        return TContentKind::Other;
    // the choices are the content of an enumerated value, whatever the type of one choice
    if (dynamic_cast<const TNLEnumSuperValue*>(v))
        return TContentKind::Choices;
    const TypeInfo* t = v->GetValueType();
    if (!t)
        return TContentKind::Plain; // no content at all
    if (IsPlainType(t))
        return TContentKind::Plain;
    if (t->Kind() == TTypeKind::tkClass && dynamic_cast<const TNLLinkSuperValue*>(v))
        return TContentKind::Link;
    return TContentKind::Other;
}

/// The choices of an enumerated value as they are read now (the prepared ones while it is
/// prepared): each one's name, with the ID of the object it links to for a link choice.
QString ChoicesKey(const TNLSuperValue* v)
{
    const auto* choices = dynamic_cast<const TNLEnumSuperValue*>(v);
    if (!choices)
        return {};
    const auto* links = dynamic_cast<const TNLLinkEnumSuperValue*>(v);
    QString key = u"#"_s + QString::number(choices->GetCount());
    for (int32_t i = 0; i < choices->GetCount(); ++i) {
        key += u'|';
        if (links)
            key += QString::number(links->GetLinkID(i)) + u':';
        key += choices->GetItemName(i);
    }
    return key;
}

bool ComparableContent(const TNLSuperValue* v) { return ContentKind(v) != TContentKind::Other; }

/// A comparable text of a value's content; empty when the kind has none to compare.
QString ContentKey(const TNLSuperValue* v, bool prepared)
{
    if (ContentKind(v) == TContentKind::Choices)
        return ChoicesKey(v);
    const TValue value = prepared ? v->GetValue() : v->GetCurrentValue();
    if (value.IsEmpty())
        return {};
    switch (value.Kind()) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkInt64:
    case TTypeKind::tkChar:
    case TTypeKind::tkWChar:
    case TTypeKind::tkEnumeration:
        return QString::number(value.AsOrdinal());
    case TTypeKind::tkFloat:
        return QString::number(value.AsFloat(), 'g', 17);
    case TTypeKind::tkString:
    case TTypeKind::tkLString:
    case TTypeKind::tkWString:
    case TTypeKind::tkUString:
        return u"'"_s + value.AsString();
    case TTypeKind::tkSet:
    case TTypeKind::tkRecord:
    case TTypeKind::tkArray: {
        const TypeInfo* t = value.Type();
        if (t->IsManaged())
            return {};
        const auto* bytes = static_cast<const char*>(value.GetReferenceToRawData());
        return QString::fromLatin1(QByteArray(bytes, qsizetype(t->StorageSize())).toHex());
    }
    case TTypeKind::tkClass: {
        const TObject* object = value.AsObject();
        if (ContentKind(v) == TContentKind::Link) {
            // The catalogue may hand out another instance of the same record: a link is its
            // record's ID where it has one.
            const auto* link = static_cast<const TNLLinkSuperValue*>(v);
            if (const int64_t id = prepared ? link->LinkID() : link->CurrentLinkID(); id != 0)
                return u"#"_s + QString::number(id);
            return u"@"_s + QString::number(quintptr(object), 16);
        }
        // owned objects may be built anew in every validation: the class stands for them
        return object ? object->ClassName() : u"nil"_s;
    }
    default:
        return {};
    }
}

/// Calls `f` for every value the passes look at below `node`, in the order of the passes:
/// the node's values, its children, then the nodes its values hold apart from the children.
/// False when a child is marked invalid (the full passes then never end valid).
template<class F> bool ForEachValidatedValue(TNLCustomNode* node, const F& f)
{
    if (!node)
        return true;
    bool ok = true;
    TNLSuperValueList* values = node->SuperValueList();
    if (values)
        for (int32_t i = 0; i < values->Count(); ++i)
            f(values->GetSuperValue(i));
    for (int32_t i = 0; i < node->GetCount(); ++i) {
        if (!node->GetIsItemValid(i)) {
            ok = false;
            continue;
        }
        ok = ForEachValidatedValue(node->GetItem(i), f) && ok;
    }
    if (values)
        for (int32_t i = 0; i < values->Count(); ++i)
            ok = ForEachValidatedValue(values->GetSuperValue(i)->OutsideNode(), f) && ok;
    return ok;
}

/// Sets a node's own and its children's valid and changed states from its values and from
/// `childStates` (valid, changed) of each child and each node a value holds; the node's valid
/// and changed state.
template<class TChildStates>
std::pair<bool, bool> SetNodeStates(TNLCustomNode* node, TChildStates childStates)
{
    bool valuesValid = true;
    bool valuesChanged = false;
    bool childrenValid = true;
    bool childrenChanged = false;
    TNLSuperValueList* values = node->SuperValueList();
    if (values)
        for (int32_t i = 0; i < values->Count(); ++i) {
            const TNLSuperValue* v = values->GetSuperValue(i);
            if (!v->IsValid())
                valuesValid = false;
            if (v->IsChanged())
                valuesChanged = true;
        }
    const auto take = [&](TNLCustomNode* child) {
        const auto [cv, cc] = childStates(child);
        childrenValid = childrenValid && cv;
        childrenChanged = childrenChanged || cc;
    };
    for (int32_t i = 0; i < node->GetCount(); ++i)
        if (TNLCustomNode* child = node->GetItem(i))
            take(child);
    if (values)
        for (int32_t i = 0; i < values->Count(); ++i)
            if (TNLCustomNode* outside = values->GetSuperValue(i)->OutsideNode())
                take(outside);
    node->SetState(TNLObjectState::osSelfValid, valuesValid);
    node->SetState(TNLObjectState::osChildsValid, childrenValid);
    node->SetState(TNLObjectState::osSelfChanged, valuesChanged);
    node->SetState(TNLObjectState::osChildsChanged, childrenChanged);
    return {valuesValid && childrenValid, valuesChanged || childrenChanged};
}

} // namespace

struct TNLSuperValueHandler::TIncremental {
    struct TMessage {
        TNLMessageState State;
        QString Text;
        bool Hidden;
    };
    /// The result of a value's last validation that was taken over.
    struct TRecord {
        TNLSVUpdateStates States;
        QString Content; ///< ContentKey of the plain kinds
        TErrorIDs ErrorIDs;
        std::vector<TMessage> Messages;
        /// False when that validation started from a write, a new value or an error that ends
        /// the passes: the next update validates it again.
        bool Replayable = false;
    };
    enum class TStatus : uint8_t { Work, Done };
    /// A value of the running update that is validated (absent: it took its last result).
    struct TEntry {
        TStatus Status = TStatus::Work;
        TNLSVUpdateStates Before;
        /// The error codes the change gave it before the passes (a write that reports one).
        TErrorIDs BeforeErrorIDs;
        /// Its prepared value states and, when the change wrote it, its prepared content before
        /// the passes: the checking mode's full passes start from them, since a callback that
        /// keeps a content it finds (a choice still offered) reads its own earlier result.
        TNLSVStates BeforePrepareStates;
        TValue BeforeContent;
        /// The choices of an enumerated value the change wrote before the passes.
        QString BeforeChoices;
        /// When the change wrote a list value before the passes: the prepared list and its
        /// children then, which the passes' own edits of the list are undone to. Lost: a node
        /// among them was freed meanwhile (a list that does not keep what it deletes).
        TNLCustomListNode* BeforeList = nullptr;
        std::vector<TNLCustomNode*> BeforeChildren;
        bool LostChild = false;
        /// The object a value held before the passes when the change wrote it: the passes may
        /// write into it (the full passes write it again), not replace it.
        const TObject* BeforeObject = nullptr;
        /// The object was the committed one (prepared as changed, not yet written).
        bool BeforeShared = false;
        /// What it held before the passes is kept above (it was written before them).
        bool KeptContent = false;
        /// The passes freed a node of the list the change wrote before them: the full passes
        /// would start from the passes' list.
        bool Unrestored = false;
        /// What its readers may have read: its last result in this update, else the recorded
        /// one; a result equal to it reaches nobody.
        bool Seen = false;
        TNLSVUpdateStates SeenStates;
        QString SeenContent;
        int32_t Resets = 0;
    };
    /// A value validated again this often in one update is left with its result (a pair of
    /// callbacks that undo each other would never end); the checking mode tells.
    static constexpr int32_t MaxResets = 8;

    explicit TIncremental(TNLSuperValueHandler& handler) : h(handler) {}

    /// A fresh entry of `v` with what it was before the passes.
    TEntry& Enter(TNLSuperValue* v, TNLSVUpdateStates before, bool keepContent = true)
    {
        TEntry& e = entries[v];
        ForgetKeptChildren(v, e);
        e = TEntry{};
        e.Before = before;
        e.BeforeErrorIDs = v->PrepareErrorIDs();
        e.BeforePrepareStates = v->PrepareStates();
        if (keepContent && !running && before.Contains(TNLSVUpdateState::svusChanged)) {
            e.KeptContent = true;
            const TContentKind kind = ContentKind(v);
            if (kind == TContentKind::Choices) {
                e.BeforeChoices = ChoicesKey(v);
            } else if (kind != TContentKind::Other) {
                e.BeforeContent = v->GetPrepareValue();
            } else if (auto* list = dynamic_cast<TNLCustomListNode*>(v->OutsideNode())) {
                e.BeforeList = list;
                e.BeforeChildren.reserve(size_t(list->GetCount()));
                for (int32_t i = 0; i < list->GetCount(); ++i) {
                    TNLCustomNode* child = list->GetItem(i);
                    e.BeforeChildren.push_back(child);
                    keptChildren[child] = v;
                }
            } else {
                e.BeforeObject = HeldObject(v);
                e.BeforeShared = e.BeforeObject && e.BeforeObject == CommittedObject(v);
            }
        }
        return e;
    }

    /// The object an object value reads now; none for other values.
    static const TObject* HeldObject(const TNLSuperValue* v)
    {
        const TValue object = v->GetValue();
        return object.IsEmpty() || object.Kind() != TTypeKind::tkClass ? nullptr : object.AsObject();
    }

    /// The committed choices, read while the value does not count as changed.
    static QString CommittedChoicesKey(TNLSuperValue* v)
    {
        TNLSVUpdateStates& states = TNLSVIncrementalAccess::States(v);
        const TNLSVUpdateStates kept = states;
        states.Exclude(TNLSVUpdateState::svusChanged);
        const QString committed = ChoicesKey(v);
        states = kept;
        return committed;
    }

    /// The object an object value holds committed.
    static const TObject* CommittedObject(TNLSuperValue* v)
    {
        TNLSVUpdateStates& states = TNLSVIncrementalAccess::States(v);
        const TNLSVUpdateStates kept = states;
        states.Exclude(TNLSVUpdateState::svusChanged);
        const TObject* committed = HeldObject(v);
        states = kept;
        return committed;
    }

    void ForgetKeptChildren(const TNLSuperValue* v, const TEntry& e)
    {
        for (TNLCustomNode* child : e.BeforeChildren)
            if (const auto it = keptChildren.find(child); it != keptChildren.end() && it->second == v)
                keptChildren.erase(it);
    }

    /// Puts `v` back to what its entry kept from before the passes: its states and a plain
    /// content the change wrote. With `contents`, also any other content the passes wrote (a
    /// value the change had not written goes back to the committed content, one it wrote to
    /// what it wrote); that may free nodes the passes made, so it waits for the passes' end.
    void RestoreBefore(TNLSuperValue* v, TEntry& e, bool contents)
    {
        const bool restoringBefore = std::exchange(restoring, true);
        ScopeExit done([this, restoringBefore] { restoring = restoringBefore; });
        const bool wrote = contents && written.erase(v) > 0;
        if (wrote && !e.Before.Contains(TNLSVUpdateState::svusChanged))
            TNLSVIncrementalAccess::DropPreparedContent(v);
        if (wrote && e.KeptContent) {
            if (!e.BeforeChoices.isEmpty()) {
                // The change prepared the choices without writing them, the passes wrote them:
                // they read the committed ones again. Choices the change wrote are gone; the
                // full passes start from the passes' ones (the callbacks that write choices
                // fill them anew).
                TNLSVIncrementalAccess::States(v) = e.Before;
                if (CommittedChoicesKey(v) == e.BeforeChoices)
                    v->InitPrepareValue();
            } else if (e.BeforeList) {
                if (e.LostChild)
                    e.Unrestored = true;
                else
                    RestoreChildren(e);
            } else if (ContentKind(v) == TContentKind::Other) {
                TNLSVIncrementalAccess::States(v) = e.Before;
                // The passes' first write of an object value that held the committed object
                // made its copy: it holds the committed one again, prepared as before. An
                // object the change made and the passes replaced is gone; the full passes
                // start from the passes' object, whose values go back to their states of
                // before in this walk (the callbacks that replace an object build it anew).
                if (HeldObject(v) != e.BeforeObject && e.BeforeShared)
                    TNLSVIncrementalAccess::PrepareAgain(v);
            }
        }
        if (!e.BeforeContent.IsEmpty()) {
            // written with the changed state on, so that no committed content is copied in first
            TNLSVIncrementalAccess::States(v) = e.Before;
            v->SetValue(e.BeforeContent);
        }
        TNLSVIncrementalAccess::States(v) = e.Before;
        TNLSVIncrementalAccess::PrepareErrorIDs(v) = e.BeforeErrorIDs;
        TNLSVIncrementalAccess::PrepareStates(v) = e.BeforePrepareStates;
    }

    /// The prepared list holds the children of before the passes again, in their order; what
    /// the passes put into it is freed (a prepared list that shares the committed children
    /// keeps what it deletes until the update ends, so those are still there to take back).
    static void RestoreChildren(const TEntry& e)
    {
        TNLCustomListNode& list = *e.BeforeList;
        const std::unordered_set<TNLCustomNode*> before(e.BeforeChildren.begin(), e.BeforeChildren.end());
        std::vector<TNLCustomNode*> made;
        for (int32_t i = list.GetCount() - 1; i >= 0; --i) {
            TNLCustomNode* child = list.GetItem(i);
            list.ListRemove(i);
            if (!before.contains(child))
                made.push_back(child);
        }
        for (TNLCustomNode* child : e.BeforeChildren) {
            list.ListInsert(list.GetCount(), child);
            child->SetParent(&list);
        }
        for (TNLCustomNode* child : made)
            delete child;
    }

    TNLSuperValueHandler& h;
    std::unordered_map<const TNLSuperValue*, TRecord> records;
    /// input (value or node) -> the values that read it, and the other way round.
    std::unordered_map<const void*, std::vector<TNLSuperValue*>> readers;
    std::unordered_map<const TNLSuperValue*, std::vector<const void*>> reads;
    /// Roots whose values were all validated once with their reads recorded.
    std::unordered_set<const TNLCustomNode*> knownRoots;
    /// The nodes among the inputs (the checking mode names them).
    std::unordered_set<const void*> nodeInputs;

    // -- the running update
    bool recording = false;
    bool running = false; // the incremental passes run
    /// The messages of the update's list that the change gave before the passes (a write's
    /// error, a failed change's strict error): the full passes after the incremental ones start
    /// from them, as they would alone.
    int32_t messagesBefore = 0;
    /// A list, object or link value was validated or written in the running passes: it may
    /// have made nodes that no PrepareNode announced (an object built anew), which only a walk
    /// finds.
    bool madeNodes = false;
    /// A strict error ended the incremental passes (not the internal error of values left
    /// invalid, which follows them).
    bool stopped = false;
    std::unordered_map<TNLSuperValue*, TEntry> entries;
    std::vector<TNLSuperValue*> work;
    std::vector<TNLSuperValue*> replayed;
    /// The values the passes wrote since they were last put back: their prepared content is
    /// the passes' own, which the next validation of theirs must not start from.
    std::unordered_set<const TNLSuperValue*> written;
    /// A value being put back writes its content of before; that is no write of the passes.
    bool restoring = false;
    /// The children an entry keeps of its list, with the value (a node freed meanwhile marks
    /// the entry: its list cannot be put back).
    std::unordered_map<const TNLCustomNode*, TNLSuperValue*> keptChildren;

    struct TEdgeHash {
        size_t operator()(const std::pair<const void*, const TNLSuperValue*>& e) const noexcept
        {
            // reader and input are often neighbours in memory: both are mixed before they meet
            const auto mix = [](uint64_t x) {
                x ^= x >> 33;
                x *= 0xff51afd7ed558ccdULL;
                x ^= x >> 33;
                x *= 0xc4ceb9fe1a85ec53ULL;
                return x ^ (x >> 33);
            };
            return size_t(mix(uint64_t(quintptr(e.first))) ^ (mix(uint64_t(quintptr(e.second))) * 0x9e3779b97f4a7c15ULL));
        }
    };
    /// Every (input, reader) once: a callback reads the same inputs in every validation.
    std::unordered_set<std::pair<const void*, const TNLSuperValue*>, TEdgeHash> edges;

    void NoteRead(TNLSuperValue* reader, const void* input)
    {
        if (!edges.insert({input, reader}).second)
            return;
        readers[input].push_back(reader);
        reads[reader].push_back(input);
    }

    void ForgetInput(const void* input)
    {
        const auto it = readers.find(input);
        if (it == readers.end())
            return;
        for (TNLSuperValue* reader : it->second) {
            edges.erase({input, reader});
            const auto r = reads.find(reader);
            if (r != reads.end())
                std::erase(r->second, input);
        }
        readers.erase(it);
    }

    void Forget(const TNLSuperValue* v)
    {
        records.erase(v);
        ForgetInput(v);
        const auto it = reads.find(v);
        if (it != reads.end()) {
            for (const void* input : it->second) {
                edges.erase({input, v});
                const auto r = readers.find(input);
                if (r != readers.end())
                    std::erase(r->second, v);
            }
            reads.erase(it);
        }
        auto* mutableV = const_cast<TNLSuperValue*>(v);
        written.erase(v);
        if (const auto e = entries.find(mutableV); e != entries.end()) {
            ForgetKeptChildren(v, e->second);
            entries.erase(e);
            std::replace(work.begin(), work.end(), mutableV, static_cast<TNLSuperValue*>(nullptr));
        }
        std::replace(replayed.begin(), replayed.end(), mutableV, static_cast<TNLSuperValue*>(nullptr));
    }

    void Forget(const TNLCustomNode* node)
    {
        if (const auto kept = keptChildren.find(node); kept != keptChildren.end()) {
            if (const auto e = entries.find(kept->second); e != entries.end())
                e->second.LostChild = true;
            keptChildren.erase(kept);
        }
        ForgetInput(node);
        nodeInputs.erase(node);
        knownRoots.erase(node);
    }

    void ClearUpdate()
    {
        madeNodes = false;
        entries.clear();
        work.clear();
        replayed.clear();
        written.clear();
        keptChildren.clear();
    }

    /// The messages of the running update by sender.
    std::unordered_map<const TObject*, std::vector<TMessage>> MessagesBySender() const
    {
        std::unordered_map<const TObject*, std::vector<TMessage>> by;
        const TNLMessageList& list = *h.m_updateMessageList;
        for (int32_t i = 0; i < list.GetCount(); ++i) {
            const TNLMessage* m = list.GetListItem(i);
            if (m->Sender())
                by[m->Sender()].push_back({m->State(), m->Message(), m->Hidden()});
        }
        return by;
    }

    static bool EndsPasses(const std::vector<TMessage>& messages)
    {
        return std::any_of(messages.begin(), messages.end(),
                           [](const TMessage& m) { return m.State == TNLMessageState::msStrictError; });
    }

    // -- the incremental passes

    /// Gives the value the result of its last validation when nothing of the change reached it;
    /// else puts it on the work list.
    void Classify(TNLSuperValue* v)
    {
        if (h.m_lazy && !h.Settled(v)) {
            if (ReplaysUnprepared(v))
                return;
            h.PrepareValue(v, false);
        }
        const TNLSVUpdateStates states = v->UpdateStates();
        if (states.Contains(TNLSVUpdateState::svusChecked) || entries.contains(v))
            return; // met a second way: classified already
        const auto rec = records.find(v);
        // A value whose callback writes it in every update is replayed only where the prepared
        // side of its kind equals the committed one after every update (the plain kinds).
        const bool written = rec != records.end() && rec->second.States.Contains(TNLSVUpdateState::svusChanged);
        const TContentKind kind = written ? ContentKind(v) : TContentKind::Plain;
        if (states == kFreshStates && rec != records.end() && rec->second.Replayable && kind != TContentKind::Other) {
            const TRecord& r = rec->second;
            // A value replayed as changed is read on its prepared side, which starts from the
            // committed one as a write does: a link's object, an enumeration's choices (which
            // its content key leaves out) as well as a plain content.
            if (kind == TContentKind::Link || r.States.Contains(TNLSVUpdateState::svusChanged))
                v->InitPrepareValue();
            TNLSVIncrementalAccess::States(v) = r.States + kFreshStates;
            TNLSVIncrementalAccess::PrepareErrorIDs(v) = r.ErrorIDs;
            if (!r.Messages.empty())
                replayed.push_back(v);
            return;
        }
        TEntry& e = Enter(v, states);
        if (rec != records.end()) {
            e.Seen = true;
            e.SeenStates = rec->second.States;
            e.SeenContent = rec->second.Content;
        }
        work.push_back(v);
    }

    /// A value not prepared by the running update whose committed result is its last one:
    /// it takes that result as it stands (nothing to prepare, commit or roll back).
    bool ReplaysUnprepared(TNLSuperValue* v)
    {
        const auto rec = records.find(v);
        if (rec == records.end() || !rec->second.Replayable || v->UpdateStates() != rec->second.States)
            return false;
        if (rec->second.States.Contains(TNLSVUpdateState::svusChanged) && ContentKind(v) == TContentKind::Other)
            return false;
        h.MarkReplayed(v);
        if (!rec->second.Messages.empty())
            replayed.push_back(v);
        return true;
    }

    /// A value prepared after it took its last result unprepared gets that result as
    /// Classify gives it to a prepared value.
    void ReplayPrepared(TNLSuperValue* v)
    {
        const auto rec = records.find(v);
        if (rec == records.end())
            return;
        // the prepared side of a link or a choice list is empty between updates: it starts from
        // the committed one, which is the last result
        if (rec->second.States.Contains(TNLSVUpdateState::svusChanged)) {
            const TContentKind kind = ContentKind(v);
            if (kind == TContentKind::Link || kind == TContentKind::Choices)
                v->InitPrepareValue();
        }
        TNLSVIncrementalAccess::States(v) = rec->second.States + kFreshStates;
        TNLSVIncrementalAccess::PrepareErrorIDs(v) = rec->second.ErrorIDs;
    }

    /// The node states of the running update: over the tree below `node`, or while preparing
    /// lazily for the nodes of the journal and their ancestors (the others keep theirs).
    void ComputeNodeStates(TNLCustomNode* node, bool& valid, bool& changed)
    {
        if (!h.m_lazy) {
            ComputeTreeStates(node, valid, changed);
            return;
        }
        h.RecomputeJournalNodeStates();
        valid = !node || node->Valid();
        changed = node && node->Changed();
    }

    /// The owner's node states from its values and children, below `node`, as the passes set them.
    static void ComputeTreeStates(TNLCustomNode* node, bool& valid, bool& changed)
    {
        valid = true;
        changed = false;
        if (!node)
            return;
        std::tie(valid, changed) = SetNodeStates(node, [](TNLCustomNode* child) {
            bool cv = true;
            bool cc = false;
            ComputeTreeStates(child, cv, cc);
            return std::pair{cv, cc};
        });
    }

    /// True when the result of `v` differs from what its readers may have read; that becomes
    /// the new result they read.
    bool ResultDiffers(TNLSuperValue* v, TEntry& e)
    {
        const TNLSVUpdateStates states = ResultStates(v->UpdateStates());
        const bool comparable = ComparableContent(v);
        const QString content = comparable ? ContentKey(v, true) : QString();
        if (!comparable)
            madeNodes = true;
        const bool differs = !e.Seen || states != e.SeenStates || !comparable || content != e.SeenContent;
        e.Seen = true;
        e.SeenStates = states;
        e.SeenContent = content;
        return differs;
    }

    /// Takes the messages of `v` out of the update's list.
    void DropMessagesOf(const TNLSuperValue* v)
    {
        TNLMessageList& list = *h.m_updateMessageList;
        for (int32_t i = list.GetCount() - 1; i >= messagesBefore; --i)
            if (list.GetListItem(i)->Sender() == v)
                list.Delete(i);
    }

    /// `v` is to be validated (again) in this update: a value that took its last result goes
    /// back to its prepared states; one validated already goes back to its states before,
    /// with its messages, and so does every value validated after reading it.
    void Schedule(TNLSuperValue* v)
    {
        if (!v->IsUpdating()) {
            if (!h.ReplayedUnprepared(v))
                return; // not of the running update's tree
            h.PrepareValue(v, false);
        }
        const auto it = entries.find(v);
        if (it == entries.end()) {
            TNLSVIncrementalAccess::States(v) = kFreshStates;
            TNLSVIncrementalAccess::PrepareErrorIDs(v).clear();
            TEntry& e = Enter(v, kFreshStates);
            if (const auto rec = records.find(v); rec != records.end()) {
                e.Seen = true; // what its readers read while it stood for its last result
                e.SeenStates = rec->second.States;
                e.SeenContent = rec->second.Content;
            }
            work.push_back(v);
            std::replace(replayed.begin(), replayed.end(), v, static_cast<TNLSuperValue*>(nullptr));
            return;
        }
        if (it->second.Status == TStatus::Work || it->second.Resets >= MaxResets)
            return;
        ++it->second.Resets;
        it->second.Status = TStatus::Work;
        RestoreBefore(v, it->second, false);
        DropMessagesOf(v);
        work.push_back(v);
        ScheduleReadersOf(v);
    }

    void ScheduleReaders(const void* input, const TNLSuperValue* changed)
    {
        const auto it = readers.find(input);
        if (it == readers.end())
            return;
        const std::vector<TNLSuperValue*> list = it->second; // Schedule may record reads
        for (TNLSuperValue* r : list)
            if (r != changed) // a value that reads a node above itself
                Schedule(r);
    }

    /// The values that read `v` or a node above it.
    void ScheduleReadersOf(TNLSuperValue* v)
    {
        ScheduleReaders(v, v);
        for (TNLCustomNode* n = v->Owner(); n; n = n->Parent())
            ScheduleReaders(n, v);
    }

    void Run(TNLCustomNode* root)
    {
        h.m_exceptionReported = false;
        QString absorbed;
        try {
            QElapsedTimer timer;
            timer.start();
            h.m_passCount = 0;
            h.m_abort = false;
            h.m_resetMinPass = false;
            bool rootValid = true;
            bool rootChanged = false;
            ComputeNodeStates(root, rootValid, rootChanged);
            bool found = false;
            do {
                h.m_invalidCount = 0;
                h.m_checkedCount = 0;
                h.m_minPass = 0;
                bool progress = true;
                while (progress && !h.m_abort) {
                    progress = false;
                    // the list grows while it is worked: values scheduled now are looked at
                    // in this round
                    for (size_t i = 0; i < work.size() && !h.m_abort; ++i) {
                        TNLSuperValue* v = work[i];
                        if (!v)
                            continue;
                        const auto it = entries.find(v);
                        if (it == entries.end() || it->second.Status != TStatus::Work)
                            continue;
                        bool valuesValid = true;
                        bool valuesChanged = false;
                        const bool wasChecked = v->IsChecked();
                        h.ValidateValue(v, valuesValid, valuesChanged);
                        if (h.m_abort)
                            break;
                        if (!v->IsChecked())
                            continue;
                        TEntry& done = entries[v];
                        done.Status = TStatus::Done;
                        if (!wasChecked)
                            progress = true;
                        if (ResultDiffers(v, done))
                            ScheduleReadersOf(v);
                    }
                    std::erase_if(work, [this](TNLSuperValue* v) {
                        if (!v)
                            return true;
                        const auto it = entries.find(v);
                        return it == entries.end() || it->second.Status != TStatus::Work;
                    });
                }
                ComputeNodeStates(root, rootValid, rootChanged);
                // Values a callback made in this pass (a list it filled) are found by the full
                // passes in their next walk; these find them here.
                // Without values left invalid the full passes still walk the tree once more only
                // when they found work; values of a node made meanwhile wait for that walk.
                found = false;
                const bool stuck = h.m_invalidCount != 0 && h.m_invalidCount == h.m_checkedCount;
                if (!h.m_abort && (stuck || (h.m_invalidCount == 0 && madeNodes))) {
                    madeNodes = false;
                    const size_t before = work.size();
                    std::unordered_set<const TNLSuperValue*> reachable;
                    ForEachValidatedValue(root, [this, &reachable](TNLSuperValue* v) {
                        Classify(v);
                        reachable.insert(v);
                    });
                    found = work.size() != before;
                    // A value of a node the change took out of the tree (put aside until the
                    // commit frees it) was scheduled as a reader: the full passes never look
                    // at it, and nothing waits for it there.
                    const auto detached = std::remove_if(work.begin(), work.end(), [&](TNLSuperValue* v) {
                        if (!v || reachable.contains(v))
                            return false;
                        const auto it = entries.find(v);
                        if (it != entries.end()) {
                            RestoreBefore(v, it->second, false);
                            ForgetKeptChildren(v, it->second);
                            entries.erase(it);
                        }
                        return true;
                    });
                    if (detached != work.end()) {
                        work.erase(detached, work.end());
                        found = true;
                    }
                    if (found)
                        ComputeNodeStates(root, rootValid, rootChanged);
                }
                for (TNLSuperValue* v : work)
                    if (v->MinPass() <= h.m_passCount)
                        v->SetMinPass(h.m_passCount + 1);

                if (h.m_minPass >= h.m_passCount && h.m_invalidCount == h.m_checkedCount)
                    h.m_resetMinPass = true;
                ++h.m_passCount;
            } while (found || (h.m_invalidCount != 0 && !h.m_abort
                     && !(h.m_passCount > h.m_minPass && h.m_invalidCount == h.m_checkedCount)));
            ComputeNodeStates(root, rootValid, rootChanged);
            // the messages of the values that took their last result, as their callbacks
            // would give them again: an error reported then is hidden now
            if (!h.m_abort)
                for (TNLSuperValue* v : replayed) {
                    if (!v)
                        continue;
                    for (const TMessage& m : records[v].Messages)
                        h.CreateMessage(v, m.State, m.Text, m.State == TNLMessageState::msError ? true : m.Hidden);
                }
            h.m_validateTime = double(timer.nsecsElapsed()) / 1e9;
            stopped = h.m_abort;
            if (h.m_invalidCount > 0)
                h.CreateMessage(nullptr, TNLMessageState::msStrictError, QString::fromUtf16(kInternalError), false);
            return;
        } catch (const Exception& e) {
            stopped = true;
            if (h.m_exceptionReported)
                return;
            absorbed = e.Message();
        } catch (const std::exception& e) {
            stopped = true;
            absorbed = QString::fromUtf8(e.what());
        } catch (...) {
            stopped = true;
            absorbed = u"Unknown exception"_s;
        }
        h.CreateMessage(nullptr, TNLMessageState::msStrictError, absorbed, false);
    }

    /// The recorded inputs of `v` that are invalid now, for the checking mode's report.
    TNLCustomNode* diagnosticRoot = nullptr;

    QString InvalidInputsText(const TNLSuperValue* v) const
    {
        std::unordered_set<const TNLSuperValue*> reachable;
        ForEachValidatedValue(diagnosticRoot, [&reachable](TNLSuperValue* x) { reachable.insert(x); });
        const auto it = reads.find(v);
        if (it == reads.end())
            return {};
        QStringList names;
        for (const void* input : it->second) {
            if (!nodeInputs.contains(input)) {
                const auto* value = static_cast<const TNLSuperValue*>(input);
                if (!value->IsValid())
                    names << value->GetName() + u" of "_s + (value->Owner() ? value->Owner()->GetName() : QString())
                            + (entries.contains(const_cast<TNLSuperValue*>(value))
                                   ? QString()
                                   : u" (not in the run, "_s + StatesText(value->UpdateStates())
                                         + (reachable.contains(value) ? u", reachable"_s : u", not reachable"_s) + u")"_s);
            } else {
                auto* node = const_cast<TNLCustomNode*>(static_cast<const TNLCustomNode*>(input));
                if (!node->Valid())
                    names << u"node "_s + node->GetName() + u" ("_s + node->ClassName() + u")"_s;
            }
        }
        return names.isEmpty() ? QString() : u", waiting for "_s + names.join(u", ");
    }

    // -- results kept for the next update

    /// After a take-over: the validated values' results become the ones the next update
    /// replays. A full run (`all`) records every value of the tree.
    void Keep(TNLCustomNode* root, bool all)
    {
        const auto messages = MessagesBySender();
        const auto keep = [&](TNLSuperValue* v, TNLSVUpdateStates before) {
            TRecord& r = records[v];
            r.States = ResultStates(v->UpdateStates());
            r.Content = ComparableContent(v) ? ContentKey(v, true) : QString();
            r.ErrorIDs = v->PrepareErrorIDs();
            const auto m = messages.find(v);
            r.Messages = m != messages.end() ? m->second : std::vector<TMessage>{};
            // A new value's first result is no pattern for the next update: its callback may
            // ask IsInit (a start position set once), which it never answers true again.
            r.Replayable = ResultStates(before).IsEmpty() && !before.Contains(TNLSVUpdateState::svusInit)
                && !v->IsInit() && v->IsChecked() && v->IsValid() && !EndsPasses(r.Messages)
                && (!r.States.Contains(TNLSVUpdateState::svusChanged) || RewroteItsContent(v, r.Content));
        };
        if (all) {
            ForEachValidatedValue(root, [&](TNLSuperValue* v) {
                const auto it = entries.find(v);
                keep(v, it != entries.end() ? it->second.Before : kFreshStates);
            });
            knownRoots.insert(root);
        } else {
            for (auto& [v, e] : entries)
                if (e.Status == TStatus::Done)
                    keep(v, e.Before);
                else if (const auto r = records.find(v); r != records.end())
                    r->second.Replayable = false; // left invalid: validated again next time
        }
    }

    /// True when a value its callback wrote holds what it held before (not yet committed):
    /// a callback that writes the same in every validation writes it again. One whose write
    /// changed the content reads that content next time (a callback that writes only what
    /// differs, a choice it keeps), so its result is no pattern until it settles.
    static bool RewroteItsContent(TNLSuperValue* v, const QString& written)
    {
        switch (ContentKind(v)) {
        case TContentKind::Plain:
        case TContentKind::Link:
            return ContentKey(v, false) == written;
        case TContentKind::Choices:
            return CommittedChoicesKey(v) == written;
        case TContentKind::Other:
            return true; // never replayed as written
        }
        return false;
    }

    // -- the checking mode

    struct TSnapshot {
        TNLSVUpdateStates States;
        QString Content;
        TErrorIDs ErrorIDs;
        std::vector<TMessage> Messages;
    };

    std::unordered_map<const TNLSuperValue*, TSnapshot> Snapshot(TNLCustomNode* root) const
    {
        std::unordered_map<const TNLSuperValue*, TSnapshot> shot;
        auto messages = MessagesBySender();
        ForEachValidatedValue(root, [&](TNLSuperValue* v) {
            TSnapshot& s = shot[v];
            s.States = ResultStates(v->UpdateStates());
            s.Content = ContentKey(v, true) + ShapeKey(v);
            s.ErrorIDs = v->PrepareErrorIDs();
            const auto m = messages.find(v);
            if (m != messages.end())
                s.Messages = m->second;
        });
        return shot;
    }

    /// Puts every value back to its prepared states, so that the full passes run over the
    /// change once more.
    void ResetForFullPasses(TNLCustomNode* root)
    {
        ForEachValidatedValue(root, [&](TNLSuperValue* v) {
            const auto it = entries.find(v);
            if (it != entries.end()) {
                RestoreBefore(v, it->second, true);
            } else {
                // not validated by the passes, so unwritten by the change: back to the
                // committed content when a callback of the passes wrote it
                if (written.erase(v) > 0)
                    TNLSVIncrementalAccess::DropPreparedContent(v);
                TNLSVIncrementalAccess::States(v) = kFreshStates;
                TNLSVIncrementalAccess::PrepareErrorIDs(v).clear();
            }
            TNLSVIncrementalAccess::RestoreMinPass(v);
        });
        ResetNodes(root);
        TNLMessageList& list = *h.m_updateMessageList;
        for (int32_t i = list.GetCount() - 1; i >= messagesBefore; --i)
            list.Delete(i);
    }

    static void ResetNodes(TNLCustomNode* node)
    {
        if (!node)
            return;
        node->PrepareValidation(false);
        for (int32_t i = 0; i < node->GetCount(); ++i)
            ResetNodes(node->GetItem(i));
        if (TNLSuperValueList* values = node->SuperValueList())
            for (int32_t i = 0; i < values->Count(); ++i)
                ResetNodes(values->GetSuperValue(i)->OutsideNode());
    }

    /// The children a value's own list holds, by class: a list the two runs filled
    /// differently differs here, where its content key names its class only.
    static QString ShapeKey(const TNLSuperValue* v)
    {
        const auto* list = dynamic_cast<const TNLCustomListNode*>(v->OutsideNode());
        if (!list)
            return {};
        QString key = u"["_s + QString::number(list->GetCount());
        for (int32_t i = 0; i < list->GetCount(); ++i)
            if (const TNLCustomNode* child = list->GetItem(i))
                key += u' ' + child->ClassName();
        return key + u']';
    }

    static QString StatesText(TNLSVUpdateStates s)
    {
        static const char16_t* const names[] = {u"Init", u"Updating", u"Checked", u"Valid", u"Changed", u"UserChanged",
                                                u"ValidateChanged"};
        QStringList parts;
        for (int i = 0; i < 7; ++i)
            if (s.Contains(TNLSVUpdateState(i)))
                parts << QString::fromUtf16(names[i]);
        return u"["_s + parts.join(u',') + u"]"_s;
    }

    static QString MessagesText(std::vector<TMessage> m)
    {
        std::sort(m.begin(), m.end(), [](const TMessage& a, const TMessage& b) {
            return std::tie(a.State, a.Text, a.Hidden) < std::tie(b.State, b.Text, b.Hidden);
        });
        QStringList parts;
        for (const TMessage& x : m)
            parts << Format(u"%d%s:%s", {int(x.State), x.Hidden ? u"h"_s : QString(), x.Text});
        return parts.join(u" | ");
    }

    /// The values whose result of the incremental passes (`incremental`) differs from the one
    /// of the full passes that ran after them.
    std::vector<QString> Compare(TNLCustomNode* root,
                                 const std::unordered_map<const TNLSuperValue*, TSnapshot>& incremental)
    {
        std::vector<QString> findings;
        // What the full passes started from is not what they would start from alone.
        for (const auto& [v, e] : entries)
            if (e.Unrestored) {
                TNLCustomNode* owner = v->Owner();
                findings.push_back(Format(u"%s: %s: written by the change and again by the passes; %s",
                                          {owner ? owner->GetName() + u" ("_s + owner->ClassName() + u")"_s : QString(),
                                           v->GetName(),
                                           u"a node of its list of before was freed"_s}));
            }
        const auto full = Snapshot(root);
        for (const auto& [v, f] : full) {
            const auto it = incremental.find(v);
            if (it == incremental.end())
                continue; // made by the full passes
            const TSnapshot& i = it->second;
            QStringList what;
            if (i.States != f.States)
                what << Format(u"states %s, full %s", {StatesText(i.States), StatesText(f.States)});
            if (i.Content != f.Content)
                what << Format(u"content %s, full %s", {i.Content, f.Content});
            if (i.ErrorIDs != f.ErrorIDs)
                what << u"error codes"_s;
            const QString im = MessagesText(i.Messages);
            const QString fm = MessagesText(f.Messages);
            if (im != fm)
                what << Format(u"messages {%s}, full {%s}", {im, fm});
            if (what.isEmpty())
                continue;
            auto* value = const_cast<TNLSuperValue*>(v);
            // how the incremental passes came by their result: the lead to the callback at fault
            if (const auto e = entries.find(value); e != entries.end())
                what << Format(u"validated from %s, %d resets", {StatesText(e->second.Before), e->second.Resets});
            else
                what << u"took its last result"_s;
            TNLCustomNode* owner = value->Owner();
            findings.push_back(Format(u"%s: %s: %s", {owner ? owner->GetName() + u" ("_s + owner->ClassName() + u")"_s : QString(),
                                                     value->GetName(), what.join(u"; ")}));
        }
        std::sort(findings.begin(), findings.end());
        return findings;
    }
};

// A read made outside a validation (no reader) or of a value not there (no input) notes nothing.
void TNLSuperValueHandler::NoteRead(const TNLSuperValue* reader, const TNLSuperValue* input)
{
    TNLSuperValueHandler* h = g_liveHandler;
    if (!h || !h->m_inc || !h->m_inc->recording || !reader || !input || reader == input)
        return;
    h->m_inc->NoteRead(const_cast<TNLSuperValue*>(reader), input);
}

void TNLSuperValueHandler::NoteRead(const TNLSuperValue* reader, const TNLCustomNode* input)
{
    TNLSuperValueHandler* h = g_liveHandler;
    if (!h || !h->m_inc || !h->m_inc->recording || !reader || !input)
        return;
    h->m_inc->NoteRead(const_cast<TNLSuperValue*>(reader), input);
    if (h->m_checkIncremental)
        h->m_inc->nodeInputs.insert(input);
}

void TNLSuperValueHandler::NoteWrite(TNLSuperValue* value)
{
    TNLSuperValueHandler* h = g_liveHandler;
    if (!h || !h->m_inc || !h->m_inc->running)
        return;
    // A callback that writes another value than its own: who read that one reads again.
    TIncremental& inc = *h->m_inc;
    if (inc.restoring)
        return;
    inc.written.insert(value);
    if (!ComparableContent(value))
        inc.madeNodes = true;
    const auto it = inc.entries.find(value);
    if (it == inc.entries.end() || it->second.Status == TIncremental::TStatus::Done)
        inc.ScheduleReadersOf(value);
}

void TNLSuperValueHandler::Forget(const TNLSuperValue* value)
{
    TNLSuperValueHandler* h = g_liveHandler;
    if (!h)
        return;
    // A value freed while journaled (a node the commit or rollback frees, one a callback
    // deletes) leaves its slot empty: the walks after it skip it.
    const int32_t slot = value->m_journalSlot;
    if (h->Settled(value) && slot >= 0 && size_t(slot) < h->m_journal.size() && h->m_journal[size_t(slot)] == value)
        h->m_journal[size_t(slot)] = nullptr;
    if (h->m_inc)
        h->m_inc->Forget(value);
}

void TNLSuperValueHandler::Forget(const TNLCustomNode* node)
{
    TNLSuperValueHandler* h = g_liveHandler;
    if (!h)
        return;
    if (!h->m_journalNodes.empty() && node->KeepsStatesFor(h->m_generation))
        std::replace(h->m_journalNodes.begin(), h->m_journalNodes.end(), const_cast<TNLCustomNode*>(node),
                     static_cast<TNLCustomNode*>(nullptr));
    if (h->m_inc)
        h->m_inc->Forget(node);
}

void TNLSuperValueHandler::EnsurePrepared(TNLSuperValue* value)
{
    TNLSuperValueHandler* h = g_liveHandler;
    if (!h || !h->m_lazy || h->m_updateCount <= 0 || !value)
        return;
    if (h->Settled(value) && value->m_journalSlot != kReplayedSlot)
        return; // prepared already, or made in this update
    // Only values of the update's tree: the full preparation never reached the others.
    TNLCustomNode* n = value->Owner();
    while (n && n != h->m_root)
        n = n->Parent();
    if (!n)
        return;
    const bool replayed = h->ReplayedUnprepared(value);
    h->PrepareValue(value, false);
    if (replayed && h->m_inc)
        h->m_inc->ReplayPrepared(value); // written after it took its last result
}

void TNLSuperValueHandler::NoteCreated(TNLSuperValue* value)
{
    TNLSuperValueHandler* h = g_liveHandler;
    if (!h || !h->m_lazy || h->m_updateCount <= 0)
        return;
    value->m_preparedIn = h->m_generation;
    value->m_journalSlot = kNoSlot;
}

int32_t TNLSuperValueHandler::JournalCount() const
{
    return int32_t(std::count_if(m_journal.begin(), m_journal.end(), [](const TNLSuperValue* v) { return v != nullptr; }));
}

void TNLSuperValueHandler::SetIncremental(bool on)
{
    RefuseInsideBracket(u"SetIncremental");
    m_incremental = on || m_checkIncremental;
    if (m_incremental && !m_inc)
        m_inc = std::make_unique<TIncremental>(*this);
    if (!m_incremental)
        m_inc.reset();
}

void TNLSuperValueHandler::SetCheckIncremental(bool on)
{
    RefuseInsideBracket(u"SetCheckIncremental");
    m_checkIncremental = on;
    SetIncremental(on || m_incremental);
}

TNLSuperValueHandler& SuperValueHandler()
{
    const std::unique_ptr<TNLSuperValueHandler>& handler = SuperValueHandlerSlot().Get();
    if (!handler)
        throw Exception(u"SuperValueHandler not created"_s);
    return *handler;
}

void CreateSuperValueHandler() { (void)SuperValueHandlerSlot().Exchange(std::make_unique<TNLSuperValueHandler>()); }
void FreeSuperValueHandler() { SuperValueHandlerSlot().Clear(); }

TNLSuperValueHandler::TNLSuperValueHandler() : m_updateMessageList(new TNLMessageList)
{
    g_liveHandler = this;
    const auto on = [](const char* name) {
        const char* v = std::getenv(name);
        return v && v[0] == '1';
    };
    if (on("KP7_CHECK_INCREMENTAL"))
        SetCheckIncremental(true);
    else if (on("KP7_INCREMENTAL"))
        SetIncremental(true);
}

TNLSuperValueHandler::~TNLSuperValueHandler()
{
    if (g_liveHandler == this)
        g_liveHandler = nullptr;
    m_inc.reset();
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

void TNLSuperValueHandler::PrepareNode(TNLCustomNode* node, bool setChange)
{
    // A lazily prepared value prepares none of the nodes it holds: each of their values is
    // prepared when it is written or scheduled.
    if (m_preparingHolder > 0)
        return;
    PrepareNodeValues(node, setChange);
    if (m_inc && m_inc->running) { // a node a callback inserts: its values are validated in this run
        ForEachValidatedValue(node, [this](TNLSuperValue* v) { m_inc->Classify(v); });
        // The values of the node it joins may walk its children (a row's sums and lengths
        // over its nozzles) without asking for each: they are validated again.
        if (TNLCustomNode* parent = node ? node->Parent() : nullptr)
            if (TNLSuperValueList* values = parent->SuperValueList())
                for (int32_t i = 0; i < values->Count(); ++i)
                    m_inc->Schedule(values->GetSuperValue(i));
    }
}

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
        m_lazy = false;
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
    m_journal.clear();
    m_journalNodes.clear();
    // With the incremental passes on a root they know, values are prepared as the change
    // writes them and the passes schedule them; every other update prepares the whole tree.
    m_lazy = m_inc && !m_isUpdateAll && m_inc->knownRoots.contains(root);
    if (!m_lazy)
        PrepareNodeValues(root, m_isUpdateAll);
    endOnFailure.Dismiss();
    unlockOnFailure.Dismiss();
}

void TNLSuperValueHandler::PrepareNodeValues(TNLCustomNode* node, bool setChange)
{
    if (!node)
        return;
    KeepNodeStates(node);
    node->PrepareValidation(setChange);
    if (TNLSuperValueList* values = node->SuperValueList())
        for (int32_t i = 0; i < values->Count(); ++i) {
            PrefetchAhead(*values, i);
            PrepareValue(values->GetSuperValue(i), setChange);
        }
    for (int32_t i = 0; i < node->GetCount(); ++i)
        PrepareNodeValues(node->GetItem(i), setChange);
}

// ---- the journal ------------------------------------------------------------------------------

bool TNLSuperValueHandler::Settled(const TNLSuperValue* value) const { return value->m_preparedIn == m_generation; }

bool TNLSuperValueHandler::ReplayedUnprepared(const TNLSuperValue* value) const
{
    return Settled(value) && value->m_journalSlot == kReplayedSlot;
}

void TNLSuperValueHandler::MarkReplayed(TNLSuperValue* value)
{
    value->m_preparedIn = m_generation;
    value->m_journalSlot = kReplayedSlot;
}

void TNLSuperValueHandler::Enter(TNLSuperValue* value)
{
    if (!m_lazy || (Settled(value) && value->m_journalSlot >= 0))
        return;
    value->m_preparedIn = m_generation;
    value->m_journalSlot = int32_t(m_journal.size());
    m_journal.push_back(value);
}

void TNLSuperValueHandler::PrepareValue(TNLSuperValue* value, bool setChange)
{
    if (!m_lazy) {
        value->BeginPrepare(setChange);
        return;
    }
    // journaled first: a preparation that fails half-way is rolled back with the rest
    Enter(value);
    // A node it holds is prepared value by value as the change reaches it; a new subtree
    // (prepared as changed) is prepared whole, with the copies its values make.
    const int32_t holder = setChange ? 0 : 1;
    m_preparingHolder += holder;
    ScopeExit done([this, holder] { m_preparingHolder -= holder; });
    value->BeginPrepare(setChange);
}

void TNLSuperValueHandler::KeepNodeStates(TNLCustomNode* node)
{
    if (m_lazy && !node->KeepsStatesFor(m_generation))
        m_journalNodes.push_back(node);
    node->KeepStatesFor(m_generation);
}

void TNLSuperValueHandler::PrepareRemaining(TNLCustomNode* node)
{
    if (!node)
        return;
    KeepNodeStates(node);
    node->PrepareValidation(false);
    if (TNLSuperValueList* values = node->SuperValueList())
        for (int32_t i = 0; i < values->Count(); ++i) {
            TNLSuperValue* v = values->GetSuperValue(i);
            if (ReplayedUnprepared(v)) {
                PrepareValue(v, false);
                m_inc->ReplayPrepared(v);
            } else if (!Settled(v)) {
                PrepareValue(v, false);
            }
            PrepareRemaining(v->OutsideNode());
        }
    for (int32_t i = 0; i < node->GetCount(); ++i)
        PrepareRemaining(node->GetItem(i));
}

void TNLSuperValueHandler::EndLazyPreparation(TNLCustomNode* root)
{
    if (!m_lazy)
        return;
    PrepareRemaining(root);
    m_lazy = false;
}

void TNLSuperValueHandler::RecomputeJournalNodeStates()
{
    // The nodes whose states may differ from the committed ones: the owners of the journaled
    // values (and of the values the passes work), the nodes those values hold, the nodes
    // prepared, and their ancestors up to the root. Worked out from the deepest up, each from
    // its own values and its children's states.
    TNLCustomNode* const root = m_root;
    std::unordered_map<TNLCustomNode*, int32_t> depth;
    std::vector<TNLCustomNode*> chain;
    const auto add = [&](TNLCustomNode* node) {
        chain.clear();
        for (TNLCustomNode* n = node; n; n = n->Parent()) {
            if (depth.contains(n)) {
                // known already: the chain below it hangs from there
                int32_t d = depth[n];
                for (auto it = chain.rbegin(); it != chain.rend(); ++it)
                    depth[*it] = ++d;
                return;
            }
            chain.push_back(n);
            if (n == root) {
                int32_t d = -1;
                for (auto it = chain.rbegin(); it != chain.rend(); ++it)
                    depth[*it] = ++d;
                return;
            }
        }
        // not below the root (taken out of the tree): the passes do not look at it
    };
    const auto addValue = [&](TNLSuperValue* v) {
        if (!v)
            return;
        TNLCustomNode* owner = v->Owner();
        add(owner);
        if (TNLCustomNode* outside = v->OutsideNode()) {
            add(outside);
            // a held node counts below its holder's owner even when its parent is not that
            if (!depth.contains(outside) && depth.contains(owner))
                depth[outside] = depth[owner] + 1;
        }
    };
    for (TNLSuperValue* v : m_journal)
        addValue(v);
    if (m_inc)
        for (const auto& [v, e] : m_inc->entries)
            addValue(v);
    for (size_t i = 0; i < m_journalNodes.size(); ++i) // KeepNodeStates below may add to it
        if (TNLCustomNode* n = m_journalNodes[i])
            add(n);
    std::vector<std::pair<int32_t, TNLCustomNode*>> order;
    order.reserve(depth.size());
    for (const auto& [n, d] : depth)
        order.emplace_back(d, n);
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [d, node] : order) {
        KeepNodeStates(node);
        SetNodeStates(node, [](const TNLCustomNode* child) { return std::pair{child->Valid(), child->Changed()}; });
    }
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
        m_validatedCount = 0;
        const bool full = ValidateChange(root);
        if (!m_checkFindings.empty()) {
            // A callback read what it did not ask for: the change is refused and the test that
            // made it fails with the values named.
            QString text = u"The incremental passes differ from the full ones:"_s;
            for (const QString& f : m_checkFindings)
                text += u"\n  "_s + f;
            qCritical("%s", qPrintable(text));
            m_state = TNLSVHandlerState::svhsReject;
            m_inc->ClearUpdate();
            RollbackUpdate(root);
            throw Exception(text);
        }
        if (m_updateMessageList->GetCount() > 0) {
            if (OnShowMessages) {
                try {
                    OnShowMessages(m_updateMessageList, takeOver);
                } catch (...) {
                    // A dialog that failed took nothing over: left prepared, the values would
                    // read as changed without ever being committed.
                    m_state = TNLSVHandlerState::svhsReject;
                    if (m_inc)
                        m_inc->ClearUpdate();
                    RollbackUpdate(root);
                    throw;
                }
            }
            else if (m_updateMessageList->GetMessageCount(TNLMessageState::msStrictError) > 0)
                takeOver = false; // nobody to ask: a change that cannot be carried out is refused
        }
        if (takeOver) {
            m_state = TNLSVHandlerState::svhsTakeOver;
            if (m_inc)
                m_inc->Keep(root, full);
            CommitUpdate(root); // reads the values that took their last result
            if (m_inc)
                m_inc->ClearUpdate();
            PublishMessages(root);
        } else {
            m_state = TNLSVHandlerState::svhsReject;
            if (m_inc)
                m_inc->ClearUpdate();
            RollbackUpdate(root);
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
    m_lazy = false;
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

bool TNLSuperValueHandler::ValidateChange(TNLCustomNode* root)
{
    m_checkFindings.clear();
    if (!m_inc) {
        RunPasses(root);
        return true;
    }
    TIncremental& inc = *m_inc;
    inc.ClearUpdate();
    inc.messagesBefore = m_updateMessageList->GetCount();
    ScopeExit stopRecording([&inc] {
        inc.recording = false;
        inc.running = false;
    });
    bool full = m_isUpdateAll || !inc.knownRoots.contains(root);
    if (!full && !ForEachValidatedValue(root, [&inc](TNLSuperValue* v) { inc.Classify(v); })) {
        EndLazyPreparation(root);
        inc.ResetForFullPasses(root); // a child marked invalid: only the full passes tell
        full = true;
    }
    if (full) {
        EndLazyPreparation(root);
        inc.ClearUpdate();
        ForEachValidatedValue(root, [&inc](TNLSuperValue* v) {
            inc.Enter(v, v->UpdateStates(), false).Status = TIncremental::TStatus::Done;
        });
        inc.recording = true;
        RunPasses(root);
        return true;
    }
    inc.recording = true;
    inc.running = true;
    inc.stopped = false;
    inc.Run(root);
    inc.running = false;
    const bool unresolved = m_invalidCount > 0 && !inc.stopped;
    if (unresolved) {
        // Values left invalid: a read that was not recorded kept one waiting. The full passes
        // decide; the checking mode names the values.
        inc.diagnosticRoot = root;
        if (m_checkIncremental)
            for (TNLSuperValue* v : inc.work)
                if (v && !v->IsChecked())
                    m_checkFindings.push_back(Format(u"%s: %s: left invalid (pass %d)%s",
                                                     {v->Owner() ? v->Owner()->GetName() + u" ("_s + v->Owner()->ClassName() + u")"_s : QString(),
                                                      v->GetName(), v->MinPass(), inc.InvalidInputsText(v)}));
    } else if (!m_checkIncremental && !m_abort) {
        return false;
    }
    EndLazyPreparation(root); // the full passes work on the whole tree
    // A strict error of the incremental passes refuses the change only when the full passes
    // give it too: a value whose input is scheduled again may have met it on the input's
    // earlier result.
    const bool aborted = inc.stopped;
    const bool compare = m_checkIncremental && !aborted && !unresolved;
    const auto incremental = compare ? inc.Snapshot(root) : decltype(inc.Snapshot(root)){};
    inc.ResetForFullPasses(root);
    RunPasses(root);
    // Passes that stopped part way compare with nothing: a value whose input is scheduled again
    // may meet a strict error on the input's earlier result, and the full passes decide then,
    // as they did here. Values left invalid were named above.
    if (compare) {
        const std::vector<QString> differing = inc.Compare(root, incremental);
        m_checkFindings.insert(m_checkFindings.end(), differing.begin(), differing.end());
    }
    return true;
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
    if (m_lazy) {
        if (!Settled(value) || ReplayedUnprepared(value))
            PrepareValue(value, false); // first scheduled now
        else
            Enter(value); // made in this update: validated as made
    }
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
    ++m_validatedCount;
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
            // A node that a list or object value hands out in place of its prepared one (the
            // committed list after the rollback) was not prepared when the update prepared the
            // value as changed: its values have nothing to go back to.
            if (v->IsUpdating()) {
                v->Rollback();
                v->ClearInit();
            }
            RollbackPrepared(v->OutsideNode()); // what the value kept: its committed side
        }
    for (int32_t i = 0; i < node->GetCount(); ++i)
        RollbackNode(node->GetItem(i));
}

void TNLSuperValueHandler::CommitUpdate(TNLCustomNode* root)
{
    if (m_lazy)
        CommitJournal();
    else
        CommitNode(root);
}

void TNLSuperValueHandler::RollbackUpdate(TNLCustomNode* root)
{
    if (m_lazy)
        RollbackJournal();
    else
        RollbackNode(root);
}

void TNLSuperValueHandler::CommitJournal()
{
    TQuestionIndex questions(*m_updateMessageList);
    ScopeExit deleteDropped([&questions] { questions.DeleteDropped(); });
    // The values that took their last result are not committed (nothing of theirs changed),
    // but their last question goes as a committed value's does.
    if (m_inc)
        for (TNLSuperValue* v : m_inc->replayed)
            if (v && ReplayedUnprepared(v))
                questions.DropLastQuestion(v);
    // By index: a commit may free values further on (their slots are emptied then).
    for (size_t i = 0; i < m_journal.size(); ++i) {
        TNLSuperValue* v = m_journal[i];
        if (!v)
            continue;
        v->Commit();
        v->ClearInit();
        questions.DropLastQuestion(v);
    }
    deleteDropped.Run();
}

void TNLSuperValueHandler::RollbackJournal()
{
    for (TNLCustomNode* node : m_journalNodes)
        if (node)
            node->RestoreStatesOf(m_generation);
    for (size_t i = 0; i < m_journal.size(); ++i) {
        TNLSuperValue* v = m_journal[i];
        if (!v)
            continue;
        v->Rollback();
        v->ClearInit();
    }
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
