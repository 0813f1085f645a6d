#pragma once

#include "k40/intf/Ik40HYSAnschlussStutzen.h"
#include "k40/stutzen/Tk40AutoStutzen.h"

// The automatic nozzles of hydraulic separators: each kind is a class of its own, so that a
// section makes and finds its automatic nozzles by class and ID. Their defaults follow the
// separator's definition and kind; they carry no reducers and no bends, and their nominal
// pressure reports nothing.
//
// The kinds fill the defaults the automatic nozzle base keeps (SVDefaultSeite,
// SVDefaultKammerIndex and the nozzle base's defaults); the base turns them into side, chamber,
// alignment and offset, and the alignment nozzle places the nozzle along the vessel from those.

namespace nlib {
class TNLSVSideEnum;
template<class T>
class TNLLinkSuperValueT;
} // namespace nlib

namespace tdb40 {
class THYSDef;
class TSVHYSTyp;
using TSVHYSDef = nlib::TNLLinkSuperValueT<THYSDef>;
} // namespace tdb40

namespace k40 {

class Ik40HYS;

/// The automatic nozzle of a hydraulic separator.
class Tk40HYSAutoStutzen : public Tk40AutoStutzen, public Ik40HYSAutoStutzen {
    NL_OBJECT(Tk40HYSAutoStutzen, Tk40AutoStutzen)
public:
    explicit Tk40HYSAutoStutzen(nlib::TNLCustomNode* parent = nullptr);

    tdb40::TSVHYSDef* SVHYSDef() const { return FSVHYSDef; }
    tdb40::TSVHYSTyp* SVHYSTyp() const { return FSVHYSTyp; }
    /// The nozzle's copy of the separator's definition; none without one.
    tdb40::THYSDef* HYSDef() const;
    tdb40::THYSTyp HYSTyp() const;

