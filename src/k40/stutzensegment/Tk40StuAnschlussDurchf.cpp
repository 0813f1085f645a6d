// The connections that pass other chambers (double-chamber and multi-chamber kinds) and the
// connections on end faces.

#include "k40/stutzensegment/Tk40StuAnschluss.h"

#include "k40/intf/Ik40AbschnKammer.h"
#include "k40/intf/Ik40AbschnKammerEnde.h"
#include "k40/intf/Ik40ArtikelHandler.h"
#include "k40/calculate/StutzenCalcUtils.h"
#include "k40/calculate/Tk40CalcEndboden.h"
#include "k40/calculate/Tk40CalcRohr.h"
#include "k40/calculate/Tk40CalcZwischenrohr.h"
#include "k40/intf/Ik40Kammer.h"
#include "k40/intf/Ik40Product.h"
#include "k40/intf/Ik40Stutzen.h"
#include "k40/intf/Ik40StutzenSegment.h"
#include "k40/stutzensegment/Tk40BohrungRundrohr.h"
#include "k40/stutzensegment/Tk40BohrungVierkant.h"
#include "k40/stutzensegment/Tk40Huelse.h"
#include "nlib/core/ESuperValue.h"
#include "nlib/util/Exception.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/math/TNLAngle.h"
#include "nlib/math/TNLLine2d.h"
#include "nlib/math/TNLSVMatrix3D.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_Node.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "nlib/math/TSIValue.h"
#include "tdb40/bauteil/TDB40BauteilEndboden.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/bauteil/TDB40BauteilRohrBogen.h"
#include "tdb40/bauteil/TDB40BauteilRohrZwischenrohr.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/productdef/TDB40ProductDefAutoStutzen.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerArten.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"

using namespace nlib;
using namespace tdb40;

