; The Windows installer, made by scripts/package windows with makensis:
;   makensis -DVERSION=1.0.0 -DSTAGE=folder -DOUTFILE=setup.exe -DICON=pellowind.ico pellowind.nsi
; For the user alone, without administrator rights: the program goes to the user's own programs
; folder, the Start menu entry and the entry in the list of installed apps are the user's, and
; the command line's folder (bin) is added to the user's PATH. Installing over an earlier version
; removes that one first, through its own uninstaller, so no file of it stays behind.

; 64-bit, as the program is (and so it runs where only 64-bit Windows programs do).
Target amd64-unicode
!include "StrFunc.nsh"
!include "WinMessages.nsh"
${StrStr}
${UnStrRep}

!define NAME "Pellowind"
!define PUBLISHER "Pellowind developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Pellowind"

Name "${NAME}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Pellowind"
SetCompressor /SOLID lzma
ShowInstDetails show
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${NAME}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "FileDescription" "${NAME} setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "Copyright (c) 2026 Pellowind developers, MIT License"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Function .onInit
    SetShellVarContext current
FunctionEnd

Function un.onInit
    SetShellVarContext current
FunctionEnd

Section "Pellowind"
    ; An earlier installation, wherever it went: its uninstaller removes it, files and entries.
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    StrCmp $0 "" fresh
    IfFileExists "$0\uninstall.exe" 0 fresh
    ExecWait '"$0\uninstall.exe" /S _?=$0'
    Delete "$0\uninstall.exe"
    RMDir "$0"
fresh:
    SetOutPath "$INSTDIR"
    File /r "${STAGE}\*.*"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortCut "$SMPROGRAMS\Pellowind.lnk" "$INSTDIR\pellowind.exe" "" "$INSTDIR\pellowind.exe" 0

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\pellowind.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}

    ; The command line's folder at the end of the user's PATH, once.
    ReadRegStr $1 HKCU "Environment" "Path"
    ${StrStr} $2 ";$1;" ";$INSTDIR\bin;"
    StrCmp $2 "" 0 pathDone
    StrCmp $1 "" 0 +3
    WriteRegExpandStr HKCU "Environment" "Path" "$INSTDIR\bin"
    Goto pathAnnounce
    WriteRegExpandStr HKCU "Environment" "Path" "$1;$INSTDIR\bin"
pathAnnounce:
    SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=2000
pathDone:
SectionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\Pellowind.lnk"
    RMDir /r "$INSTDIR\platforms"
    RMDir /r "$INSTDIR\styles"
    RMDir /r "$INSTDIR\translations"
    RMDir /r "$INSTDIR\licences"
    RMDir /r "$INSTDIR\bin"
    Delete "$INSTDIR\*.exe"
    Delete "$INSTDIR\*.dll"
    Delete "$INSTDIR\*.hlp"
    Delete "$INSTDIR\*.png"
    Delete "$INSTDIR\qt.conf"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"

    ; The command line's folder out of the user's PATH, wherever it stands there.
    ReadRegStr $1 HKCU "Environment" "Path"
    ${UnStrRep} $2 ";$1;" ";$INSTDIR\bin;" ";"
    ; $2 is now ";rest;" (or ";" alone): the outer separators go again.
    StrCmp $2 ";" 0 +3
    DeleteRegValue HKCU "Environment" "Path"
    Goto announce
    StrLen $4 $2
    IntOp $4 $4 - 2
    StrCpy $2 $2 $4 1
    WriteRegExpandStr HKCU "Environment" "Path" "$2"
announce:
    SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=2000
SectionEnd
