/*
 * Adds the nozzle height to the welding job interface, whose base is inherited virtually.
 */
#pragma once

#include "k40/intf/Ik40SchweissenArtikelJob.h"

namespace k40 {

class Ik40StutzenaufsetzenSchweissenArtikelJob : public virtual Ik40SchweissenArtikelJob {
public:
    virtual double GetStutzenHoehe() const = 0;

protected:
    ~Ik40StutzenaufsetzenSchweissenArtikelJob() = default;
};

} // namespace k40
