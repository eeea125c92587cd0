<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Answers</name>
    <message>
        <source>The record of sums in &quot;%1&quot; is not one of the program&apos;s files (%2). It was left as it is, without these answers.</source>
        <translation>O arquivo de contas “%1” não é um arquivo do programa (%2). Ele fica como está, sem estas respostas.</translation>
    </message>
    <message>
        <source>another format</source>
        <translation>outro formato</translation>
    </message>
</context>
<context>
    <name>Certificate</name>
    <message>
        <source>TOTAL TIME ELAPSED : %1</source>
        <translation>TEMPO TOTAL: %1</translation>
    </message>
    <message>
        <source>TOTAL NUMBER OF QUESTION : %1</source>
        <translation>NÚMERO DE CONTAS: %1</translation>
    </message>
    <message>
        <source>TODAY&apos;S DATE : %1</source>
        <translation>DATA DE HOJE: %1</translation>
    </message>
    <message>
        <source>%1 LEVEL %2</source>
        <extracomment>The certificate&apos;s top line: the program&apos;s title, then the level.</extracomment>
        <translation>%1 NÍVEL %2</translation>
    </message>
    <message>
        <source>PLEASE ENTER YOUR NAME FOR THE CERTIFICATE</source>
        <translation>DIGITE SEU NOME PARA O CERTIFICADO</translation>
    </message>
    <message>
        <source>ENTER YOUR NAME</source>
        <translation>SEU NOME</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>Não foi possível imprimir a janela.</translation>
    </message>
    <message>
        <source>YOU MADE %1, YOUR GRADE IS:</source>
        <translation>VOCÊ ACERTOU %1, SUA NOTA É:</translation>
    </message>
    <message>
        <source>%1 LEVEL %2 PRACTICE</source>
        <extracomment>The certificate&apos;s top line after a practice round of the pupil&apos;s own sums: the program&apos;s title, then the level.</extracomment>
        <translation>%1 NÍVEL %2 TREINO</translation>
    </message>
</context>
<context>
    <name>ClassReport</name>
    <message>
        <source>the data folder %1 cannot be read</source>
        <translation>não é possível ler a pasta de dados %1</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>não é possível ler %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Drill</name>
    <message>
        <source>Scored %1 over %2</source>
        <translation>Acertos: %1 de %2</translation>
    </message>
    <message>
        <source>%1 OF %2</source>
        <extracomment>The progress line of the drill: question 3 OF 20.</extracomment>
        <translation>%1 DE %2</translation>
    </message>
    <message>
        <source>Please enter the total number of questions that you want to do, from 1 to 50.</source>
        <translation>Quantas contas você quer fazer? Digite um número de 1 a 50.</translation>
    </message>
    <message>
        <source>Please enter the upper bound number, from -999 to 999.</source>
        <translation>Digite o maior número, de -999 a 999.</translation>
    </message>
    <message>
        <source>Please enter the lower bound number, from -999 to 999 and must be smaller than %1.</source>
        <translation>Digite o menor número, de -999 a 999. Ele precisa ser menor que %1.</translation>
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
        <source>a file stands where the data folder should be</source>
        <translation>há um arquivo onde deveria estar a pasta de dados</translation>
    </message>
    <message>
        <source>this account has used all the room it may have on the disk</source>
        <translation>esta conta já usou todo o espaço que pode ter no disco</translation>
    </message>
    <message>
        <source>the disk has no room for another file</source>
        <translation>o disco não tem espaço para mais um arquivo</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>sem nome de arquivo</translation>
    </message>
    <message>
        <source>a line of it is longer than %1 bytes</source>
        <translation>uma das linhas tem mais de %1 bytes</translation>
    </message>
    <message>
        <source>it has more than %1 lines</source>
        <translation>ele tem mais de %1 linhas</translation>
    </message>
    <message>
        <source>no data folder</source>
        <translation>sem pasta de dados</translation>
    </message>
    <message>
        <source>%1, more than any file of this program holds</source>
        <extracomment>%1: why the file is too large, e.g. &quot;it is larger than 4 MB&quot;.</extracomment>
        <translation>%1, mais do que qualquer arquivo deste programa</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>ele tem mais de %1 MB</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is a symbolic link, which the program does not follow</source>
        <translation>“%1” na pasta de dados é um link simbólico, que o programa não segue</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is a folder, not a file</source>
        <translation>“%1” na pasta de dados é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is not an ordinary file</source>
        <translation>“%1” na pasta de dados não é um arquivo comum</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the data folder is on a read-only disk</source>
        <translation>a pasta de dados está em um disco somente leitura</translation>
    </message>
    <message>
        <source>this account may not write in the data folder</source>
        <translation>esta conta não tem permissão para gravar na pasta de dados</translation>
    </message>
    <message>
        <source>this account may not read it</source>
        <translation>esta conta não tem permissão para lê-lo</translation>
    </message>
    <message>
        <source>the disk failed while writing</source>
        <translation>o disco falhou durante a gravação</translation>
    </message>
    <message>
        <source>the disk failed while reading</source>
        <translation>o disco falhou durante a leitura</translation>
    </message>
    <message>
        <source>the file name is too long for the disk</source>
        <translation>o nome do arquivo é longo demais para o disco</translation>
    </message>
    <message>
        <source>the data folder is missing</source>
        <translation>a pasta de dados não existe</translation>
    </message>
    <message>
        <source>the system is short of resources</source>
        <translation>o sistema está sem recursos</translation>
    </message>
    <message>
        <source>the system reported error number %1</source>
        <translation>o sistema informou o erro número %1</translation>
    </message>
    <message>
        <source>another copy of the program kept the data folder busy</source>
        <translation>outra cópia do programa estava ocupando a pasta de dados</translation>
    </message>
    <message>
        <source>The help file zef1.HLP was left alone (%1).</source>
        <translation>O arquivo de ajuda zef1.HLP não foi mexido (%1).</translation>
    </message>
