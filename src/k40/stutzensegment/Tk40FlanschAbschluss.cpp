// The flange end piece: a prefabricated flanged nozzle, or a welding-neck flange on a tube cut
// to length, with an optional blind flange on top.

#include "k40/stutzensegment/Tk40StuAbschluss.h"

#include "k40/intf/Ik40Product.h"
#include "k40/intf/Ik40Stutzen.h"
#include "k40/stutzensegment/Tk40BohrungRundrohr.h"
#include "nlib/core/ESuperValue.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/math/TSIValue.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "tdb40/TDB40ParamGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilFlanschBlindFlansch.h"
#include "tdb40/bauteil/TDB40BauteilFlanschVorschweissFlansch.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/bauteil/TDB40BauteilStutzenFlansch.h"
#include "tdb40/finder/Tk40TDBQuery.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/param/TDB40ParamValues.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <algorithm>
#include <cmath>

using namespace nlib;
using namespace tdb40;

namespace k40 {

namespace {

/// A tube piece of this length or shorter is not made: the flange sits on the connection.
constexpr double cFlanschMinRohrLaenge = 3;

// In these sights the second coordinate is the height of the end piece, so parts may be stacked by
// moving them along it. From above or below the same move would push a part off the nozzle's
// centre.
bool FlanschIsSideSight(TNLSight ASight)
{
    return ASight == TNLSight::Front || ASight == TNLSight::Behind || ASight == TNLSight::Left ||
           ASight == TNLSight::Right;
}

/// The length tolerance of prefabricated flanged and threaded nozzles; 0 without database.
double FlanschStutzenToleranz(Tk40TDBQuery* AQuery)
{
    TTDBRoot* root = AQuery ? AQuery->TDBRoot() : nullptr;
    TTDB40ParamGrp* param = root ? root->ParamGrp() : nullptr;
    TTDB40StutzenParamGrp* stutzen = param ? param->StutzenParamGrp() : nullptr;
    return stutzen ? stutzen->FlanschStutzenLaengeToleranz() : 0;
}

} // namespace

// Ties each value to the method that works it out. The values build on one another: the permission
// leads to the flanged nozzle, this to the yes/no value, then to the tube length and at last to
// the tube. The flange hangs off the side of this chain, because the target length depends on its
// height. The hole pattern angle is the only one entered by hand, and its validator starts with
// CheckAutoMode instead of a list of inputs.
Tk40FlanschAbschluss::Tk40FlanschAbschluss(TNLCustomNode* parent)
    : Tk40StuAbschluss(parent),
      FSVVorschweissFlanschLink(new TSVBauVorschweissFlanschLink(
          this, TNLValidateEvent(this, &Tk40FlanschAbschluss::ValidateVorschweissFlanschLink))),
      FSVRohrLaenge(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40FlanschAbschluss::ValidateRohrLaenge))),
      FSVRohrLink(new TSVBauCustomRohrLink(this, TNLValidateEvent(this, &Tk40FlanschAbschluss::ValidateRohrLink))),
      FSVAllowedFlanschStutzen(
          new TNLSVBoolean(this, TNLValidateEvent(this, &Tk40FlanschAbschluss::ValidateAllowedFlanschStutzen))),
      FSVFlanschStutzenLink(new TSVBauFlanschStutzenLink(
          this, TNLValidateEvent(this, &Tk40FlanschAbschluss::ValidateFlanschStutzenLink))),
      FSVExistsFlanschStutzen(
          new TNLSVBoolean(this, TNLValidateEvent(this, &Tk40FlanschAbschluss::ValidateExistsFlanschStutzen))),
      FSVBlindFlanschLink(
          new TSVBauBlindFlanschLink(this, TNLValidateEvent(this, &Tk40FlanschAbschluss::ValidateBlindFlanschLink))),
      FSVLochbild(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40FlanschAbschluss::ValidateLochbild), true,
                                  QStringLiteral("Lochbild")))
{
}

