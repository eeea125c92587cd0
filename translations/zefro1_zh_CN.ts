<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Answers</name>
    <message>
        <source>The record of sums in &quot;%1&quot; is not one of the program&apos;s files (%2). It was left as it is, without these answers.</source>
        <translation>“%1”中的题目记录不是本程序的文件（%2）。文件保持原样，这些答案不会使用。</translation>
    </message>
    <message>
        <source>another format</source>
        <translation>其他格式</translation>
    </message>
</context>
<context>
    <name>Certificate</name>
    <message>
        <source>TOTAL TIME ELAPSED : %1</source>
        <translation>用时：%1</translation>
    </message>
    <message>
        <source>TOTAL NUMBER OF QUESTION : %1</source>
        <translation>题数：%1</translation>
    </message>
    <message>
        <source>TODAY&apos;S DATE : %1</source>
        <translation>今天的日期：%1</translation>
    </message>
    <message>
        <source>%1 LEVEL %2</source>
        <extracomment>The certificate&apos;s top line: the program&apos;s title, then the level.</extracomment>
        <translation>%1 第 %2 级</translation>
    </message>
    <message>
        <source>%1 LEVEL %2 PRACTICE</source>
        <extracomment>The certificate&apos;s top line after a practice round of the pupil&apos;s own sums: the program&apos;s title, then the level.</extracomment>
        <translation>%1 第 %2 级 练习</translation>
    </message>
    <message>
        <source>PLEASE ENTER YOUR NAME FOR THE CERTIFICATE</source>
        <translation>请输入要写在奖状上的名字</translation>
    </message>
    <message>
        <source>ENTER YOUR NAME</source>
        <translation>输入你的名字</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>这个窗口无法打印。</translation>
    </message>
    <message>
        <source>YOU MADE %1, YOUR GRADE IS:</source>
        <translation>你答对了 %1，你的成绩是：</translation>
    </message>
</context>
<context>
    <name>ClassReport</name>
    <message>
        <source>the data folder %1 cannot be read</source>
        <translation>无法读取数据文件夹 %1</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>无法读取 %1（%2）</translation>
    </message>
</context>
<context>
    <name>Drill</name>
    <message>
        <source>Scored %1 over %2</source>
        <translation>答对 %1 / %2</translation>
    </message>
    <message>
        <source>%1 OF %2</source>
        <extracomment>The progress line of the drill: question 3 OF 20.</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Please enter the total number of questions that you want to do, from 1 to 50.</source>
        <translation>你想做几道题？请输入 1 到 50 之间的数。</translation>
    </message>
    <message>
        <source>Please enter the upper bound number, from -999 to 999.</source>
        <translation>请输入最大的数，从 -999 到 999。</translation>
    </message>
    <message>
        <source>Please enter the lower bound number, from -999 to 999 and must be smaller than %1.</source>
        <translation>请输入最小的数，从 -999 到 999，而且要比 %1 小。</translation>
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
        <translation>帮助文件 zef1.HLP 保持原样（%1）。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is a symbolic link, which the program does not follow</source>
        <translation>数据文件夹中的“%1”是符号链接，程序不会跟随它</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is a folder, not a file</source>
        <translation>数据文件夹中的“%1”是文件夹，不是文件</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is not an ordinary file</source>
        <translation>数据文件夹中的“%1”不是普通文件</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>this account has used all the room it may have on the disk</source>
        <translation>这个账户已用完它在磁盘上可用的全部空间</translation>
    </message>
    <message>
        <source>the data folder is on a read-only disk</source>
        <translation>数据文件夹在只读磁盘上</translation>
    </message>
    <message>
        <source>this account may not write in the data folder</source>
        <translation>这个账户不能在数据文件夹中写入</translation>
    </message>
    <message>
        <source>this account may not read it</source>
        <translation>这个账户不能读取它</translation>
    </message>
    <message>
        <source>the disk failed while writing</source>
        <translation>磁盘在写入时出错</translation>
    </message>
    <message>
        <source>the disk failed while reading</source>
        <translation>磁盘在读取时出错</translation>
    </message>
    <message>
        <source>the file name is too long for the disk</source>
        <translation>文件名对这个磁盘来说太长</translation>
    </message>
    <message>
        <source>the data folder is missing</source>
        <translation>数据文件夹不存在</translation>
    </message>
    <message>
        <source>a file stands where the data folder should be</source>
        <translation>数据文件夹的位置上有一个文件</translation>
    </message>
    <message>
        <source>the system is short of resources</source>
        <translation>系统资源不足</translation>
    </message>
    <message>
        <source>the system reported error number %1</source>
        <translation>系统报告错误号 %1</translation>
    </message>
    <message>
        <source>the disk has no room for another file</source>
        <translation>磁盘上无法再创建文件</translation>
    </message>
    <message>
        <source>a line of it is longer than %1 bytes</source>
        <translation>其中一行超过 %1 字节</translation>
    </message>
    <message>
        <source>it has more than %1 lines</source>
        <translation>超过 %1 行</translation>
    </message>
    <message>
        <source>no data folder</source>
        <translation>没有数据文件夹</translation>
    </message>
    <message>
        <source>%1, more than any file of this program holds</source>
        <extracomment>%1: why the file is too large, e.g. &quot;it is larger than 4 MB&quot;.</extracomment>
        <translation>%1，比本程序的任何文件都大</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>大于 %1 MB</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>没有文件名</translation>
    </message>
    <message>
        <source>another copy of the program kept the data folder busy</source>
        <translation>程序的另一个副本正在使用数据文件夹</translation>
    </message>
