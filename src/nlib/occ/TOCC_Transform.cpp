/*
 * Turns a position and three axis angles into one matrix on demand. The setters, Clear and Assign
 * store values and drop the valid flag; the next Matrix call then does the rebuild. Callers
 * receive a pointer to the member matrix, so what they see through it changes with later calls.
 */
#include "nlib/occ/TOCC_Transform.h"

#include "nlib/core/RttiRegistration.h"

#include <cmath>

namespace nlib {

namespace {

// Rotations of at most this magnitude (degrees) leave the matrix alone.
constexpr double kMinAngle = 1e-12;

} // namespace

const TNLMatrix3D* TOCC_Transform::Matrix()
{
    if (!m_valid) {
        // The row number is the enumerator's integer value, so the rows must follow the order of
        // TNLAxisSequence.
        static constexpr char kAxes[6][3] = {{'X', 'Y', 'Z'}, {'X', 'Z', 'Y'}, {'Y', 'X', 'Z'},
                                             {'Y', 'Z', 'X'}, {'Z', 'X', 'Y'}, {'Z', 'Y', 'X'}};
        TNLMatrix3D m = TNLMatrix3D::Identity();
        for (char axis : kAxes[int(m_rotSeq)]) {
            const double angle = axis == 'X' ? m_rotA : axis == 'Y' ? m_rotB : m_rotC;
            if (std::abs(angle) <= kMinAngle)
                continue;
            // With row vectors the factor on the right acts last, so the axes apply from left to
            // right: row ZXY with C = 30, A = 90 and B = 0 gives Rz(30) * Rx(90), B being skipped.
            m = m * (axis == 'X'   ? TNLMatrix3D::CreateRotationXDeg(angle)
                     : axis == 'Y' ? TNLMatrix3D::CreateRotationYDeg(angle)
                                   : TNLMatrix3D::CreateRotationZDeg(angle));
        }
        m_matrix = m;
        m_valid = true;
    }
    m_matrix.m41 = m_posX;
    m_matrix.m42 = m_posY;
    m_matrix.m43 = m_posZ;
    return &m_matrix;
}

void TOCC_Transform::Clear()
{
    m_posX = m_posY = m_posZ = 0;
    m_rotSeq = TNLAxisSequence::XYZ;
    m_rotA = m_rotB = m_rotC = 0;
    m_valid = false;
    m_matrix = TNLMatrix3D::Identity();
}

void TOCC_Transform::Assign(const TOCC_Transform& source)
{
    m_posX = source.m_posX;
    m_posY = source.m_posY;
    m_posZ = source.m_posZ;
    m_rotSeq = source.m_rotSeq;
    m_rotA = source.m_rotA;
    m_rotB = source.m_rotB;
    m_rotC = source.m_rotC;
    m_valid = false;
    // Until the next Matrix call, a pointer handed out earlier shows the identity, not the
    // placement of the source.
    m_matrix = TNLMatrix3D::Identity();
}

} // namespace nlib

using namespace nlib;

NL_REGISTER_CLASS(TOCC_Transform, "NLib5.Occ.Transform")
{
    c.Property(u"PosX", &TOCC_Transform::PosX, &TOCC_Transform::SetPosX);
    c.Property(u"PosY", &TOCC_Transform::PosY, &TOCC_Transform::SetPosY);
    c.Property(u"PosZ", &TOCC_Transform::PosZ, &TOCC_Transform::SetPosZ);
    c.Property(u"RotA", &TOCC_Transform::RotA, &TOCC_Transform::SetRotA);
    c.Property(u"RotB", &TOCC_Transform::RotB, &TOCC_Transform::SetRotB);
    c.Property(u"RotC", &TOCC_Transform::RotC, &TOCC_Transform::SetRotC);
}
