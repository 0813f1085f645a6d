#pragma once

#include "tdb40/bauteil/TDB40BauteilCUProfil.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/bauteil/TDB40BauteilVerschraubung.h"
#include "tdb40/bauteil/TDB40BauteilVierkantrohr.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"
#include "tdb40/types/TDB40Types.h"
#include "nlib/core/TNLOwned.h"

#include <QString>

#include <cstdint>

namespace tdb40 {

/// How the two chambers of a two-chamber distributor are held at their distance: base of the
/// connection kinds a distributor definition owns. Stores the chamber distance and answers the
/// width the connection needs (0 here). Catalogue parts are held by owned links, never owned.
class TKammerVerbindungDef : public TCustomWSNode {
    NL_OBJECT(TKammerVerbindungDef, TCustomWSNode)
public:
    using TCustomWSNode::TCustomWSNode;

    uint16_t GetSegmentID() const override { return 111; }
    QString GetName() override { return QStringLiteral("Kammerverbindung"); }
    virtual double GetBreite() { return 0; }
    double Breite() { return GetBreite(); }

    double KammerAbstand() const { return m_kammerAbstand; }
    void SetKammerAbstand(double v) { m_kammerAbstand = v; }

private:
    double m_kammerAbstand = 0;
};

/// Base of the square-chamber connections: an angle steel of the catalogue and its length.
class TVierkantKammerVerbDef : public TKammerVerbindungDef {
    NL_OBJECT(TVierkantKammerVerbDef, TKammerVerbindungDef)
public:
    explicit TVierkantKammerVerbDef(nlib::TNLCustomNode* parent = nullptr);
    ~TVierkantKammerVerbDef() override;

    TBauWinkelstahlLink* WinkelstueckLink() const { return m_winkelstueckLink; }
    double WinkelstueckLaenge() const { return m_winkelstueckLaenge; }
    void SetWinkelstueckLaenge(double v) { m_winkelstueckLaenge = v; }

protected:
    /// The linked angle steel; none when none is linked.
    TBauWinkelstahl* Winkelstahl() const;

private:
    nlib::TNLOwned<TBauWinkelstahlLink> m_winkelstueckLink;
    double m_winkelstueckLaenge = 0;
};

/// "Kammerverbindung Verschweißt": the square chambers welded to the angle steel, which lies
/// flat or stands on its edge.
class TVerschweisstVierkantKammerVerbDef : public TVierkantKammerVerbDef {
    NL_OBJECT(TVerschweisstVierkantKammerVerbDef, TVierkantKammerVerbDef)
public:
    using TVierkantKammerVerbDef::TVierkantKammerVerbDef;

    QString GetName() override { return QStringLiteral("Kammerverbindung Verschweißt"); }
    /// Flat: the angle steel's B; on its edge: B x 2 / sqrt 2; 0 without angle steel or for
    /// any other mounting value.
    double GetBreite() override;

    Tk40WinkelStMontageTyp MontageTyp() const { return m_montageTyp; }
    void SetMontageTyp(Tk40WinkelStMontageTyp v) { m_montageTyp = v; }

private:
    Tk40WinkelStMontageTyp m_montageTyp = Tk40WinkelStMontageTyp::Flach;
};

/// "Kammerverbindung Verschraubt": the square chambers screwed to angle steels on both sides.
class TVerschraubtVierkantKammerVerbDef : public TVierkantKammerVerbDef {
    NL_OBJECT(TVerschraubtVierkantKammerVerbDef, TVierkantKammerVerbDef)
public:
    explicit TVerschraubtVierkantKammerVerbDef(nlib::TNLCustomNode* parent = nullptr);
    ~TVerschraubtVierkantKammerVerbDef() override;

    QString GetName() override { return QStringLiteral("Kammerverbindung Verschraubt"); }
    /// 2 x B of the linked angle steel; 0 without one.
    double GetBreite() override;

    int32_t AnzahlVerschraubung() const { return m_anzahlVerschraubung; }
    void SetAnzahlVerschraubung(int32_t v) { m_anzahlVerschraubung = v; }
    TBauSechskantschraubeLink* Schraube() const { return m_schraube; }
    TBauSechskantmutterLink* Mutter() const { return m_mutter; }
    TBauUnterlegscheibeLink* Unterlegscheibe() const { return m_unterlegscheibe; }
    TBauScheibeLink* Sicherung() const { return m_sicherung; }

private:
    int32_t m_anzahlVerschraubung = 0;
    nlib::TNLOwned<TBauSechskantschraubeLink> m_schraube;
    nlib::TNLOwned<TBauSechskantmutterLink> m_mutter;
    nlib::TNLOwned<TBauUnterlegscheibeLink> m_unterlegscheibe;
    nlib::TNLOwned<TBauScheibeLink> m_sicherung;
};

/// "Kammerverbindung": two tube chambers joined by a U profile on each and a connecting tube
/// between them. The tube's length follows from the chamber distance and is never stored.
class TRundrohrKammerVerbDef : public TKammerVerbindungDef {
    NL_OBJECT(TRundrohrKammerVerbDef, TKammerVerbindungDef)
public:
    explicit TRundrohrKammerVerbDef(nlib::TNLCustomNode* parent = nullptr);
    ~TRundrohrKammerVerbDef() override;

    /// The largest of 0 and the widths of the linked U profiles.
    double GetBreite() override;

    TBauUProfilLink* UProfilKammer1() const { return m_uProfilKammer1; }
    TBauUProfilLink* UProfilKammer2() const { return m_uProfilKammer2; }
    TBauRohrLink* VerbindungsRohr() const { return m_verbindungsRohr; }
    double ProfilLaenge() const { return m_profilLaenge; }
    void SetProfilLaenge(double v) { m_profilLaenge = v; }
    /// The chamber distance less the wall thickness of each linked U profile.
    double RohrLaenge() const;
    /// Sets the chamber distance to the length plus the wall thickness of each linked U profile.
    void SetRohrLaenge(double v);

private:
    /// The wall thicknesses of the linked U profiles added up.
    double UProfilWandst() const;

    nlib::TNLOwned<TBauUProfilLink> m_uProfilKammer1;
    nlib::TNLOwned<TBauUProfilLink> m_uProfilKammer2;
    nlib::TNLOwned<TBauRohrLink> m_verbindungsRohr;
    double m_profilLaenge = 0;
};

void RegisterTypesOfTDB40ProductDefKammerVerbindung();

} // namespace tdb40
