#pragma once

#include "nlib/core/NLib5Types.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/util/TStringList.h"

namespace nlib {

/// The top assembly of a 3-D document. It has no parent link, so every upward walk ends here:
/// it records the error entries of the last Make that ran, answers each node's abort question
/// through its progress handler, and hands the document's shape cache to the parts.
class TOCC_RootAssembly : public TOCC_Assembly {
    NL_OBJECT(TOCC_RootAssembly, TOCC_Assembly)
public:
    /// A root on the document's cache (not owned).
    explicit TOCC_RootAssembly(TOCC_AIS_ShapeCache* cache);
    /// The registry's factory: a root without cache.
    explicit TOCC_RootAssembly(TNLCustomNode* parent = nullptr);

    /// Clears the error list and makes, when anything is to be made.
    void Make() override;
    /// One entry of three lines: the phase word, the sender, the message.
    void ErrorMsg(TOCC_Node* sender, const QString& message) override;
    TOCC_AIS_ShapeCache* GetAIS_ShapeCache() const override { return m_cache; }
    bool AbortProgress() override;
    TNLStyleInfo GetStyleInfo() const override { return {1, 1}; }

    const TStringList& ErrorList() const { return m_errorList; }
    const TNLAbortEvent& OnProgress() const { return m_onProgress; }
    void SetOnProgress(const TNLAbortEvent& handler) { m_onProgress = handler; }

private:
    TOCC_AIS_ShapeCache* m_cache = nullptr;
    TStringList m_errorList;
    TNLAbortEvent m_onProgress;
};

} // namespace nlib
