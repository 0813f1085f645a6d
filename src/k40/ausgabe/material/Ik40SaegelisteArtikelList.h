/*
 * Gives saw-list article lists a distinct type without adding any operations.
 */
#pragma once

#include "k40/ausgabe/material/Ik40ArtikelList.h"

namespace k40 {

class Ik40SaegelisteArtikelList : public virtual Ik40ArtikelList {
protected:
    ~Ik40SaegelisteArtikelList() = default;
};

} // namespace k40
