#pragma once

// Loose welding-neck flanges by tube dimension and nominal pressure.

#include "tdb40/finder/Tk40BauteilFinder.h"

namespace tdb40 {

class TRohrDimension;
class TBauVorschweissFlansch;
class TK40VorschweissflanschSearcher;

/// The tube dimension (not owned) and the nominal pressure whose flange alias picks the list.
class TK40VorschweissflanschSearchData : public Tk40BauteilSearchData {
public:
    void Clear() override
    {
        Tk40BauteilSearchData::Clear();
        m_dimension = nullptr;
        m_nenndruckTyp = TNenndruckTyp::pnNone;
    }

    TRohrDimension* Dimension() const { return m_dimension; }
    void SetDimension(TRohrDimension* v) { m_dimension = v; }
    TNenndruckTyp NenndruckTyp() const { return m_nenndruckTyp; }
    void SetNenndruckTyp(TNenndruckTyp v) { m_nenndruckTyp = v; }

private:
    TRohrDimension* m_dimension = nullptr;
    TNenndruckTyp m_nenndruckTyp = TNenndruckTyp::pnNone;
};

/// The first flange of the dimension in the list of its flange alias of the pressure.
class TK40VorschweissflanschFinder : public Tk40BauteilFinder<TBauVorschweissFlansch, TK40VorschweissflanschSearchData> {
public:
    explicit TK40VorschweissflanschFinder(TTDBBauteilGrp* ABauteilGrp);
    ~TK40VorschweissflanschFinder() override;
    TBauVorschweissFlansch* FindBauteil() override;

private:
    TK40VorschweissflanschSearcher* FVorschweissflanschSearcher;
};

} // namespace tdb40
