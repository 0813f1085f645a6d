#include "k40/stutzensegment/Tk40Huelse.h"

#include "k40/stutzensegment/Tk40Bohrung.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLListNodeSuperValueTRtti.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/graphics/NLib5Graphic.h"

NL_INSTANTIATE_LIST_NODE(k40::Tk40Huelse)
NL_INSTANTIATE_LIST_NODE_SUPER_VALUE(k40::Tk40Huelse)

using namespace nlib;

namespace k40 {

Tk40Huelse::Tk40Huelse(TNLCustomNode* parent)
    : TNLCustomNode(parent),
      FSVKammerIndex(new TNLSVInteger(this, TNLValidateEvent(this, &Tk40Huelse::ValidateKammerIndex))),
      FSVDurchm(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Huelse::ValidateDurchm))),
      FSVBohrung1(new TNLActionSuperValue(this, TNLValidateEvent(this, &Tk40Huelse::ValidateBohrung1))),
      FSVBohrung2(new TNLActionSuperValue(this, TNLValidateEvent(this, &Tk40Huelse::ValidateBohrung2)))
{
}

Tk40Bohrung* Tk40Huelse::Bohrung1() const { return dynamic_cast<Tk40Bohrung*>(FSVBohrung1->Action()); }
Tk40Bohrung* Tk40Huelse::Bohrung2() const { return dynamic_cast<Tk40Bohrung*>(FSVBohrung2->Action()); }

void Tk40Huelse::ValidateKammerIndex(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Huelse::ValidateDurchm(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Huelse::ValidateBohrung1(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Huelse::ValidateBohrung2(TNLSuperValue*, bool& AValid) { AValid = true; }

TNLGraphicGroup* Tk40Huelse::CreateGraphic(TNLSight, int32_t ABrushID)
{
    auto* group = new TNLGraphicGroup;
    group->SetBrushID(ABrushID);
    return group;
}

NL_REGISTER_CLASS(Tk40Huelse, "K40.Huelse")
{
    using C = Tk40Huelse;
    c.Field(u"FSVKammerIndex", &C::FSVKammerIndex).IO();
    c.Field(u"FSVDurchm", &C::FSVDurchm).IO();
    c.Field(u"FSVBohrung1", &C::FSVBohrung1).IO();
    c.Field(u"FSVBohrung2", &C::FSVBohrung2).IO();
    c.Property(u"SVKammerIndex", &C::SVKammerIndex);
    c.Property(u"SVDurchm", &C::SVDurchm);
    c.Property(u"SVBohrung1", &C::SVBohrung1);
    c.Property(u"SVBohrung2", &C::SVBohrung2);
}
NL_REGISTER_CLASS(Tk40SVHuelseList, "K40.Huelse") {}

void RegisterTypesOfTk40Huelse()
{
    TypeOf<Tk40Huelse>();
    TypeOf<Tk40SVHuelseList>();
}

} // namespace k40
