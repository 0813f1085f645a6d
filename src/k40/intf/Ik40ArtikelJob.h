/*
 * Answers for one job of an article whether it is sawing or welding and gives its cut measures, so
 * callers need no concrete job class. The protected destructor keeps them from deleting a job
 * through it.
 */
#pragma once

namespace nlib {
class TNLCustomObject;
} // namespace nlib

namespace k40 {

class Ik40ArtikelJob {
public:
    virtual bool IsSaegen() const = 0;
    virtual bool IsSchweissen() const = 0;
    virtual double SchnittBreite() const = 0;
    virtual double SaegeHoehe() const = 0;
    virtual double SaegeLaenge() const = 0;
    virtual bool IsSimilarJob(const nlib::TNLCustomObject* AOther) const = 0;

protected:
    ~Ik40ArtikelJob() = default;
};

} // namespace k40
