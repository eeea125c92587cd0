<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Answers</name>
    <message>
        <source>The record of sums in &quot;%1&quot; is not one of the program&apos;s files (%2). It was left as it is, without these answers.</source>
        <translation>Il file delle somme «%1» non è un file del programma (%2). Resta com’è, senza queste risposte.</translation>
    </message>
    <message>
        <source>another format</source>
        <translation>un altro formato</translation>
    </message>
</context>
<context>
    <name>Certificate</name>
    <message>
        <source>TOTAL TIME ELAPSED : %1</source>
        <translation>TEMPO TOTALE: %1</translation>
    </message>
    <message>
        <source>TOTAL NUMBER OF QUESTION : %1</source>
        <translation>NUMERO DI ADDIZIONI: %1</translation>
    </message>
    <message>
        <source>TODAY&apos;S DATE : %1</source>
        <translation>DATA DI OGGI: %1</translation>
    </message>
    <message>
        <source>%1 LEVEL %2</source>
        <extracomment>The certificate&apos;s top line: the program&apos;s title, then the level.</extracomment>
        <translation>%1 LIVELLO %2</translation>
    </message>
    <message>
        <source>PLEASE ENTER YOUR NAME FOR THE CERTIFICATE</source>
        <translation>SCRIVI IL TUO NOME PER L&apos;ATTESTATO</translation>
    </message>
    <message>
        <source>ENTER YOUR NAME</source>
        <translation>IL TUO NOME</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>Non è stato possibile stampare la finestra.</translation>
    </message>
    <message>
        <source>YOU MADE %1, YOUR GRADE IS:</source>
        <translation>RISPOSTE GIUSTE: %1, IL TUO VOTO È:</translation>
    </message>
    <message>
        <source>%1 LEVEL %2 PRACTICE</source>
        <extracomment>The certificate&apos;s top line after a practice round of the pupil&apos;s own sums: the program&apos;s title, then the level.</extracomment>
        <translation>%1 LIVELLO %2 RIPASSO</translation>
    </message>
</context>
<context>
    <name>ClassReport</name>
    <message>
        <source>the data folder %1 cannot be read</source>
        <translation>non si può leggere la cartella dei dati %1</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>non si può leggere %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Drill</name>
    <message>
        <source>Scored %1 over %2</source>
        <translation>Punti: %1 su %2</translation>
    </message>
    <message>
        <source>%1 OF %2</source>
        <extracomment>The progress line of the drill: question 3 OF 20.</extracomment>
        <translation>%1 DI %2</translation>
    </message>
    <message>
        <source>Please enter the total number of questions that you want to do, from 1 to 50.</source>
        <translation>Quante addizioni vuoi fare? Scrivi un numero da 1 a 50.</translation>
    </message>
    <message>
        <source>Please enter the upper bound number, from -999 to 999.</source>
        <translation>Scrivi il numero più grande, da -999 a 999.</translation>
    </message>
    <message>
        <source>Please enter the lower bound number, from -999 to 999 and must be smaller than %1.</source>
        <translation>Scrivi il numero più piccolo, da -999 a 999. Deve essere minore di %1.</translation>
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
        <source>a file stands where the data folder should be</source>
        <translation>c&apos;è un file dove dovrebbe esserci la cartella dei dati</translation>
    </message>
    <message>
        <source>this account has used all the room it may have on the disk</source>
        <translation>questo account ha già usato tutto lo spazio che può avere sul disco</translation>
    </message>
    <message>
        <source>the disk has no room for another file</source>
        <translation>sul disco non c&apos;è posto per un altro file</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>nessun nome di file</translation>
    </message>
    <message>
        <source>a line of it is longer than %1 bytes</source>
        <translation>una sua riga è più lunga di %1 byte</translation>
    </message>
    <message>
        <source>it has more than %1 lines</source>
        <translation>ha più di %1 righe</translation>
    </message>
    <message>
        <source>no data folder</source>
        <translation>nessuna cartella dei dati</translation>
    </message>
    <message>
        <source>%1, more than any file of this program holds</source>
        <extracomment>%1: why the file is too large, e.g. &quot;it is larger than 4 MB&quot;.</extracomment>
        <translation>%1, più di qualsiasi file di questo programma</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>è più grande di %1 MB</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is a symbolic link, which the program does not follow</source>
        <translation>«%1» nella cartella dei dati è un collegamento simbolico, che il programma non segue</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is a folder, not a file</source>
        <translation>«%1» nella cartella dei dati è una cartella, non un file</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is not an ordinary file</source>
        <translation>«%1» nella cartella dei dati non è un file normale</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>the data folder is on a read-only disk</source>
        <translation>la cartella dei dati è su un disco di sola lettura</translation>
    </message>
    <message>
        <source>this account may not write in the data folder</source>
        <translation>questo account non può scrivere nella cartella dei dati</translation>
    </message>
    <message>
        <source>this account may not read it</source>
        <translation>questo account non può leggerlo</translation>
    </message>
    <message>
        <source>the disk failed while writing</source>
        <translation>il disco non ha funzionato durante la scrittura</translation>
    </message>
    <message>
        <source>the disk failed while reading</source>
        <translation>il disco non ha funzionato durante la lettura</translation>
    </message>
    <message>
        <source>the file name is too long for the disk</source>
        <translation>il nome del file è troppo lungo per il disco</translation>
    </message>
    <message>
        <source>the data folder is missing</source>
        <translation>manca la cartella dei dati</translation>
    </message>
    <message>
        <source>the system is short of resources</source>
        <translation>il sistema ha poche risorse</translation>
    </message>
    <message>
        <source>the system reported error number %1</source>
        <translation>il sistema ha segnalato l&apos;errore numero %1</translation>
    </message>
    <message>
        <source>another copy of the program kept the data folder busy</source>
        <translation>un&apos;altra copia del programma teneva occupata la cartella dei dati</translation>
    </message>
    <message>
        <source>The help file zef1.HLP was left alone (%1).</source>
        <translation>Il file della guida zef1.HLP non è stato toccato (%1).</translation>
    </message>
