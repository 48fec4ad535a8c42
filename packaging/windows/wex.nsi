; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer of Wex, for every user of the machine: wexcli.exe with its manual, the
; examples, the licence and the notices; where a window was staged, wex.exe with its DLLs, a Start
; menu entry and the .wex and .zlm files; optionally the folder on the system's PATH. Apps and
; Features lists it with its uninstaller, which removes what was installed and nothing else.
; Made by MakeInstaller.cmake:
;   makensis -DVERSION=5.1.0 -DFILEVERSION=5.1.0.0 -DSTAGE=<folder> -DICON=<wex.ico> -DOUTFILE=<exe> wex.nsi
; Silent: setup.exe /S [/PATH] [/D=folder]; uninstall.exe /S.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include Sections.nsh
!include WinMessages.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Wex"
!define ENVIRONMENT_KEY "SYSTEM\CurrentControlSet\Control\Session Manager\Environment"
; A longer PATH would not fit NSIS's strings: it is left as it is.
!define /math LONGEST_PATH ${NSIS_MAX_STRLEN} - 2

Name "Wex ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Wex"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
BrandingText "Wex ${VERSION}"

VIProductVersion ${FILEVERSION}
VIAddVersionKey "ProductName" "Wex"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${FILEVERSION}"
VIAddVersionKey "FileDescription" "Wex ${VERSION} setup"
VIAddVersionKey "CompanyName" "The Wex developers"
VIAddVersionKey "LegalCopyright" "GNU General Public License, version 3 or later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_LICENSE "${STAGE}\core\LICENSE.txt"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The installer speaks the system's language where it is one of the program's.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "German"

LangString NAME_SecCore ${LANG_ENGLISH} "Wex command-line tool (wexcli)"
LangString NAME_SecCore ${LANG_FRENCH} "Outil en ligne de commande Wex (wexcli)"
LangString NAME_SecCore ${LANG_GERMAN} "Wex-Kommandozeilenwerkzeug (wexcli)"
LangString DESC_SecCore ${LANG_ENGLISH} "wexcli.exe, its manual, the examples, the licence and the notices."
LangString DESC_SecCore ${LANG_FRENCH} "wexcli.exe, son manuel, les exemples, la licence et les mentions des logiciels inclus."
LangString DESC_SecCore ${LANG_GERMAN} "wexcli.exe, sein Handbuch, die Beispiele, die Lizenz und die Hinweise zu enthaltener Software."
LangString NAME_SecWindow ${LANG_ENGLISH} "Wex window, Start menu entry, .wex and .zlm files"
LangString NAME_SecWindow ${LANG_FRENCH} "Fenêtre Wex, entrée du menu Démarrer, fichiers .wex et .zlm"
LangString NAME_SecWindow ${LANG_GERMAN} "Wex-Fenster, Eintrag im Startmenü, .wex- und .zlm-Dateien"
LangString DESC_SecWindow ${LANG_ENGLISH} "wex.exe with its libraries, its Start menu entry, and the .wex and .zlm files opening in it."
LangString DESC_SecWindow ${LANG_FRENCH} "wex.exe avec ses bibliothèques, son entrée du menu Démarrer, et les fichiers .wex et .zlm qui s'y ouvrent."
LangString DESC_SecWindow ${LANG_GERMAN} "wex.exe mit seinen Bibliotheken, seinem Eintrag im Startmenü und den .wex- und .zlm-Dateien, die sich darin öffnen."
LangString NAME_SecPath ${LANG_ENGLISH} "Add the folder to the PATH (wexcli in any console)"
LangString NAME_SecPath ${LANG_FRENCH} "Ajouter le dossier au PATH (wexcli dans toute console)"
LangString NAME_SecPath ${LANG_GERMAN} "Den Ordner zum PATH hinzufügen (wexcli in jeder Konsole)"
LangString DESC_SecPath ${LANG_ENGLISH} "Adds the installation folder to the system's PATH, so that any console finds wexcli."
LangString DESC_SecPath ${LANG_FRENCH} "Ajoute le dossier d'installation au PATH du système, pour que toute console trouve wexcli."
LangString DESC_SecPath ${LANG_GERMAN} "Fügt den Installationsordner zum PATH des Systems hinzu, damit jede Konsole wexcli findet."
LangString PathTooLongToAdd ${LANG_ENGLISH} "The PATH is too long to be changed here: add $INSTDIR to it by hand."
LangString PathTooLongToAdd ${LANG_FRENCH} "Le PATH est trop long pour être modifié ici : ajoutez-y $INSTDIR à la main."
LangString PathTooLongToAdd ${LANG_GERMAN} "Der PATH ist zu lang, um hier geändert zu werden: fügen Sie $INSTDIR von Hand hinzu."
LangString PathTooLongToRemove ${LANG_ENGLISH} "The PATH is too long to be changed here: remove $0 from it by hand."
LangString PathTooLongToRemove ${LANG_FRENCH} "Le PATH est trop long pour être modifié ici : retirez-en $0 à la main."
LangString PathTooLongToRemove ${LANG_GERMAN} "Der PATH ist zu lang, um hier geändert zu werden: entfernen Sie $0 von Hand daraus."

; EXT opens with the window as the type PROGID.
!macro Associate EXT PROGID DESCRIPTION
  WriteRegStr HKLM "Software\Classes\${PROGID}" "" "${DESCRIPTION}"
  WriteRegStr HKLM "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\wex.exe,0"
  WriteRegStr HKLM "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\wex.exe" "%1"'
  WriteRegStr HKLM "Software\Classes\${EXT}" "" "${PROGID}"
  WriteRegStr HKLM "Software\Classes\${EXT}\OpenWithProgids" "${PROGID}" ""
!macroend

