<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Answers</name>
    <message>
        <source>The record of sums in &quot;%1&quot; is not one of the program&apos;s files (%2). It was left as it is, without these answers.</source>
        <translation>Die Aufgabendatei „%1“ ist keine Datei des Programms (%2). Sie bleibt, wie sie ist, ohne diese Antworten.</translation>
    </message>
    <message>
        <source>another format</source>
        <translation>ein anderes Format</translation>
    </message>
</context>
<context>
    <name>Certificate</name>
    <message>
        <source>TOTAL TIME ELAPSED : %1</source>
        <translation>ZEIT INSGESAMT: %1</translation>
    </message>
    <message>
        <source>TOTAL NUMBER OF QUESTION : %1</source>
        <translation>ANZAHL DER AUFGABEN: %1</translation>
    </message>
    <message>
        <source>TODAY&apos;S DATE : %1</source>
        <translation>DATUM: %1</translation>
    </message>
    <message>
        <source>%1 LEVEL %2</source>
        <extracomment>The certificate&apos;s top line: the program&apos;s title, then the level.</extracomment>
        <translation>%1 STUFE %2</translation>
    </message>
    <message>
        <source>PLEASE ENTER YOUR NAME FOR THE CERTIFICATE</source>
        <translation>BITTE GIB DEINEN NAMEN FÜR DIE URKUNDE EIN</translation>
    </message>
    <message>
        <source>ENTER YOUR NAME</source>
        <translation>DEIN NAME</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>Das Fenster konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>YOU MADE %1, YOUR GRADE IS:</source>
        <translation>DU HAST %1 RICHTIG, DEINE NOTE IST:</translation>
    </message>
    <message>
        <source>%1 LEVEL %2 PRACTICE</source>
        <extracomment>The certificate&apos;s top line after a practice round of the pupil&apos;s own sums: the program&apos;s title, then the level.</extracomment>
        <translation>%1 STUFE %2 ÜBUNG</translation>
    </message>
</context>
<context>
    <name>ClassReport</name>
    <message>
        <source>the data folder %1 cannot be read</source>
        <translation>der Datenordner %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 kann nicht gelesen werden (%2)</translation>
    </message>
</context>
<context>
    <name>Drill</name>
    <message>
        <source>Scored %1 over %2</source>
        <translation>Punkte: %1 von %2</translation>
    </message>
    <message>
        <source>%1 OF %2</source>
        <extracomment>The progress line of the drill: question 3 OF 20.</extracomment>
        <translation>%1 VON %2</translation>
    </message>
    <message>
        <source>Please enter the total number of questions that you want to do, from 1 to 50.</source>
        <translation>Wie viele Aufgaben möchtest du rechnen? Gib eine Zahl von 1 bis 50 ein.</translation>
    </message>
    <message>
        <source>Please enter the upper bound number, from -999 to 999.</source>
        <translation>Gib die größte Zahl ein, von -999 bis 999.</translation>
    </message>
    <message>
        <source>Please enter the lower bound number, from -999 to 999 and must be smaller than %1.</source>
        <translation>Gib die kleinste Zahl ein, von -999 bis 999. Sie muss kleiner sein als %1.</translation>
    </message>
</context>
<context>
    <name>Figures</name>
    <message>
        <source>%1%</source>
        <extracomment>The percent form of the language: %1 is a whole number (&quot;33%&quot;, &quot;33 %&quot;).</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>a file stands where the data folder should be</source>
        <translation>wo der Datenordner sein sollte, liegt eine Datei</translation>
    </message>
    <message>
        <source>this account has used all the room it may have on the disk</source>
        <translation>dieses Konto hat schon allen Platz verbraucht, den es auf der Festplatte haben darf</translation>
    </message>
    <message>
        <source>the disk has no room for another file</source>
        <translation>auf der Festplatte ist kein Platz für eine weitere Datei</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>kein Dateiname</translation>
    </message>
    <message>
        <source>a line of it is longer than %1 bytes</source>
        <translation>eine Zeile ist länger als %1 Byte</translation>
    </message>
    <message>
        <source>it has more than %1 lines</source>
        <translation>sie hat mehr als %1 Zeilen</translation>
    </message>
    <message>
        <source>no data folder</source>
        <translation>kein Datenordner</translation>
    </message>
    <message>
        <source>%1, more than any file of this program holds</source>
        <extracomment>%1: why the file is too large, e.g. &quot;it is larger than 4 MB&quot;.</extracomment>
        <translation>%1, mehr als jede Datei dieses Programms enthält</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>sie ist größer als %1 MB</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is a symbolic link, which the program does not follow</source>
        <translation>„%1“ im Datenordner ist eine symbolische Verknüpfung, der das Programm nicht folgt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is a folder, not a file</source>
        <translation>„%1“ im Datenordner ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is not an ordinary file</source>
        <translation>„%1“ im Datenordner ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the data folder is on a read-only disk</source>
        <translation>der Datenordner liegt auf einem schreibgeschützten Datenträger</translation>
    </message>
    <message>
        <source>this account may not write in the data folder</source>
        <translation>dieses Konto darf nicht in den Datenordner schreiben</translation>
    </message>
    <message>
        <source>this account may not read it</source>
        <translation>dieses Konto darf sie nicht lesen</translation>
    </message>
    <message>
        <source>the disk failed while writing</source>
        <translation>der Datenträger versagte beim Schreiben</translation>
    </message>
    <message>
        <source>the disk failed while reading</source>
        <translation>der Datenträger versagte beim Lesen</translation>
    </message>
    <message>
        <source>the file name is too long for the disk</source>
        <translation>der Dateiname ist zu lang für den Datenträger</translation>
    </message>
    <message>
        <source>the data folder is missing</source>
        <translation>der Datenordner fehlt</translation>
    </message>
    <message>
        <source>the system is short of resources</source>
        <translation>dem System fehlen Ressourcen</translation>
    </message>
    <message>
        <source>the system reported error number %1</source>
        <translation>das System meldete Fehler Nummer %1</translation>
    </message>
    <message>
        <source>another copy of the program kept the data folder busy</source>
        <translation>ein anderes Exemplar des Programms hielt den Datenordner besetzt</translation>
    </message>
    <message>
        <source>The help file zef1.HLP was left alone (%1).</source>
        <translation>Die Hilfedatei zef1.HLP wurde nicht angerührt (%1).</translation>
    </message>
