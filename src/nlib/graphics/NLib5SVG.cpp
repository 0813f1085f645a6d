/*
 * Reads an SVG text into a tree of graphic groups and polylines, with coordinates in millimetres
 * and the y axis turned over. SVGToGraphic parses the XML and sets up the mapping from pixels;
 * ConvertChildren walks the elements and combines each transform with the mapping of the parents.
 * The path reader applies the finished matrix to each point it adds, so no transform has to be set
 * on the groups. Only moves and straight lines are read: other path commands and a list of refused
 * elements raise an exception, while unlisted elements are passed over.
 */
#include "nlib/graphics/NLib5SVG.h"

#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/util/AnsiCodePage.h"
#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"
#include "nlib/util/RCDataResources.h"
#include "nlib/util/TNLxmlDocument.h"
#include "nlib/util/TNLxmlElement.h"

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

TNLMatrix33 SVGIdentity()
{
    TNLMatrix33 m;
    m.SetIdentity();
    return m;
}

bool IsSeparator(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u','; }

// Numbers in SVG use a decimal point, so the format is fixed instead of following the user's
// locale.
double ToNumber(QStringView text) { return StrToFloat(text, TFormatSettings::EnUS()); }

// ---------------------------------------------------------------- transforms

/// The matrix of one transform function with its parameters (SVG's a b c d e f).
TNLMatrix33 FunctionMatrix(QStringView name, const std::vector<double>& p)
{
    const auto invalid = [&] { return Exception(u"SVG-Error: "_s + name.toString() + u"(...) invalid Parameterlist"_s); };
    TNLMatrix33 m = SVGIdentity();
    if (name == u"translate") {
        if (p.size() != 2)
            throw invalid();
        // The first index is the row, the second the column, and column 2 holds the shift.
        m.FA[0][2] = p[0];
        m.FA[1][2] = p[1];
    } else if (name == u"rotate") {
        if (p.size() == 1)
            m.RotateDeg(p[0]);
        else if (p.size() == 3)
            m.RotateDeg(p[1], p[2], p[0]);
        else
            throw invalid();
    } else if (name == u"scale") {
        if (p.size() == 1)
            m.Scale(p[0], p[0]);
        else if (p.size() == 2)
            m.Scale(p[0], p[1]);
        else
            throw invalid();
    } else if (name == u"skewX") {
        if (p.size() != 1)
            throw invalid();
        // skewX(45) has the tangent 1, so the point (0, 2) moves to (2, 2).
        m.FA[0][1] = std::tan(p[0] * cDegToRad);
    } else if (name == u"skewY") {
        if (p.size() != 1)
            throw invalid();
        m.FA[1][0] = std::tan(p[0] * cDegToRad);
    } else { // matrix
        if (p.size() != 6)
            throw invalid();
        // SVG lists the values column by column: matrix(1 0 0 1 5 7) is the same as
        // translate(5,7).
        m.FA[0][0] = p[0];
        m.FA[1][0] = p[1];
        m.FA[0][1] = p[2];
        m.FA[1][1] = p[3];
        m.FA[0][2] = p[4];
        m.FA[1][2] = p[5];
    }
    return m;
}

/// The transform list as one matrix: a point p goes to T1(T2(... Tn(p))).
TNLMatrix33 TransformMatrix(const QString& text)
{
    static const QStringView names[] = {u"translate", u"rotate", u"scale", u"skewX", u"skewY", u"matrix"};
    TNLMatrix33 result = SVGIdentity();
    const QStringView view(text);
    qsizetype pos = 0;
    for (;;) {
        while (pos < view.size() && IsSeparator(view[pos]))
            ++pos;
        if (pos >= view.size())
            break;
        const QStringView rest = view.mid(pos);
        QStringView name;
        // No name in the list is the beginning of another, so the order of the test does not
        // matter.
        for (QStringView n : names)
            if (rest.startsWith(n)) {
                name = n;
                break;
            }
        // Anything else would never be passed over: the list ends in an error instead.
        if (name.isEmpty())
            throw Exception(u"SVG-Error: unknown transform function"_s);
        pos += name.size();
        if (pos >= view.size() || view[pos] != u'(')
            throw Exception(u"SVG-Error: "_s + name.toString() + u"(...) invalid Parameterlist"_s);
        const qsizetype close = view.indexOf(u')', pos);
        if (close < 0)
            throw Exception(u"SVG-Error: "_s + name.toString() + u"(...) invalid Parameterlist"_s);
        std::vector<double> params;
        const QStringView list = view.mid(pos + 1, close - pos - 1);
        qsizetype start = 0;
        // Runs one step past the end so that the last parameter, which has no separator behind it,
        // is taken too: "10,20" gives 10 at the comma and 20 at the end.
        for (qsizetype i = 0; i <= list.size(); ++i)
            if (i == list.size() || list[i] == u',' || list[i] == u' ' || list[i] == u'\t') {
                params.push_back(ToNumber(list.mid(start, i - start)));
                start = i + 1;
            }
        // The newer function goes on the left, so it acts on the point before the earlier ones:
        // "translate(10,0) scale(2)" takes x = 3 to 6 and then to 16.
        result = FunctionMatrix(name, params) * result;
        pos = close + 1;
    }
    return result;
}