</context>
<context>
    <name>KeptResults</name>
    <message>
        <source>A session kept for later in &quot;%1&quot; could not be read (%2). It was left as it was.</source>
        <translation>Non è stato possibile leggere una partita tenuta da parte in «%1» (%2). Il file è rimasto com&apos;era.</translation>
    </message>
    <message>
        <source>A session kept for later in &quot;%1&quot; is damaged and was not saved. It could not be put aside (%2).</source>
        <translation>Una partita tenuta da parte in «%1» è rovinata e non è stata salvata. Non è stato possibile metterla da parte (%2).</translation>
    </message>
    <message>
        <source>A session kept for later in &quot;%1&quot; is damaged and was not saved. It was put aside as &quot;%2&quot;.</source>
        <translation>Una partita tenuta da parte in «%1» è rovinata e non è stata salvata. È stata messa da parte con il nome «%2».</translation>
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
        <translation>%1 non si è potuto leggere (%2)</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>questo file non esiste</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>è troppo grande</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1: a line number, %2: why the line was skipped.</extracomment>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>an empty line, skipped</source>
        <translation>una riga vuota, saltata</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not added: %2</source>
        <extracomment>%1: the name, %2: why it cannot be added.</extracomment>
        <translation>«%1» non viene aggiunto: %2</translation>
    </message>
    <message>
        <source>added &quot;%1&quot;</source>
        <extracomment>%1: the name.</extracomment>
        <translation>«%1» aggiunto</translation>
    </message>
    <message>
        <source>the user list could not be saved (%1); nothing was added</source>
        <extracomment>%1: why.</extracomment>
        <translation>l&apos;elenco degli alunni non si è potuto salvare (%1); nessuno è stato aggiunto</translation>
    </message>
    <message>
        <source>the user list could not be read (%1); nothing was changed</source>
        <extracomment>%1: why.</extracomment>
        <translation>l&apos;elenco degli alunni non si è potuto leggere (%1); non è cambiato niente</translation>
    </message>
    <message>
        <source>the file holds no names</source>
        <translation>il file non contiene nessun nome</translation>
    </message>
    <message>
        <source>the data folder could not be locked (%1); nothing was changed</source>
        <extracomment>%1: why.</extracomment>
        <translation>la cartella dei dati non si è potuta bloccare (%1); non è cambiato niente</translation>
    </message>
    <message>
        <source>there is no pupil called &quot;%1&quot; in the data folder</source>
        <extracomment>%1: the name.</extracomment>
        <translation>non c&apos;è nessun alunno di nome «%1» nella cartella dei dati</translation>
    </message>
    <message>
        <source>more than one pupil is called &quot;%1&quot;; the user list cannot tell them apart</source>
        <extracomment>%1: the name.</extracomment>
        <translation>più di un alunno si chiama «%1»; l&apos;elenco non li può distinguere</translation>
    </message>
    <message>
        <source>the user list names the files of &quot;%1&quot; in a way that cannot be used safely</source>
        <extracomment>%1: the name.</extracomment>
        <translation>l&apos;elenco nomina i file di «%1» in un modo che non è sicuro</translation>
    </message>
    <message>
        <source>%1 could not be changed (%2); the pupil is not wholly forgotten: run the command again</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>%1 non si è potuto cambiare (%2); l&apos;alunno non è ancora del tutto tolto: eseguire di nuovo il comando</translation>
    </message>
    <message>
        <source>forgot &quot;%1&quot; and every file of the pupil&apos;s</source>
        <extracomment>%1: the name.</extracomment>
        <translation>«%1» e tutti i file dell&apos;alunno tolti</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); nothing was written</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>%1 non si è potuto leggere (%2); non è stato scritto niente</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <extracomment>%1: the record&apos;s file, %2: why.</extracomment>
        <translation>%1 non si è potuto scrivere (%2)</translation>
    </message>
    <message>
        <source>wrote the record of &quot;%1&quot; to %2</source>
        <extracomment>%1: the name, %2: the record&apos;s file.</extracomment>
        <translation>i dati di «%1» scritti in %2</translation>
    </message>
    <message>
        <source>there is already a pupil called &quot;%1&quot; in the data folder; give another name with --as NAME</source>
        <extracomment>%1: the name.</extracomment>
        <translation>c&apos;è già un alunno di nome «%1» nella cartella dei dati; dare un altro nome con --as NAME</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the name of a pupil: %2</source>
        <extracomment>%1: the name, %2: why.</extracomment>
        <translation>«%1» non può essere il nome di un alunno: %2</translation>
    </message>
    <message>
        <source>%1 could not be written (%2); nothing was imported</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>%1 non si è potuto scrivere (%2); non è stato importato niente</translation>
    </message>
    <message>
        <source>imported &quot;%1&quot;</source>
        <extracomment>%1: the name.</extracomment>
        <translation>«%1» importato</translation>
    </message>
    <message>
        <source>the file is not a pupil&apos;s record of this program</source>
        <translation>il file non contiene i dati di un alunno di questo programma</translation>
    </message>
    <message>
        <source>a part of it is too large to be the program&apos;s</source>
        <translation>una parte è troppo grande per essere del programma</translation>
    </message>
    <message>
        <source>it ends before its last part</source>
        <translation>finisce prima della sua ultima parte</translation>
    </message>
    <message>
        <source>the user list would grow past what the program reads (%1 pupils); nothing was added</source>
        <extracomment>%1: the most pupils a list can hold.</extracomment>
        <translation>l&apos;elenco degli alunni diventerebbe più lungo di quanto il programma sa leggere (%1 alunni); nessuno è stato aggiunto</translation>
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
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 could not be read (%2); its settings are not used.</source>
        <extracomment>%1: a settings file, %2: why.</extracomment>
        <translation>%1 non si è potuto leggere (%2); le sue impostazioni non vengono usate.</translation>
    </message>
    <message>
        <source>%1 is not a settings file the program can read; its settings are not used.</source>
        <extracomment>%1: a settings file.</extracomment>
        <translation>%1 non è un file di impostazioni che il programma sa leggere; le sue impostazioni non vengono usate.</translation>
    </message>
    <message>
        <source>%1: there is no setting called &quot;%2&quot;; it is ignored.</source>
        <extracomment>%1: a settings file, %2: the name of a setting as written there.</extracomment>
        <translation>%1: non esiste nessuna impostazione «%2»; viene ignorata.</translation>
    </message>
    <message>
        <source>%1: %2 cannot be &quot;%3&quot; (it takes %4); this value is ignored.</source>
        <extracomment>%1: a settings file or an environment variable, %2: the setting, %3: its value, %4: what it takes.</extracomment>
        <translation>%1: %2 non può essere «%3» (accetta %4); questo valore viene ignorato.</translation>
    </message>
    <message>
        <source>%1: Locked is read from the system&apos;s settings file only; it is ignored here.</source>
        <extracomment>%1: the user&apos;s settings file.</extracomment>
        <translation>%1: Locked si legge solo dal file di impostazioni del sistema; qui viene ignorato.</translation>
    </message>
    <message>
        <source>%1: %2 is locked by %3; this value is ignored.</source>
        <extracomment>%1: a settings file or an environment variable, %2: the setting, %3: the system&apos;s settings file.</extracomment>
        <translation>%1: %2 è bloccato da %3; questo valore viene ignorato.</translation>
    </message>
    <message>
        <source>%1: ScanPickKey and ScanStepKey cannot be the same key; both keep their defaults.</source>
        <extracomment>%1: a settings file.</extracomment>
        <translation>%1: ScanPickKey e ScanStepKey non possono essere lo stesso tasto; tutti e due tengono il valore di base.</translation>
    </message>
    <message>
        <source>it is too large to be a settings file</source>
        <translation>è troppo grande per un file di impostazioni</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permesso negato</translation>
    </message>
    <message>
        <source>a folder&apos;s full path</source>
        <translation>il percorso completo di una cartella</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>on o off</translation>
    </message>
    <message>
        <source>off, one or two</source>
        <translation>off, one o two</translation>
    </message>
    <message>
        <source>a number of seconds from 0.5 to 5</source>
        <translation>un numero di secondi da 0.5 a 5</translation>
    </message>
    <message>
        <source>a key such as Space, Return, A or F5</source>
        <translation>un tasto come Space, Return, A o F5</translation>
    </message>
    <message>
        <source>1, 1.25, 1.5 or 2</source>
        <translation>1, 1.25, 1.5 o 2</translation>
    </message>
    <message>
        <source>1, 1.5, 2 or 3</source>
        <translation>1, 1.5, 2 o 3</translation>
    </message>
    <message>
        <source>names of settings, separated by commas</source>
        <translation>nomi di impostazioni, separati da virgole</translation>
    </message>
    <message>
        <source>default</source>
        <extracomment>How --settings names where a value came from.</extracomment>
        <translation>predefinito</translation>
    </message>
    <message>
        <source>system file %1</source>
        <extracomment>%1: the file.</extracomment>
        <translation>file del sistema %1</translation>
    </message>
    <message>
        <source>user file %1</source>
        <extracomment>%1: the file.</extracomment>
        <translation>file dell&apos;utente %1</translation>
    </message>
    <message>
        <source>environment %1</source>
        <extracomment>%1: the variable.</extracomment>
        <translation>ambiente %1</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>bloccato</translation>
    </message>
    <message>
        <source>locale, western or arabic-indic</source>
        <translation>locale, western o arabic-indic</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Do you want to turn the sound on?</source>
        <translation>Vuoi accendere il suono?</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>plus</source>
        <translation>più</translation>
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
        <translation>%1 fa %2</translation>
    </message>
    <message>
        <source>right</source>
        <translation>giusto</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>sbagliato</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>risultato</translation>
    </message>
    <message>
        <source>Welcome to %1</source>
        <translation>Ti diamo il benvenuto in %1</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Nomi</translation>
    </message>
    <message>
        <source>Current pupil</source>
        <translation>Chi gioca</translation>
    </message>
    <message>
        <source>Current pupil: %1</source>
        <translation>Chi gioca: %1</translation>
    </message>
    <message>
        <source>Press to show the list of pupils</source>
        <translation>Premi per vedere l&apos;elenco dei nomi</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Argomenti</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Argomento della guida</translation>
    </message>
