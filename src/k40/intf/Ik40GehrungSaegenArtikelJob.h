/*
 * Adds the saw angle to what a sawing job already tells, for mitre cuts.
 */
#pragma once

#include "k40/intf/Ik40SaegenArtikelJob.h"

namespace k40 {

class Ik40GehrungSaegenArtikelJob : public virtual Ik40SaegenArtikelJob {
public:
    virtual double GetSaegeWinkel() const = 0;

protected:
    ~Ik40GehrungSaegenArtikelJob() = default;
};

} // namespace k40
