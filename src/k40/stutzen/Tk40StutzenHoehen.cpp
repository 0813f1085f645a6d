/*
 * Works out a nozzle's minimum, target and actual heights, the matching spindle heights of its
 * valve, and the target lengths for its segments. A Validate method waits for its inputs through
 * CheckAbort, returns without setting AValid when that stops it, and sets AValid to true once it
 * is done; many first let SetFromOutside take over. Minimum heights feed the targets, the targets
 * feed the segment lengths, and the segments' actual lengths add up to the actual height. Heights
 * and lengths differ by FSVHoeheOffset, so the same offset must be used on both sides. Nozzle
 * height and spindle height are two targets for one quantity, and their automatic modes decide
 * which one follows the other.
 */
#include "k40/stutzen/Tk40Stutzen.h"

#include "k40/intf/Ik40Abschnitt.h"
#include "k40/intf/Ik40AbschnKammer.h"
#include "k40/intf/Ik40AbschnKammerEnde.h"
#include "k40/intf/Ik40AbschnKammerEndeEndbodenVerDK.h"
#include "k40/intf/Ik40AbschnKammerEndeEndbodenVerRR.h"
#include "k40/kammer/Tk40Kammer.h"
#include "k40/kammer/Tk40KammerList.h"
#include "k40/intf/Ik40Product.h"
#include "k40/intf/Ik40SpindelHoehe.h"
#include "k40/stutzen/Tk40StutzenIntern.h"
#include "k40/stutzensegment/Tk40ArmaturSegment.h"
#include "k40/stutzensegment/Tk40BogenSegment.h"
#include "k40/stutzensegment/Tk40Bohrung.h"
#include "k40/stutzensegment/Tk40BohrungRundrohr.h"
#include "k40/stutzensegment/Tk40ReduzierungSegment.h"
#include "k40/stutzensegment/Tk40StuAbschluss.h"
#include "k40/stutzensegment/Tk40StuAnschluss.h"
#include "k40/intf/Ik40Verteiler.h"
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

// -- heights and spindle heights

namespace {

/// A length value of a segment by its property name; none without segment or when the
/// segment's kind has no such value (it then counts as 0).
TNLSVDouble* SegmentDouble(TNLCustomNode* ASegment, QStringView AName)
{
    // The property is looked up before the value is requested because segment kinds differ in what
    // they offer; a bend has a radius, for example, which other kinds may lack. A value that is
    // not a length also gives null through the cast, and callers turn null into 0 with ValueOr0.
    if (!ASegment || !ASegment->ClassType().FindProperty(AName))
        return nullptr;
    return dynamic_cast<TNLSVDouble*>(ASegment->GetSuperValue(AName.toString()));
}



/// The outlet direction of a bent nozzle: 0 none, else axis 1..3 (x, y, z) with its sign.
struct TBogenRichtung {
    // Axis 0 is the answer for a nozzle without a bend, and ValidateHoeheOffset treats it as a
    // case of its own.
    int Achse = 0;
    int Vorzeichen = 1;
};

// Turns the side and the bend angle into the direction in which the nozzle finally points. For a
// nozzle on the Left side with C180 the table gives -3, which is returned as axis 3 with sign -1,
// so downwards along z.
TBogenRichtung BogenRichtungOf(TNLSide ASide, tdb40::Tk40BogenMode AMode)
{
    using tdb40::Tk40BogenMode;
    if (AMode == Tk40BogenMode::None)
        return {};
    // Per side the directions of C0, C90, C180, C270 as signed axes (1 x, 2 y, 3 z).
    static const int kTabelle[6][4] = {
        {+1, +2, -1, -2}, // Above
        {+1, -2, -1, +2}, // Under
        {+1, +3, -1, -3}, // Front
        {+1, -3, -1, +3}, // Behind
        {+3, +2, -3, -2}, // Left
        {+3, -2, -3, +2}, // Right
    };
    // The cast makes a negative side value very large, so this one comparison catches both ends of
    // the range. An unknown side is treated like a nozzle without a bend.
    const auto side = size_t(ASide);
    if (side >= 6)
        return {};
    // The row index needs the sides in the order of the table, and the column index needs C0 to
    // C270 to follow None with the values 1 to 4. Reordering either enum without the table would
    // turn nozzles in the wrong direction.
    const int r = kTabelle[side][int(AMode) - 1];
    return {r < 0 ? -r : r, r < 0 ? -1 : 1};
}

/// The minimum-height allowance of a nozzle type.
double MindesthoehenZugabe(tdb40::TTDBRoot* ARoot, TStutzenTyp ATyp)
{
    tdb40::TTDB40ParamGrp* param = ARoot ? ARoot->ParamGrp() : nullptr;
    tdb40::TTDB40StutzenParamGrp* p = param ? param->StutzenParamGrp() : nullptr;
    if (!p)
        return 0;
    switch (ATyp) {
    case TStutzenTyp::stFlansch:
    case TStutzenTyp::stLosflansch:
    case TStutzenTyp::stOvalflansch:
        return p->FlanschMindesthoehenzugabe();
    case TStutzenTyp::stGewinde:
        return p->GewindeMindesthoehenzugabe();
    case TStutzenTyp::stRohr:
    case TStutzenTyp::stNutrohr:
        return p->RohrMindesthoehenzugabe();
    case TStutzenTyp::stPressfitting:
        return p->PressfMindesthoehenzugabe();
    case TStutzenTyp::stMuffe:
    case TStutzenTyp::stEntleerung:
    case TStutzenTyp::stEntlueftung:
        return p->MuffeMindesthoehenzugabe();
    default:
        return 0;
    }
}

// These are the types for which ValidateSollSpindelHoehe works out a spindle height; with other
// types the target is 0 even if a valve exists.
bool IsSpindelTyp(TStutzenTyp ATyp)
{
    return ATyp == TStutzenTyp::stFlansch || ATyp == TStutzenTyp::stLosflansch || ATyp == TStutzenTyp::stGewinde
        || ATyp == TStutzenTyp::stPressfitting;
}

} // namespace

