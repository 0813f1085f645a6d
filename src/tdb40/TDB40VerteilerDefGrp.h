#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"
#include "tdb40/types/TDB40Types.h"

#include <QString>

namespace nlib {
class TNLCustomListNode;
}

namespace tdb40 {

class TDoppelkammerDef;
class TDoppelkKesselDef;
class TDoppelkLunoxDef;
class TEinkammerDef;
class TEinkammerFixDef;
class TRundrohrDef;
class TRundrohrQDef;
class TTypQDef;
class TTypQKesselDef;
class TVerSonderKonsoleDefLink;

/// The distributor definitions of one kind in one material group; each list names itself.
#define TDB40_VERTEILER_DEF_LIST(Class, Item)                                                    \
    class Class : public TCustomWSLinkList<Item> {                                               \
        NL_OBJECT(Class, TCustomWSLinkList<Item>)                                                \
    public:                                                                                      \
        using TCustomWSLinkList<Item>::TCustomWSLinkList;                                        \
        QString GetName() override;                                                              \
    };

TDB40_VERTEILER_DEF_LIST(TEinkammerList, TEinkammerDef)
TDB40_VERTEILER_DEF_LIST(TEinkammerFixList, TEinkammerFixDef)
TDB40_VERTEILER_DEF_LIST(TRundList, TRundrohrDef)
TDB40_VERTEILER_DEF_LIST(TRundQList, TRundrohrQDef)
TDB40_VERTEILER_DEF_LIST(TDoppelkammerList, TDoppelkammerDef)
TDB40_VERTEILER_DEF_LIST(TDoppelkKesselList, TDoppelkKesselDef)
TDB40_VERTEILER_DEF_LIST(TDoppelkLunoxList, TDoppelkLunoxDef)
TDB40_VERTEILER_DEF_LIST(TTypQList, TTypQDef)
TDB40_VERTEILER_DEF_LIST(TTypQKesselList, TTypQKesselDef)
#undef TDB40_VERTEILER_DEF_LIST

/// The distributor definitions of one material: one list per kind, the lists holding links to
/// definitions in segment 111, and the material's special console.
///
/// Three orders are kept apart: the stream's (field order), the constructor's, and the tree's
/// (Einkammer, Einkammer fix, Rundrohr, Rundrohr Q, Doppelkammer, LUNOX, Doppelk. Kessel.,
/// Typ Q, TypQ Kessel.). The special-console link is no child.
class TVerteilerDefWSGrp : public TCustomWSGrp {
    NL_OBJECT(TVerteilerDefWSGrp, TCustomWSGrp)
public:
    explicit TVerteilerDefWSGrp(nlib::TNLCustomNode* parent = nullptr);
    TVerteilerDefWSGrp(nlib::TNLCustomNode* parent, TWerkstoffTyp werkstoffTyp);
    ~TVerteilerDefWSGrp() override;

    int32_t GetCount() const override { return 9; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    /// The node setup, then the special console is made when the material has none yet.
    void Setup() override;

    /// The list of the kind's definitions; none for the kinds without one.
    nlib::TNLCustomListNode* GetVerteilerList(TVerteilerTyp verteilerTyp) const;
    /// The reduction for the planning program: every definition not offered to it goes (and
    /// with its last reference out of the document).
    void PrepareForKORplan();

    TEinkammerList* EinkammerList() const { return m_einkammerList; }
    TEinkammerFixList* EinkammerFixList() const { return m_einkammerFixList; }
    TRundList* RundList() const { return m_rundList; }
    TRundQList* RundQList() const { return m_rundQList; }
    TDoppelkammerList* DoppelkammerList() const { return m_doppelkammerList; }
    TDoppelkKesselList* DoppelkKesselList() const { return m_doppelkKesselList; }
    TDoppelkLunoxList* DoppelkLunoxList() const { return m_doppelkLunoxList; }
    TTypQList* TypQList() const { return m_typQList; }
    TTypQKesselList* TypQKesselList() const { return m_typQKesselList; }
    TVerSonderKonsoleDefLink* VerSonderKonsoleDefLink() const { return m_verSonderKonsoleDefLink; }

private:
    TEinkammerList* m_einkammerList;
    TEinkammerFixList* m_einkammerFixList;
    TRundList* m_rundList;
    TRundQList* m_rundQList;
    TDoppelkammerList* m_doppelkammerList;
    TDoppelkKesselList* m_doppelkKesselList;
    TDoppelkLunoxList* m_doppelkLunoxList;
    TTypQList* m_typQList;
    TTypQKesselList* m_typQKesselList;
    TVerSonderKonsoleDefLink* m_verSonderKonsoleDefLink;
};

/// "Verteiler": the distributor definitions, seventh group of the database root, created and
/// freed by the root: a steel and a stainless material group.
class TVerteilerDefGrp : public nlib::TNLCustomNode {
    NL_OBJECT(TVerteilerDefGrp, nlib::TNLCustomNode)
public:
    explicit TVerteilerDefGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TVerteilerDefGrp() override;

    QString GetName() override { return QStringLiteral("Verteiler"); }
    int32_t GetCount() const override { return 2; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    /// The group of steel or stainless; none for any other material.
    TVerteilerDefWSGrp* GetVerteilerDefWSGrp(TWerkstoffTyp werkstoffTyp) const;
    /// The largest throughput (m³/h) for the use and heating-circuit variant that a definition
    /// of the material and kind offered to the application reaches; 0 when there is none.
    double GetMaxDurchsatz(TVerwendung verwendung, TVorekTyp vorekTyp, TWerkstoffTyp werkstoffTyp,
                           TVerteilerTyp verteilerTyp, TApplicationTyp applicationTyp) const;
    /// The reduction for the planning program, steel first, then stainless.
    void PrepareForKORplan();

    TVerteilerDefWSGrp* StahlVerteilerDefGrp() const { return m_stahlVerteilerDefGrp; }
    TVerteilerDefWSGrp* EdelstahlVerteilerDefGrp() const { return m_edelstahlVerteilerDefGrp; }

private:
    TVerteilerDefWSGrp* m_stahlVerteilerDefGrp;
    TVerteilerDefWSGrp* m_edelstahlVerteilerDefGrp;
};

void RegisterTypesOfTDB40VerteilerDefGrp();

} // namespace tdb40
