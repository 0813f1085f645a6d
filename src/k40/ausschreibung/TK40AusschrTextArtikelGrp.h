#pragma once

#include "k40/ausschreibung/TK40AusschrTextArtikel.h"
#include "k40/intf/Ik40AusschrTextArtikelGrp.h"
#include "nlib/core/TNLCustomNode.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

namespace tdb40 {
class TBauKonsole;
}

namespace k40 {

class Ik40Modul;
class Ik40Product;
class TAusschreibungsText;
class TAuTxtItem;
class TAuTxtLanguage;
class TAuTxtParameter;

/// One accessory of a tender-text article group: whether it is offered and chosen, and its
/// amount. What the user chose (choice, amount, auto mode) survives every recalculation.
class TK40AUTextZubehoerRec : public nlib::TNLNode {
    NL_OBJECT(TK40AUTextZubehoerRec, nlib::TNLNode)
public:
    explicit TK40AUTextZubehoerRec(nlib::TNLCustomNode* parent = nullptr);

    /// Clear, then the tag, not chosen, user amount 0, auto mode on.
    void Init(int32_t ATag);
    /// Forgets what the product gave (name, offer, computed amount); the user's choices stay.
    void Clear() override;
    /// The computed amount in auto mode or while read-only, else the user's.
    int32_t Amount() const { return FAmountAutoMode || FAmountReadOnly ? FDefaultAmount : FUserAmount; }
    void SetUserAmount(int32_t AValue);
    /// On: the user amount follows the computed one.
    void SetAmountAutoMode(bool AValue);

    // The display name is the node's name (stored as FName).
    bool FActive = false;
    bool FVisible = false;
    bool FEnabled = true;
    int32_t FDefaultAmount = 0;
    bool FAmountReadOnly = true;
    int32_t FTag = 0;
    int32_t FUserAmount = 0;
    bool FAmountAutoMode = true;
};

using Tk40AUTextZubehoerRecMethod = std::function<void(TK40AUTextZubehoerRec* ARec)>;

/// The article numbers of the seven wall fixings whose texts the catalogue holds, in the order
/// of its items (Typ6055mitBand … Typ160130). Catalogue data of the product range: demo values
/// here, which the application data replace.
struct TK40AuTxtWandbefestigungNummern {
    QStringList Nummern{QStringLiteral("WB6055B"), QStringLiteral("WB6055"),  QStringLiteral("WB8070B"),
                        QStringLiteral("WB8070"),  QStringLiteral("WB110100"), QStringLiteral("WB110150"),
                        QStringLiteral("WB160130")};
    static TK40AuTxtWandbefestigungNummern& Current();
};

/// Turns a module's product into tender-text articles: the automatic ones, rebuilt from the
/// product when they are out of date, and the user's extra ones, which no recalculation touches.
/// Every article build clears the catalogue's one parameter object and lets the product fill it
/// immediately before the templates are expanded.
class TK40AusschrTextArtikelGrp : public nlib::TNLCustomNode, public Ik40AusschrTextArtikelGrp {
    NL_OBJECT(TK40AusschrTextArtikelGrp, nlib::TNLCustomNode)
public:
    explicit TK40AusschrTextArtikelGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TK40AusschrTextArtikelGrp() override;

    QString GetName() override { return QStringLiteral("Artikel"); }
    int32_t GetCount() const override { return 2; }
    nlib::TNLCustomNode* GetItem(int32_t AIndex) const override;
    /// Both validity flags off; the lists and accessories stay until the next Execute.
    void Clear() override;
    /// Names the two lists again after loading.
    void Setup() override;

    TK40AusschrTextArtikelList* AutoArtikelList() const { return FAutoArtikelList; }
    TK40AusschrTextArtikelList* ExtraArtikelList() const { return FExtraArtikelList; }
    bool ZubehoerValid() const { return FZubehoerValid; }
    bool AutoArtikelValid() const { return FAutoArtikelValid; }
    /// The nearest module above ("FindParentIntf=nil" without) and its product.
    Ik40Modul* Modul() const;
    Ik40Product* Product() const;

    // -- the accessories, in slot order
    /// The record of an accessory tag the product offers; none here and for a tag it does not.
    virtual TK40AUTextZubehoerRec* Zubehoer(int32_t ATag) const;
    /// An offered accessory's choice; false for another tag.
    bool GetZubehoerActive(int32_t ATag);
    /// Chooses an offered accessory; any choice makes the automatic list be worked out anew.
    void SetZubehoerActive(int32_t ATag, bool AValue);
    virtual int32_t GetZubehoerAmount(int32_t ATag);
    virtual void SetZubehoerAmount(int32_t ATag, int32_t AValue);
    virtual bool GetZubehoerAmountAutoMode(int32_t ATag);
    virtual void SetZubehoerAmountAutoMode(int32_t ATag, bool AValue);
    virtual void CalculateZubehoer();
    /// Empties the automatic list, takes the application's catalogue, clears its parameters,
    /// sets the mode sections and lets the product fill them. The variants add their articles.
    virtual void CalculateAutoArtikelList();
    virtual void IterateAUTextZubehoerRec(const Tk40AUTextZubehoerRecMethod& AMethod);

    /// Recomputes the accessories, then the automatic articles, each only when out of date.
    void Execute();
    /// The item's texts expanded with the parameters as they stand; both empty without item.
    void GetAuTxt(TAuTxtItem* AAuTxtItem, QString& AKurzText, QString& ALangText) const;
    TK40AusschrTextArtikel* AddArtikel(tdb40::TArtikelTyp AArtikelTyp, int32_t AAnzahl, const QString& ABezeichnung,
                                       const QString& AArtikelNr, double AGroesse,
                                       tdb40::Tk40AuTxtMengenEinheit AMengenEinheit, bool AReadOnly,
                                       const QString& AAuTxtLang, const QString& AAuTxtKurz, int32_t ATag);
    /// The automatic articles, then, when none stopped, the extra ones.
    bool IterateAusschrTextArtikel(const Tk40AusschrTextArtikelMethod& AMethod) override;
    /// The texts of a console part: the wall fixing by its article number, wall and standing
    /// consoles by their variant title "85" or "200"; any other part: empty texts.
    void GetKonsoleAuTxt(TAuTxtLanguage* ALanguage, TAuTxtParameter* AParameter, tdb40::TBauKonsole* AKonsole,
                         QString& ALangText, QString& AKurzText) const;

protected:
    TAusschreibungsText* TempAusschreibungsText() const { return FTempAusschreibungsText; }
    TAuTxtLanguage* TempAuTxtLanguage() const { return FTempAuTxtLanguage; }
    TAuTxtParameter* TempAuTxtParameter() const { return FTempAuTxtParameter; }

private:
    bool FZubehoerValid = false;
    bool FAutoArtikelValid = false;
    TK40AusschrTextArtikelList* FAutoArtikelList;
    TK40AusschrTextArtikelList* FExtraArtikelList;
    TAusschreibungsText* FTempAusschreibungsText = nullptr;
    TAuTxtLanguage* FTempAuTxtLanguage = nullptr;
    TAuTxtParameter* FTempAuTxtParameter = nullptr;
    std::unique_ptr<TAuTxtParameter> FOhneKatalogParameter;
};

void RegisterTypesOfTK40AusschrTextArtikelGrp();

} // namespace k40
