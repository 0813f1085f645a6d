#pragma once

// The part layer of the lookups: keys every part lookup shares (tolerance, part group,
// material, preferred material), the best-score bookkeeping with the preferred-material filter,
// and the finder whose `Find` runs a second pass without that filter.

#include "tdb40/bauteil/TDB40Bauteil.h"
#include "tdb40/finder/NLib5Finder.h"
#include "tdb40/types/TDB40Types.h"

#include <cstdint>
#include <limits>

namespace tdb40 {

/// How many part lookups the finders have run in this process: a measure for benchmarks of
/// how often a change asks the catalogue again.
int64_t BauteilLookupCount();
void CountBauteilLookup();

class TTDBBauteilGrp;
class TWerkstoff;

/// `BauteilGrp` is set once by the finder and never cleared: it is not a key but the catalogue
/// the finder walks. It is not stored anywhere.
class Tk40BauteilSearchData : public TNLSearchData {
public:
    void Clear() override
    {
        TNLSearchData::Clear();
        m_epsilon = 0.0001;
        m_werkstoffTyp = TWerkstoffTyp::wsNone;
        m_defaultWerkstoff = nullptr;
        m_useDefaultWerkstoff = false;
    }

    double Epsilon() const { return m_epsilon; }
    void SetEpsilon(double v) { m_epsilon = v; }
    TTDBBauteilGrp* BauteilGrp() const { return m_bauteilGrp; }
    void SetBauteilGrp(TTDBBauteilGrp* v) { m_bauteilGrp = v; }
    TWerkstoffTyp WerkstoffTyp() const { return m_werkstoffTyp; }
    void SetWerkstoffTyp(TWerkstoffTyp v) { m_werkstoffTyp = v; }
    /// Not owned.
    TWerkstoff* DefaultWerkstoff() const { return m_defaultWerkstoff; }
    void SetDefaultWerkstoff(TWerkstoff* v) { m_defaultWerkstoff = v; }
    bool UseDefaultWerkstoff() const { return m_useDefaultWerkstoff; }
    /// Only `Find` switches the filter.
    void SetUseDefaultWerkstoff(bool v) { m_useDefaultWerkstoff = v; }

private:
    double m_epsilon = 0;
    TTDBBauteilGrp* m_bauteilGrp = nullptr;
    TWerkstoffTyp m_werkstoffTyp = TWerkstoffTyp::wsNone;
    TWerkstoff* m_defaultWerkstoff = nullptr;
    bool m_useDefaultWerkstoff = false;
};

/// Keeps the best (smallest) score of the running walk. The base `Reject` is the
/// preferred-material filter; searchers that override `Reject` replace it.
template<class T, class TData>
class Tk40BauteilSearcher : public TNLSearcher<T, TData> {
public:
    using TNLSearcher<T, TData>::TNLSearcher;

    void Reset() override
    {
        TNLSearcher<T, TData>::Reset();
        FMin = std::numeric_limits<double>::max();
    }
    bool Reject(T* AItem) override
    {
        if (TNLSearcher<T, TData>::Reject(AItem))
            return true;
        TData* data = this->Data();
        if (!data->UseDefaultWerkstoff() || !data->DefaultWerkstoff())
            return false;
        return AItem->WerkstoffLink()->ID() != data->DefaultWerkstoff()->LinkID();
    }

protected:
    /// The shared ranking: strictly smaller than the best so far, which it then becomes.
    bool IsBetterScore(double AScore)
    {
        if (!(AScore < FMin))
            return false;
        FMin = AScore;
        return true;
    }

    double FMin = std::numeric_limits<double>::max();
};

/// `Find` first honours the preferred material, then, when that finds nothing, looks again
/// without it. `FindBauteil` is the list walk of each concrete finder.
template<class T, class TData>
class Tk40BauteilFinder : public TNLFinder<T, TData> {
public:
    explicit Tk40BauteilFinder(TTDBBauteilGrp* ABauteilGrp) { this->Data()->SetBauteilGrp(ABauteilGrp); }

    T* Find() override
    {
        CountBauteilLookup();
        TData* data = this->Data();
        data->SetUseDefaultWerkstoff(data->DefaultWerkstoff() != nullptr);
        T* r = FindBauteil();
        if (!r && data->UseDefaultWerkstoff()) {
            data->SetUseDefaultWerkstoff(false);
            r = FindBauteil();
        }
        return r;
    }
    virtual T* FindBauteil() { return nullptr; }
};

} // namespace tdb40
