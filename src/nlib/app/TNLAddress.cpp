/*
 * Stores addresses and titles as XML and describes them to the type registry. Each Save calls the
 * base class first, then empties the node and writes its own elements; Load reads them back by
 * name, or for the title list by position. The names used in Save and Load must therefore stay in
 * step. The registrations at the end list the same members a second time, so a new text needs a
 * change in both places.
 */
#include "nlib/app/TNLAddress.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLListNodeRtti.h"

#include <QDomDocument>
#include <QDomElement>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

void RemoveChildren(QDomElement& node)
{
    // Takes off the first child until none is left. Attributes of the node are not children and
    // stay.
    while (!node.firstChild().isNull())
        node.removeChild(node.firstChild());
}

void AddText(QDomElement& node, const QString& name, const QString& text)
{
    QDomDocument doc = node.ownerDocument();
    QDomElement e = doc.createElement(name);
    e.appendChild(doc.createTextNode(text));
    node.appendChild(e);
}

// A missing element yields a null element whose text is empty, so older files without a field load
// without error. Of several elements with the name, the first one counts.
QString ChildText(const QDomElement& node, const QString& name) { return node.firstChildElement(name).text(); }

// Folds only A to Z, by adding 32 to the code ('A' 65 becomes 'a' 97). Umlauts are compared as
// they are, so "Ä" and "ä" differ.
bool SameAsciiCase(const QString& a, const QString& b)
{
    // Equal lengths also allow the loop to index both texts with one counter.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x >= u'A' && x <= u'Z')
            x = char16_t(x + 32);
        if (y >= u'A' && y <= u'Z')
            y = char16_t(y + 32);
        if (x != y)
            return false;
    }
    return true;
}

} // namespace

// ---- address ------------------------------------------------------------------------------

bool TNLAddress::IsEmpty() const
{
    // A text made of blanks counts as filled, since nothing is trimmed.
    for (const QString* s : {&m_name1, &m_name2, &m_strNr, &m_plz, &m_ort, &m_telefon, &m_mobil, &m_fax, &m_mail})
        if (!s->isEmpty())
            return false;
    return true;
}

QString TNLAddress::TextLine() const
{
    QString line = m_name1;
    if (!m_name2.isEmpty())
        line += u", "_s + m_name2;
    // With the name "A", street "B 1", code "12345" and town "C" the line reads "A · B 1 · 12345
    // C". An empty address still gives the two dots and blanks, so test IsEmpty to detect one, not
    // the line.
    return line + u" \u00B7 "_s + m_strNr + u" \u00B7 "_s + m_plz + u' ' + m_ort;
}

void TNLAddress::Save(QDomElement& node)
{
    TNLNode::Save(node);
    // Without this, saving twice into one node would leave two "Name1" elements, and Load would
    // read the older one. It must follow the base call, as it also removes any child written
    // there.
    RemoveChildren(node);
    AddText(node, u"Name1"_s, m_name1);
    AddText(node, u"Name2"_s, m_name2);
    AddText(node, u"StrNr"_s, m_strNr);
    AddText(node, u"PLZ"_s, m_plz);
    AddText(node, u"Ort"_s, m_ort);
    AddText(node, u"Telefon"_s, m_telefon);
    AddText(node, u"Mobil"_s, m_mobil);
    AddText(node, u"Fax"_s, m_fax);
    AddText(node, u"Mail"_s, m_mail);
}

void TNLAddress::Load(const QDomElement& node)
{
    // Each field is overwritten, also by an empty text when its element is missing; nothing of the
    // former address survives a Load.
    TNLNode::Load(node);
    m_name1 = ChildText(node, u"Name1"_s);
    m_name2 = ChildText(node, u"Name2"_s);
    m_strNr = ChildText(node, u"StrNr"_s);
    m_plz = ChildText(node, u"PLZ"_s);
    m_ort = ChildText(node, u"Ort"_s);
    m_telefon = ChildText(node, u"Telefon"_s);
    m_mobil = ChildText(node, u"Mobil"_s);
    m_fax = ChildText(node, u"Fax"_s);
    m_mail = ChildText(node, u"Mail"_s);
}

void TNLAddress::Clear()
{
    for (QString* s : {&m_name1, &m_name2, &m_strNr, &m_plz, &m_ort, &m_telefon, &m_mobil, &m_fax, &m_mail})
        s->clear();
    TNLNode::Clear();
}

// ---- title --------------------------------------------------------------------------------

void TNLTitle::Save(QDomElement& node)
{
    TNLNode::Save(node);
    RemoveChildren(node);
    AddText(node, u"Short"_s, m_short);
    AddText(node, u"Long"_s, m_long);
}

