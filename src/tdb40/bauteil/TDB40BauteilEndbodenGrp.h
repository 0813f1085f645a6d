#pragma once

#include "tdb40/bauteil/TDB40BauteilEndbodenStandard.h"
#include "tdb40/bauteil/TDB40BauteilFlachgewoelbt.h"
#include "tdb40/bauteil/TDB40BauteilKloepperboden.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"
#include "nlib/core/TNLOwned.h"

namespace tdb40 {

/// "Endboden": the end caps of one material branch of the catalogue in eleven lists, one per
/// end-cap kind, created with the group in kind order.
class TBauEndbodenGrp : public TCustomWSGrp {
    NL_OBJECT(TBauEndbodenGrp, TCustomWSGrp)
public:
    explicit TBauEndbodenGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TBauEndbodenGrp() override;

    QString GetName() override { return QStringLiteral("Endboden"); }
    int32_t GetCount() const override { return 11; }
    /// The list of index 0..10; none outside.
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    /// Every list from the entries under "\Bauteile\<material>\Endboden\<list path>"; the
    /// torispherical and the flat-domed heads share one path and are told apart by
    /// "RundEndbTyp" ("0", "1"). The handler's first error ends the import.
    void TDB30Import(TTDB30ImportHandler& importHandler);

    TBauEndbodenLinkList* EinkList() const { return m_einkList; }
    TBauEndbodenLinkList* DKGanzList() const { return m_dkGanzList; }
    TBauEndbodenLinkList* DKVLList() const { return m_dkVLList; }
    TBauEndbodenLinkList* DKRLList() const { return m_dkRLList; }
    TBauEndbodenLinkList* DKVerschlVLList() const { return m_dkVerschlVLList; }
    TBauEndbodenLinkList* DKVerschlRLList() const { return m_dkVerschlRLList; }
    TBauEndbodenLinkList* TypQList() const { return m_typQList; }
    TBauKloepperbLinkList* KloepperbList() const { return m_kloepperbList; }
    TBauFlachgewLinkList* FlachgewList() const { return m_flachgewList; }
    TBauEndbodenLinkList* HYSEndbList() const { return m_hysEndbList; }
    TBauHYSPrallblLinkList* HYSPrallblList() const { return m_hysPrallblList; }

private:
    nlib::TNLOwned<TBauEndbodenLinkList> m_einkList;
    nlib::TNLOwned<TBauEndbodenLinkList> m_dkGanzList;
    nlib::TNLOwned<TBauEndbodenLinkList> m_dkVLList;
    nlib::TNLOwned<TBauEndbodenLinkList> m_dkRLList;
    nlib::TNLOwned<TBauEndbodenLinkList> m_dkVerschlVLList;
    nlib::TNLOwned<TBauEndbodenLinkList> m_dkVerschlRLList;
    nlib::TNLOwned<TBauEndbodenLinkList> m_typQList;
    nlib::TNLOwned<TBauKloepperbLinkList> m_kloepperbList;
    nlib::TNLOwned<TBauFlachgewLinkList> m_flachgewList;
    nlib::TNLOwned<TBauEndbodenLinkList> m_hysEndbList;
    nlib::TNLOwned<TBauHYSPrallblLinkList> m_hysPrallblList;
};

void RegisterTypesOfTDB40BauteilEndbodenGrp();

} // namespace tdb40
