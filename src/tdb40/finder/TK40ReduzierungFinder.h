/*
 * Declares the criteria and finders for reducers and bends. Each finder is tied to one criteria
 * class through its base template; the caller writes the criteria, then calls FindBauteil, and the
 * finder's searcher compares parts with them. Clear returns criteria to their starting point
 * between lookups, so values must be set after it and not before. The classes differ in what Clear
 * resets, which matters when a finder is used again.
 */
#pragma once

// Reducers by the DN values of both ends, by both diameters or by the large-end diameter, and
// bends by DN value or by connection diameter, from the shaped-part group of the material.

#include "tdb40/finder/Tk40BauteilFinder.h"
#include "tdb40/types/K40Types.h"

#include <cstdint>

namespace tdb40 {

class TBauBogen;
class TBauReduzierung;
// The searchers are only declared here, which is enough for the pointer members; their definitions
// stay in the source file.
class TK40ReduzierungByDimSearcher;
class TK40ReduzierungByLowHighDurchmSearcher;
class TK40ReduzierungByDurchmSearcher;
class TK40BogenByDimSearcher;
class TK40BogenByDurchmSearcher;

// Both values are matched exactly as integers, without a tolerance, so they have to be the nominal
// values and not measured diameters.
class TK40ReduzierungByDimSearchData : public Tk40BauteilSearchData {
public:
    // The base part is cleared first, then the own fields; an override that left out the base call
    // would keep the base criteria of the last lookup.
    void Clear() override
    {
        Tk40BauteilSearchData::Clear();
        m_lowDimValue = m_highDimValue = 0;
    }
    int32_t LowDimValue() const { return m_lowDimValue; }
    void SetLowDimValue(int32_t v) { m_lowDimValue = v; }
    int32_t HighDimValue() const { return m_highDimValue; }
    void SetHighDimValue(int32_t v) { m_highDimValue = v; }

private:
    int32_t m_lowDimValue = 0;
    int32_t m_highDimValue = 0;
};

// Low stands for the small end and high for the large end. The two are not sorted anywhere, so the
// caller has to assign them correctly.
class TK40ReduzierungByLowHighDurchmSearchData : public Tk40BauteilSearchData {
public:
    void Clear() override
    {
        Tk40BauteilSearchData::Clear();
        // Unlike in the class for a single diameter, the mode is reset here, so an eccentric
        // lookup must set it again after each Clear.
        m_reduzierungMode = Tk40ReduzierungMode::Konzentrisch;
        m_lowDurchm = m_highDurchm = 0;
        // Tolerances other than 0.05 have to be set again after each Clear, separately for the two
        // ends.
        m_toleranzLowDurchm = m_toleranzHighDurchm = 0.05;
    }
    Tk40ReduzierungMode ReduzierungMode() const { return m_reduzierungMode; }
    void SetReduzierungMode(Tk40ReduzierungMode v) { m_reduzierungMode = v; }
    double LowDurchm() const { return m_lowDurchm; }
    void SetLowDurchm(double v) { m_lowDurchm = v; }
    double HighDurchm() const { return m_highDurchm; }
    void SetHighDurchm(double v) { m_highDurchm = v; }
    double ToleranzLowDurchm() const { return m_toleranzLowDurchm; }
    void SetToleranzLowDurchm(double v) { m_toleranzLowDurchm = v; }
    double ToleranzHighDurchm() const { return m_toleranzHighDurchm; }
    void SetToleranzHighDurchm(double v) { m_toleranzHighDurchm = v; }

private:
    // Selects the list to search; it is not compared with the single reducer.
    Tk40ReduzierungMode m_reduzierungMode = Tk40ReduzierungMode::Konzentrisch;
    double m_lowDurchm = 0;
    double m_highDurchm = 0;
    double m_toleranzLowDurchm = 0;
    double m_toleranzHighDurchm = 0;
};

/// `ReduzierungMode` survives `Clear`.
class TK40ReduzierungByDurchmSearchData : public Tk40BauteilSearchData {
public:
    // Only the diameter and the base criteria are reset. After an eccentric lookup the next one is
    // eccentric too, unless the caller sets the mode.
    void Clear() override
    {
        Tk40BauteilSearchData::Clear();
        m_durchm1 = 0;
    }
    Tk40ReduzierungMode ReduzierungMode() const { return m_reduzierungMode; }
    void SetReduzierungMode(Tk40ReduzierungMode v) { m_reduzierungMode = v; }
    double Durchm1() const { return m_durchm1; }
    void SetDurchm1(double v) { m_durchm1 = v; }

private:
    Tk40ReduzierungMode m_reduzierungMode = Tk40ReduzierungMode::Konzentrisch;
    double m_durchm1 = 0;
};

// The value is compared with each bend, while the radius type only picks the list in which they
// are looked up.
class Tk40BogenByDimSearchData : public Tk40BauteilSearchData {
public:
    void Clear() override
    {
        Tk40BauteilSearchData::Clear();
        m_dimValue = 0;
        // A caller that needs another radius type must set it after Clear, or the lookup runs in
        // the bt2S list.
        m_bogenRadiusTyp = TBogenRadiusTyp::bt2S;
    }
    int32_t DimValue() const { return m_dimValue; }
    void SetDimValue(int32_t v) { m_dimValue = v; }
    TBogenRadiusTyp BogenRadiusTyp() const { return m_bogenRadiusTyp; }
    void SetBogenRadiusTyp(TBogenRadiusTyp v) { m_bogenRadiusTyp = v; }

private:
    int32_t m_dimValue = 0;
    TBogenRadiusTyp m_bogenRadiusTyp = TBogenRadiusTyp::bt2S;
};

// Same use of the radius type as in the class by value, but the diameter is a target to come close
// to and not a condition to meet.
class Tk40BogenByDurchmSearchData : public Tk40BauteilSearchData {
public:
    void Clear() override
    {
        Tk40BauteilSearchData::Clear();
        m_anschlussDurchm = 0;
        m_bogenRadiusTyp = TBogenRadiusTyp::bt2S;
    }
    double AnschlussDurchm() const { return m_anschlussDurchm; }
    void SetAnschlussDurchm(double v) { m_anschlussDurchm = v; }
    TBogenRadiusTyp BogenRadiusTyp() const { return m_bogenRadiusTyp; }
    void SetBogenRadiusTyp(TBogenRadiusTyp v) { m_bogenRadiusTyp = v; }

private:
    double m_anschlussDurchm = 0;
    TBogenRadiusTyp m_bogenRadiusTyp = TBogenRadiusTyp::bt2S;
};

/// The first concentric reducer of both DN values.
class TK40ReduzierungByDimFinder : public Tk40BauteilFinder<TBauReduzierung, TK40ReduzierungByDimSearchData> {
public:
    // Creates the searcher on the finder's own criteria, so these can be filled in later, up to
    // the call of FindBauteil.
    explicit TK40ReduzierungByDimFinder(TTDBBauteilGrp* ABauteilGrp);
    // Defined in the source file, because deleting the searcher needs its complete type.
    ~TK40ReduzierungByDimFinder() override;
    // Reads the criteria at the time of the call and may be repeated with new ones.
    TBauReduzierung* FindBauteil() override;

private:
    // Owned by the finder: created in the constructor and deleted in the destructor. The same
    // holds for the searcher pointers of the finders below.
    TK40ReduzierungByDimSearcher* FReduzierungSearcher;
};

/// The first reducer of both diameters within their tolerances, concentric or eccentric.
class TK40ReduzierungByLowHighDurchmFinder
    : public Tk40BauteilFinder<TBauReduzierung, TK40ReduzierungByLowHighDurchmSearchData> {
public:
    explicit TK40ReduzierungByLowHighDurchmFinder(TTDBBauteilGrp* ABauteilGrp);
    ~TK40ReduzierungByLowHighDurchmFinder() override;
    TBauReduzierung* FindBauteil() override;

private:
    TK40ReduzierungByLowHighDurchmSearcher* FReduzierungSearcher;
};

/// The reducer whose large end is nearest; among those as near within 0.5 the one with the
/// clearly larger small end.
class TK40ReduzierungByDurchmFinder : public Tk40BauteilFinder<TBauReduzierung, TK40ReduzierungByDurchmSearchData> {
public:
    explicit TK40ReduzierungByDurchmFinder(TTDBBauteilGrp* ABauteilGrp);
    ~TK40ReduzierungByDurchmFinder() override;
    // Has no distance limit, so a caller that needs a close fit has to compare the large end of
    // the result itself.
    TBauReduzierung* FindBauteil() override;

private:
    TK40ReduzierungByDurchmSearcher* FReduzierungSearcher;
};

/// The first bend of the DN value in the list of the radius series.
class TK40BogenByDimFinder : public Tk40BauteilFinder<TBauBogen, Tk40BogenByDimSearchData> {
public:
    explicit TK40BogenByDimFinder(TTDBBauteilGrp* ABauteilGrp);
    ~TK40BogenByDimFinder() override;
    TBauBogen* FindBauteil() override;

private:
    TK40BogenByDimSearcher* FBogenSearcher;
};

/// The bend of the nearest outer diameter in the list of the radius series.
class TK40BogenByDurchmFinder : public Tk40BauteilFinder<TBauBogen, Tk40BogenByDurchmSearchData> {
public:
    explicit TK40BogenByDurchmFinder(TTDBBauteilGrp* ABauteilGrp);
    ~TK40BogenByDurchmFinder() override;
    // The result may differ from the wanted diameter by any amount, so it is a best match within
    // the list and not a confirmed fit.
    TBauBogen* FindBauteil() override;

private:
    TK40BogenByDurchmSearcher* FBogenSearcher;
};

} // namespace tdb40
