<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Answers</name>
    <message>
        <source>The record of sums in &quot;%1&quot; is not one of the program&apos;s files (%2). It was left as it is, without these answers.</source>
        <translation>「%1」の問題の記録は、このプログラムのファイルではありません（%2）。ファイルはそのままにして、この答えは使いません。</translation>
    </message>
    <message>
        <source>another format</source>
        <translation>別の形式</translation>
    </message>
</context>
<context>
    <name>Certificate</name>
    <message>
        <source>TOTAL TIME ELAPSED : %1</source>
        <translation>かかったじかん：%1</translation>
    </message>
    <message>
        <source>TOTAL NUMBER OF QUESTION : %1</source>
        <translation>もんだいのかず：%1</translation>
    </message>
    <message>
        <source>TODAY&apos;S DATE : %1</source>
        <translation>きょうのひづけ：%1</translation>
    </message>
    <message>
        <source>%1 LEVEL %2</source>
        <extracomment>The certificate&apos;s top line: the program&apos;s title, then the level.</extracomment>
        <translation>%1 レベル %2</translation>
    </message>
    <message>
        <source>%1 LEVEL %2 PRACTICE</source>
        <extracomment>The certificate&apos;s top line after a practice round of the pupil&apos;s own sums: the program&apos;s title, then the level.</extracomment>
        <translation>%1 レベル %2 れんしゅう</translation>
    </message>
    <message>
        <source>PLEASE ENTER YOUR NAME FOR THE CERTIFICATE</source>
        <translation>しょうじょうに のせる なまえを いれてください</translation>
    </message>
    <message>
        <source>ENTER YOUR NAME</source>
        <translation>なまえを いれてください</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>このがめんを いんさつできませんでした。</translation>
    </message>
    <message>
        <source>YOU MADE %1, YOUR GRADE IS:</source>
        <translation>せいかいは %1、せいせきは：</translation>
    </message>
</context>
<context>
    <name>ClassReport</name>
    <message>
        <source>the data folder %1 cannot be read</source>
        <translation>データフォルダー %1 を読めません</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 を読めません（%2）</translation>
    </message>
</context>
<context>
    <name>Drill</name>
    <message>
        <source>Scored %1 over %2</source>
        <translation>せいかい %1 / %2</translation>
    </message>
    <message>
        <source>%1 OF %2</source>
        <extracomment>The progress line of the drill: question 3 OF 20.</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Please enter the total number of questions that you want to do, from 1 to 50.</source>
        <translation>なんもん やりますか？ 1 から 50 までの かずを いれてください。</translation>
    </message>
    <message>
        <source>Please enter the upper bound number, from -999 to 999.</source>
        <translation>いちばん おおきい かずを いれてください（-999 から 999 まで）。</translation>
    </message>
    <message>
        <source>Please enter the lower bound number, from -999 to 999 and must be smaller than %1.</source>
        <translation>いちばん ちいさい かずを いれてください（-999 から 999 まで、%1 より ちいさい かず）。</translation>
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
        <translation>ヘルプファイル zef1.HLP はそのままにしました（%1）。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is a symbolic link, which the program does not follow</source>
        <translation>データフォルダーの「%1」はシンボリックリンクなので、プログラムはたどりません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is a folder, not a file</source>
        <translation>データフォルダーの「%1」はファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is not an ordinary file</source>
        <translation>データフォルダーの「%1」は通常のファイルではありません</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>this account has used all the room it may have on the disk</source>
        <translation>このアカウントは、ディスクで使える容量をすべて使いました</translation>
    </message>
    <message>
        <source>the data folder is on a read-only disk</source>
        <translation>データフォルダーは読み取り専用のディスクにあります</translation>
    </message>
    <message>
        <source>this account may not write in the data folder</source>
        <translation>このアカウントはデータフォルダーに書き込めません</translation>
    </message>
    <message>
        <source>this account may not read it</source>
        <translation>このアカウントには読む権限がありません</translation>
    </message>
    <message>
        <source>the disk failed while writing</source>
        <translation>書き込み中にディスクでエラーが起きました</translation>
    </message>
    <message>
        <source>the disk failed while reading</source>
        <translation>読み込み中にディスクでエラーが起きました</translation>
    </message>
    <message>
        <source>the file name is too long for the disk</source>
        <translation>ファイル名がディスクには長すぎます</translation>
    </message>
    <message>
        <source>the data folder is missing</source>
        <translation>データフォルダーが見つかりません</translation>
    </message>
    <message>
        <source>a file stands where the data folder should be</source>
        <translation>データフォルダーがあるはずの場所にファイルがあります</translation>
    </message>
    <message>
        <source>the system is short of resources</source>
        <translation>システムのリソースが足りません</translation>
    </message>
    <message>
        <source>the system reported error number %1</source>
        <translation>システムがエラー番号 %1 を返しました</translation>
    </message>
    <message>
        <source>the disk has no room for another file</source>
        <translation>ディスクにこれ以上ファイルを作れません</translation>
    </message>
    <message>
        <source>a line of it is longer than %1 bytes</source>
        <translation>%1 バイトより長い行があります</translation>
    </message>
    <message>
        <source>it has more than %1 lines</source>
        <translation>%1 行より多くあります</translation>
    </message>
    <message>
        <source>no data folder</source>
        <translation>データフォルダーがありません</translation>
    </message>
    <message>
        <source>%1, more than any file of this program holds</source>
        <extracomment>%1: why the file is too large, e.g. &quot;it is larger than 4 MB&quot;.</extracomment>
        <translation>%1。このプログラムのどのファイルよりも大きいです</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>%1 MB より大きいです</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>ファイル名がありません</translation>
    </message>
    <message>
        <source>another copy of the program kept the data folder busy</source>
        <translation>プログラムの別のコピーがデータフォルダーを使用中でした</translation>
    </message>
