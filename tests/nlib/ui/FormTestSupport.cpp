/*
 * Gives each form test its own application and data folder. The fixture points KORPLAN7_DATA into
 * a temporary folder before it creates the application, and puts the variable back only after the
 * application is gone. Tests write documents, attach a form and call Settle to let queued work
 * finish before they check results.
 */
#include "FormTestSupport.h"

#include <QTabBar>

namespace formtest {

using namespace nlib;

TTestAppl::TTestAppl()
{
    SetApplName(u"App"_s);
    SetVersionName(u"7"_s);
    SetApplMode(TNLApplMode::amRelease);
    FileHandler().SetMode(TFileHandlerMode::fhmMulti);
    const TNLFileClassOptions all{TNLFileClassOption::foNew, TNLFileClassOption::foOpen, TNLFileClassOption::foSave,
                                  TNLFileClassOption::foClose};
    Alpha = FileHandler().RegisterFileClass(u"Alpha"_s, u"neu"_s, u"*.kpa"_s, &TypeOf<TNLCustomObject>(),
                                            ViewClassOf<TViewA>(), all);
    Alpha->Description = u"Ein Alpha-Dokument"_s;
    Beta = FileHandler().RegisterFileClass(u"Beta"_s, u"neu"_s, u"*.kpb"_s, &TypeOf<TNLCustomObject>(),
                                           ViewClassOf<TViewB>(), all);
}

FormTest::FormTest()
{
    // Kept apart from the value, so that a variable set to empty is restored as empty and an unset
    // one is unset again.
    m_hadData = qEnvironmentVariableIsSet("KORPLAN7_DATA");
    m_savedData = qgetenv("KORPLAN7_DATA");
    qputenv("KORPLAN7_DATA", QFile::encodeName(m_dir.path() + u"/common/"_s));
    QDir().mkpath(Dir());
    Appl = std::make_unique<TTestAppl>();
}

FormTest::~FormTest()
{
    // Pending events and deferred deletes run while the application still exists.
    Settle();
    Appl.reset();
    if (m_hadData)
        qputenv("KORPLAN7_DATA", m_savedData);
    else
        qunsetenv("KORPLAN7_DATA");
}

QString FormTest::WriteDoc(const QString& name) const
{
    // The content is the same for every name; only the extension tells Alpha from Beta.
    TNLCustomObject doc;
    const QString path = Dir() + name;
    TNLIO::Save(path, &doc, TNLStreamTyp::Bin);
    return path;
}

void FormTest::Settle()
{
    // Handlers may post new events, so several rounds run; the fixed count keeps endless reposting
    // from hanging a test.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    // processEvents alone leaves deferred deletes waiting, so they are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList FormTest::Tabs(const TfrmdxCustomFileHandler& form)
{
    QStringList tabs;
    for (int i = 0; i < form.tcMain()->TabCount(); ++i)
        tabs.append(form.tcMain()->TabCaption(i));
    return tabs;
}

void FormTest::Attach(TfrmdxCustomFileHandler& form)
{
    // Set before FormShow, so that questions asked during the first show already reach the
    // scripted answers.
    form.SetDialogs(&Dialogs);
    form.FormShow();
    Settle();
}

} // namespace formtest
