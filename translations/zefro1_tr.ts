<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>Answers</name>
    <message>
        <source>The record of sums in &quot;%1&quot; is not one of the program&apos;s files (%2). It was left as it is, without these answers.</source>
        <translation>“%1” içindeki işlem kaydı bu programın dosyalarından biri değil (%2). Bu cevaplar eklenmeden olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>another format</source>
        <translation>başka bir biçim</translation>
    </message>
</context>
<context>
    <name>Certificate</name>
    <message>
        <source>TOTAL TIME ELAPSED : %1</source>
        <translation>TOPLAM SÜRE: %1</translation>
    </message>
    <message>
        <source>TOTAL NUMBER OF QUESTION : %1</source>
        <translation>İŞLEM SAYISI: %1</translation>
    </message>
    <message>
        <source>TODAY&apos;S DATE : %1</source>
        <translation>TARİH: %1</translation>
    </message>
    <message>
        <source>%1 LEVEL %2</source>
        <extracomment>The certificate&apos;s top line: the program&apos;s title, then the level.</extracomment>
        <translation>%1 SEVİYE %2</translation>
    </message>
    <message>
        <source>%1 LEVEL %2 PRACTICE</source>
        <extracomment>The certificate&apos;s top line after a practice round of the pupil&apos;s own sums: the program&apos;s title, then the level.</extracomment>
        <translation>%1 SEVİYE %2 ÇALIŞMA</translation>
    </message>
    <message>
        <source>PLEASE ENTER YOUR NAME FOR THE CERTIFICATE</source>
        <translation>BAŞARI BELGESİ İÇİN ADINI YAZ</translation>
    </message>
    <message>
        <source>ENTER YOUR NAME</source>
        <translation>ADINI YAZ</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>Pencere yazdırılamadı.</translation>
    </message>
    <message>
        <source>YOU MADE %1, YOUR GRADE IS:</source>
        <translation>DOĞRU CEVAPLARIN: %1, NOTUN:</translation>
    </message>
</context>
<context>
    <name>ClassReport</name>
    <message>
        <source>the data folder %1 cannot be read</source>
        <translation>veri klasörü %1 okunamıyor</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 okunamıyor (%2)</translation>
    </message>
</context>
<context>
    <name>Drill</name>
    <message>
        <source>Scored %1 over %2</source>
        <translation>Puan: %1 / %2</translation>
    </message>
    <message>
        <source>%1 OF %2</source>
        <extracomment>The progress line of the drill: question 3 OF 20.</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Please enter the total number of questions that you want to do, from 1 to 50.</source>
        <translation>Kaç işlem yapmak istersin? 1 ile 50 arasında bir sayı yaz.</translation>
    </message>
    <message>
        <source>Please enter the upper bound number, from -999 to 999.</source>
        <translation>En büyük sayıyı yaz: -999 ile 999 arasında.</translation>
    </message>
    <message>
        <source>Please enter the lower bound number, from -999 to 999 and must be smaller than %1.</source>
        <translation>En küçük sayıyı yaz: -999 ile 999 arasında. Bu sayı %1 sayısından küçük olmalı.</translation>
    </message>
