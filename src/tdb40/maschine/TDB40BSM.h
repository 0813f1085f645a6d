/*
 * Models the settings of two cutting machines as a tree of nodes. A group holds the machines, a
 * machine holds a group of working areas and a group of torches, a torch holds material lists, and
 * a list holds one row per thickness. Generic code walks the tree through GetCount and GetItem,
 * while typed getters such as Stahl or Tisch reach the same children directly. The numeric
 * settings sit in plain double members that start at 0, and their inline setters store the value
 * as given. Construction order matters for the machines, because the kind of their groups depends
 * on a virtual call.
 */
#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLListNode.h"
#include "nlib/core/TNLOwned.h"
#include "tdb40/types/TDB40Types.h"

#include <QString>

// The flame and plasma cutting machines "BSM1" and "BSM2": a fixed tree made by the
// constructors; only the wall-thickness rows of the material lists are added and deleted.
// Nodes with children derive from TNLCustomNode (this library's TNLNode never has children).

namespace tdb40 {

/// The cutting data of one material thickness, named "%.2f mm" after it.
class TTDB40BSMWandst : public nlib::TNLNode {
    NL_OBJECT(TTDB40BSMWandst, nlib::TNLNode)
public:
    using nlib::TNLNode::TNLNode;

    // The name is worked out from the thickness, so it follows SetWandst without being stored.
    // 12.5 reads "12.50 mm" and a fresh row reads "0.00 mm". Two decimals are kept, so 10.001 and
    // 10.004 both read "10.00 mm"; compare Wandst, not the name, to tell such rows apart.
    QString GetName() override;
    double Wandst() const { return m_wandst; }
    // Writes the field and nothing else: the owning list is not told, so a row keeps its place
    // when its thickness changes, and a thickness that another row already has is accepted.
    void SetWandst(double v) { m_wandst = v; }
    double Schnittgeschw() const { return m_schnittgeschw; }
    void SetSchnittgeschw(double v) { m_schnittgeschw = v; }
    double KantenEinstechOffset() const { return m_kantenEinstechOffset; }
    void SetKantenEinstechOffset(double v) { m_kantenEinstechOffset = v; }
    double KantenMinAbstand() const { return m_kantenMinAbstand; }
    void SetKantenMinAbstand(double v) { m_kantenMinAbstand = v; }

private:
    double m_wandst = 0;
    double m_schnittgeschw = 0;
    double m_kantenEinstechOffset = 0;
    double m_kantenMinAbstand = 0;
};

// Adds no data to the base row. The separate type lets a plasma row be told from an oxy-fuel one
// by its class.
class TTDB40BSMWandstPlasma : public TTDB40BSMWandst {
    NL_OBJECT(TTDB40BSMWandstPlasma, TTDB40BSMWandst)
public:
    using TTDB40BSMWandst::TTDB40BSMWandst;
};

/// An oxy-fuel row with the preheat time in seconds (the property keeps its historic spelling).
class TTDB40BSMWandstAutogen : public TTDB40BSMWandst {
    NL_OBJECT(TTDB40BSMWandstAutogen, TTDB40BSMWandst)
public:
    using TTDB40BSMWandst::TTDB40BSMWandst;

    double Vorwaermzteit() const { return m_vorwaermzeit; }
    void SetVorwaermzteit(double v) { m_vorwaermzeit = v; }

private:
    double m_vorwaermzeit = 0;
};

/// The rows of one material, owned. The material type is not stored: it comes from the
/// constructor, so a loaded list keeps the type its torch gave it.
class TTDB40BSMWerkstoff : public nlib::TNLListNode<TTDB40BSMWandst> {
    // The macro takes this base because it has a single template argument. The preprocessor splits
    // macro arguments at commas, so a base with two template arguments would need an alias first.
    NL_OBJECT(TTDB40BSMWerkstoff, nlib::TNLListNode<TTDB40BSMWandst>)
public:
    // Leaves the material type at wsNone. As there is no setter, a list that is to stand for a
    // real material has to be made with the two-argument constructor.
    explicit TTDB40BSMWerkstoff(nlib::TNLCustomNode* parent = nullptr) : nlib::TNLListNode<TTDB40BSMWandst>(parent) {}
    TTDB40BSMWerkstoff(nlib::TNLCustomNode* parent, TWerkstoffTyp typ)
        : nlib::TNLListNode<TTDB40BSMWandst>(parent), m_werkstoffTyp(typ) {}

