/*
 * A view that draws a grid of elements, 100 world units to a cell, and lets the user select,
 * label, insert, move, copy and delete them. Its drags share one path: FInsertList is filled, a
 * Start method sets the modes and begins the list's preview, PaintBox1DragOver tries the cells
 * under the pointer, FinishDrag drops or gives up, and PaintBox1EndDrag resets the state. A set
 * FDragObject means a drag is running, and the mouse and key handlers test it first. Drags started
 * from within mouse handling are posted, so that they begin after it.
 */
#include "kp7/frame/TfrmAufbauelemente.h"

#include "k40/abschnitt/Tk40VerAbschnittList.h"
#include "k40/aufbau/Tk40AufbauElementGrp.h"
#include "k40/aufbau/Tk40TemplateInsertList.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "kp7/frame/TKP7Dialogs.h"
#include "kp7/frame/TdlgElementVorlagen.h"
#include "kp7/frame/TdlgTextEditHInt.h"
#include "nlib/core/TNLCustomObject.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TCanvas.h"
#include "nlib/graphics/TNLCanvasPainter.h"
#include "nlib/graphics/TNLPainter.h"
#include "nlib/graphics/TTDB40StyleSheet.h"
#include "nlib/math/TNLMatrix33.h"
#include "nlib/ui/TNLBarHandler.h"
#include "nlib/ui/TNLBarManager.h"
#include "nlib/ui/TNLBitmapDragObject.h"
#include "nlib/ui/TNLCommandPictures.h"
#include "nlib/ui/TNLGallery.h"
#include "nlib/util/ExceptionHandler.h"
#include "tdb40/types/TDB40Constants.h"

#include <QMenu>
#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>

namespace kp7 {

using namespace nlib;
using k40::Tk40AufbauTyp;

namespace {

// One gallery picture with the number and the kind it stands for. Rows of one group must stand
// together, because BuildGallery opens a new group whenever the group name differs from that of
// the row before.
struct GalleryEntry {
    const char16_t* Group;
    const char16_t* Caption;
    const char16_t* Description;
    int Tag;
    Tk40AufbauTyp Typ;
};

// The gallery in its order; the mixer blocks have tags but no item.
const GalleryEntry kGallery[] = {
    {u"Absperrorgane", u"Allgemein", u"", 110, Tk40AufbauTyp::Absperrorgan},
    {u"Absperrorgane", u"mit Entlüftung", u"", 120, Tk40AufbauTyp::AbsperrorganEntleerung},
    {u"Absperrorgane", u"mit Termometer", u"", 130, Tk40AufbauTyp::AbsperrorganThermometer},
    {u"Absperrorgane", u"Regelventil", u"", 140, Tk40AufbauTyp::RegelventilLi},
    {u"Absperrorgane", u"Regelventil", u"", 150, Tk40AufbauTyp::RegelventilRe},
    {u"Absperrorgane", u"Sonstiges", u"", 160, Tk40AufbauTyp::Userdef},
    {u"Pumpen", u"Allgemein", u"", 411, Tk40AufbauTyp::PumpeVL},
    {u"Pumpen", u"Allgemein", u"", 412, Tk40AufbauTyp::PumpeRL},
    {u"Pumpen", u"Pumpe mit", u"Rückschlag-klappe", 421, Tk40AufbauTyp::PumpeRSKvl},
    {u"Pumpen", u"Pumpe mit", u"Rückschlag-klappe", 422, Tk40AufbauTyp::PumpeRSKrl},
    {u"Rohrstücke", u"Rohrstück", u"", 210, Tk40AufbauTyp::Rohrstueck},
    {u"Rohrstücke", u"Lufttopf", u"", 240, Tk40AufbauTyp::Lufttopf},
    {u"Rohrstücke", u"T-Stück", u"", 221, Tk40AufbauTyp::TStueckLi},
    {u"Rohrstücke", u"T-Stück", u"", 222, Tk40AufbauTyp::TStueckRe},
    {u"Rohrstücke", u"Kurzschluss", u"", 231, Tk40AufbauTyp::KurzschlussLi},
    {u"Rohrstücke", u"Kurzschluss", u"", 232, Tk40AufbauTyp::KurzschlussRe},
    {u"Mischer", u"Mischer", u"", 311, Tk40AufbauTyp::MischerLi},
    {u"Mischer", u"Mischer", u"", 312, Tk40AufbauTyp::MischerRe},
};

// Coordinate of a rectangle that no mouse position hits. A rectangle of zeros would not do, since
// InDeviceRect counts the edges as inside and would accept the point 0, 0.
constexpr double kFar = -1000000;
// Red goes into the lowest byte and blue into the third: Rgb(185, 228, 231) is 0xE7E4B9.
constexpr TColor Rgb(int r, int g, int b) { return TColor(int32_t(r | (g << 8) | (b << 16))); }

// Adapter between a lambda and the list's iterators, which take an object with a member function.
// The abort flag is passed on by reference, so the lambda can set it.
template<class T>
struct Walk {
    std::function<void(T*, bool&)> F;
    void Call(T* AItem, bool& AAbort) { F(AItem, AAbort); }
};

void ForEachElement(k40::Tk40VerAbschnittList* AList, std::function<void(k40::TK40AufbauElement*, bool&)> AF)
{
    // The adapter lives on the stack, so the callback built from it must not be kept beyond this
    // call.
    Walk<k40::TK40AufbauElement> w{std::move(AF)};
    AList->IterateAufbauelement(k40::Tk40AufbauelementMethode(&w, &Walk<k40::TK40AufbauElement>::Call));
}

void ForEachPrimaryNozzle(k40::Tk40VerAbschnittList* AList, std::function<void(k40::Tk40AbstStutzen*, bool&)> AF)
{
    Walk<k40::Tk40AbstStutzen> w{std::move(AF)};
    AList->IteratePrimaryAbstandStutzen(k40::Tk40AbstStutzenMethod(&w, &Walk<k40::Tk40AbstStutzen>::Call));
}

bool InDeviceRect(const TNLRect2d& r, int X, int Y)
{
    // The corners are put in order first, because a world matrix that mirrors an axis yields a
    // rectangle whose Top is greater than its Bottom.
    return X >= std::min(r.Left, r.Right) && X <= std::max(r.Left, r.Right) && Y >= std::min(r.Top, r.Bottom) &&
           Y <= std::max(r.Top, r.Bottom);
}

TNLShiftState ShiftOf(const QMouseEvent* e)
{
    return {e->modifiers(), e->buttons()};
}

/// The pictogram of a kind: its symbol as the grid draws it, 48 pixels to a cell.
QIcon Pictogram(Tk40AufbauTyp ATyp)
{
    // A temporary insert list holding just this element draws the symbol. Without a bitmap the
    // icon is empty, but BuildGallery still appends it, so that the image indexes stay in step
    // with the items.
    k40::Tk40TemplateInsertList list;
    list.Add(0, 0, ATyp, QString());
    list.Normalize();
    if (TBitmap* bitmap = list.GetBitmap(48))
        return QIcon(QPixmap::fromImage(bitmap->Image()));
    return QIcon();
}

} // namespace

TfrmAufbauelemente::TfrmAufbauelemente(QWidget* owner)
    : TfrmCustomGraphicPainterView(owner, QStringLiteral("frmAufbauelemente")),
      bmAufbauelement(std::make_unique<TNLBarManager>()),
      FInitialInsertMode(TNLInsertMode::imOnce),
      FInsertMode(TNLInsertMode::imOnce),
      FInsertState(TNLInsertState::isNone),
      FInsertList(std::make_unique<k40::Tk40TemplateInsertList>()),
      FIgnoreSelfRect(kFar, kFar, kFar, kFar)
{
    BackgroundColor1 = Rgb(185, 228, 231);
    BackgroundColor2 = Rgb(245, 249, 253);
    ShowZeroPoint = false;
    SetDeviceMargin(TNLRect2d(10, 10, 10, 10));
    RegisterUpd(&TfrmAufbauelemente::updCursor, 0);
    RegisterUpd(&TfrmAufbauelemente::updProperties, 0);

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("pBottom"));
    auto* row = new QHBoxLayout(bottom);
    row->setContentsMargins(8, 4, 8, 4);
    Image1 = new QLabel(bottom);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
    Label1 = new QLabel(QStringLiteral("markierte Elemente mit rechter Maustaste beschriften!\r\n").trimmed(), bottom);
    Label1->setObjectName(QStringLiteral("Label1"));
    row->addWidget(Image1);
    row->addWidget(Label1, 1);
    FrameLayout()->addWidget(bottom);

