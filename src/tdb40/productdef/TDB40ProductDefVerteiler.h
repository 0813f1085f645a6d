#pragma once

#include "nlib/core/NLib5Types.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/productdef/TDB40ProductDefBase.h"

#include <QString>

#include <cstdint>

namespace nlib {
class TNLCustomListNode;
}

namespace tdb40 {

class TArtikelDef;
class TCustomMaxStutzenDim;
class TRundIsoGrp;
class TVerEntleerrinneDefLinkList;
class TVerteilerAusf;
class TVierkantIsoGrp;

/// One size of one distributor kind in one material: names, end distances, the largest
/// throughputs per use, the product lines, the drain connection, the consoles and their
/// spacing, the drain troughs, the largest nozzle dimensions, the planning program's product
/// groups and four article definitions. Held in segment 111.
///
/// Made beyond the base in this order (AfterConstruction, through the child factory so a kind
/// answers with its own classes): drain dimension link, console list, drain-trough list,
/// nozzle-dimension table, the four articles. Tree children after the base's three: the
/// console list, then the drain-trough list; the table, the link and the articles are owned
/// and stored but no children.
class TVerteilerDef : public TCustomVerteilerDef {
    NL_OBJECT(TVerteilerDef, TCustomVerteilerDef)
public:
    explicit TVerteilerDef(nlib::TNLCustomNode* parent = nullptr);
    ~TVerteilerDef() override;

