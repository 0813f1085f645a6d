/*
 * Joins a prefix and a property name into a method name, finds that method through the object's
 * class and calls it; each public function supplies its own answer when FindHook returns null.
 */
#include "nlib/core/RttiHooks.h"

#include "nlib/core/Rtti.h"
#include "nlib/core/TObject.h"

#include <typeinfo>

namespace nlib {

namespace {

// The signature test keeps the fixed types given to Invoke in step with the method found. A null
// object yields no hook, so its properties count as visible.
const MethodInfo* FindHook(TObject* AObject, QStringView APrefix, QStringView AProperty, const std::type_info& signature)
{
    if (!AObject)
        return nullptr;
    const QString name = APrefix.toString() + AProperty.toString();
    return AObject->ClassType().FindMethod(name, [&](const MethodInfo& m) { return m.HasSignature(signature); });
}

} // namespace

bool RttiPropertyVisible(TObject* AObject, QStringView AProperty)
{
    const MethodInfo* hook = FindHook(AObject, u"RTTI_Visible_", AProperty, typeid(bool()));
    return !hook || hook->Invoke<bool>(AObject);
}

bool RttiPropertyLookup(TObject* AObject, QStringView AProperty, QStringList& AItems)
{
    AItems.clear();
    const MethodInfo* hook = FindHook(AObject, u"RTTI_Lookup_", AProperty, typeid(void(QStringList&)));
    if (!hook)
        return false;
    hook->Invoke<void, QStringList&>(AObject, AItems);
    return true;
}

bool RttiPropertyValueState(TObject* AObject, QStringView AProperty, TNLValueStateRec& AState)
{
    AState = TNLValueStateRec{};
    // Set before the hook runs, so a value-state hook can still override the visibility.
    AState.Visible = RttiPropertyVisible(AObject, AProperty);
    const MethodInfo* hook = FindHook(AObject, u"RTTI_ValueState_", AProperty, typeid(void(TNLValueStateRec&)));
    if (!hook)
        return false;
    hook->Invoke<void, TNLValueStateRec&>(AObject, AState);
    return true;
}

} // namespace nlib
