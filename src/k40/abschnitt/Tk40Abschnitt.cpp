/*
 * Computes one section of a product's section list: its place on the developed length, nozzle
 * numbering, totals and drawings. Results sit in super values built by the constructor, each tied
 * to a Validate method that waits through CheckAbort for the values it reads and reports through
 * AValid when its result stands. Angles and link kinds come from the neighbouring links, positions
 * and numbers from the neighbouring sections, chamber count and size from the product above.
 * Iterate and ValidGet methods hand nozzles, bores and chambers to callers.
 */
#include "k40/abschnitt/Tk40Abschnitt.h"

#include "k40/abschnkammer/Tk40AbschnKammer.h"
#include "k40/stutzensegment/Tk40Bohrung.h"

#include "k40/abschnitt/Tk40AbschnittEnde.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnkammer/Tk40AbschnKammerList.h"
#include "k40/isolierung/Tk40IsoAbschn.h"
#include "k40/konsole/Tk40KonsoleAbschn.h"
#include "k40/intf/Ik40Product.h"
#include "k40/stutzen/Tk40AutoStuClassList.h"
#include "k40/stutzen/Tk40AutoStutzen.h"
#include "k40/stutzen/Tk40AutoStutzenList.h"
#include "k40/stutzen/Tk40ExtraStutzenList.h"
#include "k40/stutzen/Tk40StutzenSummen.h"
#include "nlib/core/NLib5Types.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSuperValueList.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLMeasure.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "nlib/util/Format.h"
#include "tdb40/types/Tk40GraphicData2D.h"
#include "tdb40/types/K40SuperValues.h"

using namespace nlib;
using namespace tdb40;

