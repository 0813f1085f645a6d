#pragma once

#include "nlib/core/TNLMessage.h"
#include "nlib/ui/TNLCustomDialog.h"
#include "nlib/util/TNLEvent.h"

#include <QPixmap>
#include <QString>

#include <cstdint>

class QLabel;
class QListView;
class QPainter;
class QPushButton;
class QRect;
class QWidget;

namespace nlib {
class TNLMessageList;
}

namespace kp7 {

/// Why the messages are shown: after a change (take it over or discard it), on demand (read
/// them), before an operation (confirm its warnings).
enum class TSuperValueMessageDLGMode : uint8_t { svmmUpdate, svmmInfo, svmmCheck };

/// The request to show the place a message is about.
using TShowViewFromMsgEvent = nlib::TNLEvent<void(nlib::TNLMessage* AMessage)>;

class TSuperValueMessageItems;

/// The one dialog that shows the messages of a value validation, "Benachrichtigung": one
/// owner-drawn item per message the mode selects, an icon and headline for the worst of them,
/// and the buttons the mode offers. Created once and reused; it never changes the messages.
/// The listed messages are read only while Execute runs: afterwards the dialog holds none of
/// them, so a list freed later leaves nothing dangling here.
class TdlgSuperValueMessage : public nlib::TNLCustomDialog {
public:
    explicit TdlgSuperValueMessage(QWidget* owner = nullptr);
    ~TdlgSuperValueMessage() override;

    /// Shows the messages of the list that the mode selects and answers true when the user
    /// confirmed with OK; true at once, without a dialog, when the mode selects none (also for
    /// no list).
    bool Execute(nlib::TNLMessageList* AMessageList, TSuperValueMessageDLGMode AMode);

    /// Refills the items from the list and mode of the running call, each measured for the
    /// list's current width, and sets MaxState.
    void FillList();

    const TShowViewFromMsgEvent& OnShowViewFromMsg() const { return FOnShowViewFromMsg; }
    void SetOnShowViewFromMsg(const TShowViewFromMsgEvent& event) { FOnShowViewFromMsg = event; }

    TSuperValueMessageDLGMode Mode() const { return FMode; }
    nlib::TNLMessageState MaxState() const { return FMaxState; }
    /// The headline as set, line breaks "\r\n" included (Label1 shows it with plain breaks).
    const QString& Headline() const { return m_headline; }

    int ItemCount() const;
    nlib::TNLMessage* ItemMessage(int index) const;
    int ItemHeight(int index) const;

    // -- the form's handlers
    /// The confirm button takes the focus when shown, else the abort button.
    void FormShow();
    /// A click at `pos` (list client coordinates): inside the selected item's rectangle it asks
    /// for the message's place and closes with Cancel; elsewhere nothing happens.
    void ListBox1Click(const QPoint& pos);
    /// The height of an item `width` pixels wide: 64, or more when the message text needs it.
    int ListBox1MeasureItem(const nlib::TNLMessage* message, int width) const;
    void ListBox1DrawItem(QPainter& painter, const QRect& rect, const nlib::TNLMessage* message) const;
    /// The list changed its width: every item is measured again.
    void Panel2Resize();

    /// The picture of a message state at 16 or 32 pixels (the small and the large image list);
    /// none for msNone.
    static QPixmap StateIcon(nlib::TNLMessageState state, int size);

    QWidget* Panel1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QWidget* Panel2 = nullptr;
    QListView* ListBox1 = nullptr;
    QWidget* Panel3 = nullptr;
    QPushButton* bOK = nullptr;
    QPushButton* bAbort = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetHeadline(const QString& text);

    TSuperValueMessageDLGMode FMode = TSuperValueMessageDLGMode::svmmUpdate;
    nlib::TNLMessageList* FMessageList = nullptr;
    nlib::TNLMessageState FMaxState = nlib::TNLMessageState::msNone;
    TShowViewFromMsgEvent FOnShowViewFromMsg;
    TSuperValueMessageItems* m_items = nullptr;
    QString m_headline;
    bool m_filling = false;
};

} // namespace kp7
