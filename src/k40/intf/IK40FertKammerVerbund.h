/*
 * Read view of a chamber compound: its chamber index, low and high section index, total length and
 * its cuts by index.
 */
#pragma once

#include <cstdint>

namespace k40 {

class IK40FertKammerSchnitt;

class IK40FertKammerVerbund {
public:
    virtual int32_t GetKammerIndex() const = 0;
    virtual int32_t GetAbschnIndexLow() const = 0;
    virtual int32_t GetAbschnIndexHigh() const = 0;
    virtual double GetGesamtLaenge() const = 0;
    virtual IK40FertKammerSchnitt* GetKammerSchnittIntf(int32_t AIndex) const = 0;

protected:
    ~IK40FertKammerVerbund() = default;
};

} // namespace k40
