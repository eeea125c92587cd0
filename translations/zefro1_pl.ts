<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Answers</name>
    <message>
        <source>The record of sums in &quot;%1&quot; is not one of the program&apos;s files (%2). It was left as it is, without these answers.</source>
        <translation>Plik z zadaniami „%1” nie jest plikiem programu (%2). Pozostawiono go bez zmian, bez tych odpowiedzi.</translation>
    </message>
    <message>
        <source>another format</source>
        <translation>inny format</translation>
    </message>
</context>
<context>
    <name>Certificate</name>
    <message>
        <source>TOTAL TIME ELAPSED : %1</source>
        <translation>CZAS RAZEM: %1</translation>
    </message>
    <message>
        <source>TOTAL NUMBER OF QUESTION : %1</source>
        <translation>LICZBA ZADAŃ: %1</translation>
    </message>
    <message>
        <source>TODAY&apos;S DATE : %1</source>
        <translation>DATA: %1</translation>
    </message>
    <message>
        <source>%1 LEVEL %2</source>
        <extracomment>The certificate&apos;s top line: the program&apos;s title, then the level.</extracomment>
        <translation>%1 POZIOM %2</translation>
    </message>
    <message>
        <source>%1 LEVEL %2 PRACTICE</source>
        <extracomment>The certificate&apos;s top line after a practice round of the pupil&apos;s own sums: the program&apos;s title, then the level.</extracomment>
        <translation>%1 POZIOM %2 TRENING</translation>
    </message>
    <message>
        <source>PLEASE ENTER YOUR NAME FOR THE CERTIFICATE</source>
        <translation>WPISZ SWOJE IMIĘ NA DYPLOM</translation>
    </message>
    <message>
        <source>ENTER YOUR NAME</source>
        <translation>TWOJE IMIĘ</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>Nie udało się wydrukować okna.</translation>
    </message>
    <message>
        <source>YOU MADE %1, YOUR GRADE IS:</source>
        <translation>MASZ %1 DOBRZE, TWOJA OCENA:</translation>
    </message>
