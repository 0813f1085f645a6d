/*
 * Keeps an XML element tree in memory, writes it as indented text and reads it back with a
 * tolerant recursive parser. A parent owns its children, and each child points back to its parent
 * without owning it. Attributes are kept as "name=value" lines in their encoded form: SetAttribut
 * encodes and GetAttribut decodes, while the parser and WriteTo move the stored form unchanged.
 * SetXMLText empties the element and lets an XmlParser fill its fields directly, adding one child
 * per nested tag.
 */
#include "nlib/util/TNLxmlElement.h"

#include "nlib/util/Exception.h"
#include "nlib/util/AnsiCodePage.h"
#include "nlib/util/Format.h"
#include "nlib/util/StrToNumber.h"
#include "nlib/util/XmlParser.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

// Stands for an attribute whose value is empty, so that it keeps its place in the list.
const QString kEmptyPlaceholder = u" "_s;

// Insert and Delete call this before they touch the children, so a bad index changes nothing;
// Items answers nullptr instead.
[[noreturn]] void ThrowListIndexError(int index)
{
    throw EListError(Format(cListIndexError, {index}));
}

// Splits at the first "=", so a value may hold further ones: "x=a=b" has the name "x". The view
// points into line, which must outlive it.
QStringView AttributName(const QString& line)
{
    const qsizetype eq = line.indexOf(u'=');
    return eq < 0 ? QStringView(line) : QStringView(line).left(eq);
}

QStringView AttributStored(const QString& line)
{
    const qsizetype eq = line.indexOf(u'=');
    return eq < 0 ? QStringView() : QStringView(line).mid(eq + 1);
}

} // namespace

TNLxmlElement::TNLxmlElement() = default;

TNLxmlElement::TNLxmlElement(const QString& xmlText)
{
    SetXMLText(xmlText);
}

TNLxmlElement::~TNLxmlElement()
{
    Clear();
}

QString TNLxmlElement::EncodeXMLText(const QString& text)
{
    QString s = text;
    // The ampersand has to go first. Replaced later, it would also hit the references made by the
    // other steps and turn "&lt;" into "&amp;lt;".
    s.replace(u"&"_s, u"&amp;"_s);
    s.replace(u"'"_s, u"&apos;"_s);
    s.replace(u">"_s, u"&gt;"_s);
    s.replace(u"<"_s, u"&lt;"_s);
    s.replace(u"\""_s, u"&quot;"_s);
    return s;
}

QString TNLxmlElement::DecodeXMLText(const QString& stored)
{
    // "&amp;" last: a reference produced by it is not decoded again.
    QString s = stored;
    s.replace(u"&apos;"_s, u"'"_s);
    s.replace(u"&gt;"_s, u">"_s);
    s.replace(u"&lt;"_s, u"<"_s);
    s.replace(u"&quot;"_s, u"\""_s);
    s.replace(u"&amp;"_s, u"&"_s);
    return s;
}

// The element keeps ownership; the pointer is valid until that child is deleted or this element is
// cleared.
TNLxmlElement* TNLxmlElement::Items(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return m_children[static_cast<size_t>(index)].get();
}

// Looks at direct children only and gives the first of several with the same name. Case is ignored
// for A to Z only.
TNLxmlElement* TNLxmlElement::ItemByName(const QString& name) const
{
    for (const auto& child : m_children)
        if (XmlParser::SameTextAscii(child->m_name, name))
            return child.get();
    return nullptr;
}

int TNLxmlElement::IndexOf(const TNLxmlElement* element) const
{
    for (int i = Count() - 1; i >= 0; --i)
        if (m_children[static_cast<size_t>(i)].get() == element)
            return i;
    return -1;
}

// Searches the parent's list on each call, since no position is stored; -1 for an element without
// a parent.
int TNLxmlElement::Index() const
{
    return m_parent ? m_parent->IndexOf(this) : -1;
}

int TNLxmlElement::Level() const
{
    int level = 0;
    for (const TNLxmlElement* e = m_parent; e; e = e->m_parent)
        ++level;
    return level;
}

// Puts each ancestor's name in front: "c" in "b" in root "a" gives "a/b/c". Siblings of the same
// name share one path.
QString TNLxmlElement::Path() const
{
    QString path = m_name;
    for (const TNLxmlElement* e = m_parent; e; e = e->m_parent)
        path = e->m_name + u'/' + path;
    return path;
}

TNLxmlElement* TNLxmlElement::Insert(int index, const QString& name)
{
    // An index equal to Count() is allowed and appends; Add relies on this.
    if (index < 0 || index > Count())
        ThrowListIndexError(index);
    auto child = std::make_unique<TNLxmlElement>();
    child->m_name = name;
    child->m_parent = this;
    // Taken before the move, which leaves child empty. The element itself stays where it is on the
    // heap, so the pointer remains valid when siblings are added or removed.
    TNLxmlElement* result = child.get();
    m_children.insert(m_children.begin() + index, std::move(child));
    return result;
}

