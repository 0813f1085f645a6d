#pragma once

#include "k40/intf/IK40VerIsolierung.h"
#include "k40/isolierung/TK40Isolierung.h"

namespace k40 {

/// The codes inside the article numbers of the distributor insulation's tender-text articles.
/// They are catalogue data of the product range: these are demo values, which the application
/// data replace.
struct TK40VerIsoArtikelCodes {
    QString KesselGruppe = QStringLiteral("IK");
    QString KesselEnde = QStringLiteral("E");
    QString KesselMitte = QStringLiteral("M");
    QString KesselEinzelAbschluss = QStringLiteral("S");
    QString LunoxPUGruppe = QStringLiteral("ILP");
    QString LunoxPUEnde = QStringLiteral("E");
    QString LunoxPUMitte = QStringLiteral("M");
    QString LunoxMFGruppe = QStringLiteral("ILM");
    QString LunoxMF60 = QStringLiteral("6");
    QString LunoxMF100 = QStringLiteral("9");
    QString StandardGruppe = QStringLiteral("IV");
    QString ArtTypQGross = QStringLiteral("Q");
    QString ArtRundrohr = QStringLiteral("R");
    QString ArtSonst = QStringLiteral("V");
    QString AusfPUshade = QStringLiteral("S");
    QString AusfPU = QStringLiteral("P");
    QString AusfMF = QStringLiteral("M");
    QString AusfSonst = QStringLiteral("X");
    QString Dicke1 = QStringLiteral("1");
    QString Dicke2 = QStringLiteral("2");
    QString DickeSonst = QStringLiteral("0");
    QString StueckBoeden = QStringLiteral("B");
    QString StueckMantel = QStringLiteral("L");

    /// The codes in use; tests and the application data set their own.
    static TK40VerIsoArtikelCodes& Current();
};

/// The distributor's insulation: the choices follow the use and the insulation group of the
/// distributor's definition, and the definition is the group's one for the chosen type.
class TK40VerIsolierung : public TK40Isolierung, public IK40VerIsolierung {
    NL_OBJECT(TK40VerIsolierung, TK40Isolierung)
public:
    using TK40Isolierung::TK40Isolierung;

    void ValidateIsolierungTypEnum(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIsoDef(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The insulation's tender-text articles by the distributor's use.
    bool GetAuTextArtikelData(int32_t AIndex, int32_t& AAnzahl, double& AGroesse,
                              tdb40::Tk40AuTxtMengenEinheit& AMengenEinheit, QString& ABezeichnung,
                              QString& AArtikelNr) override;

protected:
    /// The entries of the distributor's first primary nozzle list and the distances of its
    /// entries 1 and 2.
    virtual void PrimaryEntries(int32_t& AAnzahl, double& AAbstand1, double& AAbstand2) const;
};

void RegisterTypesOfTK40VerIsolierung();

} // namespace k40
