/*
 * Keeps a row of nozzles along a distributor section: it derives the row's lengths and heights
 * from its children, trims the target distances, and draws the dimensions that belong to the row
 * as a whole. The children normally end with the end-distance pseudo nozzle, so several loops stop
 * at the second-last child. The Validate methods ask for their inputs through CheckAbort before
 * reading them, and return without setting AValid when one is not available. Drawing starts in
 * MakeGraphic2D, which calls hooks that the upper and the lower row bind to shared helpers,
 * passing a flag for the row.
 */
#include "k40/stutzen/Tk40AbstandStutzenList.h"

#include "k40/intf/Ik40VerAbschnitt.h"
#include "k40/intf/Ik40Abschnitt.h"
#include "k40/intf/Ik40AbschnittEnde.h"
#include "k40/intf/Ik40SpindelHoehe.h"
#include "k40/intf/Ik40Verteiler.h"
#include "k40/intf/Ik40KammerList.h"
#include "k40/intf/Ik40Product.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40EndabstandStutzen.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLMeasure.h"
#include "nlib/math/TNLPoint2d.h"
#include "tdb40/types/Tk40GraphicData2D.h"
#include "tdb40/types/Tk40Position3D.h"
#include "tdb40/types/K40SuperValues.h"
#include "nlib/math/TNLSVPoint3D.h"
#include "nlib/util/ScopeExit.h"

#include <algorithm>
#include <cmath>

using namespace nlib;

namespace k40 {

namespace {

/// Whole millimetres, halves away from zero.
double AbstandListRound(double t) { return t >= 0 ? std::trunc(t + 0.5) : std::trunc(t - 0.5); }

} // namespace

Tk40AbstandStutzenList::Tk40AbstandStutzenList(TNLCustomNode* parent)
    : Tk40StutzenList(parent),
      FSVGroundZPos(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40AbstandStutzenList::ValidateGroundZPos))),
      FSVLaengeOhneLiEnde(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40AbstandStutzenList::ValidateLaengeOhneLiEnde))),
      FSVLaenge(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40AbstandStutzenList::ValidateLaenge))),
      FSVStandardLaenge(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40AbstandStutzenList::ValidateStandardLaenge))),
      FSVMinSpindelHoehe(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40AbstandStutzenList::ValidateMinSpindelHoehe)))
{
    FSVLaengeOhneLiEnde->SetCaption(QStringLiteral("Länge ohne linkes Ende"));
    FSVLaenge->SetCaption(QStringLiteral("Länge"));
    FSVStandardLaenge->SetCaption(QStringLiteral("Standardlänge"));
}

// The cast gives null for a child of another type. IsValidChild admits only classes for which it
// succeeds.
Tk40CustomAbstStutzen* Tk40AbstandStutzenList::GetAbstStutzen(int32_t AIndex) const
{
    return dynamic_cast<Tk40CustomAbstStutzen*>(GetListItem(AIndex));
}

// Counts the real nozzles by leaving out the pseudo nozzle, which is looked for only in last
// place. Four children ending with it count as 3, and a row holding nothing but the pseudo nozzle
// counts as 0.
int32_t Tk40AbstandStutzenList::GetStutzenCount() const
{
    const int32_t count = GetCount();
    if (count > 0 && dynamic_cast<Tk40EndabstandStutzen*>(GetListItem(count - 1)))
        return count - 1;
    return count;
}

// Null for a row without real nozzles, even if the pseudo nozzle is there, so callers must test
// the result or the count first.
Tk40CustomAbstStutzen* Tk40AbstandStutzenList::GetFirstAbstStutzen() const
{
    return GetStutzenCount() < 1 ? nullptr : GetAbstStutzen(0);
}

// The index comes from the count of real nozzles, so the pseudo nozzle is never returned in place
// of the last real one.
Tk40CustomAbstStutzen* Tk40AbstandStutzenList::GetLastAbstStutzen() const
{
    return GetStutzenCount() < 1 ? nullptr : GetAbstStutzen(GetStutzenCount() - 1);
}

