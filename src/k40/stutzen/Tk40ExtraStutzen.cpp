/*
 * Adds to an absolutely placed nozzle what an extra nozzle of a section needs: the choice of its
 * valve segment, two height offsets, figures about valve and bend for display, and the properties
 * the inspector offers. The nozzle's side steers most of it: on a left or right end face the
 * offsets, the bend modes and the end plate behave differently from the other sides. Validators
 * wait for their inputs and leave AValid alone until a result stands. The plain getters read the
 * current values without waiting and answer with zero, null or an empty text where a part is
 * absent.
 */
#include "k40/stutzen/Tk40ExtraStutzen.h"

#include "k40/intf/Ik40AbschnKammerEndeEndbodenVerRR.h"
#include "k40/intf/Ik40AbschnKammer.h"
#include "k40/intf/Ik40Abschnitt.h"
#include "k40/intf/Ik40Product.h"
#include "k40/intf/Ik40Verteiler.h"
#include "k40/stutzensegment/Tk40ArmaturSegment.h"
#include "k40/stutzensegment/Tk40BogenSegment.h"
#include "k40/stutzensegment/Tk40ReduzierungSegment.h"
#include "nlib/core/NLib5Types.h"
#include "nlib/core/RttiHooks.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLEnumSuperValue.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVDoubleEnum.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/util/Format.h"
#include "tdb40/armatur/TDB40Armatur.h"
#include "tdb40/armatur/TDB40Bedienelement.h"
#include "tdb40/types/K40EnumSuperValues.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <cmath>

using namespace nlib;

namespace k40 {

using tdb40::TVerteilerTyp;

namespace {

// The end faces are the left and right sides; the rules below that depend on them share this test.
bool IsStirn(TNLSide ASide) { return ASide == TNLSide::Left || ASide == TNLSide::Right; }

} // namespace

Tk40ExtraStutzen::Tk40ExtraStutzen(TNLCustomNode* parent) : Tk40AbsolutStutzen(parent)
{
    // Both offsets are created with this nozzle as their owner and are tied to the virtual-style
    // validators below; they hold no value of their own choosing.
    FSVPrimaryHoeheOffset = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40ExtraStutzen::ValidatePrimaryHoeheOffset));
    FSVSecondaryHoeheOffset = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40ExtraStutzen::ValidateSecondaryHoeheOffset));
}

void Tk40ExtraStutzen::ValidateStutzenNr(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Abschnitt* abschnitt = FindParentIntfOrNil<Ik40Abschnitt>();
    // The base numbering runs only once the section's extra list is valid. Without a section there
    // is nothing to wait for and the base rule applies at once.
    if (abschnitt && ASender->CheckAbort(abschnitt->GetSVExtraList()))
        return;
    Tk40AbsolutStutzen::ValidateStutzenNr(ASender, AValid);
}

void Tk40ExtraStutzen::ValidateArmaturSegment(TNLSuperValue* ASender, bool& AValid)
{
    // Only the distributors that carry valves give their extra nozzles one; a separator none.
    const TypeInfo* klasse = nullptr;
    // The class starts as none, so a missing product, a separator or a distributor type not named
    // below clears the slot.
    Ik40Product* product = ProductOrNil();
    if (product && FindParentIntfOrNil<Ik40Verteiler>()) {
        TVerteilerTyp typ = TVerteilerTyp::vtNone;
        // The type is not known yet: leaving without touching the segment keeps a valve already
        // chosen from being dropped and made anew during an update.
        if (!product->ValidGetVerteilerTyp(typ))
            return;
        switch (typ) {
        case TVerteilerTyp::vtEinkammer:
        case TVerteilerTyp::vtRundrohr:
        case TVerteilerTyp::vtDoppelkammer:
        case TVerteilerTyp::vtTypQ:
        case TVerteilerTyp::vtRundrohrQ:
            klasse = product->DefaultArmaturSegmentClass();
            break;
        default:
            break;
        }
    }
    // Reached with a class or with none, so that a change of the distributor type also removes a
    // valve that no longer applies.
    SetSegmentClass(ASender, klasse);
    AValid = true;
}

