/*
 * Hands out the sums of a list by index as Ik40ArtikelSumme, without exposing the concrete class.
 */
#pragma once

#include <cstdint>

namespace k40 {

class Ik40ArtikelSumme;

class Ik40ArtikelSummeList {
public:
    virtual Ik40ArtikelSumme* GetArtikelSummeIntf(int32_t AIndex) const = 0;

protected:
    ~Ik40ArtikelSummeList() = default;
};

} // namespace k40
