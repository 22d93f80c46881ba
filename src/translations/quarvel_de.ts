<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ContinuePrompt</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Continue printing tables after error ?<byte value="xd"/>
</source>
        <translation>Nach dem Fehler weitere Tabellen drucken ?<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
</context>
<context>
    <name>DirectoryListBox</name>
    <message>
        <source>Cannot open the directory %1</source>
        <translation>Das Verzeichnis %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot read the drive %1</source>
        <translation>Das Laufwerk %1 kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>Form_QelvarCfg</name>
    <message>
        <source>Quarvel V1.6 - Configuration</source>
        <translation>Quarvel V1.6 - Konfiguration</translation>
    </message>
    <message>
        <source> Font </source>
        <translation> Schrift </translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Name of font to print</source>
        <translation>Name der Druckschrift</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Grad</translation>
    </message>
    <message>
        <source>Size of font to print</source>
        <translation>Größe der Druckschrift</translation>
    </message>
    <message>
        <source> Print-Options </source>
        <translation> Druckoptionen </translation>
    </message>
    <message>
        <source>&amp;Info-Header</source>
        <translation>&amp;Info-Kopf</translation>
    </message>
    <message>
        <source>Print header with Table-Info</source>
        <translation>Kopf mit den Angaben zur Tabelle drucken</translation>
    </message>
    <message>
        <source>&amp;Sec. Indexes</source>
        <translation>&amp;Sek. Indizes</translation>
    </message>
    <message>
        <source>Print secondary indexes</source>
        <translation>Sekundärindizes drucken</translation>
    </message>
    <message>
        <source>&amp;Date of printout</source>
        <translation>Druck&amp;datum</translation>
    </message>
    <message>
        <source>date of printout (system-date)</source>
        <translation>Datum des Ausdrucks (Systemdatum)</translation>
    </message>
    <message>
        <source>&amp;Page-Number</source>
        <translation>Seitenn&amp;ummer</translation>
    </message>
    <message>
        <source>Print page number</source>
        <translation>Seitennummer drucken</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>Gitter&amp;linien</translation>
    </message>
    <message>
        <source>Print Grid</source>
        <translation>Gitterlinien drucken</translation>
    </message>
    <message>
        <source>&amp;Zebra pattern with shading:</source>
        <translation>&amp;Zebramuster mit Raster:</translation>
    </message>
    <message>
        <source>Print a zebra pattern</source>
        <translation>Ein Zebramuster drucken</translation>
    </message>
    <message>
        <source>Shading color for zebra pattern</source>
        <translation>Schattierung des Zebramusters</translation>
    </message>
    <message>
        <source> Orientation </source>
        <translation> Ausrichtung </translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>H&amp;och</translation>
    </message>
    <message>
        <source>Print with Orientation Portrait</source>
        <translation>Im Hochformat drucken</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Quer</translation>
    </message>
    <message>
        <source>Print with Orientation Landscape</source>
        <translation>Im Querformat drucken</translation>
    </message>
    <message>
        <source> Environment </source>
        <translation> Umgebung </translation>
    </message>
    <message>
        <source>Show &amp;Hints</source>
        <translation>&amp;Hinweise</translation>
    </message>
    <message>
        <source> Field-Informations order </source>
        <translation> Reihenfolge der Feldangaben </translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Number of the field</source>
        <translation>Nummer des Feldes</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Name of the field</source>
        <translation>Name des Feldes</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Type of the field</source>
        <translation>Typ des Feldes</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Size of the field</source>
        <translation>Größe des Feldes</translation>
    </message>
    <message>
        <source>Min.Val</source>
        <translation>Min.Wert</translation>
    </message>
    <message>
        <source>Minimal accepted Value</source>
        <translation>Kleinster erlaubter Wert</translation>
    </message>
    <message>
        <source>Max.Val</source>
        <translation>Max.Wert</translation>
    </message>
    <message>
        <source>Maximal accepted Value</source>
        <translation>Größter erlaubter Wert</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Vorgabe</translation>
    </message>
    <message>
        <source>Default field Value</source>
        <translation>Vorgabewert des Feldes</translation>
    </message>
    <message>
        <source>Indexed</source>
        <translation>Indiziert</translation>
    </message>
    <message>
        <source>Index-state of field</source>
        <translation>Indexstatus des Feldes</translation>
    </message>
    <message>
        <source>use drag &amp; drop to change order</source>
        <translation>Zum Umordnen ziehen</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Form_QuarvlPW</name>
    <message>
        <source>Change Passwords ( case-sensitive )</source>
        <translation>Passwörter ändern ( Groß/klein zählt )</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Show the passwords as typed</source>
        <translation>Die Passwörter so zeigen, wie sie eingegeben wurden</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Zeigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No secret store can be reached: these passwords are kept only until Quarvel ends.</source>
        <translation>Kein Schlüsselbund erreichbar: Diese Passwörter bleiben nur erhalten, bis Quarvel endet.</translation>
    </message>
