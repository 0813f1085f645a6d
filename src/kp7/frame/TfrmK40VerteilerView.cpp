/*
 * Shows a manifold with its drawing above, a tab view below and a set of switches for the parts of
 * the drawing. The drawing comes from a replaceable factory and may be absent, as may the tab
 * view, so calls to either are guarded. SetData hands the manifold to both; a selection in the
 * drawing goes to the tab view as a path. The switches hold no state of their own: bViewClick
 * writes them to the manifold and redraws, and updButtons reads them back.
 */
#include "kp7/frame/TfrmK40VerteilerView.h"

#include "k40/verteiler/Tk40Verteiler.h"
#include "kp7/frame/IKP7ProductDrawing.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/ui/TNLBarHandler.h"
#include "nlib/ui/TNLBarManager.h"
#include "nlib/ui/TfrmViewController.h"

#include <QAction>
#include <QBoxLayout>
#include <QSplitter>

namespace kp7 {

using namespace Qt::StringLiterals;
using tdb40::Tk40GraphicPart;

// Returned by reference so that it can be assigned from outside. The static is created on first
// use, which makes it independent of the start-up order of other statics. While it is empty, views
// are built without a drawing.
TProductDrawingFactory& ProductDrawingFactory()
{
    static TProductDrawingFactory factory;
    return factory;
}

namespace {

/// The switches in bar order: bar (0 the inherited "Ansicht"), name, caption, hint, part, shown
/// on its bar.
struct TViewItemRec {
    // Index into the bars array of the constructor, from 0 to 5. Reordering that array or adding a
    // bar in its middle means renumbering the rows here.
    int Bar;
    const char16_t* Name;
    const char16_t* Caption;
    // Null means that the caption serves as the hint.
    const char16_t* Hint;
    Tk40GraphicPart Part;
    // When false, the switch is created and kept up to date like the others but is not placed on a
    // bar.
    bool Linked = true;
};

// One row is enough for a new switch: the constructor creates it, and updButtons and bViewClick
// handle it by its part. The names should stay unique, since ViewItem returns the first match.
const TViewItemRec kViewItems[] = {
    {0, u"bViewHiddenLines", u"Verdeckte Kanten", nullptr, Tk40GraphicPart::HiddenLines},
    {0, u"bViewKundeMode", u"Kunden Modus", nullptr, Tk40GraphicPart::KundeMode},
    {1, u"bViewKammerLaenge", u"Länge", nullptr, Tk40GraphicPart::KammerLaenge},
    {1, u"bViewKammerBreiteHoehe", u"Breite/Höhe", nullptr, Tk40GraphicPart::KammerBreiteHoehe},
    {2, u"bViewStutzen", u"Stutzen", nullptr, Tk40GraphicPart::Stutzen},
    {2, u"bViewStuKette", u"Kettenmaß", nullptr, Tk40GraphicPart::StuKette},
    {2, u"bViewStuSteigend", u"Steigende Bem.", nullptr, Tk40GraphicPart::StuSteigend},
    {2, u"bViewStutzenHoehe", u"Stutzen Höhe", nullptr, Tk40GraphicPart::StuHoehe},
    {2, u"bViewStutzenAusladung", u"Ausladung", nullptr, Tk40GraphicPart::StuAusladung},
    {2, u"bViewStuNr", u"Stutzen Nr.", nullptr, Tk40GraphicPart::StuNr},
    {2, u"bViewStuDim", u"Dimension", nullptr, Tk40GraphicPart::StuDim},
    {3, u"bViewArmatur", u"Armatur", nullptr, Tk40GraphicPart::Armatur},
    {3, u"bViewSpindelHoehe", u"Spindel  Höhe", nullptr, Tk40GraphicPart::Spindelhoehe},
    {3, u"bViewArmaturHoehe", u"Armatur Höhe", nullptr, Tk40GraphicPart::ArmaturHoehe},
    {4, u"bViewKonsole", u"Konsole", nullptr, Tk40GraphicPart::Konsole},
    {4, u"bViewKonsoleKette", u"Kettenmaß", nullptr, Tk40GraphicPart::KonKette},
    {4, u"bViewKonsoleSteigend", u"Steigende Bem.", nullptr, Tk40GraphicPart::KonSteigend},
    {4, u"bViewKonsoleAnschluss", u"Anschluss", nullptr, Tk40GraphicPart::KonAufnahme, false},
    {4, u"bViewKonsoleHoehe", u"Konsoen Höhe", nullptr, Tk40GraphicPart::KonHoehe},
    {5, u"bViewIsolierung", u"Isolierung", nullptr, Tk40GraphicPart::Isolierung},
    {5, u"bViewIsoKette", u"Kettenmaß", nullptr, Tk40GraphicPart::IsoKette},
    {5, u"bViewIsoSteigend", u"Steigende Bem.", nullptr, Tk40GraphicPart::IsoSteigend},
    {5, u"bViewIsoLaenge", u"Länge", nullptr, Tk40GraphicPart::IsoLaenge},
    {5, u"bViewIsoBreiteHoehe", u"Breite / Höhe", u"Breite oder Höhe", Tk40GraphicPart::IsoBreiteHoehe},
    {5, u"bViewIsoMFFalz", u"MF Falz", nullptr, Tk40GraphicPart::IsoMFFalz},
};

} // namespace

TfrmK40VerteilerView::TfrmK40VerteilerView(QWidget* owner, const QString& name)
    : TNLCustomFrame(owner, name.isEmpty() ? u"frmK40VerteilerView"_s : name)
{
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    Splitter1 = new QSplitter(Qt::Vertical, this);
    Splitter1->setObjectName(u"Splitter1"_s);
    Splitter1->setChildrenCollapsible(false);
    frame->addWidget(Splitter1);
    // The drawing's panel is the first pane of the splitter. PlaceTabView counts on that when it
    // sets stretch factors and sizes by position.
    pDrawing = new QWidget(Splitter1);
    pDrawing->setObjectName(u"pDrawing"_s);
    pDrawing->setMinimumHeight(120);
    auto* drawingLayout = new QVBoxLayout(pDrawing);
    drawingLayout->setContentsMargins(0, 0, 0, 0);
    Splitter1->addWidget(pDrawing);
    // The factory is asked only here, so it must be set before the view is created. It may also
    // return none, which leaves the panel empty.
    if (ProductDrawingFactory()) {
        FDrawing = ProductDrawingFactory()(pDrawing);
        if (FDrawing) {
            drawingLayout->addWidget(FDrawing->DrawingFrame());
            FDrawing->SetContextCaption(GetContextCaption());
            FDrawing->OnSelectionChanged = [this](std::vector<nlib::TNLCustomNode*>& AList) { SelectionChanged(AList); };
        }
    }

    FBarManager = std::make_unique<nlib::TNLBarManager>();
    FBarManager->Owner = this;
    barAnsicht = FBarManager->AddBar(u"barAnsicht"_s, u"Ansicht"_s);
    barKammer = FBarManager->AddBar(u"barKammer"_s, u"Kammer"_s);
    barStutzen = FBarManager->AddBar(u"barStutzen"_s, u"Stutzen"_s);
    barArmatur = FBarManager->AddBar(u"barArmatur"_s, u"Armatur"_s);
    barKonsole = FBarManager->AddBar(u"barKonsole"_s, u"Konsole"_s);
    barIsolierung = FBarManager->AddBar(u"barIsolierung"_s, u"Isolierung"_s);
    // The order must match the Bar numbers in kViewItems.
    nlib::TNLBar* const bars[] = {barAnsicht, barKammer, barStutzen, barArmatur, barKonsole, barIsolierung};
    for (const TViewItemRec& r : kViewItems) {
        nlib::TNLBarItem* item = FBarManager->AddItem(nlib::TNLBarItemKind::Button, QString::fromUtf16(r.Name),
                                                      QString::fromUtf16(r.Caption));
        item->SetHint(QString::fromUtf16(r.Hint ? r.Hint : r.Caption));
        item->SetButtonStyle(nlib::TNLBarButtonStyle::bsChecked);
        // The switches share one handler, which goes through the whole list and so does not need
        // to know which one was clicked.
        item->OnClick = [this](nlib::TNLBarItem*) { bViewClick(); };
        if (r.Linked)
            // The two switches of the inherited bar open a column of their own.
            bars[r.Bar]->AddLink(item, r.Bar == 0 && r.Part == Tk40GraphicPart::HiddenLines);
        // Unlinked switches are added too, so ViewItem finds them and their state follows the
        // manifold.
        FViewItems.push_back({item, r.Part});
    }
    RegisterUpd(&TfrmK40VerteilerView::updButtons, 999);
    FChildBarHandler = std::make_unique<nlib::TNLChildBarHandler>(FBarManager.get());
    for (nlib::TNLBar* bar : bars)
        FChildBarHandler->Register(bar->Name(), u"Ansicht"_s, GetContextCaption(), false);
    // Called directly instead of being requested, so the switches have a defined state before
    // SetData is first called.
    updButtons();
}

TfrmK40VerteilerView::~TfrmK40VerteilerView()
{
    // The ribbon links the switches: out of it before they go.
    FChildBarHandler.reset();
}

QString TfrmK40VerteilerView::GetContextCaption() const { return u"Verteiler"_s; }

QString TfrmK40VerteilerView::GetViewPath(nlib::TNLCustomNode*) const { return {}; }

// Finds a switch by its exact name from kViewItems, none for an unknown name. ItemChecked and
// SetItemChecked accept none, so the result can be passed to them unchecked.
nlib::TNLBarItem* TfrmK40VerteilerView::ViewItem(const QString& AName) const
{
    for (const TViewItem& v : FViewItems)
        if (v.Item->Name() == AName)
            return v.Item;
    return nullptr;
}

bool TfrmK40VerteilerView::ItemChecked(nlib::TNLBarItem* AItem) { return AItem && AItem->Down(); }

void TfrmK40VerteilerView::SetItemChecked(nlib::TNLBarItem* AItem, bool AChecked)
{
    if (AItem)
        AItem->SetDown(AChecked);
}

// Adds the tab view as the second pane, so it should be called once, after the constructor has
// placed the drawing. QSplitter treats the sizes as weights: 900 pixels are split into about 500
// and 400, 1800 into about 1000 and 800.
void TfrmK40VerteilerView::PlaceTabView(QWidget* ATabView)
{
    Splitter1->addWidget(ATabView);
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({500, 400});
}

void TfrmK40VerteilerView::SetData(nlib::TObject* data)
{
    // From here on only the cast pointer is passed on, so the drawing and the tab view get a
    // manifold or none, but not a foreign object.
    FK40Verteiler = dynamic_cast<k40::Tk40Verteiler*>(data);
    TNLCustomFrame::SetData(FK40Verteiler);
    if (FDrawing)
        FDrawing->SetDrawingData(FK40Verteiler);
    if (nlib::TfrmTabViewController* tabView = GetTabView())
        tabView->SetData(FK40Verteiler);
    UpdateMain();
}

// The selection belongs to the tab view, and this view only passes it through. Without a tab view
// it is empty and setting it has no effect.
QString TfrmK40VerteilerView::GetSelection() const
{
    nlib::TfrmTabViewController* tabView = GetTabView();
    return tabView ? tabView->GetSelection() : QString();
}

void TfrmK40VerteilerView::SetSelection(const QString& selection)
{
    if (nlib::TfrmTabViewController* tabView = GetTabView())
        tabView->SetSelection(selection);
}

nlib::TObject* TfrmK40VerteilerView::GetCurrentObject()
{
    nlib::TfrmTabViewController* tabView = GetTabView();
    return tabView ? tabView->GetCurrentObject() : nullptr;
}

void TfrmK40VerteilerView::updMain()
{
    TNLCustomFrame::updMain();
    if (FDrawing) {
        FDrawing->SetViewSidesVisible(true, true, false, false);
        // This uses the same condition as the Merge below, so the drawing's bars and the switches
        // come and go together.
        FDrawing->MergeBars(FK40Verteiler != nullptr);
    }
    if (nlib::TfrmTabViewController* tabView = GetTabView())
        tabView->UpdateMain();
    if (FK40Verteiler)
        FChildBarHandler->Merge();
    else
        FChildBarHandler->Unmerge();
    Upd(&TfrmK40VerteilerView::updButtons);
}

void TfrmK40VerteilerView::updButtons()
{
    // Without a manifold the switches are only greyed and their down state is left alone. With
    // one, both states are read from it, which also undoes a click that the manifold did not
    // accept.
    for (const TViewItem& v : FViewItems) {
        if (!FK40Verteiler) {
            v.Item->SetEnabled(false);
            continue;
        }
        // A switch whose part the product does not offer is greyed and keeps its state.
        v.Item->SetEnabled(FK40Verteiler->GetPreviewPartEnabled(v.Part));
        SetItemChecked(v.Item, FK40Verteiler->GetPreviewPart(v.Part));
    }
}

void TfrmK40VerteilerView::bViewClick()
{
    // During an update the switches may not match the manifold yet, and writing them back would
    // overwrite its settings.
    if (!FK40Verteiler || IsUpdating())
        return;
    // Parts that are not enabled are skipped, so a greyed switch cannot change the value stored
    // for its part.
    for (const TViewItem& v : FViewItems)
        if (FK40Verteiler->GetPreviewPartEnabled(v.Part))
            FK40Verteiler->SetPreviewPart(v.Part, ItemChecked(v.Item));
    // The manifold's graphic is invalidated before the drawing is cleared and updated, so that the
    // update does not pick up the graphic made with the old parts.
    FK40Verteiler->InvalidateGraphic();
    if (FDrawing) {
        FDrawing->ClearGraphic();
        FDrawing->UpdateGraphic();
    }
    Upd(&TfrmK40VerteilerView::updButtons);
}

// Only the first node counts, even when several were selected. GetViewPath turns it into the tab
// view's path; here that path is empty, and descendants supply a real one.
void TfrmK40VerteilerView::SelectionChanged(std::vector<nlib::TNLCustomNode*>& AList)
{
    if (IsUpdating() || AList.empty() || !AList.front())
        return;
    if (nlib::TfrmTabViewController* tabView = GetTabView())
        tabView->SetSelection(GetViewPath(AList.front()));
}

void TfrmK40VerteilerView::LevelPageUp(int ALevel)
{
    nlib::TfrmTabViewController* tabView = GetTabView();
    if (!tabView)
        return;
    // Level 3 switches the tabs of this view, level 4 those of the active tab if that frame has
    // tabs itself. Other levels, and an active frame without tabs, do nothing.
    if (ALevel == 3)
        tabView->PrevTab();
    else if (ALevel == 4)
        if (auto* inner = dynamic_cast<nlib::TfrmTabViewController*>(tabView->ActiveFrame()))
            inner->PrevTab();
}

void TfrmK40VerteilerView::LevelPageDown(int ALevel)
{
    nlib::TfrmTabViewController* tabView = GetTabView();
    if (!tabView)
        return;
    // The levels must stay the same as in LevelPageUp, so that paging down reverses paging up on
    // the same row of tabs.
    if (ALevel == 3)
        tabView->NextTab();
    else if (ALevel == 4)
        if (auto* inner = dynamic_cast<nlib::TfrmTabViewController*>(tabView->ActiveFrame()))
            inner->NextTab();
}

} // namespace kp7