bool Tk40AbstandStutzenList::GetColumnVisible(tdb40::Tk40StutzenColumnTyp AColumn) const
{
    using tdb40::Tk40StutzenColumnTyp;
    switch (AColumn) {
    case Tk40StutzenColumnTyp::Armatur:
    case Tk40StutzenColumnTyp::Spindelhoehe:
    case Tk40StutzenColumnTyp::Hoehe:
    case Tk40StutzenColumnTyp::Abstand:
        return true;
    // Shown only under a product of application type atKP7; a row without a product above it hides
    // the column.
    case Tk40StutzenColumnTyp::ArmaturBeschr: {
        auto* product = FindParentIntfOrNil<Ik40Product>();
        return product && product->GetApplTyp() == tdb40::TApplicationTyp::atKP7;
    }
    default:
        return Tk40StutzenList::GetColumnVisible(AColumn);
    }
}

// The section's value that stands for this row, or null outside a section. Any mode other than
// Secondary gets the primary list, so the mode must be set before this is asked.
TNLSuperValue* Tk40AbstandStutzenList::ReihenWert() const
{
    auto* abschnitt = FindParentIntfOrNil<Ik40VerAbschnitt>();
    if (!abschnitt)
        return nullptr;
    return Mode() == tdb40::Tk40StutzenListMode::Secondary ? abschnitt->GetSVSecondaryList() : abschnitt->GetSVPrimaryList();
}

// Admits the real nozzles and the pseudo nozzle alike, as both derive from the common distance
// class; a null class is refused.
bool Tk40AbstandStutzenList::IsValidChild(const TypeInfo* childClass) const
{
    return childClass && childClass->InheritsFrom(TypeOf<Tk40CustomAbstStutzen>());
}

// Runs a trim as one update, so that the many target distances it writes belong together. The
// guard closes the update if the trim leaves by an exception; on the normal path the explicit Run
// does so.
template<class F> void Tk40AbstandStutzenList::InTrimUpdate(F&& trim)
{
    TNLSuperValue::BeginUpdate(GetUpdateRoot());
    ScopeExit end([] { TNLSuperValue::EndUpdate(); });
    trim();
    end.Run();
}

// Hands the target distances back to automatic. Index 0 is left out, so the first nozzle keeps its
// distance from the section's left end, while the last child is included.
void Tk40AbstandStutzenList::TrimAuto()
{
    InTrimUpdate([&] {
        for (int32_t i = 1; i < GetCount(); ++i)
            if (Tk40CustomAbstStutzen* stutzen = GetAbstStutzen(i))
                stutzen->SVSollAbstand()->SetAutoMode(true);
    });
}

// Adds the same offset to the actual distance of each child except the first and the last, and
// writes the result as a whole-millimetre target. The end distances on both sides are therefore
// not written.
void Tk40AbstandStutzenList::TrimLinear(double AOffset)
{
    InTrimUpdate([&] {
        const int32_t n = GetCount() - 2;
        double rest = 0;
        for (int32_t i = 1; i <= n; ++i) {
            Tk40CustomAbstStutzen* stutzen = GetAbstStutzen(i);
            const double t = stutzen->SVIstAbstand()->TypedValue() + AOffset + rest;
            const double soll = AbstandListRound(t);
            // The rounding remainder goes into the next distance, so the errors do not pile up.
            // Three distances of 100 with an offset of 0.4 become 100, 101 and 100: the carried
            // remainders are 0.4, then -0.2, then 0.2.
            rest = t - soll;
            stutzen->SVSollAbstand()->SetTypedValue(soll);
        }
    });
}

