/*
 * Keeps texts and object pointers in two parallel lists: index i in one belongs to index i in the
 * other, so a step that adds or removes an entry must do so in both. Check guards indexed access
 * and throws before either list is changed. The name and value methods build on this: IndexOfName
 * finds the entry, which is then split at its first "=". Text and CommaText join the entries into
 * one string; their setters empty the list first and refill it through Add, so the objects held
 * before are gone from it and the new entries have none.
 */
#include "nlib/util/TStringList.h"

#include "nlib/util/Format.h"

namespace nlib {

void TStringList::Check(int index) const
{
    if (index < 0 || index >= Count())
        throw EStringListError(Format(cListIndexError, {index}));
}

// The reference points into the list itself; take a copy before changing the list if the text is
// still needed afterwards.
const QString& TStringList::Strings(int index) const
{
    Check(index);
    return m_strings[index];
}

void TStringList::SetStrings(int index, const QString& s)
{
    Check(index);
    m_strings[index] = s;
}

void* TStringList::Objects(int index) const
{
    Check(index);
    return m_objects[index];
}

void TStringList::SetObjects(int index, void* object)
{
    Check(index);
    m_objects[index] = object;
}

int TStringList::AddObject(const QString& s, void* object)
{
    m_strings.append(s);
    m_objects.append(object);
    return Count() - 1;
}

void TStringList::InsertObject(int index, const QString& s, void* object)
{
    // Check would be too strict here, since Count itself is a valid place: with 3 entries, index 3
    // appends and index 4 throws.
    if (index < 0 || index > Count())
        throw EStringListError(Format(cListIndexError, {index}));
    m_strings.insert(index, s);
    m_objects.insert(index, object);
}

void TStringList::Delete(int index)
{
    Check(index);
    m_strings.removeAt(index);
    m_objects.removeAt(index);
}

void TStringList::Clear()
{
    m_strings.clear();
    m_objects.clear();
}

int TStringList::IndexOf(QStringView s) const
{
    for (int i = 0; i < Count(); ++i)
        if (QStringView(m_strings[i]).compare(s, Cs()) == 0)
            return i;
    return -1;
}

int TStringList::IndexOfName(QStringView name) const
{
    for (int i = 0; i < Count(); ++i) {
        const qsizetype eq = m_strings[i].indexOf(u'=');
        // An entry without "=" never matches, even if its whole text equals the name. An entry
        // "=x" is found under the empty name.
        if (eq >= 0 && QStringView(m_strings[i]).left(eq).compare(name, Cs()) == 0)
            return i;
    }
    return -1;
}

QString TStringList::Text() const
{
    QString out;
    for (const QString& s : m_strings) {
        out += s;
        out += u"\r\n";
    }
    return out;
}

void TStringList::SetText(QStringView text)
{
    Clear();
    qsizetype start = 0;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            Add(text.mid(start, i - start).toString());
            // CR LF counts as one break: in "a\r\n\r\nb" the LF is stepped over together with its
            // CR, which gives "a", "" and "b" rather than extra empty entries.
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    if (start < n)
        Add(text.mid(start).toString());
}

QString TStringList::CommaText() const
{
    // A lone empty entry needs the quotes, or the text would read back as no entry at all.
    if (Count() == 1 && m_strings[0].isEmpty())
        return QStringLiteral("\"\"");
    QString out;
    for (int i = 0; i < Count(); ++i) {
        if (i > 0)
            out += u',';
        const QString& s = m_strings[i];
        // Quoted when it holds a blank, a control character (U+0000 too), a quote or a comma.
        bool quote = false;
        for (QChar c : s)
            if (c.unicode() <= u' ' || c == u',' || c == u'"') {
                quote = true;
                break;
            }
        if (quote) {
            out += u'"';
            // The entry a "b" is written as "a ""b""", the form SetCommaText turns back into the
            // same text.
            out += QString(s).replace(QStringLiteral("\""), QStringLiteral("\"\""));
            out += u'"';
        } else {
            out += s;
        }
    }
    return out;
}

void TStringList::SetCommaText(QStringView text)
{
    Clear();
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto skipBlanks = [&]() {
        while (i < n && text[i].unicode() <= u' ' && text[i].unicode() > 0)
            ++i;
    };
    skipBlanks();
    // Each pass takes one entry and the comma behind it, if there is one. In "a,,b" the second
    // pass starts on a comma, reads nothing and so adds the empty entry.
    while (i < n) {
        QString item;
        if (text[i] == u'"') {
            ++i;
            // A doubled quote gives one quote and a single one ends the entry; without a closing
            // quote the entry runs to the end of the text.
            while (i < n) {
                if (text[i] == u'"') {
                    if (i + 1 < n && text[i + 1] == u'"') {
                        item += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text[i++];
            }
        } else {
            // U+0000 is an ordinary character of an entry: neither a blank nor an end.
            while (i < n && (text[i].unicode() > u' ' || text[i].unicode() == 0) && text[i] != u',')
                item += text[i++];
        }
        Add(item);
        skipBlanks();
        if (i < n && text[i] == u',') {
            ++i;
            if (i == n)
                Add(QString()); // a comma at the very end stands for an empty last entry
            skipBlanks();
        }
    }
}

QString TStringList::Names(int index) const
{
    const QString& s = Strings(index);
    const qsizetype eq = s.indexOf(u'=');
    return eq < 0 ? QString() : s.left(eq);
}

QString TStringList::KeyNames(int index) const
{
    const QString& s = Strings(index);
    const qsizetype eq = s.indexOf(u'=');
    return eq < 0 ? s : s.left(eq);
}

QString TStringList::Values(QStringView name) const
{
    const int i = IndexOfName(name);
    return i < 0 ? QString() : ValueFromIndex(i);
}

void TStringList::SetValues(QStringView name, const QString& value)
{
    const int i = IndexOfName(name);
    if (value.isEmpty()) {
        if (i >= 0)
            Delete(i);
        return;
    }
    // The name is stored as passed in: with case ignored, setting "KEY" to "2" turns "Key=1" into
    // "KEY=2". The entry keeps its position and its object.
    const QString entry = name.toString() + u'=' + value;
    if (i < 0)
        Add(entry);
    else
        m_strings[i] = entry;
}

QString TStringList::ValueFromIndex(int index) const
{
    if (index < 0)
        return QString(); // so that ValueFromIndex(IndexOfName(name)) is safe for a missing name
    const QString& s = Strings(index);
    const qsizetype eq = s.indexOf(u'=');
    // Only the first "=" separates, so "a=b=c" gives "b=c".
    return eq < 0 ? QString() : s.mid(eq + 1);
}

void TStringList::SetValueFromIndex(int index, const QString& value)
{
    if (value.isEmpty()) {
        if (index >= 0)
            Delete(index);
        return;
    }
    if (index < 0)
        index = Add(QString()); // a missing entry (IndexOfName gave -1) is added, without a name
    Check(index);
    // KeyNames rather than Names, so that an entry without "=" keeps its text as the key: "abc"
    // with the value "5" becomes "abc=5".
    m_strings[index] = KeyNames(index) + u'=' + value;
}

} // namespace nlib
