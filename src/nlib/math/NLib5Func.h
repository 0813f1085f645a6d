/*
 * Defines functions of one variable that callers evaluate through a common base without knowing
 * the formula. Each derived class holds its coefficients and overrides Fx; FxInt in the base
 * builds on that override. The coefficients can be changed at any time and act from the next
 * evaluation, as no result is stored.
 */
#pragma once

#include "nlib/core/TNLCustomNode.h"

#include <cstdint>

namespace nlib {

/// A real function of one variable as an exchangeable object (a rating curve).
class TNLFunction : public TNLCustomNode {
    NL_OBJECT(TNLFunction, TNLCustomNode)
public:
    using TNLCustomNode::TNLCustomNode;

    virtual double Fx(double X) const = 0;
    /// Fx rounded to the nearest integer, halves to even; EInvalidOp where Fx is not finite.
    int32_t FxInt(double X) const;
};

/// a
class TNLConstFunc : public TNLFunction {
    NL_OBJECT(TNLConstFunc, TNLFunction)
public:
    explicit TNLConstFunc(TNLCustomNode* parent = nullptr) : TNLFunction(parent) {}
    // Pass 0.0, not 0, for a zero constant: the integer literal 0 converts equally well to the
    // parent pointer of the other constructor, and the call would not compile.
    explicit TNLConstFunc(double a, TNLCustomNode* parent = nullptr) : TNLFunction(parent), m_a(a) {}

    double Fx(double X) const override;
    double A() const { return m_a; }
    void SetA(double v) { m_a = v; }

private:
    double m_a = 0;
};

/// a · X + b
class TNLLinearFunc : public TNLFunction {
    NL_OBJECT(TNLLinearFunc, TNLFunction)
public:
    explicit TNLLinearFunc(TNLCustomNode* parent = nullptr) : TNLFunction(parent) {}
    TNLLinearFunc(double a, double b, TNLCustomNode* parent = nullptr) : TNLFunction(parent), m_a(a), m_b(b) {}

    double Fx(double X) const override;
    double A() const { return m_a; }
    void SetA(double v) { m_a = v; }
    double B() const { return m_b; }
    void SetB(double v) { m_b = v; }

private:
    double m_a = 0;
    double m_b = 0;
};

/// a · √(X + b) + c
class TNLSquareRootFunc : public TNLFunction {
    NL_OBJECT(TNLSquareRootFunc, TNLFunction)
public:
    explicit TNLSquareRootFunc(TNLCustomNode* parent = nullptr) : TNLFunction(parent) {}
    TNLSquareRootFunc(double a, double b, double c, TNLCustomNode* parent = nullptr)
        : TNLFunction(parent), m_a(a), m_b(b), m_c(c)
    {
    }

    double Fx(double X) const override;
    double A() const { return m_a; }
    void SetA(double v) { m_a = v; }
    double B() const { return m_b; }
    void SetB(double v) { m_b = v; }
    double C() const { return m_c; }
    void SetC(double v) { m_c = v; }

private:
    // With all three left at 0, Fx gives 0 for X from 0 upwards but NaN for a negative X, since 0
    // times NaN stays NaN.
    double m_a = 0;
    double m_b = 0;
    double m_c = 0;
};

} // namespace nlib
