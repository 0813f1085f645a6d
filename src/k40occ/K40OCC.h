/*
 * Defines a C-callable boundary to a 3-D kernel out of plain records, 64-bit handles and an opaque
 * viewer proxy. A caller fills a builder record, passes its address and receives a handle in
 * TOCC_ResultData; that handle can then be cut, coloured, saved or displayed, and the caller gives
 * its reference back at the end. Displaying needs a proxy that was created and then tied to a
 * window by InitViewer. Failures come back through a callback or a result record, depending on the
 * export. Compile-time checks stop the build as soon as a record's layout moves.
 */
#pragma once

/* The interface of the bridge library K40OCC: every record that crosses between the program and
 * the library, and the C prototypes of all exports. The library and the program's 3-D binding
 * include this one file unchanged, so the layouts below bind both sides byte for byte: natural
 * alignment, little-endian, doubles in IEEE 754 binary64, Booleans as one byte, handles as
 * unsigned 64-bit numbers (0 = none), texts as NUL-terminated 8-bit strings in UTF-8.
 *
 * No kernel or Qt header is included here: the program never sees the kernel's types. */

#include <cstddef>
#include <cstdint>

/* Keeps a symbol visible in the shared library even when the rest is compiled with hidden
   visibility; an export declared without it could then not be found by the loader. */
#define K40OCC_EXPORT __attribute__((visibility("default")))

/* Opaque handle of a kernel object (a displayable shape or plane) with its intrusive reference
 * count. A creating export hands it out with one reference that belongs to the caller. */
typedef std::uint64_t TOCC_Handle;

/* The window the viewer draws into: the X11 window id of a native widget. */
typedef std::uint64_t TOCC_WindowHandle;

/* The viewer proxy behind one 3-D window; the caller holds only its address. */
typedef struct OccProxy OccProxy;

/* Called once when a callback-style export fails. The argument points to a variable holding the
 * address of the NUL-terminated message; both live only during the call. It may not return. */
typedef void (*TOCC_ErrorCallback)(const char* const* message);

/* ---- Enumerations --------------------------------------------------------------------------- */

/* The kernel's gradient fill methods, same numbers. */
enum class TOCC_FillMethod : std::int32_t {
    /* The numbers follow from the position, Monochrome being 0 and Corner4 being 8. Inserting or
       reordering a name shifts the ones after it and breaks the match with the kernel. */
    Monochrome, Horizontal, Vertical, Diagonal1, Diagonal2, Corner1, Corner2, Corner3, Corner4
};

/* The kernel's grid draw modes, same numbers. */
enum class TOCC_GridDrawMode : std::int32_t { Lines, Points, None };

/* The kernel's material names, same numbers; crosses as an int32. */
enum class TOCC_MaterialType : std::int32_t {
    /* Counted from BRASS = 0, so STEEL is 8, CHROME 14, DEFAULT 24 and UserDefined 25. The order
       is part of the interface, because the exports pass the bare number. */
    BRASS, BRONZE, COPPER, GOLD, PEWTER, PLASTER, PLASTIC, SILVER, STEEL, STONE, SHINY_PLASTIC,
    SATIN, METALIZED, NEON_GNC, CHROME, ALUMINIUM, OBSIDIAN, NEON_PHC, JADE, CHARCOAL, WATER,
    GLASS, DIAMOND, TRANSPARENT, DEFAULT, UserDefined
};

/* ---- Frame records -------------------------------------------------------------------------- */

/* Result of the result-style exports: Handle written only on success, Message only on failure. */
struct TOCC_ResultData {
    /* Since a failed call leaves this field alone, it keeps whatever the caller had there. Decide
       by the returned bool, not by comparing the handle with 0. */
    TOCC_Handle Handle;
    /* A fixed buffer inside the record, so nobody has to free it. With the closing NUL it holds at
       most 255 bytes of UTF-8, which is fewer characters when some need two or more bytes. */
    char Message[256];
};

/* A placement: rows of the rotation, the fourth value of each row the translation. */
struct TOCC_Matrix34Data {
    /* A point maps to x' = a11*x + a12*y + a13*z + a14, and likewise for y' and z'. With the
       identity rotation and a14 = 10, the point (1, 2, 3) moves to (11, 2, 3). The usual fourth
       row 0 0 0 1 is implied and not transferred. */
    double a11, a12, a13, a14;
    double a21, a22, a23, a24;
    double a31, a32, a33, a34;
};

/* Seven padding bytes follow FValid, because a double starts on a multiple of 8. The limits are
   stored as min and max pairs per axis, not as two corner points. */
struct TOCC_BoundingBoxData {
    bool FValid;
    double FXmin, FXmax;
    double FYmin, FYmax;
    double FZmin, FZmax;
};

/* ---- Viewer settings records (colours 0x00RRGGBB) --------------------------------------------
 * FillMethod and DrawMode are 32-bit fields. A writer that keeps them as one byte followed by
 * zero padding writes the same little-endian value; the padding bytes are zero. */

struct TOCC_BackgroundData {
    /* Declared as a plain int32 and not as the enum, so C++ code needs a static_cast in both
       directions; a scoped enum does not convert implicitly. */
    std::int32_t FillMethod; /* TOCC_FillMethod */
    std::int32_t BackgroundColor;
    std::int32_t GradientColor1;
    std::int32_t GradientColor2;
};

/* DrawMode takes 4 bytes and 4 bytes of padding follow, so the eight doubles start at 8 and the
   record ends at 8 + 8 * 8 = 72. */
struct TOCC_GridData {
    std::int32_t DrawMode; /* TOCC_GridDrawMode */
    double XOrigin, YOrigin;
    double XStep, YStep;
    double XSize, YSize;
    double Offset;
    double Rotate;
};

