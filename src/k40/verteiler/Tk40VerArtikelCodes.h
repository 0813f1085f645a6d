#pragma once

#include <QString>

namespace k40 {

/// The codes inside the article number of a whole distributor. They are catalogue data of the
/// product range delivered with the product data: these are demo values, which the application
/// data replace. The widths are fixed by the number's layout (family codes 2 or 3 characters,
/// the other codes 1 or 2).
struct TK40VerArtikelCodes {
    // boiler distributors
    QString KesselFamilie = QStringLiteral("KV");
    // LUNOX
    QString LunoxFamilie = QStringLiteral("LX");
    QString LunoxSeiteOben = QStringLiteral("OB");
    QString LunoxSeiteSonst = QStringLiteral("SU");
    QString LunoxAbgangFlansch = QStringLiteral("F");
    QString LunoxAbgangGewinde = QStringLiteral("G");
    QString LunoxAbgangGemischt = QStringLiteral("M");
    // sanitary with fixed spacing
    QString SanFixFamilie = QStringLiteral("SFA");
    QString SanFixStahl = QStringLiteral("S");
    QString SanFixEdelstahl = QStringLiteral("E");
    // every other use: use, kind, surface, variant
    QString VerwendungEdelstahl = QStringLiteral("E");
    QString VerwendungSchwarz = QStringLiteral("S");
    QString TypEinkammer = QStringLiteral("EK");
    QString TypRundrohr = QStringLiteral("RR");
    QString TypDoppelkammer = QStringLiteral("DK");
    QString TypTypQ = QStringLiteral("TQ");
    QString OberflaecheGrundiert = QStringLiteral("G");
    QString OberflaecheVerzinkt = QStringLiteral("V");
    QString OberflaecheAGI = QStringLiteral("A");
    QString VorekNone = QStringLiteral("0");
    QString VorekA = QStringLiteral("A");
    QString VorekB = QStringLiteral("B");
    QString Rundrohr = QStringLiteral("R");
    QString RohrGeschweisst = QStringLiteral("W");
    QString RohrNahtlos = QStringLiteral("N");

    /// The codes in use; tests and the application data set their own.
    static TK40VerArtikelCodes& Current();
};

} // namespace k40
