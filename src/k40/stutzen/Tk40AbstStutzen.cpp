/*
 * Works out where the nozzles of a row stand and what follows from their place: number, chamber,
 * largest dimension, reduction and the drawn distance measures. Values are settled by validators;
 * one that returns without setting AValid leaves its value open until the values it read are
 * ready. For a row nozzle the control runs from the minima to the target distance, from there to
 * the actual distance, and then along the row, since a nozzle's X is its predecessor's X plus its
 * own actual distance. The first nozzle differs: its distance is measured from the row's start and
 * takes the edge target. The later classes replace single steps of this chain with values from a
 * definition or with LUNOX rules, and the registration at the end publishes the values to the
 * inspector.
 */
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40DimWertReads.h"

#include "k40/intf/Ik40VerAbschnitt.h"
#include "k40/intf/Ik40Abschnitt.h"
#include "k40/intf/Ik40AbschnittEnde.h"
#include "k40/intf/Ik40AbschnKammer.h"
#include "k40/intf/Ik40AbschnKammerEnde.h"
#include "k40/aufbau/Tk40AufbauElementGrp.h"
#include "k40/intf/Ik40Product.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/stutzen/Tk40StutzenIntern.h"
#include "k40/stutzensegment/Tk40ArmaturSegment.h"
#include "k40/stutzensegment/Tk40BogenSegment.h"
#include "k40/stutzensegment/Tk40ReduzierungSegment.h"
#include "tdb40/armatur/TDB40Armatur.h"
#include "k40/stutzensegment/Tk40AutoStuAbschluss.h"
#include "k40/stutzensegment/Tk40LunoxAbschluss.h"
#include "k40/stutzensegment/Tk40StuAbschluss.h"
#include "k40/stutzensegment/Tk40StuAnschluss.h"
#include "k40/intf/Ik40Verteiler.h"
#include "nlib/core/RttiHooks.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TValue.h"
#include "nlib/core/TNLSuperValueT.h"
#include "tdb40/TDB40ParamGrp.h"
#include "tdb40/armatur/TDB40ArmaturTypes.h"
#include "tdb40/param/TDB40ParamValues.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLEnumSuperValue.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLObjectSuperValueT.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVDoubleEnum.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVIntegerEnum.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLMeasure.h"
#include "nlib/graphics/TNLTextGraphic.h"
#include "nlib/math/TNLPoint2d.h"
#include "nlib/math/TNLSVPoint3D.h"
#include "tdb40/types/Tk40GraphicData2D.h"
#include "tdb40/types/Tk40Position3D.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/bauteil/TDB40BauteilFlanschVorschweissFlansch.h"
#include "tdb40/finder/Tk40TDBQuery.h"
#include "tdb40/productdef/TDB40ProductDefAutoStutzen.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerArten.h"
#include "tdb40/types/K40EnumSuperValues.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/TDB40Constants.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace nlib;

namespace k40 {

using tdb40::TStutzenTyp;
using tdb40::TVerteilerTyp;

namespace {

// Upper limit of a distance. ValidateIstAbstand caps the actual distance with it, and the first
// nozzle's manual target is clamped to it; a later nozzle's manual target is limited only below,
// at 0.
constexpr double cMaxAbstand = 10000;

// True for the two list modes that form numbered rows. In another mode the nozzle keeps the
// numbering of the nozzle base.
bool IsReihe(tdb40::Tk40StutzenListMode AMode)
{
    return AMode == tdb40::Tk40StutzenListMode::Primary || AMode == tdb40::Tk40StutzenListMode::Secondary;
}

using TSVSchaltrichtung = TNLSuperValueT<tdb40::TSchaltrichtung>;

/// The room two neighbouring valves need between their axes: each one's half width, or its
/// operating element where that is longer and points at the neighbour, plus the database's
/// lever distance. False while a value read is not valid yet.
bool ValidGetArmaturAbstand(TNLSuperValue* ASender, const Tk40Stutzen* AVorher, const Tk40Stutzen* AStutzen, double& AAbstand)
{
    using tdb40::TSchaltrichtung;
    // Every valve segment kind answers the valve segment's interface.
    Ik40ArmaturSegment* links = nullptr;
    Ik40ArmaturSegment* rechts = nullptr;
    // Success does not mean that a segment was found: either pointer may still be null, and that
    // side then adds 0 to the distance.
    if (!AVorher->ValidGetArmaturSegmentIntf(links) || !AStutzen->ValidGetArmaturSegmentIntf(rechts))
        return false;
    TSVSchaltrichtung* richtungL = links ? links->GetSVSchaltRichtung() : nullptr;
    TNLSVDouble* breiteL = links ? links->GetSVArmaturBreite() : nullptr;
    TNLSVDouble* bedienL = links ? links->GetSVBedienElemRechts() : nullptr;
    TSVSchaltrichtung* richtungR = rechts ? rechts->GetSVSchaltRichtung() : nullptr;
    TNLSVDouble* breiteR = rechts ? rechts->GetSVArmaturBreite() : nullptr;
    TNLSVDouble* bedienR = rechts ? rechts->GetSVBedienElemLinks() : nullptr;
    if (ASender->CheckAbort({richtungL, breiteL, bedienL, richtungR, breiteR, bedienR}))
        return false;
    auto wert = [](TNLSVDouble* v) { return v ? v->TypedValue() : 0.0; };
    // The left valve reaches to the right by half its width. Its right-hand operating element
    // replaces that half only where the switching direction points right and the element is
    // longer: width 200 with an element of 260 gives 260, while an element of 90 leaves 100.
    double nachRechts = wert(breiteL) / 2;
    const TSchaltrichtung rl = richtungL ? richtungL->TypedValue() : TSchaltrichtung::UntenRechts;
    if ((rl == TSchaltrichtung::UntenRechts || rl == TSchaltrichtung::RechtsOben) && wert(bedienL) > nachRechts)
        nachRechts = wert(bedienL);
    // The mirrored rule for the right valve: half its width, or its left-hand operating element
    // where the direction points left. A missing direction falls back to UntenRechts, which does
    // not point left, so half the width then stands.
    double nachLinks = wert(breiteR) / 2;
    const TSchaltrichtung rr = richtungR ? richtungR->TypedValue() : TSchaltrichtung::UntenRechts;
    if ((rr == TSchaltrichtung::ObenLinks || rr == TSchaltrichtung::LinksUnten) && wert(bedienR) > nachLinks)
        nachLinks = wert(bedienR);
    tdb40::TTDBRoot* root = AStutzen->GetTDBRoot();
    tdb40::TTDB40ArmaturParamGrp* param = root && root->ParamGrp() ? root->ParamGrp()->ArmaturParamGrp() : nullptr;
    // The lever distance is added once for the pair, whichever of the two reaches was chosen. With
    // reaches of 260 and 100 and a lever distance of 20 the axes need 380; without the parameter
    // group the sum stays at 360.
    AAbstand = nachRechts + nachLinks + (param ? param->AbstArmaturHebel() : 0.0);
    return true;
}

} // namespace

// -- distances shared by every member of a row

Tk40CustomAbstStutzen::Tk40CustomAbstStutzen(TNLCustomNode* parent)
    : Tk40Stutzen(parent),
      FSVAbsolutMinAbstand(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40CustomAbstStutzen::ValidateAbsolutMinAbstand))),
      FSVMinAbstand(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40CustomAbstStutzen::ValidateMinAbstand))),
      FSVSollAbstand(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40CustomAbstStutzen::ValidateSollAbstand), true)),
      FSVIstAbstand(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40CustomAbstStutzen::ValidateIstAbstand)))
{
}

// Index 0 alone is not enough: the parent must be a row list. A nozzle held elsewhere is not
// treated as first and gets neither the edge target nor the clearance to the chamber end.
bool Tk40CustomAbstStutzen::IsFirstInRow() const { return dynamic_cast<Tk40AbstandStutzenList*>(Parent()) && Index() == 0; }

// Null where the sibling before is missing or is no nozzle, so callers have to test the result.
Tk40Stutzen* Tk40CustomAbstStutzen::PrevAbstStutzen() const { return dynamic_cast<Tk40Stutzen*>(PrevSibling()); }

// Inner means neither the first child nor one of the last two. In a row of five children the
// indices 1 and 2 are inner, 3 and 4 are not; a row of three children has no inner nozzle.
// ValidateReduziert repeats the same bounds, so change both together.
bool Tk40CustomAbstStutzen::IsInnerInRow() const
{
    const TNLCustomNode* row = Parent();
    return row && Index() > 0 && Index() < row->GetCount() - 2;
}

// Guard at the start of the distance validators. A value in manual mode, or one the user has
// changed, is accepted as it stands and marked valid, and the caller must return at once;
// otherwise its calculation would overwrite the value. False means that the caller has to
// calculate.
bool Tk40CustomAbstStutzen::GesetztVonAussen(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->AutoMode() && !ASender->IsUserChanged())
        return false;
    AValid = true;
    return true;
}

double Tk40CustomAbstStutzen::RundeAbsolutMinAbstand(double a)
{
    const double l = std::trunc(a / 10) * 10;
    return a - l > 1 ? l + 10 : l;
}