// On an end face this is the distance from the nozzle's height up to the full chamber height. With
// a chamber height of 200 and z = 80 it is 120, while the secondary offset is 80, so the two add
// up to the chamber height.
void Tk40ExtraStutzen::ValidatePrimaryHoeheOffset(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(SVVerteilerSeite()))
        return;
    double offset = 0;
    if (IsStirn(SVVerteilerSeite()->TypedValue())) {
        Ik40Product* product = ProductOrNil();
        TNLSVDouble* hoehe = product ? product->GetSVKammerHoehe() : nullptr;
        // Height and position are waited for on an end face alone; for the other sides the offset
        // is 0 without them.
        if (ASender->CheckAbort({hoehe, SVAbsZ()}))
            return;
        // Without a product the chamber height counts as 0, so the offset becomes -z.
        offset = (hoehe ? hoehe->TypedValue() : 0.0) - SVAbsZ()->TypedValue();
    }
    FSVPrimaryHoeheOffset->SetTypedValue(offset);
    AValid = true;
}

void Tk40ExtraStutzen::ValidateSecondaryHoeheOffset(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(SVVerteilerSeite()))
        return;
    double offset = 0;
    if (IsStirn(SVVerteilerSeite()->TypedValue())) {
        if (ASender->CheckAbort(SVAbsZ()))
            return;
        // Measured from z = 0, so the chamber height is not needed here, unlike in the primary
        // offset.
        offset = SVAbsZ()->TypedValue();
    }
    FSVSecondaryHoeheOffset->SetTypedValue(offset);
    AValid = true;
}

// Needs both an end face and a bend; a straight nozzle on an end face does not count. It reads the
// values as they stand, without waiting for them.
bool Tk40ExtraStutzen::IsSBAusfuehrung() const
{
    return IsStirn(SVVerteilerSeite()->TypedValue()) && SVBogenMode()->TypedValue() != tdb40::Tk40BogenMode::None;
}

QString Tk40ExtraStutzen::GetAbstandText() const
{
    Tk40BogenSegment* bogen = BogenSegment();
    // For a bent nozzle on an end face the distance column shows the actual reach of the bend,
    // without decimals: 149.6 appears as 150. While the bend segment does not exist yet, the base
    // text is shown.
    if (IsSBAusfuehrung() && bogen)
        return Format(u"%.0f", {bogen->SVIstAusladung()->TypedValue()});
    return Tk40AbsolutStutzen::GetAbstandText();
}

tdb40::TTDB40Armatur* Tk40ExtraStutzen::GetArmaturDef() const
{
    // Null in two cases a caller need not tell apart: there is no valve segment, or the segment
    // has no valve chosen.
    Tk40ArmaturSegment* armatur = ArmaturSegment();
    return armatur ? armatur->Armatur() : nullptr;
}

namespace {

double Wert(const TNLSVDouble* AValue) { return AValue ? AValue->TypedValue() : 0.0; }

// Follows segment, valve and operating element, and gives 0 as soon as one of them is missing.
// Handwheel and lever both keep their size in the element's Laenge, so the caller must know which
// of the two it is.
double BedienLaenge(const Tk40ArmaturSegment* ASegment)
{
    tdb40::TTDB40Armatur* armatur = ASegment ? ASegment->Armatur() : nullptr;
    tdb40::TTDB40Bedienelement* element = armatur ? armatur->Bedienelement() : nullptr;
    return element ? element->Laenge() : 0.0;
}

} // namespace

// The valve itself is tested as well as the segment, so that a segment without a chosen valve
// reports 0 instead of a figure left in its value. Width and reach below follow the same rule.
double Tk40ExtraStutzen::ArmaturHoehe() const
{
    Tk40ArmaturSegment* a = ArmaturSegment();
    return a && a->Armatur() ? Wert(a->SVArmaturHoehe()) : 0.0;
}

double Tk40ExtraStutzen::ArmaturBreite() const
{
    Tk40ArmaturSegment* a = ArmaturSegment();
    return a && a->Armatur() ? Wert(a->SVArmaturBreite()) : 0.0;
}

double Tk40ExtraStutzen::ArmaturHandradDurchm() const
{
    Tk40ArmaturSegment* a = ArmaturSegment();
    // The element's length is the wheel's diameter here. For a valve with a lever the result is 0,
    // and ArmaturHebelLaenge gives the length instead.
    return a && a->IsHandrad() ? BedienLaenge(a) : 0.0;
}

