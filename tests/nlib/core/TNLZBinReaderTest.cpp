/*
 * Checks the compressed form of the object stream: an uncompressed system header whose option byte
 * is 1, followed by the plain content as one zlib stream. Save writes a document in either format,
 * Deflate builds the same kind of stream with zlib directly, and Inflate runs a reader over bare
 * compressed bytes. With these the tests compare both formats byte for byte, and then try the size
 * cap, the ratio limit and damaged data. Errors are tested both on the reader itself and through
 * TNLIO, where the caller's object pointer must stay null.
 */
#include "IOSample.h"

#include "nlib/core/ENLIOException.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLIO.h"
#include "nlib/core/TNLZBinReader.h"
#include "nlib/core/TNLZBinWriter.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include <zlib.h>

#include <memory>
#include <random>

using namespace Qt::StringLiterals;
using namespace nlib;

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tnlzbinreadertest {

using namespace nlib::iosample;

namespace {

// The block is 19 bytes long and equal in both formats apart from its last byte, at index 18,
// which tells compressed from plain content.
constexpr qsizetype SystemHeaderBlock = 2 + 4 + 13;
constexpr qsizetype OptionByte = SystemHeaderBlock - 1;

QByteArray Save(TObject* object, TNLStreamTyp typ)
{
    QBuffer memory;
    memory.open(QIODevice::ReadWrite);
    TNLIO::Save(&memory, object, typ);
    return memory.buffer();
}

// compressBound gives the worst-case size for the buffer. compress2 takes that size as its limit
// and overwrites it with the length really used, so the array has to be cut to it afterwards.
QByteArray Deflate(const QByteArray& data, int level = 9)
{
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.constData()),
                        uLong(data.size()), level),
              Z_OK);
    out.resize(qsizetype(size));
    return out;
}

/// Inflates with a reader of its own, from the start of `bytes`.
QByteArray Inflate(QByteArray bytes, qint64 maxSize = TNLZBinReader::DefaultMaxInflatedSize)
{
    // QBuffer needs an array it may write to, which is why the bytes are taken by value and can
    // come from a constant or a temporary.
    QBuffer memory(&bytes);
    memory.open(QIODevice::ReadOnly);
    TNLZBinReader reader(&memory);
    return reader.Inflate(&memory, maxSize);
}

class TNLZBinReaderTest : public ::testing::Test {};

TEST_F(TNLZBinReaderTest, TheCompressedStreamIsThePlainContentDeflatedAtLevelNine)
{
    // without an application header: two saves give the same content
    TPartList doc;
    doc.Add(u"A"_s)->m_count = 1;
    doc.Add(u"B"_s)->m_note = QString::fromUtf8("Länge");
    const QByteArray plain = Save(&doc, TNLStreamTyp::Bin);
    const QByteArray packed = Save(&doc, TNLStreamTyp::ZBin);

    // Taking the plain header and changing one byte also proves that no other header byte depends
    // on the format.
    QByteArray expectedHeader = plain.left(SystemHeaderBlock);
    expectedHeader[OptionByte] = 1;
    EXPECT_EQ(packed.left(SystemHeaderBlock), expectedHeader);
    EXPECT_EQ(Inflate(packed.mid(SystemHeaderBlock)), plain.mid(SystemHeaderBlock));
    // byte for byte what zlib itself makes of the plain content
    EXPECT_EQ(packed.mid(SystemHeaderBlock), Deflate(plain.mid(SystemHeaderBlock)));

    // a stream built by hand that way loads to the same objects
    QByteArray built = expectedHeader + Deflate(plain.mid(SystemHeaderBlock), 9);
    QBuffer memory(&built);
    memory.open(QIODevice::ReadOnly);
    // Load creates the object and hands it over, so the caller owns it from here on. The
    // unique_ptr takes it before the cast, which throws if the class is another one.
    TObject* object = nullptr;
    TNLIO::Load(&memory, object);
    std::unique_ptr<TObject> owned(object);
    auto& loaded = dynamic_cast<TPartList&>(*object);
    ASSERT_EQ(loaded.GetCount(), 2);
    EXPECT_EQ(loaded.GetListItem(0)->m_count, 1);
    EXPECT_EQ(loaded.GetListItem(1)->m_note, QString::fromUtf8("Länge"));
}

// Both checks run on the same two buffers, one after the other. That works only because a check
// puts the position back to where it was, as the last two lines confirm.
TEST_F(TNLZBinReaderTest, EachHeaderCheckTakesOnlyItsOwnOptionByte)
{
    std::unique_ptr<TDoc> doc(MakeDoc());
    QByteArray plain = Save(doc.get(), TNLStreamTyp::Bin);
    QByteArray packed = Save(doc.get(), TNLStreamTyp::ZBin);
    QBuffer p(&plain);
    QBuffer z(&packed);
    p.open(QIODevice::ReadOnly);
    z.open(QIODevice::ReadOnly);
    EXPECT_TRUE(TNLBinReader::CheckHeader(&p));
    EXPECT_FALSE(TNLZBinReader::CheckHeader(&p));
    EXPECT_TRUE(TNLZBinReader::CheckHeader(&z));
    EXPECT_FALSE(TNLBinReader::CheckHeader(&z));
    EXPECT_EQ(p.pos(), 0);
    EXPECT_EQ(z.pos(), 0);
}

