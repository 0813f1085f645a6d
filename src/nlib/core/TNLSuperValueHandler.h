#pragma once

#include "nlib/util/TNLEvent.h"
#include "nlib/core/TObject.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace nlib {

class TNLCustomNode;
class TNLMessageList;
class TNLSuperValue;
enum class TNLMessageState : uint8_t;

enum class TNLSVHandlerState : uint8_t { svhsNone, svhsBeginUpdate, svhsValidation, svhsTakeOver, svhsReject };
NL_DECLARE_TYPE(TNLSVHandlerState)

/// The application's message dialog: shows the messages of a change and answers whether the
/// change is taken over (ATakeOver comes in true).
using TNLShowMessageEvent = TNLEvent<void(TNLMessageList* AMessageList, bool& ATakeOver)>;

/// What one look at a value in a pass gave.
enum class TNLSVTraceResult : uint8_t {
    Valid,     ///< validated, or found valid by its guards
    Invalid,   ///< still invalid: looked at again later
    Waiting,   ///< not looked at before a later pass (its MinPass)
    Abort,     ///< its validation recorded a strict error that ends the passes
    Exception  ///< its validation raised; the passes end
};

struct TNLSVTraceEntry {
    int32_t Pass = 0;
    const TNLSuperValue* Value = nullptr; ///< for identity only: the value may be gone
    QString Caption;                      ///< owner name ": " value caption, as in messages
    TNLSVTraceResult Result = TNLSVTraceResult::Valid;
};

/// The one process-wide driver of value updates (reach it through SuperValueHandler()). A
/// change binds it to the update root of the changed node and opens an update; nested changes
/// join it. The outermost end validates the locked tree in passes until no value is invalid, a
/// strict error ends the run, or a pass brings no value to validity while none waits for a later
/// pass; values still invalid then give the internal error. The collected messages go to
/// OnShowMessages, which answers take-over or rejection; without a dialog a run with a strict
/// error is rejected. Take-over commits every value, drops the last question of each and
/// publishes the messages in the root's message list; rejection rolls every value back.
class TNLSuperValueHandler : public TObject {
    NL_OBJECT(TNLSuperValueHandler, TObject)
public:
    TNLSuperValueHandler();
    ~TNLSuperValueHandler() override;

    /// Exception "SuperValueHandler is locked with %s: %s" when a root is bound.
    void LockRoot(TNLCustomNode* root);
    void UnLockRoot();
    bool IsLocked() const { return m_root != nullptr; }
    TNLCustomNode* Root() const { return m_root; }

    /// Rebinds to `root` and opens (or joins) the update.
    void BeginUpdate(TNLCustomNode* root);
    /// Exception "SuperValueHandler not locked" without a root; the first opens the update and
    /// prepares the whole tree.
    void BeginUpdate();
    /// The outermost end validates and answers whether the change was taken over.
    bool EndUpdate();
    /// A full validation of `root` at once; refused with an exception while an update is open.
    bool Update(TNLCustomNode* root);
    /// As Update, with every node and value counting as changed.
    bool UpdateAll(TNLCustomNode* root);
    /// Prepares a node inserted into the tree during an open update.
    void PrepareNode(TNLCustomNode* node, bool setChange);
    /// Appends a message of the value (none: a "SYSTEM" message); a strict error ends the passes.
    void CreateMessage(TNLSuperValue* superValue, TNLMessageState state, const QString& message, bool hidden);

    TNLSVHandlerState State() const { return m_state; }
    bool IsUpdating() const { return m_updateCount > 0; }
    int32_t UpdateCount() const { return m_updateCount; }
    int32_t PassCount() const { return m_passCount; }
    /// Seconds the passes of the last run took.
    double ValidateTime() const { return m_validateTime; }
    /// The messages of the running (or last) update.
    TNLMessageList* UpdateMessageList() const { return m_updateMessageList; }
    /// While false, BeginUpdate, EndUpdate, Update and UpdateAll do nothing (the last three
    /// answer false). Enabling with no update open drops a root bound meanwhile.
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool on);

    /// Called with the handler after each take-over or rejection.
    TNLEvent<void(TObject* ASender)> OnChange;
    TNLShowMessageEvent OnShowMessages;

    /// The trace of the last run: one entry per value looked at in a pass, in order.
    void SetTraceEnabled(bool on) { m_traceEnabled = on; }
    bool TraceEnabled() const { return m_traceEnabled; }
    const std::vector<TNLSVTraceEntry>& Trace() const { return m_trace; }
    /// One line per entry: "<pass> <result> <caption>".
    QString TraceText() const;

    /// Incremental passes: an update validates the values it wrote, the new ones and those that
    /// read (through the guards) a value whose result changed; every other value takes the
    /// result of its last validation (update states, error codes, messages) without its
    /// callback running. A full update (UpdateAll, a root seen first) validates everything and
    /// records who reads whom; values left invalid send the change through the full passes.
    /// Off by default: callbacks that read what they do not ask for (plain fields, automatic
    /// modes, node states) still make results differ. KP7_INCREMENTAL=1 turns it on for a new
    /// handler.
    void SetIncremental(bool on);
    bool Incremental() const { return m_incremental; }
    /// Checking mode (implies incremental passes): after the incremental passes the full passes
    /// run over the same change; when a value's content, update states, error codes or messages
    /// differ, or a value was left invalid, the change is refused and an Exception names every
    /// such value. KP7_CHECK_INCREMENTAL=1 turns it on for a new handler.
    void SetCheckIncremental(bool on);
    bool CheckIncremental() const { return m_checkIncremental; }
    /// What the last check found, one line per value ("owner: caption: what differs").
    const std::vector<QString>& CheckFindings() const { return m_checkFindings; }
    /// The number of callbacks the last run called (a callback called again in a later pass
    /// counts again).
    int32_t ValidatedCount() const { return m_validatedCount; }

    /// Called by the guards of `reader` while it is validated: it read `input`.
    static void NoteRead(const TNLSuperValue* reader, const TNLSuperValue* input);
    static void NoteRead(const TNLSuperValue* reader, const TNLCustomNode* input);
    /// Called when a value opens a change while the passes run (a callback writes it).
    static void NoteWrite(TNLSuperValue* value);
    /// Called by the destructors: the tables keep no pointer to a freed value or node.
    static void Forget(const TNLSuperValue* value);
    static void Forget(const TNLCustomNode* node);

    /// Lazy preparation. With the incremental passes on a root they know, an update prepares
    /// no value at its start: a value is prepared when it is first written (BeginChange, the
    /// prepared-state setters) or first scheduled for validation, and enters the update's
    /// journal; values the passes give their last result stay as they are. Commit and rollback
    /// walk the journal, and node states are worked out again only for the owners of what it
    /// holds and their ancestors. Every other update prepares the whole tree at its start.
    static void EnsurePrepared(TNLSuperValue* value);
    /// Called by the constructor: a value made during a lazily prepared update is new to it
    /// (validated as made, never prepared).
    static void NoteCreated(TNLSuperValue* value);
    /// True while the running update prepares lazily.
    bool LazyPreparation() const { return m_lazy; }
    /// The values the running (or last) lazily prepared update journaled, freed ones left out.
    int32_t JournalCount() const;

    struct TIncremental;

