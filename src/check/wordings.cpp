// SPDX-License-Identifier: GPL-3.0-or-later
// What each problem says, in English for the command line and in Chinese for the export window.
#include "check/check.h"
#include "check/check_internal.h"

#include <iterator>

using namespace Qt::StringLiterals;

namespace qm::check {

namespace {

// Each kind's description; %1 stands for the detail.
struct Wording
{
    Kind kind;
    const char16_t *english;
    const char16_t *chinese;
};

constexpr Wording wordings[] = {
    {Kind::ByteOrderMark, u"byte-order mark at the start of the file", u"文件开头有字节顺序标记（BOM）"},
    {Kind::InvalidUtf8, u"bytes that are not UTF-8", u"这里的字节不是UTF-8编码"},
    {Kind::InvalidCharacter, u"invalid character '%1'", u"这里不能出现字符“%1”"},
    {Kind::UnterminatedString, u"string without its closing quote", u"字符串缺少结尾的引号"},
    {Kind::InvalidEscape, u"invalid escape '%1' in a string", u"字符串里的转义“%1”无效"},
    {Kind::UnterminatedComment, u"comment without its closing */", u"注释缺少结尾的“*/”"},
    {Kind::InvalidNumber, u"invalid number '%1'", u"数字“%1”的写法无效"},
    {Kind::Expected, u"%1 expected", u"这里缺少“%1”"},
    {Kind::Unexpected, u"unexpected '%1'", u"这里不能是“%1”"},
    {Kind::UnexpectedEnd, u"unexpected end of file", u"文件在这里意外结束"},
    {Kind::EmptyBracket, u"empty <>", u"尖括号“<>”里是空的"},
    {Kind::BracketWithoutName, u"nothing after ':' in %1", u"“%1”的“:”后面没有名称"},
    {Kind::TooDeep, u"nested too deeply", u"括号嵌套太深"},
    {Kind::NotAnArray, u"the document is not an array", u"文件不是一个数组（应以“[”开头）"},
    {Kind::NotAnObject, u"element %1 of the array is not an object", u"数组的第%1个元素不是对象（{…}）"},
};

// What is missing, where a word says it better than the token.
struct Missing
{
    const char16_t *what;
    const char16_t *chinese;
};

constexpr Missing missingWords[] = {
    {u"identifier", u"这里缺少名称"}, {u"integer", u"这里缺少整数"},    {u"value", u"这里缺少值"},
    {u"name", u"这里缺少键名"},       {u"] or ,", u"这里缺少“]”或“,”"}, {u"} or ,", u"这里缺少“}”或“,”"},
    {u", or ]", u"这里缺少“,”或“]”"}, {u", or }", u"这里缺少“,”或“}”"},
};

constexpr const char16_t *causes[] = {
    u"",                           // None
    u"有一个框没有填写",           // EmptyBox
    u"数量框没有填写",             // EmptyQuantity
    u"框里还是“必填”，没有换成ID", // Placeholder
    u"ID框没有填写",               // EmptyId
    u"名称框没有填写",             // EmptyName
    u"import语句末尾缺少“;”",      // ImportSemicolon
    u"尖括号被写成了“&lt;”“&gt;”", // EscapedBrackets
};

// A problem with its likely cause.
constexpr const char16_t *causePattern = u"%1（可能的原因：%2）";

static_assert(std::size(causes) == size_t(Cause::EscapedBrackets) + 1, "one wording per cause");

const Wording &wording(Kind kind)
{
    for (const Wording &w : wordings) {
        if (w.kind == kind)
            return w;
    }
    Q_UNREACHABLE();
}

QString filled(const char16_t *pattern, const QString &detail)
{
    const QString text = QString::fromUtf16(pattern);
    return text.contains(u"%1") ? text.arg(detail) : text;
}

} // namespace

QString describe(const Problem &problem)
{
    return filled(wording(problem.kind).english, problem.detail);
}

QStringList chineseWordings()
{
    QStringList texts;
    for (const Wording &w : wordings)
        texts.append(QString::fromUtf16(w.chinese));
    for (const Missing &missing : missingWords)
        texts.append(QString::fromUtf16(missing.chinese));
    for (const char16_t *cause : causes) {
        if (*cause)
            texts.append(QString::fromUtf16(cause));
    }
    texts.append(QString::fromUtf16(causePattern));
    return texts;
}

QString describeChinese(const Problem &problem)
{
    QString text = filled(wording(problem.kind).chinese, problem.detail);
    if (problem.kind == Kind::Expected) {
        for (const Missing &missing : missingWords) {
            if (problem.detail == QStringView(missing.what))
                text = QString::fromUtf16(missing.chinese);
        }
    }
    const QString cause = QString::fromUtf16(causes[int(problem.cause)]);
    if (!cause.isEmpty())
        text = QString::fromUtf16(causePattern).arg(text, cause);
    return text;
}

} // namespace qm::check
