#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLListNode.h"

#include <QString>

namespace tdb40 {

/// One article of the article export. Every text is stored and read only; the item is named
/// by its NUMMER.
class TDataNormItem : public nlib::TNLCustomNode {
    NL_OBJECT(TDataNormItem, nlib::TNLCustomNode)
public:
    using nlib::TNLCustomNode::TNLCustomNode;

    QString ArtikelNr() const { return m_artikelNr; }
    QString VKZ() const { return m_vkz; }
    QString NUMMER() const { return m_nummer; }
    QString ALTERNR() const { return m_alterNr; }
    QString HWG() const { return m_hwg; }
    QString KURZTEXT1() const { return m_kurztext1; }
    QString KURZTEXT2() const { return m_kurztext2; }
    QString MEH() const { return m_meh; }
    QString PKZ() const { return m_pkz; }
    QString MATCHCODE() const { return m_matchcode; }
    QString Langtext() const { return m_langtext; }

    QString GetName() override { return m_nummer; }

    /// NUMMER matches the number, or else ALTERNR does: a lowercase "x" of the stored number
    /// stands for the searched number's character at its place, then the stored number must
    /// begin with the searched one. An empty number matches nothing.
    bool Compare(const QString& artikelNr) const;
    /// The match rule for one stored number.
    static bool MatchNumber(const QString& stored, const QString& artikelNr);

private:
    friend class TDataNormGrp;

    QString m_artikelNr, m_vkz, m_nummer, m_alterNr, m_hwg, m_kurztext1, m_kurztext2, m_meh, m_pkz,
        m_matchcode, m_langtext;
};

/// The imported articles in file order.
class TDataNormList : public nlib::TNLListNode<TDataNormItem> {
    NL_OBJECT(TDataNormList, nlib::TNLListNode<TDataNormItem>)
public:
    using nlib::TNLListNode<TDataNormItem>::TNLListNode;

    QString GetName() override { return QStringLiteral("Artikel"); }
    /// The first item in list order whose Compare holds; nullptr when none does.
    TDataNormItem* FindItem(const QString& artikelNr) const;
};

/// The group "Datanorm": the article list and its import from the article export.
class TDataNormGrp : public nlib::TNLCustomNode {
    NL_OBJECT(TDataNormGrp, nlib::TNLCustomNode)
public:
    /// Bounds on the outside files: each file, one cell, one article's long text.
    static constexpr qint64 kMaxFileSize = qint64(256) * 1024 * 1024;
    static constexpr qsizetype kMaxCellLength = 1000;
    static constexpr qsizetype kMaxLangtextLength = 32000;
    /// The long-text file, in the folder of the article file.
    static constexpr const char16_t* kLangtextFileName = u"KORVA_KORplan6_Texte.txt";

    explicit TDataNormGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TDataNormGrp() override;

    QString GetName() override { return QStringLiteral("Datanorm"); }
    int32_t GetCount() const override { return 1; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    TDataNormList* DataNormList() const { return m_dataNormList; }

    /// Replaces the list by the articles of the file whose VKZ is "N" (any case), with their
    /// long texts from the long-text file beside it. Both files are read and the new articles
    /// built before the list changes: on any error (missing or empty file, missing column, a
    /// bad data line, a bound exceeded) the list stays as it was.
    void Import(const QString& fileName);
    TDataNormItem* FindItem(const QString& artikelNr) const { return m_dataNormList->FindItem(artikelNr); }
    /// The data sheet of the article found for the number; empty when none is found.
    QString GetDatanormText(const QString& artikelNr) const;

private:
    TDataNormList* m_dataNormList;
    int32_t m_tmpRow = 0; // the current row of the long-text file while an import runs
};

void RegisterTypesOfTDB40DataNorm();

} // namespace tdb40
