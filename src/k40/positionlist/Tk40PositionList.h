#pragma once

#include "nlib/core/TNLEnumSuperValueT.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLSuperValueT.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace nlib {
class TNLSVDouble;
class TNLSVInteger;
class TNLSVPosList;
class TNLRangeList;
class TNLSVRangeList;
class TNLSuperValue;
} // namespace nlib

namespace tdb40 {
class Tk40GraphicData2D;
} // namespace tdb40

namespace k40 {

class Ik40Stutzen;
class Ik40VerAbschnitt;

/// Where the first point of a row lies: at the edge, or counted from the first candidate
/// position (k stands for the candidate at index k - 1).
enum class Tk40PositionAKind : uint8_t { None, A0, A0h, A1, A1h, A2 };
/// Where the last point lies, counted back from the last candidate (k: index Count - k).
enum class Tk40PositionBKind : uint8_t { None, B0, B0h, B1, B1h, B2 };
NL_DECLARE_TYPE(Tk40PositionAKind)
NL_DECLARE_TYPE(Tk40PositionBKind)

/// The caption under which a kind is offered; empty for None.
QString PositionAKindCaption(Tk40PositionAKind AKind);
QString PositionBKindCaption(Tk40PositionBKind AKind);

} // namespace k40

NL_DECLARE_SUPER_VALUE(k40::Tk40PositionAKind)
NL_DECLARE_SUPER_VALUE(k40::Tk40PositionBKind)
NL_DECLARE_ENUM_SUPER_VALUE(k40::Tk40PositionAKind)
NL_DECLARE_ENUM_SUPER_VALUE(k40::Tk40PositionBKind)
extern template class nlib::TNLNodeEnumerator<nlib::TNLSVEnumItemT<k40::Tk40PositionAKind>>;
extern template class nlib::TNLNodeEnumerator<nlib::TNLSVEnumItemT<k40::Tk40PositionBKind>>;

namespace k40 {

class Tk40SVPositionAKind : public nlib::TNLSuperValueT<Tk40PositionAKind> {
    NL_OBJECT(Tk40SVPositionAKind, nlib::TNLSuperValueT<Tk40PositionAKind>)
public:
    using nlib::TNLSuperValueT<Tk40PositionAKind>::TNLSuperValueT;
};

class Tk40SVPositionBKind : public nlib::TNLSuperValueT<Tk40PositionBKind> {
    NL_OBJECT(Tk40SVPositionBKind, nlib::TNLSuperValueT<Tk40PositionBKind>)
public:
    using nlib::TNLSuperValueT<Tk40PositionBKind>::TNLSuperValueT;
};

/// The start kinds on offer; its text names their identifiers: [A0, A0h, A1].
class Tk40SVPositionAEnum : public nlib::TNLEnumSuperValueT<Tk40PositionAKind> {
    NL_OBJECT(Tk40SVPositionAEnum, nlib::TNLEnumSuperValueT<Tk40PositionAKind>)
public:
    using nlib::TNLEnumSuperValueT<Tk40PositionAKind>::TNLEnumSuperValueT;
    QString ValueToText(const nlib::TValue& value) const override;
};

class Tk40SVPositionBEnum : public nlib::TNLEnumSuperValueT<Tk40PositionBKind> {
    NL_OBJECT(Tk40SVPositionBEnum, nlib::TNLEnumSuperValueT<Tk40PositionBKind>)
public:
    using nlib::TNLEnumSuperValueT<Tk40PositionBKind>::TNLEnumSuperValueT;
    QString ValueToText(const nlib::TValue& value) const override;
};

/// A row of equal points along a distributor section: the candidates are the section's edges,
/// the places under its distance nozzles and half-way between them; those in forbidden ranges
/// drop out, start and end are chosen among them by kind, and the stretch between is filled
/// with as few points as keep every gap within the maximum distance, each snapped to the
/// nearest candidate. Positions are millimetres from the section's start, ascending.
///
/// This class is the plain algorithm: points of width 0, maximum distance 0 (no points) and no
/// forbidden range; its kinds supply their own.
class Tk40PositionList : public nlib::TNLNode {
    NL_OBJECT(Tk40PositionList, nlib::TNLNode)
public:
    explicit Tk40PositionList(nlib::TNLCustomNode* parent = nullptr);

