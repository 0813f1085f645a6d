#pragma once

#include "nlib/math/TSIValue.h"

#include <QStringView>

namespace nlib {

/// Evaluates a line of arithmetic over quantities as a user types it: numbers with optional
/// unit expressions ("2,5 m³/h * 3 h", "(1 h + 20 min) / 4"), + - * /, unary signs and
/// brackets. Blanks are removed first and "," is the decimal point; a unit directly after a
/// number belongs to it ("10/2/s" divides by the quantity 2 per second), a chain of units joined
/// by "*" and "/" stays one unit. The result is in base units once any operation was taken;
/// a lone quantity keeps its unit. Errors (plain exceptions): "empty expression",
/// "invalid character (<pos>)", "invalid integer format (<pos>)", "invalid expression", and
/// the unit and sum messages of TSIUnitExpression and TSIValue. No state is kept between calls.
TSIValue SICalculate(QStringView expression);

} // namespace nlib
