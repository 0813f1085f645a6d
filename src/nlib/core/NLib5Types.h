#pragma once

#include "nlib/util/Exception.h"
#include "nlib/core/RttiDecl.h"
#include "nlib/util/TNLEvent.h"
#include "nlib/core/TNLSet.h"

#include <QString>
#include <QStringView>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

class QUuid;

namespace nlib {

class PropertyInfo;
class TObject;

// The shared vocabulary of the object model. Ordinals are the stored form (streams, sets):
// never reorder or renumber members.

enum class TNLApplMode : uint8_t { amDevelop = 0, amBeta = 1, amRelease = 2 };
enum class TNLApplState : uint8_t { asNone = 0, asInitialize = 1, asFinalize = 2 };
enum class TVersionTyp : uint8_t { vtMajor = 0, vtMinor = 1, vtRevision = 2, vtBuild = 3 };
enum class TNLRenderMode : uint8_t { rmNone = 0, rmAuto = 1, rmGDI = 2, rmD2D = 3 };
enum class TNLDetailLevel : uint8_t { dlNone = 0, dlDefault = 1, dl1 = 2, dl2 = 3, dl3 = 4, dl4 = 5, dlAll = 6 };
enum class TNLState : uint8_t { None = 0, OK = 1, Error = 2 };
enum class TNLValueRelationship : uint8_t { LessThan = 0, Equals = 1, GreaterThan = 2 };
enum class TNLEditorKind : uint8_t { Single = 0, List = 1, Table = 2 };
enum class TNLFolderTyp : uint8_t {
    ftNone = 0,
    ftApplDataCurrent = 1,
    ftApplDataCommon = 2,
    ftApplDataLocal = 3,
    ftProgramFiles = 4,
    ftProgramCurrent = 5,
    ftProgramCommon = 6,
    ftDocumentCommon = 7,
};
enum class TNLPositionTyp : uint8_t { ptLeft = 0, ptTop = 1, ptRight = 2, ptBottom = 3 };
enum class TNLScaleUnit : uint8_t { suDevice = 0, suWorld = 1, suMillimeter = 2, suPoint = 3, suPunkt = 4, suInch = 5 };
/// Stored earlier under the name "NLib5Types.TNLSeite".
enum class TNLSide : uint8_t { Above = 0, Under = 1, Front = 2, Behind = 3, Left = 4, Right = 5 };
enum class TNLDirection : uint8_t { None = 0, Up = 1, Down = 2, Forward = 3, Backward = 4 };
/// Stored earlier under the name "NLib5Types.TNLMeassureKind".
enum class TNLMeasureKind : uint8_t {
    Direct = 0,
    Horizontal = 1,
    Vertical = 2,
    Diameter = 3,
    Radius = 4,
    Ascending = 5,
    Descending = 6,
};
/// TNLSide shifted by one with None in front; a type of its own.
enum class TNLSight : uint8_t { None = 0, Above = 1, Under = 2, Front = 3, Behind = 4, Left = 5, Right = 6 };
enum class TNLAxisSequence : uint8_t { XYZ = 0, XZY = 1, YXZ = 2, YZX = 3, ZXY = 4, ZYX = 5 };
enum class TNLPlane : uint8_t { XY = 0, XZ = 1, YZ = 2 };
enum class TNLAlign : uint8_t {
    aLeftTop = 0,
    aCenterTop = 1,
    aRightTop = 2,
    aLeftCenter = 3,
    aCenter = 4,
    aRightCenter = 5,
    aLeftBottom = 6,
    aCenterBottom = 7,
    aRightBottom = 8,
};
enum class TNLHorzAlign : uint8_t { rhaLeft = 0, rhaCenter = 1, rhaRight = 2 };
enum class TNLPointShapeTyp : uint8_t { psCross = 0, psDiagCross = 1, psCircle = 2, psSquare = 3, psDiamond = 4, psTriangle = 5 };

NL_DECLARE_TYPE(TNLApplMode)
NL_DECLARE_TYPE(TNLApplState)
NL_DECLARE_TYPE(TVersionTyp)
NL_DECLARE_TYPE(TNLRenderMode)
NL_DECLARE_TYPE(TNLDetailLevel)
NL_DECLARE_TYPE(TNLState)
NL_DECLARE_TYPE(TNLValueRelationship)
NL_DECLARE_TYPE(TNLEditorKind)
NL_DECLARE_TYPE(TNLFolderTyp)
NL_DECLARE_TYPE(TNLPositionTyp)
NL_DECLARE_TYPE(TNLScaleUnit)
NL_DECLARE_TYPE(TNLSide)
NL_DECLARE_TYPE(TNLDirection)
NL_DECLARE_TYPE(TNLMeasureKind)
NL_DECLARE_TYPE(TNLSight)
NL_DECLARE_TYPE(TNLAxisSequence)
NL_DECLARE_TYPE(TNLPlane)
NL_DECLARE_TYPE(TNLAlign)
NL_DECLARE_TYPE(TNLHorzAlign)
NL_DECLARE_TYPE(TNLPointShapeTyp)

using TNLSides = TNLSet<TNLSide>;
using TNLEditorKinds = TNLSet<TNLEditorKind>;
NL_DECLARE_TYPE(TNLSides)
NL_DECLARE_TYPE(TNLEditorKinds)

/// Three flags, one byte each, in this order.
struct TNLValueStateRec {
    bool Default = false;
    bool ReadOnly = false;
    bool Visible = false;