</context>
<context>
    <name>KeptResults</name>
    <message>
        <source>A session kept for later in &quot;%1&quot; could not be read (%2). It was left as it was.</source>
        <translation>Não foi possível ler uma rodada guardada para depois em “%1” (%2). O arquivo ficou como estava.</translation>
    </message>
    <message>
        <source>A session kept for later in &quot;%1&quot; is damaged and was not saved. It could not be put aside (%2).</source>
        <translation>Uma rodada guardada para depois em “%1” está estragada e não foi salva. Não foi possível colocá-la de lado (%2).</translation>
    </message>
    <message>
        <source>A session kept for later in &quot;%1&quot; is damaged and was not saved. It was put aside as &quot;%2&quot;.</source>
        <translation>Uma rodada guardada para depois em “%1” está estragada e não foi salva. Ela foi colocada de lado com o nome “%2”.</translation>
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
        <translation>%1 não pôde ser lido (%2)</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>esse arquivo não existe</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>não é um arquivo</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>é grande demais</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1: a line number, %2: why the line was skipped.</extracomment>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>an empty line, skipped</source>
        <translation>uma linha vazia, pulada</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not added: %2</source>
        <extracomment>%1: the name, %2: why it cannot be added.</extracomment>
        <translation>“%1” não foi adicionado: %2</translation>
    </message>
    <message>
        <source>added &quot;%1&quot;</source>
        <extracomment>%1: the name.</extracomment>
        <translation>“%1” adicionado</translation>
    </message>
    <message>
        <source>the user list could not be saved (%1); nothing was added</source>
        <extracomment>%1: why.</extracomment>
        <translation>a lista de alunos não pôde ser salva (%1); ninguém foi adicionado</translation>
    </message>
    <message>
        <source>the user list could not be read (%1); nothing was changed</source>
        <extracomment>%1: why.</extracomment>
        <translation>a lista de alunos não pôde ser lida (%1); nada foi mudado</translation>
    </message>
    <message>
        <source>the file holds no names</source>
        <translation>o arquivo não tem nenhum nome</translation>
    </message>
    <message>
        <source>the data folder could not be locked (%1); nothing was changed</source>
        <extracomment>%1: why.</extracomment>
        <translation>a pasta de dados não pôde ser bloqueada (%1); nada foi mudado</translation>
    </message>
    <message>
        <source>there is no pupil called &quot;%1&quot; in the data folder</source>
        <extracomment>%1: the name.</extracomment>
        <translation>não há nenhum aluno chamado “%1” na pasta de dados</translation>
    </message>
    <message>
        <source>more than one pupil is called &quot;%1&quot;; the user list cannot tell them apart</source>
        <extracomment>%1: the name.</extracomment>
        <translation>mais de um aluno se chama “%1”; a lista não consegue diferenciá-los</translation>
    </message>
    <message>
        <source>the user list names the files of &quot;%1&quot; in a way that cannot be used safely</source>
        <extracomment>%1: the name.</extracomment>
        <translation>a lista nomeia os arquivos de “%1” de um jeito que não é seguro</translation>
    </message>
    <message>
        <source>%1 could not be changed (%2); the pupil is not wholly forgotten: run the command again</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>%1 não pôde ser mudado (%2); o aluno ainda não foi tirado por completo: execute o comando de novo</translation>
    </message>
    <message>
        <source>forgot &quot;%1&quot; and every file of the pupil&apos;s</source>
        <extracomment>%1: the name.</extracomment>
        <translation>“%1” e todos os arquivos do aluno tirados</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); nothing was written</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>%1 não pôde ser lido (%2); nada foi gravado</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <extracomment>%1: the record&apos;s file, %2: why.</extracomment>
        <translation>%1 não pôde ser gravado (%2)</translation>
    </message>
    <message>
        <source>wrote the record of &quot;%1&quot; to %2</source>
        <extracomment>%1: the name, %2: the record&apos;s file.</extracomment>
        <translation>os dados de “%1” gravados em %2</translation>
    </message>
    <message>
        <source>there is already a pupil called &quot;%1&quot; in the data folder; give another name with --as NAME</source>
        <extracomment>%1: the name.</extracomment>
        <translation>já há um aluno chamado “%1” na pasta de dados; dê outro nome com --as NAME</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the name of a pupil: %2</source>
        <extracomment>%1: the name, %2: why.</extracomment>
        <translation>“%1” não pode ser o nome de um aluno: %2</translation>
    </message>
    <message>
        <source>%1 could not be written (%2); nothing was imported</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>%1 não pôde ser gravado (%2); nada foi importado</translation>
    </message>
    <message>
        <source>imported &quot;%1&quot;</source>
        <extracomment>%1: the name.</extracomment>
        <translation>“%1” importado</translation>
    </message>
    <message>
        <source>the file is not a pupil&apos;s record of this program</source>
        <translation>o arquivo não tem dados de um aluno deste programa</translation>
    </message>
    <message>
        <source>a part of it is too large to be the program&apos;s</source>
        <translation>uma parte é grande demais para ser do programa</translation>
    </message>
    <message>
        <source>it ends before its last part</source>
        <translation>termina antes da sua última parte</translation>
    </message>
    <message>
        <source>the user list would grow past what the program reads (%1 pupils); nothing was added</source>
        <extracomment>%1: the most pupils a list can hold.</extracomment>
        <translation>a lista de alunos ficaria maior do que o programa consegue ler (%1 alunos); ninguém foi adicionado</translation>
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
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 could not be read (%2); its settings are not used.</source>
        <extracomment>%1: a settings file, %2: why.</extracomment>
        <translation>%1 não pôde ser lido (%2); as suas configurações não são usadas.</translation>
    </message>
    <message>
        <source>%1 is not a settings file the program can read; its settings are not used.</source>
        <extracomment>%1: a settings file.</extracomment>
        <translation>%1 não é um arquivo de configurações que o programa consiga ler; as suas configurações não são usadas.</translation>
    </message>
    <message>
        <source>%1: there is no setting called &quot;%2&quot;; it is ignored.</source>
        <extracomment>%1: a settings file, %2: the name of a setting as written there.</extracomment>
        <translation>%1: não existe a configuração “%2”; ela é ignorada.</translation>
    </message>
    <message>
        <source>%1: %2 cannot be &quot;%3&quot; (it takes %4); this value is ignored.</source>
        <extracomment>%1: a settings file or an environment variable, %2: the setting, %3: its value, %4: what it takes.</extracomment>
        <translation>%1: %2 não pode ser “%3” (aceita %4); esse valor é ignorado.</translation>
    </message>
    <message>
        <source>%1: Locked is read from the system&apos;s settings file only; it is ignored here.</source>
        <extracomment>%1: the user&apos;s settings file.</extracomment>
        <translation>%1: Locked só é lido do arquivo de configurações do sistema; aqui ele é ignorado.</translation>
    </message>
    <message>
        <source>%1: %2 is locked by %3; this value is ignored.</source>
        <extracomment>%1: a settings file or an environment variable, %2: the setting, %3: the system&apos;s settings file.</extracomment>
        <translation>%1: %2 está bloqueado por %3; esse valor é ignorado.</translation>
    </message>
    <message>
        <source>%1: ScanPickKey and ScanStepKey cannot be the same key; both keep their defaults.</source>
        <extracomment>%1: a settings file.</extracomment>
        <translation>%1: ScanPickKey e ScanStepKey não podem ser a mesma tecla; as duas ficam com o valor padrão.</translation>
    </message>
    <message>
        <source>it is too large to be a settings file</source>
        <translation>é grande demais para um arquivo de configurações</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>não é um arquivo</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>a folder&apos;s full path</source>
        <translation>o caminho completo de uma pasta</translation>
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
        <translation>um número de segundos de 0.5 a 5</translation>
    </message>
    <message>
        <source>a key such as Space, Return, A or F5</source>
        <translation>uma tecla como Space, Return, A ou F5</translation>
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
        <translation>nomes de configurações, separados por vírgulas</translation>
    </message>
    <message>
        <source>default</source>
        <extracomment>How --settings names where a value came from.</extracomment>
        <translation>padrão</translation>
    </message>
    <message>
        <source>system file %1</source>
        <extracomment>%1: the file.</extracomment>
        <translation>arquivo do sistema %1</translation>
    </message>
    <message>
        <source>user file %1</source>
        <extracomment>%1: the file.</extracomment>
        <translation>arquivo do usuário %1</translation>
    </message>
    <message>
        <source>environment %1</source>
        <extracomment>%1: the variable.</extracomment>
        <translation>ambiente %1</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>bloqueado</translation>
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
        <translation>Quer ligar o som?</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>plus</source>
        <translation>mais</translation>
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
        <translation>%1 é %2</translation>
    </message>
    <message>
        <source>right</source>
        <translation>certo</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>errado</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>resultado</translation>
    </message>
    <message>
        <source>Welcome to %1</source>
        <translation>Boas-vindas ao %1</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Nomes</translation>
    </message>
    <message>
        <source>Current pupil</source>
        <translation>Quem joga</translation>
    </message>
    <message>
        <source>Current pupil: %1</source>
        <translation>Quem joga: %1</translation>
    </message>
    <message>
        <source>Press to show the list of pupils</source>
        <translation>Aperte para ver a lista de nomes</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Assuntos</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Assunto da ajuda</translation>
    </message>
