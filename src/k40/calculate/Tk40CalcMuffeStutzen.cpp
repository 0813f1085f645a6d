/*
 * Puts a nozzle together from a socket and, where the search returns one, a tube that fills the
 * rest of the target length. Execute leaves both parts to a shared helper, which hands over the
 * socket through a callback and returns the tube or null. The tube occupies the heights from 0 to
 * FRohrLaenge and the socket sits on top of it; the height lookup, the drawing and the 3D node all
 * rely on this stacking. Articles, drawing and 3D node include the tube only if its link is set
 * and FRohrLaenge is above 0.
 */
#include "k40/calculate/Tk40CalcMuffeStutzen.h"

#include "k40/calculate/StutzenCalcUtils.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLink.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/math/TSIValue.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/bauteil/TDB40BauteilStutzenMuffe.h"
#include "tdb40/finder/Tk40TDBQuery.h"

#include <utility>

using namespace nlib;
using namespace tdb40;

namespace k40 {

Tk40CalcMuffeStutzen::Tk40CalcMuffeStutzen(TNLCustomNode* parent)
    : Tk40Calculate(parent), FMuffeLink(new TBauMuffeLink(this)), FRohrLink(new TBauCustomRohrLink(this))
{
}

Tk40CalcMuffeStutzen::Tk40CalcMuffeStutzen(TNLCustomNode* parent, TWerkstoffTyp AWerkstoffTyp, double APruefdruck,
                                           int64_t ADimensionID, double ASollLaenge)
    : Tk40Calculate(parent, AWerkstoffTyp, APruefdruck), FDimensionID(ADimensionID), FSollLaenge(ASollLaenge),
      FMuffeLink(new TBauMuffeLink(this)), FRohrLink(new TBauCustomRohrLink(this))
{
}

Tk40CalcMuffeStutzen::~Tk40CalcMuffeStutzen() = default;

TBauMuffe* Tk40CalcMuffeStutzen::Muffe() const { return FMuffeLink->TypedObject(); }
TBauCustomRohr* Tk40CalcMuffeStutzen::Rohr() const { return FRohrLink->TypedObject(); }

void Tk40CalcMuffeStutzen::Execute()
{
    Tk40Calculate::Execute();
    // Both totals are built with += in the callback and again for the tube, so without this reset
    // a second run would add to the first.
    FLichtesVolumen = FAussenFlaeche = 0;
    Tk40TDBQuery* query = TDBQuery();
    const TWerkstoffTyp ws = WerkstoffTyp();
    // Captures by reference and is valid only while Execute runs. The FMuffeLaenge it sets is
    // needed after the helper returns, to work out the tube length.
    const auto takeMuffe = [&](TBauMuffe* m) {
        FMuffeLink->SetTypedObject(m);
        FMuffeDurchm = m->GetDurchm();
        FMuffeWandst = m->Wandst();
        FMuffeLaenge = m->Laenge();
        FLichtesVolumen += m->GetLichtesVolumen();
        FAussenFlaeche += m->GetAussenFlaeche();
    };
    TBauRohr* rohr = StutzenCalcTeilMitRohr<TBauMuffe>(
        [&](double ALaenge) { return query->FindMuffe(ws, FDimensionID, ALaenge); }, takeMuffe, query, ws, FSollLaenge,
        201, QStringLiteral("Muffe konnte nicht ermittelt werden."));
    // Without a tube the nozzle is as long as the socket itself, whatever the target was, and the
    // socket also supplies the connection values.
    if (!rohr) {
        FIstLaenge = FMuffeLaenge;
        FAnschlussDurchm = FMuffeDurchm;
        FAnschlussWandst = FMuffeWandst;
        return;
    }
    FRohrLink->SetTypedObject(rohr);
    FRohrDurchm = rohr->GetDurchm();
    FRohrWandst = rohr->Wandst();
    // The tube takes what the socket leaves: a target of 150 and a socket of 50 give a tube of
    // 100, so both together meet the target exactly.
    FRohrLaenge = FSollLaenge - FMuffeLaenge;
    FIstLaenge = FSollLaenge;
    // The tube forms the lower end here, so the connection takes its diameter and wall and not
    // those of the socket.
    FAnschlussDurchm = FRohrDurchm;
    FAnschlussWandst = FRohrWandst;
    // Adds the tube's share to the socket's: a clear cross-section of 1000 over a length of 100
    // adds 100000.
    FLichtesVolumen += rohr->GetLichterQuerschnitt() * FRohrLaenge;
    FAussenFlaeche += rohr->GetAussenUmfang() * FRohrLaenge;
}

double Tk40CalcMuffeStutzen::GetDurchmBeiHoehe(double AHoehe)
{
    if (AHoehe < 0)
        return 0;
    // The joint height belongs to the tube. With a tube of 100 and a total of 150, heights 60 and
    // 100 give the tube's diameter, 120 and 150 the socket's, and 151 gives 0.
    if (AHoehe <= FRohrLaenge)
        return FRohrDurchm;
    if (AHoehe <= FIstLaenge)
        return FMuffeDurchm;
    return 0;
}

void Tk40CalcMuffeStutzen::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, const QString& ASource)
{
    if (TBauCustomRohr* rohr = Rohr(); rohr && FRohrLaenge > 0) {
        // The article comes first because the saw job and the welding job both refer to it.
        Tk40Artikel* a = AArtikelHandler->AddArtikel(rohr, 1, TSIValue(FRohrLaenge, u"mm"), ASource, Tk40ArtikelKind::None);
        AArtikelHandler->AddSaegenJob(a, rohr->GetDurchm(), rohr->GetDurchm());
        AArtikelHandler->AddRundschweissmaschineJob(a, rohr);
    }
    if (TBauMuffe* muffe = Muffe())
        AArtikelHandler->AddArtikel(muffe, 1, ASource, Tk40ArtikelKind::None);
}

