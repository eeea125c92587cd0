<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>Answers</name>
    <message>
        <source>The record of sums in &quot;%1&quot; is not one of the program&apos;s files (%2). It was left as it is, without these answers.</source>
        <translation>Файл прикладів «%1» не є файлом програми (%2). Його залишено як є, без цих відповідей.</translation>
    </message>
    <message>
        <source>another format</source>
        <translation>інший формат</translation>
    </message>
</context>
<context>
    <name>Certificate</name>
    <message>
        <source>TOTAL TIME ELAPSED : %1</source>
        <translation>ЗАГАЛЬНИЙ ЧАС: %1</translation>
    </message>
    <message>
        <source>TOTAL NUMBER OF QUESTION : %1</source>
        <translation>КІЛЬКІСТЬ ПРИКЛАДІВ: %1</translation>
    </message>
    <message>
        <source>TODAY&apos;S DATE : %1</source>
        <translation>ДАТА: %1</translation>
    </message>
    <message>
        <source>%1 LEVEL %2</source>
        <extracomment>The certificate&apos;s top line: the program&apos;s title, then the level.</extracomment>
        <translation>%1 РІВЕНЬ %2</translation>
    </message>
    <message>
        <source>%1 LEVEL %2 PRACTICE</source>
        <extracomment>The certificate&apos;s top line after a practice round of the pupil&apos;s own sums: the program&apos;s title, then the level.</extracomment>
        <translation>%1 РІВЕНЬ %2 ПОВТОР</translation>
    </message>
    <message>
        <source>PLEASE ENTER YOUR NAME FOR THE CERTIFICATE</source>
        <translation>ВВЕДИ СВОЄ ІМ&apos;Я ДЛЯ ГРАМОТИ</translation>
    </message>
    <message>
        <source>ENTER YOUR NAME</source>
        <translation>ТВОЄ ІМ&apos;Я</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>Не вдалося надрукувати вікно.</translation>
    </message>
    <message>
        <source>YOU MADE %1, YOUR GRADE IS:</source>
        <translation>ПРАВИЛЬНО: %1, ТВОЯ ОЦІНКА:</translation>
    </message>