// Stretches or shrinks the row about the point AEndabstandLinks by scaling positions, not
// distances. The last child is left out, so its target is not written.
void Tk40AbstandStutzenList::TrimProportional(double AFactor, double AEndabstandLinks)
{
    InTrimUpdate([&] {
        if (GetCount() < 2)
            return;
        double rest = 0;
        double prev = 0;
        for (int32_t i = 0; i <= GetCount() - 2; ++i) {
            Tk40CustomAbstStutzen* stutzen = GetAbstStutzen(i);
            const double x = stutzen->SVAbsLoc()->TypedValue().X;
            double pos = x;
            // Nozzles no more than 0.1 to the right of the fixed point, or to its left, keep their
            // position and their target. Those further right are scaled. With a factor of 1.1 and
            // a fixed point of 100, a nozzle at 250 moves to 150 * 1.1 + 100 = 265.
            if (x - AEndabstandLinks > 0.1) {
                const double c = (x - AEndabstandLinks) * AFactor + AEndabstandLinks + rest;
                pos = AbstandListRound(c);
                rest = c - pos;
                // The target is the step from the predecessor's new position, not from its old
                // one. If the predecessor stayed at 100 and this nozzle moves to 265, the target
                // is 165.
                stutzen->SVSollAbstand()->SetTypedValue(pos - prev);
            }
            // Set for unmoved nozzles too, since the next target is measured from here.
            prev = pos;
        }
    });
}

// Takes the position of the second-last child. With the pseudo nozzle in last place this is the
// last real nozzle, so the final distance is left out: distances of 100, 150, 150 and 100 give
// 400. Fewer than two children give 0.
void Tk40AbstandStutzenList::ValidateLaengeOhneLiEnde(TNLSuperValue* ASender, bool& AValid)
{
    double laenge = 0;
    if (GetCount() >= 2) {
        TNLSVDouble* x = GetListItem(GetCount() - 2)->SVAbsX();
        if (ASender->CheckAbort(x))
            return;
        laenge = x->TypedValue();
    }
    FSVLaengeOhneLiEnde->SetTypedValue(laenge);
    AValid = true;
}

// Takes the position of the last child, which includes the final distance: distances of 100, 150,
// 150 and 100 give 500. The section's value for the row is asked for before the children are
// counted. An empty row has length 0.
void Tk40AbstandStutzenList::ValidateLaenge(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(ReihenWert()))
        return;
    double laenge = 0;
    if (GetCount() > 0) {
        TNLSVDouble* x = GetListItem(GetCount() - 1)->SVAbsX();
        if (ASender->CheckAbort(x))
            return;
        laenge = x->TypedValue();
    }
    FSVLaenge->SetTypedValue(laenge);
    AValid = true;
}

// Adds up the minimum distances of all the children, the pseudo nozzle's included, whatever their
// targets or actual distances are.
void Tk40AbstandStutzenList::ValidateStandardLaenge(TNLSuperValue* ASender, bool& AValid)
{
    double summe = 0;
    for (int32_t i = 0; i < GetCount(); ++i) {
        Tk40CustomAbstStutzen* stutzen = GetAbstStutzen(i);
        if (!stutzen)
            continue;
        if (ASender->CheckAbort(stutzen->SVMinAbstand()))
            return;
        summe += stutzen->SVMinAbstand()->TypedValue();
    }
    FSVStandardLaenge->SetTypedValue(summe);
    AValid = true;
}

// The base row has no ground height of its own and leaves the value as it stands; the upper and
// the lower row override this.
void Tk40AbstandStutzenList::ValidateGroundZPos(TNLSuperValue*, bool& AValid) { AValid = true; }

