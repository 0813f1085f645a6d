#pragma once

#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/intf/Ik40SKProduct.h"
#include "k40/intf/Ik40Verteiler.h"
#include "k40/konsole/Tk40KonsoleGrp.h"
#include "k40/product/Tk40Product.h"

namespace nlib {
class TNLSVDouble;
template<class T>
class TNLLinkEnumSuperValueT;
} // namespace nlib

namespace tdb40 {
class TSVLunoxAbgangTyp;
class TSVRohrTyp;
class TSVRohrTypEnum;
class TSVSanitaerTyp;
class TSVSanitaerTypEnum;
class TSVVerteilerTypEnum;
class TSVVerwendung;
class TSVVerwendungEnum;
class TSVVorekTyp;
class Tk40SVOberflaecheTyp;
class Tk40SVOberflaecheTypEnum;
class TVerteilerAusf;
class TVerteilerDef;
} // namespace tdb40

namespace k40 {

class TK40VerIsolierung;
class Tk40KammerListVer;
class Tk40SpindelHoeheGrp;

using TSVVerteilerDefLink = nlib::TNLLinkSuperValueT<tdb40::TVerteilerDef>;
using TSVVerteilerDefChoice = nlib::TNLLinkEnumSuperValueT<tdb40::TVerteilerDef>;
using TSVVerteilerAusfLink = nlib::TNLLinkSuperValueT<tdb40::TVerteilerAusf>;

/// The distributor (manifold): use, sanitary medium and kind, the series flags of its
/// definition, the LUNOX and Vorek variants, the surface, and the choice of definition, size
/// and execution by pressures and throughput. It owns its insulation and the spindle heights
/// of its valves (child 5, after the five children of the product).
///
/// Made through the registry's factories like every product: the values are created after
/// construction, the insulation and the spindle heights after them.
class Tk40Verteiler : public Tk40Product, public Ik40Verteiler, public Ik40SKProduct {
    NL_OBJECT(Tk40Verteiler, Tk40Product)
public:
    explicit Tk40Verteiler(nlib::TNLCustomNode* parent = nullptr);
    ~Tk40Verteiler() override;
    void AfterConstruction() override;

