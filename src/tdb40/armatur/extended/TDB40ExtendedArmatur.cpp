/*
 * Models manufacturer valves with flanged, threaded and press-fitting ends and fills them from the
 * XML of an earlier file generation. The common loader sets the kind, the operating element and
 * the flow direction; each subclass runs it first, then reads its own values and looks its
 * dimension up in the list it was given. The kind may be taken from node names, so a valve should
 * hang in its tree before it is loaded. The rest registers fields and properties with their
 * captions, conditions and enumeration texts.
 */
#include "tdb40/armatur/extended/TDB40ExtendedArmatur.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"
#include "nlib/util/TNLxmlElement.h"
#include "tdb40/armatur/TDB40ArmaturArt.h"
#include "tdb40/armatur/TDB40Bedienelement.h"

#include <cmath>
#include <memory>
#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

void TTDB40ExtendedArmatur::FillGraphicData(Tk40ArmaturGraphicData2D& AData) const
{
    // The base fills the structure first; the direction is added afterwards, so nothing the base
    // writes can replace it.
    TTDB40Armatur::FillGraphicData(AData);
    AData.Durchflussrichtung = m_durchflussrichtung;
}

// --- reading the earlier generation's valve file --------------------------------------------

namespace {

/// The text of the value element; a missing element reads as empty.
QString ValueText(const TNLxmlElement& AXMLElement, const QString& AName)
{
    const TNLxmlElement* e = AXMLElement.ItemByName(AName);
    return e ? e->Data() : QString();
}

/// The kind class the names stand for: the markers of the kind node, then those of the whole
/// path, where the oblique seat is recognised as well; none without a marker.
std::unique_ptr<TTDB40ArmaturArt> KindByMarkers(const QString& text, bool withSchraegsitz)
{
    // These are case-sensitive substring tests and the first hit wins: a text with both F4 and K1
    // gives a Ventil. The order of the tests is therefore part of the result. A marker also
    // matches inside a longer word, so F1 is found in F10.
    if (text.contains(u"F1"_s) || text.contains(u"F4"_s) || text.contains(u"F5"_s))
        return std::make_unique<TTDB40ArmaturArtVentil>();
    if (text.contains(u"K1"_s))
        return std::make_unique<TTDB40ArmaturArtKlappe>();
    if (text.contains(u"Kgh"_s))
        return std::make_unique<TTDB40ArmaturArtKugelhahn>();
    if (text.contains(u"Schieber"_s))
        return std::make_unique<TTDB40ArmaturArtSchieber>();
    // Tested last, so the oblique seat counts only when none of the markers above occurs in the
    // text.
    if (withSchraegsitz && text.contains(u"Schrägs"_s))
        return std::make_unique<TTDB40ArmaturArtSchraegsitz>();
    return nullptr;
}

// A size within 1e-12 of zero counts as not given; a negative one counts as given.
bool NotZero(double v) { return std::abs(v) > 1e-12; }

/// "DimWert" as a whole number; false for any other text.
bool ReadDimWert(const TNLxmlElement& AXMLElement, int32_t& wert)
{
    return AXMLElement.TryGetDataAsInteger(u"DimWert"_s, wert);
}

} // namespace

double TTDB40ExtendedArmatur::ReadDouble(const TNLxmlElement& AXMLElement, const QString& AName)
{
    const QString text = ValueText(AXMLElement, AName);
    QString local = text;
    // With a decimal comma, 12.5 becomes 12,5 before parsing, and 12,5 passes unchanged. The
    // untouched text is kept for the error message, which quotes what the file holds.
    local.replace(u'.', DefaultFormatSettings().DecimalSeparator);
    double value = 0;
    if (!TryStrToFloat(local, value))
        throw EConvertError(Format(u"'%s' ist kein gültiger Gleitkommawert für Typ %s", {text, u"Double"_s}));
    return value;
}