// The largest minimum spindle height among the valves that count, or 0 when none does. With
// automatic valves at 180 and 220 and one at 300 whose spindle height was set by hand, the result
// is 220.
void Tk40AbstandStutzenList::ValidateMinSpindelHoehe(TNLSuperValue* ASender, bool& AValid)
{
    double hoehe = 0;
    for (int32_t i = 0; i < GetCount(); ++i) {
        Tk40Stutzen* stutzen = GetListItem(i);
        if (ASender->CheckAbort({stutzen->SVArmaturExists(), stutzen->SVBogenMode()}))
            return;
        // Only valves that follow the automatic heights set the row's common spindle height.
        if (!stutzen->SVArmaturExists()->TypedValue() || stutzen->SVBogenMode()->TypedValue() != tdb40::Tk40BogenMode::None
            || !stutzen->SVSollSpindelHoehe()->AutoMode() || !stutzen->SVSollHoehe()->AutoMode())
            continue;
        // Asked only after the filter, so a nozzle that does not count cannot hold up the row's
        // value.
        if (ASender->CheckAbort(stutzen->SVMinSpindelHoehe()))
            return;
        hoehe = std::max(hoehe, stutzen->SVMinSpindelHoehe()->TypedValue());
    }
    FSVMinSpindelHoehe->SetTypedValue(hoehe);
    AValid = true;
}

// -- drawing of a row

namespace {

// A position whose base lies at the origin, within 1e-8 on each axis, counts as not set.
bool AussenGesetzt(const tdb40::Tk40Position3D& APos)
{
    const TNLPoint3D& b = APos.Basis;
    return std::abs(b.X) > 1e-8 || std::abs(b.Y) > 1e-8 || std::abs(b.Z) > 1e-8;
}

// Gives the row's measures the same spacing. Null passes through, so the result of AddMeasure can
// be wrapped directly.
TNLMeasure* Reihenmass(TNLMeasure* AMass)
{
    if (AMass) {
        AMass->SetExtraDist(0, TNLScaleUnit::suMillimeter);
        AMass->SetSpace(0.5, TNLScaleUnit::suMillimeter);
    }
    return AMass;
}

/// The outside nozzle position of the row's side at a section end; none without.
tdb40::Tk40SVPosition3D* OutsidePos(Ik40AbschnittEnde* AEnde, bool APrimary)
{
    if (!AEnde)
        return nullptr;
    return APrimary ? AEnde->GetSVPrimaryOutsideStuPos() : AEnde->GetSVSecondaryOutsideStuPos();
}

} // namespace

void Tk40AbstandStutzenList::MakeGraphic2D(tdb40::Tk40GraphicData2D& AGraphicData)
{
    using tdb40::Tk40GraphicPart;
    // A row holding only the pseudo nozzle draws nothing, not even what the base class would draw.
    if (GetStutzenCount() == 0)
        return;
    Tk40StutzenList::MakeGraphic2D(AGraphicData);
    const bool kette = AGraphicData.Parts.Contains(Tk40GraphicPart::StuKette);
    // The level rises once, even when chain and ascending measures are both switched on.
    if (kette || AGraphicData.Parts.Contains(Tk40GraphicPart::StuSteigend))
        AGraphicData.IncMeasureLevel();
    doMakeGraphic2DSpindelHoehe(AGraphicData);
    if (AGraphicData.Parts.Contains(Tk40GraphicPart::Stutzen) && kette) {
        bool links = false;
        bool rechts = false;
        // Must run before the end-face measures, because it reports the sides it has already
        // dimensioned. An end-face measure is tried only on a side left free, so no side gets
        // both.
        doMakeGraphic2DOutsideStuPos(AGraphicData, links, rechts);
        if (!links)
            doMakeGraphic2DStirnLinks(AGraphicData);
        if (!rechts)
            doMakeGraphic2DStirnRechts(AGraphicData);
    }
}

