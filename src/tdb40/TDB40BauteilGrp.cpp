/*
 * Builds a fixed tree in two levels: TTDBBauteilGrp owns three material groups and
 * m_bauteilZugabe, and each material group owns its own set of part groups. Parents create their
 * children in the constructor, return them by index through GetItem and free them in the
 * destructor. Work on the whole tree starts at TTDBBauteilGrp and fans out: an import is forwarded
 * level by level, and IterateBauteil walks the material groups and hands their parts to a
 * callback. A new child has to be entered in the constructor, destructor, GetItem and registration
 * block of its group.
 */
#include "tdb40/TDB40BauteilGrp.h"

#include "nlib/core/RttiRegistration.h"
#include "tdb40/bauteil/TDB40BauteilAttr.h"
#include "tdb40/bauteil/TDB40BauteilDivers.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenGrp.h"
#include "tdb40/bauteil/TDB40BauteilFlanschGrp.h"
#include "tdb40/bauteil/TDB40BauteilIsolierungGrp.h"
#include "tdb40/bauteil/TDB40BauteilKonsoleGrp.h"
#include "tdb40/bauteil/TDB40BauteilProfilGrp.h"
#include "tdb40/bauteil/TDB40BauteilRohrGrp.h"
#include "tdb40/bauteil/TDB40BauteilRohrformteilGrp.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGrp.h"
#include "tdb40/bauteil/TDB40BauteilVerschraubung.h"
#include "tdb40/bauteil/TDB40BauteilVerteilerkoerper.h"
#include "tdb40/bauteil/TDB40BauteilZubehoerGrp.h"
#include "tdb40/bauteil/TDB40BauteilZugabe.h"
#include "tdb40/types/TDB30Import.h"

#include <utility>

using namespace nlib;

namespace tdb40 {

using detail::Free;

// --- TStahlBauteilGrp -------------------------------------------------------------------------

TStahlBauteilGrp::TStahlBauteilGrp(TNLCustomNode* parent) : TCustomWSGrp(parent, TWerkstoffTyp::wsStahl)
{
    // Here the creation order equals the child order of GetItem. While these lines run, the later
    // members do not yet point to their nodes, so a child's constructor cannot rely on finding its
    // siblings through the parent.
    m_endbodenGrp = new TBauEndbodenGrp(this);
    m_konsoleAufnahmeGrp = new TBauKonsoleGrp(this);
    m_profilGrp = new TBauProfilGrp(this);
    m_rohrGrp = new TBauStahlRohrGrp(this);
    m_rohrFormteileGrp = new TBauStahlRohrformteilGrp(this);
    m_diversGrp = new TBauDiversGrp(this);
    m_stutzenGrp = new TBauStahlStutzenGrp(this);
    m_flanschGrp = new TBauFlanschGrp(this);
    m_verteilerkoerperGrp = new TBauVerteilerkoerperGrp(this);
    m_zubehoerGrp = new TBauStahlZubehoerGrp(this);
    m_verschraubung = new TBauVerschraubungGrp(this);
}

// The children are freed in the destructor body, while this class's part of the object still
// exists; the base class destructor runs only afterwards.
TStahlBauteilGrp::~TStahlBauteilGrp()
{
    Free(m_endbodenGrp);
    Free(m_konsoleAufnahmeGrp);
    Free(m_profilGrp);
    Free(m_rohrGrp);
    Free(m_rohrFormteileGrp);
    Free(m_diversGrp);
    Free(m_stutzenGrp);
    Free(m_flanschGrp);
    Free(m_verteilerkoerperGrp);
    Free(m_zubehoerGrp);
    Free(m_verschraubung);
}

// The switch alone fixes the child positions, 0 to 10. Any other index, negative ones included,
// gives nullptr rather than an exception.
TNLCustomNode* TStahlBauteilGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_endbodenGrp;
    case 1: return m_konsoleAufnahmeGrp;
    case 2: return m_profilGrp;
    case 3: return m_rohrGrp;
    case 4: return m_rohrFormteileGrp;
    case 5: return m_diversGrp;
    case 6: return m_stutzenGrp;
    case 7: return m_flanschGrp;
    case 8: return m_verteilerkoerperGrp;
    case 9: return m_zubehoerGrp;
    case 10: return m_verschraubung;
    default: return nullptr;
    }
}

