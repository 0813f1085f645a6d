#pragma once

// Square end caps and baffle plates: both searched by a width window, the caps also by height
// and test pressure, in lists chosen by the end-cap kind.

#include "tdb40/finder/Tk40BauteilFinder.h"

namespace tdb40 {

class TBauEndboden;
class TBauHYSPrallbl;
class TK40VierkantEndbodenSearcher;
class TK40PrallblechSearcher;

/// `Typ` survives `Clear`: the caller writes it on every lookup.
class TK40VierkantEndbodenSearchData : public Tk40BauteilSearchData {
public:
    void Clear() override
    {
        Tk40BauteilSearchData::Clear();
        m_maxBreite = m_minBreite = m_maxHoehe = m_minHoehe = m_pruefDruck = 0;
    }

    TBauEndbodenTyp Typ() const { return m_typ; }
    void SetTyp(TBauEndbodenTyp v) { m_typ = v; }
    double MaxBreite() const { return m_maxBreite; }
    void SetMaxBreite(double v) { m_maxBreite = v; }
    double MinBreite() const { return m_minBreite; }
    void SetMinBreite(double v) { m_minBreite = v; }
    double MaxHoehe() const { return m_maxHoehe; }
    void SetMaxHoehe(double v) { m_maxHoehe = v; }
    double MinHoehe() const { return m_minHoehe; }
    void SetMinHoehe(double v) { m_minHoehe = v; }
    double PruefDruck() const { return m_pruefDruck; }
    void SetPruefDruck(double v) { m_pruefDruck = v; }

private:
    TBauEndbodenTyp m_typ = TBauEndbodenTyp::ebNone;
    double m_maxBreite = 0;
    double m_minBreite = 0;
    double m_maxHoehe = 0;
    double m_minHoehe = 0;
    double m_pruefDruck = 0;
};

/// The thinnest cap without bores inside the window; the lists are tried in the order of the
/// kind and the first list with a cap ends the search.
class TK40VierkantEndbodenFinder : public Tk40BauteilFinder<TBauEndboden, TK40VierkantEndbodenSearchData> {
public:
    explicit TK40VierkantEndbodenFinder(TTDBBauteilGrp* ABauteilGrp);
    ~TK40VierkantEndbodenFinder() override;
    TBauEndboden* FindBauteil() override;

private:
    TK40VierkantEndbodenSearcher* FEndbodenSearcher;
};

/// The plate whose width is nearest to the largest allowed one.
class TK40PrallblechFinder : public Tk40BauteilFinder<TBauHYSPrallbl, TK40VierkantEndbodenSearchData> {
public:
    explicit TK40PrallblechFinder(TTDBBauteilGrp* ABauteilGrp);
    ~TK40PrallblechFinder() override;
    TBauHYSPrallbl* FindBauteil() override;

private:
    TK40PrallblechSearcher* FPrallblechSearcher;
};

} // namespace tdb40
