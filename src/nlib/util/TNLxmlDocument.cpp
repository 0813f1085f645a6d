#include "nlib/util/TNLxmlDocument.h"

#include "nlib/util/Exception.h"
#include "nlib/util/ExceptionHandler.h"
#include "nlib/util/Format.h"
#include "nlib/util/NLib5FileUtils.h"
#include "nlib/util/NLib5StrUtils.h"
#include "nlib/util/XmlParser.h"

#include <QBuffer>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

const QString kXmlDocumentBroken = u"Fehlerhaftes xml Document"_s;
const QString kSchemaInstanceNamespace = u"http://www.w3.org/2001/XMLSchema-instance"_s;

bool IsTrimmed(QChar c)
{
    return c.unicode() <= 32;
}

// The next tag of the document's prolog from pos: from the next "<" to the next ">" outside
// double quotes. A comment runs to its "-->", a document type to the ">" behind its internal
// subset. Empty when there is none; pos then stays.
QStringView CutTag(QStringView text, qsizetype& pos)
{
    const qsizetype start = text.indexOf(u'<', pos);
    if (start < 0)
        return {};
    const QStringView rest = text.mid(start);
    qsizetype end = -1;
    if (rest.startsWith(u"<!--")) {
        const qsizetype close = rest.indexOf(u"-->", 4);
        if (close >= 0)
            end = close + 3;
    } else {
        const bool doctype = rest.startsWith(u"<!DOCTYPE");
        bool quoted = false;
        int brackets = 0;
        for (qsizetype k = 1; k < rest.size(); ++k) {
            const QChar c = rest[k];
            if (c == u'"')
                quoted = !quoted;
            else if (quoted)
                continue;
            else if (doctype && c == u'[')
                ++brackets;
            else if (doctype && c == u']' && brackets > 0)
                --brackets;
            else if (c == u'>' && brackets == 0) {
                end = k + 1;
                break;
            }
        }
    }
    if (end < 0)
        return {};
    pos = start + end;
    return rest.left(end);
}

QString DecodeAscii(const QByteArray& bytes)
{
    QString s(bytes.size(), Qt::Uninitialized);
    QChar* out = s.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        out[i] = b < 128 ? QChar(char16_t(b)) : QChar(QChar::ReplacementCharacter);
    }
    return s;
}

QString Decode(const QByteArray& bytes, TNLxmlEncoding encoding)
{
    switch (encoding) {
    case TNLxmlEncoding::Latin1:
        return QString::fromLatin1(bytes);
    case TNLxmlEncoding::Utf8:
        return QString::fromUtf8(bytes);
    case TNLxmlEncoding::Ascii:
        break;
    }
    return DecodeAscii(bytes);
}

// The encoding name of an XML declaration within head ('...' or "..."), or empty.
QString DeclaredEncoding(const QString& head)
{
    qsizetype i = head.indexOf(u"encoding"_s, 0, Qt::CaseInsensitive);
    if (i < 0)
        return QString();
    i += 8;
    while (i < head.size() && IsTrimmed(head[i]))
        ++i;
    if (i >= head.size() || head[i] != u'=')
        return QString();
    ++i;
    while (i < head.size() && IsTrimmed(head[i]))
        ++i;
    if (i >= head.size() || (head[i] != u'"' && head[i] != u'\''))
        return QString();
    const QChar quote = head[i];
    const qsizetype close = head.indexOf(quote, i + 1);
    if (close < 0)
        return QString();
    return head.mid(i + 1, close - i - 1).trimmed();
}

// The offset of the first byte that is not part of a well-formed UTF-8 sequence (RFC 3629: no
// overlong forms, no surrogates, nothing above U+10FFFF), or -1.
qsizetype FirstNonUtf8(const QByteArray& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char c = p[i];
        int follow = 0;
        unsigned char lo = 0x80, hi = 0xBF; // the range of the first continuation byte
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            follow = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            follow = 2;
            lo = c == 0xE0 ? 0xA0 : 0x80;
            hi = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            follow = 3;
            lo = c == 0xF0 ? 0x90 : 0x80;
            hi = c == 0xF4 ? 0x8F : 0xBF;
        } else {
            return i;
        }
        if (i + follow >= n || p[i + 1] < lo || p[i + 1] > hi)
            return i;
        for (int k = 2; k <= follow; ++k)
            if (p[i + k] < 0x80 || p[i + k] > 0xBF)
                return i;
        i += follow + 1;
    }
    return -1;
}

// A file whose bytes are not what its declaration says is refused, with the line of the first
// such byte, instead of being read with replacement characters in its names.
void CheckEncoding(const QByteArray& bytes, qsizetype bad, const QString& declared)
{
    if (bad < 0)
        return;
    const int line = int(QByteArrayView(bytes).first(bad).count('\n')) + 1;
    throw Exception(Format(u"Fehlerhaftes xml Document: Zeile %d ist nicht in der erklärten Kodierung \"%s\"",
                           {line, declared}));
}