/// The element's own transform followed by the parent's mapping.
TNLMatrix33 Mapping(const TNLxmlElement& element, const TNLMatrix33& parent)
{
    const QString transform = element.GetAttribut(u"transform"_s);
    if (transform.isEmpty())
        return parent;
    return TransformMatrix(transform) * parent;
}

// ---------------------------------------------------------------- paths

bool IsNumberChar(QChar c) { return c == u'+' || c == u'-' || c == u'.' || (c >= u'0' && c <= u'9'); }

// Keeps references to the string, the matrix and the group, which must outlive it. The current
// point stays in the path's own coordinates, because relative commands add to it; the mapping is
// applied only to points handed to the polyline.
class TPathReader {
public:
    TPathReader(const QString& data, const TNLMatrix33& mapping, TNLGraphicGroup& group)
        : m_data(data), m_mapping(mapping), m_group(group)
    {
    }

    void Run()
    {
        char16_t cmd = 0;
        for (;;) {
            SkipSeparators();
            if (m_pos >= m_data.size())
                break;
            const QChar c = m_data[m_pos];
            // The character is not consumed here; the command is repeated and Number reads from
            // this position. "M 0 0 5 5" thus moves to (0, 0) and draws a line to (5, 5).
            if (IsNumberChar(c)) {
                if (cmd == 0)
                    throw Unknown();
                // Coordinates after a move are line-to coordinates.
                if (cmd == u'M')
                    cmd = u'L';
                else if (cmd == u'm')
                    cmd = u'l';
            } else if (QStringView(u"MmLlHhVv").contains(c)) {
                cmd = c.unicode();
                ++m_pos;
            } else {
                throw Unknown();
            }
            Execute(cmd);
        }
    }

private:
    static Exception Unknown() { return Exception(u"SVG-Error: unknown path command"_s); }

    void SkipSeparators()
    {
        while (m_pos < m_data.size() && IsSeparator(m_data[m_pos]))
            ++m_pos;
    }

    double Number()
    {
        SkipSeparators();
        const qsizetype start = m_pos;
        while (m_pos < m_data.size() && IsNumberChar(m_data[m_pos]))
            ++m_pos;
        return ToNumber(QStringView(m_data).mid(start, m_pos - start));
    }

    void Execute(char16_t cmd)
    {
        // Lower-case letters have the higher codes and mark the relative commands.
        const bool relative = cmd >= u'a';
        const TNLPoint2d base = relative ? m_current : TNLPoint2d(0, 0);
        switch (cmd) {
        case u'M':
        case u'm': {
            // Two declarators are evaluated in order, so x is read before y; as two arguments of
            // one call the order would be open.
            const double x = Number(), y = Number();
            // A relative move that starts the path counts as absolute.
            const TNLPoint2d p = relative && m_line ? TNLPoint2d(m_current.X + x, m_current.Y + y) : TNLPoint2d(x, y);
            const bool same = std::fabs(p.X - m_current.X) <= 1e-6 && std::fabs(p.Y - m_current.Y) <= 1e-6;
            m_current = p;
            // A move to the point already reached keeps the current polyline, so pieces that join
            // end to end stay one line. Otherwise each move begins a new polyline.
            if (same && m_line)
                return;
            m_line = m_group.AddPolyline();
            m_line->Add(m_mapping * p);
            return;
        }
        case u'L':
        case u'l': {
            const double x = Number(), y = Number();
            LineTo(TNLPoint2d(base.X + x, base.Y + y));
            return;
        }
        case u'H':
        case u'h':
            // Only x is read; y stays at the current point, for the absolute form too.
            LineTo(TNLPoint2d(base.X + Number(), m_current.Y));
            return;
        default: // V, v
            LineTo(TNLPoint2d(m_current.X, base.Y + Number()));
            return;
        }
    }

