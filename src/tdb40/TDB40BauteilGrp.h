#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "tdb40/bauteil/TDB40Bauteil.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

#include <QString>
#include <vector>

namespace tdb40 {

class TBauDiversGrp;
class TBauEdelstahlRohrGrp;
class TBauEdelstahlRohrformteilGrp;
class TBauEdelstahlStutzenGrp;
class TBauEndbodenGrp;
class TBauFlanschGrp;
class TBauIsolierungGrp;
class TBauKonsoleGrp;
class TBauProfilGrp;
class TBauStahlRohrGrp;
class TBauStahlRohrformteilGrp;
class TBauStahlStutzenGrp;
class TBauStahlZubehoerGrp;
class TBauWSNoneZubehoerGrp;
class TBauVerschraubungGrp;
class TBauVerteilerkoerperGrp;
class TBauWSNoneDiversGrp;
class TCustomDimension;
class TTDBBauteilZugabe;
class TTDB30ImportHandler;

/// "Stahl": the steel families in a fixed child order of eleven places, created and freed in
/// that order. A family whose group is not part of the catalogue yet keeps its place empty.
class TStahlBauteilGrp : public TCustomWSGrp {
    NL_OBJECT(TStahlBauteilGrp, TCustomWSGrp)
public:
    explicit TStahlBauteilGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TStahlBauteilGrp() override;

    int32_t GetCount() const override { return 11; }
    /// The family group of index 0..10 (none for an empty place and outside).
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    /// End caps, profiles, tubes, pipe fittings, miscellaneous, flanges, distributor bodies,
    /// console holders, nozzle parts; neither accessories nor fasteners.
    void TDB30Import(TTDB30ImportHandler& AImportHandler);

    TBauEndbodenGrp* EndbodenGrp() const { return m_endbodenGrp; }
    TBauKonsoleGrp* KonsoleGrp() const { return m_konsoleAufnahmeGrp; }
    TBauProfilGrp* ProfilGrp() const { return m_profilGrp; }
    TBauStahlRohrGrp* RohrGrp() const { return m_rohrGrp; }
    TBauStahlRohrformteilGrp* RohrFormteileGrp() const { return m_rohrFormteileGrp; }
    TBauDiversGrp* DiversGrp() const { return m_diversGrp; }
    TBauStahlStutzenGrp* StutzenGrp() const { return m_stutzenGrp; }
    TBauFlanschGrp* FlanschGrp() const { return m_flanschGrp; }
    TBauVerteilerkoerperGrp* VerteilerkoerperGrp() const { return m_verteilerkoerperGrp; }
    TBauStahlZubehoerGrp* ZubehoerGrp() const { return m_zubehoerGrp; }
    TBauVerschraubungGrp* Verschraubung() const { return m_verschraubung; }

private:
    TBauEndbodenGrp* m_endbodenGrp = nullptr;
    TBauKonsoleGrp* m_konsoleAufnahmeGrp = nullptr;
    TBauProfilGrp* m_profilGrp = nullptr;
    TBauStahlRohrGrp* m_rohrGrp = nullptr;
    TBauStahlRohrformteilGrp* m_rohrFormteileGrp = nullptr;
    TBauDiversGrp* m_diversGrp = nullptr;
    TBauStahlStutzenGrp* m_stutzenGrp = nullptr;
    TBauFlanschGrp* m_flanschGrp = nullptr;
    TBauVerteilerkoerperGrp* m_verteilerkoerperGrp = nullptr;
    TBauStahlZubehoerGrp* m_zubehoerGrp = nullptr;
    TBauVerschraubungGrp* m_verschraubung = nullptr;
};

/// "Edelstahl": the stainless families in nine places; no distributor bodies and no
/// accessories. Freed in child order.
class TEdelStahlBauteilGrp : public TCustomWSGrp {
    NL_OBJECT(TEdelStahlBauteilGrp, TCustomWSGrp)
public:
    explicit TEdelStahlBauteilGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TEdelStahlBauteilGrp() override;

