/*
 * Calculates the automatic values of the nozzle pairs that join neighbouring distributor sections.
 * A leading nozzle works from end B of its section, and a dependent nozzle in the following
 * section finds it by class and automatic ID. Data runs one way: the leading nozzle reads its
 * section and the link between the sections, and the dependent nozzle takes over or mirrors what
 * the leading one arrived at. The validators share one pattern: they ask for the values they read
 * through CheckAbort, return without setting AValid when it reports an abort, and otherwise write
 * the result and set AValid. Square chambers allow a choice of side and user-set values, while
 * round tubes fix side and alignment at the end face.
 */
#include "k40/stutzen/Tk40VerbindungAutoStutzen.h"

#include "k40/intf/Ik40Abschnitt.h"
#include "k40/intf/Ik40VerbindungAbschnVerkn.h"
#include "k40/stutzen/Tk40AutoStutzenList.h"
#include "k40/stutzensegment/Tk40BogenSegment.h"
#include "k40/stutzensegment/Tk40VerbindungBogenSegment.h"
#include "nlib/core/NLib5Types.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSVSideEnum.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/math/TNLPoint2d.h"
#include "nlib/util/Format.h"
#include "tdb40/TDB40ParamGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/param/TDB40ParamValues.h"
#include "tdb40/types/TDB40Constants.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace nlib;
using tdb40::Tk40BogenMode;
using tdb40::TPosAlign;
using tdb40::TStutzenTyp;

namespace k40 {

// -- both partners

Tk40VerbindungAutoStutzen::Tk40VerbindungAutoStutzen(TNLCustomNode* parent)
    : Tk40VerAutoStutzen(parent),
      FSVEntkopplung(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40VerbindungAutoStutzen::ValidateEntkopplung)))
{
    FSVEntkopplung->SetDisplayFormat(QStringLiteral("0.0 mm"));
}

// The automatic ID is the chamber index, written without asking for the mode. As a dependent
// nozzle looks for its partner by the same ID, both ends of a pair sit on the same chamber.
void Tk40VerbindungAutoStutzen::ValidateKammerIndex(TNLSuperValue*, bool& AValid)
{
    SVKammerIndex()->SetTypedValue(AutoStuID());
    AValid = true;
}

void Tk40VerbindungAutoStutzen::ValidateMinHoehe(TNLSuperValue* ASender, bool& AValid)
{
    // A minimum written from outside the validation stands, as the nozzle base keeps it.
    if (!ASender->AutoMode() || ASender->IsUserChanged()) {
        AValid = true;
        return;
    }
    if (ASender->CheckAbort(SVAbsMinHoehe()))
        return;
    // In automatic mode the minimum is exactly the absolute minimum; no definition or partner
    // raises it.
    SVMinHoehe()->SetTypedValue(SVAbsMinHoehe()->TypedValue());
    AValid = true;
}

// Only confirms the value that is there. The leading and the dependent class calculate it from
// their link instead.
void Tk40VerbindungAutoStutzen::ValidateEntkopplung(TNLSuperValue*, bool& AValid) { AValid = true; }

// A plain connection nozzle has no side on which to look for a link, so there is none here;
// ValidateLinkEntkopplung then falls back to 0. The two partner classes look in opposite
// directions.
Ik40VerbindungAbschnVerkn* Tk40VerbindungAutoStutzen::GetVerbindungAbschnVerknIntf() const { return nullptr; }

// The value belongs to the bend segment and is only passed through, so it disappears with the
// bend: without one the result is 0.
double Tk40VerbindungAutoStutzen::Ausladung() const
{
    Tk40BogenSegment* bogen = BogenSegment();
    return bogen ? bogen->SVSollAusladung()->TypedValue() : 0.0;
}

// Without a bend the new value is dropped, since there is nothing to hold it.
void Tk40VerbindungAutoStutzen::SetAusladung(double AValue)
{
    if (Tk40BogenSegment* bogen = BogenSegment())
        bogen->SVSollAusladung()->SetTypedValue(AValue);
}

// Counts as default without a bend too, because Ausladung then shows the fixed 0 and not something
// a user entered.
void Tk40VerbindungAutoStutzen::RTTI_ValueState_Ausladung(TNLValueStateRec& AValueState)
{
    Tk40BogenSegment* bogen = BogenSegment();
    AValueState.Default = !bogen || bogen->SVSollAusladung()->AutoMode();
}

// The distance at end A of the section around the nozzle. It is null outside a section, so callers
// test it before use.
TNLSVDouble* Tk40VerbindungAutoStutzen::SVAbstandA() const
{
    auto* abschnitt = FindParentIntfOrNil<Ik40Abschnitt>();
    return abschnitt ? abschnitt->GetSVAbstandA() : nullptr;
}

TNLSVDouble* Tk40VerbindungAutoStutzen::SVAbstandB() const
{
    auto* abschnitt = FindParentIntfOrNil<Ik40Abschnitt>();
    return abschnitt ? abschnitt->GetSVAbstandB() : nullptr;
}