// Calculates how far the nozzle's origin lies inside the manifold, seen in the outlet direction.
// ValidateIstHoehe subtracts this distance from the sum of the segments, so the height counts only
// what stands out, and ValidateStutzenLaenge adds it again.
void Tk40Stutzen::ValidateHoeheOffset(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort({FSVBogenMode, FSVVerteilerSeite, FSVRundrohrDirektMode}))
        return;
    const bool direkt = FSVRundrohrDirektMode->TypedValue();
    const TBogenRichtung r = BogenRichtungOf(FSVVerteilerSeite->TypedValue(), FSVBogenMode->TypedValue());
    Ik40Product* product = ProductOrNil();
    double offset = 0;
    switch (r.Achse) {
    case 0:
        // Without a bend the nozzle leaves its chamber directly, and only the offset of the
        // chamber end matters, with its sign reversed: an offset of 5 gives -5. In direct mode, or
        // without a chamber end, the offset stays 0.
        if (!direkt) {
            Ik40AbschnKammerEnde* ende = nullptr;
            if (!ValidGetAbschnKammerEndeIntf(ende))
                return;
            if (ende) {
                if (ASender->CheckAbort(ende->GetSVKammerOffset()))
                    return;
                offset = -ende->GetSVKammerOffset()->TypedValue();
            }
        }
        break;
    case 1: {
        if (ASender->CheckAbort(FSVAbsX))
            return;
        // Along x the distance runs to the end of the section the nozzle points to. With a section
        // of 2000 and the nozzle at 300, pointing backwards gives 300 and pointing forwards gives
        // 2000 - 300 = 1700.
        if (r.Vorzeichen < 0) {
            offset = FSVAbsX->TypedValue();
        } else {
            Ik40Abschnitt* abschnitt = FindParentIntfOrNil<Ik40Abschnitt>();
            TNLSVDouble* laenge = abschnitt ? abschnitt->GetSVLaenge() : nullptr;
            if (ASender->CheckAbort(laenge))
                return;
            offset = ValueOr0(laenge) - FSVAbsX->TypedValue();
        }
        break;
    }
    case 2: {
        TNLSVDouble* breite = product ? product->GetSVKammerBreite() : nullptr;
        if (ASender->CheckAbort(breite))
            return;
        // Across the manifold the position is counted from the middle, so half the width is the
        // starting point. With a width of 200 and y = 30, pointing to +y leaves 100 - 30 = 70 and
        // pointing to -y leaves 100 + 30 = 130. Direct mode leaves the position out and keeps the
        // half width.
        offset = ValueOr0(breite) / 2;
        if (!direkt) {
            if (ASender->CheckAbort(FSVAbsY))
                return;
            offset += r.Vorzeichen < 0 ? FSVAbsY->TypedValue() : -FSVAbsY->TypedValue();
        }
        break;
    }
    case 3: {
        // In z the position is counted from the bottom. Pointing down, the distance is the
        // position itself; pointing up, it is the chamber height minus the position, so a height
        // of 300 and z = 100 give 200. In direct mode these become 0 and the full chamber height.
        if (r.Vorzeichen < 0) {
            if (!direkt) {
                if (ASender->CheckAbort(FSVAbsZ))
                    return;
                offset = FSVAbsZ->TypedValue();
            }
        } else {
            TNLSVDouble* hoehe = product ? product->GetSVKammerHoehe() : nullptr;
            if (ASender->CheckAbort(hoehe))
                return;
            offset = ValueOr0(hoehe);
            if (!direkt) {
                if (ASender->CheckAbort(FSVAbsZ))
                    return;
                offset -= FSVAbsZ->TypedValue();
            }
        }
        break;
    }
    }
    FSVHoeheOffset->SetTypedValue(offset);
    AValid = true;
}

// Adds up the shortest possible lengths of the segments that lie in the outlet direction. On false
// the sum may be only partly built, so a caller has to return without using it.
bool Tk40Stutzen::ValidGetSegmentLaengen(TNLSuperValue* ASender, bool AMitBogen, double& AMinLaenge)
{
    // End piece, reducer after the bend and (with a bend) the bend, each waited for.
    AMinLaenge = 0;
    std::vector<TNLSuperValue*> werte{FSVAbschlussSegment, FSVPostReduzierSegment};
    if (AMitBogen)
        werte.push_back(FSVBogenSegment);
    // The segment values are waited for before the segments themselves are read, since the loop
    // below works on the objects behind them.
    if (ASender->CheckAbort(werte))
        return false;
    // A segment that is not there stays in the list as null; SegmentDouble returns null for it and
    // it adds 0. An end piece of 45 with a bend of 76 and no reducer gives 121.
    for (TNLCustomNode* segment : {static_cast<TNLCustomNode*>(AbschlussSegment()), static_cast<TNLCustomNode*>(PostReduzierSegment()),
                                   AMitBogen ? static_cast<TNLCustomNode*>(BogenSegment()) : nullptr}) {
        TNLSVDouble* min = SegmentDouble(segment, u"SVMinLaenge");
        if (ASender->CheckAbort(min))
            return false;
        AMinLaenge += ValueOr0(min);
    }
    return true;
}

// The smallest height the segments alone allow, without allowances or insulation.
// ValidateSollHoehe uses it as the limit for heights entered by hand, and
// ValidateSollAbschlussLaenge as the end piece's length in direct mode.
void Tk40Stutzen::ValidateAbsMinHoehe(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort(FSVBogenMode))
        return;
    const bool bogen = FSVBogenMode->TypedValue() != tdb40::Tk40BogenMode::None;
    double summe = 0;
    if (!ValidGetSegmentLaengen(ASender, bogen, summe))
        return;
    if (bogen) {
        if (ASender->CheckAbort(FSVHoeheOffset))
            return;
        // With a bend, part of the segments lies inside the manifold's outline and does not count
        // as height: 121 of segments with an offset of 100 leave 21. The result can be negative.
        summe -= FSVHoeheOffset->TypedValue();
    }
    FSVAbsMinHoehe->SetTypedValue(summe);
    AValid = true;
}

