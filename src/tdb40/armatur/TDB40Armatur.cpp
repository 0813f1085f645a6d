/*
 * Binds a valve to the two objects it owns, its kind and its operating element, and answers most
 * questions by passing them on. Sizes and spindle height come from the kind, while name and
 * DimWert come from GetDimension, which a derived class can override. For a drawing, GetGraphic
 * fills one record and hands it to the kind and then to the element, so both work from the same
 * sizes. Both setters go through ReplaceOwned, which fixes the order of swap, notification and
 * deletion.
 */
#include "tdb40/armatur/TDB40Armatur.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/graphics/TNLGraphic.h"
#include "tdb40/armatur/TDB40ArmaturArt.h"
#include "tdb40/armatur/TDB40Bedienelement.h"
#include "tdb40/grunddaten/TDB40Dimension.h"

#include <memory>
#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

TTDB40Armatur::~TTDB40Armatur()
{
    // The member is already null when the delete starts, so code reached from the child's
    // destructor finds no half-destroyed object through this valve.
    delete std::exchange(m_bedienelement, nullptr);
    delete std::exchange(m_armaturArt, nullptr);
}

QString TTDB40Armatur::GetName()
{
    TCustomDimension* dimension = GetDimension();
    return dimension ? dimension->ShortTitle() : QString();
}

namespace {

/// Puts `value` in `slot` and reports the change while the old object still exists; the old
/// object goes afterwards, also when a slot of the notification throws.
template<class T>
void ReplaceOwned(TTDB40Armatur& self, T*& slot, T* value, const QString& name)
{
    // Without this test the object would be put back in the slot and then freed by `old`, leaving
    // a dangling pointer.
    if (value == slot)
        return;
    // From here the slot holds the new object, so a listener called by Change reads the new state
    // through the getter. A null `value` empties the slot and is reported as well.
    std::unique_ptr<T> old(std::exchange(slot, value));
    if (value)
        value->SetParent(&self);
    self.Change(TNLChangeMode::cmValue, -1, name);
}

} // namespace

void TTDB40Armatur::SetArmaturArt(TTDB40ArmaturArt* value) { ReplaceOwned(*this, m_armaturArt, value, u"ArmaturArt"_s); }

void TTDB40Armatur::SetBedienelement(TTDB40Bedienelement* value)
{
    ReplaceOwned(*this, m_bedienelement, value, u"Bedienelement"_s);
}

double TTDB40Armatur::Breite() const { return m_armaturArt ? m_armaturArt->Breite() : 0; }

void TTDB40Armatur::SetBreite(double v)
{
    if (m_armaturArt)
        m_armaturArt->SetBreite(v);
}

double TTDB40Armatur::Hoehe() const { return m_armaturArt ? m_armaturArt->Hoehe() : 0; }

void TTDB40Armatur::SetHoehe(double v)
{
    if (m_armaturArt)
        m_armaturArt->SetHoehe(v);
}

int32_t TTDB40Armatur::DimWert() const
{
    const TCustomDimension* dimension = GetDimension();
    return dimension ? dimension->Wert() : 0;
}

double TTDB40Armatur::GetSpindelHoehe(bool AGedreht) const
{
    return m_armaturArt ? m_armaturArt->GetSpindelHoehe(AGedreht) : 0;
}

void TTDB40Armatur::FillGraphicData(Tk40ArmaturGraphicData2D& AData) const
{
    AData.Breite = Breite();
    AData.Hoehe = Hoehe();
    // Gedreht is read here, not written, so the caller must set it before the call.
    AData.Spindelhoehe = GetSpindelHoehe(AData.Gedreht);
}

bool TTDB40Armatur::Filter(const TCustomDimension* ADimension) const
{
    // A valve without dimension has DimWert 0 and therefore matches a dimension whose Wert is 0.
    return ADimension && ADimension->Wert() == DimWert();
}

QString TTDB40Armatur::GetCSVData()
{
    QString name = GetName();
    // A name of 1" becomes 1"" here and "1""", with the quotes and comma of the next step.
    name.replace(u'"', u"\"\""_s);
    QString row = u'"' + name + u"\","_s;
    // The commas stand in for the empty fields, so the columns behind them keep their place when
    // the kind or the element is absent.
    row += m_armaturArt ? m_armaturArt->GetCSVData() : u",,,,"_s;
    row += m_bedienelement ? m_bedienelement->GetCSVData() : u",,,,,,,"_s;
    return row;
}

