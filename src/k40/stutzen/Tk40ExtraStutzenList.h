#pragma once

#include "k40/stutzen/Tk40StutzenList.h"

namespace k40 {

class Tk40ExtraStutzen;

/// The extra nozzles of a section.
class Tk40ExtraStutzenList : public Tk40StutzenList {
    NL_OBJECT(Tk40ExtraStutzenList, Tk40StutzenList)
public:
    explicit Tk40ExtraStutzenList(nlib::TNLCustomNode* parent = nullptr);

    /// The nozzle at the index as an extra nozzle (none when it is none).
    Tk40ExtraStutzen* GetExtraStutzen(int32_t AIndex) const;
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
