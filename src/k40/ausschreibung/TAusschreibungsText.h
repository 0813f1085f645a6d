/*
 * Keeps text templates in a tree of fixed shape and hands them out expanded. A caller goes from
 * the process's slot to the root, picks a language by identifier or getter, follows the typed
 * getters down to an item and reads its long or short text. The item then looks upwards for the
 * catalogue it stands in and expands its template with the parameter object found there, so the
 * parameters have to be filled before a text is read. The sets share one base that holds the
 * children in a list for walking by index, while each set also keeps typed pointers to the same
 * objects. Loading from a stream fills this ready-made tree and marks the root as loaded.
 */
#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/util/ProcessSlot.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace nlib {
class TNLBinReader;
}

namespace k40 {

// Pointers and references are enough for this header, so code that uses the parameter object's
// members has to include its definition itself.
class TAuTxtParameter;

/// The tender-text templates of the firm's range, per language, with the one parameter object every
/// expansion reads. Every class here has fixed children, made by its constructor in the order it
/// reports them and freed with it.

/// One text template: the long and the short form, expanded on read with the catalogue's
/// parameters.
class TAuTxtItem : public nlib::TNLNode {
    NL_OBJECT(TAuTxtItem, nlib::TNLNode)
public:
    // Without a catalogue above it an item can still store and return its raw templates, but
    // LangText and KurzText fail.
    explicit TAuTxtItem(nlib::TNLCustomNode* parent = nullptr);

    // Returns the raw template with its parameter names still in it; the finished text comes from
    // LangText.
    const QString& DefineLang() const { return FDefineLang; }
    // Expects a template, not a finished text: storing the result of LangText here would freeze
    // the current parameter values into it and lose the sections that were cut.
    void SetDefineLang(const QString& AValue);
    const QString& DefineKurz() const { return FDefineKurz; }
    void SetDefineKurz(const QString& AValue);
    /// The templates expanded with the parameters of the catalogue the item stands in
    /// (EAssertionFailed "FindParent=nil" outside one).
    QString LangText() const;
    QString KurzText() const;
    /// The long template becomes the parameter object's sample, the short one two sample lines.
    void CreateTestData();

private:
    // Holds the unexpanded form only. No expanded text is kept beside it, so there is nothing to
    // refresh when a parameter changes.
    QString FDefineLang;
    // Independent of the long template: KurzText expands this one and does not shorten the other.
    QString FDefineKurz;
};

/// The common part of the text sets: the children in their fixed order.
class TAuTxtCustomSet : public nlib::TNLCustomNode {
    NL_OBJECT(TAuTxtCustomSet, nlib::TNLCustomNode)
public:
    explicit TAuTxtCustomSet(nlib::TNLCustomNode* parent = nullptr);
    // Pointers obtained from GetItem or from the typed getters dangle once this has run, because
    // the children go with their set.
    ~TAuTxtCustomSet() override;

