<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>Answers</name>
    <message>
        <source>The record of sums in &quot;%1&quot; is not one of the program&apos;s files (%2). It was left as it is, without these answers.</source>
        <translation>“%1” 안의 문제 기록은 이 프로그램의 파일이 아닙니다(%2). 이 답들은 빼고 그대로 두었습니다.</translation>
    </message>
    <message>
        <source>another format</source>
        <translation>다른 형식</translation>
    </message>
</context>
<context>
    <name>Certificate</name>
    <message>
        <source>TOTAL TIME ELAPSED : %1</source>
        <translation>걸린 시간: %1</translation>
    </message>
    <message>
        <source>TOTAL NUMBER OF QUESTION : %1</source>
        <translation>문제 수: %1</translation>
    </message>
    <message>
        <source>TODAY&apos;S DATE : %1</source>
        <translation>오늘 날짜: %1</translation>
    </message>
    <message>
        <source>%1 LEVEL %2</source>
        <extracomment>The certificate&apos;s top line: the program&apos;s title, then the level.</extracomment>
        <translation>%1 %2단계</translation>
    </message>
    <message>
        <source>%1 LEVEL %2 PRACTICE</source>
        <extracomment>The certificate&apos;s top line after a practice round of the pupil&apos;s own sums: the program&apos;s title, then the level.</extracomment>
        <translation>%1 %2단계 연습</translation>
    </message>
    <message>
        <source>PLEASE ENTER YOUR NAME FOR THE CERTIFICATE</source>
        <translation>상장에 넣을 이름을 입력하세요</translation>
    </message>
    <message>
        <source>ENTER YOUR NAME</source>
        <translation>이름을 입력하세요</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>창을 인쇄하지 못했어요.</translation>
    </message>
    <message>
        <source>YOU MADE %1, YOUR GRADE IS:</source>
        <translation>%1 맞혔어요, 등급:</translation>
    </message>
</context>
<context>
    <name>ClassReport</name>
    <message>
        <source>the data folder %1 cannot be read</source>
        <translation>데이터 폴더를 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1: 읽을 수 없습니다(%2)</translation>
    </message>
