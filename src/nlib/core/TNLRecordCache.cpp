#include "nlib/core/TNLRecordCache.h"

#include "nlib/core/ENLIOException.h"
#include "nlib/core/TNLBinIOSystemHeader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLTypeDefList.h"
#include "nlib/util/NLib5Utils.h"

#include <QBuffer>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>

namespace nlib {

using namespace Qt::StringLiterals;

namespace {

#ifdef NDEBUG
bool g_checking = false;
#else
bool g_checking = true;
#endif

/// The caches alive, for the state bits objects set without a notice.
struct TLiveCaches {
    std::mutex Mutex;
    std::vector<TNLRecordCache*> Caches;
};

TLiveCaches& LiveCaches()
{
    static TLiveCaches live;
    return live;
}

/// How many live caches hold records: state bits set while none does cost nothing more.
std::atomic<int> g_holding{0};

/// The node above an object, none for an object that is no node.
const TNLCustomObject* Above(const TNLCustomObject* object)
{
    const auto* node = dynamic_cast<const TNLCustomNode*>(object);
    return node ? node->Parent() : nullptr;
}

uint16_t Word(const char* at)
{
    uint16_t v;
    std::memcpy(&v, at, 2);
    return v;
}

uint32_t Longword(const char* at)
{
    uint32_t v;
    std::memcpy(&v, at, 4);
    return v;
}

/// Where the data block's content starts in a written stream whose system header begins at
/// `start`; -1 when the blocks in front of it do not read as such.
qint64 DataStart(const QByteArray& bytes, qint64 start)
{
    qint64 at = start;
    for (int block = 0; block < 8; ++block) {
        if (at < 0 || at + 6 > bytes.size())
            return -1;
        const uint16_t tag = Word(bytes.constData() + at);
        const qint64 size = Longword(bytes.constData() + at + 2);
        if (tag == BinTag::Data)
            return at + 6 + size == bytes.size() ? at + 6 : -1;
        if (tag != BinTag::SystemHeader && tag != BinTag::ApplHeader && tag != BinTag::TypeDef)
            return -1;
        at += 6 + size;
    }
    return -1;
}

} // namespace

thread_local TNLRecordCache* TNLRecordCache::s_current = nullptr;

TNLRecordCache::TNLRecordCache()
{
    TLiveCaches& live = LiveCaches();
    std::lock_guard lock(live.Mutex);
    live.Caches.push_back(this);
}

TNLRecordCache::~TNLRecordCache()
{
    Forget();
    if (s_current == this)
        s_current = nullptr;
    TLiveCaches& live = LiveCaches();
    std::lock_guard lock(live.Mutex);
    std::erase(live.Caches, this);
}

bool TNLRecordCache::Checking() { return g_checking; }
void TNLRecordCache::SetChecking(bool on) { g_checking = on; }

void TNLRecordCache::Touch(const TObject* unit)
{
    if (m_stamps.contains(unit))
        m_stamps[unit] = ++m_generation;
}

void TNLRecordCache::NoteChange(const TNLCustomObject* object)
{
    for (const TNLCustomObject* o = object; o; o = Above(o))
        if (m_records.contains(o)) {
            Touch(o);
            return;
        }
    Clear();
}

void TNLRecordCache::Clear()
{
    Forget();
    m_stamps.clear();
}

void TNLRecordCache::Forget()
{
    if (!m_records.empty())
        --g_holding;
    m_records.clear();
    m_bytes = QByteArray();
    m_order.clear();
}

uint64_t TNLRecordCache::StampOf(const TObject* unit) const
{
    const auto it = m_stamps.find(unit);
    return it == m_stamps.end() ? 0 : it->second;
}

void NoteSilentChange(const TNLCustomObject* object)
{
    if (g_holding.load(std::memory_order_relaxed) == 0)
        return;
    TLiveCaches& live = LiveCaches();
    std::lock_guard lock(live.Mutex);
    for (TNLRecordCache* cache : live.Caches) {
        if (cache->m_records.empty())
            continue;
        for (const TNLCustomObject* o = object; o; o = Above(o))
            if (cache->m_records.contains(o)) {
                cache->Touch(o);
                break;
            }
    }
}

// ---- one write ---------------------------------------------------------------------------------

TNLRecordCache::TWrite::TWrite(TNLRecordCache* cache, QBuffer* buffer) : m_cache(cache), m_buffer(buffer)
{
    // Only a write that nothing else is under way in, into memory that takes the content at
    // its end: the records are found in the buffer's bytes afterwards.
    if (!m_cache || !m_buffer || s_current || m_buffer->pos() != m_buffer->size()) {
        m_cache = nullptr;
        return;
    }
    m_start = m_buffer->pos();
    m_cache->Begin();
}

TNLRecordCache::TWrite::~TWrite()
{
    if (!m_cache)
        return;
    if (s_current == m_cache)
        s_current = nullptr;
    m_cache->m_writing = false;
    m_cache->m_pending.clear();
    if (!m_done)
        m_cache->Clear();
}

void TNLRecordCache::TWrite::Done()
{
    if (!m_cache)
        return;
    s_current = nullptr;
    m_cache->m_writing = false;
    m_done = true;
    m_cache->Finish(m_buffer->buffer(), m_start);
}

void TNLRecordCache::Begin()
{
    s_current = this;
    m_writing = true;
    m_checked = 0;
    m_outOfStep = false;
    m_newOrder.clear();
    m_pending.clear();
    m_reused = m_written = 0;
}

bool TNLRecordCache::InStep(const TNLBinWriter& writer)
{
    if (m_outOfStep)
        return false;
    const TNLTypeDefList& list = writer.TypeDefList();
    for (; m_checked < size_t(list.GetCount()); ++m_checked)
        if (m_checked >= m_order.size() || list.GetTypeDef(int(m_checked))->RttiType() != m_order[m_checked]) {
            m_outOfStep = true;
            return false;
        }
    return true;
}

void TNLRecordCache::WriteRecord(TNLBinWriter& writer, TObject* unit, int32_t index)
{
    // The plain binary writer builds its content in memory: its positions are those of the
    // data block. A compressing writer, or a writer of another write, writes plainly.
    TNLRecordCache* cache = s_current;
    if (!cache || !unit || &writer.ClassType() != &TNLBinWriter::StaticType()
        || (!cache->m_pending.empty() && cache->m_writer != &writer)) {
        writer.WriteObject(unit);
        return;
    }
    cache->m_writer = &writer;
    cache->Write(writer, unit, index);
}

void TNLRecordCache::Write(TNLBinWriter& writer, TObject* unit, int32_t index)
{
    TNLTypeDefList& list = writer.TypeDefList();
    const bool inStep = InStep(writer);
    const int before = list.GetCount();
    if (!m_stamps.contains(unit))
        m_stamps[unit] = ++m_generation;
    const uint64_t stamp = m_stamps[unit];
    const auto it = m_records.find(unit);
    const TRecord* old = inStep && it != m_records.end() && it->second.Stamp == stamp && it->second.Index == index
                                 && it->second.TypesBefore == before && !m_bytes.isEmpty()
                             ? &it->second
                             : nullptr;
    TPending pending;
    pending.Unit = unit;
    pending.Position = writer.Position();
    if (old && !g_checking) {
        writer.WriteBuffer(m_bytes.constData() + old->Offset, old->Length);
        for (const TypeInfo* type : old->Types)
            list.GetOrAddTypeDef(*type);
        // The same types were new at the same place of the same table: they come in again at
        // the same numbers.
        if (list.GetCount() != before + int(old->Types.size()))
            writer.Check(false, u"the type table of a record taken over went out of step"_s);
        pending.Record = *old;
        ++m_reused;
    } else {
        writer.WriteObject(unit);
        pending.Record.Stamp = stamp;
        pending.Record.Index = index;
        pending.Record.TypesBefore = before;
        for (int i = before; i < list.GetCount(); ++i)
            pending.Record.Types.push_back(list.GetTypeDef(i)->RttiType());
        pending.Expected = old;
        ++m_written;
    }
    pending.Record.Length = writer.Position() - pending.Position;
    m_pending.push_back(std::move(pending));
    for (size_t i = m_newOrder.size(); i < size_t(list.GetCount()); ++i)
        m_newOrder.push_back(list.GetTypeDef(int(i))->RttiType());
}

void TNLRecordCache::Finish(const QByteArray& bytes, qint64 start)
{
    std::vector<TPending> pending = std::move(m_pending);
    m_pending.clear();
    m_writer = nullptr;
    const qint64 data = DataStart(bytes, start);
    bool placed = data >= 0;
    for (const TPending& p : pending)
        placed = placed && p.Position >= 0 && data + p.Position + p.Record.Length <= bytes.size();
    if (!placed) {
        Clear();
        return;
    }
    QStringList differing;
    for (const TPending& p : pending)
        if (p.Expected
            && (p.Expected->Length != p.Record.Length
                || std::memcmp(m_bytes.constData() + p.Expected->Offset, bytes.constData() + data + p.Position,
                               size_t(p.Record.Length))
                       != 0))
            differing.append(Format(u"%d (%s)", {p.Record.Index, p.Unit->ClassName()}));
    if (!differing.isEmpty()) {
        Clear();
        throw ENLIOException(Format(u"Write Error: a record taken over from the last write differs from the record "
                                    u"written anew: unit %s",
                                    {differing.join(u", "_s)}));
    }
    if (!m_records.empty())
        --g_holding;
    m_records.clear();
    std::unordered_map<const TObject*, uint64_t> stamps;
    for (TPending& p : pending) {
        p.Record.Offset = data + p.Position;
        // A unit touched after its record was written keeps the newer stamp.
        stamps[p.Unit] = m_stamps[p.Unit];
        m_records[p.Unit] = std::move(p.Record);
    }
    // A unit not written this time is gone: its place may be taken by a new one.
    m_stamps = std::move(stamps);
    if (!m_records.empty())
        ++g_holding;
    m_bytes = bytes;
    m_order = std::move(m_newOrder);
    m_newOrder.clear();
}

} // namespace nlib
