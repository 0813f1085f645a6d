#pragma once

// What the main-form tests share: a document application in a temporary data folder, two
// document types with their own view frames, scripted dialogs and a scripted file dialog.

#include "nlib/app/INLUserInterface.h"
#include "nlib/app/TNLFileHandlerAppl.h"
#include "nlib/core/TNLCustomObject.h"
#include "nlib/core/TNLIO.h"
#include "nlib/ui/INLFormDialogs.h"
#include "nlib/ui/TNLCustomFrame.h"
#include "nlib/ui/TfrmdxCustomFileHandler.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>

namespace formtest {

using namespace Qt::StringLiterals;

/// The application of the form tests: "App", a chosen mode and version, two types "Alpha"
/// (*.kpa, frame TViewA) and "Beta" (*.kpb, frame TViewB), multi-document.
class TTestAppl : public nlib::TNLFileHandlerAppl {
public:
    TTestAppl();
    QString GetPipeName() const override { return u"kp7-test-mainform"_s; }
    using nlib::TNLFileHandlerAppl::SetApplMode;
    using nlib::TNLFileHandlerAppl::SetApplVersion;
    nlib::TNLFileClass* Alpha = nullptr;
    nlib::TNLFileClass* Beta = nullptr;
};

/// A view frame that counts how often it got data and keeps the last data.
class TViewA : public nlib::TNLCustomFrame {
public:
    explicit TViewA(QWidget* owner) : nlib::TNLCustomFrame(owner) { ++Created; }
    void SetData(nlib::TObject* data) override
    {
        nlib::TNLCustomFrame::SetData(data);
        if (data)
            ++DataSet;
    }
    QString GetSelection() const override { return Selection; }
    void SetSelection(const QString& s) override { Selection = s; }
    QString Selection;
    int DataSet = 0;
    static inline int Created = 0;
};
class TViewB : public TViewA {
public:
    explicit TViewB(QWidget* owner) : TViewA(owner) {}
};

/// Dialogs that record what they are asked and answer from queues (mrCancel, no radio and a
/// cancelled folder choice when empty).
class TScriptDialogs : public nlib::INLFormDialogs {
public:
    struct Asked {
        QString Title;
        QString Text;
        nlib::TMsgDlgType Type;
        nlib::TMsgDlgButtons Buttons;
    };
    nlib::TModalResult TaskMessageDlg(const QString& title, const QString& text, nlib::TMsgDlgType type,
                                      nlib::TMsgDlgButtons buttons) override
    {
        Messages.push_back({title, text, type, buttons});
        return Pop(Answers, nlib::mrCancel);
    }
    nlib::TModalResult RadioTaskDlg(const QString& caption, const QString& title, const QString& text,
                                    const QStringList& radios, int defaultRadio, int& chosen) override
    {
        RadioAsked.push_back({caption, title, text, radios.join(u'|'), defaultRadio});
        chosen = Pop(RadioChoices, -1);
        return Pop(RadioAnswers, nlib::mrCancel);
    }
    bool FolderDialog(QString& folder) override
    {
        FolderAsked.append(folder);
        if (FolderAnswers.isEmpty())
            return false;
        folder = FolderAnswers.takeFirst();
        return true;
    }
    struct Radio {
        QString Caption, Title, Text, Radios;
        int Default;
    };
    std::vector<Asked> Messages;
    std::deque<nlib::TModalResult> Answers;
    std::vector<Radio> RadioAsked;
    std::deque<nlib::TModalResult> RadioAnswers;
    std::deque<int> RadioChoices;
    QStringList FolderAsked;
    QStringList FolderAnswers;

private:
    template <class T>
    static T Pop(std::deque<T>& q, T fallback)
    {
        if (q.empty())
            return fallback;
        T v = q.front();
        q.pop_front();
        return v;
    }
};

/// The file dialogs of the process: records the calls and answers from a list (cancelled when
/// empty); message boxes answer OK. Installed for its lifetime.
class TScriptUI : public nlib::INLUserInterface {
public:
    nlib::TModalResult MessageBox(const QString& text, nlib::TMsgDlgType, nlib::TMsgDlgButtons,
                                  const QString& = {}) override
    {
        Boxes.append(text);
        return nlib::mrOk;
    }
    bool OpenDialog(QString& fileName, const QString&, const QString& initialDir, const QString&) override
    {
        return Answer(u"open:"_s + initialDir, fileName);
    }
    bool SaveDialog(QString& fileName, const QString&, const QString& initialDir, const QString&) override
    {
        return Answer(u"save:"_s + initialDir, fileName);
    }
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    QStringList Dialogs;
    QStringList DialogAnswers;
    QStringList Boxes;

private:
    bool Answer(const QString& call, QString& fileName)
    {
        Dialogs.append(call);
        if (DialogAnswers.isEmpty())
            return false;
        fileName = DialogAnswers.takeFirst();
        return true;
    }
    nlib::ScopedSlot<nlib::INLUserInterface*> m_installed{nlib::UserInterfaceSlot(), this};
};

/// A fixture with the data folders in a temporary folder, the scripted user interface and the
/// application; the form is made by the test (MakeForm).
class FormTest : public ::testing::Test {
public:
    /// Runs the posted refreshes and the deferred deletes.
    static void Settle();

protected:
    FormTest();
    ~FormTest() override;

    QString Dir() const { return m_dir.path() + u"/docs/"_s; }
    /// A document file of the type its extension names.
    QString WriteDoc(const QString& name) const;
    /// The tab captions of the form.
    static QStringList Tabs(const nlib::TfrmdxCustomFileHandler& form);
    /// Installs the dialogs and lets the form run its first show refresh without showing.
    void Attach(nlib::TfrmdxCustomFileHandler& form);

    QTemporaryDir m_dir;
    QByteArray m_savedData;
    bool m_hadData = false;
    TScriptUI UI;
    std::unique_ptr<TTestAppl> Appl;
    TScriptDialogs Dialogs;
};

} // namespace formtest