</context>
<context>
    <name>KeptResults</name>
    <message>
        <source>A session kept for later in &quot;%1&quot; could not be read (%2). It was left as it was.</source>
        <translation>“%1”中留待以后保存的一轮无法读取（%2）。文件保持原样。</translation>
    </message>
    <message>
        <source>A session kept for later in &quot;%1&quot; is damaged and was not saved. It could not be put aside (%2).</source>
        <translation>“%1”中留待以后保存的一轮已损坏，没有保存。也无法把它移到一边（%2）。</translation>
    </message>
    <message>
        <source>A session kept for later in &quot;%1&quot; is damaged and was not saved. It was put aside as &quot;%2&quot;.</source>
        <translation>“%1”中留待以后保存的一轮已损坏，没有保存。已把它另存为“%2”。</translation>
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
        <translation>无法读取 %1（%2）</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>没有这个文件</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>它不是文件</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>它太大了</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1: a line number, %2: why the line was skipped.</extracomment>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>an empty line, skipped</source>
        <translation>空行，已跳过</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not added: %2</source>
        <extracomment>%1: the name, %2: why it cannot be added.</extracomment>
        <translation>没有添加“%1”：%2</translation>
    </message>
    <message>
        <source>added &quot;%1&quot;</source>
        <extracomment>%1: the name.</extracomment>
        <translation>已添加“%1”</translation>
    </message>
    <message>
        <source>the user list could not be saved (%1); nothing was added</source>
        <extracomment>%1: why.</extracomment>
        <translation>无法保存名单（%1）；没有添加任何人</translation>
    </message>
    <message>
        <source>the user list could not be read (%1); nothing was changed</source>
        <extracomment>%1: why.</extracomment>
        <translation>无法读取名单（%1）；没有做任何更改</translation>
    </message>
    <message>
        <source>the user list would grow past what the program reads (%1 pupils); nothing was added</source>
        <extracomment>%1: the most pupils a list can hold.</extracomment>
        <translation>名单会超过程序能读取的长度（%1 个学生）；没有添加任何人</translation>
    </message>
    <message>
        <source>the file holds no names</source>
        <translation>文件中没有名字</translation>
    </message>
    <message>
        <source>the data folder could not be locked (%1); nothing was changed</source>
        <extracomment>%1: why.</extracomment>
        <translation>无法锁定数据文件夹（%1）；没有做任何更改</translation>
    </message>
    <message>
        <source>there is no pupil called &quot;%1&quot; in the data folder</source>
        <extracomment>%1: the name.</extracomment>
        <translation>数据文件夹中没有名叫“%1”的学生</translation>
    </message>
    <message>
        <source>more than one pupil is called &quot;%1&quot;; the user list cannot tell them apart</source>
        <extracomment>%1: the name.</extracomment>
        <translation>有不止一个学生名叫“%1”；名单无法区分他们</translation>
    </message>
    <message>
        <source>the user list names the files of &quot;%1&quot; in a way that cannot be used safely</source>
        <extracomment>%1: the name.</extracomment>
        <translation>名单中“%1”的文件名无法安全使用</translation>
    </message>
    <message>
        <source>%1 could not be changed (%2); the pupil is not wholly forgotten: run the command again</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>无法更改 %1（%2）；该学生还没有完全删除：请再运行一次这个命令</translation>
    </message>
    <message>
        <source>forgot &quot;%1&quot; and every file of the pupil&apos;s</source>
        <extracomment>%1: the name.</extracomment>
        <translation>已删除“%1”及该学生的所有文件</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); nothing was written</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>无法读取 %1（%2）；没有写入任何内容</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <extracomment>%1: the record&apos;s file, %2: why.</extracomment>
        <translation>无法写入 %1（%2）</translation>
    </message>
    <message>
        <source>wrote the record of &quot;%1&quot; to %2</source>
        <extracomment>%1: the name, %2: the record&apos;s file.</extracomment>
        <translation>已把“%1”的记录写入 %2</translation>
    </message>
    <message>
        <source>there is already a pupil called &quot;%1&quot; in the data folder; give another name with --as NAME</source>
        <extracomment>%1: the name.</extracomment>
        <translation>数据文件夹中已有名叫“%1”的学生；请用 --as NAME 另取一个名字</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the name of a pupil: %2</source>
        <extracomment>%1: the name, %2: why.</extracomment>
        <translation>“%1”不能作为学生的名字：%2</translation>
    </message>
    <message>
        <source>%1 could not be written (%2); nothing was imported</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>无法写入 %1（%2）；没有导入任何内容</translation>
    </message>
    <message>
        <source>imported &quot;%1&quot;</source>
        <extracomment>%1: the name.</extracomment>
        <translation>已导入“%1”</translation>
    </message>
    <message>
        <source>the file is not a pupil&apos;s record of this program</source>
        <translation>这个文件不是本程序的学生记录</translation>
    </message>
    <message>
        <source>a part of it is too large to be the program&apos;s</source>
        <translation>其中一部分太大，不可能是本程序的文件</translation>
    </message>
    <message>
        <source>it ends before its last part</source>
        <translation>它在最后一部分之前就结束了</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 could not be read (%2); its settings are not used.</source>
        <extracomment>%1: a settings file, %2: why.</extracomment>
        <translation>无法读取 %1（%2）；其中的设置不会使用。</translation>
    </message>
    <message>
        <source>%1 is not a settings file the program can read; its settings are not used.</source>
        <extracomment>%1: a settings file.</extracomment>
        <translation>%1 不是程序能读取的设置文件；其中的设置不会使用。</translation>
    </message>
    <message>
        <source>%1: there is no setting called &quot;%2&quot;; it is ignored.</source>
        <extracomment>%1: a settings file, %2: the name of a setting as written there.</extracomment>
        <translation>%1：没有名为“%2”的设置；已忽略。</translation>
    </message>
    <message>
        <source>%1: %2 cannot be &quot;%3&quot; (it takes %4); this value is ignored.</source>
        <extracomment>%1: a settings file or an environment variable, %2: the setting, %3: its value, %4: what it takes.</extracomment>
        <translation>%1：%2 不能是“%3”（可用的值：%4）；已忽略这个值。</translation>
    </message>
    <message>
        <source>%1: Locked is read from the system&apos;s settings file only; it is ignored here.</source>
        <extracomment>%1: the user&apos;s settings file.</extracomment>
        <translation>%1：Locked 只从系统的设置文件中读取；这里的已忽略。</translation>
    </message>
    <message>
        <source>%1: %2 is locked by %3; this value is ignored.</source>
        <extracomment>%1: a settings file or an environment variable, %2: the setting, %3: the system&apos;s settings file.</extracomment>
        <translation>%1：%2 已被 %3 锁定；已忽略这个值。</translation>
    </message>
    <message>
        <source>%1: ScanPickKey and ScanStepKey cannot be the same key; both keep their defaults.</source>
        <extracomment>%1: a settings file.</extracomment>
        <translation>%1：ScanPickKey 和 ScanStepKey 不能是同一个键；两者都保持默认值。</translation>
    </message>
    <message>
        <source>it is too large to be a settings file</source>
        <translation>它太大，不可能是设置文件</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>它不是文件</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>权限不足</translation>
    </message>
    <message>
        <source>a folder&apos;s full path</source>
        <translation>文件夹的完整路径</translation>
    </message>
    <message>
        <source>locale, western or arabic-indic</source>
        <translation>locale、western 或 arabic-indic</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>on 或 off</translation>
    </message>
    <message>
        <source>off, one or two</source>
        <translation>off、one 或 two</translation>
    </message>
    <message>
        <source>a number of seconds from 0.5 to 5</source>
        <translation>0.5 到 5 之间的秒数</translation>
    </message>
    <message>
        <source>a key such as Space, Return, A or F5</source>
        <translation>一个键，例如 Space、Return、A 或 F5</translation>
    </message>
    <message>
        <source>1, 1.25, 1.5 or 2</source>
        <translation>1、1.25、1.5 或 2</translation>
    </message>
    <message>
        <source>1, 1.5, 2 or 3</source>
        <translation>1、1.5、2 或 3</translation>
    </message>
    <message>
        <source>names of settings, separated by commas</source>
        <translation>设置的名称，用逗号分隔</translation>
    </message>
    <message>
        <source>default</source>
        <extracomment>How --settings names where a value came from.</extracomment>
        <translation>默认值</translation>
    </message>
    <message>
        <source>system file %1</source>
        <extracomment>%1: the file.</extracomment>
        <translation>系统文件 %1</translation>
    </message>
    <message>
        <source>user file %1</source>
        <extracomment>%1: the file.</extracomment>
        <translation>用户文件 %1</translation>
    </message>
    <message>
        <source>environment %1</source>
        <extracomment>%1: the variable.</extracomment>
        <translation>环境变量 %1</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>已锁定</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Do you want to turn the sound on?</source>
        <translation>要打开声音吗？</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>plus</source>
        <translation>加</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 等于 %2</translation>
    </message>
    <message>
        <source>right</source>
        <translation>答对了</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>答错了</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>答案</translation>
    </message>
    <message>
        <source>Welcome to %1</source>
        <translation>欢迎来到 %1</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>名单</translation>
    </message>
    <message>
        <source>Current pupil</source>
        <translation>现在在玩的人</translation>
    </message>
    <message>
        <source>Current pupil: %1</source>
        <translation>现在在玩的人：%1</translation>
    </message>
    <message>
        <source>Press to show the list of pupils</source>
        <translation>按下可以看到名单</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>帮助页面列表</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>帮助页面</translation>
    </message>
