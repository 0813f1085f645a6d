/*
 * Models screws, nuts and washers as catalogue articles that share a link to a metric thread.
 * TBauVerschraubung holds that link; bolt, nut and washer add their own measures as plain numbers,
 * and the three washer kinds differ only in type value and title. Imported data arrives as pairs
 * of name and text in ValueImport, which is overridden level by level, so a key may be meant for
 * the derived class or for its base. Articles of one kind are gathered in a typed link list, and
 * TBauVerschraubungGrp presents the five lists as indexed children.
 */
#pragma once

#include "nlib/core/TNLLink.h"
#include "nlib/core/TNLOwned.h"
#include "tdb40/bauteil/TDB40Bauteil.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

namespace tdb40 {

/// A metric screwing part: its thread is a metric dimension of the basic data (the link is
/// owned, the dimension not).
class TBauVerschraubung : public TTDBBauteil {
    // The second name is the direct base and has to stay in step with the class head when the
    // hierarchy changes.
    NL_OBJECT(TBauVerschraubung, TTDBBauteil)
public:
    explicit TBauVerschraubung(nlib::TNLCustomNode* parent = nullptr);
    ~TBauVerschraubung() override;

    /// The thread's name; empty without dimension.
    QString GetMeasurementTitle() override { return DimName(); }
    /// "DimName": the first metric dimension of that name, letter case aside; an unknown name
    /// empties the link. Every other key goes to the base.
    void ValueImport(const QString& name, const QString& value) override;

    // Hands out the link itself, not the dimension. The part keeps ownership, so a caller must not
    // delete the pointer or keep it beyond the part's life.
    TMetrischDimensionLink* DimensionLink() const { return m_dimLink; }
    QString DimName() const;
    int32_t DimWert() const;

private:
    // Owned by value of the wrapper, so the link goes away together with the part, while the
    // dimension it refers to stays with the basic data.
    nlib::TNLOwned<TMetrischDimensionLink> m_dimLink;
};

/// A hexagon bolt.
class TBauSechskantschraube : public TBauVerschraubung {
    NL_OBJECT(TBauSechskantschraube, TBauVerschraubung)
public:
    using TBauVerschraubung::TBauVerschraubung;

    // The type value is fixed per concrete class and not stored, so it cannot drift from the
    // object's real class. TBauVerschraubung and TBauScheibe do not set one of their own.
    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Vsh_Sechskantschraube; }
    QString GetTypTitle() override;
    /// Thread and whole length.
    QString GetMeasurementTitle() override;
    /// "K", "L", "g", "s", letter case counting.
    void ValueImport(const QString& name, const QString& value) override;

    // The setters of the measures here and in the nut and washer store the number as given,
    // without a range check or a notification. A caller that needs positive values has to check
    // them first.
    double Kopfhoehe() const { return m_kopfhoehe; }
    void SetKopfhoehe(double v) { m_kopfhoehe = v; }
    double Laenge() const { return m_laenge; }
    void SetLaenge(double v) { m_laenge = v; }
    double Gewindelaenge() const { return m_gewindelaenge; }
    void SetGewindelaenge(double v) { m_gewindelaenge = v; }
    double Schluesselweite() const { return m_schluesselweite; }
    void SetSchluesselweite(double v) { m_schluesselweite = v; }

private:
    // The measures start at 0, so a 0 can also mean that nothing was imported or set yet.
    double m_kopfhoehe = 0;
    double m_laenge = 0;
    double m_gewindelaenge = 0;
    double m_schluesselweite = 0;
};

/// A hexagon nut.
class TBauSechskantmutter : public TBauVerschraubung {
    NL_OBJECT(TBauSechskantmutter, TBauVerschraubung)
public:
    using TBauVerschraubung::TBauVerschraubung;

    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Vsh_Sechskantmutter; }
    QString GetTypTitle() override;
    /// "H", "s".
    void ValueImport(const QString& name, const QString& value) override;

    double Mutterhoehe() const { return m_mutterhoehe; }
    void SetMutterhoehe(double v) { m_mutterhoehe = v; }
    double Schluesselweite() const { return m_schluesselweite; }
    void SetSchluesselweite(double v) { m_schluesselweite = v; }

private:
    double m_mutterhoehe = 0;
    double m_schluesselweite = 0;
};

/// A washer of any kind.
class TBauScheibe : public TBauVerschraubung {
    // Common base of the three washer kinds. A TBauScheibeLink can therefore refer to a plain
    // washer, a spring ring or a spring washer, although the group has no list for TBauScheibe
    // itself.
    NL_OBJECT(TBauScheibe, TBauVerschraubung)
public:
    using TBauVerschraubung::TBauVerschraubung;

    /// "D", "B", "s".
    void ValueImport(const QString& name, const QString& value) override;

