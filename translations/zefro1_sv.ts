<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>Answers</name>
    <message>
        <source>The record of sums in &quot;%1&quot; is not one of the program&apos;s files (%2). It was left as it is, without these answers.</source>
        <translation>Uppgiftsfilen ”%1” är ingen fil från programmet (%2). Den lämnas som den är, utan de här svaren.</translation>
    </message>
    <message>
        <source>another format</source>
        <translation>ett annat format</translation>
    </message>
</context>
<context>
    <name>Certificate</name>
    <message>
        <source>TOTAL TIME ELAPSED : %1</source>
        <translation>TID TOTALT: %1</translation>
    </message>
    <message>
        <source>TOTAL NUMBER OF QUESTION : %1</source>
        <translation>ANTAL UPPGIFTER: %1</translation>
    </message>
    <message>
        <source>TODAY&apos;S DATE : %1</source>
        <translation>DATUM: %1</translation>
    </message>
    <message>
        <source>%1 LEVEL %2</source>
        <extracomment>The certificate&apos;s top line: the program&apos;s title, then the level.</extracomment>
        <translation>%1 NIVÅ %2</translation>
    </message>
    <message>
        <source>%1 LEVEL %2 PRACTICE</source>
        <extracomment>The certificate&apos;s top line after a practice round of the pupil&apos;s own sums: the program&apos;s title, then the level.</extracomment>
        <translation>%1 NIVÅ %2 ÖVNING</translation>
    </message>
    <message>
        <source>PLEASE ENTER YOUR NAME FOR THE CERTIFICATE</source>
        <translation>SKRIV DITT NAMN FÖR DIPLOMET</translation>
    </message>
    <message>
        <source>ENTER YOUR NAME</source>
        <translation>DITT NAMN</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>Fönstret kunde inte skrivas ut.</translation>
    </message>
    <message>
        <source>YOU MADE %1, YOUR GRADE IS:</source>
        <translation>DU HADE %1 RÄTT, DITT BETYG ÄR:</translation>
    </message>
</context>
<context>
    <name>ClassReport</name>
    <message>
        <source>the data folder %1 cannot be read</source>
        <translation>datamappen %1 kan inte läsas</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 kan inte läsas (%2)</translation>
    </message>
