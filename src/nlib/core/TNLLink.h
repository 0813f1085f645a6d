#pragma once

#include "nlib/core/TNLCustomLink.h"
#include "nlib/core/TNLCustomObject.h"

namespace nlib {

/// A link typed by the class T of its objects.
///
/// Instances are registered as "NLib5Classes.TNLLink<Unit.T>": include
/// nlib/core/TNLLinkRtti.h in one .cpp and write NL_INSTANTIATE_LINK(T) there.
template<class T>
class TNLLink : public TNLCustomLink {
    NL_TEMPLATE_OBJECT(TNLLink, TNLCustomLink)
public:
    using TNLCustomLink::TNLCustomLink;
    const TypeInfo* GetLinkClass() const override { return &TypeOf<T>(); }
    /// The linked object as T; none when there is none or it is of another class.
    T* TypedObject() { return dynamic_cast<T*>(Obj()); }
    void SetTypedObject(T* obj) { SetObj(obj); }
};

class TNLCustomNode;

/// The root link of an owner.
class TNLCustomNodeLink : public TNLLink<TNLCustomNode> {
    NL_OBJECT(TNLCustomNodeLink, TNLLink<TNLCustomNode>)
public:
    using TNLLink<TNLCustomNode>::TNLLink;
};

} // namespace nlib
