#pragma once

#include "nlib/app/INLUserInterface.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

namespace apptest {

/// A user interface that records what it is asked and answers from a queue (mrOk, false
/// when empty). Installed for its lifetime.
class TNLRecordingUI : public nlib::INLUserInterface {
public:
    struct Message {
        QString Text;
        nlib::TMsgDlgType Type;
        nlib::TMsgDlgButtons Buttons;
        QString Caption;
    };

    nlib::TModalResult MessageBox(const QString& text, nlib::TMsgDlgType type, nlib::TMsgDlgButtons buttons,
                                  const QString& caption = {}) override
    {
        Messages.push_back({text, type, buttons, caption});
        if (Answers.empty())
            return nlib::mrOk;
        const nlib::TModalResult r = Answers.front();
        Answers.pop_front();
        return r;
    }
    bool OpenDialog(QString& fileName, const QString&, const QString&, const QString& title) override
    {
        return Dialog(u"open", fileName, title);
    }
    bool SaveDialog(QString& fileName, const QString&, const QString&, const QString& title) override
    {
        return Dialog(u"save", fileName, title);
    }
    void BeginWaitCursor() override { ++WaitCursor; }
    void EndWaitCursor() override { --WaitCursor; }

    std::vector<Message> Messages;
    std::deque<nlib::TModalResult> Answers;
    QStringList Dialogs;
    QStringList DialogAnswers; ///< file names chosen, in order; a dialog without one is cancelled
    int WaitCursor = 0;

private:
    bool Dialog(const char16_t* kind, QString& fileName, const QString& title)
    {
        Dialogs.append(QString::fromUtf16(kind) + u':' + title);
        if (DialogAnswers.isEmpty())
            return false;
        fileName = DialogAnswers.takeFirst();
        return true;
    }

    nlib::ScopedSlot<nlib::INLUserInterface*> m_installed{nlib::UserInterfaceSlot(), this};
};

} // namespace apptest
