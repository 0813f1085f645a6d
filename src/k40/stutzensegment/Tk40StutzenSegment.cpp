/*
 * Computes the values shared by the segments of a nozzle's chain and places their 2-D drawings.
 * Sizes travel backwards, from the next segment's end A to this end B, while placement travels
 * forwards, from the previous matrix B through matrix A and the length to this matrix B. Positions
 * come from the matrices, and the end-to-end distance from the positions. A handler that depends
 * on other values asks CheckAbort about them first, reads them after that and sets AValid last;
 * leaving early means no result was stored. Questions about chambers and bores are passed on to
 * the nozzle, and the drawing code uses the finished positions.
 */
#include "k40/stutzensegment/Tk40StutzenSegment.h"

#include "k40/calculate/Tk40Calculate.h"
#include "k40/intf/Ik40Product.h"
#include "k40/intf/Ik40Stutzen.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLObjectSuperValue.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/math/TNLSVMatrix3D.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "nlib/util/Exception.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "k40/stutzensegment/Tk40BohrungRundrohr.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/Tk40GraphicData2D.h"
#include "tdb40/types/Tk40Position3D.h"

#include <cmath>
#include <numbers>

using namespace nlib;

namespace k40 {

// Each value is created with this segment as its first argument and is tied to the handler that
// fills it. The handlers are bound through member pointers, so a virtual one runs the subclass
// override although the base method is named here; ValidateDistanceAB is not virtual and stays the
// same for all segments.
Tk40StutzenSegment::Tk40StutzenSegment(TNLCustomNode* parent)
    : TNLCustomNode(parent),
      FSVDurchmA(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40StutzenSegment::ValidateDurchmA))),
      FSVWandstA(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40StutzenSegment::ValidateWandstA))),
      FSVDurchmB(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40StutzenSegment::ValidateDurchmB))),
      FSVWandstB(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40StutzenSegment::ValidateWandstB))),
      FSVIstLaenge(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40StutzenSegment::ValidateIstLaenge))),
      FSVKammerTyp(new tdb40::TSVKammerTyp(this, TNLValidateEvent(this, &Tk40StutzenSegment::ValidateKammerTyp),
                                           QStringLiteral("Kammertyp"))),
      FSVKammerIndex(new TNLSVInteger(this, TNLValidateEvent(this, &Tk40StutzenSegment::ValidateKammerIndex))),
      FSVMatrixA(new TNLSVMatrix3D(this, TNLValidateEvent(this, &Tk40StutzenSegment::ValidateMatrixA))),
      FSVMatrixB(new TNLSVMatrix3D(this, TNLValidateEvent(this, &Tk40StutzenSegment::ValidateMatrixB))),
      FSVPositionA(new tdb40::Tk40SVPosition3D(this, TNLValidateEvent(this, &Tk40StutzenSegment::ValidatePositionA),
                                               QStringLiteral("Position A"))),
      FSVPositionB(new tdb40::Tk40SVPosition3D(this, TNLValidateEvent(this, &Tk40StutzenSegment::ValidatePositionB),
                                               QStringLiteral("Position B"))),
      FSVDistanceAB(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40StutzenSegment::ValidateDistanceAB))),
      FSVSattelHoehe(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40StutzenSegment::ValidateSattelHoehe),
                                     QStringLiteral("SattelHoehe"))),
      FSVSattelFertigungOffset(new TNLSVDouble(this,
                                               TNLValidateEvent(this, &Tk40StutzenSegment::ValidateSattelFertigungOffset),
                                               QStringLiteral("SattelFertigungOffset"))),
      FSVLichtesVolumen(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40StutzenSegment::ValidateLichtesVolumen))),
      FSVAussenFlaeche(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40StutzenSegment::ValidateAussenFlaeche)))
{
}

// The methods below use the result straight away, so a segment must hang under a nozzle before its
// name, values or lookups are asked for.
Ik40Stutzen* Tk40StutzenSegment::Stutzen() const { return FindParentIntf<Ik40Stutzen>(); }

Ik40Product* Tk40StutzenSegment::Product() const { return FindParentIntf<Ik40Product>(); }

