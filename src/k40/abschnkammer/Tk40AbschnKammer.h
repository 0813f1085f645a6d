#pragma once

#include "nlib/core/TNLCustomNode.h"

namespace nlib {
class TNLSuperValue;
class TNLSVBoolean;
class TNLSVDouble;
} // namespace nlib

namespace k40 {

/// The piece of one product chamber inside one section. In this form it holds the three values
/// the section reads, valid as they are set: no volume, no surface, made with the next chamber.
class Tk40AbschnKammer : public nlib::TNLNode {
    NL_OBJECT(Tk40AbschnKammer, nlib::TNLNode)
public:
    explicit Tk40AbschnKammer(nlib::TNLCustomNode* parent = nullptr);

    nlib::TNLSVDouble* GetSVLichtesVolumen() const { return FSVLichtesVolumen; }
    nlib::TNLSVDouble* GetSVAussenFlaeche() const { return FSVAussenFlaeche; }
    nlib::TNLSVBoolean* GetSVDefaultMitNaechsterKammerFertigen() const { return FSVDefaultMitNaechsterKammerFertigen; }

private:
    void ValidateAsSet(nlib::TNLSuperValue* ASender, bool& AValid);

    nlib::TNLSVDouble* FSVLichtesVolumen;
    nlib::TNLSVDouble* FSVAussenFlaeche;
    nlib::TNLSVBoolean* FSVDefaultMitNaechsterKammerFertigen;
};

void RegisterTypesOfTk40AbschnKammer();

} // namespace k40
