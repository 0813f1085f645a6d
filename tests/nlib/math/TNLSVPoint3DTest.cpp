/*
 * Puts a matrix, a point, a point array, a position list and a range list into the values of one
 * node, and checks their texts, a binary round trip, the sharing of array contents and a refused
 * change. A value has a current and a prepared side: inside an update bracket setting it reaches
 * the prepared side, and the commit brings both together. The fixture supplies the node and sets
 * up the shared value handler around each test.
 */
#include "TestSupport.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/math/TNLSVMatrix3D.h"
#include "nlib/math/TNLSVPoint3D.h"
#include "nlib/math/TNLSVPoint3dArray.h"
#include "nlib/math/TNLSVPosList.h"
#include "nlib/math/TNLSVRangeList.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include <bit>
#include <cstring>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace geosample {

/// A nozzle with one value of each geometric kind.
class TStutzen : public TNLCustomNode {
    NL_OBJECT(TStutzen, TNLCustomNode)
public:
    explicit TStutzen(TNLCustomNode* parent = nullptr) : TNLCustomNode(parent) {}
    // These initialisers run after the base constructor, so the node passed as this is already
    // usable as a TNLCustomNode.
    TNLSVMatrix3D* Lage = new TNLSVMatrix3D(this);
    TNLSVPoint3D* Punkt = new TNLSVPoint3D(this);
    TNLSVPoint3dArray* Kontur = new TNLSVPoint3dArray(this);
    TNLSVPosList* Positionen = new TNLSVPosList(this);
    TNLSVRangeList* Bereiche = new TNLSVRangeList(this);
};

} // namespace geosample

NL_REGISTER_CLASS(geosample::TStutzen, "GeoSample") {}

