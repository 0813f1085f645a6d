#pragma once

#include <QByteArray>
#include <QList>

#include <openssl/types.h>

namespace nlib {

/// True when `signature` (64 bytes) is a detached Ed25519 signature of `message` by one of
/// `keys` (each the 32 raw bytes of a public key; keys of another length are passed over).
/// The update's downloads and the media's description are checked by it alike.
bool VerifyEd25519Signature(const QByteArray& message, const QByteArray& signature, const QList<QByteArray>& keys);

/// The detached signature (64 bytes) of `message` by the Ed25519 private key `key`; empty when
/// the key cannot sign. The demo media's signing step and the tests' signers use it.
QByteArray SignEd25519(EVP_PKEY* key, const QByteArray& message);

/// The 32 raw bytes of the public half of the Ed25519 key `key`; empty when it has none.
QByteArray Ed25519PublicKey(EVP_PKEY* key);

} // namespace nlib