    TNLBarManager* bars = bmAufbauelement.get();
    // The bar handler finds the main form's ribbon through the bars' owner: without one the
    // gallery and the commands never reached the ribbon.
    bars->Owner = this;
    barBefehle = bars->AddBar(QStringLiteral("barBefehle"), QStringLiteral("Befehle"));
    barAufbauelement = bars->AddBar(QStringLiteral("barAufbauelement"), QStringLiteral("Aufbauelement"));
    bVorlagen = bars->AddItem(TNLBarItemKind::LargeButton, QStringLiteral("bVorlagen"), QStringLiteral("Vorlagen ..."));
    bVorlagen->SetHint(QStringLiteral("Vorlagen "));
    bVorlagen->OnClick = [this](TNLBarItem*) { bVorlagenClick(); };
    bDeleteElement = bars->AddItem(TNLBarItemKind::LargeButton, QStringLiteral("bDeleteElement"), QStringLiteral("Löschen"));
    bDeleteElement->OnClick = [this](TNLBarItem*) { bDeleteElementClick(); };
    cbKeepInsert = bars->AddItem(TNLBarItemKind::Button, QStringLiteral("cbKeepInsert"), QStringLiteral("Mehrfach"));
    // A check button of the bar: the bar keeps its state, which a sync of the item's action
    // would otherwise reset on an action made checkable by hand.
    cbKeepInsert->SetButtonStyle(TNLBarButtonStyle::bsChecked);
    cbKeepInsert->OnClick = [this](TNLBarItem*) { cbKeepInsertPropertiesEditValueChanged(); };
    barBefehle->AddLink(bVorlagen);
    barBefehle->AddLink(bDeleteElement);
    barBefehle->AddLink(cbKeepInsert);
    sbAufbauElement = bars->AddItem(TNLBarItemKind::SubItem, QStringLiteral("sbAufbauElement"), QStringLiteral("Aufbauelemente"));
    barAufbauelement->AddLink(sbAufbauElement);
    SetCommandPicture(bVorlagen, TNLCommandPicture::Templates);
    SetCommandPicture(bDeleteElement, TNLCommandPicture::Delete);
    SetCommandPicture(cbKeepInsert, TNLCommandPicture::Repeat);

    // The bars are only registered here; updMain merges them when there is data and takes them out
    // again when there is none.
    FChildBarHandler = std::make_unique<TNLChildBarHandler>(bars);
    FChildBarHandler->Register(barAufbauelement->Name(), QStringLiteral("Verteileraufbau"), QStringLiteral("Verteileraufbau"), true);
    FChildBarHandler->Register(barBefehle->Name(), QStringLiteral("Verteileraufbau"), QStringLiteral("Verteileraufbau"));

    // This needs sbAufbauElement, which it gives the gallery as drop-down along with its picture
    // and handlers, so it must come after the bar items are made.
    BuildGallery();
    OnSelectionChange = [this](QObject* s, const QList<TObject*>& l) { SelectionChanged(s, l); };
    PaintBox1->installEventFilter(this);
    // The view must be able to hold the keyboard focus, since Shift, Control and Escape reach a
    // running drag through its key handlers.
    setFocusPolicy(Qt::StrongFocus);
    // The program's title editor when it made one, else one of the view's own.
    FTextEdit = KP7Dialogs().TextEditHInt;
    if (!FTextEdit) {
        FTextEdit = new TdlgTextEditHInt(this);
        // The destructor goes by this flag: an editor of the view's own is deleted, a shared one
        // is only detached.
        FOwnTextEdit = true;
    }
}

TdlgTextEditHInt* TfrmAufbauelemente::TextEdit() const { return FTextEdit.data(); }

TfrmAufbauelemente::~TfrmAufbauelemente()
{
    // The drag is dropped without FinishDrag, so a preview still running is ended here directly on
    // the list.
    FDragObject.reset();
    if (k40::Tk40VerAbschnittList* list = AbschnittList(); list && list->IsPreviewRunning())
        list->EndPreview();
    FChangeSlot.reset();
    if (FOwnTextEdit)
        delete FTextEdit;
    else if (FTextEdit && FTextEdit->ShownBy == this) {
        // The shared editor must not call back into this view nor label its objects any more.
        FTextEdit->OnHide = nullptr;
        FTextEdit->hide();
        FTextEdit->SelectList().clear();
        FTextEdit->ShownBy = nullptr;
    }
    FTextEdit = nullptr;
    FInsertList.reset();
    FChildBarHandler.reset();
}

void TfrmAufbauelemente::BuildGallery()
{
    giAufbauElement = std::make_unique<TNLGallery>(QStringLiteral("giAufbauElement"));
    TNLGallery* g = giAufbauElement.get();
    g->ImageSize = 48;
    g->SingleCheck = true;
    g->BeginUpdate();
    TNLGalleryGroup* group = nullptr;
    for (const GalleryEntry& e : kGallery) {
        const QString caption = QString::fromUtf16(e.Group);
        if (!group || group->Caption != caption)
            group = g->AddGroup(caption);
        TNLGalleryItem* item = group->AddItem(QString::fromUtf16(e.Caption));
        item->Description = QString::fromUtf16(e.Description);
        // The index is taken before the picture is appended and therefore names the place the
        // picture is about to get.
        item->ImageIndex = int(g->Images.size());
        g->Images.append(Pictogram(e.Typ));
        FGalleryTags.emplace_back(item, e.Tag);
    }
    g->EndUpdate();
    g->OnItemClick = [this, g](TNLGalleryItem* item) {
        // A pick from the ribbon's drop-down closes it.
        if (auto* menu = qobject_cast<QMenu*>(g->parentWidget()))
            menu->close();
        AufbauelementClickEvent(item);
    };
    // The ribbon's sub-item drops the gallery down; its picture is the gallery's first.
    sbAufbauElement->DropDownWidget = g;
    if (!g->Images.isEmpty()) {
        bmAufbauelement->LargeImages.append(g->Images.first());
        sbAufbauElement->SetLargeImageIndex(int(bmAufbauelement->LargeImages.size()) - 1);
    }
    sbAufbauElement->OnPopup = [this] { giAufbauElementPopup(); };
    sbAufbauElement->OnCloseUp = [this] { giAufbauElementCloseUp(); };
}

