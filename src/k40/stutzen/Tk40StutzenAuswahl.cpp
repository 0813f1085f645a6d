/*
 * Works out which type, dimension and nominal pressure a nozzle may have, and brings the chosen
 * values into line with that. The definition found through the parent distributor gives defaults
 * and the type list. The type, that definition and the product give the lower and upper Wert
 * limits, and these filter the dimension list. The dimension is matched to that list, and size,
 * colour and reduction follow from it. Nominal pressure runs the same way from operating pressure
 * through list and default to the value. Validators normally ask CheckAbort about their inputs
 * before reading them; an early return leaves AValid as it came.
 */
#include "k40/stutzen/Tk40Stutzen.h"
#include "k40/stutzen/Tk40DimWertReads.h"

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

// -- type, dimension, nominal pressure

void Tk40Stutzen::ValidateAutoStutzenDefLink(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    // Stays null without a parent distributor, without a definition group or when the group finds
    // nothing for this side and chamber index. Null is stored as a valid result, and the default
    // validators below then use their fallbacks.
    tdb40::TAutoStutzenDef* def = nullptr;
    if (auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>()) {
        auto* verteilerDef = verteiler->GetSVVerteilerDef();
        if (ASender->CheckAbort({verteilerDef, FSVVerteilerSeite, FSVKammerIndex}))
            return;
        // The distributor definition itself may be missing, so it is tested before its object is
        // read, and the object before its group.
        if (tdb40::TCustomVerteilerDef* d = verteilerDef ? verteilerDef->TypedObject() : nullptr; d && d->AutoStutzenDefGrp())
            def = d->AutoStutzenDefGrp()->FindAutoStutzenDef(FSVVerteilerSeite->TypedValue(), FSVKammerIndex->TypedValue());
    }
    FSVAutoStutzenDefLink->SetTypedObject(def);
    AValid = true;
}

// May return null, so callers have to test the result before use.
tdb40::TAutoStutzenDef* Tk40Stutzen::AutoStutzenDef() const { return FSVAutoStutzenDefLink->TypedObject(); }

void Tk40Stutzen::ValidateDefaultStutzenTyp(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort(FSVAutoStutzenDefLink))
        return;
    tdb40::TAutoStutzenDef* def = AutoStutzenDef();
    // Without a definition the default is a flange, which also makes it the type
    // ValidateStutzenTypEnum lists first in that case.
    FSVDefaultStutzenTyp->SetTypedValue(def ? def->DefaultStutzenTyp() : TStutzenTyp::stFlansch);
    AValid = true;
}

void Tk40Stutzen::ValidateDefaultDimension(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort(FSVAutoStutzenDefLink))
        return;
    tdb40::TAutoStutzenDef* def = AutoStutzenDef();
    // A null default is allowed: ValidateMinDimWert tests for it and then leaves the lower limit
    // alone.
    FSVDefaultDimension->SetTypedObject(def ? def->DefaultDimension() : nullptr);
    AValid = true;
}

void Tk40Stutzen::ValidateDefaultAusrichtung(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort(FSVAutoStutzenDefLink))
        return;
    tdb40::TAutoStutzenDef* def = AutoStutzenDef();
    FSVDefaultAusrichtung->SetTypedValue(def ? def->Ausrichtung() : tdb40::TAusrichtung::arNone);
    AValid = true;
}

void Tk40Stutzen::ValidateDefaultAbstand(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort(FSVAutoStutzenDefLink))
        return;
    tdb40::TAutoStutzenDef* def = AutoStutzenDef();
    FSVDefaultAbstand->SetTypedValue(def ? def->Abstand() : 0.0);
    AValid = true;
}

void Tk40Stutzen::ValidateDefaultHoehe(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort(FSVAutoStutzenDefLink))
        return;
    tdb40::TAutoStutzenDef* def = AutoStutzenDef();
    FSVDefaultHoehe->SetTypedValue(def ? def->Defaultlaenge() : 0.0);
    AValid = true;
}

