/*
 * Checks that an address frame and the TNLAddress it shows stay in step in both directions.
 * SetData and UpdateMain carry the address into the nine edits without a notification, while
 * typing writes the single field belonging to the edit and notifies. The fixture listens to the
 * address through a change slot, and the recorded modes tell a silent refresh from a real change.
 * Edits write only while an address is set and no update bracket is open.
 */
#include "kp7/frame/TfrmAnschriftLang.h"

#include "nlib/app/TNLAddress.h"
#include "nlib/core/TNLCustomObject.h"
#include "nlib/ui/TNLGroupBox.h"

#include <QCheckBox>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace nlib;
using namespace kp7;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tfrmanschriftlangtest {

namespace {

/// Counts the changes the shown address notifies.
struct ChangeCounter {
    std::vector<TNLChangeMode> Modes;
    // Keeps the mode alone; its number of entries is the number of notifications.
    void Handle(TNLCustomObject*, TNLChangeMode mode, int32_t, const QString&) { Modes.push_back(mode); }
};

class AnschriftLangTest : public ::testing::Test {
protected:
    AnschriftLangTest()
    {
        address.SetName1(u"Heizungsbau Müller GmbH"_qs);
        address.SetStrNr(u"Hauptstraße 12"_qs);
        address.SetPLZ(u"70173"_qs);
        address.SetOrt(u"Stuttgart"_qs);
        address.SetMail(u"info@mueller.example"_qs);
        slot.OnChangeEvent = TNLChangeEvent(&counter, &ChangeCounter::Handle);
        frame.resize(420, 360);
        frame.gbContent->Header().SetCaption(u"Absender"_qs);
        frame.show();
        QApplication::processEvents();
    }

    // The order of these members matters. The slot is built on the address, so the address comes
    // first. Destruction runs backwards: the frame goes first, while the address it may still show
    // is alive.
    TNLAddress address;
    ChangeCounter counter;
    TNLChangeSlotObject slot{&address};
    TfrmAnschriftLang frame;
};

TEST_F(AnschriftLangTest, NineLabelledEditsBoundByTag)
{
    const QStringList labels{u"Name 1"_qs,  u"Name 2"_qs, u"Straße Nr."_qs, u"PLZ"_qs, u"Ort"_qs,
                             u"Telefon"_qs, u"Mobil"_qs,  u"Fax"_qs,        u"Mail"_qs};
    const QLabel* shown[] = {frame.lName1, frame.lName2, frame.lStrNr, frame.lPLZ, frame.lOrt,
                             frame.lTelefon, frame.lMobil, frame.lFax, frame.lMail};
    // The tags run from 101 in the order of the labels, so PLZ at index 3 has tag 104. Label,
    // buddy and tag must agree, or typing beside one label would reach another field.
    for (int i = 0; i < TfrmAnschriftLang::kFieldCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i]->text(), labels[i]);
        EXPECT_EQ(shown[i]->buddy(), frame.Edits()[size_t(i)]);
        EXPECT_EQ(TfrmAnschriftLang::Tag(frame.Edits()[size_t(i)]), 101 + i);
    }
    EXPECT_EQ(frame.Edits()[3], frame.ePLZ);
    EXPECT_EQ(frame.gbContent->Header().Caption(), u"Absender"_qs);
    const QString dir = qEnvironmentVariable("KP7_SCREENSHOT_DIR");
    frame.SetData(&address);
    if (!dir.isEmpty()) {
        EXPECT_TRUE(frame.grab().save(QDir(dir).filePath(u"anschriftlang.png"_qs)));
    }
}

TEST_F(AnschriftLangTest, ShowsAnAddressOnlyAndNothingElse)
{
    frame.SetData(&address);
    EXPECT_EQ(frame.Address(), &address);
    EXPECT_EQ(frame.eName1->text(), u"Heizungsbau Müller GmbH"_qs);
    EXPECT_EQ(frame.eStrNr->text(), u"Hauptstraße 12"_qs);
    EXPECT_EQ(frame.ePLZ->text(), u"70173"_qs);
    EXPECT_EQ(frame.eOrt->text(), u"Stuttgart"_qs);
    EXPECT_EQ(frame.eMail->text(), u"info@mueller.example"_qs);
    EXPECT_TRUE(frame.eName2->text().isEmpty());
    // Showing the address is no change of it.
    EXPECT_TRUE(counter.Modes.empty());

    // A value object of another class. The frame must refuse it altogether: Data() is null too,
    // not just Address().
    TNLTitle notAnAddress;
    // Emptying the edits must not write empty text into the address shown before; that it still
    // holds Stuttgart below proves it.
    frame.SetData(&notAnAddress);
    EXPECT_EQ(frame.Address(), nullptr);
    EXPECT_EQ(frame.Data(), nullptr);
    for (QLineEdit* edit : frame.Edits())
        EXPECT_TRUE(edit->text().isEmpty()) << edit->objectName().toStdString();
    // Typing without an address writes nowhere.
    QTest::keyClicks(frame.eOrt, u"Ulm"_qs);
    EXPECT_EQ(address.Ort(), u"Stuttgart"_qs);
    EXPECT_TRUE(counter.Modes.empty());
}

