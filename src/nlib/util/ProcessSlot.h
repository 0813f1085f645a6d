#pragma once

#include <QtCore/qcontainerfwd.h>

#include <utility>

namespace nlib {

/// The common part of every ProcessSlot: its name, and whether it holds something. A slot
/// enlists itself in the process's list when it is first filled, so that a check at the end of
/// a run can name every slot something was left in.
class ProcessSlotBase {
public:
    ProcessSlotBase(const ProcessSlotBase&) = delete;
    ProcessSlotBase& operator=(const ProcessSlotBase&) = delete;

    const char* Name() const { return m_name; }
    virtual bool IsEmpty() const = 0;

protected:
    explicit ProcessSlotBase(const char* name) : m_name(name) {}
    ~ProcessSlotBase();
    void Enlist();

private:
    const char* m_name;
    bool m_enlisted = false;
};

/// One piece of process-wide state (the application object, the user interface, the HTTP
/// client, an installed handler or factory): the one form for installing, reading and clearing
/// it. `T` is a pointer, a `std::unique_ptr` or a `std::function`; empty is its default value.
///
/// A slot is a function-local static behind an accessor (`UserInterfaceSlot()`), so that it
/// exists before the first start-up call whatever the order of static initialisation. Whoever
/// fills a slot empties it again: a start-up unit in its Shutdown, a test through ScopedSlot.
/// Used from the GUI thread only.
template <class T>
class ProcessSlot final : public ProcessSlotBase {
public:
    explicit ProcessSlot(const char* name) : ProcessSlotBase(name) {}
    ~ProcessSlot() = default;

    const T& Get() const { return m_value; }
    bool IsEmpty() const override { return !static_cast<bool>(m_value); }

    /// Installs value and hands back the one it replaces.
    [[nodiscard]] T Exchange(T value)
    {
        T previous = std::exchange(m_value, std::move(value));
        if (!IsEmpty())
            Enlist();
        return previous;
    }
    /// Empties the slot; what it held is released after the slot is empty, so that its
    /// destructor already sees the slot empty.
    void Clear() { (void)Exchange(T{}); }
    /// Empties the slot when it holds value (an object leaving that installed itself).
    void ClearIf(const T& value)
    {
        if (m_value == value)
            Clear();
    }

private:
    T m_value{};
};

/// Installs a value into a slot for a scope and puts back what the slot held before: the form
/// for a test's stand-in user interface, HTTP client or handler.
template <class T>
class [[nodiscard]] ScopedSlot {
public:
    ScopedSlot(ProcessSlot<T>& slot, T value) : m_slot(slot), m_previous(slot.Exchange(std::move(value))) {}
    ~ScopedSlot() { (void)m_slot.Exchange(std::move(m_previous)); }
    ScopedSlot(const ScopedSlot&) = delete;
    ScopedSlot& operator=(const ScopedSlot&) = delete;

private:
    ProcessSlot<T>& m_slot;
    T m_previous;
};

/// The names of the slots that hold something now, in the order they were first filled. Empty
/// after every start-up unit has been shut down and every test has restored what it installed.
QStringList OccupiedProcessSlots();

} // namespace nlib
