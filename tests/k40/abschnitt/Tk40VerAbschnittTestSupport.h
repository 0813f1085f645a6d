#pragma once

// What the tests of the distributor section and its section list share: a distributor whose
// kind, fixed spacing and LUNOX kind the test sets, holding the distributor's section list,
// and a fixture that builds it with real distributor sections on the demo database.

#include "k40/K40Fixtures.h"
#include "k40/abschnitt/TestVerAbschnitt.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/abschnitt/Tk40VerAbschnittList.h"
#include "k40/kammer/Tk40KammerVer.h"
#include "k40/kammer/Tk40KammerVerbindung.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace nlib {
template<class T>
class TNLLink;
}

namespace tdb40 {
class TCustomVerteilerDef;
class TDoppelkLunoxDef;
class TSVLunoxTyp;
} // namespace tdb40

namespace k40::test {

class VerAbschnittVerteiler : public TestArtVerteiler {
    NL_OBJECT(VerAbschnittVerteiler, TestArtVerteiler)
public:
    explicit VerAbschnittVerteiler(nlib::TNLCustomNode* parent = nullptr);

    const nlib::TypeInfo& AbschnittListClass() const override;
    tdb40::TSVLunoxTyp* GetSVLunoxTyp() const override { return m_svLunoxTyp; }
    nlib::TNLSVBoolean* GetSVIsLiegend() const override { return m_svIsLiegend; }
    Tk40VerAbschnittList* VerAbschnittList() const;
    /// The operating pressure a test sets stands; 6 bar until then.
    void ValidateBetriebsdruck(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The spindle-height target a test gives both rows; none until then.
    Ik40SpindelHoehe* GetPrimarySpindelHoeheIntf() const override { return Spindel; }
    Ik40SpindelHoehe* GetSecondarySpindelHoeheIntf() const override { return Spindel; }
    Ik40SpindelHoehe* Spindel = nullptr;
    /// Round tubes when the test says so.
    void ValidateIsRundrohr(nlib::TNLSuperValue* ASender, bool& AValid) override;

    bool Rundrohr = false;

private:
    tdb40::TSVLunoxTyp* m_svLunoxTyp;
    nlib::TNLSVBoolean* m_svIsLiegend;
};

/// The welded joint of a Typ Q distributor, as its joint kind answers it: the welded connection
/// of the distributor's definition.
class TypQNahtVerbindung : public Tk40KammerVerbindung {
    NL_OBJECT(TypQNahtVerbindung, Tk40KammerVerbindung)
public:
    using Tk40KammerVerbindung::Tk40KammerVerbindung;
    bool ValidGetKammerVerbindungDef(tdb40::TKammerVerbindungDef*& ADef) override;
};

/// Enters the welded joint for square chambers for as long as it lives.
struct TypQNahtKlasse {
    TypQNahtKlasse();
    ~TypQNahtKlasse();
    const nlib::TypeInfo* Vorher;
};

enum class VerLink { Abschluss, Winkel, Verbindung };

class VerAbschnittFixture : public DemoTDBFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    bool Change(const std::function<void()>& change);
    std::string Seen() const { return dialog.Seen.join(u'\n').toStdString(); }
    /// A distributor with distributor sections of the lengths, closing links at both ends and
    /// the link kind between sections; `vorher` sets the distributor's values in the same change.
    VerAbschnittVerteiler* Run(const std::vector<double>& laengen, VerLink zwischen = VerLink::Abschluss,
                               const std::function<void(VerAbschnittVerteiler*)>& vorher = {});
    static Tk40VerAbschnitt* Abschnitt(Tk40Product* p, int32_t i);
    /// A single-chamber definition with the end distances, linked to the distributor.
    void Definition(VerAbschnittVerteiler* p, double links, double rechts);
    /// Keeps a definition the test made alive until the test ends.
    void Halte(tdb40::TCustomVerteilerDef* def);
    /// The demo database's LUNOX double chamber (6 to 10 top nozzles) and its test pressure.
    static tdb40::TDoppelkLunoxDef* Lunox();
    static double LunoxPruefdruck();
    /// Removes the products, for the next case of a table.
    void Clear();

    RecordingMessageDialog dialog{RecordingMessageDialog::TForm::StateMessage, RecordingMessageDialog::TKeep::AllUpdates};
    TestModul modul;
    std::vector<std::unique_ptr<nlib::TNLLink<tdb40::TCustomVerteilerDef>>> defLinks;
};

} // namespace k40::test
