/*
 * Holds the stream and type registry the object readers and writers work with, and turns a failed
 * check into an exception that carries the stream position.
 */
#include "nlib/core/TNLFiler.h"

#include "nlib/core/ENLIOException.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLTypeDefList.h"

#include <QIODevice>

using namespace Qt::StringLiterals;

namespace nlib {

TNLFiler::TNLFiler(QIODevice* stream) : m_typeDefList(std::make_unique<TNLTypeDefList>(this)), m_stream(stream) {}

TNLFiler::~TNLFiler() = default;

NL_REGISTER_CLASS(TNLFiler, "NLib5.IO.Filer") {}

qint64 TNLFiler::Position() const
{
    return m_stream ? m_stream->pos() : 0;
}

void TNLFiler::Check(bool condition, const QString& message)
{
    if (!condition)
        throw ENLIOException(Format(u"%s (%d)", {message, Position()}));
}

void TNLFiler::Check(bool condition, QStringView format, std::initializer_list<FormatArg> args)
{
    // Ends in the virtual overload, so a derived filer's own Check handles formatted messages too.
    if (!condition)
        Check(false, Format(format, args));
}

} // namespace nlib
