<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>Answers</name>
    <message>
        <source>The record of sums in &quot;%1&quot; is not one of the program&apos;s files (%2). It was left as it is, without these answers.</source>
        <translation>سجل المسائل «%1» ليس من ملفات البرنامج (%2). تُرك كما هو، دون هذه الإجابات.</translation>
    </message>
    <message>
        <source>another format</source>
        <translation>صيغة أخرى</translation>
    </message>
</context>
<context>
    <name>Certificate</name>
    <message>
        <source>TOTAL TIME ELAPSED : %1</source>
        <translation>الوقت الكلي: %1</translation>
    </message>
    <message>
        <source>TOTAL NUMBER OF QUESTION : %1</source>
        <translation>عدد المسائل: %1</translation>
    </message>
    <message>
        <source>TODAY&apos;S DATE : %1</source>
        <translation>تاريخ اليوم: %1</translation>
    </message>
    <message>
        <source>%1 LEVEL %2</source>
        <extracomment>The certificate&apos;s top line: the program&apos;s title, then the level.</extracomment>
        <translation>%1 المستوى %2</translation>
    </message>
    <message>
        <source>%1 LEVEL %2 PRACTICE</source>
        <extracomment>The certificate&apos;s top line after a practice round of the pupil&apos;s own sums: the program&apos;s title, then the level.</extracomment>
        <translation>%1 المستوى %2 تدريب</translation>
    </message>
    <message>
        <source>PLEASE ENTER YOUR NAME FOR THE CERTIFICATE</source>
        <translation>يُرجى كتابة اسمك للشهادة</translation>
    </message>
    <message>
        <source>ENTER YOUR NAME</source>
        <translation>اسمك</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>تعذّرت طباعة النافذة.</translation>
    </message>
    <message>
        <source>YOU MADE %1, YOUR GRADE IS:</source>
        <translation>إجاباتك الصحيحة %1، وتقديرك:</translation>
    </message>
</context>
<context>
    <name>ClassReport</name>
    <message>
        <source>the data folder %1 cannot be read</source>
        <translation>تتعذّر قراءة مجلد البيانات %1</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>تتعذّر قراءة %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Drill</name>
    <message>
        <source>Scored %1 over %2</source>
        <translation>النقاط %1 من %2</translation>
    </message>
    <message>
        <source>%1 OF %2</source>
        <extracomment>The progress line of the drill: question 3 OF 20.</extracomment>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>Please enter the total number of questions that you want to do, from 1 to 50.</source>
        <translation>ما عدد المسائل في هذه الجولة؟ يُرجى كتابة عدد من 1 إلى 50.</translation>
    </message>
    <message>
        <source>Please enter the upper bound number, from -999 to 999.</source>
        <translation>يُرجى كتابة العدد الأكبر، من -999 إلى 999.</translation>
    </message>
    <message>
        <source>Please enter the lower bound number, from -999 to 999 and must be smaller than %1.</source>
        <translation>يُرجى كتابة العدد الأصغر، من -999 إلى 999، ويجب أن يكون أصغر من %1.</translation>
    </message>