</context>
<context>
    <name>SumsTable</name>
    <message>
        <source>new, not asked yet</source>
        <translation>nova, ainda não perguntada</translation>
    </message>
    <message>
        <source>new, asked once</source>
        <translation>nova, perguntada uma vez</translation>
    </message>
    <message>
        <source>new, asked twice</source>
        <translation>nova, perguntada duas vezes</translation>
    </message>
    <message>
        <source>practise, %1 of the last %2 wrong</source>
        <extracomment>A sum&apos;s state for a screen reader: &quot;practise, 2 of the last 3 wrong&quot;.</extracomment>
        <translation>praticar, %1 das últimas %2 erradas</translation>
    </message>
    <message>
        <source>known, the last 3 right</source>
        <translation>sabida, as últimas 3 certas</translation>
    </message>
    <message>
        <source>fluent, the last 3 right and quick</source>
        <translation>rápida, as últimas 3 certas e rápidas</translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>A sum not asked often enough yet to say.</extracomment>
        <translation>nova</translation>
    </message>
    <message>
        <source>practise</source>
        <extracomment>A sum the pupil still gets wrong: to practise.</extracomment>
        <translation>praticar</translation>
    </message>
    <message>
        <source>known</source>
        <translation>sabida</translation>
    </message>
    <message>
        <source>fluent</source>
        <extracomment>Known and answered quickly.</extracomment>
        <translation>rápida</translation>
    </message>
    <message>
        <source>no carry</source>
        <translation>sem “vai um”</translation>
    </message>
    <message>
        <source>a carry into the tens</source>
        <translation>um “vai um” para as dezenas</translation>
    </message>
    <message>
        <source>a carry into the hundreds</source>
        <translation>um “vai um” para as centenas</translation>
    </message>
    <message>
        <source>two carries</source>
        <translation>dois “vai um”</translation>
    </message>
    <message>
        <source>a number below zero</source>
        <translation>um número abaixo de zero</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <extracomment>A sum for a screen reader: &quot;7 plus 8&quot;.</extracomment>
        <translation>%1 mais %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A cell of the table for a screen reader: &quot;7 plus 8: practise, 2 of the last 3 wrong&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>You know %1 of %2 sums.</source>
        <translation>Você sabe %1 de %2 contas.</translation>
    </message>
    <message>
        <source>You know %1 of %2 kinds of sum.</source>
        <translation>Você sabe %1 de %2 tipos de conta.</translation>
    </message>
    <message>
        <source>Practise: %1.</source>
        <translation>Pratique: %1.</translation>
    </message>
    <message>
        <source>Play a session and the table fills in.</source>
        <translation>Jogue uma rodada e a tabela se preenche.</translation>
    </message>
    <message>
        <source>off by a little: %1 of %2 wrong choices</source>
        <extracomment>Kinds of wrong choice: &quot;off by one or two: 7 of 9 wrong choices&quot;.</extracomment>
        <translation>por pouco: %1 de %2 respostas erradas</translation>
    </message>
    <message>
        <source>forgets the carry: %1 of %2 wrong choices</source>
        <translation>esqueceu o “vai um”: %1 de %2 respostas erradas</translation>
    </message>
    <message>
        <source>adds a carry too many: %1 of %2 wrong choices</source>
        <translation>“vai um” a mais: %1 de %2 respostas erradas</translation>
    </message>
    <message>
        <source>a hundred off: %1 of %2 wrong choices</source>
        <translation>cem a mais ou a menos: %1 de %2 respostas erradas</translation>
    </message>
