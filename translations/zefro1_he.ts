<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>Answers</name>
    <message>
        <source>The record of sums in &quot;%1&quot; is not one of the program&apos;s files (%2). It was left as it is, without these answers.</source>
        <translation>רשומת התרגילים ב־&quot;%1&quot; אינה אחד מקובצי התוכנית (%2). היא נשארה כפי שהיא, בלי התשובות האלה.</translation>
    </message>
    <message>
        <source>another format</source>
        <translation>תבנית אחרת</translation>
    </message>
</context>
<context>
    <name>Certificate</name>
    <message>
        <source>TOTAL TIME ELAPSED : %1</source>
        <translation>הזמן הכולל: %1</translation>
    </message>
    <message>
        <source>TOTAL NUMBER OF QUESTION : %1</source>
        <translation>מספר התרגילים: %1</translation>
    </message>
    <message>
        <source>TODAY&apos;S DATE : %1</source>
        <translation>תאריך היום: %1</translation>
    </message>
    <message>
        <source>%1 LEVEL %2</source>
        <extracomment>The certificate&apos;s top line: the program&apos;s title, then the level.</extracomment>
        <translation>%1 שלב %2</translation>
    </message>
    <message>
        <source>%1 LEVEL %2 PRACTICE</source>
        <extracomment>The certificate&apos;s top line after a practice round of the pupil&apos;s own sums: the program&apos;s title, then the level.</extracomment>
        <translation>%1 שלב %2 תרגול</translation>
    </message>
    <message>
        <source>PLEASE ENTER YOUR NAME FOR THE CERTIFICATE</source>
        <translation>נא להקליד את השם שלך לתעודה</translation>
    </message>
    <message>
        <source>ENTER YOUR NAME</source>
        <translation>השם שלך</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>לא ניתן היה להדפיס את החלון.</translation>
    </message>
    <message>
        <source>YOU MADE %1, YOUR GRADE IS:</source>
        <translation>ענית נכון על %1, הציון שלך:</translation>
    </message>