// The end clearance of the manifold's definition. It is 0 where there is no manifold or the
// definition is of another kind, which still counts as success; false is returned while the
// definition is not ready.
bool Tk40CustomAbstStutzen::ValidGetMinLichteweiteEndabstand(TNLSuperValue* ASender, double& AWert) const
{
    AWert = 0;
    auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>();
    auto* def = verteiler ? verteiler->GetSVVerteilerDef() : nullptr;
    if (ASender->CheckAbort(def))
        return false;
    if (auto* vd = def ? dynamic_cast<tdb40::TVerteilerDef*>(def->TypedObject()) : nullptr)
        AWert = vd->MinLichteweiteEndabstand();
    return true;
}

// Finds the larger end distance demanded by the two chambers of AStutzen, the one it sits on and
// the one it connects to, at the left or the right end. AWert starts at 0 and grows during the
// loop, so after a false result it may hold the value of one chamber alone and must not be used.
bool Tk40CustomAbstStutzen::ValidGetStuMinEndAbstand(TNLSuperValue* ASender, const Tk40Stutzen* AStutzen, bool ALinks,
                                                     double& AWert)
{
    AWert = 0;
    Ik40AbschnKammer* aufsatz = nullptr;
    Ik40AbschnKammer* anschluss = nullptr;
    if (!AStutzen->ValidGetAufsatzAbschnKammerIntf(aufsatz) || !AStutzen->ValidGetAnschlussAbschnKammerIntf(anschluss))
        return false;
    for (Ik40AbschnKammer* kammer : {aufsatz, anschluss}) {
        // A section without chambers (no definition chosen yet) has no chamber end to keep
        // clear of.
        if (!kammer)
            continue;
        Ik40AbschnKammerEnde* ende = nullptr;
        if (!(ALinks ? kammer->ValidGetEndeLinksIntf(ende) : kammer->ValidGetEndeRechtsIntf(ende)))
            return false;
        if (!ende)
            continue;
        if (ASender->CheckAbort(ende->GetSVStuMinEndAbstand()))
            return false;
        // The stricter chamber decides: demands of 40 and 65 give 65, not their sum.
        AWert = std::max(AWert, ende->GetSVStuMinEndAbstand()->TypedValue());
    }
    return true;
}

// The distance below which the actual distance cannot fall, built from the diameters alone. A
// first nozzle needs the definition's clearance, half its diameter and the chamber's end distance:
// 100 + 30 + 25 = 155, rounded to 160. A later one needs half of both diameters plus 20: with 60
// and 114.3 that is 107.15, rounded to 110.
void Tk40CustomAbstStutzen::ValidateAbsolutMinAbstand(TNLSuperValue* ASender, bool& AValid)
{
    if (GesetztVonAussen(ASender, AValid))
        return;
    if (ASender->CheckAbort(SVAufsatzDurchm()))
        return;
    const double d = SVAufsatzDurchm()->TypedValue();
    // Start value for a nozzle that is neither first in a row nor has a nozzle before it; the two
    // branches below replace it.
    double a = d / 2 + 20;
    if (IsFirstInRow()) {
        double h = 0;
        if (!ValidGetStuMinEndAbstand(ASender, this, true, h))
            return;
        double lichteweite = 0;
        if (!ValidGetMinLichteweiteEndabstand(ASender, lichteweite))
            return;
        a = lichteweite + d / 2 + h;
    } else if (Tk40Stutzen* prev = PrevAbstStutzen()) {
        if (ASender->CheckAbort(prev->SVAufsatzDurchm()))
            return;
        a = (d + prev->SVAufsatzDurchm()->TypedValue()) / 2 + 20;
    }
    FSVAbsolutMinAbstand->SetTypedValue(RundeAbsolutMinAbstand(a));
    AValid = true;
}

// Neutral rule for members of a row without own minima. Tk40AbstStutzen replaces it with the
// demands of dimension and valve.
void Tk40CustomAbstStutzen::ValidateMinAbstand(TNLSuperValue* ASender, bool& AValid)
{
    if (GesetztVonAussen(ASender, AValid))
        return;
    FSVMinAbstand->SetTypedValue(0);
    AValid = true;
}

// Sets the wanted distance. A manual entry is only lifted to 0 here, not checked against the
// minima: ValidateIstAbstand does that, so the user's entry is kept and GetAbstandStatus can show
// the difference.
void Tk40CustomAbstStutzen::ValidateSollAbstand(TNLSuperValue* ASender, bool& AValid)
{
    if (!FSVSollAbstand->AutoMode()) {
        if (FSVSollAbstand->TypedValue() < 0)
            FSVSollAbstand->SetTypedValue(0);
        AValid = true;
        return;
    }
    if (ASender->CheckAbort(SVDefaultAbstand()))
        return;
    const double vorgabe = SVDefaultAbstand()->TypedValue();
    // A default distance of 0 means that there is none, and the minimum then becomes the target.
    // The minimum is read only in this branch, so a given default does not wait for it.
    if (std::abs(vorgabe) <= 1e-12) {
        if (ASender->CheckAbort(FSVMinAbstand))
            return;
        FSVSollAbstand->SetTypedValue(FSVMinAbstand->TypedValue());
    } else {
        if (ASender->CheckAbort(AValid))
            return;
        FSVSollAbstand->SetTypedValue(vorgabe);
    }
    AValid = true;
}

void Tk40CustomAbstStutzen::ValidateIstAbstand(TNLSuperValue* ASender, bool& AValid)
{
    if (GesetztVonAussen(ASender, AValid))
        return;
    if (ASender->CheckAbort({FSVSollAbstand, FSVAbsolutMinAbstand}))
        return;
    const double soll = FSVSollAbstand->TypedValue();
    const double minimum = FSVAbsolutMinAbstand->TypedValue();
    // The absolute minimum wins over both the target and the cap. With a minimum of 110 a target
    // of 80 gives 110, 300 stays 300 and 12000 gives 10000; a minimum above 10000 would not be
    // cut.
    FSVIstAbstand->SetTypedValue(soll < minimum ? minimum : std::min(soll, cMaxAbstand));
    AValid = true;
}

// Compares the actual distance with the target: less where the cap cut it, greater where the
// absolute minimum lifted it. doMakeGraphic2DKette picks the font of the measure from the result.
TNLValueRelationship Tk40CustomAbstStutzen::GetAbstandStatus() const
{
    const double ist = FSVIstAbstand->TypedValue();
    const double soll = FSVSollAbstand->TypedValue();
    // The tolerance grows with the larger value but is at least 1e-8, so rounding noise does not
    // show as a difference. At 250 mm it is 2.5e-6.
    const double eps = 1e-8 * std::max({1.0, std::abs(ist), std::abs(soll)});
    if (ist < soll - eps)
        return TNLValueRelationship::LessThan;
    if (ist > soll + eps)
        return TNLValueRelationship::GreaterThan;
    return TNLValueRelationship::Equals;
}

// Numbers the row by counting on from the nozzle before. A nozzle outside the two rows, or without
// a section around it, keeps the rule of the nozzle base.
void Tk40CustomAbstStutzen::ValidateStutzenNr(TNLSuperValue* ASender, bool& AValid)
{
    Ik40VerAbschnitt* abschnitt = IsReihe(ListMode()) ? FindParentIntfOrNil<Ik40VerAbschnitt>() : nullptr;
    TNLSVInteger* erste = !abschnitt                                                ? nullptr
                          : ListMode() == tdb40::Tk40StutzenListMode::Primary ? abschnitt->GetSVFirstPrimaryStuNr()
                                                                              : abschnitt->GetSVFirstSecondaryStuNr();
    if (!erste) {
        Tk40Stutzen::ValidateStutzenNr(ASender, AValid);
        return;
    }
    // The predecessor is read in every pass: a reordered row changes it without changing a value.
    Tk40Stutzen* prev = PrevAbstStutzen();
    // The section's start value stands in for the missing predecessor. As 1 is added below, it is
    // the number before the first nozzle: a start value of 4 numbers the row 5, 6, 7.
    TNLSVInteger* vorher = prev ? prev->SVStutzenNr() : erste;
    if (ASender->CheckAbort(vorher))
        return;
    SVStutzenNr()->SetTypedValue(vorher->TypedValue() + 1);
    AValid = true;
}

// The side follows from the row the nozzle is in, so a manual choice is overwritten. In other list
// modes the side is left as it is and still marked valid.
void Tk40CustomAbstStutzen::ValidateVerteilerSeite(TNLSuperValue*, bool& AValid)
{
    if (ListMode() == tdb40::Tk40StutzenListMode::Primary)
        SVVerteilerSeite()->SetTypedValue(TNLSide::Above);
    else if (ListMode() == tdb40::Tk40StutzenListMode::Secondary)
        SVVerteilerSeite()->SetTypedValue(TNLSide::Under);
    AValid = true;
}

