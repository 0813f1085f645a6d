/*
 * Abstract job interface that exposes a seam length and a wall thickness as plain numbers, plus a
 * callback type receiving one job.
 */
#pragma once

#include "k40/intf/Ik40ArtikelJob.h"

#include <functional>

namespace k40 {

class Ik40SchweissenArtikelJob;

using Tk40SchweissenArtikelJobIntfMethode = std::function<void(Ik40SchweissenArtikelJob* AJob)>;

class Ik40SchweissenArtikelJob : public virtual Ik40ArtikelJob {
public:
    virtual double GetNahtLaenge() const = 0;
    virtual double GetWandst() const = 0;

protected:
    ~Ik40SchweissenArtikelJob() = default;
};

} // namespace k40
