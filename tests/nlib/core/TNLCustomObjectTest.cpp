/*
 * Exercises the base behaviour of TNLCustomObject: state bits, change notification, properties by
 * name, the lifetime of slots and the XML form of marked fields. The sample classes are registered
 * under ObjectSample so that captions, attributes and field lookups have real type data to work
 * on. The notification tests connect a recording listener to an object's change signal, act on the
 * object and compare the recorded calls. Suspension of notification is one static counter for all
 * objects, so a test that touches it has to bring it back to zero.
 */
#include "TestSupport.h"
#include "nlib/util/Exception.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLCustomObject.h"
#include "nlib/core/TValue.h"

#include "nlib/util/ExceptionHandler.h"

#include <gtest/gtest.h>

#include <QDomDocument>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace nlib::objsample {

/// Records the change notifications it receives.
class TListener : public TNLCustomObject {
    NL_OBJECT(TListener, TNLCustomObject)
public:
    struct Call {
        TNLCustomObject* Sender;
        TNLChangeMode Mode;
        int32_t Index;
        QString ValueName;
    };
    std::vector<Call> Calls;
    std::function<void()> OnCall;
    void Handle(TNLCustomObject* sender, TNLChangeMode mode, int32_t index, const QString& valueName)
    {
        Calls.push_back({sender, mode, index, valueName});
        // The record is stored before the callback runs, so a call whose callback throws still
        // counts: in the failing handler test b ends with one call.
        if (OnCall)
            OnCall();
    }
    void Other(TNLCustomObject*, TNLChangeMode, int32_t, const QString&) {}
};

// Holds one optional part of its own class and owns it, so a part must come from new and belong to
// a single holder. A null part is allowed, since delete accepts it.
class TKammer : public TNLCustomObject {
    NL_OBJECT(TKammer, TNLCustomObject)
public:
    ~TKammer() override { delete m_part; }
    TKammer* m_part = nullptr;
    QString m_note;
    QString m_hidden;
};

// Adds no field and no attribute, which lets the tests separate what a subclass takes over, the
// caption, from what it does not, the style info.
class TStahl : public TKammer {
    NL_OBJECT(TStahl, TKammer)
};

NL_REGISTER_CLASS(TListener, "ObjectSample") {}
NL_REGISTER_CLASS(TKammer, "ObjectSample")
{
    c.Attr<CaptionAttribute>(u"Kammer", u"K").Attr<ImageIndexAttribute>(4, 5);
    c.Field(u"FPart", &TKammer::m_part).Attr<XMLAttribute>(u"", false);
    // Fields need XMLAttribute to reach the file. This one is stored as element Notiz and not
    // under its field name, while FHidden below is registered without the mark and stays out.
    c.Field(u"FNote", &TKammer::m_note).Attr<XMLAttribute>(u"Notiz", false);
    c.Field(u"FHidden", &TKammer::m_hidden);
}
NL_REGISTER_CLASS(TStahl, "ObjectSample") {}

