<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Answers</name>
    <message>
        <source>The record of sums in &quot;%1&quot; is not one of the program&apos;s files (%2). It was left as it is, without these answers.</source>
        <translation>Het sommenbestand “%1” is geen bestand van het programma (%2). Het blijft zoals het is, zonder deze antwoorden.</translation>
    </message>
    <message>
        <source>another format</source>
        <translation>een andere indeling</translation>
    </message>
</context>
<context>
    <name>Certificate</name>
    <message>
        <source>TOTAL TIME ELAPSED : %1</source>
        <translation>TOTALE TIJD: %1</translation>
    </message>
    <message>
        <source>TOTAL NUMBER OF QUESTION : %1</source>
        <translation>AANTAL SOMMEN: %1</translation>
    </message>
    <message>
        <source>TODAY&apos;S DATE : %1</source>
        <translation>DATUM: %1</translation>
    </message>
    <message>
        <source>%1 LEVEL %2</source>
        <extracomment>The certificate&apos;s top line: the program&apos;s title, then the level.</extracomment>
        <translation>%1 NIVEAU %2</translation>
    </message>
    <message>
        <source>%1 LEVEL %2 PRACTICE</source>
        <extracomment>The certificate&apos;s top line after a practice round of the pupil&apos;s own sums: the program&apos;s title, then the level.</extracomment>
        <translation>%1 NIVEAU %2 OEFENEN</translation>
    </message>
    <message>
        <source>PLEASE ENTER YOUR NAME FOR THE CERTIFICATE</source>
        <translation>TYP JE NAAM VOOR DE OORKONDE</translation>
    </message>
    <message>
        <source>ENTER YOUR NAME</source>
        <translation>JE NAAM</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>Het venster kon niet worden afgedrukt.</translation>
    </message>
    <message>
        <source>YOU MADE %1, YOUR GRADE IS:</source>
        <translation>JE HEBT %1 GOED, JE CIJFER IS:</translation>
    </message>
</context>
<context>
    <name>ClassReport</name>
    <message>
        <source>the data folder %1 cannot be read</source>
        <translation>de gegevensmap %1 kan niet worden gelezen</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 kan niet worden gelezen (%2)</translation>
    </message>
</context>
<context>
    <name>Drill</name>
    <message>
        <source>Scored %1 over %2</source>
        <translation>Punten: %1 van %2</translation>
    </message>
    <message>
        <source>%1 OF %2</source>
        <extracomment>The progress line of the drill: question 3 OF 20.</extracomment>
        <translation>%1 VAN %2</translation>
    </message>
    <message>
        <source>Please enter the total number of questions that you want to do, from 1 to 50.</source>
        <translation>Hoeveel sommen wil je maken? Typ een getal van 1 tot en met 50.</translation>
    </message>
    <message>
        <source>Please enter the upper bound number, from -999 to 999.</source>
        <translation>Typ het grootste getal, van -999 tot en met 999.</translation>
    </message>
    <message>
        <source>Please enter the lower bound number, from -999 to 999 and must be smaller than %1.</source>
        <translation>Typ het kleinste getal, van -999 tot en met 999. Het moet kleiner zijn dan %1.</translation>
    </message>