// Null without a dimension and also for a dimension that is not a tube's; the lookups below test
// for it before they search.
TRohrDimension* Tk40FlanschAbschluss::RohrDimension() const { return dynamic_cast<TRohrDimension*>(Dimension()); }

void Tk40FlanschAbschluss::ValidateVorschweissFlanschLink(TNLSuperValue* ASender, bool& AValid)
{
    // The list given to CheckAbort holds the values the result rests on, and if it returns true
    // the method leaves without setting a result. A new input has to be added to that list, or the
    // link would not wait for it.
    Ik40Stutzen* stutzen = Stutzen();
    // Not waiting for the flanged nozzle: its lookup rests on the target length, which rests
    // on the nozzle's minimum height and so on this flange's height.
    if (ASender->CheckAbort(AValid, {WerkstoffValue(), stutzen->GetSVDimension(), stutzen->GetSVNenndruck()}))
        return;
    TRohrDimension* dim = RohrDimension();
    Tk40TDBQuery* query = TDBQuery();
    TBauVorschweissFlansch* flansch =
        dim && query ? query->FindVorschweissflansch(Werkstoff(), dim,
                                                     stutzen->GetSVNenndruck()->TypedValue())
                     : nullptr;
    // Null is stored as well and raises no error here: a flanged nozzle may still make the flange
    // unnecessary. ValidateRohrLaenge decides on the message once that is known.
    FSVVorschweissFlanschLink->SetTypedObject(flansch);
    AValid = true;
}

void Tk40FlanschAbschluss::ValidateAllowedFlanschStutzen(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Stutzen* stutzen = Stutzen();
    if (ASender->CheckAbort(AValid, {DoppelkammerValue(), stutzen->GetSVBogenMode(),
                                     stutzen->GetSVReduziert()}))
        return;
    // All three conditions must hold: a double chamber, no bend and no reduction. Otherwise the
    // end piece is built from flange and tube.
    FSVAllowedFlanschStutzen->SetTypedValue(IsDoppelkammer() &&
                                            stutzen->GetSVBogenMode()->TypedValue() == Tk40BogenMode::None &&
                                            !stutzen->GetSVReduziert()->TypedValue());
    AValid = true;
}

void Tk40FlanschAbschluss::ValidateFlanschStutzenLink(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Stutzen* stutzen = Stutzen();
    if (ASender->CheckAbort(AValid, {FSVAllowedFlanschStutzen, WerkstoffValue(), stutzen->GetSVDimension(),
                                     stutzen->GetSVNenndruck(), SVSollLaenge()}))
        return;
    // Stays null if the nozzle is not allowed, or if dimension or database is missing. That is no
    // error, since flange and tube are the alternative; the target length and its tolerance narrow
    // the search.
    TBauFlanschStutzen* teil = nullptr;
    TRohrDimension* dim = RohrDimension();
    Tk40TDBQuery* query = TDBQuery();
    if (FSVAllowedFlanschStutzen->TypedValue() && dim && query)
        // Conical flanged nozzles are never used here.
        teil = query->FindFlanschStutzen(Werkstoff(), dim,
                                         stutzen->GetSVNenndruck()->TypedValue(), SVSollLaenge()->TypedValue(),
                                         FlanschStutzenToleranz(query), false);
    FSVFlanschStutzenLink->SetTypedObject(teil);
    AValid = true;
}

void Tk40FlanschAbschluss::ValidateExistsFlanschStutzen(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVFlanschStutzenLink}))
        return;
    // The other validators branch on this value rather than on the link, so the choice between
    // prefabricated nozzle and flange with tube is made in one place.
    FSVExistsFlanschStutzen->SetTypedValue(FSVFlanschStutzenLink->TypedObject() != nullptr);
    AValid = true;
}

