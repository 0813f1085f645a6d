#pragma once

#include "k40/intf/Ik40DependVerbindungAutoStutzen.h"
#include "k40/stutzen/Tk40VerAutoStutzen.h"
#include "tdb40/types/TDB40Types.h"

#include <initializer_list>

// The nozzle pairs that join each chamber of two distributor sections across a connection
// link: the leading nozzle at the high end of the section before, the dependent one at the low
// end of the section after. The dependent nozzle never keeps a reference to its partner: it
// looks it up by class and ID in the section before on every validation, so a rebuilt leading
// nozzle is found again.

namespace nlib {
struct TNLValueStateRec;
}

namespace k40 {

class Ik40AbschnittVerknuepfung;
class Ik40VerbindungAbschnVerkn;
class Tk40BogenSegment;

/// One nozzle of a pair: its chamber is its automatic ID; the decoupling is the free length
/// the connection link reserves between the two nozzle ends.
class Tk40VerbindungAutoStutzen : public Tk40VerAutoStutzen {
    NL_OBJECT(Tk40VerbindungAutoStutzen, Tk40VerAutoStutzen)
public:
    explicit Tk40VerbindungAutoStutzen(nlib::TNLCustomNode* parent = nullptr);

    nlib::TNLSVDouble* SVEntkopplung() const { return FSVEntkopplung; }

    void ValidateKammerIndex(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateMinHoehe(nlib::TNLSuperValue* ASender, bool& AValid) override;
    virtual void ValidateEntkopplung(nlib::TNLSuperValue* ASender, bool& AValid);
    /// The connection link beside the nozzle's section; none here.
    virtual Ik40VerbindungAbschnVerkn* GetVerbindungAbschnVerknIntf() const;

    /// The bend's target outreach for the inspector: 0 without bend; setting it is the user's
    /// outreach of the bend (nothing without bend).
    double Ausladung() const;
    void SetAusladung(double AValue);
    /// Shown as automatic while the bend's outreach is, or without bend.
    void RTTI_ValueState_Ausladung(nlib::TNLValueStateRec& AValueState);
    bool RTTI_Visible_Ausladung() const { return IsBogenExists(); }
    /// The bend segment for the inspector; none without bend.
    Tk40BogenSegment* BogenSegment01() const { return BogenSegment(); }
    bool RTTI_Visible_SVHoeheOffset() const { return IsBogenExists(); }
    bool RTTI_Visible_BogenSegment01() const { return IsBogenExists(); }

protected:
    /// The section's gap at its end (the link's distance); none outside a section.
    nlib::TNLSVDouble* SVAbstandA() const;
    nlib::TNLSVDouble* SVAbstandB() const;
    /// The decoupling of the connection link for flanged pairs, 0 for every other type.
    void ValidateLinkEntkopplung(nlib::TNLSuperValue* ASender, bool& AValid);
    /// The side choice list of the sides given, with their standard texts.
    void SetSeitenAuswahl(nlib::TNLSuperValue* ASender, bool& AValid, std::initializer_list<nlib::TNLSide> ASeiten);
    /// The along-alignment set to the value in both modes.
    void SetRelAlignLaengs(nlib::TNLSuperValue* ASender, bool& AValid, tdb40::TPosAlign AAlign);
    /// The bend of the class while the nozzle is enabled and bent, else none.
    void SetBogenSegment(nlib::TNLSuperValue* ASender, bool& AValid, const nlib::TypeInfo& AClass);

private:
    nlib::TNLSVDouble* FSVEntkopplung;
};

/// The leading nozzle of a pair, at end B of the section before the link.
class Tk40LeadingVerbindungAutoStutzen : public Tk40VerbindungAutoStutzen {
    NL_OBJECT(Tk40LeadingVerbindungAutoStutzen, Tk40VerbindungAutoStutzen)
public:
    using Tk40VerbindungAutoStutzen::Tk40VerbindungAutoStutzen;

    /// "Verb. K%d führend" with the chamber counted from 1.
    QString GetName() override;
    void ValidateEntkopplung(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The link that follows the section.
    Ik40VerbindungAbschnVerkn* GetVerbindungAbschnVerknIntf() const override;
    /// The pair's dimension, centred and upright at the outlet whatever the outlet's direction:
    /// the pair is labelled once, here.
    void doMakeGraphic2DStuDim(nlib::TNLGraphicGroup* AGroup, const nlib::TNLPoint2d& APoint,
                               const nlib::TNLPoint2d& ADirection) override;
};

/// The dependent nozzle of a pair, at end A of the section after the link: type, dimension and
/// pressure follow the leading nozzle until the user sets them.
class Tk40DependVerbindungAutoStutzen : public Tk40VerbindungAutoStutzen, public Ik40DependVerbindungAutoStutzen {
    NL_OBJECT(Tk40DependVerbindungAutoStutzen, Tk40VerbindungAutoStutzen)
public:
    using Tk40VerbindungAutoStutzen::Tk40VerbindungAutoStutzen;