</context>
<context>
    <name>Figures</name>
    <message>
        <source>%1%</source>
        <extracomment>The percent form of the language: %1 is a whole number (&quot;33%&quot;, &quot;33 %&quot;).</extracomment>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The help file zef1.HLP was left alone (%1).</source>
        <translation>Het helpbestand zef1.HLP is niet aangeraakt (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is a symbolic link, which the program does not follow</source>
        <translation>“%1” in de gegevensmap is een symbolische koppeling, die het programma niet volgt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is a folder, not a file</source>
        <translation>“%1” in de gegevensmap is een map, geen bestand</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is not an ordinary file</source>
        <translation>“%1” in de gegevensmap is geen gewoon bestand</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>de schijf is vol</translation>
    </message>
    <message>
        <source>this account has used all the room it may have on the disk</source>
        <translation>dit account heeft al alle ruimte gebruikt die het op de schijf mag hebben</translation>
    </message>
    <message>
        <source>the data folder is on a read-only disk</source>
        <translation>de gegevensmap staat op een schijf waarop niet geschreven kan worden</translation>
    </message>
    <message>
        <source>this account may not write in the data folder</source>
        <translation>dit account mag niet in de gegevensmap schrijven</translation>
    </message>
    <message>
        <source>this account may not read it</source>
        <translation>dit account mag het niet lezen</translation>
    </message>
    <message>
        <source>the disk failed while writing</source>
        <translation>de schijf gaf een fout tijdens het schrijven</translation>
    </message>
    <message>
        <source>the disk failed while reading</source>
        <translation>de schijf gaf een fout tijdens het lezen</translation>
    </message>
    <message>
        <source>the file name is too long for the disk</source>
        <translation>de bestandsnaam is te lang voor de schijf</translation>
    </message>
    <message>
        <source>the data folder is missing</source>
        <translation>de gegevensmap ontbreekt</translation>
    </message>
    <message>
        <source>a file stands where the data folder should be</source>
        <translation>waar de gegevensmap hoort te staan, staat een bestand</translation>
    </message>
    <message>
        <source>the system is short of resources</source>
        <translation>het systeem heeft te weinig middelen</translation>
    </message>
    <message>
        <source>the system reported error number %1</source>
        <translation>het systeem meldde foutnummer %1</translation>
    </message>
    <message>
        <source>the disk has no room for another file</source>
        <translation>de schijf heeft geen plaats voor nog een bestand</translation>
    </message>
    <message>
        <source>a line of it is longer than %1 bytes</source>
        <translation>een regel ervan is langer dan %1 bytes</translation>
    </message>
    <message>
        <source>it has more than %1 lines</source>
        <translation>het heeft meer dan %1 regels</translation>
    </message>
    <message>
        <source>no data folder</source>
        <translation>geen gegevensmap</translation>
    </message>
    <message>
        <source>%1, more than any file of this program holds</source>
        <extracomment>%1: why the file is too large, e.g. &quot;it is larger than 4 MB&quot;.</extracomment>
        <translation>%1, meer dan enig bestand van dit programma bevat</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>het is groter dan %1 MB</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>geen bestandsnaam</translation>
    </message>
    <message>
        <source>another copy of the program kept the data folder busy</source>
        <translation>een ander exemplaar van het programma hield de gegevensmap bezet</translation>
    </message>
</context>
<context>
    <name>KeptResults</name>
    <message>
        <source>A session kept for later in &quot;%1&quot; could not be read (%2). It was left as it was.</source>
        <translation>Een apart gehouden ronde in “%1” kon niet worden gelezen (%2). Het bestand is gebleven zoals het was.</translation>
    </message>
    <message>
        <source>A session kept for later in &quot;%1&quot; is damaged and was not saved. It could not be put aside (%2).</source>
        <translation>Een apart gehouden ronde in “%1” is beschadigd en is niet opgeslagen. Ze kon niet opzij worden gezet (%2).</translation>
    </message>
    <message>
        <source>A session kept for later in &quot;%1&quot; is damaged and was not saved. It was put aside as &quot;%2&quot;.</source>
        <translation>Een apart gehouden ronde in “%1” is beschadigd en is niet opgeslagen. Ze is opzijgezet als “%2”.</translation>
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
        <translation>%1 kon niet worden gelezen (%2)</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>dat bestand bestaat niet</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>het is geen bestand</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>het is te groot</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1: a line number, %2: why the line was skipped.</extracomment>
        <translation>regel %1: %2</translation>
    </message>
    <message>
        <source>an empty line, skipped</source>
        <translation>een lege regel, overgeslagen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not added: %2</source>
        <extracomment>%1: the name, %2: why it cannot be added.</extracomment>
        <translation>“%1” is niet toegevoegd: %2</translation>
    </message>
    <message>
        <source>added &quot;%1&quot;</source>
        <extracomment>%1: the name.</extracomment>
        <translation>“%1” toegevoegd</translation>
    </message>
    <message>
        <source>the user list could not be saved (%1); nothing was added</source>
        <extracomment>%1: why.</extracomment>
        <translation>de namenlijst kon niet worden opgeslagen (%1); er is niemand toegevoegd</translation>
    </message>
    <message>
        <source>the user list could not be read (%1); nothing was changed</source>
        <extracomment>%1: why.</extracomment>
        <translation>de namenlijst kon niet worden gelezen (%1); er is niets veranderd</translation>
    </message>
    <message>
        <source>the user list would grow past what the program reads (%1 pupils); nothing was added</source>
        <extracomment>%1: the most pupils a list can hold.</extracomment>
        <translation>de namenlijst zou langer worden dan het programma kan lezen (%1 leerlingen); er is niemand toegevoegd</translation>
    </message>
    <message>
        <source>the file holds no names</source>
        <translation>het bestand bevat geen namen</translation>
    </message>
    <message>
        <source>the data folder could not be locked (%1); nothing was changed</source>
        <extracomment>%1: why.</extracomment>
        <translation>de gegevensmap kon niet worden vergrendeld (%1); er is niets veranderd</translation>
    </message>
    <message>
        <source>there is no pupil called &quot;%1&quot; in the data folder</source>
        <extracomment>%1: the name.</extracomment>
        <translation>er is geen leerling met de naam “%1” in de gegevensmap</translation>
    </message>
    <message>
        <source>more than one pupil is called &quot;%1&quot;; the user list cannot tell them apart</source>
        <extracomment>%1: the name.</extracomment>
        <translation>meer dan één leerling heet “%1”; de namenlijst kan ze niet uit elkaar houden</translation>
    </message>
    <message>
        <source>the user list names the files of &quot;%1&quot; in a way that cannot be used safely</source>
        <extracomment>%1: the name.</extracomment>
        <translation>de namenlijst noemt de bestanden van “%1” op een manier die niet veilig te gebruiken is</translation>
    </message>
    <message>
        <source>%1 could not be changed (%2); the pupil is not wholly forgotten: run the command again</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>%1 kon niet worden gewijzigd (%2); de leerling is nog niet helemaal vergeten: voer de opdracht nog eens uit</translation>
    </message>
    <message>
        <source>forgot &quot;%1&quot; and every file of the pupil&apos;s</source>
        <extracomment>%1: the name.</extracomment>
        <translation>“%1” en alle bestanden van de leerling vergeten</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); nothing was written</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>%1 kon niet worden gelezen (%2); er is niets geschreven</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <extracomment>%1: the record&apos;s file, %2: why.</extracomment>
        <translation>%1 kon niet worden geschreven (%2)</translation>
    </message>
    <message>
        <source>wrote the record of &quot;%1&quot; to %2</source>
        <extracomment>%1: the name, %2: the record&apos;s file.</extracomment>
        <translation>de gegevens van “%1” zijn naar %2 geschreven</translation>
    </message>
    <message>
        <source>there is already a pupil called &quot;%1&quot; in the data folder; give another name with --as NAME</source>
        <extracomment>%1: the name.</extracomment>
        <translation>er is al een leerling met de naam “%1” in de gegevensmap; geef een andere naam met --as NAME</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the name of a pupil: %2</source>
        <extracomment>%1: the name, %2: why.</extracomment>
        <translation>“%1” kan niet de naam van een leerling zijn: %2</translation>
    </message>
    <message>
        <source>%1 could not be written (%2); nothing was imported</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>%1 kon niet worden geschreven (%2); er is niets geïmporteerd</translation>
    </message>
    <message>
        <source>imported &quot;%1&quot;</source>
        <extracomment>%1: the name.</extracomment>
        <translation>“%1” geïmporteerd</translation>
    </message>
    <message>
        <source>the file is not a pupil&apos;s record of this program</source>
        <translation>het bestand bevat geen leerlinggegevens van dit programma</translation>
    </message>
    <message>
        <source>a part of it is too large to be the program&apos;s</source>
        <translation>een deel ervan is te groot om van het programma te komen</translation>
    </message>
    <message>
        <source>it ends before its last part</source>
        <translation>het houdt op voor het laatste deel</translation>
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
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 could not be read (%2); its settings are not used.</source>
        <extracomment>%1: a settings file, %2: why.</extracomment>
        <translation>%1 kon niet worden gelezen (%2); de instellingen ervan worden niet gebruikt.</translation>
    </message>
    <message>
        <source>%1 is not a settings file the program can read; its settings are not used.</source>
        <extracomment>%1: a settings file.</extracomment>
        <translation>%1 is geen instellingenbestand dat het programma kan lezen; de instellingen ervan worden niet gebruikt.</translation>
    </message>
    <message>
        <source>%1: there is no setting called &quot;%2&quot;; it is ignored.</source>
        <extracomment>%1: a settings file, %2: the name of a setting as written there.</extracomment>
        <translation>%1: er is geen instelling “%2”; ze wordt genegeerd.</translation>
    </message>
    <message>
        <source>%1: %2 cannot be &quot;%3&quot; (it takes %4); this value is ignored.</source>
        <extracomment>%1: a settings file or an environment variable, %2: the setting, %3: its value, %4: what it takes.</extracomment>
        <translation>%1: %2 kan niet “%3” zijn (mogelijk is %4); deze waarde wordt genegeerd.</translation>
    </message>
    <message>
        <source>%1: Locked is read from the system&apos;s settings file only; it is ignored here.</source>
        <extracomment>%1: the user&apos;s settings file.</extracomment>
        <translation>%1: Locked wordt alleen uit het instellingenbestand van het systeem gelezen; hier wordt het genegeerd.</translation>
    </message>
    <message>
        <source>%1: %2 is locked by %3; this value is ignored.</source>
        <extracomment>%1: a settings file or an environment variable, %2: the setting, %3: the system&apos;s settings file.</extracomment>
        <translation>%1: %2 is vergrendeld door %3; deze waarde wordt genegeerd.</translation>
    </message>
    <message>
        <source>%1: ScanPickKey and ScanStepKey cannot be the same key; both keep their defaults.</source>
        <extracomment>%1: a settings file.</extracomment>
        <translation>%1: ScanPickKey en ScanStepKey kunnen niet dezelfde toets zijn; beide houden hun standaardwaarde.</translation>
    </message>
    <message>
        <source>it is too large to be a settings file</source>
        <translation>het is te groot voor een instellingenbestand</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>het is geen bestand</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>geen toestemming</translation>
    </message>
    <message>
        <source>a folder&apos;s full path</source>
        <translation>het volledige pad van een map</translation>
    </message>
    <message>
        <source>locale, western or arabic-indic</source>
        <translation>locale, western of arabic-indic</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>on of off</translation>
    </message>
    <message>
        <source>off, one or two</source>
        <translation>off, one of two</translation>
    </message>
    <message>
        <source>a number of seconds from 0.5 to 5</source>
        <translation>een aantal seconden van 0.5 tot en met 5</translation>
    </message>
    <message>
        <source>a key such as Space, Return, A or F5</source>
        <translation>een toets zoals Space, Return, A of F5</translation>
    </message>
    <message>
        <source>1, 1.25, 1.5 or 2</source>
        <translation>1, 1.25, 1.5 of 2</translation>
    </message>
    <message>
        <source>1, 1.5, 2 or 3</source>
        <translation>1, 1.5, 2 of 3</translation>
    </message>
    <message>
        <source>names of settings, separated by commas</source>
        <translation>namen van instellingen, gescheiden door komma’s</translation>
    </message>
    <message>
        <source>default</source>
        <extracomment>How --settings names where a value came from.</extracomment>
        <translation>standaard</translation>
    </message>
    <message>
        <source>system file %1</source>
        <extracomment>%1: the file.</extracomment>
        <translation>systeembestand %1</translation>
    </message>
    <message>
        <source>user file %1</source>
        <extracomment>%1: the file.</extracomment>
        <translation>gebruikersbestand %1</translation>
    </message>
    <message>
        <source>environment %1</source>
        <extracomment>%1: the variable.</extracomment>
        <translation>omgeving %1</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>vergrendeld</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Do you want to turn the sound on?</source>
        <translation>Wil je het geluid aanzetten?</translation>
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
        <translation>%1 is %2</translation>
    </message>
    <message>
        <source>right</source>
        <translation>goed</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>fout</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>antwoord</translation>
    </message>
    <message>
        <source>Welcome to %1</source>
        <translation>Welkom bij %1</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Leerlingen</translation>
    </message>
    <message>
        <source>Current pupil</source>
        <translation>Aan de beurt</translation>
    </message>
    <message>
        <source>Current pupil: %1</source>
        <translation>Aan de beurt: %1</translation>
    </message>
    <message>
        <source>Press to show the list of pupils</source>
        <translation>Druk om de lijst met namen te zien</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Onderwerpen</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Helponderwerp</translation>
    </message>
