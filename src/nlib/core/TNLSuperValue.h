#pragma once

#include "nlib/core/RttiDecl.h"
#include "nlib/util/TNLEvent.h"
#include "nlib/core/TNLSet.h"
#include "nlib/core/TObject.h"
#include "nlib/core/TValue.h"
#include "nlib/util/ScopeExit.h"

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace nlib {

class FormatArg;
class PropertyInfo;
class TNLCustomNode;
class TNLSuperValue;
class TNLSuperValueList;
enum class TNLMessageState : uint8_t;

enum class TNLSVUpdateState : uint8_t {
    svusInit, svusUpdating, svusChecked, svusValid, svusChanged, svusUserChanged, svusValidateChanged
};
NL_DECLARE_TYPE(TNLSVUpdateState)
using TNLSVUpdateStates = TNLSet<TNLSVUpdateState>;
NL_DECLARE_TYPE(TNLSVUpdateStates)

enum class TNLSVState : uint8_t { svsEnabled, svsVisible, svsDefault, svsAutoMode, svsAllowUserChange };
NL_DECLARE_TYPE(TNLSVState)
using TNLSVStates = TNLSet<TNLSVState>;
NL_DECLARE_TYPE(TNLSVStates)

/// The error codes a value reported in one update.
struct TErrorIDs : std::vector<int32_t> {};
NL_DECLARE_TYPE(TErrorIDs)

/// The validate callback: sets AValid when the value's inputs were valid and its content is
/// settled; left false, the value is validated again later.
using TNLValidateEvent = TNLEvent<void(TNLSuperValue* ASender, bool& AValid)>;
using TNLNotifyEvent = TNLEvent<void(TObject* ASender)>;

/// A self-validating property value owned by a node. It keeps a committed (current) and a
/// prepared side of its states (the kinds add the content), update states, a validate callback
/// and the error codes it reported. It is never changed in place: a setter opens a change
/// (BeginChange), which binds the value handler to the update root of the owner and prepares
/// the whole tree, writes the prepared side and closes the change (EndChange); when the
/// outermost change closes, the handler validates the tree in passes and commits or rolls back
/// every value. Reads see the prepared side while the value IsPrepare, else the current side.
///
/// A kind's setter:
///     InChange([&] { m_prepare = v; });
class TNLSuperValue : public TObject {
    NL_OBJECT(TNLSuperValue, TObject)
private:
    // The members every pass of an update reads or writes come first, in the object's first
    // cache line, the callback in the second and the two error-code lists together in the
    // third: a module of a million values is swept several times per change, and each line
    // more per value is read from memory again in every sweep. The texts and the change event
    // fill the rest.
    TNLSVUpdateStates m_updateStates{TNLSVUpdateState::svusInit, TNLSVUpdateState::svusChanged};
    TNLSVUpdateStates m_prevUpdateStates;
    TNLSVStates m_prepareStates{TNLSVState::svsEnabled, TNLSVState::svsVisible, TNLSVState::svsAutoMode};
    TNLSVStates m_currentStates{TNLSVState::svsEnabled, TNLSVState::svsVisible, TNLSVState::svsAutoMode};
    TNLCustomNode* m_owner = nullptr;
    int32_t m_minPass = 0;
    int32_t m_sortIndex = 0;
    bool m_silentMode = false;
    // The caption is stored when it is first asked for (a message of the update may ask): a
    // refused change takes back one stored in its update.
    bool m_captionUnsetBeforeUpdate = false;
    // The update that last prepared, made or replayed the value (read with the update states
    // when an update first meets it), and its place in that update's journal (negative: none);
    // the handler commits and rolls back the journal.
    uint32_t m_preparedIn = 0;
    int32_t m_journalSlot = -1;
    // The passes move MinPass on: a refused change puts back the one of before.
    int32_t m_keptMinPass = 0;

public:
    /// The factories of the registry create values with their owner.
    using ParentCtorArg = TNLCustomNode;

    /// Registers with the owner's value list (created when the owner has none).
    explicit TNLSuperValue(TNLCustomNode* owner = nullptr);
    TNLSuperValue(TNLCustomNode* owner, const TNLValidateEvent& validate);
    TNLSuperValue(TNLCustomNode* owner, const TNLValidateEvent& validate, const QString& caption);
    TNLSuperValue(TNLCustomNode* owner, const TNLValidateEvent& validate, bool allowUserChange);
    TNLSuperValue(TNLCustomNode* owner, const TNLValidateEvent& validate, bool allowUserChange, const QString& caption);
    /// Leaves the owner's value list.
    ~TNLSuperValue() override;

    TNLCustomNode* Owner() const { return m_owner; }
    /// Used by the value list when it frees the values.
    void ClearOwner() { m_owner = nullptr; }

    TNLValidateEvent OnValidate;

private:
    QString m_displayFormat;
    TErrorIDs m_currentErrorIDs;
    TErrorIDs m_prepareErrorIDs;
    // What PrevUpdateStates was before the running update: a refused change puts it back.
    TNLSVUpdateStates m_keptPrevUpdateStates;

public:
    TNLNotifyEvent OnChange;

private:
    QString m_caption;

public:

    bool SilentMode() const { return m_silentMode; }
    void SetSilentMode(bool on) { m_silentMode = on; }
    int32_t MinPass() const { return m_minPass; }
    void SetMinPass(int32_t pass) { m_minPass = pass; }
    int32_t SortIndex() const { return m_sortIndex; }
    const QString& DisplayFormat() const { return m_displayFormat; }
    void SetDisplayFormat(const QString& format) { m_displayFormat = format; }
    TNLSVUpdateStates UpdateStates() const { return m_updateStates; }
    TNLSVUpdateStates PrevUpdateStates() const { return m_prevUpdateStates; }
    TNLSVStates PrepareStates() const { return m_prepareStates; }
    TNLSVStates CurrentStates() const { return m_currentStates; }
    const TErrorIDs& CurrentErrorIDs() const { return m_currentErrorIDs; }
    const TErrorIDs& PrepareErrorIDs() const { return m_prepareErrorIDs; }

    // -- update states
    bool IsUpdating() const { return Has(TNLSVUpdateState::svusUpdating); }
    bool IsValid() const { return Has(TNLSVUpdateState::svusValid); }
    bool IsInvalid() const { return !IsValid(); }
    bool IsChecked() const { return Has(TNLSVUpdateState::svusChecked); }
    bool IsChanged() const { return Has(TNLSVUpdateState::svusChanged); }
    bool IsUnchanged() const { return !IsChanged(); }
    bool IsUserChanged() const { return Has(TNLSVUpdateState::svusUserChanged); }
    bool IsPrepare() const { return IsUpdating() && IsChanged(); }
    bool IsError() const { return IsChecked() && !IsValid(); }
    bool IsInit() const { return Has(TNLSVUpdateState::svusInit); }
    /// True opens and closes a change (a disabled value outside the validation refuses it);
    /// false only clears the changed state.
    void SetIsChanged(bool changed);

    // -- value states (prepared side while IsPrepare, else current)
    bool Enabled() const { return States().Contains(TNLSVState::svsEnabled); }
    bool Visible() const { return States().Contains(TNLSVState::svsVisible); }
    bool Default() const { return States().Contains(TNLSVState::svsDefault); }
    bool AutoMode() const { return States().Contains(TNLSVState::svsAutoMode); }
    bool AllowUserChange() const { return States().Contains(TNLSVState::svsAllowUserChange); }
    /// Write the prepared side and mark the value changed without opening a change: meant for
    /// validate callbacks.
    void SetEnabled(bool on) { SetPrepareState(TNLSVState::svsEnabled, on); }
    void SetVisible(bool on) { SetPrepareState(TNLSVState::svsVisible, on); }
    void SetDefault(bool on) { SetPrepareState(TNLSVState::svsDefault, on); }
    /// Switches automatic mode inside a change of its own; outside the validation it counts as
    /// a user change.
    void SetAutoMode(bool on);

    // -- naming through the owner's property that holds this value
    /// The name of that property; the class name when no property of the owner holds it.
    QString GetName() const;
    QString Name() const { return GetName(); }
    /// The stored caption, else (and then stored) the property's Caption attribute text or its
    /// name, else the class name; empty without owner.
    virtual QString GetCaption();
    virtual void SetCaption(const QString& caption);
    QString Caption() { return GetCaption(); }
    /// The property's Description attribute text; empty when there is none.
    QString Description() const;

    // -- content (none in the base)
    virtual const TypeInfo* GetValueType() const { return nullptr; }
    virtual const TypeInfo* GetValueRttiType() const { return nullptr; }
    const TypeInfo* ValueType() const { return GetValueType(); }
    const TypeInfo* ValueRttiType() const { return GetValueRttiType(); }
    virtual TValue GetValue() const { return {}; }
    virtual void SetValue(const TValue& value) {}
    virtual TValue GetCurrentValue() const { return {}; }
    virtual TValue GetPrepareValue() const { return {}; }
    TValue Value() const { return GetValue(); }
    TValue CurrentValue() const { return GetCurrentValue(); }
    TValue PrepareValue() const { return GetPrepareValue(); }
    /// The text of a content by the kind of GetValueType: numbers in decimal, floats with "%f"
    /// (two decimals, the default decimal separator), enumerations by member name, texts as
    /// they are, objects by class name ("nil" for none); empty otherwise.
    virtual QString ValueToText(const TValue& value) const;
    virtual QString GetValueAsText() const { return ValueToText(GetValue()); }
    virtual QString GetCurrentValueAsText() const { return ValueToText(GetCurrentValue()); }
    virtual QString GetPrepareValueAsText() const { return ValueToText(GetPrepareValue()); }
    QString ValueAsText() const { return GetValueAsText(); }
    QString CurrentValueAsText() const { return GetCurrentValueAsText(); }
    QString PrepareValueAsText() const { return GetPrepareValueAsText(); }
    virtual void ClearValue() {}

    // -- the change protocol
    /// Opens a change: false (and nothing else) for a disabled value changed from outside the
    /// validation; otherwise binds the handler to the owner's update root when it is unbound,
    /// opens an update there and starts the prepared content from the current one.
    virtual bool BeginChange();
    /// Closes the change; from outside the validation it ends automatic mode and marks the
    /// value user-changed. True when the outermost change was taken over.
    virtual bool EndChange();
    /// Copies the current into the prepared content; nothing in the base.
    virtual void InitPrepareValue() {}

    // -- validation, called by the handler
    /// Also prepares the nodes of the OutsideNode, if any.
    virtual void BeginPrepare(bool setChange);
    /// A node this value holds that is not among its owner's children (a list or an object of
    /// its own); the handler validates, commits and rolls it back together with the owner's
    /// values. None here.
    virtual TNLCustomNode* OutsideNode() const { return nullptr; }
    /// Once per value and pass: runs the callback unless already checked. ESVInvalid becomes a
    /// strict error and ends here; another Exception becomes a strict error, marks the value
    /// checked (IsError) and is raised again.
    void Validate();
    virtual bool DoValidate();
    virtual void Commit();
    /// Back to the states of before the update: the update states, the previous ones, the
    /// prepared side of the value states, MinPass, and no caption stored when none was before.
    virtual void Rollback();
    virtual void ClearInit();

    // -- guards for validate callbacks (self is the value being validated)
    /// True when an input is invalid (the scan stops there); each changed input before it
    /// marks self svusValidateChanged. Null entries are skipped.
    bool CheckAbort(std::initializer_list<TNLSuperValue*> inputs);
    bool CheckAbort(const std::vector<TNLSuperValue*>& inputs);
    bool CheckAbort(TNLSuperValue* input);
    bool CheckAbort(const TNLSuperValueList* inputs);
    /// True when the node is not valid; a changed node marks self svusValidateChanged.
    bool CheckAbort(const TNLCustomNode* input);
    /// True (with valid = true) when nothing is to be recomputed: neither self nor an input
    /// checked before changed.
    bool CheckAbort(bool& valid);
    /// True with valid = false when an input is invalid, else as CheckAbort(valid).
    bool CheckAbort(bool& valid, std::initializer_list<TNLSuperValue*> inputs);
    bool CheckAbort(bool& valid, TNLSuperValue* input);
    /// True (with valid = true) when the value is not in automatic mode: the user's content stands.
    bool CheckAutoMode(bool& valid);

    // -- messages of the running update
    void Info(const QString& message);
    void Question(const QString& message);
    void Warning(const QString& message);
    /// Hidden when the code was reported at the last committed update; the code is remembered.
    void Error(int32_t errorID, const QString& message);
    /// Never silenced; ends the validation.
    void StrictError(const QString& message);
    void Info(QStringView format, std::initializer_list<FormatArg> args);
    void Question(QStringView format, std::initializer_list<FormatArg> args);
    void Warning(QStringView format, std::initializer_list<FormatArg> args);
    void Error(int32_t errorID, QStringView format, std::initializer_list<FormatArg> args);
    void StrictError(QStringView format, std::initializer_list<FormatArg> args);

    /// Start-up: the object streams create values (of any kind) with their owner.
    static void RegisterObjectCreator();

    // -- brackets on the process-wide handler
    static void BeginUpdate(TNLCustomNode* root);
    /// Opens a bracket on the update root of the owner.
    void BeginUpdate();
    static bool Update(TNLCustomNode* root);
    static bool UpdateAll(TNLCustomNode* root);
    /// True when the outermost end took the change over.
    static bool EndUpdate();

protected:
    TNLSVStates States() const { return IsPrepare() ? m_prepareStates : m_currentStates; }
    bool Has(TNLSVUpdateState s) const { return m_updateStates.Contains(s); }
    void Include(TNLSVUpdateState s) { m_updateStates.Include(s); }
    void Exclude(TNLSVUpdateState s) { m_updateStates.Exclude(s); }
    void SetSortIndex(int32_t index) { m_sortIndex = index; }
    /// `held` when it is not among the owner's children (an OutsideNode), else nullptr.
    TNLCustomNode* HeldOutside(TNLCustomNode* held) const;

    /// Runs `change` (which writes the prepared side) inside one change, closed on an exception
    /// too. False, and `change` not run, when no change could be opened.
    template<class F> bool InChange(F&& change)
    {
        if (!BeginChange())
            return false;
        {
            ScopeExit close([this] { EndChange(); });
            change();
            close.Run();
        }

        return true;

    }
    /// InChange with `clearMode` set while it runs, so that opening the change does not copy the
    /// committed content into the prepared one first (InitPrepareValue reads the flag).
    template<class F> void InClearMode(bool& clearMode, F&& change)
    {
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{clearMode};
        clearMode = true;
        InChange(change);
    }

private:
    // The incremental passes give a value the result of its last validation without running it.
    friend struct TNLSVIncrementalAccess;
    // The journal of an update lives in the handler.
    friend class TNLSuperValueHandler;

    void SetPrepareState(TNLSVState s, bool on);
    void Report(TNLMessageState state, const QString& message, bool hidden);
    const PropertyInfo* OwnerProperty() const;

};

} // namespace nlib