</context>
<context>
    <name>Drill</name>
    <message>
        <source>Scored %1 over %2</source>
        <translation>점수: %1 / %2</translation>
    </message>
    <message>
        <source>%1 OF %2</source>
        <extracomment>The progress line of the drill: question 3 OF 20.</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Please enter the total number of questions that you want to do, from 1 to 50.</source>
        <translation>몇 문제를 풀고 싶어요? 1부터 50까지의 수를 입력하세요.</translation>
    </message>
    <message>
        <source>Please enter the upper bound number, from -999 to 999.</source>
        <translation>가장 큰 수를 입력하세요. -999부터 999까지예요.</translation>
    </message>
    <message>
        <source>Please enter the lower bound number, from -999 to 999 and must be smaller than %1.</source>
        <translation>가장 작은 수를 입력하세요. -999부터 999까지이고, %1보다 작아야 해요.</translation>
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
        <translation>도움말 파일 zef1.HLP: 그대로 두었습니다(%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is a symbolic link, which the program does not follow</source>
        <translation>데이터 폴더의 “%1”: 심볼릭 링크라서 프로그램이 따라가지 않습니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is a folder, not a file</source>
        <translation>데이터 폴더의 “%1”: 파일이 아니라 폴더입니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is not an ordinary file</source>
        <translation>데이터 폴더의 “%1”: 일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>디스크가 가득 찼습니다</translation>
    </message>
    <message>
        <source>this account has used all the room it may have on the disk</source>
        <translation>이 계정이 디스크에서 쓸 수 있는 공간을 모두 썼습니다</translation>
    </message>
    <message>
        <source>the data folder is on a read-only disk</source>
        <translation>데이터 폴더가 읽기 전용 디스크에 있습니다</translation>
    </message>
    <message>
        <source>this account may not write in the data folder</source>
        <translation>이 계정은 데이터 폴더에 쓸 권한이 없습니다</translation>
    </message>
    <message>
        <source>this account may not read it</source>
        <translation>이 계정은 읽을 권한이 없습니다</translation>
    </message>
    <message>
        <source>the disk failed while writing</source>
        <translation>쓰는 중에 디스크 오류가 났습니다</translation>
    </message>
    <message>
        <source>the disk failed while reading</source>
        <translation>읽는 중에 디스크 오류가 났습니다</translation>
    </message>
    <message>
        <source>the file name is too long for the disk</source>
        <translation>파일 이름이 이 디스크에 비해 너무 깁니다</translation>
    </message>
    <message>
        <source>the data folder is missing</source>
        <translation>데이터 폴더가 없습니다</translation>
    </message>
    <message>
        <source>a file stands where the data folder should be</source>
        <translation>데이터 폴더가 있어야 할 자리에 파일이 있습니다</translation>
    </message>
    <message>
        <source>the system is short of resources</source>
        <translation>시스템 자원이 부족합니다</translation>
    </message>
    <message>
        <source>the system reported error number %1</source>
        <translation>시스템이 알린 오류 번호: %1</translation>
    </message>
    <message>
        <source>the disk has no room for another file</source>
        <translation>디스크에 새 파일을 만들 자리가 없습니다</translation>
    </message>
    <message>
        <source>a line of it is longer than %1 bytes</source>
        <translation>한 줄이 %1바이트보다 깁니다</translation>
    </message>
    <message>
        <source>it has more than %1 lines</source>
        <translation>줄이 %1개보다 많습니다</translation>
    </message>
    <message>
        <source>no data folder</source>
        <translation>데이터 폴더 없음</translation>
    </message>
    <message>
        <source>%1, more than any file of this program holds</source>
        <extracomment>%1: why the file is too large, e.g. &quot;it is larger than 4 MB&quot;.</extracomment>
        <translation>%1, 이 프로그램의 어떤 파일보다도 큽니다</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>%1MB보다 큽니다</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>파일 이름 없음</translation>
    </message>
    <message>
        <source>another copy of the program kept the data folder busy</source>
        <translation>같은 프로그램이 하나 더 실행되어 데이터 폴더를 쓰고 있었습니다</translation>
    </message>
</context>
<context>
    <name>KeptResults</name>
    <message>
        <source>A session kept for later in &quot;%1&quot; could not be read (%2). It was left as it was.</source>
        <translation>나중에 저장하려고 “%1”에 보관한 판을 읽지 못했어요(%2). 그대로 두었어요.</translation>
    </message>
    <message>
        <source>A session kept for later in &quot;%1&quot; is damaged and was not saved. It could not be put aside (%2).</source>
        <translation>나중에 저장하려고 “%1”에 보관한 판이 손상되어 저장하지 않았어요. 따로 옮겨 두지도 못했어요(%2).</translation>
    </message>
    <message>
        <source>A session kept for later in &quot;%1&quot; is damaged and was not saved. It was put aside as &quot;%2&quot;.</source>
        <translation>나중에 저장하려고 “%1”에 보관한 판이 손상되어 저장하지 않았어요. 따로 옮겨 두었어요: “%2”.</translation>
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
        <translation>%1: 읽지 못했습니다(%2)</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>그런 파일이 없습니다</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>파일이 아닙니다</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>너무 큽니다</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1: a line number, %2: why the line was skipped.</extracomment>
        <translation>%1번째 줄: %2</translation>
    </message>
    <message>
        <source>an empty line, skipped</source>
        <translation>빈 줄이라서 건너뛰었습니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not added: %2</source>
        <extracomment>%1: the name, %2: why it cannot be added.</extracomment>
        <translation>“%1” 추가 안 함: %2</translation>
    </message>
    <message>
        <source>added &quot;%1&quot;</source>
        <extracomment>%1: the name.</extracomment>
        <translation>“%1” 추가함</translation>
    </message>
    <message>
        <source>the user list could not be saved (%1); nothing was added</source>
        <extracomment>%1: why.</extracomment>
        <translation>학생 목록을 저장하지 못했습니다(%1). 아무도 추가하지 않았습니다</translation>
    </message>
    <message>
        <source>the user list could not be read (%1); nothing was changed</source>
        <extracomment>%1: why.</extracomment>
        <translation>학생 목록을 읽지 못했습니다(%1). 아무것도 바꾸지 않았습니다</translation>
    </message>
    <message>
        <source>the user list would grow past what the program reads (%1 pupils); nothing was added</source>
        <extracomment>%1: the most pupils a list can hold.</extracomment>
        <translation>학생 목록이 프로그램이 읽을 수 있는 길이(학생 %1명)를 넘게 됩니다. 아무도 추가하지 않았습니다</translation>
    </message>
    <message>
        <source>the file holds no names</source>
        <translation>파일에 이름이 없습니다</translation>
    </message>
    <message>
        <source>the data folder could not be locked (%1); nothing was changed</source>
        <extracomment>%1: why.</extracomment>
        <translation>데이터 폴더를 잠그지 못했습니다(%1). 아무것도 바꾸지 않았습니다</translation>
    </message>
    <message>
        <source>there is no pupil called &quot;%1&quot; in the data folder</source>
        <extracomment>%1: the name.</extracomment>
        <translation>데이터 폴더에 이름이 “%1”인 학생이 없습니다</translation>
    </message>
    <message>
        <source>more than one pupil is called &quot;%1&quot;; the user list cannot tell them apart</source>
        <extracomment>%1: the name.</extracomment>
        <translation>이름이 “%1”인 학생이 여럿이라 학생 목록에서 구별할 수 없습니다</translation>
    </message>
    <message>
        <source>the user list names the files of &quot;%1&quot; in a way that cannot be used safely</source>
        <extracomment>%1: the name.</extracomment>
        <translation>학생 목록이 “%1” 학생의 파일 이름을 안전하게 쓸 수 없는 방식으로 적고 있습니다</translation>
    </message>
    <message>
        <source>%1 could not be changed (%2); the pupil is not wholly forgotten: run the command again</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>%1: 바꾸지 못했습니다(%2). 학생이 완전히 지워지지 않았으니 명령을 다시 실행하세요</translation>
    </message>
    <message>
        <source>forgot &quot;%1&quot; and every file of the pupil&apos;s</source>
        <extracomment>%1: the name.</extracomment>
        <translation>“%1” 학생과 그 학생의 모든 파일을 지웠습니다</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); nothing was written</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>%1: 읽지 못했습니다(%2). 아무것도 쓰지 않았습니다</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <extracomment>%1: the record&apos;s file, %2: why.</extracomment>
        <translation>%1: 쓰지 못했습니다(%2)</translation>
    </message>
    <message>
        <source>wrote the record of &quot;%1&quot; to %2</source>
        <extracomment>%1: the name, %2: the record&apos;s file.</extracomment>
        <translation>“%1” 학생의 기록을 썼습니다: %2</translation>
    </message>
    <message>
        <source>there is already a pupil called &quot;%1&quot; in the data folder; give another name with --as NAME</source>
        <extracomment>%1: the name.</extracomment>
        <translation>데이터 폴더에 이름이 “%1”인 학생이 이미 있습니다. --as NAME으로 다른 이름을 주세요</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the name of a pupil: %2</source>
        <extracomment>%1: the name, %2: why.</extracomment>
        <translation>학생 이름으로 쓸 수 없는 이름 “%1”: %2</translation>
    </message>
    <message>
        <source>%1 could not be written (%2); nothing was imported</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>%1: 쓰지 못했습니다(%2). 아무것도 가져오지 않았습니다</translation>
    </message>
    <message>
        <source>imported &quot;%1&quot;</source>
        <extracomment>%1: the name.</extracomment>
        <translation>“%1” 학생을 가져왔습니다</translation>
    </message>
    <message>
        <source>the file is not a pupil&apos;s record of this program</source>
        <translation>이 프로그램의 학생 기록 파일이 아닙니다</translation>
    </message>
    <message>
        <source>a part of it is too large to be the program&apos;s</source>
        <translation>일부가 이 프로그램의 것이라기엔 너무 큽니다</translation>
    </message>
    <message>
        <source>it ends before its last part</source>
        <translation>마지막 부분 전에 끝납니다</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>아니요(&amp;N)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 could not be read (%2); its settings are not used.</source>
        <extracomment>%1: a settings file, %2: why.</extracomment>
        <translation>%1: 읽지 못했습니다(%2). 이 파일의 설정은 쓰지 않습니다.</translation>
    </message>
    <message>
        <source>%1 is not a settings file the program can read; its settings are not used.</source>
        <extracomment>%1: a settings file.</extracomment>
        <translation>%1: 프로그램이 읽을 수 있는 설정 파일이 아닙니다. 이 파일의 설정은 쓰지 않습니다.</translation>
    </message>
    <message>
        <source>%1: there is no setting called &quot;%2&quot;; it is ignored.</source>
        <extracomment>%1: a settings file, %2: the name of a setting as written there.</extracomment>
        <translation>%1: “%2” 설정은 없습니다. 무시합니다.</translation>
    </message>
    <message>
        <source>%1: %2 cannot be &quot;%3&quot; (it takes %4); this value is ignored.</source>
        <extracomment>%1: a settings file or an environment variable, %2: the setting, %3: its value, %4: what it takes.</extracomment>
        <translation>%1: %2 설정에는 “%3” 값을 쓸 수 없습니다(가능한 값: %4). 이 값은 무시합니다.</translation>
    </message>
    <message>
        <source>%1: Locked is read from the system&apos;s settings file only; it is ignored here.</source>
        <extracomment>%1: the user&apos;s settings file.</extracomment>
        <translation>%1: Locked는 시스템 설정 파일에서만 읽습니다. 여기서는 무시합니다.</translation>
    </message>
    <message>
        <source>%1: %2 is locked by %3; this value is ignored.</source>
        <extracomment>%1: a settings file or an environment variable, %2: the setting, %3: the system&apos;s settings file.</extracomment>
        <translation>%1: %2 설정은 %3에서 잠갔습니다. 이 값은 무시합니다.</translation>
    </message>
    <message>
        <source>%1: ScanPickKey and ScanStepKey cannot be the same key; both keep their defaults.</source>
        <extracomment>%1: a settings file.</extracomment>
        <translation>%1: ScanPickKey와 ScanStepKey는 같은 키일 수 없습니다. 둘 다 기본값을 씁니다.</translation>
    </message>
    <message>
        <source>it is too large to be a settings file</source>
        <translation>설정 파일이라기엔 너무 큽니다</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>파일이 아닙니다</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>권한이 없습니다</translation>
    </message>
    <message>
        <source>a folder&apos;s full path</source>
        <translation>폴더의 전체 경로</translation>
    </message>
    <message>
        <source>locale, western or arabic-indic</source>
        <translation>locale, western 또는 arabic-indic</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>on 또는 off</translation>
    </message>
    <message>
        <source>off, one or two</source>
        <translation>off, one 또는 two</translation>
    </message>
    <message>
        <source>a number of seconds from 0.5 to 5</source>
        <translation>0.5부터 5까지의 초</translation>
    </message>
    <message>
        <source>a key such as Space, Return, A or F5</source>
        <translation>Space, Return, A, F5 같은 키</translation>
    </message>
    <message>
        <source>1, 1.25, 1.5 or 2</source>
        <translation>1, 1.25, 1.5 또는 2</translation>
    </message>
    <message>
        <source>1, 1.5, 2 or 3</source>
        <translation>1, 1.5, 2 또는 3</translation>
    </message>
    <message>
        <source>names of settings, separated by commas</source>
        <translation>쉼표로 구분한 설정 이름</translation>
    </message>
    <message>
        <source>default</source>
        <extracomment>How --settings names where a value came from.</extracomment>
        <translation>기본값</translation>
    </message>
    <message>
        <source>system file %1</source>
        <extracomment>%1: the file.</extracomment>
        <translation>시스템 파일 %1</translation>
    </message>
    <message>
        <source>user file %1</source>
        <extracomment>%1: the file.</extracomment>
        <translation>사용자 파일 %1</translation>
    </message>
    <message>
        <source>environment %1</source>
        <extracomment>%1: the variable.</extracomment>
        <translation>환경 변수 %1</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>잠김</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Do you want to turn the sound on?</source>
        <translation>소리를 켤까요?</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>plus</source>
        <translation>더하기</translation>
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
        <translation>%1 하면 %2</translation>
    </message>
    <message>
        <source>right</source>
        <translation>맞았어요</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>틀렸어요</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>답</translation>
    </message>
    <message>
        <source>Welcome to %1</source>
        <translation>%1에 온 것을 환영해요</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>학생</translation>
    </message>
    <message>
        <source>Current pupil</source>
        <translation>지금 하는 학생</translation>
    </message>
    <message>
        <source>Current pupil: %1</source>
        <translation>지금 하는 학생: %1</translation>
    </message>
    <message>
        <source>Press to show the list of pupils</source>
        <translation>눌러서 학생 목록 보기</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>주제</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>도움말 주제</translation>
    </message>
