#pragma once

#include <QString>

#include <cstdint>

namespace nlib {

/// Block tags of the binary object format. A block is the 2-byte tag, a 4-byte size (the
/// bytes after the size field) and the content.
namespace BinTag {
inline constexpr uint16_t SystemHeader = 10;
inline constexpr uint16_t ApplHeader = 11;
inline constexpr uint16_t TypeDef = 20;
/// Reserved: never written; a reader accepts it only empty.
inline constexpr uint16_t Reserved = 30;
inline constexpr uint16_t Data = 40;
} // namespace BinTag

/// Bits of the option byte of the system header.
enum class TNLBinIOState : uint8_t { biosCompressed = 0, biosEncrypted = 1 };

/// The 13 bytes of block 10: ident "NLib" as 4 UTF-16 units, version 5.0.0.0 (only the major
/// part is checked), the option byte (0 plain, 1 compressed; encryption is never used).
struct __attribute__((packed)) TNLBinIOSystemHeader {
    static constexpr uint32_t Size = 13;
    static constexpr uint8_t MajorVersion = 5;

    char16_t SysIdent[4];
    uint8_t SysVer[4];
    uint8_t States;

    /// Ident "NLib", version 5.0.0.0, the given option byte.
    static TNLBinIOSystemHeader Create(uint8_t states = 0);
    bool IdentIsValid() const;
    /// "5.0.0.0".
    QString SysVerText() const;
    /// "[]", "[biosCompressed]", "[biosEncrypted]", "[biosCompressed, biosEncrypted]"; empty
    /// for other option values.
    QString StatesText() const;
};
static_assert(sizeof(TNLBinIOSystemHeader) == TNLBinIOSystemHeader::Size);

} // namespace nlib
