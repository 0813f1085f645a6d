/*
 * Keeps the alternating run of links and sections of a product, gives access to it by section
 * index, searches and iterates the nozzles of its sections, sums section values and lays the items
 * out in a 2D drawing. All section access rests on the item order: section i is item 2i + 1, with
 * its links at 2i and 2i + 2. The validate methods first note that they read the list or the
 * chamber list, then wait for their inputs through CheckAbort, and set AValid only after storing a
 * result, so an early return leaves the value invalid. Drawing runs through the items once in list
 * order, and the front view hands one matrix from section to section, so that order decides where
 * each section lands.
 */
#include "k40/abschnitt/Tk40AbschnittList.h"

#include "k40/abschnitt/Tk40Abschnitt.h"
#include "k40/intf/Ik40KammerList.h"
#include "k40/konsole/Tk40KonsoleAbschn.h"
#include "k40/intf/Ik40Product.h"
#include "k40/stutzen/Tk40AutoStutzen.h"
#include "k40/stutzen/Tk40AutoStutzenList.h"
#include "nlib/core/TNLSVBoolean.h"
#include "k40/stutzen/Tk40StutzenSummen.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLObjectSuperValueT.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/math/TNLMatrix33.h"
#include "nlib/math/TNLMatrix3D.h"
#include "nlib/math/TNLSVMatrix3D.h"
#include "tdb40/types/Tk40GraphicData2D.h"

#include <cmath>
#include <vector>

using namespace nlib;
using namespace tdb40;

namespace k40 {

namespace {

/// Records for the incremental passes that `AReader` walks the items of the list (which
/// sections and links stand in it): an item inserted, deleted or replaced validates it again.
/// Nothing waits for the list value; without incremental passes it does nothing.
void NoteListItemsRead(const Tk40AbschnittList* AList, const TNLSuperValue* AReader)
{
    // A list that stands under no product notes nothing; the validation calling this carries on
    // all the same.
    if (auto* product = AList->FindParentIntfOrNil<Ik40Product>())
        TNLSuperValueHandler::NoteRead(AReader, product->GetSVAbschnittList());
}

} // namespace

// Each value is bound here to the method that computes it. A value added to the class needs its
// validate method here and its entry in the registration at the end.
Tk40AbschnittList::Tk40AbschnittList(TNLCustomNode* parent)
    : TNLListNode<Tk40AbschnittItem>(parent),
      FSVGestreckteLaenge(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40AbschnittList::ValidateGestreckteLaenge))),
      FSVMaxBreite(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40AbschnittList::ValidateMaxBreite))),
      FSVHoehe(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40AbschnittList::ValidateHoehe))),
      FSVStutzenAnzahl(new TNLSVInteger(this, TNLValidateEvent(this, &Tk40AbschnittList::ValidateStutzenAnzahl))),
      FSVStutzenSummen(new TSVStutzenSummen(this, TNLValidateEvent(this, &Tk40AbschnittList::ValidateStutzenSummen))),
      FSVKonsoleIstAnzahl(new TNLSVInteger(this, TNLValidateEvent(this, &Tk40AbschnittList::ValidateKonsoleIstAnzahl))),
      FSVLichtesVolumen(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40AbschnittList::ValidateLichtesVolumen))),
      FSVAussenFlaeche(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40AbschnittList::ValidateAussenFlaeche)))
{
}

// Counts the sections from the item count alone, without looking at what the items are. 7 items
// give (7 - 1) / 2 = 3 sections; 4 items give 3 / 2 = 1, so a surplus item at the end is not
// counted.
int32_t Tk40AbschnittList::GetAbschnittCount() const { return GetCount() < 3 ? 0 : (GetCount() - 1) / 2; }

Tk40Abschnitt* Tk40AbschnittList::GetAbschnitt(int32_t AIndex) const
{
    if (AIndex < 0 || AIndex >= GetAbschnittCount())
        return nullptr;
    // The cast answers null when a link stands at a section's place, so callers have to expect
    // null even for an index within the count.
    return dynamic_cast<Tk40Abschnitt*>(GetListItem(2 * AIndex + 1));
}

Tk40Abschnitt* Tk40AbschnittList::GetFirstAbschnitt() const { return GetAbschnitt(0); }

