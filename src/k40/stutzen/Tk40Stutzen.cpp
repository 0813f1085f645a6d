/*
 * Builds one nozzle as a tree node made of value objects, each bound to a validation method of the
 * class, and answers questions about the nozzle and its surroundings. The constructor creates the
 * values; their validations derive them from other values or from the product and section found
 * among the ancestors. Six of the values hold the nozzle's segments, and the plain getters, the
 * indexed item access and the bore iteration read from these. The ValidGet methods build on one
 * another, from chamber index to chamber, section chamber and chamber end, and return false while
 * an input is not valid yet. The class registration near the end gives fields, properties and
 * visibility hooks their names, so a value added to the constructor needs its entries there too.
 */
#include "k40/stutzen/Tk40Stutzen.h"
#include "k40/stutzen/Tk40StutzenIntern.h"

#include "k40/intf/Ik40Abschnitt.h"
#include "nlib/math/TNLRect2d.h"
#include "tdb40/types/Tk40Position3D.h"
#include "k40/kammer/Tk40KammerList.h"
#include "nlib/core/TNLIO.h"
#include "nlib/graphics/TNLTextGraphic.h"
#include "nlib/graphics/TNLMeasure.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/occ/NLib5OccTypes.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "tdb40/TDB40ArmaturGrp.h"
#include "tdb40/armatur/TDB40ArmaturGrpStandard.h"
#include "tdb40/armatur/TDB40Armatur.h"
#include "tdb40/armatur/TDB40Bedienelement.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40ParamGrp.h"
#include "tdb40/param/TDB40ParamValues.h"
#include "nlib/math/TNLPosList.h"
#include "k40/intf/Ik40AbschnKammerEndeEndbodenVerRR.h"
#include "k40/intf/Ik40AbschnKammerEndeEndbodenVerDK.h"
#include "k40/intf/Ik40SpindelHoehe.h"
#include "k40/intf/Ik40AbschnKammer.h"
#include "k40/intf/Ik40AbschnKammerEnde.h"
#include "k40/intf/Ik40Kammer.h"
#include "k40/stutzensegment/Tk40Bohrung.h"
#include "k40/stutzensegment/Tk40BohrungRundrohr.h"
#include "k40/intf/Ik40Verteiler.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLObjectSuperValue.h"
#include "nlib/core/TNLSVString.h"
#include "nlib/core/UITypes.h"
#include "nlib/math/TNLMatrix3D.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/productdef/TDB40ProductDefBase.h"
#include "k40/intf/Ik40Product.h"
#include "k40/stutzensegment/Tk40ArmaturSegment.h"
#include "k40/stutzensegment/Tk40BogenSegment.h"
#include "k40/stutzensegment/Tk40ReduzierungSegment.h"
#include "k40/stutzensegment/Tk40StuAbschluss.h"
#include "k40/stutzensegment/Tk40StuAnschluss.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVColor.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVDoubleEnum.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVIntegerEnum.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/math/TNLSVMatrix3D.h"
#include "nlib/math/TNLSVPoint3D.h"
#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/core/TNLEnumSuperValue.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/productdef/TDB40ProductDefAutoStutzen.h"
#include "tdb40/types/K40Constants.h"
#include "tdb40/types/K40EnumSuperValues.h"
#include "tdb40/types/Tk40GraphicData2D.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/TDB40Constants.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <span>
#include <vector>

using namespace nlib;

namespace k40 {

namespace {

/// The list mode the nearest ancestor that knows one answers; the first mode when none does.
tdb40::Tk40StutzenListMode StutzenListModeOf(const TNLCustomNode* parent)
{
    const TypeInfo& modeType = TypeOf<tdb40::Tk40StutzenListMode>();
    for (const TNLCustomNode* p = parent; p; p = p->Parent()) {
        const int32_t mode = p->GetSubClass(modeType);
        // The test is against -1 and not against zero, because 0 is a proper mode: an ancestor
        // that answers 0 ends the search just like one that answers 1. Only -1 sends the search on
        // to the next parent.
        if (mode != -1)
            return tdb40::Tk40StutzenListMode(mode);
    }
    return tdb40::Tk40StutzenListMode::Primary;
}



} // namespace

// The list mode is asked of the ancestors once, in the initializer list, and kept in FListMode.
// Init later relies on it to decide whether the chamber index moves on. Each value gets this node
// as its owner argument and one member function as its validation event, so value and Validate
// method go in pairs.
Tk40Stutzen::Tk40Stutzen(TNLCustomNode* parent) : TNLCustomNode(parent), FListMode(StutzenListModeOf(parent))
{
    // The order of creation is the order in which the value handler walks the values.
    FSVVisible = new TNLSVBoolean(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateVisible));
    FSVEnabled = new TNLSVBoolean(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateEnabled));
    FSVAbschnittIndex = new TNLSVInteger(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateAbschnittIndex));
    FSVStutzenNr = new TNLSVInteger(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateStutzenNr));
    FSVVerteilerSeite = new TNLSVSide(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateVerteilerSeite), true);
    FSVBlindflansch = new TNLSVBoolean(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateBlindflansch), true);
    FSVDefaultAbstand = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateDefaultAbstand));
    FSVKammerIndexEnum = new TNLSVIntegerEnum(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateKammerIndexEnum));
    FSVKammerIndex = new TNLSVInteger(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateKammerIndex), QStringLiteral("Kammerindex"));
    FSVKammerColor = new TNLSVColor(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateKammerColor));
    FSVKammerTyp = new tdb40::TSVKammerTyp(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateKammerTyp));
    FSVKammerDurchf = new TNLSVBoolean(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateKammerDurchf));
    FSVSubMaxDimWert = new TNLSVInteger(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateSubMaxDimWert));
    FSVReduziert = new TNLSVBoolean(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateReduziert), true);
    FSVRundrohrDirektMode = new TNLSVBoolean(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateRundrohrDirektMode));
    FSVAutoStutzenDefLink = new tdb40::TSVAutoStutzenDefLink(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateAutoStutzenDefLink));
    FSVDefaultStutzenTyp = new tdb40::TSVStutzenTyp(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateDefaultStutzenTyp));
    FSVDefaultDimension = new TSVDimensionLinkValue(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateDefaultDimension));
    FSVDefaultAusrichtung = new tdb40::TSVAusrichtung(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateDefaultAusrichtung));
    FSVDefaultHoehe = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateDefaultHoehe));
    FSVStutzenTypEnum = new tdb40::TSVStutzenTypEnum(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateStutzenTypEnum));
    FSVStutzenTyp = new tdb40::TSVStutzenTyp(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateStutzenTyp), true);
    FSVMinDimWert = new TNLSVInteger(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateMinDimWert));
    FSVMaxDimWert = new TNLSVInteger(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateMaxDimWert));
    FSVDimensionEnum = new tdb40::TSVDimensionEnum(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateDimensionEnum));
    // The two dimension values get their captions by a call after creation, while the Nenndruck
    // values and the chamber index take theirs as the last constructor argument. The word
    // "Auswahl" sets the list of choices apart from the value that holds the choice.
    FSVDimensionEnum->SetCaption(QStringLiteral("Dimension Auswahl"));
    FSVDimension = new TSVDimensionLinkValue(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateDimension), true);
    FSVDimension->SetCaption(QStringLiteral("Dimension"));
    FSVDimWert = new TNLSVInteger(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateDimWert));
    FSVDimDurchm = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateDimDurchm));
    FSVDimColor = new TNLSVColor(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateDimColor));
    FSVNenndruckEnum = new tdb40::TSVNenndruckEnum(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateNenndruckEnum), QStringLiteral("Nenndruck Auswahl"));
    FSVDefaultNenndruck = new tdb40::TSVNenndruck(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateDefaultNenndruck));
    FSVNenndruck = new tdb40::TSVNenndruck(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateNenndruck), true, QStringLiteral("Nenndruck"));
    FSVSollPostReduzLaenge = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateSollPostReduzLaenge));
    FSVSollAnschlussLaenge = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateSollAnschlussLaenge));
    FSVRefMat = new TNLSVMatrix3D(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateRefMat));
    FSVRelX = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateRelX));
    FSVRelY = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateRelY));
    FSVRelZ = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateRelZ));
    FSVRelLoc = new TNLSVPoint3D(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateRelLoc));
    FSVRotA = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateRotA));
    FSVRotB = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateRotB));
    FSVRotC = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateRotC));
    FSVRotMat = new TNLSVMatrix3D(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateRotMat));
    FSVAbsLoc = new TNLSVPoint3D(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateAbsLoc));
    FSVAbsMat = new TNLSVMatrix3D(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateAbsMat));
    FSVAbsX = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateAbsX));
    FSVAbsY = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateAbsY));
    FSVAbsZ = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateAbsZ));
    FSVAbstIsoVorne = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateAbstIsoVorne));
    FSVAbstIsoHinten = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateAbstIsoHinten));
    FSVArmaturExists = new TNLSVBoolean(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateArmaturExists));
    FSVArmaturSpindelHoehe = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateArmaturSpindelHoehe));
    FSVDefaultStutzenHoeheEnum = new TNLSVDoubleEnum(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateDefaultStutzenHoeheEnum));
    FSVDefaultSpindelHoeheEnum = new TNLSVDoubleEnum(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateDefaultSpindelHoeheEnum));
    FSVNormSpindelHoehe = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateNormSpindelHoehe));
    FSVMinSpindelHoehe = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateMinSpindelHoehe));
    FSVSollSpindelHoehe = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateSollSpindelHoehe), true);
    FSVIstSpindelHoehe = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateIstSpindelHoehe));
    FSVAbsMinHoehe = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateAbsMinHoehe));
    FSVMinHoeheStu = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateMinHoeheStu));
    FSVMinHoeheArm = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateMinHoeheArm));
    FSVMinHoeheTypQMontage = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateMinHoeheTypQMontage));
    FSVMinHoehe = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateMinHoehe));
    FSVSollHoehe = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateSollHoehe), true);
    FSVSollAbschlussLaenge = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateSollAbschlussLaenge));
    FSVIstHoehe = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateIstHoehe));
    FSVEinschraubtiefe = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateEinschraubtiefe));
    FSVHoeheOffset = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateHoeheOffset));
    FSVStutzenLaenge = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateStutzenLaenge));
    FSVAnschlussDurchm = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateAnschlussDurchm));
    FSVAnschlussInnenDurchm = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateAnschlussInnenDurchm));
    FSVAnschlussWandst = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateAnschlussWandst));
    FSVAnschlussOffset = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateAnschlussOffset));
    FSVAnschlussUeberstand = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateAnschlussUeberstand));
    FSVAnschlussLaenge = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateAnschlussLaenge));
    FSVAufsatzDurchm = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateAufsatzDurchm));
    FSVMaxDurchm = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateMaxDurchm));
    FSVBogenMode = new tdb40::Tk40SVBogenMode(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateBogenMode), true);
    FSVBogenModeEnum = new tdb40::Tk40SVBogenModeEnum(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateBogenModeEnum));
    FSVInEndbodenverschluss = new TNLSVBoolean(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateInEndbodenverschluss));
    FSVAnschlussAusladung = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateAnschlussAusladung));
    // The six segment values are created in the same order that GetSegmentSuperValue numbers them,
    // 0 to 5. A change to one order should be made in the other too, so that the value walk and
    // the item walk go through the segments alike.
    FSVAnschlussSegment = new TSVStuAnschluss(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateAnschlussSegment));
    FSVPreReduzierSegment = new TSVReduzierungSegment(this, TNLValidateEvent(this, &Tk40Stutzen::ValidatePreReduzierSegment));
    FSVBogenSegment = new TSVBogenSegment(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateBogenSegment));
    FSVPostReduzierSegment = new TSVReduzierungSegment(this, TNLValidateEvent(this, &Tk40Stutzen::ValidatePostReduzierSegment));
    FSVAbschlussSegment = new TSVStuAbschluss(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateAbschlussSegment));
    FSVArmaturSegment = new TSVArmaturSegment(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateArmaturSegment));
    FSVLichtesVolumen = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateLichtesVolumen));
    FSVAussenFlaeche = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateAussenFlaeche));
}