// The link's decoupling is read only for the two flange types; with any other type, or without a
// link, the result is 0. With 3 mm at the link, a stFlansch pair gets 3 and a threaded pair 0. The
// height calculations subtract this value from the gap.
void Tk40VerbindungAutoStutzen::ValidateLinkEntkopplung(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(SVStutzenTyp()))
        return;
    double entkopplung = 0;
    const TStutzenTyp typ = SVStutzenTyp()->TypedValue();
    // Only flanges leave room between the two ends; threaded and socket pairs meet.
    if (typ == TStutzenTyp::stFlansch || typ == TStutzenTyp::stLosflansch)
        if (Ik40VerbindungAbschnVerkn* link = GetVerbindungAbschnVerknIntf()) {
            if (ASender->CheckAbort(link->GetSVEntkopplung()))
                return;
            entkopplung = link->GetSVEntkopplung()->TypedValue();
        }
    FSVEntkopplung->SetTypedValue(entkopplung);
    AValid = true;
}

void Tk40VerbindungAutoStutzen::SetSeitenAuswahl(TNLSuperValue* ASender, bool& AValid, std::initializer_list<TNLSide> ASeiten)
{
    if (ASender->CheckAbort(AValid))
        return;
    // Emptied first, because the list is filled again on each validation and would otherwise
    // collect duplicates.
    SVVerteilerSeiteEnum()->Clear();
    for (TNLSide seite : ASeiten)
        SVVerteilerSeiteEnum()->Add(seite, tdb40::SideText(seite));
    AValid = true;
}

// Writes the alignment without looking at the mode. A caller that wants to keep a user's alignment
// must check that beforehand, as the square classes do; the round classes skip the check, which
// fixes their alignment.
void Tk40VerbindungAutoStutzen::SetRelAlignLaengs(TNLSuperValue*, bool& AValid, TPosAlign AAlign)
{
    SVRelAlignLaengs()->SetTypedValue(AAlign);
    AValid = true;
}

// Both conditions must hold for a bend: the nozzle is enabled and its mode is not None. Otherwise
// a null class is passed on, asking for no bend segment. The caller chooses the class, since the
// two partners use different ones.
void Tk40VerbindungAutoStutzen::SetBogenSegment(TNLSuperValue* ASender, bool& AValid, const TypeInfo& AClass)
{
    if (ASender->CheckAbort({SVEnabled(), SVBogenMode()}))
        return;
    const bool bogen = SVEnabled()->TypedValue() && SVBogenMode()->TypedValue() != Tk40BogenMode::None;
    SetSegmentClass(ASender, bogen ? &AClass : nullptr);
    AValid = true;
}

namespace {

/// The item of the section list beside the nozzle's section, as a connection link.
Ik40VerbindungAbschnVerkn* LinkBeside(const TNLCustomNode* ANode, bool ANext)
{
    // The section is found by its interface, but siblings are reached through the node, hence the
    // cast across. Outside a section the cast yields null, which the next line tests.
    auto* abschnitt = dynamic_cast<const TNLCustomNode*>(ANode->FindParentIntfOrNil<Ik40Abschnitt>());
    TNLCustomNode* item = !abschnitt ? nullptr : ANext ? abschnitt->NextSibling() : abschnitt->PrevSibling();
    // Null also when there is no sibling or the sibling is not a link, so the caller needs just
    // one test.
    return dynamic_cast<Ik40VerbindungAbschnVerkn*>(item);
}

// Chamber indices count from 0, names from 1: index 0 gives "Verb. K1 führend" for the leading
// nozzle.
QString PaarName(const Tk40Stutzen* AStutzen, QStringView AFormat)
{
    return Format(AFormat, {AStutzen->SVKammerIndex()->TypedValue() + 1});
}

} // namespace

// -- leading

QString Tk40LeadingVerbindungAutoStutzen::GetName() { return PaarName(this, u"Verb. K%d führend"); }

void Tk40LeadingVerbindungAutoStutzen::ValidateEntkopplung(TNLSuperValue* ASender, bool& AValid)
{
    ValidateLinkEntkopplung(ASender, AValid);
}

// The link follows the leading nozzle's section and precedes the dependent one's. In the order
// section, link, section, both partners therefore reach the same link and read the same
// decoupling.
Ik40VerbindungAbschnVerkn* Tk40LeadingVerbindungAutoStutzen::GetVerbindungAbschnVerknIntf() const { return LinkBeside(this, true); }

// Only the short dimension text is drawn, centred on the first point; the second point has no
// influence.
void Tk40LeadingVerbindungAutoStutzen::doMakeGraphic2DStuDim(TNLGraphicGroup* AGroup, const TNLPoint2d& APoint, const TNLPoint2d&)
{
    AGroup->AddText(APoint, ShortDimensionText(), TNLAlign::aCenter, 0);
}

// -- dependent

