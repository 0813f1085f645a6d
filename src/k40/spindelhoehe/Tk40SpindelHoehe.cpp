/*
 * Works out one common spindle height for a side of a distributor from the nozzles on that side.
 * The reachable heights of the automatic nozzles become height bands, each band counts the nozzles
 * that reach it, and the band with the highest count gives the default; a minimum height taken
 * from all nozzles of the side is the lower limit and the fallback. The chosen height travels as a
 * text and is turned back into a number at the end. Each step is a validation callback that leaves
 * AValid alone while an input is not valid, so results flow from tolerances and minimum through
 * bands, default and text to the height. The base class holds this chain; the primary and
 * secondary classes supply the walk over the nozzles.
 */
#include "k40/spindelhoehe/Tk40SpindelHoehe.h"

#include "k40/intf/Ik40VerAbschnitt.h"
#include "k40/intf/Ik40VerAbschnittList.h"
#include "k40/stutzen/Tk40StutzenList.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "k40/intf/Ik40Product.h"
#include "k40/intf/Ik40SpindelHoeheStutzen.h"
#include "k40/stutzen/Tk40Stutzen.h"
#include "k40/intf/Ik40Verteiler.h"
#include "nlib/core/RttiHooks.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVDoubleEnum.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSVString.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/math/TNLRangeList.h"
#include "nlib/util/Format.h"
#include "tdb40/TDB40ParamGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/param/TDB40ParamValues.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <vector>

using namespace nlib;
using namespace tdb40;

