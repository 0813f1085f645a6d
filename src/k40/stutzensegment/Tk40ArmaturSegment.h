#pragma once

#include "k40/stutzensegment/Tk40StutzenSegment.h"
#include "nlib/core/TNLObjectSuperValueT.h"
#include "tdb40/armatur/TDB40ArmaturTypes.h"

#include <QString>

namespace nlib {
class TNLActionSuperValue;
class TNLEnumSuperValue;
class TNLSuperValue;
class TNLSVBoolean;
class TNLSVDouble;
template<class T>
class TNLLinkSuperValueT;
template<class T>
class TNLLinkEnumSuperValueT;
} // namespace nlib

namespace tdb40 {
class TSVEN_558_1;
class TTDB40Armatur;
class TTDB40StdArmaturNorm;
using TSVStdArmaturNormLink = nlib::TNLLinkSuperValueT<TTDB40StdArmaturNorm>;
using TSVStdArmaturNormEnum = nlib::TNLLinkEnumSuperValueT<TTDB40StdArmaturNorm>;
} // namespace tdb40

namespace k40 {

using TSVSchaltrichtung = nlib::TNLSuperValueT<tdb40::TSchaltrichtung>;
using TSVArmaturState = nlib::TNLSuperValueT<tdb40::TArmaturState>;

/// The valve of a nozzle (slot 5): the sizes of the valve a calculation action picked, the
/// projections of its operating element by switching direction and its 2-D symbol. It hands
/// in no article and builds no 3-D part. The base creates no action, so on its own it never
/// has a valve.
class Tk40ArmaturSegment : public Tk40StutzenSegment, public Ik40ArmaturSegment {
    NL_OBJECT(Tk40ArmaturSegment, Tk40StutzenSegment)
public:
    explicit Tk40ArmaturSegment(nlib::TNLCustomNode* parent = nullptr);

    tdb40::Tk40StutzenSegmentTyp GetStutzenSegmentTyp() const override { return tdb40::Tk40StutzenSegmentTyp::Armatur; }
    QString GetShortName() const override { return QStringLiteral("Armatur"); }

    /// False while the action is pending; else true with the action's valve (or none).
    bool GetValidArmatur(tdb40::TTDB40Armatur*& AArmatur) const;
    /// The valve of the action, or none.
    tdb40::TTDB40Armatur* Armatur() const;
    bool IsHandrad() const;
    bool IsHebel() const;

    /// The choice list of the valve and the value holding the choice; none here.
    virtual nlib::TNLEnumSuperValue* GetSVCustomArmaturEnum() const { return nullptr; }
    nlib::TNLSuperValue* GetSVCustomArmatur() const override { return nullptr; }
    /// The name of the chosen valve; empty here, and setting it does nothing.
    virtual QString GetArmaturText() const { return {}; }
    virtual void SetArmaturText(const QString& AText) {}
    virtual QString GetArmaturShortText() const { return {}; }
    QString ArmaturText() const { return GetArmaturText(); }
    QString ArmaturShortText() const { return GetArmaturShortText(); }

