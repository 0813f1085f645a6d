#pragma once

#include "k40/aufbau/Tk40AufbauTemplateList.h"
#include "nlib/core/TNLListNode.h"

namespace nlib {
class TNLBinReader;
}

namespace k40 {

/// A list of build-up templates: the application keeps one of its own templates and one of the
/// user's, each stored as the one root of its template file.
class Tk40AufbauTemplateListList : public nlib::TNLListNode<Tk40AufbauTemplateList> {
    NL_OBJECT(Tk40AufbauTemplateListList, nlib::TNLListNode<Tk40AufbauTemplateList>)
public:
    using nlib::TNLListNode<Tk40AufbauTemplateList>::TNLListNode;

    Tk40AufbauTemplateList* Template(int32_t AIndex) const
    {
        return static_cast<Tk40AufbauTemplateList*>(GetItem(AIndex));
    }
    /// The first template of that name; none when there is none.
    Tk40AufbauTemplateList* FindTemplate(const QString& AName) const;

    /// True once the object was read as a stored list of templates: a stored root of an
    /// ancestor class fills only the common fields and leaves it false.
    bool LoadedAsTemplateList() const { return FLoadedAsTemplateList; }
    void RTTI_PostLoad(nlib::TNLBinReader& reader);

private:
    bool FLoadedAsTemplateList = false;
};

void RegisterTypesOfTk40AufbauTemplateListList();

} // namespace k40
