/*
 * Checks addresses and title lists: the one-line text, the attributes of the properties, the way
 * through XML and through the object stream, and the search in a title list. Fill sets all nine
 * texts, and Fields and Titles flatten an object to strings, so a round trip is one list
 * comparison. The XML tests run in temporary folders with an application object alive; the others
 * run without them.
 */
#include "AppSample.h"
#include "AppTestEnvironment.h"

#include "nlib/app/TNLAddress.h"
#include "nlib/app/TNLApplication.h"
#include "nlib/core/Rtti.h"
#include "nlib/core/TNLCustomAttribute.h"

#include <gtest/gtest.h>

#include <QDomDocument>
#include <QFile>

#include <memory>

using namespace Qt::StringLiterals;
using namespace nlib;
using namespace apptest;

namespace {

// Gives each of the nine texts its own value, some beyond ASCII, so swapped or lost fields show in
// a comparison.
void Fill(TNLAddress& a)
{
    a.SetName1(u"KOR Verteilerbau"_s);
    a.SetName2(u"Abt. Ω"_s);
    a.SetStrNr(u"Hauptstraße 1"_s);
    a.SetPLZ(u"12345"_s);
    a.SetOrt(u"Neustadt"_s);
    a.SetTelefon(u"+49 1"_s);
    a.SetMobil(u"+49 2"_s);
    a.SetFax(u"+49 3"_s);
    a.SetMail(u"info@example.invalid"_s);
}

QStringList Fields(const TNLAddress& a)
{
    return {a.Name1(), a.Name2(), a.StrNr(), a.PLZ(), a.Ort(), a.Telefon(), a.Mobil(), a.Fax(), a.Mail()};
}

// Renders each title as Short=Long; a title without Long ends in the equals sign, as in "V=".
QStringList Titles(const TNLTitleList& list)
{
    QStringList out;
    for (int i = 0; i < list.GetCount(); ++i)
        out.append(list.GetListItem(i)->Short() + u'=' + list.GetListItem(i)->Long());
    return out;
}

TEST(TNLAddress, TextLineKeepsTheSeparatorsOfEmptyParts)
{
    TNLAddress a;
    EXPECT_TRUE(a.IsEmpty());
    // With nothing set the name, street and town parts are empty, but both dots with their spaces
    // stay, and so does the space between PLZ and Ort: hence two spaces at the end.
    EXPECT_EQ(a.TextLine(), u" \u00B7  \u00B7  "_s);
    a.SetName1(u"Firma"_s);
    a.SetStrNr(u"Weg 2"_s);
    a.SetPLZ(u"12345"_s);
    a.SetOrt(u"Ort"_s);
    EXPECT_EQ(a.TextLine(), u"Firma \u00B7 Weg 2 \u00B7 12345 Ort"_s) << "no comma without Name2";
    a.SetName2(u"Abt."_s);
    EXPECT_EQ(a.TextLine(), u"Firma, Abt. \u00B7 Weg 2 \u00B7 12345 Ort"_s);
    a.SetName1({});
    a.SetName2({});
    a.SetStrNr({});
    a.SetPLZ({});
    a.SetOrt({});
    // The other texts are empty at this point, so Mail alone decides the next check.
    a.SetMail(u"m"_s);
    EXPECT_FALSE(a.IsEmpty()) << "every one of the nine texts counts";
    a.Clear();
    EXPECT_TRUE(a.IsEmpty());
}

TEST(TNLAddress, EditablePropertiesCarryTheirCaptions)
{
    const TypeInfo& t = TypeOf<TNLAddress>();
    for (const char16_t* name : {u"Name1", u"Name2", u"StrNr", u"PLZ", u"Ort", u"Telefon", u"Mobil", u"Fax", u"Mail"}) {
        SCOPED_TRACE(QString::fromUtf16(name).toStdString());
        const PropertyInfo* p = t.FindProperty(name);
        ASSERT_NE(p, nullptr);
        EXPECT_NE(p->Attribute<EditAttribute>(), nullptr);
    }
    EXPECT_EQ(t.FindProperty(u"StrNr")->Attribute<CaptionAttribute>()->Caption(), u"Straße Nr."_s);
    EXPECT_EQ(t.FindProperty(u"TextLine")->Attribute<CaptionAttribute>()->Caption(), u"Anschrift"_s);
}

class TNLAddressXml : public AppTest {
protected:
    // Constructed after the folders of the AppTest base, so it already sees the redirected
    // environment.
    struct TAppl : TNLApplication {
        TAppl() { SetApplName(u"App"_s); }
        QString GetPipeName() const override { return {}; }
    } Appl;
};

TEST_F(TNLAddressXml, AddressAndTitleListComeBackFromTheSettingFile)
{
    TFirmSetting firm;
    Fill(*firm.Address);
    firm.Titles->Add()->SetShort(u"ABC"_s);
    firm.Titles->GetListItem(0)->SetLong(u"Absperrventil"_s);
    firm.Titles->Add()->SetShort(u"Ω"_s);
    firm.Save();
    const QString file = firm.FileName();

    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(in.readAll()));
    const QDomElement address = doc.documentElement().firstChildElement(u"Address"_s);
    EXPECT_EQ(address.attribute(u"Type"_s), u"TNLAddress"_s);
    QStringList names;
    // Collected in document order, so the comparison also fixes the order in which the fields are
    // written.
    for (QDomElement e = address.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        names.append(e.tagName());
    EXPECT_EQ(names, (QStringList{u"Name1"_s, u"Name2"_s, u"StrNr"_s, u"PLZ"_s, u"Ort"_s, u"Telefon"_s, u"Mobil"_s,
                                  u"Fax"_s, u"Mail"_s}));
    const QDomElement titles = doc.documentElement().firstChildElement(u"Titles"_s);
    EXPECT_EQ(titles.firstChildElement().tagName(), u"Title"_s);
    EXPECT_EQ(titles.firstChildElement().firstChildElement(u"Long"_s).text(), u"Absperrventil"_s);

    TFirmSetting back;
    // A title that is not in the file: were it still there after Load, the list would have three
    // entries instead of two.
    back.Titles->Add()->SetShort(u"alt"_s);
    back.Load();
    EXPECT_EQ(Fields(*back.Address), Fields(*firm.Address));
    EXPECT_EQ(Titles(*back.Titles), (QStringList{u"ABC=Absperrventil"_s, u"Ω="_s})) << "the list is emptied first";
    EXPECT_EQ(back.Titles->GetListItem(1)->Parent(), back.Titles);
}

TEST_F(TNLAddressXml, TitlesUnderOtherElementNamesLoadAndMissingElementsReadAsEmpty)
{
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(QByteArray("<Root>"
                                          "<Titles><Eintrag><Short>abc</Short><Long>x</Long></Eintrag>"
                                          "<T><Long>nur lang</Long></T><Title/></Titles>"
                                          "<Address><Ort>Neustadt</Ort><Unbekannt>?</Unbekannt></Address>"
                                          "</Root>")));
    const QDomElement root = doc.documentElement();
    TNLTitleList list;
    // Each child element becomes a title whatever its tag; the missing Short of the second reads
    // as empty, and the bare third gives "=".
    list.Load(root.firstChildElement(u"Titles"_s));
    EXPECT_EQ(Titles(list), (QStringList{u"abc=x"_s, u"=nur lang"_s, u"="_s}));
    TNLAddress a;
    // Filled first, so the eight texts without an element must be emptied by Load; the unknown
    // element changes nothing.
    Fill(a);
    a.Load(root.firstChildElement(u"Address"_s));
    EXPECT_EQ(Fields(a), (QStringList{u""_s, u""_s, u""_s, u""_s, u"Neustadt"_s, u""_s, u""_s, u""_s, u""_s}));
}