    /// Copies of the separator's definition and kind.
    void ValidateHYSDef(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateHYSTyp(nlib::TNLSuperValue* ASender, bool& AValid);

    /// The medium by the place: the low end is the return, the high end the flow; the left end
    /// face the return, the right one the flow.
    void ValidateKammerTyp(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The nominal pressure by the nozzle base's rule, without any message.
    void ValidateNenndruck(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidatePreReduzierSegment(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateBogenSegment(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidatePostReduzierSegment(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// Brush 1000 for the flow, 1001 for the return, 0 for any other medium.
    int32_t GetKammerBrushID() const override;

    /// SVDefaultSeite: the default side of the kind; unchanged where the kind has none.
    void ValidateDefaultSeite(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// SVDefaultKammerIndex: the default chamber of the kind; unchanged where the kind has none.
    void ValidateDefaultKammerIndex(nlib::TNLSuperValue* ASender, bool& AValid) override;

    /// The brush of a medium in the separator's drawings.
    static int32_t HYSBrushID(tdb40::TKammerTyp AKammerTyp);

protected:
    /// The separator above the nozzle, or none.
    Ik40HYS* HYSOrNil() const;
    /// The separator's definition; false while its value is not valid.
    bool ValidGetSeparatorDef(nlib::TNLSuperValue* ASender, tdb40::THYSDef*& ADef) const;
    /// The separator's kind; false while its value is not valid.
    bool ValidGetSeparatorTyp(nlib::TNLSuperValue* ASender, tdb40::THYSTyp& ATyp) const;
    /// The alignment along the section the nozzle is placed by (SVRelAlignLaengs); false while
    /// that is not valid.
    bool ValidGetRelAlignLaengs(nlib::TNLSuperValue* ASender, tdb40::TPosAlign& AAlign) const;
    /// The same without waiting, for the texts.
    tdb40::TPosAlign RelAlignLaengs() const;

    /// Sets the value handed (a link to a dimension) to the dimension; none empties it.
    static void SetDimension(nlib::TNLSuperValue* ASender, bool& AValid, tdb40::TCustomDimension* ADimension);

private:
    tdb40::TSVHYSDef* FSVHYSDef = nullptr;
    tdb40::TSVHYSTyp* FSVHYSTyp = nullptr;
};

/// A connection of a separator (IDs 0 to 3): two on the right, two on the left side, at the
/// connection dimension and distances of the definition, reaching the definition's width.
class Tk40HYSAnschlussStutzen : public Tk40HYSAutoStutzen, public Ik40HYSAnschlussStutzen {
    NL_OBJECT(Tk40HYSAnschlussStutzen, Tk40HYSAutoStutzen)
public:
    using Tk40HYSAutoStutzen::Tk40HYSAutoStutzen;

    /// The lower tube at the low end, the upper one at the high end, none in the middle.
    bool ValidGetDuesenrohrIntf(Ik40HYSDuesenrohr*& ADuesenrohr) const override;
    /// "Anschluß " with the end ("Un.", "Ob." or nothing), a blank and the side ("Re." above,
    /// "Li." below, else nothing).
    QString GetName() override;

    void ValidateDefaultDimension(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultKammerIndex(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultSeite(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultAusrichtung(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultAbstand(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultHoehe(nlib::TNLSuperValue* ASender, bool& AValid) override;
};

/// A flanged connection of a separator: at the separator's nominal pressure until set by hand.
class Tk40HYSFlanschAnschlussStutzen : public Tk40HYSAnschlussStutzen {
    NL_OBJECT(Tk40HYSFlanschAnschlussStutzen, Tk40HYSAnschlussStutzen)
public:
    using Tk40HYSAnschlussStutzen::Tk40HYSAnschlussStutzen;

    void ValidateDefaultStutzenTyp(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateNenndruck(nlib::TNLSuperValue* ASender, bool& AValid) override;
};

/// A socket connection of a small separator.
class Tk40HYSMuffeAnschlussStutzen : public Tk40HYSAnschlussStutzen {
    NL_OBJECT(Tk40HYSMuffeAnschlussStutzen, Tk40HYSAnschlussStutzen)
public:
    using Tk40HYSAnschlussStutzen::Tk40HYSAnschlussStutzen;

    void ValidateDefaultStutzenTyp(nlib::TNLSuperValue* ASender, bool& AValid) override;
};

/// The drain of a separator: at the left end face of the small and round kinds, below the
/// square ones.
class Tk40HYSEntleerungAutoStutzen : public Tk40HYSAutoStutzen {
    NL_OBJECT(Tk40HYSEntleerungAutoStutzen, Tk40HYSAutoStutzen)
public:
    using Tk40HYSAutoStutzen::Tk40HYSAutoStutzen;

    QString GetName() override;
    void ValidateDefaultStutzenTyp(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultDimension(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultHoehe(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultSeite(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultAusrichtung(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultAbstand(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// SVRelPosOffLaengs: a user value stays; square kinds 50, round kinds the depth of
    /// a dished head (0.3 × knuckle radius − half its diameter, 0 for any other end cap),
    /// others 0.
    void ValidateRelPosOffLaengs(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// Nothing from above and below on a round separator (its drain sits in the dished head).
    void MakeGraphic2D(tdb40::Tk40GraphicData2D& AData) override;
};

/// The vent of a separator, at its right end face.
class Tk40HYSEntlueftungAutoStutzen : public Tk40HYSAutoStutzen {
    NL_OBJECT(Tk40HYSEntlueftungAutoStutzen, Tk40HYSAutoStutzen)
public:
    using Tk40HYSAutoStutzen::Tk40HYSAutoStutzen;

    QString GetName() override;
    void ValidateDefaultStutzenTyp(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultDimension(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultHoehe(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultSeite(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultAusrichtung(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultAbstand(nlib::TNLSuperValue* ASender, bool& AValid) override;
};

/// The cleaning opening of a separator, always closed by a blind flange.
class Tk40HYSReinigungsoeffnungAutoStutzen : public Tk40HYSAutoStutzen {
    NL_OBJECT(Tk40HYSReinigungsoeffnungAutoStutzen, Tk40HYSAutoStutzen)
public:
    using Tk40HYSAutoStutzen::Tk40HYSAutoStutzen;

    QString GetName() override;
    void ValidateBlindflansch(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultStutzenTyp(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultDimension(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultHoehe(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultSeite(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultAusrichtung(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultAbstand(nlib::TNLSuperValue* ASender, bool& AValid) override;
};

/// The standing foot of a round separator, under its left end face.
class Tk40HYSStandfussAutoStutzen : public Tk40HYSAutoStutzen {
    NL_OBJECT(Tk40HYSStandfussAutoStutzen, Tk40HYSAutoStutzen)
public:
    using Tk40HYSAutoStutzen::Tk40HYSAutoStutzen;

    QString GetName() override;
    /// Neutral: the foot carries no water.
    void ValidateKammerTyp(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultStutzenTyp(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultDimension(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultHoehe(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultSeite(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultAusrichtung(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultAbstand(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// 0 in both modes.
    void ValidateRelZ(nlib::TNLSuperValue* ASender, bool& AValid) override;
};

/// The temperature-sensor socket of a separator (two on the square kinds).
class Tk40HYSTempFuehlerAutoStutzen : public Tk40HYSAutoStutzen {
    NL_OBJECT(Tk40HYSTempFuehlerAutoStutzen, Tk40HYSAutoStutzen)
public:
    using Tk40HYSAutoStutzen::Tk40HYSAutoStutzen;

    QString GetName() override;
    void ValidateDefaultStutzenTyp(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultDimension(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultHoehe(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultSeite(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultAusrichtung(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDefaultAbstand(nlib::TNLSuperValue* ASender, bool& AValid) override;
};

/// The side texts of a separator's extra nozzles, which name the sides as the standing vessel
/// shows them: "links", "rechts", "vorne", "hinten", "unten", "oben" for above, under, front,
/// behind, left and right.
QString HYSSeiteText(nlib::TNLSide ASide);

void RegisterTypesOfTk40HYSAutoStutzen();

} // namespace k40
