/*
 * Keeps a list of recent texts divided by one number: indices below m_fixCount are pinned, the
 * others follow, with Add putting its text first among them. Insertions, deletions and moves
 * therefore have to keep that number in step with the list, and Add and SetMaxCount cut surplus
 * entries from the end. Loading, assigning and saving go through RemoveMissing, so a save can also
 * shorten the list in memory. The XML form carries both counts, the text file only the entries.
 */
#include "nlib/util/TNLHistory.h"

#include "nlib/util/TStringList.h"
#include "nlib/util/Format.h"
#include "nlib/util/NLib5FileUtils.h"
#include "nlib/util/StrToNumber.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

// The entries are a string list: its index error.
[[noreturn]] void ThrowListIndexError(int index)
{
    throw EStringListError(Format(cListIndexError, {index}));
}

// Lines separated by CR LF, LF or CR; a line break at the end starts no further line.
QStringList HistorySplitLines(const QString& text)
{
    // CR LF counts as one break and an empty line stays an entry: "a\r\n\nb\n" gives "a", "" and
    // "b".
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

} // namespace

TNLHistory::TNLHistory(TNLHistoryTyp historyTyp) : m_historyTyp(historyTyp) {}

void TNLHistory::SetMaxCount(int value)
{
    m_maxCount = value;
    TrimToMax();
}

void TNLHistory::TrimToMax()
{
    // Only unpinned entries are dropped, whatever maximum a settings file brings.
    const int64_t limit = static_cast<int64_t>(m_maxCount) + m_fixCount;
    // The 64-bit sum cannot overflow when the maximum is near the int limit. A maximum of -3 with
    // 2 pinned entries gives the limit -1; the second test then stops the loop at the 2 pinned
    // ones.
    while (Count() > limit && Count() > m_fixCount)
        m_list.removeLast();
}

QString TNLHistory::GetItem(int index) const
{
    if (index < 0 || index >= Count())
        ThrowListIndexError(index);
    return m_list.at(index);
}

void TNLHistory::SetItem(int index, const QString& value)
{
    if (index < 0 || index >= Count())
        ThrowListIndexError(index);
    if (value.isEmpty())
        DeleteEntry(index);
    else
        m_list[index] = value;
}

void TNLHistory::DeleteEntry(int index)
{
    m_list.removeAt(index);
    // Losing a pinned entry moves the border: with 2 pinned, deleting index 0 leaves a count of 1,
    // and the entry from index 1 is still pinned at index 0.
    if (index < m_fixCount)
        --m_fixCount;
}

void TNLHistory::SetFix(int index, bool value)
{
    if (index < 0 || index >= Count())
        return;
    // A count left above the entries (after Clear or from a file) would move an entry past
    // the end of the list.
    m_fixCount = std::clamp(m_fixCount, 0, Count());
    const bool fixed = GetFix(index);
    if (value && !fixed) {
        // With 2 pinned, pinning index 4 moves it to index 2 and the count becomes 3. Unpinning
        // index 0 of 3 moves it to index 2, just outside the new count of 2.
        m_list.move(index, m_fixCount);
        ++m_fixCount;
    } else if (!value && fixed) {
        m_list.move(index, m_fixCount - 1);
        --m_fixCount;
    }
}

int TNLHistory::IndexOf(const QString& text) const
{
    for (int i = 0; i < Count(); ++i)
        if (m_list.at(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void TNLHistory::Add(const QString& text)
{
    m_fixCount = std::clamp(m_fixCount, 0, Count());
    const int i = IndexOf(text);
    if (i < 0) {
        m_list.insert(m_fixCount, text);
    } else {
        m_list.removeAt(i); // a move, the pinned count stays
        // Inserting text instead of moving the old entry takes over the new letter case. With 2
        // pinned, a match at index 3 comes back at 2, a match at index 1 comes back at 0.
        m_list.insert(i < m_fixCount ? 0 : m_fixCount, text);
    }
    SetMaxCount(m_maxCount);
}

void TNLHistory::Clear()
{
    m_list.clear();
}

void TNLHistory::Assign(const TNLHistory& source)
{
    m_list = source.m_list;
    m_fixCount = source.m_fixCount;
    m_maxCount = source.m_maxCount;
    // The kind is not copied, so this history's own kind decides which entries count as missing.
    RemoveMissing();
}

void TNLHistory::LoadFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(Format(u"Datei \"%s\" kann nicht geöffnet werden. %s", {fileName, file.errorString()}));
    m_list = HistorySplitLines(QString::fromUtf8(file.readAll()));
    RemoveMissing();
}

void TNLHistory::SaveToFile(const QString& fileName)
{
    RemoveMissing();
    QByteArray bytes;
    for (const QString& entry : m_list) {
        bytes += entry.toUtf8();
        bytes += '\n';
    }
    ReplaceFileContent(fileName, bytes);
}

void TNLHistory::Load(const QDomElement& node)
{
    m_list.clear();
    m_fixCount = std::max(0, StrToIntDef(node.attribute(u"FixCount"_s), 0));
    m_maxCount = StrToIntDef(node.attribute(u"MaxCount"_s), kDefaultMaxCount);
    for (QDomElement child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        m_list.append(child.text());
    RemoveMissing();
}

void TNLHistory::Save(QDomElement& node)
{
    RemoveMissing();
    node.setAttribute(u"FixCount"_s, QString::number(m_fixCount));
    node.setAttribute(u"MaxCount"_s, QString::number(m_maxCount));
    QDomDocument doc = node.ownerDocument();
    int written = 0;
    for (const QString& entry : std::as_const(m_list)) {
        if (entry.isEmpty())
            continue;
        // The number counts written entries, so "a", "", "b" become H1 and H2. Load goes by
        // element order and does not look at these names.
        QDomElement child = doc.createElement(u"H"_s + QString::number(++written));
        child.appendChild(doc.createTextNode(entry));
        node.appendChild(child);
    }
}

void TNLHistory::RemoveMissing()
{
    if (m_historyTyp == TNLHistoryTyp::Unknown)
        return;
    // Runs backwards because a deletion shifts the later entries down, and a forward walk would
    // skip the one after it.
    for (int i = Count() - 1; i >= 0; --i) {
        const QFileInfo info(m_list.at(i)); // follows symbolic links
        const bool exists = m_historyTyp == TNLHistoryTyp::FileName ? info.isFile() : info.isDir();
        if (!exists)
            DeleteEntry(i);
    }
}

} // namespace nlib