    int32_t GetCount() const override { return Tk40Product::GetCount() + 1; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    tdb40::Tk40ProductTyp GetProductTyp() const override { return tdb40::Tk40ProductTyp::Verteiler; }
    const nlib::TypeInfo& AbschnittListClass() const override;
    const nlib::TypeInfo& KammerListClass() const override;
    /// The class of the sections the distributor makes.
    virtual const nlib::TypeInfo& VerAbschnittClass() const;
    /// The first section's top row: its item count and the actual distances of items 1 and 2.
    void GetFirstPrimaryEntries(int32_t& AAnzahl, double& AAbstand1, double& AAbstand2) const override;
    TK40Isolierung* GetIsolierung() override;
    /// The definition's size value rounded down to a multiple of 5; 0 without a definition.
    int32_t GetDimension() override;
    // -- names, article number and tender-text data
    /// Use (medium), "Thermisch getrennt" for the Typ Q kinds, kind, joined by " · ", then the
    /// definition's name after two blanks.
    QString GetName() override;
    QString GetShortName() override;
    QString GetCaption1() override;
    QString GetCaption2() override;
    /// Name, material and surface, pressure and temperature, chamber length, joined by "\r\n".
    QString GetArtikelBez() override;
    /// Built by the use from the codes of TK40VerArtikelCodes::Current() and the sizes.
    QString GetArtikelNr() override;
    /// The product base's data, then the distributor's sections and parameters.
    void SetAuTxtParameter(Ik40AuTxtParameter* AParameter, bool AERPMode) override;
    int32_t GetImageIndex() override;
    /// The margins the dimension chains and labels of the parts need; the sight is not used.
    nlib::TNLRect2d GetGraphicBorder(nlib::TNLSight ASight, tdb40::Tk40GraphicParts AParts,
                                     nlib::TNLStyleSheet* AStyleSheet) override;
    bool GetDefaultPartEnabled(tdb40::Tk40GraphicPart APart) override;
    /// The pressure stage of the article number: "06", "10", "16", "25", above 25 bar "00".
    static QString DruckStufe(double ABetriebsdruck);

    // -- the distributor's own validators, in slot order
    virtual void ValidateVerwendungEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateVerwendung(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateSanitaerTypEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateSanitaerTyp(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateVerteilerTypEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateVerteilerTyp(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateIsFixAbstand(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateIsFerno(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateIsMorvi(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateIsCalvex(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateIsLiegend(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateIsVorek(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateVorekTyp(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateLunoxTyp(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateLunoxAbgangTyp(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateLunoxAnschlussDurchm(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateKammerRohrTypEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateKammerRohrTyp(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateVerDefAutoMode(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidatePreVerteilerDefEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateVerteilerDefEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateDefaultVerDef(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateVerteilerDef(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateVerDefEnumEnabled(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateVerteilerAusf(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateOberflaecheTypEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateDefaultOberflaecheTyp(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateOberflaecheTyp(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateKammerIndexDefaultMode(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateSBAusfuehrung(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateTypQMontageAbstand(nlib::TNLSuperValue* ASender, bool& AValid);

    // -- the product's validators the distributor replaces
    void ValidateWerkstoffTypEnum(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultWerkstoffTyp(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateMaxPruefdruck(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateBetriebsdruck(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidatePruefdruck(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateMaxDurchsatz(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateSollDurchsatz(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIstDurchsatz(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateCustomVerteilerDef(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultKammerCount(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateKammerList(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateAbschnittList(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateAbschnittMode(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDimWert(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIsVierkant(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIsRundrohr(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIsVerteiler(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIsDoppelkammer(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIsMultikammer(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateArmaturEnabled(nlib::TNLSuperValue* ASender, bool& AValid) override;

    // -- sections
    /// A new section with an angle or a connection link at the place; the new section.
    Tk40Abschnitt* InsertWinkelAbschnitt(int32_t AIndex) override;
    Tk40Abschnitt* InsertVerbindungAbschnitt(int32_t AIndex) override;
    /// Removes a section with one link; closing links and the only section stay.
    void DeleteAbschnitt(int32_t AIndex) override;

    // -- operations read by the nodes below
    bool GetDefaultKammerTyp(int32_t AKammerIndex, tdb40::TKammerTyp& AKammerTyp) override;
    bool ValidGetVerteilerTyp(tdb40::TVerteilerTyp& AVerteilerTyp) override;
    bool ValidGetVerteilerDef(tdb40::TVerteilerDef*& AVerteilerDef) const override;
    bool ValidGetMaxDimWertHigh(nlib::TNLSide ASide, int32_t AKammerIndex, int32_t& ADimWert) override;
    bool ValidGetMaxDimWertMidd(nlib::TNLSide ASide, int32_t AKammerIndex, int32_t& ADimWert) override;
    bool ValidGetMaxDimWertLow(nlib::TNLSide ASide, int32_t AKammerIndex, int32_t& ADimWert) override;
    bool ValidGetMinDimWert(nlib::TNLSide ASide, int32_t AKammerIndex, int32_t& ADimWert) override;
    bool ValidGetAussenReduzieren(nlib::TNLSide ASide, bool& AReduzieren) override;
    bool ValidGetKammerVerIntf(int32_t AIndex, Ik40KammerVer*& AKammerVer) override;
    bool ValidGetKammerVerbindungIntf(int32_t AKammerIndex, Ik40KammerVerbindung*& AKammerVerbindung) const override;

    /// Whether the surface may be chosen for the distributor's material and use.
    bool OberflaecheTypEnabled(tdb40::Tk40OberflaecheTyp ATyp) const;
    /// Whether the sanitary media may be chosen (only for sanitary use).
    bool SanitaerTypEnabled() const;

    // -- Ik40Verteiler
    tdb40::TSVVerwendungEnum* GetSVVerwendungEnum() const override { return FSVVerwendungEnum; }
    tdb40::TSVVerwendung* GetSVVerwendung() const override { return FSVVerwendung; }
    tdb40::TSVSanitaerTypEnum* GetSVSanitaerTypEnum() const override { return FSVSanitaerTypEnum; }
    tdb40::TSVSanitaerTyp* GetSVSanitaerTyp() const override { return FSVSanitaerTyp; }
    tdb40::TSVVerteilerTypEnum* GetSVVerteilerTypEnum() const override { return FSVVerteilerTypEnum; }
    tdb40::TSVVerteilerTyp* GetSVVerteilerTyp() const override { return FSVVerteilerTyp; }
    tdb40::TSVVorekTyp* GetSVVorekTyp() const override { return FSVVorekTyp; }
    nlib::TNLSVBoolean* GetSVIsFixAbstand() const override { return FSVIsFixAbstand; }
    nlib::TNLSVBoolean* GetSVIsFerno() const override { return FSVIsFerno; }
    nlib::TNLSVBoolean* GetSVIsMorvi() const override { return FSVIsMorvi; }
    nlib::TNLSVBoolean* GetSVIsCalvex() const override { return FSVIsCalvex; }
    nlib::TNLSVBoolean* GetSVIsLiegend() const override { return FSVIsLiegend; }
    nlib::TNLSVBoolean* GetSVIsVorek() const override { return FSVIsVorek; }
    tdb40::TSVLunoxTyp* GetSVLunoxTyp() const override { return FSVLunoxTyp; }
    tdb40::TSVLunoxAbgangTyp* GetSVLunoxAbgangTyp() const override { return FSVLunoxAbgangTyp; }
    nlib::TNLSVDouble* GetSVLunoxAnschlussDurchm() const override { return FSVLunoxAnschlussDurchm; }
    tdb40::TSVRohrTypEnum* GetSVKammerRohrTypEnum() const override { return FSVKammerRohrTypEnum; }
    tdb40::TSVRohrTyp* GetSVKammerRohrTyp() const override { return FSVKammerRohrTyp; }
    nlib::TNLSVBoolean* GetSVVerDefAutoMode() const override { return FSVVerDefAutoMode; }
    TSVVerteilerDefChoice* GetSVPreVerteilerDefEnum() const override { return FSVPreVerteilerDefEnum; }
    TSVVerteilerDefChoice* GetSVVerteilerDefEnum() const override { return FSVVerteilerDefEnum; }
    TSVVerteilerDefLink* GetSVDefaultVerDef() const override { return FSVDefaultVerDef; }
    /// The product's definition link, which follows the chosen definition.
    nlib::TNLLinkSuperValueT<tdb40::TCustomVerteilerDef>* GetSVVerteilerDef() const override
    {
        return GetSVCustomVerteilerDef();
    }
    TSVVerteilerDefLink* GetSVVerteilerDefLink() const override { return FSVVerteilerDef; }
    nlib::TNLSVBoolean* GetSVVerDefEnumEnabled() const override { return FSVVerDefEnumEnabled; }
    TSVVerteilerAusfLink* GetSVVerteilerAusf() const override { return FSVVerteilerAusf; }
    tdb40::Tk40SVOberflaecheTypEnum* GetSVOberflaecheTypEnum() const override { return FSVOberflaecheTypEnum; }
    tdb40::Tk40SVOberflaecheTyp* GetSVDefaultOberflaecheTyp() const override { return FSVDefaultOberflaecheTyp; }
    tdb40::Tk40SVOberflaecheTyp* GetSVOberflaecheTyp() const override { return FSVOberflaecheTyp; }
    nlib::TNLSVBoolean* GetSVKammerIndexDefaultMode() const override { return FSVKammerIndexDefaultMode; }
    nlib::TNLSVBoolean* GetSVSBAusfuehrung() const override { return FSVSBAusfuehrung; }
    nlib::TNLSVDouble* GetSVTypQMontageAbstand() const override { return FSVTypQMontageAbstand; }
    Ik40VerKonsoleGrp* GetKonsoleGrpIntf() const override;
    Ik40VerKonsoleGrp* GetVerKonsoleGrpIntf() const override { return GetKonsoleGrpIntf(); }
    IK40VerIsolierung* GetVerIsolierungIntf() const override;
    Ik40SpindelHoehe* GetPrimarySpindelHoeheIntf() const override;
    Ik40SpindelHoehe* GetSecondarySpindelHoeheIntf() const override;

    // -- read-only properties
    Tk40AbschnittList* VerAbschnittList() const { return GetAbschnittList(); }
    Tk40Abschnitt* FirstVerAbschnitt() const { return GetFirstAbschnitt(); }
    Tk40Abschnitt* LastVerAbschnitt() const { return GetLastAbschnitt(); }
    TK40VerIsolierung* VerIsolierung() const { return FVerIsolierung; }
    Tk40SpindelHoeheGrp* SpindelHoeheGrp() const { return FSpindelHoeheGrp; }
    Tk40KammerListVer* KammerListVer() const;

    /// Every section in order; true when the callback never set its abort flag.
    bool IterateVerAbschnitt(const Tk40AbschnittMethod& AMethod);

    // -- Ik40SKProduct: the special console reads the distributor's material, chamber kind,
    // width, parts database and largest nozzle size
    tdb40::TSVWerkstoffTyp* GetSVWerkstoffTyp() const override { return Tk40Product::GetSVWerkstoffTyp(); }
    nlib::TNLSVBoolean* GetSVIsRundrohr() const override { return Tk40Product::GetSVIsRundrohr(); }
    nlib::TNLSVDouble* GetSVKammerBreite() const override { return Tk40Product::GetSVKammerBreite(); }
    tdb40::TTDBRoot* GetTDBRoot() const override { return Tk40Product::GetTDBRoot(); }
    bool ValidGetMaxDimWertMidd(nlib::TNLSide ASide, int32_t AKammerIndex, int32_t& ADimWert) const override
    {
        return const_cast<Tk40Verteiler*>(this)->ValidGetMaxDimWertMidd(ASide, AKammerIndex, ADimWert);
    }

private:
    /// The maximum throughput of the definition for the distributor's use and Vorek variant.
    double DefDurchsatz(const tdb40::TVerteilerDef* ADef) const;
    /// The "name;throughput" caption of a choice of the definition lists.
    QString DefCaption(tdb40::TVerteilerDef* ADef) const;
    /// The nozzle count of the section list; false while it is not valid.
    bool ValidGetStutzenAnzahl(nlib::TNLSuperValue* ASender, int32_t& AAnzahl);
    Tk40Abschnitt* InsertAbschnitt(int32_t AIndex, const nlib::TypeInfo& AVerknClass);

    tdb40::TSVVerwendungEnum* FSVVerwendungEnum = nullptr;
    tdb40::TSVVerwendung* FSVVerwendung = nullptr;
    tdb40::TSVSanitaerTypEnum* FSVSanitaerTypEnum = nullptr;
    tdb40::TSVSanitaerTyp* FSVSanitaerTyp = nullptr;
    tdb40::TSVVerteilerTypEnum* FSVVerteilerTypEnum = nullptr;
    tdb40::TSVVerteilerTyp* FSVVerteilerTyp = nullptr;
    nlib::TNLSVBoolean* FSVIsFixAbstand = nullptr;
    nlib::TNLSVBoolean* FSVIsFerno = nullptr;
    nlib::TNLSVBoolean* FSVIsMorvi = nullptr;
    nlib::TNLSVBoolean* FSVIsCalvex = nullptr;
    nlib::TNLSVBoolean* FSVIsLiegend = nullptr;
    nlib::TNLSVBoolean* FSVIsVorek = nullptr;
    tdb40::TSVLunoxTyp* FSVLunoxTyp = nullptr;
    tdb40::TSVLunoxAbgangTyp* FSVLunoxAbgangTyp = nullptr;
    nlib::TNLSVDouble* FSVLunoxAnschlussDurchm = nullptr;
    tdb40::TSVVorekTyp* FSVVorekTyp = nullptr;
    tdb40::TSVRohrTypEnum* FSVKammerRohrTypEnum = nullptr;
    tdb40::TSVRohrTyp* FSVKammerRohrTyp = nullptr;
    nlib::TNLSVBoolean* FSVVerDefAutoMode = nullptr;
    TSVVerteilerDefChoice* FSVPreVerteilerDefEnum = nullptr;
    TSVVerteilerDefChoice* FSVVerteilerDefEnum = nullptr;
    TSVVerteilerDefLink* FSVDefaultVerDef = nullptr;
    TSVVerteilerDefLink* FSVVerteilerDef = nullptr;
    nlib::TNLSVBoolean* FSVVerDefEnumEnabled = nullptr;
    TSVVerteilerAusfLink* FSVVerteilerAusf = nullptr;
    tdb40::Tk40SVOberflaecheTypEnum* FSVOberflaecheTypEnum = nullptr;
    tdb40::Tk40SVOberflaecheTyp* FSVDefaultOberflaecheTyp = nullptr;
    tdb40::Tk40SVOberflaecheTyp* FSVOberflaecheTyp = nullptr;
    nlib::TNLSVBoolean* FSVKammerIndexDefaultMode = nullptr;
    nlib::TNLSVBoolean* FSVSBAusfuehrung = nullptr;
    nlib::TNLSVDouble* FSVTypQMontageAbstand = nullptr;
    TK40VerIsolierung* FVerIsolierung = nullptr;
    Tk40SpindelHoeheGrp* FSpindelHoeheGrp = nullptr;
};

void RegisterTypesOfTk40Verteiler();

} // namespace k40
