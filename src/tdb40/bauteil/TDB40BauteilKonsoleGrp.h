#pragma once

#include "tdb40/bauteil/TDB40BauteilKonsole.h"
#include "tdb40/bauteil/TDB40BauteilKonsoleArt.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"
#include "nlib/core/TNLOwned.h"

namespace tdb40 {

/// "Konsolen": the seven lists of consoles and mounts of one material branch of the
/// catalogue, created with the group in index order. The legacy export fills none of them.
class TBauKonsoleGrp : public TCustomWSGrp {
    NL_OBJECT(TBauKonsoleGrp, TCustomWSGrp)
public:
    explicit TBauKonsoleGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TBauKonsoleGrp() override;

    QString GetName() override { return QStringLiteral("Konsolen"); }
    int32_t GetCount() const override { return 7; }
    /// The list of index 0..6; none outside.
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    /// Nothing: consoles and mounts are entered in the catalogue, not taken from the legacy
    /// export.
    void TDB30Import(TTDB30ImportHandler&) {}

    TBauKonsoleSchuhLinkList* KonsoleSchuhList() const { return m_konsoleSchuhList; }
    TBauKonsoleTopfLinkList* KonsoleTopfList() const { return m_konsoleTopfList; }
    TBauHYSStehkonsoleLinkList* HYSStehkonsoleList() const { return m_hysStehkonsoleList; }
    TBauAufnahmeRundrohrLinkList* AufnahmeRundrohrList() const { return m_aufnahmeRundrohrList; }
    TBauStandKonsoleLinkList* StandKonsoleList() const { return m_standKonsoleList; }
    TBauWandKonsoleLinkList* WandKonsoleList() const { return m_wandKonsoleList; }
    TBauWandbefestigungLinkList* WandbefestigungList() const { return m_wandbefestigungList; }

private:
    nlib::TNLOwned<TBauKonsoleSchuhLinkList> m_konsoleSchuhList;
    nlib::TNLOwned<TBauKonsoleTopfLinkList> m_konsoleTopfList;
    nlib::TNLOwned<TBauHYSStehkonsoleLinkList> m_hysStehkonsoleList;
    nlib::TNLOwned<TBauAufnahmeRundrohrLinkList> m_aufnahmeRundrohrList;
    nlib::TNLOwned<TBauStandKonsoleLinkList> m_standKonsoleList;
    nlib::TNLOwned<TBauWandKonsoleLinkList> m_wandKonsoleList;
    nlib::TNLOwned<TBauWandbefestigungLinkList> m_wandbefestigungList;
};

void RegisterTypesOfTDB40BauteilKonsoleGrp();

} // namespace tdb40
