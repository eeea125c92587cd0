<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name>Answers</name>
    <message>
        <source>The record of sums in &quot;%1&quot; is not one of the program&apos;s files (%2). It was left as it is, without these answers.</source>
        <translation>Το αρχείο προσθέσεων «%1» δεν είναι αρχείο του προγράμματος (%2). Έμεινε όπως ήταν, χωρίς αυτές τις απαντήσεις.</translation>
    </message>
    <message>
        <source>another format</source>
        <translation>άλλη μορφή</translation>
    </message>
</context>
<context>
    <name>Certificate</name>
    <message>
        <source>TOTAL TIME ELAPSED : %1</source>
        <translation>ΣΥΝΟΛΙΚΟΣ ΧΡΟΝΟΣ: %1</translation>
    </message>
    <message>
        <source>TOTAL NUMBER OF QUESTION : %1</source>
        <translation>ΑΡΙΘΜΟΣ ΠΡΟΣΘΕΣΕΩΝ: %1</translation>
    </message>
    <message>
        <source>TODAY&apos;S DATE : %1</source>
        <translation>ΗΜΕΡΟΜΗΝΙΑ: %1</translation>
    </message>
    <message>
        <source>%1 LEVEL %2</source>
        <extracomment>The certificate&apos;s top line: the program&apos;s title, then the level.</extracomment>
        <translation>%1 ΕΠΙΠΕΔΟ %2</translation>
    </message>
    <message>
        <source>%1 LEVEL %2 PRACTICE</source>
        <extracomment>The certificate&apos;s top line after a practice round of the pupil&apos;s own sums: the program&apos;s title, then the level.</extracomment>
        <translation>%1 ΕΠΙΠΕΔΟ %2 ΑΣΚΗΣΗ</translation>
    </message>
    <message>
        <source>PLEASE ENTER YOUR NAME FOR THE CERTIFICATE</source>
        <translation>ΓΡΑΨΕ ΤΟ ΟΝΟΜΑ ΣΟΥ ΓΙΑ ΤΟ ΔΙΠΛΩΜΑ</translation>
    </message>
    <message>
        <source>ENTER YOUR NAME</source>
        <translation>ΤΟ ΟΝΟΜΑ ΣΟΥ</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>Το παράθυρο δεν μπόρεσε να τυπωθεί.</translation>
    </message>
    <message>
        <source>YOU MADE %1, YOUR GRADE IS:</source>
        <translation>ΕΚΑΝΕΣ %1 ΣΩΣΤΑ, Ο ΒΑΘΜΟΣ ΣΟΥ:</translation>
    </message>
</context>
<context>
    <name>ClassReport</name>
    <message>
        <source>the data folder %1 cannot be read</source>
        <translation>ο φάκελος δεδομένων %1 δεν μπορεί να διαβαστεί</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>το %1 δεν μπορεί να διαβαστεί (%2)</translation>
    </message>
