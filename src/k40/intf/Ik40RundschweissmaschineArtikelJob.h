/*
 * Extends the welding job interface with one flag, GetIsBogen, readable without knowing the
 * implementing class.
 */
#pragma once

#include "k40/intf/Ik40SchweissenArtikelJob.h"

namespace k40 {

class Ik40RundschweissmaschineArtikelJob : public virtual Ik40SchweissenArtikelJob {
public:
    virtual bool GetIsBogen() const = 0;

protected:
    ~Ik40RundschweissmaschineArtikelJob() = default;
};

} // namespace k40
