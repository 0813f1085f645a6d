#pragma once

#include "nlib/core/TNLLink.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLOwned.h"
#include "tdb40/bauteil/TDB40BauteilEndboden.h"
#include "tdb40/bauteil/TDB40BauteilProfil.h"
#include "tdb40/grunddaten/TDB40ArtikelDef.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

namespace tdb40 {

/// Base of the consoles a product stands on: a sales article of its own (owned), the title
/// the documents print and the distance the console adds below the chamber.
class TBauKonsole : public TTDBBauteil {
    NL_OBJECT(TBauKonsole, TTDBBauteil)
public:
    explicit TBauKonsole(nlib::TNLCustomNode* parent = nullptr);
    ~TBauKonsole() override;

    Tk40BauteilGruppe GetBauteilGruppe() const override { return Tk40BauteilGruppe::Konsole; }
    /// Empty in this class.
    virtual QString GetPrintTitle() { return {}; }
    /// 0 in this class.
    virtual double GetOffset() { return 0; }

    TArtikelDef* Artikel() const { return m_artikel; }
    QString PrintTitle() { return GetPrintTitle(); }
    double Offset() { return GetOffset(); }

private:
    nlib::TNLOwned<TArtikelDef> m_artikel;
};

/// Base of the mounts on which a chamber rests on its console; Offset is the distance between
/// console and chamber.
class TBauKonsoleAufnahme : public TTDBBauteil {
    NL_OBJECT(TBauKonsoleAufnahme, TTDBBauteil)
public:
    using TTDBBauteil::TTDBBauteil;

    Tk40BauteilGruppe GetBauteilGruppe() const override { return Tk40BauteilGruppe::Konsole; }
    /// 0 in this class.
    virtual double GetBreite() { return 0; }
    /// 0 in this class.
    virtual double GetLaenge() { return 0; }

    double Offset() const { return m_offset; }
    void SetOffset(double v) { m_offset = v; }
    double Breite() { return GetBreite(); }
    double Laenge() { return GetLaenge(); }

private:
    double m_offset = 0;
};

/// The round-tube mount: a piece of a steel profile of length Laenge under a cylindrical
/// chamber. Without its profile it has no width, volume, drawing or part.
class TBauAufnahmeRundrohr : public TBauKonsoleAufnahme {
    NL_OBJECT(TBauAufnahmeRundrohr, TBauKonsoleAufnahme)
public:
    explicit TBauAufnahmeRundrohr(nlib::TNLCustomNode* parent = nullptr);
    ~TBauAufnahmeRundrohr() override;

    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Kon_AufnahmeRundrohr; }
    QString GetTypTitle() override;
    /// The profile's width and the length; "---" in place of the width without profile.
    QString GetMeasurementTitle() override;
    double GetMaterialVolumen() override;
    double GetAussenFlaeche() override;
    using TBauKonsoleAufnahme::CreatePart;
    /// The profile's part of length Laenge, centred on the origin along X and lifted by the
    /// profile's height less the offset; the size is not used. None without profile or when
    /// the profile builds none.
    nlib::TOCC_Node* CreatePart(double ASize) override;
    /// The component's values, then "L" and "ProID".
    void TDB30Import(TTDB30ImportHandler& importHandler) override;
    using TBauKonsoleAufnahme::GetGraphic;
    /// Views Above and Front in a group with the material brush; empty for the other sides and
    /// without profile.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection) override;
    double GetBreite() override;
    double GetLaenge() override { return m_laenge; }

    void SetLaenge(double v) { m_laenge = v; }
    TBauCustomProfilLink* ProfilLink() const { return m_profilLink; }
    TBauCustomProfil* Profil() const { return m_profilLink->TypedObject(); }

private:
    double m_laenge = 0;
    nlib::TNLOwned<TBauCustomProfilLink> m_profilLink;
};

/// The console shoe: a piece of C-profile of length Laenge closed at both ends by an end cap.
/// Without its profile it has no width, volume, drawing or part; without end cap it is drawn
/// and built from the profile alone.
class TBauKonsoleSchuh : public TBauKonsoleAufnahme {
    NL_OBJECT(TBauKonsoleSchuh, TBauKonsoleAufnahme)
public:
    explicit TBauKonsoleSchuh(nlib::TNLCustomNode* parent = nullptr);
    ~TBauKonsoleSchuh() override;

    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Kon_KonsoleSchuh; }
    QString GetTypTitle() override;
    QString GetMeasurementTitle() override;
    /// The profile's piece plus both end caps.
    double GetMaterialVolumen() override;
    double GetAussenFlaeche() override;
    using TBauKonsoleAufnahme::CreatePart;
    /// An assembly of the profile's piece and the two end caps; the size is not used. None
    /// without profile.
    nlib::TOCC_Node* CreatePart(double ASize) override;
    /// The component's values, then "L", "ProID" and "EboID".
    void TDB30Import(TTDB30ImportHandler& importHandler) override;
    using TBauKonsoleAufnahme::GetGraphic;
    /// The drawings of profile and end caps, each moved into place, in a group without styles
    /// of its own; none for the view None.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection) override;
    double GetBreite() override;
    double GetLaenge() override { return m_laenge; }

    void SetLaenge(double v) { m_laenge = v; }
    TBauCustomProfilLink* ProfilLink() const { return m_profilLink; }
    TBauCustomEBOLink* EndbodenLink() const { return m_endbodenLink; }
    TBauCustomProfil* Profil() const { return m_profilLink->TypedObject(); }
    TBauCustomEBO* Endboden() const { return m_endbodenLink->TypedObject(); }