</context>
<context>
    <name>GeneralErrorHandler</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>PdfFilesBox</name>
    <message>
        <source>The report was saved as the PDF file %1 in the folder
%2</source>
        <translation>Der Bericht wurde als PDF-Datei %1 gespeichert, im Ordner
%2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>The reports were saved as PDF files in the folder
%1

%2</source>
        <translation>Die Berichte wurden als PDF-Dateien gespeichert, im Ordner
%1

%2</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>Ordner ö&amp;ffnen</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Pre&amp;vious</source>
        <translation>&amp;Vorige</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächste</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>&amp;Whole Page</source>
        <translation>Ganze &amp;Seite</translation>
    </message>
    <message>
        <source>Page Wi&amp;dth</source>
        <translation>Seiten&amp;breite</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Sch&amp;ließen</translation>
    </message>
    <message>
        <source>Print the table on %1</source>
        <translation>Die Tabelle auf %1 drucken</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>PrinterSetupForm</name>
    <message>
        <source>Printer Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>&amp;System printer:</source>
        <translation>&amp;Systemdrucker:</translation>
    </message>
    <message>
        <source>PDF &amp;files in:</source>
        <translation>PDF-&amp;Dateien in:</translation>
    </message>
    <message>
        <source>One PDF file per table goes into this folder</source>
        <translation>In diesen Ordner kommt je Tabelle eine PDF-Datei</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>D&amp;urchsuchen...</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <source>The orientation of the pages is chosen in the configuration.</source>
        <translation>Die Ausrichtung der Seiten wird in der Konfiguration gewählt.</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (Standard)</translation>
    </message>
    <message>
        <source>No printer is installed</source>
        <translation>Kein Drucker ist eingerichtet</translation>
    </message>
    <message>
        <source>Folder of the PDF Files</source>
        <translation>Ordner der PDF-Dateien</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Enter Password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Table %1 is protected.
Password:</source>
        <translation>Die Tabelle %1 ist geschützt.
Passwort:</translation>
    </message>
    <message>
        <source>Wrong password.
</source>
        <translation>Falsches Passwort.
</translation>
    </message>
</context>
<context>
    <name>QtPrinter</name>
    <message>
        <source>CUPS (libcups.so.2) is not available</source>
        <translation>CUPS (libcups.so.2) ist nicht verfügbar</translation>
    </message>
    <message>
        <source>printer %1 refused the job</source>
        <translation>der Drucker %1 hat den Auftrag abgelehnt</translation>
    </message>
    <message>
        <source>there is no printer named %1</source>
        <translation>es gibt keinen Drucker namens %1</translation>
    </message>
    <message>
        <source>PDF files in %1</source>
        <translation>PDF-Dateien in %1</translation>
    </message>
    <message>
        <source>a job is already printing on %1</source>
        <translation>auf %1 wird schon ein Auftrag gedruckt</translation>
    </message>
    <message>
        <source>cannot write in %1</source>
        <translation>in %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>cannot start a job on %1</source>
        <translation>auf %1 kann kein Auftrag begonnen werden</translation>
    </message>
    <message>
        <source>cannot start a new page on %1</source>
        <translation>auf %1 kann keine neue Seite begonnen werden</translation>
    </message>
    <message>
        <source>cannot finish the job on %1</source>
        <translation>der Auftrag auf %1 kann nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>cannot write the whole job for %1 (is the disk full?)</source>
        <translation>der Auftrag für %1 kann nicht vollständig geschrieben werden (ist der Datenträger voll?)</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>no job is printing on %1</source>
        <translation>auf %1 wird kein Auftrag gedruckt</translation>
    </message>
    <message>
        <source>cannot start a preview of %1</source>
        <translation>für %1 kann keine Vorschau begonnen werden</translation>
    </message>
