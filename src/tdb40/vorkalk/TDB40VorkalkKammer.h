/*
 * Holds the times for assembling a chamber as a tree of nodes. The step at the top has three
 * children: the providing group, the passage node and the console group, and both groups lead on
 * to the nodes that carry the times. Times that vary over an interval sit in nodes with a common
 * base, which forwards its child queries to one helper; fixed times are plain values with a getter
 * and a setter. Review records belong to the nodes that carry times, not to the groups or the
 * step. Callers go down either by index or by the typed getters.
 */
#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLOwned.h"
#include "nlib/math/TSIValue.h"
#include "tdb40/TDB40Func.h"
#include "tdb40/vorkalk/TDB40VorkalkArbeitsgang.h"

namespace tdb40 {

/// A node of sampled functions: the interval at child 0, the functions after it, all kept in
/// the subclass's stored fields (with its review record, so that the stored order is the
/// subclass's own).
class TTDB40VKFuncNode : public nlib::TNLCustomNode, public TTDB40VKReviewed, public ITDB40MathFuncGrp {
    NL_OBJECT(TTDB40VKFuncNode, nlib::TNLCustomNode)
public:
    using nlib::TNLCustomNode::TNLCustomNode;

    // Both interfaces answer from the same m_children: a tree walk through GetCount and GetItem
    // meets the same nodes as a calculation through GetInterval and GetFunc. A subclass that
    // overrode only one side would make the two views differ.
    int32_t GetCount() const override { return m_children.GetCount(); }
    nlib::TNLCustomNode* GetItem(int32_t index) const override { return m_children.GetItem(index); }
    TTDB40Interval* GetInterval() override { return m_children.GetInterval(); }
    int32_t GetFuncCount() override { return m_children.GetFuncCount(); }
    TTDB40ApproximationFunc* GetFunc(int32_t index) override { return m_children.GetFunc(index); }

protected:
    // The default initializer also runs under the inherited constructors. At that moment the
    // fields of the subclass are not yet initialised, so `this` may be kept here but not searched
    // for children.
    TTDB40MathFuncChildren m_children{this};
};



/// Providing one distributor kind: times over its length, named by Setup.
class TTDB40VKKammerBereitstellen : public TTDB40VKFuncNode {
    NL_OBJECT(TTDB40VKKammerBereitstellen, TTDB40VKFuncNode)
public:
    explicit TTDB40VKKammerBereitstellen(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40VKKammerBereitstellen() override;
    // GetReview answers through the TTDB40VKReviewed interface, Review on the class itself; both
    // hand out the one record held in m_review.
    nlib::TNLReview* GetReview() const override { return m_review; }
    nlib::TNLReview* Review() const { return m_review; }
    // There is no GetName override here, unlike in the passage node: one class serves all seven
    // kinds, so a fixed text could not tell them apart.
    void Setup() override;
    TTDB40Interval* Interval() const { return m_interval; }
    TTDB40ApproximationFunc* Ruestzeit() const { return m_ruestzeit; }
    TTDB40ApproximationFunc* ZeitProLfm() const { return m_zeitProLfm; }

private:
    nlib::TNLOwned<nlib::TNLReview> m_review;
    // These pointers have no initializer, so a constructor must set them before a child query can
    // reach them. The getters hand out these same objects, not copies, so a change made through
    // Ruestzeit() is a change to the stored function.
    TTDB40Interval* m_interval;
    TTDB40ApproximationFunc* m_ruestzeit;
    TTDB40ApproximationFunc* m_zeitProLfm;
};

/// "Bereitstellen": one providing node per distributor and separator kind, named by Setup.
class TTDB40VKKammerBereitstellenGrp : public nlib::TNLCustomNode {
    NL_OBJECT(TTDB40VKKammerBereitstellenGrp, nlib::TNLCustomNode)
public:
    // Sizes both the child count and kFields. An eighth kind needs this raised together with a new
    // field, a getter and a table entry; an entry left out would be a null member pointer at the
    // end of the table.
    static constexpr int32_t kCount = 7;
    explicit TTDB40VKKammerBereitstellenGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40VKKammerBereitstellenGrp() override;

