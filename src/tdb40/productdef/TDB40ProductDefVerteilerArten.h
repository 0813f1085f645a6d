#pragma once

#include "tdb40/productdef/TDB40ProductDefAutoStutzen.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"
#include "nlib/core/TNLOwned.h"

#include <array>
#include <cstdint>

namespace tdb40 {

class THuelseDefGrp;
class TMaxStutzenDim1K;
class TMaxStutzenDim2K;
class TMaxStutzenDimRundrohr;
class TMaxStutzenDimRundrohrQ;
class TRundrohrAusf;
class TRundrohrKammerVerbDef;
class TRundrohrQAusf;
class TVerschraubtVierkantKammerVerbDef;
class TVerschweisstVierkantKammerVerbDef;

// --- fixed automatic-nozzle groups -------------------------------------------------------------

/// Fixed places of the single chamber with fixed spacing: "Stutzen" (101, main nozzle),
/// "Kesselanschluss" (111), "Entleerung" (121), all set on chamber 0. Setup completes each
/// place, so a database stored before a place existed gains it.
class TEinkammerFixAutoStuDefGrp : public TAutoStutzenDefGrp {
    NL_OBJECT(TEinkammerFixAutoStuDefGrp, TAutoStutzenDefGrp)
public:
    explicit TEinkammerFixAutoStuDefGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TEinkammerFixAutoStuDefGrp() override;

    int32_t GetCount() const override { return TAutoStutzenDefGrp::GetCount() + 3; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    void Setup() override;

    TAutoStutzenDef* StutzenDef() const;
    TAutoStutzenDef* KesselanschlussDef() const;
    TAutoStutzenDef* EntleerungDef() const;

private:
    nlib::TNLOwned<TAutoStutzenDefLink> m_stutzenDef;
    nlib::TNLOwned<TAutoStutzenDefLink> m_kesselanschlussDef;
    nlib::TNLOwned<TAutoStutzenDefLink> m_entleerungDef;
};

/// The six fixed places of the double-chamber kinds with boiler connections: nozzle, boiler
/// connection and drain, each for flow (chamber 0) and return (chamber 1). The three kinds
/// differ only in the definition class of each place.
#define TDB40_KESSEL_AUTOSTU_GRP(Class)                                                          \
    class Class : public TAutoStutzenDefGrp {                                                    \
        NL_OBJECT(Class, TAutoStutzenDefGrp)                                                     \
    public:                                                                                      \
        explicit Class(nlib::TNLCustomNode* parent = nullptr);                                   \
        ~Class() override;                                                                       \
        int32_t GetCount() const override { return TAutoStutzenDefGrp::GetCount() + 6; }         \
        nlib::TNLCustomNode* GetItem(int32_t index) const override;                              \
        void Setup() override;                                                                   \
        TAutoStutzenDef* StutzenDefVL() const { return Place(0); }                               \
        TAutoStutzenDef* StutzenDefRL() const { return Place(1); }                               \
        TAutoStutzenDef* KesselanschlussDefVL() const { return Place(2); }                       \
        TAutoStutzenDef* KesselanschlussDefRL() const { return Place(3); }                       \
        TAutoStutzenDef* EntleerungDefVL() const { return Place(4); }                            \
        TAutoStutzenDef* EntleerungDefRL() const { return Place(5); }                            \
                                                                                                 \
    private:                                                                                     \
        TAutoStutzenDef* Place(int32_t index) const;                                             \
        std::array<TAutoStutzenDefLink*, 6> Links() const                                        \
        {                                                                                        \
            return {m_stutzenDefVL, m_stutzenDefRL, m_kesselanschlussDefVL, m_kesselanschlussDefRL, \
                    m_entleerungDefVL, m_entleerungDefRL};                                       \
        }                                                                                        \
        TAutoStutzenDefLink* m_stutzenDefVL;                                                     \
        TAutoStutzenDefLink* m_stutzenDefRL;                                                     \
        TAutoStutzenDefLink* m_kesselanschlussDefVL;                                             \
        TAutoStutzenDefLink* m_kesselanschlussDefRL;                                             \
        TAutoStutzenDefLink* m_entleerungDefVL;                                                  \
        TAutoStutzenDefLink* m_entleerungDefRL;                                                  \
    };

/// Places of the double-chamber boiler distributor.
TDB40_KESSEL_AUTOSTU_GRP(TDoppelkKesselAutoStuDefGrp)
/// Places of the LUNOX double chamber: its boiler connections are LUNOX connections.
TDB40_KESSEL_AUTOSTU_GRP(TDoppelkLunoxAutoStuDefGrp)
/// Places of the Typ Q boiler distributor: nozzles fed through the Typ Q chambers.
TDB40_KESSEL_AUTOSTU_GRP(TTypQKesselAutoStuDefGrp)
#undef TDB40_KESSEL_AUTOSTU_GRP

// --- the nine kinds -----------------------------------------------------------------------------

/// Single chamber of square tube.
class TEinkammerDef : public TCustomVierkantVerDef {
    NL_OBJECT(TEinkammerDef, TCustomVierkantVerDef)
public:
    using TCustomVierkantVerDef::TCustomVierkantVerDef;

