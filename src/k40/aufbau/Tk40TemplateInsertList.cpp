/*
 * Holds the template being dragged over the grid and derives from the insert point the target cell
 * and the drawing on the grid. GetBitmap ignores the insert point and paints the cells at their
 * own places for the drag image. It also sets the painter's world transformation, which
 * GetDeviceHotSpot reads, so the bitmap has to be made before the hot spot is asked for.
 * GetGraphic relies on the hot spot and GetBitmap on the extent held by the base class.
 */
#include "k40/aufbau/Tk40TemplateInsertList.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TCanvas.h"
#include "nlib/graphics/TNLCanvasPainter.h"
#include "nlib/graphics/TTDB40StyleSheet.h"
#include "nlib/math/TNLRect2d.h"

#include <memory>

using namespace nlib;

namespace k40 {

Tk40TemplateInsertList::Tk40TemplateInsertList(TNLCustomNode* parent)
    : Tk40AufbauTemplateList(parent), FPainter(std::make_unique<TNLBitmapPainter>(0, 0, 0, ScreenStyleSheet()))
{
    // Add subtracts the offset, so in a fresh list grid place (0, 0) is stored as (1, 1);
    // Normalize brings it back to (0, 0) and the offset to 0.
    FOffsetCol = FOffsetRow = FHotSpotCol = FHotSpotRow = -1;
    FWidth = FHeight = 0;
}

// Defined here because the header only declares TNLBitmapPainter, and the unique_ptr needs the
// complete type to delete it.
Tk40TemplateInsertList::~Tk40TemplateInsertList() = default;

void Tk40TemplateInsertList::Clear()
{
    // The base class sets the offsets to 0 as well, so they are carried across its call.
    const int32_t col = FOffsetCol;
    const int32_t row = FOffsetRow;
    Tk40AufbauTemplateList::Clear();
    FOffsetCol = col;
    FOffsetRow = row;
}

// 250 gives column 2 and 1 to 99 give column 0. The test comes first because division truncates
// toward zero: -50 would otherwise count as column 0.
int32_t Tk40TemplateInsertList::GetInsertCol() const { return FInsertPoint.X < 1 ? -1 : FInsertPoint.X / 100; }

int32_t Tk40TemplateInsertList::GetInsertRow() const { return FInsertPoint.Y < 1 ? -1 : FInsertPoint.Y / 100; }

TAufbauPos Tk40TemplateInsertList::GetInsertPos() const { return {GetInsertCol(), GetInsertRow()}; }

TPoint Tk40TemplateInsertList::GetDeviceHotSpot() const
{
    return FPainter->GetDevicePointInt(TNLPoint2d(FHotSpotCol * 100.0, FHotSpotRow * 100.0));
}

void Tk40TemplateInsertList::SetCanInsert(int32_t AIndex, bool AFlag) { Cell(AIndex)->SetState(TNLObjectState::osEnabled, AFlag); }

TNLGraphicGroup* Tk40TemplateInsertList::GetGraphic()
{
    TNLGraphicGroup* g = Tk40AufbauTemplateList::GetGraphic();
    if (g) {
        g->SetHiddenOuterRect(true);
        // With the insert point at (250, 130) and the hot spot at (1, 0) the group moves by (150,
        // 130), which brings the hot spot cell from (100, 0) to (250, 130).
        g->Move(FInsertPoint.X - FHotSpotCol * 100.0, FInsertPoint.Y - FHotSpotRow * 100.0);
    }
    return g;
}

TBitmap* Tk40TemplateInsertList::GetBitmap(int32_t AElementSize)
{
    // The cells where they lie in the list: the insert point places the drawing on the grid
    // only, and far outside the picture before the mouse has been over the grid (the gallery's
    // pictures were blank).
    std::unique_ptr<TNLGraphicGroup> g{Tk40AufbauTemplateList::GetGraphic()};
    if (!g)
        return nullptr;
    // The painter's bitmap takes the size of the device rectangle, both sides at once (a
    // bitmap with one side 0 would lose the other).
    FPainter->SetWidth(AElementSize * FWidth);
    FPainter->Bitmap()->SetSize(AElementSize * FWidth, AElementSize * FHeight);
    FPainter->BeginPaint();
    // The window starts half a cell before the first place and ends half a cell after the last.
    // For 3 x 2 cells it spans -50 to 250 and -50 to 150, with its centre at (100, 50); dividing
    // by 2.0 keeps the half for odd sizes.
    const TNLRect2d welt(-50, FHeight * 100.0 - 50, FWidth * 100.0 - 50, -50);
    const TNLPoint2d mitte(FWidth / 2.0 * 100 - 50, FHeight / 2.0 * 100 - 50);
    const TNLRect2d geraet(0, 0, double(AElementSize * FWidth), double(AElementSize * FHeight));
    FPainter->SetWorldTransformation(geraet, TNLRect2d(0, 0, 0, 0), welt, TNLAlign::aCenter, mitte, 1.0);
    g->Paint(FPainter.get());
    TBitmap* bitmap = FPainter->Bitmap();
    FPainter->EndPaint();
    return bitmap;
}

NL_REGISTER_CLASS(Tk40TemplateInsertList, "K40.Aufbau.Template.Insert")
{
    using C = Tk40TemplateInsertList;
    c.Property(u"Width", &C::Width).Attr<ReadOnlyAttribute>();
    c.Property(u"Height", &C::Height).Attr<ReadOnlyAttribute>();
    // Only the offsets can be written through properties; extent and hot spot follow from the
    // cells, and the insert cell from the insert point.
    c.Property(u"OffsetCol", &C::OffsetCol, &C::SetOffsetCol);
    c.Property(u"OffsetRow", &C::OffsetRow, &C::SetOffsetRow);
    c.Property(u"HotspotCol", &C::HotspotCol).Attr<ReadOnlyAttribute>();
    c.Property(u"HotspotRow", &C::HotspotRow).Attr<ReadOnlyAttribute>();
    c.Property(u"InsertCol", &C::GetInsertCol).Attr<ReadOnlyAttribute>();
    c.Property(u"InsertRow", &C::GetInsertRow).Attr<ReadOnlyAttribute>();
}

void RegisterTypesOfTk40TemplateInsertList() { TypeOf<Tk40TemplateInsertList>(); }

} // namespace k40
