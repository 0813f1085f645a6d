// An XML export of the earlier database generation, imported into two lists of linked items
// that read texts, numbers, Booleans and references. Every fault is raised, never a crash.

#include "nlib/core/NLibInit.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLListNode.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/core/TNLOwner.h"
#include "nlib/core/TNLOwnerSegment.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "nlib/util/Exception.h"
#include "tdb40/TDB40Init.h"
#include "tdb40/types/TDB30Import.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace kp7fuzz {

// Each item enters itself in the owner's segment on insertion and takes itself out on destruction.
// GetSegmentID and AfterInsert must therefore use the same number, 42.
class TFuzzItem : public TNLCustomNode, public tdb40::ITDB30Importable {
    NL_OBJECT(TFuzzItem, TNLCustomNode)
public:
    using TNLCustomNode::TNLCustomNode;
    ~TFuzzItem() override
    {
        // Stays null for an item that was never inserted, or whose list does not sit directly
        // below a TNLOwner.
        if (m_seg) {
            const int32_t i = m_seg->IndexOfObjID(ObjID());
            if (i >= 0)
                m_seg->Delete(i);
        }
    }
    uint16_t GetSegmentID() const override { return 42; }
    void AfterInsert() override
    {
        // The item's parent is the list and the list's parent is the owner, so both levels must
        // exist by the time this runs.
        if (auto* owner = dynamic_cast<TNLOwner*>(Parent()->Parent())) {
            m_seg = owner->GetOrCreateSegment(42);
            m_seg->Add(this);
        }
    }
    void TDB30Import(tdb40::TTDB30ImportHandler& h) override
    {
        Text = h.ReadString(u"Name"_s);
        Flag = h.ReadBoolean(u"Aktiv"_s);
        Number = h.ReadInteger(u"Zahl"_s);
        Value = h.ReadDouble(u"Wert"_s);
        // A plain link to another item: the destructor leaves its target alone.
        Ref = h.ReadObject<TFuzzItem>(u"Ref"_s);
    }
    QString Text;
    bool Flag = false;
    int32_t Number = 0;
    double Value = 0;
    TFuzzItem* Ref = nullptr;

private:
    TNLOwnerSegment* m_seg = nullptr;
};

using TFuzzList = TNLListNode<TFuzzItem>;

NL_REGISTER_CLASS(TFuzzItem, "FuzzTDB30") {}

} // namespace kp7fuzz

NL_INSTANTIATE_LIST_NODE(kp7fuzz::TFuzzItem)

namespace {
void RegisterFuzzTypes()
{
    // The list type has to be requested between Begin and End to be registered under this unit
    // name.
    TypeRegistry::BeginRegistration(u"FuzzTDB30");
    TypeOf<kp7fuzz::TFuzzList>();
    TypeRegistry::EndRegistration();
}
} // namespace

// Never shut down: the fuzzer ends the process.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static const TStartUpUnit* const units[] = {&kNLibCoreStartUp, &kNLibMathStartUp, &kNLibGraphicsStartUp,
                                                &kNLibOccStartUp, &tdb40::kTDB40StartUp};
    StartUpLibraries(units, &RegisterFuzzTypes);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("export.xml"));
    {
        // The inner block closes the file, flushing it to disk before the handler opens it by
        // name. Truncating keeps the tail of a longer earlier input out of this run.
        QFile f(name);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    // Declared before the lists and so destroyed after them, since item destructors still use the
    // segment obtained from it.
    TNLOwner owner;
    kp7fuzz::TFuzzList first(&owner);
    kp7fuzz::TFuzzList second(&owner);
    try {
        tdb40::TTDB30ImportHandler handler(&owner, name);
        handler.Import(&first, uR"(\A)"_s);
        // The same handler reads both lists, so its IDs span both.
        handler.Import(&second, uR"(\B)"_s);
        // Reached only when both imports finish without raising; a duplicate ID must not be
        // counted twice.
        if (size_t(handler.IDCount()) != handler.IDDictionary().size())
            std::abort();
    } catch (const Exception&) {
    }
    return 0;
}
