#pragma once

#include "k40/abschnitt/Tk40Abschnitt.h"

namespace nlib {
class TNLListNodeSuperValue;
class TNLSVDouble;
} // namespace nlib

namespace k40 {

class Ik40PrimaryStutzenList;
class Ik40SecondaryStutzenList;

/// A section of a distributor as its ends, position lists and chamber connections reach it:
/// the two rows of distance nozzles beside the extra and automatic nozzles of every section.
class Ik40VerAbschnitt : public virtual Ik40Abschnitt {
public:
    /// The top row (nozzles standing Above) and the bottom row (Under).
    virtual Ik40PrimaryStutzenList* GetPrimaryListIntf() const = 0;
    virtual Ik40SecondaryStutzenList* GetSecondaryListIntf() const = 0;
    virtual nlib::TNLListNodeSuperValue* GetSVPrimaryList() const = 0;
    virtual nlib::TNLListNodeSuperValue* GetSVSecondaryList() const = 0;
    /// The smallest right end distance the two rows allow.
    virtual nlib::TNLSVDouble* GetSVMinEndabstandRechts() const = 0;
    /// The next section of the list as a distributor section; none after the last.
    virtual Ik40VerAbschnitt* NextVerAbschnittIntf() const = 0;
    /// The distance nozzles of the top row, then those of the bottom row (the end-distance
    /// nozzles not among them); false when a callback aborted.
    virtual bool IterateAbstandStutzenIntf(const Tk40StutzenIntfMethod& AMethod) = 0;
    /// False while the row's list value is not valid.
    virtual bool ValidGetPrimaryListIntf(Ik40PrimaryStutzenList*& AList) = 0;
    virtual bool ValidGetSecondaryListIntf(Ik40SecondaryStutzenList*& AList) = 0;
    /// The connection nozzle of the chamber that leads into the next section (at the right
    /// end), and the one that depends on the previous section's (at the left end); false while
    /// not known yet, true with none where there is none.
    virtual bool ValidGetLeadingVerbindungStutzenIntf(int32_t AKammerIndex, Ik40Stutzen*& AStutzen)
    {
        AStutzen = nullptr;
        return true;
    }
    virtual bool ValidGetDependVerbindungStutzenIntf(int32_t AKammerIndex, Ik40Stutzen*& AStutzen)
    {
        AStutzen = nullptr;
        return true;
    }

protected:
    ~Ik40VerAbschnitt() = default;
};

} // namespace k40
