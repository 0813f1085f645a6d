/*
 * Finds the part for a sleeve with a single query that may yield either a part of fixed length or
 * a tube to be cut. Execute tells the two apart by the part's dynamic type and records the outcome
 * in FIsHuelse and FIstLaenge. The article list branches on that flag, while the drawing and the
 * 3D node need only the part link and the length. Execute must therefore have run, or a stored
 * result been loaded, before these outputs are asked for.
 */
#include "k40/calculate/Tk40CalcHuelse.h"

#include "nlib/core/ESuperValue.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLink.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/math/TSIValue.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_Node.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/bauteil/TDB40BauteilRohrBogen.h"
#include "tdb40/finder/Tk40TDBQuery.h"
#include "tdb40/types/TDB40Constants.h"

#include <algorithm>
#include <utility>

using namespace nlib;
using namespace tdb40;

namespace k40 {

Tk40CalcHuelse::Tk40CalcHuelse(TNLCustomNode* parent) : Tk40Calculate(parent), FRohrLink(new TBauCustomRohrLink(this)) {}

Tk40CalcHuelse::Tk40CalcHuelse(TNLCustomNode* parent, TWerkstoffTyp AWerkstoffTyp, TRohrTyp ARohrTyp,
                               double ASollInnenDurchm, double AMinAussenDurchm, double ASollLaenge,
                               double ALaengeToleranz)
    : Tk40Calculate(parent, AWerkstoffTyp, 0), FRohrTyp(ARohrTyp), FSollInnenDurchm(ASollInnenDurchm),
      FMinAussenDurchm(AMinAussenDurchm), FSollLaenge(ASollLaenge), FLaengeToleranz(ALaengeToleranz),
      FRohrLink(new TBauCustomRohrLink(this))
{
}

Tk40CalcHuelse::~Tk40CalcHuelse() = default;

TBauCustomRohr* Tk40CalcHuelse::Rohr() const { return FRohrLink->TypedObject(); }

void Tk40CalcHuelse::Execute()
{
    Tk40Calculate::Execute();
    Tk40TDBQuery* query = TDBQuery();
    // The facade does not read the smallest inner diameter.
    TBauCustomRohr* teil = query ? query->FindHuelse(WerkstoffTyp(), FRohrTyp, FMinAussenDurchm, 0, FSollInnenDurchm,
                                                     FSollLaenge, FLaengeToleranz)
                                 : nullptr;
    // Null is written to the link as well, so after error 251 the outputs find no part from an
    // earlier run.
    FRohrLink->SetTypedObject(teil);
    if (!teil)
        throw ESVError(251, QString::fromUtf8("Bauteil \"Hülse\" konnte nicht ermittelt werden."));
    auto* fix = dynamic_cast<TBauRohrFix*>(teil);
    FIsHuelse = fix != nullptr;
    FIstDurchm = teil->GetDurchm();
    FIstWandst = teil->Wandst();
    // A fixed part keeps its own length, any other part takes the target. With a target of 100, a
    // fixed part of 98 gives 98 and a tube gives 100; a negative value ends as 0.
    FIstLaenge = std::max(fix ? fix->Laenge() : FSollLaenge, 0.0);
}

void Tk40CalcHuelse::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, const QString& ASource)
{
    TBauCustomRohr* teil = Rohr();
    if (!teil)
        return;
    // Uses the stored flag instead of a new cast, so a loaded result takes the same branch as a
    // fresh one. A fixed part is listed even with length 0, since only the tube branch tests the
    // length.
    if (FIsHuelse) {
        AArtikelHandler->AddArtikel(teil, 1, ASource, Tk40ArtikelKind::None);
        return;
    }
    if (!(FIstLaenge > 0))
        return;
    Tk40Artikel* a = AArtikelHandler->AddArtikel(teil, 1, TSIValue(FIstLaenge, u"mm"), ASource, Tk40ArtikelKind::None);
    AArtikelHandler->AddSaegenJob(a, teil->GetDurchm(), teil->GetDurchm());
}

TNLGraphicGroup* Tk40CalcHuelse::GetGraphic(TNLSight ASight)
{
    auto* group = new TNLGraphicGroup;
    if (TBauCustomRohr* teil = Rohr(); teil && FIstLaenge > 0)
        group->Add(teil->GetGraphic(ASight, FIstLaenge, 23));
    return group;
}

bool Tk40CalcHuelse::CreateGraphic3D(TOCC_Assembly* AParent, TOCC_Node*& ANode)
{
    // Cleared first, so the early return below leaves the caller with null and not with an old
    // pointer.
    ANode = nullptr;
    TBauCustomRohr* teil = Rohr();
    if (!teil || !(FIstLaenge > 0))
        return false;
    // A true result alone is not enough, because the colour is set through the node right after.
    if (!teil->CreateGraphic3D(AParent, ANode, FIstLaenge) || !ANode)
        return false;
    ANode->SetColor(WerkstoffTypColor(teil->WerkstoffTyp()));
    return true;
}

// The inputs are registered as properties only. Running Execute on a loaded object would search
// with their defaults, tube type rtNone and sizes of 0, and overwrite the loaded result.
NL_REGISTER_CLASS(Tk40CalcHuelse, "K40.Calculate.Huelse")
{
    using C = Tk40CalcHuelse;
    c.Field(u"FRohrLink", &C::FRohrLink).IO();
    c.Field(u"FIstDurchm", &C::FIstDurchm).IO();
    c.Field(u"FIstWandst", &C::FIstWandst).IO();
    c.Field(u"FIstLaenge", &C::FIstLaenge).IO();
    c.Field(u"FIsHuelse", &C::FIsHuelse).IO();
    c.Property(u"RohrTyp", &C::RohrTyp);
    c.Property(u"SollInnenDurchm", &C::SollInnenDurchm);
    c.Property(u"MinAussenDurchm", &C::MinAussenDurchm);
    c.Property(u"SollLaenge", &C::SollLaenge);
    c.Property(u"LaengeToleranz", &C::LaengeToleranz);
    c.Property(u"Rohr", &C::Rohr);
    c.Property(u"IstDurchm", &C::IstDurchm);
    c.Property(u"IstWandst", &C::IstWandst);
    c.Property(u"IstLaenge", &C::IstLaenge);
    c.Property(u"IsHuelse", &C::IsHuelse);
}

void RegisterTypesOfTk40CalcHuelse() { TypeOf<Tk40CalcHuelse>(); }

} // namespace k40
