#pragma once

#include "nlib/core/TNLCustomNode.h"

#include <QString>

namespace tdb40 {

/// The article data that catalogue parts and product definitions embed where the database
/// names an article to be ordered; stored with its owner. Active when it has an article number.
class TArtikelDef : public nlib::TNLNode {
    NL_OBJECT(TArtikelDef, nlib::TNLNode)
public:
    using nlib::TNLNode::TNLNode;

    bool GetActive() const { return !m_artikelNr.isEmpty(); }
    QString ArtikelNr() const { return m_artikelNr; }
    void SetArtikelNr(const QString& v) { m_artikelNr = v; }
    QString ArtikelNrAlt() const { return m_artikelNrAlt; }
    void SetArtikelNrAlt(const QString& v) { m_artikelNrAlt = v; }
    QString Mengeneinheit() const { return m_mengeneinheit; }
    void SetMengeneinheit(const QString& v) { m_mengeneinheit = v; }
    QString Kurztext1() const { return m_kurzText1; }
    void SetKurztext1(const QString& v) { m_kurzText1 = v; }
    QString Kurztext2() const { return m_kurzText2; }
    void SetKurztext2(const QString& v) { m_kurzText2 = v; }
    QString LangText() const { return m_langText; }
    void SetLangText(const QString& v) { m_langText = v; }
    int32_t Losgroesse() const { return m_losgroesse; }
    void SetLosgroesse(int32_t v) { m_losgroesse = v; }

private:
    QString m_artikelNr;
    QString m_artikelNrAlt;
    QString m_mengeneinheit;
    QString m_kurzText1;
    QString m_kurzText2;
    QString m_langText;
    int32_t m_losgroesse = 0;
};

void RegisterTypesOfTDB40ArtikelDef();

} // namespace tdb40
