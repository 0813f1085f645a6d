#pragma once

#include "kp7/doc/TKP7Document.h"
#include "nlib/core/TNLOwned.h"
#include "nlib/graphics/TNLGraphicTable.h"

namespace kp7 {

/// The module's tender-text articles as one table with quantities: "Artikelliste".
class TKP7DocArtikelList : public TKP7Document {
    NL_OBJECT(TKP7DocArtikelList, TKP7Document)
public:
    using TKP7Document::TKP7Document;
    ~TKP7DocArtikelList() override;

    QString GetName() override;
    Tkp7DocKind GetDocKind() const override { return Tkp7DocKind::ArtikelList; }
    void MakeDocument(nlib::TNLGraphicDocument* ADoc) override;

    nlib::TNLGraphicTable* CreateArticleTable();
    nlib::TNLGraphicTable* Table() const { return FTable; }

protected:
    /// A new article table with a row per article of the module, positions from 1.
    virtual void MakeTable();

private:
    nlib::TNLOwned<nlib::TNLGraphicTable> FTable;
};

/// The upper distance nozzles of the manifold with the build-up elements below each:
/// "Stückliste - Verteileraufbau". Empty for any other product.
class TKP7DocStueckList : public TKP7Document {
    NL_OBJECT(TKP7DocStueckList, TKP7Document)
public:
    using TKP7Document::TKP7Document;
    ~TKP7DocStueckList() override;

    QString GetName() override;
    Tkp7DocKind GetDocKind() const override { return Tkp7DocKind::StueckList; }
    void MakeDocument(nlib::TNLGraphicDocument* ADoc) override;

    nlib::TNLGraphicTable* CreatePartsTable();
    nlib::TNLGraphicTable* Table() const { return FTable; }

protected:
    virtual void MakeTable();

private:
    nlib::TNLOwned<nlib::TNLGraphicTable> FTable;
};

void RegisterTypesOfTKP7DocArtikelList();

} // namespace kp7