    // Counts the children taken in by Own, so the number is settled once the constructor has made
    // its last Own call. A set with eight children reports 8, and its indexes run from 0 to 7.
    int32_t GetCount() const override { return int32_t(FChildren.size()); }
    // Index 0 is the child that was passed to Own first. The result has the base type, so a
    // generic walk has to find out itself whether it met an item or a further set.
    nlib::TNLCustomNode* GetItem(int32_t AIndex) const override;

protected:
    /// Takes the child into the fixed list under its node name (none: its class's own name).
    template<class T> T* Own(T* AChild, const QString& AName = QString())
    {
        // The order of these calls is the order GetItem reports, so swapping two Own calls in a
        // constructor moves the children for everything that works by index.
        FChildren.push_back(AChild);
        // Skipping the empty name leaves the child to answer with its own name. Siblings of the
        // same class need a name passed in here, as nothing else would tell them apart.
        if (!AName.isEmpty())
            AChild->SetName(AName);
        // Handing the pointer back with its concrete type lets a constructor list a child and fill
        // the typed member in one statement.
        return AChild;
    }

private:
    // Points to the same objects as the typed members of the derived classes. A child added to a
    // set has to go through Own, or walks by index would miss it although its getter works.
    std::vector<nlib::TNLCustomNode*> FChildren;
};

// Has no GetName of its own: its parent holds two objects of this class, so each has to get its
// name from outside.
class TAuTxtHeizungsverteiler : public TAuTxtCustomSet {
    NL_OBJECT(TAuTxtHeizungsverteiler, TAuTxtCustomSet)
public:
    explicit TAuTxtHeizungsverteiler(nlib::TNLCustomNode* parent = nullptr);
    TAuTxtItem* Einkammer() const { return FEinkammer; }
    TAuTxtItem* Doppelkammer() const { return FDoppelkammer; }
    TAuTxtItem* DoppelkVorekA() const { return FDoppelkVorekA; }
    TAuTxtItem* DoppelkVorekB() const { return FDoppelkVorekB; }
    TAuTxtItem* TypQ() const { return FTypQ; }
    TAuTxtItem* TypQVorekA() const { return FTypQVorekA; }
    TAuTxtItem* TypQVorekB() const { return FTypQVorekB; }
    TAuTxtItem* Rundrohr() const { return FRundrohr; }

private:
    // These pointers have no initial value, here and in the other sets, so the constructor must
    // assign each one before a getter is used.
    TAuTxtItem* FEinkammer;
    TAuTxtItem* FDoppelkammer;
    TAuTxtItem* FDoppelkVorekA;
    TAuTxtItem* FDoppelkVorekB;
    TAuTxtItem* FTypQ;
    TAuTxtItem* FTypQVorekA;
    TAuTxtItem* FTypQVorekB;
    TAuTxtItem* FRundrohr;
};

// Both children are of the same class and offer the same eight getters, yet Stahl()->TypQ() and
// Edelstahl()->TypQ() are different items with templates of their own.
class TAuTxtWSHeizungsverteiler : public TAuTxtCustomSet {
    NL_OBJECT(TAuTxtWSHeizungsverteiler, TAuTxtCustomSet)
public:
    explicit TAuTxtWSHeizungsverteiler(nlib::TNLCustomNode* parent = nullptr);
    // The class answers with its own name, so a parent can take it through Own without passing
    // one. The method is not const, so asking for the name needs a non-const pointer.
    QString GetName() override;
    TAuTxtHeizungsverteiler* Stahl() const { return FStahl; }
    TAuTxtHeizungsverteiler* Edelstahl() const { return FEdelstahl; }

private:
    TAuTxtHeizungsverteiler* FStahl;
    TAuTxtHeizungsverteiler* FEdelstahl;
};

// Doppelkammer and TypQ also occur in TAuTxtHeizungsverteiler, but these are separate items: a
// template set here leaves those unchanged.
class TAuTxtKesselverteiler : public TAuTxtCustomSet {
    NL_OBJECT(TAuTxtKesselverteiler, TAuTxtCustomSet)
public:
    explicit TAuTxtKesselverteiler(nlib::TNLCustomNode* parent = nullptr);
    QString GetName() override;
    TAuTxtItem* MORVI() const { return FMORVI; }
    TAuTxtItem* Doppelkammer() const { return FDoppelkammer; }
    TAuTxtItem* Calvex() const { return FCalvex; }
    TAuTxtItem* TypQ() const { return FTypQ; }
    TAuTxtItem* FERNO() const { return FFERNO; }
    TAuTxtItem* FERNOF() const { return FFERNOF; }

private:
    TAuTxtItem* FMORVI;
    TAuTxtItem* FDoppelkammer;
    TAuTxtItem* FCalvex;
    TAuTxtItem* FTypQ;
    TAuTxtItem* FFERNO;
    TAuTxtItem* FFERNOF;
};

// Wraps a single item in a set, so that it hangs below the language like its neighbours. GetCount
// gives 1 and index 0 is the only valid one.
class TAuTxtLUNOX : public TAuTxtCustomSet {
    NL_OBJECT(TAuTxtLUNOX, TAuTxtCustomSet)
public:
    explicit TAuTxtLUNOX(nlib::TNLCustomNode* parent = nullptr);
    QString GetName() override;
    TAuTxtItem* Doppelkammer() const { return FDoppelkammer; }

private:
    TAuTxtItem* FDoppelkammer;
};

// Its items lie one level deeper than those of a set directly below the language, since
// TAuTxtSanitaerverteiler stands in between.
class TAuTxtSanEinkammer : public TAuTxtCustomSet {
    NL_OBJECT(TAuTxtSanEinkammer, TAuTxtCustomSet)
public:
    explicit TAuTxtSanEinkammer(nlib::TNLCustomNode* parent = nullptr);
    QString GetName() override;
    TAuTxtItem* EdelstahlFixAbst() const { return FEdelstahlFixAbst; }
    TAuTxtItem* EdelstahlVarAbst() const { return FEdelstahlVarAbst; }
    TAuTxtItem* Verzinkt() const { return FVerzinkt; }

private:
    TAuTxtItem* FEdelstahlFixAbst;
    TAuTxtItem* FEdelstahlVarAbst;
    TAuTxtItem* FVerzinkt;
};

// Edelstahl here is a single item, whereas Edelstahl in TAuTxtWSHeizungsverteiler is a whole set,
// so the getter's name alone does not tell what comes back.
class TAuTxtSanTypQ : public TAuTxtCustomSet {
    NL_OBJECT(TAuTxtSanTypQ, TAuTxtCustomSet)
public:
    explicit TAuTxtSanTypQ(nlib::TNLCustomNode* parent = nullptr);
    QString GetName() override;
    TAuTxtItem* Edelstahl() const { return FEdelstahl; }
    TAuTxtItem* Verzinkt() const { return FVerzinkt; }

private:
    TAuTxtItem* FEdelstahl;
    TAuTxtItem* FVerzinkt;
};

class TAuTxtSanRundrohr : public TAuTxtCustomSet {
    NL_OBJECT(TAuTxtSanRundrohr, TAuTxtCustomSet)
public:
    explicit TAuTxtSanRundrohr(nlib::TNLCustomNode* parent = nullptr);
    QString GetName() override;
    TAuTxtItem* Edelstahl() const { return FEdelstahl; }

private:
    TAuTxtItem* FEdelstahl;
};

// Has sets as children instead of items, so a walk over the items must descend until it meets a
// TAuTxtItem and cannot count on one depth. From the language, the item in TAuTxtLUNOX is two
// steps away, while the items below this set are three.
class TAuTxtSanitaerverteiler : public TAuTxtCustomSet {
    NL_OBJECT(TAuTxtSanitaerverteiler, TAuTxtCustomSet)
public:
    explicit TAuTxtSanitaerverteiler(nlib::TNLCustomNode* parent = nullptr);
    QString GetName() override;
    TAuTxtSanEinkammer* SanEinkammer() const { return FSanEinkammer; }
    TAuTxtSanTypQ* SanTypQ() const { return FSanTypQ; }
    TAuTxtSanRundrohr* SanRundrohr() const { return FSanRundrohr; }

private:
    TAuTxtSanEinkammer* FSanEinkammer;
    TAuTxtSanTypQ* FSanTypQ;
    TAuTxtSanRundrohr* FSanRundrohr;
};

// The getters go by pointer and not by name, so an item that came from a file with an older name
// is still reached through them. Setup is only about the names the items show.
class TAuTxtIsolierung : public TAuTxtCustomSet {
    NL_OBJECT(TAuTxtIsolierung, TAuTxtCustomSet)
public:
    explicit TAuTxtIsolierung(nlib::TNLCustomNode* parent = nullptr);
    QString GetName() override;
    /// Files with older item names show the current ones.
    void Setup() override;
    TAuTxtItem* PUStandardEnd() const { return FPUStandardEnd; }
    TAuTxtItem* PUStandardMitte() const { return FPUStandardMitte; }
    TAuTxtItem* PUKessel() const { return FPUKessel; }
    TAuTxtItem* PUFERNOEnd() const { return FPUFERNOEnd; }
    TAuTxtItem* PUFERNOMitte() const { return FPUFERNOMitte; }
    TAuTxtItem* PULUNOXEnd() const { return FPULUNOXEnd; }
    TAuTxtItem* PULUNOXMitte() const { return FPULUNOXMitte; }
    TAuTxtItem* PUshadeKessel() const { return FPUshadeKessel; }
    TAuTxtItem* PUshadeFERNOEnd() const { return FPUshadeFERNOEnd; }
    TAuTxtItem* PUshadeFERNOMitte() const { return FPUshadeFERNOMitte; }
    TAuTxtItem* MineralfaserEnd() const { return FMineralfaserEnd; }
    TAuTxtItem* MineralfaserMitte() const { return FMineralfaserMitte; }

private:
    TAuTxtItem* FPUStandardEnd;
    TAuTxtItem* FPUStandardMitte;
    // Stands alone, without the End and Mitte pair that PUStandard, PUFERNO and PULUNOX have; the
    // same goes for PUshadeKessel.
    TAuTxtItem* FPUKessel;
    TAuTxtItem* FPUFERNOEnd;
    TAuTxtItem* FPUFERNOMitte;
    TAuTxtItem* FPULUNOXEnd;
    TAuTxtItem* FPULUNOXMitte;
    TAuTxtItem* FPUshadeKessel;
    TAuTxtItem* FPUshadeFERNOEnd;
    TAuTxtItem* FPUshadeFERNOMitte;
    TAuTxtItem* FMineralfaserEnd;
    TAuTxtItem* FMineralfaserMitte;
};

// Forms a grid of two by two: Wandkonsole and Standkonsole, each as 85 and as 200. No method here
// maps a measured value to an item, so the caller has to choose the getter.
class TAuTxtKonsole : public TAuTxtCustomSet {
    NL_OBJECT(TAuTxtKonsole, TAuTxtCustomSet)
public:
    explicit TAuTxtKonsole(nlib::TNLCustomNode* parent = nullptr);
    QString GetName() override;
    TAuTxtItem* Wandkonsole85() const { return FWandkonsole85; }
    TAuTxtItem* Wandkonsole200() const { return FWandkonsole200; }
    TAuTxtItem* Standkonsole85() const { return FStandkonsole85; }
    TAuTxtItem* Standkonsole200() const { return FStandkonsole200; }

private:
    TAuTxtItem* FWandkonsole85;
    TAuTxtItem* FWandkonsole200;
    TAuTxtItem* FStandkonsole85;
    TAuTxtItem* FStandkonsole200;
};

// Only 6055 and 8070 have a second item for mitBand. For 110100, 110150 and 160130 there is one
// template each, so code that picks by band must treat these three separately.
class TAuTxtWandbefestigung : public TAuTxtCustomSet {
    NL_OBJECT(TAuTxtWandbefestigung, TAuTxtCustomSet)
public:
    explicit TAuTxtWandbefestigung(nlib::TNLCustomNode* parent = nullptr);
    QString GetName() override;
    TAuTxtItem* Typ6055mitBand() const { return FTyp6055mitBand; }
    TAuTxtItem* Typ6055() const { return FTyp6055; }
    TAuTxtItem* Typ8070mitBand() const { return FTyp8070mitBand; }
    TAuTxtItem* Typ8070() const { return FTyp8070; }
    TAuTxtItem* Typ110100() const { return FTyp110100; }
    TAuTxtItem* Typ110150() const { return FTyp110150; }
    TAuTxtItem* Typ160130() const { return FTyp160130; }

private:
    TAuTxtItem* FTyp6055mitBand;
    TAuTxtItem* FTyp6055;
    TAuTxtItem* FTyp8070mitBand;
    TAuTxtItem* FTyp8070;
    TAuTxtItem* FTyp110100;
    TAuTxtItem* FTyp110150;
    TAuTxtItem* FTyp160130;
};

class TAuTxtZubehoer : public TAuTxtCustomSet {
    NL_OBJECT(TAuTxtZubehoer, TAuTxtCustomSet)
public:
    explicit TAuTxtZubehoer(nlib::TNLCustomNode* parent = nullptr);
    QString GetName() override;
    TAuTxtItem* Lufttopf() const { return FLufttopf; }
    TAuTxtItem* Bezeichnungsschild() const { return FBezeichnungsschild; }
    TAuTxtItem* Entleerrinne() const { return FEntleerrinne; }
    TAuTxtItem* HalterungEntlRinne() const { return FHalterungEntlRinne; }
    // RedStueck and RedStueck2inch are two items with separate templates, so a change to one
    // wording has to be made in the other as well if both are to match.
    TAuTxtItem* RedStueck() const { return FRedStueck; }
    TAuTxtItem* RedStueck2inch() const { return FRedStueck2inch; }
    TAuTxtItem* FERNOFlanschStutzen() const { return FFERNOFlanschStutzen; }
    TAuTxtItem* Stopfen() const { return FStopfen; }
    TAuTxtItem* Reduktionsnippel() const { return FReduktionsnippel; }

private:
    TAuTxtItem* FLufttopf;
    TAuTxtItem* FBezeichnungsschild;
    TAuTxtItem* FEntleerrinne;
    TAuTxtItem* FHalterungEntlRinne;
    TAuTxtItem* FRedStueck;
    TAuTxtItem* FRedStueck2inch;
    TAuTxtItem* FFERNOFlanschStutzen;
    TAuTxtItem* FStopfen;
    TAuTxtItem* FReduktionsnippel;
};

// Vierkant and Rund each have a twin MitReinigung, but HYS6080 has none, so a choice by cleaning
// variant needs a case for it.
class TAuTxtHydraulischeWeiche : public TAuTxtCustomSet {
    NL_OBJECT(TAuTxtHydraulischeWeiche, TAuTxtCustomSet)
public:
    explicit TAuTxtHydraulischeWeiche(nlib::TNLCustomNode* parent = nullptr);
    QString GetName() override;
    TAuTxtItem* HYS6080() const { return FHYS6080; }
    TAuTxtItem* HYSVierkant() const { return FHYSVierkant; }
    TAuTxtItem* HYSVierkantMitReinigung() const { return FHYSVierkantMitReinigung; }
    TAuTxtItem* HYSRund() const { return FHYSRund; }
    TAuTxtItem* HYSRundMitReinigung() const { return FHYSRundMitReinigung; }

private:
    TAuTxtItem* FHYS6080;
    TAuTxtItem* FHYSVierkant;
    TAuTxtItem* FHYSVierkantMitReinigung;
    TAuTxtItem* FHYSRund;
    TAuTxtItem* FHYSRundMitReinigung;
};

// Does not match TAuTxtHydraulischeWeiche item by item: Vierkant comes as PU and MF, Rund as MF
// only, and the MitReinigung variants have no counterpart here. Code must not carry an index from
// one set over to the other.
class TAuTxtHYSIsolierung : public TAuTxtCustomSet {
    NL_OBJECT(TAuTxtHYSIsolierung, TAuTxtCustomSet)
public:
    explicit TAuTxtHYSIsolierung(nlib::TNLCustomNode* parent = nullptr);
    QString GetName() override;
    TAuTxtItem* KleinPU() const { return FKleinPU; }
    TAuTxtItem* KleinPUshade() const { return FKleinPUshade; }
    TAuTxtItem* VierkantPU() const { return FVierkantPU; }
    TAuTxtItem* VierkantMF() const { return FVierkantMF; }
    TAuTxtItem* RundMF() const { return FRundMF; }

private:
    TAuTxtItem* FKleinPU;
    TAuTxtItem* FKleinPUshade;
    TAuTxtItem* FVierkantPU;
    TAuTxtItem* FVierkantMF;
    TAuTxtItem* FRundMF;
};

// Hangs directly below the language beside TAuTxtHydraulischeWeiche, so a walk over that set does
// not reach these items.
class TAuTxtHYSZubehoer : public TAuTxtCustomSet {
    NL_OBJECT(TAuTxtHYSZubehoer, TAuTxtCustomSet)
public:
    explicit TAuTxtHYSZubehoer(nlib::TNLCustomNode* parent = nullptr);
    QString GetName() override;
    TAuTxtItem* EntlueftungsSet() const { return FEntlueftungsSet; }
    TAuTxtItem* Magnetitabscheider() const { return FMagnetitabscheider; }

private:
    TAuTxtItem* FEntlueftungsSet;
    TAuTxtItem* FMagnetitabscheider;
};

/// The texts of one language: eleven sets. Its name is the language's own name for itself.
class TAuTxtLanguage : public TAuTxtCustomSet {
    NL_OBJECT(TAuTxtLanguage, TAuTxtCustomSet)
public:
    explicit TAuTxtLanguage(nlib::TNLCustomNode* parent = nullptr);