namespace k40 {

namespace {

// Works out how a nozzle's connection reaches past other chambers or sits on an end face, then
// draws it, cuts its bores and books its articles. A Validate method answers for one value: it
// returns early while an input waits, otherwise it sets the value and AValid. In double chambers
// the tube is settled first, and its length and diameters then size one bore in the partition
// plate and one in the outer wall. Multi-chamber kinds carry a list of sleeves as an extra child
// node instead. The drawing, article and subtrahend methods read these values without checking
// them, so they count on validation having run.
TNLCustomNode* DurchfKammerNode(Ik40Kammer* kammer) { return dynamic_cast<TNLCustomNode*>(kammer); }

// Closes the validate methods for lengths and diameters in one step. The cast is unchecked, so
// ASender must really be a TNLSVDouble; calling this from the validator of a link, matrix or
// action value would be undefined behaviour.
void DurchfSetDouble(TNLSuperValue* ASender, bool& AValid, double AWert)
{
    static_cast<TNLSVDouble*>(ASender)->SetTypedValue(AWert);
    AValid = true;
}

// Yields the catalogue length of a fixed-length tube and 0 for everything else: a null pointer
// fails the cast just as a tube cut to size does. Callers that must tell those two apart test the
// pointer themselves.
double DurchfLaengeOf(TBauCustomRohr* ARohr)
{
    auto* fix = dynamic_cast<TBauRohrFix*>(ARohr);
    return fix ? fix->Laenge() : 0.0;
}

/// The depth of the partition plate below end A: the set-on chamber's height less the plate,
/// read as it stands.
double PlattenTiefe(Tk40StuAnschluss* ASegment)
{
    Ik40Kammer* kammer = nullptr;
    // A waiting chamber and a missing one both end as 0, because a plain double cannot tell the
    // caller to come back later.
    if (!ASegment->ValidGetAufsatzKammerIntf(kammer) || !kammer)
        return 0;
    // With a chamber height of 80 and a plate of 3 the result is 77. Neither value is checked for
    // validity here, so this suits drawing code and not a validate method.
    return kammer->GetSVHoehe()->TypedValue() - kammer->GetSVZwischenblWandst()->TypedValue();
}

/// The partition plate's thickness of the product's first chamber.
void ZwischenblechWandst(Tk40StuAnschluss* ASegment, TNLSuperValue* ASender, bool& AValid)
{
    Ik40Kammer* kammer = nullptr;
    // Returning without touching AValid leaves the thickness open until the chamber can be
    // resolved. A chamber that resolves to null is a different case and ends as a valid 0 below.
    if (!ASegment->Product()->ValidGetFirstKammerIntf(kammer))
        return;
    if (kammer && ASender->CheckAbort(kammer->GetSVZwischenblWandst()))
        return;
    DurchfSetDouble(ASender, AValid, kammer ? kammer->GetSVZwischenblWandst()->TypedValue() : 0.0);
}

/// The second bore's walk after the connection's.
bool IterateMitBohrung2(bool ADurch, const Tk40BohrungMethod& AMethode, TNLActionSuperValue* ABohrung2)
{
    // ADurch is the result of the walk over the connection's own bores. False means the callback
    // has already stopped it, so the second bore must not be offered any more.
    if (!ADurch)
        return false;
    bool abort = false;
    // An empty action makes the cast yield null, and that null is handed on, so a callback has to
    // cope with a missing second bore.
    AMethode(dynamic_cast<Tk40Bohrung*>(ABohrung2->Action()), abort);
    return !abort;
}

/// A through-bore in the outer wall of the chamber the nozzle sits on, sized for the tube;
/// false while an input waits.
bool AussenBohrung(Tk40StuAnschluss* ASegment, TNLSuperValue* ASender, bool& AValid, TNLActionSuperValue* AValue,
                   std::initializer_list<TNLSuperValue*> AInputs, bool AMitRohr, double ADurchm, double AWandst)
{
    Ik40Kammer* kammer = nullptr;
    // False here means neither AValue nor AValid was touched. The missing chamber below returns
    // true instead, since an empty bore is a finished result.
    if (!ASegment->ValidGetAufsatzKammerIntf(kammer))
        return false;
    // Without the chamber the nozzle sits on there is no wall to bore.
    if (!kammer) {
        AValue->SetAction(nullptr);
        AValid = true;
        return true;
    }
    Ik40Product* product = ASegment->Product();
    Ik40Stutzen* stutzen = ASegment->Stutzen();
    // ADurchm and AWandst arrive as plain numbers, so AInputs names the values they were taken
    // from. The caller has to check those values before it reads them; the check here comes too
    // late to protect the numbers.
    if (ASender->CheckAbort({product->GetSVWerkstoffTyp(), kammer->GetSVBreite(), kammer->GetSVHoehe(),
                             kammer->GetSVWandst(), stutzen->GetSVVerteilerSeite()}) ||
        ASender->CheckAbort(AInputs))
        return false;
    Tk40Bohrung* bohrung = nullptr;
    // Without a tube the bore stays null, which is still stored and marked valid. That way a bore
    // from an earlier tube does not linger after the tube has gone.
    if (AMitRohr)
        bohrung = new Tk40BohrungVierkantDurchgefuehrt(
            ASegment, DurchfKammerNode(kammer)->Index(), stutzen->GetSVVerteilerSeite()->TypedValue(),
            product->GetSVWerkstoffTyp()->TypedValue(), kammer->GetSVBreite()->TypedValue(),
            kammer->GetSVHoehe()->TypedValue(), kammer->GetSVWandst()->TypedValue(), ADurchm, AWandst);
    AValue->SetAction(bohrung);
    AValid = true;
    return true;
}

// Decides for the drawing methods whether a depth is visible: in a side sight bores are drawn and
// tubes are shifted downwards, while in the other sights that shift is left out.
bool IsSeitenAnsicht(TNLSight ASight) { return StutzenCalcIsSideSight(ASight); }

} // namespace

// -- double chamber

Tk40DoppelkammerStuAnschluss::Tk40DoppelkammerStuAnschluss(TNLCustomNode* parent)
    : Tk40VierkantStuAnschluss(parent),
      FSVCalcZwischenrohr(new TNLActionSuperValue(
          this, TNLValidateEvent(this, &Tk40DoppelkammerStuAnschluss::ValidateCalcZwischenrohr), QStringLiteral("Zwischenrohr"))),
      FSVBohrung2(new TNLActionSuperValue(this, TNLValidateEvent(this, &Tk40DoppelkammerStuAnschluss::ValidateBohrung2))),
      FSVIstZwischenrohrLaenge(
          new TNLSVDouble(this, TNLValidateEvent(this, &Tk40DoppelkammerStuAnschluss::ValidateIstZwischenrohrLaenge)))
{
}

// Null when no bore has been set. The action is read as it stands, without asking whether it is
// still valid.
Tk40Bohrung* Tk40DoppelkammerStuAnschluss::Bohrung2() const { return dynamic_cast<Tk40Bohrung*>(FSVBohrung2->Action()); }

// Separates two outcomes that callers must treat differently: false means the calculation is not
// ready and the caller should return, while true with a null pointer means there is no
// intermediate tube and an empty result is final.
bool Tk40DoppelkammerStuAnschluss::ValidGetCalcZwischenrohr(Tk40CalcZwischenrohr*& ACalcZwischenrohr) const
{
    // Cleared first, so the caller never sees a stale pointer when the answer is false.
    ACalcZwischenrohr = nullptr;
    if (FSVCalcZwischenrohr->IsInvalid())
        return false;
    ACalcZwischenrohr = dynamic_cast<Tk40CalcZwischenrohr*>(FSVCalcZwischenrohr->Action());
    return true;
}

// Gives the depth of the partition plate, while the offset value set in ValidateOffset is 0. The
// two are not interchangeable: the bore in the plate is placed with this one. The const_cast is
// needed because PlattenTiefe takes a non-const segment.
double Tk40DoppelkammerStuAnschluss::GetOffset() const
{
    return PlattenTiefe(const_cast<Tk40DoppelkammerStuAnschluss*>(this));
}

// Constant, with no inputs to wait for. Depths in this class come from GetOffset and from the
// length of the intermediate tube.
void Tk40DoppelkammerStuAnschluss::ValidateOffset(TNLSuperValue* ASender, bool& AValid) { DurchfSetDouble(ASender, AValid, 0); }

// The first bore goes through the partition plate and not the chamber's outer wall, hence the
// plate's thickness.
void Tk40DoppelkammerStuAnschluss::ValidateBohrungWandst(TNLSuperValue* ASender, bool& AValid)
{
    ZwischenblechWandst(this, ASender, AValid);
}

// Chooses the intermediate tube from the connection's diameter and wall at end B and from a
// permitted length range around the chamber height. The bores, the tube length, the drawings and
// the article all follow from this calculation.
void Tk40DoppelkammerStuAnschluss::ValidateCalcZwischenrohr(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Kammer* kammer = nullptr;
    if (!ValidGetAufsatzKammerIntf(kammer))
        return;
    if (!kammer) {
        // No chamber means no tube. The null is stored as a valid result, so the dependent bores
        // can settle as empty as well.
        FSVCalcZwischenrohr->SetAction(nullptr);
        AValid = true;
        return;
    }
    Ik40Product* product = Product();
    if (ASender->CheckAbort({product->GetSVWerkstoffTyp(), kammer->GetSVHoehe(), Stutzen()->GetSVReduziert(), SVDurchmB(),
                             SVWandstB()}))
        return;
    const double hoehe = kammer->GetSVHoehe()->TypedValue();
    // Unless the definition widens it, the range collapses to a single length: in a chamber 80
    // high, minimum, maximum and optimum are all 80.
    double min = hoehe, max = hoehe, opt = hoehe;
    // Only the upper chamber's tube reaches beyond the chamber, by the definition's offsets.
    if (DurchfKammerNode(kammer)->Index() == 0) {
        // Checked only in this branch, so that for the other chambers the tube does not wait for a
        // definition it makes no use of.
        if (ASender->CheckAbort(product->GetSVCustomVerteilerDef()))
            return;
        // With a height of 80 and offsets of 5, 20 and 10 for minimum, maximum and optimum, the
        // range becomes 85 to 100 with 90 preferred. If the definition is of another kind, the
        // plain chamber height stays in force.
        if (auto* def = dynamic_cast<TDoppelkammerDef*>(product->GetSVCustomVerteilerDef()->TypedObject())) {
            min = hoehe + def->MinZwRohHoeheOffset();
            max = hoehe + def->MaxZwRohHoeheOffset();
            opt = hoehe + def->OptZwRohHoeheOffset();
        }
    }
    const double durchm = SVDurchmB()->TypedValue();
    // The second measure is the inner diameter: the wall counts twice, so 60 outside with a wall
    // of 3 gives 54. The lengths follow in the order minimum, maximum, optimum, which is easy to
    // mix up as all of them are doubles.
    SetCalc(FSVCalcZwischenrohr,
            new Tk40CalcZwischenrohr(this, product->GetSVWerkstoffTyp()->TypedValue(), durchm,
                                     durchm - 2 * SVWandstB()->TypedValue(), min, max, opt,
                                     Stutzen()->GetSVReduziert()->TypedValue()));
    AValid = true;
}

// Takes the length the calculation really arrived at, which may differ from the wanted one. It
// decides in ValidateBohrung1 whether the tube passes the plate, and it places the tube in 3D.
void Tk40DoppelkammerStuAnschluss::ValidateIstZwischenrohrLaenge(TNLSuperValue* ASender, bool& AValid)
{
    Tk40CalcZwischenrohr* calc = nullptr;
    if (!ValidGetCalcZwischenrohr(calc))
        return;
    ASender->CheckAbort(FSVCalcZwischenrohr);
    // No intermediate tube counts as length 0, which is a valid answer.
    DurchfSetDouble(ASender, AValid, calc ? calc->IstLaenge() : 0.0);
}

// Makes the bore in the partition plate. It is tied to chamber index 0 and the side Under
// whichever side the nozzle is on, because the plate belongs to that chamber.
void Tk40DoppelkammerStuAnschluss::ValidateBohrung1(TNLSuperValue* ASender, bool& AValid)
{
    Tk40CalcZwischenrohr* calc = nullptr;
    if (!ValidGetCalcZwischenrohr(calc))
        return;
    if (!calc) {
        // Clears the bore instead of leaving the old one, since without a tube nothing meets the
        // plate.
        SVBohrung1()->SetAction(nullptr);
        AValid = true;
        return;
    }
    Ik40Kammer* kammer = nullptr;
    if (!ValidGetAufsatzKammerIntf(kammer))
        return;
    if (!kammer) {
        SVBohrung1()->SetAction(nullptr);
        AValid = true;
        return;
    }
    Ik40Product* product = Product();
    // Every value used for the bore is checked before the first one is read. The calculation is
    // listed too, although its pointer is already at hand, because diameter and wall are taken
    // from it.
    if (ASender->CheckAbort({FSVCalcZwischenrohr, product->GetSVWerkstoffTyp(), kammer->GetSVBreite(), kammer->GetSVHoehe(),
                             kammer->GetSVWandst(), SVBohrungWandst(), FSVIstZwischenrohrLaenge}))
        return;
    const TWerkstoffTyp werkstoff = product->GetSVWerkstoffTyp()->TypedValue();
    const double breite = kammer->GetSVBreite()->TypedValue();
    const double hoehe = kammer->GetSVHoehe()->TypedValue();
    const double wandst = SVBohrungWandst()->TypedValue();
    // A tube longer than the chamber passes the partition plate, else it stands on it.
    Tk40Bohrung* bohrung = nullptr;
    // The comparison is strict: in a chamber 80 high a tube of 90 passes through, while one of
    // exactly 80 still counts as standing on the plate. Both kinds take Durchm2 and Wandst2 of the
    // calculation, whereas the outer bore takes Durchm and Wandst.
    if (FSVIstZwischenrohrLaenge->TypedValue() > hoehe)
        bohrung = new Tk40BohrungVierkantDurchgefuehrt(this, 0, TNLSide::Under, werkstoff, breite, hoehe, wandst,
                                                       calc->Durchm2(), calc->Wandst2());
    else
        bohrung = new Tk40BohrungDoppelkammerAufgesetzt(this, 0, TNLSide::Under, werkstoff, breite, hoehe, wandst,
                                                        calc->Durchm2(), calc->Wandst2());
    SVBohrung1()->SetAction(bohrung);
    AValid = true;
}

// Makes the bore in the outer wall of the chamber the nozzle sits on, sized by the first diameter
// of the intermediate tube.
void Tk40DoppelkammerStuAnschluss::ValidateBohrung2(TNLSuperValue* ASender, bool& AValid)
{
    // Has to come before the calculation is read, because its diameter and wall are passed to
    // AussenBohrung as finished numbers.
    if (ASender->CheckAbort(FSVCalcZwischenrohr))
        return;
    auto* calc = dynamic_cast<Tk40CalcZwischenrohr*>(FSVCalcZwischenrohr->Action());
    // A missing calculation is passed on as "no tube" with zero measures. AussenBohrung then
    // stores an empty bore, and the zeros are not used.
    AussenBohrung(this, ASender, AValid, FSVBohrung2, {FSVCalcZwischenrohr}, calc != nullptr, calc ? calc->Durchm() : 0.0,
                  calc ? calc->Wandst() : 0.0);
}

// Adds to the base picture: the outer bore where a side sight shows it, and the intermediate tube
// in whichever sight is asked for.
TNLGraphicGroup* Tk40DoppelkammerStuAnschluss::MakeSegmentGraphic(TNLSight ASight, TNLSight ASegmentSight)
{
    TNLGraphicGroup* group = Tk40VierkantStuAnschluss::MakeSegmentGraphic(ASight, ASegmentSight);
    if (Tk40Bohrung* b2 = Bohrung2(); b2 && IsSeitenAnsicht(ASegmentSight))
        group->Add(b2->CreateGraphic(ASegmentSight, 24));
    if (auto* calc = dynamic_cast<Tk40CalcZwischenrohr*>(FSVCalcZwischenrohr->Action()))
        group->Add(calc->GetGraphic(ASegmentSight, KammerBrushID()));
    return group;
}

void Tk40DoppelkammerStuAnschluss::MakeGraphic3D(Tk40GraphicData3D& AData)
{
    // The tube is lowered by its own actual length, so a tube of 90 has its origin at -90. Without
    // a calculation there is no node to move.
    if (TOCC_Node* node = AddCalcGraphic3D(AData, FSVCalcZwischenrohr->Action()))
        node->SetPosZ(-FSVIstZwischenrohrLaenge->TypedValue());
}

// The base class books its articles first, then the intermediate tube is added from its
// calculation under this segment's name.
void Tk40DoppelkammerStuAnschluss::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler)
{
    Tk40VierkantStuAnschluss::FillArtikelData(AArtikelHandler);
    AArtikelHandler->AddCalculateArtikel(FSVCalcZwischenrohr, GetName());
}

