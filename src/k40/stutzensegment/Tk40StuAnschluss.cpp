/*
 * Works out how a nozzle tube meets a chamber wall: the segment's two matrices, tube and wall
 * measures, the bore, the sleeves through other chambers, and the volume and area that follow from
 * them. Every result sits in a super value bound to a Validate method, which leaves early when
 * CheckAbort reports on an input, then stores the result and sets AValid. The base class supplies
 * neutral defaults, and the round tube, flat wall and HYS variants replace them, chiefly by
 * putting a different bore into SVBohrung1. Saddle height, volume, drawings and the 3D subtraction
 * then read that bore and the sleeve list.
 */
#include "k40/stutzensegment/Tk40StuAnschluss.h"

#include "k40/intf/Ik40AbschnKammer.h"
#include "k40/intf/Ik40AbschnKammerEnde.h"
#include "k40/intf/Ik40ArtikelHandler.h"
#include "k40/intf/Ik40Kammer.h"
#include "k40/intf/Ik40Product.h"
#include "k40/intf/Ik40HYSAnschlussStutzen.h"
#include "k40/intf/Ik40Stutzen.h"
#include "k40/stutzensegment/Tk40BohrungRundrohr.h"
#include "k40/stutzensegment/Tk40BohrungVierkant.h"
#include "k40/stutzensegment/Tk40Huelse.h"
#include "k40/intf/Ik40HYSDuesenrohr.h"
#include "nlib/core/RttiHooks.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLEnumSuperValueTRtti.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/math/TNLSVMatrix3D.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "tdb40/TDB40ParamGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/TDB40Func.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/param/TDB40ParamRundrohr.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/TDB40Constants.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/Tk40GraphicData2D.h"
#include "tdb40/types/Tk40Position3D.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>
#include <vector>

NL_INSTANTIATE_OBJECT_SUPER_VALUE(k40::Tk40StuAnschluss)

using namespace nlib;

namespace k40 {

using tdb40::TRundrohrAnschlussTyp;

namespace {

// Circle area from the diameter, not the radius: a diameter of 10 gives pi * 5 * 5, about 78.54.
double KreisFlaeche(double durchm) { return std::numbers::pi * (durchm / 2) * (durchm / 2); }

// Casts across from the chamber interface to its tree node, because Index() is read from the node.
// The result is null for a null chamber, and callers dereference it at once, so they must test the
// chamber first.
TNLCustomNode* NodeOf(Ik40Kammer* kammer) { return dynamic_cast<TNLCustomNode*>(kammer); }

} // namespace

// Creates the values and ties each one to the method that computes it. Subclasses redefine several
// of these methods without binding them again, so their versions are reached only as long as the
// methods stay virtual.
Tk40StuAnschluss::Tk40StuAnschluss(TNLCustomNode* parent)
    : Tk40StutzenSegment(parent),
      FSVOffset(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40StuAnschluss::ValidateOffset), QStringLiteral("Offset"))),
      FSVUeberstand(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40StuAnschluss::ValidateUeberstand))),
      FSVAnschlussLaenge(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40StuAnschluss::ValidateAnschlussLaenge))),
      FSVStutzenDurchm(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40StuAnschluss::ValidateStutzenDurchm),
                                       QStringLiteral("Stutzen Durchmesser"))),
      FSVStutzenWandst(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40StuAnschluss::ValidateStutzenWandst),
                                       QString::fromUtf8("Stutzen Wandstärke"))),
      FSVStutzenInnenDurchm(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40StuAnschluss::ValidateStutzenInnenDurchm),
                                            QStringLiteral("Stutzen Innendurchmesser"))),
      FSVAufsatzDurchm(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40StuAnschluss::ValidateAufsatzDurchm),
                                       QStringLiteral("Aufsatz Durchmesser"))),
      FSVBohrungWandst(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40StuAnschluss::ValidateBohrungWandst),
                                       QString::fromUtf8("Bohrung Wandstärke"))),
      FSVBohrung1(new TNLActionSuperValue(this, TNLValidateEvent(this, &Tk40StuAnschluss::ValidateBohrung1))),
      FSVHuelseList(new Tk40SVHuelseList(this, TNLValidateEvent(this, &Tk40StuAnschluss::ValidateHuelseList))),
      FSVHuelseCount(new TNLSVInteger(this, TNLValidateEvent(this, &Tk40StuAnschluss::ValidateHuelseCount)))
{
    FSVHuelseList->SetCaption(QString::fromUtf8("Hülsenliste"));
}

QString Tk40StuAnschluss::GetShortName() const { return QStringLiteral("Anschluss"); }

// Reads the stored number without asking whether it is valid. Rules that depend on the offset go
// through CheckAbort on FSVOffset instead, which also makes them wait for it.
double Tk40StuAnschluss::GetOffset() const { return FSVOffset->TypedValue(); }

// Null when no bore is set or the action is of another class, so callers have to test the result.
Tk40Bohrung* Tk40StuAnschluss::GetBohrung1() const { return dynamic_cast<Tk40Bohrung*>(FSVBohrung1->Action()); }

int32_t Tk40StuAnschluss::HuelseCount() const { return FSVHuelseList->Count(); }

// The index is passed on without a range check here. Callers loop from 0 to HuelseCount() - 1 or
// check the range themselves, as ValidGetHuelseDurchm does.
Tk40Huelse* Tk40StuAnschluss::Huelse(int32_t AIndex) const { return FSVHuelseList->Items(AIndex); }

// -- rules

void Tk40StuAnschluss::ValidateMatrixA(TNLSuperValue* ASender, bool& AValid)
{
    // End A of the segment lies exactly where the nozzle itself lies, so its absolute matrix is
    // taken over unchanged. End B is then derived from it.
    TNLSVMatrix3D* input = Stutzen()->GetSVAbsMat();
    if (ASender->CheckAbort(input))
        return;
    SVMatrixA()->SetTypedValue(input->TypedValue());
    AValid = true;
}

void Tk40StuAnschluss::ValidateMatrixB(TNLSuperValue* ASender, bool& AValid)
{
    // End B is end A shifted along the segment's own z axis by the actual length less the offset.
    // With a length of 150 and an offset of 5 the shift is 145.
    if (ASender->CheckAbort({SVMatrixA(), SVIstLaenge(), FSVOffset}))
        return;
    const TNLMatrix3D a = SVMatrixA()->TypedValue();
    const double laenge = SVIstLaenge()->TypedValue() - FSVOffset->TypedValue();
    // With practically no length both ends coincide, so matrix A is copied and the translation is
    // skipped. The tolerance absorbs rounding left by the subtraction.
    if (IsZero(laenge, 1e-12)) {
        SVMatrixB()->SetTypedValue(a);
    } else {
        TNLMatrix3D rotation = a;
        // Clearing the translation row leaves the pure rotation, so the length vector is turned
        // but not displaced. For an unrotated A at (100, 0, 0) and a length of 145 the shift is
        // (0, 0, 145); with the row kept it would be (100, 0, 145) and the position of A would
        // count twice.
        rotation.m41 = rotation.m42 = rotation.m43 = 0;
        SVMatrixB()->SetTypedValue(a * TNLMatrix3D::CreateTranslation(TNLPoint3D(0, 0, laenge) * rotation));
    }
    AValid = true;
}

