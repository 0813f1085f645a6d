/*
 * Builds the tender-text articles of a module's product and keeps them until something invalidates
 * them. Execute drives the work: accessories first, then the automatic list, with one validity
 * flag per stage. The list build here prepares the catalogue, the language and the parameter
 * object; a derived group calls it first and then appends articles through AddArtikel. Template
 * texts are expanded from that shared parameter object, so values have to be set before GetAuTxt
 * is called. The accessory methods here are neutral defaults that a derived group replaces, mainly
 * by overriding Zubehoer.
 */
#include "k40/ausschreibung/TK40AusschrTextArtikelGrp.h"

#include "k40/ausschreibung/TAuTxtParameter.h"
#include "k40/ausschreibung/TAusschreibungsText.h"
#include "k40/intf/Ik40Modul.h"
#include "k40/intf/Ik40Product.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/util/Format.h"
#include "tdb40/bauteil/TDB40BauteilKonsole.h"
#include "tdb40/bauteil/TDB40BauteilKonsoleArt.h"

using namespace nlib;
using namespace tdb40;
using namespace Qt::StringLiterals;

namespace k40 {

namespace {
// The kGrpSec values go to SetSectionValue and the kGrpPar values to SetParamValue. The article
// number 1 equals kHYSParArtikelnr in the HYS group, so both write the same parameter and the
// later write wins.
enum : int32_t {
    kGrpSecKORplanMode = 120,
    kGrpSecAutoTxtMode = 121,
    kGrpParArtikelnr = 1,
    kGrpParKonsoleAusladung = 301,
    kGrpParKonsoleMinHoehe = 302,
    kGrpParKonsoleMaxHoehe = 303,
};
} // namespace

// -- accessory record

TK40AUTextZubehoerRec::TK40AUTextZubehoerRec(TNLCustomNode* parent) : TNLNode(parent) {}

// Clear leaves the user's side alone, so the choice, the user amount and the auto mode are reset
// here by hand.
void TK40AUTextZubehoerRec::Init(int32_t ATag)
{
    Clear();
    FTag = ATag;
    FActive = false;
    FUserAmount = 0;
    FAmountAutoMode = true;
}

// FActive, FTag, FUserAmount and FAmountAutoMode are deliberately not reset, which lets a
// recalculation call this first. With FAmountReadOnly back at true, Amount() yields 0 until a new
// default amount is set.
void TK40AUTextZubehoerRec::Clear()
{
    SetName(QString());
    FVisible = false;
    FEnabled = true;
    FDefaultAmount = 0;
    FAmountReadOnly = true;
}

// Ends auto mode, yet a read-only record still shows the computed amount: with a default of 4,
// setting 6 leaves Amount() at 4 until FAmountReadOnly is false.
void TK40AUTextZubehoerRec::SetUserAmount(int32_t AValue)
{
    FUserAmount = AValue;
    FAmountAutoMode = false;
}

void TK40AUTextZubehoerRec::SetAmountAutoMode(bool AValue)
{
    FAmountAutoMode = AValue;
    // Copied once, at the moment of switching on. With a default of 4 and a user amount of 6,
    // switching auto mode on and off again leaves a user amount of 4.
    if (AValue)
        FUserAmount = FDefaultAmount;
}

TK40AuTxtWandbefestigungNummern& TK40AuTxtWandbefestigungNummern::Current()
{
    // Created on the first call and shared by all groups. The reference is writable, so a replaced
    // Nummern list takes effect at the next console lookup.
    static TK40AuTxtWandbefestigungNummern nummern;
    return nummern;
}

// -- group

TK40AusschrTextArtikelGrp::TK40AusschrTextArtikelGrp(TNLCustomNode* parent)
    : TNLCustomNode(parent), FAutoArtikelList(new TK40AusschrTextArtikelList(this)),
      FExtraArtikelList(new TK40AusschrTextArtikelList(this))
{
    FAutoArtikelList->SetName(u"Artikelliste"_s);
    FExtraArtikelList->SetName(u"Zusatz Artikelliste"_s);
}

TK40AusschrTextArtikelGrp::~TK40AusschrTextArtikelGrp()
{
    // The group owns both lists. Nulling each pointer means GetItem returns null, not a dangling
    // pointer, should it be called while the other list is being destroyed.
    delete FAutoArtikelList;
    FAutoArtikelList = nullptr;
    delete FExtraArtikelList;
    FExtraArtikelList = nullptr;
}

// The indices must agree with GetCount, which reports 2, and follow the order in which the
// articles are iterated.
TNLCustomNode* TK40AusschrTextArtikelGrp::GetItem(int32_t AIndex) const
{
    switch (AIndex) {
    case 0:
        return FAutoArtikelList;
    case 1:
        return FExtraArtikelList;
    default:
        return nullptr;
    }
}

void TK40AusschrTextArtikelGrp::Clear()
{
    FZubehoerValid = false;
    FAutoArtikelValid = false;
}

void TK40AusschrTextArtikelGrp::Setup()
{
    TNLCustomNode::Setup();
    FAutoArtikelList->SetName(u"Artikelliste"_s);
    FExtraArtikelList->SetName(u"Zusatz Artikelliste"_s);
}

Ik40Modul* TK40AusschrTextArtikelGrp::Modul() const { return FindParentIntf<Ik40Modul>(); }

// The module is used without a null check, so the group must hang below an Ik40Modul before this
// is called.
Ik40Product* TK40AusschrTextArtikelGrp::Product() const { return Modul()->GetProductIntf(); }

// GetZubehoerActive and SetZubehoerActive reach their record through this virtual method, so a
// derived group gets both working by overriding it alone.
TK40AUTextZubehoerRec* TK40AusschrTextArtikelGrp::Zubehoer(int32_t) const { return nullptr; }

bool TK40AusschrTextArtikelGrp::GetZubehoerActive(int32_t ATag)
{
    TK40AUTextZubehoerRec* rec = Zubehoer(ATag);
    return rec && rec->FActive;
}

void TK40AusschrTextArtikelGrp::SetZubehoerActive(int32_t ATag, bool AValue)
{
    // Done even for a tag without a record. FZubehoerValid stays as it is, so the next Execute
    // rebuilds the articles without recalculating the accessories.
    FAutoArtikelValid = false;
    if (TK40AUTextZubehoerRec* rec = Zubehoer(ATag))
        rec->FActive = AValue;
}
int32_t TK40AusschrTextArtikelGrp::GetZubehoerAmount(int32_t) { return -1; }
// The amount is dropped here, but the automatic list still counts as out of date afterwards.
void TK40AusschrTextArtikelGrp::SetZubehoerAmount(int32_t, int32_t) { FAutoArtikelValid = false; }
bool TK40AusschrTextArtikelGrp::GetZubehoerAmountAutoMode(int32_t) { return true; }
void TK40AusschrTextArtikelGrp::SetZubehoerAmountAutoMode(int32_t, bool) { FAutoArtikelValid = false; }
void TK40AusschrTextArtikelGrp::CalculateZubehoer() {}
void TK40AusschrTextArtikelGrp::IterateAUTextZubehoerRec(const Tk40AUTextZubehoerRecMethod&) {}

void TK40AusschrTextArtikelGrp::CalculateAutoArtikelList()
{
    // The old articles are destroyed here, so pointers obtained from an earlier AddArtikel must
    // not be kept across a rebuild.
    FAutoArtikelList->DeleteAll();
    FTempAusschreibungsText = AusschreibungsText();
    // Without a catalogue the articles are built all the same, with empty texts: the product's
    // values go into a parameter object of the group's own that no template reads.
    FTempAuTxtLanguage =
        FTempAusschreibungsText ? FTempAusschreibungsText->LanguageList()->GetAuTxtLanguage(1031) : nullptr;
    if (FTempAusschreibungsText) {
        FTempAuTxtParameter = FTempAusschreibungsText->Parameter();
    } else {
        // Created at the first build without a catalogue and reused by later ones. Either way the
        // code below has a parameter object to fill and needs no case of its own.
        if (!FOhneKatalogParameter)
            FOhneKatalogParameter = std::make_unique<TAuTxtParameter>();
        FTempAuTxtParameter = FOhneKatalogParameter.get();
    }
    // The object outlives a build, so values of the previous product or article would otherwise
    // show up in the new texts. It has to precede the section and product values below.
    FTempAuTxtParameter->Clear();
    const bool erp = FTempAusschreibungsText && FTempAusschreibungsText->ERPMode();
    // Exactly one of the two sections is on. Without a catalogue erp is false, which selects the
    // KORplan section.
    FTempAuTxtParameter->SetSectionValue(kGrpSecKORplanMode, !erp);
    FTempAuTxtParameter->SetSectionValue(kGrpSecAutoTxtMode, erp);
    if (Ik40Product* product = Product())
        product->SetAuTxtParameter(FTempAuTxtParameter, erp);
}

void TK40AusschrTextArtikelGrp::Execute()
{
    // Accessories come first because a derived article build may rely on their records. After
    // Clear both stages run, after SetZubehoerActive just the second. Each flag is set after its
    // calculation, so an exception leaves that stage out of date.
    if (!FZubehoerValid) {
        CalculateZubehoer();
        FZubehoerValid = true;
    }
    if (!FAutoArtikelValid) {
        CalculateAutoArtikelList();
        FAutoArtikelValid = true;
    }
}

void TK40AusschrTextArtikelGrp::GetAuTxt(TAuTxtItem* AAuTxtItem, QString& AKurzText, QString& ALangText) const
{
    // Emptied before the null check because callers reuse the same two strings for several
    // articles; otherwise the previous article's texts would be carried over.
    AKurzText.clear();
    ALangText.clear();
    if (!AAuTxtItem)
        return;
    AKurzText = AAuTxtItem->KurzText();
    ALangText = AAuTxtItem->LangText();
}

TK40AusschrTextArtikel* TK40AusschrTextArtikelGrp::AddArtikel(TArtikelTyp AArtikelTyp, int32_t AAnzahl,
                                                             const QString& ABezeichnung, const QString& AArtikelNr,
                                                             double AGroesse, Tk40AuTxtMengenEinheit AMengenEinheit,
                                                             bool AReadOnly, const QString& AAuTxtLang,
                                                             const QString& AAuTxtKurz, int32_t ATag)
{
    // Articles added here land in the automatic list and are gone at the next
    // CalculateAutoArtikelList.
    return FAutoArtikelList->AddArtikel(AArtikelTyp, AAnzahl, ABezeichnung, AArtikelNr, AGroesse, AMengenEinheit, AReadOnly,
                                        AAuTxtLang, AAuTxtKurz, ATag);
}

bool TK40AusschrTextArtikelGrp::IterateAusschrTextArtikel(const Tk40AusschrTextArtikelMethod& AMethod)
{
    return FAutoArtikelList->IterateAusschrTextArtikel(AMethod) && FExtraArtikelList->IterateAusschrTextArtikel(AMethod);
}

// Sets the parameters for the part's type, picks the matching catalogue item and expands it last.
// Without a language or a match the item stays null and both texts end up empty, though the
// parameters are set all the same.
void TK40AusschrTextArtikelGrp::GetKonsoleAuTxt(TAuTxtLanguage* ALanguage, TAuTxtParameter* AParameter,
                                                TBauKonsole* AKonsole, QString& ALangText, QString& AKurzText) const
{
    ALangText.clear();
    AKurzText.clear();
    if (!AKonsole || !AParameter)
        return;
    AParameter->SetParamValue(kGrpParArtikelnr, AKonsole->ArtikelNr());
    TAuTxtItem* item = nullptr;
    if (auto* wand = dynamic_cast<TBauWandbefestigung*>(AKonsole)) {
        AParameter->SetParamValue(kGrpParKonsoleAusladung, Format(u"%.0f mm", {wand->Ausladung()}));
        // The position in Nummern selects the item: "WB8070B" is at index 2 and gives
        // Typ8070mitBand. An unknown number yields -1 and therefore no text.
        const qsizetype i = TK40AuTxtWandbefestigungNummern::Current().Nummern.indexOf(AKonsole->ArtikelNr());
        if (ALanguage && i >= 0) {
            TAuTxtWandbefestigung* set = ALanguage->Wandbefestigung();
            // This order must match Nummern entry for entry; moving one without the other assigns
            // texts to the wrong fixing.
            TAuTxtItem* const items[] = {set->Typ6055mitBand(), set->Typ6055(),    set->Typ8070mitBand(), set->Typ8070(),
                                         set->Typ110100(),      set->Typ110150(), set->Typ160130()};
            // Nummern can be replaced at run time and may then hold more entries than there are
            // items.
            if (i < qsizetype(std::size(items)))
                item = items[i];
        }
    } else if (auto* wandKonsole = dynamic_cast<TBauWandKonsole*>(AKonsole)) {
        AParameter->SetParamValue(kGrpParKonsoleAusladung, Format(u"%.0f mm", {wandKonsole->Ausladung()}));
        // Surrounding blanks are ignored, but the rest must match exactly: " 85 " is found, "85
        // mm" is not.
        const QString titel = AKonsole->VarTitle().trimmed();
        if (ALanguage && titel == u"85")
            item = ALanguage->Konsole()->Wandkonsole85();
        else if (ALanguage && titel == u"200")
            item = ALanguage->Konsole()->Wandkonsole200();
    } else if (auto* stand = dynamic_cast<TBauStandKonsole*>(AKonsole)) {
        AParameter->SetParamValue(kGrpParKonsoleMinHoehe, Format(u"%.0f mm", {stand->MinHoehe()}));
        AParameter->SetParamValue(kGrpParKonsoleMaxHoehe, Format(u"%.0f mm", {stand->MaxHoehe()}));
        const QString titel = AKonsole->VarTitle().trimmed();
        if (ALanguage && titel == u"85")
            item = ALanguage->Konsole()->Standkonsole85();
        else if (ALanguage && titel == u"200")
            item = ALanguage->Konsole()->Standkonsole200();
    }
    // GetAuTxt takes the short text first, the reverse of this method's own parameter order.
    GetAuTxt(item, AKurzText, ALangText);
}

} // namespace k40