</context>
<context>
    <name>SumsTable</name>
    <message>
        <source>new, not asked yet</source>
        <translation>nieuw, nog niet gevraagd</translation>
    </message>
    <message>
        <source>new, asked once</source>
        <translation>nieuw, één keer gevraagd</translation>
    </message>
    <message>
        <source>new, asked twice</source>
        <translation>nieuw, twee keer gevraagd</translation>
    </message>
    <message>
        <source>practise, %1 of the last %2 wrong</source>
        <extracomment>A sum&apos;s state for a screen reader: &quot;practise, 2 of the last 3 wrong&quot;.</extracomment>
        <translation>oefenen, %1 van de laatste %2 fout</translation>
    </message>
    <message>
        <source>known, the last 3 right</source>
        <translation>geleerd, de laatste 3 goed</translation>
    </message>
    <message>
        <source>fluent, the last 3 right and quick</source>
        <translation>vlot, de laatste 3 goed en snel</translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>A sum not asked often enough yet to say.</extracomment>
        <translation>nieuw</translation>
    </message>
    <message>
        <source>practise</source>
        <extracomment>A sum the pupil still gets wrong: to practise.</extracomment>
        <translation>oefenen</translation>
    </message>
    <message>
        <source>known</source>
        <translation>geleerd</translation>
    </message>
    <message>
        <source>fluent</source>
        <extracomment>Known and answered quickly.</extracomment>
        <translation>vlot</translation>
    </message>
    <message>
        <source>no carry</source>
        <translation>niets onthouden</translation>
    </message>
    <message>
        <source>a carry into the tens</source>
        <translation>onthouden bij de tientallen</translation>
    </message>
    <message>
        <source>a carry into the hundreds</source>
        <translation>onthouden bij de honderdtallen</translation>
    </message>
    <message>
        <source>two carries</source>
        <translation>twee keer onthouden</translation>
    </message>
    <message>
        <source>a number below zero</source>
        <translation>een getal onder nul</translation>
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
        <translation>Je kent %1 van de %2 sommen.</translation>
    </message>
    <message>
        <source>You know %1 of %2 kinds of sum.</source>
        <translation>Je kent %1 van de %2 soorten sommen.</translation>
    </message>
    <message>
        <source>Practise: %1.</source>
        <translation>Oefenen: %1.</translation>
    </message>
    <message>
        <source>Play a session and the table fills in.</source>
        <translation>Speel een ronde, dan vult de tabel zich.</translation>
    </message>
    <message>
        <source>off by a little: %1 of %2 wrong choices</source>
        <extracomment>Kinds of wrong choice: &quot;off by one or two: 7 of 9 wrong choices&quot;.</extracomment>
        <translation>net ernaast: %1 van de %2 foute antwoorden</translation>
    </message>
    <message>
        <source>forgets the carry: %1 of %2 wrong choices</source>
        <translation>onthouden vergeten: %1 van de %2 foute antwoorden</translation>
    </message>
    <message>
        <source>adds a carry too many: %1 of %2 wrong choices</source>
        <translation>te veel onthouden: %1 van de %2 foute antwoorden</translation>
    </message>
    <message>
        <source>a hundred off: %1 of %2 wrong choices</source>
        <translation>honderd ernaast: %1 van de %2 foute antwoorden</translation>
    </message>