    nlib::TNLCustomNode* CreateNode(const nlib::TypeInfo& cls) override;
    TVerteilerTyp GetVerteilerTyp() const override { return TVerteilerTyp::vtEinkammer; }
    TKammerAnzahlTyp GetObsoletKammerAnzahlTyp() const override { return TKammerAnzahlTyp::ka1; }
    /// EntleerungAbstand on chamber 0 unless centred; 0 otherwise.
    double GetEntleerungAbstand(TPosAlign ausrichtung, int32_t kammerIndex) const override;

    TMaxStutzenDim1K* MaxStutzenDim() const;
    double EntleerungAbstand() const { return m_entleerungAbstand; }
    void SetEntleerungAbstand(double v) { m_entleerungAbstand = v; }

private:
    double m_entleerungAbstand = 0;
};

/// Answers the nozzle-dimension limits of the kinds with fixed automatic nozzles from their
/// automatic-nozzle group: the largest dimension of the first place on the side and chamber,
/// the same for high, middle and low; nothing is reduced outside.
#define TDB40_VERTEILER_AUTOSTU_LIMITS                                                           \
    int32_t GetMaxDimWertHigh(nlib::TNLSide seite, int32_t kammerIndex) const override;          \
    int32_t GetMaxDimWertMidd(nlib::TNLSide seite, int32_t kammerIndex) const override;          \
    int32_t GetMaxDimWertLow(nlib::TNLSide seite, int32_t kammerIndex) const override;           \
    int32_t GetMinDimWert(nlib::TNLSide seite, int32_t kammerIndex) const override;              \
    bool GetAussenReduzieren(nlib::TNLSide) const override { return false; }

/// Single chamber with fixed nozzle spacing (sanitary), with its fixed places.
class TEinkammerFixDef : public TCustomVierkantVerDef {
    NL_OBJECT(TEinkammerFixDef, TCustomVierkantVerDef)
public:
    explicit TEinkammerFixDef(nlib::TNLCustomNode* parent = nullptr);

    nlib::TNLCustomNode* CreateNode(const nlib::TypeInfo& cls) override;
    TVerteilerTyp GetVerteilerTyp() const override { return TVerteilerTyp::vtEinkammerFix; }
    TKammerAnzahlTyp GetObsoletKammerAnzahlTyp() const override { return TKammerAnzahlTyp::ka1; }
    TDB40_VERTEILER_AUTOSTU_LIMITS
};

/// Double chamber: C profile with partition plate.
class TDoppelkammerDef : public TCustomDoppelkammerVerDef {
    NL_OBJECT(TDoppelkammerDef, TCustomDoppelkammerVerDef)
public:
    using TCustomDoppelkammerVerDef::TCustomDoppelkammerVerDef;

