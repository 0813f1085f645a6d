#pragma once

#include "k40/intf/Ik40ArtikelHandler.h"
#include "k40/intf/Ik40StutzenSegment.h"
#include "nlib/core/TNLCustomNode.h"
#include "tdb40/types/K40Types.h"

#include <QString>

namespace nlib {
class TNLGraphicGroup;
class TNLSuperValue;
class TNLSVAction;
class TOCC_Node;
class Tk40GraphicData3D;
} // namespace nlib

namespace tdb40 {
class TBauCustomRohr;
class TTDBRoot;
struct Tk40GraphicData2D;
struct Tk40Position3D;
} // namespace tdb40

namespace k40 {

class Ik40Product;
class Ik40Stutzen;
class Tk40BohrungRundrohr;

/// One segment of a nozzle's chain, held in one of the nozzle's six segment values; its index
/// among the nozzle's children is its slot. It carries the sizes and placements of its two
/// ends (end A towards the chamber, end B one segment length further along end A's local Z),
/// the saddle handed on from the connection, and the volume and surface the nozzle totals.
/// Each end B takes the sizes of the next segment's end A; the last segment ends with 0.
class Tk40StutzenSegment : public nlib::TNLCustomNode, public virtual Ik40StutzenSegment, public Ik40NodeArtikel {
    NL_OBJECT(Tk40StutzenSegment, nlib::TNLCustomNode)
public:
    explicit Tk40StutzenSegment(nlib::TNLCustomNode* parent = nullptr);

    /// The nozzle's long caption, "." and the short name.
    QString GetName() override;
    virtual QString GetShortName() const { return {}; }