</context>
<context>
    <name>Drill</name>
    <message>
        <source>Scored %1 over %2</source>
        <translation>Πόντοι: %1 από %2</translation>
    </message>
    <message>
        <source>%1 OF %2</source>
        <extracomment>The progress line of the drill: question 3 OF 20.</extracomment>
        <translation>%1 ΑΠΟ %2</translation>
    </message>
    <message>
        <source>Please enter the total number of questions that you want to do, from 1 to 50.</source>
        <translation>Πόσες προσθέσεις θέλεις να κάνεις; Γράψε έναν αριθμό από 1 έως 50.</translation>
    </message>
    <message>
        <source>Please enter the upper bound number, from -999 to 999.</source>
        <translation>Γράψε τον μεγαλύτερο αριθμό, από -999 έως 999.</translation>
    </message>
    <message>
        <source>Please enter the lower bound number, from -999 to 999 and must be smaller than %1.</source>
        <translation>Γράψε τον μικρότερο αριθμό, από -999 έως 999. Πρέπει να είναι μικρότερος από %1.</translation>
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
        <translation>Το αρχείο βοήθειας zef1.HLP δεν πειράχτηκε (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is a symbolic link, which the program does not follow</source>
        <translation>το «%1» στον φάκελο δεδομένων είναι συμβολικός σύνδεσμος, τον οποίο το πρόγραμμα δεν ακολουθεί</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is a folder, not a file</source>
        <translation>το «%1» στον φάκελο δεδομένων είναι φάκελος, όχι αρχείο</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is not an ordinary file</source>
        <translation>το «%1» στον φάκελο δεδομένων δεν είναι κανονικό αρχείο</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ο δίσκος είναι γεμάτος</translation>
    </message>
    <message>
        <source>this account has used all the room it may have on the disk</source>
        <translation>αυτός ο λογαριασμός έχει ήδη γεμίσει όλο τον χώρο που του επιτρέπεται στον δίσκο</translation>
    </message>
    <message>
        <source>the data folder is on a read-only disk</source>
        <translation>ο φάκελος δεδομένων είναι σε δίσκο μόνο για ανάγνωση</translation>
    </message>
    <message>
        <source>this account may not write in the data folder</source>
        <translation>αυτός ο λογαριασμός δεν επιτρέπεται να γράφει στον φάκελο δεδομένων</translation>
    </message>
    <message>
        <source>this account may not read it</source>
        <translation>αυτός ο λογαριασμός δεν επιτρέπεται να το διαβάσει</translation>
    </message>
    <message>
        <source>the disk failed while writing</source>
        <translation>ο δίσκος απέτυχε κατά την εγγραφή</translation>
    </message>
    <message>
        <source>the disk failed while reading</source>
        <translation>ο δίσκος απέτυχε κατά την ανάγνωση</translation>
    </message>
    <message>
        <source>the file name is too long for the disk</source>
        <translation>το όνομα αρχείου είναι πολύ μεγάλο για τον δίσκο</translation>
    </message>
    <message>
        <source>the data folder is missing</source>
        <translation>ο φάκελος δεδομένων λείπει</translation>
    </message>
    <message>
        <source>a file stands where the data folder should be</source>
        <translation>υπάρχει ένα αρχείο εκεί όπου θα έπρεπε να είναι ο φάκελος δεδομένων</translation>
    </message>
    <message>
        <source>the system is short of resources</source>
        <translation>το σύστημα δεν έχει αρκετούς πόρους</translation>
    </message>
    <message>
        <source>the system reported error number %1</source>
        <translation>το σύστημα ανέφερε σφάλμα με αριθμό %1</translation>
    </message>
    <message>
        <source>the disk has no room for another file</source>
        <translation>ο δίσκος δεν έχει χώρο για άλλο αρχείο</translation>
    </message>
    <message>
        <source>a line of it is longer than %1 bytes</source>
        <translation>μια γραμμή του είναι μεγαλύτερη από %1 byte</translation>
    </message>
    <message>
        <source>it has more than %1 lines</source>
        <translation>έχει περισσότερες από %1 γραμμές</translation>
    </message>
    <message>
        <source>no data folder</source>
        <translation>κανένας φάκελος δεδομένων</translation>
    </message>
    <message>
        <source>%1, more than any file of this program holds</source>
        <extracomment>%1: why the file is too large, e.g. &quot;it is larger than 4 MB&quot;.</extracomment>
        <translation>%1, περισσότερο από όσο χωράει οποιοδήποτε αρχείο αυτού του προγράμματος</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>είναι μεγαλύτερο από %1 MB</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>κανένα όνομα αρχείου</translation>
    </message>
    <message>
        <source>another copy of the program kept the data folder busy</source>
        <translation>ένα άλλο αντίγραφο του προγράμματος κρατούσε απασχολημένο τον φάκελο δεδομένων</translation>
    </message>
</context>
<context>
    <name>KeptResults</name>
    <message>
        <source>A session kept for later in &quot;%1&quot; could not be read (%2). It was left as it was.</source>
        <translation>Ένας γύρος που φυλάχτηκε για αργότερα στο «%1» δεν μπόρεσε να διαβαστεί (%2). Έμεινε όπως ήταν.</translation>
    </message>
    <message>
        <source>A session kept for later in &quot;%1&quot; is damaged and was not saved. It could not be put aside (%2).</source>
        <translation>Ένας γύρος που φυλάχτηκε για αργότερα στο «%1» έχει χαλάσει και δεν αποθηκεύτηκε. Δεν μπόρεσε να μπει στην άκρη (%2).</translation>
    </message>
    <message>
        <source>A session kept for later in &quot;%1&quot; is damaged and was not saved. It was put aside as &quot;%2&quot;.</source>
        <translation>Ένας γύρος που φυλάχτηκε για αργότερα στο «%1» έχει χαλάσει και δεν αποθηκεύτηκε. Μπήκε στην άκρη ως «%2».</translation>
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
        <translation>το %1 δεν μπόρεσε να διαβαστεί (%2)</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>δεν υπάρχει τέτοιο αρχείο</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>δεν είναι αρχείο</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>είναι πολύ μεγάλο</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1: a line number, %2: why the line was skipped.</extracomment>
        <translation>γραμμή %1: %2</translation>
    </message>
    <message>
        <source>an empty line, skipped</source>
        <translation>κενή γραμμή, παραλείφθηκε</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not added: %2</source>
        <extracomment>%1: the name, %2: why it cannot be added.</extracomment>
        <translation>το «%1» δεν προστέθηκε: %2</translation>
    </message>
    <message>
        <source>added &quot;%1&quot;</source>
        <extracomment>%1: the name.</extracomment>
        <translation>προστέθηκε το «%1»</translation>
    </message>
    <message>
        <source>the user list could not be saved (%1); nothing was added</source>
        <extracomment>%1: why.</extracomment>
        <translation>η λίστα ονομάτων δεν μπόρεσε να αποθηκευτεί (%1)· δεν προστέθηκε κανείς</translation>
    </message>
    <message>
        <source>the user list could not be read (%1); nothing was changed</source>
        <extracomment>%1: why.</extracomment>
        <translation>η λίστα ονομάτων δεν μπόρεσε να διαβαστεί (%1)· δεν άλλαξε τίποτα</translation>
    </message>
    <message>
        <source>the user list would grow past what the program reads (%1 pupils); nothing was added</source>
        <extracomment>%1: the most pupils a list can hold.</extracomment>
        <translation>η λίστα ονομάτων θα ξεπερνούσε όσα μπορεί να διαβάσει το πρόγραμμα (το πολύ %1 παιδιά)· δεν προστέθηκε κανείς</translation>
    </message>
    <message>
        <source>the file holds no names</source>
        <translation>το αρχείο δεν περιέχει ονόματα</translation>
    </message>
    <message>
        <source>the data folder could not be locked (%1); nothing was changed</source>
        <extracomment>%1: why.</extracomment>
        <translation>ο φάκελος δεδομένων δεν μπόρεσε να κλειδωθεί (%1)· δεν άλλαξε τίποτα</translation>
    </message>
    <message>
        <source>there is no pupil called &quot;%1&quot; in the data folder</source>
        <extracomment>%1: the name.</extracomment>
        <translation>δεν υπάρχει παιδί με το όνομα «%1» στον φάκελο δεδομένων</translation>
    </message>
    <message>
        <source>more than one pupil is called &quot;%1&quot;; the user list cannot tell them apart</source>
        <extracomment>%1: the name.</extracomment>
        <translation>περισσότερα από ένα παιδιά λέγονται «%1»· η λίστα ονομάτων δεν μπορεί να τα ξεχωρίσει</translation>
    </message>
    <message>
        <source>the user list names the files of &quot;%1&quot; in a way that cannot be used safely</source>
        <extracomment>%1: the name.</extracomment>
        <translation>η λίστα ονομάτων ονομάζει τα αρχεία του παιδιού «%1» με τρόπο που δεν μπορεί να χρησιμοποιηθεί με ασφάλεια</translation>
    </message>
    <message>
        <source>%1 could not be changed (%2); the pupil is not wholly forgotten: run the command again</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>το %1 δεν μπόρεσε να αλλάξει (%2)· το παιδί δεν διαγράφηκε εντελώς: εκτελέστε ξανά την εντολή</translation>
    </message>
    <message>
        <source>forgot &quot;%1&quot; and every file of the pupil&apos;s</source>
        <extracomment>%1: the name.</extracomment>
        <translation>διαγράφηκε το «%1» και όλα τα αρχεία του παιδιού</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); nothing was written</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>το %1 δεν μπόρεσε να διαβαστεί (%2)· δεν γράφτηκε τίποτα</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <extracomment>%1: the record&apos;s file, %2: why.</extracomment>
        <translation>το %1 δεν μπόρεσε να γραφτεί (%2)</translation>
    </message>
    <message>
        <source>wrote the record of &quot;%1&quot; to %2</source>
        <extracomment>%1: the name, %2: the record&apos;s file.</extracomment>
        <translation>τα δεδομένα του παιδιού «%1» γράφτηκαν στο %2</translation>
    </message>
    <message>
        <source>there is already a pupil called &quot;%1&quot; in the data folder; give another name with --as NAME</source>
        <extracomment>%1: the name.</extracomment>
        <translation>υπάρχει ήδη παιδί με το όνομα «%1» στον φάκελο δεδομένων· δώστε άλλο όνομα με --as NAME</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the name of a pupil: %2</source>
        <extracomment>%1: the name, %2: why.</extracomment>
        <translation>το «%1» δεν μπορεί να είναι όνομα παιδιού: %2</translation>
    </message>
    <message>
        <source>%1 could not be written (%2); nothing was imported</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>το %1 δεν μπόρεσε να γραφτεί (%2)· δεν εισήχθη τίποτα</translation>
    </message>
    <message>
        <source>imported &quot;%1&quot;</source>
        <extracomment>%1: the name.</extracomment>
        <translation>εισήχθη το «%1»</translation>
    </message>
    <message>
        <source>the file is not a pupil&apos;s record of this program</source>
        <translation>το αρχείο δεν είναι δεδομένα παιδιού από αυτό το πρόγραμμα</translation>
    </message>
    <message>
        <source>a part of it is too large to be the program&apos;s</source>
        <translation>ένα μέρος του είναι πολύ μεγάλο για να είναι του προγράμματος</translation>
    </message>
    <message>
        <source>it ends before its last part</source>
        <translation>τελειώνει πριν από το τελευταίο του μέρος</translation>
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
        <translation>&amp;Ναι</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Όχι</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 could not be read (%2); its settings are not used.</source>
        <extracomment>%1: a settings file, %2: why.</extracomment>
        <translation>Το %1 δεν μπόρεσε να διαβαστεί (%2)· οι ρυθμίσεις του δεν χρησιμοποιούνται.</translation>
    </message>
    <message>
        <source>%1 is not a settings file the program can read; its settings are not used.</source>
        <extracomment>%1: a settings file.</extracomment>
        <translation>Το %1 δεν είναι αρχείο ρυθμίσεων που μπορεί να διαβάσει το πρόγραμμα· οι ρυθμίσεις του δεν χρησιμοποιούνται.</translation>
    </message>
    <message>
        <source>%1: there is no setting called &quot;%2&quot;; it is ignored.</source>
        <extracomment>%1: a settings file, %2: the name of a setting as written there.</extracomment>
        <translation>%1: δεν υπάρχει ρύθμιση με το όνομα «%2»· αγνοείται.</translation>
    </message>
    <message>
        <source>%1: %2 cannot be &quot;%3&quot; (it takes %4); this value is ignored.</source>
        <extracomment>%1: a settings file or an environment variable, %2: the setting, %3: its value, %4: what it takes.</extracomment>
        <translation>%1: το %2 δεν μπορεί να είναι «%3» (δέχεται %4)· αυτή η τιμή αγνοείται.</translation>
    </message>
    <message>
        <source>%1: Locked is read from the system&apos;s settings file only; it is ignored here.</source>
        <extracomment>%1: the user&apos;s settings file.</extracomment>
        <translation>%1: το Locked διαβάζεται μόνο από το αρχείο ρυθμίσεων του συστήματος· εδώ αγνοείται.</translation>
    </message>
    <message>
        <source>%1: %2 is locked by %3; this value is ignored.</source>
        <extracomment>%1: a settings file or an environment variable, %2: the setting, %3: the system&apos;s settings file.</extracomment>
        <translation>%1: το %2 είναι κλειδωμένο από το %3· αυτή η τιμή αγνοείται.</translation>
    </message>
    <message>
        <source>%1: ScanPickKey and ScanStepKey cannot be the same key; both keep their defaults.</source>
        <extracomment>%1: a settings file.</extracomment>
        <translation>%1: τα ScanPickKey και ScanStepKey δεν μπορούν να είναι το ίδιο πλήκτρο· και τα δύο κρατούν τις προεπιλογές τους.</translation>
    </message>
    <message>
        <source>it is too large to be a settings file</source>
        <translation>είναι πολύ μεγάλο για αρχείο ρυθμίσεων</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>δεν είναι αρχείο</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>δεν επιτρέπεται η πρόσβαση</translation>
    </message>
    <message>
        <source>a folder&apos;s full path</source>
        <translation>την πλήρη διαδρομή ενός φακέλου</translation>
    </message>
    <message>
        <source>locale, western or arabic-indic</source>
        <translation>locale, western ή arabic-indic</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>on ή off</translation>
    </message>
    <message>
        <source>off, one or two</source>
        <translation>off, one ή two</translation>
    </message>
    <message>
        <source>a number of seconds from 0.5 to 5</source>
        <translation>έναν αριθμό δευτερολέπτων από 0.5 έως 5</translation>
    </message>
    <message>
        <source>a key such as Space, Return, A or F5</source>
        <translation>ένα πλήκτρο όπως Space, Return, A ή F5</translation>
    </message>
    <message>
        <source>1, 1.25, 1.5 or 2</source>
        <translation>1, 1.25, 1.5 ή 2</translation>
    </message>
    <message>
        <source>1, 1.5, 2 or 3</source>
        <translation>1, 1.5, 2 ή 3</translation>
    </message>
    <message>
        <source>names of settings, separated by commas</source>
        <translation>ονόματα ρυθμίσεων, χωρισμένα με κόμματα</translation>
    </message>
    <message>
        <source>default</source>
        <extracomment>How --settings names where a value came from.</extracomment>
        <translation>προεπιλογή</translation>
    </message>
    <message>
        <source>system file %1</source>
        <extracomment>%1: the file.</extracomment>
        <translation>αρχείο συστήματος %1</translation>
    </message>
    <message>
        <source>user file %1</source>
        <extracomment>%1: the file.</extracomment>
        <translation>αρχείο χρήστη %1</translation>
    </message>
    <message>
        <source>environment %1</source>
        <extracomment>%1: the variable.</extracomment>
        <translation>περιβάλλον %1</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>κλειδωμένο</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Do you want to turn the sound on?</source>
        <translation>Θέλεις να ανοίξει ο ήχος;</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>plus</source>
        <translation>συν</translation>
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
        <translation>%1 κάνει %2</translation>
    </message>
    <message>
        <source>right</source>
        <translation>σωστό</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>λάθος</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>απάντηση</translation>
    </message>
    <message>
        <source>Welcome to %1</source>
        <translation>Καλώς ήρθες στο %1</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Παιδιά</translation>
    </message>
    <message>
        <source>Current pupil</source>
        <translation>Παίζει τώρα</translation>
    </message>
    <message>
        <source>Current pupil: %1</source>
        <translation>Παίζει τώρα: %1</translation>
    </message>
    <message>
        <source>Press to show the list of pupils</source>
        <translation>Πάτησε για να δεις τη λίστα με τα ονόματα</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Θέματα</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Θέμα βοήθειας</translation>
    </message>
