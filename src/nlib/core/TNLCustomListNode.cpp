#include "nlib/core/TNLCustomListNode.h"

#include "nlib/core/TNLListNode.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLTypeDefList.h"
#include "nlib/util/Format.h"
#include "nlib/util/ScopeExit.h"

#include <QIODevice>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

/// Folds a to z to upper case: "_" and the other signs between "Z" and "a" so sort after
/// the letters.
char16_t FoldAsciiUpper(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; }

/// Ordinal comparison of the UTF-16 codes with a to z folded to upper case; a text sorts
/// before a longer one it begins.
int CompareText(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int d = int(FoldAsciiUpper(a[i].unicode())) - int(FoldAsciiUpper(b[i].unicode()));
        if (d != 0)
            return d;
    }
    return int(a.size() - b.size());
}

int CompareNames(TNLCustomNode* a, TNLCustomNode* b) { return CompareText(a->GetName(), b->GetName()); }

} // namespace

void RaiseListIndexError(int32_t index)
{
    throw EListError(Format(cListIndexError, {index}));
}

TNLCustomNode* TNLCustomListNode::CreateDefaultChild()
{
    const TypeInfo* cls = DefaultChildClass();
    if (!cls || !cls->InheritsFrom(TypeOf<TNLCustomNode>()))
        throw EAssertionFailed(u"Assertion fehlgeschlagen"_s);
    return CreateChild(cls, QString());
}

TNLCustomNode* TNLCustomListNode::CreateChild(const TypeInfo* cls, const QString& name)
{
    if (!cls)
        return nullptr;
    std::unique_ptr<TObject> object(cls->CreateWithParent(this));
    auto* node = dynamic_cast<TNLCustomNode*>(object.get());
    if (!node)
        return nullptr;
    node->Setup();
    if (!name.isEmpty())
        node->SetName(name);
    object.release();
    return node;
}

void TNLCustomListNode::Sort() { Sort(&CompareNames); }

bool TNLCustomListNode::IsValidChild(const TypeInfo* childClass) const
{
    const TypeInfo* defaultClass = DefaultChildClass();
    return childClass && defaultClass && childClass->InheritsFrom(*defaultClass);
}

bool TNLCustomListNode::IsValidChild(const TNLCustomNode* child) const
{
    return child && IsValidChild(&child->ClassType());
}

TNLCustomNode* TNLCustomListNode::StoreNew(int32_t index, std::unique_ptr<TNLCustomNode> child)
{
    ScopeExit keepStored([&] {
        // an error after the store (AfterInsert, an observer): the list holds the child now
        if (IndexOf(child.get()) >= 0)
            child.release();
    });
    Store(index, child.get());
    keepStored.Dismiss();
    return child.release();
}

TNLCustomNode* TNLCustomListNode::Insert(int32_t index)
{
    return StoreNew(index, std::unique_ptr<TNLCustomNode>(CreateDefaultChild()));
}

TNLCustomNode* TNLCustomListNode::Insert(int32_t index, const TypeInfo* childClass)
{
    if (!IsValidChild(childClass))
        return nullptr;
    std::unique_ptr<TNLCustomNode> child(CreateChild(childClass, QString()));
    if (!child)
        return nullptr;
    return StoreNew(index, std::move(child));
}

void TNLCustomListNode::AdoptChild(TNLCustomNode* child)
{
    // Two owners would free the child twice, and the typed accessors would hand out a child
    // of another class as T.
    if (!IsValidChild(child) || child == this || IsParent(child))
        throw Exception(Format(u"Invalid Child \"%s\" for \"%s\"", {child->ClassName(), ClassName()}));
    TNLCustomNode* old = child->Parent();
    if (old) {
        const int32_t i = old->IndexOf(child);
        if (i >= 0) {
            auto* oldList = dynamic_cast<TNLCustomListNode*>(old);
            if (!oldList)
                throw Exception(Format(u"Invalid Child \"%s\" for \"%s\"", {child->ClassName(), ClassName()}));
            oldList->Remove(i);
        }
    }
    child->SetParent(this);
}

TNLCustomNode* TNLCustomListNode::Insert(int32_t index, TNLCustomNode* child)
{
    if (!child)
        return nullptr;
    if (IsLinkList()) {
        IsValidChild(child); // asked, not acted on: a link list stores what it is given
        if (!child->Parent())
            child->SetParent(this);
    } else {
        auto* from = dynamic_cast<TNLCustomListNode*>(child->Parent());
        if (from && from != this && from->m_keptDeleted && IsValidChild(child) && from->IndexOf(child) >= 0) {
            // A child the list it leaves shares with a committed list stays there until the
            // change is taken: it moves as a copy (object ID and all), and leaves its list as a
            // deleted child would.
            std::unique_ptr<TObject> made(child->ClassType().CreateWithParent(this));
            auto* copy = dynamic_cast<TNLCustomNode*>(made.get());
            if (!copy)
                throw Exception(Format(u"Invalid Child \"%s\" for \"%s\"", {child->ClassName(), ClassName()}));
            copy->LoadFromObject(child);
            from->Delete(from->IndexOf(child));
            made.release();
            child = copy;
        }
        AdoptChild(child);
    }
    return Store(index, child);
}

