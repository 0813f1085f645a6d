/*
 * Makes a column from a catalogue socket by a chain of dependent values. Material and largest
 * allowed Wert give the dimension list, from which the dimension is chosen; material and dimension
 * give the socket list, from which the socket is chosen; the socket then gives length, diameter
 * and wall thickness. Each step names the values before it as inputs, so a change early in the
 * chain reaches the measures. Drawing, weld length and article data read the chosen socket
 * directly and yield nothing or 0 while there is none.
 */
#include "k40/konsole/sonderkonsole/ausfuehrung/Tk40SKMuffeAusf.h"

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
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGrp.h"
#include "tdb40/types/Tk40GraphicData2D.h"

using namespace nlib;

namespace k40 {

Tk40SKMuffeAusf::Tk40SKMuffeAusf(TNLCustomNode* parent)
    : Tk40SKAusfuehrung(parent),
      FSVDimensionEnum(new tdb40::TSVDimensionEnum(this, TNLValidateEvent(this, &Tk40SKMuffeAusf::ValidateDimensionEnum))),
      FSVDimensionLink(new tdb40::TSVDimensionLink(this, TNLValidateEvent(this, &Tk40SKMuffeAusf::ValidateDimensionLink),
                                                   QStringLiteral("Dimension"))),
      FSVMuffeEnum(new tdb40::TSVBauMuffeEnum(this, TNLValidateEvent(this, &Tk40SKMuffeAusf::ValidateMuffeEnum))),
      FSVMuffeLink(new tdb40::TSVBauMuffeLink(this, TNLValidateEvent(this, &Tk40SKMuffeAusf::ValidateMuffeLink))),
      FSVHoehe(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40SKMuffeAusf::ValidateHoehe)))
{
}

void Tk40SKMuffeAusf::ValidateDimensionEnum(TNLSuperValue* ASender, bool& AValid)
{
    tdb40::TWerkstoffTyp ws = tdb40::TWerkstoffTyp::wsNone;
    // The helper also hands back the material in ws, so ws may be used only after it has returned
    // true.
    if (!SKBeginWerkstoffEnum(this, ASender, AValid, FSVDimensionEnum, {SVMaxDimWert(), SKWerkstoffValue()}, ws))
        return;
    tdb40::TTDBRoot* root = SKTDBRoot(this);
    tdb40::TDimensionGrp* dimGrp = SKDimensionGrp(root);
    // Without a database dims is null and nothing is added, yet the list is still reported valid;
    // the link validator then settles on no dimension instead of waiting.
    TNLCustomNode* dims = dimGrp ? dimGrp->GewindeDimensionList() : nullptr;
    tdb40::TBauStutzenGrp* grp = SKWerkstoffGrp(root, ws).StutzenGrp;
    // Only the socket list decides which dimensions are offered. Drain pipes appear later in the
    // part list, but a dimension that has drain pipes and no socket does not get in through them.
    // Without a group the single candidate is null, which the fill routine skips.
    SKFillDimensionEnum(FSVDimensionEnum, dims, SVMaxDimWert()->TypedValue(),
                        {grp ? static_cast<TNLCustomNode*>(grp->MuffeList()) : nullptr},
                        [](TNLCustomNode* node, const QString& name) {
                            auto* muffe = dynamic_cast<tdb40::TBauMuffe*>(node);
                            return muffe && muffe->DimName() == name;
                        });
    AValid = true;
}

void Tk40SKMuffeAusf::ValidateDimensionLink(TNLSuperValue* ASender, bool& AValid)
{
    SKValidateDimensionLink(ASender, AValid, FSVDimensionEnum, FSVDimensionLink);
}

void Tk40SKMuffeAusf::ValidateMuffeEnum(TNLSuperValue* ASender, bool& AValid)
{
    tdb40::TWerkstoffTyp ws = tdb40::TWerkstoffTyp::wsNone;
    // The dimension link is an input here, so choosing another dimension makes the sockets be
    // collected again for it.
    if (!SKBeginWerkstoffEnum(this, ASender, AValid, FSVMuffeEnum, {SKWerkstoffValue(), FSVDimensionLink}, ws))
        return;
    tdb40::TBauStutzenGrp* grp = SKWerkstoffGrp(SKTDBRoot(this), ws).StutzenGrp;
    // Without a dimension or a part group nothing is added, but the list still becomes valid, so
    // the socket link can settle.
    if (tdb40::TCustomDimension* dim = FSVDimensionLink->TypedObject(); dim && grp)
        // Drain pipes are sockets too, and follow them.
        SKAddPartsOfDim<tdb40::TBauMuffe>(FSVMuffeEnum, {grp->MuffeList(), grp->EntleerrohrList()}, dim->GetName());
    AValid = true;
}

void Tk40SKMuffeAusf::ValidateMuffeLink(TNLSuperValue* ASender, bool& AValid)
{
    SKValidateLinkOf(ASender, AValid, FSVMuffeEnum, FSVMuffeLink, true);
}

void Tk40SKMuffeAusf::ValidateHoehe(TNLSuperValue* ASender, bool& AValid)
{
    // The lambda does not test its argument, so the helper must call it only with an existing
    // socket. The same holds for the three profile measures below.
    SKSetLinkWert(ASender, AValid, FSVMuffeLink, [](tdb40::TBauMuffe* muffe) { return muffe->Laenge(); });
}

void Tk40SKMuffeAusf::ValidateProfilLaenge(TNLSuperValue* ASender, bool& AValid)
{
    // A socket is round, so profile length and profile breadth both take its diameter.
    SKSetLinkWert(ASender, AValid, FSVMuffeLink, [](tdb40::TBauMuffe* teil) { return teil->Durchm(); });
}

