#pragma once

#include "k40/hys/Tk40HYSDuesenrohr.h"
#include "k40/intf/Ik40HYS.h"
#include "k40/product/Tk40Product.h"

#include <QStringList>

namespace tdb40 {
class THYSDefWSGrp;
}

namespace nlib {
template<class T>
class TNLLinkEnumSuperValueT;
enum class TColor : int32_t;
} // namespace nlib

namespace k40 {

class TK40HYSIsolierung;

/// The hydraulic separator ("Hydraulische Weiche"): one vessel, one section. Its kind follows
/// the target throughput until the user picks a kind or a size; the size follows the
/// throughput or keeps the current size key; the execution follows the test pressure, and the
/// large kinds choose a nominal pressure up to PN 16.
class Tk40HYS : public Tk40Product, public Ik40HYS {
    NL_OBJECT(Tk40HYS, Tk40Product)
public:
    explicit Tk40HYS(nlib::TNLCustomNode* parent = nullptr);
    ~Tk40HYS() override;
    void AfterConstruction() override;

    QString GetName() override;
    int32_t GetCount() const override { return Tk40Product::GetCount() + 2; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    tdb40::Tk40ProductTyp GetProductTyp() const override { return tdb40::Tk40ProductTyp::HYS; }
    QString GetCaption1() override { return GetName(); }
    QString GetCaption2() override;
    QString GetShortName() override { return GetName(); }
    int32_t GetImageIndex() override { return 13; }
    const nlib::TypeInfo& AbschnittListClass() const override;
    const nlib::TypeInfo& KammerListClass() const override;
    TK40Isolierung* GetIsolierung() override;
    /// The definition's size key rounded down to a multiple of 5; 0 without a definition.
    int32_t GetDimension() override;
    bool GetDefaultKammerTyp(int32_t AKammerIndex, tdb40::TKammerTyp& AKammerTyp) override;
    bool ValidGetVerteilerTyp(tdb40::TVerteilerTyp& AVerteilerTyp) override;
    bool ValidGetMaxDimWertHigh(nlib::TNLSide ASide, int32_t AKammerIndex, int32_t& ADimWert) override;
    bool ValidGetMaxDimWertMidd(nlib::TNLSide ASide, int32_t AKammerIndex, int32_t& ADimWert) override;
    bool ValidGetMaxDimWertLow(nlib::TNLSide ASide, int32_t AKammerIndex, int32_t& ADimWert) override;
    /// The module's designation (when there is one), the name, the mud trap and cleaning
    /// opening of the large kinds and "%.0fbar; %.0f°C; " of the pressures, one line each.
    QString GetArtikelBez() override;
    /// The definition's article number; a large one adds the codes of operating and nominal
    /// pressure, a round one the last digit of its size key. Empty without a definition.
    QString GetArtikelNr() override;
    /// The base's filling, then with a definition the separator's pressures, sizes, heights and
    /// connection dimensions.
    void SetAuTxtParameter(Ik40AuTxtParameter* AParameter, bool AERPMode) override;
    bool GetDefaultPartEnabled(tdb40::Tk40GraphicPart APart) override;
    /// With the separator part: the sections, the front view's dimensions and the tubes, all
    /// turned upright; with a tube part alone the tubes' developed views; otherwise a unit
    /// square.
    void MakeGraphic2D(tdb40::Tk40GraphicData2D& AContext) override;
    /// The sections and the tubes, turned upright (−90° about B).
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AContext) override;

protected:
    /// The front view's dimensions over the four connections, before the turn.
    void MakeHYSMasse(tdb40::Tk40GraphicData2D& AContext);

public:
    /// The sheet's brushes from 1000 on give way to the vessel's two brushes, 1000 brown and
    /// 1001 steel blue; a monochrome sheet takes their grey of the same luminance. Meant
    /// for the product's style-sheet reset, once over each of the catalogue's screen sheets.
    void ResetHYSStyleSheet(nlib::TNLStyleSheet* AStyleSheet);
    /// The vessel's two brushes in every catalogue sheet, in place of the chambers' colours.
    void ResetStyleSheet() override;
    /// The margins of the separator's drawings: 14, 14, 17, 4.
    nlib::TNLRect2d GetGraphicBorder(nlib::TNLSight ASight, tdb40::Tk40GraphicParts AParts,
                                     nlib::TNLStyleSheet* AStyleSheet) override;

