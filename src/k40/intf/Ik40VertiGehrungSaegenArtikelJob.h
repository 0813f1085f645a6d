/*
 * Gives vertical mitre sawing its own job type without adding operations.
 */
#pragma once

#include "k40/intf/Ik40GehrungSaegenArtikelJob.h"

namespace k40 {

class Ik40VertiGehrungSaegenArtikelJob : public virtual Ik40GehrungSaegenArtikelJob {
protected:
    ~Ik40VertiGehrungSaegenArtikelJob() = default;
};

} // namespace k40
