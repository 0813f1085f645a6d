/*
 * Gives tests of the file handler a ready fixture: the constructor wires the handler to an error
 * log and an error callback and registers one file type, while helpers write sample documents to
 * disk and read texts back from items, the log and the messages. The temporary folders of AppTest
 * are set up before the members here, so the handler starts in the redirected environment.
 */
#pragma once

#include "AppTestEnvironment.h"
#include "FileSample.h"
#include "TNLRecordingUI.h"

#include "nlib/app/TNLFileHandler.h"
#include "nlib/core/TNLIO.h"
#include "nlib/util/TNLLog.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace apptest {

/// A file handler with one sample type "Sample" ("*.kp7") in a temporary folder, the
/// recording user interface, its error log and its error reports.
class FileHandlerTest : public AppTest {
protected:
    FileHandlerTest()
    {
        Handler.Log = &ErrorLog;
        Handler.OnErrorMessage = nlib::TNLMessageNotify(this, &FileHandlerTest::RecordError);
        Type = Handler.RegisterFileClass(QStringLiteral("Sample"), QStringLiteral("neue Datei"), QStringLiteral("*.kp7"),
                                         &nlib::TypeOf<TSampleDoc>(), nullptr, DefaultOptions());
    }

    static nlib::TNLFileClassOptions DefaultOptions()
    {
        using O = nlib::TNLFileClassOption;
        return {O::foNew, O::foOpen, O::foSave, O::foClose};
    }
    QString Dir() const { return Folders.Documents(); }
    QString Path(const QString& name) const { return Dir() + name; }
    /// A sample document file with that text.
    QString WriteDoc(const QString& name, const QString& text) const
    {
        TSampleDoc doc;
        doc.Text = text;
        nlib::TNLIO::Save(Path(name), &doc, nlib::TNLStreamTyp::Bin);
        return Path(name);
    }
    static QString TextOf(const nlib::TNLFileItem* item)
    {
        const auto* doc = item ? dynamic_cast<const TSampleDoc*>(item->Data()) : nullptr;
        return doc ? doc->Text : QStringLiteral("<none>");
    }
    // Needs an item; only data of another type gives null.
    static TSampleDoc* DocOf(const nlib::TNLFileItem* item) { return dynamic_cast<TSampleDoc*>(item->Data()); }
    QStringList LogTexts() const
    {
        QStringList texts;
        for (int i = 0; i < ErrorLog.Count(); ++i)
            texts.append(ErrorLog[i].LogMessage());
        return texts;
    }
    QStringList MessageTexts() const
    {
        QStringList texts;
        for (const auto& m : UI.Messages)
            texts.append(m.Text);
        return texts;
    }
    void RecordError(nlib::TObject* sender, const QString& message, const QString& content)
    {
        Errors.append(message + QStringLiteral(" | ") + content);
    }

    TNLRecordingUI UI;
    // Declared before Handler, which is given its address, so the log outlives the handler.
    nlib::TNLLog ErrorLog;
    nlib::TNLFileHandler Handler;
    nlib::TNLFileClass* Type = nullptr;
    QStringList Errors;
};

} // namespace apptest
