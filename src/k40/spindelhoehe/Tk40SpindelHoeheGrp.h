/*
 * Declares a node with exactly two children, the primary spindle height first and the secondary
 * second, reachable by index, by class or by interface.
 */
#pragma once

#include "nlib/core/TNLCustomNode.h"

namespace k40 {

class Ik40SpindelHoehe;
class Tk40PrimarySpindelHoehe;
class Tk40SecondarySpindelHoehe;

/// "Spindelhöhe": the primary and the secondary spindle heights of a distributor.
class Tk40SpindelHoeheGrp : public nlib::TNLCustomNode {
    NL_OBJECT(Tk40SpindelHoeheGrp, nlib::TNLCustomNode)
public:
    explicit Tk40SpindelHoeheGrp(nlib::TNLCustomNode* parent = nullptr);
    ~Tk40SpindelHoeheGrp() override;

    QString GetName() override { return QStringLiteral("Spindelhöhe"); }
    // The count stays 2 even while the destructor clears the fields, so GetItem can return null
    // for a valid index then.
    int32_t GetCount() const override { return 2; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    Tk40PrimarySpindelHoehe* Primary() const { return FPrimary; }
    Tk40SecondarySpindelHoehe* Secondary() const { return FSecondary; }
    Ik40SpindelHoehe* GetPrimaryIntf() const;
    Ik40SpindelHoehe* GetSecondaryIntf() const;

private:
    Tk40PrimarySpindelHoehe* FPrimary;
    Tk40SecondarySpindelHoehe* FSecondary;
};

void RegisterTypesOfTk40SpindelHoeheGrp();

} // namespace k40
