#pragma once

#include "k40/intf/Ik40ArtikelHandler.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLObjectSuperValueT.h"
#include "tdb40/types/TDB40Types.h"

#include <vector>

namespace nlib {
class TNLSVDouble;
class TNLSVInteger;
class TNLSVPoint3dArray;
class TNLSVPosList;
class TNLSVRangeList;
class TNLSuperValue;
class Tk40GraphicData3D;
template<class T>
class TNLSuperValueT;
} // namespace nlib

namespace tdb40 {
class TVerteilerDef;
struct Tk40GraphicData2D;
}

namespace k40 {

class Ik40VerAbschnitt;
class Ik40VerKonsoleGrp;
class Ik40Verteiler;

/// The console part of one section: how many consoles it carries. It hands in the articles
/// of that many consoles through the product's console group.
class Tk40KonsoleAbschn : public nlib::TNLNode, public Ik40NodeArtikel {
    NL_OBJECT(Tk40KonsoleAbschn, nlib::TNLNode)
public:
    explicit Tk40KonsoleAbschn(nlib::TNLCustomNode* parent = nullptr);

    QString GetName() override { return QStringLiteral("Konsolen Abschnitt"); }
    nlib::TNLSVInteger* SVIstAnzahl() const { return FSVIstAnzahl; }

    /// Sets no consoles; valid.
    virtual void ValidateIstAnzahl(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void MakeGraphic2D(tdb40::Tk40GraphicData2D& AGraphicData) {}
    virtual void MakeGraphic3D(nlib::Tk40GraphicData3D& AGraphicData) {}
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler) override;

private:
    void IstAnzahlSlot(nlib::TNLSuperValue* S, bool& V) { ValidateIstAnzahl(S, V); }

    nlib::TNLSVInteger* FSVIstAnzahl;
};

using TSVKonsolePosKind = nlib::TNLSuperValueT<tdb40::TKonsolePosKind>;

/// The consoles of a distributor section: the first and last position (by a kind relative to
/// the first and last nozzles or by a measure), the target count, the stretches where a
/// console may stand, the candidate positions and the chosen ones with their 3-D points.
/// Here the lists stay empty; the kinds below fill them.
class Tk40VerKonsoleAbschn : public Tk40KonsoleAbschn {
    NL_OBJECT(Tk40VerKonsoleAbschn, Tk40KonsoleAbschn)
public:
    explicit Tk40VerKonsoleAbschn(nlib::TNLCustomNode* parent = nullptr);

    TSVKonsolePosKind* SVFirstPosKind() const { return FSVFirstPosKind; }
    TSVKonsolePosKind* SVLastPosKind() const { return FSVLastPosKind; }
    nlib::TNLSVDouble* SVFirstPos() const { return FSVFirstPos; }
    nlib::TNLSVDouble* SVLastPos() const { return FSVLastPos; }
    nlib::TNLSVInteger* SVSollAnzahl() const { return FSVSollAnzahl; }
    nlib::TNLSVRangeList* SVAllowedRangeList() const { return FSVAllowedRangeList; }
    nlib::TNLSVPosList* SVPossiblePos() const { return FSVPossiblePos; }
    nlib::TNLSVPosList* SVAufteilung() const { return FSVAufteilung; }
    nlib::TNLSVPoint3dArray* SVPos3DArray() const { return FSVPos3DArray; }