    friend bool operator==(const TNLValueStateRec&, const TNLValueStateRec&) = default;
};
static_assert(sizeof(TNLValueStateRec) == 3);
NL_DECLARE_TYPE(TNLValueStateRec)

/// Four 16-bit numbers: major, minor, revision, build. A plain record: `TVersion v{}` is zero.
struct TVersion {
    uint16_t Parts[4];

    uint16_t& operator[](TVersionTyp t) { return Parts[static_cast<unsigned>(t)]; }
    uint16_t operator[](TVersionTyp t) const { return Parts[static_cast<unsigned>(t)]; }
    friend bool operator==(const TVersion&, const TVersion&) = default;
};
static_assert(sizeof(TVersion) == 8 && std::is_trivial_v<TVersion> && std::is_standard_layout_v<TVersion>);
NL_DECLARE_TYPE(TVersion)

/// A GUID in its usual 16-byte layout: a 32-bit, two 16-bit numbers (each little-endian) and
/// eight bytes. Kept as bytes so that it may sit at any offset of a packed record; a plain
/// record (`TGUID g{}` is the null GUID).
struct TGUID {
    uint8_t Bytes[16];

    static TGUID FromUuid(const QUuid& uuid);
    QUuid ToUuid() const;
    bool IsNull() const;
    friend bool operator==(const TGUID&, const TGUID&) = default;
};
static_assert(sizeof(TGUID) == 16);
NL_DECLARE_TYPE(TGUID)

static_assert(std::endian::native == std::endian::little, "the stored records are little-endian");

/// The application header of a stored object tree: 118 bytes, written to and read from files
/// byte for byte (little-endian, no padding). Read its fields by value; do not bind references
/// to the unaligned ones (Revision, Created, Stored).
struct __attribute__((packed, aligned(2))) TNLApplHeader {
    char16_t Ident[33];  // at most 32 characters, zero-terminated, zero-padded
    TVersion Version;
    TVersion LinkVer;    // the owner's second version (e.g. of the loaded parts database)
    TGUID Instance;      // of the document instance
    uint32_t Revision;   // number of saves
    double Created;      // TDateTime
    double Stored;       // TDateTime of the last save

    TNLApplHeader() { Clear(); }

    /// All 118 bytes zero.
    void Clear();
    /// Clear, then the first 32 characters of `ident`, the current local time as Created and a
    /// new GUID as Instance.
    void Init(QStringView ident);
    /// Revision + 1 (wraps at 2^32).
    void IncRev() { Revision = Revision + 1; }
    /// The ident up to its zero character.
    QString IdentText() const;

    /// The first property of the object's class (own properties first, then the ancestors',
    /// each in declaration order) whose type is TNLApplHeader; nullptr for none or no object.
    static const PropertyInfo* GetApplHeaderProperty(const TObject* object);
    /// Clears the header, then reads the object's header property into it; false (header left
    /// cleared) when the object has none.
    bool ReadFromObject(const TObject* object);
    /// Writes the header through the object's header property (its setter runs); false and
    /// nothing changed when the object has none.
    bool WriteToObject(TObject* object) const;

    friend bool operator==(const TNLApplHeader& a, const TNLApplHeader& b);
};
static_assert(sizeof(TNLApplHeader) == 118);
static_assert(std::is_standard_layout_v<TNLApplHeader> && std::is_trivially_copyable_v<TNLApplHeader>);
static_assert(offsetof(TNLApplHeader, Version) == 66 && offsetof(TNLApplHeader, LinkVer) == 74
              && offsetof(TNLApplHeader, Instance) == 82 && offsetof(TNLApplHeader, Revision) == 98
              && offsetof(TNLApplHeader, Created) == 102 && offsetof(TNLApplHeader, Stored) == 110);
NL_DECLARE_TYPE(TNLApplHeader)

/// Callbacks bound to an object and one of its methods. The sender is the object that calls
/// (compare it by identity). Setting AAbort asks the caller to stop.
using TNLProgressEvent = TNLEvent<void(void* Sender, int64_t ACurrent, int64_t ATotal, const QString& AMsg, bool& AAbort)>;
using TNLAbortEvent = TNLEvent<void(void* Sender, bool& AAbort)>;
using TNLMessageEvent = TNLEvent<void(void* ASender, const QString& AMessage)>;

/// Raised by a long operation that the user cancelled: the caller treats it as cancelled,
/// not as failed.
class ENLUserAbortException : public Exception {
public:
    using Exception::Exception;
};

/// "byte:segment:object" of a link ID: bits 48..55 unsigned, bits 32..47 unsigned, bits 0..31 as
/// a signed 32-bit number ("0:3:17"; an object ID with all bits set prints as -1).
QString LinkIDToStr(int64_t linkID);

/// Registers the descriptions of the types above (called by InitNLibCore).
void RegisterTypesOfNLib5Types();

inline void SwapValues(int32_t& a, int32_t& b) noexcept
{
    const int32_t t = a;
    a = b;
    b = t;
}
template <typename T>
inline void SwapValues(T*& a, T*& b) noexcept
{
    T* const t = a;
    a = b;
    b = t;
}

} // namespace nlib
