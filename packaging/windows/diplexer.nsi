; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer, in Russian and usable from the keyboard alone: a
; welcome page, the licence (GPL-3.0-or-later, also installed beside the
; program), for all users (Program Files\Diplexer, as an administrator) or
; for the current user alone (the user's programs folder, no administrator
; rights), the folder, and a finish page that can start the program; the
; programs, a Start-menu shortcut, an uninstaller and its entry among the
; installed programs. An upgrade goes where the program is installed. It
; reports success only for what it did: with Diplexer running it asks for it
; to be closed (silently it ends with exit code 3), and a file it cannot write
; ends it with exit code 2, the old files in place, no new file left and
; nothing registered. Where the Windows Installer package (diplexer.wxs) has
; installed Diplexer, it installs no second copy for all users (exit code 4).
; Silently: /S, /AllUsers or /CurrentUser, /D=FOLDER.
; tools/make-windows-package builds it:
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.0.0 -DEXE=diplexer.exe -DCLI=diplexer-cli.exe
;            -DICON=diplexer.ico -DLICENSE=LICENSE -DOUTFILE=diplexer-1.0.0-setup.exe
;            -DMSI_UPGRADE_CODE={the package's UpgradeCode} diplexer.nsi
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
ShowInstDetails show
ShowUninstDetails show

; For all users or the current user alone; an upgrade in the mode and the
; folder of the installed program (its entry's InstallLocation).
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "Diplexer"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INIT_TEXT_ADMINREQUIRED "Для установки ${NAME} нужны права администратора."
!define MULTIUSER_INIT_TEXT_POWERREQUIRED "Для установки ${NAME} нужны права администратора."
!define MULTIUSER_INIT_TEXT_ALLUSERSNOTPOSSIBLE "Для установки ${NAME} для всех пользователей нужны права администратора."
!include "MultiUser.nsh"
!include "MUI2.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!define MUI_FINISHPAGE_NOAUTOCLOSE
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\diplexer.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_UNFINISHPAGE_NOAUTOCLOSE
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1049 "ProductName" "${NAME}"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка программы ${NAME}"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "GPL-3.0-or-later"

; Asks, until Diplexer is closed, to close it; silently, or when the user
; cancels, ends with exit code 3 before any file is touched.
!macro CloseTheProgram stop stopped
    FindWindow $0 "${WINDOW_CLASS}"
    ${DoWhile} $0 <> 0
        ${IfNot} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${NAME} запущен. Закройте его и нажмите «Повтор», чтобы продолжить, или «Отмена», чтобы прервать ${stop}." /SD IDCANCEL IDRETRY`
            SetErrorLevel 3
            Abort "${NAME} запущен: ${stopped}."
        ${EndIf}
        FindWindow $0 "${WINDOW_CLASS}"
    ${Loop}
!macroend

; Diplexer installed for all users by the Windows Installer package is that
; package's to upgrade and remove: a second copy in its folder, with an entry
; of its own, would leave either half removed. Ends with exit code 4 before
; any file is touched.
!macro RefuseOverThePackage
    ${If} $MultiUser.InstallMode == "AllUsers"
        System::Call 'msi::MsiEnumRelatedProductsW(w "{${MSI_UPGRADE_CODE}}", i 0, i 0, w .r1) i .r0'
        ${If} $0 = 0
            MessageBox MB_OK|MB_ICONSTOP "${NAME} уже установлен для всех пользователей пакетом Windows Installer (.msi). Обновляйте и удаляйте его этим пакетом." /SD IDOK
            SetErrorLevel 4
            Abort "${NAME} установлен пакетом Windows Installer: установка прервана."
        ${EndIf}
    ${EndIf}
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
    ; A folder named with /D that the installer cannot take (a file stands
    ; where it would be) is refused, not swapped for another one; one it can
    ; take stays, whatever the mode's default.
    System::Call 'kernel32::GetCommandLineW() w .r0'
    ClearErrors
    ${GetOptions} "$0" "/D=" $R9
    ${If} ${Errors}
        StrCpy $R9 ""
    ${ElseIf} $R9 != $INSTDIR
        MessageBox MB_OK|MB_ICONSTOP "В папку $R9 установить нельзя." /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
    !insertmacro MULTIUSER_INIT
    ${If} $R9 != ""
        StrCpy $INSTDIR $R9
    ${EndIf}
FunctionEnd

Function un.onInit
    SetRegView 64
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section
    !insertmacro RefuseOverThePackage
    !insertmacro CloseTheProgram "установку" "установка прервана"
    ; A file that cannot be written is never skipped or asked about: the
    ; error flag ends the install below.
    SetOverwrite try
    ClearErrors
    CreateDirectory "$INSTDIR"
    SetOutPath "$INSTDIR"
    File "/oname=diplexer.exe.new" "${EXE}"
    File "/oname=diplexer-cli.exe.new" "${CLI}"
    File "/oname=LICENSE.txt.new" "${LICENSE}"
    WriteUninstaller "$INSTDIR\Uninstall.exe.new"
    ; (File skips a file it cannot write and need not say so.)
    ${IfNot} ${FileExists} "$INSTDIR\diplexer.exe.new"
    ${OrIfNot} ${FileExists} "$INSTDIR\diplexer-cli.exe.new"
    ${OrIfNot} ${FileExists} "$INSTDIR\LICENSE.txt.new"
    ${OrIfNot} ${FileExists} "$INSTDIR\Uninstall.exe.new"
        SetErrors
    ${EndIf}
    ${IfNot} ${Errors}
        !insertmacro PutInPlace "diplexer.exe"
        !insertmacro PutInPlace "diplexer-cli.exe"
        !insertmacro PutInPlace "LICENSE.txt"
        !insertmacro PutInPlace "Uninstall.exe"
    ${EndIf}
    ${If} ${Errors}
        !insertmacro TakeBack "diplexer.exe"
        !insertmacro TakeBack "diplexer-cli.exe"
        !insertmacro TakeBack "LICENSE.txt"
        !insertmacro TakeBack "Uninstall.exe"
        SetOutPath "$TEMP"
        RMDir "$INSTDIR"  ; only if this install made it and left it empty
        MessageBox MB_OK|MB_ICONSTOP "Файлы нельзя записать в папку $INSTDIR: установка прервана." /SD IDOK
        SetErrorLevel 2
        Abort "Файлы нельзя записать в папку $INSTDIR."
    ${EndIf}
    Delete "$INSTDIR\diplexer.exe.old"
    Delete "$INSTDIR\diplexer-cli.exe.old"
    Delete "$INSTDIR\LICENSE.txt.old"
    Delete "$INSTDIR\Uninstall.exe.old"
    CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\diplexer.exe"
    WriteRegStr SHCTX "${KEY}" "DisplayName" "${NAME}"
    WriteRegStr SHCTX "${KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${KEY}" "Publisher" "Зорвин2"
    WriteRegStr SHCTX "${KEY}" "DisplayIcon" "$INSTDIR\diplexer.exe,0"
    WriteRegStr SHCTX "${KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /$MultiUser.InstallMode /S'
    WriteRegDWORD SHCTX "${KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD SHCTX "${KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
    !insertmacro CloseTheProgram "удаление" "удаление прервано"
    Delete "$SMPROGRAMS\${NAME}.lnk"
    Delete "$INSTDIR\diplexer.exe"
    Delete "$INSTDIR\diplexer-cli.exe"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey SHCTX "${KEY}"
SectionEnd
