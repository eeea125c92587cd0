<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Answers</name>
    <message>
        <source>The record of sums in &quot;%1&quot; is not one of the program&apos;s files (%2). It was left as it is, without these answers.</source>
        <translation>Файл примеров «%1» — не файл этой программы (%2). Он оставлен как есть, без этих ответов.</translation>
    </message>
    <message>
        <source>another format</source>
        <translation>другой формат</translation>
    </message>
</context>
<context>
    <name>Certificate</name>
    <message>
        <source>TOTAL TIME ELAPSED : %1</source>
        <translation>ОБЩЕЕ ВРЕМЯ: %1</translation>
    </message>
    <message>
        <source>TOTAL NUMBER OF QUESTION : %1</source>
        <translation>КОЛИЧЕСТВО ПРИМЕРОВ: %1</translation>
    </message>
    <message>
        <source>TODAY&apos;S DATE : %1</source>
        <translation>ДАТА: %1</translation>
    </message>
    <message>
        <source>%1 LEVEL %2</source>
        <extracomment>The certificate&apos;s top line: the program&apos;s title, then the level.</extracomment>
        <translation>%1 УРОВЕНЬ %2</translation>
    </message>
    <message>
        <source>%1 LEVEL %2 PRACTICE</source>
        <extracomment>The certificate&apos;s top line after a practice round of the pupil&apos;s own sums: the program&apos;s title, then the level.</extracomment>
        <translation>%1 УРОВЕНЬ %2 ПОВТОР</translation>
    </message>
    <message>
        <source>PLEASE ENTER YOUR NAME FOR THE CERTIFICATE</source>
        <translation>ПОЖАЛУЙСТА, НАПИШИ СВОЁ ИМЯ ДЛЯ ГРАМОТЫ</translation>
    </message>
    <message>
        <source>ENTER YOUR NAME</source>
        <translation>ТВОЁ ИМЯ</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>Окно не удалось напечатать.</translation>
    </message>
    <message>
        <source>YOU MADE %1, YOUR GRADE IS:</source>
        <translation>ВЕРНЫХ ОТВЕТОВ: %1, ТВОЯ ОЦЕНКА:</translation>
    </message>
</context>
<context>
    <name>ClassReport</name>
    <message>
        <source>the data folder %1 cannot be read</source>
        <translation>папку данных %1 не удаётся прочитать</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 не удаётся прочитать (%2)</translation>
    </message>
