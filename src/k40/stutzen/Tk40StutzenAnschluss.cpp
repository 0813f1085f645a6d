/*
 * Computes values of a nozzle from the segments it is built of, and picks the class of the segment
 * that goes into each slot. The slot validators choose from the distributor type of the product,
 * the distributor side, the nozzle type and the bend mode. The value validators then read the
 * resulting segments: some copy one value of the connection segment, others add up or take the
 * maximum over the slots. A validator that finds an input not ready returns without setting
 * AValid, so its result counts only once AValid is true. The bend part builds the list of
 * permitted bend modes first and checks the chosen mode against it.
 */
#include "k40/stutzen/Tk40Stutzen.h"

#include "k40/intf/Ik40AbschnKammerEndeEndbodenVerDK.h"
#include "k40/intf/Ik40AbschnKammerEndeEndbodenVerRR.h"
#include "k40/intf/Ik40AbschnKammer.h"
#include "k40/intf/Ik40AbschnKammerEnde.h"
#include "k40/intf/Ik40Abschnitt.h"
#include "k40/intf/Ik40Product.h"
#include "k40/intf/Ik40SpindelHoehe.h"
#include "k40/intf/Ik40Verteiler.h"
#include "k40/kammer/Tk40Kammer.h"
#include "k40/kammer/Tk40KammerList.h"
#include "k40/stutzen/Tk40StutzenIntern.h"
#include "k40/stutzensegment/Tk40ArmaturSegment.h"
#include "k40/stutzensegment/Tk40AutoStuAbschluss.h"
#include "k40/stutzensegment/Tk40BogenSegment.h"
#include "k40/stutzensegment/Tk40Bohrung.h"
#include "k40/stutzensegment/Tk40BohrungRundrohr.h"
#include "k40/stutzensegment/Tk40LunoxAbschluss.h"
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

// -- connection values and aggregates

void Tk40Stutzen::CopyFromAnschluss(TNLSuperValue* ASender, bool& AValid, TNLSVDouble* (Tk40StuAnschluss::*AValue)() const)
{
    // When SetFromOutside reports true, the validator returns at once, so nothing below overwrites
    // the value.
    if (SetFromOutside(ASender, AValid))
        return;
    // The slot has to pass this check before AnschlussSegment() is used, because its validator
    // decides which class of segment it holds.
    if (ASender->CheckAbort(FSVAnschlussSegment))
        return;
    // The cast is unchecked, so this helper may be bound only to values that really are a
    // TNLSVDouble.
    auto* ziel = static_cast<TNLSVDouble*>(ASender);
    if (Tk40StuAnschluss* anschluss = AnschlussSegment()) {
        // AValue is a pointer to a getter of the segment, which lets one body serve several
        // values. The getter returns the segment's value object, not a number, so that object can
        // be checked before it is read.
        TNLSVDouble* input = (anschluss->*AValue)();
        if (ASender->CheckAbort(input))
            return;
        ziel->SetTypedValue(input->TypedValue());
        AValid = true;
        return;
    }
    if (ASender->CheckAbort(AValid))
        return;
    // A nozzle without a connection segment gets a valid 0 here, so values that depend on it can
    // still be calculated.
    ziel->SetTypedValue(0);
    AValid = true;
}

