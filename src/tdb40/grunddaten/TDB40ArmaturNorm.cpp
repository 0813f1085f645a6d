/*
 * Implements the fixed list of three flanged valve standards and registers the classes with the
 * runtime type system. The list creates its entries in the constructor, offers them by position or
 * by series, and deletes them itself. The registrations name the stored fields and describe the
 * editable properties.
 */
#include "tdb40/grunddaten/TDB40ArmaturNorm.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "tdb40/types/TDB40Constants.h"

#include <utility>

using namespace nlib;

namespace tdb40 {

// Derived from the series on each call, so the name cannot drift from it.
QString TFlanschArmaturNorm::GetName() { return FlanschArmaturReiheText(m_reihe); }

TFlanschArmaturNormList::TFlanschArmaturNormList(TNLCustomNode* parent)
    : TNLCustomNode(parent), m_f1(new TFlanschArmaturNorm(this, TFlanschArmaturReihe::farF1)),
      m_f4(new TFlanschArmaturNorm(this, TFlanschArmaturReihe::farF4)),
      m_k1(new TFlanschArmaturNorm(this, TFlanschArmaturReihe::farK1))
{
}

TFlanschArmaturNormList::~TFlanschArmaturNormList()
{
    // The member is emptied before the object is deleted, so a GetItem call during the deletion
    // returns null instead of a dying entry.
    delete std::exchange(m_f1, nullptr);
    delete std::exchange(m_f4, nullptr);
    delete std::exchange(m_k1, nullptr);
}

// The positions must agree with the fixed GetCount of 3; index 3 or -1 gives null.
TNLCustomNode* TFlanschArmaturNormList::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_f1;
    case 1: return m_f4;
    case 2: return m_k1;
    default: return nullptr;
    }
}

// Chooses by member, not by comparing each entry's own Reihe. Callers must handle null.
TFlanschArmaturNorm* TFlanschArmaturNormList::GetArmaturNorm(TFlanschArmaturReihe reihe) const
{
    switch (reihe) {
    case TFlanschArmaturReihe::farF1: return m_f1;
    case TFlanschArmaturReihe::farF4: return m_f4;
    case TFlanschArmaturReihe::farK1: return m_k1;
    default: return nullptr;
    }
}

NL_REGISTER_CLASS(TArmaturNorm, "TDB40.Grunddaten.ArmaturNorm")
{
    using C = TArmaturNorm;
    c.Field(u"FHoehe", &C::m_hoehe).IO();
    // A new standard has height 0, which fails GreaterZero and counts as an error until a height
    // is entered.
    c.Property(u"Hoehe", &C::Hoehe, &C::SetHoehe)
        .Attr<CaptionAttribute>(u"Höhe", u"")
        .Attr<CategoryAttribute>(u"Armatur", 0)
        .Attr<FormatAttribute>(u"0.00 mm")
        .Attr<EditAttribute>(200)
        .Attr<ConditionAttribute>(TNLCondition::GreaterZero, TNLConditionState::Error);
}

NL_REGISTER_CLASS(TFlanschArmaturNorm, "TDB40.Grunddaten.ArmaturNorm")
{
    using C = TFlanschArmaturNorm;
    c.Field(u"FReihe", &C::m_reihe).IO();
    c.Field(u"FNennduecke", &C::m_nennduecke).IO();
    // Registered without a setter, so the series is read-only as a property.
    c.Property(u"Reihe", &C::Reihe).Attr<CaptionAttribute>(u"Reihe", u"").Attr<CategoryAttribute>(u"Armatur", 0);
    // Each caption is tied to its enumerator by value, so the order of these lines does not decide
    // the pairing.
    c.Property(u"Nennduecke", &C::Nennduecke, &C::SetNennduecke)
        .Attr<CaptionAttribute>(u"Nenndruck", u"")
        .Attr<CategoryAttribute>(u"Armatur", 0)
        .Attr<EditAttribute>(100)
        .Attr<EnumCaptionAttribute>(int32_t(TNenndruckTyp::pn06), u"PN 06", u" 06")
        .Attr<EnumCaptionAttribute>(int32_t(TNenndruckTyp::pn10), u"PN 10", u" 10")
        .Attr<EnumCaptionAttribute>(int32_t(TNenndruckTyp::pn16), u"PN 16", u" 16")
        .Attr<EnumCaptionAttribute>(int32_t(TNenndruckTyp::pn25), u"PN 25", u" 25")
        .Attr<EnumCaptionAttribute>(int32_t(TNenndruckTyp::pn40), u"PN 40", u" 40");
}

NL_REGISTER_CLASS(TFlanschArmaturNormList, "TDB40.Grunddaten.ArmaturNorm")
{
    using C = TFlanschArmaturNormList;
    // Each entry is stored under its own field name rather than by position.
    c.Field(u"FF1", &C::m_f1).IO();
    c.Field(u"FF4", &C::m_f4).IO();
    c.Field(u"FK1", &C::m_k1).IO();
}

void RegisterTypesOfTDB40ArmaturNorm()
{
    TypeOf<TFlanschArmaturNormList>();
}

} // namespace tdb40
