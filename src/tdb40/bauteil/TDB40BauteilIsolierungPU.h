/*
 * Declares the family of rigid-foam insulation shells as two parallel branches, square and round,
 * below one base that holds wall and length. A branch adds its cross-section, then splits into the
 * middle shell and an Ende level for the shells with two caps, one cap or the cap alone. The
 * concrete kinds tell themselves apart through GetBauteilTyp and supply their titles, mostly
 * through the MeasurementWithLength helper of their branch. The lists at the end are stamped out
 * by one macro and take their names from the caption array by index.
 */
#pragma once

#include "nlib/core/TNLLink.h"
#include "nlib/core/TNLOwned.h"
#include "tdb40/bauteil/TDB40Bauteil.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

#include <QString>

namespace tdb40 {

/// The captions of the eight shell lists: square kinds first, then round, each in the order
/// middle shell, two caps, one cap, cap only.
extern const char16_t* const kPUIsoListCaption[8];
/// The legacy export spells the end kinds with capitals ("Zwei", "Ein", "Nur"): the paths
/// below "\Bauteile\Sonstige\Isolierung\" in the same order as the captions.
extern const char16_t* const kPUIsoLegacyPath[8];

/// A prefabricated rigid-foam insulation shell: its wall is the insulation thickness.
class TBauCustomPUIso : public TTDBBauteil {
    NL_OBJECT(TBauCustomPUIso, TTDBBauteil)
public:
    using TTDBBauteil::TTDBBauteil;

    // Answered once for the whole family; the finer distinction between the kinds is left to
    // GetBauteilTyp.
    Tk40BauteilGruppe GetBauteilGruppe() const override { return Tk40BauteilGruppe::Isolierung; }

    double Wandst() const { return m_wandst; }
    // Stores the value as given. The setters of this family neither check a range nor adjust
    // another dimension, so a caller has to keep the numbers consistent.
    void SetWandst(double v) { m_wandst = v; }
    double Laenge() const { return m_laenge; }
    void SetLaenge(double v) { m_laenge = v; }

private:
    double m_wandst = 0;
    // Held by the cap-only kinds too, since they share this base, but their titles and their
    // re-declared properties leave it out.
    double m_laenge = 0;
};

/// A shell for a square chamber.
class TBauCustomPUIsoVierkant : public TBauCustomPUIso {
    NL_OBJECT(TBauCustomPUIsoVierkant, TBauCustomPUIso)
public:
    using TBauCustomPUIso::TBauCustomPUIso;

    // Height and width are independent numbers; nothing here forces them to be equal, despite the
    // word square.
    double Hoehe() const { return m_hoehe; }
    void SetHoehe(double v) { m_hoehe = v; }
    double Breite() const { return m_breite; }
    void SetBreite(double v) { m_breite = v; }

protected:
    /// Length, width, height and wall, whole millimetres.
    QString MeasurementWithLength() const;

private:
    double m_hoehe = 0;
    double m_breite = 0;
};

/// The straight middle piece of a square shell, counted as a part whatever its unit.
class TBauPUIsoVierkantMittelst : public TBauCustomPUIsoVierkant {
    NL_OBJECT(TBauPUIsoVierkantMittelst, TBauCustomPUIsoVierkant)
public:
    using TBauCustomPUIsoVierkant::TBauCustomPUIsoVierkant;

    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Iso_PUIsoVierkantMittelst; }
    QString GetTypTitle() override;
    // Makes the protected helper of the square level the public title. The cap-only kind is the
    // one square kind that does not do this.
    QString GetMeasurementTitle() override { return MeasurementWithLength(); }
    TTDBQuantumMode GetQuantumMode() const override { return TTDBQuantumMode::Part; }

    double Verschnitt() const { return m_verschnitt; }
    void SetVerschnitt(double v) { m_verschnitt = v; }

private:
    // A percentage going by its display format. It enters no title and no calculation in this
    // class.
    double m_verschnitt = 0;
};

/// The square shells closed at one or both ends, and the end cap alone.
class TBauCustomPUIsoVierkantEnde : public TBauCustomPUIsoVierkant {
    NL_OBJECT(TBauCustomPUIsoVierkantEnde, TBauCustomPUIsoVierkant)
public:
    using TBauCustomPUIsoVierkant::TBauCustomPUIsoVierkant;
};

