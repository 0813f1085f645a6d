/*
 * Creates the printed documents that suit a module's product and hands them out, merged into one
 * graphic document or written as a PDF. Execute has to run first: it fills the list from the
 * product type, and both outputs draw on that list through BuildDocuments. GetGraphicDocument
 * keeps its merged result for repeated requests, while SaveToStream goes straight to the listed
 * documents. Clear drops the list and the merged result together.
 */
#include "kp7/doc/Tkp7DocumentAusgabeGrp.h"

#include "k40/intf/Ik40Modul.h"
#include "kp7/data/Tkp7Modul.h"
#include "kp7/doc/TKP7DocAnschreiben.h"
#include "kp7/doc/TKP7DocArtikelList.h"
#include "kp7/doc/TKP7DocZeichnung.h"
#include "kp7/doc/TKP7Document.h"
#include "nlib/core/Rtti.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/graphics/TNLGraphicDocument.h"

#include <array>
#include <memory>
#include <vector>

NL_INSTANTIATE_LIST_NODE(kp7::TKP7Document)

using namespace Qt::StringLiterals;

namespace kp7 {

using namespace nlib;

const TypeInfo* KP7DocClass(Tkp7DocKind AKind)
{
    // Indexed by the ordinal of Tkp7DocKind, so the order must match the enum: VerteilerDS is 4
    // and finds TKP7DocZeichnungDSVer. A new kind needs its entry here, a larger array and a
    // higher loop bound in Execute. None and ordinals past the end give nullptr.
    static const std::array<const TypeInfo*, 10> classes = {
        nullptr,
        &TypeOf<TKP7DocAnfrage>(),
        &TypeOf<TKP7DocBestellung>(),
        &TypeOf<TKP7DocZeichnungVAVer>(),
        &TypeOf<TKP7DocZeichnungDSVer>(),
        &TypeOf<TKP7DocZeichnungVAHYS>(),
        &TypeOf<TKP7DocZeichnungDSHYS>(),
        &TypeOf<TKP7DocZeichnungAufbau>(),
        &TypeOf<TKP7DocArtikelList>(),
        &TypeOf<TKP7DocStueckList>(),
    };
    const size_t i = size_t(AKind);
    return i < classes.size() ? classes[i] : nullptr;
}

Tkp7DocumentAusgabeGrp::Tkp7DocumentAusgabeGrp(TNLCustomNode* parent)
    : TNLCustomNode(parent), FList(new TNLListNode<TKP7Document>(this))
{
}

Tkp7DocumentAusgabeGrp::~Tkp7DocumentAusgabeGrp()
{
    // The exchange sets FList to nullptr before the list is destroyed, so a GetCount call during
    // the deletion answers 0.
    delete std::exchange(FList, nullptr);
    delete std::exchange(FTempGraphicDocument, nullptr);
}

QString Tkp7DocumentAusgabeGrp::GetName() { return u"Dokumente"_s; }

int32_t Tkp7DocumentAusgabeGrp::GetCount() const { return FList ? FList->GetCount() : 0; }

TNLCustomNode* Tkp7DocumentAusgabeGrp::GetItem(int32_t AIndex) const { return FList->GetItem(AIndex); }

TKP7Document* Tkp7DocumentAusgabeGrp::GetDocument(int32_t AIndex) const
{
    return static_cast<TKP7Document*>(FList->GetItem(AIndex));
}

void Tkp7DocumentAusgabeGrp::Clear()
{
    TNLCustomNode::Clear();
    FList->DeleteAll();
    // With the merged document gone the next GetGraphicDocument has to rebuild, whatever the
    // remembered parts and monochrome flag say.
    delete std::exchange(FTempGraphicDocument, nullptr);
    FTempDocKinds = {};
}

Tkp7DocKinds Tkp7DocumentAusgabeGrp::GetKP7DocKinds() const
{
    // The product type comes from the nearest module found among the parents; outside a module, or
    // for another product type, the set is empty and Execute creates nothing. Neither product type
    // asks for Anfrage or Bestellung.
    auto* modul = FindParentIntfOrNil<k40::Ik40Modul>();
    if (!modul)
        return {};
    switch (modul->GetProductTyp()) {
    case tdb40::Tk40ProductTyp::Verteiler:
        return {Tkp7DocKind::VerteilerVA, Tkp7DocKind::VerteilerDS, Tkp7DocKind::Aufbauelemente,
                Tkp7DocKind::ArtikelList, Tkp7DocKind::StueckList};
    case tdb40::Tk40ProductTyp::HYS:
        return {Tkp7DocKind::HYSVA, Tkp7DocKind::HYSDS, Tkp7DocKind::ArtikelList};
    default:
        return {};
    }
}

void Tkp7DocumentAusgabeGrp::Execute()
{
    // Makes a repeated run replace the documents instead of adding duplicates. Pointers to earlier
    // documents become invalid here.
    Clear();
    const Tkp7DocKinds kinds = GetKP7DocKinds();
    // Rising ordinals fix the order of the list, and so that of the output: a Verteiler gets front
    // view, top view, build-up elements, article list and parts list.
    for (int k = 0; k < 10; ++k)
        if (kinds.Contains(Tkp7DocKind(k)))
            FList->Add(KP7DocClass(Tkp7DocKind(k)));
}

std::vector<TNLGraphicDocument*> Tkp7DocumentAusgabeGrp::BuildDocuments(const Tkp7DocData& AData)
{
    std::vector<TNLGraphicDocument*> built;
    for (int32_t i = 0; i < GetCount(); ++i) {
        TKP7Document* doc = GetDocument(i);
        const int kind = int(doc->DocKind());
        // Kinds are passed on in 16 bits, so an ordinal of 16 or more could not be requested.
        if (kind >= 16 || !AData.DocKinds.Contains(doc->DocKind()))
            continue;
        // The settings are handed over before Doc() is called, so that the document can be drawn
        // with them. The callers here don't delete the returned pointers.
        doc->SetParts(AData.GraphicParts);
        doc->SetStyleSheet(AData.StyleSheet);
        doc->SetMonochrome(AData.Monochrome);
        built.push_back(doc->Doc());
    }
    return built;
}

// The result stays owned by this group: callers must not delete it, and it lasts until Clear, a
// rebuild or the group's destruction. When no listed document matches the request the answer is
// nullptr, and the next call tries again because reuse needs an existing document.
TNLGraphicDocument* Tkp7DocumentAusgabeGrp::GetGraphicDocument(const Tkp7DocData& AData)
{
    if (FTempGraphicDocument && AData.DocKinds == FTempDocKinds && AData.GraphicParts == FTempParts
        && AData.Monochrome == FTempMonochrome)
        return FTempGraphicDocument;
    delete std::exchange(FTempGraphicDocument, nullptr);
    // Merged aside: a document whose build fails leaves no half-merged result behind.
    std::unique_ptr<TNLGraphicDocument> merged;
    for (TNLGraphicDocument* built : BuildDocuments(AData)) {
        if (!merged) {
            // A new document without its blank first page, so the first merged section starts
            // on page 1.
            merged = std::make_unique<TNLGraphicDocument>();
            merged->SetStyleSheet(built->StyleSheet());
            static_cast<TNLDocumentSectionList*>(merged->GetSection(0)->Parent())->Delete(0);
        }
        merged->Merge(built);
    }
    FTempGraphicDocument = merged.release();
    // Remembered only after every merge has succeeded, so the stored request describes the stored
    // document.
    FTempDocKinds = AData.DocKinds;
    FTempParts = AData.GraphicParts;
    FTempMonochrome = AData.Monochrome;
    return FTempGraphicDocument;
}

void Tkp7DocumentAusgabeGrp::SaveToStream(QIODevice* AStream, const Tkp7DocData& AData)
{
    // Written from the documents' own pages: the merged document's PDF without copying every
    // page of every document into it first, which cost a rebuild of the documents view a
    // sixth of its time.
    TNLGraphicDocument::SaveAsPDF(BuildDocuments(AData), AData.StyleSheet, AStream);
}

// ---------------------------------------------------------------- Tkp7AusgabeGrp

Tkp7AusgabeGrp::Tkp7AusgabeGrp(TNLCustomNode* parent)
    : k40::Tk40AusgabeGrp(parent), FDocumentAusgabeGrp(new Tkp7DocumentAusgabeGrp(this))
{
}

Tkp7AusgabeGrp::~Tkp7AusgabeGrp() = default;

TNLCustomNode* Tkp7AusgabeGrp::GetItem(int32_t AIndex) const
{
    // The document group follows the base's own items: if the base has 3, indices 0 to 2 go to the
    // base and 3 is the document group.
    return AIndex == k40::Tk40AusgabeGrp::GetCount() ? FDocumentAusgabeGrp.Get() : k40::Tk40AusgabeGrp::GetItem(AIndex);
}

// The module's output group is made here, where the documents lie, above the module.
k40::Tk40AusgabeGrp* CreateKP7AusgabeGrp(Tkp7Modul* AModul) { return new Tkp7AusgabeGrp(AModul); }

NL_REGISTER_CLASS(Tkp7DocumentAusgabeGrp, "KP7.Ausgabe.DocumentGrp") {}
NL_REGISTER_CLASS(Tkp7AusgabeGrp, "KP7.AusgabeGrp") {}

void RegisterTypesOfTkp7DocumentAusgabeGrp()
{
    TypeOf<TNLListNode<TKP7Document>>();
    TypeOf<Tkp7DocumentAusgabeGrp>();
    TypeOf<Tkp7AusgabeGrp>();
}

} // namespace kp7
