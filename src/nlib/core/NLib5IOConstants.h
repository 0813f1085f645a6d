#pragma once

/// Message texts of the object streams. They are format strings for nlib::Format; most of them
/// are seen by users in error dialogs and log files, so keep them as they are.

namespace nlib::IOConstants {

inline constexpr char16_t SInvalidTagID[] = u"invalid Tag ID (%d) \"%s\" .";
inline constexpr char16_t SInvalidDataformat[] = u"invalid Dataformat \"%s\".";
inline constexpr char16_t SInvalidValueKind[] = u"invalid ValueKind \"%s\".";
inline constexpr char16_t SInvalidType[] = u"invalid Type \"%s\" (%s).";
inline constexpr char16_t STypeNotFound[] = u"Type not Found";
inline constexpr char16_t SInvalidValueKindOrd[] = u"invalid Value.Kind (%d)";
inline constexpr char16_t SSizecheckError[] = u"Sizecheck Error Pos=%d Size=%d";
inline constexpr char16_t SStreamReadError[] = u"Stream Read Error";
inline constexpr char16_t SObjectTypeNotAvailable[] = u"Object type definition not available. \"%s\"";
inline constexpr char16_t SObjectTypeNotAvailableAlias[] =
    u"Object type definition not available. \"%s\" Alias \"%s\" ";
inline constexpr char16_t SInvalidRttiType[] = u"invalid RttiType";
/// The declaration line offered to the developer for a stored type the program lacks.
inline constexpr char16_t SAliasHint[] = u"  [Alias('%s')] //%s";

inline constexpr char16_t SReadPrefix[] = u"Read Error: ";
inline constexpr char16_t SWritePrefix[] = u"Write Error: ";

// Damaged or hostile input: every length and number read from a stream is checked before use.
inline constexpr char16_t SReadBeyondEnd[] = u"Unexpected end of data (%d bytes needed, %d left)";
inline constexpr char16_t SInvalidCount[] = u"invalid Count %d (%d bytes left)";
inline constexpr char16_t SInvalidTypeID[] = u"invalid Type ID %d (%d types)";
inline constexpr char16_t SInvalidFieldID[] = u"invalid Field ID %d of \"%s\" (%d fields)";
inline constexpr char16_t SInvalidValueSize[] = u"invalid Size %d of \"%s\"";
inline constexpr char16_t SInvalidEnumValue[] = u"invalid Value %d of \"%s\"";
inline constexpr char16_t SClassMismatch[] = u"Class \"%s\" is not a \"%s\"";
inline constexpr char16_t SNestingTooDeep[] = u"Objects and values nested deeper than %d levels";
inline constexpr char16_t SNoObjectCreated[] = u"No object of class \"%s\" could be created";
inline constexpr char16_t STooManyFields[] = u"Too many fields of \"%s\" (at most %d)";
inline constexpr char16_t STooManyTypes[] = u"Too many types (at most %d)";

// Writing.
inline constexpr char16_t SWriteFailed[] = u"Stream write failed (%d bytes)";
inline constexpr char16_t SCountTooLarge[] = u"Count too large (%d)";
inline constexpr char16_t SBlockTooLarge[] = u"Block too large (%d bytes)";

} // namespace nlib::IOConstants
