/*
 * Checks the conversion of SVG text into a group of polylines in millimetres, and the loading of
 * such a text from a named resource. Small helpers build the SVG around a path, convert it and
 * print the resulting points, so a case is a pair of strings. The expected numbers combine three
 * steps: the transforms, the scale of 25.4 / dpi, and the turn of the y axis. Refused input is
 * compared by the exact message of the exception.
 */
#include <gtest/gtest.h>

#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/NLib5SVG.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/util/Exception.h"
#include "nlib/util/RCDataResources.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace {

// Inserts both arguments as they are, without escaping, so the caller has to pass well-formed XML.
QString Svg(const QString& body, const QString& rootAttributes = QString())
{
    return u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "_s + rootAttributes + u">"_s + body + u"</svg>"_s;
}

QString Path(const QString& d, const QString& more = QString())
{
    return u"<path d=\""_s + d + u"\" "_s + more + u"/>"_s;
}

/// "x,y" of every point of every polyline, rounded to 4 decimals, lines separated by " | ".
QString Lines(TNLGraphicGroup& group)
{
    QStringList lines;
    group.IterateElement([&](TNLGraphicElement* e) {
        // Groups pass through the iteration without a line of their own. The points of lines
        // inside a sub-group are printed with its transform already applied, as the group cases
        // below show.
        auto* line = dynamic_cast<TNLPolyline*>(e);
        if (!line)
            return;
        QStringList points;
        for (const TNLPoint2d& p : line->PointList()) {
            // Turning the y axis makes -0 out of 0, which would print as "-0". Rounding small
            // negative values can do the same, so zero is replaced by a plain 0.0.
            const double x = std::round(p.X * 1e4) / 1e4 + 0.0, y = std::round(p.Y * 1e4) / 1e4 + 0.0;
            points.append(u"%1,%2"_s.arg(x == 0 ? 0.0 : x).arg(y == 0 ? 0.0 : y));
        }
        lines.append(points.join(u' '));
    });
    return lines.join(u" | "_s);
}

/// The lines of the SVG at 25.4 dots per inch: one SVG unit is one millimetre, y up.
QString Converted(const QString& svg, int32_t dpi = 25)
{
    // The caller owns the returned group, here through the unique_ptr.
    std::unique_ptr<TNLGraphicGroup> g(SVGToGraphic(svg, dpi));
    return Lines(*g);
}

// Gives the message of the library's exception. If nothing is thrown, the returned text differs
// from the expected messages, so the comparison fails with a readable reason. Other exception
// types pass through and fail the test.
QString ErrorOf(const QString& svg, int32_t dpi = 25)
{
    try {
        std::unique_ptr<TNLGraphicGroup> g(SVGToGraphic(svg, dpi));
    } catch (const Exception& e) {
        return e.Message();
    }
    return u"no error"_s;
}

TEST(SVGToGraphic, TheRootsOriginAndResolutionMapToWorldMillimetres)
{
    // At 300 dots per inch 300 units are 25.4 mm. The root's x and y are subtracted first: 400 -
    // 100 = 300 gives 25.4, and 500 - 200 = 300 gives -25.4, since y points up in the result. The
    // capital Y shows that the case of the attribute name does not matter.
    std::unique_ptr<TNLGraphicGroup> g(SVGToGraphic(Svg(Path(u"M100,200 L400,200 L100,500"_s), u"x=\"100\" Y=\"200\""_s), 300));
    EXPECT_EQ(Lines(*g), u"0,0 25.4,0 0,-25.4"_s);
    EXPECT_EQ(g->PenID(), -1);
    EXPECT_FALSE(g->DeepIsSet());
    // A root value that does not read counts as 0.
    EXPECT_EQ(Converted(Svg(Path(u"M0,0 L1,0"_s), u"x=\"abc\""_s), 254), u"0,0 0.1,0"_s);
}

TEST(SVGToGraphic, PathCommandsWithRelativeFormsAndRepeats)
{
    struct Case {
        QString d, expected;
    };
    // At 254 dots per inch ten SVG units are one millimetre: the numbers below are SVG units
    // over ten, y turned up.
    for (const Case& c : {
             // A move starts a new line unless it goes to the current point, as in the second
             // case, where the line simply continues. Number pairs after a move are line points.
             // Relative values count from the previous point: in "m10,10 20,0" the move reaches
             // 10,10 and the next point is 30,10, so 3,-1. The "0,0" before it remains as a line
             // of one point.
             Case{u"M10,10L20,10M10,10L10,20"_s, u"1,-1 2,-1 | 1,-1 1,-2"_s},
             Case{u"M10,10L20,10M20,10L20,20"_s, u"1,-1 2,-1 2,-2"_s},
             Case{u"M 10 20 30 40"_s, u"1,-2 3,-4"_s},
             Case{u"m10,10 l20,0"_s, u"1,-1 3,-1"_s},
             Case{u"M0,0 H10 V10 h-5 v5"_s, u"0,0 1,0 1,-1 0.5,-1 0.5,-1.5"_s},
             Case{u"M0,0 l10,0 10,10"_s, u"0,0 1,0 2,-1"_s},
             Case{u"M0,0 m10,10 20,0"_s, u"0,0 | 1,-1 3,-1"_s},
             Case{u"\tM0,0,L10,0\r\n"_s, u"0,0 1,0"_s},
         }) {
        SCOPED_TRACE(c.d.toStdString());
        EXPECT_EQ(Converted(Svg(Path(c.d)), 254), c.expected);
    }
}