void Tk40StuAnschluss::ValidateOffset(TNLSuperValue*, bool& AValid)
{
    // Default for connections whose tube ends at the outside of the wall. The round tube variant
    // replaces it with the wall thickness for tubes that pass through.
    FSVOffset->SetTypedValue(0);
    AValid = true;
}

// Nothing is derived here: whatever the value holds is accepted as it stands and enters the
// connection length.
void Tk40StuAnschluss::ValidateUeberstand(TNLSuperValue*, bool& AValid) { AValid = true; }

void Tk40StuAnschluss::ValidateAnschlussLaenge(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVOffset, FSVUeberstand}))
        return;
    // Offset and overhang simply add up: 4 and 20 give 24. A change of the connection type
    // therefore reaches this length through the offset.
    FSVAnschlussLaenge->SetTypedValue(FSVOffset->TypedValue() + FSVUeberstand->TypedValue());
    AValid = true;
}

void Tk40StuAnschluss::ValidateStutzenDurchm(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(SVDurchmB()))
        return;
    // The tube diameter is that of end B of the segment. The inner diameter, the Aufsatz diameter,
    // the bore and the outer area all build on this value rather than on SVDurchmB directly.
    FSVStutzenDurchm->SetTypedValue(SVDurchmB()->TypedValue());
    AValid = true;
}

void Tk40StuAnschluss::ValidateStutzenWandst(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(SVWandstB()))
        return;
    FSVStutzenWandst->SetTypedValue(SVWandstB()->TypedValue());
    AValid = true;
}

void Tk40StuAnschluss::ValidateStutzenInnenDurchm(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVStutzenDurchm, FSVStutzenWandst}))
        return;
    // The wall lies on both sides of the opening, hence the factor 2: an outer diameter of 60 with
    // a wall of 3 leaves 54.
    FSVStutzenInnenDurchm->SetTypedValue(FSVStutzenDurchm->TypedValue() - 2 * FSVStutzenWandst->TypedValue());
    AValid = true;
}

void Tk40StuAnschluss::ValidateAufsatzDurchm(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVStutzenDurchm))
        return;
    FSVAufsatzDurchm->SetTypedValue(FSVStutzenDurchm->TypedValue());
    AValid = true;
}

void Tk40StuAnschluss::ValidateBohrungWandst(TNLSuperValue* ASender, bool& AValid)
{
    // The lookup has three outcomes. False means the chamber cannot be told yet, and the method
    // leaves without setting AValid; true with null means there is no chamber, and the wall is 0;
    // true with a chamber gives that chamber's wall. StirnBohrungWandst is the counterpart for a
    // bore in an end cap.
    Ik40Kammer* kammer = nullptr;
    if (!ValidGetAnschlussKammerIntf(kammer))
        return;
    double wandst = 0;
    if (kammer) {
        if (ASender->CheckAbort(kammer->GetSVWandst()))
            return;
        wandst = kammer->GetSVWandst()->TypedValue();
    }
    FSVBohrungWandst->SetTypedValue(wandst);
    AValid = true;
}

void Tk40StuAnschluss::ValidateBohrung1(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid))
        return;
    // The plain connection cuts no hole. GetBohrung1 then yields null, which the volume, the
    // drawings and the subtraction all accept.
    FSVBohrung1->SetAction(nullptr);
    AValid = true;
}

// The plain connection has no sleeves, so an empty list is a valid result. MakeHuelseList is the
// method that fills the list for connections reaching through other chambers.
void Tk40StuAnschluss::ValidateHuelseList(TNLSuperValue*, bool& AValid)
{
    if (FSVHuelseList->Count() > 0)
        FSVHuelseList->Clear();
    AValid = true;
}

void Tk40StuAnschluss::ValidateHuelseCount(TNLSuperValue* ASender, bool& AValid)
{
    // Going through the list's CheckAbort makes this count depend on the list. HuelseCount() reads
    // the same number without that check, so rules calling it name FSVHuelseList as an input
    // first.
    if (ASender->CheckAbort(FSVHuelseList))
        return;
    FSVHuelseCount->SetTypedValue(FSVHuelseList->Count());
    AValid = true;
}

void Tk40StuAnschluss::ValidateSattelHoehe(TNLSuperValue*, bool& AValid)
{
    // Zero stands for an end without saddle. The round tube variant takes the height from its bore
    // instead.
    SVSattelHoehe()->SetTypedValue(0);
    AValid = true;
}

void Tk40StuAnschluss::ValidateSattelFertigungOffset(TNLSuperValue*, bool& AValid)
{
    SVSattelFertigungOffset()->SetTypedValue(0);
    AValid = true;
}

// Change in clear volume caused by the connection: the hole through the wall adds a disc, and each
// sleeve takes away a cylinder as high as the chamber it crosses. A bore of 50 in a wall of 5 adds
// about 9817; a sleeve of 60 through a clear height of 100 removes about 282743, so the result is
// about -272926. Negative results are therefore normal.
void Tk40StuAnschluss::ValidateLichtesVolumen(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVBohrung1, FSVHuelseList}))
        return;
    double volumen = 0;
    // The disc is as thick as the wall the bore was made for. Without a bore the sum starts at 0.
    if (Tk40Bohrung* bohrung = GetBohrung1())
        volumen = KreisFlaeche(bohrung->Durchm()) * bohrung->Wandst();
    for (int32_t i = 0; i < HuelseCount(); ++i) {
        Tk40Huelse* huelse = Huelse(i);
        if (ASender->CheckAbort(huelse->SVDurchm()))
            return;
        Ik40Kammer* kammer = nullptr;
        // A sleeve's volume cannot be computed without its chamber, so a missing chamber ends the
        // method just like an undecided one, before anything is stored.
        if (!ValidGetKammerIntf(huelse->KammerIndex(), kammer) || !kammer)
            return;
        if (ASender->CheckAbort(kammer->GetSVLichteHoehe()))
            return;
        volumen -= KreisFlaeche(huelse->SVDurchm()->TypedValue()) * kammer->GetSVLichteHoehe()->TypedValue();
    }
    SVLichtesVolumen()->SetTypedValue(volumen);
    AValid = true;
}

// Outer surface lost through the openings: one circle for the tube and two for each sleeve, which
// opens two walls of its chamber. A tube of 50 counts about 1963 and a sleeve of 60 about 5655, so
// the stored value is about -7618.
void Tk40StuAnschluss::ValidateAussenFlaeche(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVStutzenDurchm, FSVHuelseList}))
        return;
    double flaeche = KreisFlaeche(FSVStutzenDurchm->TypedValue());
    for (int32_t i = 0; i < HuelseCount(); ++i) {
        TNLSVDouble* durchm = Huelse(i)->SVDurchm();
        if (ASender->CheckAbort(durchm))
            return;
        flaeche += 2 * KreisFlaeche(durchm->TypedValue());
    }
    // The minus sign marks the area as a deduction. The loop above sums positive circles, so the
    // sign must be applied only once, here.
    SVAussenFlaeche()->SetTypedValue(-flaeche);
    AValid = true;
}

