/*
 * Registers the base library's types once per process, then starts and stops its process-wide
 * services by counting calls. RegisterNLibCore comes first, since the services build on the
 * registered types; the first InitNLibCore sets up object creators and the value handler, and the
 * matching last ShutdownNLibCore frees the handler. NLibCoreBusy looks at the same count and at
 * the handler to tell whether something was left open.
 */
#include "nlib/core/NLibInit.h"

#include "nlib/core/NLib5ClassesInit.h"
#include "nlib/core/NLib5Types.h"
#include "nlib/core/Rtti.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLCustomLinkList.h"
#include "nlib/core/TNLLink.h"
#include "nlib/core/TNLCustomListNode.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLCustomObject.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/core/TNLOwner.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLLinkEnumSuperValue.h"
#include "nlib/core/TNLLinkSuperValue.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLObjectSuperValue.h"
#include "nlib/core/TNLReview.h"
#include "nlib/core/TNLSVAction.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDoubleEnum.h"
#include "nlib/core/TNLSVIntegerEnum.h"
#include "nlib/core/TNLSVSideEnum.h"
#include "nlib/core/TNLSVColor.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVPlane.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSVString.h"
#include "nlib/core/TNLSuperValue.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/core/TNLZBinReader.h"
#include "nlib/core/TNLZBinWriter.h"
#include "nlib/core/TObject.h"
#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"

using namespace Qt::StringLiterals;

namespace nlib {

namespace {
// InitNLibCore calls not yet matched by a ShutdownNLibCore; above zero means the services are up.
int g_initCount = 0;

/// Every type of the base library that the streams or the registry's users may meet; types
/// reached from these (fields, ancestors, template arguments) are registered with them.
void RegisterCoreTypes()
{
    TypeOf<TObject>();
    // Brings in the enumerations, sets and records of NLib5Types, which keep their own list.
    RegisterTypesOfNLib5Types();
    TypeOf<TNLCondition>();
    TypeOf<TNLConditionState>();
    TypeOf<TNLCustomObject>();
    TypeOf<TNLChangeSlotObject>();
    TypeOf<TNLChangeMode>();
    TypeOf<TNLCustomSlot>();
    TypeOf<TNLNode>();
    TypeOf<TNLCustomListNode>();
    TypeOf<TNLBinReader>();
    TypeOf<TNLBinWriter>();
    TypeOf<TNLMessage>();
    TypeOf<TNLMessageList>();
    TypeOf<TNLMessageStates>();
    TypeOf<TNLSuperValue>();
    TypeOf<TNLSuperValueHandler>();
    TypeOf<TNLReview>();
    TypeOf<TNLZBinReader>();
    TypeOf<TNLZBinWriter>();
    TypeOf<TColor>();
    TypeOf<TFontStyles>();
    TypeOf<TNLSVInteger>();
    TypeOf<TNLSVDouble>();
    TypeOf<TNLSVBoolean>();
    TypeOf<TNLSVString>();
    TypeOf<TNLSVColor>();
    TypeOf<TNLSVPlane>();
    TypeOf<TNLSVSide>();
    TypeOf<TNLCommonLink>();
    TypeOf<TNLCustomLink>();
    TypeOf<TNLCustomNodeLink>();
    TypeOf<TNLCustomLinkList>();
    TypeOf<TNLOwnerSegment>();
    TypeOf<TNLOwner>();
    TypeOf<TNLSVIntegerEnum>();
    TypeOf<TNLSVDoubleEnum>();
    TypeOf<TNLSVSideEnum>();
    TypeOf<TNLSVAction>();
    TypeOf<TNLActionSuperValue>();
    TypeOf<TNLLinkSuperValue>();
    TypeOf<TNLLinkEnumSuperValue>();
    TypeOf<TNLObjectSuperValue>();
    TypeOf<TNLListNodeSuperValue>();
}
} // namespace

void RegisterNLibCore()
{
    // Kept apart from g_initCount because types stay registered after a shutdown; a later start
    // does not repeat this phase.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    // Types asked for between Begin and End belong to the phase "nlib_core", so a new core type
    // goes into RegisterCoreTypes, not after the End.
    TypeRegistry::BeginRegistration(u"nlib_core");
    RegisterCoreTypes();
    TypeRegistry::EndRegistration();
}

void InitNLibCore()
{
    // The test sees the count before the increment: the first call finds 0 and goes on, a second
    // finds 1 and leaves with the count at 2.
    if (g_initCount++ > 0)
        return;
    // Guarded by a flag of its own, so it does nothing on a restart after a full shutdown, while
    // the three calls below run again.
    InitNLib5Classes();
    TNLSuperValue::RegisterObjectCreator();
    TNLCommonLink::RegisterObjectCreator();
    CreateSuperValueHandler();
}

void ShutdownNLibCore()
{
    // The left test keeps an unmatched call from taking the count below zero. After two starts,
    // the first shutdown goes from 2 to 1 and returns, the second reaches 0 and frees the handler.
    if (g_initCount == 0 || --g_initCount > 0)
        return;
    FreeSuperValueHandler();
}

QString NLibCoreBusy()
{
    // Before the first start and after the last shutdown a handler is not expected, so its absence
    // counts as rest.
    if (g_initCount == 0)
        return {};
    // A pointer, because the reference obtained inside the try block has to outlive it.
    TNLSuperValueHandler* handler = nullptr;
    try {
        handler = &SuperValueHandler();
    } catch (const Exception&) {
        // The count says the library is up, yet the handler could not be had; that is reported as
        // a state instead of passing the exception on.
        return u"no value handler"_s;
    }
    // The states are independent and may be reported together, as in "the value handler updating
    // (2 open), the value handler disabled".
    QStringList busy;
    if (handler->IsUpdating())
        busy << Format(u"the value handler updating (%d open)", {handler->UpdateCount()});
    // The bound root is not named: the test that left it may have freed it.
    if (handler->IsLocked())
        busy << u"the value handler locked to a root"_s;
    if (!handler->Enabled())
        busy << u"the value handler disabled"_s;
    // With no entries the joined text is empty, which is the answer for a handler at rest.
    return busy.join(u", "_s);
}

} // namespace nlib
