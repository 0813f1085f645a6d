#pragma once

#include "k40/konsole/Tk40VerKonsoleGrp.h"

namespace kp7 {

/// The application's console group of a distributor: its choices end with "Keine Konsole"
/// (no definition), its only child is the special console, and it computes the default number
/// of console positions from the distributor's definition and chamber length.
class Tkp7VerKonsoleGrp : public k40::Tk40VerKonsoleGrp {
    NL_OBJECT(Tkp7VerKonsoleGrp, k40::Tk40VerKonsoleGrp)
public:
    using k40::Tk40VerKonsoleGrp::Tk40VerKonsoleGrp;

    /// The caption of the choice without console.
    static constexpr const char16_t* kKeineKonsole = u"Keine Konsole";

    int32_t GetCount() const override { return 1; }
    /// 0: the special console (none while there is none); nothing else.
    nlib::TNLCustomNode* GetItem(int32_t AIndex) const override;

    /// Console positions for a chamber length: 2 while the further distance is below 1,
    /// else (L - A1 + AN) / AN truncated + 2, doubled with double consoles; the three lengths
    /// rounded to whole millimetres first, halves to even.
    static int32_t DefaultAnzahl(double AKammerLaenge, double AAbst1, double AAbstN, bool ADoppelKonsolen);

protected:
    void FillKonsoleDefEnum(tdb40::TCustomVerteilerDef* AVerteilerDef, tdb40::TIsolierungTyp AIsolierungTyp) override;
    /// The count from the distributor's definition and chamber length; the strict error
    /// "FindParent=nil" outside a distributor.
    void ValidateDefaultAnzahl(nlib::TNLSuperValue* ASender, bool& AValid) override;
};

void RegisterTypesOfTkp7VerKonsoleGrp();

} // namespace kp7