</context>
<context>
    <name>TopThree</name>
    <message>
        <source>The top-three file could not be saved: %1</source>
        <translation>Não foi possível salvar o arquivo dos três melhores: %1</translation>
    </message>
    <message>
        <source>TOP THREE USERS LEVEL #%1</source>
        <translation>OS TRÊS MELHORES, NÍVEL %1</translation>
    </message>
    <message>
        <source>%1, %2%, %3 second(s), DATE: %4</source>
        <extracomment>A row of the top three on the start form: name, percent, seconds, date.</extracomment>
        <translation>%1, %2%, %3 segundos, DATA: %4</translation>
    </message>
    <message>
        <source>The top three of level %1 could not be read (%2). It was left as it was.</source>
        <translation>Não foi possível ler os três melhores do nível %1 (%2). O arquivo ficou como estava.</translation>
    </message>
</context>
<context>
    <name>Users</name>
    <message>
        <source> Are you a new user? If so, please enter your full name.</source>
        <translation> É a sua primeira vez aqui? Então digite seu nome completo.</translation>
    </message>
    <message>
        <source>Is the name on the name bar and the one that highlighted on the users list the same and you want to delete this user?</source>
        <translation>O nome na barra de nomes é o mesmo que está marcado na lista e você quer apagar este nome?</translation>
    </message>
    <message>
        <source>The name is displaying on name bar must be the same with the one is highlighted from users list!</source>
        <translation>O nome na barra de nomes precisa ser o mesmo que está marcado na lista!</translation>
    </message>
    <message>
        <source>A name cannot contain a comma. Please enter the name again.</source>
        <translation>Um nome não pode ter vírgula. Digite o nome de novo.</translation>
    </message>
    <message>
        <source>A name cannot contain a line break, a tab or another control character. Please enter the name again.</source>
        <translation>Um nome não pode ter quebra de linha, tabulação ou outro caractere de controle. Digite o nome de novo.</translation>
    </message>
    <message>
        <source>A name cannot begin with a double quote (&quot;). Please enter the name again.</source>
        <translation>Um nome não pode começar com aspas (&quot;). Digite o nome de novo.</translation>
    </message>
    <message>
        <source>A name cannot be made of blanks only. Please enter the name again.</source>
        <translation>Um nome não pode ter só espaços. Digite o nome de novo.</translation>
    </message>
    <message>
        <source>There is already a user called &quot;%1&quot;. Please enter a different name, for example with your surname.</source>
        <translation>Já existe alguém chamado “%1”. Digite outro nome, por exemplo com o seu sobrenome.</translation>
    </message>
    <message>
        <source>The user list names the history files of &quot;%1&quot; in a way that cannot be used safely, so this user&apos;s progress is not read, saved or deleted. Adding the user again gives new, safe history files.</source>
        <translation>A lista de nomes dá aos arquivos de histórico de “%1” nomes que não podem ser usados com segurança, então esse progresso não é lido, salvo nem apagado. Adicionar esse nome de novo cria arquivos de histórico novos e seguros.</translation>
    </message>
    <message>
        <source>No user is chosen, so this session is not kept in a history file.</source>
        <translation>Nenhum nome foi escolhido, então esta rodada não é guardada.</translation>
    </message>
    <message>
        <source>The user list could not be saved (%1). It was left as it was.</source>
        <translation>Não foi possível salvar a lista de alunos (%1). Ela ficou como estava.</translation>
    </message>
    <message>
        <source>The user list could not be read (%1). It was left as it was.</source>
        <translation>Não foi possível ler a lista de alunos (%1). Ela ficou como estava.</translation>
    </message>
    <message>
        <source>The history file of &quot;%1&quot; could not be saved (%2). It was left as it was.</source>
        <translation>Não foi possível salvar o arquivo de histórico de “%1” (%2). Ele ficou como estava.</translation>
    </message>
    <message>
        <source>The history file of &quot;%1&quot; could not be read (%2). It was left as it was.</source>
        <translation>Não foi possível ler o arquivo de histórico de “%1” (%2). Ele ficou como estava.</translation>
    </message>
    <message>
        <source>A name cannot be longer than %1 characters. Please enter the name again.</source>
        <translation>Um nome não pode ter mais de %1 caracteres. Digite o nome de novo.</translation>
    </message>
    <message>
        <source>The session of &quot;%1&quot; could not be saved yet (%2). It is kept and will be saved later.</source>
        <translation>A rodada de “%1” ainda não pôde ser salva (%2). Ela fica guardada e será salva mais tarde.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>zefro1: another copy of the program is saving in the data folder; waiting for it (at most %1 s)