// The validators from here to ValidateAufsatzDurchm differ only in the getter they hand to
// CopyFromAnschluss. A new copied value needs just another wrapper of this kind, provided its
// getter returns a TNLSVDouble pointer.
void Tk40Stutzen::ValidateAnschlussDurchm(TNLSuperValue* ASender, bool& AValid)
{
    CopyFromAnschluss(ASender, AValid, &Tk40StuAnschluss::SVStutzenDurchm);
}
void Tk40Stutzen::ValidateAnschlussInnenDurchm(TNLSuperValue* ASender, bool& AValid)
{
    CopyFromAnschluss(ASender, AValid, &Tk40StuAnschluss::SVStutzenInnenDurchm);
}
void Tk40Stutzen::ValidateAnschlussWandst(TNLSuperValue* ASender, bool& AValid)
{
    CopyFromAnschluss(ASender, AValid, &Tk40StuAnschluss::SVStutzenWandst);
}
void Tk40Stutzen::ValidateAnschlussOffset(TNLSuperValue* ASender, bool& AValid)
{
    CopyFromAnschluss(ASender, AValid, &Tk40StuAnschluss::SVOffset);
}
void Tk40Stutzen::ValidateAnschlussUeberstand(TNLSuperValue* ASender, bool& AValid)
{
    CopyFromAnschluss(ASender, AValid, &Tk40StuAnschluss::SVUeberstand);
}
void Tk40Stutzen::ValidateAnschlussLaenge(TNLSuperValue* ASender, bool& AValid)
{
    CopyFromAnschluss(ASender, AValid, &Tk40StuAnschluss::SVAnschlussLaenge);
}
void Tk40Stutzen::ValidateAufsatzDurchm(TNLSuperValue* ASender, bool& AValid)
{
    CopyFromAnschluss(ASender, AValid, &Tk40StuAnschluss::SVAufsatzDurchm);
}

// Adds the actual length of the connection segment, less its offset, to the actual length of the
// reducer that follows it. With length 120, offset 20 and a reducer of 50 the result is 120 - 20 +
// 50 = 150. A slot without a segment contributes 0, so with both empty the result is a valid 0.
void Tk40Stutzen::ValidateAnschlussAusladung(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    // Both slots are checked before either segment is fetched, since an empty slot and a slot not
    // yet decided must not be confused: the first counts as 0, the second has to stop the
    // calculation.
    if (ASender->CheckAbort({FSVAnschlussSegment, FSVPreReduzierSegment}))
        return;
    double a = 0;
    if (Tk40StuAnschluss* anschluss = AnschlussSegment()) {
        if (ASender->CheckAbort({anschluss->SVOffset(), anschluss->SVIstLaenge()}))
            return;
        a = anschluss->SVIstLaenge()->TypedValue() - anschluss->SVOffset()->TypedValue();
    }
    if (Tk40ReduzierungSegment* reduzierung = PreReduzierSegment()) {
        if (ASender->CheckAbort(reduzierung->SVIstLaenge()))
            return;
        a += reduzierung->SVIstLaenge()->TypedValue();
    }
    // The result goes to the named field and not through ASender, so this validator fits that one
    // value only.
    FSVAnschlussAusladung->SetTypedValue(a);
    AValid = true;
}

// Calls AMethode for the segments in slot order and returns true only if the walk reached the end.
// An invalid slot or a callback that sets its abort flag ends it with false. Segments before that
// point have already been visited, so a caller must discard what it gathered when the result is
// false.
bool Tk40Stutzen::IterateValidSegment(const std::function<void(Tk40StutzenSegment*, bool&)>& AMethode)
{
    for (int32_t i = 0; i < cStutzenSegmentCount; ++i) {
        auto* value = static_cast<TNLObjectSuperValue*>(GetSegmentSuperValue(i));
        if (value->IsInvalid())
            return false;
        // An empty slot, or one whose object is not a nozzle segment, is skipped without ending
        // the walk.
        if (auto* segment = dynamic_cast<Tk40StutzenSegment*>(value->UntypedObject())) {
            bool abort = false;
            AMethode(segment, abort);
            if (abort)
                return false;
        }
    }
    return true;
}

namespace {

/// Walks the segments with the sum (or maximum) of one value each; false while a segment's
/// value is not valid.
bool SegmentSumme(Tk40Stutzen* AStutzen, TNLSuperValue* ASender, double& AErgebnis,
                  const std::function<bool(Tk40StutzenSegment*, double&)>& AStep)
{
    // The result is reset here, so the starting value is always 0 whatever the caller passed in.
    // For a maximum this means the result can never fall below 0.
    AErgebnis = 0;
    bool wartet = false;
    // AStep receives the running result by reference and decides itself whether to add or compare.
    // Its false is turned into the abort flag, which stops the walk at the first segment that is
    // not ready.
    const bool ganz = AStutzen->IterateValidSegment([&](Tk40StutzenSegment* ASegment, bool& AAbort) {
        if (!AStep(ASegment, AErgebnis)) {
            wartet = true;
            AAbort = true;
        }
    });
    return ganz && !wartet;
}

} // namespace

