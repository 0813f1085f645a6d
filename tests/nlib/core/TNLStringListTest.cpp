#include <gtest/gtest.h>

#include "nlib/util/TNLStringList.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace {

/// The message of the string list error f raises; empty when it raises none.
template<class F> QString IndexErrorOf(F f)
{
    try {
        f();
    } catch (const EStringListError& e) {
        return e.Message();
    }
    return {};
}

QString ListIndexText(int index)
{
    return QString::fromUtf8("Listenindex außerhalb des gültigen Bereichs (") + QString::number(index) + u')';
}

TEST(TNLStringList, LivesAsLongAsOneReference)
{
    std::weak_ptr<INLStrings> watch;
    {
        INLStringsRef first = TNLStringList::Create();
        watch = first;
        first->Add(QStringLiteral("a"));
        INLStringsRef second = first;
        first.reset();
        ASSERT_FALSE(watch.expired());
        EXPECT_EQ(second->Strings(0), QStringLiteral("a"));
    }
    EXPECT_TRUE(watch.expired());
}

TEST(TNLStringList, ForwardsToTheOwnedListWithItsDefaults)
{
    INLStringsRef s = TNLStringList::Create();
    EXPECT_EQ(s->Count(), 0);
    EXPECT_FALSE(s->StringList().CaseSensitive());
    int obj = 0;
    s->Add(QStringLiteral("Beta"));
    s->AddObject(QStringLiteral("alpha"), &obj);
    s->Add(QStringLiteral("beta"));          // duplicates allowed, not sorted
    s->Insert(0, QStringLiteral("first"));
    EXPECT_EQ(s->StringList().ToStringList(),
              (QStringList{QStringLiteral("first"), QStringLiteral("Beta"), QStringLiteral("alpha"), QStringLiteral("beta")}));
    EXPECT_EQ(s->Objects(2), &obj);
    EXPECT_EQ(s->IndexOf(u"BETA"), 1);       // case-insensitive, first match
    EXPECT_EQ(s->IndexOf(u"gamma"), -1);
    s->StringList().SetCaseSensitive(true);
    EXPECT_EQ(s->IndexOf(u"beta"), 3);
    s->Delete(1);
    EXPECT_EQ(s->Count(), 3);
    EXPECT_EQ(s->Objects(1), &obj);          // objects move with their strings
    for (int bad : {-1, 3})
        EXPECT_EQ(IndexErrorOf([&] { s->Strings(bad); }), ListIndexText(bad)) << bad;
    EXPECT_EQ(IndexErrorOf([&] { s->Insert(4, QString()); }), ListIndexText(4));
    EXPECT_EQ(s->Count(), 3) << "a refused insert adds nothing";
    s->Clear();
    EXPECT_EQ(s->Count(), 0);
}

