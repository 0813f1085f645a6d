/*
 * Handles the end of a chamber that meets its neighbour at an angle, by a horizontal mitre. Half
 * the deviation of the section's corner angle from 180 degrees becomes a signed mitre angle, and
 * everything else follows from it: whether there is a mitre, how far it reaches along the chamber,
 * the extra length for a double chamber, the trimmed 2D outline, the 3D cutting plane and the saw
 * job. The sign tells which way the cut leans and is opposite on the two ends, so the consumers
 * look at side and sign together.
 */
#include "k40/abschnkammerende/Tk40AbschnKammerEndeWinkel.h"

#include "k40/intf/Ik40AbschnKammer.h"
#include "k40/intf/Ik40Abschnitt.h"
#include "k40/intf/Ik40ArtikelHandler.h"
#include "k40/intf/Ik40Kammer.h"
#include "k40/intf/Ik40Product.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVPlane.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_Difference.h"
#include "nlib/occ/TOCC_Plane.h"
#include "nlib/occ/TOCC_Transform.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "tdb40/types/Tk40GraphicData2D.h"

#include <cmath>
#include <numbers>

using namespace nlib;
using namespace tdb40;

namespace k40 {

Tk40AbschnKammerEndeWinkel::Tk40AbschnKammerEndeWinkel(TNLCustomNode* parent) : Tk40AbschnKammerEnde(parent)
{
    FSVHorizWinkel = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40AbschnKammerEndeWinkel::ValidateHorizWinkel));
}

// Each of the two meeting chambers takes half of the bend. A corner of 90 degrees gives 45 on the
// left end and -45 on the right; a straight joint of 180 gives 0 on both. For another side nothing
// is set.
void Tk40AbschnKammerEndeWinkel::ValidateHorizWinkel(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Abschnitt* abschnitt = FindParentIntf<Ik40Abschnitt>();
    if (GetSeite() == TNLSide::Left) {
        if (ASender->CheckAbort(AValid, {abschnitt->GetSVWinkelA()}))
            return;
        SetDouble(ASender, AValid, (abschnitt->GetSVWinkelA()->TypedValue() - 180) * -0.5);
    } else if (GetSeite() == TNLSide::Right) {
        if (ASender->CheckAbort(AValid, {abschnitt->GetSVWinkelB()}))
            return;
        SetDouble(ASender, AValid, (abschnitt->GetSVWinkelB()->TypedValue() - 180) / 2);
    }
}

void Tk40AbschnKammerEndeWinkel::ValidateIsGehrung(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVHorizWinkel}))
        return;
    // The tolerance keeps rounding residue in the halved angle from turning a straight end into a
    // mitred one.
    SetBoolean(ASender, AValid, !IsZero(FSVHorizWinkel->TypedValue(), 1e-9));
}

void Tk40AbschnKammerEndeWinkel::ValidateGehrungEbene(TNLSuperValue*, bool& AValid)
{
    GetSVGehrungEbene()->SetTypedValue(TNLPlane::XY);
    AValid = true;
}

void Tk40AbschnKammerEndeWinkel::ValidateGehrungWinkel(TNLSuperValue* ASender, bool& AValid)
{
    CopyDouble(ASender, AValid, FSVHorizWinkel);
}

// The distance the cut reaches to either side of the end position at the chamber's edges. It is
// taken from the angle's absolute value, so it is not negative and the lean must come from the
// angle's sign.
void Tk40AbschnKammerEndeWinkel::ValidateGehrungOffset(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Kammer* kammer = nullptr;
    if (!ValidGetKammerIntf(kammer) || !kammer)
        return;
    if (ASender->CheckAbort(AValid, {FSVHorizWinkel, kammer->GetSVBreite()}))
        return;
    const double winkel = std::abs(FSVHorizWinkel->TypedValue());
    // An angle of 45 degrees and a width of 100 give tan(45) * 100 / 2 = 50. Angles up to 0.001
    // degrees count as straight and give 0.
    SetDouble(ASender, AValid,
              winkel > 0.001 ? std::tan(winkel * std::numbers::pi / 180) * kammer->GetSVBreite()->TypedValue() / 2 : 0.0);
}

void Tk40AbschnKammerEndeWinkel::ValidateExtraSchnitt(TNLSuperValue* ASender, bool& AValid)
{
    TNLSVBoolean* doppel = FindParentIntf<Ik40Product>()->GetSVIsDoppelkammer();
    if (ASender->CheckAbort(AValid, {doppel}))
        return;
    // Restricted to the left end, so that a section of a double chamber gets the extra cut once
    // and not at both ends.
    SetBoolean(ASender, AValid, doppel->TypedValue() && GetSeite() == TNLSide::Left);
}