// Draws the common spindle height of one row, in the front view only: a line along the whole row
// and one measure at its left end. The height comes from the distributor's group for that row, not
// from this row's own minimum.
void Tk40AbstandStutzenList::SpindelHoeheMasse(tdb40::Tk40GraphicData2D& AGraphicData, bool APrimary)
{
    using tdb40::Tk40GraphicPart;
    if (!AGraphicData.Measure || !AGraphicData.Parts.Contains(Tk40GraphicPart::Stutzen)
        || !AGraphicData.Parts.Contains(Tk40GraphicPart::Spindelhoehe) || AGraphicData.Sight != TNLSight::Front)
        return;
    auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>();
    Ik40SpindelHoehe* gruppe = !verteiler ? nullptr : APrimary ? verteiler->GetPrimarySpindelHoeheIntf() : verteiler->GetSecondarySpindelHoeheIntf();
    if (!gruppe || !gruppe->GetSVHoehe())
        return;
    const double h = gruppe->GetSVHoehe()->TypedValue();
    const double g = SVGroundZPos()->TypedValue();
    // The upper row's valves may stand up to 2 mm off the common height and still share it.
    const double toleranz = APrimary ? 2 : 0.1;
    // The count only decides whether to draw, as one valve on the common height is enough. With a
    // height of 250, an upper valve at 251.5 counts, while a lower one at 249.8 does not.
    int32_t anzahl = 0;
    for (int32_t i = 0; i < GetCount(); ++i) {
        Tk40Stutzen* s = GetListItem(i);
        if (s->SVArmaturExists()->TypedValue() && std::abs(s->SVIstSpindelHoehe()->TypedValue() - h) <= toleranz)
            ++anzahl;
    }
    if (anzahl == 0)
        return;
    // The upper row's valves stand up from its ground height and the lower row's hang down. With a
    // height of 250, ground 300 puts the upper line at 550, and ground 0 puts the lower one at
    // -250.
    const double y = APrimary ? g + h : g - h;
    TNLGraphicGroup* linie = AGraphicData.Measure->AddGroup();
    linie->SetPenID(4);
    linie->SetLinePatternID(2);
    linie->AddPolyline({TNLPoint2d(0, y), TNLPoint2d(SVLaenge()->TypedValue(), y)});
    if (APrimary) {
        Tk40Stutzen* erster = GetCount() > 0 ? GetListItem(0) : nullptr;
        // If the first nozzle has a valve that is off the common height, even within the
        // tolerance, the measure moves from level 1 to level 2.
        const bool versetzt = erster && erster->SVArmaturExists()->TypedValue()
                              && std::abs(erster->SVIstSpindelHoehe()->TypedValue() - h) > 1e-8;
        Reihenmass(AGraphicData.Measure->AddMeasure(TNLPoint2d(0, g), TNLPoint2d(0, g + h), versetzt ? 2 : 1));
    } else {
        Reihenmass(AGraphicData.Measure->AddMeasure(TNLPoint2d(0, g - h), TNLPoint2d(0, g), 1));
    }
}