</context>
<context>
    <name>Figures</name>
    <message>
        <source>%1%</source>
        <extracomment>The percent form of the language: %1 is a whole number (&quot;33%&quot;, &quot;33 %&quot;).</extracomment>
        <translation>%%1</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The help file zef1.HLP was left alone (%1).</source>
        <translation>Yardım dosyası zef1.HLP olduğu gibi bırakıldı (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is a symbolic link, which the program does not follow</source>
        <translation>veri klasöründeki “%1” bir sembolik bağlantı; program sembolik bağlantıları izlemez</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is a folder, not a file</source>
        <translation>veri klasöründeki “%1” bir dosya değil, bir klasör</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is not an ordinary file</source>
        <translation>veri klasöründeki “%1” sıradan bir dosya değil</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disk dolu</translation>
    </message>
    <message>
        <source>this account has used all the room it may have on the disk</source>
        <translation>bu hesap diskte kullanabileceği alanın tamamını kullandı</translation>
    </message>
    <message>
        <source>the data folder is on a read-only disk</source>
        <translation>veri klasörü salt okunur bir diskte</translation>
    </message>
    <message>
        <source>this account may not write in the data folder</source>
        <translation>bu hesabın veri klasörüne yazma izni yok</translation>
    </message>
    <message>
        <source>this account may not read it</source>
        <translation>bu hesabın onu okuma izni yok</translation>
    </message>
    <message>
        <source>the disk failed while writing</source>
        <translation>disk yazarken hata verdi</translation>
    </message>
    <message>
        <source>the disk failed while reading</source>
        <translation>disk okurken hata verdi</translation>
    </message>
    <message>
        <source>the file name is too long for the disk</source>
        <translation>dosya adı bu disk için çok uzun</translation>
    </message>
    <message>
        <source>the data folder is missing</source>
        <translation>veri klasörü yok</translation>
    </message>
    <message>
        <source>a file stands where the data folder should be</source>
        <translation>veri klasörünün olması gereken yerde bir dosya var</translation>
    </message>
    <message>
        <source>the system is short of resources</source>
        <translation>sistemin kaynakları yetersiz</translation>
    </message>
    <message>
        <source>the system reported error number %1</source>
        <translation>sistem bir hata bildirdi, hata numarası: %1</translation>
    </message>
    <message>
        <source>the disk has no room for another file</source>
        <translation>diskte yeni bir dosyaya yer kalmadı</translation>
    </message>
    <message>
        <source>a line of it is longer than %1 bytes</source>
        <translation>bir satırı %1 bayttan uzun</translation>
    </message>
    <message>
        <source>it has more than %1 lines</source>
        <translation>satır sayısı %1 sınırını aşıyor</translation>
    </message>
    <message>
        <source>no data folder</source>
        <translation>veri klasörü yok</translation>
    </message>
    <message>
        <source>%1, more than any file of this program holds</source>
        <extracomment>%1: why the file is too large, e.g. &quot;it is larger than 4 MB&quot;.</extracomment>
        <translation>%1; bu programın hiçbir dosyası bu kadar büyük değildir</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>boyutu %1 MB sınırını aşıyor</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>dosya adı yok</translation>
    </message>
    <message>
        <source>another copy of the program kept the data folder busy</source>
        <translation>programın başka bir kopyası veri klasörünü meşgul tuttu</translation>
    </message>
</context>
<context>
    <name>KeptResults</name>
    <message>
        <source>A session kept for later in &quot;%1&quot; could not be read (%2). It was left as it was.</source>
        <translation>“%1” içinde sonraya saklanan bir tur okunamadı (%2). Dosya olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>A session kept for later in &quot;%1&quot; is damaged and was not saved. It could not be put aside (%2).</source>
        <translation>“%1” içinde sonraya saklanan bir tur bozuk ve kaydedilmedi. Bir kenara da konamadı (%2).</translation>
    </message>
    <message>
        <source>A session kept for later in &quot;%1&quot; is damaged and was not saved. It was put aside as &quot;%2&quot;.</source>
        <translation>“%1” içinde sonraya saklanan bir tur bozuk ve kaydedilmedi. “%2” adıyla bir kenara kondu.</translation>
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
        <translation>%1 okunamadı (%2)</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>böyle bir dosya yok</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>bu bir dosya değil</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>çok büyük</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1: a line number, %2: why the line was skipped.</extracomment>
        <translation>satır %1: %2</translation>
    </message>
    <message>
        <source>an empty line, skipped</source>
        <translation>boş satır, atlandı</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not added: %2</source>
        <extracomment>%1: the name, %2: why it cannot be added.</extracomment>
        <translation>“%1” eklenmedi: %2</translation>
    </message>
    <message>
        <source>added &quot;%1&quot;</source>
        <extracomment>%1: the name.</extracomment>
        <translation>“%1” eklendi</translation>
    </message>
    <message>
        <source>the user list could not be saved (%1); nothing was added</source>
        <extracomment>%1: why.</extracomment>
        <translation>öğrenci listesi kaydedilemedi (%1); kimse eklenmedi</translation>
    </message>
    <message>
        <source>the user list could not be read (%1); nothing was changed</source>
        <extracomment>%1: why.</extracomment>
        <translation>öğrenci listesi okunamadı (%1); hiçbir şey değiştirilmedi</translation>
    </message>
    <message>
        <source>the user list would grow past what the program reads (%1 pupils); nothing was added</source>
        <extracomment>%1: the most pupils a list can hold.</extracomment>
        <translation>öğrenci listesi programın okuyabileceğinden uzun olurdu (en çok %1 öğrenci); kimse eklenmedi</translation>
    </message>
    <message>
        <source>the file holds no names</source>
        <translation>dosyada hiç ad yok</translation>
    </message>
    <message>
        <source>the data folder could not be locked (%1); nothing was changed</source>
        <extracomment>%1: why.</extracomment>
        <translation>veri klasörü kilitlenemedi (%1); hiçbir şey değiştirilmedi</translation>
    </message>
    <message>
        <source>there is no pupil called &quot;%1&quot; in the data folder</source>
        <extracomment>%1: the name.</extracomment>
        <translation>veri klasöründe “%1” adlı bir öğrenci yok</translation>
    </message>
    <message>
        <source>more than one pupil is called &quot;%1&quot;; the user list cannot tell them apart</source>
        <extracomment>%1: the name.</extracomment>
        <translation>birden fazla öğrencinin adı “%1”; öğrenci listesi onları ayırt edemiyor</translation>
    </message>
    <message>
        <source>the user list names the files of &quot;%1&quot; in a way that cannot be used safely</source>
        <extracomment>%1: the name.</extracomment>
        <translation>öğrenci listesi “%1” adlı öğrencinin dosyalarını güvenle kullanılamayacak biçimde adlandırıyor</translation>
    </message>
    <message>
        <source>%1 could not be changed (%2); the pupil is not wholly forgotten: run the command again</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>%1 değiştirilemedi (%2); öğrenci tamamen silinmedi: komutu yeniden çalıştırın</translation>
    </message>
    <message>
        <source>forgot &quot;%1&quot; and every file of the pupil&apos;s</source>
        <extracomment>%1: the name.</extracomment>
        <translation>“%1” ve öğrencinin bütün dosyaları silindi</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); nothing was written</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>%1 okunamadı (%2); hiçbir şey yazılmadı</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <extracomment>%1: the record&apos;s file, %2: why.</extracomment>
        <translation>%1 yazılamadı (%2)</translation>
    </message>
    <message>
        <source>wrote the record of &quot;%1&quot; to %2</source>
        <extracomment>%1: the name, %2: the record&apos;s file.</extracomment>
        <translation>“%1” adlı öğrencinin kaydı şuraya yazıldı: %2</translation>
    </message>
    <message>
        <source>there is already a pupil called &quot;%1&quot; in the data folder; give another name with --as NAME</source>
        <extracomment>%1: the name.</extracomment>
        <translation>veri klasöründe “%1” adlı bir öğrenci zaten var; --as NAME ile başka bir ad verin</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the name of a pupil: %2</source>
        <extracomment>%1: the name, %2: why.</extracomment>
        <translation>“%1” bir öğrencinin adı olamaz: %2</translation>
    </message>
    <message>
        <source>%1 could not be written (%2); nothing was imported</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>%1 yazılamadı (%2); hiçbir şey içe aktarılmadı</translation>
    </message>
    <message>
        <source>imported &quot;%1&quot;</source>
        <extracomment>%1: the name.</extracomment>
        <translation>“%1” içe aktarıldı</translation>
    </message>
    <message>
        <source>the file is not a pupil&apos;s record of this program</source>
        <translation>dosya bu programın bir öğrenci kaydı değil</translation>
    </message>
    <message>
        <source>a part of it is too large to be the program&apos;s</source>
        <translation>bir bölümü bu programdan gelemeyecek kadar büyük</translation>
    </message>
    <message>
        <source>it ends before its last part</source>
        <translation>son bölümünden önce bitiyor</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Evet</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Hayır</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 could not be read (%2); its settings are not used.</source>
        <extracomment>%1: a settings file, %2: why.</extracomment>
        <translation>%1 okunamadı (%2); içindeki ayarlar kullanılmıyor.</translation>
    </message>
    <message>
        <source>%1 is not a settings file the program can read; its settings are not used.</source>
        <extracomment>%1: a settings file.</extracomment>
        <translation>%1 programın okuyabileceği bir ayar dosyası değil; içindeki ayarlar kullanılmıyor.</translation>
    </message>
    <message>
        <source>%1: there is no setting called &quot;%2&quot;; it is ignored.</source>
        <extracomment>%1: a settings file, %2: the name of a setting as written there.</extracomment>
        <translation>%1: “%2” adlı bir ayar yok; dikkate alınmıyor.</translation>
    </message>
    <message>
        <source>%1: %2 cannot be &quot;%3&quot; (it takes %4); this value is ignored.</source>
        <extracomment>%1: a settings file or an environment variable, %2: the setting, %3: its value, %4: what it takes.</extracomment>
        <translation>%1: %2 “%3” olamaz (alabileceği değerler: %4); bu değer dikkate alınmıyor.</translation>
    </message>
    <message>
        <source>%1: Locked is read from the system&apos;s settings file only; it is ignored here.</source>
        <extracomment>%1: the user&apos;s settings file.</extracomment>
        <translation>%1: Locked yalnızca sistemin ayar dosyasından okunur; burada dikkate alınmıyor.</translation>
    </message>
    <message>
        <source>%1: %2 is locked by %3; this value is ignored.</source>
        <extracomment>%1: a settings file or an environment variable, %2: the setting, %3: the system&apos;s settings file.</extracomment>
        <translation>%1: %2 ayarı %3 tarafından kilitlendi; bu değer dikkate alınmıyor.</translation>
    </message>
    <message>
        <source>%1: ScanPickKey and ScanStepKey cannot be the same key; both keep their defaults.</source>
        <extracomment>%1: a settings file.</extracomment>
        <translation>%1: ScanPickKey ve ScanStepKey aynı tuş olamaz; ikisi de varsayılan değerinde kalıyor.</translation>
    </message>
    <message>
        <source>it is too large to be a settings file</source>
        <translation>bir ayar dosyası olamayacak kadar büyük</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>bu bir dosya değil</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>izin verilmedi</translation>
    </message>
    <message>
        <source>a folder&apos;s full path</source>
        <translation>bir klasörün tam yolu</translation>
    </message>
    <message>
        <source>locale, western or arabic-indic</source>
        <translation>locale, western ya da arabic-indic</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>on ya da off</translation>
    </message>
    <message>
        <source>off, one or two</source>
        <translation>off, one ya da two</translation>
    </message>
    <message>
        <source>a number of seconds from 0.5 to 5</source>
        <translation>0.5 ile 5 arasında bir saniye değeri</translation>
    </message>
    <message>
        <source>a key such as Space, Return, A or F5</source>
        <translation>Space, Return, A ya da F5 gibi bir tuş</translation>
    </message>
    <message>
        <source>1, 1.25, 1.5 or 2</source>
        <translation>1, 1.25, 1.5 ya da 2</translation>
    </message>
    <message>
        <source>1, 1.5, 2 or 3</source>
        <translation>1, 1.5, 2 ya da 3</translation>
    </message>
    <message>
        <source>names of settings, separated by commas</source>
        <translation>virgülle ayrılmış ayar adları</translation>
    </message>
    <message>
        <source>default</source>
        <extracomment>How --settings names where a value came from.</extracomment>
        <translation>varsayılan</translation>
    </message>
    <message>
        <source>system file %1</source>
        <extracomment>%1: the file.</extracomment>
        <translation>sistem dosyası %1</translation>
    </message>
    <message>
        <source>user file %1</source>
        <extracomment>%1: the file.</extracomment>
        <translation>kullanıcı dosyası %1</translation>
    </message>
    <message>
        <source>environment %1</source>
        <extracomment>%1: the variable.</extracomment>
        <translation>ortam değişkeni %1</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>kilitli</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Do you want to turn the sound on?</source>
        <translation>Ses açılsın mı?</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>plus</source>
        <translation>artı</translation>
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
        <translation>%1 eşittir %2</translation>
    </message>
    <message>
        <source>right</source>
        <translation>doğru</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>yanlış</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>cevap</translation>
    </message>
    <message>
        <source>Welcome to %1</source>
        <translation>%1 programına hoş geldin</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Öğrenciler</translation>
    </message>
    <message>
        <source>Current pupil</source>
        <translation>Oynayan öğrenci</translation>
    </message>
    <message>
        <source>Current pupil: %1</source>
        <translation>Oynayan öğrenci: %1</translation>
    </message>
    <message>
        <source>Press to show the list of pupils</source>
        <translation>Öğrenci listesini görmek için bas</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Konular</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Yardım konusu</translation>
    </message>
