#pragma once

namespace nlib {
class TNLActionSuperValue;
class TNLSVDouble;
class TNLSVSideEnum;
} // namespace nlib

namespace tdb40 {
class TSVPosAlign;
class TSVPosAlignEnum;
} // namespace tdb40

namespace k40 {

/// A nozzle placed by alignment on its side of the section: the choice lists, the alignment
/// inputs and the extents of the area it is aligned on. Reached with dynamic_cast beside
/// Ik40Stutzen.
class Ik40AbsolutStutzen {
public:
    virtual nlib::TNLSVSideEnum* GetSVVerteilerSeiteEnum() const = 0;
    /// The action value holding the nozzle's dished-head intersection.
    virtual nlib::TNLActionSuperValue* GetSVKloepperbIntersec() const = 0;
    virtual tdb40::TSVPosAlignEnum* GetSVRelAlignLaengsEnum() const = 0;
    virtual tdb40::TSVPosAlignEnum* GetSVRelAlignQuerEnum() const = 0;
    virtual tdb40::TSVPosAlign* GetSVRelAlignLaengs() const = 0;
    virtual tdb40::TSVPosAlign* GetSVRelAlignQuer() const = 0;
    virtual nlib::TNLSVDouble* GetSVRelPosOffLaengs() const = 0;
    virtual nlib::TNLSVDouble* GetSVRelPosOffQuer() const = 0;
    virtual nlib::TNLSVDouble* GetSVHighX() const = 0;
    virtual nlib::TNLSVDouble* GetSVCenterX() const = 0;
    virtual nlib::TNLSVDouble* GetSVLowX() const = 0;
    virtual nlib::TNLSVDouble* GetSVHighY() const = 0;
    virtual nlib::TNLSVDouble* GetSVCenterY() const = 0;
    virtual nlib::TNLSVDouble* GetSVLowY() const = 0;
    virtual nlib::TNLSVDouble* GetSVHighZ() const = 0;
    virtual nlib::TNLSVDouble* GetSVCenterZ() const = 0;
    virtual nlib::TNLSVDouble* GetSVLowZ() const = 0;

protected:
    ~Ik40AbsolutStutzen() = default;
};

} // namespace k40
