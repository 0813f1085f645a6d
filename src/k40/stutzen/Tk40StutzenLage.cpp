/*
 * Computes a nozzle's chamber data and its placement, one value per validator. A validator first
 * asks for its inputs and returns without setting AValid while one is pending, so the order of
 * calls follows from these requests. The list of chambers bounds the chamber index, which colour,
 * type and pass-through then rely on. For the placement, the distributor side gives a reference
 * matrix; the relative location multiplied by it gives the absolute location, and the rotation
 * joins in for the absolute matrix. Points are row vectors, so in a product of matrices the
 * leftmost acts first. The end cap test links both halves, as it needs the chamber index and the
 * absolute X.
 */
#include "k40/stutzen/Tk40Stutzen.h"

#include "k40/intf/Ik40AbschnKammer.h"
#include "k40/intf/Ik40AbschnKammerEnde.h"
#include "k40/intf/Ik40AbschnKammerEndeEndbodenVerDK.h"
#include "k40/intf/Ik40AbschnKammerEndeEndbodenVerRR.h"
#include "k40/intf/Ik40Abschnitt.h"
#include "k40/intf/Ik40Kammer.h"
#include "k40/intf/Ik40Product.h"
#include "k40/intf/Ik40SpindelHoehe.h"
#include "k40/intf/Ik40Verteiler.h"
#include "k40/kammer/Tk40KammerList.h"
#include "k40/stutzen/Tk40StutzenIntern.h"
#include "k40/stutzensegment/Tk40ArmaturSegment.h"
#include "k40/stutzensegment/Tk40BogenSegment.h"
#include "k40/stutzensegment/Tk40Bohrung.h"
#include "k40/stutzensegment/Tk40BohrungRundrohr.h"
#include "k40/stutzensegment/Tk40ReduzierungSegment.h"
#include "k40/stutzensegment/Tk40StuAbschluss.h"
#include "k40/stutzensegment/Tk40StuAnschluss.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLEnumSuperValue.h"
#include "nlib/core/TNLIO.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLObjectSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVColor.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVDoubleEnum.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVIntegerEnum.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSVString.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/core/UITypes.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLMeasure.h"
#include "nlib/graphics/TNLTextGraphic.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/math/TNLMatrix3D.h"
#include "nlib/math/TNLPosList.h"
#include "nlib/math/TNLRect2d.h"
#include "nlib/math/TNLSVMatrix3D.h"
#include "nlib/math/TNLSVPoint3D.h"
#include "nlib/occ/NLib5OccTypes.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"
#include "tdb40/TDB40ArmaturGrp.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40ParamGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/armatur/TDB40Armatur.h"
#include "tdb40/armatur/TDB40ArmaturGrpStandard.h"
#include "tdb40/armatur/TDB40Bedienelement.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/param/TDB40ParamValues.h"
#include "tdb40/productdef/TDB40ProductDefAutoStutzen.h"
#include "tdb40/productdef/TDB40ProductDefBase.h"
#include "tdb40/types/K40Constants.h"
#include "tdb40/types/K40EnumSuperValues.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/TDB40Constants.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/Tk40GraphicData2D.h"
#include "tdb40/types/Tk40Position3D.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <span>
#include <vector>

using namespace nlib;