// The base short name is empty, so without an override a nozzle captioned "N1" gives "N1.".
QString Tk40StutzenSegment::GetName() { return Stutzen()->GetCaptionLong() + u'.' + GetShortName(); }

int32_t Tk40StutzenSegment::KammerBrushID() const { return Stutzen()->GetKammerBrushID(); }

tdb40::TTDBRoot* Tk40StutzenSegment::TDBRoot() const { return Product()->GetTDBRoot(); }

namespace {

// Cross-cast from the nozzle's interface to its node side, which is needed to reach the child list
// through GetItem and GetCount.
TNLCustomNode* StutzenNode(Ik40Stutzen* stutzen) { return dynamic_cast<TNLCustomNode*>(stutzen); }

} // namespace

// Walks the child list itself and ignores validity, unlike ValidGetPrevSegment, which asks the
// nozzle's segment values. At index 0 the loop does not run and the result is null.
Tk40StutzenSegment* Tk40StutzenSegment::PrevSegment() const
{
    TNLCustomNode* stutzen = StutzenNode(Stutzen());
    for (int32_t i = Index() - 1; i >= 0; --i)
        if (auto* segment = dynamic_cast<Tk40StutzenSegment*>(stutzen->GetItem(i)))
            return segment;
    return nullptr;
}

Tk40StutzenSegment* Tk40StutzenSegment::NextSegment() const
{
    TNLCustomNode* stutzen = StutzenNode(Stutzen());
    const int32_t index = Index();
    // With an index of -1 the loop would start at 0 and report the first child as the successor.
    // PrevSegment needs no such test, because it would start at -2 and stop at once.
    if (index < 0)
        return nullptr;
    for (int32_t i = index + 1; i < stutzen->GetCount(); ++i)
        if (auto* segment = dynamic_cast<Tk40StutzenSegment*>(stutzen->GetItem(i)))
            return segment;
    return nullptr;
}

namespace {

/// One step of the walk over the segment values: false with `done` while the value is
/// invalid; true with `done` and the segment when it holds one; true without `done` to go on.
bool SegmentValueStep(TNLSuperValue* value, Tk40StutzenSegment*& ASegment, bool& done)
{
    // A null slot or a value that holds no object fails this cast and is passed over like an empty
    // one.
    auto* objectValue = dynamic_cast<TNLObjectSuperValue*>(value);
    if (!objectValue)
        return true;
    // An invalid slot may still turn out to hold the neighbour, so the walk has to stop here;
    // going on could return a segment further away.
    if (objectValue->IsInvalid()) {
        done = true;
        return false;
    }
    // A valid value that is empty or holds some other object leaves done false, and the caller
    // tries the next slot.
    if (auto* segment = dynamic_cast<Tk40StutzenSegment*>(objectValue->UntypedObject())) {
        ASegment = segment;
        done = true;
    }
    return true;
}

} // namespace

// The result has three cases: false means the neighbour cannot be told yet, true with a segment
// names it, and true with null means there is none. Callers must therefore test the return value
// before they take null as the start of the chain.
bool Tk40StutzenSegment::ValidGetPrevSegment(Tk40StutzenSegment*& ASegment) const
{
    ASegment = nullptr;
    Ik40Stutzen* stutzen = Stutzen();
    for (int32_t i = Index() - 1; i >= 0; --i) {
        bool done = false;
        const bool valid = SegmentValueStep(stutzen->GetSegmentSuperValue(i), ASegment, done);
        if (done)
            return valid;
    }
    return true;
}

bool Tk40StutzenSegment::ValidGetNextSegment(Tk40StutzenSegment*& ASegment) const
{
    ASegment = nullptr;
    Ik40Stutzen* stutzen = Stutzen();
    const int32_t index = Index();
    if (index < 0)
        return true;
    // Runs over the nozzle's slots rather than its child count. With six slots, a segment at index
    // 2 tries 3, 4 and 5.
    for (int32_t i = index + 1; i < cStutzenSegmentCount; ++i) {
        bool done = false;
        const bool valid = SegmentValueStep(stutzen->GetSegmentSuperValue(i), ASegment, done);
        if (done)
            return valid;
    }
    return true;
}