double Tk40ExtraStutzen::ArmaturHebelLaenge() const
{
    Tk40ArmaturSegment* a = ArmaturSegment();
    return a && a->IsHebel() ? BedienLaenge(a) : 0.0;
}

double Tk40ExtraStutzen::ArmaturMinAusladung() const
{
    Tk40ArmaturSegment* a = ArmaturSegment();
    return a && a->Armatur() ? Wert(a->SVAusladungMin()) : 0.0;
}

double Tk40ExtraStutzen::ArmaturMaxAusladung() const
{
    Tk40ArmaturSegment* a = ArmaturSegment();
    return a && a->Armatur() ? Wert(a->SVAusladungMax()) : 0.0;
}

// Hands out the segment's own value, not a copy, so an edit in the inspector reaches the segment.
// It is null without a valve segment.
TNLSuperValue* Tk40ExtraStutzen::SVArmaturSchaltRichtung() const
{
    Tk40ArmaturSegment* a = ArmaturSegment();
    return a ? a->SVSchaltRichtung() : nullptr;
}

// Shown for a lever only; the getter itself still returns the value for other valves.
bool Tk40ExtraStutzen::RTTI_Visible_SVArmaturSchaltRichtung() const
{
    Tk40ArmaturSegment* a = ArmaturSegment();
    return a && a->IsHebel();
}

bool Tk40ExtraStutzen::RTTI_Visible_ArmaturHandradDurchm() const
{
    Tk40ArmaturSegment* a = ArmaturSegment();
    return a && a->IsHandrad();
}

bool Tk40ExtraStutzen::RTTI_Visible_ArmaturHebelLaenge() const
{
    Tk40ArmaturSegment* a = ArmaturSegment();
    return a && a->IsHebel();
}

bool Tk40ExtraStutzen::RTTI_Visible_SVBlindflansch() const
{
    // A blind flange can be chosen only where the nozzle ends in a flange.
    return SVStutzenTyp()->TypedValue() == tdb40::TStutzenTyp::stFlansch;
}

bool Tk40ExtraStutzen::RTTI_Visible_SVMinHoeheTypQMontage() const
{
    Ik40Product* product = ProductOrNil();
    TVerteilerTyp typ = TVerteilerTyp::vtNone;
    // Hidden without a product, outside a distributor, and also while the distributor type is not
    // valid, since this getter cannot wait for it.
    if (!product || !FindParentIntfOrNil<Ik40Verteiler>() || !product->ValidGetVerteilerTyp(typ))
        return false;
    return typ == TVerteilerTyp::vtTypQ || typ == TVerteilerTyp::vtRundrohrQ;
}

// -- the distributor's extra nozzle

void Tk40VerExtraStutzen::ValidateBogenModeEnum(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Product* product = ProductOrNil();
    if (!product || product->GetApplTyp() != tdb40::TApplicationTyp::atKP7) {
        // The restriction to one upward bend belongs to this application type; in the others the
        // general list of bends stands.
        Tk40ExtraStutzen::ValidateBogenModeEnum(ASender, AValid);
        return;
    }
    // Only an end face of a single round tube leaves room to bend upwards.
    if (ASender->CheckAbort({SVVerteilerSeite(), product->GetSVIsRundrohr(), product->GetSVKammerCount()}))
        return;
    // A product that lacks one of these values counts as not round or as having no chamber, which
    // leaves the bend out.
    const bool rund = product->GetSVIsRundrohr() && product->GetSVIsRundrohr()->TypedValue();
    const int32_t anzahl = product->GetSVKammerCount() ? product->GetSVKammerCount()->TypedValue() : 0;
    using tdb40::Tk40BogenMode;
    SVBogenModeEnum()->Clear();
    SVBogenModeEnum()->Add(Tk40BogenMode::None, QStringLiteral("kein Bogen"));
    // A left-hand nozzle on a round tube with one chamber gets both entries; with two chambers, or
    // on the top side, it gets only the entry without a bend.
    if (IsStirn(SVVerteilerSeite()->TypedValue()) && rund && anzahl == 1)
        SVBogenModeEnum()->Add(Tk40BogenMode::C0, QStringLiteral("oben"));
    AValid = true;
}

