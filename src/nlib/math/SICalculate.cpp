#include "nlib/math/SICalculate.h"

#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"

#include <vector>

namespace nlib {

namespace {

enum class TTokenTyp { None, Number, Unit, Value, Add, Sub, Mul, Div, OpenBracket, CloseBracket };

struct TToken {
    TTokenTyp Typ = TTokenTyp::None;
    QString Text;
    TSIValue Value;
};

using TTokenList = std::vector<TToken>;

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool IsUnitChar(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'\u20AC' || c == u'\u00B2' || c == u'\u00B3';
}

QString Prepare(QStringView expression)
{
    qsizetype begin = 0;
    qsizetype end = expression.size();
    while (begin < end && expression[begin].unicode() <= u' ')
        ++begin;
    while (end > begin && expression[end - 1].unicode() <= u' ')
        --end;
    QString text;
    text.reserve(end - begin);
    for (QChar c : expression.mid(begin, end - begin)) {
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r')
            continue;
        text += c == u',' ? QChar(u'.') : c;
    }
    text.replace(QStringLiteral("+-"), QStringLiteral("-"));
    text.replace(QStringLiteral("-+"), QStringLiteral("-"));
    text.replace(QStringLiteral("++"), QStringLiteral("+"));
    text.replace(QStringLiteral("--"), QStringLiteral("+"));
    return text;
}

/// The run of digits at i (advanced past it); an empty run is an error at its 1-based position.
QString ReadDigits(const QString& text, qsizetype& i)
{
    const qsizetype start = i;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    if (i == start)
        throw Exception(Format(u"invalid integer format (%d)", {static_cast<long long>(start + 1)}));
    return text.mid(start, i - start);
}

TTokenList Tokenize(const QString& text)
{
    TTokenList tokens;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        TToken token;
        switch (c.unicode()) {
        case u'(': token.Typ = TTokenTyp::OpenBracket; break;
        case u')': token.Typ = TTokenTyp::CloseBracket; break;
        case u'*': token.Typ = TTokenTyp::Mul; break;
        case u'+': token.Typ = TTokenTyp::Add; break;
        case u'-': token.Typ = TTokenTyp::Sub; break;
        case u'/': token.Typ = TTokenTyp::Div; break;
        default: break;
        }
        if (token.Typ != TTokenTyp::None) {
            token.Text = c;
            ++i;
        } else if (c == u'.') {
            ++i;
            token.Typ = TTokenTyp::Number;
            token.Text = QStringLiteral("0.") + ReadDigits(text, i);
        } else if (IsDigit(c)) {
            token.Typ = TTokenTyp::Number;
            token.Text = ReadDigits(text, i);
            if (i < text.size() && text[i] == u'.') {
                ++i;
                if (i < text.size() && IsDigit(text[i]))
                    token.Text += u'.' + ReadDigits(text, i);
            }
        } else if (IsUnitChar(c)) {
            token.Typ = TTokenTyp::Unit;
            const qsizetype start = i;
            while (i < text.size() && IsUnitChar(text[i]))
                ++i;
            token.Text = text.mid(start, i - start);
            if (i < text.size() && text[i] == u'^') {
                ++i;
                token.Text += u'^';
                if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
                    token.Text += text[i++];
                token.Text += ReadDigits(text, i);
            }
        } else {
            throw Exception(Format(u"invalid character (%d)", {static_cast<long long>(i + 1)}));
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

bool Is(const TTokenList& t, size_t i, TTokenTyp typ) { return i < t.size() && t[i].Typ == typ; }
bool IsMulDiv(const TTokenList& t, size_t i) { return Is(t, i, TTokenTyp::Mul) || Is(t, i, TTokenTyp::Div); }
bool IsSign(const TTokenList& t, size_t i) { return Is(t, i, TTokenTyp::Add) || Is(t, i, TTokenTyp::Sub); }
bool IsOperator(const TTokenList& t, size_t i) { return IsSign(t, i) || IsMulDiv(t, i); }

void Erase(TTokenList& t, size_t first, size_t count)
{
    t.erase(t.begin() + static_cast<std::ptrdiff_t>(first), t.begin() + static_cast<std::ptrdiff_t>(first + count));
}

/// Numbers and units into values; each rule one left-to-right pass, a merge retests its position.
void Fold(TTokenList& t)
{
    // A chain of units stays one unit: "kg" "*" "m" -> "kg*m".
    for (size_t i = 0; i < t.size();) {
        if (Is(t, i, TTokenTyp::Unit) && IsMulDiv(t, i + 1) && Is(t, i + 2, TTokenTyp::Unit)) {
            t[i].Text += t[i + 1].Text + t[i + 2].Text;
            Erase(t, i + 1, 2);
        } else {
            ++i;
        }
    }
    for (TToken& token : t)
        if (token.Typ == TTokenTyp::Number)
            token.Typ = TTokenTyp::Value;
    // "10/s": the unit after a division belongs to the number as a denominator.
    for (size_t i = 0; i < t.size();) {
        if (Is(t, i, TTokenTyp::Value) && Is(t, i + 1, TTokenTyp::Div) && Is(t, i + 2, TTokenTyp::Unit)) {
            t[i + 1].Typ = TTokenTyp::Unit;
            t[i + 1].Text = u'/' + t[i + 2].Text;
            Erase(t, i + 2, 1);
        } else {
            ++i;
        }
    }
    for (size_t i = 0; i < t.size();) {
        if (Is(t, i, TTokenTyp::Value) && Is(t, i + 1, TTokenTyp::Unit)) {
            t[i].Text += t[i + 1].Text;
            Erase(t, i + 1, 1);
        } else {
            ++i;
        }
    }
    // "3*-2": the sign after an operator belongs to the value.
    for (size_t i = 0; i < t.size();) {
        if (IsMulDiv(t, i) && IsSign(t, i + 1) && Is(t, i + 2, TTokenTyp::Value)) {
            t[i + 1].Typ = TTokenTyp::Value;
            t[i + 1].Text += t[i + 2].Text;
            Erase(t, i + 2, 1);
        } else {
            ++i;
        }
    }
    if (t.size() > 1 && IsSign(t, 0) && Is(t, 1, TTokenTyp::Value)) {
        t[0].Typ = TTokenTyp::Value;
        t[0].Text += t[1].Text;
        Erase(t, 1, 1);
    }
    for (TToken& token : t)
        if (token.Typ == TTokenTyp::Value)
            token.Value = TSIValue(QStringView(token.Text));
}

bool ReduceUnarySigns(TTokenList& t)
{
    bool reduced = false;
    for (size_t i = 0; i < t.size();) {
        if (IsSign(t, i) && Is(t, i + 1, TTokenTyp::Value)
            && (i == 0 || IsOperator(t, i - 1) || Is(t, i - 1, TTokenTyp::OpenBracket))) {
            TSIValue value = t[i + 1].Value;
            if (t[i].Typ == TTokenTyp::Sub)
                value = value * -1.0;
            t[i].Typ = TTokenTyp::Value;
            t[i].Value = value;
            Erase(t, i + 1, 1);
            reduced = true;
        } else {
            ++i;
        }
    }
    return reduced;
}

bool ReduceProducts(TTokenList& t)
{
    bool reduced = false;
    for (size_t i = 0; i < t.size();) {
        if (Is(t, i, TTokenTyp::Value) && IsMulDiv(t, i + 1) && Is(t, i + 2, TTokenTyp::Value)) {
            t[i].Value = t[i + 1].Typ == TTokenTyp::Mul ? t[i].Value * t[i + 2].Value : t[i].Value / t[i + 2].Value;
            Erase(t, i + 1, 2);
            reduced = true;
        } else {
            ++i;
        }
    }
    return reduced;
}

bool ReduceSums(TTokenList& t)
{
    bool reduced = false;
    for (size_t i = 0; i < t.size();) {
        // A product or quotient next to the sum is taken first.
        if (Is(t, i, TTokenTyp::Value) && IsSign(t, i + 1) && Is(t, i + 2, TTokenTyp::Value)
            && !(i > 0 && IsMulDiv(t, i - 1)) && !IsMulDiv(t, i + 3)) {
            t[i].Value = t[i + 1].Typ == TTokenTyp::Add ? t[i].Value + t[i + 2].Value : t[i].Value - t[i + 2].Value;
            Erase(t, i + 1, 2);
            reduced = true;
        } else {
            ++i;
        }
    }
    return reduced;
}

bool ReduceBrackets(TTokenList& t)
{
    bool reduced = false;
    for (size_t i = 0; i < t.size();) {
        if (Is(t, i, TTokenTyp::OpenBracket) && Is(t, i + 1, TTokenTyp::Value) && Is(t, i + 2, TTokenTyp::CloseBracket)) {
            t[i] = std::move(t[i + 1]);
            Erase(t, i + 1, 2);
            reduced = true;
        } else {
            ++i;
        }
    }
    return reduced;
}

} // namespace

TSIValue SICalculate(QStringView expression)
{
    const QString text = Prepare(expression);
    if (text.isEmpty())
        throw Exception(QStringLiteral("empty expression"));
    TTokenList tokens = Tokenize(text);
    Fold(tokens);
    for (bool reduced = true; reduced;) {
        reduced = false;
        reduced |= ReduceUnarySigns(tokens);
        reduced |= ReduceProducts(tokens);
        reduced |= ReduceSums(tokens);
        reduced |= ReduceBrackets(tokens);
    }
    if (tokens.size() != 1 || tokens[0].Typ != TTokenTyp::Value)
        throw Exception(QStringLiteral("invalid expression"));
    return tokens[0].Value;
}

} // namespace nlib