    void AfterConstruction() override;
    uint16_t GetSegmentID() const override { return 111; }
    int32_t GetCount() const override { return TCustomVerteilerDef::GetCount() + 2; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    /// TKammerAnzahlTyp: the chamber-count class; TFormTyp: the shape; otherwise the material.
    int32_t GetSubClass(const nlib::TypeInfo& subClassType) const override;

    /// The execution for the required test pressure (bar). zamNone: the plain search only;
    /// zamAuto: the plain search, then, when it finds nothing, the search by the tie-rod test
    /// pressure; zamForce: the tie-rod search only. `zugankerIsUsed` tells whether the
    /// execution was found by its tie-rod test pressure.
    virtual TVerteilerAusf* FindVerteilerAusf(double minPruefdruck, TZugankerMode zugankerMode,
                                              bool& zugankerIsUsed) const;
    /// The execution of the tube type; none here, the round-tube kinds answer.
    virtual TVerteilerAusf* FindVerteilerAusf(double minPruefdruck, TRohrTyp rohrTyp) const;
    /// The drain distance (mm) for the alignment and the 0-based chamber; 0 here.
    virtual double GetEntleerungAbstand(TPosAlign ausrichtung, int32_t kammerIndex) const;
    /// The nozzle-dimension limits, answered by the table (0 without one).
    virtual int32_t GetMaxDimWertHigh(nlib::TNLSide seite, int32_t kammerIndex) const;
    virtual int32_t GetMaxDimWertMidd(nlib::TNLSide seite, int32_t kammerIndex) const;
    virtual int32_t GetMaxDimWertLow(nlib::TNLSide seite, int32_t kammerIndex) const;
    virtual int32_t GetMinDimWert(nlib::TNLSide seite, int32_t kammerIndex) const;
    virtual bool GetAussenReduzieren(nlib::TNLSide seite) const;

    /// The largest throughput (m³/h) for the use; heating by its circuit variant; 0 for a use
    /// the definition does not serve.
    double GetMaxDurchsatz(TVerwendung verwendung, TVorekTyp vorekTyp) const;
    /// Whether a console definition of the console list is a wall fastening.
    bool ExistWandbefestigung() const;

    QString ExterneBez() const { return m_externeBez; }
    void SetExterneBez(const QString& v) { m_externeBez = v; }
    QString Hinweistext() const { return m_hinweistext; }
    void SetHinweistext(const QString& v) { m_hinweistext = v; }
    double EndabstandLinks() const { return m_endabstandLinks; }
    void SetEndabstandLinks(double v) { m_endabstandLinks = v; }
    double EndabstandRechts() const { return m_endabstandRechts; }
    void SetEndabstandRechts(double v) { m_endabstandRechts = v; }
    double MinLichteweiteEndabstand() const { return m_minLichteweiteEndabstand; }
    void SetMinLichteweiteEndabstand(double v) { m_minLichteweiteEndabstand = v; }
    double MaxDurchsatzHeizung() const { return m_maxDurchsatzHeizung; }
    void SetMaxDurchsatzHeizung(double v) { m_maxDurchsatzHeizung = v; }
    double MaxDurchsatzHeizungVorekA() const { return m_maxDurchsatzHeizungVorekA; }
    void SetMaxDurchsatzHeizungVorekA(double v) { m_maxDurchsatzHeizungVorekA = v; }
    double MaxDurchsatzHeizungVorekB() const { return m_maxDurchsatzHeizungVorekB; }
    void SetMaxDurchsatzHeizungVorekB(double v) { m_maxDurchsatzHeizungVorekB = v; }
    double MaxDurchsatzSanitaer() const { return m_maxDurchsatzSanitaer; }
    void SetMaxDurchsatzSanitaer(double v) { m_maxDurchsatzSanitaer = v; }
    double Leistung() const { return m_leistung; }
    void SetLeistung(double v) { m_leistung = v; }
    /// The three product lines exclude each other: setting one clears the other two.
    bool FERNO() const { return m_ferno; }
    void SetFERNO(bool v);
    bool MORVI() const { return m_morvi; }
    void SetMORVI(bool v);
    bool Calvex() const { return m_calvex; }
    void SetCalvex(bool v);
    int32_t ArtikelKennung() const { return m_artikelKennung; }
    void SetArtikelKennung(int32_t v) { m_artikelKennung = v; }
    TGewindeDimensionLink* EntleerungDimLink() const { return m_entleerungDimLink; }
    double EntleerungHoehe() const { return m_entleerungHoehe; }
    void SetEntleerungHoehe(double v) { m_entleerungHoehe = v; }
    TAusrichtung EntleerungAusrichtung() const { return m_entleerungAusrichtung; }
    void SetEntleerungAusrichtung(TAusrichtung v) { m_entleerungAusrichtung = v; }
    /// The console list: a TKonsoleDefLinkList or the round kinds' list.
    nlib::TNLCustomListNode* CustomKonsoleList() const { return m_konsoleLinkList; }
    TVerEntleerrinneDefLinkList* EntleerrinneDefList() const { return m_entleerrinneDefLinkList; }
    TCustomMaxStutzenDim* CustomMaxStutzenDim() const { return m_maxStutzenDim; }
    TVerwendungen KORplanVerwendungen() const { return m_korplanVerwendungen; }
    void SetKORplanVerwendungen(TVerwendungen v) { m_korplanVerwendungen = v; }
    double KORplanMaxKonsolenAbst1() const { return m_korplanMaxKonsolenAbst1; }
    void SetKORplanMaxKonsolenAbst1(double v) { m_korplanMaxKonsolenAbst1 = v; }
    double KORplanMaxKonsolenAbstN() const { return m_korplanMaxKonsolenAbstN; }
    void SetKORplanMaxKonsolenAbstN(double v) { m_korplanMaxKonsolenAbstN = v; }
    TArtikelDef* EndbodenArtikel() const { return m_endbodenArtikel; }
    TArtikelDef* Kammer06Artikel() const { return m_kammer06Artikel; }
    TArtikelDef* Kammer10Artikel() const { return m_kammer10Artikel; }
    TArtikelDef* Kammer16Artikel() const { return m_kammer16Artikel; }
    TKonsolePosKind KonsoleFirstPosKind() const { return m_konsoleFirstPosKind; }
    void SetKonsoleFirstPosKind(TKonsolePosKind v) { m_konsoleFirstPosKind = v; }
    TKonsolePosKind KonsoleLastPosKind() const { return m_konsoleLastPosKind; }
    void SetKonsoleLastPosKind(TKonsolePosKind v) { m_konsoleLastPosKind = v; }
    double KonsoleFirstPos() const { return m_konsoleFirstPos; }
    void SetKonsoleFirstPos(double v) { m_konsoleFirstPos = v; }
    double KonsoleLastPos() const { return m_konsoleLastPos; }
    void SetKonsoleLastPos(double v) { m_konsoleLastPos = v; }
    double KonsolenAbstandErster() const { return m_konsolenAbstandErster; }
    void SetKonsolenAbstandErster(double v) { m_konsolenAbstandErster = v; }
    double KonsolenAbstandWeitere() const { return m_konsolenAbstandWeitere; }
    void SetKonsolenAbstandWeitere(double v) { m_konsolenAbstandWeitere = v; }
    double KonsolenAbstandWinkel() const { return m_konsolenAbstandWinkel; }
    void SetKonsolenAbstandWinkel(double v) { m_konsolenAbstandWinkel = v; }
    bool DoppelKonsolen() const { return m_doppelKonsolen; }
    void SetDoppelKonsolen(bool v) { m_doppelKonsolen = v; }
    double DoppelKonsolenAbstand() const { return m_doppelKonsolenAbstand; }
    void SetDoppelKonsolenAbstand(double v) { m_doppelKonsolenAbstand = v; }
    int32_t MinPrimaryStutzenCount() const { return m_minPrimaryStutzenCount; }
    void SetMinPrimaryStutzenCount(int32_t v) { m_minPrimaryStutzenCount = v; }
    int32_t MaxPrimaryStutzenCount() const { return m_maxPrimaryStutzenCount; }
    void SetMaxPrimaryStutzenCount(int32_t v) { m_maxPrimaryStutzenCount = v; }
    /// The name, as the inspector shows it.
    QString Bezeichnung() { return GetName(); }
    void SetBezeichnung(const QString& v) { SetName(v); }

private:
    QString m_externeBez;
    QString m_hinweistext;
    double m_endabstandLinks = 0;
    double m_endabstandRechts = 0;
    double m_minLichteweiteEndabstand = 30.0;
    double m_maxDurchsatzHeizung = 0;
    double m_maxDurchsatzHeizungVorekA = 0;
    double m_maxDurchsatzHeizungVorekB = 0;
    double m_maxDurchsatzSanitaer = 0;
    double m_leistung = 0;
    bool m_ferno = false;
    bool m_morvi = false;
    bool m_calvex = false;
    int32_t m_artikelKennung = 0;
    TGewindeDimensionLink* m_entleerungDimLink = nullptr;
    double m_entleerungHoehe = 0;
    TAusrichtung m_entleerungAusrichtung = TAusrichtung::arNone;
    nlib::TNLCustomListNode* m_konsoleLinkList = nullptr;
    TVerEntleerrinneDefLinkList* m_entleerrinneDefLinkList = nullptr;
    TCustomMaxStutzenDim* m_maxStutzenDim = nullptr;
    TVerwendungen m_korplanVerwendungen{TVerwendung::veHeizung, TVerwendung::veKuehlung, TVerwendung::veSanitaer};
    double m_korplanMaxKonsolenAbst1 = 0;
    double m_korplanMaxKonsolenAbstN = 0;
    TArtikelDef* m_endbodenArtikel = nullptr;
    TArtikelDef* m_kammer06Artikel = nullptr;
    TArtikelDef* m_kammer10Artikel = nullptr;
    TArtikelDef* m_kammer16Artikel = nullptr;
    TKonsolePosKind m_konsoleFirstPosKind = TKonsolePosKind::None;
    TKonsolePosKind m_konsoleLastPosKind = TKonsolePosKind::None;
    double m_konsoleFirstPos = 0;
    double m_konsoleLastPos = 0;
    double m_konsolenAbstandErster = 0;
    double m_konsolenAbstandWeitere = 0;
    double m_konsolenAbstandWinkel = 0;
    bool m_doppelKonsolen = false;
    double m_doppelKonsolenAbstand = 0;
    int32_t m_minPrimaryStutzenCount = 0;
    int32_t m_maxPrimaryStutzenCount = 0;
};

/// Base of the square distributor kinds: the square insulation group and the plain console
/// list.
class TCustomVierkantVerDef : public TVerteilerDef {
    NL_OBJECT(TCustomVierkantVerDef, TVerteilerDef)
public:
    using TVerteilerDef::TVerteilerDef;