</source>
        <translation>zefro1: outra cópia do programa está salvando na pasta de dados; esperando por ela (no máximo %1 s)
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
        <translation>Uso: zefro1 [--help | --version | --settings | --report [--csv] [DIR...]
           | --add-pupils FILE | --forget NAME | --export-pupil NAME FILE
           | --import-pupil FILE [--as NAME]]
ZEFRO #1, treino de contas de somar para crianças. Sem argumentos, começa.

  --report        o relatório da turma: cada aluno da pasta de dados, nível por
                  nível, em uma janela própria (ordenar, filtrar, imprimir)
  --report --csv  o mesmo relatório como CSV na saída padrão, sem janela; com
                  várias pastas DIR (uma por turma), primeiro a turma
  --report --csv --sums  a tabela de contas da turma em CSV: uma linha por
                  aluno, nível e conta (ou tipo de conta), de uma só pasta
  --settings      cada configuração, o seu valor e de onde ele vem
  --add-pupils FILE  adiciona cada nome de FILE (um por linha, ou coluna name)
  --forget NAME   tira o aluno NAME com todos os seus arquivos e as suas linhas
                  dos três melhores da pasta de dados
  --export-pupil NAME FILE  grava os dados do aluno NAME em FILE
  --import-pupil FILE [--as NAME]  adiciona o aluno de FILE à pasta de dados

Os seus arquivos (os alunos, os históricos, os três melhores de cada nível, a
ajuda) ficam na pasta de dados: $ZEFRO_DATA_DIR quando definida, senão
DataFolder das configurações, senão ~/.local/share/zef1/. O arquivo de mídia
m1.mdi é procurado em $ZEFRO_MEDIA_DIR, senão em MediaFolder, senão na pasta de
dados. Configurações: /etc/xdg/zefro1/zefro1.conf ($XDG_CONFIG_DIRS), depois
~/.config/zefro1/zefro1.conf ($XDG_CONFIG_HOME); o arquivo do sistema pode
bloquear chaves. Com DataFolder ou ZEFRO_DATA_DIR vários alunos ou computadores
usam a mesma pasta.
</translation>
    </message>
</context>
<context>
    <name>zefro::AboutBox</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
</context>
<context>
    <name>zefro::CertificateForm</name>
    <message>
        <source>NEXT</source>
        <translation>SEGUIR</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>IMPRIMIR</translation>
    </message>
    <message>
        <source>YOU MADE 00.00%, YOUR GRADE IS :</source>
        <translation>VOCÊ ACERTOU 00,00%, SUA NOTA É:</translation>
    </message>
    <message>
        <source>YOUR NAME WILL BE HERE</source>
        <translation>AQUI VAI O SEU NOME</translation>
    </message>
</context>
<context>
    <name>zefro::DrillForm</name>
    <message>
        <source>NEXT QUESTION</source>
        <translation>PRÓXIMA CONTA</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>TEMPO</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Níveis</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Som</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sai&amp;r</translation>
    </message>
</context>
<context>
    <name>zefro::GraphForm</name>
    <message>
        <source>END</source>
        <translation>FIM</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>IMPRIMIR</translation>
    </message>
</context>
<context>
    <name>zefro::HelpWindow</name>
    <message>
        <source>The program itself goes on as usual. A teacher or parent can put the help file back.</source>
        <translation>O programa continua funcionando normalmente. Uma pessoa adulta, na escola ou em casa, pode colocar o arquivo de ajuda de volta.</translation>
    </message>
    <message>
        <source>◀  Back</source>
        <translation>◀  Voltar</translation>
    </message>
    <message>
        <source>Back to the page before (Alt+Left)</source>
        <translation>Voltar à página anterior (Alt+Esquerda)</translation>
    </message>
    <message>
        <source>Forward  ▶</source>
        <translation>Avançar  ▶</translation>
    </message>
    <message>
        <source>Forward again (Alt+Right)</source>
        <translation>Avançar de novo (Alt+Direita)</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the help where it is shown inside a form, without a title bar of its own.</extracomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Close the help (Esc)</source>
        <translation>Fechar a ajuda (Esc)</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The help window&apos;s button that shows the list of topics.</extracomment>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>The list of all topics (F1)</source>
        <translation>A lista de todos os assuntos (F1)</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Ajuda do %1</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>A ajuda não está disponível</translation>
    </message>
    <message>
        <source>No help file was named, so there is no help to show.</source>
        <translation>Nenhum arquivo de ajuda foi indicado, então não há ajuda para mostrar.</translation>
    </message>
    <message>
        <source>No topic is indexed under “%1” in this help file; here is its first page.</source>
        <translation>Não há nenhum assunto para “%1” neste arquivo de ajuda; aqui está a primeira página.</translation>
    </message>
    <message>
        <source>The help file “%1” could not be opened.</source>
        <translation>Não foi possível abrir o arquivo de ajuda “%1”.</translation>
    </message>
    <message>
        <source>The help file “%1” could not be read.</source>
        <translation>Não foi possível ler o arquivo de ajuda “%1”.</translation>
    </message>
    <message>
        <source>The help file “%1” is empty.</source>
        <translation>O arquivo de ajuda “%1” está vazio.</translation>
    </message>
    <message>
        <source>The help file “%1” is not a help document that this window can show. It should be an HTML file.</source>
        <translation>O arquivo de ajuda “%1” não é um documento que esta janela possa mostrar. Ele deveria ser um arquivo HTML.</translation>
    </message>
</context>
<context>
    <name>zefro::Program</name>
    <message>
        <source>WARNING !

All your previous work for level %1 will not be recorded for the final score and the elapse time will be reseted.</source>
        <translation>ATENÇÃO!