</context>
<context>
    <name>ClassReport</name>
    <message>
        <source>the data folder %1 cannot be read</source>
        <translation>nie można odczytać folderu danych %1</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>nie można odczytać %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Drill</name>
    <message>
        <source>Scored %1 over %2</source>
        <translation>Punkty: %1 z %2</translation>
    </message>
    <message>
        <source>%1 OF %2</source>
        <extracomment>The progress line of the drill: question 3 OF 20.</extracomment>
        <translation>%1 Z %2</translation>
    </message>
    <message>
        <source>Please enter the total number of questions that you want to do, from 1 to 50.</source>
        <translation>Ile zadań chcesz rozwiązać? Wpisz liczbę od 1 do 50.</translation>
    </message>
    <message>
        <source>Please enter the upper bound number, from -999 to 999.</source>
        <translation>Wpisz największą liczbę, od -999 do 999.</translation>
    </message>
    <message>
        <source>Please enter the lower bound number, from -999 to 999 and must be smaller than %1.</source>
        <translation>Wpisz najmniejszą liczbę, od -999 do 999. Musi być mniejsza niż %1.</translation>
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
        <translation>Plik pomocy zef1.HLP pozostawiono bez zmian (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is a symbolic link, which the program does not follow</source>
        <translation>„%1” w folderze danych jest dowiązaniem symbolicznym, za którym program nie podąża</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is a folder, not a file</source>
        <translation>„%1” w folderze danych jest folderem, a nie plikiem</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is not an ordinary file</source>
        <translation>„%1” w folderze danych nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>this account has used all the room it may have on the disk</source>
        <translation>to konto zajęło już całe miejsce, jakie może mieć na dysku</translation>
    </message>
    <message>
        <source>the data folder is on a read-only disk</source>
        <translation>folder danych jest na dysku tylko do odczytu</translation>
    </message>
    <message>
        <source>this account may not write in the data folder</source>
        <translation>to konto nie może zapisywać w folderze danych</translation>
    </message>
    <message>
        <source>this account may not read it</source>
        <translation>to konto nie może go odczytać</translation>
    </message>
    <message>
        <source>the disk failed while writing</source>
        <translation>dysk zawiódł podczas zapisu</translation>
    </message>
    <message>
        <source>the disk failed while reading</source>
        <translation>dysk zawiódł podczas odczytu</translation>
    </message>
    <message>
        <source>the file name is too long for the disk</source>
        <translation>nazwa pliku jest za długa dla dysku</translation>
    </message>
    <message>
        <source>the data folder is missing</source>
        <translation>brakuje folderu danych</translation>
    </message>
    <message>
        <source>a file stands where the data folder should be</source>
        <translation>tam, gdzie powinien być folder danych, jest plik</translation>
    </message>
    <message>
        <source>the system is short of resources</source>
        <translation>systemowi brakuje zasobów</translation>
    </message>
    <message>
        <source>the system reported error number %1</source>
        <translation>system zgłosił błąd numer %1</translation>
    </message>
    <message>
        <source>the disk has no room for another file</source>
        <translation>na dysku nie ma miejsca na kolejny plik</translation>
    </message>
    <message>
        <source>a line of it is longer than %1 bytes</source>
        <translation>jeden z jego wierszy jest dłuższy niż %1 bajtów</translation>
    </message>
    <message>
        <source>it has more than %1 lines</source>
        <translation>ma więcej niż %1 wierszy</translation>
    </message>
    <message>
        <source>no data folder</source>
        <translation>brak folderu danych</translation>
    </message>
    <message>
        <source>%1, more than any file of this program holds</source>
        <extracomment>%1: why the file is too large, e.g. &quot;it is larger than 4 MB&quot;.</extracomment>
        <translation>%1, więcej niż mieści jakikolwiek plik tego programu</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>jest większy niż %1 MB</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>brak nazwy pliku</translation>
    </message>
    <message>
        <source>another copy of the program kept the data folder busy</source>
        <translation>inna kopia programu zajmowała folder danych</translation>
    </message>
</context>
<context>
    <name>KeptResults</name>
    <message>
        <source>A session kept for later in &quot;%1&quot; could not be read (%2). It was left as it was.</source>
        <translation>Nie udało się odczytać rundy zachowanej na później w „%1” (%2). Pozostawiono ją bez zmian.</translation>
    </message>
    <message>
        <source>A session kept for later in &quot;%1&quot; is damaged and was not saved. It could not be put aside (%2).</source>
        <translation>Runda zachowana na później w „%1” jest uszkodzona i nie została zapisana. Nie udało się jej odłożyć na bok (%2).</translation>
    </message>
    <message>
        <source>A session kept for later in &quot;%1&quot; is damaged and was not saved. It was put aside as &quot;%2&quot;.</source>
        <translation>Runda zachowana na później w „%1” jest uszkodzona i nie została zapisana. Odłożono ją na bok jako „%2”.</translation>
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
        <translation>nie udało się odczytać %1 (%2)</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>nie ma takiego pliku</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>to nie jest plik</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>jest za duży</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1: a line number, %2: why the line was skipped.</extracomment>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>an empty line, skipped</source>
        <translation>pusty wiersz, pominięty</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not added: %2</source>
        <extracomment>%1: the name, %2: why it cannot be added.</extracomment>
        <translation>nie dodano „%1”: %2</translation>
    </message>
    <message>
        <source>added &quot;%1&quot;</source>
        <extracomment>%1: the name.</extracomment>
        <translation>dodano „%1”</translation>
    </message>
    <message>
        <source>the user list could not be saved (%1); nothing was added</source>
        <extracomment>%1: why.</extracomment>
        <translation>nie udało się zapisać listy imion (%1); nic nie dodano</translation>
    </message>
    <message>
        <source>the user list could not be read (%1); nothing was changed</source>
        <extracomment>%1: why.</extracomment>
        <translation>nie udało się odczytać listy imion (%1); nic nie zmieniono</translation>
    </message>
    <message>
        <source>the user list would grow past what the program reads (%1 pupils); nothing was added</source>
        <extracomment>%1: the most pupils a list can hold.</extracomment>
        <translation>lista imion przekroczyłaby to, co program potrafi odczytać (%1 dzieci); nic nie dodano</translation>
    </message>
    <message>
        <source>the file holds no names</source>
        <translation>plik nie zawiera żadnego imienia</translation>
    </message>
    <message>
        <source>the data folder could not be locked (%1); nothing was changed</source>
        <extracomment>%1: why.</extracomment>
        <translation>nie udało się zablokować folderu danych (%1); nic nie zmieniono</translation>
    </message>
    <message>
        <source>there is no pupil called &quot;%1&quot; in the data folder</source>
        <extracomment>%1: the name.</extracomment>
        <translation>w folderze danych nie ma dziecka o imieniu „%1”</translation>
    </message>
    <message>
        <source>more than one pupil is called &quot;%1&quot;; the user list cannot tell them apart</source>
        <extracomment>%1: the name.</extracomment>
        <translation>więcej niż jedno dziecko ma imię „%1”; lista imion nie potrafi ich rozróżnić</translation>
    </message>
    <message>
        <source>the user list names the files of &quot;%1&quot; in a way that cannot be used safely</source>
        <extracomment>%1: the name.</extracomment>
        <translation>lista imion nazywa pliki „%1” w sposób, którego nie da się bezpiecznie użyć</translation>
    </message>
    <message>
        <source>%1 could not be changed (%2); the pupil is not wholly forgotten: run the command again</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>nie udało się zmienić %1 (%2); dziecko nie zostało całkiem usunięte: uruchom polecenie jeszcze raz</translation>
    </message>
    <message>
        <source>forgot &quot;%1&quot; and every file of the pupil&apos;s</source>
        <extracomment>%1: the name.</extracomment>
        <translation>usunięto „%1” i wszystkie pliki tego dziecka</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); nothing was written</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>nie udało się odczytać %1 (%2); nic nie zapisano</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <extracomment>%1: the record&apos;s file, %2: why.</extracomment>
        <translation>nie udało się zapisać %1 (%2)</translation>
    </message>
    <message>
        <source>wrote the record of &quot;%1&quot; to %2</source>
        <extracomment>%1: the name, %2: the record&apos;s file.</extracomment>
        <translation>zapisano dane „%1” do %2</translation>
    </message>
    <message>
        <source>there is already a pupil called &quot;%1&quot; in the data folder; give another name with --as NAME</source>
        <extracomment>%1: the name.</extracomment>
        <translation>w folderze danych jest już dziecko o imieniu „%1”; podaj inne imię przez --as NAME</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the name of a pupil: %2</source>
        <extracomment>%1: the name, %2: why.</extracomment>
        <translation>„%1” nie może być imieniem dziecka: %2</translation>
    </message>
    <message>
        <source>%1 could not be written (%2); nothing was imported</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>nie udało się zapisać %1 (%2); nic nie zaimportowano</translation>
    </message>
    <message>
        <source>imported &quot;%1&quot;</source>
        <extracomment>%1: the name.</extracomment>
        <translation>zaimportowano „%1”</translation>
    </message>
    <message>
        <source>the file is not a pupil&apos;s record of this program</source>
        <translation>plik nie zawiera danych dziecka z tego programu</translation>
    </message>
    <message>
        <source>a part of it is too large to be the program&apos;s</source>
        <translation>jakaś jego część jest za duża, by pochodzić z tego programu</translation>
    </message>
    <message>
        <source>it ends before its last part</source>
        <translation>kończy się przed swoją ostatnią częścią</translation>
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
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 could not be read (%2); its settings are not used.</source>
        <extracomment>%1: a settings file, %2: why.</extracomment>
        <translation>Nie udało się odczytać %1 (%2); jego ustawienia nie są używane.</translation>
    </message>
    <message>
        <source>%1 is not a settings file the program can read; its settings are not used.</source>
        <extracomment>%1: a settings file.</extracomment>
        <translation>%1 nie jest plikiem ustawień, który program potrafi odczytać; jego ustawienia nie są używane.</translation>
    </message>
    <message>
        <source>%1: there is no setting called &quot;%2&quot;; it is ignored.</source>
        <extracomment>%1: a settings file, %2: the name of a setting as written there.</extracomment>
        <translation>%1: nie ma ustawienia o nazwie „%2”; zostaje pominięte.</translation>
    </message>
    <message>
        <source>%1: %2 cannot be &quot;%3&quot; (it takes %4); this value is ignored.</source>
        <extracomment>%1: a settings file or an environment variable, %2: the setting, %3: its value, %4: what it takes.</extracomment>
        <translation>%1: %2 nie może mieć wartości „%3” (dozwolone: %4); ta wartość zostaje pominięta.</translation>
    </message>
    <message>
        <source>%1: Locked is read from the system&apos;s settings file only; it is ignored here.</source>
        <extracomment>%1: the user&apos;s settings file.</extracomment>
        <translation>%1: Locked jest odczytywane tylko z systemowego pliku ustawień; tutaj zostaje pominięte.</translation>
    </message>
    <message>
        <source>%1: %2 is locked by %3; this value is ignored.</source>
        <extracomment>%1: a settings file or an environment variable, %2: the setting, %3: the system&apos;s settings file.</extracomment>
        <translation>%1: %2 jest zablokowane przez %3; ta wartość zostaje pominięta.</translation>
    </message>
    <message>
        <source>%1: ScanPickKey and ScanStepKey cannot be the same key; both keep their defaults.</source>
        <extracomment>%1: a settings file.</extracomment>
        <translation>%1: ScanPickKey i ScanStepKey nie mogą być tym samym klawiszem; oba zachowują wartości domyślne.</translation>
    </message>
    <message>
        <source>it is too large to be a settings file</source>
        <translation>jest za duży na plik ustawień</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>to nie jest plik</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>brak uprawnień</translation>
    </message>
    <message>
        <source>a folder&apos;s full path</source>
        <translation>pełna ścieżka folderu</translation>
    </message>
    <message>
        <source>locale, western or arabic-indic</source>
        <translation>locale, western lub arabic-indic</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>on lub off</translation>
    </message>
    <message>
        <source>off, one or two</source>
        <translation>off, one lub two</translation>
    </message>
    <message>
        <source>a number of seconds from 0.5 to 5</source>
        <translation>liczba sekund od 0.5 do 5</translation>
    </message>
    <message>
        <source>a key such as Space, Return, A or F5</source>
        <translation>klawisz, na przykład Space, Return, A lub F5</translation>
    </message>
    <message>
        <source>1, 1.25, 1.5 or 2</source>
        <translation>1, 1.25, 1.5 lub 2</translation>
    </message>
    <message>
        <source>1, 1.5, 2 or 3</source>
        <translation>1, 1.5, 2 lub 3</translation>
    </message>
    <message>
        <source>names of settings, separated by commas</source>
        <translation>nazwy ustawień oddzielone przecinkami</translation>
    </message>
    <message>
        <source>default</source>
        <extracomment>How --settings names where a value came from.</extracomment>
        <translation>wartość domyślna</translation>
    </message>
    <message>
        <source>system file %1</source>
        <extracomment>%1: the file.</extracomment>
        <translation>plik systemowy %1</translation>
    </message>
    <message>
        <source>user file %1</source>
        <extracomment>%1: the file.</extracomment>
        <translation>plik użytkownika %1</translation>
    </message>
    <message>
        <source>environment %1</source>
        <extracomment>%1: the variable.</extracomment>
        <translation>zmienna środowiska %1</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>zablokowane</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Do you want to turn the sound on?</source>
        <translation>Czy włączyć dźwięk?</translation>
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
        <translation>%1 równa się %2</translation>
    </message>
    <message>
        <source>right</source>
        <translation>dobrze</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>źle</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>wynik</translation>
    </message>
    <message>
        <source>Welcome to %1</source>
        <translation>Witaj w programie %1</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Dzieci</translation>
    </message>
    <message>
        <source>Current pupil</source>
        <translation>Teraz gra</translation>
    </message>
    <message>
        <source>Current pupil: %1</source>
        <translation>Teraz gra: %1</translation>
    </message>
    <message>
        <source>Press to show the list of pupils</source>
        <translation>Naciśnij, aby zobaczyć listę imion</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Tematy</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Temat pomocy</translation>
    </message>
