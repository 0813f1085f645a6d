#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLLink.h"
#include "nlib/core/TNLLinkListNode.h"
#include "nlib/math/TSIValue.h"

#include <QString>

namespace tdb40 {

/// A machine that lives in a machine list: a linkable object of segment 140, named by its
/// stored name, without children.
class TTDB40Maschine : public nlib::TNLCustomNode {
    NL_OBJECT(TTDB40Maschine, nlib::TNLCustomNode)
public:
    using nlib::TNLCustomNode::TNLCustomNode;

    uint16_t GetSegmentID() const override { return 140; }
};

/// A list of machines held by the database document in segment 140; the list stores their
/// links. Clear (of the link-list node) deletes every item from the last to the first without
/// asking CanDelete: an item still linked elsewhere only loses this list's reference.
template<class T>
class TTDB40MaschineList : public nlib::TNLLinkListNode<T> {
    NL_TEMPLATE_OBJECT(TTDB40MaschineList, nlib::TNLLinkListNode<T>)
public:
    using nlib::TNLLinkListNode<T>::TNLLinkListNode;

    uint16_t GetSegmentID() const override { return 140; }
};

/// One saw: the largest workpiece it takes, its kerf, its feed speed and the stroke of an
/// automatic feeding device (0 for a saw fed by hand).
class TTDB40Saege : public TTDB40Maschine {
    NL_OBJECT(TTDB40Saege, TTDB40Maschine)
public:
    using TTDB40Maschine::TTDB40Maschine;

    double MaxWerkstueckHoehe() const { return m_maxWerkstueckHoehe; }
    void SetMaxWerkstueckHoehe(double v) { m_maxWerkstueckHoehe = v; }
    double MaxWerkstueckBreite() const { return m_maxWerkstueckBreite; }
    void SetMaxWerkstueckBreite(double v) { m_maxWerkstueckBreite = v; }
    double Schnittbreite() const { return m_schnittbreite; }
    void SetSchnittbreite(double v) { m_schnittbreite = v; }
    nlib::TSIValue Vorschubgeschwindigkeit() const { return m_vorschubgeschwindigkeit; }
    void SetVorschubgeschwindigkeit(const nlib::TSIValue& v) { m_vorschubgeschwindigkeit = v; }
    double MaxHubLaenge() const { return m_maxHubLaenge; }
    void SetMaxHubLaenge(double v) { m_maxHubLaenge = v; }

    /// Whether a workpiece fits in either orientation: the larger side against the larger
    /// limit, the smaller against the smaller; plain comparisons, equal sizes fit.
    bool CheckDimensions(double breite, double hoehe) const;

private:
    double m_maxWerkstueckHoehe = 0;
    double m_maxWerkstueckBreite = 0;
    double m_schnittbreite = 0;
    nlib::TSIValue m_vorschubgeschwindigkeit;
    double m_maxHubLaenge = 0;
};

using TTDB40SaegeLink = nlib::TNLLink<TTDB40Saege>;

/// The saw list "Sägen" with the standard kerf that the material lists add to sawn parts.
class TTDB40SaegeList : public TTDB40MaschineList<TTDB40Saege> {
    NL_OBJECT(TTDB40SaegeList, TTDB40MaschineList<TTDB40Saege>)
public:
    using TTDB40MaschineList<TTDB40Saege>::TTDB40MaschineList;

    QString GetName() override { return QStringLiteral("Sägen"); }
    double StandardSchnittbreite() const { return m_standardSchnittbreite; }
    void SetStandardSchnittbreite(double v) { m_standardSchnittbreite = v; }
    /// The first saw in list order that takes the workpiece; none when none does.
    TTDB40Saege* Find(double breite, double hoehe) const;

private:
    double m_standardSchnittbreite = 0;
};

/// One hoist: the largest load (kg) and the longest piece (mm, 0: no limit) it lifts.
class TTDB40Hebezeug : public TTDB40Maschine {
    NL_OBJECT(TTDB40Hebezeug, TTDB40Maschine)
public:
    using TTDB40Maschine::TTDB40Maschine;

    double MaxHublast() const { return m_maxHublast; }
    void SetMaxHublast(double v) { m_maxHublast = v; }
    double MaxLaenge() const { return m_maxLaenge; }
    void SetMaxLaenge(double v) { m_maxLaenge = v; }

    /// Whether the hoist lifts the load; a MaxLaenge within 1e-12 of 0 limits no length.
    bool Compare(double hublast, double laenge) const;

private:
    double m_maxHublast = 0;
    double m_maxLaenge = 0;
};

using TTDB40HebezeugLink = nlib::TNLLink<TTDB40Hebezeug>;

/// The hoist list "Hebezeuge".
class TTDB40HebezeugList : public TTDB40MaschineList<TTDB40Hebezeug> {
    NL_OBJECT(TTDB40HebezeugList, TTDB40MaschineList<TTDB40Hebezeug>)
public:
    using TTDB40MaschineList<TTDB40Hebezeug>::TTDB40MaschineList;

    QString GetName() override { return QStringLiteral("Hebezeuge"); }
    /// The first hoist in list order that lifts the load; none when none does.
    TTDB40Hebezeug* Find(double hublast, double laenge) const;
};

void RegisterTypesOfTDB40Maschine();

} // namespace tdb40