Tk40AufbauTyp TfrmAufbauelemente::AufbauTypOfTag(int ATag)
{
    for (const GalleryEntry& e : kGallery)
        if (e.Tag == ATag)
            return e.Typ;
    // The two mixer block tags are answered here because the table has no row for them. Any other
    // unknown tag, 0 included, gives None, which StartInsert refuses.
    if (ATag == 321)
        return Tk40AufbauTyp::MischerblockLi;
    if (ATag == 322)
        return Tk40AufbauTyp::MischerblockRe;
    return Tk40AufbauTyp::None;
}

TNLGalleryItem* TfrmAufbauelemente::GalleryItem(int ATag) const
{
    for (const auto& [item, tag] : FGalleryTags)
        if (tag == ATag)
            return item;
    return nullptr;
}

k40::Tk40VerAbschnittList* TfrmAufbauelemente::AbschnittList() const
{
    // Null without data or when the list is of another type; callers test for it before they use
    // the list.
    return FVerteiler ? dynamic_cast<k40::Tk40VerAbschnittList*>(FVerteiler->VerAbschnittList()) : nullptr;
}

void TfrmAufbauelemente::SetData(TObject* data)
{
    auto* verteiler = dynamic_cast<k40::Tk40Verteiler*>(data);
    // Posted messages carry this number and are dropped when it has changed. Setting the same
    // object again keeps it, so a pending restart survives a plain refresh; clearing the data
    // raises it even when there was none before.
    if (verteiler != FVerteiler || !verteiler)
        ++FDataGeneration;
    // A drag over the old grid ends with it, so that its preview does not outlive the data.
    if (FDragObject && verteiler != FVerteiler)
        FinishDrag(false, 0, 0);
    FChangeSlot.reset();
    // The pointer may change only now: FinishDrag above ends the preview on the list it reaches
    // through the old object.
    FVerteiler = verteiler;
    TfrmCustomGraphicPainterView::SetData(verteiler);
    if (verteiler) {
        FChangeSlot = std::make_unique<TNLChangeSlotObject>(verteiler);
        FChangeSlot->OnChangeEvent = TNLChangeEvent(this, &TfrmAufbauelemente::DataChanged);
        // The first data puts the view into select mode; a mode already chosen is left as it is.
        if (MouseMode() == TNLMouseMode::mmNone)
            SetMouseMode(TNLMouseMode::mmSelect);
    }
    UpdateMain();
}

void TfrmAufbauelemente::DataChanged(TNLCustomObject*, TNLChangeMode AMode, int32_t, const QString&)
{
    // The object's update bracket is mirrored on the view, so that a run of changes inside it ends
    // in one refresh. This relies on every begin being followed by its end, or the view would stay
    // locked.
    switch (AMode) {
    case TNLChangeMode::cmBeginUpdate: BeginUpdate(); break;
    case TNLChangeMode::cmEndUpdate: EndUpdate(); break;
    case TNLChangeMode::cmChange: PaintLater(); break;
    default: break;
    }
}

void TfrmAufbauelemente::updMain()
{
    TfrmCustomGraphicPainterView::updMain();
    // The ribbon follows the data even while the view is hidden; only the style sheet and the
    // painting wait until it is visible.
    if (FVerteiler)
        FChildBarHandler->Merge();
    else
        FChildBarHandler->Unmerge();
    if (isVisible()) {
        SetStyleSheet(ScreenStyleSheet());
        Upd(&TfrmAufbauelemente::PaintView, &TfrmAufbauelemente::updButtons);
    }
}

TNLRect2d TfrmAufbauelemente::GetWorldRect()
{
    // During a drag the preview can grow beyond the old drawing. Keeping the last rectangle holds
    // the scale still, or the cells would shift under the resting pointer. The Start methods set
    // the lock and PaintBox1EndDrag lifts it.
    if (FLockScale)
        return FPrevWorldRect;
    k40::Tk40VerAbschnittList* list = AbschnittList();
    TNLGraphicGroup* graphic = list ? list->GetAufbauelementeGraphic() : nullptr;
    FPrevWorldRect = graphic ? graphic->OuterRect() : TNLRect2d(0, 0, 0, 0);
    return FPrevWorldRect;
}

bool TfrmAufbauelemente::DoBeginPaint()
{
    // The list's own drawing is painted, not a copy of it: a deep copy on every step of a
    // drag costs more than the whole rest of the step.
    FInsertGraphic.reset();
    FPaintGraphic = nullptr;
    if (k40::Tk40VerAbschnittList* list = AbschnittList()) {
        // While a drag runs, the preview's drawing is shown in place of the list's own.
        // FPaintGraphic only borrows either of them, whereas FInsertGraphic owns the drawing made
        // from the insert list and frees it at the next paint.
        if (InnerDragMode() != TNLDragMode::dmNone) {
            FPaintGraphic = list->GetPreviewAufbauelementeGraphic();
            if (MouseMode() == TNLMouseMode::mmInsert)
                FInsertGraphic.reset(FInsertList->GetGraphic());
        } else {
            FPaintGraphic = list->GetAufbauelementeGraphic();
        }
    }
    SetDeviceMargin(TNLRect2d(10, 10, 10, 10));
    return TfrmCustomGraphicPainterView::DoBeginPaint();
}

void TfrmAufbauelemente::DoPaintContent()
{
    // The elements being dragged are painted last and so lie over the grid.
    if (FPaintGraphic)
        FPaintGraphic->Paint(Painter());
    if (FInsertGraphic)
        FInsertGraphic->Paint(Painter());
}

void TfrmAufbauelemente::UpdateViewPoint()
{
    k40::Tk40VerAbschnittList* list = AbschnittList();
    if (!list || !list->GetAufbauelementeGraphic())
        return;
    const TNLRect2d w = GetWorldRect();
    TNLPoint2d vp = ViewPoint();
    // A fit to width centres only X and a fit to height only Y, so the user's scroll position
    // along the other axis is kept; the remaining modes keep both.
    switch (ViewMode()) {
    case TNLViewMode::vmFit: vp = w.CenterPoint(); break;
    case TNLViewMode::vmFitWidth: vp.X = w.CenterX(); break;
    case TNLViewMode::vmFitHeight: vp.Y = w.CenterY(); break;
    default: break;
    }
    SetViewPointX(vp.X);
    SetViewPointY(vp.Y);
    SetZoomField(std::min(std::max(Zoom(), MinZoom()), MaxZoom()));
}

void TfrmAufbauelemente::DoEndPaint()
{
    TfrmCustomGraphicPainterView::DoEndPaint();
    FPaintGraphic = nullptr;
}

