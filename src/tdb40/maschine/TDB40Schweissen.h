/*
 * Models the welding machines as one group that owns five fixed entries. Four of them, two manual
 * and two automatic, share the layer model: speeds per kind of seam, plus six wall limits from
 * which GetAnzahlLagen derives the number of layers. These four differ only in type and name, and
 * each holds its own set of values. The fifth, for longitudinal seams, derives directly from the
 * common base and holds positioning speed, dwell time and size limits instead. Setters store what
 * they are given without checking it.
 */
#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/math/TSIValue.h"

#include <QString>

namespace tdb40 {

/// A welding entry: a leaf node, not linkable.
class TTDB40Schweissen : public nlib::TNLNode {
    NL_OBJECT(TTDB40Schweissen, nlib::TNLNode)
public:
    using nlib::TNLNode::TNLNode;
};

/// The layer model: speeds of a single, a root and the cover seams, and the largest walls one
/// to six layers weld.
class TTDB40SchweissenLagen : public TTDB40Schweissen {
    // Names the class and its direct base, so it has to follow any change to the inheritance line
    // above.
    NL_OBJECT(TTDB40SchweissenLagen, TTDB40Schweissen)
public:
    using TTDB40Schweissen::TTDB40Schweissen;

    nlib::TSIValue GeschwEinzelnaht() const { return m_geschwEinzelnaht; }
    void SetGeschwEinzelnaht(const nlib::TSIValue& v) { m_geschwEinzelnaht = v; }
    nlib::TSIValue GeschwWurzelnaht() const { return m_geschwWurzelnaht; }
    void SetGeschwWurzelnaht(const nlib::TSIValue& v) { m_geschwWurzelnaht = v; }
    nlib::TSIValue GeschwDecknaht() const { return m_geschwDecknaht; }
    void SetGeschwDecknaht(const nlib::TSIValue& v) { m_geschwDecknaht = v; }
    /// The limit of 1 to 6 layers; 0 outside.
    double GetMaxWandstLage(int index) const;
    // Writes outside 1 to 6 have no effect. For GetAnzahlLagen to return the smallest sufficient
    // layer count, the limits must not decrease from 1 to 6; the setter does not enforce this.
    void SetMaxWandstLage(int index, double v);

    /// 1 plus each of the six limits the wall strictly exceeds, counted independently.
    int32_t GetAnzahlLagen(double wandst) const;

private:
    // Applies when a single layer is enough. From two layers on, the root speed is meant for the
    // first layer and the cover speed for all those above it: 3 layers are one root and two cover
    // seams.
    nlib::TSIValue m_geschwEinzelnaht;
    nlib::TSIValue m_geschwWurzelnaht;
    nlib::TSIValue m_geschwDecknaht;
    // Limits are shown in mm. Each is the thickest wall its number of layers still welds,
    // inclusive, because GetAnzahlLagen counts only walls that are strictly thicker.
    double m_maxWandstLage1 = 0;
    double m_maxWandstLage2 = 0;
    double m_maxWandstLage3 = 0;
    double m_maxWandstLage4 = 0;
    double m_maxWandstLage5 = 0;
    double m_maxWandstLage6 = 0;
};

// Groups the manual entries by type and adds neither values nor behaviour; the layer model is
// inherited unchanged.
class TTDB40SchweissenHand : public TTDB40SchweissenLagen {
    NL_OBJECT(TTDB40SchweissenHand, TTDB40SchweissenLagen)
public:
    using TTDB40SchweissenLagen::TTDB40SchweissenLagen;
};

class TTDB40SchweissenHandStahl : public TTDB40SchweissenHand {
    NL_OBJECT(TTDB40SchweissenHandStahl, TTDB40SchweissenHand)
public:
    using TTDB40SchweissenHand::TTDB40SchweissenHand;
    // The name is a fixed literal, so it identifies the entry by its class and not by stored data.
    QString GetName() override { return QStringLiteral("Hand Stahl"); }
};

// A separate class from the steel entry, so stainless steel keeps its own speeds and limits
// although the structure is identical.
class TTDB40SchweissenHandEdelstahl : public TTDB40SchweissenHand {
    NL_OBJECT(TTDB40SchweissenHandEdelstahl, TTDB40SchweissenHand)
public:
    using TTDB40SchweissenHand::TTDB40SchweissenHand;
    QString GetName() override { return QStringLiteral("Hand Edelstahl"); }
};

// Counterpart of the manual branch for automatic machines, likewise without additions to the layer
// model.
class TTDB40SchweissenAutomat : public TTDB40SchweissenLagen {
    NL_OBJECT(TTDB40SchweissenAutomat, TTDB40SchweissenLagen)
public:
    using TTDB40SchweissenLagen::TTDB40SchweissenLagen;
};

class TTDB40SchweissenAutomatStutzenAufsetzen : public TTDB40SchweissenAutomat {
    NL_OBJECT(TTDB40SchweissenAutomatStutzenAufsetzen, TTDB40SchweissenAutomat)
public:
    using TTDB40SchweissenAutomat::TTDB40SchweissenAutomat;
    QString GetName() override { return QStringLiteral("Stutzen Aufsetz Automat"); }
};

class TTDB40SchweissenAutomatRundschweiss : public TTDB40SchweissenAutomat {
    NL_OBJECT(TTDB40SchweissenAutomatRundschweiss, TTDB40SchweissenAutomat)
public:
    using TTDB40SchweissenAutomat::TTDB40SchweissenAutomat;
    QString GetName() override { return QStringLiteral("Rundschweißmaschine"); }
};

/// The longitudinal-seam welder. Its fields are stored in another order than the inspector
/// shows the properties; the stored order is the file's.
class TTDB40SchweissenLaengsnaht : public TTDB40Schweissen {
    NL_OBJECT(TTDB40SchweissenLaengsnaht, TTDB40Schweissen)
public:
    using TTDB40Schweissen::TTDB40Schweissen;

