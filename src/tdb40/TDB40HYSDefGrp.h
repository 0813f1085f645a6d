#pragma once

#include "nlib/core/TNLCustomNode.h"

#include <QString>

namespace tdb40 {

/// "HYS": the separator definitions, eighth group of the database root, created and freed by
/// the root. The material groups with their definition lists join it in place; until then the
/// reduction for the planning program has nothing to delete.
class THYSDefGrp : public nlib::TNLCustomNode {
    NL_OBJECT(THYSDefGrp, nlib::TNLCustomNode)
public:
    explicit THYSDefGrp(nlib::TNLCustomNode* parent = nullptr) : nlib::TNLCustomNode(parent) {}

    QString GetName() override { return QStringLiteral("HYS"); }
    /// The reduction for the planning program: definitions not offered to it go; there are no
    /// definitions yet.
    void PrepareForKORplan() {}
};

void RegisterTypesOfTDB40HYSDefGrp();

} // namespace tdb40