</context>
<context>
    <name>Figures</name>
    <message>
        <source>%1%</source>
        <extracomment>The percent form of the language: %1 is a whole number (&quot;33%&quot;, &quot;33 %&quot;).</extracomment>
        <translation>%1٪</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The help file zef1.HLP was left alone (%1).</source>
        <translation>تُرك ملف المساعدة zef1.HLP كما هو (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is a symbolic link, which the program does not follow</source>
        <translation>«%1» في مجلد البيانات رابط رمزي لا يتبعه البرنامج</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is a folder, not a file</source>
        <translation>«%1» في مجلد البيانات مجلد وليس ملفًا</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is not an ordinary file</source>
        <translation>«%1» في مجلد البيانات ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>القرص ممتلئ</translation>
    </message>
    <message>
        <source>this account has used all the room it may have on the disk</source>
        <translation>استنفد هذا الحساب كل المساحة المسموح له بها على القرص</translation>
    </message>
    <message>
        <source>the data folder is on a read-only disk</source>
        <translation>مجلد البيانات على قرص للقراءة فقط</translation>
    </message>
    <message>
        <source>this account may not write in the data folder</source>
        <translation>لا يحق لهذا الحساب الكتابة في مجلد البيانات</translation>
    </message>
    <message>
        <source>this account may not read it</source>
        <translation>لا يحق لهذا الحساب قراءته</translation>
    </message>
    <message>
        <source>the disk failed while writing</source>
        <translation>تعطّل القرص أثناء الكتابة</translation>
    </message>
    <message>
        <source>the disk failed while reading</source>
        <translation>تعطّل القرص أثناء القراءة</translation>
    </message>
    <message>
        <source>the file name is too long for the disk</source>
        <translation>اسم الملف أطول مما يسمح به القرص</translation>
    </message>
    <message>
        <source>the data folder is missing</source>
        <translation>مجلد البيانات غير موجود</translation>
    </message>
    <message>
        <source>a file stands where the data folder should be</source>
        <translation>يوجد ملف في المكان الذي يجب أن يكون فيه مجلد البيانات</translation>
    </message>
    <message>
        <source>the system is short of resources</source>
        <translation>موارد النظام غير كافية</translation>
    </message>
    <message>
        <source>the system reported error number %1</source>
        <translation>أبلغ النظام عن الخطأ رقم %1</translation>
    </message>
    <message>
        <source>the disk has no room for another file</source>
        <translation>لا مكان على القرص لملف آخر</translation>
    </message>
    <message>
        <source>a line of it is longer than %1 bytes</source>
        <translation>فيه سطر أطول من %1 بايت</translation>
    </message>
    <message>
        <source>it has more than %1 lines</source>
        <translation>فيه أكثر من %1 سطر</translation>
    </message>
    <message>
        <source>no data folder</source>
        <translation>لا يوجد مجلد بيانات</translation>
    </message>
    <message>
        <source>%1, more than any file of this program holds</source>
        <extracomment>%1: why the file is too large, e.g. &quot;it is larger than 4 MB&quot;.</extracomment>
        <translation>%1، وهذا أكثر مما يحويه أي ملف من ملفات هذا البرنامج</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>حجمه أكبر من %1 ميغابايت</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>لا يوجد اسم ملف</translation>
    </message>
    <message>
        <source>another copy of the program kept the data folder busy</source>
        <translation>نسخة أخرى من البرنامج أبقت مجلد البيانات مشغولًا</translation>
    </message>
</context>
<context>
    <name>KeptResults</name>
    <message>
        <source>A session kept for later in &quot;%1&quot; could not be read (%2). It was left as it was.</source>
        <translation>تعذّرت قراءة جولة محفوظة لوقت لاحق في «%1» (%2). تُركت كما كانت.</translation>
    </message>
    <message>
        <source>A session kept for later in &quot;%1&quot; is damaged and was not saved. It could not be put aside (%2).</source>
        <translation>جولة محفوظة لوقت لاحق في «%1» تالفة ولم تُحفظ. تعذّر وضعها جانبًا (%2).</translation>
    </message>
    <message>
        <source>A session kept for later in &quot;%1&quot; is damaged and was not saved. It was put aside as &quot;%2&quot;.</source>
        <translation>جولة محفوظة لوقت لاحق في «%1» تالفة ولم تُحفظ. وُضعت جانبًا باسم «%2».</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>, </source>
        <extracomment>Between the items of a list in a sentence (&quot;7 + 1, 7 + 2, 7 + 3&quot;): the language&apos;s comma and the space after it, if it takes one.</extracomment>
        <translation>، </translation>
    </message>
</context>
<context>
    <name>Pupils</name>
    <message>
        <source>%1 could not be read (%2)</source>
        <extracomment>%1: a file named on the command line, %2: why.</extracomment>
        <translation>تعذّرت قراءة %1 (%2)</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>لا يوجد ملف بهذا الاسم</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ليس ملفًا</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>حجمه كبير جدًا</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1: a line number, %2: why the line was skipped.</extracomment>
        <translation>السطر %1: %2</translation>
    </message>
    <message>
        <source>an empty line, skipped</source>
        <translation>سطر فارغ، تم تخطيه</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not added: %2</source>
        <extracomment>%1: the name, %2: why it cannot be added.</extracomment>
        <translation>لم يُضَف «%1»: %2</translation>
    </message>
    <message>
        <source>added &quot;%1&quot;</source>
        <extracomment>%1: the name.</extracomment>
        <translation>أُضيف «%1»</translation>
    </message>
    <message>
        <source>the user list could not be saved (%1); nothing was added</source>
        <extracomment>%1: why.</extracomment>
        <translation>تعذّر حفظ قائمة المستخدمين (%1)؛ لم يُضَف أحد</translation>
    </message>
    <message>
        <source>the user list could not be read (%1); nothing was changed</source>
        <extracomment>%1: why.</extracomment>
        <translation>تعذّرت قراءة قائمة المستخدمين (%1)؛ لم يتغير شيء</translation>
    </message>
    <message>
        <source>the user list would grow past what the program reads (%1 pupils); nothing was added</source>
        <extracomment>%1: the most pupils a list can hold.</extracomment>
        <translation>ستتجاوز قائمة المستخدمين ما يقرؤه البرنامج (أقصى عدد للتلاميذ: %1)؛ لم يُضَف أحد</translation>
    </message>
    <message>
        <source>the file holds no names</source>
        <translation>لا يحوي الملف أي اسم</translation>
    </message>
    <message>
        <source>the data folder could not be locked (%1); nothing was changed</source>
        <extracomment>%1: why.</extracomment>
        <translation>تعذّر قفل مجلد البيانات (%1)؛ لم يتغير شيء</translation>
    </message>
    <message>
        <source>there is no pupil called &quot;%1&quot; in the data folder</source>
        <extracomment>%1: the name.</extracomment>
        <translation>لا يوجد في مجلد البيانات تلميذ باسم «%1»</translation>
    </message>
    <message>
        <source>more than one pupil is called &quot;%1&quot;; the user list cannot tell them apart</source>
        <extracomment>%1: the name.</extracomment>
        <translation>أكثر من تلميذ يحمل الاسم «%1»؛ لا تستطيع قائمة المستخدمين التمييز بينهم</translation>
    </message>
    <message>
        <source>the user list names the files of &quot;%1&quot; in a way that cannot be used safely</source>
        <extracomment>%1: the name.</extracomment>
        <translation>تسمّي قائمة المستخدمين ملفات «%1» بطريقة لا يمكن استخدامها بأمان</translation>
    </message>
    <message>
        <source>%1 could not be changed (%2); the pupil is not wholly forgotten: run the command again</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>تعذّر تغيير %1 (%2)؛ لم يُحذف التلميذ بالكامل: يجب تشغيل الأمر مرة أخرى</translation>
    </message>
    <message>
        <source>forgot &quot;%1&quot; and every file of the pupil&apos;s</source>
        <extracomment>%1: the name.</extracomment>
        <translation>حُذف «%1» وكل ملفات التلميذ</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); nothing was written</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>تعذّرت قراءة %1 (%2)؛ لم يُكتب شيء</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <extracomment>%1: the record&apos;s file, %2: why.</extracomment>
        <translation>تعذّرت كتابة %1 (%2)</translation>
    </message>
    <message>
        <source>wrote the record of &quot;%1&quot; to %2</source>
        <extracomment>%1: the name, %2: the record&apos;s file.</extracomment>
        <translation>كُتب سجل «%1» في %2</translation>
    </message>
    <message>
        <source>there is already a pupil called &quot;%1&quot; in the data folder; give another name with --as NAME</source>
        <extracomment>%1: the name.</extracomment>
        <translation>يوجد في مجلد البيانات تلميذ باسم «%1»؛ يمكن إعطاء اسم آخر بالخيار --as NAME</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the name of a pupil: %2</source>
        <extracomment>%1: the name, %2: why.</extracomment>
        <translation>لا يصلح «%1» اسمًا لتلميذ: %2</translation>
    </message>
    <message>
        <source>%1 could not be written (%2); nothing was imported</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>تعذّرت كتابة %1 (%2)؛ لم يُستورد شيء</translation>
    </message>
    <message>
        <source>imported &quot;%1&quot;</source>
        <extracomment>%1: the name.</extracomment>
        <translation>اُستورد «%1»</translation>
    </message>
    <message>
        <source>the file is not a pupil&apos;s record of this program</source>
        <translation>ليس الملف سجل تلميذ من هذا البرنامج</translation>
    </message>
    <message>
        <source>a part of it is too large to be the program&apos;s</source>
        <translation>جزء منه أكبر من أن يكون من البرنامج</translation>
    </message>
    <message>
        <source>it ends before its last part</source>
        <translation>ينتهي قبل جزئه الأخير</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;نعم</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;لا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 could not be read (%2); its settings are not used.</source>
        <extracomment>%1: a settings file, %2: why.</extracomment>
        <translation>تعذّرت قراءة %1 (%2)؛ لن تُستخدم إعداداته.</translation>
    </message>
    <message>
        <source>%1 is not a settings file the program can read; its settings are not used.</source>
        <extracomment>%1: a settings file.</extracomment>
        <translation>%1 ليس ملف إعدادات يستطيع البرنامج قراءته؛ لن تُستخدم إعداداته.</translation>
    </message>
    <message>
        <source>%1: there is no setting called &quot;%2&quot;; it is ignored.</source>
        <extracomment>%1: a settings file, %2: the name of a setting as written there.</extracomment>
        <translation>%1: لا يوجد إعداد باسم «%2»؛ تم تجاهله.</translation>
    </message>
    <message>
        <source>%1: %2 cannot be &quot;%3&quot; (it takes %4); this value is ignored.</source>
        <extracomment>%1: a settings file or an environment variable, %2: the setting, %3: its value, %4: what it takes.</extracomment>
        <translation>%1: لا يمكن أن تكون قيمة %2 «%3» (القيم الممكنة: %4)؛ تم تجاهل هذه القيمة.</translation>
    </message>
    <message>
        <source>%1: Locked is read from the system&apos;s settings file only; it is ignored here.</source>
        <extracomment>%1: the user&apos;s settings file.</extracomment>
        <translation>%1: يُقرأ Locked من ملف إعدادات النظام فقط؛ تم تجاهله هنا.</translation>
    </message>
    <message>
        <source>%1: %2 is locked by %3; this value is ignored.</source>
        <extracomment>%1: a settings file or an environment variable, %2: the setting, %3: the system&apos;s settings file.</extracomment>
        <translation>%1: الإعداد %2 مقفل في %3؛ تم تجاهل هذه القيمة.</translation>
    </message>
    <message>
        <source>%1: ScanPickKey and ScanStepKey cannot be the same key; both keep their defaults.</source>
        <extracomment>%1: a settings file.</extracomment>
        <translation>%1: لا يمكن أن يكون ScanPickKey وScanStepKey المفتاح نفسه؛ يبقى كلاهما على القيمة الافتراضية.</translation>
    </message>
    <message>
        <source>it is too large to be a settings file</source>
        <translation>حجمه أكبر من أن يكون ملف إعدادات</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ليس ملفًا</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>الإذن مرفوض</translation>
    </message>
    <message>
        <source>a folder&apos;s full path</source>
        <translation>المسار الكامل لمجلد</translation>
    </message>
    <message>
        <source>locale, western or arabic-indic</source>
        <translation>locale أو western أو arabic-indic</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>on أو off</translation>
    </message>
    <message>
        <source>off, one or two</source>
        <translation>off أو one أو two</translation>
    </message>
    <message>
        <source>a number of seconds from 0.5 to 5</source>
        <translation>عدد ثوانٍ من 0.5 إلى 5</translation>
    </message>
    <message>
        <source>a key such as Space, Return, A or F5</source>
        <translation>مفتاح مثل Space أو Return أو A أو F5</translation>
    </message>
    <message>
        <source>1, 1.25, 1.5 or 2</source>
        <translation>1 أو 1.25 أو 1.5 أو 2</translation>
    </message>
    <message>
        <source>1, 1.5, 2 or 3</source>
        <translation>1 أو 1.5 أو 2 أو 3</translation>
    </message>
    <message>
        <source>names of settings, separated by commas</source>
        <translation>أسماء إعدادات تفصل بينها فواصل</translation>
    </message>
    <message>
        <source>default</source>
        <extracomment>How --settings names where a value came from.</extracomment>
        <translation>القيمة الافتراضية</translation>
    </message>
    <message>
        <source>system file %1</source>
        <extracomment>%1: the file.</extracomment>
        <translation>ملف النظام %1</translation>
    </message>
    <message>
        <source>user file %1</source>
        <extracomment>%1: the file.</extracomment>
        <translation>ملف المستخدم %1</translation>
    </message>
    <message>
        <source>environment %1</source>
        <extracomment>%1: the variable.</extracomment>
        <translation>متغير البيئة %1</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>مقفل</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Do you want to turn the sound on?</source>
        <translation>هل نشغّل الصوت؟</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>plus</source>
        <translation>زائد</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 يساوي %2</translation>
    </message>
    <message>
        <source>right</source>
        <translation>صحيح</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>الناتج</translation>
    </message>
    <message>
        <source>Welcome to %1</source>
        <translation>أهلًا بك في %1</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>التلاميذ</translation>
    </message>
    <message>
        <source>Current pupil</source>
        <translation>الدور على</translation>
    </message>
    <message>
        <source>Current pupil: %1</source>
        <translation>الدور على: %1</translation>
    </message>
    <message>
        <source>Press to show the list of pupils</source>
        <translation>يعرض قائمة التلاميذ عند الضغط</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>المواضيع</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>موضوع المساعدة</translation>
    </message>