// With no sections the index is 0 - 1 = -1, which GetAbschnitt answers with null.
Tk40Abschnitt* Tk40AbschnittList::GetLastAbschnitt() const { return GetAbschnitt(GetAbschnittCount() - 1); }

Ik40Abschnitt* Tk40AbschnittList::GetAbschnittIntf(int32_t AIndex) const { return GetAbschnitt(AIndex); }

Ik40Abschnitt* Tk40AbschnittList::GetFirstAbschnittIntf() const { return GetFirstAbschnitt(); }

Ik40Abschnitt* Tk40AbschnittList::GetLastAbschnittIntf() const { return GetLastAbschnitt(); }

Tk40AbschnittVerknuepfung* Tk40AbschnittList::GetLeftAbschnittVerknuepfung(int32_t AIndex) const
{
    if (AIndex < 0 || AIndex >= GetAbschnittCount())
        return nullptr;
    return dynamic_cast<Tk40AbschnittVerknuepfung*>(GetListItem(2 * AIndex));
}

Tk40AbschnittVerknuepfung* Tk40AbschnittList::GetRightAbschnittVerknuepfung(int32_t AIndex) const
{
    if (AIndex < 0 || AIndex >= GetAbschnittCount())
        return nullptr;
    // Cannot run past the end: with 5 items there are 2 sections, and the link after section 1 is
    // item 2 * 1 + 2 = 4, the last one.
    return dynamic_cast<Tk40AbschnittVerknuepfung*>(GetListItem(2 * AIndex + 2));
}

Ik40AbschnittVerknuepfung* Tk40AbschnittList::GetLeftAbschnittVerknuepfungIntf(int32_t AIndex) const
{
    return GetLeftAbschnittVerknuepfung(AIndex);
}

Ik40AbschnittVerknuepfung* Tk40AbschnittList::GetRightAbschnittVerknuepfungIntf(int32_t AIndex) const
{
    return GetRightAbschnittVerknuepfung(AIndex);
}

bool Tk40AbschnittList::IterateAbschnitt(const Tk40AbschnittMethod& AMethod)
{
    bool abort = false;
    // The flag is tested before each round, so no section is visited after the callback sets it.
    // The count is read anew each round as well.
    for (int32_t i = 0; i < GetAbschnittCount() && !abort; ++i)
        AMethod(GetAbschnitt(i), abort);
    return !abort;
}

bool Tk40AbschnittList::IterateAbschnittIntf(const Tk40AbschnittIntfMethod& AMethod)
{
    bool abort = false;
    for (int32_t i = 0; i < GetAbschnittCount() && !abort; ++i)
        AMethod(GetAbschnittIntf(i), abort);
    return !abort;
}

namespace {

/// The operation for section 0, 1, ... until one answers false.
template<class F> bool EachAbschnitt(const Tk40AbschnittList& AListe, F AOperation)
{
    // A place that holds no section is passed over and does not end the iteration. The operation's
    // false is handed straight to the caller, so the sections behind it are not visited.
    for (int32_t i = 0; i < AListe.GetAbschnittCount(); ++i)
        if (Tk40Abschnitt* abschnitt = AListe.GetAbschnitt(i); abschnitt && !AOperation(abschnitt))
            return false;
    // Also the answer for a list without sections.
    return true;
}

} // namespace

// The section's own iteration decides what false means; here it only ends the walk. This and the
// eleven iterations below differ just in the section method they call.
bool Tk40AbschnittList::IterateStutzen(const Tk40StutzenMethod& AMethod)
{
    return EachAbschnitt(*this, [&](Tk40Abschnitt* a) { return a->IterateStutzen(AMethod); });
}

bool Tk40AbschnittList::IterateValidStutzen(const Tk40StutzenMethod& AMethod)
{
    return EachAbschnitt(*this, [&](Tk40Abschnitt* a) { return a->IterateValidStutzen(AMethod); });
}

bool Tk40AbschnittList::IterateExtraStutzen(const Tk40StutzenMethod& AMethod)
{
    return EachAbschnitt(*this, [&](Tk40Abschnitt* a) { return a->IterateExtraStutzen(AMethod); });
}

bool Tk40AbschnittList::IterateAutoStutzen(const Tk40StutzenMethod& AMethod)
{
    return EachAbschnitt(*this, [&](Tk40Abschnitt* a) { return a->IterateAutoStutzen(AMethod); });
}