// With fixed spacing the nozzles take the chambers in turn by their index in the row; without it
// the rule of the nozzle base applies. The manifold can be used without a further test below,
// because a set fix value can only have come from it.
void Tk40CustomAbstStutzen::ValidateKammerIndex(TNLSuperValue* ASender, bool& AValid)
{
    auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>();
    TNLSVBoolean* fix = verteiler ? verteiler->GetSVIsFixAbstand() : nullptr;
    if (ASender->CheckAbort(fix))
        return;
    if (!fix || !fix->TypedValue()) {
        Tk40Stutzen::ValidateKammerIndex(ASender, AValid);
        return;
    }
    TNLSVBoolean* defaultMode = verteiler->GetSVKammerIndexDefaultMode();
    if (ASender->CheckAbort({defaultMode, SVKammerIndexEnum()}))
        return;
    const int32_t anzahl = SVKammerIndexEnum()->GetCount();
    // Shifts the alternation by one chamber outside the default mode. With two chambers the row
    // runs 0, 1, 0, 1 in default mode and 1, 0, 1, 0 otherwise; a missing mode value also shifts.
    const int32_t versatz = defaultMode && defaultMode->TypedValue() ? 0 : 1;
    // Without chambers to choose from there is nothing to alternate over.
    SVKammerIndex()->SetTypedValue(anzahl > 0 ? (Index() + versatz) % anzahl : 0);
    AValid = true;
}

// Takes the largest allowed dimension from the product for this side and chamber. Without a
// product the limit is 0 before the thread step below.
void Tk40CustomAbstStutzen::ValidateMaxDimWert(TNLSuperValue* ASender, bool& AValid)
{
    if (GesetztVonAussen(ASender, AValid))
        return;
    if (ASender->CheckAbort({SVVerteilerSeite(), SVKammerIndex(), SVKammerDurchf()}))
        return;
    int32_t wert = 0;
    if (Ik40Product* product = ProductOrNil()) {
        const TNLSide seite = SVVerteilerSeite()->TypedValue();
        const int32_t kammer = SVKammerIndex()->TypedValue();
        NoteDimWertReads(ASender, product, kammer);
        // An inner nozzle on a chamber that lets connections through is held to the product's
        // middle limit; the nozzles at the ends of the row, and inner ones without such a chamber,
        // get the high limit.
        const bool mitte = IsInnerInRow() && SVKammerDurchf()->TypedValue();
        if (!(mitte ? product->ValidGetMaxDimWertMidd(seite, kammer, wert) : product->ValidGetMaxDimWertHigh(seite, kammer, wert)))
            return;
    }
    if (ASender->CheckAbort(SVStutzenTyp()))
        return;
    const TStutzenTyp typ = SVStutzenTyp()->TypedValue();
    // Sockets, drains and vents are threaded, so the product's limit is adjusted against the list
    // of thread dimensions. Without that list it stays unchanged.
    if (typ == TStutzenTyp::stMuffe || typ == TStutzenTyp::stEntleerung || typ == TStutzenTyp::stEntlueftung) {
        tdb40::TTDBRoot* root = GetTDBRoot();
        tdb40::TDimensionGrp* grp = root && root->BasicGrp() ? root->BasicGrp()->DimensionGrp() : nullptr;
        if (grp && grp->GewindeDimensionList())
            tdb40::DecDimWertIn(*grp->GewindeDimensionList(), wert);
    }
    SVMaxDimWert()->SetTypedValue(wert);
    AValid = true;
}

// 0 stands for no default, which makes ValidateSollAbstand fall back to the minimum distance.
void Tk40CustomAbstStutzen::ValidateDefaultAbstand(TNLSuperValue* ASender, bool& AValid)
{
    if (GesetztVonAussen(ASender, AValid))
        return;
    SVDefaultAbstand()->SetTypedValue(0);
    AValid = true;
}

// Adds up the actual distances along the row: 160, 110 and 250 give the positions 160, 270 and
// 520. A change at one nozzle therefore moves those after it.
void Tk40CustomAbstStutzen::ValidateRelX(TNLSuperValue* ASender, bool& AValid)
{
    if (GesetztVonAussen(ASender, AValid))
        return;
    double x = 0;
    Tk40CustomAbstStutzen* prev = IsFirstInRow() ? nullptr : dynamic_cast<Tk40CustomAbstStutzen*>(PrevAbstStutzen());
    // The sum starts anew at the first nozzle, and also where the predecessor is not a distance
    // nozzle: the position is then the nozzle's own distance.
    if (prev) {
        if (ASender->CheckAbort({FSVIstAbstand, prev->SVRelX()}))
            return;
        x = prev->SVRelX()->TypedValue() + FSVIstAbstand->TypedValue();
    } else {
        if (ASender->CheckAbort(FSVIstAbstand))
            return;
        x = FSVIstAbstand->TypedValue();
    }
    SVRelX()->SetTypedValue(x);
    AValid = true;
}

// Nozzles at the ends of the row are not reduced unless the product allows it for their side; for
// the others the rule of the nozzle base decides.
void Tk40CustomAbstStutzen::ValidateReduziert(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid))
        return;
    if (ASender->CheckAbort(SVVerteilerSeite()))
        return;
    bool aussenReduzieren = false;
    if (Ik40Product* product = ProductOrNil())
        if (!product->ValidGetAussenReduzieren(SVVerteilerSeite()->TypedValue(), aussenReduzieren))
            return;
    const TNLCustomNode* row = Parent();
    // The same bounds as in IsInnerInRow: index 1 up to the third child from the end.
    const bool innen = row && Index() >= 1 && Index() < row->GetCount() - 2;
    if (innen || aussenReduzieren) {
        Tk40Stutzen::ValidateReduziert(ASender, AValid);
        return;
    }
    SVReduziert()->SetTypedValue(false);
    AValid = true;
}

QString Tk40CustomAbstStutzen::GetAbstandText() const { return QString::asprintf("%.0f", FSVIstAbstand->TypedValue()); }

// -- distance measures

namespace {

// Tells a position that was set from the default at the origin. A position within 1e-8 of 0 on all
// three axes counts as not set.
bool IstGesetzt(const tdb40::Tk40Position3D& APos)
{
    const TNLPoint3D& b = APos.Basis;
    return std::abs(b.X) > 1e-8 || std::abs(b.Y) > 1e-8 || std::abs(b.Z) > 1e-8;
}

/// Straight measures of the rows: no extra distance, 0.5 mm space.
TNLMeasure* Abstandsmass(TNLMeasure* AMass)
{
    // A null measure is passed through, so the callers can wrap the Add call directly.
    if (AMass) {
        AMass->SetExtraDist(0, TNLScaleUnit::suMillimeter);
        AMass->SetSpace(0.5, TNLScaleUnit::suMillimeter);
    }
    return AMass;
}

} // namespace

// Marks the groups of the measures by side. doMakeGraphic2DStuDim writes the same 1 and 2 itself,
// so both places have to change together.
int32_t Tk40CustomAbstStutzen::ReihenTag() const
{
    switch (SVVerteilerSeite()->TypedValue()) {
    case TNLSide::Above:
        return 1;
    case TNLSide::Under:
        return 2;
    default:
        return 0;
    }
}

// Draws the nozzle's measures: the chain measure from the nozzle before, the ascending one from 0,
// or both, as the requested parts say. Nothing is added without a measure layer.
void Tk40CustomAbstStutzen::doMakeGraphic2DMeasure(tdb40::Tk40GraphicData2D& AGraphicData)
{
    using tdb40::Tk40GraphicPart;
    Tk40Stutzen::doMakeGraphic2DMeasure(AGraphicData);
    if (!AGraphicData.Measure)
        return;
    // In a customer drawing without ascending measures an outside nozzle at the row's end
    // takes the first or last gap: the row measures to it instead.
    if (AGraphicData.Parts.Contains(Tk40GraphicPart::KundeMode) && !AGraphicData.Parts.Contains(Tk40GraphicPart::StuSteigend)) {
        const TNLCustomNode* reihe = Parent();
        auto* abschnitt = FindParentIntfOrNil<Ik40VerAbschnitt>();
        Ik40AbschnittEnde* ende = nullptr;
        // Looks up the section end next to this nozzle. The first nozzle of the first section
        // looks at that section's left end, the first nozzle of a later section at the right end
        // of the section before, where the two meet. A row with a single child takes this branch
        // and does not look at the right end.
        if (reihe && abschnitt && Index() == 0) {
            if (abschnitt->IsFirstAbschnitt())
                abschnitt->ValidGetAbschnittEndeIntf(TNLSide::Left, ende);
            else if (Ik40VerAbschnitt* vorher = abschnitt->PrevVerAbschnittIntf())
                vorher->ValidGetAbschnittEndeIntf(TNLSide::Right, ende);
        } else if (reihe && abschnitt && Index() == reihe->GetCount() - 1) {
            abschnitt->ValidGetAbschnittEndeIntf(TNLSide::Right, ende);
        }
        const TNLSide seite = SVVerteilerSeite()->TypedValue();
        tdb40::Tk40SVPosition3D* pos = !ende                   ? nullptr
                                       : seite == TNLSide::Above ? ende->GetSVPrimaryOutsideStuPos()
                                       : seite == TNLSide::Under ? ende->GetSVSecondaryOutsideStuPos()
                                                                 : nullptr;
        // The outside nozzle covers the gap, so this nozzle's own measures are left out. What the
        // base class has drawn above remains.
        if (pos && IstGesetzt(pos->TypedValue()))
            return;
    }
    const double x = SVAbsLoc()->TypedValue().X;
    TNLGraphicGroup* gruppe = AGraphicData.Measure->AddGroup();
    // The chain measure covers the gap before the nozzle: at X 520 with an actual distance of 250
    // it runs from 270 to 520. For the first nozzle of a row it starts where the row starts.
    if (AGraphicData.Parts.Contains(Tk40GraphicPart::StuKette))
        doMakeGraphic2DKette(gruppe, TNLPoint2d(x - FSVIstAbstand->TypedValue(), 0), TNLPoint2d(x, 0), AGraphicData.MeasureLevel);
    if (AGraphicData.Parts.Contains(Tk40GraphicPart::StuSteigend))
        doMakeGraphic2DSteigend(gruppe, TNLPoint2d(0, 0), TNLPoint2d(x, 0), AGraphicData.MeasureLevel);
}

