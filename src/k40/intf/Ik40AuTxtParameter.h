#pragma once

#include <QString>

#include <cstdint>

namespace k40 {

/// The section switches and parameter values of a tender text as the products fill them, by
/// identifier.
class Ik40AuTxtParameter {
public:
    virtual bool GetSectionValue(int32_t AIndex) const = 0;
    virtual void SetSectionValue(int32_t AIndex, bool AValue) = 0;
    virtual QString GetParamValue(int32_t AIndex) const = 0;
    virtual void SetParamValue(int32_t AIndex, const QString& AValue) = 0;

protected:
    ~Ik40AuTxtParameter() = default;
};

} // namespace k40