</context>
<context>
    <name>SumsTable</name>
    <message>
        <source>new, not asked yet</source>
        <translation>nuova, non ancora chiesta</translation>
    </message>
    <message>
        <source>new, asked once</source>
        <translation>nuova, chiesta una volta</translation>
    </message>
    <message>
        <source>new, asked twice</source>
        <translation>nuova, chiesta due volte</translation>
    </message>
    <message>
        <source>practise, %1 of the last %2 wrong</source>
        <extracomment>A sum&apos;s state for a screen reader: &quot;practise, 2 of the last 3 wrong&quot;.</extracomment>
        <translation>da esercitare, %1 delle ultime %2 sbagliate</translation>
    </message>
    <message>
        <source>known, the last 3 right</source>
        <translation>saputa, le ultime 3 giuste</translation>
    </message>
    <message>
        <source>fluent, the last 3 right and quick</source>
        <translation>veloce, le ultime 3 giuste e in fretta</translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>A sum not asked often enough yet to say.</extracomment>
        <translation>nuova</translation>
    </message>
    <message>
        <source>practise</source>
        <extracomment>A sum the pupil still gets wrong: to practise.</extracomment>
        <translation>da esercitare</translation>
    </message>
    <message>
        <source>known</source>
        <translation>saputa</translation>
    </message>
    <message>
        <source>fluent</source>
        <extracomment>Known and answered quickly.</extracomment>
        <translation>veloce</translation>
    </message>
    <message>
        <source>no carry</source>
        <translation>senza riporto</translation>
    </message>
    <message>
        <source>a carry into the tens</source>
        <translation>un riporto alle decine</translation>
    </message>
    <message>
        <source>a carry into the hundreds</source>
        <translation>un riporto alle centinaia</translation>
    </message>
    <message>
        <source>two carries</source>
        <translation>due riporti</translation>
    </message>
    <message>
        <source>a number below zero</source>
        <translation>un numero sotto zero</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <extracomment>A sum for a screen reader: &quot;7 plus 8&quot;.</extracomment>
        <translation>%1 più %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A cell of the table for a screen reader: &quot;7 plus 8: practise, 2 of the last 3 wrong&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>You know %1 of %2 sums.</source>
        <translation>Sai %1 somme su %2.</translation>
    </message>
    <message>
        <source>You know %1 of %2 kinds of sum.</source>
        <translation>Sai %1 tipi di somma su %2.</translation>
    </message>
    <message>
        <source>Practise: %1.</source>
        <translation>Da esercitare: %1.</translation>
    </message>
    <message>
        <source>Play a session and the table fills in.</source>
        <translation>Gioca una partita e la tabella si riempie.</translation>
    </message>
    <message>
        <source>off by a little: %1 of %2 wrong choices</source>
        <extracomment>Kinds of wrong choice: &quot;off by one or two: 7 of 9 wrong choices&quot;.</extracomment>
        <translation>di poco: %1 delle %2 risposte sbagliate</translation>
    </message>
    <message>
        <source>forgets the carry: %1 of %2 wrong choices</source>
        <translation>riporto dimenticato: %1 delle %2 risposte sbagliate</translation>
    </message>
    <message>
        <source>adds a carry too many: %1 of %2 wrong choices</source>
        <translation>riporto di troppo: %1 delle %2 risposte sbagliate</translation>
    </message>
    <message>
        <source>a hundred off: %1 of %2 wrong choices</source>
        <translation>cento in più o in meno: %1 delle %2 risposte sbagliate</translation>
    </message>
