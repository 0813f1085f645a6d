#pragma once

// The object inspector's hooks, methods found by name on an object's class and its
// ancestors: "RTTI_Visible_" + property (bool, no arguments: the property is shown only when
// it answers true), "RTTI_Lookup_" + property (fills a QStringList with the choices) and
// "RTTI_ValueState_" + property (fills a TNLValueStateRec). A hook of another signature counts
// as absent. A class registers its hooks as methods; a file registering a lookup hook
// includes this header, which describes the hook's QStringList parameter.

#include "nlib/core/NLib5Types.h"

#include <QStringList>
#include <QStringView>

namespace nlib {

class TObject;
class TypeInfo;
template<class T> struct TypeTag;

/// The inspector's choice list "System.TStrings", known only as a hook's parameter.
const TypeInfo& NLTypeOf(TypeTag<QStringList>);

/// Whether the property of the object is shown: its visibility hook's answer, true without one.
bool RttiPropertyVisible(TObject* AObject, QStringView AProperty);
/// The property's choices from its lookup hook; false (and an empty list) without one.
bool RttiPropertyLookup(TObject* AObject, QStringView AProperty, QStringList& AItems);
/// The property's state from its value-state hook, started as not default, not read-only and
/// visible as RttiPropertyVisible answers; false without a hook (the state as started).
bool RttiPropertyValueState(TObject* AObject, QStringView AProperty, TNLValueStateRec& AState);

} // namespace nlib