Ik40Product* Tk40Stutzen::ProductOrNil() const { return FindParentIntfOrNil<Ik40Product>(); }

// Needs a product among the ancestors: the result is used at once, with no branch for its absence
// such as GetTDBRoot has.
tdb40::TApplicationTyp Tk40Stutzen::GetApplTyp() const { return FindParentIntf<Ik40Product>()->GetApplTyp(); }

tdb40::TTDBRoot* Tk40Stutzen::GetTDBRoot() const
{
    // A nozzle that does not hang below a product has no database root, so callers have to expect
    // null here.
    Ik40Product* product = ProductOrNil();
    return product ? product->GetTDBRoot() : nullptr;
}

// The one place that ties an item index to a segment; GetItem and GetIsItemValid both go through
// it and so cannot disagree. Index 2 gives the bend value, for example, while -1 or 6 gives null.
// The value object is returned even when the nozzle has no such segment at the moment.
TNLSuperValue* Tk40Stutzen::GetSegmentSuperValue(int32_t AIndex) const
{
    switch (AIndex) {
    case 0:
        return FSVAnschlussSegment;
    case 1:
        return FSVPreReduzierSegment;
    case 2:
        return FSVBogenSegment;
    case 3:
        return FSVPostReduzierSegment;
    case 4:
        return FSVAbschlussSegment;
    case 5:
        return FSVArmaturSegment;
    default:
        return nullptr;
    }
}

TNLCustomNode* Tk40Stutzen::GetItem(int32_t AIndex) const
{
    // A dynamic_cast of a null pointer gives null again, so an index outside 0 to 5 needs no check
    // of its own. Null therefore has two meanings for the caller: no such index, or a segment that
    // the nozzle does not have now.
    auto* value = dynamic_cast<TNLObjectSuperValue*>(GetSegmentSuperValue(AIndex));
    return value ? value->UntypedObject() : nullptr;
}

bool Tk40Stutzen::GetIsItemValid(int32_t AIndex) const
{
    TNLSuperValue* value = GetSegmentSuperValue(AIndex);
    // An index without a value counts as valid, since there is nothing left to compute for it.
    // Index 6 thus gives true here and null from GetItem.
    return !value || value->IsValid();
}

// These getters give the segment object or null when the nozzle has none, which is why their
// callers in this class test the pointer. They say nothing about whether the value is valid; code
// that runs inside a validation uses the ValidGet counterparts further down, which report that
// separately.
Tk40StuAnschluss* Tk40Stutzen::AnschlussSegment() const { return FSVAnschlussSegment->TypedObject(); }
Tk40ReduzierungSegment* Tk40Stutzen::PreReduzierSegment() const { return FSVPreReduzierSegment->TypedObject(); }
Tk40BogenSegment* Tk40Stutzen::BogenSegment() const { return FSVBogenSegment->TypedObject(); }
Tk40ReduzierungSegment* Tk40Stutzen::PostReduzierSegment() const { return FSVPostReduzierSegment->TypedObject(); }
Tk40StuAbschluss* Tk40Stutzen::AbschlussSegment() const { return FSVAbschlussSegment->TypedObject(); }
Tk40ArmaturSegment* Tk40Stutzen::ArmaturSegment() const { return FSVArmaturSegment->TypedObject(); }

Tk40ReduzierungSegment* Tk40Stutzen::ReduzierSegment() const
{
    // The reducer before the bend wins over the one after it. With both present only the first is
    // returned, and with neither the result is null, as it then comes from PostReduzierSegment.
    if (Tk40ReduzierungSegment* pre = PreReduzierSegment())
        return pre;
    return PostReduzierSegment();
}

// Reads the nozzle's own flag and not the segment pointer, so this answer and the one of
// ArmaturEnabled come from different values.
bool Tk40Stutzen::IsArmaturExists() const { return FSVArmaturExists->TypedValue(); }

bool Tk40Stutzen::ArmaturEnabled() const
{
    Tk40ArmaturSegment* armatur = ArmaturSegment();
    // Without a valve segment the answer is false, so a caller need not ask for the segment first.
    return armatur && armatur->SVEnabled()->TypedValue();
}

