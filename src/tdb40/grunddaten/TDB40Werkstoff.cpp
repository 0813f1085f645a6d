/*
 * Gives nodes of the basic data tree a material type and holds the steel and stainless materials
 * that carry one. A node made without an explicit type climbs its parents once, asking each
 * through GetSubClass, and keeps the answer; groups and lists built with a type skip that climb
 * and answer for the nodes below them. TWerkstoffGrp owns one typed list per kind and hands both
 * to the import handler, while each material reads its own values by key. The registration blocks
 * name the stored fields and the editable properties.
 */
#include "tdb40/grunddaten/TDB40Werkstoff.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "tdb40/grunddaten/TDB40WerkstoffRtti.h"

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

TWerkstoffTyp FindWerkstoffTyp(const TNLCustomNode* node, TWerkstoffTyp def)
{
    // GetSubClass overrides compare the address of this object, so the query must pass the
    // TypeInfo that TypeOf returns and not a copy of it.
    const TypeInfo& typ = TypeOf<TWerkstoffTyp>();
    for (const TNLCustomNode* n = node; n; n = n->Parent()) {
        const int32_t answer = n->GetSubClass(typ);
        // Steel group > wsNone TCustomWSGrp > node: the inner group answers wsNone and the climb
        // ends there. With a wsNone TCustomWSNode in between instead, the answer is -1 and the
        // steel group is reached.
        if (answer != -1)
            return TWerkstoffTyp(answer);
    }
    return def;
}

int32_t WSLinkListSubClass(TWerkstoffTyp typ, const TypeInfo& subClassType)
{
    // wsNone becomes "no answer" here, which lets the climb pass on to the parent. TCustomWSGrp
    // must not be routed through this helper, since its wsNone has to stop the climb.
    if (&subClassType == &TypeOf<TWerkstoffTyp>() && typ != TWerkstoffTyp::wsNone)
        return int32_t(typ);
    return -1;
}

// --- TCustomWSNode ---------------------------------------------------------------------------

TCustomWSNode::TCustomWSNode(TNLCustomNode* parent)
    : TNLCustomNode(parent), m_werkstoffTyp(FindWerkstoffTyp(parent, TWerkstoffTyp::wsNone))
{
}

int32_t TCustomWSNode::GetSubClass(const TypeInfo& subClassType) const
{
    return WSLinkListSubClass(m_werkstoffTyp, subClassType);
}

// --- TCustomWSGrp ----------------------------------------------------------------------------

TCustomWSGrp::TCustomWSGrp(TNLCustomNode* parent)
    : TNLCustomNode(parent), m_werkstoffTyp(FindWerkstoffTyp(parent, TWerkstoffTyp::wsNone))
{
}

// The given type is taken as it stands, even wsNone; the parents are not asked.
TCustomWSGrp::TCustomWSGrp(TNLCustomNode* parent, TWerkstoffTyp typ) : TNLCustomNode(parent), m_werkstoffTyp(typ) {}

QString TCustomWSGrp::GetName() { return WerkstoffTypText(m_werkstoffTyp); }

int32_t TCustomWSGrp::GetSubClass(const TypeInfo& subClassType) const
{
    if (&subClassType == &TypeOf<TWerkstoffTyp>())
        return int32_t(m_werkstoffTyp);
    return -1;
}

// --- materials -------------------------------------------------------------------------------

void TWerkstoff::TDB30Import(TTDB30ImportHandler& importHandler)
{
    SetName(importHandler.ReadString(u"Name"_s));
    m_werkstoffnummer = importHandler.ReadString(u"WerkstoffNr"_s);
    m_dichte = importHandler.ReadDouble(u"Dichte"_s);
}

void TWSEdelStahl::TDB30Import(TTDB30ImportHandler& importHandler)
{
    // The override replaces the base version, so without this call the name, material number and
    // density would not be read.
    TWerkstoff::TDB30Import(importHandler);
    m_vorgabe = importHandler.ReadBoolean(u"Vorgabe"_s);
}

// --- TWerkstoffGrp ---------------------------------------------------------------------------

TWerkstoffGrp::TWerkstoffGrp(TNLCustomNode* parent)
    : TNLCustomNode(parent), m_stahlList(new TWSStahlLinkList(this, TWerkstoffTyp::wsStahl)),
      m_edelStahlList(new TWSEdelStahlLinkList(this, TWerkstoffTyp::wsEdelstahl))
{
}

TWerkstoffGrp::~TWerkstoffGrp() = default;

TNLCustomNode* TWerkstoffGrp::GetItem(int32_t index) const
{
    // The indexes must cover exactly 0 to GetCount() - 1, that is 0 and 1; anything else yields
    // null.
    switch (index) {
    case 0: return m_stahlList;
    case 1: return m_edelStahlList;
    default: return nullptr;
    }
}