// Takes the largest of the diameters at both ends of the segments. Two segments with ends 60/60
// and 60/88 give 88, and a nozzle without segments gives 0.
void Tk40Stutzen::ValidateMaxDurchm(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    double m = 0;
    if (!SegmentSumme(this, ASender, m, [ASender](Tk40StutzenSegment* s, double& AM) {
            // Both ends are checked in the callback before either is read; returning false makes
            // the validator leave without setting AValid.
            if (ASender->CheckAbort({s->SVDurchmA(), s->SVDurchmB()}))
                return false;
            AM = std::max({AM, s->SVDurchmA()->TypedValue(), s->SVDurchmB()->TypedValue()});
            return true;
        }))
        return;
    FSVMaxDurchm->SetTypedValue(m);
    AValid = true;
}

// Sums the clear volume of the segments. The total is built in a local variable, so a walk that
// breaks off halfway never writes a partial sum to the field.
void Tk40Stutzen::ValidateLichtesVolumen(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    double v = 0;
    if (!SegmentSumme(this, ASender, v, [ASender](Tk40StutzenSegment* s, double& AV) {
            if (ASender->CheckAbort(s->SVLichtesVolumen()))
                return false;
            AV += s->SVLichtesVolumen()->TypedValue();
            return true;
        }))
        return;
    FSVLichtesVolumen->SetTypedValue(v);
    AValid = true;
}

// Sums the outer surface in the same way as the volume; segments are simply added, with no
// deduction for faces where two of them meet.
void Tk40Stutzen::ValidateAussenFlaeche(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    double a = 0;
    if (!SegmentSumme(this, ASender, a, [ASender](Tk40StutzenSegment* s, double& AA) {
            if (ASender->CheckAbort(s->SVAussenFlaeche()))
                return false;
            AA += s->SVAussenFlaeche()->TypedValue();
            return true;
        }))
        return;
    FSVAussenFlaeche->SetTypedValue(a);
    AValid = true;
}

// Finds the segment that contains AHoehe and passes it the height measured from its own start.
// With lengths 100 and 50, a height of 120 skips the first segment and asks the second for 120 -
// 100 = 20. A height beyond the last segment gives 0, and a negative one goes unchanged to the
// first segment.
double Tk40Stutzen::GetDurchmBeiHoehe(double AHoehe) const
{
    double start = 0;
    for (int32_t i = 0; i < 5; ++i) {
        // Empty items take up no length, so start stays where it is and the next segment joins
        // directly.
        auto* segment = dynamic_cast<Tk40StutzenSegment*>(GetItem(i));
        if (!segment)
            continue;
        const double laenge = segment->SVDistanceAB()->TypedValue();
        // The comparison is strict, so a height exactly on a joint belongs to the segment that
        // ends there. With a first length of 100, a height of 100 is answered by the first
        // segment.
        if (AHoehe > start + laenge) {
            start += laenge;
            continue;
        }
        return segment->GetDurchmBeiHoehe(AHoehe - start);
    }
    return 0;
}

