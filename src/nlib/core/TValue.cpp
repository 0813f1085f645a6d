/*
 * Stores, reads and converts values whose type is known only at run time. StorageOf maps a type to
 * the member that holds its content, and the factories, the accessors and TryExtractTo depend on
 * that one choice. Between different types, ordinals travel as __int128 and floats as double, so
 * range checks happen before anything is written to the target. Copies of a value share their
 * block until MutableRawData separates them. The As accessors read an empty value as zero, null or
 * an empty text and raise EInvalidCast for a kind they do not cover.
 */
#include "nlib/core/TValue.h"

#include "nlib/util/Exception.h"
#include "nlib/core/TObject.h"

#include <QByteArray>

#include <cmath>
#include <cstring>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

using K = TTypeKind;

// Raw lives in m_raw, Text in m_text and Block in m_block; None marks a type that a value cannot
// hold.
enum class Store { Raw, Text, Block, None };

// A kind listed as Raw must fit the 8 bytes of m_raw, because Make copies StorageSize() bytes
// there without a further check. That is why a set is split by size: one of 8 bytes stays inline,
// one of 9 goes to a block.
Store StorageOf(const TypeInfo& t)
{
    switch (t.Kind()) {
    case K::tkInteger:
    case K::tkChar:
    case K::tkEnumeration:
    case K::tkFloat:
    case K::tkWChar:
    case K::tkInt64:
    case K::tkClass:
    case K::tkClassRef:
    case K::tkPointer:
        return Store::Raw;
    case K::tkSet:
        return t.StorageSize() <= 8 ? Store::Raw : Store::Block;
    case K::tkUString:
    case K::tkWString:
        return Store::Text;
    case K::tkString:
    case K::tkLString:
    case K::tkArray:
    case K::tkRecord:
    case K::tkMRecord:
    case K::tkDynArray:
        // Without a Clone operation the content cannot be duplicated, so such a type counts as not
        // storable and Make returns an empty value for it.
        return t.Ops().Clone ? Store::Block : Store::None;
    default:
        return Store::None;
    }
}

[[noreturn]] void InvalidCast()
{
    throw EInvalidCast(u"Invalid class typecast"_s);
}

bool IsIntegerKind(K k) { return k == K::tkInteger || k == K::tkInt64; }
// Both 64-bit integer types share the kind tkInt64; only the ordinal type otULong tells the
// unsigned one apart.
bool IsUnsigned64(const TypeInfo& t) { return t.Kind() == K::tkInt64 && t.OrdType() == TOrdType::otULong; }
// Covers two storage forms: the first two kinds keep a QString in m_text, the last two a
// QByteArray in m_block.
bool IsTextKind(K k) { return k == K::tkUString || k == K::tkWString || k == K::tkLString || k == K::tkString; }
bool IsCharKind(K k) { return k == K::tkChar || k == K::tkWChar; }

/// The ordinal in the raw bytes of a value of type t (little-endian storage).
__int128 ReadOrdinal(const TypeInfo& t, const unsigned char* raw)
{
    // Only the integer kinds are sign-extended. The byte 0xFF reads as -1 for otSByte, but as 255
    // for a character, enumeration or set, which take the default branch.
    switch (t.Kind()) {
    case K::tkInteger:
        switch (t.OrdType()) {
        case TOrdType::otSByte: { int8_t v; std::memcpy(&v, raw, 1); return v; }
        case TOrdType::otUByte: { uint8_t v; std::memcpy(&v, raw, 1); return v; }
        case TOrdType::otSWord: { int16_t v; std::memcpy(&v, raw, 2); return v; }
        case TOrdType::otUWord: { uint16_t v; std::memcpy(&v, raw, 2); return v; }
        case TOrdType::otSLong: { int32_t v; std::memcpy(&v, raw, 4); return v; }
        case TOrdType::otULong: { uint32_t v; std::memcpy(&v, raw, 4); return v; }
        }
        return 0;
    case K::tkInt64:
        if (IsUnsigned64(t)) {
            uint64_t v;
            std::memcpy(&v, raw, 8);
            return v;
        } else {
            int64_t v;
            std::memcpy(&v, raw, 8);
            return v;
        }
    default: {
        uint64_t v = 0;
        // Copies just the bytes the type has; the rest of v stays zero, which on little-endian
        // storage leaves the number itself.
        std::memcpy(&v, raw, std::min<size_t>(t.StorageSize(), 8));
        return v;
    }
    }
}

