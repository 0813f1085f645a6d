#pragma once

// A parts-database document for the parameter tests: a plain owner whose root "TDB40" holds the
// basic group (for the tube dimensions the parameters link to) and the parameter group.

#include "nlib/core/TNLOwner.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40ParamGrp.h"

namespace tdb40::test {

/// The root "TDB40": the basic group, then the parameter group.
class TParamSampleRoot : public nlib::TNLCustomNode {
    NL_OBJECT(TParamSampleRoot, nlib::TNLCustomNode)
public:
    explicit TParamSampleRoot(nlib::TNLCustomNode* parent = nullptr);
    ~TParamSampleRoot() override;

    QString GetName() override { return QStringLiteral("TDB40"); }
    int32_t GetCount() const override { return 2; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    TTDBBasicGrp* BasicGrp() const { return m_basicGrp; }
    TTDB40ParamGrp* ParamGrp() const { return m_paramGrp; }

private:
    TTDBBasicGrp* m_basicGrp;
    TTDB40ParamGrp* m_paramGrp;
};

/// The owner with the root ahead of its segments.
class TParamSampleDoc : public nlib::TNLOwner {
    NL_OBJECT(TParamSampleDoc, nlib::TNLOwner)
public:
    explicit TParamSampleDoc(nlib::TNLCustomNode* parent = nullptr);
    ~TParamSampleDoc() override;

    nlib::TNLCustomNode* GetRoot() override { return m_root; }
    TParamSampleRoot& Root() const { return *m_root; }
    TTDB40ParamGrp& Params() const { return *m_root->ParamGrp(); }

    void RTTI_PreLoad(nlib::TNLBinReader& reader, bool& done);
    void RTTI_PreSave(nlib::TNLBinWriter& writer, bool& done);

private:
    TParamSampleRoot* m_root;
};

QByteArray SaveParamDoc(TParamSampleDoc& doc);
void LoadParamDoc(const QByteArray& bytes, TParamSampleDoc& doc);

void RegisterParamSamples();

} // namespace tdb40::test