</context>
<context>
    <name>Drill</name>
    <message>
        <source>Scored %1 over %2</source>
        <translation>Очки: %1 из %2</translation>
    </message>
    <message>
        <source>%1 OF %2</source>
        <extracomment>The progress line of the drill: question 3 OF 20.</extracomment>
        <translation>%1 ИЗ %2</translation>
    </message>
    <message>
        <source>Please enter the total number of questions that you want to do, from 1 to 50.</source>
        <translation>Сколько примеров ты хочешь решить? Введи число от 1 до 50.</translation>
    </message>
    <message>
        <source>Please enter the upper bound number, from -999 to 999.</source>
        <translation>Введи самое большое число, от -999 до 999.</translation>
    </message>
    <message>
        <source>Please enter the lower bound number, from -999 to 999 and must be smaller than %1.</source>
        <translation>Введи самое маленькое число, от -999 до 999. Оно должно быть меньше, чем %1.</translation>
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
        <translation>Файл справки zef1.HLP оставлен нетронутым (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is a symbolic link, which the program does not follow</source>
        <translation>«%1» в папке данных — символическая ссылка, по которой программа не переходит</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is a folder, not a file</source>
        <translation>«%1» в папке данных — папка, а не файл</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is not an ordinary file</source>
        <translation>«%1» в папке данных — не обычный файл</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>this account has used all the room it may have on the disk</source>
        <translation>эта учётная запись уже заняла всё место на диске, которое ей разрешено</translation>
    </message>
    <message>
        <source>the data folder is on a read-only disk</source>
        <translation>папка данных находится на диске только для чтения</translation>
    </message>
    <message>
        <source>this account may not write in the data folder</source>
        <translation>этой учётной записи нельзя писать в папку данных</translation>
    </message>
    <message>
        <source>this account may not read it</source>
        <translation>у этой учётной записи нет права на чтение</translation>
    </message>
    <message>
        <source>the disk failed while writing</source>
        <translation>диск дал сбой при записи</translation>
    </message>
    <message>
        <source>the disk failed while reading</source>
        <translation>диск дал сбой при чтении</translation>
    </message>
    <message>
        <source>the file name is too long for the disk</source>
        <translation>имя файла слишком длинное для диска</translation>
    </message>
    <message>
        <source>the data folder is missing</source>
        <translation>папки данных нет</translation>
    </message>
    <message>
        <source>a file stands where the data folder should be</source>
        <translation>там, где должна быть папка данных, лежит файл</translation>
    </message>
    <message>
        <source>the system is short of resources</source>
        <translation>системе не хватает ресурсов</translation>
    </message>
    <message>
        <source>the system reported error number %1</source>
        <translation>система сообщила об ошибке номер %1</translation>
    </message>
    <message>
        <source>the disk has no room for another file</source>
        <translation>на диске нет места для ещё одного файла</translation>
    </message>
    <message>
        <source>a line of it is longer than %1 bytes</source>
        <translation>в нём есть строка длиннее %1 байт</translation>
    </message>
    <message>
        <source>it has more than %1 lines</source>
        <translation>в нём больше %1 строк</translation>
    </message>
    <message>
        <source>no data folder</source>
        <translation>нет папки данных</translation>
    </message>
    <message>
        <source>%1, more than any file of this program holds</source>
        <extracomment>%1: why the file is too large, e.g. &quot;it is larger than 4 MB&quot;.</extracomment>
        <translation>%1, больше, чем бывает в любом файле этой программы</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>он больше %1 МБ</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>нет имени файла</translation>
    </message>
    <message>
        <source>another copy of the program kept the data folder busy</source>
        <translation>другая копия программы занимала папку данных</translation>
    </message>
</context>
<context>
    <name>KeptResults</name>
    <message>
        <source>A session kept for later in &quot;%1&quot; could not be read (%2). It was left as it was.</source>
        <translation>Раунд, сохранённый на потом в «%1», не удалось прочитать (%2). Файл оставлен как был.</translation>
    </message>
    <message>
        <source>A session kept for later in &quot;%1&quot; is damaged and was not saved. It could not be put aside (%2).</source>
        <translation>Раунд, сохранённый на потом в «%1», повреждён и не был записан. Его не удалось отложить в сторону (%2).</translation>
    </message>
    <message>
        <source>A session kept for later in &quot;%1&quot; is damaged and was not saved. It was put aside as &quot;%2&quot;.</source>
        <translation>Раунд, сохранённый на потом в «%1», повреждён и не был записан. Он отложен в сторону как «%2».</translation>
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
        <translation>%1 не удалось прочитать (%2)</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>такого файла нет</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>это не файл</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>он слишком большой</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1: a line number, %2: why the line was skipped.</extracomment>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>an empty line, skipped</source>
        <translation>пустая строка, пропущена</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not added: %2</source>
        <extracomment>%1: the name, %2: why it cannot be added.</extracomment>
        <translation>имя «%1» не добавлено: %2</translation>
    </message>
    <message>
        <source>added &quot;%1&quot;</source>
        <extracomment>%1: the name.</extracomment>
        <translation>добавлено имя «%1»</translation>
    </message>
    <message>
        <source>the user list could not be saved (%1); nothing was added</source>
        <extracomment>%1: why.</extracomment>
        <translation>список имён не удалось сохранить (%1); никто не добавлен</translation>
    </message>
    <message>
        <source>the user list could not be read (%1); nothing was changed</source>
        <extracomment>%1: why.</extracomment>
        <translation>список имён не удалось прочитать (%1); ничего не изменено</translation>
    </message>
    <message>
        <source>the user list would grow past what the program reads (%1 pupils); nothing was added</source>
        <extracomment>%1: the most pupils a list can hold.</extracomment>
        <translation>список имён стал бы длиннее, чем программа может прочитать (предел: %1); никто не добавлен</translation>
    </message>
    <message>
        <source>the file holds no names</source>
        <translation>в файле нет ни одного имени</translation>
    </message>
    <message>
        <source>the data folder could not be locked (%1); nothing was changed</source>
        <extracomment>%1: why.</extracomment>
        <translation>папку данных не удалось заблокировать (%1); ничего не изменено</translation>
    </message>
    <message>
        <source>there is no pupil called &quot;%1&quot; in the data folder</source>
        <extracomment>%1: the name.</extracomment>
        <translation>в папке данных нет ребёнка с именем «%1»</translation>
    </message>
    <message>
        <source>more than one pupil is called &quot;%1&quot;; the user list cannot tell them apart</source>
        <extracomment>%1: the name.</extracomment>
        <translation>несколько детей носят имя «%1»; по списку имён их не различить</translation>
    </message>
    <message>
        <source>the user list names the files of &quot;%1&quot; in a way that cannot be used safely</source>
        <extracomment>%1: the name.</extracomment>
        <translation>список имён называет файлы «%1» так, что ими нельзя безопасно пользоваться</translation>
    </message>
    <message>
        <source>%1 could not be changed (%2); the pupil is not wholly forgotten: run the command again</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>%1 не удалось изменить (%2); ребёнок удалён не полностью: выполните команду ещё раз</translation>
    </message>
    <message>
        <source>forgot &quot;%1&quot; and every file of the pupil&apos;s</source>
        <extracomment>%1: the name.</extracomment>
        <translation>удалены «%1» и все файлы этого ребёнка</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); nothing was written</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>%1 не удалось прочитать (%2); ничего не записано</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <extracomment>%1: the record&apos;s file, %2: why.</extracomment>
        <translation>%1 не удалось записать (%2)</translation>
    </message>
    <message>
        <source>wrote the record of &quot;%1&quot; to %2</source>
        <extracomment>%1: the name, %2: the record&apos;s file.</extracomment>
        <translation>данные «%1» записаны в %2</translation>
    </message>
    <message>
        <source>there is already a pupil called &quot;%1&quot; in the data folder; give another name with --as NAME</source>
        <extracomment>%1: the name.</extracomment>
        <translation>в папке данных уже есть ребёнок с именем «%1»; укажите другое имя через --as NAME</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the name of a pupil: %2</source>
        <extracomment>%1: the name, %2: why.</extracomment>
        <translation>«%1» не может быть именем ребёнка: %2</translation>
    </message>
    <message>
        <source>%1 could not be written (%2); nothing was imported</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>%1 не удалось записать (%2); ничего не импортировано</translation>
    </message>
    <message>
        <source>imported &quot;%1&quot;</source>
        <extracomment>%1: the name.</extracomment>
        <translation>импортировано: «%1»</translation>
    </message>
    <message>
        <source>the file is not a pupil&apos;s record of this program</source>
        <translation>этот файл — не данные ребёнка из этой программы</translation>
    </message>
    <message>
        <source>a part of it is too large to be the program&apos;s</source>
        <translation>часть его слишком велика для файла этой программы</translation>
    </message>
    <message>
        <source>it ends before its last part</source>
        <translation>он обрывается, не дойдя до последней части</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 could not be read (%2); its settings are not used.</source>
        <extracomment>%1: a settings file, %2: why.</extracomment>
        <translation>%1 не удалось прочитать (%2); его настройки не используются.</translation>
    </message>
    <message>
        <source>%1 is not a settings file the program can read; its settings are not used.</source>
        <extracomment>%1: a settings file.</extracomment>
        <translation>%1 — не файл настроек, который программа может прочитать; его настройки не используются.</translation>
    </message>
    <message>
        <source>%1: there is no setting called &quot;%2&quot;; it is ignored.</source>
        <extracomment>%1: a settings file, %2: the name of a setting as written there.</extracomment>
        <translation>%1: настройки «%2» не существует; она пропущена.</translation>
    </message>
    <message>
        <source>%1: %2 cannot be &quot;%3&quot; (it takes %4); this value is ignored.</source>
        <extracomment>%1: a settings file or an environment variable, %2: the setting, %3: its value, %4: what it takes.</extracomment>
        <translation>%1: %2 не может быть «%3» (допустимо: %4); это значение пропущено.</translation>
    </message>
    <message>
        <source>%1: Locked is read from the system&apos;s settings file only; it is ignored here.</source>
        <extracomment>%1: the user&apos;s settings file.</extracomment>
        <translation>%1: Locked читается только из системного файла настроек; здесь эта настройка пропущена.</translation>
    </message>
    <message>
        <source>%1: %2 is locked by %3; this value is ignored.</source>
        <extracomment>%1: a settings file or an environment variable, %2: the setting, %3: the system&apos;s settings file.</extracomment>
        <translation>%1: настройка %2 заблокирована в файле %3; это значение пропущено.</translation>
    </message>
    <message>
        <source>%1: ScanPickKey and ScanStepKey cannot be the same key; both keep their defaults.</source>
        <extracomment>%1: a settings file.</extracomment>
        <translation>%1: ScanPickKey и ScanStepKey не могут быть одной и той же клавишей; обе остаются по умолчанию.</translation>
    </message>
    <message>
        <source>it is too large to be a settings file</source>
        <translation>он слишком большой для файла настроек</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>это не файл</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>доступ запрещён</translation>
    </message>
    <message>
        <source>a folder&apos;s full path</source>
        <translation>полный путь к папке</translation>
    </message>
    <message>
        <source>locale, western or arabic-indic</source>
        <translation>locale, western или arabic-indic</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>on или off</translation>
    </message>
    <message>
        <source>off, one or two</source>
        <translation>off, one или two</translation>
    </message>
    <message>
        <source>a number of seconds from 0.5 to 5</source>
        <translation>число секунд от 0.5 до 5</translation>
    </message>
    <message>
        <source>a key such as Space, Return, A or F5</source>
        <translation>клавиша, например Space, Return, A или F5</translation>
    </message>
    <message>
        <source>1, 1.25, 1.5 or 2</source>
        <translation>1, 1.25, 1.5 или 2</translation>
    </message>
    <message>
        <source>1, 1.5, 2 or 3</source>
        <translation>1, 1.5, 2 или 3</translation>
    </message>
    <message>
        <source>names of settings, separated by commas</source>
        <translation>имена настроек через запятую</translation>
    </message>
    <message>
        <source>default</source>
        <extracomment>How --settings names where a value came from.</extracomment>
        <translation>по умолчанию</translation>
    </message>
    <message>
        <source>system file %1</source>
        <extracomment>%1: the file.</extracomment>
        <translation>системный файл %1</translation>
    </message>
    <message>
        <source>user file %1</source>
        <extracomment>%1: the file.</extracomment>
        <translation>файл пользователя %1</translation>
    </message>
    <message>
        <source>environment %1</source>
        <extracomment>%1: the variable.</extracomment>
        <translation>переменная окружения %1</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>заблокировано</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Do you want to turn the sound on?</source>
        <translation>Включить звук?</translation>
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
        <translation>%1 равно %2</translation>
    </message>
    <message>
        <source>right</source>
        <translation>верно</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>неверно</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>ответ</translation>
    </message>
    <message>
        <source>Welcome to %1</source>
        <translation>Добро пожаловать в %1</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Дети</translation>
    </message>
    <message>
        <source>Current pupil</source>
        <translation>Сейчас играет</translation>
    </message>
    <message>
        <source>Current pupil: %1</source>
        <translation>Сейчас играет: %1</translation>
    </message>
    <message>
        <source>Press to show the list of pupils</source>
        <translation>Нажми, чтобы увидеть список имён</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Темы</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Тема справки</translation>
    </message>
