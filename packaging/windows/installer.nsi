; The Quillmere installer: for the current user (no administrator rights needed), into
; %LOCALAPPDATA%\Programs\Quillmere, with a Start-menu entry and an uninstaller. /S installs silently.
; The uninstaller removes what the installer put there and keeps what the user made: the settings the program
; keeps under HKCU\Software\Quillmere\Quillmere (language, pack folder), the game ID table in
; %APPDATA%\Quillmere, and the user's own files in the program's folder.
; makensis -INPUTCHARSET UTF8 -DVERSION=1.2.3.4 -DSTAGE=FOLDER -DICON=quillmere.ico -DOUTFILE=setup.exe installer.nsi
; A 64-bit installer for the 64-bit program.
Target amd64-unicode
!include "MUI2.nsh"
!include "FileFunc.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillmere"

Name "Quillmere ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Quillmere"
InstallDirRegKey HKCU "Software\Quillmere" "InstallDir"
SetCompressor /SOLID lzma
BrandingText "Quillmere ${VERSION}"

VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey /LANG=0 "ProductName" "Quillmere"
VIAddVersionKey /LANG=0 "CompanyName" "Quillmere"
VIAddVersionKey /LANG=0 "FileDescription" "Quillmere installer"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "GPL-3.0-or-later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\quillmere.exe"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SimpChinese"

Section "Quillmere"
    SetShellVarContext current
    ; The folder that holds the program's folder (%LOCALAPPDATA%\Programs) may not exist yet: if this install
    ; makes it, the uninstaller removes it too once it is empty.
    ${GetParent} "$INSTDIR" $0
    StrCpy $1 ""
    IfFileExists "$0\*.*" +2
        StrCpy $1 "$0"
    SetOutPath "$INSTDIR"
    File "${STAGE}\quillmere.exe"
    File "${STAGE}\quillmere-check.exe"
    File /nonfatal "${STAGE}\qtbase_zh_CN.qm"
    File "${STAGE}\LICENSE.txt"
    File "${STAGE}\README.txt"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Quillmere.lnk" "$INSTDIR\quillmere.exe" "" "$INSTDIR\quillmere.exe" 0
    WriteRegStr HKCU "Software\Quillmere" "InstallDir" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Quillmere"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quillmere.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Quillmere"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ; An install over an earlier one keeps the earlier one's note.
    StrCmp $1 "" +2
        WriteRegStr HKCU "${UNINSTALL_KEY}" "MadeParentFolder" "$1"
SectionEnd

; The user's own files in the folder (the bulk-import list, exported scripts) stay; so does the folder then. An
; empty folder goes, and the folder above it if the installer made it and nothing else is in it.
Section "Uninstall"
    SetShellVarContext current
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "MadeParentFolder"
    Delete "$INSTDIR\quillmere.exe"
    Delete "$INSTDIR\quillmere-check.exe"
    Delete "$INSTDIR\qtbase_zh_CN.qm"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\README.txt"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    StrCmp $0 "" +2
        RMDir "$0"
    Delete "$SMPROGRAMS\Quillmere.lnk"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ; The installer's own note; the program's settings beside it stay.
    DeleteRegValue HKCU "Software\Quillmere" "InstallDir"
    DeleteRegKey /ifempty HKCU "Software\Quillmere"
SectionEnd
