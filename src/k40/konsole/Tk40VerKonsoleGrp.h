#pragma once

#include "k40/konsole/Tk40KonsoleGrp.h"
#include "tdb40/types/TDB40Types.h"

namespace tdb40 {
class TBauKonsole;
class TCustomVerteilerDef;
} // namespace tdb40

namespace k40 {

/// The console group of a distributor: the choice of console definitions for the distributor
/// definition and insulation, the console type, the mounts between console and chamber with
/// their sizes, the safety distance to nozzles, the double console, and the special console
/// while the type is the special console (that type without one creates one, another type
/// removes it, one the user set stays).
class Tk40VerKonsoleGrp : public Tk40KonsoleGrp, public Ik40VerKonsoleGrp {
    NL_OBJECT(Tk40VerKonsoleGrp, Tk40KonsoleGrp)
public:
    explicit Tk40VerKonsoleGrp(nlib::TNLCustomNode* parent = nullptr);
    ~Tk40VerKonsoleGrp() override;

    QString GetBezeichnung() override;
    QString GetBezeichnungShort() override;
    QString GetPrintTitle() override;
    bool GetGraphicPartEnabled() override;
    void MakeAufnahmeGraphic2D(tdb40::Tk40GraphicData2D& AGraphicData) override;
    void MakeKonsoleGraphic2D(tdb40::Tk40GraphicData2D& AGraphicData) override;
    void MakeKonsoleMeasure2D(tdb40::Tk40GraphicData2D& AGraphicData) override;
    /// Mounts and round-tube mounts for standing and wall consoles, the special console's
    /// articles for the special type; doubled with a double console.
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl) override;
    void MakeGraphic2D(tdb40::Tk40GraphicData2D& AGraphicData) override;
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AGraphicData) override;

    // -- new virtual operations, in slot order
    /// Fills the choice list with the definition's console definitions that this application
    /// and the insulation allow.
    virtual void FillKonsoleDefEnum(tdb40::TCustomVerteilerDef* AVerteilerDef, tdb40::TIsolierungTyp AIsolierungTyp);
    /// Marks the default count valid as it stands.
    virtual void ValidateDefaultAnzahl(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateSonderkonsole(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAufnahmeLink(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAufnahmeBreite(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAufnahmeLaenge(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateSicherheitsabstand(nlib::TNLSuperValue* ASender, bool& AValid);

    // -- Ik40VerKonsoleGrp
    nlib::TNLLinkEnumSuperValueT<tdb40::TKonsoleDef>* GetSVKonsoleDefEnum() const override { return FSVKonsoleDefEnum; }
    nlib::TNLLinkSuperValueT<tdb40::TKonsoleDef>* GetSVKonsoleDef() const override { return FSVKonsoleDef; }
    tdb40::TSVKonsoleTyp* GetSVKonsoleTyp() const override { return FSVKonsoleTyp; }
    nlib::TNLSVInteger* GetSVDefaultAnzahl() const override { return FSVDefaultAnzahl; }
    nlib::TNLLinkSuperValueT<tdb40::TBauKonsoleAufnahme>* GetSVAufnahmeLink() const override { return FSVAufnahmeLink; }
    nlib::TNLSVDouble* GetSVAufnahmeBreite() const override { return FSVAufnahmeBreite; }
    nlib::TNLSVDouble* GetSVAufnahmeLaenge() const override { return FSVAufnahmeLaenge; }
    nlib::TNLLinkSuperValueT<tdb40::TBauAufnahmeRundrohr>* GetSVRundrohrAufnahmeLink() const override
    {
        return FSVRundrohrAufnahmeLink;
    }
    nlib::TNLSVDouble* GetSVRundrohrAufnahmeBreite() const override { return FSVRundrohrAufnahmeBreite; }
    nlib::TNLSVDouble* GetSVRundrohrAufnahmeLaenge() const override { return FSVRundrohrAufnahmeLaenge; }
    nlib::TNLSVDouble* GetSVRundrohrAufnahmeOffset() const override { return FSVRundrohrAufnahmeOffset; }
    nlib::TNLSVDouble* GetSVSicherheitsabstand() const override { return FSVSicherheitsabstand; }
    nlib::TNLSVDouble* GetSVZOffset() const override { return FSVZOffset; }
    nlib::TNLSVBoolean* GetSVDoppelkonsole() const override { return FSVDoppelkonsole; }
    nlib::TNLSVDouble* GetSVDplKonAbstand() const override { return FSVDplKonAbstand; }
    nlib::TNLSVDouble* GetSVDplKonDistanz() const override { return FSVDplKonDistanz; }
    Ik40Sonderkonsole* GetSonderkonsoleIntf() const override;
    nlib::TNLLinkSuperValue* GetSVKonsoleDefLink() const override;

    // -- properties
    nlib::TNLLinkEnumSuperValueT<tdb40::TKonsoleDef>* SVKonsoleDefEnum() const { return FSVKonsoleDefEnum; }
    nlib::TNLLinkSuperValueT<tdb40::TKonsoleDef>* SVKonsoleDef() const { return FSVKonsoleDef; }
    tdb40::TSVKonsoleTyp* SVKonsoleTyp() const { return FSVKonsoleTyp; }
    nlib::TNLSVInteger* SVDefaultAnzahl() const { return FSVDefaultAnzahl; }
    Tk40SVSonderkonsole* SVSonderkonsole() const { return FSVSonderkonsole; }
    Tk40Sonderkonsole* Sonderkonsole() const;
    Ik40Sonderkonsole* SonderkonsoleIntf() const { return GetSonderkonsoleIntf(); }
    /// The console part of the chosen definition; none without one.
    tdb40::TBauKonsole* BauKonsole() const;

private:
    void ValidateKonsoleDefEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateKonsoleDef(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateKonsoleTyp(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateRundrohrAufnahmeLink(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateRundrohrAufnahmeBreite(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateRundrohrAufnahmeLaenge(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateRundrohrAufnahmeOffset(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateZOffset(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateDoppelkonsole(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateDplKonAbstand(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateDplKonDistanz(nlib::TNLSuperValue* ASender, bool& AValid);
    // Slots for the virtual validators (a value keeps the method it was made with).
    void DefaultAnzahlSlot(nlib::TNLSuperValue* S, bool& V) { ValidateDefaultAnzahl(S, V); }
    void SonderkonsoleSlot(nlib::TNLSuperValue* S, bool& V) { ValidateSonderkonsole(S, V); }
    void AufnahmeLinkSlot(nlib::TNLSuperValue* S, bool& V) { ValidateAufnahmeLink(S, V); }
    void AufnahmeBreiteSlot(nlib::TNLSuperValue* S, bool& V) { ValidateAufnahmeBreite(S, V); }
    void AufnahmeLaengeSlot(nlib::TNLSuperValue* S, bool& V) { ValidateAufnahmeLaenge(S, V); }
    void SicherheitsabstandSlot(nlib::TNLSuperValue* S, bool& V) { ValidateSicherheitsabstand(S, V); }
    /// The distributor definition value of the distributor above; none without one.
    nlib::TNLSuperValue* VerteilerDefValue() const;
    tdb40::TCustomVerteilerDef* VerteilerDef() const;
    bool IstDoppelkonsole() const;
    tdb40::TKonsoleTyp KonsoleTyp() const;

    nlib::TNLLinkEnumSuperValueT<tdb40::TKonsoleDef>* FSVKonsoleDefEnum;
    nlib::TNLLinkSuperValueT<tdb40::TKonsoleDef>* FSVKonsoleDef;
    tdb40::TSVKonsoleTyp* FSVKonsoleTyp;
    nlib::TNLSVInteger* FSVDefaultAnzahl;
    Tk40SVSonderkonsole* FSVSonderkonsole;
    nlib::TNLLinkSuperValueT<tdb40::TBauKonsoleAufnahme>* FSVAufnahmeLink;
    nlib::TNLSVDouble* FSVAufnahmeBreite;
    nlib::TNLSVDouble* FSVAufnahmeLaenge;
    nlib::TNLLinkSuperValueT<tdb40::TBauAufnahmeRundrohr>* FSVRundrohrAufnahmeLink;
    nlib::TNLSVDouble* FSVRundrohrAufnahmeBreite;
    nlib::TNLSVDouble* FSVRundrohrAufnahmeLaenge;
    nlib::TNLSVDouble* FSVRundrohrAufnahmeOffset;
    nlib::TNLSVDouble* FSVSicherheitsabstand;
    nlib::TNLSVDouble* FSVZOffset;
    nlib::TNLSVBoolean* FSVDoppelkonsole;
    nlib::TNLSVDouble* FSVDplKonAbstand;
    nlib::TNLSVDouble* FSVDplKonDistanz;
};

void RegisterTypesOfTk40VerKonsoleGrp();

} // namespace k40