// -- sleeves and bores

void Tk40StuAnschluss::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler)
{
    // Only the sleeves contribute parts at this level; the bore is not asked.
    for (int32_t i = 0; i < HuelseCount(); ++i)
        Huelse(i)->FillArtikelData(AArtikelHandler);
}

// Puts ACalc into AValue, or empties AValue when ACalc is null or has no product above it. The
// action is handed over by the call: it may already be deleted on return, so a caller must not go
// on using its pointer.
void Tk40StuAnschluss::SetCalc(TNLActionSuperValue* AValue, TNLSVAction* ACalc)
{
    // A segment outside a product has no material to look parts up for.
    if (ACalc && !ACalc->FindParentIntfOrNil<Ik40Product>()) {
        // Nothing takes the rejected action over, so it has to be deleted here before the pointer
        // is cleared. Passing it on after the delete would leave AValue with a dangling pointer.
        delete ACalc;
        ACalc = nullptr;
    }
    AValue->SetAction(ACalc);
}

// Sets the bore wall from the end cap and tells whether that worked. On false FSVBohrungWandst is
// left as it was, and the caller must not report it as valid.
bool Tk40StuAnschluss::StirnBohrungWandst(TNLSuperValue* ASender)
{
    Ik40AbschnKammerEndeEndboden* ende = nullptr;
    if (!ValidGetAbschnKammerEndeEndbodenIntf(ende))
        return false;
    // An end without end cap has no plate to bore: the wall is 0 rather than a value that
    // never becomes valid.
    if (ende && ASender->CheckAbort(ende->GetSVEndbodenWandst()))
        return false;
    FSVBohrungWandst->SetTypedValue(ende ? ende->GetSVEndbodenWandst()->TypedValue() : 0.0);
    return true;
}

// Builds one sleeve for every chamber between the nozzle's own chamber k and the outside on the
// nozzle's side, counted from the outside inwards. For Above and k = 3 these are chambers 0, 1, 2;
// for Under, with 5 chambers and k = 2, they are 4, 3. With AReachX, chambers whose section does
// not cover the nozzle's x position are dropped. The result tells whether the list is ready.
bool Tk40StuAnschluss::MakeHuelseList(TNLSuperValue* ASender, bool& AValid, Tk40Huelse* (*AMake)(int32_t), bool AReachX)
{
    Ik40Stutzen* stutzen = Stutzen();
    Ik40Product* product = Product();
    // The x position is named as an input only if it is going to be read, so a list built without
    // AReachX does not depend on it.
    if (ASender->CheckAbort(AValid, {stutzen->GetSVVerteilerSeite(), stutzen->GetSVKammerIndex(), product->GetSVKammerCount(),
                                     AReachX ? stutzen->GetSVAbsX() : nullptr}))
        return AValid;
    const TNLSide seite = stutzen->GetSVVerteilerSeite()->TypedValue();
    const int32_t k = stutzen->GetSVKammerIndex()->TypedValue();
    std::vector<int32_t> kammern;
    if (seite == TNLSide::Above) {
        for (int32_t i = 0; i < k; ++i)
            kammern.push_back(i);
    } else if (seite == TNLSide::Under) {
        if (ASender->CheckAbort(product->GetSVKammerCount()))
            return false;
        // Counts down from the last chamber, index count - 1, and stops before k, so the nozzle's
        // own chamber gets no sleeve.
        for (int32_t i = product->GetSVKammerCount()->TypedValue() - 1; i > k; --i)
            kammern.push_back(i);
    } else {
        AValid = true;
        return true;
    }
    // Filters into a second vector, which keeps the order from the outside inwards.
    if (AReachX) {
        const double x = stutzen->GetSVAbsX()->TypedValue();
        std::vector<int32_t> erreicht;
        for (int32_t i : kammern) {
            Ik40AbschnKammer* abschnKammer = nullptr;
            // An undecided section ends the whole build, since a list without it could be wrong. A
            // section known to be absent only drops this one chamber.
            if (!ValidGetAbschnKammerIntf(i, abschnKammer))
                return false;
            if (!abschnKammer)
                continue;
            if (ASender->CheckAbort({abschnKammer->GetSVLowX(), abschnKammer->GetSVHighX()}))
                return false;
            // Both borders count as reached: with a section from 100 to 400, x = 100 and x = 400
            // still get a sleeve.
            if (abschnKammer->GetSVLowX()->TypedValue() <= x && x <= abschnKammer->GetSVHighX()->TypedValue())
                erreicht.push_back(i);
        }
        kammern = erreicht;
    }
    // The old sleeves are cleared only now, when every input is known. Clearing earlier would
    // leave an empty list behind whenever one of the checks above ends the method.
    FSVHuelseList->Clear();
    for (int32_t i : kammern)
        FSVHuelseList->Add(AMake(i));
    AValid = true;
    return true;
}

// AKammerIndex is used as a position in the sleeve list. A position outside the list is not a
// failure: the result is true with a diameter of 0, meaning no sleeve. False means only that the
// list or the diameter is not valid yet.
bool Tk40StuAnschluss::ValidGetHuelseDurchm(int32_t AKammerIndex, double& ADurchm) const
{
    ADurchm = 0;
    if (FSVHuelseList->IsInvalid())
        return false;
    if (AKammerIndex < 0 || AKammerIndex >= HuelseCount())
        return true;
    TNLSVDouble* durchm = Huelse(AKammerIndex)->SVDurchm();
    if (durchm->IsInvalid())
        return false;
    ADurchm = durchm->TypedValue();
    return true;
}

// Largest sleeve diameter, 0 for an empty list: 40, 60 and 55 give 60. One invalid diameter makes
// the whole answer false, because that sleeve could be the largest.
bool Tk40StuAnschluss::ValidGetHuelseMaxDurchm(double& ADurchm) const
{
    ADurchm = 0;
    if (FSVHuelseList->IsInvalid())
        return false;
    double groesste = 0;
    for (int32_t i = 0; i < HuelseCount(); ++i) {
        TNLSVDouble* durchm = Huelse(i)->SVDurchm();
        if (durchm->IsInvalid())
            return false;
        groesste = std::max(groesste, durchm->TypedValue());
    }
    // Written only after the loop has finished, so a false result leaves 0 in ADurchm and not a
    // partial maximum.
    ADurchm = groesste;
    return true;
}

// Calls AMethode for the segment's own bore and then for both bores of each sleeve, five calls
// with two sleeves. The callback can be handed null, since a bore may be absent, and it ends the
// walk by setting the abort flag. True means the walk ran to its end.
bool Tk40StuAnschluss::IterateBohrung(const Tk40BohrungMethod& AMethode)
{
    bool abort = false;
    AMethode(GetBohrung1(), abort);
    for (int32_t i = 0; !abort && i < HuelseCount(); ++i) {
        // The flag is tested again between the two bores of a sleeve, so no call follows an abort.
        AMethode(Huelse(i)->Bohrung1(), abort);
        if (!abort)
            AMethode(Huelse(i)->Bohrung2(), abort);
    }
    return !abort;
}

