#pragma once

#include "k40/intf/Ik40HYSVierkantKonsoleGrp.h"
#include "k40/intf/Ik40HYSkleinKonsoleGrp.h"
#include "k40/konsole/Tk40KonsoleGrp.h"

namespace tdb40 {
class TBauHYSStehkonsole;
class TBauKonsole;
} // namespace tdb40

namespace k40 {

/// Common base of the separator's console groups.
class Tk40HYSKonsoleGrp : public Tk40KonsoleGrp {
    NL_OBJECT(Tk40HYSKonsoleGrp, Tk40KonsoleGrp)
public:
    using Tk40KonsoleGrp::Tk40KonsoleGrp;
};

/// The small separator's console: one of its definition's console definitions, or none
/// ("Keine Konsole", the first choice). A rebuilt list keeps the chosen definition while it
/// holds it, else takes the nearest key; a change of console kind asks the user.
class Tk40HYSkleinKonsoleGrp : public Tk40HYSKonsoleGrp, public Ik40HYSkleinKonsoleGrp {
    NL_OBJECT(Tk40HYSkleinKonsoleGrp, Tk40HYSKonsoleGrp)
public:
    explicit Tk40HYSkleinKonsoleGrp(nlib::TNLCustomNode* parent = nullptr);
    ~Tk40HYSkleinKonsoleGrp() override;

    /// The short name of the chosen definition's console part; empty without one.
    QString GetBezeichnung() override;
    /// 1 for the small kind, else 0.
    virtual void ValidateDefaultAnzahl(nlib::TNLSuperValue* ASender, bool& AValid);

    nlib::TNLLinkEnumSuperValueT<tdb40::TKonsoleDef>* GetSVKonsoleDefEnum() const override { return FSVKonsoleDefEnum; }
    nlib::TNLLinkSuperValueT<tdb40::TKonsoleDef>* GetSVKonsoleDef() const override { return FSVKonsoleDef; }
    nlib::TNLSVInteger* GetSVDefaultAnzahl() const override { return FSVDefaultAnzahl; }
    nlib::TNLLinkEnumSuperValueT<tdb40::TKonsoleDef>* SVKonsoleDefEnum() const { return FSVKonsoleDefEnum; }
    nlib::TNLLinkSuperValueT<tdb40::TKonsoleDef>* SVKonsoleDef() const { return FSVKonsoleDef; }
    nlib::TNLSVInteger* SVDefaultAnzahl() const { return FSVDefaultAnzahl; }
    /// The console part of the chosen definition; none without one.
    tdb40::TBauKonsole* BauKonsole() const;

private:
    void ValidateKonsoleDefEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateKonsoleDef(nlib::TNLSuperValue* ASender, bool& AValid);
    void DefaultAnzahlSlot(nlib::TNLSuperValue* S, bool& V) { ValidateDefaultAnzahl(S, V); }

    nlib::TNLLinkEnumSuperValueT<tdb40::TKonsoleDef>* FSVKonsoleDefEnum;
    nlib::TNLLinkSuperValueT<tdb40::TKonsoleDef>* FSVKonsoleDef;
    nlib::TNLSVInteger* FSVDefaultAnzahl;
};

/// The square separator's console group: the standing console of its definition, drawn on
/// both long sides and built four times around the vessel's foot. It hands in no articles.
class Tk40HYSVierkantKonsoleGrp : public Tk40HYSKonsoleGrp, public Ik40HYSVierkantKonsoleGrp {
    NL_OBJECT(Tk40HYSVierkantKonsoleGrp, Tk40HYSKonsoleGrp)
public:
    explicit Tk40HYSVierkantKonsoleGrp(nlib::TNLCustomNode* parent = nullptr);
    ~Tk40HYSVierkantKonsoleGrp() override;

    nlib::TNLLinkSuperValueT<tdb40::TBauHYSStehkonsole>* SVStehkonsoleLink() const { return FSVStehkonsoleLink; }

    /// The consoles of the front view (front and back) and of the views from above and below
    /// (left and right), turned by −90° and moved beside the chamber.
    void MakeAufnahmeGraphic2D(tdb40::Tk40GraphicData2D& AGraphicData) override;
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl) override;
    /// Four console solids into the current assembly.
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AGraphicData) override;

private:
    void ValidateStehkonsoleLink(nlib::TNLSuperValue* ASender, bool& AValid);
    /// The chamber's width and height and its outer radius; false without chamber.
    bool Kammer(double& ABreite, double& AHoehe, double& ARadiusAussen) const;

    nlib::TNLLinkSuperValueT<tdb40::TBauHYSStehkonsole>* FSVStehkonsoleLink;
};

void RegisterTypesOfTk40HYSKonsoleGrp();

} // namespace k40