    QString GetName() override { return QStringLiteral("Bereitstellen"); }
    int32_t GetCount() const override { return kCount; }
    // GetCount promises the indexes 0 to 6, whatever has been set up below them.
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    void Setup() override;
    TTDB40VKKammerBereitstellen* Einkammer() const { return m_einkammer; }
    TTDB40VKKammerBereitstellen* Rundrohr() const { return m_rundrohr; }
    TTDB40VKKammerBereitstellen* Doppelkammer() const { return m_doppelkammer; }
    TTDB40VKKammerBereitstellen* TypQ() const { return m_typQ; }
    TTDB40VKKammerBereitstellen* RundrohrQ() const { return m_rundrohrQ; }
    TTDB40VKKammerBereitstellen* HYSVierkant() const { return m_hysVierkant; }
    TTDB40VKKammerBereitstellen* HYSRund() const { return m_hysRund; }

private:
    // A pointer to member names a field without naming an object, so one static table serves every
    // group; entry i is read as this->*kFields[i].
    static TTDB40VKKammerBereitstellen* TTDB40VKKammerBereitstellenGrp::* const kFields[kCount];
    TTDB40VKKammerBereitstellen* m_einkammer;
    TTDB40VKKammerBereitstellen* m_rundrohr;
    TTDB40VKKammerBereitstellen* m_doppelkammer;
    TTDB40VKKammerBereitstellen* m_typQ;
    TTDB40VKKammerBereitstellen* m_rundrohrQ;
    TTDB40VKKammerBereitstellen* m_hysVierkant;
    TTDB40VKKammerBereitstellen* m_hysRund;
};

/// "Durchführung": times per nozzle passed through the chamber, named by the constructor.
class TTDB40VKKammerDurchfuehrung : public TTDB40VKFuncNode {
    NL_OBJECT(TTDB40VKKammerDurchfuehrung, TTDB40VKFuncNode)
public:
    explicit TTDB40VKKammerDurchfuehrung(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40VKKammerDurchfuehrung() override;
    nlib::TNLReview* GetReview() const override { return m_review; }
    nlib::TNLReview* Review() const { return m_review; }
    // The text is fixed, so a name stored on the node does not show through GetName.
    QString GetName() override { return QStringLiteral("Durchführung"); }
    nlib::TSIValue Verputzen() const { return m_verputzen; }
    void SetVerputzen(const nlib::TSIValue& v) { m_verputzen = v; }
    nlib::TSIValue Heften() const { return m_heften; }
    void SetHeften(const nlib::TSIValue& v) { m_heften = v; }
    TTDB40Interval* Interval() const { return m_interval; }
    TTDB40ApproximationFunc* Ruestzeit() const { return m_ruestzeit; }
    TTDB40ApproximationFunc* Ueberlappung() const { return m_ueberlappung; }

private:
    nlib::TNLOwned<nlib::TNLReview> m_review;
    // Cleaning and tacking are single values beside the function group. They are not nodes, so a
    // walk over the children does not meet them; only their getters and setters reach them.
    nlib::TSIValue m_verputzen;
    nlib::TSIValue m_heften;
    TTDB40Interval* m_interval;
    TTDB40ApproximationFunc* m_ruestzeit;
    TTDB40ApproximationFunc* m_ueberlappung;
};

/// "Konsolen": times per console part.
class TTDB40VKKammerKonsoleStandard : public nlib::TNLCustomNode, public TTDB40VKReviewed {
    NL_OBJECT(TTDB40VKKammerKonsoleStandard, nlib::TNLCustomNode)
public:
    explicit TTDB40VKKammerKonsoleStandard(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40VKKammerKonsoleStandard() override;
    QString GetName() override { return QStringLiteral("Konsolen"); }
    nlib::TNLReview* GetReview() const override { return m_review; }
    nlib::TNLReview* Review() const { return m_review; }
    nlib::TSIValue Konsolenschuh() const { return m_konsolenschuh; }
    void SetKonsolenschuh(const nlib::TSIValue& v) { m_konsolenschuh = v; }
    nlib::TSIValue Konsolentopf() const { return m_konsolentopf; }
    void SetKonsolentopf(const nlib::TSIValue& v) { m_konsolentopf = v; }
    nlib::TSIValue RundrohrAufnahme() const { return m_rundrohrAufnahme; }
    void SetRundrohrAufnahme(const nlib::TSIValue& v) { m_rundrohrAufnahme = v; }

private:
    nlib::TNLOwned<nlib::TNLReview> m_review;
    // Three plain values with no interval to vary over, so the class derives straight from
    // TNLCustomNode and adds no child access of its own.
    nlib::TSIValue m_konsolenschuh;
    nlib::TSIValue m_konsolentopf;
    nlib::TSIValue m_rundrohrAufnahme;
};

/// "Sonderkonsolen": the set-up time per section.
class TTDB40VKKammerKonsoleSonder : public nlib::TNLCustomNode, public TTDB40VKReviewed {
    NL_OBJECT(TTDB40VKKammerKonsoleSonder, nlib::TNLCustomNode)
public:
    explicit TTDB40VKKammerKonsoleSonder(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40VKKammerKonsoleSonder() override;
    QString GetName() override { return QStringLiteral("Sonderkonsolen"); }
    nlib::TNLReview* GetReview() const override { return m_review; }
    nlib::TNLReview* Review() const { return m_review; }
    nlib::TSIValue RuestzeitProAbschnitt() const { return m_ruestzeitProAbschnitt; }
    void SetRuestzeitProAbschnitt(const nlib::TSIValue& v) { m_ruestzeitProAbschnitt = v; }

private:
    nlib::TNLOwned<nlib::TNLReview> m_review;
    // The sawing step has a field of the same name. The two are separate values on separate nodes,
    // and setting one leaves the other alone.
    nlib::TSIValue m_ruestzeitProAbschnitt;
};

/// "HYS": welding the stand of the round separators, named by Setup.
class TTDB40VKKammerKonsoleHYS : public TTDB40VKFuncNode {
    NL_OBJECT(TTDB40VKKammerKonsoleHYS, TTDB40VKFuncNode)
public:
    explicit TTDB40VKKammerKonsoleHYS(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40VKKammerKonsoleHYS() override;
    nlib::TNLReview* GetReview() const override { return m_review; }
    nlib::TNLReview* Review() const { return m_review; }
    QString GetName() override { return QStringLiteral("HYS"); }
    // GetName is fixed to "HYS", so nothing done in Setup changes the name this node itself
    // reports.
    void Setup() override;
    TTDB40Interval* Interval() const { return m_interval; }
    TTDB40ApproximationFunc* Schweissen() const { return m_schweissen; }

private:
    nlib::TNLOwned<nlib::TNLReview> m_review;
    TTDB40Interval* m_interval;
    // One function over the interval, where the providing and passage nodes have two. Code that
    // loops up to GetFuncCount instead of a fixed number copes with both.
    TTDB40ApproximationFunc* m_schweissen;
};

/// "Konsole": standard, special and separator consoles.
class TTDB40VKKammerKonsoleGrp : public nlib::TNLCustomNode {
    NL_OBJECT(TTDB40VKKammerKonsoleGrp, nlib::TNLCustomNode)
public:
    explicit TTDB40VKKammerKonsoleGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40VKKammerKonsoleGrp() override;
    QString GetName() override { return QStringLiteral("Konsole"); }
    // Must agree with the indexes GetItem answers and with the three fields below.
    int32_t GetCount() const override { return 3; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    TTDB40VKKammerKonsoleStandard* Standard() const { return m_standard; }
    TTDB40VKKammerKonsoleSonder* Sonder() const { return m_sonder; }
    TTDB40VKKammerKonsoleHYS* HYS() const { return m_hys; }

private:
    // The three are different classes, each with its own review record; the group has none, so a
    // record is reached through Standard, Sonder or HYS.
    TTDB40VKKammerKonsoleStandard* m_standard;
    TTDB40VKKammerKonsoleSonder* m_sonder;
    TTDB40VKKammerKonsoleHYS* m_hys;
};

/// Assembling the chamber: providing, passages and consoles.
class TTDB40VorkalkArbeitsgangKammerZusammenbauen : public TTDB40VorkalkArbeitsgang {
    NL_OBJECT(TTDB40VorkalkArbeitsgangKammerZusammenbauen, TTDB40VorkalkArbeitsgang)
public:
    explicit TTDB40VorkalkArbeitsgangKammerZusammenbauen(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40VorkalkArbeitsgangKammerZusammenbauen() override;
    // Lets code that holds only the base class tell which step it has, without a cast.
    TTDB40VorkalkArbeitsgangTyp GetArbeitsgangTyp() const override
    {
        return TTDB40VorkalkArbeitsgangTyp::KammerZusammenbauen;
    }
    int32_t GetCount() const override { return 3; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    TTDB40VKKammerBereitstellenGrp* KammerBereitstellenGrp() const { return m_kammerBereitstellenGrp; }
    TTDB40VKKammerDurchfuehrung* KammerDurchfuehrung() const { return m_kammerDurchfuehrung; }
    TTDB40VKKammerKonsoleGrp* KammerKonsoleGrp() const { return m_kammerKonsoleGrp; }

private:
    // The typed getters return these pointers directly, so code that needs one branch does not
    // depend on its child index.
    TTDB40VKKammerBereitstellenGrp* m_kammerBereitstellenGrp;
    TTDB40VKKammerDurchfuehrung* m_kammerDurchfuehrung;
    TTDB40VKKammerKonsoleGrp* m_kammerKonsoleGrp;
};

void RegisterTypesOfTDB40VorkalkKammer();

} // namespace tdb40
