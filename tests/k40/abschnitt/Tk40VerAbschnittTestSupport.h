#pragma once

// What the tests of the distributor section and its section list share: a fixture that plans
// the program's distributor on the demo database as a planner does (by kind or use, with further
// sections and row nozzles), and the few stand-ins whose rule no real product reaches.

#include "k40/K40Fixtures.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/abschnitt/Tk40VerAbschnittList.h"
#include "k40/stutzen/Tk40ExtraStutzen.h"
#include "k40/positionlist/Tk40KammerVerbindungPositionList.h"
#include "tdb40/types/TDB40Types.h"
#include "ModelChange.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tdb40 {
class TDoppelkLunoxDef;
} // namespace tdb40

namespace k40 {
class Tk40AbstStutzen;
class Tk40Verteiler;
} // namespace k40

namespace k40::test {

/// What the test sets for the position list below.
struct BasisPositionVorgaben {
    double Breite = 0;
    double MaxAbstand = 0;
    /// Left and right ends of the forbidden ranges; none: the plain list's own rule.
    std::vector<std::pair<double, double>> Verboten;
};

/// A position list with the rules of the plain position list (every distance nozzle counts, the
/// first offered start kind, the last offered end kind), whose point width, maximum distance and
/// forbidden ranges the test sets in `Vorgabe`; it stands where the program keeps its position
/// lists, in a section's chamber connections. The settings are the class's, not the object's,
/// since the value system copies objects by their stored fields.
class BasisPositionList : public Tk40KammerVerbindungPositionList {
    NL_OBJECT(BasisPositionList, Tk40KammerVerbindungPositionList)
public:
    using Tk40KammerVerbindungPositionList::Tk40KammerVerbindungPositionList;
    bool UseStutzen(Ik40Stutzen* AStutzen, bool& AAbort) override;
    void ValidatePosWidth(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateMaxDistance(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateForbiddenRangeList(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidatePosAKind(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidatePosBKind(nlib::TNLSuperValue* ASender, bool& AValid) override;

    static inline BasisPositionVorgaben Vorgabe;
};

/// An extra nozzle of a distributor whose end piece, for the outside positions of the section
/// ends, is a test end piece placed where the test puts it (after the nozzle's own segments):
/// the outside positions are pinned for end-piece places and directions (up and down at one end
/// face) that no real nozzle's end piece takes at will.
class VerAbschlussStutzen : public Tk40VerExtraStutzen {
    NL_OBJECT(VerAbschlussStutzen, Tk40VerExtraStutzen)
public:
    explicit VerAbschlussStutzen(nlib::TNLCustomNode* parent = nullptr);
    ~VerAbschlussStutzen() override;
    bool ValidGetAbschlussSegmentIntf(Ik40StuAbschluss*& AAbschluss) const override;
    int32_t GetCount() const override { return Tk40VerExtraStutzen::GetCount() + 1; }
    nlib::TNLCustomNode* GetItem(int32_t AIndex) const override;
    TestStuAbschluss* Abschluss() const { return m_abschluss; }

private:
    TestStuAbschluss* m_abschluss;
};

enum class VerLink { Abschluss, Winkel, Verbindung, Plain };

class VerAbschnittFixture : public DemoTDBFixture, public kp7test::ModelChanges {
protected:
    void SetUp() override;
    void TearDown() override;
    nlib::TNLCustomNode* ChangeRoot() override { return &modul; }
    std::string Seen() const { return dialog.Seen.join(u'\n').toStdString(); }
    static Tk40VerAbschnitt* Abschnitt(Tk40Product* p, int32_t i);
    /// The database's LUNOX double chamber (6 to 10 top nozzles): the shared one, or the suite's
    /// own copy.
    static tdb40::TDoppelkLunoxDef* Lunox();
    /// Removes the products, for the next case of a table.
    void Clear();

    /// A distributor as the program makes it on the demo database, changed to the kind when one
    /// is given; with a link kind a second section is inserted behind the first, joined by it
    /// (a plain link stands for a link of no kind).
    Tk40Verteiler* Echt(std::optional<tdb40::TVerteilerTyp> typ = {}, std::optional<VerLink> link = {});
    /// A distributor planned for the use, as a planner chooses it: the kind and definition the
    /// program takes for it; on LUNOX also the side of the boiler connection when one is given.
    Tk40Verteiler* FuerVerwendung(tdb40::TVerwendung verwendung, std::optional<tdb40::TLunoxTyp> seite = {});
    /// A further section behind the last, joined by the link kind, as the program inserts it.
    void Anfuegen(Tk40Verteiler* p, VerLink link);
    /// Distance nozzles appended to the top (or bottom) row of the section at the targets (the
    /// first from the left end, each further one from the one before), and the target of the
    /// row's end-distance nozzle when one is given; the nozzles in row order.
    std::vector<Tk40AbstStutzen*> Reihe(Tk40VerAbschnitt* a, const std::vector<double>& abstaende,
                                        std::optional<double> ende = {}, bool unten = false);
    /// The distributor written and read back into a new distributor in the module, validated.
    Tk40Verteiler* Wiedergelesen(Tk40Verteiler* p);

    RecordingMessageDialog dialog{RecordingMessageDialog::TForm::StateMessage, RecordingMessageDialog::TKeep::AllUpdates};
    TestModul modul;
};

} // namespace k40::test