</context>
<context>
    <name>SumsTable</name>
    <message>
        <source>new, not asked yet</source>
        <translation>новый, ещё ни разу не задан</translation>
    </message>
    <message>
        <source>new, asked once</source>
        <translation>новый, задан один раз</translation>
    </message>
    <message>
        <source>new, asked twice</source>
        <translation>новый, задан два раза</translation>
    </message>
    <message>
        <source>practise, %1 of the last %2 wrong</source>
        <extracomment>A sum&apos;s state for a screen reader: &quot;practise, 2 of the last 3 wrong&quot;.</extracomment>
        <translation>повторить, неверно %1 из последних %2</translation>
    </message>
    <message>
        <source>known, the last 3 right</source>
        <translation>выучен, последние 3 верно</translation>
    </message>
    <message>
        <source>fluent, the last 3 right and quick</source>
        <translation>уверенно, последние 3 верно и быстро</translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>A sum not asked often enough yet to say.</extracomment>
        <translation>новый</translation>
    </message>
    <message>
        <source>practise</source>
        <extracomment>A sum the pupil still gets wrong: to practise.</extracomment>
        <translation>повторить</translation>
    </message>
    <message>
        <source>known</source>
        <translation>выучен</translation>
    </message>
    <message>
        <source>fluent</source>
        <extracomment>Known and answered quickly.</extracomment>
        <translation>уверенно</translation>
    </message>
    <message>
        <source>no carry</source>
        <translation>без перехода</translation>
    </message>
    <message>
        <source>a carry into the tens</source>
        <translation>переход в десятки</translation>
    </message>
    <message>
        <source>a carry into the hundreds</source>
        <translation>переход в сотни</translation>
    </message>
    <message>
        <source>two carries</source>
        <translation>два перехода</translation>
    </message>
    <message>
        <source>a number below zero</source>
        <translation>число меньше нуля</translation>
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
        <translation>Выучено примеров: %1 из %2.</translation>
    </message>
    <message>
        <source>You know %1 of %2 kinds of sum.</source>
        <translation>Выучено видов примеров: %1 из %2.</translation>
    </message>
    <message>
        <source>Practise: %1.</source>
        <translation>Повторить: %1.</translation>
    </message>
    <message>
        <source>Play a session and the table fills in.</source>
        <translation>Сыграй раунд, и таблица заполнится.</translation>
    </message>
    <message>
        <source>off by a little: %1 of %2 wrong choices</source>
        <extracomment>Kinds of wrong choice: &quot;off by one or two: 7 of 9 wrong choices&quot;.</extracomment>
        <translation>чуть-чуть мимо — неверных ответов: %1 из %2</translation>
    </message>
    <message>
        <source>forgets the carry: %1 of %2 wrong choices</source>
        <translation>забыт переход — неверных ответов: %1 из %2</translation>
    </message>
    <message>
        <source>adds a carry too many: %1 of %2 wrong choices</source>
        <translation>лишний переход — неверных ответов: %1 из %2</translation>
    </message>
    <message>
        <source>a hundred off: %1 of %2 wrong choices</source>
        <translation>ошибка на сотню — неверных ответов: %1 из %2</translation>
    </message>