// Numbers a nozzle one higher than its predecessor in the list. The first one continues from the
// start value of its section: a start value of 10 gives 11, 12, 13. Each nozzle depends on the
// number of the one before it, so the numbers build up as a chain.
void Tk40Stutzen::ValidateStutzenNr(TNLSuperValue* ASender, bool& AValid)
{
    const bool eigeneListe = FListMode == tdb40::Tk40StutzenListMode::Extra || FListMode == tdb40::Tk40StutzenListMode::Auto;
    Ik40Abschnitt* abschnitt = eigeneListe ? FindParentIntfOrNil<Ik40Abschnitt>() : nullptr;
    // In other list modes, or without a section above it, the nozzle keeps the number it has and
    // that number counts as valid.
    if (!abschnitt) {
        AValid = true;
        return;
    }
    // The predecessor is read in every pass: a reordered list changes it without changing a value.
    TNLSVInteger* vorher = nullptr;
    if (auto* prev = dynamic_cast<Tk40Stutzen*>(PrevSibling()))
        vorher = prev->FSVStutzenNr;
    else
        vorher = FListMode == tdb40::Tk40StutzenListMode::Extra ? abschnitt->GetSVFirstExtraStuNr() : abschnitt->GetSVFirstAutoStuNr();
    // The start values are for extra and automatic nozzles separately, so the two lists count
    // independently of each other. Whichever source was picked has to be ready before 1 is added.
    if (ASender->CheckAbort(vorher))
        return;
    FSVStutzenNr->SetTypedValue(vorher->TypedValue() + 1);
    AValid = true;
}

// -- segment slots

void Tk40Stutzen::SetSegmentClass(TNLSuperValue* ASender, const TypeInfo* AClass)
{
    // The slot validators below come through here, so ASender must be an object value; the cast
    // does not verify it. They pass nullptr when the slot is to have no segment class.
    static_cast<TNLObjectSuperValue*>(ASender)->SetObjectClass(AClass);
}