    nlib::TNLCustomNode* CreateNode(const nlib::TypeInfo& cls) override;
    TVerteilerTyp GetVerteilerTyp() const override { return TVerteilerTyp::vtDoppelkammer; }
    TKammerAnzahlTyp GetObsoletKammerAnzahlTyp() const override { return TKammerAnzahlTyp::ka2; }
    /// Chamber 0 and 1: their distances; centred: ∓|K1 − K2| / 2.
    double GetEntleerungAbstand(TPosAlign ausrichtung, int32_t kammerIndex) const override;

    TMaxStutzenDim2K* MaxStutzenDim() const;
    double EntleerungAbstandK1() const { return m_entleerungAbstandK1; }
    void SetEntleerungAbstandK1(double v) { m_entleerungAbstandK1 = v; }
    double EntleerungAbstandK2() const { return m_entleerungAbstandK2; }
    void SetEntleerungAbstandK2(double v) { m_entleerungAbstandK2 = v; }
    double MinZwRohHoeheOffset() const { return m_minZwRohHoeheOffset; }
    void SetMinZwRohHoeheOffset(double v) { m_minZwRohHoeheOffset = v; }
    double MaxZwRohHoeheOffset() const { return m_maxZwRohHoeheOffset; }
    void SetMaxZwRohHoeheOffset(double v) { m_maxZwRohHoeheOffset = v; }
    double OptZwRohHoeheOffset() const { return m_optZwRohHoeheOffset; }
    void SetOptZwRohHoeheOffset(double v) { m_optZwRohHoeheOffset = v; }

private:
    double m_entleerungAbstandK1 = 0;
    double m_entleerungAbstandK2 = 0;
    double m_minZwRohHoeheOffset = 0;
    double m_maxZwRohHoeheOffset = 0;
    double m_optZwRohHoeheOffset = 0;
};

/// Typ Q: two square chambers joined welded or screwed; sleeve rules for the nozzles fed
/// through. Tree children after the definition's: sleeve group, welded, screwed connection.
class TTypQDef : public TCustomMultikammerVerDef {
    NL_OBJECT(TTypQDef, TCustomMultikammerVerDef)
public:
    explicit TTypQDef(nlib::TNLCustomNode* parent = nullptr);
    ~TTypQDef() override;

    nlib::TNLCustomNode* CreateNode(const nlib::TypeInfo& cls) override;
    int32_t GetCount() const override { return TCustomMultikammerVerDef::GetCount() + 3; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    /// The inherited setup, then both connections take the definition's material.
    void Setup() override;
    TVerteilerTyp GetVerteilerTyp() const override { return TVerteilerTyp::vtTypQ; }
    TKammerAnzahlTyp GetObsoletKammerAnzahlTyp() const override { return TKammerAnzahlTyp::ka2; }
    double GetEntleerungAbstand(TPosAlign ausrichtung, int32_t kammerIndex) const override;
    double GetKammerAbstand(Tk40KammerVerbTyp kammerVerbTyp) const override;

    TMaxStutzenDim2K* MaxStutzenDim() const;
    double EntleerungAbstandK1() const { return m_entleerungAbstandK1; }
    void SetEntleerungAbstandK1(double v) { m_entleerungAbstandK1 = v; }
    double EntleerungAbstandK2() const { return m_entleerungAbstandK2; }
    void SetEntleerungAbstandK2(double v) { m_entleerungAbstandK2 = v; }
    THuelseDefGrp* HuelseDef() const { return m_huelseDef; }
    TVerschweisstVierkantKammerVerbDef* KammerVerbVerschweisst() const { return m_kammerVerbVerschweisst; }
    TVerschraubtVierkantKammerVerbDef* KammerVerbVerschraubt() const { return m_kammerVerbVerschraubt; }

private:
    double m_entleerungAbstandK1 = 0;
    double m_entleerungAbstandK2 = 0;
    THuelseDefGrp* m_huelseDef;
    TVerschweisstVierkantKammerVerbDef* m_kammerVerbVerschweisst;
    TVerschraubtVierkantKammerVerbDef* m_kammerVerbVerschraubt;
};

/// Round tube with one chamber.
class TRundrohrDef : public TCustomRundVerDef {
    NL_OBJECT(TRundrohrDef, TCustomRundVerDef)
public:
    using TCustomRundVerDef::TCustomRundVerDef;

