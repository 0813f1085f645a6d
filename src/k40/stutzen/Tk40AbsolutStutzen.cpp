/*
 * Works out where a nozzle sits on a section of the distributor when the user gives a side, an
 * alignment and an offset along and across that side. The side decides which alignments are
 * offered and which extents bound the placement area; alignment, offset and extents then give RelX
 * and RelY. On an end face with a dished cap, RelX and the nozzle's diameter give an intersection
 * that supplies RelZ and RotB. Each value has its own validate handler, which passes the values it
 * reads to CheckAbort and returns without setting AValid when that reports true.
 */
#include "k40/stutzen/Tk40AbsolutStutzen.h"

#include "k40/calculate/Tk40CalcEndboden.h"
#include "k40/calculate/Tk40CalcKloepperbodenIntersection.h"
#include "k40/intf/Ik40AbschnKammer.h"
#include "k40/intf/Ik40AbschnKammerEnde.h"
#include "k40/intf/Ik40Abschnitt.h"
#include "k40/intf/Ik40Kammer.h"
#include "k40/intf/Ik40KammerList.h"
#include "k40/intf/Ik40Product.h"
#include "nlib/core/RttiHooks.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLEnumSuperValue.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSVSideEnum.h"
#include "nlib/util/Format.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/TDB40Constants.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <cmath>

using namespace nlib;

namespace k40 {

using tdb40::TPosAlign;

namespace {

// Left and Right are the two end faces of a section. On them the lengthwise direction is the
// height, on the other four sides it is the X axis, which is why texts, defaults and RelX all
// branch on this.
bool IsStirn(TNLSide ASide) { return ASide == TNLSide::Left || ASide == TNLSide::Right; }

/// Whether a computed value was written from outside the validation: it stands, valid.
bool SetFromOutside(TNLSuperValue* ASender, bool& AValid)
{
    // The computation goes on only for a value in auto mode that the user has not changed. In the
    // other cases AValid is already set here, so the caller has to return at once, or it would
    // overwrite the value that was written.
    if (ASender->AutoMode() && !ASender->IsUserChanged())
        return false;
    AValid = true;
    return true;
}

} // namespace

Tk40AbsolutStutzen::Tk40AbsolutStutzen(TNLCustomNode* parent) : Tk40Stutzen(parent)
{
    using V = Tk40AbsolutStutzen;
    // Binds a handler of this class to this object. The handlers for the side, RelX, RelY, RelZ,
    // RotB and the chamber pass-through are not bound here, because the constructor does not
    // create those values.
    auto ev = [this](void (V::*m)(TNLSuperValue*, bool&)) { return TNLValidateEvent(this, m); };
    FSVVerteilerSeiteEnum = new TNLSVSideEnum(this, ev(&V::ValidateVerteilerSeiteEnum));
    FSVKloepperbIntersec = new TNLActionSuperValue(this, ev(&V::ValidateKloepperbIntersec));
    FSVRelAlignLaengsEnum = new tdb40::TSVPosAlignEnum(this, ev(&V::ValidateRelAlignLaengsEnum));
    FSVRelAlignQuerEnum = new tdb40::TSVPosAlignEnum(this, ev(&V::ValidateRelAlignQuerEnum));
    // The next four values are the placement inputs. They alone get the extra true argument, and
    // their handlers ask CheckAutoMode before they write a default, where the extents below ask
    // SetFromOutside.
    FSVRelAlignLaengs = new tdb40::TSVPosAlign(this, ev(&V::ValidateRelAlignLaengs), true);
    FSVRelAlignQuer = new tdb40::TSVPosAlign(this, ev(&V::ValidateRelAlignQuer), true);
    FSVRelPosOffLaengs = new TNLSVDouble(this, ev(&V::ValidateRelPosOffLaengs), true);
    FSVRelPosOffQuer = new TNLSVDouble(this, ev(&V::ValidateRelPosOffQuer), true);
    FSVLowX = new TNLSVDouble(this, ev(&V::ValidateLowX));
    FSVLowZ = new TNLSVDouble(this, ev(&V::ValidateLowZ));
    FSVLowY = new TNLSVDouble(this, ev(&V::ValidateLowY));
    FSVHighX = new TNLSVDouble(this, ev(&V::ValidateHighX));
    FSVHighZ = new TNLSVDouble(this, ev(&V::ValidateHighZ));
    FSVHighY = new TNLSVDouble(this, ev(&V::ValidateHighY));
    FSVCenterX = new TNLSVDouble(this, ev(&V::ValidateCenterX));
    FSVCenterZ = new TNLSVDouble(this, ev(&V::ValidateCenterZ));
    FSVCenterY = new TNLSVDouble(this, ev(&V::ValidateCenterY));
}

// -- side

void Tk40AbsolutStutzen::ValidateVerteilerSeiteEnum(TNLSuperValue* ASender, bool& AValid)
{
    // A section end joined at an angle has no end face to carry a nozzle.
    Ik40Abschnitt* abschnitt = FindParentIntfOrNil<Ik40Abschnitt>();
    tdb40::Tk40SVAbschnVerknTyp* typA = abschnitt ? abschnitt->GetSVAbschnVerknTypA() : nullptr;
    tdb40::Tk40SVAbschnVerknTyp* typB = abschnitt ? abschnitt->GetSVAbschnVerknTypB() : nullptr;
    if (ASender->CheckAbort({typA, typB}))
        return;
    if (ASender->CheckAbort(AValid))
        return;
    // A missing section or joint type counts as not angled, so a nozzle without a section is
    // offered all six sides. With Winkel at end A only, the list holds five: above, under, front,
    // behind and right.
    const bool links = !typA || typA->TypedValue() != tdb40::Tk40AbschnVerknTyp::Winkel;
    const bool rechts = !typB || typB->TypedValue() != tdb40::Tk40AbschnVerknTyp::Winkel;
    // The order of the entries matters: ValidateVerteilerSeite falls back to entry 0, which is
    // Above and is offered whatever the joints are.
    FSVVerteilerSeiteEnum->Clear();
    for (TNLSide seite : {TNLSide::Above, TNLSide::Under, TNLSide::Front, TNLSide::Behind})
        FSVVerteilerSeiteEnum->Add(seite, tdb40::SideText(seite));
    if (links)
        FSVVerteilerSeiteEnum->Add(TNLSide::Left, tdb40::SideText(TNLSide::Left));
    if (rechts)
        FSVVerteilerSeiteEnum->Add(TNLSide::Right, tdb40::SideText(TNLSide::Right));
    AValid = true;
}

void Tk40AbsolutStutzen::ValidateVerteilerSeite(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVVerteilerSeiteEnum))
        return;
    // An empty list offers nothing to fall back on: the side stays as set.
    if (FSVVerteilerSeiteEnum->GetCount() == 0) {
        AValid = true;
        return;
    }
    // Example: a nozzle sits on Left and end A of its section becomes an angled joint. Left is
    // then no longer in the list, so error 101 names the old and the new side and the nozzle moves
    // to Above. A side that is still offered is left untouched.
    const TNLSide seite = SVVerteilerSeite()->TypedValue();
    if (!FSVVerteilerSeiteEnum->Contain(seite)) {
        const TNLSide neu = FSVVerteilerSeiteEnum->GetTypedValue(0);
        SVVerteilerSeite()->Error(101, u"Position=\"%s\" ist nicht möglich, und wird auf \"%s\" gesetzt.",
                                  {tdb40::SideText(seite), FSVVerteilerSeiteEnum->GetItemName(0)});
        SVVerteilerSeite()->SetTypedValue(neu);
    }
    AValid = true;
}