namespace k40 {

// -- chamber assignment

void Tk40Stutzen::ValidateKammerIndexEnum(TNLSuperValue* ASender, bool& AValid)
{
    // The list is rebuilt from empty on each run. A return inside the loop leaves it half filled
    // but AValid unset, and the next run starts with Clear again.
    Ik40Product* product = ProductOrNil();
    FSVKammerIndexEnum->Clear();
    if (product) {
        TNLListNodeSuperValue* liste = product->GetSVKammerList();
        if (ASender->CheckAbort(liste))
            return;
        for (int32_t i = 0; i < liste->Count(); ++i) {
            Ik40Kammer* kammer = nullptr;
            if (!product->ValidGetKammerIntf(i, kammer))
                return;
            // A missing chamber is skipped, not renumbered: entries carry the list index i, so
            // chambers 0 and 2 without 1 give the values 0 and 2.
            if (!kammer)
                continue;
            // Both are copied into the entry below, so they have to be ready before it is added.
            if (ASender->CheckAbort({kammer->GetSVKammerName(), kammer->GetSVKammerColor()}))
                return;
            auto* item = FSVKammerIndexEnum->Add(i, kammer->GetSVKammerName()->TypedValue());
            if (item)
                item->SetFontColor(kammer->GetSVKammerColor()->TypedValue());
        }
    }
    // With one chamber or none there is nothing to choose.
    FSVKammerIndexEnum->SetEnabled(FSVKammerIndexEnum->GetCount() > 1);
    AValid = true;
}

// Keeps the index within the offered chambers. There is no early exit for a value written from
// outside, so an index entered by hand is checked against the list too.
void Tk40Stutzen::ValidateKammerIndex(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVKammerIndexEnum))
        return;
    if (FSVKammerIndexEnum->GetCount() > 0) {
        if (!FSVKammerIndexEnum->Contain(FSVKammerIndex->TypedValue())) {
            // This is the value of the first entry, not its position; it is above 0 when the
            // chambers before it were skipped.
            const int32_t neu = FSVKammerIndexEnum->GetTypedValue(0);
            FSVKammerIndex->SetTypedValue(neu);
            // The message counts chambers from 1: index 0 is reported as chamber 1.
            FSVKammerIndex->Question(u"Stutzen wird an Kammer \"%d\" angebunden.", {neu + 1});
        }
        AValid = true;
        return;
    }
    // Without chambers to choose from: the chamber the nozzle sits on, where that does not
    // rest on the index itself (on top and below); elsewhere the index stays.
    if (ASender->CheckAbort(FSVVerteilerSeite))
        return;
    const TNLSide seite = FSVVerteilerSeite->TypedValue();
    if (seite == TNLSide::Above || seite == TNLSide::Under) {
        Ik40Kammer* kammer = nullptr;
        if (!ValidGetAufsatzKammerIntf(kammer))
            return;
        // The index is read from the list node behind the interface. Without a chamber the cast
        // gives nullptr and the index keeps its value, still valid.
        if (auto* node = dynamic_cast<TNLCustomNode*>(kammer))
            FSVKammerIndex->SetTypedValue(node->Index());
    }
    AValid = true;
}

// Takes the colour of the chamber the nozzle connects to. Without such a chamber the previous
// colour stays and counts as valid, so dependents do not wait forever.
void Tk40Stutzen::ValidateKammerColor(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    Ik40Kammer* kammer = nullptr;
    if (!ValidGetAnschlussKammerIntf(kammer))
        return;
    if (kammer) {
        // The index is awaited along with the colour, so that no colour is taken while the choice
        // of chamber is still open.
        if (ASender->CheckAbort({kammer->GetSVKammerColor(), FSVKammerIndex}))
            return;
        FSVKammerColor->SetTypedValue(kammer->GetSVKammerColor()->TypedValue());
    }
    AValid = true;
}

// Works as for the colour: the connected chamber supplies the type, and without one the previous
// type stays valid.
void Tk40Stutzen::ValidateKammerTyp(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    Ik40Kammer* kammer = nullptr;
    if (!ValidGetAnschlussKammerIntf(kammer))
        return;
    if (kammer) {
        if (ASender->CheckAbort({kammer->GetSVKammerTyp(), FSVKammerIndex}))
            return;
        FSVKammerTyp->SetTypedValue(kammer->GetSVKammerTyp()->TypedValue());
    }
    AValid = true;
}

