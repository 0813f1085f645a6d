#pragma once

#include "nlib/app/TNLApplication.h"

#include <QString>
#include <QStringList>
#include <QThread>

#include <functional>
#include <mutex>

namespace apptest {

/// A headless application for the tests: name "App", version folder "7", every display and
/// hook recorded in Calls ("status:<text>", "begin:<caption>", "end", "param:<text>",
/// "front", "hook:<name>"), status texts also with whether they came on the GUI thread.
class TDemoAppl : public nlib::TNLApplication {
public:
    explicit TDemoAppl(const QString& pipeName = QStringLiteral("kp7-test-pipe"), const QStringList& params = {})
        : m_pipeName(pipeName)
    {
        SetApplName(QStringLiteral("App"));
        SetVersionName(QStringLiteral("7"));
        SetCommandLine(params);
        SetHandOverWaitMs(300);
    }

    QString GetPipeName() const override { return m_pipeName; }
    void PreInitialize() override { Hook(QStringLiteral("PreInitialize"), OnPreInitialize); }
    void DoInitialize() override { Hook(QStringLiteral("Initialize"), OnDoInitialize); }
    void PostInitialize() override { Hook(QStringLiteral("PostInitialize"), OnPostInitialize); }
    void BeginStatus(const QString& caption) override { Record(QStringLiteral("begin:") + caption); }
    void EndStatus() override { Record(QStringLiteral("end")); }
    void ShowStatus(const QString& text) override
    {
        Record(QStringLiteral("status:") + text);
        if (QThread::currentThread() != m_guiThread)
            StatusOffGuiThread = true;
    }
    void ProcessParameter(const QString& param) override
    {
        Record(QStringLiteral("param:") + param);
        nlib::TNLApplication::ProcessParameter(param);
    }
    void BringToFront() override { Record(QStringLiteral("front")); }
    bool RunUpdateCheck() override { return UpdateStarted || nlib::TNLApplication::RunUpdateCheck(); }
    void ExecuteUpdateInstaller() override { Record(QStringLiteral("installer")); }

    using nlib::TNLApplication::SetCommandLine;
    using nlib::TNLApplication::SetRunOnlyOne;
    using nlib::TNLApplication::SetUpdateInstallFileName;
    using nlib::TNLApplication::SetHandOverWaitMs;
    using nlib::TNLApplication::SetApplUpdateURL;

    /// The calls of one kind ("status:", "param:", ...), without the prefix.
    QStringList CallsOf(const QString& prefix) const
    {
        QStringList out;
        for (const QString& c : Calls)
            if (c.startsWith(prefix))
                out.append(c.mid(prefix.size()));
        return out;
    }

    QStringList Calls;
    bool StatusOffGuiThread = false;
    bool UpdateStarted = false;
    std::function<void()> OnPreInitialize, OnDoInitialize, OnPostInitialize;

    std::mutex& CallsMutex() { return m_mutex; }
    /// The worker's hooks and the GUI thread's status texts record side by side.
    void Record(const QString& call)
    {
        std::lock_guard lock(m_mutex);
        Calls.append(call);
    }

private:
    void Hook(const QString& name, const std::function<void()>& f)
    {
        Record(QStringLiteral("hook:") + name);
        if (f)
            f();
    }

    QString m_pipeName;
    std::mutex m_mutex;
    QThread* m_guiThread = QThread::currentThread();
};

} // namespace apptest
