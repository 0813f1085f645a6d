#pragma once

#include "tdb40/bauteil/TDB40BauteilGewindeRohr.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

namespace tdb40 {

/// "Rohr" of the steel group: one list per steel tube kind, in field order.
class TBauStahlRohrGrp : public TCustomWSGrp {
    NL_OBJECT(TBauStahlRohrGrp, TCustomWSGrp)
public:
    explicit TBauStahlRohrGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TBauStahlRohrGrp() override;

    QString GetName() override { return QStringLiteral("Rohr"); }
    int32_t GetCount() const override { return 7; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    /// Each list from its path below "\Bauteile\Stahl\Rohr\", in field order; the first fault
    /// ends the import.
    void TDB30Import(TTDB30ImportHandler& AImportHandler);

    TBauNahtlosStahlRohrLinkList* NahtlStahlrohrList() const { return m_nahtlStahlrohrList; }
    TBauKesselRohrLinkList* KesselrohrList() const { return m_kesselrohrList; }
    TBauStWKesselRohrLinkList* StWKesselrohrList() const { return m_stWKesselrohrList; }
    TBauGewindeRohrLinkList* GewinderohrList() const { return m_gewinderohrList; }
    TBauGeschwStahlRohrLinkList* GeschwStahlrohrList() const { return m_geschwStahlrohrList; }
    TBauSonderRohrLinkList* SonderrohrList() const { return m_sonderrohrList; }
    TBauZugankerLinkList* ZugankerList() const { return m_zugankerList; }

private:
    TBauNahtlosStahlRohrLinkList* m_nahtlStahlrohrList;
    TBauKesselRohrLinkList* m_kesselrohrList;
    TBauStWKesselRohrLinkList* m_stWKesselrohrList;
    TBauGewindeRohrLinkList* m_gewinderohrList;
    TBauGeschwStahlRohrLinkList* m_geschwStahlrohrList;
    TBauSonderRohrLinkList* m_sonderrohrList;
    TBauZugankerLinkList* m_zugankerList;
};

/// "Rohr" of the stainless group: tubes, tubes for thread cutting, press fittings, tie rods.
class TBauEdelstahlRohrGrp : public TCustomWSGrp {
    NL_OBJECT(TBauEdelstahlRohrGrp, TCustomWSGrp)
public:
    explicit TBauEdelstahlRohrGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TBauEdelstahlRohrGrp() override;

    QString GetName() override { return QStringLiteral("Rohr"); }
    int32_t GetCount() const override { return 4; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    /// Each list from its path below "\Bauteile\Edelstahl\Rohr\", in field order; the first
    /// fault ends the import.
    void TDB30Import(TTDB30ImportHandler& AImportHandler);

    TBauEdelstahlRohrLinkList* EdelstahlrohrList() const { return m_edelstahlrohrList; }
    TBauGewindeRohrLinkList* GewinderohrList() const { return m_gewinderohrList; }
    TBauPressfittingLinkList* PressfittingList() const { return m_pressfittingList; }
    TBauZugankerLinkList* ZugankerList() const { return m_zugankerList; }

private:
    TBauEdelstahlRohrLinkList* m_edelstahlrohrList;
    TBauGewindeRohrLinkList* m_gewinderohrList;
    TBauPressfittingLinkList* m_pressfittingList;
    TBauZugankerLinkList* m_zugankerList;
};

void RegisterTypesOfTDB40BauteilRohrGrp();

} // namespace tdb40
