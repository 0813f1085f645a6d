/*
 * Cuts a straight tube of a given type and outer diameter to a wanted length and derives its
 * volume, surface, articles and drawings. Execute sets the link and the measures, and the other
 * methods need both: a linked tube and an actual length above 0. The 3D model also depends on the
 * surrounding nozzle segment, which decides whether the tube end is cut to a saddle.
 */
#include "k40/calculate/Tk40CalcRohr.h"

#include "k40/intf/Ik40BohrungRundrohr.h"
#include "k40/intf/Ik40StutzenSegment.h"
#include "nlib/core/ESuperValue.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLink.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/math/TSIValue.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/finder/Tk40TDBQuery.h"

#include <algorithm>
#include <utility>

using namespace nlib;
using namespace tdb40;

namespace k40 {

Tk40CalcRohr::Tk40CalcRohr(TNLCustomNode* parent) : Tk40Calculate(parent), FRohrLink(new TBauCustomRohrLink(this)) {}

Tk40CalcRohr::Tk40CalcRohr(TNLCustomNode* parent, TWerkstoffTyp AWerkstoffTyp, TRohrTyp ARohrTyp, double AStuDurchm,
                           double ASollLaenge)
    : Tk40Calculate(parent, AWerkstoffTyp, 0), FRohrTyp(ARohrTyp), FStuDurchm(AStuDurchm), FSollLaenge(ASollLaenge),
      FRohrLink(new TBauCustomRohrLink(this))
{
}

Tk40CalcRohr::~Tk40CalcRohr() = default;

TBauCustomRohr* Tk40CalcRohr::Rohr() const { return FRohrLink->TypedObject(); }

void Tk40CalcRohr::Execute()
{
    Tk40Calculate::Execute();
    Tk40TDBQuery* query = TDBQuery();
    // The nozzle's diameter as both bounds: the first tube of exactly that outer diameter.
    TBauCustomRohr* teil = query ? query->FindRohr(WerkstoffTyp(), FRohrTyp, FStuDurchm, FStuDurchm) : nullptr;
    // Assigned before the null check, so that after error 251 Rohr() no longer returns the tube of
    // an earlier run.
    FRohrLink->SetTypedObject(teil);
    if (!teil)
        throw ESVError(251, QStringLiteral("Bauteil \"Rohr\" konnte nicht ermittelt werden."));
    FDurchm = teil->GetDurchm();
    FWandst = teil->Wandst();
    FInnenDurchm = teil->GetInnenDurchm();
    // Negative wanted lengths are cut off at 0: -15 gives an actual length, volume and surface of
    // 0, and the run still succeeds. The article list and both drawings then leave the tube out.
    FIstLaenge = std::max(FSollLaenge, 0.0);
    FLichtesVolumen = teil->GetLichterQuerschnitt() * FIstLaenge;
    FAussenFlaeche = teil->GetAussenUmfang() * FIstLaenge;
}

void Tk40CalcRohr::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, const QString& ASource)
{
    TBauCustomRohr* teil = Rohr();
    if (!teil || !(FIstLaenge > 0))
        return;
    // The article must exist before its jobs, as both the saw and the weld job are attached to it.
    Tk40Artikel* a = AArtikelHandler->AddArtikel(teil, 1, TSIValue(FIstLaenge, u"mm"), ASource, Tk40ArtikelKind::None);
    AArtikelHandler->AddSaegenJob(a, teil->GetDurchm());
    AArtikelHandler->AddRundschweissmaschineJob(a, teil);
}

TNLGraphicGroup* Tk40CalcRohr::GetGraphic(TNLSight ASight, double ALaenge, int32_t ABrushID)
{
    auto* group = new TNLGraphicGroup;
    // FIstLaenge only decides whether anything is drawn; the drawn length is ALaenge, so a caller
    // can show the tube at a length other than the calculated one.
    if (TBauCustomRohr* teil = Rohr(); teil && FIstLaenge > 0)
        group->Add(teil->GetGraphic(ASight, ALaenge, ABrushID));
    return group;
}

TOCC_Node* Tk40CalcRohr::doCreateGraphic3D(TOCC_Assembly* AParent, double)
{
    TBauCustomRohr* teil = Rohr();
    if (!teil || !(FIstLaenge > 0))
        return nullptr;
    Ik40BohrungRundrohr* bohrung = nullptr;
    // Three cases leave this step. Without a segment, or with one that reports success but no
    // bore, bohrung stays null and a plain tube follows. A bore leads to the saddle cut. A segment
    // that cannot answer yet ends the method, as a plain tube might be the wrong shape.
    if (auto* segment = FindParentIntfOrNil<Ik40StutzenSegment>(); segment && !segment->ValidGetAnschlussBohrungRundrohr(bohrung))
        return nullptr;
    TOCC_Node* node = nullptr;
    if (bohrung) {
        // The result of the call is not evaluated; node starts as null, so the caller gets null if
        // no node was set.
        teil->CreateGraphic3DMitSattel(AParent, node, FIstLaenge, bohrung->GetStutzenSattelHoehe(), bohrung->GetKammerDurchm());
        return node;
    }
    return teil->CreateGraphic3D(AParent, node, FIstLaenge) ? node : nullptr;
}

NL_REGISTER_CLASS(Tk40CalcRohr, "K40.Calculate.Rohr")
{
    using C = Tk40CalcRohr;
    c.Field(u"FRohrLink", &C::FRohrLink).IO();
    c.Field(u"FDurchm", &C::FDurchm).IO();
    c.Field(u"FWandst", &C::FWandst).IO();
    c.Field(u"FInnenDurchm", &C::FInnenDurchm).IO();
    c.Field(u"FIstLaenge", &C::FIstLaenge).IO();
    c.Field(u"FLichtesVolumen", &C::FLichtesVolumen).IO();
    c.Field(u"FAussenFlaeche", &C::FAussenFlaeche).IO();
    c.Property(u"RohrTyp", &C::RohrTyp);
    c.Property(u"StuDurchm", &C::StuDurchm);
    c.Property(u"SollLaenge", &C::SollLaenge);
    c.Property(u"Rohr", &C::Rohr);
    c.Property(u"Durchm", &C::Durchm);
    c.Property(u"Wandst", &C::Wandst);
    c.Property(u"InnenDurchm", &C::InnenDurchm);
    c.Property(u"IstLaenge", &C::IstLaenge);
    c.Property(u"LichtesVolumen", &C::LichtesVolumen);
    c.Property(u"AussenFlaeche", &C::AussenFlaeche);
}

// The result of TypeOf is discarded; the call is made only for its effect on the type system.
void RegisterTypesOfTk40CalcRohr() { TypeOf<Tk40CalcRohr>(); }

} // namespace k40
