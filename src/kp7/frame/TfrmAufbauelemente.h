#pragma once

#include "nlib/math/TNLRect2d.h"
#include "nlib/ui/TfrmCustomGraphicPainterView.h"

#include <QList>
#include <QPointer>

#include <cstdint>
#include <memory>
#include <vector>

class QLabel;

namespace nlib {
class TNLBar;
class TNLBarItem;
class TNLBarManager;
class TNLBitmapDragObject;
class TNLChangeSlotObject;
class TNLChildBarHandler;
class TNLCustomObject;
class TNLGallery;
class TNLGalleryItem;
class TNLGraphicGroup;
enum class TNLChangeMode : uint8_t;
} // namespace nlib

namespace k40 {
class Tk40TemplateInsertList;
class Tk40VerAbschnittList;
class Tk40Verteiler;
enum class Tk40AufbauTyp : uint8_t;
} // namespace k40

namespace kp7 {

class TdlgTextEditHInt;

/// The build-up element view of a distributor: a grid whose columns are the primary distance
/// nozzles and whose rows are the elements under each of them. Elements come from the gallery,
/// are moved and copied by dragging (Control copies), go on and come from templates, and get
/// their titles from a small editor opened by a right click.
///
/// The drag never leaves the view: it is a state machine run by the paint box's mouse events
/// and the Shift and Control keys, with the drag object's cursors. A drag that begins within a
/// mouse event starts from the event loop afterwards, and such a queued start does nothing
/// when the view got other data meanwhile.
class TfrmAufbauelemente : public nlib::TfrmCustomGraphicPainterView {
public:
    /// The private messages the view posts to itself.
    static constexpr uint32_t WM_STARTMOVE = 0x8201;
    static constexpr uint32_t WM_RESTARTMOVE = 0x8202;
    static constexpr uint32_t WM_RESTARTCOPY = 0x8203;
    static constexpr uint32_t WM_RESTARTINSERT = 0x8204;
    static constexpr uint32_t WM_RESTARTTEMPLATE = 0x8205;

    explicit TfrmAufbauelemente(QWidget* owner = nullptr);
    ~TfrmAufbauelemente() override;

    /// Takes a distributor; anything else counts as none.
    void SetData(nlib::TObject* data) override;
    void updMain() override;
    nlib::TNLRect2d GetWorldRect() override;
    bool DoBeginPaint() override;
    void DoPaintContent() override;
    void DoEndPaint() override;
    void UpdateViewPoint() override;
    void DoSelectRect() override;
    void DoMouseStateChange(nlib::TNLMouseState) override {}
    void DoInnerDragModeChange(nlib::TNLDragMode AMode) override;
    void DoInnerDragStateChange(nlib::TNLDragState) override {}
    void updButtons() override;
    void updCursor();
    void updProperties() {}

    k40::Tk40Verteiler* Verteiler() const { return FVerteiler; }
    k40::Tk40VerAbschnittList* AbschnittList() const;
    k40::Tk40TemplateInsertList* InsertList() const { return FInsertList.get(); }
    nlib::TNLInsertMode InsertMode() const { return FInsertMode; }
    void SetInsertMode(nlib::TNLInsertMode AValue);
    nlib::TNLInsertState InsertState() const { return FInsertState; }
    void SetInsertState(nlib::TNLInsertState AValue);
    nlib::TNLInsertMode InitialInsertMode() const { return FInitialInsertMode; }
    bool LockScale() const { return FLockScale; }
    nlib::TNLRect2d IgnoreSelfRect() const { return FIgnoreSelfRect; }
    /// The running drag; none outside one.
    nlib::TNLBitmapDragObject* DragObject() const { return FDragObject.get(); }
    /// Whether the last drag-over step accepts a drop.
    bool DropAccepted() const { return FDropAccepted; }
    TdlgTextEditHInt* TextEdit() const;
    nlib::TNLBarManager* BarManager() const { return bmAufbauelement.get(); }
    nlib::TNLChildBarHandler* ChildBarHandler() const { return FChildBarHandler.get(); }
    /// The gallery, kept for the ribbon that shows it (not placed in the view).
    nlib::TNLGallery* Gallery() const { return giAufbauElement.get(); }
    int GalleryColumnCount() const { return FGalleryColumnCount; }
    /// The build-up kind of a gallery tag; None for a tag of no kind.
    static k40::Tk40AufbauTyp AufbauTypOfTag(int ATag);
    /// The gallery item of the tag; none without one.
    nlib::TNLGalleryItem* GalleryItem(int ATag) const;

    // -- grid geometry
    /// The world point of a device point (inverse world matrix).
    nlib::TNLPoint2d WorldPoint(int X, int Y) const;
    /// The cell under a device point: column x / 100 (-1 left of the grid), row y / 100, -1
    /// on the nozzle band (-80 to 0), -2 beyond it.
    static int32_t ColOf(double x);
    static int32_t RowOf(double y);
    /// The device rectangle of a cell.
    nlib::TNLRect2d CellDeviceRect(int32_t ACol, int32_t ARow) const;