</context>
<context>
    <name>SumsTable</name>
    <message>
        <source>new, not asked yet</source>
        <translation>νέα, δεν έχει δοθεί ακόμα</translation>
    </message>
    <message>
        <source>new, asked once</source>
        <translation>νέα, δόθηκε μία φορά</translation>
    </message>
    <message>
        <source>new, asked twice</source>
        <translation>νέα, δόθηκε δύο φορές</translation>
    </message>
    <message>
        <source>practise, %1 of the last %2 wrong</source>
        <extracomment>A sum&apos;s state for a screen reader: &quot;practise, 2 of the last 3 wrong&quot;.</extracomment>
        <translation>για άσκηση, %1 από τις τελευταίες %2 λάθος</translation>
    </message>
    <message>
        <source>known, the last 3 right</source>
        <translation>μαθημένη, οι τελευταίες 3 σωστές</translation>
    </message>
    <message>
        <source>fluent, the last 3 right and quick</source>
        <translation>άνετη, οι τελευταίες 3 σωστές και γρήγορες</translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>A sum not asked often enough yet to say.</extracomment>
        <translation>νέα</translation>
    </message>
    <message>
        <source>practise</source>
        <extracomment>A sum the pupil still gets wrong: to practise.</extracomment>
        <translation>για άσκηση</translation>
    </message>
    <message>
        <source>known</source>
        <translation>μαθημένη</translation>
    </message>
    <message>
        <source>fluent</source>
        <extracomment>Known and answered quickly.</extracomment>
        <translation>άνετη</translation>
    </message>
    <message>
        <source>no carry</source>
        <translation>χωρίς κρατούμενο</translation>
    </message>
    <message>
        <source>a carry into the tens</source>
        <translation>κρατούμενο στις δεκάδες</translation>
    </message>
    <message>
        <source>a carry into the hundreds</source>
        <translation>κρατούμενο στις εκατοντάδες</translation>
    </message>
    <message>
        <source>two carries</source>
        <translation>δύο κρατούμενα</translation>
    </message>
    <message>
        <source>a number below zero</source>
        <translation>αριθμός κάτω από το μηδέν</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <extracomment>A sum for a screen reader: &quot;7 plus 8&quot;.</extracomment>
        <translation>%1 συν %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A cell of the table for a screen reader: &quot;7 plus 8: practise, 2 of the last 3 wrong&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>You know %1 of %2 sums.</source>
        <translation>Ξέρεις %1 από τις %2 προσθέσεις.</translation>
    </message>
    <message>
        <source>You know %1 of %2 kinds of sum.</source>
        <translation>Ξέρεις %1 από τα %2 είδη προσθέσεων.</translation>
    </message>
    <message>
        <source>Practise: %1.</source>
        <translation>Για άσκηση: %1.</translation>
    </message>
    <message>
        <source>Play a session and the table fills in.</source>
        <translation>Παίξε έναν γύρο και ο πίνακας θα γεμίσει.</translation>
    </message>
    <message>
        <source>off by a little: %1 of %2 wrong choices</source>
        <extracomment>Kinds of wrong choice: &quot;off by one or two: 7 of 9 wrong choices&quot;.</extracomment>
        <translation>λίγο έξω: %1 από τις %2 λάθος απαντήσεις</translation>
    </message>
    <message>
        <source>forgets the carry: %1 of %2 wrong choices</source>
        <translation>ξεχασμένο κρατούμενο: %1 από τις %2 λάθος απαντήσεις</translation>
    </message>
    <message>
        <source>adds a carry too many: %1 of %2 wrong choices</source>
        <translation>κρατούμενο παραπάνω: %1 από τις %2 λάθος απαντήσεις</translation>
    </message>
    <message>
        <source>a hundred off: %1 of %2 wrong choices</source>
        <translation>λάθος κατά εκατό: %1 από τις %2 λάθος απαντήσεις</translation>
    </message>