/* Visible sits directly behind Color at offset 4; three padding bytes then bring Width to 8. A
   caller that writes Visible as a 32-bit Boolean would also write into the padding. */
struct TOCC_FaceBoundaryData {
    std::int32_t Color;
    bool Visible;
    double Width;
};

/* Direction ends at byte 20, but the record is 24 bytes long: the doubles force an alignment of 8,
   which adds four bytes at the end. One record serves one axis; the axis itself is chosen by the
   name of the export. */
struct TOCC_ClipPlaneData {
    std::int32_t Color;
    bool Visible;
    double Value;
    std::int32_t Direction;
};

/* ---- Texture of a displayable shape --------------------------------------------------------- */

struct TOCC_TextureData {
    /* The six doubles form three U/V pairs and fill bytes 0 to 47, which places the pointer at 48. */
    double ScaleU, ScaleV;
    double RepeatU, RepeatV;
    double OriginU, OriginV;
    /* Holds the text pointer itself, unlike the file arguments of the OCC_IO exports, which take
       the address of such a pointer. The record does not contain the characters, so the text has
       to outlive the call that reads it. */
    const char* FileName;
};

/* ---- Builder records (lengths in millimetres) ----------------------------------------------- */

struct TBlankFlangeData {
    /* Six doubles take 48 bytes and the int32 after them ends at 52; tail padding rounds the size
       up to 56. */
    double D, C, d1, f, K, L;
    std::int32_t Anzahl;
};

/* Twelve doubles fill 96 bytes, the int32 ends at 100 and padding brings the size to 104. The
   fields D, K, d1 and L also occur in TBlankFlangeData but at partly different offsets, so the two
   records cannot stand in for each other. */
struct TWeldingNeckFlangeData {
    double D, K, d1, N1, A, H2, f1, c2, H3, S, R1, L;
    std::int32_t Anzahl;
};

/* Three doubles without a gap. Height comes before Width here, whereas TPlateData starts with
   Width. */
struct TTestSolidData {
    double Height, Width, Thickness;
};

/* One point of an outline; with |R| above 1e-6 the centre of an arc of radius |R|. */
struct TOCC_WirePointRec {
    /* For an arc entry X and Y give the centre, so that position is not itself a corner of the
       outline. The test is on the magnitude: R = 5 and R = -5 both mean an arc of radius 5, while
       0 or rounding noise such as 1e-9 leaves an ordinary point. */
    double X, Y, R;
};

/* Sized by diameter, whereas an outline point carries a radius: a round opening 10 mm wide has
   Diameter 10, but an arc of the same size has R = 5. */
struct TOCC_HoleRec {
    double X, Y, Diameter;
};

/* Corner radii and holes are fixed fields, so this record describes two holes at most. An outline
   with a free number of holes goes through OCC_MakePrism instead, which takes a counted array. */
struct TPlateData {
    double Width, Height, Thickness;
    double RadiusTopLeft, RadiusTopRight, RadiusBottomLeft, RadiusBottomRight;
    double Hole1X, Hole1Y, Hole1Diameter;
    double Hole2X, Hole2Y, Hole2Diameter;
};

/* Seven doubles, 56 bytes. Unlike the U profile it has a Slot between Width and WallThickness and
   two outer radii, so fields from WallThickness on lie 8 bytes further back. */
struct TCProfileData {
    double Length, Height, Width, Slot, WallThickness, OuterRadius1, OuterRadius2;
};

/* Has the same fields and offsets as TSquareTubeData. The separate types let the C++ compiler
   reject a mix-up; across the binary interface the two records look alike, and the called export
   alone decides which solid results. */
struct TUProfileData {
    double Length, Height, Width, WallThickness, OuterRadius;
};

struct TSquareTubeData {
    double Length, Height, Width, WallThickness, OuterRadius;
};

/* The thickness is the third value here and the fourth in the U profile and square tube, as there
   is no Height. */
struct TFlatSteelData {
    double Length, Width, WallThickness;
};

/* Diameter comes first, as in the tube records, but the second value is called Height and not
   Length. */
struct TCylinderData {
    double Diameter, Height;
};

/* Diameter, Length and WallThickness are also the first three fields of TOutsideThreadTubeData, at
   the same offsets. */
struct TTubeData {
    double Diameter, Length, WallThickness;
};

/* Extends the fields of the plain tube by two thread values at offsets 24 and 32. ThreadConeRatio
   is a ratio and so falls outside the millimetre rule of this section. */
struct TOutsideThreadTubeData {
    double Diameter, Length, WallThickness, ThreadLength, ThreadConeRatio;
};

/* Four doubles and then a pointer at offset 32. As with TOCC_TextureData, the characters stay in
   the caller's memory and must remain valid while the builder reads them. */
struct TThreadData {
    double Diameter, Length, Pitch, ConeRatio;
    const char* Texture;
};

/* The first three fields are lengths in millimetres; AngleDeg is an angle and must not be scaled
   along with them when units are converted. */
struct TBendData {
    double Diameter, WallThickness, Radius, AngleDeg;
};

/* Used by both OCC_MakeReducerCoaxial and OCC_MakeReducerEccentric. The record has no field for
   the choice; it lies in the export that is called. */
struct TReducerData {
    double DiameterTop, DiameterBottom, Length, WallThickness;
};

/* A contour point of the contour surface. */
struct TOCC_ContourPointRec {
    double X, Y, Z;
};

/* Both contours have a fixed length and there is no count, so the record cannot tell how many
   entries were filled; a caller has to set all 61 of each. One contour takes 61 * 24 = 1464 bytes,
   both together 2928. */