void Tk40FlanschAbschluss::ValidateRohrLaenge(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVExistsFlanschStutzen, FSVVorschweissFlanschLink, SVSollLaenge()}))
        return;
    // A flanged nozzle brings its whole length with it, so the tube length stays 0, and
    // ValidateRohrLink then looks for no tube.
    double laenge = 0;
    if (!FSVExistsFlanschStutzen->TypedValue()) {
        // Without a tube dimension no flange could be searched for, so the message is held back in
        // that case.
        TBauVorschweissFlansch* flansch = FSVVorschweissFlanschLink->TypedObject();
        // Neither a flanged nozzle nor a flange: the nozzle would end open and its material
        // list would lack the flange, so the planner is told.
        if (!flansch && RohrDimension())
            ASender->Error(202, QStringLiteral("Bauteil \"Vorschweißflansch\" konnte nicht ermittelt werden."));
        // The tube fills what the flange leaves of the target length. A target of 150 with a
        // flange of 45 gives a tube of 105; a target of 47 leaves 2, which becomes 0. Exactly 3
        // also becomes 0, and so does a negative rest when the target is shorter than the flange.
        const double x = SVSollLaenge()->TypedValue() - (flansch ? flansch->GesamtHoehe() : 0.0);
        laenge = x > cFlanschMinRohrLaenge ? x : 0;
    }
    SetDouble(ASender, AValid, laenge);
}

void Tk40FlanschAbschluss::ValidateRohrLink(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVRohrLaenge, WerkstoffValue(), RohrTypValue(),
                                     Stutzen()->GetSVDimension()}))
        return;
    TBauCustomRohr* rohr = nullptr;
    TRohrDimension* dim = RohrDimension();
    // A tube is looked up only if one is needed. A null link is therefore normal for length 0, and
    // the methods below use the link to tell whether there is a tube to draw, count or list.
    if (FSVRohrLaenge->TypedValue() > 0 && dim) {
        if (Tk40TDBQuery* query = TDBQuery())
            rohr = query->FindRohr(Werkstoff(), RohrTyp(),
                                   dim->LinkID());
        // Without the tube the flange would stand on nothing and the material list would lack it.
        if (!rohr)
            ASender->Error(241, QStringLiteral("Bauteil \"Rohr\" konnte nicht ermittelt werden."));
    }
    FSVRohrLink->SetTypedObject(rohr);
    AValid = true;
}

void Tk40FlanschAbschluss::ValidateBlindFlanschLink(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Stutzen* stutzen = Stutzen();
    if (ASender->CheckAbort(AValid, {stutzen->GetSVBlindflansch(), WerkstoffValue(),
                                     stutzen->GetSVDimension(), stutzen->GetSVNenndruck()}))
        return;
    TBauBlindFlansch* blind = nullptr;
    TRohrDimension* dim = RohrDimension();
    // The error is raised only when a blind flange is wanted and the dimension is known; with none
    // wanted the link is simply null. A missing database ends in the same message as a failed
    // search.
    if (stutzen->GetSVBlindflansch()->TypedValue() && dim) {
        if (Tk40TDBQuery* query = TDBQuery())
            blind = query->FindBlindflansch(Werkstoff(), dim,
                                            stutzen->GetSVNenndruck()->TypedValue());
        if (!blind)
            ASender->Error(101, QStringLiteral("Blindflansch konnte nicht ermittelt werden."));
    }
    FSVBlindFlanschLink->SetTypedObject(blind);
    AValid = true;
}

void Tk40FlanschAbschluss::ValidateLochbild(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid))
        return;
    // The angle is limited, not wrapped round: an entry of 200 becomes 180 and not -160.
    SetDouble(ASender, AValid, std::clamp(FSVLochbild->TypedValue(), -180.0, 180.0));
}

