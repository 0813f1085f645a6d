#pragma once

// Registered classes for the object stream tests.

#include "nlib/core/NLib5Types.h"
#include "nlib/core/StreamPayload.h"
#include "nlib/core/TObject.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace nlib {
class TNLBinReader;
class TNLBinWriter;
} // namespace nlib

namespace nlib::streamsample {

enum class TShade : uint8_t { Light, Medium, Dark };
NL_DECLARE_TYPE(TShade)

struct TShades {
    uint8_t Bits = 0;
};
NL_DECLARE_TYPE(TShades)

struct TSpot {
    int32_t X = 0;
    QString Label;
    bool operator==(const TSpot&) const = default;
};
NL_DECLARE_TYPE(TSpot)

struct TTriple : std::array<int16_t, 3> {};
NL_DECLARE_TYPE(TTriple)

struct TNames : std::array<QString, 2> {};
NL_DECLARE_TYPE(TNames)

struct TSpots : std::vector<TSpot> {};
NL_DECLARE_TYPE(TSpots)

/// A node-like class: created with its parent when the parent is one of its kind.
class TItem : public TObject {
    NL_OBJECT(TItem, TObject)
public:
    using ParentCtorArg = TItem;
    explicit TItem(TItem* parent = nullptr) : m_parentAtConstruction(parent) { ++s_constructed; }
    ~TItem() override;

    TItem* ParentAtConstruction() const { return m_parentAtConstruction; }
    static inline int s_constructed = 0;

