/*
 * Carries a node's value through its change cycle. A setter runs BeginChange, writes the prepared
 * side and calls EndChange, both working on the process-wide handler. During an update
 * BeginPrepare saves the earlier states, Validate runs the callback, and Commit or Rollback
 * settles the result. The callback asks the CheckAbort guards whether its inputs are valid or
 * changed, and reports through the message methods. With svusUpdating and svusChanged both set,
 * the value states are read from the prepared side, otherwise from the current one.
 */
#include "nlib/core/TNLSuperValue.h"

#include "nlib/core/ESuperValue.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLMessage.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/core/TNLSuperValueList.h"
#include "nlib/core/TNLTypeDefList.h"
#include "nlib/util/Format.h"
#include "nlib/util/ScopeExit.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

// True when no update runs or one is merely open. A change made then counts as the user's: Enabled
// can refuse it and it ends automatic mode.
bool OutsideValidation()
{
    const TNLSVHandlerState s = SuperValueHandler().State();
    return s == TNLSVHandlerState::svhsNone || s == TNLSVHandlerState::svhsBeginUpdate;
}

// Keeps an existing lock, so a change nested in another stays with the root that was bound first.
void LockToOwner(TNLCustomNode* owner)
{
    TNLSuperValueHandler& h = SuperValueHandler();
    if (!h.IsLocked())
        h.LockRoot(owner ? owner->GetUpdateRoot() : nullptr); // no owner: BeginUpdate refuses
}

/// A value read from a stream is created with its owner, the parent it is read under.
TObject* CreateSuperValue(const TypeInfo& cls, TObject* parent)
{
    if (!cls.InheritsFrom(TNLSuperValue::StaticType()) || !cls.CanCreateWithParent())
        return nullptr;
    // A null parent passes and gives a value without owner; a parent that is no node is refused.
    if (parent && !dynamic_cast<TNLCustomNode*>(parent))
        return nullptr;
    return cls.CreateWithParent(parent);
}

} // namespace

void TNLSuperValue::RegisterObjectCreator()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    TNLTypeDefList::RegisterObjectCreator(TNLSuperValue::StaticType(), &CreateSuperValue);
}

TNLSuperValue::TNLSuperValue(TNLCustomNode* owner) : m_owner(owner)
{
    // Stands before the owner test so that the handler hears of values without owner too.
    TNLSuperValueHandler::NoteCreated(this);
    if (!m_owner)
        return;
    if (!m_owner->SuperValueList())
        m_owner->SetSuperValueList(new TNLSuperValueList);
    m_owner->SuperValueList()->Add(this);
}

TNLSuperValue::TNLSuperValue(TNLCustomNode* owner, const TNLValidateEvent& validate) : TNLSuperValue(owner)
{
    OnValidate = validate;
}

TNLSuperValue::TNLSuperValue(TNLCustomNode* owner, const TNLValidateEvent& validate, const QString& caption)
    : TNLSuperValue(owner, validate)
{
    SetCaption(caption);
}

TNLSuperValue::TNLSuperValue(TNLCustomNode* owner, const TNLValidateEvent& validate, bool allowUserChange)
    : TNLSuperValue(owner, validate)
{
    // Set on both sides, so the flag reads the same inside and outside an update and no change has
    // to be opened for it.
    if (allowUserChange) {
        m_prepareStates.Include(TNLSVState::svsAllowUserChange);
        m_currentStates.Include(TNLSVState::svsAllowUserChange);
    }
}

TNLSuperValue::TNLSuperValue(TNLCustomNode* owner, const TNLValidateEvent& validate, bool allowUserChange,
                             const QString& caption)
    : TNLSuperValue(owner, validate, allowUserChange)
{
    SetCaption(caption);
}

TNLSuperValue::~TNLSuperValue()
{
    TNLSuperValueHandler::Forget(this);
    // The owner is already null when the list itself frees its values (ClearOwner), so the value
    // does not take itself out of a list being emptied.
    if (m_owner && m_owner->SuperValueList())
        m_owner->SuperValueList()->Delete(this);
    m_owner = nullptr;
}

