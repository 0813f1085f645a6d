#pragma once

#include "k40/intf/Ik40AusgabeGrp.h"
#include "nlib/core/TNLCustomNode.h"

#include <QString>

namespace k40 {

class IK40AusgabeFertigung;
class Ik40MaterialAusgabeGrp;
class TK40AusgabeFertigung;
class TK40AusschreibungstextGrp;
class Tk40MaterialAusgabeGrp;

/// Everything a module derives from its product, one node of the module: the production
/// output, the material output group and the tender-text output, created, named and freed here. Its contents are
/// caches: the module clears the whole group when its model changes, and Clear reaches every
/// child through the child access, so a subclass that reports further children after these
/// (from position GetCount() of this class on) has them cleared as well.
class Tk40AusgabeGrp : public nlib::TNLCustomNode, public Ik40AusgabeGrp {
    NL_OBJECT(Tk40AusgabeGrp, nlib::TNLCustomNode)
public:
    explicit Tk40AusgabeGrp(nlib::TNLCustomNode* parent = nullptr);
    ~Tk40AusgabeGrp() override;

    QString GetName() override { return QStringLiteral("Ausgaben"); }
    int32_t GetCount() const override { return 3; }
    nlib::TNLCustomNode* GetItem(int32_t AIndex) const override;

    TK40AusgabeFertigung* AusgabeFertigung() const { return FAusgabeFertigung; }
    Tk40MaterialAusgabeGrp* MaterialAusgabeGrp() const { return FMaterialAusgabeGrp; }
    TK40AusschreibungstextGrp* AusschreibungstextGrp() const { return FAusschreibungstextGrp; }
    IK40AusgabeFertigung* GetAusgabeFertigungIntf() const override;
    Ik40MaterialAusgabeGrp* GetMaterialAusgabeGrpIntf() const override;

private:
    TK40AusgabeFertigung* FAusgabeFertigung;
    Tk40MaterialAusgabeGrp* FMaterialAusgabeGrp;
    TK40AusschreibungstextGrp* FAusschreibungstextGrp;
};

void RegisterTypesOfTk40AusgabeGrp();

} // namespace k40
