#pragma once

#include "k40/stutzen/Tk40StutzenList.h"

namespace k40 {

class Tk40AutoStutzen;

/// The automatic nozzles of a section.
class Tk40AutoStutzenList : public Tk40StutzenList {
    NL_OBJECT(Tk40AutoStutzenList, Tk40StutzenList)
public:
    explicit Tk40AutoStutzenList(nlib::TNLCustomNode* parent = nullptr);

    /// The nozzle at the index as an automatic nozzle (none when it is none).
    Tk40AutoStutzen* GetAutoStutzen(int32_t AIndex) const;
    /// The first automatic nozzle in list order whose class is the class or derives from it
    /// and whose automatic-nozzle ID is the ID (-1 matches any); none when there is none.
    Tk40AutoStutzen* FindAutoStutzen(const nlib::TypeInfo& AClass, int32_t AAutoStuID) const;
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