void TfrmAufbauelemente::DoSelectRect()
{
    k40::Tk40VerAbschnittList* list = AbschnittList();
    TNLGraphicGroup* graphic = list ? list->GetAufbauelementeGraphic() : nullptr;
    if (!graphic)
        return;
    QList<TObject*> selected;
    // The drawing may hand back data that is no node; only nodes are passed on to the selection.
    graphic->GetSelectData(RubberBandWorldRect(), [&selected](TObject* data) {
        if (dynamic_cast<TNLCustomNode*>(data))
            selected.append(data);
    });
    SelectionChanged(this, selected);
}

void TfrmAufbauelemente::DoInnerDragModeChange(TNLDragMode AMode)
{
    if (AMode != TNLDragMode::dmNone)
        PaintLater();
}

void TfrmAufbauelemente::updCursor()
{
    QCursor cursor(Qt::ArrowCursor);
    // The insert cursor also covers isIgnoreSelf, where the pointer still rests on the start cell.
    // A drag with state isNone has no cell to drop on and shows the no-drop cursor; without a drag
    // it is the arrow.
    if (MouseMode() == TNLMouseMode::mmInsert && FInsertState != TNLInsertState::isNone)
        cursor = QCursor(TNLBitmapDragObject::CursorShape(FInsertMode == TNLInsertMode::imOnce ? crDrag : crMultiDrag));
    else if (FDragObject)
        cursor = QCursor(TNLBitmapDragObject::CursorShape(crNoDrop));
    PaintBox1->setCursor(cursor);
}

void TfrmAufbauelemente::updButtons()
{
    TfrmCustomGraphicPainterView::updButtons();
    k40::Tk40VerAbschnittList* list = AbschnittList();
    if (!list || !isVisible())
        return;
    // Without a primary nozzle there is nothing to build on, so deleting, inserting and the
    // gallery are all disabled.
    const int32_t n = list->GetStutzenCount({tdb40::Tk40StutzenListMode::Primary});
    bool anySelected = false;
    // One selected element is enough to know, so the walk asks to stop at the first.
    ForEachElement(list, [&anySelected](k40::TK40AufbauElement* e, bool& abort) {
        if (e->GetSelected()) {
            anySelected = true;
            abort = true;
        }
    });
    bDeleteElement->SetEnabled(n >= 1 && anySelected && InnerDragMode() == TNLDragMode::dmNone);
    cbKeepInsert->SetEnabled(n >= 1);
    sbAufbauElement->SetEnabled(n >= 1);
    giAufbauElement->setEnabled(n >= 1);
    if (n >= 1) {
        cbKeepInsert->SetDown(FInsertMode == TNLInsertMode::imKeep);
        // The picked gallery item stays checked only while its insertion runs.
        if (MouseMode() != TNLMouseMode::mmInsert)
            if (TNLGalleryItem* checked = giAufbauElement->CheckedItem())
                giAufbauElement->SetChecked(checked, false);
    }
}

void TfrmAufbauelemente::SetInsertMode(TNLInsertMode AValue)
{
    if (AValue == FInsertMode)
        return;
    FInsertMode = AValue;
    Upd(&TfrmAufbauelemente::updCursor, &TfrmAufbauelemente::updButtons);
}

void TfrmAufbauelemente::SetInsertState(TNLInsertState AValue)
{
    // PaintBox1DragOver sets the state on every mouse move, so an unchanged value returns before
    // the cursor is updated again.
    if (AValue == FInsertState)
        return;
    FInsertState = AValue;
    Upd(&TfrmAufbauelemente::updCursor);
}

// -- grid geometry

TNLPoint2d TfrmAufbauelemente::WorldPoint(int X, int Y) const
{
    return Painter()->WorldMatrix().Inverse() * TNLPoint2d(X, Y);
}

int32_t TfrmAufbauelemente::ColOf(double x)
{
    // Columns count from 0: x = 250 lies in column 2, x = 0.5 in column 0. Zero and everything
    // left of it give -1, since truncating alone would put x = -50 into column 0.
    return x > 0 ? int32_t(std::trunc(x / 100)) : -1;
}

int32_t TfrmAufbauelemente::RowOf(double y)
{
    // Rows count downwards from 0, and the strip above the grid, from -80 to 0, is row -1, where
    // the nozzles are. So y = 250 gives 2, y = -50 gives -1 and y = -120 gives -2, which is
    // outside.
    if (y > 0)
        return int32_t(std::trunc(y / 100));
    return y >= -80 ? -1 : -2;
}

TNLRect2d TfrmAufbauelemente::CellDeviceRect(int32_t ACol, int32_t ARow) const
{
    // Column 2, row 1 covers the world from 200, 100 to 300, 200; the matrix then turns that into
    // paint box pixels.
    const TNLRect2d world(ACol * 100.0, ARow * 100.0, ACol * 100.0 + 100, ARow * 100.0 + 100);
    return Painter()->WorldMatrix() * world;
}

TNLRect2d TfrmAufbauelemente::InsertPosDeviceRect() const
{
    const k40::TAufbauPos pos = FInsertList->GetInsertPos();
    return CellDeviceRect(pos.Col, pos.Row);
}

void TfrmAufbauelemente::PaintLater()
{
    Upd(&TfrmAufbauelemente::PaintView);
}

void TfrmAufbauelemente::DropCachedGraphics()
{
    // Called after titles or selection have changed and before the repaint, so that the list does
    // not paint from its earlier drawing.
    if (k40::Tk40VerAbschnittList* list = AbschnittList())
        list->InvalidateAufbauelementeGraphic();
}

// -- selection

void TfrmAufbauelemente::SelectionChanged(QObject*, const QList<TObject*>& ASelectList)
{
    k40::Tk40VerAbschnittList* list = AbschnittList();
    if (!list)
        return;
    // Without Control the new selection replaces the old one. With it the objects are added; one
    // that is already selected stays selected rather than being switched off.
    const bool control = QApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
    if (!control) {
        list->ClearAufbauelementSelection();
        // The nozzles chosen for labelling go with the elements, or they would stay chosen
        // for good.
        ForEachPrimaryNozzle(list, [](k40::Tk40AbstStutzen* s, bool&) { s->SetState(TNLObjectState::osSelected, false); });
    }
    // Order matters here: once an element has come in the list, the nozzles after it are passed
    // over.
    bool elementSeen = false;
    for (TObject* o : ASelectList) {
        if (auto* e = dynamic_cast<k40::TK40AufbauElement*>(o)) {
            e->SetState(TNLObjectState::osSelected, true);
            elementSeen = true;
        } else if (auto* s = dynamic_cast<k40::Tk40AbstStutzen*>(o); s && !elementSeen) {
            s->SetState(TNLObjectState::osSelected, true);
        }
    }
    DropCachedGraphics();
    Upd(&TfrmAufbauelemente::PaintView, &TfrmAufbauelemente::updProperties, &TfrmAufbauelemente::updButtons);
}

// -- gallery and commands