</context>
<context>
    <name>QtReportUi</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>StructureReport</name>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Gr.</translation>
    </message>
    <message>
        <source>Min.Val</source>
        <translation>Min.Wert</translation>
    </message>
    <message>
        <source>Max.Val</source>
        <translation>Max.Wert</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Vorgabe</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Small Integer</source>
        <translation>Kleine Ganzzahl</translation>
    </message>
    <message>
        <source>Auto-Inc</source>
        <translation>Auto-Inkr.</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Ganzzahl</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>Logisch</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Gleitkomma</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>BCD</source>
        <translation>BCD</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/Zeit</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>VarBytes</source>
        <translation>VarBytes</translation>
    </message>
    <message>
        <source>Blob</source>
        <translation>Blob</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Indexes</source>
        <translation>Indizes</translation>
    </message>
    <message>
        <source>Used Field(s) or Expression</source>
        <translation>Verwendete Felder oder Ausdruck</translation>
    </message>
    <message>
        <source>Unique</source>
        <translation>Eindeutig</translation>
    </message>
    <message>
        <source>Desc.</source>
        <translation>Abst.</translation>
    </message>
    <message>
        <source>Sec. Indexes</source>
        <translation>Sek. Indizes</translation>
    </message>
    <message>
        <source>Used Field(s)</source>
        <translation>Verwendete Felder</translation>
    </message>
    <message>
        <source>Maintained</source>
        <translation>Gepflegt</translation>
    </message>
    <message>
        <source>Cased</source>
        <translation>Groß/Klein</translation>
    </message>
    <message>
        <source>Page:  </source>
        <translation>Seite:  </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Datum: </translation>
    </message>
    <message>
        <source>Error opening table to print!<byte value="xd"/>
</source>
        <translation>Fehler beim Öffnen der zu druckenden Tabelle!<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Unable to analyze table to print!<byte value="xd"/>
</source>
        <translation>Die zu druckende Tabelle kann nicht analysiert werden!<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Error printing table structure!<byte value="xd"/>
</source>
        <translation>Fehler beim Drucken der Tabellenstruktur!<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Error reading table structure!<byte value="xd"/>
</source>
        <translation>Fehler beim Lesen der Tabellenstruktur!<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>the field descriptors cannot be read</source>
        <translation>die Feldbeschreibungen können nicht gelesen werden</translation>
    </message>
    <message>
        <source>Printing structure of table %1...</source>
        <translation>Die Struktur der Tabelle %1 wird gedruckt...</translation>
    </message>
    <message>
        <source>Name of table</source>
        <translation>Tabellenname</translation>
    </message>
    <message>
        <source>Phy. Recordsize</source>
        <translation>Phys. Satzlänge</translation>
    </message>
    <message>
        <source>Type of table</source>
        <translation>Tabellentyp</translation>
    </message>
    <message>
        <source>Log. Recordsize</source>
        <translation>Log. Satzlänge</translation>
    </message>
    <message>
        <source>Language Driver</source>
        <translation>Sprachtreiber</translation>
    </message>
    <message>
        <source>File Blocksize</source>
        <translation>Blockgröße</translation>
    </message>
    <message>
        <source>KBytes</source>
        <translation>KBytes</translation>
    </message>
    <message>
        <source>Used Fields</source>
        <translation>Anzahl Felder</translation>
    </message>
    <message>
        <source>Primary Keysize</source>
        <translation>Schlüssellänge</translation>
    </message>
    <message>
        <source>Used Indexes</source>
        <translation>Anzahl Indizes</translation>
    </message>
    <message>
        <source>Uni-directional</source>
        <translation>Unidirektional</translation>
    </message>
    <message>
        <source>Used Passwords</source>
        <translation>Passwörter</translation>
    </message>
    <message>
        <source>Strict integrity</source>
        <translation>Strenge Integrität</translation>
    </message>
    <message>
        <source>true</source>
        <translation>wahr</translation>
    </message>
    <message>
        <source>false</source>
        <translation>falsch</translation>
    </message>