// Tells whether the nozzle has to pass other chambers to reach its own. Chambers count from the
// top, so with three of them index 2 passes two from above and none from below, while index 1
// gives true from both sides. From the front, the back and the end faces the result is false.
void Tk40Stutzen::ValidateKammerDurchf(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort({FSVVerteilerSeite, FSVKammerIndex}))
        return;
    bool durchf = false;
    const int32_t index = FSVKammerIndex->TypedValue();
    switch (FSVVerteilerSeite->TypedValue()) {
    case TNLSide::Above:
        durchf = index > 0;
        break;
    case TNLSide::Under:
        if (Ik40Product* product = ProductOrNil()) {
            TNLListNodeSuperValue* liste = product->GetSVKammerList();
            if (ASender->CheckAbort(liste))
                return;
            // The last chamber is the lowest and is reached from below directly: with three
            // chambers, index 1 gives 1 < 2, true, and index 2 gives 2 < 2, false.
            durchf = index < liste->Count() - 1;
        }
        break;
    default:
        break;
    }
    FSVKammerDurchf->SetTypedValue(durchf);
    AValid = true;
}

// The conditions are nested so that each input is requested only once the ones before it hold: a
// nozzle on top does not wait for an end cap. Wherever a condition fails, the result is false.
void Tk40Stutzen::ValidateRundrohrDirektMode(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort(FSVVerteilerSeite))
        return;
    bool direkt = false;
    if (IsStirnSeite(FSVVerteilerSeite->TypedValue())) {
        if (Ik40Product* product = ProductOrNil()) {
            if (ASender->CheckAbort(product->GetSVIsRundrohr()))
                return;
            if (product->GetSVIsRundrohr()->TypedValue()) {
                Ik40AbschnKammerEnde* ende = nullptr;
                if (!ValidGetAbschnKammerEndeIntf(ende))
                    return;
                // Only a round-tube end cap of the kind "Direkt" takes the nozzle directly.
                if (auto* rr = dynamic_cast<Ik40AbschnKammerEndeEndbodenVerRR*>(ende)) {
                    if (ASender->CheckAbort(rr->GetSVEndbodenRundrohrTyp()))
                        return;
                    direkt = rr->GetSVEndbodenRundrohrTyp()->TypedValue() == tdb40::Tk40EndbodenRundrohrTyp::Direkt;
                }
            }
        }
    }
    FSVRundrohrDirektMode->SetTypedValue(direkt);
    AValid = true;
}

// Tells whether the nozzle sits so close to a section end that the closure there covers it. It
// picks the nearer end, then the chamber, and compares the distance to that end with the reach of
// its closure.
void Tk40Stutzen::ValidateInEndbodenverschluss(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    Ik40Product* product = ProductOrNil();
    TNLSVBoolean* doppelkammer = product ? product->GetSVIsDoppelkammer() : nullptr;
    if (ASender->CheckAbort(doppelkammer))
        return;
    // Only the end caps of a double chamber close over nozzles near them.
    if (!doppelkammer || !doppelkammer->TypedValue()) {
        FSVInEndbodenverschluss->SetTypedValue(false);
        AValid = true;
        return;
    }
    Ik40Abschnitt* abschnitt = FindParentIntfOrNil<Ik40Abschnitt>();
    TNLSVDouble* laenge = abschnitt ? abschnitt->GetSVLaenge() : nullptr;
    if (ASender->CheckAbort({FSVVerteilerSeite, FSVKammerIndex, FSVAbsX, laenge}))
        return;
    const double x = FSVAbsX->TypedValue();
    const double l = ValueOr0(laenge);
    // Only the nearer end is examined. At a length of 2000, x = 150 belongs to the left end and x
    // = 1900 to the right; the exact middle, 1000, counts as right.
    const TNLSide ende = x < l / 2 ? TNLSide::Left : TNLSide::Right;
    int32_t kammerIndex = 0;
    // In a double chamber the side fixes the chamber on top (0) and below (1); only from the front
    // or back does the chosen index decide. Nozzles on the end faces leave through the default
    // with false.
    switch (FSVVerteilerSeite->TypedValue()) {
    case TNLSide::Above:
        kammerIndex = 0;
        break;
    case TNLSide::Under:
        kammerIndex = 1;
        break;
    case TNLSide::Front:
    case TNLSide::Behind:
        kammerIndex = FSVKammerIndex->TypedValue();
        break;
    default:
        FSVInEndbodenverschluss->SetTypedValue(false);
        AValid = true;
        return;
    }
    Ik40AbschnKammerEnde* kammerEnde = nullptr;
    // Wait while the end is pending; a section chamber without end closes nothing.
    if (!ValidGetAbschnKammerEndeIntf(kammerIndex, ende, kammerEnde))
        return;
    bool innen = false;
    // An end of another kind, or none, fails the cast and leaves innen false.
    if (auto* dk = dynamic_cast<Ik40AbschnKammerEndeEndbodenVerDK*>(kammerEnde)) {
        if (ASender->CheckAbort({dk->GetSVIsDKVerschluss(), dk->GetSVAbstandEndbodenverschluss()}))
            return;
        if (dk->GetSVIsDKVerschluss()->TypedValue()) {
            const double abstand = ende == TNLSide::Left ? x : l - x;
            // The limit itself is outside: with length 2000 and reach 120, x = 1900 gives 100 <
            // 120, inside, while x = 1880 gives 120 < 120, outside. An x beyond the section end
            // gives a negative distance and counts as inside.
            innen = abstand < dk->GetSVAbstandEndbodenverschluss()->TypedValue();
        }
    }
    FSVInEndbodenverschluss->SetTypedValue(innen);
    AValid = true;
}

