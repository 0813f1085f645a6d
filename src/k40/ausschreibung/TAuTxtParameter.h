#pragma once

#include "k40/intf/Ik40AuTxtParameter.h"
#include "nlib/core/TNLCustomNode.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace k40 {

/// One entry of the section or parameter table: the identifier and the name a template writes.
struct TAuTxtTableEntry {
    int32_t ID = 0;
    QString Name;
};

/// The section switches and parameter values a tender text is expanded with, each with its
/// identifier. The model fills it only through the indexed setters; the constructor sets the
/// defaults (sections 101 to 113 and 120 on, every parameter its sample text).
class TAuTxtParameter : public nlib::TNLNode, public Ik40AuTxtParameter {
    NL_OBJECT(TAuTxtParameter, nlib::TNLNode)
public:
    explicit TAuTxtParameter(nlib::TNLCustomNode* parent = nullptr);

    /// The switch of a section identifier (101 to 121); false for any other.
    bool GetSectionValue(int32_t AIndex) const override;
    /// Sets the switch of a section identifier and signals a change, also for an identifier outside
    /// 101 to 121, which changes nothing else.
    void SetSectionValue(int32_t AIndex, bool AValue) override;
    /// The value of a parameter identifier; "***ERROR***" for an identifier not listed.
    QString GetParamValue(int32_t AIndex) const override;
    /// Sets the value of a listed parameter identifier and signals a change; nothing at all for an
    /// identifier not listed.
    void SetParamValue(int32_t AIndex, const QString& AValue) override;
    /// The node's own clearing, then every section off and every parameter empty, in table order,
    /// through the setters.
    void Clear() override;
    /// The defaults: sections 101 to 113 and 120 on, the others off; every parameter its sample.
    void ResetParameterData();

    /// The sections in table order, named without their "sec" (e.g. "Stahl").
    int32_t SectionCount() const { return int32_t(FSectionTable.size()); }
    int32_t GetSectionID(int32_t APos) const { return FSectionTable.at(size_t(APos)).ID; }
    const QString& GetSectionName(int32_t APos) const { return FSectionTable.at(size_t(APos)).Name; }
    /// The parameters in table order, named in full (e.g. "parArtikelnr").
    int32_t ParamCount() const { return int32_t(FParamTable.size()); }
    int32_t GetParamID(int32_t APos) const { return FParamTable.at(size_t(APos)).ID; }
    const QString& GetParamName(int32_t APos) const { return FParamTable.at(size_t(APos)).Name; }

    /// A sample template that names every section and parameter: per section a line "beginN Bereich
    /// N endN", a line of one blank, then per parameter its short and full name.
    QString GetTestData() const;

private:
    struct PropertyEntry;
    static const PropertyEntry kProperties[];
    static const PropertyEntry* FindProperty(int32_t AIndex, bool ASection);
    void BuildTables();

    std::vector<TAuTxtTableEntry> FSectionTable;
    std::vector<TAuTxtTableEntry> FParamTable;

    bool FStahl = true;
    bool FEdelstahl = true;
    bool FFlanschStutzen = true;
    bool FGewindeStutzen = true;
    bool FLosflanschStutzen = true;
    bool FRohrStutzen = true;
    bool FNutrohrStutzen = true;
    bool FPressfittingStutzen = true;
    bool FMuffeStutzen = true;
    bool FOvalflanschStutzen = true;
    bool FProdNotKammerLaenge = true;
    bool FSBAusfuehrung = true;
    bool FRRgeschweisst = true;
    bool FRRnahtlos = false;
    bool FLUNOXFlansch = false;
    bool FLUNOXGewinde = false;
    bool FLUNOXGemischt = false;
    bool FLUNOXoben = false;
    bool FLUNOXsu = false;
    bool FKORplanMode = true;
    bool FAutoTxtMode = false;
    QString FArtikelnr;
    QString FProdKurzBez;
    QString FProdLangBez;
    QString FProdGroesse;
    QString FKammerGroesse;
    QString FProdLaenge;
    QString FKammerLaenge;
    QString FDurchsatzIst;
    QString FDurchsatzMax;
    QString FHeizungDurchsatzMax;
    QString FSanitaerDurchsatzMax;
    QString FDeltaT;
    QString FLeistungIst;
    QString FLeistungMax;
    QString FBetriebsdruckIst;
    QString FBetriebsdruckMax;
    QString FBetriebstemp;
    QString FOberflaeche;
    QString FProfiltyp;
    QString FWerkstoffart;
    QString FAnzahlGruppen;
    QString FAnzahlAbgaenge;
    QString FStutzenAbstand;
    QString FFixStutzenDim;
    QString FKesselanschlDim;
    QString FNenndruck;
    QString FBaulaengenReihe;
    QString FEntlDim;
    QString FFlanschDimMin;
    QString FFlanschDimMax;
    QString FGewindeDimMin;
    QString FGewindeDimMax;
    QString FKonsoleAusladung;
    QString FKonsoleMinHoehe;
    QString FKonsoleMaxHoehe;
    QString FLufttopfDim;
    QString FLufttopfLaenge;
    QString FLufttopfVolumen;
    QString FLUNOXAusfuehrung;
    QString FSUFlanschDimMax;
    QString FSUGewindeDimMax;
    QString FFERNORedStDim;
    QString FFERNOFlanschDim;
    QString FFERNOFlanschNenndruck;
    QString FFERNOFlanschArmatur;
    QString FIsolierDicke;
    QString FHYSHoehe1;
    QString FHYSHoehe2;
    QString FHYSHoehe3;
    QString FHYSGesamthoehe;
    QString FHYSGesamtbreite;
    QString FHYSAnschlDim;
    QString FHYSAnschlPN;
    QString FHYSEntleerungDim;
    QString FHYSEntlueftungDim;
    QString FHYSTempFuehlerDim;
    QString FHYSReinigungDim;
    QString FHYSStandfussDim;
    QString FHYSProduktHoehe;
    QString FHYSHoeheMitIso;
};

void RegisterTypesOfTAuTxtParameter();

} // namespace k40
