/*
 * Builds the cell styles from one base font and the application's palette and keeps track of the
 * running style module. The first TK40DM constructed registers itself and unregisters when
 * destroyed. Styles() falls back to a separate set of defaults that never counts as the running
 * module.
 */
#include "kp7/frame/TK40DM.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>

using namespace Qt::StringLiterals;

namespace kp7 {

namespace {
TK40DM* g_instance = nullptr;
} // namespace

QFont TK40DM::BaseFont()
{
    QFont font;
    if (QFontDatabase::families().contains(u"Tahoma"_s))
        font.setFamily(u"Tahoma"_s);
    else
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(16);
    return font;
}

TK40DM::TK40DM()
{
    const QFont base = BaseFont();
    QFont bold = base;
    bold.setBold(true);
    const QPalette palette = QApplication::palette();
    const QColor windowText = palette.color(QPalette::WindowText);
    // Without a fourth argument the background stays an invalid QColor, which marks the style as
    // having none of its own.
    const auto style = [&](const char16_t* name, const QFont& font, QColor text, QColor background = QColor()) {
        return TK40CellStyle{QString::fromUtf16(name), font, text, background};
    };
    sDefaultValue = style(u"sDefaultValue", base, windowText);
    sUserValue = style(u"sUserValue", bold, windowText);
    sErrorValue = style(u"sErrorValue", base, QColor(Qt::red));
    sHeader = style(u"sHeader", base, windowText, QColor(0xF0, 0xF0, 0xF0));
    sSelection = style(u"sSelection", base, windowText, QColor(0xCE, 0xDD, 0xF5));
    sAutoModeGroup = style(u"sAutoModeGroup", base, windowText, QColor(0xE6, 0xE6, 0xE6));
    sUserModeGroup = style(u"sUserModeGroup", bold, windowText, QColor(0xE6, 0xE6, 0xE6));
    sReadOnlyValue = style(u"sReadOnlyValue", base, palette.color(QPalette::Disabled, QPalette::Text));
    sCategory = style(u"sCategory", base, windowText, QColor(0xDC, 0xDC, 0xDC));
    sStandard = style(u"sStandard", base, windowText);
    if (!g_instance)
        g_instance = this;
}

TK40DM::~TK40DM()
{
    // A second module never registered, so its end must not clear the first one.
    if (g_instance == this)
        g_instance = nullptr;
}

TK40DM* TK40DM::Instance() { return g_instance; }

const TK40DM& TK40DM::Styles()
{
    if (g_instance)
        return *g_instance;
    // Built at the first call without a running module and kept for the rest of the process, so
    // references to it stay valid. The constructor registers the new object; this is undone at
    // once, or Instance() would answer the defaults and a module made later could not register.
    static const TK40DM* defaults = [] {
        TK40DM* dm = new TK40DM();
        if (g_instance == dm)
            g_instance = nullptr;
        return dm;
    }();
    return *defaults;
}

} // namespace kp7