bool Tk40AbschnittList::IterateValidExtraStutzen(const Tk40StutzenMethod& AMethod)
{
    return EachAbschnitt(*this, [&](Tk40Abschnitt* a) { return a->IterateValidExtraStutzen(AMethod); });
}

bool Tk40AbschnittList::IterateValidAutoStutzen(const Tk40StutzenMethod& AMethod)
{
    return EachAbschnitt(*this, [&](Tk40Abschnitt* a) { return a->IterateValidAutoStutzen(AMethod); });
}

// The interface forms go through the section's interface, so a kind of section answers its own.
bool Tk40AbschnittList::IterateStutzenIntf(const Tk40StutzenIntfMethod& AMethod)
{
    return EachAbschnitt(*this, [&](Ik40Abschnitt* a) { return a->IterateStutzenIntf(AMethod); });
}

bool Tk40AbschnittList::IterateValidStutzenIntf(const Tk40StutzenIntfMethod& AMethod)
{
    return EachAbschnitt(*this, [&](Ik40Abschnitt* a) { return a->IterateValidStutzenIntf(AMethod); });
}

bool Tk40AbschnittList::IterateExtraStutzenIntf(const Tk40StutzenIntfMethod& AMethod)
{
    return EachAbschnitt(*this, [&](Ik40Abschnitt* a) { return a->IterateExtraStutzenIntf(AMethod); });
}

bool Tk40AbschnittList::IterateAutoStutzenIntf(const Tk40StutzenIntfMethod& AMethod)
{
    return EachAbschnitt(*this, [&](Ik40Abschnitt* a) { return a->IterateAutoStutzenIntf(AMethod); });
}

bool Tk40AbschnittList::IterateValidExtraStutzenIntf(const Tk40StutzenIntfMethod& AMethod)
{
    return EachAbschnitt(*this, [&](Ik40Abschnitt* a) { return a->IterateValidExtraStutzenIntf(AMethod); });
}

bool Tk40AbschnittList::IterateValidAutoStutzenIntf(const Tk40StutzenIntfMethod& AMethod)
{
    return EachAbschnitt(*this, [&](Ik40Abschnitt* a) { return a->IterateValidAutoStutzenIntf(AMethod); });
}

Ik40StutzenSummen* Tk40AbschnittList::GetStutzenSummenIntf() const { return FSVStutzenSummen->TypedObject(); }

// There are three outcomes: true with a nozzle is a match, true with null means that none matches,
// and false means the question cannot be decided yet. Callers must look at the result before they
// take null for "none".
bool Tk40AbschnittList::FindAutoStutzen(TNLSide ASide, int32_t AKammerIndex, Tk40AutoStutzen*& AStutzen) const
{
    // Cleared first, so the early false returns leave null behind and not the caller's old
    // pointer.
    AStutzen = nullptr;
    for (int32_t i = 0; i < GetAbschnittCount(); ++i) {
        Tk40Abschnitt* abschnitt = GetAbschnitt(i);
        Tk40AutoStutzenList* liste = abschnitt ? abschnitt->GetAutoList() : nullptr;
        for (int32_t j = 0; liste && j < liste->GetCount(); ++j) {
            Tk40AutoStutzen* stutzen = liste->GetAutoStutzen(j);
            if (!stutzen || !stutzen->SVEnabled()->TypedValue())
                continue;
            // A nozzle that cannot tell yet ends the search: a later pass asks again.
            if (!stutzen->SVVerteilerSeite()->IsValid())
                return false;
            // The side is tested before the chamber, so a nozzle on another side cannot hold up
            // the search with a chamber index that is not valid yet. Disabled nozzles are dropped
            // even earlier, before their side is asked.
            if (stutzen->SVVerteilerSeite()->TypedValue() != ASide)
                continue;
            if (AKammerIndex != -1) {
                if (!stutzen->SVKammerIndex()->IsValid())
                    return false;
                if (stutzen->SVKammerIndex()->TypedValue() != AKammerIndex)
                    continue;
            }
            // Every enabled nozzle before this one has been ruled out with valid values, so this
            // is the first match in section order and not merely the first one that could answer.
            AStutzen = stutzen;
            return true;
        }
    }
    return true;
}

