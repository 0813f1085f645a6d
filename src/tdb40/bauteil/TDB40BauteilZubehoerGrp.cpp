/*
 * Creates and frees the child nodes of two accessory groups and makes them reachable by position
 * and through the type registration. Each constructor creates its children with the group itself
 * as parent, GetItem hands them out by index, and the registration blocks list them again as
 * fields and properties. The steel group deletes its children by hand, while the group without
 * material leaves that to its owning member. A further steel child therefore has to be added to
 * the constructor, the destructor, GetItem, GetCount and the registration together.
 */
#include "tdb40/bauteil/TDB40BauteilZubehoerGrp.h"

#include "nlib/core/RttiRegistration.h"

#include <utility>

using namespace nlib;

namespace tdb40 {

TBauStahlZubehoerGrp::TBauStahlZubehoerGrp(TNLCustomNode* parent)
    : TBauZubehoerGrp(parent), m_lufttopfList(new TBauLufttopfLinkList(this)),
      m_entleerrinneList(new TBauEntleerrinneLinkList(this)),
      m_halterungEntlRinneList(new TBauHalterungEntlRinneLinkList(this)),
      m_fernoRedStueckList(new TBauFERNORedStueckLinkList(this)),
      m_fernoFlanschStutzenGrp(new TFernoFlanschStutzenGrp(this))
{
}

TBauStahlZubehoerGrp::~TBauStahlZubehoerGrp()
{
    // std::exchange clears the member before the object is deleted, so a GetItem call made during
    // that deletion gets null for this position instead of a half-destroyed node.
    delete std::exchange(m_lufttopfList, nullptr);
    delete std::exchange(m_entleerrinneList, nullptr);
    delete std::exchange(m_halterungEntlRinneList, nullptr);
    delete std::exchange(m_fernoRedStueckList, nullptr);
    delete std::exchange(m_fernoFlanschStutzenGrp, nullptr);
}

TNLCustomNode* TBauStahlZubehoerGrp::GetItem(int32_t index) const
{
    // Position 4 is the last one in use; a negative index or 5 falls through to the default and
    // gives null.
    switch (index) {
    case 0: return m_lufttopfList;
    case 1: return m_entleerrinneList;
    case 2: return m_halterungEntlRinneList;
    case 3: return m_fernoRedStueckList;
    case 4: return m_fernoFlanschStutzenGrp;
    default: return nullptr;
    }
}

TBauWSNoneZubehoerGrp::TBauWSNoneZubehoerGrp(TNLCustomNode* parent)
    : TBauZubehoerGrp(parent), m_bezeichnungsschildList(new TBauBezeichnungsschildLinkList(this))
{
}

TBauWSNoneZubehoerGrp::~TBauWSNoneZubehoerGrp() = default;

TNLCustomNode* TBauWSNoneZubehoerGrp::GetItem(int32_t index) const
{
    return index == 0 ? m_bezeichnungsschildList.Get() : nullptr;
}

NL_REGISTER_CLASS(TBauZubehoerGrp, "TDB40.Bauteil.ZubehoerGrp") {}

NL_REGISTER_CLASS(TBauStahlZubehoerGrp, "TDB40.Bauteil.ZubehoerGrp")
{
    using C = TBauStahlZubehoerGrp;
    // The field gives access to the member itself, whereas the property registered further down
    // goes through the getter and has no setter.
    c.Field(u"FLufttopfList", &C::m_lufttopfList).IO();
    c.Field(u"FEntleerrinneList", &C::m_entleerrinneList).IO();
    c.Field(u"FHalterungEntlRinneList", &C::m_halterungEntlRinneList).IO();
    c.Field(u"FFERNORedStueckList", &C::m_fernoRedStueckList).IO();
    c.Field(u"FFernoFlanschStutzenGrp", &C::m_fernoFlanschStutzenGrp).IO();
    c.Property(u"LufttopfList", &C::LufttopfList);
    c.Property(u"EntleerrinneList", &C::EntleerrinneList);
    c.Property(u"HalterungEntlRinneList", &C::HalterungEntlRinneList);
    c.Property(u"FERNORedStueckList", &C::FERNORedStueckList);
    c.Property(u"FernoFlanschStutzenGrp", &C::FernoFlanschStutzenGrp);
}

NL_REGISTER_CLASS(TBauWSNoneZubehoerGrp, "TDB40.Bauteil.ZubehoerGrp")
{
    using C = TBauWSNoneZubehoerGrp;
    c.Field(u"FBezeichnungsschildList", &C::m_bezeichnungsschildList).IO();
    c.Property(u"BezeichnungsschildList", &C::BezeichnungsschildList);
}

void RegisterTypesOfTDB40BauteilZubehoerGrp()
{
    TypeOf<TBauZubehoerGrp>();
    TypeOf<TBauStahlZubehoerGrp>();
    TypeOf<TBauWSNoneZubehoerGrp>();
}

} // namespace tdb40
