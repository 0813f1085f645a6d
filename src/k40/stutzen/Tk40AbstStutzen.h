#pragma once

#include "k40/intf/Ik40AbstStutzen.h"
#include "k40/intf/Ik40CustomAbstStutzen.h"
#include "k40/stutzen/Tk40Stutzen.h"

namespace nlib {
class TNLGraphicGroup;
class TNLMeasure;
struct TNLPoint2d;
} // namespace nlib

namespace tdb40 {
class TSVLunoxAnschlussTyp;
}

namespace k40 {

class Ik40AufbauElementGrp;
class Tk40AufbauElementGrp;

/// Base of the nozzles of a row, the end-distance pseudo nozzle included: the first nozzle
/// stands its distance from the section's left end, every further one its distance from its
/// predecessor; the actual distance is the target held between the geometric minimum and
/// 10 m, and the positions add up along the row.
class Tk40CustomAbstStutzen : public Tk40Stutzen, public virtual Ik40CustomAbstStutzen {
    NL_OBJECT(Tk40CustomAbstStutzen, Tk40Stutzen)
public:
    explicit Tk40CustomAbstStutzen(nlib::TNLCustomNode* parent = nullptr);

    nlib::TNLSVDouble* SVAbsolutMinAbstand() const { return FSVAbsolutMinAbstand; }
    nlib::TNLSVDouble* SVMinAbstand() const { return FSVMinAbstand; }
    nlib::TNLSVDouble* SVSollAbstand() const { return FSVSollAbstand; }
    nlib::TNLSVDouble* SVIstAbstand() const { return FSVIstAbstand; }
    nlib::TNLSVDouble* GetSVAbsolutMinAbstand() const override { return FSVAbsolutMinAbstand; }
    nlib::TNLSVDouble* GetSVMinAbstand() const override { return FSVMinAbstand; }
    nlib::TNLSVDouble* GetSVSollAbstand() const override { return FSVSollAbstand; }
    nlib::TNLSVDouble* GetSVIstAbstand() const override { return FSVIstAbstand; }
    nlib::TNLValueRelationship GetAbstandStatus() const override;
    nlib::TNLValueRelationship AbstandStatus() const { return GetAbstandStatus(); }

    /// The smallest distance a rounds up to: whole 10 mm, up only when a exceeds a multiple
    /// of 10 by more than 1 mm.
    static double RundeAbsolutMinAbstand(double a);

    /// Whether the nozzle is the first child of its row.
    bool IsFirstInRow() const;
    /// The previous child of the row; none for the first.
    Tk40Stutzen* PrevAbstStutzen() const;
    /// Neither the first nor the last real nozzle of its row (the end-distance pseudo nozzle
    /// is the row's last child).
    bool IsInnerInRow() const;

