#pragma once

// Sockets, drain tubes, standard sockets and oval-flange nozzles: parts keyed by the link ID
// of their thread dimension and, where it matters, by length.

#include "tdb40/finder/Tk40BauteilFinder.h"

#include <cstdint>

namespace tdb40 {

class TBauMuffe;
class TBauOvalFlansch;
class TK40MuffeSearcher;
class TK40StandardMuffeSearcher;
class TK40OvalflanschSearcher;

class TK40MuffeSearchData : public Tk40BauteilSearchData {
public:
    void Clear() override
    {
        Tk40BauteilSearchData::Clear();
        m_dimensionID = 0;
        m_laenge = 0;
    }
    int64_t DimensionID() const { return m_dimensionID; }
    void SetDimensionID(int64_t v) { m_dimensionID = v; }
    double Laenge() const { return m_laenge; }
    void SetLaenge(double v) { m_laenge = v; }

private:
    int64_t m_dimensionID = 0;
    double m_laenge = 0;
};

class TK40StandardMuffeSearchData : public Tk40BauteilSearchData {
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

class TK40OvalflanschSearchData : public TK40MuffeSearchData {};

/// The socket or drain tube of the nearest length; on equal distance the drain tube.
class TK40MuffeFinder : public Tk40BauteilFinder<TBauMuffe, TK40MuffeSearchData> {
public:
    explicit TK40MuffeFinder(TTDBBauteilGrp* ABauteilGrp);
    ~TK40MuffeFinder() override;
    TBauMuffe* FindBauteil() override;

private:
    TK40MuffeSearcher* FMuffeSearcher;
};

/// The first DIN socket of the dimension.
class TK40StandardMuffeFinder : public Tk40BauteilFinder<TBauMuffe, TK40StandardMuffeSearchData> {
public:
    explicit TK40StandardMuffeFinder(TTDBBauteilGrp* ABauteilGrp);
    ~TK40StandardMuffeFinder() override;
    TBauMuffe* FindBauteil() override;

private:
    TK40StandardMuffeSearcher* FMuffeSearcher;
};

/// The oval-flange nozzle of the nearest length, steel only.
class TK40OvalflanschFinder : public Tk40BauteilFinder<TBauOvalFlansch, TK40OvalflanschSearchData> {
public:
    explicit TK40OvalflanschFinder(TTDBBauteilGrp* ABauteilGrp);
    ~TK40OvalflanschFinder() override;
    TBauOvalFlansch* FindBauteil() override;

private:
    TK40OvalflanschSearcher* FOvalflanschSearcher;
};

} // namespace tdb40
