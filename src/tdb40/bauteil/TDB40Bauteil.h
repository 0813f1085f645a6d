#pragma once

#include "nlib/core/NLib5Types.h"
#include "nlib/core/TNLLink.h"
#include "nlib/core/TNLOwned.h"
#include "nlib/math/TSIValue.h"
#include "nlib/util/DateTime.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"
#include "tdb40/types/TDB30Import.h"
#include "tdb40/types/TDB40Types.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace nlib {
class TNLGraphicGroup;
class TOCC_Assembly;
class TOCC_Node;
enum class TOCC_FileType : uint8_t;
} // namespace nlib

namespace tdb40 {

/// A catalogue component of the parts database (segment 102): the article master data, the
/// material link it owns, the caption built from type and measurement title, and the virtual
/// queries every family answers (geometry, drawing per view side, 3-D part, quantities, weight
/// and price). The base answers empty titles, zero geometry, no drawing of its own (only a
/// pictogram resource) and no part (only a CAD file).
///
/// The stored unit expressions and specific values change only through ResetStammdaten and
/// ClearStammDaten, never as a side effect of editing the master data.
///
/// A family that overrides one overload of CreatePart, GetGraphic or CreateGraphic3D brings the
/// others back into scope with a using-declaration.
class TTDBBauteil : public TCustomWSNode, public ITDB30Importable {
    NL_OBJECT(TTDBBauteil, TCustomWSNode)
public:
    /// Material type of the nearest typed ancestor, an empty material link, units None, price
    /// factor 1 and price quantity unit 1.
    explicit TTDBBauteil(nlib::TNLCustomNode* parent = nullptr);
    ~TTDBBauteil() override;

    uint16_t GetSegmentID() const override { return 102; }
    /// NamePart1 + NamePart2 + NamePart3.
    QString GetName() override;
    /// "FEPAID", "WerkstoffName" and "VarTitle"; any other name goes to the base.
    void ValueImport(const QString& name, const QString& value) override;
    /// Image index 3 while the component is blocked.
    nlib::TNLStyleInfo GetStyleInfo() const override;