void Tk40AbschnittList::MakeGraphic2D(Tk40GraphicData2D& AGraphicData)
{
    // One matrix for the whole walk. The front view builds each section's place on what the
    // sections before it left in it; the top view overwrites it each time.
    TNLMatrix33 m;
    m.SetIdentity();
    for (int32_t i = 0; i < GetCount(); ++i) {
        Tk40AbschnittItem* item = GetListItem(i);
        auto* abschnitt = dynamic_cast<Tk40Abschnitt*>(item);
        Tk40GraphicData2D schicht = AGraphicData.NewLayer(item);
        // Set before the item draws, so that it can find the section index in its context; links
        // get -1.
        schicht.CurAbschn = abschnitt ? abschnitt->AbschnittIndex() : -1;
        item->MakeGraphic2D(schicht);
        // Must follow the item's drawing, because the dimension groups are moved outside what has
        // been drawn so far. Both happen before the section is placed, so they work in the
        // section's own coordinates.
        item->PositionMeasure2D(schicht);
        // Links have drawn into their layer, but are not placed and do not move the matrix.
        if (!abschnitt)
            continue;
        switch (schicht.Sight) {
        case TNLSight::Above:
            MakeGraphic2DAbove(schicht, abschnitt, m);
            break;
        case TNLSight::Under:
            MakeGraphic2DUnder(schicht, abschnitt, m);
            break;
        case TNLSight::Front:
            MakeGraphic2DFront(schicht, abschnitt, m);
            break;
        default:
            break;
        }
    }
}

void Tk40AbschnittList::MakeGraphic2DAbove(Tk40GraphicData2D& AGraphicData, Tk40Abschnitt* AAbschnitt, TNLMatrix33& AMatrix)
{
    // The plane part of the section's absolute start frame; that frame maps row vectors with
    // the move in its fourth row, the plane matrix column vectors with the move in its third
    // column.
    const TNLMatrix3D a = AAbschnitt->GetSVAbsMatrixA()->TypedValue();
    // Clears what the last section left and keeps the third row at 0, 0, 1. Example: for a frame
    // turned by 90 degrees with m11 = 0, m12 = 1, m21 = -1, m22 = 0, m41 = 1000 and m42 = 0, the
    // point (10, 0) comes to x = 0 * 10 + 1000 = 1000 and y = 1 * 10 + 0 = 10.
    AMatrix.SetIdentity();
    AMatrix.FA[0][0] = a.m11;
    AMatrix.FA[0][1] = a.m21;
    AMatrix.FA[0][2] = a.m41;
    AMatrix.FA[1][0] = a.m12;
    AMatrix.FA[1][1] = a.m22;
    AMatrix.FA[1][2] = a.m42;
    AGraphicData.Transform(AMatrix);
}

