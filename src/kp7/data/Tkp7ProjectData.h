#pragma once

#include "k40/appl/TK40ProjectData.h"

namespace nlib {
class TNLAddress;
}

namespace k40 {
class TKommissionData;
}

namespace kp7 {

/// The project data of the application: sender, recipient and delivery address, the
/// commission, and whether the project goes directly to the firm (then the recipient is the
/// firm's address from the system setting). A new project goes to the firm and has the user's
/// default sender. Owns its four parts.
class Tkp7ProjectData : public k40::TK40ProjectData {
    NL_OBJECT(Tkp7ProjectData, k40::TK40ProjectData)
public:
    explicit Tkp7ProjectData(nlib::TNLCustomNode* parent = nullptr);
    ~Tkp7ProjectData() override;

    nlib::TNLAddress* Absender() const { return FAbsender; }
    nlib::TNLAddress* Empfaenger() const { return FEmpfaenger; }
    nlib::TNLAddress* Lieferanschrift() const { return FLieferanschrift; }
    k40::TKommissionData* KommissionData() const { return FKommissionData; }
    bool KORVADirekt() const { return FKORVADirekt; }
    /// Nothing when unchanged; true fills the recipient with the firm's address, false empties
    /// it.
    void SetKORVADirekt(bool AValue);

    /// "Absender" and "Empfänger" for an address without name, street, postcode or town,
    /// "Kommission" without commission text.
    void Validate(nlib::TNLMessageList* AMessageList) override;

private:
    nlib::TNLAddress* FAbsender;
    nlib::TNLAddress* FEmpfaenger;
    nlib::TNLAddress* FLieferanschrift;
    k40::TKommissionData* FKommissionData;
    bool FKORVADirekt = false;
};

void RegisterTypesOfTkp7ProjectData();

} // namespace kp7
