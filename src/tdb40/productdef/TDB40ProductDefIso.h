#pragma once

#include "nlib/core/TNLLink.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLOwned.h"
#include "tdb40/bauteil/TDB40BauteilIsolierungBand.h"
#include "tdb40/bauteil/TDB40BauteilIsolierungPU.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"
#include "tdb40/types/TDB40Types.h"

#include <QString>

#include <cstdint>

namespace tdb40 {

class TArtikelDef;

/// One insulation offered for a product form: its articles, its type and its two-digit code
/// in article numbers. The kinds add their catalogue parts and answer form and thickness.
/// Held in segment 111.
class TIsoDef : public TCustomWSNode {
    NL_OBJECT(TIsoDef, TCustomWSNode)
public:
    /// With a type: a definition as a group makes one for an empty place.
    explicit TIsoDef(nlib::TNLCustomNode* parent = nullptr, TIsolierungTyp isolierungTyp = TIsolierungTyp::itNone);
    ~TIsoDef() override;

    uint16_t GetSegmentID() const override { return 111; }

    virtual TFormTyp GetFormTyp() const = 0;
    /// The insulation's thickness (mm); 0 here.
    virtual double GetDicke() const { return 0; }
    TFormTyp FormTyp() const { return GetFormTyp(); }
    double Dicke() const { return GetDicke(); }

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool v) { m_enabled = v; }
    TArtikelDef* Artikel() const { return m_artikel; }
    TArtikelDef* EndbodenArtikel() const { return m_endbodenArtikel; }
    TArtikelDef* LfmArtikel() const { return m_lfmArtikel; }
    TIsolierungTyp IsolierungTyp() const { return m_isolierungTyp; }
    void SetIsolierungTyp(TIsolierungTyp v) { m_isolierungTyp = v; }
    int32_t ArtikelKennung() const { return m_artikelKennung; }
    void SetArtikelKennung(int32_t v) { m_artikelKennung = v; }

private:
    bool m_enabled = false;
    TArtikelDef* m_artikel;
    TArtikelDef* m_endbodenArtikel;
    TArtikelDef* m_lfmArtikel;
    TIsolierungTyp m_isolierungTyp = TIsolierungTyp::itNone;
    int32_t m_artikelKennung = 0;
};

/// Polyurethane hard-foam insulation: its tape, its execution and an optional own name.
class TPUIsoDef : public TIsoDef {
    NL_OBJECT(TPUIsoDef, TIsoDef)
public:
    explicit TPUIsoDef(nlib::TNLCustomNode* parent = nullptr, TIsolierungTyp isolierungTyp = TIsolierungTyp::itNone);
    ~TPUIsoDef() override;

    /// The user's name when there is one, else execution and thickness ("PUshade 40mm").
    QString GetName() override;

    TBauIsoBandLink* Band() const { return m_band; }
    TPUIsoAusf PUAusf() const { return m_puAusf; }
    void SetPUAusf(TPUIsoAusf v) { m_puAusf = v; }
    QString UserBez() const { return m_userBez; }
    void SetUserBez(const QString& v) { m_userBez = v; }

private:
    nlib::TNLOwned<TBauIsoBandLink> m_band;
    TPUIsoAusf m_puAusf = TPUIsoAusf::puALUPU;
    QString m_userBez;
};

/// PU insulation of a square body: middle and end shells.
class TPUIsoVierkantDef : public TPUIsoDef {
    NL_OBJECT(TPUIsoVierkantDef, TPUIsoDef)
public:
    explicit TPUIsoVierkantDef(nlib::TNLCustomNode* parent = nullptr, TIsolierungTyp isolierungTyp = TIsolierungTyp::itNone);
    ~TPUIsoVierkantDef() override;

    TFormTyp GetFormTyp() const override { return TFormTyp::ftVierkant; }
    /// The wall thickness of the middle shell; 0 without one.
    double GetDicke() const override;

