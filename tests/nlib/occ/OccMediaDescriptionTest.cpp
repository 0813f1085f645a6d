// The media folder's description and the publisher key file, as the 3-D binding reads them.

#include <gtest/gtest.h>

#include "nlib/occ/OccMediaDescription.h"
#include "nlib/util/Exception.h"

#include <QFile>
#include <QTemporaryDir>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace {

const QByteArray kDigest = "87428fc522803d31065e7bce3cf03fe475096631e5e07bbd7a0fde60c4cf25c7";

} // namespace

TEST(OccMediaDescription, ALineIsADigestTwoBlanksAndAPathInsideTheFolder)
{
    const QByteArray upper = kDigest.toUpper();
    struct Case {
        QByteArray text;
        bool valid;
        const char16_t* path = nullptr; // a path the valid description names with kDigest
    } cases[] = {
        {kDigest + "  BREP/4711.brep\n", true, u"BREP/4711.brep"},
        // sha256sum's binary marker, Windows line ends, blank lines and no closing line end.
        {"\r\n" + kDigest + " *BREP/4711.brep\r\n\r\n" + kDigest + "  Textures/Thread.png", true, u"Textures/Thread.png"},
        {upper + "  BREP/a b.brep\n", true, u"BREP/a b.brep"},
        // Two dots inside a name are part of the name.
        {kDigest + "  Piktogramme/VA_DEMO-120..svg\n", true, u"Piktogramme/VA_DEMO-120..svg"},
        {"", true},
        // A digest of the wrong length or with a letter past f, one blank, no path.
        {kDigest.left(63) + "  BREP/a.brep\n", false},
        {kDigest.left(63) + "g  BREP/a.brep\n", false},
        {kDigest + " BREP/a.brep\n", false},
        {kDigest + "  \n", false},
        // Paths that would leave the folder or name it twice.
        {kDigest + "  /etc/passwd\n", false},
        {kDigest + "  BREP/../../x.brep\n", false},
        {kDigest + "  BREP//x.brep\n", false},
        {kDigest + "  ./x.brep\n", false},
        {kDigest + "  BREP\\x.brep\n", false},
        {kDigest + "  C:/x.brep\n", false},
        {kDigest + "  BREP/x\tb.brep\n", false},
        {kDigest + "  a.brep\n" + kDigest + "  a.brep\n", false},
        // Bytes that are no UTF-8, and a comment, which the form does not know.
        {kDigest + "  BREP/\xff.brep\n", false},
        {"# Medien\n" + kDigest + "  a.brep\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        bool ok = !c.valid;
        const QHash<QString, QByteArray> digests = ParseOccMediaDescription(c.text, &ok);
        EXPECT_EQ(ok, c.valid);
        if (!c.valid)
            EXPECT_TRUE(digests.isEmpty());
        if (c.path)
            EXPECT_EQ(digests.value(QString::fromUtf16(c.path)), kDigest);
    }
}

TEST(OccMediaDescription, TheKeyFileHoldsOneHexadecimalKeyALine)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(u"KORplan7.MediaKeys.txt"_s);
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("# Schluessel\n\n  " + kDigest + "  \r\nkein Schluessel\n" + kDigest.left(62) + "\n" + kDigest.toUpper() + "\n");
    file.close();
    const QList<QByteArray> keys = ReadOccMediaKeys(name);
    ASSERT_EQ(keys.size(), 2);
    EXPECT_EQ(keys[0], QByteArray::fromHex(kDigest));
    EXPECT_EQ(keys[1], keys[0]);
    EXPECT_TRUE(ReadOccMediaKeys(dir.filePath(u"fehlt.txt"_s)).isEmpty());
}

TEST(OccMediaDescription, WithoutTheBindingNoKeyIsKeptAndNoFileIsRead)
{
    SetOccMediaKeys({QByteArray(32, 'k')});
    EXPECT_TRUE(OccMediaKeys().isEmpty());
    EXPECT_THROW(ReadVerifiedOccMediaFile(u"BREP/4711.brep"_s), Exception);
    EXPECT_EQ(OccSha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}
