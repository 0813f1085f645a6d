#pragma once

#include "nlib/core/NLib5Types.h"
#include "nlib/util/TNLEvent.h"
#include "nlib/core/TNLSet.h"
#include "nlib/core/TNLSignal.h"
#include "nlib/core/TObject.h"

#include <QString>

#include <cstdint>
#include <vector>

class QDomElement;

namespace nlib {

class TStringList;
class TValue;
class PropertyInfo;
class TNLSuperValue;

enum class TNLObjectState : uint8_t {
    osVisible, osEnabled, osSelected, osSelfValid, osSelfChanged, osChildsValid, osChildsChanged
};
NL_DECLARE_TYPE(TNLObjectState)
using TNLObjectStates = TNLSet<TNLObjectState>;
NL_DECLARE_TYPE(TNLObjectStates)

/// What a change notification reports: cmValue carries index -1 and the property name;
/// cmInsert, cmDelete, cmRemove the child index; cmMove the target index (-1 after a sort).
enum class TNLChangeMode : uint8_t { cmBeginUpdate, cmEndUpdate, cmChange, cmValue, cmInsert, cmDelete, cmMove, cmRemove };
NL_DECLARE_TYPE(TNLChangeMode)

struct TNLStyleInfo {
    int32_t ImageIndex = -1;
    int32_t StateIndex = -1;
    friend bool operator==(const TNLStyleInfo&, const TNLStyleInfo&) = default;
};

class TNLCustomObject;
/// A change handler: (sender, mode, index, value name), bound to an object and a method.
using TNLChangeEvent = TNLEvent<void(TNLCustomObject* ASender, TNLChangeMode AMode, int32_t AIndex, const QString& AValueName)>;

/// The change signal of an object.
class TNLChangeSignal : public TNLSignal<TNLChangeEvent> {
    NL_OBJECT(TNLChangeSignal, TNLCustomSignal)
public:
    TNLChangeSignal() = default;
};

/// The interface of the base object; not reference-counted (lifetimes follow the tree).
class INLCustomObject {
public:
    virtual int32_t GetInstance() const = 0;
    virtual QString GetName() = 0;
    virtual void SetName(const QString& name) = 0;
    virtual bool GetVisible() const = 0;
    virtual bool GetEnabled() const = 0;
    virtual bool GetSelected() const = 0;

protected:
    ~INLCustomObject() = default;
};

/// Base of every model, database, document and graphic object: state set, object ID, name
/// (defaulting to the class's caption), nestable update bracket, change notification through
/// a change signal under one process-wide suspension counter, XML of the fields marked with
/// XMLAttribute, and the virtual hooks that nodes and later layers override.
class TNLCustomObject : public TObject, public virtual INLCustomObject {
    NL_OBJECT(TNLCustomObject, TObject)
public:
    TNLCustomObject();
    ~TNLCustomObject() override;

    // -- identity and states
    virtual uint16_t GetSegmentID() const { return 0; }
    uint32_t ObjID() const { return m_objID; }
    void SetObjID(uint32_t id) { m_objID = id; }
    virtual void ResetObjID() { m_objID = 0; }
    /// Segment ID in bits 32..47, object ID in bits 0..31.
    int64_t LinkID() const { return (int64_t(GetSegmentID()) << 32) | int64_t(m_objID); }
    /// The low 32 bits of the object's address: an identity number for debugging displays.
    int32_t GetInstance() const override;
    QString NLQualifiedClassName() const { return QualifiedClassName(); }

    /// The stored name; an empty name takes (and keeps) the caption of the nearest class
    /// carrying a CaptionAttribute.
    QString GetName() override;
    /// A different text (case-sensitive) is stored and reported as cmValue "Name".
    void SetName(const QString& name) override;
    QString Name() { return GetName(); }

    TNLObjectStates States() const { return m_states; }
    /// Bit `index` (0..7) of the states; false above.
    bool GetState(int index) const;
    /// Sets or clears bit `index` (0..7); larger indexes are ignored; nothing is notified.
    virtual void SetState(int index, bool on);
    bool GetState(TNLObjectState s) const { return GetState(int(s)); }
    void SetState(TNLObjectState s, bool on) { SetState(int(s), on); }
    bool GetVisible() const override { return GetState(TNLObjectState::osVisible); }
    bool GetEnabled() const override { return GetState(TNLObjectState::osEnabled); }
    bool GetSelected() const override { return GetState(TNLObjectState::osSelected); }
    bool Valid() const;
    bool Changed() const;

    // -- property access by name
    /// The public or published property of that name (case-insensitive, most derived first);
    /// Exception "Property \"%s\" not found in \"%s\"" when there is none.
    const PropertyInfo& GetRttiProperty(const QString& name) const;
    /// The property's value; for a property holding a property value (TNLSuperValue) that
    /// value's content, empty when it holds none.
    virtual TValue GetValue(const QString& name);
    /// The property value a property of a TNLSuperValue class holds; nullptr for other
    /// properties. The not-found error propagates.
    TNLSuperValue* GetSuperValue(const QString& name);
    /// Sets the property (a property value receives the value itself; nothing happens when the
    /// property holds none), then reports cmValue with the name in every case; an Exception on the
    /// way (unknown name, read-only property, a value that does not convert) goes to the
    /// application's exception handler instead of the caller.
    virtual void SetValue(const QString& name, const TValue& value);