</context>
<context>
    <name>ClassReport</name>
    <message>
        <source>the data folder %1 cannot be read</source>
        <translation>не вдається прочитати теку даних %1</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>не вдається прочитати %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Drill</name>
    <message>
        <source>Scored %1 over %2</source>
        <translation>Бали: %1 з %2</translation>
    </message>
    <message>
        <source>%1 OF %2</source>
        <extracomment>The progress line of the drill: question 3 OF 20.</extracomment>
        <translation>%1 ІЗ %2</translation>
    </message>
    <message>
        <source>Please enter the total number of questions that you want to do, from 1 to 50.</source>
        <translation>Скільки прикладів ти хочеш розв&apos;язати? Введи число від 1 до 50.</translation>
    </message>
    <message>
        <source>Please enter the upper bound number, from -999 to 999.</source>
        <translation>Введи найбільше число, від -999 до 999.</translation>
    </message>
    <message>
        <source>Please enter the lower bound number, from -999 to 999 and must be smaller than %1.</source>
        <translation>Введи найменше число, від -999 до 999. Воно має бути меншим за %1.</translation>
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
        <translation>Файл довідки zef1.HLP залишено без змін (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is a symbolic link, which the program does not follow</source>
        <translation>«%1» у теці даних — символьне посилання, за яким програма не переходить</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is a folder, not a file</source>
        <translation>«%1» у теці даних — це тека, а не файл</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is not an ordinary file</source>
        <translation>«%1» у теці даних не є звичайним файлом</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заповнений</translation>
    </message>
    <message>
        <source>this account has used all the room it may have on the disk</source>
        <translation>цей обліковий запис уже використав усе місце, яке йому дозволено на диску</translation>
    </message>
    <message>
        <source>the data folder is on a read-only disk</source>
        <translation>тека даних розташована на диску лише для читання</translation>
    </message>
    <message>
        <source>this account may not write in the data folder</source>
        <translation>цей обліковий запис не може записувати в теку даних</translation>
    </message>
    <message>
        <source>this account may not read it</source>
        <translation>цей обліковий запис не може його прочитати</translation>
    </message>
    <message>
        <source>the disk failed while writing</source>
        <translation>помилка диска під час запису</translation>
    </message>
    <message>
        <source>the disk failed while reading</source>
        <translation>помилка диска під час читання</translation>
    </message>
    <message>
        <source>the file name is too long for the disk</source>
        <translation>назва файлу задовга для диска</translation>
    </message>
    <message>
        <source>the data folder is missing</source>
        <translation>теки даних немає</translation>
    </message>
    <message>
        <source>a file stands where the data folder should be</source>
        <translation>там, де має бути тека даних, лежить файл</translation>
    </message>
    <message>
        <source>the system is short of resources</source>
        <translation>системі бракує ресурсів</translation>
    </message>
    <message>
        <source>the system reported error number %1</source>
        <translation>система повідомила про помилку номер %1</translation>
    </message>
    <message>
        <source>the disk has no room for another file</source>
        <translation>на диску немає місця для ще одного файлу</translation>
    </message>
    <message>
        <source>a line of it is longer than %1 bytes</source>
        <translation>один з його рядків довший за %1 байтів</translation>
    </message>
    <message>
        <source>it has more than %1 lines</source>
        <translation>у ньому більше ніж %1 рядків</translation>
    </message>
    <message>
        <source>no data folder</source>
        <translation>немає теки даних</translation>
    </message>
    <message>
        <source>%1, more than any file of this program holds</source>
        <extracomment>%1: why the file is too large, e.g. &quot;it is larger than 4 MB&quot;.</extracomment>
        <translation>%1, більше, ніж містить будь-який файл цієї програми</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>він більший за %1 МБ</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>немає назви файлу</translation>
    </message>
    <message>
        <source>another copy of the program kept the data folder busy</source>
        <translation>інша копія програми тримала теку даних зайнятою</translation>
    </message>
</context>
<context>
    <name>KeptResults</name>
    <message>
        <source>A session kept for later in &quot;%1&quot; could not be read (%2). It was left as it was.</source>
        <translation>Не вдалося прочитати раунд, відкладений на потім у «%1» (%2). Його залишено як був.</translation>
    </message>
    <message>
        <source>A session kept for later in &quot;%1&quot; is damaged and was not saved. It could not be put aside (%2).</source>
        <translation>Раунд, відкладений на потім у «%1», пошкоджено, і його не збережено. Його не вдалося відкласти вбік (%2).</translation>
    </message>
    <message>
        <source>A session kept for later in &quot;%1&quot; is damaged and was not saved. It was put aside as &quot;%2&quot;.</source>
        <translation>Раунд, відкладений на потім у «%1», пошкоджено, і його не збережено. Його відкладено вбік як «%2».</translation>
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
        <translation>не вдалося прочитати %1 (%2)</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>такого файлу немає</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>це не файл</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>він завеликий</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1: a line number, %2: why the line was skipped.</extracomment>
        <translation>рядок %1: %2</translation>
    </message>
    <message>
        <source>an empty line, skipped</source>
        <translation>порожній рядок, пропущено</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not added: %2</source>
        <extracomment>%1: the name, %2: why it cannot be added.</extracomment>
        <translation>«%1» не додано: %2</translation>
    </message>
    <message>
        <source>added &quot;%1&quot;</source>
        <extracomment>%1: the name.</extracomment>
        <translation>додано «%1»</translation>
    </message>
    <message>
        <source>the user list could not be saved (%1); nothing was added</source>
        <extracomment>%1: why.</extracomment>
        <translation>не вдалося зберегти список імен (%1); нічого не додано</translation>
    </message>
    <message>
        <source>the user list could not be read (%1); nothing was changed</source>
        <extracomment>%1: why.</extracomment>
        <translation>не вдалося прочитати список імен (%1); нічого не змінено</translation>
    </message>
    <message>
        <source>the user list would grow past what the program reads (%1 pupils); nothing was added</source>
        <extracomment>%1: the most pupils a list can hold.</extracomment>
        <translation>список імен став би довшим, ніж програма може прочитати (%1 дітей); нічого не додано</translation>
    </message>
    <message>
        <source>the file holds no names</source>
        <translation>у файлі немає жодного імені</translation>
    </message>
    <message>
        <source>the data folder could not be locked (%1); nothing was changed</source>
        <extracomment>%1: why.</extracomment>
        <translation>не вдалося заблокувати теку даних (%1); нічого не змінено</translation>
    </message>
    <message>
        <source>there is no pupil called &quot;%1&quot; in the data folder</source>
        <extracomment>%1: the name.</extracomment>
        <translation>у теці даних немає дитини на ім&apos;я «%1»</translation>
    </message>
    <message>
        <source>more than one pupil is called &quot;%1&quot;; the user list cannot tell them apart</source>
        <extracomment>%1: the name.</extracomment>
        <translation>більше ніж одна дитина має ім&apos;я «%1»; список імен не може їх розрізнити</translation>
    </message>
    <message>
        <source>the user list names the files of &quot;%1&quot; in a way that cannot be used safely</source>
        <extracomment>%1: the name.</extracomment>
        <translation>список імен називає файли «%1» так, що ними не можна безпечно користуватися</translation>
    </message>
    <message>
        <source>%1 could not be changed (%2); the pupil is not wholly forgotten: run the command again</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>не вдалося змінити %1 (%2); дитину видалено не повністю: виконайте команду ще раз</translation>
    </message>
    <message>
        <source>forgot &quot;%1&quot; and every file of the pupil&apos;s</source>
        <extracomment>%1: the name.</extracomment>
        <translation>видалено «%1» і всі файли цієї дитини</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); nothing was written</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>не вдалося прочитати %1 (%2); нічого не записано</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <extracomment>%1: the record&apos;s file, %2: why.</extracomment>
        <translation>не вдалося записати %1 (%2)</translation>
    </message>
    <message>
        <source>wrote the record of &quot;%1&quot; to %2</source>
        <extracomment>%1: the name, %2: the record&apos;s file.</extracomment>
        <translation>дані «%1» записано до %2</translation>
    </message>
    <message>
        <source>there is already a pupil called &quot;%1&quot; in the data folder; give another name with --as NAME</source>
        <extracomment>%1: the name.</extracomment>
        <translation>у теці даних уже є дитина на ім&apos;я «%1»; дайте інше ім&apos;я через --as NAME</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the name of a pupil: %2</source>
        <extracomment>%1: the name, %2: why.</extracomment>
        <translation>«%1» не може бути ім&apos;ям дитини: %2</translation>
    </message>
    <message>
        <source>%1 could not be written (%2); nothing was imported</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>не вдалося записати %1 (%2); нічого не імпортовано</translation>
    </message>
    <message>
        <source>imported &quot;%1&quot;</source>
        <extracomment>%1: the name.</extracomment>
        <translation>імпортовано «%1»</translation>
    </message>
    <message>
        <source>the file is not a pupil&apos;s record of this program</source>
        <translation>файл не містить даних дитини з цієї програми</translation>
    </message>
    <message>
        <source>a part of it is too large to be the program&apos;s</source>
        <translation>частина його завелика, щоб бути з цієї програми</translation>
    </message>
    <message>
        <source>it ends before its last part</source>
        <translation>він закінчується раніше за свою останню частину</translation>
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
        <translation>&amp;Так</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ні</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 could not be read (%2); its settings are not used.</source>
        <extracomment>%1: a settings file, %2: why.</extracomment>
        <translation>Не вдалося прочитати %1 (%2); його налаштування не використовуються.</translation>
    </message>
    <message>
        <source>%1 is not a settings file the program can read; its settings are not used.</source>
        <extracomment>%1: a settings file.</extracomment>
        <translation>%1 не є файлом налаштувань, який програма може прочитати; його налаштування не використовуються.</translation>
    </message>
    <message>
        <source>%1: there is no setting called &quot;%2&quot;; it is ignored.</source>
        <extracomment>%1: a settings file, %2: the name of a setting as written there.</extracomment>
        <translation>%1: налаштування «%2» не існує; його пропущено.</translation>
    </message>
    <message>
        <source>%1: %2 cannot be &quot;%3&quot; (it takes %4); this value is ignored.</source>
        <extracomment>%1: a settings file or an environment variable, %2: the setting, %3: its value, %4: what it takes.</extracomment>
        <translation>%1: %2 не може мати значення «%3» (допустимо: %4); це значення пропущено.</translation>
    </message>
    <message>
        <source>%1: Locked is read from the system&apos;s settings file only; it is ignored here.</source>
        <extracomment>%1: the user&apos;s settings file.</extracomment>
        <translation>%1: Locked читається лише із системного файлу налаштувань; тут його пропущено.</translation>
    </message>
    <message>
        <source>%1: %2 is locked by %3; this value is ignored.</source>
        <extracomment>%1: a settings file or an environment variable, %2: the setting, %3: the system&apos;s settings file.</extracomment>
        <translation>%1: %2 заблоковано в %3; це значення пропущено.</translation>
    </message>
    <message>
        <source>%1: ScanPickKey and ScanStepKey cannot be the same key; both keep their defaults.</source>
        <extracomment>%1: a settings file.</extracomment>
        <translation>%1: ScanPickKey і ScanStepKey не можуть бути однією клавішею; обидва мають типові значення.</translation>
    </message>
    <message>
        <source>it is too large to be a settings file</source>
        <translation>він завеликий для файлу налаштувань</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>це не файл</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>доступ заборонено</translation>
    </message>
    <message>
        <source>a folder&apos;s full path</source>
        <translation>повний шлях до теки</translation>
    </message>
    <message>
        <source>locale, western or arabic-indic</source>
        <translation>locale, western або arabic-indic</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>on або off</translation>
    </message>
    <message>
        <source>off, one or two</source>
        <translation>off, one або two</translation>
    </message>
    <message>
        <source>a number of seconds from 0.5 to 5</source>
        <translation>кількість секунд від 0.5 до 5</translation>
    </message>
    <message>
        <source>a key such as Space, Return, A or F5</source>
        <translation>клавіша, наприклад Space, Return, A або F5</translation>
    </message>
    <message>
        <source>1, 1.25, 1.5 or 2</source>
        <translation>1, 1.25, 1.5 або 2</translation>
    </message>
    <message>
        <source>1, 1.5, 2 or 3</source>
        <translation>1, 1.5, 2 або 3</translation>
    </message>
    <message>
        <source>names of settings, separated by commas</source>
        <translation>назви налаштувань через кому</translation>
    </message>
    <message>
        <source>default</source>
        <extracomment>How --settings names where a value came from.</extracomment>
        <translation>типове значення</translation>
    </message>
    <message>
        <source>system file %1</source>
        <extracomment>%1: the file.</extracomment>
        <translation>системний файл %1</translation>
    </message>
    <message>
        <source>user file %1</source>
        <extracomment>%1: the file.</extracomment>
        <translation>файл користувача %1</translation>
    </message>
    <message>
        <source>environment %1</source>
        <extracomment>%1: the variable.</extracomment>
        <translation>змінна середовища %1</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>заблоковано</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Do you want to turn the sound on?</source>
        <translation>Увімкнути звук?</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>plus</source>
        <translation>плюс</translation>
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
        <translation>%1 дорівнює %2</translation>
    </message>
    <message>
        <source>right</source>
        <translation>правильно</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>неправильно</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>відповідь</translation>
    </message>
    <message>
        <source>Welcome to %1</source>
        <translation>Вітаємо в програмі %1</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Діти</translation>
    </message>
    <message>
        <source>Current pupil</source>
        <translation>Зараз грає</translation>
    </message>
    <message>
        <source>Current pupil: %1</source>
        <translation>Зараз грає: %1</translation>
    </message>
    <message>
        <source>Press to show the list of pupils</source>
        <translation>Натисни, щоб побачити список імен</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Теми</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Тема довідки</translation>
    </message>