// Fills the type list in one of two ways: from the set of types the definition allows, or, without
// a definition, from a fixed row that depends on the material. The order of filling matters,
// because a new nozzle takes the first entry.
void Tk40Stutzen::ValidateStutzenTypEnum(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVAutoStutzenDefLink))
        return;
    if (tdb40::TAutoStutzenDef* def = AutoStutzenDef()) {
        if (ASender->CheckAbort(AValid))
            return;
        FSVStutzenTypEnum->Clear();
        // Walks the enum in numeric order, so the entries come out in that order whatever the
        // definition's own. stOvalflansch is the last value tested; a type with a higher number
        // would not be offered until this bound is raised.
        for (int32_t i = 0; i <= int32_t(TStutzenTyp::stOvalflansch); ++i)
            if (def->StutzenTyps().Contains(TStutzenTyp(i)))
                FSVStutzenTypEnum->Add(TStutzenTyp(i), tdb40::StutzenTypText(TStutzenTyp(i)));
    } else {
        Ik40Product* product = ProductOrNil();
        tdb40::TSVWerkstoffTyp* werkstoff = product ? product->GetSVWerkstoffTyp() : nullptr;
        if (ASender->CheckAbort(werkstoff))
            return;
        // Press fittings are offered for stainless steel only. Without a product the material is
        // unknown and counts as not stainless, so they drop out and four types remain.
        const bool edelstahl = werkstoff && werkstoff->TypedValue() == tdb40::TWerkstoffTyp::wsEdelstahl;
        FSVStutzenTypEnum->Clear();
        for (TStutzenTyp typ : {TStutzenTyp::stFlansch, TStutzenTyp::stGewinde, TStutzenTyp::stMuffe,
                                TStutzenTyp::stPressfitting, TStutzenTyp::stRohr})
            if (typ != TStutzenTyp::stPressfitting || edelstahl)
                FSVStutzenTypEnum->Add(typ, tdb40::StutzenTypText(typ));
    }
    // With one entry or none there is nothing to choose, so the list is disabled.
    FSVStutzenTypEnum->SetEnabled(FSVStutzenTypEnum->GetCount() > 1);
    AValid = true;
}

void Tk40Stutzen::ValidateStutzenTyp(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVStutzenTypEnum))
        return;
    // Outside a product nothing tells which types are offered: the type stays as set.
    if (!ProductOrNil()) {
        AValid = true;
        return;
    }
    // A new nozzle takes the first type without asking.
    AValid = FSVStutzenTypEnum->ValidateContain(FSVStutzenTyp, !FSVStutzenTyp->IsInit());
}

namespace {

/// The dimension list of the type as the limits read it; none for a type without sizes.
const TNLCustomNode* DimensionListOf(tdb40::TTDBRoot* ARoot, TStutzenTyp ATyp, bool AFuerAuswahl)
{
    // Each step down to the dimension group may be null, and the result is then null, the same
    // answer as for a type without a list.
    tdb40::TDimensionGrp* grp = ARoot && ARoot->BasicGrp() ? ARoot->BasicGrp()->DimensionGrp() : nullptr;
    if (!grp)
        return nullptr;
    switch (ATyp) {
    case TStutzenTyp::stFlansch:
    case TStutzenTyp::stLosflansch:
    case TStutzenTyp::stRohr:
    case TStutzenTyp::stNutrohr:
        return grp->RohrDimensionList();
    case TStutzenTyp::stOvalflansch:
        // The choice offers oval flanges by thread size; the upper limit counts tube sizes.
        return AFuerAuswahl ? static_cast<const TNLCustomNode*>(grp->GewindeDimensionList()) : grp->RohrDimensionList();
    case TStutzenTyp::stHYSStandfuss:
        return AFuerAuswahl ? grp->RohrDimensionList() : nullptr;
    case TStutzenTyp::stGewinde:
    case TStutzenTyp::stMuffe:
    case TStutzenTyp::stEntleerung:
    case TStutzenTyp::stEntlueftung:
        return grp->GewindeDimensionList();
    case TStutzenTyp::stPressfitting:
        return grp->PressfDimensionList();
    default:
        return nullptr;
    }
}

tdb40::TCustomDimension* DimensionAt(const TNLCustomNode* AList, int32_t AIndex)
{
    // Gives null when the node at this index is not a dimension; callers test for that. AList
    // itself must not be null.
    return dynamic_cast<tdb40::TCustomDimension*>(AList->GetItem(AIndex));
}

bool IsMuffenTyp(TStutzenTyp ATyp)
{
    return ATyp == TStutzenTyp::stMuffe || ATyp == TStutzenTyp::stEntleerung || ATyp == TStutzenTyp::stEntlueftung;
}

} // namespace

