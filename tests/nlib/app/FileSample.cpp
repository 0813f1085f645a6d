/*
 * Registers the sample document and its note, each with its text marked for IO, and instantiates
 * the note's list node.
 */
#include "FileSample.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLListNodeRtti.h"

namespace apptest {

NL_REGISTER_CLASS(TSampleNote, "AppSample") { c.Field(u"FText", &TSampleNote::Text).IO(); }
NL_REGISTER_CLASS(TSampleDoc, "AppSample") { c.Field(u"FText", &TSampleDoc::Text).IO(); }

} // namespace apptest

NL_INSTANTIATE_LIST_NODE(apptest::TSampleNote)
