#pragma once

#include "k40/intf/Ik40SpindelHoehe.h"
#include "k40/spindelhoehe/Tk40SpindelHoeheItem.h"
#include "nlib/core/TNLCustomNode.h"

#include <QStringList>

#include <functional>

namespace nlib {
class TNLSVString;
class TNLSuperValue;
}

namespace k40 {

class Ik40SpindelHoeheStutzen;
class Tk40StutzenList;

using Tk40SpindelHoeheStutzenMethod = std::function<void(Ik40SpindelHoeheStutzen* AStutzen, bool& AAbort)>;
using Tk40SpindelHoeheListMethod = std::function<void(Tk40StutzenList* AList, bool& AAbort)>;

/// The spindle heights of one side of a distributor: the heights the valves on its nozzles can
/// reach merged into bands within the tolerances, the band that suits most nozzles above the
/// lowest required height as proposal, and the user's choice of a band or of that lowest
/// height. Its node children are the bands.
class Tk40SpindelHoehe : public nlib::TNLCustomNode, public Ik40SpindelHoehe {
    NL_OBJECT(Tk40SpindelHoehe, nlib::TNLCustomNode)
public:
    explicit Tk40SpindelHoehe(nlib::TNLCustomNode* parent = nullptr);

    int32_t GetCount() const override;
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    /// The counted nozzles of the side; true when the walk ran to its end. None here. `AReader`
    /// is the value being validated: the walk notes for it the lists it walks and the side and
    /// the bend of the extra nozzles it picks, so that a change of them validates the reader
    /// again.
    virtual bool IterateValidStutzenIntf(nlib::TNLSuperValue* AReader, const Tk40SpindelHoeheStutzenMethod& AMethod)
    {
        return false;
    }
    /// The same walk read by no value (outside a validation).
    bool IterateValidStutzenIntf(const Tk40SpindelHoeheStutzenMethod& AMethod) { return IterateValidStutzenIntf(nullptr, AMethod); }
    /// The side's nozzle list of every section; none here.
    virtual bool IterateValidAbstandStutzenListIntf(const Tk40SpindelHoeheListMethod& AMethod) { return false; }

    /// The band names in order with the lowest-height text before the first band above it.
    void RTTI_Lookup_SVHoeheItem(QStringList& AItems) const;
    /// "%.1f mm Mindesthöhe" of the lowest height.
    QString MinHoeheText() const;

    nlib::TNLSVBoolean* GetSVLUNOXMode() const override { return FSVLUNOXMode; }
    nlib::TNLSuperValueT<tdb40::TSchaltrichtung>* GetSVSchaltRichtung() const override { return FSVSchaltRichtung; }
    nlib::TNLSVDouble* GetSVMinHoehe() const override { return FSVMinHoehe; }
    nlib::TNLSVDouble* GetSVHoehe() const override { return FSVHoehe; }
    nlib::TNLSVDouble* GetSVFlanschToleranz() const override { return FSVFlanschToleranz; }
    nlib::TNLSVDouble* GetSVGewindeToleranz() const override { return FSVGewindeToleranz; }
    nlib::TNLSVDouble* GetSVPressfToleranz() const override { return FSVPressfToleranz; }
    Tk40SVSpindelHoeheItemList* SVSpindelHoeheItemList() const { return FSVSpindelHoeheItemList; }
    nlib::TNLSVDouble* SVDefaultHoehe() const { return FSVDefaultHoehe; }
    nlib::TNLSVString* SVHoeheItem() const { return FSVHoeheItem; }

    /// The extra nozzles count for a side by where they sit and how they bend; a given reader
    /// notes the side and the bend.
    bool ValidExtraStutzenCounts(Ik40SpindelHoeheStutzen* AStutzen, bool APrimary, bool& ACounts,
                                 nlib::TNLSuperValue* AReader = nullptr) const;

private:
    void ValidateLUNOXMode(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateSchaltRichtung(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateMinHoehe(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateToleranz(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateSpindelHoeheItemList(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateDefaultHoehe(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateHoeheItem(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateHoehe(nlib::TNLSuperValue* ASender, bool& AValid);

    nlib::TNLSVBoolean* FSVLUNOXMode;
    nlib::TNLSuperValueT<tdb40::TSchaltrichtung>* FSVSchaltRichtung;
    nlib::TNLSVDouble* FSVMinHoehe;
    nlib::TNLSVDouble* FSVFlanschToleranz;
    nlib::TNLSVDouble* FSVGewindeToleranz;
    nlib::TNLSVDouble* FSVPressfToleranz;
    Tk40SVSpindelHoeheItemList* FSVSpindelHoeheItemList;
    nlib::TNLSVDouble* FSVDefaultHoehe;
    nlib::TNLSVString* FSVHoeheItem;
    nlib::TNLSVDouble* FSVHoehe;
};

/// The primary side ("Primär"): the primary distance nozzles, then the extra nozzles on top
/// without bend and at the ends bent to C0.
class Tk40PrimarySpindelHoehe : public Tk40SpindelHoehe {
    NL_OBJECT(Tk40PrimarySpindelHoehe, Tk40SpindelHoehe)
public:
    using Tk40SpindelHoehe::Tk40SpindelHoehe;
    using Tk40SpindelHoehe::IterateValidStutzenIntf;
    QString GetName() override { return QStringLiteral("Primär"); }
    bool IterateValidStutzenIntf(nlib::TNLSuperValue* AReader, const Tk40SpindelHoeheStutzenMethod& AMethod) override;
    bool IterateValidAbstandStutzenListIntf(const Tk40SpindelHoeheListMethod& AMethod) override;
};

/// The secondary side ("Sekundär"): the secondary distance nozzles, then the extra nozzles on
/// top without bend and at the ends bent to C180.
class Tk40SecondarySpindelHoehe : public Tk40SpindelHoehe {
    NL_OBJECT(Tk40SecondarySpindelHoehe, Tk40SpindelHoehe)
public:
    using Tk40SpindelHoehe::Tk40SpindelHoehe;
    using Tk40SpindelHoehe::IterateValidStutzenIntf;
    QString GetName() override { return QStringLiteral("Sekundär"); }
    bool IterateValidStutzenIntf(nlib::TNLSuperValue* AReader, const Tk40SpindelHoeheStutzenMethod& AMethod) override;
    bool IterateValidAbstandStutzenListIntf(const Tk40SpindelHoeheListMethod& AMethod) override;
};

void RegisterTypesOfTk40SpindelHoehe();

} // namespace k40