// The lower limit is the largest of three numbers: a floor set by the type, the Wert of the
// default dimension and the product's own minimum. For stGewinde with a default of 25 and a
// product minimum of 20 it is max(max(15, 25), 20) = 25.
void Tk40Stutzen::ValidateMinDimWert(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort({FSVStutzenTyp, FSVAutoStutzenDefLink, FSVVerteilerSeite, FSVKammerIndex}))
        return;
    const TStutzenTyp typ = FSVStutzenTyp->TypedValue();
    int32_t wert = typ == TStutzenTyp::stGewinde ? 15 : 0;
    // The default dimension raises the limit only while the nozzle has the definition's default
    // type. Once another type is chosen, that size no longer holds the minimum up.
    if (tdb40::TAutoStutzenDef* def = AutoStutzenDef(); def && typ == def->DefaultStutzenTyp() && def->DefaultDimension())
        wert = std::max(wert, def->DefaultDimension()->Wert());
    int32_t produkt = 0;
    Ik40Product* product = ProductOrNil();
    NoteDimWertReads(ASender, product, FSVKammerIndex->TypedValue());
    // If the product cannot answer yet, the method leaves without storing a limit. Without a
    // product, produkt stays 0 and cannot raise the minimum.
    if (product && !product->ValidGetMinDimWert(FSVVerteilerSeite->TypedValue(), FSVKammerIndex->TypedValue(), produkt))
        return;
    FSVMinDimWert->SetTypedValue(std::max(wert, produkt));
    AValid = true;
}

// The upper limit starts from the type's dimension list and is then only lowered, by the thread
// cap and by the product's high limit. Sleeve types get one more step over the thread list at the
// end.
void Tk40Stutzen::ValidateMaxDimWert(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort({FSVStutzenTyp, FSVAutoStutzenDefLink, FSVVerteilerSeite, FSVKammerIndex}))
        return;
    const TStutzenTyp typ = FSVStutzenTyp->TypedValue();
    int32_t wert = 0;
    // Takes the Wert of the last entry as the largest, which relies on the list being in ascending
    // order. A type without a list, or with an empty one, starts at 0.
    if (const TNLCustomNode* liste = DimensionListOf(GetTDBRoot(), typ, false); liste && liste->GetCount() > 0)
        if (tdb40::TCustomDimension* letzte = DimensionAt(liste, liste->GetCount() - 1))
            wert = letzte->Wert();
    // Threads stop at 80 even if their list goes further: a last entry of 100 gives 80, one of 50
    // stays 50.
    if (typ == TStutzenTyp::stGewinde)
        wert = std::min(wert, 80);
    int32_t produkt = 0;
    Ik40Product* product = ProductOrNil();
    NoteDimWertReads(ASender, product, FSVKammerIndex->TypedValue());
    if (product && !product->ValidGetMaxDimWertHigh(FSVVerteilerSeite->TypedValue(), FSVKammerIndex->TypedValue(), produkt))
        return;
    // Without a product, produkt is still 0 here, so the limit cannot be above 0.
    // ValidateDimension does not consult the list in that case and keeps the dimension as set.
    wert = std::min(wert, produkt);
    // Has to follow the product limit, since the step starts from the value already reduced by it.
    // stGewinde is passed only to fetch the thread list.
    if (IsMuffenTyp(typ))
        if (const TNLCustomNode* gewinde = DimensionListOf(GetTDBRoot(), TStutzenTyp::stGewinde, false))
            tdb40::DecDimWertIn(*gewinde, wert);
    FSVMaxDimWert->SetTypedValue(wert);
    AValid = true;
}

