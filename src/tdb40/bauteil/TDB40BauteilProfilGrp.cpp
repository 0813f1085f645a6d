/*
 * Gathers five profile lists under one material group and gives access to them by index or by
 * typed getter. The constructor makes all five with the group as their parent, and the import then
 * fills these existing lists from paths built out of the group's material.
 */
#include "tdb40/bauteil/TDB40BauteilProfilGrp.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/util/Format.h"
#include "tdb40/types/TDB40Constants.h"

#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

TBauProfilGrp::TBauProfilGrp(TNLCustomNode* parent)
    : TCustomWSGrp(parent), m_cProfilList(new TBauCProfilLinkList(this)), m_uProfilList(new TBauUProfilLinkList(this)),
      m_vierkantrohrList(new TBauVierkantrohrLinkList(this)), m_winkelstahlList(new TBauWinkelstahlLinkList(this)),
      m_zwischenblechList(new TBauZwischenblechLinkList(this))
{
}

TBauProfilGrp::~TBauProfilGrp() = default;

// The cases follow the order in which the constructor makes the lists, and their number has to
// agree with GetCount(): a list added here but not counted there would be missed by a loop over
// the count.
TNLCustomNode* TBauProfilGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_cProfilList;
    case 1: return m_uProfilList;
    case 2: return m_vierkantrohrList;
    case 3: return m_winkelstahlList;
    case 4: return m_zwischenblechList;
    default: return nullptr;
    }
}

// The material must be set before this runs, because its text is part of each path. The lists are
// handed over in index order, and the last path element is fixed text here, independent of the
// names the lists give themselves.
void TBauProfilGrp::TDB30Import(TTDB30ImportHandler& AImportHandler)
{
    const QString prefix = Format(u"\\Bauteile\\%s\\Profil\\", {WerkstoffTypText(WerkstoffTyp())});
    AImportHandler.Import(m_cProfilList, prefix + u"C-Profil"_s);
    AImportHandler.Import(m_uProfilList, prefix + u"U-Profil"_s);
    AImportHandler.Import(m_vierkantrohrList, prefix + u"Vierkantrohr"_s);
    AImportHandler.Import(m_winkelstahlList, prefix + u"Winkelstahl"_s);
    AImportHandler.Import(m_zwischenblechList, prefix + u"Zwischenblech"_s);
}

// Each list is entered twice: the owning member as a field, and its getter as a read-only
// property, so the contents can be reached through the property but the list itself is not
// replaced there.
NL_REGISTER_CLASS(TBauProfilGrp, "TDB40.Bauteil.ProfilGrp")
{
    using C = TBauProfilGrp;
    c.Field(u"FCProfilList", &C::m_cProfilList).IO();
    c.Field(u"FUProfilList", &C::m_uProfilList).IO();
    c.Field(u"FVierkantrohrList", &C::m_vierkantrohrList).IO();
    c.Field(u"FWinkelstahlList", &C::m_winkelstahlList).IO();
    c.Field(u"FZwischenblechList", &C::m_zwischenblechList).IO();
    c.Property(u"CProfilList", &C::CProfilList).Attr<ReadOnlyAttribute>();
    c.Property(u"UProfilList", &C::UProfilList).Attr<ReadOnlyAttribute>();
    c.Property(u"VierkantrohrList", &C::VierkantrohrList).Attr<ReadOnlyAttribute>();
    c.Property(u"WinkelstahlList", &C::WinkelstahlList).Attr<ReadOnlyAttribute>();
    c.Property(u"ZwischenblechList", &C::ZwischenblechList).Attr<ReadOnlyAttribute>();
}

void RegisterTypesOfTDB40BauteilProfilGrp() { TypeOf<TBauProfilGrp>(); }

} // namespace tdb40
