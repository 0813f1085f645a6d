#pragma once

// What the tests of every library share: exception messages, comparisons with a tolerance and
// the registration of sample types. Golden files: GoldenFile.h.

#include <gtest/gtest.h>

#include "nlib/core/Rtti.h"
#include "nlib/util/Exception.h"

#include <QString>
#include <QStringView>

#include <type_traits>

namespace kp7test {

/// The message of the exception `f` raises; "<no exception>" when it raises none.
template<class F>
QString MessageOf(F&& f)
{
    try {
        f();
    } catch (const nlib::Exception& e) {
        return e.Message();
    }
    return QStringLiteral("<no exception>");
}

/// Compares two points or vectors with X, Y, Z members component by component; `expected`
/// takes the type of `actual` ({} is the origin).
template<class P>
void ExpectNear(const P& actual, const std::type_identity_t<P>& expected, double tol = 1e-12)
{
    EXPECT_NEAR(actual.X, expected.X, tol);
    EXPECT_NEAR(actual.Y, expected.Y, tol);
    EXPECT_NEAR(actual.Z, expected.Z, tol);
}

/// Registers one group of sample types like a library: in a registration phase of its own,
/// named `scope`. A test binary's TYPES function (kp7_add_test) calls it once per group at
/// start-up, before the first test; tests never open phases of their own, except
/// ScopedRegistrationPhase.
template<class... T>
void RegisterSamplePhase(QStringView scope)
{
    nlib::TypeRegistry::BeginRegistration(scope);
    (nlib::TypeOf<T>(), ...);
    nlib::TypeRegistry::EndRegistration();
}

/// A registration phase for the tests of registrations meant to fail: it opens at
/// construction and is withdrawn at destruction, passed or failed, so the types it reached
/// can be defined anew by the next run of the test and the registry is as before.
class ScopedRegistrationPhase {
public:
    explicit ScopedRegistrationPhase(QStringView scope) : m_scope(scope.toString())
    {
        nlib::TypeRegistry::BeginRegistration(m_scope);
    }
    ~ScopedRegistrationPhase() { nlib::TypeRegistry::WithdrawRegistration(m_scope); }
    ScopedRegistrationPhase(const ScopedRegistrationPhase&) = delete;
    ScopedRegistrationPhase& operator=(const ScopedRegistrationPhase&) = delete;
    /// Closes the phase (TypeRegistry::EndRegistration, which may raise).
    void End() { nlib::TypeRegistry::EndRegistration(); }

private:
    QString m_scope;
};

} // namespace kp7test
