#pragma once

// The demo parts database: a whole TTDB40 filled through the real classes from public standard
// tables (dimensions are public facts) and, where no standard exists, plausible values of our
// own. Article numbers carry the prefix "DEMO-" so that nobody mistakes them for real ones.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <stdexcept>
#include <vector>

class QTextStream;

namespace tdb40 {
class TTDB40;
}

namespace tdb40demo {

/// The database revision the demo file carries; its file name shows it.
inline constexpr int32_t kDemoRevision = KP7_DEMO_TDB_REVISION;

/// A fault in the tables: the run stops and no file is written.
class EDemoTable : public std::runtime_error {
public:
    explicit EDemoTable(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    QString Message() const { return m_message; }

private:
    QString m_message;
};

/// EN 10220 outside diameter of a nominal size with the walls of the tube kinds (0: the kind
/// has no tube of that size).
struct TDemoRohrRow {
    int32_t DN;
    double Da;
    double SNahtlos;   // EN 10216-1/-2, seamless
    double SKessel;    // EN 10216-2 P235GH, boiler tubes
    double SGeschw;    // EN 10217-1/-2, welded
    double SEdelstahl; // EN ISO 1127, stainless
};

/// One EN 1092-1 flange row: nominal pressure (bar), nominal size, outside diameter D, bolt
/// circle K, hole L and bolt count, plate thickness, welding-neck height and sealing face d1.
struct TDemoFlanschRow {
    int32_t PN;
    int32_t DN;
    double D;
    double K;
    double L;
    int32_t N;
    double B;
    double H;
    double D1;
};

/// EN 558-1 face-to-face length of a nominal size in the series 1, 14, 15 and 20 (0: none).
struct TDemoArmaturRow {
    int32_t DN;
    double Reihe1;
    double Reihe14;
    double Reihe15;
    double Reihe20;
};

/// Every table the generator reads; tests hand in altered copies.
struct TDemoTables {
    std::vector<TDemoRohrRow> Rohre;
    std::vector<TDemoFlanschRow> Flansche;
    std::vector<TDemoArmaturRow> Armaturen;
};

/// The tables as the demo database uses them.
const TDemoTables& DemoTables();

/// Fills an empty document from the tables and raises its revision to kDemoRevision. A table
/// fault raises EDemoTable naming the row.
void BuildDemoTDB(tdb40::TTDB40& tdb, const TDemoTables& tables);

/// "KP7.<revision, four digits>.tdb", the name under which the program's data folder holds it.
QString DemoTDBFileName(int32_t revision = kDemoRevision);

/// The program: `kp7-make-demo-tdb <output folder> [--media <folder> [--media-key <file>]]`.
/// Writes the compressed file into the output folder and, with --media, "BREP/<ArtikelNr>.brep"
/// of every welding-neck and blind flange and every reducer into the media folder; with
/// --media-key the media's signed description too (SignDemoMedia). Answers the exit code;
/// messages go to `err`.
int RunMakeDemoTDB(const QStringList& args, const TDemoTables& tables, QTextStream& err);

/// Writes the media folder's description (the checksum of every file in it) and its signature
/// by the Ed25519 key in keyFile (nlib/occ/OccMediaDescription.h), making the key there, readable
/// by its owner only, when the file is missing; the public key goes to keyFile + ".pub" in the
/// form of the program's key file. The same key and files give the same bytes. Raises
/// EDemoTable when a file cannot be read or written.
void SignDemoMedia(const QString& folder, const QString& keyFile);

} // namespace tdb40demo