// Stands between IterateBohrung and the caller's method: it forwards the bore and keeps the abort
// flag in tmpAbort, where IterateValidBohrung can read it. It works only while that method runs,
// because tmpMethode is null otherwise.
void Tk40StuAnschluss::BohrungStep(Tk40Bohrung* ABohrung, bool& AAbort)
{
    (*tmpMethode)(ABohrung, tmpAbort);
    AAbort = tmpAbort;
}

// Like IterateBohrung, but it starts only if all bores and the sleeve list are valid, so the
// callback is not called for half of them. False means either that something was invalid or that
// the callback aborted. The callback must not start this method again on the same segment: the
// inner call would set tmpMethode to null while the outer walk still needs it.
bool Tk40StuAnschluss::IterateValidBohrung(const Tk40BohrungMethod& AMethode)
{
    tmpAbort = false;
    if (FSVBohrung1->IsInvalid() || FSVHuelseList->IsInvalid())
        return false;
    // This check needs a loop of its own before the walk. Checked along the way, an invalid last
    // sleeve would be noticed only after the callback had already seen the earlier bores.
    for (int32_t i = 0; i < HuelseCount(); ++i)
        if (Huelse(i)->SVBohrung1()->IsInvalid() || Huelse(i)->SVBohrung2()->IsInvalid())
            return false;
    tmpMethode = &AMethode;
    const bool durch = IterateBohrung(Tk40BohrungMethod(this, &Tk40StuAnschluss::BohrungStep));
    // The pointer refers to the caller's argument, which may be gone after the return, so it is
    // not kept.
    tmpMethode = nullptr;
    return durch && !tmpAbort;
}

void Tk40StuAnschluss::AddKammerSubtrahendAnschluss(TOCC_Assembly* AParent, int32_t AKammerIndex)
{
    Ik40Kammer* kammer = nullptr;
    // The order of the tests matters: Index() may be read only once the chamber is known not to be
    // null. Any chamber other than the one the tube connects to gets nothing from this method.
    if (!ValidGetAnschlussKammerIntf(kammer) || !kammer || NodeOf(kammer)->Index() != AKammerIndex)
        return;
    Tk40Bohrung* bohrung = GetBohrung1();
    // A bore of practically no diameter would give a degenerate body to subtract, so it is left
    // out.
    if (!bohrung || bohrung->Durchm() <= 0.001)
        return;
    bohrung->CreateGraphic3D(AParent, kammer->GetSVMaxRadiusInnen()->TypedValue());
}

void Tk40StuAnschluss::AddKammerSubtrahendDurchf(TOCC_Assembly* AParent, int32_t AKammerIndex)
{
    // Every sleeve is offered the chamber index; no selection by chamber is made here.
    for (int32_t i = 0; i < HuelseCount(); ++i)
        Huelse(i)->AddKammerSubtrahend(AParent, AKammerIndex);
}

// -- drawings

TNLGraphicGroup* Tk40StuAnschluss::MakeSegmentGraphic(TNLSight ASight, TNLSight ASegmentSight)
{
    TNLGraphicGroup* group = Tk40StutzenSegment::MakeSegmentGraphic(ASight, ASegmentSight);
    // The bore is drawn only in the four side views. The sleeves below are drawn in whatever view
    // is asked for.
    const bool vonDerSeite = ASegmentSight == TNLSight::Front || ASegmentSight == TNLSight::Behind
                             || ASegmentSight == TNLSight::Left || ASegmentSight == TNLSight::Right;
    if (Tk40Bohrung* bohrung = GetBohrung1(); vonDerSeite && bohrung) {
        TNLGraphicGroup* bild = bohrung->CreateGraphic(ASegmentSight, KammerBrushID());
        // Shifts the bore picture back by the offset. With a tube passed 4 into the wall the
        // picture moves by -4.
        bild->Move(0, -GetOffset());
        group->Add(bild);
    }
    for (int32_t i = 0; i < HuelseCount(); ++i)
        group->Add(Huelse(i)->CreateGraphic(ASegmentSight, KammerBrushID()));
    return group;
}

void Tk40StuAnschluss::MakeGraphic2D(tdb40::Tk40GraphicData2D& AData)
{
    Tk40StutzenSegment::MakeGraphic2D(AData);
    // Depth is set only for the view from above, from the y coordinate of end A. lround rounds
    // halves away from zero, so 12.5 becomes 13 and -12.5 becomes -13.
    if (AData.Sight == TNLSight::Above && AData.Stutzen)
        AData.Stutzen->SetDeep(int32_t(std::lround(SVPositionA()->TypedValue().Basis.Y)));
}

void Tk40StuAnschluss::MakeGraphic3D(Tk40GraphicData3D& AData)
{
    // Leaving before BeginAssembly avoids an empty sleeve assembly. Once one is begun, it has to
    // be closed by the EndAssembly below.
    if (HuelseCount() == 0)
        return;
    AData.BeginAssembly(QString::fromUtf8("Hülsen"));
    for (int32_t i = 0; i < HuelseCount(); ++i)
        Huelse(i)->MakeGraphic3D(AData);
    AData.EndAssembly(false);
}

// -- round tube

Tk40RundrohrStuAnschluss::Tk40RundrohrStuAnschluss(TNLCustomNode* parent)
    : Tk40StuAnschluss(parent),
      FSVRundrohrAnschlussTypEnum(new tdb40::TSVRundrohrAnschlussTypEnum(
          this, TNLValidateEvent(this, &Tk40RundrohrStuAnschluss::ValidateRundrohrAnschlussTypEnum))),
      FSVRundrohrAnschlussTyp(new tdb40::TSVRundrohrAnschlussTyp(
          this, TNLValidateEvent(this, &Tk40RundrohrStuAnschluss::ValidateRundrohrAnschlussTyp), true))
{
}

// Fills the choices offered to the user. The captions come from RundrohrAnschlussTypText, the
// function the text getter uses too, so a text read from the property can be found again by the
// setter. InnenDurchgef and InnenEingesch are not offered, although ValidateSattelFertigungOffset
// handles them.
void Tk40RundrohrStuAnschluss::ValidateRundrohrAnschlussTypEnum(TNLSuperValue*, bool& AValid)
{
    if (FSVRundrohrAnschlussTypEnum->IsInit()) {
        FSVRundrohrAnschlussTypEnum->Clear();
        for (TRundrohrAnschlussTyp typ : {TRundrohrAnschlussTyp::Aufgesetzt, TRundrohrAnschlussTyp::AufgesetztSattel,
                                          TRundrohrAnschlussTyp::Durchgef, TRundrohrAnschlussTyp::DurchgefSattel,
                                          TRundrohrAnschlussTyp::Gleich})
            FSVRundrohrAnschlussTypEnum->Add(typ, tdb40::RundrohrAnschlussTypText(typ));
    }
    AValid = true;
}