    virtual void ValidateAbsolutMinAbstand(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateMinAbstand(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateSollAbstand(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateIstAbstand(nlib::TNLSuperValue* ASender, bool& AValid);

    /// In a row of a distributor section: the first nozzle takes the row's first number + 1,
    /// each further one its predecessor's + 1; elsewhere as every nozzle.
    void ValidateStutzenNr(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateVerteilerSeite(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateKammerIndex(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateMaxDimWert(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultAbstand(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateRelX(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateReduziert(nlib::TNLSuperValue* ASender, bool& AValid) override;

    /// The actual distance as the grid's distance column shows it.
    QString GetAbstandText() const override;
    /// The distance column is automatic as the target distance is; the other columns as for
    /// every nozzle.
    bool GetCellAutoMode(tdb40::Tk40StutzenColumnTyp AColumn) const override;
    void SetCellAutoMode(tdb40::Tk40StutzenColumnTyp AColumn, bool AValue) override;
    /// On the row's base line: the upper row's text above the axis (tag 1), the lower row's
    /// below it (tag 2), at the outlet's x; the outlet's direction plays no part. Nothing on
    /// other sides.
    void doMakeGraphic2DStuDim(nlib::TNLGraphicGroup* AGroup, const nlib::TNLPoint2d& APoint,
                               const nlib::TNLPoint2d& ADirection) override;

    /// The nozzle's own measures, then the distance measures in a sub-group of the measure
    /// group: the chain measure from the
    /// predecessor and the ascending measure from the section start, each when switched on;
    /// nothing in a customer drawing where the row's end measures take the first or last gap.
    void doMakeGraphic2DMeasure(tdb40::Tk40GraphicData2D& AGraphicData) override;
    /// One chain measure in a sub-group with the row's tag, its font telling the distance
    /// status (4 below the target, 5 above, 3 on it); the lower row measures from B to A.
    virtual nlib::TNLMeasure* doMakeGraphic2DKette(nlib::TNLGraphicGroup* AGroup, const nlib::TNLPoint2d& APointA,
                                                   const nlib::TNLPoint2d& APointB, int32_t ALevel);
    /// One ascending measure (the lower row: descending from B to A) in a sub-group with the
    /// row's tag.
    virtual nlib::TNLMeasure* doMakeGraphic2DSteigend(nlib::TNLGraphicGroup* AGroup, const nlib::TNLPoint2d& APointA,
                                                      const nlib::TNLPoint2d& APointB, int32_t ALevel);
    /// The tag of the row's drawing groups: 1 on the upper side, 2 on the lower, 0 elsewhere.
    int32_t ReihenTag() const;

protected:
    /// Whether a computed value was written from outside the validation (in this update, or
    /// as a manual value before): it stands, valid; as for every nozzle value.
    static bool GesetztVonAussen(nlib::TNLSuperValue* ASender, bool& AValid);
    /// MinLichteweiteEndabstand of the distributor's definition: false while the definition
    /// is not valid, 0 for a definition without it.
    bool ValidGetMinLichteweiteEndabstand(nlib::TNLSuperValue* ASender, double& AWert) const;
    /// The larger of the minimum end distances of the chamber ends on the side (left or right)
    /// of the chambers the nozzle sits on and connects to: false while one is not available.
    static bool ValidGetStuMinEndAbstand(nlib::TNLSuperValue* ASender, const Tk40Stutzen* AStutzen, bool ALinks,
                                         double& AWert);

private:
    nlib::TNLSVDouble* FSVAbsolutMinAbstand;
    nlib::TNLSVDouble* FSVMinAbstand;
    nlib::TNLSVDouble* FSVSollAbstand;
    nlib::TNLSVDouble* FSVIstAbstand;
};

/// A real nozzle of a row: its minimum distance follows from the two nozzle dimensions and
/// the valves of the two neighbours; a top-row nozzle carries the column of build-up elements
/// below it as its last child.
class Tk40AbstStutzen : public Tk40CustomAbstStutzen, public Ik40AbstStutzen {
    NL_OBJECT(Tk40AbstStutzen, Tk40CustomAbstStutzen)
public:
    explicit Tk40AbstStutzen(nlib::TNLCustomNode* parent = nullptr);
    ~Tk40AbstStutzen() override;

    /// The segment slots, and on the top row the build-up element group after them.
    int32_t GetCount() const override;
    nlib::TNLCustomNode* GetItem(int32_t AIndex) const override;
    bool GetIsItemValid(int32_t AIndex) const override;

    Tk40AufbauElementGrp* AufbauElementGrp() const { return FAufbauElementGrp; }
    nlib::TNLSVDouble* SVSollAbstandRand() const { return FSVSollAbstandRand; }
    nlib::TNLSVDouble* SVMinAbstandDim() const { return FSVMinAbstandDim; }
    nlib::TNLSVDouble* SVMinAbstandArm() const { return FSVMinAbstandArm; }
    nlib::TNLSVDouble* GetSVSollAbstandRand() const override { return FSVSollAbstandRand; }
    nlib::TNLSVDouble* GetSVMinAbstandDim() const override { return FSVMinAbstandDim; }
    nlib::TNLSVDouble* GetSVMinAbstandArm() const override { return FSVMinAbstandArm; }
    Ik40AufbauElementGrp* GetAufbauElementGrpIntf() const override;

    virtual void ValidateSollAbstandRand(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateMinAbstandDim(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateMinAbstandArm(nlib::TNLSuperValue* ASender, bool& AValid);

    void ValidateStutzenNr(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateArmaturSegment(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateMinAbstand(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateSollAbstand(nlib::TNLSuperValue* ASender, bool& AValid) override;

    bool RTTI_Visible_SVMinAbstandArm() const { return IsArmaturExists(); }
    bool RTTI_Visible_SVMinHoeheArm() const { return IsArmaturExists(); }
    bool RTTI_Visible_SVMinSpindelHoehe() const { return IsArmaturExists(); }
    bool RTTI_Visible_SVSollSpindelHoehe() const { return IsArmaturExists(); }
    bool RTTI_Visible_SVIstSpindelHoehe() const { return IsArmaturExists(); }
    bool RTTI_Visible_SVHoeheOffset() const { return IsBogenExists(); }
    bool RTTI_Visible_SVBlindflansch() const;
    bool RTTI_Visible_SVMinHoeheTypQMontage() const;
    bool RTTI_Visible_SVArmaturSchaltRichtung() const { return IstHebel(); }
    bool RTTI_Visible_ArmaturHoehe() const { return IsArmaturExists(); }
    bool RTTI_Visible_ArmaturBreite() const { return IsArmaturExists(); }
    bool RTTI_Visible_ArmaturHandradDurchm() const;
    bool RTTI_Visible_ArmaturHebelLaenge() const { return IstHebel(); }
    bool RTTI_Visible_ArmaturMinAusladung() const { return IsArmaturExists(); }
    bool RTTI_Visible_ArmaturMaxAusladung() const { return IsArmaturExists(); }
    bool RTTI_Visible_ArmaturDef() const { return ArmaturDef() != nullptr; }
    bool RTTI_Visible_Ausladung() const { return IsBogenExists(); }
    bool RTTI_Visible_BogenSegment01() const { return IsBogenExists(); }
    bool RTTI_Visible_ReduzierungSegment01() const { return ReduzierSegment() != nullptr; }

private:
    /// Whether the valve's operating element is a lever.
    bool IstHebel() const;

    Tk40AufbauElementGrp* FAufbauElementGrp = nullptr;
    nlib::TNLSVDouble* FSVSollAbstandRand;
    nlib::TNLSVDouble* FSVMinAbstandDim;
    nlib::TNLSVDouble* FSVMinAbstandArm;
};

/// A top-row nozzle of a distributor with fixed spacing: type, dimension, distance and height
/// come from the automatic-nozzle place of the definition, the distance cannot be edited and
/// the end pieces are those of automatic nozzles.
class Tk40FixAbstStutzen : public Tk40AbstStutzen {
    NL_OBJECT(Tk40FixAbstStutzen, Tk40AbstStutzen)
public:
    using Tk40AbstStutzen::Tk40AbstStutzen;

    /// Every column but the distance as for any nozzle.
    bool GetCellEnabled(tdb40::Tk40StutzenColumnTyp ACol) const;

    void ValidateStutzenTyp(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateKammerIndexEnum(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDimension(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultStutzenHoeheEnum(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateSollHoehe(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultAbstand(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateAbschlussSegment(nlib::TNLSuperValue* ASender, bool& AValid) override;
};

/// A top-row nozzle of the LUNOX double chamber: LUNOX connection and end pieces by the
/// definition's connection kind, flanges PN 6 and PN 16 only, threads up to 50, the
/// catalogue's nozzle lengths as height choices, and the chambers alternating by the LUNOX
/// connection side.
class Tk40LUNOXAbstStutzen : public Tk40FixAbstStutzen {
    NL_OBJECT(Tk40LUNOXAbstStutzen, Tk40FixAbstStutzen)
public:
    explicit Tk40LUNOXAbstStutzen(nlib::TNLCustomNode* parent = nullptr);

    tdb40::TSVLunoxAnschlussTyp* SVLunoxAnschlussTyp() const { return FSVLunoxAnschlussTyp; }

    /// Flanges of a LUNOX row go up to PN 16.
    int32_t MaxNenndruckIndex() const override;

    virtual void ValidateLunoxAnschlussTyp(nlib::TNLSuperValue* ASender, bool& AValid);

    void ValidateKammerIndex(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateMaxDimWert(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateNenndruckEnum(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultStutzenHoeheEnum(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateAnschlussSegment(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateAbschlussSegment(nlib::TNLSuperValue* ASender, bool& AValid) override;

private:
    tdb40::TSVLunoxAnschlussTyp* FSVLunoxAnschlussTyp;
};

void RegisterTypesOfTk40AbstStutzen();

} // namespace k40