// The table's distance column stands for the target distance, since that is the value a user sets;
// the actual distance is derived. SetCellAutoMode must treat the same column, or reading and
// writing would address different values.
bool Tk40CustomAbstStutzen::GetCellAutoMode(tdb40::Tk40StutzenColumnTyp AColumn) const
{
    if (AColumn == tdb40::Tk40StutzenColumnTyp::Abstand)
        return FSVSollAbstand->AutoMode();
    return Tk40Stutzen::GetCellAutoMode(AColumn);
}

void Tk40CustomAbstStutzen::SetCellAutoMode(tdb40::Tk40StutzenColumnTyp AColumn, bool AValue)
{
    if (AColumn == tdb40::Tk40StutzenColumnTyp::Abstand)
        FSVSollAbstand->SetAutoMode(AValue);
    else
        Tk40Stutzen::SetCellAutoMode(AColumn, AValue);
}

// Writes the short dimension text at the nozzle's X on the zero line; the Y of APoint is not used.
// The alignment is mirrored between above and under, and nozzles on other sides get no text.
void Tk40CustomAbstStutzen::doMakeGraphic2DStuDim(TNLGraphicGroup* AGroup, const TNLPoint2d& APoint, const TNLPoint2d&)
{
    const TNLSide seite = SVVerteilerSeite()->TypedValue();
    if (seite != TNLSide::Above && seite != TNLSide::Under)
        return;
    TNLGraphicGroup* gruppe = AGroup->AddGroup();
    gruppe->SetTag(seite == TNLSide::Above ? 1 : 2);
    gruppe->AddText(TNLPoint2d(APoint.X, 0), ShortDimensionText(),
                    seite == TNLSide::Above ? TNLAlign::aCenterBottom : TNLAlign::aCenterTop, 0);
}

// Draws the distance to the nozzle before. The font tells how the actual distance compares with
// the target: 4 for shorter, 5 for longer, 3 for equal. On sides other than above and under the
// result is null, so callers must allow for that.
TNLMeasure* Tk40CustomAbstStutzen::doMakeGraphic2DKette(TNLGraphicGroup* AGroup, const TNLPoint2d& APointA,
                                                        const TNLPoint2d& APointB, int32_t ALevel)
{
    TNLGraphicGroup* gruppe = AGroup->AddGroup();
    gruppe->SetTag(ReihenTag());
    switch (GetAbstandStatus()) {
    case TNLValueRelationship::LessThan:
        gruppe->SetFontID(4);
        break;
    case TNLValueRelationship::GreaterThan:
        gruppe->SetFontID(5);
        break;
    case TNLValueRelationship::Equals:
        gruppe->SetFontID(3);
        break;
    }
    switch (SVVerteilerSeite()->TypedValue()) {
    case TNLSide::Above:
        return Abstandsmass(gruppe->AddMeasure(APointA, APointB, ALevel));
    // The lower row passes its end points in reverse, from 520 to 270 instead of 270 to 520.
    // doMakeGraphic2DSteigend swaps them in the same way.
    case TNLSide::Under:
        return Abstandsmass(gruppe->AddMeasure(APointB, APointA, ALevel));
    default:
        return nullptr;
    }
}

// The counterpart of doMakeGraphic2DKette for measures from the zero point. It sets no font by
// status, because the length is a position and not the distance to a target.
TNLMeasure* Tk40CustomAbstStutzen::doMakeGraphic2DSteigend(TNLGraphicGroup* AGroup, const TNLPoint2d& APointA,
                                                           const TNLPoint2d& APointB, int32_t ALevel)
{
    TNLGraphicGroup* gruppe = AGroup->AddGroup();
    gruppe->SetTag(ReihenTag());
    switch (SVVerteilerSeite()->TypedValue()) {
    case TNLSide::Above:
        return Abstandsmass(gruppe->AddAscendingMeasure(APointA, APointB, ALevel));
    case TNLSide::Under:
        return Abstandsmass(gruppe->AddDescendingMeasure(APointB, APointA, ALevel));
    default:
        return nullptr;
    }
}

// -- the real nozzle of a row

Tk40AbstStutzen::Tk40AbstStutzen(TNLCustomNode* parent)
    : Tk40CustomAbstStutzen(parent),
      FSVSollAbstandRand(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40AbstStutzen::ValidateSollAbstandRand))),
      FSVMinAbstandDim(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40AbstStutzen::ValidateMinAbstandDim))),
      FSVMinAbstandArm(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40AbstStutzen::ValidateMinAbstandArm)))
{
    // Only the top row has build-up elements below its nozzles.
    if (ListMode() == tdb40::Tk40StutzenListMode::Primary)
        FAufbauElementGrp = new Tk40AufbauElementGrp(this);
}

// The nozzle owns the build-up group. Outside the Primary mode the pointer is null, which delete
// accepts.
Tk40AbstStutzen::~Tk40AbstStutzen() { delete FAufbauElementGrp; }

// The build-up group is one more child behind those of the base class. GetCount, GetItem and
// GetIsItemValid must agree on this: with six base children the group has index 6 and the count is
// 7.
int32_t Tk40AbstStutzen::GetCount() const { return Tk40CustomAbstStutzen::GetCount() + (FAufbauElementGrp ? 1 : 0); }

TNLCustomNode* Tk40AbstStutzen::GetItem(int32_t AIndex) const
{
    if (FAufbauElementGrp && AIndex == Tk40CustomAbstStutzen::GetCount())
        return FAufbauElementGrp;
    return Tk40CustomAbstStutzen::GetItem(AIndex);
}

bool Tk40AbstStutzen::GetIsItemValid(int32_t AIndex) const
{
    // The group is made together with the nozzle and is not calculated, so it counts as valid
    // whenever it exists.
    if (FAufbauElementGrp && AIndex == Tk40CustomAbstStutzen::GetCount())
        return true;
    return Tk40CustomAbstStutzen::GetIsItemValid(AIndex);
}

Ik40AufbauElementGrp* Tk40AbstStutzen::GetAufbauElementGrpIntf() const { return FAufbauElementGrp; }

// A nozzle without a valve segment has no lever; the same null test guards the handwheel query
// below.
bool Tk40AbstStutzen::IstHebel() const
{
    Tk40ArmaturSegment* armatur = ArmaturSegment();
    return armatur && armatur->IsHebel();
}

bool Tk40AbstStutzen::RTTI_Visible_ArmaturHandradDurchm() const
{
    Tk40ArmaturSegment* armatur = ArmaturSegment();
    return armatur && armatur->IsHandrad();
}

bool Tk40AbstStutzen::RTTI_Visible_SVBlindflansch() const { return SVStutzenTyp()->TypedValue() == TStutzenTyp::stFlansch; }

// The mounting height is shown for the two Q types of manifold alone; without a manifold it is
// hidden.
bool Tk40AbstStutzen::RTTI_Visible_SVMinHoeheTypQMontage() const
{
    auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>();
    tdb40::TSVVerteilerTyp* typ = verteiler ? verteiler->GetSVVerteilerTyp() : nullptr;
    return typ && (typ->TypedValue() == TVerteilerTyp::vtTypQ || typ->TypedValue() == TVerteilerTyp::vtRundrohrQ);
}

// The edge target of the first nozzle: the larger of its absolute minimum and the section's left
// end distance, so 160 and 200 give 200. Later nozzles get 0, and without a section the minimum
// alone counts.
void Tk40AbstStutzen::ValidateSollAbstandRand(TNLSuperValue* ASender, bool& AValid)
{
    if (GesetztVonAussen(ASender, AValid))
        return;
    if (!IsFirstInRow()) {
        FSVSollAbstandRand->SetTypedValue(0);
        AValid = true;
        return;
    }
    auto* abschnitt = FindParentIntfOrNil<Ik40VerAbschnitt>();
    TNLSVDouble* links = abschnitt ? abschnitt->GetSVEndabstandLinks() : nullptr;
    if (ASender->CheckAbort({SVAbsolutMinAbstand(), links}))
        return;
    FSVSollAbstandRand->SetTypedValue(std::max(SVAbsolutMinAbstand()->TypedValue(), links ? links->TypedValue() : 0.0));
    AValid = true;
}