// Leads from the valve segment to its database definition. Null can mean that there is no segment
// or that the segment has no definition. The size getters below all start here and turn null into
// 0.0.
tdb40::TTDB40Armatur* Tk40Stutzen::ArmaturDef() const
{
    Tk40ArmaturSegment* armatur = ArmaturSegment();
    return armatur ? armatur->Armatur() : nullptr;
}

double Tk40Stutzen::ArmaturHoehe() const
{
    tdb40::TTDB40Armatur* armatur = ArmaturDef();
    // A result of 0.0 can stand for a valve without a definition, so a caller that must tell that
    // from a real size has to ask ArmaturDef.
    return armatur ? armatur->Hoehe() : 0.0;
}

double Tk40Stutzen::ArmaturBreite() const
{
    tdb40::TTDB40Armatur* armatur = ArmaturDef();
    return armatur ? armatur->Breite() : 0.0;
}

double Tk40Stutzen::ArmaturHandradDurchm() const
{
    tdb40::TTDB40Armatur* armatur = ArmaturDef();
    // The cast picks out the kind of control element. It gives null for a valve without a control
    // element as well as for one that is operated by something other than a hand wheel, and both
    // end as a diameter of 0.0.
    auto* handrad = armatur ? dynamic_cast<tdb40::TTDB40BedienelementHandrad*>(armatur->Bedienelement()) : nullptr;
    return handrad ? handrad->Durchmesser() : 0.0;
}

double Tk40Stutzen::ArmaturHebelLaenge() const
{
    tdb40::TTDB40Armatur* armatur = ArmaturDef();
    // The counterpart of ArmaturHandradDurchm for levers: a control element of another kind fails
    // the cast and yields a length of 0.0.
    auto* hebel = armatur ? dynamic_cast<tdb40::TTDB40BedienelementHebel*>(armatur->Bedienelement()) : nullptr;
    return hebel ? hebel->Laenge() : 0.0;
}

double Tk40Stutzen::ArmaturMinAusladung() const
{
    tdb40::TTDB40Armatur* armatur = ArmaturDef();
    // The projection is read through the common control element type, so unlike wheel diameter and
    // lever length it does not depend on the kind. The element itself is tested too, because a
    // definition may come without one.
    return armatur && armatur->Bedienelement() ? armatur->Bedienelement()->AusladungMin() : 0.0;
}

double Tk40Stutzen::ArmaturMaxAusladung() const
{
    tdb40::TTDB40Armatur* armatur = ArmaturDef();
    return armatur && armatur->Bedienelement() ? armatur->Bedienelement()->AusladungMax() : 0.0;
}

TSVSchaltrichtung* Tk40Stutzen::SVArmaturSchaltRichtung() const
{
    Tk40ArmaturSegment* armatur = ArmaturSegment();
    // A valve segment alone is not enough: without a definition behind it there is no switching
    // direction to offer and the answer is null.
    return armatur && armatur->Armatur() ? armatur->SVSchaltRichtung() : nullptr;
}

double Tk40Stutzen::GetAusladung() const
{
    Tk40BogenSegment* bogen = BogenSegment();
    // Reads the actual projection of the bend, while SetAusladung writes the wanted one. The
    // number read back therefore need not be the number last set.
    return bogen ? bogen->SVIstAusladung()->TypedValue() : 0.0;
}

// Writes the wanted projection of the bend, with zero as the way back to automatic mode.
// SetAusladung(150.0) fixes the value at 150, SetAusladung(0.0) lets the rules take over again,
// and -150.0 is passed on as it is because only the magnitude is compared. A manual projection of
// exactly zero cannot be set this way.
void Tk40Stutzen::SetAusladung(double AValue)
{
    Tk40BogenSegment* bogen = BogenSegment();
    // Without a bend there is no place to keep the number and it is dropped, so the bend has to
    // exist before its projection is set.
    if (!bogen)
        return;
    // The small tolerance takes a number that is zero but for rounding as zero, so that a result
    // such as 1e-15 does not freeze the projection as a manual value.
    if (std::abs(AValue) <= 1e-12)
        bogen->SVSollAusladung()->SetAutoMode(true);
    else
        bogen->SVSollAusladung()->SetTypedValue(AValue);
}

// Decides whether the property SVReduziert is shown: only while the value FSVKammerDurchf is true.
// The method is registered at the end under its own name, which is the prefix RTTI_Visible_
// followed by the name of the property.
bool Tk40Stutzen::RTTI_Visible_SVReduziert() const { return FSVKammerDurchf->TypedValue(); }

// Each lookup method fills the list of names offered for one settable value. The part after
// RTTI_Lookup_ names the value being set and not the source: the names for SVSollHoehe come from
// SVDefaultStutzenHoeheEnum, and those for SVBogenMode from SVBogenModeEnum.
void Tk40Stutzen::RTTI_Lookup_ArmaturText(QStringList& AList) { nlib::FillItemNames(GetSVCustomArmaturEnum(), AList); }

void Tk40Stutzen::RTTI_Lookup_SVBogenMode(QStringList& AList) { nlib::FillItemNames(SVBogenModeEnum(), AList); }

void Tk40Stutzen::RTTI_Lookup_SVSollHoehe(QStringList& AList) { nlib::FillItemNames(SVDefaultStutzenHoeheEnum(), AList); }

void Tk40Stutzen::RTTI_Lookup_SVSollSpindelHoehe(QStringList& AList)
{
    nlib::FillItemNames(SVDefaultSpindelHoeheEnum(), AList);
}

void Tk40Stutzen::RTTI_ValueState_Ausladung(TNLValueStateRec& AState)
{
    Tk40BogenSegment* bogen = BogenSegment();
    // The projection counts as default while the wanted value is in automatic mode, the state that
    // SetAusladung(0.0) brings about. Without a bend it counts as default too, since nobody can
    // have set it.
    AState.Default = !bogen || bogen->SVSollAusladung()->AutoMode();
    AState.ReadOnly = false;
}

// Makes a new nozzle a follower of the one before it: it takes over the content of its predecessor
// and then moves to the next chamber. Without a predecessor the nozzle stays as the constructor
// left it.
void Tk40Stutzen::Init(Tk40Stutzen* APrevStutzen)
{
    if (!APrevStutzen)
        return;
    // The copy has to come first. It brings the predecessor's content along, so a chamber index
    // written before it would be at risk of being replaced by the old one.
    LoadFromObject(APrevStutzen);
    SuperValueHandler().PrepareNode(this, true);
    // Only nozzles in the primary and secondary lists go round the chambers. In another list mode
    // the nozzle keeps what the copy gave it.
    if (FListMode != tdb40::Tk40StutzenListMode::Primary && FListMode != tdb40::Tk40StutzenListMode::Secondary)
        return;
    int32_t kammerCount = 0;
    // Without a product the count stays 0, so no following index can be below it and the chamber
    // becomes 0.
    if (Ik40Product* product = ProductOrNil())
        kammerCount = product->GetSVKammerList()->Count();
    const int32_t next = APrevStutzen->FSVKammerIndex->TypedValue() + 1;
    // Moves on by one chamber and starts again at the first after the last. With 3 chambers a
    // predecessor on 1 leads to 2, and one on 2 leads to 3, which is not below 3 and so becomes 0.
    // The index is taken from the predecessor and not from the copy.
    FSVKammerIndex->SetTypedValue(next < kammerCount ? next : 0);
}


// -- state (chamber assignment and placement)
//
// The computed values let a value written from outside the validation stand (it is manual
// then): the nozzle kinds and a nozzle read back place and size a nozzle that way, and the
// rules below take over again once the value is put back to automatic mode.

void Tk40Stutzen::ValidateEnabled(TNLSuperValue*, bool& AValid)
{
    // A new nozzle is enabled unless it was switched off as it was made; afterwards the value
    // keeps whatever was set.
    if (FSVEnabled->IsInit() && !FSVEnabled->IsUserChanged())
        FSVEnabled->SetTypedValue(true);
    // Valid on both paths, as this value depends on no other value that it might have to wait for.
    AValid = true;
}

void Tk40Stutzen::ValidateVisible(TNLSuperValue* ASender, bool& AValid)
{
    // This test stands before the dependency check, so a visibility written by hand holds without
    // waiting for FSVEnabled. AValid is handed over as well, and the method leaves without
    // touching the value.
    if (SetFromOutside(ASender, AValid))
        return;
    // Registers the need for FSVEnabled before its content is read. When the check says to abort,
    // the method returns without reporting a result, and AValid is not set here.
    if (ASender->CheckAbort(FSVEnabled))
        return;
    FSVVisible->SetTypedValue(FSVEnabled->TypedValue());
    AValid = true;
}