// The base has no size of its own and reports 0, which depends on no other value, so there is
// nothing to check first. The previous segment reads this value for its end B.
void Tk40StutzenSegment::ValidateDurchmA(TNLSuperValue*, bool& AValid)
{
    FSVDurchmA->SetTypedValue(0);
    AValid = true;
}

void Tk40StutzenSegment::ValidateWandstA(TNLSuperValue*, bool& AValid)
{
    FSVWandstA->SetTypedValue(0);
    AValid = true;
}

// Serves both end B sizes; the member pointer picks which end A value of the next segment is read.
// If that segment's diameter is 60, this end B gets 60, and with no next segment it gets 0. When
// the neighbour or its value is not ready, it returns without storing anything or setting AValid.
void Tk40StutzenSegment::CopyFromNext(TNLSuperValue* ASender, bool& AValid, TNLSVDouble* (Tk40StutzenSegment::*AValue)() const)
{
    Tk40StutzenSegment* next = nullptr;
    if (!ValidGetNextSegment(next))
        return;
    double value = 0;
    if (next) {
        TNLSVDouble* input = (next->*AValue)();
        if (ASender->CheckAbort(input))
            return;
        value = input->TypedValue();
    }
    // The downcast relies on the sender being a TNLSVDouble, which holds for the diameter and wall
    // values whose handlers call this.
    static_cast<TNLSVDouble*>(ASender)->SetTypedValue(value);
    AValid = true;
}

void Tk40StutzenSegment::ValidateDurchmB(TNLSuperValue* ASender, bool& AValid)
{
    CopyFromNext(ASender, AValid, &Tk40StutzenSegment::SVDurchmA);
}

void Tk40StutzenSegment::ValidateWandstB(TNLSuperValue* ASender, bool& AValid)
{
    CopyFromNext(ASender, AValid, &Tk40StutzenSegment::SVWandstA);
}

// With the base length of 0, matrix B equals matrix A and both ends coincide, so the segment takes
// no room in the chain.
void Tk40StutzenSegment::ValidateIstLaenge(TNLSuperValue*, bool& AValid)
{
    FSVIstLaenge->SetTypedValue(0);
    AValid = true;
}

// The chamber type is taken over from the nozzle, so segments using this handler agree with it;
// the chamber index below works the same way.
void Tk40StutzenSegment::ValidateKammerTyp(TNLSuperValue* ASender, bool& AValid)
{
    tdb40::TSVKammerTyp* input = Stutzen()->GetSVKammerTyp();
    if (ASender->CheckAbort(input))
        return;
    FSVKammerTyp->SetTypedValue(input->TypedValue());
    AValid = true;
}

void Tk40StutzenSegment::ValidateKammerIndex(TNLSuperValue* ASender, bool& AValid)
{
    TNLSVInteger* input = Stutzen()->GetSVKammerIndex();
    if (ASender->CheckAbort(input))
        return;
    FSVKammerIndex->SetTypedValue(input->TypedValue());
    AValid = true;
}

// The first segment starts at the identity, which puts the chain's origin at its end A. Any later
// one takes over the previous matrix B, so a change of length or direction moves the segments
// behind it as well.
void Tk40StutzenSegment::ValidateMatrixA(TNLSuperValue* ASender, bool& AValid)
{
    Tk40StutzenSegment* prev = nullptr;
    if (!ValidGetPrevSegment(prev))
        return;
    TNLMatrix3D matrix = TNLMatrix3D::Identity();
    if (prev) {
        if (ASender->CheckAbort(prev->FSVMatrixB))
            return;
        matrix = prev->FSVMatrixB->TypedValue();
    }
    FSVMatrixA->SetTypedValue(matrix);
    AValid = true;
}

