#pragma once

#include "k40/stutzensegment/Tk40StutzenSegment.h"
#include "nlib/core/TNLObjectSuperValueT.h"

namespace nlib {
class TNLActionSuperValue;
class TNLSVBoolean;
template<class T>
class TNLLinkSuperValueT;
} // namespace nlib

namespace tdb40 {
class TSVRohrTyp;
class TSVWerkstoffTyp;
class TBauBlindFlansch;
class TBauFlanschStutzen;
class TBauSchutzkappe;
class TBauVorschweissFlansch;
class TCustomDimension;
class TRohrDimension;
} // namespace tdb40

namespace k40 {

class Tk40Calculate;

/// The end piece of a nozzle (slot 4): the part that closes the nozzle at its free end. To the
/// segment it adds the shortest and the target length of the end piece, whether it is a
/// vertical connection socket and the protective cap that closes it in the material list; its
/// end B is as wide as its end A unless a kind says otherwise.
class Tk40StuAbschluss : public Tk40StutzenSegment, public virtual Ik40StuAbschluss {
    NL_OBJECT(Tk40StuAbschluss, Tk40StutzenSegment)
public:
    explicit Tk40StuAbschluss(nlib::TNLCustomNode* parent = nullptr);

    /// "Abschluß".
    QString GetShortName() const override;
    tdb40::Tk40StutzenSegmentTyp GetStutzenSegmentTyp() const override { return tdb40::Tk40StutzenSegmentTyp::Abschluss; }
    void ValidateDurchmB(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The protective cap, when there is one.
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler) override;

    /// Keeps its value (0 for a new end piece).
    virtual void ValidateMinLaenge(nlib::TNLSuperValue* ASender, bool& AValid);
    /// The nozzle's target end-piece length.
    virtual void ValidateSollLaenge(nlib::TNLSuperValue* ASender, bool& AValid);
    /// False.
    virtual void ValidateIsVertAnschlMuffe(nlib::TNLSuperValue* ASender, bool& AValid);
    /// No cap.
    virtual void ValidateSchutzkappeLink(nlib::TNLSuperValue* ASender, bool& AValid);

    nlib::TNLSVDouble* SVMinLaenge() const { return FSVMinLaenge; }
    nlib::TNLSVDouble* SVSollLaenge() const { return FSVSollLaenge; }
    nlib::TNLSVBoolean* SVIsVertAnschlMuffe() const { return FSVIsVertAnschlMuffe; }
    nlib::TNLLinkSuperValueT<tdb40::TBauSchutzkappe>* SVSchutzkappeLink() const { return FSVSchutzkappeLink; }

    nlib::TNLSVDouble* GetSVMinLaenge() const override { return FSVMinLaenge; }
    nlib::TNLSVDouble* GetSVSollLaenge() const override { return FSVSollLaenge; }
    nlib::TNLSVBoolean* GetSVIsVertAnschlMuffe() const override { return FSVIsVertAnschlMuffe; }
    nlib::TNLLinkSuperValueT<tdb40::TBauSchutzkappe>* GetSVSchutzkappeLink() const override { return FSVSchutzkappeLink; }

protected:
    /// Sets a double value and marks it valid.
    static void SetDouble(nlib::TNLSuperValue* ASender, bool& AValid, double AValue);
    /// The cap of the nozzle's dimension, whatever its kind; none without dimension.
    void ValidateSchutzkappeOfDimension(nlib::TNLSuperValue* ASender, bool& AValid);
    /// The protective cap's article, when there is a cap.
    void FillSchutzkappeArtikel(Ik40ArtikelHandler* AArtikelHandler);
    // The product's values the kinds read; outside a product the values are none (nothing to
    // wait for) and the keys find no part.
    tdb40::TSVWerkstoffTyp* WerkstoffValue() const;
    tdb40::TSVRohrTyp* RohrTypValue() const;
    nlib::TNLSVDouble* PruefdruckValue() const;
    nlib::TNLSVBoolean* DoppelkammerValue() const;
    tdb40::TWerkstoffTyp Werkstoff() const;
    tdb40::TRohrTyp RohrTyp() const;
    double Pruefdruck() const;
    bool IsDoppelkammer() const;
    /// The nozzle's dimension as it stands (prepared while a change is prepared).
    tdb40::TCustomDimension* Dimension() const;
    /// Its link ID, 0 without dimension: the key the catalogue lookups take.
    int64_t DimensionID() const;

