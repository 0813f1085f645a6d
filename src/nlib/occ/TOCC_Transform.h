#pragma once

#include "nlib/core/NLib5Types.h"
#include "nlib/core/TObject.h"
#include "nlib/math/TNLMatrix3D.h"

namespace nlib {

/// A scene node's placement relative to its parent: a translation in millimetres and three
/// rotations in degrees (A about X, B about Y, C about Z) applied in the order of the axis
/// sequence. The matrix (row vectors: rotations first, then the translation) is rebuilt only
/// after a value changed; the translation row is written afresh on every read.
class TOCC_Transform : public TObject {
    NL_OBJECT(TOCC_Transform, TObject)
public:
    TOCC_Transform() = default;

    double PosX() const { return m_posX; }
    double PosY() const { return m_posY; }
    double PosZ() const { return m_posZ; }
    TNLAxisSequence RotSeq() const { return m_rotSeq; }
    double RotA() const { return m_rotA; }
    double RotB() const { return m_rotB; }
    double RotC() const { return m_rotC; }
    void SetPosX(double v) { m_posX = v; m_valid = false; }
    void SetPosY(double v) { m_posY = v; m_valid = false; }
    void SetPosZ(double v) { m_posZ = v; m_valid = false; }
    void SetRotSeq(TNLAxisSequence v) { m_rotSeq = v; m_valid = false; }
    void SetRotA(double v) { m_rotA = v; m_valid = false; }
    void SetRotB(double v) { m_rotB = v; m_valid = false; }
    void SetRotC(double v) { m_rotC = v; m_valid = false; }

    /// The up-to-date matrix.
    const TNLMatrix3D* Matrix();
    /// All values 0, sequence XYZ, the matrix the identity.
    void Clear();
    /// The seven values of `source`; the matrix is rebuilt at the next read.
    void Assign(const TOCC_Transform& source);

private:
    double m_posX = 0, m_posY = 0, m_posZ = 0;
    TNLAxisSequence m_rotSeq = TNLAxisSequence::XYZ;
    double m_rotA = 0, m_rotB = 0, m_rotC = 0;
    bool m_valid = false;
    TNLMatrix3D m_matrix = TNLMatrix3D::Identity();
};

} // namespace nlib