namespace k40 {

NL_REGISTER_CLASS(TK40AUTextZubehoerRec, "K40.Ausschreibung.ArtikelGrp")
{
    using C = TK40AUTextZubehoerRec;
    c.Field(u"FActive", &C::FActive).IO();
    c.Field(u"FVisible", &C::FVisible).IO();
    c.Field(u"FEnabled", &C::FEnabled).IO();
    c.Field(u"FDefaultAmount", &C::FDefaultAmount).IO();
    c.Field(u"FAmountReadOnly", &C::FAmountReadOnly).IO();
    c.Field(u"FTag", &C::FTag).IO();
    c.Field(u"FUserAmount", &C::FUserAmount).IO();
    c.Field(u"FAmountAutoMode", &C::FAmountAutoMode).IO();
}

// The FTemp pointers are not registered, since each CalculateAutoArtikelList sets them anew.
NL_REGISTER_CLASS(TK40AusschrTextArtikelGrp, "K40.Ausschreibung.ArtikelGrp")
{
    using C = TK40AusschrTextArtikelGrp;
    c.Field(u"FZubehoerValid", &C::FZubehoerValid).IO();
    c.Field(u"FAutoArtikelValid", &C::FAutoArtikelValid).IO();
    c.Field(u"FAutoArtikelList", &C::FAutoArtikelList).IO();
    c.Field(u"FExtraArtikelList", &C::FExtraArtikelList).IO();
    c.Property(u"AutoArtikelList", &C::AutoArtikelList);
    c.Property(u"ExtraArtikelList", &C::ExtraArtikelList);
}

void RegisterTypesOfTK40AusschrTextArtikelGrp()
{
    TypeOf<TK40AUTextZubehoerRec>();
    TypeOf<TK40AusschrTextArtikelGrp>();
}

} // namespace k40