void Tk40AbschnKammerEndeWinkel::ValidateNeutralFertLaenge(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {GetSVExtraSchnitt(), GetSVGehrungOffset()}))
        return;
    // The allowance covers the mitre's full reach, from minus to plus the offset: an offset of 50
    // adds 100.
    SetDouble(ASender, AValid, GetSVExtraSchnitt()->TypedValue() ? 2 * GetSVGehrungOffset()->TypedValue() : 0.0);
}

// Leaves the value as it stands and only marks it valid.
void Tk40AbschnKammerEndeWinkel::ValidateNeutralFertOffset(TNLSuperValue*, bool& AValid) { AValid = true; }

void Tk40AbschnKammerEndeWinkel::ValidateSchnittWinkel(TNLSuperValue* ASender, bool& AValid)
{
    CopyDouble(ASender, AValid, GetSVGehrungWinkel());
}

void Tk40AbschnKammerEndeWinkel::MakeGehrungGraphic2D(const Tk40GraphicData2D& AData)
{
    if (AData.Sight != TNLSight::Above || !AData.Kammer)
        return;
    const double p = GetSVPosX()->TypedValue();
    const double g = GetSVGehrungOffset()->TypedValue();
    const double w = AbschnKammerIntf()->GetSVBreite()->TypedValue();
    // The ends of the cut line lie one offset before and one behind the end position. For a
    // straight end the offset is 0, both coincide and the line is square to the chamber.
    const double xa = p - g;
    const double xb = p + g;
    const double winkel = FSVHorizWinkel->TypedValue();
    if (GetSeite() == TNLSide::Left) {
        // With position 0, offset 50 and width 100, an angle of 45 trims from (-50, 100) to (50,
        // 0). The left end runs from the far edge to 0, the right end the other way; keep this
        // point order when changing a case.
        if (winkel > 0)
            AData.Kammer->Trim(xa, w, xb, 0);
        else
            AData.Kammer->Trim(xb, w, xa, 0);
    } else if (winkel < 0) {
        // With position 1000, offset 50 and width 100, an angle of -45 trims from (950, 0) to
        // (1050, 100).
        AData.Kammer->Trim(xa, 0, xb, w);
    } else {
        AData.Kammer->Trim(xb, 0, xa, w);
    }
}

// Adds the cutting plane to what is subtracted from the chamber body. It needs a current
// difference to add to, and a straight end adds nothing.
void Tk40AbschnKammerEndeWinkel::AddKammerSubtrahend(Tk40GraphicData3D& AData)
{
    const double winkel = FSVHorizWinkel->TypedValue();
    TOCC_Difference* differenz = AData.CurDifference();
    if (!differenz || !GetSVIsGehrung()->TypedValue() || IsZero(winkel, 1e-9))
        return;
    const QString seite = GetSeite() == TNLSide::Right ? QStringLiteral("rechts") : QStringLiteral("links");
    auto* ebene = differenz->Subtrahend()->AddNew<TOCC_Plane>(QStringLiteral("Schnittebene ") + seite);
    TOCC_Transform* t = ebene->Transform();
    t->SetPosX(GetSVPosX()->TypedValue());
    t->SetRotB(-90);
    // The right end is turned by a further 180 degrees so that its plane faces the opposite way to
    // the left one: -45 becomes 135, while 45 on the left stays 45.
    t->SetRotC(winkel + (GetSeite() == TNLSide::Right ? 180 : 0));
    // Turns about different axes give another result in another order, so the sequence is set
    // explicitly.
    t->SetRotSeq(TNLAxisSequence::XYZ);
}

// Passes on the signed angle, so the job can tell the two leans apart. A straight end is passed on
// as well, with angle 0. The handler must not be null.
void Tk40AbschnKammerEndeWinkel::AddSaegeSchnitt(Ik40ArtikelHandler* AArtikelHandler, Tk40Artikel* AArtikel)
{
    Ik40Kammer* kammer = nullptr;
    if (!AArtikel || !ValidGetKammerIntf(kammer) || !kammer)
        return;
    AArtikelHandler->AddHorizGehrungJob(AArtikel, kammer->GetSVBreite()->TypedValue(), kammer->GetSVHoehe()->TypedValue(),
                                        FSVHorizWinkel->TypedValue());
}

NL_REGISTER_CLASS(Tk40AbschnKammerEndeWinkel, "K40.AbschnKammerEnde.Winkel")
{
    using C = Tk40AbschnKammerEndeWinkel;
    c.Field(u"FSVHorizWinkel", &C::FSVHorizWinkel).IO();
    c.Property(u"SVHorizWinkel", &C::GetSVHorizWinkel);
}

void RegisterTypesOfTk40AbschnKammerEndeWinkel() { TypeOf<Tk40AbschnKammerEndeWinkel>(); }

} // namespace k40
