/*
 * Picks an oval-flange part for a wanted length and, where the part is too short, a tube that
 * makes up the difference. Execute fills the two links and the result fields; the diameter,
 * article and drawing methods work from them, so it has to run first or the values have to come
 * from storage. FRohrLaenge ties these methods together: it is the height at which the part
 * begins, and the tube is listed and drawn only while it is above 0.
 */
#include "k40/calculate/Tk40CalcOvalflansch.h"

#include "k40/calculate/StutzenCalcUtils.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLink.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/math/TSIValue.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/bauteil/TDB40BauteilStutzenOvalFlansch.h"
#include "tdb40/finder/Tk40TDBQuery.h"

#include <utility>

using namespace nlib;
using namespace tdb40;

namespace k40 {

Tk40CalcOvalflansch::Tk40CalcOvalflansch(TNLCustomNode* parent)
    : Tk40Calculate(parent), FOvalflanschLink(new TBauOvalflanschLink(this)), FRohrLink(new TBauCustomRohrLink(this))
{
}

Tk40CalcOvalflansch::Tk40CalcOvalflansch(TNLCustomNode* parent, TWerkstoffTyp AWerkstoffTyp, double APruefdruck,
                                         int64_t ADimensionID, double ASollLaenge)
    : Tk40Calculate(parent, AWerkstoffTyp, APruefdruck), FDimensionID(ADimensionID), FSollLaenge(ASollLaenge),
      FOvalflanschLink(new TBauOvalflanschLink(this)), FRohrLink(new TBauCustomRohrLink(this))
{
}

Tk40CalcOvalflansch::~Tk40CalcOvalflansch() = default;

TBauOvalFlansch* Tk40CalcOvalflansch::Ovalflansch() const { return FOvalflanschLink->TypedObject(); }
TBauCustomRohr* Tk40CalcOvalflansch::Rohr() const { return FRohrLink->TypedObject(); }

void Tk40CalcOvalflansch::Execute()
{
    Tk40Calculate::Execute();
    // The callback and the tube branch below both add to these sums, so without the reset a second
    // run would count the first one again.
    FLichtesVolumen = FAussenFlaeche = 0;
    Tk40TDBQuery* query = TDBQuery();
    const TWerkstoffTyp ws = WerkstoffTyp();
    TBauOvalFlansch* teil = nullptr;
    // The helper hands over the chosen part through this callback and returns only the tube. teil
    // is used without a null check further down, so the helper must have called this before it
    // returns normally.
    const auto takeTeil = [&](TBauOvalFlansch* t) {
        teil = t;
        FOvalflanschLink->SetTypedObject(t);
        FLichtesVolumen += t->GetLichtesVolumen();
        FAussenFlaeche += t->GetAussenFlaeche();
    };
    TBauRohr* rohr = StutzenCalcTeilMitRohr<TBauOvalFlansch>(
        [&](double ALaenge) { return query->FindOvalflansch(ws, FDimensionID, ALaenge); }, takeTeil, query, ws,
        FSollLaenge, 202, QStringLiteral("Bauteil \"Ovalflansch\" konnte nicht ermittelt werden."));
    // Without a tube the part keeps its own length: wanted 100 and found 97 gives an actual length
    // of 97. The tube fields take the part's diameter and wall, so height 0 still yields a
    // diameter.
    if (!rohr) {
        FRohrDurchm = teil->GetDurchm();
        FRohrWandst = teil->Wandst();
        FIstLaenge = teil->Laenge();
        return;
    }
    FRohrLink->SetTypedObject(rohr);
    FRohrDurchm = rohr->GetDurchm();
    FRohrWandst = rohr->Wandst();
    // The tube fills the gap exactly: wanted 100 with a part of 60 gives a tube of 40 and an
    // actual length of 100.
    FRohrLaenge = FSollLaenge - teil->Laenge();
    FIstLaenge = FSollLaenge;
    FLichtesVolumen += rohr->GetLichterQuerschnitt() * FRohrLaenge;
    FAussenFlaeche += rohr->GetAussenUmfang() * FRohrLaenge;
}

// With a tube of 40 and an actual length of 100, height 40 still belongs to the tube, 70 asks the
// part at its own height 30, and 101 gives 0.
double Tk40CalcOvalflansch::GetDurchmBeiHoehe(double AHoehe)
{
    if (AHoehe < 0)
        return 0;
    if (AHoehe <= FRohrLaenge)
        return FRohrDurchm;
    if (AHoehe <= FIstLaenge) {
        TBauOvalFlansch* teil = Ovalflansch();
        return teil ? teil->GetDurchmBeiHoehe(AHoehe - FRohrLaenge) : 0;
    }
    return 0;
}

void Tk40CalcOvalflansch::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, const QString& ASource)
{
    // The tube is booked by length and the part by count. The saw and weld jobs need the article
    // that AddArtikel returns, so it comes first.
    if (TBauCustomRohr* rohr = Rohr(); rohr && FRohrLaenge > 0) {
        Tk40Artikel* a = AArtikelHandler->AddArtikel(rohr, 1, TSIValue(FRohrLaenge, u"mm"), ASource, Tk40ArtikelKind::None);
        AArtikelHandler->AddSaegenJob(a, rohr->GetDurchm(), rohr->GetDurchm());
        AArtikelHandler->AddRundschweissmaschineJob(a, rohr);
    }
    if (TBauOvalFlansch* teil = Ovalflansch())
        AArtikelHandler->AddArtikel(teil, 1, ASource, Tk40ArtikelKind::None);
}