namespace k40 {

namespace {

/// True when the input is not valid. The reader notes it: a change of its result validates
/// the reader again. (Noted rather than asked, so that the reader's own states stay those of a
/// value that asks for nothing; its callback never asks whether an input changed.)
bool Invalid(TNLSuperValue* AReader, TNLSuperValue* AInput)
{
    // Noted before the test, so the reader is tied to the very input that makes it give up.
    TNLSuperValueHandler::NoteRead(AReader, AInput);
    return AInput->IsInvalid();
}

/// The nozzle's reachable spindle heights, noted by the reader; false while a value it needs
/// is not valid.
bool ValidGetHoehen(TNLSuperValue* AReader, Ik40SpindelHoeheStutzen* AStutzen, std::vector<double>& AHoehen)
{
    // Callers reuse one vector for all nozzles, so the heights of the previous nozzle must go
    // first, also when the answer is false.
    AHoehen.clear();
    TNLSVDoubleEnum* hoehen = AStutzen->GetSVDefaultSpindelHoeheEnum();
    // Type and number are tested here although only the heights are copied: the band building
    // reads both right afterwards without a test of its own. The chain stops at the first invalid
    // input, which is then the last one noted; the others are noted when the reader runs again.
    if (Invalid(AReader, hoehen) || Invalid(AReader, AStutzen->GetSVStutzenTyp()) || Invalid(AReader, AStutzen->GetSVStutzenNr()))
        return false;
    for (int32_t i = 0; i < hoehen->GetCount(); ++i)
        AHoehen.push_back(hoehen->GetTypedValue(i));
    return true;
}

/// Only nozzles whose target spindle height and target height are both automatic form bands.
/// The reader notes both targets: their modes count whether the targets are valid or not.
bool IsAuto(TNLSuperValue* AReader, Ik40SpindelHoeheStutzen* AStutzen)
{
    // Both notes stand ahead of the condition because its && would skip the second target whenever
    // the first is not automatic.
    TNLSuperValueHandler::NoteRead(AReader, AStutzen->GetSVSollSpindelHoehe());
    TNLSuperValueHandler::NoteRead(AReader, AStutzen->GetSVSollHoehe());
    return AStutzen->GetSVSollSpindelHoehe()->AutoMode() && AStutzen->GetSVSollHoehe()->AutoMode();
}

} // namespace

Tk40SpindelHoehe::Tk40SpindelHoehe(TNLCustomNode* parent) : TNLCustomNode(parent)
{
    using V = Tk40SpindelHoehe;
    // The values created with true as last argument are the ones whose callbacks ask for the
    // automatic mode; the other four are always computed.
    auto ev = [this](void (V::*m)(TNLSuperValue*, bool&)) { return TNLValidateEvent(this, m); };
    FSVLUNOXMode = new TNLSVBoolean(this, ev(&V::ValidateLUNOXMode));
    FSVSchaltRichtung = new TNLSuperValueT<TSchaltrichtung>(this, ev(&V::ValidateSchaltRichtung), true);
    FSVMinHoehe = new TNLSVDouble(this, ev(&V::ValidateMinHoehe));
    // The three tolerances share one callback, which tells them apart by comparing the sender with
    // these fields.
    FSVFlanschToleranz = new TNLSVDouble(this, ev(&V::ValidateToleranz), true);
    FSVGewindeToleranz = new TNLSVDouble(this, ev(&V::ValidateToleranz), true);
    FSVPressfToleranz = new TNLSVDouble(this, ev(&V::ValidateToleranz), true);
    FSVSpindelHoeheItemList = new Tk40SVSpindelHoeheItemList(this, ev(&V::ValidateSpindelHoeheItemList));
    FSVDefaultHoehe = new TNLSVDouble(this, ev(&V::ValidateDefaultHoehe), true);
    FSVHoeheItem = new TNLSVString(this, ev(&V::ValidateHoeheItem), true);
    FSVHoehe = new TNLSVDouble(this, ev(&V::ValidateHoehe));
    FSVMinHoehe->SetDisplayFormat(QStringLiteral("0.0 mm"));
}

// The children are the height bands, so their number can change whenever the band list is rebuilt.
int32_t Tk40SpindelHoehe::GetCount() const { return FSVSpindelHoeheItemList->Count(); }

TNLCustomNode* Tk40SpindelHoehe::GetItem(int32_t index) const
{
    // An index outside the list gives null instead of reaching into it.
    return index >= 0 && index < GetCount() ? FSVSpindelHoeheItemList->Items(index) : nullptr;
}

// Two callbacks depend on this wording: ValidateHoehe reads the number from the first word, and
// ValidateHoeheItem recognises the entry by the word Mindesthöhe. Since the text carries one
// decimal, a minimum of 120.04 comes back as 120.0.
QString Tk40SpindelHoehe::MinHoeheText() const { return Format(u"%.1f mm Mindesthöhe", {FSVMinHoehe->TypedValue()}); }

// Offers the band names plus one entry for the minimum height, placed before the first band that
// lies above it. With bands 80, 100 and 120 and a minimum of 90 the order is 80, minimum, 100,
// 120. The place is right only while the bands are in ascending order.
void Tk40SpindelHoehe::RTTI_Lookup_SVHoeheItem(QStringList& AItems) const
{
    AItems.clear();
    bool eingefuegt = false;
    for (int32_t i = 0; i < FSVSpindelHoeheItemList->Count(); ++i) {
        Tk40SpindelHoeheItem* item = FSVSpindelHoeheItemList->Items(i);
        if (!eingefuegt && item->Hoehe() > FSVMinHoehe->TypedValue()) {
            AItems << MinHoeheText();
            eingefuegt = true;
        }
        AItems << item->GetName();
    }
    // Reached with the flag unset when there are no bands or none lies above the minimum; the
    // entry then goes last, so it is offered in every case.
    if (!eingefuegt)
        AItems << MinHoeheText();
}

// The return value tells whether the question could be answered, ACounts holds the answer. An
// extra nozzle on top counts for both sides as long as it has no bend. One at the left or right
// counts for the primary side with C0 and for the secondary side with C180, so a left nozzle with
// C180 is counted once, on the secondary side. Other sides and bends do not count.
bool Tk40SpindelHoehe::ValidExtraStutzenCounts(Ik40SpindelHoeheStutzen* AStutzen, bool APrimary, bool& ACounts,
                                               TNLSuperValue* AReader) const
{
    ACounts = false;
    if (Invalid(AReader, AStutzen->GetSVVerteilerSeite()) || Invalid(AReader, AStutzen->GetSVBogenMode()))
        return false;
    const TNLSide seite = AStutzen->GetSVVerteilerSeite()->TypedValue();
    const Tk40BogenMode bogen = AStutzen->GetSVBogenMode()->TypedValue();
    if (seite == TNLSide::Above)
        ACounts = bogen == Tk40BogenMode::None;
    else if (seite == TNLSide::Left || seite == TNLSide::Right)
        ACounts = bogen == (APrimary ? Tk40BogenMode::C0 : Tk40BogenMode::C180);
    return true;
}

void Tk40SpindelHoehe::ValidateLUNOXMode(TNLSuperValue* ASender, bool& AValid)
{
    // The distributor's type comes from its definition, read valid or not.
    if (auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>())
        TNLSuperValueHandler::NoteRead(ASender, verteiler->GetSVVerteilerDefLink());
    auto* product = FindParentIntfOrNil<Ik40Product>();
    TVerteilerTyp typ = TVerteilerTyp::vtNone;
    // The product cannot name its type yet, so the mode stays undecided. Without any product the
    // type remains vtNone and the mode becomes a valid false.
    if (product && !product->ValidGetVerteilerTyp(typ))
        return;
    FSVLUNOXMode->SetTypedValue(typ == TVerteilerTyp::vtDoppelkLunox);
    AValid = true;
}

void Tk40SpindelHoehe::ValidateSchaltRichtung(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid))
        return;
    FSVSchaltRichtung->SetTypedValue(TSchaltrichtung::UntenRechts);
    AValid = true;
}