</context>
<context>
    <name>KeptResults</name>
    <message>
        <source>A session kept for later in &quot;%1&quot; could not be read (%2). It was left as it was.</source>
        <translation>Eine aufgehobene Runde in „%1“ konnte nicht gelesen werden (%2). Die Datei bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>A session kept for later in &quot;%1&quot; is damaged and was not saved. It could not be put aside (%2).</source>
        <translation>Eine aufgehobene Runde in „%1“ ist kaputt und wurde nicht gespeichert. Sie konnte nicht zur Seite gelegt werden (%2).</translation>
    </message>
    <message>
        <source>A session kept for later in &quot;%1&quot; is damaged and was not saved. It was put aside as &quot;%2&quot;.</source>
        <translation>Eine aufgehobene Runde in „%1“ ist kaputt und wurde nicht gespeichert. Sie liegt jetzt zur Seite gelegt in „%2“.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>, </source>
        <extracomment>Between the items of a list in a sentence (&quot;7 + 1, 7 + 2, 7 + 3&quot;): the language&apos;s comma and the space after it, if it takes one.</extracomment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>Pupils</name>
    <message>
        <source>%1 could not be read (%2)</source>
        <extracomment>%1: a file named on the command line, %2: why.</extracomment>
        <translation>%1 konnte nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>diese Datei gibt es nicht</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>das ist keine Datei</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>sie ist zu groß</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1: a line number, %2: why the line was skipped.</extracomment>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>an empty line, skipped</source>
        <translation>eine leere Zeile, übersprungen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not added: %2</source>
        <extracomment>%1: the name, %2: why it cannot be added.</extracomment>
        <translation>„%1“ wird nicht hinzugefügt: %2</translation>
    </message>
    <message>
        <source>added &quot;%1&quot;</source>
        <extracomment>%1: the name.</extracomment>
        <translation>„%1“ hinzugefügt</translation>
    </message>
    <message>
        <source>the user list could not be saved (%1); nothing was added</source>
        <extracomment>%1: why.</extracomment>
        <translation>die Namensliste konnte nicht gespeichert werden (%1); niemand wurde hinzugefügt</translation>
    </message>
    <message>
        <source>the user list could not be read (%1); nothing was changed</source>
        <extracomment>%1: why.</extracomment>
        <translation>die Namensliste konnte nicht gelesen werden (%1); nichts wurde geändert</translation>
    </message>
    <message>
        <source>the file holds no names</source>
        <translation>in der Datei steht kein Name</translation>
    </message>
    <message>
        <source>the data folder could not be locked (%1); nothing was changed</source>
        <extracomment>%1: why.</extracomment>
        <translation>der Datenordner konnte nicht gesperrt werden (%1); nichts wurde geändert</translation>
    </message>
    <message>
        <source>there is no pupil called &quot;%1&quot; in the data folder</source>
        <extracomment>%1: the name.</extracomment>
        <translation>im Datenordner gibt es kein Kind namens „%1“</translation>
    </message>
    <message>
        <source>more than one pupil is called &quot;%1&quot;; the user list cannot tell them apart</source>
        <extracomment>%1: the name.</extracomment>
        <translation>mehr als ein Kind heißt „%1“; die Namensliste kann sie nicht unterscheiden</translation>
    </message>
    <message>
        <source>the user list names the files of &quot;%1&quot; in a way that cannot be used safely</source>
        <extracomment>%1: the name.</extracomment>
        <translation>die Namensliste nennt die Dateien von „%1“ so, dass sie nicht sicher benutzt werden können</translation>
    </message>
    <message>
        <source>%1 could not be changed (%2); the pupil is not wholly forgotten: run the command again</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>%1 konnte nicht geändert werden (%2); das Kind ist noch nicht ganz entfernt: den Befehl noch einmal ausführen</translation>
    </message>
    <message>
        <source>forgot &quot;%1&quot; and every file of the pupil&apos;s</source>
        <extracomment>%1: the name.</extracomment>
        <translation>„%1“ und alle Dateien des Kindes entfernt</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); nothing was written</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>%1 konnte nicht gelesen werden (%2); nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <extracomment>%1: the record&apos;s file, %2: why.</extracomment>
        <translation>%1 konnte nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>wrote the record of &quot;%1&quot; to %2</source>
        <extracomment>%1: the name, %2: the record&apos;s file.</extracomment>
        <translation>die Daten von „%1“ in %2 geschrieben</translation>
    </message>
    <message>
        <source>there is already a pupil called &quot;%1&quot; in the data folder; give another name with --as NAME</source>
        <extracomment>%1: the name.</extracomment>
        <translation>im Datenordner gibt es schon ein Kind namens „%1“; mit --as NAME einen anderen Namen geben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the name of a pupil: %2</source>
        <extracomment>%1: the name, %2: why.</extracomment>
        <translation>„%1“ kann nicht der Name eines Kindes sein: %2</translation>
    </message>
    <message>
        <source>%1 could not be written (%2); nothing was imported</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>%1 konnte nicht geschrieben werden (%2); nichts wurde übernommen</translation>
    </message>
    <message>
        <source>imported &quot;%1&quot;</source>
        <extracomment>%1: the name.</extracomment>
        <translation>„%1“ übernommen</translation>
    </message>
    <message>
        <source>the file is not a pupil&apos;s record of this program</source>
        <translation>die Datei enthält keine Kinderdaten dieses Programms</translation>
    </message>
    <message>
        <source>a part of it is too large to be the program&apos;s</source>
        <translation>ein Teil davon ist zu groß, um vom Programm zu sein</translation>
    </message>
    <message>
        <source>it ends before its last part</source>
        <translation>sie endet vor ihrem letzten Teil</translation>
    </message>
    <message>
        <source>the user list would grow past what the program reads (%1 pupils); nothing was added</source>
        <extracomment>%1: the most pupils a list can hold.</extracomment>
        <translation>die Namensliste würde länger, als das Programm lesen kann (%1 Kinder); niemand wurde hinzugefügt</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 could not be read (%2); its settings are not used.</source>
        <extracomment>%1: a settings file, %2: why.</extracomment>
        <translation>%1 konnte nicht gelesen werden (%2); ihre Einstellungen werden nicht benutzt.</translation>
    </message>
    <message>
        <source>%1 is not a settings file the program can read; its settings are not used.</source>
        <extracomment>%1: a settings file.</extracomment>
        <translation>%1 ist keine Einstellungsdatei, die das Programm lesen kann; ihre Einstellungen werden nicht benutzt.</translation>
    </message>
    <message>
        <source>%1: there is no setting called &quot;%2&quot;; it is ignored.</source>
        <extracomment>%1: a settings file, %2: the name of a setting as written there.</extracomment>
        <translation>%1: eine Einstellung „%2“ gibt es nicht; sie wird nicht beachtet.</translation>
    </message>
    <message>
        <source>%1: %2 cannot be &quot;%3&quot; (it takes %4); this value is ignored.</source>
        <extracomment>%1: a settings file or an environment variable, %2: the setting, %3: its value, %4: what it takes.</extracomment>
        <translation>%1: %2 kann nicht „%3“ sein (möglich ist %4); dieser Wert wird nicht beachtet.</translation>
    </message>
    <message>
        <source>%1: Locked is read from the system&apos;s settings file only; it is ignored here.</source>
        <extracomment>%1: the user&apos;s settings file.</extracomment>
        <translation>%1: Locked wird nur aus der Einstellungsdatei des Systems gelesen; hier wird es nicht beachtet.</translation>
    </message>
    <message>
        <source>%1: %2 is locked by %3; this value is ignored.</source>
        <extracomment>%1: a settings file or an environment variable, %2: the setting, %3: the system&apos;s settings file.</extracomment>
        <translation>%1: %2 ist durch %3 gesperrt; dieser Wert wird nicht beachtet.</translation>
    </message>
    <message>
        <source>%1: ScanPickKey and ScanStepKey cannot be the same key; both keep their defaults.</source>
        <extracomment>%1: a settings file.</extracomment>
        <translation>%1: ScanPickKey und ScanStepKey können nicht dieselbe Taste sein; beide behalten ihre Grundwerte.</translation>
    </message>
    <message>
        <source>it is too large to be a settings file</source>
        <translation>sie ist zu groß für eine Einstellungsdatei</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>das ist keine Datei</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>keine Berechtigung</translation>
    </message>
    <message>
        <source>a folder&apos;s full path</source>
        <translation>den vollen Pfad eines Ordners</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>on oder off</translation>
    </message>
    <message>
        <source>off, one or two</source>
        <translation>off, one oder two</translation>
    </message>
    <message>
        <source>a number of seconds from 0.5 to 5</source>
        <translation>eine Zahl von Sekunden von 0.5 bis 5</translation>
    </message>
    <message>
        <source>a key such as Space, Return, A or F5</source>
        <translation>eine Taste wie Space, Return, A oder F5</translation>
    </message>
    <message>
        <source>1, 1.25, 1.5 or 2</source>
        <translation>1, 1.25, 1.5 oder 2</translation>
    </message>
    <message>
        <source>1, 1.5, 2 or 3</source>
        <translation>1, 1.5, 2 oder 3</translation>
    </message>
    <message>
        <source>names of settings, separated by commas</source>
        <translation>Namen von Einstellungen, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>default</source>
        <extracomment>How --settings names where a value came from.</extracomment>
        <translation>Grundwert</translation>
    </message>
    <message>
        <source>system file %1</source>
        <extracomment>%1: the file.</extracomment>
        <translation>Datei des Systems %1</translation>
    </message>
    <message>
        <source>user file %1</source>
        <extracomment>%1: the file.</extracomment>
        <translation>eigene Datei %1</translation>
    </message>
    <message>
        <source>environment %1</source>
        <extracomment>%1: the variable.</extracomment>
        <translation>Umgebung %1</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>gesperrt</translation>
    </message>
    <message>
        <source>locale, western or arabic-indic</source>
        <translation>locale, western oder arabic-indic</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Do you want to turn the sound on?</source>
        <translation>Soll der Ton an sein?</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 ist %2</translation>
    </message>
    <message>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Welcome to %1</source>
        <translation>Willkommen bei %1</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Kinder</translation>
    </message>
    <message>
        <source>Current pupil</source>
        <translation>Es spielt</translation>
    </message>
    <message>
        <source>Current pupil: %1</source>
        <translation>Es spielt: %1</translation>
    </message>
    <message>
        <source>Press to show the list of pupils</source>
        <translation>Drücke, um die Liste der Namen zu sehen</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Themen</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Hilfethema</translation>
    </message>