namespace geosample {
void RegisterGeoSamples() { kp7test::RegisterSamplePhase<TStutzen>(u"GeoSample"); }
} // namespace geosample

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tnlsvpoint3dtest {

namespace {

using geosample::TStutzen;

class GeometryValueTest : public ::testing::Test {
protected:
    // The handler is shared by all tests, and one of them hooks an object from its own stack frame
    // into it; hence the call both before and after each test.
    void SetUp() override { CreateSuperValueHandler(); }
    void TearDown() override { CreateSuperValueHandler(); }
    // As a member of the fixture the node exists before SetUp runs and is destroyed after
    // TearDown.
    TStutzen node;
};

// Point i is (i, 2i, 3i), so the numbers in a text tell which point was printed.
TNLPoint3dArray Points(int n)
{
    TNLPoint3dArray a;
    for (int i = 0; i < n; ++i)
        a.Add(Point3D(i, 2 * i, 3 * i));
    return a;
}

TEST_F(GeometryValueTest, EachKindShowsItsContentWithTheDefaultDecimalSeparator)
{
    const TNLPoint3dArray twelve = Points(12);
    node.Lage->SetTypedValue(TNLMatrix3D::Identity());
    node.Punkt->SetTypedValue(Point3D(1, 2.5, -3));
    node.Kontur->SetTypedValue(TNLPoint3dArray{Point3D(0, 0, 0), Point3D(1, 2, 3)});
    // Given out of order on purpose: the expected text lists the positions ascending.
    node.Positionen->SetTypedValue(TNLPosList{400, 100, 250.5});
    // The two numbers are centre and width, so this is the range 0..100.
    node.Bereiche->SetTypedValue(TNLRangeList(50, 100));
    const struct {
        const char* name;
        TNLSuperValue* value;
        QString text;
    } cases[] = {
        {"matrix", node.Lage,
         u"(1,00 0,00 0,00 0,00); (0,00 1,00 0,00 0,00); (0,00 0,00 1,00 0,00); (0,00 0,00 0,00 1,00)"_s},
        {"point", node.Punkt, u"X=1,00 Y=2,50 Z=-3,00"_s},
        {"points", node.Kontur, u"2[(0,000 0,000 0,000); (1,000 2,000 3,000)]"_s},
        {"positions", node.Positionen, u"3[100,00; 250,50; 400,00]"_s},
        {"ranges", node.Bereiche, u"1[(50,00; 100,00)]"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value->ValueAsText(), c.text);
        EXPECT_EQ(c.value->Value().Type(), c.value->ValueType()) << "records and arrays travel as themselves";
        // A double is none of these kinds, so the conversion has to throw instead of producing
        // some text.
        EXPECT_THROW(c.value->ValueToText(TValue::From(1.0)), EInvalidCast);
    }
    // Twelve points exceed the ten that are shown: the text ends with point 9 and dots, while the
    // count in front stays 12.
    node.Kontur->SetTypedValue(twelve);
    EXPECT_TRUE(node.Kontur->ValueAsText().startsWith(u"12[(0,000 0,000 0,000); (1,000 2,000 3,000)"_s));
    EXPECT_TRUE(node.Kontur->ValueAsText().endsWith(u"(9,000 18,000 27,000); ...]"_s));
    node.Kontur->SetTypedValue(TNLPoint3dArray());
    EXPECT_EQ(node.Kontur->ValueAsText(), u"0[]"_s);
}

TEST_F(GeometryValueTest, AStoredPointReadsBackBitForBitOnBothSides)
{
    // 0.1 and 1/3 have no exact binary form, and -0.0 equals 0.0 under ==, so just a comparison of
    // the bits proves that nothing was lost.
    const TNLPoint3D current = Point3D(0.1, -0.0, 1e-300);
    const TNLPoint3D prepared = Point3D(1.0 / 3.0, 2.5, -7);
    node.Punkt->SetTypedValue(current);
    TNLSuperValue::BeginUpdate(&node);
    node.Punkt->SetTypedValue(prepared);
    QBuffer memory;
    memory.open(QIODevice::ReadWrite);
    // Saved while the update is still open, when the two sides differ. After the commit they would
    // be equal, and a mix-up of the sides would go unnoticed.
    TNLBinWriter(&memory).Save(node.Punkt);
    TNLSuperValue::EndUpdate();

    TStutzen other;
    // Writing left the position at the end of the buffer, so reading has to start over at 0.
    memory.seek(0);
    TObject* target = other.Punkt;
    TNLBinReader(&memory).Load(target, &other);
    auto bits = [](const TNLPoint3D& p) {
        return std::array<uint64_t, 3>{std::bit_cast<uint64_t>(p.X), std::bit_cast<uint64_t>(p.Y), std::bit_cast<uint64_t>(p.Z)};
    };
    EXPECT_EQ(bits(other.Punkt->TypedPrepareValue()), bits(prepared));
    EXPECT_EQ(bits(other.Punkt->TypedCurrentValue()), bits(current));
}

TEST_F(GeometryValueTest, APointListIsSharedByTheValueAndItsReaders)
{
    TNLPoint3dArray points = Points(2);
    node.Kontur->SetTypedValue(points);
    // Setting the value copies no points: this write through the caller's variable reaches the
    // stored array without another SetTypedValue. Code that wants to change just its own list
    // needs a separate array.
    points[1] = Point3D(5, 5, 5);
    EXPECT_EQ(node.Kontur->TypedValue()[1].X, 5.0) << "the value holds the caller's array";
    TNLPoint3dArray read = node.Kontur->TypedValue();
    read[0] = Point3D(9, 9, 9);
    EXPECT_EQ(node.Kontur->TypedCurrentValue()[0].X, 9.0);
    EXPECT_EQ(node.Kontur->TypedPrepareValue()[0].X, 9.0) << "after the commit both sides hold one array";
}

TEST_F(GeometryValueTest, ARejectedPositionListLeavesTheCommittedOne)
{
    node.Positionen->SetTypedValue(TNLPosList{1, 2});
    bool takeOver = false;
    struct Dialog {
        bool* answer;
        // Reads the answer through a pointer, so that changing takeOver later alters the reply
        // without hooking the dialog in again.
        void Show(TNLMessageList*, bool& t) { t = *answer; }
    } dialog{&takeOver};
    SuperValueHandler().OnShowMessages = TNLShowMessageEvent(&dialog, &Dialog::Show);
    struct Warner {
        void Validate(TNLSuperValue* self, bool& valid)
        {
            // The validator accepts the value but adds a warning, which leaves the decision to the
            // dialog. Its answer false keeps 1 and 2 on both the current and the prepared side;
            // true lets the 3 through.
            self->Warning(u"Positionen prüfen"_s);
            valid = true;
        }
    } warner;
    node.Positionen->OnValidate = TNLValidateEvent(&warner, &Warner::Validate);
    node.Positionen->SetTypedValue(TNLPosList{3});
    EXPECT_EQ(node.Positionen->ValueAsText(), u"2[1,00; 2,00]"_s);
    EXPECT_EQ(node.Positionen->PrepareValueAsText(), u"2[1,00; 2,00]"_s);
    takeOver = true;
    node.Positionen->SetTypedValue(TNLPosList{3});
    EXPECT_EQ(node.Positionen->ValueAsText(), u"1[3,00]"_s);
}

} // namespace

} // namespace tnlsvpoint3dtest
