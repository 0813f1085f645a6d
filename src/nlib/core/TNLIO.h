#pragma once

#include "nlib/core/TNLStreamTyp.h"
#include "nlib/util/TFileRetries.h"

#include <QString>

#include <cstdint>
#include <memory>

class QIODevice;

namespace nlib {

class TObject;
class TypeInfo;
class TNLBinReader;

/// The one entry to the object streams: loading an object tree from a file or stream in
/// either binary format (recognised by the system header), saving it plainly or compressed,
/// and deep copies through memory. Class operations only; every call makes and frees its own
/// readers, writers and memory streams.
///
/// Loading into a given object fills it; with none the stored root is created under `parent`
/// and handed back in `object`, owned by the caller (also when loading fails after it was
/// made). `maxVer` is the highest application minor version accepted (65535: no limit).
class TNLIO {
public:
    TNLIO() = delete;

    static constexpr uint16_t NoVersionLimit = 65535;

    static void Load(const QString& fileName, TObject*& object);
    static void Load(QIODevice* stream, TObject*& object);
    static void Load(const QString& fileName, TObject*& object, TObject* parent);
    static void Load(QIODevice* stream, TObject*& object, TObject* parent);
    static void Load(const QString& fileName, TObject*& object, uint16_t maxVer);
    static void Load(QIODevice* stream, TObject*& object, uint16_t maxVer);
    /// The whole file is read into memory (opened exclusively, with the retries of
    /// OpenFileStream) and closed before it is parsed.
    static void Load(const QString& fileName, TObject*& object, TObject* parent, uint16_t maxVer);
    /// From the stream's current position; ENLIOException "invalid Filetype" when it starts
    /// with neither a plain nor a compressed system header.
    static void Load(QIODevice* stream, TObject*& object, TObject* parent, uint16_t maxVer);

    /// A plain reader that has read the system header, the application header and the stored
    /// type table (unresolved), for inspection. The file form's reader owns the memory copy of
    /// the file it reads; the stream form reads the caller's stream, which must outlive it.
    static std::unique_ptr<TNLBinReader> LoadDebug(const QString& fileName);
    static std::unique_ptr<TNLBinReader> LoadDebug(QIODevice* stream);

    /// The file is replaced only by a complete save: the object is written into memory, then
    /// into a temporary file beside the target, which is flushed and renamed over it. A failed
    /// save leaves an existing file as it was and no temporary file behind. An existing target
    /// that another OpenFileStream holds is waited for with `retries` (the usual ones unless
    /// told otherwise). Saving no object is refused, so a file is never replaced by an empty one.
    static void Save(const QString& fileName, TObject* object, TNLStreamTyp streamTyp,
                     const TFileRetries& retries = {});
    /// Nothing for no object.
    static void Save(QIODevice* stream, TObject* object, TNLStreamTyp streamTyp);
    /// The instance as an object of `cls` (its class or an ancestor): that class's stored
    /// fields and hooks only. ENLIOException "invalid datatype" for kinds other than Bin, ZBin.
    static void Save(QIODevice* stream, TObject* instance, const TypeInfo& cls, TNLStreamTyp streamTyp);

    /// A new object of the stored class with no parent, read back from a plain copy in memory;
    /// nullptr for none. The caller owns it.
    static TObject* Clone(TObject* source);
};

} // namespace nlib