    // -- the virtual queries, in the order the families learn them
    virtual Tk40BauteilGruppe GetBauteilGruppe() const { return Tk40BauteilGruppe::None; }
    virtual Tk40BauteilTyp GetBauteilTyp() const { return Tk40BauteilTyp::None; }
    virtual QString GetTypTitle() { return {}; }
    virtual QString GetMeasurementTitle() { return {}; }
    /// From MELager: Piece for pieces, groups and sets, Size for every measured unit, None
    /// otherwise.
    virtual TTDBQuantumMode GetQuantumMode() const;
    /// From MELager: "l", "mm" for every length, "kg", "m²", "m³"; empty for counted units.
    virtual nlib::TSIUnitExpression GetSIUnitIntern() const;
    /// A copy of SpezifischerPreis.
    virtual nlib::TSIValue GetVKEPreis() const { return m_spezifischerPreis; }
    virtual double GetSaegeLaenge() { return 0; }
    virtual double GetLichterQuerschnitt() { return 0; }
    virtual double GetMaterialQuerschnitt() { return 0; }
    virtual double GetAussenUmfang() { return 0; }
    virtual double GetLichtesVolumen() { return 0; }
    virtual double GetMaterialVolumen() { return 0; }
    virtual double GetAussenFlaeche() { return 0; }
    /// A new parentless part for the size (tubes and profiles: the length); none in the base.
    virtual nlib::TOCC_Node* CreatePart(double ASize);
    /// CreatePart with size 0.
    virtual nlib::TOCC_Node* CreatePart();
    /// A new parentless part read from BREP folder + ArtikelNr + ".brep", hashed by the article
    /// number; none when the file is missing or the article number holds a path separator.
    virtual nlib::TOCC_Node* CreateCADFilePart();
    /// "FEPAID" .. "Gewicht" of the earlier generation's export; a missing key or a bad number
    /// raises and leaves what was read.
    void TDB30Import(TTDB30ImportHandler& importHandler) override;
    /// The pictogram resource of the side's prefix and the article number at 300 dpi; none
    /// when the program has no such resource. Size and brush are the families' concern.
    virtual nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection, double ASize, int32_t ABrushID);
    /// Brush 10.
    virtual nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection, double ASize);
    /// Size 0.
    virtual nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection, int32_t ABrushID);
    /// Size 0, brush 10.
    virtual nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection);
    /// The part without size, the CAD file as fallback, hashed by the article number and added
    /// to AParent when given; false when there is neither.
    virtual bool CreateGraphic3D(nlib::TOCC_Assembly* AParent, nlib::TOCC_Node*& ANode);
    /// The part for a size (no CAD fallback), hashed by article number + "_%.2f" of the size;
    /// false at once for a size of 0 (|size| <= 1e-12), ANode untouched then.
    virtual bool CreateGraphic3D(nlib::TOCC_Assembly* AParent, nlib::TOCC_Node*& ANode, double ASize);
    virtual double GetDurchmBeiHoehe(double AHoehe) { return 0; }
    /// The quantity (in SIUnitIntern) converted to SIUnitLager; the conversion error passes on.
    virtual nlib::TSIValue GetLagerMenge(const nlib::TSIValue& AMenge);
    /// The quantity converted to SIUnitPreisGroesse.
    virtual nlib::TSIValue GetPreisMenge(const nlib::TSIValue& AMenge);
    /// "0 kg" without a specific weight unit, else AMenge x SpezifischesGewicht.
    virtual nlib::TSIValue GetGesamtGewicht(const nlib::TSIValue& AMenge);
    /// "0 €" without a specific price unit, else AMenge x SpezifischerPreis.
    virtual nlib::TSIValue GetGesamtPreis(const nlib::TSIValue& AMenge);

    // -- 3-D helpers over the virtual queries
    bool CreateGraphic3D(nlib::TOCC_Assembly* AParent);
    bool CreateGraphic3D(nlib::TOCC_Assembly* AParent, double ASize);
    /// A difference named ShortName in AParent: the part for ASize + ASattelHoehe moved down by
    /// ASattelHoehe, minus a cylinder of the chamber's diameter lying across under it with its
    /// top line in the part's base plane. False when no part results (the empty difference
    /// stays) or without AParent. ANode is not assigned.
    bool CreateGraphic3DMitSattel(nlib::TOCC_Assembly* AParent, nlib::TOCC_Node*& ANode, double ASize,
                                  double ASattelHoehe, double AKammerDurchm);
    /// CreatePart without argument (no CAD file, no hash) written through a new 3-D document;
    /// nothing is written without a part. The document's save errors pass on.
    void SaveAs3DFile(const QString& AFileName, nlib::TOCC_FileType AFileType);

    /// 21 for steel, 22 for stainless steel, 2 otherwise, from the node's own material type.
    int32_t GetMaterialBrushID() const;
    /// Master data to their defaults; article number, material, captions and flags stay.
    void ClearStammDaten();
    /// The unit expressions, the specific weight and the specific price from the master data.
    /// A price quantity unit below 1 counts as 1.
    void ResetStammdaten();

    // -- captions
    QString NamePart1() const { return m_artikelNr; }
    QString NamePart2();
    QString NamePart3();
    /// NamePart2 + NamePart3 without the leading blank, at most 1024 characters.
    QString ShortName();
    QString TypTitle() { return GetTypTitle(); }
    QString MeasurementTitle() { return GetMeasurementTitle(); }
    Tk40BauteilGruppe BauteilGruppe() const { return GetBauteilGruppe(); }
    Tk40BauteilTyp BauteilTyp() const { return GetBauteilTyp(); }
    TTDBQuantumMode QuantumMode() const { return GetQuantumMode(); }
    nlib::TSIUnitExpression SIUnitIntern() const { return GetSIUnitIntern(); }
    nlib::TSIValue VKEPreis() const { return GetVKEPreis(); }
    int32_t MaterialBrushID() const { return GetMaterialBrushID(); }
    double SaegeLaenge() { return GetSaegeLaenge(); }
    double LichterQuerschnitt() { return GetLichterQuerschnitt(); }
    double MaterialQuerschnitt() { return GetMaterialQuerschnitt(); }
    double AussenUmfang() { return GetAussenUmfang(); }
    double LichtesVolumen() { return GetLichtesVolumen(); }
    double MaterialVolumen() { return GetMaterialVolumen(); }
    double AussenFlaeche() { return GetAussenFlaeche(); }

    // -- unit texts: "Stk" for an empty expression
    QString SpezifischesGewichtText() const;
    QString SIUnitInternText() const;
    QString SIUnitLagerText() const;
    QString SIUnitPreisGroesseText() const;
    QString SIUnitPreisText() const;
    /// The property grid shows the quantity mode only for a component with a stock unit.
    bool RTTI_Visible_QuantumMode() const { return m_meLager != Tk40MengenEinheit::None; }

    /// The height every component's TestDurchm is asked at (one for the whole program, 0 at
    /// start).
    double TestHoehe() const { return s_testHoehe; }
    void SetTestHoehe(double v) { s_testHoehe = v; }
    static void ResetTestHoehe() { s_testHoehe = 0; }
    double TestDurchm() { return GetDurchmBeiHoehe(s_testHoehe); }

    // -- fields
    TWerkstoffLink* WerkstoffLink() const { return m_werkstoffLink; }
    bool Pruefzeugnis() const { return m_pruefzeugnis; }
    void SetPruefzeugnis(bool v) { m_pruefzeugnis = v; }
    bool Gesperrt() const { return m_gesperrt; }
    void SetGesperrt(bool v) { m_gesperrt = v; }
    QString AS400ID() const { return m_as400ID; }
    bool HideTitle() const { return m_hideTitle; }
    void SetHideTitle(bool v) { m_hideTitle = v; }
    QString VarTitle() const { return m_varTitle; }
    void SetVarTitle(const QString& v) { m_varTitle = v; }
    bool HideMeasure() const { return m_hideMeasure; }
    void SetHideMeasure(bool v) { m_hideMeasure = v; }
    QString VarMeasure() const { return m_varMeasure; }
    void SetVarMeasure(const QString& v) { m_varMeasure = v; }
    QString ArtikelNr() const { return m_artikelNr; }
    void SetArtikelNr(const QString& v) { m_artikelNr = v; }
    QString ArtikelText() const { return m_artikelText; }
    void SetArtikelText(const QString& v) { m_artikelText = v; }
    QString ZeichnungsNr() const { return m_zeichnungsNr; }
    void SetZeichnungsNr(const QString& v) { m_zeichnungsNr = v; }
    QString ZeichnungsIndex() const { return m_zeichnungsIndex; }
    void SetZeichnungsIndex(const QString& v) { m_zeichnungsIndex = v; }
    nlib::TDateTime ZeichnungsDatum() const { return m_zeichnungsDatum; }
    void SetZeichnungsDatum(nlib::TDateTime v) { m_zeichnungsDatum = v; }
    double StammdatenGewicht() const { return m_stammdatenGewicht; }
    void SetStammdatenGewicht(double v) { m_stammdatenGewicht = v; }
    Tk40MengenEinheit MELager() const { return m_meLager; }
    void SetMELager(Tk40MengenEinheit v) { m_meLager = v; }
    Tk40MengenEinheit MEPreis() const { return m_mePreis; }
    void SetMEPreis(Tk40MengenEinheit v) { m_mePreis = v; }
    double PreisFaktor() const { return m_preisFaktor; }
    void SetPreisFaktor(double v) { m_preisFaktor = v; }
    int32_t Preismengeneinheit() const { return m_preismengeneinheit; }
    void SetPreismengeneinheit(int32_t v) { m_preismengeneinheit = v; }
    double EPreis() const { return m_ePreis; }
    void SetEPreis(double v) { m_ePreis = v; }
    nlib::TDateTime PreisDatum() const { return m_preisDatum; }
    void SetPreisDatum(nlib::TDateTime v) { m_preisDatum = v; }
    double FPreis() const { return m_fPreis; }
    void SetFPreis(double v) { m_fPreis = v; }
    bool Lagerkonto() const { return m_lagerkonto; }
    void SetLagerkonto(bool v) { m_lagerkonto = v; }
    bool Kaufteil() const { return m_kaufteil; }
    void SetKaufteil(bool v) { m_kaufteil = v; }
    nlib::TSIValue SpezifischesGewicht() const { return m_spezifischesGewicht; }
    void SetSpezifischesGewicht(const nlib::TSIValue& v) { m_spezifischesGewicht = v; }
    nlib::TSIValue SpezifischerPreis() const { return m_spezifischerPreis; }
    void SetSpezifischerPreis(const nlib::TSIValue& v) { m_spezifischerPreis = v; }
    nlib::TSIUnitExpression SIUnitLager() const { return m_siUnitLager; }
    void SetSIUnitLager(const nlib::TSIUnitExpression& v) { m_siUnitLager = v; }
    nlib::TSIUnitExpression SIUnitPreisGroesse() const { return m_siUnitPreisGroesse; }
    nlib::TSIUnitExpression SIUnitPreis() const { return m_siUnitPreis; }
    QString Benennung() const { return m_benennung; }
    QString Kurztext2() const { return m_kurztext2; }
    QString Kurztext3() const { return m_kurztext3; }
    QString Abmessungen() const { return m_abmessungen; }
    TBeschaffung Beschaffung() const { return m_beschaffung; }