</context>
<context>
    <name>ClassReport</name>
    <message>
        <source>the data folder %1 cannot be read</source>
        <translation>לא ניתן לקרוא את תיקיית הנתונים %1</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>לא ניתן לקרוא את %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Drill</name>
    <message>
        <source>Scored %1 over %2</source>
        <translation>נקודות: %1 מתוך %2</translation>
    </message>
    <message>
        <source>%1 OF %2</source>
        <extracomment>The progress line of the drill: question 3 OF 20.</extracomment>
        <translation>%1 מתוך %2</translation>
    </message>
    <message>
        <source>Please enter the total number of questions that you want to do, from 1 to 50.</source>
        <translation>כמה תרגילים יהיו בסבב? נא להקליד מספר מ־1 עד 50.</translation>
    </message>
    <message>
        <source>Please enter the upper bound number, from -999 to 999.</source>
        <translation>נא להקליד את המספר הגדול, ממינוס 999 עד 999.</translation>
    </message>
    <message>
        <source>Please enter the lower bound number, from -999 to 999 and must be smaller than %1.</source>
        <translation>נא להקליד את המספר הקטן, ממינוס 999 עד 999; הוא חייב להיות קטן מ־%1.</translation>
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
        <translation>קובץ העזרה zef1.HLP נשאר ללא שינוי (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is a symbolic link, which the program does not follow</source>
        <translation>&quot;%1&quot; בתיקיית הנתונים הוא קישור סמלי, והתוכנית אינה עוקבת אחריו</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is a folder, not a file</source>
        <translation>&quot;%1&quot; בתיקיית הנתונים הוא תיקייה ולא קובץ</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is not an ordinary file</source>
        <translation>&quot;%1&quot; בתיקיית הנתונים אינו קובץ רגיל</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>הדיסק מלא</translation>
    </message>
    <message>
        <source>this account has used all the room it may have on the disk</source>
        <translation>החשבון הזה ניצל את כל המקום שמותר לו בדיסק</translation>
    </message>
    <message>
        <source>the data folder is on a read-only disk</source>
        <translation>תיקיית הנתונים נמצאת בדיסק לקריאה בלבד</translation>
    </message>
    <message>
        <source>this account may not write in the data folder</source>
        <translation>לחשבון הזה אין הרשאה לכתוב בתיקיית הנתונים</translation>
    </message>
    <message>
        <source>this account may not read it</source>
        <translation>לחשבון הזה אין הרשאה לקרוא אותו</translation>
    </message>
    <message>
        <source>the disk failed while writing</source>
        <translation>הדיסק כשל בזמן הכתיבה</translation>
    </message>
    <message>
        <source>the disk failed while reading</source>
        <translation>הדיסק כשל בזמן הקריאה</translation>
    </message>
    <message>
        <source>the file name is too long for the disk</source>
        <translation>שם הקובץ ארוך מדי עבור הדיסק</translation>
    </message>
    <message>
        <source>the data folder is missing</source>
        <translation>תיקיית הנתונים חסרה</translation>
    </message>
    <message>
        <source>a file stands where the data folder should be</source>
        <translation>במקום שבו אמורה להיות תיקיית הנתונים יש קובץ</translation>
    </message>
    <message>
        <source>the system is short of resources</source>
        <translation>למערכת חסרים משאבים</translation>
    </message>
    <message>
        <source>the system reported error number %1</source>
        <translation>המערכת דיווחה על שגיאה מספר %1</translation>
    </message>
    <message>
        <source>the disk has no room for another file</source>
        <translation>אין בדיסק מקום לקובץ נוסף</translation>
    </message>
    <message>
        <source>a line of it is longer than %1 bytes</source>
        <translation>יש בו שורה ארוכה מ־%1 בתים</translation>
    </message>
    <message>
        <source>it has more than %1 lines</source>
        <translation>יש בו יותר מ־%1 שורות</translation>
    </message>
    <message>
        <source>no data folder</source>
        <translation>אין תיקיית נתונים</translation>
    </message>
    <message>
        <source>%1, more than any file of this program holds</source>
        <extracomment>%1: why the file is too large, e.g. &quot;it is larger than 4 MB&quot;.</extracomment>
        <translation>%1, יותר ממה שמכיל כל קובץ של התוכנית הזאת</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>הוא גדול מ־%1 מגה־בייט</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>אין שם קובץ</translation>
    </message>
    <message>
        <source>another copy of the program kept the data folder busy</source>
        <translation>עותק אחר של התוכנית החזיק את תיקיית הנתונים תפוסה</translation>
    </message>
</context>
<context>
    <name>KeptResults</name>
    <message>
        <source>A session kept for later in &quot;%1&quot; could not be read (%2). It was left as it was.</source>
        <translation>לא ניתן היה לקרוא סבב ששמור למועד מאוחר יותר ב־&quot;%1&quot; (%2). הוא נשאר כפי שהיה.</translation>
    </message>
    <message>
        <source>A session kept for later in &quot;%1&quot; is damaged and was not saved. It could not be put aside (%2).</source>
        <translation>סבב ששמור למועד מאוחר יותר ב־&quot;%1&quot; פגום ולא נשמר. לא ניתן היה להעביר אותו הצידה (%2).</translation>
    </message>
    <message>
        <source>A session kept for later in &quot;%1&quot; is damaged and was not saved. It was put aside as &quot;%2&quot;.</source>
        <translation>סבב ששמור למועד מאוחר יותר ב־&quot;%1&quot; פגום ולא נשמר. הוא הועבר הצידה בשם &quot;%2&quot;.</translation>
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
        <translation>לא ניתן היה לקרוא את %1 (%2)</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>אין קובץ כזה</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>זה לא קובץ</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>הוא גדול מדי</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1: a line number, %2: why the line was skipped.</extracomment>
        <translation>שורה %1: %2</translation>
    </message>
    <message>
        <source>an empty line, skipped</source>
        <translation>שורה ריקה, דולגה</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not added: %2</source>
        <extracomment>%1: the name, %2: why it cannot be added.</extracomment>
        <translation>&quot;%1&quot; לא נוסף: %2</translation>
    </message>
    <message>
        <source>added &quot;%1&quot;</source>
        <extracomment>%1: the name.</extracomment>
        <translation>נוסף &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the user list could not be saved (%1); nothing was added</source>
        <extracomment>%1: why.</extracomment>
        <translation>לא ניתן היה לשמור את רשימת המשתמשים (%1); איש לא נוסף</translation>
    </message>
    <message>
        <source>the user list could not be read (%1); nothing was changed</source>
        <extracomment>%1: why.</extracomment>
        <translation>לא ניתן היה לקרוא את רשימת המשתמשים (%1); דבר לא השתנה</translation>
    </message>
    <message>
        <source>the user list would grow past what the program reads (%1 pupils); nothing was added</source>
        <extracomment>%1: the most pupils a list can hold.</extracomment>
        <translation>רשימת המשתמשים תחרוג ממה שהתוכנית קוראת (%1 תלמידים); איש לא נוסף</translation>
    </message>
    <message>
        <source>the file holds no names</source>
        <translation>אין בקובץ שמות</translation>
    </message>
    <message>
        <source>the data folder could not be locked (%1); nothing was changed</source>
        <extracomment>%1: why.</extracomment>
        <translation>לא ניתן היה לנעול את תיקיית הנתונים (%1); דבר לא השתנה</translation>
    </message>
    <message>
        <source>there is no pupil called &quot;%1&quot; in the data folder</source>
        <extracomment>%1: the name.</extracomment>
        <translation>אין בתיקיית הנתונים תלמיד בשם &quot;%1&quot;</translation>
    </message>
    <message>
        <source>more than one pupil is called &quot;%1&quot;; the user list cannot tell them apart</source>
        <extracomment>%1: the name.</extracomment>
        <translation>יותר מתלמיד אחד נקרא &quot;%1&quot;; רשימת המשתמשים אינה יכולה להבחין ביניהם</translation>
    </message>
    <message>
        <source>the user list names the files of &quot;%1&quot; in a way that cannot be used safely</source>
        <extracomment>%1: the name.</extracomment>
        <translation>רשימת המשתמשים קוראת לקבצים של &quot;%1&quot; בשמות שאי אפשר להשתמש בהם בבטחה</translation>
    </message>
    <message>
        <source>%1 could not be changed (%2); the pupil is not wholly forgotten: run the command again</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>לא ניתן היה לשנות את %1 (%2); התלמיד לא נמחק לגמרי: יש להריץ את הפקודה שוב</translation>
    </message>
    <message>
        <source>forgot &quot;%1&quot; and every file of the pupil&apos;s</source>
        <extracomment>%1: the name.</extracomment>
        <translation>נמחקו &quot;%1&quot; וכל הקבצים של התלמיד</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); nothing was written</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>לא ניתן היה לקרוא את %1 (%2); דבר לא נכתב</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <extracomment>%1: the record&apos;s file, %2: why.</extracomment>
        <translation>לא ניתן היה לכתוב את %1 (%2)</translation>
    </message>
    <message>
        <source>wrote the record of &quot;%1&quot; to %2</source>
        <extracomment>%1: the name, %2: the record&apos;s file.</extracomment>
        <translation>הרשומה של &quot;%1&quot; נכתבה אל %2</translation>
    </message>
    <message>
        <source>there is already a pupil called &quot;%1&quot; in the data folder; give another name with --as NAME</source>
        <extracomment>%1: the name.</extracomment>
        <translation>כבר יש בתיקיית הנתונים תלמיד בשם &quot;%1&quot;; אפשר לתת שם אחר עם --as NAME</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the name of a pupil: %2</source>
        <extracomment>%1: the name, %2: why.</extracomment>
        <translation>&quot;%1&quot; אינו יכול להיות שם של תלמיד: %2</translation>
    </message>
    <message>
        <source>%1 could not be written (%2); nothing was imported</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>לא ניתן היה לכתוב את %1 (%2); דבר לא יובא</translation>
    </message>
    <message>
        <source>imported &quot;%1&quot;</source>
        <extracomment>%1: the name.</extracomment>
        <translation>יובא &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the file is not a pupil&apos;s record of this program</source>
        <translation>הקובץ אינו רשומת תלמיד של התוכנית הזאת</translation>
    </message>
    <message>
        <source>a part of it is too large to be the program&apos;s</source>
        <translation>חלק ממנו גדול מכדי להיות של התוכנית</translation>
    </message>
    <message>
        <source>it ends before its last part</source>
        <translation>הוא נגמר לפני החלק האחרון שלו</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;כן</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;לא</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 could not be read (%2); its settings are not used.</source>
        <extracomment>%1: a settings file, %2: why.</extracomment>
        <translation>לא ניתן היה לקרוא את %1 (%2); ההגדרות שבו אינן בשימוש.</translation>
    </message>
    <message>
        <source>%1 is not a settings file the program can read; its settings are not used.</source>
        <extracomment>%1: a settings file.</extracomment>
        <translation>%1 אינו קובץ הגדרות שהתוכנית יכולה לקרוא; ההגדרות שבו אינן בשימוש.</translation>
    </message>
    <message>
        <source>%1: there is no setting called &quot;%2&quot;; it is ignored.</source>
        <extracomment>%1: a settings file, %2: the name of a setting as written there.</extracomment>
        <translation>%1: אין הגדרה בשם &quot;%2&quot;; היא לא נלקחת בחשבון.</translation>
    </message>
    <message>
        <source>%1: %2 cannot be &quot;%3&quot; (it takes %4); this value is ignored.</source>
        <extracomment>%1: a settings file or an environment variable, %2: the setting, %3: its value, %4: what it takes.</extracomment>
        <translation>%1: %2 לא יכול להיות &quot;%3&quot; (הערכים האפשריים: %4); הערך הזה לא נלקח בחשבון.</translation>
    </message>
    <message>
        <source>%1: Locked is read from the system&apos;s settings file only; it is ignored here.</source>
        <extracomment>%1: the user&apos;s settings file.</extracomment>
        <translation>%1: את Locked קוראים רק מקובץ ההגדרות של המערכת; כאן הוא לא נלקח בחשבון.</translation>
    </message>
    <message>
        <source>%1: %2 is locked by %3; this value is ignored.</source>
        <extracomment>%1: a settings file or an environment variable, %2: the setting, %3: the system&apos;s settings file.</extracomment>
        <translation>%1: %2 נעול על ידי %3; הערך הזה לא נלקח בחשבון.</translation>
    </message>
    <message>
        <source>%1: ScanPickKey and ScanStepKey cannot be the same key; both keep their defaults.</source>
        <extracomment>%1: a settings file.</extracomment>
        <translation>%1: ScanPickKey ו־ScanStepKey לא יכולים להיות אותו מקש; שניהם נשארים בערכי ברירת המחדל.</translation>
    </message>
    <message>
        <source>it is too large to be a settings file</source>
        <translation>הוא גדול מכדי להיות קובץ הגדרות</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>זה לא קובץ</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>ההרשאה נדחתה</translation>
    </message>
    <message>
        <source>a folder&apos;s full path</source>
        <translation>נתיב מלא של תיקייה</translation>
    </message>
    <message>
        <source>locale, western or arabic-indic</source>
        <translation>locale, western או arabic-indic</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>on או off</translation>
    </message>
    <message>
        <source>off, one or two</source>
        <translation>off, one או two</translation>
    </message>
    <message>
        <source>a number of seconds from 0.5 to 5</source>
        <translation>מספר שניות מ־0.5 עד 5</translation>
    </message>
    <message>
        <source>a key such as Space, Return, A or F5</source>
        <translation>מקש כמו Space, Return, A או F5</translation>
    </message>
    <message>
        <source>1, 1.25, 1.5 or 2</source>
        <translation>1, 1.25, 1.5 או 2</translation>
    </message>
    <message>
        <source>1, 1.5, 2 or 3</source>
        <translation>1, 1.5, 2 או 3</translation>
    </message>
    <message>
        <source>names of settings, separated by commas</source>
        <translation>שמות של הגדרות, מופרדים בפסיקים</translation>
    </message>
    <message>
        <source>default</source>
        <extracomment>How --settings names where a value came from.</extracomment>
        <translation>ברירת מחדל</translation>
    </message>
    <message>
        <source>system file %1</source>
        <extracomment>%1: the file.</extracomment>
        <translation>קובץ המערכת %1</translation>
    </message>
    <message>
        <source>user file %1</source>
        <extracomment>%1: the file.</extracomment>
        <translation>קובץ המשתמש %1</translation>
    </message>
    <message>
        <source>environment %1</source>
        <extracomment>%1: the variable.</extracomment>
        <translation>משתנה הסביבה %1</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>נעול</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Do you want to turn the sound on?</source>
        <translation>להפעיל את הצליל?</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>plus</source>
        <translation>ועוד</translation>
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
        <translation>%1 שווה %2</translation>
    </message>
    <message>
        <source>right</source>
        <translation>נכון</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>לא נכון</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>תוצאה</translation>
    </message>
    <message>
        <source>Welcome to %1</source>
        <translation>ברוכים הבאים ל־%1</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>תלמידים</translation>
    </message>
    <message>
        <source>Current pupil</source>
        <translation>התור של</translation>
    </message>
    <message>
        <source>Current pupil: %1</source>
        <translation>התור של: %1</translation>
    </message>
    <message>
        <source>Press to show the list of pupils</source>
        <translation>לחיצה מציגה את רשימת התלמידים</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>נושאים</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>נושא עזרה</translation>
    </message>
