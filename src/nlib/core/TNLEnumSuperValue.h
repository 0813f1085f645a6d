#pragma once

#include "nlib/core/TNLSuperValue.h"

#include <QStringList>

namespace nlib {

class TNLSVEnumItem;
class TStringList;

/// A property value whose content is a list of choices (TNLSVEnumItem). The storage and the
/// typed access come with TNLEnumSuperValueT; this class gives the access by name and the
/// fillings of choice lists on top of Count, GetItem and IndexOf.
class TNLEnumSuperValue : public TNLSuperValue {
    NL_OBJECT(TNLEnumSuperValue, TNLSuperValue)
public:
    using TNLSuperValue::TNLSuperValue;

    virtual int32_t GetCount() const = 0;
    int32_t Count() const { return GetCount(); }
    /// The choice at the index of the list being read; EListError outside it.
    virtual TNLSVEnumItem* GetItem(int32_t index) const = 0;
    /// The index of the choice holding the other value's content; -1 when none.
    virtual int32_t IndexOf(const TNLSuperValue* superValue) const = 0;
    /// The highest index whose name equals `name` ignoring ASCII letter case; -1 when none.
    int32_t IndexOf(const QString& name) const;
    /// The first choice, from index 0, of that name (ASCII case ignored); none when absent.
    TNLSVEnumItem* GetItemByName(const QString& name) const;
    QString GetItemName(int32_t index) const;
    /// "Count = <n>".
    QString ValueToText(const TValue& value) const override;

    /// Clear `strings`, then one entry per choice: its name with the item attached.
    void FillStrings(TStringList& strings) const;
    void FillWithEnumItem(TStringList& strings) const { FillStrings(strings); }
    /// Clear `strings`, then for every choice with an ordinal value its name with the ordinal
    /// attached in place of an object.
    void FillWithEnumValue(TStringList& strings) const;
};

/// Clear `names`, then the choices' names in list order; none when `list` is not a choice list
/// (a lookup hook's answer for a value that offers no choices).
void FillItemNames(const TNLSuperValue* list, QStringList& names);

} // namespace nlib