</context>
<context>
    <name>KeptResults</name>
    <message>
        <source>A session kept for later in &quot;%1&quot; could not be read (%2). It was left as it was.</source>
        <translation>「%1」にあとで保存するために取っておいたラウンドを読めませんでした（%2）。ファイルはそのままです。</translation>
    </message>
    <message>
        <source>A session kept for later in &quot;%1&quot; is damaged and was not saved. It could not be put aside (%2).</source>
        <translation>「%1」に取っておいたラウンドがこわれていたので、保存しませんでした。別の場所に移すこともできませんでした（%2）。</translation>
    </message>
    <message>
        <source>A session kept for later in &quot;%1&quot; is damaged and was not saved. It was put aside as &quot;%2&quot;.</source>
        <translation>「%1」に取っておいたラウンドがこわれていたので、保存しませんでした。「%2」として別にしてあります。</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>, </source>
        <extracomment>Between the items of a list in a sentence (&quot;7 + 1, 7 + 2, 7 + 3&quot;): the language&apos;s comma and the space after it, if it takes one.</extracomment>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>Pupils</name>
    <message>
        <source>%1 could not be read (%2)</source>
        <extracomment>%1: a file named on the command line, %2: why.</extracomment>
        <translation>%1 を読めませんでした（%2）</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>そのファイルはありません</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ファイルではありません</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>大きすぎます</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1: a line number, %2: why the line was skipped.</extracomment>
        <translation>%1 行目：%2</translation>
    </message>
    <message>
        <source>an empty line, skipped</source>
        <translation>空の行なので、とばしました</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not added: %2</source>
        <extracomment>%1: the name, %2: why it cannot be added.</extracomment>
        <translation>「%1」は追加しません：%2</translation>
    </message>
    <message>
        <source>added &quot;%1&quot;</source>
        <extracomment>%1: the name.</extracomment>
        <translation>「%1」を追加しました</translation>
    </message>
    <message>
        <source>the user list could not be saved (%1); nothing was added</source>
        <extracomment>%1: why.</extracomment>
        <translation>なまえのリストを保存できませんでした（%1）。何も追加していません</translation>
    </message>
    <message>
        <source>the user list could not be read (%1); nothing was changed</source>
        <extracomment>%1: why.</extracomment>
        <translation>なまえのリストを読めませんでした（%1）。何も変更していません</translation>
    </message>
    <message>
        <source>the user list would grow past what the program reads (%1 pupils); nothing was added</source>
        <extracomment>%1: the most pupils a list can hold.</extracomment>
        <translation>なまえのリストが、プログラムが読める長さ（%1 人）を超えてしまいます。何も追加していません</translation>
    </message>
    <message>
        <source>the file holds no names</source>
        <translation>ファイルに名前がありません</translation>
    </message>
    <message>
        <source>the data folder could not be locked (%1); nothing was changed</source>
        <extracomment>%1: why.</extracomment>
        <translation>データフォルダーをロックできませんでした（%1）。何も変更していません</translation>
    </message>
    <message>
        <source>there is no pupil called &quot;%1&quot; in the data folder</source>
        <extracomment>%1: the name.</extracomment>
        <translation>データフォルダーに「%1」という児童はいません</translation>
    </message>
    <message>
        <source>more than one pupil is called &quot;%1&quot;; the user list cannot tell them apart</source>
        <extracomment>%1: the name.</extracomment>
        <translation>「%1」という児童が複数います。なまえのリストでは区別できません</translation>
    </message>
    <message>
        <source>the user list names the files of &quot;%1&quot; in a way that cannot be used safely</source>
        <extracomment>%1: the name.</extracomment>
        <translation>なまえのリストにある「%1」のファイル名は、安全に使えない形です</translation>
    </message>
    <message>
        <source>%1 could not be changed (%2); the pupil is not wholly forgotten: run the command again</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>%1 を変更できませんでした（%2）。児童はまだ完全には削除されていません。もう一度コマンドを実行してください</translation>
    </message>
    <message>
        <source>forgot &quot;%1&quot; and every file of the pupil&apos;s</source>
        <extracomment>%1: the name.</extracomment>
        <translation>「%1」とその児童のすべてのファイルを削除しました</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); nothing was written</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>%1 を読めませんでした（%2）。何も書き込んでいません</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <extracomment>%1: the record&apos;s file, %2: why.</extracomment>
        <translation>%1 に書き込めませんでした（%2）</translation>
    </message>
    <message>
        <source>wrote the record of &quot;%1&quot; to %2</source>
        <extracomment>%1: the name, %2: the record&apos;s file.</extracomment>
        <translation>「%1」の記録を %2 に書き込みました</translation>
    </message>
    <message>
        <source>there is already a pupil called &quot;%1&quot; in the data folder; give another name with --as NAME</source>
        <extracomment>%1: the name.</extracomment>
        <translation>データフォルダーにはすでに「%1」という児童がいます。--as NAME で別の名前を指定してください</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the name of a pupil: %2</source>
        <extracomment>%1: the name, %2: why.</extracomment>
        <translation>「%1」は児童の名前にできません：%2</translation>
    </message>
    <message>
        <source>%1 could not be written (%2); nothing was imported</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>%1 に書き込めませんでした（%2）。何もインポートしていません</translation>
    </message>
    <message>
        <source>imported &quot;%1&quot;</source>
        <extracomment>%1: the name.</extracomment>
        <translation>「%1」をインポートしました</translation>
    </message>
    <message>
        <source>the file is not a pupil&apos;s record of this program</source>
        <translation>このファイルは、このプログラムの児童の記録ではありません</translation>
    </message>
    <message>
        <source>a part of it is too large to be the program&apos;s</source>
        <translation>一部が大きすぎるため、このプログラムのファイルではありません</translation>
    </message>
    <message>
        <source>it ends before its last part</source>
        <translation>最後の部分より前で終わっています</translation>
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
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 could not be read (%2); its settings are not used.</source>
        <extracomment>%1: a settings file, %2: why.</extracomment>
        <translation>%1 を読めませんでした（%2）。その設定は使いません。</translation>
    </message>
    <message>
        <source>%1 is not a settings file the program can read; its settings are not used.</source>
        <extracomment>%1: a settings file.</extracomment>
        <translation>%1 はプログラムが読める設定ファイルではありません。その設定は使いません。</translation>
    </message>
    <message>
        <source>%1: there is no setting called &quot;%2&quot;; it is ignored.</source>
        <extracomment>%1: a settings file, %2: the name of a setting as written there.</extracomment>
        <translation>%1：「%2」という設定はありません。無視します。</translation>
    </message>
    <message>
        <source>%1: %2 cannot be &quot;%3&quot; (it takes %4); this value is ignored.</source>
        <extracomment>%1: a settings file or an environment variable, %2: the setting, %3: its value, %4: what it takes.</extracomment>
        <translation>%1：%2 は「%3」にできません（指定できるのは %4）。この値は無視します。</translation>
    </message>
    <message>
        <source>%1: Locked is read from the system&apos;s settings file only; it is ignored here.</source>
        <extracomment>%1: the user&apos;s settings file.</extracomment>
        <translation>%1：Locked はシステムの設定ファイルからだけ読みます。ここでは無視します。</translation>
    </message>
    <message>
        <source>%1: %2 is locked by %3; this value is ignored.</source>
        <extracomment>%1: a settings file or an environment variable, %2: the setting, %3: the system&apos;s settings file.</extracomment>
        <translation>%1：%2 は %3 でロックされています。この値は無視します。</translation>
    </message>
    <message>
        <source>%1: ScanPickKey and ScanStepKey cannot be the same key; both keep their defaults.</source>
        <extracomment>%1: a settings file.</extracomment>
        <translation>%1：ScanPickKey と ScanStepKey に同じキーは使えません。どちらも既定値のままにします。</translation>
    </message>
    <message>
        <source>it is too large to be a settings file</source>
        <translation>設定ファイルとしては大きすぎます</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ファイルではありません</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>a folder&apos;s full path</source>
        <translation>フォルダーのフルパス</translation>
    </message>
    <message>
        <source>locale, western or arabic-indic</source>
        <translation>locale、western または arabic-indic</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>on または off</translation>
    </message>
    <message>
        <source>off, one or two</source>
        <translation>off、one または two</translation>
    </message>
    <message>
        <source>a number of seconds from 0.5 to 5</source>
        <translation>0.5 から 5 までの秒数</translation>
    </message>
    <message>
        <source>a key such as Space, Return, A or F5</source>
        <translation>Space、Return、A、F5 などのキー</translation>
    </message>
    <message>
        <source>1, 1.25, 1.5 or 2</source>
        <translation>1、1.25、1.5 または 2</translation>
    </message>
    <message>
        <source>1, 1.5, 2 or 3</source>
        <translation>1、1.5、2 または 3</translation>
    </message>
    <message>
        <source>names of settings, separated by commas</source>
        <translation>設定の名前（コンマ区切り）</translation>
    </message>
    <message>
        <source>default</source>
        <extracomment>How --settings names where a value came from.</extracomment>
        <translation>既定値</translation>
    </message>
    <message>
        <source>system file %1</source>
        <extracomment>%1: the file.</extracomment>
        <translation>システムのファイル %1</translation>
    </message>
    <message>
        <source>user file %1</source>
        <extracomment>%1: the file.</extracomment>
        <translation>ユーザーのファイル %1</translation>
    </message>
    <message>
        <source>environment %1</source>
        <extracomment>%1: the variable.</extracomment>
        <translation>環境変数 %1</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>ロック中</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Do you want to turn the sound on?</source>
        <translation>おとを だしますか？</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>plus</source>
        <translation>たす</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 は %2</translation>
    </message>
    <message>
        <source>right</source>
        <translation>せいかい</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>まちがい</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>こたえ</translation>
    </message>
    <message>
        <source>Welcome to %1</source>
        <translation>%1 へ ようこそ</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>なまえのリスト</translation>
    </message>
    <message>
        <source>Current pupil</source>
        <translation>いま やっている人</translation>
    </message>
    <message>
        <source>Current pupil: %1</source>
        <translation>いま やっている人：%1</translation>
    </message>
    <message>
        <source>Press to show the list of pupils</source>
        <translation>おすと、なまえのリストが でます</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>ページのリスト</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>ヘルプのページ</translation>
    </message>
