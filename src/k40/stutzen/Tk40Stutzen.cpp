#include "k40/stutzen/Tk40Stutzen.h"

#include "k40/abschnitt/Tk40Abschnitt.h"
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
#include "k40/abschnkammerende/Tk40AbschnKammerEndeEndbodenVerRR.h"
#include "k40/abschnkammerende/Tk40AbschnKammerEndeEndbodenVerDK.h"
#include "k40/spindelhoehe/Ik40SpindelHoehe.h"
#include "k40/abschnkammer/Ik40AbschnKammer.h"
#include "k40/abschnkammerende/Ik40AbschnKammerEnde.h"
#include "k40/kammer/Tk40Kammer.h"
#include "k40/stutzensegment/Tk40Bohrung.h"
#include "k40/stutzensegment/Tk40BohrungRundrohr.h"
#include "k40/verteiler/Ik40Verteiler.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLObjectSuperValue.h"
#include "nlib/core/TNLSVString.h"
#include "nlib/core/UITypes.h"
#include "nlib/math/TNLMatrix3D.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/productdef/TDB40ProductDefBase.h"
#include "k40/product/Ik40Product.h"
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

using tdb40::TStutzenTyp;
using tdb40::TVerteilerTyp;

namespace {

/// The list mode the nearest ancestor that knows one answers; the first mode when none does.
tdb40::Tk40StutzenListMode StutzenListModeOf(const TNLCustomNode* parent)
{
    const TypeInfo& modeType = TypeOf<tdb40::Tk40StutzenListMode>();
    for (const TNLCustomNode* p = parent; p; p = p->Parent()) {
        const int32_t mode = p->GetSubClass(modeType);
        if (mode != -1)
            return tdb40::Tk40StutzenListMode(mode);
    }
    return tdb40::Tk40StutzenListMode::Primary;
}

bool IsStirnSeite(TNLSide side) { return side == TNLSide::Left || side == TNLSide::Right; }

} // namespace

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

tdb40::TApplicationTyp Tk40Stutzen::GetApplTyp() const { return FindParentIntf<Ik40Product>()->GetApplTyp(); }

tdb40::TTDBRoot* Tk40Stutzen::GetTDBRoot() const
{
    Ik40Product* product = ProductOrNil();
    return product ? product->GetTDBRoot() : nullptr;
}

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
    auto* value = dynamic_cast<TNLObjectSuperValue*>(GetSegmentSuperValue(AIndex));
    return value ? value->UntypedObject() : nullptr;
}

bool Tk40Stutzen::GetIsItemValid(int32_t AIndex) const
{
    TNLSuperValue* value = GetSegmentSuperValue(AIndex);
    return !value || value->IsValid();
}

Tk40StuAnschluss* Tk40Stutzen::AnschlussSegment() const { return FSVAnschlussSegment->TypedObject(); }
Tk40ReduzierungSegment* Tk40Stutzen::PreReduzierSegment() const { return FSVPreReduzierSegment->TypedObject(); }
Tk40BogenSegment* Tk40Stutzen::BogenSegment() const { return FSVBogenSegment->TypedObject(); }
Tk40ReduzierungSegment* Tk40Stutzen::PostReduzierSegment() const { return FSVPostReduzierSegment->TypedObject(); }
Tk40StuAbschluss* Tk40Stutzen::AbschlussSegment() const { return FSVAbschlussSegment->TypedObject(); }
Tk40ArmaturSegment* Tk40Stutzen::ArmaturSegment() const { return FSVArmaturSegment->TypedObject(); }

Tk40ReduzierungSegment* Tk40Stutzen::ReduzierSegment() const
{
    if (Tk40ReduzierungSegment* pre = PreReduzierSegment())
        return pre;
    return PostReduzierSegment();
}

bool Tk40Stutzen::IsArmaturExists() const { return FSVArmaturExists->TypedValue(); }

bool Tk40Stutzen::ArmaturEnabled() const
{
    Tk40ArmaturSegment* armatur = ArmaturSegment();
    return armatur && armatur->SVEnabled()->TypedValue();
}

tdb40::TTDB40Armatur* Tk40Stutzen::ArmaturDef() const
{
    Tk40ArmaturSegment* armatur = ArmaturSegment();
    return armatur ? armatur->Armatur() : nullptr;
}

double Tk40Stutzen::ArmaturHoehe() const
{
    tdb40::TTDB40Armatur* armatur = ArmaturDef();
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
    auto* handrad = armatur ? dynamic_cast<tdb40::TTDB40BedienelementHandrad*>(armatur->Bedienelement()) : nullptr;
    return handrad ? handrad->Durchmesser() : 0.0;
}

double Tk40Stutzen::ArmaturHebelLaenge() const
{
    tdb40::TTDB40Armatur* armatur = ArmaturDef();
    auto* hebel = armatur ? dynamic_cast<tdb40::TTDB40BedienelementHebel*>(armatur->Bedienelement()) : nullptr;
    return hebel ? hebel->Laenge() : 0.0;
}

double Tk40Stutzen::ArmaturMinAusladung() const
{
    tdb40::TTDB40Armatur* armatur = ArmaturDef();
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
    return armatur && armatur->Armatur() ? armatur->SVSchaltRichtung() : nullptr;
}

double Tk40Stutzen::GetAusladung() const
{
    Tk40BogenSegment* bogen = BogenSegment();
    return bogen ? bogen->SVIstAusladung()->TypedValue() : 0.0;
}

void Tk40Stutzen::SetAusladung(double AValue)
{
    Tk40BogenSegment* bogen = BogenSegment();
    if (!bogen)
        return;
    if (std::abs(AValue) <= 1e-12)
        bogen->SVSollAusladung()->SetAutoMode(true);
    else
        bogen->SVSollAusladung()->SetTypedValue(AValue);
}

bool Tk40Stutzen::RTTI_Visible_SVReduziert() const { return FSVKammerDurchf->TypedValue(); }

void Tk40Stutzen::Init(Tk40Stutzen* APrevStutzen)
{
    if (!APrevStutzen)
        return;
    LoadFromObject(APrevStutzen);
    SuperValueHandler().PrepareNode(this, true);
    if (FListMode != tdb40::Tk40StutzenListMode::Primary && FListMode != tdb40::Tk40StutzenListMode::Secondary)
        return;
    int32_t kammerCount = 0;
    if (Ik40Product* product = ProductOrNil())
        kammerCount = product->GetSVKammerList()->Count();
    const int32_t next = APrevStutzen->FSVKammerIndex->TypedValue() + 1;
    FSVKammerIndex->SetTypedValue(next < kammerCount ? next : 0);
}

// -- values whose rules come with their topics: until then each keeps what it holds

namespace {

/// Whether a computed value was written from outside the validation (in this update or as
/// a manual value before): it stands, valid.
bool SetFromOutside(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->AutoMode() && !ASender->IsUserChanged())
        return false;
    AValid = true;
    return true;
}

} // namespace

// -- heights and spindle heights

namespace {

/// A length value of a segment by its property name; none without segment or when the
/// segment's kind has no such value (it then counts as 0).
TNLSVDouble* SegmentDouble(TNLCustomNode* ASegment, QStringView AName)
{
    if (!ASegment || !ASegment->ClassType().FindProperty(AName))
        return nullptr;
    return dynamic_cast<TNLSVDouble*>(ASegment->GetSuperValue(AName.toString()));
}

double ValueOr0(const TNLSVDouble* AValue) { return AValue ? AValue->TypedValue() : 0.0; }

/// The outlet direction of a bent nozzle: 0 none, else axis 1..3 (x, y, z) with its sign.
struct TBogenRichtung {
    int Achse = 0;
    int Vorzeichen = 1;
};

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
    const auto side = size_t(ASide);
    if (side >= 6)
        return {};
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

bool IsSpindelTyp(TStutzenTyp ATyp)
{
    return ATyp == TStutzenTyp::stFlansch || ATyp == TStutzenTyp::stLosflansch || ATyp == TStutzenTyp::stGewinde
        || ATyp == TStutzenTyp::stPressfitting;
}

} // namespace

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
        offset = ValueOr0(breite) / 2;
        if (!direkt) {
            if (ASender->CheckAbort(FSVAbsY))
                return;
            offset += r.Vorzeichen < 0 ? FSVAbsY->TypedValue() : -FSVAbsY->TypedValue();
        }
        break;
    }
    case 3: {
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

bool Tk40Stutzen::ValidGetSegmentLaengen(TNLSuperValue* ASender, bool AMitBogen, double& AMinLaenge)
{
    // End piece, reducer after the bend and (with a bend) the bend, each waited for.
    AMinLaenge = 0;
    std::vector<TNLSuperValue*> werte{FSVAbschlussSegment, FSVPostReduzierSegment};
    if (AMitBogen)
        werte.push_back(FSVBogenSegment);
    if (ASender->CheckAbort(werte))
        return false;
    for (TNLCustomNode* segment : {static_cast<TNLCustomNode*>(AbschlussSegment()), static_cast<TNLCustomNode*>(PostReduzierSegment()),
                                   AMitBogen ? static_cast<TNLCustomNode*>(BogenSegment()) : nullptr}) {
        TNLSVDouble* min = SegmentDouble(segment, u"SVMinLaenge");
        if (ASender->CheckAbort(min))
            return false;
        AMinLaenge += ValueOr0(min);
    }
    return true;
}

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
        summe -= FSVHoeheOffset->TypedValue();
    }
    FSVAbsMinHoehe->SetTypedValue(summe);
    AValid = true;
}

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
    if (ASender->CheckAbort({def, kammern, iso, FSVKammerIndex, FSVVerteilerSeite, FSVStutzenTyp, FSVAbschlussSegment,
                             FSVPostReduzierSegment}))
        return;
    const TStutzenTyp typ = FSVStutzenTyp->TypedValue();
    double zugabe = MindesthoehenZugabe(GetTDBRoot(), typ);
    Ik40AbschnKammerEnde* ende = nullptr;
    if (!ValidGetAbschnKammerEndeIntf(ende))
        return;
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
    double result = std::max({zugabe + dicke + e, zugabe + r + e, verteilerDef ? verteilerDef->MinStutzenHoehe() : 0.0});
    if (typ == TStutzenTyp::stMuffe && dicke > 0)
        result = dicke;
    FSVMinHoeheStu->SetTypedValue(result);
    AValid = true;
}