// Stores the low bytes of the number and makes no range check: 300 written to a one-byte type
// becomes 44. Where a number must not be cut, FitsOrdinal has to be asked first.
void WriteOrdinal(const TypeInfo& t, void* storage, __int128 v)
{
    const uint64_t bits = uint64_t(v);
    std::memcpy(storage, &bits, std::min<size_t>(t.StorageSize(), 8));
}

bool FitsOrdinal(const TypeInfo& t, __int128 v)
{
    // 64-bit types are compared with literal limits here; the other kinds use the bounds in their
    // type description.
    if (t.Kind() == K::tkInt64)
        return IsUnsigned64(t) ? v >= 0 && v <= __int128(UINT64_MAX) : v >= INT64_MIN && v <= INT64_MAX;
    return v >= t.MinValue() && v <= t.MaxValue();
}

double ReadFloat(const TypeInfo& t, const unsigned char* raw)
{
    switch (t.FloatType()) {
    case TFloatType::ftSingle: { float f; std::memcpy(&f, raw, 4); return f; }
    case TFloatType::ftDouble:
    case TFloatType::ftExtended: { double d; std::memcpy(&d, raw, 8); return d; }
    case TFloatType::ftComp: { int64_t c; std::memcpy(&c, raw, 8); return double(c); }
    // Currency is kept as a 64-bit count of ten-thousandths, so the stored 12345 reads as 1.2345.
    case TFloatType::ftCurr: { int64_t c; std::memcpy(&c, raw, 8); return double(c) / 10000.0; }
    }
    return 0;
}

// Returns false, with storage untouched, when a comp or currency number does not fit 64 bits.
// Narrowing to single only loses precision and is not reported.
bool WriteFloat(const TypeInfo& t, void* storage, double v)
{
    switch (t.FloatType()) {
    case TFloatType::ftSingle: { const float f = float(v); std::memcpy(storage, &f, 4); return true; }
    case TFloatType::ftDouble:
    case TFloatType::ftExtended: std::memcpy(storage, &v, 8); return true;
    case TFloatType::ftComp:
    case TFloatType::ftCurr: {
        const double scaled = std::nearbyint(t.FloatType() == TFloatType::ftCurr ? v * 10000.0 : v);
        // Written as a negated range test so that NaN, which fails every comparison, is rejected
        // too. The upper bound is exclusive because it is 2^63, one more than int64_t holds;
        // converting such a double would be undefined.
        if (!(scaled >= -9.2233720368547758e18 && scaled < 9.2233720368547758e18))
            return false;
        const int64_t c = int64_t(scaled);
        std::memcpy(storage, &c, 8);
        return true;
    }
    }
    return false;
}

} // namespace

// Copies the content out of storage, so the value does not depend on that storage afterwards. An
// object is the exception: only its pointer is copied.
TValue TValue::Make(const TypeInfo& type, const void* storage)
{
    TValue v;
    v.m_type = &type;
    switch (StorageOf(type)) {
    case Store::Raw:
        if (type.Kind() == K::tkClass) {
            // LoadObject turns the typed slot into a TObject*, the one pointer form that m_raw
            // holds for class kinds and that AsObject reads back.
            TObject* o = type.Ops().LoadObject(storage);
            std::memcpy(v.m_raw, &o, sizeof(o));
        } else {
            std::memcpy(v.m_raw, storage, type.StorageSize());
        }
        break;
    case Store::Text:
        v.m_text = *static_cast<const QString*>(storage);
        break;
    case Store::Block: {
        const detail::TypeOps& ops = type.Ops();
        if (ops.Clone)
            v.m_block = std::shared_ptr<void>(ops.Clone(storage), ops.Destroy);
        else { // a large set: plain bytes
            auto* bytes = new unsigned char[type.StorageSize()];
            std::memcpy(bytes, storage, type.StorageSize());
            // The deleter restores the element type, since a shared_ptr<void> cannot know that the
            // block came from an array new.
            v.m_block = std::shared_ptr<void>(bytes, [](void* p) { delete[] static_cast<unsigned char*>(p); });
        }
        break;
    }
    case Store::None:
        return {};
    }
    return v;
}