</context>
<context>
    <name>SumsTable</name>
    <message>
        <source>new, not asked yet</source>
        <translation>neu, noch nicht gefragt</translation>
    </message>
    <message>
        <source>new, asked once</source>
        <translation>neu, einmal gefragt</translation>
    </message>
    <message>
        <source>new, asked twice</source>
        <translation>neu, zweimal gefragt</translation>
    </message>
    <message>
        <source>practise, %1 of the last %2 wrong</source>
        <extracomment>A sum&apos;s state for a screen reader: &quot;practise, 2 of the last 3 wrong&quot;.</extracomment>
        <translation>üben, %1 der letzten %2 falsch</translation>
    </message>
    <message>
        <source>known, the last 3 right</source>
        <translation>gekonnt, die letzten 3 richtig</translation>
    </message>
    <message>
        <source>fluent, the last 3 right and quick</source>
        <translation>flüssig, die letzten 3 richtig und schnell</translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>A sum not asked often enough yet to say.</extracomment>
        <translation>neu</translation>
    </message>
    <message>
        <source>practise</source>
        <extracomment>A sum the pupil still gets wrong: to practise.</extracomment>
        <translation>üben</translation>
    </message>
    <message>
        <source>known</source>
        <translation>gekonnt</translation>
    </message>
    <message>
        <source>fluent</source>
        <extracomment>Known and answered quickly.</extracomment>
        <translation>flüssig</translation>
    </message>
    <message>
        <source>no carry</source>
        <translation>ohne Übertrag</translation>
    </message>
    <message>
        <source>a carry into the tens</source>
        <translation>ein Übertrag zu den Zehnern</translation>
    </message>
    <message>
        <source>a carry into the hundreds</source>
        <translation>ein Übertrag zu den Hundertern</translation>
    </message>
    <message>
        <source>two carries</source>
        <translation>zwei Überträge</translation>
    </message>
    <message>
        <source>a number below zero</source>
        <translation>eine Zahl unter null</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <extracomment>A sum for a screen reader: &quot;7 plus 8&quot;.</extracomment>
        <translation>%1 plus %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A cell of the table for a screen reader: &quot;7 plus 8: practise, 2 of the last 3 wrong&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>You know %1 of %2 sums.</source>
        <translation>Du kannst %1 von %2 Aufgaben.</translation>
    </message>
    <message>
        <source>You know %1 of %2 kinds of sum.</source>
        <translation>Du kannst %1 von %2 Arten von Aufgaben.</translation>
    </message>
    <message>
        <source>Practise: %1.</source>
        <translation>Üben: %1.</translation>
    </message>
    <message>
        <source>Play a session and the table fills in.</source>
        <translation>Spiel eine Runde, dann füllt sich die Tabelle.</translation>
    </message>
    <message>
        <source>off by a little: %1 of %2 wrong choices</source>
        <extracomment>Kinds of wrong choice: &quot;off by one or two: 7 of 9 wrong choices&quot;.</extracomment>
        <translation>knapp daneben: %1 von %2 falschen Antworten</translation>
    </message>
    <message>
        <source>forgets the carry: %1 of %2 wrong choices</source>
        <translation>Übertrag vergessen: %1 von %2 falschen Antworten</translation>
    </message>
    <message>
        <source>adds a carry too many: %1 of %2 wrong choices</source>
        <translation>Übertrag zu viel: %1 von %2 falschen Antworten</translation>
    </message>
    <message>
        <source>a hundred off: %1 of %2 wrong choices</source>
        <translation>um hundert daneben: %1 von %2 falschen Antworten</translation>
    </message>
