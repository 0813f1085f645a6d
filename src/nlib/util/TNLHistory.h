#pragma once

#include <QString>
#include <QStringList>

class QDomElement;

namespace nlib {

enum class TNLHistoryTyp { Unknown, FileName, Path };

/// A most-recently-used list of texts: the first FixCount entries are pinned, below them at
/// most MaxCount unpinned entries, newest first. Entries compare ignoring letter case. A
/// history of file names or folders drops the entries whose file or folder no longer exists
/// whenever it is loaded, assigned or saved. Removing a pinned entry lowers FixCount, so no
/// other entry becomes pinned by it.
class TNLHistory {
public:
    static constexpr int kDefaultMaxCount = 10;

    explicit TNLHistory(TNLHistoryTyp historyTyp = TNLHistoryTyp::Unknown);

    TNLHistoryTyp HistoryTyp() const { return m_historyTyp; }
    int Count() const { return static_cast<int>(m_list.size()); }
    const QStringList& Strings() const { return m_list; }
    QString FirstItem() const { return m_list.isEmpty() ? QString() : m_list.first(); }
    QString LastItem() const { return m_list.isEmpty() ? QString() : m_list.last(); }
    int FixCount() const { return m_fixCount; }
    int MaxCount() const { return m_maxCount; }
    /// Sets the maximum and drops the last unpinned entries beyond it.
    void SetMaxCount(int value);

    /// The entry at index; EStringListError outside the list.
    QString GetItem(int index) const;
    /// Replaces the entry at index; an empty value deletes it. EStringListError outside.
    void SetItem(int index, const QString& value);
    /// Whether the entry at index is pinned.
    bool GetFix(int index) const { return index < m_fixCount; }
    /// Pinning moves the entry directly below the pinned ones and pins it; unpinning moves it
    /// to the last pinned place and unpins it. Nothing for an index outside the list.
    void SetFix(int index, bool value);
    /// The index of the first entry equal to text ignoring letter case, -1 when absent.
    int IndexOf(const QString& text) const;

    /// Puts text on top of the unpinned entries (a pinned one on top of the pinned ones), in
    /// its letter case, removing an equal entry; then trims to the maximum.
    void Add(const QString& text);
    /// Deletes all entries; FixCount stays until the next Add.
    void Clear();
    /// Entries and counts of source, then RemoveMissing.
    void Assign(const TNLHistory& source);

    /// The lines of the UTF-8 text file as entries, then RemoveMissing. File errors propagate.
    void LoadFromFile(const QString& fileName);
    /// RemoveMissing, then the entries as lines of a UTF-8 text file.
    void SaveToFile(const QString& fileName);

    /// Reads the counts from the attributes "FixCount" and "MaxCount" and the entries from the
    /// texts of the child elements, then RemoveMissing.
    void Load(const QDomElement& node);
    /// RemoveMissing, then writes the counts as attributes and each non-empty entry as a child
    /// element "H1", "H2", ...; existing children stay.
    void Save(QDomElement& node);

    /// Deletes the entries naming no existing file (FileName) or folder (Path).
    void RemoveMissing();

private:
    void DeleteEntry(int index);
    void TrimToMax();

    TNLHistoryTyp m_historyTyp;
    QStringList m_list;
    int m_fixCount = 0;
    int m_maxCount = kDefaultMaxCount;
};

} // namespace nlib
