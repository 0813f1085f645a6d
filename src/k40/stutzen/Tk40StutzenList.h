#pragma once

#include "k40/intf/Ik40StutzenList.h"
#include "k40/stutzen/Tk40Stutzen.h"
#include "nlib/core/TNLListNode.h"

namespace k40 {

/// The owned nozzles of one kind on one section, in order. Its mode is the kind of list; the
/// nozzles it holds ask for it when they are made.
class Tk40StutzenList : public nlib::TNLListNode<Tk40Stutzen>, public virtual Ik40StutzenList {
    NL_OBJECT(Tk40StutzenList, nlib::TNLListNode<Tk40Stutzen>)
public:
    explicit Tk40StutzenList(nlib::TNLCustomNode* parent = nullptr) : nlib::TNLListNode<Tk40Stutzen>(parent) {}

    tdb40::Tk40StutzenListMode Mode() const { return FMode; }
    /// The product's application type; "FindParentIntf=nil" outside a product.
    tdb40::TApplicationTyp ApplTyp() const;
    int32_t GetSubClass(const nlib::TypeInfo& subClassType) const override;
    /// By mode: the rows' distance nozzle, the extra nozzle or the automatic nozzle.
    const nlib::TypeInfo* DefaultChildClass() const override;

    /// The nozzle at the index; EListError outside the list.
    Tk40Stutzen* GetListItem(int32_t AIndex) const { return static_cast<Tk40Stutzen*>(GetItem(AIndex)); }
    /// The number of nozzles.
    virtual int32_t GetStutzenCount() const { return GetCount(); }
    /// The number of nozzles whose valve segment found a valve.
    virtual int32_t GetArmaturCount() const;
    int32_t StutzenCount() const { return GetStutzenCount(); }
    int32_t ArmaturCount() const { return GetArmaturCount(); }

    /// Each nozzle in order until a call sets the abort flag: true when none did.
    bool IterateStutzen(const Tk40StutzenMethod& AMethod);
    bool IterateStutzenIntf(const Tk40StutzenIntfMethod& AMethod);

    /// The first nozzle in list order on the side (and of the chamber; -1 any chamber): false
    /// as soon as a nozzle met before the match has an invalid side (or, asked for a chamber, an
    /// invalid chamber index on that side); true with none when no nozzle matches.
    bool ValidGetFirstStutzen(nlib::TNLSide ASide, int32_t AKammerIndex, Tk40Stutzen*& AStutzen) const;
    bool ValidGetFirstStutzen(nlib::TNLSide ASide, Tk40Stutzen*& AStutzen) const;
    /// The same from the end of the list.
    bool ValidGetLastStutzen(nlib::TNLSide ASide, int32_t AKammerIndex, Tk40Stutzen*& AStutzen) const;
    bool ValidGetLastStutzen(nlib::TNLSide ASide, Tk40Stutzen*& AStutzen) const;

    bool ValidGetFirstStutzenIntf(nlib::TNLSide ASide, int32_t AKammerIndex, Ik40Stutzen*& AStutzen) override;
    bool ValidGetFirstStutzenIntf(nlib::TNLSide ASide, Ik40Stutzen*& AStutzen) override;
    bool ValidGetLastStutzenIntf(nlib::TNLSide ASide, int32_t AKammerIndex, Ik40Stutzen*& AStutzen) override;
    bool ValidGetLastStutzenIntf(nlib::TNLSide ASide, Ik40Stutzen*& AStutzen) override;

    /// Raises the length to the largest actual height of the nozzles on the side; false as soon
    /// as any nozzle of the list has an invalid side or actual height (the length then holds
    /// the largest so far).
    bool GetMaxStutzenLaenge(nlib::TNLSide ASide, double& ALaenge) const;

    /// The grid columns every list shows: type, dimension, nominal pressure, and the chamber
    /// when the product has more than one; the list kinds add theirs.
    virtual bool GetColumnVisible(tdb40::Tk40StutzenColumnTyp AColumn) const;
    /// Only the name column is read-only.
    virtual bool GetColumnReadOnly(tdb40::Tk40StutzenColumnTyp AColumn) const;

    /// With a nozzle group in the data: every visible nozzle of the section being drawn draws
    /// itself into a layer of its own.
    virtual void MakeGraphic2D(tdb40::Tk40GraphicData2D& AGraphicData);
    /// The nozzles on the side (and of the chamber; -1 any) build their 3-D geometry.
    virtual void MakeGraphic3D(nlib::Tk40GraphicData3D& AGraphicData, nlib::TNLSide ASide, int32_t AKammerIndex);
    /// Every nozzle adds its cut-out bodies for the sides and chamber to the assembly.
    void AddKammerSubtrahend(nlib::TOCC_Assembly* AAssembly, nlib::TNLSides ASides, int32_t AKammerIndex);

protected:
    void SetMode(tdb40::Tk40StutzenListMode mode) { FMode = mode; }

private:
    bool ValidGetStutzen(nlib::TNLSide ASide, int32_t AKammerIndex, bool AFromEnd, Tk40Stutzen*& AStutzen) const;

    tdb40::Tk40StutzenListMode FMode = tdb40::Tk40StutzenListMode::Primary;
};

void RegisterTypesOfTk40StutzenList();

} // namespace k40