// Adds the bodies to be cut out of one chamber. The plate's bore belongs to chamber index 0, the
// outer bore to the chamber the nozzle sits on; if that is chamber 0 as well, a single call adds
// both.
void Tk40DoppelkammerStuAnschluss::AddKammerSubtrahendAnschluss(TOCC_Assembly* AParent, int32_t AKammerIndex)
{
    if (Tk40Bohrung* b1 = GetBohrung1(); b1 && AKammerIndex == 0) {
        Ik40Kammer* erste = nullptr;
        if (Product()->ValidGetFirstKammerIntf(erste) && erste) {
            const double overlap = erste->GetSVMaxRadiusInnen()->TypedValue();
            // The body is made longer by the overlap and lowered by the same amount, so that the
            // extra length lies below the plate. With a plate depth of 77 and an inner radius of 4
            // it is placed at -81.
            if (TOCC_Node* node = b1->CreateGraphic3D(AParent, overlap))
                node->SetPosZ(-GetOffset() - overlap);
        }
    }
    Ik40Kammer* kammer = nullptr;
    if (Tk40Bohrung* b2 = Bohrung2(); b2 && ValidGetAufsatzKammerIntf(kammer) && kammer && DurchfKammerNode(kammer)->Index() == AKammerIndex)
        b2->CreateGraphic3D(AParent, kammer->GetSVMaxRadiusInnen()->TypedValue());
}

// Visits the connection's own bores before the second one. The result is false as soon as the
// callback asks to stop, so an outer walk can end too.
bool Tk40DoppelkammerStuAnschluss::IterateBohrung(const Tk40BohrungMethod& AMethode)
{
    return IterateMitBohrung2(Tk40VierkantStuAnschluss::IterateBohrung(AMethode), AMethode, FSVBohrung2);
}

bool Tk40DoppelkammerStuAnschluss::IterateValidBohrung(const Tk40BohrungMethod& AMethode)
{
    // The second bore is tested first: while it is invalid, the base walk is not started and the
    // callback does not see the first bore either.
    return FSVBohrung2->IsValid() && Tk40VierkantStuAnschluss::IterateValidBohrung(AMethode);
}

// -- double chamber, automatic nozzles

Tk40DoppelkammerAutoStuAnschluss::Tk40DoppelkammerAutoStuAnschluss(TNLCustomNode* parent)
    : Tk40VierkantAutoStuAnschluss(parent),
      FSVBauRohrLink(new TSVBauCustomRohrLink(this, TNLValidateEvent(this, &Tk40DoppelkammerAutoStuAnschluss::ValidateBauRohrLink))),
      FSVBohrung2(new TNLActionSuperValue(this, TNLValidateEvent(this, &Tk40DoppelkammerAutoStuAnschluss::ValidateBohrung2)))
{
}

Tk40Bohrung* Tk40DoppelkammerAutoStuAnschluss::Bohrung2() const { return dynamic_cast<Tk40Bohrung*>(FSVBohrung2->Action()); }

// Reads the plate depth from the chamber alone. The offset value from ValidateOffset also takes in
// the nozzle definition and a fixed tube length, so the two can differ.
double Tk40DoppelkammerAutoStuAnschluss::GetOffset() const
{
    return PlattenTiefe(const_cast<Tk40DoppelkammerAutoStuAnschluss*>(this));
}

// Looks up the tube that the automatic nozzle's definition passes through the chamber. Offset,
// length, both bores, drawing and article depend on this link, and they read null as "no tube".
void Tk40DoppelkammerAutoStuAnschluss::ValidateBauRohrLink(TNLSuperValue* ASender, bool& AValid)
{
    TSVAutoStutzenDefLink* defLink = Stutzen()->GetSVAutoStutzenDefLink();
    if (ASender->CheckAbort(AValid, {defLink}))
        return;
    auto* def = dynamic_cast<TDurchfAutoStuDef*>(defLink->TypedObject());
    TBauCustomRohr* rohr = nullptr;
    // A definition of another type is reported, yet the link still becomes valid with null, so the
    // dependent values can finish. A fitting definition whose link holds no tube gives null
    // without a message.
    if (!def)
        ASender->Error(101, QStringLiteral("Stutzendefinition konnte nicht ermittelt werden."));
    else
        rohr = dynamic_cast<TBauCustomRohr*>(def->DurchfuehrungLink()->TypedObject());
    FSVBauRohrLink->SetTypedObject(rohr);
    AValid = true;
}

