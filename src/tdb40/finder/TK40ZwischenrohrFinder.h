#pragma once

// Intermediate tubes, which carry a nozzle through a bore: a fixed-length piece whose bore and
// outside suit the nozzle's outer diameter with the allowances of the nozzle parameters, or a
// tube to cut one from. The reduced variant tries conical pieces first, then straight ones on
// keys reduced by the parameters' reduction factor.

#include "tdb40/finder/Tk40BauteilFinder.h"

namespace tdb40 {

class TBauCustomRohr;
class TTDB40StutzenParamGrp;

namespace K40FinderZwischenrohr {
class TK40ZwischenrohrSearcher;
class TK40RohrSearcher;
} // namespace K40FinderZwischenrohr
namespace K40FinderZwischenrohrReduziert {
class TK40ZwischenrohrKonischSearcher;
class TK40ZwischenrohrSearcher;
class TK40RohrSearcher;
} // namespace K40FinderZwischenrohrReduziert

/// `StutzenParamGrp` (not owned) survives `Clear`.
class TK40ZwischenrohrSearchData : public Tk40BauteilSearchData {
public:
    void Clear() override
    {
        Tk40BauteilSearchData::Clear();
        m_aussenDurchm = m_innenDurchm = m_minLaenge = m_maxLaenge = m_optLaenge = 0;
    }

    TTDB40StutzenParamGrp* StutzenParamGrp() const { return m_stutzenParamGrp; }
    void SetStutzenParamGrp(TTDB40StutzenParamGrp* v) { m_stutzenParamGrp = v; }
    double AussenDurchm() const { return m_aussenDurchm; }
    void SetAussenDurchm(double v) { m_aussenDurchm = v; }
    double InnenDurchm() const { return m_innenDurchm; }
    void SetInnenDurchm(double v) { m_innenDurchm = v; }
    double MinLaenge() const { return m_minLaenge; }
    void SetMinLaenge(double v) { m_minLaenge = v; }
    double MaxLaenge() const { return m_maxLaenge; }
    void SetMaxLaenge(double v) { m_maxLaenge = v; }
    double OptLaenge() const { return m_optLaenge; }
    void SetOptLaenge(double v) { m_optLaenge = v; }

private:
    TTDB40StutzenParamGrp* m_stutzenParamGrp = nullptr;
    double m_aussenDurchm = 0;
    double m_innenDurchm = 0;
    double m_minLaenge = 0;
    double m_maxLaenge = 0;
    double m_optLaenge = 0;
};

/// The same keys; the finder reduces them in place when it falls back on straight pieces.
class TK40ZwischenrohrReduziertSearchData : public TK40ZwischenrohrSearchData {};

/// Steel: a fixed piece, else a seamless or special tube; stainless: a stainless tube.
class TK40ZwischenrohrFinder : public Tk40BauteilFinder<TBauCustomRohr, TK40ZwischenrohrSearchData> {
public:
    explicit TK40ZwischenrohrFinder(TTDBBauteilGrp* ABauteilGrp);
    ~TK40ZwischenrohrFinder() override;
    TBauCustomRohr* FindBauteil() override;

private:
    K40FinderZwischenrohr::TK40ZwischenrohrSearcher* FZwischenrohrSearcher;
    K40FinderZwischenrohr::TK40RohrSearcher* FRohrSearcher;
};

class TK40ZwischenrohrReduziertFinder
    : public Tk40BauteilFinder<TBauCustomRohr, TK40ZwischenrohrReduziertSearchData> {
public:
    explicit TK40ZwischenrohrReduziertFinder(TTDBBauteilGrp* ABauteilGrp);
    ~TK40ZwischenrohrReduziertFinder() override;
    TBauCustomRohr* FindBauteil() override;

private:
    K40FinderZwischenrohrReduziert::TK40ZwischenrohrKonischSearcher* FZwischenrohrKonischSearcher;
    K40FinderZwischenrohrReduziert::TK40ZwischenrohrSearcher* FZwischenrohrSearcher;
    K40FinderZwischenrohrReduziert::TK40RohrSearcher* FRohrSearcher;
};

} // namespace tdb40