TEST(TNLTitleList, FindsByShortAndLongIgnoringTheCaseOfAsciiLetters)
{
    TNLTitleList list;
    for (const auto& [s, l] : {std::pair{u"ABC"_s, u"Absperr"_s}, std::pair{u"abc"_s, u"zweites"_s},
                               std::pair{u"ÄÖ"_s, u"Lang Ü"_s}}) {
        TNLTitle* t = list.Add();
        t->SetShort(s);
        t->SetLong(l);
    }
    // Both ABC and abc match this key; the search returns the lower index.
    EXPECT_EQ(list.FindByShort(u"abc"_s), list.GetListItem(0)) << "the first match";
    EXPECT_EQ(list.FindByLong(u"ABSPERR"_s), list.GetListItem(0));
    EXPECT_EQ(list.FindByShort(u"äö"_s), nullptr) << "only ASCII letters fold";
    EXPECT_EQ(list.FindByLong(u"Lang Ü"_s), list.GetListItem(2));
    // The whole text must match: ab is only the beginning of ABC.
    EXPECT_EQ(list.FindByShort(u"ab"_s), nullptr);
}

TEST(TNLAddress, AddressesAndTitleListsTravelInTheObjectStream)
{
    TNLAddress a;
    Fill(a);
    // The caller owns the clone, hence the unique_ptr; the cast then checks that the copy has the
    // type of the original.
    std::unique_ptr<TNLCustomObject> copy(a.Clone());
    auto* back = dynamic_cast<TNLAddress*>(copy.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Fields(*back), Fields(a));

    TNLTitleList list;
    list.Add()->SetShort(u"K"_s);
    list.GetListItem(0)->SetLong(u"Kugelhahn"_s);
    list.Add()->SetShort(u"V"_s);
    std::unique_ptr<TNLCustomObject> listCopy(list.Clone());
    auto* listBack = dynamic_cast<TNLTitleList*>(listCopy.get());
    ASSERT_NE(listBack, nullptr);
    EXPECT_EQ(Titles(*listBack), (QStringList{u"K=Kugelhahn"_s, u"V="_s}));
}

} // namespace
