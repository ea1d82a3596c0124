; SPDX-License-Identifier: GPL-3.0-or-later
; SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
; The family's installer for Windows, per machine: a welcome page, the licence, the folder (the
; one of the copy already installed, else Program Files\Tarvel Vorda), the files, a finish page.
; One copy on disk: a copy already installed is taken away by its own uninstaller, run silently,
; once the new files are unpacked beside their place, whether the new copy goes into the same
; folder (an upgrade) or another (a move). Nothing is written or removed while a program of the
; family runs from either folder or a file to be replaced cannot be written: the installer asks
; to close them ("Reintentar" / "Cancelar"); silent (/S), it ends with exit code 2 and changes
; nothing. The uninstaller (also /S) removes all of the copy or, on the same terms, nothing.
; Built by scripts/windows/package.sh, which defines VERSION (and VERSION_4, in four parts), FILES
; (the list of the files to install: ${VordaFolder} FOLDER and ${VordaFile} PATH SOURCE lines,
; paths relative to the installed folder), LICENSE_FILE, ICON, SIZE_KB and OUTFILE.
Unicode true
Target amd64-unicode
ManifestDPIAware true
ManifestSupportedOS all
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"

!define PRODUCT "Tarvel Vorda"
!define PUBLISHER "The Tarvel Vorda developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\TarvelVorda"
!define UNINSTALLER "Desinstalar Tarvel Vorda.exe"
; Where the new files wait while the old copy goes, and where the uninstaller puts the copy's files
; before it removes them: names of the family's own, inside the installed folder.
!define STAGING "~TarvelVorda.nueva"
!define SET_ASIDE "~TarvelVorda.anterior"
; Held while an installer or uninstaller of the family runs: a second one is refused.
!define SETUP_MUTEX "Global\TarvelVorda.Setup"
; Given by the installer to the old copy's uninstaller it runs, which then does not refuse to run
; beside it.
!define FROM_INSTALLER "/DESDE_INSTALADOR"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
; The folder of the copy already installed, offered instead of the default.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
BrandingText "${PRODUCT} ${VERSION}"
; A file that cannot be written ends the installation: "Reintentar" or "Cancelar", no "Omitir".
AllowSkipFiles off

VIProductVersion "${VERSION_4}"
VIAddVersionKey /LANG=3082 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=3082 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=3082 "LegalCopyright" "© 2026 ${PUBLISHER}"
VIAddVersionKey /LANG=3082 "FileDescription" "Instalador de ${PRODUCT}"
VIAddVersionKey /LANG=3082 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=3082 "ProductVersion" "${VERSION}"

Var OldFolder ; the folder of the copy installed before, or empty
Var CreatedFolder ; the highest folder this installation created, or empty

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_ABORTWARNING_TEXT "¿Desea cancelar la instalación de $(^Name)?"
!define MUI_UNABORTWARNING
!define MUI_UNABORTWARNING_TEXT "¿Desea cancelar la desinstalación de $(^Name)?"

!define MUI_WELCOMEPAGE_TITLE "Le damos la bienvenida a la instalación de $(^Name) ${VERSION}"
!define MUI_WELCOMEPAGE_TEXT "Este asistente instalará en el equipo los programas de $(^Name): \
    Calculadora, Horiva e Instalación.$\r$\n$\r$\nSi ya están instalados, los actualiza en su \
    carpeta. Si alguno está abierto, ciérrelo antes de continuar.$\r$\n$\r$\n$_CLICK"
!insertmacro MUI_PAGE_WELCOME

!define MUI_PAGE_HEADER_TEXT "Licencia"
!define MUI_PAGE_HEADER_SUBTEXT "$(^Name) es software libre, con la licencia GNU GPL, versión 3 o posterior."
!define MUI_LICENSEPAGE_TEXT_TOP "Pulse Av Pág para ver el resto de la licencia."
!define MUI_LICENSEPAGE_TEXT_BOTTOM "No hace falta aceptar la licencia para usar $(^Name): le \
    permite copiarlo, modificarlo y distribuirlo en sus términos. $_CLICK"
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${LICENSE_FILE}"

