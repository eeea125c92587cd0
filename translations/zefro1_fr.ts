<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Answers</name>
    <message>
        <source>The record of sums in &quot;%1&quot; is not one of the program&apos;s files (%2). It was left as it is, without these answers.</source>
        <translation>Le fichier des calculs « %1 » n’est pas un fichier du programme (%2). Il reste tel quel, sans ces réponses.</translation>
    </message>
    <message>
        <source>another format</source>
        <translation>un autre format</translation>
    </message>
</context>
<context>
    <name>Certificate</name>
    <message>
        <source>TOTAL TIME ELAPSED : %1</source>
        <translation>TEMPS TOTAL : %1</translation>
    </message>
    <message>
        <source>TOTAL NUMBER OF QUESTION : %1</source>
        <translation>NOMBRE DE CALCULS : %1</translation>
    </message>
    <message>
        <source>TODAY&apos;S DATE : %1</source>
        <translation>DATE DU JOUR : %1</translation>
    </message>
    <message>
        <source>%1 LEVEL %2</source>
        <extracomment>The certificate&apos;s top line: the program&apos;s title, then the level.</extracomment>
        <translation>%1 NIVEAU %2</translation>
    </message>
    <message>
        <source>PLEASE ENTER YOUR NAME FOR THE CERTIFICATE</source>
        <translation>ÉCRIS TON NOM POUR LE DIPLÔME</translation>
    </message>
    <message>
        <source>ENTER YOUR NAME</source>
        <translation>TON NOM</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>La fenêtre n&apos;a pas pu être imprimée.</translation>
    </message>
    <message>
        <source>YOU MADE %1, YOUR GRADE IS:</source>
        <translation>BONNES RÉPONSES : %1, TA NOTE :</translation>
    </message>
    <message>
        <source>%1 LEVEL %2 PRACTICE</source>
        <extracomment>The certificate&apos;s top line after a practice round of the pupil&apos;s own sums: the program&apos;s title, then the level.</extracomment>
        <translation>%1 NIVEAU %2 RÉVISION</translation>
    </message>
</context>
<context>
    <name>ClassReport</name>
    <message>
        <source>the data folder %1 cannot be read</source>
        <translation>le dossier des données %1 ne peut pas être lu</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 ne peut pas être lu (%2)</translation>
    </message>
</context>
<context>
    <name>Drill</name>
    <message>
        <source>Scored %1 over %2</source>
        <translation>Points : %1 sur %2</translation>
    </message>
    <message>
        <source>%1 OF %2</source>
        <extracomment>The progress line of the drill: question 3 OF 20.</extracomment>
        <translation>%1 SUR %2</translation>
    </message>
    <message>
        <source>Please enter the total number of questions that you want to do, from 1 to 50.</source>
        <translation>Combien de calculs veux-tu faire ? Écris un nombre de 1 à 50.</translation>
    </message>
    <message>
        <source>Please enter the upper bound number, from -999 to 999.</source>
        <translation>Écris le plus grand nombre, de -999 à 999.</translation>
    </message>
    <message>
        <source>Please enter the lower bound number, from -999 to 999 and must be smaller than %1.</source>
        <translation>Écris le plus petit nombre, de -999 à 999. Il doit être plus petit que %1.</translation>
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
        <translation>un fichier se trouve là où devrait être le dossier des données</translation>
    </message>
    <message>
        <source>this account has used all the room it may have on the disk</source>
        <translation>ce compte a déjà utilisé toute la place qu&apos;il peut avoir sur le disque</translation>
    </message>
    <message>
        <source>the disk has no room for another file</source>
        <translation>le disque n&apos;a plus de place pour un autre fichier</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>pas de nom de fichier</translation>
    </message>
    <message>
        <source>a line of it is longer than %1 bytes</source>
        <translation>une de ses lignes dépasse %1 octets</translation>
    </message>
    <message>
        <source>it has more than %1 lines</source>
        <translation>il a plus de %1 lignes</translation>
    </message>
    <message>
        <source>no data folder</source>
        <translation>pas de dossier des données</translation>
    </message>
    <message>
        <source>%1, more than any file of this program holds</source>
        <extracomment>%1: why the file is too large, e.g. &quot;it is larger than 4 MB&quot;.</extracomment>
        <translation>%1, plus qu&apos;aucun fichier de ce programme</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>il fait plus de %1 Mo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is a symbolic link, which the program does not follow</source>
        <translation>« %1 » dans le dossier des données est un lien symbolique, que le programme ne suit pas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is a folder, not a file</source>
        <translation>« %1 » dans le dossier des données est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is not an ordinary file</source>
        <translation>« %1 » dans le dossier des données n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the data folder is on a read-only disk</source>
        <translation>le dossier des données est sur un disque en lecture seule</translation>
    </message>
    <message>
        <source>this account may not write in the data folder</source>
        <translation>ce compte n&apos;a pas le droit d&apos;écrire dans le dossier des données</translation>
    </message>
    <message>
        <source>this account may not read it</source>
        <translation>ce compte n&apos;a pas le droit de le lire</translation>
    </message>
    <message>
        <source>the disk failed while writing</source>
        <translation>le disque a échoué pendant l&apos;écriture</translation>
    </message>
    <message>
        <source>the disk failed while reading</source>
        <translation>le disque a échoué pendant la lecture</translation>
    </message>
    <message>
        <source>the file name is too long for the disk</source>
        <translation>le nom du fichier est trop long pour le disque</translation>
    </message>
    <message>
        <source>the data folder is missing</source>
        <translation>le dossier des données n&apos;existe pas</translation>
    </message>
    <message>
        <source>the system is short of resources</source>
        <translation>le système manque de ressources</translation>
    </message>
    <message>
        <source>the system reported error number %1</source>
        <translation>le système a signalé l&apos;erreur numéro %1</translation>
    </message>
    <message>
        <source>another copy of the program kept the data folder busy</source>
        <translation>une autre copie du programme occupait le dossier des données</translation>
    </message>
    <message>
        <source>The help file zef1.HLP was left alone (%1).</source>
        <translation>Le fichier d&apos;aide zef1.HLP n&apos;a pas été touché (%1).</translation>
    </message>