void TfrmAufbauelemente::AufbauelementClickEvent(TNLGalleryItem* AItem)
{
    if (!FVerteiler || !AItem)
        return;
    // An item without an entry keeps the tag 0, for which AufbauTypOfTag answers None, and then no
    // drag starts.
    int tag = 0;
    for (const auto& [item, t] : FGalleryTags)
        if (item == AItem)
            tag = t;
    const bool shift = QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
    FInitialInsertMode =
        (cbKeepInsert->Down() || shift) ? TNLInsertMode::imKeep : TNLInsertMode::imOnce;
    StartInsert(AufbauTypOfTag(tag), FInitialInsertMode, TNLInsertState::isNone);
}

void TfrmAufbauelemente::cbKeepInsertPropertiesEditValueChanged()
{
    const TNLInsertMode mode = cbKeepInsert->Down() ? TNLInsertMode::imKeep : TNLInsertMode::imOnce;
    // The chosen mode is stored as the initial one too, because releasing Shift and the end of a
    // drag both go back to FInitialInsertMode. Setting only the current mode would lose the choice
    // after the first drop.
    FInitialInsertMode = mode;
    SetInsertMode(mode);
    // The click took the focus to the bar; the view needs it back to receive Shift, Control and
    // Escape.
    setFocus(Qt::OtherFocusReason);
}

void TfrmAufbauelemente::giAufbauElementPopup()
{
    FGalleryColumnCount = 20;
    if (giAufbauElement->GroupCount() > 0 && giAufbauElement->Group(0)->ItemCount() > 0)
        if (QWidget* w = giAufbauElement->ItemWidget(giAufbauElement->Group(0)->Item(0)))
            w->setFocus(Qt::OtherFocusReason);
}

void TfrmAufbauelemente::giAufbauElementCloseUp()
{
    FGalleryColumnCount = 6;
}

void TfrmAufbauelemente::bDeleteElementClick()
{
    DeleteSelection();
}

void TfrmAufbauelemente::DeleteSelection()
{
    k40::Tk40VerAbschnittList* list = AbschnittList();
    if (!list)
        return;
    list->DeleteSelectedElements();
    Upd(&TfrmAufbauelemente::PaintView, &TfrmAufbauelemente::updButtons);
}

void TfrmAufbauelemente::bVorlagenClick()
{
    k40::Tk40VerAbschnittList* list = AbschnittList();
    if (!list)
        return;
    // The insert list serves the dialog both ways: it goes in with the selected elements, empty
    // when none is selected, and comes back with what is to be inserted.
    FInsertList->Clear();
    ForEachElement(list, [this](k40::TK40AufbauElement* e, bool&) {
        if (e->GetSelected())
            FInsertList->Add(e->GetAbsCol(), e->GetRow(), e->GetAufbauTyp(), e->GetTitle());
    });
    FInsertList->Normalize();
    list->ClearAufbauelementSelection();
    bool ok = false;
    // A handler set from outside goes first, then the program's shared dialog, and last one made
    // for this call alone.
    if (OnExecuteVorlagen) {
        ok = OnExecuteVorlagen(FInsertList.get());
    } else if (TdlgElementVorlagen* program = KP7Dialogs().ElementVorlagen) {
        ok = program->Execute(FInsertList.get());
    } else {
        TdlgElementVorlagen dialog(this);
        ok = dialog.Execute(FInsertList.get());
    }
    // StartTemplateInsert does nothing when the list came back empty. After a cancel the list is
    // cleared, so the collected elements do not remain for a later drag.
    if (ok)
        StartTemplateInsert(FInitialInsertMode);
    else
        FInsertList->Clear();
    Upd(&TfrmAufbauelemente::PaintView, &TfrmAufbauelemente::updButtons);
}

// -- starting drags

void TfrmAufbauelemente::StartInsert(Tk40AufbauTyp AAufbauTyp, TNLInsertMode AInsertMode, TNLInsertState AInsertState)
{
    k40::Tk40VerAbschnittList* list = AbschnittList();
    if (AAufbauTyp == Tk40AufbauTyp::None || !list)
        return;
    list->ClearAufbauelementSelection();
    FInsertList->Clear();
    FInsertList->Add(0, 0, AAufbauTyp, QString());
    FInsertList->SetOffsetCol(0);
    FInsertList->SetOffsetRow(0);
    FInsertList->Normalize();
    SetMouseMode(TNLMouseMode::mmInsert);
    SetMouseState(TNLMouseState::msDragDrop);
    SetInsertMode(AInsertMode);
    SetInsertState(AInsertState);
    // A restart after a drop begins with the pointer still on the cell just filled. That cell is
    // set aside, so that the next element cannot be dropped there until the pointer has moved off
    // it.
    if (AInsertState == TNLInsertState::isIgnoreSelf)
        FIgnoreSelfRect = InsertPosDeviceRect();
    else
        FIgnoreSelfRect = TNLRect2d(kFar, kFar, kFar, kFar);
    // A fresh insertion has no pointer position in the grid yet. The far point keeps the element
    // out of sight until the first mouse move supplies a real one.
    if (AInsertState == TNLInsertState::isNone)
        FInsertList->SetInsertPoint(TPoint{-1000000, -100000});
    SetInnerDragMode(TNLDragMode::dmInsert);
    SetInnerDragState(TNLDragState::dsNone);
    // The lock keeps the world rectangle of the last paint, so it has to be set before the preview
    // changes the drawing.
    FLockScale = true;
    list->BeginPreview();
    Upd(&TfrmAufbauelemente::PaintView, &TfrmAufbauelemente::updButtons);
    // This comes last because the drag object is told the held keys as it starts, and
    // ChangeKeyState then reads the modes set above.
    BeginDrag();
}

void TfrmAufbauelemente::StartMove(TNLInsertMode AInsertMode)
{
    k40::Tk40VerAbschnittList* list = AbschnittList();
    if (!list)
        return;
    // The insert list is not touched here, unlike in StartInsert: PaintBox1MouseDown has filled it
    // and set the ignored cell, and a repeated move goes on with the same content.
    SetMouseMode(TNLMouseMode::mmInsert);
    SetMouseState(TNLMouseState::msDragDrop);
    SetInsertMode(AInsertMode);
    SetInsertState(TNLInsertState::isIgnoreSelf);
    SetInnerDragMode(TNLDragMode::dmMove);
    SetInnerDragState(TNLDragState::dsNone);
    FLockScale = true;
    list->BeginPreview();
    Upd(&TfrmAufbauelemente::PaintView, &TfrmAufbauelemente::updButtons);
    BeginDrag();
}

void TfrmAufbauelemente::StartTemplateInsert(TNLInsertMode AInsertMode)
{
    k40::Tk40VerAbschnittList* list = AbschnittList();
    if (!list || FInsertList->GetCount() == 0)
        return;
    SetMouseMode(TNLMouseMode::mmInsert);
    SetMouseState(TNLMouseState::msDragDrop);
    SetInsertMode(AInsertMode);
    SetInsertState(TNLInsertState::isNone);
    // PaintBox1DragOver looks at this rectangle only for dmCopy and dmInsert, so a template may
    // also be dropped on its starting cell.
    FIgnoreSelfRect = InsertPosDeviceRect();
    SetInnerDragMode(TNLDragMode::dmTemplate);
    SetInnerDragState(TNLDragState::dsNone);
    FLockScale = true;
    list->BeginPreview();
    Upd(&TfrmAufbauelemente::PaintView, &TfrmAufbauelemente::updButtons);
    BeginDrag();
}

