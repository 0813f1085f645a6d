#pragma once

#include "nlib/core/TNLEnumSuperValue.h"
#include "nlib/core/TNLListNode.h"
#include "nlib/core/TNLSVEnumItem.h"
#include "nlib/core/TNLSuperValueT.h"

namespace nlib {

/// A choice with a value of type T. Item values are equal when neither is less than the other
/// (exact, no tolerance). A stored item writes its value ahead of its stored fields.
template<class T>
class TNLSVEnumItemT : public TNLSVEnumItem {
    NL_TEMPLATE_OBJECT(TNLSVEnumItemT, TNLSVEnumItem)
public:
    explicit TNLSVEnumItemT(TNLCustomNode* parent = nullptr) : TNLSVEnumItem(parent) {}
    TNLSVEnumItemT(TNLCustomNode* parent, const T& value, const QString& name) : TNLSVEnumItem(parent, name), m_value(value) {}

    const T& TypedValue() const { return m_value; }
    void Set(const T& value, const QString& name);
    TValue GetItemValue() const override;
    /// EInvalidCast when `value` does not read as T (empty reads as T's zero value).
    bool IsEqual(const TValue& value) const override;

    /// The order of item values: negative, zero (equal) or positive.
    static int Compare(const T& a, const T& b) { return a < b ? -1 : (b < a ? 1 : 0); }

    void RTTI_PreSave(TNLBinWriter& writer, bool& done);
    void RTTI_PreLoad(TNLBinReader& reader, bool& done);

private:
    T m_value{};
};

/// The choice list of an enumerated value.
template<class T>
class TNLSVEnumListT : public TNLListNode<TNLSVEnumItemT<T>> {
    NL_TEMPLATE_OBJECT(TNLSVEnumListT, TNLListNode<TNLSVEnumItemT<T>>)
public:
    using TNLListNode<TNLSVEnumItemT<T>>::TNLListNode;
    using TNLListNode<TNLSVEnumItemT<T>>::IndexOf;

    /// The last index whose value equals `value`; -1 when none.
    int32_t IndexOf(const T& value) const;
    bool Contain(const T& value) const { return IndexOf(value) != -1; }
    /// The children's stored form inside another object's record (a byte 5, the count, the items).
    void WritePayload(TNLBinWriter& writer) { this->WriteChildren(writer); }
    void ReadPayload(TNLBinReader& reader) { this->ReadChildren(reader); }
};

/// An enumerated value with choices of type T: a committed and a prepared choice list. An
/// update reads the committed list until it first adds a choice, which copies the committed
/// choices into the prepared list (Clear copies nothing); a prepared list written is taken over
/// on commit. Reads go to the prepared list while IsPrepare and it was written, else to the
/// committed one. Both lists have the owner as parent but are not among its children. A
/// stored value writes the committed, then the prepared list ahead of its stored fields.
///
/// Members in nlib/core/TNLEnumSuperValueTRtti.h. For an own T, as for the typed values:
/// NL_DECLARE_ENUM_SUPER_VALUE(T) in the header, NL_INSTANTIATE_ENUM_SUPER_VALUE(T) in one
/// .cpp, both at global scope; ValidateContain needs the typed value over T as well.
template<class T>
class TNLEnumSuperValueT : public TNLEnumSuperValue {
    NL_TEMPLATE_OBJECT(TNLEnumSuperValueT, TNLEnumSuperValue)
public:
    using TItem = TNLSVEnumItemT<T>;
    using TList = TNLSVEnumListT<T>;
    using TNLEnumSuperValue::TNLEnumSuperValue;
    using TNLEnumSuperValue::IndexOf;
    ~TNLEnumSuperValueT() override;

    TItem* GetTypedItem(int32_t index) const { return View().GetListItem(index); }
    TItem* GetTypedCurrentItem(int32_t index) const { return m_currentList->GetListItem(index); }
    TItem* GetTypedPrepareItem(int32_t index) const { return PreparedSide().GetListItem(index); }
    T GetTypedValue(int32_t index) const { return GetTypedItem(index)->TypedValue(); }
    const TList& CurrentList() const { return *m_currentList; }
    const TList& PrepareList() const { return PreparedSide(); }

    /// Appends a choice inside a change; none (nothing made) when the change is refused.
    TItem* Add(const T& value, const QString& name);
    /// As Add at the index (clamped to the list).
    TItem* Insert(int32_t index, const T& value, const QString& name);
    /// Without a change: one new choice in the committed and a separate one in the prepared
    /// list (fixed choices made by constructors).
    void AddDirect(const T& value, const QString& name);
    /// Empties the prepared list inside a change without copying the committed one first.
    void Clear();
    bool Contain(const T& value) const { return View().Contain(value); }
    int32_t IndexOf(const T& value) const { return View().IndexOf(value); }
    /// The other value's Value read as T (EInvalidCast when it does not read as T).
    int32_t IndexOf(const TNLSuperValue* superValue) const override;
    TItem* GetItemByValue(const T& value) const;
    /// For the validate callback of `item`: false while this value is not valid yet; the
    /// strict error "Auswahlliste ist leer." for no choices; else true, after setting a value
    /// that is no choice to the first choice (with a question when `showWarning`).
    bool ValidateContain(TNLSuperValueT<T>* item, bool showWarning);

    const TypeInfo* GetValueType() const override;
    int32_t GetCount() const override { return View().GetCount(); }
    TNLSVEnumItem* GetItem(int32_t index) const override { return GetTypedItem(index); }
    /// "[a; b]": the names of the choices being read.
    QString ValueToText(const TValue& value) const override;
    void InitPrepareValue() override;
    void Commit() override;
    void ClearInit() override;

    void RTTI_PreSave(TNLBinWriter& writer, bool& done);
    void RTTI_PreLoad(TNLBinReader& reader, bool& done);

private:
    const TList& View() const { return IsPrepare() ? PreparedSide() : *m_currentList; }
    const TList& PreparedSide() const { return m_readsCommitted ? *m_currentList : *m_prepareList; }
    /// The committed choices copied into the prepared list before its first write.
    void Unshare();

    bool m_clearMode = false;
    // The update has not written the choices yet: its prepared side is the committed list.
    bool m_readsCommitted = false;
    TList* m_currentList = new TList(Owner());
    TList* m_prepareList = new TList(Owner());
};

} // namespace nlib

/// In a header, at global scope: the instances over T are made in one .cpp only.
#define NL_DECLARE_ENUM_SUPER_VALUE(Arg)                                                          \
    extern template class ::nlib::TNLSVEnumItemT<Arg>;                                            \
    extern template class ::nlib::TNLSVEnumListT<Arg>;                                            \
    extern template class ::nlib::TNLEnumSuperValueT<Arg>;
