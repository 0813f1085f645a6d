#pragma once

#include "tdb40/bauteil/TDB40Bauteil.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

namespace tdb40 {

/// A paint and its yield; the article text names it.
class TBauFarbe : public TTDBBauteil {
    NL_OBJECT(TBauFarbe, TTDBBauteil)
public:
    using TTDBBauteil::TTDBBauteil;

    Tk40BauteilGruppe GetBauteilGruppe() const override { return Tk40BauteilGruppe::Divers; }
    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Div_Farbe; }
    QString GetTypTitle() override;
    QString GetMeasurementTitle() override { return ArtikelText(); }
    /// The master data, then "Einheit" (the unit's ordinal) and "Ergiebigkeit". An ordinal
    /// outside the four units raises and leaves the unit as it was.
    void TDB30Import(TTDB30ImportHandler& importHandler) override;

    TErgiebigkeitUnit Einheit() const { return m_einheit; }
    void SetEinheit(TErgiebigkeitUnit v) { m_einheit = v; }
    double Ergiebigkeit() const { return m_ergiebigkeit; }
    void SetErgiebigkeit(double v) { m_ergiebigkeit = v; }

private:
    TErgiebigkeitUnit m_einheit = TErgiebigkeitUnit::euM2pKG;
    double m_ergiebigkeit = 0;
};

class TBauFarbeLinkList : public TCustomWSLinkList<TBauFarbe> {
    NL_OBJECT(TBauFarbeLinkList, TCustomWSLinkList<TBauFarbe>)
public:
    using TCustomWSLinkList<TBauFarbe>::TCustomWSLinkList;
    QString GetName() override { return QStringLiteral("Farbe"); }
};

void RegisterTypesOfTDB40BauteilFarbe();

} // namespace tdb40