</context>
<context>
    <name>TopThree</name>
    <message>
        <source>The top-three file could not be saved: %1</source>
        <translation>Het bestand van de beste drie kon niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>The top three of level %1 could not be read (%2). It was left as it was.</source>
        <translation>De beste drie van niveau %1 konden niet worden gelezen (%2). Het bestand is gebleven zoals het was.</translation>
    </message>
    <message>
        <source>TOP THREE USERS LEVEL #%1</source>
        <translation>DE BESTE DRIE, NIVEAU %1</translation>
    </message>
    <message>
        <source>%1, %2%, %3 second(s), DATE: %4</source>
        <extracomment>A row of the top three on the start form: name, percent, seconds, date.</extracomment>
        <translation>%1, %2%, %3 seconden, DATUM: %4</translation>
    </message>
</context>
<context>
    <name>Users</name>
    <message>
        <source> Are you a new user? If so, please enter your full name.</source>
        <translation> Ben je hier voor het eerst? Typ dan je hele naam.</translation>
    </message>
    <message>
        <source>Is the name on the name bar and the one that highlighted on the users list the same and you want to delete this user?</source>
        <translation>Is de naam op de naambalk dezelfde als de gemarkeerde naam in de lijst, en wil je deze naam wissen?</translation>
    </message>
    <message>
        <source>The name is displaying on name bar must be the same with the one is highlighted from users list!</source>
        <translation>De naam op de naambalk moet dezelfde zijn als de gemarkeerde naam in de lijst!</translation>
    </message>
    <message>
        <source>A name cannot contain a comma. Please enter the name again.</source>
        <translation>Een naam mag geen komma bevatten. Typ de naam nog een keer.</translation>
    </message>
    <message>
        <source>A name cannot contain a line break, a tab or another control character. Please enter the name again.</source>
        <translation>Een naam mag geen nieuwe regel, tab of ander stuurteken bevatten. Typ de naam nog een keer.</translation>
    </message>
    <message>
        <source>A name cannot begin with a double quote (&quot;). Please enter the name again.</source>
        <translation>Een naam mag niet met een aanhalingsteken (&quot;) beginnen. Typ de naam nog een keer.</translation>
    </message>
    <message>
        <source>A name cannot be longer than %1 characters. Please enter the name again.</source>
        <translation>Een naam mag niet langer zijn dan %1 tekens. Typ de naam nog een keer.</translation>
    </message>
    <message>
        <source>A name cannot be made of blanks only. Please enter the name again.</source>
        <translation>Een naam mag niet alleen uit spaties bestaan. Typ de naam nog een keer.</translation>
    </message>
    <message>
        <source>There is already a user called &quot;%1&quot;. Please enter a different name, for example with your surname.</source>
        <translation>Er is al iemand met de naam “%1”. Typ een andere naam, bijvoorbeeld met je achternaam erbij.</translation>
    </message>
    <message>
        <source>The user list names the history files of &quot;%1&quot; in a way that cannot be used safely, so this user&apos;s progress is not read, saved or deleted. Adding the user again gives new, safe history files.</source>
        <translation>De namenlijst noemt de voortgangsbestanden van “%1” op een manier die niet veilig te gebruiken is. Daarom worden deze resultaten niet gelezen, opgeslagen of gewist. Als je de naam opnieuw toevoegt, krijgt die nieuwe, veilige voortgangsbestanden.</translation>
    </message>
    <message>
        <source>No user is chosen, so this session is not kept in a history file.</source>
        <translation>Er is geen naam gekozen, dus deze ronde wordt niet opgeslagen.</translation>
    </message>
    <message>
        <source>The user list could not be saved (%1). It was left as it was.</source>
        <translation>De namenlijst kon niet worden opgeslagen (%1). Ze is gebleven zoals ze was.</translation>
    </message>
    <message>
        <source>The user list could not be read (%1). It was left as it was.</source>
        <translation>De namenlijst kon niet worden gelezen (%1). Ze is gebleven zoals ze was.</translation>
    </message>
    <message>
        <source>The history file of &quot;%1&quot; could not be saved (%2). It was left as it was.</source>
        <translation>Het voortgangsbestand van “%1” kon niet worden opgeslagen (%2). Het is gebleven zoals het was.</translation>
    </message>
    <message>
        <source>The history file of &quot;%1&quot; could not be read (%2). It was left as it was.</source>
        <translation>Het voortgangsbestand van “%1” kon niet worden gelezen (%2). Het is gebleven zoals het was.</translation>
    </message>
    <message>
        <source>The session of &quot;%1&quot; could not be saved yet (%2). It is kept and will be saved later.</source>
        <translation>De ronde van “%1” kon nog niet worden opgeslagen (%2). Ze wordt apart gehouden en later opgeslagen.</translation>
    </message>
