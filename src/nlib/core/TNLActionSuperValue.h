#pragma once

#include "nlib/core/TNLSuperValue.h"

namespace nlib {

class TNLBinReader;
class TNLBinWriter;
class TNLSVAction;

/// A property value holding a calculation action. Setting an action runs it at once: an
/// ESVError becomes an error message with its code on this value (hidden when the code was
/// reported at the last committed update), an ESVStrictError a strict error; the action stays
/// prepared either way. The commit makes the action written in the update current and frees
/// the former one; a rollback frees the new one. The value owns both actions.
class TNLActionSuperValue : public TNLSuperValue {
    NL_OBJECT(TNLActionSuperValue, TNLSuperValue)
public:
    using TNLSuperValue::TNLSuperValue;
    ~TNLActionSuperValue() override;

    /// The action written in the running update while IsPrepare, else the committed one.
    TNLSVAction* Action() const;
    /// Takes the action over (also when the change is refused: then it is freed) and runs
    /// it; none clears the value. Errors other than ESVError and ESVStrictError pass on.
    void SetAction(TNLSVAction* action);
    TNLSVAction* CurrentAction() const { return m_currentAction; }
    TNLSVAction* PrepareAction() const { return m_prepareAction; }

    void ClearValue() override { SetAction(nullptr); }
    void Commit() override;
    void ClearInit() override;

    void RTTI_PreSave(TNLBinWriter& writer, bool& done);
    void RTTI_PreLoad(TNLBinReader& reader, bool& done);

private:
    void FreePrepared();

    TNLSVAction* m_currentAction = nullptr;
    TNLSVAction* m_prepareAction = nullptr;
    /// An action (or none) was written in the running update. Without it a value that only
    /// counts as changed (a full update) keeps its committed action.
    bool m_prepareSet = false;
};

} // namespace nlib
