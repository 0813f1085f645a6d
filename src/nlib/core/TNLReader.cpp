#include "nlib/core/TNLReader.h"

#include "nlib/core/ENLIOException.h"
#include "nlib/core/NLib5IOConstants.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/StreamPayload.h"
#include "nlib/core/TNLTypeDefList.h"
#include "nlib/core/TValue.h"

#include <cstring>

using namespace Qt::StringLiterals;

namespace nlib {

TReadValueGuard::~TReadValueGuard()
{
    if (m_value && m_value->Kind() == TTypeKind::tkClass)
        delete m_value->AsObject();
}

TNLReader::TNLReader(QIODevice* stream, uint16_t maxVer) : TNLFiler(stream), m_maxVer(maxVer) {}

void TNLReader::Check(bool condition, const QString& message)
{
    if (!condition)
        TNLFiler::Check(false, QString::fromUtf16(IOConstants::SReadPrefix) + message);
}

TNLReader::NestingScope::NestingScope(TNLReader& reader) : m_reader(reader)
{
    ++reader.m_nesting;
    if (reader.m_nesting > MaxNesting) {
        --reader.m_nesting;
        reader.Check(false, IOConstants::SNestingTooDeep, {MaxNesting});
    }
}

void TNLReader::ReadValue(TValue& value, TObject*)
{
    value = TValue();
}

void TNLReader::Load(TObject*&, TObject*) {}

TNLFieldDef* TNLReader::ReadFieldDef(TNLTypeDef&)
{
    return nullptr;
}

void TNLReader::ReadStringList(TObject&) {}
void TNLReader::ReadStrings(TObject&) {}
void TNLReader::ReadMemoryStream(TObject&) {}

void TNLReader::ReadObject(TObject*& object, TObject* parent, const TypeInfo* baseClass)
{
    using namespace IOConstants;
    TNLTypeDef* def = ReadTypeDef();
    if (!def)
        return;
    NestingScope nesting(*this);
    // Only a class of the program that fits where the object goes: no constructor of an
    // unrelated class runs, and no object is filled with the fields of a class it is not.
    const TypeInfo* type = def->RttiType();
    const TypeInfo& expected = object ? object->ClassType() : baseClass ? *baseClass : TObject::StaticType();
    const bool fits = type && type->Kind() == TTypeKind::tkClass
        && (object ? expected.InheritsFrom(*type) : type->InheritsFrom(expected));
    if (!(fits))
        Check(false, SClassMismatch, {def->QualifiedName(), expected.QualifiedName()});
    BeginReadObject();
    if (!object) {
        object = def->CreateObject(parent);
        if (!(object != nullptr))
            Check(false, SNoObjectCreated, {def->QualifiedName()});
    }
    bool done = false;
    def->CallPreHook(object, false, done);
    if (!done)
        ReadFields(*def, object, false, object);
    def->CallPostHook(object, false);
    // The payload is a property of the object's class (StreamPayloadOf), known without a cast.
    switch (TStreamPayload(object->ClassType().Ops().StreamPayload)) {
    case TStreamPayload::StringList: ReadStringList(*object); break;
    case TStreamPayload::Strings: ReadStrings(*object); break;
    case TStreamPayload::Memory: ReadMemoryStream(*object); break;
    case TStreamPayload::None: break;
    }
    EndReadObject();
}

void TNLReader::ReadRecordContent(TNLTypeDef& def, void* record, TObject* holder)
{
    bool done = false;
    def.CallPreHook(record, true, done);
    if (!done)
        ReadFields(def, record, true, holder);
    def.CallPostHook(record, true);
}

uint8_t TNLReader::InPlaceForm(const TypeInfo&) const
{
    return 0;
}

bool TNLReader::ReadInPlace(uint8_t, const TypeInfo&, void*)
{
    return false;
}

namespace {
/// The form of a binding not looked up yet.
constexpr uint8_t UnboundForm = 0xFF;
} // namespace

TNLFieldBinding TNLReader::Binding(TNLTypeDef& def, const TNLFieldDef& fieldDef)
{
    // Looked up once per stored field: every later value of it finds it here.
    const size_t type = size_t(def.ID()) - 1;
    const size_t index = size_t(fieldDef.ID()) - 1;
    if (type < m_bindings.size()) {
        const TypeBindings& known = m_bindings[type];
        if (known.Def == &def && index < known.Fields.size() && known.Fields[index].Form != UnboundForm)
            return known.Fields[index];
    }
    return NewBinding(def, fieldDef);
}

TNLFieldBinding TNLReader::NewBinding(TNLTypeDef& def, const TNLFieldDef& fieldDef)
{
    // Each stored field is bound at its first value, not the whole table at once: a table
    // may name tens of thousands of fields, and the alias search runs over all of them.
    const auto bind = [&](const TNLFieldDef& f) {
        TNLFieldBinding b;
        b.Field = f.RttiField();
        if (!b.Field)
            if (const TNLFieldDef* byAlias = def.GetFieldDefByAliasName(f.Name()))
                b.Field = byAlias->RttiField();
        // Only fields the class stores take values from a stream: a field that lost its IO
        // mark (a parent, a cache) must not be set by a file.
        if (b.Field && !b.Field->IsStored())
            b.Field = nullptr;
        if (b.Field && b.Field->FieldType().Kind() != TTypeKind::tkClass)
            b.Form = InPlaceForm(b.Field->FieldType());
        return b;
    };
    const size_t type = size_t(def.ID()) - 1;
    const size_t index = size_t(fieldDef.ID()) - 1;
    if (type < m_bindings.size() && m_bindings[type].Def == &def && index < m_bindings[type].Fields.size()) {
        TNLFieldBinding& b = m_bindings[type].Fields[index];
        if (b.Form == UnboundForm)
            b = bind(fieldDef);
        return b;
    }
    // Only the registry's own definitions are kept (a definition of another list may share
    // the ID).
    const bool own = TypeDefList().GetTypeDefByID(def.ID()) == &def && def.GetFieldDefByID(fieldDef.ID()) == &fieldDef;
    if (!own)
        return bind(fieldDef);
    if (type >= m_bindings.size())
        m_bindings.resize(size_t(TypeDefList().GetCount()));
    TypeBindings& bindings = m_bindings[type];
    bindings.Def = &def;
    bindings.Fields.assign(size_t(def.GetFieldCount()), TNLFieldBinding{nullptr, UnboundForm});
    return bindings.Fields[index] = bind(fieldDef);
}

void TNLReader::ReadFields(TNLTypeDef& def, void* instance, bool isRecord, TObject* holder)
{
    using namespace IOConstants;
    while (TNLFieldDef* fieldDef = ReadFieldDef(def)) {
        try {
            const TNLFieldBinding binding = Binding(def, *fieldDef);
            const FieldInfo* field = binding.Field;
            TObject* aliasInstance = nullptr;
            const FieldInfo* aliasField = nullptr;
            if (field) {
                if (binding.Form) {
                    void* storage = isRecord ? field->RecordAddress(instance) : field->Address(static_cast<TObject*>(instance));
                    if (ReadInPlace(binding.Form, field->FieldType(), storage))
                        continue;
                }
                ReadField(*field, instance, isRecord, holder);
            } else if (!isRecord
                       && def.GetAliasInstance(static_cast<TObject*>(instance), fieldDef->Name(), aliasInstance, aliasField)) {
                ReadField(*aliasField, aliasInstance, false, aliasInstance);
            } else {
                TValue dropped;
                ReadValue(dropped, holder);
                if (dropped.Kind() == TTypeKind::tkClass)
                    delete dropped.AsObject();
            }
        } catch (const ENLIOException&) {
            throw;
        } catch (const std::exception& e) {
            const auto* ne = dynamic_cast<const Exception*>(&e);
            const QString message = ne ? ne->Message() : QString::fromUtf8(e.what());
            throw ENLIOException(QString::fromUtf16(SStreamReadError) + u": "_s + def.QualifiedName() + u'.'
                                 + fieldDef->Name() + u"  -"_s + message + u" ("_s + QString::number(Position()) + u')');
        }
    }
}

void TNLReader::ReadField(const FieldInfo& field, void* instance, bool isRecord, TObject* holder)
{
    const TypeInfo& type = field.FieldType();
    void* storage = isRecord ? field.RecordAddress(instance) : field.Address(static_cast<TObject*>(instance));
    if (type.Kind() == TTypeKind::tkClass) {
        // The value arrives typed with the declared class: a held object is filled in place
        // (and the field keeps it), an empty field names the class a new object must have.
        TValue value = TValue::Make(type, storage);
        TObject* held = value.AsObject();
        ReadValue(value, holder);
        if (held)
            return;
        if (!value.TryExtractTo(type, storage)) {
            if (value.Kind() == TTypeKind::tkClass)
                delete value.AsObject();
            throw EInvalidCast(u"Invalid class typecast"_s);
        }
        return;
    }
    TValue value;
    TReadValueGuard guard(value); // an object record where a plain value belongs
    ReadValue(value, holder);
    if (!StoreReadValue(value, type, storage))
        throw EInvalidCast(u"Invalid class typecast"_s);
}

bool TNLReader::StoreReadValue(const TValue& value, const TypeInfo& type, void* storage)
{
    if (value.Type() == &TypeOf<int64_t>() && type.Kind() == TTypeKind::tkInt64
        && type.OrdType() == TOrdType::otULong) {
        std::memcpy(storage, value.GetReferenceToRawData(), sizeof(uint64_t));
        return true;
    }
    return value.TryExtractTo(type, storage);
}

NL_REGISTER_CLASS(TNLReader, "NLib5.IO.Filer") {}

} // namespace nlib