// Moves end A's matrix by the length along its own Z axis and keeps the direction. With an
// unrotated A at (10, 0, 50) and a length of 100, the offset is (0, 0, 100) and end B lies at (10,
// 0, 150). A segment that changes direction has to override this.
void Tk40StutzenSegment::ValidateMatrixB(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVMatrixA, FSVIstLaenge}))
        return;
    const TNLMatrix3D a = FSVMatrixA->TypedValue();
    const double laenge = FSVIstLaenge->TypedValue();
    if (IsZero(laenge, 0)) {
        FSVMatrixB->SetTypedValue(a);
    } else {
        TNLMatrix3D rotation = a;
        // Clears the translation row so that the length vector is only turned. If it stayed, A's
        // location would be added twice: with A at Z 50 and a length of 100, end B would land at
        // 200 instead of 150.
        rotation.m41 = rotation.m42 = rotation.m43 = 0;
        const TNLPoint3D offset = TNLPoint3D(0, 0, laenge) * rotation;
        // Points are multiplied from the left, so the right-hand factor acts last and shifts along
        // the outer axes. That is why the offset had to be turned into those axes beforehand.
        FSVMatrixB->SetTypedValue(a * TNLMatrix3D::CreateTranslation(offset));
    }
    AValid = true;
}

// The position is end A's local origin together with the matrix that places it; end B is built the
// same way from matrix B.
void Tk40StutzenSegment::ValidatePositionA(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVMatrixA))
        return;
    FSVPositionA->SetTypedValue(tdb40::Tk40Position3D(TNLPoint3D(0, 0, 0), FSVMatrixA->TypedValue()));
    AValid = true;
}

void Tk40StutzenSegment::ValidatePositionB(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVMatrixB))
        return;
    FSVPositionB->SetTypedValue(tdb40::Tk40Position3D(TNLPoint3D(0, 0, 0), FSVMatrixB->TypedValue()));
    AValid = true;
}

// Measures the straight line between the two base points. It can differ from the length value when
// an override of ValidateMatrixB does not run straight along Z.
void Tk40StutzenSegment::ValidateDistanceAB(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVPositionA, FSVPositionB}))
        return;
    FSVDistanceAB->SetTypedValue(FSVPositionA->TypedValue().Basis.Distance(FSVPositionB->TypedValue().Basis));
    AValid = true;
}

// Looks at the direct predecessor and no further. In a chain of connection, tube and flange, a
// saddle height of 12 at the connection gives the tube 12, while the flange gets 0 because its
// predecessor is the tube.
void Tk40StutzenSegment::CopyFromAnschluss(TNLSuperValue* ASender, bool& AValid,
                                           TNLSVDouble* (Tk40StutzenSegment::*AValue)() const)
{
    Tk40StutzenSegment* prev = nullptr;
    if (!ValidGetPrevSegment(prev))
        return;
    double value = 0;
    if (prev && prev->GetStutzenSegmentTyp() == tdb40::Tk40StutzenSegmentTyp::Anschluss) {
        TNLSVDouble* input = (prev->*AValue)();
        if (ASender->CheckAbort(input))
            return;
        value = input->TypedValue();
    }
    static_cast<TNLSVDouble*>(ASender)->SetTypedValue(value);
    AValid = true;
}

void Tk40StutzenSegment::ValidateSattelHoehe(TNLSuperValue* ASender, bool& AValid)
{
    CopyFromAnschluss(ASender, AValid, &Tk40StutzenSegment::SVSattelHoehe);
}

void Tk40StutzenSegment::ValidateSattelFertigungOffset(TNLSuperValue* ASender, bool& AValid)
{
    CopyFromAnschluss(ASender, AValid, &Tk40StutzenSegment::SVSattelFertigungOffset);
}

// Needs no input and declares the value valid without storing a number, so it keeps what it
// already holds; the surface handler below does the same.
void Tk40StutzenSegment::ValidateLichtesVolumen(TNLSuperValue*, bool& AValid) { AValid = true; }

void Tk40StutzenSegment::ValidateAussenFlaeche(TNLSuperValue*, bool& AValid) { AValid = true; }

// The base takes the diameter as constant along the axis and ignores the height; a segment whose
// profile changes has to override this.
double Tk40StutzenSegment::GetDurchmBeiHoehe(double) const { return FSVDurchmA->TypedValue(); }