    uint16_t PrimaryLanguage() const { return FPrimaryLanguage; }
    uint16_t SubLanguage() const { return FSubLanguage; }
    // Takes both parts at once because the identifier needs both: 9 and 2 give 2 * 1024 + 9 =
    // 2057.
    void SetLanguage(uint16_t APrimary, uint16_t ASub);
    /// The language identifier: sub-language x 1024 + primary language (German 1031, English 2057).
    int32_t LangID() const { return int32_t(FSubLanguage) * 1024 + int32_t(FPrimaryLanguage); }
    QString GetName() override;

    TAuTxtWSHeizungsverteiler* WSHeizungsverteiler() const { return FWSHeizungsverteiler; }
    TAuTxtKesselverteiler* Kesselverteiler() const { return FKesselverteiler; }
    TAuTxtLUNOX* LUNOX() const { return FLUNOX; }
    TAuTxtSanitaerverteiler* Sanitaerverteiler() const { return FSanitaerverteiler; }
    TAuTxtIsolierung* Isolierung() const { return FIsolierung; }
    TAuTxtKonsole* Konsole() const { return FKonsole; }
    TAuTxtWandbefestigung* Wandbefestigung() const { return FWandbefestigung; }
    TAuTxtZubehoer* Zubehoer() const { return FZubehoer; }
    TAuTxtHydraulischeWeiche* HydraulischeWeiche() const { return FHydraulischeWeiche; }
    TAuTxtHYSIsolierung* HYSIsolierung() const { return FHYSIsolierung; }
    TAuTxtHYSZubehoer* HYSZubehoer() const { return FHYSZubehoer; }

private:
    // Must stay below 1024 for the identifier to be unambiguous, since the sub-language counts in
    // steps of 1024. From 1031 the remainder 7 is the primary language and the quotient 1 the
    // sub-language.
    uint16_t FPrimaryLanguage = 0;
    // Must stay below 64 for the lookup by identifier to succeed: 64 * 1024 is 65536, which no
    // longer fits into the 16 bits compared there.
    uint16_t FSubLanguage = 0;
    // A further set needs a pointer, a getter and an Own call in the constructor. Both languages
    // gain it together, as they are objects of this one class.
    TAuTxtWSHeizungsverteiler* FWSHeizungsverteiler;
    TAuTxtKesselverteiler* FKesselverteiler;
    TAuTxtLUNOX* FLUNOX;
    TAuTxtSanitaerverteiler* FSanitaerverteiler;
    TAuTxtIsolierung* FIsolierung;
    TAuTxtKonsole* FKonsole;
    TAuTxtWandbefestigung* FWandbefestigung;
    TAuTxtZubehoer* FZubehoer;
    TAuTxtHydraulischeWeiche* FHydraulischeWeiche;
    TAuTxtHYSIsolierung* FHYSIsolierung;
    TAuTxtHYSZubehoer* FHYSZubehoer;
};

/// German (7, 1) and English (9, 2), in this order.
class TAuTxtLanguageList : public TAuTxtCustomSet {
    NL_OBJECT(TAuTxtLanguageList, TAuTxtCustomSet)
public:
    explicit TAuTxtLanguageList(nlib::TNLCustomNode* parent = nullptr);