void RegisterObjectSamples()
{
    kp7test::RegisterSamplePhase<TListener, TStahl>(u"ObjectSample");
}

} // namespace nlib::objsample

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tnlcustomobjecttest {

namespace {

using namespace nlib::objsample;

class TNLCustomObjectTest : public ::testing::Test {
protected:
    // The suspension counter is static and outlives the test. A leftover positive count would
    // silence the signals of the tests that follow, so it is checked here.
    void TearDown() override { EXPECT_EQ(TNLCustomObject::UpdateSuspension(), 0) << "a test left notification suspended"; }

    static std::vector<TNLChangeMode> Modes(const TListener& l)
    {
        std::vector<TNLChangeMode> modes;
        for (const auto& c : l.Calls)
            modes.push_back(c.Mode);
        return modes;
    }
};

TEST_F(TNLCustomObjectTest, NewObjectIsVisibleEnabledAndChanged)
{
    TKammer k;
    // 0x53 is 0101 0011 in binary, so bits 0, 1, 4 and 6 are set in a new object.
    EXPECT_EQ(k.States().Bits(), 0x53u);
    EXPECT_EQ(k.ObjID(), 0u);
    EXPECT_FALSE(k.Valid());
    EXPECT_TRUE(k.Changed());
    k.SetState(8, true);
    EXPECT_EQ(k.States().Bits(), 0x53u) << "indexes above 7 are ignored";
    EXPECT_FALSE(k.GetState(8));
}

TEST_F(TNLCustomObjectTest, OnlyTheOutermostBracketNotifies)
{
    TKammer k;
    TListener l;
    k.ChangeSignal().Connect(&l, &TListener::Handle);
    // The update count runs 1, 2, 1, 0. Only the steps from 0 to 1 and from 1 to 0 notify, while
    // the plain Change between them is still delivered, which gives three calls.
    k.BeginUpdate();
    k.BeginUpdate();
    k.Change();
    k.EndUpdate();
    EXPECT_TRUE(k.IsUpdating());
    k.EndUpdate();
    EXPECT_EQ(Modes(l), (std::vector{TNLChangeMode::cmBeginUpdate, TNLChangeMode::cmChange, TNLChangeMode::cmEndUpdate}));
    k.EndUpdate();
    EXPECT_EQ(k.UpdateCount(), -1) << "an unmatched EndUpdate goes below zero";
    EXPECT_EQ(l.Calls.size(), 3u);
}

TEST_F(TNLCustomObjectTest, SuspensionIsOneCounterForAllObjects)
{
    TKammer a, b;
    TListener l;
    a.ChangeSignal().Connect(&l, &TListener::Handle);
    b.ChangeSignal().Connect(&l, &TListener::Handle);
    TNLCustomObject::DisableUpdate();
    TNLCustomObject::DisableUpdate();
    TNLCustomObject::EnableUpdate();
    a.Change();
    b.SetName(u"x"_s);
    EXPECT_TRUE(l.Calls.empty());
    TNLCustomObject::EnableUpdate();
    a.Change();
    EXPECT_EQ(l.Calls.size(), 1u);
    // A negative counter is lifted to zero by the next DisableUpdate.
    TNLCustomObject::EnableUpdate();
    TNLCustomObject::EnableUpdate();
    // The two calls before took the counter from 0 to -2. Adding one would give -1; the result is
    // 0 instead, so this DisableUpdate does not suspend and the next Change is delivered.
    TNLCustomObject::DisableUpdate();
    EXPECT_EQ(TNLCustomObject::UpdateSuspension(), 0);
    a.Change();
    EXPECT_EQ(l.Calls.size(), 2u);
}

TEST_F(TNLCustomObjectTest, NameDefaultsToTheCaptionAndReportsRealChangesOnly)
{
    TStahl s;
    TListener l;
    s.ChangeSignal().Connect(&l, &TListener::Handle);
    // TStahl has no caption of its own, so the name comes from TKammer. This call has to come
    // before the field check below, because asking for the name is what stores the default.
    EXPECT_EQ(s.GetName(), u"Kammer"_s) << "the nearest class carrying a caption";
    EXPECT_EQ(s.ClassType().FindField(u"FName")->GetValue(&s).AsString(), u"Kammer"_s) << "and it is stored";
    // Setting the same text is no change. The next call differs only in the case of one letter and
    // does notify, so the comparison is case-sensitive.
    s.SetName(u"Kammer"_s);
    EXPECT_TRUE(l.Calls.empty());
    s.SetName(u"kammer"_s);
    ASSERT_EQ(l.Calls.size(), 1u);
    EXPECT_EQ(l.Calls[0].Mode, TNLChangeMode::cmValue);
    EXPECT_EQ(l.Calls[0].Index, -1);
    EXPECT_EQ(l.Calls[0].ValueName, u"Name"_s);
    TListener plain;
    EXPECT_EQ(plain.GetName(), QString());
}

TEST_F(TNLCustomObjectTest, StyleInfoComesFromTheOwnClassOnly)
{
    EXPECT_EQ(TKammer().GetStyleInfo(), (TNLStyleInfo{4, 5}));
    EXPECT_EQ(TStahl().GetStyleInfo(), (TNLStyleInfo{-1, -1}));
}

TEST_F(TNLCustomObjectTest, PropertiesByName)
{
    TKammer k;
    k.SetValue(u"objid"_s, TValue::From<uint32_t>(12));
    EXPECT_EQ(k.ObjID(), 12u);
    EXPECT_EQ(k.GetValue(u"Visible"_s).AsType<bool>(), true);
    EXPECT_EQ(k.GetValue(u"SelfChanged"_s).AsType<bool>(), true);
    EXPECT_EQ(k.GetValue(u"States"_s).AsOrdinal(), 0x53);
}

TEST_F(TNLCustomObjectTest, UnknownPropertyNamesTheClass)
{
    TKammer k;
    try {
        // GetValue throws for an unknown name, in contrast to SetValue, which hands its error to
        // the application's exception handler and returns.
        k.GetValue(u"Breite"_s);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Property \"Breite\" not found in \"TKammer\""_s);
    }
    EXPECT_EQ(k.GetValue(u"nlqualifiedclassname"_s).AsString(), u"ObjectSample.TKammer"_s);
    EXPECT_TRUE(k.GetRttiProperty(u"Name"_s).Attribute<DebugEditAttribute>());
}

TEST_F(TNLCustomObjectTest, SetValueShowsItsErrorsAndReportsTheNameInEveryCase)
{
    struct Case {
        const char* what;
        QString name;
        TValue value;
        QString shown; // empty: no error
    };
    // An expected text of * accepts any single error, for cases where the test needs one message
    // but does not fix its wording.
    const Case cases[] = {
        {"set", u"objid"_s, TValue::From<uint32_t>(7), QString()},
        {"unknown", u"Breite"_s, TValue::From<int32_t>(1), u"Property \"Breite\" not found in \"TKammer\""_s},
        {"read-only", u"Valid"_s, TValue::From<bool>(true), u"*"_s},
        {"no conversion", u"Name"_s, TValue::From<double>(1.5), u"*"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TKammer k;
        TListener l;
        k.ChangeSignal().Connect(&l, &TListener::Handle);
        QStringList shown;
        {
            // The handler is installed for this block only and collects the messages. It has to be
            // gone before the next case, because it refers to the local list shown.
            const ScopedSlot<TNLExceptionHandler> handler(ApplicationExceptionHandlerSlot(),
                                                          [&](const Exception& e) { shown.append(e.Message()); });
            k.SetValue(c.name, c.value);
        }
        if (c.shown.isEmpty())
            EXPECT_TRUE(shown.isEmpty()) << shown.join(u'|').toStdString();
        else if (c.shown == u"*")
            EXPECT_EQ(shown.size(), 1);
        else
            EXPECT_EQ(shown, QStringList{c.shown});
        // Success or failure makes no difference here: the notification comes once either way and
        // carries the name as the caller spelled it, objid and not ObjID.
        ASSERT_EQ(l.Calls.size(), 1u);
        EXPECT_EQ(l.Calls[0].Mode, TNLChangeMode::cmValue);
        EXPECT_EQ(l.Calls[0].Index, -1);
        EXPECT_EQ(l.Calls[0].ValueName, c.name);
    }
}

// ---- slots ------------------------------------------------------------------------------------

TEST_F(TNLCustomObjectTest, FreeingTheReceiverDisconnectsIt)
{
    // Both ways of connecting tie the slot to the handler's receiving object.
    const std::function<void(TNLChangeSignal&, TListener*)> connects[] = {
        [](TNLChangeSignal& s, TListener* r) { s.Connect(r, &TListener::Handle); },
        [](TNLChangeSignal& s, TListener* r) { s.Connect(TNLChangeEvent(r, &TListener::Handle)); },
    };
    for (size_t i = 0; i < std::size(connects); ++i) {
        SCOPED_TRACE(i);
        TKammer observed;
        auto receiver = std::make_unique<TListener>();
        connects[i](observed.ChangeSignal(), receiver.get());
        EXPECT_EQ(receiver->SlotCount(), 1);
        receiver.reset();
        EXPECT_EQ(observed.ChangeSignal().SlotCount(), 0);
        observed.Change(); // would reach freed memory
    }
}

TEST_F(TNLCustomObjectTest, FreeingTheObservedObjectFirstLeavesTheReceiverClean)
{
    TListener receiver;
    auto observed = std::make_unique<TKammer>();
    // Two slots lead to the same receiver. Destroying the signal has to take both off the
    // receiver's own count, or the receiver would go on counting slots that are gone.
    observed->ChangeSignal().Connect(&receiver, &TListener::Handle);
    observed->ChangeSignal().Connect(&receiver, &TListener::Handle);
    observed.reset();
    EXPECT_EQ(receiver.SlotCount(), 0);
}

TEST_F(TNLCustomObjectTest, DisconnectRemovesTheFirstOfTwoEqualHandlers)
{
    TKammer observed;
    TListener l;
    TNLChangeSignal& signal = observed.ChangeSignal();
    TNLSlot<TNLChangeEvent>* first = signal.Connect(&l, &TListener::Handle);
    signal.Connect(&l, &TListener::Other);
    TNLSlot<TNLChangeEvent>* third = signal.Connect(&l, &TListener::Handle);
    // The handlers are Handle, Other, Handle. Disconnecting by value removes the first match and
    // leaves Other and third, so one Change adds one recorded call. The pointer first must not be
    // used after this.
    signal.Disconnect(TNLChangeEvent(&l, &TListener::Handle));
    ASSERT_EQ(signal.SlotCount(), 2);
    EXPECT_EQ(l.SlotCount(), 2);
    observed.Change();
    EXPECT_EQ(l.Calls.size(), 1u) << "the second Handle slot is still connected";
    signal.Disconnect(third);
    signal.Disconnect(TNLChangeEvent(&l, &TListener::Handle)); // none left: nothing happens
    EXPECT_EQ(signal.SlotCount(), 1);
    (void)first;
    TNLCustomSlot stray;
    signal.DelSlot(&stray);
    EXPECT_EQ(signal.SlotCount(), 1);
}

TEST_F(TNLCustomObjectTest, ExecuteStopsSilentlyAtAFailingHandler)
{
    TKammer observed;
    TListener a, b, c;
    for (TListener* l : {&a, &b, &c})
        observed.ChangeSignal().Connect(l, &TListener::Handle);
    b.OnCall = [] { throw Exception(u"boom"_s); };
    // Slots run in the order of connection. Execute catches the exception of b and ends the round,
    // so a and b have been called and c has not.
    EXPECT_NO_THROW(observed.ChangeSignal().Execute([&](const TNLChangeEvent& e) { e(&observed, TNLChangeMode::cmChange, -1, {}); }));
    EXPECT_EQ(a.Calls.size(), 1u);
    EXPECT_EQ(b.Calls.size(), 1u);
    EXPECT_EQ(c.Calls.size(), 0u);
    EXPECT_THROW(observed.Change(), Exception) << "a change lets the error through";
}

TEST_F(TNLCustomObjectTest, ConnectionsChangedDuringANotification)
{
    TKammer observed;
    TListener first, second, late;
    auto third = std::make_unique<TListener>();
    observed.ChangeSignal().Connect(&first, &TListener::Handle);
    observed.ChangeSignal().Connect(&second, &TListener::Handle);
    observed.ChangeSignal().Connect(third.get(), &TListener::Handle);
    // The callback alters the slot list while the signal walks it: the slot of third vanishes
    // ahead of the current position and one for late is added. The running round must step over
    // the removed slot and leave the new one for the next round.
    first.OnCall = [&] {
        third.reset();                                               // disconnected: not called
        observed.ChangeSignal().Connect(&late, &TListener::Handle); // connected: not called now
    };
    observed.Change();
    EXPECT_EQ(second.Calls.size(), 1u);
    EXPECT_EQ(late.Calls.size(), 0u);
    // Without this reset the second round would connect late once more.
    first.OnCall = nullptr;
    observed.Change();
    EXPECT_EQ(late.Calls.size(), 1u);
}

TEST_F(TNLCustomObjectTest, ChangeSlotObjectForwardsUntilEitherSideIsFreed)
{
    auto observed = std::make_unique<TKammer>();
    TListener l;
    auto forwarder = std::make_unique<TNLChangeSlotObject>(observed.get());
    observed->Change(); // no handler assigned: nothing
    forwarder->OnChangeEvent = TNLChangeEvent(&l, &TListener::Handle);
    observed->Change(TNLChangeMode::cmInsert, 3, {});
    ASSERT_EQ(l.Calls.size(), 1u);
    EXPECT_EQ(l.Calls[0].Sender, observed.get());
    EXPECT_EQ(l.Calls[0].Index, 3);
    forwarder.reset();
    observed->Change();
    EXPECT_EQ(l.Calls.size(), 1u);
    forwarder = std::make_unique<TNLChangeSlotObject>(observed.get());
    observed.reset();
    EXPECT_EQ(forwarder->SlotCount(), 0);
}

// ---- XML of marked fields ---------------------------------------------------------------------

TEST_F(TNLCustomObjectTest, XmlWritesMarkedFieldsAndReadsOnlyMatchingTypes)
{
    QTemporaryDir dir;
    // The folders in this path do not exist yet, so SaveXML has to create them.
    const QString file = dir.filePath(u"sub/folder/k.xml"_s);
    TKammer k;
    k.m_note = u"Länge 20"_s;
    k.m_hidden = u"not marked"_s;
    auto* part = new TKammer;
    part->m_note = u"innen"_s;
    k.m_part = part;
    k.SaveXML(file);

    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(in.readAll());
    EXPECT_TRUE(text.startsWith(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"_s)) << text.toStdString();
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(text));
    const QDomElement root = doc.documentElement();
    EXPECT_EQ(root.tagName(), u"Root"_s);
    EXPECT_EQ(root.firstChildElement(u"FPart"_s).attribute(u"Type"_s), u"TKammer"_s);
    EXPECT_EQ(root.firstChildElement(u"FPart"_s).firstChildElement(u"Notiz"_s).text(), u"innen"_s);
    EXPECT_EQ(root.firstChildElement(u"Notiz"_s).attribute(u"Type"_s), u"string"_s);
    EXPECT_TRUE(root.firstChildElement(u"FHidden"_s).isNull());

    TKammer back;
    // Reading fills the object already held in m_part and does not create one, so the part is made
    // beforehand. It belongs to back from here on.
    back.m_part = new TKammer;
    back.LoadXML(file);
    EXPECT_EQ(back.m_note, u"Länge 20"_s);
    EXPECT_EQ(back.m_part->m_note, u"innen"_s);
}

TEST_F(TNLCustomObjectTest, XmlThatCannotBeWrittenIsReportedAndTheOldFileStays)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"k.xml"_s);
    TKammer k;
    k.m_note = u"alt"_s;
    k.SaveXML(file);
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray old = in.readAll();
    in.close();
    // A folder stands where the file should go.
    const QString folder = dir.filePath(u"ordner.xml"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    k.m_note = u"neu"_s;
    const QString message = kp7test::MessageOf([&] { k.SaveXML(folder); });
    EXPECT_TRUE(message.startsWith(u"Datei \""_s + folder + u"\" kann nicht erstellt werden. "_s))
        << message.toStdString();
    EXPECT_TRUE(QFileInfo(folder).isDir());
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), old);
}

TEST_F(TNLCustomObjectTest, XmlOfASubclassObjectIsNotReadBack)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"k.xml"_s);
    TKammer k;
    // The part's dynamic type is TStahl while the field is declared as TKammer. The file names
    // TStahl, so reading finds no match for the field and leaves target untouched.
    auto* part = new TStahl;
    part->m_note = u"stahl"_s;
    k.m_part = part;
    k.SaveXML(file);
    TKammer back;
    auto* target = new TKammer;
    back.m_part = target;
    back.LoadXML(file);
    EXPECT_EQ(target->m_note, QString()) << "\"TStahl\" is not the declared type name";
    TKammer empty;
    empty.LoadXML(file); // no object held: nothing is created
    EXPECT_EQ(empty.m_part, nullptr);
}

} // namespace

} // namespace tnlcustomobjecttest
