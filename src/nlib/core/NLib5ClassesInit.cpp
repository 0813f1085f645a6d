#include "nlib/core/NLib5ClassesInit.h"

#include "nlib/core/INLClipboard.h"
#include "nlib/core/TNLTypeDefList.h"
#include "nlib/core/TObject.h"

namespace nlib {

namespace {

TObject* CreateObjectInstance(const TypeInfo& cls, TObject*)
{
    return cls.Kind() == TTypeKind::tkClass && cls.CanCreate() ? cls.Create() : nullptr;
}

/// None when the class takes no parent or the parent is not of the kind it takes.
TObject* CreateNodeInstance(const TypeInfo& cls, TObject* parent)
{
    return cls.Kind() == TTypeKind::tkClass && cls.CanCreateWithParent() ? cls.CreateWithParent(parent) : nullptr;
}

} // namespace

void InitNLib5Classes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterObjectStreamClipboardFormat();
    TNLTypeDefList::RegisterObjectCreator(TObject::StaticType(), &CreateObjectInstance);
    TNLTypeDefList::RegisterObjectCreator(TObject::StaticType(), &CreateNodeInstance);
}

} // namespace nlib