// -- placement

void Tk40Stutzen::ValidateRefMat(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort(FSVVerteilerSeite))
        return;
    TNLMatrix3D m = TNLMatrix3D::Identity();
    // Sets the matrix by rows: the nozzle's x, y and z axes in product coordinates, then its
    // origin. A local point p lands at p.X * x + p.Y * y + p.Z * z + o. In each case below z
    // points outward from the surface and x, y, z stay right-handed; flipping a single axis would
    // mirror the nozzle.
    auto zeilen = [&m](TNLPoint3D x, TNLPoint3D y, TNLPoint3D z, TNLPoint3D o) {
        m.m11 = x.X, m.m12 = x.Y, m.m13 = x.Z, m.m14 = 0;
        m.m21 = y.X, m.m22 = y.Y, m.m23 = y.Z, m.m24 = 0;
        m.m31 = z.X, m.m32 = z.Y, m.m33 = z.Z, m.m34 = 0;
        m.m41 = o.X, m.m42 = o.Y, m.m43 = o.Z, m.m44 = 1;
    };
    // A value that is absent counts as 0, so without a product or chamber the frame keeps its
    // direction and only its origin falls back.
    auto wert = [](TNLSVDouble* v) { return v ? v->TypedValue() : 0.0; };
    Ik40Product* product = ProductOrNil();
    switch (FSVVerteilerSeite->TypedValue()) {
    case TNLSide::Above: {
        TNLSVDouble* hoehe = product ? product->GetSVKammerHoehe() : nullptr;
        if (ASender->CheckAbort(hoehe))
            return;
        zeilen({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, wert(hoehe)});
        break;
    }
    case TNLSide::Under:
        if (ASender->CheckAbort(AValid))
            return;
        // Half a turn about X: y flips together with z, so a RelY of 10 here leads to an AbsY of
        // -10.
        zeilen({1, 0, 0}, {0, -1, 0}, {0, 0, -1}, {0, 0, 0});
        break;
    case TNLSide::Front:
    case TNLSide::Behind: {
        Ik40Kammer* kammer = nullptr;
        if (!ValidGetAufsatzKammerIntf(kammer))
            return;
        const bool vorne = FSVVerteilerSeite->TypedValue() == TNLSide::Front;
        TNLSVDouble* y = kammer ? (vorne ? kammer->GetSVLowY() : kammer->GetSVHighY()) : nullptr;
        TNLSVDouble* z = kammer ? kammer->GetSVCenterZ() : nullptr;
        if (ASender->CheckAbort({y, z}))
            return;
        // The local y axis points up at the front and down at the back. With the chamber centre at
        // height 200, a RelY of 50 gives AbsZ 250 at the front and 150 at the back.
        if (vorne)
            zeilen({1, 0, 0}, {0, 0, 1}, {0, -1, 0}, {0, wert(y), wert(z)});
        else
            zeilen({1, 0, 0}, {0, 0, -1}, {0, 1, 0}, {0, wert(y), wert(z)});
        break;
    }
    case TNLSide::Left:
    case TNLSide::Right: {
        Ik40AbschnKammerEndeEndboden* ende = nullptr;
        if (!ValidGetAbschnKammerEndeEndbodenIntf(ende))
            return;
        TNLSVDouble* z = ende ? ende->GetSVCenterZ() : nullptr;
        TNLSVDouble* offset = ende ? ende->GetSVKammerOffset() : nullptr;
        if (ASender->CheckAbort({z, offset}))
            return;
        if (FSVVerteilerSeite->TypedValue() == TNLSide::Left) {
            // On the end faces local x runs vertically, up on the left and down on the right. The
            // offset moves the origin outward at either end: with length 2000 and offset 40 the
            // origins lie at X = -40 and X = 2040.
            zeilen({0, 0, 1}, {0, 1, 0}, {-1, 0, 0}, {-wert(offset), 0, wert(z)});
        } else {
            Ik40Abschnitt* abschnitt = FindParentIntfOrNil<Ik40Abschnitt>();
            TNLSVDouble* laenge = abschnitt ? abschnitt->GetSVLaenge() : nullptr;
            if (ASender->CheckAbort(laenge))
                return;
            zeilen({0, 0, -1}, {0, 1, 0}, {1, 0, 0}, {wert(laenge) + wert(offset), 0, wert(z)});
        }
        break;
    }
    }
    // A side without a case above keeps the identity, so relative and absolute coordinates then
    // coincide.
    FSVRefMat->SetTypedValue(m);
    AValid = true;
}