</context>
<context>
    <name>SumsTable</name>
    <message>
        <source>new, not asked yet</source>
        <translation>חדש, עוד לא נשאל</translation>
    </message>
    <message>
        <source>new, asked once</source>
        <translation>חדש, נשאל פעם אחת</translation>
    </message>
    <message>
        <source>new, asked twice</source>
        <translation>חדש, נשאל פעמיים</translation>
    </message>
    <message>
        <source>practise, %1 of the last %2 wrong</source>
        <extracomment>A sum&apos;s state for a screen reader: &quot;practise, 2 of the last 3 wrong&quot;.</extracomment>
        <translation>לתרגול, %1 מתוך %2 האחרונים שגויים</translation>
    </message>
    <message>
        <source>known, the last 3 right</source>
        <translation>ידוע, 3 האחרונים נכונים</translation>
    </message>
    <message>
        <source>fluent, the last 3 right and quick</source>
        <translation>שוטף, 3 האחרונים נכונים ומהירים</translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>A sum not asked often enough yet to say.</extracomment>
        <translation>חדש</translation>
    </message>
    <message>
        <source>practise</source>
        <extracomment>A sum the pupil still gets wrong: to practise.</extracomment>
        <translation>לתרגול</translation>
    </message>
    <message>
        <source>known</source>
        <translation>ידוע</translation>
    </message>
    <message>
        <source>fluent</source>
        <extracomment>Known and answered quickly.</extracomment>
        <translation>שוטף</translation>
    </message>
    <message>
        <source>no carry</source>
        <translation>בלי המרה</translation>
    </message>
    <message>
        <source>a carry into the tens</source>
        <translation>המרה לעשרות</translation>
    </message>
    <message>
        <source>a carry into the hundreds</source>
        <translation>המרה למאות</translation>
    </message>
    <message>
        <source>two carries</source>
        <translation>שתי המרות</translation>
    </message>
    <message>
        <source>a number below zero</source>
        <translation>מספר מתחת לאפס</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <extracomment>A sum for a screen reader: &quot;7 plus 8&quot;.</extracomment>
        <translation>%1 ועוד %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A cell of the table for a screen reader: &quot;7 plus 8: practise, 2 of the last 3 wrong&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>You know %1 of %2 sums.</source>
        <translation>ידועים לך %1 מתוך %2 תרגילים.</translation>
    </message>
    <message>
        <source>You know %1 of %2 kinds of sum.</source>
        <translation>ידועים לך %1 מתוך %2 סוגי תרגילים.</translation>
    </message>
    <message>
        <source>Practise: %1.</source>
        <translation>לתרגול: ‎%1‏.</translation>
    </message>
    <message>
        <source>Play a session and the table fills in.</source>
        <translation>אחרי כל סבב הטבלה מתמלאת.</translation>
    </message>
    <message>
        <source>off by a little: %1 of %2 wrong choices</source>
        <extracomment>Kinds of wrong choice: &quot;off by one or two: 7 of 9 wrong choices&quot;.</extracomment>
        <translation>קרוב לתשובה: %1 מתוך %2 בחירות שגויות</translation>
    </message>
    <message>
        <source>forgets the carry: %1 of %2 wrong choices</source>
        <translation>שכחת ההמרה: %1 מתוך %2 בחירות שגויות</translation>
    </message>
    <message>
        <source>adds a carry too many: %1 of %2 wrong choices</source>
        <translation>המרה מיותרת: %1 מתוך %2 בחירות שגויות</translation>
    </message>
    <message>
        <source>a hundred off: %1 of %2 wrong choices</source>
        <translation>הפרש של מאה: %1 מתוך %2 בחירות שגויות</translation>
    </message>