</context>
<context>
    <name>TopThree</name>
    <message>
        <source>The top-three file could not be saved: %1</source>
        <translation>Η λίστα με τα τρία καλύτερα δεν μπόρεσε να αποθηκευτεί: %1</translation>
    </message>
    <message>
        <source>The top three of level %1 could not be read (%2). It was left as it was.</source>
        <translation>Τα τρία καλύτερα του επιπέδου %1 δεν μπόρεσαν να διαβαστούν (%2). Το αρχείο έμεινε όπως ήταν.</translation>
    </message>
    <message>
        <source>TOP THREE USERS LEVEL #%1</source>
        <translation>ΤΑ ΤΡΙΑ ΚΑΛΥΤΕΡΑ, ΕΠΙΠΕΔΟ %1</translation>
    </message>
    <message>
        <source>%1, %2%, %3 second(s), DATE: %4</source>
        <extracomment>A row of the top three on the start form: name, percent, seconds, date.</extracomment>
        <translation>%1, %2%, %3 δευτερόλεπτα, ΗΜΕΡΟΜΗΝΙΑ: %4</translation>
    </message>
</context>
<context>
    <name>Users</name>
    <message>
        <source> Are you a new user? If so, please enter your full name.</source>
        <translation> Είναι η πρώτη σου φορά εδώ; Τότε γράψε το ονοματεπώνυμό σου.</translation>
    </message>
    <message>
        <source>Is the name on the name bar and the one that highlighted on the users list the same and you want to delete this user?</source>
        <translation>Το όνομα στη γραμμή ονόματος και το επιλεγμένο όνομα στη λίστα είναι το ίδιο, και θέλεις να διαγράψεις αυτό το όνομα;</translation>
    </message>
    <message>
        <source>The name is displaying on name bar must be the same with the one is highlighted from users list!</source>
        <translation>Το όνομα στη γραμμή ονόματος πρέπει να είναι το ίδιο με το επιλεγμένο όνομα στη λίστα!</translation>
    </message>
    <message>
        <source>A name cannot contain a comma. Please enter the name again.</source>
        <translation>Ένα όνομα δεν μπορεί να έχει κόμμα. Γράψε ξανά το όνομα.</translation>
    </message>
    <message>
        <source>A name cannot contain a line break, a tab or another control character. Please enter the name again.</source>
        <translation>Ένα όνομα δεν μπορεί να έχει αλλαγή γραμμής, στηλοθέτη ή άλλο χαρακτήρα ελέγχου. Γράψε ξανά το όνομα.</translation>
    </message>
    <message>
        <source>A name cannot begin with a double quote (&quot;). Please enter the name again.</source>
        <translation>Ένα όνομα δεν μπορεί να αρχίζει με διπλά εισαγωγικά (&quot;). Γράψε ξανά το όνομα.</translation>
    </message>
    <message>
        <source>A name cannot be longer than %1 characters. Please enter the name again.</source>
        <translation>Ένα όνομα δεν μπορεί να έχει περισσότερους από %1 χαρακτήρες. Γράψε ξανά το όνομα.</translation>
    </message>
    <message>
        <source>A name cannot be made of blanks only. Please enter the name again.</source>
        <translation>Ένα όνομα δεν μπορεί να είναι μόνο κενά. Γράψε ξανά το όνομα.</translation>
    </message>
    <message>
        <source>There is already a user called &quot;%1&quot;. Please enter a different name, for example with your surname.</source>
        <translation>Υπάρχει ήδη το όνομα «%1». Γράψε ένα άλλο όνομα, για παράδειγμα μαζί με το επώνυμό σου.</translation>
    </message>
    <message>
        <source>The user list names the history files of &quot;%1&quot; in a way that cannot be used safely, so this user&apos;s progress is not read, saved or deleted. Adding the user again gives new, safe history files.</source>
        <translation>Η λίστα ονομάτων ονομάζει τα αρχεία ιστορικού για το όνομα «%1» με τρόπο που δεν μπορεί να χρησιμοποιηθεί με ασφάλεια, γι’ αυτό η πρόοδος αυτού του ονόματος δεν διαβάζεται, δεν αποθηκεύεται και δεν διαγράφεται. Αν προστεθεί ξανά το όνομα, θα πάρει νέα, ασφαλή αρχεία ιστορικού.</translation>
    </message>
    <message>
        <source>No user is chosen, so this session is not kept in a history file.</source>
        <translation>Δεν έχει επιλεγεί όνομα, γι’ αυτό αυτός ο γύρος δεν φυλάγεται σε αρχείο ιστορικού.</translation>
    </message>
    <message>
        <source>The user list could not be saved (%1). It was left as it was.</source>
        <translation>Η λίστα ονομάτων δεν μπόρεσε να αποθηκευτεί (%1). Έμεινε όπως ήταν.</translation>
    </message>
    <message>
        <source>The user list could not be read (%1). It was left as it was.</source>
        <translation>Η λίστα ονομάτων δεν μπόρεσε να διαβαστεί (%1). Έμεινε όπως ήταν.</translation>
    </message>
    <message>
        <source>The history file of &quot;%1&quot; could not be saved (%2). It was left as it was.</source>
        <translation>Το αρχείο ιστορικού για το όνομα «%1» δεν μπόρεσε να αποθηκευτεί (%2). Έμεινε όπως ήταν.</translation>
    </message>
    <message>
        <source>The history file of &quot;%1&quot; could not be read (%2). It was left as it was.</source>
        <translation>Το αρχείο ιστορικού για το όνομα «%1» δεν μπόρεσε να διαβαστεί (%2). Έμεινε όπως ήταν.</translation>
    </message>
    <message>
        <source>The session of &quot;%1&quot; could not be saved yet (%2). It is kept and will be saved later.</source>
        <translation>Ο γύρος για το όνομα «%1» δεν μπόρεσε ακόμα να αποθηκευτεί (%2). Φυλάχτηκε και θα αποθηκευτεί αργότερα.</translation>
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
        <translation>Χρήση: zefro1 [--help | --version | --settings | --report [--csv] [DIR...]
             | --add-pupils FILE | --forget NAME | --export-pupil NAME FILE
             | --import-pupil FILE [--as NAME]]