void Tk40Stutzen::ValidateRelX(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    // The computed default puts the nozzle at the origin of its side's frame; an offset written
    // from outside has already left above.
    FSVRelX->SetTypedValue(0);
    AValid = true;
}

void Tk40Stutzen::ValidateRelY(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid))
        return;
    FSVRelY->SetTypedValue(0);
    AValid = true;
}

void Tk40Stutzen::ValidateRelZ(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    FSVRelZ->SetTypedValue(0);
    AValid = true;
}

// Combines the three offsets into one point, still in the frame of the nozzle's side: RelZ is the
// distance outward from the surface, not a height.
void Tk40Stutzen::ValidateRelLoc(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort({FSVRelX, FSVRelY, FSVRelZ}))
        return;
    FSVRelLoc->SetTypedValue(TNLPoint3D(FSVRelX->TypedValue(), FSVRelY->TypedValue(), FSVRelZ->TypedValue()));
    AValid = true;
}

void Tk40Stutzen::ValidateRotA(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid))
        return;
    FSVRotA->SetTypedValue(0);
    AValid = true;
}

void Tk40Stutzen::ValidateRotB(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid))
        return;
    FSVRotB->SetTypedValue(0);
    AValid = true;
}

void Tk40Stutzen::ValidateRotC(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid))
        return;
    FSVRotC->SetTypedValue(0);
    AValid = true;
}