void TNLSuperValue::SetIsChanged(bool changed)
{
    if (!changed) {
        Exclude(TNLSVUpdateState::svusChanged);
        return;
    }
    // No content is written in between, yet EndChange marks the value changed, which is enough to
    // have it validated as such.
    if (BeginChange())
        EndChange();
}

void TNLSuperValue::SetPrepareState(TNLSVState s, bool on)
{
    TNLSuperValueHandler::EnsurePrepared(this); // a callback writes another value's states
    if (on)
        m_prepareStates.Include(s);
    else
        m_prepareStates.Exclude(s);
    // Without this mark States() would go on reading the current side and the new state would not
    // show during the update.
    Include(TNLSVUpdateState::svusChanged);
}

void TNLSuperValue::SetAutoMode(bool on)
{
    if (on == AutoMode())
        return;
    LockToOwner(m_owner);
    ScopedUpdate update(SuperValueHandler());
    TNLSuperValueHandler::EnsurePrepared(this); // before the prepared states are written
    // As a scope guard this also runs when an exception leaves the method. SetIsChanged goes
    // through EndChange, which drops svsAutoMode from the prepared states only if the current
    // states hold it, so a mode switched on from a committed off survives.
    ScopeExit markChanged([this] {
        SetIsChanged(true);
        if (OutsideValidation())
            Include(TNLSVUpdateState::svusUserChanged);
    });
    if (on)
        m_prepareStates.Include(TNLSVState::svsAutoMode);
    else
        m_prepareStates.Exclude(TNLSVState::svsAutoMode);
    // Must come before the bracket ends: the change nests in the open update and is marked by the
    // time the outermost end starts the validation.
    markChanged.Run();
    update.End();
}


// ---- naming -----------------------------------------------------------------------------------

const PropertyInfo* TNLSuperValue::OwnerProperty() const
{
    if (!m_owner)
        return nullptr;
    const QString& className = ClassName();
    // The type name is compared first, so only getters of matching properties are called; the
    // pointer then tells apart several properties of one class. The names must be equal, so a
    // property declared with a base class of the value is passed over and GetName falls back to
    // the class name.
    for (const PropertyInfo* p : m_owner->ClassType().AllProperties()) {
        if (!p->IsReadable() || p->PropertyType().Name() != className)
            continue;
        if (p->GetValue(m_owner).AsObject() == this)
            return p;
    }
    return nullptr;
}

QString TNLSuperValue::GetName() const
{
    if (const PropertyInfo* p = OwnerProperty())
        return p->Name();
    return ClassName();
}

QString TNLSuperValue::GetCaption()
{
    if (!m_caption.isEmpty() || !m_owner)
        return m_caption;
    QString caption = ClassName();
    if (const PropertyInfo* p = OwnerProperty()) {
        const CaptionAttribute* a = p->Attribute<CaptionAttribute>();
        caption = a ? a->Caption() : p->Name();
    }
    // An empty m_caption counts as not set: after SetCaption with an empty text the next call
    // derives the caption again.
    m_caption = caption;
    return m_caption;
}

void TNLSuperValue::SetCaption(const QString& caption)
{
    // The caption has no prepared side; it is replaced at once, without opening an update.
    m_caption = caption;
    Include(TNLSVUpdateState::svusChanged);
}

QString TNLSuperValue::Description() const
{
    if (const PropertyInfo* p = OwnerProperty())
        if (const DescriptionAttribute* a = p->Attribute<DescriptionAttribute>())
            return a->Description();
    return {};
}