// The return value and the class answer different questions. False means that the nozzle type is
// not ready and the caller has to wait; true with AKlasse null means that no automatic end fits
// the combination. The class must therefore not be used before the result has been tested.
bool detail::ValidGetAutoAbschlussKlasse(TNLSuperValue* ASender, const Tk40Stutzen& AStutzen, const TypeInfo*& AKlasse)
{
    AKlasse = nullptr;
    switch (AStutzen.SVDefaultStutzenTyp()->TypedValue()) {
    case TStutzenTyp::stGewinde:
        AKlasse = &TypeOf<Tk40GewindeAutoStuAbschluss>();
        break;
    case TStutzenTyp::stOvalflansch:
        AKlasse = &TypeOf<Tk40OvalflanschAutoStuAbschluss>();
        break;
    case TStutzenTyp::stMuffe:
        // The actual nozzle type matters only when the default is a socket, so the dependency is
        // checked only in this branch. A socket default with an actual type of stGewinde gives
        // Tk40RedStueckAutoStuAbschluss, with stMuffe it gives Tk40MuffeAutoStuAbschluss.
        if (ASender->CheckAbort(AStutzen.SVStutzenTyp()))
            return false;
        switch (AStutzen.SVStutzenTyp()->TypedValue()) {
        case TStutzenTyp::stFlansch:
            AKlasse = &TypeOf<Tk40FernoFlanschStutzenAutoStuAbschluss>();
            break;
        case TStutzenTyp::stGewinde:
            AKlasse = &TypeOf<Tk40RedStueckAutoStuAbschluss>();
            break;
        case TStutzenTyp::stMuffe:
            AKlasse = &TypeOf<Tk40MuffeAutoStuAbschluss>();
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
    return true;
}

// The connection type selects between the Lunox class and the general one. A flange with
// catFixDurchm gives Tk40LunoxFlanschAbschluss, with another connection type Tk40FlanschAbschluss.
// For nozzle types other than flange and thread the result is null, which callers have to expect.
const TypeInfo* detail::LunoxAbschlussKlasse(tdb40::TLunoxAnschlussTyp AAnschlussTyp, TStutzenTyp ATyp)
{
    const bool fix = AAnschlussTyp == tdb40::TLunoxAnschlussTyp::catFixDurchm;
    switch (ATyp) {
    case TStutzenTyp::stFlansch:
        return fix ? &TypeOf<Tk40LunoxFlanschAbschluss>() : &TypeOf<Tk40FlanschAbschluss>();
    case TStutzenTyp::stGewinde:
        return fix ? &TypeOf<Tk40LunoxGewindeAbschluss>() : &TypeOf<Tk40GewindeAbschluss>();
    default:
        return nullptr;
    }
}

void Tk40Stutzen::ValidateAnschlussSegment(TNLSuperValue* ASender, bool& AValid)
{
    // A nozzle outside a product has nothing to connect to.
    Ik40Product* product = ProductOrNil();
    if (!product) {
        SetSegmentClass(ASender, nullptr);
        AValid = true;
        return;
    }
    // The side decides which of the two class tables below applies, so it has to be ready before
    // anything is chosen.
    if (ASender->CheckAbort(FSVVerteilerSeite))
        return;
    TVerteilerTyp typ = TVerteilerTyp::vtNone;
    // False means the distributor type cannot be supplied yet. Leaving here without touching the
    // slot avoids choosing a class from the placeholder vtNone.
    if (!product->ValidGetVerteilerTyp(typ))
        return;
    const bool hys = product->GetProductTyp() == tdb40::Tk40ProductTyp::HYS;
    const TypeInfo* cls = nullptr;
    // End faces have their own classes, and the question of passing other chambers does not arise
    // in this branch. A distributor type that is not listed leaves cls null.
    if (IsStirnSeite(FSVVerteilerSeite->TypedValue())) {
        switch (typ) {
        case TVerteilerTyp::vtEinkammer:
            cls = &TypeOf<Tk40VierkantStirnStuAnschluss>();
            break;
        case TVerteilerTyp::vtRundrohr:
            if (ASender->CheckAbort(FSVStutzenTyp))
                return;
            // This is the general choice for round pipes. Only for product type HYS can the nozzle
            // type replace it, with a class for the drain or for the stand foot.
            cls = &TypeOf<Tk40RundrohrStirnStuAnschluss>();
            if (hys) {
                switch (FSVStutzenTyp->TypedValue()) {
                case TStutzenTyp::stNone:
                case TStutzenTyp::stEndAbstand:
                    // A separator's end face without a nozzle type keeps what it holds.
                    AValid = true;
                    return;
                case TStutzenTyp::stEntleerung:
                    cls = &TypeOf<Tk40HYSRundrohrStirnStuAnschluss>();
                    break;
                case TStutzenTyp::stHYSStandfuss:
                    cls = &TypeOf<Tk40HYSStandfussAnschluss>();
                    break;
                default:
                    break;
                }
            }
            break;
        case TVerteilerTyp::vtDoppelkammer:
            cls = &TypeOf<Tk40DoppelkammerStirnStuAnschluss>();
            break;
        case TVerteilerTyp::vtTypQ:
            cls = &TypeOf<Tk40MultikammerStirnStuAnschluss>();
            break;
        case TVerteilerTyp::vtEinkammerFix:
            cls = &TypeOf<Tk40VierkantStirnAutoStuAnschluss>();
            break;
        case TVerteilerTyp::vtDoppelkKessel:
        case TVerteilerTyp::vtDoppelkLunox:
            cls = &TypeOf<Tk40DoppelkammerStirnAutoStuAnschluss>();
            break;
        case TVerteilerTyp::vtTypQKessel:
            cls = &TypeOf<Tk40MultikammerStirnAutoStuAnschluss>();
            break;
        case TVerteilerTyp::vtRundrohrQ:
            cls = &TypeOf<Tk40RundrohrStirnStuAnschluss>();
            break;
        default:
            break;
        }
    } else {
        // The plain class, and the class of a nozzle that passes other chambers.
        const TypeInfo* plain = nullptr;
        // Stays null for distributor types that have no separate class for passing chambers. The
        // test further down then leaves FSVKammerDurchf out of the calculation altogether.
        const TypeInfo* durchf = nullptr;
        switch (typ) {
        case TVerteilerTyp::vtEinkammer:
            plain = hys ? &TypeOf<Tk40HYSVierkantStuAnschluss>() : &TypeOf<Tk40VierkantStuAnschluss>();
            break;
        case TVerteilerTyp::vtRundrohr:
            plain = hys ? &TypeOf<Tk40HYSRundrohrStuAnschluss>() : &TypeOf<Tk40RundrohrStuAnschluss>();
            break;
        case TVerteilerTyp::vtDoppelkammer:
            plain = &TypeOf<Tk40VierkantStuAnschluss>();
            durchf = &TypeOf<Tk40DoppelkammerStuAnschluss>();
            break;
        case TVerteilerTyp::vtTypQ:
            plain = &TypeOf<Tk40VierkantStuAnschluss>();
            durchf = &TypeOf<Tk40MultikammerStuAnschluss>();
            break;
        case TVerteilerTyp::vtEinkammerFix:
            plain = &TypeOf<Tk40VierkantStuAnschluss>();
            break;
        case TVerteilerTyp::vtDoppelkKessel:
        case TVerteilerTyp::vtDoppelkLunox:
            plain = &TypeOf<Tk40VierkantAutoStuAnschluss>();
            durchf = &TypeOf<Tk40DoppelkammerAutoStuAnschluss>();
            break;
        case TVerteilerTyp::vtTypQKessel:
            plain = &TypeOf<Tk40VierkantAutoStuAnschluss>();
            durchf = &TypeOf<Tk40MultikammerAutoStuAnschluss>();
            break;
        case TVerteilerTyp::vtRundrohrQ:
            plain = &TypeOf<Tk40RundrohrStuAnschluss>();
            durchf = &TypeOf<Tk40MultiRundrohrStuAnschluss>();
            break;
        default:
            break;
        }
        cls = plain;
        // FSVKammerDurchf is consulted only where it can change the result. For vtTypQ, false
        // keeps Tk40VierkantStuAnschluss and true selects Tk40MultikammerStuAnschluss. A new type
        // with both classes needs only its two entries in the switch.
        if (durchf) {
            if (ASender->CheckAbort(FSVKammerDurchf))
                return;
            if (FSVKammerDurchf->TypedValue())
                cls = durchf;
        }
    }
    SetSegmentClass(ASender, cls);
    AValid = true;
}

// A reducer directly after the connection is used only on the end face of a round pipe
// distributor, vtRundrohr or vtRundrohrQ. In the other cases, and without a product, the slot gets
// the null class and is valid.
void Tk40Stutzen::ValidatePreReduzierSegment(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Product* product = ProductOrNil();
    const TypeInfo* cls = nullptr;
    if (product) {
        TVerteilerTyp typ = TVerteilerTyp::vtNone;
        if (!product->ValidGetVerteilerTyp(typ))
            return;
        if (ASender->CheckAbort(FSVVerteilerSeite))
            return;
        if ((typ == TVerteilerTyp::vtRundrohr || typ == TVerteilerTyp::vtRundrohrQ) && IsStirnSeite(FSVVerteilerSeite->TypedValue()))
            cls = &TypeOf<Tk40RundrohrStirnReduzierSegment>();
    }
    SetSegmentClass(ASender, cls);
    AValid = true;
}

// The bend slot follows the bend mode alone. Which modes a product permits is already settled in
// ValidateBogenModeEnum, so the product is not asked again.
void Tk40Stutzen::ValidateBogenSegment(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVBogenMode))
        return;
    SetSegmentClass(ASender, FSVBogenMode->TypedValue() != tdb40::Tk40BogenMode::None ? &TypeOf<Tk40BogenSegment>() : nullptr);
    AValid = true;
}

