/*
 * Sets a flanged nozzle on a linked weld-on nipple. Volumes, outer surface and overall length are
 * the base class's result plus the nipple's share, and drawing and 3-D part are the base class's
 * output raised onto the nipple. The nipple is fetched through its link for each request, so
 * nothing derived from it is stored here. A missing nipple counts as 0 in the sums. The overall
 * length adds both full lengths, whereas the effective length and the placement take the overlap
 * off. A group class sorts such nozzles into five lists by nominal pressure, and the unit ends by
 * registering its types under string names.
 */
#include "tdb40/bauteil/TDB40BauteilStutzenFlanschFerno.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "tdb40/bauteil/TDB40BauteilNenndruckRtti.h"
#include "tdb40/grunddaten/TDB40WerkstoffRtti.h"
#include "tdb40/types/TDB40Constants.h"

#include <memory>
#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

// --- TBauFernoFlanschStutzen ------------------------------------------------------------------

TBauFernoFlanschStutzen::TBauFernoFlanschStutzen(TNLCustomNode* parent)
    : TBauFlanschStutzen(parent), m_anschweissnippelLink(new TBauAnschweissnippelLink(this))
{
}

TBauFernoFlanschStutzen::~TBauFernoFlanschStutzen() = default;

// Goes through the link each time, so a changed link shows in the next result. Null means no
// nipple, and callers have to test for it.
TBauAnschweissnippel* TBauFernoFlanschStutzen::Anschweissnippel() const
{
    return m_anschweissnippelLink ? m_anschweissnippelLink->TypedObject() : nullptr;
}

QString TBauFernoFlanschStutzen::GetTypTitle() { return u"FERNO Flanschstutzen"_s; }

// Without a flange the base title is empty, so only the series text and the blank are left.
QString TBauFernoFlanschStutzen::GetMeasurementTitle()
{
    return FlanschArmaturReiheText(m_flanschArmaturReihe) + u' ' + TBauFlanschStutzen::GetMeasurementTitle();
}

// The three sums below ask the base class by qualified name, which keeps the call from coming back
// to this override, and then add the nipple. The overlap between the two parts is not deducted.
double TBauFernoFlanschStutzen::GetLichtesVolumen()
{
    TBauAnschweissnippel* nippel = Anschweissnippel();
    return TBauFlanschStutzen::GetLichtesVolumen() + (nippel ? nippel->GetLichtesVolumen() : 0);
}

double TBauFernoFlanschStutzen::GetMaterialVolumen()
{
    TBauAnschweissnippel* nippel = Anschweissnippel();
    return TBauFlanschStutzen::GetMaterialVolumen() + (nippel ? nippel->GetMaterialVolumen() : 0);
}

double TBauFernoFlanschStutzen::GetAussenFlaeche()
{
    TBauAnschweissnippel* nippel = Anschweissnippel();
    return TBauFlanschStutzen::GetAussenFlaeche() + (nippel ? nippel->GetAussenFlaeche() : 0);
}

double TBauFernoFlanschStutzen::GetAnschweissnippelLaenge() const
{
    TBauAnschweissnippel* nippel = Anschweissnippel();
    return nippel ? nippel->Laenge() : 0;
}

// Adds the nipple's full Laenge, overlap included. With a flange height of 50, a pipe length of
// 100 and a nipple of 40 the result is 190.
double TBauFernoFlanschStutzen::GetLaenge() { return TBauFlanschStutzen::GetLaenge() + GetAnschweissnippelLaenge(); }

// Inverse of GetLaenge: the nipple's share comes off first, then the base class takes off the
// flange's height. For 190 with a nipple of 40 and a flange of 50, the base class gets 150 and
// stores a pipe length of 100. Both methods must treat the nipple alike, or setting a length that
// was just read would change the pipe.
void TBauFernoFlanschStutzen::SetLaenge(double Value) { TBauFlanschStutzen::SetLaenge(Value - GetAnschweissnippelLaenge()); }

// Starts from this class's GetLaenge, which already holds the nipple, and removes the overlap
// once. An overall length of 190 with a Laenge2 of 10 gives 180; without a nipple both lengths are
// equal.
double TBauFernoFlanschStutzen::GetEffektiveLaenge()
{
    TBauAnschweissnippel* nippel = Anschweissnippel();
    return GetLaenge() - (nippel ? nippel->Laenge2() : 0);
}

TGewindeDimension* TBauFernoFlanschStutzen::GetAnschlussDimension() const
{
    TBauAnschweissnippel* nippel = Anschweissnippel();
    return nippel ? nippel->DimLink()->TypedObject() : nullptr;
}

// Reads the ID from the link itself and does not go through the linked object, unlike
// GetAnschlussDimension.
int64_t TBauFernoFlanschStutzen::GetAnschlussDimID() const
{
    TBauAnschweissnippel* nippel = Anschweissnippel();
    return nippel ? nippel->DimLink()->ID() : 0;
}

