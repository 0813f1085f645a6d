/*
 * Implements the name-based side of a choice list without knowing the value type. Everything here
 * reaches the choices through the virtual GetCount and GetItem, so it sees whichever list the
 * derived class currently reads. The lookups share SameName for comparison, and the fillers empty
 * their target before copying names into it.
 */
#include "nlib/core/TNLEnumSuperValue.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLSVEnumItem.h"
#include "nlib/util/TStringList.h"

#include <cstdint>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {
// Folds only a to z, by subtracting 32 ('a' 97 becomes 'A' 65); other letters such as ä and Ä stay
// different.
bool SameName(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        if (x >= u'a' && x <= u'z')
            x = char16_t(x - 32);
        if (y >= u'a' && y <= u'z')
            y = char16_t(y - 32);
        if (x != y)
            return false;
    }
    return true;
}
} // namespace

int32_t TNLEnumSuperValue::IndexOf(const QString& name) const
{
    // Runs backwards so that duplicates give the highest index: for "A", "a" this returns 1, while
    // GetItemByName returns item 0.
    for (int32_t i = GetCount() - 1; i >= 0; --i)
        if (TNLSVEnumItem* item = GetItem(i); item && SameName(item->Name(), name))
            return i;
    return -1;
}

TNLSVEnumItem* TNLEnumSuperValue::GetItemByName(const QString& name) const
{
    for (int32_t i = 0; i < GetCount(); ++i)
        if (TNLSVEnumItem* item = GetItem(i); item && SameName(item->Name(), name))
            return item;
    return nullptr;
}

QString TNLEnumSuperValue::GetItemName(int32_t index) const { return GetItem(index)->Name(); }

void FillItemNames(const TNLSuperValue* list, QStringList& names)
{
    names.clear();
    const auto* choices = dynamic_cast<const TNLEnumSuperValue*>(list);
    // A null or foreign `list` makes `choices` null, so the loop never starts and `names` stays
    // empty.
    for (int32_t i = 0; choices && i < choices->GetCount(); ++i)
        names << choices->GetItemName(i);
}

QString TNLEnumSuperValue::ValueToText(const TValue&) const { return u"Count = "_s + QString::number(GetCount()); }

void TNLEnumSuperValue::FillStrings(TStringList& strings) const
{
    strings.Clear();
    for (int32_t i = 0; i < GetCount(); ++i) {
        TNLSVEnumItem* item = GetItem(i);
        strings.AddObject(item->Name(), item);
    }
}

void TNLEnumSuperValue::FillWithEnumValue(TStringList& strings) const
{
    strings.Clear();
    for (int32_t i = 0; i < GetCount(); ++i) {
        TNLSVEnumItem* item = GetItem(i);
        const TValue v = item->GetItemValue();
        // Skipped choices leave no gap, so a position in `strings` need not be the choice's index.
        if (v.IsEmpty() || !v.Type()->IsOrdinal())
            continue;
        // The pointer is only a number in disguise and must not be dereferenced or deleted;
        // ordinal 0 becomes a null pointer.
        strings.AddObject(item->Name(), reinterpret_cast<void*>(intptr_t(v.AsOrdinal())));
    }
}

NL_REGISTER_CLASS(TNLEnumSuperValue, "NLib5.SuperValue")
{
    c.Property(u"Count", &TNLEnumSuperValue::Count);
}

} // namespace nlib