TNLCustomNode* TNLCustomListNode::Store(int32_t index, TNLCustomNode* child)
{
    child->BeforeInsert();
    index = std::clamp(index, 0, GetCount());
    ListInsert(index, child);
    MarkInserted();
    child->AfterInsert();
    Change(TNLChangeMode::cmInsert, index, QString());
    return child;
}

bool TNLCustomListNode::CanDelete(const TNLCustomNode* node) const
{
    return node && IsValidIndex(IndexOf(node)) && node->CanDelete();
}

void TNLCustomListNode::CheckIndex(int32_t index) const
{
    if (index < 0)
        throw Exception(Format(u"Invalid Index %d<0", {index}));
    const int32_t count = GetCount();
    if (index >= count)
        throw Exception(Format(u"Invalid Index %d>=%d", {index, count}));
}

// The marks go to the state set itself, not through SetState: a list whose SetState passes a
// state on (to its children, its views) would otherwise spread every insert or sort.
void TNLCustomListNode::MarkInserted()
{
    using S = TNLObjectState;
    WriteStates(States() - TNLObjectStates{S::osSelfValid, S::osChildsValid}
                + TNLObjectStates{S::osSelfChanged, S::osChildsChanged});
}

void TNLCustomListNode::MarkExchanged()
{
    using S = TNLObjectState;
    WriteStates(States() - TNLObjectStates{S::osSelfValid} + TNLObjectStates{S::osSelfChanged});
}

void TNLCustomListNode::Delete(int32_t index)
{
    CheckIndex(index);
    ListDelete(index);
    MarkInserted();
    Change(TNLChangeMode::cmDelete, index, QString());
}

TNLCustomNode* TNLCustomListNode::Remove(int32_t index)
{
    CheckIndex(index);
    TNLCustomNode* child = GetItem(index);
    ListRemove(index);
    MarkInserted();
    Change(TNLChangeMode::cmRemove, index, QString());
    return child;
}

void TNLCustomListNode::DeleteAll()
{
    if (GetCount() == 0)
        return;
    ScopedUpdate update(*this);
    while (GetCount() > 0)
        Delete(GetCount() - 1);
    update.End();
}


void TNLCustomListNode::Exchange(int32_t index1, int32_t index2)
{
    CheckIndex(index1);
    CheckIndex(index2);
    ListExchange(index1, index2);
    MarkExchanged();
    Change(GetItem(index1), TNLChangeMode::cmMove, index2, QString());
}

void TNLCustomListNode::MoveTo(int32_t index)
{
    TNLCustomNode* parent = Parent();
    if (!parent)
        throw Exception(u"No Parent"_s);
    if (index < 0)
        throw Exception(Format(u"Invalid Index %d<0", {index}));
    const int32_t count = parent->GetCount();
    if (index >= count)
        throw Exception(Format(u"Invalid Index %d>=%d", {index, count}));
    auto* list = dynamic_cast<TNLCustomListNode*>(parent);
    if (!list)
        return;
    list->ListExchange(Index(), index); // a parent that does not hold this node: its index error
    Change(TNLChangeMode::cmMove, index, QString());
}

bool TNLCustomListNode::MoveChild(int32_t from, int32_t to)
{
    if (!IsValidIndex(from) || !IsValidIndex(to))
        return false;
    ListMove(from, to);
    return true;
}

void TNLCustomListNode::Sort(TCompare compare)
{
    const int32_t count = GetCount();
    if (count < 2)
        return;
    // Hoare partition around a fixed pivot node; the bounds only matter for a comparison
    // that contradicts itself.
    std::function<void(int32_t, int32_t)> sort = [&](int32_t l, int32_t r) {
        int32_t i;
        do {
            i = l;
            int32_t j = r;
            TNLCustomNode* pivot = GetItem((l + r) / 2);
            do {
                while (i < r && compare(GetItem(i), pivot) < 0)
                    ++i;
                while (j > l && compare(GetItem(j), pivot) > 0)
                    --j;
                if (i <= j) {
                    if (i != j)
                        ListExchange(i, j);
                    ++i;
                    --j;
                }
            } while (i <= j);
            if (l < j)
                sort(l, j);
            l = i;
        } while (i < r);
    };
    sort(0, count - 1);
    MarkExchanged();
    Change(TNLChangeMode::cmMove, -1, QString());
}

