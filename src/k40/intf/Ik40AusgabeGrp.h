/*
 * Leads from a module's output group to its two branches, the production output and the material
 * output.
 */
#pragma once

namespace k40 {

class IK40AusgabeFertigung;
class Ik40MaterialAusgabeGrp;

class Ik40AusgabeGrp {
public:
    virtual IK40AusgabeFertigung* GetAusgabeFertigungIntf() const = 0;
    virtual Ik40MaterialAusgabeGrp* GetMaterialAusgabeGrpIntf() const = 0;

protected:
    ~Ik40AusgabeGrp() = default;
};

} // namespace k40