// The minimum height that follows from the nozzle itself. With a bend this is only the segment sum
// less the offset; without one, the allowance, the insulation and the manifold definition have a
// say too.
void Tk40Stutzen::ValidateMinHoeheStu(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort(FSVBogenMode))
        return;
    if (FSVBogenMode->TypedValue() != tdb40::Tk40BogenMode::None) {
        double summe = 0;
        if (!ValidGetSegmentLaengen(ASender, true, summe) || ASender->CheckAbort(FSVHoeheOffset))
            return;
        FSVMinHoeheStu->SetTypedValue(summe - FSVHoeheOffset->TypedValue());
        AValid = true;
        return;
    }
    Ik40Product* product = ProductOrNil();
    TNLSuperValue* def = product ? product->GetSVCustomVerteilerDef() : nullptr;
    TNLSuperValue* kammern = product ? product->GetSVKammerList() : nullptr;
    TNLSVDouble* iso = product ? product->GetSVIsolierDicke() : nullptr;
    // All inputs are requested in one call before the first is used, so the type, the side and the
    // segments read below belong to the same state.
    if (ASender->CheckAbort({def, kammern, iso, FSVKammerIndex, FSVVerteilerSeite, FSVStutzenTyp, FSVAbschlussSegment,
                             FSVPostReduzierSegment}))
        return;
    const TStutzenTyp typ = FSVStutzenTyp->TypedValue();
    double zugabe = MindesthoehenZugabe(GetTDBRoot(), typ);
    Ik40AbschnKammerEnde* ende = nullptr;
    if (!ValidGetAbschnKammerEndeIntf(ende))
        return;
    // A nozzle set directly on a round pipe end needs no allowance. The cast gives null for other
    // chamber ends and for none at all, and the allowance from the parameters then stays.
    if (auto* rr = dynamic_cast<Ik40AbschnKammerEndeEndbodenVerRR*>(ende)) {
        if (ASender->CheckAbort(rr->GetSVEndbodenRundrohrTyp()))
            return;
        if (rr->GetSVEndbodenRundrohrTyp()->TypedValue() == tdb40::Tk40EndbodenRundrohrTyp::Direkt)
            zugabe = 0;
    }
    TNLSVDouble* rMin = SegmentDouble(PostReduzierSegment(), u"SVMinLaenge");
    TNLSVDouble* eMin = SegmentDouble(AbschlussSegment(), u"SVMinLaenge");
    if (ASender->CheckAbort({rMin, eMin}))
        return;
    const double r = ValueOr0(rMin);
    const double e = ValueOr0(eMin);
    const double dicke = ValueOr0(iso);
    auto* verteilerDef = product ? product->GetSVCustomVerteilerDef()->TypedObject() : nullptr;
    // Insulation and reducer share the same stretch, so the longer one counts and they are not
    // added together. With an allowance of 50, insulation 30, reducer 20 and end piece 40, the
    // candidates are 120 and 110; a manifold minimum of 100 changes nothing, and the result is
    // 120.
    double result = std::max({zugabe + dicke + e, zugabe + r + e, verteilerDef ? verteilerDef->MinStutzenHoehe() : 0.0});
    // For a socket on an insulated manifold the insulation thickness replaces the whole maximum,
    // even where the maximum is larger. Without insulation the calculated value stands.
    if (typ == TStutzenTyp::stMuffe && dicke > 0)
        result = dicke;
    FSVMinHoeheStu->SetTypedValue(result);
    AValid = true;
}

// The minimum height the valve needs so that its operating element stays clear of the insulation.
// ValidateMinHoehe combines it with the other minimums, so 0 here means the valve makes no demand.
void Tk40Stutzen::ValidateMinHoeheArm(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort(FSVBogenMode))
        return;
    if (FSVBogenMode->TypedValue() != tdb40::Tk40BogenMode::None) {
        if (ASender->CheckAbort(FSVHoeheOffset))
            return;
        // With a bend the valve is not examined. The negative offset is the height at which the
        // nozzle's length is just 0, which is the weakest limit that still makes sense.
        FSVMinHoeheArm->SetTypedValue(-FSVHoeheOffset->TypedValue());
        AValid = true;
        return;
    }
    if (ASender->CheckAbort(FSVArmaturExists))
        return;
    if (!FSVArmaturExists->TypedValue()) {
        if (ASender->CheckAbort(AValid))
            return;
        FSVMinHoeheArm->SetTypedValue(0);
        AValid = true;
        return;
    }
    if (ASender->CheckAbort(FSVVerteilerSeite))
        return;
    const TNLSide seite = FSVVerteilerSeite->TypedValue();
    // Only nozzles on the top or the bottom are checked against the insulation; on the other sides
    // the valve makes no demand.
    if (seite != TNLSide::Above && seite != TNLSide::Under) {
        FSVMinHoeheArm->SetTypedValue(0);
        AValid = true;
        return;
    }
    if (ASender->CheckAbort(FSVArmaturSegment))
        return;
    Tk40ArmaturSegment* armatur = ArmaturSegment();
    double result = 0;
    if (armatur) {
        if (ASender->CheckAbort({armatur->SVSchaltRichtung(), armatur->SVAusladungMin(), FSVAbstIsoVorne}))
            return;
        const tdb40::TSchaltrichtung richtung = armatur->SVSchaltRichtung()->TypedValue();
        tdb40::TTDBRoot* root = GetTDBRoot();
        // Without parameter data both clearances count as 0, and the check below then works with
        // the bare dimensions.
        tdb40::TTDB40ArmaturParamGrp* param = root && root->ParamGrp() ? root->ParamGrp()->ArmaturParamGrp() : nullptr;
        const double abstIsoAusl = param ? param->AbstIsoAusl() : 0;
        const double abstIsoHebel = param ? param->AbstIsoHebel() : 0;
        // The operating element is in the way only if it does not reach past the front insulation
        // and its clearance. A reach of 80 against 100 + 20 falls short and needs extra height; a
        // reach of 130 does not. The two switching directions named here are exempt.
        if (richtung != tdb40::TSchaltrichtung::RechtsOben && richtung != tdb40::TSchaltrichtung::ObenLinks
            && armatur->SVAusladungMin()->TypedValue() < FSVAbstIsoVorne->TypedValue() + abstIsoAusl) {
            Ik40Product* product = ProductOrNil();
            TNLSVDouble* iso = product ? product->GetSVIsolierDicke() : nullptr;
            if (ASender->CheckAbort({iso, armatur->SVSpindelhoehe(), armatur->SVBedienElemUnten()}))
                return;
            // The lower edge of the operating element has to clear the insulation. With the edge
            // at 60, a spindle height of 100, a clearance of 10 and insulation of 50 the nozzle
            // needs 60 - 100 + 10 + 50 = 20. The result may be negative, in which case another
            // minimum decides.
            result = armatur->SVBedienElemUnten()->TypedValue() - armatur->SVSpindelhoehe()->TypedValue() + abstIsoHebel
                + ValueOr0(iso);
        }
    }
    FSVMinHoeheArm->SetTypedValue(result);
    AValid = true;
}

