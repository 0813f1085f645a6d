#pragma once

#include <QByteArray>

#include <cstdint>
#include <unordered_map>
#include <vector>

class QBuffer;

namespace nlib {

class TNLBinWriter;
class TNLCustomObject;
class TObject;
class TypeInfo;

/// The records of a document's large parts (its units, such as the modules of a project) as
/// the last write into memory gave them. The next write takes over the record of every unit
/// that has not changed since instead of walking its objects again: a document written after
/// each change (an undo state) costs the units the change touched. The bytes are those a
/// fresh write gives: a record is taken over only while the type table stands exactly as it
/// stood before that record in the last write (so its type numbers mean the same), and the
/// types the record brought in are added in the same order. The records are no copy: they
/// are pieces of the last written bytes, which the cache shares with whoever holds them.
///
/// What changes a unit is told by its owner (Touch, or NoteChange with the object a change
/// notice names); state bits that a user sees (visible, enabled, selected), which objects
/// set without a notice, and content made on first use (NoteSilentChange) are caught for
/// every live cache. Anything the owner cannot place empties the cache (Clear). In the checking mode (on in debug builds) each record that
/// would be taken over is written anew and compared; a difference fails the write naming
/// the unit.
class TNLRecordCache {
public:
    TNLRecordCache();
    ~TNLRecordCache();
    TNLRecordCache(const TNLRecordCache&) = delete;
    TNLRecordCache& operator=(const TNLRecordCache&) = delete;

    /// The unit's next record is written anew.
    void Touch(const TObject* unit);
    /// The unit holding `object` (the object itself or an ancestor node) is touched; when no
    /// unit holds it, every record is written anew.
    void NoteChange(const TNLCustomObject* object);
    /// Every record is written anew; the kept bytes are let go.
    void Clear();

    static bool Checking();
    static void SetChecking(bool on);

    /// The write into `buffer` (from its present end) the cache takes part in, for the scope's
    /// lifetime; a write that fails leaves an empty cache.
    class TWrite {
    public:
        TWrite(TNLRecordCache* cache, QBuffer* buffer);
        ~TWrite();
        /// After the document was written: the records now lie in the buffer's bytes.
        void Done();
        TWrite(const TWrite&) = delete;
        TWrite& operator=(const TWrite&) = delete;

    private:
        TNLRecordCache* m_cache;
        QBuffer* m_buffer;
        qint64 m_start = 0;
        bool m_done = false;
    };

    /// One unit's record, taken over or written; a plain WriteObject when no cache takes part
    /// in the writer's write. `index` is the unit's place among its owner's units.
    static void WriteRecord(TNLBinWriter& writer, TObject* unit, int32_t index);
    /// Whether a write with a cache is under way.
    static bool Active() { return s_current != nullptr; }

    /// Figures of the last write: records taken over and written.
    int32_t Reused() const { return m_reused; }
    int32_t Written() const { return m_written; }

private:
    struct TRecord {
        uint64_t Stamp = 0;
        int32_t Index = -1;
        qint64 Offset = 0; ///< in m_bytes
        qint64 Length = 0;
        int TypesBefore = 0;
        std::vector<const TypeInfo*> Types; ///< brought into the type table, in order
    };
    /// A record of the write under way: its data position until the bytes are there.
    struct TPending {
        const TObject* Unit = nullptr;
        TRecord Record;
        qint64 Position = 0;
        /// Checking: the record that would have been taken over.
        const TRecord* Expected = nullptr;
    };

    void Begin();
    void Finish(const QByteArray& bytes, qint64 start);
    void Write(TNLBinWriter& writer, TObject* unit, int32_t index);
    /// Whether the writer's type table, as far as it goes, stands as the last write's did.
    bool InStep(const TNLBinWriter& writer);
    uint64_t StampOf(const TObject* unit) const;
    void Forget();

    /// The cache of the write under way on this thread.
    static thread_local TNLRecordCache* s_current;

    uint64_t m_generation = 0;
    std::unordered_map<const TObject*, uint64_t> m_stamps;
    std::unordered_map<const TObject*, TRecord> m_records;
    QByteArray m_bytes;
    std::vector<const TypeInfo*> m_order; ///< the last write's type table, as far as records saw it
    // The write under way.
    bool m_writing = false;
    size_t m_checked = 0;
    bool m_outOfStep = false;
    std::vector<const TypeInfo*> m_newOrder;
    std::vector<TPending> m_pending;
    const TNLBinWriter* m_writer = nullptr;
    int32_t m_reused = 0;
    int32_t m_written = 0;

    friend void NoteSilentChange(const TNLCustomObject* object);
};

/// Tells every live cache that the object (and so the unit holding it) changes, or may change,
/// without a change notice: a state bit a user sees, content made or filled on first use.
void NoteSilentChange(const TNLCustomObject* object);

} // namespace nlib