</context>
<context>
    <name>SumsTable</name>
    <message>
        <source>new, not asked yet</source>
        <translation>yeni, henüz sorulmadı</translation>
    </message>
    <message>
        <source>new, asked once</source>
        <translation>yeni, bir kez soruldu</translation>
    </message>
    <message>
        <source>new, asked twice</source>
        <translation>yeni, iki kez soruldu</translation>
    </message>
    <message>
        <source>practise, %1 of the last %2 wrong</source>
        <extracomment>A sum&apos;s state for a screen reader: &quot;practise, 2 of the last 3 wrong&quot;.</extracomment>
        <translation>çalış, son %2 denemenin %1 tanesi yanlış</translation>
    </message>
    <message>
        <source>known, the last 3 right</source>
        <translation>biliyorsun, son 3 deneme doğru</translation>
    </message>
    <message>
        <source>fluent, the last 3 right and quick</source>
        <translation>ustasın, son 3 deneme doğru ve hızlı</translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>A sum not asked often enough yet to say.</extracomment>
        <translation>yeni</translation>
    </message>
    <message>
        <source>practise</source>
        <extracomment>A sum the pupil still gets wrong: to practise.</extracomment>
        <translation>çalış</translation>
    </message>
    <message>
        <source>known</source>
        <translation>biliyorsun</translation>
    </message>
    <message>
        <source>fluent</source>
        <extracomment>Known and answered quickly.</extracomment>
        <translation>ustasın</translation>
    </message>
    <message>
        <source>no carry</source>
        <translation>elde yok</translation>
    </message>
    <message>
        <source>a carry into the tens</source>
        <translation>onlar basamağına elde</translation>
    </message>
    <message>
        <source>a carry into the hundreds</source>
        <translation>yüzler basamağına elde</translation>
    </message>
    <message>
        <source>two carries</source>
        <translation>iki elde</translation>
    </message>
    <message>
        <source>a number below zero</source>
        <translation>sıfırdan küçük bir sayı</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <extracomment>A sum for a screen reader: &quot;7 plus 8&quot;.</extracomment>
        <translation>%1 artı %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A cell of the table for a screen reader: &quot;7 plus 8: practise, 2 of the last 3 wrong&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>You know %1 of %2 sums.</source>
        <translation>%2 işlemin %1 tanesini biliyorsun.</translation>
    </message>
    <message>
        <source>You know %1 of %2 kinds of sum.</source>
        <translation>%2 işlem türünün %1 tanesini biliyorsun.</translation>
    </message>
    <message>
        <source>Practise: %1.</source>
        <translation>Çalış: %1.</translation>
    </message>
    <message>
        <source>Play a session and the table fills in.</source>
        <translation>Bir tur oyna, tablo dolmaya başlasın.</translation>
    </message>
    <message>
        <source>off by a little: %1 of %2 wrong choices</source>
        <extracomment>Kinds of wrong choice: &quot;off by one or two: 7 of 9 wrong choices&quot;.</extracomment>
        <translation>az farkla: %2 yanlış cevabın %1 tanesi</translation>
    </message>
    <message>
        <source>forgets the carry: %1 of %2 wrong choices</source>
        <translation>eldeyi unutma: %2 yanlış cevabın %1 tanesi</translation>
    </message>
    <message>
        <source>adds a carry too many: %1 of %2 wrong choices</source>
        <translation>fazladan elde: %2 yanlış cevabın %1 tanesi</translation>
    </message>
    <message>
        <source>a hundred off: %1 of %2 wrong choices</source>
        <translation>yüz fark: %2 yanlış cevabın %1 tanesi</translation>
    </message>
