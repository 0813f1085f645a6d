#pragma once

#include "tdb40/bauteil/TDB40Bauteil.h"
#include "tdb40/bauteil/TDB40BauteilBlechzuschnitt.h"
#include "tdb40/bauteil/TDB40BauteilFarbe.h"
#include "tdb40/bauteil/TDB40BauteilSchutzkappe.h"
#include "tdb40/bauteil/TDB40BauteilVerschlussStopfen.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

namespace tdb40 {

/// A part without a class of its own, described by its article data alone.
class TBauDivers : public TTDBBauteil {
    NL_OBJECT(TBauDivers, TTDBBauteil)
public:
    using TTDBBauteil::TTDBBauteil;

    Tk40BauteilGruppe GetBauteilGruppe() const override { return Tk40BauteilGruppe::Divers; }
    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Div_Divers; }
    /// The article text on one line: every CR LF pair is dropped, lone CR or LF stay.
    QString GetMeasurementTitle() override;
};

class TBauDiversLinkList : public TCustomWSLinkList<TBauDivers> {
    NL_OBJECT(TBauDiversLinkList, TCustomWSLinkList<TBauDivers>)
public:
    using TCustomWSLinkList<TBauDivers>::TCustomWSLinkList;
    QString GetName() override { return QStringLiteral("Diverses"); }
};

/// "Sonstige" of a steel or stainless-steel part group: closing plugs, miscellaneous parts and
/// sheet-metal blanks.
class TBauDiversGrp : public TCustomWSGrp {
    NL_OBJECT(TBauDiversGrp, TCustomWSGrp)
public:
    explicit TBauDiversGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TBauDiversGrp() override;

    QString GetName() override { return QStringLiteral("Sonstige"); }
    int32_t GetCount() const override { return 3; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    /// From "\Bauteile\<material>\" + "Sonstige\Verschlußstopfen", "Sonstige\Zubehör" and
    /// "Blech\Blechzuschnitt".
    void TDB30Import(TTDB30ImportHandler& AImportHandler);

    TBauVerschlussStopfenLinkList* VerschlussStopfenList() const { return m_verschlussStopfenList; }
    TBauDiversLinkList* DiversList() const { return m_diversList; }
    TBauBlechzuschnittLinkList* BlechzuschnittList() const { return m_blechzuschnittList; }

private:
    TBauVerschlussStopfenLinkList* m_verschlussStopfenList;
    TBauDiversLinkList* m_diversList;
    TBauBlechzuschnittLinkList* m_blechzuschnittList;
};

/// "Sonstige" of the part group without material: paints, protective caps and miscellaneous
/// parts.
class TBauWSNoneDiversGrp : public TCustomWSGrp {
    NL_OBJECT(TBauWSNoneDiversGrp, TCustomWSGrp)
public:
    explicit TBauWSNoneDiversGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TBauWSNoneDiversGrp() override;

    QString GetName() override { return QStringLiteral("Sonstige"); }
    int32_t GetCount() const override { return 3; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    /// From "\Bauteile\Sonstige\Sonstige\" + "Farbe", "Schutzkappe" and "Zubehör".
    void TDB30Import(TTDB30ImportHandler& AImportHandler);

    TBauFarbeLinkList* FarbeList() const { return m_farbeList; }
    TBauSchutzkappeLinkList* SchutzkappeList() const { return m_schutzkappeList; }
    TBauDiversLinkList* DiversList() const { return m_diversList; }

private:
    TBauFarbeLinkList* m_farbeList;
    TBauSchutzkappeLinkList* m_schutzkappeList;
    TBauDiversLinkList* m_diversList;
};

void RegisterTypesOfTDB40BauteilDivers();

} // namespace tdb40