// -- alignment

void Tk40AbsolutStutzen::ValidateRelAlignLaengsEnum(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(SVVerteilerSeite()))
        return;
    if (ASender->CheckAbort(AValid))
        return;
    // The three keys are the same for each side and only their texts change. A stored paLow
    // therefore remains selectable when the side changes and reads "von Links" on a long side but
    // "von Unten" on an end face.
    const bool stirn = IsStirn(SVVerteilerSeite()->TypedValue());
    FSVRelAlignLaengsEnum->Clear();
    FSVRelAlignLaengsEnum->Add(TPosAlign::paLow, stirn ? QStringLiteral("von Unten") : QStringLiteral("von Links"));
    FSVRelAlignLaengsEnum->Add(TPosAlign::paCenter, QStringLiteral("von Mitte"));
    FSVRelAlignLaengsEnum->Add(TPosAlign::paHigh, stirn ? QStringLiteral("von Oben") : QStringLiteral("von Rechts"));
    AValid = true;
}

void Tk40AbsolutStutzen::ValidateRelAlignQuerEnum(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(SVVerteilerSeite()))
        return;
    if (ASender->CheckAbort(AValid))
        return;
    const TNLSide seite = SVVerteilerSeite()->TypedValue();
    // Across the front and the back runs the height, so the edges are bottom and top. On the
    // remaining sides, end faces included, it is the depth from front to back.
    const bool hoehe = seite == TNLSide::Front || seite == TNLSide::Behind;
    FSVRelAlignQuerEnum->Clear();
    FSVRelAlignQuerEnum->Add(TPosAlign::paLow, hoehe ? QStringLiteral("von Unten") : QStringLiteral("von Vorne"));
    FSVRelAlignQuerEnum->Add(TPosAlign::paCenter, QStringLiteral("von Mitte"));
    FSVRelAlignQuerEnum->Add(TPosAlign::paHigh, hoehe ? QStringLiteral("von Oben") : QStringLiteral("von Hinten"));
    AValid = true;
}