void Tk40Stutzen::ValidateMinHoeheArm(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort(FSVBogenMode))
        return;
    if (FSVBogenMode->TypedValue() != tdb40::Tk40BogenMode::None) {
        if (ASender->CheckAbort(FSVHoeheOffset))
            return;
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
        tdb40::TTDB40ArmaturParamGrp* param = root && root->ParamGrp() ? root->ParamGrp()->ArmaturParamGrp() : nullptr;
        const double abstIsoAusl = param ? param->AbstIsoAusl() : 0;
        const double abstIsoHebel = param ? param->AbstIsoHebel() : 0;
        if (richtung != tdb40::TSchaltrichtung::RechtsOben && richtung != tdb40::TSchaltrichtung::ObenLinks
            && armatur->SVAusladungMin()->TypedValue() < FSVAbstIsoVorne->TypedValue() + abstIsoAusl) {
            Ik40Product* product = ProductOrNil();
            TNLSVDouble* iso = product ? product->GetSVIsolierDicke() : nullptr;
            if (ASender->CheckAbort({iso, armatur->SVSpindelhoehe(), armatur->SVBedienElemUnten()}))
                return;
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
    FSVMinHoeheTypQMontage->SetTypedValue(-FSVHoeheOffset->TypedValue());
    AValid = true;
}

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

void Tk40Stutzen::ValidateDefaultStutzenHoeheEnum(TNLSuperValue* ASender, bool& AValid)
{
    FSVDefaultStutzenHoeheEnum->Clear();
    if (ASender->CheckAbort({FSVBogenMode, FSVReduziert}))
        return;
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

void Tk40Stutzen::ValidateSollHoehe(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVArmaturExists))
        return;
    if (FSVArmaturExists->TypedValue()) {
        // Whichever of the two targets the user set last leads; the other follows.
        if (FSVSollSpindelHoehe->IsUserChanged() && !FSVSollSpindelHoehe->AutoMode() && !FSVSollHoehe->AutoMode()
            && !FSVSollHoehe->IsUserChanged())
            FSVSollHoehe->SetAutoMode(true);
        if (ASender->CheckAbort(FSVHoeheOffset))
            return;
        const double min = -FSVHoeheOffset->TypedValue();
        if (FSVSollHoehe->AutoMode()) {
            if (ASender->CheckAbort({FSVSollSpindelHoehe, FSVArmaturSpindelHoehe, FSVEinschraubtiefe}))
                return;
            FSVSollHoehe->SetTypedValue(std::max(FSVSollSpindelHoehe->TypedValue() - FSVArmaturSpindelHoehe->TypedValue()
                                                     + FSVEinschraubtiefe->TypedValue(),
                                                 min));
        } else {
            FSVSollHoehe->SetTypedValue(std::max(min, FSVSollHoehe->TypedValue()));
        }
        AValid = true;
        return;
    }
    if (FSVSollHoehe->AutoMode()) {
        if (ASender->CheckAbort(FSVMinHoehe))
            return;
        FSVSollHoehe->SetTypedValue(FSVMinHoehe->TypedValue());
        AValid = true;
        return;
    }
    if (ASender->CheckAbort(FSVRundrohrDirektMode))
        return;
    if (!FSVRundrohrDirektMode->TypedValue()) {
        if (ASender->CheckAbort({FSVAbsMinHoehe, FSVHoeheOffset}))
            return;
        FSVSollHoehe->SetTypedValue(
            std::max(FSVAbsMinHoehe->TypedValue() - FSVHoeheOffset->TypedValue(), FSVSollHoehe->TypedValue()));
    }
    AValid = true;
}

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

void Tk40Stutzen::ValidateStutzenLaenge(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort({FSVIstHoehe, FSVHoeheOffset}))
        return;
    FSVStutzenLaenge->SetTypedValue(FSVIstHoehe->TypedValue() + FSVHoeheOffset->TypedValue());
    AValid = true;
}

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
        if (FSVRundrohrDirektMode->TypedValue()) {
            if (ASender->CheckAbort(FSVAbsMinHoehe))
                return;
            FSVSollAbschlussLaenge->SetTypedValue(FSVAbsMinHoehe->TypedValue());
            AValid = true;
            return;
        }
        if (ASender->CheckAbort({FSVSollHoehe, FSVHoeheOffset, FSVAnschlussSegment, FSVPreReduzierSegment, FSVPostReduzierSegment}))
            return;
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

void Tk40Stutzen::ValidateSollPostReduzLaenge(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort({FSVSollHoehe, FSVAbschlussSegment, FSVBogenSegment}))
        return;
    Tk40StuAbschluss* abschluss = AbschlussSegment();
    if (!abschluss) {
        FSVSollPostReduzLaenge->SetTypedValue(0);
        AValid = true;
        return;
    }
    if (Tk40StutzenSegment* bogen = BogenSegment()) {
        TNLSVDouble* radius = SegmentDouble(bogen, u"SVBogenRadius");
        if (ASender->CheckAbort({radius, abschluss->SVMinLaenge()}))
            return;
        FSVSollPostReduzLaenge->SetTypedValue(
            std::max(0.0, FSVSollHoehe->TypedValue() - ValueOr0(radius) - abschluss->SVMinLaenge()->TypedValue()));
    } else {
        if (ASender->CheckAbort({FSVAnschlussOffset, abschluss->SVMinLaenge()}))
            return;
        FSVSollPostReduzLaenge->SetTypedValue(std::max(
            0.0, FSVSollHoehe->TypedValue() - abschluss->SVMinLaenge()->TypedValue() + FSVAnschlussOffset->TypedValue()));
    }
    AValid = true;
}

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
        FSVSollAnschlussLaenge->SetTypedValue(ValueOr0(ausladung) - bogen->SVIstLaenge()->TypedValue()
                                              + (anschluss ? anschluss->SVOffset()->TypedValue() : 0.0));
        AValid = true;
        return;
    }
    if (ASender->CheckAbort({FSVSollHoehe, FSVAnschlussSegment, FSVPostReduzierSegment, FSVAbschlussSegment}))
        return;
    Tk40StutzenSegment* post = PostReduzierSegment();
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
        if (ASender->CheckAbort({FSVNenndruck, armatur ? armatur->SVEN_558_1() : nullptr}))
            return;
        tdb40::TTDBRoot* root = GetTDBRoot();
        tdb40::TTDB40StandardArmaturGrp* std = root && root->ArmaturGrp() ? root->ArmaturGrp()->StandardArmaturGrp() : nullptr;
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
        if (std::abs(v) > 1e-12) {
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
        if (FSVBogenMode->TypedValue() == tdb40::Tk40BogenMode::C0)
            return verteiler->GetPrimarySpindelHoeheIntf();
        if (FSVBogenMode->TypedValue() == tdb40::Tk40BogenMode::C180)
            return verteiler->GetSecondarySpindelHoeheIntf();
        return nullptr;
    default:
        return nullptr;
    }
}

void Tk40Stutzen::ValidateSollSpindelHoehe(TNLSuperValue* ASender, bool& AValid)
{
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
        if (FSVSollSpindelHoehe->TypedValue() < 0)
            FSVSollSpindelHoehe->SetTypedValue(0);
        AValid = true;
        return;
    }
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
    AValid = true;
}

void Tk40Stutzen::ValidateVisible(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort(FSVEnabled))
        return;
    FSVVisible->SetTypedValue(FSVEnabled->TypedValue());
    AValid = true;
}

void Tk40Stutzen::ValidateAbschnittIndex(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    Ik40Abschnitt* abschnitt = FindParentIntfOrNil<Ik40Abschnitt>();
    FSVAbschnittIndex->SetTypedValue(abschnitt ? abschnitt->AbschnittIndex() : 0);
    AValid = true;
}

void Tk40Stutzen::ValidateVerteilerSeite(TNLSuperValue*, bool& AValid) { AValid = true; }

// -- type, dimension, nominal pressure

void Tk40Stutzen::ValidateAutoStutzenDefLink(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    tdb40::TAutoStutzenDef* def = nullptr;
    if (auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>()) {
        auto* verteilerDef = verteiler->GetSVVerteilerDef();
        if (ASender->CheckAbort({verteilerDef, FSVVerteilerSeite, FSVKammerIndex}))
            return;
        if (tdb40::TCustomVerteilerDef* d = verteilerDef ? verteilerDef->TypedObject() : nullptr; d && d->AutoStutzenDefGrp())
            def = d->AutoStutzenDefGrp()->FindAutoStutzenDef(FSVVerteilerSeite->TypedValue(), FSVKammerIndex->TypedValue());
    }
    FSVAutoStutzenDefLink->SetTypedObject(def);
    AValid = true;
}

tdb40::TAutoStutzenDef* Tk40Stutzen::AutoStutzenDef() const { return FSVAutoStutzenDefLink->TypedObject(); }

void Tk40Stutzen::ValidateDefaultStutzenTyp(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort(FSVAutoStutzenDefLink))
        return;
    tdb40::TAutoStutzenDef* def = AutoStutzenDef();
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

void Tk40Stutzen::ValidateStutzenTypEnum(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVAutoStutzenDefLink))
        return;
    if (tdb40::TAutoStutzenDef* def = AutoStutzenDef()) {
        if (ASender->CheckAbort(AValid))
            return;
        FSVStutzenTypEnum->Clear();
        for (int32_t i = 0; i <= int32_t(TStutzenTyp::stOvalflansch); ++i)
            if (def->StutzenTyps().Contains(TStutzenTyp(i)))
                FSVStutzenTypEnum->Add(TStutzenTyp(i), tdb40::StutzenTypText(TStutzenTyp(i)));
    } else {
        Ik40Product* product = ProductOrNil();
        tdb40::TSVWerkstoffTyp* werkstoff = product ? product->GetSVWerkstoffTyp() : nullptr;
        if (ASender->CheckAbort(werkstoff))
            return;
        const bool edelstahl = werkstoff && werkstoff->TypedValue() == tdb40::TWerkstoffTyp::wsEdelstahl;
        FSVStutzenTypEnum->Clear();
        for (TStutzenTyp typ : {TStutzenTyp::stFlansch, TStutzenTyp::stGewinde, TStutzenTyp::stMuffe,
                                TStutzenTyp::stPressfitting, TStutzenTyp::stRohr})
            if (typ != TStutzenTyp::stPressfitting || edelstahl)
                FSVStutzenTypEnum->Add(typ, tdb40::StutzenTypText(typ));
    }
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
    return dynamic_cast<tdb40::TCustomDimension*>(AList->GetItem(AIndex));
}