TEST_F(AnschriftLangTest, TypingWritesTheFieldOfTheTagAndNotifiesAPlainChange)
{
    struct Case {
        // Pointers to members let one table name both the edit of the frame and the getter of the
        // address, to be applied to the fixture's objects in the loop.
        QLineEdit* TfrmAnschriftLang::*Edit;
        QString (TNLAddress::*Field)() const;
        QString Typed;
        QString Stored;
    };
    const Case cases[] = {
        {&TfrmAnschriftLang::eName1, &TNLAddress::Name1, u"Korva"_qs, u"Korva"_qs},
        {&TfrmAnschriftLang::eName2, &TNLAddress::Name2, u"Abt. Verteiler"_qs, u"Abt. Verteiler"_qs},
        {&TfrmAnschriftLang::eStrNr, &TNLAddress::StrNr, u"Weg 3"_qs, u"Weg 3"_qs},
        // A postcode takes five characters: the sixth is refused.
        {&TfrmAnschriftLang::ePLZ, &TNLAddress::PLZ, u"891234"_qs, u"89123"_qs},
        {&TfrmAnschriftLang::eOrt, &TNLAddress::Ort, u"Ulm"_qs, u"Ulm"_qs},
        {&TfrmAnschriftLang::eTelefon, &TNLAddress::Telefon, u"0731 1"_qs, u"0731 1"_qs},
        {&TfrmAnschriftLang::eMobil, &TNLAddress::Mobil, u"0170 2"_qs, u"0170 2"_qs},
        {&TfrmAnschriftLang::eFax, &TNLAddress::Fax, u"0731 9"_qs, u"0731 9"_qs},
        {&TfrmAnschriftLang::eMail, &TNLAddress::Mail, u"a@b.example"_qs, u"a@b.example"_qs},
    };
    frame.SetData(&address);
    for (const Case& c : cases) {
        QLineEdit* edit = frame.*c.Edit;
        SCOPED_TRACE(edit->objectName().toStdString());
        // A copy of the address as it stands now. The cases build on one another without a reset,
        // so the untouched fields are compared with this copy and not with the fixture's first
        // values.
        TNLAddress before;
        before.LoadFromObject(&address);
        // Drops the notifications of the previous case.
        counter.Modes.clear();
        edit->setFocus();
        // The first key then replaces the old text. Without the selection, Ulm would be added to
        // Stuttgart.
        edit->selectAll();
        QTest::keyClicks(edit, c.Typed);
        EXPECT_EQ((address.*c.Field)(), c.Stored);
        EXPECT_EQ(edit->text(), c.Stored);
        // One plain change per keystroke that changed the text.
        ASSERT_FALSE(counter.Modes.empty());
        for (TNLChangeMode mode : counter.Modes)
            EXPECT_EQ(mode, TNLChangeMode::cmChange);
        // The other fields stay.
        for (const Case& other : cases) {
            if (other.Edit != c.Edit) {
                EXPECT_EQ((address.*other.Field)(), (before.*other.Field)());
            }
        }
    }
}

TEST_F(AnschriftLangTest, InsideAnUpdateBracketEditsWriteNothing)
{
    frame.SetData(&address);
    frame.BeginUpdate();
    // setText emits the edit's textChanged just as typing does, so the open bracket is what has to
    // hold back the write.
    frame.eOrt->setText(u"Berlin"_qs);
    EXPECT_EQ(address.Ort(), u"Stuttgart"_qs);
    frame.EndUpdate();
    EXPECT_TRUE(counter.Modes.empty());
    // A refresh brings back the address's own text without notifying.
    address.SetOrt(u"Esslingen"_qs);
    // SetOrt on the address leaves the recorder empty although the handler is attached, and so
    // must the refresh that follows it.
    frame.UpdateMain();
    EXPECT_EQ(frame.eOrt->text(), u"Esslingen"_qs);
    EXPECT_TRUE(counter.Modes.empty());
}

} // namespace
} // namespace tfrmanschriftlangtest