void TTDB40ExtendedArmatur::LoadTDB30ArmaturData(const TNLxmlElement& AXMLElement, const IDimensionList*)
{
    // Every number is read before the first setter runs, so an unreadable one raises while this
    // method has not yet changed the valve.
    const double hoehe = ReadDouble(AXMLElement, u"Hoehe"_s);
    const double handrad = ReadDouble(AXMLElement, u"Handrad"_s);
    const double hebel = ReadDouble(AXMLElement, u"Hebel"_s);
    const double ausladungMin = ReadDouble(AXMLElement, u"AusladungMin"_s);
    const double ausladungMax = ReadDouble(AXMLElement, u"AusladungMax"_s);
    // The kind takes one overall width, so the two parts are added: 40 and 60 give 100.
    const double breite = ReadDouble(AXMLElement, u"BreiteLi"_s) + ReadDouble(AXMLElement, u"BreiteRe"_s);

    std::unique_ptr<TTDB40ArmaturArt> art;
    // An explicit type settles the kind without a look at the names. The comparison is exact; any
    // other text goes on to the markers.
    if (ValueText(AXMLElement, u"ArmaturTyp"_s) == u"Schrägsitz"_s) {
        art = std::make_unique<TTDB40ArmaturArtSchraegsitz>();
    } else {
        // The kind node is the parent of the valve's type.
        TNLCustomNode* type = Parent();
        // A valve without a parent or grandparent has no kind node; the search then goes straight
        // to the path.
        TNLCustomNode* kind = type ? type->Parent() : nullptr;
        if (kind)
            art = KindByMarkers(kind->GetName(), false);
        // The path joins the names of several levels, where a marker may belong to another node,
        // so it is asked only when the nearer name gave nothing.
        if (!art)
            art = KindByMarkers(GetPath(), true);
    }
    // Without a recognised kind the one already set stays, and the width and height just read are
    // dropped.
    if (art) {
        art->SetBreite(breite);
        art->SetHoehe(hoehe);
        SetArmaturArt(art.release());
    }

    std::unique_ptr<TTDB40Bedienelement> element;
    // The hand wheel wins when both sizes are given: Handrad 160 and Hebel 200 make a wheel of
    // diameter 160 and no lever. The wheel takes both reaches, the lever only the minimum.
    if (NotZero(handrad)) {
        auto rad = std::make_unique<TTDB40BedienelementHandrad>();
        rad->SetDurchmesser(handrad);
        rad->SetAusladungMax(ausladungMax);
        rad->SetAusladungMin(ausladungMin);
        element = std::move(rad);
    } else if (NotZero(hebel)) {
        auto lever = std::make_unique<TTDB40BedienelementHebel>();
        lever->SetLaenge(hebel);
        lever->SetStaerke(0);
        lever->SetAusladung(ausladungMin);
        element = std::move(lever);
    }
    // Called in every case, with null when neither size is given, whereas the kind above is left
    // alone when none was found.
    SetBedienelement(element.release());
    SetDurchflussrichtung(TDurchflussrichtung::Bilateral);
}

TTDB40ExtFlanschArmatur::TTDB40ExtFlanschArmatur(TNLCustomNode* parent)
    : TTDB40ExtendedArmatur(parent), m_dimensionLink(new TRohrDimensionLink(this))
{
}
TTDB40ExtFlanschArmatur::~TTDB40ExtFlanschArmatur() = default;

bool TTDB40ExtFlanschArmatur::Filter(const TCustomDimension* ADimension, TNenndruckTyp ANenndruck) const
{
    // Only the members of the enumeration have a bit of the set.
    if (ANenndruck == TNenndruckTyp::pnNone || uint8_t(ANenndruck) > uint8_t(TNenndruckTyp::pn40))
        return false;
    // The one-argument call is the inherited dimension filter, visible beside this overload
    // through the using declaration in the class.
    return Filter(ADimension) && m_nenndruecke.Contains(ANenndruck);
}