bool IsMuffenTyp(TStutzenTyp ATyp)
{
    return ATyp == TStutzenTyp::stMuffe || ATyp == TStutzenTyp::stEntleerung || ATyp == TStutzenTyp::stEntlueftung;
}

} // namespace

void Tk40Stutzen::ValidateMinDimWert(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort({FSVStutzenTyp, FSVAutoStutzenDefLink, FSVVerteilerSeite, FSVKammerIndex}))
        return;
    const TStutzenTyp typ = FSVStutzenTyp->TypedValue();
    int32_t wert = typ == TStutzenTyp::stGewinde ? 15 : 0;
    if (tdb40::TAutoStutzenDef* def = AutoStutzenDef(); def && typ == def->DefaultStutzenTyp() && def->DefaultDimension())
        wert = std::max(wert, def->DefaultDimension()->Wert());
    int32_t produkt = 0;
    if (Ik40Product* product = ProductOrNil();
        product && !product->ValidGetMinDimWert(FSVVerteilerSeite->TypedValue(), FSVKammerIndex->TypedValue(), produkt))
        return;
    FSVMinDimWert->SetTypedValue(std::max(wert, produkt));
    AValid = true;
}

void Tk40Stutzen::ValidateMaxDimWert(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort({FSVStutzenTyp, FSVAutoStutzenDefLink, FSVVerteilerSeite, FSVKammerIndex}))
        return;
    const TStutzenTyp typ = FSVStutzenTyp->TypedValue();
    int32_t wert = 0;
    if (const TNLCustomNode* liste = DimensionListOf(GetTDBRoot(), typ, false); liste && liste->GetCount() > 0)
        if (tdb40::TCustomDimension* letzte = DimensionAt(liste, liste->GetCount() - 1))
            wert = letzte->Wert();
    if (typ == TStutzenTyp::stGewinde)
        wert = std::min(wert, 80);
    int32_t produkt = 0;
    if (Ik40Product* product = ProductOrNil();
        product && !product->ValidGetMaxDimWertHigh(FSVVerteilerSeite->TypedValue(), FSVKammerIndex->TypedValue(), produkt))
        return;
    wert = std::min(wert, produkt);
    if (IsMuffenTyp(typ))
        if (const TNLCustomNode* gewinde = DimensionListOf(GetTDBRoot(), TStutzenTyp::stGewinde, false))
            tdb40::DecDimWertIn(*gewinde, wert);
    FSVMaxDimWert->SetTypedValue(wert);
    AValid = true;
}

void Tk40Stutzen::ValidateSubMaxDimWert(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort({FSVVerteilerSeite, FSVKammerIndex}))
        return;
    int32_t wert = 0;
    if (Ik40Product* product = ProductOrNil();
        product && !product->ValidGetMaxDimWertLow(FSVVerteilerSeite->TypedValue(), FSVKammerIndex->TypedValue(), wert))
        return;
    FSVSubMaxDimWert->SetTypedValue(wert);
    AValid = true;
}

void Tk40Stutzen::ValidateDimensionEnum(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Product* product = ProductOrNil();
    TVerteilerTyp verteilerTyp = TVerteilerTyp::vtNone;
    if (auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>()) {
        if (!product || !product->ValidGetVerteilerTyp(verteilerTyp))
            return;
    }
    tdb40::TSVWerkstoffTyp* werkstoff = product ? product->GetSVWerkstoffTyp() : nullptr;
    if (ASender->CheckAbort({werkstoff, FSVVerteilerSeite, FSVStutzenTyp, FSVMinDimWert, FSVMaxDimWert, FSVSubMaxDimWert}))
        return;
    FSVDimensionEnum->Clear();
    const TStutzenTyp typ = FSVStutzenTyp->TypedValue();
    int32_t maximum = FSVMaxDimWert->TypedValue();
    if (typ == TStutzenTyp::stGewinde || typ == TStutzenTyp::stMuffe)
        maximum = std::min(maximum, 80);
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
        const tdb40::TRohrDimReihe bevorzugt = flansch && stahl ? tdb40::TRohrDimReihe::rdrReihe2 : tdb40::TRohrDimReihe::rdrReihe1;
        const bool rohrTyp = flansch || typ == TStutzenTyp::stRohr || typ == TStutzenTyp::stNutrohr;
        const TNLSide seite = FSVVerteilerSeite->TypedValue();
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
            if (auto* rohr = dynamic_cast<tdb40::TRohrDimension*>(dim); rohrTyp && rohr && rohr->Reihe() != bevorzugt && bevorzugteGibt(rohr->Wert()))
                continue;
            if (dim->Wert() < FSVMinDimWert->TypedValue() || dim->Wert() > maximum)
                continue;
            auto* item = FSVDimensionEnum->Add(dim, dim->ShortTitle());
            if (item && rot && dim->Wert() > FSVSubMaxDimWert->TypedValue())
                item->SetFontColor(TColor(255));
        }
    }
    FSVDimensionEnum->SetEnabled(FSVDimensionEnum->GetCount() > 1);
    AValid = true;
}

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
    if (FSVDimensionEnum->GetCount() == 0) {
        FSVDimension->SetTypedObject(nullptr);
        AValid = true;
        return;
    }
    if (dim && FSVDimensionEnum->Contain(dim)) {
        AValid = true;
        return;
    }
    const int32_t alt = dim ? dim->Wert() : 0;
    tdb40::TCustomDimension* best = nullptr;
    int32_t abstand = 1000000;
    for (int32_t i = 0; i < FSVDimensionEnum->GetCount(); ++i) {
        tdb40::TCustomDimension* d = FSVDimensionEnum->TypedItems(i)->GetTypedObject();
        if (d && std::abs(d->Wert() - alt) < abstand) {
            abstand = std::abs(d->Wert() - alt);
            best = d;
        }
    }
    if (!best)
        throw EAssertionFailed(QStringLiteral("Assertion fehlgeschlagen"));
    FSVDimension->SetTypedObject(best);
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
    auto* item = FSVDimensionEnum->GetItemByValue(FSVDimension->TypedObject());
    FSVDimColor->SetTypedValue(item ? item->FontColor() : TColor(0));
    AValid = true;
}

void Tk40Stutzen::ValidateReduziert(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVKammerDurchf))
        return;
    if (FSVKammerDurchf->TypedValue()) {
        if (ASender->CheckAutoMode(AValid))
            return;
        if (ASender->CheckAbort({FSVSubMaxDimWert, FSVDimension}))
            return;
        tdb40::TCustomDimension* dim = FSVDimension->TypedObject();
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
    if (FSVBlindflansch->AutoMode()) {
        FSVBlindflansch->SetTypedValue(false);
        AValid = true;
        return;
    }
    if (ASender->CheckAbort({FSVStutzenTyp, FSVArmaturExists}))
        return;
    if (FSVStutzenTyp->TypedValue() != TStutzenTyp::stFlansch || FSVArmaturExists->TypedValue())
        FSVBlindflansch->SetTypedValue(false);
    AValid = true;
}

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
        for (int32_t k = 1; k <= MaxNenndruckIndex(); ++k) {
            const auto stufe = tdb40::TNenndruckTyp(k);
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
    TNenndruckTyp stufe = TNenndruckTyp::pnNone;
    if (FSVStutzenTyp->TypedValue() == TStutzenTyp::stFlansch) {
        if (auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>()) {
            tdb40::TSVVerwendung* verwendung = verteiler->GetSVVerwendung();
            if (ASender->CheckAbort(verwendung))
                return;
            const tdb40::TVerwendung v = verwendung ? verwendung->TypedValue() : tdb40::TVerwendung::veNone;
            stufe = v == tdb40::TVerwendung::veSanitaer || v == tdb40::TVerwendung::veSanitaerFix ? TNenndruckTyp::pn16
                                                                                                   : TNenndruckTyp::pn06;
        }
    }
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
    if (FSVNenndruck->AutoMode())
        FSVNenndruck->SetTypedValue(FSVDefaultNenndruck->TypedValue());
    if (FSVStutzenTyp->TypedValue() == TStutzenTyp::stFlansch && !FSVNenndruckEnum->Contain(FSVNenndruck->TypedValue())) {
        if (FSVNenndruckEnum->GetCount() == 0) {
            // Named by the highest stage this nozzle's list can hold: under atKP7 that is PN16.
            Ik40Product* product = ProductOrNil();
            const double druck = product ? product->GetSVBetriebsdruck()->TypedValue() : 0.0;
            const QString hoechste = QStringLiteral("PN") + QString::number(int(tdb40::NenndruckWert(TNenndruckTyp(MaxNenndruckIndex()))));
            FSVNenndruck->StrictError(u"Der Betriebsdruck von %.0f bar übersteigt den maximal möglichen Nenndruck von %s",
                                      {druck, hoechste});
        } else {
            const TNenndruckTyp neu = FSVNenndruckEnum->GetTypedValue(0);
            const TNenndruckTyp alt = FSVNenndruck->TypedCurrentValue();
            FSVNenndruck->SetTypedValue(neu);
            if (alt != TNenndruckTyp::pnNone)
                FSVNenndruck->Question(u"Der Nenndruck muss von %s auf %s gesetzt werden.",
                                       {tdb40::NenndruckText(alt), tdb40::NenndruckText(neu)});
        }
    }
    AValid = true;
}

// -- chamber assignment

void Tk40Stutzen::ValidateKammerIndexEnum(TNLSuperValue* ASender, bool& AValid)
{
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
            if (!kammer)
                continue;
            if (ASender->CheckAbort({kammer->GetSVKammerName(), kammer->GetSVKammerColor()}))
                return;
            auto* item = FSVKammerIndexEnum->Add(i, kammer->GetSVKammerName()->TypedValue());
            if (item)
                item->SetFontColor(kammer->GetSVKammerColor()->TypedValue());
        }
    }
    FSVKammerIndexEnum->SetEnabled(FSVKammerIndexEnum->GetCount() > 1);
    AValid = true;
}

