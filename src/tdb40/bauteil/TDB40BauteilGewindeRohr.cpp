/*
 * Joins a catalogue tube with a linked thread dimension, in its title, its drawing and its solid
 * part. The base class owns the link and adds the thread to the tube drawing; the threaded tube
 * also takes its diameter from the link. That diameter has two sources, so SetDurchm drops the
 * link and DoChange clears the typed-in value while a link exists. Without a thread the drawing
 * and title are those of the plain tube, and the part is an empty assembly.
 */
#include "tdb40/bauteil/TDB40BauteilGewindeRohr.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOutsideThreadTubePart.h"
#include "nlib/util/Exception.h"
#include "tdb40/grunddaten/TDB40WerkstoffRtti.h"

#include <cmath>
#include <memory>
#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

// --- TBauCustomGewindeRohr --------------------------------------------------------------------

TBauCustomGewindeRohr::TBauCustomGewindeRohr(TNLCustomNode* parent)
    : TBauCustomRohr(parent), m_dimLink(new TGewindeDimensionLink(this))
{
}

TBauCustomGewindeRohr::~TBauCustomGewindeRohr() = default;

TNLCustomLink* TBauCustomGewindeRohr::GetDimensionLink() const { return m_dimLink; }

QString TBauCustomGewindeRohr::GewindeName() const
{
    TGewindeDimension* dim = m_dimLink->TypedObject();
    return dim ? dim->GetName() : QString();
}

TNLGraphicGroup* TBauCustomGewindeRohr::GetGewindeGraphic(TNLSight ADirection)
{
    TGewindeDimension* dim = m_dimLink->TypedObject();
    return dim ? dim->GetGraphicAussen(ADirection) : nullptr;
}

TNLGraphicGroup* TBauCustomGewindeRohr::GetGraphic(TNLSight ADirection, double ASize, int32_t ABrushID)
{
    TNLGraphicGroup* group = TBauCustomRohr::GetGraphic(ADirection, ASize, ABrushID);
    if (TNLGraphicGroup* gewinde = GetGewindeGraphic(ADirection)) {
        // The thread drawing starts at its own origin, so side views shift it to the tube's end.
        // Seen along the axis the length does not show, and the drawing stays where it is.
        if (ADirection == TNLSight::Front || ADirection == TNLSight::Behind || ADirection == TNLSight::Left
            || ADirection == TNLSight::Right)
            gewinde->Move(0, ASize);
        group->Add(gewinde);
    }
    return group;
}

// --- TBauGewindeRohr --------------------------------------------------------------------------

double TBauGewindeRohr::GetDurchm() const
{
    if (TGewindeDimension* dim = DimLink() ? DimLink()->TypedObject() : nullptr)
        return dim->Durchm();
    return TBauCustomGewindeRohr::GetDurchm();
}

void TBauGewindeRohr::SetDurchm(double value)
{
    TBauCustomGewindeRohr::SetDurchm(value);
    // A dimension left in the link would override the value just stored, because GetDurchm asks
    // the link first.
    DimLink()->SetTypedObject(nullptr);
}

QString TBauGewindeRohr::GetMeasurementTitle()
{
    const QString name = GewindeName();
    if (name.isEmpty())
        return TBauCustomGewindeRohr::GetMeasurementTitle();
    return name + u' ' + TBauCustomGewindeRohr::GetMeasurementTitle();
}

void TBauGewindeRohr::DoChange()
{
    // Calls the base setter on purpose: the setter of this class would also empty the link, and
    // the thread would be lost on every change.
    if (DimLink() && DimLink()->TypedObject())
        TBauCustomGewindeRohr::SetDurchm(0);
    TBauCustomGewindeRohr::DoChange();
}