namespace k40 {

// Builds the super values with this section as owner. Their creation order is their order in
// SuperValueList, which ListOfClass later takes care to preserve. AfterConstruction has to follow,
// because the two nozzle lists made here may not yet be of the class this kind of section wants.
Tk40Abschnitt::Tk40Abschnitt(TNLCustomNode* parent) : Tk40AbschnittItem(parent)
{
    using V = Tk40Abschnitt;
    // Binds a member function and this section into one validate event. Where the member is
    // virtual, the call through the pointer still reaches the override, so a derived section needs
    // no event of its own.
    auto ev = [this](void (V::*m)(TNLSuperValue*, bool&)) { return TNLValidateEvent(this, m); };
    FSVPosA = new TNLSVDouble(this, ev(&V::ValidatePosA));
    FSVPosB = new TNLSVDouble(this, ev(&V::ValidatePosB));
    FSVLaenge = new TNLSVDouble(this, ev(&V::ValidateLaenge));
    FSVAbschnVerknTypA = new Tk40SVAbschnVerknTyp(this, ev(&V::ValidateAbschnVerknTypA));
    FSVAbschnVerknTypB = new Tk40SVAbschnVerknTyp(this, ev(&V::ValidateAbschnVerknTypB));
    FSVEndeLinks = new TSVAbschnittEnde(this, ev(&V::ValidateEndeLinks));
    FSVEndeRechts = new TSVAbschnittEnde(this, ev(&V::ValidateEndeRechts));
    // Both ends use the same value class, so each has to be told which side it stands for.
    FSVEndeLinks->SetSeite(TNLSide::Left);
    FSVEndeRechts->SetSeite(TNLSide::Right);
    // A constructor reaches only this class's list classes; AfterConstruction asks the kind of section.
    FSVExtraList = new TNLListNodeSuperValue(this, this, *GetStutzenListClass(Tk40StutzenListMode::Extra), ev(&V::ValidateExtraList));
    FSVAutoStuClassList = new TSVAutoStuClassList(this, ev(&V::ValidateAutoStuClassList));
    // The answer of this class has a list class for both modes, so the dereference finds one. A
    // derived kind that answers null is dealt with in ListOfClass.
    FSVAutoList = new TNLListNodeSuperValue(this, this, *GetStutzenListClass(Tk40StutzenListMode::Auto), ev(&V::ValidateAutoList));
    FSVFirstExtraStuNr = new TNLSVInteger(this, ev(&V::ValidateFirstExtraStuNr));
    FSVLastExtraStuNr = new TNLSVInteger(this, ev(&V::ValidateLastExtraStuNr));
    FSVFirstAutoStuNr = new TNLSVInteger(this, ev(&V::ValidateFirstAutoStuNr));
    FSVLastAutoStuNr = new TNLSVInteger(this, ev(&V::ValidateLastAutoStuNr));
    FSVStutzenAnzahl = new TNLSVInteger(this, ev(&V::ValidateStutzenAnzahl));
    FSVStutzenSummen = new TSVStutzenSummen(this, ev(&V::ValidateStutzenSummen));
    FSVIsoAbschn = new TSVIsoAbschn(this, ev(&V::ValidateIsoAbschn));
    FSVKonsoleAbschn = new TSVKonsoleAbschn(this, ev(&V::ValidateKonsoleAbschn));
    FSVAbschnKammerList = new TNLListNodeSuperValue(this, this, TypeOf<Tk40AbschnKammerList>(), ev(&V::ValidateAbschnKammerList));
    FSVMitNaechstemAbschnFertigen = new TNLSVBoolean(this, ev(&V::ValidateMitNaechstemAbschnFertigen), true);
    FSVLaenge->SetDisplayFormat(QStringLiteral("0.0 mm"));
    FSVStutzenAnzahl->SetCaption(QStringLiteral("Stutzenanzahl"));
}

// Runs once the object has its final type. The results are assigned back because ListOfClass may
// have deleted the old value; a pointer to it taken before this call would dangle.
void Tk40Abschnitt::AfterConstruction()
{
    Tk40AbschnittItem::AfterConstruction();
    FSVExtraList = ListOfClass(FSVExtraList, Tk40StutzenListMode::Extra, &Tk40Abschnitt::ValidateExtraList);
    FSVAutoList = ListOfClass(FSVAutoList, Tk40StutzenListMode::Auto, &Tk40Abschnitt::ValidateAutoList);
}

TNLListNodeSuperValue* Tk40Abschnitt::ListOfClass(TNLListNodeSuperValue* AValue, Tk40StutzenListMode AMode,
                                                  void (Tk40Abschnitt::*AValidate)(TNLSuperValue*, bool&))
{
    // The constructor could only ask this class; now the kind of section answers.
    const TypeInfo* klasse = GetStutzenListClass(AMode);
    // Keeps the value if the kind names no class or the list is already exactly of the wanted one.
    // The comparison is by identity, so a list of a derived class counts as different and is
    // replaced.
    if (!klasse || (AValue->CurrentList() && &AValue->CurrentList()->ClassType() == klasse))
        return AValue;
    // The replacement takes over the old value's place. With values a b X c, X is found at 2;
    // deleting it leaves a b c, the new value joins at the end as a b c N, and exchanging 3 and 2
    // gives a b N c.
    TNLSuperValueList* werte = SuperValueList();
    int32_t platz = 0;
    while (platz < werte->Count() && werte->GetSuperValue(platz) != AValue)
        ++platz;
    // Must come before the new value is created, so that the list is one shorter and the new value
    // ends up at the last index, where the loop starts. The old list goes with its value, so this
    // swap belongs right after construction.
    delete AValue;
    auto* neu = new TNLListNodeSuperValue(this, this, *klasse, TNLValidateEvent(this, AValidate));
    // Moves the new value down by neighbour swaps, which keeps the others in their relative order.
    // A single exchange of the last place with platz would throw one of them to the end.
    for (int32_t i = werte->Count() - 1; i > platz; --i)
        werte->Exchange(i, i - 1);
    return neu;
}

// The children of the section in the tree, each with a set index. A part that does not exist gives
// null at its index and the others do not move up: a section without insulation answers null for 3
// and still has its extra list at 5. Callers must expect null.
TNLCustomNode* Tk40Abschnitt::GetItem(int32_t AIndex) const
{
    switch (AIndex) {
    case 0:
        return GetEndeLinks();
    case 1:
        return GetEndeRechts();
    case 2:
        return GetAbschnKammerList();
    case 3:
        return GetIsoAbschn();
    case 4:
        return GetKonsoleAbschn();
    case 5:
        return GetExtraList();
    case 6:
        return GetAutoList();
    default:
        return nullptr;
    }
}

Tk40StutzenSummen* Tk40Abschnitt::GetStutzenSummen() const { return FSVStutzenSummen->TypedObject(); }

Tk40IsoAbschn* Tk40Abschnitt::GetIsoAbschn() const { return FSVIsoAbschn->TypedObject(); }

Tk40KonsoleAbschn* Tk40Abschnitt::GetKonsoleAbschn() const { return FSVKonsoleAbschn->TypedObject(); }

// A section without a console part counts as 0. The count is read without waiting for it, so a
// validate method that needs it has to wait on the console values itself.
int32_t Tk40Abschnitt::GetKonsoleAnzahl() const
{
    Tk40KonsoleAbschn* konsole = GetKonsoleAbschn();
    return konsole ? konsole->SVIstAnzahl()->TypedValue() : 0;
}

Ik40StutzenList* Tk40Abschnitt::GetExtraListIntf() const { return GetExtraList(); }

Ik40StutzenList* Tk40Abschnitt::GetAutoListIntf() const { return GetAutoList(); }

// A plain section has no insulation part. The null class leaves the value without an object, yet
// it becomes valid, so readers see that there is none and do not wait for one. The console part
// and both ends follow the same pattern.
void Tk40Abschnitt::ValidateIsoAbschn(TNLSuperValue* ASender, bool& AValid)
{
    static_cast<TSVIsoAbschn*>(ASender)->SetObjectClass(nullptr);
    AValid = true;
}

void Tk40Abschnitt::ValidateKonsoleAbschn(TNLSuperValue* ASender, bool& AValid)
{
    static_cast<TSVKonsoleAbschn*>(ASender)->SetObjectClass(nullptr);
    AValid = true;
}

// Whatever the mode, a plain section offers no nozzle class; false together with null says so.
bool Tk40Abschnitt::GetStutzenClass(Tk40StutzenListMode, const TypeInfo*& AClass) const
{
    AClass = nullptr;
    return false;
}

// Shows the contract of the ValidGet methods: the result is nulled first, false means the answer
// is not available, and true with null means it is known that there is none. Here a side other
// than Left or Right also gives false.
bool Tk40Abschnitt::ValidGetAbschnittEnde(TNLSide ASide, Tk40AbschnittEnde*& AEnde) const
{
    AEnde = nullptr;
    TSVAbschnittEnde* wert = ASide == TNLSide::Left ? FSVEndeLinks : ASide == TNLSide::Right ? FSVEndeRechts : nullptr;
    if (!wert || !wert->IsValid())
        return false;
    AEnde = wert->TypedObject();
    return true;
}

bool Tk40Abschnitt::ValidGetAbschnKammerList(Tk40AbschnKammerList*& AList) const
{
    AList = nullptr;
    if (!FSVAbschnKammerList->IsValid())
        return false;
    AList = GetAbschnKammerList();
    return true;
}

// Stricter than ValidGetAbschnKammerList: a valid value that holds no list of the expected class
// gives true with null there, but false here, since there is nothing to take a chamber from.
bool Tk40Abschnitt::ValidGetAbschnKammer(int32_t AIndex, Tk40AbschnKammer*& AKammer) const
{
    AKammer = nullptr;
    Tk40AbschnKammerList* liste = nullptr;
    if (!ValidGetAbschnKammerList(liste) || !liste)
        return false;
    AKammer = liste->GetListItem(AIndex);
    return true;
}

bool Tk40Abschnitt::ValidGetFirstAbschnKammer(Tk40AbschnKammer*& AKammer) const { return ValidGetAbschnKammer(0, AKammer); }

bool Tk40Abschnitt::ValidGetLastAbschnKammer(Tk40AbschnKammer*& AKammer) const
{
    AKammer = nullptr;
    Tk40AbschnKammerList* liste = nullptr;
    if (!ValidGetAbschnKammerList(liste) || !liste)
        return false;
    return ValidGetAbschnKammer(liste->GetCount() - 1, AKammer);
}

// The interface forms answer the same as the typed ones above; a node of the wrong kind (a
// damaged file) reads as none.
bool Tk40Abschnitt::ValidGetAbschnittEndeIntf(TNLSide ASide, Ik40AbschnittEnde*& AEnde) const
{
    // A typed pointer cannot be bound to the interface pointer reference of the caller, so the
    // result passes through a local and is converted on assignment. The local is null when the
    // typed form finds nothing, and that null is handed on. The methods below do the same.
    Tk40AbschnittEnde* ende = nullptr;
    const bool valid = ValidGetAbschnittEnde(ASide, ende);
    AEnde = ende;
    return valid;
}

bool Tk40Abschnitt::ValidGetAbschnKammerListIntf(Ik40AbschnKammerList*& AList) const
{
    Tk40AbschnKammerList* liste = nullptr;
    const bool valid = ValidGetAbschnKammerList(liste);
    AList = liste;
    return valid;
}

bool Tk40Abschnitt::ValidGetAbschnKammerIntf(int32_t AIndex, Ik40AbschnKammer*& AKammer) const
{
    Tk40AbschnKammer* kammer = nullptr;
    const bool valid = ValidGetAbschnKammer(AIndex, kammer);
    AKammer = kammer;
    return valid;
}

bool Tk40Abschnitt::ValidGetFirstAbschnKammerIntf(Ik40AbschnKammer*& AKammer) const
{
    Tk40AbschnKammer* kammer = nullptr;
    const bool valid = ValidGetFirstAbschnKammer(kammer);
    AKammer = kammer;
    return valid;
}

bool Tk40Abschnitt::ValidGetLastAbschnKammerIntf(Ik40AbschnKammer*& AKammer) const
{
    Tk40AbschnKammer* kammer = nullptr;
    const bool valid = ValidGetLastAbschnKammer(kammer);
    AKammer = kammer;
    return valid;
}

// Automatic nozzles take precedence: the extra list is asked only after the automatic list has
// answered with certainty that it has none for this side. While the automatic list is not valid
// the answer is false even if an extra nozzle exists, because the result could still change.
bool Tk40Abschnitt::ValidGetFirstStutzen(TNLSide ASide, int32_t AKammerIndex, Tk40Stutzen*& AStutzen) const
{
    AStutzen = nullptr;
    if (!FSVAutoList->IsValid() || !GetAutoList() || !GetAutoList()->ValidGetFirstStutzen(ASide, AKammerIndex, AStutzen))
        return false;
    if (AStutzen)
        return true;
    if (!FSVExtraList->IsValid() || !GetExtraList())
        return false;
    return GetExtraList()->ValidGetFirstStutzen(ASide, AKammerIndex, AStutzen);
}

// Passes -1 where no particular chamber is meant, as MakeGraphic3D does when it draws a whole
// side.
bool Tk40Abschnitt::ValidGetFirstStutzen(TNLSide ASide, Tk40Stutzen*& AStutzen) const
{
    return ValidGetFirstStutzen(ASide, -1, AStutzen);
}

bool Tk40Abschnitt::ValidGetFirstStutzenIntf(TNLSide ASide, int32_t AKammerIndex, Ik40Stutzen*& AStutzen)
{
    Tk40Stutzen* stutzen = nullptr;
    const bool ok = ValidGetFirstStutzen(ASide, AKammerIndex, stutzen);
    AStutzen = stutzen;
    return ok;
}

bool Tk40Abschnitt::ValidGetFirstStutzenIntf(TNLSide ASide, Ik40Stutzen*& AStutzen)
{
    return ValidGetFirstStutzenIntf(ASide, -1, AStutzen);
}

bool Tk40Abschnitt::ValidGetExtraListIntf(Ik40StutzenList*& AList)
{
    AList = nullptr;
    if (!FSVExtraList->IsValid())
        return false;
    AList = GetExtraList();
    return true;
}

bool Tk40Abschnitt::ValidGetAutoListIntf(Ik40StutzenList*& AList)
{
    AList = nullptr;
    if (!FSVAutoList->IsValid())
        return false;
    AList = GetAutoList();
    return true;
}

Tk40AbschnittEnde* Tk40Abschnitt::GetEndeLinks() const { return FSVEndeLinks->TypedObject(); }

Tk40AbschnittEnde* Tk40Abschnitt::GetEndeRechts() const { return FSVEndeRechts->TypedObject(); }

void Tk40Abschnitt::ValidateEndeLinks(TNLSuperValue* ASender, bool& AValid)
{
    static_cast<TSVAbschnittEnde*>(ASender)->SetObjectClass(nullptr);
    AValid = true;
}

void Tk40Abschnitt::ValidateEndeRechts(TNLSuperValue* ASender, bool& AValid)
{
    static_cast<TSVAbschnittEnde*>(ASender)->SetObjectClass(nullptr);
    AValid = true;
}

QString Tk40Abschnitt::GetName() { return QStringLiteral("Abschnitt ") + GetNr(); }

// A second section of 1200 mm behind an angled link of 90 degrees reads "Abschnitt B: L=1200mm
// W=90°". The angle is the one at the A end and is added only if the link there is of kind Winkel;
// both numbers are rounded to whole units.
QString Tk40Abschnitt::GetCaption()
{
    QString caption = Format(u"%s: L=%.0fmm", {GetName(), FSVLaenge->TypedValue()});
    if (FSVAbschnVerknTypA->TypedValue() == Tk40AbschnVerknTyp::Winkel)
        if (TNLSVDouble* winkel = GetSVWinkelA())
            caption += Format(u"  W=%.0f°", {winkel->TypedValue()});
    return caption;
}

// Counts up from the character code of A: section 0 gives 65 and reads A, section 2 gives 67 and
// reads C.
QString Tk40Abschnitt::GetNr() const
{
    const int32_t index = AbschnittIndex();
    return QString(QChar(char16_t(index < 27 ? 65 + index : 66 + index)));
}

// Links and sections alternate in the parent list, with a closing link at 0 and at the end.
// Sections therefore have the odd indexes, and 1, 3, 5 become 0, 1, 2.
int32_t Tk40Abschnitt::AbschnittIndex() const { return (Index() - 1) / 2; }

bool Tk40Abschnitt::IsFirstAbschnitt() const { return Index() == 1; }

// Behind the last section only the closing link follows. In a list of 5 items that is the section
// at index 3, as 3 + 2 is 5.
bool Tk40Abschnitt::IsLastAbschnitt() const { return Parent() && Parent()->GetCount() == Index() + 2; }

// Steps back by two to jump over the link in between. The section at 1 gets null, since only the
// closing link precedes it, and so does an item that turns out not to be a section.
Tk40Abschnitt* Tk40Abschnitt::PrevAbschnitt() const
{
    const int32_t i = Index();
    return Parent() && i >= 2 ? dynamic_cast<Tk40Abschnitt*>(Parent()->GetItem(i - 2)) : nullptr;
}

// The bound excludes the last section: with 5 items, index 1 is below 3 and leads to item 3, while
// index 3 is not and gives null.
Tk40Abschnitt* Tk40Abschnitt::NextAbschnitt() const
{
    const int32_t i = Index();
    return Parent() && i < Parent()->GetCount() - 2 ? dynamic_cast<Tk40Abschnitt*>(Parent()->GetItem(i + 2)) : nullptr;
}

// Three items are the least a list with a section can have: closing link, section, closing link.
Tk40Abschnitt* Tk40Abschnitt::FirstAbschnitt() const
{
    return Parent() && Parent()->GetCount() >= 3 ? dynamic_cast<Tk40Abschnitt*>(Parent()->GetItem(1)) : nullptr;
}

Tk40Abschnitt* Tk40Abschnitt::LastAbschnitt() const
{
    TNLCustomNode* list = Parent();
    return list && list->GetCount() >= 3 ? dynamic_cast<Tk40Abschnitt*>(list->GetItem(list->GetCount() - 2)) : nullptr;
}

// The angle belongs to the link in front, not to the section, so the value returned is shared: the
// B end of the section before reaches the same one. Null if there is no item on that side.
TNLSVDouble* Tk40Abschnitt::GetSVWinkelA() const
{
    Tk40AbschnittItem* item = PrevItem();
    return item ? item->GetSVWinkel() : nullptr;
}

TNLSVDouble* Tk40Abschnitt::GetSVWinkelB() const
{
    Tk40AbschnittItem* item = NextItem();
    return item ? item->GetSVWinkel() : nullptr;
}

TNLSVDouble* Tk40Abschnitt::GetSVAbstandA() const
{
    Tk40AbschnittItem* item = PrevItem();
    return item ? item->GetSVAbstand() : nullptr;
}

TNLSVDouble* Tk40Abschnitt::GetSVAbstandB() const
{
    Tk40AbschnittItem* item = NextItem();
    return item ? item->GetSVAbstand() : nullptr;
}

// Only an angled link has an offset and, further down, a cut angle. For a closing link or another
// kind of link the cast fails and the answer is null, which callers must allow for.
TNLSVDouble* Tk40Abschnitt::GetSVWinkelOffsetA() const
{
    auto* link = dynamic_cast<Tk40WinkelAbschnVerkn*>(PrevItem());
    return link ? link->GetSVWinkelOffset() : nullptr;
}

TNLSVDouble* Tk40Abschnitt::GetSVWinkelOffsetB() const
{
    auto* link = dynamic_cast<Tk40WinkelAbschnVerkn*>(NextItem());
    return link ? link->GetSVWinkelOffset() : nullptr;
}

TNLSVDouble* Tk40Abschnitt::GetSVSchnittWinkelA() const
{
    auto* link = dynamic_cast<Tk40WinkelAbschnVerkn*>(PrevItem());
    return link ? link->GetSVSchnittWinkel() : nullptr;
}

TNLSVDouble* Tk40Abschnitt::GetSVSchnittWinkelB() const
{
    auto* link = dynamic_cast<Tk40WinkelAbschnVerkn*>(NextItem());
    return link ? link->GetSVSchnittWinkel() : nullptr;
}

// Left means the A end and Right the B end; another side has no link and gives null.
TNLSVDouble* Tk40Abschnitt::GetSVSchnittWinkel(TNLSide ASide) const
{
    return ASide == TNLSide::Left ? GetSVSchnittWinkelA() : ASide == TNLSide::Right ? GetSVSchnittWinkelB() : nullptr;
}

TNLSVDouble* Tk40Abschnitt::GetSVWinkelOffset(TNLSide ASide) const
{
    return ASide == TNLSide::Left ? GetSVWinkelOffsetA() : ASide == TNLSide::Right ? GetSVWinkelOffsetB() : nullptr;
}

// The list value holds a general list. The cast gives null if its list is of an unrelated class,
// so users of this getter check for null.
Tk40ExtraStutzenList* Tk40Abschnitt::GetExtraList() const { return dynamic_cast<Tk40ExtraStutzenList*>(FSVExtraList->List()); }

Tk40AutoStutzenList* Tk40Abschnitt::GetAutoList() const { return dynamic_cast<Tk40AutoStutzenList*>(FSVAutoList->List()); }

// Names the list class for each mode, or null for a mode this class has no list for. Constructor
// and ListOfClass both build on this answer.
const TypeInfo* Tk40Abschnitt::GetStutzenListClass(Tk40StutzenListMode AMode) const
{
    if (AMode == Tk40StutzenListMode::Extra)
        return &TypeOf<Tk40ExtraStutzenList>();
    if (AMode == Tk40StutzenListMode::Auto)
        return &TypeOf<Tk40AutoStutzenList>();
    return nullptr;
}

// Hands on enabled nozzles only and returns false if the callback aborted; a null list counts as
// walked to the end. The switch is read as it stands, without checking that it is valid, so a
// caller that must wait for it cannot rely on the nozzles left out here.
bool Tk40Abschnitt::IterateList(Tk40StutzenList* AList, const Tk40StutzenMethod& AMethod)
{
    bool abort = false;
    for (int32_t i = 0; AList && i < AList->GetCount() && !abort; ++i)
        if (Tk40Stutzen* stutzen = AList->GetListItem(i); stutzen->SVEnabled()->TypedValue())
            AMethod(stutzen, abort);
    return !abort;
}

// Unlike IterateList this also hands on disabled nozzles. SumStutzen depends on that: its walk
// waits for each nozzle's switch before deciding whether the nozzle counts. Callers of the
// interface walks have to test the switch themselves if it matters to them.
bool Tk40Abschnitt::IterateListIntf(Tk40StutzenList* AList, const Tk40StutzenIntfMethod& AMethod)
{
    bool abort = false;
    for (int32_t i = 0; AList && i < AList->GetCount() && !abort; ++i)
        AMethod(AList->GetListItem(i), abort);
    return !abort;
}

// Reports both list values as read by AReader, for readers that go through the nozzles by way of
// the list objects and not the values.
void Tk40Abschnitt::NoteStutzenListsRead(const TNLSuperValue* AReader) const
{
    TNLSuperValueHandler::NoteRead(AReader, FSVExtraList);
    TNLSuperValueHandler::NoteRead(AReader, FSVAutoList);
}

bool Tk40Abschnitt::IterateExtraStutzen(const Tk40StutzenMethod& AMethod) { return IterateList(GetExtraList(), AMethod); }

bool Tk40Abschnitt::IterateAutoStutzen(const Tk40StutzenMethod& AMethod) { return IterateList(GetAutoList(), AMethod); }

// Extra nozzles come before automatic ones, the same order in which they are numbered. An abort
// among the extra nozzles also skips the automatic ones.
bool Tk40Abschnitt::IterateStutzen(const Tk40StutzenMethod& AMethod)
{
    return IterateExtraStutzen(AMethod) && IterateAutoStutzen(AMethod);
}

// False has two meanings here, a list that is not valid yet or a walk the callback aborted. A
// caller that needs to tell them apart must keep a note of its own abort.
bool Tk40Abschnitt::IterateValidExtraStutzen(const Tk40StutzenMethod& AMethod)
{
    return FSVExtraList->IsValid() && IterateExtraStutzen(AMethod);
}

bool Tk40Abschnitt::IterateValidAutoStutzen(const Tk40StutzenMethod& AMethod)
{
    return FSVAutoList->IsValid() && IterateAutoStutzen(AMethod);
}

// The automatic list is checked only after the extra nozzles have been visited. If it is not
// valid, the callback has already seen the extra ones although the result is false, so anything
// collected has to be discarded.
bool Tk40Abschnitt::IterateValidStutzen(const Tk40StutzenMethod& AMethod)
{
    return IterateValidExtraStutzen(AMethod) && IterateValidAutoStutzen(AMethod);
}

bool Tk40Abschnitt::IterateExtraStutzenIntf(const Tk40StutzenIntfMethod& AMethod) { return IterateListIntf(GetExtraList(), AMethod); }

bool Tk40Abschnitt::IterateAutoStutzenIntf(const Tk40StutzenIntfMethod& AMethod) { return IterateListIntf(GetAutoList(), AMethod); }

bool Tk40Abschnitt::IterateStutzenIntf(const Tk40StutzenIntfMethod& AMethod)
{
    return IterateExtraStutzenIntf(AMethod) && IterateAutoStutzenIntf(AMethod);
}

bool Tk40Abschnitt::IterateValidExtraStutzenIntf(const Tk40StutzenIntfMethod& AMethod)
{
    return FSVExtraList->IsValid() && IterateExtraStutzenIntf(AMethod);
}

bool Tk40Abschnitt::IterateValidAutoStutzenIntf(const Tk40StutzenIntfMethod& AMethod)
{
    return FSVAutoList->IsValid() && IterateAutoStutzenIntf(AMethod);
}

bool Tk40Abschnitt::IterateValidStutzenIntf(const Tk40StutzenIntfMethod& AMethod)
{
    return IterateValidExtraStutzenIntf(AMethod) && IterateValidAutoStutzenIntf(AMethod);
}

// Returns true for a section without a chamber list, as nothing was aborted.
bool Tk40Abschnitt::IterateAbschnKammer(const std::function<void(Tk40AbschnKammer*, bool&)>& AMethod)
{
    bool abort = false;
    Tk40AbschnKammerList* liste = GetAbschnKammerList();
    for (int32_t i = 0; liste && i < liste->GetCount() && !abort; ++i)
        AMethod(liste->GetListItem(i), abort);
    return !abort;
}

// The wrapper only converts the pointer type. It holds AMethod by reference, which works because
// the walk ends before this method returns.
bool Tk40Abschnitt::IterateAbschnKammerIntf(const std::function<void(Ik40AbschnKammer*, bool&)>& AMethod)
{
    return IterateAbschnKammer([&AMethod](Tk40AbschnKammer* AKammer, bool& AAbort) { AMethod(AKammer, AAbort); });
}

// Goes through the two lists by name and not through IterateStutzen, so nozzles that a kind of
// section keeps elsewhere are not covered. Disabled nozzles are skipped; the first nozzle whose
// own walk reports an abort ends the whole walk with false.
bool Tk40Abschnitt::IterateBohrung(const Tk40BohrungMethod& AMethod)
{
    for (Tk40StutzenList* liste : {static_cast<Tk40StutzenList*>(GetExtraList()), static_cast<Tk40StutzenList*>(GetAutoList())})
        for (int32_t i = 0; liste && i < liste->GetCount(); ++i)
            if (Tk40Stutzen* stutzen = liste->GetListItem(i); stutzen->SVEnabled()->TypedValue() && !stutzen->IterateBohrung(AMethod))
                return false;
    return true;
}

bool Tk40Abschnitt::IterateStutzenBohrung(const Tk40StutzenBohrungMethod& AMethod)
{
    for (Tk40StutzenList* liste : {static_cast<Tk40StutzenList*>(GetExtraList()), static_cast<Tk40StutzenList*>(GetAutoList())})
        for (int32_t i = 0; liste && i < liste->GetCount(); ++i)
            if (Tk40Stutzen* stutzen = liste->GetListItem(i);
                stutzen->SVEnabled()->TypedValue() && !stutzen->IterateStutzenBohrung(AMethod))
                return false;
    return true;
}

namespace {

/// Hands a nozzle's bores on with the nozzle as its interface.
struct StutzenBohrungIntf {
    // A reference to the caller's method, so the adapter must not outlive the call it is made for.
    const Tk40StutzenBohrungIntfMethod& Method;
    void Visit(Tk40Stutzen* AStutzen, Tk40Bohrung* ABohrung, bool& AAbort) { Method(AStutzen, ABohrung, AAbort); }
};

/// Hands a bore on as its interface.
struct BohrungIntf {
    const Tk40BohrungIntfMethod& Method;
    void Visit(Tk40Bohrung* ABohrung, bool& AAbort) { Method(ABohrung, AAbort); }
};

} // namespace

bool Tk40Abschnitt::IterateBohrungIntf(const Tk40BohrungIntfMethod& AMethod)
{
    // The adapter lives on the stack and the method object is given its address. That is enough
    // because IterateBohrung calls it only while running; the method object must not be stored.
    BohrungIntf weiter{AMethod};
    return IterateBohrung(Tk40BohrungMethod(&weiter, &BohrungIntf::Visit));
}

bool Tk40Abschnitt::IterateStutzenBohrungIntf(const Tk40StutzenBohrungIntfMethod& AMethod)
{
    StutzenBohrungIntf weiter{AMethod};
    return IterateStutzenBohrung(Tk40StutzenBohrungMethod(&weiter, &StutzenBohrungIntf::Visit));
}

// Adds up the lists named in AModes; a mode that is neither Extra nor Auto contributes nothing
// here. The lists are read as they stand, without waiting for them to become valid.
int32_t Tk40Abschnitt::GetArmaturCount(tdb40::Tk40StutzenListModes AModes)
{
    int32_t anzahl = 0;
    if (AModes.Contains(Tk40StutzenListMode::Extra) && GetExtraList())
        anzahl += GetExtraList()->GetArmaturCount();
    if (AModes.Contains(Tk40StutzenListMode::Auto) && GetAutoList())
        anzahl += GetAutoList()->GetArmaturCount();
    return anzahl;
}

namespace {
/// Adds each visited nozzle to the totals; stops while a value it needs is pending.
struct AbschnittSummenWalk {
    TNLSuperValue* Sender;
    Tk40StutzenSummen* Summen;
    bool Offen = false;
    void Call(Tk40Stutzen* AStutzen, bool& AAbort)
    {
        // The switch is waited for before it is read, and a disabled nozzle ends the test there,
        // so its data is not waited for. Offen records the reason, as the abort alone would not
        // reach the validate method.
        if (Sender->CheckAbort(AStutzen->SVEnabled()) ||
            (AStutzen->SVEnabled()->TypedValue() && !Summen->ValidAddStutzenData(AStutzen)))
            Offen = AAbort = true;
    }
};
} // namespace

// Totals are rebuilt from nothing on each run. Clearing first matters because a run that stops at
// a pending nozzle leaves a partial sum behind; it stays marked as not valid, and the next run
// must not add to it.
void Tk40Abschnitt::ValidateStutzenSummen(TNLSuperValue* ASender, bool& AValid)
{
    FSVStutzenSummen->SetObjectClass(&TypeOf<Tk40StutzenSummen>());
    Tk40StutzenSummen* summen = FSVStutzenSummen->TypedObject();
    if (!summen)
        return;
    summen->Clear();
    // Every nozzle the kind of section walks: a distributor section's rows as well as its extra
    // and automatic nozzles.
    AbschnittSummenWalk walk{ASender, summen};
    IterateStutzen(Tk40StutzenMethod(&walk, &AbschnittSummenWalk::Call));
    AValid = !walk.Offen;
}

// Puts one dimension line into a group of its own carrying ATag. The callers use tag 1 for the
// chamber length and 3 for width or height; ALevel selects the row in which the line is placed.
void Tk40Abschnitt::AddMasz(Tk40GraphicData2D& AGraphicData, int32_t ATag, double AXA, double AYA, double AXB, double AYB,
                           int32_t ALevel)
{
    TNLGraphicGroup* gruppe = AGraphicData.Measure->AddGroup();
    gruppe->SetTag(ATag);
    TNLMeasure* masz = gruppe->AddMeasure(AXA, AYA, AXB, AYB, ALevel);
    masz->SetExtraDist(0, TNLScaleUnit::suMillimeter);
    masz->SetSpace(0.5, TNLScaleUnit::suMillimeter);
}

// Insulation and consoles are drawn only if the caller asked for them. Those two and the nozzle
// lists each get a layer tied to their node, while chambers and ends draw straight into the data
// passed in. Each part may be null and is then left out.
void Tk40Abschnitt::MakeGraphic2D(Tk40GraphicData2D& AGraphicData)
{
    Tk40AbschnittItem::MakeGraphic2D(AGraphicData);
    if (AGraphicData.Isolierung)
        if (Tk40IsoAbschn* iso = GetIsoAbschn()) {
            Tk40GraphicData2D schicht = AGraphicData.NewLayer(iso);
            iso->MakeGraphic2D(schicht);
        }
    if (AGraphicData.Konsole)
        if (Tk40KonsoleAbschn* konsole = GetKonsoleAbschn()) {
            Tk40GraphicData2D schicht = AGraphicData.NewLayer(konsole);
            konsole->MakeGraphic2D(schicht);
        }
    if (Tk40AbschnKammerList* kammern = GetAbschnKammerList())
        kammern->MakeGraphic2D(AGraphicData);
    if (Tk40ExtraStutzenList* extra = GetExtraList()) {
        Tk40GraphicData2D schicht = AGraphicData.NewLayer(extra);
        extra->MakeGraphic2D(schicht);
    }
    if (Tk40AutoStutzenList* autos = GetAutoList()) {
        Tk40GraphicData2D schicht = AGraphicData.NewLayer(autos);
        autos->MakeGraphic2D(schicht);
    }
    for (Tk40AbschnittEnde* ende : {GetEndeLinks(), GetEndeRechts()})
        if (ende)
            ende->MakeGraphic2D(AGraphicData);
}

// Dimensions for the view from above, in coordinates that start at the section's own left end.
// From PosA 1050, PosB 1850 and a chamber width of 160 the length runs from (0, -80) to (800,
// -80), as the section's axis lies at y 0. The section must have a product above it, since the
// result of FindParentIntf is used unchecked.
void Tk40Abschnitt::MakeGraphic2DAbove(Tk40GraphicData2D& AGraphicData)
{
    if (!AGraphicData.Measure)
        return;
    const double laenge = FSVPosB->TypedValue() - FSVPosA->TypedValue();
    const double breite = FindParentIntf<Ik40Product>()->GetSVKammerBreite()->TypedValue();
    const Tk40GraphicParts& teile = AGraphicData.Parts;
    if (teile.Contains(Tk40GraphicPart::KammerLaenge)) {
        // When nozzle dimensions are requested too, the length moves from level 1 to level 2.
        const bool kette = teile.Contains(Tk40GraphicPart::StuKette) || teile.Contains(Tk40GraphicPart::StuSteigend);
        AddMasz(AGraphicData, 1, 0, -breite / 2, laenge, -breite / 2, kette ? 2 : 1);
    }
    // The width holds for the whole product, so only the first section shows it.
    if (teile.Contains(Tk40GraphicPart::KammerBreiteHoehe) && AbschnittIndex() == 0)
        AddMasz(AGraphicData, 3, 0, -breite / 2, 0, breite / 2, 1);
}

// Same scheme as the view from above, but here y starts at 0 instead of lying around the axis: the
// length runs along y 0 and the height spans from 0 to the chamber height.
void Tk40Abschnitt::MakeGraphic2DFront(Tk40GraphicData2D& AGraphicData)
{
    if (!AGraphicData.Measure)
        return;
    const double laenge = FSVPosB->TypedValue() - FSVPosA->TypedValue();
    const double hoehe = FindParentIntf<Ik40Product>()->GetSVKammerHoehe()->TypedValue();
    const Tk40GraphicParts& teile = AGraphicData.Parts;
    if (teile.Contains(Tk40GraphicPart::KammerLaenge)) {
        const bool kette = teile.Contains(Tk40GraphicPart::StuKette) || teile.Contains(Tk40GraphicPart::StuSteigend);
        AddMasz(AGraphicData, 1, 0, 0, laenge, 0, kette ? 2 : 1);
    }
    if (teile.Contains(Tk40GraphicPart::KammerBreiteHoehe) && AbschnittIndex() == 0)
        AddMasz(AGraphicData, 3, 0, 0, 0, hoehe, 1);
}

// Draws ends, chambers, insulation and consoles first, then the nozzles in an assembly "Stutzen"
// with one inner assembly per side. There is no switch for insulation or consoles here, unlike in
// 2D.
void Tk40Abschnitt::MakeGraphic3D(Tk40GraphicData3D& AGraphicData)
{
    for (Tk40AbschnittEnde* ende : {GetEndeLinks(), GetEndeRechts()})
        if (ende)
            ende->MakeGraphic3D(AGraphicData);
    if (Tk40AbschnKammerList* kammern = GetAbschnKammerList())
        kammern->MakeGraphic3D(AGraphicData);
    if (Tk40IsoAbschn* iso = GetIsoAbschn())
        iso->MakeGraphic3D(AGraphicData);
    if (Tk40KonsoleAbschn* konsole = GetKonsoleAbschn())
        konsole->MakeGraphic3D(AGraphicData);
    AGraphicData.BeginAssembly(QStringLiteral("Stutzen"));
    static const std::pair<TNLSide, const char16_t*> seiten[] = {
        {TNLSide::Above, u"oben"}, {TNLSide::Under, u"unten"}, {TNLSide::Front, u"vorne"},
        {TNLSide::Behind, u"hinten"}, {TNLSide::Left, u"links"}, {TNLSide::Right, u"rechts"},
    };
    // Opens an assembly for a side even if it turns out to have no nozzles. Begin and end calls
    // must stay paired, or the following sides would nest inside this one.
    for (const auto& [seite, name] : seiten) {
        AGraphicData.BeginAssembly(QString::fromUtf16(name));
        MakeStutzenGraphic3D(AGraphicData, seite, -1);
        AGraphicData.EndAssembly(true);
    }
    AGraphicData.EndAssembly(false);
}

// Covers the extra and automatic nozzles of one side; AKammerIndex is handed through, with -1 from
// MakeGraphic3D.
void Tk40Abschnitt::MakeStutzenGraphic3D(Tk40GraphicData3D& AGraphicData, TNLSide ASide, int32_t AKammerIndex)
{
    if (Tk40ExtraStutzenList* extra = GetExtraList())
        extra->MakeGraphic3D(AGraphicData, ASide, AKammerIndex);
    if (Tk40AutoStutzenList* autos = GetAutoList())
        autos->MakeGraphic3D(AGraphicData, ASide, AKammerIndex);
}

// Passes the assembly on to both nozzle lists, which add what is to be taken away from the chamber
// for the given sides and chamber index.
void Tk40Abschnitt::AddKammerSubtrahend(TOCC_Assembly* AAssembly, TNLSides ASides, int32_t AKammerIndex)
{
    if (Tk40ExtraStutzenList* extra = GetExtraList())
        extra->AddKammerSubtrahend(AAssembly, ASides, AKammerIndex);
    if (Tk40AutoStutzenList* autos = GetAutoList())
        autos->AddKammerSubtrahend(AAssembly, ASides, AKammerIndex);
}

// Counterpart of GetArmaturCount for the nozzles. It asks the lists for their own count, whereas
// the value StutzenAnzahl takes the number of entries in the extra list.
int32_t Tk40Abschnitt::GetStutzenCount(tdb40::Tk40StutzenListModes AModes)
{
    int32_t anzahl = 0;
    if (AModes.Contains(Tk40StutzenListMode::Extra) && GetExtraList())
        anzahl += GetExtraList()->GetStutzenCount();
    if (AModes.Contains(Tk40StutzenListMode::Auto) && GetAutoList())
        anzahl += GetAutoList()->GetStutzenCount();
    return anzahl;
}

// Nothing to derive: the extra nozzles stand as they were entered or loaded, so the list is valid
// as it is.
void Tk40Abschnitt::ValidateExtraList(TNLSuperValue*, bool& AValid) { AValid = true; }

// A plain section adds no classes. As long as the class list is empty, ValidateAutoList removes
// the automatic nozzles.
void Tk40Abschnitt::ValidateAutoStuClassList(TNLSuperValue*, bool& AValid) { AValid = true; }

// Brings the automatic nozzles into line with the list of classes and IDs, one nozzle per entry
// and in the same order. Nozzles that already match are moved, not rebuilt, so they keep their
// state. On the early returns AValid is not set to true.
void Tk40Abschnitt::ValidateAutoList(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVAutoStuClassList}))
        return;
    const Tk40AutoStuClassList klassen = FSVAutoStuClassList->TypedValue();
    // From here on the edits go to the prepared list of the running change.
    FSVAutoList->SetIsChanged(true);
    // After step i the nozzles 0 to i match the entries 0 to i. For the entries (A, 1) and (B, -1)
    // and a list of B, A with ID 1: step 0 finds A at 1 and swaps it to 0, step 1 finds B already
    // at 1. Inserting pushes unmatched nozzles back, so that they collect at the end.
    for (int32_t i = 0; i < klassen.GetCount(); ++i) {
        const TypeInfo* klasse = klassen.GetAutoStuClass(i);
        const int32_t id = klassen.GetAutoStuID(i);
        // Only from i on: the nozzles before i are placed for earlier pairs already, so a
        // repeated pair or an ID of -1 gets a nozzle of its own. The class must be the entry's
        // exactly: a nozzle of a derived kind (a LUNOX drain for a plain connection) is
        // replaced, not kept.
        TNLCustomListNode* liste = FSVAutoList->List();
        int32_t gefunden = -1;
        for (int32_t j = i; j < liste->GetCount() && gefunden < 0; ++j) {
            auto* stutzen = dynamic_cast<Tk40AutoStutzen*>(liste->GetItem(j));
            if (stutzen && &stutzen->ClassType() == klasse && (id == -1 || stutzen->AutoStuID() == id))
                gefunden = j;
        }
        if (gefunden < 0) {
            // Created with the current list as parent, which is why the list is fetched anew in
            // each round. If the class yields no nozzle the value stays not valid and the list is
            // left half matched for the next run.
            Tk40AutoStutzen* neu = Tk40AutoStutzen::Create(*klasse, liste, id);
            if (!neu)
                return;
            FSVAutoList->Insert(i, neu);
        } else if (gefunden != i) {
            FSVAutoList->Exchange(gefunden, i);
        }
    }
    // What lies beyond the entries matched none of them and is removed from the end. If a delete
    // leaves the count unchanged the method gives up; otherwise this loop would not end.
    while (FSVAutoList->Count() > klassen.GetCount()) {
        const int32_t vorher = FSVAutoList->Count();
        FSVAutoList->Delete(vorher - 1);
        if (FSVAutoList->Count() == vorher)
            return;
    }
    AValid = true;
}