</context>
<context>
    <name>TopThree</name>
    <message>
        <source>The top-three file could not be saved: %1</source>
        <translation>Non è stato possibile salvare il file dei tre migliori: %1</translation>
    </message>
    <message>
        <source>TOP THREE USERS LEVEL #%1</source>
        <translation>I TRE MIGLIORI, LIVELLO %1</translation>
    </message>
    <message>
        <source>%1, %2%, %3 second(s), DATE: %4</source>
        <extracomment>A row of the top three on the start form: name, percent, seconds, date.</extracomment>
        <translation>%1, %2%, %3 secondi, DATA: %4</translation>
    </message>
    <message>
        <source>The top three of level %1 could not be read (%2). It was left as it was.</source>
        <translation>Non è stato possibile leggere i tre migliori del livello %1 (%2). Il file è rimasto com&apos;era.</translation>
    </message>
</context>
<context>
    <name>Users</name>
    <message>
        <source> Are you a new user? If so, please enter your full name.</source>
        <translation> È la prima volta che giochi? Allora scrivi il tuo nome e cognome.</translation>
    </message>
    <message>
        <source>Is the name on the name bar and the one that highlighted on the users list the same and you want to delete this user?</source>
        <translation>Il nome sulla barra dei nomi è lo stesso evidenziato nell&apos;elenco e vuoi cancellare questo nome?</translation>
    </message>
    <message>
        <source>The name is displaying on name bar must be the same with the one is highlighted from users list!</source>
        <translation>Il nome sulla barra dei nomi deve essere lo stesso evidenziato nell&apos;elenco!</translation>
    </message>
    <message>
        <source>A name cannot contain a comma. Please enter the name again.</source>
        <translation>Un nome non può contenere una virgola. Scrivi di nuovo il nome.</translation>
    </message>
    <message>
        <source>A name cannot contain a line break, a tab or another control character. Please enter the name again.</source>
        <translation>Un nome non può contenere un a capo, una tabulazione o un altro carattere di controllo. Scrivi di nuovo il nome.</translation>
    </message>
    <message>
        <source>A name cannot begin with a double quote (&quot;). Please enter the name again.</source>
        <translation>Un nome non può iniziare con le virgolette (&quot;). Scrivi di nuovo il nome.</translation>
    </message>
    <message>
        <source>A name cannot be made of blanks only. Please enter the name again.</source>
        <translation>Un nome non può essere fatto solo di spazi. Scrivi di nuovo il nome.</translation>
    </message>
    <message>
        <source>There is already a user called &quot;%1&quot;. Please enter a different name, for example with your surname.</source>
        <translation>C&apos;è già qualcuno che si chiama «%1». Scrivi un altro nome, per esempio con il tuo cognome.</translation>
    </message>
    <message>
        <source>The user list names the history files of &quot;%1&quot; in a way that cannot be used safely, so this user&apos;s progress is not read, saved or deleted. Adding the user again gives new, safe history files.</source>
        <translation>L&apos;elenco dei nomi indica i file della cronologia di «%1» in un modo non sicuro, quindi quei progressi non vengono letti, salvati o cancellati. Aggiungendo di nuovo quel nome si ottengono file nuovi e sicuri.</translation>
    </message>
    <message>
        <source>No user is chosen, so this session is not kept in a history file.</source>
        <translation>Non è stato scelto nessun nome, quindi questa partita non viene salvata.</translation>
    </message>
    <message>
        <source>The user list could not be saved (%1). It was left as it was.</source>
        <translation>Non è stato possibile salvare l&apos;elenco degli alunni (%1). È rimasto com&apos;era.</translation>
    </message>
    <message>
        <source>The user list could not be read (%1). It was left as it was.</source>
        <translation>Non è stato possibile leggere l&apos;elenco degli alunni (%1). È rimasto com&apos;era.</translation>
    </message>
    <message>
        <source>The history file of &quot;%1&quot; could not be saved (%2). It was left as it was.</source>
        <translation>Non è stato possibile salvare il file della cronologia di «%1» (%2). È rimasto com&apos;era.</translation>
    </message>
    <message>
        <source>The history file of &quot;%1&quot; could not be read (%2). It was left as it was.</source>
        <translation>Non è stato possibile leggere il file della cronologia di «%1» (%2). È rimasto com&apos;era.</translation>
    </message>
    <message>
        <source>A name cannot be longer than %1 characters. Please enter the name again.</source>
        <translation>Un nome non può avere più di %1 caratteri. Scrivi di nuovo il nome.</translation>
    </message>
    <message>
        <source>The session of &quot;%1&quot; could not be saved yet (%2). It is kept and will be saved later.</source>
        <translation>Non è stato ancora possibile salvare la partita di «%1» (%2). Viene tenuta da parte e sarà salvata più tardi.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>zefro1: another copy of the program is saving in the data folder; waiting for it (at most %1 s)