void Tk40Stutzen::ValidateKammerIndex(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVKammerIndexEnum))
        return;
    if (FSVKammerIndexEnum->GetCount() > 0) {
        if (!FSVKammerIndexEnum->Contain(FSVKammerIndex->TypedValue())) {
            const int32_t neu = FSVKammerIndexEnum->GetTypedValue(0);
            FSVKammerIndex->SetTypedValue(neu);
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
        if (auto* node = dynamic_cast<TNLCustomNode*>(kammer))
            FSVKammerIndex->SetTypedValue(node->Index());
    }
    AValid = true;
}

void Tk40Stutzen::ValidateKammerColor(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    Ik40Kammer* kammer = nullptr;
    if (!ValidGetAnschlussKammerIntf(kammer))
        return;
    if (kammer) {
        if (ASender->CheckAbort({kammer->GetSVKammerColor(), FSVKammerIndex}))
            return;
        FSVKammerColor->SetTypedValue(kammer->GetSVKammerColor()->TypedValue());
    }
    AValid = true;
}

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
            durchf = index < liste->Count() - 1;
        }
        break;
    default:
        break;
    }
    FSVKammerDurchf->SetTypedValue(durchf);
    AValid = true;
}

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
    const TNLSide ende = x < l / 2 ? TNLSide::Left : TNLSide::Right;
    int32_t kammerIndex = 0;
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
    if (auto* dk = dynamic_cast<Ik40AbschnKammerEndeEndbodenVerDK*>(kammerEnde)) {
        if (ASender->CheckAbort({dk->GetSVIsDKVerschluss(), dk->GetSVAbstandEndbodenverschluss()}))
            return;
        if (dk->GetSVIsDKVerschluss()->TypedValue()) {
            const double abstand = ende == TNLSide::Left ? x : l - x;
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
    auto zeilen = [&m](TNLPoint3D x, TNLPoint3D y, TNLPoint3D z, TNLPoint3D o) {
        m.m11 = x.X, m.m12 = x.Y, m.m13 = x.Z, m.m14 = 0;
        m.m21 = y.X, m.m22 = y.Y, m.m23 = y.Z, m.m24 = 0;
        m.m31 = z.X, m.m32 = z.Y, m.m33 = z.Z, m.m34 = 0;
        m.m41 = o.X, m.m42 = o.Y, m.m43 = o.Z, m.m44 = 1;
    };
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
    FSVRefMat->SetTypedValue(m);
    AValid = true;
}

void Tk40Stutzen::ValidateRelX(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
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
    const double f = std::numbers::pi / 180;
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
    FSVAbsLoc->SetTypedValue(FSVRelLoc->TypedValue() * FSVRefMat->TypedValue());
    AValid = true;
}

void Tk40Stutzen::ValidateAbsMat(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort({FSVRefMat, FSVRotMat, FSVAbsLoc}))
        return;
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
    if (Ik40Product* product = ProductOrNil(); product && (seite == TNLSide::Above || seite == TNLSide::Under)) {
        if (ASender->CheckAbort({product->GetSVKammerBreite(), product->GetSVIsolierDicke(), FSVRelY}))
            return;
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
    FSVAbstIsoHinten->SetTypedValue(FSVAbstIsoVorne->TypedValue() - 2 * FSVRelY->TypedValue());
    AValid = true;
}

// -- connection values and aggregates

void Tk40Stutzen::CopyFromAnschluss(TNLSuperValue* ASender, bool& AValid, TNLSVDouble* (Tk40StuAnschluss::*AValue)() const)
{
    if (SetFromOutside(ASender, AValid))
        return;
    if (ASender->CheckAbort(FSVAnschlussSegment))
        return;
    auto* ziel = static_cast<TNLSVDouble*>(ASender);
    if (Tk40StuAnschluss* anschluss = AnschlussSegment()) {
        TNLSVDouble* input = (anschluss->*AValue)();
        if (ASender->CheckAbort(input))
            return;
        ziel->SetTypedValue(input->TypedValue());
        AValid = true;
        return;
    }
    if (ASender->CheckAbort(AValid))
        return;
    ziel->SetTypedValue(0);
    AValid = true;
}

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

void Tk40Stutzen::ValidateAnschlussAusladung(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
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
    FSVAnschlussAusladung->SetTypedValue(a);
    AValid = true;
}

bool Tk40Stutzen::IterateValidSegment(const std::function<void(Tk40StutzenSegment*, bool&)>& AMethode)
{
    for (int32_t i = 0; i < cStutzenSegmentCount; ++i) {
        auto* value = static_cast<TNLObjectSuperValue*>(GetSegmentSuperValue(i));
        if (value->IsInvalid())
            return false;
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
    AErgebnis = 0;
    bool wartet = false;
    const bool ganz = AStutzen->IterateValidSegment([&](Tk40StutzenSegment* ASegment, bool& AAbort) {
        if (!AStep(ASegment, AErgebnis)) {
            wartet = true;
            AAbort = true;
        }
    });
    return ganz && !wartet;
}

} // namespace

void Tk40Stutzen::ValidateMaxDurchm(TNLSuperValue* ASender, bool& AValid)
{
    if (SetFromOutside(ASender, AValid))
        return;
    double m = 0;
    if (!SegmentSumme(this, ASender, m, [ASender](Tk40StutzenSegment* s, double& AM) {
            if (ASender->CheckAbort({s->SVDurchmA(), s->SVDurchmB()}))
                return false;
            AM = std::max({AM, s->SVDurchmA()->TypedValue(), s->SVDurchmB()->TypedValue()});
            return true;
        }))
        return;
    FSVMaxDurchm->SetTypedValue(m);
    AValid = true;
}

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

double Tk40Stutzen::GetDurchmBeiHoehe(double AHoehe) const
{
    double start = 0;
    for (int32_t i = 0; i < 5; ++i) {
        auto* segment = dynamic_cast<Tk40StutzenSegment*>(GetItem(i));
        if (!segment)
            continue;
        const double laenge = segment->SVDistanceAB()->TypedValue();
        if (AHoehe > start + laenge) {
            start += laenge;
            continue;
        }
        return segment->GetDurchmBeiHoehe(AHoehe - start);
    }
    return 0;
}

void Tk40Stutzen::ValidateStutzenNr(TNLSuperValue* ASender, bool& AValid)
{
    const bool eigeneListe = FListMode == tdb40::Tk40StutzenListMode::Extra || FListMode == tdb40::Tk40StutzenListMode::Auto;
    Ik40Abschnitt* abschnitt = eigeneListe ? FindParentIntfOrNil<Ik40Abschnitt>() : nullptr;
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
    if (ASender->CheckAbort(vorher))
        return;
    FSVStutzenNr->SetTypedValue(vorher->TypedValue() + 1);
    AValid = true;
}

// -- segment slots

void Tk40Stutzen::SetSegmentClass(TNLSuperValue* ASender, const TypeInfo* AClass)
{
    static_cast<TNLObjectSuperValue*>(ASender)->SetObjectClass(AClass);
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
    if (ASender->CheckAbort(FSVVerteilerSeite))
        return;
    TVerteilerTyp typ = TVerteilerTyp::vtNone;
    if (!product->ValidGetVerteilerTyp(typ))
        return;
    const bool hys = product->GetProductTyp() == tdb40::Tk40ProductTyp::HYS;
    const TypeInfo* cls = nullptr;
    if (IsStirnSeite(FSVVerteilerSeite->TypedValue())) {
        switch (typ) {
        case TVerteilerTyp::vtEinkammer:
            cls = &TypeOf<Tk40VierkantStirnStuAnschluss>();
            break;
        case TVerteilerTyp::vtRundrohr:
            if (ASender->CheckAbort(FSVStutzenTyp))
                return;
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

void Tk40Stutzen::ValidateBogenSegment(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVBogenMode))
        return;
    SetSegmentClass(ASender, FSVBogenMode->TypedValue() != tdb40::Tk40BogenMode::None ? &TypeOf<Tk40BogenSegment>() : nullptr);
    AValid = true;
}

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
        const bool mitReduzierung = stutzenTyp >= int32_t(TStutzenTyp::stFlansch) && stutzenTyp <= int32_t(TStutzenTyp::stMuffe);
        if (mitReduzierung && (typ == TVerteilerTyp::vtTypQ || typ == TVerteilerTyp::vtRundrohrQ) && FSVReduziert->TypedValue())
            cls = &TypeOf<Tk40VierkantPostReduzierSegment>();
    }
    SetSegmentClass(ASender, cls);
    AValid = true;
}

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
    case TStutzenTyp::stNone:
    case TStutzenTyp::stLosflansch:
    case TStutzenTyp::stNutrohr:
    case TStutzenTyp::stBohrung:
    case TStutzenTyp::stObsoletWinkelstelle:
    case TStutzenTyp::stEndAbstand:
        break;
    default:
        throw EAssertionFailed(QStringLiteral("Assertion fehlgeschlagen"));
    }
    SetSegmentClass(ASender, cls);
    AValid = true;
}

void Tk40Stutzen::ValidateArmaturSegment(TNLSuperValue* ASender, bool& AValid)
{
    SetSegmentClass(ASender, nullptr);
    AValid = true;
}

// -- bend

QString Tk40Stutzen::BogenModeText(tdb40::Tk40BogenMode AMode, TNLSide ASide)
{
    using tdb40::Tk40BogenMode;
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
    return {};
}

QString Tk40Stutzen::GetBogenModeText() const { return BogenModeText(FSVBogenMode->TypedValue(), FSVVerteilerSeite->TypedValue()); }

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
            if (ASender->CheckAbort(FSVVerteilerSeite))
                return;
            alle = true;
            break;
        default:
            break;
        }
    }
    const TNLSide seite = FSVVerteilerSeite->TypedValue();
    FSVBogenModeEnum->Clear();
    FSVBogenModeEnum->Add(Tk40BogenMode::None, BogenModeText(Tk40BogenMode::None, seite));
    if (alle)
        for (Tk40BogenMode mode : {Tk40BogenMode::C0, Tk40BogenMode::C90, Tk40BogenMode::C180, Tk40BogenMode::C270})
            FSVBogenModeEnum->Add(mode, BogenModeText(mode, seite));
    AValid = true;
}

