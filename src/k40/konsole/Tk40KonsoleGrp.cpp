/*
 * Provides the base of the console groups as a tree node that reaches its parts database through
 * the owning product. Its 2-D drawing is a fixed sequence of steps that derived groups fill in. A
 * companion value class restricts which group classes can be created in it, and the registrations
 * expose the group's texts and graphic switch as properties.
 */
#include "k40/konsole/Tk40KonsoleGrp.h"

#include "k40/intf/Ik40Product.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "tdb40/types/Tk40GraphicData2D.h"

NL_INSTANTIATE_OBJECT_SUPER_VALUE(k40::Tk40KonsoleGrp)

using namespace nlib;

namespace k40 {

Tk40KonsoleGrp::Tk40KonsoleGrp(TNLCustomNode* parent) : TNLCustomNode(parent) {}

tdb40::TTDBRoot* Tk40KonsoleGrp::GetTDBRoot() const
{
    auto* product = FindParentIntfOrNil<Ik40Product>();
    return product ? product->GetTDBRoot() : nullptr;
}

void Tk40KonsoleGrp::MakeGraphic2D(tdb40::Tk40GraphicData2D& AGraphicData)
{
    MakeAufnahmeGraphic2D(AGraphicData);
    MakeKonsoleGraphic2D(AGraphicData);
    MakeKonsoleMeasure2D(AGraphicData);
}

void TSVKonsoleGrp::SetObjectClass(const TypeInfo* objectClass)
{
    // A null class passes this test and reaches the base, so the value can still be emptied; a
    // class outside the group hierarchy returns before the base sees it.
    if (objectClass && !objectClass->InheritsFrom(TypeOf<Tk40KonsoleGrp>()))
        return;
    TNLObjectSuperValueT<Tk40KonsoleGrp>::SetObjectClass(objectClass);
}

NL_REGISTER_CLASS(Tk40KonsoleGrp, "K40.Konsole.Grp")
{
    using C = Tk40KonsoleGrp;
    c.Attr<CaptionAttribute>(u"Konsolen-Gruppe", u"");
    c.Property(u"Bezeichnung", &C::Bezeichnung);
    c.Property(u"BezeichnungShort", &C::BezeichnungShort);
    c.Property(u"PrintTitle", &C::PrintTitle);
    c.Property(u"GraphicPartEnabled", &C::GraphicPartEnabled);
}

NL_REGISTER_CLASS(TSVKonsoleGrp, "K40.Konsole.Grp") {}

void RegisterTypesOfTk40KonsoleGrp()
{
    TypeOf<Tk40KonsoleGrp>();
    TypeOf<TNLObjectSuperValueT<Tk40KonsoleGrp>>();
    TypeOf<TSVKonsoleGrp>();
}

} // namespace k40