</context>
<context>
    <name>TopThree</name>
    <message>
        <source>The top-three file could not be saved: %1</source>
        <translation>Список трёх лучших не удалось сохранить: %1</translation>
    </message>
    <message>
        <source>The top three of level %1 could not be read (%2). It was left as it was.</source>
        <translation>Трёх лучших уровня %1 не удалось прочитать (%2). Файл оставлен как был.</translation>
    </message>
    <message>
        <source>TOP THREE USERS LEVEL #%1</source>
        <translation>ТРИ ЛУЧШИХ, УРОВЕНЬ %1</translation>
    </message>
    <message>
        <source>%1, %2%, %3 second(s), DATE: %4</source>
        <extracomment>A row of the top three on the start form: name, percent, seconds, date.</extracomment>
        <translation>%1, %2&#xa0;%, %3 секунды, ДАТА: %4</translation>
    </message>
</context>
<context>
    <name>Users</name>
    <message>
        <source> Are you a new user? If so, please enter your full name.</source>
        <translation> Ты здесь впервые? Тогда напиши, пожалуйста, своё имя и фамилию.</translation>
    </message>
    <message>
        <source>Is the name on the name bar and the one that highlighted on the users list the same and you want to delete this user?</source>
        <translation>Имя в строке имени и имя, выделенное в списке, совпадают, и ты хочешь удалить это имя?</translation>
    </message>
    <message>
        <source>The name is displaying on name bar must be the same with the one is highlighted from users list!</source>
        <translation>Имя в строке имени должно совпадать с именем, выделенным в списке!</translation>
    </message>
    <message>
        <source>A name cannot contain a comma. Please enter the name again.</source>
        <translation>В имени не может быть запятой. Пожалуйста, введи имя ещё раз.</translation>
    </message>
    <message>
        <source>A name cannot contain a line break, a tab or another control character. Please enter the name again.</source>
        <translation>В имени не может быть переноса строки, табуляции или другого управляющего символа. Пожалуйста, введи имя ещё раз.</translation>
    </message>
    <message>
        <source>A name cannot begin with a double quote (&quot;). Please enter the name again.</source>
        <translation>Имя не может начинаться с двойной кавычки (&quot;). Пожалуйста, введи имя ещё раз.</translation>
    </message>
    <message>
        <source>A name cannot be longer than %1 characters. Please enter the name again.</source>
        <translation>Имя слишком длинное: в нём может быть не больше %1 знаков. Пожалуйста, введи имя ещё раз.</translation>
    </message>
    <message>
        <source>A name cannot be made of blanks only. Please enter the name again.</source>
        <translation>Имя не может состоять только из пробелов. Пожалуйста, введи имя ещё раз.</translation>
    </message>
    <message>
        <source>There is already a user called &quot;%1&quot;. Please enter a different name, for example with your surname.</source>
        <translation>Имя «%1» уже есть. Пожалуйста, введи другое имя, например вместе с фамилией.</translation>
    </message>
    <message>
        <source>The user list names the history files of &quot;%1&quot; in a way that cannot be used safely, so this user&apos;s progress is not read, saved or deleted. Adding the user again gives new, safe history files.</source>
        <translation>Список имён называет файлы истории «%1» так, что ими нельзя безопасно пользоваться, поэтому результаты под этим именем не читаются, не сохраняются и не удаляются. Если добавить это имя заново, у него будут новые, безопасные файлы истории.</translation>
    </message>
    <message>
        <source>No user is chosen, so this session is not kept in a history file.</source>
        <translation>Имя не выбрано, поэтому этот раунд не сохраняется в файл истории.</translation>
    </message>
    <message>
        <source>The user list could not be saved (%1). It was left as it was.</source>
        <translation>Список имён не удалось сохранить (%1). Он оставлен как был.</translation>
    </message>
    <message>
        <source>The user list could not be read (%1). It was left as it was.</source>
        <translation>Список имён не удалось прочитать (%1). Он оставлен как был.</translation>
    </message>
    <message>
        <source>The history file of &quot;%1&quot; could not be saved (%2). It was left as it was.</source>
        <translation>Файл истории «%1» не удалось сохранить (%2). Он оставлен как был.</translation>
    </message>
    <message>
        <source>The history file of &quot;%1&quot; could not be read (%2). It was left as it was.</source>
        <translation>Файл истории «%1» не удалось прочитать (%2). Он оставлен как был.</translation>
    </message>
    <message>
        <source>The session of &quot;%1&quot; could not be saved yet (%2). It is kept and will be saved later.</source>
        <translation>Раунд «%1» пока не удалось сохранить (%2). Он отложен и будет сохранён позже.</translation>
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
        <translation>Запуск: zefro1 [--help | --version | --settings | --report [--csv] [DIR...]
              | --add-pupils FILE | --forget NAME | --export-pupil NAME FILE
              | --import-pupil FILE [--as NAME]]