QString TNLSuperValue::ValueToText(const TValue& value) const
{
    const TypeInfo* type = GetValueType();
    if (!type)
        return {};
    // The declared type picks the branch, not the content passed in, so an enumeration's ordinal
    // comes out as its name instead of a number.
    switch (type->Kind()) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkInt64:
        return QString::number(value.AsOrdinal());
    case TTypeKind::tkChar:
    case TTypeKind::tkWChar:
    case TTypeKind::tkString:
    case TTypeKind::tkLString:
    case TTypeKind::tkWString:
    case TTypeKind::tkUString:
        return value.AsString();
    case TTypeKind::tkEnumeration:
        return type->EnumName(value.AsOrdinal());
    case TTypeKind::tkFloat:
        return Format(u"%f", {value.AsFloat()});
    case TTypeKind::tkClass: {
        const TObject* object = value.AsObject();
        return object ? object->ClassName() : u"nil"_s;
    }
    default:
        return {};
    }
}

// ---- change protocol --------------------------------------------------------------------------

bool TNLSuperValue::BeginChange()
{
    // Refused before anything is bound or opened, so the caller owes no EndChange. Validate
    // callbacks may still write a disabled value.
    if (OutsideValidation() && !Enabled())
        return false;
    LockToOwner(m_owner);
    TNLSuperValueHandler& h = SuperValueHandler();
    h.BeginUpdate();
    // The setter calls no EndChange for a change that did not open: close the update here,
    // or the handler would stay open and swallow every later change.
    ScopeExit closeOnFailure([&h] { h.EndUpdate(); });
    TNLSuperValueHandler::EnsurePrepared(this); // the first write of the update prepares it
    if (h.State() == TNLSVHandlerState::svhsValidation)
        TNLSuperValueHandler::NoteWrite(this);
    // Only the first change of an update starts from the current content. With 5 committed, a
    // setter writing 7 marks the value changed; a second setter in the same bracket then finds 7
    // prepared, not 5.
    if (IsUnchanged())
        InitPrepareValue();
    // From here on the update stays open until the caller's EndChange.
    closeOnFailure.Dismiss();

    return true;
}

bool TNLSuperValue::EndChange()
{
    // Marked before EndUpdate, since closing the outermost change validates and settles the value
    // at once.
    Include(TNLSVUpdateState::svusChanged);
    if (OutsideValidation()) {
        // Content entered by the user ends automatic mode, and CheckAutoMode then keeps callbacks
        // from recomputing it. The test looks at the current states, so a mode switched on in this
        // same update is kept.
        if (m_currentStates.Contains(TNLSVState::svsAutoMode))
            m_prepareStates.Exclude(TNLSVState::svsAutoMode);
        Include(TNLSVUpdateState::svusUserChanged);
    }
    return SuperValueHandler().EndUpdate();
}

// ---- validation -------------------------------------------------------------------------------

void TNLSuperValue::BeginPrepare(bool setChange)
{
    // Prepared a second time in the same update (a node that two ways reach), the states of
    // before the update stay the ones to go back to.
    if (!IsUpdating()) {
        m_keptPrevUpdateStates = m_prevUpdateStates;
        m_prevUpdateStates = m_updateStates;
        m_captionUnsetBeforeUpdate = m_caption.isEmpty();
        m_keptMinPass = m_minPass;
    }
    m_prepareErrorIDs.clear();
    // Read before the next line overwrites the states: svusInit is carried over, while the
    // checked, valid and user-changed marks of the last update are dropped.
    const bool init = IsInit();
    m_updateStates = TNLSVUpdateStates{TNLSVUpdateState::svusUpdating};
    if (setChange)
        Include(TNLSVUpdateState::svusChanged);
    if (init)
        Include(TNLSVUpdateState::svusInit);
    if (setChange)
        InitPrepareValue();
    // Discards whatever was written to the prepared states earlier, so a value has to be prepared
    // before its states are written, as SetPrepareState and SetAutoMode do.
    m_prepareStates = m_currentStates;
    if (TNLCustomNode* outside = OutsideNode())
        SuperValueHandler().PrepareNode(outside, setChange);
}

TNLCustomNode* TNLSuperValue::HeldOutside(TNLCustomNode* held) const
{
    // A child is reached through the tree anyway, so it gives nullptr, as does a value without
    // owner.
    return held && m_owner && m_owner->IndexOf(held) < 0 ? held : nullptr;
}

