#pragma once

// Blind flanges by tube dimension and nominal pressure.

#include "tdb40/finder/Tk40BauteilFinder.h"

namespace tdb40 {

class TRohrDimension;
class TBauBlindFlansch;
class TK40BlindFlanschSearcher;

/// The tube dimension (not owned) and the nominal pressure whose flange alias picks the list.
class TK40BlindFlanschSearchData : public Tk40BauteilSearchData {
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
class TK40BlindFlanschFinder : public Tk40BauteilFinder<TBauBlindFlansch, TK40BlindFlanschSearchData> {
public:
    explicit TK40BlindFlanschFinder(TTDBBauteilGrp* ABauteilGrp);
    ~TK40BlindFlanschFinder() override;
    TBauBlindFlansch* FindBauteil() override;

private:
    TK40BlindFlanschSearcher* FBlindFlanschSearcher;
};

} // namespace tdb40
