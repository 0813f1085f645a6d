#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/core/TNLSuperValue.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

namespace nlib::svsample {

/// A value with an integer content, written the way the typed kinds write theirs.
class TSVInt : public TNLSuperValue {
    NL_OBJECT(TSVInt, TNLSuperValue)
public:
    using TNLSuperValue::TNLSuperValue;
    int Get() const { return IsPrepare() ? m_prepare : m_current; }
    void Set(int v)
    {
        if (!BeginChange())
            return;
        try {
            m_prepare = v;
        } catch (...) {
            EndChange();
            throw;
        }
        EndChange();
    }
    int Current() const { return m_current; }
    /// Puts the value into exactly these update states (for the guard tables).
    void Force(TNLSVUpdateStates states)
    {
        for (int b = 0; b < 7; ++b) {
            const auto s = TNLSVUpdateState(b);
            if (states.Contains(s))
                Include(s);
            else
                Exclude(s);
        }
    }
    void SortAt(int32_t index) { SetSortIndex(index); }
    int Prepared() const { return m_prepare; }
    const TypeInfo* GetValueType() const override { return &TypeOf<int32_t>(); }
    TValue GetValue() const override { return TValue::From<int32_t>(Get()); }
    TValue GetCurrentValue() const override { return TValue::From<int32_t>(m_current); }
    TValue GetPrepareValue() const override { return TValue::From<int32_t>(m_prepare); }
    void InitPrepareValue() override { m_prepare = m_current; }
    void Commit() override
    {
        if (IsChanged())
            m_current = m_prepare;
        TNLSuperValue::Commit();
    }

private:
    int m_current = 0;
    int m_prepare = 0;
};

/// A value whose content type is chosen by the test (for the text of contents).
class TSVTyped : public TNLSuperValue {
    NL_OBJECT(TSVTyped, TNLSuperValue)
public:
    using TNLSuperValue::TNLSuperValue;
    const TypeInfo* Type = nullptr;
    const TypeInfo* GetValueType() const override { return Type; }
};

/// One rule per value: what its validate callback does.
using TRule = std::function<void(TSVInt& self, bool& valid)>;

/// A node holding children and values whose callbacks run per-value rules and log
/// "<node>.<caption>" in call order. It publishes a message list like a module.
class TSVNode : public TNLCustomNode {
    NL_OBJECT(TSVNode, TNLCustomNode)
public:
    explicit TSVNode(TNLCustomNode* parent = nullptr);
    ~TSVNode() override;
    int32_t GetCount() const override { return int32_t(m_children.size()); }
    TNLCustomNode* GetItem(int32_t i) const override { return m_children.at(size_t(i)); }
    bool GetIsItemValid(int32_t i) const override { return InvalidSlot != i; }

    TSVNode* AddChild(const QString& name);
    /// A value validated by `rule` (none: always valid).
    TSVInt* AddValue(const QString& caption, TRule rule = {});
    TNLMessageList* Messages() const { return m_messages; }
    /// The values' captions in their list order.
    QStringList ValueOrder() const;

    void ValidateValue(TNLSuperValue* sender, bool& valid);

    static QStringList* Log;
    int32_t InvalidSlot = -1;

private:
    std::vector<TNLCustomNode*> m_children;
    std::map<const TNLSuperValue*, TRule> m_rules;
    TNLMessageList* m_messages;
};

/// Properties naming their values: one with a caption and a description, one without.
class TSVNamed : public TNLNode {
    NL_OBJECT(TSVNamed, TNLNode)
public:
    explicit TSVNamed(TNLCustomNode* parent = nullptr);
    TSVInt* Laenge() const { return m_laenge; }
    TSVInt* Breite() const { return m_breite; }
    TSVInt* Loose() const { return m_loose; }

private:
    TSVInt* m_laenge;
    TSVInt* m_breite;
    TSVInt* m_loose;
};

/// Registers the sample types in their own registration phase (at start-up: CoreTestTypes.cpp).
void RegisterSuperValueSamples();

} // namespace nlib::svsample