    // -- the base's rules the separator replaces
    void ValidateDefaultWerkstoffTyp(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateMaxPruefdruck(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateBetriebsdruck(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidatePruefdruck(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateMaxDurchsatz(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateSollDurchsatz(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIstDurchsatz(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateCustomVerteilerDef(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultKammerCount(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateAbschnittList(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateKonsoleGrp(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDimWert(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIsVierkant(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIsRundrohr(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIsHYS(nlib::TNLSuperValue* ASender, bool& AValid) override;

    // -- its own rules
    virtual void ValidateHYSTypEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateHYSTyp(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateHYSDefEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateHYSDef(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateHYSDefEnumEnabled(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateHYSAusf(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateDefaultStutzenHoehe(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateNenndruckEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateNenndruck(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidatePrallBlech(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateDuesenrohr(nlib::TNLSuperValue* ASender, bool& AValid);

    // -- Ik40HYS
    tdb40::TSVHYSTypEnum* GetSVHYSTypEnum() const override { return FSVHYSTypEnum; }
    tdb40::TSVHYSTyp* GetSVHYSTyp() const override { return FSVHYSTyp; }
    nlib::TNLLinkEnumSuperValueT<tdb40::THYSDef>* GetSVHYSDefEnum() const { return FSVHYSDefEnum; }
    /// The product's definition link (the separator definition itself, rule of the base value).
    nlib::TNLLinkSuperValueT<tdb40::TCustomVerteilerDef>* GetSVHYSDef() const override { return GetSVCustomVerteilerDef(); }
    /// The chosen separator definition.
    nlib::TNLLinkSuperValueT<tdb40::THYSDef>* SVHYSDef() const { return FSVHYSDef; }
    nlib::TNLSVBoolean* GetSVHYSDefEnumEnabled() const override { return FSVHYSDefEnumEnabled; }
    nlib::TNLLinkSuperValueT<tdb40::THYSAusf>* GetSVHYSAusf() const override { return FSVHYSAusf; }
    nlib::TNLSVDouble* GetSVDefaultStutzenHoehe() const override { return FSVDefaultStutzenHoehe; }
    tdb40::TSVNenndruckEnum* GetSVNenndruckEnum() const override { return FSVNenndruckEnum; }
    tdb40::TSVNenndruck* GetSVNenndruck() const override { return FSVNenndruck; }
    nlib::TNLSVBoolean* GetSVPrallBlech() const override { return FSVPrallBlech; }
    Tk40SVHYSDuesenrohr* SVDuesenrohrOben() const { return FSVDuesenrohrOben; }
    Tk40SVHYSDuesenrohr* SVDuesenrohrUnten() const { return FSVDuesenrohrUnten; }
    Tk40HYSDuesenrohr* GetDuesenrohrOben() const;
    Tk40HYSDuesenrohr* GetDuesenrohrUnten() const;
    using Tk40Product::ValidGetKammerIntf;
    bool ValidGetKammerIntf(Ik40Kammer*& AKammer) override;
    bool ValidGetStutzenIntf(int32_t AIndex, Ik40Stutzen*& AStutzen) override;
    bool ValidGetDuesenrohrObenIntf(Ik40HYSDuesenrohr*& ADuesenrohr) override;
    bool ValidGetDuesenrohrUntenIntf(Ik40HYSDuesenrohr*& ADuesenrohr) override;

    /// The chosen separator definition; none without one.
    tdb40::THYSDef* HYSDef() const;
    /// The material's definition group; none for a material without one or without database.
    tdb40::THYSDefWSGrp* HYSDefWSGrp() const;

    // -- texts of the inspector: the caption of the current item; set by caption
    QString HYSTypName() const;
    void SetHYSTypName(const QString& AName);
    void RTTI_Lookup_HYSTypName(QStringList& AList);
    QString HYSDefName() const;
    void SetHYSDefName(const QString& AName);
    void RTTI_Lookup_HYSDefName(QStringList& AList);
    QString NenndruckName() const;
    void SetNenndruckName(const QString& AName);
    void RTTI_Lookup_NenndruckName(QStringList& AList);
    bool RTTI_Visible_NenndruckName() const;
    bool RTTI_Visible_SVDuesenrohrOben() const { return RTTI_Visible_NenndruckName(); }
    bool RTTI_Visible_SVDuesenrohrUnten() const { return RTTI_Visible_NenndruckName(); }
    bool RTTI_Visible_SVPrallBlech() const;

    /// Grey for a definition the pressures exclude, the window text colour otherwise; the
    /// system colour stands for what the screen shows (black without a screen).
    static nlib::TColor DisabledItemColor();

private:
    bool IsGross() const;

    TK40HYSIsolierung* FIsolierung = nullptr;
    tdb40::TSVHYSTypEnum* FSVHYSTypEnum = nullptr;
    tdb40::TSVHYSTyp* FSVHYSTyp = nullptr;
    nlib::TNLLinkEnumSuperValueT<tdb40::THYSDef>* FSVHYSDefEnum = nullptr;
    nlib::TNLLinkSuperValueT<tdb40::THYSDef>* FSVHYSDef = nullptr;
    nlib::TNLSVBoolean* FSVHYSDefEnumEnabled = nullptr;
    nlib::TNLLinkSuperValueT<tdb40::THYSAusf>* FSVHYSAusf = nullptr;
    nlib::TNLSVDouble* FSVDefaultStutzenHoehe = nullptr;
    tdb40::TSVNenndruckEnum* FSVNenndruckEnum = nullptr;
    tdb40::TSVNenndruck* FSVNenndruck = nullptr;
    nlib::TNLSVBoolean* FSVPrallBlech = nullptr;
    Tk40SVHYSDuesenrohr* FSVDuesenrohrOben = nullptr;
    Tk40SVHYSDuesenrohr* FSVDuesenrohrUnten = nullptr;
};

void RegisterTypesOfTk40HYS();

} // namespace k40