</context>
<context>
    <name>SumsTable</name>
    <message>
        <source>new, not asked yet</source>
        <translation>جديدة، لم تُطرح بعد</translation>
    </message>
    <message>
        <source>new, asked once</source>
        <translation>جديدة، طُرحت مرة واحدة</translation>
    </message>
    <message>
        <source>new, asked twice</source>
        <translation>جديدة، طُرحت مرتين</translation>
    </message>
    <message>
        <source>practise, %1 of the last %2 wrong</source>
        <extracomment>A sum&apos;s state for a screen reader: &quot;practise, 2 of the last 3 wrong&quot;.</extracomment>
        <translation>للتدريب، %1 من آخر %2 خطأ</translation>
    </message>
    <message>
        <source>known, the last 3 right</source>
        <translation>معروفة، آخر 3 صحيحة</translation>
    </message>
    <message>
        <source>fluent, the last 3 right and quick</source>
        <translation>متقنة، آخر 3 صحيحة وسريعة</translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>A sum not asked often enough yet to say.</extracomment>
        <translation>جديدة</translation>
    </message>
    <message>
        <source>practise</source>
        <extracomment>A sum the pupil still gets wrong: to practise.</extracomment>
        <translation>للتدريب</translation>
    </message>
    <message>
        <source>known</source>
        <translation>معروفة</translation>
    </message>
    <message>
        <source>fluent</source>
        <extracomment>Known and answered quickly.</extracomment>
        <translation>متقنة</translation>
    </message>
    <message>
        <source>no carry</source>
        <translation>دون حمل</translation>
    </message>
    <message>
        <source>a carry into the tens</source>
        <translation>حمل إلى العشرات</translation>
    </message>
    <message>
        <source>a carry into the hundreds</source>
        <translation>حمل إلى المئات</translation>
    </message>
    <message>
        <source>two carries</source>
        <translation>حملان</translation>
    </message>
    <message>
        <source>a number below zero</source>
        <translation>عدد أقل من الصفر</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <extracomment>A sum for a screen reader: &quot;7 plus 8&quot;.</extracomment>
        <translation>%1 زائد %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A cell of the table for a screen reader: &quot;7 plus 8: practise, 2 of the last 3 wrong&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>You know %1 of %2 sums.</source>
        <translation>المسائل المعروفة: %1 من %2.</translation>
    </message>
    <message>
        <source>You know %1 of %2 kinds of sum.</source>
        <translation>أنواع المسائل المعروفة: %1 من %2.</translation>
    </message>
    <message>
        <source>Practise: %1.</source>
        <translation>للتدريب: ‎%1‏.</translation>
    </message>
    <message>
        <source>Play a session and the table fills in.</source>
        <translation>بعد كل جولة يمتلئ الجدول أكثر.</translation>
    </message>
    <message>
        <source>off by a little: %1 of %2 wrong choices</source>
        <extracomment>Kinds of wrong choice: &quot;off by one or two: 7 of 9 wrong choices&quot;.</extracomment>
        <translation>قريب من الصواب: %1 من %2 من الاختيارات الخاطئة</translation>
    </message>
    <message>
        <source>forgets the carry: %1 of %2 wrong choices</source>
        <translation>نسيان الحمل: %1 من %2 من الاختيارات الخاطئة</translation>
    </message>
    <message>
        <source>adds a carry too many: %1 of %2 wrong choices</source>
        <translation>حمل زائد: %1 من %2 من الاختيارات الخاطئة</translation>
    </message>
    <message>
        <source>a hundred off: %1 of %2 wrong choices</source>
        <translation>فرق مئة: %1 من %2 من الاختيارات الخاطئة</translation>
    </message>
