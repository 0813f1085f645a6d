/*
 * Builds the catalogue branch for insulation: a group for square shells, a group for round shells
 * and a list of straps. Each shell group holds four lists in the same fixed order, which its
 * constructor, GetItem and import share. An import starts at the top group, which passes the
 * handler to both shell groups and then reads the straps itself. The groups create their children
 * with themselves as parent and free them in their destructors.
 */
#include "tdb40/bauteil/TDB40BauteilIsolierungGrp.h"

#include "nlib/core/RttiRegistration.h"
#include "tdb40/bauteil/TDB40BauteilAttr.h"

#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

namespace {

using detail::Free;

/// The four shell lists of a form from the legacy paths starting at `first`.
void ImportShells(TTDB30ImportHandler& h, int32_t first, std::initializer_list<TNLCustomListNode*> lists)
{
    // Each list takes the next entry of kPUIsoLegacyPath, counted from first, so the order of the
    // lists must match the order of the table. With first = 4 the third list reads from entry 6.
    // The doubled backslashes are escapes; the path itself has single ones.
    const QString base = u"\\Bauteile\\Sonstige\\Isolierung\\"_s;
    int32_t i = first;
    for (TNLCustomListNode* list : lists)
        h.Import(list, base + QString::fromUtf16(kPUIsoLegacyPath[i++]));
}

} // namespace

// --- TBauVierkantIsoGrp -----------------------------------------------------------------------

TBauVierkantIsoGrp::TBauVierkantIsoGrp(TNLCustomNode* parent)
    : TCustomWSGrp(parent), m_puIsoMittelstLst(new TBauPUIsoVierkantMittelstLinkList(this)),
      m_puIsoZweiEndbLst(new TBauPUIsoVierkantZweiEndbLinkList(this)),
      m_puIsoEinEndbLst(new TBauPUIsoVierkantEinEndbLinkList(this)),
      m_puIsoNurEndbLst(new TBauPUIsoVierkantNurEndbLinkList(this))
{
}

TBauVierkantIsoGrp::~TBauVierkantIsoGrp()
{
    // Whatever the constructor creates has to be freed here too, so a fifth list would need a line
    // in both places.
    Free(m_puIsoMittelstLst);
    Free(m_puIsoZweiEndbLst);
    Free(m_puIsoEinEndbLst);
    Free(m_puIsoNurEndbLst);
}

TNLCustomNode* TBauVierkantIsoGrp::GetItem(int32_t index) const
{
    // The index fixes the order in which the lists appear as children. Anything outside 0 to 3,
    // negative values included, gives null, so callers have to check the result.
    switch (index) {
    case 0: return m_puIsoMittelstLst;
    case 1: return m_puIsoZweiEndbLst;
    case 2: return m_puIsoEinEndbLst;
    case 3: return m_puIsoNurEndbLst;
    default: return nullptr;
    }
}

void TBauVierkantIsoGrp::TDB30Import(TTDB30ImportHandler& AImportHandler)
{
    // The square shells use table entries 0 to 3, in the same order as GetItem.
    ImportShells(AImportHandler, 0, {m_puIsoMittelstLst, m_puIsoZweiEndbLst, m_puIsoEinEndbLst, m_puIsoNurEndbLst});
}

// --- TBauRundIsoGrp ---------------------------------------------------------------------------

TBauRundIsoGrp::TBauRundIsoGrp(TNLCustomNode* parent)
    : TCustomWSGrp(parent), m_puIsoMittelstLst(new TBauPUIsoRundMittelstLinkList(this)),
      m_puIsoZweiEndbLst(new TBauPUIsoRundZweiEndbLinkList(this)),
      m_puIsoEinEndbLst(new TBauPUIsoRundEinEndbLinkList(this)),
      m_puIsoNurEndbLst(new TBauPUIsoRundNurEndbLinkList(this))
{
}

TBauRundIsoGrp::~TBauRundIsoGrp()
{
    Free(m_puIsoMittelstLst);
    Free(m_puIsoZweiEndbLst);
    Free(m_puIsoEinEndbLst);
    Free(m_puIsoNurEndbLst);
}

TNLCustomNode* TBauRundIsoGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_puIsoMittelstLst;
    case 1: return m_puIsoZweiEndbLst;
    case 2: return m_puIsoEinEndbLst;
    case 3: return m_puIsoNurEndbLst;
    default: return nullptr;
    }
}

