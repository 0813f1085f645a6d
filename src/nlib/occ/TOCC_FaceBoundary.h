#pragma once

#include "k40occ/K40OCC.h"
#include "nlib/core/UITypes.h"

namespace nlib {

/// The edges the viewer draws around faces: a mirror of its record. Every setter stores into
/// the record and sends the whole record (when the proxy exists). The colour is only swapped
/// between the program's and the record's byte order, no system colour resolved.
class TOCC_FaceBoundary {
public:
    TOCC_FaceBoundary() = default;
    /// Fetches the viewer's current record.
    void Init();

    TColor Color() const;
    void SetColor(TColor value);
    bool Visible() const { return m_data.Visible; }
    void SetVisible(bool value);
    double Width() const { return m_data.Width; }
    void SetWidth(double value);

    const TOCC_FaceBoundaryData& Data() const { return m_data; }

private:
    void Send();

    TOCC_FaceBoundaryData m_data{};
};

} // namespace nlib