</context>
<context>
    <name>SumsTable</name>
    <message>
        <source>new, not asked yet</source>
        <translation>新题，还没出过</translation>
    </message>
    <message>
        <source>new, asked once</source>
        <translation>新题，出过一次</translation>
    </message>
    <message>
        <source>new, asked twice</source>
        <translation>新题，出过两次</translation>
    </message>
    <message>
        <source>practise, %1 of the last %2 wrong</source>
        <extracomment>A sum&apos;s state for a screen reader: &quot;practise, 2 of the last 3 wrong&quot;.</extracomment>
        <translation>要练习，最近 %2 次错了 %1 次</translation>
    </message>
    <message>
        <source>known, the last 3 right</source>
        <translation>会了，最近 3 次都对</translation>
    </message>
    <message>
        <source>fluent, the last 3 right and quick</source>
        <translation>很熟练，最近 3 次都对而且很快</translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>A sum not asked often enough yet to say.</extracomment>
        <translation>新题</translation>
    </message>
    <message>
        <source>practise</source>
        <extracomment>A sum the pupil still gets wrong: to practise.</extracomment>
        <translation>要练习</translation>
    </message>
    <message>
        <source>known</source>
        <translation>会了</translation>
    </message>
    <message>
        <source>fluent</source>
        <extracomment>Known and answered quickly.</extracomment>
        <translation>很熟练</translation>
    </message>
    <message>
        <source>no carry</source>
        <translation>不进位</translation>
    </message>
    <message>
        <source>a carry into the tens</source>
        <translation>向十位进位</translation>
    </message>
    <message>
        <source>a carry into the hundreds</source>
        <translation>向百位进位</translation>
    </message>
    <message>
        <source>two carries</source>
        <translation>进位两次</translation>
    </message>
    <message>
        <source>a number below zero</source>
        <translation>小于零的数</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <extracomment>A sum for a screen reader: &quot;7 plus 8&quot;.</extracomment>
        <translation>%1 加 %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A cell of the table for a screen reader: &quot;7 plus 8: practise, 2 of the last 3 wrong&quot;.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>You know %1 of %2 sums.</source>
        <translation>%2 道题里你会 %1 道。</translation>
    </message>
    <message>
        <source>You know %1 of %2 kinds of sum.</source>
        <translation>%2 类题里你会 %1 类。</translation>
    </message>
    <message>
        <source>Practise: %1.</source>
        <translation>要练习：%1。</translation>
    </message>
    <message>
        <source>Play a session and the table fills in.</source>
        <translation>玩一轮，表格就会填上。</translation>
    </message>
    <message>
        <source>off by a little: %1 of %2 wrong choices</source>
        <extracomment>Kinds of wrong choice: &quot;off by one or two: 7 of 9 wrong choices&quot;.</extracomment>
        <translation>差一点：%2 次答错里有 %1 次</translation>
    </message>
    <message>
        <source>forgets the carry: %1 of %2 wrong choices</source>
        <translation>忘了进位：%2 次答错里有 %1 次</translation>
    </message>
    <message>
        <source>adds a carry too many: %1 of %2 wrong choices</source>
        <translation>多进了一位：%2 次答错里有 %1 次</translation>
    </message>
    <message>
        <source>a hundred off: %1 of %2 wrong choices</source>
        <translation>差了一百：%2 次答错里有 %1 次</translation>
    </message>