</context>
<context>
    <name>SumsTable</name>
    <message>
        <source>new, not asked yet</source>
        <translation>новий, ще не запитували</translation>
    </message>
    <message>
        <source>new, asked once</source>
        <translation>новий, запитували один раз</translation>
    </message>
    <message>
        <source>new, asked twice</source>
        <translation>новий, запитували двічі</translation>
    </message>
    <message>
        <source>practise, %1 of the last %2 wrong</source>
        <extracomment>A sum&apos;s state for a screen reader: &quot;practise, 2 of the last 3 wrong&quot;.</extracomment>
        <translation>повторити, %1 з останніх %2 неправильно</translation>
    </message>
    <message>
        <source>known, the last 3 right</source>
        <translation>знаєш, останні 3 правильно</translation>
    </message>
    <message>
        <source>fluent, the last 3 right and quick</source>
        <translation>вільно, останні 3 правильно і швидко</translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>A sum not asked often enough yet to say.</extracomment>
        <translation>новий</translation>
    </message>
    <message>
        <source>practise</source>
        <extracomment>A sum the pupil still gets wrong: to practise.</extracomment>
        <translation>повторити</translation>
    </message>
    <message>
        <source>known</source>
        <translation>знаєш</translation>
    </message>
    <message>
        <source>fluent</source>
        <extracomment>Known and answered quickly.</extracomment>
        <translation>вільно</translation>
    </message>
    <message>
        <source>no carry</source>
        <translation>без перенесення</translation>
    </message>
    <message>
        <source>a carry into the tens</source>
        <translation>перенесення в десятки</translation>
    </message>
    <message>
        <source>a carry into the hundreds</source>
        <translation>перенесення в сотні</translation>
    </message>
    <message>
        <source>two carries</source>
        <translation>два перенесення</translation>
    </message>
    <message>
        <source>a number below zero</source>
        <translation>число менше нуля</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <extracomment>A sum for a screen reader: &quot;7 plus 8&quot;.</extracomment>
        <translation>%1 плюс %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A cell of the table for a screen reader: &quot;7 plus 8: practise, 2 of the last 3 wrong&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>You know %1 of %2 sums.</source>
        <translation>Ти знаєш %1 з %2 прикладів.</translation>
    </message>
    <message>
        <source>You know %1 of %2 kinds of sum.</source>
        <translation>Ти знаєш %1 з %2 видів прикладів.</translation>
    </message>
    <message>
        <source>Practise: %1.</source>
        <translation>Повторити: %1.</translation>
    </message>
    <message>
        <source>Play a session and the table fills in.</source>
        <translation>Зіграй раунд, і таблиця заповниться.</translation>
    </message>
    <message>
        <source>off by a little: %1 of %2 wrong choices</source>
        <extracomment>Kinds of wrong choice: &quot;off by one or two: 7 of 9 wrong choices&quot;.</extracomment>
        <translation>майже правильно: %1 з %2 неправильних відповідей</translation>
    </message>
    <message>
        <source>forgets the carry: %1 of %2 wrong choices</source>
        <translation>забуте перенесення: %1 з %2 неправильних відповідей</translation>
    </message>
    <message>
        <source>adds a carry too many: %1 of %2 wrong choices</source>
        <translation>зайве перенесення: %1 з %2 неправильних відповідей</translation>
    </message>
    <message>
        <source>a hundred off: %1 of %2 wrong choices</source>
        <translation>помилка на сотню: %1 з %2 неправильних відповідей</translation>
    </message>