</context>
<context>
    <name>KeptResults</name>
    <message>
        <source>A session kept for later in &quot;%1&quot; could not be read (%2). It was left as it was.</source>
        <translation>Une partie gardée pour plus tard dans « %1 » n&apos;a pas pu être lue (%2). Le fichier est resté comme avant.</translation>
    </message>
    <message>
        <source>A session kept for later in &quot;%1&quot; is damaged and was not saved. It could not be put aside (%2).</source>
        <translation>Une partie gardée pour plus tard dans « %1 » est abîmée et n&apos;a pas été enregistrée. Elle n&apos;a pas pu être mise de côté (%2).</translation>
    </message>
    <message>
        <source>A session kept for later in &quot;%1&quot; is damaged and was not saved. It was put aside as &quot;%2&quot;.</source>
        <translation>Une partie gardée pour plus tard dans « %1 » est abîmée et n&apos;a pas été enregistrée. Elle a été mise de côté sous le nom « %2 ».</translation>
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
        <translation>%1 n&apos;a pas pu être lu (%2)</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ce fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>il est trop gros</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1: a line number, %2: why the line was skipped.</extracomment>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>an empty line, skipped</source>
        <translation>une ligne vide, sautée</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not added: %2</source>
        <extracomment>%1: the name, %2: why it cannot be added.</extracomment>
        <translation>« %1 » n&apos;est pas ajouté : %2</translation>
    </message>
    <message>
        <source>added &quot;%1&quot;</source>
        <extracomment>%1: the name.</extracomment>
        <translation>« %1 » ajouté</translation>
    </message>
    <message>
        <source>the user list could not be saved (%1); nothing was added</source>
        <extracomment>%1: why.</extracomment>
        <translation>la liste des élèves n&apos;a pas pu être enregistrée (%1) ; personne n&apos;a été ajouté</translation>
    </message>
    <message>
        <source>the user list could not be read (%1); nothing was changed</source>
        <extracomment>%1: why.</extracomment>
        <translation>la liste des élèves n&apos;a pas pu être lue (%1) ; rien n&apos;a changé</translation>
    </message>
    <message>
        <source>the file holds no names</source>
        <translation>le fichier ne contient aucun nom</translation>
    </message>
    <message>
        <source>the data folder could not be locked (%1); nothing was changed</source>
        <extracomment>%1: why.</extracomment>
        <translation>le dossier des données n&apos;a pas pu être verrouillé (%1) ; rien n&apos;a changé</translation>
    </message>
    <message>
        <source>there is no pupil called &quot;%1&quot; in the data folder</source>
        <extracomment>%1: the name.</extracomment>
        <translation>il n&apos;y a pas d&apos;élève nommé « %1 » dans le dossier des données</translation>
    </message>
    <message>
        <source>more than one pupil is called &quot;%1&quot;; the user list cannot tell them apart</source>
        <extracomment>%1: the name.</extracomment>
        <translation>plusieurs élèves s&apos;appellent « %1 » ; la liste ne peut pas les distinguer</translation>
    </message>
    <message>
        <source>the user list names the files of &quot;%1&quot; in a way that cannot be used safely</source>
        <extracomment>%1: the name.</extracomment>
        <translation>la liste nomme les fichiers de « %1 » d&apos;une façon qui n&apos;est pas sûre</translation>
    </message>
    <message>
        <source>%1 could not be changed (%2); the pupil is not wholly forgotten: run the command again</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>%1 n&apos;a pas pu être modifié (%2) ; l&apos;élève n&apos;est pas encore tout à fait retiré : relancez la commande</translation>
    </message>
    <message>
        <source>forgot &quot;%1&quot; and every file of the pupil&apos;s</source>
        <extracomment>%1: the name.</extracomment>
        <translation>« %1 » et tous les fichiers de l&apos;élève retirés</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); nothing was written</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>%1 n&apos;a pas pu être lu (%2) ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <extracomment>%1: the record&apos;s file, %2: why.</extracomment>
        <translation>%1 n&apos;a pas pu être écrit (%2)</translation>
    </message>
    <message>
        <source>wrote the record of &quot;%1&quot; to %2</source>
        <extracomment>%1: the name, %2: the record&apos;s file.</extracomment>
        <translation>le dossier de « %1 » écrit dans %2</translation>
    </message>
    <message>
        <source>there is already a pupil called &quot;%1&quot; in the data folder; give another name with --as NAME</source>
        <extracomment>%1: the name.</extracomment>
        <translation>il y a déjà un élève nommé « %1 » dans le dossier des données ; donnez un autre nom avec --as NAME</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the name of a pupil: %2</source>
        <extracomment>%1: the name, %2: why.</extracomment>
        <translation>« %1 » ne peut pas être le nom d&apos;un élève : %2</translation>
    </message>
    <message>
        <source>%1 could not be written (%2); nothing was imported</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>%1 n&apos;a pas pu être écrit (%2) ; rien n&apos;a été importé</translation>
    </message>
    <message>
        <source>imported &quot;%1&quot;</source>
        <extracomment>%1: the name.</extracomment>
        <translation>« %1 » importé</translation>
    </message>
    <message>
        <source>the file is not a pupil&apos;s record of this program</source>
        <translation>le fichier n&apos;est pas un dossier d&apos;élève de ce programme</translation>
    </message>
    <message>
        <source>a part of it is too large to be the program&apos;s</source>
        <translation>une partie est trop grosse pour venir du programme</translation>
    </message>
    <message>
        <source>it ends before its last part</source>
        <translation>il s&apos;arrête avant sa dernière partie</translation>
    </message>
    <message>
        <source>the user list would grow past what the program reads (%1 pupils); nothing was added</source>
        <extracomment>%1: the most pupils a list can hold.</extracomment>
        <translation>la liste des élèves deviendrait plus longue que ce que le programme sait lire (%1 élèves) ; personne n&apos;a été ajouté</translation>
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
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 could not be read (%2); its settings are not used.</source>
        <extracomment>%1: a settings file, %2: why.</extracomment>
        <translation>%1 n&apos;a pas pu être lu (%2) ; ses réglages ne sont pas utilisés.</translation>
    </message>
    <message>
        <source>%1 is not a settings file the program can read; its settings are not used.</source>
        <extracomment>%1: a settings file.</extracomment>
        <translation>%1 n&apos;est pas un fichier de réglages que le programme sait lire ; ses réglages ne sont pas utilisés.</translation>
    </message>
    <message>
        <source>%1: there is no setting called &quot;%2&quot;; it is ignored.</source>
        <extracomment>%1: a settings file, %2: the name of a setting as written there.</extracomment>
        <translation>%1 : il n&apos;y a pas de réglage « %2 » ; il est ignoré.</translation>
    </message>
    <message>
        <source>%1: %2 cannot be &quot;%3&quot; (it takes %4); this value is ignored.</source>
        <extracomment>%1: a settings file or an environment variable, %2: the setting, %3: its value, %4: what it takes.</extracomment>
        <translation>%1 : %2 ne peut pas valoir « %3 » (il prend %4) ; cette valeur est ignorée.</translation>
    </message>
    <message>
        <source>%1: Locked is read from the system&apos;s settings file only; it is ignored here.</source>
        <extracomment>%1: the user&apos;s settings file.</extracomment>
        <translation>%1 : Locked n&apos;est lu que dans le fichier de réglages du système ; il est ignoré ici.</translation>
    </message>
    <message>
        <source>%1: %2 is locked by %3; this value is ignored.</source>
        <extracomment>%1: a settings file or an environment variable, %2: the setting, %3: the system&apos;s settings file.</extracomment>
        <translation>%1 : %2 est verrouillé par %3 ; cette valeur est ignorée.</translation>
    </message>
    <message>
        <source>%1: ScanPickKey and ScanStepKey cannot be the same key; both keep their defaults.</source>
        <extracomment>%1: a settings file.</extracomment>
        <translation>%1 : ScanPickKey et ScanStepKey ne peuvent pas être la même touche ; les deux gardent leur valeur par défaut.</translation>
    </message>
    <message>
        <source>it is too large to be a settings file</source>
        <translation>il est trop gros pour un fichier de réglages</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>a folder&apos;s full path</source>
        <translation>le chemin complet d&apos;un dossier</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>on ou off</translation>
    </message>
    <message>
        <source>off, one or two</source>
        <translation>off, one ou two</translation>
    </message>
    <message>
        <source>a number of seconds from 0.5 to 5</source>
        <translation>un nombre de secondes de 0.5 à 5</translation>
    </message>
    <message>
        <source>a key such as Space, Return, A or F5</source>
        <translation>une touche comme Space, Return, A ou F5</translation>
    </message>
    <message>
        <source>1, 1.25, 1.5 or 2</source>
        <translation>1, 1.25, 1.5 ou 2</translation>
    </message>
    <message>
        <source>1, 1.5, 2 or 3</source>
        <translation>1, 1.5, 2 ou 3</translation>
    </message>
    <message>
        <source>names of settings, separated by commas</source>
        <translation>des noms de réglages, séparés par des virgules</translation>
    </message>
    <message>
        <source>default</source>
        <extracomment>How --settings names where a value came from.</extracomment>
        <translation>par défaut</translation>
    </message>
    <message>
        <source>system file %1</source>
        <extracomment>%1: the file.</extracomment>
        <translation>fichier du système %1</translation>
    </message>
    <message>
        <source>user file %1</source>
        <extracomment>%1: the file.</extracomment>
        <translation>fichier de l&apos;utilisateur %1</translation>
    </message>
    <message>
        <source>environment %1</source>
        <extracomment>%1: the variable.</extracomment>
        <translation>environnement %1</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>verrouillé</translation>
    </message>
    <message>
        <source>locale, western or arabic-indic</source>
        <translation>locale, western ou arabic-indic</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Do you want to turn the sound on?</source>
        <translation>Veux-tu mettre le son ?</translation>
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
        <translation>%1 font %2</translation>
    </message>
    <message>
        <source>right</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>faux</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>résultat</translation>
    </message>
    <message>
        <source>Welcome to %1</source>
        <translation>Bienvenue dans %1</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>Current pupil</source>
        <translation>Qui joue</translation>
    </message>
    <message>
        <source>Current pupil: %1</source>
        <translation>Qui joue : %1</translation>
    </message>
    <message>
        <source>Press to show the list of pupils</source>
        <translation>Appuie pour voir la liste des noms</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Sujets</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Sujet d&apos;aide</translation>
    </message>
