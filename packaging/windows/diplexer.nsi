; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer: the program for every user of the machine in
; Program Files\Diplexer (or where it is installed already), a Start-menu
; shortcut, an uninstaller and its entry among the installed programs. It
; reports success only for what it did: with Diplexer running it asks for it to
; be closed (silently it ends with exit code 3), and a file it cannot write
; ends it with exit code 2, the old files in place, no new file left and
; nothing registered. tools/make-windows-package builds it:
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.0.0 -DEXE=diplexer.exe -DCLI=diplexer-cli.exe -DICON=diplexer.ico
;            -DOUTFILE=diplexer-1.0.0-setup.exe diplexer.nsi
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
!include "x64.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"

!define NAME "Диплексер"
!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Diplexer"
; The class of the program's main window: while one exists, the program runs.
!define WINDOW_CLASS "diplexer"

Name "${NAME} ${VERSION}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$PROGRAMFILES64\Diplexer"
; An upgrade goes where the program is, and its entry stays one.
InstallDirRegKey HKLM "${KEY}" "InstallLocation"
RequestExecutionLevel admin
ShowInstDetails show
ShowUninstDetails show
LoadLanguageFile "${NSISDIR}\Contrib\Language files\Russian.nlf"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1049 "ProductName" "${NAME}"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка программы ${NAME}"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "GPL-3.0-or-later"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; Asks, until Diplexer is closed, to close it; silently, or when the user
; cancels, ends with exit code 3 before any file is touched.
!macro CloseTheProgram what
    FindWindow $0 "${WINDOW_CLASS}"
    ${DoWhile} $0 <> 0
        ${IfNot} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${NAME} запущен. Закройте его и нажмите «Повтор», чтобы продолжить, или «Отмена», чтобы прервать ${what}." /SD IDCANCEL IDRETRY`
            SetErrorLevel 3
            Abort "${NAME} запущен: ${what} прервана."
        ${EndIf}
        FindWindow $0 "${WINDOW_CLASS}"
    ${Loop}
!macroend

; The new files go in beside the old ones under a temporary name, and take
; their places only once every one of them is whole.
!macro PutInPlace file
    ${If} ${FileExists} "$INSTDIR\${file}"
        Delete "$INSTDIR\${file}.old"
        Rename "$INSTDIR\${file}" "$INSTDIR\${file}.old"
    ${EndIf}
    Rename "$INSTDIR\${file}.new" "$INSTDIR\${file}"
!macroend
!macro TakeBack file
    ${If} ${FileExists} "$INSTDIR\${file}.old"
        Delete "$INSTDIR\${file}"
        Rename "$INSTDIR\${file}.old" "$INSTDIR\${file}"
    ${EndIf}
    Delete "$INSTDIR\${file}.new"
!macroend

Function .onInit
    SetRegView 64
    SetShellVarContext all
    ; A folder named with /D that the installer cannot take (a file stands
    ; where it would be) is refused, not swapped for another one.
    System::Call 'kernel32::GetCommandLineW() w .r0'
    ClearErrors
    ${GetOptions} "$0" "/D=" $1
    ${IfNot} ${Errors}
    ${AndIf} $1 != $INSTDIR
        MessageBox MB_OK|MB_ICONSTOP "В папку $1 установить нельзя." /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
FunctionEnd

Function un.onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Section
    !insertmacro CloseTheProgram "установка"
    ; A file that cannot be written is never skipped or asked about: the
    ; error flag ends the install below.
    SetOverwrite try
    ClearErrors
    CreateDirectory "$INSTDIR"
    SetOutPath "$INSTDIR"
    File "/oname=diplexer.exe.new" "${EXE}"
    File "/oname=diplexer-cli.exe.new" "${CLI}"
    WriteUninstaller "$INSTDIR\Uninstall.exe.new"
    ; (File skips a file it cannot write and need not say so.)
    ${IfNot} ${FileExists} "$INSTDIR\diplexer.exe.new"
    ${OrIfNot} ${FileExists} "$INSTDIR\diplexer-cli.exe.new"
    ${OrIfNot} ${FileExists} "$INSTDIR\Uninstall.exe.new"
        SetErrors
    ${EndIf}
    ${IfNot} ${Errors}
        !insertmacro PutInPlace "diplexer.exe"
        !insertmacro PutInPlace "diplexer-cli.exe"
        !insertmacro PutInPlace "Uninstall.exe"
    ${EndIf}
    ${If} ${Errors}
        !insertmacro TakeBack "diplexer.exe"
        !insertmacro TakeBack "diplexer-cli.exe"
        !insertmacro TakeBack "Uninstall.exe"
        SetOutPath "$TEMP"
        RMDir "$INSTDIR"  ; only if this install made it and left it empty
        MessageBox MB_OK|MB_ICONSTOP "Файлы нельзя записать в папку $INSTDIR: установка прервана." /SD IDOK
        SetErrorLevel 2
        Abort "Файлы нельзя записать в папку $INSTDIR."
    ${EndIf}
    Delete "$INSTDIR\diplexer.exe.old"
    Delete "$INSTDIR\diplexer-cli.exe.old"
    Delete "$INSTDIR\Uninstall.exe.old"
    CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\diplexer.exe"
    WriteRegStr HKLM "${KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKLM "${KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${KEY}" "Publisher" "Зорвин2"
    WriteRegStr HKLM "${KEY}" "DisplayIcon" "$INSTDIR\diplexer.exe,0"
    WriteRegStr HKLM "${KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKLM "${KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKLM "${KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKLM "${KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
    !insertmacro CloseTheProgram "удаление"
    Delete "$SMPROGRAMS\${NAME}.lnk"
    Delete "$INSTDIR\diplexer.exe"
    Delete "$INSTDIR\diplexer-cli.exe"
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${KEY}"
SectionEnd