void TNLSuperValue::Validate()
{
    if (IsChecked())
        return;
    try {
        // A false result leaves the value unchecked, so a later pass calls the callback again; a
        // true one makes later calls return at the top.
        if (DoValidate()) {
            Include(TNLSVUpdateState::svusChecked);
            Include(TNLSVUpdateState::svusValid);
        }
    } catch (const ESVInvalid& e) {
        StrictError(e.Message());
    } catch (const Exception& e) {
        // Checked without svusValid is the combination IsError looks for.
        Include(TNLSVUpdateState::svusChecked);
        StrictError(e.Message());
        throw;
    }
}

bool TNLSuperValue::DoValidate()
{
    // The guards called by the callback gather this mark anew in each run. Silent mode likewise
    // lasts only until the next run.
    Exclude(TNLSVUpdateState::svusValidateChanged);
    m_silentMode = false;
    // A callback that never touches the flag leaves the value invalid; a value without callback is
    // valid at once.
    bool valid = false;
    if (OnValidate)
        OnValidate(this, valid);
    else
        valid = true;
    return valid;
}

void TNLSuperValue::Commit()
{
    // Cleared first, so that IsPrepare is false and an OnChange handler reads the committed side.
    // svusChanged stays set until the next BeginPrepare.
    Exclude(TNLSVUpdateState::svusUpdating);
    m_currentStates = m_prepareStates;
    // Replaced, not merged: a code reported in two committed updates in a row is hidden the second
    // time, but after a commit without it, it shows again.
    m_currentErrorIDs = m_prepareErrorIDs;
    m_prepareErrorIDs.clear();
    if (IsChanged() && OnChange)
        OnChange(this);
    // The value is no object of the tree, so its owner reports the change for it.
    if (m_owner)
        m_owner->Change(m_owner, TNLChangeMode::cmChange, -1, QString());
}

void TNLSuperValue::Rollback()
{
    // The order matters: the saved states must be taken back before the next line overwrites them
    // with the older ones. They date from before the update, so svusUpdating goes as well.
    m_updateStates = m_prevUpdateStates;
    m_prevUpdateStates = m_keptPrevUpdateStates;
    m_prepareStates = m_currentStates;
    m_prepareErrorIDs.clear();
    m_minPass = m_keptMinPass;
    if (m_captionUnsetBeforeUpdate)
        m_caption.clear();
}

void TNLSuperValue::ClearInit() { Exclude(TNLSVUpdateState::svusInit); }

// ---- guards -----------------------------------------------------------------------------------

bool TNLSuperValue::CheckAbort(std::initializer_list<TNLSuperValue*> inputs)
{
    for (TNLSuperValue* v : inputs)
        if (CheckAbort(v))
            return true;
    return false;
}

bool TNLSuperValue::CheckAbort(const std::vector<TNLSuperValue*>& inputs)
{
    for (TNLSuperValue* v : inputs)
        if (CheckAbort(v))
            return true;
    return false;
}

bool TNLSuperValue::CheckAbort(TNLSuperValue* input)
{
    if (!input)
        return false;
    // Noted before the tests, so an input that ends the callback is recorded too.
    TNLSuperValueHandler::NoteRead(this, input);
    if (input->IsInvalid())
        return true;
    if (input->IsChanged())
        Include(TNLSVUpdateState::svusValidateChanged);
    return false;
}

bool TNLSuperValue::CheckAbort(const TNLSuperValueList* inputs)
{
    if (!inputs)
        return false;
    for (int32_t i = 0; i < inputs->Count(); ++i)
        if (CheckAbort(inputs->GetSuperValue(i)))
            return true;
    return false;
}

bool TNLSuperValue::CheckAbort(const TNLCustomNode* input)
{
    if (!input)
        return false;
    TNLSuperValueHandler::NoteRead(this, input);
    if (!input->Valid())
        return true;
    if (input->Changed())
        Include(TNLSVUpdateState::svusValidateChanged);
    return false;
}

