/*
 * Walks an object through its type definition and passes each piece to virtual functions; the
 * encoding functions here are empty, so a derived format supplies the bytes. WriteObject gets the
 * class's definition from the registry, writes it, then writes the fields and any payload between
 * BeginWriteObject and EndWriteObject. WriteFields does the field walk for objects and records
 * alike and runs the hooks around it.
 */
#include "nlib/core/TNLWriter.h"

#include "nlib/core/NLib5IOConstants.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/StreamPayload.h"
#include "nlib/core/TNLTypeDefList.h"
#include "nlib/core/TValue.h"
#include "nlib/util/ScopeExit.h"

namespace nlib {

TNLWriter::TNLWriter(QIODevice* stream) : TNLFiler(stream) {}

void TNLWriter::Check(bool condition, const QString& message)
{
    if (!condition)
        TNLFiler::Check(false, QString::fromUtf16(IOConstants::SWritePrefix) + message);
}

void TNLWriter::WriteValue(const TValue&) {}

void TNLWriter::Save(TObject* object)
{
    if (object)
        Save(object, object->ClassType());
}

void TNLWriter::Save(TObject*, const TypeInfo&) {}

bool TNLWriter::WriteInPlace(const TypeInfo&, const void*)
{
    // False makes WriteFields fall back to WriteValue, so a format without an override still gets
    // each field.
    return false;
}

void TNLWriter::WriteTypeDef(TNLTypeDef*) {}
void TNLWriter::WriteFieldDef(TNLFieldDef*) {}
void TNLWriter::WriteStringList(TObject&) {}
void TNLWriter::WriteStrings(TObject&) {}
void TNLWriter::WriteMemoryStream(TObject&) {}

void TNLWriter::WriteObject(TObject* object)
{
    WriteObject(object, object ? &object->ClassType() : nullptr);
}

void TNLWriter::WriteObject(TObject* instance, const TypeInfo* cls)
{
    // Without an instance the class is dropped too, so the null definition written below is the
    // whole record.
    if (!instance)
        cls = nullptr;
    TNLTypeDef* def = cls ? TypeDefList().GetOrAddTypeDef(*cls) : nullptr;
    WriteTypeDef(def);
    if (!def)
        return;
    BeginWriteObject();
    // The block is closed in every case, so that what was written stays well-formed.
    ScopeExit close([this] { EndWriteObject(); });
    WriteFields(*def, instance, false);
    // By the class written, not by the instance: an object written as an ancestor
    // carries what that ancestor carries, so that it reads back as one.
    switch (TStreamPayload(cls->Ops().StreamPayload)) {
    case TStreamPayload::StringList: WriteStringList(*instance); break;
    case TStreamPayload::Strings: WriteStrings(*instance); break;
    case TStreamPayload::Memory: WriteMemoryStream(*instance); break;
    case TStreamPayload::None: break;
    }
    close.Run();
}


void TNLWriter::WriteFields(TNLTypeDef& def, void* instance, bool isRecord)
{
    // A pre hook that sets this replaces the field list and its end mark; the post hook runs
    // either way.
    bool done = false;
    def.CallPreHook(instance, isRecord, done);
    if (!done) {
        for (int i = 0; i < def.GetFieldCount(); ++i) {
            TNLFieldDef* fieldDef = def.GetFieldDef(i);
            const FieldInfo* field = fieldDef->RttiField();
            WriteFieldDef(fieldDef);
            // An object's pointer must have become void* from a TObject*, as in WriteObject,
            // because the cast back adjusts nothing.
            const void* storage = isRecord ? field->RecordAddress(static_cast<const void*>(instance))
                                           : field->Address(static_cast<const TObject*>(static_cast<TObject*>(instance)));
            if (!WriteInPlace(field->FieldType(), storage))
                WriteValue(TValue::Make(field->FieldType(), storage));
        }
        WriteFieldDef(nullptr);
    }
    def.CallPostHook(instance, isRecord);
}

NL_REGISTER_CLASS(TNLWriter, "NLib5.IO.Filer") {}

} // namespace nlib
