// The object file as a user opens it: either binary form through TNLIO, then the tree walked
// and written again in both forms and read back.

#include "FuzzCommon.h"

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLIO.h"

#include <QBuffer>

#include <exception>
#include <functional>
#include <memory>

using namespace nlib;

namespace {

int Walk(TNLCustomNode* node, int depth)
{
    if (!node || depth > 1000)
        return 0;
    int n = 1;
    node->GetPath();
    for (int32_t i = 0; i < node->GetCount(); ++i)
        n += Walk(node->GetItem(i), depth + 1);
    return n;
}

QByteArray Saved(TObject* object, TNLStreamTyp typ)
{
    QBuffer out;
    out.open(QIODevice::ReadWrite);
    TNLIO::Save(&out, object, typ);
    return out.data();
}

void LoadAndDrop(const QByteArray& bytes)
{
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    TObject* object = nullptr;
    try {
        TNLIO::Load(&in, object, nullptr, TNLIO::NoVersionLimit);
    } catch (const std::exception&) {
    }
    delete object;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kp7fuzz::StartLibraries();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QBuffer in;
    in.setData(kp7fuzz::Bytes(data, size));
    in.open(QIODevice::ReadOnly);
    TObject* object = nullptr;
    try {
        TNLIO::Load(&in, object, nullptr, TNLIO::NoVersionLimit);
    } catch (const std::exception&) {
    }
    // The caller owns what the load made, also after a failure.
    std::unique_ptr<TObject> owned(object);
    if (!object)
        return 0;
    try {
        Walk(dynamic_cast<TNLCustomNode*>(object), 0);
        LoadAndDrop(Saved(object, TNLStreamTyp::Bin));
        LoadAndDrop(Saved(object, TNLStreamTyp::ZBin));
    } catch (const std::exception&) {
    }
    return 0;
}