</context>
<context>
    <name>TopThree</name>
    <message>
        <source>The top-three file could not be saved: %1</source>
        <translation>تعذّر حفظ ملف أفضل ثلاث نتائج: %1</translation>
    </message>
    <message>
        <source>The top three of level %1 could not be read (%2). It was left as it was.</source>
        <translation>تعذّرت قراءة أفضل ثلاث نتائج للمستوى %1 (%2). تُرك الملف كما كان.</translation>
    </message>
    <message>
        <source>TOP THREE USERS LEVEL #%1</source>
        <translation>أفضل ثلاث نتائج، المستوى %1</translation>
    </message>
    <message>
        <source>%1, %2%, %3 second(s), DATE: %4</source>
        <extracomment>A row of the top three on the start form: name, percent, seconds, date.</extracomment>
        <translation>‏%1‏، %2٪، %3 ثانية، التاريخ: %4</translation>
    </message>
</context>
<context>
    <name>Users</name>
    <message>
        <source> Are you a new user? If so, please enter your full name.</source>
        <translation> أهذه أول مرة هنا؟ إذن يُرجى كتابة الاسم الكامل.</translation>
    </message>
    <message>
        <source>Is the name on the name bar and the one that highlighted on the users list the same and you want to delete this user?</source>
        <translation>هل الاسم في شريط الاسم هو نفسه الاسم المحدد في قائمة المستخدمين، وهل المطلوب حذف هذا المستخدم؟</translation>
    </message>
    <message>
        <source>The name is displaying on name bar must be the same with the one is highlighted from users list!</source>
        <translation>يجب أن يكون الاسم في شريط الاسم هو نفسه الاسم المحدد في قائمة المستخدمين!</translation>
    </message>
    <message>
        <source>A name cannot contain a comma. Please enter the name again.</source>
        <translation>لا يمكن أن يحتوي الاسم على فاصلة (,). يُرجى كتابة الاسم مرة أخرى.</translation>
    </message>
    <message>
        <source>A name cannot contain a line break, a tab or another control character. Please enter the name again.</source>
        <translation>لا يمكن أن يحتوي الاسم على سطر جديد أو مسافة جدولة أو أي حرف تحكم آخر. يُرجى كتابة الاسم مرة أخرى.</translation>
    </message>
    <message>
        <source>A name cannot begin with a double quote (&quot;). Please enter the name again.</source>
        <translation>لا يمكن أن يبدأ الاسم بعلامة تنصيص مزدوجة (&quot;). يُرجى كتابة الاسم مرة أخرى.</translation>
    </message>
    <message>
        <source>A name cannot be longer than %1 characters. Please enter the name again.</source>
        <translation>لا يمكن أن يكون الاسم أطول من %1 حرفًا. يُرجى كتابة الاسم مرة أخرى.</translation>
    </message>
    <message>
        <source>A name cannot be made of blanks only. Please enter the name again.</source>
        <translation>لا يمكن أن يتكوّن الاسم من مسافات فقط. يُرجى كتابة الاسم مرة أخرى.</translation>
    </message>
    <message>
        <source>There is already a user called &quot;%1&quot;. Please enter a different name, for example with your surname.</source>
        <translation>يوجد مستخدم باسم «%1». يُرجى كتابة اسم مختلف، مثلًا مع اسم العائلة.</translation>
    </message>
    <message>
        <source>The user list names the history files of &quot;%1&quot; in a way that cannot be used safely, so this user&apos;s progress is not read, saved or deleted. Adding the user again gives new, safe history files.</source>
        <translation>تسمّي قائمة المستخدمين ملفات سجل جولات «%1» بطريقة لا يمكن استخدامها بأمان، لذلك لا يُقرأ تقدّم هذا المستخدم ولا يُحفظ ولا يُحذف. إضافة المستخدم من جديد تعطيه ملفات سجل جولات جديدة وآمنة.</translation>
    </message>
    <message>
        <source>No user is chosen, so this session is not kept in a history file.</source>
        <translation>لم يُختر أي مستخدم، لذلك لن تُحفظ هذه الجولة في سجل الجولات.</translation>
    </message>
    <message>
        <source>The user list could not be saved (%1). It was left as it was.</source>
        <translation>تعذّر حفظ قائمة المستخدمين (%1). تُركت كما كانت.</translation>
    </message>
    <message>
        <source>The user list could not be read (%1). It was left as it was.</source>
        <translation>تعذّرت قراءة قائمة المستخدمين (%1). تُركت كما كانت.</translation>
    </message>
    <message>
        <source>The history file of &quot;%1&quot; could not be saved (%2). It was left as it was.</source>
        <translation>تعذّر حفظ سجل جولات «%1» (%2). تُرك كما كان.</translation>
    </message>
    <message>
        <source>The history file of &quot;%1&quot; could not be read (%2). It was left as it was.</source>
        <translation>تعذّرت قراءة سجل جولات «%1» (%2). تُرك كما كان.</translation>
    </message>
    <message>
        <source>The session of &quot;%1&quot; could not be saved yet (%2). It is kept and will be saved later.</source>
        <translation>تعذّر حفظ جولة «%1» الآن (%2). ستبقى محفوظة جانبًا وتُحفظ لاحقًا.</translation>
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
        <translation>الاستخدام: zefro1 [--help | --version | --settings | --report [--csv] [DIR...]
              | --add-pupils FILE | --forget NAME | --export-pupil NAME FILE
              | --import-pupil FILE [--as NAME]]
