/*
 * Holds a committed and a prepared action and moves them through the base class's update cycle.
 * SetAction stores and runs the new action, Commit swaps it into the current slot, and ClearInit
 * frees what the prepared slot then holds. The flag m_prepareSet distinguishes a written null from
 * nothing written.
 */
#include "nlib/core/TNLActionSuperValue.h"

#include "nlib/core/ESuperValue.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLSVAction.h"
#include "nlib/util/ScopeExit.h"

#include <utility>

namespace nlib {

TNLActionSuperValue::~TNLActionSuperValue()
{
    FreePrepared();
    delete m_currentAction;
}

void TNLActionSuperValue::FreePrepared()
{
    // Both slots may hold the same pointer, for instance after SetAction(CurrentAction());
    // deleting it here would leave the current slot dangling.
    if (m_prepareAction != m_currentAction)
        delete m_prepareAction;
    m_prepareAction = nullptr;
}

TNLSVAction* TNLActionSuperValue::Action() const
{
    return IsPrepare() && m_prepareSet ? m_prepareAction : m_currentAction;
}

void TNLActionSuperValue::SetAction(TNLSVAction* action)
{
    if (!BeginChange()) {
        if (action != m_currentAction && action != m_prepareAction)
            delete action;
        return;
    }
    // Lets EndChange run even when Execute throws something that is not caught below.
    ScopeExit close([this] { EndChange(); });
    if (action != m_prepareAction) {
        FreePrepared();
        m_prepareAction = action;
    }
    m_prepareSet = true;
    if (action) {
        try {
            action->Execute();
        } catch (const ESVError& e) {
            Error(e.ErrorID(), e.Message());
        } catch (const ESVStrictError& e) {
            StrictError(e.Message());
        }
    }
    close.Run();
}



void TNLActionSuperValue::Commit()
{
    // Swapping rather than assigning keeps the former action in the prepared slot, where
    // FreePrepared can delete it.
    if (IsChanged() && m_prepareSet)
        std::swap(m_currentAction, m_prepareAction);
    TNLSuperValue::Commit();
}

void TNLActionSuperValue::ClearInit()
{
    FreePrepared();
    m_prepareSet = false;
    TNLSuperValue::ClearInit();
}

void TNLActionSuperValue::RTTI_PreSave(TNLBinWriter& writer, bool& done)
{
    done = false;
    // RTTI_PreLoad reads in this same order, prepared before current.
    writer.WriteObject(m_prepareAction);
    writer.WriteObject(m_currentAction);
}

void TNLActionSuperValue::RTTI_PreLoad(TNLBinReader& reader, bool& done)
{
    done = false;
    // Must precede the delete: were both slots equal, the reverse order would delete the action
    // twice.
    FreePrepared();
    delete m_currentAction;
    m_currentAction = nullptr;
    reader.ReadObject(m_prepareAction, Owner());
    reader.ReadObject(m_currentAction, Owner());
}

NL_REGISTER_CLASS(TNLSVAction, "NLib5.SuperValue") {}

NL_REGISTER_CLASS(TNLActionSuperValue, "NLib5.SuperValue")
{
    using C = TNLActionSuperValue;
    c.Field(u"FCurrentAction", &C::m_currentAction);
    c.Field(u"FPrepareAction", &C::m_prepareAction);
    c.Property(u"Action", &C::Action, &C::SetAction);
    c.Property(u"CurrentAction", &C::CurrentAction);
    c.Property(u"PrepareAction", &C::PrepareAction);
    c.Method(u"RTTI_PreLoad", &C::RTTI_PreLoad);
    c.Method(u"RTTI_PreSave", &C::RTTI_PreSave);
}

} // namespace nlib