TNLGraphicGroup* TBauFernoFlanschStutzen::GetGraphic(TNLSight ADirection, double ASize, int32_t ABrushID)
{
    // Held in a unique_ptr until one of the two release calls hands the group to the caller.
    std::unique_ptr<TNLGraphicGroup> group(TBauFlanschStutzen::GetGraphic(ADirection, ASize, ABrushID));
    TBauAnschweissnippel* nippel = Anschweissnippel();
    // Without a nipple the base drawing is returned as it is, whereas CreatePart gives nothing in
    // that case.
    if (!nippel)
        return group.release();
    switch (ADirection) {
    case TNLSight::Under:
        group->Add(nippel->GetGraphic(ADirection, 0.0, ABrushID));
        break;
    case TNLSight::Front:
    case TNLSight::Behind:
    case TNLSight::Left:
    case TNLSight::Right: {
        TNLGraphicGroup* unten = nippel->GetGraphic(ADirection, 0.0, ABrushID);
        // The group is moved before the nipple is added, so only the flanged nozzle is lifted and
        // the nipple stays at the base. Added first, the nipple would be lifted with it. For a
        // Laenge of 40 and a Laenge2 of 10 the lift is 30.
        group->Move(0, nippel->Laenge() - nippel->Laenge2());
        group->Add(unten);
        break;
    }
    // Nothing is added for the view from above, so the base drawing stands alone.
    case TNLSight::Above:
    case TNLSight::None:
        break;
    }
    return group.release();
}

TOCC_Node* TBauFernoFlanschStutzen::CreatePart(double ASize)
{
    TBauAnschweissnippel* nippel = Anschweissnippel();
    if (!nippel)
        return nullptr;
    auto assembly = std::make_unique<TOCC_Assembly>(nullptr, ShortName());
    TOCC_Node* nippelNode = nullptr;
    // The nipple gets the assembly as its first argument and reports its node through the second.
    // If it fails or leaves the node null, the flanged nozzle is left out too and the caller
    // receives the empty assembly, not null.
    if (!nippel->CreateGraphic3D(assembly.get(), nippelNode) || !nippelNode)
        return assembly.release();
    if (TOCC_Node* stutzen = TBauFlanschStutzen::CreatePart(ASize)) {
        assembly->Add(stutzen);
        // Added to the position the base class gave its assembly, not put in its place, so an
        // offset set there is kept. Laenge3 is the height at which the nozzle sits on the nipple.
        stutzen->SetPosZ(stutzen->PosZ() + nippel->Laenge3());
    }
    return assembly.release();
}

// --- TFernoFlanschStutzenGrp ------------------------------------------------------------------

TFernoFlanschStutzenGrp::TFernoFlanschStutzenGrp(TNLCustomNode* parent)
    : TCustomWSGrp(parent), m_pn06List(new TBauFernoFlanschStutzenLinkList(this, TNenndruckTyp::pn06)),
      m_pn10List(new TBauFernoFlanschStutzenLinkList(this, TNenndruckTyp::pn10)),
      m_pn16List(new TBauFernoFlanschStutzenLinkList(this, TNenndruckTyp::pn16)),
      m_pn25List(new TBauFernoFlanschStutzenLinkList(this, TNenndruckTyp::pn25)),
      m_pn40List(new TBauFernoFlanschStutzenLinkList(this, TNenndruckTyp::pn40))
{
}

TFernoFlanschStutzenGrp::~TFernoFlanschStutzenGrp() = default;

// Maps positions 0 to 4 to the enum values 1 to 5, so index 0 asks for TNenndruckTyp(1). This
// relies on pn06 to pn40 being numbered 1 to 5 in that order. The bound must also agree with
// GetCount, and a further pressure needs a case in GetPNList. Any other index gives null.
TNLCustomNode* TFernoFlanschStutzenGrp::GetItem(int32_t index) const
{
    return index >= 0 && index < 5 ? GetPNList(TNenndruckTyp(index + 1)) : nullptr;
}

// Hands out the list while the group keeps ownership, so callers must not delete it.
TBauFernoFlanschStutzenLinkList* TFernoFlanschStutzenGrp::GetPNList(TNenndruckTyp ANenndruckTyp) const
{
    switch (ANenndruckTyp) {
    case TNenndruckTyp::pn06: return m_pn06List;
    case TNenndruckTyp::pn10: return m_pn10List;
    case TNenndruckTyp::pn16: return m_pn16List;
    case TNenndruckTyp::pn25: return m_pn25List;
    case TNenndruckTyp::pn40: return m_pn40List;
    case TNenndruckTyp::pnNone: break;
    }
    return nullptr;
}

// --- registration -----------------------------------------------------------------------------