</context>
<context>
    <name>main</name>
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
        <translation>Gebruik: zefro1 [--help | --version | --settings | --report [--csv] [DIR...]
                | --add-pupils FILE | --forget NAME | --export-pupil NAME FILE
                | --import-pupil FILE [--as NAME]]
ZEFRO #1, sommen oefenen voor kinderen. Zonder argumenten start de oefening.

  --report        het klassenoverzicht: elke leerling van de gegevensmap, per
                  niveau, in een eigen venster (sorteren, filteren, afdrukken)
  --report --csv  hetzelfde overzicht als CSV op de standaarduitvoer, zonder
                  venster; met meerdere mappen DIR (één per klas) eerst de klas
  --report --csv --sums  de sommentabel van de klas als CSV: een regel per
                  leerling, niveau en som (of soort som), van één map
  --settings      elke instelling, haar waarde en waar die vandaan komt
  --add-pupils FILE  voegt elke naam uit FILE toe (één per regel, of kolom name)
  --forget NAME   verwijdert de leerling NAME en alle bestanden en regels bij de
                  beste drie van de leerling uit de gegevensmap
  --export-pupil NAME FILE  schrijft de gegevens van leerling NAME naar FILE
  --import-pupil FILE [--as NAME]  voegt de leerling uit FILE toe aan de map

De bestanden (de leerlingen, hun voortgang, de beste drie van elk niveau, het
helpbestand) staan in de gegevensmap: $ZEFRO_DATA_DIR als die is gezet, anders
DataFolder uit de instellingen, anders ~/.local/share/zef1/. Het mediabestand
m1.mdi wordt gezocht in $ZEFRO_MEDIA_DIR, anders in MediaFolder, anders in de
gegevensmap. Instellingen: /etc/xdg/zefro1/zefro1.conf ($XDG_CONFIG_DIRS), dan
~/.config/zefro1/zefro1.conf ($XDG_CONFIG_HOME); het bestand van het systeem
kan sleutels vergrendelen. Met DataFolder of ZEFRO_DATA_DIR delen meerdere
leerlingen of computers één map.
</translation>
    </message>
    <message>
        <source>zefro1: another copy of the program is saving in the data folder; waiting for it (at most %1 s)
</source>
        <translation>zefro1: een ander exemplaar van het programma slaat op in de gegevensmap; er wordt gewacht (hoogstens %1 s)
</translation>
    </message>
</context>
<context>
    <name>zefro::AboutBox</name>
    <message>
        <source>About</source>
        <translation>Over dit programma</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
</context>
<context>
    <name>zefro::CertificateForm</name>
    <message>
        <source>NEXT</source>
        <translation>VERDER</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>AFDRUKKEN</translation>
    </message>
    <message>
        <source>YOU MADE 00.00%, YOUR GRADE IS :</source>
        <translation>JE HEBT 00,00% GOED, JE CIJFER IS:</translation>
    </message>
    <message>
        <source>YOUR NAME WILL BE HERE</source>
        <translation>HIER KOMT JE NAAM</translation>
    </message>
</context>
<context>
    <name>zefro::DrillForm</name>
    <message>
        <source>NEXT QUESTION</source>
        <translation>VOLGENDE SOM</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>TIJD</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Niveaus</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Geluid</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Stoppen</translation>
    </message>
</context>
<context>
    <name>zefro::GraphForm</name>
    <message>
        <source>END</source>
        <translation>KLAAR</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>AFDRUKKEN</translation>
    </message>
</context>
<context>
    <name>zefro::HelpWindow</name>
    <message>
        <source>The program itself goes on as usual. A teacher or parent can put the help file back.</source>
        <translation>Het programma zelf werkt gewoon verder. Een leerkracht of ouder kan het helpbestand terugzetten.</translation>
    </message>
    <message>
        <source>◀  Back</source>
        <translation>◀  Terug</translation>
    </message>
    <message>
        <source>Back to the page before (Alt+Left)</source>
        <translation>Terug naar de vorige pagina (Alt+Links)</translation>
    </message>
    <message>
        <source>Forward  ▶</source>
        <translation>Vooruit  ▶</translation>
    </message>
    <message>
        <source>Forward again (Alt+Right)</source>
        <translation>Weer vooruit (Alt+Rechts)</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The help window&apos;s button that shows the list of topics.</extracomment>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>The list of all topics (F1)</source>
        <translation>De lijst met alle onderwerpen (F1)</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the help where it is shown inside a form, without a title bar of its own.</extracomment>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Close the help (Esc)</source>
        <translation>De help sluiten (Esc)</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>%1 – Help</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>Help is niet beschikbaar</translation>
    </message>
    <message>
        <source>No help file was named, so there is no help to show.</source>
        <translation>Er is geen helpbestand opgegeven, dus er is geen help om te tonen.</translation>
    </message>
    <message>
        <source>No topic is indexed under “%1” in this help file; here is its first page.</source>
        <translation>In dit helpbestand is er geen onderwerp bij “%1”; hier is de eerste pagina.</translation>
    </message>
    <message>
        <source>The help file “%1” could not be opened.</source>
        <translation>Het helpbestand “%1” kon niet worden geopend.</translation>
    </message>
    <message>
        <source>The help file “%1” could not be read.</source>
        <translation>Het helpbestand “%1” kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>The help file “%1” is empty.</source>
        <translation>Het helpbestand “%1” is leeg.</translation>
    </message>
    <message>
        <source>The help file “%1” is not a help document that this window can show. It should be an HTML file.</source>
        <translation>Het helpbestand “%1” is geen helpdocument dat dit venster kan tonen. Het zou een HTML-bestand moeten zijn.</translation>
    </message>
</context>
<context>
    <name>zefro::Program</name>
    <message>
        <source>WARNING !

All your previous work for level %1 will not be recorded for the final score and the elapse time will be reseted.</source>
        <translation>LET OP!

Wat je op niveau %1 hebt gedaan, wordt niet opgeslagen, en de klok begint weer bij nul.</translation>
    </message>
    <message>
        <source>A drill in sums for children at school and at home.</source>
        <translation>Sommen oefenen voor kinderen, op school en thuis.</translation>
    </message>
    <message>
        <source>Pupils&apos; records are kept in
