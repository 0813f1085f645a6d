#pragma once

// A small parts-database document for the tests of the basic data and the sampled functions:
// a plain owner whose root "TDB40" holds the basic group and a node owning sampled functions
// over a tube-dimension interval. The database document itself comes later.

#include "nlib/core/TNLOwner.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40Func.h"

namespace tdb40::test {

/// Owns a tube-dimension interval and the function "Zugabe" in mm, as the parameters do.
class TSampleFuncOwner : public nlib::TNLCustomNode, public ITDB40MathFuncGrp {
    NL_OBJECT(TSampleFuncOwner, nlib::TNLCustomNode)
public:
    explicit TSampleFuncOwner(nlib::TNLCustomNode* parent = nullptr);

    int32_t GetCount() const override { return m_children.GetCount(); }
    nlib::TNLCustomNode* GetItem(int32_t index) const override { return m_children.GetItem(index); }
    TTDB40Interval* GetInterval() override { return m_children.GetInterval(); }
    int32_t GetFuncCount() override { return m_children.GetFuncCount(); }
    TTDB40ApproximationFunc* GetFunc(int32_t index) override { return m_children.GetFunc(index); }

    TTDB40RohrDimInterval* Interval() const { return m_interval; }
    TTDB40ApproximationFunc* Zugabe() const { return m_zugabe; }

private:
    TTDB40MathFuncChildren m_children{this};
    TTDB40RohrDimInterval* m_interval;
    TTDB40ApproximationFunc* m_zugabe;
};

/// The root "TDB40": the basic group, then the function owner.
class TSampleRoot : public nlib::TNLCustomNode {
    NL_OBJECT(TSampleRoot, nlib::TNLCustomNode)
public:
    explicit TSampleRoot(nlib::TNLCustomNode* parent = nullptr);
    ~TSampleRoot() override;

    QString GetName() override { return QStringLiteral("TDB40"); }
    int32_t GetCount() const override { return 2; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    TTDBBasicGrp* BasicGrp() const { return m_basicGrp; }
    TSampleFuncOwner* Funcs() const { return m_funcs; }

private:
    TTDBBasicGrp* m_basicGrp;
    TSampleFuncOwner* m_funcs;
};

/// The owner with the root ahead of its segments, so that loading meets the references before
/// the objects they name.
class TSampleDoc : public nlib::TNLOwner {
    NL_OBJECT(TSampleDoc, nlib::TNLOwner)
public:
    explicit TSampleDoc(nlib::TNLCustomNode* parent = nullptr);
    ~TSampleDoc() override;

    nlib::TNLCustomNode* GetRoot() override { return m_root; }
    TSampleRoot& Root() const { return *m_root; }
    TTDBBasicGrp& Basic() const { return *m_root->BasicGrp(); }

    void RTTI_PreLoad(nlib::TNLBinReader& reader, bool& done);
    void RTTI_PreSave(nlib::TNLBinWriter& writer, bool& done);

private:
    TSampleRoot* m_root;
};

/// The stored form of the document.
QByteArray SaveDoc(TSampleDoc& doc);
/// Reads a stored form into the document.
void LoadDoc(const QByteArray& bytes, TSampleDoc& doc);

void RegisterBasicDataSamples();

} // namespace tdb40::test
