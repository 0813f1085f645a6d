#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLOwned.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"
#include "tdb40/types/TDB40Types.h"

#include <QString>

namespace nlib {
class TNLCustomListNode;
}

namespace tdb40 {

class THYSKleinDefLinkList;
class THYSVierkantDefLinkList;
class THYSVierkantMitReinigungDefLinkList;
class THYSRundDefLinkList;
class THYSRundMitReinigungDefLinkList;

/// The separator definitions of one material: one list per separator kind, the lists holding
/// links to definitions in segment 112.
class THYSDefWSGrp : public TCustomWSGrp {
    NL_OBJECT(THYSDefWSGrp, TCustomWSGrp)
public:
    explicit THYSDefWSGrp(nlib::TNLCustomNode* parent = nullptr);
    THYSDefWSGrp(nlib::TNLCustomNode* parent, TWerkstoffTyp werkstoffTyp);
    ~THYSDefWSGrp() override;

    int32_t GetCount() const override { return 5; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    /// The list of the kind's definitions; none for hysNone.
    nlib::TNLCustomListNode* GetHYSDefLinkList(THYSTyp hysTyp) const;
    /// The kinds that can serve the throughput (m³/h), judged in three bands (small; square;
    /// round): a kind belongs when the throughput lies above the smallest throughput of its
    /// band so far (starting at the largest of the bands before) and not above the largest.
    THYSTyps GetValidHYSTypes(double durchsatz) const;
    /// The reduction for the planning program: every definition not offered to it goes (and
    /// with its last reference out of the document).
    void PrepareForKORplan();

    THYSKleinDefLinkList* HYSKleinDefLinkList() const { return m_hysKleinDefLinkList; }
    THYSVierkantDefLinkList* HYSVierkantDefLinkList() const { return m_hysVierkantDefLinkList; }
    THYSVierkantMitReinigungDefLinkList* HYSVierkantMitReinigungDefLinkList() const
    {
        return m_hysVierkantMitReinigungDefLinkList;
    }
    THYSRundDefLinkList* HYSRundDefLinkList() const { return m_hysRundDefLinkList; }
    THYSRundMitReinigungDefLinkList* HYSRundMitReinigungDefLinkList() const { return m_hysRundMitReinigungDefLinkList; }

private:
    nlib::TNLOwned<THYSKleinDefLinkList> m_hysKleinDefLinkList;
    nlib::TNLOwned<THYSVierkantDefLinkList> m_hysVierkantDefLinkList;
    nlib::TNLOwned<THYSVierkantMitReinigungDefLinkList> m_hysVierkantMitReinigungDefLinkList;
    nlib::TNLOwned<THYSRundDefLinkList> m_hysRundDefLinkList;
    nlib::TNLOwned<THYSRundMitReinigungDefLinkList> m_hysRundMitReinigungDefLinkList;
};

/// "HYS": the separator definitions, eighth group of the database root, created and freed by
/// the root: a steel and a stainless material group.
class THYSDefGrp : public nlib::TNLCustomNode {
    NL_OBJECT(THYSDefGrp, nlib::TNLCustomNode)
public:
    explicit THYSDefGrp(nlib::TNLCustomNode* parent = nullptr);
    ~THYSDefGrp() override;

    QString GetName() override { return QStringLiteral("HYS"); }
    int32_t GetCount() const override { return 2; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    /// The group of steel or stainless; none for any other material.
    THYSDefWSGrp* GetHYSGrp(TWerkstoffTyp werkstoffTyp) const;
    /// The largest throughput (m³/h) of the material's definitions offered to the application;
    /// 0 when there is none.
    double GetMaxDurchsatz(TWerkstoffTyp werkstoffTyp, TApplicationTyp applicationTyp) const;
    /// The reduction for the planning program, steel first, then stainless.
    void PrepareForKORplan();

    THYSDefWSGrp* StahlHYSGrp() const { return m_stahlHYSGrp; }
    THYSDefWSGrp* EdelstahlHYSGrp() const { return m_edelstahlHYSGrp; }

private:
    THYSDefWSGrp* m_stahlHYSGrp;
    THYSDefWSGrp* m_edelstahlHYSGrp;
};

void RegisterTypesOfTDB40HYSDefGrp();

} // namespace tdb40
