#pragma once

// Dished heads for cylindrical chambers: torispherical ("Klöpper") and shallow-dished, each
// from its own list; the caller chooses which.

#include "tdb40/finder/Tk40BauteilFinder.h"

namespace tdb40 {

class TBauCustomRundrohrEBO;
class TK40KloepperbSearcher;
class TK40FlachgewSearcher;

/// `Clear` leaves the chamber keys and the test pressure alone: the caller writes them on
/// every lookup.
class TK40RundrohrEndbodenSearchData : public Tk40BauteilSearchData {
public:
    double KammerDurchm() const { return m_kammerDurchm; }
    void SetKammerDurchm(double v) { m_kammerDurchm = v; }
    double KammerWandstaerke() const { return m_kammerWandstaerke; }
    void SetKammerWandstaerke(double v) { m_kammerWandstaerke = v; }
    double KammerInnenDurchm() const { return m_kammerDurchm - 2 * m_kammerWandstaerke; }
    double PruefDruck() const { return m_pruefDruck; }
    void SetPruefDruck(double v) { m_pruefDruck = v; }
    bool PreferFlachgew() const { return m_preferFlachgew; }
    void SetPreferFlachgew(bool v) { m_preferFlachgew = v; }

private:
    double m_kammerDurchm = 0;
    double m_kammerWandstaerke = 0;
    double m_pruefDruck = 0;
    bool m_preferFlachgew = false;
};

/// The thinnest torispherical head that fits the chamber tube.
class TK40KloepperbodenFinder : public Tk40BauteilFinder<TBauCustomRundrohrEBO, TK40RundrohrEndbodenSearchData> {
public:
    explicit TK40KloepperbodenFinder(TTDBBauteilGrp* ABauteilGrp);
    ~TK40KloepperbodenFinder() override;
    TBauCustomRundrohrEBO* FindBauteil() override;

private:
    TK40KloepperbSearcher* FKloepperbSearcher;
};

/// The thinnest shallow-dished head that fits the chamber tube.
class TK40FlachgewEndbodenFinder : public Tk40BauteilFinder<TBauCustomRundrohrEBO, TK40RundrohrEndbodenSearchData> {
public:
    explicit TK40FlachgewEndbodenFinder(TTDBBauteilGrp* ABauteilGrp);
    ~TK40FlachgewEndbodenFinder() override;
    TBauCustomRundrohrEBO* FindBauteil() override;

private:
    TK40FlachgewSearcher* FFlachgewSearcher;
};

} // namespace tdb40