void TNLTitle::Load(const QDomElement& node)
{
    TNLNode::Load(node);
    m_short = ChildText(node, u"Short"_s);
    m_long = ChildText(node, u"Long"_s);
}

void TNLTitle::Clear()
{
    m_short.clear();
    m_long.clear();
    TNLNode::Clear();
}

// ---- title list ---------------------------------------------------------------------------

TNLTitle* TNLTitleList::FindByShort(const QString& text) const
{
    // A linear search in list order, so the earlier of two titles with equal Short wins. The
    // pointer refers to the list's own item and is valid only as long as that item exists.
    for (int i = 0; i < GetCount(); ++i)
        if (SameAsciiCase(GetListItem(i)->Short(), text))
            return GetListItem(i);
    return nullptr;
}

TNLTitle* TNLTitleList::FindByLong(const QString& text) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (SameAsciiCase(GetListItem(i)->Long(), text))
            return GetListItem(i);
    return nullptr;
}

void TNLTitleList::Save(QDomElement& node)
{
    TNLListNode<TNLTitle>::Save(node);
    // Drops any child elements the base call wrote, so that Load, which takes each child element
    // as a title, does not meet foreign ones.
    RemoveChildren(node);
    QDomDocument doc = node.ownerDocument();
    for (int i = 0; i < GetCount(); ++i) {
        QDomElement e = doc.createElement(u"Title"_s);
        node.appendChild(e);
        GetListItem(i)->Save(e);
    }
}

void TNLTitleList::Load(const QDomElement& node)
{
    TNLListNode<TNLTitle>::Load(node);
    // Comes after the base Load so that items present by then do not stay beside the titles read
    // below.
    DeleteAll();
    for (QDomElement e = node.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        Add()->Load(e);
}

// ---- type descriptions --------------------------------------------------------------------

NL_REGISTER_CLASS(TNLAddress, "NLib5Address")
{
    using C = TNLAddress;
    // The stored fields carry an F before the name, while the XML elements and the properties
    // below go without it.
    c.Field(u"FName1", &C::m_name1).IO();
    c.Field(u"FName2", &C::m_name2).IO();
    c.Field(u"FStrNr", &C::m_strNr).IO();
    c.Field(u"FPLZ", &C::m_plz).IO();
    c.Field(u"FOrt", &C::m_ort).IO();
    c.Field(u"FTelefon", &C::m_telefon).IO();
    c.Field(u"FMobil", &C::m_mobil).IO();
    c.Field(u"FFax", &C::m_fax).IO();
    c.Field(u"FMail", &C::m_mail).IO();
    c.Property(u"Name1", &C::Name1, &C::SetName1).Attr<EditAttribute>();
    c.Property(u"Name2", &C::Name2, &C::SetName2).Attr<EditAttribute>();
    c.Property(u"StrNr", &C::StrNr, &C::SetStrNr).Attr<EditAttribute>().Attr<CaptionAttribute>(u"Straße Nr.", u"");
    c.Property(u"PLZ", &C::PLZ, &C::SetPLZ).Attr<EditAttribute>();
    c.Property(u"Ort", &C::Ort, &C::SetOrt).Attr<EditAttribute>();
    c.Property(u"Telefon", &C::Telefon, &C::SetTelefon).Attr<EditAttribute>();
    c.Property(u"Mobil", &C::Mobil, &C::SetMobil).Attr<EditAttribute>();
    c.Property(u"Fax", &C::Fax, &C::SetFax).Attr<EditAttribute>();
    c.Property(u"Mail", &C::Mail, &C::SetMail).Attr<EditAttribute>();
    // This one and TextLine are computed and have no setter, so they can only be read.
    c.Property(u"IsEmpty", &C::IsEmpty);
    c.Property(u"TextLine", &C::TextLine).Attr<CaptionAttribute>(u"Anschrift", u"");
}

NL_REGISTER_CLASS(TNLTitle, "NLib5Address")
{
    using C = TNLTitle;
    c.Field(u"FShort", &C::m_short).IO();
    c.Field(u"FLong", &C::m_long).IO();
    c.Property(u"Short", &C::Short, &C::SetShort).Attr<EditAttribute>();
    c.Property(u"Long", &C::Long, &C::SetLong).Attr<EditAttribute>();
}

// The list has no fields or properties of its own to describe.
NL_REGISTER_CLASS(TNLTitleList, "NLib5Address") {}

} // namespace nlib

NL_INSTANTIATE_LIST_NODE(nlib::TNLTitle)
