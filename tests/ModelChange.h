#pragma once

// The one bracket the model's tests change the model in: one update of the value handler around
// the change, ended on every exit. A change that throws leaves the handler idle and the values
// as they were, so that its failure is its own test's and not every later one's.

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLMessage.h"
#include "nlib/core/TNLSuperValue.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/util/Exception.h"

#include <QString>

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace kp7test {

namespace detail {

inline QString FailureText(const std::exception_ptr& AError)
{
    try {
        std::rethrow_exception(AError);
    } catch (const nlib::Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown exception");
    }
}

/// Closes what a failed change left open above `AOuter` brackets. The outermost end is refused
/// (the failure as a strict error, no dialog asked), so every value of the tree rolls back.
inline void AbandonUpdate(nlib::TNLSuperValueHandler& AHandler, int32_t AOuter, const std::exception_ptr& AError)
{
    while (AHandler.UpdateCount() > AOuter + 1)
        AHandler.EndUpdate();
    if (AHandler.UpdateCount() <= AOuter)
        return;
    if (AOuter > 0) {
        AHandler.EndUpdate(); // the outer update decides
        return;
    }
    AHandler.CreateMessage(nullptr, nlib::TNLMessageState::msStrictError, FailureText(AError), false);
    nlib::TNLShowMessageEvent dialog = std::exchange(AHandler.OnShowMessages, nullptr);
    try {
        AHandler.EndUpdate();
    } catch (...) {
        // the change's failure is the one to report
    }
    AHandler.OnShowMessages = dialog;
}

} // namespace detail

/// Runs `AChange` inside one update on the update root of `ARoot`; true when the update took the
/// change over. When the change throws, the update is rolled back and the exception goes on.
inline bool ChangeModel(nlib::TNLCustomNode* ARoot, const std::function<void()>& AChange)
{
    nlib::TNLSuperValueHandler& handler = nlib::SuperValueHandler();
    const int32_t outer = handler.UpdateCount();
    nlib::TNLSuperValue::BeginUpdate(ARoot);
    try {
        AChange();
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        detail::AbandonUpdate(handler, outer, error);
        throw;
    }
    return nlib::TNLSuperValue::EndUpdate();
}

/// The change bracket of a model fixture: `Change(f)` runs f through ChangeModel on the
/// fixture's root, `Change(root, f)` on another one. A fixture names its root and, when it
/// records the dialog's messages, clears them before each change.
class ModelChanges {
public:
    bool Change(nlib::TNLCustomNode* ARoot, const std::function<void()>& AChange)
    {
        BeforeChange();
        return ChangeModel(ARoot, AChange);
    }
    bool Change(const std::function<void()>& AChange) { return Change(ChangeRoot(), AChange); }

protected:
    virtual ~ModelChanges() = default;
    /// The node the fixture's changes are made in (its module).
    virtual nlib::TNLCustomNode* ChangeRoot() { return nullptr; }
    /// Runs before each change.
    virtual void BeforeChange() {}
};

} // namespace kp7test