// The value is the number reached before this section, not the number of its own first nozzle. If
// the last extra nozzle of section A has number 3, section B starts with 3; the first section
// starts with 0. The section list is waited for first, because the neighbour is looked up in it.
void Tk40Abschnitt::ValidateFirstExtraStuNr(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FindParentIntf<Ik40Product>()->GetSVAbschnittList()))
        return;
    Tk40Abschnitt* prev = IsFirstAbschnitt() ? nullptr : PrevAbschnitt();
    if (!prev) {
        static_cast<TNLSVInteger*>(ASender)->SetTypedValue(0);
        AValid = true;
        return;
    }
    if (ASender->CheckAbort(AValid, {prev->FSVLastExtraStuNr}))
        return;
    static_cast<TNLSVInteger*>(ASender)->SetTypedValue(prev->FSVLastExtraStuNr->TypedValue());
    AValid = true;
}

// Takes the number of the list's last nozzle. An empty list, or a last item that is not a
// Tk40Stutzen, hands the start number on, so a section without nozzles passes 3 through as 3 and
// the chain to the next section holds.
void Tk40Abschnitt::ValidateLastStuNr(TNLSuperValue* ASender, bool& AValid, TNLListNodeSuperValue* AList, TNLSVInteger* AFirst)
{
    if (ASender->CheckAbort(FindParentIntf<Ik40Product>()->GetSVAbschnittList()) || ASender->CheckAbort(AList))
        return;
    TNLCustomListNode* liste = AList->List();
    auto* letzter = liste && liste->GetCount() > 0 ? dynamic_cast<Tk40Stutzen*>(liste->GetItem(liste->GetCount() - 1)) : nullptr;
    TNLSVInteger* quelle = letzter ? letzter->SVStutzenNr() : AFirst;
    if (ASender->CheckAbort(AValid, {quelle}))
        return;
    static_cast<TNLSVInteger*>(ASender)->SetTypedValue(quelle->TypedValue());
    AValid = true;
}

