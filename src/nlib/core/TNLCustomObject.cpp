/*
 * Gives objects a name, state bits, change notification, access to properties by name, and ways to
 * copy or store themselves. SetName and SetValue report through Change, which leads by way of
 * NotifyChange to DoChange and then to the listeners of the object's signal. One suspension
 * counter shared by all objects silences NotifyChange, while BeginUpdate and EndUpdate count for
 * each object separately. Copies pass through a binary stream in memory, whereas the XML form
 * walks the fields marked with an XMLAttribute and recurses into held objects. Property lookup and
 * the XML walk both rest on type descriptions such as those registered at the end.
 */
#include "nlib/core/TNLCustomObject.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLIO.h"
#include "nlib/core/TNLRecordCache.h"
#include "nlib/core/TNLSuperValue.h"
#include "nlib/util/TStringList.h"
#include "nlib/core/TValue.h"
#include "nlib/util/ExceptionHandler.h"
#include "nlib/util/Format.h"
#include "nlib/util/NLib5FileUtils.h"

#include <QBuffer>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {
int g_updateSuspension = 0;
}

TNLCustomObject::TNLCustomObject() = default;

TNLCustomObject::~TNLCustomObject()
{
    // The front is read afresh on each pass because deleting a slot shortens the list; an iterator
    // kept across the delete would be left dangling.
    while (!m_slotList.empty())
        delete m_slotList.front(); // each slot leaves its signal and this list
    delete m_changeSignal;
}

int32_t TNLCustomObject::GetInstance() const
{
    // Keeps the low 32 bits of the address, so 0x7FFF12345678 gives 0x12345678. In a 64-bit
    // process two live objects can share a value, so it does not serve as a unique key.
    return int32_t(uint32_t(reinterpret_cast<uintptr_t>(this)));
}

QString TNLCustomObject::GetName()
{
    // The caption of the class is stored as the name on the first read, without a notification. A
    // name set to empty therefore turns back into the caption at the next read.
    if (m_name.isEmpty())
        if (const CaptionAttribute* caption = FindClassAttribute<CaptionAttribute>(ClassType()))
            m_name = caption->Caption();
    return m_name;
}

void TNLCustomObject::SetName(const QString& name)
{
    // Compares with the stored text, not with GetName: a caption that has not been read yet still
    // counts as an empty name here.
    if (name == m_name)
        return;
    m_name = name;
    Change(TNLChangeMode::cmValue, -1, u"Name"_s);
}

bool TNLCustomObject::GetState(int index) const
{
    // The range test comes first because shifting by a negative or too large index is undefined.
    // With bits 101 (binary), index 2 answers true and index 1 false.
    return index >= 0 && index <= 7 && (m_states.Bits() >> index) & 1u;
}

void TNLCustomObject::SetState(int index, bool on)
{
    if (index < 0 || index > 7)
        return;
    const uint64_t bit = uint64_t(1) << index;
    // Kept to tell a real flip from a repeated setting: from 011 (binary), switching index 2 on
    // gives 111 and counts as a change, switching index 0 on leaves 011 and does not.
    const uint64_t before = m_states.Bits();
    m_states = TNLObjectStates::FromBits(on ? before | bit : before & ~bit);
    // These bits are stored, and are set without a change notice (a selection in a view): a
    // document that keeps the records of its parts must hear of it.
    if (m_states.Bits() != before && index <= int(TNLObjectState::osSelected))
        NoteSilentChange(this);
}

bool TNLCustomObject::Valid() const
{
    return GetState(TNLObjectState::osSelfValid) && GetState(TNLObjectState::osChildsValid);
}

bool TNLCustomObject::Changed() const
{
    return GetState(TNLObjectState::osSelfChanged) || GetState(TNLObjectState::osChildsChanged);
}

const PropertyInfo& TNLCustomObject::GetRttiProperty(const QString& name) const
{
    if (const PropertyInfo* p = ClassType().FindProperty(name))
        return *p;
    throw Exception(Format(u"Property \"%s\" not found in \"%s\"", {name, ClassName()}));
}

namespace {

/// The value object a property of a property-value class holds; nullptr for other properties
/// (`isSuperValue` tells them apart from an empty one).
TNLSuperValue* HeldSuperValue(const PropertyInfo& p, const TObject* instance, bool& isSuperValue)
{
    const TypeInfo& type = p.PropertyType();
    // The declared type of the property decides, not the object it holds, so a property of this
    // kind that is still empty is recognised as well.
    isSuperValue = type.Kind() == TTypeKind::tkClass && type.InheritsFrom(TNLSuperValue::StaticType());
    return isSuperValue ? dynamic_cast<TNLSuperValue*>(p.GetValue(instance).AsObject()) : nullptr;
}

} // namespace

