// The build-up elements' kinds and symbols: names and title flags, the extent of every symbol,
// the brushes of pipe and fitting, the selection frame, and the pump's triangle read back from
// DXF by an independent reader.

#include <gtest/gtest.h>

#include "k40/aufbau/Tk40Aufbau.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <utility>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace k40 {
namespace {

using nlib::TNLGraphicGroup;

// Builds one element, draws it and hands the drawing to the caller, or null when the kind has no
// symbol. The element is local, so the pointer in Data() is valid only inside this function and
// must not be followed by callers.
std::unique_ptr<TNLGraphicGroup> AufbauSymbolOf(Tk40AufbauTyp ATyp, const QString& ATitle = QString(), bool ASelected = false)
{
    Tk40Aufbau element;
    element.SetAufbauTyp(ATyp);
    element.SetTitle(ATitle);
    element.SetState(nlib::TNLObjectState::osSelected, ASelected);
    std::unique_ptr<TNLGraphicGroup> g(element.GetGraphic());
    if (g) {
        // An EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns one.
        EXPECT_EQ(g->Data(), &element);
    }
    return g;
}

TEST(K40Aufbau, KindsHaveTheirNamesAndTakeATitleOnlyWhereTheFittingCarriesOne)
{
    // The title flag follows the fitting: pipe, tee and air vessel take none, while valves, pumps,
    // mixer blocks and the short circuit do. A kind outside the table gives an empty name and no
    // title, just as None does.
    const struct {
        Tk40AufbauTyp typ;
        const char16_t* name;
        bool titel;
    } cases[] = {
        {Tk40AufbauTyp::None, u"", false},
        {Tk40AufbauTyp::AbsperrorganThermometer, u"Absperrorgan mit Thermometer", true},
        {Tk40AufbauTyp::Userdef, u"Benutzerdefiniert", true},
        {Tk40AufbauTyp::Rohrstueck, u"Rohrstück", false},
        {Tk40AufbauTyp::TStueckLi, u"T-Stück links", false},
        {Tk40AufbauTyp::TStueckRe, u"T-Stück rechts", false},
        {Tk40AufbauTyp::KurzschlussLi, u"Kurzschluss links", true},
        {Tk40AufbauTyp::Lufttopf, u"Lufttopf", false},
        {Tk40AufbauTyp::MischerblockRe, u"Mischerblock rechts", true},
        {Tk40AufbauTyp::PumpeRSKvl, u"Pumpe mit Rückschlagklappe Vorlauf", true},
        {Tk40AufbauTyp(21), u"", false}, // beyond the table: only a damaged file holds it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.typ));
        Tk40Aufbau element;
        element.SetAufbauTyp(c.typ);
        EXPECT_EQ(element.GetName(), QString::fromUtf16(c.name));
        EXPECT_EQ(element.IsTitelEnabled(), c.titel);
    }
    // The flag must also be found by name through the type information, not only by calling the
    // method.
    EXPECT_NE(nlib::TypeOf<Tk40Aufbau>().FindProperty(u"IsTitelEnabled"), nullptr);
}

// The outer rectangle of every symbol pins its coordinates, and that each paired kind is the
// mirror of the other.
TEST(K40Aufbau, EverySymbolSpansItsShapesInTheCell)
{
    // Coordinates are relative to the centre of a cell that reaches from -50 to 50. Mirrored kinds
    // swap and negate left and right: RegelventilLi spans -45 .. 20 and RegelventilRe -20 .. 45.
    const struct {
        Tk40AufbauTyp typ;
        double left, right, top, bottom;
    } cases[] = {
        {Tk40AufbauTyp::Absperrorgan, -20, 20, -50, 50},
        {Tk40AufbauTyp::AbsperrorganEntleerung, -20, 30, -50, 50},
        {Tk40AufbauTyp::AbsperrorganThermometer, -20, 20, -50, 50},
        {Tk40AufbauTyp::RegelventilLi, -45, 20, -50, 50},
        {Tk40AufbauTyp::RegelventilRe, -20, 45, -50, 50},
        {Tk40AufbauTyp::Userdef, -30, 30, -50, 50},
        {Tk40AufbauTyp::Rohrstueck, -10, 10, -50, 50},
        {Tk40AufbauTyp::TStueckLi, -10, 50, -50, 50},
        {Tk40AufbauTyp::TStueckRe, -50, 10, -50, 50},
        {Tk40AufbauTyp::KurzschlussLi, -10, 50, -50, 50},
        {Tk40AufbauTyp::KurzschlussRe, -50, 10, -50, 50},
        {Tk40AufbauTyp::Lufttopf, -20, 35, -50, 48},
        {Tk40AufbauTyp::MischerLi, -45, 50, -50, 50},
        {Tk40AufbauTyp::MischerRe, -50, 45, -50, 50},
        {Tk40AufbauTyp::MischerblockLi, -30, 50, -50, 50},
        {Tk40AufbauTyp::MischerblockRe, -50, 30, -50, 50},
        {Tk40AufbauTyp::PumpeVL, -30, 30, -50, 50},
        {Tk40AufbauTyp::PumpeRL, -30, 30, -50, 50},
        {Tk40AufbauTyp::PumpeRSKvl, -30, 30, -50, 50},
        {Tk40AufbauTyp::PumpeRSKrl, -30, 30, -50, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.typ));
        std::unique_ptr<TNLGraphicGroup> g = AufbauSymbolOf(c.typ);
        ASSERT_NE(g, nullptr);
        const nlib::TNLRect2d r = g->OuterRect();
        // The smaller and larger values are taken first, so the check does not depend on which way
        // round the rectangle stores its edges.
        EXPECT_NEAR(std::min(r.Left, r.Right), c.left, 1e-9);
        EXPECT_NEAR(std::max(r.Left, r.Right), c.right, 1e-9);
        EXPECT_NEAR(std::min(r.Top, r.Bottom), c.top, 1e-9);
        EXPECT_NEAR(std::max(r.Top, r.Bottom), c.bottom, 1e-9);
    }
    EXPECT_EQ(AufbauSymbolOf(Tk40AufbauTyp::None), nullptr);
    // A title and a selection do not bring a drawing into being: without a symbol there is no
    // frame either.
    EXPECT_EQ(AufbauSymbolOf(Tk40AufbauTyp(77), u"x"_s, true), nullptr);
}