private:
    double m_laenge = 0;
    nlib::TNLOwned<TBauCustomProfilLink> m_profilLink;
    nlib::TNLOwned<TBauCustomEBOLink> m_endbodenLink;
};

/// The console pot: a cup-shaped pressed part with a raised flat centre and a bore in its
/// bottom. Its 3-D part comes from its CAD file.
class TBauKonsoleTopf : public TBauKonsoleAufnahme {
    NL_OBJECT(TBauKonsoleTopf, TBauKonsoleAufnahme)
public:
    using TBauKonsoleAufnahme::TBauKonsoleAufnahme;

    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Kon_KonsoleTopf; }
    QString GetTypTitle() override;
    QString GetMeasurementTitle() override;
    /// The component's values, then "D", "H" and "s".
    void TDB30Import(TTDB30ImportHandler& importHandler) override;
    using TBauKonsoleAufnahme::GetGraphic;
    /// Rings from above and below, the section of the sheet from each side (empty without
    /// Durchm1 or Radius); none for the view None.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection) override;
    double GetBreite() override { return m_durchm; }
    double GetLaenge() override { return m_durchm; }

    double Durchm() const { return m_durchm; }
    void SetDurchm(double v) { m_durchm = v; }
    double Hoehe() const { return m_hoehe; }
    void SetHoehe(double v) { m_hoehe = v; }
    double Wandst() const { return m_wandst; }
    void SetWandst(double v) { m_wandst = v; }
    double Radius() const { return m_radius; }
    void SetRadius(double v) { m_radius = v; }
    double Durchm1() const { return m_durchm1; }
    void SetDurchm1(double v) { m_durchm1 = v; }
    double Hoehe1() const { return m_hoehe1; }
    void SetHoehe1(double v) { m_hoehe1 = v; }
    double Bohrung() const { return m_bohrung; }
    void SetBohrung(double v) { m_bohrung = v; }

private:
    nlib::TNLGraphicGroup* SideView();

    double m_durchm = 0;
    double m_hoehe = 0;
    double m_wandst = 0;
    double m_radius = 0;
    double m_durchm1 = 0;
    double m_hoehe1 = 0;
    double m_bohrung = 0;
};

class TBauAufnahmeRundrohrLinkList : public TCustomWSLinkList<TBauAufnahmeRundrohr> {
    NL_OBJECT(TBauAufnahmeRundrohrLinkList, TCustomWSLinkList<TBauAufnahmeRundrohr>)
public:
    using TCustomWSLinkList<TBauAufnahmeRundrohr>::TCustomWSLinkList;
    QString GetName() override { return QStringLiteral("Rundrohr Aufnahme"); }
};

class TBauKonsoleSchuhLinkList : public TCustomWSLinkList<TBauKonsoleSchuh> {
    NL_OBJECT(TBauKonsoleSchuhLinkList, TCustomWSLinkList<TBauKonsoleSchuh>)
public:
    using TCustomWSLinkList<TBauKonsoleSchuh>::TCustomWSLinkList;
    QString GetName() override { return QStringLiteral("Konsolenschuh"); }
};

class TBauKonsoleTopfLinkList : public TCustomWSLinkList<TBauKonsoleTopf> {
    NL_OBJECT(TBauKonsoleTopfLinkList, TCustomWSLinkList<TBauKonsoleTopf>)
public:
    using TCustomWSLinkList<TBauKonsoleTopf>::TCustomWSLinkList;
    QString GetName() override { return QStringLiteral("Konsolentopf"); }
};

using TBauKonsoleLink = nlib::TNLLink<TBauKonsole>;
using TBauKonsoleAufnahmeLink = nlib::TNLLink<TBauKonsoleAufnahme>;
using TSVBauKonsoleAufnahmeLink = nlib::TNLLinkSuperValueT<TBauKonsoleAufnahme>;
using TBauAufnahmeRundrohrLink = nlib::TNLLink<TBauAufnahmeRundrohr>;
using TSVBauAufnahmeRundrohrLink = nlib::TNLLinkSuperValueT<TBauAufnahmeRundrohr>;

void RegisterTypesOfTDB40BauteilKonsole();

} // namespace tdb40