bool TNLSuperValue::CheckAbort(bool& valid)
{
    // Call this after the inputs were checked, because those guards set the svusValidateChanged
    // mark tested here. A change of the value itself counts like one of an input.
    if (IsChanged())
        Include(TNLSVUpdateState::svusValidateChanged);
    if (Has(TNLSVUpdateState::svusValidateChanged))
        return false;
    valid = true;
    return true;
}

bool TNLSuperValue::CheckAbort(bool& valid, std::initializer_list<TNLSuperValue*> inputs)
{
    // With valid false the value stays unchecked and is tried again in a later pass, when the
    // input may have become valid.
    if (CheckAbort(inputs)) {
        valid = false;
        return true;
    }
    // With two valid inputs of which one changed, the mark is set and this returns false, so the
    // callback recomputes. Had nothing changed, it would return true with valid set and the old
    // content would stand.
    return CheckAbort(valid);
}

bool TNLSuperValue::CheckAbort(bool& valid, TNLSuperValue* input)
{
    if (CheckAbort(input)) {
        valid = false;
        return true;
    }
    return CheckAbort(valid);
}

bool TNLSuperValue::CheckAutoMode(bool& valid)
{
    if (AutoMode())
        return false;
    valid = true;
    return true;
}

// ---- messages ---------------------------------------------------------------------------------

void TNLSuperValue::Report(TNLMessageState state, const QString& message, bool hidden)
{
    SuperValueHandler().CreateMessage(this, state, message, hidden);
}

void TNLSuperValue::Info(const QString& message)
{
    if (!m_silentMode)
        Report(TNLMessageState::msInfo, message, false);
}

void TNLSuperValue::Question(const QString& message)
{
    if (!m_silentMode)
        Report(TNLMessageState::msQuestion, message, false);
}

void TNLSuperValue::Warning(const QString& message)
{
    if (!m_silentMode)
        Report(TNLMessageState::msWarning, message, false);
}

void TNLSuperValue::Error(int32_t errorID, const QString& message)
{
    // A silenced error is not remembered either, so its code does not hide a later message.
    if (m_silentMode)
        return;
    const bool hidden = std::find(m_currentErrorIDs.begin(), m_currentErrorIDs.end(), errorID) != m_currentErrorIDs.end();
    Report(TNLMessageState::msError, message, hidden);
    // Remembered even when hidden, so an error that persists stays hidden in the following
    // updates.
    m_prepareErrorIDs.push_back(errorID);
}

void TNLSuperValue::StrictError(const QString& message) { Report(TNLMessageState::msStrictError, message, false); }

void TNLSuperValue::Info(QStringView format, std::initializer_list<FormatArg> args) { Info(Format(format, args)); }
void TNLSuperValue::Question(QStringView format, std::initializer_list<FormatArg> args)
{
    Question(Format(format, args));
}
void TNLSuperValue::Warning(QStringView format, std::initializer_list<FormatArg> args)
{
    Warning(Format(format, args));
}
void TNLSuperValue::Error(int32_t errorID, QStringView format, std::initializer_list<FormatArg> args)
{
    Error(errorID, Format(format, args));
}
void TNLSuperValue::StrictError(QStringView format, std::initializer_list<FormatArg> args)
{
    StrictError(Format(format, args));
}

// ---- brackets ---------------------------------------------------------------------------------

void TNLSuperValue::BeginUpdate(TNLCustomNode* root) { SuperValueHandler().BeginUpdate(root); }
// Without an owner the handler is given a null root.
void TNLSuperValue::BeginUpdate() { SuperValueHandler().BeginUpdate(m_owner ? m_owner->GetUpdateRoot() : nullptr); }
bool TNLSuperValue::Update(TNLCustomNode* root) { return SuperValueHandler().Update(root); }
bool TNLSuperValue::UpdateAll(TNLCustomNode* root) { return SuperValueHandler().UpdateAll(root); }
bool TNLSuperValue::EndUpdate() { return SuperValueHandler().EndUpdate(); }

