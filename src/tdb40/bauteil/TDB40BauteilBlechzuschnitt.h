#pragma once

#include "nlib/core/TNLLink.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "tdb40/bauteil/TDB40Bauteil.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

namespace tdb40 {

/// A sheet-metal blank, counted as a part and priced from its specific weight times its
/// specific price.
class TBauBlechzuschnitt : public TTDBBauteil {
    NL_OBJECT(TBauBlechzuschnitt, TTDBBauteil)
public:
    using TTDBBauteil::TTDBBauteil;

    Tk40BauteilGruppe GetBauteilGruppe() const override { return Tk40BauteilGruppe::Divers; }
    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Div_Blechzuschnitt; }
    QString GetTypTitle() override;
    /// Width and height whole, the thickness with one decimal.
    QString GetMeasurementTitle() override;
    TTDBQuantumMode GetQuantumMode() const override { return TTDBQuantumMode::Part; }
    /// SpezifischesGewicht x SpezifischerPreis (kg/m² x €/kg = €/m²).
    nlib::TSIValue GetVKEPreis() const override;
    /// The master data, then "B", "H", "s".
    void TDB30Import(TTDB30ImportHandler& importHandler) override;
    /// The quantity as handed in, not converted.
    nlib::TSIValue GetPreisMenge(const nlib::TSIValue& AMenge) override { return AMenge; }
    /// Quantity x SpezifischesGewicht x SpezifischerPreis, formed even without a price unit.
    nlib::TSIValue GetGesamtPreis(const nlib::TSIValue& AMenge) override;

    double Breite() const { return m_breite; }
    void SetBreite(double v) { m_breite = v; }
    double Hoehe() const { return m_hoehe; }
    void SetHoehe(double v) { m_hoehe = v; }
    double Wandst() const { return m_wandst; }
    void SetWandst(double v) { m_wandst = v; }

private:
    double m_breite = 0;
    double m_hoehe = 0;
    double m_wandst = 0;
};

using TBauBlechzuschnittLink = nlib::TNLLink<TBauBlechzuschnitt>;
using TSVBauBlechzuschnittLink = nlib::TNLLinkSuperValueT<TBauBlechzuschnitt>;
using TSVBauBlechzuschnittEnum = nlib::TNLLinkEnumSuperValueT<TBauBlechzuschnitt>;

class TBauBlechzuschnittLinkList : public TCustomWSLinkList<TBauBlechzuschnitt> {
    NL_OBJECT(TBauBlechzuschnittLinkList, TCustomWSLinkList<TBauBlechzuschnitt>)
public:
    using TCustomWSLinkList<TBauBlechzuschnitt>::TCustomWSLinkList;
    QString GetName() override { return QStringLiteral("Blechzuschnitt"); }
};

void RegisterTypesOfTDB40BauteilBlechzuschnitt();

} // namespace tdb40