!define MUI_PAGE_HEADER_TEXT "Elegir la carpeta de instalación"
!define MUI_PAGE_HEADER_SUBTEXT "Elija la carpeta en la que se instalará $(^Name)."
!define MUI_DIRECTORYPAGE_TEXT_TOP "$(^Name) se instalará en la carpeta siguiente. Para \
    instalarlo en otra, haga clic en Examinar y elíjala. Si ya estaba instalado en otra carpeta, \
    se quitará de ella.$\r$\n$\r$\n$_CLICK"
!define MUI_DIRECTORYPAGE_TEXT_DESTINATION "Carpeta de destino"
!insertmacro MUI_PAGE_DIRECTORY

!define MUI_PAGE_HEADER_TEXT "Instalando"
!define MUI_PAGE_HEADER_SUBTEXT "Por favor, espere mientras se instala $(^Name)."
!define MUI_INSTFILESPAGE_FINISHHEADER_TEXT "Instalación completada"
!define MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT "$(^Name) se ha instalado correctamente."
!define MUI_INSTFILESPAGE_ABORTHEADER_TEXT "Instalación no completada"
!define MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT "No se ha cambiado nada en el equipo."
!insertmacro MUI_PAGE_INSTFILES
; The page leaves these two defined (it undefines others by mistake).
!undef MUI_INSTFILESPAGE_ABORTHEADER_TEXT
!undef MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT

!define MUI_FINISHPAGE_TITLE "Instalación de $(^Name) completada"
!define MUI_FINISHPAGE_TEXT "$(^Name) ${VERSION} se ha instalado en el equipo. Calculadora, \
    Horiva e Instalación están en la carpeta $(^Name) del menú Inicio.$\r$\n$\r$\nHaga clic en \
    Finalizar para cerrar este asistente."
!define MUI_FINISHPAGE_RUN "$INSTDIR\Calculator.exe"
!define MUI_FINISHPAGE_RUN_TEXT "&Ejecutar Calculadora"
; Whoever installs chooses whether a program starts: none starts unasked.
!define MUI_FINISHPAGE_RUN_NOTCHECKED
!define MUI_FINISHPAGE_BUTTON "&Finalizar"
!insertmacro MUI_PAGE_FINISH

!define MUI_PAGE_HEADER_TEXT "Desinstalar $(^Name)"
!define MUI_PAGE_HEADER_SUBTEXT "Quitar $(^Name) del equipo."
!define MUI_UNCONFIRMPAGE_TEXT_TOP "Se quitarán Calculadora, Horiva e Instalación de la carpeta \
    siguiente. $_CLICK"
!define MUI_UNCONFIRMPAGE_TEXT_LOCATION "Carpeta:"
!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_PAGE_HEADER_TEXT "Desinstalando"
!define MUI_PAGE_HEADER_SUBTEXT "Por favor, espere mientras se quita $(^Name) del equipo."
!define MUI_INSTFILESPAGE_FINISHHEADER_TEXT "Desinstalación completada"
!define MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT "$(^Name) se ha quitado del equipo."
!define MUI_INSTFILESPAGE_ABORTHEADER_TEXT "Desinstalación no completada"
!define MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT "No se ha quitado nada."
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Spanish"

; NSIS's own Spanish texts, where they read wrong or name buttons the boxes do not have.
LangString ^ClickNext ${LANG_SPANISH} "Haga clic en Siguiente para continuar."
LangString ^ClickInstall ${LANG_SPANISH} "Haga clic en Instalar para empezar la instalación."
LangString ^ClickUninstall ${LANG_SPANISH} "Haga clic en Desinstalar para empezar."
LangString ^DirSubText ${LANG_SPANISH} "Carpeta de destino"
LangString ^DirBrowseText ${LANG_SPANISH} "Elija la carpeta en la que se instalará $(^NameDA):"
LangString ^SpaceAvailable ${LANG_SPANISH} "Espacio disponible: "
LangString ^SpaceRequired ${LANG_SPANISH} "Espacio necesario: "
LangString ^UninstallingSubText ${LANG_SPANISH} "Carpeta:"
LangString ^FileError_NoIgnore ${LANG_SPANISH} "No se puede escribir el archivo$\r$\n$\r$\n$0$\r$\n$\r$\nHaga clic en Reintentar para volver a intentarlo o en Cancelar para detener la instalación."
LangString ^CopyDetails ${LANG_SPANISH} "Copiar los detalles al Portapapeles"
LangString ^OutputFolder ${LANG_SPANISH} "Carpeta de salida: "
LangString ^CreateFolder ${LANG_SPANISH} "Crear carpeta: "
LangString ^RemoveFolder ${LANG_SPANISH} "Quitar carpeta: "
LangString ^Delete ${LANG_SPANISH} "Borrar archivo: "
LangString ^Rename ${LANG_SPANISH} "Cambiar nombre: "
LangString ^CreateShortcut ${LANG_SPANISH} "Crear acceso directo: "
LangString ^CreatedUninstaller ${LANG_SPANISH} "Crear desinstalador: "
LangString ^Extract ${LANG_SPANISH} "Extraer: "

