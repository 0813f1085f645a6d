/*
 * Divides the insulation of a section into mineral-fibre shells and draws their joints. The
 * `Stutzen` of the section yield forbidden ranges, these leave the allowed ranges, and
 * ValidateAufteilung lets Tk40MFIsoPopulation search a division within them. The division runs
 * from sheet end to sheet end, so ValidatePosA and ValidatePosB take the sheet's overhang off
 * again to get the insulation's own ends. Each validation first names the values it reads to
 * CheckAbort and returns without setting AValid while it has to wait. The drawing methods use the
 * finished division through AddStoesse.
 */
#include "k40/isolierung/Tk40MFIsoAbschn.h"

#include "k40/intf/Ik40Abschnitt.h"
#include "k40/intf/Ik40AbschnittEnde.h"
#include "k40/intf/IK40Isolierung.h"
#include "k40/isolierung/Tk40IsoGeneticMF.h"
#include "k40/intf/Ik40Stutzen.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLMeasure.h"
#include "nlib/math/TNLSVPoint3D.h"
#include "nlib/math/TNLSVPosList.h"
#include "nlib/math/NLib5Random.h"
#include "nlib/math/TNLSVRangeList.h"
#include "nlib/util/Format.h"
#include "tdb40/productdef/TDB40ProductDefIso.h"
#include "tdb40/types/Tk40GraphicData2D.h"
#include "k40/intf/Ik40Product.h"

#include <cstdint>
#include <optional>
#include <vector>

using namespace nlib;
using namespace tdb40;