</context>
<context>
    <name>TopThree</name>
    <message>
        <source>The top-three file could not be saved: %1</source>
        <translation>En iyi üçler dosyası kaydedilemedi: %1</translation>
    </message>
    <message>
        <source>The top three of level %1 could not be read (%2). It was left as it was.</source>
        <translation>Seviye %1 için en iyi üçler okunamadı (%2). Dosya olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>TOP THREE USERS LEVEL #%1</source>
        <translation>EN İYİ ÜÇ, SEVİYE %1</translation>
    </message>
    <message>
        <source>%1, %2%, %3 second(s), DATE: %4</source>
        <extracomment>A row of the top three on the start form: name, percent, seconds, date.</extracomment>
        <translation>%1, %%2, %3 saniye, TARİH: %4</translation>
    </message>
</context>
<context>
    <name>Users</name>
    <message>
        <source> Are you a new user? If so, please enter your full name.</source>
        <translation> Buraya ilk kez mi geliyorsun? Öyleyse adını ve soyadını yaz.</translation>
    </message>
    <message>
        <source>Is the name on the name bar and the one that highlighted on the users list the same and you want to delete this user?</source>
        <translation>Ad çubuğundaki ad, listede seçili olan adla aynı mı? Bu adı silmek istiyor musun?</translation>
    </message>
    <message>
        <source>The name is displaying on name bar must be the same with the one is highlighted from users list!</source>
        <translation>Ad çubuğundaki ad, listede seçili olan adla aynı olmalı!</translation>
    </message>
    <message>
        <source>A name cannot contain a comma. Please enter the name again.</source>
        <translation>Bir adda virgül olamaz. Adı yeniden yaz.</translation>
    </message>
    <message>
        <source>A name cannot contain a line break, a tab or another control character. Please enter the name again.</source>
        <translation>Bir adda satır sonu, sekme ya da başka bir denetim karakteri olamaz. Adı yeniden yaz.</translation>
    </message>
    <message>
        <source>A name cannot begin with a double quote (&quot;). Please enter the name again.</source>
        <translation>Bir ad çift tırnakla (&quot;) başlayamaz. Adı yeniden yaz.</translation>
    </message>
    <message>
        <source>A name cannot be longer than %1 characters. Please enter the name again.</source>
        <translation>Bir ad en çok %1 karakter olabilir. Adı yeniden yaz.</translation>
    </message>
    <message>
        <source>A name cannot be made of blanks only. Please enter the name again.</source>
        <translation>Bir ad yalnızca boşluklardan oluşamaz. Adı yeniden yaz.</translation>
    </message>
    <message>
        <source>There is already a user called &quot;%1&quot;. Please enter a different name, for example with your surname.</source>
        <translation>“%1” adında biri zaten var. Başka bir ad yaz, örneğin soyadınla birlikte.</translation>
    </message>
    <message>
        <source>The user list names the history files of &quot;%1&quot; in a way that cannot be used safely, so this user&apos;s progress is not read, saved or deleted. Adding the user again gives new, safe history files.</source>
        <translation>Öğrenci listesi “%1” için geçmiş dosyalarını güvenle kullanılamayacak biçimde adlandırıyor; bu yüzden bu sonuçlar ne okunuyor ne kaydediliyor ne de siliniyor. Bu adı yeniden eklersen yeni ve güvenli geçmiş dosyaları oluşur.</translation>
    </message>
    <message>
        <source>No user is chosen, so this session is not kept in a history file.</source>
        <translation>Hiç ad seçilmedi; bu yüzden bu tur kaydedilmiyor.</translation>
    </message>
    <message>
        <source>The user list could not be saved (%1). It was left as it was.</source>
        <translation>Öğrenci listesi kaydedilemedi (%1). Liste olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>The user list could not be read (%1). It was left as it was.</source>
        <translation>Öğrenci listesi okunamadı (%1). Liste olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>The history file of &quot;%1&quot; could not be saved (%2). It was left as it was.</source>
        <translation>“%1” için geçmiş dosyası kaydedilemedi (%2). Dosya olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>The history file of &quot;%1&quot; could not be read (%2). It was left as it was.</source>
        <translation>“%1” için geçmiş dosyası okunamadı (%2). Dosya olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>The session of &quot;%1&quot; could not be saved yet (%2). It is kept and will be saved later.</source>
        <translation>“%1” için bu tur henüz kaydedilemedi (%2). Tur saklandı, daha sonra kaydedilecek.</translation>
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
        <translation>Kullanım: zefro1 [--help | --version | --settings | --report [--csv] [DIR...]
                 | --add-pupils FILE | --forget NAME | --export-pupil NAME FILE
                 | --import-pupil FILE [--as NAME]]