    // -- copies of the stored state, through the plain object format in memory
    /// Reads the stored state of `object` into this object: `object` is written as the nearest
    /// class of its ancestry that this object is an instance of, so fields outside that class
    /// keep their values. Read and write errors propagate.
    void LoadFromObject(TObject* object);
    /// Writes this object whole and reads it into `object`.
    void SaveToObject(TObject* object);
    /// A new object of this class with the stored state copied and object ID 0; the caller owns
    /// it.
    TNLCustomObject* Clone();

    // -- update bracket and notification
    void BeginUpdate();
    void EndUpdate();
    bool IsUpdating() const { return m_updateCount > 0; }
    int32_t UpdateCount() const { return m_updateCount; }
    /// The signal, created on first use.
    TNLChangeSignal& ChangeSignal();
    bool HasChangeSignal() const { return m_changeSignal != nullptr; }
    /// Unless notification is suspended: DoChange, then every slot of the change signal.
    virtual void Change(TNLCustomObject* sender, TNLChangeMode mode, int32_t index, const QString& valueName);
    void Change() { Change(TNLChangeMode::cmChange, -1, QString()); }
    void Change(TNLChangeMode mode, int32_t index, const QString& valueName) { Change(this, mode, index, valueName); }
    /// The process-wide suspension counter: notification is suspended while it is above 0.
    static void DisableUpdate();
    static void EnableUpdate();
    static int UpdateSuspension();

    // -- hooks
    virtual void Setup() { Calculate(); }
    virtual void Calculate() {}
    virtual void ValueImport(const QString& name, const QString& value) {}
    virtual void Clear() {}
    virtual void Check(TStringList& messages) {}
    /// The fields marked XML from child elements of `node`.
    virtual void Load(const QDomElement& node);
    /// The fields marked XML as child elements of `node`.
    virtual void Save(QDomElement& node);
    virtual int32_t GetSubClass(const TypeInfo& subClassType) const { return -1; }
    /// The own class's ImageIndexAttribute (an ancestor's does not count), else (-1, -1).
    virtual TNLStyleInfo GetStyleInfo() const;
    virtual bool IsSimilar(const TNLCustomObject* other) const { return false; }
    void LoadXML(const QString& fileName);
    /// A new document, version "1.0", encoding "UTF-8", element "Root"; missing folders are
    /// created.
    void SaveXML(const QString& fileName);

    // -- slots whose receiver this object is
    void RegisterSlot(TNLCustomSlot* slot);
    /// A slot that is not listed changes nothing.
    void UnregisterSlot(TNLCustomSlot* slot);
    int SlotCount() const { return int(m_slotList.size()); }

protected:
    /// Writes the state set itself, past the SetState slot (for marks that a subclass's
    /// SetState must not see or alter).
    void WriteStates(TNLObjectStates states) { m_states = states; }
    virtual void DoBeginUpdate() { Change(TNLChangeMode::cmBeginUpdate, -1, QString()); }
    virtual void DoEndUpdate() { Change(TNLChangeMode::cmEndUpdate, -1, QString()); }
    /// Runs before the change slots.
    virtual void DoChange() {}
    /// The common part of Change: suspension, DoChange, the slots.
    void NotifyChange(TNLCustomObject* sender, TNLChangeMode mode, int32_t index, const QString& valueName);

private:
    std::vector<TNLCustomSlot*> m_slotList;
    TNLChangeSignal* m_changeSignal = nullptr;
    int32_t m_updateCount = 0;
    TNLObjectStates m_states{TNLObjectState::osVisible, TNLObjectState::osEnabled, TNLObjectState::osSelfChanged,
                             TNLObjectState::osChildsChanged};
    uint32_t m_objID = 0;
    QString m_name;
};

/// Suspends change notification process-wide for a scope, also when the scope ends in an
/// exception.
class TNLSuspendNotification {
public:
    TNLSuspendNotification() { TNLCustomObject::DisableUpdate(); }
    ~TNLSuspendNotification() { TNLCustomObject::EnableUpdate(); }
    TNLSuspendNotification(const TNLSuspendNotification&) = delete;
    TNLSuspendNotification& operator=(const TNLSuspendNotification&) = delete;
};

/// Forwards the change events of one object to an event handler; freeing either side ends
/// the connection.
class TNLChangeSlotObject : public TNLCustomObject {
    NL_OBJECT(TNLChangeSlotObject, TNLCustomObject)
public:
    explicit TNLChangeSlotObject(TNLCustomObject* object);
    TNLChangeEvent OnChangeEvent;

private:
    void DoObjectChange(TNLCustomObject* sender, TNLChangeMode mode, int32_t index, const QString& valueName);
};

template<class T>
template<class Obj>
TNLCustomObject* TNLSignal<T>::ReceiverOf(Obj* receiver)
{
    if constexpr (std::is_base_of_v<TNLCustomObject, Obj>)
        return static_cast<TNLCustomObject*>(receiver);
    else if constexpr (std::is_polymorphic_v<Obj>)
        return dynamic_cast<TNLCustomObject*>(receiver);
    else
        return nullptr;
}

} // namespace nlib