    int32_t GetCount() const override { return 9; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    /// End caps, profiles, tubes, pipe fittings, miscellaneous, nozzle parts, flanges, console
    /// holders; not the fasteners.
    void TDB30Import(TTDB30ImportHandler& AImportHandler);

    TBauEndbodenGrp* EndbodenGrp() const { return m_endbodenGrp; }
    TBauKonsoleGrp* KonsoleGrp() const { return m_konsoleAufnahmeGrp; }
    TBauProfilGrp* ProfilGrp() const { return m_profilGrp; }
    TBauEdelstahlRohrGrp* RohrGrp() const { return m_rohrGrp; }
    TBauEdelstahlRohrformteilGrp* RohrFormteileGrp() const { return m_rohrFormteileGrp; }
    TBauDiversGrp* DiversGrp() const { return m_diversGrp; }
    TBauEdelstahlStutzenGrp* StutzenGrp() const { return m_stutzenGrp; }
    TBauFlanschGrp* FlanschGrp() const { return m_flanschGrp; }
    TBauVerschraubungGrp* Verschraubung() const { return m_verschraubung; }

private:
    TBauEndbodenGrp* m_endbodenGrp = nullptr;
    TBauKonsoleGrp* m_konsoleAufnahmeGrp = nullptr;
    TBauProfilGrp* m_profilGrp = nullptr;
    TBauEdelstahlRohrGrp* m_rohrGrp = nullptr;
    TBauEdelstahlRohrformteilGrp* m_rohrFormteileGrp = nullptr;
    TBauDiversGrp* m_diversGrp = nullptr;
    TBauEdelstahlStutzenGrp* m_stutzenGrp = nullptr;
    TBauFlanschGrp* m_flanschGrp = nullptr;
    TBauVerschraubungGrp* m_verschraubung = nullptr;
};

/// "Sonstige": the parts without material: insulation, miscellaneous parts, accessories.
class TSonstBauteilGrp : public TCustomWSGrp {
    NL_OBJECT(TSonstBauteilGrp, TCustomWSGrp)
public:
    explicit TSonstBauteilGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TSonstBauteilGrp() override;

    int32_t GetCount() const override { return 3; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    /// Insulation, then miscellaneous parts; not the accessories.
    void TDB30Import(TTDB30ImportHandler& AImportHandler);

    TBauIsolierungGrp* IsolierungGrp() const { return m_isolierungGrp; }
    TBauWSNoneDiversGrp* DiversGrp() const { return m_diversGrp; }
    TBauWSNoneZubehoerGrp* ZubehoerGrp() const { return m_zubehoerGrp; }

private:
    TBauIsolierungGrp* m_isolierungGrp = nullptr;
    TBauWSNoneDiversGrp* m_diversGrp = nullptr;
    TBauWSNoneZubehoerGrp* m_zubehoerGrp = nullptr;
};

/// "Bauteile": the parts catalogue, third group of the database root: the steel, stainless
/// and other material groups and the part additions, in this child order.
class TTDBBauteilGrp : public nlib::TNLCustomNode {
    NL_OBJECT(TTDBBauteilGrp, nlib::TNLCustomNode)
public:
    explicit TTDBBauteilGrp(nlib::TNLCustomNode* parent = nullptr);
    /// The other group first, then steel, stainless and the additions.
    ~TTDBBauteilGrp() override;

    QString GetName() override { return QStringLiteral("Bauteile"); }
    int32_t GetCount() const override { return 4; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    TStahlBauteilGrp* StahlBauteilGrp() const { return m_stahlBauteilGrp; }
    TEdelStahlBauteilGrp* EdelStahlBauteilGrp() const { return m_edelStahlBauteilGrp; }
    TSonstBauteilGrp* SonstBauteilGrp() const { return m_sonstBauteilGrp; }
    TTDBBauteilZugabe* BauteilZugabe() const { return m_bauteilZugabe; }

    /// Every component of steel, stainless and other group, each depth-first; other nodes and
    /// the additions are passed over. The abort flag ends the list or group it is set in.
    void IterateBauteil(const TTDBBauteilMethode& ABauteilMethode);
    /// The reduction for the planning program: drawing number, index and date, purchase and
    /// manufacturing price, price date and specific price of every component are cleared.
    void PrepareForKORplan();
    /// The other group, then steel, then stainless.
    void TDB30Import(TTDB30ImportHandler& AImportHandler);
    /// The lengths the nozzle group of the material offers; always empties `ALaengen` first,
    /// and no material offers none.
    void FillStutzenLaengen(TWerkstoffTyp AWerkstoffTyp, TStutzenTyp AStutzenTyp, TCustomDimension* ADimension,
                            TNenndruckTyp ANenndruck, double AAnschlussDurchm, std::vector<double>& ALaengen);

private:
    TStahlBauteilGrp* m_stahlBauteilGrp = nullptr;
    TEdelStahlBauteilGrp* m_edelStahlBauteilGrp = nullptr;
    TSonstBauteilGrp* m_sonstBauteilGrp = nullptr;
    TTDBBauteilZugabe* m_bauteilZugabe = nullptr;
};

void RegisterTypesOfTDB40BauteilGrp();

} // namespace tdb40