// The order is not the child order: m_konsoleAufnahmeGrp and m_stutzenGrp, children 1 and 6, are
// called last, after the other groups have had their turn. m_zubehoerGrp and m_verschraubung are
// not called.
void TStahlBauteilGrp::TDB30Import(TTDB30ImportHandler& AImportHandler)
{
    m_endbodenGrp->TDB30Import(AImportHandler);
    m_profilGrp->TDB30Import(AImportHandler);
    m_rohrGrp->TDB30Import(AImportHandler);
    m_rohrFormteileGrp->TDB30Import(AImportHandler);
    m_diversGrp->TDB30Import(AImportHandler);
    m_flanschGrp->TDB30Import(AImportHandler);
    m_verteilerkoerperGrp->TDB30Import(AImportHandler);
    m_konsoleAufnahmeGrp->TDB30Import(AImportHandler);
    m_stutzenGrp->TDB30Import(AImportHandler);
}

// --- TEdelStahlBauteilGrp ---------------------------------------------------------------------

TEdelStahlBauteilGrp::TEdelStahlBauteilGrp(TNLCustomNode* parent) : TCustomWSGrp(parent, TWerkstoffTyp::wsEdelstahl)
{
    // Made in the order end caps, profiles, tubes, pipe fittings, miscellaneous, flanges,
    // console holders, nozzle parts, fasteners; the tree shows them in child order.
    m_endbodenGrp = new TBauEndbodenGrp(this);
    m_profilGrp = new TBauProfilGrp(this);
    m_rohrGrp = new TBauEdelstahlRohrGrp(this);
    m_rohrFormteileGrp = new TBauEdelstahlRohrformteilGrp(this);
    m_diversGrp = new TBauDiversGrp(this);
    m_flanschGrp = new TBauFlanschGrp(this);
    // Made seventh but returned as child 1, so creation order must not be taken for the position
    // in the tree.
    m_konsoleAufnahmeGrp = new TBauKonsoleGrp(this);
    m_stutzenGrp = new TBauEdelstahlStutzenGrp(this);
    m_verschraubung = new TBauVerschraubungGrp(this);
}

// Frees in child order, which differs from the creation order above.
TEdelStahlBauteilGrp::~TEdelStahlBauteilGrp()
{
    Free(m_endbodenGrp);
    Free(m_konsoleAufnahmeGrp);
    Free(m_profilGrp);
    Free(m_rohrGrp);
    Free(m_rohrFormteileGrp);
    Free(m_diversGrp);
    Free(m_stutzenGrp);
    Free(m_flanschGrp);
    Free(m_verschraubung);
}

// Positions 0 to 7 match those of TStahlBauteilGrp, but this group has no m_verteilerkoerperGrp
// and no m_zubehoerGrp. m_verschraubung is therefore child 8 here and child 10 there, so an index
// from one group does not carry over to the other.
TNLCustomNode* TEdelStahlBauteilGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_endbodenGrp;
    case 1: return m_konsoleAufnahmeGrp;
    case 2: return m_profilGrp;
    case 3: return m_rohrGrp;
    case 4: return m_rohrFormteileGrp;
    case 5: return m_diversGrp;
    case 6: return m_stutzenGrp;
    case 7: return m_flanschGrp;
    case 8: return m_verschraubung;
    default: return nullptr;
    }
}

// Unlike in TStahlBauteilGrp, m_stutzenGrp is called before m_flanschGrp here;
// m_konsoleAufnahmeGrp again comes last. m_verschraubung is not called.
void TEdelStahlBauteilGrp::TDB30Import(TTDB30ImportHandler& AImportHandler)
{
    m_endbodenGrp->TDB30Import(AImportHandler);
    m_profilGrp->TDB30Import(AImportHandler);
    m_rohrGrp->TDB30Import(AImportHandler);
    m_rohrFormteileGrp->TDB30Import(AImportHandler);
    m_diversGrp->TDB30Import(AImportHandler);
    m_stutzenGrp->TDB30Import(AImportHandler);
    m_flanschGrp->TDB30Import(AImportHandler);
    m_konsoleAufnahmeGrp->TDB30Import(AImportHandler);
}