void Tk40AbstandStutzenList::OutsideStuPosMasse(tdb40::Tk40GraphicData2D& AGraphicData, bool APrimary, bool& ALinks,
                                                bool& ARechts)
{
    using tdb40::Tk40GraphicPart;
    // Cleared before any early return, so the caller then tries the end-face measures on both
    // sides.
    ALinks = ARechts = false;
    auto* abschnitt = FindParentIntfOrNil<Ik40VerAbschnitt>();
    if (!AGraphicData.Measure || !abschnitt || GetStutzenCount() == 0)
        return;
    Ik40AbschnittEnde* links = nullptr;
    Ik40AbschnittEnde* rechts = nullptr;
    if (!abschnitt->ValidGetAbschnittEndeIntf(TNLSide::Left, links) || !links
        || !abschnitt->ValidGetAbschnittEndeIntf(TNLSide::Right, rechts) || !rechts)
        return;
    TNLGraphicGroup* gruppe = AGraphicData.Measure->AddGroup();
    gruppe->SetTag(APrimary ? 1 : 2);
    // Both rows measure in the section's own frame: positions less the section's start.
    const double a = abschnitt->GetSVAbsPositionA()->TypedValue().Basis.X;
    const double b = abschnitt->GetSVAbsPositionB()->TypedValue().Basis.X;
    // Customer mode counts here only while the ascending measures are switched off.
    const bool kunde = AGraphicData.Parts.Contains(Tk40GraphicPart::KundeMode) && !AGraphicData.Parts.Contains(Tk40GraphicPart::StuSteigend);
    if (!kunde) {
        tdb40::Tk40SVPosition3D* r = OutsidePos(rechts, APrimary);
        // Outside customer mode only the gap to the next section is measured, and only on the
        // right, so a joint is not dimensioned again by the section after it. With this section
        // from 1000 to 3000 and the next starting at 3200, the measure runs from 2000 to 2200.
        Ik40VerAbschnitt* naechster = abschnitt->NextVerAbschnittIntf();
        if (r && AussenGesetzt(r->TypedValue()) && naechster) {
            const double n = naechster->GetSVAbsPositionA()->TypedValue().Basis.X;
            if (APrimary)
                Reihenmass(gruppe->AddMeasure(TNLPoint2d(b - a, 0), TNLPoint2d(n - a, 0), 1));
            else
                Reihenmass(gruppe->AddMeasure(TNLPoint2d(n - a, 0), TNLPoint2d(b - a, 0), 1));
            ARechts = true;
        }
        return;
    }
    // In customer mode the end measures start at the outermost real nozzles instead of the section
    // ends, so they cover the first and last gap. Both nozzles exist, as the count was tested
    // above.
    const double erster = GetFirstAbstStutzen()->SVAbsX()->TypedValue();
    const double letzter = GetLastAbstStutzen()->SVAbsX()->TypedValue();
    if (tdb40::Tk40SVPosition3D* l = OutsidePos(links, APrimary); l && AussenGesetzt(l->TypedValue())) {
        // Converted to the section's frame: an outside position at 950 with the section starting
        // at 1000 gives -50.
        const double lx = l->TypedValue().Basis.X - a;
        if (APrimary)
            Reihenmass(gruppe->AddMeasure(TNLPoint2d(lx, 0), TNLPoint2d(erster, 0), 1));
        else
            Reihenmass(gruppe->AddMeasure(TNLPoint2d(erster, 0), TNLPoint2d(lx, 0), 1));
        ALinks = true;
    }
    if (tdb40::Tk40SVPosition3D* r = OutsidePos(rechts, APrimary); r && AussenGesetzt(r->TypedValue())) {
        const double rx = r->TypedValue().Basis.X - a;
        if (APrimary)
            Reihenmass(gruppe->AddMeasure(TNLPoint2d(letzter, 0), TNLPoint2d(rx, 0), 1));
        else
            Reihenmass(gruppe->AddMeasure(TNLPoint2d(rx, 0), TNLPoint2d(letzter, 0), 1));
        ARechts = true;
    }
}

