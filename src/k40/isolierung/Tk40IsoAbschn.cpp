/*
 * Calculates where the insulation of a section begins and ends, and draws it with its dimensions
 * from above, from below and from the front. The default positions follow from the offsets at the
 * section's ends, the positions take over the defaults, and the drawing methods read only the
 * positions. MakeGraphic2D picks the view; the kinds of insulation call it first and then set
 * their brush on the same group. ValidateIsoAbschnClass chooses the class of the section's
 * insulation from the insulation type through a mapping function such as VerIsoAbschnClass.
 */
#include "k40/isolierung/Tk40IsoAbschn.h"

#include "k40/intf/IK40Isolierung.h"
#include "k40/intf/Ik40Abschnitt.h"
#include "k40/intf/Ik40AbschnittEnde.h"
#include "k40/intf/Ik40AbschnittItem.h"
#include "k40/intf/Ik40Product.h"
#include "k40/isolierung/Tk40MFIsoAbschn.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLMeasure.h"
#include "nlib/util/Format.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/TDB40Types.h"
#include "tdb40/types/Tk40GraphicData2D.h"

#include <cmath>
#include <numbers>

NL_INSTANTIATE_OBJECT_SUPER_VALUE(k40::Tk40IsoAbschn)

using namespace nlib;
using namespace tdb40;