</context>
<context>
    <name>TopThree</name>
    <message>
        <source>The top-three file could not be saved: %1</source>
        <translation>לא ניתן היה לשמור את קובץ שלוש התוצאות הטובות: %1</translation>
    </message>
    <message>
        <source>The top three of level %1 could not be read (%2). It was left as it was.</source>
        <translation>לא ניתן היה לקרוא את שלוש התוצאות הטובות של שלב %1 (%2). הקובץ נשאר כפי שהיה.</translation>
    </message>
    <message>
        <source>TOP THREE USERS LEVEL #%1</source>
        <translation>שלוש התוצאות הטובות, שלב %1</translation>
    </message>
    <message>
        <source>%1, %2%, %3 second(s), DATE: %4</source>
        <extracomment>A row of the top three on the start form: name, percent, seconds, date.</extracomment>
        <translation>‏%1‏, %2%, %3 שניות, תאריך: %4</translation>
    </message>
</context>
<context>
    <name>Users</name>
    <message>
        <source> Are you a new user? If so, please enter your full name.</source>
        <translation> זו הפעם הראשונה שלך כאן? אם כן, נא להקליד את השם המלא.</translation>
    </message>
    <message>
        <source>Is the name on the name bar and the one that highlighted on the users list the same and you want to delete this user?</source>
        <translation>האם השם בשורת השם זהה לשם המסומן ברשימת המשתמשים, והאם למחוק את המשתמש הזה?</translation>
    </message>
    <message>
        <source>The name is displaying on name bar must be the same with the one is highlighted from users list!</source>
        <translation>השם בשורת השם חייב להיות זהה לשם המסומן ברשימת המשתמשים!</translation>
    </message>
    <message>
        <source>A name cannot contain a comma. Please enter the name again.</source>
        <translation>שם לא יכול להכיל פסיק. נא להקליד את השם שוב.</translation>
    </message>
    <message>
        <source>A name cannot contain a line break, a tab or another control character. Please enter the name again.</source>
        <translation>שם לא יכול להכיל מעבר שורה, טאב או תו בקרה אחר. נא להקליד את השם שוב.</translation>
    </message>
    <message>
        <source>A name cannot begin with a double quote (&quot;). Please enter the name again.</source>
        <translation>שם לא יכול להתחיל במירכאות כפולות (&quot;). נא להקליד את השם שוב.</translation>
    </message>
    <message>
        <source>A name cannot be longer than %1 characters. Please enter the name again.</source>
        <translation>שם לא יכול להיות ארוך מ־%1 תווים. נא להקליד את השם שוב.</translation>
    </message>
    <message>
        <source>A name cannot be made of blanks only. Please enter the name again.</source>
        <translation>שם לא יכול להיות מורכב מרווחים בלבד. נא להקליד את השם שוב.</translation>
    </message>
    <message>
        <source>There is already a user called &quot;%1&quot;. Please enter a different name, for example with your surname.</source>
        <translation>כבר יש משתמש בשם &quot;%1&quot;. נא להקליד שם אחר, למשל עם שם המשפחה.</translation>
    </message>
    <message>
        <source>The user list names the history files of &quot;%1&quot; in a way that cannot be used safely, so this user&apos;s progress is not read, saved or deleted. Adding the user again gives new, safe history files.</source>
        <translation>רשימת המשתמשים קוראת לקובצי ההיסטוריה של &quot;%1&quot; בשמות שאי אפשר להשתמש בהם בבטחה, ולכן ההתקדמות של המשתמש הזה לא נקראת, לא נשמרת ולא נמחקת. הוספה מחדש של המשתמש נותנת לו קובצי היסטוריה חדשים ובטוחים.</translation>
    </message>
    <message>
        <source>No user is chosen, so this session is not kept in a history file.</source>
        <translation>לא נבחר משתמש, ולכן הסבב הזה לא נשמר בקובץ היסטוריה.</translation>
    </message>
    <message>
        <source>The user list could not be saved (%1). It was left as it was.</source>
        <translation>לא ניתן היה לשמור את רשימת המשתמשים (%1). היא נשארה כפי שהייתה.</translation>
    </message>
    <message>
        <source>The user list could not be read (%1). It was left as it was.</source>
        <translation>לא ניתן היה לקרוא את רשימת המשתמשים (%1). היא נשארה כפי שהייתה.</translation>
    </message>
    <message>
        <source>The history file of &quot;%1&quot; could not be saved (%2). It was left as it was.</source>
        <translation>לא ניתן היה לשמור את קובץ ההיסטוריה של &quot;%1&quot; (%2). הוא נשאר כפי שהיה.</translation>
    </message>
    <message>
        <source>The history file of &quot;%1&quot; could not be read (%2). It was left as it was.</source>
        <translation>לא ניתן היה לקרוא את קובץ ההיסטוריה של &quot;%1&quot; (%2). הוא נשאר כפי שהיה.</translation>
    </message>
    <message>
        <source>The session of &quot;%1&quot; could not be saved yet (%2). It is kept and will be saved later.</source>
        <translation>עדיין לא ניתן היה לשמור את הסבב של &quot;%1&quot; (%2). הוא נשמר בצד ויישמר מאוחר יותר.</translation>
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
        <translation>שימוש: zefro1 [--help | --version | --settings | --report [--csv] [DIR...]
              | --add-pupils FILE | --forget NAME | --export-pupil NAME FILE
              | --import-pupil FILE [--as NAME]]
