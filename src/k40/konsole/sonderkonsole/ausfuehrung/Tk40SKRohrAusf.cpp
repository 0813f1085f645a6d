/*
 * Makes a column from a catalogue tube that is cut to the column height. Material and largest Wert
 * lead to the dimension list, the dimension chosen there leads to the tube list, and the tube
 * chosen there supplies the measures that the base publishes and uses for the saddle. SKRohrListen
 * feeds both lists but returns more tube kinds for the parts than for the dimensions. Drawing,
 * weld length and article data read the tube directly and do nothing or give 0 without one.
 */
#include "k40/konsole/sonderkonsole/ausfuehrung/Tk40SKRohrAusf.h"

#include "k40/intf/Ik40ArtikelHandler.h"
#include "k40/konsole/sonderkonsole/SKFlansch.h"
#include "k40/konsole/sonderkonsole/SKUtils.h"
#include "k40/konsole/sonderkonsole/ausfuehrung/SKDimension.h"
#include "nlib/core/RttiHooks.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilRohrGrp.h"
#include "tdb40/types/Tk40GraphicData2D.h"

using namespace nlib;

namespace k40 {

namespace {

/// The material's tube lists: for the dimensions the seamless and welded steel tubes (or the
/// stainless ones), for the parts also the boiler tubes.
std::vector<TNLCustomNode*> SKRohrListen(tdb40::TTDBRoot* ARoot, tdb40::TWerkstoffTyp AWerkstoff, bool AFuerTeile)
{
    // The result stays empty for a material other than the two handled below or when a group is
    // missing. The callers then add no entries, which leaves the choice empty but valid.
    std::vector<TNLCustomNode*> lists;
    if (!ARoot || !ARoot->BauteilGrp())
        return lists;
    if (AWerkstoff == tdb40::TWerkstoffTyp::wsStahl) {
        if (tdb40::TStahlBauteilGrp* ws = ARoot->BauteilGrp()->StahlBauteilGrp())
            if (tdb40::TBauStahlRohrGrp* grp = ws->RohrGrp()) {
                lists.push_back(grp->NahtlStahlrohrList());
                // Boiler tubes are offered only for a dimension that a seamless or welded tube has
                // already brought into the list; they do not open up a dimension of their own.
                // They stand between the seamless and the welded tubes, and this order of lists is
                // what the part list is built from.
                if (AFuerTeile) {
                    lists.push_back(grp->KesselrohrList());
                    lists.push_back(grp->StWKesselrohrList());
                }
                lists.push_back(grp->GeschwStahlrohrList());
            }
    } else if (AWerkstoff == tdb40::TWerkstoffTyp::wsEdelstahl) {
        if (tdb40::TEdelStahlBauteilGrp* ws = ARoot->BauteilGrp()->EdelStahlBauteilGrp())
            if (tdb40::TBauEdelstahlRohrGrp* grp = ws->RohrGrp())
                lists.push_back(grp->EdelstahlrohrList());
    }
    return lists;
}

} // namespace

Tk40SKRohrAusf::Tk40SKRohrAusf(TNLCustomNode* parent)
    : Tk40SKAusfuehrung(parent),
      FSVDimensionEnum(new tdb40::TSVDimensionEnum(this, TNLValidateEvent(this, &Tk40SKRohrAusf::ValidateDimensionEnum))),
      FSVDimensionLink(new tdb40::TSVDimensionLink(this, TNLValidateEvent(this, &Tk40SKRohrAusf::ValidateDimensionLink),
                                                   QStringLiteral("Dimension"))),
      FSVRohrEnum(new tdb40::TSVBauRohrEnum(this, TNLValidateEvent(this, &Tk40SKRohrAusf::ValidateRohrEnum))),
      FSVRohrLink(new tdb40::TSVBauRohrLink(this, TNLValidateEvent(this, &Tk40SKRohrAusf::ValidateRohrLink)))
{
}

void Tk40SKRohrAusf::ValidateDimensionEnum(TNLSuperValue* ASender, bool& AValid)
{
    tdb40::TWerkstoffTyp ws = tdb40::TWerkstoffTyp::wsNone;
    // The largest Wert and the material are both inputs, so a change of either one builds the list
    // anew. On false the method leaves without touching AValid, which is then the helper's matter.
    if (!SKBeginWerkstoffEnum(this, ASender, AValid, FSVDimensionEnum, {SVMaxDimWert(), SKWerkstoffValue()}, ws))
        return;
    tdb40::TTDBRoot* root = SKTDBRoot(this);
    tdb40::TDimensionGrp* dimGrp = SKDimensionGrp(root);
    TNLCustomNode* dims = dimGrp ? dimGrp->RohrDimensionList() : nullptr;
    SKFillDimensionEnum(FSVDimensionEnum, dims, SVMaxDimWert()->TypedValue(), SKRohrListen(root, ws, false),
                        [](TNLCustomNode* node, const QString& name) {
                            // A tube counts only if it is marked for special consoles and its
                            // dimension name equals the one under test. Nodes of other types in
                            // the subtree fail the cast and are passed over.
                            auto* rohr = dynamic_cast<tdb40::TBauCustomSonderkonsoleRohr*>(node);
                            return rohr && rohr->Sonderkonsole() && rohr->DimName() == name;
                        });
    AValid = true;
}

void Tk40SKRohrAusf::ValidateDimensionLink(TNLSuperValue* ASender, bool& AValid)
{
    // The rule for keeping or replacing the dimension is the same as for the socket column, so a
    // change to it belongs in the shared function.
    SKValidateDimensionLink(ASender, AValid, FSVDimensionEnum, FSVDimensionLink);
}

void Tk40SKRohrAusf::ValidateRohrEnum(TNLSuperValue* ASender, bool& AValid)
{
    tdb40::TWerkstoffTyp ws = tdb40::TWerkstoffTyp::wsNone;
    if (!SKBeginWerkstoffEnum(this, ASender, AValid, FSVRohrEnum, {SKWerkstoffValue(), FSVDimensionLink}, ws))
        return;
    // No dimension means no tubes, but the list still becomes valid; otherwise the tube link and
    // all measures behind it would keep waiting.
    if (tdb40::TCustomDimension* dim = FSVDimensionLink->TypedObject())
        SKAddPartsOfDim<tdb40::TBauRohr>(FSVRohrEnum, SKRohrListen(SKTDBRoot(this), ws, true), dim->GetName());
    AValid = true;
}

void Tk40SKRohrAusf::ValidateRohrLink(TNLSuperValue* ASender, bool& AValid)
{
    SKValidateLinkOf(ASender, AValid, FSVRohrEnum, FSVRohrLink, true);
}

void Tk40SKRohrAusf::ValidateProfilLaenge(TNLSuperValue* ASender, bool& AValid)
{
    // A tube is round, so its diameter serves both as profile length and, below, as profile
    // breadth. The lambdas use the tube without a test and rely on being called only when one is
    // chosen.
    SKSetLinkWert(ASender, AValid, FSVRohrLink, [](tdb40::TBauRohr* teil) { return teil->Durchm(); });
}

void Tk40SKRohrAusf::ValidateProfilBreite(TNLSuperValue* ASender, bool& AValid)
{
    SKSetLinkWert(ASender, AValid, FSVRohrLink, [](tdb40::TBauRohr* teil) { return teil->Durchm(); });
}

void Tk40SKRohrAusf::ValidateProfilWandst(TNLSuperValue* ASender, bool& AValid)
{
    // Together with the breadth this fixes the inner half of the column: diameter 80 and wall 4
    // give 36, the value the saddle height is worked out from.
    SKSetLinkWert(ASender, AValid, FSVRohrLink, [](tdb40::TBauRohr* teil) { return teil->Wandst(); });
}

void Tk40SKRohrAusf::MakeGraphic2DAbove(tdb40::Tk40GraphicData2D& AData, double AHeight)
{
    if (!Rohr() || !AData.Konsole)
        return;
    // The column height is passed along because a tube, unlike a socket, has no fixed length of
    // its own. A missing graphic is left out.
    if (TNLGraphicGroup* g = Rohr()->GetGraphic(TNLSight::Above, AHeight, 11))
        AData.Konsole->Add(g);
}

void Tk40SKRohrAusf::MakeGraphic2DFront(tdb40::Tk40GraphicData2D& AData, double AHeight)
{
    if (!Rohr() || !AData.Konsole)
        return;
    SKAddGespiegelt(AData.Konsole, Rohr()->GetGraphic(TNLSight::Front, AHeight, 11));
}

// The outer circumference stands for the weld length; without a tube it is 0, as in the base
// class.
double Tk40SKRohrAusf::GetSchweissLaenge() { return Rohr() ? Rohr()->GetAussenUmfang() : 0.0; }

int32_t Tk40SKRohrAusf::GetProfilDimWert() { return Rohr() ? Rohr()->DimWert() : 0; }

void Tk40SKRohrAusf::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl, double AHoehe)
{
    tdb40::TBauRohr* rohr = Rohr();
    if (!rohr || !AArtikelHandler)
        return;
    // The article has to exist before the sawing job, which is attached to it and also gets the
    // tube diameter. For 4 consoles and a height of 250 this is one article of 4 pieces, each 250
    // mm long, plus its job.
    AArtikelHandler->AddSaegenJob(AddSaeulenArtikel(AArtikelHandler, rohr, AAnzahl, AHoehe), rohr->Durchm());
}

