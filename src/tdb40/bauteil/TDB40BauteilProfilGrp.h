#pragma once

#include "tdb40/bauteil/TDB40BauteilCUProfil.h"
#include "tdb40/bauteil/TDB40BauteilVierkantrohr.h"
#include "tdb40/bauteil/TDB40BauteilZwischenblech.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"
#include "nlib/core/TNLOwned.h"

namespace tdb40 {

/// "Profil": the five steel-profile lists of one material branch of the catalogue, created
/// with the group in this order.
class TBauProfilGrp : public TCustomWSGrp {
    NL_OBJECT(TBauProfilGrp, TCustomWSGrp)
public:
    explicit TBauProfilGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TBauProfilGrp() override;

    QString GetName() override { return QStringLiteral("Profil"); }
    int32_t GetCount() const override { return 5; }
    /// The list of index 0..4; none outside.
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    /// Every list from "\Bauteile\<material>\Profil\<list name>"; the handler's first error
    /// ends the import.
    void TDB30Import(TTDB30ImportHandler& AImportHandler);

    TBauCProfilLinkList* CProfilList() const { return m_cProfilList; }
    TBauUProfilLinkList* UProfilList() const { return m_uProfilList; }
    TBauVierkantrohrLinkList* VierkantrohrList() const { return m_vierkantrohrList; }
    TBauWinkelstahlLinkList* WinkelstahlList() const { return m_winkelstahlList; }
    TBauZwischenblechLinkList* ZwischenblechList() const { return m_zwischenblechList; }

private:
    nlib::TNLOwned<TBauCProfilLinkList> m_cProfilList;
    nlib::TNLOwned<TBauUProfilLinkList> m_uProfilList;
    nlib::TNLOwned<TBauVierkantrohrLinkList> m_vierkantrohrList;
    nlib::TNLOwned<TBauWinkelstahlLinkList> m_winkelstahlList;
    nlib::TNLOwned<TBauZwischenblechLinkList> m_zwischenblechList;
};

void RegisterTypesOfTDB40BauteilProfilGrp();

} // namespace tdb40