; Undoes Associate; EXT keeps what another program has set in it since.
!macro Unassociate EXT PROGID
  ReadRegStr $0 HKLM "Software\Classes\${EXT}" ""
  ${If} $0 == "${PROGID}"
    DeleteRegValue HKLM "Software\Classes\${EXT}" ""
  ${EndIf}
  DeleteRegValue HKLM "Software\Classes\${EXT}\OpenWithProgids" "${PROGID}"
  DeleteRegKey /ifempty HKLM "Software\Classes\${EXT}\OpenWithProgids"
  DeleteRegKey /ifempty HKLM "Software\Classes\${EXT}"
  DeleteRegKey HKLM "Software\Classes\${PROGID}"
!macroend

Section "$(NAME_SecCore)" SecCore
  SectionIn RO
  !include "${STAGE}\core.nsh"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Wex"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Wex developers"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

!if /FileExists "${STAGE}\window.nsh"
Section "$(NAME_SecWindow)" SecWindow
  !include "${STAGE}\window.nsh"
  SetOutPath "$INSTDIR"
  CreateShortCut "$SMPROGRAMS\Wex.lnk" "$INSTDIR\wex.exe" "" "$INSTDIR\wex.exe" 0 SW_SHOWNORMAL "" \
                 "Wex - Zorvalink Programming Software"
  !insertmacro Associate ".wex" "Wex.Configuration" "Zorvalink configuration"
  !insertmacro Associate ".zlm" "Wex.MainUnit" "Zorvalink MainUnit ZL3 configuration"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'  ; SHCNE_ASSOCCHANGED
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\wex.exe,0"
SectionEnd
!endif

Section /o "$(NAME_SecPath)" SecPath
  ; A value NSIS cannot read whole comes back empty, with the error flag: never written over.
  ClearErrors
  ReadRegStr $0 HKLM "${ENVIRONMENT_KEY}" "Path"
  StrLen $1 "$0;$INSTDIR"
  ${If} ${Errors}
  ${OrIf} $1 > ${LONGEST_PATH}
    MessageBox MB_ICONEXCLAMATION|MB_OK "$(PathTooLongToAdd)" /SD IDOK
    Return
  ${EndIf}
  Push $0
  Push "$INSTDIR"
  Call PathWithout
  Pop $1
  ${If} $1 != $0
    Return  ; already on it
  ${EndIf}
  ${If} $0 == ""
    StrCpy $0 "$INSTDIR"
  ${Else}
    StrCpy $0 "$0;$INSTDIR"
  ${EndIf}
  WriteRegExpandStr HKLM "${ENVIRONMENT_KEY}" "Path" $0
  WriteRegStr HKLM "${UNINSTALL_KEY}" "PathEntry" "$INSTDIR"
  SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SecCore} $(DESC_SecCore)
  !insertmacro MUI_DESCRIPTION_TEXT ${SecPath} $(DESC_SecPath)
!if /FileExists "${STAGE}\window.nsh"
  !insertmacro MUI_DESCRIPTION_TEXT ${SecWindow} $(DESC_SecWindow)
!endif
!insertmacro MUI_FUNCTION_DESCRIPTION_END

; PATH (on the stack below ENTRY) without its entries ENTRY or ENTRY\, compared as Windows compares
; folder names, whatever their case; the other entries are kept as they were, empty ones too.
!macro PathWithout prefix
Function ${prefix}PathWithout
  Exch $R0  ; ENTRY
  Exch
  Exch $R1  ; PATH
  Push $R2
  Push $R3
  Push $R4
  Push $R5
  StrCpy $R2 ""  ; the kept entries, each after a ";"
  StrCpy $R3 ""  ; the entry being read
  StrCpy $R4 0
  ${Do}
    StrCpy $R5 $R1 1 $R4
    ${If} $R5 == ";"
    ${OrIf} $R5 == ""
      ${If} $R3 != $R0
      ${AndIf} $R3 != "$R0\"
        StrCpy $R2 "$R2;$R3"
      ${EndIf}
      StrCpy $R3 ""
      ${IfThen} $R5 == "" ${|} ${Break} ${|}
    ${Else}
      StrCpy $R3 "$R3$R5"
    ${EndIf}
    IntOp $R4 $R4 + 1
  ${Loop}
  StrCpy $R0 $R2 "" 1
  Pop $R5
  Pop $R4
  Pop $R3
  Pop $R2
  Pop $R1
  Exch $R0
FunctionEnd
!macroend
!insertmacro PathWithout ""
!insertmacro PathWithout "un."

Function .onInit
  SetShellVarContext all
  ; /PATH chooses the PATH entry, also in a silent installation.
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/PATH" $1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${SecPath}
  ${EndIf}
FunctionEnd

Function un.onInit
  SetShellVarContext all
FunctionEnd

Section "Uninstall"
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "PathEntry"
  ${If} $0 != ""
    ClearErrors
    ReadRegStr $1 HKLM "${ENVIRONMENT_KEY}" "Path"
    StrLen $2 $1
    ${If} ${Errors}
    ${OrIf} $2 > ${LONGEST_PATH}
      MessageBox MB_ICONEXCLAMATION|MB_OK "$(PathTooLongToRemove)" /SD IDOK
    ${Else}
      Push $1
      Push $0
      Call un.PathWithout
      Pop $2
      WriteRegExpandStr HKLM "${ENVIRONMENT_KEY}" "Path" $2
      SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
    ${EndIf}
  ${EndIf}
  Delete "$SMPROGRAMS\Wex.lnk"
  !insertmacro Unassociate ".wex" "Wex.Configuration"
  !insertmacro Unassociate ".zlm" "Wex.MainUnit"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
  !include "${STAGE}\uninstall.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