TNLxmlElement* TNLxmlElement::Add(const QString& name)
{
    return Insert(Count(), name);
}

// Frees the child with its whole subtree; the siblings behind it move down by one index.
void TNLxmlElement::Delete(int index)
{
    if (index < 0 || index >= Count())
        ThrowListIndexError(index);
    m_children.erase(m_children.begin() + index);
}

// Unlike Clear, this leaves the name, the attributes and the data in place.
void TNLxmlElement::DeleteAll()
{
    while (!m_children.empty())
        Delete(0);
}

void TNLxmlElement::Clear()
{
    m_name.clear();
    m_attributes.reset();
    m_data.clear();
    // Each child clears its own children in turn, so pointers into the subtree become invalid. The
    // link to the parent is kept: a cleared element stays in its place in the tree.
    m_children.clear();
}

// Compares the decoded value exactly, among direct children only. An empty value finds nothing,
// because a missing attribute reads as empty too.
TNLxmlElement* TNLxmlElement::Search(const QString& attribut, const QString& value) const
{
    for (const auto& child : m_children) {
        const QString v = child->GetAttribut(attribut);
        if (!v.isEmpty() && v == value)
            return child.get();
    }
    return nullptr;
}

// Compares with exact case, so "Item" does not match "item" here, although ItemByName would find
// it.
bool TNLxmlElement::ExistsElement(const QString& name) const
{
    for (const auto& child : m_children)
        if (child->m_name == name)
            return true;
    return false;
}