void Tk40Abschnitt::ValidateLastExtraStuNr(TNLSuperValue* ASender, bool& AValid)
{
    ValidateLastStuNr(ASender, AValid, FSVExtraList, FSVFirstExtraStuNr);
}

// Numbering runs twice over the sections. With extra nozzles ending at 5 in the last section, the
// first section's automatic nozzles start from 5; if they end at 7, the second section starts from
// 7. With a single section LastAbschnitt is the section itself.
void Tk40Abschnitt::ValidateFirstAutoStuNr(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FindParentIntf<Ik40Product>()->GetSVAbschnittList()))
        return;
    // The automatic nozzles follow the extra nozzles of every section.
    Tk40Abschnitt* vorher = IsFirstAbschnitt() ? LastAbschnitt() : PrevAbschnitt();
    if (!vorher)
        return;
    // Only the first section crosses over to the extra numbers. This makes no circle, since the
    // extra numbers do not depend on the automatic ones.
    TNLSVInteger* quelle = IsFirstAbschnitt() ? vorher->FSVLastExtraStuNr : vorher->FSVLastAutoStuNr;
    if (ASender->CheckAbort(AValid, {quelle}))
        return;
    static_cast<TNLSVInteger*>(ASender)->SetTypedValue(quelle->TypedValue());
    AValid = true;
}

