/*
 * Converts, compares and formats the shared records, and describes the shared enumerations, sets
 * and records to the type registry. The application header is kept as one block of bytes: it is
 * zeroed before it is filled, and two headers are equal when their memory is. Each enumeration
 * block lists its names in ordinal order, and RegisterTypesOfNLib5Types asks for the types one
 * after another so that their descriptions exist. A header travels to and from an object through a
 * property found by its type, not by its name.
 */
#include "nlib/core/NLib5Types.h"

#include "nlib/core/RttiRegistration.h"

#include "nlib/util/DateTime.h"
#include "nlib/util/Format.h"

#include <QUuid>

#include <algorithm>
#include <cstring>

namespace nlib {

// QUuid holds its first three parts as numbers, so they are split by shifting, low byte first:
// data1 0x12345678 becomes the bytes 78 56 34 12. The last eight are bytes already and keep their
// order.
TGUID TGUID::FromUuid(const QUuid& uuid)
{
    TGUID g{};
    const uint32_t d1 = uuid.data1;
    for (int i = 0; i < 4; ++i)
        g.Bytes[i] = static_cast<uint8_t>(d1 >> (8 * i));
    g.Bytes[4] = static_cast<uint8_t>(uuid.data2);
    g.Bytes[5] = static_cast<uint8_t>(uuid.data2 >> 8);
    g.Bytes[6] = static_cast<uint8_t>(uuid.data3);
    g.Bytes[7] = static_cast<uint8_t>(uuid.data3 >> 8);
    std::memcpy(g.Bytes + 8, uuid.data4, 8);
    return g;
}

QUuid TGUID::ToUuid() const
{
    // Each byte is widened to unsigned before the shift; as a promoted int, a top byte of 0x80 or
    // more would be shifted into the sign bit.
    const uint32_t d1 = uint32_t(Bytes[0]) | uint32_t(Bytes[1]) << 8 | uint32_t(Bytes[2]) << 16 | uint32_t(Bytes[3]) << 24;
    return QUuid(d1, static_cast<ushort>(Bytes[4] | Bytes[5] << 8), static_cast<ushort>(Bytes[6] | Bytes[7] << 8),
                 Bytes[8], Bytes[9], Bytes[10], Bytes[11], Bytes[12], Bytes[13], Bytes[14], Bytes[15]);
}

bool TGUID::IsNull() const
{
    for (uint8_t b : Bytes)
        if (b != 0)
            return false;
    return true;
}

// The cast to void* tells the compiler that overwriting a class with a constructor is intended.
// The constructor comes here too, so a new header starts with the zeros that Init and the
// comparison rely on.
void TNLApplHeader::Clear() { std::memset(static_cast<void*>(this), 0, sizeof(*this)); }

void TNLApplHeader::Init(QStringView ident)
{
    Clear();
    // Ident has 33 places; copying at most 32 leaves the last one as Clear set it, the closing
    // zero. An empty ident skips the copy, as its pointer may be null.
    const qsizetype n = std::min<qsizetype>(ident.size(), 32);
    if (n > 0)
        std::memcpy(Ident, ident.utf16(), static_cast<size_t>(n) * sizeof(char16_t));
    Created = Now();
    Instance = TGUID::FromUuid(QUuid::createUuid());
}

QString TNLApplHeader::IdentText() const
{
    qsizetype n = 0;
    // The bound is tested before the character, so an ident filled to 32 characters without a zero
    // ends there.
    while (n < 32 && Ident[n] != 0)
        ++n;
    return QString::fromUtf16(Ident, n);
}

bool operator==(const TNLApplHeader& a, const TNLApplHeader& b)
{
    // Works because the record is packed and has no padding bytes of random content. Characters
    // behind the ident's zero count as well, and the times are compared by their bits, so 0.0 and
    // -0.0 differ.
    return std::memcmp(&a, &b, sizeof(TNLApplHeader)) == 0;
}

QString LinkIDToStr(int64_t linkID)
{
    // Shifting the unsigned form brings in zeros for a negative ID. Bits 56 to 63 do not appear in
    // the text: 0x0102000500000007 gives "2:5:7".
    const uint64_t bits = static_cast<uint64_t>(linkID);
    return Format(u"%d:%d:%d", {static_cast<unsigned>((bits >> 48) & 0xFF), static_cast<unsigned>((bits >> 32) & 0xFFFF),
                               static_cast<int32_t>(static_cast<uint32_t>(bits))});
}


// ---- type descriptions -----------------------------------------------------------------------

NL_REGISTER_ENUM(TNLApplMode, "NLib5Types")
{
    // Names go by position, here and in the blocks below: the first belongs to ordinal 0. A new
    // member needs its name at the same place as in the enum.
    e.Names({u"amDevelop", u"amBeta", u"amRelease"});
}

NL_REGISTER_ENUM(TNLApplState, "NLib5Types")
{
    e.Names({u"asNone", u"asInitialize", u"asFinalize"});
}

NL_REGISTER_ENUM(TVersionTyp, "NLib5Types")
{
    e.Names({u"vtMajor", u"vtMinor", u"vtRevision", u"vtBuild"});
}

NL_REGISTER_ENUM(TNLRenderMode, "NLib5Types")
{
    e.Names({u"rmNone", u"rmAuto", u"rmGDI", u"rmD2D"});
}

NL_REGISTER_ENUM(TNLDetailLevel, "NLib5Types")
{
    // The digits are not the ordinals: dl1 is 2 and dl4 is 5.
    e.Names({u"dlNone", u"dlDefault", u"dl1", u"dl2", u"dl3", u"dl4", u"dlAll"});
}

NL_REGISTER_ENUM(TNLState, "NLib5Types")
{
    e.Names({u"None", u"OK", u"Error"});
}

NL_REGISTER_ENUM(TNLValueRelationship, "NLib5Types")
{
    e.Names({u"LessThan", u"Equals", u"GreaterThan"});
}

NL_REGISTER_ENUM(TNLEditorKind, "NLib5Types")
{
    e.Names({u"Single", u"List", u"Table"});
}

NL_REGISTER_ENUM(TNLFolderTyp, "NLib5Types")
{
    e.Names({u"ftNone", u"ftApplDataCurrent", u"ftApplDataCommon", u"ftApplDataLocal", u"ftProgramFiles",
             u"ftProgramCurrent", u"ftProgramCommon", u"ftDocumentCommon"});
}

NL_REGISTER_ENUM(TNLPositionTyp, "NLib5Types")
{
    e.Names({u"ptLeft", u"ptTop", u"ptRight", u"ptBottom"});
}

NL_REGISTER_ENUM(TNLScaleUnit, "NLib5Types")
{
    // suPoint (3) and suPunkt (4) are two members with ordinals of their own; merging them would
    // shift suInch.
    e.Names({u"suDevice", u"suWorld", u"suMillimeter", u"suPoint", u"suPunkt", u"suInch"});
}

NL_REGISTER_ENUM(TNLSide, "NLib5Types")
{
    e.Names({u"Above", u"Under", u"Front", u"Behind", u"Left", u"Right"});
    e.Alias(u"NLib5Types.TNLSeite"); // files written under the earlier name still load
}

NL_REGISTER_ENUM(TNLDirection, "NLib5Types")
{
    e.Names({u"None", u"Up", u"Down", u"Forward", u"Backward"});
}

NL_REGISTER_ENUM(TNLMeasureKind, "NLib5Types")
{
    e.Names({u"Direct", u"Horizontal", u"Vertical", u"Diameter", u"Radius",
             u"Ascending", u"Descending"});
    e.Alias(u"NLib5Types.TNLMeassureKind"); // files written under the earlier name still load
}

NL_REGISTER_ENUM(TNLSight, "NLib5Types")
{
    // Above is 1 here but 0 in TNLSide, so a conversion between the two has to add or subtract
    // one.
    e.Names({u"None", u"Above", u"Under", u"Front", u"Behind", u"Left", u"Right"});
}

NL_REGISTER_ENUM(TNLAxisSequence, "NLib5Types")
{
    e.Names({u"XYZ", u"XZY", u"YXZ", u"YZX", u"ZXY", u"ZYX"});
}

NL_REGISTER_ENUM(TNLPlane, "NLib5Types")
{
    e.Names({u"XY", u"XZ", u"YZ"});
}

NL_REGISTER_ENUM(TNLAlign, "NLib5Types")
{
    // Row by row, three to a row: the ordinal is 3 * row + column, so aRightCenter is 3 * 1 + 2 =
    // 5.
    e.Names({u"aLeftTop", u"aCenterTop", u"aRightTop", u"aLeftCenter", u"aCenter",
             u"aRightCenter", u"aLeftBottom", u"aCenterBottom", u"aRightBottom"});
}

NL_REGISTER_ENUM(TNLHorzAlign, "NLib5Types")
{
    e.Names({u"rhaLeft", u"rhaCenter", u"rhaRight"});
}

NL_REGISTER_ENUM(TNLPointShapeTyp, "NLib5Types")
{
    e.Names({u"psCross", u"psDiagCross", u"psCircle", u"psSquare", u"psDiamond", u"psTriangle"});
}

NL_REGISTER_SET(TNLSides, "NLib5Types", TNLSide) {}
NL_REGISTER_SET(TNLEditorKinds, "NLib5Types", TNLEditorKind) {}

NL_REGISTER_RECORD(TNLValueStateRec, "NLib5Types") {}
NL_REGISTER_RECORD(TVersion, "NLib5Types") {}
// Registered under the unit "System", unlike its neighbours; the unit is part of the type's
// description.
NL_REGISTER_RECORD(TGUID, "System") {}
NL_REGISTER_RECORD(TNLApplHeader, "NLib5Types") {}

const PropertyInfo* TNLApplHeader::GetApplHeaderProperty(const TObject* object)
{
    return object ? object->ClassType().FindPropertyOfType(TypeOf<TNLApplHeader>()) : nullptr;
}

bool TNLApplHeader::ReadFromObject(const TObject* object)
{
    // Clearing comes first so that a failed lookup cannot leave the values of an earlier read
    // behind.
    Clear();
    const PropertyInfo* property = GetApplHeaderProperty(object);
    if (!property)
        return false;
    *this = property->GetValue(object).AsType<TNLApplHeader>();
    return true;
}

bool TNLApplHeader::WriteToObject(TObject* object) const
{
    const PropertyInfo* property = GetApplHeaderProperty(object);
    if (!property)
        return false;
    // The whole header is handed over as one value, so the object receives all fields in a single
    // set.
    property->SetValue(object, TValue::From(*this));
    return true;
}

// The returned descriptions are dropped; the calls are made for the registration that asking for a
// type brings about. A type added above needs its line here.
void RegisterTypesOfNLib5Types()
{

    TypeOf<TNLApplMode>();
    TypeOf<TNLApplState>();
    TypeOf<TVersionTyp>();
    TypeOf<TNLRenderMode>();
    TypeOf<TNLDetailLevel>();
    TypeOf<TNLState>();
    TypeOf<TNLValueRelationship>();
    TypeOf<TNLEditorKind>();
    TypeOf<TNLFolderTyp>();
    TypeOf<TNLPositionTyp>();
    TypeOf<TNLScaleUnit>();
    TypeOf<TNLSide>();
    TypeOf<TNLDirection>();
    TypeOf<TNLMeasureKind>();
    TypeOf<TNLSight>();
    TypeOf<TNLAxisSequence>();
    TypeOf<TNLPlane>();
    TypeOf<TNLAlign>();
    TypeOf<TNLHorzAlign>();
    TypeOf<TNLPointShapeTyp>();
    TypeOf<TNLSides>();
    TypeOf<TNLEditorKinds>();
    TypeOf<TNLValueStateRec>();
    TypeOf<TVersion>();
    TypeOf<TGUID>();
    TypeOf<TNLApplHeader>();
}

} // namespace nlib