void Tk40Stutzen::ValidateMinHoeheTypQMontage(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort(FSVHoeheOffset))
        return;
    if (auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>()) {
        if (TNLSuperValue* typ = verteiler->GetSVVerteilerTyp()) {
            if (ASender->CheckAbort(typ))
                return;
            const TVerteilerTyp t = verteiler->GetSVVerteilerTyp()->TypedValue();
            if (t == TVerteilerTyp::vtTypQ || t == TVerteilerTyp::vtTypQKessel || t == TVerteilerTyp::vtRundrohrQ) {
                Ik40Product* product = ProductOrNil();
                if (ASender->CheckAbort(product ? product->GetSVKammerBreite() : nullptr))
                    return;
            }
        }
    }
    // Like the bend case of ValidateMinHoeheArm, this sets the height at which the nozzle's length
    // is 0 as the lower limit.
    FSVMinHoeheTypQMontage->SetTypedValue(-FSVHoeheOffset->TypedValue());
    AValid = true;
}

// The strictest of the three minimums wins. Since they are combined by maximum, a part that makes
// no demand can report a low or negative value without affecting the others.
void Tk40Stutzen::ValidateMinHoehe(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort({FSVMinHoeheStu, FSVMinHoeheArm, FSVMinHoeheTypQMontage}))
        return;
    FSVMinHoehe->SetTypedValue(
        std::max({FSVMinHoeheStu->TypedValue(), FSVMinHoeheArm->TypedValue(), FSVMinHoeheTypQMontage->TypedValue()}));
    AValid = true;
}

// Offers the heights for which the database has stock lengths. ValidateDefaultSpindelHoeheEnum
// builds its own list from this one.
void Tk40Stutzen::ValidateDefaultStutzenHoeheEnum(TNLSuperValue* ASender, bool& AValid)
{
    // The list is emptied before anything is waited for, so a run that stops early leaves no old
    // entries behind.
    FSVDefaultStutzenHoeheEnum->Clear();
    if (ASender->CheckAbort({FSVBogenMode, FSVReduziert}))
        return;
    // Stock lengths describe a straight nozzle without a reducer. With a bend or a reduction the
    // list is valid but empty, and the spindle height list then stays empty as well.
    if (FSVBogenMode->TypedValue() != tdb40::Tk40BogenMode::None || FSVReduziert->TypedValue()) {
        AValid = true;
        return;
    }
    Ik40Product* product = ProductOrNil();
    tdb40::TSVWerkstoffTyp* werkstoff = product ? product->GetSVWerkstoffTyp() : nullptr;
    if (ASender->CheckAbort({werkstoff, FSVStutzenTyp, FSVDimension, FSVNenndruck}))
        return;
    tdb40::TTDBRoot* root = GetTDBRoot();
    if (werkstoff && root && root->BauteilGrp()) {
        std::vector<double> laengen;
        root->BauteilGrp()->FillStutzenLaengen(werkstoff->TypedValue(), FSVStutzenTyp->TypedValue(), FSVDimension->TypedObject(),
                                               FSVNenndruck->TypedValue(), 0, laengen);
        TNLPosList positionen;
        positionen.Add(std::span<const double>(laengen.data(), laengen.size()));
        positionen.ClearEquals();
        for (int i = 0; i < positionen.GetCount(); ++i)
            FSVDefaultStutzenHoeheEnum->Add(positionen[i], Format(u"%.1f", {positionen[i]}));
    }
    AValid = true;
}