    int8_t m_i8 = 0;
    uint8_t m_u8 = 0;
    int16_t m_i16 = 0;
    uint16_t m_u16 = 0;
    int32_t m_i32 = 0;
    uint32_t m_u32 = 0;
    int64_t m_i64 = 0;
    float m_single = 0;
    double m_double = 0;
    bool m_flag = false;
    TShade m_shade = TShade::Light;
    TShades m_shades;
    char m_ansiChar = 0;
    QChar m_char;
    QString m_text;
    QByteArray m_bytes;
    TSpot m_spot;
    TTriple m_triple{};
    TNames m_names;
    std::vector<int32_t> m_ids;
    TSpots m_spots;
    const TypeInfo* m_kind = nullptr;
    void* m_pointer = nullptr;
    TItem* m_child = nullptr; // owned
    int32_t m_notStored = 0;

private:
    TItem* m_parentAtConstruction = nullptr;
};

/// A class of the same shape that is no item (for type confusion checks).
class TStranger : public TObject {
    NL_OBJECT(TStranger, TObject)
public:
    TStranger() { ++s_constructed; }
    static inline int s_constructed = 0;
    int32_t m_value = 0;
};

/// One field of each kind the byte layouts are checked with.
class TFlag : public TObject {
    NL_OBJECT(TFlag, TObject)
public:
    bool m_flag = false;
};
class TReal : public TObject {
    NL_OBJECT(TReal, TObject)
public:
    double m_value = 0;
};
/// 64-bit numbers, signed and unsigned, alone and as array elements.
class TWide : public TObject {
    NL_OBJECT(TWide, TObject)
public:
    int64_t m_i64 = 0;
    uint64_t m_u64 = 0;
    std::vector<uint64_t> m_u64s;
};
class TLink : public TObject {
    NL_OBJECT(TLink, TObject)
public:
    ~TLink() override { delete m_target; }
    TObject* m_target = nullptr;
};

/// The first version of a stored class, and the versions that read it.
class TVer1 : public TObject {
    NL_OBJECT(TVer1, TObject)
public:
    int32_t m_keep = 0;
    TSpot m_gone;
    QString m_next;
};
/// Lost FGone: it must be read and dropped.
class TVer2 : public TObject {
    NL_OBJECT(TVer2, TObject)
public:
    int32_t m_keep = 0;
    QString m_next;
};
/// Renamed FGone to FSpot, keeping the old name (in another case) as alias; the class itself
/// was renamed from TVerOld.
class TVer3 : public TObject {
    NL_OBJECT(TVer3, TObject)
public:
    TSpot m_spot;
    QString m_next;
    int32_t m_keep = 0;
};
/// Moved FGone into an inner object, found through the alias-instance hook.
class TVer4Inner : public TObject {
    NL_OBJECT(TVer4Inner, TObject)
public:
    TSpot m_gone;
};
class TVer4 : public TObject {
    NL_OBJECT(TVer4, TObject)
public:
    ~TVer4() override { delete m_inner; }
    bool RTTI_GetAliasInstance(const QString& fieldName, TObject*& instance);
    int32_t m_keep = 0;
    QString m_next;
    TVer4Inner* m_inner = new TVer4Inner;
};

/// Writes and reads its own data around its fields; with m_takeOver the pre hooks take over
/// the whole object.
class THooked : public TObject {
    NL_OBJECT(THooked, TObject)
public:
    void RTTI_PreSave(TNLBinWriter& writer, bool& done);
    void RTTI_PreLoad(TNLBinReader& reader, bool& done);
    void RTTI_PostSave(TNLBinWriter& writer);
    void RTTI_PostLoad(TNLBinReader& reader);
    bool m_takeOver = false;
    QString m_own;
    int32_t m_value = 0;
    int32_t m_post = 0;
    QStringList m_log;
};

/// Writes and reads in its hooks what a test gives it: the reader has its memory view open
/// there, as in every hook of a loaded object.
class TProbe : public TObject {
    NL_OBJECT(TProbe, TObject)
public:
    void RTTI_PreSave(TNLBinWriter& writer, bool& done);
    void RTTI_PreLoad(TNLBinReader& reader, bool& done);
    std::function<void(TNLBinWriter&)> Save;
    std::function<void(TNLBinReader&)> Load;
};

/// A string list without stored fields.
class TLines : public TObject, public IStreamStringList {
    NL_OBJECT(TLines, TObject)
public:
    QStringList StreamStrings() const override { return m_strings; }
    uint8_t StreamDuplicates() const override { return m_duplicates; }
    bool StreamSorted() const override { return m_sorted; }
    bool StreamCaseSensitive() const override { return m_caseSensitive; }
    void LoadStreamStringList(const QStringList& strings, uint8_t duplicates, bool sorted, bool caseSensitive) override
    {
        m_strings = strings;
        m_duplicates = duplicates;
        m_sorted = sorted;
        m_caseSensitive = caseSensitive;
        if (m_sorted)
            m_strings.sort();
    }
    QStringList m_strings;
    uint8_t m_duplicates = 0;
    bool m_sorted = false;
    bool m_caseSensitive = false;
};

/// A class with a stored field and no payload, and a string list derived from it.
class TNamed : public TObject {
    NL_OBJECT(TNamed, TObject)
public:
    QString m_name;
};
class TNamedLines : public TNamed, public IStreamStringList {
    NL_OBJECT(TNamedLines, TNamed)
public:
    QStringList StreamStrings() const override { return m_strings; }
    uint8_t StreamDuplicates() const override { return 0; }
    bool StreamSorted() const override { return false; }
    bool StreamCaseSensitive() const override { return false; }
    void LoadStreamStringList(const QStringList& strings, uint8_t, bool, bool) override { m_strings = strings; }
    QStringList m_strings;
};

/// A memory stream with one stored field.
class TBlob : public TObject, public IStreamMemory {
    NL_OBJECT(TBlob, TObject)
public:
    QByteArray StreamMemory() const override { return m_bytes; }
    void LoadStreamMemory(const QByteArray& bytes) override { m_bytes = bytes; }
    QByteArray m_bytes;
    int32_t m_tag = 0;
};

/// Registers the sample types in their own registration phase (at start-up: CoreTestTypes.cpp).
void RegisterStreamSampleTypes();

} // namespace nlib::streamsample
