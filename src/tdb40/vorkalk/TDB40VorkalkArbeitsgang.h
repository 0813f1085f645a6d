#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLReview.h"
#include "tdb40/vorkalk/TDB40VorkalkTypes.h"

#include <QString>

namespace tdb40 {

class TTDB40ApproximationFunc;

/// Gives a sampled function of a pre-calculation node its name and unit again; the nodes call
/// it from Setup, so that the fixed texts replace those of a loaded file.
void NameFunc(TTDB40ApproximationFunc* func, const QString& name, const QString& unitExpr);

/// The review marks of a pre-calculation node, answered from the node's own stored review
/// record (its field FReview, created by its constructor and freed by its destructor).
class TTDB40VKReviewed : public nlib::INLReview {
public:
    bool GetIsProved(const QString& fieldName) const override { return GetReview()->GetIsProved(fieldName); }
    double GetProveDate(const QString& fieldName) const override { return GetReview()->GetProveDate(fieldName); }
    void Proved(const QString& fieldName) override { GetReview()->Proved(fieldName); }
    void UnProved(const QString& fieldName) override { GetReview()->UnProved(fieldName); }
    virtual nlib::TNLReview* GetReview() const = 0;

protected:
    ~TTDB40VKReviewed() = default;
};

/// The base of every work step: its number and kind, named "%2d %s" after both; segment 105.
class TTDB40VorkalkArbeitsgang : public nlib::TNLCustomNode {
    NL_OBJECT(TTDB40VorkalkArbeitsgang, nlib::TNLCustomNode)
public:
    using nlib::TNLCustomNode::TNLCustomNode;

    uint16_t GetSegmentID() const override { return kVorkalkSegmentID; }
    /// The number padded to two characters, a blank and the kind's display text.
    QString GetName() override;
    int32_t ArbeitsgangNr() const { return m_arbeitsgangNr; }
    void SetArbeitsgangNr(int32_t v) { m_arbeitsgangNr = v; }
    /// None here; each work-step class answers its own kind.
    virtual TTDB40VorkalkArbeitsgangTyp GetArbeitsgangTyp() const { return TTDB40VorkalkArbeitsgangTyp::None; }
    TTDB40VorkalkArbeitsgangTyp ArbeitsgangTyp() const { return GetArbeitsgangTyp(); }

private:
    int32_t m_arbeitsgangNr = 0;
};

void RegisterTypesOfTDB40VorkalkArbeitsgang();

} // namespace tdb40