// Finds how far below end A the tube starts. A fixed tube sets this by its own length, otherwise
// the plate depth does; in both cases the definition's offset is taken off.
void Tk40DoppelkammerAutoStuAnschluss::ValidateOffset(TNLSuperValue* ASender, bool& AValid)
{
    TSVAutoStutzenDefLink* defLink = Stutzen()->GetSVAutoStutzenDefLink();
    if (ASender->CheckAbort({defLink, FSVBauRohrLink}))
        return;
    TAutoStutzenDef* def = defLink->TypedObject();
    const double a = def ? -def->Offset() : 0.0;
    TBauCustomRohr* rohr = FSVBauRohrLink->TypedObject();
    if (dynamic_cast<TBauRohrFix*>(rohr)) {
        // With a definition offset of 5 and a fixed tube of 120, the result is -5 + 120 = 115. The
        // chamber is not consulted, so this branch does not wait for it.
        DurchfSetDouble(ASender, AValid, a + DurchfLaengeOf(rohr));
        return;
    }
    Ik40Kammer* kammer = nullptr;
    if (!ValidGetAufsatzKammerIntf(kammer))
        return;
    if (!kammer) {
        DurchfSetDouble(ASender, AValid, a);
        return;
    }
    if (ASender->CheckAbort({kammer->GetSVHoehe(), kammer->GetSVZwischenblWandst()}))
        return;
    // With a height of 80, a plate of 3 and a definition offset of 5, the result is -5 + 80 - 3 =
    // 72. This branch also serves when there is no tube at all.
    DurchfSetDouble(ASender, AValid, a + kammer->GetSVHoehe()->TypedValue() - kammer->GetSVZwischenblWandst()->TypedValue());
}

// A fixed tube keeps its own length and no tube means 0; one that is cut to size becomes as long
// as the offset. ValidateOffset therefore must not read this length, or the two values would wait
// for each other.
void Tk40DoppelkammerAutoStuAnschluss::ValidateIstLaenge(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVBauRohrLink))
        return;
    TBauCustomRohr* rohr = FSVBauRohrLink->TypedObject();
    if (!rohr || dynamic_cast<TBauRohrFix*>(rohr)) {
        DurchfSetDouble(ASender, AValid, DurchfLaengeOf(rohr));
        return;
    }
    if (ASender->CheckAbort(SVOffset()))
        return;
    DurchfSetDouble(ASender, AValid, SVOffset()->TypedValue());
}

// As in the other double-chamber class, the first bore is made in the partition plate and takes
// its thickness.
void Tk40DoppelkammerAutoStuAnschluss::ValidateBohrungWandst(TNLSuperValue* ASender, bool& AValid)
{
    ZwischenblechWandst(this, ASender, AValid);
}

// Makes the bore in the partition plate. The kind of tube decides between passing through and
// standing on the plate, and the nozzle's side decides where the bore is put.
void Tk40DoppelkammerAutoStuAnschluss::ValidateBohrung1(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Kammer* kammer = nullptr;
    if (!ValidGetAufsatzKammerIntf(kammer))
        return;
    if (!kammer) {
        SVBohrung1()->SetAction(nullptr);
        AValid = true;
        return;
    }
    Ik40Product* product = Product();
    Ik40Stutzen* stutzen = Stutzen();
    if (ASender->CheckAbort({product->GetSVWerkstoffTyp(), kammer->GetSVBreite(), kammer->GetSVHoehe(),
                             stutzen->GetSVVerteilerSeite(), SVBohrungWandst(), FSVBauRohrLink}))
        return;
    const TNLSide nozzleSide = stutzen->GetSVVerteilerSeite()->TypedValue();
    const bool obenUnten = nozzleSide == TNLSide::Above || nozzleSide == TNLSide::Under;
    // A nozzle above or below meets the plate on the chamber's Under side, so both map to it. For
    // the remaining sides the bore keeps the nozzle's own side.
    const TNLSide seite = obenUnten ? TNLSide::Under : nozzleSide;
    const int32_t index = DurchfKammerNode(kammer)->Index();
    const TWerkstoffTyp werkstoff = product->GetSVWerkstoffTyp()->TypedValue();
    const double breite = kammer->GetSVBreite()->TypedValue();
    const double hoehe = kammer->GetSVHoehe()->TypedValue();
    const double wandst = SVBohrungWandst()->TypedValue();
    TBauCustomRohr* rohr = FSVBauRohrLink->TypedObject();
    Tk40Bohrung* bohrung = nullptr;
    // The conical tube has to be tested before the general case, which would accept it too. It
    // passes through and is measured by Durchm2. For a nozzle above a chamber with index 1 its
    // bore goes to chamber 0, while a plain tube's bore stays with chamber 1.
    if (auto* konisch = dynamic_cast<TBauZwischenrohrKonisch*>(rohr)) {
        bohrung = new Tk40BohrungVierkantDurchgefuehrt(this, obenUnten ? 0 : index, seite, werkstoff, breite, hoehe, wandst,
                                                       konisch->Durchm2(), konisch->Wandst());
    } else if (rohr) {
        bohrung = new Tk40BohrungDoppelkammerAufgesetzt(this, index, seite, werkstoff, breite, hoehe, wandst,
                                                        rohr->GetDurchm(), rohr->Wandst());
    } else {
        // The nozzle's own diameter and wall stand in when the definition names no tube. They are
        // checked only here, so a bore with a tube does not wait for them.
        if (ASender->CheckAbort({SVStutzenDurchm(), SVStutzenWandst()}))
            return;
        bohrung = new Tk40BohrungDoppelkammerAufgesetzt(this, index, seite, werkstoff, breite, hoehe, wandst,
                                                        SVStutzenDurchm()->TypedValue(), SVStutzenWandst()->TypedValue());
    }
    SVBohrung1()->SetAction(bohrung);
    AValid = true;
}

// Makes the bore in the outer wall around whatever passes it: the linked tube, or the nozzle tube
// itself if there is none. Something always passes here, so AMitRohr is true in both calls.
void Tk40DoppelkammerAutoStuAnschluss::ValidateBohrung2(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVBauRohrLink))
        return;
    if (TBauCustomRohr* rohr = FSVBauRohrLink->TypedObject()) {
        AussenBohrung(this, ASender, AValid, FSVBohrung2, {FSVBauRohrLink}, true, rohr->GetDurchm(), rohr->Wandst());
        return;
    }
    if (ASender->CheckAbort({SVStutzenDurchm(), SVStutzenWandst()}))
        return;
    AussenBohrung(this, ASender, AValid, FSVBohrung2, {SVStutzenDurchm(), SVStutzenWandst()}, true,
                  SVStutzenDurchm()->TypedValue(), SVStutzenWandst()->TypedValue());
}

// Puts the linked tube into the base picture. The drawing may come back null and is then left out.
TNLGraphicGroup* Tk40DoppelkammerAutoStuAnschluss::MakeSegmentGraphic(TNLSight ASight, TNLSight ASegmentSight)
{
    TNLGraphicGroup* group = Tk40VierkantAutoStuAnschluss::MakeSegmentGraphic(ASight, ASegmentSight);
    if (TBauCustomRohr* rohr = FSVBauRohrLink->TypedObject()) {
        if (TNLGraphicGroup* bild = rohr->GetGraphic(ASegmentSight, SVIstLaenge()->TypedValue(), KammerBrushID())) {
            // The depth is visible in a side sight only, so the tube is moved down by the offset
            // there and stays centred elsewhere.
            if (IsSeitenAnsicht(ASegmentSight))
                bild->Move(0, -SVOffset()->TypedValue());
            group->Add(bild);
        }
    }
    return group;
}

void Tk40DoppelkammerAutoStuAnschluss::MakeGraphic3D(Tk40GraphicData3D& AData)
{
    TBauCustomRohr* rohr = FSVBauRohrLink->TypedObject();
    TOCC_Node* node = nullptr;
    // Both the return value and the node are tested, because the node is an output that starts as
    // null. The tube takes its actual length and is then lowered by the offset: 120 long with an
    // offset of 115 puts its origin at -115.
    if (rohr && rohr->CreateGraphic3D(AData.CurAssembly(), node, SVIstLaenge()->TypedValue()) && node)
        node->SetPosZ(-SVOffset()->TypedValue());
}