// On entry the matrix stands where the section before ended, its mitre included; on return it
// stands where this one ends. Example with distance 0: section 0 is 1000 long and its right link
// has offset 50, so it is placed at 0 and leaves 1050. Section 1 has the same link on its left,
// moves on to 1100 and is placed there. The joint thus takes 100, 50 for each section's mitre.
void Tk40AbschnittList::MakeGraphic2DFront(Tk40GraphicData2D& AGraphicData, Tk40Abschnitt* AAbschnitt, TNLMatrix33& AMatrix)
{
    const double hoehe = AAbschnitt->GetSVHoehe()->TypedValue();
    const double laenge = AAbschnitt->GetSVLaenge()->TypedValue();
    // The maximum width, rounded to a whole number, becomes the depth of the cut line group: 299.6
    // gives 300.
    const auto tiefe = int32_t(std::lround(AAbschnitt->GetSVMaxBreite()->TypedValue()));
    // Null when the neighbour is another kind of link or there is none; that end then gets no
    // mitre and no extra room.
    auto* linkA = dynamic_cast<Tk40WinkelAbschnVerkn*>(AAbschnitt->PrevItem());
    auto* linkB = dynamic_cast<Tk40WinkelAbschnVerkn*>(AAbschnitt->NextItem());
    TNLGraphicGroup* schnitt = nullptr;
    // Creates the group at the first cut line and reuses it for the other end, so a section
    // without a mitre gets no empty group. Without a chamber in the context it answers null and no
    // lines are drawn.
    const auto schnittGruppe = [&]() {
        if (!schnitt && AGraphicData.Kammer) {
            schnitt = AGraphicData.Kammer->AddGroup();
            schnitt->SetDeep(tiefe);
        }
        return schnitt;
    };
    if (linkA && linkA->GetSVWinkelOffset()->TypedValue() > 0.1) {
        const double oA = linkA->GetSVWinkelOffset()->TypedValue();
        // Makes room on the left for the mitre, which reaches from -oA to 0 in section
        // coordinates. It stands outside the group test, so the spacing is the same whether or not
        // lines can be drawn.
        AMatrix.Move(oA, 0);
        if (TNLGraphicGroup* g = schnittGruppe()) {
            // The sign of the cut angle decides at which edge the mitre reaches out. With height
            // 400 and offset 50, a positive angle draws (0, 400), (0, 0), (-50, 400), so the tip
            // lies at y = 400; otherwise the lines are mirrored and the tip lies at y = 0.
            if (linkA->GetSVSchnittWinkel()->TypedValue() > 0)
                g->AddPolyline({TNLPoint2d(0, hoehe), TNLPoint2d(0, 0), TNLPoint2d(-oA, hoehe)});
            else
                g->AddPolyline({TNLPoint2d(0, 0), TNLPoint2d(0, hoehe), TNLPoint2d(-oA, 0)});
        }
    }
    // Stays 0 unless the right link has a mitre above the limit, as it is added to the advance at
    // the end in either case.
    double oB = 0;
    if (linkB && linkB->GetSVWinkelOffset()->TypedValue() > 0.1) {
        oB = linkB->GetSVWinkelOffset()->TypedValue();
        if (TNLGraphicGroup* g = schnittGruppe()) {
            if (linkB->GetSVSchnittWinkel()->TypedValue() > 0)
                g->AddPolyline({TNLPoint2d(laenge, hoehe), TNLPoint2d(laenge, 0), TNLPoint2d(laenge + oB, hoehe)});
            else
                g->AddPolyline({TNLPoint2d(laenge, 0), TNLPoint2d(laenge, hoehe), TNLPoint2d(laenge + oB, 0)});
        }
    }
    // Comes after the cut lines, which are given in section coordinates, and before the advance
    // below, which is meant for the next section only.
    AGraphicData.Transform(AMatrix);
    Tk40AbschnittItem* danach = AAbschnitt->NextItem();
    const double abstand = danach ? danach->GetSVAbstand()->TypedValue() : 0.0;
    AMatrix.Move(laenge + abstand + oB, 0);
}

// Classes are compared by the address of their type information, which is why a derived class does
// not match. Unlike the search by side, this one has no answer for "not decided yet": null is all
// a caller gets when nothing is found.
Tk40AutoStutzen* Tk40AbschnittList::FindAutoStutzen(const TypeInfo& AClass, int32_t AAutoStuID) const
{
    for (int32_t i = 0; i < GetAbschnittCount(); ++i) {
        Tk40Abschnitt* abschnitt = GetAbschnitt(i);
        Tk40AutoStutzenList* liste = abschnitt ? abschnitt->GetAutoList() : nullptr;
        for (int32_t j = 0; liste && j < liste->GetCount(); ++j) {
            Tk40AutoStutzen* stutzen = liste->GetAutoStutzen(j);
            if (stutzen && stutzen->SVEnabled()->TypedValue() && &stutzen->ClassType() == &AClass &&
                (AAutoStuID == -1 || stutzen->AutoStuID() == AAutoStuID))
                return stutzen;
        }
    }
    return nullptr;
}

void Tk40AbschnittList::ValidateStutzenAnzahl(TNLSuperValue* ASender, bool& AValid)
{
    // Noted before the first possible return, so it holds for aborted runs too. In an empty list
    // it is the only input: the sum 0 is valid, and a section inserted later has to bring this
    // value back to validation.
    NoteListItemsRead(this, ASender);
    int32_t summe = 0;
    for (int32_t i = 0; i < GetAbschnittCount(); ++i) {
        Tk40Abschnitt* abschnitt = GetAbschnitt(i);
        if (!abschnitt)
            continue;
        // Stops at the first section whose count is not valid; the partial sum is a local and is
        // lost, so no half total is ever stored.
        if (ASender->CheckAbort(abschnitt->GetSVStutzenAnzahl()))
            return;
        summe += abschnitt->GetSVStutzenAnzahl()->TypedValue();
    }
    FSVStutzenAnzahl->SetTypedValue(summe);
    AValid = true;
}

