#pragma once

// What the console and joint tests share: a distributor that holds the distributor's console
// group (as the application's distributor does), planned on the demo database with real
// sections, and a fixture that makes it and changes it through the value handler.

#include "k40/K40Fixtures.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "ModelChange.h"

#include <QString>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace k40 {
class Tk40VerAbschnitt;
class Tk40VerKonsoleGrp;
class Tk40VerKonsoleAbschn;
} // namespace k40

namespace k40::test {

/// The distributor with its console group.
class KonsoleVerteiler : public Tk40Verteiler {
    NL_OBJECT(KonsoleVerteiler, Tk40Verteiler)
public:
    using Tk40Verteiler::Tk40Verteiler;
    void ValidateKonsoleGrp(nlib::TNLSuperValue* ASender, bool& AValid) override;
    const nlib::TypeInfo* DefaultArmaturSegmentClass() override { return nullptr; }
};

class KonsoleFixture : public DemoTDBFixture, public kp7test::ModelChanges {
protected:
    void SetUp() override;
    void TearDown() override;
    nlib::TNLCustomNode* ChangeRoot() override { return &modul; }
    void BeforeChange() override { dialog.Seen.clear(); }
    std::string Seen() const { return dialog.Seen.join(u'\n').toStdString(); }
    /// A new distributor of the kind, validated.
    KonsoleVerteiler* Neu(tdb40::TVerteilerTyp ATyp);
    /// The first section's top row set to nozzles at the distances (mm) from their
    /// predecessors, with the end distance after the last.
    void TopRow(KonsoleVerteiler* p, const std::vector<double>& abstaende, double ende);
    static Tk40VerAbschnitt* Abschnitt(Tk40Product* p, int32_t i = 0);
    static Tk40VerKonsoleGrp* Grp(Tk40Product* p);
    static Tk40VerKonsoleAbschn* KonsoleAbschn(Tk40Product* p, int32_t i = 0);
    /// The lowest and highest coordinate of an STL file along the axis (0 x, 1 y, 2 z), as
    /// python3-stl reads it.
    static std::pair<double, double> StlSpan(const QString& AFile, int32_t AAxis);
    /// Runs a python3 script with ezdxf over the file; its standard output.
    static QString EzDxf(const QString& AScript, const QString& AFile);

    RecordingMessageDialog dialog{RecordingMessageDialog::TForm::StateMessage, RecordingMessageDialog::TKeep::AllUpdates};
    TestModul modul;
};

} // namespace k40::test