</context>
<context>
    <name>TopThree</name>
    <message>
        <source>The top-three file could not be saved: %1</source>
        <translation>Не вдалося зберегти найкращу трійку: %1</translation>
    </message>
    <message>
        <source>The top three of level %1 could not be read (%2). It was left as it was.</source>
        <translation>Не вдалося прочитати найкращу трійку рівня %1 (%2). Файл залишено як був.</translation>
    </message>
    <message>
        <source>TOP THREE USERS LEVEL #%1</source>
        <translation>НАЙКРАЩА ТРІЙКА, РІВЕНЬ %1</translation>
    </message>
    <message>
        <source>%1, %2%, %3 second(s), DATE: %4</source>
        <extracomment>A row of the top three on the start form: name, percent, seconds, date.</extracomment>
        <translation>%1, %2%, %3 секунди, ДАТА: %4</translation>
    </message>
</context>
<context>
    <name>Users</name>
    <message>
        <source> Are you a new user? If so, please enter your full name.</source>
        <translation> Ти тут уперше? Тоді введи своє ім&apos;я та прізвище.</translation>
    </message>
    <message>
        <source>Is the name on the name bar and the one that highlighted on the users list the same and you want to delete this user?</source>
        <translation>Ім&apos;я на панелі імені та ім&apos;я, виділене в списку, однакові, і ти хочеш видалити це ім&apos;я?</translation>
    </message>
    <message>
        <source>The name is displaying on name bar must be the same with the one is highlighted from users list!</source>
        <translation>Ім&apos;я на панелі імені має бути таким самим, як ім&apos;я, виділене в списку!</translation>
    </message>
    <message>
        <source>A name cannot contain a comma. Please enter the name again.</source>
        <translation>Ім&apos;я не може містити кому. Введи ім&apos;я ще раз.</translation>
    </message>
    <message>
        <source>A name cannot contain a line break, a tab or another control character. Please enter the name again.</source>
        <translation>Ім&apos;я не може містити розрив рядка, табуляцію чи інший керівний символ. Введи ім&apos;я ще раз.</translation>
    </message>
    <message>
        <source>A name cannot begin with a double quote (&quot;). Please enter the name again.</source>
        <translation>Ім&apos;я не може починатися з лапок (&quot;). Введи ім&apos;я ще раз.</translation>
    </message>
    <message>
        <source>A name cannot be longer than %1 characters. Please enter the name again.</source>
        <translation>Ім&apos;я не може бути довшим за %1 символів. Введи ім&apos;я ще раз.</translation>
    </message>
    <message>
        <source>A name cannot be made of blanks only. Please enter the name again.</source>
        <translation>Ім&apos;я не може складатися лише з пробілів. Введи ім&apos;я ще раз.</translation>
    </message>
    <message>
        <source>There is already a user called &quot;%1&quot;. Please enter a different name, for example with your surname.</source>
        <translation>Ім&apos;я «%1» уже є в списку. Введи інше ім&apos;я, наприклад разом із прізвищем.</translation>
    </message>
    <message>
        <source>The user list names the history files of &quot;%1&quot; in a way that cannot be used safely, so this user&apos;s progress is not read, saved or deleted. Adding the user again gives new, safe history files.</source>
        <translation>Список імен називає файли історії «%1» так, що ними не можна безпечно користуватися, тому ці результати не читаються, не зберігаються і не видаляються. Якщо додати ім&apos;я знову, з&apos;являться нові, безпечні файли історії.</translation>
    </message>
    <message>
        <source>No user is chosen, so this session is not kept in a history file.</source>
        <translation>Ім&apos;я не вибрано, тому цей раунд не буде збережено.</translation>
    </message>
    <message>
        <source>The user list could not be saved (%1). It was left as it was.</source>
        <translation>Не вдалося зберегти список імен (%1). Його залишено як був.</translation>
    </message>
    <message>
        <source>The user list could not be read (%1). It was left as it was.</source>
        <translation>Не вдалося прочитати список імен (%1). Його залишено як був.</translation>
    </message>
    <message>
        <source>The history file of &quot;%1&quot; could not be saved (%2). It was left as it was.</source>
        <translation>Не вдалося зберегти файл історії «%1» (%2). Його залишено як був.</translation>
    </message>
    <message>
        <source>The history file of &quot;%1&quot; could not be read (%2). It was left as it was.</source>
        <translation>Не вдалося прочитати файл історії «%1» (%2). Його залишено як був.</translation>
    </message>
    <message>
        <source>The session of &quot;%1&quot; could not be saved yet (%2). It is kept and will be saved later.</source>
        <translation>Раунд «%1» поки не вдалося зберегти (%2). Його відкладено, і його буде збережено пізніше.</translation>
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
        <translation>Виклик: zefro1 [--help | --version | --settings | --report [--csv] [DIR...]
               | --add-pupils FILE | --forget NAME | --export-pupil NAME FILE
               | --import-pupil FILE [--as NAME]]