%1</source>
        <translation>De resultaten van de leerlingen staan in
%1</translation>
    </message>
    <message>
        <source>Are sure that you want to QUIT?</source>
        <translation>Wil je echt STOPPEN?</translation>
    </message>
    <message>
        <source>You have no sums to practise yet, so this round asks sums from the whole level.</source>
        <translation>Je hebt nog geen sommen om te oefenen, dus in deze ronde komen sommen van het hele niveau.</translation>
    </message>
    <message>
        <source>Do you want to run another session?</source>
        <translation>Wil je nog een ronde spelen?</translation>
    </message>
    <message>
        <source>The answer record &quot;%1&quot; is not one of this program&apos;s files, so it was left as it is.</source>
        <translation>Het sommenbestand “%1” is geen bestand van dit programma, dus het blijft zoals het is.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The table of sums&apos; heading: the pupil, then the level&apos;s menu caption.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No pupil</source>
        <translation>Geen leerling</translation>
    </message>
    <message>
        <source>The record of sums in &quot;%1&quot; could not be read (%2). The table shows every sum as new.</source>
        <translation>Het sommenbestand “%1” kon niet worden gelezen (%2). De tabel toont elke som als nieuw.</translation>
    </message>
    <message>
        <source>it is not one of the program&apos;s files</source>
        <translation>het is geen bestand van het programma</translation>
    </message>
    <message>
        <source>%1  The period from %2 to %3</source>
        <translation>%1  De periode van %2 tot %3</translation>
    </message>
    <message>
        <source>Yor highest score is %1 % with an average time of %2 second(s). LEVEL %3</source>
        <translation>Je beste resultaat: %1% goed, gemiddeld %2 seconden. NIVEAU %3</translation>
    </message>
    <message>
        <source>No pupil is chosen: add one with the User menu</source>
        <translation>Er is geen leerling gekozen: voeg er een toe met het menu Leerling</translation>
    </message>
    <message>
        <source>  No sessions could be read</source>
        <translation>  Er konden geen rondes worden gelezen</translation>
    </message>
</context>
<context>
    <name>zefro::QtGraph</name>
    <message>
        <source>Set %1</source>
        <translation>Reeks %1</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Seconds per question</source>
        <translation>Seconden per som</translation>
    </message>
    <message>
        <source>Session</source>
        <extracomment>The bottom axis of the progress graph: the sessions one after another.</extracomment>
        <translation>Ronde</translation>
    </message>
</context>
<context>
    <name>zefro::StartForm</name>
    <message>
        <source>&amp;1 Problems with 1-digit numbers</source>
        <translation>&amp;1 Sommen met getallen van 1 cijfer</translation>
    </message>
    <message>
        <source>&amp;2 Problems with 2-digit numbers</source>
        <translation>&amp;2 Sommen met getallen van 2 cijfers</translation>
    </message>
    <message>
        <source>&amp;3 Problems with 3-digit numbers</source>
        <translation>&amp;3 Sommen met getallen van 3 cijfers</translation>
    </message>
    <message>
        <source>&amp;4 Between 2 Selected Numbers</source>
        <translation>&amp;4 Tussen 2 gekozen getallen</translation>
    </message>
    <message>
        <source>THE TOP THREE USERS</source>
        <translation>DE BESTE DRIE</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Niveaus</translation>
    </message>
    <message>
        <source>&amp;Practise my sums</source>
        <extracomment>At the end of the Levels menu: starts a round that asks more of the sums the pupil still gets wrong, at the level chosen.</extracomment>
        <translation>&amp;Mijn sommen oefenen</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Geluid</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Beginnen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over dit programma</translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation>G&amp;rafiek</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <extracomment>The menu of the pupils: a new pupil, another pupil, the list.</extracomment>
        <translation>&amp;Leerling</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Stoppen</translation>
    </message>
    <message>
        <source>&amp;Table of sums</source>
        <extracomment>The pupil&apos;s table of sums: which sums are known and which to practise.</extracomment>
        <translation>Sommen&amp;tabel</translation>
    </message>
</context>
<context>
    <name>zefro::SumsTableForm</name>
    <message>
        <source>PRINT</source>
        <extracomment>The table of sums&apos; buttons.</extracomment>
        <translation>AFDRUKKEN</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>SLUITEN</translation>
    </message>
</context>
<context>
    <name>zefro::report::ClassSumsWindow</name>
    <message>
        <source>%1 of %2 known</source>
        <extracomment>Known sums out of those asked, then the three to practise: &quot;12 of 30: 7 + 8, 6 + 9&quot;.</extracomment>
        <translation>%1 van %2 geleerd</translation>
    </message>
    <message>
        <source>%1; practise %2</source>
        <translation>%1; oefenen: %2</translation>
    </message>
    <message>
        <source>%1 - The class&apos;s sums</source>
        <translation>%1 – De sommen van de klas</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Leerling</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Niveau 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Niveau 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>Niveau 3</translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation>Niveau 4</translation>
    </message>
    <message>
        <source>Sums known and to practise, per pupil and level</source>
        <translation>Geleerde sommen en sommen om te oefenen, per leerling en niveau</translation>
    </message>
    <message>
        <source>Level 1: how many pupils still practise each sum (row: upper number, column: lower number)</source>
        <translation>Niveau 1: hoeveel leerlingen elke som nog oefenen (rij: bovenste getal, kolom: onderste getal)</translation>
    </message>
    <message>
        <source>The class&apos;s level 1 sums</source>
        <translation>De sommen van niveau 1 van de klas</translation>
    </message>
    <message>
        <source>%1 plus %2: %3 of %4 pupils practise it</source>
        <extracomment>A cell of the class&apos;s grid for a screen reader: &quot;7 plus 8: 3 of 10 pupils practise it&quot;.</extracomment>
        <translation>%1 plus %2: %3 van de %4 leerlingen oefenen deze som</translation>
    </message>
    <message>
        <source>An empty cell: no pupil has been asked that sum yet.</source>
        <translation>Een leeg vak: die som is nog aan geen enkele leerling gevraagd.</translation>
    </message>
    <message>
        <source>Level %1: %2 wrong choices; off by a little %3, a carry forgotten %4, a carry added %5, a hundred off %6.</source>
        <translation>Niveau %1: %2 foute antwoorden; net ernaast %3, onthouden vergeten %4, te veel onthouden %5, honderd ernaast %6.</translation>
    </message>
    <message>
        <source>No wrong choices recorded yet.</source>
        <translation>Nog geen foute antwoorden.</translation>
    </message>
    <message>
        <source>The pupils could not be read: %1.</source>
        <translation>De leerlingen konden niet worden gelezen: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of sums could not be read and are left out.</source>
        <translation>
            <numerusform>%n sommenbestand kon niet worden gelezen en is weggelaten.</numerusform>
            <numerusform>%n sommenbestanden konden niet worden gelezen en zijn weggelaten.</numerusform>
        </translation>
    </message>
    <message>
        <source>The class&apos;s wrong choices</source>
        <translation>De foute antwoorden van de klas</translation>
    </message>