O que você fez no nível %1 não será guardado e o relógio vai começar de novo.</translation>
    </message>
    <message>
        <source>A drill in sums for children at school and at home.</source>
        <translation>Treino de contas de somar para crianças na escola e em casa.</translation>
    </message>
    <message>
        <source>Pupils&apos; records are kept in
%1</source>
        <translation>Os resultados ficam em
%1</translation>
    </message>
    <message>
        <source>Are sure that you want to QUIT?</source>
        <translation>Quer mesmo SAIR?</translation>
    </message>
    <message>
        <source>Do you want to run another session?</source>
        <translation>Quer jogar mais uma rodada?</translation>
    </message>
    <message>
        <source>%1  The period from %2 to %3</source>
        <translation>%1  Período de %2 a %3</translation>
    </message>
    <message>
        <source>Yor highest score is %1 % with an average time of %2 second(s). LEVEL %3</source>
        <translation>Seu melhor resultado: %1% de acertos, %2 segundos em média. NÍVEL %3</translation>
    </message>
    <message>
        <source>No pupil is chosen: add one with the User menu</source>
        <translation>Nenhum nome escolhido: adicione um com o menu Nome</translation>
    </message>
    <message>
        <source>  No sessions could be read</source>
        <translation>  Nenhuma rodada pôde ser lida</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The table of sums&apos; heading: the pupil, then the level&apos;s menu caption.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No pupil</source>
        <translation>Nenhum aluno</translation>
    </message>
    <message>
        <source>The record of sums in &quot;%1&quot; could not be read (%2). The table shows every sum as new.</source>
        <translation>Não foi possível ler o arquivo de contas “%1” (%2). A tabela mostra todas as contas como novas.</translation>
    </message>
    <message>
        <source>it is not one of the program&apos;s files</source>
        <translation>não é um arquivo do programa</translation>
    </message>
    <message>
        <source>You have no sums to practise yet, so this round asks sums from the whole level.</source>
        <translation>Você ainda não tem contas para treinar, então esta rodada tem contas do nível todo.</translation>
    </message>
    <message>
        <source>The answer record &quot;%1&quot; is not one of this program&apos;s files, so it was left as it is.</source>
        <translation>O registro de respostas &quot;%1&quot; não é um arquivo deste programa, então foi deixado como está.</translation>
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
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>Seconds per question</source>
        <translation>Segundos por conta</translation>
    </message>
    <message>
        <source>Session</source>
        <extracomment>The bottom axis of the progress graph: the sessions one after another.</extracomment>
        <translation>Rodada</translation>
    </message>
</context>
<context>
    <name>zefro::StartForm</name>
    <message>
        <source>&amp;1 Problems with 1-digit numbers</source>
        <translation>&amp;1 Contas com números de 1 algarismo</translation>
    </message>
    <message>
        <source>&amp;2 Problems with 2-digit numbers</source>
        <translation>&amp;2 Contas com números de 2 algarismos</translation>
    </message>
    <message>
        <source>&amp;3 Problems with 3-digit numbers</source>
        <translation>&amp;3 Contas com números de 3 algarismos</translation>
    </message>
    <message>
        <source>&amp;4 Between 2 Selected Numbers</source>
        <translation>&amp;4 Entre 2 números escolhidos</translation>
    </message>
    <message>
        <source>THE TOP THREE USERS</source>
        <translation>OS TRÊS MELHORES</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Níveis</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Som</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Jogar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <extracomment>The menu of the pupils: a new pupil, another pupil, the list.</extracomment>
        <translation>N&amp;ome</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Table of sums</source>
        <extracomment>The pupil&apos;s table of sums: which sums are known and which to practise.</extracomment>
        <translation>&amp;Tabela de contas</translation>
    </message>
    <message>
        <source>&amp;Practise my sums</source>
        <extracomment>At the end of the Levels menu: starts a round that asks more of the sums the pupil still gets wrong, at the level chosen.</extracomment>
        <translation>&amp;Treinar minhas contas</translation>
    </message>
</context>
<context>
    <name>zefro::SumsTableForm</name>
    <message>
        <source>PRINT</source>
        <extracomment>The table of sums&apos; buttons.</extracomment>
        <translation>IMPRIMIR</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>FECHAR</translation>
    </message>
</context>
<context>
    <name>zefro::report::ClassSumsWindow</name>
    <message>
        <source>%1 of %2 known</source>
        <extracomment>Known sums out of those asked, then the three to practise: &quot;12 of 30: 7 + 8, 6 + 9&quot;.</extracomment>
        <translation>%1 de %2 sabidas</translation>
    </message>
    <message>
        <source>%1; practise %2</source>
        <translation>%1; praticar: %2</translation>
    </message>
    <message>
        <source>%1 - The class&apos;s sums</source>
        <translation>%1 - As contas da turma</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Nível 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Nível 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>Nível 3</translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation>Nível 4</translation>
    </message>
    <message>
        <source>Sums known and to practise, per pupil and level</source>
        <translation>Contas sabidas e para praticar, por aluno e nível</translation>
    </message>
    <message>
        <source>Level 1: how many pupils still practise each sum (row: upper number, column: lower number)</source>
        <translation>Nível 1: quantos alunos ainda praticam cada conta (linha: número de cima, coluna: número de baixo)</translation>
    </message>
    <message>
        <source>The class&apos;s level 1 sums</source>
        <translation>As contas de nível 1 da turma</translation>
    </message>
    <message>
        <source>%1 plus %2: %3 of %4 pupils practise it</source>
        <extracomment>A cell of the class&apos;s grid for a screen reader: &quot;7 plus 8: 3 of 10 pupils practise it&quot;.</extracomment>
        <translation>%1 mais %2: %3 de %4 alunos a praticam</translation>
    </message>
    <message>
        <source>An empty cell: no pupil has been asked that sum yet.</source>
        <translation>Um quadrinho vazio: essa conta ainda não foi perguntada a nenhum aluno.</translation>
    </message>
    <message>
        <source>Level %1: %2 wrong choices; off by a little %3, a carry forgotten %4, a carry added %5, a hundred off %6.</source>
        <translation>Nível %1: %2 respostas erradas; por pouco %3, “vai um” esquecido %4, “vai um” a mais %5, cem a mais ou a menos %6.</translation>
    </message>
    <message>
        <source>No wrong choices recorded yet.</source>
        <translation>Ainda não há respostas erradas.</translation>
    </message>
    <message>
        <source>The pupils could not be read: %1.</source>
        <translation>Não foi possível ler os alunos: %1.</translation>
    </message>
    <message>
        <source>The class&apos;s wrong choices</source>
        <translation>As respostas erradas da turma</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of sums could not be read and are left out.</source>
        <translation>
            <numerusform>Não foi possível ler %n arquivo de contas; ele fica de fora.</numerusform>
            <numerusform>Não foi possível ler %n arquivos de contas; eles ficam de fora.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zefro::report::ReportWindow</name>
    <message>
        <source>none</source>
        <extracomment>No history file: the pupil has no sessions at this level.</extracomment>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>ilegível</translation>
    </message>
    <message>
        <source>bad name</source>
        <translation>nome de arquivo inválido</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Level %1
