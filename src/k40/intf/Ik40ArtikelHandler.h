#pragma once

#include "nlib/core/RttiDecl.h"
#include "nlib/math/TSIValue.h"

#include <QString>

#include <cstdint>

// The receiver of the material articles of a module and the two interfaces through which
// model nodes and calculation actions hand their articles to it (unit K40.Ausgabe.Material.Types).

namespace nlib {
class TNLActionSuperValue;
}

namespace tdb40 {
class TBauCustomRohr;
class TTDBBauteil;
} // namespace tdb40

namespace k40 {

class Tk40Artikel;

/// Which kind of model part an article came from; part of an article's identity in every
/// list. Stored as its ordinal: never reorder.
enum class Tk40ArtikelKind : uint8_t { None, Kammer, Zwischenrohr, Huelse, Sattel, DoppelSattel, Sonderkonsole, SKEntkopplung };
NL_DECLARE_TYPE(Tk40ArtikelKind)

/// Receives the articles and work-step jobs of a module's model nodes. The job operations take
/// the article that an AddArtikel returned, and do nothing with none.
class Ik40ArtikelHandler {
public:
    /// A new article of the part with a size per piece; none for no part, count 0 or size 0.
    virtual Tk40Artikel* AddArtikel(tdb40::TTDBBauteil* ATDBBauteil, int32_t AAnzahl, const nlib::TSIValue& AGroesse,
                                    const QString& ASource, Tk40ArtikelKind AArtikelKind) = 0;
    /// A new piece article; none for no part or count 0.
    virtual Tk40Artikel* AddArtikel(tdb40::TTDBBauteil* ATDBBauteil, int32_t AAnzahl, const QString& ASource,
                                    Tk40ArtikelKind AArtikelKind) = 0;
    /// Asks the action of the value for its articles.
    virtual void AddCalculateArtikel(nlib::TNLActionSuperValue* AAction, const QString& ASource) = 0;
    virtual void AddSaegenJob(Tk40Artikel* AArtikel, double ADurchm) = 0;
    /// Nothing when the article is none or length x height is 0; the default cut width.
    virtual void AddSaegenJob(Tk40Artikel* AArtikel, double ALaenge, double AHoehe) = 0;
    /// Length and cut width divided by the cosine of the angle (degrees).
    virtual void AddHorizGehrungJob(Tk40Artikel* AArtikel, double ALaengeA, double ALaengeB, double AWinkel) = 0;
    /// As the horizontal one; the production offset is also added in "mm" to the article's size.
    virtual void AddVertiGehrungJob(Tk40Artikel* AArtikel, double ALaengeA, double ALaengeB, double AWinkel,
                                    double AOffset) = 0;
    /// Nothing when the seam length or the wall thickness is 0.
    virtual void AddHandSchweissenJob(Tk40Artikel* AArtikel, double ANahtLaenge, double AWandst) = 0;
    virtual void AddRundschweissmaschineJob(Tk40Artikel* AArtikel, double ANahtLaenge, double AWandst, bool ABogen) = 0;
    virtual void AddRundschweissmaschineJob(Tk40Artikel* AArtikel, tdb40::TBauCustomRohr* ARohr) = 0;
    virtual void AddStutzenaufsetzenJob(Tk40Artikel* AArtikel, double ANahtLaenge, double AWandst,
                                        double AStutzenHoehe) = 0;

protected:
    ~Ik40ArtikelHandler() = default;
};

/// A model node that stands for material hands all its articles and jobs to the handler.
class Ik40NodeArtikel {
public:
    virtual void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler) = 0;

protected:
    ~Ik40NodeArtikel() = default;
};

/// A calculation action hands in the articles of the part it picked, marked with the source.
class Ik40CalculateArtikel {
public:
    virtual void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, const QString& ASource) = 0;

protected:
    ~Ik40CalculateArtikel() = default;
};

void RegisterTypesOfIk40ArtikelHandler();

} // namespace k40
