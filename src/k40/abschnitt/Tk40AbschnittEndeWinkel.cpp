/*
 * Sets how far the insulation stops short of the cut at an angled section end. The validator
 * gathers the mitre offset, the cut angle and the insulation thickness from the section and
 * product, adds a least distance from the parts database for mineral fibre, and writes the negated
 * sum.
 */
#include "k40/abschnitt/Tk40AbschnittEndeWinkel.h"

#include "k40/intf/IK40Isolierung.h"
#include "k40/intf/Ik40Abschnitt.h"
#include "k40/intf/Ik40Product.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "tdb40/TDB40ParamGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/param/TDB40ParamIsolierung.h"

#include <cmath>
#include <numbers>

using namespace nlib;
using namespace tdb40;

namespace k40 {

namespace {

// Tests every step down to the parameter record and gives 0 if one is null.
double MinWinkelAbstandOf(const TNLCustomNode* ANode)
{
    Ik40Product* product = ANode->FindParentIntfOrNil<Ik40Product>();
    TTDBRoot* root = product ? product->GetTDBRoot() : nullptr;
    TTDB40ParamGrp* grp = root ? root->ParamGrp() : nullptr;
    TTDB40IsolierungParamGrp* iso = grp ? grp->IsolierungParamGrp() : nullptr;
    return iso && iso->MFIsoParam() ? iso->MFIsoParam()->MinWinkelAbstand() : 0.0;
}

} // namespace

QString Tk40AbschnittEndeWinkel::GetName() { return QStringLiteral("Abschnitt Ende Winkel ") + SeiteCaption(); }

void Tk40AbschnittEndeWinkel::ValidateIsoOffset(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid))
        return;
    IK40Isolierung* iso = FindParentIntf<Ik40Product>()->GetIsolierungIntf();
    if (ASender->CheckAbort({iso ? iso->GetSVIsMF() : nullptr}))
        return;
    auto* abschnitt = FindParentIntf<Ik40Abschnitt>();
    TNLSVDouble* schnittWinkel = abschnitt->GetSVSchnittWinkel(GetSeite());
    TNLSVDouble* winkelOffset = abschnitt->GetSVWinkelOffset(GetSeite());
    TNLSVDouble* dicke = iso ? iso->GetSVDicke() : nullptr;
    if (ASender->CheckAbort(AValid, {schnittWinkel, winkelOffset, dicke}))
        return;
    // The magnitude is taken so that the sign of the offset cannot lengthen the insulation.
    const double a = winkelOffset ? std::fabs(winkelOffset->TypedValue()) : 0.0;
    const double schnitt = schnittWinkel ? schnittWinkel->TypedValue() : 0.0;
    // A thickness of 50 at a cut angle of 45° runs 50 along the cut. Near 0° or without insulation
    // the term is dropped, and a negative angle counts like a positive one.
    const double b = std::fabs(schnitt) < 0.001 || !dicke
                         ? 0.0
                         : std::fabs(dicke->TypedValue() * std::tan(schnitt * std::numbers::pi / 180));
    const double c = iso && iso->GetSVIsMF()->TypedValue() ? MinWinkelAbstandOf(this) : 0.0;
    // Negative means set back: 100 from the mitre, 50 from the cut and 20 for mineral fibre give
    // -170.
    SetDouble(ASender, AValid, -(a + b + c));
}

NL_REGISTER_CLASS(Tk40AbschnittEndeWinkel, "K40.Abschnitt.Ende.Winkel") {}

void RegisterTypesOfTk40AbschnittEndeWinkel() { TypeOf<Tk40AbschnittEndeWinkel>(); }

} // namespace k40