// Three conditions must hold together for this reducer: a nozzle type in the range below, a
// distributor of type vtTypQ or vtRundrohrQ, and FSVReduziert set. If one fails, the slot gets the
// null class.
void Tk40Stutzen::ValidatePostReduzierSegment(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Product* product = ProductOrNil();
    const TypeInfo* cls = nullptr;
    if (product) {
        TVerteilerTyp typ = TVerteilerTyp::vtNone;
        if (!product->ValidGetVerteilerTyp(typ))
            return;
        if (ASender->CheckAbort({FSVStutzenTyp, FSVReduziert}))
            return;
        const int32_t stutzenTyp = int32_t(FSVStutzenTyp->TypedValue());
        // The test uses the ordinal values of the enumeration, so it depends on the order of
        // declaration. Moving stFlansch or stMuffe, or inserting a type between them, changes
        // which nozzles can get this reducer.
        const bool mitReduzierung = stutzenTyp >= int32_t(TStutzenTyp::stFlansch) && stutzenTyp <= int32_t(TStutzenTyp::stMuffe);
        if (mitReduzierung && (typ == TVerteilerTyp::vtTypQ || typ == TVerteilerTyp::vtRundrohrQ) && FSVReduziert->TypedValue())
            cls = &TypeOf<Tk40VierkantPostReduzierSegment>();
    }
    SetSegmentClass(ASender, cls);
    AValid = true;
}

