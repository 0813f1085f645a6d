#pragma once

#include "k40/intf/Ik40Product.h"
#include "k40/stutzen/Tk40Stutzen.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLObjectSuperValueT.h"
#include "nlib/math/TNLRect2d.h"
#include "nlib/util/TFileRetries.h"

#include <vector>

namespace nlib {
class TNLBinReader;
class TNLDeepSortingGraphicGroup;
class TNLGraphicGroup;
class TNLStyleSheet;
class TNLSuperValue;
class TOCC_Document;
class Tk40GraphicData3D;
} // namespace nlib

namespace tdb40 {
struct Tk40GraphicData2D;
}

namespace k40 {

class TK40Isolierung;
class Tk40Abschnitt;
class Tk40AbschnittList;
class Tk40Kammer;
class Tk40KammerList;
class Tk40KonsoleGrp;

/// The product data: designation, remarks, number of pieces and article number. While
/// BezAuto holds, the designation is the name of the product above it.
class Tk40ProductData : public nlib::TNLNode {
    NL_OBJECT(Tk40ProductData, nlib::TNLNode)
public:
    using nlib::TNLNode::TNLNode;

    QString GetName() override { return QStringLiteral("Produkt Daten"); }

    QString Bezeichnung() const;
    /// Stores the text and ends BezAuto.
    void SetBezeichnung(const QString& ABezeichnung);
    QString Bemerkungen() const { return FBemerkungen; }
    void SetBemerkungen(const QString& ABemerkungen) { FBemerkungen = ABemerkungen; }
    bool BezAuto() const { return FBezAuto; }
    void SetBezAuto(bool ABezAuto) { FBezAuto = ABezAuto; }
    int32_t Anzahl() const { return FAnzahl; }
    void SetAnzahl(int32_t AAnzahl) { FAnzahl = AAnzahl; }
    QString ArtikelNr() const { return FArtikelNr; }
    void SetArtikelNr(const QString& AArtikelNr) { FArtikelNr = AArtikelNr; }

private:
    QString FBezeichnung;
    QString FBemerkungen;
    bool FBezAuto = true;
    int32_t FAnzahl = 1;
    QString FArtikelNr;
};

using TSVProductData = nlib::TNLObjectSuperValueT<Tk40ProductData>;

/// The base of every product model (distributor, hydraulic separator): the product data, the
/// material and pipe standard, pressures, temperature and flows, the link to the product
/// definition, the section list, the chamber list, the console group and the sums derived
/// from them. Its children are always five: product data, section list, chamber list,
/// insulation and console group.
///
/// The values are made by AfterConstruction, since the two list values take their list
/// classes from the concrete product: create products through the registry's factories.
class Tk40Product : public nlib::TNLCustomNode, public Ik40Product {
    NL_OBJECT(Tk40Product, nlib::TNLCustomNode)
public:
    explicit Tk40Product(nlib::TNLCustomNode* parent = nullptr);
    ~Tk40Product() override;
    void AfterConstruction() override;

