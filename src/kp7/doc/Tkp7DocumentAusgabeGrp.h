#pragma once

#include "k40/ausgabe/Tk40AusgabeGrp.h"
#include "kp7/doc/Tkp7DocTypes.h"
#include "nlib/core/TNLListNode.h"
#include "nlib/core/TNLOwned.h"

#include <vector>

class QIODevice;

namespace nlib {
class TNLGraphicDocument;
}

namespace kp7 {

class TKP7Document;

/// The document class of each kind (none for None), by ordinal.
const nlib::TypeInfo* KP7DocClass(Tkp7DocKind AKind);

/// The printed documents a module's product offers: the list of documents, made anew by
/// Execute, and the merged graphic document of the last request, kept while the next request
/// asks for the same kinds, parts and monochrome flag (the style sheet is not compared).
class Tkp7DocumentAusgabeGrp : public nlib::TNLCustomNode {
    NL_OBJECT(Tkp7DocumentAusgabeGrp, nlib::TNLCustomNode)
public:
    explicit Tkp7DocumentAusgabeGrp(nlib::TNLCustomNode* parent = nullptr);
    ~Tkp7DocumentAusgabeGrp() override;

    QString GetName() override;
    /// The documents.
    int32_t GetCount() const override;
    nlib::TNLCustomNode* GetItem(int32_t AIndex) const override;
    TKP7Document* GetDocument(int32_t AIndex) const;
    /// Empties the list and drops the merged document and its request.
    void Clear() override;

    /// By the product type of the module above: a manifold's five kinds, a separator's three,
    /// none otherwise or outside a module.
    Tkp7DocKinds GetKP7DocKinds() const;
    /// A new document per offered kind, in kind order.
    void Execute();
    /// The requested documents of the list merged in list order; none when no document matches.
    nlib::TNLGraphicDocument* GetGraphicDocument(const Tkp7DocData& AData);
    /// The requested documents as PDF, the bytes the merged document writes (with the
    /// request's style sheet); nothing is written when no document matches.
    void SaveToStream(QIODevice* AStream, const Tkp7DocData& AData);

private:
    /// The requested documents of the list, in list order, each built for the request (or as
    /// it was kept).
    std::vector<nlib::TNLGraphicDocument*> BuildDocuments(const Tkp7DocData& AData);

    nlib::TNLListNode<TKP7Document>* FList;
    nlib::TNLGraphicDocument* FTempGraphicDocument = nullptr;
    Tkp7DocKinds FTempDocKinds;
    tdb40::Tk40GraphicParts FTempParts;
    bool FTempMonochrome = false;
};

/// The application's output group of a module: the model's outputs, then the documents.
class Tkp7AusgabeGrp : public k40::Tk40AusgabeGrp {
    NL_OBJECT(Tkp7AusgabeGrp, k40::Tk40AusgabeGrp)
public:
    explicit Tkp7AusgabeGrp(nlib::TNLCustomNode* parent = nullptr);
    ~Tkp7AusgabeGrp() override;

    Tkp7DocumentAusgabeGrp* DocumentAusgabeGrp() const { return FDocumentAusgabeGrp; }
    int32_t GetCount() const override { return k40::Tk40AusgabeGrp::GetCount() + 1; }
    /// The document group is always the last child.
    nlib::TNLCustomNode* GetItem(int32_t AIndex) const override;

private:
    nlib::TNLOwned<Tkp7DocumentAusgabeGrp> FDocumentAusgabeGrp;
};

void RegisterTypesOfTkp7DocumentAusgabeGrp();

} // namespace kp7