// Measures how far an end-face nozzle stands out from the distributor. The left side is drawn only
// for the first section and the right side only for the last, since the faces between sections are
// not outer ends.
void Tk40AbstandStutzenList::StirnMass(tdb40::Tk40GraphicData2D& AGraphicData, bool APrimary, bool ALinks)
{
    auto* abschnitt = FindParentIntfOrNil<Ik40VerAbschnitt>();
    if (!AGraphicData.Measure || !abschnitt || !(ALinks ? abschnitt->IsFirstAbschnitt() : abschnitt->IsLastAbschnitt()))
        return;
    // The upper row looks at chamber 0 and the lower row at the last chamber, which is index 2 of
    // three. Without a product it stays 0.
    int32_t kammer = 0;
    if (!APrimary) {
        auto* product = FindParentIntfOrNil<Ik40Product>();
        kammer = product ? product->GetSVKammerCount()->TypedValue() - 1 : 0;
    }
    // The last end-face nozzle of the row's chamber on that side.
    struct Suche {
        TNLSide Seite;
        int32_t Kammer;
        Ik40Stutzen* Treffer = nullptr;
        void Stutzen(Ik40Stutzen* AStutzen, bool&)
        {
            if (AStutzen->GetSVVerteilerSeite()->TypedValue() == Seite && AStutzen->GetSVKammerIndex()->TypedValue() == Kammer)
                Treffer = AStutzen;
        }
    } suche{ALinks ? TNLSide::Left : TNLSide::Right, kammer};
    abschnitt->IterateValidExtraStutzenIntf(Tk40StutzenIntfMethod(&suche, &Suche::Stutzen));
    if (!suche.Treffer)
        return;
    Ik40BogenSegment* bogen = nullptr;
    suche.Treffer->ValidGetBogenSegmentIntf(bogen);
    // With an elbow the nozzle's reach is its projection; without one it is its actual height.
    const double a = bogen ? suche.Treffer->GetAusladung() : suche.Treffer->GetSVIstHoehe()->TypedValue();
    TNLGraphicGroup* gruppe = AGraphicData.Measure->AddGroup();
    gruppe->SetTag(APrimary ? 1 : 2);
    const double ls = ALinks ? 0.0 : abschnitt->GetSVLaenge()->TypedValue();
    // For a section 2000 long and a reach of 150, the outer point lies at -150 on the left and at
    // 2150 on the right.
    const double aussen = ALinks ? -a : ls + a;
    // Keeps the direction of each row: the upper row measures left to right (-150 to 0, 2000 to
    // 2150), the lower row right to left (0 to -150, 2150 to 2000).
    if (APrimary == ALinks)
        Reihenmass(gruppe->AddMeasure(TNLPoint2d(aussen, 0), TNLPoint2d(ls, 0), 1));
    else
        Reihenmass(gruppe->AddMeasure(TNLPoint2d(ls, 0), TNLPoint2d(aussen, 0), 1));
}

void Tk40PrimaryStutzenList::doMakeGraphic2DSpindelHoehe(tdb40::Tk40GraphicData2D& AGraphicData) { SpindelHoeheMasse(AGraphicData, true); }
void Tk40PrimaryStutzenList::doMakeGraphic2DOutsideStuPos(tdb40::Tk40GraphicData2D& AGraphicData, bool& ALinks, bool& ARechts)
{
    OutsideStuPosMasse(AGraphicData, true, ALinks, ARechts);
}
// The first flag names the row and the second the side; true stands for upper and for left.
void Tk40PrimaryStutzenList::doMakeGraphic2DStirnLinks(tdb40::Tk40GraphicData2D& AGraphicData) { StirnMass(AGraphicData, true, true); }
void Tk40PrimaryStutzenList::doMakeGraphic2DStirnRechts(tdb40::Tk40GraphicData2D& AGraphicData) { StirnMass(AGraphicData, true, false); }
void Tk40SecondaryStutzenList::doMakeGraphic2DSpindelHoehe(tdb40::Tk40GraphicData2D& AGraphicData) { SpindelHoeheMasse(AGraphicData, false); }
void Tk40SecondaryStutzenList::doMakeGraphic2DOutsideStuPos(tdb40::Tk40GraphicData2D& AGraphicData, bool& ALinks, bool& ARechts)
{
    OutsideStuPosMasse(AGraphicData, false, ALinks, ARechts);
}
void Tk40SecondaryStutzenList::doMakeGraphic2DStirnLinks(tdb40::Tk40GraphicData2D& AGraphicData) { StirnMass(AGraphicData, false, true); }
void Tk40SecondaryStutzenList::doMakeGraphic2DStirnRechts(tdb40::Tk40GraphicData2D& AGraphicData) { StirnMass(AGraphicData, false, false); }

// The mode makes ReihenWert pick the section's primary list, so it is fixed on construction.
Tk40PrimaryStutzenList::Tk40PrimaryStutzenList(TNLCustomNode* parent) : Tk40AbstandStutzenList(parent)
{
    SetMode(tdb40::Tk40StutzenListMode::Primary);
}