void Tk40AbsolutStutzen::ValidateRelAlignLaengs(TNLSuperValue* ASender, bool& AValid)
{
    // The auto mode is asked before the side, so an alignment the user has set stays as it is and
    // does not wait for the side to become valid.
    if (ASender->CheckAutoMode(AValid))
        return;
    if (ASender->CheckAbort(SVVerteilerSeite()))
        return;
    // With the default offset of 0 this puts a nozzle at the middle of an end face, where RelX
    // becomes 0, and at the left end of the section on the other sides.
    FSVRelAlignLaengs->SetTypedValue(IsStirn(SVVerteilerSeite()->TypedValue()) ? TPosAlign::paCenter : TPosAlign::paLow);
    AValid = true;
}

void Tk40AbsolutStutzen::ValidateRelAlignQuer(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid))
        return;
    // The middle suits each side, so this default needs no look at the side, unlike the lengthwise
    // one.
    FSVRelAlignQuer->SetTypedValue(TPosAlign::paCenter);
    AValid = true;
}

void Tk40AbsolutStutzen::ValidateRelPosOffLaengs(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid))
        return;
    FSVRelPosOffLaengs->SetTypedValue(0);
    AValid = true;
}

void Tk40AbsolutStutzen::ValidateRelPosOffQuer(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid))
        return;
    FSVRelPosOffQuer->SetTypedValue(0);
    AValid = true;
}

// -- extents of the placement area

void Tk40AbsolutStutzen::ValidateLowX(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    // X is counted from the start of the section, so the area runs from 0 to the section's length:
    // a length of 2000 gives a low of 0, a high of 2000 and a centre of 1000.
    FSVLowX->SetTypedValue(0);
    AValid = true;
}

void Tk40AbsolutStutzen::ValidateHighX(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    Ik40Abschnitt* abschnitt = FindParentIntfOrNil<Ik40Abschnitt>();
    TNLSVDouble* laenge = abschnitt ? abschnitt->GetSVLaenge() : nullptr;
    if (ASender->CheckAbort(laenge))
        return;
    // Without a section the length is 0 and the area shrinks to a single point in X.
    FSVHighX->SetTypedValue(laenge ? laenge->TypedValue() : 0.0);
    AValid = true;
}

void Tk40AbsolutStutzen::ValidateCenterX(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort({FSVLowX, FSVHighX}))
        return;
    // Taken from the two limits and not from the section, so a limit written from outside moves
    // the centre as well.
    FSVCenterX->SetTypedValue((FSVLowX->TypedValue() + FSVHighX->TypedValue()) / 2);
    AValid = true;
}

void Tk40AbsolutStutzen::ValidateHighY(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    // Without a chamber (none at that index) the area has no width.
    double breite = 0;
    Ik40Kammer* kammer = nullptr;
    // False means the chamber cannot be told yet, so the handler leaves without setting AValid.
    // True with a null chamber is an answer, and the width stays 0.
    if (!ValidGetAnschlussKammerIntf(kammer))
        return;
    if (kammer) {
        if (ASender->CheckAbort(kammer->GetSVBreite()))
            return;
        breite = kammer->GetSVBreite()->TypedValue();
    }
    // Y is measured from the middle of the chamber: a width of 300 gives a high of 150 and,
    // through ValidateLowY, a low of -150.
    FSVHighY->SetTypedValue(breite / 2);
    AValid = true;
}

void Tk40AbsolutStutzen::ValidateLowY(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort(FSVHighY))
        return;
    // Mirrors HighY and does not ask for the chamber again, so a HighY written from outside keeps
    // the area symmetric.
    FSVLowY->SetTypedValue(-FSVHighY->TypedValue());
    AValid = true;
}

void Tk40AbsolutStutzen::ValidateCenterY(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    // Fixed at the origin and not averaged as in X and Z, so it needs no other value.
    FSVCenterY->SetTypedValue(0);
    AValid = true;
}

void Tk40AbsolutStutzen::ValidateLowZ(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort(SVVerteilerSeite()))
        return;
    double z = 0;
    // Above and Under keep the lower limit 0. Front and Behind take it from the chamber at the
    // nozzle's index, the end faces from the chamber end. The chamber index is read only in the
    // case that uses it, so it cannot hold up the other sides.
    switch (SVVerteilerSeite()->TypedValue()) {
    case TNLSide::Above:
    case TNLSide::Under:
        break;
    case TNLSide::Front:
    case TNLSide::Behind: {
        if (ASender->CheckAbort(SVKammerIndex()))
            return;
        Ik40Kammer* kammer = nullptr;
        if (!ValidGetKammerIntf(SVKammerIndex()->TypedValue(), kammer))
            return;
        if (ASender->CheckAbort(kammer ? kammer->GetSVLowZ() : nullptr))
            return;
        z = kammer ? kammer->GetSVLowZ()->TypedValue() : 0.0;
        break;
    }
    case TNLSide::Left:
    case TNLSide::Right: {
        Ik40AbschnKammerEnde* ende = nullptr;
        if (!ValidGetAbschnKammerEndeIntf(ende))
            return;
        if (ASender->CheckAbort(ende ? ende->GetSVLowZ() : nullptr))
            return;
        z = ende ? ende->GetSVLowZ()->TypedValue() : 0.0;
        break;
    }
    }
    FSVLowZ->SetTypedValue(z);
    AValid = true;
}

