#pragma once

#include "k40/intf/Ik40ExtraStutzen.h"
#include "k40/stutzen/Tk40AbsolutStutzen.h"

namespace nlib {
struct TNLValueStateRec;
} // namespace nlib

namespace tdb40 {
class TTDB40Armatur;
} // namespace tdb40

namespace k40 {

class Ik40AbschnKammerEndeEndbodenVerRR;

/// The extra nozzle: an alignment nozzle numbered after the section's other nozzles, with a
/// valve on the distributor kinds that carry valves and, on an end face, the two height
/// offsets to the top and bottom of the chambers. Its inspector page shows each group only
/// where it applies.
class Tk40ExtraStutzen : public Tk40AbsolutStutzen, public Ik40ExtraStutzen {
    NL_OBJECT(Tk40ExtraStutzen, Tk40AbsolutStutzen)
public:
    explicit Tk40ExtraStutzen(nlib::TNLCustomNode* parent = nullptr);

    /// After the section's first extra number, in list order.
    void ValidateStutzenNr(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The product's valve segment on a one-chamber, round-tube, double-chamber or type-Q
    /// distributor; none elsewhere.
    void ValidateArmaturSegment(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// On an end face with a bend: the bend's actual reach; otherwise the base text.
    QString GetAbstandText() const override;

    /// On an end face with a bend.
    bool IsSBAusfuehrung() const;
    /// The valve segment's catalogue valve, or none.
    tdb40::TTDB40Armatur* GetArmaturDef() const;
    Tk40BogenSegment* GetBogenSegment() const { return BogenSegment(); }
    /// The reducer before the bend, else the one after it.
    Tk40ReduzierungSegment* GetReduzierungSegment() const { return ReduzierSegment(); }

    // -- inspector page: valve data (0 without valve) and the bend's reach
    double ArmaturHoehe() const;
    double ArmaturBreite() const;
    double ArmaturHandradDurchm() const;
    double ArmaturHebelLaenge() const;
    double ArmaturMinAusladung() const;
    double ArmaturMaxAusladung() const;
    nlib::TNLSuperValue* SVArmaturSchaltRichtung() const;

    bool RTTI_Visible_SVArmaturSchaltRichtung() const;
    bool RTTI_Visible_ArmaturHoehe() const { return IsArmaturExists(); }
    bool RTTI_Visible_ArmaturBreite() const { return IsArmaturExists(); }
    bool RTTI_Visible_ArmaturHandradDurchm() const;
    bool RTTI_Visible_ArmaturHebelLaenge() const;
    bool RTTI_Visible_ArmaturMinAusladung() const { return IsArmaturExists(); }
    bool RTTI_Visible_ArmaturMaxAusladung() const { return IsArmaturExists(); }
    bool RTTI_Visible_ArmaturDef() const { return GetArmaturDef() != nullptr; }
    bool RTTI_Visible_Ausladung() const { return IsBogenExists(); }
    bool RTTI_Visible_SVHoeheOffset() const { return IsBogenExists(); }
    bool RTTI_Visible_BogenSegment01() const { return IsBogenExists(); }
    bool RTTI_Visible_SVBlindflansch() const;
    bool RTTI_Visible_SVMinHoeheArm() const { return IsArmaturExists(); }
    bool RTTI_Visible_SVMinHoeheTypQMontage() const;
    bool RTTI_Visible_ReduzierungSegment01() const { return ReduzierSegment() != nullptr; }
    bool RTTI_Visible_SVMinSpindelHoehe() const { return IsArmaturExists(); }
    bool RTTI_Visible_SVSollSpindelHoehe() const { return IsArmaturExists(); }
    bool RTTI_Visible_SVIstSpindelHoehe() const { return IsArmaturExists(); }

    nlib::TNLSVDouble* SVPrimaryHoeheOffset() const { return FSVPrimaryHoeheOffset; }
    nlib::TNLSVDouble* SVSecondaryHoeheOffset() const { return FSVSecondaryHoeheOffset; }

private:
    void ValidatePrimaryHoeheOffset(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateSecondaryHoeheOffset(nlib::TNLSuperValue* ASender, bool& AValid);

    nlib::TNLSVDouble* FSVPrimaryHoeheOffset;
    nlib::TNLSVDouble* FSVSecondaryHoeheOffset;
};

/// The extra nozzle of a distributor: the planner may choose the type of the round end cap
/// an end-face nozzle sits on; in the planning program only a single-chamber round-tube end
/// face offers a bend.
class Tk40VerExtraStutzen : public Tk40ExtraStutzen {
    NL_OBJECT(Tk40VerExtraStutzen, Tk40ExtraStutzen)
public:
    using Tk40ExtraStutzen::Tk40ExtraStutzen;

    void ValidateBogenModeEnum(nlib::TNLSuperValue* ASender, bool& AValid) override;

    /// The round-tube end cap of the nozzle's end face; none on another side or cap.
    Ik40AbschnKammerEndeEndbodenVerRR* GetEndbodenVerRRIntf() const;
    /// The caption of the end cap's type; empty without such an end cap.
    QString GetEndbodenRundrohrTypText() const;
    /// Empty: the type goes automatic; else the entry of that caption (case-insensitive, the
    /// last of several). A caption the list lacks, or no such end cap, changes nothing.
    void SetEndbodenRundrohrTypText(const QString& AText);
    bool RTTI_Visible_EndbodenRundrohrTypText() const { return GetEndbodenVerRRIntf() != nullptr; }
    void RTTI_Lookup_EndbodenRundrohrTypText(QStringList& AList);
    void RTTI_ValueState_EndbodenRundrohrTypText(nlib::TNLValueStateRec& AValueState);
};

/// The extra nozzle of a hydraulic separator.
class Tk40HYSExtraStutzen : public Tk40ExtraStutzen {
    NL_OBJECT(Tk40HYSExtraStutzen, Tk40ExtraStutzen)
public:
    using Tk40ExtraStutzen::Tk40ExtraStutzen;
    // The separator's own rules (Tk40HYSAutoStutzen.cpp): all six sides with the standing
    // vessel's side texts, the medium by the half of the section, the medium's brush.
    void ValidateVerteilerSeiteEnum(nlib::TNLSuperValue* ASender, bool& AValid) override;
    QString GetVerteilerSeiteText() const override;
    void ValidateKammerTyp(nlib::TNLSuperValue* ASender, bool& AValid) override;
    int32_t GetKammerBrushID() const override;
};

void RegisterTypesOfTk40ExtraStutzen();

} // namespace k40
