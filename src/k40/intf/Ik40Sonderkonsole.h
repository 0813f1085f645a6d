#pragma once

#include <cstdint>

namespace k40 {

/// The special console as the console group and the outputs read it.
class Ik40Sonderkonsole {
public:
    virtual bool GetIsExistBodenplatte() = 0;
    virtual bool GetIsExistEntkopplung() = 0;
    /// The outer circumference of the column part (mm); 0 without execution.
    virtual double GetSchweissLaengeEinzel() = 0;
    /// The column profile's wall (mm); 0 without execution.
    virtual double GetProfilWandst() = 0;
    /// 0 without execution.
    virtual int32_t GetProfilDimWert() = 0;

protected:
    ~Ik40Sonderkonsole() = default;
};

} // namespace k40