    nlib::TNLSVDouble* SVTotalLength() const { return FSVTotalLength; }
    nlib::TNLSVDouble* SVPosWidth() const { return FSVPosWidth; }
    nlib::TNLSVPosList* SVEveryPositionList() const { return FSVEveryPositionList; }
    nlib::TNLSVRangeList* SVForbiddenRangeList() const { return FSVForbiddenRangeList; }
    nlib::TNLSVRangeList* SVAllowedRangeList() const { return FSVAllowedRangeList; }
    nlib::TNLSVPosList* SVPossiblePosList() const { return FSVPossiblePosList; }
    Tk40SVPositionAEnum* SVPosAEnum() const { return FSVPosAEnum; }
    Tk40SVPositionAKind* SVPosAKind() const { return FSVPosAKind; }
    Tk40SVPositionBEnum* SVPosBEnum() const { return FSVPosBEnum; }
    Tk40SVPositionBKind* SVPosBKind() const { return FSVPosBKind; }
    nlib::TNLSVDouble* SVPosA() const { return FSVPosA; }
    nlib::TNLSVDouble* SVPosB() const { return FSVPosB; }
    nlib::TNLSVDouble* SVMaxDistance() const { return FSVMaxDistance; }
    nlib::TNLSVPosList* SVPositionList() const { return FSVPositionList; }
    nlib::TNLSVInteger* SVActualCount() const { return FSVActualCount; }

    /// Whether the nozzle gives candidate positions; a true abort flag ends the walk. Every
    /// nozzle counts here.
    virtual bool UseStutzen(Ik40Stutzen* AStutzen, bool& AAbort);

    virtual void ValidateTotalLength(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidatePosWidth(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateEveryPositionList(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateForbiddenRangeList(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAllowedRangeList(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidatePossiblePosList(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidatePosAEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidatePosAKind(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidatePosBEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidatePosBKind(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidatePosA(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidatePosB(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateMaxDistance(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidatePositionList(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateActualCount(nlib::TNLSuperValue* ASender, bool& AValid);
    /// Draws nothing.
    virtual void MakeGraphic2D(tdb40::Tk40GraphicData2D& AGraphicData) {}

protected:
    /// The distributor section holding the list; none outside one.
    Ik40VerAbschnitt* VerAbschnitt() const;
    /// Stores the content into the value being validated and marks it valid.
    static void SetDouble(nlib::TNLSuperValue* ASender, bool& AValid, double AValue);

private:
    /// The walk over the section's distance nozzles of the every-position validator.
    void AddStutzenPositions(Ik40Stutzen* AStutzen, bool& AAbort);

    nlib::TNLSVDouble* FSVTotalLength;
    nlib::TNLSVDouble* FSVPosWidth;
    nlib::TNLSVPosList* FSVEveryPositionList;
    nlib::TNLSVRangeList* FSVForbiddenRangeList;
    nlib::TNLSVRangeList* FSVAllowedRangeList;
    nlib::TNLSVPosList* FSVPossiblePosList;
    Tk40SVPositionAEnum* FSVPosAEnum;
    Tk40SVPositionAKind* FSVPosAKind;
    Tk40SVPositionBEnum* FSVPosBEnum;
    Tk40SVPositionBKind* FSVPosBKind;
    nlib::TNLSVDouble* FSVPosA;
    nlib::TNLSVDouble* FSVPosB;
    nlib::TNLSVDouble* FSVMaxDistance;
    nlib::TNLSVPosList* FSVPositionList;
    nlib::TNLSVInteger* FSVActualCount;
    /// The candidates and the value of the running nozzle walk.
    std::vector<double>* m_walk = nullptr;
    nlib::TNLSuperValue* m_walkSender = nullptr;
};

void RegisterTypesOfTk40PositionList();

} // namespace k40