// --- TSonstBauteilGrp -------------------------------------------------------------------------

TSonstBauteilGrp::TSonstBauteilGrp(TNLCustomNode* parent) : TCustomWSGrp(parent, TWerkstoffTyp::wsNone)
{
    // This group is built with TWerkstoffTyp::wsNone and takes the WSNone classes for m_diversGrp
    // and m_zubehoerGrp, where the other two material groups use TBauDiversGrp.
    m_isolierungGrp = new TBauIsolierungGrp(this);
    m_diversGrp = new TBauWSNoneDiversGrp(this);
    m_zubehoerGrp = new TBauWSNoneZubehoerGrp(this);
}

TSonstBauteilGrp::~TSonstBauteilGrp()
{
    Free(m_isolierungGrp);
    Free(m_diversGrp);
    Free(m_zubehoerGrp);
}

TNLCustomNode* TSonstBauteilGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_isolierungGrp;
    case 1: return m_diversGrp;
    case 2: return m_zubehoerGrp;
    default: return nullptr;
    }
}

// m_zubehoerGrp is left out, as in TStahlBauteilGrp.
void TSonstBauteilGrp::TDB30Import(TTDB30ImportHandler& AImportHandler)
{
    m_isolierungGrp->TDB30Import(AImportHandler);
    m_diversGrp->TDB30Import(AImportHandler);
}

// --- TTDBBauteilGrp ---------------------------------------------------------------------------

TTDBBauteilGrp::TTDBBauteilGrp(TNLCustomNode* parent) : TNLCustomNode(parent)
{
    // Each material group creates its own children in its constructor, so the whole fixed tree
    // stands once these four lines have run.
    m_stahlBauteilGrp = new TStahlBauteilGrp(this);
    m_edelStahlBauteilGrp = new TEdelStahlBauteilGrp(this);
    m_sonstBauteilGrp = new TSonstBauteilGrp(this);
    m_bauteilZugabe = new TTDBBauteilZugabe(this);
}

// m_sonstBauteilGrp is freed first and m_bauteilZugabe last, so the material groups are gone
// before m_bauteilZugabe is.
TTDBBauteilGrp::~TTDBBauteilGrp()
{
    Free(m_sonstBauteilGrp);
    Free(m_stahlBauteilGrp);
    Free(m_edelStahlBauteilGrp);
    Free(m_bauteilZugabe);
}

// Child 3 is not a material group: code that loops over all four children also meets
// m_bauteilZugabe, which IterateBauteil leaves out.
TNLCustomNode* TTDBBauteilGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_stahlBauteilGrp;
    case 1: return m_edelStahlBauteilGrp;
    case 2: return m_sonstBauteilGrp;
    case 3: return m_bauteilZugabe;
    default: return nullptr;
    }
}

// Calls ABauteilMethode for the TTDBBauteil nodes reached below the three material groups, taken
// in child order. m_bauteilZugabe is not walked.
void TTDBBauteilGrp::IterateBauteil(const TTDBBauteilMethode& ABauteilMethode)
{
    // Each material group is walked on its own, so an abort there leaves the next one walked.
    const auto visit = [&](TNLCustomNode* node, bool& abort) {
        // Nodes of other types are passed over without a call. The abort flag goes straight
        // through, so the callback can set it for the walk in progress.
        if (auto* bauteil = dynamic_cast<TTDBBauteil*>(node))
            ABauteilMethode(bauteil, abort);
    };
    // The three pointers have different class types, and the braced list needs one common element
    // type; hence the casts to the base class.
    for (TNLCustomNode* grp : {static_cast<TNLCustomNode*>(m_stahlBauteilGrp),
                               static_cast<TNLCustomNode*>(m_edelStahlBauteilGrp),
                               static_cast<TNLCustomNode*>(m_sonstBauteilGrp)})
        grp->IterateNodes(visit, true);
}

