#pragma once

// Straight tubes by dimension, outer-diameter window or DN value; threaded and press-fitting
// tubes by dimension.

#include "tdb40/finder/Tk40BauteilFinder.h"

#include <cstdint>
#include <vector>

namespace tdb40 {

class TBauCustomRohr;
class TBauGewindeRohr;
class TBauPressfitting;
class TBauRohr;
class TBauStahlRohrGrp;
class TK40RohrSearcher;

enum class TRohrSearchMode : uint8_t { rsmByDimension, rsmByDurchm, rsmDimValue };

/// `RohrTyp` and `DimValue` survive `Clear`: the caller writes them when it uses them.
class TK40RohrSearchData : public Tk40BauteilSearchData {
public:
    void Clear() override
    {
        Tk40BauteilSearchData::Clear();
        m_mode = TRohrSearchMode::rsmByDimension;
        m_dimensionID = 0;
        m_maxDurchm = 0;
        m_minDurchm = 0;
    }

    TRohrSearchMode Mode() const { return m_mode; }
    void SetMode(TRohrSearchMode v) { m_mode = v; }
    TRohrTyp RohrTyp() const { return m_rohrTyp; }
    void SetRohrTyp(TRohrTyp v) { m_rohrTyp = v; }
    int64_t DimensionID() const { return m_dimensionID; }
    void SetDimensionID(int64_t v) { m_dimensionID = v; }
    double MaxDurchm() const { return m_maxDurchm; }
    void SetMaxDurchm(double v) { m_maxDurchm = v; }
    double MinDurchm() const { return m_minDurchm; }
    void SetMinDurchm(double v) { m_minDurchm = v; }
    double DimValue() const { return m_dimValue; }
    void SetDimValue(double v) { m_dimValue = v; }

private:
    TRohrSearchMode m_mode = TRohrSearchMode::rsmByDimension;
    TRohrTyp m_rohrTyp = TRohrTyp::rtNone;
    int64_t m_dimensionID = 0;
    double m_maxDurchm = 0;
    double m_minDurchm = 0;
    double m_dimValue = 0;
};

/// The steel tube lists a tube kind may be taken from, in the order they are tried: every list
/// whose kind is at least the requested one, special tubes last.
std::vector<nlib::TNLCustomNode*> RohrListen(TBauStahlRohrGrp* AGrp, TRohrTyp ARohrTyp);

/// The first tube of the dimension or diameter window, or the one of the nearest DN value
/// within 2 percent. A DN value of 0 or not a number finds nothing.
class TK40RohrFinder : public Tk40BauteilFinder<TBauRohr, TK40RohrSearchData> {
public:
    explicit TK40RohrFinder(TTDBBauteilGrp* ABauteilGrp);
    ~TK40RohrFinder() override;
    TBauRohr* FindBauteil() override;

private:
    TK40RohrSearcher* FRohrSearcher;
    TK40RohrSearcher* FNearestRohrSearcher;
};

/// The first threaded tube of the dimension; none when the list's first fitting entry is of
/// another class.
class TK40GewindeRohrFinder : public Tk40BauteilFinder<TBauGewindeRohr, TK40RohrSearchData> {
public:
    explicit TK40GewindeRohrFinder(TTDBBauteilGrp* ABauteilGrp);
    ~TK40GewindeRohrFinder() override;
    TBauGewindeRohr* FindBauteil() override;

private:
    TK40RohrSearcher* FRohrSearcher;
};

/// The first press-fitting tube of the dimension, stainless only.
class TK40PressfittingFinder : public Tk40BauteilFinder<TBauPressfitting, TK40RohrSearchData> {
public:
    explicit TK40PressfittingFinder(TTDBBauteilGrp* ABauteilGrp);
    ~TK40PressfittingFinder() override;
    TBauPressfitting* FindBauteil() override;

private:
    TK40RohrSearcher* FRohrSearcher;
};

} // namespace tdb40