ZEFRO #1, πρόγραμμα προσθέσεων για παιδιά. Χωρίς ορίσματα ξεκινά το παιχνίδι.

  --report        η αναφορά τάξης: κάθε παιδί του φακέλου δεδομένων, ανά
                  επίπεδο, σε δικό της παράθυρο (ταξινόμηση, φίλτρο, εκτύπωση)
  --report --csv  η ίδια αναφορά ως CSV στην τυπική έξοδο, χωρίς παράθυρο· με
                  πολλούς φακέλους DIR (ένας ανά τάξη), πρώτα μια στήλη τάξης
  --report --csv --sums  ο πίνακας προσθέσεων της τάξης ως CSV: μια γραμμή
                  ανά παιδί, επίπεδο και πρόσθεση (ή είδος), ενός φακέλου
  --settings      κάθε ρύθμιση, η τιμή της και από πού ήρθε
  --add-pupils FILE  προσθέτει κάθε όνομα του FILE (ένα ανά γραμμή ή στήλη name)
  --forget NAME   αφαιρεί το παιδί NAME και κάθε αρχείο και γραμμή του στα τρία
                  καλύτερα από τον φάκελο δεδομένων
  --export-pupil NAME FILE  γράφει τα δεδομένα του παιδιού NAME στο FILE
  --import-pupil FILE [--as NAME]  προσθέτει το παιδί του FILE στον φάκελο

Τα αρχεία του (τα παιδιά, τα ιστορικά τους, τα τρία καλύτερα κάθε επιπέδου,
το αρχείο βοήθειας) βρίσκονται στον φάκελο δεδομένων: $ZEFRO_DATA_DIR αν έχει
οριστεί, αλλιώς DataFolder των ρυθμίσεων, αλλιώς ~/.local/share/zef1/. Το
αρχείο πολυμέσων m1.mdi αναζητείται στο $ZEFRO_MEDIA_DIR, αλλιώς MediaFolder,
αλλιώς στον φάκελο δεδομένων. Ρυθμίσεις: /etc/xdg/zefro1/zefro1.conf
($XDG_CONFIG_DIRS), μετά ~/.config/zefro1/zefro1.conf ($XDG_CONFIG_HOME)· το
αρχείο του συστήματος μπορεί να κλειδώσει κλειδιά. Για κοινό φάκελο πολλών
παιδιών ή υπολογιστών: DataFolder ή ZEFRO_DATA_DIR.
</translation>
    </message>
    <message>
        <source>zefro1: another copy of the program is saving in the data folder; waiting for it (at most %1 s)
</source>
        <translation>zefro1: ένα άλλο αντίγραφο του προγράμματος αποθηκεύει στον φάκελο δεδομένων· αναμονή (το πολύ %1 s)
</translation>
    </message>
</context>
<context>
    <name>zefro::AboutBox</name>
    <message>
        <source>About</source>
        <translation>Σχετικά</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Έκδοση %1</translation>
    </message>
</context>
<context>
    <name>zefro::CertificateForm</name>
    <message>
        <source>NEXT</source>
        <translation>ΕΠΟΜΕΝΟ</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>ΕΚΤΥΠΩΣΗ</translation>
    </message>
    <message>
        <source>YOU MADE 00.00%, YOUR GRADE IS :</source>
        <translation>ΕΚΑΝΕΣ 00,00% ΣΩΣΤΑ, Ο ΒΑΘΜΟΣ ΣΟΥ:</translation>
    </message>
    <message>
        <source>YOUR NAME WILL BE HERE</source>
        <translation>ΕΔΩ ΘΑ ΕΙΝΑΙ ΤΟ ΟΝΟΜΑ ΣΟΥ</translation>
    </message>
</context>
<context>
    <name>zefro::DrillForm</name>
    <message>
        <source>NEXT QUESTION</source>
        <translation>ΕΠΟΜΕΝΗ ΠΡΟΣΘΕΣΗ</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>ΧΡΟΝΟΣ</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Επίπεδα</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>Ή&amp;χος</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Περιεχόμενα</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Έξο&amp;δος</translation>
    </message>
</context>
<context>
    <name>zefro::GraphForm</name>
    <message>
        <source>END</source>
        <translation>ΤΕΛΟΣ</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>ΕΚΤΥΠΩΣΗ</translation>
    </message>
</context>
<context>
    <name>zefro::HelpWindow</name>
    <message>
        <source>The program itself goes on as usual. A teacher or parent can put the help file back.</source>
        <translation>Το ίδιο το πρόγραμμα συνεχίζει κανονικά. Ένας εκπαιδευτικός ή γονιός μπορεί να ξαναβάλει το αρχείο βοήθειας.</translation>
    </message>
    <message>
        <source>◀  Back</source>
        <translation>◀  Πίσω</translation>
    </message>
    <message>
        <source>Back to the page before (Alt+Left)</source>
        <translation>Πίσω στην προηγούμενη σελίδα (Alt+Αριστερό βέλος)</translation>
    </message>
    <message>
        <source>Forward  ▶</source>
        <translation>Μπροστά  ▶</translation>
    </message>
    <message>
        <source>Forward again (Alt+Right)</source>
        <translation>Ξανά μπροστά (Alt+Δεξί βέλος)</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The help window&apos;s button that shows the list of topics.</extracomment>
        <translation>Περιεχόμενα</translation>
    </message>
    <message>
        <source>The list of all topics (F1)</source>
        <translation>Η λίστα με όλα τα θέματα (F1)</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the help where it is shown inside a form, without a title bar of its own.</extracomment>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Close the help (Esc)</source>
        <translation>Κλείσιμο της βοήθειας (Esc)</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>%1 – Βοήθεια</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>Η βοήθεια δεν είναι διαθέσιμη</translation>
    </message>
    <message>
        <source>No help file was named, so there is no help to show.</source>
        <translation>Δεν δόθηκε αρχείο βοήθειας, γι’ αυτό δεν υπάρχει βοήθεια για να φανεί.</translation>
    </message>
    <message>
        <source>No topic is indexed under “%1” in this help file; here is its first page.</source>
        <translation>Σε αυτό το αρχείο βοήθειας δεν υπάρχει θέμα για το «%1»· εδώ είναι η πρώτη του σελίδα.</translation>
    </message>
    <message>
        <source>The help file “%1” could not be opened.</source>
        <translation>Το αρχείο βοήθειας «%1» δεν μπόρεσε να ανοίξει.</translation>
    </message>
    <message>
        <source>The help file “%1” could not be read.</source>
        <translation>Το αρχείο βοήθειας «%1» δεν μπόρεσε να διαβαστεί.</translation>
    </message>
    <message>
        <source>The help file “%1” is empty.</source>
        <translation>Το αρχείο βοήθειας «%1» είναι άδειο.</translation>
    </message>
    <message>
        <source>The help file “%1” is not a help document that this window can show. It should be an HTML file.</source>
        <translation>Το αρχείο βοήθειας «%1» δεν είναι έγγραφο βοήθειας που μπορεί να δείξει αυτό το παράθυρο. Πρέπει να είναι αρχείο HTML.</translation>
    </message>
</context>
<context>
    <name>zefro::Program</name>
    <message>
        <source>WARNING !