    void LineTo(const TNLPoint2d& p)
    {
        // A line needs a start point: without a move there is no polyline to go on.
        if (!m_line)
            throw Exception(u"SVG-Error: path does not start with a move"_s);
        m_current = p;
        m_line->Add(m_mapping * p);
    }

    const QString& m_data;
    const TNLMatrix33& m_mapping;
    TNLGraphicGroup& m_group;
    qsizetype m_pos = 0;
    TNLPoint2d m_current;
    // Null until the first move, which is how LineTo notices a path that starts without one.
    TNLPolyline* m_line = nullptr;
};

// ---------------------------------------------------------------- elements

/// Nested groups deeper than this are refused rather than followed on the stack.
constexpr int cSVGMaxDepth = 256;

void ConvertChildren(const TNLxmlElement& parent, const TNLMatrix33& mapping, TNLGraphicGroup& group, int depth)
{
    // The root's children are read at depth 0 and each group adds one, so 256 nested groups pass
    // and the next one is refused.
    if (depth > cSVGMaxDepth)
        throw Exception(u"SVG-Error: groups nested too deeply"_s);
    static const QStringView refused[] = {u"circle", u"ellipse", u"rect", u"line", u"polyline",
                                          u"text",   u"image",   u"a",    u"defs"};
    for (int i = 0; i < parent.Count(); ++i) {
        const TNLxmlElement& child = *parent.Items(i);
        const QString& name = child.Name();
        if (name == u"g") {
            // The sub-group receives points already mapped through all its parents.
            TNLGraphicGroup* sub = group.AddGroup();
            ConvertChildren(child, Mapping(child, mapping), *sub, depth + 1);
        } else if (name == u"path") {
            const TNLMatrix33 m = Mapping(child, mapping);
            const QString data = child.GetAttribut(u"d"_s);
            TPathReader(data, m, group).Run();
        } else {
            // These elements would be drawn by a viewer, so they are reported instead of being
            // left out silently. Any other name is passed over together with its children.
            for (QStringView r : refused)
                if (name == r)
                    throw Exception(u"SVG-Error UnderConstruction"_s);
        }
    }
}

// A value that cannot be read as a number counts as 0, so the origin is optional.
double RootValue(const TNLxmlElement& root, const QString& name)
{
    double v = 0;
    if (!TryStrToFloat(root.GetAttribut(name), v, TFormatSettings::EnUS()))
        return 0;
    return v;
}

} // namespace

TNLGraphicGroup* SVGToGraphic(const QString& AText, int32_t ADPI)
{
    if (ADPI <= 0)
        throw Exception(Format(u"SVG-Error: invalid resolution %d", {ADPI}));
    TNLxmlDocument document;
    document.SetText(AText);
    const TNLxmlElement& root = document.RootElement();
    if (root.Name() != u"svg")
        throw Exception(u"SVG-Error: invalid Document"_s);
    // Millimetres per pixel: at 254 dpi this is 0.1.
    const double k = 25.4 / ADPI;
    TNLMatrix33 mapping = SVGIdentity();
    // The offset is in pixels, so it is taken off before the scaling changes the unit. The
    // negative y factor turns SVG's downward axis over: at 254 dpi a point 50 pixels below the
    // origin lands at y = -5.
    mapping.Move(-RootValue(root, u"X"_s), -RootValue(root, u"Y"_s));
    mapping.Scale(k, -k);
    // Held by a unique_ptr so that an exception during the conversion frees the partly built tree;
    // release hands the finished one to the caller, who must delete it.
    auto group = std::make_unique<TNLGraphicGroup>();
    ConvertChildren(root, mapping, *group, 0);
    return group.release();
}

TNLGraphicGroup* LoadSVGGraphic(const QString& AName, int32_t ADPI)
{
    return SVGToGraphic(AnsiToString(ReadRCDataResource(AName)), ADPI);
}

} // namespace nlib