QString Tk40DependVerbindungAutoStutzen::GetName() { return PaarName(this, u"Verb. K%d folgend"); }

void Tk40DependVerbindungAutoStutzen::ValidateEntkopplung(TNLSuperValue* ASender, bool& AValid)
{
    ValidateLinkEntkopplung(ASender, AValid);
}

Ik40VerbindungAbschnVerkn* Tk40DependVerbindungAutoStutzen::GetVerbindungAbschnVerknIntf() const { return LinkBeside(this, false); }

// The interface form of the search below. It goes through a local pointer of the class type and
// hands out null whenever the search found nothing or could not be completed.
bool Tk40DependVerbindungAutoStutzen::ValidGetLeadingStutzen(Ik40Stutzen*& AStutzen) const
{
    Tk40AutoStutzen* leading = nullptr;
    const bool valid = ValidGetLeadingStutzen(leading);
    AStutzen = leading;
    return valid;
}

// There are three outcomes. False means the previous section's nozzle list is not valid yet, so
// the caller must give up without a result. True with null means there is no partner, for instance
// in the first section. True with a nozzle is the partner.
bool Tk40DependVerbindungAutoStutzen::ValidGetLeadingStutzen(Tk40AutoStutzen*& AStutzen) const
{
    AStutzen = nullptr;
    auto* abschnitt = FindParentIntfOrNil<Ik40Abschnitt>();
    Ik40Abschnitt* vorher = abschnitt ? abschnitt->PrevAbschnittIntf() : nullptr;
    if (!vorher)
        return true;
    Ik40StutzenList* liste = nullptr;
    if (!vorher->ValidGetAutoListIntf(liste))
        return false;
    // The ID is the chamber index, so the nozzle of chamber index 1 finds the leading nozzle of
    // chamber index 1 and no other.
    if (auto* autoListe = dynamic_cast<Tk40AutoStutzenList*>(liste))
        AStutzen = autoListe->FindAutoStutzen(TypeOf<Tk40LeadingVerbindungAutoStutzen>(), AutoStuID());
    return true;
}

// True only when a partner is there to read from; on false the caller has to return at once.
// AValid tells the two failures apart: it is set when there is no partner, and left alone when the
// partner's list is not valid yet.
bool Tk40DependVerbindungAutoStutzen::ValidGetLeading(TNLSuperValue*, bool& AValid, Tk40AutoStutzen*& ALeading) const
{
    if (!ValidGetLeadingStutzen(ALeading))
        return false;
    // Without partner the values stay as they are.
    if (!ALeading) {
        AValid = true;
        return false;
    }
    return true;
}

void Tk40DependVerbindungAutoStutzen::ValidateStutzenTyp(TNLSuperValue* ASender, bool& AValid)
{
    Tk40AutoStutzen* leading = nullptr;
    // The order matters: the mode is checked first, so a type set by the user ends the calculation
    // before the partner is looked up.
    if (ASender->CheckAutoMode(AValid) || !ValidGetLeading(ASender, AValid, leading))
        return;
    if (ASender->CheckAbort(leading->SVStutzenTyp()))
        return;
    SVStutzenTyp()->SetTypedValue(leading->SVStutzenTyp()->TypedValue());
    AValid = true;
}

// Takes the partner's dimension itself instead of choosing one from its own list, so the two ends
// match even where their lists differ.
void Tk40DependVerbindungAutoStutzen::ValidateDimension(TNLSuperValue* ASender, bool& AValid)
{
    Tk40AutoStutzen* leading = nullptr;
    if (ASender->CheckAutoMode(AValid) || !ValidGetLeading(ASender, AValid, leading))
        return;
    if (ASender->CheckAbort(leading->SVDimension()))
        return;
    SVDimension()->SetTypedObject(leading->SVDimension()->TypedObject());
    AValid = true;
}

void Tk40DependVerbindungAutoStutzen::ValidateNenndruck(TNLSuperValue* ASender, bool& AValid)
{
    Tk40AutoStutzen* leading = nullptr;
    if (ASender->CheckAutoMode(AValid) || !ValidGetLeading(ASender, AValid, leading))
        return;
    if (ASender->CheckAbort(leading->SVNenndruck()))
        return;
    SVNenndruck()->SetTypedValue(leading->SVNenndruck()->TypedValue());
    AValid = true;
}