// The height the nozzle should have. A value entered by hand is read from the field itself and
// only raised to the limit, so this method must not overwrite it before the automatic mode is
// known.
void Tk40Stutzen::ValidateSollHoehe(TNLSuperValue* ASender, bool& AValid)
{
    // The target spindle height's modes decide which target leads, valid or not.
    TNLSuperValueHandler::NoteRead(ASender, FSVSollSpindelHoehe);
    if (ASender->CheckAbort(FSVArmaturExists))
        return;
    if (FSVArmaturExists->TypedValue()) {
        // Whichever of the two targets the user set last leads; the other follows.
        if (FSVSollSpindelHoehe->IsUserChanged() && !FSVSollSpindelHoehe->AutoMode() && !FSVSollHoehe->AutoMode()
            && !FSVSollHoehe->IsUserChanged())
            FSVSollHoehe->SetAutoMode(true);
        if (ASender->CheckAbort(FSVHoeheOffset))
            return;
        // The height may not fall so low that the nozzle's length becomes negative; at exactly
        // this value the length is 0.
        const double min = -FSVHoeheOffset->TypedValue();
        if (FSVSollHoehe->AutoMode()) {
            if (ASender->CheckAbort({FSVSollSpindelHoehe, FSVArmaturSpindelHoehe, FSVEinschraubtiefe}))
                return;
            // The valve adds its own spindle height on top of the nozzle, less the part screwed
            // in, so the nozzle has to supply the rest. For a spindle height of 400, a valve of
            // 150 and a screw-in depth of 15 this is 400 - 150 + 15 = 265.
            FSVSollHoehe->SetTypedValue(std::max(FSVSollSpindelHoehe->TypedValue() - FSVArmaturSpindelHoehe->TypedValue()
                                                     + FSVEinschraubtiefe->TypedValue(),
                                                 min));
        } else {
            FSVSollHoehe->SetTypedValue(std::max(min, FSVSollHoehe->TypedValue()));
        }
        AValid = true;
        return;
    }
    // Without a valve an automatic nozzle is made as short as allowed.
    if (FSVSollHoehe->AutoMode()) {
        if (ASender->CheckAbort(FSVMinHoehe))
            return;
        FSVSollHoehe->SetTypedValue(FSVMinHoehe->TypedValue());
        AValid = true;
        return;
    }
    if (ASender->CheckAbort(FSVRundrohrDirektMode))
        return;
    // A height entered by hand may go below FSVMinHoehe but not below what the segments need. In
    // direct mode it is left as entered, because ValidateSollAbschlussLaenge does not use it
    // there.
    if (!FSVRundrohrDirektMode->TypedValue()) {
        if (ASender->CheckAbort({FSVAbsMinHoehe, FSVHoeheOffset}))
            return;
        FSVSollHoehe->SetTypedValue(
            std::max(FSVAbsMinHoehe->TypedValue() - FSVHoeheOffset->TypedValue(), FSVSollHoehe->TypedValue()));
    }
    AValid = true;
}

// Adds up the real segment lengths from the manifold outwards. A segment that does not exist adds
// nothing.
void Tk40Stutzen::ValidateIstHoehe(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort({FSVHoeheOffset, FSVAnschlussSegment, FSVPreReduzierSegment, FSVBogenSegment, FSVPostReduzierSegment,
                             FSVAbschlussSegment}))
        return;
    const double offset = FSVHoeheOffset->TypedValue();
    double h = -offset;
    if (Tk40StuAnschluss* anschluss = AnschlussSegment()) {
        if (ASender->CheckAbort({anschluss->SVOffset(), anschluss->SVIstLaenge()}))
            return;
        // The connection starts inside the manifold by its own offset, so only the rest counts: 80
        // long with an offset of 5 adds 75.
        h += anschluss->SVIstLaenge()->TypedValue() - anschluss->SVOffset()->TypedValue();
    }
    if (Tk40StutzenSegment* pre = PreReduzierSegment()) {
        if (ASender->CheckAbort(pre->SVIstLaenge()))
            return;
        h += pre->SVIstLaenge()->TypedValue();
    }
    if (Tk40StutzenSegment* bogen = BogenSegment()) {
        TNLSVDouble* radius = SegmentDouble(bogen, u"SVBogenRadius");
        if (ASender->CheckAbort(radius))
            return;
        // The bend replaces the sum so far instead of adding to it. Connection and first reducer
        // lie before the bend and run in another direction, so from here on only the radius and
        // what follows it give height. With radius 76, offset 0, a reducer of 50 and an end piece
        // of 45 the height is 171.
        h = ValueOr0(radius) - offset;
    }
    if (Tk40StutzenSegment* post = PostReduzierSegment()) {
        if (ASender->CheckAbort(post->SVIstLaenge()))
            return;
        h += post->SVIstLaenge()->TypedValue();
    }
    if (Tk40StutzenSegment* abschluss = AbschlussSegment()) {
        if (ASender->CheckAbort(abschluss->SVIstLaenge()))
            return;
        h += abschluss->SVIstLaenge()->TypedValue();
    }
    FSVIstHoehe->SetTypedValue(h);
    AValid = true;
}

// Only threaded dimensions have a screw-in depth. The cast is null for other dimensions and for
// none, which gives 0, so the spindle height formulas need no case for the type.
void Tk40Stutzen::ValidateEinschraubtiefe(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort(FSVDimension))
        return;
    auto* gewinde = dynamic_cast<tdb40::TGewindeDimension*>(FSVDimension->TypedObject());
    FSVEinschraubtiefe->SetTypedValue(gewinde ? gewinde->Bezugsebene() : 0.0);
    AValid = true;
}

// The inverse of the offset step in ValidateIstHoehe: a height of 170 with an offset of 100 is a
// nozzle 270 long.
void Tk40Stutzen::ValidateStutzenLaenge(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort({FSVIstHoehe, FSVHoeheOffset}))
        return;
    FSVStutzenLaenge->SetTypedValue(FSVIstHoehe->TypedValue() + FSVHoeheOffset->TypedValue());
    AValid = true;
}

