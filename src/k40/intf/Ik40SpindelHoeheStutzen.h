#pragma once

namespace nlib {
class TNLSVDouble;
class TNLSVDoubleEnum;
class TNLSVInteger;
class TNLSVSide;
} // namespace nlib

namespace tdb40 {
class Tk40SVBogenMode;
class TSVStutzenTyp;
} // namespace tdb40

namespace k40 {

/// What the spindle heights read of a nozzle with a valve: its side and bend, the lowest and
/// the target spindle height, the reachable spindle heights, its type and number. The sides
/// read the distributor's nozzles through it, so that the counting needs no more of a nozzle.
class Ik40SpindelHoeheStutzen {
public:
    virtual nlib::TNLSVSide* GetSVVerteilerSeite() const = 0;
    virtual tdb40::Tk40SVBogenMode* GetSVBogenMode() const = 0;
    virtual nlib::TNLSVDouble* GetSVMinSpindelHoehe() const = 0;
    virtual nlib::TNLSVDouble* GetSVSollSpindelHoehe() const = 0;
    virtual nlib::TNLSVDouble* GetSVSollHoehe() const = 0;
    virtual nlib::TNLSVDoubleEnum* GetSVDefaultSpindelHoeheEnum() const = 0;
    virtual tdb40::TSVStutzenTyp* GetSVStutzenTyp() const = 0;
    virtual nlib::TNLSVInteger* GetSVStutzenNr() const = 0;

protected:
    ~Ik40SpindelHoeheStutzen() = default;
};

} // namespace k40