    int32_t GetCount() const override { return 5; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    // -- what the concrete products name
    tdb40::Tk40ProductTyp GetProductTyp() const override = 0;
    /// The database root and the query facade of the parts database loaded for the module's
    /// application type; none while none is loaded.
    tdb40::TTDBRoot* GetTDBRoot() const override;
    tdb40::Tk40TDBQuery* GetTDBQuerry() const override;
    virtual QString GetCaption1() { return {}; }
    virtual QString GetCaption2() { return {}; }
    virtual QString GetShortName() { return {}; }
    virtual int32_t GetImageIndex() { return -1; }
    virtual const nlib::TypeInfo& AbschnittListClass() const = 0;
    virtual const nlib::TypeInfo& KammerListClass() const = 0;
    virtual TK40Isolierung* GetIsolierung() = 0;
    virtual Tk40KonsoleGrp* GetKonsoleGrp() const;
    int32_t GetDimension() override { return 0; }
    virtual bool GetDefaultPartEnabled(tdb40::Tk40GraphicPart) { return true; }
    virtual bool GetDefaultPartVisible(tdb40::Tk40GraphicPart) { return true; }
    virtual bool GetPreviewPart(tdb40::Tk40GraphicPart APart);
    virtual void SetPreviewPart(tdb40::Tk40GraphicPart APart, bool AOn);
    /// The members 0 to 31 that GetPreviewPart answers.
    virtual tdb40::Tk40GraphicParts GetPreviewParts();
    /// The members 0 to 31 whose enabled rule answers true.
    virtual tdb40::Tk40GraphicParts GetPreviewPartsEnabled();
    /// A detail part needs its parent part switched on in the same set, then the default decides.
    virtual bool GetPreviewPartEnabled(tdb40::Tk40GraphicPart APart);
    virtual bool GetPreviewPartVisible(tdb40::Tk40GraphicPart APart) { return GetDefaultPartVisible(APart); }
    virtual bool GetDocumentPart(tdb40::Tk40GraphicPart APart);
    virtual void SetDocumentPart(tdb40::Tk40GraphicPart APart, bool AOn);
    virtual tdb40::Tk40GraphicParts GetDocumentParts();
    virtual bool GetDocumentPartVisible(tdb40::Tk40GraphicPart APart) { return GetDefaultPartVisible(APart); }
    virtual tdb40::Tk40GraphicParts GetDocumentPartsEnabled();
    virtual bool GetDocumentPartEnabled(tdb40::Tk40GraphicPart APart);

    // -- the validators, in slot order
    virtual void ValidateProductData(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateWerkstoffTypEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateDefaultWerkstoffTyp(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateWerkstoffTyp(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateRohrTypEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateRohrTyp(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateMaxPruefdruck(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateBetriebsdruck(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidatePruefdruck(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateBetriebstemp(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateMaxDurchsatz(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateSollDurchsatz(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateIstDurchsatz(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateCustomVerteilerDef(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateDefaultKammerCount(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateKammerList(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateKammerCount(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAbschnittList(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAbschnittMode(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateKonsoleGrp(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateKonsoleIstAnzahl(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateKammerLaenge(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateGesamtLaenge(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateIsolierDicke(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateKammerBreite(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateGesamtBreite(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateKammerHoehe(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateGesamtHoehe(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateMaxWandst(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateDimWert(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateIsVierkant(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateIsRundrohr(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateIsVerteiler(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateIsDoppelkammer(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateIsHYS(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateIsMultikammer(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateArmaturEnabled(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateDeleteGraphic(nlib::TNLSuperValue* ASender, bool& AValid);

    /// Marks the product as read back (2). Not run by the stream after loading, so a product
    /// read back writes the bytes it was read from.
    virtual void rttiPostLoad(nlib::TNLBinReader& AReader);

    // -- drawings and documents
    /// Brushes 1000 + i of every catalogue sheet carry the colour of chamber i (its grey in
    /// monochrome sheets); the older user brushes go first.
    virtual void ResetStyleSheet();
    /// A rectangle with all four edges 0.
    virtual nlib::TNLRect2d GetGraphicBorder(nlib::TNLSight ASight, tdb40::Tk40GraphicParts AParts,
                                             nlib::TNLStyleSheet* AStyleSheet);
    /// The section list draws every section into the context's groups.
    virtual void MakeGraphic2D(tdb40::Tk40GraphicData2D& AContext);
    /// One assembly per section, named as the section and placed at its absolute start.
    virtual void MakeGraphic3D(nlib::Tk40GraphicData3D& AContext);
    /// The cached drawing for the sight and parts, built when needed; it stays the product's
    /// and is gone after the next change.
    nlib::TNLGraphicGroup* GetGraphic2D(nlib::TNLSight ASight, tdb40::Tk40GraphicParts AParts);
    /// A new drawing with one group per kind of part asked for; the caller owns it.
    nlib::TNLDeepSortingGraphicGroup* CreateGraphic2D(nlib::TNLSight ASight, tdb40::Tk40GraphicParts AParts);
    /// The cached 3-D document, built when needed; it stays the product's.
    nlib::TOCC_Document* GetGraphic3D();
    /// A new document named as the product; the caller owns it. A build that fails with an
    /// Exception is reported through the application's handler and gives an empty document.
    nlib::TOCC_Document* CreateGraphic3D();
    /// Drops, in this order, the cached sight and parts, the 2-D graphic, the section list's
    /// drawings and the 3-D document.
    void InvalidateGraphic();
    /// The front drawing's first element as DXF (layer "KORplan") when the drawing holds
    /// exactly two elements; false and the file untouched otherwise. The file is replaced as
    /// a whole; one held by another raises the open timeout after the tries.
    bool SaveToDXFFile(const QString& AFileName, tdb40::Tk40GraphicParts AParts, const nlib::TFileRetries& ARetries = {});
    /// The same element as metafile: scale 10 up to 3000 mm width, 1 above.
    bool SaveToEMFFile(const QString& AFileName, tdb40::Tk40GraphicParts AParts, const nlib::TFileRetries& ARetries = {});
    /// Turns the objects hit by a click into the selection: the selection below the product is
    /// cleared, the objects of the highest class priority are selected and stay in the list
    /// in their order, the others are removed from it.
    void SetSelection(std::vector<nlib::TNLCustomNode*>& AList);
    /// The priority of a hit object: nozzles by list mode 9 (primary) to 6 (automatic), chamber
    /// end 4, section chamber 3, chamber connection 2, insulation 1, console 5, others 0.
    static int32_t SelectionPriority(const nlib::TNLCustomNode* ANode);

    QString GetArtikelBez() override = 0;
    QString GetArtikelNr() override = 0;
    /// Material sections, the length difference and the product's sizes, flows, pressure,
    /// temperature and material.
    void SetAuTxtParameter(Ik40AuTxtParameter* AParameter, bool AERPMode) override;
    /// The nozzle-kind sections (flanged, threaded, loose flange, tube, grooved tube, press
    /// fitting, socket, oval flange): each on when the section list's nozzle totals hold that kind.
    void SetAuTxtStutzenArten(Ik40AuTxtParameter* AParameter) const;
    /// Nothing inserted: none.
    virtual Tk40Abschnitt* InsertWinkelAbschnitt(int32_t AIndex) { return nullptr; }
    virtual Tk40Abschnitt* InsertVerbindungAbschnitt(int32_t AIndex) { return nullptr; }
    virtual void DeleteAbschnitt(int32_t AIndex) {}
    bool ValidGetKammerDefIndex(int32_t AKammerIndex, int32_t& AKammerDefIndex) override;
    bool ValidGetMaxDimWertHigh(nlib::TNLSide ASide, int32_t AKammerIndex, int32_t& ADimWert) override;
    bool ValidGetMaxDimWertMidd(nlib::TNLSide ASide, int32_t AKammerIndex, int32_t& ADimWert) override;
    bool ValidGetMaxDimWertLow(nlib::TNLSide ASide, int32_t AKammerIndex, int32_t& ADimWert) override;
    bool ValidGetMinDimWert(nlib::TNLSide ASide, int32_t AKammerIndex, int32_t& ADimWert) override;
    bool ValidGetAussenReduzieren(nlib::TNLSide ASide, bool& AReduzieren) override;
    const nlib::TypeInfo* DefaultArmaturSegmentClass() override { return nullptr; }
    bool GetDefaultKammerTyp(int32_t AKammerIndex, tdb40::TKammerTyp& AKammerTyp) override;
    /// The section list's nozzles; true when the callback never set its abort flag.
    virtual bool IterateStutzen(const Tk40StutzenMethod& AMethod);
    bool ValidGetVerteilerTyp(tdb40::TVerteilerTyp& AVerteilerTyp) override = 0;

    // -- Ik40Product
    int32_t GetAnzahl() override;
    void SetAnzahl(int32_t AAnzahl) override;
    nlib::TNLSVBoolean* GetSVAbschnittMode() const override { return FSVAbschnittMode; }
    nlib::TNLListNodeSuperValue* GetSVAbschnittList() const override { return FSVAbschnittList; }
    Ik40AbschnittList* GetAbschnittListIntf() const override;
    tdb40::TSVWerkstoffTypEnum* GetSVWerkstoffTypEnum() const override { return FSVWerkstoffTypEnum; }
    tdb40::TSVWerkstoffTyp* GetSVDefaultWerkstoffTyp() const override { return FSVDefaultWerkstoffTyp; }
    tdb40::TSVWerkstoffTyp* GetSVWerkstoffTyp() const override { return FSVWerkstoffTyp; }
    tdb40::TSVRohrTypEnum* GetSVRohrTypEnum() const override { return FSVRohrTypEnum; }
    tdb40::TSVRohrTyp* GetSVRohrTyp() const override { return FSVRohrTyp; }
    nlib::TNLSVDouble* GetSVMaxPruefdruck() const override { return FSVMaxPruefdruck; }
    nlib::TNLSVDouble* GetSVBetriebsdruck() const override { return FSVBetriebsdruck; }
    nlib::TNLSVDouble* GetSVPruefdruck() const override { return FSVPruefdruck; }
    nlib::TNLSVDouble* GetSVBetriebstemp() const override { return FSVBetriebstemp; }
    nlib::TNLSVDouble* GetSVMaxDurchsatz() const override { return FSVMaxDurchsatz; }
    nlib::TNLSVDouble* GetSVSollDurchsatz() const override { return FSVSollDurchsatz; }
    nlib::TNLSVDouble* GetSVIstDurchsatz() const override { return FSVIstDurchsatz; }
    nlib::TNLLinkSuperValueT<tdb40::TCustomVerteilerDef>* GetSVCustomVerteilerDef() const override
    {
        return FSVCustomVerteilerDef;
    }
    nlib::TNLSVInteger* GetSVDefaultKammerCount() const override { return FSVDefaultKammerCount; }
    nlib::TNLListNodeSuperValue* GetSVKammerList() const override { return FSVKammerList; }
    nlib::TNLSVInteger* GetSVKammerCount() const override { return FSVKammerCount; }
    nlib::TNLSVInteger* GetSVKonsoleIstAnzahl() const override { return FSVKonsoleIstAnzahl; }
    nlib::TNLSVBoolean* GetSVIsVierkant() const override { return FSVIsVierkant; }
    nlib::TNLSVBoolean* GetSVIsRundrohr() const override { return FSVIsRundrohr; }
    nlib::TNLSVBoolean* GetSVIsVerteiler() const override { return FSVIsVerteiler; }
    nlib::TNLSVBoolean* GetSVIsDoppelkammer() const override { return FSVIsDoppelkammer; }
    nlib::TNLSVBoolean* GetSVIsHYS() const override { return FSVIsHYS; }
    nlib::TNLSVBoolean* GetSVIsMultikammer() const override { return FSVIsMultikammer; }
    nlib::TNLSVBoolean* GetSVArmaturEnabled() const override { return FSVArmaturEnabled; }
    nlib::TNLSVDouble* GetSVKammerLaenge() const override { return FSVKammerLaenge; }
    nlib::TNLSVDouble* GetSVGesamtLaenge() const override { return FSVGesamtLaenge; }
    nlib::TNLSVDouble* GetSVKammerBreite() const override { return FSVKammerBreite; }
    nlib::TNLSVDouble* GetSVGesamtBreite() const override { return FSVGesamtBreite; }
    nlib::TNLSVDouble* GetSVKammerHoehe() const override { return FSVKammerHoehe; }
    nlib::TNLSVDouble* GetSVGesamtHoehe() const override { return FSVGesamtHoehe; }
    nlib::TNLSVDouble* GetSVMaxWandst() const override { return FSVMaxWandst; }
    nlib::TNLSVDouble* GetSVIsolierDicke() const override { return FSVIsolierDicke; }
    nlib::TNLSVInteger* GetSVDimWert() const override { return FSVDimWert; }
    /// The application type of the module above; EAssertionFailed outside a module.
    tdb40::TApplicationTyp GetApplTyp() const override;
    IK40Isolierung* GetIsolierungIntf() override;
    Ik40KonsoleGrp* GetKonsoleGrpIntf() const override;
    bool ValidGetKammerListIntf(Ik40KammerList*& AKammerList) override;
    bool ValidGetKammerIntf(int32_t AIndex, Ik40Kammer*& AKammer) override;
    bool ValidGetFirstKammerIntf(Ik40Kammer*& AKammer) override;
    bool ValidGetLastKammerIntf(Ik40Kammer*& AKammer) override;
    bool ValidGetAbschnittListIntf(Ik40AbschnittList*& AAbschnittList) override;
    bool ValidGetAbschnittIntf(int32_t AIndex, Ik40Abschnitt*& AAbschnitt) override;
    bool ValidGetFirstAbschnittIntf(Ik40Abschnitt*& AAbschnitt) override;
    bool ValidGetLastAbschnittIntf(Ik40Abschnitt*& AAbschnitt) override;
    /// The nozzles of all sections of the primary, secondary and extra lists.
    int32_t GetDefaultAnzahlBezSchilder() override;

    // -- the typed children
    Tk40ProductData* GetProductData() const;
    /// The list of the list value: the prepared one during a change, else the current one.
    Tk40AbschnittList* GetAbschnittList() const;
    Tk40KammerList* GetKammerList() const;
    Tk40Abschnitt* GetFirstAbschnitt() const;
    Tk40Abschnitt* GetLastAbschnitt() const;
    /// False while the list value is not valid; then the out parameter is none.
    bool ValidGetKammerList(Tk40KammerList*& AKammerList) const;
    bool ValidGetAbschnittList(Tk40AbschnittList*& AAbschnittList) const;
    /// Index -1 answers true with none.
    bool ValidGetKammer(int32_t AIndex, Tk40Kammer*& AKammer) const;
    bool ValidGetFirstKammer(Tk40Kammer*& AKammer) const;
    bool ValidGetLastKammer(Tk40Kammer*& AKammer) const;
    bool ValidGetAbschnitt(int32_t AIndex, Tk40Abschnitt*& AAbschnitt) const;
    bool ValidGetFirstAbschnitt(Tk40Abschnitt*& AAbschnitt) const;
    bool ValidGetLastAbschnitt(Tk40Abschnitt*& AAbschnitt) const;

    // -- texts for documents and views
    QString BetriebsdruckText() const;
    QString PruefdruckText() const;
    QString BetriebstempText() const;
    /// Litres.
    QString LichtesVolumenText() const;
    /// Square metres.
    QString AussenFlaecheText() const;
    QString MaxDurchsatzText() const;
    QString SollDurchsatzText() const;
    QString IstDurchsatzText() const;

    uint8_t Ver() const { return FVer; }
    nlib::TNLSVBoolean* SVDeleteGraphic() const { return FSVDeleteGraphic; }
    TSVProductData* SVProductData() const { return FSVProductData; }
    nlib::TNLObjectSuperValueT<Tk40KonsoleGrp>* SVKonsoleGrp() const { return FSVKonsoleGrp; }
    /// The water content in cubic millimetres.
    nlib::TNLSVDouble* SVLichtesVolumen() const { return FSVLichtesVolumen; }
    bool HasGraphicCache() const { return FTempGraphic2D || FTempOccDocument; }

    // property getters of the registry
    tdb40::Tk40ProductTyp ProductTyp() const { return GetProductTyp(); }
    tdb40::TApplicationTyp ApplTyp() const { return GetApplTyp(); }
    QString Caption1() { return GetCaption1(); }
    QString Caption2() { return GetCaption2(); }
    QString ShortName() { return GetShortName(); }
    int32_t ImageIndex() { return GetImageIndex(); }
    int32_t Dimension() { return GetDimension(); }
    int32_t Anzahl() { return GetAnzahl(); }
    tdb40::Tk40GraphicParts PreviewParts() { return GetPreviewParts(); }
    tdb40::Tk40GraphicParts DocumentParts() { return GetDocumentParts(); }
    tdb40::Tk40GraphicParts PreviewPartsEnabled() { return GetPreviewPartsEnabled(); }
    tdb40::Tk40GraphicParts DocumentPartsEnabled() { return GetDocumentPartsEnabled(); }

private:
    void ValidateLichtesVolumen(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateAussenFlaeche(nlib::TNLSuperValue* ASender, bool& AValid);
    /// Copies the section list's value into the sender (only on change).
    void CopyFromAbschnittList(nlib::TNLSuperValue* ASender, bool& AValid, nlib::TNLSuperValue* ASource);
    /// Copies the chamber list's value into the sender (recomputed in every pass).
    template<class V> void CopyFromKammerList(nlib::TNLSuperValue* ASender, bool& AValid, V* (Tk40KammerList::*ASource)() const);
    void AddIsolierung(nlib::TNLSuperValue* ASender, bool& AValid, nlib::TNLSVDouble* ASource);
    template<class V, class T> void SetTo(nlib::TNLSuperValue* ASender, bool& AValid, T AValue);

    uint8_t FVer = 1;
    TSVProductData* FSVProductData = nullptr;
    tdb40::TSVWerkstoffTypEnum* FSVWerkstoffTypEnum = nullptr;
    tdb40::TSVWerkstoffTyp* FSVDefaultWerkstoffTyp = nullptr;
    tdb40::TSVWerkstoffTyp* FSVWerkstoffTyp = nullptr;
    tdb40::TSVRohrTypEnum* FSVRohrTypEnum = nullptr;
    tdb40::TSVRohrTyp* FSVRohrTyp = nullptr;
    nlib::TNLSVDouble* FSVMaxPruefdruck = nullptr;
    nlib::TNLSVDouble* FSVBetriebsdruck = nullptr;
    nlib::TNLSVDouble* FSVPruefdruck = nullptr;
    nlib::TNLSVDouble* FSVBetriebstemp = nullptr;
    nlib::TNLSVDouble* FSVLichtesVolumen = nullptr;
    nlib::TNLSVDouble* FSVAussenFlaeche = nullptr;
    nlib::TNLSVDouble* FSVMaxDurchsatz = nullptr;
    nlib::TNLSVDouble* FSVSollDurchsatz = nullptr;
    nlib::TNLSVDouble* FSVIstDurchsatz = nullptr;
    nlib::TNLLinkSuperValueT<tdb40::TCustomVerteilerDef>* FSVCustomVerteilerDef = nullptr;
    nlib::TNLSVInteger* FSVDefaultKammerCount = nullptr;
    nlib::TNLListNodeSuperValue* FSVKammerList = nullptr;
    nlib::TNLSVInteger* FSVKammerCount = nullptr;
    nlib::TNLListNodeSuperValue* FSVAbschnittList = nullptr;
    nlib::TNLSVBoolean* FSVAbschnittMode = nullptr;
    nlib::TNLObjectSuperValueT<Tk40KonsoleGrp>* FSVKonsoleGrp = nullptr;
    nlib::TNLSVInteger* FSVKonsoleIstAnzahl = nullptr;
    nlib::TNLSVDouble* FSVKammerLaenge = nullptr;
    nlib::TNLSVDouble* FSVGesamtLaenge = nullptr;
    nlib::TNLSVDouble* FSVIsolierDicke = nullptr;
    nlib::TNLSVDouble* FSVKammerBreite = nullptr;
    nlib::TNLSVDouble* FSVGesamtBreite = nullptr;
    nlib::TNLSVDouble* FSVKammerHoehe = nullptr;
    nlib::TNLSVDouble* FSVGesamtHoehe = nullptr;
    nlib::TNLSVDouble* FSVMaxWandst = nullptr;
    nlib::TNLSVInteger* FSVDimWert = nullptr;
    nlib::TNLSVBoolean* FSVIsVierkant = nullptr;
    nlib::TNLSVBoolean* FSVIsRundrohr = nullptr;
    nlib::TNLSVBoolean* FSVIsVerteiler = nullptr;
    nlib::TNLSVBoolean* FSVIsDoppelkammer = nullptr;
    nlib::TNLSVBoolean* FSVIsHYS = nullptr;
    nlib::TNLSVBoolean* FSVIsMultikammer = nullptr;
    nlib::TNLSVBoolean* FSVArmaturEnabled = nullptr;
    tdb40::Tk40GraphicParts FPreviewParts;
    tdb40::Tk40GraphicParts FDocumentParts;

    // not stored
    nlib::TNLSight FTempSight = nlib::TNLSight::None;
    tdb40::Tk40GraphicParts FTempGraphicParts;
    nlib::TNLDeepSortingGraphicGroup* FTempGraphic2D = nullptr;
    nlib::TOCC_Document* FTempOccDocument = nullptr;
    nlib::TNLSVBoolean* FSVDeleteGraphic = nullptr;
};

/// The value through which a module holds its product.
using TSVProduct = nlib::TNLObjectSuperValueT<Tk40Product>;

void RegisterTypesOfTk40Product();

} // namespace k40