</context>
<context>
    <name>SumsTable</name>
    <message>
        <source>new, not asked yet</source>
        <translation>nowe, jeszcze nie zadane</translation>
    </message>
    <message>
        <source>new, asked once</source>
        <translation>nowe, zadane raz</translation>
    </message>
    <message>
        <source>new, asked twice</source>
        <translation>nowe, zadane dwa razy</translation>
    </message>
    <message>
        <source>practise, %1 of the last %2 wrong</source>
        <extracomment>A sum&apos;s state for a screen reader: &quot;practise, 2 of the last 3 wrong&quot;.</extracomment>
        <translation>do treningu, %1 z ostatnich %2 źle</translation>
    </message>
    <message>
        <source>known, the last 3 right</source>
        <translation>opanowane, ostatnie 3 dobrze</translation>
    </message>
    <message>
        <source>fluent, the last 3 right and quick</source>
        <translation>biegle, ostatnie 3 dobrze i szybko</translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>A sum not asked often enough yet to say.</extracomment>
        <translation>nowe</translation>
    </message>
    <message>
        <source>practise</source>
        <extracomment>A sum the pupil still gets wrong: to practise.</extracomment>
        <translation>do treningu</translation>
    </message>
    <message>
        <source>known</source>
        <translation>opanowane</translation>
    </message>
    <message>
        <source>fluent</source>
        <extracomment>Known and answered quickly.</extracomment>
        <translation>biegle</translation>
    </message>
    <message>
        <source>no carry</source>
        <translation>bez przeniesienia</translation>
    </message>
    <message>
        <source>a carry into the tens</source>
        <translation>przeniesienie do dziesiątek</translation>
    </message>
    <message>
        <source>a carry into the hundreds</source>
        <translation>przeniesienie do setek</translation>
    </message>
    <message>
        <source>two carries</source>
        <translation>dwa przeniesienia</translation>
    </message>
    <message>
        <source>a number below zero</source>
        <translation>liczba poniżej zera</translation>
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
        <translation>Umiesz %1 z %2 zadań.</translation>
    </message>
    <message>
        <source>You know %1 of %2 kinds of sum.</source>
        <translation>Umiesz %1 z %2 rodzajów zadań.</translation>
    </message>
    <message>
        <source>Practise: %1.</source>
        <translation>Do treningu: %1.</translation>
    </message>
    <message>
        <source>Play a session and the table fills in.</source>
        <translation>Zagraj rundę, a tabela się wypełni.</translation>
    </message>
    <message>
        <source>off by a little: %1 of %2 wrong choices</source>
        <extracomment>Kinds of wrong choice: &quot;off by one or two: 7 of 9 wrong choices&quot;.</extracomment>
        <translation>mała pomyłka: %1 z %2 błędnych odpowiedzi</translation>
    </message>
    <message>
        <source>forgets the carry: %1 of %2 wrong choices</source>
        <translation>zapomniane przeniesienie: %1 z %2 błędnych odpowiedzi</translation>
    </message>
    <message>
        <source>adds a carry too many: %1 of %2 wrong choices</source>
        <translation>przeniesienie za dużo: %1 z %2 błędnych odpowiedzi</translation>
    </message>
    <message>
        <source>a hundred off: %1 of %2 wrong choices</source>
        <translation>pomyłka o sto: %1 z %2 błędnych odpowiedzi</translation>
    </message>