ZEFRO #1, çocuklar için toplama alıştırması. Argümansız alıştırmayı başlatır.

  --report        sınıf raporu: veri klasöründeki her öğrenci, seviye seviye,
                  kendi penceresinde (sıralama, filtre, yazdırma, dışa aktarma)
  --report --csv  aynı rapor, pencere açmadan standart çıktıya CSV olarak;
                  birden fazla DIR klasörüyle (her sınıf için bir) önce sınıf
  --report --csv --sums  sınıfın işlem tablosu CSV olarak: her öğrenci, seviye
                  ve işlem (ya da işlem türü) için bir satır, tek bir klasörden
  --settings      her ayar, değeri ve nereden geldiği
  --add-pupils FILE  FILE içindeki adları ekler (satır satır ya da name sütunu)
  --forget NAME   NAME adlı öğrenciyi, bütün dosyalarını ve en iyi üçlerdeki
                  satırlarını veri klasöründen siler
  --export-pupil NAME FILE  NAME adlı öğrencinin kaydını FILE dosyasına yazar
  --import-pupil FILE [--as NAME]  FILE içindeki öğrenciyi veri klasörüne ekler

Dosyaları (öğrenciler, geçmişleri, her seviyenin en iyi üçü, yardım dosyası)
veri klasöründedir: tanımlıysa $ZEFRO_DATA_DIR, yoksa ayarlardaki DataFolder,
o da yoksa ~/.local/share/zef1/. Medya dosyası m1.mdi önce $ZEFRO_MEDIA_DIR,
sonra MediaFolder, sonra veri klasöründe aranır. Ayarlar önce
/etc/xdg/zefro1/zefro1.conf ($XDG_CONFIG_DIRS), sonra
~/.config/zefro1/zefro1.conf ($XDG_CONFIG_HOME) dosyasından okunur; sistemin
dosyası anahtarları kilitleyebilir. Birden fazla öğrenci ya da bilgisayar ortak
bir klasörü DataFolder ya da ZEFRO_DATA_DIR ile kullanabilir.
</translation>
    </message>
    <message>
        <source>zefro1: another copy of the program is saving in the data folder; waiting for it (at most %1 s)
</source>
        <translation>zefro1: programın başka bir kopyası veri klasörüne kaydediyor; bitmesi bekleniyor (en çok %1 saniye)
</translation>
    </message>
</context>
<context>
    <name>zefro::AboutBox</name>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
</context>
<context>
    <name>zefro::CertificateForm</name>
    <message>
        <source>NEXT</source>
        <translation>DEVAM</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>YAZDIR</translation>
    </message>
    <message>
        <source>YOU MADE 00.00%, YOUR GRADE IS :</source>
        <translation>DOĞRU CEVAPLARIN: %00,00, NOTUN:</translation>
    </message>
    <message>
        <source>YOUR NAME WILL BE HERE</source>
        <translation>ADIN BURADA YAZACAK</translation>
    </message>
</context>
<context>
    <name>zefro::DrillForm</name>
    <message>
        <source>NEXT QUESTION</source>
        <translation>SONRAKİ İŞLEM</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>SÜRE</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Seviyeler</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>S&amp;es</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>İçindekiler</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Çıkış</translation>
    </message>
</context>
<context>
    <name>zefro::GraphForm</name>
    <message>
        <source>END</source>
        <translation>BİTİR</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>YAZDIR</translation>
    </message>
</context>
<context>
    <name>zefro::HelpWindow</name>
    <message>
        <source>The program itself goes on as usual. A teacher or parent can put the help file back.</source>
        <translation>Program her zamanki gibi çalışmaya devam ediyor. Bir öğretmen ya da veli yardım dosyasını geri koyabilir.</translation>
    </message>
    <message>
        <source>◀  Back</source>
        <translation>◀  Geri</translation>
    </message>
    <message>
        <source>Back to the page before (Alt+Left)</source>
        <translation>Önceki sayfaya dön (Alt+Sol)</translation>
    </message>
    <message>
        <source>Forward  ▶</source>
        <translation>İleri  ▶</translation>
    </message>
    <message>
        <source>Forward again (Alt+Right)</source>
        <translation>Yeniden ileri git (Alt+Sağ)</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The help window&apos;s button that shows the list of topics.</extracomment>
        <translation>İçindekiler</translation>
    </message>
    <message>
        <source>The list of all topics (F1)</source>
        <translation>Bütün konuların listesi (F1)</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the help where it is shown inside a form, without a title bar of its own.</extracomment>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Close the help (Esc)</source>
        <translation>Yardımı kapat (Esc)</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>%1 Yardım</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>Yardım kullanılamıyor</translation>
    </message>
    <message>
        <source>No help file was named, so there is no help to show.</source>
        <translation>Hiçbir yardım dosyası belirtilmedi; bu yüzden gösterilecek yardım yok.</translation>
    </message>
    <message>
        <source>No topic is indexed under “%1” in this help file; here is its first page.</source>
        <translation>Bu yardım dosyasında “%1” için bir konu yok; işte ilk sayfası.</translation>
    </message>
    <message>
        <source>The help file “%1” could not be opened.</source>
        <translation>“%1” yardım dosyası açılamadı.</translation>
    </message>
    <message>
        <source>The help file “%1” could not be read.</source>
        <translation>“%1” yardım dosyası okunamadı.</translation>
    </message>
    <message>
        <source>The help file “%1” is empty.</source>
        <translation>“%1” yardım dosyası boş.</translation>
    </message>
    <message>
        <source>The help file “%1” is not a help document that this window can show. It should be an HTML file.</source>
        <translation>“%1” yardım dosyası bu pencerenin gösterebileceği bir yardım belgesi değil. Bir HTML dosyası olmalı.</translation>
    </message>
</context>
<context>
    <name>zefro::Program</name>
    <message>
        <source>WARNING !

All your previous work for level %1 will not be recorded for the final score and the elapse time will be reseted.</source>
        <translation>DİKKAT!