</context>
<context>
    <name>TopThree</name>
    <message>
        <source>The top-three file could not be saved: %1</source>
        <translation>无法保存前三名文件：%1</translation>
    </message>
    <message>
        <source>The top three of level %1 could not be read (%2). It was left as it was.</source>
        <translation>无法读取第 %1 级的前三名（%2）。文件保持原样。</translation>
    </message>
    <message>
        <source>TOP THREE USERS LEVEL #%1</source>
        <translation>第 %1 级 前三名</translation>
    </message>
    <message>
        <source>%1, %2%, %3 second(s), DATE: %4</source>
        <extracomment>A row of the top three on the start form: name, percent, seconds, date.</extracomment>
        <translation>%1，%2%，%3 秒，日期：%4</translation>
    </message>
</context>
<context>
    <name>Users</name>
    <message>
        <source> Are you a new user? If so, please enter your full name.</source>
        <translation> 你是第一次来吗？如果是，请输入你的姓名。</translation>
    </message>
    <message>
        <source>Is the name on the name bar and the one that highlighted on the users list the same and you want to delete this user?</source>
        <translation>名字栏里的名字和名单中选中的名字是同一个吗？你想删除这个名字吗？</translation>
    </message>
    <message>
        <source>The name is displaying on name bar must be the same with the one is highlighted from users list!</source>
        <translation>名字栏里的名字必须和名单中选中的名字一样！</translation>
    </message>
    <message>
        <source>A name cannot contain a comma. Please enter the name again.</source>
        <translation>名字里不能有逗号。请重新输入名字。</translation>
    </message>
    <message>
        <source>A name cannot contain a line break, a tab or another control character. Please enter the name again.</source>
        <translation>名字里不能有换行、制表符或其他控制字符。请重新输入名字。</translation>
    </message>
    <message>
        <source>A name cannot begin with a double quote (&quot;). Please enter the name again.</source>
        <translation>名字不能以双引号（&quot;）开头。请重新输入名字。</translation>
    </message>
    <message>
        <source>A name cannot be longer than %1 characters. Please enter the name again.</source>
        <translation>名字不能超过 %1 个字符。请重新输入名字。</translation>
    </message>
    <message>
        <source>A name cannot be made of blanks only. Please enter the name again.</source>
        <translation>名字不能只有空格。请重新输入名字。</translation>
    </message>
    <message>
        <source>There is already a user called &quot;%1&quot;. Please enter a different name, for example with your surname.</source>
        <translation>已经有人叫“%1”了。请输入一个不同的名字，比如加上你的姓。</translation>
    </message>
    <message>
        <source>The user list names the history files of &quot;%1&quot; in a way that cannot be used safely, so this user&apos;s progress is not read, saved or deleted. Adding the user again gives new, safe history files.</source>
        <translation>名单中“%1”的记录文件名无法安全使用，所以这个名字的成绩不会被读取、保存或删除。重新添加这个名字，就会得到新的、安全的记录文件。</translation>
    </message>
    <message>
        <source>No user is chosen, so this session is not kept in a history file.</source>
        <translation>没有选择名字，所以这一轮不会保存到记录文件中。</translation>
    </message>
    <message>
        <source>The user list could not be saved (%1). It was left as it was.</source>
        <translation>无法保存名单（%1）。文件保持原样。</translation>
    </message>
    <message>
        <source>The user list could not be read (%1). It was left as it was.</source>
        <translation>无法读取名单（%1）。文件保持原样。</translation>
    </message>
    <message>
        <source>The history file of &quot;%1&quot; could not be saved (%2). It was left as it was.</source>
        <translation>无法保存“%1”的记录文件（%2）。文件保持原样。</translation>
    </message>
    <message>
        <source>The history file of &quot;%1&quot; could not be read (%2). It was left as it was.</source>
        <translation>无法读取“%1”的记录文件（%2）。文件保持原样。</translation>
    </message>
    <message>
        <source>The session of &quot;%1&quot; could not be saved yet (%2). It is kept and will be saved later.</source>
        <translation>“%1”的这一轮暂时无法保存（%2）。它已被留下，以后再保存。</translation>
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
        <translation>用法：zefro1 [--help | --version | --settings | --report [--csv] [DIR...]
             | --add-pupils FILE | --forget NAME | --export-pupil NAME FILE
             | --import-pupil FILE [--as NAME]]
