// Histories from a settings document: the group of "History" elements and a single history's
// counts and entries, written back again.

#include "FuzzCommon.h"

#include "nlib/util/TNLHistory.h"
#include "nlib/util/TNLHistoryGrp.h"

#include <QDomDocument>

#include <exception>

using namespace nlib;
using namespace Qt::StringLiterals;

// Feeds the root of one parsed XML document to two separate readers, the group first and then a
// single history, and saves each into a fresh document. Only the group's output is read back.
// Nothing is compared, and a std::exception counts as a normal end, as does input that is not
// well-formed XML.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kp7fuzz::StartLibraries();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QDomDocument doc;
    if (!doc.setContent(kp7fuzz::Bytes(data, size)))
        return 0;
    QDomElement root = doc.documentElement();
    try {
        TNLHistoryGrp group;
        group.Load(root);
        QDomDocument out;
        QDomElement saved = out.createElement(u"Settings"_s);
        out.appendChild(saved);
        group.Save(saved);
        TNLHistoryGrp again;
        again.Load(saved);
    } catch (const std::exception&) {
    }
    // A try block of its own, so a root on which the group throws still reaches the single
    // history.
    try {
        TNLHistory history(TNLHistoryTyp::Unknown);
        history.Load(root);
        history.Add(u"x"_s);
        QDomDocument out;
        QDomElement saved = out.createElement(u"History"_s);
        out.appendChild(saved);
        history.Save(saved);
    } catch (const std::exception&) {
    }
    return 0;
}