ZEFRO #1 — тренажёр сложения для детей. Без аргументов запускает упражнения.

  --report        отчёт по классу: все дети папки данных, по уровням, в своём
                  окне (сортировка, фильтр, печать, экспорт)
  --report --csv  тот же отчёт как CSV в стандартный вывод, без окна; если
                  папок DIR несколько (одна на класс), первый столбец — класс
  --report --csv --sums  таблица примеров класса в CSV: строка на ребёнка,
                  уровень и пример (или вид примеров), для одной папки
  --settings      все настройки, их значения и откуда они взяты
  --add-pupils FILE  добавляет все имена из FILE (по одному в строке или name)
  --forget NAME   удаляет ребёнка NAME, все его файлы и строки трёх лучших
                  из папки данных
  --export-pupil NAME FILE  записывает данные ребёнка NAME в FILE
  --import-pupil FILE [--as NAME]  добавляет ребёнка из FILE в папку данных

Файлы программы (дети, их истории, три лучших каждого уровня, файл справки)
хранятся в папке данных: $ZEFRO_DATA_DIR, если задана, иначе DataFolder
из настроек, иначе ~/.local/share/zef1/. Медиафайл m1.mdi ищется в
$ZEFRO_MEDIA_DIR, иначе в MediaFolder, иначе в папке данных. Настройки: из
/etc/xdg/zefro1/zefro1.conf ($XDG_CONFIG_DIRS), затем из
~/.config/zefro1/zefro1.conf ($XDG_CONFIG_HOME); системный файл может
блокировать ключи. Общая папка для нескольких детей или компьютеров задаётся
через DataFolder или ZEFRO_DATA_DIR.
</translation>
    </message>
    <message>
        <source>zefro1: another copy of the program is saving in the data folder; waiting for it (at most %1 s)
</source>
        <translation>zefro1: другая копия программы сохраняет в папку данных; ждём её (не дольше %1 с)
</translation>
    </message>
</context>
<context>
    <name>zefro::AboutBox</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
</context>
<context>
    <name>zefro::CertificateForm</name>
    <message>
        <source>NEXT</source>
        <translation>ДАЛЬШЕ</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>ПЕЧАТЬ</translation>
    </message>
    <message>
        <source>YOU MADE 00.00%, YOUR GRADE IS :</source>
        <translation>ВЕРНЫХ ОТВЕТОВ: 00,00&#xa0;%, ТВОЯ ОЦЕНКА:</translation>
    </message>
    <message>
        <source>YOUR NAME WILL BE HERE</source>
        <translation>ЗДЕСЬ БУДЕТ ТВОЁ ИМЯ</translation>
    </message>
</context>
<context>
    <name>zefro::DrillForm</name>
    <message>
        <source>NEXT QUESTION</source>
        <translation>СЛЕДУЮЩИЙ ПРИМЕР</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>ВРЕМЯ</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Уровни</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Звук</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
</context>
<context>
    <name>zefro::GraphForm</name>
    <message>
        <source>END</source>
        <translation>КОНЕЦ</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>ПЕЧАТЬ</translation>
    </message>
</context>
<context>
    <name>zefro::HelpWindow</name>
    <message>
        <source>The program itself goes on as usual. A teacher or parent can put the help file back.</source>
        <translation>Сама программа работает как обычно. Учитель или родители могут вернуть файл справки на место.</translation>
    </message>
    <message>
        <source>◀  Back</source>
        <translation>◀  Назад</translation>
    </message>
    <message>
        <source>Back to the page before (Alt+Left)</source>
        <translation>Назад, на предыдущую страницу (Alt+Влево)</translation>
    </message>
    <message>
        <source>Forward  ▶</source>
        <translation>Вперёд  ▶</translation>
    </message>
    <message>
        <source>Forward again (Alt+Right)</source>
        <translation>Снова вперёд (Alt+Вправо)</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The help window&apos;s button that shows the list of topics.</extracomment>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>The list of all topics (F1)</source>
        <translation>Список всех тем (F1)</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the help where it is shown inside a form, without a title bar of its own.</extracomment>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Close the help (Esc)</source>
        <translation>Закрыть справку (Esc)</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>%1 — справка</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>Справка недоступна</translation>
    </message>
    <message>
        <source>No help file was named, so there is no help to show.</source>
        <translation>Файл справки не указан, поэтому показать справку нельзя.</translation>
    </message>
    <message>
        <source>No topic is indexed under “%1” in this help file; here is its first page.</source>
        <translation>В этом файле справки нет темы «%1»; вот его первая страница.</translation>
    </message>
    <message>
        <source>The help file “%1” could not be opened.</source>
        <translation>Файл справки «%1» не удалось открыть.</translation>
    </message>
    <message>
        <source>The help file “%1” could not be read.</source>
        <translation>Файл справки «%1» не удалось прочитать.</translation>
    </message>
    <message>
        <source>The help file “%1” is empty.</source>
        <translation>Файл справки «%1» пуст.</translation>
    </message>
    <message>
        <source>The help file “%1” is not a help document that this window can show. It should be an HTML file.</source>
        <translation>Файл справки «%1» — не документ справки, который может показать это окно. Это должен быть файл HTML.</translation>
    </message>
</context>
<context>
    <name>zefro::Program</name>
    <message>
        <source>WARNING !

All your previous work for level %1 will not be recorded for the final score and the elapse time will be reseted.</source>
        <translation>ВНИМАНИЕ!

Всё, что решено на уровне %1, не будет сохранено, и время пойдёт заново с нуля.</translation>
    </message>
    <message>
        <source>A drill in sums for children at school and at home.</source>
        <translation>Тренажёр сложения для детей в школе и дома.</translation>
    </message>
    <message>
        <source>Pupils&apos; records are kept in
%1</source>
        <translation>Результаты детей хранятся в