// Holds the product's low limit, which excludes no dimension. ValidateDimensionEnum colours
// entries above it, and ValidateReduziert compares the chosen dimension with it.
void Tk40Stutzen::ValidateSubMaxDimWert(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort({FSVVerteilerSeite, FSVKammerIndex}))
        return;
    int32_t wert = 0;
    Ik40Product* product = ProductOrNil();
    NoteDimWertReads(ASender, product, FSVKammerIndex->TypedValue());
    if (product && !product->ValidGetMaxDimWertLow(FSVVerteilerSeite->TypedValue(), FSVKammerIndex->TypedValue(), wert))
        return;
    FSVSubMaxDimWert->SetTypedValue(wert);
    AValid = true;
}

void Tk40Stutzen::ValidateDimensionEnum(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Product* product = ProductOrNil();
    // Keeps vtNone for a nozzle without a parent distributor. Under a distributor the type must be
    // known first, because it decides which sides get coloured entries.
    TVerteilerTyp verteilerTyp = TVerteilerTyp::vtNone;
    if (FindParentIntfOrNil<Ik40Verteiler>()) {
        if (!product || !product->ValidGetVerteilerTyp(verteilerTyp))
            return;
    }
    tdb40::TSVWerkstoffTyp* werkstoff = product ? product->GetSVWerkstoffTyp() : nullptr;
    if (ASender->CheckAbort({werkstoff, FSVVerteilerSeite, FSVStutzenTyp, FSVMinDimWert, FSVMaxDimWert, FSVSubMaxDimWert}))
        return;
    FSVDimensionEnum->Clear();
    const TStutzenTyp typ = FSVStutzenTyp->TypedValue();
    int32_t maximum = FSVMaxDimWert->TypedValue();
    // The cap is applied again here because ValidateMaxDimWert caps only stGewinde, not stMuffe,
    // and because its value can also be set from outside.
    if (typ == TStutzenTyp::stGewinde || typ == TStutzenTyp::stMuffe)
        maximum = std::min(maximum, 80);
    // Lists the known types, including those that have no dimensions and end with an empty list. A
    // type added to the enum but not here raises the assertion instead of quietly offering
    // nothing.
    switch (typ) {
    case TStutzenTyp::stNone:
    case TStutzenTyp::stBohrung:
    case TStutzenTyp::stObsoletWinkelstelle:
    case TStutzenTyp::stEndAbstand:
    case TStutzenTyp::stFlansch:
    case TStutzenTyp::stLosflansch:
    case TStutzenTyp::stRohr:
    case TStutzenTyp::stNutrohr:
    case TStutzenTyp::stHYSStandfuss:
    case TStutzenTyp::stGewinde:
    case TStutzenTyp::stMuffe:
    case TStutzenTyp::stEntleerung:
    case TStutzenTyp::stEntlueftung:
    case TStutzenTyp::stOvalflansch:
    case TStutzenTyp::stPressfitting:
        break;
    default:
        throw EAssertionFailed(QStringLiteral("Assertion fehlgeschlagen"));
    }
    if (const TNLCustomNode* liste = DimensionListOf(GetTDBRoot(), typ, true)) {
        const bool stahl = werkstoff && werkstoff->TypedValue() == tdb40::TWerkstoffTyp::wsStahl;
        const bool flansch = typ == TStutzenTyp::stFlansch || typ == TStutzenTyp::stLosflansch;
        // Flanges and loose flanges on steel prefer series 2; other materials and types prefer
        // series 1.
        const tdb40::TRohrDimReihe bevorzugt = flansch && stahl ? tdb40::TRohrDimReihe::rdrReihe2 : tdb40::TRohrDimReihe::rdrReihe1;
        // Only these four types are filtered by series. stHYSStandfuss reads the same tube list
        // but keeps the entries of both series.
        const bool rohrTyp = flansch || typ == TStutzenTyp::stRohr || typ == TStutzenTyp::stNutrohr;
        const TNLSide seite = FSVVerteilerSeite->TypedValue();
        // Nozzles above or below are subject to colouring on any distributor, those in front or
        // behind only on vtRundrohr.
        const bool rot = seite == TNLSide::Above || seite == TNLSide::Under
                         || (verteilerTyp == TVerteilerTyp::vtRundrohr && (seite == TNLSide::Front || seite == TNLSide::Behind));
        // Whether the list holds an entry of the preferred series with the Wert.
        auto bevorzugteGibt = [&](int32_t AWert) {
            for (int32_t i = 0; i < liste->GetCount(); ++i)
                if (auto* r = dynamic_cast<tdb40::TRohrDimension*>(liste->GetItem(i)); r && r->Wert() == AWert && r->Reihe() == bevorzugt)
                    return true;
            return false;
        };
        for (int32_t i = 0; i < liste->GetCount(); ++i) {
            tdb40::TCustomDimension* dim = DimensionAt(liste, i);
            if (!dim)
                continue;
            // An entry of the other series is dropped only if the preferred one has the same Wert.
            // With series 2 preferred and 100 in both, only the series 2 entry stays; a 125 found
            // in series 1 alone is kept, so no size is lost.
            if (auto* rohr = dynamic_cast<tdb40::TRohrDimension*>(dim); rohrTyp && rohr && rohr->Reihe() != bevorzugt && bevorzugteGibt(rohr->Wert()))
                continue;
            // Both limits are inclusive: with 15 and 80, the sizes 15 and 80 are still offered.
            if (dim->Wert() < FSVMinDimWert->TypedValue() || dim->Wert() > maximum)
                continue;
            auto* item = FSVDimensionEnum->Add(dim, dim->ShortTitle());
            // Marks the entry red but leaves it selectable. ValidateDimColor later reads this font
            // colour back from the list.
            if (item && rot && dim->Wert() > FSVSubMaxDimWert->TypedValue())
                item->SetFontColor(TColor(255));
        }
    }
    FSVDimensionEnum->SetEnabled(FSVDimensionEnum->GetCount() > 1);
    AValid = true;
}