void Tk40SKRohrAusf::MakeGraphic3D(Tk40GraphicData3D& AData, double AHeight)
{
    if (!Rohr())
        return;
    TOCC_Assembly* assembly = AData.CurAssembly();
    Rohr()->CreateGraphic3D(assembly, AHeight);
    // Moving the tube down by its own length puts its top at z = 0, as the base class demands:
    // with a height of 250 it reaches from -250 to 0.
    assembly->SetPosZ(-AHeight);
}

QString Tk40SKRohrAusf::DimName() const { return SKLinkName(FSVDimensionLink); }
// The dimension has to be set before the tube name, because SetRohrName searches the tube list,
// and that list depends on the dimension.
void Tk40SKRohrAusf::SetDimName(const QString& AName) { SKSetLinkByName(FSVDimensionEnum, FSVDimensionLink, AName); }
void Tk40SKRohrAusf::RTTI_Lookup_DimName(QStringList& AList) { SKFillNames(FSVDimensionEnum, AList); }
QString Tk40SKRohrAusf::RohrName() const { return SKLinkName(FSVRohrLink); }
void Tk40SKRohrAusf::SetRohrName(const QString& AName) { SKSetLinkByName(FSVRohrEnum, FSVRohrLink, AName); }
void Tk40SKRohrAusf::RTTI_Lookup_RohrName(QStringList& AList) { SKFillNames(FSVRohrEnum, AList); }

