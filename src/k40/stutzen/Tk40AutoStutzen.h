#pragma once

#include "k40/intf/Ik40AutoStutzen.h"
#include "k40/stutzen/Tk40AbsolutStutzen.h"

#include <cstdint>

namespace k40 {

/// An automatic nozzle: made and removed by its section from the section's automatic-nozzle
/// class list, each identified by its class and its automatic-nozzle ID (kept for life). In
/// automatic mode side, chamber, type, dimension, target height, along-alignment and
/// along-offset follow the defaults of its automatic-nozzle definition; the planner may
/// override each. A disabled one has no segments.
///
/// Kinds override the validators below as they need; SVDefaultKammerIndex and SVDefaultSeite
/// are set by the creator or by a kind's ValidateDefaultKammerIndex / ValidateDefaultSeite.
class Tk40AutoStutzen : public Tk40AbsolutStutzen, public Ik40AutoStutzen {
    NL_OBJECT(Tk40AutoStutzen, Tk40AbsolutStutzen)
public:
    explicit Tk40AutoStutzen(nlib::TNLCustomNode* parent = nullptr);

    /// A new nozzle of the class under the parent with the ID, not yet in any list; none (and
    /// nothing made) for a class that is no automatic nozzle.
    static Tk40AutoStutzen* Create(const nlib::TypeInfo& AClass, nlib::TNLCustomNode* AParent, int32_t AAutoStuID);

    int32_t AutoStuID() const { return FAutoStuID; }
    void SetAutoStuID(int32_t v) { FAutoStuID = v; }

    // -- rules of the nozzle base and the alignment nozzle replaced
    /// After the section's first automatic number, in list order.
    void ValidateStutzenNr(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// Automatic: SVDefaultSeite. A user side stays as set.
    void ValidateVerteilerSeite(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// Automatic: SVDefaultStutzenTyp; a user type the list lacks returns to it silently.
    void ValidateStutzenTyp(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// Automatic: SVDefaultKammerIndex; a user index follows the base rule.
    void ValidateKammerIndex(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// Automatic: the default dimension where it fits the type; else the base rule.
    void ValidateDimension(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// Always empty.
    void ValidateDefaultStutzenHoeheEnum(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// Automatic: SVDefaultHoehe; a user height follows the base rule.
    void ValidateSollHoehe(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// A disabled nozzle has no segment in any slot; an enabled one follows the base rules.
    void ValidateAnschlussSegment(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidatePreReduzierSegment(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateBogenSegment(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidatePostReduzierSegment(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateAbschlussSegment(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateArmaturSegment(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// Always empty and disabled: the side of an automatic nozzle is not offered.
    void ValidateVerteilerSeiteEnum(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// Automatic: from SVDefaultAusrichtung (centre, right = high, else low).
    void ValidateRelAlignLaengs(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// Automatic: SVDefaultAbstand.
    void ValidateRelPosOffLaengs(nlib::TNLSuperValue* ASender, bool& AValid) override;

    // -- the two defaults: valid as they stand here
    virtual void ValidateDefaultKammerIndex(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateDefaultSeite(nlib::TNLSuperValue* ASender, bool& AValid);

    nlib::TNLSVInteger* SVDefaultKammerIndex() const { return FSVDefaultKammerIndex; }
    nlib::TNLSVSide* SVDefaultSeite() const { return FSVDefaultSeite; }

protected:
    /// Whether the nozzle is switched off; false while SVEnabled is not valid (the caller
    /// stops then, as the validator waits).
    bool ValidGetDisabled(nlib::TNLSuperValue* ASender, bool& ADisabled);

private:
    int32_t FAutoStuID = -1;
    nlib::TNLSVInteger* FSVDefaultKammerIndex;
    nlib::TNLSVSide* FSVDefaultSeite;
};

void RegisterTypesOfTk40AutoStutzen();

} // namespace k40
