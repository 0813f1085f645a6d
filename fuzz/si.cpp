// Quantities as users type them: a value with its unit, a unit expression alone, and a line of
// arithmetic; each result is written as text and converted where that is defined.

#include "FuzzCommon.h"

#include "nlib/math/SICalculate.h"
#include "nlib/math/TSIUnitExpression.h"
#include "nlib/math/TSIValue.h"

#include <exception>

using namespace nlib;
using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kp7fuzz::StartLibraries();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = kp7fuzz::Text(data, size);
    try {
        TSIValue value(text);
        value.AsText();
        value.GetFmtText(3);
        value.GetFmtText(2, {}, u"en-US");
        value.GetNormalize();
        TSIValue::ConvertTo(value, value.UnitExpr.AsText());
    } catch (const std::exception&) {
    }
    try {
        TSIUnitExpression unit(text);
        unit.AsText();
        unit.IsIdentical(u"m/s"_s);
    } catch (const std::exception&) {
    }
    try {
        SICalculate(text).AsText();
    } catch (const std::exception&) {
    }
    return 0;
}