%2</source>
        <translation>Nível %1
%2</translation>
    </message>
    <message>
        <source>%1 - Class report</source>
        <translation>%1 – Relatório da turma</translation>
    </message>
    <message>
        <source>&amp;Filter by name:</source>
        <translation>&amp;Filtrar por nome:</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Exportar CSV…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recarregar</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Relatório da turma</translation>
    </message>
    <message>
        <source>The class report could not be read: %1.</source>
        <translation>Não foi possível ler o relatório da turma: %1.</translation>
    </message>
    <message>
        <source>The report could not be saved as %1: %2.</source>
        <translation>Não foi possível salvar o relatório como %1: %2.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Não foi possível imprimir o relatório.</translation>
    </message>
    <message>
        <source>There is no history of %1 at level %2 to show.</source>
        <translation>Não há histórico de %1 no nível %2.</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Sessions</source>
        <extracomment>The five columns of each level in the class report.</extracomment>
        <translation>Rodadas</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Última</translation>
    </message>
    <message>
        <source>Last 5</source>
        <translation>Últimas 5</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Tendência</translation>
    </message>
    <message>
        <source>Sessions played at this level (the drill keeps the newest 200)</source>
        <translation>Rodadas jogadas neste nível (ficam guardadas as 200 mais recentes)</translation>
    </message>
    <message>
        <source>The best session: percent of right answers, then the average seconds per sum</source>
        <translation>A melhor rodada: porcentagem de acertos e depois a média de segundos por conta</translation>
    </message>
    <message>
        <source>The newest session: percent of right answers and its day</source>
        <translation>A rodada mais recente: porcentagem de acertos e a data</translation>
    </message>
    <message>
        <source>Average percent of right answers over the last 5 sessions</source>
        <translation>Porcentagem média de acertos nas 5 últimas rodadas</translation>
    </message>
    <message>
        <source>Percent of right answers in the newest 20 sessions, oldest on the left, from 0 % (bottom) to 100 % (top)</source>
        <translation>Porcentagem de acertos das 20 rodadas mais recentes, a mais antiga à esquerda, de 0% (embaixo) a 100% (em cima)</translation>
    </message>
    <message>
        <source>Level 1: one-digit sums</source>
        <translation>Nível 1: contas com números de 1 algarismo</translation>
    </message>
    <message>
        <source>Level 2: two-digit sums</source>
        <translation>Nível 2: contas com números de 2 algarismos</translation>
    </message>
    <message>
        <source>Level 3: three-digit sums</source>
        <translation>Nível 3: contas com números de 3 algarismos</translation>
    </message>
    <message>
        <source>Level 4: sums between two numbers the pupil chooses</source>
        <translation>Nível 4: contas entre 2 números escolhidos</translation>
    </message>
    <message>
        <source>%1 (?)</source>
        <extracomment>A stored date that could be day/month or month/day: shown as stored.</extracomment>
        <translation>%1 (?)</translation>
    </message>
    <message numerus="yes">
        <source>%n session(s), file damaged</source>
        <translation>
            <numerusform>%n rodada, arquivo danificado</numerusform>
            <numerusform>%n rodadas, arquivo danificado</numerusform>
        </translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A history file with nothing in it.</extracomment>
        <translation>vazio</translation>
    </message>
    <message>
        <source>%1, %2 s</source>
        <extracomment>The best session: its percent, then its average seconds per sum.</extracomment>
        <translation>%1, %2 s</translation>
    </message>
    <message>
        <source>no session yet</source>
        <translation>nenhuma rodada ainda</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of this history file could not be read</source>
        <translation>
            <numerusform>Não foi possível ler %n linha deste arquivo de histórico</numerusform>
            <numerusform>Não foi possível ler %n linhas deste arquivo de histórico</numerusform>
        </translation>
    </message>
    <message>
        <source>This date could be read as day/month or as month/day; it is shown as stored.</source>
        <translation>Esta data pode ser lida como dia/mês ou como mês/dia; ela aparece como foi guardada.</translation>
    </message>
    <message>
        <source>The day of the pupil&apos;s newest session, any level</source>
        <translation>A data da rodada mais recente, em qualquer nível</translation>
    </message>
    <message>
        <source>Last session</source>
        <translation>Última rodada</translation>
    </message>
    <message>
        <source>Sessions played in the last 7 days, all levels together</source>
        <translation>Rodadas jogadas nos últimos 7 dias, todos os níveis juntos</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Últimos 7 dias</translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <translation>Impresso em %1</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Pasta: %1</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (continuação)</translation>
    </message>
    <message>
        <source>Not played at this level yet: %1</source>
        <translation>Ainda não jogou neste nível: %1</translation>
    </message>
    <message>
        <source>No pupil to show.</source>
        <translation>Ninguém para mostrar.</translation>
    </message>
    <message>
        <source>No pupil shown has played a session yet.</source>
        <translation>Ninguém da lista jogou uma rodada ainda.</translation>
    </message>
    <message>
        <source>Last session: %1. Sessions in the last 7 days: %2.</source>
        <translation>Última rodada: %1. Rodadas nos últimos 7 dias: %2.</translation>
    </message>
    <message>
        <source>Average of the last 5</source>
        <translation>Média das 5 últimas</translation>
    </message>
    <message>
        <source>First counted session</source>
        <translation>Primeira rodada contada</translation>
    </message>
    <message>
        <source>&amp;Only sessions from</source>
        <translation>&amp;Só rodadas de</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Print p&amp;upil…</source>
        <translation>Imprimir &amp;ficha…</translation>
    </message>
    <message>
        <source>Best: percent of right answers and average seconds per sum. Last 5: the average of the last 5 sessions. Trend: the newest 20 sessions, 0 to 100 %.</source>
        <translation>Melhor: porcentagem de acertos e média de segundos por conta. Últimas 5: a média das 5 últimas rodadas. Tendência: as 20 rodadas mais recentes, de 0 a 100%.</translation>
    </message>
    <message>
        <source>This folder holds no pupil yet: no one has played here, or it is not the folder the drill uses.</source>
        <translation>Esta pasta ainda não tem ninguém: ninguém jogou aqui, ou esta não é a pasta que o programa usa.</translation>
    </message>
    <message>
        <source>No pupil&apos;s name matches the filter.</source>
        <translation>Nenhum nome corresponde ao filtro.</translation>
    </message>
    <message>
        <source>Names with &quot;%1&quot;</source>
        <translation>Nomes com “%1”</translation>
    </message>
    <message>
        <source>Sessions from %1 to %2</source>
        <translation>Rodadas de %1 a %2</translation>
    </message>
    <message>
        <source>Sorted by %1, lowest first</source>
        <translation>Ordenado por %1, do menor ao maior</translation>
    </message>
    <message>
        <source>Sorted by %1, highest first</source>
        <translation>Ordenado por %1, do maior ao menor</translation>
    </message>
    <message>
        <source>Choose a pupil in the table first.</source>
        <translation>Escolha primeiro um nome na tabela.</translation>
    </message>
    <message>
        <source>%1 - %2, %3</source>
        <extracomment>The title of a pupil&apos;s graph window: the program, the pupil, the level.</extracomment>
        <translation>%1 – %2, %3</translation>
    </message>
    <message>
        <source>The graph could not be printed.</source>
        <translation>Não foi possível imprimir o gráfico.</translation>
    </message>
    <message>
        <source>&amp;Sums…</source>
        <translation>&amp;Contas…</translation>
    </message>
    <message>
        <source>The pupil&apos;s class: the name of its data folder</source>
        <translation>A turma: o nome da pasta de dados dela</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Turma</translation>
    </message>
    <message>
        <source>&amp;Add pupils…</source>
        <translation>&amp;Adicionar nomes…</translation>
    </message>
    <message>
        <source>Adds every name of a class list to the pupils: a text file with one name a line, or a CSV file with a name column</source>
        <translation>Adiciona cada nome de uma lista da turma: um arquivo de texto com um nome por linha, ou um arquivo CSV com uma coluna name</translation>
    </message>
    <message>
        <source>For&amp;get pupil…</source>
        <translation>Es&amp;quecer nome…</translation>
    </message>
    <message>
        <source>Removes the chosen pupil and all of the pupil&apos;s files from the folder, after asking</source>
        <translation>Remove o nome escolhido e todos os seus arquivos da pasta, depois de perguntar</translation>
    </message>
    <message>
        <source>Add pupils from a class list</source>
        <translation>Adicionar nomes de uma lista da turma</translation>
    </message>
    <message>
        <source>Class lists (*.txt *.csv);;All files (*)</source>
        <translation>Listas da turma (*.txt *.csv);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A class&apos;s name and why its folder could not be read.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Folders: %1</source>
        <translation>Pastas: %1</translation>
    </message>
    <message>
        <source>None of these folders holds a pupil yet: no one has played there, or they are not the folders the drill uses.</source>
        <translation>Nenhuma destas pastas tem alguém ainda: ninguém jogou lá, ou estas não são as pastas que o programa usa.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A pupil&apos;s name and class on the printed report of several classes.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Add the pupils to which class? (%1)</source>
        <translation>Adicionar os nomes a qual turma? (%1)</translation>
    </message>
    <message>
        <source>There is no class called &quot;%1&quot; in this report.</source>
        <translation>Neste relatório não há nenhuma turma “%1”.</translation>
    </message>
    <message numerus="yes">
        <source>%n pupil(s) added.</source>
        <translation>
            <numerusform>%n nome adicionado.</numerusform>
            <numerusform>%n nomes adicionados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>Não adicionados:</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more line(s).</source>
        <translation>
            <numerusform>… e mais %n linha.</numerusform>
            <numerusform>… e mais %n linhas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Forget %1 of class %2 for good?</source>
        <translation>Esquecer de vez %1 da turma %2?</translation>
    </message>
    <message>
        <source>Forget %1 for good?</source>
        <translation>Esquecer de vez %1?</translation>
    </message>
    <message>
        <source>This removes %1 from the list of pupils and deletes the pupil&apos;s histories and answer records of every level, the pupil&apos;s rows in the top three lists and any result kept for later. It cannot be undone.</source>
        <translation>Isto tira %1 da lista e apaga seus históricos e respostas de todos os níveis, suas linhas entre os três melhores e qualquer resultado guardado para depois. Não é possível desfazer.</translation>
    </message>
</context>
</TS>