TValue TNLCustomObject::GetValue(const QString& name)
{
    const PropertyInfo& p = GetRttiProperty(name);
    bool isSuperValue = false;
    TNLSuperValue* held = HeldSuperValue(p, this, isSuperValue);
    if (!isSuperValue)
        return p.GetValue(this);
    // The caller gets the inner value, not the value object; an empty TValue stands for a property
    // that holds no value object.
    return held ? held->GetValue() : TValue();
}

TNLSuperValue* TNLCustomObject::GetSuperValue(const QString& name)
{
    // The flag is dropped, so nullptr means either an ordinary property or an empty one. An
    // unknown name still throws.
    bool isSuperValue = false;
    return HeldSuperValue(GetRttiProperty(name), this, isSuperValue);
}

void TNLCustomObject::SetValue(const QString& name, const TValue& value)
{
    // Inspectors and importers set values by name: a name or value that does not fit is shown
    // to the user and the caller goes on.
    try {
        // An unknown name throws inside the try block and is handled like a refused value, whereas
        // GetValue lets the same exception reach its caller.
        const PropertyInfo& p = GetRttiProperty(name);
        bool isSuperValue = false;
        TNLSuperValue* held = HeldSuperValue(p, this, isSuperValue);
        if (!isSuperValue)
            p.SetValue(this, value);
        else if (held)
            held->SetValue(value);
    } catch (const Exception& e) {
        HandleApplicationException(e);
    }
    Change(TNLChangeMode::cmValue, -1, name);
}

void TNLCustomObject::LoadFromObject(TObject* object)
{
    if (!object)
        return;
    // Climbs from the source's class to the first one this object also has, so only the shared
    // part is written. Loading a TNLNode into a plain TNLCustomNode fails the test at TNLNode and
    // stops one step up, at TNLCustomNode.
    const TypeInfo* copyClass = &object->ClassType();
    while (copyClass && !InheritsFrom(*copyClass))
        copyClass = copyClass->Parent();
    QBuffer memory;
    memory.open(QIODevice::ReadWrite);
    TNLIO::Save(&memory, object, *copyClass, TNLStreamTyp::Bin);
    // Saving leaves the position at the end of the buffer; without the rewind the load would find
    // nothing to read.
    memory.seek(0);
    TObject* self = this;
    TNLIO::Load(&memory, self);
}

void TNLCustomObject::SaveToObject(TObject* object)
{
    if (!object)
        return;
    QBuffer memory;
    memory.open(QIODevice::ReadWrite);
    TNLIO::Save(&memory, this, TNLStreamTyp::Bin);
    memory.seek(0);
    TNLIO::Load(&memory, object);
}

TNLCustomObject* TNLCustomObject::Clone()
{
    // The smart pointer frees the new object if the cast fails or the copying throws. Ownership
    // passes to the caller only at the release, after the last step that can fail.
    std::unique_ptr<TObject> created(ClassType().Create());
    auto* copy = dynamic_cast<TNLCustomObject*>(created.get());
    if (!copy)
        return nullptr;
    copy->LoadFromObject(this);
    // Has to follow the load, which brings the source's object ID along with the other stored
    // fields.
    copy->ResetObjID();
    created.release();
    return copy;
}

void TNLCustomObject::BeginUpdate()
{
    // Only the outermost call runs the hook, and it does so while the count is still 0. Two nested
    // pairs take the count through 1, 2, 1, 0 and run each hook once.
    if (m_updateCount == 0)
        DoBeginUpdate();
    ++m_updateCount;
}

void TNLCustomObject::EndUpdate()
{
    // The count is lowered first, so DoEndUpdate already sees the object as no longer updating.
    // Each call must match an earlier BeginUpdate.
    --m_updateCount;
    if (m_updateCount == 0)
        DoEndUpdate();
}

TNLChangeSignal& TNLCustomObject::ChangeSignal()
{
    if (!m_changeSignal)
        m_changeSignal = new TNLChangeSignal;
    return *m_changeSignal;
}

void TNLCustomObject::Change(TNLCustomObject* sender, TNLChangeMode mode, int32_t index, const QString& valueName)
{
    NotifyChange(sender, mode, index, valueName);
}

