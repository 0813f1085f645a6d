#include "nlib/core/TNLWriter.h"

#include "nlib/core/NLib5IOConstants.h"

namespace nlib {

TNLWriter::TNLWriter(QIODevice* stream) : TNLFiler(stream) {}

void TNLWriter::Check(bool condition, const QString& message)
{
    if (!condition)
        TNLFiler::Check(false, QString::fromUtf16(IOConstants::SWritePrefix) + message);
}

} // namespace nlib