</context>
<context>
    <name>TopThree</name>
    <message>
        <source>The top-three file could not be saved: %1</source>
        <translation>Die Liste der besten drei konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>TOP THREE USERS LEVEL #%1</source>
        <translation>DIE BESTEN DREI, STUFE %1</translation>
    </message>
    <message>
        <source>%1, %2%, %3 second(s), DATE: %4</source>
        <extracomment>A row of the top three on the start form: name, percent, seconds, date.</extracomment>
        <translation>%1, %2&#xa0;%, %3 Sekunden, DATUM: %4</translation>
    </message>
    <message>
        <source>The top three of level %1 could not be read (%2). It was left as it was.</source>
        <translation>Die besten drei der Stufe %1 konnten nicht gelesen werden (%2). Die Datei bleibt, wie sie war.</translation>
    </message>
</context>
<context>
    <name>Users</name>
    <message>
        <source> Are you a new user? If so, please enter your full name.</source>
        <translation> Bist du zum ersten Mal hier? Dann gib bitte deinen ganzen Namen ein.</translation>
    </message>
    <message>
        <source>Is the name on the name bar and the one that highlighted on the users list the same and you want to delete this user?</source>
        <translation>Ist der Name auf der Namensleiste derselbe wie der markierte Name in der Liste, und möchtest du diesen Namen löschen?</translation>
    </message>
    <message>
        <source>The name is displaying on name bar must be the same with the one is highlighted from users list!</source>
        <translation>Der Name auf der Namensleiste muss derselbe sein wie der markierte Name in der Liste!</translation>
    </message>
    <message>
        <source>A name cannot contain a comma. Please enter the name again.</source>
        <translation>Ein Name darf kein Komma enthalten. Bitte gib den Namen noch einmal ein.</translation>
    </message>
    <message>
        <source>A name cannot contain a line break, a tab or another control character. Please enter the name again.</source>
        <translation>Ein Name darf keinen Zeilenumbruch, keinen Tabulator und kein anderes Steuerzeichen enthalten. Bitte gib den Namen noch einmal ein.</translation>
    </message>
    <message>
        <source>A name cannot begin with a double quote (&quot;). Please enter the name again.</source>
        <translation>Ein Name darf nicht mit einem Anführungszeichen (&quot;) beginnen. Bitte gib den Namen noch einmal ein.</translation>
    </message>
    <message>
        <source>A name cannot be made of blanks only. Please enter the name again.</source>
        <translation>Ein Name darf nicht nur aus Leerzeichen bestehen. Bitte gib den Namen noch einmal ein.</translation>
    </message>
    <message>
        <source>There is already a user called &quot;%1&quot;. Please enter a different name, for example with your surname.</source>
        <translation>Es gibt schon jemanden mit dem Namen „%1“. Bitte gib einen anderen Namen ein, zum Beispiel mit deinem Nachnamen.</translation>
    </message>
    <message>
        <source>The user list names the history files of &quot;%1&quot; in a way that cannot be used safely, so this user&apos;s progress is not read, saved or deleted. Adding the user again gives new, safe history files.</source>
        <translation>Die Namensliste nennt die Verlaufsdateien von „%1“ so, dass sie nicht sicher benutzt werden können. Darum werden diese Ergebnisse weder gelesen noch gespeichert noch gelöscht. Wenn du den Namen neu anlegst, bekommt er neue, sichere Verlaufsdateien.</translation>
    </message>
    <message>
        <source>No user is chosen, so this session is not kept in a history file.</source>
        <translation>Es ist kein Name gewählt, darum wird diese Runde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The user list could not be saved (%1). It was left as it was.</source>
        <translation>Die Namensliste konnte nicht gespeichert werden (%1). Sie bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>The user list could not be read (%1). It was left as it was.</source>
        <translation>Die Namensliste konnte nicht gelesen werden (%1). Sie bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>The history file of &quot;%1&quot; could not be saved (%2). It was left as it was.</source>
        <translation>Die Verlaufsdatei von „%1“ konnte nicht gespeichert werden (%2). Sie bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>The history file of &quot;%1&quot; could not be read (%2). It was left as it was.</source>
        <translation>Die Verlaufsdatei von „%1“ konnte nicht gelesen werden (%2). Sie bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>A name cannot be longer than %1 characters. Please enter the name again.</source>
        <translation>Ein Name darf nicht länger als %1 Zeichen sein. Bitte gib den Namen noch einmal ein.</translation>
    </message>
    <message>
        <source>The session of &quot;%1&quot; could not be saved yet (%2). It is kept and will be saved later.</source>
        <translation>Die Runde von „%1“ konnte noch nicht gespeichert werden (%2). Sie wird aufgehoben und später gespeichert.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>zefro1: another copy of the program is saving in the data folder; waiting for it (at most %1 s)
</source>
        <translation>zefro1: Ein anderes Exemplar des Programms speichert gerade im Datenordner; es wird darauf gewartet (höchstens %1 s)
</translation>
    </message>
    <message>
        <source>Usage: zefro1 [--help | --version | --settings | --report [--csv] [DIR...]
              | --add-pupils FILE | --forget NAME | --export-pupil NAME FILE
              | --import-pupil FILE [--as NAME]]