ZEFRO #1، تمارين في مسائل الجمع للأطفال. دون وسائط يبدأ التمارين.

  --report        تقرير الصف: كل تلاميذ مجلد البيانات، مستوى بعد مستوى،
                  في نافذة خاصة به (فرز، تصفية، طباعة، تصدير)
  --report --csv  التقرير نفسه بصيغة CSV على المخرج القياسي، دون نافذة؛
                  ومع عدة مجلدات DIR (مجلد لكل صف) يأتي عمود الصف أولًا
  --report --csv --sums  جدول مسائل الصف بصيغة CSV: سطر لكل تلميذ
                  ومستوى ومسألة (أو نوع مسألة)، لمجلد واحد
  --settings      كل إعداد وقيمته ومن أين جاءت
  --add-pupils FILE  يضيف كل أسماء FILE (اسم في كل سطر، أو عمود name)
  --forget NAME   يحذف التلميذ NAME وكل ملفاته وأسطره في أفضل ثلاث نتائج
                  من مجلد البيانات
  --export-pupil NAME FILE  يكتب سجل التلميذ NAME في FILE
  --import-pupil FILE [--as NAME]  يضيف تلميذ FILE إلى مجلد البيانات

ملفاته (التلاميذ، وسجلات جولاتهم، وأفضل ثلاث نتائج لكل مستوى، وملف المساعدة)
موجودة في مجلد البيانات: $ZEFRO_DATA_DIR إن كان معرَّفًا، وإلا DataFolder
في الإعدادات، وإلا ~/.local/share/zef1/. ويُبحث عن ملف الوسائط m1.mdi
في $ZEFRO_MEDIA_DIR، وإلا في MediaFolder، وإلا في مجلد البيانات. تُقرأ
الإعدادات من /etc/xdg/zefro1/zefro1.conf ($XDG_CONFIG_DIRS)، ثم من
~/.config/zefro1/zefro1.conf ($XDG_CONFIG_HOME)؛ ويمكن لملف النظام قفل
مفاتيح. لمشاركة مجلد واحد بين عدة تلاميذ أو أجهزة: DataFolder
أو ZEFRO_DATA_DIR.
</translation>
    </message>
    <message>
        <source>zefro1: another copy of the program is saving in the data folder; waiting for it (at most %1 s)
</source>
        <translation>zefro1: نسخة أخرى من البرنامج تحفظ في مجلد البيانات؛ بانتظارها (%1 ثانية على الأكثر)
</translation>
    </message>
</context>
<context>
    <name>zefro::AboutBox</name>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
</context>
<context>
    <name>zefro::CertificateForm</name>
    <message>
        <source>NEXT</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>YOU MADE 00.00%, YOUR GRADE IS :</source>
        <translation>إجاباتك الصحيحة 00٫00٪، وتقديرك:</translation>
    </message>
    <message>
        <source>YOUR NAME WILL BE HERE</source>
        <translation>سيظهر اسمك هنا</translation>
    </message>
</context>
<context>
    <name>zefro::DrillForm</name>
    <message>
        <source>NEXT QUESTION</source>
        <translation>المسألة التالية</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>ال&amp;مستويات</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>ال&amp;صوت</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>المحتويات</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;خروج</translation>
    </message>
</context>
<context>
    <name>zefro::GraphForm</name>
    <message>
        <source>END</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>طباعة</translation>
    </message>
</context>
<context>
    <name>zefro::HelpWindow</name>
    <message>
        <source>The program itself goes on as usual. A teacher or parent can put the help file back.</source>
        <translation>يستمر البرنامج نفسه كالمعتاد. يمكن لمعلم أو لأحد الوالدين إعادة ملف المساعدة.</translation>
    </message>
    <message>
        <source>◀  Back</source>
        <translation>▶  رجوع</translation>
    </message>
    <message>
        <source>Back to the page before (Alt+Left)</source>
        <translation>العودة إلى الصفحة السابقة (Alt+السهم الأيسر)</translation>
    </message>
    <message>
        <source>Forward  ▶</source>
        <translation>للأمام  ◀</translation>
    </message>
    <message>
        <source>Forward again (Alt+Right)</source>
        <translation>إلى الأمام مجددًا (Alt+السهم الأيمن)</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The help window&apos;s button that shows the list of topics.</extracomment>
        <translation>المحتويات</translation>
    </message>
    <message>
        <source>The list of all topics (F1)</source>
        <translation>قائمة كل المواضيع (F1)</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the help where it is shown inside a form, without a title bar of its own.</extracomment>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Close the help (Esc)</source>
        <translation>إغلاق المساعدة (Esc)</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>مساعدة %1</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>المساعدة غير متوفرة</translation>
    </message>
    <message>
        <source>No help file was named, so there is no help to show.</source>
        <translation>لم يُحدَّد ملف مساعدة، لذلك لا توجد مساعدة لعرضها.</translation>
    </message>
    <message>
        <source>No topic is indexed under “%1” in this help file; here is its first page.</source>
        <translation>لا يوجد في ملف المساعدة هذا موضوع مفهرس تحت «%1»؛ هذه صفحته الأولى.</translation>
    </message>
    <message>
        <source>The help file “%1” could not be opened.</source>
        <translation>تعذّر فتح ملف المساعدة «%1».</translation>
    </message>
    <message>
        <source>The help file “%1” could not be read.</source>
        <translation>تعذّرت قراءة ملف المساعدة «%1».</translation>
    </message>
    <message>
        <source>The help file “%1” is empty.</source>
        <translation>ملف المساعدة «%1» فارغ.</translation>
    </message>
    <message>
        <source>The help file “%1” is not a help document that this window can show. It should be an HTML file.</source>
        <translation>ملف المساعدة «%1» ليس مستند مساعدة يمكن لهذه النافذة عرضه. يجب أن يكون ملف HTML.</translation>
    </message>
</context>
<context>
    <name>zefro::Program</name>
    <message>
        <source>WARNING !

All your previous work for level %1 will not be recorded for the final score and the elapse time will be reseted.</source>
        <translation>تنبيه!

ما حللته في المستوى %1 لن يُحفظ، وسيبدأ الوقت من الصفر من جديد.</translation>
    </message>
    <message>
        <source>A drill in sums for children at school and at home.</source>
        <translation>تمارين في مسائل الجمع للأطفال في المدرسة والبيت.</translation>
    </message>
    <message>
        <source>Pupils&apos; records are kept in
%1</source>
        <translation>تُحفظ نتائج التلاميذ في
