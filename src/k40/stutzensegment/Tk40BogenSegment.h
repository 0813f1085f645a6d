/*
 * Declares a pipe-bend segment whose dimensions, outreach values, end matrices and calculation
 * actions are all held as super values. For each such value a Validate method receives the asking
 * sender and reports through AValid whether the value could be settled. The catalogue series and
 * angle lead to the bend action, the outreach and radius to the straight tube, and the end
 * matrices place the next segment. Other code reads the values through the interface getters or
 * through typed accessors, and both return the same stored pointers.
 */
#pragma once

#include "k40/stutzensegment/Tk40StutzenSegment.h"
#include "nlib/core/TNLObjectSuperValueT.h"

#include <QStringList>

namespace nlib {
// A forward declaration is enough for the action values, because the inline getters hand the
// pointer on without converting it.
class TNLActionSuperValue;
} // namespace nlib

namespace tdb40 {
// Both series types are incomplete in this header. Converting a pointer to one of them into its
// base class needs the full definition, so any function doing that must have its body in a source
// file that includes it.
class TSVBogenRadiusTyp;
class TSVBogenRadiusTypEnum;
} // namespace tdb40

namespace k40 {

class Tk40CalcBogen;
class Tk40CalcRohr;

/// The bend of a nozzle (slot 2): a straight tube from the previous segment, then a catalogue
/// bend of a radius series and an angle. The bend stands off (its outreach) far enough to
/// clear the pipe insulation, the manifold's insulation and the connection; the tube (only
/// above 3 mm) fills the target outreach up to the bend.
class Tk40BogenSegment : public Tk40StutzenSegment, public Ik40BogenSegment {
    NL_OBJECT(Tk40BogenSegment, Tk40StutzenSegment)
public:
    explicit Tk40BogenSegment(nlib::TNLCustomNode* parent = nullptr);

    QString GetShortName() const override { return QStringLiteral("Bogen"); }
    tdb40::Tk40StutzenSegmentTyp GetStutzenSegmentTyp() const override { return tdb40::Tk40StutzenSegmentTyp::Bogen; }

    // These three getters have no inline body, unlike the ones below: they return the base type
    // TNLSuperValue, and the conversion from the forward-declared series types does not compile
    // here.
    nlib::TNLSuperValue* GetSVBogenRadiusTypEnum() const override;
    nlib::TNLSuperValue* GetSVDefaultBogenRadiusTyp() const override;
    nlib::TNLSuperValue* GetSVBogenRadiusTyp() const override;
    nlib::TNLSVDouble* GetSVBogenWinkel() const override { return FSVBogenWinkel; }
    // The clearances for insulation, penetration and connection stay readable one by one beside
    // the overall minimum, so a caller can see which of them demands a large outreach.
    nlib::TNLSVDouble* GetSVMinAusladungDaemmung() const override { return FSVMinAusladungDaemmung; }
    nlib::TNLSVDouble* GetSVMinAusladungEindringung() const override { return FSVMinAusladungEindringung; }
    nlib::TNLSVDouble* GetSVMinAusladungAnschluss() const override { return FSVMinAusladungAnschluss; }
    nlib::TNLSVDouble* GetSVMinAusladung() const override { return FSVMinAusladung; }
    nlib::TNLSVDouble* GetSVSollAusladung() const override { return FSVSollAusladung; }
    nlib::TNLSVDouble* GetSVIstAusladung() const override { return FSVIstAusladung; }
    nlib::TNLSVDouble* GetSVBogenRadius() const override { return FSVBogenRadius; }
    nlib::TNLSVDouble* GetSVMinLaenge() const override { return FSVMinLaenge; }
    nlib::TNLSVDouble* GetSVRohrLaenge() const override { return FSVRohrLaenge; }
    nlib::TNLActionSuperValue* GetSVCalcBogen() const override { return FSVCalcBogen; }
    nlib::TNLActionSuperValue* GetSVCalcRohr() const override { return FSVCalcRohr; }
    tdb40::Tk40SVPosition3D* GetSVPositionC() const override { return FSVPositionC; }

    // From here on the accessors mirror the interface getters but keep the concrete type. Each
    // must return the same field as its GetSV twin, or callers of the interface and callers of the
    // class would see different values.
    tdb40::TSVBogenRadiusTypEnum* SVBogenRadiusTypEnum() const { return FSVBogenRadiusTypEnum; }
    tdb40::TSVBogenRadiusTyp* SVDefaultBogenRadiusTyp() const { return FSVDefaultBogenRadiusTyp; }
    tdb40::TSVBogenRadiusTyp* SVBogenRadiusTyp() const { return FSVBogenRadiusTyp; }
    nlib::TNLSVDouble* SVBogenWinkel() const { return FSVBogenWinkel; }
    nlib::TNLSVDouble* SVMinAusladungDaemmung() const { return FSVMinAusladungDaemmung; }
    nlib::TNLSVDouble* SVMinAusladungEindringung() const { return FSVMinAusladungEindringung; }
    nlib::TNLSVDouble* SVMinAusladungAnschluss() const { return FSVMinAusladungAnschluss; }
    nlib::TNLSVDouble* SVMinAusladung() const { return FSVMinAusladung; }
    nlib::TNLSVDouble* SVSollAusladung() const { return FSVSollAusladung; }
    nlib::TNLSVDouble* SVIstAusladung() const { return FSVIstAusladung; }
    nlib::TNLSVDouble* SVBogenRadius() const { return FSVBogenRadius; }
    nlib::TNLSVDouble* SVMinLaenge() const { return FSVMinLaenge; }
    nlib::TNLSVDouble* SVRohrLaenge() const { return FSVRohrLaenge; }
    nlib::TNLActionSuperValue* SVCalcBogen() const { return FSVCalcBogen; }
    nlib::TNLActionSuperValue* SVCalcRohr() const { return FSVCalcRohr; }
    tdb40::Tk40SVPosition3D* SVPositionC() const { return FSVPositionC; }

