#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/util/DateTime.h"

#include <QString>

namespace k40 {

/// The commission of a project: its text, the person in charge and the delivery date (0: no
/// date). A project still named after its commission is renamed along with it.
class TKommissionData : public nlib::TNLNode {
    NL_OBJECT(TKommissionData, nlib::TNLNode)
public:
    using nlib::TNLNode::TNLNode;

    QString Kommission() const { return FKommission; }
    /// Renames the project above (when there is one) that still bears the previous commission
    /// text, compared without regard to case, then stores the text.
    void SetKommission(const QString& AValue);
    QString Sachbearbeiter() const { return FSachbearbeiter; }
    void SetSachbearbeiter(const QString& AValue) { FSachbearbeiter = AValue; }
    nlib::TDateTime LieferDatum() const { return FLieferDatum; }
    void SetLieferDatum(nlib::TDateTime AValue) { FLieferDatum = AValue; }

    /// Empties both texts and the date, then the node.
    void Clear() override;

private:
    QString FKommission;
    QString FSachbearbeiter;
    nlib::TDateTime FLieferDatum = 0;
};

void RegisterTypesOfTKommissionData();

} // namespace k40
