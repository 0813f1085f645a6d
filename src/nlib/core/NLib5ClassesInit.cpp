#include "nlib/core/NLib5ClassesInit.h"

#include "nlib/core/INLClipboard.h"
#include "nlib/core/TNLTypeDefList.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLCustomObject.h"

namespace nlib {

namespace {

/// Any object class by its parameterless constructor; the parent is not used.
TObject* CreateCustomObject(const TypeInfo& cls, TObject*)
{
    if (!cls.InheritsFrom(TNLCustomObject::StaticType()) || !cls.CanCreate())
        return nullptr;
    return cls.Create();
}

/// A node by its constructor with parent, when the parent is none or a node.
TObject* CreateCustomNode(const TypeInfo& cls, TObject* parent)
{
    if (!cls.InheritsFrom(TNLCustomNode::StaticType()) || !cls.CanCreateWithParent())
        return nullptr;
    // The class tells most parents apart without a cast; only one it does not know needs it.
    if (parent && !parent->ClassType().InheritsFrom(TNLCustomNode::StaticType()) && !dynamic_cast<TNLCustomNode*>(parent))
        return nullptr;
    return cls.CreateWithParent(parent);
}

} // namespace

void InitNLib5Classes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterObjectStreamClipboardFormat();
    TNLTypeDefList::RegisterObjectCreator(TNLCustomObject::StaticType(), &CreateCustomObject);
    TNLTypeDefList::RegisterObjectCreator(TNLCustomNode::StaticType(), &CreateCustomNode);
}

} // namespace nlib
