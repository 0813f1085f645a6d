#pragma once

#include "k40/intf/Ik40AbschnKammerVerbindung.h"
#include "k40/intf/Ik40ArtikelHandler.h"
#include "nlib/core/NLib5Types.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLObjectSuperValueT.h"

namespace nlib {
class TNLGraphicGroup;
class TNLSuperValue;
class Tk40GraphicData3D;
} // namespace nlib

namespace tdb40 {
struct Tk40GraphicData2D;
}

namespace k40 {

class Ik40KammerVerbindung;
class Tk40KammerVerbindungPositionList;
class Tk40SVKammerVerbList;

/// The connections between the neighbouring chambers along one distributor section: one row
/// of connection points per pair, each point a copy of the connection part the distributor
/// keeps for the upper chamber of the pair, in the drawing, the 3-D model and the material.
class Tk40AbschnKammerVerbindung : public nlib::TNLCustomNode, public Ik40AbschnKammerVerbindung, public Ik40NodeArtikel {
    NL_OBJECT(Tk40AbschnKammerVerbindung, nlib::TNLCustomNode)
public:
    explicit Tk40AbschnKammerVerbindung(nlib::TNLCustomNode* parent = nullptr);

    QString GetName() override { return QStringLiteral("KammerVerbindung"); }
    /// The node holding the position lists (one child: the value's list, so the rows are
    /// validated and committed once).
    int32_t GetCount() const override { return 1; }
    nlib::TNLCustomNode* GetItem(int32_t AIndex) const override;

    Tk40SVKammerVerbList* GetSVKammerVerbList() const { return FSVKammerVerbList; }
    int32_t PositionListCount() const;
    Tk40KammerVerbindungPositionList* PositionList(int32_t AIndex) const;

    /// For the sights Above and Front: the connection part of each pair at each of its points,
    /// moved there (and to the pair's height from the front), added to the chamber group.
    void AddGraphic2D(nlib::TNLSight ASight, nlib::TNLGraphicGroup& AKammerGroup);
    /// The same into the chamber group of the section's drawing context (nothing without one).
    void MakeGraphic2D(tdb40::Tk40GraphicData2D& AGraphicData);
    /// "KammerVerbindung", inside it one assembly per pair and in that "Pos. 1", "Pos. 2" ...
    /// at the points, each holding the pair's connection part.
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AGraphicData);
    /// Each pair's connection part as often as it has points.
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler) override;

private:
    /// One position list per pair of chambers on manifolds with connected chambers, none
    /// elsewhere; added and removed at the end.
    void ValidateKammerVerbList(nlib::TNLSuperValue* ASender, bool& AValid);
    /// The pair's connection part; none (skipped) while it is missing or not valid.
    Ik40KammerVerbindung* KammerVerbindung(int32_t AIndex) const;

    Tk40SVKammerVerbList* FSVKammerVerbList;
};

/// Connected square chambers.
class Tk40AbschnKammerVerbindungVierkant : public Tk40AbschnKammerVerbindung {
    NL_OBJECT(Tk40AbschnKammerVerbindungVierkant, Tk40AbschnKammerVerbindung)
public:
    using Tk40AbschnKammerVerbindung::Tk40AbschnKammerVerbindung;
};

/// Connected round-tube chambers.
class Tk40AbschnKammerVerbindungRundrohr : public Tk40AbschnKammerVerbindung {
    NL_OBJECT(Tk40AbschnKammerVerbindungRundrohr, Tk40AbschnKammerVerbindung)
public:
    using Tk40AbschnKammerVerbindung::Tk40AbschnKammerVerbindung;
};

/// The value in which a distributor section holds its chamber connections.
class Tk40SVAbschnKammerVerbindung : public nlib::TNLObjectSuperValueT<Tk40AbschnKammerVerbindung> {
    NL_OBJECT(Tk40SVAbschnKammerVerbindung, nlib::TNLObjectSuperValueT<Tk40AbschnKammerVerbindung>)
public:
    using nlib::TNLObjectSuperValueT<Tk40AbschnKammerVerbindung>::TNLObjectSuperValueT;

    /// The section asks for its connection kind in every pass: the object it holds in the
    /// running update stays (with what was set in it), and asking for the committed class
    /// takes the committed object back, so one set from outside gives way in the same update.
    void SetObjectClass(const nlib::TypeInfo* objectClass) override;
};

void RegisterTypesOfTk40AbschnKammerVerbindung();

} // namespace k40
