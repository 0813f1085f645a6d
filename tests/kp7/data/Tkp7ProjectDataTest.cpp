// The application's project data: the firm as recipient while the project goes directly to it,
// the user's default sender, the checks of addresses and commission inside a project, the
// commission's rename rule, the stored form; the product-data class and the product-template
// callback of the application data.

#include <gtest/gtest.h>

#include "k40/appl/TK40SettingSystem.h"
#include "k40/appl/TK40SettingUser.h"
#include "k40/appl/TKommissionData.h"
#include "k40/appl/Tk40Project.h"
#include "k40/appl/Tk40TDBData.h"
#include "kp7/data/TKP7ApplData.h"
#include "kp7/data/Tkp7ProductData.h"
#include "kp7/data/Tkp7ProjectData.h"
#include "nlib/app/TNLAddress.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLMessageList.h"

#include <QBuffer>

#include <memory>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace kp7 {
namespace {

// Sets just the four fields that both settings addresses share. Mail and second name stay
// untouched, so the fixture adds them separately.
void Fill(TNLAddress* AAddress, const QString& AName1, const QString& AStrNr, const QString& APLZ, const QString& AOrt)
{
    AAddress->SetName1(AName1);
    AAddress->SetStrNr(AStrNr);
    AAddress->SetPLZ(APLZ);
    AAddress->SetOrt(AOrt);
}

/// The messages as "caption|text" lines, with whether each names its sender.
QStringList Lines(TNLMessageList& AList)
{
    QStringList lines;
    // Keeps the list's order, so comparing the result with an expected QStringList checks the
    // number and the sequence of the messages as well as their wording.
    for (int32_t i = 0; i < AList.GetCount(); ++i)
        lines.append(AList.GetListItem(i)->Caption() + u'|' + AList.GetListItem(i)->Message());
    return lines;
}

/// A project of the application layer's kind: it holds its project data.
class DataProject : public k40::Tk40Project {
public:
    // Handing over this as the parent lets the commission inside the data find its way up to the
    // project. The base class is already constructed at this point, but its constructor cannot
    // have reached the data: GetProjectData dispatches to this class only afterwards.
    DataProject() : m_data(std::make_unique<Tkp7ProjectData>(this)) {}
    // Hands out a plain pointer; ownership stays with m_data, so callers must not delete it or
    // keep it beyond the project.
    k40::TK40ProjectData* GetProjectData() const override { return m_data.get(); }
    Tkp7ProjectData* Data() const { return m_data.get(); }

private:
    // Destroyed before the Tk40Project base, so the data goes away while the base part of its
    // parent still exists.
    std::unique_ptr<Tkp7ProjectData> m_data;
};

/// The two settings entered in the application data: the firm's address and the user's
/// default sender.
class Kp7ProjectData : public ::testing::Test {
protected:
    // Runs anew for each test. The members system and user are already constructed when this body
    // fills them, and a change one test makes to them does not reach the next.
    Kp7ProjectData()
    {
        Fill(system.KORVAAnschrift(), u"KORVA GmbH"_s, u"Werkstraße 1"_s, u"12345"_s, u"Musterstadt"_s);
        // A field outside the four that Fill sets; finding it again in a new project's recipient
        // shows that more than the postal lines are taken over.
        system.KORVAAnschrift()->SetMail(u"info@korva.example"_s);
        Fill(user.Absender(), u"Planungsbüro Nord"_s, u"Hafenweg 9"_s, u"20457"_s, u"Hamburg"_s);
        user.Absender()->SetName2(u"Abteilung Heizung"_s);
        // The settings must be installed before a test constructs a Tkp7ProjectData, because the
        // defaults are taken during construction. An object built earlier would keep empty
        // addresses.
        k40::TK40ApplData::SettingSystem = &system;
        k40::TK40ApplData::SettingUser = &user;
    }
    ~Kp7ProjectData() override
    {
        // The pointers are static and outlive the fixture, while system and user are destroyed
        // right after this body. Without the reset, later tests would read destroyed objects.
        k40::TK40ApplData::SettingSystem = nullptr;
        k40::TK40ApplData::SettingUser = nullptr;
    }

