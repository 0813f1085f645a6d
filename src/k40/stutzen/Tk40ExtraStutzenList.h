#pragma once

#include "k40/intf/Ik40ExtraStutzenList.h"
#include "k40/stutzen/Tk40StutzenList.h"

namespace k40 {

class Tk40ExtraStutzen;

/// The callback of the iteration over extra nozzles: the nozzle and the abort flag.
using Tk40ExtraStutzenMethod = nlib::TNLEvent<void(Tk40ExtraStutzen* AStutzen, bool& AAbort)>;

/// The extra nozzles of a section, in the order the planner gave them.
class Tk40ExtraStutzenList : public Tk40StutzenList, public virtual Ik40ExtraStutzenList {
    NL_OBJECT(Tk40ExtraStutzenList, Tk40StutzenList)
public:
    explicit Tk40ExtraStutzenList(nlib::TNLCustomNode* parent = nullptr);

    /// Each extra nozzle in list order until a call sets the abort flag: true when none did.
    bool IterateExtraStutzen(const Tk40ExtraStutzenMethod& AMethod);
    /// The nozzle at the index as an extra nozzle (none when it is none).
    Tk40ExtraStutzen* GetExtraStutzen(int32_t AIndex) const;

    /// The validity of the section's extra-list value.
    bool GetIsItemValid(int32_t AIndex) const override;
    /// Valve, spindle height, height, side, alignment and offset shown, the distance hidden;
    /// the valve description only in the planning program, the bend there on round tubes.
    bool GetColumnVisible(tdb40::Tk40StutzenColumnTyp AColumn) const override;
};

class Tk40VerExtraStutzenList : public Tk40ExtraStutzenList {
    NL_OBJECT(Tk40VerExtraStutzenList, Tk40ExtraStutzenList)
public:
    using Tk40ExtraStutzenList::Tk40ExtraStutzenList;
    const nlib::TypeInfo* DefaultChildClass() const override;
};

class Tk40HYSExtraStutzenList : public Tk40ExtraStutzenList {
    NL_OBJECT(Tk40HYSExtraStutzenList, Tk40ExtraStutzenList)
public:
    using Tk40ExtraStutzenList::Tk40ExtraStutzenList;
    const nlib::TypeInfo* DefaultChildClass() const override;
    // The separator's columns (Tk40HYSAutoStutzen.cpp).
    bool GetColumnVisible(tdb40::Tk40StutzenColumnTyp AColumn) const override;
};

void RegisterTypesOfTk40ExtraStutzenList();

} // namespace k40
