/*
 * The three lists here hold a section's extra nozzles and differ in the class they name for their
 * children: one for the general case, one for a distributor, one for a separator. Every access to
 * a nozzle goes through a checked cast, so an entry of another kind is passed over by the
 * iteration and comes back as none by index. Validity and two of the columns depend on the section
 * or product found among the parents, so the answers can change with where the list hangs.
 */
#include "k40/stutzen/Tk40ExtraStutzenList.h"

#include "k40/intf/Ik40Abschnitt.h"
#include "k40/intf/Ik40Product.h"
#include "k40/stutzen/Tk40ExtraStutzen.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"

using namespace nlib;

namespace k40 {

Tk40ExtraStutzenList::Tk40ExtraStutzenList(TNLCustomNode* parent) : Tk40StutzenList(parent)
{
    SetMode(tdb40::Tk40StutzenListMode::Extra);
}

// An empty list also returns true, because false stands for an abort alone.
bool Tk40ExtraStutzenList::IterateExtraStutzen(const Tk40ExtraStutzenMethod& AMethod)
{
    // The list holds only nozzles of its kind; another (a foreign stored node) is skipped.
    for (int32_t i = 0; i < GetCount(); ++i) {
        auto* stutzen = dynamic_cast<Tk40ExtraStutzen*>(GetListItem(i));
        if (!stutzen)
            continue;
        // Set afresh for each nozzle, so the callback need not write it to go on.
        bool abort = false;
        AMethod(stutzen, abort);
        if (abort)
            return false;
    }
    return true;
}

Tk40ExtraStutzen* Tk40ExtraStutzenList::GetExtraStutzen(int32_t AIndex) const
{
    return dynamic_cast<Tk40ExtraStutzen*>(GetListItem(AIndex));
}

// The index plays no part: every row shares the state of the one section value, and without a
// section or such a value the rows count as valid.
bool Tk40ExtraStutzenList::GetIsItemValid(int32_t) const
{
    auto* abschnitt = FindParentIntfOrNil<Ik40Abschnitt>();
    TNLSuperValue* liste = abschnitt ? abschnitt->GetSVExtraList() : nullptr;
    return !liste || liste->IsValid();
}

bool Tk40ExtraStutzenList::GetColumnVisible(tdb40::Tk40StutzenColumnTyp AColumn) const
{
    using tdb40::Tk40StutzenColumnTyp;
    switch (AColumn) {
    case Tk40StutzenColumnTyp::Armatur:
    case Tk40StutzenColumnTyp::Spindelhoehe:
    case Tk40StutzenColumnTyp::Hoehe:
    case Tk40StutzenColumnTyp::VerteilerSeite:
    case Tk40StutzenColumnTyp::Ausrichtung:
    case Tk40StutzenColumnTyp::PosOffset:
        return true;
    case Tk40StutzenColumnTyp::Abstand:
        return false;
    case Tk40StutzenColumnTyp::ArmaturBeschr:
        return FindParentIntfOrNil<Ik40Product>() && ApplTyp() == tdb40::TApplicationTyp::atKP7;
    // Needs three things at once: a product, the application type atKP7 and a round-tube value
    // that is true. A product without that value hides the column.
    case Tk40StutzenColumnTyp::BogenMode: {
        Ik40Product* product = FindParentIntfOrNil<Ik40Product>();
        if (!product || ApplTyp() != tdb40::TApplicationTyp::atKP7)
            return false;
        nlib::TNLSVBoolean* rund = product->GetSVIsRundrohr();
        return rund && rund->TypedValue();
    }
    default:
        return Tk40StutzenList::GetColumnVisible(AColumn);
    }
}

const TypeInfo* Tk40VerExtraStutzenList::DefaultChildClass() const { return &TypeOf<Tk40VerExtraStutzen>(); }

const TypeInfo* Tk40HYSExtraStutzenList::DefaultChildClass() const { return &TypeOf<Tk40HYSExtraStutzen>(); }

NL_REGISTER_CLASS(Tk40ExtraStutzenList, "K40.StutzenList.Extra") {}
NL_REGISTER_CLASS(Tk40VerExtraStutzenList, "K40.StutzenList.Extra.Verteiler") {}
NL_REGISTER_CLASS(Tk40HYSExtraStutzenList, "K40.StutzenList.Extra.HYS") {}

void RegisterTypesOfTk40ExtraStutzenList()
{
    TypeOf<Tk40ExtraStutzenList>();
    TypeOf<Tk40VerExtraStutzenList>();
    TypeOf<Tk40HYSExtraStutzenList>();
}

} // namespace k40
