/*
 * Keeps one mutex-guarded list of the slots that have been filled at least once, and reads it to
 * name those still holding a value. A slot joins through Enlist and takes itself out in its
 * destructor, so the list keeps no pointer to a destroyed slot.
 */
#include "nlib/util/ProcessSlot.h"

#include <QStringList>

#include <algorithm>
#include <mutex>
#include <vector>

namespace nlib {

namespace {

struct ProcessSlotList {
    std::mutex Mutex;
    std::vector<const ProcessSlotBase*> Slots;
};

ProcessSlotList& EnlistedProcessSlots()
{
    // Never freed: slots that are function-local statics may leave after it at exit.
    static ProcessSlotList* list = new ProcessSlotList;
    return *list;
}

} // namespace

ProcessSlotBase::~ProcessSlotBase()
{
    if (!m_enlisted)
        return;
    ProcessSlotList& list = EnlistedProcessSlots();
    std::lock_guard lock(list.Mutex);
    std::erase(list.Slots, this);
}

void ProcessSlotBase::Enlist()
{
    // An emptied slot stays listed, so filling it again neither adds a second entry nor changes
    // its place in the order.
    if (m_enlisted)
        return;
    ProcessSlotList& list = EnlistedProcessSlots();
    std::lock_guard lock(list.Mutex);
    list.Slots.push_back(this);
    m_enlisted = true;
}

QStringList OccupiedProcessSlots()
{
    ProcessSlotList& list = EnlistedProcessSlots();
    std::lock_guard lock(list.Mutex);
    QStringList names;
    for (const ProcessSlotBase* slot : list.Slots)
        if (!slot->IsEmpty())
            names.append(QString::fromUtf8(slot->Name()));
    return names;
}

} // namespace nlib