namespace k40 {

namespace {

/// A seed made of the search's inputs (FNV-1a over their bytes).
uint64_t SucheSeed(int32_t a, int32_t b, int32_t l, const TNLRangeList& erlaubt)
{
    uint64_t h = 0xcbf29ce484222325ull;
    const auto add = [&h](const void* data, size_t size) {
        for (size_t i = 0; i < size; ++i) {
            // The byte goes in before the multiplication; the order of the two steps, like the
            // order of the inputs below, is part of the seed, and changing it changes the
            // divisions found.
            h ^= static_cast<const unsigned char*>(data)[i];
            h *= 0x100000001b3ull;
        }
    };
    for (int32_t v : {a, b, l})
        add(&v, sizeof v);
    // The range ends enter as the bytes of their doubles, so even a tiny change of a range gives
    // another seed.
    for (int i = 0; i < erlaubt.GetCount(); ++i) {
        const double ends[] = {erlaubt[i].GetLeft(), erlaubt[i].GetRight()};
        add(ends, sizeof ends);
    }
    return h;
}

} // namespace


// What one pass over the `Stutzen` collects. It lives on the stack of ValidateAllowedRangeList,
// and Warten carries the need to wait from the callback back to it.
struct Tk40MFIsoAbschn::TVerbotenLauf {
    TNLSuperValue* Sender = nullptr;
    TNLRangeList Verboten;
    double RohrAbstand = 0;
    bool Warten = false;
};

Tk40MFIsoAbschn::Tk40MFIsoAbschn(TNLCustomNode* parent) : Tk40IsoAbschn(parent)
{
    using V = Tk40MFIsoAbschn;
    auto ev = [this](void (V::*m)(TNLSuperValue*, bool&)) { return TNLValidateEvent(this, m); };
    FSVMFIsoDef = new TNLLinkSuperValueT<TMFIsoDef>(this, ev(&V::ValidateMFIsoDef));
    FSVAllowedRangeList = new TNLSVRangeList(this, ev(&V::ValidateAllowedRangeList));
    FSVAufteilung = new TNLSVPosList(this, ev(&V::ValidateAufteilung), true);
}

QString Tk40MFIsoAbschn::GetName() { return QStringLiteral("MF Isolierung"); }

QString Tk40MFIsoAbschn::KeineAufteilungText()
{
    return QStringLiteral("Keine gültige Aufteilung der Mineralfaser-Isolierung gefunden.");
}

// For drawing, which does not wait: a side that cannot tell its end yet keeps the 0 set at the
// start.
void Tk40MFIsoAbschn::Ueberstaende(double& ADeltaA, double& ADeltaB) const
{
    ADeltaA = ADeltaB = 0;
    Ik40AbschnittEnde* ende = nullptr;
    if (ValidGetEnde(TNLSide::Left, ende))
        ADeltaA = BlechUeberstand(ende);
    if (ValidGetEnde(TNLSide::Right, ende))
        ADeltaB = BlechUeberstand(ende);
}

void Tk40MFIsoAbschn::ValidateMFIsoDef(TNLSuperValue* ASender, bool& AValid)
{
    IK40Isolierung* iso = IsolierungIntf();
    // Only an existing insulation has a definition to wait for. Outside a product, or with a
    // definition of another class, the link becomes empty, and that too is a valid result.
    if (iso && ASender->CheckAbort({iso->GetSVIsoDef()}))
        return;
    FSVMFIsoDef->SetTypedObject(iso ? dynamic_cast<TMFIsoDef*>(iso->GetSVIsoDef()->TypedObject()) : nullptr);
    AValid = true;
}

void Tk40MFIsoAbschn::AddVerboten(Ik40Stutzen* AStutzen, bool& AAbort)
{
    const TNLSide seite = AStutzen->GetSVVerteilerSeite()->TypedValue();
    // A `Stutzen` on the left or right side forbids nothing along the section.
    if (seite == TNLSide::Left || seite == TNLSide::Right)
        return;
    if (m_lauf->Sender->CheckAbort({AStutzen->GetSVAbsLoc(), AStutzen->GetSVAufsatzDurchm(), AStutzen->GetSVAbsX()})) {
        // Leaving this callback does not end the validation that started the pass, so the flag
        // tells it that the collected ranges are incomplete.
        m_lauf->Warten = true;
        AAbort = true;
        return;
    }
    // The width is the diameter plus the minimum distance on both sides: 60 with a distance of 20
    // forbids 100 mm.
    m_lauf->Verboten.Add(AStutzen->GetSVAbsX()->TypedValue(),
                         AStutzen->GetSVAufsatzDurchm()->TypedValue() + 2 * m_lauf->RohrAbstand);
}

void Tk40MFIsoAbschn::ValidateAllowedRangeList(TNLSuperValue* ASender, bool& AValid)
{
    IK40Isolierung* iso = IsolierungIntf();
    if (ASender->CheckAbort({SVDefaultPosA(), SVDefaultPosB(), iso ? iso->GetSVMFIsoMinRohrAbst() : nullptr}))
        return;
    TVerbotenLauf lauf;
    lauf.Sender = ASender;
    // Without an insulation no distance is kept, but the diameters still forbid their ranges.
    lauf.RohrAbstand = iso ? iso->GetSVMFIsoMinRohrAbst()->TypedValue() : 0.0;
    // Overlapping forbidden ranges merge once, when the bracket closes.
    lauf.Verboten.BeginUpdate();
    if (Ik40Abschnitt* abschnitt = Abschnitt()) {
        // The callback receives only the `Stutzen` and the abort flag, so the pass reaches it
        // through this member. It is cleared right afterwards, since it points to a local object.
        m_lauf = &lauf;
        abschnitt->IterateStutzenIntf(Tk40StutzenIntfMethod(this, &Tk40MFIsoAbschn::AddVerboten));
        m_lauf = nullptr;
    }
    lauf.Verboten.EndUpdate();
    // Tested only after the update bracket is closed. Storing the list now would allow joints at a
    // `Stutzen` not yet collected.
    if (lauf.Warten)
        return;
    // From 0 to 2500 with 750 to 850 forbidden, joints may lie in 0 to 750 and 850 to 2500.
    TNLRangeList erlaubt(TNLRange::Create(SVDefaultPosA()->TypedValue(), SVDefaultPosB()->TypedValue()));
    erlaubt.Subtract(lauf.Verboten);
    FSVAllowedRangeList->SetTypedValue(erlaubt);
    AValid = true;
}

void Tk40MFIsoAbschn::ValidateAufteilung(TNLSuperValue* ASender, bool& AValid)
{
    // A division set by hand stays as set.
    if (ASender->CheckAutoMode(AValid))
        return;
    Ik40AbschnittEnde* links = nullptr;
    Ik40AbschnittEnde* rechts = nullptr;
    if (!ValidGetEnde(TNLSide::Left, links) || !ValidGetEnde(TNLSide::Right, rechts))
        return;
    // BlechUeberstand reads these two offsets of each end, so they have to be ready before it is
    // called below.
    for (Ik40AbschnittEnde* ende : {links, rechts})
        if (ende && ASender->CheckAbort({ende->GetSVIsoOffset(), ende->GetSVMFIsoBlechOffset()}))
            return;
    IK40Isolierung* iso = IsolierungIntf();
    if (ASender->CheckAbort({SVDefaultPosA(), SVDefaultPosB(), iso ? iso->GetSVMFIsoMaxLaenge() : nullptr, FSVAllowedRangeList}))
        return;
    // Nothing the search reads changed: its last answer stands.
    if (ASender->CheckAbort(AValid))
        return;
    // The shells reach to the sheet ends. With an iso offset of 10 and a sheet offset of 30 the
    // overhang is 20, so the default start -10 becomes -30; on the right, a section of 2000 gives
    // 2010 + 20 = 2030.
    const int32_t a = int32_t(Round(SVDefaultPosA()->TypedValue() - BlechUeberstand(links)));
    const int32_t b = int32_t(Round(SVDefaultPosB()->TypedValue() + BlechUeberstand(rechts)));
    // Without an insulation the limit is 0: a stretch of positive length then gets no run and ends
    // in the warning below.
    const int32_t l = iso ? int32_t(Round(iso->GetSVMFIsoMaxLaenge()->TypedValue())) : 0;
    // Works on a copy, so the stored allowed ranges stay as validated.
    TNLRangeList erlaubt = FSVAllowedRangeList->TypedValue();
    erlaubt.BeginUpdate();
    // Matters when the sheet ends short of the insulation: a default start of 0 with an overhang
    // of -15 gives a = 15, and joints before 15 have to go. With a positive overhang the allowed
    // ranges already begin inside a and b, so no joint falls into the overhang.
    erlaubt.Subtract(TNLRange::Create(-100000.0, double(a)));
    erlaubt.Subtract(TNLRange::Create(double(b), b + 100000.0));
    erlaubt.EndUpdate();

    Tk40MFIsoPopulation suche;
    suche.SetPosA(a);
    suche.SetPosB(b);
    suche.SetMaxIsoLaenge(l);
    suche.SetAllowedRanges(erlaubt);
    {
        // The search draws at random and would start each run from the clock. Started from its
        // inputs instead, the same inputs give the same division in every validation (a full
        // refresh, a change validated twice), so the division depends on the values it reads
        // alone. A source installed by the caller (a test that pins a seed) stays in charge.
        TNLFixedSeedRandom zufall(SucheSeed(a, b, l, erlaubt));
        // Declared after the random source and therefore destroyed before it, so the slot is given
        // back while the source still exists.
        std::optional<ScopedSlot<INLRandomSource*>> eigener;
        if (!RandomSourceSlot().Get())
            eigener.emplace(RandomSourceSlot(), &zufall);
        suche.Execute();
    }
    // Stays empty when the search finds nothing. The empty list is stored as a valid value all the
    // same, and the readers of the division have their own branch for it.
    TNLPosList aufteilung;
    if (suche.IsValid()) {
        std::vector<double> positionen(suche.Solution().begin(), suche.Solution().end());
        aufteilung = TNLPosList(positionen);
    } else {
        ASender->Warning(KeineAufteilungText());
    }
    FSVAufteilung->SetTypedValue(aufteilung);
    AValid = true;
}

// Undoes the widening of the search: a first position of -30 plus the overhang of 20 gives the
// insulation start -10. A division set by hand moves the start in the same way.
void Tk40MFIsoAbschn::ValidatePosA(TNLSuperValue* ASender, bool& AValid)
{
    Ik40AbschnittEnde* ende = nullptr;
    if (!ValidGetEnde(TNLSide::Left, ende))
        return;
    if (ASender->CheckAbort({FSVAufteilung, SVDefaultPosA()}))
        return;
    // The waits differ with the end: without an end object there are no offsets to wait for, and
    // the overhang is 0.
    if (ende && ASender->CheckAbort({ende->GetSVIsoOffset(), ende->GetSVMFIsoBlechOffset()}))
        return;
    const TNLPosList& teilung = FSVAufteilung->TypedValue();
    // Without a division the insulation keeps the plain start, not a reversed stretch.
    SVPosA()->SetTypedValue(teilung.GetCount() > 0 ? teilung.GetFirst() + BlechUeberstand(ende) : SVDefaultPosA()->TypedValue());
    AValid = true;
}

// The mirror of ValidatePosA: the overhang is subtracted, so a last position of 2030 with an
// overhang of 20 gives 2010.
void Tk40MFIsoAbschn::ValidatePosB(TNLSuperValue* ASender, bool& AValid)
{
    Ik40AbschnittEnde* ende = nullptr;
    if (!ValidGetEnde(TNLSide::Right, ende))
        return;
    if (ASender->CheckAbort({FSVAufteilung, SVDefaultPosB()}))
        return;
    if (ende && ASender->CheckAbort({ende->GetSVIsoOffset(), ende->GetSVMFIsoBlechOffset()}))
        return;
    const TNLPosList& teilung = FSVAufteilung->TypedValue();
    SVPosB()->SetTypedValue(teilung.GetCount() > 0 ? teilung.GetLast() - BlechUeberstand(ende) : SVDefaultPosB()->TypedValue());
    AValid = true;
}

// Draws a line from AY0 to AY1 at each position of the division, then the measures between them if
// asked for. An empty division draws nothing.
void Tk40MFIsoAbschn::AddStoesse(Tk40GraphicData2D& AGraphicData, double AY0, double AY1)
{
    const TNLPosList teilung = FSVAufteilung->TypedValue();
    const int32_t n = teilung.GetCount();
    if (n == 0)
        return;
    const Tk40GraphicParts& teile = AGraphicData.Parts;
    // A copy, since the outer lines may be moved below while the division itself must not change.
    std::vector<double> linien(teilung.Positions());
    if (!teile.Contains(Tk40GraphicPart::IsoMFFalz)) {
        // The outer lines at the insulation's own ends, not at the sheet ends.
        double da = 0, db = 0;
        Ueberstaende(da, db);
        linien.front() += da;
        linien.back() -= db;
    }
    Tk40GraphicData2D schicht = AGraphicData.NewLayer(this);
    if (schicht.Isolierung)
        for (double x : linien)
            schicht.Isolierung->AddPolyline({TNLPoint2d(x, AY0), TNLPoint2d(x, AY1)});
    if (!schicht.Measure)
        return;
    using P = Tk40GraphicPart;
    const bool kette = teile.Contains(P::IsoKette);
    const bool steigend = teile.Contains(P::IsoSteigend);
    if (!kette && !steigend)
        return;
    // The level leaves room for other measures: 1 alone, 2 when those of the `Stu` parts are
    // shown, and one more for the `Kon` parts, so at most 3.
    int32_t c = teile.Contains(P::StuKette) || teile.Contains(P::StuSteigend) ? 2 : 1;
    if (teile.Contains(P::KonKette) || teile.Contains(P::KonSteigend))
        ++c;
    TNLGraphicGroup* gruppe = schicht.Measure->AddGroup();
    gruppe->SetTag(2);
    const auto stil = [](TNLMeasure* masz) {
        masz->SetExtraDist(0, TNLScaleUnit::suMillimeter);
        masz->SetSpace(0.5, TNLScaleUnit::suMillimeter);
    };
    // Starts at the second line, as each measure ends at line i. Lines at -10, 660, 1330 and 2010
    // give the chain 670, 670, 680 and the running measures 670, 1340, 2020 from the first line.
    for (size_t i = 1; i < linien.size(); ++i) {
        const double x = linien[i];
        if (kette)
            stil(gruppe->AddMeasure(x, 0, linien[i - 1], 0, c));
        if (steigend) {
            // With both kinds shown, the running measures go one level further out than the chain.
            const int32_t ebene = kette ? c + 1 : c;
            if (x > 0)
                stil(gruppe->AddDescendingMeasure(x, 0, linien.front(), 0, ebene));
            else
                stil(gruppe->AddAscendingMeasure(linien.front(), 0, x, 0, ebene));
        }
    }
}

void Tk40MFIsoAbschn::MakeGraphic2DAbove(Tk40GraphicData2D& AGraphicData)
{
    Tk40IsoAbschn::MakeGraphic2DAbove(AGraphicData);
    Ik40Product* product = Product();
    const double w = product ? product->GetSVGesamtBreite()->TypedValue() : 0.0;
    // The section's axis is at 0, so a total width of 300 gives lines from -150 to 150.
    AddStoesse(AGraphicData, -w / 2, w / 2);
}

// A call of AddStoesse here would draw the joints a second time.
void Tk40MFIsoAbschn::MakeGraphic2DUnder(Tk40GraphicData2D& AGraphicData)
{
    // The base's bottom view draws through the top view, joints included.
    Tk40IsoAbschn::MakeGraphic2DUnder(AGraphicData);
}

void Tk40MFIsoAbschn::MakeGraphic2DFront(Tk40GraphicData2D& AGraphicData)
{
    Tk40IsoAbschn::MakeGraphic2DFront(AGraphicData);
    Ik40Product* product = Product();
    const double h = product ? product->GetSVKammerHoehe()->TypedValue() : 0.0;
    const double d = product ? product->GetSVIsolierDicke()->TypedValue() : 0.0;
    // The lines cover the chamber and the insulation on both sides of it: height 120 with
    // thickness 40 runs from -40 to 160.
    AddStoesse(AGraphicData, -d, h + d);
}

void Tk40MFIsoAbschn::MakeGraphic2D(Tk40GraphicData2D& AGraphicData)
{
    // The base has to draw first, because the brush is set on the insulation group.
    Tk40IsoAbschn::MakeGraphic2D(AGraphicData);
    SetIsoBrush(AGraphicData, 32);
}

NL_REGISTER_CLASS(Tk40MFIsoAbschn, "K40.IsoAbschn.MF")
{
    using C = Tk40MFIsoAbschn;
    c.Field(u"FSVMFIsoDef", &C::FSVMFIsoDef).IO();
    c.Field(u"FSVAllowedRangeList", &C::FSVAllowedRangeList).IO();
    c.Field(u"FSVAufteilung", &C::FSVAufteilung).IO();
    c.Property(u"SVMFIsoDef", &C::SVMFIsoDef);
    c.Property(u"SVAllowedRangeList", &C::SVAllowedRangeList);
    c.Property(u"SVAufteilung", &C::SVAufteilung);
}
NL_REGISTER_CLASS(Tk40VerMFIsoAbschn, "K40.IsoAbschn.MF.Ver") {}

void RegisterTypesOfTk40MFIsoAbschn()
{
    TypeOf<Tk40MFIsoAbschn>();
    TypeOf<Tk40VerMFIsoAbschn>();
}

} // namespace k40