%1</translation>
    </message>
    <message>
        <source>Are sure that you want to QUIT?</source>
        <translation>هل ننهي اللعب حقًا؟</translation>
    </message>
    <message>
        <source>You have no sums to practise yet, so this round asks sums from the whole level.</source>
        <translation>لا توجد مسائل للتدريب بعد، لذلك تطرح هذه الجولة مسائل من المستوى كله.</translation>
    </message>
    <message>
        <source>Do you want to run another session?</source>
        <translation>هل نلعب جولة أخرى؟</translation>
    </message>
    <message>
        <source>The answer record &quot;%1&quot; is not one of this program&apos;s files, so it was left as it is.</source>
        <translation>سجل المسائل «%1» ليس من ملفات هذا البرنامج، لذلك تُرك كما هو.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The table of sums&apos; heading: the pupil, then the level&apos;s menu caption.</extracomment>
        <translation>‏%1‏: %2</translation>
    </message>
    <message>
        <source>No pupil</source>
        <translation>لا يوجد تلميذ</translation>
    </message>
    <message>
        <source>The record of sums in &quot;%1&quot; could not be read (%2). The table shows every sum as new.</source>
        <translation>تعذّرت قراءة سجل المسائل في «%1» (%2). يعرض الجدول كل مسألة على أنها جديدة.</translation>
    </message>
    <message>
        <source>it is not one of the program&apos;s files</source>
        <translation>ليس من ملفات البرنامج</translation>
    </message>
    <message>
        <source>%1  The period from %2 to %3</source>
        <translation>%1  الفترة من %2 إلى %3</translation>
    </message>
    <message>
        <source>Yor highest score is %1 % with an average time of %2 second(s). LEVEL %3</source>
        <translation>أفضل نتيجة لك: %1٪ صحيحة، بمتوسط %2 ثانية. المستوى %3</translation>
    </message>
    <message>
        <source>No pupil is chosen: add one with the User menu</source>
        <translation>لم يُختر أي تلميذ: يمكن إضافة اسم من قائمة «الاسم»</translation>
    </message>
    <message>
        <source>  No sessions could be read</source>
        <translation>  تعذّرت قراءة أي جولة</translation>
    </message>
</context>
<context>
    <name>zefro::QtGraph</name>
    <message>
        <source>Set %1</source>
        <translation>المجموعة %1</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>النسبة المئوية</translation>
    </message>
    <message>
        <source>Seconds per question</source>
        <translation>ثوانٍ لكل مسألة</translation>
    </message>
    <message>
        <source>Session</source>
        <extracomment>The bottom axis of the progress graph: the sessions one after another.</extracomment>
        <translation>الجولة</translation>
    </message>
</context>
<context>
    <name>zefro::StartForm</name>
    <message>
        <source>&amp;1 Problems with 1-digit numbers</source>
        <translation>&amp;1 مسائل بأعداد من رقم واحد</translation>
    </message>
    <message>
        <source>&amp;2 Problems with 2-digit numbers</source>
        <translation>&amp;2 مسائل بأعداد من رقمين</translation>
    </message>
    <message>
        <source>&amp;3 Problems with 3-digit numbers</source>
        <translation>&amp;3 مسائل بأعداد من ثلاثة أرقام</translation>
    </message>
    <message>
        <source>&amp;4 Between 2 Selected Numbers</source>
        <translation>&amp;4 بين عددين مختارين</translation>
    </message>
    <message>
        <source>THE TOP THREE USERS</source>
        <translation>أفضل ثلاث نتائج</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>ال&amp;مستويات</translation>
    </message>
    <message>
        <source>&amp;Practise my sums</source>
        <extracomment>At the end of the Levels menu: starts a round that asks more of the sums the pupil still gets wrong, at the level chosen.</extracomment>
        <translation>&amp;تدريب على مسائلي</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>ال&amp;صوت</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;هيا</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>ال&amp;محتويات</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;حول</translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation>ال&amp;رسم البياني</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <extracomment>The menu of the pupils: a new pupil, another pupil, the list.</extracomment>
        <translation>&amp;الاسم</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Table of sums</source>
        <extracomment>The pupil&apos;s table of sums: which sums are known and which to practise.</extracomment>
        <translation>&amp;جدول المسائل</translation>
    </message>
</context>
<context>
    <name>zefro::SumsTableForm</name>
    <message>
        <source>PRINT</source>
        <extracomment>The table of sums&apos; buttons.</extracomment>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>zefro::report::ClassSumsWindow</name>
    <message>
        <source>%1 of %2 known</source>
        <extracomment>Known sums out of those asked, then the three to practise: &quot;12 of 30: 7 + 8, 6 + 9&quot;.</extracomment>
        <translation>%1 من %2 معروفة</translation>
    </message>
    <message>
        <source>%1; practise %2</source>
        <translation>%1؛ للتدريب: ‎%2‏</translation>
    </message>
    <message>
        <source>%1 - The class&apos;s sums</source>
        <translation>%1 - مسائل الصف</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>التلميذ</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>المستوى 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>المستوى 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>المستوى 3</translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation>المستوى 4</translation>
    </message>
    <message>
        <source>Sums known and to practise, per pupil and level</source>
        <translation>المسائل المعروفة والمسائل للتدريب، لكل تلميذ ومستوى</translation>
    </message>
    <message>
        <source>Level 1: how many pupils still practise each sum (row: upper number, column: lower number)</source>
        <translation>المستوى 1: كم تلميذًا ما زال يتدرّب على كل مسألة (السطر: العدد العلوي، العمود: العدد السفلي)</translation>
    </message>
    <message>
        <source>The class&apos;s level 1 sums</source>
        <translation>مسائل الصف في المستوى 1</translation>
    </message>
    <message>
        <source>%1 plus %2: %3 of %4 pupils practise it</source>
        <extracomment>A cell of the class&apos;s grid for a screen reader: &quot;7 plus 8: 3 of 10 pupils practise it&quot;.</extracomment>
        <translation>%1 زائد %2: يتدرّب عليها %3 من %4 تلاميذ</translation>
    </message>
    <message>
        <source>An empty cell: no pupil has been asked that sum yet.</source>
        <translation>خانة فارغة: لم تُطرح هذه المسألة على أي تلميذ بعد.</translation>
    </message>
    <message>
        <source>Level %1: %2 wrong choices; off by a little %3, a carry forgotten %4, a carry added %5, a hundred off %6.</source>
        <translation>المستوى %1: %2 من الاختيارات الخاطئة؛ قريب من الصواب %3، نسيان الحمل %4، حمل زائد %5، فرق مئة %6.</translation>
    </message>
    <message>
        <source>No wrong choices recorded yet.</source>
        <translation>لم تُسجَّل اختيارات خاطئة بعد.</translation>
    </message>
    <message>
        <source>The pupils could not be read: %1.</source>
        <translation>تعذّرت قراءة التلاميذ: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of sums could not be read and are left out.</source>
        <translation>
            <numerusform>%n سجل مسائل تعذّرت قراءته فاستُبعد.</numerusform>
            <numerusform>%n سجل مسائل تعذّرت قراءته فاستُبعد.</numerusform>
            <numerusform>%n سجلا مسائل تعذّرت قراءتهما فاستُبعدا.</numerusform>
            <numerusform>%n سجلات مسائل تعذّرت قراءتها فاستُبعدت.</numerusform>
            <numerusform>%n سجلًا للمسائل تعذّرت قراءتها فاستُبعدت.</numerusform>
            <numerusform>%n سجل مسائل تعذّرت قراءتها فاستُبعدت.</numerusform>
        </translation>
    </message>
    <message>
        <source>The class&apos;s wrong choices</source>
        <translation>الاختيارات الخاطئة للصف</translation>
    </message>
