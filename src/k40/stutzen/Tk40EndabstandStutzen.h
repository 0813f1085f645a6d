#pragma once

#include "k40/stutzen/Tk40AbstStutzen.h"

namespace k40 {

class Ik40EndabstandStutzen {
public:
    virtual nlib::TNLSVDouble* GetSVEndabstDifferenz() const = 0;

protected:
    ~Ik40EndabstandStutzen() = default;
};

/// The end-distance pseudo nozzle: the last child of a row, standing for the distance from the
/// last real nozzle to the section's right end. No real nozzle: the rows do not count it.
class Tk40EndabstandStutzen : public Tk40CustomAbstStutzen, public Ik40EndabstandStutzen {
    NL_OBJECT(Tk40EndabstandStutzen, Tk40CustomAbstStutzen)
public:
    explicit Tk40EndabstandStutzen(nlib::TNLCustomNode* parent = nullptr);

    nlib::TNLSVDouble* SVAbsolutMinAbstand() const { return FSVAbsolutMinAbstand; }
    nlib::TNLSVDouble* SVEndabstDifferenz() const { return FSVEndabstDifferenz; }
    nlib::TNLSVDouble* GetSVEndabstDifferenz() const override { return FSVEndabstDifferenz; }

    /// With x the section's difference of the rows' lengths: in the top row -x when x < 0, in
    /// the bottom row x when x > 0, else 0; it waits while x is not valid, and keeps what it
    /// holds outside a distributor section.
    void ValidateEndabstDifferenz(nlib::TNLSuperValue* ASender, bool& AValid);

private:
    nlib::TNLSVDouble* FSVAbsolutMinAbstand;
    nlib::TNLSVDouble* FSVEndabstDifferenz;
};

void RegisterTypesOfTk40EndabstandStutzen();

} // namespace k40