void Tk40AbschnittList::ValidateStutzenSummen(TNLSuperValue* ASender, bool& AValid)
{
    // The totals object has to exist before it can be filled. If there is none after this, the
    // value stays invalid.
    FSVStutzenSummen->SetObjectClass(&TypeOf<Tk40StutzenSummen>());
    Tk40StutzenSummen* summen = FSVStutzenSummen->TypedObject();
    if (!summen)
        return;
    // The sections' data is added onto the object, so whatever an earlier run left must go first.
    // That includes a run that stopped half way through the sections and left partial totals
    // behind.
    summen->Clear();
    NoteListItemsRead(this, ASender);
    for (int32_t i = 0; i < GetAbschnittCount(); ++i) {
        Tk40Abschnitt* abschnitt = GetAbschnitt(i);
        if (!abschnitt)
            continue;
        if (ASender->CheckAbort(abschnitt->GetSVStutzenSummen()))
            return;
        if (Tk40StutzenSummen* teil = abschnitt->GetStutzenSummen())
            summen->AddStutzenSummenData(*teil);
    }
    AValid = true;
}

void Tk40AbschnittList::ValidateKonsoleIstAnzahl(TNLSuperValue* ASender, bool& AValid)
{
    NoteListItemsRead(this, ASender);
    int32_t summe = 0;
    for (int32_t i = 0; i < GetAbschnittCount(); ++i) {
        Tk40Abschnitt* abschnitt = GetAbschnitt(i);
        if (!abschnitt)
            continue;
        // Waits in two steps: first for the value holding the section's console object, then for
        // the count of that object, which can only be reached through the first. A section without
        // a console object adds nothing and does not make the sum invalid.
        if (ASender->CheckAbort(abschnitt->GetSVKonsoleAbschn()))
            return;
        Tk40KonsoleAbschn* konsole = abschnitt->GetKonsoleAbschn();
        if (!konsole)
            continue;
        if (ASender->CheckAbort(konsole->SVIstAnzahl()))
            return;
        summe += konsole->SVIstAnzahl()->TypedValue();
    }
    FSVKonsoleIstAnzahl->SetTypedValue(summe);
    AValid = true;
}

// Sums the distance of every item, links included, whereas the other sums here take the sections
// alone.
void Tk40AbschnittList::ValidateGestreckteLaenge(TNLSuperValue* ASender, bool& AValid)
{
    NoteListItemsRead(this, ASender);
    std::vector<TNLSuperValue*> inputs;
    for (int32_t i = 0; i < GetCount(); ++i)
        inputs.push_back(GetListItem(i)->GetSVAbstand());
    // All distances are handed over in one call, so the loop below reads only valid values.
    if (ASender->CheckAbort(inputs))
        return;
    double summe = 0;
    for (int32_t i = 0; i < GetCount(); ++i)
        summe += GetListItem(i)->GetSVAbstand()->TypedValue();
    FSVGestreckteLaenge->SetTypedValue(summe);
    AValid = true;
}

// Shared by width and height; AMaxBreite picks the source. ASender is cast to a double value
// unchecked, so only validate methods of double values may call this, and the list has to stand
// under a product.
void Tk40AbschnittList::CopyFromKammerList(TNLSuperValue* ASender, bool& AValid, bool AMaxBreite)
{
    Ik40KammerList* kammerList = nullptr;
    // Whether the chamber list is valid yet is looked at without waiting for it.
    TNLSuperValueHandler::NoteRead(ASender, FindParentIntf<Ik40Product>()->GetSVKammerList());
    if (!FindParentIntf<Ik40Product>()->ValidGetKammerListIntf(kammerList) || !kammerList)
        return;
    TNLSVDouble* quelle = AMaxBreite ? kammerList->GetSVMaxBreite() : kammerList->GetSVHoehe();
    if (ASender->CheckAbort(AValid, {quelle}))
        return;
    static_cast<TNLSVDouble*>(ASender)->SetTypedValue(quelle->TypedValue());
    AValid = true;
}

