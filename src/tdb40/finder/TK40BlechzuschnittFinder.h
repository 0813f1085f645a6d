#pragma once

// Sheet blanks, from which individually made square end caps are cut: by sheet thickness.

#include "tdb40/finder/Tk40BauteilFinder.h"

namespace tdb40 {

class TBauBlechzuschnitt;
class TK40BlechzuschnittSearcher;

class TK40BlechzuschnittSearchData : public Tk40BauteilSearchData {
public:
    void Clear() override
    {
        Tk40BauteilSearchData::Clear();
        m_wandst = 0;
    }

    /// The required sheet thickness in mm.
    double Wandst() const { return m_wandst; }
    void SetWandst(double v) { m_wandst = v; }

private:
    double m_wandst = 0;
};

/// The blank nearest in thickness to the required one among those not thinner than it beyond
/// the tolerance.
class TK40BlechzuschnittFinder : public Tk40BauteilFinder<TBauBlechzuschnitt, TK40BlechzuschnittSearchData> {
public:
    explicit TK40BlechzuschnittFinder(TTDBBauteilGrp* ABauteilGrp);
    ~TK40BlechzuschnittFinder() override;
    TBauBlechzuschnitt* FindBauteil() override;

private:
    TK40BlechzuschnittSearcher* FBlechzuschnittSearcher;
};

} // namespace tdb40