    k40::TK40SettingSystem system;
    k40::TK40SettingUser user;
};

TEST_F(Kp7ProjectData, ANewProjectGoesToTheFirmFromTheUsersDefaultSender)
{
    Tkp7ProjectData data;
    EXPECT_TRUE(data.KORVADirekt());
    EXPECT_EQ(data.Empfaenger()->Name1(), u"KORVA GmbH"_s);
    EXPECT_EQ(data.Empfaenger()->Mail(), u"info@korva.example"_s);
    EXPECT_EQ(data.Absender()->Name1(), u"Planungsbüro Nord"_s);
    EXPECT_EQ(data.Absender()->Name2(), u"Abteilung Heizung"_s);
    EXPECT_TRUE(data.Lieferanschrift()->IsEmpty());
    EXPECT_EQ(data.KommissionData()->Kommission(), QString());
    // copies: the settings stay as they are when the project's addresses change
    data.Absender()->SetOrt(u"Kiel"_s);
    EXPECT_EQ(user.Absender()->Ort(), u"Hamburg"_s);

    // Without settings (before start-up) the addresses stay empty.
    k40::TK40ApplData::SettingSystem = nullptr;
    // Clearing both pointers affects only objects constructed from here on. The object bare
    // therefore shows that KORVADirekt starts as true even when there is no firm address to copy.
    k40::TK40ApplData::SettingUser = nullptr;
    Tkp7ProjectData bare;
    EXPECT_TRUE(bare.KORVADirekt());
    EXPECT_TRUE(bare.Empfaenger()->IsEmpty());
    EXPECT_TRUE(bare.Absender()->IsEmpty());
}

TEST_F(Kp7ProjectData, KORVADirektFillsOrEmptiesTheRecipientOnlyWhenItChanges)
{
    // One object goes through all the steps, so each row starts from the state the previous one
    // left and the rows cannot be reordered freely.
    Tkp7ProjectData data;
    struct Step {
        QString Typed; // typed into the recipient before the step, when not empty
        bool Value;
        QString Name1; // the recipient's afterwards
    };
    // Setting the value it has does nothing: a recipient typed by hand stays.
    const Step steps[] = {{u"KORVA Vertrieb"_s, true, u"KORVA Vertrieb"_s},
                          {QString(), false, QString()},
                          {u"Großhandel Süd"_s, false, u"Großhandel Süd"_s},
                          {QString(), true, u"KORVA GmbH"_s},
                          {QString(), false, QString()}};
    // Traced: the flag starts as true, so the first row keeps the typed name. Row two switches to
    // false and empties it, row three repeats false and keeps the new typed name, row four
    // switches to true and overwrites that name with the firm's, and row five empties it again.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.Name1.toStdString());
        // An empty Typed means that the recipient is left alone, not that its name is cleared.
        if (!s.Typed.isEmpty())
            data.Empfaenger()->SetName1(s.Typed);
        data.SetKORVADirekt(s.Value);
        EXPECT_EQ(data.KORVADirekt(), s.Value);
        EXPECT_EQ(data.Empfaenger()->Name1(), s.Name1);
    }
    // The loop compares only the first name. This check covers the other fields too, such as the
    // mail and town that step four had filled in again.
    EXPECT_TRUE(data.Empfaenger()->IsEmpty()) << "emptied whole";
}

