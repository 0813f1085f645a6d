#include "nlib/core/NLib5Types.h"

#include "nlib/util/DateTime.h"
#include "nlib/util/Format.h"

#include <QUuid>

#include <algorithm>
#include <cstring>

namespace nlib {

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

void TNLApplHeader::Clear() { std::memset(static_cast<void*>(this), 0, sizeof(*this)); }

void TNLApplHeader::Init(QStringView ident)
{
    Clear();
    const qsizetype n = std::min<qsizetype>(ident.size(), 32);
    if (n > 0)
        std::memcpy(Ident, ident.utf16(), static_cast<size_t>(n) * sizeof(char16_t));
    Created = Now();
    Instance = TGUID::FromUuid(QUuid::createUuid());
}

QString TNLApplHeader::IdentText() const
{
    qsizetype n = 0;
    while (n < 32 && Ident[n] != 0)
        ++n;
    return QString::fromUtf16(Ident, n);
}

bool operator==(const TNLApplHeader& a, const TNLApplHeader& b)
{
    return std::memcmp(&a, &b, sizeof(TNLApplHeader)) == 0;
}

QString LinkIDToStr(int64_t linkID)
{
    const uint64_t bits = static_cast<uint64_t>(linkID);
    return Format(u"%d:%d:%d", {static_cast<unsigned>((bits >> 48) & 0xFF), static_cast<unsigned>((bits >> 32) & 0xFFFF),
                               static_cast<int32_t>(static_cast<uint32_t>(bits))});
}

} // namespace nlib
