/*
 * Builds, checks and describes the fixed-size system header. Create and IdentIsValid share one
 * ident table, so what is written passes the check, and StatesText knows the option values 0 to 3
 * and gives a null string for others.
 */
#include "nlib/core/TNLBinIOSystemHeader.h"

#include "nlib/util/Format.h"

using namespace Qt::StringLiterals;

namespace nlib {

namespace {
constexpr char16_t Ident[4] = {u'N', u'L', u'i', u'b'};
}

TNLBinIOSystemHeader TNLBinIOSystemHeader::Create(uint8_t states)
{
    // Value-initialised, so the version bytes behind the major one stay zero.
    TNLBinIOSystemHeader h{};
    for (int i = 0; i < 4; ++i)
        h.SysIdent[i] = Ident[i];
    h.SysVer[0] = MajorVersion;
    h.States = states;
    return h;
}

bool TNLBinIOSystemHeader::IdentIsValid() const
{
    for (int i = 0; i < 4; ++i)
        if (SysIdent[i] != Ident[i])
            return false;
    return true;
}

QString TNLBinIOSystemHeader::SysVerText() const
{
    return Format(u"%d.%d.%d.%d", {unsigned(SysVer[0]), unsigned(SysVer[1]), unsigned(SysVer[2]), unsigned(SysVer[3])});
}

QString TNLBinIOSystemHeader::StatesText() const
{
    switch (States) {
    case 0: return u"[]"_s;
    case 1: return u"[biosCompressed]"_s;
    case 2: return u"[biosEncrypted]"_s;
    case 3: return u"[biosCompressed, biosEncrypted]"_s;
    default: return {};
    }
}

} // namespace nlib