Seviye %1 için bu turda yaptıkların kaydedilmeyecek ve süre sıfırdan başlayacak.</translation>
    </message>
    <message>
        <source>A drill in sums for children at school and at home.</source>
        <translation>Okulda ve evde çocuklar için toplama alıştırmaları.</translation>
    </message>
    <message>
        <source>Pupils&apos; records are kept in
%1</source>
        <translation>Öğrenci kayıtları şurada saklanıyor:
%1</translation>
    </message>
    <message>
        <source>Are sure that you want to QUIT?</source>
        <translation>Gerçekten ÇIKMAK istiyor musun?</translation>
    </message>
    <message>
        <source>You have no sums to practise yet, so this round asks sums from the whole level.</source>
        <translation>Henüz çalışacağın işlem yok; bu yüzden bu turda bütün seviyeden işlemler sorulacak.</translation>
    </message>
    <message>
        <source>Do you want to run another session?</source>
        <translation>Bir tur daha oynamak ister misin?</translation>
    </message>
    <message>
        <source>The answer record &quot;%1&quot; is not one of this program&apos;s files, so it was left as it is.</source>
        <translation>“%1” cevap kaydı bu programın dosyalarından biri değil; bu yüzden olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The table of sums&apos; heading: the pupil, then the level&apos;s menu caption.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No pupil</source>
        <translation>Öğrenci yok</translation>
    </message>
    <message>
        <source>The record of sums in &quot;%1&quot; could not be read (%2). The table shows every sum as new.</source>
        <translation>“%1” içindeki işlem kaydı okunamadı (%2). Tablo her işlemi yeni olarak gösteriyor.</translation>
    </message>
    <message>
        <source>it is not one of the program&apos;s files</source>
        <translation>programın dosyalarından biri değil</translation>
    </message>
    <message>
        <source>%1  The period from %2 to %3</source>
        <translation>%1  %2 ile %3 arası</translation>
    </message>
    <message>
        <source>Yor highest score is %1 % with an average time of %2 second(s). LEVEL %3</source>
        <translation>En iyi sonucun: %%1 doğru, ortalama %2 saniye. SEVİYE %3</translation>
    </message>
    <message>
        <source>No pupil is chosen: add one with the User menu</source>
        <translation>Öğrenci seçilmedi: Öğrenci menüsünden bir öğrenci ekle</translation>
    </message>
    <message>
        <source>  No sessions could be read</source>
        <translation>  Hiçbir tur okunamadı</translation>
    </message>
</context>
<context>
    <name>zefro::QtGraph</name>
    <message>
        <source>Set %1</source>
        <translation>Dizi %1</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Yüzde</translation>
    </message>
    <message>
        <source>Seconds per question</source>
        <translation>İşlem başına saniye</translation>
    </message>
    <message>
        <source>Session</source>
        <extracomment>The bottom axis of the progress graph: the sessions one after another.</extracomment>
        <translation>Tur</translation>
    </message>
</context>
<context>
    <name>zefro::StartForm</name>
    <message>
        <source>&amp;1 Problems with 1-digit numbers</source>
        <translation>&amp;1 1 basamaklı sayılarla işlemler</translation>
    </message>
    <message>
        <source>&amp;2 Problems with 2-digit numbers</source>
        <translation>&amp;2 2 basamaklı sayılarla işlemler</translation>
    </message>
    <message>
        <source>&amp;3 Problems with 3-digit numbers</source>
        <translation>&amp;3 3 basamaklı sayılarla işlemler</translation>
    </message>
    <message>
        <source>&amp;4 Between 2 Selected Numbers</source>
        <translation>&amp;4 Seçtiğin 2 sayı arasında</translation>
    </message>
    <message>
        <source>THE TOP THREE USERS</source>
        <translation>EN İYİ ÜÇ</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Seviyeler</translation>
    </message>
    <message>
        <source>&amp;Practise my sums</source>
        <extracomment>At the end of the Levels menu: starts a round that asks more of the sums the pupil still gets wrong, at the level chosen.</extracomment>
        <translation>&amp;Kendi işlemlerimi çalış</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>S&amp;es</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Başla</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;İçindekiler</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation>&amp;Grafik</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <extracomment>The menu of the pupils: a new pupil, another pupil, the list.</extracomment>
        <translation>&amp;Öğrenci</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>&amp;Table of sums</source>
        <extracomment>The pupil&apos;s table of sums: which sums are known and which to practise.</extracomment>
        <translation>İşlem &amp;tablosu</translation>
    </message>
</context>
<context>
    <name>zefro::SumsTableForm</name>
    <message>
        <source>PRINT</source>
        <extracomment>The table of sums&apos; buttons.</extracomment>
        <translation>YAZDIR</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>KAPAT</translation>
    </message>
</context>
<context>
    <name>zefro::report::ClassSumsWindow</name>
    <message>
        <source>%1 of %2 known</source>
        <extracomment>Known sums out of those asked, then the three to practise: &quot;12 of 30: 7 + 8, 6 + 9&quot;.</extracomment>
        <translation>%2 işlemin %1 tanesi biliniyor</translation>
    </message>
    <message>
        <source>%1; practise %2</source>
        <translation>%1; çalışılacak: %2</translation>
    </message>
    <message>
        <source>%1 - The class&apos;s sums</source>
        <translation>%1 - Sınıfın işlemleri</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Öğrenci</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Seviye 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Seviye 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>Seviye 3</translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation>Seviye 4</translation>
    </message>
    <message>
        <source>Sums known and to practise, per pupil and level</source>
        <translation>Öğrenci ve seviyeye göre bilinen ve çalışılacak işlemler</translation>
    </message>
    <message>
        <source>Level 1: how many pupils still practise each sum (row: upper number, column: lower number)</source>
        <translation>Seviye 1: her işlemi kaç öğrenci hâlâ çalışıyor (satır: üstteki sayı, sütun: alttaki sayı)</translation>
    </message>
    <message>
        <source>The class&apos;s level 1 sums</source>
        <translation>Sınıfın seviye 1 işlemleri</translation>
    </message>
    <message>
        <source>%1 plus %2: %3 of %4 pupils practise it</source>
        <extracomment>A cell of the class&apos;s grid for a screen reader: &quot;7 plus 8: 3 of 10 pupils practise it&quot;.</extracomment>
        <translation>%1 artı %2: %4 öğrencinin %3 tanesi bu işlemi çalışıyor</translation>
    </message>
    <message>
        <source>An empty cell: no pupil has been asked that sum yet.</source>
        <translation>Boş hücre: bu işlem henüz hiçbir öğrenciye sorulmadı.</translation>
    </message>
    <message>
        <source>Level %1: %2 wrong choices; off by a little %3, a carry forgotten %4, a carry added %5, a hundred off %6.</source>
        <translation>Seviye %1: %2 yanlış cevap; az farkla %3, eldeyi unutma %4, fazladan elde %5, yüz fark %6.</translation>
    </message>
    <message>
        <source>No wrong choices recorded yet.</source>
        <translation>Henüz kaydedilmiş yanlış cevap yok.</translation>
    </message>
    <message>
        <source>The pupils could not be read: %1.</source>
        <translation>Öğrenciler okunamadı: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of sums could not be read and are left out.</source>
        <translation>
            <numerusform>%n işlem kaydı okunamadı ve dışarıda bırakıldı.</numerusform>
        </translation>
    </message>
    <message>
        <source>The class&apos;s wrong choices</source>
        <translation>Sınıfın yanlış cevapları</translation>
    </message>