</context>
<context>
    <name>Drill</name>
    <message>
        <source>Scored %1 over %2</source>
        <translation>Poäng: %1 av %2</translation>
    </message>
    <message>
        <source>%1 OF %2</source>
        <extracomment>The progress line of the drill: question 3 OF 20.</extracomment>
        <translation>%1 AV %2</translation>
    </message>
    <message>
        <source>Please enter the total number of questions that you want to do, from 1 to 50.</source>
        <translation>Hur många uppgifter vill du göra? Skriv ett tal från 1 till 50.</translation>
    </message>
    <message>
        <source>Please enter the upper bound number, from -999 to 999.</source>
        <translation>Skriv det största talet, från -999 till 999.</translation>
    </message>
    <message>
        <source>Please enter the lower bound number, from -999 to 999 and must be smaller than %1.</source>
        <translation>Skriv det minsta talet, från -999 till 999. Det måste vara mindre än %1.</translation>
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
        <source>The help file zef1.HLP was left alone (%1).</source>
        <translation>Hjälpfilen zef1.HLP lämnades orörd (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is a symbolic link, which the program does not follow</source>
        <translation>”%1” i datamappen är en symbolisk länk, som programmet inte följer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is a folder, not a file</source>
        <translation>”%1” i datamappen är en mapp, inte en fil</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is not an ordinary file</source>
        <translation>”%1” i datamappen är ingen vanlig fil</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disken är full</translation>
    </message>
    <message>
        <source>this account has used all the room it may have on the disk</source>
        <translation>det här kontot har redan använt allt utrymme det får ha på disken</translation>
    </message>
    <message>
        <source>the data folder is on a read-only disk</source>
        <translation>datamappen ligger på en skrivskyddad disk</translation>
    </message>
    <message>
        <source>this account may not write in the data folder</source>
        <translation>det här kontot får inte skriva i datamappen</translation>
    </message>
    <message>
        <source>this account may not read it</source>
        <translation>det här kontot får inte läsa den</translation>
    </message>
    <message>
        <source>the disk failed while writing</source>
        <translation>disken fick ett fel vid skrivning</translation>
    </message>
    <message>
        <source>the disk failed while reading</source>
        <translation>disken fick ett fel vid läsning</translation>
    </message>
    <message>
        <source>the file name is too long for the disk</source>
        <translation>filnamnet är för långt för disken</translation>
    </message>
    <message>
        <source>the data folder is missing</source>
        <translation>datamappen saknas</translation>
    </message>
    <message>
        <source>a file stands where the data folder should be</source>
        <translation>en fil ligger där datamappen borde vara</translation>
    </message>
    <message>
        <source>the system is short of resources</source>
        <translation>systemet har ont om resurser</translation>
    </message>
    <message>
        <source>the system reported error number %1</source>
        <translation>systemet rapporterade fel nummer %1</translation>
    </message>
    <message>
        <source>the disk has no room for another file</source>
        <translation>disken har inte plats för fler filer</translation>
    </message>
    <message>
        <source>a line of it is longer than %1 bytes</source>
        <translation>en rad i den är längre än %1 byte</translation>
    </message>
    <message>
        <source>it has more than %1 lines</source>
        <translation>den har fler än %1 rader</translation>
    </message>
    <message>
        <source>no data folder</source>
        <translation>ingen datamapp</translation>
    </message>
    <message>
        <source>%1, more than any file of this program holds</source>
        <extracomment>%1: why the file is too large, e.g. &quot;it is larger than 4 MB&quot;.</extracomment>
        <translation>%1, mer än någon fil från det här programmet innehåller</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>den är större än %1 MB</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>inget filnamn</translation>
    </message>
    <message>
        <source>another copy of the program kept the data folder busy</source>
        <translation>en annan kopia av programmet höll datamappen upptagen</translation>
    </message>
</context>
<context>
    <name>KeptResults</name>
    <message>
        <source>A session kept for later in &quot;%1&quot; could not be read (%2). It was left as it was.</source>
        <translation>En kvarhållen omgång i ”%1” kunde inte läsas (%2). Filen lämnades som den var.</translation>
    </message>
    <message>
        <source>A session kept for later in &quot;%1&quot; is damaged and was not saved. It could not be put aside (%2).</source>
        <translation>En kvarhållen omgång i ”%1” är skadad och sparades inte. Den kunde inte läggas åt sidan (%2).</translation>
    </message>
    <message>
        <source>A session kept for later in &quot;%1&quot; is damaged and was not saved. It was put aside as &quot;%2&quot;.</source>
        <translation>En kvarhållen omgång i ”%1” är skadad och sparades inte. Den lades åt sidan som ”%2”.</translation>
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
        <translation>%1 kunde inte läsas (%2)</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>filen finns inte</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>det är ingen fil</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>den är för stor</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1: a line number, %2: why the line was skipped.</extracomment>
        <translation>rad %1: %2</translation>
    </message>
    <message>
        <source>an empty line, skipped</source>
        <translation>en tom rad, överhoppad</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not added: %2</source>
        <extracomment>%1: the name, %2: why it cannot be added.</extracomment>
        <translation>”%1” lades inte till: %2</translation>
    </message>
    <message>
        <source>added &quot;%1&quot;</source>
        <extracomment>%1: the name.</extracomment>
        <translation>”%1” tillagd</translation>
    </message>
    <message>
        <source>the user list could not be saved (%1); nothing was added</source>
        <extracomment>%1: why.</extracomment>
        <translation>namnlistan kunde inte sparas (%1); ingen lades till</translation>
    </message>
    <message>
        <source>the user list could not be read (%1); nothing was changed</source>
        <extracomment>%1: why.</extracomment>
        <translation>namnlistan kunde inte läsas (%1); inget ändrades</translation>
    </message>
    <message>
        <source>the user list would grow past what the program reads (%1 pupils); nothing was added</source>
        <extracomment>%1: the most pupils a list can hold.</extracomment>
        <translation>namnlistan skulle bli längre än programmet kan läsa (%1 elever); ingen lades till</translation>
    </message>
    <message>
        <source>the file holds no names</source>
        <translation>filen innehåller inga namn</translation>
    </message>
    <message>
        <source>the data folder could not be locked (%1); nothing was changed</source>
        <extracomment>%1: why.</extracomment>
        <translation>datamappen kunde inte låsas (%1); inget ändrades</translation>
    </message>
    <message>
        <source>there is no pupil called &quot;%1&quot; in the data folder</source>
        <extracomment>%1: the name.</extracomment>
        <translation>det finns ingen elev som heter ”%1” i datamappen</translation>
    </message>
    <message>
        <source>more than one pupil is called &quot;%1&quot;; the user list cannot tell them apart</source>
        <extracomment>%1: the name.</extracomment>
        <translation>fler än en elev heter ”%1”; namnlistan kan inte skilja dem åt</translation>
    </message>
    <message>
        <source>the user list names the files of &quot;%1&quot; in a way that cannot be used safely</source>
        <extracomment>%1: the name.</extracomment>
        <translation>namnlistan namnger filerna för ”%1” på ett sätt som inte kan användas säkert</translation>
    </message>
    <message>
        <source>%1 could not be changed (%2); the pupil is not wholly forgotten: run the command again</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>%1 kunde inte ändras (%2); eleven är inte helt glömd: kör kommandot igen</translation>
    </message>
    <message>
        <source>forgot &quot;%1&quot; and every file of the pupil&apos;s</source>
        <extracomment>%1: the name.</extracomment>
        <translation>”%1” och alla elevens filer glömda</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); nothing was written</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>%1 kunde inte läsas (%2); inget skrevs</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <extracomment>%1: the record&apos;s file, %2: why.</extracomment>
        <translation>%1 kunde inte skrivas (%2)</translation>
    </message>
    <message>
        <source>wrote the record of &quot;%1&quot; to %2</source>
        <extracomment>%1: the name, %2: the record&apos;s file.</extracomment>
        <translation>elevdata för ”%1” skrevs till %2</translation>
    </message>
    <message>
        <source>there is already a pupil called &quot;%1&quot; in the data folder; give another name with --as NAME</source>
        <extracomment>%1: the name.</extracomment>
        <translation>det finns redan en elev som heter ”%1” i datamappen; ange ett annat namn med --as NAME</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the name of a pupil: %2</source>
        <extracomment>%1: the name, %2: why.</extracomment>
        <translation>”%1” kan inte vara namnet på en elev: %2</translation>
    </message>
    <message>
        <source>%1 could not be written (%2); nothing was imported</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>%1 kunde inte skrivas (%2); inget importerades</translation>
    </message>
    <message>
        <source>imported &quot;%1&quot;</source>
        <extracomment>%1: the name.</extracomment>
        <translation>”%1” importerad</translation>
    </message>
    <message>
        <source>the file is not a pupil&apos;s record of this program</source>
        <translation>filen innehåller inga elevdata från det här programmet</translation>
    </message>
    <message>
        <source>a part of it is too large to be the program&apos;s</source>
        <translation>en del av den är för stor för att komma från programmet</translation>
    </message>
    <message>
        <source>it ends before its last part</source>
        <translation>den tar slut före sin sista del</translation>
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
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 could not be read (%2); its settings are not used.</source>
        <extracomment>%1: a settings file, %2: why.</extracomment>
        <translation>%1 kunde inte läsas (%2); dess inställningar används inte.</translation>
    </message>
    <message>
        <source>%1 is not a settings file the program can read; its settings are not used.</source>
        <extracomment>%1: a settings file.</extracomment>
        <translation>%1 är ingen inställningsfil som programmet kan läsa; dess inställningar används inte.</translation>
    </message>
    <message>
        <source>%1: there is no setting called &quot;%2&quot;; it is ignored.</source>
        <extracomment>%1: a settings file, %2: the name of a setting as written there.</extracomment>
        <translation>%1: det finns ingen inställning som heter ”%2”; den ignoreras.</translation>
    </message>
    <message>
        <source>%1: %2 cannot be &quot;%3&quot; (it takes %4); this value is ignored.</source>
        <extracomment>%1: a settings file or an environment variable, %2: the setting, %3: its value, %4: what it takes.</extracomment>
        <translation>%1: %2 kan inte vara ”%3” (giltigt är %4); värdet ignoreras.</translation>
    </message>
    <message>
        <source>%1: Locked is read from the system&apos;s settings file only; it is ignored here.</source>
        <extracomment>%1: the user&apos;s settings file.</extracomment>
        <translation>%1: Locked läses bara från systemets inställningsfil; här ignoreras det.</translation>
    </message>
    <message>
        <source>%1: %2 is locked by %3; this value is ignored.</source>
        <extracomment>%1: a settings file or an environment variable, %2: the setting, %3: the system&apos;s settings file.</extracomment>
        <translation>%1: %2 är låst av %3; värdet ignoreras.</translation>
    </message>
    <message>
        <source>%1: ScanPickKey and ScanStepKey cannot be the same key; both keep their defaults.</source>
        <extracomment>%1: a settings file.</extracomment>
        <translation>%1: ScanPickKey och ScanStepKey kan inte vara samma tangent; båda behåller sina standardvärden.</translation>
    </message>
    <message>
        <source>it is too large to be a settings file</source>
        <translation>den är för stor för att vara en inställningsfil</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>det är ingen fil</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>åtkomst nekad</translation>
    </message>
    <message>
        <source>a folder&apos;s full path</source>
        <translation>en mapps fullständiga sökväg</translation>
    </message>
    <message>
        <source>locale, western or arabic-indic</source>
        <translation>locale, western eller arabic-indic</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>on eller off</translation>
    </message>
    <message>
        <source>off, one or two</source>
        <translation>off, one eller two</translation>
    </message>
    <message>
        <source>a number of seconds from 0.5 to 5</source>
        <translation>ett antal sekunder från 0.5 till 5</translation>
    </message>
    <message>
        <source>a key such as Space, Return, A or F5</source>
        <translation>en tangent som Space, Return, A eller F5</translation>
    </message>
    <message>
        <source>1, 1.25, 1.5 or 2</source>
        <translation>1, 1.25, 1.5 eller 2</translation>
    </message>
    <message>
        <source>1, 1.5, 2 or 3</source>
        <translation>1, 1.5, 2 eller 3</translation>
    </message>
    <message>
        <source>names of settings, separated by commas</source>
        <translation>namn på inställningar, åtskilda med kommatecken</translation>
    </message>
    <message>
        <source>default</source>
        <extracomment>How --settings names where a value came from.</extracomment>
        <translation>standard</translation>
    </message>
    <message>
        <source>system file %1</source>
        <extracomment>%1: the file.</extracomment>
        <translation>systemfil %1</translation>
    </message>
    <message>
        <source>user file %1</source>
        <extracomment>%1: the file.</extracomment>
        <translation>användarfil %1</translation>
    </message>
    <message>
        <source>environment %1</source>
        <extracomment>%1: the variable.</extracomment>
        <translation>miljövariabel %1</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>låst</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Do you want to turn the sound on?</source>
        <translation>Vill du sätta på ljudet?</translation>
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
        <translation>%1 är %2</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rätt</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>fel</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>svar</translation>
    </message>
    <message>
        <source>Welcome to %1</source>
        <translation>Välkommen till %1</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Elever</translation>
    </message>
    <message>
        <source>Current pupil</source>
        <translation>Nu spelar</translation>
    </message>
    <message>
        <source>Current pupil: %1</source>
        <translation>Nu spelar: %1</translation>
    </message>
    <message>
        <source>Press to show the list of pupils</source>
        <translation>Tryck för att se listan med namn</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Ämnen</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Hjälpämne</translation>
    </message>