%1</translation>
    </message>
    <message>
        <source>Are sure that you want to QUIT?</source>
        <translation>Ты точно хочешь ВЫЙТИ?</translation>
    </message>
    <message>
        <source>You have no sums to practise yet, so this round asks sums from the whole level.</source>
        <translation>У тебя пока нет примеров для повторения, поэтому в этом раунде будут примеры со всего уровня.</translation>
    </message>
    <message>
        <source>Do you want to run another session?</source>
        <translation>Сыграть ещё один раунд?</translation>
    </message>
    <message>
        <source>The answer record &quot;%1&quot; is not one of this program&apos;s files, so it was left as it is.</source>
        <translation>Файл ответов «%1» — не файл этой программы, поэтому он оставлен как есть.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The table of sums&apos; heading: the pupil, then the level&apos;s menu caption.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No pupil</source>
        <translation>Имя не выбрано</translation>
    </message>
    <message>
        <source>The record of sums in &quot;%1&quot; could not be read (%2). The table shows every sum as new.</source>
        <translation>Файл примеров «%1» не удалось прочитать (%2). В таблице все примеры показаны как новые.</translation>
    </message>
    <message>
        <source>it is not one of the program&apos;s files</source>
        <translation>это не файл программы</translation>
    </message>
    <message>
        <source>%1  The period from %2 to %3</source>
        <translation>%1  Период с %2 по %3</translation>
    </message>
    <message>
        <source>Yor highest score is %1 % with an average time of %2 second(s). LEVEL %3</source>
        <translation>Твой лучший результат: %1&#xa0;% верно, в среднем %2 секунды. УРОВЕНЬ %3</translation>
    </message>
    <message>
        <source>No pupil is chosen: add one with the User menu</source>
        <translation>Имя не выбрано: добавь его в меню «Имя»</translation>
    </message>
    <message>
        <source>  No sessions could be read</source>
        <translation>  Не удалось прочитать ни одного раунда</translation>
    </message>
</context>
<context>
    <name>zefro::QtGraph</name>
    <message>
        <source>Set %1</source>
        <translation>Ряд %1</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Проценты</translation>
    </message>
    <message>
        <source>Seconds per question</source>
        <translation>Секунды на пример</translation>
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
        <translation>&amp;1 Примеры с однозначными числами</translation>
    </message>
    <message>
        <source>&amp;2 Problems with 2-digit numbers</source>
        <translation>&amp;2 Примеры с двузначными числами</translation>
    </message>
    <message>
        <source>&amp;3 Problems with 3-digit numbers</source>
        <translation>&amp;3 Примеры с трёхзначными числами</translation>
    </message>
    <message>
        <source>&amp;4 Between 2 Selected Numbers</source>
        <translation>&amp;4 Между двумя выбранными числами</translation>
    </message>
    <message>
        <source>THE TOP THREE USERS</source>
        <translation>ТРИ ЛУЧШИХ</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Уровни</translation>
    </message>
    <message>
        <source>&amp;Practise my sums</source>
        <extracomment>At the end of the Levels menu: starts a round that asks more of the sums the pupil still gets wrong, at the level chosen.</extracomment>
        <translation>&amp;Повторить мои примеры</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Звук</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Пуск</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation>&amp;График</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <extracomment>The menu of the pupils: a new pupil, another pupil, the list.</extracomment>
        <translation>&amp;Имя</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Table of sums</source>
        <extracomment>The pupil&apos;s table of sums: which sums are known and which to practise.</extracomment>
        <translation>&amp;Таблица примеров</translation>
    </message>
</context>
<context>
    <name>zefro::SumsTableForm</name>
    <message>
        <source>PRINT</source>
        <extracomment>The table of sums&apos; buttons.</extracomment>
        <translation>ПЕЧАТЬ</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>ЗАКРЫТЬ</translation>
    </message>
</context>
<context>
    <name>zefro::report::ClassSumsWindow</name>
    <message>
        <source>%1 of %2 known</source>
        <extracomment>Known sums out of those asked, then the three to practise: &quot;12 of 30: 7 + 8, 6 + 9&quot;.</extracomment>
        <translation>выучено %1 из %2</translation>
    </message>
    <message>
        <source>%1; practise %2</source>
        <translation>%1; повторить: %2</translation>
    </message>
    <message>
        <source>%1 - The class&apos;s sums</source>
        <translation>%1 — примеры класса</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Ребёнок</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Уровень 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Уровень 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>Уровень 3</translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation>Уровень 4</translation>
    </message>
    <message>
        <source>Sums known and to practise, per pupil and level</source>
        <translation>Выученные примеры и примеры для повторения, по детям и уровням</translation>
    </message>
    <message>
        <source>Level 1: how many pupils still practise each sum (row: upper number, column: lower number)</source>
        <translation>Уровень 1: сколько детей ещё повторяют каждый пример (строка: верхнее число, столбец: нижнее число)</translation>
    </message>
    <message>
        <source>The class&apos;s level 1 sums</source>
        <translation>Примеры класса на уровне 1</translation>
    </message>
    <message>
        <source>%1 plus %2: %3 of %4 pupils practise it</source>
        <extracomment>A cell of the class&apos;s grid for a screen reader: &quot;7 plus 8: 3 of 10 pupils practise it&quot;.</extracomment>
        <translation>%1 плюс %2: его повторяют %3 (всего детей: %4)</translation>
    </message>
    <message>
        <source>An empty cell: no pupil has been asked that sum yet.</source>
        <translation>Пустая клетка: этот пример ещё не задавали ни одному ребёнку.</translation>
    </message>
    <message>
        <source>Level %1: %2 wrong choices; off by a little %3, a carry forgotten %4, a carry added %5, a hundred off %6.</source>
        <translation>Уровень %1: неверных ответов %2; чуть-чуть мимо %3, забыт переход %4, лишний переход %5, ошибка на сотню %6.</translation>
    </message>
    <message>
        <source>No wrong choices recorded yet.</source>
        <translation>Неверных ответов пока нет.</translation>
    </message>
    <message>
        <source>The pupils could not be read: %1.</source>
        <translation>Список детей не удалось прочитать: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of sums could not be read and are left out.</source>
        <translation>
            <numerusform>%n файл примеров не удалось прочитать, он пропущен.</numerusform>
            <numerusform>%n файла примеров не удалось прочитать, они пропущены.</numerusform>
            <numerusform>%n файлов примеров не удалось прочитать, они пропущены.</numerusform>
        </translation>
    </message>
    <message>
        <source>The class&apos;s wrong choices</source>
        <translation>Неверные ответы класса</translation>
    </message>