// Fills what the leading nozzle leaves of the gap at end A. With a gap of 200, a decoupling of 3
// and a partner 98.5 high, the target is 200 - 3 - 98.5 = 98.5. If the partner grows to 120, it
// shrinks to 77.
void Tk40DependVerbindungAutoStutzen::ValidateDependSollHoehe(TNLSuperValue* ASender, bool& AValid, bool AClamp)
{
    Tk40AutoStutzen* leading = nullptr;
    // Uses the plain search and not ValidGetLeading, because a missing partner must not end the
    // calculation here: a manual target still has to be clamped to the gap.
    if (!ValidGetLeadingStutzen(leading))
        return;
    TNLSVDouble* abstand = SVAbstandA();
    if (!abstand || ASender->CheckAbort(abstand))
        return;
    const double spalt = abstand->TypedValue();
    if (!SVSollHoehe()->AutoMode()) {
        // The upper limit is raised to 0 for a negative gap, since std::clamp needs its lower
        // bound not to exceed the upper one. With a gap of 200, a manual 250 becomes 200. Without
        // AClamp the manual value stands.
        if (AClamp)
            SVSollHoehe()->SetTypedValue(std::clamp(SVSollHoehe()->TypedValue(), 0.0, std::max(spalt, 0.0)));
        AValid = true;
        return;
    }
    if (!leading) {
        AValid = true;
        return;
    }
    // The partner's actual height is read, not its target, so the remainder fits what is really
    // there.
    if (ASender->CheckAbort({leading->SVIstHoehe(), SVEntkopplung()}))
        return;
    // A partner taller than the gap leaves nothing: the target never goes below 0.
    SVSollHoehe()->SetTypedValue(std::max(0.0, spalt - SVEntkopplung()->TypedValue() - leading->SVIstHoehe()->TypedValue()));
    AValid = true;
}

namespace {

/// Half the gap at end B less the decoupling; a manual target clamped to the gap when asked.
void LeadingSollHoehe(Tk40VerbindungAutoStutzen* AStutzen, TNLSVDouble* AAbstand, TNLSuperValue* ASender, bool& AValid, bool AClamp)
{
    if (!AAbstand || ASender->CheckAbort(AAbstand))
        return;
    const double spalt = AAbstand->TypedValue();
    TNLSVDouble* soll = AStutzen->SVSollHoehe();
    // A manual target never reads the decoupling; only the gap can limit it. The value must still
    // be reported as valid, even when nothing was changed.
    if (!soll->AutoMode()) {
        if (AClamp)
            soll->SetTypedValue(std::clamp(soll->TypedValue(), 0.0, std::max(spalt, 0.0)));
        AValid = true;
        return;
    }
    if (ASender->CheckAbort(AStutzen->SVEntkopplung()))
        return;
    // The leading nozzle takes one half and the dependent one fills the rest: a gap of 200 with a
    // decoupling of 3 gives (200 - 3) / 2 = 98.5 for each.
    soll->SetTypedValue((spalt - AStutzen->SVEntkopplung()->TypedValue()) / 2);
    AValid = true;
}

} // namespace

// -- square chambers

void Tk40VierkantLeadingVerbindungAutoStutzen::ValidateVerteilerSeite(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid))
        return;
    SVVerteilerSeite()->SetTypedValue(TNLSide::Right);
    AValid = true;
}

void Tk40VierkantLeadingVerbindungAutoStutzen::ValidateVerteilerSeiteEnum(TNLSuperValue* ASender, bool& AValid)
{
    // Left is not offered to the leading nozzle, and the dependent one has Left in place of Right:
    // each end offers only the end face that is its own default.
    SetSeitenAuswahl(ASender, AValid, {TNLSide::Above, TNLSide::Under, TNLSide::Front, TNLSide::Behind, TNLSide::Right});
}

void Tk40VierkantLeadingVerbindungAutoStutzen::ValidateRelAlignLaengs(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid) || ASender->CheckAbort(SVVerteilerSeite()))
        return;
    // On the end face the nozzle is centred; on a long side it is aligned to the high end, which
    // the dependent nozzle mirrors to the low end of its section.
    SetRelAlignLaengs(ASender, AValid, SVVerteilerSeite()->TypedValue() == TNLSide::Right ? TPosAlign::paCenter : TPosAlign::paHigh);
}

// Three cases decide the offset. On the end face it is 0. On a long side with a bend it is half
// the nozzle's diameter plus the gap parameter: a diameter of 114 and a parameter of 50 give 107.
// On a long side without a bend it is half the section's greatest width, so a width of 300 gives
// 150.
void Tk40VierkantLeadingVerbindungAutoStutzen::ValidateRelPosOffLaengs(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid) || ASender->CheckAbort(SVVerteilerSeite()))
        return;
    double offset = 0;
    if (SVVerteilerSeite()->TypedValue() != TNLSide::Right) {
        if (ASender->CheckAbort(SVBogenMode()))
            return;
        if (SVBogenMode()->TypedValue() != Tk40BogenMode::None) {
            // The bend clears the section's end: half the nozzle and the parts database's gap.
            if (ASender->CheckAbort(SVDimension()))
                return;
            tdb40::TTDBRoot* root = GetTDBRoot();
            // Each step to the parameters may be missing; the gap then counts as 0 and only the
            // half diameter remains. Without a dimension the whole offset stays 0.
            tdb40::TTDB40AbschnittParamGrp* param = root && root->ParamGrp() ? root->ParamGrp()->AbschnittParamGrp() : nullptr;
            if (tdb40::TCustomDimension* dim = SVDimension()->TypedObject())
                offset = dim->Durchm() / 2 + (param ? param->VerbAbstRohrEndb() : 0.0);
        } else {
            auto* abschnitt = FindParentIntfOrNil<Ik40Abschnitt>();
            TNLSVDouble* breite = abschnitt ? abschnitt->GetSVMaxBreite() : nullptr;
            if (!breite || ASender->CheckAbort(breite))
                return;
            offset = breite->TypedValue() / 2;
        }
    }
    SVRelPosOffLaengs()->SetTypedValue(offset);
    AValid = true;
}

