/*
 * Groups the sundry parts into lists, one group for parts under a material type and one for parts
 * without. Each group creates its lists in the constructor with itself as parent, keeps them for
 * its whole life and deletes them in the destructor. GetItem exposes the lists by a fixed index,
 * and the import fills each one from its own catalogue path.
 */
#include "tdb40/bauteil/TDB40BauteilDivers.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/util/Format.h"
#include "tdb40/bauteil/TDB40BauteilAttr.h"
#include "tdb40/grunddaten/TDB40WerkstoffRtti.h"

#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

using detail::Free;

// Works on a local copy, so the article text keeps its line breaks. Only the pair \r\n is removed,
// with nothing put in its place; a lone \n stays.
QString TBauDivers::GetMeasurementTitle()
{
    QString text = ArtikelText();
    text.remove(u"\r\n"_s);
    return text;
}

// --- TBauDiversGrp ----------------------------------------------------------------------------

TBauDiversGrp::TBauDiversGrp(TNLCustomNode* parent)
    : TCustomWSGrp(parent), m_verschlussStopfenList(new TBauVerschlussStopfenLinkList(this)),
      m_diversList(new TBauDiversLinkList(this)), m_blechzuschnittList(new TBauBlechzuschnittLinkList(this))
{
}

// Free clears each field before it deletes the list, so the field never points to a list that is
// being destroyed.
TBauDiversGrp::~TBauDiversGrp()
{
    Free(m_verschlussStopfenList);
    Free(m_diversList);
    Free(m_blechzuschnittList);
}

// Index order matches the order in which the constructor creates the lists; any other index,
// negative ones included, gives nullptr.
TNLCustomNode* TBauDiversGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_verschlussStopfenList;
    case 1: return m_diversList;
    case 2: return m_blechzuschnittList;
    default: return nullptr;
    }
}

// The material type's text forms the second path level, so the type must be set before the import.
// For a text "X" the accessories come from \Bauteile\X\Sonstige\Zubehör.
void TBauDiversGrp::TDB30Import(TTDB30ImportHandler& AImportHandler)
{
    const QString prefix = Format(u"\\Bauteile\\%s\\", {WerkstoffTypText(WerkstoffTyp())});
    AImportHandler.Import(m_verschlussStopfenList, prefix + u"Sonstige\\Verschlußstopfen"_s);
    AImportHandler.Import(m_diversList, prefix + u"Sonstige\\Zubehör"_s);
    // Blanks lie under the branch "Blech", not under "Sonstige" like the other two.
    AImportHandler.Import(m_blechzuschnittList, prefix + u"Blech\\Blechzuschnitt"_s);
}

// --- TBauWSNoneDiversGrp ----------------------------------------------------------------------

TBauWSNoneDiversGrp::TBauWSNoneDiversGrp(TNLCustomNode* parent)
    : TCustomWSGrp(parent), m_farbeList(new TBauFarbeLinkList(this)),
      m_schutzkappeList(new TBauSchutzkappeLinkList(this)), m_diversList(new TBauDiversLinkList(this))
{
}

TBauWSNoneDiversGrp::~TBauWSNoneDiversGrp()
{
    Free(m_farbeList);
    Free(m_schutzkappeList);
    Free(m_diversList);
}

// The accessories are at index 2 here but at index 1 in TBauDiversGrp, so an index is not
// interchangeable between the groups.
TNLCustomNode* TBauWSNoneDiversGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_farbeList;
    case 1: return m_schutzkappeList;
    case 2: return m_diversList;
    default: return nullptr;
    }
}

// The paths are constant because no material type takes part; "Sonstige" stands where the other
// group inserts the type's text.
void TBauWSNoneDiversGrp::TDB30Import(TTDB30ImportHandler& AImportHandler)
{
    AImportHandler.Import(m_farbeList, u"\\Bauteile\\Sonstige\\Sonstige\\Farbe"_s);
    AImportHandler.Import(m_schutzkappeList, u"\\Bauteile\\Sonstige\\Sonstige\\Schutzkappe"_s);
    AImportHandler.Import(m_diversList, u"\\Bauteile\\Sonstige\\Sonstige\\Zubehör"_s);
}

// --- registration -----------------------------------------------------------------------------

NL_REGISTER_CLASS(TBauDivers, "TDB40.Bauteil.Divers") {}
NL_REGISTER_CLASS(TBauDiversLinkList, "TDB40.Bauteil.Divers") {}

NL_REGISTER_CLASS(TBauDiversGrp, "TDB40.Bauteil.Divers")
{
    using C = TBauDiversGrp;
    c.Field(u"FVerschlussStopfenList", &C::m_verschlussStopfenList).IO();
    c.Field(u"FDiversList", &C::m_diversList).IO();
    c.Field(u"FBlechzuschnittList", &C::m_blechzuschnittList).IO();
    // The properties have a getter only: a list can be filled through them but not replaced, which
    // keeps ownership with the group.
    c.Property(u"VerschlussStopfenList", &C::VerschlussStopfenList);
    c.Property(u"DiversList", &C::DiversList);
    c.Property(u"BlechzuschnittList", &C::BlechzuschnittList);
}

NL_REGISTER_CLASS(TBauWSNoneDiversGrp, "TDB40.Bauteil.Divers")
{
    using C = TBauWSNoneDiversGrp;
    c.Field(u"FFarbeList", &C::m_farbeList).IO();
    c.Field(u"FSchutzkappeList", &C::m_schutzkappeList).IO();
    c.Field(u"FDiversList", &C::m_diversList).IO();
    c.Property(u"FarbeList", &C::FarbeList);
    c.Property(u"SchutzkappeList", &C::SchutzkappeList);
    c.Property(u"DiversList", &C::DiversList);
}

void RegisterTypesOfTDB40BauteilDivers()
{
    TypeOf<TBauDivers>();
    TypeOf<TBauDiversLinkList>();
    TypeOf<TBauDiversGrp>();
    TypeOf<TBauWSNoneDiversGrp>();
}

} // namespace tdb40

// Covers TBauDivers alone; the blank's list, for one, is instantiated in its own source file.
NL_INSTANTIATE_LINK_LIST(tdb40::TBauDivers)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauDivers)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauDivers)
