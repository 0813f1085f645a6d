/*
 * Abstract view of one nozzle, so that its readers depend neither on the implementing class nor on
 * how its segments are built. State is offered as value objects through the GetSV getters, and as
 * resolved results through the ValidGet operations, which lead on to segments, bores, chambers and
 * sections. The segments form a chain of six fixed slots, reachable untyped by index or typed by
 * one operation per slot. A caller of a ValidGet operation has two things to test: the bool for
 * validity, then the pointer, since true with none is a regular answer.
 */
#pragma once

#include "nlib/util/TNLEvent.h"
#include "tdb40/types/TDB40Types.h"

#include <QString>
#include <cstdint>

namespace nlib {
// Both link templates are declared without a body, which suffices for the aliases and pointers
// below; using a link value's members needs the template's definition.
template<class T>
class TNLLinkEnumSuperValueT;
template<class T>
class TNLLinkSuperValueT;
class TNLSVBoolean;
class TNLSVColor;
class TNLSVDouble;
class TNLSVDoubleEnum;
class TNLSVInteger;
class TNLSVIntegerEnum;
class TNLSVMatrix3D;
class TNLSVPoint3D;
class TNLSVSide;
class TNLSuperValue;
} // namespace nlib

namespace tdb40 {
// The underlying type is part of this declaration and has to agree with the enum's definition,
// otherwise the two do not compile together.
enum class TApplicationTyp : uint8_t;
class TAutoStutzenDef;
class TCustomDimension;
class TSVAusrichtung;
class TSVKammerTyp;
class TSVNenndruck;
class TSVNenndruckEnum;
class TSVStutzenTyp;
class TSVStutzenTypEnum;
class TTDBRoot;
class Tk40SVBogenMode;
using TSVAutoStutzenDefLink = nlib::TNLLinkSuperValueT<TAutoStutzenDef>;
using TSVDimensionEnum = nlib::TNLLinkEnumSuperValueT<TCustomDimension>;
} // namespace tdb40

namespace k40 {

class Ik40AbschnKammer;
class Ik40AbschnKammerEnde;
class Ik40AbschnKammerEndeEndboden;
class Ik40ArmaturSegment;
class Ik40BogenSegment;
class Ik40Kammer;
class Ik40ReduzierungSegment;
class Ik40StuAbschluss;
class Ik40StuAnschluss;
class Tk40Bohrung;
class Tk40BohrungRundrohr;
// Declared ahead of its definition because the callback types below take a pointer to it. Their
// AAbort is a reference, which lets the callback pass a stop request back to whoever calls it.
class Ik40Stutzen;

using Tk40StutzenBohrungIntfMethod =
    nlib::TNLEvent<void(Ik40Stutzen* AStutzen, Tk40Bohrung* ABohrung, bool& AAbort)>;
using Tk40StutzenIntfMethod = nlib::TNLEvent<void(Ik40Stutzen* AStutzen, bool& AAbort)>;
using TSVDimensionLinkValue = nlib::TNLLinkSuperValueT<tdb40::TCustomDimension>;

/// The number of segment slots of a nozzle: connection, reducer before the bend, bend,
/// reducer after the bend, end piece, valve.
inline constexpr int32_t cStutzenSegmentCount = 6;

/// What the segments, chambers, sections and the product read of a nozzle. The ValidGet
/// operations answer false (and an empty result) while what they need is not valid yet, true
/// with none when there is none.
class Ik40Stutzen {
public:
    virtual tdb40::TApplicationTyp GetApplTyp() const = 0;
    virtual QString GetTitle() const = 0;
    virtual QString GetNameShort() const = 0;
    virtual QString GetNameLong() const = 0;
    virtual QString GetCaptionSuffixShort() const = 0;
    virtual QString GetCaptionSuffixLong() const = 0;
    virtual QString GetCaptionShort() const = 0;
    virtual QString GetCaptionLong() const = 0;