// In automatic mode picks the listed dimension whose value is nearest to the maximum, above or
// below it. A dimension set by hand is left to the inherited rule.
void Tk40VierkantLeadingVerbindungAutoStutzen::ValidateDimension(TNLSuperValue* ASender, bool& AValid)
{
    if (!SVDimension()->AutoMode()) {
        Tk40LeadingVerbindungAutoStutzen::ValidateDimension(ASender, AValid);
        return;
    }
    if (ASender->CheckAbort({SVDimensionEnum(), SVMaxDimWert()}))
        return;
    const int32_t maximum = SVMaxDimWert()->TypedValue();
    tdb40::TCustomDimension* best = nullptr;
    for (int32_t i = 0; i < SVDimensionEnum()->GetCount(); ++i) {
        tdb40::TCustomDimension* d = SVDimensionEnum()->TypedItems(i)->GetTypedObject();
        // The strict comparison keeps the earlier entry on a tie: with a maximum of 90 and the
        // entries 80 and 100, in that order, 80 wins. Entries without a dimension are skipped, and
        // an empty list leaves no dimension.
        if (d && (!best || std::abs(d->Wert() - maximum) < std::abs(best->Wert() - maximum)))
            best = d;
    }
    SVDimension()->SetTypedObject(best);
    AValid = true;
}

void Tk40VierkantLeadingVerbindungAutoStutzen::ValidateSollHoehe(TNLSuperValue* ASender, bool& AValid)
{
    // The last argument limits a manual target to the gap; round tubes pass false and keep it as
    // entered.
    LeadingSollHoehe(this, SVAbstandB(), ASender, AValid, true);
}

void Tk40VierkantLeadingVerbindungAutoStutzen::ValidateBogenMode(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid) || ASender->CheckAbort(SVVerteilerSeite()))
        return;
    // A nozzle on the end face points straight at its partner and needs no bend. From any other
    // side it takes C0, which the dependent nozzle answers with C180.
    SVBogenMode()->SetTypedValue(SVVerteilerSeite()->TypedValue() == TNLSide::Right ? Tk40BogenMode::None : Tk40BogenMode::C0);
    AValid = true;
}

void Tk40VierkantLeadingVerbindungAutoStutzen::ValidateBogenSegment(TNLSuperValue* ASender, bool& AValid)
{
    SetBogenSegment(ASender, AValid, TypeOf<Tk40LeadingVerbindungBogenSegment>());
}

void Tk40VierkantDependVerbindungAutoStutzen::ValidateVerteilerSeite(TNLSuperValue* ASender, bool& AValid)
{
    Tk40AutoStutzen* leading = nullptr;
    if (ASender->CheckAutoMode(AValid) || !ValidGetLeading(ASender, AValid, leading))
        return;
    if (ASender->CheckAbort(leading->SVVerteilerSeite()))
        return;
    // Seen across the link the end faces change places; the long sides stay.
    TNLSide seite = leading->SVVerteilerSeite()->TypedValue();
    if (seite == TNLSide::Left)
        seite = TNLSide::Right;
    else if (seite == TNLSide::Right)
        seite = TNLSide::Left;
    SVVerteilerSeite()->SetTypedValue(seite);
    AValid = true;
}

void Tk40VierkantDependVerbindungAutoStutzen::ValidateVerteilerSeiteEnum(TNLSuperValue* ASender, bool& AValid)
{
    // The mirror of the leading nozzle's choice, with Left as the end face.
    SetSeitenAuswahl(ASender, AValid, {TNLSide::Above, TNLSide::Under, TNLSide::Front, TNLSide::Behind, TNLSide::Left});
}

void Tk40VierkantDependVerbindungAutoStutzen::ValidateRelAlignLaengs(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid) || ASender->CheckAbort(SVVerteilerSeite()))
        return;
    const bool links = SVVerteilerSeite()->TypedValue() == TNLSide::Left;
    // A side the user chose places the nozzle by that side alone.
    if (!SVVerteilerSeite()->AutoMode()) {
        SetRelAlignLaengs(ASender, AValid, links ? TPosAlign::paCenter : TPosAlign::paLow);
        return;
    }
    Tk40AutoStutzen* leading = nullptr;
    if (!ValidGetLeading(ASender, AValid, leading) || ASender->CheckAbort(leading->SVRelAlignLaengs()))
        return;
    // Along the long sides the section runs the other way from the partner's end.
    TPosAlign align = leading->SVRelAlignLaengs()->TypedValue();
    // On the end face the partner's alignment is taken over as it is. On a long side high and low
    // change places, so the leading nozzle's paHigh becomes paLow here; a centred one stays
    // centred.
    if (!links)
        align = align == TPosAlign::paLow ? TPosAlign::paHigh : align == TPosAlign::paHigh ? TPosAlign::paLow : align;
    SetRelAlignLaengs(ASender, AValid, align);
}