    TWerkstoffTyp WerkstoffTyp() const { return m_werkstoffTyp; }
    /// The display text of the material type.
    QString GetName() override;

private:
    // Set during construction and without a setter, so it holds for the life of the list. GetName
    // depends on it.
    TWerkstoffTyp m_werkstoffTyp = TWerkstoffTyp::wsNone;
};

class TTDB40BSMWerkstoffPlasma : public TTDB40BSMWerkstoff {
    NL_OBJECT(TTDB40BSMWerkstoffPlasma, TTDB40BSMWerkstoff)
public:
    using TTDB40BSMWerkstoff::TTDB40BSMWerkstoff;
    // The list's element type is the common TTDB40BSMWandst, which does not say whether a row is
    // for plasma or oxy-fuel. This override is where the list answers with a row class for new
    // children.
    const nlib::TypeInfo* DefaultChildClass() const override;
};

class TTDB40BSMWerkstoffAutogen : public TTDB40BSMWerkstoff {
    NL_OBJECT(TTDB40BSMWerkstoffAutogen, TTDB40BSMWerkstoff)
public:
    using TTDB40BSMWerkstoff::TTDB40BSMWerkstoff;
    // The choice matters more here than for plasma: Vorwaermzteit exists only in
    // TTDB40BSMWandstAutogen, so a row of another class has no place for the preheat time.
    const nlib::TypeInfo* DefaultChildClass() const override;
};

/// The values every torch has.
class TTDB40BSMBrenner : public nlib::TNLCustomNode {
    NL_OBJECT(TTDB40BSMBrenner, nlib::TNLCustomNode)
public:
    using nlib::TNLCustomNode::TNLCustomNode;