    nlib::TNLCustomNode* CreateNode(const nlib::TypeInfo& cls) override;
    /// The inherited setup, then that of the nozzle-dimension table (no tree child).
    void Setup() override;
    TVerteilerTyp GetVerteilerTyp() const override { return TVerteilerTyp::vtRundrohr; }
    TKammerAnzahlTyp GetObsoletKammerAnzahlTyp() const override { return TKammerAnzahlTyp::ka1; }
    double GetEntleerungAbstand(TPosAlign ausrichtung, int32_t kammerIndex) const override;
    TVerteilerAusf* FindVerteilerAusf(double minPruefdruck, TZugankerMode zugankerMode,
                                      bool& zugankerIsUsed) const override
    {
        return TCustomRundVerDef::FindVerteilerAusf(minPruefdruck, zugankerMode, zugankerIsUsed);
    }
    TVerteilerAusf* FindVerteilerAusf(double minPruefdruck, TRohrTyp rohrTyp) const override;
    /// The execution of the tube type with the smallest test pressure not below the required
    /// one (0.01 bar below still accepted); tie rods are not looked at.
    TRundrohrAusf* FindRundrohrAusf(double minPruefdruck, TRohrTyp rohrTyp) const;

    TMaxStutzenDimRundrohr* MaxStutzenDim() const;
    double EntleerungAbstand() const { return m_entleerungAbstand; }
    void SetEntleerungAbstand(double v) { m_entleerungAbstand = v; }

private:
    double m_entleerungAbstand = 0;
};

/// Double chamber with boiler connections at fixed places.
class TDoppelkKesselDef : public TCustomDoppelkammerVerDef {
    NL_OBJECT(TDoppelkKesselDef, TCustomDoppelkammerVerDef)
public:
    explicit TDoppelkKesselDef(nlib::TNLCustomNode* parent = nullptr);

    nlib::TNLCustomNode* CreateNode(const nlib::TypeInfo& cls) override;
    TVerteilerTyp GetVerteilerTyp() const override { return TVerteilerTyp::vtDoppelkKessel; }
    TKammerAnzahlTyp GetObsoletKammerAnzahlTyp() const override { return TKammerAnzahlTyp::ka2; }
    TDB40_VERTEILER_AUTOSTU_LIMITS

    TKammerTyp StartWithKammer() const { return m_startWithKammer; }
    void SetStartWithKammer(TKammerTyp v) { m_startWithKammer = v; }

private:
    TKammerTyp m_startWithKammer = TKammerTyp::ktHeizungVL;
};

/// LUNOX double chamber.
class TDoppelkLunoxDef : public TCustomDoppelkammerVerDef {
    NL_OBJECT(TDoppelkLunoxDef, TCustomDoppelkammerVerDef)
public:
    explicit TDoppelkLunoxDef(nlib::TNLCustomNode* parent = nullptr);

    nlib::TNLCustomNode* CreateNode(const nlib::TypeInfo& cls) override;
    TVerteilerTyp GetVerteilerTyp() const override { return TVerteilerTyp::vtDoppelkLunox; }
    TKammerAnzahlTyp GetObsoletKammerAnzahlTyp() const override { return TKammerAnzahlTyp::ka2; }
    TDB40_VERTEILER_AUTOSTU_LIMITS

    double LunoxAnschlussDurchm() const { return m_lunoxAnschlussDurchm; }
    void SetLunoxAnschlussDurchm(double v) { m_lunoxAnschlussDurchm = v; }
    TLunoxAnschlussTyp LunoxAnschlussTyp() const { return m_lunoxAnschlussTyp; }
    void SetLunoxAnschlussTyp(TLunoxAnschlussTyp v) { m_lunoxAnschlussTyp = v; }

private:
    double m_lunoxAnschlussDurchm = 0;
    TLunoxAnschlussTyp m_lunoxAnschlussTyp = TLunoxAnschlussTyp::catFixDurchm;
};

/// Typ Q with boiler connections at fixed places, its chambers welded. Tree child after the
/// definition's: the welded connection.
class TTypQKesselDef : public TCustomMultikammerVerDef {
    NL_OBJECT(TTypQKesselDef, TCustomMultikammerVerDef)
public:
    explicit TTypQKesselDef(nlib::TNLCustomNode* parent = nullptr);
    ~TTypQKesselDef() override;

