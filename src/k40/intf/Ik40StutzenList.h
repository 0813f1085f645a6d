#pragma once

#include <cstdint>

namespace nlib {
enum class TNLSide : uint8_t;
} // namespace nlib

namespace k40 {

class Ik40Stutzen;

/// The first or last nozzle of a side (and chamber) of a list, as its interface. False while a
/// nozzle met before the match is not valid enough to tell; true with none without match.
class Ik40StutzenList {
public:
    virtual bool ValidGetFirstStutzenIntf(nlib::TNLSide ASide, int32_t AKammerIndex, Ik40Stutzen*& AStutzen) = 0;
    virtual bool ValidGetFirstStutzenIntf(nlib::TNLSide ASide, Ik40Stutzen*& AStutzen) = 0;
    virtual bool ValidGetLastStutzenIntf(nlib::TNLSide ASide, int32_t AKammerIndex, Ik40Stutzen*& AStutzen) = 0;
    virtual bool ValidGetLastStutzenIntf(nlib::TNLSide ASide, Ik40Stutzen*& AStutzen) = 0;

protected:
    ~Ik40StutzenList() = default;
};

} // namespace k40
