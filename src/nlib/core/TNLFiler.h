#pragma once

/// Object streams
/// --------------
/// Stored fields are the registered fields marked IO() (own fields first, then the
/// ancestors'); their names and order are the file format, old names stay readable through
/// .Alias() on the field or c.Alias() on the class. Whole streams go through
/// TNLBinWriter::Save(object) / TNLBinReader::Load(object, parent) (nlib/core/TNLBinWriter.h,
/// TNLBinReader.h). A class takes over parts of its stored form with hooks, registered as
/// named methods (never virtual):
///
///     void RTTI_PreSave(TNLBinWriter& writer, bool& done);   // done: the fields are skipped
///     void RTTI_PreLoad(TNLBinReader& reader, bool& done);   // must read what PreSave wrote
///     void RTTI_PostSave(TNLBinWriter& writer);
///     void RTTI_PostLoad(TNLBinReader& reader);
///     bool RTTI_GetAliasInstance(const QString& fieldName, TObject*& instance);
///     c.Method(u"RTTI_PreSave", &TFoo::RTTI_PreSave); ...
///
/// (TNLReader& / TNLWriter& work as parameters too.) Inside a hook use the primitive
/// operations (WriteLongint, ReadString, WriteCount, ReadCount(minBytesPerItem) ...),
/// WriteObject / ReadObject for nested objects (ReadObject<T>(ptr, parent) checks the stored
/// class against T) and WriteValue / ReadValue for self-describing values. Counts read from a
/// stream must be checked before allocating: ReadCount checks by default that every counted
/// item can still have a byte left. New objects are made by the object creators
/// (TNLTypeDefList::RegisterObjectCreator); TNLCustomObject and TNLCustomNode have theirs
/// from start-up. String lists, string collections and memory streams carry their content
/// after their fields through the interfaces of nlib/core/StreamPayload.h.

#include "nlib/core/TObject.h"
#include "nlib/util/Format.h"

#include <QString>
#include <QtGlobal>

#include <memory>

class QIODevice;

namespace nlib {

class TNLTypeDefList;

/// Common base of the object readers and writers: the stream they work on (not owned), their
/// type registry (owned) and the one error check every format violation goes through. The
/// filers are registered classes so that stream hooks can name them as parameters.
class TNLFiler : public TObject {
    NL_OBJECT(TNLFiler, TObject)
public:
    explicit TNLFiler(QIODevice* stream);
    ~TNLFiler() override;

    QIODevice* Stream() const { return m_stream; }
    /// Points the filer at another stream (the binary format works on memory streams for a
    /// while and sets the original back).
    void SetStream(QIODevice* stream) { m_stream = stream; }
    /// The current position of the stream; 0 without a stream. The binary filers work on
    /// memory of their own for a while and give their position there.
    virtual qint64 Position() const;

    TNLTypeDefList& TypeDefList() { return *m_typeDefList; }
    const TNLTypeDefList& TypeDefList() const { return *m_typeDefList; }

    /// Nothing when the condition holds; otherwise raises ENLIOException with the message and
    /// the stream position: "<message> (<position>)". Readers and writers put "Read Error: " or
    /// "Write Error: " in front.
    virtual void Check(bool condition, const QString& message);
    /// The same with a Format text; the text is only formatted when the check fails.
    void Check(bool condition, QStringView format, std::initializer_list<FormatArg> args);

protected:
    /// Points the filer at another stream for the scope's lifetime.
    class StreamScope {
    public:
        StreamScope(TNLFiler& filer, QIODevice* stream) : m_filer(filer), m_saved(filer.m_stream)
        {
            filer.m_stream = stream;
        }
        ~StreamScope() { m_filer.m_stream = m_saved; }
        StreamScope(const StreamScope&) = delete;
        StreamScope& operator=(const StreamScope&) = delete;

    private:
        TNLFiler& m_filer;
        QIODevice* m_saved;
    };

private:
    std::unique_ptr<TNLTypeDefList> m_typeDefList;
    QIODevice* m_stream = nullptr;
};

} // namespace nlib
