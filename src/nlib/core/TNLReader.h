#pragma once

#include "nlib/core/TNLFiler.h"

#include <cstdint>

namespace nlib {

/// Base of the object readers: failed checks are read errors ("Read Error: ...").
class TNLReader : public TNLFiler {
public:
    /// `maxVer`: the highest application minor version accepted (65535: no limit).
    TNLReader(QIODevice* stream, uint16_t maxVer);

    using TNLFiler::Check;
    void Check(bool condition, const QString& message) override;

    uint16_t MaxVer() const { return m_maxVer; }
    /// The application minor version of the stream read; 0 until a header was read.
    uint16_t MinorVersion() const { return m_minorVersion; }

protected:
    void SetMinorVersion(uint16_t v) { m_minorVersion = v; }

private:
    uint16_t m_maxVer;
    uint16_t m_minorVersion = 0;
};

} // namespace nlib