</context>
<context>
    <name>SumsTable</name>
    <message>
        <source>new, not asked yet</source>
        <translation>nouveau, pas encore posé</translation>
    </message>
    <message>
        <source>new, asked once</source>
        <translation>nouveau, posé une fois</translation>
    </message>
    <message>
        <source>new, asked twice</source>
        <translation>nouveau, posé deux fois</translation>
    </message>
    <message>
        <source>practise, %1 of the last %2 wrong</source>
        <extracomment>A sum&apos;s state for a screen reader: &quot;practise, 2 of the last 3 wrong&quot;.</extracomment>
        <translation>à travailler, %1 des %2 derniers faux</translation>
    </message>
    <message>
        <source>known, the last 3 right</source>
        <translation>su, les 3 derniers justes</translation>
    </message>
    <message>
        <source>fluent, the last 3 right and quick</source>
        <translation>rapide, les 3 derniers justes et vite</translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>A sum not asked often enough yet to say.</extracomment>
        <translation>nouveau</translation>
    </message>
    <message>
        <source>practise</source>
        <extracomment>A sum the pupil still gets wrong: to practise.</extracomment>
        <translation>à travailler</translation>
    </message>
    <message>
        <source>known</source>
        <translation>su</translation>
    </message>
    <message>
        <source>fluent</source>
        <extracomment>Known and answered quickly.</extracomment>
        <translation>rapide</translation>
    </message>
    <message>
        <source>no carry</source>
        <translation>sans retenue</translation>
    </message>
    <message>
        <source>a carry into the tens</source>
        <translation>une retenue vers les dizaines</translation>
    </message>
    <message>
        <source>a carry into the hundreds</source>
        <translation>une retenue vers les centaines</translation>
    </message>
    <message>
        <source>two carries</source>
        <translation>deux retenues</translation>
    </message>
    <message>
        <source>a number below zero</source>
        <translation>un nombre sous zéro</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <extracomment>A sum for a screen reader: &quot;7 plus 8&quot;.</extracomment>
        <translation>%1 plus %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A cell of the table for a screen reader: &quot;7 plus 8: practise, 2 of the last 3 wrong&quot;.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>You know %1 of %2 sums.</source>
        <translation>Tu sais %1 calculs sur %2.</translation>
    </message>
    <message>
        <source>You know %1 of %2 kinds of sum.</source>
        <translation>Tu sais %1 sortes de calculs sur %2.</translation>
    </message>
    <message>
        <source>Practise: %1.</source>
        <translation>À travailler : %1.</translation>
    </message>
    <message>
        <source>Play a session and the table fills in.</source>
        <translation>Joue une partie et le tableau se remplit.</translation>
    </message>
    <message>
        <source>off by a little: %1 of %2 wrong choices</source>
        <extracomment>Kinds of wrong choice: &quot;off by one or two: 7 of 9 wrong choices&quot;.</extracomment>
        <translation>un peu à côté : %1 des %2 mauvaises réponses</translation>
    </message>
    <message>
        <source>forgets the carry: %1 of %2 wrong choices</source>
        <translation>retenue oubliée : %1 des %2 mauvaises réponses</translation>
    </message>
    <message>
        <source>adds a carry too many: %1 of %2 wrong choices</source>
        <translation>retenue en trop : %1 des %2 mauvaises réponses</translation>
    </message>
    <message>
        <source>a hundred off: %1 of %2 wrong choices</source>
        <translation>cent de trop ou de moins : %1 des %2 mauvaises réponses</translation>
    </message>
