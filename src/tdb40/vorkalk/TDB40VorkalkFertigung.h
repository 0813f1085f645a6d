/*
 * Declares the nodes that hold the planned times of several manufacturing steps, from seam welding
 * through outlet fitting, aligning and final inspection to painting. Each step hands out its parts
 * by index through GetCount and GetItem, so general code can walk the tree without knowing the
 * classes. Single times are TSIValue members with a getter and a setter, while times that vary are
 * approximation functions kept beside an interval. Code that holds only a base pointer tells the
 * steps apart by GetArbeitsgangTyp. The inline code stores and returns values and calculates
 * nothing.
 */
#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLOwned.h"
#include "nlib/math/TSIValue.h"
#include "tdb40/TDB40Func.h"
#include "tdb40/vorkalk/TDB40VKRuestzeitProDim.h"
#include "tdb40/vorkalk/TDB40VorkalkArbeitsgang.h"
#include "tdb40/vorkalk/TDB40VorkalkKammer.h"

namespace tdb40 {

/// The times of one longitudinal seam kind over the profile length, named by Setup.
class TTDB40VKLaengsnaht : public TTDB40VKFuncNode {
    // Doppelkammer and UProfil of the welding step are both objects of this class. Nothing inside
    // it says which seam kind it describes; that follows from the member that holds it.
    NL_OBJECT(TTDB40VKLaengsnaht, TTDB40VKFuncNode)
public:
    explicit TTDB40VKLaengsnaht(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40VKLaengsnaht() override;
    // GetReview is the virtual form for callers that know only the base class, Review the plain
    // accessor. Both return the object held by m_review, so the caller must not delete it.
    nlib::TNLReview* GetReview() const override { return m_review; }
    nlib::TNLReview* Review() const { return m_review; }
    void Setup() override;
    TTDB40Interval* Interval() const { return m_interval; }
    TTDB40ApproximationFunc* RuestzeitProProfil() const { return m_ruestzeitProProfil; }
    TTDB40ApproximationFunc* RuestzeitProNaht() const { return m_ruestzeitProNaht; }
    TTDB40ApproximationFunc* HeftenProLfm() const { return m_heftenProLfm; }
    TTDB40ApproximationFunc* ProfilDrehen() const { return m_profilDrehen; }

private:
    nlib::TNLOwned<nlib::TNLReview> m_review;
    // These are plain pointers without default initialisers, so they hold no usable value until
    // the constructor has set them. They also free nothing themselves when the node is destroyed.
    TTDB40Interval* m_interval;
    TTDB40ApproximationFunc* m_ruestzeitProProfil;
    TTDB40ApproximationFunc* m_ruestzeitProNaht;
    TTDB40ApproximationFunc* m_heftenProLfm;
    TTDB40ApproximationFunc* m_profilDrehen;
};

/// Welding the longitudinal seams of double chambers and U profiles.
class TTDB40VorkalkArbeitsgangLaengsnahtSchweissen : public TTDB40VorkalkArbeitsgang {
    NL_OBJECT(TTDB40VorkalkArbeitsgangLaengsnahtSchweissen, TTDB40VorkalkArbeitsgang)
public:
    explicit TTDB40VorkalkArbeitsgangLaengsnahtSchweissen(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40VorkalkArbeitsgangLaengsnahtSchweissen() override;
    TTDB40VorkalkArbeitsgangTyp GetArbeitsgangTyp() const override
    {
        return TTDB40VorkalkArbeitsgangTyp::LaengsnahtSchweissen;
    }
    // A walk over the children runs from index 0 to GetCount() - 1, here 0 and 1. The number is a
    // literal, so a further seam kind needs a change here as well as in GetItem.
    int32_t GetCount() const override { return 2; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    void Setup() override;
    TTDB40VKLaengsnaht* Doppelkammer() const { return m_doppelkammer; }
    TTDB40VKLaengsnaht* UProfil() const { return m_uProfil; }

private:
    TTDB40VKLaengsnaht* m_doppelkammer;
    TTDB40VKLaengsnaht* m_uProfil;
};

/// Fitting the outlets: the set-up time per section; the two subclasses add their set-up time
/// nodes.
class TTDB40VorkalkArbeitsgangAbgaengeAufsetzen : public TTDB40VorkalkArbeitsgang, public TTDB40VKReviewed {
    NL_OBJECT(TTDB40VorkalkArbeitsgangAbgaengeAufsetzen, TTDB40VorkalkArbeitsgang)
public:
    explicit TTDB40VorkalkArbeitsgangAbgaengeAufsetzen(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40VorkalkArbeitsgangAbgaengeAufsetzen() override;
    // The base class already answers with the machine type. The machine subclass relies on that
    // and does not override it, while the manual subclass does; changing this value would change
    // the type of the machine step.
    TTDB40VorkalkArbeitsgangTyp GetArbeitsgangTyp() const override
    {
        return TTDB40VorkalkArbeitsgangTyp::AbgaengeAufsetzenAuto;
    }
    nlib::TNLReview* GetReview() const override { return m_review; }
    nlib::TNLReview* Review() const { return m_review; }
    // The getter returns a copy, so altering the result leaves the node as it was. A new time has
    // to go back in through the setter.
    nlib::TSIValue RuestzeitProAbschnitt() const { return m_ruestzeitProAbschnitt; }
    void SetRuestzeitProAbschnitt(const nlib::TSIValue& v) { m_ruestzeitProAbschnitt = v; }
    /// None here; the set-up times of the outlets in the subclasses.
    virtual TTDB40VKRuestzeitStutzenAufsetzen* GetRuestzeitStutzen() const { return nullptr; }
    // Not virtual itself, but it calls the virtual getter, so a base pointer reaches the node of
    // the actual subclass. On a plain base object the result is null, and callers must allow for
    // that.
    TTDB40VKRuestzeitStutzenAufsetzen* RuestzeitStutzen() const { return GetRuestzeitStutzen(); }

private:
    nlib::TNLOwned<nlib::TNLReview> m_review;
    nlib::TSIValue m_ruestzeitProAbschnitt;
};

/// By hand: outlets, end caps and dished ends, named by Setup.
class TTDB40VorkalkArbeitsgangAbgaengeAufsetzenHand : public TTDB40VorkalkArbeitsgangAbgaengeAufsetzen {
    NL_OBJECT(TTDB40VorkalkArbeitsgangAbgaengeAufsetzenHand, TTDB40VorkalkArbeitsgangAbgaengeAufsetzen)
public:
    explicit TTDB40VorkalkArbeitsgangAbgaengeAufsetzenHand(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40VorkalkArbeitsgangAbgaengeAufsetzenHand() override;
    TTDB40VorkalkArbeitsgangTyp GetArbeitsgangTyp() const override
    {
        return TTDB40VorkalkArbeitsgangTyp::AbgaengeAufsetzenHand;
    }
    // The three children are the nodes for outlets, end caps and dished ends. The set-up time per
    // section inherited from the base is a value, not a node, and is not counted.
    int32_t GetCount() const override { return 3; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    void Setup() override;
    // The return type stays the base type although the member has the manual type. The implicit
    // upcast needs the full class definition at this point, so a forward declaration of the manual
    // type would not be enough.
    TTDB40VKRuestzeitStutzenAufsetzen* GetRuestzeitStutzen() const override { return m_ruestzeitStutzen; }
    TTDB40VKRuestzeitEndbodenAufsetzen* RuestzeitEndboden() const { return m_ruestzeitEndboden; }
    // End caps and dished ends share one node type, so the compiler does not notice if the two are
    // swapped. Only the member, and the name given in Setup, keep them apart.
    TTDB40VKRuestzeitEndbodenAufsetzen* RuestzeitKloepperboden() const { return m_ruestzeitKloepperboden; }

private:
    TTDB40VKRuestzeitStutzenAufsetzenHand* m_ruestzeitStutzen;
    TTDB40VKRuestzeitEndbodenAufsetzen* m_ruestzeitEndboden;
    TTDB40VKRuestzeitEndbodenAufsetzen* m_ruestzeitKloepperboden;
};

/// By machine: the outlets with the limits above which they are welded by hand.
class TTDB40VorkalkArbeitsgangAbgaengeAufsetzenAuto : public TTDB40VorkalkArbeitsgangAbgaengeAufsetzen {
    NL_OBJECT(TTDB40VorkalkArbeitsgangAbgaengeAufsetzenAuto, TTDB40VorkalkArbeitsgangAbgaengeAufsetzen)
public:
    explicit TTDB40VorkalkArbeitsgangAbgaengeAufsetzenAuto(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40VorkalkArbeitsgangAbgaengeAufsetzenAuto() override;
    // Only the outlet node counts as a child. The three limits below are plain values, so a walk
    // through GetItem does not meet them and they must be read through their own accessors.
    int32_t GetCount() const override { return 1; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    void Setup() override;
    TTDB40VKRuestzeitStutzenAufsetzen* GetRuestzeitStutzen() const override { return m_ruestzeitStutzen; }
    int32_t MaxKammerDim() const { return m_maxKammerDim; }
    void SetMaxKammerDim(int32_t v) { m_maxKammerDim = v; }
    int32_t MaxStutzenDim() const { return m_maxStutzenDim; }
    void SetMaxStutzenDim(int32_t v) { m_maxStutzenDim = v; }
    double MaxGesamtHoehe() const { return m_maxGesamtHoehe; }
    void SetMaxGesamtHoehe(double v) { m_maxGesamtHoehe = v; }

private:
    // Held by TNLOwned, whereas the manual step keeps its child nodes in plain pointers. Code
    // moved between the two classes has to respect that difference in ownership.
    nlib::TNLOwned<TTDB40VKRuestzeitStutzenAufsetzenAuto> m_ruestzeitStutzen;
    // The limits start at zero. Read as upper limits, zeros leave even the smallest positive
    // dimension above them, so they need real values before the step is used to choose between
    // machine and hand.
    int32_t m_maxKammerDim = 0;
    int32_t m_maxStutzenDim = 0;
    double m_maxGesamtHoehe = 0;
};

/// Aligning, pressure test and fettling: six times and two functions per nozzle, the
/// functions named by Setup.
class TTDB40VorkalkArbeitsgangAusrichtenAbpressenVerputzen : public TTDB40VorkalkArbeitsgang,
                                                            public TTDB40VKReviewed,
                                                            public ITDB40MathFuncGrp {
    // This step derives from the general step class and not from TTDB40VKFuncNode, so it has to
    // carry its own m_children and implement the function group interface itself.
    NL_OBJECT(TTDB40VorkalkArbeitsgangAusrichtenAbpressenVerputzen, TTDB40VorkalkArbeitsgang)
public:
    explicit TTDB40VorkalkArbeitsgangAusrichtenAbpressenVerputzen(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40VorkalkArbeitsgangAusrichtenAbpressenVerputzen() override;
    TTDB40VorkalkArbeitsgangTyp GetArbeitsgangTyp() const override
    {
        return TTDB40VorkalkArbeitsgangTyp::AusrichtenAbpressenVerputzen;
    }
    // Count and items both come from m_children, so they stay in step with each other without a
    // literal number. The six single times are values and do not appear among the children.
    int32_t GetCount() const override { return m_children.GetCount(); }
    nlib::TNLCustomNode* GetItem(int32_t index) const override { return m_children.GetItem(index); }
    void Setup() override;
    // These three forward to m_children, so code that handles function groups in general can treat
    // this step like any other group. They are not const, so they cannot be called through a const
    // pointer to the step.
    TTDB40Interval* GetInterval() override { return m_children.GetInterval(); }
    int32_t GetFuncCount() override { return m_children.GetFuncCount(); }
    TTDB40ApproximationFunc* GetFunc(int32_t index) override { return m_children.GetFunc(index); }

    nlib::TNLReview* GetReview() const override { return m_review; }
    nlib::TNLReview* Review() const { return m_review; }
    // Pressure test, aligning and fettling each have one set-up time of their own. The three
    // further fettling times tell apart the kinds of part worked on: outlet, end cap and dished
    // end.
    nlib::TSIValue AbpressenRuestzeit() const { return m_abpressenRuestzeit; }
    void SetAbpressenRuestzeit(const nlib::TSIValue& v) { m_abpressenRuestzeit = v; }
    nlib::TSIValue AusrichtenRuestzeit() const { return m_ausrichtenRuestzeit; }
    void SetAusrichtenRuestzeit(const nlib::TSIValue& v) { m_ausrichtenRuestzeit = v; }
    nlib::TSIValue VerputzenRuestzeit() const { return m_verputzenRuestzeit; }
    void SetVerputzenRuestzeit(const nlib::TSIValue& v) { m_verputzenRuestzeit = v; }
    nlib::TSIValue VerputzenStutzen() const { return m_verputzenStutzen; }
    void SetVerputzenStutzen(const nlib::TSIValue& v) { m_verputzenStutzen = v; }
    nlib::TSIValue VerputzenEndboden() const { return m_verputzenEndboden; }
    void SetVerputzenEndboden(const nlib::TSIValue& v) { m_verputzenEndboden = v; }
    nlib::TSIValue VerputzenKloepperboden() const { return m_verputzenKloepperboden; }
    void SetVerputzenKloepperboden(const nlib::TSIValue& v) { m_verputzenKloepperboden = v; }
    TTDB40Interval* Interval() const { return m_interval; }
    TTDB40ApproximationFunc* Abpressen() const { return m_abpressen; }
    TTDB40ApproximationFunc* Ausrichten() const { return m_ausrichten; }

private:
    // Declared before the other members, so it is constructed first and destroyed last. That order
    // lets the constructor's initialiser list use it to set the pointers further down. It receives
    // this while the step is still being built.
    TTDB40MathFuncChildren m_children{this};
    nlib::TNLOwned<nlib::TNLReview> m_review;
    nlib::TSIValue m_abpressenRuestzeit;
    nlib::TSIValue m_ausrichtenRuestzeit;
    nlib::TSIValue m_verputzenRuestzeit;
    nlib::TSIValue m_verputzenStutzen;
    nlib::TSIValue m_verputzenEndboden;
    nlib::TSIValue m_verputzenKloepperboden;
    TTDB40Interval* m_interval;
    TTDB40ApproximationFunc* m_abpressen;
    TTDB40ApproximationFunc* m_ausrichten;
};

/// "nachschneiden": re-cutting threads and sockets after galvanising, named by Setup.
class TTDB40VKEndkontrolleNachschneiden : public TTDB40VKFuncNode {
    NL_OBJECT(TTDB40VKEndkontrolleNachschneiden, TTDB40VKFuncNode)
public:
    explicit TTDB40VKEndkontrolleNachschneiden(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40VKEndkontrolleNachschneiden() override;
    // The name is a fixed literal, so a name assigned from outside does not show up in GetName.
    // Setup is still needed for the names of the interval and the two functions.
    QString GetName() override { return QStringLiteral("nachschneiden"); }
    nlib::TNLReview* GetReview() const override { return m_review; }
    nlib::TNLReview* Review() const { return m_review; }
    void Setup() override;
    TTDB40Interval* Interval() const { return m_interval; }
    TTDB40ApproximationFunc* Gewinde() const { return m_gewinde; }
    TTDB40ApproximationFunc* Muffe() const { return m_muffe; }

private:
    nlib::TNLOwned<nlib::TNLReview> m_review;
    TTDB40Interval* m_interval;
    TTDB40ApproximationFunc* m_gewinde;
    TTDB40ApproximationFunc* m_muffe;
};

/// "Verzinkt": the final inspection of galvanised distributors.
class TTDB40VKEndkontrolleVerzinken : public nlib::TNLCustomNode, public TTDB40VKReviewed {
    NL_OBJECT(TTDB40VKEndkontrolleVerzinken, nlib::TNLCustomNode)
public:
    explicit TTDB40VKEndkontrolleVerzinken(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40VKEndkontrolleVerzinken() override;
    QString GetName() override { return QStringLiteral("Verzinkt"); }
    int32_t GetCount() const override { return 1; }
    // Index 0 gives the re-cutting node and any other index, negative ones included, gives null.
    // The bound must agree with GetCount, which is 1.
    nlib::TNLCustomNode* GetItem(int32_t index) const override { return index == 0 ? m_nachschneiden : nullptr; }
    nlib::TNLReview* GetReview() const override { return m_review; }
    nlib::TNLReview* Review() const { return m_review; }
    nlib::TSIValue RuestzeitProAbschnitt() const { return m_ruestzeitProAbschnitt; }
    void SetRuestzeitProAbschnitt(const nlib::TSIValue& v) { m_ruestzeitProAbschnitt = v; }
    nlib::TSIValue EntleerungStopfenEindrehen() const { return m_entleerungStopfenEindrehen; }
    void SetEntleerungStopfenEindrehen(const nlib::TSIValue& v) { m_entleerungStopfenEindrehen = v; }
    TTDB40VKEndkontrolleNachschneiden* Nachschneiden() const { return m_nachschneiden; }

private:
    // A plain pointer here, unlike the TNLOwned reviews of most neighbouring classes, so the
    // member does not release the review by itself.
    nlib::TNLReview* m_review;
    nlib::TSIValue m_ruestzeitProAbschnitt;
    nlib::TSIValue m_entleerungStopfenEindrehen;
    TTDB40VKEndkontrolleNachschneiden* m_nachschneiden;
};

/// The final inspection base: adds nothing.
class TTDB40VorkalkArbeitsgangEndkontrolle : public TTDB40VorkalkArbeitsgang {
    // The constructors are inherited and no step type is set at this level. A concrete inspection
    // supplies its own GetArbeitsgangTyp, as the steel one below does with Endkontrolle.
    NL_OBJECT(TTDB40VorkalkArbeitsgangEndkontrolle, TTDB40VorkalkArbeitsgang)
public:
    using TTDB40VorkalkArbeitsgang::TTDB40VorkalkArbeitsgang;
};

/// The final inspection of steel distributors.
class TTDB40VorkalkArbeitsgangEndkontrolleStahl : public TTDB40VorkalkArbeitsgangEndkontrolle {
    NL_OBJECT(TTDB40VorkalkArbeitsgangEndkontrolleStahl, TTDB40VorkalkArbeitsgangEndkontrolle)
public:
    explicit TTDB40VorkalkArbeitsgangEndkontrolleStahl(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40VorkalkArbeitsgangEndkontrolleStahl() override;
    TTDB40VorkalkArbeitsgangTyp GetArbeitsgangTyp() const override { return TTDB40VorkalkArbeitsgangTyp::Endkontrolle; }
    int32_t GetCount() const override { return 1; }
    // Get() takes the plain pointer out of the owner, so the conditional yields either the node or
    // null. Ownership stays with m_verzinkt.
    nlib::TNLCustomNode* GetItem(int32_t index) const override { return index == 0 ? m_verzinkt.Get() : nullptr; }
    TTDB40VKEndkontrolleVerzinken* Verzinkt() const { return m_verzinkt; }

private:
    nlib::TNLOwned<TTDB40VKEndkontrolleVerzinken> m_verzinkt;
};

/// One kind of painting: mixing time and painting time per square metre; stored name.
class TTDB40VKLackieren : public nlib::TNLCustomNode, public TTDB40VKReviewed {
    // There is no GetName override, so the class does not know which kind of painting it
    // describes. The painting step names its three objects in its own Setup.
    NL_OBJECT(TTDB40VKLackieren, nlib::TNLCustomNode)
public:
    explicit TTDB40VKLackieren(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40VKLackieren() override;
    nlib::TNLReview* GetReview() const override { return m_review; }
    nlib::TNLReview* Review() const { return m_review; }
    nlib::TSIValue Ruestzeit() const { return m_ruestzeit; }
    void SetRuestzeit(const nlib::TSIValue& v) { m_ruestzeit = v; }
    // This is the time that grows with the painted area, while Ruestzeit is the mixing time. They
    // must not be added before this one has been multiplied by the square metres.
    nlib::TSIValue Lackieren() const { return m_lackieren; }
    void SetLackieren(const nlib::TSIValue& v) { m_lackieren = v; }

private:
    nlib::TNLOwned<nlib::TNLReview> m_review;
    nlib::TSIValue m_ruestzeit;
    nlib::TSIValue m_lackieren;
};

/// Painting: the set-up time per section and three kinds of painting, named by Setup.
class TTDB40VorkalkArbeitsgangLackieren : public TTDB40VorkalkArbeitsgang, public TTDB40VKReviewed {
    NL_OBJECT(TTDB40VorkalkArbeitsgangLackieren, TTDB40VorkalkArbeitsgang)
public:
    explicit TTDB40VorkalkArbeitsgangLackieren(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40VorkalkArbeitsgangLackieren() override;
    TTDB40VorkalkArbeitsgangTyp GetArbeitsgangTyp() const override { return TTDB40VorkalkArbeitsgangTyp::Lackieren; }
    // The children are the three kinds of painting. The set-up time per section exists once, on
    // the step itself, and so is not repeated in any of them.
    int32_t GetCount() const override { return 3; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    void Setup() override;
    nlib::TNLReview* GetReview() const override { return m_review; }
    nlib::TNLReview* Review() const { return m_review; }
    nlib::TSIValue RuestzeitProAbschnitt() const { return m_ruestzeitProAbschnitt; }
    void SetRuestzeitProAbschnitt(const nlib::TSIValue& v) { m_ruestzeitProAbschnitt = v; }
    TTDB40VKLackieren* Standard() const { return m_standard; }
    TTDB40VKLackieren* SandgBeschichtet() const { return m_sandgBeschichtet; }
    TTDB40VKLackieren* Hammerschlag() const { return m_hammerschlag; }

private:
    // The review and the three painting nodes are plain pointers without default values. The
    // constructor must set them all before GetItem or an accessor is called.
    nlib::TNLReview* m_review;
    nlib::TSIValue m_ruestzeitProAbschnitt;
    TTDB40VKLackieren* m_standard;
    TTDB40VKLackieren* m_sandgBeschichtet;
    TTDB40VKLackieren* m_hammerschlag;
};

// A free function, so that start-up code can request the registration of these types without
// naming the classes.
void RegisterTypesOfTDB40VorkalkFertigung();

} // namespace tdb40
