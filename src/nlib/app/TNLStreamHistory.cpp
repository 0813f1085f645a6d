#include "nlib/app/TNLStreamHistory.h"

#include "nlib/core/BinWriterBuffer.h"

#include <QBuffer>
#include <QIODevice>

#include <algorithm>

namespace nlib {

TNLHistoryItem::TNLHistoryItem(QIODevice& stream)
{
    stream.seek(0);
    m_stream = stream.readAll();
    stream.seek(0);
}

TNLStreamHistory::TNLStreamHistory(int maxCount)
    : m_maxCount(std::max(maxCount, 1)), m_undoList(size_t(m_maxCount)), m_redoList(size_t(m_maxCount))
{
}

TNLStreamHistory::~TNLStreamHistory() { Clear(); }

void TNLStreamHistory::Clear()
{
    m_current.reset();
    for (auto& s : m_undoList)
        s.reset();
    for (auto& s : m_redoList)
        s.reset();
}

namespace {
/// Frees a state that goes; its memory serves the writer for the next state of a document of
/// that size when nobody else holds it.
void Drop(std::unique_ptr<TNLHistoryItem>& item)
{
    if (!item)
        return;
    RecycleWriterBuffer(item->TakeBytes());
    item.reset();
}

/// Frees the last slot and moves every slot up by one; slot 0 is then empty.
void ShiftUp(std::vector<std::unique_ptr<TNLHistoryItem>>& list)
{
    Drop(list.back());
    std::rotate(list.rbegin(), list.rbegin() + 1, list.rend());
}
} // namespace

void TNLStreamHistory::Add(QIODevice& stream) { Add(std::make_unique<TNLHistoryItem>(stream)); }

void TNLStreamHistory::Add(QByteArray bytes) { Add(std::make_unique<TNLHistoryItem>(std::move(bytes))); }

void TNLStreamHistory::Add(std::unique_ptr<TNLHistoryItem> item)
{
    ShiftUp(m_undoList);
    m_undoList[0] = std::move(m_current);
    m_current = std::move(item);
    for (auto& s : m_redoList)
        Drop(s);
}

void TNLStreamHistory::Step(Slots& from, Slots& to, QIODevice& stream)
{
    if (!from[0])
        return;
    ShiftUp(to);
    to[0] = std::move(m_current);
    m_current = std::move(from[0]);
    std::rotate(from.begin(), from.begin() + 1, from.end());
    if (auto* buffer = qobject_cast<QBuffer*>(&stream)) {
        buffer->buffer() = m_current->Bytes();
        buffer->seek(0);
        return;
    }
    stream.seek(0);
    stream.write(m_current->Bytes());
    stream.seek(0);
}

void TNLStreamHistory::Undo(QIODevice& stream) { Step(m_undoList, m_redoList, stream); }
void TNLStreamHistory::Redo(QIODevice& stream) { Step(m_redoList, m_undoList, stream); }

} // namespace nlib