</context>
<context>
    <name>TopThree</name>
    <message>
        <source>The top-three file could not be saved: %1</source>
        <translation>Nie udało się zapisać najlepszej trójki: %1</translation>
    </message>
    <message>
        <source>The top three of level %1 could not be read (%2). It was left as it was.</source>
        <translation>Nie udało się odczytać najlepszej trójki poziomu %1 (%2). Plik pozostawiono bez zmian.</translation>
    </message>
    <message>
        <source>TOP THREE USERS LEVEL #%1</source>
        <translation>NAJLEPSZA TRÓJKA POZIOM %1</translation>
    </message>
    <message>
        <source>%1, %2%, %3 second(s), DATE: %4</source>
        <extracomment>A row of the top three on the start form: name, percent, seconds, date.</extracomment>
        <translation>%1, %2%, %3 sekundy, DATA: %4</translation>
    </message>
</context>
<context>
    <name>Users</name>
    <message>
        <source> Are you a new user? If so, please enter your full name.</source>
        <translation> Jesteś tu pierwszy raz? Wpisz swoje imię i nazwisko.</translation>
    </message>
    <message>
        <source>Is the name on the name bar and the one that highlighted on the users list the same and you want to delete this user?</source>
        <translation>Czy imię na pasku imienia jest takie samo jak imię zaznaczone na liście i chcesz usunąć to imię?</translation>
    </message>
    <message>
        <source>The name is displaying on name bar must be the same with the one is highlighted from users list!</source>
        <translation>Imię na pasku imienia musi być takie samo jak imię zaznaczone na liście!</translation>
    </message>
    <message>
        <source>A name cannot contain a comma. Please enter the name again.</source>
        <translation>Imię nie może zawierać przecinka. Wpisz imię jeszcze raz.</translation>
    </message>
    <message>
        <source>A name cannot contain a line break, a tab or another control character. Please enter the name again.</source>
        <translation>Imię nie może zawierać podziału wiersza, tabulatora ani innego znaku sterującego. Wpisz imię jeszcze raz.</translation>
    </message>
    <message>
        <source>A name cannot begin with a double quote (&quot;). Please enter the name again.</source>
        <translation>Imię nie może zaczynać się od cudzysłowu (&quot;). Wpisz imię jeszcze raz.</translation>
    </message>
    <message>
        <source>A name cannot be longer than %1 characters. Please enter the name again.</source>
        <translation>Imię nie może mieć więcej niż %1 znaków. Wpisz imię jeszcze raz.</translation>
    </message>
    <message>
        <source>A name cannot be made of blanks only. Please enter the name again.</source>
        <translation>Imię nie może składać się z samych spacji. Wpisz imię jeszcze raz.</translation>
    </message>
    <message>
        <source>There is already a user called &quot;%1&quot;. Please enter a different name, for example with your surname.</source>
        <translation>Imię „%1” już jest na liście. Wpisz inne imię, na przykład razem z nazwiskiem.</translation>
    </message>
    <message>
        <source>The user list names the history files of &quot;%1&quot; in a way that cannot be used safely, so this user&apos;s progress is not read, saved or deleted. Adding the user again gives new, safe history files.</source>
        <translation>Lista imion nazywa pliki historii „%1” w sposób, którego nie da się bezpiecznie użyć, więc te wyniki nie są ani odczytywane, ani zapisywane, ani usuwane. Po ponownym dodaniu imienia powstaną nowe, bezpieczne pliki historii.</translation>
    </message>
    <message>
        <source>No user is chosen, so this session is not kept in a history file.</source>
        <translation>Nie wybrano imienia, więc ta runda nie zostanie zapisana.</translation>
    </message>
    <message>
        <source>The user list could not be saved (%1). It was left as it was.</source>
        <translation>Nie udało się zapisać listy imion (%1). Pozostawiono ją bez zmian.</translation>
    </message>
    <message>
        <source>The user list could not be read (%1). It was left as it was.</source>
        <translation>Nie udało się odczytać listy imion (%1). Pozostawiono ją bez zmian.</translation>
    </message>
    <message>
        <source>The history file of &quot;%1&quot; could not be saved (%2). It was left as it was.</source>
        <translation>Nie udało się zapisać pliku historii „%1” (%2). Pozostawiono go bez zmian.</translation>
    </message>
    <message>
        <source>The history file of &quot;%1&quot; could not be read (%2). It was left as it was.</source>
        <translation>Nie udało się odczytać pliku historii „%1” (%2). Pozostawiono go bez zmian.</translation>
    </message>
    <message>
        <source>The session of &quot;%1&quot; could not be saved yet (%2). It is kept and will be saved later.</source>
        <translation>Nie udało się jeszcze zapisać rundy „%1” (%2). Jest zachowana i zostanie zapisana później.</translation>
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
        <translation>Użycie: zefro1 [--help | --version | --settings | --report [--csv] [DIR...]
               | --add-pupils FILE | --forget NAME | --export-pupil NAME FILE
               | --import-pupil FILE [--as NAME]]
