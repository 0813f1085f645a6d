#pragma once

#include "nlib/core/TObject.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace nlib {

class TNLCustomObject;
class TNLCustomSlot;

/// Base of the signals: an owner of slots.
class TNLCustomSignal : public TObject {
    NL_OBJECT(TNLCustomSignal, TObject)
public:
    TNLCustomSignal() = default;
    ~TNLCustomSignal() override;
    virtual void AddSlot(TNLCustomSlot* slot);
    /// Removes the first occurrence; a slot that is not listed changes nothing.
    virtual void DelSlot(TNLCustomSlot* slot);
    int SlotCount() const { return int(m_slotList.size()); }
    /// Frees every slot, first to last (each leaves this signal and its receiver).
    void Clear();
    /// Frees the given slot.
    void Disconnect(TNLCustomSlot* slot);

protected:
    /// The slots listed at this moment, for a walk that tolerates changes of the list.
    struct Snapshot {
        std::vector<std::pair<TNLCustomSlot*, uint64_t>> Slots;
        std::shared_ptr<const bool> Alive;
    };
    Snapshot TakeSnapshot() const;
    /// Still listed and not replaced by a newer slot at the same address.
    bool IsListed(TNLCustomSlot* slot, uint64_t serial) const;

    std::vector<TNLCustomSlot*> m_slotList;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

/// A connection of a signal to a handler. Owned by its signal; when the handler's receiver is
/// a TNLCustomObject, that object lists the slot too, and whichever of the two dies first
/// takes the slot with it.
class TNLCustomSlot : public TObject {
    NL_OBJECT(TNLCustomSlot, TObject)
public:
    explicit TNLCustomSlot(TNLCustomSignal* signal = nullptr);
    ~TNLCustomSlot() override;
    TNLCustomSignal* Signal() const { return m_signal; }
    TNLCustomObject* Receiver() const { return m_receiver; }
    uint64_t Serial() const { return m_serial; }

protected:
    /// Ties the slot to the handler's receiving object (RegisterSlot there).
    void AttachReceiver(TNLCustomObject* receiver);

private:
    TNLCustomSignal* m_signal = nullptr;
    TNLCustomObject* m_receiver = nullptr;
    uint64_t m_serial = 0;
};

/// A slot holding a handler of type T (a comparable TNLEvent).
template<class T>
class TNLSlot : public TNLCustomSlot {
public:
    /// `receiver`: the handler's receiving object when it is a TNLCustomObject, else nullptr.
    TNLSlot(TNLCustomSignal* signal, const T& event, TNLCustomObject* receiver) : TNLCustomSlot(signal), m_event(event)
    {
        if (receiver)
            AttachReceiver(receiver);
    }
    const T& Event() const { return m_event; }

private:
    T m_event;
};

/// A list of slots to handlers of type T, in connection order.
template<class T>
class TNLSignal : public TNLCustomSignal {
public:
    ~TNLSignal() override { Clear(); }

    /// A new slot for the handler; connecting a handler twice makes two slots. When the
    /// handler's receiving object is a TNLCustomObject, that object lists the slot.
    TNLSlot<T>* Connect(const T& event) { return Connect(event, ReceiverOf(event.ReceiverObject())); }
    /// As above with the receiving object given (it may be reached through an interface).
    TNLSlot<T>* Connect(const T& event, TNLCustomObject* receiver)
    {
        return new TNLSlot<T>(this, event, receiver);
    }
    /// Binds `method` of `receiver` and connects it; a receiver that is a TNLCustomObject
    /// lists the slot.
    template<class Obj, class Method>
    TNLSlot<T>* Connect(Obj* receiver, Method method)
    {
        return Connect(T(receiver, method), ReceiverOf(receiver));
    }
    using TNLCustomSignal::Disconnect;
    /// Frees the first slot, in connection order, whose handler equals `event`.
    void Disconnect(const T& event)
    {
        for (TNLCustomSlot* s : m_slotList)
            if (static_cast<TNLSlot<T>*>(s)->Event() == event) {
                delete s;
                return;
            }

    }
    /// Calls `call` with the handler of each slot in connection order; an error ends the walk
    /// and is swallowed.
    template<class F>
    void Execute(F&& call)
    {
        try {
            Notify(call);
        } catch (...) {
        }
    }
    /// Calls `call` with each handler in connection order: slots connected during the walk are
    /// not called in it, slots disconnected during it are not called after that; errors
    /// propagate.
    template<class F>
    void Notify(F&& call)
    {
        const Snapshot snapshot = TakeSnapshot();
        for (const auto& [slot, serial] : snapshot.Slots) {
            if (!*snapshot.Alive)
                return;
            if (IsListed(slot, serial))
                call(static_cast<TNLSlot<T>*>(slot)->Event());
        }
    }

private:
    template<class Obj>
    static TNLCustomObject* ReceiverOf(Obj* receiver);
};

} // namespace nlib
