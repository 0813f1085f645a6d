/*
 * Implements a height band, which carries a centre, a tolerance and the nozzle numbers that fit
 * it, and the list value that names the bands and finds one by its height.
 */
#include "k40/spindelhoehe/Tk40SpindelHoeheItem.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLListNodeSuperValueTRtti.h"
#include "nlib/util/Format.h"

#include <algorithm>
#include <cmath>

NL_INSTANTIATE_LIST_NODE(k40::Tk40SpindelHoeheItem)
NL_INSTANTIATE_LIST_NODE_SUPER_VALUE(k40::Tk40SpindelHoeheItem)

using namespace nlib;

namespace k40 {

Tk40SpindelHoeheItem::Tk40SpindelHoeheItem(TNLCustomNode* parent, double AHoehe, double AToleranz)
    : TNLNode(parent), FHoehe(AHoehe), FToleranz(AToleranz)
{
}

QString Tk40SpindelHoeheItem::GetName()
{
    // A band of 120 with tolerance 10 and the nozzles 3 and 7 is named "120.0 ±10.0  3, 7, "; the
    // trailing comma stays.
    QString name = Format(u"%.1f ±%.1f  ", {FHoehe, FToleranz});
    for (int32_t nr : FRefs)
        name += Format(u"%d, ", {nr});
    return name;
}

void Tk40SpindelHoeheItem::AddRef(int32_t ANr)
{
    // Numbers keep the order in which they were first added, and GetName prints them in that
    // order.
    if (std::find(FRefs.begin(), FRefs.end(), ANr) == FRefs.end())
        FRefs.push_back(ANr);
}

void Tk40SVSpindelHoeheItemList::FillStrings(QStringList& AStrings) const
{
    AStrings.clear();
    for (int32_t i = 0; i < Count(); ++i)
        AStrings << Items(i)->GetName();
}

int32_t Tk40SVSpindelHoeheItemList::IndexOf(double AHoehe) const
{
    // The loop does not stop at a hit, so of the bands 100.000 and 100.005 a search for 100
    // returns the second.
    int32_t index = -1;
    for (int32_t i = 0; i < Count(); ++i)
        if (std::fabs(Items(i)->Hoehe() - AHoehe) <= 0.01)
            index = i;
    return index;
}

NL_REGISTER_CLASS(Tk40SpindelHoeheItem, "K40.SpindelHoehe.Item")
{
    using C = Tk40SpindelHoeheItem;
    c.Field(u"FHoehe", &C::FHoehe).IO();
    c.Field(u"FToleranz", &C::FToleranz).IO();
    c.Property(u"Hoehe", &C::Hoehe, &C::SetHoehe);
    c.Property(u"Toleranz", &C::Toleranz, &C::SetToleranz);
    c.Property(u"MinHoehe", &C::MinHoehe);
    c.Property(u"MaxHoehe", &C::MaxHoehe);
    c.Property(u"RefCount", &C::RefCount);
}

NL_REGISTER_CLASS(Tk40SVSpindelHoeheItemList, "K40.SpindelHoehe.Item") {}

void RegisterTypesOfTk40SpindelHoeheItem()
{
    TypeOf<Tk40SpindelHoeheItem>();
    TypeOf<Tk40SVSpindelHoeheItemList>();
}

} // namespace k40
