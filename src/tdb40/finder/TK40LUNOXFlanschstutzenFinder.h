/*
 * Holds the criteria for a LUNOX flanged nozzle and the finder that applies them. The caller sets
 * dimension, pressure and sizes, then calls FindBauteil; without a dimension the result is null.
 * The preference for a matching diameter holds within one nominal pressure, since the first
 * pressure with a hit ends the search.
 */
#pragma once

// Flanged nozzles of the LUNOX series: by dimension, nominal pressure, least length and
// connection diameter; a matching connection diameter wins over a larger one.

#include "tdb40/finder/Tk40BauteilFinder.h"

namespace tdb40 {

class TBauFlanschStutzen;
class TRohrDimension;
class TK40EqualLUNOXFlanschstutzenSearcher;
class TK40GreaterLUNOXFlanschstutzenSearcher;

class TK40LUNOXFlanschstutzenSearchData : public Tk40BauteilSearchData {
public:
    void Clear() override
    {
        Tk40BauteilSearchData::Clear();
        m_dimension = nullptr;
        m_nenndruckTyp = TNenndruckTyp::pnNone;
        m_sollLaenge = 0;
        m_laengeToleranz = 1.0;
        m_anschlussDurchm = 0;
        m_durchmToleranz = 1.0;
    }

    /// Not owned.
    TRohrDimension* Dimension() const { return m_dimension; }
    // Only the pointer is stored, so the dimension object must stay alive for as long as searches
    // use it.
    void SetDimension(TRohrDimension* v) { m_dimension = v; }
    TNenndruckTyp NenndruckTyp() const { return m_nenndruckTyp; }
    void SetNenndruckTyp(TNenndruckTyp v) { m_nenndruckTyp = v; }
    double SollLaenge() const { return m_sollLaenge; }
    void SetSollLaenge(double v) { m_sollLaenge = v; }
    double LaengeToleranz() const { return m_laengeToleranz; }
    void SetLaengeToleranz(double v) { m_laengeToleranz = v; }
    double AnschlussDurchm() const { return m_anschlussDurchm; }
    // A value of 0 stands for no given diameter: FindBauteil then skips the search for a matching
    // one.
    void SetAnschlussDurchm(double v) { m_anschlussDurchm = v; }
    double DurchmToleranz() const { return m_durchmToleranz; }
    void SetDurchmToleranz(double v) { m_durchmToleranz = v; }

private:
    TRohrDimension* m_dimension = nullptr;
    TNenndruckTyp m_nenndruckTyp = TNenndruckTyp::pnNone;
    double m_sollLaenge = 0;
    double m_laengeToleranz = 0;
    double m_anschlussDurchm = 0;
    double m_durchmToleranz = 0;
};

class TK40LUNOXFlanschstutzenFinder
    : public Tk40BauteilFinder<TBauFlanschStutzen, TK40LUNOXFlanschstutzenSearchData> {
public:
    explicit TK40LUNOXFlanschstutzenFinder(TTDBBauteilGrp* ABauteilGrp);
    // Deletes both searchers and so needs their complete types, which the .cpp has and this header
    // does not.
    ~TK40LUNOXFlanschstutzenFinder() override;
    TBauFlanschStutzen* FindBauteil() override;

private:
    TK40EqualLUNOXFlanschstutzenSearcher* FEqualLUNOXFlanschstutzenSearcher;
    TK40GreaterLUNOXFlanschstutzenSearcher* FGreaterLUNOXFlanschstutzenSearcher;
};

} // namespace tdb40
