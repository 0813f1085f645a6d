#pragma once

#include "tdb40/types/TDB40Types.h"

#include <cstdint>

namespace nlib {
class TypeInfo;
}

namespace k40 {

/// The project as its modules and project data reach it from below (FindParentIntf): the
/// application type, the class of product data its products create, and the revision of the
/// parts database the modules were last brought up to date with.
class Ik40Project {
public:
    virtual tdb40::TApplicationTyp GetApplTyp() const = 0;
    virtual const nlib::TypeInfo* GetProductDataClass() const = 0;
    virtual int32_t GetTDB40Revision() const = 0;
    virtual void SetTDB40Revision(int32_t ARevision) = 0;

protected:
    ~Ik40Project() = default;
};

} // namespace k40