; What is done with each installed folder (parents first), file, and folder again (children first),
; in a pass named MACRO: the macros MACROFolder, MACROFile and MACROEmptyFolder, where defined.
!macro VordaNothingFolder FOLDER
!macroend
!macro VordaNothingFile FILE SOURCE
!macroend
!macro VordaNothingEmptyFolder FOLDER
!macroend
!macro VordaPassStep STEP MACRO
    !ifmacrodef ${MACRO}${STEP}
        !define Vorda${STEP} "!insertmacro ${MACRO}${STEP}"
    !else
        !define Vorda${STEP} "!insertmacro VordaNothing${STEP}"
    !endif
!macroend
!macro VordaEachFile MACRO
    !insertmacro VordaPassStep Folder ${MACRO}
    !insertmacro VordaPassStep File ${MACRO}
    !insertmacro VordaPassStep EmptyFolder ${MACRO}
    !include "${FILES}"
    !undef VordaFolder
    !undef VordaFile
    !undef VordaEmptyFolder
!macroend

; Whether a file that is there can be opened for writing, as the files will be: $R2 gathers the
; ones that cannot. The uninstaller itself is left out: its copy in the folder runs when it is run
; in place (_?=), and it is removed last, where failing to remove it leaves nothing half done.
!macro CheckWritableFile FILE SOURCE
    ${If} ${FileExists} "$R0\${FILE}"
        ClearErrors
        FileOpen $0 "$R0\${FILE}" a
        ${If} ${Errors}
            StrCpy $R2 "$R2$\r$\n    $R0\${FILE}"
        ${Else}
            FileClose $0
        ${EndIf}
    ${EndIf}
!macroend

!macro VordaFolderChecks UN
; $R0: a folder. Out: $R1, the folder's identity as the programs' marks name it
; (runtime/startup/runningmark.h), or empty when the folder cannot be opened.
Function ${UN}FolderIdentity
    Push $0
    Push $1
    Push $2
    Push $3
    Push $4
    StrCpy $R1 ""
    ; FILE_SHARE_READ | WRITE | DELETE, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS (a folder)
    System::Call 'kernel32::CreateFileW(w R0, i 0, i 7, p 0, i 3, i 0x02000000, p 0) p.r0'
    ${If} $0 P<> -1
        ; BY_HANDLE_FILE_INFORMATION: 13 DWORDs; the 8th is the volume's serial number, the
        ; 12th and 13th the file index.
        System::Alloc 52
        Pop $1
        System::Call 'kernel32::GetFileInformationByHandle(p r0, p r1) i.r2'
        ${If} $2 <> 0
            System::Call '*$1(i, i, i, i, i, i, i, i.r2, i, i, i, i.r3, i.r4)'
            IntFmt $2 "%08X" $2
            IntFmt $3 "%08X" $3
            IntFmt $4 "%08X" $4
            StrCpy $R1 "$2-$3$4"
        ${EndIf}
        System::Free $1
        System::Call 'kernel32::CloseHandle(p r0)'
    ${EndIf}
    Pop $4
    Pop $3
    Pop $2
    Pop $1
    Pop $0
FunctionEnd

; $R0: a folder, $R1 its identity. Appends to $R2 the name of program $1 (its mark's name $2)
; when it runs from there: its mark is held in any session (Global\), or in this one. A mark this
; user may not open is held all the same.
Function ${UN}AddWhenRunning
    Push $0
    Push $3
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "Global\TarvelVorda.$2.$R1") p.r0 ?e'
    Pop $3
    ${If} $0 P= 0
    ${AndIf} $3 <> 5
        System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "Local\TarvelVorda.$2.$R1") p.r0 ?e'
        Pop $3
    ${EndIf}
    ${If} $0 P<> 0
    ${OrIf} $3 = 5
        StrCpy $R2 "$R2$\r$\n    $1"
    ${EndIf}
    ${If} $0 P<> 0
        System::Call 'kernel32::CloseHandle(p r0)'
    ${EndIf}
    Pop $3
    Pop $0
