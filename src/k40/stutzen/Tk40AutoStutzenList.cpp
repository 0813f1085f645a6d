/*
 * Keeps the automatic nozzles of a section as typed list entries and finds them by class and ID.
 * Iteration and search both cast the raw list items to Tk40AutoStutzen, so an entry of another
 * kind never reaches a caller. The interface methods only forward to the typed ones. The two
 * derived lists share this behaviour and name their own default child class, and the validity of
 * an entry is taken from the section, not from the entry.
 */
#include "k40/stutzen/Tk40AutoStutzenList.h"

#include "k40/intf/Ik40Abschnitt.h"
#include "k40/stutzen/Tk40AutoStutzen.h"
#include "k40/stutzen/Tk40HYSAutoStutzen.h"
#include "k40/stutzen/Tk40VerAutoStutzen.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLListNodeSuperValue.h"

using namespace nlib;

namespace k40 {

Tk40AutoStutzenList::Tk40AutoStutzenList(TNLCustomNode* parent) : Tk40StutzenList(parent)
{
    // The derived lists inherit this constructor, so they start in automatic mode as well.
    SetMode(tdb40::Tk40StutzenListMode::Auto);
}

bool Tk40AutoStutzenList::IterateAutoStutzen(const Tk40AutoStutzenMethod& AMethod)
{
    // The list holds only nozzles of its kind; another (a foreign stored node) is skipped.
    for (int32_t i = 0; i < GetCount(); ++i) {
        auto* stutzen = dynamic_cast<Tk40AutoStutzen*>(GetListItem(i));
        if (!stutzen)
            continue;
        // Reset for each nozzle, so a callback that does nothing lets the iteration go on; an
        // empty list therefore ends with true.
        bool abort = false;
        AMethod(stutzen, abort);
        if (abort)
            return false;
    }
    return true;
}

Tk40AutoStutzen* Tk40AutoStutzenList::GetAutoStutzen(int32_t AIndex) const
{
    return dynamic_cast<Tk40AutoStutzen*>(GetListItem(AIndex));
}

Tk40AutoStutzen* Tk40AutoStutzenList::FindAutoStutzen(const TypeInfo& AClass, int32_t AAutoStuID) const
{
    for (int32_t i = 0; i < GetCount(); ++i) {
        Tk40AutoStutzen* stutzen = GetAutoStutzen(i);
        if (!stutzen || !stutzen->ClassType().InheritsFrom(AClass))
            continue;
        // With IDs 3 and 5 of one class in the list, 5 gives the second nozzle and -1 the first.
        // Because -1 is also the ID a nozzle has before one is set, a search cannot ask for
        // nozzles without an ID.
        if (AAutoStuID == -1 || stutzen->AutoStuID() == AAutoStuID)
            return stutzen;
    }
    return nullptr;
}

bool Tk40AutoStutzenList::GetIsItemValid(int32_t) const
{
    auto* abschnitt = FindParentIntfOrNil<Ik40Abschnitt>();
    TNLSuperValue* liste = abschnitt ? abschnitt->GetSVAutoList() : nullptr;
    // The index plays no part: the answer is the same for each entry. Outside a section, or where
    // the section has no such value, entries count as valid.
    return !liste || liste->IsValid();
}

bool Tk40AutoStutzenList::GetColumnVisible(tdb40::Tk40StutzenColumnTyp AColumn) const
{
    using tdb40::Tk40StutzenColumnTyp;
    switch (AColumn) {
    case Tk40StutzenColumnTyp::Name:
    case Tk40StutzenColumnTyp::Hoehe:
    case Tk40StutzenColumnTyp::VerteilerSeite:
    case Tk40StutzenColumnTyp::Ausrichtung:
    case Tk40StutzenColumnTyp::PosOffset:
        return true;
    case Tk40StutzenColumnTyp::KammerIndex:
        return false;
    default:
        return Tk40StutzenList::GetColumnVisible(AColumn);
    }
}

Ik40AutoStutzen* Tk40AutoStutzenList::GetAutoStutzenIntf(int32_t AIndex) const { return GetAutoStutzen(AIndex); }

Ik40AutoStutzen* Tk40AutoStutzenList::FindAutoStutzenIntf(const TypeInfo& AClass, int32_t AAutoStuID) const
{
    return FindAutoStutzen(AClass, AAutoStuID);
}

Ik40AutoStutzen* Tk40AutoStutzenList::FindAutoStutzenIntf(const TypeInfo& AClass) const { return FindAutoStutzen(AClass, -1); }

const TypeInfo* Tk40VerAutoStutzenList::DefaultChildClass() const { return &TypeOf<Tk40VerAutoStutzen>(); }

const TypeInfo* Tk40HYSAutoStutzenList::DefaultChildClass() const { return &TypeOf<Tk40HYSAutoStutzen>(); }

NL_REGISTER_CLASS(Tk40AutoStutzenList, "K40.StutzenList.Auto") {}
NL_REGISTER_CLASS(Tk40VerAutoStutzenList, "K40.StutzenList.Auto.Verteiler") {}
NL_REGISTER_CLASS(Tk40HYSAutoStutzenList, "K40.StutzenList.Auto.HYS") {}

void RegisterTypesOfTk40AutoStutzenList()
{
    TypeOf<Tk40AutoStutzenList>();
    TypeOf<Tk40VerAutoStutzenList>();
    TypeOf<Tk40HYSAutoStutzenList>();
}

} // namespace k40
