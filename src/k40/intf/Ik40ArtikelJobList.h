/*
 * Presents the jobs of a list by index, by summary cut values and by separate walks over the
 * sawing and the welding jobs, so callers need no concrete list class.
 */
#pragma once

#include "k40/intf/Ik40SaegenArtikelJob.h"
#include "k40/intf/Ik40SchweissenArtikelJob.h"

#include <cstdint>

namespace nlib {
class TNLCustomObject;
} // namespace nlib

namespace k40 {

class Ik40ArtikelJob;

class Ik40ArtikelJobList {
public:
    virtual bool GetIsSaegen() const = 0;
    virtual double GetSchnittBreite() const = 0;
    virtual double GetMaxSaegeHoehe() const = 0;
    virtual double GetMaxSaegeLaenge() const = 0;
    virtual Ik40ArtikelJob* GetArtikelJobIntf(int32_t AIndex) const = 0;
    virtual bool IsSimilarList(const nlib::TNLCustomObject* AOther) const = 0;
    // Not const, unlike the index access: with a const list a caller can fetch single jobs but can
    // start neither of the two walks.
    virtual void IterateSaegenIntf(const Tk40SaegenArtikelJobIntfMethode& AMethod) = 0;
    virtual void IterateSchweissenIntf(const Tk40SchweissenArtikelJobIntfMethode& AMethod) = 0;

protected:
    ~Ik40ArtikelJobList() = default;
};

} // namespace k40