TEST(SVGToGraphic, GroupsAndTransformsComposeAsSVGPrescribes)
{
    // At 25 dots per inch a unit is 1.016 mm, so x = 10 and 11 become 10.16 and 11.176, and y = 20
    // becomes -20.32.
    EXPECT_EQ(Converted(Svg(u"<g transform=\"translate(10 20)\">"_s + Path(u"M0,0L1,0"_s) + u"</g>"_s), 25),
              u"10.16,-20.32 11.176,-20.32"_s);
    std::unique_ptr<TNLGraphicGroup> g(
        SVGToGraphic(Svg(u"<g transform=\"translate(10 20)\">"_s + Path(u"M0,0L1,0"_s) + u"</g>"_s), 254 / 10));
    // 254 / 10 is an integer division and gives the same 25 as above. The point here is the
    // structure: the g must remain a group of its own instead of being merged into the root.
    ASSERT_EQ(g->Count(), 1);
    EXPECT_NE(dynamic_cast<TNLGraphicGroup*>(g->GetGraphic(0)), nullptr) << "a g is a sub-group";

    struct Case {
        QString transform, expected;
    };
    // At 254 dots per inch; (5, 0) in SVG units.
    for (const Case& c : {
             // The point 5,0 lies 5 above the centre 5,5, and the turn by 90 degrees takes it to
             // 10,5, hence 1,-0.5. In a list the rightmost function applies first:
             // "translate(10,20) scale(2)" gives 5 * 2 + 10 = 20, while the reverse order gives (5
             // + 10) * 2 = 30.
             Case{u"rotate(90 5 5)"_s, u"1,-0.5"_s},
             Case{u"rotate(90)"_s, u"0,-0.5"_s},
             Case{u"scale(2)"_s, u"1,0"_s},
             Case{u"scale(2,3)"_s, u"1,0"_s},
             Case{u"translate(10,20) scale(2)"_s, u"2,-2"_s},
             Case{u"scale(2) translate(10 20)"_s, u"3,-4"_s},
             Case{u"matrix(1 0 0 1 5 5)"_s, u"1,-0.5"_s},
             Case{u"skewY(45)"_s, u"0.5,-0.5"_s},
             Case{u"skewX(45)"_s, u"0.5,0"_s},
         }) {
        SCOPED_TRACE(c.transform.toStdString());
        EXPECT_EQ(Converted(Svg(Path(u"M5,0"_s, u"transform=\""_s + c.transform + u"\""_s)), 254), c.expected);
    }
    // The group's transform applies after the path's own.
    EXPECT_EQ(Converted(Svg(u"<g transform=\"translate(10 0)\">"_s + Path(u"M5,0"_s, u"transform=\"scale(2)\""_s) +
                            u"</g>"_s),
                        254),
              u"2,0"_s);
}