void TNLCustomObject::NotifyChange(TNLCustomObject* sender, TNLChangeMode mode, int32_t index, const QString& valueName)
{
    // Notifications met during suspension are dropped, not queued; EnableUpdate replays nothing,
    // so whoever suspends must refresh what depends on them.
    if (g_updateSuspension > 0)
        return;
    DoChange();
    if (m_changeSignal)
        m_changeSignal->Notify([&](const TNLChangeEvent& e) { e(sender, mode, index, valueName); });
}

void TNLCustomObject::DisableUpdate()
{
    ++g_updateSuspension;
    if (g_updateSuspension < 0)
        g_updateSuspension = 0;
}

// Suspension nests: after two DisableUpdate calls, notifications resume only with the second
// EnableUpdate.
void TNLCustomObject::EnableUpdate() { --g_updateSuspension; }
int TNLCustomObject::UpdateSuspension() { return g_updateSuspension; }

TNLStyleInfo TNLCustomObject::GetStyleInfo() const
{
    if (const ImageIndexAttribute* a = GetClassAttribute<ImageIndexAttribute>(ClassType()))
        return {a->ImageIndex(), a->SelectIndex()};
    return {};
}

// A listed slot is deleted by this object's destructor, so it must come from new and must
// unregister itself when destroyed, or that loop would not end.
void TNLCustomObject::RegisterSlot(TNLCustomSlot* slot) { m_slotList.push_back(slot); }

void TNLCustomObject::UnregisterSlot(TNLCustomSlot* slot)
{
    auto it = std::find(m_slotList.begin(), m_slotList.end(), slot);
    if (it != m_slotList.end())
        m_slotList.erase(it);
}

// ---- XML of marked fields ---------------------------------------------------------------------

namespace {

QString ElementName(const FieldInfo& f, const XMLAttribute& a)
{
    // Save and Load both take the element name from here, which keeps them in step. Renaming a
    // field that has no XML name of its own makes older files miss it.
    return a.XMLName().isEmpty() ? f.Name() : a.XMLName();
}

bool IsTextField(const FieldInfo& f)
{
    return f.FieldType().Kind() == TTypeKind::tkUString || f.FieldType().Kind() == TTypeKind::tkWString;
}

} // namespace

void TNLCustomObject::Save(QDomElement& node)
{
    QDomDocument doc = node.ownerDocument();
    for (const FieldInfo* f : ClassType().AllFields()) {
        const XMLAttribute* xml = f->Attribute<XMLAttribute>();
        if (!xml)
            continue;
        if (f->FieldType().Kind() == TTypeKind::tkClass) {
            TObject* held = f->GetValue(this).AsObject();
            // An empty field writes no element, and Load leaves a field without an element as it
            // is.
            if (!held)
                continue;
            QDomElement e = doc.createElement(ElementName(*f, *xml));
            e.setAttribute(u"Type"_s, held->ClassName());
            node.appendChild(e);
            // A held object of another kind leaves just an element with its Type and no content.
            if (auto* o = dynamic_cast<TNLCustomObject*>(held))
                o->Save(e);
        } else if (IsTextField(*f)) {
            QDomElement e = doc.createElement(ElementName(*f, *xml));
            e.setAttribute(u"Type"_s, u"string"_s);
            e.appendChild(doc.createTextNode(f->GetValue(this).AsString()));
            node.appendChild(e);
        }
    }
}

void TNLCustomObject::Load(const QDomElement& node)
{
    for (const FieldInfo* f : ClassType().AllFields()) {
        const XMLAttribute* xml = f->Attribute<XMLAttribute>();
        if (!xml)
            continue;
        // Takes the first child of that name; further ones are ignored.
        const QDomElement e = node.firstChildElement(ElementName(*f, *xml));
        if (e.isNull())
            continue;
        const QString type = e.attribute(u"Type"_s);
        if (f->FieldType().Kind() == TTypeKind::tkClass) {
            if (type != f->FieldType().Name())
                continue;
            // Loads into the object the field already holds. None is created, so a field that is
            // empty stays empty whatever the element contains.
            if (auto* o = dynamic_cast<TNLCustomObject*>(f->GetValue(this).AsObject()))
                o->Load(e);
        } else if (IsTextField(*f) && type == u"string") {
            f->SetValue(this, TValue::FromString(e.text()));
        }
    }
}