// Keeps the dimension if the list still offers it, otherwise moves to the entry with the nearest
// Wert. The user is asked only when the size shrinks.
void Tk40Stutzen::ValidateDimension(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVDimensionEnum))
        return;
    // Outside a product no dimensions are offered: the dimension stays as set.
    if (!ProductOrNil()) {
        AValid = true;
        return;
    }
    tdb40::TCustomDimension* dim = FSVDimension->TypedObject();
    // An empty list clears the dimension without a question. The search below relies on this, as
    // it needs at least one entry.
    if (FSVDimensionEnum->GetCount() == 0) {
        FSVDimension->SetTypedObject(nullptr);
        AValid = true;
        return;
    }
    if (dim && FSVDimensionEnum->Contain(dim)) {
        AValid = true;
        return;
    }
    // A missing dimension counts as 0, so a nozzle without one gets the smallest size offered.
    const int32_t alt = dim ? dim->Wert() : 0;
    tdb40::TCustomDimension* best = nullptr;
    int32_t abstand = 1000000;
    for (int32_t i = 0; i < FSVDimensionEnum->GetCount(); ++i) {
        tdb40::TCustomDimension* d = FSVDimensionEnum->TypedItems(i)->GetTypedObject();
        // The strict comparison lets the earlier entry win a tie. From 65 with 50 and 80 offered,
        // both are 15 away, and 50 is taken if it is listed first.
        if (d && std::abs(d->Wert() - alt) < abstand) {
            abstand = std::abs(d->Wert() - alt);
            best = d;
        }
    }
    if (!best)
        throw EAssertionFailed(QStringLiteral("Assertion fehlgeschlagen"));
    FSVDimension->SetTypedObject(best);
    // True for any real reduction, as both numbers are whole: from 81 to 80, 80.5 > 80 asks; at
    // equal size 79.5 > 80 does not. Growing to a larger size happens silently.
    if (alt - 0.5 > best->Wert())
        FSVDimension->Question(u"Dimension muss auf %s verringert werden.", {best->ShortTitle()});
    AValid = true;
}

void Tk40Stutzen::ValidateDimWert(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort(FSVDimension))
        return;
    tdb40::TCustomDimension* dim = FSVDimension->TypedObject();
    // 0 stands for no dimension, here and for the diameter in ValidateDimDurchm.
    FSVDimWert->SetTypedValue(dim ? dim->Wert() : 0);
    AValid = true;
}

