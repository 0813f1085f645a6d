/*
 * Feeds hand-made drag events to a widget watched by a drop target and checks what the handlers
 * receive, whether the events are accepted and how registration follows the widget. A recorder is
 * bound to the target's four events and can be told to refuse or to throw. DragAndDrop sends
 * enter, move and drop in that order, so no real drag session is needed. Errors thrown in a
 * handler are expected in the fixture's report list, with the event refused.
 */
#include "nlib/ui/TNLDropFiles.h"

#include "nlib/util/Exception.h"
#include "nlib/util/ExceptionHandler.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace {

/// Records the events of a drop target; the drop handler may fail.
struct TRecorder {
    QStringList Calls;
    // Replaced as a whole by each drop, so an empty list after an earlier case proves that the
    // drop handler ran again.
    QStringList Dropped;
    // The answer that Over hands back; deNone makes the target refuse the move.
    TNLDropEffect OverEffect = TNLDropEffect::deCopy;
    bool FailOver = false;
    bool FailDrop = false;

    // Leaves the effect as it came in; only Over writes one.
    void Enter(TNLDropFiles* s, TShiftState keys, QPoint pos, TNLDropEffect& e) { Calls << u"enter"_s; }
    void Over(TNLDropFiles* s, TShiftState keys, QPoint pos, TNLDropEffect& e)
    {
        Calls << u"over"_s;
        // The call is logged before the throw, and the effect is still unchanged at that point.
        if (FailOver)
            throw Exception(u"over failed"_s);
        e = OverEffect;
    }
    void Leave(TNLDropFiles* s) { Calls << u"leave"_s; }
    void Drop(TNLDropFiles* s, TShiftState keys, QPoint pos, TNLDropEffect& e)
    {
        // The Ctrl state goes into the logged name, so comparing the call list also checks that
        // the modifier keys arrive.
        Calls << (keys.Contains(TShiftStateItem::ssCtrl) ? u"drop+ctrl"_s : u"drop"_s);
        Dropped = s->DroppedFiles();
        // The names are stored first, so they can be inspected even when the drop fails.
        if (FailDrop)
            throw Exception(u"Datei kaputt"_s);
    }
};

class TNLDropFilesTest : public ::testing::Test {
protected:
    TNLDropFilesTest()
    {
        Target.OnDragEnter = TNLDragDropEvent(&Rec, &TRecorder::Enter);
        Target.OnDragOver = TNLDragDropEvent(&Rec, &TRecorder::Over);
        Target.OnDragLeave = TNLDropNotifyEvent(&Rec, &TRecorder::Leave);
        Target.OnDrop = TNLDragDropEvent(&Rec, &TRecorder::Drop);
    }

    // The caller owns the result; the tests hold it in a unique_ptr.
    static QMimeData* Data(const QList<QUrl>& urls)
    {
        auto* d = new QMimeData;
        d->setUrls(urls);
        return d;
    }
    /// Enter, one move and the drop on the widget as the platform sends them; answers whether
    /// the move and the drop were accepted.
    std::pair<bool, bool> DragAndDrop(QWidget& w, const QMimeData& data, Qt::KeyboardModifiers keys = {})
    {
        // The events keep only a pointer to the data, so it must outlive the three sends. Copy and
        // move are both offered.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, keys);
        QCoreApplication::sendEvent(&w, &enter);
        QDragMoveEvent move(QPoint(6, 6), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, keys);
        QCoreApplication::sendEvent(&w, &move);
        QDropEvent drop(QPointF(6, 6), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, keys);
        QCoreApplication::sendEvent(&w, &drop);
        // The answer to the enter event is not returned. The drop is sent even if the move was
        // refused, so a test sees both results.
        return {move.isAccepted(), drop.isAccepted()};
    }

    // Declared before Target, whose events point to it, so that it is destroyed after Target.
    TRecorder Rec;
    TNLDropFiles Target;
    QStringList Reported;

private:
    // The lambda uses Reported, so this member stays behind it in the declaration order.
    ScopedSlot<TNLExceptionHandler> m_handler{ApplicationExceptionHandlerSlot(),
                                              [this](const Exception& e) { Reported << e.Message(); }};
};

TEST_F(TNLDropFilesTest, DroppedNamesAreLocalFilesInOrderAndWhole)
{
    // The prefix has 5 characters and 295 follow. That is beyond the 260 of the classic Windows
    // MAX_PATH, so a buffer of that size would cut the name.
    const QString longPath = u"/tmp/"_s + QString(295, u'x'); // 300 characters
    // Order is kept as dropped, not sorted. In the mixed case the web address disappears and the
    // local name comes back with its blank and umlaut unescaped.
    struct Case {
        const char* what;
        QList<QUrl> urls;
        QStringList expected;
    } cases[] = {
        {"three in order", {QUrl::fromLocalFile(u"/d/b.kp7"_s), QUrl::fromLocalFile(u"/d/a.kp7"_s), QUrl::fromLocalFile(u"/d/c.kp7"_s)},
         {u"/d/b.kp7"_s, u"/d/a.kp7"_s, u"/d/c.kp7"_s}},
        {"300 characters whole", {QUrl::fromLocalFile(longPath)}, {longPath}},
        {"other URLs left out", {QUrl(u"https://example.org/a.kp7"_s), QUrl::fromLocalFile(u"/d/ä b.kp7"_s)}, {u"/d/ä b.kp7"_s}},
        {"none", {}, {}},
    };
    QWidget w;
    Target.SetControl(&w);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rec.Calls.clear();
        std::unique_ptr<QMimeData> data(Data(c.urls));
        // Even the case without files passes through the three events and is accepted; the list is
        // then just empty.
        const auto [over, dropped] = DragAndDrop(w, *data, Qt::ControlModifier);
        EXPECT_EQ(Rec.Dropped, c.expected);
        EXPECT_EQ(Rec.Calls, (QStringList{u"enter"_s, u"over"_s, u"drop+ctrl"_s}));
        EXPECT_TRUE(over);
        EXPECT_TRUE(dropped);
    }
    EXPECT_EQ(longPath.size(), 300);
    EXPECT_TRUE(Reported.isEmpty());
}