void Tk40RundrohrStuAnschluss::ValidateRundrohrAnschlussTyp(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid))
        return;
    Ik40Kammer* kammer = nullptr;
    if (!ValidGetAnschlussKammerIntf(kammer))
        return;
    // None remains the result when there is no chamber or the database has no table for connection
    // types. The offset then becomes 0 and no bore is made.
    TRundrohrAnschlussTyp typ = TRundrohrAnschlussTyp::None;
    if (kammer) {
        Ik40Product* product = Product();
        Ik40Stutzen* stutzen = Stutzen();
        if (ASender->CheckAbort({product->GetSVWerkstoffTyp(), product->GetSVKammerHoehe(), kammer->GetSVHoehe(),
                                 stutzen->GetSVStutzenTyp(), stutzen->GetSVDimension(), stutzen->GetSVSollHoehe()}))
            return;
        tdb40::TTDBRoot* root = product->GetTDBRoot();
        // Root and parameter groups may each be absent, so they are tested step by step before the
        // table is asked.
        tdb40::TTDB40RundrohrParamGrp* grp = root && root->ParamGrp() ? root->ParamGrp()->RundrohrParamGrp() : nullptr;
        tdb40::TCustomDimension* dim = stutzen->GetSVDimension()->TypedObject();
        if (grp && grp->AnschlussTypGrp())
            typ = grp->AnschlussTypGrp()->GetRundrohrAnschlussTyp(
                product->GetSVWerkstoffTyp()->TypedValue(), stutzen->GetSVStutzenTyp()->TypedValue(),
                kammer->GetSVHoehe()->TypedValue(), product->GetSVKammerHoehe()->TypedValue(), dim ? dim->Durchm() : 0,
                dim ? dim->Wert() : 0, stutzen->GetSVSollHoehe()->TypedValue());
    }
    FSVRundrohrAnschlussTyp->SetTypedValue(typ);
    AValid = true;
}

void Tk40RundrohrStuAnschluss::ValidateOffset(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Kammer* kammer = nullptr;
    if (!ValidGetAnschlussKammerIntf(kammer))
        return;
    // The wall is an input only if there is a chamber; the null entry keeps the place in the list
    // without one.
    if (ASender->CheckAbort({kammer ? kammer->GetSVWandst() : nullptr, FSVRundrohrAnschlussTyp}))
        return;
    const TRundrohrAnschlussTyp typ = FSVRundrohrAnschlussTyp->TypedValue();
    // A tube passed through the wall reaches the wall's inner face.
    const bool durch = typ == TRundrohrAnschlussTyp::Durchgef || typ == TRundrohrAnschlussTyp::DurchgefSattel;
    // For a wall of 4, Durchgef and DurchgefSattel give 4 and the other types give 0. End B and
    // the connection length follow from this value.
    SVOffset()->SetTypedValue(durch && kammer ? kammer->GetSVWandst()->TypedValue() : 0.0);
    AValid = true;
}

// Makes the bore that fits the connection type and stores it in SVBohrung1. The result is meant
// for AValid: no chamber still counts as success, with no bore, while an undecided input does not.
// ValidateBohrung1 of this class and of the HYS variant share it.
bool Tk40RundrohrStuAnschluss::MakeRundrohrBohrung(TNLSuperValue* ASender)
{
    Ik40Kammer* kammer = nullptr;
    if (!ValidGetAnschlussKammerIntf(kammer))
        return false;
    Ik40Product* product = Product();
    Ik40Stutzen* stutzen = Stutzen();
    bool valid = false;
    if (ASender->CheckAbort(valid, {product->GetSVWerkstoffTyp(), kammer ? kammer->GetSVBreite() : nullptr,
                                    kammer ? kammer->GetSVHoehe() : nullptr, stutzen->GetSVVerteilerSeite(),
                                    FSVRundrohrAnschlussTyp, SVBohrungWandst(), SVStutzenDurchm(), SVStutzenWandst()}))
        return valid;
    const TRundrohrAnschlussTyp typ = FSVRundrohrAnschlussTyp->TypedValue();
    Tk40Bohrung* bohrung = nullptr;
    if (kammer) {
        // The tag argument only carries the bore class, so the long constructor call is written
        // once for all three classes. The lambda dereferences the chamber and must be used only
        // inside this branch.
        auto neu = [&]<class B>(std::type_identity<B>) -> Tk40Bohrung* {
            return new B(this, NodeOf(kammer)->Index(), stutzen->GetSVVerteilerSeite()->TypedValue(),
                         product->GetSVWerkstoffTyp()->TypedValue(), typ, kammer->GetSVBreite()->TypedValue(),
                         SVBohrungWandst()->TypedValue(), SVStutzenDurchm()->TypedValue(), SVStutzenWandst()->TypedValue());
        };
        switch (typ) {
        case TRundrohrAnschlussTyp::Aufgesetzt:
        case TRundrohrAnschlussTyp::AufgesetztSattel:
            bohrung = neu(std::type_identity<Tk40BohrungRundrohrAufgesetzt>());
            break;
        case TRundrohrAnschlussTyp::Durchgef:
        case TRundrohrAnschlussTyp::DurchgefSattel:
            bohrung = neu(std::type_identity<Tk40BohrungRundrohrDurchgefuehrt>());
            break;
        case TRundrohrAnschlussTyp::Gleich:
            bohrung = neu(std::type_identity<Tk40BohrungRundrohrTStueck>());
            break;
        // None, InnenDurchgef and InnenEingesch have no bore here, so the pointer stays null.
        default:
            break;
        }
    }
    // Also called with null, so that a bore made for an earlier type does not stay in place.
    SVBohrung1()->SetAction(bohrung);
    return true;
}

void Tk40RundrohrStuAnschluss::ValidateBohrung1(TNLSuperValue* ASender, bool& AValid) { AValid = MakeRundrohrBohrung(ASender); }

void Tk40RundrohrStuAnschluss::ValidateSattelHoehe(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(SVBohrung1()))
        return;
    // The bore knows the saddle height of the tube cut to fit it. The cast yields null without a
    // bore or with one not made for a round tube, and the height is then 0.
    auto* bohrung = dynamic_cast<Tk40BohrungRundrohr*>(GetBohrung1());
    SVSattelHoehe()->SetTypedValue(bohrung ? bohrung->GetStutzenSattelHoehe() : 0.0);
    AValid = true;
}