// Solves the sum of ValidateIstHoehe for the end piece, so that the segments together reach the
// target height. A change to one of the two sums has to be made in the other as well.
void Tk40Stutzen::ValidateSollAbschlussLaenge(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort(FSVBogenMode))
        return;
    double l = 0;
    if (FSVBogenMode->TypedValue() == tdb40::Tk40BogenMode::None) {
        if (ASender->CheckAbort(FSVRundrohrDirektMode))
            return;
        // In direct mode the end piece takes the smallest possible length, and the target height
        // is not even requested.
        if (FSVRundrohrDirektMode->TypedValue()) {
            if (ASender->CheckAbort(FSVAbsMinHoehe))
                return;
            FSVSollAbschlussLaenge->SetTypedValue(FSVAbsMinHoehe->TypedValue());
            AValid = true;
            return;
        }
        if (ASender->CheckAbort({FSVSollHoehe, FSVHoeheOffset, FSVAnschlussSegment, FSVPreReduzierSegment, FSVPostReduzierSegment}))
            return;
        // Without a bend everything between manifold and end piece is taken off. For a target of
        // 200, offset 0, a connection of 80 with its own offset of 5 and a reducer of 50 this
        // leaves 200 + 5 - 80 - 50 = 75, and ValidateIstHoehe adds that up to 200 again.
        l = FSVSollHoehe->TypedValue() + FSVHoeheOffset->TypedValue();
        if (Tk40StuAnschluss* anschluss = AnschlussSegment()) {
            if (ASender->CheckAbort({anschluss->SVOffset(), anschluss->SVIstLaenge()}))
                return;
            l += anschluss->SVOffset()->TypedValue() - anschluss->SVIstLaenge()->TypedValue();
        }
        for (Tk40StutzenSegment* red : {static_cast<Tk40StutzenSegment*>(PreReduzierSegment()), static_cast<Tk40StutzenSegment*>(PostReduzierSegment())})
            if (red) {
                if (ASender->CheckAbort(red->SVIstLaenge()))
                    return;
                l -= red->SVIstLaenge()->TypedValue();
            }
    } else {
        if (ASender->CheckAbort({FSVSollHoehe, FSVBogenSegment, FSVPostReduzierSegment}))
            return;
        // With a bend, connection and first reducer do not contribute to the height and are left
        // out. A target of 200, an offset of 100, a radius of 76 and a reducer of 50 give 200 +
        // 100 - 76 - 50 = 174.
        l = FSVSollHoehe->TypedValue();
        if (Tk40StutzenSegment* bogen = BogenSegment()) {
            TNLSVDouble* radius = SegmentDouble(bogen, u"SVBogenRadius");
            if (ASender->CheckAbort({FSVHoeheOffset, radius}))
                return;
            l += FSVHoeheOffset->TypedValue() - ValueOr0(radius);
        }
        if (Tk40StutzenSegment* post = PostReduzierSegment()) {
            if (ASender->CheckAbort(post->SVIstLaenge()))
                return;
            l -= post->SVIstLaenge()->TypedValue();
        }
    }
    if (ASender->CheckAbort(AValid))
        return;
    FSVSollAbschlussLaenge->SetTypedValue(l);
    AValid = true;
}

// The space left for the reducer when the end piece is as short as it can be. It uses the end
// piece's minimum and not its actual length, since that length is itself worked out from the
// reducer's.
void Tk40Stutzen::ValidateSollPostReduzLaenge(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort({FSVSollHoehe, FSVAbschlussSegment, FSVBogenSegment}))
        return;
    Tk40StuAbschluss* abschluss = AbschlussSegment();
    // Without an end piece there is nothing to leave space for, and the target is 0.
    if (!abschluss) {
        FSVSollPostReduzLaenge->SetTypedValue(0);
        AValid = true;
        return;
    }
    if (Tk40StutzenSegment* bogen = BogenSegment()) {
        TNLSVDouble* radius = SegmentDouble(bogen, u"SVBogenRadius");
        if (ASender->CheckAbort({radius, abschluss->SVMinLaenge()}))
            return;
        // With target 200, radius 76 and a shortest end piece of 45, the reducer may take 79. If
        // the target is too small for both, the result is 0 and not a negative length.
        FSVSollPostReduzLaenge->SetTypedValue(
            std::max(0.0, FSVSollHoehe->TypedValue() - ValueOr0(radius) - abschluss->SVMinLaenge()->TypedValue()));
    } else {
        if (ASender->CheckAbort({FSVAnschlussOffset, abschluss->SVMinLaenge()}))
            return;
        // Without a bend the connection's offset lies inside the manifold and adds to the usable
        // length: 200 - 45 + 5 = 160.
        FSVSollPostReduzLaenge->SetTypedValue(std::max(
            0.0, FSVSollHoehe->TypedValue() - abschluss->SVMinLaenge()->TypedValue() + FSVAnschlussOffset->TypedValue()));
    }
    AValid = true;
}

// The connection is the first piece on the manifold. Behind it comes either a bend, whose reach
// fixes the length, or the reducer and end piece, whose lengths are taken from the target height.
void Tk40Stutzen::ValidateSollAnschlussLaenge(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort(FSVBogenSegment))
        return;
    if (Tk40StutzenSegment* bogen = BogenSegment()) {
        TNLSVDouble* ausladung = SegmentDouble(bogen, u"SVSollAusladung");
        if (ASender->CheckAbort({FSVAnschlussSegment, ausladung, bogen->SVIstLaenge()}))
            return;
        Tk40StuAnschluss* anschluss = AnschlussSegment();
        if (anschluss && ASender->CheckAbort(anschluss->SVOffset()))
            return;
        // The target reach runs across the outlet direction, so the height plays no part here. A
        // reach of 150 with a bend of 76 and an offset of 5 inside the manifold gives 79.
        FSVSollAnschlussLaenge->SetTypedValue(ValueOr0(ausladung) - bogen->SVIstLaenge()->TypedValue()
                                              + (anschluss ? anschluss->SVOffset()->TypedValue() : 0.0));
        AValid = true;
        return;
    }
    if (ASender->CheckAbort({FSVSollHoehe, FSVAnschlussSegment, FSVPostReduzierSegment, FSVAbschlussSegment}))
        return;
    Tk40StutzenSegment* post = PostReduzierSegment();
    // Without a bend and without a reducer this method sets no length of its own and reports 0.
    if (!post) {
        FSVSollAnschlussLaenge->SetTypedValue(0);
        AValid = true;
        return;
    }
    Tk40StuAnschluss* anschluss = AnschlussSegment();
    Tk40StuAbschluss* abschluss = AbschlussSegment();
    if (ASender->CheckAbort({post->SVIstLaenge(), abschluss ? abschluss->SVIstLaenge() : nullptr,
                             anschluss ? anschluss->SVOffset() : nullptr}))
        return;
    const double offset = anschluss ? anschluss->SVOffset()->TypedValue() : 0.0;
    const double a = FSVSollHoehe->TypedValue() - post->SVIstLaenge()->TypedValue()
        - (abschluss ? abschluss->SVIstLaenge()->TypedValue() : 0.0) + offset;
    // At least 10 of the connection must show beyond its offset. With target 200, reducer 50, end
    // piece 45 and offset 5 the length is 110; with target 100 the sum would be 10, and the limit
    // raises it to 15.
    FSVSollAnschlussLaenge->SetTypedValue(std::max(a, offset + 10));
    AValid = true;
}