</context>
<context>
    <name>TopThree</name>
    <message>
        <source>The top-three file could not be saved: %1</source>
        <translation>Le fichier des trois meilleurs n&apos;a pas pu être enregistré : %1</translation>
    </message>
    <message>
        <source>TOP THREE USERS LEVEL #%1</source>
        <translation>LES 3 MEILLEURS, NIVEAU %1</translation>
    </message>
    <message>
        <source>%1, %2%, %3 second(s), DATE: %4</source>
        <extracomment>A row of the top three on the start form: name, percent, seconds, date.</extracomment>
        <translation>%1, %2&#xa0;%, %3 secondes, DATE : %4</translation>
    </message>
    <message>
        <source>The top three of level %1 could not be read (%2). It was left as it was.</source>
        <translation>Les trois meilleurs du niveau %1 n&apos;ont pas pu être lus (%2). Le fichier est resté comme avant.</translation>
    </message>
</context>
<context>
    <name>Users</name>
    <message>
        <source> Are you a new user? If so, please enter your full name.</source>
        <translation> C&apos;est ta première fois ? Alors écris ton prénom et ton nom.</translation>
    </message>
    <message>
        <source>Is the name on the name bar and the one that highlighted on the users list the same and you want to delete this user?</source>
        <translation>Le nom de la barre des noms est-il le même que celui qui est surligné dans la liste, et veux-tu supprimer ce nom ?</translation>
    </message>
    <message>
        <source>The name is displaying on name bar must be the same with the one is highlighted from users list!</source>
        <translation>Le nom de la barre des noms doit être le même que celui qui est surligné dans la liste !</translation>
    </message>
    <message>
        <source>A name cannot contain a comma. Please enter the name again.</source>
        <translation>Un nom ne peut pas contenir de virgule. Écris le nom encore une fois.</translation>
    </message>
    <message>
        <source>A name cannot contain a line break, a tab or another control character. Please enter the name again.</source>
        <translation>Un nom ne peut pas contenir de retour à la ligne, de tabulation ni d&apos;autre caractère de contrôle. Écris le nom encore une fois.</translation>
    </message>
    <message>
        <source>A name cannot begin with a double quote (&quot;). Please enter the name again.</source>
        <translation>Un nom ne peut pas commencer par un guillemet (&quot;). Écris le nom encore une fois.</translation>
    </message>
    <message>
        <source>A name cannot be made of blanks only. Please enter the name again.</source>
        <translation>Un nom ne peut pas être fait que d&apos;espaces. Écris le nom encore une fois.</translation>
    </message>
    <message>
        <source>There is already a user called &quot;%1&quot;. Please enter a different name, for example with your surname.</source>
        <translation>Il y a déjà quelqu&apos;un qui s&apos;appelle « %1 ». Écris un autre nom, par exemple avec ton nom de famille.</translation>
    </message>
    <message>
        <source>The user list names the history files of &quot;%1&quot; in a way that cannot be used safely, so this user&apos;s progress is not read, saved or deleted. Adding the user again gives new, safe history files.</source>
        <translation>La liste des noms désigne les fichiers d&apos;historique de « %1 » d&apos;une façon qui n&apos;est pas sûre : ces progrès ne sont donc ni lus, ni enregistrés, ni supprimés. Si tu ajoutes de nouveau ce nom, il aura de nouveaux fichiers sûrs.</translation>
    </message>
    <message>
        <source>No user is chosen, so this session is not kept in a history file.</source>
        <translation>Aucun nom n&apos;est choisi : cette partie n&apos;est donc pas enregistrée.</translation>
    </message>
    <message>
        <source>The user list could not be saved (%1). It was left as it was.</source>
        <translation>La liste des élèves n&apos;a pas pu être enregistrée (%1). Elle est restée comme avant.</translation>
    </message>
    <message>
        <source>The user list could not be read (%1). It was left as it was.</source>
        <translation>La liste des élèves n&apos;a pas pu être lue (%1). Elle est restée comme avant.</translation>
    </message>
    <message>
        <source>The history file of &quot;%1&quot; could not be saved (%2). It was left as it was.</source>
        <translation>Le fichier d&apos;historique de « %1 » n&apos;a pas pu être enregistré (%2). Il est resté comme avant.</translation>
    </message>
    <message>
        <source>The history file of &quot;%1&quot; could not be read (%2). It was left as it was.</source>
        <translation>Le fichier d&apos;historique de « %1 » n&apos;a pas pu être lu (%2). Il est resté comme avant.</translation>
    </message>
    <message>
        <source>A name cannot be longer than %1 characters. Please enter the name again.</source>
        <translation>Un nom ne peut pas avoir plus de %1 caractères. Écris le nom encore une fois.</translation>
    </message>
    <message>
        <source>The session of &quot;%1&quot; could not be saved yet (%2). It is kept and will be saved later.</source>
        <translation>La partie de « %1 » n&apos;a pas encore pu être enregistrée (%2). Elle est gardée et sera enregistrée plus tard.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>zefro1: another copy of the program is saving in the data folder; waiting for it (at most %1 s)
