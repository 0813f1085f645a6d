#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace kp7 {

/// One cell style of the program's grids and lists: font, text colour and background (an
/// invalid colour leaves the widget's own).
struct TK40CellStyle {
    QString Name;
    QFont Font;
    QColor TextColor;
    QColor Color;
};

/// The program's style module: the ten cell styles as one set of fonts and colours, all in
/// "Tahoma" at 16 pixels where the system has it, else the system's sans font. Made once by the
/// program's start (Instance answers it); views take their styles from here.
class TK40DM {
public:
    TK40DM();
    ~TK40DM();
    TK40DM(const TK40DM&) = delete;
    TK40DM& operator=(const TK40DM&) = delete;

    /// The one made by the program; none before or after.
    static TK40DM* Instance();
    /// The running one's, or a module's defaults when none runs (a view shown on its own).
    static const TK40DM& Styles();

    /// "Tahoma" when installed, else the sans-serif family; 16 pixels.
    static QFont BaseFont();

    TK40CellStyle sDefaultValue;
    TK40CellStyle sUserValue;
    TK40CellStyle sErrorValue;
    TK40CellStyle sHeader;
    TK40CellStyle sSelection;
    TK40CellStyle sAutoModeGroup;
    TK40CellStyle sUserModeGroup;
    TK40CellStyle sReadOnlyValue;
    TK40CellStyle sCategory;
    /// Its font is the main view's standard font.
    TK40CellStyle sStandard;
};

} // namespace kp7
