/*
 * Gives articles by index and the weight and price totals of their list. It offers no count, so
 * the valid index range has to come from elsewhere.
 */
#pragma once

#include "nlib/math/TSIValue.h"

#include <cstdint>

namespace nlib {
struct TSIValue;
} // namespace nlib

namespace k40 {

class Ik40Artikel;

class Ik40ArtikelList {
public:
    virtual nlib::TSIValue GetSummeGewicht() const = 0;
    virtual nlib::TSIValue GetSummePreis() const = 0;
    virtual Ik40Artikel* GetArtikelIntf(int32_t AIndex) const = 0;

protected:
    ~Ik40ArtikelList() = default;
};

} // namespace k40