    // What the kinds that choose their parts through a calculation action share.
    /// Copies a double of the action, 0 when the action is none or not of the class C; waits
    /// for the action value and keeps the value while it did not change.
    template<class C>
    void FromAction(nlib::TNLSuperValue* ASender, bool& AValid, nlib::TNLActionSuperValue* AAction,
                    double (C::*AResult)() const);
    /// Waits for the action value; true (and valid) also when nothing changed.
    static bool WaitForAction(nlib::TNLSuperValue* ASender, bool& AValid, nlib::TNLActionSuperValue* AAction);
    /// The value's action when it is a calculation.
    static Tk40Calculate* CalcOf(nlib::TNLActionSuperValue* AAction);
    /// Sets the action into the value (which runs it) and marks the value valid.
    static void SetAction(nlib::TNLActionSuperValue* AValue, bool& AValid, Tk40Calculate* ACalc);
    /// The action's diameter at the height when it is a calculation; the segment base's else.
    double ActionDurchmBeiHoehe(nlib::TNLActionSuperValue* AAction, double AHoehe) const;

private:
    nlib::TNLSVDouble* FSVMinLaenge;
    nlib::TNLSVDouble* FSVSollLaenge;
    nlib::TNLSVBoolean* FSVIsVertAnschlMuffe;
    nlib::TNLLinkSuperValueT<tdb40::TBauSchutzkappe>* FSVSchutzkappeLink;
};

template<class C>
void Tk40StuAbschluss::FromAction(nlib::TNLSuperValue* ASender, bool& AValid, nlib::TNLActionSuperValue* AAction,
                                  double (C::*AResult)() const)
{
    if (WaitForAction(ASender, AValid, AAction))
        return;
    auto* calc = dynamic_cast<C*>(CalcOf(AAction));
    SetDouble(ASender, AValid, calc ? (calc->*AResult)() : 0.0);
}

/// A welding-neck flange on a tube cut to length, or a prefabricated flanged nozzle, covered
/// by a blind flange when the nozzle asks for one; the planner may turn the hole pattern. It
/// looks its parts up itself, all by the nozzle's tube dimension.
class Tk40FlanschAbschluss : public Tk40StuAbschluss {
    NL_OBJECT(Tk40FlanschAbschluss, Tk40StuAbschluss)
public:
    explicit Tk40FlanschAbschluss(nlib::TNLCustomNode* parent = nullptr);