</context>
<context>
    <name>SumsTable</name>
    <message>
        <source>new, not asked yet</source>
        <translation>새 문제, 아직 안 나옴</translation>
    </message>
    <message>
        <source>new, asked once</source>
        <translation>새 문제, 한 번 나옴</translation>
    </message>
    <message>
        <source>new, asked twice</source>
        <translation>새 문제, 두 번 나옴</translation>
    </message>
    <message>
        <source>practise, %1 of the last %2 wrong</source>
        <extracomment>A sum&apos;s state for a screen reader: &quot;practise, 2 of the last 3 wrong&quot;.</extracomment>
        <translation>연습, 최근 %2번 중 %1번 틀림</translation>
    </message>
    <message>
        <source>known, the last 3 right</source>
        <translation>앎, 최근 3번 맞힘</translation>
    </message>
    <message>
        <source>fluent, the last 3 right and quick</source>
        <translation>능숙, 최근 3번 빠르게 맞힘</translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>A sum not asked often enough yet to say.</extracomment>
        <translation>새 문제</translation>
    </message>
    <message>
        <source>practise</source>
        <extracomment>A sum the pupil still gets wrong: to practise.</extracomment>
        <translation>연습</translation>
    </message>
    <message>
        <source>known</source>
        <translation>앎</translation>
    </message>
    <message>
        <source>fluent</source>
        <extracomment>Known and answered quickly.</extracomment>
        <translation>능숙</translation>
    </message>
    <message>
        <source>no carry</source>
        <translation>받아올림 없음</translation>
    </message>
    <message>
        <source>a carry into the tens</source>
        <translation>십의 자리로 받아올림</translation>
    </message>
    <message>
        <source>a carry into the hundreds</source>
        <translation>백의 자리로 받아올림</translation>
    </message>
    <message>
        <source>two carries</source>
        <translation>받아올림 두 번</translation>
    </message>
    <message>
        <source>a number below zero</source>
        <translation>0보다 작은 수</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <extracomment>A sum for a screen reader: &quot;7 plus 8&quot;.</extracomment>
        <translation>%1 더하기 %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A cell of the table for a screen reader: &quot;7 plus 8: practise, 2 of the last 3 wrong&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>You know %1 of %2 sums.</source>
        <translation>%2문제 중 %1문제를 알아요.</translation>
    </message>
    <message>
        <source>You know %1 of %2 kinds of sum.</source>
        <translation>문제 %2종류 중 %1종류를 알아요.</translation>
    </message>
    <message>
        <source>Practise: %1.</source>
        <translation>연습할 문제: %1.</translation>
    </message>
    <message>
        <source>Play a session and the table fills in.</source>
        <translation>한 판 하면 표가 채워져요.</translation>
    </message>
    <message>
        <source>off by a little: %1 of %2 wrong choices</source>
        <extracomment>Kinds of wrong choice: &quot;off by one or two: 7 of 9 wrong choices&quot;.</extracomment>
        <translation>조금 빗나감: 틀린 답 %2개 중 %1개</translation>
    </message>
    <message>
        <source>forgets the carry: %1 of %2 wrong choices</source>
        <translation>받아올림을 잊음: 틀린 답 %2개 중 %1개</translation>
    </message>
    <message>
        <source>adds a carry too many: %1 of %2 wrong choices</source>
        <translation>받아올림을 더함: 틀린 답 %2개 중 %1개</translation>
    </message>
    <message>
        <source>a hundred off: %1 of %2 wrong choices</source>
        <translation>100만큼 차이: 틀린 답 %2개 중 %1개</translation>
    </message>