/// The brush of the group itself followed by the brush and pen of each sub-group.
std::vector<int> AufbauStyles(TNLGraphicGroup* AGroup)
{
    // Looks one level deep only. Members that are not groups are passed over, so the list has one
    // entry for the group itself and two for each direct sub-group.
    std::vector<int> styles{AGroup->BrushID()};
    for (int32_t i = 0; i < AGroup->Count(); ++i)
        if (auto* sub = dynamic_cast<TNLGraphicGroup*>(AGroup->GetGraphic(i))) {
            styles.push_back(sub->BrushID());
            styles.push_back(sub->PenID());
        }
    return styles;
}

TEST(K40Aufbau, PipesFittingsAndTheSelectionHaveTheirStyles)
{
    // Read each list as the group's brush, then brush and pen pairs in drawing order. For the
    // plain valve these are the pipe with brush 52 and the fitting with brush 53; a title turns 53
    // into 54, and a selection appends the frame as -1, 3.
    const struct {
        Tk40AufbauTyp typ;
        const char16_t* title;
        bool selected;
        std::vector<int> styles;
    } cases[] = {
        {Tk40AufbauTyp::Absperrorgan, u"", false, {-1, 52, -1, 53, -1}},
        {Tk40AufbauTyp::Absperrorgan, u"V1", false, {-1, 52, -1, 54, -1}},
        {Tk40AufbauTyp::PumpeVL, u"P", true, {-1, 52, -1, 54, -1, -1, 3}},
        // Single-group symbols keep the pipe's brush, a title changes nothing.
        {Tk40AufbauTyp::Lufttopf, u"Lufttopf 1", false, {52}},
        {Tk40AufbauTyp::Rohrstueck, u"", true, {52, -1, 3}},
        // The mixer block's frame and fitting are drawn with pen 2.
        {Tk40AufbauTyp::MischerblockLi, u"", false, {-1, 52, 2, 52, -1, 53, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.typ));
        std::unique_ptr<TNLGraphicGroup> g = AufbauSymbolOf(c.typ, QString::fromUtf16(c.title), c.selected);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(AufbauStyles(g.get()), c.styles);
    }
    // The frame of a selected element lies just inside the cell.
    std::unique_ptr<TNLGraphicGroup> selected = AufbauSymbolOf(Tk40AufbauTyp::Rohrstueck, QString(), true);
    const nlib::TNLRect2d r = selected->OuterRect();
    // The pipe alone ends at 10, so 49 can only be the frame's edge. The -50 below is the pipe's
    // own end, which the frame does not pass.
    EXPECT_DOUBLE_EQ(std::max(r.Left, r.Right), 49);
    EXPECT_DOUBLE_EQ(std::min(r.Top, r.Bottom), -50);
}