    virtual void ValidateFirstPosKind(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateLastPosKind(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateFirstPos(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateLastPos(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAllowedRangeList(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidatePossiblePos(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAufteilung(nlib::TNLSuperValue* ASender, bool& AValid);
    /// The number of chosen positions.
    void ValidateIstAnzahl(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void MakeGraphic2D(tdb40::Tk40GraphicData2D& AGraphicData) override;
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AGraphicData) override;

    /// The target count for a section length: 2, and one more for every further spacing
    /// begun beyond the first spacing; a definition without a positive further spacing keeps 2.
    static int32_t SollAnzahl(double ALaenge, double AAbstandErster, double AAbstandWeitere);
    /// The first and the last candidate, and between them for each further console the
    /// candidate nearest to its even share (the smaller one on a tie); empty with fewer
    /// candidates than the count.
    static std::vector<double> Aufteilung(const std::vector<double>& APossible, int32_t ASollAnzahl);

protected:
    Ik40Verteiler* Verteiler() const;
    Ik40VerAbschnitt* Abschnitt() const;
    Ik40VerKonsoleGrp* KonsoleGrp() const;
    /// The distributor definition as a distributor's; false while its value is not valid.
    bool AbortVerteilerDef(nlib::TNLSuperValue* ASender, tdb40::TVerteilerDef*& ADef) const;
    /// The standard rules of the first and last position (rules by nozzle kind).
    void StandardFirstPosKind(nlib::TNLSuperValue* ASender, bool& AValid, bool ALast);
    void StandardFirstPos(nlib::TNLSuperValue* ASender, bool& AValid, bool ALast);

private:
    void ValidateSollAnzahl(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidatePos3DArray(nlib::TNLSuperValue* ASender, bool& AValid);
    void FirstPosKindSlot(nlib::TNLSuperValue* S, bool& V) { ValidateFirstPosKind(S, V); }
    void LastPosKindSlot(nlib::TNLSuperValue* S, bool& V) { ValidateLastPosKind(S, V); }
    void FirstPosSlot(nlib::TNLSuperValue* S, bool& V) { ValidateFirstPos(S, V); }
    void LastPosSlot(nlib::TNLSuperValue* S, bool& V) { ValidateLastPos(S, V); }
    void AllowedRangeListSlot(nlib::TNLSuperValue* S, bool& V) { ValidateAllowedRangeList(S, V); }
    void PossiblePosSlot(nlib::TNLSuperValue* S, bool& V) { ValidatePossiblePos(S, V); }
    void AufteilungSlot(nlib::TNLSuperValue* S, bool& V) { ValidateAufteilung(S, V); }

    TSVKonsolePosKind* FSVFirstPosKind;
    TSVKonsolePosKind* FSVLastPosKind;
    nlib::TNLSVDouble* FSVFirstPos;
    nlib::TNLSVDouble* FSVLastPos;
    nlib::TNLSVInteger* FSVSollAnzahl;
    nlib::TNLSVRangeList* FSVAllowedRangeList;
    nlib::TNLSVPosList* FSVPossiblePos;
    nlib::TNLSVPosList* FSVAufteilung;
    nlib::TNLSVPoint3dArray* FSVPos3DArray;
};

/// Standing consoles of a distributor section: kept off the nozzles on the underside and
/// inside the chamber ends, under and between the nozzles on top, evenly divided.
class Tk40StandardVerKonsoleAbschn : public Tk40VerKonsoleAbschn {
    NL_OBJECT(Tk40StandardVerKonsoleAbschn, Tk40VerKonsoleAbschn)
public:
    using Tk40VerKonsoleAbschn::Tk40VerKonsoleAbschn;
    void ValidateAllowedRangeList(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidatePossiblePos(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateAufteilung(nlib::TNLSuperValue* ASender, bool& AValid) override;
};

/// Consoles of a distributor with fixed nozzle spacing: the first and last kinds and
/// measures come from the definition, swapped on a LUNOX distributor led out to the right.
class Tk40FixAbstVerKonsoleAbschn : public Tk40StandardVerKonsoleAbschn {
    NL_OBJECT(Tk40FixAbstVerKonsoleAbschn, Tk40StandardVerKonsoleAbschn)
public:
    using Tk40StandardVerKonsoleAbschn::Tk40StandardVerKonsoleAbschn;
    void ValidateFirstPosKind(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateLastPosKind(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateFirstPos(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateLastPos(nlib::TNLSuperValue* ASender, bool& AValid) override;

private:
    /// Whether the distributor is mirrored (LUNOX to the right); false while not valid.
    bool AbortGespiegelt(nlib::TNLSuperValue* ASender, bool& AGespiegelt) const;
};

/// Consoles of a lying distributor: it gets no console positions.
class Tk40LiegendVerKonsoleAbschn : public Tk40VerKonsoleAbschn {
    NL_OBJECT(Tk40LiegendVerKonsoleAbschn, Tk40VerKonsoleAbschn)
public:
    using Tk40VerKonsoleAbschn::Tk40VerKonsoleAbschn;
};

/// The console part of a separator's section.
class Tk40HYSKonsoleAbschn : public Tk40KonsoleAbschn {
    NL_OBJECT(Tk40HYSKonsoleAbschn, Tk40KonsoleAbschn)
public:
    using Tk40KonsoleAbschn::Tk40KonsoleAbschn;
};

/// Consoles of a square separator: always four, drawn and built by the separator's console
/// group.
class Tk40VierkantHYSKonsoleAbschn : public Tk40HYSKonsoleAbschn {
    NL_OBJECT(Tk40VierkantHYSKonsoleAbschn, Tk40HYSKonsoleAbschn)
public:
    using Tk40HYSKonsoleAbschn::Tk40HYSKonsoleAbschn;
    void ValidateIstAnzahl(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// With the mounts asked for: the separator's console group draws into the same context.
    void MakeGraphic2D(tdb40::Tk40GraphicData2D& AGraphicData) override;
    /// The separator's console group in the assembly "Konsole".
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AGraphicData) override;
};

/// The value of a section that holds its console part.
using TSVKonsoleAbschn = nlib::TNLObjectSuperValueT<Tk40KonsoleAbschn>;

void RegisterTypesOfTk40KonsoleAbschn();

} // namespace k40
