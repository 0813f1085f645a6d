#pragma once

// The fixture of the catalogue tests: the sample database and the unit-wide test height reset
// around every test.

#include <gtest/gtest.h>

#include "tdb40/bauteil/BauteilSample.h"

namespace tdb40::test {

class BauteilTest : public ::testing::Test {
protected:
    void SetUp() override { TTDBBauteil::ResetTestHoehe(); }
    void TearDown() override { TTDBBauteil::ResetTestHoehe(); }

    /// A new test component in the steel list of the test group.
    TTestBauteil* NewBauteil(const QString& artikelNr = QStringLiteral("4711"))
    {
        TTestBauteilList* list = m_db.Grp().List<TTestBauteilList>();
        if (!list)
            list = m_db.Grp().AddList<TTestBauteilList>();
        TTestBauteil* b = list->Add();
        b->SetArtikelNr(artikelNr);
        return b;
    }

    TBauteilDB m_db;
};

} // namespace tdb40::test