void Tk40AbsolutStutzen::ValidateHighZ(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    Ik40Product* product = ProductOrNil();
    TNLListNodeSuperValue* kammerList = product ? product->GetSVKammerList() : nullptr;
    if (ASender->CheckAbort({SVVerteilerSeite(), kammerList}))
        return;
    double z = 0;
    // The counterpart to ValidateLowZ. Above takes the height of the whole chamber list, while
    // Under stays at 0, so there both limits coincide. Front and Behind use the connection
    // chamber, the same lookup as in ValidateHighY, and the end faces use the chamber end.
    switch (SVVerteilerSeite()->TypedValue()) {
    case TNLSide::Above: {
        // The list node has to implement Ik40KammerList to offer a total height; if it does not,
        // or there is no product, the height is 0.
        auto* liste = kammerList ? dynamic_cast<Ik40KammerList*>(kammerList->List()) : nullptr;
        TNLSVDouble* hoehe = liste ? liste->GetSVHoehe() : nullptr;
        if (ASender->CheckAbort(hoehe))
            return;
        z = hoehe ? hoehe->TypedValue() : 0.0;
        break;
    }
    case TNLSide::Under:
        break;
    case TNLSide::Front:
    case TNLSide::Behind: {
        Ik40Kammer* kammer = nullptr;
        if (!ValidGetAnschlussKammerIntf(kammer))
            return;
        if (ASender->CheckAbort(kammer ? kammer->GetSVHighZ() : nullptr))
            return;
        z = kammer ? kammer->GetSVHighZ()->TypedValue() : 0.0;
        break;
    }
    case TNLSide::Left:
    case TNLSide::Right: {
        Ik40AbschnKammerEnde* ende = nullptr;
        if (!ValidGetAbschnKammerEndeIntf(ende))
            return;
        if (ASender->CheckAbort(ende ? ende->GetSVHighZ() : nullptr))
            return;
        z = ende ? ende->GetSVHighZ()->TypedValue() : 0.0;
        break;
    }
    }
    FSVHighZ->SetTypedValue(z);
    AValid = true;
}

void Tk40AbsolutStutzen::ValidateCenterZ(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort({FSVLowZ, FSVHighZ}))
        return;
    // This middle is the zero point for RelX on the end faces and for RelY on the front and back.
    // Limits of 200 and 500 give 350.
    FSVCenterZ->SetTypedValue((FSVLowZ->TypedValue() + FSVHighZ->TypedValue()) / 2);
    AValid = true;
}

// -- position in the side's frame

void Tk40AbsolutStutzen::ValidateRelX(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort({SVVerteilerSeite(), FSVRelAlignLaengs, FSVRelPosOffLaengs}))
        return;
    // The offset is counted inwards from the chosen edge: added from the low edge, subtracted from
    // the high one. From the middle a positive offset goes towards the high edge.
    const double t = FSVRelPosOffLaengs->TypedValue();
    const TPosAlign align = FSVRelAlignLaengs->TypedValue();
    double x = 0;
    if (IsStirn(SVVerteilerSeite()->TypedValue())) {
        // Along an end face runs the height, measured from the middle of its range.
        if (ASender->CheckAbort({FSVLowZ, FSVHighZ, FSVCenterZ}))
            return;
        // With limits of 200 and 500 and an offset of 30 the middle is 350, so paLow gives -120,
        // paHigh gives 120 and paCenter gives 30.
        const double mitte = FSVCenterZ->TypedValue();
        x = align == TPosAlign::paLow    ? FSVLowZ->TypedValue() - mitte + t
            : align == TPosAlign::paHigh ? FSVHighZ->TypedValue() - mitte - t
                                         : t;
    } else {
        // Here X is used as it is, not relative to the middle. On a section of 2000 with an offset
        // of 100, paLow gives 100, paHigh gives 1900 and paCenter gives 1100. Only the extents of
        // the branch taken are read, so an end face does not depend on the section's length.
        if (ASender->CheckAbort({FSVLowX, FSVHighX, FSVCenterX}))
            return;
        x = align == TPosAlign::paLow    ? FSVLowX->TypedValue() + t
            : align == TPosAlign::paHigh ? FSVHighX->TypedValue() - t
                                         : FSVCenterX->TypedValue() + t;
    }
    SVRelX()->SetTypedValue(x);
    AValid = true;
}

