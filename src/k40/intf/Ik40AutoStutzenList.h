#pragma once

#include "k40/intf/Ik40StutzenList.h"

#include <cstdint>

namespace nlib {
class TypeInfo;
} // namespace nlib

namespace k40 {

class Ik40AutoStutzen;

/// The automatic nozzles of a section as their interfaces; none where none matches.
class Ik40AutoStutzenList : public virtual Ik40StutzenList {
public:
    virtual Ik40AutoStutzen* GetAutoStutzenIntf(int32_t AIndex) const = 0;
    virtual Ik40AutoStutzen* FindAutoStutzenIntf(const nlib::TypeInfo& AClass, int32_t AAutoStuID) const = 0;
    virtual Ik40AutoStutzen* FindAutoStutzenIntf(const nlib::TypeInfo& AClass) const = 0;

protected:
    ~Ik40AutoStutzenList() = default;
};

} // namespace k40
