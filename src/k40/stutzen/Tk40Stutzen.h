#pragma once

#include "k40/intf/Ik40Stutzen.h"
#include "nlib/core/NLib5Types.h"
#include "nlib/core/TNLCustomNode.h"
#include "k40/intf/Ik40StutzenSegment.h"
#include "nlib/util/TNLEvent.h"
#include "tdb40/types/K40Types.h"
#include "tdb40/types/TDB40Types.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace nlib {
class TNLEnumSuperValue;
class TNLSuperValue;
class TNLSVBoolean;
class TNLSVColor;
class TNLSVDouble;
class TNLSVDoubleEnum;
class TNLSVInteger;
class TNLSVIntegerEnum;
class TNLSVMatrix3D;
class TNLSVPoint3D;
class TNLSVSide;
class TNLGraphicGroup;
struct TNLPoint2d;
class TOCC_Assembly;
class Tk40GraphicData3D;
template<class T>
class TNLLinkSuperValueT;
template<class T>
class TNLLinkEnumSuperValueT;
template<class T>
class TNLObjectSuperValueT;
template<class T>
class TNLSuperValueT;
} // namespace nlib

namespace tdb40 {
enum class TSchaltrichtung : uint8_t;
class TAutoStutzenDef;
class TTDB40Armatur;
class TCustomDimension;
class TSVAusrichtung;
class TSVKammerTyp;
class TSVNenndruck;
class TSVNenndruckEnum;
class TSVStutzenTyp;
class TSVStutzenTypEnum;
class TTDBRoot;
class Tk40SVBogenMode;
class Tk40SVBogenModeEnum;
struct Tk40CellStyle;
struct Tk40GraphicData2D;
} // namespace tdb40

namespace k40 {

class Ik40AbschnKammer;
class Ik40AbschnKammerEnde;
class Ik40AbschnKammerEndeEndboden;
class Ik40Kammer;
class Ik40Product;
class Ik40SpindelHoehe;
class Ik40StuAbschluss;
class Ik40Stutzen;
class Tk40ArmaturSegment;
class Tk40BogenSegment;
class Tk40BohrungRundrohr;
class Tk40ReduzierungSegment;
class Tk40StuAbschluss;
class Tk40StuAnschluss;
class Tk40Stutzen;
class Tk40StutzenSegment;

using TSVStuAnschluss = nlib::TNLObjectSuperValueT<Tk40StuAnschluss>;
using TSVReduzierungSegment = nlib::TNLObjectSuperValueT<Tk40ReduzierungSegment>;
using TSVBogenSegment = nlib::TNLObjectSuperValueT<Tk40BogenSegment>;
using TSVStuAbschluss = nlib::TNLObjectSuperValueT<Tk40StuAbschluss>;
using TSVArmaturSegment = nlib::TNLObjectSuperValueT<Tk40ArmaturSegment>;

/// The callbacks of the nozzle iterations: a nozzle (or its interface) and the abort flag; and
/// those of the bore iteration over the nozzles: a nozzle, one of its bores and the abort flag.
/// An iteration stops after the call that sets the flag.
using Tk40StutzenMethod = nlib::TNLEvent<void(Tk40Stutzen* AStutzen, bool& AAbort)>;
using Tk40StutzenBohrungMethod = nlib::TNLEvent<void(Tk40Stutzen* AStutzen, Tk40Bohrung* ABohrung, bool& AAbort)>;
/// The nozzle: a pipe stub on a chamber of a section, child of a nozzle list, built as a chain
/// of up to six segments held in its six segment values (its children; a slot without segment
/// answers none). Its properties are self-validating values created in the constructor, all
/// stored. The kind of list that holds it is asked of the parent chain once, at construction.
class Tk40Stutzen : public nlib::TNLCustomNode, public Ik40Stutzen {
    NL_OBJECT(Tk40Stutzen, nlib::TNLCustomNode)
public:
    explicit Tk40Stutzen(nlib::TNLCustomNode* parent = nullptr);

    tdb40::Tk40StutzenListMode ListMode() const { return FListMode; }
    QString Title() const { return FTitle; }
    void SetTitle(const QString& v) { FTitle = v; }

    /// After an existing nozzle: its stored state copied, prepared for validation, and in a
    /// row the next chamber (after the last one the first). Nothing without one.
    void Init(Tk40Stutzen* APrevStutzen);

    int32_t GetCount() const override { return cStutzenSegmentCount; }
    nlib::TNLCustomNode* GetItem(int32_t AIndex) const override;
    /// Whether segment value i is valid; true for an index without value.
    bool GetIsItemValid(int32_t AIndex) const override;

    /// The highest nominal-pressure stage offered: PN 40, under atKP7 PN 16.
    virtual int32_t MaxNenndruckIndex() const;
    /// "Stu." and "Stutzen".
    QString GetNameShort() const override;
    QString GetNameLong() const override;
    /// " %s (%s)" of the number text and the short (long) side text.
    QString GetCaptionSuffixShort() const override;
    QString GetCaptionSuffixLong() const override;
    QString GetCaptionShort() const override;
    QString GetCaptionLong() const override;
    /// "%d. %s-Stutzen" of the place in the list (from 1) and the list's word.
    QString GetName() override;