void Tk40Stutzen::ValidateBogenMode(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVBogenModeEnum))
        return;
    if (FSVBogenMode->AutoMode()) {
        FSVBogenMode->SetTypedValue(tdb40::Tk40BogenMode::None);
        AValid = true;
        return;
    }
    AValid = FSVBogenModeEnum->ValidateContain(FSVBogenMode, true);
}

// -- accessors

bool Tk40Stutzen::ValidGetKammerIntf(int32_t AKammerIndex, Ik40Kammer*& AKammer) const
{
    AKammer = nullptr;
    Ik40Product* product = ProductOrNil();
    if (!product)
        return true;
    // A chamber index the product no longer has (its chambers were just reduced) names none
    // rather than reading past the chamber list.
    if (AKammerIndex < -1 || AKammerIndex >= product->GetSVKammerList()->Count())
        return true;
    return product->ValidGetKammerIntf(AKammerIndex, AKammer);
}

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

bool Tk40Stutzen::ValidGetAnschlussSegmentIntf(Ik40StuAnschluss*& ASegment) const { return SegmentIntfOf(FSVAnschlussSegment, ASegment); }
bool Tk40Stutzen::ValidGetPreReduzierSegmentIntf(Ik40ReduzierungSegment*& ASegment) const { return SegmentIntfOf(FSVPreReduzierSegment, ASegment); }
bool Tk40Stutzen::ValidGetBogenSegmentIntf(Ik40BogenSegment*& ASegment) const { return SegmentIntfOf(FSVBogenSegment, ASegment); }
bool Tk40Stutzen::ValidGetPostReduzierSegmentIntf(Ik40ReduzierungSegment*& ASegment) const { return SegmentIntfOf(FSVPostReduzierSegment, ASegment); }
bool Tk40Stutzen::ValidGetAbschlussSegmentIntf(Ik40StuAbschluss*& AAbschluss) const { return SegmentIntfOf(FSVAbschlussSegment, AAbschluss); }
bool Tk40Stutzen::ValidGetArmaturSegmentIntf(Ik40ArmaturSegment*& ASegment) const { return SegmentIntfOf(FSVArmaturSegment, ASegment); }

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
    if (!ValidGetAufsatzKammerIndex(index))
        return false;
    return ValidGetKammerIntf(index, AKammer);
}








bool Tk40Stutzen::ValidGetAufsatzKammerIndex(int32_t& AKammerIndex) const
{
    AKammerIndex = -1;
    if (FSVVerteilerSeite->IsInvalid())
        return false;
    switch (FSVVerteilerSeite->TypedValue()) {
    case TNLSide::Above:
        AKammerIndex = 0;
        return true;
    case TNLSide::Under: {
        Ik40Product* product = ProductOrNil();
        if (!product) {
            AKammerIndex = 0;
            return true;
        }
        if (product->GetSVKammerCount()->IsInvalid())
            return false;
        AKammerIndex = product->GetSVKammerCount()->TypedValue() - 1;
        return true;
    }
    default:
        return ValidGetAnschlussKammerIndex(AKammerIndex);
    }
}

bool Tk40Stutzen::ValidGetAnschlussBohrung(Tk40Bohrung*& ABohrung) const
{
    ABohrung = nullptr;
    if (FSVAnschlussSegment->IsInvalid())
        return false;
    Tk40StuAnschluss* anschluss = AnschlussSegment();
    if (!anschluss)
        return true;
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
    if (liste && liste->IsValid() && (AKammerIndex < 0 || AKammerIndex >= liste->Count()))
        return true;
    return abschnitt->ValidGetAbschnKammerIntf(AKammerIndex, AAbschnKammer);
}

bool Tk40Stutzen::ValidGetAnschlussAbschnKammerIntf(Ik40AbschnKammer*& AAbschnKammer) const
{
    AAbschnKammer = nullptr;
    int32_t index = -1;
    return ValidGetAnschlussKammerIndex(index) && ValidGetAbschnKammerIntf(index, AAbschnKammer);
}

bool Tk40Stutzen::ValidGetAufsatzAbschnKammerIntf(Ik40AbschnKammer*& AAbschnKammer) const
{
    AAbschnKammer = nullptr;
    int32_t index = -1;
    return ValidGetAufsatzKammerIndex(index) && ValidGetAbschnKammerIntf(index, AAbschnKammer);
}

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
    AEnde = ende;
    return true;
}

bool Tk40Stutzen::ValidGetAbschnKammerEndeEndbodenIntf(Ik40AbschnKammerEndeEndboden*& AEnde) const
{
    AEnde = nullptr;
    Ik40AbschnKammerEnde* ende = nullptr;
    if (!ValidGetAbschnKammerEndeIntf(ende))
        return false;
    AEnde = dynamic_cast<Ik40AbschnKammerEndeEndboden*>(ende);
    return true;
}

bool Tk40Stutzen::ValidGetHuelseDurchm(int32_t AKammerIndex, double& ADurchm) const
{
    ADurchm = 0;
    if (FSVAnschlussSegment->IsInvalid())
        return false;
    Tk40StuAnschluss* anschluss = AnschlussSegment();
    return !anschluss || anschluss->ValidGetHuelseDurchm(AKammerIndex, ADurchm);
}

bool Tk40Stutzen::ValidGetHuelseMaxDurchm(double& ADurchm) const
{
    ADurchm = 0;
    if (FSVAnschlussSegment->IsInvalid())
        return false;
    Tk40StuAnschluss* anschluss = AnschlussSegment();
    return anschluss && anschluss->ValidGetHuelseMaxDurchm(ADurchm);
}

bool Tk40Stutzen::IterateBohrung(const Tk40BohrungMethod& AMethod)
{
    Tk40StuAnschluss* anschluss = AnschlussSegment();
    return anschluss && anschluss->IterateBohrung(AMethod);
}

namespace {

/// Hands each bore of the connection on with its nozzle.
struct StutzenBohrungSchritt {
    Tk40Stutzen* Stutzen;
    const Tk40StutzenBohrungMethod& Method;
    void Visit(Tk40Bohrung* ABohrung, bool& AAbort) { Method(Stutzen, ABohrung, AAbort); }
};

} // namespace

bool Tk40Stutzen::IterateStutzenBohrung(const Tk40StutzenBohrungMethod& AMethod)
{
    Tk40StuAnschluss* anschluss = AnschlussSegment();
    if (!anschluss)
        return false;
    StutzenBohrungSchritt schritt{this, AMethod};
    return anschluss->IterateBohrung(Tk40BohrungMethod(&schritt, &StutzenBohrungSchritt::Visit));
}

// -- texts

QString Tk40Stutzen::GetNenndruckText() const
{
    if (FSVStutzenTyp->TypedValue() != TStutzenTyp::stFlansch)
        return {};
    return tdb40::NenndruckText(FSVNenndruck->TypedValue());
}


// -- names, texts and grid cells

namespace {

/// The single side letters of the printed nozzle tables, in side order.
QString SideLetter(TNLSide ASide)
{
    static const char16_t* const kLetters[] = {u"O", u"U", u"V", u"H", u"L", u"R"};
    const auto i = size_t(ASide);
    return i < std::size(kLetters) ? QString::fromUtf16(kLetters[i]) : QString();
}

QString BoolText(bool AValue) { return AValue ? QStringLiteral("True") : QStringLiteral("False"); }

bool IsFlanschTyp(TStutzenTyp ATyp) { return ATyp == TStutzenTyp::stFlansch || ATyp == TStutzenTyp::stLosflansch; }

/// The cell colour of a height against its minimum: red below, blue above, else unchanged.
void HoeheColor(double AIst, double AMin, tdb40::Tk40CellStyle& AStyle)
{
    const int c = CompareValue(AIst, AMin);
    if (c < 0)
        AStyle.TextColor = TColor(255);
    else if (c > 0)
        AStyle.TextColor = TColor(0xFF0000);
}

} // namespace

QString Tk40Stutzen::GetNameShort() const { return QStringLiteral("Stu."); }
QString Tk40Stutzen::GetNameLong() const { return QStringLiteral("Stutzen"); }

QString Tk40Stutzen::GetCaptionSuffixShort() const
{
    return Format(u" %s (%s)", {GetStutzenNrText(), tdb40::SideShortText(FSVVerteilerSeite->TypedValue())});
}

QString Tk40Stutzen::GetCaptionSuffixLong() const
{
    return Format(u" %s (%s)", {GetStutzenNrText(), tdb40::SideText(FSVVerteilerSeite->TypedValue())});
}

QString Tk40Stutzen::GetCaptionShort() const { return GetNameShort() + GetCaptionSuffixShort(); }
QString Tk40Stutzen::GetCaptionLong() const { return GetNameLong() + GetCaptionSuffixLong(); }

QString Tk40Stutzen::GetName()
{
    return Format(u"%d. %s-Stutzen", {Index() + 1, tdb40::StutzenListModeText(FListMode)});
}

QString Tk40Stutzen::GetStutzenName()
{
    if (tdb40::TAutoStutzenDef* def = AutoStutzenDef())
        return u' ' + def->GetName();
    return GetName();
}

int32_t Tk40Stutzen::GetKammerBrushID() const { return FSVKammerIndex->TypedValue() + 1000; }

QString Tk40Stutzen::GetStutzenNrText() const
{
    const int32_t nr = FSVStutzenNr->TypedValue();
    return nr < 1 ? QString() : QString::number(nr);
}

QString Tk40Stutzen::GetVerteilerSeiteText() const { return tdb40::SideText(FSVVerteilerSeite->TypedValue()); }
QString Tk40Stutzen::GetVerteilerSeiteShortText() const { return GetVerteilerSeiteText(); }
QString Tk40Stutzen::GetVerteilerSeiteAutoText() const { return BoolText(FSVVerteilerSeite->AutoMode()); }
QString Tk40Stutzen::GetStutzenTypText() const { return tdb40::StutzenTypText(FSVStutzenTyp->TypedValue()); }
QString Tk40Stutzen::GetStutzenTypShortText() const { return tdb40::StutzenTypShortText(FSVStutzenTyp->TypedValue()); }