TEST(SVGToGraphic, RefusedIgnoredAndBrokenInput)
{
    struct Case {
        QString svg, error;
    };
    // Shapes and defs that are known but not supported stop the conversion, so that a drawing is
    // not silently incomplete. Unknown elements are skipped whole, which is why the rect inside
    // metadata further down raises no error.
    const QString construction = u"SVG-Error UnderConstruction"_s;
    for (const Case& c : {
             // In a parameter list comma and blank each separate, so "1, 2" contains an empty
             // entry, and that is what the number error reports; "scale()" fails in the same way.
             // A minus sign does not separate numbers, so "1-2" is read as one and refused. A
             // missing closing bracket counts as an invalid list.
             Case{u"<?xml version=\"1.0\"?><html/>"_s, u"SVG-Error: invalid Document"_s},
             Case{Svg(u"<rect/>"_s), construction},
             Case{Svg(u"<g><circle/></g>"_s), construction},
             Case{Svg(u"<defs/>"_s), construction},
             Case{Svg(Path(u"M0,0 L1,1 Z"_s)), u"SVG-Error: unknown path command"_s},
             Case{Svg(Path(u"1,1"_s)), u"SVG-Error: unknown path command"_s},
             Case{Svg(Path(u"M0,0 C1,1 2,2 3,3"_s)), u"SVG-Error: unknown path command"_s},
             Case{Svg(Path(u"L1,1"_s)), u"SVG-Error: path does not start with a move"_s},
             Case{Svg(Path(u"M0,0"_s, u"transform=\"translate(1)\""_s)),
                  u"SVG-Error: translate(...) invalid Parameterlist"_s},
             Case{Svg(Path(u"M0,0"_s, u"transform=\"rotate(1 2)\""_s)), u"SVG-Error: rotate(...) invalid Parameterlist"_s},
             Case{Svg(Path(u"M0,0"_s, u"transform=\"scale()\""_s)), u"'' is not a valid floating point value"_s},
             Case{Svg(Path(u"M0,0"_s, u"transform=\"scale(1 2 3)\""_s)), u"SVG-Error: scale(...) invalid Parameterlist"_s},
             Case{Svg(Path(u"M0,0"_s, u"transform=\"skewX(1 2)\""_s)), u"SVG-Error: skewX(...) invalid Parameterlist"_s},
             Case{Svg(Path(u"M0,0"_s, u"transform=\"skewY(1 2)\""_s)), u"SVG-Error: skewY(...) invalid Parameterlist"_s},
             Case{Svg(Path(u"M0,0"_s, u"transform=\"matrix(1 2 3)\""_s)), u"SVG-Error: matrix(...) invalid Parameterlist"_s},
             Case{Svg(Path(u"M0,0"_s, u"transform=\"translate(1, 2)\""_s)), u"'' is not a valid floating point value"_s},
             Case{Svg(Path(u"M0,0"_s, u"transform=\"spin(1)\""_s)), u"SVG-Error: unknown transform function"_s},
             Case{Svg(Path(u"M0,0"_s, u"transform=\"translate(1 2\""_s)), u"SVG-Error: translate(...) invalid Parameterlist"_s},
             Case{Svg(Path(u"M1-2,0"_s)), u"'1-2' is not a valid floating point value"_s},
         }) {
        SCOPED_TRACE(c.svg.toStdString());
        EXPECT_EQ(ErrorOf(c.svg, 96), c.error);
    }
    // The scale divides by the resolution, so zero and negative values have to be refused before
    // any point is computed.
    EXPECT_EQ(ErrorOf(Svg(Path(u"M0,0L1,1"_s)), 0), u"SVG-Error: invalid resolution 0"_s);
    EXPECT_EQ(ErrorOf(Svg(Path(u"M0,0L1,1"_s)), -300), u"SVG-Error: invalid resolution -300"_s);

    // Unknown elements are passed over with their content; other attributes play no part.
    EXPECT_EQ(Converted(Svg(u"<title>T</title><polygon points=\"0,0 1,1\"/><metadata><rect/></metadata>"_s +
                                Path(u"M0,0L10,0"_s, u"style=\"stroke:red\" id=\"p\""_s)),
                        254),
              u"0,0 1,0"_s);
}

TEST(LoadSVGGraphic, ReadsTheNamedResourceInTheAnsiCodePage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(u"pictogram.svg"_s);
    {
        // The inner block closes the file, so its bytes are on disk before the resource is read.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A title with a cp1252 umlaut: the bytes are not UTF-8.
        f.write("<?xml version=\"1.0\" encoding=\"windows-1252\"?><svg x=\"0\" y=\"0\"><title>\xe4</title>"
                "<path d=\"M0,0 L300,0\"/></svg>");
    }
    RegisterRCDataResource(u"VA_4711"_s, file);
    // Removes the registration on every way out, including a failed ASSERT or an exception. It is
    // declared after dir and therefore destroyed first, while the file still exists.
    struct Unregister {
        ~Unregister() { UnregisterRCDataResource(u"VA_4711"_s); }
    } unregister;
    EXPECT_TRUE(RCDataResourceExists(u"va_4711"_s));
    // Three spellings of the name are in use, so registration, lookup and loading must all ignore
    // case. Loading has to get past the single byte E4, which is no valid UTF-8, to reach the path
    // behind it.
    std::unique_ptr<TNLGraphicGroup> g(LoadSVGGraphic(u"Va_4711"_s, 300));
    EXPECT_EQ(Lines(*g), u"0,0 25.4,0"_s);
    EXPECT_FALSE(RCDataResourceExists(u"DS_4711"_s));
    try {
        // Has to throw before it returns a group. FAIL reports a normal return, and an exception
        // of another type is not caught here and fails the test as well.
        LoadSVGGraphic(u"DS_4711"_s, 300);
        FAIL();
    } catch (const EResNotFound& e) {
        EXPECT_EQ(e.Message(), u"Resource DS_4711 not found"_s);
    }
}

} // namespace