ZEFRO #1, תרגול חיבור לילדים. בלי ארגומנטים הוא מפעיל את התרגול.

  --report        דוח הכיתה: כל התלמידים בתיקיית הנתונים, שלב אחר שלב,
                  בחלון משלו (מיון, סינון, הדפסה, ייצוא)
  --report --csv  אותו דוח כ־CSV בפלט התקני, בלי חלון; עם כמה תיקיות DIR
                  (אחת לכל כיתה), עמודת הכיתה ראשונה
  --report --csv --sums  טבלת התרגילים של הכיתה כ־CSV: שורה לכל תלמיד,
                  שלב ותרגיל (או סוג תרגיל), של תיקייה אחת
  --settings      כל הגדרה, הערך שלה ומאיפה הוא בא
  --add-pupils FILE  מוסיף כל שם מ־FILE (שם אחד בשורה, או עמודה name)
  --forget NAME   מוחק מתיקיית הנתונים את התלמיד NAME, את כל הקבצים שלו
                  ואת השורות שלו בשלוש התוצאות הטובות
  --export-pupil NAME FILE  כותב את הרשומה של התלמיד NAME אל FILE
  --import-pupil FILE [--as NAME]  מוסיף את התלמיד מ־FILE לתיקיית הנתונים

הקבצים שלו (התלמידים, ההיסטוריות שלהם, שלוש התוצאות הטובות של כל שלב, קובץ
העזרה) נמצאים בתיקיית הנתונים: $ZEFRO_DATA_DIR אם הוגדר, אחרת DataFolder
מההגדרות, אחרת ~/.local/share/zef1/. את קובץ המדיה m1.mdi מחפשים
ב־$ZEFRO_MEDIA_DIR, אחרת ב־MediaFolder, אחרת בתיקיית הנתונים. ההגדרות נקראות
מ־/etc/xdg/zefro1/zefro1.conf ($XDG_CONFIG_DIRS), ואז
מ־~/.config/zefro1/zefro1.conf ($XDG_CONFIG_HOME); הקובץ של המערכת יכול לנעול
מפתחות. עם DataFolder או ZEFRO_DATA_DIR כמה תלמידים או מחשבים חולקים
תיקייה אחת.
</translation>
    </message>
    <message>
        <source>zefro1: another copy of the program is saving in the data folder; waiting for it (at most %1 s)
</source>
        <translation>zefro1: עותק אחר של התוכנית שומר בתיקיית הנתונים; ממתינים לו (לכל היותר %1 שניות)
</translation>
    </message>
</context>
<context>
    <name>zefro::AboutBox</name>
    <message>
        <source>About</source>
        <translation>אודות</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>טוב</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>גרסה %1</translation>
    </message>
</context>
<context>
    <name>zefro::CertificateForm</name>
    <message>
        <source>NEXT</source>
        <translation>הבא</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>הדפסה</translation>
    </message>
    <message>
        <source>YOU MADE 00.00%, YOUR GRADE IS :</source>
        <translation>ענית נכון על 00.00%, הציון שלך:</translation>
    </message>
    <message>
        <source>YOUR NAME WILL BE HERE</source>
        <translation>כאן יופיע השם שלך</translation>
    </message>
</context>
<context>
    <name>zefro::DrillForm</name>
    <message>
        <source>NEXT QUESTION</source>
        <translation>התרגיל הבא</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>זמן</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;שלבים</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;צליל</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;עזרה</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>תוכן</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;יציאה</translation>
    </message>
</context>
<context>
    <name>zefro::GraphForm</name>
    <message>
        <source>END</source>
        <translation>סיום</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>הדפסה</translation>
    </message>
</context>
<context>
    <name>zefro::HelpWindow</name>
    <message>
        <source>The program itself goes on as usual. A teacher or parent can put the help file back.</source>
        <translation>התוכנית עצמה ממשיכה כרגיל. מורה או הורה יכולים להחזיר את קובץ העזרה.</translation>
    </message>
    <message>
        <source>◀  Back</source>
        <translation>▶  אחורה</translation>
    </message>
    <message>
        <source>Back to the page before (Alt+Left)</source>
        <translation>חזרה לעמוד הקודם (Alt+שמאלה)</translation>
    </message>
    <message>
        <source>Forward  ▶</source>
        <translation>קדימה  ◀</translation>
    </message>
    <message>
        <source>Forward again (Alt+Right)</source>
        <translation>שוב קדימה (Alt+ימינה)</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The help window&apos;s button that shows the list of topics.</extracomment>
        <translation>תוכן</translation>
    </message>
    <message>
        <source>The list of all topics (F1)</source>
        <translation>רשימת כל הנושאים (F1)</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the help where it is shown inside a form, without a title bar of its own.</extracomment>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Close the help (Esc)</source>
        <translation>סגירת העזרה (Esc)</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>%1 – עזרה</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>אין עזרה זמינה</translation>
    </message>
    <message>
        <source>No help file was named, so there is no help to show.</source>
        <translation>לא צוין קובץ עזרה, ולכן אין עזרה להציג.</translation>
    </message>
    <message>
        <source>No topic is indexed under “%1” in this help file; here is its first page.</source>
        <translation>בקובץ העזרה הזה אין נושא תחת &quot;%1&quot;; הנה העמוד הראשון שלו.</translation>
    </message>
    <message>
        <source>The help file “%1” could not be opened.</source>
        <translation>לא ניתן היה לפתוח את קובץ העזרה &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The help file “%1” could not be read.</source>
        <translation>לא ניתן היה לקרוא את קובץ העזרה &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The help file “%1” is empty.</source>
        <translation>קובץ העזרה &quot;%1&quot; ריק.</translation>
    </message>
    <message>
        <source>The help file “%1” is not a help document that this window can show. It should be an HTML file.</source>
        <translation>קובץ העזרה &quot;%1&quot; אינו מסמך עזרה שהחלון הזה יכול להציג. הוא צריך להיות קובץ HTML.</translation>
    </message>
</context>
<context>
    <name>zefro::Program</name>
    <message>
        <source>WARNING !

All your previous work for level %1 will not be recorded for the final score and the elapse time will be reseted.</source>
        <translation>שימו לב!

מה שפתרת בשלב %1 לא יישמר, והשעון יתחיל שוב מאפס.</translation>
    </message>
    <message>
        <source>A drill in sums for children at school and at home.</source>
        <translation>תרגילי חיבור לילדים בבית הספר ובבית.</translation>
    </message>
    <message>
        <source>Pupils&apos; records are kept in
