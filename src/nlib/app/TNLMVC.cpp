/*
 * Carries changes both ways between bound values and the view hooks of derived classes. A changed
 * value reaches UpdateView through its OnChange event, a changed choice list reaches
 * UpdateViewList, and a control's edit goes through UpdateModel to the value. Flags reset by scope
 * guards mark which direction is running, even after an exception. A bound value must stay alive
 * until it is released, because releasing reads its OnChange.
 */
#include "nlib/app/TNLMVC.h"

#include "nlib/core/TNLEnumSuperValue.h"
#include "nlib/core/TNLSVEnumItem.h"
#include "nlib/util/Exception.h"
#include "nlib/util/ExceptionHandler.h"
#include "nlib/util/ScopeExit.h"

namespace nlib {

namespace {
// Sets the value's change event to `handler`, or releases it when `handler` is empty and the
// event is still `mine` (a later binding of the value keeps its own handler).
void Release(TNLNotifyEvent& event, const TNLNotifyEvent& mine)
{
    // Two bindings on one value: the second overwrote OnChange, so when the first lets go the
    // comparison fails and the second stays connected.
    if (event == mine)
        event = nullptr;
}
} // namespace

void TNLMVC::UpdateModel()
{
    if (OnEditingEvent)
        OnEditingEvent(this);
    {
        // The inner block ends the guard before UpdateView, so IsUpdatingModel is already false
        // while the view is refreshed.
        m_isUpdatingModel = true;
        ScopeExit reset([this] { m_isUpdatingModel = false; });
        DoUpdateModel();
    }
    UpdateView();
    if (OnChangeEvent)
        OnChangeEvent(this);
}

void TNLMVC::UpdateView()
{
    m_isUpdatingView = true;
    ScopeExit reset([this] { m_isUpdatingView = false; });
    DoUpdateView();
}

void TNLMVC::UpdateModelGuarded()
{
    GuardedCall([this] { UpdateModel(); });
}

TNLCustomSuperValueMVC::~TNLCustomSuperValueMVC() { SetSuperValue(nullptr); }

void TNLCustomSuperValueMVC::SetSuperValue(TNLSuperValue* value)
{
    const TNLNotifyEvent mine(this, &TNLCustomSuperValueMVC::SuperValueChanged);
    if (m_superValue)
        Release(m_superValue->OnChange, mine);
    m_superValue = value;
    if (m_superValue)
        m_superValue->OnChange = mine;
}

void TNLCustomSuperValueMVC::SuperValueChanged(TObject*) { UpdateView(); }

void TNLSuperValueMVC::ConectSuperValue(TNLSuperValue* value)
{
    SetSuperValue(value);
    UpdateView();
}

void TNLSuperValueMVC::DisconectSuperValue()
{
    SetSuperValue(nullptr);
    UpdateView();
}

// Releases the enum value here; the base destructor then releases the plain value.
TNLCustomEnumSuperValueMVC::~TNLCustomEnumSuperValueMVC() { SetEnumSuperValue(nullptr); }

void TNLCustomEnumSuperValueMVC::SetEnumSuperValue(TNLEnumSuperValue* value)
{
    const TNLNotifyEvent mine(this, &TNLCustomEnumSuperValueMVC::EnumSuperValueChanged);
    if (m_enumSuperValue)
        Release(m_enumSuperValue->OnChange, mine);
    m_enumSuperValue = value;
    if (m_enumSuperValue)
        m_enumSuperValue->OnChange = mine;
}

void TNLCustomEnumSuperValueMVC::EnumSuperValueChanged(TObject*) { UpdateViewList(); }

void TNLCustomEnumSuperValueMVC::UpdateViewList()
{
    m_isUpdatingViewList = true;
    ScopeExit reset([this] { m_isUpdatingViewList = false; });
    DoUpdateViewList();
    // Calls the hook directly, so IsUpdatingView stays false; IsFillingView still holds through
    // the list flag.
    DoUpdateView();
}

int32_t TNLCustomEnumSuperValueMVC::GetItemIndex() const
{
    if (!SuperValue() || !m_enumSuperValue)
        return -1;
    return m_enumSuperValue->IndexOf(SuperValue());
}

void TNLCustomEnumSuperValueMVC::SetItemIndex(int32_t index)
{
    if (!SuperValue() || !m_enumSuperValue)
        return;
    if (index == -1) {
        SuperValue()->ClearValue();
        return;
    }
    SuperValue()->SetValue(m_enumSuperValue->GetItem(index)->GetItemValue());
}

void TNLEnumSuperValueMVC::ConectSuperValue(TNLEnumSuperValue* enumValue, TNLSuperValue* value)
{
    // Both bindings are set before any refresh, since GetItemIndex gives -1 while one is absent.
    SetEnumSuperValue(enumValue);
    SetSuperValue(value);
    UpdateViewList();
    UpdateView();
}

void TNLEnumSuperValueMVC::DisconectSuperValue()
{
    SetEnumSuperValue(nullptr);
    SetSuperValue(nullptr);
    UpdateViewList();
    UpdateView();
}

} // namespace nlib