void Tk40Abschnitt::ValidateLastAutoStuNr(TNLSuperValue* ASender, bool& AValid)
{
    ValidateLastStuNr(ASender, AValid, FSVAutoList, FSVFirstAutoStuNr);
}

// Counts the entries of the extra list, disabled nozzles included and automatic ones not.
void Tk40Abschnitt::ValidateStutzenAnzahl(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVExtraList))
        return;
    static_cast<TNLSVInteger*>(ASender)->SetTypedValue(FSVExtraList->Count());
    AValid = true;
}

Tk40AbschnKammerList* Tk40Abschnitt::GetAbschnKammerList() const
{
    return dynamic_cast<Tk40AbschnKammerList*>(FSVAbschnKammerList->List());
}

// Keeps as many entries as the product has chambers. With 3 entries and 2 chambers the one at
// index 2 goes; with fewer entries new ones are added at the end, so the existing ones keep their
// index. A delete or add without effect ends the method with the value not valid, not in an
// endless loop.
void Tk40Abschnitt::ValidateAbschnKammerList(TNLSuperValue* ASender, bool& AValid)
{
    TNLListNodeSuperValue* kammern = FindParentIntf<Ik40Product>()->GetSVKammerList();
    if (ASender->CheckAbort(AValid, {kammern}))
        return;
    const int32_t soll = kammern->Count();
    while (FSVAbschnKammerList->Count() > soll) {
        const int32_t vorher = FSVAbschnKammerList->Count();
        FSVAbschnKammerList->Delete(vorher - 1);
        if (FSVAbschnKammerList->Count() == vorher)
            return;
    }
    while (FSVAbschnKammerList->Count() < soll)
        if (!FSVAbschnKammerList->Add())
            return;
    AValid = true;
}