    TBauPUIsoVierkantMittelstLink* Mitte() const { return m_mitte; }
    TBauCustomPUIsoVierkantEndeLink* Ende() const { return m_ende; }

private:
    nlib::TNLOwned<TBauPUIsoVierkantMittelstLink> m_mitte;
    nlib::TNLOwned<TBauCustomPUIsoVierkantEndeLink> m_ende;
};

/// PU insulation of a round body: middle and end shells.
class TPUIsoRundDef : public TPUIsoDef {
    NL_OBJECT(TPUIsoRundDef, TPUIsoDef)
public:
    explicit TPUIsoRundDef(nlib::TNLCustomNode* parent = nullptr, TIsolierungTyp isolierungTyp = TIsolierungTyp::itNone);
    ~TPUIsoRundDef() override;

    TFormTyp GetFormTyp() const override { return TFormTyp::ftRund; }
    /// The wall thickness of the middle shell; 0 without one.
    double GetDicke() const override;

    TBauPUIsoRundMittelstLink* Mitte() const { return m_mitte; }
    TBauCustomPUIsoRundEndeLink* Ende() const { return m_ende; }

private:
    nlib::TNLOwned<TBauPUIsoRundMittelstLink> m_mitte;
    nlib::TNLOwned<TBauCustomPUIsoRundEndeLink> m_ende;
};

/// Mineral-fibre shells: the thickness follows from the type (60 or 100 mm); the shells are
/// cut as for a square body even on round ones.
class TMFIsoDef : public TIsoDef {
    NL_OBJECT(TMFIsoDef, TIsoDef)
public:
    using TIsoDef::TIsoDef;

    TFormTyp GetFormTyp() const override { return TFormTyp::ftVierkant; }
    double GetDicke() const override;
    /// "Mineralfaser 60mm".
    QString GetName() override;

    double HalbZuschnitt() const { return m_halbZuschnitt; }
    void SetHalbZuschnitt(double v) { m_halbZuschnitt = v; }
    double ViertelZuschnitt() const { return m_viertelZuschnitt; }
    void SetViertelZuschnitt(double v) { m_viertelZuschnitt = v; }

private:
    double m_halbZuschnitt = 0;
    double m_viertelZuschnitt = 0;
};

using TPUIsoVierkantDefLink = nlib::TNLLink<TPUIsoVierkantDef>;
using TPUIsoRundDefLink = nlib::TNLLink<TPUIsoRundDef>;
using TMFIsoDefLink = nlib::TNLLink<TMFIsoDef>;
/// The values through which the model's insulation links its definition.
using TSVIsoDef = nlib::TNLLinkSuperValueT<TIsoDef>;
using TSVMFIsoDef = nlib::TNLLinkSuperValueT<TMFIsoDef>;

/// "Isolierung": the insulations offered for a product form. Each group holds its definitions
/// through links (one place per type), presents them as its children and answers which one
/// belongs to a type; the mineral-fibre form parameters live here too. The base holds nothing.
class TCustomIsoGrp : public TCustomWSNode {
    NL_OBJECT(TCustomIsoGrp, TCustomWSNode)
public:
    using TCustomWSNode::TCustomWSNode;

    QString GetName() override { return QStringLiteral("Isolierung"); }

    /// The definition of the type's place; none for a type the group has no place for.
    virtual TIsoDef* GetIsoDef(TIsolierungTyp isolierungTyp) const { return nullptr; }
    virtual double GetAbflBreiteObUn() const { return 0; }
    virtual double GetAbflBreiteVoHi() const { return 0; }
    virtual void SetAbflBreiteObUn(double) {}
    virtual void SetAbflBreiteVoHi(double) {}
    virtual double GetMFKantenRadius() const { return 0; }
    virtual void SetMFKantenRadius(double) {}
    double AbflBreiteObUn() const { return GetAbflBreiteObUn(); }
    double AbflBreiteVoHi() const { return GetAbflBreiteVoHi(); }
    double MFKantenRadius() const { return GetMFKantenRadius(); }
};