// Maps the nozzle type directly to the class of the end segment. Product and side play no part
// here, so a nozzle outside a product gets its end segment too.
void Tk40Stutzen::ValidateAbschlussSegment(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVStutzenTyp))
        return;
    const TypeInfo* cls = nullptr;
    switch (FSVStutzenTyp->TypedValue()) {
    case TStutzenTyp::stFlansch:
        cls = &TypeOf<Tk40FlanschAbschluss>();
        break;
    case TStutzenTyp::stGewinde:
        cls = &TypeOf<Tk40GewindeAbschluss>();
        break;
    case TStutzenTyp::stRohr:
        cls = &TypeOf<Tk40RohrAbschluss>();
        break;
    case TStutzenTyp::stPressfitting:
        cls = &TypeOf<Tk40PressfAbschluss>();
        break;
    case TStutzenTyp::stMuffe:
        cls = &TypeOf<Tk40MuffeAbschluss>();
        break;
    case TStutzenTyp::stEntleerung:
        cls = &TypeOf<Tk40EntleerungAbschluss>();
        break;
    case TStutzenTyp::stEntlueftung:
        cls = &TypeOf<Tk40EntlueftungAbschluss>();
        break;
    case TStutzenTyp::stHYSStandfuss:
        cls = &TypeOf<Tk40HYSStandfussAbschluss>();
        break;
    case TStutzenTyp::stOvalflansch:
        cls = &TypeOf<Tk40OvalflanschAbschluss>();
        break;
    // These types are named although they have no end segment, which separates a deliberate null
    // class from a type nobody has considered.
    case TStutzenTyp::stNone:
    case TStutzenTyp::stLosflansch:
    case TStutzenTyp::stNutrohr:
    case TStutzenTyp::stBohrung:
    case TStutzenTyp::stObsoletWinkelstelle:
    case TStutzenTyp::stEndAbstand:
        break;
    default:
        // A new nozzle type has to be added to one of the groups above, or validation ends in this
        // exception before the slot is changed.
        throw EAssertionFailed(QStringLiteral("Assertion fehlgeschlagen"));
    }
    SetSegmentClass(ASender, cls);
    AValid = true;
}

void Tk40Stutzen::ValidateArmaturSegment(TNLSuperValue* ASender, bool& AValid)
{
    // The slot is given the null class regardless of type or product, so this validator depends on
    // no other value.
    SetSegmentClass(ASender, nullptr);
    AValid = true;
}

// -- bend