</source>
        <translation>zefro1: un&apos;altra copia del programma sta salvando nella cartella dei dati; si aspetta che finisca (al massimo %1 s)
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
        <translation>Uso: zefro1 [--help | --version | --settings | --report [--csv] [DIR...]
           | --add-pupils FILE | --forget NAME | --export-pupil NAME FILE
           | --import-pupil FILE [--as NAME]]
ZEFRO #1, esercizi di addizione per bambini. Senza argomenti avvia gli esercizi.

  --report        il resoconto della classe: ogni alunno della cartella dei
                  dati, livello per livello, in una finestra propria (stampare)
  --report --csv  lo stesso resoconto in CSV sullo standard output, senza
                  finestra; con più cartelle DIR (una per classe), prima classe
  --report --csv --sums  la tabella delle somme della classe in CSV: una riga
                  per alunno, livello e somma (o tipo di somma), di una cartella
  --settings      ogni impostazione, il suo valore e da dove viene
  --add-pupils FILE  aggiunge ogni nome di FILE (uno per riga, o colonna name)
  --forget NAME   toglie l&apos;alunno NAME con tutti i suoi file e le sue righe dei
                  tre migliori dalla cartella dei dati
  --export-pupil NAME FILE  scrive i dati dell&apos;alunno NAME in FILE
  --import-pupil FILE [--as NAME]  aggiunge l&apos;alunno di FILE ai dati

I suoi file (gli alunni, le loro cronologie, i tre migliori di ogni livello, la
guida) sono nella cartella dei dati: $ZEFRO_DATA_DIR se impostata, altrimenti
DataFolder delle impostazioni, altrimenti ~/.local/share/zef1/. Il file m1.mdi
viene cercato in $ZEFRO_MEDIA_DIR, altrimenti MediaFolder, altrimenti nella
cartella dei dati. Impostazioni: /etc/xdg/zefro1/zefro1.conf ($XDG_CONFIG_DIRS),
poi ~/.config/zefro1/zefro1.conf ($XDG_CONFIG_HOME); il file del sistema può
bloccare delle chiavi. Con DataFolder o ZEFRO_DATA_DIR più alunni o computer
condividono una stessa cartella.
</translation>
    </message>
</context>
<context>
    <name>zefro::AboutBox</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
</context>
<context>
    <name>zefro::CertificateForm</name>
    <message>
        <source>NEXT</source>
        <translation>AVANTI</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>STAMPA</translation>
    </message>
    <message>
        <source>YOU MADE 00.00%, YOUR GRADE IS :</source>
        <translation>RISPOSTE GIUSTE: 00,00%, IL TUO VOTO È:</translation>
    </message>
    <message>
        <source>YOUR NAME WILL BE HERE</source>
        <translation>QUI CI SARÀ IL TUO NOME</translation>
    </message>
</context>
<context>
    <name>zefro::DrillForm</name>
    <message>
        <source>NEXT QUESTION</source>
        <translation>PROSSIMA ADDIZIONE</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>TEMPO</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Livelli</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Suono</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
</context>
<context>
    <name>zefro::GraphForm</name>
    <message>
        <source>END</source>
        <translation>FINE</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>STAMPA</translation>
    </message>
</context>
<context>
    <name>zefro::HelpWindow</name>
    <message>
        <source>The program itself goes on as usual. A teacher or parent can put the help file back.</source>
        <translation>Il programma continua a funzionare come sempre. Un adulto, a scuola o a casa, può rimettere il file della guida.</translation>
    </message>
    <message>
        <source>◀  Back</source>
        <translation>◀  Indietro</translation>
    </message>
    <message>
        <source>Back to the page before (Alt+Left)</source>
        <translation>Torna alla pagina precedente (Alt+Sinistra)</translation>
    </message>
    <message>
        <source>Forward  ▶</source>
        <translation>Avanti  ▶</translation>
    </message>
    <message>
        <source>Forward again (Alt+Right)</source>
        <translation>Vai avanti (Alt+Destra)</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the help where it is shown inside a form, without a title bar of its own.</extracomment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Close the help (Esc)</source>
        <translation>Chiudi l’aiuto (Esc)</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The help window&apos;s button that shows the list of topics.</extracomment>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>The list of all topics (F1)</source>
        <translation>L&apos;elenco di tutti gli argomenti (F1)</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Guida di %1</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>La guida non è disponibile</translation>
    </message>
    <message>
        <source>No help file was named, so there is no help to show.</source>
        <translation>Non è stato indicato nessun file della guida, quindi non c&apos;è niente da mostrare.</translation>
    </message>
    <message>
        <source>No topic is indexed under “%1” in this help file; here is its first page.</source>
        <translation>In questo file della guida non c&apos;è nessun argomento per «%1»; ecco la prima pagina.</translation>
    </message>
    <message>
        <source>The help file “%1” could not be opened.</source>
        <translation>Non è stato possibile aprire il file della guida «%1».</translation>
    </message>
    <message>
        <source>The help file “%1” could not be read.</source>
        <translation>Non è stato possibile leggere il file della guida «%1».</translation>
    </message>
    <message>
        <source>The help file “%1” is empty.</source>
        <translation>Il file della guida «%1» è vuoto.</translation>
    </message>
    <message>
        <source>The help file “%1” is not a help document that this window can show. It should be an HTML file.</source>
        <translation>Il file della guida «%1» non è un documento che questa finestra può mostrare. Dovrebbe essere un file HTML.</translation>
    </message>
</context>
<context>
    <name>zefro::Program</name>
    <message>
        <source>WARNING !