ZEFRO #1 是一个给孩子练习加法的程序。不带参数运行时直接开始练习。

  --report        班级报告：按级别列出数据文件夹中的所有学生，显示在单独的
                  窗口中（可排序、筛选、打印、导出）
  --report --csv  以 CSV 格式把同一份报告写到标准输出，不打开窗口；
                  指定多个文件夹 DIR（每班一个）时，第一列为班级
  --report --csv --sums  以 CSV 格式输出班级的题目表：每个学生、级别和题目
                  （或题目类型）一行，只用一个文件夹
  --settings      列出每项设置、它的值和值的来源
  --add-pupils FILE  添加 FILE 中的所有名字（每行一个，或 name 列）
  --forget NAME   从数据文件夹中删除学生 NAME，以及该学生的所有文件和
                  前三名中的记录
  --export-pupil NAME FILE  把学生 NAME 的记录写入 FILE
  --import-pupil FILE [--as NAME]  把 FILE 中的学生添加到数据文件夹

程序的文件（学生名单、记录、每个级别的前三名、帮助文件）都在数据文件夹中。
数据文件夹：设置了 $ZEFRO_DATA_DIR 时用它，否则用设置中的 DataFolder，
再否则用 ~/.local/share/zef1/。媒体文件 m1.mdi 依次在 $ZEFRO_MEDIA_DIR、
MediaFolder、数据文件夹中查找。设置先从 /etc/xdg/zefro1/zefro1.conf
（$XDG_CONFIG_DIRS）读取，再从 ~/.config/zefro1/zefro1.conf
（$XDG_CONFIG_HOME）读取；系统的设置文件可以锁定某些键。
多个学生或多台电脑要共用一个文件夹时，请用 DataFolder 或 ZEFRO_DATA_DIR
指定它。
</translation>
    </message>
    <message>
        <source>zefro1: another copy of the program is saving in the data folder; waiting for it (at most %1 s)
</source>
        <translation>zefro1：程序的另一个副本正在数据文件夹中保存；正在等待它（最多 %1 秒）
</translation>
    </message>
</context>
<context>
    <name>zefro::AboutBox</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
</context>
<context>
    <name>zefro::CertificateForm</name>
    <message>
        <source>NEXT</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>YOU MADE 00.00%, YOUR GRADE IS :</source>
        <translation>你答对了 00.00%，你的成绩是：</translation>
    </message>
    <message>
        <source>YOUR NAME WILL BE HERE</source>
        <translation>这里会写上你的名字</translation>
    </message>
