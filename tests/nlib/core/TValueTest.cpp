/*
 * Pins down how TValue carries a value together with its type and which conversions it allows on
 * the way out. Most tests are tables: a value goes in through From, FromObject or ToValue, and a
 * check looks at what comes back or at the type it was given. The helpers Reads, ReadsAs and
 * Refuses build those checks as functions, so that targets of different types fit in one table.
 * The remaining tests cover the raising calls, the stored form of floating-point kinds and the
 * independence of copied records.
 */
#include "RttiSample.h"

#include "nlib/util/Exception.h"
#include "nlib/core/TValue.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;
using namespace nlib;

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tvaluetest {

using namespace nlib::sample;

namespace {

class TValueTest : public ::testing::Test {};

/// Reads `v` into a fresh T; the check sees the result.
template<class T> std::function<bool(const TValue&)> Reads(std::function<bool(const T&)> check)
{
    // The check is captured by value, because the returned function outlives this call and is kept
    // in the table.
    return [check](const TValue& v) {
        // The target starts at its zero value. A refused conversion returns before the check, so
        // that zero cannot be mistaken for a result.
        T out{};
        if (!v.TryExtractTo(TypeOf<T>(), &out))
            return false;
        return check(out);
    };
}
template<class T> std::function<bool(const TValue&)> ReadsAs(T expected)
{
    // Needs an equality operator on T. Types without one use Reads with a check of their own, as
    // the set in the table below does.
    return Reads<T>([expected](const T& got) { return got == expected; });
}
template<class T> std::function<bool(const TValue&)> Refuses()
{
    // Only the answer of TryExtractTo counts here; the target is not looked at.
    return [](const TValue& v) {
        T out{};
        return !v.TryExtractTo(TypeOf<T>(), &out);
    };
}

TEST_F(TValueTest, ConversionRules)
{
    // The values below hold plain pointers to these two objects, which therefore have to outlive
    // the table.
    TSampleNode node;
    TSampleWriter writer;
    struct Case {
        const char* what;
        TValue value;
        std::function<bool(const TValue&)> check;
    };
    // Integers convert by range, not by type: 7 fits a byte, 1 << 40 does not fit 32 bits, and -1
    // does not fit UInt32. The exception is Int64 to UInt64, which keeps the bits, so -1 becomes
    // UINT64_MAX, while the way back is refused for that value. Text is not parsed, so "5" is no
    // integer, and booleans and enumerations do not mix with integers. An empty value gives the
    // zero value of the types tried, and a null object fits a class it was never declared as.
    const Case cases[] = {
        {"integer to a wider unsigned type", TValue::From<int32_t>(5), ReadsAs<uint32_t>(5)},
        {"negative integer to an unsigned type", TValue::From<int32_t>(-1), Refuses<uint32_t>()},
        {"signed 64-bit to UInt64 keeps the bits", TValue::From<int64_t>(-1), ReadsAs<uint64_t>(UINT64_MAX)},
        {"64-bit beyond 32 bits", TValue::From<int64_t>(int64_t(1) << 40), Refuses<int32_t>()},
        {"64-bit into a byte", TValue::From<int64_t>(7), ReadsAs<uint8_t>(7)},
        {"largest UInt64 to Int64", TValue::From<uint64_t>(UINT64_MAX), Refuses<int64_t>()},
        {"largest UInt64 to UInt64", TValue::From<uint64_t>(UINT64_MAX), ReadsAs<uint64_t>(UINT64_MAX)},
        {"integer to a named integer", TValue::From<int32_t>(7), ReadsAs<TSampleColorRef>(TSampleColorRef(7))},
        {"integer to double", TValue::From<int32_t>(-3), ReadsAs<double>(-3.0)},
        {"double to integer", TValue::From(2.5), Refuses<int32_t>()},
        {"double to single", TValue::From(0.1), ReadsAs<float>(0.1f)},
        {"text to integer", TValue::FromString(u"5"_s), Refuses<int32_t>()},
        {"text to byte string", TValue::FromString(u"abc"_s), ReadsAs<QByteArray>("abc")},
        {"character to text", TValue::From(QChar(u'x')), ReadsAs<QString>(u"x"_s)},
        {"wide character to one-byte character", TValue::From(QChar(0x20AC)), Refuses<char>()},
        {"enumeration to its own type", TValue::From(TSampleColor::scGreen), ReadsAs<TSampleColor>(TSampleColor::scGreen)},
        {"enumeration to an integer", TValue::From(TSampleColor::scGreen), Refuses<uint8_t>()},
        {"boolean to an integer", TValue::From(true), Refuses<int32_t>()},
        {"integer to a boolean", TValue::From<int32_t>(1), Refuses<bool>()},
        {"set to its own type", TValue::From(TSampleColors{5}), Reads<TSampleColors>([](auto& s) { return s.Bits == 5; })},
        {"record to another record kind", TValue::From(TSamplePoint{1, 2, u"a"_s}), Refuses<TSampleColors>()},
        {"empty to integer", TValue(), ReadsAs<int32_t>(0)},
        {"empty to text", TValue(), ReadsAs<QString>(QString())},
        {"empty to record", TValue(), ReadsAs<TSamplePoint>(TSamplePoint{})},
        {"empty to object", TValue(), ReadsAs<TSampleBase*>(nullptr)},
        {"object to an ancestor class", TValue::FromObject(&node), ReadsAs<TSampleBase*>(&node)},
        {"object to a class it is not", TValue::FromObject(&writer), Refuses<TSampleBase*>()},
        {"no object to any class", TValue::FromObject(nullptr), ReadsAs<TSampleNode*>(nullptr)},
        {"class reference", TValue::FromClass(&TSampleNode::StaticType()), ReadsAs<const TypeInfo*>(&TSampleNode::StaticType())},
        {"object to text", TValue::FromObject(&node), Refuses<QString>()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(c.check(c.value));
    }
}

TEST_F(TValueTest, InvalidCastRaisesAndLeavesTheTargetAlone)
{
    // The 42 is there to be found again: a conversion that cleared or half wrote the target before
    // raising would change it.
    int32_t target = 42;
    EXPECT_THROW(TValue::FromString(u"5"_s).ExtractTo(TypeOf<int32_t>(), &target), EInvalidCast);
    EXPECT_EQ(target, 42);
    EXPECT_THROW(TValue::From(2.5).AsType<int32_t>(), EInvalidCast);
    EXPECT_THROW(TValue::FromString(u"x"_s).AsOrdinal(), EInvalidCast);
    EXPECT_THROW(TValue::From<int32_t>(1).AsObject(), EInvalidCast);
}

TEST_F(TValueTest, ToValueGivesTheCanonicalTypeOfTheKind)
{
    TSampleNode node;
    struct Case {
        const char* what;
        TValue value;
        const TypeInfo* type; // nullptr: empty
    };
    // ToValue reduces related types to one per kind: a named integer becomes Int32, UInt64 becomes
    // Int64, and an object is typed as TObject whatever its class. Small integers and single
    // floats keep their own type. Static arrays and plain pointers have no form here and give an
    // empty value, whose type is null.
    const Case cases[] = {
        {"32-bit signed", TValueUtils::ToValue<int32_t>(1), &TypeOf<int32_t>()},
        {"named integer", TValueUtils::ToValue(TSampleColorRef(3)), &TypeOf<int32_t>()},
        {"byte", TValueUtils::ToValue<uint8_t>(1), &TypeOf<uint8_t>()},
        {"unsigned 64-bit", TValueUtils::ToValue<uint64_t>(1), &TypeOf<int64_t>()},
        {"single", TValueUtils::ToValue(1.5f), &TypeOf<float>()},
        {"boolean", TValueUtils::ToValue(true), &TypeOf<bool>()},
        {"enumeration", TValueUtils::ToValue(TSampleColor::scBlue), &TypeOf<TSampleColor>()},
        {"set", TValueUtils::ToValue(TSampleColors{1}), &TypeOf<TSampleColors>()},
        {"record", TValueUtils::ToValue(TSamplePoint{}), &TypeOf<TSamplePoint>()},
        {"dynamic array", TValueUtils::ToValue(TSampleIDs{}), &TypeOf<TSampleIDs>()},
        {"character", TValueUtils::ToValue(QChar(u'a')), &TypeOf<QChar>()},
        {"text", TValueUtils::ToValue(u"a"_s), &TypeOf<QString>()},
        {"object", TValueUtils::ToValue<TSampleNode*>(&node), &TObject::StaticType()},
        {"class reference", TValueUtils::ToValue<const TypeInfo*>(&TObject::StaticType()), &TypeOf<const TypeInfo*>()},
        {"static array", TValueUtils::ToValue(TSampleTriple{}), nullptr},
        {"pointer", TValueUtils::ToValue<void*>(&node), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.value.Type(), c.type);
    }
    // The reduced type must not lose anything, so the following lines send values there and back,
    // including a negative one and a pointer of a derived class.
    EXPECT_EQ(TValueUtils::ToValue(TSampleColorRef(-3)).AsOrdinal(), -3);
    EXPECT_EQ(TValueUtils::ToValue<TSampleNode*>(&node).AsObject(), &node);
    EXPECT_EQ(TValueUtils::FromValue<TSampleColorRef>(TValueUtils::ToValue(TSampleColorRef(9))), TSampleColorRef(9));
    EXPECT_EQ(TValueUtils::FromValue<TSampleNode*>(TValueUtils::ToValue<TSampleNode*>(&node)), &node);
    // The value travels as Int64, where these bits mean -1, and the bit-keeping rule for Int64 to
    // UInt64 restores UINT64_MAX.
    EXPECT_EQ(TValueUtils::FromValue<uint64_t>(TValueUtils::ToValue<uint64_t>(UINT64_MAX)), UINT64_MAX);
    EXPECT_TRUE(TValue().IsEmpty());
    EXPECT_EQ(TValueUtils::FromValue<double>(TValue()), 0.0);
}

TEST_F(TValueTest, FloatKindsKeepTheirStoredForm)
{
    const TypeInfo& currency = TypeRegistry::FloatTypeOf(TFloatType::ftCurr);
    // Currency is held as a whole number of ten-thousandths: 1.23456 times 10000 is 12345.6, which
    // rounds to 12346 and reads back as 1.2346.
    const TValue c = TValue::FromFloat(currency, 1.23456);
    EXPECT_DOUBLE_EQ(c.AsFloat(), 1.2346) << "currency keeps four decimals";
    int64_t raw = 0;
    // Copying the bytes reads the stored integer itself, without the scaling that AsFloat applies.
    std::memcpy(&raw, c.GetReferenceToRawData(), 8);
    EXPECT_EQ(raw, 12346);
    const TypeInfo& extended = TypeRegistry::FloatTypeOf(TFloatType::ftExtended);
    EXPECT_EQ(extended.Size(), 10u);
    // Ten bytes hold more digits than a double has, so one third must come back unchanged.
    EXPECT_DOUBLE_EQ(TValue::FromFloat(extended, 1.0 / 3).AsType<double>(), 1.0 / 3);
    // A 64-bit count of ten-thousandths ends near 9.2e14, so 1e300 has to raise an error instead
    // of being stored as a wrong number.
    EXPECT_THROW(TValue::FromFloat(currency, 1e300), EInvalidCast);
    EXPECT_EQ(TValueUtils::ToValue(2.0).AsFloat(), 2.0);
}

TEST_F(TValueTest, RecordContentIsCopiedBeforeItIsChanged)
{
    const TValue original = TValue::From(TSamplePoint{1, 2, u"a"_s});
    TValue copy = original;
    // Writing has to go through MutableRawData, which gives the copy content of its own first;
    // otherwise the new label would show up in the original too. The cast is unchecked, so the
    // value must really hold a TSamplePoint.
    static_cast<TSamplePoint*>(copy.MutableRawData())->Label = u"b"_s;
    EXPECT_EQ(original.AsType<TSamplePoint>().Label, u"a"_s);
    EXPECT_EQ(copy.AsType<TSamplePoint>().Label, u"b"_s);
}

} // namespace

} // namespace tvaluetest
