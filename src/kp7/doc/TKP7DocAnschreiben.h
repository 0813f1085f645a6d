#pragma once

#include "kp7/doc/TKP7Document.h"
#include "nlib/core/TNLOwned.h"
#include "nlib/graphics/TNLGraphicTable.h"

namespace kp7 {

/// The letter of a project: sender and recipient, commission data, delivery address, one
/// table of every tender-text article of every module and the project's remarks. Built below
/// the project; the enquiry and the order differ only in kind and header title.
class TKP7DocAnschreiben : public TKP7Document {
    NL_OBJECT(TKP7DocAnschreiben, TKP7Document)
public:
    using TKP7Document::TKP7Document;
    ~TKP7DocAnschreiben() override;

    QString GetName() override;
    void MakeDocument(nlib::TNLGraphicDocument* ADoc) override;

    /// The four-column article table of letters and article lists; the caller owns it.
    nlib::TNLGraphicTable* CreateArticleTable();
    /// The article table of the last build; none before one.
    nlib::TNLGraphicTable* Table() const { return FTable; }

protected:
    /// A new article table with a row per tender-text article of every module of the project,
    /// positions running on over the modules.
    virtual void MakeTable();

private:
    nlib::TNLOwned<nlib::TNLGraphicTable> FTable;
};

/// The enquiry: the letter with the header title "Anfrage".
class TKP7DocAnfrage : public TKP7DocAnschreiben {
    NL_OBJECT(TKP7DocAnfrage, TKP7DocAnschreiben)
public:
    using TKP7DocAnschreiben::TKP7DocAnschreiben;
    Tkp7DocKind GetDocKind() const override { return Tkp7DocKind::Anfrage; }
    void MakeHeader(nlib::TNLGraphicDocument* ADoc) override;
};

/// The order: the letter with the header title "Bestellung".
class TKP7DocBestellung : public TKP7DocAnschreiben {
    NL_OBJECT(TKP7DocBestellung, TKP7DocAnschreiben)
public:
    using TKP7DocAnschreiben::TKP7DocAnschreiben;
    Tkp7DocKind GetDocKind() const override { return Tkp7DocKind::Bestellung; }
    void MakeHeader(nlib::TNLGraphicDocument* ADoc) override;
};

/// The article table layout shared by letters and article lists, in the document's table style.
nlib::TNLGraphicTable* CreateKP7ArticleTable(k40::Tk40Document* ADocument);
/// Fills row ARowIndex of an article table: position, "%d Stk" of the pieces, description
/// and article number.
void SetKP7ArticleRow(nlib::TNLGraphicTable* ATable, int32_t ARowIndex, int32_t APosition, int32_t AMenge,
                      const QString& ABezeichnung, const QString& AArtikelNr);
/// Widens the article-number column to the widest number of the filled table, at the cost of
/// the description column (which wraps), so that no number is cut; the table keeps its width.
void FitKP7ArticleNumbers(nlib::TNLGraphicTable* ATable);
/// The title of the letters' header: 12 mm bold at (0, 2).
void DrawKP7LetterTitle(nlib::TNLGraphicDocument* ADoc, const QString& ATitle);

void RegisterTypesOfTKP7DocAnschreiben();

} // namespace kp7
