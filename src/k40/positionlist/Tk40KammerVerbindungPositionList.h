#pragma once

#include "k40/positionlist/Tk40PositionList.h"
#include "nlib/core/TNLListNodeSuperValueT.h"

namespace k40 {

class Ik40Kammer;
class Tk40KammerVerbindungPositionList;

} // namespace k40

extern template class nlib::TNLListNodeSuperValueT<k40::Tk40KammerVerbindungPositionList>;

namespace k40 {

/// The connection points of one pair of neighbouring chambers along a distributor section:
/// list i joins chambers i and i + 1. The points are as wide as the connection part, lie at
/// the lower edge of chamber i, stay clear of every sleeve in the two chambers and at most the
/// parts database's largest distance apart; by default they run from under the first counted
/// nozzle to under the last one.
class Tk40KammerVerbindungPositionList : public Tk40PositionList {
    NL_OBJECT(Tk40KammerVerbindungPositionList, Tk40PositionList)
public:
    explicit Tk40KammerVerbindungPositionList(nlib::TNLCustomNode* parent = nullptr);

    /// "Kammerverbindung 1-2" for the first pair.
    QString GetName() override;
    nlib::TNLSVDouble* SVPosZ() const { return FSVPosZ; }

    /// The flanged, threaded, tube, pressed and socket nozzles on top count; a nozzle whose side
    /// or kind is not known yet stops the walk.
    bool UseStutzen(Ik40Stutzen* AStutzen, bool& AAbort) override;
    /// The chamber's connection width; a user's width, never below 0.
    void ValidatePosWidth(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// Every sleeve in either chamber, widened by a point's width, merged once.
    void ValidateForbiddenRangeList(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// From under the first (last) counted nozzle on, stepping inwards to the first kind on offer.
    void ValidatePosAKind(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidatePosBKind(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The parts database's largest distance between connection points; a user's distance,
    /// never below 0.
    void ValidateMaxDistance(nlib::TNLSuperValue* ASender, bool& AValid) override;

private:
    void ValidatePosZ(nlib::TNLSuperValue* ASender, bool& AValid);
    /// The product chamber of this pair's index; false while it cannot be had yet.
    bool ValidGetKammer(Ik40Kammer*& AKammer) const;
    /// The walk over the section's nozzles of the forbidden-range validator.
    void AddHuelse(Ik40Stutzen* AStutzen, bool& AAbort);

    nlib::TNLSVDouble* FSVPosZ;
    nlib::TNLRangeList* m_verboten = nullptr;
};

/// The list value holding a section's chamber-connection position lists.
class Tk40SVKammerVerbList : public nlib::TNLListNodeSuperValueT<Tk40KammerVerbindungPositionList> {
    NL_OBJECT(Tk40SVKammerVerbList, nlib::TNLListNodeSuperValueT<Tk40KammerVerbindungPositionList>)
public:
    using nlib::TNLListNodeSuperValueT<Tk40KammerVerbindungPositionList>::TNLListNodeSuperValueT;
};

void RegisterTypesOfTk40KammerVerbindungPositionList();

} // namespace k40
