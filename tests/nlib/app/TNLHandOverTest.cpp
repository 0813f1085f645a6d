/*
 * Pins the hand-over protocol by which a second program start passes its file names to the running
 * one, from raw bytes up to whole processes. The reader tests feed hand-built bytes in chunks and
 * compare the events and the final status. The fixture tests start applications in this process or
 * as child programs, all joined by one pipe name per test, and compare recorded calls, error
 * messages and child output. Applications living here need the event loop of the test's thread, so
 * waiting is done by pumping events. Recorded calls and errors are cleared between steps, because
 * the checks mostly compare whole lists.
 */
#include "AppTestEnvironment.h"
#include "DemoAppl.h"
#include "TNLRecordingUI.h"

#include "nlib/app/TNLApplication.h"
#include "nlib/app/TNLPipeMessageReader.h"
#include "nlib/app/TNLPipeServer.h"
#include "nlib/util/ExceptionHandler.h"
#include "nlib/util/NLib5FileUtils.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <QUuid>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <mutex>

using namespace Qt::StringLiterals;
using namespace nlib;
using namespace apptest;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tnlhandovertest {

namespace {

QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

// Builds one parameter entry: the byte 2, the length in bytes as four bytes with the lowest first,
// then the text. It takes raw bytes and not a QString, so that tests can also build entries with
// oversized text. "A" in UTF-16LE gives 02 02000000 4100, seven bytes.
QByteArray Entry(const QByteArray& utf16le)
{
    QByteArray out(1, char(2));
    const auto n = uint32_t(utf16le.size());
    out.append(char(n & 0xFF)).append(char((n >> 8) & 0xFF)).append(char((n >> 16) & 0xFF)).append(char(n >> 24));
    return out + utf16le;
}

/// What a reader delivered, as "p:<text>" and "front".
struct Delivered {
    QStringList events;
    TNLPipeMessageReader::TStatus status;
};

// Plays the transport: feeds the bytes in pieces of the given size and stops as soon as the reader
// leaves Reading. Close() gives the final status, because only the end of the input shows whether
// an entry was left incomplete.
Delivered ReadAll(const QByteArray& bytes, qsizetype chunk)
{
    Delivered d;
    TNLPipeMessageReader reader;
    reader.OnParameter = [&](const QString& p) { d.events.append(u"p:"_s + p); };
    reader.OnFront = [&] { d.events.append(u"front"_s); };
    for (qsizetype pos = 0; pos < bytes.size() && reader.Status() == TNLPipeMessageReader::TStatus::Reading; pos += chunk)
        reader.Feed(QByteArrayView(bytes).sliced(pos, std::min(chunk, bytes.size() - pos)));
    d.status = reader.Close();
    return d;
}

TEST(TNLPipeMessage, TheBytesOfAHandOverAreFixed)
{
    // The bytes are written out and not computed, so a change of encoder and reader together still
    // fails here. "A.kp7" is five UTF-16 units, hence the length 0A (10 bytes), and the closing 01
    // is the front request that follows even an empty parameter list.
    const struct { const char* name; QStringList params; QByteArray bytes; } cases[] = {
        {"none", {}, Hex("0100")},
        {"A.kp7", {u"A.kp7"_s}, Hex("020A000000" "41002E006B0070003700" "0100")},
        {"empty and two", {u""_s, u"x"_s}, Hex("0200000000" "02020000007800" "0100")},
        {"beyond Latin-1", {u"Ω€"_s}, Hex("0204000000A903AC20" "0100")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EncodePipeMessage(c.params).toHex(), c.bytes.toHex());
        QStringList expected;
        for (const QString& p : c.params)
            expected.append(u"p:"_s + p);
        expected.append(u"front"_s);
        // A chunk of 1 splits each length and each character, 3 falls across the entry borders,
        // and 1 << 20 delivers the message in one piece. The events must be the same for all
        // three.
        for (qsizetype chunk : {qsizetype(1), qsizetype(3), qsizetype(1 << 20)}) {
            const Delivered d = ReadAll(c.bytes, chunk);
            EXPECT_EQ(d.events, expected) << "chunk " << chunk;
            EXPECT_EQ(d.status, TNLPipeMessageReader::TStatus::Done);
        }
    }
    // The emoji takes two UTF-16 units. The entry head has five bytes, so chunks of 2 also cut
    // each unit in half, and the reader must join the halves again.
    const QString astral = u"Datei \U0001F600 Ω.kp7"_s;
    EXPECT_EQ(ReadAll(EncodePipeMessage({astral}), 2).events.value(0), u"p:"_s + astral);
}

TEST(TNLPipeMessage, DamagedOrOversizedMessagesFailAfterTheEntriesBefore)
{
    using S = TNLPipeMessageReader::TStatus;
    // The explicit size 2 keeps the zero byte, which a plain C string would lose.
    const QByteArray a = Entry(QByteArray("A\0", 2));
    const QByteArray big = Entry(QByteArray(64 * 1024, 'x'));
    QByteArray thousand;
    for (int i = 0; i < 1000; ++i)
        thousand += a;
    QByteArray fifteen; // 15 entries of 64 KiB and their heads: the 16th goes over 1 MiB
    for (int i = 0; i < 15; ++i)
        fifteen += big;
    // The params column counts the entries delivered before the end or the failure; what was
    // delivered is not taken back. Input that stops between entries is Done, while input that
    // stops inside a length or a text is Failed.
    const struct { const char* name; QByteArray bytes; int params; bool front; S status; } cases[] = {
        {"cut inside the length", a + Hex("0205"), 1, false, S::Failed},
        {"cut inside the text", a + Hex("02040000004100"), 1, false, S::Failed},
        {"no end byte after an entry", a, 1, false, S::Done},
        {"unknown bytes are passed over", Hex("07FF") + a + Hex("0100"), 1, true, S::Done},
        {"bytes after the end are ignored", Hex("00") + a, 0, false, S::Done},
        {"odd length drops the last byte", Hex("0203000000410042") + Hex("00"), 1, false, S::Done},
        {"parameter of 64 KiB", big + Hex("0100"), 1, true, S::Done},
        {"parameter over 64 KiB", a + Entry(QByteArray(64 * 1024 + 2, 'x')), 1, false, S::Failed},
        {"1000 parameters", thousand + Hex("0100"), 1000, true, S::Done},
        {"1001 parameters", thousand + a + Hex("0100"), 1000, false, S::Failed},
        {"message over 1 MiB", fifteen + big + Hex("0100"), 15, false, S::Failed},
        {"huge announced length", Hex("02FFFFFFFF"), 0, false, S::Failed},
        {"repeated front requests", Hex("0101") + a + Hex("010100"), 1, true, S::Done},
        {"3 MiB of front requests", QByteArray(3 << 20, '\x01'), 0, true, S::Failed},
        {"unknown bytes up to the cap", QByteArray(1 << 20, '\x07') + Hex("00"), 0, false, S::Failed},
        {"unknown bytes just within the cap", QByteArray((1 << 20) - 1, '\x07') + Hex("00"), 0, false, S::Done},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (qsizetype chunk : {qsizetype(1), qsizetype(4096)}) {
            // Byte-wise feeding is left out for the large cases to save time. The 64 KiB parameter
            // (65542 bytes) and the 1000 parameters (7001 bytes) still run with both chunk sizes.
            if (chunk == 1 && c.bytes.size() > 100000)
                continue;
            const Delivered d = ReadAll(c.bytes, chunk);
            EXPECT_EQ(d.status, c.status) << "chunk " << chunk;
            EXPECT_EQ(d.events.count(u"front"_s), c.front ? 1 : 0);
            EXPECT_EQ(d.events.size() - d.events.count(u"front"_s), c.params);
        }
    }
}

class TNLHandOverTest : public AppTest {
protected:
    /// Processes events until done() or timeout.
    static bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 10000)
    {
        const QDeadlineTimer deadline(timeoutMs);
        while (!done() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Asks once more after the loop, so a condition that came true in the last round counts
        // even if the deadline has passed.
        return done();
    }
    /// A started child of the test program; the destructor waits for it (and kills one that
    /// hangs), so none outlives the test.
    std::unique_ptr<QProcess> StartChild(const QStringList& args, int lingerMs = 0)
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The child learns the pipe name through its environment, which leaves its arguments to be
        // purely the parameters it hands over.
        env.insert(u"KP7_TEST_PIPE"_s, PipeName);
        env.insert(u"KP7_TEST_LINGER"_s, QString::number(lingerMs));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::SeparateChannels);
        p->start(QString::fromUtf8(KP7_HANDOVER_CHILD), args);
        // EXPECT and not ASSERT, since ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(p->waitForStarted(10000));
        return p;
    }
    // Waits for the child's end and returns its output as lines without the empty ones. It pumps
    // events and doesn't block in waitForFinished, so that a first instance in this process can
    // take the hand-over while its sender is still running. A child that hangs for 30 seconds is
    // killed and fails the test.
    static QStringList Finish(QProcess& p)
    {
        const bool ended = PumpUntil([&] { return p.state() == QProcess::NotRunning; }, 30000);
        if (!ended) {
            p.kill();
            p.waitForFinished(5000);
        }
        EXPECT_TRUE(ended) << "the child ended by itself";
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }

    // A fresh name per test keeps its lock and socket apart from those of other tests and of runs
    // in parallel.
    const QString PipeName = u"kp7-test-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QStringList Errors;
    TNLRecordingUI UI;

private:
    // Collects exception messages that reach the application's handler, which the tests read from
    // Errors. It is declared after Errors and so destroyed before it; the lambda must not outlive
    // the list it writes to.
    ScopedSlot<TNLExceptionHandler> m_handler{ApplicationExceptionHandlerSlot(),
                                              [this](const Exception& e) { Errors.append(e.Message()); }};
};