</context>
<context>
    <name>TopThree</name>
    <message>
        <source>The top-three file could not be saved: %1</source>
        <translation>최고 3명 파일을 저장하지 못했어요: %1</translation>
    </message>
    <message>
        <source>The top three of level %1 could not be read (%2). It was left as it was.</source>
        <translation>%1단계 최고 3명을 읽지 못했어요(%2). 그대로 두었어요.</translation>
    </message>
    <message>
        <source>TOP THREE USERS LEVEL #%1</source>
        <translation>%1단계 최고 3명</translation>
    </message>
    <message>
        <source>%1, %2%, %3 second(s), DATE: %4</source>
        <extracomment>A row of the top three on the start form: name, percent, seconds, date.</extracomment>
        <translation>%1, %2%, %3초, 날짜: %4</translation>
    </message>
</context>
<context>
    <name>Users</name>
    <message>
        <source> Are you a new user? If so, please enter your full name.</source>
        <translation> 처음 왔나요? 그렇다면 성과 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Is the name on the name bar and the one that highlighted on the users list the same and you want to delete this user?</source>
        <translation>이름 표시줄의 이름과 목록에서 선택한 이름이 같나요? 이 이름을 지울까요?</translation>
    </message>
    <message>
        <source>The name is displaying on name bar must be the same with the one is highlighted from users list!</source>
        <translation>이름 표시줄의 이름과 목록에서 선택한 이름이 같아야 해요!</translation>
    </message>
    <message>
        <source>A name cannot contain a comma. Please enter the name again.</source>
        <translation>이름에는 쉼표를 쓸 수 없어요. 이름을 다시 입력하세요.</translation>
    </message>
    <message>
        <source>A name cannot contain a line break, a tab or another control character. Please enter the name again.</source>
        <translation>이름에는 줄 바꿈, 탭 같은 제어 문자를 쓸 수 없어요. 이름을 다시 입력하세요.</translation>
    </message>
    <message>
        <source>A name cannot begin with a double quote (&quot;). Please enter the name again.</source>
        <translation>이름은 큰따옴표(&quot;)로 시작할 수 없어요. 이름을 다시 입력하세요.</translation>
    </message>
    <message>
        <source>A name cannot be longer than %1 characters. Please enter the name again.</source>
        <translation>이름은 %1글자보다 길 수 없어요. 이름을 다시 입력하세요.</translation>
    </message>
    <message>
        <source>A name cannot be made of blanks only. Please enter the name again.</source>
        <translation>이름이 빈칸으로만 되어 있으면 안 돼요. 이름을 다시 입력하세요.</translation>
    </message>
    <message>
        <source>There is already a user called &quot;%1&quot;. Please enter a different name, for example with your surname.</source>
        <translation>이름이 “%1”인 사람이 이미 있어요. 성을 붙이는 것처럼 다른 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>The user list names the history files of &quot;%1&quot; in a way that cannot be used safely, so this user&apos;s progress is not read, saved or deleted. Adding the user again gives new, safe history files.</source>
        <translation>학생 목록이 “%1”의 기록 파일 이름을 안전하게 쓸 수 없는 방식으로 적고 있어서, 이 학생의 기록을 읽지도 저장하지도 지우지도 않아요. 이 이름을 다시 추가하면 새롭고 안전한 기록 파일이 생겨요.</translation>
    </message>
    <message>
        <source>No user is chosen, so this session is not kept in a history file.</source>
        <translation>이름을 고르지 않아서 이번 판은 기록 파일에 남지 않아요.</translation>
    </message>
    <message>
        <source>The user list could not be saved (%1). It was left as it was.</source>
        <translation>학생 목록을 저장하지 못했어요(%1). 그대로 두었어요.</translation>
    </message>
    <message>
        <source>The user list could not be read (%1). It was left as it was.</source>
        <translation>학생 목록을 읽지 못했어요(%1). 그대로 두었어요.</translation>
    </message>
    <message>
        <source>The history file of &quot;%1&quot; could not be saved (%2). It was left as it was.</source>
        <translation>“%1”의 기록 파일을 저장하지 못했어요(%2). 그대로 두었어요.</translation>
    </message>
    <message>
        <source>The history file of &quot;%1&quot; could not be read (%2). It was left as it was.</source>
        <translation>“%1”의 기록 파일을 읽지 못했어요(%2). 그대로 두었어요.</translation>
    </message>
    <message>
        <source>The session of &quot;%1&quot; could not be saved yet (%2). It is kept and will be saved later.</source>
        <translation>“%1”의 판을 아직 저장하지 못했어요(%2). 보관해 두었다가 나중에 저장할게요.</translation>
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
        <translation>사용법: zefro1 [--help | --version | --settings | --report [--csv] [DIR...]
               | --add-pupils FILE | --forget NAME | --export-pupil NAME FILE
               | --import-pupil FILE [--as NAME]]
