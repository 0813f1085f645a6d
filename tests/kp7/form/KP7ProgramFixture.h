#pragma once

// The program on a temporary application-data folder seeded as the build seeds it: the demo
// parts database and tender-text catalogue, started once per suite through the real start-up
// steps; each test gets a main form of its own and leaves no document open.

#include "nlib/app/AppTestEnvironment.h"
#include "nlib/app/TNLRecordingUI.h"
#include "nlib/ui/INLFormDialogs.h"
#include "nlib/util/ProcessSlot.h"

#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <memory>

class QTreeWidgetItem;
class QWidget;

namespace k40 {
class Tk40Modul;
}

namespace kp7 {
class TKP7Application;
class TKP7FileHandler;
class TfrmKP7MainForm;
class TfrmKP7MainView;
} // namespace kp7

namespace nlib {
class TNLMessageList;
}

namespace kp7::test {

/// The form's questions answered from a queue (No when empty), recorded.
class TScriptFormDialogs : public nlib::INLFormDialogs {
public:
    nlib::TModalResult TaskMessageDlg(const QString& title, const QString& text, nlib::TMsgDlgType,
                                      nlib::TMsgDlgButtons) override
    {
        Asked.append(text);
        return Answers.isEmpty() ? nlib::mrNo : nlib::TModalResult(Answers.takeFirst());
    }
    nlib::TModalResult RadioTaskDlg(const QString&, const QString&, const QString& text, const QStringList&, int,
                                    int& chosen) override
    {
        Asked.append(text);
        chosen = -1;
        return nlib::mrCancel;
    }
    bool FolderDialog(QString&) override { return false; }
    QStringList Asked;
    QList<int> Answers;
};

class KP7ProgramFixture : public ::testing::Test {
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    /// The application data folder of the program (ends with "/").
    static QString Appl();
    static TKP7Application& Application();
    /// Writes the seed as the build does into the folder (ends with "/").
    static void Seed(const QString& folder);
    /// Runs the posted refreshes, queued calls and deferred deletes.
    static void Settle();
    /// The picture of a widget into KP7_SCREENSHOT_DIR when set.
    static void Shoot(QWidget& widget, const QString& name);

protected:
    KP7ProgramFixture();
    ~KP7ProgramFixture() override;

    /// A new project document, settled.
    TKP7FileHandler* NewProject();
    /// Inserts a module through the main view's insert button of that tag (101, 102).
    k40::Tk40Modul* InsertModul(int tag);
    TfrmKP7MainView* View() const;

    /// The value handler's messages of an update: taken over, counted.
    void TakeOverMessages(nlib::TNLMessageList* list, bool& takeOver);

    apptest::TNLRecordingUI UI;
    TScriptFormDialogs FormDialogs;
    int MessageRuns = 0;
    std::unique_ptr<TfrmKP7MainForm> Form;
};

} // namespace kp7::test