ZEFRO #1, ćwiczenia z dodawania dla dzieci. Bez argumentów uruchamia ćwiczenia.

  --report        raport klasy: wszystkie dzieci z folderu danych, poziom po
                  poziomie, we własnym oknie (sortowanie, filtr, druk, eksport)
  --report --csv  ten sam raport jako CSV na standardowe wyjście, bez okna;
                  przy kilku folderach DIR (jeden na klasę) najpierw klasa
  --report --csv --sums  tabela zadań klasy jako CSV: wiersz na dziecko,
                  poziom i zadanie (lub rodzaj zadania), z jednego folderu
  --settings      każde ustawienie, jego wartość i skąd pochodzi
  --add-pupils FILE  dodaje każde imię z FILE (jedno w wierszu lub kolumna name)
  --forget NAME   usuwa z folderu danych dziecko NAME, wszystkie jego pliki
                  i jego wiersze w najlepszej trójce
  --export-pupil NAME FILE  zapisuje dane dziecka NAME do FILE
  --import-pupil FILE [--as NAME]  dodaje dziecko z FILE do folderu danych

Pliki programu (dzieci, ich historie, najlepsza trójka każdego poziomu, plik
pomocy) są w folderze danych: $ZEFRO_DATA_DIR, jeśli jest ustawione, inaczej
DataFolder z ustawień, inaczej ~/.local/share/zef1/. Pliku multimediów m1.mdi
program szuka w $ZEFRO_MEDIA_DIR, potem w MediaFolder, potem w folderze danych.
Ustawienia są czytane z /etc/xdg/zefro1/zefro1.conf ($XDG_CONFIG_DIRS), potem
z ~/.config/zefro1/zefro1.conf ($XDG_CONFIG_HOME); plik systemowy może
blokować klucze. Kilkoro dzieci lub kilka komputerów może używać jednego
wspólnego folderu: wystarczy DataFolder lub ZEFRO_DATA_DIR.
</translation>
    </message>
    <message>
        <source>zefro1: another copy of the program is saving in the data folder; waiting for it (at most %1 s)
</source>
        <translation>zefro1: inna kopia programu zapisuje właśnie w folderze danych; czekam na nią (najwyżej %1 s)
</translation>
    </message>
</context>
<context>
    <name>zefro::AboutBox</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
</context>
<context>
    <name>zefro::CertificateForm</name>
    <message>
        <source>NEXT</source>
        <translation>DALEJ</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>DRUKUJ</translation>
    </message>
    <message>
        <source>YOU MADE 00.00%, YOUR GRADE IS :</source>
        <translation>MASZ 00,00% DOBRZE, TWOJA OCENA:</translation>
    </message>
    <message>
        <source>YOUR NAME WILL BE HERE</source>
        <translation>TUTAJ BĘDZIE TWOJE IMIĘ</translation>
    </message>
</context>
<context>
    <name>zefro::DrillForm</name>
    <message>
        <source>NEXT QUESTION</source>
        <translation>NASTĘPNE ZADANIE</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>CZAS</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Poziomy</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Dźwięk</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Koniec</translation>
    </message>
</context>
<context>
    <name>zefro::GraphForm</name>
    <message>
        <source>END</source>
        <translation>KONIEC</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>DRUKUJ</translation>
    </message>
</context>
<context>
    <name>zefro::HelpWindow</name>
    <message>
        <source>The program itself goes on as usual. A teacher or parent can put the help file back.</source>
        <translation>Sam program działa dalej normalnie. Nauczyciel lub rodzic może przywrócić plik pomocy.</translation>
    </message>
    <message>
        <source>◀  Back</source>
        <translation>◀  Wstecz</translation>
    </message>
    <message>
        <source>Back to the page before (Alt+Left)</source>
        <translation>Wróć do poprzedniej strony (Alt+Strzałka w lewo)</translation>
    </message>
    <message>
        <source>Forward  ▶</source>
        <translation>Dalej  ▶</translation>
    </message>
    <message>
        <source>Forward again (Alt+Right)</source>
        <translation>Znowu dalej (Alt+Strzałka w prawo)</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The help window&apos;s button that shows the list of topics.</extracomment>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>The list of all topics (F1)</source>
        <translation>Lista wszystkich tematów (F1)</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the help where it is shown inside a form, without a title bar of its own.</extracomment>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Close the help (Esc)</source>
        <translation>Zamknij pomoc (Esc)</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>%1 – pomoc</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>Pomoc jest niedostępna</translation>
    </message>
    <message>
        <source>No help file was named, so there is no help to show.</source>
        <translation>Nie podano pliku pomocy, więc nie ma pomocy do pokazania.</translation>
    </message>
    <message>
        <source>No topic is indexed under “%1” in this help file; here is its first page.</source>
        <translation>W tym pliku pomocy nie ma tematu „%1”; oto jego pierwsza strona.</translation>
    </message>
    <message>
        <source>The help file “%1” could not be opened.</source>
        <translation>Nie udało się otworzyć pliku pomocy „%1”.</translation>
    </message>
    <message>
        <source>The help file “%1” could not be read.</source>
        <translation>Nie udało się odczytać pliku pomocy „%1”.</translation>
    </message>
    <message>
        <source>The help file “%1” is empty.</source>
        <translation>Plik pomocy „%1” jest pusty.</translation>
    </message>
    <message>
        <source>The help file “%1” is not a help document that this window can show. It should be an HTML file.</source>
        <translation>Plik pomocy „%1” nie jest dokumentem pomocy, który to okno może pokazać. Powinien to być plik HTML.</translation>
    </message>
</context>
<context>
    <name>zefro::Program</name>
    <message>
        <source>WARNING !

All your previous work for level %1 will not be recorded for the final score and the elapse time will be reseted.</source>
        <translation>UWAGA!

Twoje zadania z poziomu %1 nie zostaną zapisane, a zegar zacznie liczyć od zera.</translation>
    </message>
    <message>
        <source>A drill in sums for children at school and at home.</source>
        <translation>Ćwiczenia z dodawania dla dzieci w szkole i w domu.</translation>
    </message>
    <message>
        <source>Pupils&apos; records are kept in
%1</source>
        <translation>Wyniki dzieci są zapisane w
