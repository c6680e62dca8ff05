// SPDX-License-Identifier: GPL-3.0-or-later
#include "check.h"
#include "check_internal.h"

using namespace Qt::StringLiterals;

namespace qm::check {

void addProblem(QList<Problem> &problems, Position where, Kind kind, const QString &detail, Cause cause)
{
    if (problems.size() < maxProblems)
        problems.append(Problem{where.line, where.column, kind, detail, cause});
}

int utf8SequenceLength(const unsigned char *text, qsizetype available)
{
    const unsigned char lead = text[0];
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // no overlong forms
        else if (lead == 0xED)
            high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F; // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    if (available < length)
        return 0;
    if (text[1] < low || text[1] > high)
        return 0;
    for (int i = 2; i < length; ++i) {
        if (text[i] < 0x80 || text[i] > 0xBF)
            return 0;
    }
    return length;
}

QString characterText(const QString &character)
{
    if (character.isEmpty())
        return character;
    const char32_t code = character.at(0).isHighSurrogate() && character.size() > 1
                              ? QChar::surrogateToUcs4(character.at(0), character.at(1))
                              : character.at(0).unicode();
    if (QChar::isPrint(code) && code != U'\u3000')
        return character;
    return u"U+%1"_s.arg(uint(code), 4, 16, QChar(u'0')).toUpper();
}

namespace {

QString expectedEnglish(const QString &what)
{
    return what + u" expected"_s;
}

QString expectedChinese(const QString &what)
{
    if (what == u"identifier")
        return u"这里缺少名称"_s;
    if (what == u"integer")
        return u"这里缺少整数"_s;
    if (what == u"value")
        return u"这里缺少值"_s;
    if (what == u"name")
        return u"这里缺少键名"_s;
    if (what == u", or ]")
        return u"这里缺少“,”或“]”"_s;
    if (what == u", or }")
        return u"这里缺少“,”或“}”"_s;
    if (what == u"] or ,")
        return u"这里缺少“]”或“,”"_s;
    if (what == u"} or ,")
        return u"这里缺少“}”或“,”"_s;
    return u"这里缺少“%1”"_s.arg(what);
}

QString causeChinese(Cause cause)
{
    switch (cause) {
    case Cause::None:
        return {};
    case Cause::EmptyBox:
        return u"有一个框没有填写"_s;
    case Cause::EmptyQuantity:
        return u"数量框没有填写"_s;
    case Cause::Placeholder:
        return u"框里还是“必填”，没有换成ID"_s;
    case Cause::EmptyId:
        return u"ID框没有填写"_s;
    case Cause::EmptyName:
        return u"名称框没有填写"_s;
    case Cause::ImportSemicolon:
        return u"import语句末尾缺少“;”"_s;
    case Cause::EscapedBrackets:
        return u"尖括号被写成了“&lt;”“&gt;”"_s;
    }
    return {};
}

} // namespace

QString describe(const Problem &problem)
{
    const QString &d = problem.detail;
    switch (problem.kind) {
    case Kind::ByteOrderMark:
        return u"byte-order mark at the start of the file"_s;
    case Kind::InvalidUtf8:
        return u"bytes that are not UTF-8"_s;
    case Kind::InvalidCharacter:
        return u"invalid character '%1'"_s.arg(d);
    case Kind::UnterminatedString:
        return u"string without its closing quote"_s;
    case Kind::InvalidEscape:
        return u"invalid escape '%1' in a string"_s.arg(d);
    case Kind::UnterminatedComment:
        return u"comment without its closing */"_s;
    case Kind::InvalidNumber:
        return u"invalid number '%1'"_s.arg(d);
    case Kind::Expected:
        return expectedEnglish(d);
    case Kind::Unexpected:
        return u"unexpected '%1'"_s.arg(d);
    case Kind::UnexpectedEnd:
        return u"unexpected end of file"_s;
    case Kind::EmptyBracket:
        return u"empty <>"_s;
    case Kind::BracketWithoutName:
        return u"nothing after ':' in %1"_s.arg(d);
    case Kind::TooDeep:
        return u"nested too deeply"_s;
    case Kind::NotAnArray:
        return u"the document is not an array"_s;
    case Kind::NotAnObject:
        return u"element %1 of the array is not an object"_s.arg(d);
    }
    return {};
}

QString describeChinese(const Problem &problem)
{
    const QString &d = problem.detail;
    QString text;
    switch (problem.kind) {
    case Kind::ByteOrderMark:
        text = u"文件开头有字节顺序标记（BOM）"_s;
        break;
    case Kind::InvalidUtf8:
        text = u"这里的字节不是UTF-8编码"_s;
        break;
    case Kind::InvalidCharacter:
        text = u"这里不能出现字符“%1”"_s.arg(d);
        break;
    case Kind::UnterminatedString:
        text = u"字符串缺少结尾的引号"_s;
        break;
    case Kind::InvalidEscape:
        text = u"字符串里的转义“%1”无效"_s.arg(d);
        break;
    case Kind::UnterminatedComment:
        text = u"注释缺少结尾的“*/”"_s;
        break;
    case Kind::InvalidNumber:
        text = u"数字“%1”的写法无效"_s.arg(d);
        break;
    case Kind::Expected:
        text = expectedChinese(d);
        break;
    case Kind::Unexpected:
        text = u"这里不能是“%1”"_s.arg(d);
        break;
    case Kind::UnexpectedEnd:
        text = u"文件在这里意外结束"_s;
        break;
    case Kind::EmptyBracket:
        text = u"尖括号“<>”里是空的"_s;
        break;
    case Kind::BracketWithoutName:
        text = u"“%1”的“:”后面没有名称"_s.arg(d);
        break;
    case Kind::TooDeep:
        text = u"括号嵌套太深"_s;
        break;
    case Kind::NotAnArray:
        text = u"文件不是一个数组（应以“[”开头）"_s;
        break;
    case Kind::NotAnObject:
        text = u"数组的第%1个元素不是对象（{…}）"_s.arg(d);
        break;
    }
    const QString cause = causeChinese(problem.cause);
    if (!cause.isEmpty())
        text += u"（可能的原因：%1）"_s.arg(cause);
    return text;
}

} // namespace qm::check
