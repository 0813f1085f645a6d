#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLListNode.h"

#include <QString>

class QDomElement;

namespace nlib {

/// A postal address with contact data (the firm, a sender, a recipient). Its nine texts are
/// stored fields of the object stream and elements of their own name in XML.
class TNLAddress : public TNLNode {
    NL_OBJECT(TNLAddress, TNLNode)
public:
    using TNLNode::TNLNode;

    QString Name1() const { return m_name1; }
    void SetName1(QString v) { m_name1 = std::move(v); }
    QString Name2() const { return m_name2; }
    void SetName2(QString v) { m_name2 = std::move(v); }
    QString StrNr() const { return m_strNr; }
    void SetStrNr(QString v) { m_strNr = std::move(v); }
    QString PLZ() const { return m_plz; }
    void SetPLZ(QString v) { m_plz = std::move(v); }
    QString Ort() const { return m_ort; }
    void SetOrt(QString v) { m_ort = std::move(v); }
    QString Telefon() const { return m_telefon; }
    void SetTelefon(QString v) { m_telefon = std::move(v); }
    QString Mobil() const { return m_mobil; }
    void SetMobil(QString v) { m_mobil = std::move(v); }
    QString Fax() const { return m_fax; }
    void SetFax(QString v) { m_fax = std::move(v); }
    QString Mail() const { return m_mail; }
    void SetMail(QString v) { m_mail = std::move(v); }

    /// All nine texts are empty.
    bool IsEmpty() const;
    /// Name1[, Name2] · StrNr · PLZ Ort; the separators of empty parts stay.
    QString TextLine() const;

    /// The base part, then the nine elements in place of every child of node.
    void Save(QDomElement& node) override;
    /// The base part, then each field from the child element of its name (empty when missing).
    void Load(const QDomElement& node) override;
    void Clear() override;

private:
    QString m_name1, m_name2, m_strNr, m_plz, m_ort, m_telefon, m_mobil, m_fax, m_mail;
};

/// A short and a long text of a selectable title (valve names, element names).
class TNLTitle : public TNLNode {
    NL_OBJECT(TNLTitle, TNLNode)
public:
    using TNLNode::TNLNode;

    QString Short() const { return m_short; }
    void SetShort(QString v) { m_short = std::move(v); }
    QString Long() const { return m_long; }
    void SetLong(QString v) { m_long = std::move(v); }

    /// The base part, then "Short" and "Long" in place of every child of node.
    void Save(QDomElement& node) override;
    void Load(const QDomElement& node) override;
    void Clear() override;

private:
    QString m_short, m_long;
};

/// The titles in list order; in XML one element "Title" each, read back from child elements
/// of any name.
class TNLTitleList : public TNLListNode<TNLTitle> {
    NL_OBJECT(TNLTitleList, TNLListNode<TNLTitle>)
public:
    using TNLListNode<TNLTitle>::TNLListNode;

    /// The first title whose Short equals text, ignoring the case of ASCII letters; nullptr for
    /// none.
    TNLTitle* FindByShort(const QString& text) const;
    TNLTitle* FindByLong(const QString& text) const;

    void Save(QDomElement& node) override;
    /// Empties the list, then one title per child element, in document order.
    void Load(const QDomElement& node) override;
};

} // namespace nlib