FunctionEnd

; $R0: a folder. Out: $R3, what stops its files from being replaced or removed, for a box, or
; empty: the family's programs running from it, then files that cannot be written.
Function ${UN}FolderInUse
    Push $0
    Push $1
    Push $2
    Push $R1
    Push $R2
    StrCpy $R3 ""
    Call ${UN}FolderIdentity
    ${If} $R1 != ""
        StrCpy $R2 ""
        StrCpy $1 "Calculadora"
        StrCpy $2 "Calculator"
        Call ${UN}AddWhenRunning
        StrCpy $1 "Horiva"
        StrCpy $2 "Horiva"
        Call ${UN}AddWhenRunning
        StrCpy $1 "Instalación"
        StrCpy $2 "Instalacion"
        Call ${UN}AddWhenRunning
        ${If} $R2 != ""
            StrCpy $R3 "Estos programas de $(^Name) están abiertos desde $R0:$\r$\n$R2$\r$\n$\r$\n\
                Ciérrelos y haga clic en Reintentar, o haga clic en Cancelar para no cambiar nada."
        ${EndIf}
    ${EndIf}
    ${If} $R3 == ""
        StrCpy $R2 ""
        !insertmacro VordaEachFile CheckWritable
        ${If} $R2 != ""
            StrCpy $R3 "No se pueden reemplazar estos archivos, que otro programa tiene abiertos o \
                que no se pueden escribir:$\r$\n$R2$\r$\n$\r$\nCiérrelos y haga clic en Reintentar, \
                o haga clic en Cancelar para no cambiar nada."
        ${EndIf}
    ${EndIf}
    Pop $R2
    Pop $R1
    Pop $2
    Pop $1
    Pop $0
FunctionEnd

; Refused while another installer or uninstaller of the family runs; the mutex is held until this
; one ends.
Function ${UN}RefuseSecondSetup
    Push $0
    Push $1
    System::Call 'kernel32::CreateMutexW(p 0, i 0, w "${SETUP_MUTEX}") p.r0 ?e'
    Pop $1
    ${If} $1 = 183 ; ERROR_ALREADY_EXISTS
        MessageBox MB_OK|MB_ICONEXCLAMATION "Ya se está instalando o desinstalando $(^Name). \
            Espere a que termine y vuelva a intentarlo." /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
    Pop $1
    Pop $0
FunctionEnd
!macroend
!insertmacro VordaFolderChecks ""
!insertmacro VordaFolderChecks "un."

; $R0: a folder. Waits until nothing stops its files from being replaced, or ends the
; installation (Cancel, or silently) with nothing changed.
!macro WaitUntilFree UN
    ${Do}
        Call ${UN}FolderInUse
        ${If} $R3 == ""
            ${ExitDo}
        ${EndIf}
        ${IfNot} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$R3" /SD IDCANCEL IDRETRY`
            ${ExitDo}
        ${EndIf}
    ${Loop}
    ${If} $R3 != ""
        DetailPrint "$R0 está en uso: no se ha cambiado nada."
        SetDetailsView show
        Abort
    ${EndIf}
!macroend

Function .onInit
    SetShellVarContext all
    SetRegView 64
    Call RefuseSecondSetup
FunctionEnd

; The new files are unpacked into the staging folder of the folder being installed.
!macro UnpackFolder FOLDER
    CreateDirectory "$INSTDIR\${STAGING}\${FOLDER}"
!macroend
!macro UnpackFile FILE SOURCE
    File "/oname=$INSTDIR\${STAGING}\${FILE}" "${SOURCE}"
!macroend
; Then moved into place, over whatever of the same name the old copy's uninstaller left.
!macro PlaceFolder FOLDER
    CreateDirectory "$INSTDIR\${FOLDER}"
!macroend
!macro PlaceFile FILE SOURCE
    Delete "$INSTDIR\${FILE}"
    ClearErrors
    Rename "$INSTDIR\${STAGING}\${FILE}" "$INSTDIR\${FILE}"
    ${If} ${Errors}
        StrCpy $R4 "$R4$\r$\n    $INSTDIR\${FILE}"
    ${EndIf}
