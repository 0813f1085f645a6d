#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLOwned.h"
#include "nlib/math/TSIValue.h"
#include "tdb40/vorkalk/TDB40VorkalkArbeitsgang.h"

namespace tdb40 {

/// Four rates of one kind: per section, per metre, per kilogram and per square metre of
/// surface, with review marks; segment 105. The subclasses only give the rates their captions
/// and units.
class TTDB40VKPro : public nlib::TNLCustomNode, public TTDB40VKReviewed {
    NL_OBJECT(TTDB40VKPro, nlib::TNLCustomNode)
public:
    explicit TTDB40VKPro(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40VKPro() override;

    uint16_t GetSegmentID() const override { return kVorkalkSegmentID; }
    nlib::TNLReview* GetReview() const override { return m_review; }
    nlib::TNLReview* Review() const { return m_review; }
    nlib::TSIValue Abschnitt() const { return m_abschnitt; }
    void SetAbschnitt(const nlib::TSIValue& v) { m_abschnitt = v; }
    nlib::TSIValue Laenge() const { return m_laenge; }
    void SetLaenge(const nlib::TSIValue& v) { m_laenge = v; }
    nlib::TSIValue Gewicht() const { return m_gewicht; }
    void SetGewicht(const nlib::TSIValue& v) { m_gewicht = v; }
    nlib::TSIValue Oberflaeche() const { return m_oberflaeche; }
    void SetOberflaeche(const nlib::TSIValue& v) { m_oberflaeche = v; }

private:
    nlib::TNLOwned<nlib::TNLReview> m_review;
    nlib::TSIValue m_abschnitt;
    nlib::TSIValue m_laenge;
    nlib::TSIValue m_gewicht;
    nlib::TSIValue m_oberflaeche;
};

/// Prices (€, €/m, €/kg, €/m²).
class TTDB40VKPreisPro : public TTDB40VKPro {
    NL_OBJECT(TTDB40VKPreisPro, TTDB40VKPro)
public:
    using TTDB40VKPro::TTDB40VKPro;
};

/// Times (IndMinute, IndMinute/m, IndMinute/kg, IndMinute/m²).
class TTDB40VKMinPro : public TTDB40VKPro {
    NL_OBJECT(TTDB40VKMinPro, TTDB40VKPro)
public:
    using TTDB40VKPro::TTDB40VKPro;
};

void RegisterTypesOfTDB40VKPro();

} // namespace tdb40