void Tk40VierkantDependVerbindungAutoStutzen::ValidateRelPosOffLaengs(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid) || ASender->CheckAbort(SVVerteilerSeite()))
        return;
    // The partner's offset is meaningful only while the side follows the partner too. It is copied
    // with its sign, because the mirroring is already done by the alignment: 107 at the partner's
    // high end becomes 107 at the low end here.
    if (SVVerteilerSeite()->AutoMode()) {
        Tk40AutoStutzen* leading = nullptr;
        if (!ValidGetLeading(ASender, AValid, leading) || ASender->CheckAbort(leading->SVRelPosOffLaengs()))
            return;
        SVRelPosOffLaengs()->SetTypedValue(leading->SVRelPosOffLaengs()->TypedValue());
        AValid = true;
        return;
    }
    double offset = 0;
    // With a side chosen by the user the partner is not read at all: 0 on the end face, otherwise
    // half the section's greatest width.
    if (SVVerteilerSeite()->TypedValue() != TNLSide::Left) {
        auto* abschnitt = FindParentIntfOrNil<Ik40Abschnitt>();
        TNLSVDouble* breite = abschnitt ? abschnitt->GetSVMaxBreite() : nullptr;
        if (!breite || ASender->CheckAbort(breite))
            return;
        offset = breite->TypedValue() / 2;
    }
    SVRelPosOffLaengs()->SetTypedValue(offset);
    AValid = true;
}

void Tk40VierkantDependVerbindungAutoStutzen::ValidateRelAlignQuer(TNLSuperValue* ASender, bool& AValid)
{
    Tk40AutoStutzen* leading = nullptr;
    if (ASender->CheckAutoMode(AValid) || !ValidGetLeading(ASender, AValid, leading) || ASender->CheckAbort(leading->SVRelAlignQuer()))
        return;
    // Across the section nothing is mirrored, unlike the lengthwise alignment: both sections share
    // this direction, so alignment and offset are copied unchanged.
    SVRelAlignQuer()->SetTypedValue(leading->SVRelAlignQuer()->TypedValue());
    AValid = true;
}

void Tk40VierkantDependVerbindungAutoStutzen::ValidateRelPosOffQuer(TNLSuperValue* ASender, bool& AValid)
{
    Tk40AutoStutzen* leading = nullptr;
    if (ASender->CheckAutoMode(AValid) || !ValidGetLeading(ASender, AValid, leading) || ASender->CheckAbort(leading->SVRelPosOffQuer()))
        return;
    SVRelPosOffQuer()->SetTypedValue(leading->SVRelPosOffQuer()->TypedValue());
    AValid = true;
}

void Tk40VierkantDependVerbindungAutoStutzen::ValidateSollHoehe(TNLSuperValue* ASender, bool& AValid)
{
    ValidateDependSollHoehe(ASender, AValid, true);
}

void Tk40VierkantDependVerbindungAutoStutzen::ValidateBogenMode(TNLSuperValue* ASender, bool& AValid)
{
    Tk40AutoStutzen* leading = nullptr;
    if (ASender->CheckAutoMode(AValid) || !ValidGetLeading(ASender, AValid, leading))
        return;
    if (ASender->CheckAbort(leading->SVBogenMode()))
        return;
    // Only C0 has a counterpart here. Any other mode of the partner, including one set by hand
    // such as C90, leaves this nozzle without a bend.
    SVBogenMode()->SetTypedValue(leading->SVBogenMode()->TypedValue() == Tk40BogenMode::C0 ? Tk40BogenMode::C180 : Tk40BogenMode::None);
    AValid = true;
}

void Tk40VierkantDependVerbindungAutoStutzen::ValidateBogenSegment(TNLSuperValue* ASender, bool& AValid)
{
    SetBogenSegment(ASender, AValid, TypeOf<Tk40DependVerbindungBogenSegment>());
}

// -- round tubes

void Tk40RundLeadingVerbindungAutoStutzen::ValidateVerteilerSeite(TNLSuperValue*, bool& AValid)
{
    // Written without asking for the mode: a round tube is joined at its end face only, so a side
    // set by hand does not survive the next validation.
    SVVerteilerSeite()->SetTypedValue(TNLSide::Right);
    AValid = true;
}

void Tk40RundLeadingVerbindungAutoStutzen::ValidateVerteilerSeiteEnum(TNLSuperValue* ASender, bool& AValid)
{
    SetSeitenAuswahl(ASender, AValid, {TNLSide::Right});
}

