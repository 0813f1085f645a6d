#pragma once

#include "nlib/core/TNLLink.h"
#include "nlib/core/TNLSVEnumItem.h"

namespace nlib {

class TNLBinReader;
class TNLBinWriter;

/// A choice of an enumerated link value: a named item holding a link to an object of class T.
/// Stored as its 8-byte link ID ahead of the item's stored fields.
template<class T>
class TNLSVLinkEnumItem : public TNLSVEnumItem {
    NL_TEMPLATE_OBJECT(TNLSVLinkEnumItem, TNLSVEnumItem)
public:
    explicit TNLSVLinkEnumItem(TNLCustomNode* parent = nullptr) : TNLSVEnumItem(parent), m_link(new TNLLink<T>(this)) {}
    /// Named `name`, linked to `object`.
    TNLSVLinkEnumItem(TNLCustomNode* parent, T* object, const QString& name)
        : TNLSVEnumItem(parent, name), m_link(new TNLLink<T>(this))
    {
        m_link->SetTypedObject(object);
    }
    ~TNLSVLinkEnumItem() override { delete m_link; }

    T* GetTypedObject() const { return m_link->TypedObject(); }
    int64_t ItemLinkID() const { return m_link->ID(); }
    TNLLink<T>& Link() const { return *m_link; }
    TValue GetItemValue() const override
    {
        T* obj = GetTypedObject();
        return TValue::Make(TypeOf<T>(), &obj);
    }

    void RTTI_PreSave(TNLBinWriter& writer, bool& done)
    {
        m_link->RTTI_PreSave(writer, done);
        done = false;
    }
    void RTTI_PreLoad(TNLBinReader& reader, bool& done)
    {
        m_link->RTTI_PreLoad(reader, done);
        done = false;
    }

private:
    TNLLink<T>* m_link;
};

} // namespace nlib