void TfrmAufbauelemente::PostMessage(uint32_t AMessage)
{
    QPointer<TfrmAufbauelemente> self(this);
    const uint64_t generation = FDataGeneration;
    // The delay of 0 runs the message once control is back in the event loop. PaintBox1DragDrop
    // posts while FDragObject still exists, and HandleMessage refuses to start anything as long as
    // it does, so a direct call would be lost.
    QTimer::singleShot(0, this, [self, generation, AMessage] {
        // The data changed meanwhile: the cells of the insert list are another grid's.
        if (self && self->FDataGeneration == generation && self->FVerteiler)
            self->HandleMessage(AMessage);
    });
}

void TfrmAufbauelemente::HandleMessage(uint32_t AMessage)
{
    // A drag started in the meantime wins, and the message is dropped.
    if (FDragObject)
        return;
    switch (AMessage) {
    // A repeated copy also starts as a move; ChangeKeyState makes it a copy again when Control is
    // reported as held.
    case WM_STARTMOVE:
    case WM_RESTARTMOVE:
    case WM_RESTARTCOPY: StartMove(FInitialInsertMode); break;
    case WM_RESTARTINSERT:
        // The kind is read from the cell before StartInsert clears the list. A list with no cell
        // or with several restarts nothing.
        if (FInsertList->GetCount() == 1)
            StartInsert(FInsertList->Cell(0)->GetAufbauTyp(), FInsertMode, TNLInsertState::isIgnoreSelf);
        break;
    case WM_RESTARTTEMPLATE: StartTemplateInsert(FInitialInsertMode); break;
    default: break;
    }
}

// -- the drag

void TfrmAufbauelemente::BeginDrag()
{
    // A band begun by the mouse-down that starts the move is given up.
    if (RubberBand() && RubberBand()->isVisible())
        EndRubberBand();
    PaintBox1StartDrag();
    Upd(&TfrmAufbauelemente::updCursor);
}

void TfrmAufbauelemente::PaintBox1StartDrag()
{
    FDragObject.reset();
    FDropAccepted = false;
    if (std::abs(Painter()->WorldMatrix().FA[0][0] * 100) < 0.5)
        return;
    QImage image;
    // The edge of a cell in pixels sets the size of the dragged picture, held between 8 and 200: a
    // scale of 0.6 gives 60, 0.05 gives 5 and so 8, and 3 gives 300 and so 200.
    const int size = std::max(8, int(std::lround(std::abs(Painter()->WorldMatrix().FA[0][0] * 100))));
    if (TBitmap* bitmap = FInsertList->GetBitmap(std::min(size, 200)))
        image = bitmap->Image();
    FDragObject = std::make_unique<TNLBitmapDragObject>(nullptr, image.isNull() ? nullptr : &image);
    FDragObject->OnEndDrag = [this](TNLBitmapDragObject* s, QObject* t, int x, int y) { PaintBox1EndDrag(s, t, x, y); };
    FDragObject->OnChangeKeyState = [this](TNLBitmapDragObject* s, int k, bool d) { ChangeKeyState(s, k, d); };
    // The callbacks are connected first, so that a Shift or Control already held when the drag
    // begins takes effect at once.
    FDragObject->KeyboardModifiersChanged(QApplication::keyboardModifiers());
}

void TfrmAufbauelemente::ChangeKeyState(TNLBitmapDragObject*, int AVirtualKey, bool ADown)
{
    if (AVirtualKey == TNLBitmapDragObject::VK_SHIFT) {
        // Shift stands for the opposite of the initial mode, not for repeating as such: with
        // "Mehrfach" switched on, holding it makes the next drop the last one.
        const TNLInsertMode other =
            FInitialInsertMode == TNLInsertMode::imOnce ? TNLInsertMode::imKeep : TNLInsertMode::imOnce;
        SetInsertMode(ADown ? other : FInitialInsertMode);
    } else if (AVirtualKey == TNLBitmapDragObject::VK_CONTROL) {
        // Only a move and a copy turn into each other; Control has no effect on an insertion or a
        // template.
        if (InnerDragMode() == TNLDragMode::dmMove || InnerDragMode() == TNLDragMode::dmCopy)
            SetInnerDragMode(ADown ? TNLDragMode::dmCopy : TNLDragMode::dmMove);
    }
    // A changed mode can change which cells are free, so the step is repeated at the pointer
    // without waiting for a mouse move. A pointer outside the paint box is left for the next move.
    if (FDragObject) {
        const QPoint p = PaintBox1->mapFromGlobal(QCursor::pos());
        if (PaintBox1->rect().contains(p))
            PaintBox1DragOver(p.x(), p.y());
    }
}

bool TfrmAufbauelemente::PaintBox1DragOver(int X, int Y)
{
    k40::Tk40VerAbschnittList* list = AbschnittList();
    if (!list)
        return false;
    const TNLPoint2d w = WorldPoint(X, Y);
    FInsertList->SetInsertPoint(TPoint{int(std::lround(w.X)), int(std::lround(w.Y))});
    const TNLDragMode drag = InnerDragMode();
    const int32_t count = FInsertList->GetCount();
    // A copy or insertion is refused while the pointer is still on the cell it started from, so
    // that a click without movement drops nothing. A move is not held back here and goes through
    // the normal test.
    if ((drag == TNLDragMode::dmCopy || drag == TNLDragMode::dmInsert) && InDeviceRect(FIgnoreSelfRect, X, Y)) {
        SetInsertState(TNLInsertState::isIgnoreSelf);
        SetInnerDragState(TNLDragState::dsNone);
        for (int32_t i = 0; i < count; ++i)
            FInsertList->SetCanInsert(i, false);
    } else {
        list->ResetCanInsertHeightOffset();
        const int32_t col = FInsertList->GetInsertCol();
        const int32_t row = FInsertList->GetInsertRow();
        bool any = false;
        for (int32_t i = 0; i < count; ++i) {
            k40::Tk40AufbauTemplate* cell = FInsertList->Cell(i);
            // The hotspot is the cell of the group that lies under the pointer. With the pointer
            // in column 5 and the hotspot in column 1, a cell with RelCol 2 lands in column 5 + 2
            // - 1 = 6.
            const bool can = list->CanAufbauelementInsert(col + cell->RelCol() - FInsertList->HotspotCol(),
                                                          row + cell->RelRow() - FInsertList->HotspotRow(),
                                                          drag == TNLDragMode::dmCopy);
            FInsertList->SetCanInsert(i, can);
            any = any || can;
        }
        // One cell that can be placed is enough to allow the drop; with none the state goes back
        // to dsNone.
        SetInnerDragState(any ? TNLDragState::dsCanDrop : TNLDragState::dsNone);
        SetInsertState(any ? TNLInsertState::isCanInsert : TNLInsertState::isNone);
    }
    // The preview starts afresh on each step, or the elements tried at the previous pointer
    // position would stay in it.
    list->ResetPreviewInsert(drag == TNLDragMode::dmCopy);
    if (InnerDragState() == TNLDragState::dsCanDrop) {
        const int32_t col = FInsertList->GetInsertCol();
        const int32_t row = FInsertList->GetInsertRow();
        for (int32_t i = 0; i < count; ++i) {
            k40::Tk40AufbauTemplate* cell = FInsertList->Cell(i);
            list->AufbauelementPreviewInsert(col + cell->RelCol() - FInsertList->HotspotCol(),
                                             row + cell->RelRow() - FInsertList->HotspotRow(),
                                             int32_t(cell->GetAufbauTyp()), cell->GetTitle());
        }
    }
    if (FDragObject)
        FDragObject->SetMultiMode(FInsertMode == TNLInsertMode::imKeep);
    // FinishDrag goes by the value returned here to decide between a drop and giving up.
    FDropAccepted = InnerDragState() == TNLDragState::dsCanDrop;
    if (FDragObject)
        PaintBox1->setCursor(
            QCursor(TNLBitmapDragObject::CursorShape(FDragObject->GetDragCursor(FDropAccepted, X, Y))));
    PaintLater();
    return FDropAccepted;
}

