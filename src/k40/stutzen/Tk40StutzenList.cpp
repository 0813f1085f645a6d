/*
 * Answers lookups, counts, column questions and drawing requests for a list of nozzles by walking
 * it with GetCount and GetListItem. The lookups keep two results apart: the returned bool tells
 * whether the values read were valid, the out parameter whether a nozzle matched. The public first
 * and last variants all lead into ValidGetStutzen, and their Intf counterparts add a pointer
 * conversion on top. The mode decides the class of new children, while drawing is handed to the
 * nozzles after a filter by section, side or chamber.
 */
#include "k40/stutzen/Tk40StutzenList.h"

#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/intf/Ik40Product.h"
#include "k40/stutzen/Tk40AutoStutzen.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVSide.h"
#include "tdb40/types/Tk40GraphicData2D.h"

#include <algorithm>

using namespace nlib;

namespace k40 {

// Type infos are compared by address, so the mode is returned just for the list mode enumeration
// itself; any other type is left to the base class.
int32_t Tk40StutzenList::GetSubClass(const TypeInfo& subClassType) const
{
    if (&subClassType == &TypeOf<tdb40::Tk40StutzenListMode>())
        return int32_t(FMode);
    return TNLListNode<Tk40Stutzen>::GetSubClass(subClassType);
}

const TypeInfo* Tk40StutzenList::DefaultChildClass() const
{
    switch (FMode) {
    case tdb40::Tk40StutzenListMode::Primary:
    case tdb40::Tk40StutzenListMode::Secondary:
        return &TypeOf<Tk40AbstStutzen>();
    case tdb40::Tk40StutzenListMode::Extra:
        return &TypeOf<Tk40ExtraStutzen>();
    // Auto leaves the switch and shares the final return with any value outside the enumeration,
    // so the result is not null.
    case tdb40::Tk40StutzenListMode::Auto:
        break;
    }
    return &TypeOf<Tk40AutoStutzen>();
}

int32_t Tk40StutzenList::GetArmaturCount() const
{
    int32_t count = 0;
    for (int32_t i = 0; i < GetCount(); ++i)
        if (GetListItem(i)->IsArmaturExists())
            ++count;
    return count;
}

// The flag starts as false for each nozzle, and the nozzle whose call sets it has already been
// handled when the loop ends. The count is read again before each step, so the loop stays inside
// the list if a callback shortens it. An empty list returns true.
bool Tk40StutzenList::IterateStutzen(const Tk40StutzenMethod& AMethod)
{
    for (int32_t i = 0; i < GetCount(); ++i) {
        bool abort = false;
        AMethod(GetListItem(i), abort);
        if (abort)
            return false;
    }
    return true;
}

bool Tk40StutzenList::IterateStutzenIntf(const Tk40StutzenIntfMethod& AMethod)
{
    for (int32_t i = 0; i < GetCount(); ++i) {
        bool abort = false;
        AMethod(GetListItem(i), abort);
        if (abort)
            return false;
    }
    return true;
}

bool Tk40StutzenList::ValidGetStutzen(TNLSide ASide, int32_t AKammerIndex, bool AFromEnd, Tk40Stutzen*& AStutzen) const
{
    AStutzen = nullptr;
    const int32_t count = GetCount();
    for (int32_t n = 0; n < count; ++n) {
        // With three nozzles and AFromEnd set, n = 0, 1, 2 reads the indexes 2, 1, 0, so the first
        // hit is the last match in list order.
        Tk40Stutzen* stutzen = GetListItem(AFromEnd ? count - 1 - n : n);
        // A nozzle with an unknown side might turn out to be the match, so going on to a later one
        // could give a wrong answer. AStutzen is still null here.
        if (!stutzen->SVVerteilerSeite()->IsValid())
            return false;
        if (stutzen->SVVerteilerSeite()->TypedValue() != ASide)
            continue;
        // The chamber is looked at after the side has matched, so an invalid chamber index on
        // another side does not spoil the lookup.
        if (AKammerIndex != -1) {
            if (!stutzen->SVKammerIndex()->IsValid())
                return false;
            if (stutzen->SVKammerIndex()->TypedValue() != AKammerIndex)
                continue;
        }
        AStutzen = stutzen;
        return true;
    }
    return true;
}

bool Tk40StutzenList::ValidGetFirstStutzen(TNLSide ASide, int32_t AKammerIndex, Tk40Stutzen*& AStutzen) const
{
    return ValidGetStutzen(ASide, AKammerIndex, false, AStutzen);
}

bool Tk40StutzenList::ValidGetFirstStutzen(TNLSide ASide, Tk40Stutzen*& AStutzen) const
{
    return ValidGetStutzen(ASide, -1, false, AStutzen);
}

bool Tk40StutzenList::ValidGetLastStutzen(TNLSide ASide, int32_t AKammerIndex, Tk40Stutzen*& AStutzen) const
{
    return ValidGetStutzen(ASide, AKammerIndex, true, AStutzen);
}

bool Tk40StutzenList::ValidGetLastStutzen(TNLSide ASide, Tk40Stutzen*& AStutzen) const
{
    return ValidGetStutzen(ASide, -1, true, AStutzen);
}

namespace {

// A reference to an Ik40Stutzen pointer cannot bind to a Tk40Stutzen pointer, so the lookup fills
// a local one that is converted afterwards. Null stays null, and AStutzen is overwritten even when
// the lookup reports false.
template<class F>
bool StutzenListAsIntf(F&& lookup, Ik40Stutzen*& AStutzen)
{
    Tk40Stutzen* stutzen = nullptr;
    const bool valid = lookup(stutzen);
    AStutzen = stutzen;
    return valid;
}

} // namespace

bool Tk40StutzenList::ValidGetFirstStutzenIntf(TNLSide ASide, int32_t AKammerIndex, Ik40Stutzen*& AStutzen)
{
    return StutzenListAsIntf([&](Tk40Stutzen*& s) { return ValidGetFirstStutzen(ASide, AKammerIndex, s); }, AStutzen);
}

bool Tk40StutzenList::ValidGetFirstStutzenIntf(TNLSide ASide, Ik40Stutzen*& AStutzen)
{
    return StutzenListAsIntf([&](Tk40Stutzen*& s) { return ValidGetFirstStutzen(ASide, s); }, AStutzen);
}

bool Tk40StutzenList::ValidGetLastStutzenIntf(TNLSide ASide, int32_t AKammerIndex, Ik40Stutzen*& AStutzen)
{
    return StutzenListAsIntf([&](Tk40Stutzen*& s) { return ValidGetLastStutzen(ASide, AKammerIndex, s); }, AStutzen);
}

bool Tk40StutzenList::ValidGetLastStutzenIntf(TNLSide ASide, Ik40Stutzen*& AStutzen)
{
    return StutzenListAsIntf([&](Tk40Stutzen*& s) { return ValidGetLastStutzen(ASide, s); }, AStutzen);
}

tdb40::TApplicationTyp Tk40StutzenList::ApplTyp() const { return FindParentIntf<Ik40Product>()->GetApplTyp(); }

// ALaenge is both input and output, so the caller must set a start value. Starting at 100, heights
// of 80 and 150 on the side give 150; with no nozzle on the side it stays 100.
bool Tk40StutzenList::GetMaxStutzenLaenge(TNLSide ASide, double& ALaenge) const
{
    for (int32_t i = 0; i < GetCount(); ++i) {
        Tk40Stutzen* stutzen = GetListItem(i);
        if (stutzen->SVVerteilerSeite()->IsInvalid() || stutzen->SVIstHoehe()->IsInvalid())
            return false;
        if (stutzen->SVVerteilerSeite()->TypedValue() == ASide)
            ALaenge = std::max(ALaenge, stutzen->SVIstHoehe()->TypedValue());
    }
    return true;
}

bool Tk40StutzenList::GetColumnVisible(tdb40::Tk40StutzenColumnTyp AColumn) const
{
    using tdb40::Tk40StutzenColumnTyp;
    switch (AColumn) {
    case Tk40StutzenColumnTyp::StutzenTyp:
    case Tk40StutzenColumnTyp::Dimension:
    case Tk40StutzenColumnTyp::Nenndruck:
        return true;
    case Tk40StutzenColumnTyp::KammerIndex: {
        // Outside a product the pointer is null and the column stays hidden, where ApplTyp would
        // raise an error.
        Ik40Product* product = FindParentIntfOrNil<Ik40Product>();
        return product && product->GetSVKammerList()->Count() > 1;
    }
    default:
        return false;
    }
}

bool Tk40StutzenList::GetColumnReadOnly(tdb40::Tk40StutzenColumnTyp AColumn) const
{
    return AColumn == tdb40::Tk40StutzenColumnTyp::Name;
}

void Tk40StutzenList::MakeGraphic2D(tdb40::Tk40GraphicData2D& AGraphicData)
{
    if (!AGraphicData.Stutzen)
        return;
    for (int32_t i = 0; i < GetCount(); ++i) {
        Tk40Stutzen* stutzen = GetListItem(i);
        // Both tests come before NewLayer, so a skipped nozzle leaves no empty layer behind.
        if (stutzen->SVAbschnittIndex()->TypedValue() != AGraphicData.CurAbschn || !stutzen->SVVisible()->TypedValue())
            continue;
        tdb40::Tk40GraphicData2D layer = AGraphicData.NewLayer(stutzen);
        stutzen->MakeGraphic2D(layer);
    }
}

// Unlike the 2-D drawing, the chosen nozzles share the one AGraphicData passed in instead of
// getting a layer each.
void Tk40StutzenList::MakeGraphic3D(Tk40GraphicData3D& AGraphicData, TNLSide ASide, int32_t AKammerIndex)
{
    for (int32_t i = 0; i < GetCount(); ++i) {
        Tk40Stutzen* stutzen = GetListItem(i);
        if (stutzen->SVVerteilerSeite()->TypedValue() != ASide)
            continue;
        if (AKammerIndex != -1 && stutzen->SVKammerIndex()->TypedValue() != AKammerIndex)
            continue;
        stutzen->MakeGraphic3D(AGraphicData);
    }
}

// The list does not filter here: sides and chamber go to each nozzle, which has to apply them
// itself.
void Tk40StutzenList::AddKammerSubtrahend(TOCC_Assembly* AAssembly, TNLSides ASides, int32_t AKammerIndex)
{
    for (int32_t i = 0; i < GetCount(); ++i)
        GetListItem(i)->AddKammerSubtrahend(AAssembly, ASides, AKammerIndex);
}

} // namespace k40

// Stands at global scope with a qualified name, which is why the namespace is closed before it and
// opened again after it.
NL_INSTANTIATE_LIST_NODE(k40::Tk40Stutzen)

namespace k40 {

NL_REGISTER_CLASS(Tk40StutzenList, "K40.StutzenList")
{
    using C = Tk40StutzenList;
    c.Property(u"ApplTyp", &C::ApplTyp).Attr<ReadOnlyAttribute>();
    c.Property(u"Mode", &C::Mode).Attr<ReadOnlyAttribute>();
    // The two counts are registered through the plain header wrappers, which call the virtual
    // getters, so a derived list's override still takes effect.
    c.Property(u"StutzenCount", &C::StutzenCount).Attr<ReadOnlyAttribute>();
    c.Property(u"ArmaturCount", &C::ArmaturCount).Attr<ReadOnlyAttribute>();
}

void RegisterTypesOfTk40StutzenList() { TypeOf<Tk40StutzenList>(); }

} // namespace k40