    nlib::TNLGraphicGroup* MakeSegmentGraphic(nlib::TNLSight ASight, nlib::TNLSight ASegmentSight) override;
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AData) override;
    void ValidateDurchmA(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateWandstA(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDurchmB(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateMinLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIstLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateSchutzkappeLink(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateLichtesVolumen(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateAussenFlaeche(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// With a flanged nozzle its diameter; else the tube's up to the tube length, above it
    /// the flange's; 0 outside 0 to the actual length.
    double GetDurchmBeiHoehe(double AHoehe) const override;
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler) override;

    virtual void ValidateVorschweissFlanschLink(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateRohrLaenge(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateRohrLink(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAllowedFlanschStutzen(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateFlanschStutzenLink(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateExistsFlanschStutzen(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateBlindFlanschLink(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateLochbild(nlib::TNLSuperValue* ASender, bool& AValid);

    nlib::TNLLinkSuperValueT<tdb40::TBauVorschweissFlansch>* SVVorschweissFlanschLink() const { return FSVVorschweissFlanschLink; }
    nlib::TNLSVDouble* SVRohrLaenge() const { return FSVRohrLaenge; }
    nlib::TNLLinkSuperValueT<tdb40::TBauCustomRohr>* SVRohrLink() const { return FSVRohrLink; }
    nlib::TNLSVBoolean* SVAllowedFlanschStutzen() const { return FSVAllowedFlanschStutzen; }
    nlib::TNLLinkSuperValueT<tdb40::TBauFlanschStutzen>* SVFlanschStutzenLink() const { return FSVFlanschStutzenLink; }
    nlib::TNLSVBoolean* SVExistsFlanschStutzen() const { return FSVExistsFlanschStutzen; }
    nlib::TNLLinkSuperValueT<tdb40::TBauBlindFlansch>* SVBlindFlanschLink() const { return FSVBlindFlanschLink; }
    nlib::TNLSVDouble* SVLochbild() const { return FSVLochbild; }

private:
    /// The nozzle's dimension when it is a tube dimension.
    tdb40::TRohrDimension* RohrDimension() const;

    nlib::TNLLinkSuperValueT<tdb40::TBauVorschweissFlansch>* FSVVorschweissFlanschLink;
    nlib::TNLSVDouble* FSVRohrLaenge;
    nlib::TNLLinkSuperValueT<tdb40::TBauCustomRohr>* FSVRohrLink;
    nlib::TNLSVBoolean* FSVAllowedFlanschStutzen;
    nlib::TNLLinkSuperValueT<tdb40::TBauFlanschStutzen>* FSVFlanschStutzenLink;
    nlib::TNLSVBoolean* FSVExistsFlanschStutzen;
    nlib::TNLLinkSuperValueT<tdb40::TBauBlindFlansch>* FSVBlindFlanschLink;
    nlib::TNLSVDouble* FSVLochbild;
};

/// A threaded nozzle, its parts chosen by the threaded-nozzle calculation.
class Tk40GewindeAbschluss : public Tk40StuAbschluss {
    NL_OBJECT(Tk40GewindeAbschluss, Tk40StuAbschluss)
public:
    explicit Tk40GewindeAbschluss(nlib::TNLCustomNode* parent = nullptr);

    nlib::TNLGraphicGroup* MakeSegmentGraphic(nlib::TNLSight ASight, nlib::TNLSight ASegmentSight) override;
    /// The cap, then the calculation's articles.
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler) override;
    void ValidateDurchmA(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateWandstA(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateLichtesVolumen(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateAussenFlaeche(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIstLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The reference plane of the thread dimension; 0 for a dimension of another kind.
    void ValidateMinLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateSchutzkappeLink(nlib::TNLSuperValue* ASender, bool& AValid) override;
    double GetDurchmBeiHoehe(double AHoehe) const override;
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AData) override;

    virtual void ValidateCalcGewindeStutzen(nlib::TNLSuperValue* ASender, bool& AValid);

    nlib::TNLActionSuperValue* SVCalcGewindeStutzen() const { return FSVCalcGewindeStutzen; }

private:
    nlib::TNLActionSuperValue* FSVCalcGewindeStutzen;
};

/// A tube of the nozzle's dimension cut to the target length, chosen by the tube calculation.
class Tk40RohrAbschluss : public Tk40StuAbschluss {
    NL_OBJECT(Tk40RohrAbschluss, Tk40StuAbschluss)
public:
    explicit Tk40RohrAbschluss(nlib::TNLCustomNode* parent = nullptr);

    nlib::TNLGraphicGroup* MakeSegmentGraphic(nlib::TNLSight ASight, nlib::TNLSight ASegmentSight) override;
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler) override;
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AData) override;
    void ValidateDurchmA(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateWandstA(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateLichtesVolumen(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateAussenFlaeche(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIstLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateMinLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;

    virtual void ValidateCalcRohrStutzen(nlib::TNLSuperValue* ASender, bool& AValid);

    nlib::TNLActionSuperValue* SVCalcRohrStutzen() const { return FSVCalcRohrStutzen; }

private:
    nlib::TNLActionSuperValue* FSVCalcRohrStutzen;
};

/// A press-fitting tube cut to the target length, chosen by the press-fitting calculation, with its protective cap.
class Tk40PressfAbschluss : public Tk40StuAbschluss {
    NL_OBJECT(Tk40PressfAbschluss, Tk40StuAbschluss)
public:
    explicit Tk40PressfAbschluss(nlib::TNLCustomNode* parent = nullptr);

    nlib::TNLGraphicGroup* MakeSegmentGraphic(nlib::TNLSight ASight, nlib::TNLSight ASegmentSight) override;
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler) override;
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AData) override;
    void ValidateDurchmA(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateWandstA(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateLichtesVolumen(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateAussenFlaeche(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIstLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateMinLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateSchutzkappeLink(nlib::TNLSuperValue* ASender, bool& AValid) override;

    virtual void ValidateCalcPressfStutzen(nlib::TNLSuperValue* ASender, bool& AValid);

    nlib::TNLActionSuperValue* SVCalcPressfStutzen() const { return FSVCalcPressfStutzen; }

private:
    nlib::TNLActionSuperValue* FSVCalcPressfStutzen;
};

/// A socket, alone or on a tube, chosen by the socket calculation.
class Tk40MuffeAbschluss : public Tk40StuAbschluss {
    NL_OBJECT(Tk40MuffeAbschluss, Tk40StuAbschluss)
public:
    explicit Tk40MuffeAbschluss(nlib::TNLCustomNode* parent = nullptr);

    nlib::TNLGraphicGroup* MakeSegmentGraphic(nlib::TNLSight ASight, nlib::TNLSight ASegmentSight) override;
    /// Only the calculation's articles: a socket has no protective cap.
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler) override;
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AData) override;
    /// The nozzle's dimension diameter.
    void ValidateDurchmA(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateWandstA(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateLichtesVolumen(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateAussenFlaeche(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIstLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The length of the dimension's standard socket, 0 without one.
    void ValidateMinLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;

    virtual void ValidateCalcMuffeStutzen(nlib::TNLSuperValue* ASender, bool& AValid);

    nlib::TNLActionSuperValue* SVCalcMuffeStutzen() const { return FSVCalcMuffeStutzen; }

private:
    nlib::TNLActionSuperValue* FSVCalcMuffeStutzen;
};

/// The socket of a drain: as the socket, but its end A is the calculation's connection and the
/// calculation answers the diameter along it.
class Tk40EntleerungAbschluss : public Tk40MuffeAbschluss {
    NL_OBJECT(Tk40EntleerungAbschluss, Tk40MuffeAbschluss)
public:
    using Tk40MuffeAbschluss::Tk40MuffeAbschluss;
    /// The calculation's connection diameter, 0 without calculation.
    void ValidateDurchmA(nlib::TNLSuperValue* ASender, bool& AValid) override;
    double GetDurchmBeiHoehe(double AHoehe) const override;
};

/// The socket of a vent, as the drain's.
class Tk40EntlueftungAbschluss : public Tk40EntleerungAbschluss {
    NL_OBJECT(Tk40EntlueftungAbschluss, Tk40EntleerungAbschluss)
public:
    using Tk40EntleerungAbschluss::Tk40EntleerungAbschluss;
};

/// The tube a separator stands on, chosen by the standing-foot calculation; it adds no clear volume and keeps its end-A sizes and minimum length.
class Tk40HYSStandfussAbschluss : public Tk40StuAbschluss {
    NL_OBJECT(Tk40HYSStandfussAbschluss, Tk40StuAbschluss)
public:
    explicit Tk40HYSStandfussAbschluss(nlib::TNLCustomNode* parent = nullptr);

    nlib::TNLGraphicGroup* MakeSegmentGraphic(nlib::TNLSight ASight, nlib::TNLSight ASegmentSight) override;
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler) override;
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AData) override;
    void ValidateDurchmA(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateWandstA(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateLichtesVolumen(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateAussenFlaeche(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIstLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateMinLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;

    virtual void ValidateCalcHYSStandfuss(nlib::TNLSuperValue* ASender, bool& AValid);

    nlib::TNLActionSuperValue* SVCalcHYSStandfuss() const { return FSVCalcHYSStandfuss; }

private:
    nlib::TNLActionSuperValue* FSVCalcHYSStandfuss;
};

/// An oval-flange nozzle, alone or on a tube, chosen by the oval-flange calculation. Its
/// volume and surface are the calculation's per millimetre of its length times the nozzle's
/// actual height.
class Tk40OvalflanschAbschluss : public Tk40StuAbschluss {
    NL_OBJECT(Tk40OvalflanschAbschluss, Tk40StuAbschluss)
public:
    explicit Tk40OvalflanschAbschluss(nlib::TNLCustomNode* parent = nullptr);

    nlib::TNLGraphicGroup* MakeSegmentGraphic(nlib::TNLSight ASight, nlib::TNLSight ASegmentSight) override;
    /// Only the calculation's articles (no protective cap).
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler) override;
    /// 25 mm.
    void ValidateMinLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// 0 over an actual length of 0.
    void ValidateLichtesVolumen(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateAussenFlaeche(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIstLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDurchmA(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateWandstA(nlib::TNLSuperValue* ASender, bool& AValid) override;
    double GetDurchmBeiHoehe(double AHoehe) const override;
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AData) override;

    virtual void ValidateCalcOvalflanschStutzen(nlib::TNLSuperValue* ASender, bool& AValid);

    nlib::TNLActionSuperValue* SVCalcOvalflanschStutzen() const { return FSVCalcOvalflanschStutzen; }

private:
    /// A value of the calculation per millimetre of the end piece times the nozzle's height.
    void ScaledFromAction(nlib::TNLSuperValue* ASender, bool& AValid, bool AVolumen);

    nlib::TNLActionSuperValue* FSVCalcOvalflanschStutzen;
};

using TSVStuAbschluss = nlib::TNLObjectSuperValueT<Tk40StuAbschluss>;

void RegisterTypesOfTk40StuAbschluss();
void RegisterTypesOfTk40FlanschAbschluss();
void RegisterTypesOfTk40GewindeAbschluss();
void RegisterTypesOfTk40MuffeAbschluss();
void RegisterTypesOfTk40OvalflanschAbschluss();
void RegisterTypesOfTk40RohrAbschluss();

} // namespace k40
