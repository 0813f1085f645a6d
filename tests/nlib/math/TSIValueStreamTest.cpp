#include <gtest/gtest.h>

#include "TestSupport.h"
#include "nlib/core/BinStreamTestUtils.h"

#include "nlib/core/ENLIOException.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomObject.h"
#include "nlib/math/TSIValue.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace nlib::sistreamsample {

/// A plain stored object with one quantity: its stream is small enough to write by hand.
class TMenge : public TObject {
    NL_OBJECT(TMenge, TObject)
public:
    TSIValue m_menge;
};

/// A model object with two quantities next to the stored fields of the base object.
class TPosten : public TNLCustomObject {
    NL_OBJECT(TPosten, TNLCustomObject)
public:
    TSIValue m_menge;
    TSIValue m_preis;
};

NL_REGISTER_CLASS(TMenge, "SIStreamSample") { c.Field(u"FMenge", &TMenge::m_menge).IO(); }
NL_REGISTER_CLASS(TPosten, "SIStreamSample")
{
    c.Field(u"FMenge", &TPosten::m_menge).IO();
    c.Field(u"FPreis", &TPosten::m_preis).IO();
}

void RegisterSIStreamSamples()
{
    kp7test::RegisterSamplePhase<TMenge, TPosten>(u"SIStreamSample");
}

} // namespace nlib::sistreamsample

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tsivaluestreamtest {

namespace {

using namespace nlib;
using namespace nlib::sistreamsample;
using nlib::test::Bytes;
using nlib::test::Hex;
using nlib::test::Str;

class TSIValueStream : public ::testing::Test {};

/// A quantity made factor by factor, so that the expected content does not depend on the parser.
TSIValue Quantity(double value, std::initializer_list<TSIUnit> factors, bool empty = false)
{
    TSIValue v(value);
    v.UnitExpr.Clear();
    for (const TSIUnit& f : factors)
        v.UnitExpr.Add(f);
    if (!empty && factors.size() == 0)
        v.UnitExpr.Add(TSIUnit());
    return v;
}

void ExpectSameStoredContent(const TSIValue& actual, const TSIValue& expected)
{
    EXPECT_EQ(actual.Value, expected.Value);
    ASSERT_EQ(actual.UnitExpr.Count(), expected.UnitExpr.Count()) << actual.UnitExpr.AsText().toStdString();
    for (int i = 0; i < expected.UnitExpr.Count(); ++i) {
        SCOPED_TRACE(i);
        const TSIUnit& a = actual.UnitExpr[i];
        const TSIUnit& e = expected.UnitExpr[i];
        EXPECT_EQ(int(a.Praefix), int(e.Praefix));
        EXPECT_EQ(int(a.UnitTyp), int(e.UnitTyp));
        EXPECT_EQ(int(a.Power), int(e.Power));
    }
}

TEST_F(TSIValueStream, AQuantityComesBackInTheUnitItWasStoredIn)
{
    using P = TSIPraefix;
    using U = TSIUnitTyp;
    const struct {
        const char* name;
        TSIValue stored;
        TSIValue expected; // built factor by factor
        const char16_t* text;
    } cases[] = {
        {"speed, not normalised", TSIValue(1500, u"mm/s"), Quantity(1500, {{P::Milli, U::Metre, 1}, {P::None, U::Second, -1}}),
         u"mm/s"},
        {"density with a negative power", TSIValue(7850, u"kg/m\u00B3"),
         Quantity(7850, {{P::Kilo, U::Gramm, 1}, {P::None, U::Metre, -3}}), u"kg/m\u00B3"},
        {"micrometre", TSIValue(-0.25, u"um"), Quantity(-0.25, {{P::Mikro, U::Metre, 1}}), u"um"},
        {"one kind twice", TSIValue(2, u"m*mm"), Quantity(2, {{P::None, U::Metre, 1}, {P::Milli, U::Metre, 1}}), u"m*mm"},
        {"derived kinds and a large power", TSIValue(3, u"kN*IndMinute^-4"),
         Quantity(3, {{P::Kilo, U::Newton, 1}, {P::None, U::IndustryMinute, -4}}), u"kN/IndMinute^4"},
        {"plain number: one cleared factor", TSIValue(4.5), Quantity(4.5, {}), u""},
        {"cleared quantity: no factor", TSIValue(), Quantity(0, {}, true), u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectSameStoredContent(c.stored, c.expected); // the case itself is what it claims

        TPosten posten;
        posten.m_menge = c.stored;
        posten.m_preis = TSIValue(12, u"\u20AC");
        const QByteArray bytes = test::SaveBytes(&posten);

        std::unique_ptr<TObject> loaded(test::LoadBytes(bytes));
        auto* back = dynamic_cast<TPosten*>(loaded.get());
        ASSERT_NE(back, nullptr);
        ExpectSameStoredContent(back->m_menge, c.expected);
        EXPECT_EQ(back->m_menge.UnitExpr.AsText(), QString::fromUtf16(c.text));
        EXPECT_TRUE(back->m_menge.UnitExpr.IsEmpty() == c.stored.UnitExpr.IsEmpty());
        ExpectSameStoredContent(back->m_preis, Quantity(12, {{P::None, U::Euro, 1}}));
        // Nothing drifts: the loaded object stores the same bytes again.
        EXPECT_EQ(Hex(test::SaveBytes(back)), Hex(bytes));
    }
}

QByteArray Le32(uint32_t v)
{
    return Bytes({int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF), int(v >> 24)});
}

/// A block: the 4-byte size of the content, then the content.
QByteArray Block(const QByteArray& content)
{
    return Le32(uint32_t(content.size())) + content;
}

/// One factor as a record value (type 5) with the prefix (type 6), the kind (type 7) and
/// the power as given.
QByteArray Factor(int praefix, int unitTyp, const QByteArray& power, int unitTypTypeID = 7)
{
    return Bytes({0x0E, 0x05, 0x00}) + Bytes({0x01, 0x00, 0x03, 0x06, 0x00, 0x01, praefix})
        + Bytes({0x02, 0x00, 0x03, unitTypTypeID, 0x00, 0x01, unitTyp}) + Bytes({0x03, 0x00}) + power
        + Bytes({0x00, 0x00});
}

QByteArray SignedByte(int v)
{
    return Bytes({0x01, 0x00, v & 0xFF});
}

/// The whole stream of a TMenge holding 1.5 with the two given factors, written from the
/// format's layout: header, type table in the order the writer meets the types, data.
QByteArray MengeStream(const QByteArray& first, const QByteArray& second)
{
    const QByteArray header = Bytes({0x0A, 0x00, 0x0D, 0x00, 0x00, 0x00, 'N', 0, 'L', 0, 'i', 0, 'b', 0, 5, 0, 0, 0, 0});
    const QByteArray table = Bytes({7}) + Str(u"SIStreamSample.TMenge"_s) + Bytes({1}) + Str(u"FMenge"_s)
        + Str(u"NLib5.SIValue.TSIValue"_s) + Bytes({2}) + Str(u"Value"_s) + Str(u"UnitExpr"_s)
        + Str(u"NLib5.SIValue.TSIUnitExpression"_s) + Bytes({1}) + Str(u"FUnitArray"_s)
        + Str(u"System.TArray<NLib5.SIValue.TSIUnit>"_s) + Bytes({0})
        + Str(u"NLib5.SIValue.TSIUnit"_s) + Bytes({3}) + Str(u"Praefix"_s) + Str(u"UnitTyp"_s) + Str(u"Power"_s)
        + Str(u"NLib5.SIValue.TSIPraefix"_s) + Bytes({0}) + Str(u"NLib5.SIValue.TSIUnitTyp"_s) + Bytes({0});
    const QByteArray value = Bytes({0x0E, 0x02, 0x00})                                  // record TSIValue
        + Bytes({0x01, 0x00, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F}) // Value: double 1.5
        + Bytes({0x02, 0x00, 0x0E, 0x03, 0x00})                                         // UnitExpr: record
        + Bytes({0x01, 0x00, 0x11, 0x04, 0x00, 0x02})                                   // FUnitArray: 2 elements
        + first + second
        + Bytes({0x00, 0x00})  // end of UnitExpr
        + Bytes({0x00, 0x00}); // end of the TSIValue
    const QByteArray record = Bytes({0x01, 0x00}) + Block(Bytes({0x01, 0x00}) + value + Bytes({0x00, 0x00}));
    return header + Bytes({0x14, 0x00}) + Block(table) + Bytes({0x28, 0x00}) + Block(record);
}

TEST_F(TSIValueStream, TheStoredBytesAreTheNumberThenPrefixKindAndPowerPerFactor)
{
    // 1.5 mm/s²: milli (13) metre (1) power 1, then no prefix (10) second (3) power -2.
    const QByteArray expected = MengeStream(Factor(13, 1, SignedByte(1)), Factor(10, 3, SignedByte(-2)));
    TMenge menge;
    menge.m_menge = TSIValue(1.5, u"mm/s\u00B2");
    EXPECT_EQ(Hex(test::SaveBytes(&menge)), Hex(expected));

    TMenge back;
    TObject* target = &back;
    test::LoadBytes(expected, target);
    ExpectSameStoredContent(back.m_menge, Quantity(1.5, {{TSIPraefix::Milli, TSIUnitTyp::Metre, 1},
                                                         {TSIPraefix::None, TSIUnitTyp::Second, -2}}));
}

std::string WithoutPosition(const QString& message)
{
    const qsizetype open = message.lastIndexOf(u" ("_s);
    return (open < 0 ? message : message.left(open)).toStdString();
}

TEST_F(TSIValueStream, ADamagedFactorIsAReadErrorAndTheLastIdentifiersStillRead)
{
    const QByteArray good = Factor(13, 1, SignedByte(1));
    const struct {
        const char* name;
        QByteArray factor;
        const char* error; // nullptr: loads
        TSIUnit loaded;
    } cases[] = {
        {"last prefix and last kind", Factor(20, 22, SignedByte(-128)), nullptr,
         {TSIPraefix::Yokto, TSIUnitTyp::IndustrySecond, -128}},
        {"prefix beyond the last", Factor(21, 1, SignedByte(1)),
         "Read Error: invalid Value 21 of \"NLib5.SIValue.TSIPraefix\"", {}},
        {"prefix byte all ones", Factor(0xFF, 1, SignedByte(1)),
         "Read Error: invalid Value 255 of \"NLib5.SIValue.TSIPraefix\"", {}},
        {"kind beyond the last", Factor(10, 23, SignedByte(1)),
         "Read Error: invalid Value 23 of \"NLib5.SIValue.TSIUnitTyp\"", {}},
        // An ordinal within the range, but stored as a prefix where the kind belongs.
        {"kind stored as a prefix", Factor(10, 3, SignedByte(1), 6),
         "Stream Read Error: NLib5.SIValue.TSIUnit.UnitTyp  -", {}},
        {"power beyond 8 bits", Factor(10, 3, Bytes({0x01, 0x04, 0xE8, 0x03, 0x00, 0x00})),
         "Stream Read Error: NLib5.SIValue.TSIUnit.Power  -", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TMenge menge;
        menge.m_menge = TSIValue(7, u"kg");
        TObject* target = &menge;
        try {
            test::LoadBytes(MengeStream(good, c.factor), target);
            EXPECT_EQ(c.error, nullptr) << "loaded";
            if (c.error == nullptr) {
                ASSERT_EQ(menge.m_menge.UnitExpr.Count(), 2);
                EXPECT_TRUE(menge.m_menge.UnitExpr[1].IsIdentical(c.loaded));
            }
        } catch (const ENLIOException& e) {
            ASSERT_NE(c.error, nullptr) << e.Message().toStdString();
            EXPECT_EQ(WithoutPosition(e.Message()).rfind(c.error, 0), 0u) << e.Message().toStdString();
        }
    }
}

} // namespace

} // namespace tsivaluestreamtest