// The shortest end piece is the flange alone, with no tube under it. This must rest on the flange
// only: the target length depends on this value, so waiting here for the tube or the flanged
// nozzle would close a circle.
void Tk40FlanschAbschluss::ValidateMinLaenge(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVVorschweissFlanschLink}))
        return;
    TBauVorschweissFlansch* flansch = FSVVorschweissFlanschLink->TypedObject();
    SetDouble(ASender, AValid, flansch ? flansch->GesamtHoehe() : 0.0);
}

void Tk40FlanschAbschluss::ValidateDurchmA(TNLSuperValue* ASender, bool& AValid)
{
    // The diameter at the connection comes from the nozzle's dimension and not from a part, so it
    // is there even if no tube or flange was found.
    TNLSVDouble* durchm = Stutzen()->GetSVDimDurchm();
    if (ASender->CheckAbort(AValid, {durchm}))
        return;
    SetDouble(ASender, AValid, durchm->TypedValue());
}

void Tk40FlanschAbschluss::ValidateDurchmB(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVVorschweissFlanschLink}))
        return;
    // The outer end is as wide as the flange plate; 0 if no flange was found.
    TBauVorschweissFlansch* flansch = FSVVorschweissFlanschLink->TypedObject();
    SetDouble(ASender, AValid, flansch ? flansch->FlanschDurchm() : 0.0);
}

void Tk40FlanschAbschluss::ValidateWandstA(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVRohrLink, FSVFlanschStutzenLink, FSVVorschweissFlanschLink}))
        return;
    double wandst = 0;
    // Takes the wall of the part that meets the chamber: the tube if there is one, then the
    // flanged nozzle, and last the flange itself when it sits right on the connection. The tube
    // may come first because a flanged nozzle forces the tube length to 0 and so leaves the tube
    // link empty.
    if (TBauCustomRohr* rohr = FSVRohrLink->TypedObject())
        wandst = rohr->Wandst();
    else if (TBauFlanschStutzen* teil = FSVFlanschStutzenLink->TypedObject())
        wandst = teil->GetAnschlussWandst();
    else if (TBauVorschweissFlansch* flansch = FSVVorschweissFlanschLink->TypedObject())
        wandst = flansch->RohrWandst();
    SetDouble(ASender, AValid, wandst);
}

void Tk40FlanschAbschluss::ValidateIstLaenge(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVExistsFlanschStutzen, FSVFlanschStutzenLink, SVMinLaenge(), FSVRohrLaenge}))
        return;
    // Flange height plus tube length, which can miss the target. With a flange of 45, a target of
    // 150 is met by 45 + 105, but a target of 47 ends at 45 because the short tube is dropped.
    double laenge = SVMinLaenge()->TypedValue() + FSVRohrLaenge->TypedValue();
    if (FSVExistsFlanschStutzen->TypedValue()) {
        TBauFlanschStutzen* teil = FSVFlanschStutzenLink->TypedObject();
        // The prefabricated part counts with its own length, which may differ from the target, as
        // it was searched for with a tolerance.
        laenge = teil ? teil->GetLaenge() : 0;
    }
    SetDouble(ASender, AValid, laenge);
}

void Tk40FlanschAbschluss::ValidateSchutzkappeLink(TNLSuperValue* ASender, bool& AValid)
{
    ValidateSchutzkappeOfDimension(ASender, AValid);
}

void Tk40FlanschAbschluss::ValidateLichtesVolumen(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVExistsFlanschStutzen, FSVFlanschStutzenLink, FSVVorschweissFlanschLink,
                                     FSVRohrLink, FSVRohrLaenge}))
        return;
    double volumen = 0;
    // A flanged nozzle knows its whole volume. Otherwise flange and tube are added up, the tube as
    // clear cross-section times length: 2000 over a length of 105 gives 210000. A part that was
    // not found adds nothing.
    if (FSVExistsFlanschStutzen->TypedValue()) {
        if (TBauFlanschStutzen* teil = FSVFlanschStutzenLink->TypedObject())
            volumen = teil->GetLichtesVolumen();
    } else {
        if (TBauVorschweissFlansch* flansch = FSVVorschweissFlanschLink->TypedObject())
            volumen += flansch->GetLichtesVolumen();
        if (TBauCustomRohr* rohr = FSVRohrLink->TypedObject())
            volumen += rohr->GetLichterQuerschnitt() * FSVRohrLaenge->TypedValue();
    }
    SetDouble(ASender, AValid, volumen);
}