private:
    void StartUpdate();
    void PrepareNodeValues(TNLCustomNode* node, bool setChange);
    /// Prepares one value for the running update and journals it.
    void PrepareValue(TNLSuperValue* value, bool setChange);
    /// Puts a value the running update validates or prepared into the journal (once).
    void Enter(TNLSuperValue* value);
    /// Remembers the node's states for a rollback (and journals the node) before they change.
    void KeepNodeStates(TNLCustomNode* node);
    /// Ends lazy preparation: every value below `node` not yet prepared is prepared now (a
    /// value that took its last result takes it again, prepared), so that the full passes and
    /// the tree walks of commit and rollback see the update as if it had prepared all.
    void PrepareRemaining(TNLCustomNode* node);
    /// The node states of the journal's owners and their ancestors, from their values and
    /// children, as the incremental passes set them.
    void RecomputeJournalNodeStates();
    bool Settled(const TNLSuperValue* value) const;
    bool ReplayedUnprepared(const TNLSuperValue* value) const;
    void MarkReplayed(TNLSuperValue* value);
    /// PrepareRemaining, then the tree walks of the full preparation take over.
    void EndLazyPreparation(TNLCustomNode* root);
    void CommitJournal();
    void RollbackJournal();
    /// Commit or rollback: by the journal while preparing lazily, else over the tree.
    void CommitUpdate(TNLCustomNode* root);
    void RollbackUpdate(TNLCustomNode* root);
    bool RunValidation();
    /// The passes of the outermost end: the full ones, or the incremental ones (then the full
    /// ones after them in the checking mode). True when every value was validated.
    bool ValidateChange(TNLCustomNode* root);
    void RunPasses(TNLCustomNode* root);
    void ValidateNode(TNLCustomNode* node);
    /// True when the value is done (valid, checked before, waiting or ending the run).
    bool ValidateValue(TNLSuperValue* value, bool& valuesValid, bool& valuesChanged);
    void CommitNode(TNLCustomNode* node);
    void RollbackNode(TNLCustomNode* node);
    /// The part of RollbackNode for a node a value holds apart from the children: only what
    /// this update prepared goes back.
    void RollbackPrepared(TNLCustomNode* node);
    void PublishMessages(TNLCustomNode* root);
    void AddTrace(TNLSuperValue* value, TNLSVTraceResult result);
    void RefuseInsideBracket(const char16_t* what) const;

    TNLCustomNode* m_root = nullptr;
    TNLSVHandlerState m_state = TNLSVHandlerState::svhsNone;
    int32_t m_updateCount = 0;
    /// Counts the updates, so that a node knows whether the states it kept are of this one.
    uint32_t m_generation = 0;
    int32_t m_minPass = 0;
    int32_t m_passCount = 0;
    int32_t m_invalidCount = 0;
    int32_t m_checkedCount = 0;
    bool m_isUpdateAll = false;
    double m_validateTime = 0;
    bool m_abort = false;
    TNLMessageList* m_updateMessageList;
    bool m_enabled = true;
    bool m_resetMinPass = false;
    bool m_exceptionReported = false;
    bool m_traceEnabled = false;
    std::vector<TNLSVTraceEntry> m_trace;
    bool m_incremental = false;
    bool m_checkIncremental = false;
    int32_t m_validatedCount = 0;
    std::vector<QString> m_checkFindings;
    std::unique_ptr<TIncremental> m_inc;
    bool m_lazy = false;
    // While a lazily prepared value is prepared: the nodes it holds are prepared when reached.
    int32_t m_preparingHolder = 0;
    std::vector<TNLSuperValue*> m_journal;
    std::vector<TNLCustomNode*> m_journalNodes;
};

/// The process-wide handler; Exception when the value layer is not started.
TNLSuperValueHandler& SuperValueHandler();
/// Creates the handler (InitNLibCore does); a handler that exists is replaced by a new one.
void CreateSuperValueHandler();
void FreeSuperValueHandler();

} // namespace nlib