void Tk40AbsolutStutzen::ValidateRelY(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort({SVVerteilerSeite(), FSVRelAlignQuer, FSVRelPosOffQuer}))
        return;
    const double t = FSVRelPosOffQuer->TypedValue();
    const TPosAlign align = FSVRelAlignQuer->TypedValue();
    const TNLSide seite = SVVerteilerSeite()->TypedValue();
    double y = 0;
    if (seite == TNLSide::Front || seite == TNLSide::Behind) {
        // Across a long side runs the height, from the middle of its range; seen from
        // behind the direction is mirrored.
        if (ASender->CheckAbort({FSVLowZ, FSVHighZ, FSVCenterZ}))
            return;
        // With limits of 200 and 500 and an offset of 30, tief is -120 and hoch is 120. On the
        // front paLow yields -120, on the back 120; from the middle the results are 30 and -30.
        // Thus "von Unten" means the bottom edge on both sides.
        const double tief = FSVLowZ->TypedValue() - FSVCenterZ->TypedValue() + t;
        const double hoch = FSVHighZ->TypedValue() - FSVCenterZ->TypedValue() - t;
        const bool vorne = seite == TNLSide::Front;
        y = align == TPosAlign::paLow    ? (vorne ? tief : hoch)
            : align == TPosAlign::paHigh ? (vorne ? hoch : tief)
                                         : (vorne ? t : -t);
    } else {
        if (ASender->CheckAbort({FSVLowY, FSVHighY, FSVCenterY}))
            return;
        const double tief = FSVLowY->TypedValue() + t;
        const double hoch = FSVHighY->TypedValue() - t;
        const double mitte = FSVCenterY->TypedValue();
        // Under and the right end face are seen from the opposite direction: mirrored.
        const bool gespiegelt = seite == TNLSide::Under || seite == TNLSide::Right;
        // Mirroring swaps the edges and turns the offset round. For a width of 300 and an offset
        // of 20, paLow gives -130 on Above but 130 on Under, paHigh the reverse, and paCenter
        // gives 20 and -20. "von Vorne" so names the same edge of the distributor on each of these
        // sides.
        if (!gespiegelt)
            y = align == TPosAlign::paLow ? tief : align == TPosAlign::paHigh ? hoch : mitte + t;
        else
            y = align == TPosAlign::paLow    ? FSVHighY->TypedValue() - t
                : align == TPosAlign::paHigh ? FSVLowY->TypedValue() + t
                                             : mitte - t;
    }
    SVRelY()->SetTypedValue(y);
    AValid = true;
}

// -- dished round end cap

void Tk40AbsolutStutzen::ValidateKloepperbIntersec(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(SVVerteilerSeite()))
        return;
    // A nozzle that has left the end face must lose its old intersection, because ValidateRelZ and
    // ValidateRotB use whatever action they find here. RelX and the dimension are not read on this
    // path.
    if (!IsStirn(SVVerteilerSeite()->TypedValue())) {
        if (FSVKloepperbIntersec->Action())
            FSVKloepperbIntersec->SetAction(nullptr);
        AValid = true;
        return;
    }
    // An end face without an end cap (another kind of chamber end) has no head to meet: no
    // intersection, as for a flat cap, rather than a change that can never be resolved.
    Ik40AbschnKammerEndeEndboden* ende = nullptr;
    // As with the chambers, false leaves the value unresolved, while true with a null end leads on
    // to the branch without an intersection.
    if (!ValidGetAbschnKammerEndeEndbodenIntf(ende))
        return;
    TNLActionSuperValue* endboden = ende ? ende->GetSVCalcEndboden() : nullptr;
    if (ASender->CheckAbort({SVRelX(), SVDimension(), endboden}))
        return;
    if (ASender->CheckAbort(AValid))
        return;
    // The action has to be the round tube end cap calculation for a dished head to exist. Another
    // kind of action, or none, gives null here and the intersection is removed below.
    auto* calc = endboden ? dynamic_cast<Tk40CalcRundrohrEndboden*>(endboden->Action()) : nullptr;
    if (calc) {
        // A nozzle without a dimension is calculated with a diameter of 0. Of the position only
        // RelX, the offset along the height, enters the intersection; RelY plays no part.
        tdb40::TCustomDimension* dim = SVDimension()->TypedObject();
        FSVKloepperbIntersec->SetAction(new Tk40CalcKloepperbodenIntersection(
            this, SVRelX()->TypedValue(), dim ? dim->Durchm() : 0.0, calc->Endboden()));
    } else if (FSVKloepperbIntersec->Action()) {
        FSVKloepperbIntersec->SetAction(nullptr);
    }
    AValid = true;
}

void Tk40AbsolutStutzen::ValidateRelZ(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort(FSVKloepperbIntersec))
        return;
    // The action is set only for an end face with a dished cap, so for all other nozzles the cast
    // gives null and the base class decides. An offset within 1e-12 counts as lying on the axis
    // and gives exactly 0 in place of the calculated Z.
    if (auto* schnitt = dynamic_cast<Tk40CalcKloepperbodenIntersection*>(FSVKloepperbIntersec->Action())) {
        // On the head's axis the nozzle stands on the apex.
        SVRelZ()->SetTypedValue(std::abs(schnitt->PosOffset()) <= 1e-12 ? 0.0 : schnitt->IntersectPoint().Z);
        AValid = true;
        return;
    }
    Tk40Stutzen::ValidateRelZ(ASender, AValid);
}