void TTDB40ExtFlanschArmatur::LoadTDB30ArmaturData(const TNLxmlElement& AXMLElement,
                                                   const IDimensionList* ADimensionList)
{
    TTDB40ExtendedArmatur::LoadTDB30ArmaturData(AXMLElement, ADimensionList);
    static const std::pair<const char16_t*, TNenndruckTyp> pressures[] = {
        {u"PN06", TNenndruckTyp::pn06}, {u"PN10", TNenndruckTyp::pn10}, {u"PN16", TNenndruckTyp::pn16},
        {u"PN25", TNenndruckTyp::pn25}, {u"PN40", TNenndruckTyp::pn40}};
    // Collected in a fresh set and assigned whole, so pressures from before the import do not
    // survive. PN10 and PN16 given as "True" yield just these two; "true" or "1" does not count.
    TNenndruecke set;
    for (const auto& [name, pn] : pressures)
        if (ValueText(AXMLElement, QString::fromUtf16(name)) == u"True"_s)
            set.Include(pn);
    m_nenndruecke = set;
    int32_t wert = 0;
    // A missing list, a list of another dimension class or an unreadable DimWert leaves the
    // present link as it is.
    if (auto* list = dynamic_cast<const TRohrDimensionList*>(ADimensionList); list && ReadDimWert(AXMLElement, wert))
        SetDimensionLink(list->FindDimReihe(wert, TRohrDimReihe::rdrReihe1));
}

TTDB40ExtGewindeArmatur::TTDB40ExtGewindeArmatur(TNLCustomNode* parent)
    : TTDB40ExtendedArmatur(parent), m_dimensionLink(new TGewindeDimensionLink(this))
{
}
TTDB40ExtGewindeArmatur::~TTDB40ExtGewindeArmatur() = default;

void TTDB40ExtGewindeArmatur::LoadTDB30ArmaturData(const TNLxmlElement& AXMLElement,
                                                   const IDimensionList* ADimensionList)
{
    TTDB40ExtendedArmatur::LoadTDB30ArmaturData(AXMLElement, ADimensionList);
    int32_t wert = 0;
    // The link changes only with a thread list and a readable DimWert; the cast yields null for a
    // null list too.
    if (auto* list = dynamic_cast<const TGewindeDimensionList*>(ADimensionList); list && ReadDimWert(AXMLElement, wert))
        SetDimensionLink(list->FindDim(wert));
}

TTDB40ExtPressfiArmatur::TTDB40ExtPressfiArmatur(TNLCustomNode* parent)
    : TTDB40ExtendedArmatur(parent), m_dimensionLink(new TPressfDimensionLink(this))
{
}
TTDB40ExtPressfiArmatur::~TTDB40ExtPressfiArmatur() = default;

void TTDB40ExtPressfiArmatur::LoadTDB30ArmaturData(const TNLxmlElement& AXMLElement,
                                                   const IDimensionList* ADimensionList)
{
    TTDB40ExtendedArmatur::LoadTDB30ArmaturData(AXMLElement, ADimensionList);
    // Read after the common part has run: an unreadable depth raises with kind and operating
    // element already replaced, while depth and dimension link keep their former values.
    m_einpresstiefe = ReadDouble(AXMLElement, u"Einpresstiefe"_s);
    int32_t wert = 0;
    if (auto* list = dynamic_cast<const TPressfDimensionList*>(ADimensionList); list && ReadDimWert(AXMLElement, wert))
        SetDimensionLink(list->FindDim(wert));
}

// --- registration ----------------------------------------------------------------------------

namespace {

MemberBuilder<PropertyInfo> General(MemberBuilder<PropertyInfo> p, const char16_t* caption, int32_t sort,
                                    const char16_t* shortCaption = u"")
{
    p.Attr<CaptionAttribute>(caption, shortCaption).Attr<CategoryAttribute>(u"Allgemein", 0).Attr<EditAttribute>(sort);
    return p;
}

/// The dimension shown, not edited: the catalogue's types hold valves by dimension.
template<class C>
void DimensionLinkProperty(ClassBuilder<C>& c)
{
    // Only a getter is registered, matching the read-only attribute. The builder's type depends on
    // C here, hence the "template" keyword before each Attr.
    General(c.Property(u"DimensionLink", &C::GetDimensionLink), u"Dimension", 130, u"Dim")
        .template Attr<ReadOnlyAttribute>()
        .template Attr<ConditionAttribute>(TNLCondition::NotEmpty, TNLConditionState::Warning);
}

} // namespace