%1</source>
        <translation>התוצאות של התלמידים נשמרות ב־
%1</translation>
    </message>
    <message>
        <source>Are sure that you want to QUIT?</source>
        <translation>באמת לצאת מהתוכנית?</translation>
    </message>
    <message>
        <source>You have no sums to practise yet, so this round asks sums from the whole level.</source>
        <translation>אין לך עדיין תרגילים לתרגול, ולכן הסבב הזה שואל תרגילים מכל השלב.</translation>
    </message>
    <message>
        <source>Do you want to run another session?</source>
        <translation>לשחק עוד סבב?</translation>
    </message>
    <message>
        <source>The answer record &quot;%1&quot; is not one of this program&apos;s files, so it was left as it is.</source>
        <translation>רשומת התרגילים &quot;%1&quot; אינה אחד מקובצי התוכנית הזאת, ולכן היא נשארה כפי שהיא.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The table of sums&apos; heading: the pupil, then the level&apos;s menu caption.</extracomment>
        <translation>‏%1‏: %2</translation>
    </message>
    <message>
        <source>No pupil</source>
        <translation>אין תלמיד</translation>
    </message>
    <message>
        <source>The record of sums in &quot;%1&quot; could not be read (%2). The table shows every sum as new.</source>
        <translation>לא ניתן היה לקרוא את רשומת התרגילים ב־&quot;%1&quot; (%2). הטבלה מציגה כל תרגיל כחדש.</translation>
    </message>
    <message>
        <source>it is not one of the program&apos;s files</source>
        <translation>הוא אינו אחד מקובצי התוכנית</translation>
    </message>
    <message>
        <source>%1  The period from %2 to %3</source>
        <translation>%1  התקופה מ־%2 עד %3</translation>
    </message>
    <message>
        <source>Yor highest score is %1 % with an average time of %2 second(s). LEVEL %3</source>
        <translation>התוצאה הטובה ביותר שלך: %1% נכון, בממוצע %2 שניות. שלב %3</translation>
    </message>
    <message>
        <source>No pupil is chosen: add one with the User menu</source>
        <translation>לא נבחר תלמיד: אפשר להוסיף שם בתפריט &quot;משתמש&quot;</translation>
    </message>
    <message>
        <source>  No sessions could be read</source>
        <translation>  לא ניתן היה לקרוא אף סבב</translation>
    </message>
</context>
<context>
    <name>zefro::QtGraph</name>
    <message>
        <source>Set %1</source>
        <translation>סדרה %1</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>אחוזים</translation>
    </message>
    <message>
        <source>Seconds per question</source>
        <translation>שניות לתרגיל</translation>
    </message>
    <message>
        <source>Session</source>
        <extracomment>The bottom axis of the progress graph: the sessions one after another.</extracomment>
        <translation>סבב</translation>
    </message>
</context>
<context>
    <name>zefro::StartForm</name>
    <message>
        <source>&amp;1 Problems with 1-digit numbers</source>
        <translation>&amp;1 תרגילים עם מספרים חד־ספרתיים</translation>
    </message>
    <message>
        <source>&amp;2 Problems with 2-digit numbers</source>
        <translation>&amp;2 תרגילים עם מספרים דו־ספרתיים</translation>
    </message>
    <message>
        <source>&amp;3 Problems with 3-digit numbers</source>
        <translation>&amp;3 תרגילים עם מספרים תלת־ספרתיים</translation>
    </message>
    <message>
        <source>&amp;4 Between 2 Selected Numbers</source>
        <translation>&amp;4 בין 2 מספרים שנבחרו</translation>
    </message>
    <message>
        <source>THE TOP THREE USERS</source>
        <translation>שלוש התוצאות הטובות</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;שלבים</translation>
    </message>
    <message>
        <source>&amp;Practise my sums</source>
        <extracomment>At the end of the Levels menu: starts a round that asks more of the sums the pupil still gets wrong, at the level chosen.</extracomment>
        <translation>&amp;תרגול התרגילים שלי</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;צליל</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;התחלה</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;עזרה</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;תוכן</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;אודות</translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation>&amp;גרף</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <extracomment>The menu of the pupils: a new pupil, another pupil, the list.</extracomment>
        <translation>&amp;משתמש</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;יציאה</translation>
    </message>
    <message>
        <source>&amp;Table of sums</source>
        <extracomment>The pupil&apos;s table of sums: which sums are known and which to practise.</extracomment>
        <translation>&amp;טבלת תרגילים</translation>
    </message>
</context>
<context>
    <name>zefro::SumsTableForm</name>
    <message>
        <source>PRINT</source>
        <extracomment>The table of sums&apos; buttons.</extracomment>
        <translation>הדפסה</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>סגירה</translation>
    </message>
</context>
<context>
    <name>zefro::report::ClassSumsWindow</name>
    <message>
        <source>%1 of %2 known</source>
        <extracomment>Known sums out of those asked, then the three to practise: &quot;12 of 30: 7 + 8, 6 + 9&quot;.</extracomment>
        <translation>%1 מתוך %2 ידועים</translation>
    </message>
    <message>
        <source>%1; practise %2</source>
        <translation>%1; לתרגול: ‎%2‏</translation>
    </message>
    <message>
        <source>%1 - The class&apos;s sums</source>
        <translation>%1 - התרגילים של הכיתה</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>תלמיד</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>שלב 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>שלב 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>שלב 3</translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation>שלב 4</translation>
    </message>
    <message>
        <source>Sums known and to practise, per pupil and level</source>
        <translation>תרגילים ידועים ותרגילים לתרגול, לפי תלמיד ושלב</translation>
    </message>
    <message>
        <source>Level 1: how many pupils still practise each sum (row: upper number, column: lower number)</source>
        <translation>שלב 1: כמה תלמידים עדיין מתרגלים כל תרגיל (שורה: המספר העליון, עמודה: המספר התחתון)</translation>
    </message>
    <message>
        <source>The class&apos;s level 1 sums</source>
        <translation>התרגילים של הכיתה בשלב 1</translation>
    </message>
    <message>
        <source>%1 plus %2: %3 of %4 pupils practise it</source>
        <extracomment>A cell of the class&apos;s grid for a screen reader: &quot;7 plus 8: 3 of 10 pupils practise it&quot;.</extracomment>
        <translation>%1 ועוד %2: %3 מתוך %4 תלמידים מתרגלים אותו</translation>
    </message>
    <message>
        <source>An empty cell: no pupil has been asked that sum yet.</source>
        <translation>משבצת ריקה: התרגיל הזה עוד לא נשאל אף תלמיד.</translation>
    </message>
    <message>
        <source>Level %1: %2 wrong choices; off by a little %3, a carry forgotten %4, a carry added %5, a hundred off %6.</source>
        <translation>שלב %1: %2 בחירות שגויות; קרוב לתשובה %3, שכחת ההמרה %4, המרה מיותרת %5, הפרש של מאה %6.</translation>
    </message>
    <message>
        <source>No wrong choices recorded yet.</source>
        <translation>עוד לא נרשמו בחירות שגויות.</translation>
    </message>
    <message>
        <source>The pupils could not be read: %1.</source>
        <translation>לא ניתן היה לקרוא את התלמידים: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of sums could not be read and are left out.</source>
        <translation>
            <numerusform>%n רשומת תרגילים לא נקראה והושמטה.</numerusform>
            <numerusform>%n רשומות תרגילים לא נקראו והושמטו.</numerusform>
        </translation>
    </message>
    <message>
        <source>The class&apos;s wrong choices</source>
        <translation>הבחירות השגויות של הכיתה</translation>
    </message>
