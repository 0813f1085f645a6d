/*
 * Plans a distributor by running its value rules and reads exported drawings back with python3.
 * SetUp ties the module to the database and sends the value handler's messages to the recording
 * dialog, whose text explains a failed step. Neu and TopRow then build the model through Change,
 * each step validated before the next reads its results. The accessors cast the nodes down to the
 * classes the tests need, and TearDown unhooks the dialog before it empties the module.
 */
#include "k40/konsole/KonsoleTestSupport.h"

#include "TestSupport.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/konsole/Tk40KonsoleAbschn.h"
#include "k40/konsole/Tk40VerKonsoleGrp.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <QProcess>

namespace k40::test {

using nlib::TNLSuperValue;
using nlib::TypeOf;

void KonsoleVerteiler::ValidateKonsoleGrp(TNLSuperValue*, bool& AValid)
{
    // Choosing the class is what gives the distributor its console group; Grp relies on this very
    // class in its cast.
    SVKonsoleGrp()->SetObjectClass(&TypeOf<Tk40VerKonsoleGrp>());
    AValid = true;
}

NL_REGISTER_CLASS(KonsoleVerteiler, "K40KonsoleTest") {}

void RegisterKonsoleTestTypes() { kp7test::RegisterSamplePhase<KonsoleVerteiler>(u"K40KonsoleTest"); }

void KonsoleFixture::SetUp()
{
    modul.SetTDB(TDB());
    nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(&dialog, &RecordingMessageDialog::Show);
}

void KonsoleFixture::TearDown()
{
    // The handler outlives the fixture, so it must not keep a pointer to the dialog.
    nlib::SuperValueHandler().OnShowMessages = {};
    while (modul.GetCount() > 0)
        modul.Delete(modul.GetCount() - 1);
}

// The distributor is validated once with its defaults before the type is changed. The module holds
// it until TearDown.
KonsoleVerteiler* KonsoleFixture::Neu(tdb40::TVerteilerTyp ATyp)
{
    auto* p = modul.AddChild<KonsoleVerteiler>();
    EXPECT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
    EXPECT_TRUE(Change([&] { p->GetSVVerteilerTyp()->SetTypedValue(ATyp); })) << Seen();
    return p;
}

// The nozzles are inserted in one change and spaced in a second, because the row has to be up to
// date first. It ends with an extra entry for the end distance: two nozzles give entries 0 and 1,
// and entry 2 takes the end.
void KonsoleFixture::TopRow(KonsoleVerteiler* p, const std::vector<double>& abstaende, double ende)
{
    Tk40VerAbschnitt* a = Abschnitt(p);
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(Change([&] {
        for (size_t i = 0; i < abstaende.size(); ++i)
            a->GetSVPrimaryList()->Insert(0, &TypeOf<Tk40AbstStutzen>());
    })) << Seen();
    ASSERT_TRUE(Change([&] {
        Tk40AbstandStutzenList* row = a->GetPrimaryList();
        for (size_t i = 0; i < abstaende.size(); ++i)
            row->GetAbstStutzen(int32_t(i))->SVSollAbstand()->SetTypedValue(abstaende[i]);
        row->GetAbstStutzen(row->GetCount() - 1)->SVSollAbstand()->SetTypedValue(ende);
    })) << Seen();
}

// Gives null for a section of another class.
Tk40VerAbschnitt* KonsoleFixture::Abschnitt(Tk40Product* p, int32_t i)
{
    return dynamic_cast<Tk40VerAbschnitt*>(p->GetAbschnittList()->GetAbschnitt(i));
}

Tk40VerKonsoleGrp* KonsoleFixture::Grp(Tk40Product* p) { return dynamic_cast<Tk40VerKonsoleGrp*>(p->GetKonsoleGrp()); }

Tk40VerKonsoleAbschn* KonsoleFixture::KonsoleAbschn(Tk40Product* p, int32_t i)
{
    Tk40VerAbschnitt* a = Abschnitt(p, i);
    return a ? dynamic_cast<Tk40VerKonsoleAbschn*>(a->GetKonsoleAbschn()) : nullptr;
}

std::pair<double, double> KonsoleFixture::StlSpan(const QString& AFile, int32_t AAxis)
{
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"),
             {QStringLiteral("-W"), QStringLiteral("ignore"), QStringLiteral("-c"),
              QStringLiteral("import sys\nfrom stl import mesh\nm = mesh.Mesh.from_file(sys.argv[1])\n"
                             "a = [m.x, m.y, m.z][int(sys.argv[2])]\nprint(a.min(), a.max())"),
              AFile, QString::number(AAxis)});
    EXPECT_TRUE(py.waitForFinished(60000));
    EXPECT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    const QStringList v = QString::fromUtf8(py.readAllStandardOutput()).trimmed().split(u' ');
    // Output other than two numbers gives a span of 0 to 0 instead of an access out of range.
    return v.size() == 2 ? std::pair{v[0].toDouble(), v[1].toDouble()} : std::pair{0.0, 0.0};
}

QString KonsoleFixture::EzDxf(const QString& AScript, const QString& AFile)
{
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"),
             {QStringLiteral("-W"), QStringLiteral("ignore"), QStringLiteral("-c"), AScript, AFile});
    EXPECT_TRUE(py.waitForFinished(60000));
    EXPECT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    // Trimming drops the newline from print, so callers can compare the text exactly.
    return QString::fromUtf8(py.readAllStandardOutput()).trimmed();
}

} // namespace k40::test
