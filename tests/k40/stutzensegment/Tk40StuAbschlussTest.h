#pragma once

// What the end-piece tests share: the real distributor of the demo database, of which the test
// sets the material, tube type and chamber kind the end pieces read (so that they are tested on
// every material and kind, also those no planned distributor of the database pairs with the
// nozzle), with its own section and one nozzle whose connection is a TestAnschluss (its saddle
// set by the test) and whose end piece follows the nozzle's own slot rule.

#include "k40/K40Fixtures.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "ModelChange.h"

#include <functional>
#include <string>

namespace tdb40 {
class TCustomDimension;
class TGewindeDimension;
class TRohrDimension;
} // namespace tdb40

namespace k40::test {

class EPVerteiler : public Tk40Verteiler {
    NL_OBJECT(EPVerteiler, Tk40Verteiler)
public:
    using Tk40Verteiler::Tk40Verteiler;
    void ValidateWerkstoffTyp(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateRohrTyp(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIsDoppelkammer(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The nozzle offers its dimensions from the demo database whatever the application type,
    /// and no definition limits them: the tests choose any dimension of the type.
    tdb40::TTDBRoot* GetTDBRoot() const override;
    bool ValidGetMaxDimWertHigh(nlib::TNLSide ASide, int32_t AKammerIndex, int32_t& ADimWert) override;
    bool ValidGetMaxDimWertLow(nlib::TNLSide ASide, int32_t AKammerIndex, int32_t& ADimWert) override;

    tdb40::TWerkstoffTyp Werkstoff = tdb40::TWerkstoffTyp::wsStahl;
    tdb40::TRohrTyp RohrTyp = tdb40::TRohrTyp::rtNahtlNormalwSiederohr;
    bool Doppelkammer = false;
};

class EPStutzen : public Tk40VerExtraStutzen {
    NL_OBJECT(EPStutzen, Tk40VerExtraStutzen)
public:
    using Tk40VerExtraStutzen::Tk40VerExtraStutzen;
    /// A TestAnschluss whose saddle the test sets, unless the nozzle keeps its own connection.
    void ValidateAnschlussSegment(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The class the test sets in place of the nozzle's own end-piece rule.
    void ValidateAbschlussSegment(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The type, the dimension and the reduction the test writes stand, whatever the nozzle
    /// offers: the end pieces are tested also on types (drain, vent, oval flange come from an
    /// automatic nozzle's definition), sizes and kinds the nozzle's own rules would not choose.
    void ValidateStutzenTyp(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDimension(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateReduziert(nlib::TNLSuperValue* ASender, bool& AValid) override;
    TestAnschluss* Anschluss() const;

    const nlib::TypeInfo* AbschlussKlasse = nullptr;
    /// The nozzle's own connection (and bore) in place of the TestAnschluss.
    bool EigenerAnschluss = false;
};

class EndPieceFixture : public DemoTDBFixture, public kp7test::ModelChanges {
protected:
    void SetUp() override;
    void TearDown() override;

    nlib::TNLCustomNode* ChangeRoot() override { return &modul; }
    std::string Seen() const { return dialog.Seen.join(u'\n').toStdString(); }
    EPStutzen* Stutzen() const;
    /// Sets the nozzle's values in one change (and marks the nozzle changed).
    bool Set(const std::function<void(EPStutzen*)>& change);
    /// The nozzle of the type on the dimension (its diameter too), PN 16, with the target
    /// end-piece length, and whatever else the test sets.
    bool Nozzle(tdb40::TStutzenTyp ATyp, tdb40::TCustomDimension* ADim, double ASoll,
                const std::function<void(EPStutzen*)>& AMore = {});

    static tdb40::TRohrDimension* RohrDim(int32_t AWert);
    static tdb40::TGewindeDimension* GewindeDim(int32_t AWert);

    RecordingMessageDialog dialog;
    TestModul modul;
    EPVerteiler* p = nullptr;
};

} // namespace k40::test
