#pragma once

#include "k40/intf/Ik40ArtikelHandler.h"
#include "k40/intf/Ik40MaterialAusgabeGrp.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/math/TSIValue.h"

#include <QString>

#include <cstdint>

namespace k40 {

class Ik40ArtikelList;
class Ik40ArtikelSummeList;
class Tk40ArtikelList;
class Tk40ArtikelSummeList;
class Tk40BauZugabeArtikelList;
class Tk40KalkulationlisteArtikelList;
class Tk40ProductArtikelList;
class Tk40SaegelisteArtikelList;
class Tk40StuecklisteArtikelList;
class Tk40ZusatzArtikelList;

/// The material output of a module: the article lists derived from what the model hands in,
/// each built on its first access and kept until Clear. It is the article handler the model's
/// nodes hand their articles to while the product list is built. A build that fails keeps
/// nothing: the half-built list is dropped and the error reaches the reader, so a later read
/// builds again instead of returning a partial list. The extra list survives Clear.
class Tk40MaterialAusgabeGrp : public nlib::TNLCustomNode, public Ik40ArtikelHandler, public Ik40MaterialAusgabeGrp {
    NL_OBJECT(Tk40MaterialAusgabeGrp, nlib::TNLCustomNode)
public:
    explicit Tk40MaterialAusgabeGrp(nlib::TNLCustomNode* parent = nullptr);
    ~Tk40MaterialAusgabeGrp() override;

    QString GetName() override { return QStringLiteral("Material"); }
    /// The extra list, the product list, then the derived lists; unbuilt ones are empty.
    int32_t GetCount() const override { return 18; }
    nlib::TNLCustomNode* GetItem(int32_t AIndex) const override;

    Tk40ProductArtikelList* ProductArtikelList();
    Tk40ZusatzArtikelList* ZusatzArtikelList();
    Tk40BauZugabeArtikelList* BauZugabeArtikelList();
    Tk40ArtikelSummeList* ArtikelSummeList();
    Tk40StuecklisteArtikelList* Stueckliste();
    Tk40SaegelisteArtikelList* Saegeliste();
    Tk40KalkulationlisteArtikelList* Kalkulationliste();
    Tk40ArtikelList* KammerprofilList();
    Tk40ArtikelList* InterneFertigungList();
    Tk40ArtikelList* IsolierungList();
    Tk40ArtikelList* LagerteileList();
    Tk40ArtikelList* ZubehoerList();
    Tk40ArtikelList* BestellungList();
    Tk40ArtikelList* ZwischenrohreList();
    Tk40ArtikelList* HuelsenList();
    Tk40ArtikelList* ZugankerList();
    Tk40ArtikelList* SaegeteileList();
    Tk40ArtikelList* FertigteileList();

    Ik40ArtikelList* GetProductArtikelListIntf() override;
    Ik40ArtikelList* GetZusatzArtikelListIntf() override;
    Ik40ArtikelList* GetBauZugabeArtikelListIntf() override;
    Ik40ArtikelSummeList* GetArtikelSummeListIntf() override;
    Ik40ArtikelList* GetStuecklisteIntf() override;
    Ik40ArtikelList* GetSaegelisteIntf() override;
    Ik40ArtikelList* GetKalkulationlisteIntf() override;
    Ik40ArtikelList* GetKammerprofilListIntf() override;
    Ik40ArtikelList* GetInterneFertigungListIntf() override;
    Ik40ArtikelList* GetIsolierungListIntf() override;
    Ik40ArtikelList* GetLagerteileListIntf() override;
    Ik40ArtikelList* GetZubehoerListIntf() override;
    Ik40ArtikelList* GetBestellungListIntf() override;
    Ik40ArtikelList* GetZwischenrohreListIntf() override;
    Ik40ArtikelList* GetHuelsenListIntf() override;
    Ik40ArtikelList* GetZugankerListIntf() override;
    Ik40ArtikelList* GetSaegeteileListIntf() override;
    Ik40ArtikelList* GetFertigteileListIntf() override;
    double GetDefaultSchnittBreite() const override { return FDefaultSchnittBreite; }
    void SetDefaultSchnittBreite(double AValue) { FDefaultSchnittBreite = AValue; }
    int32_t TempAbschnIndex() const { return FTempAbschnIndex; }
    void SetTempAbschnIndex(int32_t AValue) { FTempAbschnIndex = AValue; }
    /// Totals of the calculation list (built first when it is not there). A total is valid
    /// only when every article had a value and every value could be added.
    nlib::TSIValue GetSummeGewicht() override;
    nlib::TSIValue GetSummePreis() override;
    bool GetSummeGewichtValid() override;
    bool GetSummePreisValid() override;

    /// Every list but the extra list; totals cleared, not valid.
    void Clear() override;
    /// Drops the lists derived from the extra list, to be rebuilt on their next access.
    void ZusatzChanged();