</context>
<context>
    <name>zefro::report::ReportWindow</name>
    <message>
        <source>Sessions</source>
        <extracomment>The five columns of each level in the class report.</extracomment>
        <translation>סבבים</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>הטוב ביותר</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>אחרון</translation>
    </message>
    <message>
        <source>Last 5</source>
        <translation>5 אחרונים</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>מגמה</translation>
    </message>
    <message>
        <source>Sessions played at this level (the drill keeps the newest 200)</source>
        <translation>סבבים ששוחקו בשלב הזה (התוכנית שומרת את 200 החדשים ביותר)</translation>
    </message>
    <message>
        <source>The best session: percent of right answers, then the average seconds per sum</source>
        <translation>הסבב הטוב ביותר: אחוז התשובות הנכונות, ואז ממוצע השניות לתרגיל</translation>
    </message>
    <message>
        <source>The newest session: percent of right answers and its day</source>
        <translation>הסבב החדש ביותר: אחוז התשובות הנכונות והיום שלו</translation>
    </message>
    <message>
        <source>Average percent of right answers over the last 5 sessions</source>
        <translation>ממוצע אחוז התשובות הנכונות ב־5 הסבבים האחרונים</translation>
    </message>
    <message>
        <source>Percent of right answers in the newest 20 sessions, oldest on the left, from 0 % (bottom) to 100 % (top)</source>
        <translation>אחוז התשובות הנכונות ב־20 הסבבים החדשים ביותר, הישן ביותר משמאל, מ־0% (למטה) עד 100% (למעלה)</translation>
    </message>
    <message>
        <source>Level 1: one-digit sums</source>
        <translation>שלב 1: תרגילים עם מספרים חד־ספרתיים</translation>
    </message>
    <message>
        <source>Level 2: two-digit sums</source>
        <translation>שלב 2: תרגילים עם מספרים דו־ספרתיים</translation>
    </message>
    <message>
        <source>Level 3: three-digit sums</source>
        <translation>שלב 3: תרגילים עם מספרים תלת־ספרתיים</translation>
    </message>
    <message>
        <source>Level 4: sums between two numbers the pupil chooses</source>
        <translation>שלב 4: תרגילים בין שני מספרים שהתלמיד בוחר</translation>
    </message>
    <message>
        <source>%1 (?)</source>
        <extracomment>A stored date that could be day/month or month/day: shown as stored.</extracomment>
        <translation>%1 (?)</translation>
    </message>
    <message numerus="yes">
        <source>%n session(s), file damaged</source>
        <translation>
            <numerusform>%n סבב, הקובץ פגום</numerusform>
            <numerusform>%n סבבים, הקובץ פגום</numerusform>
        </translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A history file with nothing in it.</extracomment>
        <translation>ריק</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No history file: the pupil has no sessions at this level.</extracomment>
        <translation>אין</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>לא קריא</translation>
    </message>
    <message>
        <source>bad name</source>
        <translation>שם קובץ לא תקין</translation>
    </message>
    <message>
        <source>%1, %2 s</source>
        <extracomment>The best session: its percent, then its average seconds per sum.</extracomment>
        <translation>%1, %2 שניות</translation>
    </message>
    <message>
        <source>no session yet</source>
        <translation>עוד אין סבב</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of this history file could not be read</source>
        <translation>
            <numerusform>%n שורה בקובץ ההיסטוריה הזה לא נקראה</numerusform>
            <numerusform>%n שורות בקובץ ההיסטוריה הזה לא נקראו</numerusform>
        </translation>
    </message>
    <message>
        <source>This date could be read as day/month or as month/day; it is shown as stored.</source>
        <translation>אפשר לקרוא את התאריך הזה כיום/חודש או כחודש/יום; הוא מוצג כפי שנשמר.</translation>
    </message>
    <message>
        <source>The pupil&apos;s class: the name of its data folder</source>
        <translation>הכיתה של התלמיד: שם תיקיית הנתונים שלה</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>כיתה</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>תלמיד</translation>
    </message>
    <message>
        <source>The day of the pupil&apos;s newest session, any level</source>
        <translation>היום של הסבב החדש ביותר של התלמיד, בכל שלב</translation>
    </message>
    <message>
        <source>Last session</source>
        <translation>סבב אחרון</translation>
    </message>
    <message>
        <source>Sessions played in the last 7 days, all levels together</source>
        <translation>סבבים ששוחקו ב־7 הימים האחרונים, כל השלבים יחד</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>7 ימים אחרונים</translation>
    </message>
    <message>
        <source>Level %1
%2</source>
        <translation>שלב %1
