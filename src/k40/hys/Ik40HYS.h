#pragma once

namespace nlib {
class TNLSVBoolean;
template<class T>
class TNLLinkSuperValueT;
} // namespace nlib

namespace tdb40 {
class TCustomVerteilerDef;
class TSVHYSTyp;
} // namespace tdb40

namespace k40 {

/// The hydraulic separator product, as its chamber, sections and nozzles read it.
class Ik40HYS {
public:
    virtual tdb40::TSVHYSTyp* GetSVHYSTyp() const = 0;
    /// The link to the separator's definition.
    virtual nlib::TNLLinkSuperValueT<tdb40::TCustomVerteilerDef>* GetSVHYSDef() const = 0;
    /// A baffle plate is wanted.
    virtual nlib::TNLSVBoolean* GetSVPrallBlech() const = 0;

protected:
    ~Ik40HYS() = default;
};

} // namespace k40