TNLGraphicGroup* Tk40CalcOvalflansch::GetGraphic(TNLSight ASight, int32_t ABrushID)
{
    auto* group = new TNLGraphicGroup;
    if (TBauOvalFlansch* teil = Ovalflansch())
        group->Add(teil->GetGraphic(ASight, 0.0, ABrushID));
    if (TBauCustomRohr* rohr = Rohr(); rohr && FRohrLaenge > 0) {
        // The move has to stay between the two Add calls: at this point the group holds only the
        // part, which is lifted by the tube length, while the tube added next stays at the bottom.
        if (StutzenCalcIsSideSight(ASight))
            group->Move(0, FRohrLaenge);
        group->Add(rohr->GetGraphic(ASight, FRohrLaenge, ABrushID));
    }
    return group;
}

TOCC_Node* Tk40CalcOvalflansch::doCreateGraphic3D(TOCC_Assembly* AParent, double)
{
    if (!AParent)
        return nullptr;
    auto* assembly = AParent->AddNew<TOCC_Assembly>(QString());
    TOCC_Node* node = nullptr;
    // The part's node is raised to the top of the tube; with a tube length of 0 it stays at the
    // origin.
    if (TBauOvalFlansch* teil = Ovalflansch(); teil && teil->CreateGraphic3D(assembly, node) && node)
        node->SetPosZ(FRohrLaenge);
    if (TBauCustomRohr* rohr = Rohr(); rohr && FRohrLaenge > 0) {
        bool mitBohrung = false;
        double sattel = 0, kammer = 0;
        // When the bore data cannot be obtained, the tube is left out and the assembly is returned
        // with the part alone.
        if (StutzenCalcBohrung(this, mitBohrung, sattel, kammer))
            StutzenCalcPart3D(rohr, assembly, FRohrLaenge, mitBohrung, sattel, kammer);
    }
    return assembly;
}

NL_REGISTER_CLASS(Tk40CalcOvalflansch, "K40.Calculate.Ovalflansch")
{
    using C = Tk40CalcOvalflansch;
    c.Field(u"FIstLaenge", &C::FIstLaenge).IO();
    c.Field(u"FRohrDurchm", &C::FRohrDurchm).IO();
    c.Field(u"FRohrWandst", &C::FRohrWandst).IO();
    c.Field(u"FRohrLaenge", &C::FRohrLaenge).IO();
    c.Field(u"FLichtesVolumen", &C::FLichtesVolumen).IO();
    c.Field(u"FAussenFlaeche", &C::FAussenFlaeche).IO();
    c.Field(u"FOvalflanschLink", &C::FOvalflanschLink).IO();
    c.Field(u"FRohrLink", &C::FRohrLink).IO();
    c.Property(u"DimensionID", &C::DimensionID);
    c.Property(u"SollLaenge", &C::SollLaenge);
    c.Property(u"IstLaenge", &C::IstLaenge);
    c.Property(u"RohrDurchm", &C::RohrDurchm);
    c.Property(u"RohrWandst", &C::RohrWandst);
    c.Property(u"RohrLaenge", &C::RohrLaenge);
    c.Property(u"LichtesVolumen", &C::LichtesVolumen);
    c.Property(u"AussenFlaeche", &C::AussenFlaeche);
    c.Property(u"Ovalflansch", &C::Ovalflansch);
    c.Property(u"Rohr", &C::Rohr);
}

void RegisterTypesOfTk40CalcOvalflansch() { TypeOf<Tk40CalcOvalflansch>(); }

} // namespace k40