</context>
<context>
    <name>zefro::report::ReportWindow</name>
    <message>
        <source>Sessions</source>
        <extracomment>The five columns of each level in the class report.</extracomment>
        <translation>الجولات</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>الأفضل</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>الأخيرة</translation>
    </message>
    <message>
        <source>Last 5</source>
        <translation>آخر 5</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>الاتجاه</translation>
    </message>
    <message>
        <source>Sessions played at this level (the drill keeps the newest 200)</source>
        <translation>الجولات التي لُعبت في هذا المستوى (يحتفظ البرنامج بأحدث 200)</translation>
    </message>
    <message>
        <source>The best session: percent of right answers, then the average seconds per sum</source>
        <translation>أفضل جولة: نسبة الإجابات الصحيحة، ثم متوسط الثواني لكل مسألة</translation>
    </message>
    <message>
        <source>The newest session: percent of right answers and its day</source>
        <translation>أحدث جولة: نسبة الإجابات الصحيحة ويومها</translation>
    </message>
    <message>
        <source>Average percent of right answers over the last 5 sessions</source>
        <translation>متوسط نسبة الإجابات الصحيحة في آخر 5 جولات</translation>
    </message>
    <message>
        <source>Percent of right answers in the newest 20 sessions, oldest on the left, from 0 % (bottom) to 100 % (top)</source>
        <translation>نسبة الإجابات الصحيحة في أحدث 20 جولة، الأقدم على اليسار، من 0٪ (أسفل) إلى 100٪ (أعلى)</translation>
    </message>
    <message>
        <source>Level 1: one-digit sums</source>
        <translation>المستوى 1: مسائل بأعداد من رقم واحد</translation>
    </message>
    <message>
        <source>Level 2: two-digit sums</source>
        <translation>المستوى 2: مسائل بأعداد من رقمين</translation>
    </message>
    <message>
        <source>Level 3: three-digit sums</source>
        <translation>المستوى 3: مسائل بأعداد من ثلاثة أرقام</translation>
    </message>
    <message>
        <source>Level 4: sums between two numbers the pupil chooses</source>
        <translation>المستوى 4: مسائل بين عددين يختارهما التلميذ</translation>
    </message>
    <message>
        <source>%1 (?)</source>
        <extracomment>A stored date that could be day/month or month/day: shown as stored.</extracomment>
        <translation>%1 (؟)</translation>
    </message>
    <message numerus="yes">
        <source>%n session(s), file damaged</source>
        <translation>
            <numerusform>%n جولة، الملف تالف</numerusform>
            <numerusform>%n جولة، الملف تالف</numerusform>
            <numerusform>%n جولتان، الملف تالف</numerusform>
            <numerusform>%n جولات، الملف تالف</numerusform>
            <numerusform>%n جولة، الملف تالف</numerusform>
            <numerusform>%n جولة، الملف تالف</numerusform>
        </translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A history file with nothing in it.</extracomment>
        <translation>فارغ</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No history file: the pupil has no sessions at this level.</extracomment>
        <translation>لا توجد</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>تتعذّر قراءته</translation>
    </message>
    <message>
        <source>bad name</source>
        <translation>اسم ملف غير صالح</translation>
    </message>
    <message>
        <source>%1, %2 s</source>
        <extracomment>The best session: its percent, then its average seconds per sum.</extracomment>
        <translation>%1، %2 ثانية</translation>
    </message>
    <message>
        <source>no session yet</source>
        <translation>لا توجد جولة بعد</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of this history file could not be read</source>
        <translation>
            <numerusform>تعذّرت قراءة %n سطر من ملف سجل الجولات هذا</numerusform>
            <numerusform>تعذّرت قراءة %n سطر من ملف سجل الجولات هذا</numerusform>
            <numerusform>تعذّرت قراءة %n سطرين من ملف سجل الجولات هذا</numerusform>
            <numerusform>تعذّرت قراءة %n أسطر من ملف سجل الجولات هذا</numerusform>
            <numerusform>تعذّرت قراءة %n سطرًا من ملف سجل الجولات هذا</numerusform>
            <numerusform>تعذّرت قراءة %n سطر من ملف سجل الجولات هذا</numerusform>
        </translation>
    </message>
    <message>
        <source>This date could be read as day/month or as month/day; it is shown as stored.</source>
        <translation>يمكن قراءة هذا التاريخ يومًا/شهرًا أو شهرًا/يومًا؛ وهو معروض كما هو محفوظ.</translation>
    </message>
    <message>
        <source>The pupil&apos;s class: the name of its data folder</source>
        <translation>صف التلميذ: اسم مجلد بياناته</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>الصف</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>التلميذ</translation>
    </message>
    <message>
        <source>The day of the pupil&apos;s newest session, any level</source>
        <translation>يوم أحدث جولة للتلميذ، في أي مستوى</translation>
    </message>
    <message>
        <source>Last session</source>
        <translation>آخر جولة</translation>
    </message>
    <message>
        <source>Sessions played in the last 7 days, all levels together</source>
        <translation>الجولات التي لُعبت في آخر 7 أيام، كل المستويات معًا</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>آخر 7 أيام</translation>
    </message>
    <message>
        <source>Level %1
%2</source>
        <translation>المستوى %1