NL_REGISTER_CLASS(Tk40SKRohrAusf, "K40.SK.Ausf.Rohr")
{
    // The lookups offer the names from the same lists in which the setters search, so a name
    // picked from them can be found again.
    c.Method(u"RTTI_Lookup_RohrName", &Tk40SKRohrAusf::RTTI_Lookup_RohrName);
    c.Method(u"RTTI_Lookup_DimName", &Tk40SKRohrAusf::RTTI_Lookup_DimName);
    using C = Tk40SKRohrAusf;
    c.Field(u"FSVDimensionEnum", &C::FSVDimensionEnum).IO();
    c.Field(u"FSVDimensionLink", &C::FSVDimensionLink).IO();
    c.Field(u"FSVRohrEnum", &C::FSVRohrEnum).IO();
    c.Field(u"FSVRohrLink", &C::FSVRohrLink).IO();
    c.Property(u"DimName", &C::DimName, &C::SetDimName).Attr<EditAttribute>(210).Attr<CaptionAttribute>(u"Dimension", u"");
    c.Property(u"RohrName", &C::RohrName, &C::SetRohrName).Attr<EditAttribute>(220).Attr<CaptionAttribute>(u"Rohr", u"");
    c.Property(u"SVDimensionEnum", &C::SVDimensionEnum);
    c.Property(u"SVDimensionLink", &C::SVDimensionLink);
    c.Property(u"SVRohrEnum", &C::SVRohrEnum);
    c.Property(u"SVRohrLink", &C::SVRohrLink);
    // Read only: a tube is chosen by its name or through the link, not by assigning the part.
    c.Property(u"Rohr", &C::Rohr);
}

void RegisterTypesOfTk40SKRohrAusf() { TypeOf<Tk40SKRohrAusf>(); }

} // namespace k40