%1</translation>
    </message>
    <message>
        <source>Are sure that you want to QUIT?</source>
        <translation>Na pewno chcesz ZAKOŃCZYĆ?</translation>
    </message>
    <message>
        <source>You have no sums to practise yet, so this round asks sums from the whole level.</source>
        <translation>Nie masz jeszcze zadań do treningu, więc w tej rundzie będą zadania z całego poziomu.</translation>
    </message>
    <message>
        <source>Do you want to run another session?</source>
        <translation>Chcesz zagrać jeszcze jedną rundę?</translation>
    </message>
    <message>
        <source>The answer record &quot;%1&quot; is not one of this program&apos;s files, so it was left as it is.</source>
        <translation>Plik odpowiedzi „%1” nie jest plikiem tego programu, więc pozostawiono go bez zmian.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The table of sums&apos; heading: the pupil, then the level&apos;s menu caption.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No pupil</source>
        <translation>Nie wybrano imienia</translation>
    </message>
    <message>
        <source>The record of sums in &quot;%1&quot; could not be read (%2). The table shows every sum as new.</source>
        <translation>Nie udało się odczytać pliku z zadaniami „%1” (%2). Tabela pokazuje każde zadanie jako nowe.</translation>
    </message>
    <message>
        <source>it is not one of the program&apos;s files</source>
        <translation>nie jest plikiem tego programu</translation>
    </message>
    <message>
        <source>%1  The period from %2 to %3</source>
        <translation>%1  Okres od %2 do %3</translation>
    </message>
    <message>
        <source>Yor highest score is %1 % with an average time of %2 second(s). LEVEL %3</source>
        <translation>Twój najlepszy wynik: %1% dobrych odpowiedzi, średnio %2 sekundy. POZIOM %3</translation>
    </message>
    <message>
        <source>No pupil is chosen: add one with the User menu</source>
        <translation>Nie wybrano imienia: dodaj je w menu Imię</translation>
    </message>
    <message>
        <source>  No sessions could be read</source>
        <translation>  Nie udało się odczytać żadnej rundy</translation>
    </message>
</context>
<context>
    <name>zefro::QtGraph</name>
    <message>
        <source>Set %1</source>
        <translation>Seria %1</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Seconds per question</source>
        <translation>Sekundy na zadanie</translation>
    </message>
    <message>
        <source>Session</source>
        <extracomment>The bottom axis of the progress graph: the sessions one after another.</extracomment>
        <translation>Runda</translation>
    </message>
</context>
<context>
    <name>zefro::StartForm</name>
    <message>
        <source>&amp;1 Problems with 1-digit numbers</source>
        <translation>&amp;1 Zadania z liczbami jednocyfrowymi</translation>
    </message>
    <message>
        <source>&amp;2 Problems with 2-digit numbers</source>
        <translation>&amp;2 Zadania z liczbami dwucyfrowymi</translation>
    </message>
    <message>
        <source>&amp;3 Problems with 3-digit numbers</source>
        <translation>&amp;3 Zadania z liczbami trzycyfrowymi</translation>
    </message>
    <message>
        <source>&amp;4 Between 2 Selected Numbers</source>
        <translation>&amp;4 Między 2 wybranymi liczbami</translation>
    </message>
    <message>
        <source>THE TOP THREE USERS</source>
        <translation>NAJLEPSZA TRÓJKA</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Poziomy</translation>
    </message>
    <message>
        <source>&amp;Practise my sums</source>
        <extracomment>At the end of the Levels menu: starts a round that asks more of the sums the pupil still gets wrong, at the level chosen.</extracomment>
        <translation>&amp;Trenuj moje zadania</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Dźwięk</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Graj</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation>&amp;Wykres</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <extracomment>The menu of the pupils: a new pupil, another pupil, the list.</extracomment>
        <translation>&amp;Imię</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Koniec</translation>
    </message>
    <message>
        <source>&amp;Table of sums</source>
        <extracomment>The pupil&apos;s table of sums: which sums are known and which to practise.</extracomment>
        <translation>&amp;Tabela zadań</translation>
    </message>
</context>
<context>
    <name>zefro::SumsTableForm</name>
    <message>
        <source>PRINT</source>
        <extracomment>The table of sums&apos; buttons.</extracomment>
        <translation>DRUKUJ</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>ZAMKNIJ</translation>
    </message>
</context>
<context>
    <name>zefro::report::ClassSumsWindow</name>
    <message>
        <source>%1 of %2 known</source>
        <extracomment>Known sums out of those asked, then the three to practise: &quot;12 of 30: 7 + 8, 6 + 9&quot;.</extracomment>
        <translation>%1 z %2 opanowanych</translation>
    </message>
    <message>
        <source>%1; practise %2</source>
        <translation>%1; do treningu: %2</translation>
    </message>
    <message>
        <source>%1 - The class&apos;s sums</source>
        <translation>%1 – zadania klasy</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Dziecko</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Poziom 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Poziom 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>Poziom 3</translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation>Poziom 4</translation>
    </message>
    <message>
        <source>Sums known and to practise, per pupil and level</source>
        <translation>Zadania opanowane i do treningu, według dziecka i poziomu</translation>
    </message>
    <message>
        <source>Level 1: how many pupils still practise each sum (row: upper number, column: lower number)</source>
        <translation>Poziom 1: u ilu dzieci każde zadanie jest jeszcze do treningu (wiersz: górna liczba, kolumna: dolna liczba)</translation>
    </message>
    <message>
        <source>The class&apos;s level 1 sums</source>
        <translation>Zadania klasy na poziomie 1</translation>
    </message>
    <message>
        <source>%1 plus %2: %3 of %4 pupils practise it</source>
        <extracomment>A cell of the class&apos;s grid for a screen reader: &quot;7 plus 8: 3 of 10 pupils practise it&quot;.</extracomment>
        <translation>%1 plus %2: do treningu u %3 z %4 dzieci</translation>
    </message>
    <message>
        <source>An empty cell: no pupil has been asked that sum yet.</source>
        <translation>Puste pole: tego zadania nie zadano jeszcze żadnemu dziecku.</translation>
    </message>
    <message>
        <source>Level %1: %2 wrong choices; off by a little %3, a carry forgotten %4, a carry added %5, a hundred off %6.</source>
        <translation>Poziom %1: %2 błędnych odpowiedzi; mała pomyłka %3, zapomniane przeniesienie %4, przeniesienie za dużo %5, pomyłka o sto %6.</translation>
    </message>
    <message>
        <source>No wrong choices recorded yet.</source>
        <translation>Nie zapisano jeszcze żadnych błędnych odpowiedzi.</translation>
    </message>
    <message>
        <source>The pupils could not be read: %1.</source>
        <translation>Nie udało się odczytać listy dzieci: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of sums could not be read and are left out.</source>
        <translation>
            <numerusform>%n plik z zadaniami jest nieczytelny i został pominięty.</numerusform>
            <numerusform>%n pliki z zadaniami są nieczytelne i zostały pominięte.</numerusform>
            <numerusform>%n plików z zadaniami jest nieczytelnych i zostało pominiętych.</numerusform>
        </translation>
    </message>
    <message>
        <source>The class&apos;s wrong choices</source>
        <translation>Błędne odpowiedzi klasy</translation>
    </message>
