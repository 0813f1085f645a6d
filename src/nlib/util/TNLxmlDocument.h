#pragma once

#include "nlib/util/TNLxmlElement.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QIODevice;

namespace nlib {

/// Text encodings a document reads a file in when the file declares none it can use.
enum class TNLxmlEncoding { Ascii, Latin1, Utf8 };

/// The document around a tree of TNLxmlElement: reads an XML file, stream or text with the
/// model's own tolerant parser (a declaration, then an optional comment and an optional
/// document type, then one root element) and writes the tree back as indented UTF-8 text with
/// CR LF line ends. The root element is made with the document and never replaced.
class TNLxmlDocument {
public:
    TNLxmlDocument();
    /// A document loaded from the file; errors are raised (a constructor cannot answer failure).
    explicit TNLxmlDocument(const QString& fileName);
    virtual ~TNLxmlDocument();

    TNLxmlDocument(const TNLxmlDocument&) = delete;
    TNLxmlDocument& operator=(const TNLxmlDocument&) = delete;

    /// Empties Comment and DocType and clears the root element.
    void Clear();

    const QString& Comment() const { return m_comment; }
    void SetComment(const QString& comment) { m_comment = comment; }
    /// The inner text of a document type declaration read from a file; never written.
    const QString& DocType() const { return m_docType; }
    void SetDocType(const QString& docType) { m_docType = docType; }
    TNLxmlElement& RootElement() const { return *m_root; }
    /// The encoding of a file that declares none (7-bit ASCII for a new document).
    TNLxmlEncoding Encoding() const { return m_encoding; }
    void SetEncoding(TNLxmlEncoding encoding) { m_encoding = encoding; }

    /// The element at a "/" separated path from the root ("Root/a/b"); a root without a name
    /// takes the first segment as its name, a root with another name raises. A missing child
    /// is added with createIfNotExist, otherwise the result is nullptr. An empty path and a
    /// path of one segment give the root.
    TNLxmlElement* GetElement(const QString& path, bool createIfNotExist);
    /// Sets the root's XML Schema instance attributes; an empty location leaves both empty.
    void SetSchemaLocation(const QString& location);

    /// Writes the document at position 0 of the stream and cuts the stream behind it.
    void SaveToStream(QIODevice& stream) const;
    /// Creates or overwrites the file, held exclusively while writing.
    void SaveToFile(const QString& fileName) const;
    /// Reads the stream from its current position (its start): the encoding a declaration
    /// names, otherwise Encoding; then parses it (see SetText).
    void LoadFromStream(QIODevice& stream);
    /// Loads the file. With handleException the error is handed to the application's
    /// exception handler and the answer is false; otherwise it is raised. True when loaded.
    bool LoadFromFile(const QString& fileName, bool handleException = true);

    /// The text SaveToStream writes.
    QString Text() const;
    /// Parses text into the document. Raises "Fehlerhaftes xml Document" when it does not
    /// start with an XML declaration or holds no element. Comment and DocType change only
    /// when the text has them.
    void SetText(const QString& text);

private:
    QString m_comment;
    QString m_docType;
    std::unique_ptr<TNLxmlElement> m_root;
    TNLxmlEncoding m_encoding = TNLxmlEncoding::Ascii;
};

} // namespace nlib