// Follows the section that the nozzle hangs in, unless the index was written from outside. A
// nozzle with no section among its ancestors gets index 0, so 0 alone does not prove that there is
// a section.
void Tk40Stutzen::ValidateAbschnittIndex(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    Ik40Abschnitt* abschnitt = FindParentIntfOrNil<Ik40Abschnitt>();
    FSVAbschnittIndex->SetTypedValue(abschnitt ? abschnitt->AbschnittIndex() : 0);
    AValid = true;
}

// The side is pure input: nothing is computed, and whatever was set stands.
// ValidGetAufsatzKammerIndex and ValidGetAbschnKammerEndeIntf depend on it.
void Tk40Stutzen::ValidateVerteilerSeite(TNLSuperValue*, bool& AValid) { AValid = true; }


// -- accessors

bool Tk40Stutzen::ValidGetKammerIntf(int32_t AKammerIndex, Ik40Kammer*& AKammer) const
{
    // The ValidGet methods share one contract. The return value tells whether the question can be
    // answered yet, and the out argument carries the answer. False means that some input is still
    // open; true with null means that the answer is known and there is no such object. The out
    // argument is cleared first, so it holds no leftover from the caller on an early return.
    AKammer = nullptr;
    Ik40Product* product = ProductOrNil();
    if (!product)
        return true;
    // A chamber index the product no longer has (its chambers were just reduced) names none
    // rather than reading past the chamber list.
    if (AKammerIndex < -1 || AKammerIndex >= product->GetSVKammerList()->Count())
        return true;
    // Besides the positions in the list, -1 also gets this far, and the product decides what it
    // means. With 3 chambers the indexes -1, 0, 1 and 2 are passed on, while -2 and 3 have already
    // been answered with none.
    return product->ValidGetKammerIntf(AKammerIndex, AKammer);
}

// Gives the chamber index of the nozzle itself. On false the out argument is left at -1, but
// ValidGetKammerIntf lets -1 through, so callers must go by the return value and not by the
// number.
bool Tk40Stutzen::ValidGetAnschlussKammerIndex(int32_t& AKammerIndex) const
{
    AKammerIndex = -1;
    if (!FSVKammerIndex->IsValid())
        return false;
    AKammerIndex = FSVKammerIndex->TypedValue();
    return true;
}


bool Tk40Stutzen::ValidGetDimWert(int32_t& ADimWert) const
{
    // The 0 is only a placeholder while the value is not valid; the return value tells it from a
    // real result.
    ADimWert = 0;
    if (!FSVDimWert->IsValid())
        return false;
    ADimWert = FSVDimWert->TypedValue();
    return true;
}



namespace {

template<class I, class V>
bool SegmentIntfOf(V* value, I*& ASegment)
{
    ASegment = nullptr;
    if (value->IsInvalid())
        return false;
    ASegment = dynamic_cast<I*>(value->TypedObject());
    return true;
}

} // namespace

// The interface type of the out argument alone selects the cast made in SegmentIntfOf, so these
// accessors differ only in the value they read.
bool Tk40Stutzen::ValidGetAnschlussSegmentIntf(Ik40StuAnschluss*& ASegment) const { return SegmentIntfOf(FSVAnschlussSegment, ASegment); }
bool Tk40Stutzen::ValidGetPreReduzierSegmentIntf(Ik40ReduzierungSegment*& ASegment) const { return SegmentIntfOf(FSVPreReduzierSegment, ASegment); }
bool Tk40Stutzen::ValidGetBogenSegmentIntf(Ik40BogenSegment*& ASegment) const { return SegmentIntfOf(FSVBogenSegment, ASegment); }
bool Tk40Stutzen::ValidGetPostReduzierSegmentIntf(Ik40ReduzierungSegment*& ASegment) const { return SegmentIntfOf(FSVPostReduzierSegment, ASegment); }
bool Tk40Stutzen::ValidGetAbschlussSegmentIntf(Ik40StuAbschluss*& AAbschluss) const { return SegmentIntfOf(FSVAbschlussSegment, AAbschluss); }
bool Tk40Stutzen::ValidGetArmaturSegmentIntf(Ik40ArmaturSegment*& ASegment) const { return SegmentIntfOf(FSVArmaturSegment, ASegment); }

// Joins two questions: which chamber index the nozzle has, and which chamber that index names.
// False comes from either step, and the chamber then found may still be null with a true result.
bool Tk40Stutzen::ValidGetAnschlussKammerIntf(Ik40Kammer*& AKammer) const
{
    AKammer = nullptr;
    int32_t index = -1;
    if (!ValidGetAnschlussKammerIndex(index))
        return false;
    return ValidGetKammerIntf(index, AKammer);
}

bool Tk40Stutzen::ValidGetAufsatzKammerIntf(Ik40Kammer*& AKammer) const
{
    AKammer = nullptr;
    int32_t index = -1;
    // Differs from ValidGetAnschlussKammerIntf in this index alone, which for a nozzle above or
    // under can name another chamber than the nozzle's own.
    if (!ValidGetAufsatzKammerIndex(index))
        return false;
    return ValidGetKammerIntf(index, AKammer);
}








// Finds the chamber on which the nozzle sits from outside, which depends on its side. Above it is
// the first chamber, under it the last, and on any other side the nozzle's own. With 3 chambers
// and a nozzle assigned to chamber 1, the answers are 0 for Above, 2 for Under and 1 for Left.
bool Tk40Stutzen::ValidGetAufsatzKammerIndex(int32_t& AKammerIndex) const
{
    AKammerIndex = -1;
    // The side decides which further values matter, so nothing can be answered before it is valid.
    if (FSVVerteilerSeite->IsInvalid())
        return false;
    switch (FSVVerteilerSeite->TypedValue()) {
    // Needs neither the product nor the nozzle's chamber index, so this answer is available even
    // while those are still open.
    case TNLSide::Above:
        AKammerIndex = 0;
        return true;
    case TNLSide::Under: {
        Ik40Product* product = ProductOrNil();
        // Without a product there is no count to read, and the nozzle is treated as if there were
        // a single chamber, which is then both first and last.
        if (!product) {
            AKammerIndex = 0;
            return true;
        }
        // The chamber count is a value with its own validation, and the last chamber is unknown
        // until it is valid. The out argument still holds -1 at this point.
        if (product->GetSVKammerCount()->IsInvalid())
            return false;
        // Turns the count into the index of the last chamber: 3 chambers give 2, and 1 chamber
        // gives 0. A count of 0 gives -1, which is the lowest index that ValidGetKammerIntf hands
        // on to the product.
        AKammerIndex = product->GetSVKammerCount()->TypedValue() - 1;
        return true;
    }
    default:
        return ValidGetAnschlussKammerIndex(AKammerIndex);
    }
}

// Reaches the first bore of the connection through two stages of validity, the segment value of
// the nozzle and then the bore value inside that segment. A nozzle without a connection has a
// definite answer, which is true with null.
bool Tk40Stutzen::ValidGetAnschlussBohrung(Tk40Bohrung*& ABohrung) const
{
    ABohrung = nullptr;
    if (FSVAnschlussSegment->IsInvalid())
        return false;
    Tk40StuAnschluss* anschluss = AnschlussSegment();
    if (!anschluss)
        return true;
    // Asked before GetBohrung1 so that an open bore is reported as false and not mistaken for a
    // bore that does not exist.
    if (anschluss->SVBohrung1()->IsInvalid())
        return false;
    ABohrung = anschluss->GetBohrung1();
    return true;
}

bool Tk40Stutzen::ValidGetAnschlussBohrungRundrohr(Tk40BohrungRundrohr*& ABohrung) const
{
    ABohrung = nullptr;
    Tk40Bohrung* bohrung = nullptr;
    if (!ValidGetAnschlussBohrung(bohrung))
        return false;
    // A bore of another kind fails the cast, so true with null covers both no bore at all and a
    // bore that is not of the round pipe type.
    ABohrung = dynamic_cast<Tk40BohrungRundrohr*>(bohrung);
    return true;
}