// The distance two neighbours need because of their dimensions and flanges. A nozzle with no
// neighbour before it needs none and gets 0.
void Tk40AbstStutzen::ValidateMinAbstandDim(TNLSuperValue* ASender, bool& AValid)
{
    if (GesetztVonAussen(ASender, AValid))
        return;
    Tk40Stutzen* prev = IsFirstInRow() ? nullptr : PrevAbstStutzen();
    if (!prev) {
        FSVMinAbstandDim->SetTypedValue(0);
        AValid = true;
        return;
    }
    Ik40Product* product = ProductOrNil();
    tdb40::TSVWerkstoffTyp* werkstoff = product ? product->GetSVWerkstoffTyp() : nullptr;
    // The lambda below reads these values of both nozzles without further checks, so they have to
    // be ready first.
    if (ASender->CheckAbort({prev->SVDimension(), SVDimension(), prev->SVStutzenTyp(), SVStutzenTyp(),
                             prev->SVNenndruck(), SVNenndruck(), werkstoff}))
        return;
    // Half the distance a nozzle keeps from its neighbour: its dimension's, and for a flanged
    // nozzle at least half its flange of the chosen nominal pressure, so that neighbouring
    // flanges never overlap.
    auto halb = [&](Tk40Stutzen* AStutzen) {
        tdb40::TCustomDimension* dim = AStutzen->SVDimension()->TypedObject();
        double wert = dim ? dim->MinAbst() : 0.0;
        const TStutzenTyp typ = AStutzen->SVStutzenTyp()->TypedValue();
        auto* rohr = dynamic_cast<tdb40::TRohrDimension*>(dim);
        // The flange counts only where there is a pipe dimension, a material and a matching entry
        // in the database; otherwise the dimension's own half distance stands.
        tdb40::Tk40TDBQuery* query = tdb40::TDBQuery();
        if (rohr && query && werkstoff && (typ == TStutzenTyp::stFlansch || typ == TStutzenTyp::stLosflansch))
            if (tdb40::TBauVorschweissFlansch* flansch =
                    query->FindVorschweissflansch(werkstoff->TypedValue(), rohr, AStutzen->SVNenndruck()->TypedValue()))
                wert = std::max(wert, flansch->FlanschDurchm() / 2);
        return wert;
    };
    // The halves are added, not compared. A flange of 220 against a dimension half of 80 gives
    // 110, a neighbour without a flange gives 90, together 200.
    FSVMinAbstandDim->SetTypedValue(halb(prev) + halb(this));
    AValid = true;
}

// The distance two neighbouring valves need. It is 0 as soon as one of the two nozzles has no
// valve, and the demand of the dimensions then decides in ValidateMinAbstand.
void Tk40AbstStutzen::ValidateMinAbstandArm(TNLSuperValue* ASender, bool& AValid)
{
    if (GesetztVonAussen(ASender, AValid))
        return;
    Tk40Stutzen* prev = IsFirstInRow() ? nullptr : PrevAbstStutzen();
    if (!prev) {
        FSVMinAbstandArm->SetTypedValue(0);
        AValid = true;
        return;
    }
    // The order matters: the segments must be settled before they are tested for null, and whether
    // a valve exists is asked only once both nozzles have a segment. The valve sizes are read
    // last, so nozzles without valves do not wait for them.
    if (ASender->CheckAbort({prev->SVArmaturSegment(), SVArmaturSegment()}))
        return;
    if (!prev->ArmaturSegment() || !ArmaturSegment()) {
        FSVMinAbstandArm->SetTypedValue(0);
        AValid = true;
        return;
    }
    if (ASender->CheckAbort({prev->SVArmaturExists(), SVArmaturExists()}))
        return;
    if (!prev->SVArmaturExists()->TypedValue() || !SVArmaturExists()->TypedValue()) {
        FSVMinAbstandArm->SetTypedValue(0);
        AValid = true;
        return;
    }
    double summe = 0;
    if (!ValidGetArmaturAbstand(ASender, prev, this, summe))
        return;
    FSVMinAbstandArm->SetTypedValue(summe);
    AValid = true;
}

// Waits for the section's list of this row before numbering, because the number depends on which
// nozzle comes before. The counting itself stays in the base class.
void Tk40AbstStutzen::ValidateStutzenNr(TNLSuperValue* ASender, bool& AValid)
{
    if (!IsReihe(ListMode())) {
        Tk40CustomAbstStutzen::ValidateStutzenNr(ASender, AValid);
        return;
    }
    auto* abschnitt = FindParentIntfOrNil<Ik40VerAbschnitt>();
    TNLListNodeSuperValue* reihe = !abschnitt ? nullptr
                                   : ListMode() == tdb40::Tk40StutzenListMode::Primary ? abschnitt->GetSVPrimaryList()
                                                                                       : abschnitt->GetSVSecondaryList();
    if (ASender->CheckAbort(static_cast<TNLSuperValue*>(reihe)))
        return;
    Tk40CustomAbstStutzen::ValidateStutzenNr(ASender, AValid);
}

// Chooses the class of the valve segment by the type of manifold. The general types take the
// product's default class, the fixed, boiler and LUNOX types the simple segment; for other types,
// or without a manifold, the class stays null.
void Tk40AbstStutzen::ValidateArmaturSegment(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Product* product = ProductOrNil();
    auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>();
    tdb40::TSVVerteilerTyp* typWert = verteiler ? verteiler->GetSVVerteilerTyp() : nullptr;
    if (ASender->CheckAbort(typWert))
        return;
    const TypeInfo* cls = nullptr;
    switch (typWert ? typWert->TypedValue() : TVerteilerTyp::vtNone) {
    case TVerteilerTyp::vtEinkammer:
    case TVerteilerTyp::vtRundrohr:
    case TVerteilerTyp::vtDoppelkammer:
    case TVerteilerTyp::vtTypQ:
    case TVerteilerTyp::vtRundrohrQ:
        cls = product ? product->DefaultArmaturSegmentClass() : nullptr;
        break;
    case TVerteilerTyp::vtEinkammerFix:
    case TVerteilerTyp::vtDoppelkKessel:
    case TVerteilerTyp::vtDoppelkLunox:
    case TVerteilerTyp::vtTypQKessel:
        cls = &TypeOf<Tk40SimpleArmaturSegment>();
        break;
    default:
        break;
    }
    SetSegmentClass(ASender, cls);
    AValid = true;
}

void Tk40AbstStutzen::ValidateMinAbstand(TNLSuperValue* ASender, bool& AValid)
{
    if (GesetztVonAussen(ASender, AValid))
        return;
    if (IsFirstInRow()) {
        // The first nozzle's minimum is the target it stands at. An automatic target is the edge
        // target, taken from there: read from the target itself before the target is validated,
        // a nozzle just inserted would give the row a standard length short of its edge distance,
        // and nothing would validate it again once the target settles.
        if (ASender->CheckAbort(FSVSollAbstandRand))
            return;
        TNLSVDouble* soll = SVSollAbstand();
        if (soll->AutoMode()) {
            SVMinAbstand()->SetTypedValue(FSVSollAbstandRand->TypedValue());
        } else {
            if (ASender->CheckAbort(soll))
                return;
            SVMinAbstand()->SetTypedValue(soll->TypedValue());
        }
        AValid = true;
        return;
    }
    if (ASender->CheckAbort({FSVMinAbstandDim, FSVMinAbstandArm}))
        return;
    // Valve and dimension have to fit at the same time, so the larger demand counts: 200 for the
    // flanges and 380 for the valves give 380.
    SVMinAbstand()->SetTypedValue(std::max(FSVMinAbstandDim->TypedValue(), FSVMinAbstandArm->TypedValue()));
    AValid = true;
}

// Only the first nozzle has its own rule: in automatic mode it takes the edge target and ignores
// the default distance. ValidateMinAbstand reads that same edge target and not this value, so both
// agree whichever is validated first.
void Tk40AbstStutzen::ValidateSollAbstand(TNLSuperValue* ASender, bool& AValid)
{
    if (!IsFirstInRow()) {
        Tk40CustomAbstStutzen::ValidateSollAbstand(ASender, AValid);
        return;
    }
    TNLSVDouble* soll = SVSollAbstand();
    if (!soll->AutoMode()) {
        // Unlike for later nozzles, a manual entry is limited at both ends here: -5 becomes 0 and
        // 12000 becomes 10000.
        soll->SetTypedValue(std::clamp(soll->TypedValue(), 0.0, cMaxAbstand));
        AValid = true;
        return;
    }
    if (ASender->CheckAbort(FSVSollAbstandRand))
        return;
    soll->SetTypedValue(FSVSollAbstandRand->TypedValue());
    AValid = true;
}

// -- fixed spacing

bool Tk40FixAbstStutzen::GetCellEnabled(tdb40::Tk40StutzenColumnTyp ACol) const
{
    // The spacing comes from the definition, so the distance column is locked while the other
    // columns can be edited.
    return ACol != tdb40::Tk40StutzenColumnTyp::Abstand;
}

// In automatic mode the definition's type is taken over. A manual type is kept as long as the list
// of choices holds it.
void Tk40FixAbstStutzen::ValidateStutzenTyp(TNLSuperValue* ASender, bool& AValid)
{
    tdb40::TSVStutzenTyp* typ = SVStutzenTyp();
    if (typ->AutoMode()) {
        if (ASender->CheckAbort(SVDefaultStutzenTyp()))
            return;
        typ->SetTypedValue(SVDefaultStutzenTyp()->TypedValue());
        AValid = true;
        return;
    }
    if (ASender->CheckAbort({SVStutzenTypEnum(), SVDefaultStutzenTyp()}))
        return;
    // The result is kept because the type may be replaced in the next step, and the switch back to
    // automatic depends on what was chosen before. With a single choice left, a listed type stays
    // as it is here and only the mode changes.
    const bool enthalten = SVStutzenTypEnum()->Contain(typ->TypedValue());
    if (!enthalten)
        typ->SetTypedValue(SVDefaultStutzenTyp()->TypedValue());
    // Where nothing is left to choose, the definition decides again.
    if (!enthalten || SVStutzenTypEnum()->GetCount() == 1)
        typ->SetAutoMode(true);
    AValid = true;
}

