/*
 * Pairs a set of search criteria with a finder for each kind of lookup. A caller fills the
 * criteria, then calls FindBauteil, which returns a catalogue part or null. The LUNOX criteria
 * extend the equal-length ones, so their Clear first resets what they inherit. The searchers that
 * apply the criteria are known here by name only.
 */
#pragma once

// Threaded nozzles by dimension: of equal length, of at least a length, the shortest, and the
// LUNOX series by connection diameter.

#include "tdb40/finder/Tk40BauteilFinder.h"

#include <cstdint>

namespace tdb40 {

class TBauGewindeStutzen;
class TK40EqualGewindeStutzenSearcher;
class TK40GreaterGewindeStutzenSearcher;
class TK40LowestGewindeStutzenSearcher;
class TK40EqualLUNOXGewindeStutzenSearcher;
class TK40GreaterLUNOXGewindeStutzenSearcher;

// The dimension is matched by ID, not by size. Clear sets the length tolerance to 1.0, so a search
// that needs another tolerance must set it after Clear.
class TK40EqualGewindeStutzenSearchData : public Tk40BauteilSearchData {
public:
    void Clear() override
    {
        Tk40BauteilSearchData::Clear();
        m_dimensionID = 0;
        m_sollLaenge = 0;
        m_laengeToleranz = 1.0;
    }
    int64_t DimensionID() const { return m_dimensionID; }
    void SetDimensionID(int64_t v) { m_dimensionID = v; }
    double SollLaenge() const { return m_sollLaenge; }
    void SetSollLaenge(double v) { m_sollLaenge = v; }
    double LaengeToleranz() const { return m_laengeToleranz; }
    void SetLaengeToleranz(double v) { m_laengeToleranz = v; }

private:
    int64_t m_dimensionID = 0;
    double m_sollLaenge = 0;
    double m_laengeToleranz = 0;
};

// Adds no fields but is a type of its own; the inherited length serves as a lower limit instead of
// a target.
class TK40GreaterGewindeStutzenSearchData : public TK40EqualGewindeStutzenSearchData {};

// Carries no length, since finding the shortest nozzle takes nothing but the dimension.
class TK40LowestGewindeStutzenSearchData : public Tk40BauteilSearchData {
public:
    void Clear() override
    {
        Tk40BauteilSearchData::Clear();
        m_dimensionID = 0;
    }
    int64_t DimensionID() const { return m_dimensionID; }
    void SetDimensionID(int64_t v) { m_dimensionID = v; }

private:
    int64_t m_dimensionID = 0;
};

// The inherited length is a least length here, and the connection diameter has a tolerance of its
// own, which Clear sets to 1.0.
class TK40LUNOXGewindeStutzenSearchData : public TK40EqualGewindeStutzenSearchData {
public:
    void Clear() override
    {
        TK40EqualGewindeStutzenSearchData::Clear();
        m_anschlussDurchm = 0;
        m_durchmToleranz = 1.0;
    }
    double AnschlussDurchm() const { return m_anschlussDurchm; }
    void SetAnschlussDurchm(double v) { m_anschlussDurchm = v; }
    double DurchmToleranz() const { return m_durchmToleranz; }
    void SetDurchmToleranz(double v) { m_durchmToleranz = v; }

private:
    double m_anschlussDurchm = 0;
    double m_durchmToleranz = 0;
};

class TK40EqualGewindeStutzenFinder
    : public Tk40BauteilFinder<TBauGewindeStutzen, TK40EqualGewindeStutzenSearchData> {
public:
    explicit TK40EqualGewindeStutzenFinder(TTDBBauteilGrp* ABauteilGrp);
    // Defined in the .cpp, where the searcher type is complete; a delete through the forward
    // declaration alone could not run the searcher's destructor.
    ~TK40EqualGewindeStutzenFinder() override;
    TBauGewindeStutzen* FindBauteil() override;

private:
    TK40EqualGewindeStutzenSearcher* FGewindeStutzenSearcher;
};

class TK40GreaterGewindeStutzenFinder
    : public Tk40BauteilFinder<TBauGewindeStutzen, TK40GreaterGewindeStutzenSearchData> {
public:
    explicit TK40GreaterGewindeStutzenFinder(TTDBBauteilGrp* ABauteilGrp);
    ~TK40GreaterGewindeStutzenFinder() override;
    TBauGewindeStutzen* FindBauteil() override;

private:
    TK40GreaterGewindeStutzenSearcher* FGewindeStutzenSearcher;
};

class TK40LowestGewindeStutzenFinder
    : public Tk40BauteilFinder<TBauGewindeStutzen, TK40LowestGewindeStutzenSearchData> {
public:
    explicit TK40LowestGewindeStutzenFinder(TTDBBauteilGrp* ABauteilGrp);
    ~TK40LowestGewindeStutzenFinder() override;
    TBauGewindeStutzen* FindBauteil() override;

private:
    TK40LowestGewindeStutzenSearcher* FGewindeStutzenSearcher;
};

/// Steel: conical threaded nozzles, matching connection diameter before larger; stainless:
/// plain threaded nozzles of matching connection diameter.
class TK40LUNOXGewindeStutzenFinder
    : public Tk40BauteilFinder<TBauGewindeStutzen, TK40LUNOXGewindeStutzenSearchData> {
public:
    explicit TK40LUNOXGewindeStutzenFinder(TTDBBauteilGrp* ABauteilGrp);
    ~TK40LUNOXGewindeStutzenFinder() override;
    TBauGewindeStutzen* FindBauteil() override;

private:
    // Kept apart so that diameters within the tolerance can be tried before larger ones; both read
    // the same data object.
    TK40EqualLUNOXGewindeStutzenSearcher* FEqualGewindeStutzenSearcher;
    TK40GreaterLUNOXGewindeStutzenSearcher* FGreaterGewindeStutzenSearcher;
};

} // namespace tdb40
