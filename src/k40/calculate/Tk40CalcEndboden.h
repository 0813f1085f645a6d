#pragma once

#include "k40/calculate/Tk40Calculate.h"
#include "nlib/core/NLib5Types.h"
#include "nlib/core/TNLOwned.h"
#include "tdb40/types/K40Types.h"

namespace nlib {
class TNLGraphicGroup;
template<class T>
class TNLLink;
} // namespace nlib

namespace tdb40 {
class TBauBlechzuschnitt;
class TBauCustomRundrohrEBO;
class TBauEndboden;
class TBauHYSPrallbl;
class TBauVertAnschlMuffe;
} // namespace tdb40

namespace k40 {

/// The part that closes the end of a chamber, picked from the catalogue, with what the model
/// needs of it: how far it adds beyond the profile (Offset), its outer size across the chamber,
/// its wall, its clear volume and outer surface. The results and the link to the part are
/// stored; the inputs are not, so an action read back keeps its results and is not run again.
class Tk40CalcEndboden : public Tk40Calculate {
    NL_OBJECT(Tk40CalcEndboden, Tk40Calculate)
public:
    using Tk40Calculate::Tk40Calculate;

    double Offset() const { return FOffset; }
    double Hoehe() const { return FHoehe; }
    double Breite() const { return FBreite; }
    double Wandst() const { return FWandst; }
    double LichtesVolumen() const { return FLichtesVolumen; }
    double AussenFlaeche() const { return FAussenFlaeche; }

    /// The part's drawing for the sight, owned by the caller; none in this class.
    virtual nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ASight, int32_t ABrushID);

protected:
    double FOffset = 0;
    double FHoehe = 0;
    double FBreite = 0;
    double FWandst = 0;
    double FLichtesVolumen = 0;
    double FAussenFlaeche = 0;
};

/// The dished or shallow-dished head of a tube chamber.
class Tk40CalcRundrohrEndboden : public Tk40CalcEndboden {
    NL_OBJECT(Tk40CalcRundrohrEndboden, Tk40CalcEndboden)
public:
    explicit Tk40CalcRundrohrEndboden(nlib::TNLCustomNode* parent = nullptr);
    Tk40CalcRundrohrEndboden(nlib::TNLCustomNode* parent, tdb40::TWerkstoffTyp AWerkstoffTyp, double APruefdruck,
                             double AKammerDurchm, double AKammerWandst,
                             tdb40::Tk40EndbodenRundrohrTyp AEndbodenRundrohrTyp);
    ~Tk40CalcRundrohrEndboden() override;

    /// Error 111 when no head fits (and for kinds other than the two heads).
    void Execute() override;
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ASight, int32_t ABrushID) override;
    nlib::TOCC_Node* doCreateGraphic3D(nlib::TOCC_Assembly* AParent, double ALaenge) override;
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, const QString& ASource) override;
    /// The head's value of the same name; 0 without head.
    double ObsoletGetStutzenOffset(double AStutzenDurchm);

    double KammerDurchm() const { return FKammerDurchm; }
    double KammerWandst() const { return FKammerWandst; }
    tdb40::Tk40EndbodenRundrohrTyp EndbodenRundrohrTyp() const { return FEndbodenRundrohrTyp; }
    tdb40::TBauCustomRundrohrEBO* Endboden() const;
    double Durchm() const { return FDurchm; }

private:
    double FKammerDurchm = 0;
    double FKammerWandst = 0;
    tdb40::Tk40EndbodenRundrohrTyp FEndbodenRundrohrTyp = tdb40::Tk40EndbodenRundrohrTyp::None;
    nlib::TNLOwned<nlib::TNLLink<tdb40::TBauCustomRundrohrEBO>> FEndbodenLink;
    double FDurchm = 0;
};

/// A square end cap: one search in a window of width and height that each kind sets.
class Tk40CalcVierkantEndboden : public Tk40CalcEndboden {
    NL_OBJECT(Tk40CalcVierkantEndboden, Tk40CalcEndboden)
public:
    explicit Tk40CalcVierkantEndboden(nlib::TNLCustomNode* parent = nullptr);
    Tk40CalcVierkantEndboden(nlib::TNLCustomNode* parent, tdb40::TWerkstoffTyp AWerkstoffTyp, double APruefdruck,
                             tdb40::TBauEndbodenTyp AEndbodenTyp, double AKammerBreite, double AKammerHoehe,
                             double AKammerWandst);
    ~Tk40CalcVierkantEndboden() override;

    void Execute() override;
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ASight, int32_t ABrushID) override;
    nlib::TOCC_Node* doCreateGraphic3D(nlib::TOCC_Assembly* AParent, double ALaenge) override;
    /// An individual cap as its sheet blank in m², else the cap; then the hand welding.
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, const QString& ASource) override;

    tdb40::TBauEndbodenTyp EndbodenTyp() const { return FEndbodenTyp; }
    double KammerBreite() const { return FKammerBreite; }
    double KammerHoehe() const { return FKammerHoehe; }
    double KammerWandst() const { return FKammerWandst; }
    tdb40::TBauEndboden* Endboden() const;
    tdb40::TBauBlechzuschnitt* Blechzuschnitt() const;