void Tk40FixAbstStutzen::ValidateKammerIndexEnum(TNLSuperValue* ASender, bool& AValid)
{
    bool valid = false;
    // The base class reports into a local flag, so AValid stays untouched until the enabled state
    // is set too. Passing AValid on would report the list as valid even when the step below has to
    // wait.
    Tk40AbstStutzen::ValidateKammerIndexEnum(ASender, valid);
    if (!valid)
        return;
    auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>();
    TNLSVBoolean* defaultMode = verteiler ? verteiler->GetSVKammerIndexDefaultMode() : nullptr;
    if (ASender->CheckAbort(defaultMode))
        return;
    // The user may choose a chamber only in default mode; outside it the list is there but
    // disabled. Without this value the state set by the base class stays.
    if (defaultMode)
        SVKammerIndexEnum()->SetEnabled(defaultMode->TypedValue());
    AValid = true;
}

// An automatic dimension is taken from the definition if its kind suits the nozzle type. A manual
// one, or a default of the wrong kind, goes through the rule of the nozzle base.
void Tk40FixAbstStutzen::ValidateDimension(TNLSuperValue* ASender, bool& AValid)
{
    if (SVDimension()->AutoMode()) {
        if (ASender->CheckAbort({SVStutzenTyp(), SVDefaultDimension()}))
            return;
        tdb40::TCustomDimension* vorgabe = SVDefaultDimension()->TypedObject();
        // Flanged and pipe types need a pipe dimension, threaded types a thread dimension; a null
        // default fails both tests and falls through to the base rule. Types not listed take the
        // default unchecked, even if it is null.
        bool direkt = true;
        switch (SVStutzenTyp()->TypedValue()) {
        case TStutzenTyp::stFlansch:
        case TStutzenTyp::stLosflansch:
        case TStutzenTyp::stRohr:
        case TStutzenTyp::stNutrohr:
            direkt = dynamic_cast<tdb40::TRohrDimension*>(vorgabe) != nullptr;
            break;
        case TStutzenTyp::stGewinde:
        case TStutzenTyp::stMuffe:
        case TStutzenTyp::stEntleerung:
        case TStutzenTyp::stEntlueftung:
            direkt = dynamic_cast<tdb40::TGewindeDimension*>(vorgabe) != nullptr;
            break;
        default:
            break;
        }
        if (direkt) {
            SVDimension()->SetTypedObject(vorgabe);
            AValid = true;
            return;
        }
    }
    Tk40AbstStutzen::ValidateDimension(ASender, AValid);
}

// A fixed nozzle takes its height from the definition, so the list of heights is not filled here.
// Tk40LUNOXAbstStutzen replaces this with a real list.
void Tk40FixAbstStutzen::ValidateDefaultStutzenHoeheEnum(TNLSuperValue*, bool& AValid) { AValid = true; }

void Tk40FixAbstStutzen::ValidateSollHoehe(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid))
        return;
    auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>();
    tdb40::TSVLunoxTyp* lunox = verteiler ? verteiler->GetSVLunoxTyp() : nullptr;
    if (ASender->CheckAbort(lunox))
        return;
    // With a LUNOX type set the general rule for the height applies; the definition's height is
    // used only where the type is ctNone or there is no manifold.
    if (lunox && lunox->TypedValue() != tdb40::TLunoxTyp::ctNone) {
        Tk40AbstStutzen::ValidateSollHoehe(ASender, AValid);
        return;
    }
    if (ASender->CheckAbort(SVDefaultHoehe()))
        return;
    SVSollHoehe()->SetTypedValue(SVDefaultHoehe()->TypedValue());
    AValid = true;
}

// Takes the spacing from the nozzle definition, from where ValidateSollAbstand makes it the
// target. The first nozzle gets 0, as its distance comes from the edge target. Without a
// definition the value keeps what it held.
void Tk40FixAbstStutzen::ValidateDefaultAbstand(TNLSuperValue* ASender, bool& AValid)
{
    if (GesetztVonAussen(ASender, AValid))
        return;
    if (IsFirstInRow()) {
        SVDefaultAbstand()->SetTypedValue(0);
        AValid = true;
        return;
    }
    if (ASender->CheckAbort(SVAutoStutzenDefLink()))
        return;
    if (tdb40::TAutoStutzenDef* def = AutoStutzenDef())
        SVDefaultAbstand()->SetTypedValue(def->Abstand());
    AValid = true;
}

void Tk40FixAbstStutzen::ValidateAbschlussSegment(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(SVDefaultStutzenTyp()))
        return;
    const TypeInfo* cls = nullptr;
    if (!ValidGetAutoAbschlussKlasse(ASender, *this, cls))
        return;
    // A socket of a fixed nozzle also takes an oval flange.
    if (SVDefaultStutzenTyp()->TypedValue() == TStutzenTyp::stMuffe
        && SVStutzenTyp()->TypedValue() == TStutzenTyp::stOvalflansch)
        cls = &TypeOf<Tk40OvalflanschAutoStuAbschluss>();
    SetSegmentClass(ASender, cls);
    AValid = true;
}

// -- LUNOX

Tk40LUNOXAbstStutzen::Tk40LUNOXAbstStutzen(TNLCustomNode* parent)
    : Tk40FixAbstStutzen(parent),
      FSVLunoxAnschlussTyp(new tdb40::TSVLunoxAnschlussTyp(this, TNLValidateEvent(this, &Tk40LUNOXAbstStutzen::ValidateLunoxAnschlussTyp)))
{
}

void Tk40LUNOXAbstStutzen::ValidateLunoxAnschlussTyp(TNLSuperValue* ASender, bool& AValid)
{
    auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>();
    auto* def = verteiler ? verteiler->GetSVVerteilerDef() : nullptr;
    if (ASender->CheckAbort(def))
        return;
    auto* lunox = def ? dynamic_cast<tdb40::TDoppelkLunoxDef*>(def->TypedObject()) : nullptr;
    // A manifold with another kind of definition counts as having the fixed diameter connection,
    // which leads ValidateAnschlussSegment to the automatic connection classes.
    FSVLunoxAnschlussTyp->SetTypedValue(lunox ? lunox->LunoxAnschlussTyp() : tdb40::TLunoxAnschlussTyp::catFixDurchm);
    AValid = true;
}

// Alternates between two chambers without asking the chamber list. By default the row runs 0, 1,
// 0; the type ctSURechts or leaving the default mode turns that into 1, 0, 1, and both together
// cancel out.
void Tk40LUNOXAbstStutzen::ValidateKammerIndex(TNLSuperValue* ASender, bool& AValid)
{
    auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>();
    tdb40::TSVLunoxTyp* lunox = verteiler ? verteiler->GetSVLunoxTyp() : nullptr;
    TNLSVBoolean* defaultMode = verteiler ? verteiler->GetSVKammerIndexDefaultMode() : nullptr;
    if (ASender->CheckAbort({lunox, defaultMode}))
        return;
    const bool rechts = lunox && lunox->TypedValue() == tdb40::TLunoxTyp::ctSURechts;
    // A missing mode value counts as default mode here, while the general rule in
    // Tk40CustomAbstStutzen shifts by one in that case.
    const bool standard = !defaultMode || defaultMode->TypedValue();
    SVKammerIndex()->SetTypedValue((Index() + (rechts ? 1 : 0) + (standard ? 0 : 1)) % 2);
    AValid = true;
}

// Runs the general rule first and then caps a threaded nozzle at 50, so 65 becomes 50 and 40
// stays. The local flag keeps AValid open until the cap is applied.
void Tk40LUNOXAbstStutzen::ValidateMaxDimWert(TNLSuperValue* ASender, bool& AValid)
{
    bool valid = false;
    Tk40FixAbstStutzen::ValidateMaxDimWert(ASender, valid);
    if (!valid)
        return;
    if (SVStutzenTyp()->TypedValue() == TStutzenTyp::stGewinde && SVMaxDimWert()->TypedValue() > 50)
        SVMaxDimWert()->SetTypedValue(50);
    AValid = true;
}

// Offers nominal pressures for flanged nozzles alone; for other types the list is empty and valid.
void Tk40LUNOXAbstStutzen::ValidateNenndruckEnum(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Product* product = ProductOrNil();
    TNLSVDouble* druck = product ? product->GetSVBetriebsdruck() : nullptr;
    if (ASender->CheckAbort({druck, SVStutzenTyp()}))
        return;
    tdb40::TSVNenndruckEnum* liste = SVNenndruckEnum();
    liste->Clear();
    if (SVStutzenTyp()->TypedValue() == TStutzenTyp::stFlansch) {
        const double p = druck ? druck->TypedValue() : 0.0;
        for (tdb40::TNenndruckTyp stufe : {tdb40::TNenndruckTyp::pn06, tdb40::TNenndruckTyp::pn16})
            if (p <= tdb40::NenndruckWert(stufe) + 0.5)
                liste->Add(stufe, tdb40::NenndruckText(stufe));
    }
    liste->SetEnabled(liste->GetCount() > 1);
    AValid = true;
}

