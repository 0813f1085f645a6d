/*
 * Checks how questions to the user are answered with nobody there and how an interface is
 * installed. The first test asks the headless interface directly; the second goes through
 * UserInterface(), which yields the recording interface while that object lives.
 */
#include "TNLRecordingUI.h"

#include "nlib/app/INLUserInterface.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace {

TEST(INLUserInterface, WithoutAUserTheMostCarefulButtonAnswersAndDialogsAreCancelled)
{
    using B = TMsgDlgBtn;
    // Cancel goes before No, and Abort before Retry; a lone button is the answer itself, and an
    // empty set gives mrNone.
    const struct { TMsgDlgButtons buttons; TModalResult answer; } cases[] = {
        {{B::mbYes, B::mbNo, B::mbCancel}, mrCancel},
        {{B::mbYes, B::mbNo}, mrNo},
        {{B::mbOK, B::mbCancel}, mrCancel},
        {{B::mbOK}, mrOk},
        {{B::mbRetry, B::mbAbort}, mrAbort},
        {{B::mbYesToAll}, mrYesToAll},
        {{}, mrNone},
    };
    TNLHeadlessUserInterface ui;
    for (const auto& c : cases)
        EXPECT_EQ(ui.MessageBox(u"Frage"_s, TMsgDlgType::mtConfirmation, c.buttons), c.answer) << c.buttons.Bits();
    QString name = u"vorschlag.kp7"_s;
    EXPECT_FALSE(ui.OpenDialog(name, u"*.kp7"_s, u"/tmp"_s, u"Öffnen"_s));
    EXPECT_FALSE(ui.SaveDialog(name, u"*.kp7"_s, u"/tmp"_s, u"Speichern"_s));
    // A cancelled dialog leaves the proposed name as it was.
    EXPECT_EQ(name, u"vorschlag.kp7"_s);
}

TEST(INLUserInterface, AnInstalledInterfaceAnswersUntilItIsRemoved)
{
    INLUserInterface* headless = &UserInterface();
    {
        apptest::TNLRecordingUI ui;
        ui.Answers.push_back(mrYes);
        EXPECT_EQ(&UserInterface(), &ui);
        EXPECT_EQ(UserInterface().MessageBox(u"Speichern?"_s, TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}), mrYes);
        ASSERT_EQ(ui.Messages.size(), 1u);
        EXPECT_EQ(ui.Messages[0].Text, u"Speichern?"_s);
    }
    // ui has left its scope, so the earlier default is back.
    EXPECT_EQ(&UserInterface(), headless);
    EXPECT_TRUE(UserInterfaceSlot().IsEmpty());
}

} // namespace
