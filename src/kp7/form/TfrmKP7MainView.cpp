/*
 * Decides which views the navigation offers for the current node of a project and which object
 * each of them receives. CurrentViews picks a table by project, module and product type,
 * RegisterViews hands its rows to the inherited registration, and ActivateView asks ViewDataOf for
 * the object that belongs to the view's tag. The tag is therefore the link between table and data:
 * a row with a new tag also needs a case in ViewDataOf, or its view gets null. Changes reported by
 * the file handler arrive through FChangeSlot in ModulChanged, which refreshes caption and
 * messages or brackets the view's updates.
 */
#include "kp7/form/TfrmKP7MainView.h"

#include "k40/appl/TK40ProjectData.h"
#include "k40/appl/Tk40Modul.h"
#include "k40/appl/Tk40Project.h"
#include "k40/ausgabe/Tk40AusgabeGrp.h"
#include "k40/ausschreibung/TK40AusschreibungstextGrp.h"
#include "k40/product/Tk40Product.h"
#include "kp7/data/TKP7ApplData.h"
#include "kp7/data/TKP7FileData.h"
#include "kp7/data/TKP7FileHandler.h"
#include "kp7/data/Tkp7Modul.h"
#include "kp7/doc/Tkp7DocumentAusgabeGrp.h"
#include "kp7/frame/TfrmAufbauelemente.h"
#include "kp7/frame/TfrmFinalInspectionView.h"
#include "kp7/frame/TfrmK40AuTextArtikelProduct.h"
#include "kp7/frame/TfrmK40AuTextArtikelProject.h"
#include "kp7/frame/TfrmK40AusgabeAuText.h"
#include "kp7/frame/TfrmKP7AnfrageBestellung.h"
#include "kp7/frame/TfrmKP7Bemerkungen.h"
#include "kp7/frame/TfrmKP7Dokumente.h"
#include "kp7/frame/TfrmKP7HYSView.h"
#include "kp7/frame/TfrmKP7OccView.h"
#include "kp7/frame/TfrmKP7ProjectData.h"
#include "kp7/frame/TfrmKP7VerteilerView.h"
#include "nlib/core/TNLCustomObject.h"
#include "nlib/ui/TNLPanel.h"

using namespace nlib;
using namespace Qt::StringLiterals;
using tdb40::Tk40ProductTyp;

