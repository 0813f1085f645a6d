/*
 * Builds the data the view tests work on and saves pictures of the widgets under test. The
 * constructor opens an owner on the fixture's database and puts a project into it; modules are
 * then added to that project, and a distributor's nozzles go into the lists of its first section
 * between BeginUpdate and EndUpdate. Shoot stands apart from the model and does its work when an
 * environment variable names a folder.
 */
#include "kp7/frame/KP7ViewFixtures.h"

#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/appl/Tk40Modul.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40AbsolutStutzen.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "kp7/data/Tkp7Project.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLOwner.h"
#include "nlib/core/TNLSuperValue.h"
#include "tdb40/TDB40File.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

namespace kp7::test {

KP7ViewFixture::KP7ViewFixture()
{
    file = std::make_unique<nlib::TNLOwner>();
    file->SetSubOwner(TDB());
    project = new Tkp7Project(file.get());
}

KP7ViewFixture::~KP7ViewFixture()
{
    // The project was built on this owner, so it is deleted while the owner still exists.
    delete project;
    file.reset();
}

k40::Tk40Modul* KP7ViewFixture::AddModul(tdb40::Tk40ProductTyp ATyp) { return project->InsertModul(-1, ATyp); }

k40::Tk40Modul* KP7ViewFixture::AddVerteiler(int ANozzles, int ALowerNozzles, int AExtraNozzles)
{
    k40::Tk40Modul* modul = AddModul(tdb40::Tk40ProductTyp::Verteiler);
    auto* verteiler = dynamic_cast<k40::Tk40Verteiler*>(modul->Product());
    EXPECT_NE(verteiler, nullptr);
    auto* section = verteiler ? dynamic_cast<k40::Tk40VerAbschnitt*>(verteiler->FirstVerAbschnitt()) : nullptr;
    EXPECT_NE(section, nullptr);
    // EXPECT_NE records the failure but runs on, so a missing section has to leave here, before
    // BeginUpdate opens an update that nothing would close.
    if (!section)
        return modul;
    nlib::TNLSuperValue::BeginUpdate(modul);
    for (int i = 0; i < ANozzles; ++i)
        section->GetSVPrimaryList()->Insert(0, &nlib::TypeOf<k40::Tk40AbstStutzen>());
    for (int i = 0; i < ALowerNozzles; ++i)
        section->GetSVSecondaryList()->Insert(0, &nlib::TypeOf<k40::Tk40AbstStutzen>());
    for (int i = 0; i < AExtraNozzles; ++i)
        section->GetSVExtraList()->Add(&nlib::TypeOf<k40::Tk40VerExtraStutzen>());
    EXPECT_TRUE(nlib::TNLSuperValue::EndUpdate());
    return modul;
}

void KP7ViewFixture::AddExtraStutzen(k40::Tk40Modul* AModul, int ACount)
{
    auto* verteiler = dynamic_cast<k40::Tk40Verteiler*>(AModul->Product());
    // ASSERT_NE returns from this void function on failure, again before an update is opened.
    ASSERT_NE(verteiler, nullptr);
    nlib::TNLSuperValue::BeginUpdate(AModul);
    for (int i = 0; i < ACount; ++i)
        verteiler->FirstVerAbschnitt()->GetSVExtraList()->Add(&nlib::TypeOf<k40::Tk40VerExtraStutzen>());
    EXPECT_TRUE(nlib::TNLSuperValue::EndUpdate());
}

void KP7ViewFixture::Shoot(QWidget& AWidget, const QString& AName)
{
    const QString dir = qEnvironmentVariable("KP7_UI_SCREENSHOTS");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    // The layouts settle in posted events.
    QCoreApplication::processEvents();
    AWidget.grab().save(dir + u'/' + AName + QStringLiteral(".png"));
}

} // namespace kp7::test