ZEFRO #1, вправи з додавання для дітей. Без аргументів запускає вправи.

  --report        звіт класу: усі діти з теки даних, рівень за рівнем,
                  в окремому вікні (сортування, фільтр, друк, експорт)
  --report --csv  той самий звіт як CSV у стандартний вивід, без вікна;
                  з кількома теками DIR (одна на клас) спершу стовпець класу
  --report --csv --sums  таблиця прикладів класу як CSV: рядок на дитину,
                  рівень і приклад (або вид прикладу), з однієї теки
  --settings      кожне налаштування, його значення і звідки воно взялося
  --add-pupils FILE  додає кожне ім&apos;я з FILE (одне в рядку або стовпець name)
  --forget NAME   видаляє з теки даних дитину NAME, усі її файли та її
                  рядки в найкращій трійці
  --export-pupil NAME FILE  записує дані дитини NAME у FILE
  --import-pupil FILE [--as NAME]  додає дитину з FILE до теки даних

Файли програми (діти, їхні історії, найкраща трійка кожного рівня, файл
довідки) лежать у теці даних: $ZEFRO_DATA_DIR, якщо задано, інакше DataFolder
з налаштувань, інакше ~/.local/share/zef1/. Медіафайл m1.mdi програма шукає
в $ZEFRO_MEDIA_DIR, потім у MediaFolder, потім у теці даних. Налаштування
читаються з /etc/xdg/zefro1/zefro1.conf ($XDG_CONFIG_DIRS), потім
з ~/.config/zefro1/zefro1.conf ($XDG_CONFIG_HOME); системний файл може
блокувати ключі. Щоб кілька дітей або комп&apos;ютерів мали одну спільну теку,
вкажіть DataFolder або ZEFRO_DATA_DIR.
</translation>
    </message>
    <message>
        <source>zefro1: another copy of the program is saving in the data folder; waiting for it (at most %1 s)
</source>
        <translation>zefro1: інша копія програми зараз зберігає дані в теці даних; чекаємо на неї (щонайбільше %1 с)
</translation>
    </message>
</context>
<context>
    <name>zefro::AboutBox</name>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
</context>
<context>
    <name>zefro::CertificateForm</name>
    <message>
        <source>NEXT</source>
        <translation>ДАЛІ</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>ДРУКУВАТИ</translation>
    </message>
    <message>
        <source>YOU MADE 00.00%, YOUR GRADE IS :</source>
        <translation>ПРАВИЛЬНО: 00,00%, ТВОЯ ОЦІНКА:</translation>
    </message>
    <message>
        <source>YOUR NAME WILL BE HERE</source>
        <translation>ТУТ БУДЕ ТВОЄ ІМ&apos;Я</translation>
    </message>
</context>
<context>
    <name>zefro::DrillForm</name>
    <message>
        <source>NEXT QUESTION</source>
        <translation>НАСТУПНИЙ ПРИКЛАД</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>ЧАС</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Рівні</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Звук</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Зміст</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Вихід</translation>
    </message>
</context>
<context>
    <name>zefro::GraphForm</name>
    <message>
        <source>END</source>
        <translation>КІНЕЦЬ</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>ДРУКУВАТИ</translation>
    </message>
</context>
<context>
    <name>zefro::HelpWindow</name>
    <message>
        <source>The program itself goes on as usual. A teacher or parent can put the help file back.</source>
        <translation>Сама програма працює далі як завжди. Учитель або батьки можуть повернути файл довідки.</translation>
    </message>
    <message>
        <source>◀  Back</source>
        <translation>◀  Назад</translation>
    </message>
    <message>
        <source>Back to the page before (Alt+Left)</source>
        <translation>Назад до попередньої сторінки (Alt+Стрілка ліворуч)</translation>
    </message>
    <message>
        <source>Forward  ▶</source>
        <translation>Вперед  ▶</translation>
    </message>
    <message>
        <source>Forward again (Alt+Right)</source>
        <translation>Знову вперед (Alt+Стрілка праворуч)</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The help window&apos;s button that shows the list of topics.</extracomment>
        <translation>Зміст</translation>
    </message>
    <message>
        <source>The list of all topics (F1)</source>
        <translation>Список усіх тем (F1)</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the help where it is shown inside a form, without a title bar of its own.</extracomment>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Close the help (Esc)</source>
        <translation>Закрити довідку (Esc)</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>%1 — довідка</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>Довідка недоступна</translation>
    </message>
    <message>
        <source>No help file was named, so there is no help to show.</source>
        <translation>Файл довідки не вказано, тому довідки немає.</translation>
    </message>
    <message>
        <source>No topic is indexed under “%1” in this help file; here is its first page.</source>
        <translation>У цьому файлі довідки немає теми «%1»; ось його перша сторінка.</translation>
    </message>
    <message>
        <source>The help file “%1” could not be opened.</source>
        <translation>Не вдалося відкрити файл довідки «%1».</translation>
    </message>
    <message>
        <source>The help file “%1” could not be read.</source>
        <translation>Не вдалося прочитати файл довідки «%1».</translation>
    </message>
    <message>
        <source>The help file “%1” is empty.</source>
        <translation>Файл довідки «%1» порожній.</translation>
    </message>
    <message>
        <source>The help file “%1” is not a help document that this window can show. It should be an HTML file.</source>
        <translation>Файл довідки «%1» не є документом довідки, який може показати це вікно. Це має бути файл HTML.</translation>
    </message>
</context>
<context>
    <name>zefro::Program</name>
    <message>
        <source>WARNING !

All your previous work for level %1 will not be recorded for the final score and the elapse time will be reseted.</source>
        <translation>УВАГА!

Твої приклади на рівні %1 не буде збережено, а годинник почне відлік з нуля.</translation>
    </message>
    <message>
        <source>A drill in sums for children at school and at home.</source>
        <translation>Вправи з додавання для дітей у школі та вдома.</translation>
    </message>
    <message>
        <source>Pupils&apos; records are kept in
%1</source>
        <translation>Результати дітей зберігаються в
