#pragma once

#include "tdb40/bauteil/TDB40BauteilStutzenEntleerrohr.h"
#include "tdb40/bauteil/TDB40BauteilStutzenFlansch.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGewinde.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGewindeKonisch.h"
#include "tdb40/bauteil/TDB40BauteilStutzenKonisch.h"
#include "tdb40/bauteil/TDB40BauteilStutzenMuffe.h"
#include "tdb40/bauteil/TDB40BauteilStutzenOvalFlansch.h"
#include "tdb40/bauteil/TDB40BauteilStutzenVertAnschlMuffe.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

#include <vector>

namespace tdb40 {

/// "Flanschstutzen": the flanged nozzles, one list per nominal pressure, pn06 to pn40, for the
/// life of the group.
class TFlanschStutzenGrp : public TCustomWSGrp {
    NL_OBJECT(TFlanschStutzenGrp, TCustomWSGrp)
public:
    explicit TFlanschStutzenGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TFlanschStutzenGrp() override;

    QString GetName() override { return QStringLiteral("Flanschstutzen"); }
    int32_t GetCount() const override { return 5; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    /// The list of the pressure; none for pnNone.
    TBauFlanschStutzenLinkList* GetPNList(TNenndruckTyp ANenndruckTyp) const;
    /// The five lists from "\Bauteile\<material>\Stutzen\Flanschstutzen\PN 06" .. "PN 40".
    void TDB30Import(TTDB30ImportHandler& AImportHandler);

    TBauFlanschStutzenLinkList* PN06List() const { return m_pn06List; }
    TBauFlanschStutzenLinkList* PN10List() const { return m_pn10List; }
    TBauFlanschStutzenLinkList* PN16List() const { return m_pn16List; }
    TBauFlanschStutzenLinkList* PN25List() const { return m_pn25List; }
    TBauFlanschStutzenLinkList* PN40List() const { return m_pn40List; }

private:
    TBauFlanschStutzenLinkList* m_pn06List;
    TBauFlanschStutzenLinkList* m_pn10List;
    TBauFlanschStutzenLinkList* m_pn16List;
    TBauFlanschStutzenLinkList* m_pn25List;
    TBauFlanschStutzenLinkList* m_pn40List;
};

/// "Stutzen": the nozzle parts of a material, fixed children in this order: sockets, drain
/// pipes, distributor connection pieces, the flanged nozzles per pressure and the threaded
/// nozzles. It answers which nozzle lengths the catalogue offers.
class TBauStutzenGrp : public TCustomWSGrp {
    NL_OBJECT(TBauStutzenGrp, TCustomWSGrp)
public:
    explicit TBauStutzenGrp(nlib::TNLCustomNode* parent = nullptr);
    TBauStutzenGrp(nlib::TNLCustomNode* parent, TWerkstoffTyp AWerkstoffTyp);
    ~TBauStutzenGrp() override;

    QString GetName() override { return QStringLiteral("Stutzen"); }
    int32_t GetCount() const override { return 5; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    virtual Tk40BauteilGruppe GetBauteilGruppe() const { return Tk40BauteilGruppe::Stutzen; }
    virtual Tk40BauteilTyp GetBauteilTyp() const { return Tk40BauteilTyp::None; }
    /// Sockets from "\Bauteile\<material>\Muffe\Muffe", drain pipes from "...\Muffe\Entleerrohr",
    /// the flanged nozzles, threaded nozzles from "...\Stutzen\Gewindestutzen"; the connection
    /// pieces are not imported.
    virtual void TDB30Import(TTDB30ImportHandler& AImportHandler);
    /// Appends the lengths the catalogue offers for the nozzle type: flanged nozzles of the
    /// pressure's list, threaded nozzles; nothing for any other type.
    virtual void FillStutzenLaengen(TStutzenTyp AStutzenTyp, TCustomDimension* ADimension, TNenndruckTyp ANenndruck,
                                    double AAnschlussDurchm, std::vector<double>& ALaengen);

    TBauMuffeLinkList* MuffeList() const { return m_muffeList; }
    TBauEntleerrohrLinkList* EntleerrohrList() const { return m_entleerrohrList; }
    TBauVertAnschlMuffeLinkList* VertAnschlMuffeList() const { return m_vertAnschlMuffeList; }
    TFlanschStutzenGrp* FlanschStutzenGrp() const { return m_flanschStutzenGrp; }
    TBauGewindeStutzenLinkList* GewindeStutzenList() const { return m_gewindeStutzenList; }

private:
    void CreateChildren();

    TBauMuffeLinkList* m_muffeList = nullptr;
    TBauEntleerrohrLinkList* m_entleerrohrList = nullptr;
    TBauVertAnschlMuffeLinkList* m_vertAnschlMuffeList = nullptr;
    TFlanschStutzenGrp* m_flanschStutzenGrp = nullptr;
    TBauGewindeStutzenLinkList* m_gewindeStutzenList = nullptr;
};

/// The steel nozzle parts: the common five, then the conical threaded nozzles, the conical
/// nozzles and the oval-flange nozzles.
class TBauStahlStutzenGrp : public TBauStutzenGrp {
    NL_OBJECT(TBauStahlStutzenGrp, TBauStutzenGrp)
public:
    explicit TBauStahlStutzenGrp(nlib::TNLCustomNode* parent = nullptr);
    TBauStahlStutzenGrp(nlib::TNLCustomNode* parent, TWerkstoffTyp AWerkstoffTyp);
    ~TBauStahlStutzenGrp() override;

    int32_t GetCount() const override { return TBauStutzenGrp::GetCount() + 3; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    /// Conical nozzles from "\Bauteile\Stahl\Stutzen\Konischer Stutzen" first, then the common
    /// import, then the conical threaded nozzles and the oval flanges.
    void TDB30Import(TTDB30ImportHandler& AImportHandler) override;
    /// The common lengths; for threaded nozzles the conical ones follow the straight ones.
    void FillStutzenLaengen(TStutzenTyp AStutzenTyp, TCustomDimension* ADimension, TNenndruckTyp ANenndruck,
                            double AAnschlussDurchm, std::vector<double>& ALaengen) override;

    TBauGewindeStutzenKonischLinkList* GewindeStutzenKonischList() const { return m_gewindeStutzenKonischList; }
    TBauKonischerStutzenLinkList* KonischerStutzenList() const { return m_konischerStutzenList; }
    TBauOvalFlanschLinkList* OvalFlanschList() const { return m_ovalFlanschList; }

private:
    void CreateChildren();

    TBauGewindeStutzenKonischLinkList* m_gewindeStutzenKonischList = nullptr;
    TBauKonischerStutzenLinkList* m_konischerStutzenList = nullptr;
    TBauOvalFlanschLinkList* m_ovalFlanschList = nullptr;
};

/// The stainless nozzle parts: the common five only.
class TBauEdelstahlStutzenGrp : public TBauStutzenGrp {
    NL_OBJECT(TBauEdelstahlStutzenGrp, TBauStutzenGrp)
public:
    using TBauStutzenGrp::TBauStutzenGrp;
};

void RegisterTypesOfTDB40BauteilStutzenGrp();

} // namespace tdb40