QString Tk40Stutzen::GetDimensionText() const
{
    tdb40::TCustomDimension* dim = FSVDimension->TypedObject();
    return dim ? dim->ShortTitle() : QString();
}

QString Tk40Stutzen::ShortDimensionText() const
{
    QString text = GetDimensionText();
    text.replace(QStringLiteral("1/4"), QStringLiteral("¼"));
    text.replace(QStringLiteral("1/2"), QStringLiteral("½"));
    text.replace(QStringLiteral("3/4"), QStringLiteral("¾"));
    text.remove(u' ');
    return text;
}

QString Tk40Stutzen::GetAnschlussDurchmText() const { return Format(u"%.1f", {FSVAnschlussDurchm->TypedValue()}); }

QString Tk40Stutzen::GetNenndruckShortText() const
{
    if (FSVStutzenTyp->TypedValue() != TStutzenTyp::stFlansch)
        return {};
    return tdb40::NenndruckShortText(FSVNenndruck->TypedValue());
}

QString Tk40Stutzen::GetArmaturText() const
{
    Tk40ArmaturSegment* armatur = ArmaturSegment();
    return armatur ? armatur->GetArmaturText() : QString();
}

QString Tk40Stutzen::GetArmaturShortText() const
{
    Tk40ArmaturSegment* armatur = ArmaturSegment();
    return armatur ? armatur->GetArmaturShortText() : QString();
}

void Tk40Stutzen::SetArmaturText(const QString& AText)
{
    if (Tk40ArmaturSegment* armatur = ArmaturSegment())
        armatur->SetArmaturText(AText);
}

QString Tk40Stutzen::ArmaturBeschr() const
{
    Tk40ArmaturSegment* armatur = ArmaturSegment();
    return armatur ? armatur->Description() : QString();
}

void Tk40Stutzen::SetArmaturBeschr(const QString& AText)
{
    if (Tk40ArmaturSegment* armatur = ArmaturSegment())
        armatur->SetDescription(AText);
}

TNLSuperValue* Tk40Stutzen::GetSVCustomArmaturEnum() const
{
    Tk40ArmaturSegment* armatur = ArmaturSegment();
    return armatur ? armatur->GetSVCustomArmaturEnum() : nullptr;
}

TNLSuperValue* Tk40Stutzen::GetSVCustomArmatur() const
{
    Tk40ArmaturSegment* armatur = ArmaturSegment();
    return armatur ? armatur->GetSVCustomArmatur() : nullptr;
}

QString Tk40Stutzen::GetSollHoeheText() const { return Format(u"%.0f", {FSVSollHoehe->TypedValue()}); }
QString Tk40Stutzen::GetIstHoeheText() const { return Format(u"%.0f", {FSVIstHoehe->TypedValue()}); }
QString Tk40Stutzen::GetSollHoeheAutoText() const { return BoolText(FSVSollHoehe->AutoMode()); }

QString Tk40Stutzen::GetSpindelHoheText() const
{
    if (!IsArmaturExists())
        return {};
    return Format(u"%.0f", {FSVIstSpindelHoehe->TypedValue()});
}

QString Tk40Stutzen::GetKammerIndexText() const
{
    if (FSVStutzenTyp->TypedValue() == TStutzenTyp::stEndAbstand)
        return {};
    Ik40Kammer* kammer = nullptr;
    if (!ValidGetAnschlussKammerIntf(kammer) || !kammer)
        return {};
    return kammer->GetSVKammerName()->TypedValue();
}

QString Tk40Stutzen::GetKammerIndexShortText() const
{
    if (FSVStutzenTyp->TypedValue() == TStutzenTyp::stEndAbstand)
        return {};
    Ik40Kammer* kammer = nullptr;
    if (!ValidGetAnschlussKammerIntf(kammer) || !kammer)
        return {};
    return kammer->GetSVKammerShortName()->TypedValue();
}

QString Tk40Stutzen::GetAbstandText() const { return {}; }
QString Tk40Stutzen::GetRelAlignLaengsText() const { return {}; }
QString Tk40Stutzen::GetRelPosOffLaengsText() const { return {}; }

QString Tk40Stutzen::GetCellText(tdb40::Tk40StutzenColumnTyp AColumn)
{
    using C = tdb40::Tk40StutzenColumnTyp;
    switch (AColumn) {
    case C::Name:
        return GetStutzenName();
    case C::StutzenTyp:
        return GetStutzenTypText();
    case C::Dimension:
        return GetDimensionText();
    case C::Nenndruck:
        return GetNenndruckText();
    case C::Armatur:
        return GetArmaturText();
    case C::Spindelhoehe:
        return GetSpindelHoheText();
    case C::Hoehe:
        return GetIstHoeheText();
    case C::KammerIndex:
        return GetKammerIndexText();
    case C::Abstand:
        return GetAbstandText();
    case C::VerteilerSeite:
        return GetVerteilerSeiteText();
    case C::Ausrichtung:
        return GetRelAlignLaengsText();
    case C::PosOffset:
        return GetRelPosOffLaengsText();
    case C::ArmaturBeschr:
        return ArmaturBeschr();
    case C::BogenMode:
        return GetBogenModeText();
    case C::None:
    case C::Ausladung:
        break;
    }
    return {};
}

bool Tk40Stutzen::GetCellEnabled(tdb40::Tk40StutzenColumnTyp AColumn) const
{
    using C = tdb40::Tk40StutzenColumnTyp;
    const TStutzenTyp typ = FSVStutzenTyp->TypedValue();
    switch (AColumn) {
    case C::None:
    case C::Name:
        return false;
    case C::Nenndruck:
        return IsFlanschTyp(typ);
    case C::Armatur:
    case C::ArmaturBeschr: {
        if (!IsFlanschTyp(typ) && typ != TStutzenTyp::stGewinde && typ != TStutzenTyp::stPressfitting)
            return false;
        Ik40Product* product = ProductOrNil();
        return product && product->GetSVArmaturEnabled()->TypedValue();
    }
    case C::Spindelhoehe:
        return FSVArmaturExists->TypedValue();
    case C::StutzenTyp:
    case C::Dimension:
    case C::Hoehe:
    case C::KammerIndex:
    case C::Abstand:
    case C::VerteilerSeite:
    case C::Ausrichtung:
    case C::PosOffset:
    case C::Ausladung:
    case C::BogenMode:
        return true;
    }
    return false;
}

TNLSuperValue* Tk40Stutzen::GetCellSuperValue(tdb40::Tk40StutzenColumnTyp AColumn) const
{
    using C = tdb40::Tk40StutzenColumnTyp;
    switch (AColumn) {
    case C::StutzenTyp:
        return FSVStutzenTyp;
    case C::Dimension:
        return FSVDimension;
    case C::Nenndruck:
        return FSVNenndruck;
    case C::Spindelhoehe:
        return FSVIstSpindelHoehe;
    case C::Hoehe:
        return FSVIstHoehe;
    case C::KammerIndex:
        return FSVKammerIndex;
    case C::VerteilerSeite:
        return FSVVerteilerSeite;
    case C::BogenMode:
        return FSVBogenMode;
    default:
        return nullptr;
    }
}

TNLEnumSuperValue* Tk40Stutzen::GetCellEnumSuperValue(tdb40::Tk40StutzenColumnTyp AColumn) const
{
    using C = tdb40::Tk40StutzenColumnTyp;
    switch (AColumn) {
    case C::StutzenTyp:
        return FSVStutzenTypEnum;
    case C::Dimension:
        return FSVDimensionEnum;
    case C::Nenndruck:
        return FSVNenndruckEnum;
    case C::Armatur: {
        Tk40ArmaturSegment* armatur = ArmaturSegment();
        return armatur ? armatur->GetSVCustomArmaturEnum() : nullptr;
    }
    case C::Spindelhoehe:
        return FSVDefaultSpindelHoeheEnum;
    case C::Hoehe:
        return FSVDefaultStutzenHoeheEnum;
    case C::KammerIndex:
        return FSVKammerIndexEnum;
    case C::BogenMode:
        return FSVBogenModeEnum;
    default:
        return nullptr;
    }
}

namespace {

/// The value whose automatic mode a grid column shows and sets; none for the others.
TNLSuperValue* AutoModeValueOf(const Tk40Stutzen& AStutzen, tdb40::Tk40StutzenColumnTyp AColumn)
{
    using C = tdb40::Tk40StutzenColumnTyp;
    switch (AColumn) {
    case C::StutzenTyp:
        return AStutzen.SVStutzenTyp();
    case C::Dimension:
        return AStutzen.SVDimension();
    case C::Nenndruck:
        return AStutzen.SVNenndruck();
    case C::Armatur:
        return AStutzen.GetSVCustomArmatur();
    case C::Spindelhoehe:
        return AStutzen.SVSollSpindelHoehe();
    case C::Hoehe:
        return AStutzen.SVSollHoehe();
    case C::KammerIndex:
        return AStutzen.SVKammerIndex();
    case C::VerteilerSeite:
        return AStutzen.SVVerteilerSeite();
    default:
        return nullptr;
    }
}

} // namespace

bool Tk40Stutzen::GetCellAutoMode(tdb40::Tk40StutzenColumnTyp AColumn) const
{
    TNLSuperValue* value = AutoModeValueOf(*this, AColumn);
    return value && value->AutoMode();
}

void Tk40Stutzen::SetCellAutoMode(tdb40::Tk40StutzenColumnTyp AColumn, bool AValue)
{
    if (TNLSuperValue* value = AutoModeValueOf(*this, AColumn))
        value->SetAutoMode(AValue);
}

