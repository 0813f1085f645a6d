// Number and date texts: conversions from text and formats given as outside text (masks of
// FormatFloat and FormatDateTime, Format's directives), in both number formats; also the
// texts of string lists, wrapping and splitting. The first byte picks the routine, the next
// eight give the number where one is formatted (the first of them alone a width or cut), the
// rest is the text.

#include "FuzzCommon.h"

#include "nlib/util/DateTime.h"
#include "nlib/util/Format.h"
#include "nlib/util/NLib5StrUtils.h"
#include "nlib/util/StrToNumber.h"
#include "nlib/util/TStringList.h"

#include <cstdlib>
#include <cstring>
#include <exception>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace {

void CommaTextRoundTrip(const QString& text)
{
    TStringList list;
    list.SetCommaText(text);
    // A list's own comma text reads back to the same entries.
    TStringList again;
    again.SetCommaText(list.CommaText());
    if (again.Count() != list.Count())
        std::abort();
    for (int i = 0; i < list.Count(); ++i)
        if (again.Strings(i) != list.Strings(i))
            std::abort();
}

void Run(uint8_t pick, double number, uint8_t small, const QString& text, const TFormatSettings& fs)
{
    switch (pick % 12) {
    case 0: {
        double v = 0;
        TryStrToFloat(text, v, fs);
        StrToFloat(text, fs);
        break;
    }
    case 1: {
        int32_t v = 0;
        TryStrToInt(text, v);
        StrToIntDef(text, -1);
        StrToInt(text);
        break;
    }
    case 2: FormatFloat(text, number, fs); break;
    case 3: FormatDateTime(text, number, fs); break;
    case 4: {
        const QString s = u"Wert"_s;
        Format(text, {42, -7LL, number, s, 12345678901234ULL, 3, static_cast<const void*>(nullptr)}, fs);
        break;
    }
    case 5: Format(text, {}, fs); break;
    case 6: FloatToStr(number, fs); Round(number); break;
    case 7: CommaTextRoundTrip(text); break;
    case 8: WrapText(text, small % 40); break;
    case 9: {
        const qsizetype cut = text.isEmpty() ? 0 : qsizetype(small) % (text.size() / 2 + 1);
        SplitString(QStringView(text).mid(cut), QStringView(text).left(cut));
        break;
    }
    case 10: {
        TStringList list;
        list.SetText(text);
        list.CommaText();
        list.Text();
        break;
    }
    default: {
        double v = 0;
        if (TryStrToFloat(text, v, fs))
            FormatFloat(u"#,##0.00;-#,##0.00;0"_s, v, fs);
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kp7fuzz::StartLibraries();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 9)
        return 0;
    double number = 0;
    std::memcpy(&number, data + 1, 8);
    const QString text = kp7fuzz::Text(data + 9, size - 9);
    const TFormatSettings& fs = data[0] & 0x80 ? TFormatSettings::EnUS() : TFormatSettings::DeDE();
    try {
        Run(data[0] & 0x7F, number, data[1], text, fs);
    } catch (const std::exception&) {
    }
    return 0;
}