// Extra length for cutting the saddle, read from a curve over the nozzle's dimension value. Types
// without a saddle, such as Aufgesetzt and Durchgef, get 0.
void Tk40RundrohrStuAnschluss::ValidateSattelFertigungOffset(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVRundrohrAnschlussTyp))
        return;
    double zugabe = 0;
    switch (FSVRundrohrAnschlussTyp->TypedValue()) {
    case TRundrohrAnschlussTyp::AufgesetztSattel:
    case TRundrohrAnschlussTyp::DurchgefSattel:
    case TRundrohrAnschlussTyp::Gleich:
    case TRundrohrAnschlussTyp::InnenDurchgef:
    case TRundrohrAnschlussTyp::InnenEingesch: {
        TNLSVInteger* dimWert = Stutzen()->GetSVDimWert();
        // Checked inside the case, so that types without a saddle do not depend on the dimension.
        if (ASender->CheckAbort(dimWert))
            return;
        tdb40::TTDBRoot* root = TDBRoot();
        tdb40::TTDB40RundrohrParamGrp* grp = root && root->ParamGrp() ? root->ParamGrp()->RundrohrParamGrp() : nullptr;
        // Any missing table or curve leaves the allowance at 0 instead of failing.
        if (grp && grp->Sattelzugabe() && grp->Sattelzugabe()->Zugabe())
            zugabe = grp->Sattelzugabe()->Zugabe()->Fx(dimWert->TypedValue());
        break;
    }
    default:
        break;
    }
    SVSattelFertigungOffset()->SetTypedValue(zugabe);
    AValid = true;
}

QString Tk40RundrohrStuAnschluss::RundrohrAnschlTypText() const
{
    return tdb40::RundrohrAnschlussTypText(FSVRundrohrAnschlussTyp->TypedValue());
}

void Tk40RundrohrStuAnschluss::SetRundrohrAnschlTypText(const QString& AText)
{
    // An empty text returns the type to automatic mode, so that ValidateRundrohrAnschlussTyp
    // chooses it again.
    if (AText.isEmpty()) {
        FSVRundrohrAnschlussTyp->SetAutoMode(true);
        return;
    }
    // The text must match a listed name exactly. If none matches, the loop ends without a change
    // and the present type stays.
    for (int32_t i = 0; i < FSVRundrohrAnschlussTypEnum->GetCount(); ++i)
        if (FSVRundrohrAnschlussTypEnum->GetTypedItem(i)->Name() == AText) {
            FSVRundrohrAnschlussTyp->SetTypedValue(FSVRundrohrAnschlussTypEnum->GetTypedValue(i));
            return;
        }
}

void Tk40RundrohrStuAnschluss::RTTI_Lookup_RundrohrAnschlTypText(QStringList& AList)
{
    AList.clear();
    for (int32_t i = 0; i < FSVRundrohrAnschlussTypEnum->GetCount(); ++i)
        AList << FSVRundrohrAnschlussTypEnum->GetTypedItem(i)->Name();
}

void Tk40RundrohrStuAnschluss::RTTI_ValueState_RundrohrAnschlTypText(TNLValueStateRec& AValueState)
{
    // The value counts as default while the type is determined automatically, and as set once the
    // user has picked one.
    AValueState.Default = FSVRundrohrAnschlussTyp->AutoMode();
}

namespace {

/// The nozzle tube a separator's connection nozzle carries: false while the nozzle cannot
/// tell; true with none when the segment belongs to no connection nozzle or it has no tube.
bool ValidGetDuesenrohr(const Tk40StutzenSegment* ASegment, Ik40HYSDuesenrohr*& ADuesenrohr)
{
    ADuesenrohr = nullptr;
    auto* stutzen = ASegment->FindParentIntfOrNil<Ik40HYSAnschlussStutzen>();
    return !stutzen || stutzen->ValidGetDuesenrohrIntf(ADuesenrohr);
}

} // namespace

// Chooses between the normal round bore and one for the nozzle tube. With no tube, or a tube of
// type Eingeschoben, the normal rule applies; any other tube gets a bore of its own size.
void Tk40HYSRundrohrStuAnschluss::ValidateBohrung1(TNLSuperValue* ASender, bool& AValid)
{
    Ik40HYSDuesenrohr* rohr = nullptr;
    if (!ValidGetDuesenrohr(this, rohr))
        return;
    if (!rohr) {
        AValid = MakeRundrohrBohrung(ASender);
        return;
    }
    tdb40::Tk40SVHYSDuesenrohrTyp* typ = rohr->GetSVTyp();
    if (ASender->CheckAbort(typ))
        return;
    if (typ && typ->TypedValue() == tdb40::Tk40HYSDuesenrohrTyp::Eingeschoben) {
        AValid = MakeRundrohrBohrung(ASender);
        return;
    }
    // The tube passes through the vessel: the bore is sized for the tube, in the chamber the
    // nozzle sits on.
    Ik40Kammer* kammer = nullptr;
    // Unlike MakeRundrohrBohrung, this path has no result for a missing chamber: it leaves without
    // storing a bore or setting AValid.
    if (!ValidGetAufsatzKammerIntf(kammer) || !kammer)
        return;
    Ik40Product* product = Product();
    if (ASender->CheckAbort(AValid, {product->GetSVWerkstoffTyp(), kammer->GetSVBreite(), Stutzen()->GetSVVerteilerSeite(),
                                     SVBohrungWandst(), rohr->GetSVRohrDurchm(), rohr->GetSVRohrWandst()}))
        return;
    // A tube without a diameter or wall value enters the bore as 0.
    auto wert = [](TNLSVDouble* v) { return v ? v->TypedValue() : 0.0; };
    // The connection type is fixed to DurchgefSattel here; the type chosen in
    // FSVRundrohrAnschlussTyp plays no part on this path.
    SVBohrung1()->SetAction(new Tk40BohrungRundrohrDurchgefuehrt(
        this, NodeOf(kammer)->Index(), Stutzen()->GetSVVerteilerSeite()->TypedValue(),
        product->GetSVWerkstoffTyp()->TypedValue(), TRundrohrAnschlussTyp::DurchgefSattel, kammer->GetSVBreite()->TypedValue(),
        SVBohrungWandst()->TypedValue(), wert(rohr->GetSVRohrDurchm()), wert(rohr->GetSVRohrWandst())));
    AValid = true;
}

// -- flat walls