TValue TValue::FromOrdinal(const TypeInfo& type, int64_t ordinal)
{
    // The storage test keeps out sets above 8 bytes, which would not fit m_raw. The ordinal itself
    // is not checked against the type's range.
    if (StorageOf(type) != Store::Raw || !(type.IsOrdinal() || type.Kind() == K::tkSet))
        InvalidCast();
    TValue v;
    v.m_type = &type;
    WriteOrdinal(type, v.m_raw, ordinal);
    return v;
}

TValue TValue::FromFloat(const TypeInfo& type, double value)
{
    TValue v;
    v.m_type = &type;
    // Besides a type that is no float, this rejects a number that comp or currency cannot hold,
    // NaN included.
    if (type.Kind() != K::tkFloat || !WriteFloat(type, v.m_raw, value))
        InvalidCast();
    return v;
}

TValue TValue::FromString(const QString& text) { return FromString(TypeOf<QString>(), text); }

TValue TValue::FromString(const TypeInfo& type, const QString& text)
{
    if (!IsTextKind(type.Kind()))
        InvalidCast();
    TValue v;
    v.m_type = &type;
    if (StorageOf(type) == Store::Text) {
        v.m_text = text;
    } else {
        QByteArray bytes = text.toLatin1();
        // A tkString holds at most 255 bytes, so longer text is cut silently; TryExtractTo applies
        // the same limit.
        if (type.Kind() == K::tkString)
            bytes.truncate(255);
        // Both byte string kinds use QByteArray as their storage form, which is why the address of
        // one can be handed to Clone.
        v.m_block = std::shared_ptr<void>(type.Ops().Clone(&bytes), type.Ops().Destroy);
    }
    return v;
}

TValue TValue::FromObject(TObject* object)
{
    TValue v;
    v.m_type = &TObject::StaticType();
    std::memcpy(v.m_raw, &object, sizeof(object));
    return v;
}

TValue TValue::FromClass(const TypeInfo* classType)
{
    TValue v;
    v.m_type = &TypeOf<const TypeInfo*>();
    std::memcpy(v.m_raw, &classType, sizeof(classType));
    return v;
}

TTypeKind TValue::Kind() const { return m_type ? m_type->Kind() : K::tkUnknown; }

int64_t TValue::AsOrdinal() const
{
    if (!m_type)
        return 0;
    if (m_type->IsOrdinal() || (m_type->Kind() == K::tkSet && StorageOf(*m_type) == Store::Raw))
        return int64_t(ReadOrdinal(*m_type, m_raw));
    InvalidCast();
}

double TValue::AsFloat() const
{
    if (!m_type)
        return 0;
    if (m_type->Kind() == K::tkFloat)
        return ReadFloat(*m_type, m_raw);
    if (IsIntegerKind(m_type->Kind()))
        return double(ReadOrdinal(*m_type, m_raw));
    InvalidCast();
}

QString TValue::AsString() const
{
    if (!m_type)
        return {};
    switch (m_type->Kind()) {
    case K::tkUString:
    case K::tkWString:
        return m_text;
    case K::tkString:
    case K::tkLString:
        return QString::fromLatin1(*static_cast<const QByteArray*>(m_block.get()));
    case K::tkChar:
        // The byte is taken as a Latin-1 code, matching the byte strings above: 0xE9 becomes
        // U+00E9.
        return QString(QChar(char16_t(m_raw[0])));
    case K::tkWChar:
        return QString(QChar(char16_t(ReadOrdinal(*m_type, m_raw))));
    default:
        InvalidCast();
    }
}