struct TOCC_SurfaceData {
    TOCC_ContourPointRec OuterContour[61];
    TOCC_ContourPointRec InnerContour[61];
};

/* ---- Layouts ---------------------------------------------------------------------------------- */

#define K40OCC_LAYOUT(type, size) static_assert(sizeof(type) == (size), #type " has the wrong size")
/* Pins a single field, because a size check alone misses two swapped fields of equal width:
   exchanging Width and Height in TPlateData keeps 104 bytes but fails here. The # operator puts
   type and field into the message, for example "TPlateData::Width is at the wrong offset". */
#define K40OCC_AT(type, field, offset)                                                            \
    static_assert(offsetof(type, field) == (offset), #type "::" #field " is at the wrong offset")

/* The scalar sizes come first, since the record sizes below build on them. */
K40OCC_LAYOUT(TOCC_Handle, 8);
K40OCC_LAYOUT(TOCC_FillMethod, 4);
K40OCC_LAYOUT(TOCC_GridDrawMode, 4);
K40OCC_LAYOUT(TOCC_MaterialType, 4);
/* C++ leaves the size of bool to the implementation, yet the records and the bool results and
   arguments of the exports count on one byte. */
K40OCC_LAYOUT(bool, 1);

/* 8 bytes of handle plus 256 bytes of text; 264 is a multiple of 8, so there is no tail padding. */
K40OCC_LAYOUT(TOCC_ResultData, 264);
K40OCC_AT(TOCC_ResultData, Handle, 0);
K40OCC_AT(TOCC_ResultData, Message, 8);

/* Twelve doubles. The checks fix the first and last value of each row, 24 bytes apart; the two
   values between them depend on the declaration order alone. */
K40OCC_LAYOUT(TOCC_Matrix34Data, 96);
K40OCC_AT(TOCC_Matrix34Data, a11, 0);
K40OCC_AT(TOCC_Matrix34Data, a14, 24);
K40OCC_AT(TOCC_Matrix34Data, a21, 32);
K40OCC_AT(TOCC_Matrix34Data, a24, 56);
K40OCC_AT(TOCC_Matrix34Data, a31, 64);
K40OCC_AT(TOCC_Matrix34Data, a34, 88);

/* 8 bytes for the flag with its padding plus 6 * 8 bytes for the limits. */
K40OCC_LAYOUT(TOCC_BoundingBoxData, 56);
K40OCC_AT(TOCC_BoundingBoxData, FValid, 0);
K40OCC_AT(TOCC_BoundingBoxData, FXmin, 8);
K40OCC_AT(TOCC_BoundingBoxData, FXmax, 16);
K40OCC_AT(TOCC_BoundingBoxData, FYmin, 24);
K40OCC_AT(TOCC_BoundingBoxData, FYmax, 32);
K40OCC_AT(TOCC_BoundingBoxData, FZmin, 40);
K40OCC_AT(TOCC_BoundingBoxData, FZmax, 48);

/* Four int32 fields without gaps. An enum field narrowed to one byte would still pass, as padding
   would keep the next offset at 4. */
K40OCC_LAYOUT(TOCC_BackgroundData, 16);
K40OCC_AT(TOCC_BackgroundData, FillMethod, 0);
K40OCC_AT(TOCC_BackgroundData, BackgroundColor, 4);
K40OCC_AT(TOCC_BackgroundData, GradientColor1, 8);
K40OCC_AT(TOCC_BackgroundData, GradientColor2, 12);

K40OCC_LAYOUT(TOCC_GridData, 72);
K40OCC_AT(TOCC_GridData, DrawMode, 0);
/* 8 and not 4, owing to the alignment of the double. Under packed layout this check would fail. */
K40OCC_AT(TOCC_GridData, XOrigin, 8);
K40OCC_AT(TOCC_GridData, YOrigin, 16);
K40OCC_AT(TOCC_GridData, XStep, 24);
K40OCC_AT(TOCC_GridData, YStep, 32);
K40OCC_AT(TOCC_GridData, XSize, 40);
K40OCC_AT(TOCC_GridData, YSize, 48);
K40OCC_AT(TOCC_GridData, Offset, 56);
K40OCC_AT(TOCC_GridData, Rotate, 64);

K40OCC_LAYOUT(TOCC_FaceBoundaryData, 16);
K40OCC_AT(TOCC_FaceBoundaryData, Color, 0);
K40OCC_AT(TOCC_FaceBoundaryData, Visible, 4);
K40OCC_AT(TOCC_FaceBoundaryData, Width, 8);

/* 24 and not 20: the four tail bytes count, for instance when a foreign caller reserves memory for
   the record. */
K40OCC_LAYOUT(TOCC_ClipPlaneData, 24);
K40OCC_AT(TOCC_ClipPlaneData, Color, 0);
K40OCC_AT(TOCC_ClipPlaneData, Visible, 4);
K40OCC_AT(TOCC_ClipPlaneData, Value, 8);
K40OCC_AT(TOCC_ClipPlaneData, Direction, 16);

/* 48 + 8 = 56 holds for 8-byte pointers, so this check also rejects a 32-bit build. */
K40OCC_LAYOUT(TOCC_TextureData, 56);
K40OCC_AT(TOCC_TextureData, ScaleU, 0);
K40OCC_AT(TOCC_TextureData, ScaleV, 8);
K40OCC_AT(TOCC_TextureData, RepeatU, 16);
K40OCC_AT(TOCC_TextureData, RepeatV, 24);
K40OCC_AT(TOCC_TextureData, OriginU, 32);
K40OCC_AT(TOCC_TextureData, OriginV, 40);
K40OCC_AT(TOCC_TextureData, FileName, 48);

/* 52 bytes of fields, rounded up to the next multiple of 8. */
K40OCC_LAYOUT(TBlankFlangeData, 56);
K40OCC_AT(TBlankFlangeData, D, 0);
K40OCC_AT(TBlankFlangeData, C, 8);
K40OCC_AT(TBlankFlangeData, d1, 16);
K40OCC_AT(TBlankFlangeData, f, 24);
K40OCC_AT(TBlankFlangeData, K, 32);
K40OCC_AT(TBlankFlangeData, L, 40);
K40OCC_AT(TBlankFlangeData, Anzahl, 48);

K40OCC_LAYOUT(TWeldingNeckFlangeData, 104);
K40OCC_AT(TWeldingNeckFlangeData, D, 0);
K40OCC_AT(TWeldingNeckFlangeData, K, 8);
K40OCC_AT(TWeldingNeckFlangeData, d1, 16);
K40OCC_AT(TWeldingNeckFlangeData, N1, 24);
K40OCC_AT(TWeldingNeckFlangeData, A, 32);
K40OCC_AT(TWeldingNeckFlangeData, H2, 40);
K40OCC_AT(TWeldingNeckFlangeData, f1, 48);
K40OCC_AT(TWeldingNeckFlangeData, c2, 56);
K40OCC_AT(TWeldingNeckFlangeData, H3, 64);
K40OCC_AT(TWeldingNeckFlangeData, S, 72);
K40OCC_AT(TWeldingNeckFlangeData, R1, 80);
K40OCC_AT(TWeldingNeckFlangeData, L, 88);
K40OCC_AT(TWeldingNeckFlangeData, Anzahl, 96);

K40OCC_LAYOUT(TTestSolidData, 24);
K40OCC_AT(TTestSolidData, Height, 0);
K40OCC_AT(TTestSolidData, Width, 8);
K40OCC_AT(TTestSolidData, Thickness, 16);

K40OCC_LAYOUT(TOCC_WirePointRec, 24);
K40OCC_AT(TOCC_WirePointRec, X, 0);
K40OCC_AT(TOCC_WirePointRec, Y, 8);
K40OCC_AT(TOCC_WirePointRec, R, 16);

/* Same layout as TOCC_WirePointRec. Just the meaning of the third double differs, so a mixed-up
   array would pass unnoticed in a caller that works with raw addresses. */
K40OCC_LAYOUT(TOCC_HoleRec, 24);
K40OCC_AT(TOCC_HoleRec, X, 0);
K40OCC_AT(TOCC_HoleRec, Y, 8);
K40OCC_AT(TOCC_HoleRec, Diameter, 16);

/* 13 doubles * 8 = 104. TWeldingNeckFlangeData has the same size with other contents, which shows
   why the offsets are checked as well. */
K40OCC_LAYOUT(TPlateData, 104);
K40OCC_AT(TPlateData, Width, 0);
K40OCC_AT(TPlateData, Height, 8);
K40OCC_AT(TPlateData, Thickness, 16);
K40OCC_AT(TPlateData, RadiusTopLeft, 24);
K40OCC_AT(TPlateData, RadiusTopRight, 32);
K40OCC_AT(TPlateData, RadiusBottomLeft, 40);
K40OCC_AT(TPlateData, RadiusBottomRight, 48);
K40OCC_AT(TPlateData, Hole1X, 56);
K40OCC_AT(TPlateData, Hole1Y, 64);
K40OCC_AT(TPlateData, Hole1Diameter, 72);
K40OCC_AT(TPlateData, Hole2X, 80);
K40OCC_AT(TPlateData, Hole2Y, 88);
K40OCC_AT(TPlateData, Hole2Diameter, 96);

K40OCC_LAYOUT(TCProfileData, 56);
K40OCC_AT(TCProfileData, Length, 0);
K40OCC_AT(TCProfileData, Height, 8);
K40OCC_AT(TCProfileData, Width, 16);
K40OCC_AT(TCProfileData, Slot, 24);
K40OCC_AT(TCProfileData, WallThickness, 32);
K40OCC_AT(TCProfileData, OuterRadius1, 40);
K40OCC_AT(TCProfileData, OuterRadius2, 48);

/* These figures equal those of TSquareTubeData below; a field added to one of the two records
   needs its own checks in that block. */
K40OCC_LAYOUT(TUProfileData, 40);
K40OCC_AT(TUProfileData, Length, 0);
K40OCC_AT(TUProfileData, Height, 8);
K40OCC_AT(TUProfileData, Width, 16);
K40OCC_AT(TUProfileData, WallThickness, 24);
K40OCC_AT(TUProfileData, OuterRadius, 32);

K40OCC_LAYOUT(TSquareTubeData, 40);
K40OCC_AT(TSquareTubeData, Length, 0);
K40OCC_AT(TSquareTubeData, Height, 8);
K40OCC_AT(TSquareTubeData, Width, 16);
K40OCC_AT(TSquareTubeData, WallThickness, 24);
K40OCC_AT(TSquareTubeData, OuterRadius, 32);

K40OCC_LAYOUT(TFlatSteelData, 24);
K40OCC_AT(TFlatSteelData, Length, 0);
K40OCC_AT(TFlatSteelData, Width, 8);
K40OCC_AT(TFlatSteelData, WallThickness, 16);

K40OCC_LAYOUT(TCylinderData, 16);
K40OCC_AT(TCylinderData, Diameter, 0);
K40OCC_AT(TCylinderData, Height, 8);

K40OCC_LAYOUT(TTubeData, 24);
K40OCC_AT(TTubeData, Diameter, 0);
K40OCC_AT(TTubeData, Length, 8);
K40OCC_AT(TTubeData, WallThickness, 16);

K40OCC_LAYOUT(TOutsideThreadTubeData, 40);
K40OCC_AT(TOutsideThreadTubeData, Diameter, 0);
K40OCC_AT(TOutsideThreadTubeData, Length, 8);
K40OCC_AT(TOutsideThreadTubeData, WallThickness, 16);
K40OCC_AT(TOutsideThreadTubeData, ThreadLength, 24);
K40OCC_AT(TOutsideThreadTubeData, ThreadConeRatio, 32);

/* Four doubles and one 8-byte pointer; like the texture record, this depends on a 64-bit build. */
K40OCC_LAYOUT(TThreadData, 40);
K40OCC_AT(TThreadData, Diameter, 0);
K40OCC_AT(TThreadData, Length, 8);
K40OCC_AT(TThreadData, Pitch, 16);
K40OCC_AT(TThreadData, ConeRatio, 24);
K40OCC_AT(TThreadData, Texture, 32);

K40OCC_LAYOUT(TBendData, 32);
K40OCC_AT(TBendData, Diameter, 0);
K40OCC_AT(TBendData, WallThickness, 8);
K40OCC_AT(TBendData, Radius, 16);
K40OCC_AT(TBendData, AngleDeg, 24);

K40OCC_LAYOUT(TReducerData, 32);
K40OCC_AT(TReducerData, DiameterTop, 0);
K40OCC_AT(TReducerData, DiameterBottom, 8);
K40OCC_AT(TReducerData, Length, 16);
K40OCC_AT(TReducerData, WallThickness, 24);

/* Three doubles in 24 bytes leave no room for padding. This size is also the stride of the arrays
   in TOCC_SurfaceData. */
K40OCC_LAYOUT(TOCC_ContourPointRec, 24);
K40OCC_LAYOUT(TOCC_SurfaceData, 2928);
K40OCC_AT(TOCC_SurfaceData, OuterContour, 0);
/* 61 * 24 = 1464, directly behind the outer contour. Changing the number of points moves this
   offset and the total size, and callers have to follow both. */
K40OCC_AT(TOCC_SurfaceData, InnerContour, 1464);

#undef K40OCC_LAYOUT
#undef K40OCC_AT

/* ---- Exports ---------------------------------------------------------------------------------
 * Error styles: callback (last argument a TOCC_ErrorCallback; returns nothing or a handle, 0 on
 * failure), result (last argument a TOCC_ResultData*; returns true on success) or none. A file
 * argument is the address of a variable holding the pointer to the file name. */

extern "C" {

/* Reference counts, placement and box of any handle (no error frame). */
K40OCC_EXPORT void OCC_Standard_Transient_IncrementRefCounter(TOCC_Handle handle);
/* Gives one reference back. A new handle starts with the caller's single reference, so after one
   additional increment it takes two decrements until the caller holds none; the handle must not be
   used by that caller afterwards. */
K40OCC_EXPORT bool OCC_Standard_Transient_DecrementRefCounter(TOCC_Handle handle);
/* The count belongs to the object, not to the caller, so it can include references held elsewhere. */
K40OCC_EXPORT std::int32_t OCC_Standard_Transient_GetRefCount(TOCC_Handle handle);
/* Works on the object alone, without a proxy and without an error argument. OCC_Proxy_SetLocation
   takes the same matrix together with a viewer and can report a failure. */
K40OCC_EXPORT void OCC_PrsMgr_PresentableObject_SetLocation(TOCC_Handle handle,
                                                            const TOCC_Matrix34Data* matrix);
/* Returns the 56-byte record by value, so a foreign declaration must follow the platform's C rules
   for returning large structs. With no error argument, FValid is what tells a usable box from an
   empty answer. */
K40OCC_EXPORT TOCC_BoundingBoxData OCC_SelectMgr_SelectableObject_BoundingBox(TOCC_Handle handle);

/* Viewer proxy. */
K40OCC_EXPORT OccProxy* OCC_Proxy_Create(void);
/* The counterpart of OCC_Proxy_Create. The proxy is a plain address without a reference count, so
   it is destroyed once and its address is dead afterwards. */
K40OCC_EXPORT void OCC_Proxy_Destroy(OccProxy* proxy);
/* A separate step after creation, because a proxy can exist before there is a native window. Calls
   that need a view depend on this one having succeeded. */
K40OCC_EXPORT void OCC_Proxy_InitViewer(OccProxy* proxy, TOCC_WindowHandle window,
                                        TOCC_ErrorCallback callback);
K40OCC_EXPORT std::int32_t OCC_Proxy_GetUpdateCount(OccProxy* proxy);
K40OCC_EXPORT void OCC_Proxy_SetUpdateCount(OccProxy* proxy, std::int32_t count);
K40OCC_EXPORT void OCC_Proxy_BeginUpdate(OccProxy* proxy);
K40OCC_EXPORT void OCC_Proxy_EndUpdate(OccProxy* proxy);
K40OCC_EXPORT void OCC_Proxy_Redraw(OccProxy* proxy, TOCC_ErrorCallback callback);
K40OCC_EXPORT void OCC_Proxy_ForceUpdate(OccProxy* proxy, TOCC_ErrorCallback callback);
/* The view's multisample anti-aliasing: samples per pixel (8 after InitViewer; 0 or 1 none,
 * more than the driver offers its most), taken at the next redraw. Nothing without a view. */
K40OCC_EXPORT void OCC_Proxy_SetMsaaSamples(OccProxy* proxy, std::int32_t samples,
                                            TOCC_ErrorCallback callback);
/* Hands back a length and a pointer through the two output arguments instead of filling a caller's
   buffer. The const marks the text as read-only for the caller. */
K40OCC_EXPORT void OCC_Proxy_DiagnosticInformation(OccProxy* proxy, std::int32_t* length,
                                                   const char** text);
/* Takes any displayable handle. The plane has its own export, OCC_AIS_Plan_Display, because it
   needs a size as well. */
K40OCC_EXPORT void OCC_Proxy_Display(OccProxy* proxy, TOCC_Handle handle,
                                     TOCC_ErrorCallback callback);
/* The flag crosses as one byte; a binding that declares it as a 32-bit Boolean does not match this
   prototype. */
K40OCC_EXPORT void OCC_Proxy_RemoveAll(OccProxy* proxy, bool update, TOCC_ErrorCallback callback);
/* Carries no width or height, so the caller has no way to state the new size here. */
K40OCC_EXPORT void OCC_Proxy_ResizeView(OccProxy* proxy, TOCC_ErrorCallback callback);
K40OCC_EXPORT void OCC_Proxy_SetLocation(OccProxy* proxy, TOCC_Handle handle,
                                         const TOCC_Matrix34Data* matrix,
                                         TOCC_ErrorCallback callback);
K40OCC_EXPORT void OCC_Proxy_Pan(OccProxy* proxy, std::int32_t dx, std::int32_t dy,
                                 TOCC_ErrorCallback callback);
K40OCC_EXPORT void OCC_Proxy_Zoom(OccProxy* proxy, double d, TOCC_ErrorCallback callback);
/* Comes before the OCC_Proxy_Rotation calls of a drag: in the kernel's view class the start point
   is stored and later positions are measured against it. Both calls take positions, not
   differences. */
K40OCC_EXPORT void OCC_Proxy_StartRotation(OccProxy* proxy, std::int32_t x, std::int32_t y,
                                           TOCC_ErrorCallback callback);
K40OCC_EXPORT void OCC_Proxy_Rotation(OccProxy* proxy, std::int32_t x, std::int32_t y,
                                      TOCC_ErrorCallback callback);
/* The order is one corner and then the other: xmin, ymin, xmax, ymax. TOCC_BoundingBoxData instead
   lists min and max axis by axis, so values cannot be copied over in sequence. */
K40OCC_EXPORT void OCC_Proxy_WindowFitAll(OccProxy* proxy, std::int32_t xmin, std::int32_t ymin,
                                          std::int32_t xmax, std::int32_t ymax,
                                          TOCC_ErrorCallback callback);
/* From here to OCC_Proxy_TopView the exports share one signature, so a caller can keep them in a
   table of function pointers. */
K40OCC_EXPORT void OCC_Proxy_ZoomAllView(OccProxy* proxy, TOCC_ErrorCallback callback);
K40OCC_EXPORT void OCC_Proxy_AxoView(OccProxy* proxy, TOCC_ErrorCallback callback);
K40OCC_EXPORT void OCC_Proxy_BackView(OccProxy* proxy, TOCC_ErrorCallback callback);
K40OCC_EXPORT void OCC_Proxy_BottomView(OccProxy* proxy, TOCC_ErrorCallback callback);
K40OCC_EXPORT void OCC_Proxy_FrontView(OccProxy* proxy, TOCC_ErrorCallback callback);
K40OCC_EXPORT void OCC_Proxy_LeftView(OccProxy* proxy, TOCC_ErrorCallback callback);
K40OCC_EXPORT void OCC_Proxy_RightView(OccProxy* proxy, TOCC_ErrorCallback callback);
K40OCC_EXPORT void OCC_Proxy_TopView(OccProxy* proxy, TOCC_ErrorCallback callback);
K40OCC_EXPORT void OCC_Proxy_TestFunct(OccProxy* proxy);
/* This and the next export need no proxy, so a binding can try out the callback style and the
   result style without opening a window. */
K40OCC_EXPORT void OCC_Proxy_TestException1(TOCC_ErrorCallback callback);
K40OCC_EXPORT bool OCC_Proxy_TestException2(TOCC_ResultData* result);

/* Viewer settings. */
K40OCC_EXPORT void OCC_Proxy_GetBackgroundData(OccProxy* proxy, TOCC_BackgroundData* data,
                                               TOCC_ErrorCallback callback);
/* Takes the whole record. To change one colour, read the record with the matching Get, alter that
   field and pass it back; otherwise the other fields go across with whatever they contain. */
K40OCC_EXPORT void OCC_Proxy_SetBackgroundData(OccProxy* proxy, const TOCC_BackgroundData* data,
                                               TOCC_ErrorCallback callback);
K40OCC_EXPORT void OCC_Proxy_GetGridData(OccProxy* proxy, TOCC_GridData* data,
                                         TOCC_ErrorCallback callback);
K40OCC_EXPORT void OCC_Proxy_SetGridData(OccProxy* proxy, const TOCC_GridData* data,
                                         TOCC_ErrorCallback callback);
K40OCC_EXPORT void OCC_Proxy_GetFaceBoundaryData(OccProxy* proxy, TOCC_FaceBoundaryData* data,
                                                 TOCC_ErrorCallback callback);
K40OCC_EXPORT void OCC_Proxy_SetFaceBoundaryData(OccProxy* proxy,
                                                 const TOCC_FaceBoundaryData* data,
                                                 TOCC_ErrorCallback callback);
/* The axis is part of the name for each clip plane export, and the record has no axis field. Code
   that handles three planes has to pick the function, not set a value. */
K40OCC_EXPORT void OCC_Proxy_GetClipPlaneDataX(OccProxy* proxy, TOCC_ClipPlaneData* data,
                                               TOCC_ErrorCallback callback);
K40OCC_EXPORT void OCC_Proxy_GetClipPlaneDataY(OccProxy* proxy, TOCC_ClipPlaneData* data,
                                               TOCC_ErrorCallback callback);
K40OCC_EXPORT void OCC_Proxy_GetClipPlaneDataZ(OccProxy* proxy, TOCC_ClipPlaneData* data,
                                               TOCC_ErrorCallback callback);
K40OCC_EXPORT void OCC_Proxy_SetClipPlaneDataX(OccProxy* proxy, const TOCC_ClipPlaneData* data,
                                               TOCC_ErrorCallback callback);
K40OCC_EXPORT void OCC_Proxy_SetClipPlaneDataY(OccProxy* proxy, const TOCC_ClipPlaneData* data,
                                               TOCC_ErrorCallback callback);
K40OCC_EXPORT void OCC_Proxy_SetClipPlaneDataZ(OccProxy* proxy, const TOCC_ClipPlaneData* data,
                                               TOCC_ErrorCallback callback);
/* Passes just a position. Colour and direction have no place in this call and travel in the
   TOCC_ClipPlaneData of the matching Set export. */
K40OCC_EXPORT void OCC_Proxy_ClipPlaneXOn(OccProxy* proxy, double value,
                                          TOCC_ErrorCallback callback);
K40OCC_EXPORT void OCC_Proxy_ClipPlaneYOn(OccProxy* proxy, double value,
                                          TOCC_ErrorCallback callback);
K40OCC_EXPORT void OCC_Proxy_ClipPlaneZOn(OccProxy* proxy, double value,
                                          TOCC_ErrorCallback callback);
K40OCC_EXPORT void OCC_Proxy_ClipPlaneXOff(OccProxy* proxy, TOCC_ErrorCallback callback);
K40OCC_EXPORT void OCC_Proxy_ClipPlaneYOff(OccProxy* proxy, TOCC_ErrorCallback callback);
K40OCC_EXPORT void OCC_Proxy_ClipPlaneZOff(OccProxy* proxy, TOCC_ErrorCallback callback);

/* Properties of displayable objects (no error frame); colours 0x00RRGGBB. */
K40OCC_EXPORT void OCC_AIS_InteractiveObject_SetColor(TOCC_Handle handle, std::int32_t color);
/* Any returned number may be a real colour, so a failure cannot be read from the result. The
   components come out by shifting: 0x00FF8000 has red 0xFF, green 0x80 and blue 0x00. */
K40OCC_EXPORT std::int32_t OCC_AIS_InteractiveObject_GetColor(TOCC_Handle handle);
/* Expects the numbers of TOCC_MaterialType, for example 8 for STEEL. From C++ the enum value needs
   a static_cast. */
K40OCC_EXPORT void OCC_AIS_InteractiveObject_SetMaterial(TOCC_Handle handle,
                                                         std::int32_t material);
K40OCC_EXPORT std::int32_t OCC_AIS_InteractiveObject_GetMaterial(TOCC_Handle handle);
K40OCC_EXPORT void OCC_AIS_InteractiveObject_SetTransparency(TOCC_Handle handle, double value);
K40OCC_EXPORT double OCC_AIS_InteractiveObject_GetTransparency(TOCC_Handle handle);
K40OCC_EXPORT void OCC_AIS_InteractiveObject_SetDisplayMode(TOCC_Handle handle,
                                                            std::int32_t mode);
K40OCC_EXPORT std::int32_t OCC_AIS_InteractiveObject_GetDisplayMode(TOCC_Handle handle);

/* The displayable plane. */
K40OCC_EXPORT bool OCC_AIS_Plan_Create(TOCC_ResultData* result);
/* Has neither a callback nor a result record, so unlike OCC_Proxy_Display it cannot report that
   showing the plane failed. */
K40OCC_EXPORT void OCC_AIS_Plan_Display(OccProxy* proxy, TOCC_Handle plane, double size);

/* Cuts, copies and texture. */
K40OCC_EXPORT TOCC_Handle OCC_AIS_Cut_Shape_Shape(TOCC_Handle a, TOCC_Handle b,
                                                  TOCC_ErrorCallback callback);
/* Shapes and planes share the type TOCC_Handle, so the compiler does not notice swapped arguments.
   The shape comes first, the plane second. */
K40OCC_EXPORT TOCC_Handle OCC_AIS_Cut_Shape_Plane(TOCC_Handle a, TOCC_Handle plane,
                                                  TOCC_ErrorCallback callback);
/* Each count stands before its array and gives the number of handles, not of bytes. However many
   go in, one handle comes back, or 0 after a failure. */
K40OCC_EXPORT TOCC_Handle OCC_AIS_Cut_ShapeList_ShapeList(std::int32_t countA,
                                                          const TOCC_Handle* a,
                                                          std::int32_t countB,
                                                          const TOCC_Handle* b,
                                                          TOCC_ErrorCallback callback);
/* The returned handle is separate from the one passed in and carries its own reference, so the
   caller has two to release. */
K40OCC_EXPORT TOCC_Handle OCC_AIS_Shape_Clone(TOCC_Handle handle, TOCC_ErrorCallback callback);
K40OCC_EXPORT TOCC_Handle OCC_AIS_Shape_Link(TOCC_Handle handle, TOCC_ErrorCallback callback);
K40OCC_EXPORT void OCC_AIS_Shape_SetTexture(TOCC_Handle handle, const TOCC_TextureData* texture,
                                            TOCC_ErrorCallback callback);

/* CAD file export and import. */
K40OCC_EXPORT void OCC_IO_STEP_Save(const char* const* file, std::int32_t count,
                                    const TOCC_Handle* objects, std::int32_t modelType,
                                    TOCC_ErrorCallback callback);
/* The extra level of pointer matters: with const char* name holding the path, pass &name. Passing
   name itself would make the library read the characters as an address. The same holds for the
   Save and Load exports around it. */
K40OCC_EXPORT void OCC_IO_IGES_Save(const char* const* file, std::int32_t count,
                                    const TOCC_Handle* objects, TOCC_ErrorCallback callback);
K40OCC_EXPORT void OCC_IO_STL_Save(const char* const* file, std::int32_t count,
                                   const TOCC_Handle* objects, TOCC_ErrorCallback callback);
K40OCC_EXPORT void OCC_IO_VRML_Save(const char* const* file, std::int32_t count,
                                    const TOCC_Handle* objects, TOCC_ErrorCallback callback);
K40OCC_EXPORT void OCC_IO_BREP_Save(const char* const* file, std::int32_t count,
                                    const TOCC_Handle* objects, TOCC_ErrorCallback callback);
/* Loading uses the result style because it yields an object, while saving uses the callback style.
   A file gives one handle, whatever it contains, and that handle belongs to the caller. */
K40OCC_EXPORT bool OCC_IO_STEP_Load(const char* const* file, TOCC_ResultData* result);
K40OCC_EXPORT bool OCC_IO_IGES_Load(const char* const* file, TOCC_ResultData* result);
K40OCC_EXPORT bool OCC_IO_STL_Load(const char* const* file, TOCC_ResultData* result);
K40OCC_EXPORT bool OCC_IO_BREP_Load(const char* const* file, TOCC_ResultData* result);
K40OCC_EXPORT bool OCC_IO_OBJ_Load(const char* const* file, TOCC_ResultData* result);
K40OCC_EXPORT bool OCC_IO_VRML_Load(const char* const* file, TOCC_ResultData* result);

/* Solid builders (result style). */
K40OCC_EXPORT bool OCC_MakeBlankFlange(const TBlankFlangeData* data, TOCC_ResultData* result);
K40OCC_EXPORT bool OCC_MakeWeldingNeckFlange(const TWeldingNeckFlangeData* data,
                                             TOCC_ResultData* result);
K40OCC_EXPORT bool OCC_MakeTestSolid(const TTestSolidData* data, TOCC_ResultData* result);
/* Both arrays are read with a stride of 24 bytes, the size of either record, and the counts are
   elements. With pointCount = 4 the library can read 96 bytes from points, so a count larger than
   the array runs past its end. */
K40OCC_EXPORT bool OCC_MakePrism(std::int32_t pointCount, const TOCC_WirePointRec* points,
                                 std::int32_t holeCount, const TOCC_HoleRec* holes, double length,
                                 TOCC_ResultData* result);
/* Yields a wire handle that OCC_MakeFace and OCC_MakeFaceRevol accept as input. It is a created
   object in its own right, so the caller has to release it in addition to the face made from it. */
K40OCC_EXPORT bool OCC_MakeWire(std::int32_t pointCount, const TOCC_WirePointRec* points,
                                TOCC_ResultData* result);
K40OCC_EXPORT bool OCC_MakePlate(const TPlateData* data, TOCC_ResultData* result);
K40OCC_EXPORT bool OCC_MakeCProfile(const TCProfileData* data, TOCC_ResultData* result);
K40OCC_EXPORT bool OCC_MakeUProfile(const TUProfileData* data, TOCC_ResultData* result);
K40OCC_EXPORT bool OCC_MakeSquareTube(const TSquareTubeData* data, TOCC_ResultData* result);
K40OCC_EXPORT bool OCC_MakeFlatSteel(const TFlatSteelData* data, TOCC_ResultData* result);
K40OCC_EXPORT bool OCC_MakeTube(const TTubeData* data, TOCC_ResultData* result);
K40OCC_EXPORT bool OCC_MakeCylinder(const TCylinderData* data, TOCC_ResultData* result);
K40OCC_EXPORT bool OCC_MakeThread(const TThreadData* data, TOCC_ResultData* result);
K40OCC_EXPORT bool OCC_MakeOutsideThreadTube(const TOutsideThreadTubeData* data,
                                             TOCC_ResultData* result);
K40OCC_EXPORT bool OCC_MakeBend(const TBendData* data, TOCC_ResultData* result);
/* Takes the same record as the eccentric variant below, so one filled TReducerData can be used for
   both. */
K40OCC_EXPORT bool OCC_MakeReducerCoaxial(const TReducerData* data, TOCC_ResultData* result);
K40OCC_EXPORT bool OCC_MakeReducerEccentric(const TReducerData* data, TOCC_ResultData* result);
/* Works directly from the outline points, without the detour over a wire handle that
   OCC_MakeFaceRevol requires. */
K40OCC_EXPORT bool OCC_MakeRevol(std::int32_t pointCount, const TOCC_WirePointRec* points,
                                 TOCC_ResultData* result);
K40OCC_EXPORT bool OCC_MakeFaceRevol(TOCC_Handle wire, TOCC_ResultData* result);
K40OCC_EXPORT bool OCC_MakeFace(TOCC_Handle wire, TOCC_ResultData* result);
/* The record is passed by address, which spares copying its 2928 bytes onto the stack as an
   argument. */
K40OCC_EXPORT bool OCC_MakeSurface(const TOCC_SurfaceData* data, TOCC_ResultData* result);

/* An entry that builds nothing and answers true; one function under both names. */
K40OCC_EXPORT bool OCC_Make(void);
/* Takes no TOCC_ResultData, so a true answer here comes without a handle, unlike the builders
   above. */
K40OCC_EXPORT bool OCC_MakeSolid(void);

} /* extern "C" */
