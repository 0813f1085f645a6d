#pragma once

#include "k40/intf/Ik40StutzenSummen.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLObjectSuperValueT.h"
#include "tdb40/types/TDB40Types.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace k40 {

class Tk40Stutzen;

/// One entry of the totals: the sort key (the DN value, for flanges x 100 + the pressure in
/// bar), the text shown and the number of nozzles.
struct TStutzenDataRec {
    int32_t Dim = 0;
    QString Name;
    int32_t Count = 0;
};
using TStutzenDataArray = std::vector<TStutzenDataRec>;

/// The totals of the nozzles of a section or, added up, of a product: per nozzle type how
/// many nozzles of which dimension (flanges also by nominal pressure), the smallest and
/// largest dimension per type, the nominal pressures of the flanged nozzles and the names of
/// the valves on flanged and threaded nozzles.
class Tk40StutzenSummen : public nlib::TNLCustomNode, public Ik40StutzenSummen {
    NL_OBJECT(Tk40StutzenSummen, nlib::TNLCustomNode)
public:
    explicit Tk40StutzenSummen(nlib::TNLCustomNode* parent = nullptr);

    static constexpr int32_t kTypCount = int32_t(tdb40::TStutzenTyp::stOvalflansch) + 1;

    int32_t GetStutzenDataCount(tdb40::TStutzenTyp AStutzenTyp) const override;
    TStutzenDataRec GetStutzenData(tdb40::TStutzenTyp AStutzenTyp, int32_t AIndex) const override;
    int32_t GetMinDimension(tdb40::TStutzenTyp AStutzenTyp) const override;
    int32_t GetMaxDimension(tdb40::TStutzenTyp AStutzenTyp) const override;
    tdb40::TNenndruecke GetNenndruecke() const override { return FNenndruecke; }
    /// The pressures in the order of their type, joined by ", " with " und " before the last.
    QString GetNenndrueckeText() const override;
    QString GetFlanschArmaturenText() const override;
    QString GetGewindeArmaturenText() const override;
    QString GetMaxDimensionText(tdb40::TStutzenTyp AStutzenTyp) const override;
    QString GetMinDimensionText(tdb40::TStutzenTyp AStutzenTyp) const override;

    /// Empties every entry list, the smallest dimensions to 999999, the largest to 0, the
    /// pressures and valve names; then the node's own clearing.
    void Clear() override;
    /// Adds one nozzle: false (nothing added) while a value it needs is not valid; a disabled
    /// automatic nozzle is left out.
    bool ValidAddStutzenData(Tk40Stutzen* AStutzen);
    /// Adds every entry of the other totals and joins their extremes, pressures and valves.
    void AddStutzenSummenData(const Tk40StutzenSummen& ASummen);

    /// Adds the valve name of a flanged or threaded nozzle (sorted, duplicates ignored without
    /// regard to case).
    void AddFlanschArmatur(const QString& AName) { AddArmatur(FFlanschArmatur, AName); }
    void AddGewindeArmatur(const QString& AName) { AddArmatur(FGewindeArmatur, AName); }

private:
    void AddData(tdb40::TStutzenTyp AStutzenTyp, int32_t ADim, const QString& AName, int32_t ACount);
    static void AddArmatur(QStringList& list, const QString& name);

    std::array<TStutzenDataArray, kTypCount> FStutzenData;
    std::array<TStutzenDataRec, kTypCount> FMinDimension;
    std::array<TStutzenDataRec, kTypCount> FMaxDimension;
    tdb40::TNenndruecke FNenndruecke;
    QStringList FFlanschArmatur;
    QStringList FGewindeArmatur;
};

/// The value of a section that holds its nozzle totals.
using TSVStutzenSummen = nlib::TNLObjectSuperValueT<Tk40StutzenSummen>;

void RegisterTypesOfTk40StutzenSummen();

} // namespace k40