TEST_F(TNLHandOverTest, ASecondStartHandsOverItsFileNamesInOrderThenTheFrontRequest)
{
    TDemoAppl first(PipeName);
    first.SetRunOnlyOne(true);
    ASSERT_TRUE(first.Initialize());
    ASSERT_NE(first.PipeServer(), nullptr);
    first.Calls.clear();
    auto child = StartChild({u"A.kp7"_s, u"Bäume Ω.kp7"_s});
    EXPECT_EQ(Finish(*child), QStringList{u"sent"_s});
    // "sent" only tells that the child is done sending. The front request comes last, so once it
    // is recorded the parameters before it are there as well.
    ASSERT_TRUE(PumpUntil([&] { return first.Calls.contains(u"front"_s); }));
    EXPECT_EQ(first.Calls, (QStringList{u"param:A.kp7"_s, u"param:Bäume Ω.kp7"_s, u"front"_s}));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'|').toStdString();
    auto bare = StartChild({});
    EXPECT_EQ(Finish(*bare), QStringList{u"sent"_s});
    ASSERT_TRUE(PumpUntil([&] { return first.Calls.count(u"front"_s) == 2; }));
    // Two parameters and one front request from the first child plus one front request from the
    // second make 4.
    EXPECT_EQ(first.Calls.size(), 4) << "a start without parameters only asks for the front";
}