void Tk40DoppelkammerAutoStuAnschluss::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler)
{
    Tk40VierkantAutoStuAnschluss::FillArtikelData(AArtikelHandler);
    TBauCustomRohr* rohr = FSVBauRohrLink->TypedObject();
    if (!rohr)
        return;
    // The catalogue entry decides how the tube is booked: by the piece it counts as one article,
    // by size it carries its length. Other modes add no article.
    switch (rohr->QuantumMode()) {
    case TTDBQuantumMode::Piece:
        AArtikelHandler->AddArtikel(rohr, 1, GetName(), Tk40ArtikelKind::None);
        break;
    case TTDBQuantumMode::Size: {
        Tk40Artikel* a = AArtikelHandler->AddArtikel(rohr, 1, TSIValue(SVIstLaenge()->TypedValue(), u"mm"), GetName(),
                                                     Tk40ArtikelKind::None);
        // A tube booked by size has to be cut, so a sawing job with its diameter is attached to
        // the article just created.
        AArtikelHandler->AddSaegenJob(a, rohr->GetDurchm());
        break;
    }
    default:
        break;
    }
}

// Adds the bodies to be cut out of one chamber: the plate's bore for chamber index 0 and the outer
// bore for the chamber the nozzle sits on. Both conditions can hold in the same call.
void Tk40DoppelkammerAutoStuAnschluss::AddKammerSubtrahendAnschluss(TOCC_Assembly* AParent, int32_t AKammerIndex)
{
    if (Tk40Bohrung* b1 = GetBohrung1(); b1 && AKammerIndex == 0) {
        Ik40Kammer* erste = nullptr;
        if (Product()->ValidGetFirstKammerIntf(erste) && erste)
            b1->CreateGraphic3D(AParent, erste->GetSVMaxRadiusInnen()->TypedValue());
    }
    Ik40Kammer* kammer = nullptr;
    if (Tk40Bohrung* b2 = Bohrung2(); b2 && ValidGetAufsatzKammerIntf(kammer) && kammer && DurchfKammerNode(kammer)->Index() == AKammerIndex)
        if (TOCC_Node* node = b2->CreateGraphic3D(AParent, kammer->GetSVMaxRadiusInnen()->TypedValue())) {
            node->SetPosZ(kammer->GetSVHoehe()->TypedValue() + kammer->GetSVZwischenblWandst()->TypedValue());
            node->SetRotA(180);
        }
}

// Walks the base class's bores first and the second bore last, stopping as soon as the callback
// asks for it.
bool Tk40DoppelkammerAutoStuAnschluss::IterateBohrung(const Tk40BohrungMethod& AMethode)
{
    return IterateMitBohrung2(Tk40VierkantAutoStuAnschluss::IterateBohrung(AMethode), AMethode, FSVBohrung2);
}

bool Tk40DoppelkammerAutoStuAnschluss::IterateValidBohrung(const Tk40BohrungMethod& AMethode)
{
    // An invalid second bore ends this at once with false, before the callback has seen a single
    // bore.
    return FSVBohrung2->IsValid() && Tk40VierkantAutoStuAnschluss::IterateValidBohrung(AMethode);
}

// -- multi chamber

namespace {

// These three factories are passed to MakeHuelseList as function pointers, so their signatures
// have to stay alike. The sleeve is created without a parent and knows only its index.
Tk40Huelse* NeueVierkantHuelse(int32_t i) { return new Tk40VierkantHuelse(nullptr, i); }
Tk40Huelse* NeueRundrohrHuelse(int32_t i) { return new Tk40RundrohrHuelse(nullptr, i); }
Tk40Huelse* NeueAutoStutzenHuelse(int32_t i) { return new Tk40AutoStutzenHuelse(nullptr, i); }

/// The offset of a nozzle tube that starts at its own chamber: from the top face down to the
/// chamber's top, from the bottom up to its bottom, plus the wall a passed tube reaches through.
void MultiOffset(Tk40StuAnschluss* ASegment, TNLSuperValue* ASender, bool& AValid, double AWand)
{
    Ik40Stutzen* stutzen = ASegment->Stutzen();
    if (ASender->CheckAbort(stutzen->GetSVVerteilerSeite()))
        return;
    const TNLSide seite = stutzen->GetSVVerteilerSeite()->TypedValue();
    // A depth exists only for nozzles on the top or bottom face. For other sides 0 is valid at
    // once, without waiting for a chamber.
    if (seite != TNLSide::Above && seite != TNLSide::Under) {
        DurchfSetDouble(ASender, AValid, 0);
        return;
    }
    Ik40Kammer* kammer = nullptr;
    if (!ASegment->ValidGetAnschlussKammerIntf(kammer))
        return;
    if (!kammer) {
        DurchfSetDouble(ASender, AValid, 0);
        return;
    }
    if (seite == TNLSide::Above) {
        Ik40Product* product = ASegment->Product();
        if (ASender->CheckAbort({product->GetSVKammerHoehe(), kammer->GetSVHighZ()}))
            return;
        // With a product height of 200, a chamber top at 120 and a passed wall of 3, the result is
        // 200 - 120 + 3 = 83.
        DurchfSetDouble(ASender, AValid, product->GetSVKammerHoehe()->TypedValue() - kammer->GetSVHighZ()->TypedValue() + AWand);
    } else {
        if (ASender->CheckAbort(kammer->GetSVLowZ()))
            return;
        // From below the chamber's bottom edge is already the distance: at 40, with a wall of 3,
        // the result is 43. The product height is not needed and so not waited for.
        DurchfSetDouble(ASender, AValid, kammer->GetSVLowZ()->TypedValue() + AWand);
    }
}

} // namespace

// Makes room for one more child, the sleeve list, behind those of the base class. GetItem has to
// agree with this count.
int32_t Tk40MultikammerStuAnschluss::GetCount() const { return Tk40VierkantStuAnschluss::GetCount() + 1; }

TNLCustomNode* Tk40MultikammerStuAnschluss::GetItem(int32_t AIndex) const
{
    const int32_t n = Tk40VierkantStuAnschluss::GetCount();
    // The list takes the first index after the base children: if the base has 4, indices 0 to 3 go
    // there and 4 yields the list. The base count is asked each time, so the position follows if
    // it changes.
    return AIndex == n ? SVHuelseList()->List() : Tk40VierkantStuAnschluss::GetItem(AIndex);
}

// Adds no wall, because the tube of this kind starts at the chamber's face and not inside it.
void Tk40MultikammerStuAnschluss::ValidateOffset(TNLSuperValue* ASender, bool& AValid) { MultiOffset(this, ASender, AValid, 0); }

// A constant that depends on no other value, so it is valid at the first call.
void Tk40MultikammerStuAnschluss::ValidateUeberstand(TNLSuperValue* ASender, bool& AValid) { DurchfSetDouble(ASender, AValid, 10); }

void Tk40MultikammerStuAnschluss::ValidateHuelseList(TNLSuperValue* ASender, bool& AValid)
{
    // Passes true as the last argument, where the round-tube and automatic kinds pass false.
    MakeHuelseList(ASender, AValid, &NeueVierkantHuelse, true);
}

// Ties the tube's values into a chain: the nozzle's target length feeds the calculation, and the
// calculation feeds the tube length and the set-on diameter. The caption "Rohr" belongs to the
// calculation.
Tk40MultiRundrohrStuAnschluss::Tk40MultiRundrohrStuAnschluss(TNLCustomNode* parent)
    : Tk40RundrohrStuAnschluss(parent),
      FSVSollLaenge(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40MultiRundrohrStuAnschluss::ValidateSollLaenge))),
      FSVCalcRohr(new TNLActionSuperValue(this, TNLValidateEvent(this, &Tk40MultiRundrohrStuAnschluss::ValidateCalcRohr),
                                          QStringLiteral("Rohr"))),
      FSVRohrLaenge(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40MultiRundrohrStuAnschluss::ValidateRohrLaenge)))
{
}

// One child more than the base class, namely the sleeve list that GetItem returns at the last
// index.
int32_t Tk40MultiRundrohrStuAnschluss::GetCount() const { return Tk40RundrohrStuAnschluss::GetCount() + 1; }

TNLCustomNode* Tk40MultiRundrohrStuAnschluss::GetItem(int32_t AIndex) const
{
    const int32_t n = Tk40RundrohrStuAnschluss::GetCount();
    return AIndex == n ? SVHuelseList()->List() : Tk40RundrohrStuAnschluss::GetItem(AIndex);
}