</context>
<context>
    <name>SumsTable</name>
    <message>
        <source>new, not asked yet</source>
        <translation>ny, inte frågad än</translation>
    </message>
    <message>
        <source>new, asked once</source>
        <translation>ny, frågad en gång</translation>
    </message>
    <message>
        <source>new, asked twice</source>
        <translation>ny, frågad två gånger</translation>
    </message>
    <message>
        <source>practise, %1 of the last %2 wrong</source>
        <extracomment>A sum&apos;s state for a screen reader: &quot;practise, 2 of the last 3 wrong&quot;.</extracomment>
        <translation>öva, %1 av de senaste %2 fel</translation>
    </message>
    <message>
        <source>known, the last 3 right</source>
        <translation>kan, de senaste 3 rätt</translation>
    </message>
    <message>
        <source>fluent, the last 3 right and quick</source>
        <translation>snabb, de senaste 3 rätt och snabbt</translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>A sum not asked often enough yet to say.</extracomment>
        <translation>ny</translation>
    </message>
    <message>
        <source>practise</source>
        <extracomment>A sum the pupil still gets wrong: to practise.</extracomment>
        <translation>öva</translation>
    </message>
    <message>
        <source>known</source>
        <translation>kan</translation>
    </message>
    <message>
        <source>fluent</source>
        <extracomment>Known and answered quickly.</extracomment>
        <translation>snabb</translation>
    </message>
    <message>
        <source>no carry</source>
        <translation>utan minnessiffra</translation>
    </message>
    <message>
        <source>a carry into the tens</source>
        <translation>minnessiffra till tiotalen</translation>
    </message>
    <message>
        <source>a carry into the hundreds</source>
        <translation>minnessiffra till hundratalen</translation>
    </message>
    <message>
        <source>two carries</source>
        <translation>två minnessiffror</translation>
    </message>
    <message>
        <source>a number below zero</source>
        <translation>ett tal under noll</translation>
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
        <translation>Du kan %1 av %2 uppgifter.</translation>
    </message>
    <message>
        <source>You know %1 of %2 kinds of sum.</source>
        <translation>Du kan %1 av %2 sorters uppgifter.</translation>
    </message>
    <message>
        <source>Practise: %1.</source>
        <translation>Öva: %1.</translation>
    </message>
    <message>
        <source>Play a session and the table fills in.</source>
        <translation>Spela en omgång, så fylls tabellen i.</translation>
    </message>
    <message>
        <source>off by a little: %1 of %2 wrong choices</source>
        <extracomment>Kinds of wrong choice: &quot;off by one or two: 7 of 9 wrong choices&quot;.</extracomment>
        <translation>nästan rätt: %1 av %2 fel svar</translation>
    </message>
    <message>
        <source>forgets the carry: %1 of %2 wrong choices</source>
        <translation>glömd minnessiffra: %1 av %2 fel svar</translation>
    </message>
    <message>
        <source>adds a carry too many: %1 of %2 wrong choices</source>
        <translation>en minnessiffra för mycket: %1 av %2 fel svar</translation>
    </message>
    <message>
        <source>a hundred off: %1 of %2 wrong choices</source>
        <translation>fel med hundra: %1 av %2 fel svar</translation>
    </message>
