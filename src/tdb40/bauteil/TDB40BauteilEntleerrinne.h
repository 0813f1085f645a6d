/*
 * Declares three article components through one macro, together with the link types and named link
 * lists that refer to them. The macro fixes what the articles share: an article definition behind
 * Artikel(), an empty measurement title, and group and type given as constants. The titles and the
 * registration live in the .cpp, whose macro of the same name must be given the same class names.
 */
#pragma once

#include "nlib/core/TNLLink.h"
#include "tdb40/bauteil/TDB40Bauteil.h"
#include "tdb40/grunddaten/TDB40ArtikelDef.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

namespace tdb40 {

// Plain articles ordered under an article definition of their own: created with the component
// as its parent, owned, stored with it and freed with it.
#define KP7_ARTIKEL_BAUTEIL(NAME, GRUPPE, TYP)                                                    \
    class NAME : public TTDBBauteil {                                                             \
        NL_OBJECT(NAME, TTDBBauteil)                                                              \
    public:                                                                                       \
        explicit NAME(nlib::TNLCustomNode* parent = nullptr);                                     \
        ~NAME() override;                                                                         \
        Tk40BauteilGruppe GetBauteilGruppe() const override { return Tk40BauteilGruppe::GRUPPE; } \
        Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::TYP; }             \
        QString GetTypTitle() override;                                                           \
        QString GetMeasurementTitle() override { return {}; }                                     \
        TArtikelDef* Artikel() const { return m_artikel; }                                        \
                                                                                                  \
    private:                                                                                      \
        TArtikelDef* m_artikel;                                                                   \
    };
// The second and third arguments are bare enumerator names, which the macro puts behind
// Tk40BauteilGruppe:: and Tk40BauteilTyp::. The first line thus yields a class returning
// Verteilerkoerper and Ver_Entleerrinne. The closing semicolon is part of the macro. The #undef
// below is needed because the .cpp defines the same macro name with other parameters.
KP7_ARTIKEL_BAUTEIL(TBauEntleerrinne, Verteilerkoerper, Ver_Entleerrinne)
KP7_ARTIKEL_BAUTEIL(TBauHalterungEntlRinne, Konsole, Kon_HalterungEntlRinne)
KP7_ARTIKEL_BAUTEIL(TBauBezeichnungsschild, Divers, Div_Bezeichnungsschild)
#undef KP7_ARTIKEL_BAUTEIL

using TBauEntleerrinneLink = nlib::TNLLink<TBauEntleerrinne>;
using TBauHalterungEntlRinneLink = nlib::TNLLink<TBauHalterungEntlRinne>;

// Adds only a name to the generic list; the constructors are inherited.
class TBauEntleerrinneLinkList : public TCustomWSLinkList<TBauEntleerrinne> {
    NL_OBJECT(TBauEntleerrinneLinkList, TCustomWSLinkList<TBauEntleerrinne>)
public:
    using TCustomWSLinkList<TBauEntleerrinne>::TCustomWSLinkList;
    QString GetName() override { return QStringLiteral("Entleerrinne"); }
};

class TBauHalterungEntlRinneLinkList : public TCustomWSLinkList<TBauHalterungEntlRinne> {
    NL_OBJECT(TBauHalterungEntlRinneLinkList, TCustomWSLinkList<TBauHalterungEntlRinne>)
public:
    using TCustomWSLinkList<TBauHalterungEntlRinne>::TCustomWSLinkList;
    // The same text as the component's title in the .cpp. The two are separate literals, so a new
    // wording has to be entered in both places.
    QString GetName() override { return QStringLiteral("Halterung für Entleerrinne"); }
};

// The only one of the three articles that has a list but no single-link alias.
class TBauBezeichnungsschildLinkList : public TCustomWSLinkList<TBauBezeichnungsschild> {
    NL_OBJECT(TBauBezeichnungsschildLinkList, TCustomWSLinkList<TBauBezeichnungsschild>)
public:
    using TCustomWSLinkList<TBauBezeichnungsschild>::TCustomWSLinkList;
    QString GetName() override { return QStringLiteral("Bezeichnungsschild"); }
};

void RegisterTypesOfTDB40BauteilEntleerrinne();

} // namespace tdb40
