/*
 * Works out the totals of a chamber stack: its height as a sum, its width and wall thickness as
 * maxima. Each result is a super value bound to its validator in the constructor, and both maxima
 * share one loop that is told which chamber value to read. The product's list value is checked
 * along with the chambers' values.
 */
#include "k40/kammer/Tk40KammerList.h"

#include "k40/intf/Ik40Product.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVDouble.h"

#include <algorithm>
#include <vector>

using namespace nlib;

namespace k40 {

Tk40KammerList::Tk40KammerList(TNLCustomNode* parent)
    : TNLListNode<Tk40Kammer>(parent),
      FSVHoehe(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40KammerList::ValidateHoehe))),
      FSVMaxBreite(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40KammerList::ValidateMaxBreite))),
      FSVMaxWandst(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40KammerList::ValidateMaxWandst)))
{
}

const TypeInfo* Tk40KammerList::DefaultChildClass() const { return &TypeOf<Tk40Kammer>(); }

void Tk40KammerList::ValidateHoehe(TNLSuperValue* ASender, bool& AValid)
{
    std::vector<TNLSuperValue*> inputs{FindParentIntf<Ik40Product>()->GetSVKammerList()};
    for (int32_t i = 0; i < GetCount(); ++i) {
        inputs.push_back(GetListItem(i)->SVHoehe());
        inputs.push_back(GetListItem(i)->SVAbstand());
    }
    if (ASender->CheckAbort(inputs))
        return;
    double hoehe = 0;
    // Heights of 100 and 80 with gaps of 20 and 0 give 200. An empty list gives 0.
    for (int32_t i = 0; i < GetCount(); ++i)
        hoehe += GetListItem(i)->SVHoehe()->TypedValue() + GetListItem(i)->SVAbstand()->TypedValue();
    FSVHoehe->SetTypedValue(hoehe);
    AValid = true;
}

void Tk40KammerList::ValidateMax(TNLSuperValue* ASender, bool& AValid, TNLSVDouble* (Tk40Kammer::*AValue)() const)
{
    if (ASender->CheckAbort(FindParentIntf<Ik40Product>()->GetSVKammerList()))
        return;
    // Starting from 0 makes 0 the result for an empty list and keeps a negative value from
    // winning.
    double groesster = 0;
    for (int32_t i = 0; i < GetCount(); ++i) {
        TNLSVDouble* wert = (GetListItem(i)->*AValue)();
        // Leaving in mid-loop changes neither the result nor AValid, so no maximum over part of
        // the chambers is published.
        if (ASender->CheckAbort(wert))
            return;
        groesster = std::max(groesster, wert->TypedValue());
    }
    // The cast is unchecked. It holds because both callers are bound to TNLSVDouble values in the
    // constructor; another caller must be too.
    static_cast<TNLSVDouble*>(ASender)->SetTypedValue(groesster);
    AValid = true;
}

void Tk40KammerList::ValidateMaxBreite(TNLSuperValue* ASender, bool& AValid)
{
    ValidateMax(ASender, AValid, &Tk40Kammer::SVBreite);
}

void Tk40KammerList::ValidateMaxWandst(TNLSuperValue* ASender, bool& AValid)
{
    ValidateMax(ASender, AValid, &Tk40Kammer::SVWandst);
}

} // namespace k40

NL_INSTANTIATE_LIST_NODE(k40::Tk40Kammer)

namespace k40 {

NL_REGISTER_CLASS(Tk40KammerList, "K40.KammerList")
{
    using C = Tk40KammerList;
    c.Field(u"FSVHoehe", &C::FSVHoehe).IO();
    c.Field(u"FSVMaxBreite", &C::FSVMaxBreite).IO();
    c.Field(u"FSVMaxWandst", &C::FSVMaxWandst).IO();
    c.Property(u"SVHoehe", &C::SVHoehe);
    c.Property(u"SVMaxBreite", &C::SVMaxBreite);
    c.Property(u"SVMaxWandst", &C::SVMaxWandst);
}

void RegisterTypesOfTk40KammerList() { TypeOf<Tk40KammerList>(); }

} // namespace k40
