#pragma once

#include <QByteArray>

namespace nlib {

/// Gives the binary writer the memory of a stream's bytes that nobody needs any more (the
/// oldest undo state a history drops): the next content of about that size is built in it
/// instead of on pages fresh from the system, which the system clears one by one. Bytes that
/// are still shared, or too small to matter, are simply released. One buffer is kept.
void RecycleWriterBuffer(QByteArray bytes);

} // namespace nlib