// Takes the largest minimum of all nozzles the side's walk hands over, including those with
// targets set by hand. Minimums of 70, 95 and 80 give 95; a side without nozzles gives 0.
void Tk40SpindelHoehe::ValidateMinHoehe(TNLSuperValue* ASender, bool& AValid)
{
    double max = 0;
    const bool ganz = IterateValidStutzenIntf(ASender, [&](Ik40SpindelHoeheStutzen* AStutzen, bool& AAbort) {
        if (Invalid(ASender, AStutzen->GetSVMinSpindelHoehe())) {
            AAbort = true;
            return;
        }
        max = std::max(max, AStutzen->GetSVMinSpindelHoehe()->TypedValue());
    });
    // After a stopped walk the maximum covers only some of the nozzles and could be too low, so it
    // is not stored.
    if (!ganz)
        return;
    FSVMinHoehe->SetTypedValue(max);
    AValid = true;
}

void Tk40SpindelHoehe::ValidateToleranz(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid))
        return;
    auto* product = FindParentIntfOrNil<Ik40Product>();
    TTDBRoot* root = product ? product->GetTDBRoot() : nullptr;
    // Every step of the way to the parameters may be missing; the tolerance is then a valid 0, so
    // the bands can still be built.
    TTDB40ArmaturParamGrp* param = root && root->ParamGrp() ? root->ParamGrp()->ArmaturParamGrp() : nullptr;
    double toleranz = 0;
    // Any sender other than the first two is treated as the press fitting tolerance; a further
    // value using this callback would need its own case.
    if (param)
        toleranz = ASender == FSVFlanschToleranz   ? param->SHToleranzFlansch()
                   : ASender == FSVGewindeToleranz ? param->SHToleranzGewinde()
                                                   : param->SHToleranzPressfitting();
    static_cast<TNLSVDouble*>(ASender)->SetTypedValue(toleranz);
    AValid = true;
}