namespace k40 {

namespace {

double TanDeg(double AWinkel) { return std::tan(AWinkel * std::numbers::pi / 180); }

int32_t Tiefe(double AWert) { return int32_t(Round(AWert)); }

/// The number of dimension chains of these kinds shown in the parts.
int32_t Ketten(const Tk40GraphicParts& ATeile)
{
    using P = Tk40GraphicPart;
    // A plain and a rising chain of one kind count once, so the result lies between 0 and 3.
    // StuKette, StuSteigend and IsoKette together give 2, which puts the length dimension on level
    // 3.
    const auto zeigt = [&](P a, P b) { return ATeile.Contains(a) || ATeile.Contains(b) ? 1 : 0; };
    return zeigt(P::StuKette, P::StuSteigend) + zeigt(P::KonKette, P::KonSteigend) + zeigt(P::IsoKette, P::IsoSteigend);
}

} // namespace

Tk40IsoAbschn::Tk40IsoAbschn(TNLCustomNode* parent) : TNLNode(parent)
{
    using V = Tk40IsoAbschn;
    // Binds a member function to this object, so that each value is computed by its own validate
    // method.
    auto ev = [this](void (V::*m)(TNLSuperValue*, bool&)) { return TNLValidateEvent(this, m); };
    FSVDefaultPosA = new TNLSVDouble(this, ev(&V::ValidateDefaultPosA));
    FSVDefaultPosB = new TNLSVDouble(this, ev(&V::ValidateDefaultPosB));
    FSVPosA = new TNLSVDouble(this, ev(&V::ValidatePosA));
    FSVPosB = new TNLSVDouble(this, ev(&V::ValidatePosB));
    for (TNLSVDouble* wert : {FSVDefaultPosA, FSVDefaultPosB, FSVPosA, FSVPosB})
        wert->SetDisplayFormat(QStringLiteral("0.0 mm"));
}

// Looked up among the parents at each call and not kept, so the result follows the node's present
// place. It is null outside a section.
Ik40Abschnitt* Tk40IsoAbschn::Abschnitt() const { return FindParentIntfOrNil<Ik40Abschnitt>(); }

Ik40Product* Tk40IsoAbschn::Product() const { return FindParentIntfOrNil<Ik40Product>(); }

IK40Isolierung* Tk40IsoAbschn::IsolierungIntf() const
{
    Ik40Product* product = Product();
    return product ? product->GetIsolierungIntf() : nullptr;
}

// False means that the end cannot be had yet, and a validator then leaves without setting AValid.
// True can still come with a null end, so callers test both. AEnde is reset first and does not
// carry over an earlier end.
bool Tk40IsoAbschn::ValidGetEnde(TNLSide ASide, Ik40AbschnittEnde*& AEnde) const
{
    AEnde = nullptr;
    Ik40Abschnitt* abschnitt = Abschnitt();
    // Outside a section there is no end to wait for.
    return !abschnitt || abschnitt->ValidGetAbschnittEndeIntf(ASide, AEnde);
}

// How far the sheet reaches beyond the insulation at this end: offsets of 30 and 20 give 10. It is
// negative when the sheet offset is the smaller one, and 0 without an end.
double Tk40IsoAbschn::BlechUeberstand(Ik40AbschnittEnde* AEnde)
{
    return AEnde ? AEnde->GetSVMFIsoBlechOffset()->TypedValue() - AEnde->GetSVIsoOffset()->TypedValue() : 0.0;
}

// Yields an angle only where the section is joined at an angle on this side. Otherwise AWinkel is
// 0 and the result false, which tells a missing mitre from one of 0 degrees.
bool Tk40IsoAbschn::GetGehrung(TNLSide ASide, double& AWinkel) const
{
    AWinkel = 0;
    Ik40Abschnitt* abschnitt = Abschnitt();
    if (!abschnitt)
        return false;
    Tk40SVAbschnVerknTyp* typ = ASide == TNLSide::Left ? abschnitt->GetSVAbschnVerknTypA() : abschnitt->GetSVAbschnVerknTypB();
    if (!typ || typ->TypedValue() != Tk40AbschnVerknTyp::Winkel)
        return false;
    TNLSVDouble* winkel = abschnitt->GetSVSchnittWinkel(ASide);
    if (!winkel)
        return false;
    AWinkel = winkel->TypedValue();
    return true;
}

void Tk40IsoAbschn::ValidateDefaultPosA(TNLSuperValue* ASender, bool& AValid)
{
    Ik40AbschnittEnde* ende = nullptr;
    if (!ValidGetEnde(TNLSide::Left, ende))
        return;
    if (ende && ASender->CheckAbort({ende->GetSVIsoOffset()}))
        return;
    // Positions count from the start of the section, so an offset of 20 gives -20, a start before
    // the section. The cast relies on the method being bound to a TNLSVDouble.
    static_cast<TNLSVDouble*>(ASender)->SetTypedValue(ende ? -ende->GetSVIsoOffset()->TypedValue() : 0.0);
    AValid = true;
}

void Tk40IsoAbschn::ValidateDefaultPosB(TNLSuperValue* ASender, bool& AValid)
{
    Ik40AbschnittEnde* ende = nullptr;
    if (!ValidGetEnde(TNLSide::Right, ende))
        return;
    double wert = 0;
    if (ende) {
        // Needs no null test: ValidGetEnde leaves the end null when there is no section, so an end
        // implies one.
        Ik40Abschnitt* abschnitt = Abschnitt();
        if (ASender->CheckAbort({ende->GetSVIsoOffset(), abschnitt->GetSVPosA(), abschnitt->GetSVPosB()}))
            return;
        // The difference turns the section's own positions into a length from its start. A section
        // from 100 to 1100 with an offset of 20 gives 1020.
        wert = abschnitt->GetSVPosB()->TypedValue() - abschnitt->GetSVPosA()->TypedValue() + ende->GetSVIsoOffset()->TypedValue();
    }
    static_cast<TNLSVDouble*>(ASender)->SetTypedValue(wert);
    AValid = true;
}

// The position is the default as long as it is computed here; the drawing reads this value and not
// the default.
void Tk40IsoAbschn::ValidatePosA(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVDefaultPosA}))
        return;
    FSVPosA->SetTypedValue(FSVDefaultPosA->TypedValue());
    AValid = true;
}

void Tk40IsoAbschn::ValidatePosB(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVDefaultPosB}))
        return;
    FSVPosB->SetTypedValue(FSVDefaultPosB->TypedValue());
    AValid = true;
}

// Each dimension gets a group of its own, whose tag tells the kind: 2 for the length, 3 for the
// width or height. The caller makes sure that the Measure group exists.
void Tk40IsoAbschn::AddMasz(Tk40GraphicData2D& AGraphicData, int32_t ATag, double AXA, double AYA, double AXB, double AYB,
                            int32_t ALevel)
{
    TNLGraphicGroup* gruppe = AGraphicData.Measure->AddGroup();
    gruppe->SetTag(ATag);
    TNLMeasure* masz = gruppe->AddMeasure(AXA, AYA, AXB, AYB, ALevel);
    masz->SetExtraDist(0, TNLScaleUnit::suMillimeter);
    masz->SetSpace(0.5, TNLScaleUnit::suMillimeter);
}

