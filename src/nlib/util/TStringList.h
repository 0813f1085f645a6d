#pragma once

#include "nlib/util/Exception.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace nlib {

/// An index outside a string list; the message is cListIndexError.
class EStringListError : public Exception {
public:
    using Exception::Exception;
};

/// A string list: texts with one associated object each (not owned), in the
/// order added; duplicates allowed; comparisons ignore case unless CaseSensitive is set.
/// Entries of the form "name=value" are read and written through Names, Values and friends.
class TStringList {
public:
    int Count() const { return static_cast<int>(m_strings.size()); }
    const QString& Strings(int index) const;
    void SetStrings(int index, const QString& s);
    void* Objects(int index) const;
    void SetObjects(int index, void* object);

    int Add(const QString& s) { return AddObject(s, nullptr); }
    int AddObject(const QString& s, void* object);
    void Insert(int index, const QString& s) { InsertObject(index, s, nullptr); }
    /// 0 <= index <= Count.
    void InsertObject(int index, const QString& s, void* object);
    void Delete(int index);
    void Clear();
    /// The first entry equal to `s` (case as CaseSensitive says), -1 when none.
    int IndexOf(QStringView s) const;
    /// The first entry whose name equals `name`, -1 when none.
    int IndexOfName(QStringView name) const;

    bool CaseSensitive() const { return m_caseSensitive; }
    void SetCaseSensitive(bool on) { m_caseSensitive = on; }

    /// Every entry followed by CR LF. Setting splits at CR LF, CR or LF; a final break adds
    /// no empty entry.
    QString Text() const;
    void SetText(QStringView text);
    /// Entries separated by ","; an entry that holds a blank, a comma, a quote or a control
    /// character is enclosed in '"' with inner quotes doubled; empty entries stay empty ("a,,b"),
    /// except a list of one empty entry, which gives "\"\"". Setting reads the same form; blanks
    /// outside quotes separate entries too. U+0000 is an ordinary character of an entry (written
    /// quoted as a control character, read as part of the entry also unquoted).
    QString CommaText() const;
    void SetCommaText(QStringView text);

    /// The part before the first "=", empty when the entry has none.
    QString Names(int index) const;
    /// The part before the first "=", the whole entry when it has none.
    QString KeyNames(int index) const;
    /// The part after the first "=" of the entry named `name`; empty when there is none.
    QString Values(QStringView name) const;
    /// Sets "name=value", adding the entry when missing; an empty value deletes the entry.
    void SetValues(QStringView name, const QString& value);
    /// The part after the first "=", empty when the entry has none or the index is negative.
    QString ValueFromIndex(int index) const;
    /// Sets the entry to its key, "=" and the value; an empty value deletes the entry. A negative
    /// index (a name IndexOfName did not find) adds the entry "=" + value; with an empty value
    /// it does nothing.
    void SetValueFromIndex(int index, const QString& value);

    const QStringList& ToStringList() const { return m_strings; }

    /// An update bracket around a batch of changes. Brackets nest: the list is in an update
    /// while UpdateCount is above 0. An EndUpdate without BeginUpdate does nothing.
    void BeginUpdate() { ++m_updateCount; }
    void EndUpdate()
    {
        if (m_updateCount > 0)
            --m_updateCount;
    }
    int UpdateCount() const { return m_updateCount; }

private:
    void Check(int index) const;
    Qt::CaseSensitivity Cs() const { return m_caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive; }

    QStringList m_strings;
    QList<void*> m_objects;
    bool m_caseSensitive = false;
    int m_updateCount = 0;
};

/// Holds an update bracket of the list for its own lifetime, so that it ends on a throw too.
class TStringListUpdate {
public:
    explicit TStringListUpdate(TStringList& list) : m_list(list) { m_list.BeginUpdate(); }
    ~TStringListUpdate() { m_list.EndUpdate(); }
    TStringListUpdate(const TStringListUpdate&) = delete;
    TStringListUpdate& operator=(const TStringListUpdate&) = delete;

private:
    TStringList& m_list;
};

} // namespace nlib
