// The own XML model: a document read from bytes in any encoding it declares, written again and
// read back from its own text.

#include "FuzzCommon.h"

#include "nlib/util/TNLxmlDocument.h"

#include <QBuffer>

#include <exception>

using namespace nlib;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kp7fuzz::StartLibraries();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TNLxmlDocument doc;
    QBuffer in;
    in.setData(kp7fuzz::Bytes(data, size));
    in.open(QIODevice::ReadOnly);
    try {
        doc.LoadFromStream(in);
    } catch (const std::exception&) {
        return 0;
    }
    try {
        const QString text = doc.Text();
        TNLxmlDocument again;
        again.SetText(text);
        doc.GetElement(doc.RootElement().Name() + QStringLiteral("/a/b"), false);
    } catch (const std::exception&) {
    }
    return 0;
}
