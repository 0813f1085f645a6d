// Contrast ratios as the accessibility guidelines define them, and the text colour chosen for
// a fixed background.

#include "nlib/ui/FixedPalette.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>

#include <gtest/gtest.h>

namespace {

// Swapping the two colours must not change the ratio, and equal colours give 1, the lowest value.
// The greys bracket 4.5: 0x76 on white reaches 4.54, while the slightly lighter 0x80 gets only
// 3.95.
TEST(FixedPaletteTest, ContrastRatiosFollowTheRelativeLuminance)
{
    struct Case {
        QColor A, B;
        double Ratio;
    };
    for (const Case& c : {Case{Qt::black, Qt::white, 21.0}, Case{Qt::white, Qt::black, 21.0}, Case{Qt::gray, Qt::gray, 1.0},
                          Case{QColor(0x76, 0x76, 0x76), Qt::white, 4.54}, Case{QColor(0x80, 0x80, 0x80), Qt::white, 3.95},
                          Case{QColor(0x2B, 0x57, 0x9A), Qt::white, 7.16}}) {
        SCOPED_TRACE(c.A.name().toStdString() + " on " + c.B.name().toStdString());
        EXPECT_NEAR(nlib::ContrastRatio(c.A, c.B), c.Ratio, 0.01);
    }
}

TEST(FixedPaletteTest, TheTextOnAFixedBackgroundKeepsThePreferredColourOnlyWhileItReads)
{
    // Light grey 230 on white has a ratio of about 1.25, so black replaces it. On (42, 130, 218)
    // black stays at about 5.3, where white would reach only about 3.96.
    struct Case {
        QColor Background, Preferred, Chosen;
    };
    for (const Case& c : {Case{Qt::white, QColor(68, 68, 68), QColor(68, 68, 68)}, Case{Qt::white, QColor(230, 230, 230), Qt::black},
                          Case{QColor(200, 200, 200), Qt::white, Qt::black}, Case{QColor(35, 35, 35), Qt::black, Qt::white},
                          Case{QColor(42, 130, 218), Qt::black, Qt::black}, Case{QColor(0x2B, 0x57, 0x9A), Qt::white, Qt::white}}) {
        SCOPED_TRACE(c.Background.name().toStdString() + " / " + c.Preferred.name().toStdString());
        const QColor chosen = nlib::ReadableOn(c.Background, c.Preferred);
        EXPECT_EQ(chosen, c.Chosen) << chosen.name().toStdString();
        // The bound can be met on every background: the better of black and white never falls
        // below the square root of 21, about 4.58.
        EXPECT_GE(nlib::ContrastRatio(chosen, c.Background), 4.5);
    }
    // A panel of a fixed light fill under a dark desktop palette: its label turns dark.
    QWidget panel;
    QPalette dark;
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Window, QColor(220, 220, 220));
    panel.setPalette(dark);
    // The palette has to be set first, as its 230 on 220 is the unreadable pair, about 1.1. The
    // label is created afterwards, so it gets the black only by inheriting the panel's palette.
    nlib::MakeTextReadable(&panel);
    QLabel label(&panel);
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(Qt::black));
}

} // namespace
