; The Windows installer: both programs, the README, the licence and the runtime's notices under
; Program Files; a Start menu entry for the test bench; an entry in Apps & features; and an
; uninstaller that removes exactly these. The PATH is changed only when asked (a choice left
; unticked, or /ADDTOPATH on the command line), and never cut short.
;
; Made by scripts/windows-package:
;   makensis -DVERSION=1.0.0 -DSTAGE=folder -DICON=tavrelo-test.ico -DOUTFILE=setup.exe installer.nsi
; Silent: setup.exe /S [/ADDTOPATH] [/D=folder], and "folder\uninstall.exe" /S.

Unicode true
; The 64-bit stub: a 64-bit installer for 64-bit programs, and wine without its 32-bit half runs it.
Target amd64-unicode
SetCompressor /SOLID lzma

!include FileFunc.nsh
!include LogicLib.nsh
!include Sections.nsh
!include WinMessages.nsh

!define PRODUCT "Tavrelo Test"
!define PUBLISHER "Tavrelo Test developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\TavreloTest"
!define ENVIRONMENT_KEY "SYSTEM\CurrentControlSet\Control\Session Manager\Environment"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
RequestExecutionLevel admin
Icon "${ICON}"
UninstallIcon "${ICON}"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER}, MIT License"

Page components
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; $R0 a PATH value, $R1 a folder: $R2 the value without the entries naming that folder (with or
; without a closing backslash, in any case); every other entry is kept as written, empty ones too.
!macro PATH_WITHOUT prefix
Function ${prefix}PathWithout
    StrCpy $R2 ""
    StrCpy $R3 $R0 ; what is left to look at
    StrCpy $R7 0   ; entries kept
    ${Do}
        StrCpy $R4 0
        ${Do}
            StrCpy $R5 $R3 1 $R4
            ${If} $R5 == ""
            ${OrIf} $R5 == ";"
                ${ExitDo}
            ${EndIf}
            IntOp $R4 $R4 + 1
        ${Loop}
        StrCpy $R6 $R3 $R4
        ${If} $R6 != $R1
        ${AndIf} $R6 != "$R1\"
            ${If} $R7 > 0
                StrCpy $R2 "$R2;$R6"
            ${Else}
                StrCpy $R2 $R6
            ${EndIf}
            IntOp $R7 $R7 + 1
        ${EndIf}
        ${If} $R5 == ""
            ${ExitDo}
        ${EndIf}
        IntOp $R4 $R4 + 1
        StrCpy $R3 $R3 "" $R4
    ${Loop}
FunctionEnd
!macroend
!insertmacro PATH_WITHOUT ""
!insertmacro PATH_WITHOUT "un."

; The system PATH as stored (REG_EXPAND_SZ, unexpanded) into $R0; the error flag when it cannot
; be read whole: missing, not text, or longer than this installer's strings hold
; (NSIS_MAX_STRLEN). Writing back a value read in part would cut the PATH short.
!macro READ_PATH
    ClearErrors
    ReadRegStr $R0 HKLM "${ENVIRONMENT_KEY}" "Path"
!macroend

Section "${PRODUCT}" SectionProgram
    SectionIn RO
    SetRegView 64
    SetShellVarContext all
    SetOutPath "$INSTDIR"
    File "${STAGE}/tavrelo-test.exe"
    File "${STAGE}/tavrelo-run.exe"
    File "${STAGE}/README.md"
    File "${STAGE}/LICENSE.txt"
    File "${STAGE}/THIRD-PARTY-NOTICES.txt"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\tavrelo-test.exe" "" "$INSTDIR\tavrelo-test.exe" 0

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tavrelo-test.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "URLInfoAbout" "https://github.com/tavrelo/tavrelo-test"
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Appends the folder to the system PATH, once; remembered in the uninstall key, so that the
; uninstaller takes out only an entry this installer put there.
Section /o "Add tavrelo-run to the PATH" SectionPath
    SetRegView 64
    !insertmacro READ_PATH
    ${If} ${Errors}
        DetailPrint "The PATH was left as it is: it could not be read whole."
        Return
    ${EndIf}
    StrCpy $R1 "$INSTDIR"
    Call PathWithout
    ${If} $R2 != $R0
        DetailPrint "The PATH already holds $INSTDIR."
        Return
    ${EndIf}
    StrLen $0 $R0
    StrLen $1 $R1
    IntOp $0 $0 + $1
    ${If} $0 >= ${NSIS_MAX_STRLEN}
        DetailPrint "The PATH was left as it is: it is too long for this installer to change safely."
        Return
    ${EndIf}
    StrCpy $0 $R0 1 -1
    ${If} $R0 == ""
    ${OrIf} $0 == ";"
        WriteRegExpandStr HKLM "${ENVIRONMENT_KEY}" "Path" "$R0$R1"
    ${Else}
        WriteRegExpandStr HKLM "${ENVIRONMENT_KEY}" "Path" "$R0;$R1"
    ${EndIf}
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "AddedToPath" 1
    SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
SectionEnd

Function .onInit
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/ADDTOPATH" $1
    ${IfNot} ${Errors}
        !insertmacro SelectSection ${SectionPath}
    ${EndIf}
FunctionEnd

Section "Uninstall"
    SetRegView 64
    SetShellVarContext all
    ReadRegDWORD $0 HKLM "${UNINSTALL_KEY}" "AddedToPath"
    ${If} $0 = 1
        !insertmacro READ_PATH
        ${If} ${Errors}
            DetailPrint "The PATH could not be read whole: take $INSTDIR out of it by hand."
        ${Else}
            StrCpy $R1 "$INSTDIR"
            Call un.PathWithout
            ${If} $R2 != $R0
                WriteRegExpandStr HKLM "${ENVIRONMENT_KEY}" "Path" $R2
                SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
            ${EndIf}
        ${EndIf}
    ${EndIf}

    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    Delete "$INSTDIR\tavrelo-test.exe"
    Delete "$INSTDIR\tavrelo-run.exe"
    Delete "$INSTDIR\README.md"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\THIRD-PARTY-NOTICES.txt"
    Delete "$INSTDIR\uninstall.exe"
    ; Only when empty: a file the user put there stays, and so does the folder.
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