All your previous work for level %1 will not be recorded for the final score and the elapse time will be reseted.</source>
        <translation>ATTENZIONE!

Quello che hai fatto al livello %1 non sarà salvato e l&apos;orologio ripartirà da zero.</translation>
    </message>
    <message>
        <source>A drill in sums for children at school and at home.</source>
        <translation>Esercizi di addizione per bambini a scuola e a casa.</translation>
    </message>
    <message>
        <source>Pupils&apos; records are kept in
%1</source>
        <translation>I risultati sono in
%1</translation>
    </message>
    <message>
        <source>Are sure that you want to QUIT?</source>
        <translation>Vuoi davvero USCIRE?</translation>
    </message>
    <message>
        <source>Do you want to run another session?</source>
        <translation>Vuoi fare un&apos;altra partita?</translation>
    </message>
    <message>
        <source>%1  The period from %2 to %3</source>
        <translation>%1  Periodo dal %2 al %3</translation>
    </message>
    <message>
        <source>Yor highest score is %1 % with an average time of %2 second(s). LEVEL %3</source>
        <translation>Il tuo risultato migliore: %1% di risposte giuste, %2 secondi in media. LIVELLO %3</translation>
    </message>
    <message>
        <source>No pupil is chosen: add one with the User menu</source>
        <translation>Nessun nome scelto: aggiungine uno con il menu Nome</translation>
    </message>
    <message>
        <source>  No sessions could be read</source>
        <translation>  Non è stato possibile leggere nessuna partita</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The table of sums&apos; heading: the pupil, then the level&apos;s menu caption.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No pupil</source>
        <translation>Nessun alunno</translation>
    </message>
    <message>
        <source>The record of sums in &quot;%1&quot; could not be read (%2). The table shows every sum as new.</source>
        <translation>Non è stato possibile leggere il file delle somme «%1» (%2). La tabella mostra ogni somma come nuova.</translation>
    </message>
    <message>
        <source>it is not one of the program&apos;s files</source>
        <translation>non è un file del programma</translation>
    </message>
    <message>
        <source>You have no sums to practise yet, so this round asks sums from the whole level.</source>
        <translation>Non hai ancora addizioni da ripassare, quindi questa partita ha addizioni di tutto il livello.</translation>
    </message>
    <message>
        <source>The answer record &quot;%1&quot; is not one of this program&apos;s files, so it was left as it is.</source>
        <translation>Il registro delle risposte «%1» non è un file di questo programma, quindi è stato lasciato com&apos;è.</translation>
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
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Seconds per question</source>
        <translation>Secondi per addizione</translation>
    </message>
    <message>
        <source>Session</source>
        <extracomment>The bottom axis of the progress graph: the sessions one after another.</extracomment>
        <translation>Partita</translation>
    </message>
</context>
<context>
    <name>zefro::StartForm</name>
    <message>
        <source>&amp;1 Problems with 1-digit numbers</source>
        <translation>&amp;1 Addizioni con numeri di 1 cifra</translation>
    </message>
    <message>
        <source>&amp;2 Problems with 2-digit numbers</source>
        <translation>&amp;2 Addizioni con numeri di 2 cifre</translation>
    </message>
    <message>
        <source>&amp;3 Problems with 3-digit numbers</source>
        <translation>&amp;3 Addizioni con numeri di 3 cifre</translation>
    </message>
    <message>
        <source>&amp;4 Between 2 Selected Numbers</source>
        <translation>&amp;4 Tra 2 numeri scelti</translation>
    </message>
    <message>
        <source>THE TOP THREE USERS</source>
        <translation>I TRE MIGLIORI</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Livelli</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Suono</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Gioca</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation>G&amp;rafico</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <extracomment>The menu of the pupils: a new pupil, another pupil, the list.</extracomment>
        <translation>N&amp;ome</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Table of sums</source>
        <extracomment>The pupil&apos;s table of sums: which sums are known and which to practise.</extracomment>
        <translation>&amp;Tabella delle somme</translation>
    </message>
    <message>
        <source>&amp;Practise my sums</source>
        <extracomment>At the end of the Levels menu: starts a round that asks more of the sums the pupil still gets wrong, at the level chosen.</extracomment>
        <translation>&amp;Ripasso delle mie addizioni</translation>
    </message>
</context>
<context>
    <name>zefro::SumsTableForm</name>
    <message>
        <source>PRINT</source>
        <extracomment>The table of sums&apos; buttons.</extracomment>
        <translation>STAMPA</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>CHIUDI</translation>
    </message>
</context>
<context>
    <name>zefro::report::ClassSumsWindow</name>
    <message>
        <source>%1 of %2 known</source>
        <extracomment>Known sums out of those asked, then the three to practise: &quot;12 of 30: 7 + 8, 6 + 9&quot;.</extracomment>
        <translation>%1 su %2 sapute</translation>
    </message>
    <message>
        <source>%1; practise %2</source>
        <translation>%1; da esercitare: %2</translation>
    </message>
    <message>
        <source>%1 - The class&apos;s sums</source>
        <translation>%1 - Le somme della classe</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alunno</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Livello 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Livello 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>Livello 3</translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation>Livello 4</translation>
    </message>
    <message>
        <source>Sums known and to practise, per pupil and level</source>
        <translation>Somme sapute e da esercitare, per alunno e livello</translation>
    </message>
    <message>
        <source>Level 1: how many pupils still practise each sum (row: upper number, column: lower number)</source>
        <translation>Livello 1: quanti alunni esercitano ancora ogni somma (riga: numero in alto, colonna: numero in basso)</translation>
    </message>
    <message>
        <source>The class&apos;s level 1 sums</source>
        <translation>Le somme di livello 1 della classe</translation>
    </message>
    <message>
        <source>%1 plus %2: %3 of %4 pupils practise it</source>
        <extracomment>A cell of the class&apos;s grid for a screen reader: &quot;7 plus 8: 3 of 10 pupils practise it&quot;.</extracomment>
        <translation>%1 più %2: %3 alunni su %4 la esercitano</translation>
    </message>
    <message>
        <source>An empty cell: no pupil has been asked that sum yet.</source>
        <translation>Una casella vuota: quella somma non è ancora stata chiesta a nessun alunno.</translation>
    </message>
    <message>
        <source>Level %1: %2 wrong choices; off by a little %3, a carry forgotten %4, a carry added %5, a hundred off %6.</source>
        <translation>Livello %1: %2 risposte sbagliate; di poco %3, riporto dimenticato %4, riporto di troppo %5, cento in più o in meno %6.</translation>
    </message>
    <message>
        <source>No wrong choices recorded yet.</source>
        <translation>Ancora nessuna risposta sbagliata.</translation>
    </message>
    <message>
        <source>The pupils could not be read: %1.</source>
        <translation>Non è stato possibile leggere gli alunni: %1.</translation>
    </message>
    <message>
        <source>The class&apos;s wrong choices</source>
        <translation>Le risposte sbagliate della classe</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of sums could not be read and are left out.</source>
        <translation>
            <numerusform>Non è stato possibile leggere %n file di somme; è lasciato fuori.</numerusform>
            <numerusform>Non è stato possibile leggere %n file di somme; sono lasciati fuori.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zefro::report::ReportWindow</name>
    <message>
        <source>none</source>
        <extracomment>No history file: the pupil has no sessions at this level.</extracomment>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>illeggibile</translation>
    </message>
    <message>
        <source>bad name</source>
        <translation>nome di file non valido</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Level %1
