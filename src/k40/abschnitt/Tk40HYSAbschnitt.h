#pragma once

#include "k40/abschnitt/Tk40Abschnitt.h"

namespace k40 {

/// The section of a hydraulic separator: as long as the separator definition's chamber, with
/// plain ends at top and bottom, and the automatic nozzles the separator kind asks for (its
/// connections, drain, vent, sensors, cleaning opening and standing foot).
class Tk40HYSAbschnitt : public Tk40Abschnitt {
    NL_OBJECT(Tk40HYSAbschnitt, Tk40Abschnitt)
public:
    using Tk40Abschnitt::Tk40Abschnitt;

    /// The separator's lists for the extra and automatic modes.
    const nlib::TypeInfo* GetStutzenListClass(tdb40::Tk40StutzenListMode AMode) const override;
    /// The class of new nozzles of a list: the separator's extra and automatic nozzles; no
    /// class (false) for the rows a separator has not.
    bool GetStutzenClass(tdb40::Tk40StutzenListMode AMode, const nlib::TypeInfo*& AClass) const;

    /// The definition's chamber length; 0 without a definition.
    void ValidateLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateEndeLinks(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateEndeRechts(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The separator's PU or MF kind by the product's insulation type; none for other types.
    void ValidateIsoAbschn(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The square separators' console part; no console part for the other kinds.
    void ValidateKonsoleAbschn(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The automatic nozzles of the separator kind, set every time.
    void ValidateAutoStuClassList(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The extra and the automatic nozzles; a warning when there are none.
    void ValidateStutzenAnzahl(nlib::TNLSuperValue* ASender, bool& AValid) override;
};

void RegisterTypesOfTk40HYSAbschnitt();

} // namespace k40