%2</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>الصفحة %1</translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <translation>طُبع في %1</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>المجلد: %1</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (تابع)</translation>
    </message>
    <message>
        <source>Not played at this level yet: %1</source>
        <translation>لم يُلعب في هذا المستوى بعد: %1</translation>
    </message>
    <message>
        <source>No pupil to show.</source>
        <translation>لا يوجد تلميذ لعرضه.</translation>
    </message>
    <message>
        <source>No pupil shown has played a session yet.</source>
        <translation>لم يلعب أي من التلاميذ المعروضين جولة بعد.</translation>
    </message>
    <message>
        <source>Last session: %1. Sessions in the last 7 days: %2.</source>
        <translation>آخر جولة: %1. الجولات في آخر 7 أيام: %2.</translation>
    </message>
    <message>
        <source>Average of the last 5</source>
        <translation>متوسط آخر 5</translation>
    </message>
    <message>
        <source>First counted session</source>
        <translation>أول جولة محسوبة</translation>
    </message>
    <message>
        <source>%1 - Class report</source>
        <translation>%1 - تقرير الصف</translation>
    </message>
    <message>
        <source>&amp;Add pupils…</source>
        <translation>&amp;إضافة تلاميذ…</translation>
    </message>
    <message>
        <source>Adds every name of a class list to the pupils: a text file with one name a line, or a CSV file with a name column</source>
        <translation>يضيف كل اسم من قائمة صف إلى التلاميذ: ملف نصي فيه اسم في كل سطر، أو ملف CSV فيه عمود name</translation>
    </message>
    <message>
        <source>For&amp;get pupil…</source>
        <translation>&amp;حذف تلميذ…</translation>
    </message>
    <message>
        <source>Removes the chosen pupil and all of the pupil&apos;s files from the folder, after asking</source>
        <translation>يحذف التلميذ المختار وكل ملفاته من المجلد، بعد السؤال</translation>
    </message>
    <message>
        <source>&amp;Filter by name:</source>
        <translation>&amp;تصفية حسب الاسم:</translation>
    </message>
    <message>
        <source>&amp;Only sessions from</source>
        <translation>ال&amp;جولات فقط من</translation>
    </message>
    <message>
        <source>to</source>
        <translation>إلى</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>تص&amp;دير CSV…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;طباعة…</translation>
    </message>
    <message>
        <source>Print p&amp;upil…</source>
        <translation>طباعة ت&amp;لميذ…</translation>
    </message>
    <message>
        <source>&amp;Sums…</source>
        <translation>ال&amp;مسائل…</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>إعادة ال&amp;قراءة</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>تقرير الصف</translation>
    </message>
    <message>
        <source>Best: percent of right answers and average seconds per sum. Last 5: the average of the last 5 sessions. Trend: the newest 20 sessions, 0 to 100 %.</source>
        <translation>الأفضل: نسبة الإجابات الصحيحة ومتوسط الثواني لكل مسألة. آخر 5: متوسط آخر 5 جولات. الاتجاه: أحدث 20 جولة، من 0 إلى 100٪.</translation>
    </message>
    <message>
        <source>Add pupils from a class list</source>
        <translation>إضافة تلاميذ من قائمة صف</translation>
    </message>
    <message>
        <source>Class lists (*.txt *.csv);;All files (*)</source>
        <translation>قوائم الصفوف (*.txt *.csv);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A class&apos;s name and why its folder could not be read.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The class report could not be read: %1.</source>
        <translation>تعذّرت قراءة تقرير الصف: %1.</translation>
    </message>
    <message>
        <source>Folders: %1</source>
        <translation>المجلدات: %1</translation>
    </message>
    <message>
        <source>None of these folders holds a pupil yet: no one has played there, or they are not the folders the drill uses.</source>
        <translation>لا يحوي أي من هذه المجلدات تلميذًا بعد: لم يلعب فيها أحد، أو أنها ليست المجلدات التي يستخدمها البرنامج.</translation>
    </message>
    <message>
        <source>This folder holds no pupil yet: no one has played here, or it is not the folder the drill uses.</source>
        <translation>لا يحوي هذا المجلد تلميذًا بعد: لم يلعب فيه أحد، أو أنه ليس المجلد الذي يستخدمه البرنامج.</translation>
    </message>
    <message>
        <source>No pupil&apos;s name matches the filter.</source>
        <translation>لا يطابق اسم أي تلميذ عامل التصفية.</translation>
    </message>
    <message>
        <source>Sessions from %1 to %2</source>
        <translation>الجولات من %1 إلى %2</translation>
    </message>
    <message>
        <source>Names with &quot;%1&quot;</source>
        <translation>الأسماء التي فيها «%1»</translation>
    </message>
    <message>
        <source>Sorted by %1, lowest first</source>
        <translation>مرتّب حسب %1، الأدنى أولًا</translation>
    </message>
    <message>
        <source>Sorted by %1, highest first</source>
        <translation>مرتّب حسب %1، الأعلى أولًا</translation>
    </message>
    <message>
        <source>The report could not be saved as %1: %2.</source>
        <translation>تعذّر حفظ التقرير باسم %1: %2.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A pupil&apos;s name and class on the printed report of several classes.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>تعذّرت طباعة التقرير.</translation>
    </message>
    <message>
        <source>Choose a pupil in the table first.</source>
        <translation>يجب اختيار تلميذ في الجدول أولًا.</translation>
    </message>
    <message>
        <source>There is no history of %1 at level %2 to show.</source>
        <translation>لا يوجد سجل جولات لـ%1 في المستوى %2 لعرضه.</translation>
    </message>
    <message>
        <source>%1 - %2, %3</source>
        <extracomment>The title of a pupil&apos;s graph window: the program, the pupil, the level.</extracomment>
        <translation>%1 - %2، %3</translation>
    </message>
    <message>
        <source>The graph could not be printed.</source>
        <translation>تعذّرت طباعة الرسم البياني.</translation>
    </message>
    <message>
        <source>Add the pupils to which class? (%1)</source>
        <translation>إلى أي صف يُضاف التلاميذ؟ (%1)</translation>
    </message>
    <message>
        <source>There is no class called &quot;%1&quot; in this report.</source>
        <translation>لا يوجد في هذا التقرير صف باسم «%1».</translation>
    </message>
    <message numerus="yes">
        <source>%n pupil(s) added.</source>
        <translation>
            <numerusform>أُضيف %n تلميذ.</numerusform>
            <numerusform>أُضيف %n تلميذ.</numerusform>
            <numerusform>أُضيف %n تلميذان.</numerusform>
            <numerusform>أُضيف %n تلاميذ.</numerusform>
            <numerusform>أُضيف %n تلميذًا.</numerusform>
            <numerusform>أُضيف %n تلميذ.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>لم يُضَف:</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more line(s).</source>
        <translation>
            <numerusform>… و%n سطر آخر.</numerusform>
            <numerusform>… و%n سطر آخر.</numerusform>
            <numerusform>… و%n سطران آخران.</numerusform>
            <numerusform>… و%n أسطر أخرى.</numerusform>
            <numerusform>… و%n سطرًا آخر.</numerusform>
            <numerusform>… و%n سطر آخر.</numerusform>
        </translation>
    </message>
    <message>
        <source>Forget %1 of class %2 for good?</source>
        <translation>حذف %1 من الصف %2 نهائيًا؟</translation>
    </message>
    <message>
        <source>Forget %1 for good?</source>
        <translation>حذف %1 نهائيًا؟</translation>
    </message>
    <message>
        <source>This removes %1 from the list of pupils and deletes the pupil&apos;s histories and answer records of every level, the pupil&apos;s rows in the top three lists and any result kept for later. It cannot be undone.</source>
        <translation>يحذف هذا %1 من قائمة التلاميذ، ويمحو سجلات جولاته وسجلات مسائله في كل المستويات، وأسطره في قوائم أفضل ثلاث نتائج، وأي نتيجة محفوظة لوقت لاحق. لا يمكن التراجع عن ذلك.</translation>
    </message>
</context>
</TS>