void TNLCustomListNode::SortRange(const TCompareFunc& compare, int32_t l, int32_t r)
{
    for (;;) {
        if (l >= r)
            return;
        if (r - l == 1) {
            if (compare(GetItem(l), GetItem(r)) > 0)
                Exchange(l, r);
            return;
        }
        TNLCustomNode* pivot = GetItem((l + r) / 2);
        int32_t i = l;
        int32_t j = r;
        do {
            while (i < r && compare(GetItem(i), pivot) < 0)
                ++i;
            while (j > l && compare(GetItem(j), pivot) > 0)
                --j;
            if (j >= i) {
                if (i != j)
                    Exchange(i, j);
                ++i;
                --j;
            }
        } while (j >= i);
        if (r - i < j - l) {
            if (i < r)
                SortRange(compare, i, r);
            r = j;
        } else {
            if (l < j)
                SortRange(compare, l, j);
            l = i;
        }
    }
}

void TNLCustomListNode::SortList(const TCompareFunc& compare)
{
    if (GetCount() < 2)
        return;
    SortRange(compare, 0, GetCount() - 1);
    MarkExchanged();
    Change(TNLChangeMode::cmMove, -1, QString());
}

void TNLCustomListNode::WriteChildren(TNLBinWriter& writer)
{
    const int32_t count = m_writeNoChildren ? 0 : GetCount();
    writer.WriteByte(5);
    writer.WriteCount(uint32_t(count));
    for (int32_t i = 0; i < count; ++i)
        writer.WriteObject(GetItem(i));
}

namespace {
constexpr uint32_t MaxReservedChildren = 1u << 16;
} // namespace

void TNLCustomListNode::ReadChildren(TNLBinReader& reader)
{
    reader.ReadByte();
    const uint32_t count = reader.ReadCount(2); // each element at least its type ID
    DeleteAll();
    // Room for the children at once; a count larger than any list plausibly holds only gets a
    // start, the rest grows as children arrive.
    ListReserve(int32_t(std::min<uint32_t>(count, MaxReservedChildren)));
    const TypeInfo& node = TNLCustomNode::StaticType();
    for (uint32_t i = 0; i < count; ++i) {
        const qint64 start = reader.Position();
        TNLTypeDef* def = reader.ReadTypeDef();
        if (!def)
            continue; // the record of no object
        const TypeInfo* type = def->RttiType();
        if (type && type->Kind() == TTypeKind::tkClass && !type->InheritsFrom(node)) {
            // no instance of a class that cannot be a child is made just to be thrown away
            reader.BeginReadObject();
            QByteArray skipped(reader.BytesLeft(), Qt::Uninitialized);
            reader.ReadBuffer(skipped.data(), skipped.size());
            reader.EndReadObject();
            continue;
        }
        reader.Seek(start);
        TObject* object = nullptr;
        {
            ScopeExit freeRead([&object] { delete object; }); // made by the reader, not yet in the list
            reader.ReadObject(object, this, &node);
            freeRead.Dismiss();
        }

        auto* child = static_cast<TNLCustomNode*>(object);
        if (!child)
            continue;
        try {
            child->SetParent(this);
            // made by the reader for this list: in no other list, so only its class is checked
            if (IsLinkList())
                Add(child);
            else if (IsValidChild(child))
                Store(GetCount(), child);
            else
                delete child; // a child the list refuses is dropped; reading goes on
        } catch (const std::exception&) {
            // An error after the store (a hook, an observer) leaves the child in the list:
            // it is deleted from there, so that the list holds no freed child.
            const int32_t stored = IndexOf(child);
            if (stored < 0) {
                delete child;
                continue;
            }
            try {
                Delete(stored);
            } catch (const std::exception&) {
            }
        }
    }
}

void TNLCustomListNode::ReleaseChild(TNLCustomNode* child)
{
    if (m_keptDeleted)
        m_keptDeleted->push_back(child);
    else
        delete child;
}

void TNLCustomListNode::LoadWithoutChildren(TNLCustomListNode* source)
{
    if (!source)
        return;
    source->m_writeNoChildren = true;
    ScopeExit reset([source] { source->m_writeNoChildren = false; });
    // what reading the empty child record would delete is put aside and back around it
    std::vector<TNLCustomNode*> children;
    children.reserve(size_t(GetCount()));
    while (GetCount() > 0) {
        children.push_back(GetItem(GetCount() - 1));
        ListRemove(GetCount() - 1);
    }
    ScopeExit putBack([&] {
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            ListInsert(GetCount(), *it);
            (*it)->SetParent(this);
        }
    });
    LoadFromObject(source);
}

void TNLCustomListNode::Clear()
{
    DeleteAll();
    TNLCustomNode::Clear();
}

NL_REGISTER_CLASS(TNLCustomListNode, "NLib5Classes") {}

} // namespace nlib