// Finds the end plate the nozzle sits on: its chamber index picks the chamber within the section,
// its side picks the left or right end. The three methods for the end plate's type text all go
// through here.
Ik40AbschnKammerEndeEndbodenVerRR* Tk40VerExtraStutzen::GetEndbodenVerRRIntf() const
{
    const TNLSide seite = SVVerteilerSeite()->TypedValue();
    if (!IsStirn(seite))
        return nullptr;
    // The objects as they stand, not as validated: the inspector sets the type inside an open
    // update, where the values holding the chambers and their ends count as not yet checked.
    auto* abschnitt = FindParentIntfOrNil<Ik40Abschnitt>();
    auto* liste = abschnitt ? dynamic_cast<Ik40AbschnKammerList*>(abschnitt->GetSVAbschnKammerList()->List()) : nullptr;
    Ik40AbschnKammer* kammer = liste ? liste->GetAbschnKammerIntf(SVKammerIndex()->TypedValue()) : nullptr;
    Ik40AbschnKammerEnde* ende = !kammer ? nullptr : seite == TNLSide::Left ? kammer->GetEndeLinksIntf() : kammer->GetEndeRechtsIntf();
    // Null both when there is no chamber end and when the end is of another kind, so callers need
    // one test.
    return dynamic_cast<Ik40AbschnKammerEndeEndbodenVerRR*>(ende);
}

QString Tk40VerExtraStutzen::GetEndbodenRundrohrTypText() const
{
    Ik40AbschnKammerEndeEndbodenVerRR* ende = GetEndbodenVerRRIntf();
    if (!ende)
        return {};
    tdb40::Tk40SVEndbodenRundrohrTypEnum* liste = ende->GetSVEndbodenRundrohrTypEnum();
    const int32_t i = liste->IndexOf(ende->GetSVEndbodenRundrohrTyp()->TypedValue());
    // A type the current list does not hold has no caption and shows as empty text.
    return i < 0 ? QString() : liste->GetItemName(i);
}

void Tk40VerExtraStutzen::SetEndbodenRundrohrTypText(const QString& AText)
{
    Ik40AbschnKammerEndeEndbodenVerRR* ende = GetEndbodenVerRRIntf();
    if (!ende)
        return;
    // Empty text means back to automatic, not a type without a name. The value then follows its
    // default again.
    if (AText.isEmpty()) {
        ende->GetSVEndbodenRundrohrTyp()->SetAutoMode(true);
        return;
    }
    tdb40::Tk40SVEndbodenRundrohrTypEnum* liste = ende->GetSVEndbodenRundrohrTypEnum();
    int32_t treffer = -1;
    // Case is ignored. The loop does not stop at a hit, so if two entries had the same caption,
    // the later one would be taken.
    for (int32_t i = 0; i < liste->GetCount(); ++i)
        if (liste->GetItemName(i).compare(AText, Qt::CaseInsensitive) == 0)
            treffer = i;
    // A caption the list does not hold changes nothing.
    if (treffer < 0)
        return;
    // The planner's choice: it leaves automatic mode whatever the value's state.
    ende->GetSVEndbodenRundrohrTyp()->SetTypedValue(liste->GetTypedValue(treffer));
    ende->GetSVEndbodenRundrohrTyp()->SetAutoMode(false);
}

void Tk40VerExtraStutzen::RTTI_Lookup_EndbodenRundrohrTypText(QStringList& AList)
{
    Ik40AbschnKammerEndeEndbodenVerRR* ende = GetEndbodenVerRRIntf();
    // Without such an end plate a null list is passed on.
    nlib::FillItemNames(ende ? ende->GetSVEndbodenRundrohrTypEnum() : nullptr, AList);
}

void Tk40VerExtraStutzen::RTTI_ValueState_EndbodenRundrohrTypText(TNLValueStateRec& AValueState)
{
    Ik40AbschnKammerEndeEndbodenVerRR* ende = GetEndbodenVerRRIntf();
    // Marks the text as a default while the end plate's type is in automatic mode; without an end
    // plate it is not marked.
    AValueState.Default = ende && ende->GetSVEndbodenRundrohrTyp()->AutoMode();
}

namespace {

// Puts a property under a caption in a category; properties with the same category text must also
// pass the same sort number to stay together. It returns the builder, so further attributes can be
// chained.
template<class B>
B& Seite(B& p, QStringView caption, QStringView category, int32_t sort)
{
    p.template Attr<CaptionAttribute>(caption, caption).template Attr<CategoryAttribute>(category, sort);
    return p;
}

template<class B>
void Detail(B& p)
{
    p.template Attr<DetailLevelAttribute>(TNLDetailLevel::dl1, TNLDetailLevel::dlDefault);
}

} // namespace

