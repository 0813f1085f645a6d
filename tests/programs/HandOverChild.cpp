// A second program for the hand-over tests: starts as a headless application with RunOnlyOne
// under the pipe name in KP7_TEST_PIPE, its command line as parameters. It prints one line per
// event on standard output: "sent" when it handed its parameters over, "fatal" when that
// failed, "server" when it became the first instance; as the first instance it then prints
// "param:<text>" and "front" for what arrives and ends at the first front request or after
// KP7_TEST_LINGER milliseconds.

#include "nlib/app/NLibAppInit.h"
#include "nlib/app/TNLApplication.h"
#include "nlib/core/NLibInit.h"
#include "nlib/math/NLibMathInit.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QString>

#include <cstdio>

namespace {

void Print(const QString& line)
{
    std::fputs((line + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

class TChildAppl : public nlib::TNLApplication {
public:
    TChildAppl()
    {
        SetApplName(QStringLiteral("App"));
        SetVersionName(QStringLiteral("7"));
        SetRunOnlyOne(true);
        SetHandOverWaitMs(5000); // generous: both starts may be slow on a loaded machine
    }
    QString GetPipeName() const override { return qEnvironmentVariable("KP7_TEST_PIPE"); }
    // Its own command line goes through ProcessParameters; what arrives alone was handed over.
    void ProcessParameters(const QStringList& params) override
    {
        m_ownList = true;
        nlib::TNLApplication::ProcessParameters(params);
        m_ownList = false;
    }
    void ProcessParameter(const QString& param) override
    {
        if (!m_ownList)
            Print(QStringLiteral("param:") + param);
        nlib::TNLApplication::ProcessParameter(param);
    }
    void BringToFront() override
    {
        Print(QStringLiteral("front"));
        Front = true;
    }
    bool Front = false;

private:
    bool m_ownList = false;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    static const nlib::TStartUpUnit* const units[] = {&nlib::kNLibCoreStartUp, &nlib::kNLibMathStartUp,
                                                      &nlib::kNLibAppStartUp};
    nlib::StartUpLibraries(units);
    {
        TChildAppl appl;
        if (appl.Initialize()) {
            Print(QStringLiteral("server"));
            const QDeadlineTimer deadline(qEnvironmentVariableIntValue("KP7_TEST_LINGER"));
            while (!appl.Front && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        } else {
            Print(appl.StartupError().Count() > 0 ? QStringLiteral("fatal") : QStringLiteral("sent"));
        }
        appl.Finalize();
    }
    nlib::ShutDownLibraries(units);
    return 0;
}
