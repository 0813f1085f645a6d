#pragma once

#include <cstdint>

namespace nlib {
class TNLSVBoolean;
class TNLSVDouble;
template<class T>
class TNLLinkSuperValueT;
template<class T>
class TNLLinkEnumSuperValueT;
} // namespace nlib

namespace tdb40 {
class TCustomVerteilerDef;
class TSVLunoxAbgangTyp;
class TSVLunoxTyp;
class TSVRohrTyp;
class TSVRohrTypEnum;
class TSVSanitaerTyp;
class TSVSanitaerTypEnum;
class TSVVerteilerTyp;
class TSVVerteilerTypEnum;
class TSVVerwendung;
class TSVVerwendungEnum;
class TSVVorekTyp;
class Tk40SVOberflaecheTyp;
class Tk40SVOberflaecheTypEnum;
class TVerteilerAusf;
class TVerteilerDef;
} // namespace tdb40

namespace k40 {

class IK40VerIsolierung;
class Ik40KammerVer;
class Ik40KammerVerbindung;
class Ik40SpindelHoehe;
class Ik40VerKonsoleGrp;

/// The distributor product, as its chambers, sections, nozzles, insulation and outputs read
/// it (FindParentIntf<Ik40Verteiler>).
///
/// The operations with a body answer none (or false) for a node that offers the interface
/// without being the full distributor, as the model's own test stand-ins do.
class Ik40Verteiler {
public:
    virtual tdb40::TSVVerwendungEnum* GetSVVerwendungEnum() const { return nullptr; }
    virtual tdb40::TSVVerwendung* GetSVVerwendung() const { return nullptr; }
    virtual tdb40::TSVSanitaerTypEnum* GetSVSanitaerTypEnum() const { return nullptr; }
    virtual tdb40::TSVSanitaerTyp* GetSVSanitaerTyp() const { return nullptr; }
    virtual tdb40::TSVVerteilerTypEnum* GetSVVerteilerTypEnum() const { return nullptr; }
    virtual tdb40::TSVVerteilerTyp* GetSVVerteilerTyp() const = 0;
    virtual tdb40::TSVVorekTyp* GetSVVorekTyp() const { return nullptr; }
    /// Fixed nozzle spacing.
    virtual nlib::TNLSVBoolean* GetSVIsFixAbstand() const = 0;
    virtual nlib::TNLSVBoolean* GetSVIsFerno() const { return nullptr; }
    virtual nlib::TNLSVBoolean* GetSVIsMorvi() const { return nullptr; }
    /// The Calvex execution.
    virtual nlib::TNLSVBoolean* GetSVIsCalvex() const = 0;
    virtual nlib::TNLSVBoolean* GetSVIsLiegend() const = 0;
    virtual nlib::TNLSVBoolean* GetSVIsVorek() const { return nullptr; }
    virtual tdb40::TSVLunoxTyp* GetSVLunoxTyp() const = 0;
    virtual tdb40::TSVLunoxAbgangTyp* GetSVLunoxAbgangTyp() const { return nullptr; }
    virtual nlib::TNLSVDouble* GetSVLunoxAnschlussDurchm() const { return nullptr; }
    virtual tdb40::TSVRohrTypEnum* GetSVKammerRohrTypEnum() const { return nullptr; }
    virtual tdb40::TSVRohrTyp* GetSVKammerRohrTyp() const { return nullptr; }
    virtual nlib::TNLSVBoolean* GetSVVerDefAutoMode() const { return nullptr; }
    virtual nlib::TNLLinkEnumSuperValueT<tdb40::TVerteilerDef>* GetSVPreVerteilerDefEnum() const { return nullptr; }
    virtual nlib::TNLLinkEnumSuperValueT<tdb40::TVerteilerDef>* GetSVVerteilerDefEnum() const { return nullptr; }
    virtual nlib::TNLLinkSuperValueT<tdb40::TVerteilerDef>* GetSVDefaultVerDef() const { return nullptr; }
    /// The link to the distributor's definition, as the product holds it.
    virtual nlib::TNLLinkSuperValueT<tdb40::TCustomVerteilerDef>* GetSVVerteilerDef() const = 0;
    /// The chosen definition itself (the value the user sets).
    virtual nlib::TNLLinkSuperValueT<tdb40::TVerteilerDef>* GetSVVerteilerDefLink() const { return nullptr; }
    virtual nlib::TNLSVBoolean* GetSVVerDefEnumEnabled() const { return nullptr; }
    virtual nlib::TNLLinkSuperValueT<tdb40::TVerteilerAusf>* GetSVVerteilerAusf() const { return nullptr; }
    virtual tdb40::Tk40SVOberflaecheTypEnum* GetSVOberflaecheTypEnum() const { return nullptr; }
    virtual tdb40::Tk40SVOberflaecheTyp* GetSVDefaultOberflaecheTyp() const { return nullptr; }
    virtual tdb40::Tk40SVOberflaecheTyp* GetSVOberflaecheTyp() const { return nullptr; }
    virtual nlib::TNLSVBoolean* GetSVKammerIndexDefaultMode() const { return nullptr; }
    virtual nlib::TNLSVBoolean* GetSVSBAusfuehrung() const { return nullptr; }
    virtual nlib::TNLSVDouble* GetSVTypQMontageAbstand() const { return nullptr; }
    /// The console group; none while no console definition is chosen.
    virtual Ik40VerKonsoleGrp* GetKonsoleGrpIntf() const = 0;
    virtual Ik40VerKonsoleGrp* GetVerKonsoleGrpIntf() const { return GetKonsoleGrpIntf(); }
    virtual IK40VerIsolierung* GetVerIsolierungIntf() const { return nullptr; }
    virtual Ik40SpindelHoehe* GetPrimarySpindelHoeheIntf() const = 0;
    virtual Ik40SpindelHoehe* GetSecondarySpindelHoeheIntf() const = 0;
    /// False and none while the chosen definition is not valid.
    virtual bool ValidGetVerteilerDef(tdb40::TVerteilerDef*& AVerteilerDef) const
    {
        AVerteilerDef = nullptr;
        return false;
    }
    /// The chamber of the index as a distributor chamber; false while the chamber list is not
    /// valid.
    virtual bool ValidGetKammerVerIntf(int32_t AIndex, Ik40KammerVer*& AKammerVer)
    {
        AKammerVer = nullptr;
        return false;
    }
    /// The entries of the first section's primary nozzle list (its distance nozzles and the
    /// closing end distance) and the distances of its entries 1 and 2 to the previous one (mm).
    /// The distributor's sections hold no primary lists yet: none.
    virtual void GetFirstPrimaryEntries(int32_t& AAnzahl, double& AAbstand1, double& AAbstand2) const
    {
        AAnzahl = 0;
        AAbstand1 = AAbstand2 = 0;
    }
    /// The connection object of the chamber (possibly none): false while the chamber's
    /// distributor data or its connection value is not valid.
    virtual bool ValidGetKammerVerbindungIntf(int32_t AKammerIndex, Ik40KammerVerbindung*& AKammerVerbindung) const = 0;

protected:
    ~Ik40Verteiler() = default;
};

} // namespace k40
