/*
 * Gives a kind of article list its own interface type, adding no operations.
 */
#pragma once

#include "k40/intf/Ik40ArtikelList.h"

namespace k40 {

class Ik40SaegelisteArtikelList : public virtual Ik40ArtikelList {
protected:
    ~Ik40SaegelisteArtikelList() = default;
};

} // namespace k40