</context>
<context>
    <name>TopThree</name>
    <message>
        <source>The top-three file could not be saved: %1</source>
        <translation>Filen med de tre bästa kunde inte sparas: %1</translation>
    </message>
    <message>
        <source>The top three of level %1 could not be read (%2). It was left as it was.</source>
        <translation>De tre bästa på nivå %1 kunde inte läsas (%2). Filen lämnades som den var.</translation>
    </message>
    <message>
        <source>TOP THREE USERS LEVEL #%1</source>
        <translation>DE TRE BÄSTA, NIVÅ %1</translation>
    </message>
    <message>
        <source>%1, %2%, %3 second(s), DATE: %4</source>
        <extracomment>A row of the top three on the start form: name, percent, seconds, date.</extracomment>
        <translation>%1, %2&#xa0;%, %3 sekunder, DATUM: %4</translation>
    </message>
</context>
<context>
    <name>Users</name>
    <message>
        <source> Are you a new user? If so, please enter your full name.</source>
        <translation> Är det första gången du är här? Skriv då hela ditt namn.</translation>
    </message>
    <message>
        <source>Is the name on the name bar and the one that highlighted on the users list the same and you want to delete this user?</source>
        <translation>Är namnet på namnlisten samma som det markerade namnet i listan, och vill du ta bort det här namnet?</translation>
    </message>
    <message>
        <source>The name is displaying on name bar must be the same with the one is highlighted from users list!</source>
        <translation>Namnet på namnlisten måste vara samma som det markerade namnet i listan!</translation>
    </message>
    <message>
        <source>A name cannot contain a comma. Please enter the name again.</source>
        <translation>Ett namn får inte innehålla något kommatecken. Skriv namnet igen.</translation>
    </message>
    <message>
        <source>A name cannot contain a line break, a tab or another control character. Please enter the name again.</source>
        <translation>Ett namn får inte innehålla radbrytning, tabb eller något annat styrtecken. Skriv namnet igen.</translation>
    </message>
    <message>
        <source>A name cannot begin with a double quote (&quot;). Please enter the name again.</source>
        <translation>Ett namn får inte börja med ett citattecken (&quot;). Skriv namnet igen.</translation>
    </message>
    <message>
        <source>A name cannot be longer than %1 characters. Please enter the name again.</source>
        <translation>Ett namn får inte vara längre än %1 tecken. Skriv namnet igen.</translation>
    </message>
    <message>
        <source>A name cannot be made of blanks only. Please enter the name again.</source>
        <translation>Ett namn får inte bara bestå av mellanslag. Skriv namnet igen.</translation>
    </message>
    <message>
        <source>There is already a user called &quot;%1&quot;. Please enter a different name, for example with your surname.</source>
        <translation>Det finns redan någon som heter ”%1”. Skriv ett annat namn, till exempel med ditt efternamn.</translation>
    </message>
    <message>
        <source>The user list names the history files of &quot;%1&quot; in a way that cannot be used safely, so this user&apos;s progress is not read, saved or deleted. Adding the user again gives new, safe history files.</source>
        <translation>Namnlistan namnger resultatfilerna för ”%1” på ett sätt som inte kan användas säkert. Därför varken läses, sparas eller tas de här resultaten bort. Om du lägger till namnet igen får det nya, säkra resultatfiler.</translation>
    </message>
    <message>
        <source>No user is chosen, so this session is not kept in a history file.</source>
        <translation>Inget namn är valt, så den här omgången sparas inte.</translation>
    </message>
    <message>
        <source>The user list could not be saved (%1). It was left as it was.</source>
        <translation>Namnlistan kunde inte sparas (%1). Den lämnades som den var.</translation>
    </message>
    <message>
        <source>The user list could not be read (%1). It was left as it was.</source>
        <translation>Namnlistan kunde inte läsas (%1). Den lämnades som den var.</translation>
    </message>
    <message>
        <source>The history file of &quot;%1&quot; could not be saved (%2). It was left as it was.</source>
        <translation>Resultatfilen för ”%1” kunde inte sparas (%2). Den lämnades som den var.</translation>
    </message>
    <message>
        <source>The history file of &quot;%1&quot; could not be read (%2). It was left as it was.</source>
        <translation>Resultatfilen för ”%1” kunde inte läsas (%2). Den lämnades som den var.</translation>
    </message>
    <message>
        <source>The session of &quot;%1&quot; could not be saved yet (%2). It is kept and will be saved later.</source>
        <translation>Omgången för ”%1” kunde inte sparas än (%2). Den hålls kvar och sparas senare.</translation>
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
        <translation>Användning: zefro1 [--help | --version | --settings | --report [--csv]
                   [DIR...] | --add-pupils FILE | --forget NAME
                   | --export-pupil NAME FILE | --import-pupil FILE [--as NAME]]
