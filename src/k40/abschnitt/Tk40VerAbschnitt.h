#pragma once

#include "k40/abschnitt/Tk40Abschnitt.h"
#include "k40/intf/Ik40VerAbschnitt.h"
#include "nlib/util/TNLEvent.h"

namespace tdb40 {
enum class Tk40TrimMode : uint8_t;
}

namespace k40 {

class Tk40AbstStutzen;
class Tk40AbstandStutzenList;
class Tk40AufbauElementGrp;
class Tk40AbschnKammerVerbindung;
class Tk40DependVerbindungAutoStutzen;
class Tk40LeadingVerbindungAutoStutzen;
class Tk40PrimaryStutzenList;
class Tk40SecondaryStutzenList;
class Tk40SVAbschnKammerVerbindung;
class TK40AufbauElement;

using Tk40AbstStutzenMethod = nlib::TNLEvent<void(Tk40AbstStutzen* AStutzen, bool& AAbort)>;
using Tk40AufbauelementGrpMethode = nlib::TNLEvent<void(Tk40AufbauElementGrp* AGrp, bool& AAbort)>;
using Tk40AufbauelementMethode = nlib::TNLEvent<void(TK40AufbauElement* AElement, bool& AAbort)>;

/// The section of a distributor (manifold): the general section with a top row (side Above)
/// and a bottom row (side Under) of nozzles placed by distance. Its length follows the rows;
/// the rows' nozzles are numbered over the whole distributor (top rows of every section, then
/// bottom rows, then extra, then automatic nozzles); the top row holds nozzles of the class the
/// manifold kind names, within the count limits of fixed-spacing manifolds; ends, insulation,
/// console part and automatic nozzles follow the product's settings; manifolds with connected
/// chambers hold a section chamber connection. Each row ends with one end-distance nozzle
/// after validation, which no row iteration visits.
class Tk40VerAbschnitt : public Tk40Abschnitt, public virtual Ik40VerAbschnitt {
    NL_OBJECT(Tk40VerAbschnitt, Tk40Abschnitt)
public:
    explicit Tk40VerAbschnitt(nlib::TNLCustomNode* parent = nullptr);

    /// The seven children of every section, then the top row, the bottom row and the chamber
    /// connection (none when the value holds none).
    int32_t GetCount() const override { return 10; }
    nlib::TNLCustomNode* GetItem(int32_t AIndex) const override;

    // -- values
    nlib::TNLListNodeSuperValue* GetSVPrimaryList() const override { return FSVPrimaryList; }
    nlib::TNLListNodeSuperValue* GetSVSecondaryList() const override { return FSVSecondaryList; }
    nlib::TNLSVInteger* GetSVFirstPrimaryStuNr() const override { return FSVFirstPrimaryStuNr; }
    nlib::TNLSVInteger* GetSVLastPrimaryStuNr() const override { return FSVLastPrimaryStuNr; }
    nlib::TNLSVInteger* GetSVAufbauColOffset() const override { return FSVAufbauColOffset; }
    nlib::TNLSVInteger* GetSVFirstSecondaryStuNr() const override { return FSVFirstSecondaryStuNr; }
    nlib::TNLSVInteger* GetSVLastSecondaryStuNr() const override { return FSVLastSecondaryStuNr; }
    nlib::TNLSVInteger* GetSVMinPrimStuAnzahl() const override { return FSVMinPrimStuAnzahl; }
    nlib::TNLSVInteger* GetSVMaxPrimStuAnzahl() const override { return FSVMaxPrimStuAnzahl; }
    nlib::TNLSVDouble* GetSVEndabstDifferenzRechts() const override { return FSVEndabstDifferenzRechts; }
    nlib::TNLSVDouble* GetSVMinEndabstandRechts() const override { return FSVMinEndabstandRechts; }
    nlib::TNLSVDouble* GetSVEndabstandLinks() const override { return FSVEndabstandLinks; }
    nlib::TNLSVDouble* GetSVEndabstandRechts() const override { return FSVEndabstandRechts; }
    nlib::TNLSVDouble* GetSVStandardLaenge() const override { return FSVStandardLaenge; }
    nlib::TNLSVDouble* GetSVLaengeHinten() const override { return FSVLaengeHinten; }
    nlib::TNLSVDouble* GetSVLaengeVorne() const override { return FSVLaengeVorne; }
    nlib::TNLSuperValueT<tdb40::TSchaltrichtung>* GetSVPrimaryArmaturSchaltRichtung() const override
    {
        return FSVPrimaryArmaturSchaltRichtung;
    }
    nlib::TNLSuperValueT<tdb40::TSchaltrichtung>* GetSVSecondaryArmaturSchaltRichtung() const override
    {
        return FSVSecondaryArmaturSchaltRichtung;
    }
    Tk40SVAbschnKammerVerbindung* GetSVAbschnKammerVerbindung() const { return FSVAbschnKammerVerbindung; }