    // -- the article handler
    Tk40Artikel* AddArtikel(tdb40::TTDBBauteil* ATDBBauteil, int32_t AAnzahl, const nlib::TSIValue& AGroesse,
                            const QString& ASource, Tk40ArtikelKind AArtikelKind) override;
    Tk40Artikel* AddArtikel(tdb40::TTDBBauteil* ATDBBauteil, int32_t AAnzahl, const QString& ASource,
                            Tk40ArtikelKind AArtikelKind) override;
    void AddCalculateArtikel(nlib::TNLActionSuperValue* AAction, const QString& ASource) override;
    void AddSaegenJob(Tk40Artikel* AArtikel, double ADurchm) override;
    void AddSaegenJob(Tk40Artikel* AArtikel, double ALaenge, double AHoehe) override;
    void AddHorizGehrungJob(Tk40Artikel* AArtikel, double ALaengeA, double ALaengeB, double AWinkel) override;
    void AddVertiGehrungJob(Tk40Artikel* AArtikel, double ALaengeA, double ALaengeB, double AWinkel,
                            double AOffset) override;
    void AddHandSchweissenJob(Tk40Artikel* AArtikel, double ANahtLaenge, double AWandst) override;
    void AddRundschweissmaschineJob(Tk40Artikel* AArtikel, double ANahtLaenge, double AWandst, bool ABogen) override;
    void AddRundschweissmaschineJob(Tk40Artikel* AArtikel, tdb40::TBauCustomRohr* ARohr) override;
    void AddStutzenaufsetzenJob(Tk40Artikel* AArtikel, double ANahtLaenge, double AWandst, double AStutzenHoehe) override;

private:
    template<class L> L* Built(L*& AField, void (Tk40MaterialAusgabeGrp::*ABuild)(L&), const QString& AName = {});
    void DropDerived();

    void MakeProductArtikelList(Tk40ProductArtikelList& AList);
    void MakeZusatzArtikelList(Tk40ZusatzArtikelList& AList);
    void MakeBauZugabeArtikelList(Tk40BauZugabeArtikelList& AList);
    void MakeArtikelSummeList(Tk40ArtikelSummeList& AList);
    void MakeStueckliste(Tk40StuecklisteArtikelList& AList);
    void MakeSaegeliste(Tk40SaegelisteArtikelList& AList);
    void MakeKalkulationliste(Tk40KalkulationlisteArtikelList& AList);
    void MakeKammerprofilList(Tk40ArtikelList& AList);
    void MakeInterneFertigungList(Tk40ArtikelList& AList);
    void MakeIsolierungList(Tk40ArtikelList& AList);
    void MakeLagerteileList(Tk40ArtikelList& AList);
    void MakeZubehoerList(Tk40ArtikelList& AList);
    void MakeBestellungList(Tk40ArtikelList& AList);
    void MakeZwischenrohreList(Tk40ArtikelList& AList);
    void MakeHuelsenList(Tk40ArtikelList& AList);
    void MakeZugankerList(Tk40ArtikelList& AList);
    void MakeSaegeteileList(Tk40ArtikelList& AList);
    void MakeFertigteileList(Tk40ArtikelList& AList);

    Tk40ProductArtikelList* FProductArtikelList = nullptr;
    Tk40ZusatzArtikelList* FZusatzArtikelList = nullptr;
    Tk40BauZugabeArtikelList* FBauZugabeArtikelList = nullptr;
    Tk40ArtikelSummeList* FArtikelSummeList = nullptr;
    Tk40StuecklisteArtikelList* FStueckliste = nullptr;
    Tk40SaegelisteArtikelList* FSaegeliste = nullptr;
    Tk40KalkulationlisteArtikelList* FKalkulationList = nullptr;
    Tk40ArtikelList* FKammerprofilList = nullptr;
    Tk40ArtikelList* FInterneFertigungList = nullptr;
    Tk40ArtikelList* FIsolierungList = nullptr;
    Tk40ArtikelList* FLagerteileList = nullptr;
    Tk40ArtikelList* FZubehoerList = nullptr;
    Tk40ArtikelList* FBestellungList = nullptr;
    Tk40ArtikelList* FZwischenrohreList = nullptr;
    Tk40ArtikelList* FHuelsenList = nullptr;
    Tk40ArtikelList* FZugankerList = nullptr;
    Tk40ArtikelList* FSaegeteileList = nullptr;
    Tk40ArtikelList* FFertigteileList = nullptr;
    nlib::TSIValue FSummeGewicht;
    nlib::TSIValue FSummePreis;
    bool FSummeGewichtValid = false;
    bool FSummePreisValid = false;
    double FDefaultSchnittBreite = 0.0;
    int32_t FTempAbschnIndex = -1;
};

void RegisterTypesOfTk40MaterialAusgabeGrp();

} // namespace k40