// The higher of the two steps that ValidateNenndruckEnum offers; a further step there has to be
// reflected here.
int32_t Tk40LUNOXAbstStutzen::MaxNenndruckIndex() const { return int32_t(tdb40::TNenndruckTyp::pn16); }

// Fills the list with the nozzle lengths the database has for this material, type, dimension,
// pressure and connection diameter. A nozzle with a bend or a reduction gets an empty but valid
// list.
void Tk40LUNOXAbstStutzen::ValidateDefaultStutzenHoeheEnum(TNLSuperValue* ASender, bool& AValid)
{
    TNLSVDoubleEnum* liste = SVDefaultStutzenHoeheEnum();
    liste->Clear();
    if (ASender->CheckAbort({SVBogenMode(), SVReduziert()}))
        return;
    if (SVBogenMode()->TypedValue() != tdb40::Tk40BogenMode::None || SVReduziert()->TypedValue()) {
        AValid = true;
        return;
    }
    Ik40Product* product = ProductOrNil();
    auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>();
    tdb40::TSVWerkstoffTyp* werkstoff = product ? product->GetSVWerkstoffTyp() : nullptr;
    TNLSVDouble* anschluss = verteiler ? verteiler->GetSVLunoxAnschlussDurchm() : nullptr;
    if (ASender->CheckAbort({werkstoff, anschluss, SVStutzenTyp(), SVDimension(), SVNenndruck()}))
        return;
    tdb40::TTDBRoot* root = GetTDBRoot();
    std::vector<double> laengen;
    if (root && root->BauteilGrp() && werkstoff)
        root->BauteilGrp()->FillStutzenLaengen(werkstoff->TypedValue(), SVStutzenTyp()->TypedValue(), SVDimension()->TypedObject(),
                                               SVNenndruck()->TypedValue(), anschluss ? anschluss->TypedValue() : 0.0, laengen);
    // The sort has to come first, because std::unique only drops neighbouring entries. Lengths
    // within 1e-6 of each other count as one: 150, 100 and 100.0000001 leave 100 and 150.
    std::sort(laengen.begin(), laengen.end());
    laengen.erase(std::unique(laengen.begin(), laengen.end(), [](double a, double b) { return std::abs(a - b) <= 1e-6; }),
                  laengen.end());
    // The text shows one decimal while the entry keeps the full length, so 100.01 and 100.04 would
    // appear as two entries reading 100.0.
    for (double l : laengen)
        liste->Add(l, QString::asprintf("%.1f", l));
    AValid = true;
}

// Two choices give four classes: the connection type decides between the automatic and the general
// kind, and a chamber that lets connections through selects the double chamber variant of either.
void Tk40LUNOXAbstStutzen::ValidateAnschlussSegment(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVLunoxAnschlussTyp, SVKammerDurchf()}))
        return;
    const bool durchf = SVKammerDurchf()->TypedValue();
    const TypeInfo* cls = nullptr;
    if (FSVLunoxAnschlussTyp->TypedValue() == tdb40::TLunoxAnschlussTyp::catFixDurchm)
        cls = durchf ? &TypeOf<Tk40DoppelkammerAutoStuAnschluss>() : &TypeOf<Tk40LunoxAutoStuAnschluss>();
    else
        cls = durchf ? &TypeOf<Tk40DoppelkammerStuAnschluss>() : &TypeOf<Tk40VierkantStuAnschluss>();
    SetSegmentClass(ASender, cls);
    AValid = true;
}

// The class depends on the connection type and the nozzle type together. This replaces the rule of
// the fixed nozzle, including its special case for the oval flange.
void Tk40LUNOXAbstStutzen::ValidateAbschlussSegment(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVLunoxAnschlussTyp, SVStutzenTyp()}))
        return;
    SetSegmentClass(ASender, LunoxAbschlussKlasse(FSVLunoxAnschlussTyp->TypedValue(), SVStutzenTyp()->TypedValue()));
    AValid = true;
}

// -- registration

namespace {

/// A distance property of the category "Abstand" with its caption and edit sort.
template<class P>
auto& AbstandProperty(P&& p, const char16_t* caption, int32_t sort)
{
    return p.template Attr<CategoryAttribute>(u"Abstand", 130)
        .template Attr<CaptionAttribute>(caption, u"")
        .template Attr<FormatAttribute>(u"0.0 mm")
        .template Attr<EditAttribute>(sort);
}

// For internal values: shown in their own category at the end of the sort order and read-only, so
// the inspector cannot change what the validators derive.
template<class P>
auto& DebugProperty(P&& p)
{
    return p.template Attr<CategoryAttribute>(u"DEBUG", 999).template Attr<ReadOnlyAttribute>().template Attr<DebugEditAttribute>(0);
}

} // namespace