</source>
        <translation>zefro1 : une autre copie du programme enregistre dans le dossier des données ; on l&apos;attend (au plus %1 s)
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
        <translation>Usage : zefro1 [--help | --version | --settings | --report [--csv] [DIR...]
               | --add-pupils FILE | --forget NAME | --export-pupil NAME FILE
               | --import-pupil FILE [--as NAME]]
ZEFRO #1, des exercices d&apos;addition pour les enfants. Sans argument, il démarre.

  --report        le bilan de la classe : chaque élève du dossier des données,
                  niveau par niveau, dans sa fenêtre (trier, filtrer, imprimer)
  --report --csv  le même bilan en CSV sur la sortie standard, sans fenêtre ;
                  avec plusieurs dossiers DIR (un par classe), la classe d&apos;abord
  --report --csv --sums  le tableau des calculs de la classe en CSV : une
                  ligne par élève, niveau et calcul (ou sorte), d&apos;un dossier
  --settings      chaque réglage, sa valeur et d&apos;où elle vient
  --add-pupils FILE  ajoute chaque nom de FILE (un par ligne, ou colonne name)
  --forget NAME   retire l&apos;élève NAME, tous ses fichiers et ses lignes des trois
                  meilleurs du dossier des données
  --export-pupil NAME FILE  écrit le dossier de l&apos;élève NAME dans FILE
  --import-pupil FILE [--as NAME]  ajoute l&apos;élève de FILE au dossier des données

Ses fichiers (les élèves, leurs historiques, les trois meilleurs de chaque
niveau, l&apos;aide) sont dans le dossier des données : $ZEFRO_DATA_DIR s&apos;il est
défini, sinon DataFolder des réglages, sinon ~/.local/share/zef1/. Le fichier
média m1.mdi est cherché dans $ZEFRO_MEDIA_DIR, sinon MediaFolder, sinon dans
le dossier des données. Réglages : /etc/xdg/zefro1/zefro1.conf
($XDG_CONFIG_DIRS), puis ~/.config/zefro1/zefro1.conf ($XDG_CONFIG_HOME) ; le
fichier du système peut verrouiller des clés. Avec DataFolder ou ZEFRO_DATA_DIR,
plusieurs élèves ou ordinateurs partagent un même dossier.
</translation>
    </message>
</context>
<context>
    <name>zefro::AboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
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
        <translation>SUITE</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>IMPRIMER</translation>
    </message>
    <message>
        <source>YOU MADE 00.00%, YOUR GRADE IS :</source>
        <translation>BONNES RÉPONSES : 00,00&#xa0;%, TA NOTE :</translation>
    </message>
    <message>
        <source>YOUR NAME WILL BE HERE</source>
        <translation>ICI, IL Y AURA TON NOM</translation>
    </message>
</context>
<context>
    <name>zefro::DrillForm</name>
    <message>
        <source>NEXT QUESTION</source>
        <translation>CALCUL SUIVANT</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>TEMPS</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Niveaux</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>zefro::GraphForm</name>
    <message>
        <source>END</source>
        <translation>FIN</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>IMPRIMER</translation>
    </message>
</context>
<context>
    <name>zefro::HelpWindow</name>
    <message>
        <source>The program itself goes on as usual. A teacher or parent can put the help file back.</source>
        <translation>Le programme continue normalement. Un adulte, à l&apos;école ou à la maison, peut remettre le fichier d&apos;aide.</translation>
    </message>
    <message>
        <source>◀  Back</source>
        <translation>◀  Retour</translation>
    </message>
    <message>
        <source>Back to the page before (Alt+Left)</source>
        <translation>Revenir à la page d&apos;avant (Alt+Gauche)</translation>
    </message>
    <message>
        <source>Forward  ▶</source>
        <translation>Suivant  ▶</translation>
    </message>
    <message>
        <source>Forward again (Alt+Right)</source>
        <translation>Aller à la page suivante (Alt+Droite)</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the help where it is shown inside a form, without a title bar of its own.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close the help (Esc)</source>
        <translation>Fermer l’aide (Échap)</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The help window&apos;s button that shows the list of topics.</extracomment>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>The list of all topics (F1)</source>
        <translation>La liste de tous les sujets (F1)</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Aide de %1</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>L&apos;aide n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>No help file was named, so there is no help to show.</source>
        <translation>Aucun fichier d&apos;aide n&apos;a été indiqué : il n&apos;y a donc pas d&apos;aide à afficher.</translation>
    </message>
    <message>
        <source>No topic is indexed under “%1” in this help file; here is its first page.</source>
        <translation>Aucun sujet ne correspond à « %1 » dans ce fichier d&apos;aide ; voici sa première page.</translation>
    </message>
    <message>
        <source>The help file “%1” could not be opened.</source>
        <translation>Le fichier d&apos;aide « %1 » n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>The help file “%1” could not be read.</source>
        <translation>Le fichier d&apos;aide « %1 » n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>The help file “%1” is empty.</source>
        <translation>Le fichier d&apos;aide « %1 » est vide.</translation>
    </message>
    <message>
        <source>The help file “%1” is not a help document that this window can show. It should be an HTML file.</source>
        <translation>Le fichier d&apos;aide « %1 » n&apos;est pas un document que cette fenêtre peut afficher. Ce devrait être un fichier HTML.</translation>
    </message>