// Resets drawing data, prices and their dates in place: texts become empty, numbers and dates 0,
// and the specific price a default TSIValue. The parts themselves stay in the tree. The callback
// leaves its abort argument alone, so it does not cut a walk short.
void TTDBBauteilGrp::PrepareForKORplan()
{
    IterateBauteil([](TTDBBauteil* bauteil, bool&) {
        bauteil->SetZeichnungsNr(QString());
        bauteil->SetZeichnungsIndex(QString());
        bauteil->SetZeichnungsDatum(0);
        bauteil->SetEPreis(0);
        bauteil->SetFPreis(0);
        bauteil->SetPreisDatum(0);
        bauteil->SetSpezifischerPreis(TSIValue());
    });
}

// Runs m_sonstBauteilGrp first although it is child 2, then the groups for wsStahl and
// wsEdelstahl. The same handler is passed through all three, and m_bauteilZugabe takes no part.
void TTDBBauteilGrp::TDB30Import(TTDB30ImportHandler& AImportHandler)
{
    m_sonstBauteilGrp->TDB30Import(AImportHandler);
    m_stahlBauteilGrp->TDB30Import(AImportHandler);
    m_edelStahlBauteilGrp->TDB30Import(AImportHandler);
}

// Picks the StutzenGrp of the matching material group and leaves the search to it, passing the
// remaining arguments on unchanged.
void TTDBBauteilGrp::FillStutzenLaengen(TWerkstoffTyp AWerkstoffTyp, TStutzenTyp AStutzenTyp,
                                        TCustomDimension* ADimension, TNenndruckTyp ANenndruck,
                                        double AAnschlussDurchm, std::vector<double>& ALaengen)
{
    // Cleared before the material is looked at, so that the caller never sees lengths of an
    // earlier call. For a material other than wsStahl and wsEdelstahl, such as wsNone, the result
    // is this empty list.
    ALaengen.clear();
    TBauStutzenGrp* stutzen = nullptr;
    if (AWerkstoffTyp == TWerkstoffTyp::wsStahl)
        stutzen = m_stahlBauteilGrp->StutzenGrp();
    else if (AWerkstoffTyp == TWerkstoffTyp::wsEdelstahl)
        stutzen = m_edelStahlBauteilGrp->StutzenGrp();
    if (stutzen)
        stutzen->FillStutzenLaengen(AStutzenTyp, ADimension, ANenndruck, AAnschlussDurchm, ALaengen);
}

// The eleven IO fields stand in child order, 0 to 10. Field and property names are independent
// strings: m_konsoleAufnahmeGrp is registered as the field FKonsoleAufnahmeGrp but as the property
// KonsoleGrp.
NL_REGISTER_CLASS(TStahlBauteilGrp, "TDB40.BauteilGrp")
{
    using C = TStahlBauteilGrp;
    c.Field(u"FEndbodenGrp", &C::m_endbodenGrp).IO();
    c.Field(u"FKonsoleAufnahmeGrp", &C::m_konsoleAufnahmeGrp).IO();
    c.Field(u"FProfilGrp", &C::m_profilGrp).IO();
    c.Field(u"FRohrGrp", &C::m_rohrGrp).IO();
    c.Field(u"FRohrFormteileGrp", &C::m_rohrFormteileGrp).IO();
    c.Field(u"FDiversGrp", &C::m_diversGrp).IO();
    c.Field(u"FStutzenGrp", &C::m_stutzenGrp).IO();
    c.Field(u"FFlanschGrp", &C::m_flanschGrp).IO();
    c.Field(u"FVerteilerkoerperGrp", &C::m_verteilerkoerperGrp).IO();
    c.Field(u"FZubehoerGrp", &C::m_zubehoerGrp).IO();
    c.Field(u"FVerschraubung", &C::m_verschraubung).IO();
    c.Property(u"EndbodenGrp", &C::EndbodenGrp);
    c.Property(u"KonsoleGrp", &C::KonsoleGrp);
    c.Property(u"ProfilGrp", &C::ProfilGrp);
    c.Property(u"RohrGrp", &C::RohrGrp);
    c.Property(u"RohrFormteileGrp", &C::RohrFormteileGrp);
    c.Property(u"DiversGrp", &C::DiversGrp);
    c.Property(u"StutzenGrp", &C::StutzenGrp);
    c.Property(u"FlanschGrp", &C::FlanschGrp);
    c.Property(u"VerteilerkoerperGrp", &C::VerteilerkoerperGrp);
    c.Property(u"ZubehoerGrp", &C::ZubehoerGrp);
    c.Property(u"Verschraubung", &C::Verschraubung);
}

