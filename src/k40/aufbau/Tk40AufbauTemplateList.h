#pragma once

#include "k40/aufbau/Tk40Aufbau.h"
#include "k40/intf/Ik40AufbauTemplate.h"
#include "nlib/core/TNLListNode.h"

namespace k40 {

/// One cell of a build-up template, placed relative to the template's origin. Its Enabled
/// state is its can-insert flag, cleared when it is made.
class Tk40AufbauTemplate : public Tk40Aufbau, public Ik40AufbauTemplate {
    NL_OBJECT(Tk40AufbauTemplate, Tk40Aufbau)
public:
    explicit Tk40AufbauTemplate(nlib::TNLCustomNode* parent = nullptr);

    int32_t GetRelCol() const override { return FRelCol; }
    int32_t GetRelRow() const override { return FRelRow; }
    int32_t RelCol() const { return FRelCol; }
    void SetRelCol(int32_t v) { FRelCol = v; }
    int32_t RelRow() const { return FRelRow; }
    void SetRelRow(int32_t v) { FRelRow = v; }

private:
    int32_t FRelCol = -1;
    int32_t FRelRow = -1;
};

/// A build-up template: its cells, the columns and rows it covers, its origin on the grid and
/// the cell under the mouse while it is dragged. Its node name is the template's name.
class Tk40AufbauTemplateList : public nlib::TNLListNode<Tk40AufbauTemplate> {
    NL_OBJECT(Tk40AufbauTemplateList, nlib::TNLListNode<Tk40AufbauTemplate>)
public:
    using nlib::TNLListNode<Tk40AufbauTemplate>::TNLListNode;

    Tk40AufbauTemplate* Cell(int32_t AIndex) const { return static_cast<Tk40AufbauTemplate*>(GetItem(AIndex)); }
    /// Appends a cell at the grid column and row, relative to the origin, its can-insert flag
    /// cleared.
    Tk40AufbauTemplate* Add(int32_t ACol, int32_t ARow, Tk40AufbauTyp AAufbauTyp, const QString& ATitle);
    using nlib::TNLListNode<Tk40AufbauTemplate>::Add;
    /// The cells, and the extent, origin and hot spot back to 0.
    void Clear() override;
    /// Moves the origin to the top-left cell: the cells shift so that the smallest column and
    /// row become 0, the offsets take up the shift, width and height become the extent, and
    /// the hot spot becomes the shifted place of the cell that lay at the old origin (the last
    /// such cell; (0, 0) when none did). An empty template stays as it is.
    void Normalize();
    /// A new group the caller owns: each cell whose can-insert flag is not set as its symbol
    /// at (column x 100, row x 100); cells of kind None add nothing.
    virtual nlib::TNLGraphicGroup* GetGraphic();

    int32_t FWidth = 0;
    int32_t FHeight = 0;
    int32_t FOffsetCol = 0;
    int32_t FOffsetRow = 0;
    int32_t FHotSpotCol = 0;
    int32_t FHotSpotRow = 0;
};

void RegisterTypesOfTk40AufbauTemplateList();

} // namespace k40
