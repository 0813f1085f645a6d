#pragma once

#include "tdb40/bauteil/TDB40BauteilFlansch.h"
#include "tdb40/bauteil/TDB40BauteilFlanschLosFlanschAnschluss.h"
#include "nlib/core/TNLOwned.h"

namespace tdb40 {

/// The loose flange: a ring with a bore and a chamfer at its upper inner edge that slides over
/// the tube and presses against a collar. It owns the link to its collar (not the collar); its
/// drawing hangs the ring under the collar.
class TBauLosFlansch : public TBauCustomFlansch {
    NL_OBJECT(TBauLosFlansch, TBauCustomFlansch)
public:
    explicit TBauLosFlansch(nlib::TNLCustomNode* parent = nullptr);
    ~TBauLosFlansch() override;

    /// "d6" and "f1"; any other name goes to the flange.
    void ValueImport(const QString& name, const QString& value) override;
    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Fla_LosFlansch; }
    QString GetTypTitle() override;
    using TBauCustomFlansch::GetGraphic;
    /// The ring in a flange group with the collar's drawing beside it: from the sides the ring
    /// is moved so that its upper face lies at the collar's offset; the collar is drawn over the
    /// ring from above and under it from below. The size is passed to the collar only.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection, double ASize, int32_t ABrushID) override;
    double GetGesamtHoehe() override { return FlanschHoehe(); }

    /// The link picker's filter of AnschlussLink: collars of the flange's dimension value that
    /// serve its nominal pressure.
    bool RTTI_Filter_AnschlussLink(nlib::TObject* AObject);

    TBauLosflanschAnschlussLink* AnschlussLink() const { return m_anschlussLink; }
    double InnenDurchmesser() const { return m_innenDurchmesser; }
    void SetInnenDurchmesser(double v) { m_innenDurchmesser = v; }
    double Fase() const { return m_fase; }
    void SetFase(double v) { m_fase = v; }

private:
    nlib::TNLOwned<TBauLosflanschAnschlussLink> m_anschlussLink;
    double m_innenDurchmesser = 0;
    double m_fase = 0;
};

void RegisterTypesOfTDB40BauteilFlanschLosFlansch();

} // namespace tdb40
