#pragma once

#include "tdb40/bauteil/TDB40BauteilAnschweissnippel.h"
#include "tdb40/bauteil/TDB40BauteilRohrBogen.h"
#include "tdb40/bauteil/TDB40BauteilRohrReduzierung.h"
#include "tdb40/bauteil/TDB40BauteilRohrZwischenrohr.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

namespace tdb40 {

/// "Rohrformteile": the pipe fittings every material branch holds: weld-on nipples, bends and
/// concentric reducers, each typed by the group's material.
class TBauRohrformteilGrp : public TCustomWSGrp {
    NL_OBJECT(TBauRohrformteilGrp, TCustomWSGrp)
public:
    /// The bend group, the concentric reducers, the weld-on nipples, in this order.
    explicit TBauRohrformteilGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TBauRohrformteilGrp() override;

    QString GetName() override { return QStringLiteral("Rohrformteile"); }
    int32_t GetCount() const override { return 3; }
    /// The nipples, the bend group, the concentric reducers; none outside.
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    /// The bends, then the concentric reducers from
    /// "\Bauteile\<material>\Rohrformteile\Reduzierung konzentrisch". The nipples are not part
    /// of the legacy export. The handler's first error ends the import.
    virtual void TDB30Import(TTDB30ImportHandler& AImportHandler);

    TBauAnschweissnippelLinkList* AnschweissnippelList() const { return m_anschweissnippelList; }
    TBauBogenGrp* BogenGrp() const { return m_bogenGrp; }
    TBauReduzierungKonzLinkList* ReduzierungKonzList() const { return m_reduzierungKonzList; }

private:
    // In the order of creation.
    TBauBogenGrp* m_bogenGrp;
    TBauReduzierungKonzLinkList* m_reduzierungKonzList;
    TBauAnschweissnippelLinkList* m_anschweissnippelList;
};

/// The pipe fittings of the steel branch: besides the common ones eccentric reducers,
/// sleeves, fixed-length tubes, tees and both kinds of intermediate pipe.
class TBauStahlRohrformteilGrp : public TBauRohrformteilGrp {
    NL_OBJECT(TBauStahlRohrformteilGrp, TBauRohrformteilGrp)
public:
    explicit TBauStahlRohrformteilGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TBauStahlRohrformteilGrp() override;

    int32_t GetCount() const override { return 3 + 6; }
    /// After the common three: eccentric reducers, sleeves, fixed-length tubes, tees,
    /// intermediate pipes, conical intermediate pipes; none outside.
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    /// The common import, then each list from its path below "\Bauteile\Stahl\Rohrformteile\".
    void TDB30Import(TTDB30ImportHandler& AImportHandler) override;

    TBauReduzierungExzLinkList* ReduzierungExzList() const { return m_reduzierungExzList; }
    TBauHuelseLinkList* HuelseList() const { return m_huelseList; }
    TBauRohrFixLinkList* FixRohrList() const { return m_fixRohrList; }
    TBauTStueckLinkList* TStueckList() const { return m_tStueckList; }
    TBauZwischenrohrLinkList* ZwischenrohrList() const { return m_zwischenrohrList; }
    TBauZwischenrohrKonischLinkList* ZwischenrohrKonischList() const { return m_zwischenrohrKonischList; }

private:
    // In the order of creation.
    TBauReduzierungExzLinkList* m_reduzierungExzList;
    TBauHuelseLinkList* m_huelseList;
    TBauZwischenrohrLinkList* m_zwischenrohrList;
    TBauZwischenrohrKonischLinkList* m_zwischenrohrKonischList;
    TBauRohrFixLinkList* m_fixRohrList;
    TBauTStueckLinkList* m_tStueckList;
};

/// The pipe fittings of the stainless branch: besides the common ones eccentric reducers and
/// special bends.
class TBauEdelstahlRohrformteilGrp : public TBauRohrformteilGrp {
    NL_OBJECT(TBauEdelstahlRohrformteilGrp, TBauRohrformteilGrp)
public:
    explicit TBauEdelstahlRohrformteilGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TBauEdelstahlRohrformteilGrp() override;

    int32_t GetCount() const override { return 3 + 2; }
    /// After the common three: eccentric reducers, special bends; none outside.
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    /// The common import, then the special bends from
    /// "\Bauteile\Edelstahl\Rohrformteile\Sonderbogen". The legacy export's stainless
    /// eccentric reducers are not taken over.
    void TDB30Import(TTDB30ImportHandler& AImportHandler) override;

    TBauReduzierungExzLinkList* ReduzierungExzList() const { return m_reduzierungExzList; }
    TBauSonderBogenLinkList* SonderBogenList() const { return m_sonderBogenList; }

private:
    TBauReduzierungExzLinkList* m_reduzierungExzList;
    TBauSonderBogenLinkList* m_sonderBogenList;
};

void RegisterTypesOfTDB40BauteilRohrformteilGrp();

} // namespace tdb40