ZEFRO #1, a drill in sums for children. Without arguments it starts the drill.

  --report        the class report: every pupil of the data folder, level by
                  level, in a window of its own (sort, filter, print, export)
  --report --csv  the same report as CSV on standard output, without a window;
                  with several folders DIR (one per class), a class column first
  --report --csv --sums  the class&apos;s table of sums as CSV: a row per pupil,
                  level and sum (or kind of sum), of one folder
  --settings      every setting, its value and where it came from
  --add-pupils FILE  adds every name of FILE (one a line, or a name column)
  --forget NAME   removes the pupil NAME and every file and top-three row of
                  the pupil&apos;s from the data folder
  --export-pupil NAME FILE  writes the record of the pupil NAME to FILE
  --import-pupil FILE [--as NAME]  adds the pupil of FILE to the data folder

Its files (the pupils, their histories, the top three of each level, the help
file) live in the data folder: $ZEFRO_DATA_DIR when set, else DataFolder of
the settings, else ~/.local/share/zef1/. The media file m1.mdi is looked for
in $ZEFRO_MEDIA_DIR, else MediaFolder, else the data folder. Settings are read
from /etc/xdg/zefro1/zefro1.conf ($XDG_CONFIG_DIRS), then
~/.config/zefro1/zefro1.conf ($XDG_CONFIG_HOME); the system&apos;s file may lock
keys. Point several pupils or machines at one shared folder with DataFolder
or ZEFRO_DATA_DIR.
</source>
        <extracomment>The text of --help; the options and names stay as they are. At most 80 columns.</extracomment>
        <translation>Aufruf: zefro1 [--help | --version | --settings | --report [--csv] [DIR...]
               | --add-pupils FILE | --forget NAME | --export-pupil NAME FILE
               | --import-pupil FILE [--as NAME]]
ZEFRO #1, ein Rechentrainer für Kinder. Ohne Argumente startet er die Übungen.

  --report        die Klassenübersicht: alle Kinder des Datenordners, Stufe für
                  Stufe, in einem eigenen Fenster (sortieren, filtern, drucken)
  --report --csv  dieselbe Übersicht als CSV auf der Standardausgabe, ohne
                  Fenster; mit mehreren Ordnern DIR (je Klasse) vorn die Klasse
  --report --csv --sums  die Aufgabentabelle der Klasse als CSV: je Kind,
                  Stufe und Aufgabe (oder Art von Aufgabe) eine Zeile, 1 Ordner
  --settings      jede Einstellung, ihr Wert und woher er kommt
  --add-pupils FILE  fügt jeden Namen aus FILE hinzu (je Zeile oder Spalte name)
  --forget NAME   entfernt das Kind NAME mit allen seinen Dateien und Zeilen der
                  besten drei aus dem Datenordner
  --export-pupil NAME FILE  schreibt die Daten des Kindes NAME in FILE
  --import-pupil FILE [--as NAME]  fügt das Kind aus FILE dem Datenordner hinzu

Seine Dateien (die Kinder, ihre Verläufe, die besten drei jeder Stufe, die
Hilfedatei) liegen im Datenordner: $ZEFRO_DATA_DIR, wenn gesetzt, sonst
DataFolder der Einstellungen, sonst ~/.local/share/zef1/. Die Mediendatei m1.mdi
wird in $ZEFRO_MEDIA_DIR gesucht, sonst in MediaFolder, sonst im Datenordner.
Einstellungen: /etc/xdg/zefro1/zefro1.conf ($XDG_CONFIG_DIRS), dann
~/.config/zefro1/zefro1.conf ($XDG_CONFIG_HOME); die Datei des Systems kann
Schlüssel sperren. Mit DataFolder oder ZEFRO_DATA_DIR teilen sich mehrere
Kinder oder Rechner einen Ordner.
</translation>
    </message>
</context>
<context>
    <name>zefro::AboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>zefro::CertificateForm</name>
    <message>
        <source>NEXT</source>
        <translation>WEITER</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>DRUCKEN</translation>
    </message>
    <message>
        <source>YOU MADE 00.00%, YOUR GRADE IS :</source>
        <translation>DU HAST 00,00&#xa0;% RICHTIG, DEINE NOTE IST:</translation>
    </message>
    <message>
        <source>YOUR NAME WILL BE HERE</source>
        <translation>HIER STEHT DEIN NAME</translation>
    </message>
</context>
<context>
    <name>zefro::DrillForm</name>
    <message>
        <source>NEXT QUESTION</source>
        <translation>NÄCHSTE AUFGABE</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>ZEIT</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Stufen</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Ende</translation>
    </message>
</context>
<context>
    <name>zefro::GraphForm</name>
    <message>
        <source>END</source>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>DRUCKEN</translation>
    </message>
</context>
<context>
    <name>zefro::HelpWindow</name>
    <message>
        <source>The program itself goes on as usual. A teacher or parent can put the help file back.</source>
        <translation>Das Programm selbst läuft ganz normal weiter. Lehrer oder Eltern können die Hilfedatei wiederherstellen.</translation>
    </message>
    <message>
        <source>◀  Back</source>
        <translation>◀  Zurück</translation>
    </message>
    <message>
        <source>Back to the page before (Alt+Left)</source>
        <translation>Zurück zur vorigen Seite (Alt+Links)</translation>
    </message>
    <message>
        <source>Forward  ▶</source>
        <translation>Vor  ▶</translation>
    </message>
    <message>
        <source>Forward again (Alt+Right)</source>
        <translation>Wieder vor (Alt+Rechts)</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the help where it is shown inside a form, without a title bar of its own.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the help (Esc)</source>
        <translation>Die Hilfe schließen (Esc)</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The help window&apos;s button that shows the list of topics.</extracomment>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>The list of all topics (F1)</source>
        <translation>Die Liste aller Themen (F1)</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>%1 – Hilfe</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>Keine Hilfe verfügbar</translation>
    </message>
    <message>
        <source>No help file was named, so there is no help to show.</source>
        <translation>Es wurde keine Hilfedatei angegeben, darum gibt es keine Hilfe.</translation>
    </message>
    <message>
        <source>No topic is indexed under “%1” in this help file; here is its first page.</source>
        <translation>In dieser Hilfedatei gibt es kein Thema zu „%1“; hier ist ihre erste Seite.</translation>
    </message>
    <message>
        <source>The help file “%1” could not be opened.</source>
        <translation>Die Hilfedatei „%1“ konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The help file “%1” could not be read.</source>
        <translation>Die Hilfedatei „%1“ konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The help file “%1” is empty.</source>
        <translation>Die Hilfedatei „%1“ ist leer.</translation>
    </message>
    <message>
        <source>The help file “%1” is not a help document that this window can show. It should be an HTML file.</source>
        <translation>Die Hilfedatei „%1“ ist kein Hilfedokument, das dieses Fenster zeigen kann. Es sollte eine HTML-Datei sein.</translation>
    </message>