bool Tk40StuAnschluss::MakeVierkantBohrung(TNLSuperValue* ASender, const TypeInfo& AClass, bool AAufsatz)
{
    // AAufsatz decides which chamber is bored: the one the nozzle sits on or the one it connects
    // to. As in the round tube case, no chamber gives a valid result without a bore.
    Ik40Kammer* kammer = nullptr;
    if (!(AAufsatz ? ValidGetAufsatzKammerIntf(kammer) : ValidGetAnschlussKammerIntf(kammer)))
        return false;
    Ik40Product* product = Product();
    Ik40Stutzen* stutzen = Stutzen();
    bool valid = false;
    if (ASender->CheckAbort(valid, {product->GetSVWerkstoffTyp(), kammer ? kammer->GetSVBreite() : nullptr,
                                    kammer ? kammer->GetSVHoehe() : nullptr, stutzen->GetSVVerteilerSeite(),
                                    SVBohrungWandst(), SVStutzenDurchm(), SVStutzenWandst()}))
        return valid;
    Tk40Bohrung* bohrung = nullptr;
    if (kammer) {
        const int32_t index = NodeOf(kammer)->Index();
        const TNLSide seite = stutzen->GetSVVerteilerSeite()->TypedValue();
        const tdb40::TWerkstoffTyp werkstoff = product->GetSVWerkstoffTyp()->TypedValue();
        const double breite = kammer->GetSVBreite()->TypedValue();
        const double hoehe = kammer->GetSVHoehe()->TypedValue();
        const double wandst = SVBohrungWandst()->TypedValue();
        const double durchm = SVStutzenDurchm()->TypedValue();
        const double stuWandst = SVStutzenWandst()->TypedValue();
        // Classes are told apart by the address of their type information, so AClass must be a
        // reference obtained from TypeOf. Any class other than the two named here yields the
        // Aufgesetzt bore.
        if (&AClass == &TypeOf<Tk40BohrungDoppelkammerAufgesetzt>())
            bohrung = new Tk40BohrungDoppelkammerAufgesetzt(this, index, seite, werkstoff, breite, hoehe, wandst, durchm, stuWandst);
        else if (&AClass == &TypeOf<Tk40BohrungVierkantDurchgefuehrt>())
            bohrung = new Tk40BohrungVierkantDurchgefuehrt(this, index, seite, werkstoff, breite, hoehe, wandst, durchm, stuWandst);
        else
            bohrung = new Tk40BohrungVierkantAufgesetzt(this, index, seite, werkstoff, breite, hoehe, wandst, durchm, stuWandst);
    }
    SVBohrung1()->SetAction(bohrung);
    return true;
}

void Tk40VierkantStuAnschluss::ValidateBohrung1(TNLSuperValue* ASender, bool& AValid)
{
    // False selects the chamber the tube connects to. The two AutoStu variants below pass true and
    // bore the chamber the nozzle sits on.
    AValid = MakeVierkantBohrung(ASender, TypeOf<Tk40BohrungVierkantAufgesetzt>(), false);
}

// Same decision as in the round HYS variant, with bores for flat walls: no tube or Eingeschoben
// falls back to the base class, anything else bores for the tube itself.
void Tk40HYSVierkantStuAnschluss::ValidateBohrung1(TNLSuperValue* ASender, bool& AValid)
{
    Ik40HYSDuesenrohr* rohr = nullptr;
    if (!ValidGetDuesenrohr(this, rohr))
        return;
    if (!rohr) {
        Tk40VierkantStuAnschluss::ValidateBohrung1(ASender, AValid);
        return;
    }
    tdb40::Tk40SVHYSDuesenrohrTyp* typ = rohr->GetSVTyp();
    if (ASender->CheckAbort(typ))
        return;
    if (typ && typ->TypedValue() == tdb40::Tk40HYSDuesenrohrTyp::Eingeschoben) {
        Tk40VierkantStuAnschluss::ValidateBohrung1(ASender, AValid);
        return;
    }
    Ik40Kammer* kammer = nullptr;
    if (!ValidGetAufsatzKammerIntf(kammer) || !kammer)
        return;
    Ik40Product* product = Product();
    if (ASender->CheckAbort(AValid, {product->GetSVWerkstoffTyp(), kammer->GetSVBreite(), kammer->GetSVHoehe(),
                                     Stutzen()->GetSVVerteilerSeite(), SVBohrungWandst(), rohr->GetSVRohrDurchm(),
                                     rohr->GetSVRohrWandst()}))
        return;
    auto wert = [](TNLSVDouble* v) { return v ? v->TypedValue() : 0.0; };
    // The tube's diameter and wall take the place of the nozzle's. A flat wall bore also needs the
    // chamber height, which is why that is among the inputs checked above.
    SVBohrung1()->SetAction(new Tk40BohrungVierkantDurchgefuehrt(
        this, NodeOf(kammer)->Index(), Stutzen()->GetSVVerteilerSeite()->TypedValue(),
        product->GetSVWerkstoffTyp()->TypedValue(), kammer->GetSVBreite()->TypedValue(), kammer->GetSVHoehe()->TypedValue(),
        SVBohrungWandst()->TypedValue(), wert(rohr->GetSVRohrDurchm()), wert(rohr->GetSVRohrWandst())));
    AValid = true;
}

void Tk40VierkantAutoStuAnschluss::ValidateBohrung1(TNLSuperValue* ASender, bool& AValid)
{
    AValid = MakeVierkantBohrung(ASender, TypeOf<Tk40BohrungVierkantAufgesetzt>(), true);
}

void Tk40LunoxAutoStuAnschluss::ValidateBohrung1(TNLSuperValue* ASender, bool& AValid)
{
    // Differs from the Vierkant variant only in the class of the bore, made for a double chamber.
    AValid = MakeVierkantBohrung(ASender, TypeOf<Tk40BohrungDoppelkammerAufgesetzt>(), true);
}

namespace {

template<class P>
P&& Edit(P&& p, QStringView caption)
{
    // Adds the edit attribute and uses one text for both parts of the caption. The registration
    // entry itself is returned, so further attributes can still be chained to the call.
    p.template Attr<EditAttribute>(0).template Attr<CaptionAttribute>(caption, caption);
    return std::forward<P>(p);
}

} // namespace