// The strings are the names under which properties and hooks are found. Each hook name is a
// prefix, RTTI_Lookup_, RTTI_Visible_ or RTTI_ValueState_, followed by the name of its property,
// so renaming a property means renaming its hooks too.
NL_REGISTER_CLASS(Tk40ExtraStutzen, "K40.Stutzen.Absolut.Extra")
{
    c.Method(u"RTTI_Lookup_SVSollSpindelHoehe", &Tk40ExtraStutzen::RTTI_Lookup_SVSollSpindelHoehe);
    c.Method(u"RTTI_Lookup_SVSollHoehe", &Tk40ExtraStutzen::RTTI_Lookup_SVSollHoehe);
    c.Method(u"RTTI_Lookup_SVBogenMode", &Tk40ExtraStutzen::RTTI_Lookup_SVBogenMode);
    c.Method(u"RTTI_Lookup_ArmaturText", &Tk40ExtraStutzen::RTTI_Lookup_ArmaturText);
    using C = Tk40ExtraStutzen;
    // The two offset fields are stored with the nozzle; the properties below them make the same
    // values readable by name.
    c.Field(u"FSVPrimaryHoeheOffset", &C::FSVPrimaryHoeheOffset).IO();
    c.Field(u"FSVSecondaryHoeheOffset", &C::FSVSecondaryHoeheOffset).IO();
    c.Property(u"SVPrimaryHoeheOffset", &C::SVPrimaryHoeheOffset);
    c.Property(u"SVSecondaryHoeheOffset", &C::SVSecondaryHoeheOffset);
    c.Property(u"IsSBAusfuehrung", &C::IsSBAusfuehrung).Attr<ReadOnlyAttribute>();
    {
        auto p = c.Property(u"ArmaturText", &C::GetArmaturText, &C::SetArmaturText);
        Seite(p, u"Armatur", u"Armatur", 140);
    }
    {
        auto p = c.Property(u"SVArmaturSchaltRichtung", &C::SVArmaturSchaltRichtung);
        Seite(p, u"Schaltrichtung", u"Armatur", 140);
    }
    struct Mass {
        const char16_t* name;
        const char16_t* caption;
        double (C::*getter)() const;
    };
    // The valve's dimensions differ only in name, caption and getter, so one table feeds one loop.
    // They are read-only because they come from the chosen valve, and Detail keeps them at a finer
    // level of the inspector.
    for (const Mass& m : {Mass{u"ArmaturHoehe", u"Höhe", &C::ArmaturHoehe}, Mass{u"ArmaturBreite", u"Breite", &C::ArmaturBreite},
                          Mass{u"ArmaturHandradDurchm", u"Handrad Durchm.", &C::ArmaturHandradDurchm},
                          Mass{u"ArmaturHebelLaenge", u"Hebel Länge", &C::ArmaturHebelLaenge},
                          Mass{u"ArmaturMinAusladung", u"Min. Ausladung", &C::ArmaturMinAusladung},
                          Mass{u"ArmaturMaxAusladung", u"Max. Ausladung", &C::ArmaturMaxAusladung}}) {
        auto p = c.Property(m.name, m.getter);
        Seite(p, m.caption, u"Armatur", 140).template Attr<FormatAttribute>(u"0.00 mm").template Attr<ReadOnlyAttribute>();
        Detail(p);
    }
    {
        auto p = c.Property(u"ArmaturDef", &C::GetArmaturDef);
        Seite(p, u"Armaturdefinition", u"Armatur", 140).template Attr<ReadOnlyAttribute>();
        Detail(p);
    }
    {
        auto p = c.Property(u"SVBogenMode", &C::SVBogenMode);
        Seite(p, u"Bogen", u"Bogen", 160);
    }
    {
        // Reach is registered with a getter and a setter, whereas the neighbouring entries hand
        // out a value object that is edited directly.
        auto p = c.Property(u"Ausladung", &C::Ausladung, &C::SetAusladung);
        Seite(p, u"Ausladung", u"Bogen", 160).template Attr<FormatAttribute>(u"0.0 mm");
    }
    {
        auto p = c.Property(u"SVHoeheOffset", &C::SVHoeheOffset);
        Seite(p, u"Höhe Offset", u"Bogen", 160).template Attr<FormatAttribute>(u"0.0 mm");
    }
    {
        auto p = c.Property(u"BogenSegment01", &C::GetBogenSegment);
        Seite(p, u"Details", u"Bogen", 160);
    }
    {
        auto p = c.Property(u"SVBlindflansch", &C::SVBlindflansch);
        Seite(p, u"Blindflansch", u"Erweitert", 170);
    }
    // Row of the tables for heights, position, rotation and spindle height. The two flags are
    // evaluated in the height loop only; the later loops ignore readOnly, so setting it there has
    // no effect.
    struct Hoehe {
        const char16_t* name;
        const char16_t* caption;
        TNLSVDouble* (C::*getter)() const;
        bool readOnly;
        bool detail;
    };
    // Only the target height is open for editing; minimum and actual heights are results of
    // validation. The individual minimums are details, their total is not.
    for (const Hoehe& h : {Hoehe{u"SVAbsMinHoehe", u"Absolute Mindesthöhe", &C::SVAbsMinHoehe, true, true},
                           Hoehe{u"SVMinHoeheStu", u"Mindest Stutzen", &C::SVMinHoeheStu, true, true},
                           Hoehe{u"SVMinHoeheArm", u"Mindest Armatur", &C::SVMinHoeheArm, true, true},
                           Hoehe{u"SVMinHoeheTypQMontage", u"Mindest TypQ Montageabstand", &C::SVMinHoeheTypQMontage, true, true},
                           Hoehe{u"SVMinHoehe", u"Mindest Gesamt", &C::SVMinHoehe, true, false},
                           Hoehe{u"SVSollHoehe", u"Soll", &C::SVSollHoehe, false, false},
                           Hoehe{u"SVIstHoehe", u"Ist", &C::SVIstHoehe, true, false}}) {
        auto p = c.Property(h.name, h.getter);
        Seite(p, h.caption, u"Höhe", 180).template Attr<FormatAttribute>(u"0.00 mm");
        if (h.readOnly)
            p.template Attr<ReadOnlyAttribute>();
        if (h.detail)
            Detail(p);
    }
    for (const Hoehe& h : {Hoehe{u"SVAbsX", u"X abs", &C::SVAbsX, false, false}, Hoehe{u"SVAbsY", u"Y abs", &C::SVAbsY, false, false},
                           Hoehe{u"SVAbsZ", u"Z abs", &C::SVAbsZ, false, false}}) {
        auto p = c.Property(h.name, h.getter);
        Seite(p, h.caption, u"Position", 190).template Attr<FormatAttribute>(u"0.00 mm");
    }
    // Rotations are separate from the coordinates because they are shown in degrees with one
    // decimal and as details, though they share the category Position.
    for (const Hoehe& h : {Hoehe{u"SVRotA", u"Drehung um X", &C::SVRotA, false, true}, Hoehe{u"SVRotB", u"Drehung um Y", &C::SVRotB, false, true},
                           Hoehe{u"SVRotC", u"Drehung um Z", &C::SVRotC, false, true}}) {
        auto p = c.Property(h.name, h.getter);
        Seite(p, h.caption, u"Position", 190).template Attr<FormatAttribute>(u"0.0°");
        Detail(p);
    }
    {
        auto p = c.Property(u"ReduzierungSegment01", &C::GetReduzierungSegment);
        Seite(p, u"Reduzierung", u"Reduzierung", 200);
    }
    for (const Hoehe& h : {Hoehe{u"SVMinSpindelHoehe", u"Min. Spindelhöhe", &C::SVMinSpindelHoehe, false, false},
                           Hoehe{u"SVSollSpindelHoehe", u"Soll Spindelhöhe", &C::SVSollSpindelHoehe, false, false},
                           Hoehe{u"SVIstSpindelHoehe", u"Ist Spindelhöhe", &C::SVIstSpindelHoehe, false, false}}) {
        auto p = c.Property(h.name, h.getter);
        Seite(p, h.caption, u"Spindelhöhe", 220).template Attr<FormatAttribute>(u"0.00 mm");
    }
    // Hooks that decide whether a property is shown. SVArmaturSchaltRichtung, for example, appears
    // only while the valve has a lever.
    c.Method(u"RTTI_Visible_SVArmaturSchaltRichtung", &C::RTTI_Visible_SVArmaturSchaltRichtung);
    c.Method(u"RTTI_Visible_ArmaturHoehe", &C::RTTI_Visible_ArmaturHoehe);
    c.Method(u"RTTI_Visible_ArmaturBreite", &C::RTTI_Visible_ArmaturBreite);
    c.Method(u"RTTI_Visible_ArmaturHandradDurchm", &C::RTTI_Visible_ArmaturHandradDurchm);
    c.Method(u"RTTI_Visible_ArmaturHebelLaenge", &C::RTTI_Visible_ArmaturHebelLaenge);
    c.Method(u"RTTI_Visible_ArmaturMinAusladung", &C::RTTI_Visible_ArmaturMinAusladung);
    c.Method(u"RTTI_Visible_ArmaturMaxAusladung", &C::RTTI_Visible_ArmaturMaxAusladung);
    c.Method(u"RTTI_Visible_ArmaturDef", &C::RTTI_Visible_ArmaturDef);
    c.Method(u"RTTI_Visible_Ausladung", &C::RTTI_Visible_Ausladung);
    c.Method(u"RTTI_Visible_SVHoeheOffset", &C::RTTI_Visible_SVHoeheOffset);
    c.Method(u"RTTI_Visible_BogenSegment01", &C::RTTI_Visible_BogenSegment01);
    c.Method(u"RTTI_Visible_SVBlindflansch", &C::RTTI_Visible_SVBlindflansch);
    c.Method(u"RTTI_Visible_SVMinHoeheArm", &C::RTTI_Visible_SVMinHoeheArm);
    c.Method(u"RTTI_Visible_SVMinHoeheTypQMontage", &C::RTTI_Visible_SVMinHoeheTypQMontage);
    c.Method(u"RTTI_Visible_ReduzierungSegment01", &C::RTTI_Visible_ReduzierungSegment01);
    c.Method(u"RTTI_Visible_SVMinSpindelHoehe", &C::RTTI_Visible_SVMinSpindelHoehe);
    c.Method(u"RTTI_Visible_SVSollSpindelHoehe", &C::RTTI_Visible_SVSollSpindelHoehe);
    c.Method(u"RTTI_Visible_SVIstSpindelHoehe", &C::RTTI_Visible_SVIstSpindelHoehe);
    c.Method(u"RTTI_ValueState_Ausladung", &C::RTTI_ValueState_Ausladung);
}

