#include "k40/stutzen/Tk40Stutzen.h"

#include "k40/abschnitt/Tk40Abschnitt.h"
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
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/productdef/TDB40ProductDefAutoStutzen.h"
#include "tdb40/types/K40EnumSuperValues.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/TDB40Constants.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"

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

void Tk40Stutzen::ValidateVisible(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateEnabled(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateAbschnittIndex(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateVerteilerSeite(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateAutoStutzenDefLink(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateDefaultStutzenTyp(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateStutzenTypEnum(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateStutzenTyp(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateDimColor(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateKammerIndexEnum(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateKammerIndex(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateKammerColor(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateKammerDurchf(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateKammerTyp(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateRundrohrDirektMode(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateDefaultDimension(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateMinDimWert(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateMaxDimWert(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateSubMaxDimWert(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateDimensionEnum(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateDimension(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateDimWert(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateNenndruckEnum(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateDefaultNenndruck(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateNenndruck(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateDefaultStutzenHoeheEnum(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateDefaultHoehe(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateAbsMinHoehe(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateMinHoeheStu(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateMinHoeheArm(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateMinHoeheTypQMontage(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateMinHoehe(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateSollHoehe(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateIstHoehe(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateEinschraubtiefe(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateHoeheOffset(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateStutzenLaenge(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateDefaultSpindelHoeheEnum(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateNormSpindelHoehe(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateMinSpindelHoehe(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateSollSpindelHoehe(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateIstSpindelHoehe(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateArmaturExists(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateArmaturSpindelHoehe(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateDefaultAbstand(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateDefaultAusrichtung(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateRefMat(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateRelX(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateRelY(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateRelZ(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateRelLoc(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateRotA(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateRotB(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateRotC(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateRotMat(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateAbsLoc(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateAbsMat(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateAbsX(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateAbsY(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateAbsZ(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateAnschlussAusladung(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateSollAnschlussLaenge(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateSollPostReduzLaenge(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateSollAbschlussLaenge(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateAnschlussDurchm(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateAnschlussInnenDurchm(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateAnschlussWandst(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateAnschlussOffset(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateAnschlussUeberstand(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateAnschlussLaenge(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateAufsatzDurchm(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateMaxDurchm(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateAbstIsoVorne(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateAbstIsoHinten(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateBlindflansch(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateReduziert(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateInEndbodenverschluss(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateLichtesVolumen(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateAussenFlaeche(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Stutzen::ValidateDimDurchm(TNLSuperValue*, bool& AValid) { AValid = true; }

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

bool Tk40Stutzen::ValidGetAufsatzKammerIndex(int32_t& AKammerIndex) const { return ValidGetAnschlussKammerIndex(AKammerIndex); }

bool Tk40Stutzen::ValidGetDimWert(int32_t& ADimWert) const
{
    ADimWert = 0;
    if (!FSVDimWert->IsValid())
        return false;
    ADimWert = FSVDimWert->TypedValue();
    return true;
}

bool Tk40Stutzen::ValidGetAnschlussBohrung(Tk40Bohrung*& ABohrung) const
{
    ABohrung = nullptr;
    return true;
}

bool Tk40Stutzen::ValidGetAnschlussBohrungRundrohr(Tk40BohrungRundrohr*& ABohrung) const
{
    ABohrung = nullptr;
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

bool Tk40Stutzen::ValidGetAbschnKammerIntf(int32_t, Ik40AbschnKammer*& AAbschnKammer) const
{
    AAbschnKammer = nullptr;
    return true;
}

bool Tk40Stutzen::ValidGetAnschlussAbschnKammerIntf(Ik40AbschnKammer*& AAbschnKammer) const
{
    AAbschnKammer = nullptr;
    return true;
}

bool Tk40Stutzen::ValidGetAufsatzAbschnKammerIntf(Ik40AbschnKammer*& AAbschnKammer) const
{
    AAbschnKammer = nullptr;
    return true;
}

bool Tk40Stutzen::ValidGetAbschnKammerEndeIntf(Ik40AbschnKammerEnde*& AEnde) const
{
    AEnde = nullptr;
    return true;
}

bool Tk40Stutzen::ValidGetAbschnKammerEndeEndbodenIntf(Ik40AbschnKammerEndeEndboden*& AEnde) const
{
    AEnde = nullptr;
    return true;
}

bool Tk40Stutzen::ValidGetHuelseDurchm(int32_t, double& ADurchm) const
{
    ADurchm = 0;
    return true;
}

bool Tk40Stutzen::ValidGetHuelseMaxDurchm(double& ADurchm) const
{
    ADurchm = 0;
    return true;
}

// -- texts

QString Tk40Stutzen::GetNenndruckText() const
{
    if (FSVStutzenTyp->TypedValue() != TStutzenTyp::stFlansch)
        return {};
    return tdb40::NenndruckText(FSVNenndruck->TypedValue());
}

bool Tk40Stutzen::IterateBohrung(const Tk40BohrungMethod&) { return true; }

bool Tk40Stutzen::IterateStutzenBohrung(const Tk40StutzenBohrungMethod&) { return true; }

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
    c.Property(u"IsArmaturExists", &C::IsArmaturExists).Attr<ReadOnlyAttribute>();
    c.Property(u"IsBogenExists", &C::IsBogenExists).Attr<ReadOnlyAttribute>();
    c.Property(u"BogenModeText", &C::GetBogenModeText).Attr<ReadOnlyAttribute>();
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
