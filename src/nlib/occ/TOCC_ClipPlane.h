#pragma once

#include "k40occ/K40OCC.h"
#include "nlib/core/UITypes.h"
#include "nlib/occ/NLib5OccTypes.h"

namespace nlib {

/// One of the viewer's three axis clip planes: a mirror of its record, sent whole by every
/// setter (when the proxy exists) to the viewer's plane of the same axis. A new plane holds the
/// record colour 255, is off, at 0 and faces +1.
class TOCC_ClipPlane {
public:
    explicit TOCC_ClipPlane(TOCC_Axis axis);
    /// Fetches the viewer's current record of the plane's axis.
    void Init();

    TOCC_Axis Axis() const { return m_axis; }
    TColor Color() const;
    void SetColor(TColor value);
    bool Visible() const { return m_data.Visible; }
    void SetVisible(bool value);
    double Value() const { return m_data.Value; }
    void SetValue(double value);
    int32_t Direction() const { return m_data.Direction; }
    void SetDirection(int32_t value);

    const TOCC_ClipPlaneData& Data() const { return m_data; }

private:
    void Send();

    TOCC_Axis m_axis;
    TOCC_ClipPlaneData m_data{};
};

} // namespace nlib
