#pragma once

#include "k40/intf/Ik40AutoStutzenList.h"
#include "k40/stutzen/Tk40StutzenList.h"

namespace k40 {

class Ik40AutoStutzen;
class Tk40AutoStutzen;

/// The callback of the iteration over automatic nozzles: the nozzle and the abort flag.
using Tk40AutoStutzenMethod = nlib::TNLEvent<void(Tk40AutoStutzen* AStutzen, bool& AAbort)>;

/// The automatic nozzles of a section, kept in step with the section's class list by the
/// section alone.
class Tk40AutoStutzenList : public Tk40StutzenList, public virtual Ik40AutoStutzenList {
    NL_OBJECT(Tk40AutoStutzenList, Tk40StutzenList)
public:
    explicit Tk40AutoStutzenList(nlib::TNLCustomNode* parent = nullptr);

    /// Each automatic nozzle in list order until a call sets the abort flag: true when none did.
    bool IterateAutoStutzen(const Tk40AutoStutzenMethod& AMethod);
    /// The nozzle at the index as an automatic nozzle (none when it is none).
    Tk40AutoStutzen* GetAutoStutzen(int32_t AIndex) const;
    /// The first automatic nozzle in list order whose class is the class or derives from it
    /// and whose automatic-nozzle ID is the ID (-1 matches any); none when there is none.
    Tk40AutoStutzen* FindAutoStutzen(const nlib::TypeInfo& AClass, int32_t AAutoStuID = -1) const;

    /// The validity of the section's automatic-list value.
    bool GetIsItemValid(int32_t AIndex) const override;
    /// Name, height, side, alignment and offset shown; the chamber hidden.
    bool GetColumnVisible(tdb40::Tk40StutzenColumnTyp AColumn) const override;

    // -- Ik40AutoStutzenList
    Ik40AutoStutzen* GetAutoStutzenIntf(int32_t AIndex) const override;
    Ik40AutoStutzen* FindAutoStutzenIntf(const nlib::TypeInfo& AClass, int32_t AAutoStuID) const override;
    Ik40AutoStutzen* FindAutoStutzenIntf(const nlib::TypeInfo& AClass) const override;
};

class Tk40VerAutoStutzenList : public Tk40AutoStutzenList {
    NL_OBJECT(Tk40VerAutoStutzenList, Tk40AutoStutzenList)
public:
    using Tk40AutoStutzenList::Tk40AutoStutzenList;
    const nlib::TypeInfo* DefaultChildClass() const override;
};

class Tk40HYSAutoStutzenList : public Tk40AutoStutzenList {
    NL_OBJECT(Tk40HYSAutoStutzenList, Tk40AutoStutzenList)
public:
    using Tk40AutoStutzenList::Tk40AutoStutzenList;
    const nlib::TypeInfo* DefaultChildClass() const override;
    // The separator's columns (Tk40HYSAutoStutzen.cpp).
    bool GetColumnVisible(tdb40::Tk40StutzenColumnTyp AColumn) const override;
};

void RegisterTypesOfTk40AutoStutzenList();

} // namespace k40
