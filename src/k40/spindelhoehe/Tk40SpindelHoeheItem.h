#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLListNode.h"
#include "nlib/core/TNLListNodeSuperValueT.h"

#include <QStringList>

#include <vector>

namespace k40 {

/// One height band of the valves' spindles: its centre, half its width and the numbers of the
/// nozzles that fit into it.
class Tk40SpindelHoeheItem : public nlib::TNLNode {
    NL_OBJECT(Tk40SpindelHoeheItem, nlib::TNLNode)
public:
    explicit Tk40SpindelHoeheItem(nlib::TNLCustomNode* parent = nullptr, double AHoehe = 0, double AToleranz = 0);

    /// "%.1f ±%.1f  " of height and tolerance, then each nozzle number followed by ", ".
    QString GetName() override;

    double Hoehe() const { return FHoehe; }
    void SetHoehe(double AHoehe) { FHoehe = AHoehe; }
    double Toleranz() const { return FToleranz; }
    void SetToleranz(double AToleranz) { FToleranz = AToleranz; }
    /// The window in which a nozzle's height counts for the band.
    double MinHoehe() const { return FHoehe - FToleranz / 2; }
    double MaxHoehe() const { return FHoehe + FToleranz / 2; }
    int32_t RefCount() const { return int32_t(FRefs.size()); }
    int32_t Ref(int32_t AIndex) const { return FRefs[size_t(AIndex)]; }
    /// Adds the nozzle number unless it is there already.
    void AddRef(int32_t ANr);
    void ClearRef() { FRefs.clear(); }

private:
    double FHoehe = 0;
    double FToleranz = 0;
    std::vector<int32_t> FRefs;
};

/// The value holding the height bands.
class Tk40SVSpindelHoeheItemList : public nlib::TNLListNodeSuperValueT<Tk40SpindelHoeheItem> {
    NL_OBJECT(Tk40SVSpindelHoeheItemList, nlib::TNLListNodeSuperValueT<Tk40SpindelHoeheItem>)
public:
    using nlib::TNLListNodeSuperValueT<Tk40SpindelHoeheItem>::TNLListNodeSuperValueT;

    /// The names of the bands in order (the list cleared first).
    void FillStrings(QStringList& AStrings) const;
    /// The last band whose height equals the height within 0.01 mm; -1 when none.
    int32_t IndexOf(double AHoehe) const;
};

void RegisterTypesOfTk40SpindelHoeheItem();

} // namespace k40
