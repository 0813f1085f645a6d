#pragma once

#include "nlib/core/TNLCustomNode.h"

#include <QString>

namespace tdb40 {

class TTDB40BSMGrp;
class TTDB40HebezeugList;
class TTDB40SaegeList;
class TTDB40SchweissenGrp;

/// The machines "Maschinen" of the firm: hoists, saws, welding and cutting machines. The tree
/// (GetItem, and so views, Setup and Clear) shows cutting, hoists, saws, welding; the stream
/// keeps the field order hoists, saws, welding, cutting.
class TTDB40MaschineGrp : public nlib::TNLCustomNode {
    NL_OBJECT(TTDB40MaschineGrp, nlib::TNLCustomNode)
public:
    explicit TTDB40MaschineGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40MaschineGrp() override;

    uint16_t GetSegmentID() const override { return 140; }
    QString GetName() override { return QStringLiteral("Maschinen"); }
    int32_t GetCount() const override { return 4; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    TTDB40HebezeugList* HebezeugList() const { return m_hebezeugList; }
    TTDB40SaegeList* SaegeList() const { return m_saegeList; }
    TTDB40SchweissenGrp* SchweissenGrp() const { return m_schweissenGrp; }
    TTDB40BSMGrp* BSMGrp() const { return m_bsmGrp; }

    /// The reduction for the planning program: Clear, which empties the cutting rows, the
    /// hoists and the saws and keeps every scalar value.
    void PrepareForKORplan() { Clear(); }

private:
    TTDB40HebezeugList* m_hebezeugList;
    TTDB40SaegeList* m_saegeList;
    TTDB40SchweissenGrp* m_schweissenGrp;
    TTDB40BSMGrp* m_bsmGrp;
};

void RegisterTypesOfTDB40MaschineGrp();

} // namespace tdb40