void Tk40Stutzen::ValidateDimDurchm(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort(FSVDimension))
        return;
    tdb40::TCustomDimension* dim = FSVDimension->TypedObject();
    FSVDimDurchm->SetTypedValue(dim ? dim->Durchm() : 0.0);
    AValid = true;
}

void Tk40Stutzen::ValidateDimColor(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort({FSVDimensionEnum, FSVDimension}))
        return;
    // The colour belongs to the list entry, not to the dimension, so the list must be valid as
    // well. A dimension that is not in the list gets TColor(0).
    auto* item = FSVDimensionEnum->GetItemByValue(FSVDimension->TypedObject());
    FSVDimColor->SetTypedValue(item ? item->FontColor() : TColor(0));
    AValid = true;
}

void Tk40Stutzen::ValidateReduziert(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVKammerDurchf))
        return;
    // Only while this flag is set can the value become true, and it is then derived in auto mode.
    // Without the flag it is forced to false further down.
    if (FSVKammerDurchf->TypedValue()) {
        if (ASender->CheckAutoMode(AValid))
            return;
        if (ASender->CheckAbort({FSVSubMaxDimWert, FSVDimension}))
            return;
        tdb40::TCustomDimension* dim = FSVDimension->TypedObject();
        // Uses the same strict comparison as the red marking: with a low limit of 80, a dimension
        // of 100 is reduced and one of 80 is not. No dimension means not reduced.
        FSVReduziert->SetTypedValue(dim && dim->Wert() > FSVSubMaxDimWert->TypedValue());
        AValid = true;
        return;
    }
    if (ASender->CheckAbort(AValid))
        return;
    FSVReduziert->SetTypedValue(false);
    AValid = true;
}

void Tk40Stutzen::ValidateBlindflansch(TNLSuperValue* ASender, bool& AValid)
{
    // Auto mode always means no blind flange, so no other value needs to be checked first.
    if (FSVBlindflansch->AutoMode()) {
        FSVBlindflansch->SetTypedValue(false);
        AValid = true;
        return;
    }
    if (ASender->CheckAbort({FSVStutzenTyp, FSVArmaturExists}))
        return;
    // A blind flange set by hand survives only on a flange nozzle without an armature. Otherwise
    // it is taken back without a question; this method never switches it on.
    if (FSVStutzenTyp->TypedValue() != TStutzenTyp::stFlansch || FSVArmaturExists->TypedValue())
        FSVBlindflansch->SetTypedValue(false);
    AValid = true;
}

// Index of the highest stage the list may hold: pn16 for atKP7, pn40 for other applications and
// without a product. ValidateNenndruckEnum uses it as loop bound and ValidateNenndruck for its
// error text.
int32_t Tk40Stutzen::MaxNenndruckIndex() const
{
    Ik40Product* product = ProductOrNil();
    const bool kp7 = product && product->GetApplTyp() == tdb40::TApplicationTyp::atKP7;
    return kp7 ? int32_t(tdb40::TNenndruckTyp::pn16) : int32_t(tdb40::TNenndruckTyp::pn40);
}

void Tk40Stutzen::ValidateNenndruckEnum(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Product* product = ProductOrNil();
    TNLSVDouble* druck = product ? product->GetSVBetriebsdruck() : nullptr;
    if (ASender->CheckAbort({druck, FSVStutzenTyp}))
        return;
    FSVNenndruckEnum->Clear();
    if (FSVStutzenTyp->TypedValue() == TStutzenTyp::stFlansch) {
        const double betriebsdruck = druck ? druck->TypedValue() : 0.0;
        // Starts at 1, leaving out the enum's zero value. The stages must be numbered without gaps
        // and in ascending order, because others take the first entry as the lowest sufficient
        // stage.
        for (int32_t k = 1; k <= MaxNenndruckIndex(); ++k) {
            const auto stufe = tdb40::TNenndruckTyp(k);
            // Half a bar of tolerance: a stage of 16 bar still carries 16.4 but not 16.6. Without
            // a product the pressure counts as 0 and all stages up to the maximum are offered.
            if (betriebsdruck <= tdb40::NenndruckWert(stufe) + 0.5)
                FSVNenndruckEnum->Add(stufe, tdb40::NenndruckText(stufe));
        }
    }
    FSVNenndruckEnum->SetEnabled(FSVNenndruckEnum->GetCount() > 1);
    AValid = true;
}

