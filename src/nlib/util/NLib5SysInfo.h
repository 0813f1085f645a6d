#pragma once

#include <QString>

namespace nlib {

/// Numbers of the special folders, as the program names them. On Linux they map to the XDG
/// folders of the user; the folder shared by all users (CSIDL_COMMON_APPDATA) is the folder
/// named by the environment variable KORPLAN7_DATA when it is set.
inline constexpr int CSIDL_DESKTOP = 0;
inline constexpr int CSIDL_PERSONAL = 5;
inline constexpr int CSIDL_MYMUSIC = 13;
inline constexpr int CSIDL_MYVIDEO = 14;
inline constexpr int CSIDL_FONTS = 20;
inline constexpr int CSIDL_APPDATA = 26;
inline constexpr int CSIDL_LOCAL_APPDATA = 28;
inline constexpr int CSIDL_COMMON_APPDATA = 35;
inline constexpr int CSIDL_PROGRAM_FILES = 38;
inline constexpr int CSIDL_MYPICTURES = 39;
inline constexpr int CSIDL_PROFILE = 40;
inline constexpr int CSIDL_PROGRAM_FILES_COMMON = 43;
inline constexpr int CSIDL_COMMON_DOCUMENTS = 46;

/// The folder of a CSIDL number without a trailing delimiter; empty for a number without a
/// folder here, for a folder that does not exist and for a path longer than 259 characters.
/// Every call asks the system again.
QString GetSpecialFolderPath(int csidl);

/// The named folders: GetSpecialFolderPath with the delimiter added (empty stays empty).
QString GetApplDataPath();        ///< CSIDL_APPDATA: the user's settings folder (~/.config)
QString GetCommonApplDataPath();  ///< CSIDL_COMMON_APPDATA: $KORPLAN7_DATA, else the first system data folder
QString GetLocalApplDataPath();   ///< CSIDL_LOCAL_APPDATA: the user's data folder (~/.local/share)
QString GetProgramFilesPath();    ///< CSIDL_PROGRAM_FILES: /opt
QString GetCommonFilesPath();     ///< CSIDL_PROGRAM_FILES_COMMON: /usr/lib
QString GetCommonDocumentsPath(); ///< CSIDL_COMMON_DOCUMENTS: the documents folder (no shared one here)

/// The temporary folder (honours TMPDIR), with delimiter.
QString GetTempPath();
/// The folder of the running program's file, with delimiter.
QString GetExePath();
/// The running program's file name without folder and extension.
QString GetExeName();
/// The computer's name (at most 31 characters), or the empty text.
QString GetComputerName();
/// The name of the user the program runs as (at most 513 characters), or the empty text.
QString GetUserName();

} // namespace nlib
