#pragma once

#include "k40/abschnitt/Tk40AbschnittItem.h"
#include "k40/stutzen/Tk40Stutzen.h"
#include "tdb40/types/K40Types.h"

namespace k40 {

/// A section of a product as the nodes below and beside it reach it.
class Ik40Abschnitt {
protected:
    ~Ik40Abschnitt() = default;
};

/// A section of the product: one stretch of its chambers between two links.
class Tk40Abschnitt : public Tk40AbschnittItem, public Ik40Abschnitt {
    NL_OBJECT(Tk40Abschnitt, Tk40AbschnittItem)
public:
    using Tk40AbschnittItem::Tk40AbschnittItem;

    /// Runs the callback for every nozzle of the section until it sets its abort flag; true
    /// when it never did. A section without nozzle lists has nothing to visit.
    virtual bool IterateStutzen(const Tk40StutzenMethod& AMethod);
    /// The number of nozzles of the list kinds; 0 without nozzle lists.
    virtual int32_t GetStutzenCount(tdb40::Tk40StutzenListModes AModes);
};

void RegisterTypesOfTk40Abschnitt();

} // namespace k40