void TWerkstoffGrp::TDB30Import(TTDB30ImportHandler& importHandler)
{
    // The list already exists and has its type from the constructor; only its contents come from
    // the path.
    importHandler.Import(m_stahlList, uR"(\Grunddaten\Werkstoffe\Stahl)"_s);
    importHandler.Import(m_edelStahlList, uR"(\Grunddaten\Werkstoffe\Edelstahl)"_s);
}

// --- registration ----------------------------------------------------------------------------

namespace {
void Allgemein(MemberBuilder<PropertyInfo> p, int32_t sort)
{
    // The builder comes by value and the result is dropped: the attributes land on the property
    // already registered with the class.
    p.Attr<EditAttribute>(sort).Attr<CategoryAttribute>(u"Allgemein", 0);
}
} // namespace

NL_REGISTER_CLASS(TCustomWSNode, "TDB40.Grunddaten.Werkstoff")
{
    using C = TCustomWSNode;
    // IO() marks a field as stored. The list template registers a field of the same name without
    // it, because there the constructor supplies the type.
    c.Field(u"FWerkstoffTyp", &C::m_werkstoffTyp).IO();
    c.Property(u"WerkstoffTyp", &C::WerkstoffTyp, &C::SetWerkstoffTyp);
}

NL_REGISTER_CLASS(TCustomWSGrp, "TDB40.Grunddaten.Werkstoff")
{
    using C = TCustomWSGrp;
    c.Field(u"FWerkstoffTyp", &C::m_werkstoffTyp).IO();
    c.Property(u"WerkstoffTyp", &C::WerkstoffTyp);
    c.Property(u"Name", &C::GetName);
}

NL_REGISTER_CLASS(TWerkstoff, "TDB40.Grunddaten.Werkstoff")
{
    using C = TWerkstoff;
    c.Attr<CaptionAttribute>(u"Werkstoff", u"");
    c.Field(u"FDichte", &C::m_dichte).IO();
    c.Field(u"FWerkstoffnummer", &C::m_werkstoffnummer).IO();
    Allgemein(c.Property(u"Name", &C::GetName, &C::SetName).Attr<CaptionAttribute>(u"Bezeichnung", u""), 100);
    // A new material starts with density 0, which is not greater than zero, so it breaks this
    // condition until a value is set or imported.
    Allgemein(c.Property(u"Dichte", &C::Dichte, &C::SetDichte)
                  .Attr<CaptionAttribute>(u"Dichte", u"")
                  .Attr<FormatAttribute>(u"0.000 kg/dm³")
                  .Attr<ConditionAttribute>(TNLCondition::GreaterZero, TNLConditionState::Error),
              100);
    Allgemein(c.Property(u"Werkstoffnummer", &C::Werkstoffnummer, &C::SetWerkstoffnummer)
                  .Attr<CaptionAttribute>(u"Werkstoffnummer", u"")
                  .Attr<ConditionAttribute>(TNLCondition::NotEmpty, TNLConditionState::Error),
              100);
}

NL_REGISTER_CLASS(TWSStahl, "TDB40.Grunddaten.Werkstoff") {}

NL_REGISTER_CLASS(TWSEdelStahl, "TDB40.Grunddaten.Werkstoff")
{
    using C = TWSEdelStahl;
    c.Field(u"FVorgabe", &C::m_vorgabe).IO();
    // Sort 200 lies behind the 100 that the inherited material properties share.
    Allgemein(c.Property(u"Vorgabe", &C::Vorgabe, &C::SetVorgabe).Attr<CaptionAttribute>(u"Vorgabe", u""), 200);
}

NL_REGISTER_CLASS(TWerkstoffGrp, "TDB40.Grunddaten.Werkstoff")
{
    using C = TWerkstoffGrp;
    c.Field(u"FStahlList", &C::m_stahlList).IO();
    c.Field(u"FEdelStahlList", &C::m_edelStahlList).IO();
    c.Property(u"StahlList", &C::StahlList);
    c.Property(u"EdelStahlList", &C::EdelStahlList);
}

void RegisterTypesOfTDB40Werkstoff()
{
    // Called for the effect of TypeOf alone; the results are not used.
    TypeOf<TCustomWSGrp>();
    TypeOf<TWerkstoffLink>();
    TypeOf<TWerkstoffGrp>();
}

} // namespace tdb40

// The link is instantiated for the base class TWerkstoff, the lists for each concrete material. A
// new material list needs its own three list lines here.
NL_INSTANTIATE_LINK(tdb40::TWerkstoff)
NL_INSTANTIATE_LINK_LIST(tdb40::TWSStahl)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TWSStahl)
NL_INSTANTIATE_LINK_LIST(tdb40::TWSEdelStahl)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TWSEdelStahl)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TWSStahl)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TWSEdelStahl)