// True only if each chamber of the section has true as its default. If CheckAutoMode answers true,
// the default is not worked out here.
void Tk40Abschnitt::ValidateMitNaechstemAbschnFertigen(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid) || ASender->CheckAbort(FSVAbschnKammerList))
        return;
    bool mit = true;
    Tk40AbschnKammerList* liste = GetAbschnKammerList();
    // Stops at the first chamber that says false, so later chambers are not waited for. Without
    // chambers the result stays true.
    for (int32_t i = 0; liste && i < liste->GetCount() && mit; ++i) {
        TNLSVBoolean* standard = liste->GetListItem(i)->GetSVDefaultMitNaechsterKammerFertigen();
        if (ASender->CheckAbort(standard))
            return;
        mit = standard->TypedValue();
    }
    FSVMitNaechstemAbschnFertigen->SetTypedValue(mit);
    AValid = true;
}

namespace {
/// Adds one value of every enabled nozzle it is handed, disabled ones included in the walk so
/// that their switch is waited for; a value still open stops the walk.
struct SummenStutzenWalk {
    TNLSuperValue* Sender;
    // Which quantity to add, given as a getter of the nozzle; this lets one walk serve both volume
    // and surface.
    TNLSVDouble* (Tk40Stutzen::*Value)() const;
    // Refers to the running sum in SumStutzen, which already holds the chambers' share when the
    // walk begins.
    double& Summe;
    bool Offen = false;
    void Call(Ik40Stutzen* AIntf, bool& AAbort)
    {
        // The interface walk hands over interfaces while the getter belongs to the concrete class.
        // An object of another class is passed over without ending the walk.
        auto* AStutzen = dynamic_cast<Tk40Stutzen*>(AIntf);
        if (!AStutzen)
            return;
        // A disabled nozzle is not built and holds nothing.
        if (Sender->CheckAbort(AStutzen->SVEnabled())) {
            Offen = AAbort = true;
            return;
        }
        if (!AStutzen->SVEnabled()->TypedValue())
            return;
        TNLSVDouble* wert = (AStutzen->*Value)();
        if (Sender->CheckAbort(wert)) {
            Offen = AAbort = true;
            return;
        }
        Summe += wert->TypedValue();
    }
};
} // namespace