</context>
<context>
    <name>zefro::report::ReportWindow</name>
    <message>
        <source>Sessions</source>
        <extracomment>The five columns of each level in the class report.</extracomment>
        <translation>Rundy</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Najlepsza</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Ostatnia</translation>
    </message>
    <message>
        <source>Last 5</source>
        <translation>Ostatnie 5</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source>Sessions played at this level (the drill keeps the newest 200)</source>
        <translation>Rundy rozegrane na tym poziomie (program przechowuje 200 najnowszych)</translation>
    </message>
    <message>
        <source>The best session: percent of right answers, then the average seconds per sum</source>
        <translation>Najlepsza runda: procent dobrych odpowiedzi, potem średnia liczba sekund na zadanie</translation>
    </message>
    <message>
        <source>The newest session: percent of right answers and its day</source>
        <translation>Najnowsza runda: procent dobrych odpowiedzi i jej dzień</translation>
    </message>
    <message>
        <source>Average percent of right answers over the last 5 sessions</source>
        <translation>Średni procent dobrych odpowiedzi z ostatnich 5 rund</translation>
    </message>
    <message>
        <source>Percent of right answers in the newest 20 sessions, oldest on the left, from 0 % (bottom) to 100 % (top)</source>
        <translation>Procent dobrych odpowiedzi w 20 najnowszych rundach, najstarsza po lewej, od 0% (dół) do 100% (góra)</translation>
    </message>
    <message>
        <source>Level 1: one-digit sums</source>
        <translation>Poziom 1: zadania z liczbami jednocyfrowymi</translation>
    </message>
    <message>
        <source>Level 2: two-digit sums</source>
        <translation>Poziom 2: zadania z liczbami dwucyfrowymi</translation>
    </message>
    <message>
        <source>Level 3: three-digit sums</source>
        <translation>Poziom 3: zadania z liczbami trzycyfrowymi</translation>
    </message>
    <message>
        <source>Level 4: sums between two numbers the pupil chooses</source>
        <translation>Poziom 4: zadania między dwiema liczbami, które wybiera dziecko</translation>
    </message>
    <message>
        <source>%1 (?)</source>
        <extracomment>A stored date that could be day/month or month/day: shown as stored.</extracomment>
        <translation>%1 (?)</translation>
    </message>
    <message numerus="yes">
        <source>%n session(s), file damaged</source>
        <translation>
            <numerusform>%n runda, plik uszkodzony</numerusform>
            <numerusform>%n rundy, plik uszkodzony</numerusform>
            <numerusform>%n rund, plik uszkodzony</numerusform>
        </translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A history file with nothing in it.</extracomment>
        <translation>pusty</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No history file: the pupil has no sessions at this level.</extracomment>
        <translation>brak</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>nieczytelny</translation>
    </message>
    <message>
        <source>bad name</source>
        <translation>nieprawidłowa nazwa pliku</translation>
    </message>
    <message>
        <source>%1, %2 s</source>
        <extracomment>The best session: its percent, then its average seconds per sum.</extracomment>
        <translation>%1, %2 s</translation>
    </message>
    <message>
        <source>no session yet</source>
        <translation>jeszcze żadnej rundy</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of this history file could not be read</source>
        <translation>
            <numerusform>%n wiersz tego pliku historii jest nieczytelny</numerusform>
            <numerusform>%n wiersze tego pliku historii są nieczytelne</numerusform>
            <numerusform>%n wierszy tego pliku historii jest nieczytelnych</numerusform>
        </translation>
    </message>
    <message>
        <source>This date could be read as day/month or as month/day; it is shown as stored.</source>
        <translation>Tę datę można odczytać jako dzień/miesiąc albo jako miesiąc/dzień; jest pokazana tak, jak ją zapisano.</translation>
    </message>
    <message>
        <source>The pupil&apos;s class: the name of its data folder</source>
        <translation>Klasa dziecka: nazwa jej folderu danych</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasa</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Dziecko</translation>
    </message>
    <message>
        <source>The day of the pupil&apos;s newest session, any level</source>
        <translation>Dzień najnowszej rundy dziecka, na dowolnym poziomie</translation>
    </message>
    <message>
        <source>Last session</source>
        <translation>Ostatnia runda</translation>
    </message>
    <message>
        <source>Sessions played in the last 7 days, all levels together</source>
        <translation>Rundy z ostatnich 7 dni, wszystkie poziomy razem</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Ostatnie 7 dni</translation>
    </message>
    <message>
        <source>Level %1
%2</source>
        <translation>Poziom %1