void Tk40FlanschAbschluss::ValidateAussenFlaeche(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVExistsFlanschStutzen, FSVFlanschStutzenLink, FSVVorschweissFlanschLink,
                                     FSVRohrLink, FSVRohrLaenge}))
        return;
    double flaeche = 0;
    // Built like the volume, with the tube's outer circumference times its length. The blind
    // flange is not part of the sum.
    if (FSVExistsFlanschStutzen->TypedValue()) {
        if (TBauFlanschStutzen* teil = FSVFlanschStutzenLink->TypedObject())
            flaeche = teil->GetAussenFlaeche();
    } else {
        if (TBauVorschweissFlansch* flansch = FSVVorschweissFlanschLink->TypedObject())
            flaeche += flansch->GetAussenFlaeche();
        if (TBauCustomRohr* rohr = FSVRohrLink->TypedObject())
            flaeche += rohr->GetAussenUmfang() * FSVRohrLaenge->TypedValue();
    }
    SetDouble(ASender, AValid, flaeche);
}

// Heights count from the connection upwards. The method reads the values as they stand and does
// not wait for them, unlike the validators.
double Tk40FlanschAbschluss::GetDurchmBeiHoehe(double AHoehe) const
{
    if (FSVExistsFlanschStutzen->TypedValue()) {
        TBauFlanschStutzen* teil = FSVFlanschStutzenLink->TypedObject();
        return teil ? teil->GetDurchmBeiHoehe(AHoehe) : 0;
    }
    // The range test covers the variant with flange and tube; a flanged nozzle has already
    // answered with its own profile above.
    if (AHoehe < 0 || AHoehe > SVIstLaenge()->TypedValue())
        return 0;
    const double rohrLaenge = FSVRohrLaenge->TypedValue();
    // The seam between tube and flange belongs to the tube. Above it the flange is asked with a
    // height from its own foot: with a tube of 105, height 120 is height 15 in the flange.
    if (AHoehe <= rohrLaenge) {
        TBauCustomRohr* rohr = FSVRohrLink->TypedObject();
        return rohr ? rohr->GetDurchm() : 0;
    }
    TBauVorschweissFlansch* flansch = FSVVorschweissFlanschLink->TypedObject();
    return flansch ? flansch->GetDurchmBeiHoehe(AHoehe - rohrLaenge) : 0;
}

void Tk40FlanschAbschluss::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler)
{
    Tk40StuAbschluss::FillArtikelData(AArtikelHandler);
    const QString source = GetName();
    // Lists either the flanged nozzle or tube and flange, never both. The same double test of link
    // and yes/no value chooses the variant in both drawing methods, so the material list and the
    // pictures agree.
    if (TBauFlanschStutzen* teil = FSVFlanschStutzenLink->TypedObject();
        teil && FSVExistsFlanschStutzen->TypedValue()) {
        AArtikelHandler->AddArtikel(teil, 1, source, Tk40ArtikelKind::None);
    } else {
        if (TBauCustomRohr* rohr = FSVRohrLink->TypedObject()) {
            // The tube is ordered longer than it shows: the saddle cut and the production
            // allowance are added. A tube of 105 with saddle 10 and allowance 2 is listed with 117
            // mm.
            const double laenge =
                FSVRohrLaenge->TypedValue() + SVSattelHoehe()->TypedValue() + SVSattelFertigungOffset()->TypedValue();
            Tk40Artikel* artikel =
                AArtikelHandler->AddArtikel(rohr, 1, TSIValue(laenge, u"mm"), source, Tk40ArtikelKind::None);
            // Both jobs hang on the article just added for the tube, so it must exist before they
            // are entered. The flange and the flanged nozzle get no job here.
            AArtikelHandler->AddSaegenJob(artikel, rohr->GetDurchm());
            AArtikelHandler->AddRundschweissmaschineJob(artikel, rohr);
        }
        if (TBauVorschweissFlansch* flansch = FSVVorschweissFlanschLink->TypedObject())
            AArtikelHandler->AddArtikel(flansch, 1, source, Tk40ArtikelKind::None);
    }
    // Outside the branch on purpose of the result: the blind flange closes either variant and is
    // listed with both.
    if (TBauBlindFlansch* blind = FSVBlindFlanschLink->TypedObject())
        AArtikelHandler->AddArtikel(blind, 1, source, Tk40ArtikelKind::None);
}