TEST_F(Kp7ProjectData, ValidateNamesIncompleteAddressesAndAMissingCommission)
{
    // The address text has no caption, since sender and recipient share it and each case puts its
    // own in front. The commission text below already contains its caption.
    const QString adresse = u"Adressangaben sind unvollständig. Bitte füllen Sie die fehlenden Angaben aus."_s;
    const QString kommission = u"Kommission|Angaben sind unvollständig. Bitte füllen Sie die fehlenden Angaben aus."_s;
    struct Case {
        const char* Name;
        // Applied to data that is complete beforehand, so the expected messages result from this
        // change alone.
        std::function<void(Tkp7ProjectData&)> Change;
        QStringList Expected;
    };
    // Expected messages stand in the order sender, recipient, commission, as the last case shows
    // with all three. An empty list means that the field may be missing: the sender's second name
    // and the whole delivery address are optional.
    const Case cases[] = {
        {"complete", [](Tkp7ProjectData&) {}, {}},
        {"sender without town", [](Tkp7ProjectData& d) { d.Absender()->SetOrt(QString()); }, {u"Absender|"_s + adresse}},
        {"sender without second name", [](Tkp7ProjectData& d) { d.Absender()->SetName2(QString()); }, {}},
        {"sender without name", [](Tkp7ProjectData& d) { d.Absender()->SetName1(QString()); }, {u"Absender|"_s + adresse}},
        {"recipient without street", [](Tkp7ProjectData& d) { d.Empfaenger()->SetStrNr(QString()); },
         {u"Empfänger|"_s + adresse}},
        {"no recipient", [](Tkp7ProjectData& d) { d.SetKORVADirekt(false); }, {u"Empfänger|"_s + adresse}},
        {"recipient without postcode, no phone", [](Tkp7ProjectData& d) {
             // Two fields are empty here, yet one message is expected: an address is reported
             // once, not once per missing field.
             d.Empfaenger()->SetPLZ(QString());
             d.Empfaenger()->SetTelefon(QString());
         }, {u"Empfänger|"_s + adresse}},
        {"delivery address empty", [](Tkp7ProjectData& d) { d.Lieferanschrift()->Clear(); }, {}},
        {"no commission", [](Tkp7ProjectData& d) { d.KommissionData()->SetKommission(QString()); }, {kommission}},
        {"everything missing", [](Tkp7ProjectData& d) {
             d.Absender()->Clear();
             // The flag is true in new data, so this is a real change and empties the recipient.
             // On data already set to false it would leave the address as it is.
             d.SetKORVADirekt(false);
             d.KommissionData()->Clear();
         }, {u"Absender|"_s + adresse, u"Empfänger|"_s + adresse, kommission}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Tkp7ProjectData data;
        // A new project's commission is empty and would add a message to each case. It is set
        // before Change runs so that a case can still remove it.
        data.KommissionData()->SetKommission(u"Halle 7"_s);
        c.Change(data);
        TNLMessageList list;
        data.Validate(&list);
        EXPECT_EQ(Lines(list), c.Expected);
        for (int32_t i = 0; i < list.GetCount(); ++i) {
            const QString caption = list.GetListItem(i)->Caption();
            // The caption selects the object expected as sender; whatever is neither sender nor
            // recipient counts as the commission. The casts give the three branches one common
            // pointer type.
            TObject* sender = caption == u"Absender"_s ? static_cast<TObject*>(data.Absender())
                : caption == u"Empfänger"_s            ? static_cast<TObject*>(data.Empfaenger())
                                                       : static_cast<TObject*>(data.KommissionData());
            // Compares identity, not content: the message has to point at the project's own
            // object, and an equal copy would fail.
            EXPECT_EQ(list.GetListItem(i)->Sender(), sender) << caption.toStdString();
        }
    }
}

TEST_F(Kp7ProjectData, AnEmptyProjectReportsItselfAndItsDataAndKeepsItsName)
{
    DataProject project;
    // The fixture's settings already fill sender and recipient, so only the absent products and
    // the empty commission are left to report.
    EXPECT_FALSE(project.Validate());
    EXPECT_EQ(Lines(*project.MessageList()),
              (QStringList{u"Projekt|Es sind keine Produkte angelegt. Bitte fügen Sie ein oder mehrere Produkte in das Projekt ein."_s,
                           u"Kommission|Angaben sind unvollständig. Bitte füllen Sie die fehlenden Angaben aus."_s}));

    // The commission below the project data renames a project still named after it; the
    // project answers its fixed name all the same.
    k40::TKommissionData* kommission = project.Data()->KommissionData();
    kommission->SetKommission(u"Halle 7"_s);
    EXPECT_EQ(project.GetName(), u"KOV40 Projekt"_s);
    // Differs from the project's fixed name only in case. The next change therefore starts from a
    // commission that matches the name, which the first change, starting from an empty one, did
    // not.
    kommission->SetKommission(u"kov40 PROJEKT"_s);
    kommission->SetKommission(u"Halle 8"_s);
    EXPECT_EQ(kommission->Kommission(), u"Halle 8"_s);
    EXPECT_EQ(project.GetName(), u"KOV40 Projekt"_s);
    // Walks up from the commission through the project data to the project. The cast matters
    // because an interface base may lie at another address than the project object itself.
    EXPECT_EQ(project.Data()->KommissionData()->FindParentIntfOrNil<k40::Ik40Project>(),
              static_cast<k40::Ik40Project*>(&project));
}

TEST_F(Kp7ProjectData, TheDataIsWrittenAndReadBackWithItsAddressesAndCommission)
{
    Tkp7ProjectData data;
    data.SetBezeichnung(u"Neubau Schule"_s);
    data.SetFileName(u"/tmp/schule.kp7"_s);
    data.Lieferanschrift()->SetOrt(u"Lübeck"_s);
    data.KommissionData()->SetKommission(u"Halle 7"_s);
    data.KommissionData()->SetLieferDatum(45123);
    // Stores the opposite of the default, so reading it back as false cannot be mistaken for the
    // value a new object starts with. It also empties the recipient before writing.
    data.SetKORVADirekt(false);

    QBuffer out;
    out.open(QIODevice::ReadWrite);
    TNLBinWriter writer(&out);
    writer.Save(&data);

    // With no user settings, loaded starts with an empty sender, so the name checked below can
    // come only from the stream. The firm's settings stay installed, so its recipient starts
    // filled and must be emptied by reading.
    k40::TK40ApplData::SettingUser = nullptr; // what is read replaces the defaults anyway
    Tkp7ProjectData loaded;
    QBuffer in;
    // QBuffer ignores setData while it is open, so the bytes have to be set first.
    in.setData(out.data());
    in.open(QIODevice::ReadOnly);
    TNLBinReader reader(&in);
    // Load is given an object that already exists and fills it, so the checks can go on using
    // loaded directly.
    TObject* object = &loaded;
    reader.Load(object, nullptr);
    EXPECT_EQ(loaded.Bezeichnung(), u"Neubau Schule"_s);
    EXPECT_EQ(loaded.FileName(), QString()) << "the file name is not stored";
    EXPECT_EQ(loaded.Absender()->Name1(), u"Planungsbüro Nord"_s);
    EXPECT_EQ(loaded.Lieferanschrift()->Ort(), u"Lübeck"_s);
    EXPECT_EQ(loaded.KommissionData()->Kommission(), u"Halle 7"_s);
    EXPECT_EQ(loaded.KommissionData()->LieferDatum(), 45123);
    EXPECT_FALSE(loaded.KORVADirekt());
    EXPECT_TRUE(loaded.Empfaenger()->IsEmpty());
    // The address that was read must belong to the new project data, not to the one that was
    // written.
    EXPECT_EQ(loaded.Absender()->Parent(), &loaded);
}

/// Counts the requests to write the product templates.
struct TemplateWriter {
    void Save() { ++Saved; }
    int Saved = 0;
};

TEST(Kp7ApplData, TheProductTemplatesAreWrittenThroughTheCallbackWhenOneIsSet)
{
    // Has to come before the callback is assigned, because the slot is static and keeps its value
    // between calls.
    TKP7ApplData::SaveProductTemplate(); // nothing set: nothing happens
    TemplateWriter writer;
    TKP7ApplData::OnSaveProductTemplate = TKP7SaveProductTemplateEvent(&writer, &TemplateWriter::Save);
    TKP7ApplData::SaveProductTemplate();
    TKP7ApplData::SaveProductTemplate();
    EXPECT_EQ(writer.Saved, 2);
    // Besides testing the reset, this removes the callback bound to the local writer, which would
    // otherwise remain in the static slot after the test ends.
    TKP7ApplData::Clear();
    TKP7ApplData::SaveProductTemplate();
    EXPECT_EQ(writer.Saved, 2);
    // Checked after Clear, so it also holds that no template object is left behind.
    EXPECT_EQ(TKP7ApplData::ProductTemplate, nullptr);

    // The application's product data is the model's, under its own class.
    Tkp7ProductData productData;
    // Checks the relation through the library's own type information, not through C++ casts.
    EXPECT_TRUE(productData.ClassType().InheritsFrom(nlib::TypeOf<k40::Tk40ProductData>()));
    EXPECT_EQ(productData.GetName(), u"Produkt Daten"_s);
}

} // namespace
} // namespace kp7
