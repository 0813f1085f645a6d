#include "k40/stutzen/Tk40AutoStutzen.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"

using namespace nlib;

namespace k40 {

Tk40AutoStutzen* Tk40AutoStutzen::Create(const TypeInfo& AClass, TNLCustomNode* AParent, int32_t AAutoStuID)
{
    if (!AClass.InheritsFrom(TypeOf<Tk40AutoStutzen>()))
        return nullptr;
    TObject* made = AParent ? static_cast<TObject*>(AParent->CreateNode(AClass)) : AClass.Create();
    auto* stutzen = dynamic_cast<Tk40AutoStutzen*>(made);
    if (!stutzen) {
        delete made;
        return nullptr;
    }
    stutzen->FAutoStuID = AAutoStuID;
    return stutzen;
}

NL_REGISTER_CLASS(Tk40AutoStutzen, "K40.Stutzen.Absolut.Auto")
{
    using C = Tk40AutoStutzen;
    c.Field(u"FAutoStuID", &C::FAutoStuID).IO();
    c.Property(u"AutoStuID", &C::AutoStuID).Attr<ReadOnlyAttribute>();
}

void RegisterTypesOfTk40AutoStutzen() { TypeOf<Tk40AutoStutzen>(); }

} // namespace k40
