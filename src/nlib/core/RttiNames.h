#pragma once

#include "nlib/core/Rtti.h"
#include "nlib/util/TNLEvent.h"

#include <QString>

namespace nlib {

class TObject;
class TValue;

/// The identifier of an enumeration value; "Error: Empty" for an empty value, "Error: not
/// tkEnumeration" for a value of another kind.
QString EnumValueToStr(const TValue& value);
/// The identifiers of a set's members in ordinal order, joined by ",", in "[" "]" when
/// `brackets`; "Error: Empty" for an empty value, "Error: not tkSet" for another kind.
QString SetValueToStr(const TValue& value, bool brackets);
/// The class name of the object, then "." and the name under which its class (or an ancestor)
/// registered the method as public or published; the class name alone for any other method.
/// Exception for a method without object.
QString MethodToStr(const TObject* data, const TMethodCode& code);
template<class P> QString MethodToStr(const TObject* data, P method)
{
    return MethodToStr(data, TMethodCode::Of(method));
}
/// The same for a method reference (its receiver and member function); Exception for a
/// reference without object: unassigned, or with a receiver that is no TObject.
template<class R, class... A> QString MethodToStr(const TNLEvent<R(A...)>& method)
{
    TMethodCode code;
    static_assert(TNLEvent<R(A...)>::MethodSize == sizeof(code.Bytes));
    if (method.MethodType()) {
        code.Type = *method.MethodType();
        std::memcpy(code.Bytes.data(), method.MethodData(), sizeof(code.Bytes));
    }
    return MethodToStr(method.ReceiverObject(), code);
}

} // namespace nlib
