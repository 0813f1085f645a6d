#pragma once

/* The records and enumerations of the 3-D binding. Every record that crosses to K40OCC is
 * declared once, in the bridge's own header, which both sides include unchanged; this file adds
 * the program's enumerations of the scene graph and the operations on the shared records. */

#include "k40occ/K40OCC.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace nlib {

struct TNLMatrix3D;

/// The handles a scene hands to the viewer or to a CAD writer, in tree order; no reference taken.
using TOCC_HandleArray = std::vector<TOCC_Handle>;

enum class TOCC_Axis : uint8_t { X, Y, Z };

/// How far a scene node got in building: made, arranged, processed.
enum class TOCC_UpdateState : uint8_t { None, Made, Arranged, Processed };

/// The phase the display progress reports.
enum class TOCC_ProgressState : uint8_t { None, Start, Make, Arrange, Process, Display };

/// The phases a scene node still has to run.
enum class TOCC_CalculateState : uint8_t { None, Make, Arrange, Process, Display };

/// The CAD exchange formats.
enum class TOCC_FileType : uint8_t { None, BREP, STEP, IGES, STL, VRML, OBJ };

/// Whether an assembly's children are arranged side by side or one after the other.
enum class TOCC_ArrangeMode : uint8_t { Parallel, Serial };

/// The default extension of a file type, with its dot: ".brep", ".step", ".iges", ".stl",
/// ".vrml", ".obj"; empty for None.
QString OccFileTypeExt(TOCC_FileType fileType);

/// The placement of a row-vector matrix (translation in the fourth row) as the bridge's
/// column-vector 3x4 matrix: a_ij = M[j][i] for i = 1..3, j = 1..4; the fourth column is dropped.
TOCC_Matrix34Data ToOccMatrix34Data(const TNLMatrix3D& matrix);

/// The identity placement.
void Init(TOCC_Matrix34Data& data);

/// Invalid, all six limits 0.
void Clear(TOCC_BoundingBoxData& data);

/// Handle 0 and all 256 message bytes 0; every caller clears the record before it passes it.
void Clear(TOCC_ResultData& data);

/// The message of the record: the bytes up to the first NUL, at most 256, as UTF-8.
QString ResultMessage(const TOCC_ResultData& data);

} // namespace nlib

/// The union of two boxes: of two valid boxes the box around both; of one valid box that box,
/// whatever limits the invalid one holds; of two invalid boxes a cleared box.
TOCC_BoundingBoxData operator+(const TOCC_BoundingBoxData& a, const TOCC_BoundingBoxData& b);