%1</translation>
    </message>
    <message>
        <source>Are sure that you want to QUIT?</source>
        <translation>Ти точно хочеш ВИЙТИ?</translation>
    </message>
    <message>
        <source>You have no sums to practise yet, so this round asks sums from the whole level.</source>
        <translation>У тебе ще немає прикладів для повторення, тому в цьому раунді будуть приклади з усього рівня.</translation>
    </message>
    <message>
        <source>Do you want to run another session?</source>
        <translation>Хочеш зіграти ще один раунд?</translation>
    </message>
    <message>
        <source>The answer record &quot;%1&quot; is not one of this program&apos;s files, so it was left as it is.</source>
        <translation>Файл відповідей «%1» не є файлом цієї програми, тому його залишено як є.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The table of sums&apos; heading: the pupil, then the level&apos;s menu caption.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No pupil</source>
        <translation>Ім&apos;я не вибрано</translation>
    </message>
    <message>
        <source>The record of sums in &quot;%1&quot; could not be read (%2). The table shows every sum as new.</source>
        <translation>Не вдалося прочитати файл прикладів «%1» (%2). Таблиця показує кожен приклад як новий.</translation>
    </message>
    <message>
        <source>it is not one of the program&apos;s files</source>
        <translation>він не є файлом цієї програми</translation>
    </message>
    <message>
        <source>%1  The period from %2 to %3</source>
        <translation>%1  Період з %2 по %3</translation>
    </message>
    <message>
        <source>Yor highest score is %1 % with an average time of %2 second(s). LEVEL %3</source>
        <translation>Твій найкращий результат: %1% правильно, у середньому %2 секунди. РІВЕНЬ %3</translation>
    </message>
    <message>
        <source>No pupil is chosen: add one with the User menu</source>
        <translation>Ім&apos;я не вибрано: додай його в меню Ім&apos;я</translation>
    </message>
    <message>
        <source>  No sessions could be read</source>
        <translation>  Не вдалося прочитати жодного раунду</translation>
    </message>
</context>
<context>
    <name>zefro::QtGraph</name>
    <message>
        <source>Set %1</source>
        <translation>Серія %1</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Відсотки</translation>
    </message>
    <message>
        <source>Seconds per question</source>
        <translation>Секунди на приклад</translation>
    </message>
    <message>
        <source>Session</source>
        <extracomment>The bottom axis of the progress graph: the sessions one after another.</extracomment>
        <translation>Раунд</translation>
    </message>
</context>
<context>
    <name>zefro::StartForm</name>
    <message>
        <source>&amp;1 Problems with 1-digit numbers</source>
        <translation>&amp;1 Приклади з одноцифровими числами</translation>
    </message>
    <message>
        <source>&amp;2 Problems with 2-digit numbers</source>
        <translation>&amp;2 Приклади з двоцифровими числами</translation>
    </message>
    <message>
        <source>&amp;3 Problems with 3-digit numbers</source>
        <translation>&amp;3 Приклади з трицифровими числами</translation>
    </message>
    <message>
        <source>&amp;4 Between 2 Selected Numbers</source>
        <translation>&amp;4 Між 2 вибраними числами</translation>
    </message>
    <message>
        <source>THE TOP THREE USERS</source>
        <translation>НАЙКРАЩА ТРІЙКА</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Рівні</translation>
    </message>
    <message>
        <source>&amp;Practise my sums</source>
        <extracomment>At the end of the Levels menu: starts a round that asks more of the sums the pupil still gets wrong, at the level chosen.</extracomment>
        <translation>&amp;Повторити мої приклади</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Звук</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Грати</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Зміст</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Про програму</translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation>Гра&amp;фік</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <extracomment>The menu of the pupils: a new pupil, another pupil, the list.</extracomment>
        <translation>&amp;Ім&apos;я</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Вихід</translation>
    </message>
    <message>
        <source>&amp;Table of sums</source>
        <extracomment>The pupil&apos;s table of sums: which sums are known and which to practise.</extracomment>
        <translation>&amp;Таблиця прикладів</translation>
    </message>
</context>
<context>
    <name>zefro::SumsTableForm</name>
    <message>
        <source>PRINT</source>
        <extracomment>The table of sums&apos; buttons.</extracomment>
        <translation>ДРУКУВАТИ</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>ЗАКРИТИ</translation>
    </message>
</context>
<context>
    <name>zefro::report::ClassSumsWindow</name>
    <message>
        <source>%1 of %2 known</source>
        <extracomment>Known sums out of those asked, then the three to practise: &quot;12 of 30: 7 + 8, 6 + 9&quot;.</extracomment>
        <translation>%1 з %2 вивчено</translation>
    </message>
    <message>
        <source>%1; practise %2</source>
        <translation>%1; повторити: %2</translation>
    </message>
    <message>
        <source>%1 - The class&apos;s sums</source>
        <translation>%1 — приклади класу</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Дитина</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Рівень 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Рівень 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>Рівень 3</translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation>Рівень 4</translation>
    </message>
    <message>
        <source>Sums known and to practise, per pupil and level</source>
        <translation>Вивчені приклади та приклади для повторення, за дитиною і рівнем</translation>
    </message>
    <message>
        <source>Level 1: how many pupils still practise each sum (row: upper number, column: lower number)</source>
        <translation>Рівень 1: скільки дітей ще повторює кожен приклад (рядок: верхнє число, стовпець: нижнє число)</translation>
    </message>
    <message>
        <source>The class&apos;s level 1 sums</source>
        <translation>Приклади класу на рівні 1</translation>
    </message>
    <message>
        <source>%1 plus %2: %3 of %4 pupils practise it</source>
        <extracomment>A cell of the class&apos;s grid for a screen reader: &quot;7 plus 8: 3 of 10 pupils practise it&quot;.</extracomment>
        <translation>%1 плюс %2: його повторюють %3 з %4 дітей</translation>
    </message>
    <message>
        <source>An empty cell: no pupil has been asked that sum yet.</source>
        <translation>Порожня клітинка: цей приклад ще не ставили жодній дитині.</translation>
    </message>
    <message>
        <source>Level %1: %2 wrong choices; off by a little %3, a carry forgotten %4, a carry added %5, a hundred off %6.</source>
        <translation>Рівень %1: %2 неправильних відповідей; майже правильно %3, забуте перенесення %4, зайве перенесення %5, помилка на сотню %6.</translation>
    </message>
    <message>
        <source>No wrong choices recorded yet.</source>
        <translation>Неправильних відповідей ще не записано.</translation>
    </message>
    <message>
        <source>The pupils could not be read: %1.</source>
        <translation>Не вдалося прочитати список дітей: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of sums could not be read and are left out.</source>
        <translation>
            <numerusform>%n файл прикладів не вдалося прочитати, його пропущено.</numerusform>
            <numerusform>%n файли прикладів не вдалося прочитати, їх пропущено.</numerusform>
            <numerusform>%n файлів прикладів не вдалося прочитати, їх пропущено.</numerusform>
        </translation>
    </message>
    <message>
        <source>The class&apos;s wrong choices</source>
        <translation>Неправильні відповіді класу</translation>
    </message>
