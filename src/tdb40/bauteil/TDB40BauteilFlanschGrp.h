#pragma once

#include "tdb40/bauteil/TDB40BauteilFlanschBlindFlansch.h"
#include "tdb40/bauteil/TDB40BauteilFlanschLosFlansch.h"
#include "tdb40/bauteil/TDB40BauteilFlanschLosFlanschAnschluss.h"
#include "tdb40/bauteil/TDB40BauteilFlanschVorschweissFlansch.h"
#include "tdb40/bauteil/TDB40BauteilNenndruck.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

namespace tdb40 {

/// The welding-neck flanges of one nominal pressure.
class TVorschweissFlanschLinkList : public TBauCustomNenndruckLinkList<TBauVorschweissFlansch> {
    NL_OBJECT(TVorschweissFlanschLinkList, TBauCustomNenndruckLinkList<TBauVorschweissFlansch>)
public:
    using TBauCustomNenndruckLinkList<TBauVorschweissFlansch>::TBauCustomNenndruckLinkList;
};

/// The loose flanges of one nominal pressure.
class TLosFlanschLinkList : public TBauCustomNenndruckLinkList<TBauLosFlansch> {
    NL_OBJECT(TLosFlanschLinkList, TBauCustomNenndruckLinkList<TBauLosFlansch>)
public:
    using TBauCustomNenndruckLinkList<TBauLosFlansch>::TBauCustomNenndruckLinkList;
};

/// The blind flanges of one nominal pressure.
class TBlindFlanschLinkList : public TBauCustomNenndruckLinkList<TBauBlindFlansch> {
    NL_OBJECT(TBlindFlanschLinkList, TBauCustomNenndruckLinkList<TBauBlindFlansch>)
public:
    using TBauCustomNenndruckLinkList<TBauBlindFlansch>::TBauCustomNenndruckLinkList;
};

/// "Vorschweißflansch": one list per nominal pressure, pn06 to pn40, for the life of the group.
class TVorschweissFlanschGrp : public TCustomWSGrp {
    NL_OBJECT(TVorschweissFlanschGrp, TCustomWSGrp)
public:
    explicit TVorschweissFlanschGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TVorschweissFlanschGrp() override;

    QString GetName() override { return QStringLiteral("Vorschweißflansch"); }
    int32_t GetCount() const override { return 5; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    /// The list of the pressure; none for pnNone.
    TVorschweissFlanschLinkList* GetPNList(TNenndruckTyp ANenndruckTyp) const;
    /// The five lists from "\Bauteile\<material>\Vorschweißflansch\PN 06" .. "PN 40".
    void TDB30Import(TTDB30ImportHandler& AImportHandler);

    TVorschweissFlanschLinkList* PN06List() const { return m_pn06List; }
    TVorschweissFlanschLinkList* PN10List() const { return m_pn10List; }
    TVorschweissFlanschLinkList* PN16List() const { return m_pn16List; }
    TVorschweissFlanschLinkList* PN25List() const { return m_pn25List; }
    TVorschweissFlanschLinkList* PN40List() const { return m_pn40List; }

private:
    TVorschweissFlanschLinkList* m_pn06List;
    TVorschweissFlanschLinkList* m_pn10List;
    TVorschweissFlanschLinkList* m_pn16List;
    TVorschweissFlanschLinkList* m_pn25List;
    TVorschweissFlanschLinkList* m_pn40List;
};

/// "Losflansch": one list per nominal pressure, then the flanged and the plain collars.
class TLosFlanschGrp : public TCustomWSGrp {
    NL_OBJECT(TLosFlanschGrp, TCustomWSGrp)
public:
    explicit TLosFlanschGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TLosFlanschGrp() override;

    QString GetName() override { return QStringLiteral("Losflansch"); }
    int32_t GetCount() const override { return 7; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    /// The list of the pressure; none for pnNone.
    TLosFlanschLinkList* GetPNList(TNenndruckTyp ANenndruckTyp) const;
    /// The five pressure lists from "\Bauteile\<material>\Losflansch\PN 06" .. "PN 40"; the
    /// collars are not imported.
    void TDB30Import(TTDB30ImportHandler& AImportHandler);

    TLosFlanschLinkList* PN06List() const { return m_pn06List; }
    TLosFlanschLinkList* PN10List() const { return m_pn10List; }
    TLosFlanschLinkList* PN16List() const { return m_pn16List; }
    TLosFlanschLinkList* PN25List() const { return m_pn25List; }
    TLosFlanschLinkList* PN40List() const { return m_pn40List; }
    TBauBoerdelLinkList* BoerdelList() const { return m_boerdelList; }
    TBauGlatterBundLinkList* GlatterBundList() const { return m_glatterBundList; }

private:
    TLosFlanschLinkList* m_pn06List;
    TLosFlanschLinkList* m_pn10List;
    TLosFlanschLinkList* m_pn16List;
    TLosFlanschLinkList* m_pn25List;
    TLosFlanschLinkList* m_pn40List;
    TBauBoerdelLinkList* m_boerdelList;
    TBauGlatterBundLinkList* m_glatterBundList;
};

/// "Blindflansch": one list per nominal pressure, pn06 to pn40.
class TBlindFlanschGrp : public TCustomWSGrp {
    NL_OBJECT(TBlindFlanschGrp, TCustomWSGrp)
public:
    explicit TBlindFlanschGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TBlindFlanschGrp() override;

    QString GetName() override { return QStringLiteral("Blindflansch"); }
    int32_t GetCount() const override { return 5; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    /// The list of the pressure; none for pnNone.
    TBlindFlanschLinkList* GetPNList(TNenndruckTyp ANenndruckTyp) const;
    /// The five lists from "\Bauteile\<material>\Blindflansch\PN 06" .. "PN 40".
    void TDB30Import(TTDB30ImportHandler& AImportHandler);

    TBlindFlanschLinkList* PN06List() const { return m_pn06List; }
    TBlindFlanschLinkList* PN10List() const { return m_pn10List; }
    TBlindFlanschLinkList* PN16List() const { return m_pn16List; }
    TBlindFlanschLinkList* PN25List() const { return m_pn25List; }
    TBlindFlanschLinkList* PN40List() const { return m_pn40List; }

private:
    TBlindFlanschLinkList* m_pn06List;
    TBlindFlanschLinkList* m_pn10List;
    TBlindFlanschLinkList* m_pn16List;
    TBlindFlanschLinkList* m_pn25List;
    TBlindFlanschLinkList* m_pn40List;
};

/// "Flansch": the welding-neck, loose and blind flanges of a material group.
class TBauFlanschGrp : public TCustomWSGrp {
    NL_OBJECT(TBauFlanschGrp, TCustomWSGrp)
public:
    explicit TBauFlanschGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TBauFlanschGrp() override;

    QString GetName() override { return QStringLiteral("Flansch"); }
    int32_t GetCount() const override { return 3; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    /// The welding-neck, loose and blind flanges, in this order.
    void TDB30Import(TTDB30ImportHandler& AImportHandler);

    TVorschweissFlanschGrp* VorschweissFlanschGrp() const { return m_vorschweissFlanschGrp; }
    TLosFlanschGrp* LosFlanschGrp() const { return m_losFlanschGrp; }
    TBlindFlanschGrp* BlindFlanschGrp() const { return m_blindFlanschGrp; }

private:
    TVorschweissFlanschGrp* m_vorschweissFlanschGrp;
    TLosFlanschGrp* m_losFlanschGrp;
    TBlindFlanschGrp* m_blindFlanschGrp;
};

void RegisterTypesOfTDB40BauteilFlanschGrp();

} // namespace tdb40