int TNLxmlElement::AttributIndex(const QString& name) const
{
    if (!m_attributes)
        return -1;
    for (int i = 0; i < m_attributes->size(); ++i)
        if (AttributName(m_attributes->at(i)).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// A missing attribute and an empty one both give an empty string; ExistsAttribut tells them apart.
QString TNLxmlElement::GetAttribut(const QString& name) const
{
    const int i = AttributIndex(name);
    if (i < 0)
        return QString();
    const QStringView stored = AttributStored(m_attributes->at(i));
    if (stored == kEmptyPlaceholder)
        return QString();
    return DecodeXMLText(stored.toString());
}

void TNLxmlElement::SetAttribut(const QString& name, const QString& value)
{
    // Encoding also replaces double quotes, which lets WriteTo put the stored value between quotes
    // as it is.
    SetStoredAttribut(name, value.isEmpty() ? kEmptyPlaceholder : EncodeXMLText(value));
}

// Expects a value that is already encoded, and a name without "=", since the line is split at the
// first one. An existing attribute keeps its position but takes the new spelling of its name.
void TNLxmlElement::SetStoredAttribut(const QString& name, const QString& stored)
{
    const QString line = name + u'=' + stored;
    const int i = AttributIndex(name);
    if (i >= 0) {
        (*m_attributes)[i] = line;
        return;
    }
    if (!m_attributes)
        m_attributes = std::make_unique<QStringList>();
    m_attributes->append(line);
}

bool TNLxmlElement::ExistsAttribut(const QString& name) const
{
    return AttributIndex(name) >= 0;
}

QString TNLxmlElement::CData() const
{
    const QString data = Data();
    if (data.size() < 12)
        return QString();
    // The opening mark has 9 characters and the closing one 3. For "<![CDATA[abc]]>", 15 long,
    // this takes 15 - 12 = 3 characters from position 9: "abc".
    return data.mid(9, data.size() - 12);
}

void TNLxmlElement::SetCData(const QString& data)
{
    m_data = u"<![CDATA["_s + data + u"]]>"_s;
}

QString TNLxmlElement::XMLText() const
{
    QString out;
    // Starting at the element's own level indents a subtree as it stands in the whole document: at
    // level 2 its first line begins with 4 blanks.
    WriteTo(out, Level());
    return out;
}

void TNLxmlElement::WriteTo(QString& out, int level) const
{
    const QString indent(2 * level, u' ');
    out += indent;
    out += u'<';
    out += m_name;
    if (m_attributes) {
        for (const QString& line : *m_attributes) {
            out += u' ';
            out += AttributName(line);
            out += u"=\""_s;
            out += AttributStored(line);
            out += u'"';
        }
    }
    // Data is written only for an element without children, on one line with its tags, so that no
    // line break or indent gets into it.
    if (m_children.empty()) {
        if (!m_data.isEmpty()) {
            out += u'>';
            out += m_data;
            out += u"</"_s;
            out += m_name;
            out += u'>';
        } else {
            out += u"/>"_s;
        }
        out += u"\r\n"_s;
        return;
    }
    out += u">\r\n"_s;
    for (const auto& child : m_children)
        child->WriteTo(out, level + 1);
    out += indent;
    out += u"</"_s;
    out += m_name;
    out += u">\r\n"_s;
}

void TNLxmlElement::SetXMLText(const QString& text)
{
    // Needed because the parser appends children and sets attributes and data only where the text
    // has them; old content would otherwise remain. If parsing then fails, the old content is
    // gone.
    Clear();
    XmlParser parser(text);
    parser.ParseElement(*this);
}

bool TNLxmlElement::TryGetElement(const QString& name, TNLxmlElement*& element) const
{
    element = ItemByName(name);
    return element != nullptr;
}

// When the child is missing, data is emptied, so a default set beforehand is lost. An existing
// child without data still gives true.
bool TNLxmlElement::TryGetData(const QString& name, QString& data) const
{
    const TNLxmlElement* e = ItemByName(name);
    data = e ? e->Data() : QString();
    return e != nullptr;
}

bool TNLxmlElement::TryGetDataAsAnsiString(const QString& name, QByteArray& data) const
{
    QString text;
    const bool found = TryGetData(name, text);
    data = StringToAnsi(text);
    return found;
}

// The result only tells whether the child exists. "TRUE", "Ja" and "1" set data to true; any other
// text, such as "yes", sets it to false and still returns true.
bool TNLxmlElement::TryGetDataAsBoolean(const QString& name, bool& data) const
{
    QString text;
    const bool found = TryGetData(name, text);
    data = XmlParser::SameTextAscii(text, u"true") || XmlParser::SameTextAscii(text, u"ja") || text == u"1"_s;
    return found;
}

// False means either that the child is missing, in which case data is untouched, or that its text
// is not a readable integer.
bool TNLxmlElement::TryGetDataAsInteger(const QString& name, int32_t& data) const
{
    QString text;
    if (!TryGetData(name, text))
        return false;
    return TryStrToInt(text, data);
}

bool TNLxmlElement::TryGetDataAsFloat(const QString& name, double& data) const
{
    QString text;
    if (!TryGetData(name, text))
        return false;
    return TryStrToFloat(text, data, DefaultFormatSettings());
}

// --- parser ---------------------------------------------------------------------------------

namespace {

const QString kXmlElementBroken = u"Fehlerhaftes xml Document"_s;

} // namespace

XmlParser::XmlParser(const QString& text) : m_text(text) {}

// Cuts control characters as well as blanks, but not a no-break space (160). The result is a view
// into the storage of s.
QStringView XmlParser::Trim(QStringView s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && s[b].unicode() <= 32)
        ++b;
    while (e > b && s[e - 1].unicode() <= 32)
        --e;
    return s.mid(b, e - b);
}

bool XmlParser::SameTextAscii(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        if (x >= u'a' && x <= u'z')
            x = static_cast<char16_t>(x - 32);
        if (y >= u'a' && y <= u'z')
            y = static_cast<char16_t>(y - 32);
        if (x != y)
            return false;
    }
    return true;
}

[[noreturn]] void XmlParser::Fail()
{
    throw Exception(kXmlElementBroken);
}

// On success index moves behind the tag; otherwise it stays. tag.end is one past the closing ">".
bool XmlParser::FindNextTag(qsizetype& index, Tag& tag)
{
    if (index == m_noTagFrom)
        return false;
    const qsizetype n = m_text.size();
    qsizetype i = index;
    for (;;) {
        i = m_text.indexOf(u'<', i);
        if (i < 0)
            break;
        if (QStringView(m_text).mid(i).startsWith(u"<![CDATA[", Qt::CaseInsensitive)) {
            // A CDATA section is text of the element, not a tag; look on behind it.
            const qsizetype close = m_text.indexOf(u"]]>"_s, i + 9);
            if (close < 0) {
                i = -1;
                break;
            }
            i = close + 3;
            continue;
        }
        // A ">" inside double quotes does not end the tag, so <a b="x>y"> is read whole, from 0 to
        // 11.
        bool quoted = false;
        for (qsizetype k = i + 1; k < n; ++k) {
            const QChar c = m_text[k];
            if (c == u'"') {
                quoted = !quoted;
            } else if (c == u'>' && !quoted) {
                tag.start = i;
                tag.end = k + 1;
                index = tag.end;
                return true;
            }
        }
        i = -1;
        break;
    }
    // Nothing from here on: remember it, so that the enclosing elements, which search again
    // from the same place, do not scan the rest of the text once per level.
    m_noTagFrom = index;
    return false;
}

// Reads one element; text behind its end is not looked at.
void XmlParser::ParseElement(TNLxmlElement& root)
{
    qsizetype index = 0;
    Parse(root, index, 0);
}