void Tk40SKMuffeAusf::ValidateProfilBreite(TNLSuperValue* ASender, bool& AValid)
{
    SKSetLinkWert(ASender, AValid, FSVMuffeLink, [](tdb40::TBauMuffe* teil) { return teil->Durchm(); });
}

void Tk40SKMuffeAusf::ValidateProfilWandst(TNLSuperValue* ASender, bool& AValid)
{
    // The base subtracts this once from half the breadth to get the inner half of the column:
    // diameter 60 and wall 5 leave 25 for the saddle calculation.
    SKSetLinkWert(ASender, AValid, FSVMuffeLink, [](tdb40::TBauMuffe* teil) { return teil->Wandst(); });
}

void Tk40SKMuffeAusf::MakeGraphic2DAbove(tdb40::Tk40GraphicData2D& AData, double)
{
    if (!Muffe() || !AData.Konsole)
        return;
    // The socket may have no graphic for this view; then nothing is added to the drawing.
    if (TNLGraphicGroup* g = Muffe()->GetGraphic(TNLSight::Above))
        AData.Konsole->Add(g);
}

void Tk40SKMuffeAusf::MakeGraphic2DFront(tdb40::Tk40GraphicData2D& AData, double)
{
    if (!Muffe() || !AData.Konsole)
        return;
    // Unlike the top view, the front view is not added directly but goes through SKAddGespiegelt.
    // The column height is ignored in both, because the socket is drawn in its own length.
    SKAddGespiegelt(AData.Konsole, Muffe()->GetGraphic(TNLSight::Front));
}

double Tk40SKMuffeAusf::GetSchweissLaenge() { return Muffe() ? Muffe()->GetAussenUmfang() : 0.0; }

int32_t Tk40SKMuffeAusf::GetProfilDimWert() { return Muffe() ? Muffe()->DimWert() : 0; }

void Tk40SKMuffeAusf::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl, double)
{
    if (!Muffe() || !AArtikelHandler)
        return;
    // The socket is ordered as a whole piece: no length is passed and no sawing job follows, in
    // contrast to the tube. Four consoles give one article with the count 4, whatever the column
    // height.
    AArtikelHandler->AddArtikel(Muffe(), AAnzahl, QStringLiteral("Sonderkonsole Muffe"), Tk40ArtikelKind::None);
}

void Tk40SKMuffeAusf::MakeGraphic3D(Tk40GraphicData3D& AData, double AHeight)
{
    if (!Muffe())
        return;
    TOCC_Assembly* assembly = AData.CurAssembly();
    Muffe()->CreateGraphic3D(assembly, AHeight);
    // The column has to hang below z = 0. The socket is turned over for this and not moved by
    // -AHeight as the tube is, since its length need not equal AHeight.
    assembly->SetRotA(180);
}

QString Tk40SKMuffeAusf::DimName() const { return SKLinkName(FSVDimensionLink); }
// Set the dimension before the socket: a socket name is looked up in FSVMuffeEnum, which holds
// only parts of the current dimension.
void Tk40SKMuffeAusf::SetDimName(const QString& AName) { SKSetLinkByName(FSVDimensionEnum, FSVDimensionLink, AName); }
void Tk40SKMuffeAusf::RTTI_Lookup_DimName(QStringList& AList) { SKFillNames(FSVDimensionEnum, AList); }
QString Tk40SKMuffeAusf::MuffeName() const { return SKLinkName(FSVMuffeLink); }
void Tk40SKMuffeAusf::SetMuffeName(const QString& AName) { SKSetLinkByName(FSVMuffeEnum, FSVMuffeLink, AName); }
void Tk40SKMuffeAusf::RTTI_Lookup_MuffeName(QStringList& AList) { SKFillNames(FSVMuffeEnum, AList); }

NL_REGISTER_CLASS(Tk40SKMuffeAusf, "K40.SK.Ausf.Muffe")
{
    // The lookup methods carry the property name after the prefix RTTI_Lookup_. Keep both in step
    // when renaming a property.
    c.Method(u"RTTI_Lookup_MuffeName", &Tk40SKMuffeAusf::RTTI_Lookup_MuffeName);
    c.Method(u"RTTI_Lookup_DimName", &Tk40SKMuffeAusf::RTTI_Lookup_DimName);
    using C = Tk40SKMuffeAusf;
    c.Field(u"FSVDimensionEnum", &C::FSVDimensionEnum).IO();
    c.Field(u"FSVDimensionLink", &C::FSVDimensionLink).IO();
    c.Field(u"FSVMuffeEnum", &C::FSVMuffeEnum).IO();
    c.Field(u"FSVMuffeLink", &C::FSVMuffeLink).IO();
    c.Field(u"FSVHoehe", &C::FSVHoehe).IO();
    c.Property(u"DimName", &C::DimName, &C::SetDimName).Attr<EditAttribute>(210).Attr<CaptionAttribute>(u"Dimension", u"");
    c.Property(u"MuffeName", &C::MuffeName, &C::SetMuffeName).Attr<EditAttribute>(220).Attr<CaptionAttribute>(u"Muffe", u"");
    c.Property(u"SVDimensionEnum", &C::SVDimensionEnum);
    c.Property(u"SVDimensionLink", &C::SVDimensionLink);
    c.Property(u"SVMuffeEnum", &C::SVMuffeEnum);
    c.Property(u"SVMuffeLink", &C::SVMuffeLink);
    c.Property(u"SVHoehe", &C::SVHoehe);
    // There is no setter here; the socket is changed through MuffeName or the link, so that it
    // comes from the list.
    c.Property(u"Muffe", &C::Muffe);
}

void RegisterTypesOfTk40SKMuffeAusf() { TypeOf<Tk40SKMuffeAusf>(); }

} // namespace k40