void Tk40RundLeadingVerbindungAutoStutzen::ValidateRelAlignLaengs(TNLSuperValue* ASender, bool& AValid)
{
    SetRelAlignLaengs(ASender, AValid, TPosAlign::paCenter);
}

// Takes the last entry of the dimension list whatever the mode, so the result depends on the order
// in which that list is filled. An empty list gives no dimension.
void Tk40RundLeadingVerbindungAutoStutzen::ValidateDimension(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(SVDimensionEnum()))
        return;
    const int32_t n = SVDimensionEnum()->GetCount();
    SVDimension()->SetTypedObject(n > 0 ? SVDimensionEnum()->TypedItems(n - 1)->GetTypedObject() : nullptr);
    AValid = true;
}

void Tk40RundLeadingVerbindungAutoStutzen::ValidateSollHoehe(TNLSuperValue* ASender, bool& AValid)
{
    // A manual target is kept even if it exceeds the gap, since clamping is switched off here.
    LeadingSollHoehe(this, SVAbstandB(), ASender, AValid, false);
}

// The link's angle decides the bend: 180 is straight and gives None, 200 gives C270 and 120 gives
// C90. Without a link the nozzle stays straight.
void Tk40RundLeadingVerbindungAutoStutzen::ValidateBogenMode(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid))
        return;
    Tk40BogenMode mode = Tk40BogenMode::None;
    if (Ik40VerbindungAbschnVerkn* link = GetVerbindungAbschnVerknIntf()) {
        if (ASender->CheckAbort(link->GetSVWinkel()))
            return;
        const double winkel = link->GetSVWinkel()->TypedValue();
        // The straight case must be taken out first; otherwise 180 would fail the comparison with
        // > 180 and end up as C90.
        if (!SameValue(winkel, 180.0))
            mode = winkel > 180 ? Tk40BogenMode::C270 : Tk40BogenMode::C90;
    }
    SVBogenMode()->SetTypedValue(mode);
    AValid = true;
}

void Tk40RundLeadingVerbindungAutoStutzen::ValidateBogenSegment(TNLSuperValue* ASender, bool& AValid)
{
    SetBogenSegment(ASender, AValid, TypeOf<Tk40LeadingVerbindungBogenSegment>());
}

void Tk40RundDependVerbindungAutoStutzen::ValidateVerteilerSeite(TNLSuperValue*, bool& AValid)
{
    SVVerteilerSeite()->SetTypedValue(TNLSide::Left);
    AValid = true;
}

void Tk40RundDependVerbindungAutoStutzen::ValidateVerteilerSeiteEnum(TNLSuperValue* ASender, bool& AValid)
{
    SetSeitenAuswahl(ASender, AValid, {TNLSide::Left});
}

void Tk40RundDependVerbindungAutoStutzen::ValidateRelAlignLaengs(TNLSuperValue* ASender, bool& AValid)
{
    SetRelAlignLaengs(ASender, AValid, TPosAlign::paCenter);
}

void Tk40RundDependVerbindungAutoStutzen::ValidateSollHoehe(TNLSuperValue* ASender, bool& AValid)
{
    // As with the leading round nozzle, a manual target is not clamped to the gap.
    ValidateDependSollHoehe(ASender, AValid, false);
}

void Tk40RundDependVerbindungAutoStutzen::ValidateBogenMode(TNLSuperValue* ASender, bool& AValid)
{
    Tk40AutoStutzen* leading = nullptr;
    if (ASender->CheckAutoMode(AValid) || !ValidGetLeading(ASender, AValid, leading))
        return;
    if (ASender->CheckAbort(leading->SVBogenMode()))
        return;
    // The partner's turn seen from the other side.
    const Tk40BogenMode l = leading->SVBogenMode()->TypedValue();
    // C90 and C270 change places and all else becomes None. At a link angle of 120 the leading
    // nozzle has C90 and this one C270, so both bends follow the same angle.
    SVBogenMode()->SetTypedValue(l == Tk40BogenMode::C90 ? Tk40BogenMode::C270 : l == Tk40BogenMode::C270 ? Tk40BogenMode::C90 : Tk40BogenMode::None);
    AValid = true;
}

void Tk40RundDependVerbindungAutoStutzen::ValidateBogenSegment(TNLSuperValue* ASender, bool& AValid)
{
    SetBogenSegment(ASender, AValid, TypeOf<Tk40DependVerbindungBogenSegment>());
}