// Needs two passes over the nozzles: the first collects the ranges of all heights, the second
// counts the nozzles per finished range. Counting during the first pass would miss nozzles, since
// the ranges are not final until the last height is in.
void Tk40SpindelHoehe::ValidateSpindelHoeheItemList(TNLSuperValue* ASender, bool& AValid)
{
    // The walk below reads the tolerances without testing them, so they have to be valid before it
    // starts.
    if (ASender->CheckAbort({FSVFlanschToleranz, FSVGewindeToleranz, FSVPressfToleranz}))
        return;
    TNLRangeList bereiche;
    bereiche.BeginUpdate();
    std::vector<double> hoehen;
    const bool ganz = IterateValidStutzenIntf(ASender, [&](Ik40SpindelHoeheStutzen* AStutzen, bool& AAbort) {
        // A nozzle set by hand is passed over without stopping the walk; its targets are noted, so
        // a switch back to automatic brings it in.
        if (!IsAuto(ASender, AStutzen))
            return;
        if (!ValidGetHoehen(ASender, AStutzen, hoehen)) {
            AAbort = true;
            return;
        }
        double t = 0;
        switch (AStutzen->GetSVStutzenTyp()->TypedValue()) {
        case TStutzenTyp::stFlansch:
        case TStutzenTyp::stLosflansch:
            t = FSVFlanschToleranz->TypedValue();
            break;
        case TStutzenTyp::stGewinde:
            t = FSVGewindeToleranz->TypedValue();
            break;
        case TStutzenTyp::stPressfitting:
            t = FSVPressfToleranz->TypedValue();
            break;
        // Other nozzle types form no range of their own. The second walk does not filter by type,
        // so they still count in a band that one of their heights falls into.
        default:
            return;
        }
        // The range list works with full widths and the item with half of one: a tolerance of 5 is
        // handed over as 10, and a range that comes out 10 wide gives an item with 5 to either
        // side.
        for (double h : hoehen)
            bereiche.Add(h, 2 * t);
    });
    bereiche.EndUpdate();
    if (!ganz)
        return;
    // Cleared only after the first walk ran to its end, so a walk that gives up leaves the earlier
    // bands in place.
    FSVSpindelHoeheItemList->Clear();
    for (int32_t i = 0; i < bereiche.GetCount(); ++i) {
        auto* item = new Tk40SpindelHoeheItem(nullptr, bereiche.GetCenter(i), bereiche.GetWidth(i) / 2);
        const bool alle = IterateValidStutzenIntf(ASender, [&](Ik40SpindelHoeheStutzen* AStutzen, bool& AAbort) {
            if (!IsAuto(ASender, AStutzen))
                return;
            if (!ValidGetHoehen(ASender, AStutzen, hoehen)) {
                AAbort = true;
                return;
            }
            // Both limits belong to the band. The break counts a nozzle once per band: with
            // heights 98 and 102 in a band from 95 to 105 it adds one reference, not two. The same
            // nozzle may still count in several bands.
            for (double h : hoehen)
                if (h >= item->MinHoehe() && h <= item->MaxHoehe()) {
                    item->AddRef(AStutzen->GetSVStutzenNr()->TypedValue());
                    break;
                }
        });
        // Added before the result is tested, so that the new item has a holder even when the
        // callback returns early. The half-filled list is not marked valid and is cleared by the
        // next full run.
        FSVSpindelHoeheItemList->Add(item);
        if (!alle)
            return;
    }
    AValid = true;
}

// Picks the band with the most nozzles among those at or above the minimum; in LUNOX mode the
// minimum does not exclude a band. With a minimum of 90 and bands 80 (5 nozzles), 100 (3) and 120
// (3) the result is 100, in LUNOX mode 80.
void Tk40SpindelHoehe::ValidateDefaultHoehe(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid) || ASender->CheckAbort({FSVSpindelHoeheItemList, FSVMinHoehe, FSVLUNOXMode}))
        return;
    // Stays the result when no band fits or none has a nozzle.
    double result = FSVMinHoehe->TypedValue();
    int32_t count = 0;
    for (int32_t i = 0; i < FSVSpindelHoeheItemList->Count(); ++i) {
        Tk40SpindelHoeheItem* item = FSVSpindelHoeheItemList->Items(i);
        const bool passt = FSVLUNOXMode->TypedValue() || item->Hoehe() >= FSVMinHoehe->TypedValue();
        // Strictly greater, so on equal counts the earlier band in the list wins, and a band
        // without nozzles never does.
        if (passt && item->RefCount() > count) {
            result = item->Hoehe();
            count = item->RefCount();
        }
    }
    FSVDefaultHoehe->SetTypedValue(result);
    AValid = true;
}