ZEFRO #1, räkneövningar för barn. Utan argument startar övningarna.

  --report        klassöversikten: varje elev i datamappen, nivå för nivå, i
                  ett eget fönster (sortera, filtrera, skriva ut, exportera)
  --report --csv  samma översikt som CSV på standard ut, utan fönster; med
                  flera mappar DIR (en per klass) kommer en kolumn klass först
  --report --csv --sums  klassens uppgiftstabell som CSV: en rad per elev,
                  nivå och uppgift (eller sorts uppgift), från en mapp
  --settings      varje inställning, dess värde och var det kommer ifrån
  --add-pupils FILE  lägger till namnen i FILE (ett per rad, eller kolumn name)
  --forget NAME   tar bort eleven NAME och alla elevens filer och rader bland
                  de tre bästa från datamappen
  --export-pupil NAME FILE  skriver elevdata för eleven NAME till FILE
  --import-pupil FILE [--as NAME]  lägger till eleven i FILE i datamappen

Programmets filer (eleverna, deras resultat, de tre bästa på varje nivå,
hjälpfilen) ligger i datamappen: $ZEFRO_DATA_DIR om den är satt, annars
DataFolder i inställningarna, annars ~/.local/share/zef1/. Mediefilen m1.mdi
söks i $ZEFRO_MEDIA_DIR, annars i MediaFolder, annars i datamappen.
Inställningar läses från /etc/xdg/zefro1/zefro1.conf ($XDG_CONFIG_DIRS), sedan
från ~/.config/zefro1/zefro1.conf ($XDG_CONFIG_HOME); systemets fil kan låsa
nycklar. Med DataFolder eller ZEFRO_DATA_DIR delar flera elever eller datorer
en mapp.
</translation>
    </message>
    <message>
        <source>zefro1: another copy of the program is saving in the data folder; waiting for it (at most %1 s)
</source>
        <translation>zefro1: en annan kopia av programmet sparar i datamappen; väntar på den (högst %1 s)
</translation>
    </message>
</context>
<context>
    <name>zefro::AboutBox</name>
    <message>
        <source>About</source>
        <translation>Om programmet</translation>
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
        <translation>NÄSTA</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>SKRIV UT</translation>
    </message>
    <message>
        <source>YOU MADE 00.00%, YOUR GRADE IS :</source>
        <translation>DU HADE 00,00&#xa0;% RÄTT, DITT BETYG ÄR:</translation>
    </message>
    <message>
        <source>YOUR NAME WILL BE HERE</source>
        <translation>HÄR KOMMER DITT NAMN</translation>
    </message>
</context>
<context>
    <name>zefro::DrillForm</name>
    <message>
        <source>NEXT QUESTION</source>
        <translation>NÄSTA UPPGIFT</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>TID</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Nivåer</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ljud</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Innehåll</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Avsluta</translation>
    </message>
</context>
<context>
    <name>zefro::GraphForm</name>
    <message>
        <source>END</source>
        <translation>KLAR</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>SKRIV UT</translation>
    </message>
</context>
<context>
    <name>zefro::HelpWindow</name>
    <message>
        <source>The program itself goes on as usual. A teacher or parent can put the help file back.</source>
        <translation>Själva programmet fungerar som vanligt. En lärare eller förälder kan lägga tillbaka hjälpfilen.</translation>
    </message>
    <message>
        <source>◀  Back</source>
        <translation>◀  Tillbaka</translation>
    </message>
    <message>
        <source>Back to the page before (Alt+Left)</source>
        <translation>Tillbaka till förra sidan (Alt+Vänsterpil)</translation>
    </message>
    <message>
        <source>Forward  ▶</source>
        <translation>Framåt  ▶</translation>
    </message>
    <message>
        <source>Forward again (Alt+Right)</source>
        <translation>Framåt igen (Alt+Högerpil)</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The help window&apos;s button that shows the list of topics.</extracomment>
        <translation>Innehåll</translation>
    </message>
    <message>
        <source>The list of all topics (F1)</source>
        <translation>Listan med alla ämnen (F1)</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the help where it is shown inside a form, without a title bar of its own.</extracomment>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Close the help (Esc)</source>
        <translation>Stäng hjälpen (Esc)</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>%1 – Hjälp</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>Hjälpen är inte tillgänglig</translation>
    </message>
    <message>
        <source>No help file was named, so there is no help to show.</source>
        <translation>Ingen hjälpfil angavs, så det finns ingen hjälp att visa.</translation>
    </message>
    <message>
        <source>No topic is indexed under “%1” in this help file; here is its first page.</source>
        <translation>Den här hjälpfilen har inget ämne för ”%1”; här är dess första sida.</translation>
    </message>
    <message>
        <source>The help file “%1” could not be opened.</source>
        <translation>Hjälpfilen ”%1” kunde inte öppnas.</translation>
    </message>
    <message>
        <source>The help file “%1” could not be read.</source>
        <translation>Hjälpfilen ”%1” kunde inte läsas.</translation>
    </message>
    <message>
        <source>The help file “%1” is empty.</source>
        <translation>Hjälpfilen ”%1” är tom.</translation>
    </message>
    <message>
        <source>The help file “%1” is not a help document that this window can show. It should be an HTML file.</source>
        <translation>Hjälpfilen ”%1” är inget hjälpdokument som det här fönstret kan visa. Den ska vara en HTML-fil.</translation>
    </message>
</context>
<context>
    <name>zefro::Program</name>
    <message>
        <source>WARNING !

All your previous work for level %1 will not be recorded for the final score and the elapse time will be reseted.</source>
        <translation>VARNING!

Det du har gjort på nivå %1 sparas inte, och klockan börjar om från noll.</translation>
    </message>
    <message>
        <source>A drill in sums for children at school and at home.</source>
        <translation>Räkneövningar för barn i skolan och hemma.</translation>
    </message>
    <message>
        <source>Pupils&apos; records are kept in
%1</source>
        <translation>Elevernas resultat sparas i