</context>
<context>
    <name>zefro::report::ReportWindow</name>
    <message>
        <source>Sessions</source>
        <extracomment>The five columns of each level in the class report.</extracomment>
        <translation>Turlar</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>En iyi</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Last 5</source>
        <translation>Son 5</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Eğilim</translation>
    </message>
    <message>
        <source>Sessions played at this level (the drill keeps the newest 200)</source>
        <translation>Bu seviyede oynanan turlar (program en yeni 200 turu saklar)</translation>
    </message>
    <message>
        <source>The best session: percent of right answers, then the average seconds per sum</source>
        <translation>En iyi tur: doğru cevapların yüzdesi, ardından işlem başına ortalama saniye</translation>
    </message>
    <message>
        <source>The newest session: percent of right answers and its day</source>
        <translation>En yeni tur: doğru cevapların yüzdesi ve tarihi</translation>
    </message>
    <message>
        <source>Average percent of right answers over the last 5 sessions</source>
        <translation>Son 5 turda doğru cevapların ortalama yüzdesi</translation>
    </message>
    <message>
        <source>Percent of right answers in the newest 20 sessions, oldest on the left, from 0 % (bottom) to 100 % (top)</source>
        <translation>En yeni 20 turda doğru cevapların yüzdesi; en eskisi solda, yüzde 0 (alt) ile yüzde 100 (üst) arası</translation>
    </message>
    <message>
        <source>Level 1: one-digit sums</source>
        <translation>Seviye 1: bir basamaklı işlemler</translation>
    </message>
    <message>
        <source>Level 2: two-digit sums</source>
        <translation>Seviye 2: iki basamaklı işlemler</translation>
    </message>
    <message>
        <source>Level 3: three-digit sums</source>
        <translation>Seviye 3: üç basamaklı işlemler</translation>
    </message>
    <message>
        <source>Level 4: sums between two numbers the pupil chooses</source>
        <translation>Seviye 4: öğrencinin seçtiği iki sayı arasında işlemler</translation>
    </message>
    <message>
        <source>%1 (?)</source>
        <extracomment>A stored date that could be day/month or month/day: shown as stored.</extracomment>
        <translation>%1 (?)</translation>
    </message>
    <message numerus="yes">
        <source>%n session(s), file damaged</source>
        <translation>
            <numerusform>%n tur, dosya bozuk</numerusform>
        </translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A history file with nothing in it.</extracomment>
        <translation>boş</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No history file: the pupil has no sessions at this level.</extracomment>
        <translation>yok</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>okunamıyor</translation>
    </message>
    <message>
        <source>bad name</source>
        <translation>geçersiz dosya adı</translation>
    </message>
    <message>
        <source>%1, %2 s</source>
        <extracomment>The best session: its percent, then its average seconds per sum.</extracomment>
        <translation>%1, %2 sn</translation>
    </message>
    <message>
        <source>no session yet</source>
        <translation>henüz tur yok</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of this history file could not be read</source>
        <translation>
            <numerusform>bu geçmiş dosyasının %n satırı okunamadı</numerusform>
        </translation>
    </message>
    <message>
        <source>This date could be read as day/month or as month/day; it is shown as stored.</source>
        <translation>Bu tarih gün/ay ya da ay/gün olarak okunabilir; kaydedildiği gibi gösteriliyor.</translation>
    </message>
    <message>
        <source>The pupil&apos;s class: the name of its data folder</source>
        <translation>Öğrencinin sınıfı: veri klasörünün adı</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Sınıf</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Öğrenci</translation>
    </message>
    <message>
        <source>The day of the pupil&apos;s newest session, any level</source>
        <translation>Öğrencinin en yeni turunun tarihi, bütün seviyelerde</translation>
    </message>
    <message>
        <source>Last session</source>
        <translation>Son tur</translation>
    </message>
    <message>
        <source>Sessions played in the last 7 days, all levels together</source>
        <translation>Son 7 günde oynanan turlar, bütün seviyeler birlikte</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Son 7 gün</translation>
    </message>
    <message>
        <source>Level %1
%2</source>
        <translation>Seviye %1