TEST_F(TNLHandOverTest, AHandOverDuringTheStartWaitsForTheEndOfInitialize)
{
    TDemoAppl first(PipeName);
    first.SetRunOnlyOne(true);
    bool sent = false;
    qsizetype pendingDuringStart = 0;
    QStringList callsDuringStart;
    first.OnDoInitialize = [&] {
        // On the start-up worker, while the GUI thread pumps its events: the GUI thread itself
        // answers how many entries it keeps, so nothing is read across threads.
        sent = SendPipeMessage(PipeName, EncodePipeMessage({u"früh.kp7"_s}), 2000);
        const QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired() && pendingDuringStart < 2) {
            // The blocking call returns only after the GUI thread has run the lambda, so the
            // worker may read the counter right away. It would deadlock if this hook ran on the
            // GUI thread itself.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [&] { pendingDuringStart = first.PendingHandOvers(); },
                Qt::BlockingQueuedConnection);
            QThread::msleep(10);
        }
        std::lock_guard lock(first.CallsMutex());
        callsDuringStart = first.Calls;
    };
    ASSERT_TRUE(first.Initialize());
    EXPECT_TRUE(sent);
    EXPECT_EQ(pendingDuringStart, 2) << "the parameter and the front request, kept";
    EXPECT_FALSE(callsDuringStart.contains(u"param:früh.kp7"_s)) << "not handled beside the start-up steps";
    EXPECT_EQ(first.PendingHandOvers(), 0);
    const qsizetype param = first.Calls.indexOf(u"param:früh.kp7"_s);
    ASSERT_GE(param, 0);
    EXPECT_GT(param, first.Calls.indexOf(u"hook:PostInitialize"_s));
    // Comparing everything from the parameter on also proves that the front request comes directly
    // after it and nothing is handled twice.
    EXPECT_EQ(first.Calls.mid(param), (QStringList{u"param:früh.kp7"_s, u"front"_s}));
    EXPECT_TRUE(QFile::exists(TNLPipeServer::RuntimeFolder() + u"Mutex-App-7"_s)) << "the start's lock file";
}