// Adds one quantity over chambers and enabled nozzles; the two getters must name the same
// quantity. Chambers of 2.0 and 1.5 with an enabled nozzle of 0.25 and a disabled one of 0.5 give
// 3.75. If anything is still pending the partial sum is dropped, as it lives only in a local until
// the end.
void Tk40Abschnitt::SumStutzen(TNLSuperValue* ASender, bool& AValid, TNLSVDouble* (Tk40Stutzen::*AValue)() const,
                              TNLSVDouble* (Tk40AbschnKammer::*AKammerValue)() const)
{
    if (ASender->CheckAbort({FSVAbschnKammerList, FSVExtraList, FSVAutoList}))
        return;
    // Needed in addition to the wait above, because the nozzles are then reached through the list
    // objects.
    NoteStutzenListsRead(ASender);
    double summe = 0;
    Tk40AbschnKammerList* kammern = GetAbschnKammerList();
    for (int32_t i = 0; kammern && i < kammern->GetCount(); ++i) {
        TNLSVDouble* wert = (kammern->GetListItem(i)->*AKammerValue)();
        if (ASender->CheckAbort(wert))
            return;
        summe += wert->TypedValue();
    }
    // Every nozzle the kind of section walks, as the totals count them: a distributor section's
    // rows as well as its extra and automatic nozzles.
    SummenStutzenWalk walk{ASender, AValue, summe};
    IterateStutzenIntf(Tk40StutzenIntfMethod(&walk, &SummenStutzenWalk::Call));
    if (walk.Offen)
        return;
    SetDouble(ASender, AValid, summe);
}

void Tk40Abschnitt::ValidateLichtesVolumen(TNLSuperValue* ASender, bool& AValid)
{
    SumStutzen(ASender, AValid, &Tk40Stutzen::SVLichtesVolumen, &Tk40AbschnKammer::GetSVLichtesVolumen);
}

void Tk40Abschnitt::ValidateAussenFlaeche(TNLSuperValue* ASender, bool& AValid)
{
    SumStutzen(ASender, AValid, &Tk40Stutzen::SVAussenFlaeche, &Tk40AbschnKammer::GetSVAussenFlaeche);
}

// A plain section has no length of its own; a kind of section that has one must supply it.
// Abstand, DrehpunktDX and PosB all follow from this value.
void Tk40Abschnitt::ValidateLaenge(TNLSuperValue* ASender, bool& AValid) { SetDouble(ASender, AValid, 0); }

// Along the chain a section takes up exactly its length, in the same value in which a link keeps
// its gap.
void Tk40Abschnitt::ValidateAbstand(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVLaenge}))
        return;
    SetDouble(ASender, AValid, FSVLaenge->TypedValue());
}

// The pivot lies at the far end of the section. It is read from Abstand and not from Laenge, so it
// follows if Abstand is determined differently.
void Tk40Abschnitt::ValidateDrehpunktDX(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {GetSVAbstand()}))
        return;
    SetDouble(ASender, AValid, GetSVAbstand()->TypedValue());
}

// Start of the section on the developed length. If section A is 1000 long and the link behind it
// has a gap of 50, A runs from 0 to 1000 and B starts at 1050; with a length of 800 it ends at
// 1850.
void Tk40Abschnitt::ValidatePosA(TNLSuperValue* ASender, bool& AValid)
{
    // Noted before the neighbour is looked up, so that the dependency also stands when there is
    // none: an item put in front later changes this result as well.
    NoteItemsRead(ASender);
    Tk40Abschnitt* prev = IsFirstAbschnitt() ? nullptr : PrevAbschnitt();
    if (!prev) {
        SetDouble(ASender, AValid, 0);
        return;
    }
    // The link between the two sections lies on the developed length too (a connection
    // link's gap), as the product's length sums it.
    Tk40AbschnittItem* link = PrevItem();
    TNLSVDouble* luecke = link ? link->GetSVAbstand() : nullptr;
    if (ASender->CheckAbort(AValid, {prev->FSVPosB, luecke}))
        return;
    // A link without a gap value counts as 0.
    SetDouble(ASender, AValid, prev->FSVPosB->TypedValue() + (luecke ? luecke->TypedValue() : 0));
}

