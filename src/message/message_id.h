// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace qm {

// Everything the program can say, by what it says. Each id has its one Chinese wording in chinese.cpp (the table
// there follows this order, which the compiler checks) and its English in translations/quillmere_en.ts.
enum class Msg : quint16 {
    None,       // says nothing
    Verbatim,   // a text the program does not word itself, shown as it is: "%1"
    Sentences,  // two sentences one after the other: "%1%2"
    Lines,      // two parts, one below the other: "%1\n%2"
    Paragraphs, // two parts with an empty line between: "%1\n\n%2"

    // Titles
    TitleInformation,
    TitleError,
    TitleReminder,
    TitleCheck,
    TitleWorking,
    CancelButton,
    Stopping,

    // Writing a file, and why it failed
    Written,
    ListWritten,
    WriteFailed,
    ListWriteFailed,
    EmptyFileName,
    IsFolder,
    IsSymbolicLink,

    // What the system said
    Missing,
    NoPermission,
    DiskFull,
    TooLarge,
    NameTooLong,
    ReadOnlyDisk,
    PathNotFolder,
    LinkLoop,
    NotAFolder,
    NameNotUtf8,
    UnknownError,
    Cancelled,

    // The bulk import list
    ListCharacterNotGbk,
    ListHasNul,
    ListChangedSinceImport,
    ListFileGone,
    ListNotGbk,
    ListShorter,
    ListLineChanged,

    // Windows' own questions and reminders
    EmptyCollectedLines,
    IdBoxOneLine,
    FusionFileName,

    // The check after an export
    ExportFusionProblems,
    ExportScriptProblems,
    ProblemAtLineColumn,
    MoreProblems,
    UnknownIdsHeader,
    UnknownIdAtLine,
    UnknownIdAtLineNearest,
    MoreUnknownIds,

    // Importing the game's IDs
    IdsNotKept,
    IdsCannotBeSaved,
    IdsImported,
    IdsDamaged,
    IdsFewer,
    ReadingIdTable,
    ReadingIdFile,
    ReadingPackIds,
    SavingIds,
    StoreIncomplete,
    StoreTooShort,
    StoreTrailingBytes,
    StoreVersion,
    StoreChecksum,
    StoreForeign,
    StoreTooLarge,
    KindCount,
    KindCountAndMore,
    KindItem,
    KindBlock,
    KindFluid,
    KindGas,
    KindEntity,
    KindOre,
    IdsUnchanged,
    CannotReadFile,
    ImportTooLarge,
    LevelDatDamaged,
    LevelDatWithoutIds,
    NoIdsInFile,
    CannotCreateFolder,
    CannotInflate,
    InflatedTooLarge,
    CompressedDamaged,
    CompressedIncomplete,
    NbtIncomplete,
    NbtTooManyTags,
    NbtDamaged,
    NbtTooDeep,

    // Files the user points the program at
    FileMissing,
    NotRegularFile,
    FileTooLargeOver,
    SizeBytes,

    // The pack folder, its window and its check
    ReplaceFile,
    ReplaceChangedFile,
    CannotFollowPack,
    PackNotKept,
    NotAPackFolder,
    PackFolderUnusable,
    NoLongerAPack,
    ChoosePackFirst,
    NoPackChosen,
    NoPackChosenShort,
    PackFolderExplained,
    PackFolderIs,
    TableNotImported,
    TableFrom,
    LayoutScripts,
    LayoutScriptsUnread,
    LayoutScriptsUnreadable,
    LayoutNoScripts,
    LayoutLog,
    LayoutNoLog,
    LayoutNoWorlds,
    LayoutWorlds,
    LayoutFusion,
    LayoutNoFusion,
    CheckingPack,
    ReadingPack,
    PackListingStopped,
    PackClean,
    PackCleanHere,
    PackProblems,
    PackUnread,
    PackUnreadAndProblems,
    GameReported,
    GameClean,
    PackButtonFolder,
    PackButton,
    FromGame,
    FromCheck,
    CannotRead,
    UnknownItem,
    UnknownBlock,
    UnknownFluid,
    UnknownGas,
    UnknownEntity,
    UnknownOre,
    Nearest,
    ItemsWithPicture,
    NoClientJar,

    // The method window
    ChooseMethodFirst,
    BoxEmpty,
    BoxNotInteger,
    BoxOutOfRange,
    BoxNotNumber,
    BoxNotId,
    BoxTagOnOre,
    BoxNotExpression,
    // The program's settings
    SettingsNotSaved,
    SettingsFileDamaged,

    // Start-up
    CannotCreateMainWindow,

    // What the script check finds
    CheckByteOrderMark,
    CheckInvalidUtf8,
    CheckInvalidCharacter,
    CheckUnterminatedString,
    CheckInvalidEscape,
    CheckUnterminatedComment,
    CheckInvalidNumber,
    CheckExpected,
    CheckUnexpected,
    CheckUnexpectedEnd,
    CheckEmptyBracket,
    CheckBracketWithoutName,
    CheckBracketAcrossLines,
    CheckTooDeep,
    CheckNotAnArray,
    CheckNotAnObject,
    CheckExpectedName,
    CheckExpectedInteger,
    CheckExpectedValue,
    CheckExpectedKey,
    CheckExpectedBracketOrComma,
    CheckExpectedBraceOrComma,
    CheckExpectedCommaOrBracket,
    CheckExpectedCommaOrBrace,
    CheckWithCause,
    CauseEmptyBox,
    CauseEmptyQuantity,
    CausePlaceholder,
    CauseEmptyId,
    CauseEmptyName,
    CauseImportSemicolon,
    CauseEscapedBrackets,

    // The command line
    Usage,
    UnknownOption,
    OptionNeedsPath,
    OptionNeedsLanguage,
    UnknownLanguage,
    CheckPackAlone,
    CheckNeedsPath,
    NotAPackFolderShort,
    NoIdsInPackFolder,
    NoIdsInThisFile,
    FolderUnreadable,
    EntryUnreadable,
    OutputFailed,

    Count // not a message: how many there are
};

} // namespace qm