ZEFRO #1, 어린이를 위한 덧셈 연습. 인수 없이 실행하면 연습을 시작합니다.

  --report        학급 보고서: 데이터 폴더의 모든 학생을 단계별로 보여 주는
                  별도의 창 (정렬, 거르기, 인쇄, 내보내기)
  --report --csv  같은 보고서를 창 없이 표준 출력에 CSV로 씁니다.
                  DIR 폴더가 여럿이면(학급마다 하나) 맨 앞에 학급 열
  --report --csv --sums  학급의 덧셈표를 CSV로: 학생, 단계, 문제(또는
                  문제 종류)마다 한 줄, 폴더 하나만
  --settings      모든 설정과 그 값, 그 값이 정해진 곳
  --add-pupils FILE  FILE의 모든 이름을 추가 (한 줄에 하나, 또는 name 열)
  --forget NAME   학생 NAME과 그 학생의 모든 파일, 최고 3명 목록의 줄을
                  데이터 폴더에서 지웁니다
  --export-pupil NAME FILE  학생 NAME의 기록을 FILE에 씁니다
  --import-pupil FILE [--as NAME]  FILE의 학생을 데이터 폴더에 추가합니다

프로그램의 파일(학생, 학생별 기록, 단계별 최고 3명, 도움말 파일)은
데이터 폴더에 있습니다: $ZEFRO_DATA_DIR 값이 있으면 그곳, 없으면 설정의
DataFolder, 그것도 없으면 ~/.local/share/zef1/. 미디어 파일 m1.mdi는
$ZEFRO_MEDIA_DIR, MediaFolder, 데이터 폴더 순서로 찾습니다. 설정은
/etc/xdg/zefro1/zefro1.conf ($XDG_CONFIG_DIRS), 그다음
~/.config/zefro1/zefro1.conf ($XDG_CONFIG_HOME)에서 읽으며, 시스템의
파일은 키를 잠글 수 있습니다. 여러 학생이나 컴퓨터가 한 폴더를 함께
쓰려면 DataFolder나 ZEFRO_DATA_DIR로 그 폴더를 가리키세요.
</translation>
    </message>
    <message>
        <source>zefro1: another copy of the program is saving in the data folder; waiting for it (at most %1 s)
</source>
        <translation>zefro1: 같은 프로그램이 하나 더 실행되어 데이터 폴더에 저장하는 중입니다. 기다립니다(최대 %1초)
</translation>
    </message>
</context>
<context>
    <name>zefro::AboutBox</name>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
</context>
<context>
    <name>zefro::CertificateForm</name>
    <message>
        <source>NEXT</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>YOU MADE 00.00%, YOUR GRADE IS :</source>
        <translation>00.00% 맞혔어요, 등급:</translation>
    </message>
    <message>
        <source>YOUR NAME WILL BE HERE</source>
        <translation>여기에 이름이 들어가요</translation>
    </message>