void TBauRundIsoGrp::TDB30Import(TTDB30ImportHandler& AImportHandler)
{
    // The round shells follow on with entries 4 to 7. Adding a path for the square shells would
    // shift this start value.
    ImportShells(AImportHandler, 4, {m_puIsoMittelstLst, m_puIsoZweiEndbLst, m_puIsoEinEndbLst, m_puIsoNurEndbLst});
}

// --- TBauIsolierungGrp ------------------------------------------------------------------------

TBauIsolierungGrp::TBauIsolierungGrp(TNLCustomNode* parent)
    : TCustomWSGrp(parent), m_vierkantIsoGrp(new TBauVierkantIsoGrp(this)), m_rundIsoGrp(new TBauRundIsoGrp(this)),
      m_bandLst(new TBauIsoBandLinkList(this))
{
}

TBauIsolierungGrp::~TBauIsolierungGrp()
{
    // Freeing a shell group runs its destructor, which in turn frees its four lists, so only the
    // direct children are named here.
    Free(m_vierkantIsoGrp);
    Free(m_rundIsoGrp);
    Free(m_bandLst);
}

TNLCustomNode* TBauIsolierungGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_vierkantIsoGrp;
    case 1: return m_rundIsoGrp;
    case 2: return m_bandLst;
    default: return nullptr;
    }
}

void TBauIsolierungGrp::TDB30Import(TTDB30ImportHandler& AImportHandler)
{
    // The shell groups get no path, as ImportShells puts theirs together from the table. The
    // straps have a single list, so their full path is written out here.
    m_vierkantIsoGrp->TDB30Import(AImportHandler);
    m_rundIsoGrp->TDB30Import(AImportHandler);
    AImportHandler.Import(m_bandLst, u"\\Bauteile\\Sonstige\\Isolierung\\Band"_s);
}

// --- registration -----------------------------------------------------------------------------

#define KP7_PU_ISO_GRP(C)                                                                         \
    c.Field(u"FPUIsoMittelstLst", &C::m_puIsoMittelstLst).IO();                                   \
    c.Field(u"FPUIsoZweiEndbLst", &C::m_puIsoZweiEndbLst).IO();                                   \
    c.Field(u"FPUIsoEinEndbLst", &C::m_puIsoEinEndbLst).IO();                                     \
    c.Field(u"FPUIsoNurEndbLst", &C::m_puIsoNurEndbLst).IO();                                     \
    c.Property(u"PUIsoMittelstLst", &C::PUIsoMittelstLst);                                        \
    c.Property(u"PUIsoZweiEndbLst", &C::PUIsoZweiEndbLst);                                        \
    c.Property(u"PUIsoEinEndbLst", &C::PUIsoEinEndbLst);                                          \
    c.Property(u"PUIsoNurEndbLst", &C::PUIsoNurEndbLst);

// Both shell groups go through one macro, which works only while their members and getters carry
// the same names. A list added to just one of them would need its own registration outside the
// macro.
NL_REGISTER_CLASS(TBauVierkantIsoGrp, "TDB40.Bauteil.IsolierungGrp") { KP7_PU_ISO_GRP(TBauVierkantIsoGrp) }
NL_REGISTER_CLASS(TBauRundIsoGrp, "TDB40.Bauteil.IsolierungGrp") { KP7_PU_ISO_GRP(TBauRundIsoGrp) }

#undef KP7_PU_ISO_GRP

NL_REGISTER_CLASS(TBauIsolierungGrp, "TDB40.Bauteil.IsolierungGrp")
{
    using C = TBauIsolierungGrp;
    c.Field(u"FVierkantIsoGrp", &C::m_vierkantIsoGrp).IO();
    c.Field(u"FRundIsoGrp", &C::m_rundIsoGrp).IO();
    c.Field(u"FBandLst", &C::m_bandLst).IO();
    // The children are offered through getters only: their contents can change, but the group
    // keeps the same objects.
    c.Property(u"VierkantIsoGrp", &C::VierkantIsoGrp);
    c.Property(u"RundIsoGrp", &C::RundIsoGrp);
    c.Property(u"BandLst", &C::BandLst);
}

void RegisterTypesOfTDB40BauteilIsolierungGrp()
{
    TypeOf<TBauVierkantIsoGrp>();
    TypeOf<TBauRundIsoGrp>();
    TypeOf<TBauIsolierungGrp>();
}

} // namespace tdb40