!macroend

; $R0: a folder about to be made. Out: $CreatedFolder, the highest of its folders that is not there.
Function FindCreatedFolder
    Push $0
    Push $1
    StrCpy $CreatedFolder ""
    StrCpy $0 $R0
    ${DoWhile} $0 != ""
        ${If} ${FileExists} "$0\*.*"
            ${ExitDo}
        ${EndIf}
        StrCpy $CreatedFolder $0
        ${GetParent} $0 $1
        ${If} $1 == $0
            ${ExitDo}
        ${EndIf}
        StrCpy $0 $1
    ${Loop}
    Pop $1
    Pop $0
FunctionEnd

Section "Tarvel Vorda"
    ; Out of the folders it will change, unsaid.
    SetDetailsPrint none
    SetOutPath "$TEMP"
    SetDetailsPrint both
    DetailPrint "Comprobando que ningún programa de $(^Name) esté abierto"
    ; The copy installed before, where its uninstaller still is.
    ReadRegStr $OldFolder HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${IfNot} ${FileExists} "$OldFolder\${UNINSTALLER}"
        StrCpy $OldFolder ""
    ${EndIf}

    ; Nothing is written while a program runs from either folder, or a file cannot be written.
    StrCpy $R0 $INSTDIR
    !insertmacro WaitUntilFree ""
    ${If} $OldFolder != ""
        StrCpy $R0 $OldFolder
        !insertmacro WaitUntilFree ""
    ${EndIf}

    ; The new files unpacked beside their place: a failure here (a full disk) leaves the old copy
    ; as it was.
    StrCpy $R0 $INSTDIR
    Call FindCreatedFolder
    ${If} $OldFolder != ""
        ; The folders an earlier installation made and this one is inside are this one's too.
        ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "CreatedFolder"
        StrLen $1 "$0\"
        StrCpy $2 "$INSTDIR\" $1
        ${If} $0 != ""
        ${AndIf} $2 == "$0\"
            StrCpy $CreatedFolder $0
        ${EndIf}
    ${EndIf}
    RMDir /r "$INSTDIR\${STAGING}"
    ClearErrors
    CreateDirectory "$INSTDIR\${STAGING}"
    ${If} ${Errors}
        DetailPrint "No se puede crear la carpeta $INSTDIR."
        SetDetailsView show
        Abort
    ${EndIf}
    !insertmacro VordaEachFile Unpack

    ; The copy installed before goes, with its files, shortcuts and entry, by its own uninstaller
    ; (a copy of it, so that it can remove itself and its folder).
    ${If} $OldFolder != ""
        DetailPrint "Quitando la versión instalada en $OldFolder"
        InitPluginsDir
        ClearErrors
        CopyFiles /SILENT "$OldFolder\${UNINSTALLER}" "$PLUGINSDIR\anterior.exe"
        ${IfNot} ${Errors}
            ExecWait '"$PLUGINSDIR\anterior.exe" /S ${FROM_INSTALLER} _?=$OldFolder' $0
        ${EndIf}
        ${If} ${Errors}
        ${OrIf} $0 <> 0
            Call RemoveStaging
            DetailPrint "No se ha podido quitar la versión instalada en $OldFolder."
            SetDetailsView show
            Abort
        ${EndIf}
    ${EndIf}

    StrCpy $R4 ""
    !insertmacro VordaEachFile Place
    Call RemoveStaging
    ${If} $R4 != ""
        DetailPrint "No se han podido colocar estos archivos:$R4"
        SetDetailsView show
        SetErrorLevel 2
        Abort
    ${EndIf}
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"

    CreateDirectory "$SMPROGRAMS\${PRODUCT}"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\Calculadora.lnk" "$INSTDIR\Calculator.exe" "" "$INSTDIR\Calculator.exe" 0
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\Horiva.lnk" "$INSTDIR\Horiva.exe" "" "$INSTDIR\Horiva.exe" 0
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\Instalación.lnk" "$INSTDIR\Instalación.exe" "" "$INSTDIR\Instalación.exe" 0

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Calculator.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    ${If} $CreatedFolder != ""
        WriteRegStr HKLM "${UNINSTALL_KEY}" "CreatedFolder" "$CreatedFolder"
    ${EndIf}
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