</context>
<context>
    <name>zefro::DrillForm</name>
    <message>
        <source>NEXT QUESTION</source>
        <translation>다음 문제</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>단계(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>소리(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>목차</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>끝내기(&amp;Q)</translation>
    </message>
</context>
<context>
    <name>zefro::GraphForm</name>
    <message>
        <source>END</source>
        <translation>끝</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>인쇄</translation>
    </message>
</context>
<context>
    <name>zefro::HelpWindow</name>
    <message>
        <source>The program itself goes on as usual. A teacher or parent can put the help file back.</source>
        <translation>프로그램은 평소처럼 계속 돌아가요. 선생님이나 부모님이 도움말 파일을 다시 넣을 수 있어요.</translation>
    </message>
    <message>
        <source>◀  Back</source>
        <translation>◀  뒤로</translation>
    </message>
    <message>
        <source>Back to the page before (Alt+Left)</source>
        <translation>이전 페이지로 돌아가기 (Alt+왼쪽)</translation>
    </message>
    <message>
        <source>Forward  ▶</source>
        <translation>앞으로  ▶</translation>
    </message>
    <message>
        <source>Forward again (Alt+Right)</source>
        <translation>다시 앞으로 가기 (Alt+오른쪽)</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The help window&apos;s button that shows the list of topics.</extracomment>
        <translation>목차</translation>
    </message>
    <message>
        <source>The list of all topics (F1)</source>
        <translation>모든 주제 목록 (F1)</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the help where it is shown inside a form, without a title bar of its own.</extracomment>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Close the help (Esc)</source>
        <translation>도움말 닫기 (Esc)</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>%1 도움말</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>도움말을 볼 수 없어요</translation>
    </message>
    <message>
        <source>No help file was named, so there is no help to show.</source>
        <translation>도움말 파일이 지정되지 않아서 보여 줄 도움말이 없어요.</translation>
    </message>
    <message>
        <source>No topic is indexed under “%1” in this help file; here is its first page.</source>
        <translation>이 도움말 파일에는 “%1” 주제가 없어요. 첫 페이지를 보여 줄게요.</translation>
    </message>
    <message>
        <source>The help file “%1” could not be opened.</source>
        <translation>도움말 파일을 열 수 없어요: “%1”.</translation>
    </message>
    <message>
        <source>The help file “%1” could not be read.</source>
        <translation>도움말 파일을 읽을 수 없어요: “%1”.</translation>
    </message>
    <message>
        <source>The help file “%1” is empty.</source>
        <translation>도움말 파일이 비어 있어요: “%1”.</translation>
    </message>
    <message>
        <source>The help file “%1” is not a help document that this window can show. It should be an HTML file.</source>
        <translation>도움말 파일 “%1”: 이 창에서 보여 줄 수 있는 도움말 문서가 아니에요. HTML 파일이어야 해요.</translation>
    </message>
</context>
<context>
    <name>zefro::Program</name>
    <message>
        <source>WARNING !

All your previous work for level %1 will not be recorded for the final score and the elapse time will be reseted.</source>
        <translation>주의!

%1단계에서 지금까지 한 것은 기록되지 않고, 시간도 처음부터 다시 시작해요.</translation>
    </message>
    <message>
        <source>A drill in sums for children at school and at home.</source>
        <translation>학교와 집에서 하는 어린이 덧셈 연습.</translation>
    </message>
    <message>
        <source>Pupils&apos; records are kept in
%1</source>
        <translation>학생 기록이 있는 곳:
%1</translation>
    </message>
    <message>
        <source>Are sure that you want to QUIT?</source>
        <translation>정말 끝낼까요?</translation>
    </message>
    <message>
        <source>You have no sums to practise yet, so this round asks sums from the whole level.</source>
        <translation>아직 연습할 문제가 없어서, 이번 판은 단계 전체에서 문제가 나와요.</translation>
    </message>
    <message>
        <source>Do you want to run another session?</source>
        <translation>한 판 더 할까요?</translation>
    </message>
    <message>
        <source>The answer record &quot;%1&quot; is not one of this program&apos;s files, so it was left as it is.</source>
        <translation>답 기록 “%1”: 이 프로그램의 파일이 아니라서 그대로 두었어요.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The table of sums&apos; heading: the pupil, then the level&apos;s menu caption.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No pupil</source>
        <translation>학생 없음</translation>
    </message>
    <message>
        <source>The record of sums in &quot;%1&quot; could not be read (%2). The table shows every sum as new.</source>
        <translation>“%1” 안의 문제 기록을 읽지 못했어요(%2). 표에는 모든 문제가 새 문제로 나와요.</translation>
    </message>
    <message>
        <source>it is not one of the program&apos;s files</source>
        <translation>이 프로그램의 파일이 아닙니다</translation>
    </message>
    <message>
        <source>%1  The period from %2 to %3</source>
        <translation>%1  기간: %2 ~ %3</translation>
    </message>
    <message>
        <source>Yor highest score is %1 % with an average time of %2 second(s). LEVEL %3</source>
        <translation>최고 기록: %1% 맞힘, 평균 %2초. %3단계</translation>
    </message>
    <message>
        <source>No pupil is chosen: add one with the User menu</source>
        <translation>학생을 고르지 않았어요: 학생 메뉴에서 추가하세요</translation>
    </message>
    <message>
        <source>  No sessions could be read</source>
        <translation>  읽을 수 있는 판이 없어요</translation>
    </message>
</context>
<context>
    <name>zefro::QtGraph</name>
    <message>
        <source>Set %1</source>
        <translation>계열 %1</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>퍼센트</translation>
    </message>
    <message>
        <source>Seconds per question</source>
        <translation>문제당 초</translation>
    </message>
    <message>
        <source>Session</source>
        <extracomment>The bottom axis of the progress graph: the sessions one after another.</extracomment>
        <translation>판</translation>
    </message>
</context>
<context>
    <name>zefro::StartForm</name>
    <message>
        <source>&amp;1 Problems with 1-digit numbers</source>
        <translation>&amp;1 한 자리 수 문제</translation>
    </message>
    <message>
        <source>&amp;2 Problems with 2-digit numbers</source>
        <translation>&amp;2 두 자리 수 문제</translation>
    </message>
    <message>
        <source>&amp;3 Problems with 3-digit numbers</source>
        <translation>&amp;3 세 자리 수 문제</translation>
    </message>
    <message>
        <source>&amp;4 Between 2 Selected Numbers</source>
        <translation>&amp;4 고른 두 수 사이의 문제</translation>
    </message>
    <message>
        <source>THE TOP THREE USERS</source>
        <translation>최고 3명</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>단계(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Practise my sums</source>
        <extracomment>At the end of the Levels menu: starts a round that asks more of the sums the pupil still gets wrong, at the level chosen.</extracomment>
        <translation>내 문제 연습하기(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>소리(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>시작(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>목차(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation>그래프(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <extracomment>The menu of the pupils: a new pupil, another pupil, the list.</extracomment>
        <translation>학생(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>끝내기(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Table of sums</source>
        <extracomment>The pupil&apos;s table of sums: which sums are known and which to practise.</extracomment>
        <translation>덧셈표(&amp;T)</translation>
    </message>
</context>
<context>
    <name>zefro::SumsTableForm</name>
    <message>
        <source>PRINT</source>
        <extracomment>The table of sums&apos; buttons.</extracomment>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>zefro::report::ClassSumsWindow</name>
    <message>
        <source>%1 of %2 known</source>
        <extracomment>Known sums out of those asked, then the three to practise: &quot;12 of 30: 7 + 8, 6 + 9&quot;.</extracomment>
        <translation>%2문제 중 %1문제 앎</translation>
    </message>
    <message>
        <source>%1; practise %2</source>
        <translation>%1; 연습: %2</translation>
    </message>
    <message>
        <source>%1 - The class&apos;s sums</source>
        <translation>%1 - 학급의 문제</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>학생</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>1단계</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>2단계</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>3단계</translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation>4단계</translation>
    </message>
    <message>
        <source>Sums known and to practise, per pupil and level</source>
        <translation>학생별, 단계별로 아는 문제와 연습할 문제</translation>
    </message>
    <message>
        <source>Level 1: how many pupils still practise each sum (row: upper number, column: lower number)</source>
        <translation>1단계: 문제마다 아직 연습하는 학생 수 (행: 위의 수, 열: 아래의 수)</translation>
    </message>
    <message>
        <source>The class&apos;s level 1 sums</source>
        <translation>학급의 1단계 문제</translation>
    </message>
    <message>
        <source>%1 plus %2: %3 of %4 pupils practise it</source>
        <extracomment>A cell of the class&apos;s grid for a screen reader: &quot;7 plus 8: 3 of 10 pupils practise it&quot;.</extracomment>
        <translation>%1 더하기 %2: 학생 %4명 중 %3명이 연습 중</translation>
    </message>
    <message>
        <source>An empty cell: no pupil has been asked that sum yet.</source>
        <translation>빈 칸: 아직 이 문제를 받은 학생이 없습니다.</translation>
    </message>
    <message>
        <source>Level %1: %2 wrong choices; off by a little %3, a carry forgotten %4, a carry added %5, a hundred off %6.</source>
        <translation>%1단계: 틀린 답 %2개. 조금 빗나감 %3, 받아올림을 잊음 %4, 받아올림을 더함 %5, 100만큼 차이 %6.</translation>
    </message>
    <message>
        <source>No wrong choices recorded yet.</source>
        <translation>아직 기록된 틀린 답이 없습니다.</translation>
    </message>
    <message>
        <source>The pupils could not be read: %1.</source>
        <translation>학생을 읽지 못했습니다: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of sums could not be read and are left out.</source>
        <translation>
            <numerusform>문제 기록 %n개를 읽지 못해 빼고 보여 줍니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>The class&apos;s wrong choices</source>
        <translation>학급의 틀린 답</translation>
    </message>
</context>
<context>
    <name>zefro::report::ReportWindow</name>
    <message>
        <source>Sessions</source>
        <extracomment>The five columns of each level in the class report.</extracomment>
        <translation>판 수</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>최고</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>최근</translation>
    </message>
    <message>
        <source>Last 5</source>
        <translation>최근 5판</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>추이</translation>
    </message>
    <message>
        <source>Sessions played at this level (the drill keeps the newest 200)</source>
        <translation>이 단계에서 한 판 수 (최근 200판까지 보관)</translation>
    </message>
    <message>
        <source>The best session: percent of right answers, then the average seconds per sum</source>
        <translation>최고 판: 정답률, 그다음 문제당 평균 초</translation>
    </message>
    <message>
        <source>The newest session: percent of right answers and its day</source>
        <translation>최근 판: 정답률과 날짜</translation>
    </message>
    <message>
        <source>Average percent of right answers over the last 5 sessions</source>
        <translation>최근 5판의 평균 정답률</translation>
    </message>
    <message>
        <source>Percent of right answers in the newest 20 sessions, oldest on the left, from 0 % (bottom) to 100 % (top)</source>
        <translation>최근 20판의 정답률, 왼쪽이 가장 오래된 판, 0%(아래)부터 100%(위)까지</translation>
    </message>
    <message>
        <source>Level 1: one-digit sums</source>
        <translation>1단계: 한 자리 수 문제</translation>
    </message>
    <message>
        <source>Level 2: two-digit sums</source>
        <translation>2단계: 두 자리 수 문제</translation>
    </message>
    <message>
        <source>Level 3: three-digit sums</source>
        <translation>3단계: 세 자리 수 문제</translation>
    </message>
    <message>
        <source>Level 4: sums between two numbers the pupil chooses</source>
        <translation>4단계: 학생이 고른 두 수 사이의 문제</translation>
    </message>
    <message>
        <source>%1 (?)</source>
        <extracomment>A stored date that could be day/month or month/day: shown as stored.</extracomment>
        <translation>%1 (?)</translation>
    </message>
    <message numerus="yes">
        <source>%n session(s), file damaged</source>
        <translation>
            <numerusform>%n판, 파일 손상됨</numerusform>
        </translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A history file with nothing in it.</extracomment>
        <translation>비어 있음</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No history file: the pupil has no sessions at this level.</extracomment>
        <translation>없음</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>읽을 수 없음</translation>
    </message>
    <message>
        <source>bad name</source>
        <translation>잘못된 파일 이름</translation>
    </message>
    <message>
        <source>%1, %2 s</source>
        <extracomment>The best session: its percent, then its average seconds per sum.</extracomment>
        <translation>%1, %2초</translation>
    </message>
    <message>
        <source>no session yet</source>
        <translation>아직 판 없음</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of this history file could not be read</source>
        <translation>
            <numerusform>이 기록 파일의 %n줄을 읽지 못했습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>This date could be read as day/month or as month/day; it is shown as stored.</source>
        <translation>이 날짜는 일/월로도 월/일로도 읽을 수 있어서 저장된 그대로 보여 줍니다.</translation>
    </message>
    <message>
        <source>The pupil&apos;s class: the name of its data folder</source>
        <translation>학생의 학급: 데이터 폴더의 이름</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>학급</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>학생</translation>
    </message>
    <message>
        <source>The day of the pupil&apos;s newest session, any level</source>
        <translation>학생의 가장 최근 판 날짜, 모든 단계</translation>
    </message>
    <message>
        <source>Last session</source>
        <translation>최근 판</translation>
    </message>
    <message>
        <source>Sessions played in the last 7 days, all levels together</source>
        <translation>최근 7일 동안 한 판 수, 모든 단계 합계</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>최근 7일</translation>
    </message>
    <message>
        <source>Level %1
%2</source>
        <translation>%1단계
%2</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>%1쪽</translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <translation>인쇄한 날: %1</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>폴더: %1</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (계속)</translation>
    </message>
    <message>
        <source>Not played at this level yet: %1</source>
        <translation>이 단계를 아직 하지 않은 학생: %1</translation>
    </message>
    <message>
        <source>No pupil to show.</source>
        <translation>보여 줄 학생이 없습니다.</translation>
    </message>
    <message>
        <source>No pupil shown has played a session yet.</source>
        <translation>보이는 학생 중 아직 판을 한 학생이 없습니다.</translation>
    </message>
    <message>
        <source>Last session: %1. Sessions in the last 7 days: %2.</source>
        <translation>최근 판: %1. 최근 7일 동안의 판: %2.</translation>
    </message>
    <message>
        <source>Average of the last 5</source>
        <translation>최근 5판의 평균</translation>
    </message>
    <message>
        <source>First counted session</source>
        <translation>처음 센 판</translation>
    </message>
    <message>
        <source>%1 - Class report</source>
        <translation>%1 - 학급 보고서</translation>
    </message>
    <message>
        <source>&amp;Add pupils…</source>
        <translation>학생 추가(&amp;A)…</translation>
    </message>
    <message>
        <source>Adds every name of a class list to the pupils: a text file with one name a line, or a CSV file with a name column</source>
        <translation>학급 명단의 모든 이름을 학생으로 추가합니다: 한 줄에 이름 하나인 텍스트 파일, 또는 name 열이 있는 CSV 파일</translation>
    </message>
    <message>
        <source>For&amp;get pupil…</source>
        <translation>학생 지우기(&amp;G)…</translation>
    </message>
    <message>
        <source>Removes the chosen pupil and all of the pupil&apos;s files from the folder, after asking</source>
        <translation>묻고 나서 선택한 학생과 그 학생의 모든 파일을 폴더에서 지웁니다</translation>
    </message>
    <message>
        <source>&amp;Filter by name:</source>
        <translation>이름으로 거르기(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Only sessions from</source>
        <translation>기간(&amp;O):</translation>
    </message>
    <message>
        <source>to</source>
        <translation>~</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>CSV로 내보내기(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>인쇄(&amp;P)…</translation>
    </message>
    <message>
        <source>Print p&amp;upil…</source>
        <translation>학생 인쇄(&amp;U)…</translation>
    </message>
    <message>
        <source>&amp;Sums…</source>
        <translation>문제(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>다시 읽기(&amp;R)</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>학급 보고서</translation>
    </message>
    <message>
        <source>Best: percent of right answers and average seconds per sum. Last 5: the average of the last 5 sessions. Trend: the newest 20 sessions, 0 to 100 %.</source>
        <translation>최고: 정답률과 문제당 평균 초. 최근 5판: 최근 5판의 평균. 추이: 최근 20판, 0~100%.</translation>
    </message>
    <message>
        <source>Add pupils from a class list</source>
        <translation>학급 명단에서 학생 추가</translation>
    </message>
    <message>
        <source>Class lists (*.txt *.csv);;All files (*)</source>
        <translation>학급 명단 (*.txt *.csv);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A class&apos;s name and why its folder could not be read.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The class report could not be read: %1.</source>
        <translation>학급 보고서를 읽지 못했습니다: %1.</translation>
    </message>
    <message>
        <source>Folders: %1</source>
        <translation>폴더: %1</translation>
    </message>
    <message>
        <source>None of these folders holds a pupil yet: no one has played there, or they are not the folders the drill uses.</source>
        <translation>이 폴더들에는 아직 학생이 없습니다: 아무도 하지 않았거나, 프로그램이 쓰는 폴더가 아닙니다.</translation>
    </message>
    <message>
        <source>This folder holds no pupil yet: no one has played here, or it is not the folder the drill uses.</source>
        <translation>이 폴더에는 아직 학생이 없습니다: 아무도 하지 않았거나, 프로그램이 쓰는 폴더가 아닙니다.</translation>
    </message>
    <message>
        <source>No pupil&apos;s name matches the filter.</source>
        <translation>필터에 맞는 학생 이름이 없습니다.</translation>
    </message>
    <message>
        <source>Sessions from %1 to %2</source>
        <translation>%1 ~ %2의 판</translation>
    </message>
    <message>
        <source>Names with &quot;%1&quot;</source>
        <translation>이름에 “%1” 포함</translation>
    </message>
    <message>
        <source>Sorted by %1, lowest first</source>
        <translation>정렬: %1, 낮은 것부터</translation>
    </message>
    <message>
        <source>Sorted by %1, highest first</source>
        <translation>정렬: %1, 높은 것부터</translation>
    </message>
    <message>
        <source>The report could not be saved as %1: %2.</source>
        <translation>보고서를 저장하지 못했습니다(%1): %2.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A pupil&apos;s name and class on the printed report of several classes.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>보고서를 인쇄하지 못했습니다.</translation>
    </message>
    <message>
        <source>Choose a pupil in the table first.</source>
        <translation>먼저 표에서 학생을 고르세요.</translation>
    </message>
    <message>
        <source>There is no history of %1 at level %2 to show.</source>
        <translation>%1 학생의 %2단계 기록이 없습니다.</translation>
    </message>
    <message>
        <source>%1 - %2, %3</source>
        <extracomment>The title of a pupil&apos;s graph window: the program, the pupil, the level.</extracomment>
        <translation>%1 - %2, %3</translation>
    </message>
    <message>
        <source>The graph could not be printed.</source>
        <translation>그래프를 인쇄하지 못했습니다.</translation>
    </message>
    <message>
        <source>Add the pupils to which class? (%1)</source>
        <translation>학생을 어느 학급에 추가할까요? (%1)</translation>
    </message>
    <message>
        <source>There is no class called &quot;%1&quot; in this report.</source>
        <translation>이 보고서에 “%1” 학급이 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n pupil(s) added.</source>
        <translation>
            <numerusform>학생 %n명을 추가했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>추가하지 않음:</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more line(s).</source>
        <translation>
            <numerusform>… 그리고 %n줄 더.</numerusform>
        </translation>
    </message>
    <message>
        <source>Forget %1 of class %2 for good?</source>
        <translation>%2 학급의 %1 학생을 완전히 지울까요?</translation>
    </message>
    <message>
        <source>Forget %1 for good?</source>
        <translation>%1 학생을 완전히 지울까요?</translation>
    </message>
    <message>
        <source>This removes %1 from the list of pupils and deletes the pupil&apos;s histories and answer records of every level, the pupil&apos;s rows in the top three lists and any result kept for later. It cannot be undone.</source>
        <translation>%1 학생을 학생 목록에서 빼고, 모든 단계의 기록과 답 기록, 최고 3명 목록의 줄, 나중에 저장하려고 보관한 결과를 지웁니다. 되돌릴 수 없습니다.</translation>
    </message>
</context>
</TS>