    // -- handlers
    void PaintBox1MouseDown(Qt::MouseButton AButton, nlib::TNLShiftState AShift, int X, int Y);
    void PaintBox1MouseMove(nlib::TNLShiftState AShift, int X, int Y);
    void PaintBox1MouseUp(Qt::MouseButton AButton, nlib::TNLShiftState AShift, int X, int Y);
    void PaintBox1StartDrag();
    /// One step of the drag over the paint box; true when a drop would be accepted.
    bool PaintBox1DragOver(int X, int Y);
    void PaintBox1DragDrop(int X, int Y);
    void PaintBox1EndDrag(nlib::TNLBitmapDragObject* Sender, QObject* Target, int X, int Y);
    void ChangeKeyState(nlib::TNLBitmapDragObject* Sender, int AVirtualKey, bool ADown);
    void cbKeepInsertPropertiesEditValueChanged();
    void bVorlagenClick();
    void bDeleteElementClick();
    void AufbauelementClickEvent(nlib::TNLGalleryItem* AItem);
    void giAufbauElementPopup();
    void giAufbauElementCloseUp();
    void DeleteSelection();
    void OpenElementVorlagen() { bVorlagenClick(); }
    void SelectionChanged(QObject* ASender, const QList<nlib::TObject*>& ASelectList);

    void StartInsert(k40::Tk40AufbauTyp AAufbauTyp, nlib::TNLInsertMode AInsertMode, nlib::TNLInsertState AInsertState);
    void StartMove(nlib::TNLInsertMode AInsertMode);
    void StartTemplateInsert(nlib::TNLInsertMode AInsertMode);
    /// Hands the message on to its start from the event loop.
    void PostMessage(uint32_t AMessage);
    /// The message's start, as the event loop runs it.
    void HandleMessage(uint32_t AMessage);

    /// Runs the template dialog on the insert list; tests replace it.
    std::function<bool(k40::Tk40TemplateInsertList* AList)> OnExecuteVorlagen;

    nlib::TNLBar* barAufbauelement = nullptr;
    nlib::TNLBar* barBefehle = nullptr;
    nlib::TNLBarItem* bVorlagen = nullptr;
    nlib::TNLBarItem* bDeleteElement = nullptr;
    nlib::TNLBarItem* cbKeepInsert = nullptr;
    nlib::TNLBarItem* sbAufbauElement = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void keyReleaseEvent(QKeyEvent* AEvent) override;

private:
    void DataChanged(nlib::TNLCustomObject* ASender, nlib::TNLChangeMode AMode, int32_t AIndex, const QString& AName);
    void BuildGallery();
    void BeginDrag();
    /// Ends the running drag: dropped over the paint box or cancelled.
    void FinishDrag(bool ADrop, int X, int Y);
    /// The device rectangle of the insert list's insert position.
    nlib::TNLRect2d InsertPosDeviceRect() const;
    void ShowTextEdit(int X, int Y, bool ANozzles);
    void DropCachedGraphics();
    void PaintLater();

    k40::Tk40Verteiler* FVerteiler = nullptr;
    std::unique_ptr<nlib::TNLChangeSlotObject> FChangeSlot;
    std::unique_ptr<nlib::TNLBarManager> bmAufbauelement;
    std::unique_ptr<nlib::TNLChildBarHandler> FChildBarHandler;
    std::unique_ptr<nlib::TNLGallery> giAufbauElement;
    std::vector<std::pair<nlib::TNLGalleryItem*, int>> FGalleryTags;
    int FGalleryColumnCount = 6;
    bool FLockScale = false;
    nlib::TNLRect2d FPrevWorldRect;
    nlib::TNLInsertMode FInitialInsertMode;
    nlib::TNLInsertMode FInsertMode;
    nlib::TNLInsertState FInsertState;
    std::unique_ptr<k40::Tk40TemplateInsertList> FInsertList;
    nlib::TNLRect2d FIgnoreSelfRect;
    std::unique_ptr<nlib::TNLBitmapDragObject> FDragObject;
    std::unique_ptr<nlib::TNLGraphicGroup> FInsertGraphic;
    /// The section list's drawing of the paint under way (owned by the list).
    nlib::TNLGraphicGroup* FPaintGraphic = nullptr;
    bool FDropAccepted = false;
    /// Counts the data changes, so that a queued start of an older data does nothing.
    uint64_t FDataGeneration = 0;
    /// The program's title editor (it may go before the view at the program's end) or the view's own.
    QPointer<TdlgTextEditHInt> FTextEdit;
    bool FOwnTextEdit = false;
};

} // namespace kp7
