/*
 * Marks a mitre sawing job as the horizontal kind, with no further operation.
 */
#pragma once

#include "k40/intf/Ik40GehrungSaegenArtikelJob.h"

namespace k40 {

class Ik40HorizGehrungSaegenArtikelJob : public virtual Ik40GehrungSaegenArtikelJob {
protected:
    ~Ik40HorizGehrungSaegenArtikelJob() = default;
};

} // namespace k40
