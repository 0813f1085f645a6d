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

bool IsMulDiv(TTokenTyp t) { return t == TTokenTyp::Mul || t == TTokenTyp::Div; }
bool IsSign(TTokenTyp t) { return t == TTokenTyp::Add || t == TTokenTyp::Sub; }

/// The token list with a rule applied in one left-to-right pass: `merge` sees the tokens kept
/// so far and the next one and either folds the next one into them (true) or lets it be kept.
/// A folded token is looked at again with what follows, so chains fold completely; each token
/// is moved once, so a pass takes time linear in the tokens.
template<class Merge> void FoldPass(TTokenList& t, Merge merge)
{
    TTokenList kept;
    kept.reserve(t.size());
    for (TToken& token : t)
        if (!merge(kept, token))
            kept.push_back(std::move(token));
    t = std::move(kept);
}

bool EndsWith(const TTokenList& kept, TTokenTyp last)
{
    return !kept.empty() && kept.back().Typ == last;
}

bool EndsWith(const TTokenList& kept, TTokenTyp beforeLast, TTokenTyp last)
{
    return kept.size() >= 2 && kept[kept.size() - 2].Typ == beforeLast && kept.back().Typ == last;
}

/// Numbers and units into values.
void Fold(TTokenList& t)
{
    // A chain of units stays one unit: "kg" "*" "m" -> "kg*m".
    FoldPass(t, [](TTokenList& kept, TToken& token) {
        if (token.Typ != TTokenTyp::Unit || kept.size() < 2 || !IsMulDiv(kept.back().Typ)
            || kept[kept.size() - 2].Typ != TTokenTyp::Unit)
            return false;
        const QString op = kept.back().Text;
        kept.pop_back();
        kept.back().Text += op + token.Text;
        return true;
    });
    for (TToken& token : t)
        if (token.Typ == TTokenTyp::Number)
            token.Typ = TTokenTyp::Value;
    // "10/s": the unit after a division belongs to the number as a denominator.
    FoldPass(t, [](TTokenList& kept, TToken& token) {
        if (token.Typ != TTokenTyp::Unit || !EndsWith(kept, TTokenTyp::Value, TTokenTyp::Div))
            return false;
        kept.back().Typ = TTokenTyp::Unit;
        kept.back().Text = u'/' + token.Text;
        return true;
    });
    FoldPass(t, [](TTokenList& kept, TToken& token) {
        if (token.Typ != TTokenTyp::Unit || !EndsWith(kept, TTokenTyp::Value))
            return false;
        kept.back().Text += token.Text;
        return true;
    });
    // "3*-2": the sign after an operator belongs to the value.
    FoldPass(t, [](TTokenList& kept, TToken& token) {
        if (token.Typ != TTokenTyp::Value || kept.size() < 2 || !IsSign(kept.back().Typ)
            || !IsMulDiv(kept[kept.size() - 2].Typ))
            return false;
        kept.back().Typ = TTokenTyp::Value;
        kept.back().Text += token.Text;
        return true;
    });
    if (t.size() > 1 && IsSign(t[0].Typ) && t[1].Typ == TTokenTyp::Value) {
        t[0].Typ = TTokenTyp::Value;
        t[0].Text += t[1].Text;
        t.erase(t.begin() + 1);
    }
    for (TToken& token : t)
        if (token.Typ == TTokenTyp::Value)
            token.Value = TSIValue(QStringView(token.Text));
}

[[noreturn]] void Invalid()
{
    throw Exception(QStringLiteral("invalid expression"));
}

/// Operators waiting for their right operand, lowest binding first: sums, products, signs.
enum class TPending { Bracket, Add, Sub, Mul, Div, Plus, Minus };

int Binding(TPending p)
{
    switch (p) {
    case TPending::Add:
    case TPending::Sub: return 1;
    case TPending::Mul:
    case TPending::Div: return 2;
    case TPending::Plus:
    case TPending::Minus: return 3;
    case TPending::Bracket: break;
    }
    return 0;
}

/// Evaluates the folded tokens in one pass with a stack of values and one of pending
/// operators: a sign where an operand is expected binds its operand alone, products and
/// quotients bind before sums, operators of equal binding go from left to right, brackets
/// group. Time and memory are linear in the tokens, whatever their nesting.
TSIValue Evaluate(TTokenList& tokens)
{
    std::vector<TSIValue> values;
    std::vector<TPending> pending;
    auto apply = [&](TPending p) {
        if (p == TPending::Plus || p == TPending::Minus) {
            if (values.empty())
                Invalid();
            if (p == TPending::Minus)
                values.back() = values.back() * -1.0;
            return;
        }
        if (values.size() < 2)
            Invalid();
        TSIValue right = std::move(values.back());
        values.pop_back();
        TSIValue& left = values.back();
        switch (p) {
        case TPending::Add: left = left + right; break;
        case TPending::Sub: left = left - right; break;
        case TPending::Mul: left = left * right; break;
        case TPending::Div: left = left / right; break;
        default: break;
        }
    };
    // Applies the pending operators that bind at least as strongly as `binding`.
    auto unwind = [&](int binding) {
        while (!pending.empty() && pending.back() != TPending::Bracket && Binding(pending.back()) >= binding) {
            const TPending p = pending.back();
            pending.pop_back();
            apply(p);
        }
    };
    bool operand = true; // an operand comes next
    for (TToken& token : tokens) {
        switch (token.Typ) {
        case TTokenTyp::Value:
            if (!operand)
                Invalid();
            values.push_back(std::move(token.Value));
            operand = false;
            break;
        case TTokenTyp::OpenBracket:
            if (!operand)
                Invalid();
            pending.push_back(TPending::Bracket);
            break;
        case TTokenTyp::CloseBracket:
            if (operand)
                Invalid();
            unwind(0);
            if (pending.empty())
                Invalid();
            pending.pop_back();
            break;
        case TTokenTyp::Add:
        case TTokenTyp::Sub:
            if (operand) {
                pending.push_back(token.Typ == TTokenTyp::Add ? TPending::Plus : TPending::Minus);
                break;
            }
            unwind(1);
            pending.push_back(token.Typ == TTokenTyp::Add ? TPending::Add : TPending::Sub);
            operand = true;
            break;
        case TTokenTyp::Mul:
        case TTokenTyp::Div:
            if (operand)
                Invalid();
            unwind(2);
            pending.push_back(token.Typ == TTokenTyp::Mul ? TPending::Mul : TPending::Div);
            operand = true;
            break;
        default:
            Invalid(); // a unit without a number
        }
    }
    if (operand)
        Invalid();
    unwind(0);
    if (!pending.empty() || values.size() != 1)
        Invalid();
    return std::move(values.back());
}

} // namespace

TSIValue SICalculate(QStringView expression)
{
    const QString text = Prepare(expression);
    if (text.isEmpty())
        throw Exception(QStringLiteral("empty expression"));
    TTokenList tokens = Tokenize(text);
    Fold(tokens);
    return Evaluate(tokens);
}

} // namespace nlib
