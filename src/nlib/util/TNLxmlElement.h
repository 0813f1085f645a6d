#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace nlib {

/// One element of the small XML document model: a tag name, attributes, a text and owned
/// child elements. Attribute values and the text are held in their stored form, that is as
/// they stand in an XML file (the five special characters as entity references); the
/// accessors translate. An attribute set to the empty text is stored as one blank so that it
/// stays in the list; a stored single blank therefore reads as empty.
/// A child is owned by its parent and freed with it; there is no way to detach a child.
class TNLxmlElement {
public:
    TNLxmlElement();
    /// An element parsed from XML text (see SetXMLText).
    explicit TNLxmlElement(const QString& xmlText);
    virtual ~TNLxmlElement();

    TNLxmlElement(const TNLxmlElement&) = delete;
    TNLxmlElement& operator=(const TNLxmlElement&) = delete;

    /// Text -> stored form: & ' > < " become &amp; &apos; &gt; &lt; &quot; (ampersand first).
    static QString EncodeXMLText(const QString& text);
    /// Stored form -> text: every one of the five references decoded exactly once
    /// ("&amp;lt;" gives "&lt;"); numeric references and other entities stay as they are.
    static QString DecodeXMLText(const QString& stored);

    const QString& Name() const { return m_name; }
    void SetName(const QString& name) { m_name = name; }
    TNLxmlElement* Parent() const { return m_parent; }

    // --- tree -------------------------------------------------------------------------------
    int Count() const { return static_cast<int>(m_children.size()); }
    /// The child at index, or nullptr outside 0 .. Count-1.
    TNLxmlElement* Items(int index) const;
    /// The first child whose name equals name ignoring the case of A to Z, or nullptr.
    TNLxmlElement* ItemByName(const QString& name) const;
    /// The position of element among the children, searched from the last child; -1 if absent.
    int IndexOf(const TNLxmlElement* element) const;
    /// The own position in the parent; -1 for a root.
    int Index() const;
    /// The number of ancestors; 0 for a root.
    int Level() const;
    /// The names from the root down to this element joined by "/".
    QString Path() const;
    /// A new child named name at index (0 .. Count); EListError outside.
    TNLxmlElement* Insert(int index, const QString& name);
    TNLxmlElement* Add(const QString& name);
    /// Frees the child at index; EListError (nothing freed) outside 0 .. Count-1.
    void Delete(int index);
    void DeleteAll();
    /// Empties name, attributes, text and children; the parent link stays.
    void Clear();
    /// The first child whose attribute (read with GetAttribut) is not empty and equals value
    /// exactly, or nullptr.
    TNLxmlElement* Search(const QString& attribut, const QString& value) const;
    /// Whether a child's name equals name exactly (case-sensitive, unlike ItemByName).
    bool ExistsElement(const QString& name) const;

    // --- attributes and text ----------------------------------------------------------------
    /// The decoded value of the attribute (name compared ignoring case); empty if absent.
    QString GetAttribut(const QString& name) const;
    /// Sets the attribute; an existing one of the same name (ignoring case) keeps its place and
    /// takes the name as now written.
    void SetAttribut(const QString& name, const QString& value);
    bool ExistsAttribut(const QString& name) const;
    /// The attribute lines "name=stored value" in the order first set; nullptr before the first.
    const QStringList* AttributList() const { return m_attributes.get(); }

    QString Data() const { return DecodeXMLText(m_data); }
    void SetData(const QString& data) { m_data = EncodeXMLText(data); }
    /// The text as stored (escaped), as the writer emits it.
    const QString& StoredData() const { return m_data; }
    /// The inside of a "<![CDATA[" ... "]]>" text (references in it decoded as for Data).
    QString CData() const;
    /// Stores "<![CDATA[" + data + "]]>" unescaped.
    void SetCData(const QString& data);

    /// The element written as indented XML text at its own level, each line ending in CR LF.
    QString XMLText() const;
    /// Clears the element and parses text into it (a start tag, attributes, children or text).
    /// Raises Exception "Fehlerhaftes xml Document" when no element starts in the text.
    void SetXMLText(const QString& text);

    // --- a child's text by name (ItemByName) --------------------------------------------------
    bool TryGetElement(const QString& name, TNLxmlElement*& element) const;
    bool TryGetData(const QString& name, QString& data) const;
    /// As TryGetData, the text in the system's ANSI code page (characters outside it become "?").
    bool TryGetDataAsAnsiString(const QString& name, QByteArray& data) const;
    /// The value is true for "true", "ja" or "1" (any case), false for any other text.
    bool TryGetDataAsBoolean(const QString& name, bool& data) const;
    /// True when the child exists and its text is a 32-bit integer (sign, digits, "$" or
    /// "0x" hexadecimal).
    bool TryGetDataAsInteger(const QString& name, int32_t& data) const;
    /// True when the child exists and its text is a number in the default format settings
    /// (their decimal separator).
    bool TryGetDataAsFloat(const QString& name, double& data) const;

private:
    friend class XmlParser;

    // Stores a value already in stored form, replacing one of the same name (ignoring case).
    void SetStoredAttribut(const QString& name, const QString& stored);
    int AttributIndex(const QString& name) const;
    void WriteTo(QString& out, int level) const;

    QString m_name;
    std::unique_ptr<QStringList> m_attributes;
    QString m_data;
    TNLxmlElement* m_parent = nullptr;
    std::vector<std::unique_ptr<TNLxmlElement>> m_children;
};

} // namespace nlib