    // Reaches the language without a search, so there is no missing result to check for, unlike
    // with GetAuTxtLanguage.
    TAuTxtLanguage* De() const { return FDe; }
    TAuTxtLanguage* En() const { return FEn; }
    /// The first language whose identifier equals the low 16 bits of ALangID; none otherwise.
    TAuTxtLanguage* GetAuTxtLanguage(int32_t ALangID) const;

private:
    // Found for 1031 and also for 66567, because 66567 - 65536 = 1031 and the bits above the low
    // 16 are ignored.
    TAuTxtLanguage* FDe;
    // Found for 2057 only as a full identifier: 1033, which is 1 * 1024 + 9, shares the primary
    // language 9 but yields no language. Callers need a fallback for such values.
    TAuTxtLanguage* FEn;
};

/// The catalogue root: the languages and the parameter object.
class TAusschreibungsText : public TAuTxtCustomSet {
    NL_OBJECT(TAusschreibungsText, TAuTxtCustomSet)
public:
    explicit TAusschreibungsText(nlib::TNLCustomNode* parent = nullptr);

    TAuTxtLanguageList* LanguageList() const { return FLanguageList; }
    // Both languages and their items read this one object, so its values have to belong to the
    // text wanted next. Filling it for a second article before the first one's texts are read
    // changes those texts too.
    TAuTxtParameter* Parameter() const { return FParameter; }
    /// ERP text mode; nothing in this program sets it.
    bool ERPMode() const { return FERPMode; }

