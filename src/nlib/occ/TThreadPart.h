#pragma once

#include "nlib/occ/TOCC_RecordPart.h"

namespace nlib {

/// A thread shown as a textured surface of revolution about +Z: radius Diameter/2 at z = 0,
/// narrowing by ConeRatio per unit of Length, the thread image repeated Length/Pitch times.
/// Parameters: 1 Diameter, 2 Length, 3 Pitch, 4 ConeRatio. Each change has the shape made again at
/// the next make pass.
class TThreadPart : public TOCC_RecordPart<TThreadData> {
    NL_OBJECT(TThreadPart, TOCC_Part)
public:
    using TOCC_RecordPart::TOCC_RecordPart;

    /// The record field of parameter `index`; 0 for any other number.
    double GetParam(int32_t index) const;
    /// Stores the field of parameter `index`, a new value having the shape made again; any
    /// other number changes nothing and invalidates nothing.
    void SetParam(int32_t index, double value);
    double Diameter() const { return GetParam(1); }
    void SetDiameter(double value) { SetParam(1, value); }
    double Length() const { return GetParam(2); }
    void SetLength(double value) { SetParam(2, value); }
    double Pitch() const { return GetParam(3); }
    void SetPitch(double value) { SetParam(3, value); }
    double ConeRatio() const { return GetParam(4); }
    void SetConeRatio(double value) { SetParam(4, value); }

    /// OCC_MakeThread with the record as it is, its Texture pointing to the process's one
    /// texture text (ThreadTexturePath).
    bool CreateShape(TOCC_ResultData& result) override;
};

/// The texture of every thread part: the media folder's "Textures/Thread.png" as one UTF-8
/// text for the process, built at the first thread shape made after the binding (TOCC) knew
/// its media folder, and kept until ShutdownOcc releases it. Empty before that.
const char* ThreadTexturePath();
/// Forgets the texture text; the next thread shape builds it again.
void ReleaseThreadTexturePath();

} // namespace nlib
