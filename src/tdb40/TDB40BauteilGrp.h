#pragma once

#include "nlib/core/TNLCustomNode.h"

#include <QString>

namespace tdb40 {

/// "Bauteile": the parts catalogue, third group of the database root, created and freed by
/// the root. The catalogue's material and family groups join it in place; until then it holds
/// nothing, so the reduction for the planning program has nothing to clear.
class TTDBBauteilGrp : public nlib::TNLCustomNode {
    NL_OBJECT(TTDBBauteilGrp, nlib::TNLCustomNode)
public:
    explicit TTDBBauteilGrp(nlib::TNLCustomNode* parent = nullptr) : nlib::TNLCustomNode(parent) {}

    QString GetName() override { return QStringLiteral("Bauteile"); }
    /// The reduction for the planning program: drawing and price data of every catalogue part
    /// go; there are no parts yet.
    void PrepareForKORplan() {}
};

void RegisterTypesOfTDB40BauteilGrp();

} // namespace tdb40