    bool GetSectionValue(int32_t AIndex) const;
    QString GetParamValue(int32_t AIndex) const;
    /// Every item below the language list gets the sample texts.
    void CreateTestData();

    /// Set by the object stream once a stored catalogue root was read into this object (not by a
    /// root of another class that the reader let fill it).
    bool LoadedAsCatalogue() const { return FLoadedAsCatalogue; }
    // Runs after the data has been read, so code that asks LoadedAsCatalogue must do so when
    // loading is finished.
    void RTTI_PostLoad(nlib::TNLBinReader& reader);

private:
    TAuTxtLanguageList* FLanguageList;
    TAuTxtParameter* FParameter;
    bool FERPMode = false;
    // Stays false in a catalogue that was merely constructed. Such a catalogue already has its
    // full set of children, so the shape of the tree cannot show whether anything was loaded.
    bool FLoadedAsCatalogue = false;
};

/// A template expanded with the parameters: sections kept or cut, parameter names replaced, wrapped
/// to lines of at most 40 characters.
QString ExpandAuTxt(const QString& ATemplate, const TAuTxtParameter& AParameter);

/// The process's catalogue, filled by the application data at start-up; tests install theirs
/// through a ScopedSlot.
nlib::ProcessSlot<TAusschreibungsText*>& AusschreibungsTextSlot();
/// The catalogue of the process; none before it is installed.
TAusschreibungsText* AusschreibungsText();

void RegisterTypesOfTAusschreibungsText();

} // namespace k40