QString Tk40Stutzen::BogenModeText(tdb40::Tk40BogenMode AMode, TNLSide ASide)
{
    using tdb40::Tk40BogenMode;
    // For C0 and C180 it is enough to know whether the side is an end face. C90 and C270 need the
    // exact side, because the same angle points in a different direction on each pair of opposite
    // faces.
    const bool stirn = IsStirnSeite(ASide);
    switch (AMode) {
    case Tk40BogenMode::None:
        return QStringLiteral("kein Bogen");
    case Tk40BogenMode::C0:
        return stirn ? QStringLiteral("oben") : QStringLiteral("rechts");
    case Tk40BogenMode::C180:
        return stirn ? QStringLiteral("unten") : QStringLiteral("links");
    case Tk40BogenMode::C90:
    case Tk40BogenMode::C270: {
        // The two modes point in opposite directions, so one flag serves both. On the front C90
        // reads "oben" and C270 "unten"; on the back the two are swapped.
        const bool c90 = AMode == Tk40BogenMode::C90;
        switch (ASide) {
        case TNLSide::Above:
            return c90 ? QStringLiteral("hinten") : QStringLiteral("vorne");
        case TNLSide::Under:
            return c90 ? QStringLiteral("vorne") : QStringLiteral("hinten");
        case TNLSide::Front:
            return c90 ? QStringLiteral("oben") : QStringLiteral("unten");
        case TNLSide::Behind:
            return c90 ? QStringLiteral("unten") : QStringLiteral("oben");
        case TNLSide::Left:
            return c90 ? QStringLiteral("hinten") : QStringLiteral("vorne");
        case TNLSide::Right:
            return c90 ? QStringLiteral("vorne") : QStringLiteral("hinten");
        }
        break;
    }
    }
    // Reached when the mode or the side matches none of the cases; the caller then gets a null
    // string.
    return {};
}

QString Tk40Stutzen::GetBogenModeText() const { return BogenModeText(FSVBogenMode->TypedValue(), FSVVerteilerSeite->TypedValue()); }

// Rebuilds the list of selectable bend modes. "No bend" is in it in every case; the four
// directions are added only for products of type Verteiler outside atKP7, and only for the
// distributor types listed below.
void Tk40Stutzen::ValidateBogenModeEnum(TNLSuperValue* ASender, bool& AValid)
{
    using tdb40::Tk40BogenMode;
    bool alle = false;
    Ik40Product* product = ProductOrNil();
    if (product && product->GetApplTyp() != tdb40::TApplicationTyp::atKP7
        && product->GetProductTyp() == tdb40::Tk40ProductTyp::Verteiler) {
        TVerteilerTyp typ = TVerteilerTyp::vtNone;
        if (!product->ValidGetVerteilerTyp(typ))
            return;
        switch (typ) {
        case TVerteilerTyp::vtEinkammer:
        case TVerteilerTyp::vtRundrohr:
        case TVerteilerTyp::vtDoppelkammer:
        case TVerteilerTyp::vtTypQ:
        case TVerteilerTyp::vtRundrohrQ:
            // The side enters the texts of the four directions, so it becomes a condition only
            // when they are offered. The text for "no bend" is the same on every side.
            if (ASender->CheckAbort(FSVVerteilerSeite))
                return;
            alle = true;
            break;
        default:
            break;
        }
    }
    const TNLSide seite = FSVVerteilerSeite->TypedValue();
    // The list is emptied before it is filled, otherwise each new validation would add the same
    // modes again. All returns for inputs that are not ready lie before this point, so the list is
    // never left half built.
    FSVBogenModeEnum->Clear();
    FSVBogenModeEnum->Add(Tk40BogenMode::None, BogenModeText(Tk40BogenMode::None, seite));
    if (alle)
        for (Tk40BogenMode mode : {Tk40BogenMode::C0, Tk40BogenMode::C90, Tk40BogenMode::C180, Tk40BogenMode::C270})
            FSVBogenModeEnum->Add(mode, BogenModeText(mode, seite));
    AValid = true;
}

void Tk40Stutzen::ValidateBogenMode(TNLSuperValue* ASender, bool& AValid)
{
    // The list has to be up to date first, since a change of product or side can alter the
    // permitted modes.
    if (ASender->CheckAbort(FSVBogenModeEnum))
        return;
    // In automatic mode the answer is "no bend", which the list always contains, so the check
    // against it can be skipped.
    if (FSVBogenMode->AutoMode()) {
        FSVBogenMode->SetTypedValue(tdb40::Tk40BogenMode::None);
        AValid = true;
        return;
    }
    // For a mode chosen by hand, validity is whatever the check against the list reports; AValid
    // is not simply set to true here.
    AValid = FSVBogenModeEnum->ValidateContain(FSVBogenMode, true);
}

} // namespace k40
