/*
 * Renders enumeration values, sets and methods as text from their registered type descriptions. A
 * value of the wrong kind yields an error string, while a missing object throws.
 */
#include "nlib/core/RttiNames.h"

#include "nlib/util/Exception.h"
#include "nlib/core/TObject.h"
#include "nlib/core/TValue.h"

using namespace Qt::StringLiterals;

namespace nlib {

QString EnumValueToStr(const TValue& value)
{
    if (value.IsEmpty())
        return u"Error: Empty"_s;
    if (value.Kind() != TTypeKind::tkEnumeration)
        return u"Error: not tkEnumeration"_s;
    return value.Type()->EnumName(value.AsOrdinal());
}

QString SetValueToStr(const TValue& value, bool brackets)
{
    if (value.IsEmpty())
        return u"Error: Empty"_s;
    if (value.Kind() != TTypeKind::tkSet)
        return u"Error: not tkSet"_s;
    const TypeInfo& element = *value.Type()->ElementType();
    const auto* bytes = static_cast<const unsigned char*>(value.GetReferenceToRawData());
    QStringList names;
    // Ordinal i sits in byte i / 8 at bit i % 8, so ordinal 10 is mask 4 in byte 1. The size test
    // ends the loop at the set's last byte if the enumeration has higher ordinals.
    for (int64_t i = 0; i <= element.MaxValue() && i / 8 < value.Type()->Size(); ++i)
        if (bytes[i / 8] & (1u << (i % 8)))
            names.append(element.EnumName(i));
    const QString list = names.join(u',');
    return brackets ? u'[' + list + u']' : list;
}

QString MethodToStr(const TObject* data, const TMethodCode& code)
{
    if (!data)
        throw Exception(u"MethodToStr needs a method of an object"_s);
    const QString& className = data->ClassName();
    // A match below public is passed over and the search goes on; the first visible one supplies
    // the name.
    for (const MethodInfo* m : data->ClassType().AllMethods())
        if (m->Visibility() >= TMemberVisibility::mvPublic && m->Code() == code)
            return className + u'.' + m->Name();
    return className;
}

} // namespace nlib