// The square shell with caps at both ends. Its quantum mode is the inherited one, unlike the
// middle shell, which overrides it.
class TBauPUIsoVierkantZweiEndb : public TBauCustomPUIsoVierkantEnde {
    NL_OBJECT(TBauPUIsoVierkantZweiEndb, TBauCustomPUIsoVierkantEnde)
public:
    using TBauCustomPUIsoVierkantEnde::TBauCustomPUIsoVierkantEnde;

    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Iso_PUIsoVierkantZweiEndb; }
    QString GetTypTitle() override;
    QString GetMeasurementTitle() override { return MeasurementWithLength(); }

    // Wall of the cap, kept apart from Wandst, the wall of the shell body. The title shows the
    // body wall only.
    double WandstEndst() const { return m_wandstEndst; }
    void SetWandstEndst(double v) { m_wandstEndst = v; }

private:
    // Declared here and again in TBauPUIsoVierkantEinEndb, not on the shared Ende base, because
    // the cap-only kind also derives from that base. Code that holds just a
    // TBauCustomPUIsoVierkantEnde must therefore find out the kind before it can read this value.
    double m_wandstEndst = 0;
};

// The square shell with one cap: same data and same title layout as the kind with two caps. The
// two are siblings, so neither converts to the other, and GetBauteilTyp and GetTypTitle tell them
// apart.
class TBauPUIsoVierkantEinEndb : public TBauCustomPUIsoVierkantEnde {
    NL_OBJECT(TBauPUIsoVierkantEinEndb, TBauCustomPUIsoVierkantEnde)
public:
    using TBauCustomPUIsoVierkantEnde::TBauCustomPUIsoVierkantEnde;

    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Iso_PUIsoVierkantEinEndb; }
    QString GetTypTitle() override;
    QString GetMeasurementTitle() override { return MeasurementWithLength(); }

    double WandstEndst() const { return m_wandstEndst; }
    void SetWandstEndst(double v) { m_wandstEndst = v; }

private:
    double m_wandstEndst = 0;
};

/// The end cap alone: it has no length, whatever the stored one holds.
class TBauPUIsoVierkantNurEndb : public TBauCustomPUIsoVierkantEnde {
    NL_OBJECT(TBauPUIsoVierkantNurEndb, TBauCustomPUIsoVierkantEnde)
public:
    using TBauCustomPUIsoVierkantEnde::TBauCustomPUIsoVierkantEnde;

    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Iso_PUIsoVierkantNurEndb; }
    QString GetTypTitle() override;
    // Formats its own text instead of calling MeasurementWithLength, because that helper would
    // print the length as well.
    QString GetMeasurementTitle() override;
};

/// A shell for a round-tube chamber, which belongs to a tube size (the link, owned, empty at
/// first). The titles use the diameter only; the link enters no text.
class TBauCustomPUIsoRund : public TBauCustomPUIso {
    NL_OBJECT(TBauCustomPUIsoRund, TBauCustomPUIso)
public:
    // Written out instead of inherited, because the link has to be created with this shell as its
    // parent. The round kinds below inherit this constructor and so get their link without further
    // code.
    explicit TBauCustomPUIsoRund(nlib::TNLCustomNode* parent = nullptr);
    ~TBauCustomPUIsoRund() override;

    // The pointer stays owned by the shell: a caller may use the link but must not delete it or
    // keep it longer than the shell.
    TRohrDimensionLink* DimensionLink() const { return m_dimLink; }
    double Durchm() const { return m_durchm; }
    void SetDurchm(double v) { m_durchm = v; }

protected:
    /// Length, diameter and wall, whole millimetres.
    QString MeasurementWithLength() const;

private:
    // A number of its own, not derived from the linked tube size. These classes do not copy one
    // into the other, so a change of the link leaves the diameter and the title as they were.
    double m_durchm = 0;
    // Filled in the constructor and without a setter, so the link object lives as long as the
    // shell, even while it refers to no tube size.
    nlib::TNLOwned<TRohrDimensionLink> m_dimLink;
};

// The round counterpart of the straight middle piece: also counted as a part, and also the kind of
// its branch that holds a Verschnitt.
class TBauPUIsoRundMittelst : public TBauCustomPUIsoRund {
    NL_OBJECT(TBauPUIsoRundMittelst, TBauCustomPUIsoRund)
public:
    using TBauCustomPUIsoRund::TBauCustomPUIsoRund;

    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Iso_PUIsoRundMittelst; }
    QString GetTypTitle() override;
    QString GetMeasurementTitle() override { return MeasurementWithLength(); }
    TTDBQuantumMode GetQuantumMode() const override { return TTDBQuantumMode::Part; }

    double Verschnitt() const { return m_verschnitt; }
    void SetVerschnitt(double v) { m_verschnitt = v; }

private:
    double m_verschnitt = 0;
};

// Common base of the round shells with caps and of the cap alone. It adds no data; it serves as
// the target type of TBauCustomPUIsoRundEndeLink.
class TBauCustomPUIsoRundEnde : public TBauCustomPUIsoRund {
    NL_OBJECT(TBauCustomPUIsoRundEnde, TBauCustomPUIsoRund)
public:
    using TBauCustomPUIsoRund::TBauCustomPUIsoRund;
};