// After the turn, X and Z span the drawing plane and Y is the depth, which MakeGraphic2D relies
// on. Angles here are in radians, whereas the drawing group is turned in degrees.
tdb40::Tk40Position3D Tk40StutzenSegment::TransformPosition3D(const tdb40::Tk40Position3D& APosition3D, TNLSight ASight)
{
    switch (ASight) {
    case TNLSight::Above:
        return APosition3D * TNLMatrix3D::CreateRotationX(std::numbers::pi / 2);
    case TNLSight::Under:
        return APosition3D * TNLMatrix3D::CreateRotationX(-std::numbers::pi / 2);
    case TNLSight::Front:
        return APosition3D;
    default:
        break;
    }
    throw Exception(QStringLiteral("Nicht unterstützte Ansicht"));
}

// Returns a new group that the caller must hand on or delete. An override may return null, in
// which case MakeGraphic2D draws nothing.
TNLGraphicGroup* Tk40StutzenSegment::MakeSegmentGraphic(TNLSight, TNLSight) { return new TNLGraphicGroup; }

// Takes over the group: without a nozzle group to receive it, the drawing is deleted, so the
// caller must not use it after this call.
void Tk40StutzenSegment::AddSegmentGraphic(tdb40::Tk40GraphicData2D& AData, TNLGraphicGroup* AGraphic)
{
    if (AData.Stutzen)
        AData.Stutzen->Add(AGraphic);
    else
        delete AGraphic;
}

// Both ends are first turned into the requested view; end A then supplies side, angle and place,
// and end B the depth.
void Tk40StutzenSegment::MakeGraphic2D(tdb40::Tk40GraphicData2D& AData)
{
    const tdb40::Tk40Position3D a = TransformPosition3D(FSVPositionA->TypedValue(), AData.Sight);
    const tdb40::Tk40Position3D b = TransformPosition3D(FSVPositionB->TypedValue(), AData.Sight);
    TNLSight seite = TNLSight::None;
    double winkel = 0;
    // Leaves before a group has been created when end A's direction yields no side for a flat
    // drawing, so there is nothing to free.
    if (!a.Get2DSight(seite, winkel))
        return;
    TNLGraphicGroup* group = MakeSegmentGraphic(AData.Sight, seite);
    if (!group)
        return;
    group->SetData(this);
    // Turned while end A still sits at the group's origin, so the following move brings end A
    // exactly to its place. Moving first would let the rotation swing it away.
    group->RotateDeg(winkel);
    group->Move(a.Basis.X, a.Basis.Z);
    // The depth is negated and rounded to a whole number, halves away from zero: a Y of 12.5 gives
    // -13. Ends that differ by less than a unit can share a depth.
    group->SetDeep(-int32_t(std::lround(b.Basis.Y)));
    AddSegmentGraphic(AData, group);
}

TNLGraphicGroup* Tk40StutzenSegment::GetRohrGraphic(TNLSight ADirection, tdb40::TBauCustomRohr* ARohr, double ASize)
{
    if (!ARohr)
        return nullptr;
    // Up to a saddle height of 1 the bore is not looked up and the tube is drawn uncut: 0.5 skips
    // this block, 5 enters it. A valid lookup that finds no round-tube bore also ends in the plain
    // drawing below.
    if (FSVSattelHoehe->TypedValue() > 1) {
        Tk40BohrungRundrohr* bohrung = nullptr;
        if (!ValidGetAnschlussBohrungRundrohr(bohrung))
            return nullptr;
        // Right after a round-tube bore the tube is cut to the chamber's curve.
        if (bohrung)
            return ARohr->GetGraphic(ADirection, ASize, KammerBrushID(), bohrung->RundrohrAnschlussTyp(),
                                     bohrung->KammerDurchm(), bohrung->KammerWandst());
    }
    return ARohr->GetGraphic(ADirection, ASize, KammerBrushID());
}

// An action that is null or not a Tk40Calculate gives null and leaves the assembly untouched.
TOCC_Node* Tk40StutzenSegment::AddCalcGraphic3D(Tk40GraphicData3D& AData, TNLSVAction* AAction)
{
    auto* calculate = dynamic_cast<Tk40Calculate*>(AAction);
    if (!calculate)
        return nullptr;
    // Starts as null, so the caller gets null when the calculation supplies no node.
    TOCC_Node* node = nullptr;
    calculate->CreateGraphic3D(AData.CurAssembly(), node, 0);
    return node;
}

