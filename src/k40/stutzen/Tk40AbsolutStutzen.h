#pragma once

#include "k40/stutzen/Tk40Stutzen.h"

namespace nlib {
class TNLActionSuperValue;
}

namespace k40 {

/// A nozzle placed by alignment (extra and automatic nozzles).
class Ik40AbsolutStutzen {
public:
    /// The action value holding the nozzle's dished-head intersection.
    virtual nlib::TNLActionSuperValue* GetSVKloepperbIntersec() const = 0;

protected:
    ~Ik40AbsolutStutzen() = default;
};

/// The nozzle placed by alignment: base of the extra and the automatic nozzles.
class Tk40AbsolutStutzen : public Tk40Stutzen, public Ik40AbsolutStutzen {
    NL_OBJECT(Tk40AbsolutStutzen, Tk40Stutzen)
public:
    explicit Tk40AbsolutStutzen(nlib::TNLCustomNode* parent = nullptr);

    nlib::TNLActionSuperValue* SVKloepperbIntersec() const { return FSVKloepperbIntersec; }
    nlib::TNLActionSuperValue* GetSVKloepperbIntersec() const override { return FSVKloepperbIntersec; }

private:
    nlib::TNLActionSuperValue* FSVKloepperbIntersec;
};

/// An extra nozzle: placed by the user anywhere on a section.
class Ik40ExtraStutzen {
protected:
    ~Ik40ExtraStutzen() = default;
};

class Tk40ExtraStutzen : public Tk40AbsolutStutzen, public Ik40ExtraStutzen {
    NL_OBJECT(Tk40ExtraStutzen, Tk40AbsolutStutzen)
public:
    using Tk40AbsolutStutzen::Tk40AbsolutStutzen;
};

/// The extra nozzle of a distributor.
class Tk40VerExtraStutzen : public Tk40ExtraStutzen {
    NL_OBJECT(Tk40VerExtraStutzen, Tk40ExtraStutzen)
public:
    using Tk40ExtraStutzen::Tk40ExtraStutzen;
};

/// The extra nozzle of a hydraulic separator.
class Tk40HYSExtraStutzen : public Tk40ExtraStutzen {
    NL_OBJECT(Tk40HYSExtraStutzen, Tk40ExtraStutzen)
public:
    using Tk40ExtraStutzen::Tk40ExtraStutzen;
    // The separator's own rules (Tk40HYSAutoStutzen.cpp): all six sides with the standing
    // vessel's side texts, the medium by the half of the section, the medium's brush.
    void ValidateVerteilerSeiteEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    QString GetVerteilerSeiteText() const override;
    void ValidateKammerTyp(nlib::TNLSuperValue* ASender, bool& AValid) override;
    int32_t GetKammerBrushID() const override;
};

void RegisterTypesOfTk40AbsolutStutzen();

} // namespace k40