// ---- type descriptions ------------------------------------------------------------------------

NL_REGISTER_ENUM(TNLSVUpdateState, "NLib5.SuperValue")
{
    // Listed in the order of the enumerators, from svusInit at 0 to svusValidateChanged at 6; a
    // new enumerator needs its name at the same place.
    e.Names({u"svusInit", u"svusUpdating", u"svusChecked", u"svusValid", u"svusChanged", u"svusUserChanged",
             u"svusValidateChanged"});
}
NL_REGISTER_SET(TNLSVUpdateStates, "NLib5.SuperValue", TNLSVUpdateState) {}
NL_REGISTER_ENUM(TNLSVState, "NLib5.SuperValue")
{
    e.Names({u"svsEnabled", u"svsVisible", u"svsDefault", u"svsAutoMode", u"svsAllowUserChange"});
}
NL_REGISTER_SET(TNLSVStates, "NLib5.SuperValue", TNLSVState) {}
NL_REGISTER_DYNARRAY(TErrorIDs, "NLib5.SuperValue") {}

NL_REGISTER_CLASS(TNLSuperValue, "NLib5.SuperValue")
{
    using C = TNLSuperValue;
    // The bookkeeping of a running update, such as m_preparedIn, m_journalSlot and the kept
    // states, is not registered.
    c.Field(u"FOwner", &C::m_owner).Attr<OwnerAttribute>();
    c.Field(u"FSilendMode", &C::m_silentMode);
    c.Field(u"FMinPass", &C::m_minPass).IO();
    c.Field(u"FSortIndex", &C::m_sortIndex).IO();
    c.Field(u"FUpdateStates", &C::m_updateStates).IO();
    c.Field(u"FPrevUpdateStates", &C::m_prevUpdateStates).IO();
    c.Field(u"FPrepareStates", &C::m_prepareStates).IO();
    c.Field(u"FCurrentStates", &C::m_currentStates).IO();
    c.Field(u"FDisplayFormat", &C::m_displayFormat).IO();
    c.Field(u"FCaption", &C::m_caption).IO();
    c.Field(u"FCurrentErrorIDs", &C::m_currentErrorIDs).IO();
    c.Field(u"FPrepareErrorIDs", &C::m_prepareErrorIDs).IO();
    c.Property(u"Owner", &C::Owner);
    c.Property(u"SilentMode", &C::SilentMode, &C::SetSilentMode);
    c.Property(u"MinPass", &C::MinPass);
    c.Property(u"SortIndex", &C::SortIndex);
    c.Property(u"DisplayFormat", &C::DisplayFormat, &C::SetDisplayFormat);
    c.Property(u"IsUpdating", &C::IsUpdating);
    c.Property(u"IsValid", &C::IsValid);
    c.Property(u"IsChecked", &C::IsChecked);
    // Writing goes through the setter, so true opens and closes a whole change.
    c.Property(u"IsChanged", &C::IsChanged, &C::SetIsChanged);
    c.Property(u"IsUserChanged", &C::IsUserChanged);
    c.Property(u"IsInit", &C::IsInit);
    c.Property(u"Enabled", &C::Enabled, &C::SetEnabled);
    c.Property(u"Visible", &C::Visible, &C::SetVisible);
    c.Property(u"Default", &C::Default, &C::SetDefault);
    c.Property(u"AutoMode", &C::AutoMode, &C::SetAutoMode);
    c.Property(u"AllowUserChange", &C::AllowUserChange);
    c.Property(u"Name", &C::GetName);
    // Reading this may store a caption, as GetCaption keeps the one it derives.
    c.Property(u"Caption", &C::Caption, &C::SetCaption);
    c.Property(u"Description", &C::Description);
    c.Property(u"ValueAsText", &C::ValueAsText);
}

} // namespace nlib
