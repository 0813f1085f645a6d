/*
 * Evaluates the three curve types and registers their coefficients as editable properties under
 * the names a, b and c.
 */
#include "nlib/math/NLib5Func.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/util/Format.h"

#include <cmath>

namespace nlib {

// Calls the derived class's Fx, then rounds: 2.5 gives 2 and 3.5 gives 4. The rounded value must
// fit into 32 bits.
int32_t TNLFunction::FxInt(double X) const { return int32_t(Round(Fx(X))); }

double TNLConstFunc::Fx(double) const { return m_a; }

double TNLLinearFunc::Fx(double X) const { return m_a * X + m_b; }

// X + b must not be negative, or the root is NaN. With a = 2, b = 1, c = 3, X = 8 gives 9.
double TNLSquareRootFunc::Fx(double X) const { return m_a * std::sqrt(X + m_b) + m_c; }

NL_REGISTER_CLASS(TNLFunction, "NLib5Func") {}

NL_REGISTER_CLASS(TNLConstFunc, "NLib5Func")
{
    using C = TNLConstFunc;
    c.Property(u"a", &C::A, &C::SetA).Attr<EditAttribute>(0);
}

NL_REGISTER_CLASS(TNLLinearFunc, "NLib5Func")
{
    using C = TNLLinearFunc;
    c.Property(u"a", &C::A, &C::SetA).Attr<EditAttribute>(0);
    c.Property(u"b", &C::B, &C::SetB).Attr<EditAttribute>(1);
}

NL_REGISTER_CLASS(TNLSquareRootFunc, "NLib5Func")
{
    using C = TNLSquareRootFunc;
    c.Property(u"a", &C::A, &C::SetA).Attr<EditAttribute>(0);
    c.Property(u"b", &C::B, &C::SetB).Attr<EditAttribute>(1);
    c.Property(u"c", &C::C, &C::SetC).Attr<EditAttribute>(2);
}

} // namespace nlib