// In automatic mode the text follows the default height. A choice made by hand is kept as it is,
// except for the minimum entry, whose number is brought up to date.
void Tk40SpindelHoehe::ValidateHoeheItem(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVSpindelHoeheItemList, FSVMinHoehe, FSVDefaultHoehe}))
        return;
    if (FSVHoeheItem->AutoMode()) {
        const int32_t index = FSVSpindelHoeheItemList->IndexOf(FSVDefaultHoehe->TypedValue());
        // The default matches no band when it fell back to the minimum height, hence the minimum
        // text.
        FSVHoeheItem->SetTypedValue(index >= 0 ? FSVSpindelHoeheItemList->Items(index)->GetName() : MinHoeheText());
    } else if (FSVHoeheItem->TypedValue().contains(u"Mindesthöhe")) {
        FSVHoeheItem->SetTypedValue(MinHoeheText());
    }
    AValid = true;
}

// Reads the number up to the first blank, so each text offered for the choice has to begin with
// its height followed by a blank. A text without a readable number leaves the previous height
// standing, and the value still becomes valid.
void Tk40SpindelHoehe::ValidateHoehe(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVHoeheItem}))
        return;
    const QString text = FSVHoeheItem->TypedValue();
    const QString wort = text.section(u' ', 0, 0);
    double hoehe = 0;
    if (TryStrToFloat(wort, hoehe))
        FSVHoehe->SetTypedValue(hoehe);
    AValid = true;
}

// -- the two sides

