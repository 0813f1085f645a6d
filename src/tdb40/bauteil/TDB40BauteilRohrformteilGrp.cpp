/*
 * Gathers the pipe fittings of one material branch as child nodes. The base group creates three
 * children, and the steel and stainless groups add their own lists behind them. Lookup by index
 * starts in the derived group and falls through to the base for positions it does not know. The
 * import runs the other way: the common part first, then the derived group's lists, with one
 * handler passed through all of them. Registration names the child pointers for streaming and
 * offers them as read-only properties.
 */
#include "tdb40/bauteil/TDB40BauteilRohrformteilGrp.h"

#include "nlib/core/RttiRegistration.h"
#include "tdb40/bauteil/TDB40BauteilAttr.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/util/Format.h"

#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

using detail::Free;

// --- TBauRohrformteilGrp ----------------------------------------------------------------------

TBauRohrformteilGrp::TBauRohrformteilGrp(TNLCustomNode* parent)
    : TCustomWSGrp(parent), m_bogenGrp(new TBauBogenGrp(this)), m_reduzierungKonzList(new TBauReduzierungKonzLinkList(this)),
      m_anschweissnippelList(new TBauAnschweissnippelLinkList(this))
{
}

// The members are raw pointers, so they are released by hand. A derived group's destructor has
// already run at this point, so its own lists go before these three.
TBauRohrformteilGrp::~TBauRohrformteilGrp()
{
    Free(m_bogenGrp);
    Free(m_reduzierungKonzList);
    Free(m_anschweissnippelList);
}

// The positions do not follow the order of creation: the nipples are created last but stand at 0.
// Derived groups end up here for each index they do not handle, so a negative or too large index
// gives nullptr for them as well. A change of the positions must keep in step with GetCount and
// with the derived groups, which start at 3.
TNLCustomNode* TBauRohrformteilGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_anschweissnippelList;
    case 1: return m_bogenGrp;
    case 2: return m_reduzierungKonzList;
    default: return nullptr;
    }
}

void TBauRohrformteilGrp::TDB30Import(TTDB30ImportHandler& AImportHandler)
{
    m_bogenGrp->TDB30Import(AImportHandler);
    // The branch folder comes from the group's material, so one import serves each branch: the
    // text "Stahl" gives "\Bauteile\Stahl\Rohrformteile\", to which the list's folder name is
    // added.
    const QString prefix = Format(u"\\Bauteile\\%s\\Rohrformteile\\", {WerkstoffTypText(WerkstoffTyp())});
    AImportHandler.Import(m_reduzierungKonzList, prefix + u"Reduzierung konzentrisch"_s);
}

// --- TBauStahlRohrformteilGrp -----------------------------------------------------------------

TBauStahlRohrformteilGrp::TBauStahlRohrformteilGrp(TNLCustomNode* parent)
    : TBauRohrformteilGrp(parent), m_reduzierungExzList(new TBauReduzierungExzLinkList(this)),
      m_huelseList(new TBauHuelseLinkList(this)), m_zwischenrohrList(new TBauZwischenrohrLinkList(this)),
      m_zwischenrohrKonischList(new TBauZwischenrohrKonischLinkList(this)), m_fixRohrList(new TBauRohrFixLinkList(this)),
      m_tStueckList(new TBauTStueckLinkList(this))
{
}

// Frees only the six lists this class adds; the three common children follow in the base
// destructor.
TBauStahlRohrformteilGrp::~TBauStahlRohrformteilGrp()
{
    Free(m_reduzierungExzList);
    Free(m_huelseList);
    Free(m_zwischenrohrList);
    Free(m_zwischenrohrKonischList);
    Free(m_fixRohrList);
    Free(m_tStueckList);
}

// Indices 3 to 8 belong to this class. Index 2 falls through to the base and gives the concentric
// reducers; index 9 falls through too and gives nullptr. The fixed-length tubes and tees stand
// before the intermediate pipes, although they are created after them.
TNLCustomNode* TBauStahlRohrformteilGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 3: return m_reduzierungExzList;
    case 4: return m_huelseList;
    case 5: return m_fixRohrList;
    case 6: return m_tStueckList;
    case 7: return m_zwischenrohrList;
    case 8: return m_zwischenrohrKonischList;
    default: return TBauRohrformteilGrp::GetItem(index);
    }
}

void TBauStahlRohrformteilGrp::TDB30Import(TTDB30ImportHandler& AImportHandler)
{
    TBauRohrformteilGrp::TDB30Import(AImportHandler);
    // The branch is written out here, while the base import derives it from the material. The
    // folder names, umlauts included, are the lookup paths handed to the handler, so they are data
    // and not captions to be reworded.
    const QString base = u"\\Bauteile\\Stahl\\Rohrformteile\\"_s;
    AImportHandler.Import(m_reduzierungExzList, base + u"Reduzierung exzentrisch"_s);
    AImportHandler.Import(m_huelseList, base + u"Hülse"_s);
    AImportHandler.Import(m_zwischenrohrList, base + u"Zwischenrohr"_s);
    AImportHandler.Import(m_zwischenrohrKonischList, base + u"Zwischenrohr konisch"_s);
    AImportHandler.Import(m_fixRohrList, base + u"Rohr mit Fixlänge"_s);
    AImportHandler.Import(m_tStueckList, base + u"T-Stück"_s);
}