TObject* TValue::AsObject() const
{
    if (!m_type)
        return nullptr;
    if (m_type->Kind() != K::tkClass)
        InvalidCast();
    TObject* o;
    std::memcpy(&o, m_raw, sizeof(o));
    return o;
}

const TypeInfo* TValue::AsClass() const
{
    if (!m_type)
        return nullptr;
    if (m_type->Kind() != K::tkClassRef)
        InvalidCast();
    const TypeInfo* c;
    std::memcpy(&c, m_raw, sizeof(c));
    return c;
}

void* TValue::AsPointer() const
{
    if (!m_type)
        return nullptr;
    if (m_type->Kind() != K::tkPointer && m_type->Kind() != K::tkClass)
        InvalidCast();
    void* p;
    std::memcpy(&p, m_raw, sizeof(p));
    return p;
}

// The pointer leads into this value or its shared block, so it must not be used after the value is
// destroyed or assigned anew.
const void* TValue::GetReferenceToRawData() const
{
    if (!m_type)
        return nullptr;
    switch (StorageOf(*m_type)) {
    case Store::Raw: return m_raw;
    case Store::Text: return &m_text;
    case Store::Block: return m_block.get();
    case Store::None: return nullptr;
    }
    return nullptr;
}

// Call this before each round of in-place changes: a copy of the value made later shares the block
// again, and writes through an older pointer would show in both.
void* TValue::MutableRawData()
{
    if (m_type && StorageOf(*m_type) == Store::Block && m_block.use_count() > 1)
        *this = Make(*m_type, m_block.get());
    return const_cast<void*>(GetReferenceToRawData());
}

// Works in three stages: an empty value writes zero, an identical type is copied directly, and the
// rest is converted by the target's kind. Range and kind are checked before storage is written.
bool TValue::TryExtractTo(const TypeInfo& target, void* storage) const
{
    const Store targetStore = StorageOf(target);
    if (targetStore == Store::None)
        return false;
    if (!m_type) { // the zero value of the target
        switch (targetStore) {
        case Store::Raw:
            if (target.Kind() == K::tkClass)
                return target.Ops().StoreObject(storage, nullptr);
            std::memset(storage, 0, target.StorageSize());
            return true;
        case Store::Text:
            *static_cast<QString*>(storage) = QString();
            return true;
        case Store::Block:
            if (target.Ops().Reset)
                target.Ops().Reset(storage);
            else
                std::memset(storage, 0, target.StorageSize());
            return true;
        case Store::None:
            return false;
        }
    }
    const TypeInfo& source = *m_type;
    const K sk = source.Kind();
    // Types are compared by the address of their description. Classes are left out because m_raw
    // holds a TObject*, while the target slot may be of a derived pointer type that only
    // StoreObject can fill.
    if (&source == &target && sk != K::tkClass) {
        switch (targetStore) {
        case Store::Raw: std::memcpy(storage, m_raw, target.StorageSize()); return true;
        case Store::Text: *static_cast<QString*>(storage) = m_text; return true;
        case Store::Block:
            if (target.Ops().Assign)
                target.Ops().Assign(storage, m_block.get());
            else
                std::memcpy(storage, m_block.get(), target.StorageSize());
            return true;
        case Store::None: return false;
        }
    }
    switch (target.Kind()) {
    case K::tkInteger:
    case K::tkInt64: {
        if (!IsIntegerKind(sk))
            return false;
        const __int128 v = ReadOrdinal(source, m_raw);
        // An unsigned 64-bit content travels as the signed 64-bit type with its bits unchanged,
        // so reading such a value back into an unsigned 64-bit target keeps the bits.
        const bool bitsOf64 = sk == K::tkInt64 && !IsUnsigned64(source) && IsUnsigned64(target);
        // An Int64 of -1 therefore reads into an unsigned 64-bit target as 2^64-1, while a 32-bit
        // -1 fails the range check, as does 300 for a one-byte target.
        if (!bitsOf64 && !FitsOrdinal(target, v))
            return false;
        WriteOrdinal(target, storage, v);
        return true;
    }
    case K::tkFloat:
        if (sk == K::tkFloat)
            return WriteFloat(target, storage, ReadFloat(source, m_raw));
        if (IsIntegerKind(sk))
            return WriteFloat(target, storage, double(ReadOrdinal(source, m_raw)));
        return false;
    case K::tkChar:
    case K::tkWChar: {
        if (!IsCharKind(sk))
            return false;
        const __int128 v = ReadOrdinal(source, m_raw);
        if (!FitsOrdinal(target, v))
            return false;
        WriteOrdinal(target, storage, v);
        return true;
    }
    case K::tkUString:
    case K::tkWString:
        // AsString covers exactly the kinds admitted here, so it cannot raise and the function
        // keeps its promise to report failure by false.
        if (!IsTextKind(sk) && !IsCharKind(sk))
            return false;
        *static_cast<QString*>(storage) = AsString();
        return true;
    case K::tkLString:
    case K::tkString: {
        if (!IsTextKind(sk) && !IsCharKind(sk))
            return false;
        QByteArray bytes = AsString().toLatin1();
        if (target.Kind() == K::tkString)
            bytes.truncate(255);
        *static_cast<QByteArray*>(storage) = bytes;
        return true;
    }
    case K::tkClass:
        // StoreObject decides whether the object suits the target class, and its answer becomes
        // the result.
        return sk == K::tkClass && target.Ops().StoreObject(storage, AsObject());
    case K::tkClassRef: {
        if (sk != K::tkClassRef)
            return false;
        const TypeInfo* cls = AsClass();
        // A null reference passes for every target, and a target type without an element type
        // accepts any class.
        if (cls && target.ElementType() && !cls->InheritsFrom(*target.ElementType()))
            return false;
        std::memcpy(storage, &cls, sizeof(cls));
        return true;
    }
    case K::tkPointer:
        if (sk != K::tkPointer)
            return false;
        std::memcpy(storage, m_raw, sizeof(void*));
        return true;
    default:
        return false; // enumerations, sets, records, arrays: only their own type
    }
}