%2</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>עמוד %1</translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <translation>הודפס ב־%1</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>תיקייה: %1</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (המשך)</translation>
    </message>
    <message>
        <source>Not played at this level yet: %1</source>
        <translation>עוד לא שיחקו בשלב הזה: %1</translation>
    </message>
    <message>
        <source>No pupil to show.</source>
        <translation>אין תלמיד להציג.</translation>
    </message>
    <message>
        <source>No pupil shown has played a session yet.</source>
        <translation>אף אחד מהתלמידים המוצגים עוד לא שיחק סבב.</translation>
    </message>
    <message>
        <source>Last session: %1. Sessions in the last 7 days: %2.</source>
        <translation>סבב אחרון: %1. סבבים ב־7 הימים האחרונים: %2.</translation>
    </message>
    <message>
        <source>Average of the last 5</source>
        <translation>ממוצע 5 האחרונים</translation>
    </message>
    <message>
        <source>First counted session</source>
        <translation>הסבב הראשון שנספר</translation>
    </message>
    <message>
        <source>%1 - Class report</source>
        <translation>%1 - דוח כיתה</translation>
    </message>
    <message>
        <source>&amp;Add pupils…</source>
        <translation>&amp;הוספת תלמידים…</translation>
    </message>
    <message>
        <source>Adds every name of a class list to the pupils: a text file with one name a line, or a CSV file with a name column</source>
        <translation>מוסיף לתלמידים כל שם מרשימת כיתה: קובץ טקסט עם שם אחד בכל שורה, או קובץ CSV עם עמודה name</translation>
    </message>
    <message>
        <source>For&amp;get pupil…</source>
        <translation>&amp;מחיקת תלמיד…</translation>
    </message>
    <message>
        <source>Removes the chosen pupil and all of the pupil&apos;s files from the folder, after asking</source>
        <translation>מוחק את התלמיד שנבחר ואת כל הקבצים שלו מהתיקייה, אחרי שאלה</translation>
    </message>
    <message>
        <source>&amp;Filter by name:</source>
        <translation>&amp;סינון לפי שם:</translation>
    </message>
    <message>
        <source>&amp;Only sessions from</source>
        <translation>&amp;רק סבבים מ־</translation>
    </message>
    <message>
        <source>to</source>
        <translation>עד</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>&amp;ייצוא CSV…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>ה&amp;דפסה…</translation>
    </message>
    <message>
        <source>Print p&amp;upil…</source>
        <translation>הדפסת &amp;תלמיד…</translation>
    </message>
    <message>
        <source>&amp;Sums…</source>
        <translation>תרגי&amp;לים…</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;טעינה מחדש</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>דוח כיתה</translation>
    </message>
    <message>
        <source>Best: percent of right answers and average seconds per sum. Last 5: the average of the last 5 sessions. Trend: the newest 20 sessions, 0 to 100 %.</source>
        <translation>הטוב ביותר: אחוז התשובות הנכונות וממוצע השניות לתרגיל. 5 אחרונים: הממוצע של 5 הסבבים האחרונים. מגמה: 20 הסבבים החדשים ביותר, 0 עד 100%.</translation>
    </message>
    <message>
        <source>Add pupils from a class list</source>
        <translation>הוספת תלמידים מרשימת כיתה</translation>
    </message>
    <message>
        <source>Class lists (*.txt *.csv);;All files (*)</source>
        <translation>רשימות כיתה (*.txt *.csv);;כל הקבצים (*)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A class&apos;s name and why its folder could not be read.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The class report could not be read: %1.</source>
        <translation>לא ניתן היה לקרוא את דוח הכיתה: %1.</translation>
    </message>
    <message>
        <source>Folders: %1</source>
        <translation>תיקיות: %1</translation>
    </message>
    <message>
        <source>None of these folders holds a pupil yet: no one has played there, or they are not the folders the drill uses.</source>
        <translation>באף אחת מהתיקיות האלה עוד אין תלמיד: אף אחד לא שיחק בהן, או שאלה לא התיקיות שהתוכנית משתמשת בהן.</translation>
    </message>
    <message>
        <source>This folder holds no pupil yet: no one has played here, or it is not the folder the drill uses.</source>
        <translation>בתיקייה הזאת עוד אין תלמיד: אף אחד לא שיחק כאן, או שזו לא התיקייה שהתוכנית משתמשת בה.</translation>
    </message>
    <message>
        <source>No pupil&apos;s name matches the filter.</source>
        <translation>אף שם תלמיד לא מתאים לסינון.</translation>
    </message>
    <message>
        <source>Sessions from %1 to %2</source>
        <translation>סבבים מ־%1 עד %2</translation>
    </message>
    <message>
        <source>Names with &quot;%1&quot;</source>
        <translation>שמות עם &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Sorted by %1, lowest first</source>
        <translation>ממוין לפי %1, מהנמוך לגבוה</translation>
    </message>
    <message>
        <source>Sorted by %1, highest first</source>
        <translation>ממוין לפי %1, מהגבוה לנמוך</translation>
    </message>
    <message>
        <source>The report could not be saved as %1: %2.</source>
        <translation>לא ניתן היה לשמור את הדוח בשם %1: %2.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A pupil&apos;s name and class on the printed report of several classes.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>לא ניתן היה להדפיס את הדוח.</translation>
    </message>
    <message>
        <source>Choose a pupil in the table first.</source>
        <translation>יש לבחור תחילה תלמיד בטבלה.</translation>
    </message>
    <message>
        <source>There is no history of %1 at level %2 to show.</source>
        <translation>אין היסטוריה של %1 בשלב %2 להציג.</translation>
    </message>
    <message>
        <source>%1 - %2, %3</source>
        <extracomment>The title of a pupil&apos;s graph window: the program, the pupil, the level.</extracomment>
        <translation>%1 - %2, %3</translation>
    </message>
    <message>
        <source>The graph could not be printed.</source>
        <translation>לא ניתן היה להדפיס את הגרף.</translation>
    </message>
    <message>
        <source>Add the pupils to which class? (%1)</source>
        <translation>לאיזו כיתה להוסיף את התלמידים? (%1)</translation>
    </message>
    <message>
        <source>There is no class called &quot;%1&quot; in this report.</source>
        <translation>אין בדוח הזה כיתה בשם &quot;%1&quot;.</translation>
    </message>
    <message numerus="yes">
        <source>%n pupil(s) added.</source>
        <translation>
            <numerusform>נוסף %n תלמיד.</numerusform>
            <numerusform>נוספו %n תלמידים.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>לא נוספו:</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more line(s).</source>
        <translation>
            <numerusform>… ועוד %n שורה.</numerusform>
            <numerusform>… ועוד %n שורות.</numerusform>
        </translation>
    </message>
    <message>
        <source>Forget %1 of class %2 for good?</source>
        <translation>למחוק לצמיתות את %1 מכיתה %2?</translation>
    </message>
    <message>
        <source>Forget %1 for good?</source>
        <translation>למחוק לצמיתות את %1?</translation>
    </message>
    <message>
        <source>This removes %1 from the list of pupils and deletes the pupil&apos;s histories and answer records of every level, the pupil&apos;s rows in the top three lists and any result kept for later. It cannot be undone.</source>
        <translation>פעולה זו מסירה את %1 מרשימת התלמידים ומוחקת את קובצי ההיסטוריה ורשומות התרגילים של התלמיד בכל השלבים, את השורות שלו ברשימות שלוש התוצאות הטובות ואת כל תוצאה שנשמרה למועד מאוחר יותר. אי אפשר לבטל זאת.</translation>
    </message>
</context>
</TS>