bool Tk40Stutzen::ValidGetAbschnKammerIntf(int32_t AKammerIndex, Ik40AbschnKammer*& AAbschnKammer) const
{
    AAbschnKammer = nullptr;
    Ik40Abschnitt* abschnitt = FindParentIntfOrNil<Ik40Abschnitt>();
    if (!abschnitt)
        return true;
    // A chamber index the section no longer holds names none.
    TNLListNodeSuperValue* liste = abschnitt->GetSVAbschnKammerList();
    // Filters only when the list exists and is valid; otherwise the section itself has to answer,
    // including with false. Unlike in ValidGetKammerIntf, -1 is refused here: with 2 entries only
    // 0 and 1 are passed on, while -1 and 2 give true with null.
    if (liste && liste->IsValid() && (AKammerIndex < 0 || AKammerIndex >= liste->Count()))
        return true;
    return abschnitt->ValidGetAbschnKammerIntf(AKammerIndex, AAbschnKammer);
}

bool Tk40Stutzen::ValidGetAnschlussAbschnKammerIntf(Ik40AbschnKammer*& AAbschnKammer) const
{
    AAbschnKammer = nullptr;
    int32_t index = -1;
    // The short circuit matters: while the index is open the section is not asked with the
    // placeholder -1, and the result is false with a null chamber.
    return ValidGetAnschlussKammerIndex(index) && ValidGetAbschnKammerIntf(index, AAbschnKammer);
}

// Looks up the section's part of the chamber that the nozzle sits on from outside, so for Above it
// is the part of chamber 0 whatever chamber the nozzle is assigned to.
bool Tk40Stutzen::ValidGetAufsatzAbschnKammerIntf(Ik40AbschnKammer*& AAbschnKammer) const
{
    AAbschnKammer = nullptr;
    int32_t index = -1;
    return ValidGetAufsatzKammerIndex(index) && ValidGetAbschnKammerIntf(index, AAbschnKammer);
}

// Gives the end of a section chamber on the asked side. Only Left and Right lead to an end; for
// another side, or for a chamber that the section does not hold, the answer is true with null.
bool Tk40Stutzen::ValidGetAbschnKammerEndeIntf(int32_t AKammerIndex, TNLSide ASide, Ik40AbschnKammerEnde*& AEnde) const
{
    AEnde = nullptr;
    Ik40AbschnKammer* kammer = nullptr;
    if (!ValidGetAbschnKammerIntf(AKammerIndex, kammer))
        return false;
    if (!kammer)
        return true;
    switch (ASide) {
    case TNLSide::Left:
        return kammer->ValidGetEndeLinksIntf(AEnde);
    case TNLSide::Right:
        return kammer->ValidGetEndeRechtsIntf(AEnde);
    default:
        return true;
    }
}

// The same question for the nozzle's own chamber and side, both of which must be valid first. A
// nozzle on the side Above therefore ends with true and null, as the other overload knows no end
// there.
bool Tk40Stutzen::ValidGetAbschnKammerEndeIntf(Ik40AbschnKammerEnde*& AEnde) const
{
    AEnde = nullptr;
    int32_t index = -1;
    if (!ValidGetAnschlussKammerIndex(index) || FSVVerteilerSeite->IsInvalid())
        return false;
    Ik40AbschnKammerEnde* ende = nullptr;
    // The answer is true as soon as chamber and side are known, also with an end still open.
    Ik40AbschnKammer* kammer = nullptr;
    if (!ValidGetAbschnKammerIntf(index, kammer))
        return false;
    if (!ValidGetAbschnKammerEndeIntf(index, FSVVerteilerSeite->TypedValue(), ende))
        return false;
    // Handed over only after all steps have succeeded. On false the caller sees null, even if the
    // inner call had already written something to the local pointer.
    AEnde = ende;
    return true;
}

bool Tk40Stutzen::ValidGetAbschnKammerEndeEndbodenIntf(Ik40AbschnKammerEndeEndboden*& AEnde) const
{
    AEnde = nullptr;
    Ik40AbschnKammerEnde* ende = nullptr;
    if (!ValidGetAbschnKammerEndeIntf(ende))
        return false;
    // True with null does not mean that the chamber has no end: it may have one that does not
    // offer the Endboden interface.
    AEnde = dynamic_cast<Ik40AbschnKammerEndeEndboden*>(ende);
    return true;
}

bool Tk40Stutzen::ValidGetHuelseDurchm(int32_t AKammerIndex, double& ADurchm) const
{
    ADurchm = 0;
    if (FSVAnschlussSegment->IsInvalid())
        return false;
    Tk40StuAnschluss* anschluss = AnschlussSegment();
    // A nozzle without a connection gives a definite 0 with true. With one, both the diameter and
    // the question of validity are left to the connection.
    return !anschluss || anschluss->ValidGetHuelseDurchm(AKammerIndex, ADurchm);
}

bool Tk40Stutzen::ValidGetHuelseMaxDurchm(double& ADurchm) const
{
    ADurchm = 0;
    if (FSVAnschlussSegment->IsInvalid())
        return false;
    Tk40StuAnschluss* anschluss = AnschlussSegment();
    // Here a nozzle without a connection gives false, where ValidGetHuelseDurchm gives true for
    // the same state. The diameter is 0 in both cases, so callers cannot treat the two return
    // values alike.
    return anschluss && anschluss->ValidGetHuelseMaxDurchm(ADurchm);
}

bool Tk40Stutzen::IterateBohrung(const Tk40BohrungMethod& AMethod)
{
    Tk40StuAnschluss* anschluss = AnschlussSegment();
    // Without a connection the method is not called at all and the result is false. Otherwise the
    // result is the one the connection returns.
    return anschluss && anschluss->IterateBohrung(AMethod);
}

namespace {

/// Hands each bore of the connection on with its nozzle.
struct StutzenBohrungSchritt {
    Tk40Stutzen* Stutzen;
    // Held by reference and not copied, so an object of this type must not outlive the call that
    // received the method.
    const Tk40StutzenBohrungMethod& Method;
    // Has the parameters that the connection's iteration expects and adds the nozzle in front.
    // AAbort is passed on by reference, so what the caller's method writes into it gets back to
    // the iteration.
    void Visit(Tk40Bohrung* ABohrung, bool& AAbort) { Method(Stutzen, ABohrung, AAbort); }
};

} // namespace

// The same walk as IterateBohrung for callers that also want to know whose bore they are given,
// for instance when one method serves several nozzles. The connection knows only the method form
// without a nozzle, so a small adapter stands in between.
bool Tk40Stutzen::IterateStutzenBohrung(const Tk40StutzenBohrungMethod& AMethod)
{
    Tk40StuAnschluss* anschluss = AnschlussSegment();
    if (!anschluss)
        return false;
    // The adapter lives on the stack and the method built from it points to it, so that method is
    // good only for the duration of this call.
    StutzenBohrungSchritt schritt{this, AMethod};
    return anschluss->IterateBohrung(Tk40BohrungMethod(&schritt, &StutzenBohrungSchritt::Visit));
}


namespace {

// Gives the six segment properties the same category, position and detail level, so that a change
// here reaches all of them. It is a template because the builder type is left to the caller's auto
// and deduced here.
template<class B>
void SegmentAttributes(B& p, QStringView caption)
{
    // The word template is required by the language: p has a dependent type, and without it the
    // compiler would read the following < as a comparison. The caption is passed for both the
    // short and the long form.
    p.template Attr<EditAttribute>(0)
        .template Attr<CategoryAttribute>(u"Segmente", 210)
        .template Attr<CaptionAttribute>(caption, caption)
        .template Attr<DetailLevelAttribute>(TNLDetailLevel::dl1, TNLDetailLevel::dlDefault);
}

} // namespace

