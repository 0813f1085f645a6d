/*
 * Declares three kinds of distributor body bar, a typed link list for each and the group that
 * holds the lists. The bar classes add no data or behaviour to TTDBBauteil; their separate types
 * are what keeps the lists apart. The group creates its lists itself and offers them both by name
 * through accessors and by index through GetCount and GetItem.
 */
#pragma once

#include "tdb40/bauteil/TDB40Bauteil.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

namespace tdb40 {

// The distributor body bars: plain articles that only type their catalogue entries and lists.
class TBauEinkammerStutzenStange : public TTDBBauteil {
    // Being a type of its own lets the list template accept just this kind of bar.
    NL_OBJECT(TBauEinkammerStutzenStange, TTDBBauteil)
public:
    using TTDBBauteil::TTDBBauteil;
};

class TBauDoppelkammerStange : public TTDBBauteil {
    NL_OBJECT(TBauDoppelkammerStange, TTDBBauteil)
public:
    using TTDBBauteil::TTDBBauteil;
};

class TBauDoppelkammerStutzenStange : public TTDBBauteil {
    NL_OBJECT(TBauDoppelkammerStutzenStange, TTDBBauteil)
public:
    using TTDBBauteil::TTDBBauteil;
};

class TBauEinkammerStutzenStangeLinkList : public TCustomWSLinkList<TBauEinkammerStutzenStange> {
    NL_OBJECT(TBauEinkammerStutzenStangeLinkList, TCustomWSLinkList<TBauEinkammerStutzenStange>)
public:
    using TCustomWSLinkList<TBauEinkammerStutzenStange>::TCustomWSLinkList;
    // A display caption only; the import finds its source by a separate path, so changing this
    // text does not affect it.
    QString GetName() override { return QStringLiteral("Einkammer-Verteilerstange"); }
};

class TBauDoppelkammerStangeLinkList : public TCustomWSLinkList<TBauDoppelkammerStange> {
    NL_OBJECT(TBauDoppelkammerStangeLinkList, TCustomWSLinkList<TBauDoppelkammerStange>)
public:
    using TCustomWSLinkList<TBauDoppelkammerStange>::TCustomWSLinkList;
    // The caption does not follow the class name here. The import path for this list still says
    // "Doppelkammer Stange".
    QString GetName() override { return QStringLiteral("LUNOX-Verteilerstange"); }
};

class TBauDoppelkammerStutzenStangeLinkList : public TCustomWSLinkList<TBauDoppelkammerStutzenStange> {
    NL_OBJECT(TBauDoppelkammerStutzenStangeLinkList, TCustomWSLinkList<TBauDoppelkammerStutzenStange>)
public:
    using TCustomWSLinkList<TBauDoppelkammerStutzenStange>::TCustomWSLinkList;
    QString GetName() override { return QStringLiteral("Doppelkammer-Verteilerstange"); }
};

/// "Verteilerkörper": the three lists of body bars.
class TBauVerteilerkoerperGrp : public TCustomWSGrp {
    NL_OBJECT(TBauVerteilerkoerperGrp, TCustomWSGrp)
public:
    explicit TBauVerteilerkoerperGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TBauVerteilerkoerperGrp() override;

    QString GetName() override { return QStringLiteral("Verteilerkörper"); }
    // Fixed, as the lists are members and not added at run time. It must agree with the cases 0 to
    // 2 in GetItem.
    int32_t GetCount() const override { return 3; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    /// The three lists from the steel paths "\Bauteile\Stahl\Verteilerkörper\...", whatever
    /// the group's material.
    void TDB30Import(TTDB30ImportHandler& AImportHandler);

    // Returns the group's own list; the group's destructor frees it, so callers must not.
    TBauEinkammerStutzenStangeLinkList* EinkammerStutzenStangeList() const { return m_einkammerStutzenStangeList; }
    TBauDoppelkammerStangeLinkList* DoppelkammerStangeList() const { return m_doppelkammerStangeList; }
    TBauDoppelkammerStutzenStangeLinkList* DoppelkammerStutzenStangeList() const
    {
        return m_doppelkammerStutzenStangeList;
    }

private:
    // Set once in the constructor and without default values, so a new pointer must be added to
    // the initializer list too.
    TBauEinkammerStutzenStangeLinkList* m_einkammerStutzenStangeList;
    TBauDoppelkammerStangeLinkList* m_doppelkammerStangeList;
    TBauDoppelkammerStutzenStangeLinkList* m_doppelkammerStutzenStangeList;
};

void RegisterTypesOfTDB40BauteilVerteilerkoerper();

} // namespace tdb40