// --- TBauEdelstahlRohrformteilGrp -------------------------------------------------------------

TBauEdelstahlRohrformteilGrp::TBauEdelstahlRohrformteilGrp(TNLCustomNode* parent)
    : TBauRohrformteilGrp(parent), m_reduzierungExzList(new TBauReduzierungExzLinkList(this)),
      m_sonderBogenList(new TBauSonderBogenLinkList(this))
{
}

TBauEdelstahlRohrformteilGrp::~TBauEdelstahlRohrformteilGrp()
{
    Free(m_reduzierungExzList);
    Free(m_sonderBogenList);
}

// Positions from 3 on are specific to the branch: 4 means the special bends here but the sleeves
// in the steel group. Code that handles both groups cannot rely on a fixed index beyond the common
// three.
TNLCustomNode* TBauEdelstahlRohrformteilGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 3: return m_reduzierungExzList;
    case 4: return m_sonderBogenList;
    default: return TBauRohrformteilGrp::GetItem(index);
    }
}

void TBauEdelstahlRohrformteilGrp::TDB30Import(TTDB30ImportHandler& AImportHandler)
{
    TBauRohrformteilGrp::TDB30Import(AImportHandler);
    AImportHandler.Import(m_sonderBogenList, u"\\Bauteile\\Edelstahl\\Rohrformteile\\Sonderbogen"_s);
}

// --- registration -----------------------------------------------------------------------------

NL_REGISTER_CLASS(TBauRohrformteilGrp, "TDB40.Bauteil.RohrformteilGrp")
{
    using C = TBauRohrformteilGrp;
    // The registered name is a string of its own, so renaming the C++ member leaves it unchanged,
    // while editing the string changes the name the field is streamed under.
    c.Field(u"FAnschweissnippelList", &C::m_anschweissnippelList).IO();
    c.Field(u"FBogenGrp", &C::m_bogenGrp).IO();
    c.Field(u"FReduzierungKonzList", &C::m_reduzierungKonzList).IO();
    // Registered with a getter alone: the property gives access to the list, but the list object
    // cannot be exchanged through it.
    c.Property(u"AnschweissnippelList", &C::AnschweissnippelList).Attr<ReadOnlyAttribute>();
    c.Property(u"BogenGrp", &C::BogenGrp).Attr<ReadOnlyAttribute>();
    c.Property(u"ReduzierungKonzList", &C::ReduzierungKonzList).Attr<ReadOnlyAttribute>();
}

// Only the members added by the steel group appear here; the common three are registered with the
// base class.
NL_REGISTER_CLASS(TBauStahlRohrformteilGrp, "TDB40.Bauteil.RohrformteilGrp")
{
    using C = TBauStahlRohrformteilGrp;
    c.Field(u"FReduzierungExzList", &C::m_reduzierungExzList).IO();
    c.Field(u"FHuelseList", &C::m_huelseList).IO();
    c.Field(u"FFixRohrList", &C::m_fixRohrList).IO();
    c.Field(u"FTStueckList", &C::m_tStueckList).IO();
    c.Field(u"FZwischenrohrList", &C::m_zwischenrohrList).IO();
    c.Field(u"FZwischenrohrKonischList", &C::m_zwischenrohrKonischList).IO();
    c.Property(u"ReduzierungExzList", &C::ReduzierungExzList).Attr<ReadOnlyAttribute>();
    c.Property(u"HuelseList", &C::HuelseList).Attr<ReadOnlyAttribute>();
    c.Property(u"FixRohrList", &C::FixRohrList).Attr<ReadOnlyAttribute>();
    c.Property(u"TStueckList", &C::TStueckList).Attr<ReadOnlyAttribute>();
    c.Property(u"ZwischenrohrList", &C::ZwischenrohrList).Attr<ReadOnlyAttribute>();
    c.Property(u"ZwischenrohrKonischList", &C::ZwischenrohrKonischList).Attr<ReadOnlyAttribute>();
}

NL_REGISTER_CLASS(TBauEdelstahlRohrformteilGrp, "TDB40.Bauteil.RohrformteilGrp")
{
    using C = TBauEdelstahlRohrformteilGrp;
    // The steel group registers the same name for a member of its own. The two classes are
    // siblings, so neither registration covers the other.
    c.Field(u"FReduzierungExzList", &C::m_reduzierungExzList).IO();
    c.Field(u"FSonderBogenList", &C::m_sonderBogenList).IO();
    c.Property(u"ReduzierungExzList", &C::ReduzierungExzList).Attr<ReadOnlyAttribute>();
    c.Property(u"SonderBogenList", &C::SonderBogenList).Attr<ReadOnlyAttribute>();
}

void RegisterTypesOfTDB40BauteilRohrformteilGrp()
{
    TypeOf<TBauRohrformteilGrp>();
    TypeOf<TBauStahlRohrformteilGrp>();
    TypeOf<TBauEdelstahlRohrformteilGrp>();
}

} // namespace tdb40