    /// The rows (the prepared ones while they are being prepared).
    Tk40PrimaryStutzenList* GetPrimaryList() const;
    Tk40SecondaryStutzenList* GetSecondaryList() const;
    Ik40PrimaryStutzenList* GetPrimaryListIntf() const override;
    Ik40SecondaryStutzenList* GetSecondaryListIntf() const override;
    /// The chamber connection object, or none.
    Tk40AbschnKammerVerbindung* GetAbschnKammerVerbindung() const;

    // -- neighbours
    Tk40VerAbschnitt* PrevVerAbschnitt() const;
    Tk40VerAbschnitt* NextVerAbschnitt() const;
    Tk40VerAbschnitt* FirstVerAbschnitt() const;
    Tk40VerAbschnitt* LastVerAbschnitt() const;
    Ik40VerAbschnitt* PrevVerAbschnittIntf() const override { return PrevVerAbschnitt(); }
    Ik40VerAbschnitt* NextVerAbschnittIntf() const override { return NextVerAbschnitt(); }
    Ik40VerAbschnitt* FirstVerAbschnittIntf() const override { return FirstVerAbschnitt(); }
    Ik40VerAbschnitt* LastVerAbschnittIntf() const override { return LastVerAbschnitt(); }

    // -- classes
    /// Primary, Secondary: the two rows; Extra, Auto: the distributor's lists.
    const nlib::TypeInfo* GetStutzenListClass(tdb40::Tk40StutzenListMode AMode) const override;
    /// The class of new nozzles of a list: the top row's by the manifold kind (false while the
    /// kind is not valid), plain distance nozzles in the bottom row, the distributor's extra
    /// and automatic nozzles.
    bool GetStutzenClass(tdb40::Tk40StutzenListMode AMode, const nlib::TypeInfo*& AClass) const override;