; The staging folder is the family's own: removed whole.
Function RemoveStaging
    SetDetailsPrint none
    SetOutPath "$TEMP"
    SetDetailsPrint both
    RMDir /r "$INSTDIR\${STAGING}"
FunctionEnd

Function .onInstFailed
    Call RemoveStaging
    ${If} $CreatedFolder != ""
        Push $INSTDIR
        Call RemoveCreatedFolders
    ${EndIf}
FunctionEnd

; Removes the folder on the stack when it is empty, and then each of its parents up to
; $CreatedFolder (when that is one of them) that is empty.
!macro RemoveCreatedFoldersFunction UN
Function ${UN}RemoveCreatedFolders
    Exch $0
    Push $1
    Push $2
    RMDir $0
    StrLen $1 "$CreatedFolder\"
    StrCpy $2 "$0\" $1
    ${If} $CreatedFolder != ""
    ${AndIf} $2 == "$CreatedFolder\"
        ${DoUntil} $0 == $CreatedFolder
            ${GetParent} $0 $1
            ${If} $1 == $0
            ${OrIf} $1 == ""
                ${ExitDo}
            ${EndIf}
            StrCpy $0 $1
            RMDir $0
        ${Loop}
    ${EndIf}
    Pop $2
    Pop $1
    Pop $0
FunctionEnd
!macroend
!insertmacro RemoveCreatedFoldersFunction ""
!insertmacro RemoveCreatedFoldersFunction "un."

Function un.onInit
    SetShellVarContext all
    SetRegView 64
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "${FROM_INSTALLER}" $1
    ${If} ${Errors}
        Call un.RefuseSecondSetup
    ${EndIf}
FunctionEnd

; The uninstaller moves the copy's files aside first: should one of them not move, those moved go
; back and nothing is removed.
!macro SetAsideFolder FOLDER
    CreateDirectory "$INSTDIR\${SET_ASIDE}\${FOLDER}"
!macroend
!macro SetAsideFile FILE SOURCE
    ${If} $R4 == ""
    ${AndIf} ${FileExists} "$INSTDIR\${FILE}"
        ClearErrors
        Rename "$INSTDIR\${FILE}" "$INSTDIR\${SET_ASIDE}\${FILE}"
        ${If} ${Errors}
            StrCpy $R4 "$INSTDIR\${FILE}"
        ${EndIf}
    ${EndIf}
!macroend
!macro PutBackFile FILE SOURCE
    ${If} ${FileExists} "$INSTDIR\${SET_ASIDE}\${FILE}"
        Rename "$INSTDIR\${SET_ASIDE}\${FILE}" "$INSTDIR\${FILE}"
    ${EndIf}
!macroend
!macro RemoveEmptyFolder FOLDER
    RMDir "$INSTDIR\${FOLDER}"
!macroend

Section "Uninstall"
    DetailPrint "Comprobando que ningún programa de $(^Name) esté abierto"
    StrCpy $R0 $INSTDIR
    !insertmacro WaitUntilFree "un."

    SetDetailsPrint none
    SetOutPath "$TEMP"
    SetDetailsPrint both
    RMDir /r "$INSTDIR\${SET_ASIDE}"
    StrCpy $R4 ""
    !insertmacro VordaEachFile SetAside
    ${If} $R4 != ""
        !insertmacro VordaEachFile PutBack
        RMDir /r "$INSTDIR\${SET_ASIDE}"
        DetailPrint "No se puede quitar $R4: no se ha quitado nada."
        SetDetailsView show
        SetErrorLevel 2
        Abort
    ${EndIf}
    RMDir /r "$INSTDIR\${SET_ASIDE}"
    !insertmacro VordaEachFile Remove

    Delete "$SMPROGRAMS\${PRODUCT}\Calculadora.lnk"
    Delete "$SMPROGRAMS\${PRODUCT}\Horiva.lnk"
    Delete "$SMPROGRAMS\${PRODUCT}\Instalación.lnk"
    RMDir "$SMPROGRAMS\${PRODUCT}"
    Delete "$INSTDIR\${UNINSTALLER}"
    ; Only when empty: whatever else someone put in the folder stays, and so do the folders
    ; above it that were there before the installation.
    ReadRegStr $CreatedFolder HKLM "${UNINSTALL_KEY}" "CreatedFolder"
    Push $INSTDIR
    Call un.RemoveCreatedFolders
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