private:
    nlib::TNLOwned<TWerkstoffLink> m_werkstoffLink;
    bool m_pruefzeugnis = false;
    bool m_gesperrt = false;
    QString m_as400ID;
    bool m_hideTitle = false;
    QString m_varTitle;
    bool m_hideMeasure = false;
    QString m_varMeasure;
    QString m_artikelNr;
    QString m_artikelText;
    QString m_zeichnungsNr;
    QString m_zeichnungsIndex;
    nlib::TDateTime m_zeichnungsDatum = 0;
    double m_stammdatenGewicht = 0;
    Tk40MengenEinheit m_meLager = Tk40MengenEinheit::None;
    Tk40MengenEinheit m_mePreis = Tk40MengenEinheit::None;
    double m_preisFaktor = 1.0;
    int32_t m_preismengeneinheit = 1;
    double m_ePreis = 0;
    nlib::TDateTime m_preisDatum = 0;
    double m_fPreis = 0;
    bool m_lagerkonto = false;
    bool m_kaufteil = false;
    nlib::TSIValue m_spezifischesGewicht;
    nlib::TSIValue m_spezifischerPreis;
    nlib::TSIUnitExpression m_siUnitLager;
    nlib::TSIUnitExpression m_siUnitPreisGroesse;
    nlib::TSIUnitExpression m_siUnitPreis;
    QString m_benennung;
    QString m_kurztext2;
    QString m_kurztext3;
    QString m_abmessungen;
    TBeschaffung m_beschaffung = TBeschaffung::None;

    static double s_testHoehe;
};

using TTDBBauteilLink = nlib::TNLLink<TTDBBauteil>;
/// Called per component of a walk; setting the flag ends the walk.
using TTDBBauteilMethode = std::function<void(TTDBBauteil* ABauteil, bool& AAbort)>;

/// True when the expression names no unit: no factor, or only cleared ones (what an empty text
/// reads as).
bool IsUnitless(const nlib::TSIUnitExpression& expr);

void RegisterTypesOfTDB40Bauteil();

} // namespace tdb40