%2</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Strona %1</translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <translation>Wydrukowano %1</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Folder: %1</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (ciąg dalszy)</translation>
    </message>
    <message>
        <source>Not played at this level yet: %1</source>
        <translation>Jeszcze bez rundy na tym poziomie: %1</translation>
    </message>
    <message>
        <source>No pupil to show.</source>
        <translation>Brak dzieci do pokazania.</translation>
    </message>
    <message>
        <source>No pupil shown has played a session yet.</source>
        <translation>Żadne z pokazanych dzieci nie zagrało jeszcze rundy.</translation>
    </message>
    <message>
        <source>Last session: %1. Sessions in the last 7 days: %2.</source>
        <translation>Ostatnia runda: %1. Rundy w ostatnich 7 dniach: %2.</translation>
    </message>
    <message>
        <source>Average of the last 5</source>
        <translation>Średnia z ostatnich 5</translation>
    </message>
    <message>
        <source>First counted session</source>
        <translation>Pierwsza liczona runda</translation>
    </message>
    <message>
        <source>%1 - Class report</source>
        <translation>%1 – raport klasy</translation>
    </message>
    <message>
        <source>&amp;Add pupils…</source>
        <translation>Dod&amp;aj dzieci…</translation>
    </message>
    <message>
        <source>Adds every name of a class list to the pupils: a text file with one name a line, or a CSV file with a name column</source>
        <translation>Dodaje każde imię z listy klasy: plik tekstowy z jednym imieniem w wierszu albo plik CSV z kolumną name</translation>
    </message>
    <message>
        <source>For&amp;get pupil…</source>
        <translation>&amp;Usuń dziecko…</translation>
    </message>
    <message>
        <source>Removes the chosen pupil and all of the pupil&apos;s files from the folder, after asking</source>
        <translation>Usuwa wybrane dziecko i wszystkie jego pliki z folderu, po potwierdzeniu</translation>
    </message>
    <message>
        <source>&amp;Filter by name:</source>
        <translation>&amp;Filtruj według imienia:</translation>
    </message>
    <message>
        <source>&amp;Only sessions from</source>
        <translation>&amp;Tylko rundy od</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Eksportuj CSV…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drukuj…</translation>
    </message>
    <message>
        <source>Print p&amp;upil…</source>
        <translation>Drukuj dzie&amp;cko…</translation>
    </message>
    <message>
        <source>&amp;Sums…</source>
        <translation>&amp;Zadania…</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Odśwież</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Raport klasy</translation>
    </message>
    <message>
        <source>Best: percent of right answers and average seconds per sum. Last 5: the average of the last 5 sessions. Trend: the newest 20 sessions, 0 to 100 %.</source>
        <translation>Najlepsza: procent dobrych odpowiedzi i średnia liczba sekund na zadanie. Ostatnie 5: średnia z ostatnich 5 rund. Trend: 20 najnowszych rund, od 0 do 100%.</translation>
    </message>
    <message>
        <source>Add pupils from a class list</source>
        <translation>Dodaj dzieci z listy klasy</translation>
    </message>
    <message>
        <source>Class lists (*.txt *.csv);;All files (*)</source>
        <translation>Listy klas (*.txt *.csv);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A class&apos;s name and why its folder could not be read.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The class report could not be read: %1.</source>
        <translation>Nie udało się odczytać raportu klasy: %1.</translation>
    </message>
    <message>
        <source>Folders: %1</source>
        <translation>Foldery: %1</translation>
    </message>
    <message>
        <source>None of these folders holds a pupil yet: no one has played there, or they are not the folders the drill uses.</source>
        <translation>Żaden z tych folderów nie zawiera jeszcze dziecka: nikt tam jeszcze nie grał albo nie są to foldery, których używa program.</translation>
    </message>
    <message>
        <source>This folder holds no pupil yet: no one has played here, or it is not the folder the drill uses.</source>
        <translation>Ten folder nie zawiera jeszcze dziecka: nikt tu jeszcze nie grał albo nie jest to folder, którego używa program.</translation>
    </message>
    <message>
        <source>No pupil&apos;s name matches the filter.</source>
        <translation>Żadne imię nie pasuje do filtra.</translation>
    </message>
    <message>
        <source>Sessions from %1 to %2</source>
        <translation>Rundy od %1 do %2</translation>
    </message>
    <message>
        <source>Names with &quot;%1&quot;</source>
        <translation>Imiona z „%1”</translation>
    </message>
    <message>
        <source>Sorted by %1, lowest first</source>
        <translation>Sortowanie: %1, rosnąco</translation>
    </message>
    <message>
        <source>Sorted by %1, highest first</source>
        <translation>Sortowanie: %1, malejąco</translation>
    </message>
    <message>
        <source>The report could not be saved as %1: %2.</source>
        <translation>Nie udało się zapisać raportu jako %1: %2.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A pupil&apos;s name and class on the printed report of several classes.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Nie udało się wydrukować raportu.</translation>
    </message>
    <message>
        <source>Choose a pupil in the table first.</source>
        <translation>Najpierw wybierz dziecko w tabeli.</translation>
    </message>
    <message>
        <source>There is no history of %1 at level %2 to show.</source>
        <translation>Na poziomie %2 nie ma jeszcze historii dla: %1.</translation>
    </message>
    <message>
        <source>%1 - %2, %3</source>
        <extracomment>The title of a pupil&apos;s graph window: the program, the pupil, the level.</extracomment>
        <translation>%1 – %2, %3</translation>
    </message>
    <message>
        <source>The graph could not be printed.</source>
        <translation>Nie udało się wydrukować wykresu.</translation>
    </message>
    <message>
        <source>Add the pupils to which class? (%1)</source>
        <translation>Do której klasy dodać dzieci? (%1)</translation>
    </message>
    <message>
        <source>There is no class called &quot;%1&quot; in this report.</source>
        <translation>W tym raporcie nie ma klasy „%1”.</translation>
    </message>
    <message numerus="yes">
        <source>%n pupil(s) added.</source>
        <translation>
            <numerusform>Dodano %n dziecko.</numerusform>
            <numerusform>Dodano %n dzieci.</numerusform>
            <numerusform>Dodano %n dzieci.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>Nie dodano:</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more line(s).</source>
        <translation>
            <numerusform>… i jeszcze %n wiersz.</numerusform>
            <numerusform>… i jeszcze %n wiersze.</numerusform>
            <numerusform>… i jeszcze %n wierszy.</numerusform>
        </translation>
    </message>
    <message>
        <source>Forget %1 of class %2 for good?</source>
        <translation>Usunąć na zawsze %1 z klasy %2?</translation>
    </message>
    <message>
        <source>Forget %1 for good?</source>
        <translation>Usunąć na zawsze %1?</translation>
    </message>
    <message>
        <source>This removes %1 from the list of pupils and deletes the pupil&apos;s histories and answer records of every level, the pupil&apos;s rows in the top three lists and any result kept for later. It cannot be undone.</source>
        <translation>To usuwa %1 z listy dzieci i kasuje historie i pliki odpowiedzi tego dziecka na wszystkich poziomach, jego wiersze w najlepszej trójce i każdy wynik zachowany na później. Tego nie można cofnąć.</translation>
    </message>
</context>
</TS>