TEST_F(TNLHandOverTest, TwoSimultaneousStartsMakeOneServer)
{
    // Which child wins the start is open, so the roles are read from the output: the one that
    // printed "server" is the first instance, and the other must have printed just "sent".
    auto a = StartChild({u"a.kp7"_s}, 20000);
    auto b = StartChild({u"b.kp7"_s}, 20000);
    const QStringList outA = Finish(*a);
    const QStringList outB = Finish(*b);
    const bool aServes = outA.contains(u"server"_s);
    QStringList server = aServes ? outA : outB;
    const QStringList& client = aServes ? outB : outA;
    EXPECT_EQ(client, QStringList{u"sent"_s});
    // The hand-over may arrive while the first is still starting, before it says "server".
    server.removeAll(u"server"_s);
    EXPECT_EQ(server, (QStringList{aServes ? u"param:b.kp7"_s : u"param:a.kp7"_s, u"front"_s}));
    EXPECT_EQ((aServes ? outA : outB).count(u"server"_s), 1);
}

TEST_F(TNLHandOverTest, AHandOverThatFailsTwiceEndsTheStartWithOneFatalError)
{
    // Another holder of the lock that never listens: a first instance that does not answer.
    const int lock = ::open(QFile::encodeName(TNLPipeServer::LockPathOf(PipeName)).constData(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
    TDemoAppl appl(PipeName, {u"A.kp7"_s, u"B.kp7"_s});
    appl.SetRunOnlyOne(true);
    // Shortens the wait for an answer that can't come here.
    appl.SetHandOverWaitMs(100);
    EXPECT_FALSE(appl.Initialize());
    ::close(lock);
    ASSERT_EQ(appl.StartupError().Count(), 1);
    EXPECT_EQ(appl.StartupError()[0].LogMessage(),
              u"Das laufende Programm hat die Parameter nicht angenommen: \"A.kp7\", \"B.kp7\""_s);
    ASSERT_EQ(UI.Messages.size(), 1u);
    EXPECT_TRUE(UI.Messages[0].Text.endsWith(appl.StartupError()[0].LogMessage() + u"\r\n"_s));
    EXPECT_EQ(appl.ApplState(), TNLApplState::asNone);
    EXPECT_EQ(appl.PipeServer(), nullptr);
    EXPECT_TRUE(appl.CallsOf(u"hook:"_s).isEmpty()) << "the start goes no further";
    EXPECT_FALSE(FindFirstFile(Folders.Common() + u"App/7/Log/"_s, u"StartupErrors.*.txt"_s).isEmpty());
}

TEST_F(TNLHandOverTest, AStaleSocketIsReplacedAndWithoutRunOnlyOneThereIsNoServer)
{
    // An ordinary file on the socket path stands for the remains of an earlier run. The first
    // instance must still get its server there.
    QFile stale(TNLPipeServer::SocketPathOf(PipeName));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    TDemoAppl lone(PipeName);
    // Stays alive beside the next application under the same pipe name, which shows that a start
    // without RunOnlyOne doesn't keep another from becoming the first instance.
    ASSERT_TRUE(lone.Initialize());
    EXPECT_EQ(lone.PipeServer(), nullptr);
    TDemoAppl first(PipeName);
    first.SetRunOnlyOne(true);
    ASSERT_TRUE(first.Initialize());
    ASSERT_NE(first.PipeServer(), nullptr);
    EXPECT_TRUE(SendPipeMessage(PipeName, EncodePipeMessage({u"x"_s}), 1000));
    EXPECT_TRUE(PumpUntil([&] { return first.Calls.contains(u"front"_s); }));
}

TEST_F(TNLHandOverTest, TheServerRefusesOtherUsersAndEndsSilentOrCutShortMessagesWithAReadError)
{
    TDemoAppl first(PipeName);
    first.SetRunOnlyOne(true);
    ASSERT_TRUE(first.Initialize());
    first.Calls.clear();
    TNLPipeServer& server = *first.PipeServer();

    // The test's own connections now count as those of a foreign user. Sending still succeeds, so
    // a true result from SendPipeMessage doesn't mean that the message was handled.
    server.SetAllowedUserId(::geteuid() + 1);
    EXPECT_TRUE(SendPipeMessage(PipeName, EncodePipeMessage({u"fremd"_s}), 1000));
    // Nothing can signal that a call did not happen, so this simply pumps for 200 ms.
    PumpUntil([] { return false; }, 200);
    EXPECT_TRUE(first.Calls.isEmpty()) << "a peer of another user is not heard";
    server.SetAllowedUserId(::geteuid());

    server.SetSilenceTimeoutMs(100);
    QLocalSocket silent;
    silent.connectToServer(server.SocketPath());
    ASSERT_TRUE(silent.waitForConnected(1000));
    // One whole entry, then the start of a second with one of its four length bytes. The socket
    // stays open, so only the silence limit can end the message.
    silent.write(Entry(QByteArray("A\0", 2)) + Hex("0204"));
    silent.flush();
    ASSERT_TRUE(PumpUntil([&] { return !Errors.isEmpty(); }, 5000));
    EXPECT_EQ(Errors, QStringList{u"Stream-Lesefehler"_s});
    EXPECT_EQ(first.Calls, QStringList{u"param:A"_s}) << "the entry before stays processed";

    Errors.clear();
    first.Calls.clear();
    // The longer limit leaves the closing of the socket as the cause of the next error.
    server.SetSilenceTimeoutMs(5000);
    QLocalSocket cut;
    cut.connectToServer(server.SocketPath());
    ASSERT_TRUE(cut.waitForConnected(1000));
    cut.write(Entry(QByteArray("B\0", 2)) + Hex("02FFFF"));
    // The bytes have to be written before the disconnect, so that the server meets a cut entry and
    // not an empty connection.
    cut.waitForBytesWritten(1000);
    cut.disconnectFromServer();
    ASSERT_TRUE(PumpUntil([&] { return !Errors.isEmpty(); }, 5000));
    EXPECT_EQ(Errors, QStringList{u"Stream-Lesefehler"_s});
    EXPECT_EQ(first.Calls, QStringList{u"param:B"_s});
}

TEST_F(TNLHandOverTest, AFloodOfFrontRequestsBringsTheWindowForwardOnceAndEndsTheConnection)
{
    TDemoAppl first(PipeName);
    first.SetRunOnlyOne(true);
    ASSERT_TRUE(first.Initialize());
    first.Calls.clear();
    QLocalSocket flood;
    flood.connectToServer(first.PipeServer()->SocketPath());
    ASSERT_TRUE(flood.waitForConnected(1000));
    flood.write(QByteArray(3 << 20, '\x01'));
    // The client neither sends an end byte nor closes, so reaching UnconnectedState shows that the
    // server ended the connection after the 1 MiB cap.
    ASSERT_TRUE(PumpUntil([&] { return !Errors.isEmpty() && flood.state() == QLocalSocket::UnconnectedState; }));
    EXPECT_EQ(Errors, QStringList{u"Stream-Lesefehler"_s});
    EXPECT_EQ(first.CallsOf(u"front"_s).size(), 1);
}

TEST_F(TNLHandOverTest, AWholeMessageStreamIsHandledInOrderAndACutOneRaisesAfterItsEntries)
{
    TDemoAppl appl(PipeName);
    QByteArray bytes = EncodePipeMessage({u"eins"_s, u"zwei"_s});
    QBuffer whole(&bytes);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    // DoPipeMessage reads from any QIODevice, so neither a server nor Initialize is needed here.
    appl.DoPipeMessage(whole);
    EXPECT_EQ(appl.Calls, (QStringList{u"param:eins"_s, u"param:zwei"_s, u"front"_s}));
    appl.Calls.clear();
    // "drei" takes 5 + 8 = 13 bytes. Of the 7 left, 5 are the head of "vier" and 2 its first
    // letter, so the cut lies inside the second text: "drei" is handled, then the read error is
    // thrown and no front request follows.
    QByteArray cutBytes = EncodePipeMessage({u"drei"_s, u"vier"_s}).left(20);
    QBuffer cut(&cutBytes);
    ASSERT_TRUE(cut.open(QIODevice::ReadOnly));
    EXPECT_THROW(appl.DoPipeMessage(cut), EReadError);
    EXPECT_EQ(appl.Calls, QStringList{u"param:drei"_s});
}

} // namespace

} // namespace tnlhandovertest
