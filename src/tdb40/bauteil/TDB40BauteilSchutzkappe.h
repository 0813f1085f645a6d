#pragma once

#include "nlib/core/TNLLink.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLOwned.h"
#include "tdb40/bauteil/TDB40Bauteil.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

namespace tdb40 {

/// A protective cap for a nozzle, keyed by the nozzle's dimension (of any kind; the link is
/// owned, the dimension not).
class TBauSchutzkappe : public TTDBBauteil {
    NL_OBJECT(TBauSchutzkappe, TTDBBauteil)
public:
    explicit TBauSchutzkappe(nlib::TNLCustomNode* parent = nullptr);
    ~TBauSchutzkappe() override;

    Tk40BauteilGruppe GetBauteilGruppe() const override { return Tk40BauteilGruppe::Divers; }
    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Div_Schutzkappe; }
    QString GetTypTitle() override;
    /// The dimension's name and the height; "---" for the name without dimension.
    QString GetMeasurementTitle() override;
    /// The master data, then "DimensionID", "D", "H".
    void TDB30Import(TTDB30ImportHandler& importHandler) override;

    TCustomDimensionLink* DimensionLink() const { return m_dimensionLink; }
    double Durchmesser() const { return m_durchmesser; }
    void SetDurchmesser(double v) { m_durchmesser = v; }
    double Hoehe() const { return m_hoehe; }
    void SetHoehe(double v) { m_hoehe = v; }

private:
    nlib::TNLOwned<TCustomDimensionLink> m_dimensionLink;
    double m_durchmesser = 0;
    double m_hoehe = 0;
};

using TBauSchutzkappeLink = nlib::TNLLink<TBauSchutzkappe>;
using TSVBauSchutzkappeLink = nlib::TNLLinkSuperValueT<TBauSchutzkappe>;

class TBauSchutzkappeLinkList : public TCustomWSLinkList<TBauSchutzkappe> {
    NL_OBJECT(TBauSchutzkappeLinkList, TCustomWSLinkList<TBauSchutzkappe>)
public:
    using TCustomWSLinkList<TBauSchutzkappe>::TCustomWSLinkList;
    QString GetName() override { return QStringLiteral("Schutzkappe"); }
};

void RegisterTypesOfTDB40BauteilSchutzkappe();

} // namespace tdb40