</context>
<context>
    <name>zefro::Program</name>
    <message>
        <source>WARNING !

All your previous work for level %1 will not be recorded for the final score and the elapse time will be reseted.</source>
        <translation>ACHTUNG!

Was du auf Stufe %1 gerechnet hast, wird nicht gespeichert, und die Uhr fängt wieder bei null an.</translation>
    </message>
    <message>
        <source>A drill in sums for children at school and at home.</source>
        <translation>Rechenübungen für Kinder in der Schule und zu Hause.</translation>
    </message>
    <message>
        <source>Pupils&apos; records are kept in
%1</source>
        <translation>Die Ergebnisse liegen in
%1</translation>
    </message>
    <message>
        <source>Are sure that you want to QUIT?</source>
        <translation>Willst du wirklich AUFHÖREN?</translation>
    </message>
    <message>
        <source>Do you want to run another session?</source>
        <translation>Möchtest du noch eine Runde spielen?</translation>
    </message>
    <message>
        <source>%1  The period from %2 to %3</source>
        <translation>%1  Zeitraum vom %2 bis %3</translation>
    </message>
    <message>
        <source>Yor highest score is %1 % with an average time of %2 second(s). LEVEL %3</source>
        <translation>Dein bestes Ergebnis: %1&#xa0;% richtig, im Schnitt %2 Sekunden. STUFE %3</translation>
    </message>
    <message>
        <source>No pupil is chosen: add one with the User menu</source>
        <translation>Kein Name gewählt: Füge einen im Menü Name hinzu</translation>
    </message>
    <message>
        <source>  No sessions could be read</source>
        <translation>  Es konnten keine Runden gelesen werden</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The table of sums&apos; heading: the pupil, then the level&apos;s menu caption.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No pupil</source>
        <translation>Kein Kind</translation>
    </message>
    <message>
        <source>The record of sums in &quot;%1&quot; could not be read (%2). The table shows every sum as new.</source>
        <translation>Die Aufgabendatei „%1“ konnte nicht gelesen werden (%2). Die Tabelle zeigt jede Aufgabe als neu.</translation>
    </message>
    <message>
        <source>it is not one of the program&apos;s files</source>
        <translation>sie ist keine Datei des Programms</translation>
    </message>
    <message>
        <source>You have no sums to practise yet, so this round asks sums from the whole level.</source>
        <translation>Du hast noch keine Aufgaben zum Üben, darum kommen in dieser Runde Aufgaben aus der ganzen Stufe.</translation>
    </message>
    <message>
        <source>The answer record &quot;%1&quot; is not one of this program&apos;s files, so it was left as it is.</source>
        <translation>Die Antwortliste „%1“ ist keine Datei dieses Programms, darum bleibt sie, wie sie ist.</translation>
    </message>
</context>
<context>
    <name>zefro::QtGraph</name>
    <message>
        <source>Set %1</source>
        <translation>Reihe %1</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Seconds per question</source>
        <translation>Sekunden pro Aufgabe</translation>
    </message>
    <message>
        <source>Session</source>
        <extracomment>The bottom axis of the progress graph: the sessions one after another.</extracomment>
        <translation>Runde</translation>
    </message>
</context>
<context>
    <name>zefro::StartForm</name>
    <message>
        <source>&amp;1 Problems with 1-digit numbers</source>
        <translation>&amp;1 Aufgaben mit 1-stelligen Zahlen</translation>
    </message>
    <message>
        <source>&amp;2 Problems with 2-digit numbers</source>
        <translation>&amp;2 Aufgaben mit 2-stelligen Zahlen</translation>
    </message>
    <message>
        <source>&amp;3 Problems with 3-digit numbers</source>
        <translation>&amp;3 Aufgaben mit 3-stelligen Zahlen</translation>
    </message>
    <message>
        <source>&amp;4 Between 2 Selected Numbers</source>
        <translation>&amp;4 Zwischen 2 gewählten Zahlen</translation>
    </message>
    <message>
        <source>THE TOP THREE USERS</source>
        <translation>DIE BESTEN DREI</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Stufen</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Los</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation>&amp;Kurve</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <extracomment>The menu of the pupils: a new pupil, another pupil, the list.</extracomment>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Ende</translation>
    </message>
    <message>
        <source>&amp;Table of sums</source>
        <extracomment>The pupil&apos;s table of sums: which sums are known and which to practise.</extracomment>
        <translation>&amp;Aufgabentabelle</translation>
    </message>
    <message>
        <source>&amp;Practise my sums</source>
        <extracomment>At the end of the Levels menu: starts a round that asks more of the sums the pupil still gets wrong, at the level chosen.</extracomment>
        <translation>&amp;Meine Aufgaben üben</translation>
    </message>
</context>
<context>
    <name>zefro::SumsTableForm</name>
    <message>
        <source>PRINT</source>
        <extracomment>The table of sums&apos; buttons.</extracomment>
        <translation>DRUCKEN</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>SCHLIESSEN</translation>
    </message>
