#pragma once

#include "k40/intf/IK40FertKammerSchnitt.h"
#include "k40/intf/IK40FertKammerVerbund.h"
#include "k40/intf/IK40FertProfilzuschnitt.h"
#include "nlib/core/NLib5Types.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLListNode.h"

#include <QString>

#include <cstdint>

namespace k40 {

class Ik40ArtikelHandler;
class Ik40Product;

/// One piece of a chamber profile as the workshop cuts it: an end piece or the chamber piece
/// of one section, with its length, position along its chain and cut.
class TK40FertKammerSchnitt : public nlib::TNLNode, public IK40FertKammerSchnitt {
    NL_OBJECT(TK40FertKammerSchnitt, nlib::TNLNode)
public:
    explicit TK40FertKammerSchnitt(nlib::TNLCustomNode* parent = nullptr);

    /// "<Description> <length>mm <angle>° <plane>".
    QString GetName() override;

    QString GetDescription() const override { return FDescription; }
    int32_t GetAbschnIndex() const override { return FAbschnIndex; }
    double GetAbstand() const override { return FAbstand; }
    double GetOffset() const override { return FOffset; }
    nlib::TNLSides GetSides() const override { return FSides; }
    bool GetGedreht() const override { return FGedreht; }
    nlib::TNLDirection GetDrehrichtung() const override { return FDrehrichtung; }
    double GetGehrungWinkel() const override { return FGehrungWinkel; }
    nlib::TNLPlane GetSchnittEbene() const override { return FSchnittEbene; }

private:
    friend class TK40FertKammerVerbund;

    QString FDescription;
    int32_t FAbschnIndex = 0;
    double FAbstand = 0.0;
    double FOffset = 0.0;
    nlib::TNLSides FSides;
    bool FGedreht = false;
    nlib::TNLDirection FDrehrichtung = nlib::TNLDirection::None;
    double FGehrungWinkel = 0.0;
    nlib::TNLPlane FSchnittEbene = nlib::TNLPlane::XY;
};

/// The sections of one chamber whose chamber parts are made in one piece, with their pieces
/// in order along the chamber.
class TK40FertKammerVerbund : public nlib::TNLListNode<TK40FertKammerSchnitt>, public IK40FertKammerVerbund {
    NL_OBJECT(TK40FertKammerVerbund, nlib::TNLListNode<TK40FertKammerSchnitt>)
public:
    using nlib::TNLListNode<TK40FertKammerSchnitt>::TNLListNode;

    /// "Kammer 1 Abschn A" for one section, "Kammer 1 Abschn A-B." for a chain of several.
    QString GetName() override;

    int32_t GetKammerIndex() const override { return FKammerIndex; }
    void SetKammerIndex(int32_t AValue) { FKammerIndex = AValue; }
    int32_t GetAbschnIndexLow() const override { return FAbschnIndexLow; }
    void SetAbschnIndexLow(int32_t AValue) { FAbschnIndexLow = AValue; }
    int32_t GetAbschnIndexHigh() const override { return FAbschnIndexHigh; }
    void SetAbschnIndexHigh(int32_t AValue) { FAbschnIndexHigh = AValue; }
    /// The sum of the pieces' lengths.
    double GetGesamtLaenge() const override;
    IK40FertKammerSchnitt* GetKammerSchnittIntf(int32_t AIndex) const override;

    /// A new piece with these values, appended.
    TK40FertKammerSchnitt* AddSchnitt(const QString& ADescription, int32_t AAbschnIndex, double AAbstand, double AOffset,
                                      nlib::TNLSides ASides, bool AGedreht, nlib::TNLDirection ADrehrichtung,
                                      double AGehrungWinkel, nlib::TNLPlane ASchnittEbene);

private:
    int32_t FKammerIndex = 0;
    int32_t FAbschnIndexLow = 0;
    int32_t FAbschnIndexHigh = 0;
};

/// The chamber-profile cut list of a module: its chains in the order built.
class TK40FertProfilzuschnitt : public nlib::TNLListNode<TK40FertKammerVerbund>, public IK40FertProfilzuschnitt {
    NL_OBJECT(TK40FertProfilzuschnitt, nlib::TNLListNode<TK40FertKammerVerbund>)
public:
    using nlib::TNLListNode<TK40FertKammerVerbund>::TNLListNode;

    QString GetName() override { return QStringLiteral("Profilzuschnitt"); }

    IK40FertKammerVerbund* GetKammerVerbundIntf(int32_t AIndex) const override;
    /// A new chain of the chamber, starting and ending at the section.
    TK40FertKammerVerbund* AddVerbund(int32_t AKammerIndex, int32_t AAbschnIndex);
    /// Appends the chains of the product: per chamber, the sections in order, a chain running on
    /// while a section chamber is made together with the next one. No product: nothing.
    void Execute(Ik40Product* AProduct);
    /// The cut list hands in no material of its own: the chambers' profiles come from the
    /// sections' nodes.
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, Ik40Product* AProduct) override;
};

void RegisterTypesOfTK40FertProfilzuschnitt();

} // namespace k40