    virtual void ValidateEnabled(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateExists(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateArmaturState(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateCalcArmatur(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateArmaturBreite(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateArmaturHoehe(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateSpindelhoehe(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateEN_558_1(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateSchaltRichtung(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateGedreht(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateBedienElemLinks(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateBedienElemRechts(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateBedienElemUnten(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateAusladungMin(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateAusladungMax(nlib::TNLSuperValue* ASender, bool& AValid);
    /// The valve's height along the nozzle axis.
    void ValidateIstLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// After the previous segment's end B, turned by pi about Z on the right end face, and the
    /// screw-in depth back along the axis.
    void ValidateMatrixA(nlib::TNLSuperValue* ASender, bool& AValid) override;

    /// Draws only into a drawing that has a valve group.
    void MakeGraphic2D(tdb40::Tk40GraphicData2D& AData) override;
    nlib::TNLGraphicGroup* MakeSegmentGraphic(nlib::TNLSight ASight, nlib::TNLSight ASegmentSight) override;
    /// Into the valve group, one deeper than placed.
    void AddSegmentGraphic(tdb40::Tk40GraphicData2D& AData, nlib::TNLGraphicGroup* AGraphic) override;

    /// A free description of the valve.
    QString Description() const { return FDescription; }
    void SetDescription(const QString& AText) { FDescription = AText; }

    nlib::TNLSVBoolean* SVEnabled() const { return FSVEnabled; }
    nlib::TNLSVBoolean* SVExists() const { return FSVExists; }
    TSVArmaturState* SVArmaturState() const { return FSVArmaturState; }
    nlib::TNLActionSuperValue* SVCalcArmatur() const { return FSVCalcArmatur; }
    TSVSchaltrichtung* SVSchaltRichtung() const { return FSVSchaltRichtung; }
    nlib::TNLSVBoolean* SVGedreht() const { return FSVGedreht; }
    nlib::TNLSVDouble* SVBedienElemLinks() const { return FSVBedienElemLinks; }
    nlib::TNLSVDouble* SVBedienElemRechts() const { return FSVBedienElemRechts; }
    nlib::TNLSVDouble* SVBedienElemUnten() const { return FSVBedienElemUnten; }
    nlib::TNLSVDouble* SVAusladungMin() const { return FSVAusladungMin; }
    nlib::TNLSVDouble* SVAusladungMax() const { return FSVAusladungMax; }
    nlib::TNLSVDouble* SVArmaturBreite() const { return FSVArmaturBreite; }
    nlib::TNLSVDouble* SVArmaturHoehe() const { return FSVArmaturHoehe; }
    nlib::TNLSVDouble* SVSpindelhoehe() const { return FSVSpindelhoehe; }
    tdb40::TSVEN_558_1* SVEN_558_1() const { return FSVEN_558_1; }

    // -- Ik40ArmaturSegment
    nlib::TNLSVBoolean* GetSVEnabled() const override { return FSVEnabled; }
    nlib::TNLSVBoolean* GetSVExists() const override { return FSVExists; }
    nlib::TNLActionSuperValue* GetSVCalcArmatur() const override { return FSVCalcArmatur; }
    TSVSchaltrichtung* GetSVSchaltRichtung() const override { return FSVSchaltRichtung; }
    nlib::TNLSVBoolean* GetSVGedreht() const override { return FSVGedreht; }
    nlib::TNLSVDouble* GetSVBedienElemLinks() const override { return FSVBedienElemLinks; }
    nlib::TNLSVDouble* GetSVBedienElemRechts() const override { return FSVBedienElemRechts; }
    nlib::TNLSVDouble* GetSVBedienElemUnten() const override { return FSVBedienElemUnten; }
    nlib::TNLSVDouble* GetSVAusladungMin() const override { return FSVAusladungMin; }
    nlib::TNLSVDouble* GetSVAusladungMax() const override { return FSVAusladungMax; }
    nlib::TNLSVDouble* GetSVArmaturBreite() const override { return FSVArmaturBreite; }
    nlib::TNLSVDouble* GetSVArmaturHoehe() const override { return FSVArmaturHoehe; }
    nlib::TNLSVDouble* GetSVSpindelhoehe() const override { return FSVSpindelhoehe; }
    tdb40::TSVEN_558_1* GetSVEN_558_1() const override { return FSVEN_558_1; }

private:
    /// The operating element's length when the direction is one of the two, else 0.
    void BedienElem(nlib::TNLSuperValue* ASender, bool& AValid, tdb40::TSchaltrichtung A1, tdb40::TSchaltrichtung A2);

    nlib::TNLSVBoolean* FSVEnabled;
    nlib::TNLSVBoolean* FSVExists;
    TSVArmaturState* FSVArmaturState;
    nlib::TNLActionSuperValue* FSVCalcArmatur;
    TSVSchaltrichtung* FSVSchaltRichtung;
    nlib::TNLSVBoolean* FSVGedreht;
    nlib::TNLSVDouble* FSVBedienElemLinks;
    nlib::TNLSVDouble* FSVBedienElemRechts;
    nlib::TNLSVDouble* FSVBedienElemUnten;
    nlib::TNLSVDouble* FSVAusladungMin;
    nlib::TNLSVDouble* FSVAusladungMax;
    nlib::TNLSVDouble* FSVArmaturBreite;
    nlib::TNLSVDouble* FSVArmaturHoehe;
    nlib::TNLSVDouble* FSVSpindelhoehe;
    tdb40::TSVEN_558_1* FSVEN_558_1;
    QString FDescription;
};

/// The valve segment used in practice: a valve of the standard the user chose among those the
/// nozzle's type and dimension offer.
class Tk40SimpleArmaturSegment : public Tk40ArmaturSegment {
    NL_OBJECT(Tk40SimpleArmaturSegment, Tk40ArmaturSegment)
public:
    explicit Tk40SimpleArmaturSegment(nlib::TNLCustomNode* parent = nullptr);

    nlib::TNLEnumSuperValue* GetSVCustomArmaturEnum() const override;
    nlib::TNLSuperValue* GetSVCustomArmatur() const override;
    /// The chosen standard's name; empty without one.
    QString GetArmaturText() const override;
    /// The offered standard of that name becomes the choice; another name clears it.
    void SetArmaturText(const QString& AText) override;
    QString GetArmaturShortText() const override { return GetArmaturText(); }

    void ValidateEnabled(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateArmaturState(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateCalcArmatur(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateSpindelhoehe(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateEN_558_1(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateArmaturNormEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateArmaturNorm(nlib::TNLSuperValue* ASender, bool& AValid);

    tdb40::TSVStdArmaturNormEnum* SVArmaturNormEnum() const { return FSVArmaturNormEnum; }
    tdb40::TSVStdArmaturNormLink* SVArmaturNorm() const { return FSVArmaturNorm; }

private:
    tdb40::TSVStdArmaturNormEnum* FSVArmaturNormEnum;
    tdb40::TSVStdArmaturNormLink* FSVArmaturNorm;
};

using TSVArmaturSegment = nlib::TNLObjectSuperValueT<Tk40ArmaturSegment>;

void RegisterTypesOfTk40ArmaturSegment();

} // namespace k40
