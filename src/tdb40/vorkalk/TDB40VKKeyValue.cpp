/*
 * Keeps a row's name and its integer key as one value: the name is formatted from the key, and
 * setting a name parses it back.
 */
#include "tdb40/vorkalk/TDB40VKKeyValue.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/util/Format.h"

using namespace nlib;

namespace tdb40 {

int32_t VKKeyFromText(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    int64_t value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        // The sum is made in 64 bits so the limit can be tested before narrowing. "2147483648"
        // stops at 214748364, while "-2147483648" is accepted whole because the negative range
        // reaches one further.
        const int64_t next = value * 10 + (text[i].unicode() - u'0');
        // Digits beyond the integer range end the number, as trailing garbage does.
        if (next > int64_t(INT32_MAX) + (negative ? 1 : 0))
            break;
        value = next;
    }
    return int32_t(negative ? -value : value);
}

QString TTDB40VKKeyValue::GetName() { return Format(u"%d", {m_key}); }

void TTDB40VKKeyValue::SetName(const QString& name) { m_key = VKKeyFromText(name); }

NL_REGISTER_CLASS(TTDB40VKKeyValue, "TDB40.VK.KeyValue")
{
    using C = TTDB40VKKeyValue;
    // The alias keeps the older qualified name of this class.
    c.Alias(u"TDB40.VK.DimBound.TTDB40VKDimBound");
    c.Field(u"FKey", &C::m_key).IO();
    c.Property(u"Key", &C::Key, &C::SetKey);
}

void RegisterTypesOfTDB40VKKeyValue()
{
    TypeOf<TTDB40VKKeyValue>();
}

} // namespace tdb40