All your previous work for level %1 will not be recorded for the final score and the elapse time will be reseted.</source>
        <translation>ΠΡΟΣΟΧΗ!

Όσα έκανες στο επίπεδο %1 δεν θα αποθηκευτούν, και το ρολόι θα ξεκινήσει πάλι από το μηδέν.</translation>
    </message>
    <message>
        <source>A drill in sums for children at school and at home.</source>
        <translation>Προσθέσεις για παιδιά, στο σχολείο και στο σπίτι.</translation>
    </message>
    <message>
        <source>Pupils&apos; records are kept in
%1</source>
        <translation>Τα αποτελέσματα των παιδιών φυλάγονται στο
%1</translation>
    </message>
    <message>
        <source>Are sure that you want to QUIT?</source>
        <translation>Θέλεις σίγουρα να ΣΤΑΜΑΤΗΣΕΙΣ;</translation>
    </message>
    <message>
        <source>You have no sums to practise yet, so this round asks sums from the whole level.</source>
        <translation>Δεν έχεις ακόμα προσθέσεις για άσκηση, γι’ αυτό αυτός ο γύρος έχει προσθέσεις από όλο το επίπεδο.</translation>
    </message>
    <message>
        <source>Do you want to run another session?</source>
        <translation>Θέλεις να παίξεις άλλον έναν γύρο;</translation>
    </message>
    <message>
        <source>The answer record &quot;%1&quot; is not one of this program&apos;s files, so it was left as it is.</source>
        <translation>Το αρχείο απαντήσεων «%1» δεν είναι αρχείο αυτού του προγράμματος, γι’ αυτό έμεινε όπως ήταν.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The table of sums&apos; heading: the pupil, then the level&apos;s menu caption.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No pupil</source>
        <translation>Κανένα παιδί</translation>
    </message>
    <message>
        <source>The record of sums in &quot;%1&quot; could not be read (%2). The table shows every sum as new.</source>
        <translation>Το αρχείο προσθέσεων «%1» δεν μπόρεσε να διαβαστεί (%2). Ο πίνακας δείχνει κάθε πρόσθεση ως νέα.</translation>
    </message>
    <message>
        <source>it is not one of the program&apos;s files</source>
        <translation>δεν είναι αρχείο του προγράμματος</translation>
    </message>
    <message>
        <source>%1  The period from %2 to %3</source>
        <translation>%1  Η περίοδος από %2 έως %3</translation>
    </message>
    <message>
        <source>Yor highest score is %1 % with an average time of %2 second(s). LEVEL %3</source>
        <translation>Η καλύτερη επίδοσή σου: %1% σωστά, μέσος χρόνος %2 δευτερόλεπτα. ΕΠΙΠΕΔΟ %3</translation>
    </message>
    <message>
        <source>No pupil is chosen: add one with the User menu</source>
        <translation>Δεν έχει επιλεγεί παιδί: πρόσθεσε ένα από το μενού Όνομα</translation>
    </message>
    <message>
        <source>  No sessions could be read</source>
        <translation>  Δεν μπόρεσε να διαβαστεί κανένας γύρος</translation>
    </message>
</context>
<context>
    <name>zefro::QtGraph</name>
    <message>
        <source>Set %1</source>
        <translation>Σειρά %1</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Ποσοστό</translation>
    </message>
    <message>
        <source>Seconds per question</source>
        <translation>Δευτερόλεπτα ανά πρόσθεση</translation>
    </message>
    <message>
        <source>Session</source>
        <extracomment>The bottom axis of the progress graph: the sessions one after another.</extracomment>
        <translation>Γύρος</translation>
    </message>
</context>
<context>
    <name>zefro::StartForm</name>
    <message>
        <source>&amp;1 Problems with 1-digit numbers</source>
        <translation>&amp;1 Προσθέσεις με μονοψήφιους αριθμούς</translation>
    </message>
    <message>
        <source>&amp;2 Problems with 2-digit numbers</source>
        <translation>&amp;2 Προσθέσεις με διψήφιους αριθμούς</translation>
    </message>
    <message>
        <source>&amp;3 Problems with 3-digit numbers</source>
        <translation>&amp;3 Προσθέσεις με τριψήφιους αριθμούς</translation>
    </message>
    <message>
        <source>&amp;4 Between 2 Selected Numbers</source>
        <translation>&amp;4 Ανάμεσα σε 2 αριθμούς που διαλέγεις</translation>
    </message>
    <message>
        <source>THE TOP THREE USERS</source>
        <translation>ΤΑ ΤΡΙΑ ΚΑΛΥΤΕΡΑ</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Επίπεδα</translation>
    </message>
    <message>
        <source>&amp;Practise my sums</source>
        <extracomment>At the end of the Levels menu: starts a round that asks more of the sums the pupil still gets wrong, at the level chosen.</extracomment>
        <translation>&amp;Άσκηση στις προσθέσεις μου</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>Ή&amp;χος</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Ξεκίνα</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Περιεχόμενα</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Σχετικά</translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation>&amp;Γράφημα</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <extracomment>The menu of the pupils: a new pupil, another pupil, the list.</extracomment>
        <translation>Όνο&amp;μα</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Έξο&amp;δος</translation>
    </message>
    <message>
        <source>&amp;Table of sums</source>
        <extracomment>The pupil&apos;s table of sums: which sums are known and which to practise.</extracomment>
        <translation>&amp;Πίνακας προσθέσεων</translation>
    </message>
</context>
<context>
    <name>zefro::SumsTableForm</name>
    <message>
        <source>PRINT</source>
        <extracomment>The table of sums&apos; buttons.</extracomment>
        <translation>ΕΚΤΥΠΩΣΗ</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>ΚΛΕΙΣΙΜΟ</translation>
    </message>
</context>
<context>
    <name>zefro::report::ClassSumsWindow</name>
    <message>
        <source>%1 of %2 known</source>
        <extracomment>Known sums out of those asked, then the three to practise: &quot;12 of 30: 7 + 8, 6 + 9&quot;.</extracomment>
        <translation>%1 από %2 μαθημένες</translation>
    </message>
    <message>
        <source>%1; practise %2</source>
        <translation>%1· για άσκηση: %2</translation>
    </message>
    <message>
        <source>%1 - The class&apos;s sums</source>
        <translation>%1 – Οι προσθέσεις της τάξης</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Παιδί</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Επίπεδο 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Επίπεδο 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>Επίπεδο 3</translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation>Επίπεδο 4</translation>
    </message>
    <message>
        <source>Sums known and to practise, per pupil and level</source>
        <translation>Μαθημένες προσθέσεις και προσθέσεις για άσκηση, ανά παιδί και επίπεδο</translation>
    </message>
    <message>
        <source>Level 1: how many pupils still practise each sum (row: upper number, column: lower number)</source>
        <translation>Επίπεδο 1: πόσα παιδιά κάνουν ακόμα άσκηση σε κάθε πρόσθεση (γραμμή: πάνω αριθμός, στήλη: κάτω αριθμός)</translation>
    </message>
    <message>
        <source>The class&apos;s level 1 sums</source>
        <translation>Οι προσθέσεις της τάξης στο επίπεδο 1</translation>
    </message>
    <message>
        <source>%1 plus %2: %3 of %4 pupils practise it</source>
        <extracomment>A cell of the class&apos;s grid for a screen reader: &quot;7 plus 8: 3 of 10 pupils practise it&quot;.</extracomment>
        <translation>%1 συν %2: %3 από %4 παιδιά κάνουν άσκηση σε αυτήν</translation>
    </message>
    <message>
        <source>An empty cell: no pupil has been asked that sum yet.</source>
        <translation>Κενό κελί: αυτή η πρόσθεση δεν έχει δοθεί ακόμα σε κανένα παιδί.</translation>
    </message>
    <message>
        <source>Level %1: %2 wrong choices; off by a little %3, a carry forgotten %4, a carry added %5, a hundred off %6.</source>
        <translation>Επίπεδο %1: %2 λάθος απαντήσεις· λίγο έξω %3, ξεχασμένο κρατούμενο %4, κρατούμενο παραπάνω %5, λάθος κατά εκατό %6.</translation>
    </message>
    <message>
        <source>No wrong choices recorded yet.</source>
        <translation>Δεν έχουν καταγραφεί ακόμα λάθος απαντήσεις.</translation>
    </message>
    <message>
        <source>The pupils could not be read: %1.</source>
        <translation>Τα παιδιά δεν μπόρεσαν να διαβαστούν: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of sums could not be read and are left out.</source>
        <translation>
            <numerusform>%n αρχείο προσθέσεων δεν μπόρεσε να διαβαστεί και παραλείπεται.</numerusform>
            <numerusform>%n αρχεία προσθέσεων δεν μπόρεσαν να διαβαστούν και παραλείπονται.</numerusform>
        </translation>
    </message>
    <message>
        <source>The class&apos;s wrong choices</source>
        <translation>Οι λάθος απαντήσεις της τάξης</translation>
    </message>
