#pragma once

#include "nlib/core/TNLLink.h"
#include "nlib/core/TNLLinkSuperValue.h"

namespace nlib {

class TNLBinReader;
class TNLBinWriter;

/// A property value whose content is a link to one object of class T (a catalogue part, a
/// product definition): a committed and a prepared link, both held by the value's owner node.
/// The prepared link starts each update at the committed target; commit moves the committed
/// link to the prepared target, and between updates the prepared link is none. Stored as the
/// committed, then the prepared 8-byte link ID ahead of the value's stored fields.
///
/// The registry names an instance "NLib5.SuperValue.TNLLinkSuperValue<Unit.T>"; make it with
/// NL_INSTANTIATE_LINK_SUPER_VALUE(T) (nlib/core/TNLLinkSuperValueRtti.h) in one .cpp.
template<class T>
class TNLLinkSuperValueT : public TNLLinkSuperValue {
    NL_TEMPLATE_OBJECT(TNLLinkSuperValueT, TNLLinkSuperValue)
public:
    explicit TNLLinkSuperValueT(TNLCustomNode* owner = nullptr) : TNLLinkSuperValue(owner) { MakeLinks(); }
    TNLLinkSuperValueT(TNLCustomNode* owner, const TNLValidateEvent& validate) : TNLLinkSuperValue(owner, validate)
    {
        MakeLinks();
    }
    TNLLinkSuperValueT(TNLCustomNode* owner, const TNLValidateEvent& validate, const QString& caption)
        : TNLLinkSuperValue(owner, validate, caption)
    {
        MakeLinks();
    }
    TNLLinkSuperValueT(TNLCustomNode* owner, const TNLValidateEvent& validate, bool allowUserChange)
        : TNLLinkSuperValue(owner, validate, allowUserChange)
    {
        MakeLinks();
    }
    ~TNLLinkSuperValueT() override
    {
        delete m_prepareLink;
        delete m_currentLink;
    }

    /// The prepared link's object while IsPrepare, else the committed one's.
    T* TypedObject() const { return IsPrepare() ? TypedPrepareObject() : TypedCurrentObject(); }
    /// Inside a change of its own; a refused change leaves the prepared link alone. An object
    /// the owner cannot hold fails as a link does, after the change is closed.
    void SetTypedObject(T* value);
    T* TypedCurrentObject() const { return m_currentLink->TypedObject(); }
    T* TypedPrepareObject() const { return m_prepareLink->TypedObject(); }
    TNLLink<T>& CurrentLink() const { return *m_currentLink; }
    TNLLink<T>& PrepareLink() const { return *m_prepareLink; }

    int64_t GetCurrentLinkID() const override { return m_currentLink->ID(); }
    int64_t GetPrepareLinkID() const override { return m_prepareLink->ID(); }
    const TypeInfo* GetValueType() const override { return &TypeOf<T>(); }
    const TypeInfo* GetValueRttiType() const override { return &TypeOf<T>(); }
    TValue GetValue() const override { return ObjectValue(TypedObject()); }
    TValue GetCurrentValue() const override { return ObjectValue(TypedCurrentObject()); }
    TValue GetPrepareValue() const override { return ObjectValue(TypedPrepareObject()); }
    /// The object the value holds (none for an empty value or an object of another class).
    void SetValue(const TValue& value) override;
    void ClearValue() override;
    void InitPrepareValue() override;
    void Commit() override;
    void ClearInit() override;

    void RTTI_PreSave(TNLBinWriter& writer, bool& done);
    void RTTI_PreLoad(TNLBinReader& reader, bool& done);

private:
    void MakeLinks()
    {
        m_currentLink = new TNLLink<T>(Owner());
        m_prepareLink = new TNLLink<T>(Owner());
    }
    static TValue ObjectValue(T* obj)
    {
        return TValue::Make(TypeOf<T>(), &obj);
    }

    TNLLink<T>* m_currentLink = nullptr;
    TNLLink<T>* m_prepareLink = nullptr;
};

} // namespace nlib
