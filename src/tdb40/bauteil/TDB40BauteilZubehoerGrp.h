/*
 * Declares the accessory groups as tree nodes: a common base supplies the display name and two
 * subclasses supply the children. Generic code asks GetCount for the number of positions and
 * GetItem for the node at each, while code that knows the group uses the typed getters, which
 * return the same objects. The children belong to their group, so a pointer obtained either way
 * must not be used after the group is gone.
 */
#pragma once

#include "tdb40/bauteil/TDB40BauteilEntleerrinne.h"
#include "tdb40/bauteil/TDB40BauteilFERNORedStueck.h"
#include "tdb40/bauteil/TDB40BauteilLufttopf.h"
#include "tdb40/bauteil/TDB40BauteilStutzenFlanschFerno.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"
#include "nlib/core/TNLOwned.h"

namespace tdb40 {

/// "Zubehör": the accessories of a material group.
class TBauZubehoerGrp : public TCustomWSGrp {
    NL_OBJECT(TBauZubehoerGrp, TCustomWSGrp)
public:
    using TCustomWSGrp::TCustomWSGrp;
    // Neither subclass overrides this, so both groups show the same name.
    QString GetName() override { return QStringLiteral("Zubehör"); }
};

/// The steel accessories: air pots, drain troughs, their holders, FERNO reducers and the FERNO
/// flanged nozzles by nominal pressure, for the life of the group.
class TBauStahlZubehoerGrp : public TBauZubehoerGrp {
    NL_OBJECT(TBauStahlZubehoerGrp, TBauZubehoerGrp)
public:
    explicit TBauStahlZubehoerGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TBauStahlZubehoerGrp() override;

    // Has to match the cases in GetItem, here 0 to 4. A higher count would make a walk meet null,
    // and a lower one would hide the last child from it although the typed getter still returned
    // it.
    int32_t GetCount() const override { return 5; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    TBauLufttopfLinkList* LufttopfList() const { return m_lufttopfList; }
    TBauEntleerrinneLinkList* EntleerrinneList() const { return m_entleerrinneList; }
    TBauHalterungEntlRinneLinkList* HalterungEntlRinneList() const { return m_halterungEntlRinneList; }
    TBauFERNORedStueckLinkList* FERNORedStueckList() const { return m_fernoRedStueckList; }
    TFernoFlanschStutzenGrp* FernoFlanschStutzenGrp() const { return m_fernoFlanschStutzenGrp; }

private:
    // The destructor deletes these plain pointers, so callers of the getters must not.
    TBauLufttopfLinkList* m_lufttopfList;
    TBauEntleerrinneLinkList* m_entleerrinneList;
    TBauHalterungEntlRinneLinkList* m_halterungEntlRinneList;
    TBauFERNORedStueckLinkList* m_fernoRedStueckList;
    TFernoFlanschStutzenGrp* m_fernoFlanschStutzenGrp;
};

/// The accessories without material: the name plates.
class TBauWSNoneZubehoerGrp : public TBauZubehoerGrp {
    NL_OBJECT(TBauWSNoneZubehoerGrp, TBauZubehoerGrp)
public:
    explicit TBauWSNoneZubehoerGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TBauWSNoneZubehoerGrp() override;

    int32_t GetCount() const override { return 1; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    TBauBezeichnungsschildLinkList* BezeichnungsschildList() const { return m_bezeichnungsschildList; }

private:
    nlib::TNLOwned<TBauBezeichnungsschildLinkList> m_bezeichnungsschildList;
};

void RegisterTypesOfTDB40BauteilZubehoerGrp();

} // namespace tdb40