void TfrmAufbauelemente::PaintBox1DragDrop(int, int)
{
    k40::Tk40VerAbschnittList* list = AbschnittList();
    if (!list)
        return;
    const TNLDragMode drag = InnerDragMode();
    // The state comes from the PaintBox1DragOver call that FinishDrag makes at the release point
    // just before.
    const bool dropped = InnerDragState() == TNLDragState::dsCanDrop;
    if (dropped) {
        list->TakeOverPreview();
        // This state tells PaintBox1EndDrag that the preview has been taken over and the mouse
        // mode already reset.
        SetInnerDragState(TNLDragState::dsDropped);
    }
    SetMouseMode(TNLMouseMode::mmSelect);
    SetMouseState(TNLMouseState::msNone);
    // In keep mode the same kind of drag is asked for again. The request is only posted, since
    // this drag still has to be ended and its modes reset.
    if (dropped && FInsertMode == TNLInsertMode::imKeep) {
        switch (drag) {
        case TNLDragMode::dmMove: PostMessage(WM_RESTARTMOVE); break;
        case TNLDragMode::dmCopy: PostMessage(WM_RESTARTCOPY); break;
        case TNLDragMode::dmInsert: PostMessage(WM_RESTARTINSERT); break;
        case TNLDragMode::dmTemplate: PostMessage(WM_RESTARTTEMPLATE); break;
        default: break;
        }
    }
}

void TfrmAufbauelemente::FinishDrag(bool ADrop, int X, int Y)
{
    if (!FDragObject)
        return;
    // The last mouse move may have been elsewhere, so the cells are tested again at the release
    // point. Giving up skips this test.
    const bool accepted = ADrop && PaintBox1DragOver(X, Y);
    if (accepted)
        PaintBox1DragDrop(X, Y);
    // The object is moved out first, so that FDragObject is already null when the end handler
    // updates the cursor and buttons, while the object itself lives until this method returns.
    std::unique_ptr<TNLBitmapDragObject> drag = std::move(FDragObject);
    drag->Finished(accepted ? PaintBox1 : nullptr, X, Y, accepted);
}

void TfrmAufbauelemente::PaintBox1EndDrag(TNLBitmapDragObject*, QObject*, int, int)
{
    k40::Tk40VerAbschnittList* list = AbschnittList();
    // Read before the resets below, which put the state back to dsNone.
    const bool dropped = InnerDragState() == TNLDragState::dsDropped;
    // Ending without a usable cell drops the insert list and the selection. A drag given up over a
    // usable cell is still at dsCanDrop and keeps both.
    if (InnerDragState() == TNLDragState::dsNone) {
        FInsertList->Clear();
        if (list)
            list->ClearAufbauelementSelection();
    }
    // The bracket gathers the updates asked for by the many setters below into one refresh with
    // the final state.
    BeginUpdate();
    if (!dropped) {
        SetMouseMode(TNLMouseMode::mmSelect);
        SetMouseState(TNLMouseState::msNone);
    }
    // After a copy, the elements at the relative cells plus the list's offset are marked: RelCol 1
    // with OffsetCol 4 looks in column 5. A position without an element is skipped. This must run
    // before the drag mode is reset, since it asks for dmCopy.
    if (dropped && InnerDragMode() == TNLDragMode::dmCopy && list) {
        for (int32_t i = 0; i < FInsertList->GetCount(); ++i) {
            k40::Tk40AufbauTemplate* cell = FInsertList->Cell(i);
            if (k40::TK40AufbauElement* e = list->GetAufbauelement(
                    {cell->RelCol() + FInsertList->OffsetCol(), cell->RelRow() + FInsertList->OffsetRow()}))
                e->SetState(TNLObjectState::osSelected, true);
        }
    }
    // Undoes a mode that Shift had turned round during the drag.
    SetInsertMode(FInitialInsertMode);
    SetInsertState(TNLInsertState::isNone);
    SetInnerDragMode(TNLDragMode::dmNone);
    SetInnerDragState(TNLDragState::dsNone);
    // Released before the repaint below, so that the view takes the new size of the drawing.
    FLockScale = false;
    FDropAccepted = false;
    if (list) {
        list->EndPreview();
        list->InvalidateAufbauelementeGraphic();
    }
    Upd(&TfrmAufbauelemente::PaintView, &TfrmAufbauelemente::updButtons, &TfrmAufbauelemente::updCursor);
    EndUpdate();
}

// -- mouse and keys

bool TfrmAufbauelemente::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AWatched == PaintBox1) {
        switch (AEvent->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(AEvent);
            const QPoint p = e->position().toPoint();
            // The guard is needed because an exception must not escape through Qt's event
            // dispatch. Returning true afterwards keeps the paint box from handling the same event
            // a second time.
            GuardedCall([&] { PaintBox1MouseDown(e->button(), ShiftOf(e), p.x(), p.y()); });
            return true;
        }
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(AEvent);
            const QPoint p = e->position().toPoint();
            GuardedCall([&] { PaintBox1MouseMove(ShiftOf(e), p.x(), p.y()); });
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* e = static_cast<QMouseEvent*>(AEvent);
            const QPoint p = e->position().toPoint();
            GuardedCall([&] { PaintBox1MouseUp(e->button(), ShiftOf(e), p.x(), p.y()); });
            return true;
        }
        default: break;
        }
    }
    return TfrmCustomGraphicPainterView::eventFilter(AWatched, AEvent);
}

void TfrmAufbauelemente::keyPressEvent(QKeyEvent* AEvent)
{
    // A held key sends repeated presses; only the first one counts for the drag. Without a drag
    // the keys belong to the base class.
    if (FDragObject && !AEvent->isAutoRepeat()) {
        if (AEvent->key() == Qt::Key_Shift)
            return FDragObject->WndProc(TNLBitmapDragObject::CN_KEYDOWN, TNLBitmapDragObject::VK_SHIFT);
        if (AEvent->key() == Qt::Key_Control)
            return FDragObject->WndProc(TNLBitmapDragObject::CN_KEYDOWN, TNLBitmapDragObject::VK_CONTROL);
        if (AEvent->key() == Qt::Key_Escape)
            return FinishDrag(false, 0, 0);
    }
    TfrmCustomGraphicPainterView::keyPressEvent(AEvent);
}

