/*
 * Declares small types that between them have stored and unstored fields, accessors, indexed
 * flags, stream hooks and an owned object. TSampleNode derives from TSampleBase and holds a value
 * of nearly each other sample type, so describing the node pulls those in. Values are plain public
 * members where tests need to see past the registry, and counters or flags record that a
 * constructor step or a setter ran.
 */
#pragma once

// A small registered hierarchy that exercises every kind of declaration of the registry.

#include "nlib/core/NLib5Types.h"
#include "nlib/core/TObject.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace nlib::sample {

enum class TSampleColor : uint8_t { scRed, scGreen, scBlue };
NL_DECLARE_TYPE(TSampleColor)

/// Bit n stands for TSampleColor n.
struct TSampleColors {
    // One byte is enough for the three colours: scRed and scBlue together are 0b101.
    uint8_t Bits = 0;
};
NL_DECLARE_TYPE(TSampleColors)

/// An integer of its own name, travelling as Integer.
enum class TSampleColorRef : int32_t {};
NL_DECLARE_TYPE(TSampleColorRef)

struct TSampleTriple : std::array<int16_t, 3> {};
NL_DECLARE_TYPE(TSampleTriple)

struct TSampleIDs : std::vector<int32_t> {};
NL_DECLARE_TYPE(TSampleIDs)

class TSampleWriter;
class TSampleReader;

struct TSamplePoint {
    int32_t X = 0;
    int32_t Y = 0;
    QString Label;
    void RTTI_PreSave(TSampleWriter& writer, bool& done);
    // Compares the members one by one, which lets tests check a whole point after a round trip
    // through a value.
    bool operator==(const TSamplePoint&) const = default;
};
NL_DECLARE_TYPE(TSamplePoint)

/// Stand-ins for the filer classes that stream hooks take.
class TSampleWriter : public TObject {
    NL_OBJECT(TSampleWriter, TObject)
public:
    // Hooks append here in call order; the writer has no other state.
    QStringList Log;
};
class TSampleReader : public TObject {
    NL_OBJECT(TSampleReader, TObject)
};

class TSampleBase : public TObject {
    NL_OBJECT(TSampleBase, TObject)
public:
    using ParentCtorArg = TSampleBase;
    // The parent is only remembered, neither owned nor told about the child, so it must outlive
    // any use of Parent().
    explicit TSampleBase(TSampleBase* parent = nullptr) : m_parent(parent) {}
    // Leaves a mark that the factory really ran this step after construction.
    void AfterConstruction() override { m_constructed = true; }

    QString Name() const { return m_name; }
    void SetName(const QString& name) { m_name = name; }
    // Not virtual on purpose of the lookup tests: a call through the base gives "Basis" even on a
    // node, which has a Caption of its own.
    QString Caption() const { return QStringLiteral("Basis"); }
    bool GetState(int index) const { return (m_states >> index) & 1u; }
    // Sets or clears one bit and keeps the others: with states 0b01, switching index 1 on gives
    // 0b11. The index must lie in 0 to 7, the width of m_states.
    void SetState(int index, bool on) { m_states = on ? (m_states | (1u << index)) : (m_states & ~(1u << index)); }

    TSampleBase* Parent() const { return m_parent; }
    bool Constructed() const { return m_constructed; }
    uint32_t m_objID = 0;

private:
    TSampleBase* m_parent = nullptr;
    uint8_t m_states = 0;
    QString m_name;
    int32_t m_temp = 0;
    bool m_constructed = false;
};

// Refers to its item without owning it; there is no destructor that would delete m_item.
template<class T> class TSampleBox : public TObject {
    NL_TEMPLATE_OBJECT(TSampleBox, TObject)
public:
    T* m_item = nullptr;
    int32_t m_count = 0;
};

class TSampleNode : public TSampleBase {
    NL_OBJECT(TSampleNode, TSampleBase)
public:
    using TSampleBase::TSampleBase;
    ~TSampleNode() override;

    TSampleColor Color() const { return m_color; }
    void SetColor(TSampleColor c) { m_color = c; }
    QString Caption() const { return QStringLiteral("Knoten"); }

    // Null is refused before the type check, so the filter can be called with no candidate.
    bool RTTI_Filter_Link(TObject* candidate) const { return candidate && candidate->InheritsFrom(TSampleNode::StaticType()); }
    bool RTTI_Filter_Two(TObject* a, TObject* b) const { return a == b; }
    void RTTI_PreSave(TSampleWriter& writer, bool& done);
    void RTTI_PostSave(TSampleWriter& writer);
    bool RTTI_GetAliasInstance(const QString& fieldName, TObject*& instance);
    void updMain() {}
    void updProtected() {}
    // Left out of the registration block, to show how a method unknown to the registry is named.
    void NotRegistered() {}

    TSampleColor m_color = TSampleColor::scRed;
    TSampleColors m_colors;
    TSamplePoint m_point;
    std::vector<int32_t> m_values;
    // Owned and deleted by the destructor, so an assigned box must come from new and must not be
    // deleted elsewhere.
    TSampleBox<TSampleNode>* m_box = nullptr;
    double m_length = 0;
    // Holds a class, not an instance: the pointer refers to a type description that the node does
    // not own.
    const TypeInfo* m_kind = nullptr;
    TSampleColorRef m_colorRef{};
    TSampleTriple m_triple{};
    TSampleIDs m_ids;
};

/// A root object with an application header property.
class TSampleDocument : public TObject {
    NL_OBJECT(TSampleDocument, TObject)
public:
    TNLApplHeader Header() const { return m_header; }
    void SetHeader(const TNLApplHeader& header)
    {
        m_header = header;
        ++m_headerWrites;
    }
    TNLApplHeader m_header;
    // Counts setter calls, which tells a write through the property from a direct write to
    // m_header.
    int m_headerWrites = 0;
};

/// Registers the sample types in their own registration phase (at start-up: CoreTestTypes.cpp).
void RegisterSampleTypes();

} // namespace nlib::sample
