#pragma once

#include "nlib/core/TNLCustomNode.h"

#include <QString>

namespace k40 {

class IK40AusgabeFertigung {
protected:
    ~IK40AusgabeFertigung() = default;
};

/// The production output of a module: the slot for the chamber-profile cut list. The slot
/// stays empty until the cut list is asked for; tree walks skip it.
class TK40AusgabeFertigung : public nlib::TNLCustomNode, public IK40AusgabeFertigung {
    NL_OBJECT(TK40AusgabeFertigung, nlib::TNLCustomNode)
public:
    explicit TK40AusgabeFertigung(nlib::TNLCustomNode* parent = nullptr);

    QString GetName() override { return QStringLiteral("Fertigung"); }
    int32_t GetCount() const override { return 1; }
    nlib::TNLCustomNode* GetItem(int32_t AIndex) const override;
};

void RegisterTypesOfTK40AusgabeFertigung();

} // namespace k40