</context>
<context>
    <name>zefro::report::ReportWindow</name>
    <message>
        <source>Sessions</source>
        <extracomment>The five columns of each level in the class report.</extracomment>
        <translation>Γύροι</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Καλύτερος</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Τελευταίος</translation>
    </message>
    <message>
        <source>Last 5</source>
        <translation>Τελευταίοι 5</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Πορεία</translation>
    </message>
    <message>
        <source>Sessions played at this level (the drill keeps the newest 200)</source>
        <translation>Γύροι που παίχτηκαν σε αυτό το επίπεδο (φυλάγονται οι 200 νεότεροι)</translation>
    </message>
    <message>
        <source>The best session: percent of right answers, then the average seconds per sum</source>
        <translation>Ο καλύτερος γύρος: ποσοστό σωστών απαντήσεων, μετά τα μέσα δευτερόλεπτα ανά πρόσθεση</translation>
    </message>
    <message>
        <source>The newest session: percent of right answers and its day</source>
        <translation>Ο νεότερος γύρος: ποσοστό σωστών απαντήσεων και η μέρα του</translation>
    </message>
    <message>
        <source>Average percent of right answers over the last 5 sessions</source>
        <translation>Μέσο ποσοστό σωστών απαντήσεων στους τελευταίους 5 γύρους</translation>
    </message>
    <message>
        <source>Percent of right answers in the newest 20 sessions, oldest on the left, from 0 % (bottom) to 100 % (top)</source>
        <translation>Ποσοστό σωστών απαντήσεων στους 20 νεότερους γύρους, ο παλαιότερος αριστερά, από 0% (κάτω) έως 100% (πάνω)</translation>
    </message>
    <message>
        <source>Level 1: one-digit sums</source>
        <translation>Επίπεδο 1: προσθέσεις με μονοψήφιους αριθμούς</translation>
    </message>
    <message>
        <source>Level 2: two-digit sums</source>
        <translation>Επίπεδο 2: προσθέσεις με διψήφιους αριθμούς</translation>
    </message>
    <message>
        <source>Level 3: three-digit sums</source>
        <translation>Επίπεδο 3: προσθέσεις με τριψήφιους αριθμούς</translation>
    </message>
    <message>
        <source>Level 4: sums between two numbers the pupil chooses</source>
        <translation>Επίπεδο 4: προσθέσεις ανάμεσα σε δύο αριθμούς που διαλέγει το παιδί</translation>
    </message>
    <message>
        <source>%1 (?)</source>
        <extracomment>A stored date that could be day/month or month/day: shown as stored.</extracomment>
        <translation>%1 (?)</translation>
    </message>
    <message numerus="yes">
        <source>%n session(s), file damaged</source>
        <translation>
            <numerusform>%n γύρος, χαλασμένο αρχείο</numerusform>
            <numerusform>%n γύροι, χαλασμένο αρχείο</numerusform>
        </translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A history file with nothing in it.</extracomment>
        <translation>άδειο</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No history file: the pupil has no sessions at this level.</extracomment>
        <translation>κανένας</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>δεν διαβάζεται</translation>
    </message>
    <message>
        <source>bad name</source>
        <translation>μη έγκυρο όνομα αρχείου</translation>
    </message>
    <message>
        <source>%1, %2 s</source>
        <extracomment>The best session: its percent, then its average seconds per sum.</extracomment>
        <translation>%1, %2 s</translation>
    </message>
    <message>
        <source>no session yet</source>
        <translation>κανένας γύρος ακόμα</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of this history file could not be read</source>
        <translation>
            <numerusform>%n γραμμή αυτού του αρχείου ιστορικού δεν μπόρεσε να διαβαστεί</numerusform>
            <numerusform>%n γραμμές αυτού του αρχείου ιστορικού δεν μπόρεσαν να διαβαστούν</numerusform>
        </translation>
    </message>
    <message>
        <source>This date could be read as day/month or as month/day; it is shown as stored.</source>
        <translation>Αυτή η ημερομηνία μπορεί να σημαίνει μέρα/μήνα ή μήνα/μέρα· φαίνεται όπως είναι αποθηκευμένη.</translation>
    </message>
    <message>
        <source>The pupil&apos;s class: the name of its data folder</source>
        <translation>Η τάξη του παιδιού: το όνομα του φακέλου δεδομένων του</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Τάξη</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Παιδί</translation>
    </message>
    <message>
        <source>The day of the pupil&apos;s newest session, any level</source>
        <translation>Η μέρα του νεότερου γύρου του παιδιού, σε οποιοδήποτε επίπεδο</translation>
    </message>
    <message>
        <source>Last session</source>
        <translation>Τελευταίος γύρος</translation>
    </message>
    <message>
        <source>Sessions played in the last 7 days, all levels together</source>
        <translation>Γύροι των τελευταίων 7 ημερών, όλα τα επίπεδα μαζί</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Τελευταίες 7 ημέρες</translation>
    </message>
    <message>
        <source>Level %1
%2</source>
        <translation>Επίπεδο %1