NL_REGISTER_CLASS(TBauFernoFlanschStutzen, "TDB40.Bauteil.Stutzen.Flansch.Ferno")
{
    using C = TBauFernoFlanschStutzen;
    // The registered names are plain strings and do not follow a rename of the C++ members. Only
    // the two fields carry IO; the properties below are registered without it.
    c.Field(u"FAnschweissnippelLink", &C::m_anschweissnippelLink).IO();
    c.Field(u"FFlanschArmaturReihe", &C::m_flanschArmaturReihe).IO();
    // An empty link is registered as an error state, although the getters above still answer
    // without a nipple. The property has no setter, because the link object stays and only its
    // target changes.
    c.Property(u"AnschweissnippelLink", &C::AnschweissnippelLink)
        .Attr<EditAttribute>(210)
        .Attr<CategoryAttribute>(u"Maße", 0)
        .Attr<CaptionAttribute>(u"Anschweißnippel", u"AN")
        .Attr<LinkFilterAttribute>(TypeOf<TWerkstoffTyp>())
        .Attr<ConditionAttribute>(TNLCondition::NotEmpty, TNLConditionState::Error);
    // Each series value has its own caption entry, and farNone is given empty texts. A new enum
    // value needs an entry here as well.
    c.Property(u"FlanschArmaturReihe", &C::FlanschArmaturReihe, &C::SetFlanschArmaturReihe)
        .Attr<EditAttribute>(210)
        .Attr<CategoryAttribute>(u"Maße", 0)
        .Attr<CaptionAttribute>(u"Armaturnorm", u"Arm.")
        .Attr<EnumCaptionAttribute>(int32_t(TFlanschArmaturReihe::farNone), u"", u"")
        .Attr<EnumCaptionAttribute>(int32_t(TFlanschArmaturReihe::farF1), u"FTF-1 (F1 lang)", u"FTF-1 (F1 lang)")
        .Attr<EnumCaptionAttribute>(int32_t(TFlanschArmaturReihe::farF4), u"FTF-14 (F4 kurz)", u"FTF-14 (F4 kurz)")
        .Attr<EnumCaptionAttribute>(int32_t(TFlanschArmaturReihe::farK1), u"FTF-20 (K1 Klappen)",
                                    u"FTF-20 (K1 Klappen)");
    // These four are derived from the nipple and the length, so they have getters only and carry
    // no edit attributes.
    c.Property(u"EffektiveLaenge", &C::EffektiveLaenge);
    c.Property(u"AnschlussDimID", &C::AnschlussDimID);
    c.Property(u"AnschlussDimension", &C::AnschlussDimension);
    c.Property(u"AnschweissnippelLaenge", &C::AnschweissnippelLaenge);
}

NL_REGISTER_CLASS(TBauFernoFlanschStutzenLinkList, "TDB40.Bauteil.Stutzen.Flansch.Ferno") {}

NL_REGISTER_CLASS(TFernoFlanschStutzenGrp, "TDB40.Bauteil.Stutzen.Flansch.Ferno")
{
    using C = TFernoFlanschStutzenGrp;
    c.Field(u"FPN06List", &C::m_pn06List).IO();
    c.Field(u"FPN10List", &C::m_pn10List).IO();
    c.Field(u"FPN16List", &C::m_pn16List).IO();
    c.Field(u"FPN25List", &C::m_pn25List).IO();
    c.Field(u"FPN40List", &C::m_pn40List).IO();
    c.Property(u"PN06List", &C::PN06List);
    c.Property(u"PN10List", &C::PN10List);
    c.Property(u"PN16List", &C::PN16List);
    c.Property(u"PN25List", &C::PN25List);
    c.Property(u"PN40List", &C::PN40List);
}

// Touches each type of the unit once, including the two link types, and ignores the results. A
// type added to the unit belongs in this row too.
void RegisterTypesOfTDB40BauteilStutzenFlanschFerno()
{
    TypeOf<TBauFernoFlanschStutzen>();
    TypeOf<TBauFernoFlanschStutzenLink>();
    TypeOf<TSVBauFernoFlanschStutzenLink>();
    TypeOf<TBauFernoFlanschStutzenLinkList>();
    TypeOf<TFernoFlanschStutzenGrp>();
}

} // namespace tdb40

// Placed after the namespace is closed, which is why the class is written with its full name here.
NL_INSTANTIATE_LINK(tdb40::TBauFernoFlanschStutzen)
NL_INSTANTIATE_LINK_SUPER_VALUE(tdb40::TBauFernoFlanschStutzen)
NL_INSTANTIATE_LINK_LIST(tdb40::TBauFernoFlanschStutzen)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauFernoFlanschStutzen)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauFernoFlanschStutzen)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TBauCustomNenndruckLinkList, tdb40::TBauFernoFlanschStutzen)
