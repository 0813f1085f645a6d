#pragma once

#include "nlib/core/TNLOwner.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QDomElement;

namespace nlib {
class TNLCustomListNode;
}

namespace tdb40 {

class TTDB30ImportHandler;

/// A pair of an object's number in the earlier database's export and its new link ID.
struct TTDBIDPair {
    uint32_t TDB30ID = 0;
    int64_t TDB40ID = 0;
};

/// Admits an export entry into an import (true) or skips it.
using TTDB30Filter = bool (*)(const QDomElement& xmlNode);

/// The import operation of a database class: it reads its own values from the handler's
/// current entry. A class that does not derive from it keeps its defaults when imported; the
/// most derived override is the one called.
class ITDB30Importable {
public:
    virtual void TDB30Import(TTDB30ImportHandler& importHandler) = 0;

protected:
    ~ITDB30Importable() = default;
};

/// Fills database lists from the XML export of the earlier database generation: one list per
/// Import, from the entries carrying the list's path; every imported linked object leaves the
/// pair of its old and new ID, through which later entries resolve their references.
class TTDB30ImportHandler {
public:
    /// Bound on the export file, checked before it is parsed.
    static constexpr qint64 kMaxFileSize = qint64(256) * 1024 * 1024;

    /// Reads the export. A missing, oversized or malformed file raises (a malformed one names
    /// line and column); no handler results.
    TTDB30ImportHandler(nlib::TNLOwner* owner, const QString& fileName);
    ~TTDB30ImportHandler();

    TTDB30ImportHandler(const TTDB30ImportHandler&) = delete;
    TTDB30ImportHandler& operator=(const TTDB30ImportHandler&) = delete;

    /// Appends to the list one new item for every entry whose "Path" equals path exactly and
    /// that the filter admits, records its ID pair and lets the item import its values. An
    /// error stops the import with " (Zeile %d)" of the entry added; items appended so far stay.
    void Import(nlib::TNLCustomListNode* list, const QString& path, TTDB30Filter filter = nullptr);
    /// The link ID recorded for the export ID; 0 when none is.
    int64_t GetTDB40ID(int32_t id) const;
    const std::vector<TTDBIDPair>& IDDictionary() const { return m_idDictionary; }
    int32_t IDCount() const { return m_idCount; }

    /// The text of the current entry's first child element of that name; raises
    /// "Feld \"%s\" nicht gefunden" when there is none.
    QString ReadString(const QString& name) const;
    /// True when the current entry has a child element of that name, for the keys that older
    /// exports leave out.
    bool HasField(const QString& name) const;
    /// EConvertError for a text that is no decimal integer.
    int32_t ReadInteger(const QString& name) const;
    /// With the process's number format settings; EConvertError for a text that is no number.
    double ReadDouble(const QString& name) const;
    /// True only for "Ja".
    bool ReadBoolean(const QString& name) const;
    /// The object the reference names when it was imported earlier and is a T; else nullptr
    /// (also for numbers below 1).
    template<class T>
    T* ReadObject(const QString& name) const
    {
        return dynamic_cast<T*>(ReadObjectAny(name));
    }

private:
    nlib::TNLCustomObject* ReadObjectAny(const QString& name) const;

    struct TXml;
    nlib::TNLOwner* m_owner;
    std::unique_ptr<TXml> m_xml;
    int32_t m_idCount = 0;
    std::vector<TTDBIDPair> m_idDictionary;
    QHash<uint32_t, int64_t> m_idIndex; // the first pair of each ID
};

} // namespace tdb40