void Tk40IsoAbschn::SetIsoBrush(Tk40GraphicData2D& AGraphicData, int32_t ABrushID)
{
    // The kinds call this even after MakeGraphic2D returned early for want of a group, so the test
    // is needed.
    if (AGraphicData.Isolierung)
        AGraphicData.Isolierung->SetBrushID(ABrushID);
}

// Draws a rectangle from PosA to PosB, centred on the section's axis over the total width.
// Polygons repeat their first point at the end to close the outline.
void Tk40IsoAbschn::MakeGraphic2DAbove(Tk40GraphicData2D& AGraphicData)
{
    Ik40Product* product = Product();
    Ik40Abschnitt* abschnitt = Abschnitt();
    if (!product || !abschnitt)
        return;
    const double w = product->GetSVGesamtBreite()->TypedValue();
    const double d = product->GetSVIsolierDicke()->TypedValue();
    const double l = abschnitt->GetSVLaenge()->TypedValue();
    const double a = FSVPosA->TypedValue();
    const double b = FSVPosB->TypedValue();
    TNLGraphicGroup* gruppe = AGraphicData.Isolierung;
    gruppe->SetDeep(Tiefe(-d));
    gruppe->AddPolygon({TNLPoint2d(a, w / 2), TNLPoint2d(b, w / 2), TNLPoint2d(b, -w / 2), TNLPoint2d(a, -w / 2),
                        TNLPoint2d(a, w / 2)});
    double winkel = 0;
    if (GetGehrung(TNLSide::Left, winkel)) {
        // The mitre line passes through the section's start on the axis. With a width of 200 and
        // 45 degrees, h is 100 and the line runs from (-100, 100) to (100, -100). The added
        // polygon fills the area between this line and PosA.
        const double h = w / 2 * TanDeg(winkel);
        gruppe->AddPolygon({TNLPoint2d(a, w / 2), TNLPoint2d(-h, w / 2), TNLPoint2d(h, -w / 2), TNLPoint2d(a, -w / 2),
                            TNLPoint2d(a, w / 2)});
    }
    if (GetGehrung(TNLSide::Right, winkel)) {
        const double h = w / 2 * TanDeg(winkel);
        // The same at the far end, leaning the other way: the line passes through the section's
        // length l on the axis.
        gruppe->AddPolygon({TNLPoint2d(l + h, w / 2), TNLPoint2d(b, w / 2), TNLPoint2d(b, -w / 2),
                            TNLPoint2d(l - h, -w / 2), TNLPoint2d(l + h, w / 2)});
    }
    if (!AGraphicData.Measure)
        return;
    const Tk40GraphicParts& teile = AGraphicData.Parts;
    // Only the first section carries the width dimension, so the following ones do not repeat it.
    // It moves out to level 2 when the chamber's dimension is shown too.
    if (teile.Contains(Tk40GraphicPart::IsoBreiteHoehe) && abschnitt->AbschnittIndex() == 0)
        AddMasz(AGraphicData, 3, 0, -w / 2, 0, w / 2, teile.Contains(Tk40GraphicPart::KammerBreiteHoehe) ? 2 : 1);
    if (teile.Contains(Tk40GraphicPart::IsoLaenge))
        AddMasz(AGraphicData, 2, b, w / 2, a, w / 2, 1 + Ketten(teile));
}

void Tk40IsoAbschn::MakeGraphic2DUnder(Tk40GraphicData2D& AGraphicData)
{
    // The outline and dimensions are the same as from above. The depth has to be set after this
    // call, which writes its own.
    MakeGraphic2DAbove(AGraphicData);
    Ik40Product* product = Product();
    if (!product)
        return;
    const double t = product->GetSVGesamtHoehe()->TypedValue();
    const double d = product->GetSVIsolierDicke()->TypedValue();
    // The lower side lies below the whole product: a height of 300 and a thickness of 50 give
    // -350.
    AGraphicData.Isolierung->SetDeep(Tiefe(-(t + d)));
}