void Tk40AbsolutStutzen::ValidateRotB(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVKloepperbIntersec))
        return;
    if (auto* schnitt = dynamic_cast<Tk40CalcKloepperbodenIntersection*>(FSVKloepperbIntersec->Action())) {
        // Angles above 180 degrees are turned into the equal negative angle: 350 becomes -10,
        // while 180 stays 180. The nozzle thus tilts by the small angle and not almost a full
        // turn.
        double d = schnitt->Direction().GetDeg();
        if (d > 180)
            d -= 360;
        SVRotB()->SetTypedValue(d);
        AValid = true;
        return;
    }
    Tk40Stutzen::ValidateRotB(ASender, AValid);
}

// -- chambers passed through

void Tk40AbsolutStutzen::ValidateKammerDurchf(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort(SVVerteilerSeite()))
        return;
    const TNLSide seite = SVVerteilerSeite()->TypedValue();
    Ik40Abschnitt* abschnitt = FindParentIntfOrNil<Ik40Abschnitt>();
    // Only a nozzle on top or underneath can run through other chambers on its way. For the other
    // sides, or without a section, the answer is false, and neither the chamber list nor the X
    // position is read.
    if ((seite != TNLSide::Above && seite != TNLSide::Under) || !abschnitt) {
        SVKammerDurchf()->SetTypedValue(false);
        AValid = true;
        return;
    }
    TNLListNodeSuperValue* liste = abschnitt->GetSVAbschnKammerList();
    if (ASender->CheckAbort({liste, SVAbsX(), SVKammerIndex()}))
        return;
    // If the list does not offer this interface, each position below yields no chamber and the
    // result is false.
    auto* kammern = dynamic_cast<Ik40AbschnKammerList*>(liste->List());
    const int32_t anzahl = liste->Count();
    const int32_t k = SVKammerIndex()->TypedValue();
    const double x = SVAbsX()->TypedValue();
    // Above the chambers 1..k are tested, under count-2 down to k: the nozzle's own chamber
    // counts, the outermost chamber of the stack does not.
    std::vector<int32_t> positionen;
    // Example with four chambers and index 2: from above the positions 1 and 2 are tested, from
    // underneath only 2. With index 1 it is 1 from above, and 2 then 1 from underneath. Index 0
    // from above or 3 from underneath leaves the list empty, so nothing is passed through.
    if (seite == TNLSide::Above)
        for (int32_t i = 1; i <= k; ++i)
            positionen.push_back(i);
    else
        for (int32_t i = anzahl - 2; i >= k; --i)
            positionen.push_back(i);
    bool durchf = false;
    for (int32_t i : positionen) {
        // The index comes from another value and may not fit the section's current list, so
        // positions outside it are skipped and not looked up.
        Ik40AbschnKammer* kammer = kammern && i >= 0 && i < anzahl ? kammern->GetAbschnKammerIntf(i) : nullptr;
        if (!kammer)
            continue;
        // The limits are requested chamber by chamber and the loop ends at the first hit, so
        // chambers after it are not waited for.
        if (ASender->CheckAbort({kammer->GetSVMinAnschlussXPos(), kammer->GetSVMaxAnschlussXPos()}))
            return;
        // Both limits belong to the range: with 100 to 400 a nozzle at 100 or at 400 still passes
        // through.
        if (kammer->GetSVMinAnschlussXPos()->TypedValue() <= x && x <= kammer->GetSVMaxAnschlussXPos()->TypedValue()) {
            durchf = true;
            break;
        }
    }
    SVKammerDurchf()->SetTypedValue(durchf);
    AValid = true;
}

// -- texts and cells

QString Tk40AbsolutStutzen::GetRelAlignLaengsText() const
{
    // The text comes from the list, so it follows the side. It is empty when the list does not
    // hold the current alignment.
    const int32_t i = FSVRelAlignLaengsEnum->IndexOf(FSVRelAlignLaengs->TypedValue());
    return i < 0 ? QString() : FSVRelAlignLaengsEnum->GetItemName(i);
}

// Shown without decimals or unit, so 12.4 appears as "12"; the stored offset keeps its full
// precision.
QString Tk40AbsolutStutzen::GetRelPosOffLaengsText() const { return Format(u"%.0f", {FSVRelPosOffLaengs->TypedValue()}); }

// The columns answered here must agree with GetCellEnumSuperValue, which supplies the choices for
// the same two values. The rest is left to the base class.
TNLSuperValue* Tk40AbsolutStutzen::GetCellSuperValue(tdb40::Tk40StutzenColumnTyp AColumn) const
{
    using C = tdb40::Tk40StutzenColumnTyp;
    switch (AColumn) {
    case C::VerteilerSeite:
        return SVVerteilerSeite();
    case C::Ausrichtung:
        return FSVRelAlignLaengs;
    default:
        return Tk40Stutzen::GetCellSuperValue(AColumn);
    }
}

