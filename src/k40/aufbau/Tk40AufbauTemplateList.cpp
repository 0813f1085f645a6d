/*
 * Builds a template out of grid cells, brings it into a normal form and draws it as one group. Add
 * takes grid places and stores them relative to the template's offset. Normalize shifts the cells
 * so that the smallest column and row become 0 and moves the offset by the same amount, so offset
 * plus relative place still names the same grid cell. Add leaves extent and hot spot alone, so
 * Normalize has to run after the last Add.
 */
#include "k40/aufbau/Tk40AufbauTemplateList.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/graphics/NLib5Graphic.h"

#include <algorithm>
#include <cstdint>

using namespace nlib;

namespace k40 {

namespace {

/// Within the stored integers; only a damaged file's cells come near the ends.
int32_t AufbauTemplateClamp(int64_t AValue)
{
    // A plain cast would wrap: 2147483648 would become -2147483648, while the clamp gives
    // 2147483647.
    return int32_t(std::clamp<int64_t>(AValue, INT32_MIN, INT32_MAX));
}

} // namespace

Tk40AufbauTemplate::Tk40AufbauTemplate(TNLCustomNode* parent) : Tk40Aufbau(parent)
{
    // GetGraphic leaves out enabled cells, so a new cell is drawn only because the flag is cleared
    // here.
    SetState(TNLObjectState::osEnabled, false);
}

Tk40AufbauTemplate* Tk40AufbauTemplateList::Add(int32_t ACol, int32_t ARow, Tk40AufbauTyp AAufbauTyp, const QString& ATitle)
{
    auto* cell = new Tk40AufbauTemplate(this);
    // With the offset at (2, 1), grid place (5, 3) is stored as (3, 2).
    cell->SetRelCol(ACol - FOffsetCol);
    cell->SetRelRow(ARow - FOffsetRow);
    cell->SetAufbauTyp(AAufbauTyp);
    cell->SetTitle(ATitle);
    Insert(GetCount(), cell);
    return cell;
}

void Tk40AufbauTemplateList::Clear()
{
    TNLListNode<Tk40AufbauTemplate>::Clear();
    // A left-over offset would be subtracted from the places of the cells added next.
    FWidth = FHeight = FOffsetCol = FOffsetRow = FHotSpotCol = FHotSpotRow = 0;
}

void Tk40AufbauTemplateList::Normalize()
{
    // Without cells the start values below would survive the loop and give a width of -1999999.
    if (GetCount() == 0)
        return;
    // Wide arithmetic: the cells of a template read from a file may lie anywhere.
    int64_t minCol = 1000000, minRow = 1000000, maxCol = -1000000, maxRow = -1000000;
    Tk40AufbauTemplate* origin = nullptr;
    for (int32_t i = 0; i < GetCount(); ++i) {
        Tk40AufbauTemplate* cell = Cell(i);
        minCol = std::min<int64_t>(minCol, cell->RelCol());
        maxCol = std::max<int64_t>(maxCol, cell->RelCol());
        minRow = std::min<int64_t>(minRow, cell->RelRow());
        maxRow = std::max<int64_t>(maxRow, cell->RelRow());
        if (cell->RelCol() == 0 && cell->RelRow() == 0)
            origin = cell;
    }
    // Cells at (-1, 0), (0, 0) and (1, 2) with the offset at (4, 4) give width 3 and height 3.
    // They move to (0, 0), (1, 0) and (2, 2), the offset becomes (3, 4) and the hot spot (1, 0).
    FWidth = AufbauTemplateClamp(maxCol - minCol + 1);
    FHeight = AufbauTemplateClamp(maxRow - minRow + 1);
    for (int32_t i = 0; i < GetCount(); ++i) {
        Tk40AufbauTemplate* cell = Cell(i);
        cell->SetRelCol(AufbauTemplateClamp(cell->RelCol() - minCol));
        cell->SetRelRow(AufbauTemplateClamp(cell->RelRow() - minRow));
    }
    FOffsetCol = AufbauTemplateClamp(FOffsetCol + minCol);
    FOffsetRow = AufbauTemplateClamp(FOffsetRow + minRow);
    // The origin cell was picked before the shift and is read after it, which gives its new place.
    // A second call finds its origin among the shifted cells, so it can move the hot spot.
    FHotSpotCol = origin ? origin->RelCol() : 0;
    FHotSpotRow = origin ? origin->RelRow() : 0;
}

TNLGraphicGroup* Tk40AufbauTemplateList::GetGraphic()
{
    auto* group = new TNLGraphicGroup;
    group->SetData(this);
    group->SetDeep(0);
    for (int32_t i = 0; i < GetCount(); ++i) {
        Tk40AufbauTemplate* cell = Cell(i);
        if (cell->GetEnabled())
            continue;
        if (TNLGraphicGroup* symbol = cell->GetGraphic()) {
            // A cell is 100 units wide and high: column 2, row 1 lands at (200, 100).
            symbol->Move(cell->RelCol() * 100.0, cell->RelRow() * 100.0);
            group->Add(symbol);
        }
    }
    return group;
}

} // namespace k40

NL_INSTANTIATE_LIST_NODE(k40::Tk40AufbauTemplate)

namespace k40 {

NL_REGISTER_CLASS(Tk40AufbauTemplate, "K40.Aufbau.Template")
{
    using C = Tk40AufbauTemplate;
    c.Field(u"FRelRow", &C::FRelRow).IO();
    c.Field(u"FRelCol", &C::FRelCol).IO();
    c.Property(u"RelRow", &C::RelRow, &C::SetRelRow);
    c.Property(u"RelCol", &C::RelCol, &C::SetRelCol);
}

NL_REGISTER_CLASS(Tk40AufbauTemplateList, "K40.Aufbau.Template")
{
    using C = Tk40AufbauTemplateList;
    c.Field(u"FWidth", &C::FWidth).IO();
    c.Field(u"FHeight", &C::FHeight).IO();
    c.Field(u"FOffsetCol", &C::FOffsetCol).IO();
    c.Field(u"FOffsetRow", &C::FOffsetRow).IO();
    c.Field(u"FHotSpotCol", &C::FHotSpotCol).IO();
    c.Field(u"FHotSpotRow", &C::FHotSpotRow).IO();
}

void RegisterTypesOfTk40AufbauTemplateList()
{
    TypeOf<Tk40AufbauTemplate>();
    TypeOf<Tk40AufbauTemplateList>();
}

} // namespace k40