</context>
<context>
    <name>zefro::report::ReportWindow</name>
    <message>
        <source>Sessions</source>
        <extracomment>The five columns of each level in the class report.</extracomment>
        <translation>Раунди</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Найкращий</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Останній</translation>
    </message>
    <message>
        <source>Last 5</source>
        <translation>Останні 5</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Тенденція</translation>
    </message>
    <message>
        <source>Sessions played at this level (the drill keeps the newest 200)</source>
        <translation>Раунди, зіграні на цьому рівні (програма зберігає 200 найновіших)</translation>
    </message>
    <message>
        <source>The best session: percent of right answers, then the average seconds per sum</source>
        <translation>Найкращий раунд: відсоток правильних відповідей, потім середня кількість секунд на приклад</translation>
    </message>
    <message>
        <source>The newest session: percent of right answers and its day</source>
        <translation>Найновіший раунд: відсоток правильних відповідей і його день</translation>
    </message>
    <message>
        <source>Average percent of right answers over the last 5 sessions</source>
        <translation>Середній відсоток правильних відповідей за останні 5 раундів</translation>
    </message>
    <message>
        <source>Percent of right answers in the newest 20 sessions, oldest on the left, from 0 % (bottom) to 100 % (top)</source>
        <translation>Відсоток правильних відповідей у 20 найновіших раундах, найстаріший ліворуч, від 0% (внизу) до 100% (вгорі)</translation>
    </message>
    <message>
        <source>Level 1: one-digit sums</source>
        <translation>Рівень 1: приклади з одноцифровими числами</translation>
    </message>
    <message>
        <source>Level 2: two-digit sums</source>
        <translation>Рівень 2: приклади з двоцифровими числами</translation>
    </message>
    <message>
        <source>Level 3: three-digit sums</source>
        <translation>Рівень 3: приклади з трицифровими числами</translation>
    </message>
    <message>
        <source>Level 4: sums between two numbers the pupil chooses</source>
        <translation>Рівень 4: приклади між двома числами, які вибирає дитина</translation>
    </message>
    <message>
        <source>%1 (?)</source>
        <extracomment>A stored date that could be day/month or month/day: shown as stored.</extracomment>
        <translation>%1 (?)</translation>
    </message>
    <message numerus="yes">
        <source>%n session(s), file damaged</source>
        <translation>
            <numerusform>%n раунд, файл пошкоджено</numerusform>
            <numerusform>%n раунди, файл пошкоджено</numerusform>
            <numerusform>%n раундів, файл пошкоджено</numerusform>
        </translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A history file with nothing in it.</extracomment>
        <translation>порожній</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No history file: the pupil has no sessions at this level.</extracomment>
        <translation>немає</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>не читається</translation>
    </message>
    <message>
        <source>bad name</source>
        <translation>недійсна назва файлу</translation>
    </message>
    <message>
        <source>%1, %2 s</source>
        <extracomment>The best session: its percent, then its average seconds per sum.</extracomment>
        <translation>%1, %2 с</translation>
    </message>
    <message>
        <source>no session yet</source>
        <translation>ще жодного раунду</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of this history file could not be read</source>
        <translation>
            <numerusform>%n рядок цього файлу історії не вдалося прочитати</numerusform>
            <numerusform>%n рядки цього файлу історії не вдалося прочитати</numerusform>
            <numerusform>%n рядків цього файлу історії не вдалося прочитати</numerusform>
        </translation>
    </message>
    <message>
        <source>This date could be read as day/month or as month/day; it is shown as stored.</source>
        <translation>Цю дату можна прочитати як день/місяць або як місяць/день; її показано так, як збережено.</translation>
    </message>
    <message>
        <source>The pupil&apos;s class: the name of its data folder</source>
        <translation>Клас дитини: назва її теки даних</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Клас</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Дитина</translation>
    </message>
    <message>
        <source>The day of the pupil&apos;s newest session, any level</source>
        <translation>День найновішого раунду дитини, на будь-якому рівні</translation>
    </message>
    <message>
        <source>Last session</source>
        <translation>Останній раунд</translation>
    </message>
    <message>
        <source>Sessions played in the last 7 days, all levels together</source>
        <translation>Раунди за останні 7 днів, усі рівні разом</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Останні 7 днів</translation>
    </message>
    <message>
        <source>Level %1
%2</source>
        <translation>Рівень %1