void Tk40IsoAbschn::MakeGraphic2DFront(Tk40GraphicData2D& AGraphicData)
{
    Ik40Product* product = Product();
    Ik40Abschnitt* abschnitt = Abschnitt();
    if (!product || !abschnitt)
        return;
    const double w = product->GetSVGesamtBreite()->TypedValue();
    const double c = product->GetSVKammerBreite()->TypedValue();
    const double h = product->GetSVKammerHoehe()->TypedValue();
    const double d = product->GetSVIsolierDicke()->TypedValue();
    const double l = abschnitt->GetSVLaenge()->TypedValue();
    const double a = FSVPosA->TypedValue();
    const double b = FSVPosB->TypedValue();
    TNLGraphicGroup* gruppe = AGraphicData.Isolierung;
    // The depth is one less than the rounded front face: a width of 200 and a thickness of 50 give
    // -151.
    gruppe->SetDeep(Tiefe(-w / 2 - d) - 1);
    // The insulation covers the chamber below and above: a height of 150 and a thickness of 50
    // give an outline from -50 to 200.
    gruppe->AddPolygon({TNLPoint2d(a, -d), TNLPoint2d(b, -d), TNLPoint2d(b, h + d), TNLPoint2d(a, h + d), TNLPoint2d(a, -d)});
    double winkel = 0;
    if (GetGehrung(TNLSide::Left, winkel)) {
        // From the front the mitre shows as an upright edge. It is reckoned from half the chamber
        // width, so 200 at 45 degrees puts it at -100.
        const double t = c / 2 * TanDeg(winkel);
        gruppe->AddPolygon({TNLPoint2d(a, -d), TNLPoint2d(-t, -d), TNLPoint2d(-t, h + d), TNLPoint2d(a, h + d),
                            TNLPoint2d(a, -d)});
    }
    if (GetGehrung(TNLSide::Right, winkel)) {
        const double t = c / 2 * TanDeg(winkel);
        gruppe->AddPolygon({TNLPoint2d(l + t, -d), TNLPoint2d(b, -d), TNLPoint2d(b, h + d), TNLPoint2d(l + t, h + d),
                            TNLPoint2d(l + t, -d)});
    }
    if (!AGraphicData.Measure)
        return;
    const Tk40GraphicParts& teile = AGraphicData.Parts;
    if (teile.Contains(Tk40GraphicPart::IsoBreiteHoehe))
        AddMasz(AGraphicData, 3, 0, -d, 0, h + d, teile.Contains(Tk40GraphicPart::KammerBreiteHoehe) ? 2 : 1);
    if (teile.Contains(Tk40GraphicPart::IsoLaenge)) {
        double da = 0, db = 0;
        // With the fold shown, the length runs to the sheet's edges instead of the insulation's.
        // Positions -20 and 1020 with 10 of overhang at each end measure 1060. An end that is not
        // available yet adds nothing.
        if (teile.Contains(Tk40GraphicPart::IsoMFFalz)) {
            Ik40AbschnittEnde* ende = nullptr;
            if (ValidGetEnde(TNLSide::Left, ende))
                da = BlechUeberstand(ende);
            if (ValidGetEnde(TNLSide::Right, ende))
                db = BlechUeberstand(ende);
        }
        AddMasz(AGraphicData, 2, b + db, 0, a - da, 0, 1 + Ketten(teile));
    }
}

// Draws only when the group exists and the insulation is among the requested parts. Sights other
// than the three below leave the group without an outline.
void Tk40IsoAbschn::MakeGraphic2D(Tk40GraphicData2D& AGraphicData)
{
    if (!AGraphicData.Isolierung || !AGraphicData.Parts.Contains(Tk40GraphicPart::Isolierung))
        return;
    AGraphicData.Isolierung->SetAsBlock(true);
    switch (AGraphicData.Sight) {
    case TNLSight::Above:
        MakeGraphic2DAbove(AGraphicData);
        break;
    case TNLSight::Under:
        MakeGraphic2DUnder(AGraphicData);
        break;
    case TNLSight::Front:
        MakeGraphic2DFront(AGraphicData);
        break;
    default:
        break;
    }
}