namespace {

/// A nozzle of the section list as the spindle heights read it.
class StutzenLeser final : public Ik40SpindelHoeheStutzen {
public:
    explicit StutzenLeser(Ik40Stutzen* AStutzen) : FStutzen(AStutzen) {}
    TNLSVSide* GetSVVerteilerSeite() const override { return FStutzen->GetSVVerteilerSeite(); }
    Tk40SVBogenMode* GetSVBogenMode() const override { return FStutzen->GetSVBogenMode(); }
    TNLSVDouble* GetSVMinSpindelHoehe() const override { return FStutzen->GetSVMinSpindelHoehe(); }
    TNLSVDouble* GetSVSollSpindelHoehe() const override { return FStutzen->GetSVSollSpindelHoehe(); }
    TNLSVDouble* GetSVSollHoehe() const override { return FStutzen->GetSVSollHoehe(); }
    TNLSVDoubleEnum* GetSVDefaultSpindelHoeheEnum() const override { return FStutzen->GetSVDefaultSpindelHoeheEnum(); }
    TSVStutzenTyp* GetSVStutzenTyp() const override { return FStutzen->GetSVStutzenTyp(); }
    TNLSVInteger* GetSVStutzenNr() const override { return FStutzen->GetSVStutzenNr(); }

private:
    // Not owned; the adapter only forwards to the nozzle.
    Ik40Stutzen* FStutzen;
};

// Null without a product above, or when its section list is not that of a distributor. The walks
// treat this as nothing to visit and report success, so the dependent values become valid instead
// of waiting.
Ik40VerAbschnittList* VerAbschnittList(const Tk40SpindelHoehe* AHoehe)
{
    auto* product = AHoehe->FindParentIntfOrNil<Ik40Product>();
    return product ? dynamic_cast<Ik40VerAbschnittList*>(product->GetAbschnittListIntf()) : nullptr;
}

/// The side's valid distance nozzles of every section, handed on as they are; when that walk
/// ran to its end, the valid extra nozzles that count for the side. The result is that of the
/// last walk run; without a distributor section list there is nothing to count. The reader
/// notes the lists the walk reads (the sections and each section's nozzle lists): a nozzle
/// inserted, deleted or moved, or a list becoming valid, validates it again.
bool IterateSeite(Tk40SpindelHoehe* AHoehe, TNLSuperValue* AReader, bool APrimary, const Tk40SpindelHoeheStutzenMethod& AMethod)
{
    Ik40VerAbschnittList* list = VerAbschnittList(AHoehe);
    if (!list)
        return true;
    // Noted ahead of the walks, because a walk may stop at its first nozzle and the reader must
    // still learn of changes in the later sections.
    if (AReader) {
        if (auto* product = AHoehe->FindParentIntfOrNil<Ik40Product>())
            TNLSuperValueHandler::NoteRead(AReader, product->GetSVAbschnittList());
        // A place of a broken alternation holds no section; the walks below pass it over too.
        list->IterateAbschnittIntf([&](Ik40Abschnitt* AAbschnitt, bool&) {
            if (!AAbschnitt)
                return;
            // Only a distributor section has the two side lists; for any other section just the
            // extra list is noted.
            if (auto* abschnitt = dynamic_cast<Ik40VerAbschnitt*>(AAbschnitt))
                TNLSuperValueHandler::NoteRead(AReader, APrimary ? abschnitt->GetSVPrimaryList()
                                                                 : abschnitt->GetSVSecondaryList());
            TNLSuperValueHandler::NoteRead(AReader, AAbschnitt->GetSVExtraList());
        });
    }
    // Carries what both callbacks need, since the method type is built from an object and a member
    // function. It lives on the stack and must outlast both walks.
    struct Walk {
        Tk40SpindelHoehe* Hoehe;
        TNLSuperValue* Reader;
        bool Primary;
        const Tk40SpindelHoeheStutzenMethod* Method;
        void Abstand(Ik40Stutzen* AStutzen, bool& AAbort)
        {
            // The adapter exists for this one call, so the method must not keep the pointer it
            // receives.
            StutzenLeser leser(AStutzen);
            (*Method)(&leser, AAbort);
        }
        void Extra(Ik40Stutzen* AStutzen, bool& AAbort)
        {
            StutzenLeser leser(AStutzen);
            bool counts = false;
            // A nozzle whose side is still undecided ends the walk; passing it over would give a
            // result that looks complete without it.
            if (!Hoehe->ValidExtraStutzenCounts(&leser, Primary, counts, Reader)) {
                AAbort = true;
                return;
            }
            if (counts)
                (*Method)(&leser, AAbort);
        }
    } walk{AHoehe, AReader, APrimary, &AMethod};
    const Tk40StutzenIntfMethod abstand(&walk, &Walk::Abstand);
    const bool ganz = APrimary ? list->IterateValidPrimaryAbstandStutzenIntf(abstand)
                               : list->IterateValidSecondaryAbstandStutzenIntf(abstand);
    if (!ganz)
        return false;
    return list->IterateValidExtraStutzenIntf(Tk40StutzenIntfMethod(&walk, &Walk::Extra));
}

/// The side's nozzle list of every distributor section; stops while a section's list value is
/// not valid.
bool IterateListen(const Tk40SpindelHoehe* AHoehe, bool APrimary, const Tk40SpindelHoeheListMethod& AMethod)
{
    Ik40VerAbschnittList* list = VerAbschnittList(AHoehe);
    if (!list)
        return true;
    return list->IterateVerAbschnittIntf([&](Ik40VerAbschnitt* AAbschnitt, bool& AAbort) {
        // Takes no reader and notes nothing: a caller that depends on these lists has to note them
        // itself.
        TNLListNodeSuperValue* reihe = APrimary ? AAbschnitt->GetSVPrimaryList() : AAbschnitt->GetSVSecondaryList();
        if (reihe->IsInvalid()) {
            AAbort = true;
            return;
        }
        // The cast gives null for a list of another class, and that null is handed on.
        AMethod(dynamic_cast<Tk40StutzenList*>(reihe->List()), AAbort);
    });
}

} // namespace

