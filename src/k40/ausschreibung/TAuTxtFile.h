#pragma once

#include <QString>

class QIODevice;

namespace k40 {

class TAusschreibungsText;

/// The catalogue file's name in the local folder.
inline constexpr char16_t kAuTxtFileName[] = u"K40.Ausschreibungstext.mat";

/// Reads a catalogue (the file comes by download: untrusted) into ACatalogue. Only a stored
/// TAusschreibungsText root is taken; a file of another root class or a damaged one raises
/// ENLIOException naming the file, and ACatalogue keeps what it held.
void LoadAusschreibungsText(TAusschreibungsText& ACatalogue, const QString& AFileName);
/// The same from a stream; ASource names it in the error.
void LoadAusschreibungsText(TAusschreibungsText& ACatalogue, QIODevice* AStream, const QString& ASource);

/// Gives every item of both languages a long and a short template of the demo range.
void CreateDemoAusschreibungsText(TAusschreibungsText& ACatalogue);
/// Writes the demo catalogue as "K40.Ausschreibungstext.mat" into AFolder and gives the file's
/// path.
QString WriteDemoAusschreibungsText(const QString& AFolder);

} // namespace k40
