#pragma once

#include "nlib/core/NLib5Types.h"
#include "nlib/core/TNLCustomNode.h"
#include "k40/stutzensegment/Ik40StutzenSegment.h"
#include "nlib/util/TNLEvent.h"
#include "tdb40/types/K40Types.h"

#include <QString>

#include <cstdint>

namespace nlib {
class TNLSVBoolean;
class TNLSVDouble;
class TNLSVInteger;
class TNLSVPoint3D;
class TNLSVSide;
class TOCC_Assembly;
class Tk40GraphicData3D;
template<class T>
class TNLLinkSuperValueT;
} // namespace nlib

namespace tdb40 {
class TCustomDimension;
class TSVNenndruck;
class TSVStutzenTyp;
class Tk40GraphicData2D;
} // namespace tdb40

namespace k40 {

class Ik40Kammer;
class Ik40StuAbschluss;
class Ik40Stutzen;
class Tk40Stutzen;

using TSVDimensionLinkValue = nlib::TNLLinkSuperValueT<tdb40::TCustomDimension>;

/// The callbacks of the nozzle iterations: a nozzle (or its interface) and the abort flag; and
/// those of the bore iteration over the nozzles: a nozzle, one of its bores and the abort flag.
/// An iteration stops after the call that sets the flag.
using Tk40StutzenMethod = nlib::TNLEvent<void(Tk40Stutzen* AStutzen, bool& AAbort)>;
using Tk40StutzenIntfMethod = nlib::TNLEvent<void(Ik40Stutzen* AStutzen, bool& AAbort)>;
using Tk40StutzenBohrungMethod = nlib::TNLEvent<void(Tk40Stutzen* AStutzen, Tk40Bohrung* ABohrung, bool& AAbort)>;
using Tk40StutzenBohrungIntfMethod =
    nlib::TNLEvent<void(Ik40Stutzen* AStutzen, Tk40Bohrung* ABohrung, bool& AAbort)>;

/// What the chambers, sections and the product read of a nozzle. The ValidGet operations
/// answer false (and an empty result) while what they need is not valid yet.
class Ik40Stutzen {
public:
    virtual nlib::TNLSVBoolean* GetSVEnabled() const = 0;
    virtual nlib::TNLSVInteger* GetSVStutzenNr() const = 0;
    virtual nlib::TNLSVSide* GetSVVerteilerSeite() const = 0;
    virtual tdb40::TSVStutzenTyp* GetSVStutzenTyp() const = 0;
    virtual nlib::TNLSVInteger* GetSVKammerIndex() const = 0;
    virtual TSVDimensionLinkValue* GetSVDimension() const = 0;
    virtual nlib::TNLSVDouble* GetSVDimDurchm() const = 0;
    virtual tdb40::TSVNenndruck* GetSVNenndruck() const = 0;
    virtual nlib::TNLSVDouble* GetSVAbsMinHoehe() const = 0;
    virtual nlib::TNLSVDouble* GetSVMinHoehe() const = 0;
    virtual nlib::TNLSVDouble* GetSVSollHoehe() const = 0;
    virtual nlib::TNLSVBoolean* GetSVArmaturExists() const = 0;
    /// The absolute position; its X is the place along the section.
    virtual nlib::TNLSVPoint3D* GetSVAbsLoc() const = 0;
    virtual nlib::TNLSVDouble* GetSVAnschlussDurchm() const = 0;
    virtual nlib::TNLSVDouble* GetSVLichtesVolumen() const = 0;
    virtual nlib::TNLSVDouble* GetSVAussenFlaeche() const = 0;

    /// The chamber the nozzle connects to.
    virtual bool ValidGetAnschlussKammerIntf(Ik40Kammer*& AKammer) const = 0;
    /// The end piece: false while its value is not valid, true with none without end piece.
    virtual bool ValidGetAbschlussSegmentIntf(Ik40StuAbschluss*& AAbschluss) const = 0;
    /// The sleeve diameter of the connection for the chamber: false while the connection's
    /// value is not valid, true with 0 without connection.
    virtual bool ValidGetHuelseDurchm(int32_t AKammerIndex, double& ADurchm) const = 0;

protected:
    ~Ik40Stutzen() = default;
};

/// The nozzle: a pipe stub on a chamber of a section, child of a nozzle list. Its properties
/// are self-validating values created in the constructor, all stored. The kind of list that
/// holds it is asked of the parent chain once, at construction.
class Tk40Stutzen : public nlib::TNLCustomNode, public Ik40Stutzen {
    NL_OBJECT(Tk40Stutzen, nlib::TNLCustomNode)
public:
    explicit Tk40Stutzen(nlib::TNLCustomNode* parent = nullptr);

    tdb40::Tk40StutzenListMode ListMode() const { return FListMode; }
    QString Title() const { return FTitle; }
    void SetTitle(const QString& v) { FTitle = v; }