void Tk40Stutzen::ValidateRotMat(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort({FSVRotA, FSVRotB, FSVRotC}))
        return;
    // The angles are kept in degrees, while the rotation functions take radians: 90 becomes about
    // 1.571.
    const double f = std::numbers::pi / 180;
    // As row vectors meet the leftmost factor first, the nozzle turns about X, then Y, then Z,
    // each about the fixed axes of its side's frame. Changing the order changes the result as soon
    // as two angles are non-zero.
    FSVRotMat->SetTypedValue(TNLMatrix3D::CreateRotationX(FSVRotA->TypedValue() * f)
                             * TNLMatrix3D::CreateRotationY(FSVRotB->TypedValue() * f)
                             * TNLMatrix3D::CreateRotationZ(FSVRotC->TypedValue() * f));
    AValid = true;
}

void Tk40Stutzen::ValidateAbsLoc(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort({FSVRefMat, FSVRelLoc}))
        return;
    // The rotation plays no part here, since it turns the nozzle about this very point. On the
    // right end face with its origin at X = 2040, a RelLoc of (30, 0, 10) gives X = 2050 and a Z
    // 30 below the chamber end's centre.
    FSVAbsLoc->SetTypedValue(FSVRelLoc->TypedValue() * FSVRefMat->TypedValue());
    AValid = true;
}

void Tk40Stutzen::ValidateAbsMat(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort({FSVRefMat, FSVRotMat, FSVAbsLoc}))
        return;
    // The order matters: turn about the nozzle's own origin, shift within the side's frame, then
    // carry over into the product. With the shift before the rotation, the offset would swing
    // around the frame's origin and the nozzle would leave its place.
    FSVAbsMat->SetTypedValue((FSVRotMat->TypedValue() * TNLMatrix3D::CreateTranslation(FSVRelLoc->TypedValue()))
                             * FSVRefMat->TypedValue());
    AValid = true;
}

void Tk40Stutzen::ValidateAbsX(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort(FSVAbsLoc))
        return;
    // This is the position along the section, measured from its left end; the end cap test takes
    // its distances from it.
    FSVAbsX->SetTypedValue(FSVAbsLoc->TypedValue().X);
    AValid = true;
}

void Tk40Stutzen::ValidateAbsY(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort(FSVAbsLoc))
        return;
    FSVAbsY->SetTypedValue(FSVAbsLoc->TypedValue().Y);
    AValid = true;
}

void Tk40Stutzen::ValidateAbsZ(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort(FSVAbsLoc))
        return;
    FSVAbsZ->SetTypedValue(FSVAbsLoc->TypedValue().Z);
    AValid = true;
}

void Tk40Stutzen::ValidateAbstIsoVorne(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort(FSVVerteilerSeite))
        return;
    double abstand = 0;
    const TNLSide seite = FSVVerteilerSeite->TypedValue();
    // Only nozzles on top and below have a distance to the front; the other sides, and a nozzle
    // without a product, get 0.
    if (Ik40Product* product = ProductOrNil(); product && (seite == TNLSide::Above || seite == TNLSide::Under)) {
        if (ASender->CheckAbort({product->GetSVKammerBreite(), product->GetSVIsolierDicke(), FSVRelY}))
            return;
        // Half the chamber width leads from the centre to the chamber's front, then the insulation
        // is added. For a nozzle on top with width 200, insulation 50 and RelY 20 this is 100 + 50
        // + 20 = 170.
        abstand = product->GetSVKammerBreite()->TypedValue() / 2 + product->GetSVIsolierDicke()->TypedValue()
                  + FSVRelY->TypedValue();
    }
    FSVAbstIsoVorne->SetTypedValue(abstand);
    AValid = true;
}

void Tk40Stutzen::ValidateAbstIsoHinten(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort({FSVAbstIsoVorne, FSVRelY}))
        return;
    // The front distance contains RelY once with a plus; taking it off twice leaves it with a
    // minus. The example of 170 with RelY 20 gives 130, and both add up to 300, the width with
    // insulation on either side.
    FSVAbstIsoHinten->SetTypedValue(FSVAbstIsoVorne->TypedValue() - 2 * FSVRelY->TypedValue());
    AValid = true;
}

} // namespace k40
