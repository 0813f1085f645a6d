// The binary reader's own entries. The first byte picks one:
//   0: LoadDebug (headers and the stored type table only);
//   1: the type table, then primitive reads and values in an order the next bytes give;
//   2..: a whole load into a given object of a class the first byte picks.

#include "FuzzCommon.h"

#include "IOSample.h"
#include "LinkSample.h"
#include "StreamSample.h"
#include "SuperValueSample.h"

#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLIO.h"
#include "nlib/core/TNLTypeDefList.h"
#include "nlib/core/TValue.h"

#include <QBuffer>

#include <exception>
#include <memory>

using namespace nlib;

namespace {

// Frees what a read value holds. Only the class kind carries an object pointer to delete here; the
// other kinds are left alone.
void DropValue(TValue& value)
{
    if (value.Kind() == TTypeKind::tkClass)
        delete value.AsObject();
}

// Runs one reader call for each byte of ops. All calls share one reader, so position and block
// state carry over from one to the next, and a call that raises does not stop those after it.
void PrimitiveReads(QIODevice& ops, QBuffer& in)
{
    TNLBinReader reader(&in);
    // A type table that fails to load is swallowed, so the operations also run on a reader whose
    // table is missing or partial.
    try {
        reader.LoadOnlyTypeDef();
        reader.TypeDefList().ResetRttiTypes();
    } catch (const std::exception&) {
    }
    char op = 0;
    while (ops.getChar(&op)) {
        try {
            // The low four bits pick the call; for ReadCount the high four are its argument: 0x35
            // gives case 5 with 3. Without the cast, a byte from 0x80 up could be negative where
            // char is signed, and its remainder might match no case.
            switch (uint8_t(op) % 16) {
            case 0: reader.ReadByte(); break;
            case 1: reader.ReadWord(); break;
            case 2: reader.ReadLongint(); break;
            case 3: reader.ReadInt64(); break;
            case 4: reader.ReadDouble(); break;
            case 5: reader.ReadCount(uint8_t(op) >> 4); break;
            case 6: reader.ReadString(); break;
            case 7: reader.ReadAnsiString(); break;
            case 8: {
                QBuffer target;
                target.open(QIODevice::ReadWrite);
                reader.ReadStream(&target);
                break;
            }
            case 9: reader.ReadStream(nullptr); break;
            case 10: reader.BeginBlock(); break;
            case 11: reader.EndBlock(); break;
            case 12: {
                TValue value;
                reader.ReadValue(value, nullptr);
                DropValue(value);
                break;
            }
            case 13: reader.ReadClassRef(); break;
            case 14: reader.ReadTypeDef(); break;
            case 15: {
                TObject* object = nullptr;
                // ReadObject may have set the pointer before it raises, so the object is deleted
                // here and the exception passed on to the outer handler, which goes on with the
                // next operation. Deleting null does nothing.
                try {
                    reader.ReadObject(object, nullptr);
                } catch (...) {
                    delete object;
                    throw;
                }
                delete object;
                break;
            }
            }
        } catch (const std::exception&) {
        }
    }
}

// The caller owns the result. The pick wraps at eight: first byte 2 arrives as 0 and gives a
// TItem, 9 gives a THooked, 10 a TItem again.
std::unique_ptr<TObject> GivenObject(uint8_t pick)
{
    switch (pick % 8) {
    case 0: return std::make_unique<streamsample::TItem>();
    case 1: return std::make_unique<streamsample::TLines>();
    case 2: return std::make_unique<streamsample::TBlob>();
    case 3: return std::unique_ptr<TObject>(iosample::MakeDoc());
    case 4: return std::make_unique<linksample::TDoc>();
    case 5: return std::make_unique<svsample::TSVNode>();
    case 6: return std::make_unique<svsample::TSVNamed>();
    default: return std::make_unique<streamsample::THooked>();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kp7fuzz::StartLibraries();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Two bytes are needed: mode 1 reads data[1] and computes size - 2, which would wrap round for
    // a shorter input.
    if (size < 2)
        return 0;
    const uint8_t mode = data[0];
    if (mode == 0) {
        QBuffer in;
        in.setData(kp7fuzz::Bytes(data + 1, size - 1));
        in.open(QIODevice::ReadOnly);
        try {
            auto reader = TNLIO::LoadDebug(&in);
            reader->ApplHeader();
            reader->TypeDefList().GetCount();
        } catch (const std::exception&) {
        }
        return 0;
    }
    if (mode == 1) {
        // data[1] ops bytes follow, then the stream
        const size_t opCount = std::min<size_t>(data[1], size - 2);
        QBuffer ops;
        ops.setData(kp7fuzz::Bytes(data + 2, opCount));
        ops.open(QIODevice::ReadOnly);
        QBuffer in;
        // The stream gets what the operations leave. With size 10 and data[1] 3, three bytes are
        // operations and five are stream; with data[1] 20, all eight are operations and the stream
        // is empty.
        in.setData(kp7fuzz::Bytes(data + 2 + opCount, size - 2 - opCount));
        in.open(QIODevice::ReadOnly);
        PrimitiveReads(ops, in);
        return 0;
    }
    std::unique_ptr<TObject> given = GivenObject(mode - 2);
    QBuffer in;
    in.setData(kp7fuzz::Bytes(data + 1, size - 1));
    in.open(QIODevice::ReadOnly);
    // Load works through a plain pointer while given keeps ownership, so the object is freed on
    // return even when the load raises.
    TObject* object = given.get();
    try {
        TNLBinReader reader(&in);
        reader.Load(object, nullptr);
    } catch (const std::exception&) {
    }
    return 0;
}