</context>
<context>
    <name>SumsTable</name>
    <message>
        <source>new, not asked yet</source>
        <translation>あたらしい、まだ でていない</translation>
    </message>
    <message>
        <source>new, asked once</source>
        <translation>あたらしい、1かい でた</translation>
    </message>
    <message>
        <source>new, asked twice</source>
        <translation>あたらしい、2かい でた</translation>
    </message>
    <message>
        <source>practise, %1 of the last %2 wrong</source>
        <extracomment>A sum&apos;s state for a screen reader: &quot;practise, 2 of the last 3 wrong&quot;.</extracomment>
        <translation>れんしゅう、さいごの %2 かいのうち %1 かい まちがい</translation>
    </message>
    <message>
        <source>known, the last 3 right</source>
        <translation>できた、さいごの 3 かい せいかい</translation>
    </message>
    <message>
        <source>fluent, the last 3 right and quick</source>
        <translation>すらすら、さいごの 3 かい せいかいで はやい</translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>A sum not asked often enough yet to say.</extracomment>
        <translation>あたらしい</translation>
    </message>
    <message>
        <source>practise</source>
        <extracomment>A sum the pupil still gets wrong: to practise.</extracomment>
        <translation>れんしゅう</translation>
    </message>
    <message>
        <source>known</source>
        <translation>できた</translation>
    </message>
    <message>
        <source>fluent</source>
        <extracomment>Known and answered quickly.</extracomment>
        <translation>すらすら</translation>
    </message>
    <message>
        <source>no carry</source>
        <translation>くりあがりなし</translation>
    </message>
    <message>
        <source>a carry into the tens</source>
        <translation>十のくらいへの くりあがり</translation>
    </message>
    <message>
        <source>a carry into the hundreds</source>
        <translation>百のくらいへの くりあがり</translation>
    </message>
    <message>
        <source>two carries</source>
        <translation>くりあがりが 2 かい</translation>
    </message>
    <message>
        <source>a number below zero</source>
        <translation>0 より ちいさい かず</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <extracomment>A sum for a screen reader: &quot;7 plus 8&quot;.</extracomment>
        <translation>%1 たす %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A cell of the table for a screen reader: &quot;7 plus 8: practise, 2 of the last 3 wrong&quot;.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>You know %1 of %2 sums.</source>
        <translation>%2 もんのうち %1 もん できます。</translation>
    </message>
    <message>
        <source>You know %1 of %2 kinds of sum.</source>
        <translation>%2 しゅるいのうち %1 しゅるいの もんだいが できます。</translation>
    </message>
    <message>
        <source>Practise: %1.</source>
        <translation>れんしゅう：%1。</translation>
    </message>
    <message>
        <source>Play a session and the table fills in.</source>
        <translation>ラウンドを やると、ひょうが うまっていきます。</translation>
    </message>
    <message>
        <source>off by a little: %1 of %2 wrong choices</source>
        <extracomment>Kinds of wrong choice: &quot;off by one or two: 7 of 9 wrong choices&quot;.</extracomment>
        <translation>すこし ちがう：まちがいの %2 かいのうち %1 かい</translation>
    </message>
    <message>
        <source>forgets the carry: %1 of %2 wrong choices</source>
        <translation>くりあがりを わすれた：まちがいの %2 かいのうち %1 かい</translation>
    </message>
    <message>
        <source>adds a carry too many: %1 of %2 wrong choices</source>
        <translation>くりあがりが おおすぎ：まちがいの %2 かいのうち %1 かい</translation>
    </message>
    <message>
        <source>a hundred off: %1 of %2 wrong choices</source>
        <translation>100 ちがう：まちがいの %2 かいのうち %1 かい</translation>
    </message>
