/*
 * Pins the numeric and binary forms of the base types: enumeration ordinals, set bits, the bytes
 * of the application header and the text of link IDs. Ordinals carry the rest, because a set
 * stores member n as bit n and a version array is indexed by its enumeration. The header is filled
 * field by field and copied to raw bytes to check offsets, then run through Init, Clear and IncRev
 * to check its life cycle. Each test builds its own values, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "nlib/core/NLib5Types.h"
#include "nlib/util/DateTime.h"

#include <QUuid>

#include <cstring>

using namespace nlib;

namespace {

// A member inserted ahead of a listed one raises its ordinal: a new value before vtBuild would
// make it 4 instead of 3. Two types also pin an inner member, aCenter at 4 and TNLSight::Above at
// 1, so a swap that leaves the last ordinal alone can show too.
TEST(NLib5Types, StoredOrdinalsOfTheLastMembers)
{
    // The ordinals are the stored form; the last member of each type shows any shift.
    const struct { const char* name; int ordinal; int expected; } cases[] = {
        {"amRelease", int(TNLApplMode::amRelease), 2},
        {"asFinalize", int(TNLApplState::asFinalize), 2},
        {"vtBuild", int(TVersionTyp::vtBuild), 3},
        {"rmD2D", int(TNLRenderMode::rmD2D), 3},
        {"dlAll", int(TNLDetailLevel::dlAll), 6},
        {"TNLState::Error", int(TNLState::Error), 2},
        {"GreaterThan", int(TNLValueRelationship::GreaterThan), 2},
        {"Table", int(TNLEditorKind::Table), 2},
        {"ftDocumentCommon", int(TNLFolderTyp::ftDocumentCommon), 7},
        {"ptBottom", int(TNLPositionTyp::ptBottom), 3},
        {"suInch", int(TNLScaleUnit::suInch), 5},
        {"TNLSide::Right", int(TNLSide::Right), 5},
        {"Backward", int(TNLDirection::Backward), 4},
        {"Descending", int(TNLMeasureKind::Descending), 6},
        {"TNLSight::Right", int(TNLSight::Right), 6},
        {"TNLSight::Above", int(TNLSight::Above), 1},
        {"ZYX", int(TNLAxisSequence::ZYX), 5},
        {"YZ", int(TNLPlane::YZ), 2},
        {"aRightBottom", int(TNLAlign::aRightBottom), 8},
        {"aCenter", int(TNLAlign::aCenter), 4},
        {"rhaRight", int(TNLHorzAlign::rhaRight), 2},
        {"psTriangle", int(TNLPointShapeTyp::psTriangle), 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.ordinal, c.expected) << c.name;
}

TEST(NLib5Types, SetBitNIsOrdinalN)
{
    // Above has ordinal 0 and Behind has ordinal 3, so the bits are 1 + 8 = 0b1001.
    const TNLSides sides{TNLSide::Above, TNLSide::Behind};
    EXPECT_EQ(sides.Bits(), 0b1001u);
    EXPECT_TRUE(sides.Contains(TNLSide::Behind));
    EXPECT_FALSE(sides.Contains(TNLSide::Under));
    EXPECT_EQ(TNLEditorKinds{TNLEditorKind::Table}.Bits(), 0b100u);

    // Behind is bit 3 and Right bit 5, giving 0b101000. Behind is the one member shared with
    // sides, which makes union, difference and intersection give three different results below.
    const TNLSides other{TNLSide::Behind, TNLSide::Right};
    EXPECT_EQ((sides + other).Bits(), 0b101001u);
    EXPECT_EQ((sides - other).Bits(), 0b1u);
    EXPECT_EQ((sides * other).Bits(), 0b1000u);
    // Reading raw bits is the inverse of Bits: 0b110000 has bits 4 and 5 set, which are Left and
    // Right.
    EXPECT_EQ(TNLSides::FromBits(0b110000), (TNLSides{TNLSide::Left, TNLSide::Right}));
    EXPECT_TRUE((sides * other).IsSubsetOf(sides));
    EXPECT_FALSE(other.IsSubsetOf(sides));

    TNLSides s;
    EXPECT_TRUE(s.IsEmpty());
    // Including Front twice must count once, hence 2 members after three calls. Both Include and
    // Exclude return the set, so calls can be chained.
    s.Include(TNLSide::Front).Include(TNLSide::Front).Include(TNLSide::Left);
    EXPECT_EQ(s.Count(), 2);
    // Under was never included; excluding an absent member leaves the set unchanged.
    s.Exclude(TNLSide::Front).Exclude(TNLSide::Under);
    EXPECT_EQ(s, TNLSides{TNLSide::Left});
}

TEST(NLib5Types, ApplHeaderBytesAreTheStoredLayout)
{
    TNLApplHeader h;
    h.Ident[0] = u'K';
    h.Ident[1] = u'\u00E4';
    h.Version[TVersionTyp::vtMajor] = 7;
    h.Version[TVersionTyp::vtMinor] = 0x0102;
    h.LinkVer[TVersionTyp::vtBuild] = 0xBEEF;
    // The QUuid parts are chosen so that every byte differs, which makes any swap visible in the
    // memcmp below.
    h.Instance = TGUID::FromUuid(QUuid(0x11223344, 0x5566, 0x7788, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF, 0x00));
    h.Revision = 0x01020304;
    h.Created = 45650.5;
    h.Stored = -1.25;

    // The layout has no padding: 33 UTF-16 units take bytes 0 to 65, Version 66 to 73, LinkVer 74
    // to 81, Instance 82 to 97, Revision 98 to 101, Created 102 to 109 and Stored 110 to 117.
    unsigned char bytes[118];
    std::memcpy(bytes, &h, sizeof bytes);
    EXPECT_EQ(bytes[0], 'K');
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[2], 0xE4);
    EXPECT_EQ(bytes[65], 0);
    EXPECT_EQ(bytes[66], 7);                                // Version major
    EXPECT_EQ(bytes[68], 0x02);                             // minor, little-endian
    EXPECT_EQ(bytes[69], 0x01);
    EXPECT_EQ(bytes[80], 0xEF);                             // LinkVer build
    EXPECT_EQ(bytes[81], 0xBE);
    // The first three GUID parts are stored little-endian, so 0x11223344 becomes 44 33 22 11,
    // while the last eight bytes keep their written order.
    const unsigned char guid[16] = {0x44, 0x33, 0x22, 0x11, 0x66, 0x55, 0x88, 0x77,
                                    0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF, 0x00};
    EXPECT_EQ(std::memcmp(bytes + 82, guid, 16), 0);
    EXPECT_EQ(bytes[98], 0x04);                             // Revision
    EXPECT_EQ(bytes[101], 0x01);
    // The doubles start at offsets that are not multiples of 8, so they are copied out with memcpy
    // instead of being read through a cast pointer.
    double created = 0, stored = 0;
    std::memcpy(&created, bytes + 102, 8);
    std::memcpy(&stored, bytes + 110, 8);
    EXPECT_EQ(created, 45650.5);
    EXPECT_EQ(stored, -1.25);
    EXPECT_EQ(h.Instance.ToUuid(), QUuid(0x11223344, 0x5566, 0x7788, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF, 0x00));

    h.Clear();
    EXPECT_EQ(h, TNLApplHeader());
    std::memcpy(bytes, &h, sizeof bytes);
    for (unsigned char b : bytes)
        ASSERT_EQ(b, 0);
}

TEST(NLib5Types, ApplHeaderInitKeepsAtMost32Characters)
{
    const struct { QString ident; QString expected; } cases[] = {
        {QStringLiteral("KORplan"), QStringLiteral("KORplan")},
        {QString(40, u'x'), QString(32, u'x')},
        {QString(32, u'y'), QString(32, u'y')},
        {QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ident.toStdString());
        TNLApplHeader h;
        // The fields are dirtied first, so the checks below prove that Init resets them and does
        // not merely rely on a fresh header.
        h.Revision = 5;
        h.Stored = 3;
        h.Version[TVersionTyp::vtMajor] = 4;
        h.Ident[32] = u'!'; // Init must leave the terminating zero
        // Init stamps Created from the clock, so the value can only be bounded by a reading before
        // and one after.
        const TDateTime before = Now();
        h.Init(c.ident);
        const TDateTime after = Now();
        EXPECT_EQ(h.IdentText(), c.expected);
        // Everything behind the text must be zero: "KORplan" has 7 characters, so units 7 to 32
        // are checked, while 40 x's are cut to 32 and leave just unit 32.
        for (qsizetype i = c.expected.size(); i < 33; ++i)
            ASSERT_EQ(h.Ident[i], 0) << i;
        EXPECT_EQ(h.Revision, 0u);
        EXPECT_EQ(h.Stored, 0.0);
        EXPECT_EQ(h.Version, TVersion());
        EXPECT_EQ(h.LinkVer, TVersion());
        EXPECT_GE(h.Created, before);
        EXPECT_LE(h.Created, after);
        EXPECT_FALSE(h.Instance.IsNull());
    }
    // The same text must still give two different instance GUIDs, since each Init call draws a new
    // one.
    TNLApplHeader a, b;
    a.Init(u"X");
    b.Init(u"X");
    EXPECT_NE(a.Instance, b.Instance);
}

TEST(NLib5Types, IncRevWrapsAt32Bits)
{
    TNLApplHeader h;
    h.IncRev();
    EXPECT_EQ(h.Revision, 1u);
    h.Revision = 0xFFFFFFFFu;
    h.IncRev();
    EXPECT_EQ(h.Revision, 0u);
}

TEST(NLib5Types, LinkIDToStrSplitsByteSegmentAndObject)
{
    // The low 32 bits are shown as a signed number, bits 32 to 47 and 48 to 55 as unsigned ones.
    // So 0xFFFFFFFF ends in -1, and -1 as a whole gives 255:65535:-1.
    const struct { int64_t id; const char* text; } cases[] = {
        {(int64_t(3) << 32) | 17, "0:3:17"},
        {0xFFFFFFFFll, "0:0:-1"},
        {0x7FFFFFFFll, "0:0:2147483647"},
        {(int64_t(0x12) << 48) | (int64_t(0xFFFF) << 32) | 5, "18:65535:5"},
        {int64_t(0x7F00000000000001ll), "0:0:1"},           // bits 56..63 are not shown
        {-1, "255:65535:-1"},
        {0, "0:0:0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LinkIDToStr(c.id), QLatin1String(c.text)) << c.id;
}

} // namespace