void Tk40AbschnittList::ValidateMaxBreite(TNLSuperValue* ASender, bool& AValid) { CopyFromKammerList(ASender, AValid, true); }

void Tk40AbschnittList::ValidateHoehe(TNLSuperValue* ASender, bool& AValid) { CopyFromKammerList(ASender, AValid, false); }

// AValue names the getter to sum, called on the section, so an override in the section class is
// the one that answers. ASender has to be a double value, since the sum is stored through an
// unchecked cast.
void Tk40AbschnittList::SumAbschnitte(TNLSuperValue* ASender, bool& AValid, TNLSVDouble* (Tk40AbschnittItem::*AValue)() const)
{
    NoteListItemsRead(this, ASender);
    double summe = 0;
    for (int32_t i = 0; i < GetAbschnittCount(); ++i) {
        // A damaged list may hold a link where a section belongs: it adds nothing.
        Tk40Abschnitt* abschnitt = GetAbschnitt(i);
        if (!abschnitt)
            continue;
        TNLSVDouble* wert = (abschnitt->*AValue)();
        if (ASender->CheckAbort(wert))
            return;
        summe += wert->TypedValue();
    }
    static_cast<TNLSVDouble*>(ASender)->SetTypedValue(summe);
    AValid = true;
}

void Tk40AbschnittList::ValidateLichtesVolumen(TNLSuperValue* ASender, bool& AValid)
{
    SumAbschnitte(ASender, AValid, &Tk40AbschnittItem::GetSVLichtesVolumen);
}

void Tk40AbschnittList::ValidateAussenFlaeche(TNLSuperValue* ASender, bool& AValid)
{
    SumAbschnitte(ASender, AValid, &Tk40AbschnittItem::GetSVAussenFlaeche);
}

} // namespace k40

// Stands outside namespace k40, hence the qualified type name and the namespace closed above and
// opened again below.
NL_INSTANTIATE_LIST_NODE(k40::Tk40AbschnittItem)

namespace k40 {

NL_REGISTER_CLASS(Tk40AbschnittList, "K40.AbschnittList")
{
    using C = Tk40AbschnittList;
    // The eight values are registered as fields with the IO mark. The SV properties below reach
    // the same objects through their getters and carry no such mark.
    c.Field(u"FSVGestreckteLaenge", &C::FSVGestreckteLaenge).IO();
    c.Field(u"FSVMaxBreite", &C::FSVMaxBreite).IO();
    c.Field(u"FSVHoehe", &C::FSVHoehe).IO();
    c.Field(u"FSVStutzenAnzahl", &C::FSVStutzenAnzahl).IO();
    c.Field(u"FSVStutzenSummen", &C::FSVStutzenSummen).IO();
    c.Field(u"FSVKonsoleIstAnzahl", &C::FSVKonsoleIstAnzahl).IO();
    c.Field(u"FSVLichtesVolumen", &C::FSVLichtesVolumen).IO();
    c.Field(u"FSVAussenFlaeche", &C::FSVAussenFlaeche).IO();
    // Derived from the number of items and without a setter, so it is marked read-only.
    c.Property(u"AbschnittCount", &C::GetAbschnittCount).Attr<ReadOnlyAttribute>();
    c.Property(u"FirstAbschnitt", &C::GetFirstAbschnitt);
    c.Property(u"LastAbschnitt", &C::GetLastAbschnitt);
    c.Property(u"SVGestreckteLaenge", &C::SVGestreckteLaenge);
    c.Property(u"SVMaxBreite", &C::SVMaxBreite);
    c.Property(u"SVHoehe", &C::SVHoehe);
    c.Property(u"SVStutzenAnzahl", &C::SVStutzenAnzahl);
    c.Property(u"SVStutzenSummen", &C::SVStutzenSummen);
    c.Property(u"SVKonsoleIstAnzahl", &C::SVKonsoleIstAnzahl);
    c.Property(u"SVLichtesVolumen", &C::SVLichtesVolumen);
    c.Property(u"SVAussenFlaeche", &C::SVAussenFlaeche);
}

void RegisterTypesOfTk40AbschnittList() { TypeOf<Tk40AbschnittList>(); }

} // namespace k40
