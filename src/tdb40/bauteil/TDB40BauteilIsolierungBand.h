/*
 * Declares the insulation strap as a component that is no more than three measures, plus the link
 * and list types through which other components and groups hold it. Group and type are fixed by
 * the class, while the titles are built in the source file.
 */
#pragma once

#include "nlib/core/TNLLink.h"
#include "tdb40/bauteil/TDB40Bauteil.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

namespace tdb40 {

/// The strap that holds the insulation shells on the chamber.
class TBauIsoBand : public TTDBBauteil {
    NL_OBJECT(TBauIsoBand, TTDBBauteil)
public:
    using TTDBBauteil::TTDBBauteil;

    Tk40BauteilGruppe GetBauteilGruppe() const override { return Tk40BauteilGruppe::Isolierung; }
    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Iso_IsoBand; }
    QString GetTypTitle() override;
    /// Length and width whole, the thickness with two decimals.
    QString GetMeasurementTitle() override;

    double Breite() const { return m_breite; }
    void SetBreite(double v) { m_breite = v; }
    double Laenge() const { return m_laenge; }
    void SetLaenge(double v) { m_laenge = v; }
    double Dicke() const { return m_dicke; }
    void SetDicke(double v) { m_dicke = v; }

private:
    // All three start at 0, meaning not yet entered. The setters store what they are given; the
    // demand for a value above zero sits in the property registration.
    double m_breite = 0;
    double m_laenge = 0;
    double m_dicke = 0;
};

using TBauIsoBandLink = nlib::TNLLink<TBauIsoBand>;

class TBauIsoBandLinkList : public TCustomWSLinkList<TBauIsoBand> {
    NL_OBJECT(TBauIsoBandLinkList, TCustomWSLinkList<TBauIsoBand>)
public:
    using TCustomWSLinkList<TBauIsoBand>::TCustomWSLinkList;
    QString GetName() override { return QStringLiteral("Band"); }
};

void RegisterTypesOfTDB40BauteilIsolierungBand();

} // namespace tdb40
