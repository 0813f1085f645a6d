#pragma once

#include <QString>

class QIODevice;

namespace k40 {

class Tk40AufbauTemplateListList;

/// The template files in the application's data folder: the application's own templates and the
/// user's.
inline constexpr char16_t kAufbauTemplateApplFileName[] = u"K40.Template.Aufbau.Appl.k40ET";
inline constexpr char16_t kAufbauTemplateUserFileName[] = u"K40.Template.Aufbau.User.k40ET";

/// Reads a template file (the user's file may come from anywhere: untrusted) into AList. Only a
/// stored Tk40AufbauTemplateListList root is taken (the reader refuses kinds beyond the table),
/// and only templates whose places lie within the grid; a file of another root class or a
/// damaged one raises ENLIOException naming the file, and AList keeps what it held.
void LoadAufbauTemplates(Tk40AufbauTemplateListList& AList, const QString& AFileName);
/// The same from a stream; ASource names it in the error.
void LoadAufbauTemplates(Tk40AufbauTemplateListList& AList, QIODevice* AStream, const QString& ASource);
/// Writes AList in the binary object format; an existing file is replaced only by a complete
/// save.
void SaveAufbauTemplates(Tk40AufbauTemplateListList& AList, const QString& AFileName);

/// Appends the application templates of the demo data: heating circuits unmixed and mixed, a
/// shut-off with drain and a mixer block, each normalized.
void CreateDemoAufbauTemplates(Tk40AufbauTemplateListList& AList);
/// Writes the demo templates as "K40.Template.Aufbau.Appl.k40ET" into AFolder and gives the
/// file's path.
QString WriteDemoAufbauTemplates(const QString& AFolder);

} // namespace k40
