#pragma once

#include "k40occ/K40OCC.h"

namespace nlib {

/// The viewer's rectangular grid: a mirror of its record. Every setter stores into the record
/// and sends the whole record (when the proxy exists); Visible is the draw mode: Lines when
/// switched on, None when off, so the other setters keep it as it is.
class TOCC_Grid {
public:
    TOCC_Grid() = default;
    /// Fetches the viewer's current record.
    void Init();

    double XOrigin() const { return m_data.XOrigin; }
    void SetXOrigin(double value) { Store(m_data.XOrigin, value); }
    double YOrigin() const { return m_data.YOrigin; }
    void SetYOrigin(double value) { Store(m_data.YOrigin, value); }
    double XStep() const { return m_data.XStep; }
    void SetXStep(double value) { Store(m_data.XStep, value); }
    double YStep() const { return m_data.YStep; }
    void SetYStep(double value) { Store(m_data.YStep, value); }
    double XSize() const { return m_data.XSize; }
    void SetXSize(double value) { Store(m_data.XSize, value); }
    double YSize() const { return m_data.YSize; }
    void SetYSize(double value) { Store(m_data.YSize, value); }
    double Offset() const { return m_data.Offset; }
    void SetOffset(double value) { Store(m_data.Offset, value); }
    double Rotate() const { return m_data.Rotate; }
    void SetRotate(double value) { Store(m_data.Rotate, value); }
    bool Visible() const { return m_data.DrawMode != int32_t(TOCC_GridDrawMode::None); }
    void SetVisible(bool value);

    const TOCC_GridData& Data() const { return m_data; }

private:
    void Store(double& field, double value);
    void Send();

    TOCC_GridData m_data{};
};

} // namespace nlib
