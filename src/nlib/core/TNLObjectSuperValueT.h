#pragma once

#include "nlib/core/TNLObjectSuperValue.h"

namespace nlib {

class TNLBinReader;
class TNLBinWriter;

/// A property value that owns one sub-object of class T (or a class derived from it) whose
/// class may change: a committed and a prepared object, both with the value's owner node as
/// parent. A change of the value starts the prepared object as a deep copy of the committed
/// one; setting the class replaces it with a new object; commit swaps the two. An update that
/// prepares the value as changed without writing it (a full refresh, a node added) keeps the
/// committed object as the prepared one: its values have a prepared and a committed side of
/// their own, so what is written through them is taken or refused with them; the copy is made
/// when the value is changed after all. Between updates the prepared object is none. Stored as
/// the committed, then the prepared object (a copy of the committed one while the two are one).
///
/// Registered as "NLib5.SuperValue.TNLObjectSuperValue<Unit.T>" with
/// NL_INSTANTIATE_OBJECT_SUPER_VALUE(T) (nlib/core/TNLLinkSuperValueRtti.h).
template<class T>
class TNLObjectSuperValueT : public TNLObjectSuperValue {
    NL_TEMPLATE_OBJECT(TNLObjectSuperValueT, TNLObjectSuperValue)
public:
    using TNLObjectSuperValue::TNLObjectSuperValue;
    ~TNLObjectSuperValueT() override;

    T* TypedObject() const { return IsPrepare() ? m_prepareObject : m_currentObject; }
    T* TypedCurrentObject() const { return m_currentObject; }
    T* TypedPrepareObject() const { return m_prepareObject; }

    /// Nothing for the committed object's class or a refused change; otherwise the prepared
    /// object is replaced by a new one of the class (none for none), prepared as changed.
    void SetObjectClass(const TypeInfo* objectClass) override;
    const TypeInfo* GetCurrentObjectClass() const override;
    /// For the owner's constructor: the committed object becomes a new one of the class
    /// without a change (a change there would run an update of a tree not yet built). Nothing
    /// when the value already holds an object.
    void InitObjectClass(const TypeInfo& objectClass)
    {
        if (!m_currentObject && !m_prepareObject)
            m_currentObject = NewObject(objectClass);
    }
    const TypeInfo* GetPrepareObjectClass() const override { return m_prepareObjectClass; }
    TNLCustomNode* GetUntypedCurrentObject() const override { return m_currentObject; }
    TNLCustomNode* GetUntypedObject() const override { return TypedObject(); }
    TNLCustomNode* GetUntypedPrepareObject() const override { return m_prepareObject; }

    const TypeInfo* GetValueType() const override { return &TypeOf<T>(); }
    TValue GetValue() const override;
    /// An object's class or a class reference (none for any other content), when it is none,
    /// T or derived from T; any other class is ignored.
    void SetValue(const TValue& value) override;
    void ClearValue() override;
    void InitPrepareValue() override;
    /// A change of a value that shares the committed object makes its prepared copy first.
    bool BeginChange() override;
    void BeginPrepare(bool setChange) override;
    /// TypedObject while it is not among the owner's children.
    TNLCustomNode* OutsideNode() const override;
    void Commit() override;
    void ClearInit() override;

    void RTTI_PreSave(TNLBinWriter& writer, bool& done);
    void RTTI_PreLoad(TNLBinReader& reader, bool& done);

private:
    T* NewObject(const TypeInfo& cls) const;
    /// The prepared object freed unless it is the committed one; none prepared after.
    void DropPrepared();
    /// The prepared object made a copy of the committed one, prepared as changed.
    void Unshare();

    // The prepared object is the committed one: the update has not written the value.
    bool m_shared = false;
    // BeginPrepare runs: the handler prepares the value, nothing writes it yet.
    bool m_preparing = false;
    T* m_currentObject = nullptr;
    T* m_prepareObject = nullptr;
    const TypeInfo* m_prepareObjectClass = nullptr;
};

} // namespace nlib
