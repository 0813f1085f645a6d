#include "nlib/core/TNLReader.h"

#include "nlib/core/NLib5IOConstants.h"

namespace nlib {

TNLReader::TNLReader(QIODevice* stream, uint16_t maxVer) : TNLFiler(stream), m_maxVer(maxVer) {}

void TNLReader::Check(bool condition, const QString& message)
{
    if (!condition)
        TNLFiler::Check(false, QString::fromUtf16(IOConstants::SReadPrefix) + message);
}

} // namespace nlib
