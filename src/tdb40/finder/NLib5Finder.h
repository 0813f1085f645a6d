#pragma once

// The generic lookup machinery: a key holder, a walker over the items of one list node that
// accepts, rejects and ranks them, and a finder that owns its keys. Written as templates over
// the searched class T and the key class TData.

#include "nlib/core/TNLCustomNode.h"
#include "tdb40/bauteil/LinkListItem.h"

#include <QString>

#include <cstdint>

namespace tdb40 {

/// What a walk returns: the first accepted item, the last, or the best ranked.
enum class TNLSearchMode : uint8_t { smFirst, smLast, smNearest };

/// The keys of one lookup. `Clear` resets every key to its default; each subclass calls the
/// inherited `Clear` first.
class TNLSearchData {
public:
    virtual ~TNLSearchData() = default;

    virtual void Clear() { m_errorMessage.clear(); }
    QString ErrorMessage() const { return m_errorMessage; }
    void SetErrorMessage(const QString& v) { m_errorMessage = v; }

private:
    QString m_errorMessage;
};

/// Walks the items of `Root` in index order. Items that are not a T (and entries whose link
/// does not resolve) are passed over before `Reject` is asked, so the overrides only ever see
/// real T objects. In nearest mode an item replaces the best one only when `IsBetter` says it
/// is strictly better, which keeps the first of equals.
template<class T, class TData>
class TNLSearcher {
public:
    TNLSearcher(TData* AData, TNLSearchMode AMode) : m_mode(AMode), m_data(AData) {}
    virtual ~TNLSearcher() = default;
    TNLSearcher(const TNLSearcher&) = delete;
    TNLSearcher& operator=(const TNLSearcher&) = delete;

    TNLSearchMode Mode() const { return m_mode; }
    TData* Data() const { return m_data; }
    nlib::TNLCustomNode* Root() const { return m_root; }
    void SetRoot(nlib::TNLCustomNode* v) { m_root = v; }

    virtual void Reset() {}
    virtual bool Reject(T* /*AItem*/) { return false; }
    virtual bool IsBetter(T* /*AItem*/) { return false; }

    /// None when nothing is accepted, and at once (without `Reset`) when there is no root.
    T* Search()
    {
        if (!m_root)
            return nullptr;
        Reset();
        T* result = nullptr;
        const int32_t count = m_root->GetCount();
        for (int32_t i = 0; i < count; ++i) {
            T* item = LinkedAs<T>(m_root->GetItem(i));
            if (!item || Reject(item))
                continue;
            switch (m_mode) {
            case TNLSearchMode::smFirst:
                return item;
            case TNLSearchMode::smLast:
                result = item;
                break;
            case TNLSearchMode::smNearest:
                if (IsBetter(item))
                    result = item;
                break;
            }
        }
        return result;
    }

private:
    TNLSearchMode m_mode;
    TData* m_data;
    nlib::TNLCustomNode* m_root = nullptr;
};

/// Owns its keys: made with every field zero, none or false (its `Clear` is not called), freed
/// with the finder.
template<class T, class TData>
class TNLFinder {
public:
    TNLFinder() : m_data(new TData()) {}
    virtual ~TNLFinder() { delete m_data; }
    TNLFinder(const TNLFinder&) = delete;
    TNLFinder& operator=(const TNLFinder&) = delete;

    TData* Data() const { return m_data; }
    virtual T* Find() { return nullptr; }

private:
    TData* m_data;
};

} // namespace tdb40