// Reads the element whose start tag is the next one from index, and leaves index behind its end. A
// missing end tag is tolerated: "<a><b/>" gives "a" with the child "b", because the loop simply
// runs out of tags.
void XmlParser::Parse(TNLxmlElement& e, qsizetype& index, int depth)
{
    // The root has depth 0. The limit bounds the recursion, so deeply nested text ends in an
    // exception rather than an exhausted stack.
    if (m_text.isEmpty() || depth > kMaxDepth)
        Fail();
    Tag tag;
    if (!FindNextTag(index, tag))
        Fail();
    const QStringView t = QStringView(m_text).mid(tag.start, tag.end - tag.start);

    // Position 0 is the "<". In <item id="1"> the scan stops at the blank, nameEnd is 5 and the
    // name is "item".
    qsizetype nameEnd = 1;
    while (nameEnd < t.size() && t[nameEnd] != u' ' && t[nameEnd] != u'/' && t[nameEnd] != u'>')
        ++nameEnd;
    e.m_name = Trim(t.mid(1, nameEnd - 1)).toString();

    const bool empty = t.size() >= 3 && t[t.size() - 2] == u'/';
    ParseAttributes(e, t, nameEnd, empty);
    if (empty)
        return;

    const QString endTag = u"</"_s + e.m_name + u'>';
    const qsizetype dataStart = index;
    qsizetype dataEnd = -1;
    for (;;) {
        Tag next;
        if (!FindNextTag(index, next))
            break;
        // Blanks and line breaks are taken out first, so "</a >" still closes "a"; case must
        // match.
        if (WithoutBlanks(QStringView(m_text).mid(next.start, next.end - next.start)) == endTag) {
            dataEnd = next.start;
            break;
        }
        // The tag just found belongs to a child. Going back to its start lets the nested call find
        // it again as its own start tag; the child's name is empty until then.
        index = next.start;
        Parse(*e.Add(QString()), index, depth + 1);
    }
    // Text is kept only for an element without children whose end tag was found; text between
    // child elements is dropped. It is stored raw, with its references and CDATA marks.
    if (e.m_children.empty() && dataEnd >= 0)
        e.m_data = m_text.mid(dataStart, dataEnd - dataStart);
}

QString XmlParser::WithoutBlanks(QStringView s)
{
    QString out;
    out.reserve(s.size());
    for (QChar c : s)
        if (c != u' ' && c != u'\r' && c != u'\n')
            out += c;
    return out;
}

void XmlParser::ParseAttributes(TNLxmlElement& e, QStringView tag, qsizetype nameEnd, bool empty)
{
    // Leaves out the closing "/>" or ">". For <b x="1"/> that is 10 - 2 - 2 = 6 characters, the
    // blank included.
    const qsizetype length = tag.size() - nameEnd - (empty ? 2 : 1);
    if (length <= 0)
        return;
    QStringView rest = Trim(tag.mid(nameEnd, length));
    if (rest.isEmpty())
        return;
    e.m_attributes.reset();
    // Attribute name (case-folded) -> line, so that many attributes cost no quadratic search.
    QHash<QString, qsizetype> lines;
    for (;;) {
        const qsizetype eq = rest.indexOf(u'=');
        if (eq < 0)
            break;
        const QString name = Trim(rest.left(eq)).toString();
        rest = rest.mid(eq + 1);
        const qsizetype open = rest.indexOf(u'"');
        if (open < 0)
            break; // an unquoted value: nothing more can be read reliably
        rest = rest.mid(open + 1);
        qsizetype close = rest.indexOf(u'"');
        if (close < 0)
            close = rest.size();
        const QStringView value = rest.left(close);
        if (value.size() > kMaxAttributeLength)
            Fail();
        // Skips the closing quote and the one separator behind it: from 1" y="2" with close at 1,
        // reading goes on at position 3, the "y". Further blanks are trimmed with the next name.
        rest = close + 2 < rest.size() ? rest.mid(close + 2) : QStringView();

        // The value stays encoded, so writing the tree gives it back unchanged.
        const QString line = name + u'=' + (value.isEmpty() ? kEmptyPlaceholder : value.toString());
        if (!e.m_attributes)
            e.m_attributes = std::make_unique<QStringList>();
        const QString key = name.toCaseFolded();
        const auto found = lines.constFind(key);
        // A repeated name replaces the earlier line in place: a="1" b="2" A="3" leaves A=3, then
        // b=2. This keeps names unique without regard to case, as AttributIndex expects.
        if (found != lines.constEnd()) {
            (*e.m_attributes)[found.value()] = line;
        } else {
            lines.insert(key, e.m_attributes->size());
            e.m_attributes->append(line);
        }
    }
}

} // namespace nlib