const TypeInfo* Tk40IsoAbschn::VerIsoAbschnClass(TIsolierungTyp AIsolierungTyp)
{
    switch (AIsolierungTyp) {
    case TIsolierungTyp::itStandard:
        return &TypeOf<Tk40StdIsoAbschn>();
    case TIsolierungTyp::itPU1:
    case TIsolierungTyp::itPU2:
        return &TypeOf<Tk40VerPUIsoAbschn>();
    case TIsolierungTyp::itMF60:
    case TIsolierungTyp::itMF100:
        return &TypeOf<Tk40VerMFIsoAbschn>();
    default:
        // Types without an entry, such as no insulation, get no class.
        return nullptr;
    }
}

void Tk40IsoAbschn::ValidateIsoAbschnClass(TNLSuperValue* ASender, bool& AValid, IK40Isolierung* AIsolierung,
                                           const TypeInfo* (*AClassOf)(TIsolierungTyp))
{
    // Without insulation there is no type to wait for: the class becomes null and the value is
    // still valid.
    TSVIsolierungTyp* typ = AIsolierung ? AIsolierung->GetSVIsolierungTyp() : nullptr;
    if (typ && ASender->CheckAbort({typ}))
        return;
    const TypeInfo* klasse = typ ? AClassOf(typ->TypedValue()) : nullptr;
    auto* wert = static_cast<TSVIsoAbschn*>(ASender);
    // The class is set again unless the value is in its prepare state and already has this class.
    // AValid is set in both cases.
    if (!(wert->IsPrepare() && wert->GetPrepareObjectClass() == klasse))
        wert->SetObjectClass(klasse);
    AValid = true;
}

QString Tk40StdIsoAbschn::GetName() { return QStringLiteral("Stdandard Iso."); }

void Tk40StdIsoAbschn::MakeGraphic2D(Tk40GraphicData2D& AGraphicData)
{
    Tk40IsoAbschn::MakeGraphic2D(AGraphicData);
    // The brush belongs to the group, so the main outline and the mitre pieces share it.
    SetIsoBrush(AGraphicData, 30);
}

QString Tk40PUIsoAbschn::GetName() { return QStringLiteral("PU Isolierung"); }

void Tk40PUIsoAbschn::MakeGraphic2D(Tk40GraphicData2D& AGraphicData)
{
    Tk40IsoAbschn::MakeGraphic2D(AGraphicData);
    SetIsoBrush(AGraphicData, 31);
}

NL_REGISTER_CLASS(Tk40IsoAbschn, "K40.IsoAbschn")
{
    using C = Tk40IsoAbschn;
    // The names are plain strings and do not follow when a member is renamed.
    c.Field(u"FSVDefaultPosA", &C::FSVDefaultPosA).IO();
    c.Field(u"FSVDefaultPosB", &C::FSVDefaultPosB).IO();
    c.Field(u"FSVPosA", &C::FSVPosA).IO();
    c.Field(u"FSVPosB", &C::FSVPosB).IO();
    c.Property(u"SVDefaultPosA", &C::SVDefaultPosA);
    c.Property(u"SVDefaultPosB", &C::SVDefaultPosB);
    c.Property(u"SVPosA", &C::SVPosA);
    c.Property(u"SVPosB", &C::SVPosB);
}
// The derived kinds differ in behaviour only, so their registrations add no fields or properties.
NL_REGISTER_CLASS(Tk40StdIsoAbschn, "K40.IsoAbschn") {}
NL_REGISTER_CLASS(Tk40PUIsoAbschn, "K40.IsoAbschn") {}
NL_REGISTER_CLASS(Tk40VerPUIsoAbschn, "K40.IsoAbschn") {}

void RegisterTypesOfTk40IsoAbschn()
{
    TypeOf<Tk40IsoAbschn>();
    TypeOf<Tk40StdIsoAbschn>();
    TypeOf<Tk40PUIsoAbschn>();
    TypeOf<Tk40VerPUIsoAbschn>();
    TypeOf<TSVIsoAbschn>();
}

} // namespace k40