// Fields and properties are registered under separate names, so a new value needs an entry in both
// groups. Properties wrapped in Edit carry an edit attribute and a caption; SVUeberstand,
// SVAnschlussLaenge, SVBohrung1 and SVHuelseCount do not.
NL_REGISTER_CLASS(Tk40StuAnschluss, "K40.StuSeg.Anschluss")
{
    using C = Tk40StuAnschluss;
    c.Attr<CaptionAttribute>(u"Stutzen Anschluss", u"");
    c.Field(u"FSVOffset", &C::FSVOffset).IO();
    c.Field(u"FSVUeberstand", &C::FSVUeberstand).IO();
    c.Field(u"FSVAnschlussLaenge", &C::FSVAnschlussLaenge).IO();
    c.Field(u"FSVStutzenDurchm", &C::FSVStutzenDurchm).IO();
    c.Field(u"FSVStutzenWandst", &C::FSVStutzenWandst).IO();
    c.Field(u"FSVStutzenInnenDurchm", &C::FSVStutzenInnenDurchm).IO();
    c.Field(u"FSVAufsatzDurchm", &C::FSVAufsatzDurchm).IO();
    c.Field(u"FSVBohrungWandst", &C::FSVBohrungWandst).IO();
    c.Field(u"FSVBohrung1", &C::FSVBohrung1).IO();
    c.Field(u"FSVHuelseList", &C::FSVHuelseList).IO();
    c.Field(u"FSVHuelseCount", &C::FSVHuelseCount).IO();
    Edit(c.Property(u"SVOffset", &C::SVOffset), u"Offset");
    c.Property(u"SVUeberstand", &C::SVUeberstand);
    c.Property(u"SVAnschlussLaenge", &C::SVAnschlussLaenge);
    Edit(c.Property(u"SVStutzenDurchm", &C::SVStutzenDurchm), u"Stutzen Durchmesser");
    Edit(c.Property(u"SVStutzenWandst", &C::SVStutzenWandst), u"Stutzen Wandstärke");
    Edit(c.Property(u"SVStutzenInnenDurchm", &C::SVStutzenInnenDurchm), u"Stutzen Innendurchmesser");
    Edit(c.Property(u"SVAufsatzDurchm", &C::SVAufsatzDurchm), u"Aufsatz Durchmesser");
    Edit(c.Property(u"SVBohrungWandst", &C::SVBohrungWandst), u"Bohrung Wandstärke");
    c.Property(u"SVBohrung1", &C::SVBohrung1);
    // This gives access to the bore object itself, next to SVBohrung1, which is the value holding
    // it. It is read-only because the bore is made by ValidateBohrung1.
    Edit(c.Property(u"Bohrung1", &C::Bohrung1).Attr<ReadOnlyAttribute>(), u"Bohrung");
    c.Property(u"SVHuelseList", &C::SVHuelseList).Attr<CaptionAttribute>(u"Hülsenliste", u"Hülsenliste");
    c.Property(u"SVHuelseCount", &C::SVHuelseCount);
}
NL_REGISTER_CLASS(Tk40RundrohrStuAnschluss, "K40.StuSeg.Anschluss.Rundrohr")
{
    c.Method(u"RTTI_Lookup_RundrohrAnschlTypText", &Tk40RundrohrStuAnschluss::RTTI_Lookup_RundrohrAnschlTypText);
    using C = Tk40RundrohrStuAnschluss;
    c.Field(u"FSVRundrohrAnschlussTypEnum", &C::FSVRundrohrAnschlussTypEnum).IO();
    c.Field(u"FSVRundrohrAnschlussTyp", &C::FSVRundrohrAnschlussTyp).IO();
    c.Property(u"SVRundrohrAnschlussTypEnum", &C::SVRundrohrAnschlussTypEnum);
    c.Property(u"SVRundrohrAnschlussTyp", &C::SVRundrohrAnschlussTyp);
    // The type is edited as text through this property. Its lookup and value state methods carry
    // the property's name after their prefix, so the three should be renamed together.
    Edit(c.Property(u"RundrohrAnschlTypText", &C::RundrohrAnschlTypText, &C::SetRundrohrAnschlTypText),
         u"Rundrohr Anschlusstyp");
    c.Method(u"RTTI_ValueState_RundrohrAnschlTypText", &C::RTTI_ValueState_RundrohrAnschlTypText);
}
// The empty bodies register a class under its name and add no members of their own.
NL_REGISTER_CLASS(Tk40HYSRundrohrStuAnschluss, "K40.StuSeg.Anschluss.Rundrohr.HYS") {}
NL_REGISTER_CLASS(Tk40VierkantStuAnschluss, "K40.StuSeg.Anschluss.Vierkant") {}
NL_REGISTER_CLASS(Tk40HYSVierkantStuAnschluss, "K40.StuSeg.Anschluss.Vierkant.HYS") {}
NL_REGISTER_CLASS(Tk40MultikammerStuAnschluss, "K40.StuSeg.Anschluss.Multikammer") {}
NL_REGISTER_CLASS(Tk40AutoStuAnschluss, "K40.StuSeg.Anschluss.AutoStu") {}
NL_REGISTER_CLASS(Tk40VierkantAutoStuAnschluss, "K40.StuSeg.Anschluss.AutoStu.Vierkant") {}
NL_REGISTER_CLASS(Tk40LunoxAutoStuAnschluss, "K40.StuSeg.Anschluss.AutoStu.Lunox") {}
NL_REGISTER_CLASS(Tk40StirnStuAnschluss, "K40.StuSeg.Anschluss.Stirn") {}
NL_REGISTER_CLASS(Tk40HYSRundrohrStirnStuAnschluss, "K40.StuSeg.Anschluss.Stirn.Rundrohr.HYS") {}
NL_REGISTER_CLASS(Tk40VierkantStirnStuAnschluss, "K40.StuSeg.Anschluss.Stirn.Vierkant") {}
NL_REGISTER_CLASS(Tk40DoppelkammerStirnStuAnschluss, "K40.StuSeg.Anschluss.Stirn.Doppelkammer") {}
NL_REGISTER_CLASS(Tk40MultikammerStirnStuAnschluss, "K40.StuSeg.Anschluss.Stirn.Multikammer") {}
NL_REGISTER_CLASS(Tk40StirnAutoStuAnschluss, "K40.StuSeg.Anschluss.AutoStu.Stirn") {}
NL_REGISTER_CLASS(Tk40VierkantStirnAutoStuAnschluss, "K40.StuSeg.Anschluss.AutoStu.Stirn.Vierkant") {}
NL_REGISTER_CLASS(Tk40DoppelkammerStirnAutoStuAnschluss, "K40.StuSeg.Anschluss.AutoStu.Stirn.Doppelkammer") {}
NL_REGISTER_CLASS(Tk40MultikammerStirnAutoStuAnschluss, "K40.StuSeg.Anschluss.AutoStu.Stirn.Multikammer") {}
NL_REGISTER_CLASS(Tk40HYSStandfussAnschluss, "K40.StuSeg.Anschluss.HYSStandfuss") {}

void RegisterTypesOfTk40StuAnschlussDurchf();

// The TypeOf results are dropped; the calls are made for their effect alone. A class added to this
// family needs a line here as well as its registration.
void RegisterTypesOfTk40StuAnschluss()
{
    RegisterTypesOfTk40StuAnschlussDurchf();
    TypeOf<Tk40StuAnschluss>();
    TypeOf<Tk40RundrohrStuAnschluss>();
    TypeOf<Tk40HYSRundrohrStuAnschluss>();
    TypeOf<Tk40MultiRundrohrStuAnschluss>();
    TypeOf<Tk40VierkantStuAnschluss>();
    TypeOf<Tk40HYSVierkantStuAnschluss>();
    TypeOf<Tk40DoppelkammerStuAnschluss>();
    TypeOf<Tk40MultikammerStuAnschluss>();
    TypeOf<Tk40AutoStuAnschluss>();
    TypeOf<Tk40VierkantAutoStuAnschluss>();
    TypeOf<Tk40LunoxAutoStuAnschluss>();
    TypeOf<Tk40DoppelkammerAutoStuAnschluss>();
    TypeOf<Tk40MultikammerAutoStuAnschluss>();
    TypeOf<Tk40StirnStuAnschluss>();
    TypeOf<Tk40RundrohrStirnStuAnschluss>();
    TypeOf<Tk40HYSRundrohrStirnStuAnschluss>();
    TypeOf<Tk40VierkantStirnStuAnschluss>();
    TypeOf<Tk40DoppelkammerStirnStuAnschluss>();
    TypeOf<Tk40MultikammerStirnStuAnschluss>();
    TypeOf<Tk40StirnAutoStuAnschluss>();
    TypeOf<Tk40VierkantStirnAutoStuAnschluss>();
    TypeOf<Tk40DoppelkammerStirnAutoStuAnschluss>();
    TypeOf<Tk40MultikammerStirnAutoStuAnschluss>();
    TypeOf<Tk40HYSStandfussAnschluss>();
    TypeOf<TSVStuAnschluss>();
}

} // namespace k40
