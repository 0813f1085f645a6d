#pragma once

#include "k40/stutzen/Tk40AutoStutzen.h"

// The automatic nozzles of distributors: each kind is a class of its own, so that a section
// makes and finds its automatic nozzles by class and ID.

namespace tdb40 {
class TSVLunoxAnschlussTyp;
class TVerteilerDef;
} // namespace tdb40

namespace k40 {

/// The automatic nozzle of a distributor.
class Tk40VerAutoStutzen : public Tk40AutoStutzen {
    NL_OBJECT(Tk40VerAutoStutzen, Tk40AutoStutzen)
public:
    using Tk40AutoStutzen::Tk40AutoStutzen;

protected:
    /// The distributor's product definition as a distributor definition; none without one.
    tdb40::TVerteilerDef* VerteilerDefOrNil() const;
    /// The distributor's definition value; none outside a distributor.
    nlib::TNLSuperValue* SVVerteilerDefValue() const;
};

/// The connection nozzle of a fixed-spacing distributor: its automatic ID names the
/// automatic-nozzle definition of the product definition that describes it. Every value the
/// definition feeds keeps its content while the nozzle has no definition (the update in which
/// the section is about to remove it).
class Tk40VerAutoAnschlussStutzen : public Tk40VerAutoStutzen {
    NL_OBJECT(Tk40VerAutoAnschlussStutzen, Tk40VerAutoStutzen)
public:
    using Tk40VerAutoStutzen::Tk40VerAutoStutzen;

    /// The definition of the automatic ID; the link stays untouched while it names it.
    void ValidateAutoStutzenDefLink(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// Another definition sends type and dimension back to automatic mode.
    void ValidateStutzenTyp(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDimension(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The definition's limits; both the default dimension's size for the default type. A
    /// threaded nozzle of a FERNO distributor goes up to 50 at most.
    void ValidateMinDimWert(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateMaxDimWert(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The flange stages the operating pressure allows and the definition offers.
    void ValidateNenndruckEnum(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The definition's chamber only.
    void ValidateKammerIndexEnum(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The definition's distance; a centred nozzle takes it negated when the middle nozzle of
    /// the first top row sits on another chamber.
    void ValidateDefaultAbstand(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The automatic end piece of the definition's default type.
    void ValidateAbschlussSegment(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The definition's chamber and side.
    void ValidateDefaultKammerIndex(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultSeite(nlib::TNLSuperValue* ASender, bool& AValid) override;

protected:
    /// False while the link is not valid; the definition, or none.
    bool ValidGetDef(nlib::TNLSuperValue* ASender, tdb40::TAutoStutzenDef*& ADef);
    /// The end piece by the rule of the plain connection nozzle.
    void SetAutoAbschlussSegment(nlib::TNLSuperValue* ASender, bool& AValid);
};

/// The automatic nozzle of a LUNOX distributor: the connection kind of the LUNOX definition
/// decides its boiler connection's end piece.
class Tk40LUNOXAutoStutzen : public Tk40VerAutoAnschlussStutzen {
    NL_OBJECT(Tk40LUNOXAutoStutzen, Tk40VerAutoAnschlussStutzen)
public:
    explicit Tk40LUNOXAutoStutzen(nlib::TNLCustomNode* parent = nullptr);

    tdb40::TSVLunoxAnschlussTyp* SVLunoxAnschlussTyp() const { return FSVLunoxAnschlussTyp; }

    /// The definition's minimum, without the default-dimension rule.
    void ValidateMinDimWert(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateAbschlussSegment(nlib::TNLSuperValue* ASender, bool& AValid) override;

private:
    void ValidateLunoxAnschlussTyp(nlib::TNLSuperValue* ASender, bool& AValid);

    tdb40::TSVLunoxAnschlussTyp* FSVLunoxAnschlussTyp;
};

/// The boiler connection of a LUNOX distributor connected from the side or below: as short as
/// it can be.
class Tk40LUNOXKesselanschlussAutoStutzen : public Tk40LUNOXAutoStutzen {
    NL_OBJECT(Tk40LUNOXKesselanschlussAutoStutzen, Tk40LUNOXAutoStutzen)
public:
    using Tk40LUNOXAutoStutzen::Tk40LUNOXAutoStutzen;

    /// Chamber 0 on the connection's end face, chamber 1 below, any other on top.
    void ValidateDefaultSeite(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultAusrichtung(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateSollHoehe(nlib::TNLSuperValue* ASender, bool& AValid) override;
};

/// The drain and further connections of a LUNOX distributor.
class Tk40LUNOXEntleerungAutoStutzen : public Tk40LUNOXAutoStutzen {
    NL_OBJECT(Tk40LUNOXEntleerungAutoStutzen, Tk40LUNOXAutoStutzen)
public:
    using Tk40LUNOXAutoStutzen::Tk40LUNOXAutoStutzen;

    /// Away from the boiler connection: by the LUNOX kind.
    void ValidateDefaultAusrichtung(nlib::TNLSuperValue* ASender, bool& AValid) override;
};

/// The drain nozzle of one chamber (its automatic ID is the chamber index), named after the
/// chamber's medium; it may be enlarged by two thread sizes at most.
class Tk40VerEntleerungAutoStutzen : public Tk40VerAutoStutzen {
    NL_OBJECT(Tk40VerEntleerungAutoStutzen, Tk40VerAutoStutzen)
public:
    using Tk40VerAutoStutzen::Tk40VerAutoStutzen;

    QString GetName() override;
    QString GetNameShort() const override;
    QString GetNameLong() const override;
    /// "Entleermuffe" as its valve, its offset as its distance.
    QString GetDocCellText(tdb40::Tk40DocStuColTyp AColumn) const override;

    void ValidateDefaultStutzenTyp(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultDimension(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateMinDimWert(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateMaxDimWert(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultAusrichtung(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultHoehe(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The definition's drain distance for the alignment and the chamber.
    void ValidateDefaultAbstand(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// Its own chamber, from below.
    void ValidateDefaultKammerIndex(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultSeite(nlib::TNLSuperValue* ASender, bool& AValid) override;
};

void RegisterTypesOfTk40VerAutoStutzen();

} // namespace k40