</context>
<context>
    <name>TForm_OrderCopy</name>
    <message>
        <source>About Quarvel</source>
        <translation>Über Quarvel</translation>
    </message>
    <message>
        <source>Quarvel</source>
        <translation>Quarvel</translation>
    </message>
    <message>
        <source>for Windows Version 1.6</source>
        <translation>für Windows Version 1.6</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TForm_PrintTable</name>
    <message>
        <source>Quarvel V1.6</source>
        <translation>Quarvel V1.6</translation>
    </message>
    <message>
        <source>Print selected table(s)</source>
        <translation>Gewählte Tabelle(n) drucken</translation>
    </message>
    <message>
        <source>&amp;Print Table(s)</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Configurations</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>&amp;Konfigurieren</translation>
    </message>
    <message>
        <source>Pass&amp;words</source>
        <translation>&amp;Passwörter</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>Leave the program</source>
        <translation>Das Programm verlassen</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Table to print:</source>
        <translation>Zu druckende Tabelle:</translation>
    </message>
    <message>
        <source>Selected file</source>
        <translation>Gewählte Datei</translation>
    </message>
    <message>
        <source>*.db;*.dbf</source>
        <translation>*.db;*.dbf</translation>
    </message>
    <message>
        <source>files in the selected directory</source>
        <translation>Dateien im gewählten Verzeichnis</translation>
    </message>
    <message>
        <source>Tabletype:</source>
        <translation>Tabellentyp:</translation>
    </message>
    <message>
        <source>Filter for files</source>
        <translation>Filter für Dateien</translation>
    </message>
    <message>
        <source>Paradox / DBase|*.db;*.dbf|ASCII|*.txt|All Files|*.*</source>
        <translation>Paradox / DBase|*.db;*.dbf|ASCII|*.txt|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>Directories:</source>
        <translation>Verzeichnisse:</translation>
    </message>
    <message>
        <source>Directories at the selected drive/alias</source>
        <translation>Verzeichnisse auf dem gewählten Laufwerk oder Alias</translation>
    </message>
    <message>
        <source>Drive / Alias:</source>
        <translation>Laufwerk / Alias:</translation>
    </message>
    <message>
        <source>Available drives and aliases</source>
        <translation>Verfügbare Laufwerke und Aliase</translation>
    </message>
    <message>
        <source>Show the pages of the table before printing</source>
        <translation>Die Seiten der Tabelle vor dem Drucken zeigen</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>
The home folder is shown instead.</source>
        <translation>
Stattdessen wird der persönliche Ordner gezeigt.</translation>
    </message>
</context>
<context>
    <name>TForm_QuarvlPW</name>
    <message>
        <source>a password that you removed</source>
        <translation>ein Passwort, das Sie entfernt haben</translation>
    </message>
    <message>
        <source>%1 passwords that you removed</source>
        <translation>%1 Passwörter, die Sie entfernt haben</translation>
    </message>
    <message>
        <source>No secret store can be reached, so Quarvel keeps this list only until it ends. The settings file still holds %1, in the clear, in its section [Passwords]; from there removed passwords come back at every start for as long as that section is there.</source>
        <translation>Kein Schlüsselbund erreichbar, daher behält Quarvel diese Liste nur, bis es endet. Die Einstellungsdatei enthält noch %1 im Klartext, in ihrem Abschnitt [Passwords]; von dort kommen entfernte Passwörter bei jedem Start zurück, solange dieser Abschnitt da ist.</translation>
    </message>
    <message>
        <source>Remove the section [Passwords] from %1? The passwords listed here then last only until Quarvel ends.</source>
        <translation>Den Abschnitt [Passwords] aus %1 entfernen? Die hier aufgeführten Passwörter bleiben dann nur erhalten, bis Quarvel endet.</translation>
    </message>
    <message>
        <source>&amp;Remove Section</source>
        <translation>Abschnitt &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Keep Section</source>
        <translation>Abschnitt &amp;behalten</translation>
    </message>
</context>
<context>
    <name>quarvel-print</name>
    <message>
        <source>cannot write to standard output</source>
        <translation>die Standardausgabe kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>there is no printer</source>
        <translation>es gibt keinen Drucker</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (Standard)</translation>
    </message>
    <message>
        <source>[%1/%2] Printing %3</source>
        <translation>[%1/%2] %3 wird gedruckt</translation>
    </message>
    <message>
        <source>its report would replace that of %1; print it with another -o</source>
        <translation>ihr Bericht würde den von %1 ersetzen; mit einem anderen -o drucken</translation>
    </message>
</context>
</TS>