</context>
<context>
    <name>zefro::report::ReportWindow</name>
    <message>
        <source>Sessions</source>
        <extracomment>The five columns of each level in the class report.</extracomment>
        <translation>Раунды</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Лучший</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Последний</translation>
    </message>
    <message>
        <source>Last 5</source>
        <translation>Последние 5</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Динамика</translation>
    </message>
    <message>
        <source>Sessions played at this level (the drill keeps the newest 200)</source>
        <translation>Раунды, сыгранные на этом уровне (хранятся 200 последних)</translation>
    </message>
    <message>
        <source>The best session: percent of right answers, then the average seconds per sum</source>
        <translation>Лучший раунд: процент верных ответов, затем среднее число секунд на пример</translation>
    </message>
    <message>
        <source>The newest session: percent of right answers and its day</source>
        <translation>Последний раунд: процент верных ответов и его дата</translation>
    </message>
    <message>
        <source>Average percent of right answers over the last 5 sessions</source>
        <translation>Средний процент верных ответов за последние 5 раундов</translation>
    </message>
    <message>
        <source>Percent of right answers in the newest 20 sessions, oldest on the left, from 0 % (bottom) to 100 % (top)</source>
        <translation>Процент верных ответов в 20 последних раундах, самый старый слева, от 0&#xa0;% (внизу) до 100&#xa0;% (вверху)</translation>
    </message>
    <message>
        <source>Level 1: one-digit sums</source>
        <translation>Уровень 1: примеры с однозначными числами</translation>
    </message>
    <message>
        <source>Level 2: two-digit sums</source>
        <translation>Уровень 2: примеры с двузначными числами</translation>
    </message>
    <message>
        <source>Level 3: three-digit sums</source>
        <translation>Уровень 3: примеры с трёхзначными числами</translation>
    </message>
    <message>
        <source>Level 4: sums between two numbers the pupil chooses</source>
        <translation>Уровень 4: примеры между двумя числами, которые выбирает ребёнок</translation>
    </message>
    <message>
        <source>%1 (?)</source>
        <extracomment>A stored date that could be day/month or month/day: shown as stored.</extracomment>
        <translation>%1 (?)</translation>
    </message>
    <message numerus="yes">
        <source>%n session(s), file damaged</source>
        <translation>
            <numerusform>%n раунд, файл повреждён</numerusform>
            <numerusform>%n раунда, файл повреждён</numerusform>
            <numerusform>%n раундов, файл повреждён</numerusform>
        </translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A history file with nothing in it.</extracomment>
        <translation>пусто</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No history file: the pupil has no sessions at this level.</extracomment>
        <translation>нет</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>не читается</translation>
    </message>
    <message>
        <source>bad name</source>
        <translation>недопустимое имя файла</translation>
    </message>
    <message>
        <source>%1, %2 s</source>
        <extracomment>The best session: its percent, then its average seconds per sum.</extracomment>
        <translation>%1, %2 с</translation>
    </message>
    <message>
        <source>no session yet</source>
        <translation>пока ни одного раунда</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of this history file could not be read</source>
        <translation>
            <numerusform>%n строку этого файла истории не удалось прочитать</numerusform>
            <numerusform>%n строки этого файла истории не удалось прочитать</numerusform>
            <numerusform>%n строк этого файла истории не удалось прочитать</numerusform>
        </translation>
    </message>
    <message>
        <source>This date could be read as day/month or as month/day; it is shown as stored.</source>
        <translation>Эту дату можно прочитать как день/месяц или как месяц/день; она показана так, как записана.</translation>
    </message>
    <message>
        <source>The pupil&apos;s class: the name of its data folder</source>
        <translation>Класс ребёнка: имя его папки данных</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Класс</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Ребёнок</translation>
    </message>
    <message>
        <source>The day of the pupil&apos;s newest session, any level</source>
        <translation>День последнего раунда ребёнка, на любом уровне</translation>
    </message>
    <message>
        <source>Last session</source>
        <translation>Последний раунд</translation>
    </message>
    <message>
        <source>Sessions played in the last 7 days, all levels together</source>
        <translation>Раунды за последние 7 дней, все уровни вместе</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Последние 7 дней</translation>
    </message>
    <message>
        <source>Level %1
%2</source>
        <translation>Уровень %1
