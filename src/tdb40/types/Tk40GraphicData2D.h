#pragma once

#include "nlib/core/NLib5Types.h"
#include "nlib/core/UITypes.h"
#include "tdb40/types/K40Types.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace nlib {
class TNLGraphicGroup;
struct TNLMatrix33;
class TObject;
} // namespace nlib

namespace tdb40 {

/// The request handed down the model while a product draws itself in 2-D: view side, part
/// switches, sections, dimension level and the seven groups the parts draw into. A nil group
/// means that kind of part is not drawn. The record never owns its groups: they belong to the
/// drawing's graphic tree.
struct Tk40GraphicData2D {
    nlib::TNLSight Sight = nlib::TNLSight::None;
    /// A section index; -1 when unset.
    int32_t Abschnitt = -1;
    /// The section whose parts are being drawn (-1 for the links between sections).
    int32_t CurAbschn = -1;
    /// The dimension level of the next dimension chain.
    int32_t MeasureLevel = 1;
    Tk40GraphicParts Parts;
    nlib::TNLGraphicGroup* Armatur = nullptr;
    nlib::TNLGraphicGroup* Isolierung = nullptr;
    nlib::TNLGraphicGroup* Kammer = nullptr;
    nlib::TNLGraphicGroup* Konsole = nullptr;
    nlib::TNLGraphicGroup* Measure = nullptr;
    nlib::TNLGraphicGroup* Selection = nullptr;
    nlib::TNLGraphicGroup* Stutzen = nullptr;

    /// No side, sections -1, level 1, no switches, no groups.
    void Clear();
    /// A record for the object that draws next: the same settings, and in place of each group a
    /// new empty sub-group of it (nil stays nil). The part groups' sub-groups stand for `data`;
    /// those of Measure and Selection for nothing.
    Tk40GraphicData2D NewLayer(nlib::TObject* data) const;
    /// The matrix applied to every group, in field order.
    void Transform(const nlib::TNLMatrix33& matrix) const;
    void IncMeasureLevel() { ++MeasureLevel; }
    /// Removes the sub-groups that stayed empty, group by group in field order.
    void DeleteEmpty() const;
};

/// The style of one cell of the nozzle list view.
struct Tk40CellStyle {
    nlib::TColor BKColor{};
    nlib::TColor TextColor{};
    nlib::TFontStyles TextStyle;
};

/// One line of the nozzle totals: a dimension, its name and the number of nozzles.
struct TStutzenDataRec {
    int32_t Dim = 0;
    QString Name;
    int32_t Count = 0;
};
using TStutzenDataArray = std::vector<TStutzenDataRec>;

} // namespace tdb40
