/*
 * Starts the make of the whole tree and gathers the errors its nodes report. ErrorMsg names the
 * phase from the root's own update state.
 */
#include "nlib/occ/TOCC_RootAssembly.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/util/Format.h"

using namespace Qt::StringLiterals;

namespace nlib {

TOCC_RootAssembly::TOCC_RootAssembly(TOCC_AIS_ShapeCache* cache) : TOCC_Assembly(nullptr), m_cache(cache) {}

// The cache stays null, so parts under such a root build their own shapes even with a hash.
TOCC_RootAssembly::TOCC_RootAssembly(TNLCustomNode* parent) : TOCC_Assembly(parent) {}

void TOCC_RootAssembly::Make()
{
    // Checked before the clearing, so a skipped call keeps the earlier entries.
    if (!isMakeEnabled())
        return;
    m_errorList.Clear();
    TOCC_Assembly::Make();
}

void TOCC_RootAssembly::ErrorMsg(TOCC_Node* sender, const QString& message)
{
    const QString text = sender ? Format(u"%s.%s:%s%s", {sender->ClassName(), sender->GetName(), u"\r\n"_s, message})
                                : Format(u"nil: %s", {message});
    QString phase;
    // The state names the last finished pass, so the failing one is the next: Made gives
    // "Arrange".
    switch (GetUpdateState()) {
    case TOCC_UpdateState::None: phase = u"Make"_s; break;
    case TOCC_UpdateState::Made: phase = u"Arrange"_s; break;
    case TOCC_UpdateState::Arranged: phase = u"Process"_s; break;
    case TOCC_UpdateState::Processed: phase = u"Display"_s; break;
    default: phase = u"unknown"_s; break;
    }
    m_errorList.Add(phase + u"\r\n"_s + text);
}

bool TOCC_RootAssembly::AbortProgress()
{
    // Without a handler the answer stays false and the work goes on.
    bool abort = false;
    if (m_onProgress)
        m_onProgress(this, abort);
    return abort;
}

} // namespace nlib

using namespace nlib;

NL_REGISTER_CLASS(TOCC_RootAssembly, "NLib5.Occ.RootAssembly") {}