%2</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Сторінка %1</translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <translation>Надруковано %1</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Тека: %1</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (продовження)</translation>
    </message>
    <message>
        <source>Not played at this level yet: %1</source>
        <translation>Ще не грали на цьому рівні: %1</translation>
    </message>
    <message>
        <source>No pupil to show.</source>
        <translation>Немає дітей для показу.</translation>
    </message>
    <message>
        <source>No pupil shown has played a session yet.</source>
        <translation>Жодна з показаних дітей ще не зіграла жодного раунду.</translation>
    </message>
    <message>
        <source>Last session: %1. Sessions in the last 7 days: %2.</source>
        <translation>Останній раунд: %1. Раунди за останні 7 днів: %2.</translation>
    </message>
    <message>
        <source>Average of the last 5</source>
        <translation>Середнє за останні 5</translation>
    </message>
    <message>
        <source>First counted session</source>
        <translation>Перший зарахований раунд</translation>
    </message>
    <message>
        <source>%1 - Class report</source>
        <translation>%1 — звіт класу</translation>
    </message>
    <message>
        <source>&amp;Add pupils…</source>
        <translation>Додати ді&amp;тей…</translation>
    </message>
    <message>
        <source>Adds every name of a class list to the pupils: a text file with one name a line, or a CSV file with a name column</source>
        <translation>Додає кожне ім&apos;я зі списку класу: текстовий файл з одним ім&apos;ям у рядку або файл CSV зі стовпцем name</translation>
    </message>
    <message>
        <source>For&amp;get pupil…</source>
        <translation>&amp;Видалити дитину…</translation>
    </message>
    <message>
        <source>Removes the chosen pupil and all of the pupil&apos;s files from the folder, after asking</source>
        <translation>Видаляє вибрану дитину та всі її файли з теки, після підтвердження</translation>
    </message>
    <message>
        <source>&amp;Filter by name:</source>
        <translation>&amp;Фільтр за ім&apos;ям:</translation>
    </message>
    <message>
        <source>&amp;Only sessions from</source>
        <translation>&amp;Лише раунди з</translation>
    </message>
    <message>
        <source>to</source>
        <translation>по</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Експорт CSV…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Друкувати…</translation>
    </message>
    <message>
        <source>Print p&amp;upil…</source>
        <translation>Друкувати д&amp;итину…</translation>
    </message>
    <message>
        <source>&amp;Sums…</source>
        <translation>&amp;Приклади…</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Оновити</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Звіт класу</translation>
    </message>
    <message>
        <source>Best: percent of right answers and average seconds per sum. Last 5: the average of the last 5 sessions. Trend: the newest 20 sessions, 0 to 100 %.</source>
        <translation>Найкращий: відсоток правильних відповідей і середня кількість секунд на приклад. Останні 5: середнє за останні 5 раундів. Тенденція: 20 найновіших раундів, від 0 до 100%.</translation>
    </message>
    <message>
        <source>Add pupils from a class list</source>
        <translation>Додати дітей зі списку класу</translation>
    </message>
    <message>
        <source>Class lists (*.txt *.csv);;All files (*)</source>
        <translation>Списки класів (*.txt *.csv);;Усі файли (*)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A class&apos;s name and why its folder could not be read.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The class report could not be read: %1.</source>
        <translation>Не вдалося прочитати звіт класу: %1.</translation>
    </message>
    <message>
        <source>Folders: %1</source>
        <translation>Теки: %1</translation>
    </message>
    <message>
        <source>None of these folders holds a pupil yet: no one has played there, or they are not the folders the drill uses.</source>
        <translation>У жодній із цих тек ще немає дітей: там ще ніхто не грав, або це не ті теки, якими користується програма.</translation>
    </message>
    <message>
        <source>This folder holds no pupil yet: no one has played here, or it is not the folder the drill uses.</source>
        <translation>У цій теці ще немає дітей: тут ще ніхто не грав, або це не та тека, якою користується програма.</translation>
    </message>
    <message>
        <source>No pupil&apos;s name matches the filter.</source>
        <translation>Жодне ім&apos;я не відповідає фільтру.</translation>
    </message>
    <message>
        <source>Sessions from %1 to %2</source>
        <translation>Раунди з %1 по %2</translation>
    </message>
    <message>
        <source>Names with &quot;%1&quot;</source>
        <translation>Імена з «%1»</translation>
    </message>
    <message>
        <source>Sorted by %1, lowest first</source>
        <translation>Сортування: %1, за зростанням</translation>
    </message>
    <message>
        <source>Sorted by %1, highest first</source>
        <translation>Сортування: %1, за спаданням</translation>
    </message>
    <message>
        <source>The report could not be saved as %1: %2.</source>
        <translation>Не вдалося зберегти звіт як %1: %2.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A pupil&apos;s name and class on the printed report of several classes.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Не вдалося надрукувати звіт.</translation>
    </message>
    <message>
        <source>Choose a pupil in the table first.</source>
        <translation>Спочатку виберіть дитину в таблиці.</translation>
    </message>
    <message>
        <source>There is no history of %1 at level %2 to show.</source>
        <translation>Для %1 ще немає історії на рівні %2.</translation>
    </message>
    <message>
        <source>%1 - %2, %3</source>
        <extracomment>The title of a pupil&apos;s graph window: the program, the pupil, the level.</extracomment>
        <translation>%1 — %2, %3</translation>
    </message>
    <message>
        <source>The graph could not be printed.</source>
        <translation>Не вдалося надрукувати графік.</translation>
    </message>
    <message>
        <source>Add the pupils to which class? (%1)</source>
        <translation>До якого класу додати дітей? (%1)</translation>
    </message>
    <message>
        <source>There is no class called &quot;%1&quot; in this report.</source>
        <translation>У цьому звіті немає класу «%1».</translation>
    </message>
    <message numerus="yes">
        <source>%n pupil(s) added.</source>
        <translation>
            <numerusform>Додано %n дитину.</numerusform>
            <numerusform>Додано %n дитини.</numerusform>
            <numerusform>Додано %n дітей.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>Не додано:</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more line(s).</source>
        <translation>
            <numerusform>… і ще %n рядок.</numerusform>
            <numerusform>… і ще %n рядки.</numerusform>
            <numerusform>… і ще %n рядків.</numerusform>
        </translation>
    </message>
    <message>
        <source>Forget %1 of class %2 for good?</source>
        <translation>Назавжди видалити %1 з класу %2?</translation>
    </message>
    <message>
        <source>Forget %1 for good?</source>
        <translation>Назавжди видалити %1?</translation>
    </message>
    <message>
        <source>This removes %1 from the list of pupils and deletes the pupil&apos;s histories and answer records of every level, the pupil&apos;s rows in the top three lists and any result kept for later. It cannot be undone.</source>
        <translation>Це видалить %1 зі списку дітей, а також історії та файли відповідей цієї дитини на всіх рівнях, її рядки в найкращій трійці й кожен результат, відкладений на потім. Це не можна скасувати.</translation>
    </message>
</context>
</TS>
