#pragma once

#include "k40/ausschreibung/TK40AusschrTextArtikelGrp.h"

namespace tdb40 {
class TArtikelDef;
class TBauKonsole;
} // namespace tdb40

namespace k40 {

class Tk40HYS;

/// The tender-text article group of a separator module: the separator's own article, then the
/// accessories the user chose among those the separator offers (the small separator's consoles
/// and its venting and drain set, the insulation, the magnetite separator of the kinds with a
/// cleaning opening). The amounts follow the separator: none can be set by the user.
class TK40AusschrTextArtikelGrpHYS : public TK40AusschrTextArtikelGrp {
    NL_OBJECT(TK40AusschrTextArtikelGrpHYS, TK40AusschrTextArtikelGrp)
public:
    enum : int32_t {
        kKonsole = 201,
        kIsolierung = 202,
        kMagnetabscheider = 203,
        kEntlueftungsSet = 204,
    };

    explicit TK40AusschrTextArtikelGrpHYS(nlib::TNLCustomNode* parent = nullptr);
    ~TK40AusschrTextArtikelGrpHYS() override;

    /// The module's product as a separator; none for another product.
    Tk40HYS* HYS() const;
    /// The record of the tag (201 to 204); none for another.
    TK40AUTextZubehoerRec* Zubehoer(int32_t ATag) const override;

    void CalculateZubehoer() override;
    void CalculateAutoArtikelList() override;
    /// The offered records: consoles, insulation, magnetite separator, venting set.
    void IterateAUTextZubehoerRec(const Tk40AUTextZubehoerRecMethod& AMethod) override;

private:
    /// The console part of the small separator's console group; none for the other kinds.
    tdb40::TBauKonsole* KleinKonsole() const;
    /// The magnetite separator of a definition with a cleaning opening; none otherwise.
    tdb40::TArtikelDef* MagnetabscheiderDef() const;
    /// The venting and drain set of a small definition; none otherwise.
    tdb40::TArtikelDef* EntlueftungsSetDef() const;

    TK40AUTextZubehoerRec* FIsolierungZubehoer;
    TK40AUTextZubehoerRec* FKonsoleZubehoer;
    TK40AUTextZubehoerRec* FEntlueftungsSet;
    TK40AUTextZubehoerRec* FMagnetabscheider;
};

void RegisterTypesOfTK40AusschrTextArtikelGrpHYS();

} // namespace k40