/// Every line of the DXF file as ezdxf reads it: (x1, y1) to (x2, y2). The painter writes the
/// outlines of polygons and polylines as single lines.
std::vector<std::pair<nlib::TNLPoint2d, nlib::TNLPoint2d>> AufbauDxfLines(const QString& AFile)
{
    // Runs a short Python script that prints the start and end of each LINE entity, one entity per
    // output line. The file is passed as an argument and not pasted into the script, so its path
    // needs no quoting. The coordinates are rounded to three decimals, which limits how exact
    // later comparisons can be.
    QProcess py;
    py.start(u"/usr/bin/python3"_s, {u"-W"_s, u"ignore"_s, u"-c"_s,
                                     u"import sys, ezdxf\n"
                                     u"doc = ezdxf.readfile(sys.argv[1])\n"
                                     u"for e in doc.modelspace().query('LINE'):\n"
                                     u"    print('%.3f %.3f %.3f %.3f' % (e.dxf.start[0], e.dxf.start[1], e.dxf.end[0], e.dxf.end[1]))\n"_s,
                                     AFile});
    // Waits up to a minute for the script; a timeout is recorded as a failure of the calling test.
    EXPECT_TRUE(py.waitForFinished(60000));
    EXPECT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    std::vector<std::pair<nlib::TNLPoint2d, nlib::TNLPoint2d>> lines;
    for (const QString& line : QString::fromUtf8(py.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList v = line.split(u' ', Qt::SkipEmptyParts);
        // Output lines without exactly four fields are left out.
        if (v.size() == 4)
            lines.emplace_back(nlib::TNLPoint2d(v[0].toDouble(), v[1].toDouble()),
                               nlib::TNLPoint2d(v[2].toDouble(), v[3].toDouble()));
    }
    return lines;
}

// The triangle's tip is the one point on the axis from which lines run to both base corners
// at x = -20 and x = 20.
TEST(K40Aufbau, ThePumpsTriangleTipReadsBackFromDxf)
{
    // Supply and return pumps point in opposite directions, so their tips differ only in sign.
    // With the check valve the tip lies nearer the centre, at 12 instead of 22.
    const struct {
        Tk40AufbauTyp typ;
        double tipY;
    } cases[] = {{Tk40AufbauTyp::PumpeVL, 22}, {Tk40AufbauTyp::PumpeRL, -22}, {Tk40AufbauTyp::PumpeRSKvl, 12},
                 {Tk40AufbauTyp::PumpeRSKrl, -12}};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.typ));
        std::unique_ptr<TNLGraphicGroup> g = AufbauSymbolOf(c.typ, u"P1"_s);
        const QString file = dir.filePath(u"pumpe%1.dxf"_s.arg(int(c.typ)));
        {
            // The inner block closes the file before Python opens it; otherwise buffered data
            // could still be missing from the disk.
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            g->SaveAsDXF(&out, u"0"_s, nullptr, nlib::TNLRect2d(1, 1, 1, 1));
        }
        const auto lines = AufbauDxfLines(file);
        ASSERT_FALSE(lines.empty());
        // Every line end on the axis x = 0 is tried as the tip. It counts when one line runs from
        // it to x = -20 and another to x = 20; only the x of the far end is tested, not its
        // height.
        std::vector<double> tips;
        for (const auto& [a, b] : lines)
            for (const nlib::TNLPoint2d& p : {a, b}) {
                if (std::abs(p.X) > 1e-6)
                    continue;
                bool left = false, right = false;
                for (const auto& [u, v] : lines) {
                    // Picks the opposite end of a line that touches p, or null when it does not
                    // touch. Exact comparison works because equal points were printed as the same
                    // text and so parse to the same number.
                    const nlib::TNLPoint2d* other = (u.X == p.X && u.Y == p.Y) ? &v : (v.X == p.X && v.Y == p.Y) ? &u : nullptr;
                    if (other) {
                        left = left || std::abs(other->X + 20) < 1e-6;
                        right = right || std::abs(other->X - 20) < 1e-6;
                    }
                }
                // The tip is met once for each edge that ends there, so a height already found is
                // not added again.
                if (left && right && std::find(tips.begin(), tips.end(), p.Y) == tips.end())
                    tips.push_back(p.Y);
            }
        // Exactly one tip is required: none would mean the triangle's edges do not meet on the
        // axis, and two would leave its direction open.
        ASSERT_EQ(tips.size(), 1u);
        // The tolerance matches the three decimals the script prints.
        EXPECT_NEAR(tips[0], c.tipY, 1e-3);
    }
}

} // namespace
} // namespace k40