// Like the lookups that follow, this presets the output and leaves the answer to the nozzle. The
// caller thus sees -1 rather than an old index if the nozzle writes nothing, and must still check
// the returned validity.
bool Tk40StutzenSegment::ValidGetAnschlussKammerIndex(int32_t& AKammerIndex)
{
    AKammerIndex = -1;
    return Stutzen()->ValidGetAnschlussKammerIndex(AKammerIndex);
}

bool Tk40StutzenSegment::ValidGetAufsatzKammerIndex(int32_t& AKammerIndex)
{
    AKammerIndex = -1;
    return Stutzen()->ValidGetAufsatzKammerIndex(AKammerIndex);
}

bool Tk40StutzenSegment::ValidGetAnschlussBohrung(Tk40Bohrung*& ABohrung)
{
    ABohrung = nullptr;
    return Stutzen()->ValidGetAnschlussBohrung(ABohrung);
}

bool Tk40StutzenSegment::ValidGetAnschlussBohrungRundrohr(Ik40BohrungRundrohr*& ABohrung)
{
    // A reference to an interface pointer cannot bind to a concrete pointer, so the bore is
    // fetched into a local and converted afterwards; null stays null. The local's type also
    // selects the other overload, and without it this method would call itself.
    Tk40BohrungRundrohr* bohrung = nullptr;
    const bool valid = ValidGetAnschlussBohrungRundrohr(bohrung);
    ABohrung = bohrung;
    return valid;
}

bool Tk40StutzenSegment::ValidGetAnschlussBohrungRundrohr(Tk40BohrungRundrohr*& ABohrung)
{
    ABohrung = nullptr;
    return Stutzen()->ValidGetAnschlussBohrungRundrohr(ABohrung);
}

bool Tk40StutzenSegment::ValidGetAnschlussKammerIntf(Ik40Kammer*& AKammer)
{
    AKammer = nullptr;
    return Stutzen()->ValidGetAnschlussKammerIntf(AKammer);
}

bool Tk40StutzenSegment::ValidGetAufsatzKammerIntf(Ik40Kammer*& AKammer)
{
    AKammer = nullptr;
    return Stutzen()->ValidGetAufsatzKammerIntf(AKammer);
}

bool Tk40StutzenSegment::ValidGetAnschlussAbschnKammerIntf(Ik40AbschnKammer*& AAbschnKammer)
{
    AAbschnKammer = nullptr;
    return Stutzen()->ValidGetAnschlussAbschnKammerIntf(AAbschnKammer);
}

bool Tk40StutzenSegment::ValidGetAufsatzAbschnKammerIntf(Ik40AbschnKammer*& AAbschnKammer)
{
    AAbschnKammer = nullptr;
    return Stutzen()->ValidGetAufsatzAbschnKammerIntf(AAbschnKammer);
}

bool Tk40StutzenSegment::ValidGetAbschnKammerEndeIntf(Ik40AbschnKammerEnde*& AEnde)
{
    AEnde = nullptr;
    return Stutzen()->ValidGetAbschnKammerEndeIntf(AEnde);
}

bool Tk40StutzenSegment::ValidGetAbschnKammerEndeEndbodenIntf(Ik40AbschnKammerEndeEndboden*& AEnde)
{
    AEnde = nullptr;
    return Stutzen()->ValidGetAbschnKammerEndeEndbodenIntf(AEnde);
}

bool Tk40StutzenSegment::ValidGetDimWert(int32_t& ADimWert)
{
    ADimWert = 0;
    return Stutzen()->ValidGetDimWert(ADimWert);
}

// Takes the chamber index from the caller, where the lookups above leave the choice of chamber to
// the nozzle.
bool Tk40StutzenSegment::ValidGetKammerIntf(int32_t AKammerIndex, Ik40Kammer*& AKammer)
{
    AKammer = nullptr;
    return Stutzen()->ValidGetKammerIntf(AKammerIndex, AKammer);
}