    // From here on the getters return the value object and not its content; receiving the pointer
    // says nothing about whether the content is valid yet.
    virtual nlib::TNLSVBoolean* GetSVVisible() const = 0;
    virtual nlib::TNLSVBoolean* GetSVEnabled() const = 0;
    virtual nlib::TNLSVInteger* GetSVAbschnittIndex() const = 0;
    virtual nlib::TNLSVInteger* GetSVStutzenNr() const = 0;
    virtual tdb40::TSVAutoStutzenDefLink* GetSVAutoStutzenDefLink() const = 0;
    // The defaults are objects of their own beside the values in effect: GetSVDefaultStutzenTyp
    // and GetSVStutzenTyp, for example, may hold different types.
    virtual tdb40::TSVStutzenTyp* GetSVDefaultStutzenTyp() const = 0;
    virtual TSVDimensionLinkValue* GetSVDefaultDimension() const = 0;
    virtual tdb40::TSVAusrichtung* GetSVDefaultAusrichtung() const = 0;
    virtual nlib::TNLSVDouble* GetSVDefaultAbstand() const = 0;
    virtual nlib::TNLSVDouble* GetSVDefaultHoehe() const = 0;
    // This getter and seven others here recur in Ik40SpindelHoeheStutzen with identical
    // signatures, so in a class implementing both interfaces one override serves both. Changing a
    // return type or const on one side alone breaks that.
    virtual nlib::TNLSVSide* GetSVVerteilerSeite() const = 0;
    virtual tdb40::TSVStutzenTypEnum* GetSVStutzenTypEnum() const = 0;
    virtual tdb40::TSVStutzenTyp* GetSVStutzenTyp() const = 0;
    virtual nlib::TNLSVDouble* GetSVAbsMinHoehe() const = 0;
    virtual nlib::TNLSVDouble* GetSVNormSpindelHoehe() const = 0;
    virtual nlib::TNLSVDouble* GetSVMinHoeheStu() const = 0;
    virtual nlib::TNLSVDouble* GetSVMinHoeheArm() const = 0;
    virtual nlib::TNLSVDouble* GetSVMinHoeheTypQMontage() const = 0;
    // Lowest, target and actual height are three separate objects (Min, Soll, Ist), and the
    // spindle height below follows the same pattern. All are doubles of the same type, so a mix-up
    // is not caught by the compiler.
    virtual nlib::TNLSVDouble* GetSVMinHoehe() const = 0;
    virtual nlib::TNLSVDouble* GetSVSollHoehe() const = 0;
    virtual nlib::TNLSVDouble* GetSVIstHoehe() const = 0;
    virtual nlib::TNLSVDouble* GetSVEinschraubtiefe() const = 0;
    virtual nlib::TNLSVDouble* GetSVMinSpindelHoehe() const = 0;
    virtual nlib::TNLSVDouble* GetSVSollSpindelHoehe() const = 0;
    virtual nlib::TNLSVDouble* GetSVIstSpindelHoehe() const = 0;
    virtual nlib::TNLSVDouble* GetSVSollAbschlussLaenge() const = 0;
    virtual nlib::TNLSVDouble* GetSVSollAnschlussLaenge() const = 0;
    virtual nlib::TNLSVDouble* GetSVAnschlussDurchm() const = 0;
    virtual nlib::TNLSVDouble* GetSVAnschlussInnenDurchm() const = 0;
    virtual nlib::TNLSVDouble* GetSVAnschlussWandst() const = 0;
    virtual nlib::TNLSVDouble* GetSVAnschlussOffset() const = 0;
    virtual nlib::TNLSVDouble* GetSVAnschlussUeberstand() const = 0;
    virtual nlib::TNLSVDouble* GetSVAnschlussLaenge() const = 0;
    virtual nlib::TNLSVDouble* GetSVSollPostReduzLaenge() const = 0;
    virtual nlib::TNLSVDouble* GetSVAufsatzDurchm() const = 0;
    virtual nlib::TNLSVDouble* GetSVMaxDurchm() const = 0;
    virtual nlib::TNLSVInteger* GetSVMinDimWert() const = 0;
    virtual nlib::TNLSVInteger* GetSVMaxDimWert() const = 0;
    virtual nlib::TNLSVInteger* GetSVSubMaxDimWert() const = 0;
    virtual tdb40::TSVDimensionEnum* GetSVDimensionEnum() const = 0;
    // The dimension is offered as a link to the dimension object, as an integer through
    // GetSVDimWert and as a double through GetSVDimDurchm. ValidGetDimWert yields the integer
    // together with its validity.
    virtual TSVDimensionLinkValue* GetSVDimension() const = 0;
    virtual nlib::TNLSVInteger* GetSVDimWert() const = 0;
    virtual nlib::TNLSVDouble* GetSVDimDurchm() const = 0;
    virtual nlib::TNLSVColor* GetSVDimColor() const = 0;
    virtual tdb40::TSVNenndruckEnum* GetSVNenndruckEnum() const = 0;
    virtual tdb40::TSVNenndruck* GetSVDefaultNenndruck() const = 0;
    virtual tdb40::TSVNenndruck* GetSVNenndruck() const = 0;
    virtual nlib::TNLSVIntegerEnum* GetSVKammerIndexEnum() const = 0;
    virtual nlib::TNLSVInteger* GetSVKammerIndex() const = 0;
    virtual nlib::TNLSVColor* GetSVKammerColor() const = 0;
    virtual tdb40::TSVKammerTyp* GetSVKammerTyp() const = 0;
    virtual nlib::TNLSVBoolean* GetSVKammerDurchf() const = 0;
    virtual nlib::TNLSVBoolean* GetSVReduziert() const = 0;
    virtual nlib::TNLSVBoolean* GetSVRundrohrDirektMode() const = 0;
    virtual tdb40::Tk40SVBogenMode* GetSVBogenMode() const = 0;
    // A plain number among value objects: the caller gets no sign of whether what it rests on is
    // valid.
    virtual double GetAusladung() const = 0;
    virtual nlib::TNLSVBoolean* GetSVInEndbodenverschluss() const = 0;
    virtual nlib::TNLSVDouble* GetSVAnschlussAusladung() const = 0;
    virtual nlib::TNLSVMatrix3D* GetSVRefMat() const = 0;
    virtual nlib::TNLSVDouble* GetSVRelX() const = 0;
    virtual nlib::TNLSVDouble* GetSVRelY() const = 0;
    virtual nlib::TNLSVDouble* GetSVRelZ() const = 0;
    virtual nlib::TNLSVPoint3D* GetSVRelLoc() const = 0;
    // The rotation is available as three doubles and as a matrix. Rotations do not commute, so
    // rebuilding the matrix from the doubles needs the implementation's order; reading GetSVRotMat
    // avoids that dependency.
    virtual nlib::TNLSVDouble* GetSVRotA() const = 0;
    virtual nlib::TNLSVDouble* GetSVRotB() const = 0;
    virtual nlib::TNLSVDouble* GetSVRotC() const = 0;
    virtual nlib::TNLSVMatrix3D* GetSVRotMat() const = 0;
    virtual nlib::TNLSVPoint3D* GetSVAbsLoc() const = 0;
    virtual nlib::TNLSVMatrix3D* GetSVAbsMat() const = 0;
    virtual nlib::TNLSVDouble* GetSVAbsX() const = 0;
    virtual nlib::TNLSVDouble* GetSVAbsY() const = 0;
    virtual nlib::TNLSVDouble* GetSVAbsZ() const = 0;
    virtual nlib::TNLSVBoolean* GetSVBlindflansch() const = 0;
    /// The valve segment's value; none while the nozzle holds no valve segment.
    virtual nlib::TNLSuperValue* GetSVCustomArmaturEnum() const = 0;
    /// The valve segment's value; none while the nozzle holds no valve segment.
    virtual nlib::TNLSuperValue* GetSVCustomArmatur() const = 0;
    virtual nlib::TNLSVDouble* GetSVAbstIsoVorne() const = 0;
    virtual nlib::TNLSVDouble* GetSVAbstIsoHinten() const = 0;
    virtual nlib::TNLSVBoolean* GetSVArmaturExists() const = 0;
    virtual nlib::TNLSVDouble* GetSVArmaturSpindelHoehe() const = 0;
    virtual nlib::TNLSVDoubleEnum* GetSVDefaultStutzenHoeheEnum() const = 0;
    virtual nlib::TNLSVDoubleEnum* GetSVDefaultSpindelHoeheEnum() const = 0;

