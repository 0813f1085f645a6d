#pragma once

#include "tdb40/bauteil/TDB40BauteilRohrBogen.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

namespace tdb40 {

/// A fixed-length tube between a chamber connection and the next fitting.
class TBauZwischenrohr : public TBauRohrFix {
    NL_OBJECT(TBauZwischenrohr, TBauRohrFix)
public:
    using TBauRohrFix::TBauRohrFix;

    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Ftl_Zwischenrohr; }
    QString GetTypTitle() override;
    /// "Ø%.2f x %.0f x %.2f" of diameter, length and wall.
    QString GetMeasurementTitle() override;
};

/// An intermediate pipe that widens along its length, measured from its narrow end: the
/// straight part of diameter Durchm2 (D2) up to Laenge2, the cone over KonusLaenge, the
/// straight part of diameter Durchm (D1) over Laenge1 up to the total length Laenge.
class TBauZwischenrohrKonisch : public TBauZwischenrohr {
    NL_OBJECT(TBauZwischenrohrKonisch, TBauZwischenrohr)
public:
    using TBauZwischenrohr::TBauZwischenrohr;

    double Durchm2() const { return m_durchm2; }
    void SetDurchm2(double v) { m_durchm2 = v; }
    /// Durchm2 - 2 Wandst.
    double InnenDurchm2() const { return m_durchm2 - 2 * Wandst(); }
    /// Durchm2 := value + 2 Wandst.
    void SetInnenDurchm2(double value) { m_durchm2 = value + 2 * Wandst(); }
    double KonusLaenge() const { return m_konusLaenge; }
    void SetKonusLaenge(double v) { m_konusLaenge = v; }
    double Laenge1() const { return m_laenge1; }
    void SetLaenge1(double v) { m_laenge1 = v; }
    /// Laenge - Laenge1 - KonusLaenge.
    double Laenge2() const { return Laenge() - m_laenge1 - m_konusLaenge; }
    /// KonusLaenge := Laenge - Laenge1 - value.
    void SetLaenge2(double value) { m_konusLaenge = Laenge() - m_laenge1 - value; }

    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Ftl_ZwischenrohrKonisch; }
    QString GetTypTitle() override;
    /// "Ø%.2f x Ø%.2f x %.0f x %.2f" of D1, D2, length and wall.
    QString GetMeasurementTitle() override;
    /// D2 up to Laenge2, linear on the cone, D1 up to Laenge; 0 below 0 and beyond Laenge.
    double GetDurchmBeiHoehe(double AHoehe) override;
    /// The bores of the D2 part, the cone and the D1 part.
    double GetLichtesVolumen() override;
    /// The three parts' outer volumes less their bores.
    double GetMaterialVolumen() override;
    /// The mantles of the D2 part, the cone and the D1 part.
    double GetAussenFlaeche() override;
    using TBauZwischenrohr::GetGraphic;
    /// The section through the three parts in the side views, the circles of both ends from
    /// above and under; the size is not used.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection, double ASize, int32_t ABrushID) override;
    using TBauZwischenrohr::CreatePart;
    /// The section revolved about the axis, named ShortName; the size is not used.
    nlib::TOCC_Node* CreatePart(double ASize) override;
    nlib::TOCC_Node* CreatePart() override { return CreatePart(0.0); }
    /// The fixed tube's values ("H" the total length), then "D" (through the setter, so the
    /// dimension link is emptied), "D2", "Hk" and "H1".
    void TDB30Import(TTDB30ImportHandler& importHandler) override;

    /// The axial shift of the inner kinks that the wall thickness causes on the cone; 0 for a
    /// pipe without cone.
    double KinkShift() const;

private:
    double m_durchm2 = 0;
    double m_konusLaenge = 0;
    double m_laenge1 = 0;
};

#define TDB40_ZWISCHENROHR_LIST(Class, Item)                                                     \
    class Class : public TCustomWSLinkList<Item> {                                               \
        NL_OBJECT(Class, TCustomWSLinkList<Item>)                                                \
    public:                                                                                      \
        using TCustomWSLinkList<Item>::TCustomWSLinkList;                                        \
        QString GetName() override;                                                              \
    };

TDB40_ZWISCHENROHR_LIST(TBauZwischenrohrLinkList, TBauZwischenrohr)
TDB40_ZWISCHENROHR_LIST(TBauZwischenrohrKonischLinkList, TBauZwischenrohrKonisch)
#undef TDB40_ZWISCHENROHR_LIST

void RegisterTypesOfTDB40BauteilRohrZwischenrohr();

} // namespace tdb40