TNLGraphicGroup* Tk40FlanschAbschluss::MakeSegmentGraphic(TNLSight ASight, TNLSight ASegmentSight)
{
    TNLGraphicGroup* group = Tk40StuAbschluss::MakeSegmentGraphic(ASight, ASegmentSight);
    const int32_t brush = KammerBrushID();
    const bool seitlich = FlanschIsSideSight(ASegmentSight);
    if (TBauFlanschStutzen* teil = FSVFlanschStutzenLink->TypedObject();
        teil && FSVExistsFlanschStutzen->TypedValue()) {
        group->Add(teil->GetGraphic(ASegmentSight, brush));
    } else {
        const double rohrLaenge = FSVRohrLaenge->TypedValue();
        if (TBauVorschweissFlansch* flansch = FSVVorschweissFlanschLink->TypedObject()) {
            TNLGraphicGroup* bild = flansch->GetGraphic(ASegmentSight, brush);
            // The flange is lifted onto the tube only if a tube was really found; otherwise it is
            // drawn standing at the connection. From above and below it stays centred.
            if (bild && seitlich && FSVRohrLink->TypedObject())
                bild->Move(0, rohrLaenge);
            group->Add(bild);
        }
        if (TBauCustomRohr* rohr = FSVRohrLink->TypedObject())
            group->Add(GetRohrGraphic(ASegmentSight, rohr, rohrLaenge));
    }
    if (TBauBlindFlansch* blind = FSVBlindFlanschLink->TypedObject()) {
        TNLGraphicGroup* bild = blind->GetGraphic(ASegmentSight, brush);
        // The blind flange sits at the actual length, not the target length, so it touches the
        // flange even when the two differ.
        if (bild && seitlich)
            bild->Move(0, SVIstLaenge()->TypedValue());
        group->Add(bild);
    }
    const double lochbild = FSVLochbild->TypedValue();
    if (lochbild != 0) {
        // Seen from below the same turn runs the other way round, hence the opposite sign. In the
        // side sights the angle has no effect on the drawing.
        if (ASegmentSight == TNLSight::Above)
            group->RotateDeg(lochbild);
        else if (ASegmentSight == TNLSight::Under)
            group->RotateDeg(-lochbild);
    }
    return group;
}