%2</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Sayfa %1</translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <translation>Yazdırma tarihi: %1</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Klasör: %1</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (devam)</translation>
    </message>
    <message>
        <source>Not played at this level yet: %1</source>
        <translation>Bu seviyede henüz oynamayanlar: %1</translation>
    </message>
    <message>
        <source>No pupil to show.</source>
        <translation>Gösterilecek öğrenci yok.</translation>
    </message>
    <message>
        <source>No pupil shown has played a session yet.</source>
        <translation>Gösterilen öğrencilerin hiçbiri henüz tur oynamadı.</translation>
    </message>
    <message>
        <source>Last session: %1. Sessions in the last 7 days: %2.</source>
        <translation>Son tur: %1. Son 7 gündeki turlar: %2.</translation>
    </message>
    <message>
        <source>Average of the last 5</source>
        <translation>Son 5 turun ortalaması</translation>
    </message>
    <message>
        <source>First counted session</source>
        <translation>Sayılan ilk tur</translation>
    </message>
    <message>
        <source>%1 - Class report</source>
        <translation>%1 - Sınıf raporu</translation>
    </message>
    <message>
        <source>&amp;Add pupils…</source>
        <translation>Öğrenci &amp;ekle…</translation>
    </message>
    <message>
        <source>Adds every name of a class list to the pupils: a text file with one name a line, or a CSV file with a name column</source>
        <translation>Bir sınıf listesindeki her adı öğrencilere ekler: her satırda bir ad olan bir metin dosyası ya da name sütunu olan bir CSV dosyası</translation>
    </message>
    <message>
        <source>For&amp;get pupil…</source>
        <translation>Öğrenciyi &amp;sil…</translation>
    </message>
    <message>
        <source>Removes the chosen pupil and all of the pupil&apos;s files from the folder, after asking</source>
        <translation>Seçilen öğrenciyi ve bütün dosyalarını, sorduktan sonra klasörden siler</translation>
    </message>
    <message>
        <source>&amp;Filter by name:</source>
        <translation>Ada göre &amp;filtrele:</translation>
    </message>
    <message>
        <source>&amp;Only sessions from</source>
        <translation>&amp;Tarih aralığı:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>–</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>CSV olarak &amp;dışa aktar…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Yazdır…</translation>
    </message>
    <message>
        <source>Print p&amp;upil…</source>
        <translation>Öğrenciyi ya&amp;zdır…</translation>
    </message>
    <message>
        <source>&amp;Sums…</source>
        <translation>İş&amp;lemler…</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>Ye&amp;nile</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Sınıf raporu</translation>
    </message>
    <message>
        <source>Best: percent of right answers and average seconds per sum. Last 5: the average of the last 5 sessions. Trend: the newest 20 sessions, 0 to 100 %.</source>
        <translation>En iyi: doğru cevapların yüzdesi ve işlem başına ortalama saniye. Son 5: son 5 turun ortalaması. Eğilim: en yeni 20 tur, yüzde 0 ile yüzde 100 arası.</translation>
    </message>
    <message>
        <source>Add pupils from a class list</source>
        <translation>Bir sınıf listesinden öğrenci ekle</translation>
    </message>
    <message>
        <source>Class lists (*.txt *.csv);;All files (*)</source>
        <translation>Sınıf listeleri (*.txt *.csv);;Bütün dosyalar (*)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A class&apos;s name and why its folder could not be read.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The class report could not be read: %1.</source>
        <translation>Sınıf raporu okunamadı: %1.</translation>
    </message>
    <message>
        <source>Folders: %1</source>
        <translation>Klasörler: %1</translation>
    </message>
    <message>
        <source>None of these folders holds a pupil yet: no one has played there, or they are not the folders the drill uses.</source>
        <translation>Bu klasörlerin hiçbirinde henüz öğrenci yok: orada kimse oynamadı ya da bunlar programın kullandığı klasörler değil.</translation>
    </message>
    <message>
        <source>This folder holds no pupil yet: no one has played here, or it is not the folder the drill uses.</source>
        <translation>Bu klasörde henüz öğrenci yok: burada kimse oynamadı ya da bu, programın kullandığı klasör değil.</translation>
    </message>
    <message>
        <source>No pupil&apos;s name matches the filter.</source>
        <translation>Filtreye uyan öğrenci adı yok.</translation>
    </message>
    <message>
        <source>Sessions from %1 to %2</source>
        <translation>%1 ile %2 arası turlar</translation>
    </message>
    <message>
        <source>Names with &quot;%1&quot;</source>
        <translation>İçinde “%1” geçen adlar</translation>
    </message>
    <message>
        <source>Sorted by %1, lowest first</source>
        <translation>Sıralama: %1, küçükten büyüğe</translation>
    </message>
    <message>
        <source>Sorted by %1, highest first</source>
        <translation>Sıralama: %1, büyükten küçüğe</translation>
    </message>
    <message>
        <source>The report could not be saved as %1: %2.</source>
        <translation>Rapor %1 olarak kaydedilemedi: %2.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A pupil&apos;s name and class on the printed report of several classes.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Rapor yazdırılamadı.</translation>
    </message>
    <message>
        <source>Choose a pupil in the table first.</source>
        <translation>Önce tablodan bir öğrenci seçin.</translation>
    </message>
    <message>
        <source>There is no history of %1 at level %2 to show.</source>
        <translation>Seviye %2 için %1 adlı öğrencinin gösterilecek geçmişi yok.</translation>
    </message>
    <message>
        <source>%1 - %2, %3</source>
        <extracomment>The title of a pupil&apos;s graph window: the program, the pupil, the level.</extracomment>
        <translation>%1 - %2, %3</translation>
    </message>
    <message>
        <source>The graph could not be printed.</source>
        <translation>Grafik yazdırılamadı.</translation>
    </message>
    <message>
        <source>Add the pupils to which class? (%1)</source>
        <translation>Öğrenciler hangi sınıfa eklensin? (%1)</translation>
    </message>
    <message>
        <source>There is no class called &quot;%1&quot; in this report.</source>
        <translation>Bu raporda “%1” adlı bir sınıf yok.</translation>
    </message>
    <message numerus="yes">
        <source>%n pupil(s) added.</source>
        <translation>
            <numerusform>%n öğrenci eklendi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>Eklenmeyenler:</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more line(s).</source>
        <translation>
            <numerusform>… ve %n satır daha.</numerusform>
        </translation>
    </message>
    <message>
        <source>Forget %1 of class %2 for good?</source>
        <translation>%2 sınıfındaki %1 kalıcı olarak silinsin mi?</translation>
    </message>
    <message>
        <source>Forget %1 for good?</source>
        <translation>%1 kalıcı olarak silinsin mi?</translation>
    </message>
    <message>
        <source>This removes %1 from the list of pupils and deletes the pupil&apos;s histories and answer records of every level, the pupil&apos;s rows in the top three lists and any result kept for later. It cannot be undone.</source>
        <translation>Böylece %1 adlı öğrenci öğrenci listesinden çıkarılır; öğrencinin bütün seviyelerdeki geçmişleri ve cevap kayıtları, en iyi üçler listelerindeki satırları ve sonraya saklanan sonuçları silinir. Bu geri alınamaz.</translation>
    </message>
</context>
</TS>
