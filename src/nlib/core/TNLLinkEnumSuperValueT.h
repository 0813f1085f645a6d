#pragma once

#include "nlib/core/TNLLinkEnumSuperValue.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVLinkEnumList.h"

namespace nlib {

/// An enumerated value whose choices link to objects of class T: a committed and a prepared
/// choice list, both held by the value's owner node. An update reads the committed list until
/// it first adds a choice, which copies the committed choices into the prepared list (Clear
/// copies nothing); commit takes a prepared list that was written. Stored as the committed, then the prepared list ahead of the value's
/// stored fields.
///
/// Registered as "NLib5.SuperValue.TNLLinkEnumSuperValue<Unit.T>" with
/// NL_INSTANTIATE_LINK_ENUM_SUPER_VALUE(T) (nlib/core/TNLLinkSuperValueRtti.h).
template<class T>
class TNLLinkEnumSuperValueT : public TNLLinkEnumSuperValue {
    NL_TEMPLATE_OBJECT(TNLLinkEnumSuperValueT, TNLLinkEnumSuperValue)
public:
    explicit TNLLinkEnumSuperValueT(TNLCustomNode* owner = nullptr) : TNLLinkEnumSuperValue(owner) { MakeLists(); }
    TNLLinkEnumSuperValueT(TNLCustomNode* owner, const TNLValidateEvent& validate)
        : TNLLinkEnumSuperValue(owner, validate)
    {
        MakeLists();
    }
    ~TNLLinkEnumSuperValueT() override
    {
        delete m_prepareList;
        delete m_currentList;
    }

    /// The prepared list while IsPrepare, else the committed one.
    TNLSVLinkEnumList<T>& List() const { return IsPrepare() ? PrepareList() : *m_currentList; }
    TNLSVLinkEnumList<T>& CurrentList() const { return *m_currentList; }
    /// The committed list while the update has not written the choices.
    TNLSVLinkEnumList<T>& PrepareList() const { return m_readsCommitted ? *m_currentList : *m_prepareList; }
    TNLSVLinkEnumItem<T>* TypedItems(int32_t index) const { return List().GetListItem(index); }
    TNLSVLinkEnumItem<T>* TypedCurrentItems(int32_t index) const { return m_currentList->GetListItem(index); }
    TNLSVLinkEnumItem<T>* TypedPrepareItems(int32_t index) const { return PrepareList().GetListItem(index); }

    int32_t GetCount() const override { return List().GetCount(); }
    TNLSVEnumItem* GetItem(int32_t index) const override { return TypedItems(index); }
    int64_t GetCurrentLinkID(int32_t index) const override { return TypedCurrentItems(index)->ItemLinkID(); }
    int64_t GetPrepareLinkID(int32_t index) const override { return TypedPrepareItems(index)->ItemLinkID(); }
    const TypeInfo* GetValueType() const override { return &TypeOf<T>(); }

    /// A new choice in the prepared list, inside a change; none when the change is refused.
    TNLSVLinkEnumItem<T>* Add(T* value, const QString& name);
    /// Empties the prepared list without copying the committed one first.
    void Clear();
    bool Contain(const T* value) const { return List().Contain(value); }
    using TNLEnumSuperValue::IndexOf;
    int32_t IndexOf(const T* value) const { return List().IndexOf(value); }
    /// The index of the choice holding the other value's object.
    int32_t IndexOf(const TNLSuperValue* superValue) const override;
    TNLSVLinkEnumItem<T>* GetItemByValue(const T* value) const
    {
        const int32_t i = IndexOf(value);
        return i < 0 ? nullptr : TypedItems(i);
    }
    /// For the validate callback of a link value that must be one of the choices: false while
    /// this value is invalid (validate again later); ESuperValue "Auswahlliste ist leer."
    /// without choices; a target outside the choices becomes the first choice in automatic
    /// mode and the strict error "Änderung ist nicht möglich." otherwise.
    bool ValidateContain(TNLLinkSuperValueT<T>* item);

    void InitPrepareValue() override;
    void Commit() override;
    void ClearInit() override;

    void RTTI_PreSave(TNLBinWriter& writer, bool& done);
    void RTTI_PreLoad(TNLBinReader& reader, bool& done);

private:
    void MakeLists()
    {
        m_currentList = new TNLSVLinkEnumList<T>(Owner());
        m_prepareList = new TNLSVLinkEnumList<T>(Owner());
    }

    /// The committed choices copied into the prepared list before its first write.
    void Unshare();

    bool m_clearMode = false;
    // The update has not written the choices yet: its prepared side is the committed list.
    bool m_readsCommitted = false;
    TNLSVLinkEnumList<T>* m_currentList = nullptr;
    TNLSVLinkEnumList<T>* m_prepareList = nullptr;
};

} // namespace nlib
