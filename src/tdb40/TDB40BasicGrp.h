#pragma once

#include "nlib/core/TNLCustomNode.h"

#include <QString>

namespace tdb40 {

class TDataNormGrp;
class TDimensionGrp;
class TTDB30ImportHandler;
class TWerkstoffGrp;

/// The basic data "Grunddaten", first group of the database root: materials, dimensions and
/// the imported DATANORM articles.
class TTDBBasicGrp : public nlib::TNLCustomNode {
    NL_OBJECT(TTDBBasicGrp, nlib::TNLCustomNode)
public:
    explicit TTDBBasicGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TTDBBasicGrp() override;

    QString GetName() override { return QStringLiteral("Grunddaten"); }
    int32_t GetCount() const override { return 3; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    TWerkstoffGrp* WerkstoffGrp() const { return m_werkstoffGrp; }
    TDimensionGrp* DimensionGrp() const { return m_dimensionGrp; }
    TDataNormGrp* DatanormGrp() const { return m_datanormGrp; }

    /// The materials, then the dimensions; the DATANORM articles have an import of their own.
    void TDB30Import(TTDB30ImportHandler& importHandler);

private:
    TWerkstoffGrp* m_werkstoffGrp;
    TDimensionGrp* m_dimensionGrp;
    TDataNormGrp* m_datanormGrp;
};

void RegisterTypesOfTDB40BasicGrp();

} // namespace tdb40