</context>
<context>
    <name>zefro::Program</name>
    <message>
        <source>WARNING !

All your previous work for level %1 will not be recorded for the final score and the elapse time will be reseted.</source>
        <translation>ATTENTION !

Ce que tu as fait au niveau %1 ne sera pas enregistré, et l&apos;horloge repart de zéro.</translation>
    </message>
    <message>
        <source>A drill in sums for children at school and at home.</source>
        <translation>Des calculs pour les enfants, à l&apos;école et à la maison.</translation>
    </message>
    <message>
        <source>Pupils&apos; records are kept in
%1</source>
        <translation>Les résultats sont dans
%1</translation>
    </message>
    <message>
        <source>Are sure that you want to QUIT?</source>
        <translation>Veux-tu vraiment QUITTER ?</translation>
    </message>
    <message>
        <source>Do you want to run another session?</source>
        <translation>Veux-tu faire une autre partie ?</translation>
    </message>
    <message>
        <source>%1  The period from %2 to %3</source>
        <translation>%1  Période du %2 au %3</translation>
    </message>
    <message>
        <source>Yor highest score is %1 % with an average time of %2 second(s). LEVEL %3</source>
        <translation>Ton meilleur résultat : %1&#xa0;% de bonnes réponses, %2 secondes en moyenne. NIVEAU %3</translation>
    </message>
    <message>
        <source>No pupil is chosen: add one with the User menu</source>
        <translation>Aucun nom choisi : ajoutes-en un avec le menu Élève</translation>
    </message>
    <message>
        <source>  No sessions could be read</source>
        <translation>  Aucune partie n&apos;a pu être lue</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The table of sums&apos; heading: the pupil, then the level&apos;s menu caption.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>No pupil</source>
        <translation>Pas d’élève</translation>
    </message>
    <message>
        <source>The record of sums in &quot;%1&quot; could not be read (%2). The table shows every sum as new.</source>
        <translation>Le fichier des calculs « %1 » n’a pas pu être lu (%2). Le tableau montre chaque calcul comme nouveau.</translation>
    </message>
    <message>
        <source>it is not one of the program&apos;s files</source>
        <translation>ce n’est pas un fichier du programme</translation>
    </message>
    <message>
        <source>You have no sums to practise yet, so this round asks sums from the whole level.</source>
        <translation>Tu n&apos;as pas encore de calculs à revoir, alors cette partie pose des calculs de tout le niveau.</translation>
    </message>
    <message>
        <source>The answer record &quot;%1&quot; is not one of this program&apos;s files, so it was left as it is.</source>
        <translation>Le relevé de réponses « %1 » n&apos;est pas un fichier de ce programme, il a donc été laissé tel quel.</translation>
    </message>
</context>
<context>
    <name>zefro::QtGraph</name>
    <message>
        <source>Set %1</source>
        <translation>Série %1</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Seconds per question</source>
        <translation>Secondes par calcul</translation>
    </message>
    <message>
        <source>Session</source>
        <extracomment>The bottom axis of the progress graph: the sessions one after another.</extracomment>
        <translation>Partie</translation>
    </message>
</context>
<context>
    <name>zefro::StartForm</name>
    <message>
        <source>&amp;1 Problems with 1-digit numbers</source>
        <translation>&amp;1 Calculs avec des nombres à 1 chiffre</translation>
    </message>
    <message>
        <source>&amp;2 Problems with 2-digit numbers</source>
        <translation>&amp;2 Calculs avec des nombres à 2 chiffres</translation>
    </message>
    <message>
        <source>&amp;3 Problems with 3-digit numbers</source>
        <translation>&amp;3 Calculs avec des nombres à 3 chiffres</translation>
    </message>
    <message>
        <source>&amp;4 Between 2 Selected Numbers</source>
        <translation>&amp;4 Entre 2 nombres choisis</translation>
    </message>
    <message>
        <source>THE TOP THREE USERS</source>
        <translation>LES TROIS MEILLEURS</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Niveaux</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation>&amp;Graphique</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <extracomment>The menu of the pupils: a new pupil, another pupil, the list.</extracomment>
        <translation>É&amp;lève</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Table of sums</source>
        <extracomment>The pupil&apos;s table of sums: which sums are known and which to practise.</extracomment>
        <translation>&amp;Tableau des calculs</translation>
    </message>
    <message>
        <source>&amp;Practise my sums</source>
        <extracomment>At the end of the Levels menu: starts a round that asks more of the sums the pupil still gets wrong, at the level chosen.</extracomment>
        <translation>&amp;Réviser mes calculs</translation>
    </message>
</context>
<context>
    <name>zefro::SumsTableForm</name>
    <message>
        <source>PRINT</source>
        <extracomment>The table of sums&apos; buttons.</extracomment>
        <translation>IMPRIMER</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>FERMER</translation>
    </message>