%1</translation>
    </message>
    <message>
        <source>Are sure that you want to QUIT?</source>
        <translation>Vill du verkligen AVSLUTA?</translation>
    </message>
    <message>
        <source>You have no sums to practise yet, so this round asks sums from the whole level.</source>
        <translation>Du har inga uppgifter att öva på än, så i den här omgången kommer uppgifter från hela nivån.</translation>
    </message>
    <message>
        <source>Do you want to run another session?</source>
        <translation>Vill du spela en omgång till?</translation>
    </message>
    <message>
        <source>The answer record &quot;%1&quot; is not one of this program&apos;s files, so it was left as it is.</source>
        <translation>Uppgiftsfilen ”%1” är ingen fil från det här programmet, så den lämnas som den är.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The table of sums&apos; heading: the pupil, then the level&apos;s menu caption.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No pupil</source>
        <translation>Ingen elev</translation>
    </message>
    <message>
        <source>The record of sums in &quot;%1&quot; could not be read (%2). The table shows every sum as new.</source>
        <translation>Uppgiftsfilen ”%1” kunde inte läsas (%2). Tabellen visar varje uppgift som ny.</translation>
    </message>
    <message>
        <source>it is not one of the program&apos;s files</source>
        <translation>den är ingen fil från programmet</translation>
    </message>
    <message>
        <source>%1  The period from %2 to %3</source>
        <translation>%1  Tiden från %2 till %3</translation>
    </message>
    <message>
        <source>Yor highest score is %1 % with an average time of %2 second(s). LEVEL %3</source>
        <translation>Ditt bästa resultat: %1&#xa0;% rätt, i snitt %2 sekunder. NIVÅ %3</translation>
    </message>
    <message>
        <source>No pupil is chosen: add one with the User menu</source>
        <translation>Ingen elev är vald: lägg till en med menyn Elev</translation>
    </message>
    <message>
        <source>  No sessions could be read</source>
        <translation>  Inga omgångar kunde läsas</translation>
    </message>
</context>
<context>
    <name>zefro::QtGraph</name>
    <message>
        <source>Set %1</source>
        <translation>Serie %1</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Seconds per question</source>
        <translation>Sekunder per uppgift</translation>
    </message>
    <message>
        <source>Session</source>
        <extracomment>The bottom axis of the progress graph: the sessions one after another.</extracomment>
        <translation>Omgång</translation>
    </message>
</context>
<context>
    <name>zefro::StartForm</name>
    <message>
        <source>&amp;1 Problems with 1-digit numbers</source>
        <translation>&amp;1 Uppgifter med ensiffriga tal</translation>
    </message>
    <message>
        <source>&amp;2 Problems with 2-digit numbers</source>
        <translation>&amp;2 Uppgifter med tvåsiffriga tal</translation>
    </message>
    <message>
        <source>&amp;3 Problems with 3-digit numbers</source>
        <translation>&amp;3 Uppgifter med tresiffriga tal</translation>
    </message>
    <message>
        <source>&amp;4 Between 2 Selected Numbers</source>
        <translation>&amp;4 Mellan 2 valda tal</translation>
    </message>
    <message>
        <source>THE TOP THREE USERS</source>
        <translation>DE TRE BÄSTA</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Nivåer</translation>
    </message>
    <message>
        <source>&amp;Practise my sums</source>
        <extracomment>At the end of the Levels menu: starts a round that asks more of the sums the pupil still gets wrong, at the level chosen.</extracomment>
        <translation>&amp;Öva på mina uppgifter</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ljud</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Spela</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Innehåll</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om programmet</translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation>&amp;Diagram</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <extracomment>The menu of the pupils: a new pupil, another pupil, the list.</extracomment>
        <translation>&amp;Elev</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>&amp;Table of sums</source>
        <extracomment>The pupil&apos;s table of sums: which sums are known and which to practise.</extracomment>
        <translation>&amp;Uppgiftstabell</translation>
    </message>
</context>
<context>
    <name>zefro::SumsTableForm</name>
    <message>
        <source>PRINT</source>
        <extracomment>The table of sums&apos; buttons.</extracomment>
        <translation>SKRIV UT</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>STÄNG</translation>
    </message>
</context>
<context>
    <name>zefro::report::ClassSumsWindow</name>
    <message>
        <source>%1 of %2 known</source>
        <extracomment>Known sums out of those asked, then the three to practise: &quot;12 of 30: 7 + 8, 6 + 9&quot;.</extracomment>
        <translation>%1 av %2 kan eleven</translation>
    </message>
    <message>
        <source>%1; practise %2</source>
        <translation>%1; öva: %2</translation>
    </message>
    <message>
        <source>%1 - The class&apos;s sums</source>
        <translation>%1 – Klassens uppgifter</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Elev</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Nivå 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Nivå 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>Nivå 3</translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation>Nivå 4</translation>
    </message>
    <message>
        <source>Sums known and to practise, per pupil and level</source>
        <translation>Uppgifter som eleven kan och ska öva, per elev och nivå</translation>
    </message>
    <message>
        <source>Level 1: how many pupils still practise each sum (row: upper number, column: lower number)</source>
        <translation>Nivå 1: hur många elever som fortfarande övar på varje uppgift (rad: övre talet, kolumn: nedre talet)</translation>
    </message>
    <message>
        <source>The class&apos;s level 1 sums</source>
        <translation>Klassens uppgifter på nivå 1</translation>
    </message>
    <message>
        <source>%1 plus %2: %3 of %4 pupils practise it</source>
        <extracomment>A cell of the class&apos;s grid for a screen reader: &quot;7 plus 8: 3 of 10 pupils practise it&quot;.</extracomment>
        <translation>%1 plus %2: %3 av %4 elever övar på den</translation>
    </message>
    <message>
        <source>An empty cell: no pupil has been asked that sum yet.</source>
        <translation>En tom ruta: ingen elev har fått den uppgiften än.</translation>
    </message>
    <message>
        <source>Level %1: %2 wrong choices; off by a little %3, a carry forgotten %4, a carry added %5, a hundred off %6.</source>
        <translation>Nivå %1: %2 fel svar; nästan rätt %3, glömd minnessiffra %4, minnessiffra för mycket %5, fel med hundra %6.</translation>
    </message>
    <message>
        <source>No wrong choices recorded yet.</source>
        <translation>Inga fel svar än.</translation>
    </message>
    <message>
        <source>The pupils could not be read: %1.</source>
        <translation>Eleverna kunde inte läsas: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of sums could not be read and are left out.</source>
        <translation>
            <numerusform>%n uppgiftsfil kunde inte läsas och har utelämnats.</numerusform>
            <numerusform>%n uppgiftsfiler kunde inte läsas och har utelämnats.</numerusform>
        </translation>
    </message>
    <message>
        <source>The class&apos;s wrong choices</source>
        <translation>Klassens fel svar</translation>
    </message>