    QString GetName() override { return QStringLiteral("Längsnaht"); }
    nlib::TSIValue Verweilzeit() const { return m_verweilzeit; }
    void SetVerweilzeit(const nlib::TSIValue& v) { m_verweilzeit = v; }
    nlib::TSIValue GeschwPositionierfahrt() const { return m_geschwPositionierfahrt; }
    void SetGeschwPositionierfahrt(const nlib::TSIValue& v) { m_geschwPositionierfahrt = v; }
    double MaxLaenge() const { return m_maxLaenge; }
    void SetMaxLaenge(double v) { m_maxLaenge = v; }
    double MaxBreite() const { return m_maxBreite; }
    void SetMaxBreite(double v) { m_maxBreite = v; }
    double MaxHoehe() const { return m_maxHoehe; }
    void SetMaxHoehe(double v) { m_maxHoehe = v; }

private:
    // The members are declared in stored order, speed before dwell time, matching the field
    // registration.
    nlib::TSIValue m_geschwPositionierfahrt;
    // Waiting time that applies both before and after the run back to the starting point.
    nlib::TSIValue m_verweilzeit;
    // Largest workpiece in mm. The class only keeps these three limits and offers no fit test on
    // them, unlike the saw.
    double m_maxLaenge = 0;
    double m_maxBreite = 0;
    double m_maxHoehe = 0;
};

/// The welding machines "Schweißmaschinen": five fixed entries, owned.
class TTDB40SchweissenGrp : public nlib::TNLCustomNode {
    NL_OBJECT(TTDB40SchweissenGrp, nlib::TNLCustomNode)
public:
    // Creates all five entries at once, so the accessors return valid pointers from construction
    // until the destructor.
    explicit TTDB40SchweissenGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40SchweissenGrp() override;

    QString GetName() override { return QStringLiteral("Schweißmaschinen"); }
    // Must equal the number of cases in GetItem; a smaller value would hide the last entries from
    // anyone who iterates by count.
    int32_t GetCount() const override { return 5; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    // The pointers stay owned by the group: callers must not delete them or keep them beyond its
    // lifetime.
    TTDB40SchweissenHandStahl* HandStahl() const { return m_handStahl; }
    TTDB40SchweissenHandEdelstahl* HandEdelstahl() const { return m_handEdelstahl; }
    TTDB40SchweissenAutomatStutzenAufsetzen* StutzenAufsetzen() const { return m_stutzenAufsetzen; }
    TTDB40SchweissenAutomatRundschweiss* Rundschweiss() const { return m_rundschweiss; }
    TTDB40SchweissenLaengsnaht* Laengsnaht() const { return m_laengsnaht; }

private:
    // No default initialisers, because the constructor sets every pointer. The declaration order
    // is also the order in which the entries are created.
    TTDB40SchweissenHandStahl* m_handStahl;
    TTDB40SchweissenHandEdelstahl* m_handEdelstahl;
    TTDB40SchweissenAutomatStutzenAufsetzen* m_stutzenAufsetzen;
    TTDB40SchweissenAutomatRundschweiss* m_rundschweiss;
    TTDB40SchweissenLaengsnaht* m_laengsnaht;
};

void RegisterTypesOfTDB40Schweissen();

} // namespace tdb40
