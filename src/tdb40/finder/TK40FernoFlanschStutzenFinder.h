#pragma once

// FERNO flanged nozzles (steel accessories): by the dimensions of nipple and flange, nominal
// pressure and valve series.

#include "tdb40/finder/Tk40BauteilFinder.h"

#include <cstdint>

namespace tdb40 {

class TBauFernoFlanschStutzen;
class TK40FernoFlanschStutzenSearcher;

/// The dimensions are keyed by their link IDs.
class TK40FernoFlanschStutzenSearchData : public Tk40BauteilSearchData {
public:
    void Clear() override
    {
        Tk40BauteilSearchData::Clear();
        m_anschlussDimID = 0;
        m_dimensionID = 0;
        m_nenndruckTyp = TNenndruckTyp::pnNone;
        m_flanschArmaturReihe = TFlanschArmaturReihe::farNone;
    }

    int64_t AnschlussDimID() const { return m_anschlussDimID; }
    void SetAnschlussDimID(int64_t v) { m_anschlussDimID = v; }
    int64_t DimensionID() const { return m_dimensionID; }
    void SetDimensionID(int64_t v) { m_dimensionID = v; }
    TNenndruckTyp NenndruckTyp() const { return m_nenndruckTyp; }
    void SetNenndruckTyp(TNenndruckTyp v) { m_nenndruckTyp = v; }
    TFlanschArmaturReihe FlanschArmaturReihe() const { return m_flanschArmaturReihe; }
    void SetFlanschArmaturReihe(TFlanschArmaturReihe v) { m_flanschArmaturReihe = v; }

private:
    int64_t m_anschlussDimID = 0;
    int64_t m_dimensionID = 0;
    TNenndruckTyp m_nenndruckTyp = TNenndruckTyp::pnNone;
    TFlanschArmaturReihe m_flanschArmaturReihe = TFlanschArmaturReihe::farNone;
};

/// The first nozzle of all four keys, steel only.
class TK40FernoFlanschStutzenFinder
    : public Tk40BauteilFinder<TBauFernoFlanschStutzen, TK40FernoFlanschStutzenSearchData> {
public:
    explicit TK40FernoFlanschStutzenFinder(TTDBBauteilGrp* ABauteilGrp);
    ~TK40FernoFlanschStutzenFinder() override;
    TBauFernoFlanschStutzen* FindBauteil() override;

private:
    TK40FernoFlanschStutzenSearcher* FFernoFlanschStutzenSearcher;
};

} // namespace tdb40