    double AnfahrtAbstand() const { return m_anfahrtAbstand; }
    void SetAnfahrtAbstand(double v) { m_anfahrtAbstand = v; }
    double AnfahrtRadius() const { return m_anfahrtRadius; }
    void SetAnfahrtRadius(double v) { m_anfahrtRadius = v; }
    double Ueberschnitt() const { return m_ueberschnitt; }
    void SetUeberschnitt(double v) { m_ueberschnitt = v; }

private:
    double m_anfahrtAbstand = 0;
    double m_anfahrtRadius = 0;
    double m_ueberschnitt = 0;
};

/// The plasma torch "Plasma": rows for steel and stainless steel.
class TTDB40BSMBrennerPlasma : public TTDB40BSMBrenner {
    NL_OBJECT(TTDB40BSMBrennerPlasma, TTDB40BSMBrenner)
public:
    // Written out instead of inherited, unlike in the base torch, because this class has child
    // lists to make.
    explicit TTDB40BSMBrennerPlasma(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40BSMBrennerPlasma() override;

    QString GetName() override { return QStringLiteral("Plasma"); }
    // A constant that must agree with GetItem: the valid indexes are 0 and 1. A further material
    // list means changing both, along with the constructor and destructor.
    int32_t GetCount() const override { return 2; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    TTDB40BSMWerkstoffPlasma* Stahl() const { return m_stahl; }
    TTDB40BSMWerkstoffPlasma* Edelstahl() const { return m_edelstahl; }
    double UeberschVorabsch() const { return m_ueberschVorabsch; }
    void SetUeberschVorabsch(double v) { m_ueberschVorabsch = v; }
    double GeschwReduzieren() const { return m_geschwReduzieren; }
    // Held as a double, not a bool. It and ReduzierteGeschw are independent members; setting one
    // leaves the other as it was.
    void SetGeschwReduzieren(double v) { m_geschwReduzieren = v; }
    double ReduzierteGeschw() const { return m_reduzierteGeschw; }
    void SetReduzierteGeschw(double v) { m_reduzierteGeschw = v; }

private:
    // Plain pointers without initializers, so the constructor must set both before a getter or
    // GetItem is used. They release nothing by themselves, unlike the TNLOwned member of the
    // Autogen torch.
    TTDB40BSMWerkstoffPlasma* m_stahl;
    TTDB40BSMWerkstoffPlasma* m_edelstahl;
    double m_ueberschVorabsch = 0;
    double m_geschwReduzieren = 0;
    double m_reduzierteGeschw = 0;
};

/// The oxy-fuel torch "Autogen": rows for steel.
class TTDB40BSMBrennerAutogen : public TTDB40BSMBrenner {
    NL_OBJECT(TTDB40BSMBrennerAutogen, TTDB40BSMBrenner)
public:
    explicit TTDB40BSMBrennerAutogen(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40BSMBrennerAutogen() override;

    QString GetName() override { return QStringLiteral("Autogen"); }
    int32_t GetCount() const override { return 1; }
    // Index 0 gives the steel list; 1 or -1 gives nullptr. Get() hands out a raw pointer while
    // m_stahl keeps the ownership, so callers must not delete the result.
    nlib::TNLCustomNode* GetItem(int32_t index) const override { return index == 0 ? m_stahl.Get() : nullptr; }
    TTDB40BSMWerkstoffAutogen* Stahl() const { return m_stahl; }

private:
    // As a member it is destroyed before the base class part of the torch, so the node base still
    // exists while the list goes away.
    nlib::TNLOwned<TTDB40BSMWerkstoffAutogen> m_stahl;
};

/// The torches "Brenner" of a machine; the base holds none.
class TTDB40BSMBrennerGrp : public nlib::TNLCustomNode {
    NL_OBJECT(TTDB40BSMBrennerGrp, nlib::TNLCustomNode)
public:
    using nlib::TNLCustomNode::TNLCustomNode;
    QString GetName() override { return QStringLiteral("Brenner"); }
};

class TTDB40BSMBrennerGrpBSM1 : public TTDB40BSMBrennerGrp {
    NL_OBJECT(TTDB40BSMBrennerGrpBSM1, TTDB40BSMBrennerGrp)
public:
    explicit TTDB40BSMBrennerGrpBSM1(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40BSMBrennerGrpBSM1() override;

    int32_t GetCount() const override { return 1; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override { return index == 0 ? m_plasma.Get() : nullptr; }
    // Relies on TNLOwned converting to a raw pointer by itself. GetItem calls Get() instead
    // because its conditional expression mixes the pointer with nullptr.
    TTDB40BSMBrennerPlasma* Plasma() const { return m_plasma; }

private:
    nlib::TNLOwned<TTDB40BSMBrennerPlasma> m_plasma;
};

class TTDB40BSMBrennerGrpBSM2 : public TTDB40BSMBrennerGrp {
    NL_OBJECT(TTDB40BSMBrennerGrpBSM2, TTDB40BSMBrennerGrp)
public:
    explicit TTDB40BSMBrennerGrpBSM2(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40BSMBrennerGrpBSM2() override;

    int32_t GetCount() const override { return 2; }
    // Must cover exactly the indexes 0 and 1 promised by GetCount. BSM1 has its plasma torch at
    // index 0, so do not carry an index from one machine to the other; use Plasma() for that
    // torch.
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    TTDB40BSMBrennerAutogen* Autogen() const { return m_autogen; }
    TTDB40BSMBrennerPlasma* Plasma() const { return m_plasma; }

private:
    TTDB40BSMBrennerAutogen* m_autogen;
    TTDB40BSMBrennerPlasma* m_plasma;
};

/// A working area, named by its group's Setup.
class TTDB40BSMArbeitsbereich : public nlib::TNLNode {
    NL_OBJECT(TTDB40BSMArbeitsbereich, nlib::TNLNode)
public:
    using nlib::TNLNode::TNLNode;

    double MaxBrennLaengeX() const { return m_maxBrennLaengeX; }
    void SetMaxBrennLaengeX(double v) { m_maxBrennLaengeX = v; }
    double MaxBrennLaengeY() const { return m_maxBrennLaengeY; }
    void SetMaxBrennLaengeY(double v) { m_maxBrennLaengeY = v; }
    double MaxProfilHoehe() const { return m_maxProfilHoehe; }
    void SetMaxProfilHoehe(double v) { m_maxProfilHoehe = v; }

private:
    double m_maxBrennLaengeX = 0;
    double m_maxBrennLaengeY = 0;
    double m_maxProfilHoehe = 0;
};

// An empty layer between the common area and the BSM1 table, giving areas of this machine a type
// of their own.
class TTDB40BSMArbeitsbereichBSM1 : public TTDB40BSMArbeitsbereich {
    NL_OBJECT(TTDB40BSMArbeitsbereichBSM1, TTDB40BSMArbeitsbereich)
public:
    using TTDB40BSMArbeitsbereich::TTDB40BSMArbeitsbereich;
};

// Also without data, but shared by two different kinds: the table and the turntables of BSM2 both
// derive from it.
class TTDB40BSMArbeitsbereichBSM2 : public TTDB40BSMArbeitsbereich {
    NL_OBJECT(TTDB40BSMArbeitsbereichBSM2, TTDB40BSMArbeitsbereich)
public:
    using TTDB40BSMArbeitsbereich::TTDB40BSMArbeitsbereich;
};

/// The table of BSM1: heights, measuring run and table times.
class TTDB40BSMArbeitsbereichBSM1Tisch : public TTDB40BSMArbeitsbereichBSM1 {
    NL_OBJECT(TTDB40BSMArbeitsbereichBSM1Tisch, TTDB40BSMArbeitsbereichBSM1)
public:
    using TTDB40BSMArbeitsbereichBSM1::TTDB40BSMArbeitsbereichBSM1;

    /// 0 HoeheAnschlaege, 1 HoeheUnterlage, 2 HoeheRost, 3 MinProfilLaengeMessfahrt,
    /// 4 DauerTischSenken, 5 DauerTischHeben, 6 DauerMessfahrt; 0 outside.
    double GetTischValue(int index) const;
    // The fields have no named accessors, so callers depend on the index numbers. Inserting a
    // value in the middle would shift the meaning of the later numbers for existing callers; a new
    // one belongs at 7.
    void SetTischValue(int index, double v);

private:
    // Declared in the order of the indexes: 0 is m_hoeheAnschlaege, 3 is
    // m_minProfilLaengeMessfahrt, 6 is m_dauerMessfahrt. GetTischValue(7) returns 0, which looks
    // the same as a stored 0, so a caller has to know the range.
    double m_hoeheAnschlaege = 0;
    double m_hoeheUnterlage = 0;
    double m_hoeheRost = 0;
    double m_minProfilLaengeMessfahrt = 0;
    double m_dauerTischSenken = 0;
    double m_dauerTischHeben = 0;
    double m_dauerMessfahrt = 0;
};

/// The table of BSM2: the heights of its three supports.
class TTDB40BSMArbeitsbereichBSM2Tisch : public TTDB40BSMArbeitsbereichBSM2 {
    NL_OBJECT(TTDB40BSMArbeitsbereichBSM2Tisch, TTDB40BSMArbeitsbereichBSM2)
public:
    using TTDB40BSMArbeitsbereichBSM2::TTDB40BSMArbeitsbereichBSM2;

    double HoeheProfilUnterlage() const { return m_hoeheProfilUnterlage; }
    void SetHoeheProfilUnterlage(double v) { m_hoeheProfilUnterlage = v; }
    double HoeheBlechUnterlage() const { return m_hoeheBlechUnterlage; }
    void SetHoeheBlechUnterlage(double v) { m_hoeheBlechUnterlage = v; }
    double HoeheKloeperbUnterlage() const { return m_hoeheKloeperbUnterlage; }
    void SetHoeheKloeperbUnterlage(double v) { m_hoeheKloeperbUnterlage = v; }

private:
    double m_hoeheProfilUnterlage = 0;
    double m_hoeheBlechUnterlage = 0;
    double m_hoeheKloeperbUnterlage = 0;
};

/// A turntable of BSM2.
class TTDB40BSMArbeitsbereichBSM2Drehtisch : public TTDB40BSMArbeitsbereichBSM2 {
    NL_OBJECT(TTDB40BSMArbeitsbereichBSM2Drehtisch, TTDB40BSMArbeitsbereichBSM2)
public:
    using TTDB40BSMArbeitsbereichBSM2::TTDB40BSMArbeitsbereichBSM2;

    double MinDurchm() const { return m_minDurchm; }
    // The two diameter limits are not compared with each other when set, so they can be written in
    // either order while values are loaded or edited.
    void SetMinDurchm(double v) { m_minDurchm = v; }
    double MaxDurchm() const { return m_maxDurchm; }
    void SetMaxDurchm(double v) { m_maxDurchm = v; }
    double MaxDrehzahl() const { return m_maxDrehzahl; }
    void SetMaxDrehzahl(double v) { m_maxDrehzahl = v; }

private:
    double m_minDurchm = 0;
    double m_maxDurchm = 0;
    double m_maxDrehzahl = 0;
};

/// The working areas "Arbeitsbereiche" of a machine; the base holds none.
class TTDB40BSMArbeitsbereichGrp : public nlib::TNLCustomNode {
    NL_OBJECT(TTDB40BSMArbeitsbereichGrp, nlib::TNLCustomNode)
public:
    using nlib::TNLCustomNode::TNLCustomNode;
    QString GetName() override { return QStringLiteral("Arbeitsbereiche"); }
};

class TTDB40BSMArbeitsbereichGrpBSM1 : public TTDB40BSMArbeitsbereichGrp {
    NL_OBJECT(TTDB40BSMArbeitsbereichGrpBSM1, TTDB40BSMArbeitsbereichGrp)
public:
    explicit TTDB40BSMArbeitsbereichGrpBSM1(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40BSMArbeitsbereichGrpBSM1() override;

    int32_t GetCount() const override { return 1; }
    // Works although the table is a TNLNode: the pointer converts to TNLCustomNode, which shows
    // that TNLNode derives from it.
    nlib::TNLCustomNode* GetItem(int32_t index) const override { return index == 0 ? m_tisch.Get() : nullptr; }
    TTDB40BSMArbeitsbereichBSM1Tisch* Tisch() const { return m_tisch; }
    /// The children first, then the table's name "Tisch" over any stored one.
    void Setup() override;

private:
    nlib::TNLOwned<TTDB40BSMArbeitsbereichBSM1Tisch> m_tisch;
};

class TTDB40BSMArbeitsbereichGrpBSM2 : public TTDB40BSMArbeitsbereichGrp {
    NL_OBJECT(TTDB40BSMArbeitsbereichGrpBSM2, TTDB40BSMArbeitsbereichGrp)
public:
    explicit TTDB40BSMArbeitsbereichGrpBSM2(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40BSMArbeitsbereichGrpBSM2() override;

    int32_t GetCount() const override { return 3; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    TTDB40BSMArbeitsbereichBSM2Tisch* Tisch() const { return m_tisch; }
    TTDB40BSMArbeitsbereichBSM2Drehtisch* Drehtisch1() const { return m_drehtisch1; }
    TTDB40BSMArbeitsbereichBSM2Drehtisch* Drehtisch2() const { return m_drehtisch2; }
    /// The children first, then "Tisch", "Drehtisch 1" and "Drehtisch 2" over any stored names.
    void Setup() override;

private:
    TTDB40BSMArbeitsbereichBSM2Tisch* m_tisch;
    // Both turntables have the same class. What tells them apart is their member, their position
    // in GetItem and the name given by Setup.
    TTDB40BSMArbeitsbereichBSM2Drehtisch* m_drehtisch1;
    TTDB40BSMArbeitsbereichBSM2Drehtisch* m_drehtisch2;
};

/// A cutting machine: its working areas and torches, made through CreateNode so that each
/// machine gets its own kinds, and its travel and speed limits.
class TTDB40BSMMaschine : public nlib::TNLCustomNode {
    NL_OBJECT(TTDB40BSMMaschine, nlib::TNLCustomNode)
public:
    /// With the groups of the base classes.
    explicit TTDB40BSMMaschine(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40BSMMaschine() override;

    int32_t GetCount() const override { return 2; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    // Typed as the base group, so code for either machine can use it. For the torches or areas of
    // a particular machine, go through that machine's own typed getter.
    TTDB40BSMArbeitsbereichGrp* ArbeitsbereichGrp() const { return m_arbeitsbereichGrp; }
    TTDB40BSMBrennerGrp* BrennerGrp() const { return m_brennerGrp; }

    double MaxVerfahrwegX() const { return m_maxVerfahrwegX; }
    void SetMaxVerfahrwegX(double v) { m_maxVerfahrwegX = v; }
    double MaxVerfahrwegY() const { return m_maxVerfahrwegY; }
    void SetMaxVerfahrwegY(double v) { m_maxVerfahrwegY = v; }
    double MaxGeschwX() const { return m_maxGeschwX; }
    void SetMaxGeschwX(double v) { m_maxGeschwX = v; }
    double MaxGeschwY() const { return m_maxGeschwY; }
    void SetMaxGeschwY(double v) { m_maxGeschwY = v; }
    double Sicherheitsabstand() const { return m_sicherheitsabstand; }
    void SetSicherheitsabstand(double v) { m_sicherheitsabstand = v; }

protected:
    // An empty tag whose sole use is to select the protected constructor. That one makes no
    // groups, so a derived machine does not first get base groups it would have to replace.
    struct TNoGroups {};
    /// For the machines that make their groups in their own constructor body, where CreateNode
    /// already answers their kinds.
    TTDB40BSMMaschine(nlib::TNLCustomNode* parent, TNoGroups) : nlib::TNLCustomNode(parent) {}
    // Belongs in the constructor body of the most derived machine. While a base constructor runs,
    // C++ resolves virtual calls to the base version, so a call from there would miss the derived
    // CreateNode and yield the base groups, which hold no children.
    void CreateGroups();

private:
    // The null start values are needed: the TNoGroups constructor does not touch these pointers,
    // and they stay null until CreateGroups has run.
    TTDB40BSMArbeitsbereichGrp* m_arbeitsbereichGrp = nullptr;
    TTDB40BSMBrennerGrp* m_brennerGrp = nullptr;
    double m_maxVerfahrwegX = 0;
    double m_maxVerfahrwegY = 0;
    double m_maxGeschwX = 0;
    double m_maxGeschwY = 0;
    double m_sicherheitsabstand = 0;
};

class TTDB40BSMMaschineBSM1 : public TTDB40BSMMaschine {
    NL_OBJECT(TTDB40BSMMaschineBSM1, TTDB40BSMMaschine)
public:
    explicit TTDB40BSMMaschineBSM1(nlib::TNLCustomNode* parent = nullptr);

    QString GetName() override { return QStringLiteral("BSM1"); }
    nlib::TNLCustomNode* CreateNode(const nlib::TypeInfo& cls) override;
    // Another view of the object that ArbeitsbereichGrp() returns; this class stores no pointer of
    // its own. It therefore counts on CreateNode having made the BSM1 kind of group. The same goes
    // for BrennerGrpBSM1.
    TTDB40BSMArbeitsbereichGrpBSM1* ArbeitsbereichGrpBSM1() const;
    TTDB40BSMBrennerGrpBSM1* BrennerGrpBSM1() const;
};

class TTDB40BSMMaschineBSM2 : public TTDB40BSMMaschine {
    NL_OBJECT(TTDB40BSMMaschineBSM2, TTDB40BSMMaschine)
public:
    explicit TTDB40BSMMaschineBSM2(nlib::TNLCustomNode* parent = nullptr);

    QString GetName() override { return QStringLiteral("BSM2"); }
    // Has to stay in step with the two getters below: if it makes a different group class, their
    // result no longer matches the object in the tree.
    nlib::TNLCustomNode* CreateNode(const nlib::TypeInfo& cls) override;
    TTDB40BSMArbeitsbereichGrpBSM2* ArbeitsbereichGrpBSM2() const;
    TTDB40BSMBrennerGrpBSM2* BrennerGrpBSM2() const;
};

/// The cutting machines "Brennschneid".
class TTDB40BSMGrp : public nlib::TNLCustomNode {
    NL_OBJECT(TTDB40BSMGrp, nlib::TNLCustomNode)
public:
    explicit TTDB40BSMGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40BSMGrp() override;

    QString GetName() override { return QStringLiteral("Brennschneid"); }
    int32_t GetCount() const override { return 2; }
    // Takes 0 and 1, in line with GetCount. Code that wants a particular machine is better served
    // by BSM1() or BSM2(), which do not depend on the order.
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    TTDB40BSMMaschineBSM1* BSM1() const { return m_bsm1; }
    TTDB40BSMMaschineBSM2* BSM2() const { return m_bsm2; }

private:
    // No initializers here either; the constructor has to make both machines, since the getters
    // return these pointers as they are.
    TTDB40BSMMaschineBSM1* m_bsm1;
    TTDB40BSMMaschineBSM2* m_bsm2;
};

// Takes no node, so it can be called before any part of the tree exists.
void RegisterTypesOfTDB40BSM();

} // namespace tdb40