TOCC_Node* TBauGewindeRohr::CreatePart(double ASize)
{
    // Held until it is handed over: a part that cannot be built must not leave the assembly
    // behind.
    auto assembly = std::make_unique<TOCC_Assembly>();
    TGewindeDimension* dim = DimLink()->TypedObject();
    // A length within 1e-12 of zero counts as no size. The caller then still gets an assembly, not
    // null, but with nothing in it.
    if (std::abs(ASize) > 1e-12 && dim) {
        auto* rohr = assembly->AddNew<TOutsideThreadTubePart>(ShortName());
        rohr->SetDiameter(GetDurchm());
        rohr->SetLength(ASize);
        rohr->SetWallThickness(Wandst());
        rohr->SetThreadLength(dim->NutzbareGewindeLaenge());
        // 0.0625 is 1/16, the usual taper of tapered pipe threads: 1 of diameter for 16 of length.
        rohr->SetThreadConeRatio(0.0625);
        // The pointer is released only after Add has returned. If Add throws, the thread part is
        // still held here and gets freed; releasing it first would leak it.
        std::unique_ptr<TOCC_Part> gewinde(dim->CreateGraphic3DAussen(ASize));
        assembly->Add(gewinde.get());
        gewinde.release();
    }
    return assembly.release();
}

void TBauGewindeRohr::TDB30Import(TTDB30ImportHandler& importHandler)
{
    TBauCustomGewindeRohr::TDB30Import(importHandler);
    // An entry may carry only the dimension reference.
    TCustomDimension* dim = nullptr;
    // The second key is tried only when reading the first throws; a null result from "GewindeID"
    // is taken as it is. If the second read throws too, the exception leaves the method with the
    // tube values imported and the link untouched. A null or a dimension of another kind turns
    // into null in the cast and empties the link.
    try {
        dim = importHandler.ReadObject<TCustomDimension>(u"GewindeID"_s);
    } catch (const Exception&) {
        dim = importHandler.ReadObject<TCustomDimension>(u"DimensionID"_s);
    }
    DimLink()->SetTypedObject(dynamic_cast<TGewindeDimension*>(dim));
}

QString TBauGewindeRohrLinkList::GetName()
{
    switch (WerkstoffTyp()) {
    case TWerkstoffTyp::wsStahl: return u"Gewinderohr DIN 2440"_s;
    case TWerkstoffTyp::wsEdelstahl: return u"Rohr zum Gewindeschneiden"_s;
    default: return {};
    }
}

NL_REGISTER_CLASS(TBauCustomGewindeRohr, "TDB40.Bauteil.GewindeRohr")
{
    using C = TBauCustomGewindeRohr;
    c.Field(u"FDimLink", &C::m_dimLink).IO();
    c.Property(u"DimensionLink", &C::DimLink)
        .Attr<EditAttribute>(100)
        .Attr<CategoryAttribute>(u"Maße", 0)
        .Attr<CaptionAttribute>(u"Dimension", u"Dim");
}

NL_REGISTER_CLASS(TBauGewindeRohr, "TDB40.Bauteil.GewindeRohr")
{
    using C = TBauGewindeRohr;
    // Only the maximum length is added here; the thread link is registered with the base class.
    c.Field(u"FMaxProfilLaenge", &C::m_maxProfilLaenge).IO();
    c.Property(u"MaxProfilLaenge", &C::MaxProfilLaenge, &C::SetMaxProfilLaenge)
        .Attr<EditAttribute>(300)
        .Attr<CategoryAttribute>(u"Maße", 0)
        .Attr<CaptionAttribute>(u"max Profil Länge", u"L max")
        .Attr<FormatAttribute>(u"0. mm");
}

NL_REGISTER_CLASS(TBauGewindeRohrLinkList, "TDB40.Bauteil.GewindeRohr") {}

void RegisterTypesOfTDB40BauteilGewindeRohr()
{
    TypeOf<TBauGewindeRohrLink>();
    TypeOf<TBauGewindeRohrLinkList>();
}

} // namespace tdb40

NL_INSTANTIATE_LINK(tdb40::TBauGewindeRohr)
NL_INSTANTIATE_LINK_LIST(tdb40::TBauGewindeRohr)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauGewindeRohr)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauGewindeRohr)