    virtual void ValidateDurchmA(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateWandstA(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateDurchmB(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateWandstB(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateIstLaenge(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateKammerTyp(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateKammerIndex(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateMatrixA(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateMatrixB(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidatePositionA(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidatePositionB(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateSattelHoehe(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateSattelFertigungOffset(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateLichtesVolumen(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAussenFlaeche(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual tdb40::Tk40StutzenSegmentTyp GetStutzenSegmentTyp() const = 0;
    /// The segment's own drawing in its frame (end A at the origin, the axis along +Y) for the
    /// view and the side it is seen from; empty in the base.
    virtual nlib::TNLGraphicGroup* MakeSegmentGraphic(nlib::TNLSight ASight, nlib::TNLSight ASegmentSight);
    /// Adds the placed drawing to the drawing's nozzle group.
    virtual void AddSegmentGraphic(tdb40::Tk40GraphicData2D& AData, nlib::TNLGraphicGroup* AGraphic);
    /// Turns the segment's drawing to the side it is seen from, moves it to end A and sorts it
    /// by the depth of end B.
    virtual void MakeGraphic2D(tdb40::Tk40GraphicData2D& AData);
    virtual void MakeGraphic3D(nlib::Tk40GraphicData3D& AData) {}
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler) override {}
    /// The outer diameter at a height measured from end A.
    virtual double GetDurchmBeiHoehe(double AHoehe) const;

    /// The position seen from a view side: above and under turn about X by +90 and -90
    /// degrees, the front leaves it; any other side raises "Nicht unterstützte Ansicht".
    static tdb40::Tk40Position3D TransformPosition3D(const tdb40::Tk40Position3D& APosition3D, nlib::TNLSight ASight);

    /// The nozzle above the segment; "FindParentIntf=nil" when there is none.
    Ik40Stutzen* Stutzen() const;
    Ik40Product* Product() const;
    int32_t KammerBrushID() const;
    tdb40::TTDBRoot* TDBRoot() const;
    tdb40::Tk40StutzenSegmentTyp StutzenSegmentTyp() const { return GetStutzenSegmentTyp(); }
    QString ShortName() const { return GetShortName(); }
    /// The nearest segment before (after) this one among the nozzle's items, regardless of
    /// validity; none at the ends.
    Tk40StutzenSegment* PrevSegment() const;
    Tk40StutzenSegment* NextSegment() const;
    /// The same walk over the nozzle's segment values: the first object value met decides;
    /// false while it is invalid, true with its segment; a valid empty value is skipped.
    bool ValidGetPrevSegment(Tk40StutzenSegment*& ASegment) const;
    bool ValidGetNextSegment(Tk40StutzenSegment*& ASegment) const;

    /// The drawing of a catalogue tube used as this segment; none without tube, and none while
    /// a saddle (above 1 mm) waits for the connection's bore.
    nlib::TNLGraphicGroup* GetRohrGraphic(nlib::TNLSight ADirection, tdb40::TBauCustomRohr* ARohr, double ASize);
    /// Builds a calculation action's 3-D part into the current assembly; the node or none.
    static nlib::TOCC_Node* AddCalcGraphic3D(nlib::Tk40GraphicData3D& AData, nlib::TNLSVAction* AAction);

    nlib::TNLSVDouble* SVDurchmA() const { return FSVDurchmA; }
    nlib::TNLSVDouble* SVWandstA() const { return FSVWandstA; }
    nlib::TNLSVDouble* SVDurchmB() const { return FSVDurchmB; }
    nlib::TNLSVDouble* SVWandstB() const { return FSVWandstB; }
    nlib::TNLSVDouble* SVIstLaenge() const { return FSVIstLaenge; }
    tdb40::TSVKammerTyp* SVKammerTyp() const { return FSVKammerTyp; }
    nlib::TNLSVInteger* SVKammerIndex() const { return FSVKammerIndex; }
    nlib::TNLSVMatrix3D* SVMatrixA() const { return FSVMatrixA; }
    nlib::TNLSVMatrix3D* SVMatrixB() const { return FSVMatrixB; }
    tdb40::Tk40SVPosition3D* SVPositionA() const { return FSVPositionA; }
    tdb40::Tk40SVPosition3D* SVPositionB() const { return FSVPositionB; }
    nlib::TNLSVDouble* SVDistanceAB() const { return FSVDistanceAB; }
    nlib::TNLSVDouble* SVSattelHoehe() const { return FSVSattelHoehe; }
    nlib::TNLSVDouble* SVSattelFertigungOffset() const { return FSVSattelFertigungOffset; }
    nlib::TNLSVDouble* SVLichtesVolumen() const { return FSVLichtesVolumen; }
    nlib::TNLSVDouble* SVAussenFlaeche() const { return FSVAussenFlaeche; }

    nlib::TNLSVDouble* GetSVDurchmA() const override { return FSVDurchmA; }
    nlib::TNLSVDouble* GetSVWandstA() const override { return FSVWandstA; }
    nlib::TNLSVDouble* GetSVDurchmB() const override { return FSVDurchmB; }
    nlib::TNLSVDouble* GetSVWandstB() const override { return FSVWandstB; }
    nlib::TNLSVDouble* GetSVIstLaenge() const override { return FSVIstLaenge; }
    tdb40::TSVKammerTyp* GetSVKammerTyp() const override { return FSVKammerTyp; }
    nlib::TNLSVInteger* GetSVKammerIndex() const override { return FSVKammerIndex; }
    nlib::TNLSVMatrix3D* GetSVMatrixA() const override { return FSVMatrixA; }
    nlib::TNLSVMatrix3D* GetSVMatrixB() const override { return FSVMatrixB; }
    tdb40::Tk40SVPosition3D* GetSVPositionA() const override { return FSVPositionA; }
    tdb40::Tk40SVPosition3D* GetSVPositionB() const override { return FSVPositionB; }
    nlib::TNLSVDouble* GetSVDistanceAB() const override { return FSVDistanceAB; }
    nlib::TNLSVDouble* GetSVSattelHoehe() const override { return FSVSattelHoehe; }
    nlib::TNLSVDouble* GetSVSattelFertigungOffset() const override { return FSVSattelFertigungOffset; }

    bool ValidGetAnschlussKammerIndex(int32_t& AKammerIndex) override;
    bool ValidGetAufsatzKammerIndex(int32_t& AKammerIndex) override;
    bool ValidGetAnschlussBohrung(Tk40Bohrung*& ABohrung) override;
    bool ValidGetAnschlussBohrungRundrohr(Ik40BohrungRundrohr*& ABohrung) override;
    /// The same bore as the concrete one the segments cut and draw with.
    bool ValidGetAnschlussBohrungRundrohr(Tk40BohrungRundrohr*& ABohrung);
    bool ValidGetAnschlussKammerIntf(Ik40Kammer*& AKammer) override;
    bool ValidGetAufsatzKammerIntf(Ik40Kammer*& AKammer) override;
    bool ValidGetAnschlussAbschnKammerIntf(Ik40AbschnKammer*& AAbschnKammer) override;
    bool ValidGetAufsatzAbschnKammerIntf(Ik40AbschnKammer*& AAbschnKammer) override;
    bool ValidGetAbschnKammerEndeIntf(Ik40AbschnKammerEnde*& AEnde) override;
    bool ValidGetAbschnKammerEndeEndbodenIntf(Ik40AbschnKammerEndeEndboden*& AEnde) override;
    bool ValidGetDimWert(int32_t& ADimWert) override;
    bool ValidGetKammerIntf(int32_t AKammerIndex, Ik40Kammer*& AKammer);
    bool ValidGetAbschnKammerIntf(int32_t AKammerIndex, Ik40AbschnKammer*& AAbschnKammer);

private:
    /// Copies the value of the same name of the connection directly before this segment; 0
    /// after any other segment or without one.
    void CopyFromAnschluss(nlib::TNLSuperValue* ASender, bool& AValid,
                           nlib::TNLSVDouble* (Tk40StutzenSegment::*AValue)() const);
    void CopyFromNext(nlib::TNLSuperValue* ASender, bool& AValid,
                      nlib::TNLSVDouble* (Tk40StutzenSegment::*AValue)() const);
    void ValidateDistanceAB(nlib::TNLSuperValue* ASender, bool& AValid);

    nlib::TNLSVDouble* FSVDurchmA;
    nlib::TNLSVDouble* FSVWandstA;
    nlib::TNLSVDouble* FSVDurchmB;
    nlib::TNLSVDouble* FSVWandstB;
    nlib::TNLSVDouble* FSVIstLaenge;
    tdb40::TSVKammerTyp* FSVKammerTyp;
    nlib::TNLSVInteger* FSVKammerIndex;
    nlib::TNLSVMatrix3D* FSVMatrixA;
    nlib::TNLSVMatrix3D* FSVMatrixB;
    tdb40::Tk40SVPosition3D* FSVPositionA;
    tdb40::Tk40SVPosition3D* FSVPositionB;
    nlib::TNLSVDouble* FSVDistanceAB;
    nlib::TNLSVDouble* FSVSattelHoehe;
    nlib::TNLSVDouble* FSVSattelFertigungOffset;
    nlib::TNLSVDouble* FSVLichtesVolumen;
    nlib::TNLSVDouble* FSVAussenFlaeche;
};

void RegisterTypesOfTk40StutzenSegment();

} // namespace k40
