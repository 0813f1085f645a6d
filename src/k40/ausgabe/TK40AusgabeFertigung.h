#pragma once

#include "k40/intf/IK40AusgabeFertigung.h"
#include "nlib/core/TNLCustomNode.h"

#include <QString>

namespace k40 {

class IK40FertProfilzuschnitt;
class TK40FertProfilzuschnitt;

/// The production output of a module: the chamber-profile cut list, made on its first request
/// and kept (and stored) until Clear; before that its slot is empty and tree walks skip it.
class TK40AusgabeFertigung : public nlib::TNLCustomNode, public IK40AusgabeFertigung {
    NL_OBJECT(TK40AusgabeFertigung, nlib::TNLCustomNode)
public:
    explicit TK40AusgabeFertigung(nlib::TNLCustomNode* parent = nullptr);
    ~TK40AusgabeFertigung() override;

    QString GetName() override { return QStringLiteral("Fertigung"); }
    int32_t GetCount() const override { return 1; }
    nlib::TNLCustomNode* GetItem(int32_t AIndex) const override;

    /// The cut list, made as this node's child when it is not there.
    TK40FertProfilzuschnitt* Profilzuschnitt();
    IK40FertProfilzuschnitt* GetProfilzuschnittIntf() override;
    /// Clears as every node does, then frees the cut list: the next request makes it anew.
    void Clear() override;

private:
    TK40FertProfilzuschnitt* FProfilzuschnitt = nullptr;
};

void RegisterTypesOfTK40AusgabeFertigung();

} // namespace k40