// The overrides of the two classes only choose the side for the shared walks: true for primary,
// false for secondary.
bool Tk40PrimarySpindelHoehe::IterateValidStutzenIntf(TNLSuperValue* AReader, const Tk40SpindelHoeheStutzenMethod& AMethod)
{
    return IterateSeite(this, AReader, true, AMethod);
}

bool Tk40PrimarySpindelHoehe::IterateValidAbstandStutzenListIntf(const Tk40SpindelHoeheListMethod& AMethod)
{
    return IterateListen(this, true, AMethod);
}

bool Tk40SecondarySpindelHoehe::IterateValidStutzenIntf(TNLSuperValue* AReader, const Tk40SpindelHoeheStutzenMethod& AMethod)
{
    return IterateSeite(this, AReader, false, AMethod);
}

bool Tk40SecondarySpindelHoehe::IterateValidAbstandStutzenListIntf(const Tk40SpindelHoeheListMethod& AMethod)
{
    return IterateListen(this, false, AMethod);
}

NL_REGISTER_CLASS(Tk40SpindelHoehe, "K40.SpindelHoehe")
{
    // The names given as text here are separate from the C++ identifiers, so renaming a member
    // does not change them.
    c.Method(u"RTTI_Lookup_SVHoeheItem", &Tk40SpindelHoehe::RTTI_Lookup_SVHoeheItem);
    using C = Tk40SpindelHoehe;
    c.Field(u"FSVLUNOXMode", &C::FSVLUNOXMode).IO();
    c.Field(u"FSVSchaltRichtung", &C::FSVSchaltRichtung).IO();
    c.Field(u"FSVMinHoehe", &C::FSVMinHoehe).IO();
    c.Field(u"FSVFlanschToleranz", &C::FSVFlanschToleranz).IO();
    c.Field(u"FSVGewindeToleranz", &C::FSVGewindeToleranz).IO();
    c.Field(u"FSVPressfToleranz", &C::FSVPressfToleranz).IO();
    c.Field(u"FSVSpindelHoeheItemList", &C::FSVSpindelHoeheItemList).IO();
    c.Field(u"FSVDefaultHoehe", &C::FSVDefaultHoehe).IO();
    c.Field(u"FSVHoeheItem", &C::FSVHoeheItem).IO();
    c.Field(u"FSVHoehe", &C::FSVHoehe).IO();
    c.Property(u"SVLUNOXMode", &C::GetSVLUNOXMode);
    c.Property(u"SVSchaltRichtung", &C::GetSVSchaltRichtung).Attr<CaptionAttribute>(u"Schaltrichtung", u"");
    c.Property(u"SVMinHoehe", &C::GetSVMinHoehe).Attr<CaptionAttribute>(u"Mindest Höhe", u"");
    c.Property(u"SVFlanschToleranz", &C::GetSVFlanschToleranz).Attr<ReadOnlyAttribute>();
    c.Property(u"SVGewindeToleranz", &C::GetSVGewindeToleranz).Attr<ReadOnlyAttribute>();
    c.Property(u"SVPressfToleranz", &C::GetSVPressfToleranz).Attr<ReadOnlyAttribute>();
    c.Property(u"SVDefaultHoehe", &C::SVDefaultHoehe).Attr<ReadOnlyAttribute>();
    c.Property(u"SVHoeheItem", &C::SVHoeheItem).Attr<CaptionAttribute>(u"Spindel Höhe", u"");
    c.Property(u"SVHoehe", &C::GetSVHoehe).Attr<ReadOnlyAttribute>();
}

// Neither side class registers members of its own.
NL_REGISTER_CLASS(Tk40PrimarySpindelHoehe, "K40.SpindelHoehe.Primary") {}
NL_REGISTER_CLASS(Tk40SecondarySpindelHoehe, "K40.SpindelHoehe.Secondary") {}

void RegisterTypesOfTk40SpindelHoehe()
{
    TypeOf<Tk40SpindelHoehe>();
    TypeOf<Tk40PrimarySpindelHoehe>();
    TypeOf<Tk40SecondarySpindelHoehe>();
}

} // namespace k40
