#pragma once

#include "tdb40/bauteil/TDB40Bauteil.h"
#include "tdb40/grunddaten/TDB40ArtikelDef.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"
#include "nlib/core/TNLOwned.h"

namespace tdb40 {

/// An air pot on a manifold connection: a sales article of its own (owned), the tube size of
/// its connection (the link owned, the size not), volume, length and the connection value it
/// is chosen by.
class TBauLufttopf : public TTDBBauteil {
    NL_OBJECT(TBauLufttopf, TTDBBauteil)
public:
    explicit TBauLufttopf(nlib::TNLCustomNode* parent = nullptr);
    ~TBauLufttopf() override;

    Tk40BauteilGruppe GetBauteilGruppe() const override { return Tk40BauteilGruppe::Divers; }
    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Div_Lufttopf; }
    QString GetTypTitle() override;
    /// The connection's short title ("DN ?" without one) and the length.
    QString GetMeasurementTitle() override;

    /// The type and measurement titles, without article number or caption additions.
    QString GetArtikelBez();
    TCustomDimension* GetDimension() const;
    /// The connection's short title; empty without one.
    QString GetDimensionName() const;

    TArtikelDef* Artikel() const { return m_artikel; }
    TRohrDimensionLink* DimensionLink() const { return m_dimLink; }
    TCustomDimension* Dimension() const { return GetDimension(); }
    QString DimensionName() const { return GetDimensionName(); }
    double Volumen() const { return m_volumen; }
    void SetVolumen(double v) { m_volumen = v; }
    double Laenge() const { return m_laenge; }
    void SetLaenge(double v) { m_laenge = v; }
    int32_t AnschlussWert() const { return m_anschlussWert; }
    void SetAnschlussWert(int32_t v) { m_anschlussWert = v; }

private:
    nlib::TNLOwned<TArtikelDef> m_artikel;
    nlib::TNLOwned<TRohrDimensionLink> m_dimLink;
    double m_volumen = 0;
    double m_laenge = 0;
    int32_t m_anschlussWert = 0;
};

class TBauLufttopfLinkList : public TCustomWSLinkList<TBauLufttopf> {
    NL_OBJECT(TBauLufttopfLinkList, TCustomWSLinkList<TBauLufttopf>)
public:
    using TCustomWSLinkList<TBauLufttopf>::TCustomWSLinkList;
    QString GetName() override { return QStringLiteral("Lufttopf"); }
};

void RegisterTypesOfTDB40BauteilLufttopf();

} // namespace tdb40