namespace kp7 {

// The registration tables. Adding a view is naming its frame class in its row.
const std::vector<TKP7ViewEntry>& TfrmKP7MainView::ProjectViews()
{
    using D = TKP7ViewData;
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // reference. The tags used here are those that ViewDataOf answers when there is no module.
    static const std::vector<TKP7ViewEntry> views{
        {u"Projektdaten", FrameClassOf<TfrmKP7ProjectData>(), 0, u"Projekt", D::ProjectData},
        {u"Artikelliste", FrameClassOf<TfrmK40AuTextArtikelProject>(), 1, u"Artikelliste", D::Project},
        {u"Ausschreibungstext", FrameClassOf<TfrmK40AusgabeAuText>(), 2, u"Ausschreibungstext", D::Project},
        {u"Bemerkungen", FrameClassOf<TfrmKP7Bemerkungen>(), 3, u"Bemerkungen", D::ProjectData},
        {u"Prüfung", FrameClassOf<TfrmFinalInspectionView>(), 19, u"Ergebnis der abschließenden Prüfung", D::Project},
        {u"Anfrage/Bestellung", FrameClassOf<TfrmKP7AnfrageBestellung>(), 20, u"Anfrage/Bestellung", D::Project},
    };
    return views;
}

namespace {

// Rows 3 to 7 of both product tables.
std::vector<TKP7ViewEntry> ProductRows()
{
    using D = TKP7ViewData;
    // Returned by value, as each product table copies the rows behind its own model views.
    return {
        {u"Artikelliste", FrameClassOf<TfrmK40AuTextArtikelProduct>(), 1, u"Artikelliste", D::AuTextGrp},
        {u"Ausschr. Text", FrameClassOf<TfrmK40AusgabeAuText>(), 2, u"Ausschreibungstext", D::AuTextGrp},
        {u"Bemerkungen", FrameClassOf<TfrmKP7Bemerkungen>(), 3, u"Bemerkungen", D::ProductData},
        {u"Dokumente", FrameClassOf<TfrmKP7Dokumente>(), 4, u"Dokumente", D::DocumentGrp},
        {u"Zeichnung", FrameClassOf<TfrmKP7OccView>(), 8, u"3D-Zeichnung", D::Modul},
    };
}

} // namespace

const std::vector<TKP7ViewEntry>& TfrmKP7MainView::VerteilerViews()
{
    using D = TKP7ViewData;
    // The lambda runs once, on the first call, so the table is put together a single time and then
    // shared by all main views.
    static const std::vector<TKP7ViewEntry> views = [] {
        std::vector<TKP7ViewEntry> v{
            {u"Verteiler", FrameClassOf<TfrmKP7VerteilerView>(), 9, u"Verteiler Modell", D::Product},
            {u"Verteileraufbau", FrameClassOf<TfrmAufbauelemente>(), 18, u"Verteileraufbau", D::Product},
        };
        for (const TKP7ViewEntry& e : ProductRows())
            v.push_back(e);
        return v;
    }();
    return views;
}

const std::vector<TKP7ViewEntry>& TfrmKP7MainView::HYSViews()
{
    using D = TKP7ViewData;
    static const std::vector<TKP7ViewEntry> views = [] {
        std::vector<TKP7ViewEntry> v{{u"HYS", FrameClassOf<TfrmKP7HYSView>(), 10, u"HYS Modell", D::Product}};
        // The shared rows follow one model view here, while the Verteiler table puts two in front
        // of them.
        for (const TKP7ViewEntry& e : ProductRows())
            v.push_back(e);
        return v;
    }();
    return views;
}

TfrmKP7MainView::TfrmKP7MainView(QWidget* owner, const QString& name)
    : TfrmK40MainView(owner, name.isEmpty() ? u"frmKP7MainView"_s : name)
{
}

// The slot's event is bound to this object, so the subscription ends before the inherited part is
// torn down.
TfrmKP7MainView::~TfrmKP7MainView() { FChangeSlot.reset(); }

void TfrmKP7MainView::SetData(TObject* data)
{
    auto* handler = dynamic_cast<TKP7FileHandler*>(data);
    // GetFileHandler is compared here before the inherited SetData runs below, while it can still
    // differ from the new handler. Setting the same handler again keeps the existing slot; a new
    // one replaces it, and null leaves none.
    if (!FChangeSlot || handler != GetFileHandler()) {
        FChangeSlot.reset();
        if (handler) {
            FChangeSlot = std::make_unique<TNLChangeSlotObject>(handler);
            FChangeSlot->OnChangeEvent = TNLChangeEvent(this, &TfrmKP7MainView::ModulChanged);
        }
    }
    // Passes on the cast result and not the argument, so an object of another class reaches the
    // inherited code as null.
    TfrmK40MainView::SetData(handler);
}

void TfrmKP7MainView::updMain()
{
    // Without a project the caption panel keeps its present visibility.
    if (GetProject())
        pCaption->setVisible(GetModul() != nullptr);
    TfrmK40MainView::updMain();
}

Tkp7Modul* TfrmKP7MainView::GetKP7Modul() const { return dynamic_cast<Tkp7Modul*>(GetModul()); }

const std::vector<TKP7ViewEntry>* TfrmKP7MainView::CurrentViews() const
{
    if (!GetProject())
        return nullptr;
    k40::Tk40Modul* modul = GetModul();
    // A project without a current module means that the project node itself is shown.
    if (!modul)
        return &ProjectViews();
    switch (modul->GetProductTyp()) {
    case Tk40ProductTyp::Verteiler: return &VerteilerViews();
    case Tk40ProductTyp::HYS: return &HYSViews();
    // Other product types have no table, and RegisterViews then registers nothing.
    default: return nullptr;
    }
}

void TfrmKP7MainView::RegisterViews()
{
    const std::vector<TKP7ViewEntry>* views = CurrentViews();
    if (!views)
        return;
    for (const TKP7ViewEntry& e : *views) {
        // A row without a frame class is passed over, so it does not appear in the navigation.
        if (e.ViewClass)
            RegisterViewClass(QString::fromUtf16(e.Caption), e.ViewClass, e.Tag, QString::fromUtf16(e.Hint));
    }
}

// The same tag can mean different objects depending on the node: tag 1 gives the project on the
// project node, but the tender-text group on a module. Tag 3 likewise gives project data or
// product data.
TObject* TfrmKP7MainView::ViewDataOf(int32_t tag) const
{
    k40::Tk40Project* project = GetProject();
    if (!project)
        return nullptr;
    k40::Tk40Modul* modul = GetModul();
    if (!modul) {
        switch (tag) {
        case 0:
        case 3: return project->GetProjectData();
        case 1:
        case 2:
        case 19:
        case 20: return project;
        default: return nullptr;
        }
    }
    Tkp7Modul* kp7Modul = GetKP7Modul();
    // A module that is not a Tkp7Modul has no data for any tag.
    if (!kp7Modul)
        return nullptr;
    // Either pointer may be null, so the cases that go through them check first and return null
    // for their view.
    auto* ausgabe = dynamic_cast<Tkp7AusgabeGrp*>(kp7Modul->AusgabeGrp());
    k40::Tk40Product* product = kp7Modul->Product();
    switch (tag) {
    case 1:
    case 2: return ausgabe ? ausgabe->AusschreibungstextGrp() : nullptr;
    case 3: return product ? product->GetProductData() : nullptr;
    case 4: return ausgabe ? ausgabe->DocumentAusgabeGrp() : nullptr;
    case 8: return kp7Modul;
    case 9:
    case 10:
    case 18: return product;
    default: return nullptr;
    }
}

void TfrmKP7MainView::ActivateView(TNLCustomFrame* view, int32_t index, int32_t tag)
{
    if (!view)
        return;
    // Clearing comes first, so the view lets go of the previous node's object even when there is
    // no project and the method ends early.
    view->SetData(nullptr);
    if (!GetProject())
        return;
    view->SetData(ViewDataOf(tag));
    pCaption->setVisible(GetModul() != nullptr);
    Upd(&TfrmK40MainView::updCaption);
}

TK40FileData* TfrmKP7MainView::GetTemplateFileData() { return TKP7ApplData::ProductTemplate; }

void TfrmKP7MainView::SaveTemplates() { TKP7ApplData::SaveProductTemplate(); }

void TfrmKP7MainView::ModulChanged(TNLCustomObject* ASender, TNLChangeMode AMode, int32_t, const QString&)
{
    // The module's value updates are brackets on the update root of its nodes, the document
    // holding the modules, which reports their end as its own: caption and messages follow
    // (posted, so that the brackets the main form runs around them stay its own).
    if (ASender && ASender == GetFileHandler()) {
        if (AMode == TNLChangeMode::cmEndUpdate || AMode == TNLChangeMode::cmChange)
            PostUpd(&TfrmK40MainView::updCaption, &TfrmK40MainView::updMessage);
        // Leaves for every mode of the handler's own events, so its begin and end never reach the
        // brackets below, which are meant for modules.
        return;
    }
    if (!dynamic_cast<k40::Tk40Modul*>(ASender))
        return;
    switch (AMode) {
    // Each begin opens a bracket that the matching end below closes, so the two cases must change
    // together and pass the same argument.
    case TNLChangeMode::cmBeginUpdate: BeginUpdate(true); break;
    case TNLChangeMode::cmEndUpdate: EndUpdate(true); break;
    case TNLChangeMode::cmChange: PostUpd(&TfrmK40MainView::updCaption, &TfrmK40MainView::updMessage); break;
    default: break;
    }
}

} // namespace kp7