void Tk40Stutzen::ValidateDefaultNenndruck(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVStutzenTyp, FSVNenndruckEnum}))
        return;
    using tdb40::TNenndruckTyp;
    // Stays pnNone for types other than flanges. Their stage list is empty, so the replacement at
    // the end does not touch it.
    TNenndruckTyp stufe = TNenndruckTyp::pnNone;
    if (FSVStutzenTyp->TypedValue() == TStutzenTyp::stFlansch) {
        if (auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>()) {
            tdb40::TSVVerwendung* verwendung = verteiler->GetSVVerwendung();
            if (ASender->CheckAbort(verwendung))
                return;
            const tdb40::TVerwendung v = verwendung ? verwendung->TypedValue() : tdb40::TVerwendung::veNone;
            // Sanitary use starts at PN16, any other use at PN6.
            stufe = v == tdb40::TVerwendung::veSanitaer || v == tdb40::TVerwendung::veSanitaerFix ? TNenndruckTyp::pn16
                                                                                                   : TNenndruckTyp::pn06;
        }
    }
    // If the pressure rules the default out, the first listed stage takes its place. At 8 bar PN6
    // is missing from the list, since 8 > 6.5. A flange without a distributor also gets its stage
    // here. With an empty list the default stays, and ValidateNenndruck reports the error.
    if (!FSVNenndruckEnum->Contain(stufe) && FSVNenndruckEnum->GetCount() > 0)
        stufe = FSVNenndruckEnum->GetTypedValue(0);
    FSVDefaultNenndruck->SetTypedValue(stufe);
    AValid = true;
}

void Tk40Stutzen::ValidateNenndruck(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVStutzenTyp, FSVNenndruckEnum, FSVDefaultNenndruck}))
        return;
    using tdb40::TNenndruckTyp;
    // The default is copied before the check below, so an automatic value is tested against the
    // list just like one set by hand.
    if (FSVNenndruck->AutoMode())
        FSVNenndruck->SetTypedValue(FSVDefaultNenndruck->TypedValue());
    if (FSVStutzenTyp->TypedValue() == TStutzenTyp::stFlansch && !FSVNenndruckEnum->Contain(FSVNenndruck->TypedValue())) {
        // An empty list on a flange means that the operating pressure exceeds even the highest
        // stage, so there is no replacement to offer and an error is raised.
        if (FSVNenndruckEnum->GetCount() == 0) {
            // Named by the highest stage this nozzle's list can hold: under atKP7 that is PN16.
            Ik40Product* product = ProductOrNil();
            const double druck = product ? product->GetSVBetriebsdruck()->TypedValue() : 0.0;
            const QString hoechste = QStringLiteral("PN") + QString::number(int(tdb40::NenndruckWert(TNenndruckTyp(MaxNenndruckIndex()))));
            FSVNenndruck->StrictError(u"Der Betriebsdruck von %.0f bar übersteigt den maximal möglichen Nenndruck von %s",
                                      {druck, hoechste});
        } else {
            const TNenndruckTyp neu = FSVNenndruckEnum->GetTypedValue(0);
            // Must be read before the new stage is stored, as both the test and the question text
            // need the previous one.
            const TNenndruckTyp alt = FSVNenndruck->TypedCurrentValue();
            FSVNenndruck->SetTypedValue(neu);
            // With pnNone there was no earlier stage to replace, so the new one is set without
            // asking.
            if (alt != TNenndruckTyp::pnNone)
                FSVNenndruck->Question(u"Der Nenndruck muss von %s auf %s gesetzt werden.",
                                       {tdb40::NenndruckText(alt), tdb40::NenndruckText(neu)});
        }
    }
    AValid = true;
}

} // namespace k40