    /// The value of segment slot 0 to 5; none for any other index.
    virtual nlib::TNLSuperValue* GetSegmentSuperValue(int32_t AIndex) const = 0;
    virtual tdb40::TTDBRoot* GetTDBRoot() const = 0;
    virtual int32_t GetKammerBrushID() const = 0;

    /// Any chamber of the product by index.
    virtual bool ValidGetKammerIntf(int32_t AKammerIndex, Ik40Kammer*& AKammer) const = 0;
    // The connected chamber and the one the nozzle sits on are asked separately because they can
    // differ. In Ik40StutzenSegment the answer for no chamber is true with -1, so check the index
    // before using it for a lookup.
    virtual bool ValidGetAnschlussKammerIndex(int32_t& AKammerIndex) const = 0;
    virtual bool ValidGetAufsatzKammerIndex(int32_t& AKammerIndex) const = 0;
    // Test the bool and not the number: a segment that only stands in answers true with 0, so 0 by
    // itself does not mean that the value is still pending.
    virtual bool ValidGetDimWert(int32_t& ADimWert) const = 0;
    virtual bool ValidGetAnschlussBohrung(Tk40Bohrung*& ABohrung) const = 0;
    // Fills a Tk40BohrungRundrohr pointer, whereas the segment operation of this name fills an
    // Ik40BohrungRundrohr pointer. A reference to one pointer type does not bind to the other, so
    // the parameter cannot simply be handed on to the segment.
    virtual bool ValidGetAnschlussBohrungRundrohr(Tk40BohrungRundrohr*& ABohrung) const = 0;
    virtual bool ValidGetAnschlussSegmentIntf(Ik40StuAnschluss*& ASegment) const = 0;
    // Slot 1, the reducer before the bend. Slot 3 uses the same interface type, so exchanging this
    // operation with ValidGetPostReduzierSegmentIntf compiles and silently yields the other
    // reducer.
    virtual bool ValidGetPreReduzierSegmentIntf(Ik40ReduzierungSegment*& ASegment) const = 0;
    virtual bool ValidGetBogenSegmentIntf(Ik40BogenSegment*& ASegment) const = 0;
    virtual bool ValidGetPostReduzierSegmentIntf(Ik40ReduzierungSegment*& ASegment) const = 0;
    /// The end piece: false while its value is not valid, true with none without end piece.
    virtual bool ValidGetAbschlussSegmentIntf(Ik40StuAbschluss*& AAbschluss) const = 0;
    // Slot 5, the last index below cStutzenSegmentCount. A nozzle without a valve segment is a
    // regular case, so test the pointer even after true.
    virtual bool ValidGetArmaturSegmentIntf(Ik40ArmaturSegment*& ASegment) const = 0;
    /// The chamber the nozzle connects to.
    virtual bool ValidGetAnschlussKammerIntf(Ik40Kammer*& AKammer) const = 0;
    /// The chamber the nozzle sits on.
    virtual bool ValidGetAufsatzKammerIntf(Ik40Kammer*& AKammer) const = 0;
    // Takes the chamber index from the caller, whereas the next two operations choose the chamber
    // by its relation to the nozzle: the one connected to and the one sat on.
    virtual bool ValidGetAbschnKammerIntf(int32_t AKammerIndex, Ik40AbschnKammer*& AAbschnKammer) const = 0;
    virtual bool ValidGetAnschlussAbschnKammerIntf(Ik40AbschnKammer*& AAbschnKammer) const = 0;
    virtual bool ValidGetAufsatzAbschnKammerIntf(Ik40AbschnKammer*& AAbschnKammer) const = 0;
    virtual bool ValidGetAbschnKammerEndeIntf(Ik40AbschnKammerEnde*& AEnde) const = 0;
    virtual bool ValidGetAbschnKammerEndeEndbodenIntf(Ik40AbschnKammerEndeEndboden*& AEnde) const = 0;
    /// The sleeve diameter of the connection for the chamber: false while the connection's
    /// value is not valid, true with 0 without connection.
    virtual bool ValidGetHuelseDurchm(int32_t AKammerIndex, double& ADurchm) const = 0;
    // Takes no chamber index, so it gives one result for the whole nozzle, unlike
    // ValidGetHuelseDurchm.
    virtual bool ValidGetHuelseMaxDurchm(double& ADurchm) const = 0;

protected:
    // Protected and not virtual, so a nozzle cannot be deleted through this interface; readers
    // borrow the pointer and never own it.
    ~Ik40Stutzen() = default;
};

} // namespace k40