/// Every distributor definition's group: mineral fibre 60 and 100 mm. Setup makes the group
/// the parent of the linked definitions and creates one of its place's type for an empty
/// place; the types of existing definitions stay as stored.
class TIsolierungGrp : public TCustomIsoGrp {
    NL_OBJECT(TIsolierungGrp, TCustomIsoGrp)
public:
    explicit TIsolierungGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TIsolierungGrp() override;

    int32_t GetCount() const override { return 2; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    void Setup() override;
    TIsoDef* GetIsoDef(TIsolierungTyp isolierungTyp) const override;

    TMFIsoDef* GetMF60Iso() const;
    TMFIsoDef* GetMF100Iso() const;
    TMFIsoDefLink* MF60IsoLink() const { return m_mf60IsoLink; }
    TMFIsoDefLink* MF100IsoLink() const { return m_mf100IsoLink; }

private:
    nlib::TNLOwned<TMFIsoDefLink> m_mf60IsoLink;
    nlib::TNLOwned<TMFIsoDefLink> m_mf100IsoLink;
};

/// The square distributor kinds: adds PU 1 and PU 2 and the edge radius of mineral fibre.
class TVierkantIsoGrp : public TIsolierungGrp {
    NL_OBJECT(TVierkantIsoGrp, TIsolierungGrp)
public:
    explicit TVierkantIsoGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TVierkantIsoGrp() override;

    int32_t GetCount() const override { return 4; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    void Setup() override;
    TIsoDef* GetIsoDef(TIsolierungTyp isolierungTyp) const override;
    double GetMFKantenRadius() const override { return m_mfKantenRadius; }
    void SetMFKantenRadius(double v) override { m_mfKantenRadius = v; }

    TPUIsoVierkantDef* GetPUIso1() const;
    TPUIsoVierkantDef* GetPUIso2() const;
    TPUIsoVierkantDefLink* PUIso1Link() const { return m_puIso1Link; }
    TPUIsoVierkantDefLink* PUIso2Link() const { return m_puIso2Link; }

private:
    nlib::TNLOwned<TPUIsoVierkantDefLink> m_puIso1Link;
    nlib::TNLOwned<TPUIsoVierkantDefLink> m_puIso2Link;
    double m_mfKantenRadius = 0;
};

/// The round distributor kinds: adds PU 1 and PU 2 and the flattening widths of mineral fibre.
class TRundIsoGrp : public TIsolierungGrp {
    NL_OBJECT(TRundIsoGrp, TIsolierungGrp)
public:
    explicit TRundIsoGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TRundIsoGrp() override;

    int32_t GetCount() const override { return 4; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    void Setup() override;
    TIsoDef* GetIsoDef(TIsolierungTyp isolierungTyp) const override;
    double GetAbflBreiteObUn() const override { return m_abflBreiteObUn; }
    double GetAbflBreiteVoHi() const override { return m_abflBreiteVoHi; }
    void SetAbflBreiteObUn(double v) override { m_abflBreiteObUn = v; }
    void SetAbflBreiteVoHi(double v) override { m_abflBreiteVoHi = v; }

    TPUIsoRundDef* GetPUIso1() const;
    TPUIsoRundDef* GetPUIso2() const;
    TPUIsoRundDefLink* PUIso1Link() const { return m_puIso1Link; }
    TPUIsoRundDefLink* PUIso2Link() const { return m_puIso2Link; }

private:
    nlib::TNLOwned<TPUIsoRundDefLink> m_puIso1Link;
    nlib::TNLOwned<TPUIsoRundDefLink> m_puIso2Link;
    double m_abflBreiteObUn = 0;
    double m_abflBreiteVoHi = 0;
};

/// The small separator: PU 1 and PU 2 of square shells. The separator groups force the type
/// of each definition to its place's type on setup, whatever was stored.
class THYSKleinIsoGrp : public TCustomIsoGrp {
    NL_OBJECT(THYSKleinIsoGrp, TCustomIsoGrp)
public:
    explicit THYSKleinIsoGrp(nlib::TNLCustomNode* parent = nullptr);
    ~THYSKleinIsoGrp() override;

