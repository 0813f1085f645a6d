/*
 * Pins the plain data types exchanged with the 3-D kernel binding and the helpers around them:
 * file types and their extensions, enumeration ordinals, the 3x4 matrix, the bounding box and the
 * result record. Structures are filled with a non-zero byte pattern before Init or Clear runs, so
 * an element the call failed to write would show. The Expect helpers compare element by element,
 * and Box and Cleared build the operands for the union test.
 */
#include <gtest/gtest.h>

#include "nlib/math/TNLMatrix3D.h"
#include "nlib/occ/NLib5OccSysUtils.h"
#include "nlib/occ/NLib5OccTypes.h"

#include <cstring>

using namespace Qt::StringLiterals;
using nlib::TOCC_FileType;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace nlib5occtypestest {

namespace {

TEST(NLib5OccTypes, FileTypeOfAFileNameIgnoresCase)
{
    // The extension counts only in the last path component, so "dir.step/Model" has none. Names
    // without a known extension, and the empty name, give None.
    const struct {
        QString FileName;
        TOCC_FileType Expected;
    } cases[] = {
        {u"Model.STEP"_s, TOCC_FileType::STEP}, {u"a/b.stp"_s, TOCC_FileType::STEP},
        {u"Teil.nle"_s, TOCC_FileType::BREP},   {u"Teil.Brep"_s, TOCC_FileType::BREP},
        {u"x.igs"_s, TOCC_FileType::IGES},      {u"x.IGES"_s, TOCC_FileType::IGES},
        {u"x.stl"_s, TOCC_FileType::STL},       {u"x.vrm"_s, TOCC_FileType::VRML},
        {u"x.vrml"_s, TOCC_FileType::VRML},     {u"x.OBJ"_s, TOCC_FileType::OBJ},
        {u".wrl"_s, TOCC_FileType::None},       {u"Model"_s, TOCC_FileType::None},
        {u"dir.step/Model"_s, TOCC_FileType::None}, {QString(), TOCC_FileType::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.FileName.toStdString());
        EXPECT_EQ(nlib::GetOccFileType(c.FileName), c.Expected);
    }
}

TEST(NLib5OccTypes, DefaultExtensionOfEachFileTypeIsReadBackAsThatType)
{
    EXPECT_EQ(nlib::OccFileTypeExt(TOCC_FileType::None), QString());
    const struct {
        TOCC_FileType FileType;
        QString Ext;
    } cases[] = {
        {TOCC_FileType::BREP, u".brep"_s}, {TOCC_FileType::STEP, u".step"_s},
        {TOCC_FileType::IGES, u".iges"_s}, {TOCC_FileType::STL, u".stl"_s},
        {TOCC_FileType::VRML, u".vrml"_s}, {TOCC_FileType::OBJ, u".obj"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nlib::OccFileTypeExt(c.FileType), c.Ext);
        // Reads the extension back through the other function, so the two mappings cannot drift
        // apart.
        EXPECT_EQ(nlib::GetOccFileType(u"Dokument"_s + c.Ext), c.FileType);
    }
}

TEST(NLib5OccTypes, EnumerationsKeepTheirOrdinals)
{
    // Checking the ordinal of a late enumerator catches a value inserted or removed before it. The
    // size check at the end keeps the file type one byte wide.
    EXPECT_EQ(int(nlib::TOCC_Axis::Z), 2);
    EXPECT_EQ(int(nlib::TOCC_UpdateState::Processed), 3);
    EXPECT_EQ(int(nlib::TOCC_ProgressState::Display), 5);
    EXPECT_EQ(int(nlib::TOCC_CalculateState::Display), 4);
    EXPECT_EQ(int(TOCC_FileType::OBJ), 6);
    EXPECT_EQ(int(nlib::TOCC_ArrangeMode::Serial), 1);
    EXPECT_EQ(sizeof(nlib::TOCC_FileType), 1u);
}

void ExpectMatrix(const TOCC_Matrix34Data& m, const double (&expected)[12])
{
    // Lists the elements row by row, the order in which the expected numbers are written; the
    // fourth of each row is the translation part.
    const double actual[12] = {m.a11, m.a12, m.a13, m.a14, m.a21, m.a22,
                               m.a23, m.a24, m.a31, m.a32, m.a33, m.a34};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(actual[i], expected[i]) << "element " << i;
}

TEST(NLib5OccTypes, MatrixConversionTransposesTheRowVectorMatrix)
{
    TOCC_Matrix34Data init;
    std::memset(&init, 0x7F, sizeof init);
    nlib::Init(init);
    ExpectMatrix(init, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0});
    ExpectMatrix(nlib::ToOccMatrix34Data(nlib::TNLMatrix3D::Identity()), {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0});
    ExpectMatrix(nlib::ToOccMatrix34Data(nlib::TNLMatrix3D::CreateTranslation(10, 20, 30)),
                 {1, 0, 0, 10, 0, 1, 0, 20, 0, 0, 1, 30});

    // Every element distinct: a_ij = m_ji, the fourth column (m14 .. m44) dropped.
    nlib::TNLMatrix3D m;
    // Fills the matrix through a pointer, relying on sixteen doubles that lie row by row from m11.
    // For i = 6 the row index is 1 and the column index 2, giving 11 + 10 + 2 = 23 for m23, which
    // must arrive as a32.
    double* e = &m.m11;
    for (int i = 0; i < 16; ++i)
        e[i] = 11 + 10 * (i / 4) + (i % 4); // m_rc = 10 r + c
    ExpectMatrix(nlib::ToOccMatrix34Data(m), {11, 21, 31, 41, 12, 22, 32, 42, 13, 23, 33, 43});
}

// Y and Z are widened by 1 and 2 against X, so mixed-up axes show: Box(true, 0, 5) has Y from -1
// to 6 and Z from -2 to 7.
TOCC_BoundingBoxData Box(bool valid, double lo, double hi)
{
    TOCC_BoundingBoxData box;
    nlib::Clear(box);
    box.FValid = valid;
    box.FXmin = lo; box.FYmin = lo - 1; box.FZmin = lo - 2;
    box.FXmax = hi; box.FYmax = hi + 1; box.FZmax = hi + 2;
    return box;
}

TOCC_BoundingBoxData Cleared()
{
    TOCC_BoundingBoxData box;
    std::memset(&box, 0x55, sizeof box);
    nlib::Clear(box);
    return box;
}

void ExpectBox(const TOCC_BoundingBoxData& box, const TOCC_BoundingBoxData& expected)
{
    EXPECT_EQ(box.FValid, expected.FValid);
    EXPECT_EQ(box.FXmin, expected.FXmin);
    EXPECT_EQ(box.FXmax, expected.FXmax);
    EXPECT_EQ(box.FYmin, expected.FYmin);
    EXPECT_EQ(box.FYmax, expected.FYmax);
    EXPECT_EQ(box.FZmin, expected.FZmin);
    EXPECT_EQ(box.FZmax, expected.FZmax);
}

TEST(NLib5OccTypes, BoxUnionTakesOnlyValidBoxes)
{
    const TOCC_BoundingBoxData cleared = Cleared();
    EXPECT_FALSE(cleared.FValid);
    for (double limit : {cleared.FXmin, cleared.FXmax, cleared.FYmin, cleared.FYmax, cleared.FZmin, cleared.FZmax})
        EXPECT_EQ(limit, 0.0);

    const TOCC_BoundingBoxData a = Box(true, 0, 5);
    const TOCC_BoundingBoxData b = Box(true, -3, 2);
    const TOCC_BoundingBoxData invalid = Box(false, -100, 100); // limits that must not count
    // The union takes the smaller minimum and the larger maximum on each axis: 0..5 and -3..2 give
    // -3..5. With one valid box the result equals that box, and with none it is a cleared one, not
    // the limits of an operand.
    const struct {
        const char* Name;
        TOCC_BoundingBoxData Left, Right, Expected;
    } cases[] = {
        {"both valid", a, b, Box(true, -3, 5)},
        {"both valid, swapped", b, a, Box(true, -3, 5)},
        {"only left valid", a, invalid, a},
        {"only right valid", invalid, b, b},
        {"neither valid", invalid, invalid, Cleared()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TOCC_BoundingBoxData result = invalid; // whatever the result held before
        result = c.Left + c.Right;
        ExpectBox(result, c.Expected);
    }
}

TEST(NLib5OccTypes, ResultMessageEndsAtNulOrAfter256Bytes)
{
    TOCC_ResultData result;
    std::memset(&result, 0x41, sizeof result);
    nlib::Clear(result);
    EXPECT_EQ(result.Handle, 0u);
    // ASSERT ends the test at the first wrong byte rather than reporting up to 256 of them.
    for (char c : result.Message)
        ASSERT_EQ(c, '\0');
    EXPECT_EQ(nlib::ResultMessage(result), QString());

    // The literal is split because a hex escape takes in every hex digit that follows: the "c" of
    // "che" would become part of \xA4. The two bytes C3 A4 are the UTF-8 form of ä.
    std::strcpy(result.Message, "Fl\xC3\xA4" "che fehlt");
    EXPECT_EQ(nlib::ResultMessage(result), u"Fläche fehlt"_s);

    // With the whole buffer filled, the length has to come from the array size; a search for the
    // terminator alone would run past the end.
    std::memset(result.Message, 'x', sizeof result.Message); // no NUL at all
    const QString full = nlib::ResultMessage(result);
    EXPECT_EQ(full.size(), 256);
    EXPECT_EQ(full, QString(256, u'x'));
}

} // namespace

} // namespace nlib5occtypestest
