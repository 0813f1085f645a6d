#pragma once

#include "k40/kammer/Tk40KammerHYS.h"
#include "k40/kammer/Tk40KammerList.h"

namespace k40 {

/// The separator's chamber list: it makes separator chambers.
class Tk40KammerListHYS : public Tk40KammerList {
    NL_OBJECT(Tk40KammerListHYS, Tk40KammerList)
public:
    using Tk40KammerList::Tk40KammerList;

    const nlib::TypeInfo* DefaultChildClass() const override;
    Tk40KammerHYS* GetKammerHYS(int32_t AIndex) const { return dynamic_cast<Tk40KammerHYS*>(GetListItem(AIndex)); }
};

void RegisterTypesOfTk40KammerListHYS();

} // namespace k40
