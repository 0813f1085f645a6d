/*
 * Loads an export file into a DOM tree and turns its entries into list items, one Import call per
 * path. Import makes each entry in turn the current one, and the Read functions that an item calls
 * from TDB30Import look only at that entry. The ID pairs gathered on the way last as long as the
 * handler, so a list must be imported before the lists that refer to its objects.
 */
#include "tdb40/types/TDB30Import.h"

#include "nlib/core/TNLCustomListNode.h"
#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"
#include "nlib/util/NLib5FileUtils.h"
#include "nlib/util/StrToNumber.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

// Keeps the DOM types out of the header. The elements are handles into the tree of doc, and
// current is null until the first Import, so ReadString raises and HasField is false before then.
struct TTDB30ImportHandler::TXml {
    QDomDocument doc;
    QDomElement root;
    QDomElement current;
};

TTDB30ImportHandler::TTDB30ImportHandler(TNLOwner* owner, const QString& fileName)
    : m_owner(owner), m_xml(std::make_unique<TXml>())
{
    QFile file(fileName);
    if (!file.exists())
        throw EFOpenError(Format(u"Die Datei\r\n\"%s\"\r\nexistiert nicht.", {fileName}));
    // Refused before a byte is read: the parser holds the whole tree in memory.
    if (QFileInfo(fileName).size() > kMaxFileSize)
        throw Exception(Format(u"Datei \"%s\" ist größer als %d MiB", {fileName, int(kMaxFileSize >> 20)}));
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(Format(u"Datei \"%s\" kann nicht geöffnet werden. %s", {fileName, file.errorString()}));
    // QDomDocument loads no external entity and keeps its cap on entity expansion.
    QString message;
    int line = 0;
    int column = 0;
    if (!m_xml->doc.setContent(&file, &message, &line, &column))
        throw Exception(Format(u"Fehler in Datei \"%s\", Zeile %d, Spalte %d: %s", {fileName, line, column, message}));
    if (m_xml->doc.documentElement().isNull())
        throw Exception(Format(u"Datei \"%s\" leer", {fileName}));
    m_xml->root = m_xml->doc.documentElement();
}

// Defined here because unique_ptr can delete a TXml only where that type is complete.
TTDB30ImportHandler::~TTDB30ImportHandler() = default;

void TTDB30ImportHandler::Import(TNLCustomListNode* list, const QString& path, TTDB30Filter filter)
{
    // The entries are taken once, in document order.
    std::vector<QDomElement> entries;
    // Only the direct children of the root count as entries; deeper elements are reached solely as
    // fields.
    for (QDomElement e = m_xml->root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        entries.push_back(e);
    for (const QDomElement& entry : entries) {
        m_xml->current = entry;
        // The presence test keeps an entry without the attribute from matching an empty path.
        if (!entry.hasAttribute(u"Path"_s) || entry.attribute(u"Path"_s) != path)
            continue;
        if (filter && !filter(entry))
            continue;
        try {
            // Parsed before Add, so an unreadable ID leaves no empty item in the list.
            const int32_t id = StrToInt(entry.attribute(u"ID"_s));
            TNLCustomNode* item = list->Add();
            if (!item)
                continue;
            const int64_t linkID = item->LinkID();
            if (linkID != 0) {
                // The pairs span all Import calls of this handler, so an ID may occur once among
                // the linked objects of all lists, not once per list. Items with link ID 0 are
                // neither checked nor recorded, yet still import their values.
                if (GetTDB40ID(id) != 0)
                    throw Exception(Format(u"TDB30ID %d existiert bereits", {id}));
                m_idDictionary.push_back({uint32_t(id), linkID});
                ++m_idCount;
                if (!m_idIndex.contains(uint32_t(id)))
                    m_idIndex.insert(uint32_t(id), linkID);
            }
            // The pair is recorded by now, so an entry can resolve a reference to itself.
            if (auto* importable = dynamic_cast<ITDB30Importable*>(item))
                importable->TDB30Import(*this);
        } catch (Exception& e) {
            // The message is changed through the reference and the bare throw passes on the same
            // object, so the caller still sees the original exception type.
            e.SetMessage(e.Message() + Format(u" (Zeile %d)", {entry.lineNumber()}));
            throw;
        }
    }
}

int64_t TTDB30ImportHandler::GetTDB40ID(int32_t id) const
{
    // 0 can mean "not found" because only nonzero link IDs are stored.
    return m_idIndex.value(uint32_t(id), 0);
}

QString TTDB30ImportHandler::ReadString(const QString& name) const
{
    // An empty element yields an empty text; only a missing one raises.
    const QDomElement e = m_xml->current.firstChildElement(name);
    if (e.isNull())
        throw Exception(Format(u"Feld \"%s\" nicht gefunden", {name}));
    return e.text();
}

bool TTDB30ImportHandler::HasField(const QString& name) const { return !m_xml->current.firstChildElement(name).isNull(); }

int32_t TTDB30ImportHandler::ReadInteger(const QString& name) const { return StrToInt(ReadString(name)); }

double TTDB30ImportHandler::ReadDouble(const QString& name) const
{
    return StrToFloat(ReadString(name), DefaultFormatSettings());
}

// The comparison is exact: "ja" gives false, while a missing field still raises.
bool TTDB30ImportHandler::ReadBoolean(const QString& name) const { return ReadString(name) == u"Ja"; }

TNLCustomObject* TTDB30ImportHandler::ReadObjectAny(const QString& name) const
{
    const int32_t id = ReadInteger(name);
    // A stored 0 thus means "no reference" and gives nullptr without a lookup, whereas a missing
    // or non-numeric field raises in ReadInteger.
    if (id < 1)
        return nullptr;
    const int64_t linkID = GetTDB40ID(id);
    if (linkID == 0 || !m_owner)
        return nullptr;
    return m_owner->GetObj(linkID);
}

} // namespace tdb40