    /// "Verb. K%d folgend" with the chamber counted from 1.
    QString GetName() override;
    void ValidateEntkopplung(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The link that precedes the section.
    Ik40VerbindungAbschnVerkn* GetVerbindungAbschnVerknIntf() const override;
    bool ValidGetLeadingStutzen(Ik40Stutzen*& AStutzen) const override;
    /// The same partner as the automatic nozzle it is.
    bool ValidGetLeadingStutzen(Tk40AutoStutzen*& AStutzen) const;
    /// No label: the leading partner writes the pair's dimension.
    void doMakeGraphic2DStuDim(nlib::TNLGraphicGroup*, const nlib::TNLPoint2d&, const nlib::TNLPoint2d&) override {}

    void ValidateStutzenTyp(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDimension(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateNenndruck(nlib::TNLSuperValue* ASender, bool& AValid) override;

protected:
    /// The partner for a copying rule: false when the rule ends here, either waiting (the
    /// section before is not far enough) or, without partner, keeping the value as it is.
    bool ValidGetLeading(nlib::TNLSuperValue* ASender, bool& AValid, Tk40AutoStutzen*& ALeading) const;
    /// The target height filling the gap at end A behind the partner, never below 0; a manual
    /// target clamped to the gap when `AClamp`.
    void ValidateDependSollHoehe(nlib::TNLSuperValue* ASender, bool& AValid, bool AClamp);
};

/// The leading pair nozzle of a square chamber: on the end face by default, otherwise bent
/// towards the link.
class Tk40VierkantLeadingVerbindungAutoStutzen : public Tk40LeadingVerbindungAutoStutzen {
    NL_OBJECT(Tk40VierkantLeadingVerbindungAutoStutzen, Tk40LeadingVerbindungAutoStutzen)
public:
    using Tk40LeadingVerbindungAutoStutzen::Tk40LeadingVerbindungAutoStutzen;

    /// Every side but the end face away from the link.
    void ValidateVerteilerSeiteEnum(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateVerteilerSeite(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// Centred on the end face; elsewhere at the section's end, the bend (or half the width)
    /// in from it.
    void ValidateRelAlignLaengs(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateRelPosOffLaengs(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The choice nearest to the largest size allowed.
    void ValidateDimension(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// Half the gap less the decoupling; a manual target within the gap.
    void ValidateSollHoehe(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateBogenMode(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateBogenSegment(nlib::TNLSuperValue* ASender, bool& AValid) override;
};

/// The dependent pair nozzle of a square chamber: the partner's side mirrored across the link.
class Tk40VierkantDependVerbindungAutoStutzen : public Tk40DependVerbindungAutoStutzen {
    NL_OBJECT(Tk40VierkantDependVerbindungAutoStutzen, Tk40DependVerbindungAutoStutzen)
public:
    using Tk40DependVerbindungAutoStutzen::Tk40DependVerbindungAutoStutzen;

    /// Every side but the end face away from the link.
    void ValidateVerteilerSeiteEnum(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateVerteilerSeite(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The partner's placement seen from across the link while the side follows the partner.
    void ValidateRelAlignLaengs(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateRelPosOffLaengs(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateRelAlignQuer(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateRelPosOffQuer(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateSollHoehe(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateBogenMode(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateBogenSegment(nlib::TNLSuperValue* ASender, bool& AValid) override;
};

/// The leading pair nozzle of a round tube: always on the end face, the largest size offered,
/// bent by the link's angle.
class Tk40RundLeadingVerbindungAutoStutzen : public Tk40LeadingVerbindungAutoStutzen {
    NL_OBJECT(Tk40RundLeadingVerbindungAutoStutzen, Tk40LeadingVerbindungAutoStutzen)
public:
    using Tk40LeadingVerbindungAutoStutzen::Tk40LeadingVerbindungAutoStutzen;

    void ValidateVerteilerSeiteEnum(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateVerteilerSeite(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateRelAlignLaengs(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDimension(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateSollHoehe(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateBogenMode(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateBogenSegment(nlib::TNLSuperValue* ASender, bool& AValid) override;
};

/// The dependent pair nozzle of a round tube.
class Tk40RundDependVerbindungAutoStutzen : public Tk40DependVerbindungAutoStutzen {
    NL_OBJECT(Tk40RundDependVerbindungAutoStutzen, Tk40DependVerbindungAutoStutzen)
public:
    using Tk40DependVerbindungAutoStutzen::Tk40DependVerbindungAutoStutzen;

    void ValidateVerteilerSeiteEnum(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateVerteilerSeite(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateRelAlignLaengs(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateSollHoehe(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateBogenMode(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateBogenSegment(nlib::TNLSuperValue* ASender, bool& AValid) override;
};

/// Registers the pair nozzles and their bends.
void RegisterTypesOfTk40VerbindungAutoStutzen();

} // namespace k40