    nlib::TNLCustomNode* CreateNode(const nlib::TypeInfo& cls) override;
    TFormTyp GetFormTyp() const override { return TFormTyp::ftVierkant; }
    TVierkantIsoGrp* IsolierungGrp() const;
};

/// Base of the round-tube distributor kinds: the round insulation group and the round-tube
/// console list.
class TCustomRundVerDef : public TVerteilerDef {
    NL_OBJECT(TCustomRundVerDef, TVerteilerDef)
public:
    using TVerteilerDef::TVerteilerDef;

    nlib::TNLCustomNode* CreateNode(const nlib::TypeInfo& cls) override;
    TFormTyp GetFormTyp() const override { return TFormTyp::ftRund; }
    TRundIsoGrp* IsolierungGrp() const;
};

/// Base of the double-chamber kinds: the distance of the end-cap closure.
class TCustomDoppelkammerVerDef : public TCustomVierkantVerDef {
    NL_OBJECT(TCustomDoppelkammerVerDef, TCustomVierkantVerDef)
public:
    using TCustomVierkantVerDef::TCustomVierkantVerDef;

    double AbstandEndbodenverschluss() const { return m_abstandEndbodenverschluss; }
    void SetAbstandEndbodenverschluss(double v) { m_abstandEndbodenverschluss = v; }

private:
    double m_abstandEndbodenverschluss = 0;
};

/// Base of the kinds whose chambers are joined by chamber connections.
class TCustomMultikammerVerDef : public TCustomVierkantVerDef {
    NL_OBJECT(TCustomMultikammerVerDef, TCustomVierkantVerDef)
public:
    using TCustomVierkantVerDef::TCustomVierkantVerDef;

    /// The chamber distance (mm) of the connection kind; 0 here, the kinds answer with their
    /// connection definitions.
    virtual double GetKammerAbstand(Tk40KammerVerbTyp kammerVerbTyp) const { return 0; }

    double ObsoletKammerAbstand() const { return m_obsoletKammerAbstand; }
    void SetObsoletKammerAbstand(double v) { m_obsoletKammerAbstand = v; }

private:
    double m_obsoletKammerAbstand = 0;
};

/// The values through which a distributor product holds its definition and offers the choice.
using TSVVerteilerDef = nlib::TNLLinkSuperValueT<TVerteilerDef>;
using TSVVerteilerDefEnum = nlib::TNLLinkEnumSuperValueT<TVerteilerDef>;

void RegisterTypesOfTDB40ProductDefVerteiler();

} // namespace tdb40