TEST_F(TNLDropFilesTest, RegistrationFollowsControlAndEnabled)
{
    QWidget a, b;
    // A new target is enabled but not registered, because registration also needs a control.
    EXPECT_TRUE(Target.Enabled());
    EXPECT_FALSE(Target.Initialized());
    Target.SetControl(&a);
    Target.SetControl(&a); // not twice
    EXPECT_TRUE(Target.Initialized());
    EXPECT_EQ(Target.RegisteredHandle(), &a);
    EXPECT_TRUE(a.acceptDrops());
    std::unique_ptr<QMimeData> data(Data({QUrl::fromLocalFile(u"/d/a.kp7"_s)}));
    DragAndDrop(a, *data);
    // Setting the same control twice must not register twice, or one drop would be logged two
    // times.
    EXPECT_EQ(Rec.Calls.count(u"drop"_s), 1);

    // Disabling withdraws the registration but keeps the control, so enabling again below
    // registers a without another SetControl.
    Target.SetEnabled(false);
    EXPECT_FALSE(Target.Initialized());
    EXPECT_EQ(Target.RegisteredHandle(), nullptr);
    EXPECT_FALSE(a.acceptDrops());
    Rec.Calls.clear();
    DragAndDrop(a, *data);
    EXPECT_TRUE(Rec.Calls.isEmpty());

    Target.SetEnabled(true);
    EXPECT_EQ(Target.RegisteredHandle(), &a);
    // Changing the control moves the registration: a stops accepting drops and b starts.
    Target.SetControl(&b);
    EXPECT_EQ(Target.RegisteredHandle(), &b);
    EXPECT_FALSE(a.acceptDrops());
    EXPECT_TRUE(b.acceptDrops());
    Target.UpdateDragDropRegistration(); // the same widget: stays
    EXPECT_EQ(Target.RegisteredHandle(), &b);
    // A null control is allowed and only withdraws the registration.
    Target.SetControl(nullptr);
    EXPECT_FALSE(b.acceptDrops());
    EXPECT_FALSE(Target.Initialized());
}

TEST_F(TNLDropFilesTest, FailingHandlersRefuseAndReportTheError)
{
    QWidget w;
    Target.SetControl(&w);
    std::unique_ptr<QMimeData> data(Data({QUrl::fromLocalFile(u"/d/a.kp7"_s)}));
    Rec.FailOver = true;
    Rec.FailDrop = true;
    const auto [over, dropped] = DragAndDrop(w, *data);
    EXPECT_FALSE(over);
    EXPECT_FALSE(dropped);
    // One report per failing handler, in the order of the events. The failed move does not stop
    // the drop handler from running.
    EXPECT_EQ(Reported, (QStringList{u"over failed"_s, u"Datei kaputt"_s}));
}

TEST_F(TNLDropFilesTest, EffectsMapToThePlatformNumbersAndOverOffersCopyByDefault)
{
    // The numbers are bit flags. 3 has the bits of copy (1) and move (2) set, and move wins; 8
    // matches none of the known bits and gives deNone.
    const std::pair<int, TNLDropEffect> table[] = {{0, TNLDropEffect::deNone}, {1, TNLDropEffect::deCopy},
                                                   {2, TNLDropEffect::deMove}, {3, TNLDropEffect::deMove},
                                                   {4, TNLDropEffect::deLink}, {8, TNLDropEffect::deNone}};
    for (const auto& [value, effect] : table)
        EXPECT_EQ(DropEffectOf(value), effect) << value;
    EXPECT_EQ(DropEffectValue(TNLDropEffect::deLink), 4);
    EXPECT_EQ(DropActionOf(TNLDropEffect::deMove), Qt::MoveAction);

    // With no handlers the target answers by itself: DragOver replaces the incoming deLink with
    // deCopy, and Drop turns that into deNone. Null data on entering is accepted and leaves the
    // file list empty.
    TNLDropFiles plain;
    TNLDropEffect e = TNLDropEffect::deLink;
    EXPECT_TRUE(plain.DragOver({}, {}, e));
    EXPECT_EQ(e, TNLDropEffect::deCopy);
    EXPECT_TRUE(plain.Drop({}, {}, e));
    EXPECT_EQ(e, TNLDropEffect::deNone);
    EXPECT_TRUE(plain.DragEnter(nullptr, {}, {}, e));
    EXPECT_TRUE(plain.DroppedFiles().isEmpty());
    Rec.OverEffect = TNLDropEffect::deNone; // the handler refuses: the move is not accepted
    QWidget w;
    Target.SetControl(&w);
    std::unique_ptr<QMimeData> data(Data({QUrl::fromLocalFile(u"/d/a.kp7"_s)}));
    EXPECT_FALSE(DragAndDrop(w, *data).first);
}

} // namespace
