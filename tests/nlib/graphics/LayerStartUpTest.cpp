#include "nlib/graphics/NLib5RtfUtils.h"
#include "nlib/graphics/StyleRecords.h"
#include "nlib/graphics/TTDB40StyleSheet.h"
#include "nlib/util/Exception.h"
#include "nlib/util/ProcessSlot.h"
#include "nlib/util/StartUp.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <span>

namespace kp7test {
std::span<const nlib::TStartUpUnit* const> StartUpUnits();
} // namespace kp7test

using namespace nlib;

// The program's tests end and start the layers again in one process: whatever the first run
// filled must be gone after its shutdown, and the second start must bring it back.
TEST(LayerStartUp, EndingTheLayersEmptiesEveryProcessSlotAndAStartAgainFillsThem)
{
    const auto units = kp7test::StartUpUnits();
    ASSERT_NE(TNLTextMeasurer::Instance(), nullptr);
    ASSERT_NE(GetRtfRichEdit(), nullptr) << "made on first use, freed by the shutdown";
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        ShutDownLibraries(units);
        EXPECT_EQ(OccupiedProcessSlots(), QStringList());
        EXPECT_EQ(TNLTextMeasurer::Instance(), nullptr);
        EXPECT_EQ(ScreenStyleSheet(), nullptr);
        EXPECT_THROW(CatalogueStyleSheets(), Exception) << "no registry to append to";
        ClearUserBrushes(); // reaches no sheet
        AddUserBrush(0, TColor(0));
        StartUpLibraries(units);
        EXPECT_NE(TNLTextMeasurer::Instance(), nullptr);
        ASSERT_EQ(CatalogueStyleSheets().size(), 7u);
        EXPECT_EQ(CatalogueStyleSheets().front(), ScreenStyleSheet());
        EXPECT_EQ(ScreenStyleSheet()->GetBrush(1000), nullptr);
    }
}