protected:
    /// The search window: maximum and minimum width and height.
    struct TFenster {
        double MaxBreite, MinBreite, MaxHoehe, MinHoehe;
    };
    virtual TFenster Fenster() const;
    /// The error code when no cap fits.
    virtual int32_t FehlerCode() const { return 112; }
    /// Whether an individual cap is cut from a sheet blank.
    virtual bool MitBlechzuschnitt() const { return true; }
    /// Whether the cap's volume and surface count.
    virtual bool MitVolumen() const { return true; }
    /// The cap in the window; the kind's error when none fits.
    tdb40::TBauEndboden* FindEndboden() const;
    /// The cap linked (with its sheet blank where the kind cuts one) and its results taken.
    void SetEndboden(tdb40::TBauEndboden* AEndboden);
    /// The cap's articles: sheet blank or cap, then the hand welding.
    void FillEndbodenArtikelData(Ik40ArtikelHandler* AArtikelHandler, const QString& ASource);

    tdb40::TBauEndbodenTyp FEndbodenTyp;
    double FKammerHoehe = 0;
    double FKammerBreite = 0;
    double FKammerWandst = 0;

private:
    nlib::TNLOwned<nlib::TNLLink<tdb40::TBauEndboden>> FEndbodenLink;
    nlib::TNLOwned<nlib::TNLLink<tdb40::TBauBlechzuschnitt>> FBlechzuschnittLink;
};

/// The square end cap of a distributor: between the chamber size and 2.5 walls less.
class Tk40CalcVerVierkantEndboden : public Tk40CalcVierkantEndboden {
    NL_OBJECT(Tk40CalcVerVierkantEndboden, Tk40CalcVierkantEndboden)
public:
    using Tk40CalcVierkantEndboden::Tk40CalcVierkantEndboden;
};

/// The end cap of a double chamber: the distributor cap under a class of its own.
class Tk40CalcDoppelkammerEndboden : public Tk40CalcVerVierkantEndboden {
    NL_OBJECT(Tk40CalcDoppelkammerEndboden, Tk40CalcVerVierkantEndboden)
public:
    using Tk40CalcVerVierkantEndboden::Tk40CalcVerVierkantEndboden;
};

/// The end cap of a small separator, set inside the profile: two to four walls less.
class Tk40CalcHYSVierkantKleinEndboden : public Tk40CalcVierkantEndboden {
    NL_OBJECT(Tk40CalcHYSVierkantKleinEndboden, Tk40CalcVierkantEndboden)
public:
    explicit Tk40CalcHYSVierkantKleinEndboden(nlib::TNLCustomNode* parent = nullptr);
    Tk40CalcHYSVierkantKleinEndboden(nlib::TNLCustomNode* parent, tdb40::TWerkstoffTyp AWerkstoffTyp, double APruefdruck,
                                     double AKammerBreite, double AKammerHoehe, double AKammerWandst);

protected:
    TFenster Fenster() const override;
    int32_t FehlerCode() const override { return 113; }
    bool MitBlechzuschnitt() const override { return false; }
};

/// The end cap of a square separator, with its baffle plate when one is wanted. Both are
/// billed: the cap as every square cap, then the plate.
class Tk40CalcHYSVierkantEndboden : public Tk40CalcVierkantEndboden {
    NL_OBJECT(Tk40CalcHYSVierkantEndboden, Tk40CalcVierkantEndboden)
public:
    explicit Tk40CalcHYSVierkantEndboden(nlib::TNLCustomNode* parent = nullptr);
    Tk40CalcHYSVierkantEndboden(nlib::TNLCustomNode* parent, tdb40::TWerkstoffTyp AWerkstoffTyp, double APruefdruck,
                                double AKammerBreite, double AKammerHoehe, double AKammerWandst, bool APrallblech);
    ~Tk40CalcHYSVierkantEndboden() override;

    /// Then error 114 when a wanted baffle plate is missing.
    void Execute() override;
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ASight, int32_t ABrushID) override;
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, const QString& ASource) override;

    bool PrallblechGewuenscht() const { return FPrallblech; }
    tdb40::TBauHYSPrallbl* Prallblech() const;

protected:
    TFenster Fenster() const override;
    int32_t FehlerCode() const override { return 113; }
    bool MitBlechzuschnitt() const override { return false; }

private:
    bool FPrallblech = false;
    nlib::TNLOwned<nlib::TNLLink<tdb40::TBauHYSPrallbl>> FPrallblechLink;
};

/// The closure plate of a double chamber: it stands diagonally in the chamber, so its height
/// may reach 1.414 times the chamber's. Volume and surface stay 0.
class Tk40CalcDoppelkammerVerschluss : public Tk40CalcVierkantEndboden {
    NL_OBJECT(Tk40CalcDoppelkammerVerschluss, Tk40CalcVierkantEndboden)
public:
    using Tk40CalcVierkantEndboden::Tk40CalcVierkantEndboden;

protected:
    TFenster Fenster() const override;
    bool MitVolumen() const override { return false; }
};

/// The vertical connection socket that closes a chamber end; its part is given, not looked up.
class Tk40CalcVertAnschlMuffeEndboden : public Tk40CalcEndboden {
    NL_OBJECT(Tk40CalcVertAnschlMuffeEndboden, Tk40CalcEndboden)
public:
    explicit Tk40CalcVertAnschlMuffeEndboden(nlib::TNLCustomNode* parent = nullptr);
    Tk40CalcVertAnschlMuffeEndboden(nlib::TNLCustomNode* parent, tdb40::TBauVertAnschlMuffe* ABauVertAnschlMuffe);
    ~Tk40CalcVertAnschlMuffeEndboden() override;

    /// Without socket the strict error "Assertion fehlgeschlagen".
    void Execute() override;
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ASight, int32_t ABrushID) override;
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, const QString& ASource) override;

    nlib::TNLLink<tdb40::TBauVertAnschlMuffe>* VertAnschlMuffeLink() const { return FVertAnschlMuffeLink; }
    tdb40::TBauVertAnschlMuffe* VertAnschlMuffe() const;

private:
    nlib::TNLOwned<nlib::TNLLink<tdb40::TBauVertAnschlMuffe>> FVertAnschlMuffeLink;
};

void RegisterTypesOfTk40CalcEndboden();

} // namespace k40