</context>
<context>
    <name>TopThree</name>
    <message>
        <source>The top-three file could not be saved: %1</source>
        <translation>ベスト3のファイルを保存できませんでした：%1</translation>
    </message>
    <message>
        <source>The top three of level %1 could not be read (%2). It was left as it was.</source>
        <translation>レベル %1 のベスト3を読めませんでした（%2）。ファイルはそのままです。</translation>
    </message>
    <message>
        <source>TOP THREE USERS LEVEL #%1</source>
        <translation>ベスト3 レベル %1</translation>
    </message>
    <message>
        <source>%1, %2%, %3 second(s), DATE: %4</source>
        <extracomment>A row of the top three on the start form: name, percent, seconds, date.</extracomment>
        <translation>%1、%2%、%3 びょう、ひづけ：%4</translation>
    </message>
</context>
<context>
    <name>Users</name>
    <message>
        <source> Are you a new user? If so, please enter your full name.</source>
        <translation> はじめてですか？ それなら、みょうじと なまえを いれてください。</translation>
    </message>
    <message>
        <source>Is the name on the name bar and the one that highlighted on the users list the same and you want to delete this user?</source>
        <translation>なまえのバーの なまえと、リストで えらんだ なまえは おなじですか？ この なまえを けしますか？</translation>
    </message>
    <message>
        <source>The name is displaying on name bar must be the same with the one is highlighted from users list!</source>
        <translation>なまえのバーの なまえと、リストで えらんだ なまえが おなじで なければ いけません！</translation>
    </message>
    <message>
        <source>A name cannot contain a comma. Please enter the name again.</source>
        <translation>なまえに コンマ（,）は つかえません。もういちど いれてください。</translation>
    </message>
    <message>
        <source>A name cannot contain a line break, a tab or another control character. Please enter the name again.</source>
        <translation>なまえに かいぎょう、タブ、ほかの せいぎょもじは つかえません。もういちど いれてください。</translation>
    </message>
    <message>
        <source>A name cannot begin with a double quote (&quot;). Please enter the name again.</source>
        <translation>なまえの さいしょに ダブルクォート（&quot;）は つかえません。もういちど いれてください。</translation>
    </message>
    <message>
        <source>A name cannot be longer than %1 characters. Please enter the name again.</source>
        <translation>なまえは %1 もじまでです。もういちど いれてください。</translation>
    </message>
    <message>
        <source>A name cannot be made of blanks only. Please enter the name again.</source>
        <translation>スペースだけの なまえは つかえません。もういちど いれてください。</translation>
    </message>
    <message>
        <source>There is already a user called &quot;%1&quot;. Please enter a different name, for example with your surname.</source>
        <translation>「%1」という なまえは もう あります。みょうじを つけるなど、ちがう なまえを いれてください。</translation>
    </message>
    <message>
        <source>The user list names the history files of &quot;%1&quot; in a way that cannot be used safely, so this user&apos;s progress is not read, saved or deleted. Adding the user again gives new, safe history files.</source>
        <translation>なまえのリストにある「%1」の きろくファイルの名前は、安全に使えない形です。そのため、この人の きろくは 読んだり、保存したり、消したりしません。もういちど なまえを追加すると、新しい安全な きろくファイルになります。</translation>
    </message>
    <message>
        <source>No user is chosen, so this session is not kept in a history file.</source>
        <translation>なまえが えらばれていないので、この ラウンドは きろくされません。</translation>
    </message>
    <message>
        <source>The user list could not be saved (%1). It was left as it was.</source>
        <translation>なまえのリストを保存できませんでした（%1）。ファイルはそのままです。</translation>
    </message>
    <message>
        <source>The user list could not be read (%1). It was left as it was.</source>
        <translation>なまえのリストを読めませんでした（%1）。ファイルはそのままです。</translation>
    </message>
    <message>
        <source>The history file of &quot;%1&quot; could not be saved (%2). It was left as it was.</source>
        <translation>「%1」の きろくファイルを保存できませんでした（%2）。ファイルはそのままです。</translation>
    </message>
    <message>
        <source>The history file of &quot;%1&quot; could not be read (%2). It was left as it was.</source>
        <translation>「%1」の きろくファイルを読めませんでした（%2）。ファイルはそのままです。</translation>
    </message>
    <message>
        <source>The session of &quot;%1&quot; could not be saved yet (%2). It is kept and will be saved later.</source>
        <translation>「%1」の ラウンドは まだ保存できませんでした（%2）。取っておいて、あとで保存します。</translation>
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
        <translation>使い方: zefro1 [--help | --version | --settings | --report [--csv] [DIR...]
               | --add-pupils FILE | --forget NAME | --export-pupil NAME FILE
               | --import-pupil FILE [--as NAME]]
