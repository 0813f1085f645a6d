#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "tdb40/types/TDB40Types.h"

#include <QString>

namespace tdb40 {

/// A valve standard of a tube size: the valve height.
class TArmaturNorm : public nlib::TNLNode {
    NL_OBJECT(TArmaturNorm, nlib::TNLNode)
public:
    using nlib::TNLNode::TNLNode;

    double Hoehe() const { return m_hoehe; }
    void SetHoehe(double v) { m_hoehe = v; }

private:
    double m_hoehe = 0;
};

/// A flanged valve standard of one face-to-face series, for the nominal pressures it serves.
/// Its name is the display text of its series.
class TFlanschArmaturNorm : public TArmaturNorm {
    NL_OBJECT(TFlanschArmaturNorm, TArmaturNorm)
public:
    explicit TFlanschArmaturNorm(nlib::TNLCustomNode* parent = nullptr,
                                 TFlanschArmaturReihe reihe = TFlanschArmaturReihe::farNone)
        : TArmaturNorm(parent), m_reihe(reihe) {}

    TFlanschArmaturReihe Reihe() const { return m_reihe; }
    TNenndruecke Nennduecke() const { return m_nennduecke; }
    void SetNennduecke(TNenndruecke v) { m_nennduecke = v; }
    QString GetName() override;

private:
    TFlanschArmaturReihe m_reihe;
    TNenndruecke m_nennduecke;
};

/// The three flanged valve standards of a tube size: F1, F4 and K1, fixed and stored.
class TFlanschArmaturNormList : public nlib::TNLCustomNode {
    NL_OBJECT(TFlanschArmaturNormList, nlib::TNLCustomNode)
public:
    explicit TFlanschArmaturNormList(nlib::TNLCustomNode* parent = nullptr);
    ~TFlanschArmaturNormList() override;

    int32_t GetCount() const override { return 3; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    /// The standard of the series; none for farNone, farUnknown and farF5.
    TFlanschArmaturNorm* GetArmaturNorm(TFlanschArmaturReihe reihe) const;

private:
    TFlanschArmaturNorm* m_f1;
    TFlanschArmaturNorm* m_f4;
    TFlanschArmaturNorm* m_k1;
};

void RegisterTypesOfTDB40ArmaturNorm();

} // namespace tdb40
