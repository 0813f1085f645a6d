#pragma once

#include "nlib/core/TNLFiler.h"

namespace nlib {

class TNLTypeDef;
class TNLFieldDef;
class TValue;

/// Walks objects field by field while writing; the encoding is the derived format's. Every
/// type met is added to the registry. Failed checks are write errors ("Write Error: ...").
class TNLWriter : public TNLFiler {
    NL_OBJECT(TNLWriter, TNLFiler)
public:
    explicit TNLWriter(QIODevice* stream);

    using TNLFiler::Check;
    void Check(bool condition, const QString& message) override;

    /// One object record of the object's own class; the record of no object for none.
    void WriteObject(TObject* object);
    /// The instance as an object of `cls` (the instance's class or an ancestor): that class's
    /// stored fields and hooks only.
    void WriteObject(TObject* instance, const TypeInfo* cls);

    virtual void WriteValue(const TValue& value);
    /// Writes the whole stream for the object and its class (nothing for none).
    virtual void Save(TObject* object);
    virtual void Save(TObject* instance, const TypeInfo& cls);

    virtual void BeginWriteObject() {}
    virtual void EndWriteObject() {}
    virtual void WriteTypeDef(TNLTypeDef* def);
    virtual void WriteFieldDef(TNLFieldDef* def);
    virtual void WriteStringList(TObject& object);
    virtual void WriteStrings(TObject& object);
    virtual void WriteMemoryStream(TObject& object);

protected:
    /// Writes a value of `type` from its storage the way WriteValue would when a derived
    /// format can do so without a value; false (nothing written) otherwise.
    virtual bool WriteInPlace(const TypeInfo& type, const void* storage);
    /// Pre hook, stored fields with their end mark unless the hook is done, post hook.
    void WriteFields(TNLTypeDef& def, void* instance, bool isRecord);
};

} // namespace nlib