// Adds the chamber wall to the common offset when the connection type lets the tube pass through
// it. The wall is settled before MultiOffset runs, since that function takes it as a finished
// number.
void Tk40MultiRundrohrStuAnschluss::ValidateOffset(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(SVRundrohrAnschlussTyp()))
        return;
    const TRundrohrAnschlussTyp typ = SVRundrohrAnschlussTyp()->TypedValue();
    double wand = 0;
    // Both passing types, with and without saddle, reach through the wall. The other types stay on
    // its surface and keep 0, so they do not wait for the chamber at this point.
    if (typ == TRundrohrAnschlussTyp::Durchgef || typ == TRundrohrAnschlussTyp::DurchgefSattel) {
        Ik40Kammer* kammer = nullptr;
        if (!ValidGetAnschlussKammerIntf(kammer))
            return;
        if (kammer && ASender->CheckAbort(kammer->GetSVWandst()))
            return;
        wand = kammer ? kammer->GetSVWandst()->TypedValue() : 0.0;
    }
    MultiOffset(this, ASender, AValid, wand);
}

void Tk40MultiRundrohrStuAnschluss::ValidateHuelseList(TNLSuperValue* ASender, bool& AValid)
{
    MakeHuelseList(ASender, AValid, &NeueRundrohrHuelse, false);
}

// Mirrors the nozzle's target length into a value of this segment, on which the calculation and
// the actual length depend.
void Tk40MultiRundrohrStuAnschluss::ValidateSollLaenge(TNLSuperValue* ASender, bool& AValid)
{
    TNLSVDouble* soll = Stutzen()->GetSVSollAnschlussLaenge();
    if (ASender->CheckAbort(soll))
        return;
    DurchfSetDouble(ASender, AValid, soll->TypedValue());
}

// Calculates the connection's own tube from material, tube type, diameter at end B and target
// length. The length is checked alone first, so a connection too short for a tube does not wait
// for the rest.
void Tk40MultiRundrohrStuAnschluss::ValidateCalcRohr(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVSollLaenge))
        return;
    // A connection of 5 mm or less has no tube of its own.
    if (!(FSVSollLaenge->TypedValue() > 5)) {
        FSVCalcRohr->SetAction(nullptr);
        AValid = true;
        return;
    }
    Ik40Product* product = Product();
    if (ASender->CheckAbort(AValid, {FSVSollLaenge, product->GetSVWerkstoffTyp(), product->GetSVRohrTyp(), SVDurchmB()}))
        return;
    SetCalc(FSVCalcRohr, new Tk40CalcRohr(this, product->GetSVWerkstoffTyp()->TypedValue(),
                                          product->GetSVRohrTyp()->TypedValue(), SVDurchmB()->TypedValue(),
                                          FSVSollLaenge->TypedValue()));
    AValid = true;
}

// Reports the length found by the calculation, or 0 where the connection is too short for a tube.
void Tk40MultiRundrohrStuAnschluss::ValidateRohrLaenge(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVCalcRohr))
        return;
    auto* calc = dynamic_cast<Tk40CalcRohr*>(FSVCalcRohr->Action());
    DurchfSetDouble(ASender, AValid, calc ? calc->IstLaenge() : 0.0);
}

// Uses the target length and not the calculated tube length. A connection of 4 therefore still
// reports 4, although it has no tube and ValidateRohrLaenge gives 0.
void Tk40MultiRundrohrStuAnschluss::ValidateIstLaenge(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVSollLaenge))
        return;
    DurchfSetDouble(ASender, AValid, FSVSollLaenge->TypedValue());
}

// The diameter comes from the calculated tube, so it is 0 when that tube is left out.
void Tk40MultiRundrohrStuAnschluss::ValidateAufsatzDurchm(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVCalcRohr))
        return;
    auto* calc = dynamic_cast<Tk40CalcRohr*>(FSVCalcRohr->Action());
    DurchfSetDouble(ASender, AValid, calc ? calc->Durchm() : 0.0);
}

// Draws the calculated tube into the base picture at the connection's length; without a
// calculation the base picture is returned as it is.
TNLGraphicGroup* Tk40MultiRundrohrStuAnschluss::MakeSegmentGraphic(TNLSight ASight, TNLSight ASegmentSight)
{
    TNLGraphicGroup* group = Tk40RundrohrStuAnschluss::MakeSegmentGraphic(ASight, ASegmentSight);
    if (auto* calc = dynamic_cast<Tk40CalcRohr*>(FSVCalcRohr->Action())) {
        TNLGraphicGroup* bild = calc->GetGraphic(ASegmentSight, SVIstLaenge()->TypedValue(), KammerBrushID());
        // Only a side sight shows how deep the tube starts, so only there is it moved down by the
        // offset.
        if (IsSeitenAnsicht(ASegmentSight))
            bild->Move(0, -SVOffset()->TypedValue());
        group->Add(bild);
    }
    return group;
}

void Tk40MultiRundrohrStuAnschluss::MakeGraphic3D(Tk40GraphicData3D& AData)
{
    Tk40RundrohrStuAnschluss::MakeGraphic3D(AData);
    AData.BeginAssembly(QStringLiteral("Rohr"));
    // Must stand between BeginAssembly and EndAssembly, because CurAssembly then means the tube's
    // own assembly. Moved outside, it would shift the surrounding one along with everything in it.
    AData.CurAssembly()->SetPosZ(-SVOffset()->TypedValue());
    AddCalcGraphic3D(AData, FSVCalcRohr->Action());
    AData.EndAssembly(false);
}

// Books the calculated tube after the base class's articles, under this segment's name.
void Tk40MultiRundrohrStuAnschluss::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler)
{
    Tk40RundrohrStuAnschluss::FillArtikelData(AArtikelHandler);
    AArtikelHandler->AddCalculateArtikel(FSVCalcRohr, GetName());
}

// -- multi chamber, automatic nozzles

Tk40MultikammerAutoStuAnschluss::Tk40MultikammerAutoStuAnschluss(TNLCustomNode* parent)
    : Tk40VierkantAutoStuAnschluss(parent),
      FSVBauDurchfLink(
          new TSVBauCustomRohrLink(this, TNLValidateEvent(this, &Tk40MultikammerAutoStuAnschluss::ValidateBauDurchfLink))),
      FSVDurchfLaenge(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40MultikammerAutoStuAnschluss::ValidateDurchfLaenge),
                                      QString::fromUtf8("Durchführung Länge")))
{
}

// Counts the sleeve list as one child behind those of the base class, matching GetItem.
int32_t Tk40MultikammerAutoStuAnschluss::GetCount() const { return Tk40VierkantAutoStuAnschluss::GetCount() + 1; }

TNLCustomNode* Tk40MultikammerAutoStuAnschluss::GetItem(int32_t AIndex) const
{
    const int32_t n = Tk40VierkantAutoStuAnschluss::GetCount();
    return AIndex == n ? SVHuelseList()->List() : Tk40VierkantAutoStuAnschluss::GetItem(AIndex);
}

// Measures the way through the chamber the nozzle sits on plus the gap to the next one. Nozzles on
// other sides, or without both chambers, have no such way and get 0.
void Tk40MultikammerAutoStuAnschluss::ValidateOffset(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Stutzen* stutzen = Stutzen();
    if (ASender->CheckAbort(stutzen->GetSVVerteilerSeite()))
        return;
    const TNLSide seite = stutzen->GetSVVerteilerSeite()->TypedValue();
    if (seite != TNLSide::Above && seite != TNLSide::Under) {
        DurchfSetDouble(ASender, AValid, 0);
        return;
    }
    Ik40Kammer* aufsatz = nullptr;
    Ik40Kammer* anschluss = nullptr;
    if (!ValidGetAufsatzKammerIntf(aufsatz) || !ValidGetAnschlussKammerIntf(anschluss))
        return;
    if (!aufsatz || !anschluss) {
        DurchfSetDouble(ASender, AValid, 0);
        return;
    }
    // The gap is stored at one chamber only, so the side decides whom to ask: from above the
    // chamber the nozzle sits on, from below the one it connects to.
    TNLSVDouble* abstand = seite == TNLSide::Above ? aufsatz->GetSVAbstand() : anschluss->GetSVAbstand();
    if (ASender->CheckAbort({aufsatz->GetSVHoehe(), abstand}))
        return;
    // With a chamber height of 80 and a distance of 20 the offset is 100.
    DurchfSetDouble(ASender, AValid, aufsatz->GetSVHoehe()->TypedValue() + abstand->TypedValue());
}