// -- valve values

void Tk40Stutzen::ValidateArmaturExists(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort(FSVArmaturSegment))
        return;
    if (Tk40ArmaturSegment* armatur = ArmaturSegment()) {
        if (ASender->CheckAbort(armatur->SVExists()))
            return;
        FSVArmaturExists->SetTypedValue(armatur->SVExists()->TypedValue());
        AValid = true;
        return;
    }
    if (ASender->CheckAbort(AValid))
        return;
    FSVArmaturExists->SetTypedValue(false);
    AValid = true;
}

// The valve's share of the spindle height, or 0 without a valve, so that the sums below can add it
// without a condition.
void Tk40Stutzen::ValidateArmaturSpindelHoehe(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort(FSVArmaturExists))
        return;
    Tk40ArmaturSegment* armatur = ArmaturSegment();
    if (FSVArmaturExists->TypedValue() && armatur) {
        if (ASender->CheckAbort({FSVArmaturSegment, armatur->SVSpindelhoehe()}))
            return;
        FSVArmaturSpindelHoehe->SetTypedValue(armatur->SVSpindelhoehe()->TypedValue());
        AValid = true;
        return;
    }
    if (ASender->CheckAbort(AValid))
        return;
    FSVArmaturSpindelHoehe->SetTypedValue(0);
    AValid = true;
}

void Tk40Stutzen::ValidateNormSpindelHoehe(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort(FSVArmaturExists))
        return;
    if (!FSVArmaturExists->TypedValue()) {
        FSVNormSpindelHoehe->SetTypedValue(0);
        AValid = true;
        return;
    }
    if (ASender->CheckAbort({FSVArmaturSegment, FSVStutzenTyp}))
        return;
    Tk40ArmaturSegment* armatur = ArmaturSegment();
    switch (FSVStutzenTyp->TypedValue()) {
    case TStutzenTyp::stFlansch: {
        // For a flange the standard height depends on the valve's series and the nominal pressure,
        // so both must be valid before the lookup.
        if (ASender->CheckAbort({FSVNenndruck, armatur ? armatur->SVEN_558_1() : nullptr}))
            return;
        tdb40::TTDBRoot* root = GetTDBRoot();
        tdb40::TTDB40StandardArmaturGrp* std = root && root->ArmaturGrp() ? root->ArmaturGrp()->StandardArmaturGrp() : nullptr;
        // Without a valve segment the lookup runs with the series None, and without the standard
        // list the height is 0.
        const tdb40::TEN_558_1 reihe = armatur ? armatur->SVEN_558_1()->TypedValue() : tdb40::TEN_558_1::None;
        FSVNormSpindelHoehe->SetTypedValue(std && std->FlanschArmaturNormList()
                                               ? std->FlanschArmaturNormList()->GetSpindelHoehe(reihe, FSVNenndruck->TypedValue())
                                               : 0.0);
        break;
    }
    case TStutzenTyp::stLosflansch:
    case TStutzenTyp::stGewinde:
    case TStutzenTyp::stPressfitting:
        break;
    default:
        FSVNormSpindelHoehe->SetTypedValue(0);
        break;
    }
    AValid = true;
}

// The spindle height at the nozzle's minimum height. A minimum of 200 with a valve of 150 screwed
// in by 15 gives 335. Without a valve of its own share it is the minimum height less the screw-in
// depth.
void Tk40Stutzen::ValidateMinSpindelHoehe(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort({FSVMinHoehe, FSVArmaturSpindelHoehe, FSVEinschraubtiefe}))
        return;
    FSVMinSpindelHoehe->SetTypedValue(FSVMinHoehe->TypedValue() + FSVArmaturSpindelHoehe->TypedValue()
                                      - FSVEinschraubtiefe->TypedValue());
    AValid = true;
}

// Uses the same sum as ValidateMinSpindelHoehe but with the actual height, so the grid can compare
// the two directly.
void Tk40Stutzen::ValidateIstSpindelHoehe(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort({FSVIstHoehe, FSVArmaturSpindelHoehe, FSVEinschraubtiefe}))
        return;
    FSVIstSpindelHoehe->SetTypedValue(FSVIstHoehe->TypedValue() + FSVArmaturSpindelHoehe->TypedValue()
                                      - FSVEinschraubtiefe->TypedValue());
    AValid = true;
}

// Each stock height of the nozzle gives one possible spindle height. ValidateSollSpindelHoehe
// picks from this list when the manifold works with fixed distances.
void Tk40Stutzen::ValidateDefaultSpindelHoeheEnum(TNLSuperValue* ASender, bool& AValid)
{
    FSVDefaultSpindelHoeheEnum->Clear();
    if (ASender->CheckAbort(FSVArmaturExists))
        return;
    auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>();
    if (FSVArmaturExists->TypedValue() && verteiler) {
        if (ASender->CheckAbort({verteiler->GetSVVerteilerTyp(), FSVDefaultStutzenHoeheEnum, FSVArmaturSpindelHoehe, FSVStutzenTyp,
                                 FSVDimension}))
            return;
        double v = FSVArmaturSpindelHoehe->TypedValue();
        // A valve share of 0 means no usable spindle height, and the list stays empty. The small
        // tolerance covers rounding in the stored value.
        if (std::abs(v) > 1e-12) {
            // A threaded valve overlaps the nozzle by the thread's screw-in depth, so a stock
            // height of 100 with a valve of 150 and a depth of 15 becomes 235.
            if (FSVStutzenTyp->TypedValue() == TStutzenTyp::stGewinde)
                if (auto* gewinde = dynamic_cast<tdb40::TGewindeDimension*>(FSVDimension->TypedObject()))
                    v -= gewinde->Bezugsebene();
            for (int32_t i = 0; i < FSVDefaultStutzenHoeheEnum->GetCount(); ++i) {
                const double h = FSVDefaultStutzenHoeheEnum->GetTypedValue(i) + v;
                FSVDefaultSpindelHoeheEnum->Add(h, Format(u"%.1f", {h}));
            }
        }
    }
    AValid = true;
}