NL_REGISTER_CLASS(TTDB40ExtendedArmatur, "TDB40.Armatur.Extended")
{
    using C = TTDB40ExtendedArmatur;
    c.Field(u"FDurchflussrichtung", &C::m_durchflussrichtung).IO();
    // None, the value a new valve starts with, has no caption of its own here.
    General(c.Property(u"Durchflussrichtung", &C::Durchflussrichtung, &C::SetDurchflussrichtung),
            u"Durchflussrichtung", 140)
        .Attr<EnumCaptionAttribute>(int32_t(TDurchflussrichtung::Bilateral), u"Beidseitig", u"")
        .Attr<EnumCaptionAttribute>(int32_t(TDurchflussrichtung::Positiv), u"Auf", u"")
        .Attr<EnumCaptionAttribute>(int32_t(TDurchflussrichtung::Negativ), u"Ab", u"");
}

NL_REGISTER_CLASS(TTDB40ExtFlanschArmatur, "TDB40.Armatur.Extended.Flansch")
{
    using C = TTDB40ExtFlanschArmatur;
    c.Field(u"FDimensionLink", &C::m_dimensionLink).IO();
    c.Field(u"FNenndruecke", &C::m_nenndruecke).IO();
    DimensionLinkProperty(c);
    auto pn = General(c.Property(u"Nenndruecke", &C::Nenndruecke, &C::SetNenndruecke), u"Nenndrücke", 150);
    const char16_t* const captions[] = {u"PN 06", u"PN 10", u"PN 16", u"PN 25", u"PN 40"};
    const char16_t* const shorts[] = {u"06", u"10", u"16", u"25", u"40"};
    // Value 0 is pnNone and gets no caption, so index 0 describes value 1, PN 06, and index 4
    // value 5, PN 40. Both arrays must follow the order of the enumeration.
    for (int i = 0; i < 5; ++i)
        pn.Attr<EnumCaptionAttribute>(i + 1, captions[i], shorts[i]);
}

NL_REGISTER_CLASS(TTDB40ExtGewindeArmatur, "TDB40.Armatur.Extended.Gewinde")
{
    c.Field(u"FDimensionLink", &TTDB40ExtGewindeArmatur::m_dimensionLink).IO();
    DimensionLinkProperty(c);
}

NL_REGISTER_CLASS(TTDB40ExtPressfiArmatur, "TDB40.Armatur.Extended.Pressfitting")
{
    using C = TTDB40ExtPressfiArmatur;
    c.Field(u"FDimensionLink", &C::m_dimensionLink).IO();
    c.Field(u"FEinpresstiefe", &C::m_einpresstiefe).IO();
    DimensionLinkProperty(c);
    // A new valve starts with depth 0 and so does not meet this condition until a depth is set or
    // imported.
    General(c.Property(u"Einpresstiefe", &C::Einpresstiefe, &C::SetEinpresstiefe), u"Einpresstiefe", 150)
        .Attr<ConditionAttribute>(TNLCondition::GreaterZero, TNLConditionState::Warning);
}

// TypeOf is called for its effect alone and its results are dropped. A further valve class needs
// both its own line and one for its list node.
void RegisterTypesOfTDB40ExtendedArmatur()
{
    TypeOf<TTDB40ExtFlanschArmatur>();
    TypeOf<TTDB40ExtGewindeArmatur>();
    TypeOf<TTDB40ExtPressfiArmatur>();
    TypeOf<TNLLinkListNode<TTDB40ExtFlanschArmatur>>();
    TypeOf<TNLLinkListNode<TTDB40ExtGewindeArmatur>>();
    TypeOf<TNLLinkListNode<TTDB40ExtPressfiArmatur>>();
}

} // namespace tdb40

// The list layers the catalogue's valve types build on.
NL_INSTANTIATE_LINK_LIST(tdb40::TTDB40ExtFlanschArmatur)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TTDB40ExtFlanschArmatur)
NL_INSTANTIATE_LINK_LIST(tdb40::TTDB40ExtGewindeArmatur)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TTDB40ExtGewindeArmatur)
NL_INSTANTIATE_LINK_LIST(tdb40::TTDB40ExtPressfiArmatur)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TTDB40ExtPressfiArmatur)
