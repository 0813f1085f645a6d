/*
 * Builds, hands out, frees and registers the parameter group, a tree node whose fifteen children
 * exist for its whole life. The constructor creates the children with the group as their parent,
 * and the destructor deletes them again. GetItem gives generic tree code the same nodes that the
 * typed getters of the header return. The initialiser list, the destructor, the switch in GetItem
 * and the field registration repeat one order, so a new child has to be entered at the same place
 * in all four, and in the count of the header.
 */
#include "tdb40/TDB40ParamGrp.h"

#include "nlib/core/RttiRegistration.h"
#include "tdb40/param/TDB40Param.h"
#include "tdb40/param/TDB40ParamBohrung.h"
#include "tdb40/param/TDB40ParamIsolierung.h"
#include "tdb40/param/TDB40ParamRundrohr.h"
#include "tdb40/param/TDB40ParamValues.h"

#include <utility>

using namespace nlib;

namespace tdb40 {

// The children are made in the order in which the header declares the fields, whatever order this
// list has, because C++ initialises members by declaration. Both orders agree here and should stay
// so.
TTDB40ParamGrp::TTDB40ParamGrp(TNLCustomNode* parent)
    : TNLCustomNode(parent),
      m_abschnittParamGrp(new TTDB40AbschnittParamGrp(this)),
      m_armaturParamGrp(new TTDB40ArmaturParamGrp(this)),
      m_bohrungenParamGrp(new TTDB40ParamBohrungGrp(this)),
      m_dokumenteParamGrp(new TTDB40DokumenteParamGrp(this)),
      m_endbodenParam(new TTDB40EndbodenParam(this)),
      m_entleerungParam(new TTDB40EntleerungParam(this)),
      m_erpParamGrp(new TTDB40ERPParamGrp(this)),
      m_fertigungParam(new TTDB40FertigungParam(this)),
      m_isolierungParamGrp(new TTDB40IsolierungParamGrp(this)),
      m_kammerVerbindungParam(new TTDB40KammerVerbindungParam(this)),
      m_konsolenParam(new TTDB40KonsolenParam(this)),
      m_rundrohrParamGrp(new TTDB40RundrohrParamGrp(this)),
      m_stutzenParamGrp(new TTDB40StutzenParamGrp(this)),
      m_typQParam(new TTDB40TypQParam(this)),
      m_zugankerParam(new TTDB40ZugankerParam(this))
{
}

// Each field is set to null before its node is deleted. Code that asks the group for that child
// while the child is being destroyed therefore gets null instead of a half-destroyed node.
TTDB40ParamGrp::~TTDB40ParamGrp()
{
    delete std::exchange(m_abschnittParamGrp, nullptr);
    delete std::exchange(m_armaturParamGrp, nullptr);
    delete std::exchange(m_bohrungenParamGrp, nullptr);
    delete std::exchange(m_dokumenteParamGrp, nullptr);
    delete std::exchange(m_endbodenParam, nullptr);
    delete std::exchange(m_entleerungParam, nullptr);
    delete std::exchange(m_erpParamGrp, nullptr);
    delete std::exchange(m_fertigungParam, nullptr);
    delete std::exchange(m_isolierungParamGrp, nullptr);
    delete std::exchange(m_kammerVerbindungParam, nullptr);
    delete std::exchange(m_konsolenParam, nullptr);
    delete std::exchange(m_rundrohrParamGrp, nullptr);
    delete std::exchange(m_stutzenParamGrp, nullptr);
    delete std::exchange(m_typQParam, nullptr);
    delete std::exchange(m_zugankerParam, nullptr);
}

// Maps the tree position to the field, for example 4 to m_endbodenParam and 14 to m_zugankerParam;
// 15 or -1 falls to the default and gives null. The highest case has to stay one below GetCount,
// so that a loop over the count meets no gap.
TNLCustomNode* TTDB40ParamGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_abschnittParamGrp;
    case 1: return m_armaturParamGrp;
    case 2: return m_bohrungenParamGrp;
    case 3: return m_dokumenteParamGrp;
    case 4: return m_endbodenParam;
    case 5: return m_entleerungParam;
    case 6: return m_erpParamGrp;
    case 7: return m_fertigungParam;
    case 8: return m_isolierungParamGrp;
    case 9: return m_kammerVerbindungParam;
    case 10: return m_konsolenParam;
    case 11: return m_rundrohrParamGrp;
    case 12: return m_stutzenParamGrp;
    case 13: return m_typQParam;
    case 14: return m_zugankerParam;
    default: return nullptr;
    }
}