TNLEnumSuperValue* Tk40AbsolutStutzen::GetCellEnumSuperValue(tdb40::Tk40StutzenColumnTyp AColumn) const
{
    using C = tdb40::Tk40StutzenColumnTyp;
    switch (AColumn) {
    case C::VerteilerSeite:
        return FSVVerteilerSeiteEnum;
    case C::Ausrichtung:
        return FSVRelAlignLaengsEnum;
    default:
        return Tk40Stutzen::GetCellEnumSuperValue(AColumn);
    }
}

// Alignment and offset are the columns whose auto mode this class answers. SetCellAutoMode has to
// switch the same value for the same column, otherwise a cell would show one state and change
// another.
bool Tk40AbsolutStutzen::GetCellAutoMode(tdb40::Tk40StutzenColumnTyp AColumn) const
{
    using C = tdb40::Tk40StutzenColumnTyp;
    switch (AColumn) {
    case C::Ausrichtung:
        return FSVRelAlignLaengs->AutoMode();
    case C::PosOffset:
        return FSVRelPosOffLaengs->AutoMode();
    default:
        return Tk40Stutzen::GetCellAutoMode(AColumn);
    }
}

void Tk40AbsolutStutzen::SetCellAutoMode(tdb40::Tk40StutzenColumnTyp AColumn, bool AValue)
{
    using C = tdb40::Tk40StutzenColumnTyp;
    switch (AColumn) {
    case C::Ausrichtung:
        FSVRelAlignLaengs->SetAutoMode(AValue);
        break;
    case C::PosOffset:
        FSVRelPosOffLaengs->SetAutoMode(AValue);
        break;
    default:
        Tk40Stutzen::SetCellAutoMode(AColumn, AValue);
        break;
    }
}

namespace {

// A template because the builder's type depends on the property registered. The caption serves for
// both caption arguments, and the category keeps the heights in one group.
template<class B>
void HoeheAttributes(B& p, QStringView caption, bool readOnly)
{
    p.template Attr<CaptionAttribute>(caption, caption)
        .template Attr<CategoryAttribute>(u"Höhe", 180)
        .template Attr<FormatAttribute>(u"0.00 mm");
    if (readOnly)
        p.template Attr<ReadOnlyAttribute>();
}

// Gives the intermediate results, such as extents and choice lists, one shared category and makes
// them read-only, as they are computed by the handlers and not entered.
template<class B>
void DebugAttributes(B& p)
{
    p.template Attr<ReadOnlyAttribute>().template Attr<DebugEditAttribute>(999).template Attr<CategoryAttribute>(u"DEBUG", 999);
}

} // namespace

void Tk40AbsolutStutzen::RTTI_Lookup_SVRelAlignLaengs(QStringList& AList) { nlib::FillItemNames(FSVRelAlignLaengsEnum, AList); }

void Tk40AbsolutStutzen::RTTI_Lookup_SVRelAlignQuer(QStringList& AList) { nlib::FillItemNames(FSVRelAlignQuerEnum, AList); }