tdb40::Tk40CellStyle Tk40Stutzen::GetCellStyle(tdb40::Tk40StutzenColumnTyp AColumn) const
{
    tdb40::Tk40CellStyle style;
    if (!GetCellAutoMode(AColumn))
        style.TextStyle.Include(TFontStyle::fsBold);
    if (GetCellEnabled(AColumn)) {
        style.TextColor = TColor(0);
        style.BKColor = TColor(0xFFFFFF);
    } else {
        style.TextColor = TColor(0x808080);
        style.BKColor = TColor(0xF0F0F0);
    }
    if (AColumn == tdb40::Tk40StutzenColumnTyp::Spindelhoehe && IsArmaturExists())
        HoeheColor(FSVIstSpindelHoehe->TypedValue(), FSVMinSpindelHoehe->TypedValue(), style);
    else if (AColumn == tdb40::Tk40StutzenColumnTyp::Hoehe)
        HoeheColor(FSVIstHoehe->TypedValue(), FSVMinHoehe->TypedValue(), style);
    return style;
}

QString Tk40Stutzen::GetDocCellText(tdb40::Tk40DocStuColTyp AColumn) const
{
    using D = tdb40::Tk40DocStuColTyp;
    switch (AColumn) {
    case D::Seite:
        return SideLetter(FSVVerteilerSeite->TypedValue());
    case D::Index:
        return GetStutzenNrText();
    case D::StuTyp:
        return GetStutzenTypShortText();
    case D::Dimension:
        return GetDimensionText();
    case D::AnschlussDurchm:
        return GetAnschlussDurchmText();
    case D::Nenndruck:
        return GetNenndruckShortText();
    case D::Armatur:
        return GetArmaturShortText();
    case D::Laenge:
        return GetIstHoeheText();
    case D::SpindelHoehe:
        return GetSpindelHoheText();
    case D::Kammer:
        return GetKammerIndexShortText();
    case D::Abstand:
        return GetAbstandText();
    case D::None:
    case D::Ausladung:
        break;
    }
    return {};
}

// -- drawing, 3-D model, chamber cut-outs

namespace {

/// A placement value of a segment by its property name; none without such a value.
tdb40::Tk40SVPosition3D* SegmentPosition(TNLCustomNode* ASegment, QStringView AName)
{
    if (!ASegment || !ASegment->ClassType().FindProperty(AName))
        return nullptr;
    return dynamic_cast<tdb40::Tk40SVPosition3D*>(ASegment->GetSuperValue(AName.toString()));
}

/// The font style of a dimension by its value against the minimum: 4 below, 3 equal, 5 above.
int32_t MassFont(double AIst, double AMin)
{
    const int c = CompareValue(AIst, AMin);
    return c < 0 ? 4 : (c == 0 ? 3 : 5);
}

} // namespace

void Tk40Stutzen::MakeGraphic2D(tdb40::Tk40GraphicData2D& AGraphicData)
{
    doMakeGraphic2DDeep(AGraphicData);
    doMakeGraphic2DSegmente(AGraphicData);
    doMakeGraphic2DHiddenLines(AGraphicData);
    doMakeGraphic2DMeasure(AGraphicData);
    doMakeGraphic2DSelection(AGraphicData);
}

void Tk40Stutzen::doMakeGraphic2DDeep(tdb40::Tk40GraphicData2D& AData)
{
    double deep = 0;
    switch (AData.Sight) {
    case TNLSight::Above:
        deep = FSVAbsZ->TypedValue();
        break;
    case TNLSight::Under:
        deep = -FSVAbsZ->TypedValue();
        break;
    case TNLSight::Front:
        deep = -FSVAbsY->TypedValue();
        break;
    default:
        return;
    }
    const auto d = int32_t(std::lround(deep));
    if (AData.Stutzen)
        AData.Stutzen->SetDeep(d);
    if (AData.Armatur)
        AData.Armatur->SetDeep(d);
}

void Tk40Stutzen::doMakeGraphic2DSegmente(tdb40::Tk40GraphicData2D& AData)
{
    for (int32_t i = 0; i < cStutzenSegmentCount; ++i)
        if (auto* segment = dynamic_cast<Tk40StutzenSegment*>(GetItem(i)))
            segment->MakeGraphic2D(AData);
}

void Tk40Stutzen::doMakeGraphic2DHiddenLines(tdb40::Tk40GraphicData2D& AData)
{
    if (!AData.Stutzen || !AData.Parts.Contains(tdb40::Tk40GraphicPart::HiddenLines))
        return;
    const TNLSide seite = FSVVerteilerSeite->TypedValue();
    const bool abgewandt = (seite == TNLSide::Behind && AData.Sight == TNLSight::Front)
        || (seite == TNLSide::Above && AData.Sight == TNLSight::Under) || (seite == TNLSide::Under && AData.Sight == TNLSight::Above);
    if (!abgewandt)
        return;
    auto* kopie = dynamic_cast<TNLGraphicGroup*>(TNLIO::Clone(AData.Stutzen));
    if (!kopie)
        return;
    Ik40KammerList* kammern = nullptr;
    if (Ik40Product* product = ProductOrNil(); product && product->ValidGetKammerListIntf(kammern) && kammern) {
        if (AData.Sight == TNLSight::Above)
            kopie->ChangeDeep(kammern->GetSVHoehe()->TypedValue(), -1);
        else if (AData.Sight == TNLSight::Under)
            kopie->ChangeDeep(-kammern->GetSVHoehe()->TypedValue(), -1);
        else
            kopie->ChangeDeep(kammern->GetSVMaxBreite()->TypedValue(), -1);
    }
    kopie->IterateGroup([](TNLGraphicGroup* AGroup) {
        AGroup->SetPenID(5);
        AGroup->SetBrushID(1);
    });
    AData.Stutzen->Add(kopie);
}

void Tk40Stutzen::doMakeGraphic2DMeasure(tdb40::Tk40GraphicData2D& AData)
{
    if (!AData.Measure)
        return;
    TNLGraphicGroup* group = AData.Measure->AddGroup();
    const TNLPoint3D p0 = FSVAbsLoc->TypedValue();
    TNLPoint3D pc = p0;
    if (tdb40::Tk40SVPosition3D* c = SegmentPosition(BogenSegment(), u"SVPositionC"))
        pc = c->TypedValue().Basis;
    TNLPoint3D pb = p0;
    TNLVector3D nb(0, 0, 1, 0);
    if (Tk40StuAbschluss* abschluss = AbschlussSegment()) {
        pb = abschluss->SVPositionB()->TypedValue().Basis;
        nb = abschluss->SVPositionB()->TypedValue().Normale;
    }
    Tk40ArmaturSegment* armatur = ArmaturSegment();
    const bool mitArmatur = armatur && armatur->SVExists()->TypedValue();
    TNLPoint3D va = pb, vb = pb;
    if (mitArmatur) {
        va = armatur->SVPositionA()->TypedValue().Basis;
        vb = armatur->SVPositionB()->TypedValue().Basis;
    }
    TNLPoint3D vm((va.X + vb.X) / 2, (va.Y + vb.Y) / 2, (va.Z + vb.Z) / 2);
    const double a = AnschlussSegment() ? AnschlussSegment()->SVDurchmB()->TypedValue() / 2 + 0.5 : 0.0;
    const double b = AbschlussSegment() ? AbschlussSegment()->SVDurchmB()->TypedValue() / 2 + 0.5 : 0.0;
    TNLMatrix3D sicht = TNLMatrix3D::Identity();
    if (AData.Sight == TNLSight::Above)
        sicht = TNLMatrix3D::CreateRotationX(std::numbers::pi / 2);
    else if (AData.Sight == TNLSight::Under)
        sicht = TNLMatrix3D::CreateRotationX(-std::numbers::pi / 2);
    const auto zu2D = [&](const TNLPoint3D& APunkt) {
        const TNLPoint3D q = APunkt * sicht;
        return TNLPoint2d(q.X, q.Z);
    };
    if (AData.Parts.Contains(tdb40::Tk40GraphicPart::StuNr))
        doMakeGraphic2DStuNr(group, zu2D(p0));
    if (AData.Parts.Contains(tdb40::Tk40GraphicPart::StuDim)) {
        const TNLVector3D n = nb * sicht;
        doMakeGraphic2DStuDim(group, zu2D(pb), TNLPoint2d(n.X, n.Z));
    }
    if (AData.Parts.Contains(tdb40::Tk40GraphicPart::StuHoehe))
        doMakeGraphic2DStuHoehe(group, zu2D(pb), zu2D(pc), b);
    if (AData.Parts.Contains(tdb40::Tk40GraphicPart::StuAusladung) && BogenSegment())
        doMakeGraphic2DStuAusladung(group, zu2D(p0), zu2D(pc), a);
    if (mitArmatur) {
        if (AData.Parts.Contains(tdb40::Tk40GraphicPart::ArmaturHoehe))
            doMakeGraphic2DArmaturHoehe(group, zu2D(vb), zu2D(va), b);
        if (AData.Parts.Contains(tdb40::Tk40GraphicPart::Spindelhoehe))
            doMakeGraphic2DStuSpindelHoehe(group, zu2D(pc), zu2D(vm), b);
    }
}

void Tk40Stutzen::AddStutzenMass(TNLGraphicGroup* AGroup, const TNLPoint2d& APointA, const TNLPoint2d& APointB, double ASpace)
{
    TNLPoint2d pa = APointA, pb = APointB;
    if (std::hypot(pa.X - pb.X, pa.Y - pb.Y) < 0.01)
        return;
    // Seen from the other side the measure is handed over the other way round, so that its
    // text stays on the outer side.
    const TNLSide seite = FSVVerteilerSeite->TypedValue();
    if (seite == TNLSide::Under || seite == TNLSide::Front || seite == TNLSide::Right)
        std::swap(pa, pb);
    auto* m = new TNLMeasure(pa, pb, 1);
    m->SetExtraDist(ASpace, TNLScaleUnit::suWorld);
    AGroup->Add(m);
}

void Tk40Stutzen::doMakeGraphic2DStuNr(TNLGraphicGroup* AGroup, const TNLPoint2d& APoint)
{
    if (FSVStutzenNr->TypedValue() > 0)
        AGroup->Add(new TNLLabel(APoint, QString::number(FSVStutzenNr->TypedValue())));
}

