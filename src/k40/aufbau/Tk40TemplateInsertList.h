#pragma once

#include "k40/aufbau/Tk40AufbauTemplateList.h"
#include "nlib/util/TPoint.h"

#include <memory>

namespace nlib {
class TBitmap;
class TNLBitmapPainter;
} // namespace nlib

namespace k40 {

/// A cell of the build-up element grid: the column of a top-row distance nozzle over the whole
/// distributor and the row of an element in that nozzle's column.
struct TAufbauPos {
    int32_t Col = 0;
    int32_t Row = 0;
    friend bool operator==(const TAufbauPos&, const TAufbauPos&) = default;
};

/// The build-up template being dragged onto the grid: the template with the point under the
/// mouse (in grid world units, cells 100 x 100), the cell it falls on, each cell's can-insert
/// flag, and a bitmap painter for the drag image. Filled from a template (or with one cell for
/// a single new element) and reused for each drag.
class Tk40TemplateInsertList : public Tk40AufbauTemplateList {
    NL_OBJECT(Tk40TemplateInsertList, Tk40AufbauTemplateList)
public:
    /// Offsets and hot spot at -1, no extent, the insert point far outside every grid.
    explicit Tk40TemplateInsertList(nlib::TNLCustomNode* parent = nullptr);
    ~Tk40TemplateInsertList() override;

    /// The cells go; hot spot and extent back to 0, the offsets stay.
    void Clear() override;

    int32_t Width() const { return FWidth; }
    int32_t Height() const { return FHeight; }
    int32_t OffsetCol() const { return FOffsetCol; }
    void SetOffsetCol(int32_t AValue) { FOffsetCol = AValue; }
    int32_t OffsetRow() const { return FOffsetRow; }
    void SetOffsetRow(int32_t AValue) { FOffsetRow = AValue; }
    int32_t HotspotCol() const { return FHotSpotCol; }
    int32_t HotspotRow() const { return FHotSpotRow; }
    nlib::TPoint InsertPoint() const { return FInsertPoint; }
    void SetInsertPoint(const nlib::TPoint& APoint) { FInsertPoint = APoint; }
    /// -1 left of (below) the grid's first unit, else the whole part of X (Y) / 100.
    int32_t GetInsertCol() const;
    int32_t GetInsertRow() const;
    TAufbauPos GetInsertPos() const;
    /// The hot spot cell's origin in device pixels of the painter's last world transformation.
    nlib::TPoint GetDeviceHotSpot() const;
    /// The enabled state of the cell at the index.
    void SetCanInsert(int32_t AIndex, bool AFlag);

    /// The template's drawing moved so its hot spot lies at the insert point, its outer
    /// rectangle hidden; new, owned by the caller; none when the template draws nothing.
    nlib::TNLGraphicGroup* GetGraphic() override;
    /// The drag image with cells of the size in pixels, painted by the painter, which owns it;
    /// none when the template draws nothing.
    nlib::TBitmap* GetBitmap(int32_t AElementSize);

    nlib::TNLBitmapPainter* Painter() const { return FPainter.get(); }

private:
    std::unique_ptr<nlib::TNLBitmapPainter> FPainter;
    nlib::TPoint FInsertPoint{1000000, 1000000};
};

void RegisterTypesOfTk40TemplateInsertList();

} // namespace k40