%2</source>
        <translation>Livello %1
%2</translation>
    </message>
    <message>
        <source>%1 - Class report</source>
        <translation>%1 – Resoconto della classe</translation>
    </message>
    <message>
        <source>&amp;Filter by name:</source>
        <translation>&amp;Filtra per nome:</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Esporta CSV…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Stampa…</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Ricarica</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Resoconto della classe</translation>
    </message>
    <message>
        <source>The class report could not be read: %1.</source>
        <translation>Non è stato possibile leggere il resoconto della classe: %1.</translation>
    </message>
    <message>
        <source>The report could not be saved as %1: %2.</source>
        <translation>Non è stato possibile salvare il resoconto come %1: %2.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Non è stato possibile stampare il resoconto.</translation>
    </message>
    <message>
        <source>There is no history of %1 at level %2 to show.</source>
        <translation>Non c&apos;è una cronologia di %1 al livello %2.</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Pagina %1</translation>
    </message>
    <message>
        <source>Sessions</source>
        <extracomment>The five columns of each level in the class report.</extracomment>
        <translation>Partite</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Migliore</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Ultima</translation>
    </message>
    <message>
        <source>Last 5</source>
        <translation>Ultime 5</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Andamento</translation>
    </message>
    <message>
        <source>Sessions played at this level (the drill keeps the newest 200)</source>
        <translation>Partite giocate a questo livello (si tengono le 200 più recenti)</translation>
    </message>
    <message>
        <source>The best session: percent of right answers, then the average seconds per sum</source>
        <translation>La partita migliore: percentuale di risposte giuste, poi i secondi per addizione in media</translation>
    </message>
    <message>
        <source>The newest session: percent of right answers and its day</source>
        <translation>La partita più recente: percentuale di risposte giuste e la sua data</translation>
    </message>
    <message>
        <source>Average percent of right answers over the last 5 sessions</source>
        <translation>Percentuale media di risposte giuste nelle ultime 5 partite</translation>
    </message>
    <message>
        <source>Percent of right answers in the newest 20 sessions, oldest on the left, from 0 % (bottom) to 100 % (top)</source>
        <translation>Percentuale di risposte giuste delle 20 partite più recenti, la più vecchia a sinistra, da 0% (in basso) a 100% (in alto)</translation>
    </message>
    <message>
        <source>Level 1: one-digit sums</source>
        <translation>Livello 1: addizioni con numeri di 1 cifra</translation>
    </message>
    <message>
        <source>Level 2: two-digit sums</source>
        <translation>Livello 2: addizioni con numeri di 2 cifre</translation>
    </message>
    <message>
        <source>Level 3: three-digit sums</source>
        <translation>Livello 3: addizioni con numeri di 3 cifre</translation>
    </message>
    <message>
        <source>Level 4: sums between two numbers the pupil chooses</source>
        <translation>Livello 4: addizioni tra 2 numeri scelti</translation>
    </message>
    <message>
        <source>%1 (?)</source>
        <extracomment>A stored date that could be day/month or month/day: shown as stored.</extracomment>
        <translation>%1 (?)</translation>
    </message>
    <message numerus="yes">
        <source>%n session(s), file damaged</source>
        <translation>
            <numerusform>%n partita, file danneggiato</numerusform>
            <numerusform>%n partite, file danneggiato</numerusform>
        </translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A history file with nothing in it.</extracomment>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>%1, %2 s</source>
        <extracomment>The best session: its percent, then its average seconds per sum.</extracomment>
        <translation>%1, %2 s</translation>
    </message>
    <message>
        <source>no session yet</source>
        <translation>ancora nessuna partita</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of this history file could not be read</source>
        <translation>
            <numerusform>Non è stato possibile leggere %n riga di questo file della cronologia</numerusform>
            <numerusform>Non è stato possibile leggere %n righe di questo file della cronologia</numerusform>
        </translation>
    </message>
    <message>
        <source>This date could be read as day/month or as month/day; it is shown as stored.</source>
        <translation>Questa data si può leggere come giorno/mese o come mese/giorno; è mostrata così come è salvata.</translation>
    </message>
    <message>
        <source>The day of the pupil&apos;s newest session, any level</source>
        <translation>La data della partita più recente, a qualsiasi livello</translation>
    </message>
    <message>
        <source>Last session</source>
        <translation>Ultima partita</translation>
    </message>
    <message>
        <source>Sessions played in the last 7 days, all levels together</source>
        <translation>Partite giocate negli ultimi 7 giorni, tutti i livelli insieme</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Ultimi 7 giorni</translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <translation>Stampato il %1</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Cartella: %1</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (continua)</translation>
    </message>
    <message>
        <source>Not played at this level yet: %1</source>
        <translation>Non ancora giocato a questo livello: %1</translation>
    </message>
    <message>
        <source>No pupil to show.</source>
        <translation>Nessun nome da mostrare.</translation>
    </message>
    <message>
        <source>No pupil shown has played a session yet.</source>
        <translation>Nessuno dei nomi mostrati ha ancora giocato una partita.</translation>
    </message>
    <message>
        <source>Last session: %1. Sessions in the last 7 days: %2.</source>
        <translation>Ultima partita: %1. Partite negli ultimi 7 giorni: %2.</translation>
    </message>
    <message>
        <source>Average of the last 5</source>
        <translation>Media delle ultime 5</translation>
    </message>
    <message>
        <source>First counted session</source>
        <translation>Prima partita contata</translation>
    </message>
    <message>
        <source>&amp;Only sessions from</source>
        <translation>&amp;Solo partite dal</translation>
    </message>
    <message>
        <source>to</source>
        <translation>al</translation>
    </message>
    <message>
        <source>Print p&amp;upil…</source>
        <translation>Stampa sche&amp;da…</translation>
    </message>
    <message>
        <source>Best: percent of right answers and average seconds per sum. Last 5: the average of the last 5 sessions. Trend: the newest 20 sessions, 0 to 100 %.</source>
        <translation>Migliore: percentuale di risposte giuste e secondi per addizione in media. Ultime 5: la media delle ultime 5 partite. Andamento: le 20 partite più recenti, da 0 a 100%.</translation>
    </message>
    <message>
        <source>This folder holds no pupil yet: no one has played here, or it is not the folder the drill uses.</source>
        <translation>Questa cartella non contiene ancora nessun nome: qui non ha giocato nessuno, oppure non è la cartella che usa il programma.</translation>
    </message>
    <message>
        <source>No pupil&apos;s name matches the filter.</source>
        <translation>Nessun nome corrisponde al filtro.</translation>
    </message>
    <message>
        <source>Names with &quot;%1&quot;</source>
        <translation>Nomi con «%1»</translation>
    </message>
    <message>
        <source>Sessions from %1 to %2</source>
        <translation>Partite dal %1 al %2</translation>
    </message>
    <message>
        <source>Sorted by %1, lowest first</source>
        <translation>Ordinato per %1, dal più basso</translation>
    </message>
    <message>
        <source>Sorted by %1, highest first</source>
        <translation>Ordinato per %1, dal più alto</translation>
    </message>
    <message>
        <source>Choose a pupil in the table first.</source>
        <translation>Scegli prima un nome nella tabella.</translation>
    </message>
    <message>
        <source>%1 - %2, %3</source>
        <extracomment>The title of a pupil&apos;s graph window: the program, the pupil, the level.</extracomment>
        <translation>%1 – %2, %3</translation>
    </message>
    <message>
        <source>The graph could not be printed.</source>
        <translation>Non è stato possibile stampare il grafico.</translation>
    </message>
    <message>
        <source>&amp;Sums…</source>
        <translation>S&amp;omme…</translation>
    </message>
    <message>
        <source>The pupil&apos;s class: the name of its data folder</source>
        <translation>La classe: il nome della sua cartella dei dati</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>&amp;Add pupils…</source>
        <translation>&amp;Aggiungi nomi…</translation>
    </message>
    <message>
        <source>Adds every name of a class list to the pupils: a text file with one name a line, or a CSV file with a name column</source>
        <translation>Aggiunge ogni nome di un elenco della classe: un file di testo con un nome per riga, o un file CSV con una colonna name</translation>
    </message>
    <message>
        <source>For&amp;get pupil…</source>
        <translation>Dimen&amp;tica nome…</translation>
    </message>
    <message>
        <source>Removes the chosen pupil and all of the pupil&apos;s files from the folder, after asking</source>
        <translation>Toglie il nome scelto e tutti i suoi file dalla cartella, dopo averlo chiesto</translation>
    </message>
    <message>
        <source>Add pupils from a class list</source>
        <translation>Aggiungi nomi da un elenco della classe</translation>
    </message>
    <message>
        <source>Class lists (*.txt *.csv);;All files (*)</source>
        <translation>Elenchi della classe (*.txt *.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A class&apos;s name and why its folder could not be read.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Folders: %1</source>
        <translation>Cartelle: %1</translation>
    </message>
    <message>
        <source>None of these folders holds a pupil yet: no one has played there, or they are not the folders the drill uses.</source>
        <translation>Nessuna di queste cartelle contiene ancora un nome: lì non ha giocato nessuno, oppure non sono le cartelle che usa il programma.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A pupil&apos;s name and class on the printed report of several classes.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Add the pupils to which class? (%1)</source>
        <translation>A quale classe aggiungere i nomi? (%1)</translation>
    </message>
    <message>
        <source>There is no class called &quot;%1&quot; in this report.</source>
        <translation>In questo resoconto non c’è nessuna classe «%1».</translation>
    </message>
    <message numerus="yes">
        <source>%n pupil(s) added.</source>
        <translation>
            <numerusform>%n nome aggiunto.</numerusform>
            <numerusform>%n nomi aggiunti.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>Non aggiunti:</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more line(s).</source>
        <translation>
            <numerusform>… e ancora %n riga.</numerusform>
            <numerusform>… e ancora %n righe.</numerusform>
        </translation>
    </message>
    <message>
        <source>Forget %1 of class %2 for good?</source>
        <translation>Dimenticare per sempre %1 della classe %2?</translation>
    </message>
    <message>
        <source>Forget %1 for good?</source>
        <translation>Dimenticare per sempre %1?</translation>
    </message>
    <message>
        <source>This removes %1 from the list of pupils and deletes the pupil&apos;s histories and answer records of every level, the pupil&apos;s rows in the top three lists and any result kept for later. It cannot be undone.</source>
        <translation>Così %1 viene tolto dall’elenco e vengono cancellate le sue cronologie e risposte di tutti i livelli, le sue righe tra i tre migliori e ogni risultato tenuto da parte. Non si può annullare.</translation>
    </message>
</context>
</TS>