    // Outer diameter, hole and thickness are independent numbers; nothing here enforces that the
    // hole stays smaller than the diameter.
    double Durchmesser() const { return m_durchmesser; }
    void SetDurchmesser(double v) { m_durchmesser = v; }
    double Bohrung() const { return m_bohrung; }
    void SetBohrung(double v) { m_bohrung = v; }
    double Dicke() const { return m_dicke; }
    void SetDicke(double v) { m_dicke = v; }

private:
    double m_durchmesser = 0;
    double m_bohrung = 0;
    double m_dicke = 0;
};

// Adds only type value and title; measures, their import and the thread come from the bases. The
// inherited measurement title is the thread's name, without the washer's own sizes.
class TBauUnterlegscheibe : public TBauScheibe {
    NL_OBJECT(TBauUnterlegscheibe, TBauScheibe)
public:
    using TBauScheibe::TBauScheibe;
    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Vsh_Unterlegscheibe; }
    QString GetTypTitle() override;
};

class TBauFederring : public TBauScheibe {
    NL_OBJECT(TBauFederring, TBauScheibe)
public:
    using TBauScheibe::TBauScheibe;
    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Vsh_Federring; }
    QString GetTypTitle() override;
};

class TBauFederscheibe : public TBauScheibe {
    NL_OBJECT(TBauFederscheibe, TBauScheibe)
public:
    using TBauScheibe::TBauScheibe;
    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Vsh_Federscheibe; }
    QString GetTypTitle() override;
};

using TBauSechskantschraubeLink = nlib::TNLLink<TBauSechskantschraube>;
using TBauSechskantmutterLink = nlib::TNLLink<TBauSechskantmutter>;
using TBauScheibeLink = nlib::TNLLink<TBauScheibe>;
using TBauUnterlegscheibeLink = nlib::TNLLink<TBauUnterlegscheibe>;

// Generates one list class per article kind. CAPTION must be a string literal because
// QStringLiteral works at compile time, and ITEM must contain no comma at its top level or the
// preprocessor would split it. The closing semicolon is part of the macro, so the uses below have
// none.
#define KP7_VERSCHRAUBUNG_LIST(NAME, ITEM, CAPTION)                                               \
    class NAME : public TCustomWSLinkList<ITEM> {                                                 \
        NL_OBJECT(NAME, TCustomWSLinkList<ITEM>)                                                  \
    public:                                                                                       \
        using TCustomWSLinkList<ITEM>::TCustomWSLinkList;                                         \
        QString GetName() override { return QStringLiteral(CAPTION); }                            \
    };
// The captions name the lists for display and are independent of the class names, so a caption can
// change without touching the type.
KP7_VERSCHRAUBUNG_LIST(TBauSechskantschraubeLinkList, TBauSechskantschraube, "Sechskantschraube")
KP7_VERSCHRAUBUNG_LIST(TBauSechskantmutterLinkList, TBauSechskantmutter, "Sechskantmutter")
KP7_VERSCHRAUBUNG_LIST(TBauUnterlegscheibeLinkList, TBauUnterlegscheibe, "Unterlegscheibe")
KP7_VERSCHRAUBUNG_LIST(TBauFederringLinkList, TBauFederring, "Federring")
KP7_VERSCHRAUBUNG_LIST(TBauFederscheibeLinkList, TBauFederscheibe, "Federscheibe")
#undef KP7_VERSCHRAUBUNG_LIST

/// "Schrauben und Zubehör": one list per kind of fastener. It is never imported.
class TBauVerschraubungGrp : public TCustomWSGrp {
    NL_OBJECT(TBauVerschraubungGrp, TCustomWSGrp)
public:
    explicit TBauVerschraubungGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TBauVerschraubungGrp() override;

    QString GetName() override { return QStringLiteral("Schrauben und Zubehör"); }
    // Has to match the five list members. A further list means changing this number, GetItem and
    // the accessors together, or a walk over the children would miss it.
    int32_t GetCount() const override { return 5; }
    // The method is const, yet the node returned is not: the constness covers the group's
    // pointers, not the lists behind them.
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    TBauSechskantschraubeLinkList* SechskantschraubeList() const { return m_sechskantschraubeList; }
    TBauSechskantmutterLinkList* SechskantmutterList() const { return m_sechskantmutterList; }
    TBauUnterlegscheibeLinkList* UnterlegscheibeList() const { return m_unterlegscheibeList; }
    TBauFederringLinkList* FederringList() const { return m_federringList; }
    TBauFederscheibeLinkList* FederscheibeList() const { return m_federscheibeList; }

private:
    // These pointers have no default value, unlike the measures above. The constructor must set
    // each of them before an accessor or GetItem is used.
    TBauSechskantschraubeLinkList* m_sechskantschraubeList;
    TBauSechskantmutterLinkList* m_sechskantmutterList;
    TBauUnterlegscheibeLinkList* m_unterlegscheibeList;
    TBauFederringLinkList* m_federringList;
    TBauFederscheibeLinkList* m_federscheibeList;
};

void RegisterTypesOfTDB40BauteilVerschraubung();

} // namespace tdb40