</context>
<context>
    <name>zefro::report::ClassSumsWindow</name>
    <message>
        <source>%1 of %2 known</source>
        <extracomment>Known sums out of those asked, then the three to practise: &quot;12 of 30: 7 + 8, 6 + 9&quot;.</extracomment>
        <translation>%1 von %2 gekonnt</translation>
    </message>
    <message>
        <source>%1; practise %2</source>
        <translation>%1; üben: %2</translation>
    </message>
    <message>
        <source>%1 - The class&apos;s sums</source>
        <translation>%1 – Die Aufgaben der Klasse</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Stufe 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Stufe 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>Stufe 3</translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation>Stufe 4</translation>
    </message>
    <message>
        <source>Sums known and to practise, per pupil and level</source>
        <translation>Gekonnte und zu übende Aufgaben, je Kind und Stufe</translation>
    </message>
    <message>
        <source>Level 1: how many pupils still practise each sum (row: upper number, column: lower number)</source>
        <translation>Stufe 1: wie viele Kinder jede Aufgabe noch üben (Zeile: obere Zahl, Spalte: untere Zahl)</translation>
    </message>
    <message>
        <source>The class&apos;s level 1 sums</source>
        <translation>Die Aufgaben der Klasse in Stufe 1</translation>
    </message>
    <message>
        <source>%1 plus %2: %3 of %4 pupils practise it</source>
        <extracomment>A cell of the class&apos;s grid for a screen reader: &quot;7 plus 8: 3 of 10 pupils practise it&quot;.</extracomment>
        <translation>%1 plus %2: %3 von %4 Kindern üben sie</translation>
    </message>
    <message>
        <source>An empty cell: no pupil has been asked that sum yet.</source>
        <translation>Ein leeres Feld: Diese Aufgabe wurde noch keinem Kind gestellt.</translation>
    </message>
    <message>
        <source>Level %1: %2 wrong choices; off by a little %3, a carry forgotten %4, a carry added %5, a hundred off %6.</source>
        <translation>Stufe %1: %2 falsche Antworten; knapp daneben %3, Übertrag vergessen %4, Übertrag zu viel %5, um hundert daneben %6.</translation>
    </message>
    <message>
        <source>No wrong choices recorded yet.</source>
        <translation>Noch keine falschen Antworten.</translation>
    </message>
    <message>
        <source>The pupils could not be read: %1.</source>
        <translation>Die Kinder konnten nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The class&apos;s wrong choices</source>
        <translation>Die falschen Antworten der Klasse</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of sums could not be read and are left out.</source>
        <translation>
            <numerusform>%n Aufgabendatei konnte nicht gelesen werden und fehlt.</numerusform>
            <numerusform>%n Aufgabendateien konnten nicht gelesen werden und fehlen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zefro::report::ReportWindow</name>
    <message>
        <source>none</source>
        <extracomment>No history file: the pupil has no sessions at this level.</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>unlesbar</translation>
    </message>
    <message>
        <source>bad name</source>
        <translation>ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Level %1
%2</source>
        <translation>Stufe %1
