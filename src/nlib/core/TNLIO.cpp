/*
 * Loads, saves and clones object trees by putting a reader or writer for the plain or compressed
 * format on a stream. The short Load overloads fill in defaults and end in the stream form with
 * all four parameters, which picks the reader by the header it finds. Files pass through memory
 * both ways: they are read whole before parsing, and replaced once the object is complete in a
 * buffer. Clone joins the two halves, saving into a buffer and loading from it.
 */
#include "nlib/core/TNLIO.h"

#include "nlib/core/ENLIOException.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLZBinReader.h"
#include "nlib/core/TNLZBinWriter.h"
#include "nlib/util/Format.h"
#include "nlib/util/NLib5FileUtils.h"
#include "nlib/util/ScopeExit.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

/// The whole file in memory; the file is closed on return.
QByteArray ReadWholeFile(const QString& fileName)
{
    std::unique_ptr<QFile> file = OpenFileStream(fileName, false, true);
    if (!file)
        throw ENLIOException(Format(u"File not found \"%s\"", {fileName}));
    return ReadBoundedFile(*file, MaxStoredFileSize);
}

/// A plain reader that keeps the memory copy of the file it reads.
class TOwningBinReader : private std::unique_ptr<QBuffer>, public TNLBinReader {
public:
    // The buffer is a base listed before TNLBinReader because bases are constructed in that order:
    // get() must already return it when the reader's constructor runs. Destruction goes the other
    // way, so the reader is gone before its stream.
    explicit TOwningBinReader(QByteArray bytes)
        : std::unique_ptr<QBuffer>(std::make_unique<QBuffer>()), TNLBinReader(get(), TNLIO::NoVersionLimit)
    {
        get()->setData(bytes);
        get()->open(QIODevice::ReadOnly);
    }
};

} // namespace

void TNLIO::Load(const QString& fileName, TObject*& object) { Load(fileName, object, nullptr, NoVersionLimit); }
void TNLIO::Load(QIODevice* stream, TObject*& object) { Load(stream, object, nullptr, NoVersionLimit); }
void TNLIO::Load(const QString& fileName, TObject*& object, TObject* parent) { Load(fileName, object, parent, NoVersionLimit); }
void TNLIO::Load(QIODevice* stream, TObject*& object, TObject* parent) { Load(stream, object, parent, NoVersionLimit); }
void TNLIO::Load(const QString& fileName, TObject*& object, uint16_t maxVer) { Load(fileName, object, nullptr, maxVer); }
void TNLIO::Load(QIODevice* stream, TObject*& object, uint16_t maxVer) { Load(stream, object, nullptr, maxVer); }

void TNLIO::Load(const QString& fileName, TObject*& object, TObject* parent, uint16_t maxVer)
{
    QByteArray bytes = ReadWholeFile(fileName);
    // QBuffer works on this array without owning it, so bytes must be declared first and outlive
    // memory.
    QBuffer memory(&bytes);
    memory.open(QIODevice::ReadOnly);
    Load(&memory, object, parent, maxVer);
}

void TNLIO::Load(QIODevice* stream, TObject*& object, TObject* parent, uint16_t maxVer)
{
    std::unique_ptr<TNLBinReader> reader;
    // The compressed check runs only when the plain one fails. A stream that matches neither
    // throws before a reader exists, so object keeps its value.
    if (TNLBinReader::CheckHeader(stream))
        reader = std::make_unique<TNLBinReader>(stream, maxVer);
    else if (TNLZBinReader::CheckHeader(stream))
        reader = std::make_unique<TNLZBinReader>(stream, maxVer);
    else
        throw ENLIOException(u"invalid Filetype"_s);
    reader->Load(object, parent);
}

std::unique_ptr<TNLBinReader> TNLIO::LoadDebug(const QString& fileName)
{
    auto reader = std::make_unique<TOwningBinReader>(ReadWholeFile(fileName));
    reader->LoadOnlyTypeDef();
    return reader;
}

std::unique_ptr<TNLBinReader> TNLIO::LoadDebug(QIODevice* stream)
{
    auto reader = std::make_unique<TNLBinReader>(stream, NoVersionLimit);
    reader->LoadOnlyTypeDef();
    return reader;
}

void TNLIO::Save(QIODevice* stream, TObject* instance, const TypeInfo& cls, TNLStreamTyp streamTyp)
{
    std::unique_ptr<TNLBinWriter> writer;
    switch (streamTyp) {
    case TNLStreamTyp::Bin:
        writer = std::make_unique<TNLBinWriter>(stream);
        break;
    case TNLStreamTyp::ZBin:
        writer = std::make_unique<TNLZBinWriter>(stream);
        break;
    default:
        // Thrown before a writer is made, so the stream is left untouched.
        throw ENLIOException(u"invalid datatype"_s);
    }
    writer->Save(instance, cls);
}

void TNLIO::Save(QIODevice* stream, TObject* object, TNLStreamTyp streamTyp)
{
    if (object)
        Save(stream, object, object->ClassType(), streamTyp);
}

void TNLIO::Save(const QString& fileName, TObject* object, TNLStreamTyp streamTyp, const TFileRetries& retries)
{
    // Writing nothing would replace the file with an empty one and report success.
    if (!object)
        throw ENLIOException(Format(u"Write Error: no object to save to \"%s\"", {fileName}));
    QBuffer memory;
    memory.open(QIODevice::ReadWrite);
    Save(&memory, object, streamTyp);
    // Whoever holds the file through OpenFileStream is waited for; the lock is kept until the
    // new content has replaced the old.
    ReplaceFileContent(fileName, memory.buffer(), retries);
}

TObject* TNLIO::Clone(TObject* source)
{
    if (!source)
        return nullptr;
    QBuffer memory;
    memory.open(QIODevice::ReadWrite);
    Save(&memory, source, TNLStreamTyp::Bin);
    // Saving leaves the position behind the written data, while Load starts at the current
    // position.
    memory.seek(0);
    TObject* copy = nullptr;
    // Load may hand back a created root and then throw, so the guard deletes a half-loaded copy.
    // It captures copy by reference because the pointer is still null here. Dismiss then leaves
    // the object to the caller.
    ScopeExit freeCopy([&copy] { delete copy; });
    Load(&memory, copy, nullptr, NoVersionLimit);
    freeCopy.Dismiss();
    return copy;

}

} // namespace nlib