void Tk40Abschnitt::ValidatePosB(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVPosA, FSVLaenge}))
        return;
    SetDouble(ASender, AValid, FSVPosA->TypedValue() + FSVLaenge->TypedValue());
}

// Without a link beside the section AValid is left alone: the kind is then unknown, and no default
// takes its place.
void Tk40Abschnitt::ValidateVerknTypOf(TNLSuperValue* ASender, bool& AValid, Tk40AbschnittItem* AItem)
{
    auto* link = dynamic_cast<Ik40AbschnittVerknuepfung*>(AItem);
    if (!link)
        return;
    static_cast<Tk40SVAbschnVerknTyp*>(ASender)->SetTypedValue(link->GetAbschnVerknTyp());
    AValid = true;
}

void Tk40Abschnitt::ValidateAbschnVerknTypA(TNLSuperValue* ASender, bool& AValid)
{
    // The kind is the class of the link beside the section: a link replaced there changes it.
    NoteItemsRead(ASender);
    ValidateVerknTypOf(ASender, AValid, PrevItem());
}

void Tk40Abschnitt::ValidateAbschnVerknTypB(TNLSuperValue* ASender, bool& AValid)
{
    NoteItemsRead(ASender);
    ValidateVerknTypOf(ASender, AValid, NextItem());
}

// Describes the section to the registry: first the super values marked for input and output, then
// the properties. The names are plain text that nothing ties to the C++ members, so a rename has
// to be made in both places with care for data stored under the old name.
NL_REGISTER_CLASS(Tk40Abschnitt, "K40.Abschnitt")
{
    using C = Tk40Abschnitt;
    c.Field(u"FSVPosA", &C::FSVPosA).IO();
    c.Field(u"FSVPosB", &C::FSVPosB).IO();
    c.Field(u"FSVLaenge", &C::FSVLaenge).IO();
    c.Field(u"FSVAbschnVerknTypA", &C::FSVAbschnVerknTypA).IO();
    c.Field(u"FSVAbschnVerknTypB", &C::FSVAbschnVerknTypB).IO();
    c.Field(u"FSVEndeLinks", &C::FSVEndeLinks).IO();
    c.Field(u"FSVEndeRechts", &C::FSVEndeRechts).IO();
    c.Field(u"FSVExtraList", &C::FSVExtraList).IO();
    c.Field(u"FSVAutoStuClassList", &C::FSVAutoStuClassList).IO();
    c.Field(u"FSVAutoList", &C::FSVAutoList).IO();
    c.Field(u"FSVFirstExtraStuNr", &C::FSVFirstExtraStuNr).IO();
    c.Field(u"FSVLastExtraStuNr", &C::FSVLastExtraStuNr).IO();
    c.Field(u"FSVFirstAutoStuNr", &C::FSVFirstAutoStuNr).IO();
    c.Field(u"FSVLastAutoStuNr", &C::FSVLastAutoStuNr).IO();
    c.Field(u"FSVStutzenAnzahl", &C::FSVStutzenAnzahl).IO();
    c.Field(u"FSVStutzenSummen", &C::FSVStutzenSummen).IO();
    c.Field(u"FSVIsoAbschn", &C::FSVIsoAbschn).IO();
    c.Field(u"FSVKonsoleAbschn", &C::FSVKonsoleAbschn).IO();
    c.Field(u"FSVAbschnKammerList", &C::FSVAbschnKammerList).IO();
    c.Field(u"FSVMitNaechstemAbschnFertigen", &C::FSVMitNaechstemAbschnFertigen).IO();
    c.Property(u"SVPosA", &C::GetSVPosA);
    c.Property(u"SVPosB", &C::GetSVPosB);
    // Shown read-only because the length is derived by ValidateLaenge and not entered here.
    c.Property(u"SVLaenge", &C::GetSVLaenge)
        .Attr<CaptionAttribute>(u"Länge", u"")
        .Attr<CategoryAttribute>(u"Abschnitt", 0)
        .Attr<ReadOnlyAttribute>()
        .Attr<EditAttribute>(105);
    c.Property(u"SVAbschnVerknTypA", &C::GetSVAbschnVerknTypA);
    c.Property(u"SVAbschnVerknTypB", &C::GetSVAbschnVerknTypB);
    c.Property(u"SVEndeLinks", &C::GetSVEndeLinks);
    c.Property(u"SVEndeRechts", &C::GetSVEndeRechts);
    c.Property(u"EndeLinks", &C::GetEndeLinks);
    c.Property(u"EndeRechts", &C::GetEndeRechts);
    c.Property(u"SVExtraList", &C::GetSVExtraList).Attr<CaptionAttribute>(u"Extra Stutzenliste", u"");
    c.Property(u"SVAutoStuClassList", &C::GetSVAutoStuClassList);
    c.Property(u"SVAutoList", &C::GetSVAutoList).Attr<CaptionAttribute>(u"Auto Stutzenliste", u"");
    c.Property(u"SVFirstExtraStuNr", &C::GetSVFirstExtraStuNr);
    c.Property(u"SVLastExtraStuNr", &C::GetSVLastExtraStuNr);
    c.Property(u"SVFirstAutoStuNr", &C::GetSVFirstAutoStuNr);
    c.Property(u"SVLastAutoStuNr", &C::GetSVLastAutoStuNr);
    c.Property(u"SVStutzenAnzahl", &C::GetSVStutzenAnzahl).Attr<CaptionAttribute>(u"Stutzenanzahl", u"");
    c.Property(u"SVStutzenSummen", &C::GetSVStutzenSummen);
    c.Property(u"SVIsoAbschn", &C::GetSVIsoAbschn);
    c.Property(u"SVKonsoleAbschn", &C::GetSVKonsoleAbschn);
    c.Property(u"SVAbschnKammerList", &C::GetSVAbschnKammerList);
    c.Property(u"SVMitNaechstemAbschnFertigen", &C::GetSVMitNaechstemAbschnFertigen);
    // Number and caption are put together on each call and not stored, so they follow at once when
    // the section moves in the list.
    c.Property(u"Nr", &C::GetNr).Attr<ReadOnlyAttribute>();
    c.Property(u"Caption", &C::GetCaption).Attr<ReadOnlyAttribute>();
    c.Property(u"ExtraList", &C::GetExtraList);
    c.Property(u"AutoList", &C::GetAutoList);
    c.Property(u"IsoAbschn", &C::GetIsoAbschn);
    c.Property(u"KonsoleAbschn", &C::GetKonsoleAbschn);
    c.Property(u"KonsoleAnzahl", &C::GetKonsoleAnzahl).Attr<ReadOnlyAttribute>();
    c.Property(u"AbschnKammerList", &C::GetAbschnKammerList);
    // From here on the properties return values owned by the neighbouring links. They can be null,
    // and setting one changes the link and thereby the section on its other side.
    c.Property(u"SVWinkelA", &C::GetSVWinkelA);
    c.Property(u"SVWinkelB", &C::GetSVWinkelB);
    c.Property(u"SVAbstandA", &C::GetSVAbstandA);
    c.Property(u"SVAbstandB", &C::GetSVAbstandB);
    c.Property(u"SVWinkelOffsetA", &C::GetSVWinkelOffsetA);
    c.Property(u"SVWinkelOffsetB", &C::GetSVWinkelOffsetB);
    c.Property(u"SVSchnittWinkelA", &C::GetSVSchnittWinkelA);
    c.Property(u"SVSchnittWinkelB", &C::GetSVSchnittWinkelB);
}

// Asking TypeOf for the class is what brings its description into the registry; RegisterK40 calls
// this within its phase.
void RegisterTypesOfTk40Abschnitt() { TypeOf<Tk40Abschnitt>(); }

} // namespace k40