Ik40CustomAbstStutzen* Tk40PrimaryStutzenList::GetAbstStutzenIntf(int32_t AIndex) const { return GetAbstStutzen(AIndex); }

// The last child and any index beyond it are valid at once, while the others wait for the
// section's primary list. Of five children, index 4 can be used before the list is valid and 0 to
// 3 cannot. Outside a section nothing has to be waited for.
bool Tk40PrimaryStutzenList::GetIsItemValid(int32_t AIndex) const
{
    if (AIndex >= GetCount() - 1)
        return true;
    TNLSuperValue* reihe = ReihenWert();
    return !reihe || reihe->IsValid();
}

// The upper row stands on top of the chambers, so its ground height is the height of the chamber
// list. While that list is not available the method returns without marking the value valid.
void Tk40PrimaryStutzenList::ValidateGroundZPos(TNLSuperValue* ASender, bool& AValid)
{
    // A row outside a product keeps what it holds; a product without chambers stands at 0.
    auto* product = FindParentIntfOrNil<Ik40Product>();
    if (!product) {
        AValid = true;
        return;
    }
    Ik40KammerList* kammern = nullptr;
    if (!product->ValidGetKammerListIntf(kammern))
        return;
    if (kammern && ASender->CheckAbort(kammern->GetSVHoehe()))
        return;
    SVGroundZPos()->SetTypedValue(kammern ? kammern->GetSVHoehe()->TypedValue() : 0.0);
    AValid = true;
}

Tk40SecondaryStutzenList::Tk40SecondaryStutzenList(TNLCustomNode* parent) : Tk40AbstandStutzenList(parent)
{
    SetMode(tdb40::Tk40StutzenListMode::Secondary);
}

// The lower row hangs from the zero level, so its ground height depends on no other value.
void Tk40SecondaryStutzenList::ValidateGroundZPos(TNLSuperValue*, bool& AValid)
{
    SVGroundZPos()->SetTypedValue(0);
    AValid = true;
}

// Each of the five values is registered as a field with IO and again as a property through its
// getter. The first and last nozzle are properties only, as they are found from the children and
// not stored.
NL_REGISTER_CLASS(Tk40AbstandStutzenList, "K40.StutzenList.Abstand")
{
    using C = Tk40AbstandStutzenList;
    c.Field(u"FSVGroundZPos", &C::FSVGroundZPos).IO();
    c.Field(u"FSVLaengeOhneLiEnde", &C::FSVLaengeOhneLiEnde).IO();
    c.Field(u"FSVLaenge", &C::FSVLaenge).IO();
    c.Field(u"FSVStandardLaenge", &C::FSVStandardLaenge).IO();
    c.Field(u"FSVMinSpindelHoehe", &C::FSVMinSpindelHoehe).IO();
    c.Property(u"SVGroundZPos", &C::SVGroundZPos);
    c.Property(u"SVLaengeOhneLiEnde", &C::SVLaengeOhneLiEnde);
    c.Property(u"SVLaenge", &C::SVLaenge);
    c.Property(u"SVStandardLaenge", &C::SVStandardLaenge);
    c.Property(u"SVMinSpindelHoehe", &C::SVMinSpindelHoehe);
    c.Property(u"FirstAbstStutzen", &C::FirstAbstStutzen);
    c.Property(u"LastAbstStutzen", &C::LastAbstStutzen);
}
// The two derived rows register no fields of their own, since they only fix the mode and override
// methods.
NL_REGISTER_CLASS(Tk40PrimaryStutzenList, "K40.StutzenList.Abstand.Primary") {}
NL_REGISTER_CLASS(Tk40SecondaryStutzenList, "K40.StutzenList.Abstand.Secondary") {}

void RegisterTypesOfTk40AbstandStutzenList()
{
    TypeOf<Tk40AbstandStutzenList>();
    TypeOf<Tk40PrimaryStutzenList>();
    TypeOf<Tk40SecondaryStutzenList>();
}

} // namespace k40
