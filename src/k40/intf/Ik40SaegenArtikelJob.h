/*
 * Abstract job interface that exposes cutting sizes as plain numbers, plus a callback type that
 * receives one job.
 */
#pragma once

#include "k40/intf/Ik40ArtikelJob.h"

#include <functional>

namespace nlib {
class TNLCustomObject;
} // namespace nlib

namespace k40 {

class Ik40SaegenArtikelJob;

using Tk40SaegenArtikelJobIntfMethode = std::function<void(Ik40SaegenArtikelJob* AJob)>;

class Ik40SaegenArtikelJob : public virtual Ik40ArtikelJob {
public:
    virtual double GetSchnittbreite() const = 0;
    virtual double GetSaegeLaenge() const = 0;
    virtual double GetSaegeHoehe() const = 0;
    // Accepts the general base object, so an implementation has to establish the other object's
    // type before comparing.
    virtual bool IsSimilarSaegen(const nlib::TNLCustomObject* AOther) const = 0;

protected:
    ~Ik40SaegenArtikelJob() = default;
};

} // namespace k40
