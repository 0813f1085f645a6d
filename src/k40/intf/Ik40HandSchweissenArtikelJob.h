/*
 * Marks a welding job as hand welding and adds no operation of its own.
 */
#pragma once

#include "k40/intf/Ik40SchweissenArtikelJob.h"

namespace k40 {

class Ik40HandSchweissenArtikelJob : public virtual Ik40SchweissenArtikelJob {
protected:
    ~Ik40HandSchweissenArtikelJob() = default;
};

} // namespace k40