    nlib::TNLSVBoolean* SVEnabled() const { return FSVEnabled; }
    nlib::TNLSVInteger* SVStutzenNr() const { return FSVStutzenNr; }
    nlib::TNLSVSide* SVVerteilerSeite() const { return FSVVerteilerSeite; }
    tdb40::TSVStutzenTyp* SVStutzenTyp() const { return FSVStutzenTyp; }
    nlib::TNLSVInteger* SVKammerIndex() const { return FSVKammerIndex; }
    TSVDimensionLinkValue* SVDimension() const { return FSVDimension; }
    nlib::TNLSVDouble* SVDimDurchm() const { return FSVDimDurchm; }
    tdb40::TSVNenndruck* SVNenndruck() const { return FSVNenndruck; }
    nlib::TNLSVDouble* SVAbsMinHoehe() const { return FSVAbsMinHoehe; }
    nlib::TNLSVDouble* SVMinHoehe() const { return FSVMinHoehe; }
    nlib::TNLSVDouble* SVSollHoehe() const { return FSVSollHoehe; }
    nlib::TNLSVBoolean* SVArmaturExists() const { return FSVArmaturExists; }
    nlib::TNLSVPoint3D* SVAbsLoc() const { return FSVAbsLoc; }
    nlib::TNLSVDouble* SVAnschlussDurchm() const { return FSVAnschlussDurchm; }
    nlib::TNLSVDouble* SVLichtesVolumen() const { return FSVLichtesVolumen; }
    nlib::TNLSVDouble* SVAussenFlaeche() const { return FSVAussenFlaeche; }

    nlib::TNLSVBoolean* GetSVEnabled() const override { return FSVEnabled; }
    nlib::TNLSVInteger* GetSVStutzenNr() const override { return FSVStutzenNr; }
    nlib::TNLSVSide* GetSVVerteilerSeite() const override { return FSVVerteilerSeite; }
    tdb40::TSVStutzenTyp* GetSVStutzenTyp() const override { return FSVStutzenTyp; }
    nlib::TNLSVInteger* GetSVKammerIndex() const override { return FSVKammerIndex; }
    TSVDimensionLinkValue* GetSVDimension() const override { return FSVDimension; }
    nlib::TNLSVDouble* GetSVDimDurchm() const override { return FSVDimDurchm; }
    tdb40::TSVNenndruck* GetSVNenndruck() const override { return FSVNenndruck; }
    nlib::TNLSVDouble* GetSVAbsMinHoehe() const override { return FSVAbsMinHoehe; }
    nlib::TNLSVDouble* GetSVMinHoehe() const override { return FSVMinHoehe; }
    nlib::TNLSVDouble* GetSVSollHoehe() const override { return FSVSollHoehe; }
    nlib::TNLSVBoolean* GetSVArmaturExists() const override { return FSVArmaturExists; }
    nlib::TNLSVPoint3D* GetSVAbsLoc() const override { return FSVAbsLoc; }
    nlib::TNLSVDouble* GetSVAnschlussDurchm() const override { return FSVAnschlussDurchm; }
    nlib::TNLSVDouble* GetSVLichtesVolumen() const override { return FSVLichtesVolumen; }
    nlib::TNLSVDouble* GetSVAussenFlaeche() const override { return FSVAussenFlaeche; }

    /// No chamber is reachable yet: false while the chamber index is not valid, else true
    /// with none.
    bool ValidGetAnschlussKammerIntf(Ik40Kammer*& AKammer) const override;
    /// The nozzle holds no segments yet: true with none.
    bool ValidGetAbschlussSegmentIntf(Ik40StuAbschluss*& AAbschluss) const override;
    /// The nozzle holds no connection segment yet: true with 0.
    bool ValidGetHuelseDurchm(int32_t AKammerIndex, double& ADurchm) const override;

    /// The nominal-pressure text of SVNenndruck for a flanged nozzle, empty for every other
    /// type.
    virtual QString GetNenndruckText() const;
    /// An extra or automatic nozzle of a section follows its predecessor in the list by one;
    /// the first follows the number the section gives its list. Other nozzles keep theirs.
    virtual void ValidateStutzenNr(nlib::TNLSuperValue* ASender, bool& AValid);
    /// Each bore of the nozzle; true when no call aborted. The nozzle has no bores yet.
    bool IterateBohrung(const Tk40BohrungMethod& AMethod);
    /// Each bore with the nozzle; true when no call aborted.
    bool IterateStutzenBohrung(const Tk40StutzenBohrungMethod& AMethod);

    /// Drawing, 3-D model and chamber cut-outs: nothing is added yet.
    virtual void MakeGraphic2D(tdb40::Tk40GraphicData2D& AGraphicData) {}
    virtual void MakeGraphic3D(nlib::Tk40GraphicData3D& AGraphicData) {}
    virtual void AddKammerSubtrahend(nlib::TOCC_Assembly* AAssembly, nlib::TNLSides ASides, int32_t AKammerIndex) {}

private:
    tdb40::Tk40StutzenListMode FListMode = tdb40::Tk40StutzenListMode::Primary;
    QString FTitle;
    nlib::TNLSVBoolean* FSVEnabled;
    nlib::TNLSVInteger* FSVStutzenNr;
    nlib::TNLSVSide* FSVVerteilerSeite;
    tdb40::TSVStutzenTyp* FSVStutzenTyp;
    nlib::TNLSVInteger* FSVKammerIndex;
    TSVDimensionLinkValue* FSVDimension;
    nlib::TNLSVDouble* FSVDimDurchm;
    tdb40::TSVNenndruck* FSVNenndruck;
    nlib::TNLSVDouble* FSVAbsMinHoehe;
    nlib::TNLSVDouble* FSVMinHoehe;
    nlib::TNLSVDouble* FSVSollHoehe;
    nlib::TNLSVBoolean* FSVArmaturExists;
    nlib::TNLSVPoint3D* FSVAbsLoc;
    nlib::TNLSVDouble* FSVAnschlussDurchm;
    nlib::TNLSVDouble* FSVLichtesVolumen;
    nlib::TNLSVDouble* FSVAussenFlaeche;
};

void RegisterTypesOfTk40Stutzen();

} // namespace k40
