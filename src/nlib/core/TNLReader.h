#pragma once

#include "nlib/core/TNLFiler.h"
#include "nlib/util/ScopeExit.h"

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace nlib {

class TNLTypeDef;
class TNLFieldDef;
class TValue;

/// Where the values of one stored field of a stream's type go: the field of the program (none:
/// dropped, or where the alias-instance hook points) and the form the reader may decode
/// straight into its storage (0: through a value). Found once per stored type.
struct TNLFieldBinding {
    const FieldInfo* Field = nullptr;
    uint8_t Form = 0;
};

/// Frees, when it goes, the object a value read from a stream holds, unless the object was
/// taken (Release): an object record found where a plain value belongs is made by the reader
/// and owned by nobody else, also when an exception leaves before the value is used.
class TReadValueGuard {
public:
    explicit TReadValueGuard(TValue& value) : m_value(&value) {}
    ~TReadValueGuard();
    TReadValueGuard(const TReadValueGuard&) = delete;
    TReadValueGuard& operator=(const TReadValueGuard&) = delete;
    void Release() { m_value = nullptr; }

private:
    TValue* m_value;
};

/// Walks stored objects field by field while reading; the encoding is the derived format's.
/// Failed checks are read errors ("Read Error: ... (<position>)").
///
/// Objects: ReadObject fills a given object in place or creates one through the object
/// creators. A stored class is accepted only when it is a class of the running program that
/// derives from the declared class (and, for a given object, is that object's class or one of
/// its ancestors); anything else is a read error before any constructor runs. A stored field
/// the class no longer has is read and dropped. Any error other than ENLIOException while a
/// field is read becomes ENLIOException "Stream Read Error: <type>.<field>  -<message> (<pos>)".
class TNLReader : public TNLFiler {
    NL_OBJECT(TNLReader, TNLFiler)
public:
    /// `maxVer`: the highest application minor version accepted (65535: no limit).
    TNLReader(QIODevice* stream, uint16_t maxVer);

    using TNLFiler::Check;
    void Check(bool condition, const QString& message) override;

    /// How deep objects and structured values may nest in a stream; deeper is a read error
    /// (a crafted stream must not exhaust the stack).
    static constexpr int MaxNesting = 400;

    uint16_t MaxVer() const { return m_maxVer; }
    /// The application minor version of the stream read; 0 until a header was read.
    uint16_t MinorVersion() const { return m_minorVersion; }

    /// Reads one object record. Nothing happens for the record of no object (the variable
    /// stays as it is). A given object is filled; none makes the reader create one of the
    /// stored class under `parent`, which then belongs to the caller (also when reading fails
    /// later). `baseClass`: the class the stored one must derive from (none: any class).
    void ReadObject(TObject*& object, TObject* parent, const TypeInfo* baseClass = nullptr);
    /// The variable receives the object the reader made also when reading fails after it was
    /// made, so that whoever owns the variable frees it.
    template<class T> void ReadObject(T*& object, TObject* parent)
    {
        TObject* o = object;
        ScopeExit store([&] { object = static_cast<T*>(o); });
        ReadObject(o, parent, &TypeOf<T>());

    }

    /// One value. On entry `value` may hold an object (of a class type) to fill in place, or
    /// be typed with a class and hold none to name the class a new object must derive from.
    virtual void ReadValue(TValue& value, TObject* parent);
    /// Reads the whole stream into `object` (none: a new one under `parent`).
    virtual void Load(TObject*& object, TObject* parent);

    virtual void BeginReadObject() {}
    virtual void EndReadObject() {}
    /// The next type reference; none for "no object".
    virtual TNLTypeDef* ReadTypeDef() { return nullptr; }
    /// The next field of an object of `def`; none at the end of its fields.
    virtual TNLFieldDef* ReadFieldDef(TNLTypeDef& def);
    virtual void ReadStringList(TObject& object);
    virtual void ReadStrings(TObject& object);
    virtual void ReadMemoryStream(TObject& object);

protected:
    /// Counts one level of nesting for its lifetime; a read error beyond MaxNesting.
    class NestingScope {
    public:
        explicit NestingScope(TNLReader& reader);
        ~NestingScope() { --m_reader.m_nesting; }
        NestingScope(const NestingScope&) = delete;
        NestingScope& operator=(const NestingScope&) = delete;

    private:
        TNLReader& m_reader;
    };

    void SetMinorVersion(uint16_t v) { m_minorVersion = v; }
    int Nesting() const { return m_nesting; }
    /// The form in which a derived format decodes values of `type` straight into storage; 0
    /// for none.
    virtual uint8_t InPlaceForm(const TypeInfo& type) const;
    /// Reads the next value into storage of `type` in `form` when the stream holds it as a
    /// value of exactly that type; false, with nothing read and the storage untouched,
    /// otherwise (the value then goes the ordinary way).
    virtual bool ReadInPlace(uint8_t form, const TypeInfo& type, void* storage);
    /// Forgets the bindings of the stored types (a new type table was read).
    void ResetBindings() { m_bindings.clear(); }
    /// Puts a value read from the stream into storage of `type`; false (storage untouched)
    /// when it does not convert. The stored 64-bit kind carries no sign: an unsigned 64-bit
    /// target takes its bits as they are, where the ordinary conversion would refuse the
    /// upper half of its range as negative numbers.
    static bool StoreReadValue(const TValue& value, const TypeInfo& type, void* storage);
    /// The stored fields of an object or record: each is read into the field of the same
    /// name (or the field that names it as alias, or the field an alias-instance hook points
    /// to) or dropped. `holder` is the object that holds the fields (the parent of new objects).
    void ReadFields(TNLTypeDef& def, void* instance, bool isRecord, TObject* holder);
    /// Pre hook, fields unless the hook is done, post hook: a record's content.
    void ReadRecordContent(TNLTypeDef& def, void* record, TObject* holder);

private:
    void ReadField(const FieldInfo& field, void* instance, bool isRecord, TObject* holder);
    TNLFieldBinding Binding(TNLTypeDef& def, const TNLFieldDef& fieldDef);
    TNLFieldBinding NewBinding(TNLTypeDef& def, const TNLFieldDef& fieldDef);

    struct TypeBindings {
        const TNLTypeDef* Def = nullptr;
        std::vector<TNLFieldBinding> Fields;
    };
    std::vector<TypeBindings> m_bindings;
    uint16_t m_maxVer;
    uint16_t m_minorVersion = 0;
    int m_nesting = 0;
};

} // namespace nlib