NL_REGISTER_CLASS(Tk40CustomAbstStutzen, "K40.Stutzen.Abstand")
{
    using C = Tk40CustomAbstStutzen;
    c.Field(u"FSVAbsolutMinAbstand", &C::FSVAbsolutMinAbstand).IO();
    c.Field(u"FSVMinAbstand", &C::FSVMinAbstand).IO();
    c.Field(u"FSVSollAbstand", &C::FSVSollAbstand).IO();
    c.Field(u"FSVIstAbstand", &C::FSVIstAbstand).IO();
    DebugProperty(c.Property(u"SVAbsolutMinAbstand", &C::SVAbsolutMinAbstand));
    DebugProperty(c.Property(u"SVMinAbstand", &C::SVMinAbstand));
    AbstandProperty(c.Property(u"SVSollAbstand", &C::SVSollAbstand), u"Soll", 290);
    // The actual distance is read-only because it is derived; a user changes the target above
    // instead.
    AbstandProperty(c.Property(u"SVIstAbstand", &C::SVIstAbstand), u"Ist", 291).template Attr<ReadOnlyAttribute>();
    DebugProperty(c.Property(u"AbstandStatus", &C::AbstandStatus));
}
NL_REGISTER_CLASS(Tk40AbstStutzen, "K40.Stutzen.Abstand")
{
    using C = Tk40AbstStutzen;
    c.Field(u"FAufbauElementGrp", &C::FAufbauElementGrp).IO();
    c.Field(u"FSVSollAbstandRand", &C::FSVSollAbstandRand).IO();
    c.Field(u"FSVMinAbstandDim", &C::FSVMinAbstandDim).IO();
    c.Field(u"FSVMinAbstandArm", &C::FSVMinAbstandArm).IO();
    c.Property(u"AufbauElementGrp", &C::AufbauElementGrp);
    c.Property(u"SVSollAbstandRand", &C::SVSollAbstandRand);
    // A real nozzle shows its minima in the category of its distances.
    AbstandProperty(c.Property(u"SVAbsolutMinAbstand", &C::SVAbsolutMinAbstand), u"Min. Absolut", 201)
        .template Attr<DetailLevelAttribute>(TNLDetailLevel::dl1, TNLDetailLevel::dlDefault);
    AbstandProperty(c.Property(u"SVMinAbstandDim", &C::SVMinAbstandDim), u"Min. Dimension", 203)
        .template Attr<DetailLevelAttribute>(TNLDetailLevel::dl1, TNLDetailLevel::dlDefault);
    AbstandProperty(c.Property(u"SVMinAbstandArm", &C::SVMinAbstandArm), u"Min. Armatur", 204)
        .template Attr<DetailLevelAttribute>(TNLDetailLevel::dl1, TNLDetailLevel::dlDefault);
    AbstandProperty(c.Property(u"SVMinAbstand", &C::SVMinAbstand), u"Mindest", 205);
    c.Method(u"RTTI_Visible_SVMinAbstandArm", &C::RTTI_Visible_SVMinAbstandArm);
    // The nozzle's own values on the page of a row nozzle.
    const auto seite = [&](const char16_t* name, auto getter, const char16_t* kategorie, int32_t sort, const char16_t* caption,
                           const char16_t* format) {
        // A null format means that no number format is set, as for directions, segments and other
        // values that are no lengths.
        auto p = c.Property(name, getter);
        p.template Attr<CategoryAttribute>(kategorie, sort).template Attr<CaptionAttribute>(caption, u"");
        if (format)
            p.template Attr<FormatAttribute>(format);
        return p;
    };
    const auto dl = [](auto&& p) { p.template Attr<DetailLevelAttribute>(TNLDetailLevel::dl1, TNLDetailLevel::dlDefault); };
    // Registered without the helper, which takes a getter alone: this text can also be set. The
    // same holds for Ausladung below.
    c.Property(u"ArmaturText", &C::GetArmaturText, &C::SetArmaturText)
        .template Attr<CategoryAttribute>(u"Armatur", 140)
        .template Attr<CaptionAttribute>(u"Armatur", u"");
    seite(u"SVArmaturSchaltRichtung", &C::SVArmaturSchaltRichtung, u"Armatur", 140, u"Schaltrichtung", nullptr);
    seite(u"ArmaturHoehe", &C::ArmaturHoehe, u"Armatur", 140, u"Höhe", u"0.00 mm").template Attr<ReadOnlyAttribute>();
    dl(seite(u"ArmaturBreite", &C::ArmaturBreite, u"Armatur", 140, u"Breite", u"0.00 mm").template Attr<ReadOnlyAttribute>());
    seite(u"ArmaturHandradDurchm", &C::ArmaturHandradDurchm, u"Armatur", 140, u"Handrad Durchm.", u"0.00 mm")
        .template Attr<ReadOnlyAttribute>();
    seite(u"ArmaturHebelLaenge", &C::ArmaturHebelLaenge, u"Armatur", 140, u"Hebel Länge", u"0.00 mm")
        .template Attr<ReadOnlyAttribute>();
    seite(u"ArmaturMinAusladung", &C::ArmaturMinAusladung, u"Armatur", 140, u"Min. Ausladung", u"0.00 mm")
        .template Attr<ReadOnlyAttribute>();
    seite(u"ArmaturMaxAusladung", &C::ArmaturMaxAusladung, u"Armatur", 140, u"Max. Ausladung", u"0.00 mm")
        .template Attr<ReadOnlyAttribute>();
    dl(seite(u"ArmaturDef", &C::ArmaturDef, u"Armatur", 140, u"Armaturdefinition", nullptr).template Attr<ReadOnlyAttribute>());
    seite(u"SVBogenMode", &C::SVBogenMode, u"Bogen", 160, u"Bogenrichtung", nullptr);
    {
        auto p = c.Property(u"Ausladung", &C::Ausladung, &C::SetAusladung);
        p.template Attr<CategoryAttribute>(u"Bogen", 160)
            .template Attr<CaptionAttribute>(u"Ausladung", u"")
            .template Attr<FormatAttribute>(u"0.0 mm");
    }
    seite(u"BogenSegment01", &C::BogenSegment, u"Bogen", 160, u"Details", nullptr);
    seite(u"ReduzierungSegment01", &C::ReduzierSegment, u"Reduzierung", 200, u"Details", nullptr);
    seite(u"SVHoeheOffset", &C::SVHoeheOffset, u"Bogen", 160, u"Höhe Offset", u"0.0 mm");
    seite(u"SVBlindflansch", &C::SVBlindflansch, u"Erweitert", 170, u"Blindflansch", nullptr);
    dl(seite(u"SVAbsMinHoehe", &C::SVAbsMinHoehe, u"Höhe", 180, u"Absolute Mindesthöhe", u"0.00 mm").template Attr<ReadOnlyAttribute>());
    dl(seite(u"SVMinHoeheStu", &C::SVMinHoeheStu, u"Höhe", 180, u"Mindest Stutzen", u"0.00 mm").template Attr<ReadOnlyAttribute>());
    dl(seite(u"SVMinHoeheArm", &C::SVMinHoeheArm, u"Höhe", 180, u"Mindest Armatur", u"0.00 mm").template Attr<ReadOnlyAttribute>());
    dl(seite(u"SVMinHoeheTypQMontage", &C::SVMinHoeheTypQMontage, u"Höhe", 180, u"Mindest TypQ Montageabstand", u"0.00 mm")
           .template Attr<ReadOnlyAttribute>());
    seite(u"SVMinHoehe", &C::SVMinHoehe, u"Höhe", 180, u"Mindest Gesamt", u"0.00 mm").template Attr<ReadOnlyAttribute>();
    seite(u"SVSollHoehe", &C::SVSollHoehe, u"Höhe", 180, u"Soll", u"0.00 mm");
    seite(u"SVIstHoehe", &C::SVIstHoehe, u"Höhe", 180, u"Ist", u"0.00 mm").template Attr<ReadOnlyAttribute>();
    seite(u"SVAbsX", &C::SVAbsX, u"Position", 190, u"X abs", u"0.00 mm").template Attr<ReadOnlyAttribute>();
    seite(u"SVAbsY", &C::SVAbsY, u"Position", 190, u"Y abs", u"0.00 mm").template Attr<ReadOnlyAttribute>();
    seite(u"SVAbsZ", &C::SVAbsZ, u"Position", 190, u"Z abs", u"0.00 mm").template Attr<ReadOnlyAttribute>();
    dl(seite(u"SVRotA", &C::SVRotA, u"Position", 190, u"Drehung um X", u"0.0°").template Attr<ReadOnlyAttribute>());
    dl(seite(u"SVRotB", &C::SVRotB, u"Position", 190, u"Drehung um Y", u"0.0°").template Attr<ReadOnlyAttribute>());
    dl(seite(u"SVRotC", &C::SVRotC, u"Position", 190, u"Drehung um Z", u"0.0°").template Attr<ReadOnlyAttribute>());
    seite(u"SVMinSpindelHoehe", &C::SVMinSpindelHoehe, u"Spindelhöhe", 220, u"Min. Spindelhöhe", u"0.00 mm");
    seite(u"SVSollSpindelHoehe", &C::SVSollSpindelHoehe, u"Spindelhöhe", 220, u"Soll Spindelhöhe", u"0.00 mm");
    seite(u"SVIstSpindelHoehe", &C::SVIstSpindelHoehe, u"Spindelhöhe", 220, u"Ist Spindelhöhe", u"0.00 mm");
    // The part of a hook's name after RTTI_Visible_, RTTI_ValueState_ or RTTI_Lookup_ repeats the
    // name of a property registered above. Rename both together; note that BogenSegment01 and
    // ReduzierungSegment01 differ from the names of their getters.
    c.Method(u"RTTI_Visible_SVMinHoeheArm", &C::RTTI_Visible_SVMinHoeheArm);
    c.Method(u"RTTI_Visible_SVMinSpindelHoehe", &C::RTTI_Visible_SVMinSpindelHoehe);
    c.Method(u"RTTI_Visible_SVSollSpindelHoehe", &C::RTTI_Visible_SVSollSpindelHoehe);
    c.Method(u"RTTI_Visible_SVIstSpindelHoehe", &C::RTTI_Visible_SVIstSpindelHoehe);
    c.Method(u"RTTI_Visible_SVHoeheOffset", &C::RTTI_Visible_SVHoeheOffset);
    c.Method(u"RTTI_Visible_SVBlindflansch", &C::RTTI_Visible_SVBlindflansch);
    c.Method(u"RTTI_Visible_SVMinHoeheTypQMontage", &C::RTTI_Visible_SVMinHoeheTypQMontage);
    c.Method(u"RTTI_Visible_SVArmaturSchaltRichtung", &C::RTTI_Visible_SVArmaturSchaltRichtung);
    c.Method(u"RTTI_Visible_ArmaturHoehe", &C::RTTI_Visible_ArmaturHoehe);
    c.Method(u"RTTI_Visible_ArmaturBreite", &C::RTTI_Visible_ArmaturBreite);
    c.Method(u"RTTI_Visible_ArmaturHandradDurchm", &C::RTTI_Visible_ArmaturHandradDurchm);
    c.Method(u"RTTI_Visible_ArmaturHebelLaenge", &C::RTTI_Visible_ArmaturHebelLaenge);
    c.Method(u"RTTI_Visible_ArmaturMinAusladung", &C::RTTI_Visible_ArmaturMinAusladung);
    c.Method(u"RTTI_Visible_ArmaturMaxAusladung", &C::RTTI_Visible_ArmaturMaxAusladung);
    c.Method(u"RTTI_Visible_ArmaturDef", &C::RTTI_Visible_ArmaturDef);
    c.Method(u"RTTI_Visible_Ausladung", &C::RTTI_Visible_Ausladung);
    c.Method(u"RTTI_Visible_BogenSegment01", &C::RTTI_Visible_BogenSegment01);
    c.Method(u"RTTI_Visible_ReduzierungSegment01", &C::RTTI_Visible_ReduzierungSegment01);
    c.Method(u"RTTI_ValueState_Ausladung", &C::RTTI_ValueState_Ausladung);
    c.Method(u"RTTI_Lookup_ArmaturText", &C::RTTI_Lookup_ArmaturText);
    c.Method(u"RTTI_Lookup_SVBogenMode", &C::RTTI_Lookup_SVBogenMode);
    c.Method(u"RTTI_Lookup_SVSollHoehe", &C::RTTI_Lookup_SVSollHoehe);
    c.Method(u"RTTI_Lookup_SVSollSpindelHoehe", &C::RTTI_Lookup_SVSollSpindelHoehe);
}
NL_REGISTER_CLASS(Tk40FixAbstStutzen, "K40.Stutzen.Abstand.Fix") {}
NL_REGISTER_CLASS(Tk40LUNOXAbstStutzen, "K40.Stutzen.Abstand.LUNOX")
{
    using C = Tk40LUNOXAbstStutzen;
    c.Field(u"FSVLunoxAnschlussTyp", &C::FSVLunoxAnschlussTyp).IO();
    DebugProperty(c.Property(u"SVLunoxAnschlussTyp", &C::SVLunoxAnschlussTyp));
}

// Requests the type information of the four classes, base classes before derived ones. A further
// nozzle class defined here belongs in this list.
void RegisterTypesOfTk40AbstStutzen()
{
    TypeOf<Tk40CustomAbstStutzen>();
    TypeOf<Tk40AbstStutzen>();
    TypeOf<Tk40FixAbstStutzen>();
    TypeOf<Tk40LUNOXAbstStutzen>();
}

} // namespace k40