void Tk40FlanschAbschluss::MakeGraphic3D(Tk40GraphicData3D& AData)
{
    TOCC_Assembly* assembly = AData.CurAssembly();
    if (!assembly)
        return;
    const double lochbild = FSVLochbild->TypedValue();
    TOCC_Node* node = nullptr;
    if (TBauFlanschStutzen* teil = FSVFlanschStutzenLink->TypedObject();
        teil && FSVExistsFlanschStutzen->TypedValue()) {
        // The node is turned only after the part has been created and has delivered one; an angle
        // of 0 leaves it as it was made.
        if (teil->CreateGraphic3D(assembly, node) && node && lochbild != 0)
            node->SetRotC(lochbild);
    } else {
        const double rohrLaenge = FSVRohrLaenge->TypedValue();
        if (TBauVorschweissFlansch* flansch = FSVVorschweissFlanschLink->TypedObject();
            flansch && flansch->CreateGraphic3D(assembly, node) && node) {
            // The flange starts where the tube ends, at 105 for a tube of that length, and at 0
            // when no tube is made.
            node->SetPosZ(rohrLaenge);
            if (lochbild != 0)
                node->SetRotC(lochbild);
        }
        // Stays null when the connection has a bore of another family, and the tube then gets a
        // straight end. For a round-tube bore its saddle height and the chamber diameter shape the
        // lower end.
        Tk40BohrungRundrohr* bohrung = nullptr;
        if (!ValidGetAnschlussBohrungRundrohr(bohrung))
            return;
        if (TBauCustomRohr* rohr = FSVRohrLink->TypedObject()) {
            TOCC_Node* rohrNode = nullptr;
            // On a round-tube bore the tube is set onto the chamber: cut to its curve.
            if (bohrung)
                rohr->CreateGraphic3DMitSattel(assembly, rohrNode, rohrLaenge, bohrung->StutzenSattelHoehe(),
                                               bohrung->KammerDurchm());
            else
                rohr->CreateGraphic3D(assembly, rohrNode, rohrLaenge);
        }
    }
    if (TBauBlindFlansch* blind = FSVBlindFlanschLink->TypedObject()) {
        TOCC_Node* blindNode = nullptr;
        if (blind->CreateGraphic3D(assembly, blindNode) && blindNode) {
            // As in the flat drawing, the blind flange is placed at the actual length. It is
            // turned by the same angle as the flange, so that the holes of both stay in line.
            blindNode->SetPosZ(SVIstLaenge()->TypedValue());
            if (lochbild != 0)
                blindNode->SetRotC(lochbild);
        }
    }
}

NL_REGISTER_CLASS(Tk40FlanschAbschluss, "K40.StuSeg.Abschluss.Flansch")
{
    using C = Tk40FlanschAbschluss;
    c.Field(u"FSVVorschweissFlanschLink", &C::FSVVorschweissFlanschLink).IO();
    c.Field(u"FSVRohrLaenge", &C::FSVRohrLaenge).IO();
    c.Field(u"FSVRohrLink", &C::FSVRohrLink).IO();
    c.Field(u"FSVAllowedFlanschStutzen", &C::FSVAllowedFlanschStutzen).IO();
    c.Field(u"FSVFlanschStutzenLink", &C::FSVFlanschStutzenLink).IO();
    c.Field(u"FSVExistsFlanschStutzen", &C::FSVExistsFlanschStutzen).IO();
    c.Field(u"FSVBlindFlanschLink", &C::FSVBlindFlanschLink).IO();
    c.Field(u"FSVLochbild", &C::FSVLochbild).IO();
    c.Property(u"SVVorschweissFlanschLink", &C::SVVorschweissFlanschLink);
    c.Property(u"SVRohrLaenge", &C::SVRohrLaenge);
    c.Property(u"SVRohrLink", &C::SVRohrLink);
    c.Property(u"SVAllowedFlanschStutzen", &C::SVAllowedFlanschStutzen);
    c.Property(u"SVFlanschStutzenLink", &C::SVFlanschStutzenLink);
    c.Property(u"SVExistsFlanschStutzen", &C::SVExistsFlanschStutzen);
    c.Property(u"SVBlindFlanschLink", &C::SVBlindFlanschLink);
    // The one value here with a caption, an edit attribute and a display format; the others are
    // registered as plain properties because their validators work them out.
    c.Property(u"SVLochbild", &C::SVLochbild)
        .Attr<EditAttribute>(0)
        .Attr<CaptionAttribute>(u"Lochbild", u"Lochbild")
        .Attr<FormatAttribute>(u"0.0°");
}

void RegisterTypesOfTk40FlanschAbschluss() { TypeOf<Tk40FlanschAbschluss>(); }

} // namespace k40
