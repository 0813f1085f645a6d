#pragma once

#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/intf/Ik40HYSAbschnittList.h"

namespace k40 {

/// The section list of a hydraulic separator.
class Tk40HYSAbschnittList : public Tk40AbschnittList, public virtual Ik40HYSAbschnittList {
    NL_OBJECT(Tk40HYSAbschnittList, Tk40AbschnittList)
public:
    using Tk40AbschnittList::Tk40AbschnittList;
};

void RegisterTypesOfTk40HYSAbschnittList();

} // namespace k40
