#pragma once

#include <QByteArray>
#include <QList>

namespace nlib {

/// True when `signature` (64 bytes) is a detached Ed25519 signature of `message` by one of
/// `keys` (each the 32 raw bytes of a public key; keys of another length are passed over).
/// The update's downloads and the media's description are checked by it alike.
bool VerifyEd25519Signature(const QByteArray& message, const QByteArray& signature, const QList<QByteArray>& keys);

} // namespace nlib