// --- registration ----------------------------------------------------------------------------

NL_REGISTER_CLASS(TTDB40ParamGrp, "TDB40.ParamGrp")
{
    using C = TTDB40ParamGrp;
    // The order of these calls is the stored order named in the header. Moving a line changes the
    // layout of the stored group.
    c.Field(u"FAbschnittParamGrp", &C::m_abschnittParamGrp).IO();
    c.Field(u"FArmaturParamGrp", &C::m_armaturParamGrp).IO();
    c.Field(u"FBohrungenParamGrp", &C::m_bohrungenParamGrp).IO();
    c.Field(u"FDokumenteParamGrp", &C::m_dokumenteParamGrp).IO();
    c.Field(u"FEndbodenParam", &C::m_endbodenParam).IO();
    c.Field(u"FEntleerungParam", &C::m_entleerungParam).IO();
    c.Field(u"FERPParamGrp", &C::m_erpParamGrp).IO();
    c.Field(u"FFertigungParam", &C::m_fertigungParam).IO();
    c.Field(u"FIsolierungParamGrp", &C::m_isolierungParamGrp).IO();
    c.Field(u"FKammerVerbindungParam", &C::m_kammerVerbindungParam).IO();
    c.Field(u"FKonsolenParam", &C::m_konsolenParam).IO();
    c.Field(u"FRundrohrParamGrp", &C::m_rundrohrParamGrp).IO();
    c.Field(u"FStutzenParamGrp", &C::m_stutzenParamGrp).IO();
    c.Field(u"FTypQParam", &C::m_typQParam).IO();
    c.Field(u"FZugankerParam", &C::m_zugankerParam).IO();
    // The properties go through the getters and have no setter, so they offer the children for
    // reading while the fields above carry the storage.
    c.Property(u"AbschnittParamGrp", &C::AbschnittParamGrp);
    c.Property(u"ArmaturParamGrp", &C::ArmaturParamGrp);
    c.Property(u"BohrungenParamGrp", &C::BohrungenParamGrp);
    c.Property(u"DokumenteParamGrp", &C::DokumenteParamGrp);
    c.Property(u"EndbodenParam", &C::EndbodenParam);
    c.Property(u"EntleerungParam", &C::EntleerungParam);
    c.Property(u"ERPParamGrp", &C::ERPParamGrp);
    c.Property(u"FertigungParam", &C::FertigungParam);
    c.Property(u"IsolierungParamGrp", &C::IsolierungParamGrp);
    c.Property(u"KammerVerbindungParam", &C::KammerVerbindungParam);
    c.Property(u"KonsolenParam", &C::KonsolenParam);
    c.Property(u"RundrohrParamGrp", &C::RundrohrParamGrp);
    c.Property(u"StutzenParamGrp", &C::StutzenParamGrp);
    c.Property(u"TypQParam", &C::TypQParam);
    c.Property(u"ZugankerParam", &C::ZugankerParam);
    // The name has no field behind it: GetName returns a constant, so nothing is stored for it.
    c.Property(u"Name", &C::GetName);
}

// The units with the parameter node types go first and the group last, since its registration
// refers to fields that point to those types.
void RegisterTypesOfTDB40ParamGrp()
{
    RegisterTypesOfTDB40Param();
    RegisterTypesOfTDB40ParamValues();
    RegisterTypesOfTDB40ParamBohrung();
    RegisterTypesOfTDB40ParamRundrohr();
    RegisterTypesOfTDB40ParamIsolierung();
    TypeOf<TTDB40ParamGrp>();
}

} // namespace tdb40