TNLGraphicGroup* TTDB40Armatur::GetGraphic(TNLSight ASight)
{
    return GetGraphic(ASight, TSchaltrichtung::UntenRechts, false);
}

TNLGraphicGroup* TTDB40Armatur::GetGraphic(TNLSight ASight, TSchaltrichtung ASchaltRichtung, bool AGedreht)
{
    // The smart pointer frees the group if a later step throws; release hands it to the caller
    // only at the end.
    auto result = std::make_unique<TNLGraphicGroup>();
    Tk40ArmaturGraphicData2D data;
    data.Sight = ASight;
    data.SchaltRichtung = ASchaltRichtung;
    data.Gedreht = AGedreht;
    // Runs after Gedreht is set, because the turn decides which spindle height goes into the
    // record.
    FillGraphicData(data);
    if (m_armaturArt)
        result->Add(m_armaturArt->GetGraphic(data));
    if (m_bedienelement)
        result->Add(m_bedienelement->GetGraphic(data));
    return result.release();
}

// --- registration ----------------------------------------------------------------------------

NL_REGISTER_CLASS(TTDB40Armatur, "TDB40.Armatur")
{
    using C = TTDB40Armatur;
    // Both fields are bound to the members themselves, so access through them bypasses the setters
    // and their change report.
    c.Field(u"FArmaturArt", &C::m_armaturArt).IO();
    c.Field(u"FBedienelement", &C::m_bedienelement).IO();
    // The builder travels by value and the result is dropped for Breite and Hoehe, so the
    // attributes have to reach the property through the copy.
    const auto general = [](MemberBuilder<PropertyInfo> p, const char16_t* caption, int32_t sort) {
        p.Attr<CaptionAttribute>(caption, u"").Attr<CategoryAttribute>(u"Allgemein", 0).Attr<EditAttribute>(sort);
        return p;
    };
    auto art = general(c.Property(u"ArmaturArt", &C::ArmaturArt, &C::SetArmaturArt), u"Armaturart", 110);
    art.Attr<ConditionAttribute>(TNLCondition::NotEmpty, TNLConditionState::Warning);
    // The kinds in the order the choice offers them, each under its class caption.
    art.Attr<ClassEnumAttribute>(&TypeOf<TTDB40ArmaturArtVentil>(), u"");
    art.Attr<ClassEnumAttribute>(&TypeOf<TTDB40ArmaturArtKlappe>(), u"");
    art.Attr<ClassEnumAttribute>(&TypeOf<TTDB40ArmaturArtKugelhahn>(), u"");
    art.Attr<ClassEnumAttribute>(&TypeOf<TTDB40ArmaturArtSchieber>(), u"");
    art.Attr<ClassEnumAttribute>(&TypeOf<TTDB40ArmaturArtSchraegsitz>(), u"");
    auto element = general(c.Property(u"Bedienelement", &C::Bedienelement, &C::SetBedienelement), u"Bedienelement", 120);
    element.Attr<ConditionAttribute>(TNLCondition::NotEmpty, TNLConditionState::Warning);
    element.Attr<ClassEnumAttribute>(&TypeOf<TTDB40BedienelementHandrad>(), u"");
    element.Attr<ClassEnumAttribute>(&TypeOf<TTDB40BedienelementHebel>(), u"");
    general(c.Property(u"Breite", &C::Breite, &C::SetBreite), u"Breite", 10);
    general(c.Property(u"Hoehe", &C::Hoehe, &C::SetHoehe), u"Höhe", 10);
    c.Property(u"Dimension", &C::Dimension);
    c.Property(u"DimWert", &C::DimWert);
    // The cast picks the overload with the view side alone; the bare name would be ambiguous.
    c.Method(u"GetGraphic", static_cast<TNLGraphicGroup* (C::*)(TNLSight)>(&C::GetGraphic))
        .Attr<CaptionAttribute>(u"Zeichnung", u"");
}

void RegisterTypesOfTDB40Armatur()
{
    TypeOf<TTDB40Armatur>();
    TypeOf<TTDB40ArmaturLink>();
}

} // namespace tdb40

NL_INSTANTIATE_LINK(tdb40::TTDB40Armatur)
