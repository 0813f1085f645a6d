/*
 * Holds the out-of-line members of the root class and registers it, binding its description
 * through detail::Access.
 */
#include "nlib/core/TObject.h"

#include "nlib/core/RttiRegistration.h"

namespace nlib {

TObject::~TObject() = default;

const TypeInfo& TObject::ClassType() const { return StaticType(); }

NL_REGISTER_CLASS(TObject, "System")
{
    detail::Access::BindRootClass(c.Type());
}

} // namespace nlib