TEST_F(TNLZBinReaderTest, InflatesContentsOfEverySizeCompletely)
{
    // The fixed seed gives the same bytes in each run. The sizes cover nothing, a single byte,
    // both sides of 4096 and lengths that take many rounds of any buffer of that order.
    std::mt19937 random(3);
    for (qsizetype size : {qsizetype(0), qsizetype(1), qsizetype(4095), qsizetype(4096), qsizetype(8192),
                           qsizetype(256 * 1024), qsizetype(700001)}) {
        SCOPED_TRACE(size);
        QByteArray data(size, Qt::Uninitialized);
        for (char& c : data)
            c = char(random() % 7); // compressible, not trivially
        EXPECT_EQ(Inflate(Deflate(data)), data);
        // The cap is inclusive: 4096 bytes pass with a cap of 4096, and empty content passes with
        // a cap of 0.
        EXPECT_EQ(Inflate(Deflate(data), size).size(), size) << "exactly the cap is allowed";
    }
}

TEST_F(TNLZBinReaderTest, InflatingBeyondTheCapIsAReadError)
{
    // Three million bytes in under 10000 are a ratio above 300, yet the cap has to be the rule
    // that answers here, because the content stays below the floor from which the ratio counts.
    const QByteArray bomb = Deflate(QByteArray(3'000'000, '\0'));
    ASSERT_LT(bomb.size(), 10000);
    try {
        Inflate(bomb, 1'000'000);
        ADD_FAILURE() << "no error";
    } catch (const ENLIOException& e) {
        EXPECT_TRUE(e.Message().startsWith(u"Read Error: Inflated data larger than 1000000 bytes"_s)) << e.what();
    }

    // through the facade the reader's default cap holds
    std::unique_ptr<TDoc> doc(MakeDoc());
    QByteArray packed = Save(doc.get(), TNLStreamTyp::ZBin);
    QBuffer memory(&packed);
    memory.open(QIODevice::ReadOnly);
    TNLZBinReader reader(&memory);
    EXPECT_EQ(reader.MaxInflatedSize(), qint64(1) << 30);
    // Ten bytes are less than any saved document needs, so Load fails while inflating, before an
    // object exists to be handed out.
    reader.SetMaxInflatedSize(10);
    TObject* object = nullptr;
    EXPECT_THROW(reader.Load(object, nullptr), ENLIOException);
    EXPECT_EQ(object, nullptr);
}

TEST_F(TNLZBinReaderTest, ABombIsRefusedByItsRatioLongBeforeTheCap)
{
    // 64 MB of equal bytes in 64 KB: a thousand times the compressed size. It is stopped when
    // the content passes the floor, after some 16 KB of it, not at the cap of 1 GB.
    const QByteArray bomb = Deflate(QByteArray(64 << 20, '\0'));
    // Makes sure that the sample really is far above the limit of 100, so that the test cannot
    // pass for another reason.
    ASSERT_GT(qint64(64 << 20) / bomb.size(), 500);
    try {
        Inflate(bomb);
        ADD_FAILURE() << "no error";
    } catch (const ENLIOException& e) {
        EXPECT_TRUE(e.Message().startsWith(u"Read Error: Inflated data more than 100 times larger than its "_s))
            << e.what();
    }
    // Through the facade, as a project file or database with this content opens.
    std::unique_ptr<TDoc> doc(MakeDoc());
    // A genuine header in front gets the stream past the header check, and the refusal then comes
    // from the inflating.
    QByteArray file = Save(doc.get(), TNLStreamTyp::ZBin).left(SystemHeaderBlock) + bomb;
    QBuffer memory(&file);
    memory.open(QIODevice::ReadOnly);
    TObject* object = nullptr;
    EXPECT_THROW(TNLIO::Load(&memory, object), ENLIOException);
    EXPECT_EQ(object, nullptr);

    // A content beyond the floor at the ratio of real files inflates whole.
    std::mt19937 random(5);
    // 20 MB lie beyond the floor. Seven equally likely values need about 2.8 of the 8 bits in a
    // byte, so the ratio stays near 3 at best, far from 100.
    QByteArray real(20 << 20, Qt::Uninitialized);
    for (char& c : real)
        c = char(random() % 7);
    const QByteArray packed = Deflate(real, 1);
    ASSERT_LT(real.size() / packed.size(), 100);
    EXPECT_EQ(Inflate(packed), real);
}

TEST_F(TNLZBinReaderTest, DataThatIsNoZlibStreamFailsInTheDecompression)
{
    std::unique_ptr<TDoc> doc(MakeDoc());
    const QByteArray packed = Save(doc.get(), TNLStreamTyp::ZBin);
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // Changes one byte in the middle of the stream, well behind the header, so that the header
    // check still accepts it.
    QByteArray flipped = packed;
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x55);
    // A zlib stream ends with a check sum over the content. Changing its last byte leaves the
    // compressed data intact, and the error can show only once everything has been inflated.
    QByteArray badCheck = packed;
    badCheck[badCheck.size() - 1] = char(badCheck[badCheck.size() - 1] ^ 1);
    // A header with nothing behind it is an error too, since even empty content takes a few bytes
    // as a zlib stream.
    const Case cases[] = {
        {"plain content behind a compressed header", [&] {
             QByteArray b = Save(doc.get(), TNLStreamTyp::Bin);
             b[OptionByte] = 1;
             return b;
         }()},
        {"cut short", packed.left(packed.size() - 10)},
        {"nothing after the header", packed.left(SystemHeaderBlock)},
        {"damaged", flipped},
        {"wrong check sum", badCheck},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = c.bytes;
        QBuffer memory(&bytes);
        memory.open(QIODevice::ReadOnly);
        TObject* object = nullptr;
        try {
            TNLIO::Load(&memory, object);
            ADD_FAILURE() << "no error";
        } catch (const EZDecompressionError& e) {
            EXPECT_TRUE(e.Message().startsWith(u"Decompression error: "_s)) << e.what();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "not the decompression error: " << e.what();
        }
        // The pointer is still null when Load throws as expected, and deleting null does nothing.
        // It frees an object only if a load wrongly succeeded.
        delete object;
    }
}

} // namespace

} // namespace tnlzbinreadertest