    /// False while the action value is not valid; the action when it is a bend (a tube).
    bool ValidGetCalcBogen(Tk40CalcBogen*& ACalcBogen) const;
    // The action arrives through the reference parameter, so look at the return value before using
    // the pointer.
    bool ValidGetCalcRohr(Tk40CalcRohr*& ACalcRohr) const;
    // These two short forms have no separate validity result. A validator that has to pass on "not
    // valid yet" should use the ValidGet forms above.
    Tk40CalcBogen* CalcBogen() const;
    Tk40CalcRohr* CalcRohr() const;

    /// The series names offered, for the inspector.
    void RTTI_Lookup_SVBogenRadiusTyp(QStringList& AList);

    // The seven validators from here on are new virtuals, so a derived segment can replace the
    // rule for one value and keep the others. An override must keep the signature and has to
    // report through AValid.
    virtual void ValidateBogenRadiusTyp(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateBogenWinkel(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateMinAusladungDaemmung(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateMinAusladungEindringung(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateMinAusladungAnschluss(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateMinAusladung(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateSollAusladung(nlib::TNLSuperValue* ASender, bool& AValid);

    // The values behind this group of overrides have no field in this class; they are inherited,
    // and only the way they are worked out is specific to the bend.
    void ValidateDurchmA(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateWandstA(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIstLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The previous end B turned about Z by the bend mode; the identity without bend mode.
    void ValidateMatrixA(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// T(-R, 0, 0) x RotY(angle) x T(R, 0, 0) x T(0, 0, outreach - R) x end A.
    void ValidateMatrixB(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateLichtesVolumen(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateAussenFlaeche(nlib::TNLSuperValue* ASender, bool& AValid) override;
    nlib::TNLGraphicGroup* MakeSegmentGraphic(nlib::TNLSight ASight, nlib::TNLSight ASegmentSight) override;
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AData) override;
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler) override;

private:
    // The private validators are not virtual. A derived class cannot replace them and can
    // influence their results only through the values they read.
    void ValidateBogenRadiusTypEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    // The default series is a value of its own beside the chosen one. Only the validator of the
    // chosen series is virtual, so a derived segment can alter the choice but not the way the
    // default is found.
    void ValidateDefaultBogenRadiusTyp(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateIstAusladung(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateBogenRadius(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateMinLaenge(nlib::TNLSuperValue* ASender, bool& AValid);
    // In the matrix of end B the straight run from end A to the start of the arc is outreach minus
    // bend radius. An outreach of 250 mm with a radius of 100 mm leaves 150 mm, while a remaining
    // tube of 3 mm or less is left out.
    void ValidateRohrLaenge(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateCalcBogen(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateCalcRohr(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidatePositionC(nlib::TNLSuperValue* ASender, bool& AValid);
    /// The length of the reducer before the bend; false while the nozzle cannot tell.
    bool ValidGetPreReduzierLaenge(nlib::TNLSuperValue* ASender, double& ALaenge);

    // No field has an initialiser here, so the constructor must set every pointer before one of
    // the inline accessors is called.
    tdb40::TSVBogenRadiusTypEnum* FSVBogenRadiusTypEnum;
    tdb40::TSVBogenRadiusTyp* FSVDefaultBogenRadiusTyp;
    tdb40::TSVBogenRadiusTyp* FSVBogenRadiusTyp;
    nlib::TNLSVDouble* FSVBogenWinkel;
    nlib::TNLSVDouble* FSVMinAusladungDaemmung;
    nlib::TNLSVDouble* FSVMinAusladungEindringung;
    nlib::TNLSVDouble* FSVMinAusladungAnschluss;
    nlib::TNLSVDouble* FSVMinAusladung;
    nlib::TNLSVDouble* FSVSollAusladung;
    nlib::TNLSVDouble* FSVIstAusladung;
    // The radius is also the distance from the tube axis to the turning point in the matrix of end
    // B, which shifts by R along X, turns about Y and shifts back. With an angle of 0 the two
    // shifts cancel, and end B is simply end A moved along Z by outreach minus R.
    nlib::TNLSVDouble* FSVBogenRadius;
    nlib::TNLSVDouble* FSVMinLaenge;
    nlib::TNLSVDouble* FSVRohrLaenge;
    nlib::TNLActionSuperValue* FSVCalcBogen;
    nlib::TNLActionSuperValue* FSVCalcRohr;
    tdb40::Tk40SVPosition3D* FSVPositionC;
};

using TSVBogenSegment = nlib::TNLObjectSuperValueT<Tk40BogenSegment>;

void RegisterTypesOfTk40BogenSegment();

} // namespace k40
