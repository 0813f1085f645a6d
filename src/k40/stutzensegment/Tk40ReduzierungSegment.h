#pragma once

#include "k40/stutzensegment/Tk40StutzenSegment.h"
#include "nlib/core/TNLObjectSuperValueT.h"

#include <QStringList>

namespace nlib {
class TNLActionSuperValue;
} // namespace nlib

namespace tdb40 {
class Tk40SVEndbodenRundrohrTyp;
class Tk40SVReduzierungMode;
class Tk40SVReduzierungModeEnum;
} // namespace tdb40

namespace k40 {

class Tk40CalcReduzierung;
class Tk40CalcRohr;

/// Base of the reducer segments: the reducer's mode (concentric, or eccentric turned by 0 to
/// 270 degrees about the nozzle axis) and its calculation, which the kinds set up; the
/// segment is as long as the reducer and starts at its small end.
class Tk40ReduzierungSegment : public Tk40StutzenSegment, public Ik40ReduzierungSegment {
    NL_OBJECT(Tk40ReduzierungSegment, Tk40StutzenSegment)
public:
    explicit Tk40ReduzierungSegment(nlib::TNLCustomNode* parent = nullptr);

    QString GetShortName() const override { return QStringLiteral("Reduzierung"); }

    tdb40::Tk40SVReduzierungModeEnum* SVReduzierungModeEnum() const { return FSVReduzierungModeEnum; }
    tdb40::Tk40SVReduzierungMode* SVReduzierungMode() const { return FSVReduzierungMode; }
    nlib::TNLActionSuperValue* SVCalcReduzierung() const { return FSVCalcReduzierung; }
    nlib::TNLSVDouble* SVMinLaenge() const { return FSVMinLaenge; }
    nlib::TNLActionSuperValue* GetSVCalcReduzierung() const override { return FSVCalcReduzierung; }
    /// False while the action value is not valid; the action when it is a reducer.
    bool ValidGetCalcReduzierung(Tk40CalcReduzierung*& ACalcReduzierung) const;
    Tk40CalcReduzierung* CalcReduzierung() const;

    virtual void ValidateReduzierungModeEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateReduzierungMode(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateCalcReduzierung(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateMinLaenge(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateDurchmA(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateWandstA(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIstLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateLichtesVolumen(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateAussenFlaeche(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The previous end B, turned about Z by the eccentric mode.
    void ValidateMatrixA(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// End A moved by the length along Z and by the eccentricity along X.
    void ValidateMatrixB(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler) override;
    double GetDurchmBeiHoehe(double AHoehe) const override;

    /// The mode names for the inspector.
    void RTTI_Lookup_SVReduzierungMode(QStringList& AList);

protected:
    /// The eccentricity's sign along X of end B: + for the square kind, - for the end face.
    virtual double ExzentrizitaetVorzeichen() const { return 1; }
    /// Sets the action into the value (none outside a product) and marks it valid.
    static void SetCalc(nlib::TNLActionSuperValue* AValue, bool& AValid, nlib::TNLSVAction* ACalc);

private:
    tdb40::Tk40SVReduzierungModeEnum* FSVReduzierungModeEnum;
    tdb40::Tk40SVReduzierungMode* FSVReduzierungMode;
    nlib::TNLActionSuperValue* FSVCalcReduzierung;
    nlib::TNLSVDouble* FSVMinLaenge;
};

/// The reducer closing the end face of a round-tube chamber of end type "Reduzierung" down to
/// the nozzle (slot 1): the tube's diameter at end A, turned round so that its small end
/// faces away; any other end type has no reducer and passes the next segment's size through.
class Tk40RundrohrStirnReduzierSegment : public Tk40ReduzierungSegment {
    NL_OBJECT(Tk40RundrohrStirnReduzierSegment, Tk40ReduzierungSegment)
public:
    explicit Tk40RundrohrStirnReduzierSegment(nlib::TNLCustomNode* parent = nullptr);
    tdb40::Tk40StutzenSegmentTyp GetStutzenSegmentTyp() const override { return tdb40::Tk40StutzenSegmentTyp::ReduzierungRundStirn; }

    tdb40::Tk40SVEndbodenRundrohrTyp* SVEndbodenRundrohrTyp() const { return FSVEndbodenRundrohrTyp; }

    void ValidateCalcReduzierung(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDurchmA(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateWandstA(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIstLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;
    nlib::TNLGraphicGroup* MakeSegmentGraphic(nlib::TNLSight ASight, nlib::TNLSight ASegmentSight) override;
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AData) override;

protected:
    double ExzentrizitaetVorzeichen() const override { return -1; }

private:
    void ValidateEndbodenRundrohrTyp(nlib::TNLSuperValue* ASender, bool& AValid);
    void FromNext(nlib::TNLSuperValue* ASender, bool& AValid, bool ADurchm);

    tdb40::Tk40SVEndbodenRundrohrTyp* FSVEndbodenRundrohrTyp;
};

/// The straight tube and the reducer after the connection of a reduced TypQ nozzle (slot 3):
/// the reducer is looked up by the nozzle's dimension, the tube (only above 3 mm) fills the
/// nozzle's target length beyond it.
class Tk40VierkantPostReduzierSegment : public Tk40ReduzierungSegment {
    NL_OBJECT(Tk40VierkantPostReduzierSegment, Tk40ReduzierungSegment)
public:
    explicit Tk40VierkantPostReduzierSegment(nlib::TNLCustomNode* parent = nullptr);
    tdb40::Tk40StutzenSegmentTyp GetStutzenSegmentTyp() const override { return tdb40::Tk40StutzenSegmentTyp::ReduzierungVierkantPost; }

    nlib::TNLSVDouble* SVRohrLaenge() const { return FSVRohrLaenge; }
    nlib::TNLActionSuperValue* SVCalcRohr() const { return FSVCalcRohr; }
    /// False while the action value is not valid; the action when it is a tube.
    bool ValidGetCalcRohr(Tk40CalcRohr*& ACalcRohr) const;

    void ValidateCalcReduzierung(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIstLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;
    nlib::TNLGraphicGroup* MakeSegmentGraphic(nlib::TNLSight ASight, nlib::TNLSight ASegmentSight) override;
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AData) override;
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler) override;

private:
    void ValidateRohrLaenge(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateCalcRohr(nlib::TNLSuperValue* ASender, bool& AValid);

    nlib::TNLSVDouble* FSVRohrLaenge;
    nlib::TNLActionSuperValue* FSVCalcRohr;
};

using TSVReduzierungSegment = nlib::TNLObjectSuperValueT<Tk40ReduzierungSegment>;

void RegisterTypesOfTk40ReduzierungSegment();

} // namespace k40