</context>
<context>
    <name>zefro::report::ClassSumsWindow</name>
    <message>
        <source>%1 of %2 known</source>
        <extracomment>Known sums out of those asked, then the three to practise: &quot;12 of 30: 7 + 8, 6 + 9&quot;.</extracomment>
        <translation>%1 sur %2 sus</translation>
    </message>
    <message>
        <source>%1; practise %2</source>
        <translation>%1 ; à travailler : %2</translation>
    </message>
    <message>
        <source>%1 - The class&apos;s sums</source>
        <translation>%1 – Les calculs de la classe</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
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
        <translation>Calculs sus et à travailler, par élève et niveau</translation>
    </message>
    <message>
        <source>Level 1: how many pupils still practise each sum (row: upper number, column: lower number)</source>
        <translation>Niveau 1 : combien d’élèves travaillent encore chaque calcul (ligne : nombre du haut, colonne : nombre du bas)</translation>
    </message>
    <message>
        <source>The class&apos;s level 1 sums</source>
        <translation>Les calculs de niveau 1 de la classe</translation>
    </message>
    <message>
        <source>%1 plus %2: %3 of %4 pupils practise it</source>
        <extracomment>A cell of the class&apos;s grid for a screen reader: &quot;7 plus 8: 3 of 10 pupils practise it&quot;.</extracomment>
        <translation>%1 plus %2 : %3 élèves sur %4 le travaillent</translation>
    </message>
    <message>
        <source>An empty cell: no pupil has been asked that sum yet.</source>
        <translation>Une case vide : ce calcul n’a encore été posé à aucun élève.</translation>
    </message>
    <message>
        <source>Level %1: %2 wrong choices; off by a little %3, a carry forgotten %4, a carry added %5, a hundred off %6.</source>
        <translation>Niveau %1 : %2 mauvaises réponses ; un peu à côté %3, retenue oubliée %4, retenue en trop %5, cent de trop ou de moins %6.</translation>
    </message>
    <message>
        <source>No wrong choices recorded yet.</source>
        <translation>Aucune mauvaise réponse pour l’instant.</translation>
    </message>
    <message>
        <source>The pupils could not be read: %1.</source>
        <translation>Les élèves n’ont pas pu être lus : %1.</translation>
    </message>
    <message>
        <source>The class&apos;s wrong choices</source>
        <translation>Les mauvaises réponses de la classe</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of sums could not be read and are left out.</source>
        <translation>
            <numerusform>%n fichier de calculs n’a pas pu être lu et est laissé de côté.</numerusform>
            <numerusform>%n fichiers de calculs n’ont pas pu être lus et sont laissés de côté.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zefro::report::ReportWindow</name>
    <message>
        <source>none</source>
        <extracomment>No history file: the pupil has no sessions at this level.</extracomment>
        <translation>aucune</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>bad name</source>
        <translation>nom de fichier non valable</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Level %1
%2</source>
        <translation>Niveau %1