</context>
<context>
    <name>zefro::report::ReportWindow</name>
    <message>
        <source>Sessions</source>
        <extracomment>The five columns of each level in the class report.</extracomment>
        <translation>Omgångar</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bäst</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Senast</translation>
    </message>
    <message>
        <source>Last 5</source>
        <translation>Senaste 5</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source>Sessions played at this level (the drill keeps the newest 200)</source>
        <translation>Spelade omgångar på den här nivån (de 200 senaste sparas)</translation>
    </message>
    <message>
        <source>The best session: percent of right answers, then the average seconds per sum</source>
        <translation>Den bästa omgången: andel rätta svar i procent, sedan genomsnittligt antal sekunder per uppgift</translation>
    </message>
    <message>
        <source>The newest session: percent of right answers and its day</source>
        <translation>Den senaste omgången: andel rätta svar i procent och dagen</translation>
    </message>
    <message>
        <source>Average percent of right answers over the last 5 sessions</source>
        <translation>Genomsnittlig andel rätta svar i procent under de 5 senaste omgångarna</translation>
    </message>
    <message>
        <source>Percent of right answers in the newest 20 sessions, oldest on the left, from 0 % (bottom) to 100 % (top)</source>
        <translation>Andel rätta svar i procent under de 20 senaste omgångarna, den äldsta till vänster, från 0&#xa0;% (nederst) till 100&#xa0;% (överst)</translation>
    </message>
    <message>
        <source>Level 1: one-digit sums</source>
        <translation>Nivå 1: uppgifter med ensiffriga tal</translation>
    </message>
    <message>
        <source>Level 2: two-digit sums</source>
        <translation>Nivå 2: uppgifter med tvåsiffriga tal</translation>
    </message>
    <message>
        <source>Level 3: three-digit sums</source>
        <translation>Nivå 3: uppgifter med tresiffriga tal</translation>
    </message>
    <message>
        <source>Level 4: sums between two numbers the pupil chooses</source>
        <translation>Nivå 4: uppgifter mellan två tal som eleven väljer</translation>
    </message>
    <message>
        <source>%1 (?)</source>
        <extracomment>A stored date that could be day/month or month/day: shown as stored.</extracomment>
        <translation>%1 (?)</translation>
    </message>
    <message numerus="yes">
        <source>%n session(s), file damaged</source>
        <translation>
            <numerusform>%n omgång, filen skadad</numerusform>
            <numerusform>%n omgångar, filen skadad</numerusform>
        </translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A history file with nothing in it.</extracomment>
        <translation>tom</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No history file: the pupil has no sessions at this level.</extracomment>
        <translation>ingen</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>oläslig</translation>
    </message>
    <message>
        <source>bad name</source>
        <translation>ogiltigt filnamn</translation>
    </message>
    <message>
        <source>%1, %2 s</source>
        <extracomment>The best session: its percent, then its average seconds per sum.</extracomment>
        <translation>%1, %2 s</translation>
    </message>
    <message>
        <source>no session yet</source>
        <translation>ingen omgång än</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of this history file could not be read</source>
        <translation>
            <numerusform>%n rad i den här resultatfilen kunde inte läsas</numerusform>
            <numerusform>%n rader i den här resultatfilen kunde inte läsas</numerusform>
        </translation>
    </message>
    <message>
        <source>This date could be read as day/month or as month/day; it is shown as stored.</source>
        <translation>Datumet kan läsas som dag/månad eller månad/dag; det visas som det sparades.</translation>
    </message>
    <message>
        <source>The pupil&apos;s class: the name of its data folder</source>
        <translation>Elevens klass: namnet på elevens datamapp</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klass</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Elev</translation>
    </message>
    <message>
        <source>The day of the pupil&apos;s newest session, any level</source>
        <translation>Dagen för elevens senaste omgång, på alla nivåer</translation>
    </message>
    <message>
        <source>Last session</source>
        <translation>Senaste omgång</translation>
    </message>
    <message>
        <source>Sessions played in the last 7 days, all levels together</source>
        <translation>Omgångar spelade de senaste 7 dagarna, alla nivåer tillsammans</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Senaste 7 dagarna</translation>
    </message>
    <message>
        <source>Level %1
%2</source>
        <translation>Nivå %1