    nlib::TNLCustomNode* CreateNode(const nlib::TypeInfo& cls) override;
    int32_t GetCount() const override { return TCustomMultikammerVerDef::GetCount() + 1; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    TVerteilerTyp GetVerteilerTyp() const override { return TVerteilerTyp::vtTypQKessel; }
    TKammerAnzahlTyp GetObsoletKammerAnzahlTyp() const override { return TKammerAnzahlTyp::ka2; }
    TDB40_VERTEILER_AUTOSTU_LIMITS

    TVerschweisstVierkantKammerVerbDef* KammerVerbVerschweisst() const { return m_kammerVerbVerschweisst; }

private:
    nlib::TNLOwned<TVerschweisstVierkantKammerVerbDef> m_kammerVerbVerschweisst;
};

/// Two round tubes joined by a round-tube connection; square insulation, round-tube consoles.
/// Tree children after the definition's: sleeve group, round-tube connection.
class TRundrohrQDef : public TCustomMultikammerVerDef {
    NL_OBJECT(TRundrohrQDef, TCustomMultikammerVerDef)
public:
    explicit TRundrohrQDef(nlib::TNLCustomNode* parent = nullptr);
    ~TRundrohrQDef() override;

    nlib::TNLCustomNode* CreateNode(const nlib::TypeInfo& cls) override;
    int32_t GetCount() const override { return TCustomMultikammerVerDef::GetCount() + 2; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    TVerteilerTyp GetVerteilerTyp() const override { return TVerteilerTyp::vtRundrohrQ; }
    TKammerAnzahlTyp GetObsoletKammerAnzahlTyp() const override { return TKammerAnzahlTyp::ka2; }
    double GetEntleerungAbstand(TPosAlign ausrichtung, int32_t kammerIndex) const override;
    /// Welded: the chamber distance of the round-tube connection; 0 otherwise.
    double GetKammerAbstand(Tk40KammerVerbTyp kammerVerbTyp) const override;
    TVerteilerAusf* FindVerteilerAusf(double minPruefdruck, TZugankerMode zugankerMode,
                                      bool& zugankerIsUsed) const override
    {
        return TCustomMultikammerVerDef::FindVerteilerAusf(minPruefdruck, zugankerMode, zugankerIsUsed);
    }
    TVerteilerAusf* FindVerteilerAusf(double minPruefdruck, TRohrTyp rohrTyp) const override;
    /// As FindRundrohrAusf of the single round tube, over the Q executions.
    TRundrohrQAusf* FindRundrohrQAusf(double minPruefdruck, TRohrTyp rohrTyp) const;

    TMaxStutzenDimRundrohrQ* MaxStutzenDim() const;
    double EntleerungAbstandK1() const { return m_entleerungAbstandK1; }
    void SetEntleerungAbstandK1(double v) { m_entleerungAbstandK1 = v; }
    double EntleerungAbstandK2() const { return m_entleerungAbstandK2; }
    void SetEntleerungAbstandK2(double v) { m_entleerungAbstandK2 = v; }
    THuelseDefGrp* HuelseDef() const { return m_huelseDef; }
    TRundrohrKammerVerbDef* KammerVerbindung() const { return m_kammerVerbindung; }

private:
    double m_entleerungAbstandK1 = 0;
    double m_entleerungAbstandK2 = 0;
    THuelseDefGrp* m_huelseDef;
    TRundrohrKammerVerbDef* m_kammerVerbindung;
};

#undef TDB40_VERTEILER_AUTOSTU_LIMITS

void RegisterTypesOfTDB40ProductDefVerteilerArten();

} // namespace tdb40