NL_REGISTER_CLASS(Tk40AbsolutStutzen, "K40.Stutzen.Absolut")
{
    // These names are the prefix RTTI_Lookup_ plus the name of the property registered below, so
    // rename both together.
    c.Method(u"RTTI_Lookup_SVRelAlignQuer", &Tk40AbsolutStutzen::RTTI_Lookup_SVRelAlignQuer);
    c.Method(u"RTTI_Lookup_SVRelAlignLaengs", &Tk40AbsolutStutzen::RTTI_Lookup_SVRelAlignLaengs);
    using C = Tk40AbsolutStutzen;
    // Lists all values the constructor creates; a new value needs an entry in both places.
    c.Field(u"FSVVerteilerSeiteEnum", &C::FSVVerteilerSeiteEnum).IO();
    c.Field(u"FSVKloepperbIntersec", &C::FSVKloepperbIntersec).IO();
    c.Field(u"FSVRelAlignLaengsEnum", &C::FSVRelAlignLaengsEnum).IO();
    c.Field(u"FSVRelAlignQuerEnum", &C::FSVRelAlignQuerEnum).IO();
    c.Field(u"FSVRelAlignLaengs", &C::FSVRelAlignLaengs).IO();
    c.Field(u"FSVRelAlignQuer", &C::FSVRelAlignQuer).IO();
    c.Field(u"FSVRelPosOffLaengs", &C::FSVRelPosOffLaengs).IO();
    c.Field(u"FSVRelPosOffQuer", &C::FSVRelPosOffQuer).IO();
    c.Field(u"FSVLowX", &C::FSVLowX).IO();
    c.Field(u"FSVLowZ", &C::FSVLowZ).IO();
    c.Field(u"FSVLowY", &C::FSVLowY).IO();
    c.Field(u"FSVHighX", &C::FSVHighX).IO();
    c.Field(u"FSVHighZ", &C::FSVHighZ).IO();
    c.Field(u"FSVHighY", &C::FSVHighY).IO();
    c.Field(u"FSVCenterX", &C::FSVCenterX).IO();
    c.Field(u"FSVCenterZ", &C::FSVCenterZ).IO();
    c.Field(u"FSVCenterY", &C::FSVCenterY).IO();

    c.Property(u"SVVerteilerSeiteEnum", &C::SVVerteilerSeiteEnum);
    c.Property(u"SVRelAlignLaengs", &C::SVRelAlignLaengs)
        .Attr<CaptionAttribute>(u"Längs Ausrichtung", u"Längs Ausrichtung")
        .Attr<CategoryAttribute>(u"Position", 190);
    c.Property(u"SVRelPosOffLaengs", &C::SVRelPosOffLaengs)
        .Attr<CaptionAttribute>(u"Längs Offset", u"Längs Offset")
        .Attr<CategoryAttribute>(u"Position", 190)
        .Attr<FormatAttribute>(u"0.00 mm");
    c.Property(u"SVRelAlignQuer", &C::SVRelAlignQuer)
        .Attr<CaptionAttribute>(u"Quer Ausrichtung", u"Quer Ausrichtung")
        .Attr<CategoryAttribute>(u"Position", 190);
    c.Property(u"SVRelPosOffQuer", &C::SVRelPosOffQuer)
        .Attr<CaptionAttribute>(u"Quer Offset", u"Quer Offset")
        .Attr<CategoryAttribute>(u"Position", 190)
        .Attr<FormatAttribute>(u"0.00 mm");
    {
        // Of the height properties the three partial minimums, for nozzle, valve and TypQ mounting
        // distance, are read-only. The absolute and total minimum, the target and the actual
        // height can be edited.
        auto p = c.Property(u"SVAbsMinHoehe", &C::SVAbsMinHoehe);
        HoeheAttributes(p, u"Absolute Mindesthöhe", false);
    }
    {
        auto p = c.Property(u"SVMinHoeheStu", &C::SVMinHoeheStu);
        HoeheAttributes(p, u"Min. Höhe Stutzen", true);
    }
    {
        auto p = c.Property(u"SVMinHoeheArm", &C::SVMinHoeheArm);
        HoeheAttributes(p, u"Min. Höhe Armatur", true);
    }
    {
        auto p = c.Property(u"SVMinHoeheTypQMontage", &C::SVMinHoeheTypQMontage);
        HoeheAttributes(p, u"Min. Höhe TypQ Montageabstand", true);
    }
    {
        auto p = c.Property(u"SVMinHoehe", &C::SVMinHoehe);
        HoeheAttributes(p, u"Min. Höhe Gesamt", false);
    }
    {
        auto p = c.Property(u"SVSollHoehe", &C::SVSollHoehe);
        HoeheAttributes(p, u"Soll Höhe", false);
    }
    {
        auto p = c.Property(u"SVIstHoehe", &C::SVIstHoehe);
        HoeheAttributes(p, u"Ist Höhe", false);
    }
    {
        // From here on only computed helper values follow, each in its own block so that the name
        // p can be used again.
        auto p = c.Property(u"SVKloepperbIntersec", &C::SVKloepperbIntersec);
        DebugAttributes(p);
    }
    {
        auto p = c.Property(u"SVRelAlignLaengsEnum", &C::SVRelAlignLaengsEnum);
        DebugAttributes(p);
    }
    {
        auto p = c.Property(u"SVRelAlignQuerEnum", &C::SVRelAlignQuerEnum);
        DebugAttributes(p);
    }
    {
        auto p = c.Property(u"SVLowX", &C::SVLowX);
        DebugAttributes(p);
    }
    {
        auto p = c.Property(u"SVLowZ", &C::SVLowZ);
        DebugAttributes(p);
    }
    {
        auto p = c.Property(u"SVLowY", &C::SVLowY);
        DebugAttributes(p);
    }
    {
        auto p = c.Property(u"SVHighX", &C::SVHighX);
        DebugAttributes(p);
    }
    {
        auto p = c.Property(u"SVHighZ", &C::SVHighZ);
        DebugAttributes(p);
    }
    {
        auto p = c.Property(u"SVHighY", &C::SVHighY);
        DebugAttributes(p);
    }
    {
        auto p = c.Property(u"SVCenterX", &C::SVCenterX);
        DebugAttributes(p);
    }
    {
        auto p = c.Property(u"SVCenterZ", &C::SVCenterZ);
        DebugAttributes(p);
    }
    {
        auto p = c.Property(u"SVCenterY", &C::SVCenterY);
        DebugAttributes(p);
    }
}

void RegisterTypesOfTk40AbsolutStutzen() { TypeOf<Tk40AbsolutStutzen>(); }

} // namespace k40