void Tk40Stutzen::doMakeGraphic2DStuDim(TNLGraphicGroup* AGroup, const TNLPoint2d& APoint, const TNLPoint2d& ADirection)
{
    double x = std::abs(ADirection.X) <= 1e-12 ? 0.0 : ADirection.X;
    double y = std::abs(ADirection.Y) <= 1e-12 ? 0.0 : ADirection.Y;
    if (std::abs(x) <= 1e-6 && std::abs(y) <= 1e-6) {
        x = 0;
        y = 1;
    }
    double w = std::atan2(y, x) * 180 / std::numbers::pi;
    if (w < 0)
        w += 360;
    TNLAlign align = TNLAlign::aCenterTop;
    double winkel = 90;
    if (w >= 45 && w <= 135) {
        align = TNLAlign::aCenterBottom;
        winkel = 0;
    } else if (w >= 135 && w <= 225) {
        align = TNLAlign::aCenterBottom;
        winkel = 90;
    } else if (w >= 225 && w <= 315) {
        align = TNLAlign::aCenterTop;
        winkel = 0;
    }
    AGroup->AddText(APoint, ShortDimensionText(), align, winkel);
}

void Tk40Stutzen::doMakeGraphic2DStuHoehe(TNLGraphicGroup* AGroup, const TNLPoint2d& APointA, const TNLPoint2d& APointB,
                                          double ASpace)
{
    TNLGraphicGroup* hoehe = AGroup->AddGroup();
    hoehe->SetFontID(MassFont(FSVIstHoehe->TypedValue(), FSVMinHoehe->TypedValue()));
    AddStutzenMass(hoehe, APointA, APointB, ASpace);
}

void Tk40Stutzen::doMakeGraphic2DStuAusladung(TNLGraphicGroup* AGroup, const TNLPoint2d& APointA,
                                              const TNLPoint2d& APointB, double ASpace)
{
    AddStutzenMass(AGroup, APointA, APointB, ASpace);
}

void Tk40Stutzen::doMakeGraphic2DArmaturHoehe(TNLGraphicGroup* AGroup, const TNLPoint2d& APointA,
                                              const TNLPoint2d& APointB, double ASpace)
{
    AddStutzenMass(AGroup, APointA, APointB, ASpace);
}

void Tk40Stutzen::doMakeGraphic2DStuSpindelHoehe(TNLGraphicGroup* AGroup, const TNLPoint2d& APointA,
                                                 const TNLPoint2d& APointB, double ASpace)
{
    // Where the spindle height meets the distributor's common one, the row's line shows it.
    Ik40SpindelHoehe* spindel = GetSpindelHoeheIntf();
    const double ziel = spindel && spindel->GetSVHoehe() ? spindel->GetSVHoehe()->TypedValue() : 0.0;
    if (std::abs(FSVIstSpindelHoehe->TypedValue() - ziel) <= 2)
        return;
    TNLGraphicGroup* sp = AGroup->AddGroup();
    sp->SetFontID(MassFont(FSVIstSpindelHoehe->TypedValue(), FSVMinSpindelHoehe->TypedValue()));
    AddStutzenMass(sp, APointA, APointB, ASpace);
}

void Tk40Stutzen::doMakeGraphic2DSelection(tdb40::Tk40GraphicData2D& AData)
{
    if (!AData.Selection || !AData.Stutzen || !GetState(TNLObjectState::osSelected))
        return;
    const TNLRect2d r = AData.Stutzen->OuterRect();
    if (r.IsInvalid())
        return;
    AData.Selection->AddPolyline({TNLPoint2d(r.Left, r.Top), TNLPoint2d(r.Right, r.Top), TNLPoint2d(r.Right, r.Bottom),
                                  TNLPoint2d(r.Left, r.Bottom), TNLPoint2d(r.Left, r.Top)});
}

void Tk40Stutzen::MakeGraphic3D(Tk40GraphicData3D& AGraphicData)
{
    AGraphicData.BeginAssembly(GetName());
    TOCC_Assembly* knoten = AGraphicData.CurAssembly();
    knoten->SetArrangeMode(TOCC_ArrangeMode::Serial);
    knoten->SetColor(FSVKammerColor->TypedValue());
    const TNLPoint3D loc = FSVAbsLoc->TypedValue();
    knoten->SetPosX(loc.X);
    knoten->SetPosY(loc.Y);
    knoten->SetPosZ(loc.Z);
    double ra = 0, rb = 0, rc = 0;
    FSVAbsMat->TypedValue().CardanAnglesDeg(ra, rb, rc);
    knoten->SetRotA(ra);
    knoten->SetRotB(rb);
    knoten->SetRotC(rc);
    TNLMatrix3D m = FSVAbsMat->TypedValue();
    // The valve is drawn as a symbol only; it has no 3-D body.
    for (int32_t i = 0; i < cStutzenSegmentCount - 1; ++i) {
        auto* segment = dynamic_cast<Tk40StutzenSegment*>(GetItem(i));
        if (!segment)
            continue;
        AGraphicData.BeginAssembly(segment->GetShortName());
        TOCC_Assembly* teil = AGraphicData.CurAssembly();
        segment->MakeGraphic3D(AGraphicData);
        const TNLMatrix3D a = segment->SVMatrixA()->TypedValue();
        const TNLMatrix3D r = a * m.Inverse();
        m = a;
        teil->SetPosX(r.m41);
        teil->SetPosY(r.m42);
        teil->SetPosZ(r.m43);
        double sa = 0, sb = 0, sc = 0;
        r.CardanAnglesDeg(sa, sb, sc);
        teil->SetRotA(sa);
        teil->SetRotB(sb);
        teil->SetRotC(sc);
        AGraphicData.EndAssembly(true);
    }
    AGraphicData.EndAssembly(false);
}

void Tk40Stutzen::AddKammerSubtrahend(TOCC_Assembly* AAssembly, TNLSides ASides, int32_t AKammerIndex)
{
    if (!ASides.Contains(FSVVerteilerSeite->TypedValue()))
        return;
    Ik40Kammer* kammer = nullptr;
    if (!ValidGetKammerIntf(AKammerIndex, kammer) || !kammer)
        return;
    Tk40StuAnschluss* anschluss = AnschlussSegment();
    if (!anschluss)
        return;
    const TNLPoint3D l = FSVAbsLoc->TypedValue();
    double ra = 0, rb = 0, rc = 0;
    FSVAbsMat->TypedValue().CardanAnglesDeg(ra, rb, rc);
    const double lowZ = kammer->GetSVLowZ()->TypedValue();
    auto* knoten = AAssembly->AddNew<TOCC_Assembly>(GetName());
    knoten->SetPosX(l.X);
    knoten->SetPosY(l.Y);
    knoten->SetPosZ(l.Z - lowZ);
    knoten->SetRotA(ra);
    knoten->SetRotB(rb);
    knoten->SetRotC(rc);
    auto* anschl = knoten->AddNew<TOCC_Assembly>(QStringLiteral("Anschluss"));
    anschl->SetPosZ(-anschluss->SVOffset()->TypedValue());
    anschluss->AddKammerSubtrahendAnschluss(anschl, AKammerIndex);
    // The sleeves stand on the chamber's floor: the floor point carried into the nozzle's turn.
    TNLPoint3D p(0, 0, lowZ - l.Z);
    const double grad = std::numbers::pi / 180;
    p = (p - l) * TNLMatrix3D::CreateRotationX(ra * grad) + l;
    p = (p - l) * TNLMatrix3D::CreateRotationY(rb * grad) + l;
    p = (p - l) * TNLMatrix3D::CreateRotationZ(rc * grad) + l;
    auto* huelse = knoten->AddNew<TOCC_Assembly>(QStringLiteral("Hülse"));
    huelse->SetPosZ(p.Z);
    huelse->SetRotA(-ra);
    huelse->SetRotB(-rb);
    huelse->SetRotC(-rc);
    anschluss->AddKammerSubtrahendDurchf(huelse, AKammerIndex);
}

namespace {

template<class B>
void SegmentAttributes(B& p, QStringView caption)
{
    p.template Attr<EditAttribute>(0)
        .template Attr<CategoryAttribute>(u"Segmente", 210)
        .template Attr<CaptionAttribute>(caption, caption)
        .template Attr<DetailLevelAttribute>(TNLDetailLevel::dl1, TNLDetailLevel::dlDefault);
}

} // namespace

NL_REGISTER_CLASS(Tk40Stutzen, "K40.Stutzen")
{
    using C = Tk40Stutzen;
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
    c.Field(u"FSVPostReduzierSegment", &C::FSVPostReduzierSegment).IO().Alias(u"FSVReduzierungSegment");
    c.Field(u"FSVAbschlussSegment", &C::FSVAbschlussSegment).IO().Alias(u"FSVAbschluss");
    c.Field(u"FSVArmaturSegment", &C::FSVArmaturSegment).IO();
    c.Field(u"FSVAbstIsoVorne", &C::FSVAbstIsoVorne).IO();
    c.Field(u"FSVAbstIsoHinten", &C::FSVAbstIsoHinten).IO();
    c.Field(u"FSVAnschlussAusladung", &C::FSVAnschlussAusladung).IO();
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
    c.Property(u"SVReduziert", &C::SVReduziert)
        .Attr<EditAttribute>(0)
        .Attr<CategoryAttribute>(u"Erweitert", 170)
        .Attr<CaptionAttribute>(u"Reduziert", u"Reduziert");
    {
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
    c.Method(u"RTTI_Visible_AnschlussSegment", &C::RTTI_Visible_AnschlussSegment);
    c.Method(u"RTTI_Visible_PreReduzierSegment", &C::RTTI_Visible_PreReduzierSegment);
    c.Method(u"RTTI_Visible_BogenSegment", &C::RTTI_Visible_BogenSegment);
    c.Method(u"RTTI_Visible_PostReduzierSegment", &C::RTTI_Visible_PostReduzierSegment);
    c.Method(u"RTTI_Visible_AbschlussSegment", &C::RTTI_Visible_AbschlussSegment);
    c.Method(u"RTTI_Visible_ArmaturSegment", &C::RTTI_Visible_ArmaturSegment);
    c.Method(u"RTTI_Visible_ReduzierSegment", &C::RTTI_Visible_ReduzierSegment);
    c.Method(u"RTTI_Visible_SVReduziert", &C::RTTI_Visible_SVReduziert);
}

void RegisterTypesOfTk40Stutzen() { TypeOf<Tk40Stutzen>(); }

} // namespace k40