bool Tk40StutzenSegment::ValidGetAbschnKammerIntf(int32_t AKammerIndex, Ik40AbschnKammer*& AAbschnKammer)
{
    AAbschnKammer = nullptr;
    return Stutzen()->ValidGetAbschnKammerIntf(AKammerIndex, AAbschnKammer);
}

// Registers each value twice: the field under its FSV name with IO, and its accessor under the SV
// name. The names are plain strings that the compiler does not compare with the members, so a
// renamed member needs its string checked by hand.
NL_REGISTER_CLASS(Tk40StutzenSegment, "K40.StutzenSegment")
{
    using C = Tk40StutzenSegment;
    c.Field(u"FSVDurchmA", &C::FSVDurchmA).IO();
    c.Field(u"FSVWandstA", &C::FSVWandstA).IO();
    c.Field(u"FSVDurchmB", &C::FSVDurchmB).IO();
    c.Field(u"FSVWandstB", &C::FSVWandstB).IO();
    c.Field(u"FSVIstLaenge", &C::FSVIstLaenge).IO();
    c.Field(u"FSVKammerTyp", &C::FSVKammerTyp).IO();
    c.Field(u"FSVKammerIndex", &C::FSVKammerIndex).IO();
    c.Field(u"FSVMatrixA", &C::FSVMatrixA).IO();
    c.Field(u"FSVMatrixB", &C::FSVMatrixB).IO();
    c.Field(u"FSVPositionA", &C::FSVPositionA).IO();
    c.Field(u"FSVPositionB", &C::FSVPositionB).IO();
    c.Field(u"FSVDistanceAB", &C::FSVDistanceAB).IO();
    c.Field(u"FSVSattelHoehe", &C::FSVSattelHoehe).IO();
    c.Field(u"FSVSattelFertigungOffset", &C::FSVSattelFertigungOffset).IO();
    c.Field(u"FSVLichtesVolumen", &C::FSVLichtesVolumen).IO();
    c.Field(u"FSVAussenFlaeche", &C::FSVAussenFlaeche).IO();
    c.Property(u"SVDurchmA", &C::SVDurchmA);
    c.Property(u"SVWandstA", &C::SVWandstA);
    c.Property(u"SVDurchmB", &C::SVDurchmB);
    c.Property(u"SVWandstB", &C::SVWandstB);
    c.Property(u"SVIstLaenge", &C::SVIstLaenge);
    c.Property(u"SVKammerTyp", &C::SVKammerTyp);
    c.Property(u"SVKammerIndex", &C::SVKammerIndex);
    c.Property(u"SVMatrixA", &C::SVMatrixA);
    c.Property(u"SVMatrixB", &C::SVMatrixB);
    c.Property(u"SVPositionA", &C::SVPositionA);
    c.Property(u"SVPositionB", &C::SVPositionB);
    c.Property(u"SVDistanceAB", &C::SVDistanceAB);
    c.Property(u"SVSattelHoehe", &C::SVSattelHoehe);
    c.Property(u"SVSattelFertigungOffset", &C::SVSattelFertigungOffset);
    c.Property(u"SVLichtesVolumen", &C::SVLichtesVolumen);
    c.Property(u"SVAussenFlaeche", &C::SVAussenFlaeche);
    // These five are computed on request and have no setter, hence the read-only attribute. The
    // type and short name go through non-virtual wrappers that call the virtual getters, so a
    // subclass's own answer is reported.
    c.Property(u"KammerBrushID", &C::KammerBrushID).Attr<ReadOnlyAttribute>();
    c.Property(u"StutzenSegmentTyp", &C::StutzenSegmentTyp).Attr<ReadOnlyAttribute>();
    c.Property(u"PrevSegment", &C::PrevSegment).Attr<ReadOnlyAttribute>();
    c.Property(u"NextSegment", &C::NextSegment).Attr<ReadOnlyAttribute>();
    c.Property(u"ShortName", &C::ShortName).Attr<ReadOnlyAttribute>();
}

void RegisterTypesOfTk40StutzenSegment() { TypeOf<Tk40StutzenSegment>(); }

} // namespace k40