    // -- iterations (rows: items 0 .. count - 2; the end-distance nozzle is never visited)
    /// Top row, bottom row, then the extra and automatic nozzles; enabled nozzles only.
    bool IterateStutzen(const Tk40StutzenMethod& AMethod) override;
    void NoteStutzenListsRead(const nlib::TNLSuperValue* AReader) const override;
    bool IteratePrimaryStutzen(const Tk40StutzenMethod& AMethod);
    bool IterateSecondaryStutzen(const Tk40StutzenMethod& AMethod);
    bool IterateValidStutzen(const Tk40StutzenMethod& AMethod) override;
    bool IterateValidPrimaryStutzen(const Tk40StutzenMethod& AMethod);
    bool IterateValidSecondaryStutzen(const Tk40StutzenMethod& AMethod);
    /// Every nozzle, enabled or not.
    bool IterateStutzenIntf(const Tk40StutzenIntfMethod& AMethod) override;
    bool IterateValidStutzenIntf(const Tk40StutzenIntfMethod& AMethod) override;
    bool IteratePrimaryStutzenIntf(const Tk40StutzenIntfMethod& AMethod) override;
    bool IterateSecondaryStutzenIntf(const Tk40StutzenIntfMethod& AMethod) override;
    bool IterateValidPrimaryStutzenIntf(const Tk40StutzenIntfMethod& AMethod) override;
    bool IterateValidSecondaryStutzenIntf(const Tk40StutzenIntfMethod& AMethod) override;
    /// The distance nozzles of the rows, enabled or not.
    bool IterateAbstandStutzen(const Tk40AbstStutzenMethod& AMethod);
    bool IteratePrimaryAbstandStutzen(const Tk40AbstStutzenMethod& AMethod);
    bool IterateSecondaryAbstandStutzen(const Tk40AbstStutzenMethod& AMethod);
    bool IterateValidAbstandStutzen(const Tk40AbstStutzenMethod& AMethod);
    bool IterateValidPrimaryAbstandStutzen(const Tk40AbstStutzenMethod& AMethod);
    bool IterateValidSecondaryAbstandStutzen(const Tk40AbstStutzenMethod& AMethod);
    bool IterateAbstandStutzenIntf(const Tk40StutzenIntfMethod& AMethod) override;
    bool IteratePrimaryAbstandStutzenIntf(const Tk40StutzenIntfMethod& AMethod) override;
    bool IterateSecondaryAbstandStutzenIntf(const Tk40StutzenIntfMethod& AMethod) override;
    bool IterateValidAbstandStutzenIntf(const Tk40StutzenIntfMethod& AMethod) override;
    bool IterateValidPrimaryAbstandStutzenIntf(const Tk40StutzenIntfMethod& AMethod) override;
    bool IterateValidSecondaryAbstandStutzenIntf(const Tk40StutzenIntfMethod& AMethod) override;
    /// The build-up element group of each distance nozzle of the top row.
    bool IterateAufbauelementGrp(const Tk40AufbauelementGrpMethode& AMethod);
    /// The elements of those groups; a group answering false stops with false.
    bool IterateAufbauelement(const Tk40AufbauelementMethode& AMethod);

    // -- valid getters
    bool ValidGetPrimaryListIntf(Ik40PrimaryStutzenList*& AList) override;
    bool ValidGetSecondaryListIntf(Ik40SecondaryStutzenList*& AList) override;
    bool ValidGetLeadingVerbindungStutzen(int32_t AKammerIndex, Tk40LeadingVerbindungAutoStutzen*& AStutzen) const;
    bool ValidGetDependVerbindungStutzen(int32_t AKammerIndex, Tk40DependVerbindungAutoStutzen*& AStutzen) const;
    bool ValidGetLeadingVerbindungStutzenIntf(int32_t AKammerIndex, Ik40Stutzen*& AStutzen) override;
    bool ValidGetDependVerbindungStutzenIntf(int32_t AKammerIndex, Ik40Stutzen*& AStutzen) override;

    // -- counts: the rows for Primary and Secondary, the extra and automatic lists as before
    int32_t GetStutzenCount(tdb40::Tk40StutzenListModes AModes) override;
    int32_t GetArmaturCount(tdb40::Tk40StutzenListModes AModes) override;

    // -- build-up elements: each over the distance nozzles of the top row
    void BeginPreview();
    void TakeOverPreview();
    void EndPreview();
    /// Deselects each nozzle and clears its group's selection.
    void ClearAufbauelementSelection();
    void ResetCanInsertHeightOffset();
    void ResetPreviewInsert(bool ACopyMode);

    /// Both rows to a new length by the mode; nothing when the inner length is zero. Linear:
    /// each row spreads its own share over its gaps, a row of two items or fewer unchanged.
    void Trim(double ALaenge, tdb40::Tk40TrimMode AMode);

    // -- drawing
    /// The section's drawing, then the top row, the bottom row and the chamber connection,
    /// each in a layer of its own.
    void MakeGraphic2D(tdb40::Tk40GraphicData2D& AGraphicData) override;
    /// The section's parts, then the chamber connection.
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AGraphicData) override;
    /// The top row, the bottom row, then the extra and automatic nozzles.
    void MakeStutzenGraphic3D(nlib::Tk40GraphicData3D& AGraphicData, nlib::TNLSide ASide, int32_t AKammerIndex) override;
    /// The rows' cut-outs for the sides Above, Under, Front and Behind, then the other lists'.
    void AddKammerSubtrahend(nlib::TOCC_Assembly* AAssembly, nlib::TNLSides ASides, int32_t AKammerIndex) override;