    int32_t GetCount() const override { return 2; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    void Setup() override;
    TIsoDef* GetIsoDef(TIsolierungTyp isolierungTyp) const override;

    TPUIsoVierkantDef* GetPUIso1() const;
    TPUIsoVierkantDef* GetPUIso2() const;
    TPUIsoVierkantDefLink* PUIso1Link() const { return m_puIso1Link; }
    TPUIsoVierkantDefLink* PUIso2Link() const { return m_puIso2Link; }

private:
    nlib::TNLOwned<TPUIsoVierkantDefLink> m_puIso1Link;
    nlib::TNLOwned<TPUIsoVierkantDefLink> m_puIso2Link;
};

/// The square separators: one PU (answered for PU 1) and one mineral fibre (answered for
/// MF 100) with its edge radius.
class THYSVierkantIsoGrp : public TCustomIsoGrp {
    NL_OBJECT(THYSVierkantIsoGrp, TCustomIsoGrp)
public:
    explicit THYSVierkantIsoGrp(nlib::TNLCustomNode* parent = nullptr);
    ~THYSVierkantIsoGrp() override;

    int32_t GetCount() const override { return 2; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    void Setup() override;
    TIsoDef* GetIsoDef(TIsolierungTyp isolierungTyp) const override;
    double GetMFKantenRadius() const override { return m_mfKantenRadius; }
    void SetMFKantenRadius(double v) override { m_mfKantenRadius = v; }

    TPUIsoVierkantDef* GetPUIso() const;
    TMFIsoDef* GetMFIso() const;
    TPUIsoVierkantDefLink* PUIsoLink() const { return m_puIsoLink; }
    TMFIsoDefLink* MFIsoLink() const { return m_mfIsoLink; }

private:
    nlib::TNLOwned<TPUIsoVierkantDefLink> m_puIsoLink;
    nlib::TNLOwned<TMFIsoDefLink> m_mfIsoLink;
    double m_mfKantenRadius = 0;
};

/// The round separators: mineral fibre 60 and 100 mm with the flattening widths. Older files
/// stored the 100 mm place as "FMFIsoLink".
class THYSRundIsoGrp : public TCustomIsoGrp {
    NL_OBJECT(THYSRundIsoGrp, TCustomIsoGrp)
public:
    explicit THYSRundIsoGrp(nlib::TNLCustomNode* parent = nullptr);
    ~THYSRundIsoGrp() override;

    int32_t GetCount() const override { return 2; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    void Setup() override;
    TIsoDef* GetIsoDef(TIsolierungTyp isolierungTyp) const override;
    double GetAbflBreiteObUn() const override { return m_abflBreiteObUn; }
    double GetAbflBreiteVoHi() const override { return m_abflBreiteVoHi; }
    void SetAbflBreiteObUn(double v) override { m_abflBreiteObUn = v; }
    void SetAbflBreiteVoHi(double v) override { m_abflBreiteVoHi = v; }

    TMFIsoDef* GetMF60Iso() const;
    TMFIsoDef* GetMF100Iso() const;
    TMFIsoDefLink* MF60IsoLink() const { return m_mf60IsoLink; }
    TMFIsoDefLink* MF100IsoLink() const { return m_mf100IsoLink; }

private:
    nlib::TNLOwned<TMFIsoDefLink> m_mf60IsoLink;
    nlib::TNLOwned<TMFIsoDefLink> m_mf100IsoLink;
    double m_abflBreiteObUn = 0;
    double m_abflBreiteVoHi = 0;
};

void RegisterTypesOfTDB40ProductDefIso();

} // namespace tdb40