// Round shell with caps at both ends. As on the square side, the wall of the cap is a value of
// this kind and not of the Ende base.
class TBauPUIsoRundZweiEndb : public TBauCustomPUIsoRundEnde {
    NL_OBJECT(TBauPUIsoRundZweiEndb, TBauCustomPUIsoRundEnde)
public:
    using TBauCustomPUIsoRundEnde::TBauCustomPUIsoRundEnde;

    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Iso_PUIsoRundZweiEndb; }
    QString GetTypTitle() override;
    QString GetMeasurementTitle() override { return MeasurementWithLength(); }

    double WandstEndst() const { return m_wandstEndst; }
    void SetWandstEndst(double v) { m_wandstEndst = v; }

private:
    double m_wandstEndst = 0;
};

// Round shell with one cap, a sibling of the kind with two caps and not derived from it.
class TBauPUIsoRundEinEndb : public TBauCustomPUIsoRundEnde {
    NL_OBJECT(TBauPUIsoRundEinEndb, TBauCustomPUIsoRundEnde)
public:
    using TBauCustomPUIsoRundEnde::TBauCustomPUIsoRundEnde;

    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Iso_PUIsoRundEinEndb; }
    QString GetTypTitle() override;
    QString GetMeasurementTitle() override { return MeasurementWithLength(); }

    double WandstEndst() const { return m_wandstEndst; }
    void SetWandstEndst(double v) { m_wandstEndst = v; }

private:
    double m_wandstEndst = 0;
};

// The round cap alone. It has no separate cap wall: Wandst is the wall shown in its title.
class TBauPUIsoRundNurEndb : public TBauCustomPUIsoRundEnde {
    NL_OBJECT(TBauPUIsoRundNurEndb, TBauCustomPUIsoRundEnde)
public:
    using TBauCustomPUIsoRundEnde::TBauCustomPUIsoRundEnde;

    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Iso_PUIsoRundNurEndb; }
    QString GetTypTitle() override;
    QString GetMeasurementTitle() override;
};

using TBauCustomPUIsoVierkantEndeLink = nlib::TNLLink<TBauCustomPUIsoVierkantEnde>;
using TBauCustomPUIsoRundEndeLink = nlib::TNLLink<TBauCustomPUIsoRundEnde>;
using TBauPUIsoVierkantMittelstLink = nlib::TNLLink<TBauPUIsoVierkantMittelst>;
using TBauPUIsoRundMittelstLink = nlib::TNLLink<TBauPUIsoRundMittelst>;

// The shell lists answer their caption instead of the material name.
#define KP7_PU_ISO_LIST(NAME, ITEM, INDEX)                                                        \
    class NAME : public TCustomWSLinkList<ITEM> {                                                 \
        NL_OBJECT(NAME, TCustomWSLinkList<ITEM>)                                                  \
    public:                                                                                       \
        using TCustomWSLinkList<ITEM>::TCustomWSLinkList;                                         \
        QString GetName() override { return QString::fromUtf16(kPUIsoListCaption[INDEX]); }       \
    };
// The last argument is the index into kPUIsoListCaption, so it has to follow the order of that
// array: 0 to 3 for the square lists, 4 to 7 for the round ones. A wrong index would compile and
// merely show the caption of another list.
KP7_PU_ISO_LIST(TBauPUIsoVierkantMittelstLinkList, TBauPUIsoVierkantMittelst, 0)
KP7_PU_ISO_LIST(TBauPUIsoVierkantZweiEndbLinkList, TBauPUIsoVierkantZweiEndb, 1)
KP7_PU_ISO_LIST(TBauPUIsoVierkantEinEndbLinkList, TBauPUIsoVierkantEinEndb, 2)
KP7_PU_ISO_LIST(TBauPUIsoVierkantNurEndbLinkList, TBauPUIsoVierkantNurEndb, 3)
KP7_PU_ISO_LIST(TBauPUIsoRundMittelstLinkList, TBauPUIsoRundMittelst, 4)
KP7_PU_ISO_LIST(TBauPUIsoRundZweiEndbLinkList, TBauPUIsoRundZweiEndb, 5)
KP7_PU_ISO_LIST(TBauPUIsoRundEinEndbLinkList, TBauPUIsoRundEinEndb, 6)
KP7_PU_ISO_LIST(TBauPUIsoRundNurEndbLinkList, TBauPUIsoRundNurEndb, 7)
#undef KP7_PU_ISO_LIST

void RegisterTypesOfTDB40BauteilIsolierungPU();

} // namespace tdb40