%2</translation>
    </message>
    <message>
        <source>%1 - Class report</source>
        <translation>%1 – Klassenübersicht</translation>
    </message>
    <message>
        <source>&amp;Filter by name:</source>
        <translation>Nach Namen &amp;filtern:</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>CSV &amp;exportieren…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Klassenübersicht</translation>
    </message>
    <message>
        <source>The class report could not be read: %1.</source>
        <translation>Die Klassenübersicht konnte nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The report could not be saved as %1: %2.</source>
        <translation>Die Übersicht konnte nicht als %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Die Übersicht konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>There is no history of %1 at level %2 to show.</source>
        <translation>Für %1 gibt es auf Stufe %2 noch keinen Verlauf.</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Sessions</source>
        <extracomment>The five columns of each level in the class report.</extracomment>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzte</translation>
    </message>
    <message>
        <source>Last 5</source>
        <translation>Letzte 5</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Sessions played at this level (the drill keeps the newest 200)</source>
        <translation>Gespielte Runden auf dieser Stufe (es werden die neuesten 200 aufbewahrt)</translation>
    </message>
    <message>
        <source>The best session: percent of right answers, then the average seconds per sum</source>
        <translation>Die beste Runde: Anteil richtiger Antworten in Prozent, dann die durchschnittlichen Sekunden pro Aufgabe</translation>
    </message>
    <message>
        <source>The newest session: percent of right answers and its day</source>
        <translation>Die neueste Runde: Anteil richtiger Antworten in Prozent und ihr Datum</translation>
    </message>
    <message>
        <source>Average percent of right answers over the last 5 sessions</source>
        <translation>Durchschnittlicher Anteil richtiger Antworten der letzten 5 Runden</translation>
    </message>
    <message>
        <source>Percent of right answers in the newest 20 sessions, oldest on the left, from 0 % (bottom) to 100 % (top)</source>
        <translation>Anteil richtiger Antworten der neuesten 20 Runden, die älteste links, von 0&#xa0;% (unten) bis 100&#xa0;% (oben)</translation>
    </message>
    <message>
        <source>Level 1: one-digit sums</source>
        <translation>Stufe 1: Aufgaben mit 1-stelligen Zahlen</translation>
    </message>
    <message>
        <source>Level 2: two-digit sums</source>
        <translation>Stufe 2: Aufgaben mit 2-stelligen Zahlen</translation>
    </message>
    <message>
        <source>Level 3: three-digit sums</source>
        <translation>Stufe 3: Aufgaben mit 3-stelligen Zahlen</translation>
    </message>
    <message>
        <source>Level 4: sums between two numbers the pupil chooses</source>
        <translation>Stufe 4: Aufgaben zwischen 2 selbst gewählten Zahlen</translation>
    </message>
    <message>
        <source>%1 (?)</source>
        <extracomment>A stored date that could be day/month or month/day: shown as stored.</extracomment>
        <translation>%1 (?)</translation>
    </message>
    <message numerus="yes">
        <source>%n session(s), file damaged</source>
        <translation>
            <numerusform>%n Runde, Datei beschädigt</numerusform>
            <numerusform>%n Runden, Datei beschädigt</numerusform>
        </translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A history file with nothing in it.</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1, %2 s</source>
        <extracomment>The best session: its percent, then its average seconds per sum.</extracomment>
        <translation>%1, %2 s</translation>
    </message>
    <message>
        <source>no session yet</source>
        <translation>noch keine Runde</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of this history file could not be read</source>
        <translation>
            <numerusform>%n Zeile dieser Verlaufsdatei konnte nicht gelesen werden</numerusform>
            <numerusform>%n Zeilen dieser Verlaufsdatei konnten nicht gelesen werden</numerusform>
        </translation>
    </message>
    <message>
        <source>This date could be read as day/month or as month/day; it is shown as stored.</source>
        <translation>Dieses Datum kann Tag/Monat oder Monat/Tag bedeuten; es steht hier so, wie es gespeichert ist.</translation>
    </message>
    <message>
        <source>The day of the pupil&apos;s newest session, any level</source>
        <translation>Das Datum der neuesten Runde, auf jeder Stufe</translation>
    </message>
    <message>
        <source>Last session</source>
        <translation>Letzte Runde</translation>
    </message>
    <message>
        <source>Sessions played in the last 7 days, all levels together</source>
        <translation>Runden der letzten 7 Tage, alle Stufen zusammen</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <translation>Gedruckt am %1</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Ordner: %1</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (Fortsetzung)</translation>
    </message>
    <message>
        <source>Not played at this level yet: %1</source>
        <translation>Auf dieser Stufe noch nicht gespielt: %1</translation>
    </message>
    <message>
        <source>No pupil to show.</source>
        <translation>Kein Kind anzuzeigen.</translation>
    </message>
    <message>
        <source>No pupil shown has played a session yet.</source>
        <translation>Noch keines der gezeigten Kinder hat eine Runde gespielt.</translation>
    </message>
    <message>
        <source>Last session: %1. Sessions in the last 7 days: %2.</source>
        <translation>Letzte Runde: %1. Runden in den letzten 7 Tagen: %2.</translation>
    </message>
    <message>
        <source>Average of the last 5</source>
        <translation>Durchschnitt der letzten 5</translation>
    </message>
    <message>
        <source>First counted session</source>
        <translation>Erste gezählte Runde</translation>
    </message>
    <message>
        <source>&amp;Only sessions from</source>
        <translation>&amp;Nur Runden vom</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Print p&amp;upil…</source>
        <translation>&amp;Kind drucken…</translation>
    </message>
    <message>
        <source>Best: percent of right answers and average seconds per sum. Last 5: the average of the last 5 sessions. Trend: the newest 20 sessions, 0 to 100 %.</source>
        <translation>Beste: Anteil richtiger Antworten in Prozent und durchschnittliche Sekunden pro Aufgabe. Letzte 5: der Durchschnitt der letzten 5 Runden. Verlauf: die neuesten 20 Runden, 0 bis 100&#xa0;%.</translation>
    </message>
    <message>
        <source>This folder holds no pupil yet: no one has played here, or it is not the folder the drill uses.</source>
        <translation>In diesem Ordner ist noch kein Kind: Hier hat noch niemand gespielt, oder es ist nicht der Ordner, den das Programm benutzt.</translation>
    </message>
    <message>
        <source>No pupil&apos;s name matches the filter.</source>
        <translation>Kein Name passt zum Filter.</translation>
    </message>
    <message>
        <source>Names with &quot;%1&quot;</source>
        <translation>Namen mit „%1“</translation>
    </message>
    <message>
        <source>Sessions from %1 to %2</source>
        <translation>Runden vom %1 bis %2</translation>
    </message>
    <message>
        <source>Sorted by %1, lowest first</source>
        <translation>Sortiert nach %1, aufsteigend</translation>
    </message>
    <message>
        <source>Sorted by %1, highest first</source>
        <translation>Sortiert nach %1, absteigend</translation>
    </message>
    <message>
        <source>Choose a pupil in the table first.</source>
        <translation>Wähle zuerst ein Kind in der Tabelle.</translation>
    </message>
    <message>
        <source>%1 - %2, %3</source>
        <extracomment>The title of a pupil&apos;s graph window: the program, the pupil, the level.</extracomment>
        <translation>%1 – %2, %3</translation>
    </message>
    <message>
        <source>The graph could not be printed.</source>
        <translation>Die Kurve konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>&amp;Sums…</source>
        <translation>&amp;Aufgaben…</translation>
    </message>
    <message>
        <source>The pupil&apos;s class: the name of its data folder</source>
        <translation>Die Klasse des Kindes: der Name ihres Datenordners</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>&amp;Add pupils…</source>
        <translation>Kinder &amp;hinzufügen…</translation>
    </message>
    <message>
        <source>Adds every name of a class list to the pupils: a text file with one name a line, or a CSV file with a name column</source>
        <translation>Fügt jeden Namen einer Klassenliste hinzu: eine Textdatei mit einem Namen je Zeile oder eine CSV-Datei mit einer Spalte name</translation>
    </message>
    <message>
        <source>For&amp;get pupil…</source>
        <translation>Kind &amp;vergessen…</translation>
    </message>
    <message>
        <source>Removes the chosen pupil and all of the pupil&apos;s files from the folder, after asking</source>
        <translation>Entfernt das gewählte Kind und alle seine Dateien aus dem Ordner, nach einer Rückfrage</translation>
    </message>
    <message>
        <source>Add pupils from a class list</source>
        <translation>Kinder aus einer Klassenliste hinzufügen</translation>
    </message>
    <message>
        <source>Class lists (*.txt *.csv);;All files (*)</source>
        <translation>Klassenlisten (*.txt *.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A class&apos;s name and why its folder could not be read.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Folders: %1</source>
        <translation>Ordner: %1</translation>
    </message>
    <message>
        <source>None of these folders holds a pupil yet: no one has played there, or they are not the folders the drill uses.</source>
        <translation>In keinem dieser Ordner ist schon ein Kind: Dort hat noch niemand gespielt, oder es sind nicht die Ordner, die das Programm benutzt.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A pupil&apos;s name and class on the printed report of several classes.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Add the pupils to which class? (%1)</source>
        <translation>Zu welcher Klasse sollen die Kinder kommen? (%1)</translation>
    </message>
    <message>
        <source>There is no class called &quot;%1&quot; in this report.</source>
        <translation>In dieser Klassenübersicht gibt es keine Klasse „%1“.</translation>
    </message>
    <message numerus="yes">
        <source>%n pupil(s) added.</source>
        <translation>
            <numerusform>%n Kind hinzugefügt.</numerusform>
            <numerusform>%n Kinder hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>Nicht hinzugefügt:</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more line(s).</source>
        <translation>
            <numerusform>… und %n weitere Zeile.</numerusform>
            <numerusform>… und %n weitere Zeilen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Forget %1 of class %2 for good?</source>
        <translation>%1 aus der Klasse %2 endgültig vergessen?</translation>
    </message>
    <message>
        <source>Forget %1 for good?</source>
        <translation>%1 endgültig vergessen?</translation>
    </message>
    <message>
        <source>This removes %1 from the list of pupils and deletes the pupil&apos;s histories and answer records of every level, the pupil&apos;s rows in the top three lists and any result kept for later. It cannot be undone.</source>
        <translation>Damit wird %1 aus der Liste der Kinder entfernt; die Verläufe und Antworten aller Stufen, die Zeilen bei den besten drei und jedes für später aufbewahrte Ergebnis werden gelöscht. Das lässt sich nicht rückgängig machen.</translation>
    </message>
</context>
</TS>
