#pragma once

#include <QByteArray>

#include <memory>
#include <vector>

class QIODevice;

namespace nlib {

/// One snapshot: a copy of the bytes of a stream.
class TNLHistoryItem {
public:
    /// Copies the whole stream from its beginning; afterwards the source stands at 0.
    explicit TNLHistoryItem(QIODevice& stream);
    /// Takes the bytes over (no copy while nobody else holds them).
    explicit TNLHistoryItem(QByteArray bytes) : m_stream(std::move(bytes)) {}
    const QByteArray& Bytes() const { return m_stream; }
    /// The bytes taken out; the item holds none afterwards.
    QByteArray TakeBytes() { return std::move(m_stream); }

private:
    QByteArray m_stream;
};

/// Undo and redo over whole snapshots of a document: at most MaxCount earlier and MaxCount
/// later states beside the present one. Knows nothing of the objects, only their bytes.
class TNLStreamHistory {
public:
    explicit TNLStreamHistory(int maxCount);
    ~TNLStreamHistory();

    int MaxCount() const { return m_maxCount; }
    bool CanUndo() const { return m_undoList[0] != nullptr; }
    bool CanRedo() const { return m_redoList[0] != nullptr; }
    /// The bytes Undo (Redo) would restore next, nullptr when there is none: a caller can
    /// rebuild its object before it steps.
    const QByteArray* NextUndo() const { return m_undoList[0] ? &m_undoList[0]->Bytes() : nullptr; }
    const QByteArray* NextRedo() const { return m_redoList[0] ? &m_redoList[0]->Bytes() : nullptr; }

    void Clear();
    /// Records a new present state; the oldest earlier one goes when MaxCount are held, every
    /// later one goes.
    void Add(QIODevice& stream);
    /// The same with the bytes of the state taken over: a snapshot of megabytes is not copied.
    void Add(QByteArray bytes);
    /// When possible steps back and writes the restored state into the stream (emptied
    /// first, position 0 afterwards); otherwise leaves the stream alone. A memory stream
    /// shares the state's bytes instead of copying them.
    void Undo(QIODevice& stream);
    void Redo(QIODevice& stream);

    TNLStreamHistory(const TNLStreamHistory&) = delete;
    TNLStreamHistory& operator=(const TNLStreamHistory&) = delete;

private:
    using Slots = std::vector<std::unique_ptr<TNLHistoryItem>>;
    /// current -> to[0] (shifting to up), from[0] -> current (shifting from down), then
    /// the current bytes into the stream.
    void Step(Slots& from, Slots& to, QIODevice& stream);
    void Add(std::unique_ptr<TNLHistoryItem> item);

    int m_maxCount;
    Slots m_undoList;
    std::unique_ptr<TNLHistoryItem> m_current;
    Slots m_redoList;
};

} // namespace nlib