</context>
<context>
    <name>zefro::report::ReportWindow</name>
    <message>
        <source>Sessions</source>
        <extracomment>The five columns of each level in the class report.</extracomment>
        <translation>Rondes</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Laatste</translation>
    </message>
    <message>
        <source>Last 5</source>
        <translation>Laatste 5</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Verloop</translation>
    </message>
    <message>
        <source>Sessions played at this level (the drill keeps the newest 200)</source>
        <translation>Gespeelde rondes op dit niveau (de nieuwste 200 worden bewaard)</translation>
    </message>
    <message>
        <source>The best session: percent of right answers, then the average seconds per sum</source>
        <translation>De beste ronde: percentage goede antwoorden, dan het gemiddelde aantal seconden per som</translation>
    </message>
    <message>
        <source>The newest session: percent of right answers and its day</source>
        <translation>De nieuwste ronde: percentage goede antwoorden en de datum</translation>
    </message>
    <message>
        <source>Average percent of right answers over the last 5 sessions</source>
        <translation>Gemiddeld percentage goede antwoorden van de laatste 5 rondes</translation>
    </message>
    <message>
        <source>Percent of right answers in the newest 20 sessions, oldest on the left, from 0 % (bottom) to 100 % (top)</source>
        <translation>Percentage goede antwoorden in de nieuwste 20 rondes, de oudste links, van 0% (onder) tot 100% (boven)</translation>
    </message>
    <message>
        <source>Level 1: one-digit sums</source>
        <translation>Niveau 1: sommen met getallen van 1 cijfer</translation>
    </message>
    <message>
        <source>Level 2: two-digit sums</source>
        <translation>Niveau 2: sommen met getallen van 2 cijfers</translation>
    </message>
    <message>
        <source>Level 3: three-digit sums</source>
        <translation>Niveau 3: sommen met getallen van 3 cijfers</translation>
    </message>
    <message>
        <source>Level 4: sums between two numbers the pupil chooses</source>
        <translation>Niveau 4: sommen tussen twee getallen die de leerling kiest</translation>
    </message>
    <message>
        <source>%1 (?)</source>
        <extracomment>A stored date that could be day/month or month/day: shown as stored.</extracomment>
        <translation>%1 (?)</translation>
    </message>
    <message numerus="yes">
        <source>%n session(s), file damaged</source>
        <translation>
            <numerusform>%n ronde, bestand beschadigd</numerusform>
            <numerusform>%n rondes, bestand beschadigd</numerusform>
        </translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A history file with nothing in it.</extracomment>
        <translation>leeg</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No history file: the pupil has no sessions at this level.</extracomment>
        <translation>geen</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>onleesbaar</translation>
    </message>
    <message>
        <source>bad name</source>
        <translation>ongeldige bestandsnaam</translation>
    </message>
    <message>
        <source>%1, %2 s</source>
        <extracomment>The best session: its percent, then its average seconds per sum.</extracomment>
        <translation>%1, %2 s</translation>
    </message>
    <message>
        <source>no session yet</source>
        <translation>nog geen ronde</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of this history file could not be read</source>
        <translation>
            <numerusform>%n regel van dit voortgangsbestand kon niet worden gelezen</numerusform>
            <numerusform>%n regels van dit voortgangsbestand konden niet worden gelezen</numerusform>
        </translation>
    </message>
    <message>
        <source>This date could be read as day/month or as month/day; it is shown as stored.</source>
        <translation>Deze datum kan dag/maand of maand/dag betekenen; ze wordt getoond zoals ze is opgeslagen.</translation>
    </message>
    <message>
        <source>The pupil&apos;s class: the name of its data folder</source>
        <translation>De klas van de leerling: de naam van de gegevensmap</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klas</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Leerling</translation>
    </message>
    <message>
        <source>The day of the pupil&apos;s newest session, any level</source>
        <translation>De datum van de nieuwste ronde van de leerling, op elk niveau</translation>
    </message>
    <message>
        <source>Last session</source>
        <translation>Laatste ronde</translation>
    </message>
    <message>
        <source>Sessions played in the last 7 days, all levels together</source>
        <translation>Rondes gespeeld in de laatste 7 dagen, alle niveaus samen</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Laatste 7 dagen</translation>
    </message>
    <message>
        <source>Level %1
%2</source>
        <translation>Niveau %1