void Tk40MultikammerAutoStuAnschluss::ValidateHuelseList(TNLSuperValue* ASender, bool& AValid)
{
    MakeHuelseList(ASender, AValid, &NeueAutoStutzenHuelse, false);
}

// Looks up the tube that passes the chambers in the nozzle's definition, which must be a
// TTypQDurchfAutoStuDef here. Length, drawing and article all start from this link.
void Tk40MultikammerAutoStuAnschluss::ValidateBauDurchfLink(TNLSuperValue* ASender, bool& AValid)
{
    TSVAutoStutzenDefLink* defLink = Stutzen()->GetSVAutoStutzenDefLink();
    if (ASender->CheckAbort(AValid, {defLink}))
        return;
    auto* def = dynamic_cast<TTypQDurchfAutoStuDef*>(defLink->TypedObject());
    TBauCustomRohr* rohr = nullptr;
    // The wrong kind of definition raises a message but still ends in a valid null link, so
    // dependent values go on without a tube and do not wait forever.
    if (!def)
        ASender->Error(101, QStringLiteral("Stutzendefinition konnte nicht ermittelt werden."));
    else
        rohr = dynamic_cast<TBauCustomRohr*>(def->DurchfuehrungLink()->TypedObject());
    FSVBauDurchfLink->SetTypedObject(rohr);
    AValid = true;
}

// No tube gives 0 and a fixed tube its catalogue length; any other tube is cut to the offset. The
// offset is checked only in that last case.
void Tk40MultikammerAutoStuAnschluss::ValidateDurchfLaenge(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVBauDurchfLink))
        return;
    TBauCustomRohr* rohr = FSVBauDurchfLink->TypedObject();
    if (!rohr || dynamic_cast<TBauRohrFix*>(rohr)) {
        DurchfSetDouble(ASender, AValid, DurchfLaengeOf(rohr));
        return;
    }
    if (ASender->CheckAbort(SVOffset()))
        return;
    DurchfSetDouble(ASender, AValid, SVOffset()->TypedValue());
}

// The connection is as long as its passing tube, so without a tube it has the length 0.
void Tk40MultikammerAutoStuAnschluss::ValidateIstLaenge(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVDurchfLaenge))
        return;
    DurchfSetDouble(ASender, AValid, FSVDurchfLaenge->TypedValue());
}

// Adds the passing tube to the base picture if the link holds one and it returns a drawing; the
// downward shift applies to side sights.
TNLGraphicGroup* Tk40MultikammerAutoStuAnschluss::MakeSegmentGraphic(TNLSight ASight, TNLSight ASegmentSight)
{
    TNLGraphicGroup* group = Tk40VierkantAutoStuAnschluss::MakeSegmentGraphic(ASight, ASegmentSight);
    if (TBauCustomRohr* rohr = FSVBauDurchfLink->TypedObject()) {
        if (TNLGraphicGroup* bild = rohr->GetGraphic(ASegmentSight, SVOffset()->TypedValue(), KammerBrushID())) {
            if (IsSeitenAnsicht(ASegmentSight))
                bild->Move(0, -SVOffset()->TypedValue());
            group->Add(bild);
        }
    }
    return group;
}

// The base class draws first. The tube is then added to the current assembly and its node lowered
// by the offset, so that an offset of 100 puts its origin at -100.
void Tk40MultikammerAutoStuAnschluss::MakeGraphic3D(Tk40GraphicData3D& AData)
{
    Tk40VierkantAutoStuAnschluss::MakeGraphic3D(AData);
    TBauCustomRohr* rohr = FSVBauDurchfLink->TypedObject();
    TOCC_Node* node = nullptr;
    if (rohr && rohr->CreateGraphic3D(AData.CurAssembly(), node, SVOffset()->TypedValue()) && node)
        node->SetPosZ(-SVOffset()->TypedValue());
}

// Books one passing tube with its length in millimetres and attaches a sawing job for its
// diameter. Without a tube only the base class's articles remain.
void Tk40MultikammerAutoStuAnschluss::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler)
{
    Tk40VierkantAutoStuAnschluss::FillArtikelData(AArtikelHandler);
    TBauCustomRohr* rohr = FSVBauDurchfLink->TypedObject();
    if (!rohr)
        return;
    Tk40Artikel* a = AArtikelHandler->AddArtikel(rohr, 1, TSIValue(FSVDurchfLaenge->TypedValue(), u"mm"), GetName(),
                                                 Tk40ArtikelKind::None);
    AArtikelHandler->AddSaegenJob(a, rohr->GetDurchm());
}

// -- end faces

void Tk40StirnStuAnschluss::ValidateBohrungWandst(TNLSuperValue* ASender, bool& AValid) { AValid = StirnBohrungWandst(ASender); }

void Tk40StirnStuAnschluss::ValidateBohrung1(TNLSuperValue* ASender, bool& AValid)
{
    // AValid takes the helper's result directly, so a bore that could not be made yet leaves the
    // value open. The type argument selects the set-on kind, as a connection on an end face does
    // not pass the wall.
    AValid = MakeVierkantBohrung(ASender, TypeOf<Tk40BohrungVierkantAufgesetzt>(), true);
}

void Tk40StirnAutoStuAnschluss::ValidateBohrungWandst(TNLSuperValue* ASender, bool& AValid)
{
    // The helper's result becomes the validity, so this value counts as settled only when the
    // helper says so.
    AValid = StirnBohrungWandst(ASender);
}

void Tk40StirnAutoStuAnschluss::ValidateBohrung1(TNLSuperValue* ASender, bool& AValid)
{
    // Same bore kind and flag as in Tk40StirnStuAnschluss. The two classes do not inherit this
    // from each other here, so a change to one has to be made in both.
    AValid = MakeVierkantBohrung(ASender, TypeOf<Tk40BohrungVierkantAufgesetzt>(), true);
}

// The extra action value is created without a validate event, so no method in this class computes
// it.
Tk40RundrohrStirnStuAnschluss::Tk40RundrohrStirnStuAnschluss(TNLCustomNode* parent)
    : Tk40StirnStuAnschluss(parent), FSVCalcReduzierungObsolet(new TNLActionSuperValue(this))
{
}

// In direct mode the offset comes from the nozzle's heights, otherwise from the base class. The
// mode is checked first because it decides which inputs matter at all.
void Tk40RundrohrStirnStuAnschluss::ValidateOffset(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Stutzen* stutzen = Stutzen();
    if (ASender->CheckAbort(stutzen->GetSVRundrohrDirektMode()))
        return;
    if (!stutzen->GetSVRundrohrDirektMode()->TypedValue()) {
        Tk40StirnStuAnschluss::ValidateOffset(ASender, AValid);
        return;
    }
    if (ASender->CheckAbort({stutzen->GetSVSollHoehe(), stutzen->GetSVAbsMinHoehe()}))
        return;
    // With a minimum height of 150 and a target height of 200 the offset is 150 - 200 = -50, so it
    // turns negative as soon as the target lies above the minimum.
    DurchfSetDouble(ASender, AValid, stutzen->GetSVAbsMinHoehe()->TypedValue() - stutzen->GetSVSollHoehe()->TypedValue());
}

// The connection takes up no length of its own, in direct mode or not.
void Tk40RundrohrStirnStuAnschluss::ValidateIstLaenge(TNLSuperValue* ASender, bool& AValid) { DurchfSetDouble(ASender, AValid, 0); }