// The whole content as text: in the encoding its declaration names when that one is known,
// otherwise in the document's encoding. A declared UTF-8 or ASCII file must hold only such
// bytes.
QString DecodeContent(const QByteArray& bytes, TNLxmlEncoding fallback)
{
    const QString declared = DeclaredEncoding(Decode(bytes.left(100), fallback));
    if (declared.isEmpty())
        return Decode(bytes, fallback);
    if (XmlParser::SameTextAscii(declared, u"UTF-8") || XmlParser::SameTextAscii(declared, u"UTF8")) {
        CheckEncoding(bytes, FirstNonUtf8(bytes), declared);
        return QString::fromUtf8(bytes);
    }
    if (XmlParser::SameTextAscii(declared, u"US-ASCII") || XmlParser::SameTextAscii(declared, u"ASCII")) {
        const auto high = std::find_if(bytes.begin(), bytes.end(), [](char c) { return (unsigned char)c >= 0x80; });
        CheckEncoding(bytes, high == bytes.end() ? -1 : high - bytes.begin(), declared);
        return DecodeAscii(bytes);
    }
    QStringDecoder decoder(declared.toLatin1().constData());
    if (!decoder.isValid())
        return Decode(bytes, fallback);
    QString text = decoder.decode(bytes);
    // The declaration was found in an 8-bit reading of the head: a name that does not give it
    // back (a 16- or 32-bit encoding named in an 8-bit file) is not the file's encoding.
    if (!text.left(100).contains(u"encoding"_s, Qt::CaseInsensitive))
        return Decode(bytes, fallback);
    return text;
}

// Every character below 32 except CR and LF is dropped.
QString Cleaned(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (c.unicode() >= 32 || c == u'\r' || c == u'\n')
            out += c;
    return out;
}

[[noreturn]] void ThrowReadError(const QString& fileName)
{
    throw Exception(Format(u"Fehler beim Lesen der Datei \"%s\"", {fileName}));
}

} // namespace

TNLxmlDocument::TNLxmlDocument() : m_root(std::make_unique<TNLxmlElement>()) {}

TNLxmlDocument::TNLxmlDocument(const QString& fileName) : TNLxmlDocument()
{
    LoadFromFile(fileName, false);
}

TNLxmlDocument::~TNLxmlDocument() = default;

void TNLxmlDocument::Clear()
{
    m_comment.clear();
    m_docType.clear();
    m_root->Clear();
}

TNLxmlElement* TNLxmlDocument::GetElement(const QString& path, bool createIfNotExist)
{
    QString rest = path;
    const QString first = CutFirst(rest, u'/');
    if (!first.isEmpty()) {
        if (m_root->Name().isEmpty())
            m_root->SetName(first);
        if (!XmlParser::SameTextAscii(m_root->Name(), first))
            throw Exception(Format(u"Name des Wurzelelements \"%s\" unterscheidet sich vom Suchnamen \"%s\"",
                                   {m_root->Name(), first}));
    }
    TNLxmlElement* e = m_root.get();
    while (!rest.isEmpty()) {
        const QString segment = CutFirst(rest, u'/');
        TNLxmlElement* child = e->ItemByName(segment);
        if (!child) {
            if (!createIfNotExist)
                return nullptr;
            child = e->Add(segment);
        }
        e = child;
    }
    return e;
}

void TNLxmlDocument::SetSchemaLocation(const QString& location)
{
    if (location.isEmpty()) {
        m_root->SetAttribut(u"xmlns:xsi"_s, QString());
        m_root->SetAttribut(u"xsi:noNamespaceSchemaLocation"_s, QString());
        return;
    }
    m_root->SetAttribut(u"xmlns:xsi"_s, kSchemaInstanceNamespace);
    m_root->SetAttribut(u"xsi:noNamespaceSchemaLocation"_s, location);
}

QString TNLxmlDocument::Text() const
{
    QString t = u"<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n"_s;
    if (!m_comment.isEmpty()) {
        t += Format(u"<!-- %s -->", {m_comment});
        t += u"\r\n"_s;
    }
    t += m_root->XMLText();
    return t;
}

void TNLxmlDocument::SetText(const QString& text)
{
    const QString clean = Cleaned(text);
    const QStringView view(clean);
    qsizetype pos = 0;
    const QStringView declaration = CutTag(view, pos);
    if (!declaration.startsWith(u"<?xml") || !declaration.endsWith(u"?>"))
        throw Exception(kXmlDocumentBroken);

    qsizetype next = pos;
    QStringView tag = CutTag(view, next);
    if (tag.startsWith(u"<!--") && tag.endsWith(u"-->")) {
        m_comment = XmlParser::Trim(tag.mid(4, tag.size() - 7)).toString();
        pos = next;
    }
    next = pos;
    tag = CutTag(view, next);
    if (tag.startsWith(u"<!DOCTYPE")) {
        m_docType = XmlParser::Trim(tag.mid(9, tag.size() - 10)).toString();
        pos = next;
    }
    m_root->SetXMLText(clean.mid(pos));
}

void TNLxmlDocument::SaveToStream(QIODevice& stream) const
{
    const QByteArray bytes = Text().toUtf8();
    if (!stream.isSequential())
        stream.seek(0);
    if (stream.write(bytes) != bytes.size())
        throw Exception(u"Stream-Schreibfehler"_s);
    if (auto* file = qobject_cast<QFileDevice*>(&stream))
        file->resize(bytes.size());
    else if (auto* buffer = qobject_cast<QBuffer*>(&stream))
        buffer->buffer().resize(bytes.size());
}

void TNLxmlDocument::SaveToFile(const QString& fileName) const
{
    // Replaced whole, never overwritten in place: a full disk keeps the old file.
    ReplaceFileContent(fileName, Text().toUtf8());
}

void TNLxmlDocument::LoadFromStream(QIODevice& stream)
{
    SetText(DecodeContent(stream.readAll(), m_encoding));
}

bool TNLxmlDocument::LoadFromFile(const QString& fileName, bool handleException)
{
    try {
        CheckFileName(fileName, true);
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            ThrowReadError(fileName);
        QByteArray bytes = file.readAll();
        file.close();
        if (bytes.isEmpty())
            ThrowReadError(fileName);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        LoadFromStream(buffer);
        return true;
    } catch (const Exception& e) {
        if (!handleException)
            throw;
        HandleApplicationException(e);
        return false;
    }
}

} // namespace nlib
