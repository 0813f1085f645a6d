#pragma once

// Sleeves around a nozzle: a fixed-length sleeve of the catalogue, or a tube to cut one from.

#include "tdb40/finder/Tk40BauteilFinder.h"

namespace tdb40 {

class TBauCustomRohr;

namespace K40FinderHuelse {
class TK40HuelseSearcher;
class TK40RohrSearcher;
} // namespace K40FinderHuelse

/// `MinInnenDurchm` survives `Clear`; no searcher reads it.
class TK40HuelseSearchData : public Tk40BauteilSearchData {
public:
    void Clear() override
    {
        Tk40BauteilSearchData::Clear();
        m_rohrTyp = TRohrTyp::rtNone;
        m_minAussenDurchm = m_sollInnenDurchm = m_sollLaenge = m_laengeToleranz = 0;
    }

    TRohrTyp RohrTyp() const { return m_rohrTyp; }
    void SetRohrTyp(TRohrTyp v) { m_rohrTyp = v; }
    double MinAussenDurchm() const { return m_minAussenDurchm; }
    void SetMinAussenDurchm(double v) { m_minAussenDurchm = v; }
    double MinInnenDurchm() const { return m_minInnenDurchm; }
    void SetMinInnenDurchm(double v) { m_minInnenDurchm = v; }
    double SollInnenDurchm() const { return m_sollInnenDurchm; }
    void SetSollInnenDurchm(double v) { m_sollInnenDurchm = v; }
    double SollLaenge() const { return m_sollLaenge; }
    void SetSollLaenge(double v) { m_sollLaenge = v; }
    double LaengeToleranz() const { return m_laengeToleranz; }
    void SetLaengeToleranz(double v) { m_laengeToleranz = v; }

private:
    TRohrTyp m_rohrTyp = TRohrTyp::rtNone;
    double m_minAussenDurchm = 0;
    double m_minInnenDurchm = 0;
    double m_sollInnenDurchm = 0;
    double m_sollLaenge = 0;
    double m_laengeToleranz = 0;
};

/// Steel: the sleeve of the nearest bore within the length tolerance, else the tube of the
/// nearest bore from the lists the tube kind allows; stainless: a stainless tube.
class TK40HuelseFinder : public Tk40BauteilFinder<TBauCustomRohr, TK40HuelseSearchData> {
public:
    explicit TK40HuelseFinder(TTDBBauteilGrp* ABauteilGrp);
    ~TK40HuelseFinder() override;
    TBauCustomRohr* FindBauteil() override;

private:
    K40FinderHuelse::TK40HuelseSearcher* FHuelseSearcher;
    K40FinderHuelse::TK40RohrSearcher* FRohrSearcher;
};

} // namespace tdb40
