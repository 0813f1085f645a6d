/*
 * Connects signals to handlers through slots. A slot enters its signal's list on construction and
 * leaves the lists of signal and receiver in its destructor, so deleting it is how both Clear and
 * Disconnect break a connection. TakeSnapshot and IsListed let a walk go on while handlers change
 * the list.
 */
#include "nlib/core/TNLSignal.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomObject.h"

#include <algorithm>

namespace nlib {

namespace {
uint64_t g_nextSlotSerial = 0;
}

TNLCustomSignal::~TNLCustomSignal()
{
    // The slots go first, as their destructors still call DelSlot here. A walk under way shares
    // the flag and stops once it reads false.
    Clear();
    *m_alive = false;
}

void TNLCustomSignal::AddSlot(TNLCustomSlot* slot) { m_slotList.push_back(slot); }

void TNLCustomSignal::DelSlot(TNLCustomSlot* slot)
{
    auto it = std::find(m_slotList.begin(), m_slotList.end(), slot);
    if (it != m_slotList.end())
        m_slotList.erase(it);
}

void TNLCustomSignal::Clear()
{
    while (!m_slotList.empty())
        delete m_slotList.front(); // leaves this list in its destructor
}

void TNLCustomSignal::Disconnect(TNLCustomSlot* slot)
{
    if (slot && slot->Signal() == this)
        delete slot;
}

TNLCustomSignal::Snapshot TNLCustomSignal::TakeSnapshot() const
{
    Snapshot s;
    // Shared, so the flag can still be read after the signal is gone.
    s.Alive = m_alive;
    s.Slots.reserve(m_slotList.size());
    for (TNLCustomSlot* slot : m_slotList)
        s.Slots.emplace_back(slot, slot->Serial());
    return s;
}

bool TNLCustomSignal::IsListed(TNLCustomSlot* slot, uint64_t serial) const
{
    // A slot freed during a walk may have its address reused by one connected during it.
    for (TNLCustomSlot* s : m_slotList)
        if (s == slot)
            return s->Serial() == serial;
    return false;
}

TNLCustomSlot::TNLCustomSlot(TNLCustomSignal* signal) : m_signal(signal), m_serial(++g_nextSlotSerial)
{
    if (m_signal)
        m_signal->AddSlot(this);
}

TNLCustomSlot::~TNLCustomSlot()
{
    if (m_receiver)
        m_receiver->UnregisterSlot(this);
    if (m_signal)
        m_signal->DelSlot(this);
}

void TNLCustomSlot::AttachReceiver(TNLCustomObject* receiver)
{
    m_receiver = receiver;
    receiver->RegisterSlot(this);
}

NL_REGISTER_CLASS(TNLCustomSignal, "NLib5Classes") {}

NL_REGISTER_CLASS(TNLCustomSlot, "NLib5Classes")
{
    c.Field(u"FSignal", &TNLCustomSlot::m_signal);
}

} // namespace nlib