void TNLCustomObject::SaveXML(const QString& fileName)
{
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(u"xml"_s, u"version=\"1.0\" encoding=\"UTF-8\""_s));
    QDomElement root = doc.createElement(u"Root"_s);
    doc.appendChild(root);
    Save(root);
    const QFileInfo info(fileName);
    if (!QDir().mkpath(info.absolutePath()))
        throw Exception(Format(u"Cannot create folder \"%s\"", {info.absolutePath()}));
    // The whole document is turned into bytes before the call, so the target file is not touched
    // until the object has been saved completely.
    ReplaceFileContent(fileName, doc.toByteArray(2));
}

void TNLCustomObject::LoadXML(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(Format(u"Cannot open file \"%s\"", {fileName}));
    QDomDocument doc;
    QString error;
    int line = 0;
    int column = 0;
    // Parsing finishes before a field is assigned, so a malformed file leaves the object
    // unchanged.
    if (!doc.setContent(&file, &error, &line, &column))
        throw Exception(Format(u"%s (%d:%d) in \"%s\"", {error, line, column, fileName}));
    // The name of the top element is not compared with the "Root" that SaveXML writes.
    Load(doc.documentElement());
}

// ---- change slot object -----------------------------------------------------------------------

TNLChangeSlotObject::TNLChangeSlotObject(TNLCustomObject* object)
{
    object->ChangeSignal().Connect(this, &TNLChangeSlotObject::DoObjectChange);
}

void TNLChangeSlotObject::DoObjectChange(TNLCustomObject* sender, TNLChangeMode mode, int32_t index, const QString& valueName)
{
    if (OnChangeEvent)
        OnChangeEvent(sender, mode, index, valueName);
}

// ---- type descriptions ------------------------------------------------------------------------

NL_REGISTER_ENUM(TNLObjectState, "NLib5Classes")
{
    // The order must follow the bit indices used by GetState and SetState: osSelected, third in
    // the list, is index 2.
    e.Names({u"osVisible", u"osEnabled", u"osSelected", u"osSelfValid", u"osSelfChanged", u"osChildsValid",
             u"osChildsChanged"});
}

NL_REGISTER_SET(TNLObjectStates, "NLib5Classes", TNLObjectState) {}

NL_REGISTER_ENUM(TNLChangeMode, "NLib5Classes")
{
    e.Names({u"cmBeginUpdate", u"cmEndUpdate", u"cmChange", u"cmValue", u"cmInsert", u"cmDelete", u"cmMove",
             u"cmRemove"});
}

NL_REGISTER_CLASS(TNLChangeSignal, "NLib5Classes") {}

NL_REGISTER_CLASS(TNLCustomObject, "NLib5Classes")
{
    using C = TNLCustomObject;
    // The casts pick the overloads that take an int index, since GetState can also be called with
    // a TNLObjectState.
    const auto getState = static_cast<bool (C::*)(int) const>(&C::GetState);
    const auto setState = static_cast<void (C::*)(int, bool)>(&C::SetState);
    c.Field(u"FChangeSignal", &C::m_changeSignal);
    c.Field(u"FUpdateCount", &C::m_updateCount);
    c.Field(u"FStates", &C::m_states).IO();
    c.Field(u"FObjID", &C::m_objID).IO();
    c.Field(u"FName", &C::m_name).IO();
    auto debug = [](MemberBuilder<PropertyInfo> p) {
        p.Attr<DebugEditAttribute>(0).Attr<CategoryAttribute>(u"DEBUG", 9999999);
    };
    debug(c.Property(u"NLQualifiedClassName", &C::NLQualifiedClassName));
    debug(c.Property(u"Instance", &C::GetInstance));
    debug(c.Property(u"Name", &C::GetName, &C::SetName));
    debug(c.Property(u"SegmentID", &C::GetSegmentID));
    debug(c.Property(u"ObjID", &C::ObjID, &C::SetObjID));
    c.Property(u"States", &C::States);
    const char16_t* const states[] = {u"Visible", u"Enabled", u"Selected", u"SelfValid",
                                      u"SelfChanged", u"ChildsValid", u"ChildsChanged"};
    // The position in the table is passed on as the state index, so the names must stay in bit
    // order; "SelfValid" at 3 reads and writes bit 3.
    for (int i = 0; i < 7; ++i)
        c.IndexedProperty(states[i], i, getState, setState);
    c.Property(u"Valid", &C::Valid);
    c.Property(u"Changed", &C::Changed);
}

NL_REGISTER_CLASS(TNLChangeSlotObject, "NLib5Classes") {}

} // namespace nlib