TEST(TNLStringList, NameValueEntries)
{
    INLStringsRef s = TNLStringList::Create();
    s->SetText(u"Typ=Stahl\r\nDN=50=2\"\r\nohne\r\n=leer");
    const struct { int index; const char* name; const char* key; const char* value; } cases[] = {
        {0, "Typ", "Typ", "Stahl"},
        {1, "DN", "DN", "50=2\""},             // only the first "=" separates
        {2, "", "ohne", ""},
        {3, "", "", "leer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(s->Names(c.index), QLatin1String(c.name));
        EXPECT_EQ(s->KeyNames(c.index), QLatin1String(c.key));
        EXPECT_EQ(s->ValueFromIndex(c.index), QLatin1String(c.value));
    }
    EXPECT_EQ(s->Values(u"typ"), QStringLiteral("Stahl"));
    EXPECT_EQ(s->Values(u"ohne"), QString()); // an entry without "=" has no name
    s->SetValues(u"typ", QStringLiteral("Kupfer"));
    EXPECT_EQ(s->Strings(0), QStringLiteral("typ=Kupfer"));
    s->SetValues(u"PN", QStringLiteral("6"));
    EXPECT_EQ(s->Strings(4), QStringLiteral("PN=6"));
    s->SetValueFromIndex(2, QStringLiteral("jetzt"));
    EXPECT_EQ(s->Strings(2), QStringLiteral("ohne=jetzt"));
    s->SetValues(u"DN", QString());            // an empty value removes the entry
    EXPECT_EQ(s->IndexOf(u"DN=50=2\""), -1);
    EXPECT_EQ(s->Count(), 4);
    s->SetValueFromIndex(0, QString());
    EXPECT_EQ(s->Strings(0), QStringLiteral("ohne=jetzt"));

    // The index of a name that is not there (-1) reads as no value and writes a new entry.
    EXPECT_EQ(s->ValueFromIndex(s->StringList().IndexOfName(u"fehlt")), QString());
    s->SetValueFromIndex(-1, QString());
    EXPECT_EQ(s->Count(), 3);
    s->SetValueFromIndex(-1, QStringLiteral("neu"));
    EXPECT_EQ(s->Count(), 4);
    EXPECT_EQ(s->Strings(3), QStringLiteral("=neu"));
    EXPECT_EQ(IndexErrorOf([&] { s->ValueFromIndex(4); }), ListIndexText(4));
    EXPECT_EQ(IndexErrorOf([&] { s->SetValueFromIndex(4, QStringLiteral("x")); }), ListIndexText(4));
}

TEST(TNLStringList, TextForms)
{
    const struct { const char16_t* text; QStringList lines; const char16_t* textBack; } cases[] = {
        {u"a\r\nb", {QStringLiteral("a"), QStringLiteral("b")}, u"a\r\nb\r\n"},
        {u"a\r\n", {QStringLiteral("a")}, u"a\r\n"},             // a final break adds no entry
        {u"a\rb\nc", {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, u"a\r\nb\r\nc\r\n"},
        {u"\r\n\r\nx", {QString(), QString(), QStringLiteral("x")}, u"\r\n\r\nx\r\n"},
        {u"", {}, u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        TStringList l;
        l.SetText(c.text);
        EXPECT_EQ(l.ToStringList(), c.lines);
        EXPECT_EQ(l.Text(), QString::fromUtf16(c.textBack));
    }

    TStringList l;
    l.SetText(u"plain\r\nmit Blank\r\n\r\nsay \"hi\"\r\na,b");
    EXPECT_EQ(l.CommaText(), QStringLiteral("plain,\"mit Blank\",,\"say \"\"hi\"\"\",\"a,b\""));
    TStringList back;
    back.SetCommaText(l.CommaText());
    EXPECT_EQ(back.ToStringList(), l.ToStringList());
    back.SetCommaText(u"x y, z,");          // blanks separate outside quotes; a final comma adds ""
    EXPECT_EQ(back.ToStringList(), (QStringList{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"), QString()}));

    // Empty entries are written bare; only a list of one empty entry needs the quotes to read back.
    const struct { QStringList entries; const char16_t* commaText; } empties[] = {
        {{QString()}, u"\"\""},
        {{QString(), QString()}, u","},
        {{QStringLiteral("a"), QString()}, u"a,"},
        {{QString(), QStringLiteral("b")}, u",b"},
        {{}, u""},
    };
    for (const auto& c : empties) {
        SCOPED_TRACE(QString::fromUtf16(c.commaText).toStdString());
        TStringList list;
        for (const QString& s : c.entries)
            list.Add(s);
        EXPECT_EQ(list.CommaText(), QString::fromUtf16(c.commaText));
        TStringList read;
        read.SetCommaText(list.CommaText());
        EXPECT_EQ(read.ToStringList(), c.entries);
    }
}

/// The entries SetCommaText reads from text, read on a worker so that a reader that never ends
/// fails the test instead of hanging it (the process ends then: the worker cannot be stopped).
QStringList CommaEntries(const QString& text)
{
    auto read = std::async(std::launch::async, [text] {
        TStringList l;
        l.SetCommaText(text);
        return l.ToStringList();
    });
    if (read.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        ADD_FAILURE() << "SetCommaText did not end";
        std::fflush(nullptr);
        std::_Exit(1);
    }
    return read.get();
}

TEST(TStringList, CommaTextTakesUPlus0000AsAnOrdinaryCharacter)
{
    const QChar nul(u'\0');
    const struct { QString text; QStringList entries; } cases[] = {
        {u"a,"_s + nul + u"b"_s, {u"a"_s, QString(nul) + u"b"_s}},
        {QString(nul), {QString(nul)}},
        {u"x"_s + nul + u" y"_s, {u"x"_s + nul, u"y"_s}},
        {u"\""_s + nul + u",\""_s, {QString(nul) + u","_s}},
        {QString(nul) + u","_s + nul, {QString(nul), QString(nul)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(CommaEntries(c.text), c.entries);
    }

    // A list's own comma text reads back to the same entries.
    const QStringList entries = {QString(nul), u"a"_s + nul + u"b"_s, QString(nul) + u" x"_s, u"\"q\""_s,
                                 u"x y"_s, u"a,b"_s, QString(), u" lead"_s, u"trail "_s, u"\t"_s,
                                 u"\"\""_s, u","_s};
    TStringList list;
    for (const QString& e : entries)
        list.Add(e);
    EXPECT_EQ(CommaEntries(list.CommaText()), entries);
}

} // namespace

namespace {

// Brackets nest and an unbalanced end does nothing; the scoped bracket ends on a throw too.
TEST(TStringList, CountedUpdateBracket)
{
    TStringList list;
    list.EndUpdate();
    EXPECT_EQ(list.UpdateCount(), 0);
    list.BeginUpdate();
    list.BeginUpdate();
    EXPECT_EQ(list.UpdateCount(), 2);
    list.EndUpdate();
    EXPECT_EQ(list.UpdateCount(), 1);
    try {
        const TStringListUpdate update(list);
        EXPECT_EQ(list.UpdateCount(), 2);
        throw Exception(u"x"_s);
    } catch (const Exception&) {
    }
    EXPECT_EQ(list.UpdateCount(), 1);
    list.EndUpdate();
    EXPECT_EQ(list.UpdateCount(), 0);
}

} // namespace