%2</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Σελίδα %1</translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <translation>Εκτυπώθηκε στις %1</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Φάκελος: %1</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (συνέχεια)</translation>
    </message>
    <message>
        <source>Not played at this level yet: %1</source>
        <translation>Δεν έχουν παίξει ακόμα σε αυτό το επίπεδο: %1</translation>
    </message>
    <message>
        <source>No pupil to show.</source>
        <translation>Κανένα παιδί για εμφάνιση.</translation>
    </message>
    <message>
        <source>No pupil shown has played a session yet.</source>
        <translation>Κανένα από τα παιδιά που φαίνονται δεν έχει παίξει ακόμα γύρο.</translation>
    </message>
    <message>
        <source>Last session: %1. Sessions in the last 7 days: %2.</source>
        <translation>Τελευταίος γύρος: %1. Γύροι τις τελευταίες 7 ημέρες: %2.</translation>
    </message>
    <message>
        <source>Average of the last 5</source>
        <translation>Μέσος όρος των τελευταίων 5</translation>
    </message>
    <message>
        <source>First counted session</source>
        <translation>Πρώτος γύρος που μετράει</translation>
    </message>
    <message>
        <source>%1 - Class report</source>
        <translation>%1 – Αναφορά τάξης</translation>
    </message>
    <message>
        <source>&amp;Add pupils…</source>
        <translation>&amp;Προσθήκη παιδιών…</translation>
    </message>
    <message>
        <source>Adds every name of a class list to the pupils: a text file with one name a line, or a CSV file with a name column</source>
        <translation>Προσθέτει κάθε όνομα μιας λίστας τάξης: αρχείο κειμένου με ένα όνομα ανά γραμμή ή αρχείο CSV με στήλη name</translation>
    </message>
    <message>
        <source>For&amp;get pupil…</source>
        <translation>&amp;Διαγραφή παιδιού…</translation>
    </message>
    <message>
        <source>Removes the chosen pupil and all of the pupil&apos;s files from the folder, after asking</source>
        <translation>Διαγράφει το επιλεγμένο παιδί και όλα τα αρχεία του από τον φάκελο, αφού ρωτήσει</translation>
    </message>
    <message>
        <source>&amp;Filter by name:</source>
        <translation>&amp;Φίλτρο ονόματος:</translation>
    </message>
    <message>
        <source>&amp;Only sessions from</source>
        <translation>&amp;Μόνο γύροι από</translation>
    </message>
    <message>
        <source>to</source>
        <translation>έως</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>Ε&amp;ξαγωγή CSV…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Εκτύπωση…</translation>
    </message>
    <message>
        <source>Print p&amp;upil…</source>
        <translation>Εκτύπωση π&amp;αιδιού…</translation>
    </message>
    <message>
        <source>&amp;Sums…</source>
        <translation>Π&amp;ροσθέσεις…</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>Ανα&amp;νέωση</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Αναφορά τάξης</translation>
    </message>
    <message>
        <source>Best: percent of right answers and average seconds per sum. Last 5: the average of the last 5 sessions. Trend: the newest 20 sessions, 0 to 100 %.</source>
        <translation>Καλύτερος: ποσοστό σωστών απαντήσεων και μέσα δευτερόλεπτα ανά πρόσθεση. Τελευταίοι 5: ο μέσος όρος των τελευταίων 5 γύρων. Πορεία: οι 20 νεότεροι γύροι, 0 έως 100%.</translation>
    </message>
    <message>
        <source>Add pupils from a class list</source>
        <translation>Προσθήκη παιδιών από λίστα τάξης</translation>
    </message>
    <message>
        <source>Class lists (*.txt *.csv);;All files (*)</source>
        <translation>Λίστες τάξης (*.txt *.csv);;Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A class&apos;s name and why its folder could not be read.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The class report could not be read: %1.</source>
        <translation>Η αναφορά τάξης δεν μπόρεσε να διαβαστεί: %1.</translation>
    </message>
    <message>
        <source>Folders: %1</source>
        <translation>Φάκελοι: %1</translation>
    </message>
    <message>
        <source>None of these folders holds a pupil yet: no one has played there, or they are not the folders the drill uses.</source>
        <translation>Κανένας από αυτούς τους φακέλους δεν έχει ακόμα παιδί: δεν έχει παίξει κανείς εκεί, ή δεν είναι οι φάκελοι που χρησιμοποιεί το πρόγραμμα.</translation>
    </message>
    <message>
        <source>This folder holds no pupil yet: no one has played here, or it is not the folder the drill uses.</source>
        <translation>Αυτός ο φάκελος δεν έχει ακόμα παιδί: δεν έχει παίξει κανείς εδώ, ή δεν είναι ο φάκελος που χρησιμοποιεί το πρόγραμμα.</translation>
    </message>
    <message>
        <source>No pupil&apos;s name matches the filter.</source>
        <translation>Κανένα όνομα δεν ταιριάζει με το φίλτρο.</translation>
    </message>
    <message>
        <source>Sessions from %1 to %2</source>
        <translation>Γύροι από %1 έως %2</translation>
    </message>
    <message>
        <source>Names with &quot;%1&quot;</source>
        <translation>Ονόματα με «%1»</translation>
    </message>
    <message>
        <source>Sorted by %1, lowest first</source>
        <translation>Ταξινόμηση κατά %1, από το μικρότερο</translation>
    </message>
    <message>
        <source>Sorted by %1, highest first</source>
        <translation>Ταξινόμηση κατά %1, από το μεγαλύτερο</translation>
    </message>
    <message>
        <source>The report could not be saved as %1: %2.</source>
        <translation>Η αναφορά δεν μπόρεσε να αποθηκευτεί ως %1: %2.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A pupil&apos;s name and class on the printed report of several classes.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Η αναφορά δεν μπόρεσε να εκτυπωθεί.</translation>
    </message>
    <message>
        <source>Choose a pupil in the table first.</source>
        <translation>Διαλέξτε πρώτα ένα παιδί στον πίνακα.</translation>
    </message>
    <message>
        <source>There is no history of %1 at level %2 to show.</source>
        <translation>Δεν υπάρχει ιστορικό για το παιδί %1 στο επίπεδο %2.</translation>
    </message>
    <message>
        <source>%1 - %2, %3</source>
        <extracomment>The title of a pupil&apos;s graph window: the program, the pupil, the level.</extracomment>
        <translation>%1 – %2, %3</translation>
    </message>
    <message>
        <source>The graph could not be printed.</source>
        <translation>Το γράφημα δεν μπόρεσε να εκτυπωθεί.</translation>
    </message>
    <message>
        <source>Add the pupils to which class? (%1)</source>
        <translation>Σε ποια τάξη να προστεθούν τα παιδιά; (%1)</translation>
    </message>
    <message>
        <source>There is no class called &quot;%1&quot; in this report.</source>
        <translation>Δεν υπάρχει τάξη «%1» σε αυτή την αναφορά.</translation>
    </message>
    <message numerus="yes">
        <source>%n pupil(s) added.</source>
        <translation>
            <numerusform>Προστέθηκε %n παιδί.</numerusform>
            <numerusform>Προστέθηκαν %n παιδιά.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>Δεν προστέθηκαν:</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more line(s).</source>
        <translation>
            <numerusform>… και %n γραμμή ακόμα.</numerusform>
            <numerusform>… και %n γραμμές ακόμα.</numerusform>
        </translation>
    </message>
    <message>
        <source>Forget %1 of class %2 for good?</source>
        <translation>Οριστική διαγραφή του παιδιού %1 από την τάξη %2;</translation>
    </message>
    <message>
        <source>Forget %1 for good?</source>
        <translation>Οριστική διαγραφή του παιδιού %1;</translation>
    </message>
    <message>
        <source>This removes %1 from the list of pupils and deletes the pupil&apos;s histories and answer records of every level, the pupil&apos;s rows in the top three lists and any result kept for later. It cannot be undone.</source>
        <translation>Αυτό αφαιρεί το παιδί %1 από τη λίστα των παιδιών και διαγράφει τα ιστορικά και τα αρχεία απαντήσεων κάθε επιπέδου, τις γραμμές του στις λίστες με τα τρία καλύτερα και κάθε αποτέλεσμα που φυλάχτηκε για αργότερα. Δεν μπορεί να αναιρεθεί.</translation>
    </message>
</context>
</TS>