%2</translation>
    </message>
    <message>
        <source>%1 - Class report</source>
        <translation>%1 – Bilan de la classe</translation>
    </message>
    <message>
        <source>&amp;Filter by name:</source>
        <translation>&amp;Filtrer par nom :</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Exporter en CSV…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Bilan de la classe</translation>
    </message>
    <message>
        <source>The class report could not be read: %1.</source>
        <translation>Le bilan de la classe n&apos;a pas pu être lu : %1.</translation>
    </message>
    <message>
        <source>The report could not be saved as %1: %2.</source>
        <translation>Le bilan n&apos;a pas pu être enregistré sous %1 : %2.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Le bilan n&apos;a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>There is no history of %1 at level %2 to show.</source>
        <translation>Il n&apos;y a pas d&apos;historique de %1 au niveau %2.</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Sessions</source>
        <extracomment>The five columns of each level in the class report.</extracomment>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Dernière</translation>
    </message>
    <message>
        <source>Last 5</source>
        <translation>5 dernières</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Tendance</translation>
    </message>
    <message>
        <source>Sessions played at this level (the drill keeps the newest 200)</source>
        <translation>Parties jouées à ce niveau (les 200 plus récentes sont gardées)</translation>
    </message>
    <message>
        <source>The best session: percent of right answers, then the average seconds per sum</source>
        <translation>La meilleure partie : pourcentage de bonnes réponses, puis les secondes par calcul en moyenne</translation>
    </message>
    <message>
        <source>The newest session: percent of right answers and its day</source>
        <translation>La partie la plus récente : pourcentage de bonnes réponses et sa date</translation>
    </message>
    <message>
        <source>Average percent of right answers over the last 5 sessions</source>
        <translation>Pourcentage moyen de bonnes réponses sur les 5 dernières parties</translation>
    </message>
    <message>
        <source>Percent of right answers in the newest 20 sessions, oldest on the left, from 0 % (bottom) to 100 % (top)</source>
        <translation>Pourcentage de bonnes réponses des 20 parties les plus récentes, la plus ancienne à gauche, de 0&#xa0;% (en bas) à 100&#xa0;% (en haut)</translation>
    </message>
    <message>
        <source>Level 1: one-digit sums</source>
        <translation>Niveau 1 : calculs avec des nombres à 1 chiffre</translation>
    </message>
    <message>
        <source>Level 2: two-digit sums</source>
        <translation>Niveau 2 : calculs avec des nombres à 2 chiffres</translation>
    </message>
    <message>
        <source>Level 3: three-digit sums</source>
        <translation>Niveau 3 : calculs avec des nombres à 3 chiffres</translation>
    </message>
    <message>
        <source>Level 4: sums between two numbers the pupil chooses</source>
        <translation>Niveau 4 : calculs entre 2 nombres choisis</translation>
    </message>
    <message>
        <source>%1 (?)</source>
        <extracomment>A stored date that could be day/month or month/day: shown as stored.</extracomment>
        <translation>%1 (?)</translation>
    </message>
    <message numerus="yes">
        <source>%n session(s), file damaged</source>
        <translation>
            <numerusform>%n partie, fichier endommagé</numerusform>
            <numerusform>%n parties, fichier endommagé</numerusform>
        </translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A history file with nothing in it.</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1, %2 s</source>
        <extracomment>The best session: its percent, then its average seconds per sum.</extracomment>
        <translation>%1, %2 s</translation>
    </message>
    <message>
        <source>no session yet</source>
        <translation>aucune partie encore</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of this history file could not be read</source>
        <translation>
            <numerusform>%n ligne de ce fichier d&apos;historique n&apos;a pas pu être lue</numerusform>
            <numerusform>%n lignes de ce fichier d&apos;historique n&apos;ont pas pu être lues</numerusform>
        </translation>
    </message>
    <message>
        <source>This date could be read as day/month or as month/day; it is shown as stored.</source>
        <translation>Cette date peut se lire jour/mois ou mois/jour ; elle est affichée telle quelle.</translation>
    </message>
    <message>
        <source>The day of the pupil&apos;s newest session, any level</source>
        <translation>La date de la partie la plus récente, à tous les niveaux</translation>
    </message>
    <message>
        <source>Last session</source>
        <translation>Dernière partie</translation>
    </message>
    <message>
        <source>Sessions played in the last 7 days, all levels together</source>
        <translation>Parties jouées ces 7 derniers jours, tous niveaux confondus</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <translation>Imprimé le %1</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Dossier : %1</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (suite)</translation>
    </message>
    <message>
        <source>Not played at this level yet: %1</source>
        <translation>Pas encore joué à ce niveau : %1</translation>
    </message>
    <message>
        <source>No pupil to show.</source>
        <translation>Aucun élève à afficher.</translation>
    </message>
    <message>
        <source>No pupil shown has played a session yet.</source>
        <translation>Aucun des élèves affichés n&apos;a encore joué de partie.</translation>
    </message>
    <message>
        <source>Last session: %1. Sessions in the last 7 days: %2.</source>
        <translation>Dernière partie : %1. Parties ces 7 derniers jours : %2.</translation>
    </message>
    <message>
        <source>Average of the last 5</source>
        <translation>Moyenne des 5 dernières</translation>
    </message>
    <message>
        <source>First counted session</source>
        <translation>Première partie comptée</translation>
    </message>
    <message>
        <source>&amp;Only sessions from</source>
        <translation>&amp;Seulement les parties du</translation>
    </message>
    <message>
        <source>to</source>
        <translation>au</translation>
    </message>
    <message>
        <source>Print p&amp;upil…</source>
        <translation>Imprimer l’é&amp;lève…</translation>
    </message>
    <message>
        <source>Best: percent of right answers and average seconds per sum. Last 5: the average of the last 5 sessions. Trend: the newest 20 sessions, 0 to 100 %.</source>
        <translation>Meilleur : pourcentage de bonnes réponses et secondes par calcul en moyenne. 5 dernières : la moyenne des 5 dernières parties. Tendance : les 20 parties les plus récentes, de 0 à 100&#xa0;%.</translation>
    </message>
    <message>
        <source>This folder holds no pupil yet: no one has played here, or it is not the folder the drill uses.</source>
        <translation>Ce dossier ne contient encore aucun élève : personne n&apos;a joué ici, ou ce n&apos;est pas le dossier qu&apos;utilise le programme.</translation>
    </message>
    <message>
        <source>No pupil&apos;s name matches the filter.</source>
        <translation>Aucun nom ne correspond au filtre.</translation>
    </message>
    <message>
        <source>Names with &quot;%1&quot;</source>
        <translation>Noms avec « %1 »</translation>
    </message>
    <message>
        <source>Sessions from %1 to %2</source>
        <translation>Parties du %1 au %2</translation>
    </message>
    <message>
        <source>Sorted by %1, lowest first</source>
        <translation>Trié par %1, ordre croissant</translation>
    </message>
    <message>
        <source>Sorted by %1, highest first</source>
        <translation>Trié par %1, ordre décroissant</translation>
    </message>
    <message>
        <source>Choose a pupil in the table first.</source>
        <translation>Choisis d&apos;abord un élève dans le tableau.</translation>
    </message>
    <message>
        <source>%1 - %2, %3</source>
        <extracomment>The title of a pupil&apos;s graph window: the program, the pupil, the level.</extracomment>
        <translation>%1 – %2, %3</translation>
    </message>
    <message>
        <source>The graph could not be printed.</source>
        <translation>Le graphique n&apos;a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>&amp;Sums…</source>
        <translation>&amp;Calculs…</translation>
    </message>
    <message>
        <source>The pupil&apos;s class: the name of its data folder</source>
        <translation>La classe de l’élève : le nom de son dossier de données</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>&amp;Add pupils…</source>
        <translation>&amp;Ajouter des élèves…</translation>
    </message>
    <message>
        <source>Adds every name of a class list to the pupils: a text file with one name a line, or a CSV file with a name column</source>
        <translation>Ajoute chaque nom d’une liste de classe : un fichier texte avec un nom par ligne, ou un fichier CSV avec une colonne name</translation>
    </message>
    <message>
        <source>For&amp;get pupil…</source>
        <translation>&amp;Oublier l’élève…</translation>
    </message>
    <message>
        <source>Removes the chosen pupil and all of the pupil&apos;s files from the folder, after asking</source>
        <translation>Retire l’élève choisi et tous ses fichiers du dossier, après confirmation</translation>
    </message>
    <message>
        <source>Add pupils from a class list</source>
        <translation>Ajouter des élèves depuis une liste de classe</translation>
    </message>
    <message>
        <source>Class lists (*.txt *.csv);;All files (*)</source>
        <translation>Listes de classe (*.txt *.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A class&apos;s name and why its folder could not be read.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Folders: %1</source>
        <translation>Dossiers : %1</translation>
    </message>
    <message>
        <source>None of these folders holds a pupil yet: no one has played there, or they are not the folders the drill uses.</source>
        <translation>Aucun de ces dossiers ne contient encore d’élève : personne n’y a joué, ou ce ne sont pas les dossiers qu’utilise le programme.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A pupil&apos;s name and class on the printed report of several classes.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Add the pupils to which class? (%1)</source>
        <translation>Ajouter les élèves à quelle classe ? (%1)</translation>
    </message>
    <message>
        <source>There is no class called &quot;%1&quot; in this report.</source>
        <translation>Ce bilan n’a pas de classe « %1 ».</translation>
    </message>
    <message numerus="yes">
        <source>%n pupil(s) added.</source>
        <translation>
            <numerusform>%n élève ajouté.</numerusform>
            <numerusform>%n élèves ajoutés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>Non ajoutés :</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more line(s).</source>
        <translation>
            <numerusform>… et %n ligne de plus.</numerusform>
            <numerusform>… et %n lignes de plus.</numerusform>
        </translation>
    </message>
    <message>
        <source>Forget %1 of class %2 for good?</source>
        <translation>Oublier définitivement %1 de la classe %2 ?</translation>
    </message>
    <message>
        <source>Forget %1 for good?</source>
        <translation>Oublier définitivement %1 ?</translation>
    </message>
    <message>
        <source>This removes %1 from the list of pupils and deletes the pupil&apos;s histories and answer records of every level, the pupil&apos;s rows in the top three lists and any result kept for later. It cannot be undone.</source>
        <translation>Cela retire %1 de la liste des élèves et efface ses historiques et ses réponses de tous les niveaux, ses lignes parmi les trois meilleurs et tout résultat gardé pour plus tard. On ne peut pas revenir en arrière.</translation>
    </message>
</context>
</TS>
