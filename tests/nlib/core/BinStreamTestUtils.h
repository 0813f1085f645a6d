#pragma once

#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLTypeDefList.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

namespace nlib::test {

/// Bytes from a list of numbers 0..255.
inline QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(static_cast<char>(v));
    return b;
}

/// "0A 00 0D ..." for readable failure output.
inline QString Hex(const QByteArray& b)
{
    return QString::fromLatin1(b.toHex(' ').toUpper());
}

/// UTF-8 of a text, for comparisons whose failures should print readably.
inline std::string U8(const QString& s)
{
    return s.toStdString();
}

/// A read-write memory stream over `data`, positioned at 0.
inline std::unique_ptr<QBuffer> MemoryStream(const QByteArray& data = {})
{
    auto s = std::make_unique<QBuffer>();
    s->setData(data);
    s->open(QIODevice::ReadWrite);
    return s;
}

/// A string as the format stores it: its count, then the UTF-16 units.
inline QByteArray Str(const QString& s)
{
    QByteArray b;
    b.append(static_cast<char>(s.size()));
    b.append(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
    return b;
}

/// A whole plain stream of the object.
inline QByteArray SaveBytes(TObject* object)
{
    auto s = MemoryStream();
    TNLBinWriter w(s.get());
    w.Save(object);
    return s->data();
}

/// Loads a plain stream into `object` (none: a new object, handed back).
inline TObject* LoadBytes(const QByteArray& bytes, TObject* object = nullptr, TObject* parent = nullptr)
{
    auto s = MemoryStream(bytes);
    TNLBinReader r(s.get());
    r.Load(object, parent);
    return object;
}

/// The stream with its type table rewritten by `edit` (type names and field names); the
/// data block is kept as it is.
inline QByteArray Retable(const QByteArray& bytes, const std::function<void(QString& type, QStringList& fields)>& edit)
{
    auto in = MemoryStream(bytes);
    TNLBinReader r(in.get());
    r.LoadOnlyTypeDef(); // ends just after the tag of the data block
    const QByteArray data = bytes.mid(in->pos());
    auto out = MemoryStream();
    TNLBinWriter w(out.get());
    w.WriteSystemHeader(out.get());
    w.WriteTag(20);
    w.BeginBlock();
    const TNLTypeDefList& list = r.TypeDefList();
    w.WriteCount(uint32_t(list.GetCount()));
    for (int i = 0; i < list.GetCount(); ++i) {
        const TNLTypeDef* def = list.GetTypeDef(i);
        QString type = def->QualifiedName();
        QStringList fields;
        for (int f = 0; f < def->GetFieldCount(); ++f)
            fields.append(def->GetFieldDef(f)->Name());
        edit(type, fields);
        w.WriteString(type);
        w.WriteCount(uint32_t(fields.size()));
        for (const QString& f : fields)
            w.WriteString(f);
    }
    w.EndBlock();
    w.WriteTag(40);
    w.WriteBuffer(data.constData(), data.size());
    return out->data();
}

} // namespace nlib::test