TNLGraphicGroup* Tk40CalcMuffeStutzen::GetGraphic(TNLSight ASight, int32_t ABrushID)
{
    auto* group = new TNLGraphicGroup;
    if (TBauMuffe* muffe = Muffe())
        group->Add(muffe->GetGraphic(ASight, 0.0, ABrushID));
    if (TBauCustomRohr* rohr = Rohr(); rohr && FRohrLaenge > 0) {
        // The shift has to come before the tube is added: the group holds only the socket at this
        // point, which makes room for the tube length.
        if (StutzenCalcIsSideSight(ASight))
            group->Move(0, FRohrLaenge);
        group->Add(rohr->GetGraphic(ASight, FRohrLaenge, ABrushID));
    }
    return group;
}

TOCC_Node* Tk40CalcMuffeStutzen::doCreateGraphic3D(TOCC_Assembly* AParent, double)
{
    TBauMuffe* muffe = Muffe();
    if (!AParent || !muffe)
        return nullptr;
    auto* assembly = AParent->AddNew<TOCC_Assembly>(QString());
    TOCC_Node* node = nullptr;
    // The new assembly already hangs under AParent here, so it is returned even when the socket
    // yields no geometry; the tube is then left out.
    if (!muffe->CreateGraphic3D(assembly, node))
        return assembly;
    // Raises every node the socket has created, not just the one returned. It must run before the
    // tube is built into the same assembly, or the tube would be raised too.
    for (int32_t i = 0; i < assembly->GetCount(); ++i)
        if (TOCC_Node* n = assembly->GetNode(i))
            n->SetPosZ(FRohrLaenge);
    if (TBauCustomRohr* rohr = Rohr(); rohr && FRohrLaenge > 0) {
        bool mitBohrung = false;
        double sattel = 0, kammer = 0;
        // The helper fills the bore flag and both sizes for the tube's lower end; if it returns
        // false, the assembly keeps the socket alone.
        if (StutzenCalcBohrung(this, mitBohrung, sattel, kammer))
            StutzenCalcPart3D(rohr, assembly, FRohrLaenge, mitBohrung, sattel, kammer);
    }
    return assembly;
}

// Both part links are stored next to the lengths, because the article list and the graphics need
// the parts themselves and not only their sizes.
NL_REGISTER_CLASS(Tk40CalcMuffeStutzen, "K40.Calculate.MuffeStutzen")
{
    using C = Tk40CalcMuffeStutzen;
    c.Field(u"FIstLaenge", &C::FIstLaenge).IO();
    c.Field(u"FRohrDurchm", &C::FRohrDurchm).IO();
    c.Field(u"FRohrWandst", &C::FRohrWandst).IO();
    c.Field(u"FRohrLaenge", &C::FRohrLaenge).IO();
    c.Field(u"FMuffeDurchm", &C::FMuffeDurchm).IO();
    c.Field(u"FMuffeWandst", &C::FMuffeWandst).IO();
    c.Field(u"FMuffeLaenge", &C::FMuffeLaenge).IO();
    c.Field(u"FAnschlussDurchm", &C::FAnschlussDurchm).IO();
    c.Field(u"FAnschlussWandst", &C::FAnschlussWandst).IO();
    c.Field(u"FLichtesVolumen", &C::FLichtesVolumen).IO();
    c.Field(u"FAussenFlaeche", &C::FAussenFlaeche).IO();
    c.Field(u"FMuffeLink", &C::FMuffeLink).IO();
    c.Field(u"FRohrLink", &C::FRohrLink).IO();
    c.Property(u"DimensionID", &C::DimensionID);
    c.Property(u"SollLaenge", &C::SollLaenge);
    c.Property(u"IstLaenge", &C::IstLaenge);
    c.Property(u"RohrDurchm", &C::RohrDurchm);
    c.Property(u"RohrWandst", &C::RohrWandst);
    c.Property(u"RohrLaenge", &C::RohrLaenge);
    c.Property(u"MuffeDurchm", &C::MuffeDurchm);
    c.Property(u"MuffeWandst", &C::MuffeWandst);
    c.Property(u"MuffeLaenge", &C::MuffeLaenge);
    c.Property(u"AnschlussDurchm", &C::AnschlussDurchm);
    c.Property(u"AnschlussWandst", &C::AnschlussWandst);
    c.Property(u"LichtesVolumen", &C::LichtesVolumen);
    c.Property(u"AussenFlaeche", &C::AussenFlaeche);
    c.Property(u"Muffe", &C::Muffe);
    c.Property(u"Rohr", &C::Rohr);
}

void RegisterTypesOfTk40CalcMuffeStutzen() { TypeOf<Tk40CalcMuffeStutzen>(); }

} // namespace k40