void TfrmAufbauelemente::keyReleaseEvent(QKeyEvent* AEvent)
{
    if (FDragObject && !AEvent->isAutoRepeat()) {
        if (AEvent->key() == Qt::Key_Shift)
            return FDragObject->WndProc(TNLBitmapDragObject::CN_KEYUP, TNLBitmapDragObject::VK_SHIFT);
        if (AEvent->key() == Qt::Key_Control)
            return FDragObject->WndProc(TNLBitmapDragObject::CN_KEYUP, TNLBitmapDragObject::VK_CONTROL);
    }
    TfrmCustomGraphicPainterView::keyReleaseEvent(AEvent);
}

void TfrmAufbauelemente::PaintBox1MouseDown(Qt::MouseButton AButton, TNLShiftState AShift, int X, int Y)
{
    if (FDragObject) {
        // Another button than the dragging one gives the drag up.
        if (AButton != Qt::LeftButton)
            FinishDrag(false, X, Y);
        // A left press during a drag changes nothing: a drag from the gallery or a repeated one
        // runs with no button held, and the click's release makes the drop.
        return;
    }
    // A right press alone starts no band: its release labels, which needs the mouse state
    // at rest. With the left button held it is the two-button pan of the painter view.
    if (AButton == Qt::RightButton && AShift.Buttons == Qt::RightButton) {
        if (FTextEdit)
            FTextEdit->hide();
        return;
    }
    TfrmCustomPainterView::PaintBox1MouseDown(AButton, AShift, X, Y);
    k40::Tk40VerAbschnittList* list = AbschnittList();
    if (AButton != Qt::LeftButton || !list || list->GetStutzenCount({tdb40::Tk40StutzenListMode::Primary}) < 1 ||
        MouseMode() != TNLMouseMode::mmSelect)
        return;
    const TNLPoint2d w = WorldPoint(X, Y);
    const k40::TAufbauPos pos{ColOf(w.X), RowOf(w.Y)};
    k40::TK40AufbauElement* element = list->GetAufbauelement(pos);
    // A move starts only on an element that is already selected; a press elsewhere is left to the
    // base class, called above.
    if (!element || !element->GetSelected())
        return;
    // The pressed cell becomes the group's offset and insert point, so that the selected elements
    // keep their places around the pointer during the move.
    FInsertList->Clear();
    FInsertList->SetOffsetCol(pos.Col);
    FInsertList->SetOffsetRow(pos.Row);
    FInsertList->SetInsertPoint(TPoint{int(std::lround(w.X)), int(std::lround(w.Y))});
    ForEachElement(list, [this](k40::TK40AufbauElement* e, bool&) {
        if (e->GetSelected())
            FInsertList->Add(e->GetAbsCol(), e->GetRow(), e->GetAufbauTyp(), e->GetTitle());
    });
    FInsertList->Normalize();
    // Taken after Normalize, from the insert position of the finished list; a copy dropped on this
    // cell is refused.
    FIgnoreSelfRect = InsertPosDeviceRect();
    PostMessage(WM_STARTMOVE);
}

void TfrmAufbauelemente::PaintBox1MouseMove(TNLShiftState AShift, int X, int Y)
{
    if (FDragObject) {
        PaintBox1DragOver(X, Y);
        return;
    }
    TfrmCustomPainterView::PaintBox1MouseMove(AShift, X, Y);
}

void TfrmAufbauelemente::PaintBox1MouseUp(Qt::MouseButton AButton, TNLShiftState AShift, int X, int Y)
{
    if (FDragObject) {
        // Only the left button drops. The release of another button is swallowed, its press having
        // already ended the drag it met.
        if (AButton == Qt::LeftButton)
            FinishDrag(true, X, Y);
        return;
    }
    if (AButton == Qt::LeftButton) {
        TfrmCustomPainterView::PaintBox1MouseUp(AButton, AShift, X, Y);
        if (FTextEdit)
            FTextEdit->hide();
        return;
    }
    if (AButton != Qt::RightButton) {
        if (FTextEdit)
            FTextEdit->hide();
        return;
    }
    k40::Tk40VerAbschnittList* list = AbschnittList();
    // Labelling needs the view at rest in select mode, so the right release that ends a pan or
    // another mouse action opens no editor.
    if (!list || list->GetStutzenCount({tdb40::Tk40StutzenListMode::Primary}) < 1 ||
        MouseMode() != TNLMouseMode::mmSelect || MouseState() != TNLMouseState::msNone)
        return;
    const TNLPoint2d w = WorldPoint(X, Y);
    const k40::TAufbauPos pos{ColOf(w.X), RowOf(w.Y)};
    TNLCustomObject* object = list->GetAufbauelement(pos);
    // Row -1 holds no element, so the nozzle of that column is looked up instead.
    if (!object && pos.Row == -1)
        object = list->GetStutzen(pos.Col);
    if (!object)
        return;
    // A right click on an object outside the selection selects it first. On a selected one the
    // selection stays, so that one title can be given to all of it.
    if (!object->GetSelected())
        SelectionChanged(this, QList<TObject*>{object});
    ShowTextEdit(X, Y, pos.Row == -1);
}

void TfrmAufbauelemente::ShowTextEdit(int X, int Y, bool ANozzles)
{
    k40::Tk40VerAbschnittList* list = AbschnittList();
    if (!FTextEdit)
        return;
    // Hiding first runs the OnHide of whoever showed the editor last, before the list and handler
    // are replaced. It also makes the later show a real one, which is what fills the fields.
    FTextEdit->hide();
    FTextEdit->ShownBy = this;
    QList<TObject*>& select = FTextEdit->SelectList();
    select.clear();
    if (ANozzles)
        ForEachPrimaryNozzle(list, [&select](k40::Tk40AbstStutzen* s, bool&) {
            if (s->GetSelected())
                select.append(s);
        });
    else
        ForEachElement(list, [&select](k40::TK40AufbauElement* e, bool&) {
            if (e->GetSelected())
                select.append(e);
        });
    FTextEdit->OnHide = [this] {
        DropCachedGraphics();
        PaintLater();
    };
    FTextEdit->adjustSize();
    const QPoint mouse = PaintBox1->mapToGlobal(QPoint(X, Y));
    // The window is centred on the pointer and ends 8 pixels below it: at 220 by 70 pixels and the
    // mouse at 500, 400 it goes to 390, 338 and reaches down to 408.
    FTextEdit->move(mouse.x() - FTextEdit->width() / 2, mouse.y() + 8 - FTextEdit->height());
    // Showing reads the select list into the fields, so the list has to be complete by now.
    FTextEdit->show();
    FTextEdit->raise();
    FTextEdit->activateWindow();
    Upd(&TfrmAufbauelemente::PaintView, &TfrmAufbauelemente::updButtons);
}

} // namespace kp7
