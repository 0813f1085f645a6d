#pragma once

// Ready flanged nozzles by dimension, nominal pressure and length; higher nominal pressures
// that share the requested one's flange alias stand in when its list has no fitting nozzle.

#include "tdb40/finder/Tk40BauteilFinder.h"

namespace tdb40 {

class TBauFlanschStutzen;
class TRohrDimension;
class TK40FlanschstutzenSearcher;

class TK40FlanschstutzenSearchData : public Tk40BauteilSearchData {
public:
    void Clear() override
    {
        Tk40BauteilSearchData::Clear();
        m_dimension = nullptr;
        m_nenndruckTyp = TNenndruckTyp::pnNone;
        m_sollLaenge = 0;
        m_laengeToleranz = 1.0;
        m_inclusivKonus = false;
    }

    /// Not owned.
    TRohrDimension* Dimension() const { return m_dimension; }
    void SetDimension(TRohrDimension* v) { m_dimension = v; }
    TNenndruckTyp NenndruckTyp() const { return m_nenndruckTyp; }
    void SetNenndruckTyp(TNenndruckTyp v) { m_nenndruckTyp = v; }
    double SollLaenge() const { return m_sollLaenge; }
    void SetSollLaenge(double v) { m_sollLaenge = v; }
    double LaengeToleranz() const { return m_laengeToleranz; }
    void SetLaengeToleranz(double v) { m_laengeToleranz = v; }
    /// Whether nozzles on a conical tube part qualify.
    bool InclusivKonus() const { return m_inclusivKonus; }
    void SetInclusivKonus(bool v) { m_inclusivKonus = v; }

private:
    TRohrDimension* m_dimension = nullptr;
    TNenndruckTyp m_nenndruckTyp = TNenndruckTyp::pnNone;
    double m_sollLaenge = 0;
    double m_laengeToleranz = 0;
    bool m_inclusivKonus = false;
};

/// The nozzle of the nearest length within the tolerance.
class TK40FlanschstutzenFinder : public Tk40BauteilFinder<TBauFlanschStutzen, TK40FlanschstutzenSearchData> {
public:
    explicit TK40FlanschstutzenFinder(TTDBBauteilGrp* ABauteilGrp);
    ~TK40FlanschstutzenFinder() override;
    TBauFlanschStutzen* FindBauteil() override;

private:
    TK40FlanschstutzenSearcher* FFlanschstutzenSearcher;
};

class TFlanschStutzenGrp;
/// The flanged-nozzle group of the material's nozzle parts; none for other materials or a
/// missing group.
TFlanschStutzenGrp* FlanschStutzenGrpOf(TTDBBauteilGrp* ABauteilGrp, TWerkstoffTyp AWerkstoffTyp);

} // namespace tdb40
