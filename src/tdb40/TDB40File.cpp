#include "tdb40/TDB40File.h"

#include "nlib/core/ENLIOException.h"
#include "nlib/core/NLib5IOConstants.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLIO.h"
#include "nlib/core/TNLLink.h"
#include "nlib/core/TNLZBinReader.h"
#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"
#include "nlib/util/NLib5FileUtils.h"
#include "nlib/util/NLib5Utils.h"
#include "tdb40/TDB40ArmaturGrp.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/armatur/extended/TDB40ArmaturGrpExtended.h"
#include "tdb40/types/TDB30Import.h"
#include "nlib/util/ScopeExit.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zlib.h>

#include <cstring>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

namespace {

constexpr qint64 kSystemHeaderBlock = 6 + TNLBinIOSystemHeader::Size;
constexpr qint64 kApplHeaderBlock = 6 + qint64(sizeof(TNLApplHeader));

/// The first `want` bytes the zlib stream at the stream's position inflates to (fewer when it
/// ends earlier): only the header is needed, not the whole content.
QByteArray InflatePrefix(QIODevice* stream, qint64 want)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        throw EZDecompressionError(Format(u"Decompression error: %s (%d)", {QString::fromUtf8(zError(Z_MEM_ERROR)), Z_MEM_ERROR}));
    QByteArray out(want, '\0');
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(want);
    int rc = Z_OK;
    while (z.avail_out > 0 && rc != Z_STREAM_END) {
        QByteArray in = stream->read(4096);
        if (in.isEmpty())
            break;
        z.next_in = reinterpret_cast<Bytef*>(in.data());
        z.avail_in = uInt(in.size());
        rc = inflate(&z, Z_NO_FLUSH);
        if (rc == Z_NEED_DICT)
            rc = Z_DATA_ERROR;
        if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) {
            const QString msg = QString::fromUtf8(z.msg ? z.msg : zError(rc));
            inflateEnd(&z);
            throw EZDecompressionError(Format(u"Decompression error: %s (%d)", {msg, rc}));
        }
    }
    out.resize(want - qint64(z.avail_out));
    inflateEnd(&z);
    return out;
}

/// The whole file in memory, opened exclusively with the usual retries and closed on return.
QByteArray ReadWholeFile(const QString& fileName)
{
    std::unique_ptr<QFile> file = OpenFileStream(fileName, false, true);
    if (!file)
        throw ENLIOException(Format(u"File not found \"%s\"", {fileName}));
    // Tens of megabytes: large pages save most of the faults of filling the buffer.
    return ReadBoundedFile(*file, MaxStoredFileSize, true);
}

} // namespace

TTDB40::TTDB40(TNLCustomNode* parent) : TNLOwner(parent)
{
    m_applHeader.Init(kApplIdent);
    TVersion version{};
    version[TVersionTyp::vtMajor] = kVersionMajor;
    version[TVersionTyp::vtMinor] = kVersionMinor;
    version[TVersionTyp::vtRevision] = kVersionRevision;
    version[TVersionTyp::vtBuild] = kVersionBuild;
    m_applHeader.Version = version;
    auto* root = new TTDBRoot(this);
    ScopeExit freeRoot([root] { delete root; });
    RootLink().SetObj(root);
    freeRoot.Dismiss();
}

TTDB40::~TTDB40() = default;

void TTDB40::CheckApplHeader(const TNLApplHeader& header) const
{
    // The whole fixed-length ident, the zeros after the text included.
    if (std::memcmp(&header, &m_applHeader, sizeof(char16_t) * 33) != 0)
        throw Exception(Format(u"Invalid ApplIdent \"%s\"", {header.IdentText()}));
    TVersion theirs = header.Version;
    TVersion ours = m_applHeader.Version;
    if (theirs[TVersionTyp::vtMajor] != ours[TVersionTyp::vtMajor])
        throw Exception(Format(u"Invalid Major-Version \"%d\"", {int(theirs[TVersionTyp::vtMajor])}));
}

void TTDB40::SetApplHeader(TNLApplHeader value)
{
    CheckApplHeader(value);
    const TVersion own = m_applHeader.Version;
    m_applHeader = value;
    m_applHeader.Version = own;
}

TTDBRoot* TTDB40::Root() const { return dynamic_cast<TTDBRoot*>(const_cast<TTDB40*>(this)->GetRoot()); }

int32_t TTDB40::Revision() const
{
    const TTDBRoot* root = Root();
    return root ? root->Revision() : -1;
}

void TTDB40::IncRevision()
{
    if (TTDBRoot* root = Root())
        root->IncRevision();
}

std::unique_ptr<TTDB40> TTDB40::ProvideTDB(TApplicationTyp applicationTyp)
{
    std::unique_ptr<TNLCustomObject> made(Clone());
    std::unique_ptr<TTDB40> copy(dynamic_cast<TTDB40*>(made.get()));
    if (!copy)
        throw ENLIOException(u"Read Error: no TDB40 document"_s);
    made.release();
    if (!copy->Root())
        throw ENLIOException(u"Read Error: TDB40 without root"_s);
    copy->Root()->PrepareForAppl(applicationTyp);
    return copy;
}