%2</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Sida %1</translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <translation>Utskriven %1</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Mapp: %1</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (fortsättning)</translation>
    </message>
    <message>
        <source>Not played at this level yet: %1</source>
        <translation>Har inte spelat på den här nivån än: %1</translation>
    </message>
    <message>
        <source>No pupil to show.</source>
        <translation>Ingen elev att visa.</translation>
    </message>
    <message>
        <source>No pupil shown has played a session yet.</source>
        <translation>Ingen av de visade eleverna har spelat någon omgång än.</translation>
    </message>
    <message>
        <source>Last session: %1. Sessions in the last 7 days: %2.</source>
        <translation>Senaste omgång: %1. Omgångar de senaste 7 dagarna: %2.</translation>
    </message>
    <message>
        <source>Average of the last 5</source>
        <translation>Genomsnitt av de 5 senaste</translation>
    </message>
    <message>
        <source>First counted session</source>
        <translation>Första räknade omgången</translation>
    </message>
    <message>
        <source>%1 - Class report</source>
        <translation>%1 – Klassöversikt</translation>
    </message>
    <message>
        <source>&amp;Add pupils…</source>
        <translation>&amp;Lägg till elever…</translation>
    </message>
    <message>
        <source>Adds every name of a class list to the pupils: a text file with one name a line, or a CSV file with a name column</source>
        <translation>Lägger till varje namn i en klasslista bland eleverna: en textfil med ett namn per rad, eller en CSV-fil med en kolumn name</translation>
    </message>
    <message>
        <source>For&amp;get pupil…</source>
        <translation>&amp;Glöm elev…</translation>
    </message>
    <message>
        <source>Removes the chosen pupil and all of the pupil&apos;s files from the folder, after asking</source>
        <translation>Tar bort den valda eleven och alla elevens filer från mappen, efter en fråga</translation>
    </message>
    <message>
        <source>&amp;Filter by name:</source>
        <translation>&amp;Filtrera på namn:</translation>
    </message>
    <message>
        <source>&amp;Only sessions from</source>
        <translation>&amp;Bara omgångar från</translation>
    </message>
    <message>
        <source>to</source>
        <translation>till</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Exportera CSV…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Skriv ut…</translation>
    </message>
    <message>
        <source>Print p&amp;upil…</source>
        <translation>Skriv ut ele&amp;v…</translation>
    </message>
    <message>
        <source>&amp;Sums…</source>
        <translation>&amp;Uppgifter…</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>Läs &amp;in igen</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Klassöversikt</translation>
    </message>
    <message>
        <source>Best: percent of right answers and average seconds per sum. Last 5: the average of the last 5 sessions. Trend: the newest 20 sessions, 0 to 100 %.</source>
        <translation>Bäst: andel rätta svar i procent och genomsnittligt antal sekunder per uppgift. Senaste 5: genomsnittet av de 5 senaste omgångarna. Trend: de 20 senaste omgångarna, 0 till 100&#xa0;%.</translation>
    </message>
    <message>
        <source>Add pupils from a class list</source>
        <translation>Lägg till elever från en klasslista</translation>
    </message>
    <message>
        <source>Class lists (*.txt *.csv);;All files (*)</source>
        <translation>Klasslistor (*.txt *.csv);;Alla filer (*)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A class&apos;s name and why its folder could not be read.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The class report could not be read: %1.</source>
        <translation>Klassöversikten kunde inte läsas: %1.</translation>
    </message>
    <message>
        <source>Folders: %1</source>
        <translation>Mappar: %1</translation>
    </message>
    <message>
        <source>None of these folders holds a pupil yet: no one has played there, or they are not the folders the drill uses.</source>
        <translation>Ingen av de här mapparna innehåller någon elev än: ingen har spelat där, eller så är det inte mapparna som programmet använder.</translation>
    </message>
    <message>
        <source>This folder holds no pupil yet: no one has played here, or it is not the folder the drill uses.</source>
        <translation>Den här mappen innehåller ingen elev än: ingen har spelat här, eller så är det inte mappen som programmet använder.</translation>
    </message>
    <message>
        <source>No pupil&apos;s name matches the filter.</source>
        <translation>Inget namn passar filtret.</translation>
    </message>
    <message>
        <source>Sessions from %1 to %2</source>
        <translation>Omgångar från %1 till %2</translation>
    </message>
    <message>
        <source>Names with &quot;%1&quot;</source>
        <translation>Namn med ”%1”</translation>
    </message>
    <message>
        <source>Sorted by %1, lowest first</source>
        <translation>Sorterat efter %1, lägst först</translation>
    </message>
    <message>
        <source>Sorted by %1, highest first</source>
        <translation>Sorterat efter %1, högst först</translation>
    </message>
    <message>
        <source>The report could not be saved as %1: %2.</source>
        <translation>Översikten kunde inte sparas som %1: %2.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A pupil&apos;s name and class on the printed report of several classes.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Översikten kunde inte skrivas ut.</translation>
    </message>
    <message>
        <source>Choose a pupil in the table first.</source>
        <translation>Välj först en elev i tabellen.</translation>
    </message>
    <message>
        <source>There is no history of %1 at level %2 to show.</source>
        <translation>Det finns inga resultat för %1 på nivå %2 att visa.</translation>
    </message>
    <message>
        <source>%1 - %2, %3</source>
        <extracomment>The title of a pupil&apos;s graph window: the program, the pupil, the level.</extracomment>
        <translation>%1 – %2, %3</translation>
    </message>
    <message>
        <source>The graph could not be printed.</source>
        <translation>Diagrammet kunde inte skrivas ut.</translation>
    </message>
    <message>
        <source>Add the pupils to which class? (%1)</source>
        <translation>Vilken klass ska eleverna läggas till i? (%1)</translation>
    </message>
    <message>
        <source>There is no class called &quot;%1&quot; in this report.</source>
        <translation>Det finns ingen klass som heter ”%1” i den här översikten.</translation>
    </message>
    <message numerus="yes">
        <source>%n pupil(s) added.</source>
        <translation>
            <numerusform>%n elev tillagd.</numerusform>
            <numerusform>%n elever tillagda.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>Inte tillagda:</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more line(s).</source>
        <translation>
            <numerusform>… och %n rad till.</numerusform>
            <numerusform>… och %n rader till.</numerusform>
        </translation>
    </message>
    <message>
        <source>Forget %1 of class %2 for good?</source>
        <translation>Glömma %1 i klass %2 för gott?</translation>
    </message>
    <message>
        <source>Forget %1 for good?</source>
        <translation>Glömma %1 för gott?</translation>
    </message>
    <message>
        <source>This removes %1 from the list of pupils and deletes the pupil&apos;s histories and answer records of every level, the pupil&apos;s rows in the top three lists and any result kept for later. It cannot be undone.</source>
        <translation>Det här tar bort %1 från listan med elever och raderar elevens resultat och svar på alla nivåer, elevens rader bland de tre bästa och alla kvarhållna resultat. Det går inte att ångra.</translation>
    </message>
</context>
</TS>