    // -- validators of the section that the distributor section replaces
    void ValidateLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateEndeLinks(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateEndeRechts(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateAutoStuClassList(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateFirstExtraStuNr(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateStutzenAnzahl(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIsoAbschn(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateKonsoleAbschn(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// Square connections on Typ Q, round-tube ones on round-tube Q, none elsewhere.
    virtual void ValidateAbschnKammerVerbindung(nlib::TNLSuperValue* ASender, bool& AValid);

private:
    void ValidatePrimaryList(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateSecondaryList(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateFirstPrimaryStuNr(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateLastPrimaryStuNr(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateAufbauColOffset(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateFirstSecondaryStuNr(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateLastSecondaryStuNr(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateMinPrimStuAnzahl(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateMaxPrimStuAnzahl(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateEndabstDifferenzRechts(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateMinEndabstandRechts(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateEndabstandLinks(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateEndabstandRechts(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateStandardLaenge(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateLaengeHinten(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateLaengeVorne(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidatePrimaryArmaturSchaltRichtung(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateSecondaryArmaturSchaltRichtung(nlib::TNLSuperValue* ASender, bool& AValid);

    /// Appends the end-distance nozzle when the row does not end with one.
    static void EnsureEndabstand(nlib::TNLListNodeSuperValue* ARow);
    /// The fixed-spacing limit of the definition (less 2 for LUNOX connected from below), or
    /// the plain value; false while an input is not valid. Never below 0.
    bool PrimStuLimit(nlib::TNLSuperValue* ASender, bool AMaximum, int32_t& ALimit) const;
    /// The number of the row's last nozzle (item count - 2), or the row's first number.
    void ValidateLastRowStuNr(nlib::TNLSuperValue* ASender, bool& AValid, nlib::TNLListNodeSuperValue* ARow,
                              nlib::TNLSVInteger* AFirst);
    /// The end object's nozzle distance; 0 without an end object.
    void ValidateEndabstand(nlib::TNLSuperValue* ASender, bool& AValid, TSVAbschnittEnde* AEnde);
    /// The longer row's length (by the row value read), or the sum of the end distances when
    /// it is 0 within 0.01.
    void ValidateRowLength(nlib::TNLSuperValue* ASender, bool& AValid, bool AStandard);
    void ValidateSchaltRichtung(nlib::TNLSuperValue* ASender, bool& AValid, bool APrimary);
    /// One of the six kinds of distance-nozzle walks over a row.
    bool IterateRowAbst(Tk40AbstandStutzenList* ARow, const Tk40AbstStutzenMethod& AMethod) const;

    nlib::TNLListNodeSuperValue* FSVPrimaryList;
    nlib::TNLListNodeSuperValue* FSVSecondaryList;
    nlib::TNLSVInteger* FSVFirstPrimaryStuNr;
    nlib::TNLSVInteger* FSVLastPrimaryStuNr;
    nlib::TNLSVInteger* FSVAufbauColOffset;
    nlib::TNLSVInteger* FSVFirstSecondaryStuNr;
    nlib::TNLSVInteger* FSVLastSecondaryStuNr;
    nlib::TNLSVInteger* FSVMinPrimStuAnzahl;
    nlib::TNLSVInteger* FSVMaxPrimStuAnzahl;
    nlib::TNLSVDouble* FSVEndabstDifferenzRechts;
    nlib::TNLSVDouble* FSVMinEndabstandRechts;
    nlib::TNLSVDouble* FSVEndabstandLinks;
    nlib::TNLSVDouble* FSVEndabstandRechts;
    nlib::TNLSVDouble* FSVStandardLaenge;
    nlib::TNLSVDouble* FSVLaengeHinten;
    nlib::TNLSVDouble* FSVLaengeVorne;
    nlib::TNLSuperValueT<tdb40::TSchaltrichtung>* FSVPrimaryArmaturSchaltRichtung;
    nlib::TNLSuperValueT<tdb40::TSchaltrichtung>* FSVSecondaryArmaturSchaltRichtung;
    Tk40SVAbschnKammerVerbindung* FSVAbschnKammerVerbindung;
};

void RegisterTypesOfTk40VerAbschnitt();

} // namespace k40
