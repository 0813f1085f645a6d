/*
 * Finds templates by name in a list of templates and notes when such a list has been read from
 * storage.
 */
#include "k40/aufbau/Tk40AufbauTemplateListList.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLListNodeRtti.h"

using namespace nlib;

namespace k40 {

Tk40AufbauTemplateList* Tk40AufbauTemplateListList::FindTemplate(const QString& AName) const
{
    // The comparison is exact, including case; of two templates with the same name the later one
    // cannot be reached this way.
    for (int32_t i = 0; i < GetCount(); ++i)
        if (Template(i)->GetName() == AName)
            return Template(i);
    return nullptr;
}

// Nothing else here sets the flag, and nothing resets it.
void Tk40AufbauTemplateListList::RTTI_PostLoad(TNLBinReader&) { FLoadedAsTemplateList = true; }

} // namespace k40

NL_INSTANTIATE_LIST_NODE(k40::Tk40AufbauTemplateList)

namespace k40 {

NL_REGISTER_CLASS(Tk40AufbauTemplateListList, "K40.Aufbau.Template")
{
    using C = Tk40AufbauTemplateListList;
    c.Method(u"RTTI_PostLoad", &C::RTTI_PostLoad);
}

void RegisterTypesOfTk40AufbauTemplateListList() { TypeOf<Tk40AufbauTemplateListList>(); }

} // namespace k40