ZEFRO #1 は子ども向けのたし算ドリルです。引数がなければドリルを始めます。

  --report        クラスレポート：データフォルダーの全児童をレベルごとに、
                  専用のウィンドウで表示（並べ替え、絞り込み、印刷、書き出し）
  --report --csv  同じレポートを CSV で標準出力へ（ウィンドウなし）。
                  フォルダー DIR を複数（クラスごと）指定すると先頭にクラス列
  --report --csv --sums  クラスの問題表を CSV で出力：児童・レベル・問題
                  （または問題の種類）ごとに 1 行、フォルダーは 1 つ
  --settings      すべての設定と、その値、値の出どころ
  --add-pupils FILE  FILE の名前をすべて追加（1 行に 1 名、または name 列）
  --forget NAME   児童 NAME と、その児童のすべてのファイルとベスト3の行を
                  データフォルダーから削除
  --export-pupil NAME FILE  児童 NAME の記録を FILE に書き出す
  --import-pupil FILE [--as NAME]  FILE の児童をデータフォルダーに追加

ファイル（児童、その記録、各レベルのベスト3、ヘルプファイル）は
データフォルダーにあります：$ZEFRO_DATA_DIR が設定されていればそこ、
なければ設定の DataFolder、それもなければ ~/.local/share/zef1/。
メディアファイル m1.mdi は $ZEFRO_MEDIA_DIR、MediaFolder、データフォルダーの
順に探します。設定は /etc/xdg/zefro1/zefro1.conf（$XDG_CONFIG_DIRS）、
次に ~/.config/zefro1/zefro1.conf（$XDG_CONFIG_HOME）から読みます。
システムのファイルはキーをロックできます。DataFolder か ZEFRO_DATA_DIR で、
複数の児童やマシンが 1 つの共有フォルダーを使えます。
</translation>
    </message>
    <message>
        <source>zefro1: another copy of the program is saving in the data folder; waiting for it (at most %1 s)
</source>
        <translation>zefro1: プログラムの別のコピーがデータフォルダーに保存中です。終わるのを待っています（最大 %1 秒）
</translation>
    </message>
</context>
<context>
    <name>zefro::AboutBox</name>
    <message>
        <source>About</source>
        <translation>このプログラムについて</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
</context>
<context>
    <name>zefro::CertificateForm</name>
    <message>
        <source>NEXT</source>
        <translation>つぎへ</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>いんさつ</translation>
    </message>
    <message>
        <source>YOU MADE 00.00%, YOUR GRADE IS :</source>
        <translation>せいかいは 00.00%、せいせきは：</translation>
    </message>
    <message>
        <source>YOUR NAME WILL BE HERE</source>
        <translation>ここに なまえが はいります</translation>
    </message>