// Finds the common spindle height a nozzle follows: the primary one if it points up, the secondary
// one if it points down. The result is null without a manifold and for other directions, and the
// caller then falls back to the minimum.
Ik40SpindelHoehe* Tk40Stutzen::GetSpindelHoeheIntf() const
{
    auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>();
    if (!verteiler)
        return nullptr;
    switch (FSVVerteilerSeite->TypedValue()) {
    case TNLSide::Above:
        return verteiler->GetPrimarySpindelHoeheIntf();
    case TNLSide::Under:
        return verteiler->GetSecondarySpindelHoeheIntf();
    case TNLSide::Left:
    case TNLSide::Right:
        // On the left and right sides only a bend turns the nozzle up or down. C0 and C180 are the
        // +z and -z entries for these sides in BogenRichtungOf, so the two places must agree.
        if (FSVBogenMode->TypedValue() == tdb40::Tk40BogenMode::C0)
            return verteiler->GetPrimarySpindelHoeheIntf();
        if (FSVBogenMode->TypedValue() == tdb40::Tk40BogenMode::C180)
            return verteiler->GetSecondarySpindelHoeheIntf();
        return nullptr;
    default:
        return nullptr;
    }
}

// Goes through the sources in order of rank: no spindle height at all, a value entered by hand,
// the manual nozzle height, and last the manifold's common spindle height or the minimum.
void Tk40Stutzen::ValidateSollSpindelHoehe(TNLSuperValue* ASender, bool& AValid)
{
    // The target height's modes decide which target leads, and the side and the bend which
    // spindle height the nozzle follows, valid or not.
    TNLSuperValueHandler::NoteRead(ASender, FSVSollHoehe);
    TNLSuperValueHandler::NoteRead(ASender, FSVVerteilerSeite);
    TNLSuperValueHandler::NoteRead(ASender, FSVBogenMode);
    // Mirrors the step in ValidateSollHoehe: if the user changed only the nozzle height, the
    // spindle height becomes automatic and follows it. It runs before the first wait, so the modes
    // are settled even if this run stops early.
    if (FSVSollHoehe->IsUserChanged() && !FSVSollHoehe->AutoMode() && !FSVSollSpindelHoehe->AutoMode()
        && !FSVSollSpindelHoehe->IsUserChanged())
        FSVSollSpindelHoehe->SetAutoMode(true);
    if (ASender->CheckAbort(FSVArmaturExists))
        return;
    auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>();
    bool ohne = !FSVArmaturExists->TypedValue();
    if (!ohne) {
        if (ASender->CheckAbort(FSVStutzenTyp))
            return;
        // A missing manifold also counts as no spindle height. The code further down uses the
        // manifold without checking again and depends on this.
        ohne = !IsSpindelTyp(FSVStutzenTyp->TypedValue()) || !verteiler;
    }
    if (ohne) {
        if (ASender->CheckAbort(AValid))
            return;
        FSVSollSpindelHoehe->SetTypedValue(0);
        AValid = true;
        return;
    }
    if (!FSVSollSpindelHoehe->AutoMode()) {
        if (ASender->CheckAbort(AValid))
            return;
        // A value entered by hand is kept as it is, apart from negative ones, which become 0.
        if (FSVSollSpindelHoehe->TypedValue() < 0)
            FSVSollSpindelHoehe->SetTypedValue(0);
        AValid = true;
        return;
    }
    // Only here is the nozzle height's value waited for. It is manual in this branch, so it does
    // not wait for the spindle height in turn.
    if (!FSVSollHoehe->AutoMode()) {
        if (ASender->CheckAbort({FSVSollHoehe, FSVArmaturSpindelHoehe}))
            return;
        FSVSollSpindelHoehe->SetTypedValue(FSVSollHoehe->TypedValue() + FSVArmaturSpindelHoehe->TypedValue());
        AValid = true;
        return;
    }
    Ik40SpindelHoehe* spindel = GetSpindelHoeheIntf();
    if (!spindel) {
        if (ASender->CheckAbort(FSVMinSpindelHoehe))
            return;
        FSVSollSpindelHoehe->SetTypedValue(FSVMinSpindelHoehe->TypedValue());
        AValid = true;
        return;
    }
    if (ASender->CheckAbort(spindel->GetSVHoehe()))
        return;
    const double ziel = spindel->GetSVHoehe()->TypedValue();
    // A common spindle height of 0 means none is given, and the nozzle takes its own minimum, just
    // as it does when GetSpindelHoeheIntf finds nothing to follow.
    if (std::abs(ziel) <= 1e-12) {
        if (ASender->CheckAbort(FSVMinSpindelHoehe))
            return;
        FSVSollSpindelHoehe->SetTypedValue(FSVMinSpindelHoehe->TypedValue());
        AValid = true;
        return;
    }
    double a = ziel;
    TNLSVBoolean* fix = verteiler->GetSVIsFixAbstand();
    if (ASender->CheckAbort(fix))
        return;
    if (fix && fix->TypedValue()) {
        if (ASender->CheckAbort(FSVDefaultSpindelHoeheEnum))
            return;
        // With fixed distances the nearest stock height replaces the wanted one: for 400 and a
        // list of 350 and 420 it is 420. Of two equally near entries the first wins, as the
        // comparison is strict. With an empty list the wanted height stays, because a was set to
        // it beforehand.
        double best = 1000000;
        for (int32_t i = 0; i < FSVDefaultSpindelHoeheEnum->GetCount(); ++i) {
            const double h = FSVDefaultSpindelHoeheEnum->GetTypedValue(i);
            if (std::abs(h - ziel) < best) {
                best = std::abs(h - ziel);
                a = h;
            }
        }
    }
    FSVSollSpindelHoehe->SetTypedValue(a);
    AValid = true;
}

} // namespace k40