%2</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Страница %1</translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <translation>Напечатано %1</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Папка: %1</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (продолжение)</translation>
    </message>
    <message>
        <source>Not played at this level yet: %1</source>
        <translation>Ещё не играли на этом уровне: %1</translation>
    </message>
    <message>
        <source>No pupil to show.</source>
        <translation>Некого показать.</translation>
    </message>
    <message>
        <source>No pupil shown has played a session yet.</source>
        <translation>Никто из показанных детей ещё не сыграл ни одного раунда.</translation>
    </message>
    <message>
        <source>Last session: %1. Sessions in the last 7 days: %2.</source>
        <translation>Последний раунд: %1. Раундов за последние 7 дней: %2.</translation>
    </message>
    <message>
        <source>Average of the last 5</source>
        <translation>Среднее за последние 5</translation>
    </message>
    <message>
        <source>First counted session</source>
        <translation>Первый учтённый раунд</translation>
    </message>
    <message>
        <source>%1 - Class report</source>
        <translation>%1 — отчёт по классу</translation>
    </message>
    <message>
        <source>&amp;Add pupils…</source>
        <translation>&amp;Добавить детей…</translation>
    </message>
    <message>
        <source>Adds every name of a class list to the pupils: a text file with one name a line, or a CSV file with a name column</source>
        <translation>Добавляет все имена из списка класса: текстовый файл с одним именем в строке или файл CSV со столбцом name</translation>
    </message>
    <message>
        <source>For&amp;get pupil…</source>
        <translation>&amp;Удалить ребёнка…</translation>
    </message>
    <message>
        <source>Removes the chosen pupil and all of the pupil&apos;s files from the folder, after asking</source>
        <translation>Удаляет выбранного ребёнка и все его файлы из папки, после вопроса</translation>
    </message>
    <message>
        <source>&amp;Filter by name:</source>
        <translation>&amp;Фильтр по имени:</translation>
    </message>
    <message>
        <source>&amp;Only sessions from</source>
        <translation>&amp;Только раунды с</translation>
    </message>
    <message>
        <source>to</source>
        <translation>по</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Экспорт CSV…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Печать…</translation>
    </message>
    <message>
        <source>Print p&amp;upil…</source>
        <translation>Печать для &amp;ребёнка…</translation>
    </message>
    <message>
        <source>&amp;Sums…</source>
        <translation>При&amp;меры…</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Обновить</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Отчёт по классу</translation>
    </message>
    <message>
        <source>Best: percent of right answers and average seconds per sum. Last 5: the average of the last 5 sessions. Trend: the newest 20 sessions, 0 to 100 %.</source>
        <translation>Лучший: процент верных ответов и среднее число секунд на пример. Последние 5: среднее за последние 5 раундов. Динамика: 20 последних раундов, от 0 до 100&#xa0;%.</translation>
    </message>
    <message>
        <source>Add pupils from a class list</source>
        <translation>Добавить детей из списка класса</translation>
    </message>
    <message>
        <source>Class lists (*.txt *.csv);;All files (*)</source>
        <translation>Списки класса (*.txt *.csv);;Все файлы (*)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A class&apos;s name and why its folder could not be read.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The class report could not be read: %1.</source>
        <translation>Отчёт по классу не удалось прочитать: %1.</translation>
    </message>
    <message>
        <source>Folders: %1</source>
        <translation>Папки: %1</translation>
    </message>
    <message>
        <source>None of these folders holds a pupil yet: no one has played there, or they are not the folders the drill uses.</source>
        <translation>Ни в одной из этих папок ещё нет детей: там никто не играл, или это не те папки, которыми пользуется программа.</translation>
    </message>
    <message>
        <source>This folder holds no pupil yet: no one has played here, or it is not the folder the drill uses.</source>
        <translation>В этой папке ещё нет детей: здесь никто не играл, или это не та папка, которой пользуется программа.</translation>
    </message>
    <message>
        <source>No pupil&apos;s name matches the filter.</source>
        <translation>Ни одно имя не подходит под фильтр.</translation>
    </message>
    <message>
        <source>Sessions from %1 to %2</source>
        <translation>Раунды с %1 по %2</translation>
    </message>
    <message>
        <source>Names with &quot;%1&quot;</source>
        <translation>Имена с «%1»</translation>
    </message>
    <message>
        <source>Sorted by %1, lowest first</source>
        <translation>Сортировка: %1, по возрастанию</translation>
    </message>
    <message>
        <source>Sorted by %1, highest first</source>
        <translation>Сортировка: %1, по убыванию</translation>
    </message>
    <message>
        <source>The report could not be saved as %1: %2.</source>
        <translation>Отчёт не удалось сохранить как %1: %2.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A pupil&apos;s name and class on the printed report of several classes.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Отчёт не удалось напечатать.</translation>
    </message>
    <message>
        <source>Choose a pupil in the table first.</source>
        <translation>Сначала выберите ребёнка в таблице.</translation>
    </message>
    <message>
        <source>There is no history of %1 at level %2 to show.</source>
        <translation>У %1 нет истории на уровне %2.</translation>
    </message>
    <message>
        <source>%1 - %2, %3</source>
        <extracomment>The title of a pupil&apos;s graph window: the program, the pupil, the level.</extracomment>
        <translation>%1 — %2, %3</translation>
    </message>
    <message>
        <source>The graph could not be printed.</source>
        <translation>График не удалось напечатать.</translation>
    </message>
    <message>
        <source>Add the pupils to which class? (%1)</source>
        <translation>В какой класс добавить детей? (%1)</translation>
    </message>
    <message>
        <source>There is no class called &quot;%1&quot; in this report.</source>
        <translation>В этом отчёте нет класса «%1».</translation>
    </message>
    <message numerus="yes">
        <source>%n pupil(s) added.</source>
        <translation>
            <numerusform>Добавлен %n ребёнок.</numerusform>
            <numerusform>Добавлено %n ребёнка.</numerusform>
            <numerusform>Добавлено %n детей.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>Не добавлены:</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more line(s).</source>
        <translation>
            <numerusform>… и ещё %n строка.</numerusform>
            <numerusform>… и ещё %n строки.</numerusform>
            <numerusform>… и ещё %n строк.</numerusform>
        </translation>
    </message>
    <message>
        <source>Forget %1 of class %2 for good?</source>
        <translation>Удалить %1 из класса %2 навсегда?</translation>
    </message>
    <message>
        <source>Forget %1 for good?</source>
        <translation>Удалить %1 навсегда?</translation>
    </message>
    <message>
        <source>This removes %1 from the list of pupils and deletes the pupil&apos;s histories and answer records of every level, the pupil&apos;s rows in the top three lists and any result kept for later. It cannot be undone.</source>
        <translation>Это удалит %1 из списка детей вместе с историей и файлами ответов на всех уровнях, строками в списках трёх лучших и всеми результатами, отложенными на потом. Отменить это нельзя.</translation>
    </message>
</context>
</TS>