// The field names equal those of TStahlBauteilGrp, less FVerteilerkoerperGrp and FZubehoerGrp, the
// two children this class does not have.
NL_REGISTER_CLASS(TEdelStahlBauteilGrp, "TDB40.BauteilGrp")
{
    using C = TEdelStahlBauteilGrp;
    c.Field(u"FEndbodenGrp", &C::m_endbodenGrp).IO();
    c.Field(u"FKonsoleAufnahmeGrp", &C::m_konsoleAufnahmeGrp).IO();
    c.Field(u"FProfilGrp", &C::m_profilGrp).IO();
    c.Field(u"FRohrGrp", &C::m_rohrGrp).IO();
    c.Field(u"FRohrFormteileGrp", &C::m_rohrFormteileGrp).IO();
    c.Field(u"FDiversGrp", &C::m_diversGrp).IO();
    c.Field(u"FStutzenGrp", &C::m_stutzenGrp).IO();
    c.Field(u"FFlanschGrp", &C::m_flanschGrp).IO();
    c.Field(u"FVerschraubung", &C::m_verschraubung).IO();
    c.Property(u"EndbodenGrp", &C::EndbodenGrp);
    c.Property(u"KonsoleGrp", &C::KonsoleGrp);
    c.Property(u"ProfilGrp", &C::ProfilGrp);
    c.Property(u"RohrGrp", &C::RohrGrp);
    c.Property(u"RohrFormteileGrp", &C::RohrFormteileGrp);
    c.Property(u"DiversGrp", &C::DiversGrp);
    c.Property(u"StutzenGrp", &C::StutzenGrp);
    c.Property(u"FlanschGrp", &C::FlanschGrp);
    c.Property(u"Verschraubung", &C::Verschraubung);
}

NL_REGISTER_CLASS(TSonstBauteilGrp, "TDB40.BauteilGrp")
{
    using C = TSonstBauteilGrp;
    // FZubehoerGrp is an IO field like the other two, although TDB30Import does not fill it.
    c.Field(u"FIsolierungGrp", &C::m_isolierungGrp).IO();
    c.Field(u"FDiversGrp", &C::m_diversGrp).IO();
    c.Field(u"FZubehoerGrp", &C::m_zubehoerGrp).IO();
    c.Property(u"IsolierungGrp", &C::IsolierungGrp);
    c.Property(u"DiversGrp", &C::DiversGrp);
    c.Property(u"ZubehoerGrp", &C::ZubehoerGrp);
}

NL_REGISTER_CLASS(TTDBBauteilGrp, "TDB40.BauteilGrp")
{
    using C = TTDBBauteilGrp;
    c.Field(u"FStahlBauteilGrp", &C::m_stahlBauteilGrp).IO();
    c.Field(u"FEdelStahlBauteilGrp", &C::m_edelStahlBauteilGrp).IO();
    c.Field(u"FSonstBauteilGrp", &C::m_sonstBauteilGrp).IO();
    // Marked IO like the material groups, even though the import and IterateBauteil skip this
    // node.
    c.Field(u"FBauteilZugabe", &C::m_bauteilZugabe).IO();
    c.Property(u"StahlBauteilGrp", &C::StahlBauteilGrp);
    c.Property(u"EdelStahlBauteilGrp", &C::EdelStahlBauteilGrp);
    c.Property(u"SonstBauteilGrp", &C::SonstBauteilGrp);
    c.Property(u"BauteilZugabe", &C::BauteilZugabe);
}

// Calls TypeOf once for each of the four classes that have a registration block above, the part
// groups' parents first and TTDBBauteilGrp last.
void RegisterTypesOfTDB40BauteilGrp()
{
    TypeOf<TStahlBauteilGrp>();
    TypeOf<TEdelStahlBauteilGrp>();
    TypeOf<TSonstBauteilGrp>();
    TypeOf<TTDBBauteilGrp>();
}

} // namespace tdb40
