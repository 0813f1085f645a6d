#pragma once

#include "k40/stutzensegment/Tk40BogenSegment.h"

namespace k40 {

/// The bend of a chamber-connection nozzle: between two sections neither the manifold's
/// insulation nor a penetration allowance applies, and a manual outreach never goes below the
/// bend's minimum.
class Tk40VerbindungBogenSegment : public Tk40BogenSegment {
    NL_OBJECT(Tk40VerbindungBogenSegment, Tk40BogenSegment)
public:
    using Tk40BogenSegment::Tk40BogenSegment;

    void ValidateMinAusladungDaemmung(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateMinAusladungEindringung(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateSollAusladung(nlib::TNLSuperValue* ASender, bool& AValid) override;

protected:
    /// The rule above, for kinds that decide first whether it applies.
    void ValidateOwnSollAusladung(nlib::TNLSuperValue* ASender, bool& AValid);
};

/// The bend of a pair's leading nozzle.
class Tk40LeadingVerbindungBogenSegment : public Tk40VerbindungBogenSegment {
    NL_OBJECT(Tk40LeadingVerbindungBogenSegment, Tk40VerbindungBogenSegment)
public:
    using Tk40VerbindungBogenSegment::Tk40VerbindungBogenSegment;
};

/// The bend of a pair's dependent nozzle: while its radius series is automatic it takes the
/// leading bend's series and target outreach.
class Tk40DependVerbindungBogenSegment : public Tk40VerbindungBogenSegment {
    NL_OBJECT(Tk40DependVerbindungBogenSegment, Tk40VerbindungBogenSegment)
public:
    using Tk40VerbindungBogenSegment::Tk40VerbindungBogenSegment;

    /// False while the partner cannot be told yet; true with none when the partner has no bend.
    bool ValidGetLeadingBogenSegmentIntf(Ik40BogenSegment*& ABogen) const;

    void ValidateBogenRadiusTyp(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateSollAusladung(nlib::TNLSuperValue* ASender, bool& AValid) override;
};

void RegisterTypesOfTk40VerbindungBogenSegment();

} // namespace k40