%2</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Pagina %1</translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <translation>Afgedrukt op %1</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Map: %1</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (vervolg)</translation>
    </message>
    <message>
        <source>Not played at this level yet: %1</source>
        <translation>Nog niet gespeeld op dit niveau: %1</translation>
    </message>
    <message>
        <source>No pupil to show.</source>
        <translation>Geen leerling om te tonen.</translation>
    </message>
    <message>
        <source>No pupil shown has played a session yet.</source>
        <translation>Geen van de getoonde leerlingen heeft al een ronde gespeeld.</translation>
    </message>
    <message>
        <source>Last session: %1. Sessions in the last 7 days: %2.</source>
        <translation>Laatste ronde: %1. Rondes in de laatste 7 dagen: %2.</translation>
    </message>
    <message>
        <source>Average of the last 5</source>
        <translation>Gemiddelde van de laatste 5</translation>
    </message>
    <message>
        <source>First counted session</source>
        <translation>Eerste getelde ronde</translation>
    </message>
    <message>
        <source>%1 - Class report</source>
        <translation>%1 – Klassenoverzicht</translation>
    </message>
    <message>
        <source>&amp;Add pupils…</source>
        <translation>Leerlingen &amp;toevoegen…</translation>
    </message>
    <message>
        <source>Adds every name of a class list to the pupils: a text file with one name a line, or a CSV file with a name column</source>
        <translation>Voegt elke naam van een klassenlijst toe aan de leerlingen: een tekstbestand met één naam per regel, of een CSV-bestand met een kolom name</translation>
    </message>
    <message>
        <source>For&amp;get pupil…</source>
        <translation>Leerling &amp;vergeten…</translation>
    </message>
    <message>
        <source>Removes the chosen pupil and all of the pupil&apos;s files from the folder, after asking</source>
        <translation>Verwijdert de gekozen leerling en alle bestanden van de leerling uit de map, na een vraag ter bevestiging</translation>
    </message>
    <message>
        <source>&amp;Filter by name:</source>
        <translation>Op naam &amp;filteren:</translation>
    </message>
    <message>
        <source>&amp;Only sessions from</source>
        <translation>Alleen &amp;rondes van</translation>
    </message>
    <message>
        <source>to</source>
        <translation>tot</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>CSV &amp;exporteren…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Afdrukken…</translation>
    </message>
    <message>
        <source>Print p&amp;upil…</source>
        <translation>Leerling af&amp;drukken…</translation>
    </message>
    <message>
        <source>&amp;Sums…</source>
        <translation>&amp;Sommen…</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>Opnieuw &amp;laden</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Klassenoverzicht</translation>
    </message>
    <message>
        <source>Best: percent of right answers and average seconds per sum. Last 5: the average of the last 5 sessions. Trend: the newest 20 sessions, 0 to 100 %.</source>
        <translation>Beste: percentage goede antwoorden en gemiddeld aantal seconden per som. Laatste 5: het gemiddelde van de laatste 5 rondes. Verloop: de nieuwste 20 rondes, 0 tot 100%.</translation>
    </message>
    <message>
        <source>Add pupils from a class list</source>
        <translation>Leerlingen toevoegen uit een klassenlijst</translation>
    </message>
    <message>
        <source>Class lists (*.txt *.csv);;All files (*)</source>
        <translation>Klassenlijsten (*.txt *.csv);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A class&apos;s name and why its folder could not be read.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The class report could not be read: %1.</source>
        <translation>Het klassenoverzicht kon niet worden gelezen: %1.</translation>
    </message>
    <message>
        <source>Folders: %1</source>
        <translation>Mappen: %1</translation>
    </message>
    <message>
        <source>None of these folders holds a pupil yet: no one has played there, or they are not the folders the drill uses.</source>
        <translation>Geen van deze mappen bevat al een leerling: niemand heeft er gespeeld, of het zijn niet de mappen die het programma gebruikt.</translation>
    </message>
    <message>
        <source>This folder holds no pupil yet: no one has played here, or it is not the folder the drill uses.</source>
        <translation>Deze map bevat nog geen leerling: niemand heeft hier gespeeld, of het is niet de map die het programma gebruikt.</translation>
    </message>
    <message>
        <source>No pupil&apos;s name matches the filter.</source>
        <translation>Geen naam past bij het filter.</translation>
    </message>
    <message>
        <source>Sessions from %1 to %2</source>
        <translation>Rondes van %1 tot %2</translation>
    </message>
    <message>
        <source>Names with &quot;%1&quot;</source>
        <translation>Namen met “%1”</translation>
    </message>
    <message>
        <source>Sorted by %1, lowest first</source>
        <translation>Gesorteerd op %1, laagste eerst</translation>
    </message>
    <message>
        <source>Sorted by %1, highest first</source>
        <translation>Gesorteerd op %1, hoogste eerst</translation>
    </message>
    <message>
        <source>The report could not be saved as %1: %2.</source>
        <translation>Het overzicht kon niet worden opgeslagen als %1: %2.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A pupil&apos;s name and class on the printed report of several classes.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Het overzicht kon niet worden afgedrukt.</translation>
    </message>
    <message>
        <source>Choose a pupil in the table first.</source>
        <translation>Kies eerst een leerling in de tabel.</translation>
    </message>
    <message>
        <source>There is no history of %1 at level %2 to show.</source>
        <translation>Er is geen voortgang van %1 op niveau %2 om te tonen.</translation>
    </message>
    <message>
        <source>%1 - %2, %3</source>
        <extracomment>The title of a pupil&apos;s graph window: the program, the pupil, the level.</extracomment>
        <translation>%1 – %2, %3</translation>
    </message>
    <message>
        <source>The graph could not be printed.</source>
        <translation>De grafiek kon niet worden afgedrukt.</translation>
    </message>
    <message>
        <source>Add the pupils to which class? (%1)</source>
        <translation>Aan welke klas moeten de leerlingen worden toegevoegd? (%1)</translation>
    </message>
    <message>
        <source>There is no class called &quot;%1&quot; in this report.</source>
        <translation>Er is geen klas “%1” in dit overzicht.</translation>
    </message>
    <message numerus="yes">
        <source>%n pupil(s) added.</source>
        <translation>
            <numerusform>%n leerling toegevoegd.</numerusform>
            <numerusform>%n leerlingen toegevoegd.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>Niet toegevoegd:</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more line(s).</source>
        <translation>
            <numerusform>… en nog %n regel.</numerusform>
            <numerusform>… en nog %n regels.</numerusform>
        </translation>
    </message>
    <message>
        <source>Forget %1 of class %2 for good?</source>
        <translation>%1 uit klas %2 voorgoed vergeten?</translation>
    </message>
    <message>
        <source>Forget %1 for good?</source>
        <translation>%1 voorgoed vergeten?</translation>
    </message>
    <message>
        <source>This removes %1 from the list of pupils and deletes the pupil&apos;s histories and answer records of every level, the pupil&apos;s rows in the top three lists and any result kept for later. It cannot be undone.</source>
        <translation>Hiermee wordt %1 uit de lijst met leerlingen gehaald, en worden de voortgang en de antwoorden van alle niveaus, de regels bij de beste drie en elk apart gehouden resultaat van de leerling gewist. Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
</context>
</TS>