    virtual void ValidateVisible(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateEnabled(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAbschnittIndex(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateStutzenNr(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateVerteilerSeite(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAutoStutzenDefLink(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateDefaultStutzenTyp(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateStutzenTypEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateStutzenTyp(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateDimColor(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateKammerIndexEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateKammerIndex(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateKammerColor(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateKammerDurchf(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateKammerTyp(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateRundrohrDirektMode(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateDefaultDimension(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateMinDimWert(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateMaxDimWert(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateSubMaxDimWert(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateDimensionEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateDimension(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateDimWert(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateNenndruckEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateDefaultNenndruck(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateNenndruck(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateDefaultStutzenHoeheEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateDefaultHoehe(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAbsMinHoehe(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateMinHoeheStu(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateMinHoeheArm(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateMinHoeheTypQMontage(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateMinHoehe(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateSollHoehe(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateIstHoehe(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateEinschraubtiefe(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateHoeheOffset(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateStutzenLaenge(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateDefaultSpindelHoeheEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateNormSpindelHoehe(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateMinSpindelHoehe(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateSollSpindelHoehe(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateIstSpindelHoehe(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateArmaturExists(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateArmaturSpindelHoehe(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateDefaultAbstand(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateDefaultAusrichtung(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateRefMat(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateRelX(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateRelY(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateRelZ(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateRelLoc(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateRotA(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateRotB(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateRotC(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateRotMat(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAbsLoc(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAbsMat(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAbsX(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAbsY(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAbsZ(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAnschlussSegment(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidatePreReduzierSegment(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateBogenSegment(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidatePostReduzierSegment(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAbschlussSegment(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateArmaturSegment(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAnschlussAusladung(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateSollAnschlussLaenge(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateSollPostReduzLaenge(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateSollAbschlussLaenge(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAnschlussDurchm(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAnschlussInnenDurchm(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAnschlussWandst(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAnschlussOffset(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAnschlussUeberstand(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAnschlussLaenge(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAufsatzDurchm(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateMaxDurchm(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAbstIsoVorne(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAbstIsoHinten(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateBlindflansch(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateReduziert(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateBogenMode(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateBogenModeEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateInEndbodenverschluss(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateLichtesVolumen(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAussenFlaeche(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateDimDurchm(nlib::TNLSuperValue* ASender, bool& AValid);

    /// The nominal-pressure text of SVNenndruck for a flanged nozzle, empty for every other
    /// type.
    virtual QString GetNenndruckText() const;
    /// The text of a bend mode for a side: the direction the bent outlet then points to.
    static QString BogenModeText(tdb40::Tk40BogenMode AMode, nlib::TNLSide ASide);
    /// The text of the nozzle's bend mode on its side.
    QString GetBogenModeText() const;

    /// The distributor's spindle-height target for the nozzle's side: above the primary, under
    /// the secondary, an end face bent up (down) the primary (secondary); none otherwise.
    Ik40SpindelHoehe* GetSpindelHoeheIntf() const;

    // -- names, texts and grid cells. The views ask these and never read the values directly;
    // the nozzle kinds override single texts.

    /// With an automatic-nozzle definition a blank and the definition's name, else GetName.
    virtual QString GetStutzenName();
    /// Empty below number 1.
    virtual QString GetStutzenNrText() const;
    virtual QString GetVerteilerSeiteText() const;
    virtual QString GetVerteilerSeiteShortText() const;
    /// Whether the side is automatic, as "True" or "False".
    virtual QString GetVerteilerSeiteAutoText() const;
    virtual QString GetStutzenTypText() const;
    virtual QString GetStutzenTypShortText() const;
    /// The dimension's short title; empty without dimension.
    virtual QString GetDimensionText() const;
    /// The dimension text with the fractions as single characters and without blanks.
    QString ShortDimensionText() const;
    virtual QString GetAnschlussDurchmText() const;
    virtual QString GetNenndruckShortText() const;
    /// The valve segment's texts; empty without valve segment.
    virtual QString GetArmaturText() const;
    virtual QString GetArmaturShortText() const;
    virtual void SetArmaturText(const QString& AText);
    /// The valve segment's free description; empty without valve segment.
    QString ArmaturBeschr() const;
    void SetArmaturBeschr(const QString& AText);
    virtual QString GetSollHoeheText() const;
    virtual QString GetIstHoeheText() const;
    virtual QString GetSollHoeheAutoText() const;
    /// The actual spindle height when a valve exists, else empty.
    virtual QString GetSpindelHoheText() const;
    /// The connection chamber's name (short name); empty for the end-distance kind and while
    /// the chamber is not available.
    virtual QString GetKammerIndexText() const;
    virtual QString GetKammerIndexShortText() const;
    /// Empty here; the distance and alignment kinds answer them.
    virtual QString GetAbstandText() const;
    virtual QString GetRelAlignLaengsText() const;
    virtual QString GetRelPosOffLaengsText() const;

    /// The grid cell of a column: its text, whether it may be edited, the value behind it, the
    /// choice list it offers and whether that value is automatic. Columns without such a value
    /// answer none (and false).
    virtual QString GetCellText(tdb40::Tk40StutzenColumnTyp AColumn);
    virtual bool GetCellEnabled(tdb40::Tk40StutzenColumnTyp AColumn) const;
    virtual nlib::TNLSuperValue* GetCellSuperValue(tdb40::Tk40StutzenColumnTyp AColumn) const;
    virtual nlib::TNLEnumSuperValue* GetCellEnumSuperValue(tdb40::Tk40StutzenColumnTyp AColumn) const;
    virtual bool GetCellAutoMode(tdb40::Tk40StutzenColumnTyp AColumn) const;
    /// Sets the automatic mode of the column's value; a column without one is ignored.
    virtual void SetCellAutoMode(tdb40::Tk40StutzenColumnTyp AColumn, bool AValue);
    /// User values bold; disabled cells grey; heights below their minimum red, above blue.
    virtual tdb40::Tk40CellStyle GetCellStyle(tdb40::Tk40StutzenColumnTyp AColumn) const;
    /// The cell of the nozzle table of printed documents.
    virtual QString GetDocCellText(tdb40::Tk40DocStuColTyp AColumn) const;

    /// The nozzle in a 2-D view: its depth, its segments, the hidden-line copy, its labels and
    /// dimensions and the selection frame, step by step.
    virtual void MakeGraphic2D(tdb40::Tk40GraphicData2D& AGraphicData);
    virtual void doMakeGraphic2DDeep(tdb40::Tk40GraphicData2D& AData);
    virtual void doMakeGraphic2DSegmente(tdb40::Tk40GraphicData2D& AData);
    virtual void doMakeGraphic2DHiddenLines(tdb40::Tk40GraphicData2D& AData);
    /// The number label at the nozzle's place, when it has a number.
    virtual void doMakeGraphic2DStuNr(nlib::TNLGraphicGroup* AGroup, const nlib::TNLPoint2d& APoint);
    /// The short dimension text at the outlet, aligned and turned by the outlet's direction.
    virtual void doMakeGraphic2DStuDim(nlib::TNLGraphicGroup* AGroup, const nlib::TNLPoint2d& APoint,
                                       const nlib::TNLPoint2d& ADirection);
    /// The height from the outlet to the bend (or the nozzle's place), its font by the height
    /// against its minimum (4 below, 3 on it, 5 above).
    virtual void doMakeGraphic2DStuHoehe(nlib::TNLGraphicGroup* AGroup, const nlib::TNLPoint2d& APointA,
                                         const nlib::TNLPoint2d& APointB, double ASpace);
    /// The bend's overhang from the nozzle's place to the bend.
    virtual void doMakeGraphic2DStuAusladung(nlib::TNLGraphicGroup* AGroup, const nlib::TNLPoint2d& APointA,
                                             const nlib::TNLPoint2d& APointB, double ASpace);
    /// The valve's height along the axis.
    virtual void doMakeGraphic2DArmaturHoehe(nlib::TNLGraphicGroup* AGroup, const nlib::TNLPoint2d& APointA,
                                             const nlib::TNLPoint2d& APointB, double ASpace);
    /// The spindle height from the bend (or the nozzle's place) to the valve's middle, only when
    /// it differs by more than 2 from the distributor's target; its font as for the height.
    virtual void doMakeGraphic2DStuSpindelHoehe(nlib::TNLGraphicGroup* AGroup, const nlib::TNLPoint2d& APointA,
                                                const nlib::TNLPoint2d& APointB, double ASpace);
    /// The points of the nozzle in the sight; then the steps above, each by its switch.
    virtual void doMakeGraphic2DMeasure(tdb40::Tk40GraphicData2D& AData);
    virtual void doMakeGraphic2DSelection(tdb40::Tk40GraphicData2D& AData);
    /// A serial assembly named by the nozzle at its placement, one sub-assembly per segment.
    virtual void MakeGraphic3D(nlib::Tk40GraphicData3D& AGraphicData);
    /// The bodies the chamber of the index cuts out for this nozzle: the connection's and the
    /// pass-through cut-outs, when the nozzle's side is among the sides.
    virtual void AddKammerSubtrahend(nlib::TOCC_Assembly* AAssembly, nlib::TNLSides ASides, int32_t AKammerIndex);

    /// Each bore of the connection; true when no call aborted, false without connection.
    bool IterateBohrung(const Tk40BohrungMethod& AMethod);
    /// Each bore of the connection with the nozzle; true when no call aborted, false without
    /// connection.
    bool IterateStutzenBohrung(const Tk40StutzenBohrungMethod& AMethod);
    /// The six segment values in slot order: false at an invalid value or an abort, an empty
    /// slot skipped.
    bool IterateValidSegment(const std::function<void(Tk40StutzenSegment*, bool&)>& AMethode);
    /// The outer diameter at a height along the chain (connection to end piece); 0 beyond it.
    double GetDurchmBeiHoehe(double AHoehe) const;
    /// The chamber end of the section chamber of the index on the side (left or right; none
    /// for any other side).
    bool ValidGetAbschnKammerEndeIntf(int32_t AKammerIndex, nlib::TNLSide ASide, Ik40AbschnKammerEnde*& AEnde) const;

    // -- Ik40Stutzen
    tdb40::TApplicationTyp GetApplTyp() const override;
    QString GetTitle() const override { return FTitle; }
    nlib::TNLSVBoolean* GetSVVisible() const override { return FSVVisible; }
    nlib::TNLSVBoolean* GetSVEnabled() const override { return FSVEnabled; }
    nlib::TNLSVInteger* GetSVAbschnittIndex() const override { return FSVAbschnittIndex; }
    nlib::TNLSVInteger* GetSVStutzenNr() const override { return FSVStutzenNr; }
    tdb40::TSVAutoStutzenDefLink* GetSVAutoStutzenDefLink() const override { return FSVAutoStutzenDefLink; }
    tdb40::TSVStutzenTyp* GetSVDefaultStutzenTyp() const override { return FSVDefaultStutzenTyp; }
    TSVDimensionLinkValue* GetSVDefaultDimension() const override { return FSVDefaultDimension; }
    tdb40::TSVAusrichtung* GetSVDefaultAusrichtung() const override { return FSVDefaultAusrichtung; }
    nlib::TNLSVDouble* GetSVDefaultAbstand() const override { return FSVDefaultAbstand; }
    nlib::TNLSVDouble* GetSVDefaultHoehe() const override { return FSVDefaultHoehe; }
    nlib::TNLSVSide* GetSVVerteilerSeite() const override { return FSVVerteilerSeite; }
    tdb40::TSVStutzenTypEnum* GetSVStutzenTypEnum() const override { return FSVStutzenTypEnum; }
    tdb40::TSVStutzenTyp* GetSVStutzenTyp() const override { return FSVStutzenTyp; }
    nlib::TNLSVDouble* GetSVAbsMinHoehe() const override { return FSVAbsMinHoehe; }
    nlib::TNLSVDouble* GetSVNormSpindelHoehe() const override { return FSVNormSpindelHoehe; }
    nlib::TNLSVDouble* GetSVMinHoeheStu() const override { return FSVMinHoeheStu; }
    nlib::TNLSVDouble* GetSVMinHoeheArm() const override { return FSVMinHoeheArm; }
    nlib::TNLSVDouble* GetSVMinHoeheTypQMontage() const override { return FSVMinHoeheTypQMontage; }
    nlib::TNLSVDouble* GetSVMinHoehe() const override { return FSVMinHoehe; }
    nlib::TNLSVDouble* GetSVSollHoehe() const override { return FSVSollHoehe; }
    nlib::TNLSVDouble* GetSVIstHoehe() const override { return FSVIstHoehe; }
    nlib::TNLSVDouble* GetSVEinschraubtiefe() const override { return FSVEinschraubtiefe; }
    nlib::TNLSVDouble* GetSVMinSpindelHoehe() const override { return FSVMinSpindelHoehe; }
    nlib::TNLSVDouble* GetSVSollSpindelHoehe() const override { return FSVSollSpindelHoehe; }
    nlib::TNLSVDouble* GetSVIstSpindelHoehe() const override { return FSVIstSpindelHoehe; }
    nlib::TNLSVDouble* GetSVSollAbschlussLaenge() const override { return FSVSollAbschlussLaenge; }
    nlib::TNLSVDouble* GetSVSollAnschlussLaenge() const override { return FSVSollAnschlussLaenge; }
    nlib::TNLSVDouble* GetSVAnschlussDurchm() const override { return FSVAnschlussDurchm; }
    nlib::TNLSVDouble* GetSVAnschlussInnenDurchm() const override { return FSVAnschlussInnenDurchm; }
    nlib::TNLSVDouble* GetSVAnschlussWandst() const override { return FSVAnschlussWandst; }
    nlib::TNLSVDouble* GetSVAnschlussOffset() const override { return FSVAnschlussOffset; }
    nlib::TNLSVDouble* GetSVAnschlussUeberstand() const override { return FSVAnschlussUeberstand; }
    nlib::TNLSVDouble* GetSVAnschlussLaenge() const override { return FSVAnschlussLaenge; }
    nlib::TNLSVDouble* GetSVSollPostReduzLaenge() const override { return FSVSollPostReduzLaenge; }
    nlib::TNLSVDouble* GetSVAufsatzDurchm() const override { return FSVAufsatzDurchm; }
    nlib::TNLSVDouble* GetSVMaxDurchm() const override { return FSVMaxDurchm; }
    nlib::TNLSVInteger* GetSVMinDimWert() const override { return FSVMinDimWert; }
    nlib::TNLSVInteger* GetSVMaxDimWert() const override { return FSVMaxDimWert; }
    nlib::TNLSVInteger* GetSVSubMaxDimWert() const override { return FSVSubMaxDimWert; }
    tdb40::TSVDimensionEnum* GetSVDimensionEnum() const override { return FSVDimensionEnum; }
    TSVDimensionLinkValue* GetSVDimension() const override { return FSVDimension; }
    nlib::TNLSVInteger* GetSVDimWert() const override { return FSVDimWert; }
    nlib::TNLSVDouble* GetSVDimDurchm() const override { return FSVDimDurchm; }
    nlib::TNLSVColor* GetSVDimColor() const override { return FSVDimColor; }
    tdb40::TSVNenndruckEnum* GetSVNenndruckEnum() const override { return FSVNenndruckEnum; }
    tdb40::TSVNenndruck* GetSVDefaultNenndruck() const override { return FSVDefaultNenndruck; }
    tdb40::TSVNenndruck* GetSVNenndruck() const override { return FSVNenndruck; }
    nlib::TNLSVIntegerEnum* GetSVKammerIndexEnum() const override { return FSVKammerIndexEnum; }
    nlib::TNLSVInteger* GetSVKammerIndex() const override { return FSVKammerIndex; }
    nlib::TNLSVColor* GetSVKammerColor() const override { return FSVKammerColor; }
    tdb40::TSVKammerTyp* GetSVKammerTyp() const override { return FSVKammerTyp; }
    nlib::TNLSVBoolean* GetSVKammerDurchf() const override { return FSVKammerDurchf; }
    nlib::TNLSVBoolean* GetSVReduziert() const override { return FSVReduziert; }
    nlib::TNLSVBoolean* GetSVRundrohrDirektMode() const override { return FSVRundrohrDirektMode; }
    tdb40::Tk40SVBogenMode* GetSVBogenMode() const override { return FSVBogenMode; }
    /// The bend's actual overhang; 0 without bend.
    double GetAusladung() const override;
    nlib::TNLSVBoolean* GetSVInEndbodenverschluss() const override { return FSVInEndbodenverschluss; }
    nlib::TNLSVDouble* GetSVAnschlussAusladung() const override { return FSVAnschlussAusladung; }
    nlib::TNLSVMatrix3D* GetSVRefMat() const override { return FSVRefMat; }
    nlib::TNLSVDouble* GetSVRelX() const override { return FSVRelX; }
    nlib::TNLSVDouble* GetSVRelY() const override { return FSVRelY; }
    nlib::TNLSVDouble* GetSVRelZ() const override { return FSVRelZ; }
    nlib::TNLSVPoint3D* GetSVRelLoc() const override { return FSVRelLoc; }
    nlib::TNLSVDouble* GetSVRotA() const override { return FSVRotA; }
    nlib::TNLSVDouble* GetSVRotB() const override { return FSVRotB; }
    nlib::TNLSVDouble* GetSVRotC() const override { return FSVRotC; }
    nlib::TNLSVMatrix3D* GetSVRotMat() const override { return FSVRotMat; }
    nlib::TNLSVPoint3D* GetSVAbsLoc() const override { return FSVAbsLoc; }
    nlib::TNLSVMatrix3D* GetSVAbsMat() const override { return FSVAbsMat; }
    nlib::TNLSVDouble* GetSVAbsX() const override { return FSVAbsX; }
    nlib::TNLSVDouble* GetSVAbsY() const override { return FSVAbsY; }
    nlib::TNLSVDouble* GetSVAbsZ() const override { return FSVAbsZ; }
    nlib::TNLSVBoolean* GetSVBlindflansch() const override { return FSVBlindflansch; }
    nlib::TNLSuperValue* GetSVCustomArmaturEnum() const override;
    nlib::TNLSuperValue* GetSVCustomArmatur() const override;
    nlib::TNLSVDouble* GetSVAbstIsoVorne() const override { return FSVAbstIsoVorne; }
    nlib::TNLSVDouble* GetSVAbstIsoHinten() const override { return FSVAbstIsoHinten; }
    nlib::TNLSVBoolean* GetSVArmaturExists() const override { return FSVArmaturExists; }
    nlib::TNLSVDouble* GetSVArmaturSpindelHoehe() const override { return FSVArmaturSpindelHoehe; }
    nlib::TNLSVDoubleEnum* GetSVDefaultStutzenHoeheEnum() const override { return FSVDefaultStutzenHoeheEnum; }
    nlib::TNLSVDoubleEnum* GetSVDefaultSpindelHoeheEnum() const override { return FSVDefaultSpindelHoeheEnum; }
    nlib::TNLSuperValue* GetSegmentSuperValue(int32_t AIndex) const override;
    /// The product's parts-database root; none without product.
    tdb40::TTDBRoot* GetTDBRoot() const override;
    /// The chamber's brush style: the chamber index + 1000.
    int32_t GetKammerBrushID() const override;

    bool ValidGetKammerIntf(int32_t AKammerIndex, Ik40Kammer*& AKammer) const override;
    bool ValidGetAnschlussKammerIndex(int32_t& AKammerIndex) const override;
    bool ValidGetAufsatzKammerIndex(int32_t& AKammerIndex) const override;
    bool ValidGetDimWert(int32_t& ADimWert) const override;
    /// The connections make no bores yet: true with none.
    bool ValidGetAnschlussBohrung(Tk40Bohrung*& ABohrung) const override;
    bool ValidGetAnschlussBohrungRundrohr(Tk40BohrungRundrohr*& ABohrung) const override;
    bool ValidGetAnschlussSegmentIntf(Ik40StuAnschluss*& ASegment) const override;
    bool ValidGetPreReduzierSegmentIntf(Ik40ReduzierungSegment*& ASegment) const override;
    bool ValidGetBogenSegmentIntf(Ik40BogenSegment*& ASegment) const override;
    bool ValidGetPostReduzierSegmentIntf(Ik40ReduzierungSegment*& ASegment) const override;
    bool ValidGetAbschlussSegmentIntf(Ik40StuAbschluss*& AAbschluss) const override;
    bool ValidGetArmaturSegmentIntf(Ik40ArmaturSegment*& ASegment) const override;
    /// The product's chamber of the nozzle's chamber index: false while the index is not valid.
    bool ValidGetAnschlussKammerIntf(Ik40Kammer*& AKammer) const override;
    bool ValidGetAufsatzKammerIntf(Ik40Kammer*& AKammer) const override;
    /// The section chamber of the nozzle's section.
    bool ValidGetAbschnKammerIntf(int32_t AKammerIndex, Ik40AbschnKammer*& AAbschnKammer) const override;
    bool ValidGetAnschlussAbschnKammerIntf(Ik40AbschnKammer*& AAbschnKammer) const override;
    bool ValidGetAufsatzAbschnKammerIntf(Ik40AbschnKammer*& AAbschnKammer) const override;
    bool ValidGetAbschnKammerEndeIntf(Ik40AbschnKammerEnde*& AEnde) const override;
    bool ValidGetAbschnKammerEndeEndbodenIntf(Ik40AbschnKammerEndeEndboden*& AEnde) const override;
    bool ValidGetHuelseDurchm(int32_t AKammerIndex, double& ADurchm) const override;
    bool ValidGetHuelseMaxDurchm(double& ADurchm) const override;

    nlib::TNLSVBoolean* SVVisible() const { return FSVVisible; }
    nlib::TNLSVBoolean* SVEnabled() const { return FSVEnabled; }
    nlib::TNLSVInteger* SVAbschnittIndex() const { return FSVAbschnittIndex; }
    nlib::TNLSVInteger* SVStutzenNr() const { return FSVStutzenNr; }
    nlib::TNLSVSide* SVVerteilerSeite() const { return FSVVerteilerSeite; }
    tdb40::TSVAutoStutzenDefLink* SVAutoStutzenDefLink() const { return FSVAutoStutzenDefLink; }
    tdb40::TSVStutzenTyp* SVDefaultStutzenTyp() const { return FSVDefaultStutzenTyp; }
    tdb40::TSVAusrichtung* SVDefaultAusrichtung() const { return FSVDefaultAusrichtung; }
    tdb40::TSVStutzenTypEnum* SVStutzenTypEnum() const { return FSVStutzenTypEnum; }
    tdb40::TSVStutzenTyp* SVStutzenTyp() const { return FSVStutzenTyp; }
    nlib::TNLSVColor* SVDimColor() const { return FSVDimColor; }
    nlib::TNLSVIntegerEnum* SVKammerIndexEnum() const { return FSVKammerIndexEnum; }
    nlib::TNLSVInteger* SVKammerIndex() const { return FSVKammerIndex; }
    nlib::TNLSVColor* SVKammerColor() const { return FSVKammerColor; }
    nlib::TNLSVBoolean* SVKammerDurchf() const { return FSVKammerDurchf; }
    tdb40::TSVKammerTyp* SVKammerTyp() const { return FSVKammerTyp; }
    nlib::TNLSVBoolean* SVRundrohrDirektMode() const { return FSVRundrohrDirektMode; }
    TSVDimensionLinkValue* SVDefaultDimension() const { return FSVDefaultDimension; }
    nlib::TNLSVInteger* SVMinDimWert() const { return FSVMinDimWert; }
    nlib::TNLSVInteger* SVMaxDimWert() const { return FSVMaxDimWert; }
    nlib::TNLSVInteger* SVSubMaxDimWert() const { return FSVSubMaxDimWert; }
    tdb40::TSVDimensionEnum* SVDimensionEnum() const { return FSVDimensionEnum; }
    TSVDimensionLinkValue* SVDimension() const { return FSVDimension; }
    nlib::TNLSVInteger* SVDimWert() const { return FSVDimWert; }
    nlib::TNLSVDouble* SVDimDurchm() const { return FSVDimDurchm; }
    tdb40::TSVNenndruckEnum* SVNenndruckEnum() const { return FSVNenndruckEnum; }
    tdb40::TSVNenndruck* SVDefaultNenndruck() const { return FSVDefaultNenndruck; }
    tdb40::TSVNenndruck* SVNenndruck() const { return FSVNenndruck; }
    nlib::TNLSVDouble* SVDefaultHoehe() const { return FSVDefaultHoehe; }
    nlib::TNLSVDoubleEnum* SVDefaultStutzenHoeheEnum() const { return FSVDefaultStutzenHoeheEnum; }
    nlib::TNLSVDouble* SVAbsMinHoehe() const { return FSVAbsMinHoehe; }
    nlib::TNLSVDouble* SVMinHoeheStu() const { return FSVMinHoeheStu; }
    nlib::TNLSVDouble* SVMinHoeheArm() const { return FSVMinHoeheArm; }
    nlib::TNLSVDouble* SVMinHoeheTypQMontage() const { return FSVMinHoeheTypQMontage; }
    nlib::TNLSVDouble* SVMinHoehe() const { return FSVMinHoehe; }
    nlib::TNLSVDouble* SVSollHoehe() const { return FSVSollHoehe; }
    nlib::TNLSVDouble* SVIstHoehe() const { return FSVIstHoehe; }
    nlib::TNLSVDouble* SVEinschraubtiefe() const { return FSVEinschraubtiefe; }
    nlib::TNLSVDouble* SVHoeheOffset() const { return FSVHoeheOffset; }
    nlib::TNLSVDouble* SVStutzenLaenge() const { return FSVStutzenLaenge; }
    nlib::TNLSVDoubleEnum* SVDefaultSpindelHoeheEnum() const { return FSVDefaultSpindelHoeheEnum; }
    nlib::TNLSVDouble* SVNormSpindelHoehe() const { return FSVNormSpindelHoehe; }
    nlib::TNLSVDouble* SVMinSpindelHoehe() const { return FSVMinSpindelHoehe; }
    nlib::TNLSVDouble* SVSollSpindelHoehe() const { return FSVSollSpindelHoehe; }
    nlib::TNLSVDouble* SVIstSpindelHoehe() const { return FSVIstSpindelHoehe; }
    nlib::TNLSVBoolean* SVArmaturExists() const { return FSVArmaturExists; }
    nlib::TNLSVDouble* SVArmaturSpindelHoehe() const { return FSVArmaturSpindelHoehe; }
    nlib::TNLSVDouble* SVDefaultAbstand() const { return FSVDefaultAbstand; }
    nlib::TNLSVMatrix3D* SVRefMat() const { return FSVRefMat; }
    nlib::TNLSVDouble* SVRelX() const { return FSVRelX; }
    nlib::TNLSVDouble* SVRelY() const { return FSVRelY; }
    nlib::TNLSVDouble* SVRelZ() const { return FSVRelZ; }
    nlib::TNLSVPoint3D* SVRelLoc() const { return FSVRelLoc; }
    nlib::TNLSVDouble* SVRotA() const { return FSVRotA; }
    nlib::TNLSVDouble* SVRotB() const { return FSVRotB; }
    nlib::TNLSVDouble* SVRotC() const { return FSVRotC; }
    nlib::TNLSVMatrix3D* SVRotMat() const { return FSVRotMat; }
    nlib::TNLSVPoint3D* SVAbsLoc() const { return FSVAbsLoc; }
    nlib::TNLSVMatrix3D* SVAbsMat() const { return FSVAbsMat; }
    nlib::TNLSVDouble* SVAbsX() const { return FSVAbsX; }
    nlib::TNLSVDouble* SVAbsY() const { return FSVAbsY; }
    nlib::TNLSVDouble* SVAbsZ() const { return FSVAbsZ; }
    TSVStuAnschluss* SVAnschlussSegment() const { return FSVAnschlussSegment; }
    TSVReduzierungSegment* SVPreReduzierSegment() const { return FSVPreReduzierSegment; }
    TSVBogenSegment* SVBogenSegment() const { return FSVBogenSegment; }
    TSVReduzierungSegment* SVPostReduzierSegment() const { return FSVPostReduzierSegment; }
    TSVStuAbschluss* SVAbschlussSegment() const { return FSVAbschlussSegment; }
    TSVArmaturSegment* SVArmaturSegment() const { return FSVArmaturSegment; }
    nlib::TNLSVDouble* SVAbstIsoVorne() const { return FSVAbstIsoVorne; }
    nlib::TNLSVDouble* SVAbstIsoHinten() const { return FSVAbstIsoHinten; }
    nlib::TNLSVDouble* SVAnschlussAusladung() const { return FSVAnschlussAusladung; }
    nlib::TNLSVDouble* SVSollAbschlussLaenge() const { return FSVSollAbschlussLaenge; }
    nlib::TNLSVDouble* SVSollPostReduzLaenge() const { return FSVSollPostReduzLaenge; }
    nlib::TNLSVDouble* SVSollAnschlussLaenge() const { return FSVSollAnschlussLaenge; }
    nlib::TNLSVDouble* SVAnschlussDurchm() const { return FSVAnschlussDurchm; }
    nlib::TNLSVDouble* SVAnschlussInnenDurchm() const { return FSVAnschlussInnenDurchm; }
    nlib::TNLSVDouble* SVAnschlussWandst() const { return FSVAnschlussWandst; }
    nlib::TNLSVDouble* SVAnschlussOffset() const { return FSVAnschlussOffset; }
    nlib::TNLSVDouble* SVAnschlussUeberstand() const { return FSVAnschlussUeberstand; }
    nlib::TNLSVDouble* SVAnschlussLaenge() const { return FSVAnschlussLaenge; }
    nlib::TNLSVDouble* SVAufsatzDurchm() const { return FSVAufsatzDurchm; }
    nlib::TNLSVDouble* SVMaxDurchm() const { return FSVMaxDurchm; }
    nlib::TNLSVBoolean* SVReduziert() const { return FSVReduziert; }
    nlib::TNLSVBoolean* SVBlindflansch() const { return FSVBlindflansch; }
    tdb40::Tk40SVBogenMode* SVBogenMode() const { return FSVBogenMode; }
    tdb40::Tk40SVBogenModeEnum* SVBogenModeEnum() const { return FSVBogenModeEnum; }
    nlib::TNLSVBoolean* SVInEndbodenverschluss() const { return FSVInEndbodenverschluss; }
    nlib::TNLSVDouble* SVLichtesVolumen() const { return FSVLichtesVolumen; }
    nlib::TNLSVDouble* SVAussenFlaeche() const { return FSVAussenFlaeche; }

    Tk40StuAnschluss* AnschlussSegment() const;
    Tk40ReduzierungSegment* PreReduzierSegment() const;
    Tk40BogenSegment* BogenSegment() const;
    Tk40ReduzierungSegment* PostReduzierSegment() const;
    Tk40StuAbschluss* AbschlussSegment() const;
    Tk40ArmaturSegment* ArmaturSegment() const;
    /// The reducer before the bend, else the one after it, else none.
    Tk40ReduzierungSegment* ReduzierSegment() const;
    bool IsBogenExists() const { return BogenSegment() != nullptr; }
    /// Whether the nozzle has a valve; until the valve segment reports its own, the nozzle's
    /// valve-existence value.
    bool IsArmaturExists() const;
    /// Shortcuts to the valve: 0, false or none without valve segment or without valve.
    bool ArmaturEnabled() const;
    double ArmaturHoehe() const;
    double ArmaturBreite() const;
    /// The operating element's diameter when it is a hand wheel, else 0.
    double ArmaturHandradDurchm() const;
    /// The operating element's length when it is a lever, else 0.
    double ArmaturHebelLaenge() const;
    double ArmaturMinAusladung() const;
    double ArmaturMaxAusladung() const;
    /// The catalogue valve the valve segment found, or none.
    tdb40::TTDB40Armatur* ArmaturDef() const;
    /// The valve segment's switching direction; none without valve.
    nlib::TNLSuperValueT<tdb40::TSchaltrichtung>* SVArmaturSchaltRichtung() const;
    nlib::TNLSuperValue* SVCustomArmaturEnum() const { return GetSVCustomArmaturEnum(); }
    nlib::TNLSuperValue* SVCustomArmatur() const { return GetSVCustomArmatur(); }
    double Ausladung() const { return GetAusladung(); }
    /// Nothing without bend; 0 puts the bend's target overhang back to automatic, any other
    /// value becomes the target.
    void SetAusladung(double AValue);
    tdb40::TApplicationTyp ApplTyp() const { return GetApplTyp(); }
    QString NameShort() const { return GetNameShort(); }
    QString NameLong() const { return GetNameLong(); }
    QString CaptionSuffixShort() const { return GetCaptionSuffixShort(); }
    QString CaptionSuffixLong() const { return GetCaptionSuffixLong(); }
    QString CaptionShort() const { return GetCaptionShort(); }
    QString CaptionLong() const { return GetCaptionLong(); }
    int32_t KammerBrushID() const { return GetKammerBrushID(); }

    // Visibility hooks of the object inspector.
    bool RTTI_Visible_AnschlussSegment() const { return AnschlussSegment() != nullptr; }
    bool RTTI_Visible_PreReduzierSegment() const { return PreReduzierSegment() != nullptr; }
    bool RTTI_Visible_BogenSegment() const { return BogenSegment() != nullptr; }
    bool RTTI_Visible_PostReduzierSegment() const { return PostReduzierSegment() != nullptr; }
    bool RTTI_Visible_AbschlussSegment() const { return AbschlussSegment() != nullptr; }
    bool RTTI_Visible_ArmaturSegment() const { return ArmaturSegment() != nullptr && IsArmaturExists(); }
    bool RTTI_Visible_ReduzierSegment() const { return ReduzierSegment() != nullptr; }
    bool RTTI_Visible_SVReduziert() const;
    // The inspector's choices, for the kinds that register them: the valves the valve segment
    // offers (none without a segment), the bend modes, and the offered heights and spindle
    // heights. The overhang counts as default while the bend's target is automatic (and
    // without bend); it can always be written.
    void RTTI_Lookup_ArmaturText(QStringList& AList);
    void RTTI_Lookup_SVBogenMode(QStringList& AList);
    void RTTI_Lookup_SVSollHoehe(QStringList& AList);
    void RTTI_Lookup_SVSollSpindelHoehe(QStringList& AList);
    void RTTI_ValueState_Ausladung(nlib::TNLValueStateRec& AState);

protected:
    /// A measure between two points of the drawing, none under 0.01 apart; on the sides Under,
    /// Front and Right the points are handed over the other way round.
    void AddStutzenMass(nlib::TNLGraphicGroup* AGroup, const nlib::TNLPoint2d& APointA, const nlib::TNLPoint2d& APointB,
                        double ASpace);

    /// The product above the nozzle, or none.
    Ik40Product* ProductOrNil() const;

    /// The automatic-nozzle definition the nozzle is linked to, or none.
    tdb40::TAutoStutzenDef* AutoStutzenDef() const;

    /// The class of the segment in the slot of the value; none empties the slot.
    void SetSegmentClass(nlib::TNLSuperValue* ASender, const nlib::TypeInfo* AClass);

private:
    /// The shortest lengths of end piece, reducer after the bend and (with the bend) the bend,
    /// summed; false while one is pending.
    bool ValidGetSegmentLaengen(nlib::TNLSuperValue* ASender, bool AMitBogen, double& AMinLaenge);
    /// Copies the connection's value of the same meaning; without connection 0.
    void CopyFromAnschluss(nlib::TNLSuperValue* ASender, bool& AValid, nlib::TNLSVDouble* (Tk40StuAnschluss::*AValue)() const);

    tdb40::Tk40StutzenListMode FListMode = tdb40::Tk40StutzenListMode::Primary;
    QString FTitle;
    nlib::TNLSVBoolean* FSVVisible = nullptr;
    nlib::TNLSVBoolean* FSVEnabled = nullptr;
    nlib::TNLSVInteger* FSVAbschnittIndex = nullptr;
    nlib::TNLSVInteger* FSVStutzenNr = nullptr;
    nlib::TNLSVSide* FSVVerteilerSeite = nullptr;
    tdb40::TSVAutoStutzenDefLink* FSVAutoStutzenDefLink = nullptr;
    tdb40::TSVStutzenTyp* FSVDefaultStutzenTyp = nullptr;
    tdb40::TSVAusrichtung* FSVDefaultAusrichtung = nullptr;
    tdb40::TSVStutzenTypEnum* FSVStutzenTypEnum = nullptr;
    tdb40::TSVStutzenTyp* FSVStutzenTyp = nullptr;
    nlib::TNLSVColor* FSVDimColor = nullptr;
    nlib::TNLSVIntegerEnum* FSVKammerIndexEnum = nullptr;
    nlib::TNLSVInteger* FSVKammerIndex = nullptr;
    nlib::TNLSVColor* FSVKammerColor = nullptr;
    nlib::TNLSVBoolean* FSVKammerDurchf = nullptr;
    tdb40::TSVKammerTyp* FSVKammerTyp = nullptr;
    nlib::TNLSVBoolean* FSVRundrohrDirektMode = nullptr;
    TSVDimensionLinkValue* FSVDefaultDimension = nullptr;
    nlib::TNLSVInteger* FSVMinDimWert = nullptr;
    nlib::TNLSVInteger* FSVMaxDimWert = nullptr;
    nlib::TNLSVInteger* FSVSubMaxDimWert = nullptr;
    tdb40::TSVDimensionEnum* FSVDimensionEnum = nullptr;
    TSVDimensionLinkValue* FSVDimension = nullptr;
    nlib::TNLSVInteger* FSVDimWert = nullptr;
    nlib::TNLSVDouble* FSVDimDurchm = nullptr;
    tdb40::TSVNenndruckEnum* FSVNenndruckEnum = nullptr;
    tdb40::TSVNenndruck* FSVDefaultNenndruck = nullptr;
    tdb40::TSVNenndruck* FSVNenndruck = nullptr;
    nlib::TNLSVDouble* FSVDefaultHoehe = nullptr;
    nlib::TNLSVDoubleEnum* FSVDefaultStutzenHoeheEnum = nullptr;
    nlib::TNLSVDouble* FSVAbsMinHoehe = nullptr;
    nlib::TNLSVDouble* FSVMinHoeheStu = nullptr;
    nlib::TNLSVDouble* FSVMinHoeheArm = nullptr;
    nlib::TNLSVDouble* FSVMinHoeheTypQMontage = nullptr;
    nlib::TNLSVDouble* FSVMinHoehe = nullptr;
    nlib::TNLSVDouble* FSVSollHoehe = nullptr;
    nlib::TNLSVDouble* FSVIstHoehe = nullptr;
    nlib::TNLSVDouble* FSVEinschraubtiefe = nullptr;
    nlib::TNLSVDouble* FSVHoeheOffset = nullptr;
    nlib::TNLSVDouble* FSVStutzenLaenge = nullptr;
    nlib::TNLSVDoubleEnum* FSVDefaultSpindelHoeheEnum = nullptr;
    nlib::TNLSVDouble* FSVNormSpindelHoehe = nullptr;
    nlib::TNLSVDouble* FSVMinSpindelHoehe = nullptr;
    nlib::TNLSVDouble* FSVSollSpindelHoehe = nullptr;
    nlib::TNLSVDouble* FSVIstSpindelHoehe = nullptr;
    nlib::TNLSVBoolean* FSVArmaturExists = nullptr;
    nlib::TNLSVDouble* FSVArmaturSpindelHoehe = nullptr;
    nlib::TNLSVDouble* FSVDefaultAbstand = nullptr;
    nlib::TNLSVMatrix3D* FSVRefMat = nullptr;
    nlib::TNLSVDouble* FSVRelX = nullptr;
    nlib::TNLSVDouble* FSVRelY = nullptr;
    nlib::TNLSVDouble* FSVRelZ = nullptr;
    nlib::TNLSVPoint3D* FSVRelLoc = nullptr;
    nlib::TNLSVDouble* FSVRotA = nullptr;
    nlib::TNLSVDouble* FSVRotB = nullptr;
    nlib::TNLSVDouble* FSVRotC = nullptr;
    nlib::TNLSVMatrix3D* FSVRotMat = nullptr;
    nlib::TNLSVPoint3D* FSVAbsLoc = nullptr;
    nlib::TNLSVMatrix3D* FSVAbsMat = nullptr;
    nlib::TNLSVDouble* FSVAbsX = nullptr;
    nlib::TNLSVDouble* FSVAbsY = nullptr;
    nlib::TNLSVDouble* FSVAbsZ = nullptr;
    TSVStuAnschluss* FSVAnschlussSegment = nullptr;
    TSVReduzierungSegment* FSVPreReduzierSegment = nullptr;
    TSVBogenSegment* FSVBogenSegment = nullptr;
    TSVReduzierungSegment* FSVPostReduzierSegment = nullptr;
    TSVStuAbschluss* FSVAbschlussSegment = nullptr;
    TSVArmaturSegment* FSVArmaturSegment = nullptr;
    nlib::TNLSVDouble* FSVAbstIsoVorne = nullptr;
    nlib::TNLSVDouble* FSVAbstIsoHinten = nullptr;
    nlib::TNLSVDouble* FSVAnschlussAusladung = nullptr;
    nlib::TNLSVDouble* FSVSollAbschlussLaenge = nullptr;
    nlib::TNLSVDouble* FSVSollPostReduzLaenge = nullptr;
    nlib::TNLSVDouble* FSVSollAnschlussLaenge = nullptr;
    nlib::TNLSVDouble* FSVAnschlussDurchm = nullptr;
    nlib::TNLSVDouble* FSVAnschlussInnenDurchm = nullptr;
    nlib::TNLSVDouble* FSVAnschlussWandst = nullptr;
    nlib::TNLSVDouble* FSVAnschlussOffset = nullptr;
    nlib::TNLSVDouble* FSVAnschlussUeberstand = nullptr;
    nlib::TNLSVDouble* FSVAnschlussLaenge = nullptr;
    nlib::TNLSVDouble* FSVAufsatzDurchm = nullptr;
    nlib::TNLSVDouble* FSVMaxDurchm = nullptr;
    nlib::TNLSVBoolean* FSVReduziert = nullptr;
    nlib::TNLSVBoolean* FSVBlindflansch = nullptr;
    tdb40::Tk40SVBogenMode* FSVBogenMode = nullptr;
    tdb40::Tk40SVBogenModeEnum* FSVBogenModeEnum = nullptr;
    nlib::TNLSVBoolean* FSVInEndbodenverschluss = nullptr;
    nlib::TNLSVDouble* FSVLichtesVolumen = nullptr;
    nlib::TNLSVDouble* FSVAussenFlaeche = nullptr;
};

void RegisterTypesOfTk40Stutzen();

} // namespace k40