NL_REGISTER_CLASS(Tk40VerbindungAutoStutzen, "K40.Stutzen.Auto.Verbindung")
{
    // Files written so far name the pairs under the distributor's automatic nozzles.
    c.Alias(u"K40.Stutzen.Absolut.Auto.Verteiler.Verbindung.Tk40VerbindungAutoStutzen");
    using C = Tk40VerbindungAutoStutzen;
    // The decoupling is the only field registered here; the entries below are properties and
    // methods.
    c.Field(u"FSVEntkopplung", &C::FSVEntkopplung).IO();
    c.Property(u"SVBogenMode", &C::SVBogenMode)
        .Attr<EditAttribute>(0)
        .Attr<CategoryAttribute>(u"Bogen", 0)
        .Attr<CaptionAttribute>(u"Bogen", u"Bogen");
    // Bound to a getter and a setter instead of a field, because the value lives in the bend
    // segment and this class keeps no copy.
    c.Property(u"Ausladung", &C::Ausladung, &C::SetAusladung)
        .Attr<EditAttribute>(0)
        .Attr<CategoryAttribute>(u"Bogen", 0)
        .Attr<CaptionAttribute>(u"Ausladung", u"Ausladung")
        .Attr<FormatAttribute>(u"0.0 mm");
    c.Property(u"SVHoeheOffset", &C::SVHoeheOffset)
        .Attr<EditAttribute>(0)
        .Attr<CategoryAttribute>(u"Bogen", 0)
        .Attr<CaptionAttribute>(u"Höhe Offset", u"Höhe Offset")
        .Attr<FormatAttribute>(u"0.0 mm");
    c.Property(u"BogenSegment01", &C::BogenSegment01)
        .Attr<EditAttribute>(0)
        .Attr<CategoryAttribute>(u"Bogen", 0)
        .Attr<CaptionAttribute>(u"Details", u"Details");
    c.Property(u"SVEntkopplung", &C::SVEntkopplung);
    // These names consist of RTTI_Visible_ or RTTI_ValueState_ and the name of a property above.
    // When a property is renamed, its method's name has to change with it.
    c.Method(u"RTTI_Visible_Ausladung", &C::RTTI_Visible_Ausladung);
    c.Method(u"RTTI_ValueState_Ausladung", &C::RTTI_ValueState_Ausladung);
    c.Method(u"RTTI_Visible_SVHoeheOffset", &C::RTTI_Visible_SVHoeheOffset);
    c.Method(u"RTTI_Visible_BogenSegment01", &C::RTTI_Visible_BogenSegment01);
}
NL_REGISTER_CLASS(Tk40LeadingVerbindungAutoStutzen, "K40.Stutzen.Auto.Verbindung")
{
    // An alias holds the whole path including the class name, so the one of the base class does
    // not cover its descendants and each class carries its own.
    c.Alias(u"K40.Stutzen.Absolut.Auto.Verteiler.Verbindung.Tk40LeadingVerbindungAutoStutzen");
}
NL_REGISTER_CLASS(Tk40DependVerbindungAutoStutzen, "K40.Stutzen.Auto.Verbindung")
{
    c.Alias(u"K40.Stutzen.Absolut.Auto.Verteiler.Verbindung.Tk40DependVerbindungAutoStutzen");
}
NL_REGISTER_CLASS(Tk40RundLeadingVerbindungAutoStutzen, "K40.Stutzen.Auto.Verbindung.Rund")
{
    c.Alias(u"K40.Stutzen.Absolut.Auto.Verteiler.Verbindung.Rund.Tk40RundLeadingVerbindungAutoStutzen");
}
NL_REGISTER_CLASS(Tk40RundDependVerbindungAutoStutzen, "K40.Stutzen.Auto.Verbindung.Rund")
{
    c.Alias(u"K40.Stutzen.Absolut.Auto.Verteiler.Verbindung.Rund.Tk40RundDependVerbindungAutoStutzen");
}
NL_REGISTER_CLASS(Tk40VierkantLeadingVerbindungAutoStutzen, "K40.Stutzen.Auto.Verbindung.Vierkant")
{
    c.Alias(u"K40.Stutzen.Absolut.Auto.Verteiler.Verbindung.Vierkant.Tk40VierkantLeadingVerbindungAutoStutzen");
}
NL_REGISTER_CLASS(Tk40VierkantDependVerbindungAutoStutzen, "K40.Stutzen.Auto.Verbindung.Vierkant")
{
    c.Alias(u"K40.Stutzen.Absolut.Auto.Verteiler.Verbindung.Vierkant.Tk40VierkantDependVerbindungAutoStutzen");
}

// The bend segments come first, as the nozzles name their classes when they build a bend; after
// that the nozzle classes follow from base to derived. A new nozzle class needs an entry here
// besides its registration block.
void RegisterTypesOfTk40VerbindungAutoStutzen()
{
    RegisterTypesOfTk40VerbindungBogenSegment();
    TypeOf<Tk40VerbindungAutoStutzen>();
    TypeOf<Tk40LeadingVerbindungAutoStutzen>();
    TypeOf<Tk40DependVerbindungAutoStutzen>();
    TypeOf<Tk40RundLeadingVerbindungAutoStutzen>();
    TypeOf<Tk40RundDependVerbindungAutoStutzen>();
    TypeOf<Tk40VierkantLeadingVerbindungAutoStutzen>();
    TypeOf<Tk40VierkantDependVerbindungAutoStutzen>();
}

} // namespace k40