void TValue::ExtractTo(const TypeInfo& target, void* storage) const
{
    if (!TryExtractTo(target, storage))
        InvalidCast();
}

// Swaps only the type pointer and leaves the content as it is, so each replacement type must use
// the same storage form and size as the old one.
TValue TValue::Canonical() const
{
    if (!m_type)
        return {};
    TValue v = *this;
    switch (m_type->Kind()) {
    case K::tkInteger: v.m_type = &TypeRegistry::OrdinalType(m_type->OrdType()); break;
    // Unsigned 64-bit values become signed here with their bits unchanged; TryExtractTo undoes
    // this when the target is unsigned.
    case K::tkInt64: v.m_type = &TypeOf<int64_t>(); break;
    case K::tkFloat: v.m_type = &TypeRegistry::FloatTypeOf(m_type->FloatType()); break;
    case K::tkEnumeration:
    case K::tkSet:
    case K::tkRecord:
    case K::tkMRecord:
    case K::tkDynArray:
        break;
    case K::tkChar: v.m_type = &TypeOf<char>(); break;
    case K::tkWChar: v.m_type = &TypeOf<QChar>(); break;
    case K::tkString: v.m_type = TypeRegistry::Find(u"System.ShortString"); break;
    case K::tkLString: v.m_type = &TypeOf<QByteArray>(); break;
    case K::tkWString: v.m_type = TypeRegistry::Find(u"System.WideString"); break;
    case K::tkUString: v.m_type = &TypeOf<QString>(); break;
    // Fits without conversion because m_raw holds a TObject* for every class.
    case K::tkClass: v.m_type = &TObject::StaticType(); break;
    case K::tkClassRef: v.m_type = &TypeOf<const TypeInfo*>(); break;
    // Pointers and static arrays can be held by a value but have no canonical type, so they turn
    // empty here.
    default: return {};
    }
    return v;
}

} // namespace nlib
