/*
 * Groups the insulation parts into a small tree of nodes. TBauIsolierungGrp is the top and holds a
 * square group, a round group and the band list, while the two shell groups hold four lists
 * apiece, one per kind of shell. Generic code walks the tree through GetCount and GetItem, and
 * code that knows the kind uses the typed accessors instead. TDB30Import follows the same tree
 * from the top down.
 */
#pragma once

#include "tdb40/bauteil/TDB40BauteilIsolierungBand.h"
#include "tdb40/bauteil/TDB40BauteilIsolierungPU.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

namespace tdb40 {

/// "Rechteck": the four lists of square shells.
class TBauVierkantIsoGrp : public TCustomWSGrp {
    NL_OBJECT(TBauVierkantIsoGrp, TCustomWSGrp)
public:
    explicit TBauVierkantIsoGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TBauVierkantIsoGrp() override;

    QString GetName() override { return QStringLiteral("Rechteck"); }
    // Must agree with the number of indexes GetItem answers, 0 to 3 here. A fifth list needs a new
    // member, a new accessor and a higher count together.
    int32_t GetCount() const override { return 4; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    /// The four lists from "\Bauteile\Sonstige\Isolierung\" + the legacy spelling of the kind.
    void TDB30Import(TTDB30ImportHandler& AImportHandler);

    TBauPUIsoVierkantMittelstLinkList* PUIsoMittelstLst() const { return m_puIsoMittelstLst; }
    TBauPUIsoVierkantZweiEndbLinkList* PUIsoZweiEndbLst() const { return m_puIsoZweiEndbLst; }
    TBauPUIsoVierkantEinEndbLinkList* PUIsoEinEndbLst() const { return m_puIsoEinEndbLst; }
    TBauPUIsoVierkantNurEndbLinkList* PUIsoNurEndbLst() const { return m_puIsoNurEndbLst; }

private:
    // Plain pointers without an initialiser, so the constructor has to set all four before GetItem
    // or an accessor reads them.
    TBauPUIsoVierkantMittelstLinkList* m_puIsoMittelstLst;
    TBauPUIsoVierkantZweiEndbLinkList* m_puIsoZweiEndbLst;
    TBauPUIsoVierkantEinEndbLinkList* m_puIsoEinEndbLst;
    TBauPUIsoVierkantNurEndbLinkList* m_puIsoNurEndbLst;
};

/// "Rund": the four lists of round shells.
class TBauRundIsoGrp : public TCustomWSGrp {
    NL_OBJECT(TBauRundIsoGrp, TCustomWSGrp)
public:
    explicit TBauRundIsoGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TBauRundIsoGrp() override;

    QString GetName() override { return QStringLiteral("Rund"); }
    // Same contract as in the square group: valid indexes run from 0 to 3.
    int32_t GetCount() const override { return 4; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    /// The four lists from "\Bauteile\Sonstige\Isolierung\" + the legacy spelling of the kind.
    void TDB30Import(TTDB30ImportHandler& AImportHandler);

    TBauPUIsoRundMittelstLinkList* PUIsoMittelstLst() const { return m_puIsoMittelstLst; }
    TBauPUIsoRundZweiEndbLinkList* PUIsoZweiEndbLst() const { return m_puIsoZweiEndbLst; }
    TBauPUIsoRundEinEndbLinkList* PUIsoEinEndbLst() const { return m_puIsoEinEndbLst; }
    TBauPUIsoRundNurEndbLinkList* PUIsoNurEndbLst() const { return m_puIsoNurEndbLst; }

private:
    // As in the square group, these hold no usable value until the constructor has set them.
    TBauPUIsoRundMittelstLinkList* m_puIsoMittelstLst;
    TBauPUIsoRundZweiEndbLinkList* m_puIsoZweiEndbLst;
    TBauPUIsoRundEinEndbLinkList* m_puIsoEinEndbLst;
    TBauPUIsoRundNurEndbLinkList* m_puIsoNurEndbLst;
};

/// "Isolierung": the square and the round shells and the bands.
class TBauIsolierungGrp : public TCustomWSGrp {
    NL_OBJECT(TBauIsolierungGrp, TCustomWSGrp)
public:
    explicit TBauIsolierungGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TBauIsolierungGrp() override;

    QString GetName() override { return QStringLiteral("Isolierung"); }
    // Two groups and one list. The children differ in type, which is why GetItem hands them out as
    // the common TNLCustomNode.
    int32_t GetCount() const override { return 3; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    /// The square shells, the round shells, then the bands from
    /// "\Bauteile\Sonstige\Isolierung\Band".
    void TDB30Import(TTDB30ImportHandler& AImportHandler);

    TBauVierkantIsoGrp* VierkantIsoGrp() const { return m_vierkantIsoGrp; }
    TBauRundIsoGrp* RundIsoGrp() const { return m_rundIsoGrp; }
    TBauIsoBandLinkList* BandLst() const { return m_bandLst; }

private:
    TBauVierkantIsoGrp* m_vierkantIsoGrp;
    TBauRundIsoGrp* m_rundIsoGrp;
    // The bands hang directly below this group, with no group of their own in between.
    TBauIsoBandLinkList* m_bandLst;
};

void RegisterTypesOfTDB40BauteilIsolierungGrp();

} // namespace tdb40