NL_REGISTER_CLASS(Tk40VerExtraStutzen, "K40.Stutzen.Absolut.Extra.Ver")
{
    // The name files written so far carry.
    c.Alias(u"K40.Stutzen.Absolut.Extra.Verteiler.Tk40VerExtraStutzen");
    c.Method(u"RTTI_Lookup_EndbodenRundrohrTypText", &Tk40VerExtraStutzen::RTTI_Lookup_EndbodenRundrohrTypText);
    using C = Tk40VerExtraStutzen;
    // Placed in the same category and sort position as the reduction segment of the base class,
    // although the text reads and writes the type of the chamber's end plate, not a value of this
    // nozzle.
    c.Property(u"EndbodenRundrohrTypText", &C::GetEndbodenRundrohrTypText, &C::SetEndbodenRundrohrTypText)
        .Attr<CaptionAttribute>(u"Typ", u"Typ")
        .Attr<CategoryAttribute>(u"Reduzierung", 200);
    c.Method(u"RTTI_Visible_EndbodenRundrohrTypText", &C::RTTI_Visible_EndbodenRundrohrTypText);
    c.Method(u"RTTI_ValueState_EndbodenRundrohrTypText", &C::RTTI_ValueState_EndbodenRundrohrTypText);
}

// Adds no property of its own; the class exists under its own name so that stored separator
// nozzles are told apart from those of a distributor.
NL_REGISTER_CLASS(Tk40HYSExtraStutzen, "K40.Stutzen.Absolut.Extra.HYS") {}

void RegisterTypesOfTk40ExtraStutzen()
{
    TypeOf<Tk40ExtraStutzen>();
    TypeOf<Tk40VerExtraStutzen>();
    TypeOf<Tk40HYSExtraStutzen>();
}

} // namespace k40