NL_REGISTER_CLASS(Tk40Stutzen, "K40.Stutzen")
{
    using C = Tk40Stutzen;
    // The title is the one plain member in this block; the other fields are the value objects made
    // in the constructor. The names are strings, so renaming a member in C++ does not change them,
    // and the compiler does not notice when the two drift apart.
    c.Field(u"FTitle", &C::FTitle).IO();
    c.Field(u"FSVVisible", &C::FSVVisible).IO();
    c.Field(u"FSVEnabled", &C::FSVEnabled).IO();
    c.Field(u"FSVAbschnittIndex", &C::FSVAbschnittIndex).IO();
    c.Field(u"FSVStutzenNr", &C::FSVStutzenNr).IO();
    c.Field(u"FSVVerteilerSeite", &C::FSVVerteilerSeite).IO();
    c.Field(u"FSVAutoStutzenDefLink", &C::FSVAutoStutzenDefLink).IO();
    c.Field(u"FSVDefaultStutzenTyp", &C::FSVDefaultStutzenTyp).IO();
    c.Field(u"FSVDefaultAusrichtung", &C::FSVDefaultAusrichtung).IO();
    c.Field(u"FSVStutzenTypEnum", &C::FSVStutzenTypEnum).IO();
    c.Field(u"FSVStutzenTyp", &C::FSVStutzenTyp).IO();
    // The sequence here is not that of the constructor: this value follows the nozzle type here,
    // but the diameter of the dimension there. Moving an entry in this list therefore does not
    // alter the order in which the value handler walks the values.
    c.Field(u"FSVDimColor", &C::FSVDimColor).IO();
    c.Field(u"FSVKammerIndexEnum", &C::FSVKammerIndexEnum).IO();
    c.Field(u"FSVKammerIndex", &C::FSVKammerIndex).IO();
    c.Field(u"FSVKammerColor", &C::FSVKammerColor).IO();
    c.Field(u"FSVKammerDurchf", &C::FSVKammerDurchf).IO();
    c.Field(u"FSVKammerTyp", &C::FSVKammerTyp).IO();
    c.Field(u"FSVRundrohrDirektMode", &C::FSVRundrohrDirektMode).IO();
    c.Field(u"FSVDefaultDimension", &C::FSVDefaultDimension).IO();
    c.Field(u"FSVMinDimWert", &C::FSVMinDimWert).IO();
    c.Field(u"FSVMaxDimWert", &C::FSVMaxDimWert).IO();
    c.Field(u"FSVSubMaxDimWert", &C::FSVSubMaxDimWert).IO();
    c.Field(u"FSVDimensionEnum", &C::FSVDimensionEnum).IO();
    c.Field(u"FSVDimension", &C::FSVDimension).IO();
    c.Field(u"FSVDimWert", &C::FSVDimWert).IO();
    c.Field(u"FSVDimDurchm", &C::FSVDimDurchm).IO();
    c.Field(u"FSVNenndruckEnum", &C::FSVNenndruckEnum).IO();
    c.Field(u"FSVDefaultNenndruck", &C::FSVDefaultNenndruck).IO();
    c.Field(u"FSVNenndruck", &C::FSVNenndruck).IO();
    c.Field(u"FSVDefaultHoehe", &C::FSVDefaultHoehe).IO();
    c.Field(u"FSVDefaultStutzenHoeheEnum", &C::FSVDefaultStutzenHoeheEnum).IO();
    c.Field(u"FSVAbsMinHoehe", &C::FSVAbsMinHoehe).IO();
    c.Field(u"FSVMinHoeheStu", &C::FSVMinHoeheStu).IO();
    c.Field(u"FSVMinHoeheArm", &C::FSVMinHoeheArm).IO();
    c.Field(u"FSVMinHoeheTypQMontage", &C::FSVMinHoeheTypQMontage).IO();
    c.Field(u"FSVMinHoehe", &C::FSVMinHoehe).IO();
    c.Field(u"FSVSollHoehe", &C::FSVSollHoehe).IO();
    c.Field(u"FSVIstHoehe", &C::FSVIstHoehe).IO();
    c.Field(u"FSVEinschraubtiefe", &C::FSVEinschraubtiefe).IO();
    c.Field(u"FSVHoeheOffset", &C::FSVHoeheOffset).IO();
    c.Field(u"FSVStutzenLaenge", &C::FSVStutzenLaenge).IO();
    c.Field(u"FSVDefaultSpindelHoeheEnum", &C::FSVDefaultSpindelHoeheEnum).IO();
    c.Field(u"FSVNormSpindelHoehe", &C::FSVNormSpindelHoehe).IO();
    c.Field(u"FSVMinSpindelHoehe", &C::FSVMinSpindelHoehe).IO();
    c.Field(u"FSVSollSpindelHoehe", &C::FSVSollSpindelHoehe).IO();
    c.Field(u"FSVIstSpindelHoehe", &C::FSVIstSpindelHoehe).IO();
    c.Field(u"FSVArmaturExists", &C::FSVArmaturExists).IO();
    c.Field(u"FSVArmaturSpindelHoehe", &C::FSVArmaturSpindelHoehe).IO();
    // The alias is a second name for the same field. Taking it away would cut off whatever still
    // refers to the field by that name.
    c.Field(u"FSVDefaultAbstand", &C::FSVDefaultAbstand).IO().Alias(u"FSVStandardAbstand");
    c.Field(u"FSVRefMat", &C::FSVRefMat).IO();
    c.Field(u"FSVRelX", &C::FSVRelX).IO();
    c.Field(u"FSVRelY", &C::FSVRelY).IO();
    c.Field(u"FSVRelZ", &C::FSVRelZ).IO();
    c.Field(u"FSVRelLoc", &C::FSVRelLoc).IO();
    c.Field(u"FSVRotA", &C::FSVRotA).IO();
    c.Field(u"FSVRotB", &C::FSVRotB).IO();
    c.Field(u"FSVRotC", &C::FSVRotC).IO();
    c.Field(u"FSVRotMat", &C::FSVRotMat).IO();
    c.Field(u"FSVAbsLoc", &C::FSVAbsLoc).IO();
    c.Field(u"FSVAbsMat", &C::FSVAbsMat).IO();
    c.Field(u"FSVAbsX", &C::FSVAbsX).IO();
    c.Field(u"FSVAbsY", &C::FSVAbsY).IO();
    c.Field(u"FSVAbsZ", &C::FSVAbsZ).IO();
    c.Field(u"FSVAnschlussSegment", &C::FSVAnschlussSegment).IO().Alias(u"FSVAnschluss");
    c.Field(u"FSVPreReduzierSegment", &C::FSVPreReduzierSegment).IO();
    c.Field(u"FSVBogenSegment", &C::FSVBogenSegment).IO();
    // The name without Pre or Post leads to the reducer after the bend. This is the opposite
    // preference to ReduzierSegment, which looks before the bend first.
    c.Field(u"FSVPostReduzierSegment", &C::FSVPostReduzierSegment).IO().Alias(u"FSVReduzierungSegment");
    c.Field(u"FSVAbschlussSegment", &C::FSVAbschlussSegment).IO().Alias(u"FSVAbschluss");
    c.Field(u"FSVArmaturSegment", &C::FSVArmaturSegment).IO();
    c.Field(u"FSVAbstIsoVorne", &C::FSVAbstIsoVorne).IO();
    c.Field(u"FSVAbstIsoHinten", &C::FSVAbstIsoHinten).IO();
    c.Field(u"FSVAnschlussAusladung", &C::FSVAnschlussAusladung).IO();
    // This alias is easily confused with FSVAbschluss a few lines above: that one names the
    // segment, this one its wanted length.
    c.Field(u"FSVSollAbschlussLaenge", &C::FSVSollAbschlussLaenge).IO().Alias(u"FSVAbschlussLaenge");
    c.Field(u"FSVSollPostReduzLaenge", &C::FSVSollPostReduzLaenge).IO();
    c.Field(u"FSVSollAnschlussLaenge", &C::FSVSollAnschlussLaenge).IO();
    c.Field(u"FSVAnschlussDurchm", &C::FSVAnschlussDurchm).IO();
    c.Field(u"FSVAnschlussInnenDurchm", &C::FSVAnschlussInnenDurchm).IO();
    c.Field(u"FSVAnschlussWandst", &C::FSVAnschlussWandst).IO();
    c.Field(u"FSVAnschlussOffset", &C::FSVAnschlussOffset).IO();
    c.Field(u"FSVAnschlussUeberstand", &C::FSVAnschlussUeberstand).IO();
    c.Field(u"FSVAnschlussLaenge", &C::FSVAnschlussLaenge).IO();
    c.Field(u"FSVAufsatzDurchm", &C::FSVAufsatzDurchm).IO();
    c.Field(u"FSVMaxDurchm", &C::FSVMaxDurchm).IO();
    c.Field(u"FSVReduziert", &C::FSVReduziert).IO();
    c.Field(u"FSVBlindflansch", &C::FSVBlindflansch).IO();
    c.Field(u"FSVBogenMode", &C::FSVBogenMode).IO();
    c.Field(u"FSVBogenModeEnum", &C::FSVBogenModeEnum).IO();
    c.Field(u"FSVInEndbodenverschluss", &C::FSVInEndbodenverschluss).IO();
    c.Field(u"FSVLichtesVolumen", &C::FSVLichtesVolumen).IO();
    c.Field(u"FSVAussenFlaeche", &C::FSVAussenFlaeche).IO();
    // Properties marked read-only are results with no setter to go with them; Title, two entries
    // below, has one and lacks the mark.
    c.Property(u"ApplTyp", &C::ApplTyp).Attr<ReadOnlyAttribute>();
    c.Property(u"ListMode", &C::ListMode).Attr<ReadOnlyAttribute>();
    c.Property(u"Title", &C::Title, &C::SetTitle);
    c.Property(u"NameShort", &C::NameShort).Attr<ReadOnlyAttribute>();
    c.Property(u"NameLong", &C::NameLong).Attr<ReadOnlyAttribute>();
    c.Property(u"CaptionSuffixShort", &C::CaptionSuffixShort).Attr<ReadOnlyAttribute>();
    c.Property(u"CaptionSuffixLong", &C::CaptionSuffixLong).Attr<ReadOnlyAttribute>();
    c.Property(u"CaptionShort", &C::CaptionShort).Attr<ReadOnlyAttribute>();
    c.Property(u"CaptionLong", &C::CaptionLong).Attr<ReadOnlyAttribute>();
    c.Property(u"KammerBrushID", &C::KammerBrushID).Attr<ReadOnlyAttribute>();
    // The SV properties have a getter only, as they hand out the value object itself. The object
    // cannot be exchanged through the property, but its content can be changed through its own
    // methods, and that is also where automatic mode is set.
    c.Property(u"SVVisible", &C::SVVisible);
    c.Property(u"SVEnabled", &C::SVEnabled);
    c.Property(u"SVAbschnittIndex", &C::SVAbschnittIndex);
    c.Property(u"SVStutzenNr", &C::SVStutzenNr);
    c.Property(u"SVVerteilerSeite", &C::SVVerteilerSeite);
    c.Property(u"SVAutoStutzenDefLink", &C::SVAutoStutzenDefLink);
    c.Property(u"SVDefaultStutzenTyp", &C::SVDefaultStutzenTyp);
    c.Property(u"SVDefaultAusrichtung", &C::SVDefaultAusrichtung);
    c.Property(u"SVStutzenTypEnum", &C::SVStutzenTypEnum);
    c.Property(u"SVStutzenTyp", &C::SVStutzenTyp);
    c.Property(u"SVDimColor", &C::SVDimColor);
    c.Property(u"SVKammerIndexEnum", &C::SVKammerIndexEnum);
    c.Property(u"SVKammerIndex", &C::SVKammerIndex);
    c.Property(u"SVKammerColor", &C::SVKammerColor);
    c.Property(u"SVKammerDurchf", &C::SVKammerDurchf);
    c.Property(u"SVKammerTyp", &C::SVKammerTyp);
    c.Property(u"SVRundrohrDirektMode", &C::SVRundrohrDirektMode);
    c.Property(u"SVDefaultDimension", &C::SVDefaultDimension);
    c.Property(u"SVMinDimWert", &C::SVMinDimWert);
    c.Property(u"SVMaxDimWert", &C::SVMaxDimWert);
    c.Property(u"SVSubMaxDimWert", &C::SVSubMaxDimWert);
    c.Property(u"SVDimensionEnum", &C::SVDimensionEnum);
    c.Property(u"SVDimension", &C::SVDimension);
    c.Property(u"SVDimWert", &C::SVDimWert);
    c.Property(u"SVDimDurchm", &C::SVDimDurchm);
    c.Property(u"SVNenndruckEnum", &C::SVNenndruckEnum);
    c.Property(u"SVDefaultNenndruck", &C::SVDefaultNenndruck);
    c.Property(u"SVNenndruck", &C::SVNenndruck);
    c.Property(u"SVDefaultHoehe", &C::SVDefaultHoehe);
    c.Property(u"SVDefaultStutzenHoeheEnum", &C::SVDefaultStutzenHoeheEnum);
    c.Property(u"SVAbsMinHoehe", &C::SVAbsMinHoehe);
    c.Property(u"SVMinHoeheStu", &C::SVMinHoeheStu);
    c.Property(u"SVMinHoeheArm", &C::SVMinHoeheArm);
    c.Property(u"SVMinHoeheTypQMontage", &C::SVMinHoeheTypQMontage);
    c.Property(u"SVMinHoehe", &C::SVMinHoehe);
    c.Property(u"SVSollHoehe", &C::SVSollHoehe);
    c.Property(u"SVIstHoehe", &C::SVIstHoehe);
    c.Property(u"SVEinschraubtiefe", &C::SVEinschraubtiefe);
    c.Property(u"SVHoeheOffset", &C::SVHoeheOffset);
    c.Property(u"SVStutzenLaenge", &C::SVStutzenLaenge);
    c.Property(u"SVDefaultSpindelHoeheEnum", &C::SVDefaultSpindelHoeheEnum);
    c.Property(u"SVNormSpindelHoehe", &C::SVNormSpindelHoehe);
    c.Property(u"SVMinSpindelHoehe", &C::SVMinSpindelHoehe);
    c.Property(u"SVSollSpindelHoehe", &C::SVSollSpindelHoehe);
    c.Property(u"SVIstSpindelHoehe", &C::SVIstSpindelHoehe);
    c.Property(u"SVArmaturExists", &C::SVArmaturExists);
    c.Property(u"SVArmaturSpindelHoehe", &C::SVArmaturSpindelHoehe);
    c.Property(u"SVDefaultAbstand", &C::SVDefaultAbstand);
    c.Property(u"SVRefMat", &C::SVRefMat);
    c.Property(u"SVRelX", &C::SVRelX);
    c.Property(u"SVRelY", &C::SVRelY);
    c.Property(u"SVRelZ", &C::SVRelZ);
    c.Property(u"SVRelLoc", &C::SVRelLoc);
    c.Property(u"SVRotA", &C::SVRotA);
    c.Property(u"SVRotB", &C::SVRotB);
    c.Property(u"SVRotC", &C::SVRotC);
    c.Property(u"SVRotMat", &C::SVRotMat);
    c.Property(u"SVAbsLoc", &C::SVAbsLoc);
    c.Property(u"SVAbsMat", &C::SVAbsMat);
    c.Property(u"SVAbsX", &C::SVAbsX);
    c.Property(u"SVAbsY", &C::SVAbsY);
    c.Property(u"SVAbsZ", &C::SVAbsZ);
    c.Property(u"SVAnschlussSegment", &C::SVAnschlussSegment);
    c.Property(u"SVPreReduzierSegment", &C::SVPreReduzierSegment);
    c.Property(u"SVBogenSegment", &C::SVBogenSegment);
    c.Property(u"SVPostReduzierSegment", &C::SVPostReduzierSegment);
    c.Property(u"SVAbschlussSegment", &C::SVAbschlussSegment);
    c.Property(u"SVArmaturSegment", &C::SVArmaturSegment);
    c.Property(u"SVAbstIsoVorne", &C::SVAbstIsoVorne);
    c.Property(u"SVAbstIsoHinten", &C::SVAbstIsoHinten);
    c.Property(u"SVAnschlussAusladung", &C::SVAnschlussAusladung);
    c.Property(u"SVSollAbschlussLaenge", &C::SVSollAbschlussLaenge);
    c.Property(u"SVSollPostReduzLaenge", &C::SVSollPostReduzLaenge);
    c.Property(u"SVSollAnschlussLaenge", &C::SVSollAnschlussLaenge);
    c.Property(u"SVAnschlussDurchm", &C::SVAnschlussDurchm);
    c.Property(u"SVAnschlussInnenDurchm", &C::SVAnschlussInnenDurchm);
    c.Property(u"SVAnschlussWandst", &C::SVAnschlussWandst);
    c.Property(u"SVAnschlussOffset", &C::SVAnschlussOffset);
    c.Property(u"SVAnschlussUeberstand", &C::SVAnschlussUeberstand);
    c.Property(u"SVAnschlussLaenge", &C::SVAnschlussLaenge);
    c.Property(u"SVAufsatzDurchm", &C::SVAufsatzDurchm);
    c.Property(u"SVMaxDurchm", &C::SVMaxDurchm);
    c.Property(u"SVBlindflansch", &C::SVBlindflansch);
    c.Property(u"SVBogenMode", &C::SVBogenMode);
    c.Property(u"SVBogenModeEnum", &C::SVBogenModeEnum);
    c.Property(u"SVInEndbodenverschluss", &C::SVInEndbodenverschluss);
    c.Property(u"SVLichtesVolumen", &C::SVLichtesVolumen);
    c.Property(u"SVAussenFlaeche", &C::SVAussenFlaeche);
    // The only one of the SV properties that gets an editor category and a caption here. Whether
    // it is shown is decided by RTTI_Visible_SVReduziert.
    c.Property(u"SVReduziert", &C::SVReduziert)
        .Attr<EditAttribute>(0)
        .Attr<CategoryAttribute>(u"Erweitert", 170)
        .Attr<CaptionAttribute>(u"Reduziert", u"Reduziert");
    {
        // The builder is kept in a variable because SegmentAttributes takes it by reference, which
        // a temporary could not bind to. The braces end its life, so the same name can be used
        // again for the next segment, where the type may differ.
        auto p = c.Property(u"AnschlussSegment", &C::AnschlussSegment);
        SegmentAttributes(p, u"Anschluss");
    }
    {
        auto p = c.Property(u"PreReduzierSegment", &C::PreReduzierSegment);
        SegmentAttributes(p, u"Reduzierung");
    }
    {
        auto p = c.Property(u"BogenSegment", &C::BogenSegment);
        SegmentAttributes(p, u"Bogen");
    }
    {
        // Carries the same caption as the reducer before the bend, so on screen the two can be
        // told apart only by position; code must go by the property name.
        auto p = c.Property(u"PostReduzierSegment", &C::PostReduzierSegment);
        SegmentAttributes(p, u"Reduzierung");
    }
    {
        auto p = c.Property(u"AbschlussSegment", &C::AbschlussSegment);
        SegmentAttributes(p, u"Abschluss");
    }
    {
        auto p = c.Property(u"ArmaturSegment", &C::ArmaturSegment);
        SegmentAttributes(p, u"Armatur");
    }
    // A combined view of the two reducers above, without a value of its own and therefore
    // read-only.
    c.Property(u"ReduzierSegment", &C::ReduzierSegment).Attr<ReadOnlyAttribute>();
    c.Property(u"ArmaturEnabled", &C::ArmaturEnabled).Attr<ReadOnlyAttribute>();
    c.Property(u"ArmaturHoehe", &C::ArmaturHoehe).Attr<ReadOnlyAttribute>();
    c.Property(u"ArmaturBreite", &C::ArmaturBreite).Attr<ReadOnlyAttribute>();
    c.Property(u"ArmaturHandradDurchm", &C::ArmaturHandradDurchm).Attr<ReadOnlyAttribute>();
    c.Property(u"ArmaturHebelLaenge", &C::ArmaturHebelLaenge).Attr<ReadOnlyAttribute>();
    c.Property(u"ArmaturMinAusladung", &C::ArmaturMinAusladung).Attr<ReadOnlyAttribute>();
    c.Property(u"ArmaturMaxAusladung", &C::ArmaturMaxAusladung).Attr<ReadOnlyAttribute>();
    c.Property(u"SVCustomArmaturEnum", &C::SVCustomArmaturEnum);
    c.Property(u"SVArmaturSchaltRichtung", &C::SVArmaturSchaltRichtung);
    c.Property(u"SVCustomArmatur", &C::SVCustomArmatur);
    // Getter and setter work on different values of the bend, the actual projection and the wanted
    // one.
    c.Property(u"Ausladung", &C::Ausladung, &C::SetAusladung);
    c.Property(u"IsArmaturExists", &C::IsArmaturExists).Attr<ReadOnlyAttribute>();
    c.Property(u"IsBogenExists", &C::IsBogenExists).Attr<ReadOnlyAttribute>();
    c.Property(u"BogenModeText", &C::GetBogenModeText).Attr<ReadOnlyAttribute>();
    c.Property(u"StutzenName", &C::GetStutzenName).Attr<ReadOnlyAttribute>();
    c.Property(u"StutzenNrText", &C::GetStutzenNrText).Attr<ReadOnlyAttribute>();
    c.Property(u"VerteilerSeiteText", &C::GetVerteilerSeiteText).Attr<ReadOnlyAttribute>();
    c.Property(u"VerteilerSeiteShortText", &C::GetVerteilerSeiteShortText).Attr<ReadOnlyAttribute>();
    c.Property(u"VerteilerSeiteAutoText", &C::GetVerteilerSeiteAutoText).Attr<ReadOnlyAttribute>();
    c.Property(u"StutzenTypText", &C::GetStutzenTypText).Attr<ReadOnlyAttribute>();
    c.Property(u"StutzenTypShortText", &C::GetStutzenTypShortText).Attr<ReadOnlyAttribute>();
    c.Property(u"DimensionText", &C::GetDimensionText).Attr<ReadOnlyAttribute>();
    c.Property(u"ShortDimensionText", &C::ShortDimensionText).Attr<ReadOnlyAttribute>();
    c.Property(u"AnschlussDurchmText", &C::GetAnschlussDurchmText).Attr<ReadOnlyAttribute>();
    c.Property(u"NenndruckText", &C::GetNenndruckText).Attr<ReadOnlyAttribute>();
    c.Property(u"NenndruckShortText", &C::GetNenndruckShortText).Attr<ReadOnlyAttribute>();
    // Among the text properties in this block, only this one and ArmaturBeschr have a setter; the
    // others show a state that is changed through its value.
    c.Property(u"ArmaturText", &C::GetArmaturText, &C::SetArmaturText);
    c.Property(u"ArmaturShortText", &C::GetArmaturShortText).Attr<ReadOnlyAttribute>();
    c.Property(u"ArmaturBeschr", &C::ArmaturBeschr, &C::SetArmaturBeschr);
    c.Property(u"SollHoeheText", &C::GetSollHoeheText).Attr<ReadOnlyAttribute>();
    c.Property(u"IstHoeheText", &C::GetIstHoeheText).Attr<ReadOnlyAttribute>();
    c.Property(u"SollHoeheAutoText", &C::GetSollHoeheAutoText).Attr<ReadOnlyAttribute>();
    c.Property(u"SpindelHoheText", &C::GetSpindelHoheText).Attr<ReadOnlyAttribute>();
    c.Property(u"KammerIndexText", &C::GetKammerIndexText).Attr<ReadOnlyAttribute>();
    c.Property(u"KammerIndexShortText", &C::GetKammerIndexShortText).Attr<ReadOnlyAttribute>();
    c.Property(u"AbstandText", &C::GetAbstandText).Attr<ReadOnlyAttribute>();
    c.Property(u"RelAlignLaengsText", &C::GetRelAlignLaengsText).Attr<ReadOnlyAttribute>();
    c.Property(u"RelPosOffLaengsText", &C::GetRelPosOffLaengsText).Attr<ReadOnlyAttribute>();
    // Each hook is registered as text, made of RTTI_Visible_ and the exact name of a property
    // registered above. Renaming a property means changing the string of its hook as well, since
    // the compiler does not check that the two match.
    c.Method(u"RTTI_Visible_AnschlussSegment", &C::RTTI_Visible_AnschlussSegment);
    c.Method(u"RTTI_Visible_PreReduzierSegment", &C::RTTI_Visible_PreReduzierSegment);
    c.Method(u"RTTI_Visible_BogenSegment", &C::RTTI_Visible_BogenSegment);
    c.Method(u"RTTI_Visible_PostReduzierSegment", &C::RTTI_Visible_PostReduzierSegment);
    c.Method(u"RTTI_Visible_AbschlussSegment", &C::RTTI_Visible_AbschlussSegment);
    c.Method(u"RTTI_Visible_ArmaturSegment", &C::RTTI_Visible_ArmaturSegment);
    c.Method(u"RTTI_Visible_ReduzierSegment", &C::RTTI_Visible_ReduzierSegment);
    c.Method(u"RTTI_Visible_SVReduziert", &C::RTTI_Visible_SVReduziert);
}

// Asks for the type information and drops the result; the call itself is the purpose. It gives
// start-up code a plain function by which to bring in this class without knowing its type.
void RegisterTypesOfTk40Stutzen() { TypeOf<Tk40Stutzen>(); }

} // namespace k40
