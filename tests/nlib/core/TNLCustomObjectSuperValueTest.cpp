/*
 * Tests access to a node's properties by name when a property holds a value object instead of a
 * plain value. TBox offers three cases: Breite with a TKeepValue, Leer with none, and Zahl as an
 * ordinary integer. Reading and writing Breite by name must reach the content inside the object,
 * while Zahl goes through its getter and setter. During the writes a listener collects the
 * reported names and a handler collects errors.
 */
#include "TestSupport.h"
#include "nlib/util/Exception.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLSuperValue.h"
#include "nlib/core/TValue.h"
#include "nlib/util/ExceptionHandler.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace nlib::byname {

/// A property value that keeps what it is given.
class TKeepValue : public TNLSuperValue {
    NL_OBJECT(TKeepValue, TNLSuperValue)
public:
    using TNLSuperValue::TNLSuperValue;
    TValue GetValue() const override { return m_content; }
    void SetValue(const TValue& value) override { m_content = value; }
    // Starts at 5, so a read before the first write has a known answer.
    TValue m_content = TValue::From<int32_t>(5);
};

class TBox : public TNLNode {
    NL_OBJECT(TBox, TNLNode)
public:
    explicit TBox(TNLCustomNode* parent = nullptr) : TNLNode(parent), m_width(new TKeepValue(this)) {}
    TKeepValue* Width() const { return m_width; }
    TKeepValue* Missing() const { return nullptr; }
    int32_t Count() const { return m_count; }
    void SetCount(int32_t v) { m_count = v; }

private:
    TKeepValue* m_width;
    int32_t m_count = 3;
};

NL_REGISTER_CLASS(TKeepValue, "ByName") {}
NL_REGISTER_CLASS(TBox, "ByName")
{
    // Neither value object property has a setter, so writing by name has to go through the
    // object's SetValue.
    c.Property(u"Breite", &TBox::Width);
    c.Property(u"Leer", &TBox::Missing);
    c.Property(u"Zahl", &TBox::Count, &TBox::SetCount);
}

void RegisterByNameSamples() { kp7test::RegisterSamplePhase<TBox>(u"ByName"); }

} // namespace nlib::byname

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tnlcustomobjectsupervaluetest {

namespace {

using namespace nlib;
using namespace nlib::byname;

TEST(TNLCustomObjectSuperValueTest, APropertyValueIsReadAndWrittenThroughItsContent)
{
    TBox box;
    // Asked for in lower case: names are matched without regard to case.
    EXPECT_EQ(box.GetValue(u"breite"_s).AsType<int32_t>(), 5) << "the content, not the value object";
    EXPECT_EQ(box.GetSuperValue(u"Breite"_s), box.Width());
    EXPECT_TRUE(box.GetValue(u"Leer"_s).IsEmpty());
    EXPECT_EQ(box.GetSuperValue(u"Leer"_s), nullptr);
    EXPECT_EQ(box.GetSuperValue(u"Zahl"_s), nullptr) << "not a property value";
    EXPECT_EQ(box.GetValue(u"Zahl"_s).AsType<int32_t>(), 3);
    try {
        // An unknown name is an error, unlike Leer, which exists and gives null.
        box.GetSuperValue(u"Hoehe"_s);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Property \"Hoehe\" not found in \"TBox\""_s);
    }

    std::vector<QString> reported;
    struct TListener : TNLCustomObject {
        // Has no initial value, so it must be set before the listener is connected.
        std::vector<QString>* Names;
        void Handle(TNLCustomObject*, TNLChangeMode mode, int32_t, const QString& name)
        {
            // Other kinds of change are ignored, so the list holds value changes alone.
            if (mode == TNLChangeMode::cmValue)
                Names->push_back(name);
        }
    } listener;
    listener.Names = &reported;
    box.ChangeSignal().Connect(&listener, &TListener::Handle);
    QStringList shown;
    {
        // In place for this block only, so errors passed to the application's handler during the
        // three writes end up in shown.
        const ScopedSlot<TNLExceptionHandler> handler(ApplicationExceptionHandlerSlot(),
                                                      [&](const Exception& e) { shown.append(e.Message()); });
        box.SetValue(u"Breite"_s, TValue::From<int32_t>(7));
        box.SetValue(u"Leer"_s, TValue::From<int32_t>(1)); // holds none: nothing to set
        box.SetValue(u"Zahl"_s, TValue::From<int32_t>(9));
    }
    EXPECT_TRUE(shown.isEmpty()) << shown.join(u'|').toStdString();
    EXPECT_EQ(box.Width()->m_content.AsType<int32_t>(), 7);
    EXPECT_EQ(box.Count(), 9);
    // Leer is reported as well, although there was no object to take the value.
    EXPECT_EQ(reported, (std::vector<QString>{u"Breite"_s, u"Leer"_s, u"Zahl"_s}));
}

} // namespace

} // namespace tnlcustomobjectsupervaluetest