</context>
<context>
    <name>zefro::DrillForm</name>
    <message>
        <source>NEXT QUESTION</source>
        <translation>下一题</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>级别(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>声音(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
</context>
<context>
    <name>zefro::GraphForm</name>
    <message>
        <source>END</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>打印</translation>
    </message>
</context>
<context>
    <name>zefro::HelpWindow</name>
    <message>
        <source>The program itself goes on as usual. A teacher or parent can put the help file back.</source>
        <translation>程序本身照常运行。老师或家长可以把帮助文件放回去。</translation>
    </message>
    <message>
        <source>◀  Back</source>
        <translation>◀  后退</translation>
    </message>
    <message>
        <source>Back to the page before (Alt+Left)</source>
        <translation>回到上一页（Alt+←）</translation>
    </message>
    <message>
        <source>Forward  ▶</source>
        <translation>前进  ▶</translation>
    </message>
    <message>
        <source>Forward again (Alt+Right)</source>
        <translation>再前进一页（Alt+→）</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The help window&apos;s button that shows the list of topics.</extracomment>
        <translation>目录</translation>
    </message>
    <message>
        <source>The list of all topics (F1)</source>
        <translation>所有帮助页面的列表（F1）</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the help where it is shown inside a form, without a title bar of its own.</extracomment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Close the help (Esc)</source>
        <translation>关闭帮助（Esc）</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>%1 帮助</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>没有帮助</translation>
    </message>
    <message>
        <source>No help file was named, so there is no help to show.</source>
        <translation>没有指定帮助文件，所以没有帮助可以显示。</translation>
    </message>
    <message>
        <source>No topic is indexed under “%1” in this help file; here is its first page.</source>
        <translation>这个帮助文件里没有“%1”的页面；这里显示的是第一页。</translation>
    </message>
    <message>
        <source>The help file “%1” could not be opened.</source>
        <translation>无法打开帮助文件“%1”。</translation>
    </message>
    <message>
        <source>The help file “%1” could not be read.</source>
        <translation>无法读取帮助文件“%1”。</translation>
    </message>
    <message>
        <source>The help file “%1” is empty.</source>
        <translation>帮助文件“%1”是空的。</translation>
    </message>
    <message>
        <source>The help file “%1” is not a help document that this window can show. It should be an HTML file.</source>
        <translation>帮助文件“%1”不是这个窗口能显示的帮助文档。它应该是一个 HTML 文件。</translation>
    </message>
</context>
<context>
    <name>zefro::Program</name>
    <message>
        <source>WARNING !

All your previous work for level %1 will not be recorded for the final score and the elapse time will be reseted.</source>
        <translation>注意！

你在第 %1 级做的题不会记入最后的成绩，时间也会从零开始。</translation>
    </message>
    <message>
        <source>A drill in sums for children at school and at home.</source>
        <translation>在学校和家里都能用的儿童加法练习。</translation>
    </message>
    <message>
        <source>Pupils&apos; records are kept in
%1</source>
        <translation>学生的记录保存在
%1</translation>
    </message>
    <message>
        <source>Are sure that you want to QUIT?</source>
        <translation>你真的要退出吗？</translation>
    </message>
    <message>
        <source>You have no sums to practise yet, so this round asks sums from the whole level.</source>
        <translation>你还没有要练习的题，所以这一轮的题从整个级别中出。</translation>
    </message>
    <message>
        <source>Do you want to run another session?</source>
        <translation>你想再玩一轮吗？</translation>
    </message>
    <message>
        <source>The answer record &quot;%1&quot; is not one of this program&apos;s files, so it was left as it is.</source>
        <translation>答案记录“%1”不是本程序的文件，所以保持原样。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The table of sums&apos; heading: the pupil, then the level&apos;s menu caption.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>No pupil</source>
        <translation>没有名字</translation>
    </message>
    <message>
        <source>The record of sums in &quot;%1&quot; could not be read (%2). The table shows every sum as new.</source>
        <translation>无法读取“%1”中的题目记录（%2）。表格把每道题都显示为新题。</translation>
    </message>
    <message>
        <source>it is not one of the program&apos;s files</source>
        <translation>它不是本程序的文件</translation>
    </message>
    <message>
        <source>%1  The period from %2 to %3</source>
        <translation>%1  从 %2 到 %3</translation>
    </message>
    <message>
        <source>Yor highest score is %1 % with an average time of %2 second(s). LEVEL %3</source>
        <translation>你最好的一次：答对 %1%，平均每题 %2 秒。第 %3 级</translation>
    </message>
    <message>
        <source>No pupil is chosen: add one with the User menu</source>
        <translation>没有选择名字：请在“名字”菜单中添加一个</translation>
    </message>
    <message>
        <source>  No sessions could be read</source>
        <translation>  无法读取任何一轮</translation>
    </message>
</context>
<context>
    <name>zefro::QtGraph</name>
    <message>
        <source>Set %1</source>
        <translation>第 %1 组</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Seconds per question</source>
        <translation>每题秒数</translation>
    </message>
    <message>
        <source>Session</source>
        <extracomment>The bottom axis of the progress graph: the sessions one after another.</extracomment>
        <translation>轮次</translation>
    </message>
</context>
<context>
    <name>zefro::StartForm</name>
    <message>
        <source>&amp;1 Problems with 1-digit numbers</source>
        <translation>&amp;1 一位数的题</translation>
    </message>
    <message>
        <source>&amp;2 Problems with 2-digit numbers</source>
        <translation>&amp;2 两位数的题</translation>
    </message>
    <message>
        <source>&amp;3 Problems with 3-digit numbers</source>
        <translation>&amp;3 三位数的题</translation>
    </message>
    <message>
        <source>&amp;4 Between 2 Selected Numbers</source>
        <translation>&amp;4 两个选定的数之间</translation>
    </message>
    <message>
        <source>THE TOP THREE USERS</source>
        <translation>前三名</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>级别(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Practise my sums</source>
        <extracomment>At the end of the Levels menu: starts a round that asks more of the sums the pupil still gets wrong, at the level chosen.</extracomment>
        <translation>练习我的题(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>声音(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>开始(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目录(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation>图表(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <extracomment>The menu of the pupils: a new pupil, another pupil, the list.</extracomment>
        <translation>名字(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Table of sums</source>
        <extracomment>The pupil&apos;s table of sums: which sums are known and which to practise.</extracomment>
        <translation>题目表(&amp;T)</translation>
    </message>
</context>
<context>
    <name>zefro::SumsTableForm</name>
    <message>
        <source>PRINT</source>
        <extracomment>The table of sums&apos; buttons.</extracomment>
        <translation>打印</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>zefro::report::ClassSumsWindow</name>
    <message>
        <source>%1 of %2 known</source>
        <extracomment>Known sums out of those asked, then the three to practise: &quot;12 of 30: 7 + 8, 6 + 9&quot;.</extracomment>
        <translation>%2 道中会 %1 道</translation>
    </message>
    <message>
        <source>%1; practise %2</source>
        <translation>%1；要练习 %2</translation>
    </message>
    <message>
        <source>%1 - The class&apos;s sums</source>
        <translation>%1 - 班级的题目</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>学生</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>第 1 级</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>第 2 级</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>第 3 级</translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation>第 4 级</translation>
    </message>
    <message>
        <source>Sums known and to practise, per pupil and level</source>
        <translation>每个学生每个级别会的题和要练习的题</translation>
    </message>
    <message>
        <source>Level 1: how many pupils still practise each sum (row: upper number, column: lower number)</source>
        <translation>第 1 级：每道题还有几个学生要练习（行：上面的数，列：下面的数）</translation>
    </message>
    <message>
        <source>The class&apos;s level 1 sums</source>
        <translation>班级第 1 级的题目</translation>
    </message>
    <message>
        <source>%1 plus %2: %3 of %4 pupils practise it</source>
        <extracomment>A cell of the class&apos;s grid for a screen reader: &quot;7 plus 8: 3 of 10 pupils practise it&quot;.</extracomment>
        <translation>%1 加 %2：%4 个学生中有 %3 个要练习</translation>
    </message>
    <message>
        <source>An empty cell: no pupil has been asked that sum yet.</source>
        <translation>空格：还没有学生做过这道题。</translation>
    </message>
    <message>
        <source>Level %1: %2 wrong choices; off by a little %3, a carry forgotten %4, a carry added %5, a hundred off %6.</source>
        <translation>第 %1 级：%2 次答错；差一点 %3 次，忘了进位 %4 次，多进了一位 %5 次，差了一百 %6 次。</translation>
    </message>
    <message>
        <source>No wrong choices recorded yet.</source>
        <translation>还没有答错的记录。</translation>
    </message>
    <message>
        <source>The pupils could not be read: %1.</source>
        <translation>无法读取学生：%1。</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of sums could not be read and are left out.</source>
        <translation>
            <numerusform>有 %n 个题目记录无法读取，未计入。</numerusform>
        </translation>
    </message>
    <message>
        <source>The class&apos;s wrong choices</source>
        <translation>班级的答错情况</translation>
    </message>
</context>
<context>
    <name>zefro::report::ReportWindow</name>
    <message>
        <source>Sessions</source>
        <extracomment>The five columns of each level in the class report.</extracomment>
        <translation>轮数</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最好</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Last 5</source>
        <translation>最近 5 轮</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>趋势</translation>
    </message>
    <message>
        <source>Sessions played at this level (the drill keeps the newest 200)</source>
        <translation>在这个级别玩过的轮数（程序保留最新的 200 轮）</translation>
    </message>
    <message>
        <source>The best session: percent of right answers, then the average seconds per sum</source>
        <translation>最好的一轮：答对的百分比，然后是平均每题秒数</translation>
    </message>
    <message>
        <source>The newest session: percent of right answers and its day</source>
        <translation>最新的一轮：答对的百分比和日期</translation>
    </message>
    <message>
        <source>Average percent of right answers over the last 5 sessions</source>
        <translation>最近 5 轮答对百分比的平均值</translation>
    </message>
    <message>
        <source>Percent of right answers in the newest 20 sessions, oldest on the left, from 0 % (bottom) to 100 % (top)</source>
        <translation>最新 20 轮答对的百分比，最早的在左边，从 0%（底部）到 100%（顶部）</translation>
    </message>
    <message>
        <source>Level 1: one-digit sums</source>
        <translation>第 1 级：一位数的题</translation>
    </message>
    <message>
        <source>Level 2: two-digit sums</source>
        <translation>第 2 级：两位数的题</translation>
    </message>
    <message>
        <source>Level 3: three-digit sums</source>
        <translation>第 3 级：三位数的题</translation>
    </message>
    <message>
        <source>Level 4: sums between two numbers the pupil chooses</source>
        <translation>第 4 级：学生自选的两个数之间的题</translation>
    </message>
    <message>
        <source>%1 (?)</source>
        <extracomment>A stored date that could be day/month or month/day: shown as stored.</extracomment>
        <translation>%1 (?)</translation>
    </message>
    <message numerus="yes">
        <source>%n session(s), file damaged</source>
        <translation>
            <numerusform>%n 轮，文件已损坏</numerusform>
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
        <translation>无</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>bad name</source>
        <translation>无效的文件名</translation>
    </message>
    <message>
        <source>%1, %2 s</source>
        <extracomment>The best session: its percent, then its average seconds per sum.</extracomment>
        <translation>%1，%2 秒</translation>
    </message>
    <message>
        <source>no session yet</source>
        <translation>还没有玩过一轮</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of this history file could not be read</source>
        <translation>
            <numerusform>这个记录文件中有 %n 行无法读取</numerusform>
        </translation>
    </message>
    <message>
        <source>This date could be read as day/month or as month/day; it is shown as stored.</source>
        <translation>这个日期既可以读作“日/月”也可以读作“月/日”；这里按保存的样子显示。</translation>
    </message>
    <message>
        <source>The pupil&apos;s class: the name of its data folder</source>
        <translation>学生的班级：数据文件夹的名称</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>班级</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>学生</translation>
    </message>
    <message>
        <source>The day of the pupil&apos;s newest session, any level</source>
        <translation>学生最新一轮的日期，不分级别</translation>
    </message>
    <message>
        <source>Last session</source>
        <translation>最近一轮</translation>
    </message>
    <message>
        <source>Sessions played in the last 7 days, all levels together</source>
        <translation>最近 7 天玩过的轮数，所有级别合计</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>最近 7 天</translation>
    </message>
    <message>
        <source>Level %1
%2</source>
        <translation>第 %1 级
%2</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>第 %1 页</translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <translation>打印日期：%1</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>文件夹：%1</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1（续）</translation>
    </message>
    <message>
        <source>Not played at this level yet: %1</source>
        <translation>在这个级别还没玩过：%1</translation>
    </message>
    <message>
        <source>No pupil to show.</source>
        <translation>没有可显示的学生。</translation>
    </message>
    <message>
        <source>No pupil shown has played a session yet.</source>
        <translation>显示的学生都还没有玩过一轮。</translation>
    </message>
    <message>
        <source>Last session: %1. Sessions in the last 7 days: %2.</source>
        <translation>最近一轮：%1。最近 7 天的轮数：%2。</translation>
    </message>
    <message>
        <source>Average of the last 5</source>
        <translation>最近 5 轮的平均值</translation>
    </message>
    <message>
        <source>First counted session</source>
        <translation>计入的第一轮</translation>
    </message>
    <message>
        <source>%1 - Class report</source>
        <translation>%1 - 班级报告</translation>
    </message>
    <message>
        <source>&amp;Add pupils…</source>
        <translation>添加学生(&amp;A)…</translation>
    </message>
    <message>
        <source>Adds every name of a class list to the pupils: a text file with one name a line, or a CSV file with a name column</source>
        <translation>把班级名单中的每个名字添加为学生：每行一个名字的文本文件，或带 name 列的 CSV 文件</translation>
    </message>
    <message>
        <source>For&amp;get pupil…</source>
        <translation>删除学生(&amp;G)…</translation>
    </message>
    <message>
        <source>Removes the chosen pupil and all of the pupil&apos;s files from the folder, after asking</source>
        <translation>询问后从文件夹中删除所选学生及其所有文件</translation>
    </message>
    <message>
        <source>&amp;Filter by name:</source>
        <translation>按名字筛选(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;Only sessions from</source>
        <translation>轮的日期(&amp;O)：从</translation>
    </message>
    <message>
        <source>to</source>
        <translation>到</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>导出 CSV(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>打印(&amp;P)…</translation>
    </message>
    <message>
        <source>Print p&amp;upil…</source>
        <translation>打印学生(&amp;U)…</translation>
    </message>
    <message>
        <source>&amp;Sums…</source>
        <translation>题目(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>重新载入(&amp;R)</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>班级报告</translation>
    </message>
    <message>
        <source>Best: percent of right answers and average seconds per sum. Last 5: the average of the last 5 sessions. Trend: the newest 20 sessions, 0 to 100 %.</source>
        <translation>最好：答对的百分比和平均每题秒数。最近 5 轮：最近 5 轮的平均值。趋势：最新 20 轮，0 到 100%。</translation>
    </message>
    <message>
        <source>Add pupils from a class list</source>
        <translation>从班级名单添加学生</translation>
    </message>
    <message>
        <source>Class lists (*.txt *.csv);;All files (*)</source>
        <translation>班级名单 (*.txt *.csv);;所有文件 (*)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A class&apos;s name and why its folder could not be read.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>The class report could not be read: %1.</source>
        <translation>无法读取班级报告：%1。</translation>
    </message>
    <message>
        <source>Folders: %1</source>
        <translation>文件夹：%1</translation>
    </message>
    <message>
        <source>None of these folders holds a pupil yet: no one has played there, or they are not the folders the drill uses.</source>
        <translation>这些文件夹中都还没有学生：还没有人在这里玩过，或者它们不是程序使用的文件夹。</translation>
    </message>
    <message>
        <source>This folder holds no pupil yet: no one has played here, or it is not the folder the drill uses.</source>
        <translation>这个文件夹中还没有学生：还没有人在这里玩过，或者它不是程序使用的文件夹。</translation>
    </message>
    <message>
        <source>No pupil&apos;s name matches the filter.</source>
        <translation>没有符合筛选条件的名字。</translation>
    </message>
    <message>
        <source>Sessions from %1 to %2</source>
        <translation>从 %1 到 %2 的轮</translation>
    </message>
    <message>
        <source>Names with &quot;%1&quot;</source>
        <translation>包含“%1”的名字</translation>
    </message>
    <message>
        <source>Sorted by %1, lowest first</source>
        <translation>按%1排序，从低到高</translation>
    </message>
    <message>
        <source>Sorted by %1, highest first</source>
        <translation>按%1排序，从高到低</translation>
    </message>
    <message>
        <source>The report could not be saved as %1: %2.</source>
        <translation>无法把报告保存为 %1：%2。</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A pupil&apos;s name and class on the printed report of several classes.</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>无法打印报告。</translation>
    </message>
    <message>
        <source>Choose a pupil in the table first.</source>
        <translation>请先在表格中选择一个学生。</translation>
    </message>
    <message>
        <source>There is no history of %1 at level %2 to show.</source>
        <translation>%1 在第 %2 级还没有可显示的记录。</translation>
    </message>
    <message>
        <source>%1 - %2, %3</source>
        <extracomment>The title of a pupil&apos;s graph window: the program, the pupil, the level.</extracomment>
        <translation>%1 - %2，%3</translation>
    </message>
    <message>
        <source>The graph could not be printed.</source>
        <translation>无法打印图表。</translation>
    </message>
    <message>
        <source>Add the pupils to which class? (%1)</source>
        <translation>要把学生添加到哪个班级？（%1）</translation>
    </message>
    <message>
        <source>There is no class called &quot;%1&quot; in this report.</source>
        <translation>这份报告中没有名叫“%1”的班级。</translation>
    </message>
    <message numerus="yes">
        <source>%n pupil(s) added.</source>
        <translation>
            <numerusform>已添加 %n 个学生。</numerusform>
        </translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>未添加：</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more line(s).</source>
        <translation>
            <numerusform>……还有 %n 行。</numerusform>
        </translation>
    </message>
    <message>
        <source>Forget %1 of class %2 for good?</source>
        <translation>要永久删除班级 %2 的 %1 吗？</translation>
    </message>
    <message>
        <source>Forget %1 for good?</source>
        <translation>要永久删除 %1 吗？</translation>
    </message>
    <message>
        <source>This removes %1 from the list of pupils and deletes the pupil&apos;s histories and answer records of every level, the pupil&apos;s rows in the top three lists and any result kept for later. It cannot be undone.</source>
        <translation>这会把 %1 从学生名单中移除，并删除该学生所有级别的记录和答案记录、前三名中的记录以及所有留待以后保存的结果。此操作无法撤销。</translation>
    </message>
</context>
</TS>