</context>
<context>
    <name>zefro::DrillForm</name>
    <message>
        <source>NEXT QUESTION</source>
        <translation>つぎのもんだい</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>じかん</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>レベル(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>おと(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>もくじ</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>おわる(&amp;Q)</translation>
    </message>
</context>
<context>
    <name>zefro::GraphForm</name>
    <message>
        <source>END</source>
        <translation>おわり</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>いんさつ</translation>
    </message>
</context>
<context>
    <name>zefro::HelpWindow</name>
    <message>
        <source>The program itself goes on as usual. A teacher or parent can put the help file back.</source>
        <translation>プログラムは いつもどおり つかえます。せんせいや おうちの人が ヘルプファイルを もとに もどせます。</translation>
    </message>
    <message>
        <source>◀  Back</source>
        <translation>◀  もどる</translation>
    </message>
    <message>
        <source>Back to the page before (Alt+Left)</source>
        <translation>まえの ページへ もどる（Alt+←）</translation>
    </message>
    <message>
        <source>Forward  ▶</source>
        <translation>すすむ  ▶</translation>
    </message>
    <message>
        <source>Forward again (Alt+Right)</source>
        <translation>つぎの ページへ すすむ（Alt+→）</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The help window&apos;s button that shows the list of topics.</extracomment>
        <translation>もくじ</translation>
    </message>
    <message>
        <source>The list of all topics (F1)</source>
        <translation>すべての ページの もくじ（F1）</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the help where it is shown inside a form, without a title bar of its own.</extracomment>
        <translation>とじる</translation>
    </message>
    <message>
        <source>Close the help (Esc)</source>
        <translation>ヘルプを とじる（Esc）</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>%1 ヘルプ</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>ヘルプが ありません</translation>
    </message>
    <message>
        <source>No help file was named, so there is no help to show.</source>
        <translation>ヘルプファイルが していされていないので、ヘルプを ひょうじできません。</translation>
    </message>
    <message>
        <source>No topic is indexed under “%1” in this help file; here is its first page.</source>
        <translation>このヘルプファイルには「%1」のページが ありません。さいしょのページを ひょうじします。</translation>
    </message>
    <message>
        <source>The help file “%1” could not be opened.</source>
        <translation>ヘルプファイル「%1」を ひらけませんでした。</translation>
    </message>
    <message>
        <source>The help file “%1” could not be read.</source>
        <translation>ヘルプファイル「%1」を よめませんでした。</translation>
    </message>
    <message>
        <source>The help file “%1” is empty.</source>
        <translation>ヘルプファイル「%1」は からっぽです。</translation>
    </message>
    <message>
        <source>The help file “%1” is not a help document that this window can show. It should be an HTML file.</source>
        <translation>ヘルプファイル「%1」は、このウィンドウで ひょうじできる ヘルプでは ありません。HTML ファイルで ある ひつようが あります。</translation>
    </message>
</context>
<context>
    <name>zefro::Program</name>
    <message>
        <source>WARNING !

All your previous work for level %1 will not be recorded for the final score and the elapse time will be reseted.</source>
        <translation>ちゅうい！

レベル %1 で やった ぶんは きろくされず、じかんも 0 から やりなおしに なります。</translation>
    </message>
    <message>
        <source>A drill in sums for children at school and at home.</source>
        <translation>がっこうや いえで つかう たし算ドリルです。</translation>
    </message>
    <message>
        <source>Pupils&apos; records are kept in
%1</source>
        <translation>きろくの ほぞんさき：
%1</translation>
    </message>
    <message>
        <source>Are sure that you want to QUIT?</source>
        <translation>ほんとうに おわりますか？</translation>
    </message>
    <message>
        <source>You have no sums to practise yet, so this round asks sums from the whole level.</source>
        <translation>まだ れんしゅうする もんだいが ないので、この ラウンドでは レベル ぜんたいから もんだいを だします。</translation>
    </message>
    <message>
        <source>Do you want to run another session?</source>
        <translation>もう 1 ラウンド やりますか？</translation>
    </message>
    <message>
        <source>The answer record &quot;%1&quot; is not one of this program&apos;s files, so it was left as it is.</source>
        <translation>こたえの きろく「%1」は このプログラムの ファイルでは ないので、そのままに しました。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The table of sums&apos; heading: the pupil, then the level&apos;s menu caption.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>No pupil</source>
        <translation>なまえなし</translation>
    </message>
    <message>
        <source>The record of sums in &quot;%1&quot; could not be read (%2). The table shows every sum as new.</source>
        <translation>「%1」の もんだいの きろくを よめませんでした（%2）。ひょうでは すべての もんだいを あたらしい もんだいとして しめします。</translation>
    </message>
    <message>
        <source>it is not one of the program&apos;s files</source>
        <translation>このプログラムの ファイルでは ありません</translation>
    </message>
    <message>
        <source>%1  The period from %2 to %3</source>
        <translation>%1  %2 から %3 まで</translation>
    </message>
    <message>
        <source>Yor highest score is %1 % with an average time of %2 second(s). LEVEL %3</source>
        <translation>いちばん よい けっか：せいかい %1%、へいきん %2 びょう。レベル %3</translation>
    </message>
    <message>
        <source>No pupil is chosen: add one with the User menu</source>
        <translation>なまえが えらばれていません：「なまえ」メニューで ついかしてください</translation>
    </message>
    <message>
        <source>  No sessions could be read</source>
        <translation>  ラウンドを よめませんでした</translation>
    </message>
</context>
<context>
    <name>zefro::QtGraph</name>
    <message>
        <source>Set %1</source>
        <translation>セット %1</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>パーセント</translation>
    </message>
    <message>
        <source>Seconds per question</source>
        <translation>1 もん あたりの びょう</translation>
    </message>
    <message>
        <source>Session</source>
        <extracomment>The bottom axis of the progress graph: the sessions one after another.</extracomment>
        <translation>ラウンド</translation>
    </message>
</context>
<context>
    <name>zefro::StartForm</name>
    <message>
        <source>&amp;1 Problems with 1-digit numbers</source>
        <translation>&amp;1 1けたの かずの もんだい</translation>
    </message>
    <message>
        <source>&amp;2 Problems with 2-digit numbers</source>
        <translation>&amp;2 2けたの かずの もんだい</translation>
    </message>
    <message>
        <source>&amp;3 Problems with 3-digit numbers</source>
        <translation>&amp;3 3けたの かずの もんだい</translation>
    </message>
    <message>
        <source>&amp;4 Between 2 Selected Numbers</source>
        <translation>&amp;4 えらんだ 2つの かずの あいだ</translation>
    </message>
    <message>
        <source>THE TOP THREE USERS</source>
        <translation>ベスト3</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>レベル(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Practise my sums</source>
        <extracomment>At the end of the Levels menu: starts a round that asks more of the sums the pupil still gets wrong, at the level chosen.</extracomment>
        <translation>じぶんの もんだいを れんしゅう(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>おと(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>スタート(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>もくじ(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>このプログラムについて(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation>グラフ(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <extracomment>The menu of the pupils: a new pupil, another pupil, the list.</extracomment>
        <translation>なまえ(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>おわる(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Table of sums</source>
        <extracomment>The pupil&apos;s table of sums: which sums are known and which to practise.</extracomment>
        <translation>もんだいひょう(&amp;T)</translation>
    </message>
</context>
<context>
    <name>zefro::SumsTableForm</name>
    <message>
        <source>PRINT</source>
        <extracomment>The table of sums&apos; buttons.</extracomment>
        <translation>いんさつ</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>とじる</translation>
    </message>
</context>
<context>
    <name>zefro::report::ClassSumsWindow</name>
    <message>
        <source>%1 of %2 known</source>
        <extracomment>Known sums out of those asked, then the three to practise: &quot;12 of 30: 7 + 8, 6 + 9&quot;.</extracomment>
        <translation>%2 問中 %1 問できる</translation>
    </message>
    <message>
        <source>%1; practise %2</source>
        <translation>%1、練習：%2</translation>
    </message>
    <message>
        <source>%1 - The class&apos;s sums</source>
        <translation>%1 - クラスの問題</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>児童</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>レベル 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>レベル 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>レベル 3</translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation>レベル 4</translation>
    </message>
    <message>
        <source>Sums known and to practise, per pupil and level</source>
        <translation>児童・レベルごとの、できる問題と練習する問題</translation>
    </message>
    <message>
        <source>Level 1: how many pupils still practise each sum (row: upper number, column: lower number)</source>
        <translation>レベル 1：各問題を練習中の児童の数（行：上の数、列：下の数）</translation>
    </message>
    <message>
        <source>The class&apos;s level 1 sums</source>
        <translation>クラスのレベル 1 の問題</translation>
    </message>
    <message>
        <source>%1 plus %2: %3 of %4 pupils practise it</source>
        <extracomment>A cell of the class&apos;s grid for a screen reader: &quot;7 plus 8: 3 of 10 pupils practise it&quot;.</extracomment>
        <translation>%1 たす %2：%4 人中 %3 人が練習中</translation>
    </message>
    <message>
        <source>An empty cell: no pupil has been asked that sum yet.</source>
        <translation>空のセル：この問題はまだどの児童にも出ていません。</translation>
    </message>
    <message>
        <source>Level %1: %2 wrong choices; off by a little %3, a carry forgotten %4, a carry added %5, a hundred off %6.</source>
        <translation>レベル %1：まちがった答え %2 件。少しのずれ %3、繰り上がりの忘れ %4、余分な繰り上がり %5、100 のずれ %6。</translation>
    </message>
    <message>
        <source>No wrong choices recorded yet.</source>
        <translation>まちがった答えはまだ記録されていません。</translation>
    </message>
    <message>
        <source>The pupils could not be read: %1.</source>
        <translation>児童を読めませんでした：%1。</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of sums could not be read and are left out.</source>
        <translation>
            <numerusform>問題の記録 %n 件を読めなかったため、除外しています。</numerusform>
        </translation>
    </message>
    <message>
        <source>The class&apos;s wrong choices</source>
        <translation>クラスのまちがった答え</translation>
    </message>
</context>
<context>
    <name>zefro::report::ReportWindow</name>
    <message>
        <source>Sessions</source>
        <extracomment>The five columns of each level in the class report.</extracomment>
        <translation>ラウンド</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>ベスト</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>Last 5</source>
        <translation>直近 5 回</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>推移</translation>
    </message>
    <message>
        <source>Sessions played at this level (the drill keeps the newest 200)</source>
        <translation>このレベルでやったラウンドの数（ドリルは新しい 200 回分を保存）</translation>
    </message>
    <message>
        <source>The best session: percent of right answers, then the average seconds per sum</source>
        <translation>ベストのラウンド：正解率と、1 問あたりの平均秒数</translation>
    </message>
    <message>
        <source>The newest session: percent of right answers and its day</source>
        <translation>最新のラウンド：正解率とその日付</translation>
    </message>
    <message>
        <source>Average percent of right answers over the last 5 sessions</source>
        <translation>直近 5 ラウンドの平均正解率</translation>
    </message>
    <message>
        <source>Percent of right answers in the newest 20 sessions, oldest on the left, from 0 % (bottom) to 100 % (top)</source>
        <translation>新しい 20 ラウンドの正解率。左が古く、0%（下）から 100%（上）</translation>
    </message>
    <message>
        <source>Level 1: one-digit sums</source>
        <translation>レベル 1：1 桁の数の問題</translation>
    </message>
    <message>
        <source>Level 2: two-digit sums</source>
        <translation>レベル 2：2 桁の数の問題</translation>
    </message>
    <message>
        <source>Level 3: three-digit sums</source>
        <translation>レベル 3：3 桁の数の問題</translation>
    </message>
    <message>
        <source>Level 4: sums between two numbers the pupil chooses</source>
        <translation>レベル 4：児童が選んだ 2 つの数の間の問題</translation>
    </message>
    <message>
        <source>%1 (?)</source>
        <extracomment>A stored date that could be day/month or month/day: shown as stored.</extracomment>
        <translation>%1 (?)</translation>
    </message>
    <message numerus="yes">
        <source>%n session(s), file damaged</source>
        <translation>
            <numerusform>%n ラウンド、ファイルが壊れています</numerusform>
        </translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A history file with nothing in it.</extracomment>
        <translation>空</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No history file: the pupil has no sessions at this level.</extracomment>
        <translation>なし</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>読めない</translation>
    </message>
    <message>
        <source>bad name</source>
        <translation>不正なファイル名</translation>
    </message>
    <message>
        <source>%1, %2 s</source>
        <extracomment>The best session: its percent, then its average seconds per sum.</extracomment>
        <translation>%1、%2 秒</translation>
    </message>
    <message>
        <source>no session yet</source>
        <translation>まだラウンドなし</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of this history file could not be read</source>
        <translation>
            <numerusform>この記録ファイルの %n 行を読めませんでした</numerusform>
        </translation>
    </message>
    <message>
        <source>This date could be read as day/month or as month/day; it is shown as stored.</source>
        <translation>この日付は「日/月」とも「月/日」とも読めるため、保存されたとおりに表示しています。</translation>
    </message>
    <message>
        <source>The pupil&apos;s class: the name of its data folder</source>
        <translation>児童のクラス：データフォルダーの名前</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>クラス</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>児童</translation>
    </message>
    <message>
        <source>The day of the pupil&apos;s newest session, any level</source>
        <translation>最新のラウンドの日付（全レベル）</translation>
    </message>
    <message>
        <source>Last session</source>
        <translation>最新のラウンド</translation>
    </message>
    <message>
        <source>Sessions played in the last 7 days, all levels together</source>
        <translation>過去 7 日間のラウンドの数（全レベルの合計）</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>過去 7 日間</translation>
    </message>
    <message>
        <source>Level %1
%2</source>
        <translation>レベル %1
%2</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>%1 ページ</translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <translation>印刷日：%1</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>フォルダー：%1</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1（続き）</translation>
    </message>
    <message>
        <source>Not played at this level yet: %1</source>
        <translation>このレベルをまだやっていない児童：%1</translation>
    </message>
    <message>
        <source>No pupil to show.</source>
        <translation>表示する児童がいません。</translation>
    </message>
    <message>
        <source>No pupil shown has played a session yet.</source>
        <translation>表示中の児童は、まだだれもラウンドをしていません。</translation>
    </message>
    <message>
        <source>Last session: %1. Sessions in the last 7 days: %2.</source>
        <translation>最新のラウンド：%1。過去 7 日間のラウンドの数：%2。</translation>
    </message>
    <message>
        <source>Average of the last 5</source>
        <translation>直近 5 回の平均</translation>
    </message>
    <message>
        <source>First counted session</source>
        <translation>最初に数えたラウンド</translation>
    </message>
    <message>
        <source>%1 - Class report</source>
        <translation>%1 - クラスレポート</translation>
    </message>
    <message>
        <source>&amp;Add pupils…</source>
        <translation>児童を追加(&amp;A)…</translation>
    </message>
    <message>
        <source>Adds every name of a class list to the pupils: a text file with one name a line, or a CSV file with a name column</source>
        <translation>クラス名簿の名前をすべて児童に追加します：1 行に 1 名のテキストファイル、または name 列のある CSV ファイル</translation>
    </message>
    <message>
        <source>For&amp;get pupil…</source>
        <translation>児童を削除(&amp;G)…</translation>
    </message>
    <message>
        <source>Removes the chosen pupil and all of the pupil&apos;s files from the folder, after asking</source>
        <translation>選んだ児童と、その児童のすべてのファイルを、確認のうえフォルダーから削除します</translation>
    </message>
    <message>
        <source>&amp;Filter by name:</source>
        <translation>名前で絞り込み(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;Only sessions from</source>
        <translation>ラウンドの期間(&amp;O)</translation>
    </message>
    <message>
        <source>to</source>
        <translation>～</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>CSV を書き出す(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>印刷(&amp;P)…</translation>
    </message>
    <message>
        <source>Print p&amp;upil…</source>
        <translation>児童を印刷(&amp;U)…</translation>
    </message>
    <message>
        <source>&amp;Sums…</source>
        <translation>問題(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>再読み込み(&amp;R)</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>クラスレポート</translation>
    </message>
    <message>
        <source>Best: percent of right answers and average seconds per sum. Last 5: the average of the last 5 sessions. Trend: the newest 20 sessions, 0 to 100 %.</source>
        <translation>ベスト：正解率と 1 問あたりの平均秒数。直近 5 回：直近 5 ラウンドの平均。推移：新しい 20 ラウンド、0～100%。</translation>
    </message>
    <message>
        <source>Add pupils from a class list</source>
        <translation>クラス名簿から児童を追加</translation>
    </message>
    <message>
        <source>Class lists (*.txt *.csv);;All files (*)</source>
        <translation>クラス名簿 (*.txt *.csv);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A class&apos;s name and why its folder could not be read.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>The class report could not be read: %1.</source>
        <translation>クラスレポートを読めませんでした：%1。</translation>
    </message>
    <message>
        <source>Folders: %1</source>
        <translation>フォルダー：%1</translation>
    </message>
    <message>
        <source>None of these folders holds a pupil yet: no one has played there, or they are not the folders the drill uses.</source>
        <translation>どのフォルダーにもまだ児童がいません。まだだれもやっていないか、ドリルが使うフォルダーではありません。</translation>
    </message>
    <message>
        <source>This folder holds no pupil yet: no one has played here, or it is not the folder the drill uses.</source>
        <translation>このフォルダーにはまだ児童がいません。まだだれもやっていないか、ドリルが使うフォルダーではありません。</translation>
    </message>
    <message>
        <source>No pupil&apos;s name matches the filter.</source>
        <translation>絞り込みに合う名前がありません。</translation>
    </message>
    <message>
        <source>Sessions from %1 to %2</source>
        <translation>%1 から %2 までのラウンド</translation>
    </message>
    <message>
        <source>Names with &quot;%1&quot;</source>
        <translation>「%1」を含む名前</translation>
    </message>
    <message>
        <source>Sorted by %1, lowest first</source>
        <translation>%1 で並べ替え（小さい順）</translation>
    </message>
    <message>
        <source>Sorted by %1, highest first</source>
        <translation>%1 で並べ替え（大きい順）</translation>
    </message>
    <message>
        <source>The report could not be saved as %1: %2.</source>
        <translation>レポートを %1 として保存できませんでした：%2。</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A pupil&apos;s name and class on the printed report of several classes.</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>レポートを印刷できませんでした。</translation>
    </message>
    <message>
        <source>Choose a pupil in the table first.</source>
        <translation>先に表で児童を選んでください。</translation>
    </message>
    <message>
        <source>There is no history of %1 at level %2 to show.</source>
        <translation>%1 のレベル %2 の記録はまだありません。</translation>
    </message>
    <message>
        <source>%1 - %2, %3</source>
        <extracomment>The title of a pupil&apos;s graph window: the program, the pupil, the level.</extracomment>
        <translation>%1 - %2、%3</translation>
    </message>
    <message>
        <source>The graph could not be printed.</source>
        <translation>グラフを印刷できませんでした。</translation>
    </message>
    <message>
        <source>Add the pupils to which class? (%1)</source>
        <translation>どのクラスに児童を追加しますか？（%1）</translation>
    </message>
    <message>
        <source>There is no class called &quot;%1&quot; in this report.</source>
        <translation>このレポートには「%1」というクラスはありません。</translation>
    </message>
    <message numerus="yes">
        <source>%n pupil(s) added.</source>
        <translation>
            <numerusform>%n 人の児童を追加しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>追加しなかった行：</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more line(s).</source>
        <translation>
            <numerusform>…ほか %n 行。</numerusform>
        </translation>
    </message>
    <message>
        <source>Forget %1 of class %2 for good?</source>
        <translation>クラス %2 の %1 を完全に削除しますか？</translation>
    </message>
    <message>
        <source>Forget %1 for good?</source>
        <translation>%1 を完全に削除しますか？</translation>
    </message>
    <message>
        <source>This removes %1 from the list of pupils and deletes the pupil&apos;s histories and answer records of every level, the pupil&apos;s rows in the top three lists and any result kept for later. It cannot be undone.</source>
        <translation>%1 を児童のリストから外し、全レベルの記録と答えの記録、ベスト3の行、あとで保存するために取っておいた結果をすべて削除します。元に戻すことはできません。</translation>
    </message>
</context>
</TS>
