#pragma once

#include <utility>

namespace nlib {

/// Runs a cleanup when its scope ends, by return or by exception: the one form for restoring a
/// flag, freeing what a failed step made or closing a bracket.
///
/// The destructor never throws: a failure of the cleanup there is dropped, so that while an
/// exception unwinds the first failure is the one that reaches the caller. A cleanup that may
/// fail is therefore run by `Run` on the normal path, where its failure propagates as the same
/// call written after the work would. `Dismiss` keeps the cleanup from running: a guard that
/// frees only on failure is dismissed where the work has succeeded.
template <class F>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(F cleanup) : m_cleanup(std::move(cleanup)) {}
    ~ScopeExit()
    {
        if (!m_active)
            return;
        try {
            m_cleanup();
        } catch (...) {
        }
    }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

    /// Runs the cleanup now, once; its failure propagates.
    void Run()
    {
        if (std::exchange(m_active, false))
            m_cleanup();
    }
    void Dismiss() noexcept { m_active = false; }

private:
    F m_cleanup;
    bool m_active = true;
};

/// The update bracket of `T` (`BeginUpdate`/`EndUpdate`) for a scope, by ScopeExit's rules:
/// `End` closes it on the normal path, where a failing `EndUpdate` propagates; the destructor
/// closes a bracket that is still open (an exception, an early return) and drops that failure.
template <class T>
class [[nodiscard]] ScopedUpdate {
public:
    explicit ScopedUpdate(T& object) : m_object(&object) { object.BeginUpdate(); }
    ~ScopedUpdate()
    {
        if (!m_object)
            return;
        try {
            m_object->EndUpdate();
        } catch (...) {
        }
    }
    ScopedUpdate(const ScopedUpdate&) = delete;
    ScopedUpdate& operator=(const ScopedUpdate&) = delete;

    void End()
    {
        if (T* object = std::exchange(m_object, nullptr))
            object->EndUpdate();
    }

private:
    T* m_object;
};

} // namespace nlib
