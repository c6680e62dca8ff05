// SPDX-License-Identifier: GPL-3.0-or-later
// Every message of the program in Chinese, the language it is written in: one row per id, in the order of
// message_id.h. English is the translation of these patterns (translations/quillmere_en.ts, context "Message").
#include "message/message.h"

#include <iterator>

namespace qm {

namespace {

struct Wording
{
    Msg id;
    const char16_t *chinese;
};

constexpr Wording chinese[] = {
    {Msg::None, u""},
    {Msg::Verbatim, u"%1"},
    {Msg::Sentences, u"%1%2"},
    {Msg::Lines, u"%1\n%2"},
    {Msg::Paragraphs, u"%1\n\n%2"},

    {Msg::TitleInformation, u"信息："},
    {Msg::TitleError, u"错误"},
    {Msg::TitleReminder, u"提醒"},
    {Msg::TitleCheck, u"检查"},
    {Msg::TitleWorking, u"请稍候"},
    {Msg::CancelButton, u"取消"},
    {Msg::Stopping, u"正在停止……"},

    {Msg::Written, u"写入完成！\n%1"},
    {Msg::ListWritten, u"写入完毕！"},
    {Msg::WriteFailed, u"写入失败，文件没有保存：\n%1\n原因：%2"},
    {Msg::ListWriteFailed, u"写入失败，列表没有保存：\n%1\n原因：%2"},
    {Msg::EmptyFileName, u"文件名为空"},
    {Msg::IsFolder, u"这是一个文件夹，不是文件"},
    {Msg::IsSymbolicLink, u"这是一个符号链接，它所指向的文件没有被改写"},

    {Msg::Missing, u"文件或文件夹不存在"},
    {Msg::NoPermission, u"没有权限"},
    {Msg::DiskFull, u"磁盘空间已满"},
    {Msg::TooLarge, u"文件太大"},
    {Msg::NameTooLong, u"文件名或路径太长"},
    {Msg::ReadOnlyDisk, u"磁盘是只读的"},
    {Msg::PathNotFolder, u"路径中有一个文件在文件夹的位置上"},
    {Msg::LinkLoop, u"符号链接的层数过多（可能是一个循环的链接）"},
    {Msg::NotAFolder, u"这是一个文件，不是文件夹"},
    {Msg::NameNotUtf8, u"文件名不是有效的 UTF-8，无法打开"},
    {Msg::ReadOnlyFile, u"这个文件是只读的（可以在它的“属性”里取消“只读”）"},
    {Msg::FileInUse, u"另一个程序正在使用这个文件，请在那个程序里关闭它后再试"},
    {Msg::ReservedName,
     u"“%1”是 Windows 留给设备的名称（CON、PRN、AUX、NUL、COM1～COM9、LPT1～LPT9，带任何扩展名都一样），"
     u"不能用作文件名，请换一个名称"},
    {Msg::UnknownError, u"未知错误"},
    {Msg::Cancelled, u"已取消"},

    {Msg::ListCharacterNotGbk,
     u"列表中的字符“%1”（U+%2）无法以GBK编码保存，列表没有写入。\n请删除或替换这个字符后再写入。"},
    {Msg::ListHasNul,
     u"列表第 %1 行有一个空字符（U+0000），它无法保存在列表文件中，列表没有写入。\n请删除这个字符后再写入。"},
    {Msg::ListChangedSinceImport,
     u"批量导入的列表文件在导入之后被改动过，这次没有生成任何语句：\n%1\n原因：%2\n请重新批量导入物品或方块id。"},
    {Msg::ListFileGone, u"文件已不存在"},
    {Msg::ListNotGbk, u"文件内容不是GBK编码的文本"},
    {Msg::ListShorter, u"上次导入了 %1 行，文件中现在只有 %2 行"},
    {Msg::ListLineChanged, u"第 %1 行已与上次导入的不同"},

    {Msg::EmptyCollectedLines, u"清空已收集的 %1 行代码？"},
    {Msg::IdBoxOneLine, u"ID框里只能有一行：只留下了第一行“%1”。"},
    {Msg::FusionFileName, u"文件名称必须为CustomFusionRecipes.json！"},

    {Msg::EmptyWholeNumber, u"这一句没有写入：这一栏是空的，要填一个整数（只用数字0–9）。"},
    {Msg::NotAWholeNumber, u"这一句没有写入：“%1”不是整数，这一栏只能填数字0–9。"},
    {Msg::EmptySignedNumber, u"这一句没有写入：这一栏是空的，要填一个整数（数字0–9，前面可以有负号）。"},
    {Msg::NotASignedNumber, u"这一句没有写入：“%1”不是整数，这一栏只能填数字0–9，前面可以有负号。"},
    {Msg::EmptyDecimalNumber, u"这一句没有写入：这一栏是空的，要填一个数（数字0–9，可以有小数点，如0.5）。"},
    {Msg::NotADecimalNumber, u"这一句没有写入：“%1”不是数，这一栏只能填数字0–9，可以有小数点（如0.5）。"},
    {Msg::EmptySignedDecimal,
     u"这一句没有写入：这一栏是空的，要填一个数（数字0–9，可以有小数点，如0.5，前面可以有负号）。"},
    {Msg::NotASignedDecimal,
     u"这一句没有写入：“%1”不是数，这一栏只能填数字0–9，可以有小数点（如0.5），前面可以有负号。"},
    {Msg::StillRequired, u"这一句没有写入：这一栏还是“必填”，请先填好它。"},
    {Msg::NotAnItem, u"这一句没有写入：“%1”不是这个列表里的选项，请从列表里选一个：%2。"},
    {Msg::NotANamePart, u"这一句没有写入：“%1”不能用在脚本的名字里，只能用英文字母、数字和下划线（_）。"},
    {Msg::NameStartsWithDigit, u"这一句没有写入：“%1”不能作为名字的开头，名字不能以数字开头。"},
    {Msg::StatementNotReadable, u"这一句没有写入，游戏读不了它：%1"},
    {Msg::ImportedIdNotReadable, u"这一次没有写入：批量导入的“%1”写进语句后，游戏读不了：%2"},

    {Msg::LiveScriptClean, u"检查：游戏能读取这些代码。"},
    {Msg::LiveFusionClean, u"检查：龙之研究能读取这个文件（导出时补上结尾的“]”）。"},
    {Msg::LiveProblemCount, u"%1（共 %2 处问题）"},

    {Msg::ExportFusionProblems, u"检查发现 %1 处问题，龙之研究读取这个文件时会出错："},
    {Msg::ExportScriptProblems, u"检查发现 %1 处问题，游戏加载这个脚本时会出错："},
    {Msg::ProblemAtLineColumn, u"第 %1 行第 %2 列：%3"},
    {Msg::MoreProblems, u"……另外还有 %1 处。"},
    {Msg::UnknownIdsHeader, u"游戏ID表里没有 %1 个ID（ID表来自 %2，文件日期 %3）："},
    {Msg::UnknownIdAtLine, u"第 %1 行：%2"},
    {Msg::UnknownIdAtLineNearest, u"第 %1 行：%2，最接近的是 %3"},
    {Msg::MoreUnknownIds, u"……另外还有 %1 个。"},

    {Msg::IdsNotKept, u"这次运行不保存游戏ID表。"},
    {Msg::IdsCannotBeSaved, u"游戏ID表无法保存到 %1\n原因：%2\n游戏ID表没有改变。"},
    {Msg::IdsImported, u"已导入游戏ID表：%1\n文件：%2\n文件日期：%3"},
    {Msg::IdsDamaged, u"游戏ID表已损坏，请重新导入：%1"},
    {Msg::IdsFewer, u"新的ID表只有 %1 个ID，现在的表有 %2 个，替换吗？"},
    {Msg::ReadingIdTable, u"正在读取游戏ID表……"},
    {Msg::ReadingIdFile, u"正在读取 %1 里的游戏ID……"},
    {Msg::ReadingPackIds, u"正在从整合包读取游戏ID：%1"},
    {Msg::SavingIds, u"正在保存游戏ID表……"},
    {Msg::StoreIncomplete, u"文件内容不完整"},
    {Msg::StoreTooShort, u"文件不完整（只有 %1 字节）"},
    {Msg::StoreTrailingBytes, u"文件末尾有多余的数据"},
    {Msg::StoreVersion, u"文件的格式版本是 %1，这个程序读取的是 %2"},
    {Msg::StoreChecksum, u"校验和不符，文件内容已被改动或不完整"},
    {Msg::StoreForeign, u"这不是游戏ID表的文件"},
    {Msg::StoreTooLarge, u"保存后的表会超过 %1，下次启动时无法读回"},
    {Msg::KindCount, u"%1 %2 个"},
    {Msg::KindCountAndMore, u"%1 %2 个，%3"},
    {Msg::KindItem, u"物品"},
    {Msg::KindBlock, u"方块"},
    {Msg::KindFluid, u"流体"},
    {Msg::KindGas, u"气体"},
    {Msg::KindEntity, u"实体"},
    {Msg::KindOre, u"矿物词典"},
    {Msg::IdsUnchanged, u"%1\n游戏ID表没有改变。"},
    {Msg::CannotReadFile, u"无法读取文件：%1\n原因：%2"},
    {Msg::ImportTooLarge, u"这个文件太大（超过 %1），不是 crafttweaker.log 也不是 level.dat：%2"},
    {Msg::LevelDatDamaged, u"这个 level.dat 已损坏或不完整：%1\n原因：%2"},
    {Msg::LevelDatWithoutIds, u"这个文件里没有物品、方块或流体的ID（不是 Forge 存档的 level.dat）：%1"},
    {Msg::NoIdsInFile,
     u"这个文件既不是 crafttweaker.log 也不是 level.dat，里面没有游戏ID：%1\n（在游戏里执行 /ct names display "
     u"unloc、/ct blocks、/ct liquids、/ct entities、/ct oredict 和 /ct gases 后，导入游戏文件夹里的 "
     u"crafttweaker.log）"},
    {Msg::NoIdListsInLog,
     u"这个 crafttweaker.log 里没有游戏ID的列表：%1\n（在游戏里执行 /ct names display unloc、/ct blocks、"
     u"/ct liquids、/ct entities、/ct oredict 和 /ct gases，它们把列表写进这个日志，然后再导入它）"},
    {Msg::CannotCreateFolder, u"无法创建文件夹 %1"},
    {Msg::CannotInflate, u"无法解压"},
    {Msg::InflatedTooLarge, u"解压后超过 %1 字节"},
    {Msg::CompressedDamaged, u"压缩数据已损坏"},
    {Msg::CompressedIncomplete, u"压缩数据不完整"},
    {Msg::NbtIncomplete, u"NBT 数据不完整"},
    {Msg::NbtTooManyTags, u"NBT 数据的标签过多"},
    {Msg::NbtDamaged, u"NBT 数据已损坏"},
    {Msg::NbtTooDeep, u"NBT 数据嵌套过深"},

    {Msg::FileMissing, u"文件不存在"},
    {Msg::NotRegularFile, u"这不是一个普通文件"},
    {Msg::FileTooLargeOver, u"文件太大（超过 %1）"},
    {Msg::SizeBytes, u"%1 字节"},

    {Msg::ReplaceFile, u"%1 已存在，覆盖吗？"},
    {Msg::ReplaceChangedFile, u"%1 在本程序写入之后被改动过，覆盖吗？"},
    {Msg::CannotFollowPack, u"无法从整合包更新游戏ID表：\n%1"},
    {Msg::PackNotKept, u"这次运行不记住整合包文件夹。"},
    {Msg::NotAPackFolder,
     u"这个文件夹不是整合包文件夹：%1\n整合包文件夹是游戏的实例文件夹，里面有 scripts 文件夹（CraftTweaker 的脚本），"
     u"用 CraftTweaker 启动过游戏后还有 crafttweaker.log；通常也有 config、mods 和 saves。"},
    {Msg::PackFolderUnusable, u"整合包文件夹已不能使用：%1\n原因：%2\n请在“整合包”窗口里重新选择整合包文件夹。"},
    {Msg::NoLongerAPack, u"里面既没有 scripts 文件夹，也没有 crafttweaker.log，已不再是整合包文件夹"},
    {Msg::ChoosePackFirst, u"请先选择整合包文件夹。"},
    {Msg::NoPackChosen, u"还没有选择整合包文件夹。"},
    {Msg::NoPackChosenShort, u"还没有选择整合包文件夹"},
    {Msg::PackFolderExplained,
     u"整合包文件夹就是游戏的实例文件夹：里面有 scripts、config、mods、saves，用 CraftTweaker 启动过游戏后还有 "
     u"crafttweaker.log。"},
    {Msg::PackFolderIs, u"整合包文件夹：%1"},
    {Msg::TableNotImported, u"游戏ID表：还没有导入"},
    {Msg::TableFrom, u"游戏ID表：%1（来自 %2）"},
    {Msg::LayoutScripts, u"脚本：scripts 文件夹里有 %1 个 .zs 文件"},
    {Msg::LayoutScriptsUnread, u"脚本：scripts 文件夹里有 %1 个 .zs 文件，另有 %2 处无法读取"},
    {Msg::LayoutScriptsUnreadable, u"脚本：无法读取 scripts 文件夹：%1"},
    {Msg::LayoutNoScripts, u"脚本：没有 scripts 文件夹"},
    {Msg::LayoutLog, u"日志：crafttweaker.log，%1"},
    {Msg::LayoutNoLog, u"日志：没有 crafttweaker.log（还没有带 CraftTweaker 启动过游戏）"},
    {Msg::LayoutNoWorlds, u"存档：没有"},
    {Msg::LayoutWorlds, u"存档：%1 个（最新：%2，%3）"},
    {Msg::LayoutFusion, u"龙之研究配方：%1"},
    {Msg::LayoutNoFusion, u"龙之研究配方：还没有 CustomFusionRecipes.json"},
    {Msg::CheckingPack, u"正在检查 %1 ……"},
    {Msg::ReadingPack, u"正在读取整合包文件夹：%1"},
    {Msg::PackListingStopped, u"（列出脚本时已停止：上面的数目不完整）"},
    {Msg::PackClean, u"检查了 %1 个文件，没有发现问题，整合包是干净的。"},
    {Msg::PackCleanHere, u"检查了 %1 个文件，本程序没有发现问题。"},
    {Msg::PackProblems, u"检查了 %1 个文件，发现 %2 处问题。"},
    {Msg::PackUnread, u"检查了 %1 个文件，有 %2 个无法读取，其余没有发现问题。"},
    {Msg::PackUnreadAndProblems, u"检查了 %1 个文件，有 %2 个无法读取，发现 %3 处问题。"},
    {Msg::GameReported, u"游戏上次启动时报告了 %1 处脚本错误（%2）。"},
    {Msg::GameClean, u"游戏上次启动时没有报告脚本错误。"},
    {Msg::PackButtonFolder, u"整合包\n%1"},
    {Msg::PackButton, u"整合包"},
    {Msg::FromGame, u"游戏上次启动"},
    {Msg::FromCheck, u"本程序检查"},
    {Msg::CannotRead, u"无法读取：%1"},
    {Msg::UnknownItem, u"游戏ID表里没有这个物品：%1"},
    {Msg::UnknownBlock, u"游戏ID表里没有这个方块：%1"},
    {Msg::UnknownFluid, u"游戏ID表里没有这个流体：%1"},
    {Msg::UnknownGas, u"游戏ID表里没有这个气体：%1"},
    {Msg::UnknownEntity, u"游戏ID表里没有这个生物：%1"},
    {Msg::UnknownOre, u"游戏ID表里没有这个矿物词典名：%1"},
    {Msg::Nearest, u"%1；最接近的是 %2"},
    {Msg::UnknownMod, u"整合包里没有这个命名空间的模组：%1"},
    {Msg::WarningProblem, u"警告：%1"},
    {Msg::PackWarnings, u"另有 %1 处警告：游戏照样加载，只是文字会显示成乱码。"},
    {Msg::NewerGameLog, u"这个 crafttweaker.log 来自 Minecraft 1.14 以后的 CraftTweaker，本程序只读得懂 1.12 "
                        u"的日志，没有列出其中的错误。"},
    {Msg::RulesLine, u"规则：%1"},
    {Msg::RulesCraftTweaker, u"CraftTweaker 1.12"},
    {Msg::RulesZenUtils, u"CraftTweaker 1.12 加 ZenUtils（%1）"},
    {Msg::ItemsWithPicture, u"有图片的物品：%1 / %2"},
    {Msg::NoClientJar, u"没有找到 Minecraft 1.12.2 的客户端 jar：原版物品没有图片。"},

    {Msg::ChooseMethodFirst, u"请先在列表里选一个方法。"},
    {Msg::BoxEmpty, u"“%1”没有填写。"},
    {Msg::BoxNotInteger, u"“%1”要填一个整数：%2"},
    {Msg::BoxOutOfRange, u"“%1”要填 %2 到 %3 之间的整数：%4"},
    {Msg::BoxNotNumber, u"“%1”要填一个数：%2"},
    {Msg::BoxNotId, u"“%1”填的不是ID：%2"},
    {Msg::BoxTagOnOre, u"“%1”：矿物词典和 <*> 不能带 NBT。"},
    {Msg::BoxNotExpression, u"“%1”不是游戏能读的写法：%2"},
    {Msg::SettingsNotSaved, u"设置无法保存：%1\n原因：%2"},
    {Msg::SettingsFileDamaged, u"设置文件的内容无法读取"},

    {Msg::StatementsReading, u"正在读 %1 的脚本……"},
    {Msg::StatementsFound, u"%1 个脚本里有 %2 条语句调用方法目录里的方法。"},
    {Msg::StatementsShown, u"显示 %1 条：%2"},
    {Msg::InLoop, u"循环里"},
    {Msg::InFunction, u"函数里"},
    {Msg::InLoopOfFunction, u"函数的循环里"},
    {Msg::ChooseStatementFirst, u"请先在列表里选一条语句。"},
    {Msg::StatementTwice, u"这条语句把 .%1 写了不止一次，而表单里它只有一处：无法在表单里打开。"},
    {Msg::StatementNotHeld, u"表单写不出这条语句的意思：无法在表单里打开。"},
    {Msg::StatementFrom, u"%1 第 %2 行的语句"},
    {Msg::StatementRaw, u"这些参数的写法表单放不下，原样放在它们的文本框里：%1"},
    {Msg::StatementJoined, u"这条语句把 %1 调用了不止一次：表单把每次给的都放在一起，写成一次调用，意思不变。"},
    {Msg::CommentsReplaced, u"原来的语句里有注释，替换以后这些注释就没有了。仍然替换吗？"},
    {Msg::FileChangedSinceRead, u"%1 在读出这条语句之后被改过了。仍然写入吗？"},
    {Msg::StatementGone, u"%1 里已经找不到原来的语句了（文件被改过），什么也没有写。"},
    {Msg::StatementReplaced, u"已把 %1 第 %2 行的语句换成表单写出的语句。"},
    {Msg::StatementPutBack, u"已把 %1 第 %2 行的语句恢复原样。"},
    {Msg::NothingToUndo, u"还没有替换过语句，没有可以撤销的。"},
    {Msg::StatementInForm, u"表单"},
    {Msg::StatementAsWritten, u"原样：%1"},
    {Msg::StatementJoinedInForm, u"%1；合成一次调用：%2"},
    {Msg::StatementNotInForm, u"表单无法打开"},
    {Msg::StatementNotInFormTwice, u"表单无法打开：.%1 写了不止一次"},

    {Msg::CannotCreateMainWindow, u"无法创建主窗口：%1"},

    {Msg::CheckByteOrderMark, u"文件开头有字节顺序标记（BOM）"},
    {Msg::CheckInvalidUtf8, u"这里的字节不是UTF-8编码"},
    {Msg::CheckGarbledText, u"这里的字节不是UTF-8编码：游戏照样加载这个文件，只是这段文字会显示成乱码"},
    {Msg::CheckInvalidCharacter, u"这里不能出现字符“%1”"},
    {Msg::CheckUnterminatedString, u"字符串缺少结尾的引号"},
    {Msg::CheckInvalidEscape, u"字符串里的转义“%1”无效"},
    {Msg::CheckUnterminatedComment, u"注释缺少结尾的“*/”"},
    {Msg::CheckInvalidNumber, u"数字“%1”的写法无效"},
    {Msg::CheckExpected, u"这里缺少“%1”"},
    {Msg::CheckUnexpected, u"这里不能是“%1”"},
    {Msg::CheckUnexpectedEnd, u"文件在这里意外结束"},
    {Msg::CheckEmptyBracket, u"尖括号“<>”里是空的"},
    {Msg::CheckBracketWithoutName, u"“%1”的“:”后面没有名称"},
    {Msg::CheckBracketAcrossLines, u"尖括号“<…>”跨了行：ID 里不能有换行"},
    {Msg::CheckTooDeep, u"括号嵌套太深"},
    {Msg::CheckNotAnArray, u"文件不是一个数组（应以“[”开头）"},
    {Msg::CheckNotAnObject, u"数组的第%1个元素不是对象（{…}）"},
    {Msg::CheckExpectedName, u"这里缺少名称"},
    {Msg::CheckExpectedInteger, u"这里缺少整数"},
    {Msg::CheckExpectedValue, u"这里缺少值"},
    {Msg::CheckExpectedKey, u"这里缺少键名"},
    {Msg::CheckExpectedBracketOrComma, u"这里缺少“]”或“,”"},
    {Msg::CheckExpectedBraceOrComma, u"这里缺少“}”或“,”"},
    {Msg::CheckExpectedCommaOrBracket, u"这里缺少“,”或“]”"},
    {Msg::CheckExpectedCommaOrBrace, u"这里缺少“,”或“}”"},
    {Msg::CheckWithCause, u"%1（可能的原因：%2）"},
    {Msg::CauseEmptyBox, u"有一个框没有填写"},
    {Msg::CauseEmptyQuantity, u"数量框没有填写"},
    {Msg::CausePlaceholder, u"框里还是“必填”，没有换成ID"},
    {Msg::CauseEmptyId, u"ID框没有填写"},
    {Msg::CauseEmptyName, u"名称框没有填写"},
    {Msg::CauseImportSemicolon, u"import语句末尾缺少“;”"},
    {Msg::CauseEscapedBrackets, u"尖括号被写成了“&lt;”“&gt;”"},

    // The usage texts: %1 is the --check-pack option, %2 the exit status.
    {Msg::Usage, u"用法：quillmere [--lang en|zh] [--check [--zenutils] [--ids 文件|整合包] 文件|文件夹...]\n"
                 u"      quillmere [--lang en|zh] --check-pack 整合包\n"
                 u"      quillmere --methods [筛选]\n"
                 u"      quillmere [--lang en|zh] --statements 文件|文件夹|整合包 [筛选]\n"
                 u"\n"
                 u"不带参数时打开主窗口。\n"
                 u"\n"
                 u"  --lang en|zh         用英文（en）或中文（zh）。打开窗口时，无论在“关于”窗口里\n"
                 u"                       选的是哪种语言；不加时用上次在那里选的语言，起初是中文。\n"
                 u"                       在命令行上，输出用这种语言，不加时用英文。\n"
                 u"  --check 文件|文件夹...  像游戏读取它们那样检查 CraftTweaker 脚本（.zs）和龙之研究\n"
                 u"                       配方文件（.json），不打开窗口，也不需要显示器。文件夹代表\n"
                 u"                       其中所有的 .zs 和 .json 文件。每处问题输出一行：\n"
                 u"                       文件:行:列: 问题\n"
                 u"                       游戏照样加载、只是文字会显示成乱码的地方输出：\n"
                 u"                       文件:行:列: 警告：问题\n"
                 u"  --zenutils           与 --check 一起使用：按 ZenUtils 的规则读脚本（这个模组扩展了\n"
                 u"                       CraftTweaker 的语言：?? ?. ?= `...` $orderly expand），就像装了\n"
                 u"                       它的整合包那样。\n"
                 u"  --ids 文件|整合包      与 --check 一起使用：脚本中整合包ID表里没有的每个带尖括号的\n"
                 u"                       ID 也是问题；整合包里没有的模组的物品单独说明。ID表读自\n"
                 u"                       crafttweaker.log、存档的 level.dat，或整合包文件夹（带ID的\n"
                 u"                       crafttweaker.log，否则它所有的存档合在一起）。\n"
                 u"%1"
                 u"  --methods [筛选]       按方法窗口写出的样子列出它能写的方法，每行一个签名（构建器的\n"
                 u"                       步骤缩进列在它的开头下面）：标签（中文或英文）、模组、类或方法名\n"
                 u"                       含有筛选里每个词的那些；不带筛选时列出全部。一个也没有时退出\n"
                 u"                       状态为 1。\n"
                 u"  --statements 文件|文件夹|整合包 [筛选]\n"
                 u"                       列出脚本里调用方法目录中的方法的语句，每条一行：\n"
                 u"                       文件:行: 方法 (表单 | 原样：参数)，“原样”后面是方法窗口\n"
                 u"                       只能照原样放进文本框的参数。整合包代表它的 scripts 文件夹。\n"
                 u"                       带筛选时只列出语句、文件或方法的标签含有筛选里每个词（不分\n"
                 u"                       大小写）的那些，例如一个物品的ID。一条也没有时退出状态为 1。\n"
                 u"  --help               显示这段说明。\n"
                 u"\n"
                 u"%2"},
    {Msg::CheckUsage, u"用法：quillmere-check [--lang en|zh] [--zenutils] [--ids 文件|整合包] 文件|文件夹...\n"
                      u"      quillmere-check [--lang en|zh] --check-pack 整合包\n"
                      u"      quillmere-check [--lang en|zh] --statements 文件|文件夹|整合包 [筛选]\n"
                      u"\n"
                      u"像游戏读取它们那样检查 CraftTweaker 脚本（.zs）和龙之研究配方文件（.json）。\n"
                      u"文件夹代表其中所有的 .zs 和 .json 文件。每处问题输出一行：\n"
                      u"文件:行:列: 问题\n"
                      u"游戏照样加载、只是文字会显示成乱码的地方输出：\n"
                      u"文件:行:列: 警告：问题\n"
                      u"\n"
                      u"  --lang en|zh         输出用英文（en）或中文（zh），不加时用英文。\n"
                      u"  --zenutils           按 ZenUtils 的规则读脚本（这个模组扩展了 CraftTweaker 的语言：\n"
                      u"                       ?? ?. ?= `...` $orderly expand），就像装了它的整合包那样。\n"
                      u"  --ids 文件|整合包      脚本中整合包ID表里没有的每个带尖括号的ID也是问题；整合包里没有的\n"
                      u"                       模组的物品单独说明。ID表读自 crafttweaker.log、存档的\n"
                      u"                       level.dat，或整合包文件夹（带ID的 crafttweaker.log，否则它\n"
                      u"                       所有的存档合在一起）。\n"
                      u"%1"
                      u"  --statements 文件|文件夹|整合包 [筛选]\n"
                      u"                       列出脚本里调用方法目录中的方法的语句，每条一行：\n"
                      u"                       文件:行: 方法 (表单 | 原样：参数)（见 quillmere --help）。\n"
                      u"  --help               显示这段说明。\n"
                      u"\n"
                      u"%2"},
    // %1 is the system's path separator.
    {Msg::UsageCheckPack,
     u"  --check-pack 整合包    检查整合包文件夹（游戏实例）：整合包%1scripts 下的每个 .zs 和\n"
     u"                       整合包%1config%1brandon3055%1CustomFusionRecipes.json，用整合包\n"
     u"                       自己的ID表，按整合包的游戏读它们所用的规则（第一行说明是哪种）。\n"
     u"                       然后输出游戏上次启动时写入 整合包%1crafttweaker.log 的脚本错误：\n"
     u"                       文件:行: game: 错误（它们不影响退出状态：脚本可能已经改过了）。\n"},
    {Msg::UsageExitStatus,
     u"退出状态：所有文件都没有问题时（警告不算）为 0，有文件有问题（包括未知的ID）时为 1，\n"
     u"有文件或文件夹下的文件夹无法读取、输出无法写入、或参数有误时为 2。\n"},
    {Msg::UnknownOption, u"未知的选项 %1"},
    {Msg::OptionNeedsPath, u"%1 后面要有一个文件或文件夹"},
    {Msg::OptionNeedsLanguage, u"%1 后面要有语言：en 或 zh"},
    {Msg::UnknownLanguage, u"没有“%1”这种语言（只有 en 和 zh）"},
    {Msg::CheckPackAlone, u"--check-pack 只接受一个整合包文件夹，不能再有别的参数"},
    {Msg::NeedsPath, u"要有一个要检查的文件或文件夹"},
    {Msg::NotAPackFolderShort, u"不是整合包文件夹（里面既没有 %1 也没有 crafttweaker.log）"},
    {Msg::NoIdsInPackFolder,
     u"这个文件夹里既没有带ID的 crafttweaker.log，也没有存档（%1 或服务器的存档）"},
    {Msg::NoIdsInThisFile, u"这个文件里没有ID"},
    {Msg::FolderUnreadable, u"无法读取这个文件夹（没有权限），里面的文件没有检查"},
    {Msg::EntryUnreadable, u"无法查看（%1），没有检查"},
    {Msg::OutputFailed, u"无法写入标准输出：%1"},
};

// Every id has its row, in the order of the enumeration: a row left out, added twice or out of place does not
// compile.
constexpr bool everyIdInOrder()
{
    if (std::size(chinese) != size_t(Msg::Count))
        return false;
    for (size_t i = 0; i < std::size(chinese); ++i) {
        if (chinese[i].id != Msg(i))
            return false;
    }
    return true;
}
static_assert(everyIdInOrder(), "chinese[] must have one row per Msg, in the order of message_id.h");

} // namespace

QString chinesePattern(Msg id)
{
    const size_t index = size_t(id);
    return index < std::size(chinese) ? QString::fromUtf16(chinese[index].chinese) : QString();
}

} // namespace qm
