/*
 * Builds the display name of a work step from its stored number and the kind its class answers,
 * and registers the number for editing.
 */
#include "tdb40/vorkalk/TDB40VorkalkArbeitsgang.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/util/Format.h"
#include "tdb40/TDB40Func.h"

using namespace nlib;

namespace tdb40 {

void NameFunc(TTDB40ApproximationFunc* func, const QString& name, const QString& unitExpr)
{
    func->SetName(name);
    func->SetUnitExpr(unitExpr);
}

QString TTDB40VorkalkArbeitsgang::GetName()
{
    // The kind comes through the virtual GetArbeitsgangTyp, so a subclass changes the text without
    // overriding this method. Number 7 gets a leading blank, 12 fills both places.
    return Format(u"%2d %s", {m_arbeitsgangNr, VorkalkArbeitsgangTypText(GetArbeitsgangTyp())});
}

NL_REGISTER_CLASS(TTDB40VorkalkArbeitsgang, "TDB40.Vorkalkulation.Arbeitsgang")
{
    using C = TTDB40VorkalkArbeitsgang;
    c.Field(u"FArbeitsgangNr", &C::m_arbeitsgangNr).IO();
    c.Property(u"ArbeitsgangNr", &C::ArbeitsgangNr, &C::SetArbeitsgangNr)
        .Attr<EditAttribute>(101)
        .Attr<CategoryAttribute>(u"Allgemein", 0)
        .Attr<CaptionAttribute>(u"Arbeitsgang Nr.", u"AG")
        .Attr<ConditionAttribute>(TNLCondition::GreaterOrEqualZero, TNLConditionState::Error);
    // Without setter or stored field, since the kind follows from the class.
    c.Property(u"ArbeitsgangTyp", &C::ArbeitsgangTyp);
    c.Property(u"Name", &C::GetName).Attr<ReadOnlyAttribute>();
}

void RegisterTypesOfTDB40VorkalkArbeitsgang()
{
    TypeOf<TTDB40VorkalkArbeitsgang>();
}

} // namespace tdb40