// In direct mode end B lies exactly on end A, which fits the length of 0. Otherwise the base class
// places it.
void Tk40RundrohrStirnStuAnschluss::ValidateMatrixB(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Stutzen* stutzen = Stutzen();
    if (ASender->CheckAbort(stutzen->GetSVRundrohrDirektMode()))
        return;
    if (!stutzen->GetSVRundrohrDirektMode()->TypedValue()) {
        Tk40StirnStuAnschluss::ValidateMatrixB(ASender, AValid);
        return;
    }
    if (ASender->CheckAbort(SVMatrixA()))
        return;
    SVMatrixB()->SetTypedValue(SVMatrixA()->TypedValue());
    AValid = true;
}

// The chamber index is ignored, so the bore is added for whichever chamber is asked about.
void Tk40HYSRundrohrStirnStuAnschluss::AddKammerSubtrahendAnschluss(TOCC_Assembly* AParent, int32_t)
{
    Tk40Bohrung* bohrung = GetBohrung1();
    // A bore with practically no diameter would give a degenerate body, so it is skipped. Half the
    // bore's wall is passed as the overlap, for example 2 for a wall of 4.
    if (bohrung && bohrung->Durchm() >= 0.001)
        bohrung->CreateGraphic3D(AParent, SVBohrungWandst()->TypedValue() / 2);
}

// Marks the offset valid without writing it, so the value it already holds stays in place, and the
// base class's calculation is not run.
void Tk40DoppelkammerStirnAutoStuAnschluss::ValidateOffset(TNLSuperValue*, bool& AValid) { AValid = true; }

// Finds how far the standing foot reaches over the curved end cap. The foot's diameter is
// intersected with the cap's contour, and the offset is the cap's depth less the mean position of
// the cut.
void Tk40HYSStandfussAnschluss::ValidateOffset(TNLSuperValue* ASender, bool& AValid)
{
    Ik40AbschnKammerEndeEndboden* ende = nullptr;
    if (!ValidGetAbschnKammerEndeEndbodenIntf(ende))
        return;
    // A foot without an end-cap end stands on nothing to measure.
    if (!ende) {
        DurchfSetDouble(ASender, AValid, 0);
        return;
    }
    TSVDimensionLinkValue* dimension = Stutzen()->GetSVDimension();
    if (ASender->CheckAbort({ende->GetSVCalcEndboden(), dimension}))
        return;
    // Only a round end cap is calculated for a separator's standing foot.
    auto* calc = dynamic_cast<Tk40CalcRundrohrEndboden*>(ende->GetSVCalcEndboden()->Action());
    // Also hit when the calculation is empty, as the cast then yields null. This one throws,
    // whereas a calculation that found no end cap is treated below as an ordinary user-facing
    // error.
    if (!calc)
        throw Exception(QStringLiteral("Standfuß ohne Rundrohr-Endbodenberechnung"));
    TBauCustomRundrohrEBO* boden = calc->Endboden();
    if (!boden) {
        ASender->Error(111, QString::fromUtf8("Standfußhöhe kann nicht ermittelt werden."));
        // Valid despite the error, and without a new value being written: the offset keeps what it
        // held before.
        AValid = true;
        return;
    }
    TCustomDimension* dim = dimension->TypedObject();
    TNLLine2d linie;
    TNLAngle winkel;
    double offset = 0;
    // With a cap depth of 50 and cut points at X 30 and 34, the offset is 50 - 32 = 18. A nozzle
    // without a dimension is tried with diameter 0, and if nothing intersects the offset stays 0.
    // The angle is only filled because the call demands it.
    if (boden->GetIntersection(0, dim ? dim->Durchm() : 0.0, linie, winkel))
        offset = boden->Tiefe() - (linie.A.X + linie.B.X) / 2;
    DurchfSetDouble(ASender, AValid, offset);
}

// Registers the class under a name given as text, together with its fields and accessors. Those
// texts are not checked against the members by the compiler, so a renamed member has to be
// followed up here by hand.
NL_REGISTER_CLASS(Tk40MultiRundrohrStuAnschluss, "K40.StuSeg.Anschluss.MultiRundrohr")
{
    using C = Tk40MultiRundrohrStuAnschluss;
    c.Field(u"FSVSollLaenge", &C::FSVSollLaenge).IO();
    c.Field(u"FSVCalcRohr", &C::FSVCalcRohr).IO();
    c.Field(u"FSVRohrLaenge", &C::FSVRohrLaenge).IO();
    c.Property(u"SVSollLaenge", &C::SVSollLaenge);
    c.Property(u"SVCalcRohr", &C::SVCalcRohr).Attr<CaptionAttribute>(u"Rohr", u"Rohr");
    c.Property(u"SVRohrLaenge", &C::SVRohrLaenge);
}
NL_REGISTER_CLASS(Tk40DoppelkammerStuAnschluss, "K40.StuSeg.Anschluss.Doppelkammer")
{
    using C = Tk40DoppelkammerStuAnschluss;
    c.Field(u"FSVCalcZwischenrohr", &C::FSVCalcZwischenrohr).IO();
    c.Field(u"FSVBohrung2", &C::FSVBohrung2).IO();
    c.Field(u"FSVIstZwischenrohrLaenge", &C::FSVIstZwischenrohrLaenge).IO();
    c.Property(u"SVCalcZwischenrohr", &C::SVCalcZwischenrohr).Attr<CaptionAttribute>(u"Zwischenrohr", u"Zwischenrohr");
    c.Property(u"SVBohrung2", &C::SVBohrung2);
    // Exposes the bore itself beside the super value that holds it, so it can be null where
    // SVBohrung2 is not.
    c.Property(u"Bohrung2", &C::Bohrung2);
    c.Property(u"SVIstZwischenrohrLaenge", &C::SVIstZwischenrohrLaenge);
}
// The tube link and the second bore are the two values this class adds; offset, length and first
// bore belong to its base class and are not entered here.
NL_REGISTER_CLASS(Tk40DoppelkammerAutoStuAnschluss, "K40.StuSeg.Anschluss.AutoStu.Doppelkammer")
{
    using C = Tk40DoppelkammerAutoStuAnschluss;
    c.Field(u"FSVBauRohrLink", &C::FSVBauRohrLink).IO();
    c.Field(u"FSVBohrung2", &C::FSVBohrung2).IO();
    c.Property(u"SVBauRohrLink", &C::SVBauRohrLink);
    c.Property(u"SVBohrung2", &C::SVBohrung2);
    c.Property(u"Bohrung2", &C::Bohrung2);
}
NL_REGISTER_CLASS(Tk40MultikammerAutoStuAnschluss, "K40.StuSeg.Anschluss.AutoStu.Multikammer")
{
    using C = Tk40MultikammerAutoStuAnschluss;
    c.Field(u"FSVBauDurchfLink", &C::FSVBauDurchfLink).IO();
    c.Field(u"FSVDurchfLaenge", &C::FSVDurchfLaenge).IO();
    c.Property(u"SVBauDurchfLink", &C::SVBauDurchfLink);
    // Unlike the link above it, the length carries attributes: an edit setting and a caption, the
    // latter with the same wording as in the constructor.
    c.Property(u"SVDurchfLaenge", &C::SVDurchfLaenge)
        .Attr<EditAttribute>(0)
        .Attr<CaptionAttribute>(u"Durchführung Länge", u"Durchführung Länge");
}
NL_REGISTER_CLASS(Tk40RundrohrStirnStuAnschluss, "K40.StuSeg.Anschluss.Stirn.Rundrohr")
{
    using C = Tk40RundrohrStirnStuAnschluss;
    // The field is entered with IO() like the calculated values of the other classes, although it
    // has no validate event.
    c.Field(u"FSVCalcReduzierungObsolet", &C::FSVCalcReduzierungObsolet).IO();
    c.Property(u"SVCalcReduzierungObsolet", &C::SVCalcReduzierungObsolet);
}

// Passes the registration on to the two tube calculations that the classes above create and later
// recover from their action values by a cast.
void RegisterTypesOfTk40StuAnschlussDurchf()
{
    RegisterTypesOfTk40CalcRohr();
    RegisterTypesOfTk40CalcZwischenrohr();
}

} // namespace k40
