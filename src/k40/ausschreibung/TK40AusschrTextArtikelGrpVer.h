#pragma once

#include "k40/ausschreibung/TK40AusschrTextArtikelGrp.h"

#include <utility>
#include <vector>

namespace tdb40 {
class TBauFERNORedStueck;
class TBauFernoFlanschStutzen;
class TBauLufttopf;
} // namespace tdb40

namespace k40 {

class Ik40Verteiler;
class Tk40Verteiler;

/// The fixed article numbers of the FERNO plug and reduction nipple. Catalogue data of the
/// product range: demo values here, which the application data replace.
struct TK40AuTxtFernoNummern {
    QString Stopfen = QStringLiteral("FS112");
    QString Reduktionsnippel = QStringLiteral("FRN11212");
    static TK40AuTxtFernoNummern& Current();
};

/// The tender-text article group of a distributor module: the distributor's own article, then
/// the accessories the user chose among those the distributor offers.
class TK40AusschrTextArtikelGrpVer : public TK40AusschrTextArtikelGrp {
    NL_OBJECT(TK40AusschrTextArtikelGrpVer, TK40AusschrTextArtikelGrp)
public:
    enum : int32_t {
        kKonsole = 101,
        kIsolierung = 102,
        kEntleerrinne = 103,
        kBezSchilder = 104,
        kLufttoepfe = 105,
        kRedStuecke = 106,
        kFernoFlansch = 107,
        kStopfen = 108,
        kReduktionsnippel = 109,
    };

    explicit TK40AusschrTextArtikelGrpVer(nlib::TNLCustomNode* parent = nullptr);
    ~TK40AusschrTextArtikelGrpVer() override;

    /// The module's product as a distributor; none for another product.
    Tk40Verteiler* Verteiler() const;
    /// The record of the tag (101 to 109); none for another.
    TK40AUTextZubehoerRec* Zubehoer(int32_t ATag) const override;
    bool IsFerno() const { return FIsFerno; }
    bool IsFerno160() const { return FIsFerno160; }

    int32_t GetZubehoerAmount(int32_t ATag) override;
    void SetZubehoerAmount(int32_t ATag, int32_t AValue) override;
    bool GetZubehoerAmountAutoMode(int32_t ATag) override;
    void SetZubehoerAmountAutoMode(int32_t ATag, bool AValue) override;
    void CalculateZubehoer() override;
    void CalculateAutoArtikelList() override;
    void IterateAUTextZubehoerRec(const Tk40AUTextZubehoerRecMethod& AMethod) override;

    /// The console amount: the places in whole lots of the part's article (lot sizes above 1),
    /// twice that for double consoles.
    static int32_t KonsolenAnzahl(int32_t AIstAnzahl, int32_t ALosgroesse, bool ADoppelkonsole);

private:
    /// The build-up air pots below the distributor's primary nozzles, nozzle by nozzle in
    /// section and list order: the nozzle's size value and its number of air pots.
    std::vector<std::pair<int32_t, int32_t>> LufttopfStutzen() const;
    /// Whether some build-up element of the distributor's columns is an air pot.
    bool HatLufttopf() const;
    /// The FERNO reducer pieces and flange connection pieces on the end pieces of the
    /// distributor's nozzles, in section and list order; each nozzle without one gives none.
    std::vector<tdb40::TBauFERNORedStueck*> RedStuecke() const;
    std::vector<tdb40::TBauFernoFlanschStutzen*> FernoFlanschStutzen() const;
    /// The amount-carrying records: name plates, reducer pieces and plugs.
    TK40AUTextZubehoerRec* MengenZubehoer(int32_t ATag) const;
    /// The air pot parts with their counts, in the order the parts were first found.
    std::vector<std::pair<tdb40::TBauLufttopf*, int32_t>> Lufttoepfe() const;

    bool FIsFerno = false;
    bool FIsFerno160 = false;
    TK40AUTextZubehoerRec* FKonsoleZubehoer;
    TK40AUTextZubehoerRec* FIsolierungZubehoer;
    TK40AUTextZubehoerRec* FEntleerrinneZubehoer;
    TK40AUTextZubehoerRec* FBezSchilderZubehoer;
    TK40AUTextZubehoerRec* FLufttoepfeZubehoer;
    TK40AUTextZubehoerRec* FRedStueckeZubehoer;
    TK40AUTextZubehoerRec* FFernoFlanschZubehoer;
    TK40AUTextZubehoerRec* FStopfenZubehoer;
    TK40AUTextZubehoerRec* FReduktionsnippelZubehoer;
};

void RegisterTypesOfTK40AusschrTextArtikelGrpVer();

} // namespace k40
