/*
 * Declares the closing plug and the link list that holds such plugs for a material. Total and
 * thread length are stored and the head length is their difference, so changing either one shifts
 * the head, while setting the head rewrites the thread length.
 */
#pragma once

#include "tdb40/bauteil/TDB40Bauteil.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

namespace tdb40 {

/// A threaded closing plug: the head is what the total length leaves of the thread.
class TBauVerschlussStopfen : public TTDBBauteil {
    NL_OBJECT(TBauVerschlussStopfen, TTDBBauteil)
public:
    using TTDBBauteil::TTDBBauteil;

    Tk40BauteilGruppe GetBauteilGruppe() const override { return Tk40BauteilGruppe::Divers; }
    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Div_VerschlussStopfen; }
    QString GetTypTitle() override;
    /// Thread diameter and total length.
    QString GetMeasurementTitle() override;
    /// The master data, then "Dg", "Dk", "Sa", "L", "Lg".
    void TDB30Import(TTDB30ImportHandler& importHandler) override;

    double GewindeDurchmesser() const { return m_gewindeDurchmesser; }
    void SetGewindeDurchmesser(double v) { m_gewindeDurchmesser = v; }
    double KopfDurchmesser() const { return m_kopfDurchmesser; }
    void SetKopfDurchmesser(double v) { m_kopfDurchmesser = v; }
    double Schluesselweite() const { return m_schluesselweite; }
    void SetSchluesselweite(double v) { m_schluesselweite = v; }
    double GesamtLaenge() const { return m_gesamtLaenge; }
    // Leaves the thread length alone, so the head takes up the change: with a thread of 28, going
    // from 40 to 50 lengthens the head from 12 to 22. Set this before the head length: on a new
    // plug SetKopfLaenge(12) stores a thread of -12, and a later total of 40 gives a head of 52.
    void SetGesamtLaenge(double v) { m_gesamtLaenge = v; }
    double GewindeLaenge() const { return m_gewindeLaenge; }
    void SetGewindeLaenge(double v) { m_gewindeLaenge = v; }
    // Not clamped: a thread longer than the plug gives a negative head.
    double KopfLaenge() const { return m_gesamtLaenge - m_gewindeLaenge; }
    /// Moves the thread's end; the total length stays.
    void SetKopfLaenge(double v) { m_gewindeLaenge = m_gesamtLaenge - v; }

private:
    // A new plug starts with zeros, which fail the greater-zero condition until the measures are
    // entered or imported.
    double m_gewindeDurchmesser = 0;
    double m_kopfDurchmesser = 0;
    double m_schluesselweite = 0;
    double m_gesamtLaenge = 0;
    double m_gewindeLaenge = 0;
};

class TBauVerschlussStopfenLinkList : public TCustomWSLinkList<TBauVerschlussStopfen> {
    NL_OBJECT(TBauVerschlussStopfenLinkList, TCustomWSLinkList<TBauVerschlussStopfen>)
public:
    using TCustomWSLinkList<TBauVerschlussStopfen>::TCustomWSLinkList;
    QString GetName() override { return QStringLiteral("Verschlußstopfen"); }
};

void RegisterTypesOfTDB40BauteilVerschlussStopfen();

} // namespace tdb40