void TTDB40::LoadFromStream(QIODevice* stream, uint16_t maxMinor)
{
    // Ident and major version are refused before a single database object is made from the
    // file; the minor limit is the loader's, at the header as well.
    CheckApplHeader(ReadTDB40ApplHeader(stream));
    TObject* self = this;
    TNLIO::Load(stream, self, nullptr, maxMinor);
    if (!Root())
        throw ENLIOException(u"Read Error: TDB40 without root"_s);
}

void TTDB40::RTTI_PreSave(TNLBinWriter& writer, bool& done)
{
    writer.WriteObject(&RootLink());
    TNLOwner::RTTI_PreSave(writer, done);
}

void TTDB40::RTTI_PreLoad(TNLBinReader& reader, bool& done)
{
    // The root made by the constructor gives way to the stored one.
    RootLink().SetObj(nullptr);
    BeginLoad();
    {
        // The read error is the one to report; the load ends all the same.
        ScopeExit endOnFailure([this] { EndLoad(); });
        TObject* link = &RootLink();
        reader.ReadObject(link, this);
        endOnFailure.Dismiss();
    }
    TNLOwner::RTTI_PreLoad(reader, done);
}

TNLApplHeader ReadTDB40ApplHeader(QIODevice* stream)
{
    const qint64 start = stream->pos();
    ScopeExit restore([stream, start] { stream->seek(start); });

    QByteArray content;
    if (TNLBinReader::CheckHeader(stream)) {
        stream->seek(start + kSystemHeaderBlock);
        content = stream->read(kApplHeaderBlock);
    } else if (TNLZBinReader::CheckHeader(stream)) {
        stream->seek(start + kSystemHeaderBlock);
        content = InflatePrefix(stream, kApplHeaderBlock);
    } else {
        throw ENLIOException(u"invalid Filetype"_s);
    }
    TNLApplHeader header;
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    TNLBinReader reader(&buffer);
    if (reader.ReadTag() != BinTag::ApplHeader)
        return header;
    if (reader.ReadLongword() != sizeof(TNLApplHeader))
        reader.Check(false, IOConstants::SInvalidDataformat, {u"Applicationheader.Size"});
    reader.ReadBuffer(&header, sizeof(TNLApplHeader));
    return header;
}

std::unique_ptr<TTDB40> LoadTDB40(const QString& sourceFileName, const QString& destFileName,
                                  const TTDBRootHook& onLoaded, TDateTime* sourceFileDate)
{
    if (!sourceFileName.isEmpty() && QFileInfo::exists(sourceFileName)) {
        QDir().mkpath(QFileInfo(destFileName).absolutePath());
        CopyFileTo(sourceFileName, destFileName);
        if (sourceFileDate)
            *sourceFileDate = GetFileDate(sourceFileName);
    }
    CheckFileName(destFileName, true);
    auto tdb = std::make_unique<TTDB40>();
    TNLSuspendNotification suspended;
    {
        QByteArray bytes = ReadWholeFile(destFileName);
        QBuffer memory(&bytes);
        memory.open(QIODevice::ReadOnly);
        tdb->LoadFromStream(&memory, TTDB40::kVersionMinor);
    }
    tdb->Setup();
    if (onLoaded)
        onLoaded(*tdb->Root());
    return tdb;
}

QString TDB40RevisionText(int32_t revision) { return Format(u"TDB40 Revision %d", {revision}); }

std::unique_ptr<TTDB40> ImportTDB30(const QString& exportFileName, const QString& valveFileName)
{
    auto tdb = std::make_unique<TTDB40>();
    {
        TTDB30ImportHandler handler(tdb.get(), exportFileName);
        tdb->Root()->BasicGrp()->TDB30Import(handler);
        // The catalogue links the materials and dimensions, so it follows the basic data.
        tdb->Root()->BauteilGrp()->TDB30Import(handler);
    }
    // The valve file links its valves to the dimensions by their values, so it comes after
    // the basic data as well.
    if (!valveFileName.isEmpty())
        tdb->Root()->ArmaturGrp()->ExtendedArmaturGrp()->LoadTDB30ArmaturData(valveFileName);
    return tdb;
}

NL_REGISTER_CLASS(TTDB40, "TDB40.TDB40File")
{
    using C = TTDB40;
    c.Property(u"ApplHeader", &C::ApplHeader, &C::SetApplHeader);
    c.Property(u"Root", &C::Root);
    c.Property(u"Revision", &C::Revision);
    c.Method(u"RTTI_PreLoad", &C::RTTI_PreLoad);
    c.Method(u"RTTI_PreSave", &C::RTTI_PreSave);
}

void RegisterTypesOfTDB40File()
{
    TypeOf<TTDB40>();
}

} // namespace tdb40
