<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Answers</name>
    <message>
        <source>The record of sums in &quot;%1&quot; is not one of the program&apos;s files (%2). It was left as it is, without these answers.</source>
        <translation>El archivo de sumas «%1» no es un archivo del programa (%2). Se deja como está, sin estas respuestas.</translation>
    </message>
    <message>
        <source>another format</source>
        <translation>otro formato</translation>
    </message>
</context>
<context>
    <name>Certificate</name>
    <message>
        <source>TOTAL TIME ELAPSED : %1</source>
        <translation>TIEMPO TOTAL: %1</translation>
    </message>
    <message>
        <source>TOTAL NUMBER OF QUESTION : %1</source>
        <translation>NÚMERO DE SUMAS: %1</translation>
    </message>
    <message>
        <source>TODAY&apos;S DATE : %1</source>
        <translation>FECHA DE HOY: %1</translation>
    </message>
    <message>
        <source>%1 LEVEL %2</source>
        <extracomment>The certificate&apos;s top line: the program&apos;s title, then the level.</extracomment>
        <translation>%1 NIVEL %2</translation>
    </message>
    <message>
        <source>PLEASE ENTER YOUR NAME FOR THE CERTIFICATE</source>
        <translation>ESCRIBE TU NOMBRE PARA EL DIPLOMA</translation>
    </message>
    <message>
        <source>ENTER YOUR NAME</source>
        <translation>TU NOMBRE</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>No se ha podido imprimir la ventana.</translation>
    </message>
    <message>
        <source>YOU MADE %1, YOUR GRADE IS:</source>
        <translation>HAS ACERTADO EL %1, TU NOTA ES:</translation>
    </message>
    <message>
        <source>%1 LEVEL %2 PRACTICE</source>
        <extracomment>The certificate&apos;s top line after a practice round of the pupil&apos;s own sums: the program&apos;s title, then the level.</extracomment>
        <translation>%1 NIVEL %2 PRÁCTICA</translation>
    </message>
</context>
<context>
    <name>ClassReport</name>
    <message>
        <source>the data folder %1 cannot be read</source>
        <translation>no se puede leer la carpeta de datos %1</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>no se puede leer %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Drill</name>
    <message>
        <source>Scored %1 over %2</source>
        <translation>Aciertos: %1 de %2</translation>
    </message>
    <message>
        <source>%1 OF %2</source>
        <extracomment>The progress line of the drill: question 3 OF 20.</extracomment>
        <translation>%1 DE %2</translation>
    </message>
    <message>
        <source>Please enter the total number of questions that you want to do, from 1 to 50.</source>
        <translation>¿Cuántas sumas quieres hacer? Escribe un número del 1 al 50.</translation>
    </message>
    <message>
        <source>Please enter the upper bound number, from -999 to 999.</source>
        <translation>Escribe el número más grande, de -999 a 999.</translation>
    </message>
    <message>
        <source>Please enter the lower bound number, from -999 to 999 and must be smaller than %1.</source>
        <translation>Escribe el número más pequeño, de -999 a 999. Tiene que ser menor que %1.</translation>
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
        <source>a file stands where the data folder should be</source>
        <translation>hay un archivo donde debería estar la carpeta de datos</translation>
    </message>
    <message>
        <source>this account has used all the room it may have on the disk</source>
        <translation>esta cuenta ya ha usado todo el espacio que puede tener en el disco</translation>
    </message>
    <message>
        <source>the disk has no room for another file</source>
        <translation>en el disco no cabe ningún archivo más</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>sin nombre de archivo</translation>
    </message>
    <message>
        <source>a line of it is longer than %1 bytes</source>
        <translation>una de sus líneas tiene más de %1 bytes</translation>
    </message>
    <message>
        <source>it has more than %1 lines</source>
        <translation>tiene más de %1 líneas</translation>
    </message>
    <message>
        <source>no data folder</source>
        <translation>no hay carpeta de datos</translation>
    </message>
    <message>
        <source>%1, more than any file of this program holds</source>
        <extracomment>%1: why the file is too large, e.g. &quot;it is larger than 4 MB&quot;.</extracomment>
        <translation>%1, más de lo que tiene cualquier archivo de este programa</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>ocupa más de %1 MB</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is a symbolic link, which the program does not follow</source>
        <translation>«%1» en la carpeta de datos es un enlace simbólico, que el programa no sigue</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is a folder, not a file</source>
        <translation>«%1» en la carpeta de datos es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the data folder is not an ordinary file</source>
        <translation>«%1» en la carpeta de datos no es un archivo normal</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the data folder is on a read-only disk</source>
        <translation>la carpeta de datos está en un disco de solo lectura</translation>
    </message>
    <message>
        <source>this account may not write in the data folder</source>
        <translation>esta cuenta no tiene permiso para escribir en la carpeta de datos</translation>
    </message>
    <message>
        <source>this account may not read it</source>
        <translation>esta cuenta no tiene permiso para leerlo</translation>
    </message>
    <message>
        <source>the disk failed while writing</source>
        <translation>el disco ha fallado al escribir</translation>
    </message>
    <message>
        <source>the disk failed while reading</source>
        <translation>el disco ha fallado al leer</translation>
    </message>
    <message>
        <source>the file name is too long for the disk</source>
        <translation>el nombre del archivo es demasiado largo para el disco</translation>
    </message>
    <message>
        <source>the data folder is missing</source>
        <translation>falta la carpeta de datos</translation>
    </message>
    <message>
        <source>the system is short of resources</source>
        <translation>al sistema le faltan recursos</translation>
    </message>
    <message>
        <source>the system reported error number %1</source>
        <translation>el sistema ha indicado el error número %1</translation>
    </message>
    <message>
        <source>another copy of the program kept the data folder busy</source>
        <translation>otra copia del programa tenía ocupada la carpeta de datos</translation>
    </message>
    <message>
        <source>The help file zef1.HLP was left alone (%1).</source>
        <translation>No se ha tocado el archivo de ayuda zef1.HLP (%1).</translation>
    </message>
</context>
<context>
    <name>KeptResults</name>
    <message>
        <source>A session kept for later in &quot;%1&quot; could not be read (%2). It was left as it was.</source>
        <translation>No se ha podido leer una partida guardada aparte en «%1» (%2). El archivo se ha quedado como estaba.</translation>
    </message>
    <message>
        <source>A session kept for later in &quot;%1&quot; is damaged and was not saved. It could not be put aside (%2).</source>
        <translation>Una partida guardada aparte en «%1» está estropeada y no se ha guardado. No se ha podido poner a un lado (%2).</translation>
    </message>
    <message>
        <source>A session kept for later in &quot;%1&quot; is damaged and was not saved. It was put aside as &quot;%2&quot;.</source>
        <translation>Una partida guardada aparte en «%1» está estropeada y no se ha guardado. Se ha puesto a un lado con el nombre «%2».</translation>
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
        <translation>%1 no se pudo leer (%2)</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ese archivo no existe</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>es demasiado grande</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1: a line number, %2: why the line was skipped.</extracomment>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>an empty line, skipped</source>
        <translation>una línea vacía, saltada</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not added: %2</source>
        <extracomment>%1: the name, %2: why it cannot be added.</extracomment>
        <translation>«%1» no se añade: %2</translation>
    </message>
    <message>
        <source>added &quot;%1&quot;</source>
        <extracomment>%1: the name.</extracomment>
        <translation>«%1» añadido</translation>
    </message>
    <message>
        <source>the user list could not be saved (%1); nothing was added</source>
        <extracomment>%1: why.</extracomment>
        <translation>la lista de alumnos no se pudo guardar (%1); no se añadió a nadie</translation>
    </message>
    <message>
        <source>the user list could not be read (%1); nothing was changed</source>
        <extracomment>%1: why.</extracomment>
        <translation>la lista de alumnos no se pudo leer (%1); no se cambió nada</translation>
    </message>
    <message>
        <source>the file holds no names</source>
        <translation>el archivo no tiene ningún nombre</translation>
    </message>
    <message>
        <source>the data folder could not be locked (%1); nothing was changed</source>
        <extracomment>%1: why.</extracomment>
        <translation>la carpeta de datos no se pudo bloquear (%1); no se cambió nada</translation>
    </message>
    <message>
        <source>there is no pupil called &quot;%1&quot; in the data folder</source>
        <extracomment>%1: the name.</extracomment>
        <translation>no hay ningún alumno llamado «%1» en la carpeta de datos</translation>
    </message>
    <message>
        <source>more than one pupil is called &quot;%1&quot;; the user list cannot tell them apart</source>
        <extracomment>%1: the name.</extracomment>
        <translation>más de un alumno se llama «%1»; la lista no puede distinguirlos</translation>
    </message>
    <message>
        <source>the user list names the files of &quot;%1&quot; in a way that cannot be used safely</source>
        <extracomment>%1: the name.</extracomment>
        <translation>la lista nombra los archivos de «%1» de una forma que no es segura</translation>
    </message>
    <message>
        <source>%1 could not be changed (%2); the pupil is not wholly forgotten: run the command again</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>%1 no se pudo cambiar (%2); el alumno no se ha quitado del todo: vuelva a ejecutar la orden</translation>
    </message>
    <message>
        <source>forgot &quot;%1&quot; and every file of the pupil&apos;s</source>
        <extracomment>%1: the name.</extracomment>
        <translation>«%1» y todos los archivos del alumno quitados</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); nothing was written</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>%1 no se pudo leer (%2); no se escribió nada</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <extracomment>%1: the record&apos;s file, %2: why.</extracomment>
        <translation>%1 no se pudo escribir (%2)</translation>
    </message>
    <message>
        <source>wrote the record of &quot;%1&quot; to %2</source>
        <extracomment>%1: the name, %2: the record&apos;s file.</extracomment>
        <translation>los datos de «%1» escritos en %2</translation>
    </message>
    <message>
        <source>there is already a pupil called &quot;%1&quot; in the data folder; give another name with --as NAME</source>
        <extracomment>%1: the name.</extracomment>
        <translation>ya hay un alumno llamado «%1» en la carpeta de datos; dé otro nombre con --as NAME</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the name of a pupil: %2</source>
        <extracomment>%1: the name, %2: why.</extracomment>
        <translation>«%1» no puede ser el nombre de un alumno: %2</translation>
    </message>
    <message>
        <source>%1 could not be written (%2); nothing was imported</source>
        <extracomment>%1: a file of the data folder, %2: why.</extracomment>
        <translation>%1 no se pudo escribir (%2); no se importó nada</translation>
    </message>
    <message>
        <source>imported &quot;%1&quot;</source>
        <extracomment>%1: the name.</extracomment>
        <translation>«%1» importado</translation>
    </message>
    <message>
        <source>the file is not a pupil&apos;s record of this program</source>
        <translation>el archivo no son datos de un alumno de este programa</translation>
    </message>
    <message>
        <source>a part of it is too large to be the program&apos;s</source>
        <translation>una parte es demasiado grande para ser del programa</translation>
    </message>
    <message>
        <source>it ends before its last part</source>
        <translation>termina antes de su última parte</translation>
    </message>
    <message>
        <source>the user list would grow past what the program reads (%1 pupils); nothing was added</source>
        <extracomment>%1: the most pupils a list can hold.</extracomment>
        <translation>la lista de alumnos crecería más de lo que el programa puede leer (%1 alumnos); no se añadió a nadie</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 could not be read (%2); its settings are not used.</source>
        <extracomment>%1: a settings file, %2: why.</extracomment>
        <translation>%1 no se pudo leer (%2); sus ajustes no se usan.</translation>
    </message>
    <message>
        <source>%1 is not a settings file the program can read; its settings are not used.</source>
        <extracomment>%1: a settings file.</extracomment>
        <translation>%1 no es un archivo de ajustes que el programa pueda leer; sus ajustes no se usan.</translation>
    </message>
    <message>
        <source>%1: there is no setting called &quot;%2&quot;; it is ignored.</source>
        <extracomment>%1: a settings file, %2: the name of a setting as written there.</extracomment>
        <translation>%1: no existe ningún ajuste «%2»; se pasa por alto.</translation>
    </message>
    <message>
        <source>%1: %2 cannot be &quot;%3&quot; (it takes %4); this value is ignored.</source>
        <extracomment>%1: a settings file or an environment variable, %2: the setting, %3: its value, %4: what it takes.</extracomment>
        <translation>%1: %2 no puede ser «%3» (admite %4); este valor se pasa por alto.</translation>
    </message>
    <message>
        <source>%1: Locked is read from the system&apos;s settings file only; it is ignored here.</source>
        <extracomment>%1: the user&apos;s settings file.</extracomment>
        <translation>%1: Locked solo se lee del archivo de ajustes del sistema; aquí se pasa por alto.</translation>
    </message>
    <message>
        <source>%1: %2 is locked by %3; this value is ignored.</source>
        <extracomment>%1: a settings file or an environment variable, %2: the setting, %3: the system&apos;s settings file.</extracomment>
        <translation>%1: %2 está bloqueado por %3; este valor se pasa por alto.</translation>
    </message>
    <message>
        <source>%1: ScanPickKey and ScanStepKey cannot be the same key; both keep their defaults.</source>
        <extracomment>%1: a settings file.</extracomment>
        <translation>%1: ScanPickKey y ScanStepKey no pueden ser la misma tecla; las dos conservan su valor de siempre.</translation>
    </message>
    <message>
        <source>it is too large to be a settings file</source>
        <translation>es demasiado grande para un archivo de ajustes</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>a folder&apos;s full path</source>
        <translation>la ruta completa de una carpeta</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>on u off</translation>
    </message>
    <message>
        <source>off, one or two</source>
        <translation>off, one o two</translation>
    </message>
    <message>
        <source>a number of seconds from 0.5 to 5</source>
        <translation>un número de segundos de 0.5 a 5</translation>
    </message>
    <message>
        <source>a key such as Space, Return, A or F5</source>
        <translation>una tecla como Space, Return, A o F5</translation>
    </message>
    <message>
        <source>1, 1.25, 1.5 or 2</source>
        <translation>1, 1.25, 1.5 o 2</translation>
    </message>
    <message>
        <source>1, 1.5, 2 or 3</source>
        <translation>1, 1.5, 2 o 3</translation>
    </message>
    <message>
        <source>names of settings, separated by commas</source>
        <translation>nombres de ajustes, separados por comas</translation>
    </message>
    <message>
        <source>default</source>
        <extracomment>How --settings names where a value came from.</extracomment>
        <translation>por defecto</translation>
    </message>
    <message>
        <source>system file %1</source>
        <extracomment>%1: the file.</extracomment>
        <translation>archivo del sistema %1</translation>
    </message>
    <message>
        <source>user file %1</source>
        <extracomment>%1: the file.</extracomment>
        <translation>archivo del usuario %1</translation>
    </message>
    <message>
        <source>environment %1</source>
        <extracomment>%1: the variable.</extracomment>
        <translation>entorno %1</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>bloqueado</translation>
    </message>
    <message>
        <source>locale, western or arabic-indic</source>
        <translation>locale, western o arabic-indic</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Do you want to turn the sound on?</source>
        <translation>¿Quieres activar el sonido?</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>plus</source>
        <translation>más</translation>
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
        <translation>%1 son %2</translation>
    </message>
    <message>
        <source>right</source>
        <translation>bien</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>resultado</translation>
    </message>
    <message>
        <source>Welcome to %1</source>
        <translation>Te damos la bienvenida a %1</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Current pupil</source>
        <translation>Quién juega</translation>
    </message>
    <message>
        <source>Current pupil: %1</source>
        <translation>Quién juega: %1</translation>
    </message>
    <message>
        <source>Press to show the list of pupils</source>
        <translation>Pulsa para ver la lista de nombres</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Tema de ayuda</translation>
    </message>
</context>
<context>
    <name>SumsTable</name>
    <message>
        <source>new, not asked yet</source>
        <translation>nueva, aún no preguntada</translation>
    </message>
    <message>
        <source>new, asked once</source>
        <translation>nueva, preguntada una vez</translation>
    </message>
    <message>
        <source>new, asked twice</source>
        <translation>nueva, preguntada dos veces</translation>
    </message>
    <message>
        <source>practise, %1 of the last %2 wrong</source>
        <extracomment>A sum&apos;s state for a screen reader: &quot;practise, 2 of the last 3 wrong&quot;.</extracomment>
        <translation>practicar, %1 de las últimas %2 mal</translation>
    </message>
    <message>
        <source>known, the last 3 right</source>
        <translation>sabida, las últimas 3 bien</translation>
    </message>
    <message>
        <source>fluent, the last 3 right and quick</source>
        <translation>rápida, las últimas 3 bien y rápido</translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>A sum not asked often enough yet to say.</extracomment>
        <translation>nueva</translation>
    </message>
    <message>
        <source>practise</source>
        <extracomment>A sum the pupil still gets wrong: to practise.</extracomment>
        <translation>practicar</translation>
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
        <translation>sin llevada</translation>
    </message>
    <message>
        <source>a carry into the tens</source>
        <translation>una llevada a las decenas</translation>
    </message>
    <message>
        <source>a carry into the hundreds</source>
        <translation>una llevada a las centenas</translation>
    </message>
    <message>
        <source>two carries</source>
        <translation>dos llevadas</translation>
    </message>
    <message>
        <source>a number below zero</source>
        <translation>un número bajo cero</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <extracomment>A sum for a screen reader: &quot;7 plus 8&quot;.</extracomment>
        <translation>%1 más %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A cell of the table for a screen reader: &quot;7 plus 8: practise, 2 of the last 3 wrong&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>You know %1 of %2 sums.</source>
        <translation>Sabes %1 de %2 sumas.</translation>
    </message>
    <message>
        <source>You know %1 of %2 kinds of sum.</source>
        <translation>Sabes %1 de %2 tipos de suma.</translation>
    </message>
    <message>
        <source>Practise: %1.</source>
        <translation>Practica: %1.</translation>
    </message>
    <message>
        <source>Play a session and the table fills in.</source>
        <translation>Juega una partida y la tabla se llena.</translation>
    </message>
    <message>
        <source>off by a little: %1 of %2 wrong choices</source>
        <extracomment>Kinds of wrong choice: &quot;off by one or two: 7 of 9 wrong choices&quot;.</extracomment>
        <translation>por poco: %1 de %2 respuestas mal</translation>
    </message>
    <message>
        <source>forgets the carry: %1 of %2 wrong choices</source>
        <translation>olvida la llevada: %1 de %2 respuestas mal</translation>
    </message>
    <message>
        <source>adds a carry too many: %1 of %2 wrong choices</source>
        <translation>llevada de más: %1 de %2 respuestas mal</translation>
    </message>
    <message>
        <source>a hundred off: %1 of %2 wrong choices</source>
        <translation>cien de más o de menos: %1 de %2 respuestas mal</translation>
    </message>
</context>
<context>
    <name>TopThree</name>
    <message>
        <source>The top-three file could not be saved: %1</source>
        <translation>No se ha podido guardar el archivo de los tres mejores: %1</translation>
    </message>
    <message>
        <source>TOP THREE USERS LEVEL #%1</source>
        <translation>LOS TRES MEJORES, NIVEL %1</translation>
    </message>
    <message>
        <source>%1, %2%, %3 second(s), DATE: %4</source>
        <extracomment>A row of the top three on the start form: name, percent, seconds, date.</extracomment>
        <translation>%1, %2&#xa0;%, %3 segundos, FECHA: %4</translation>
    </message>
    <message>
        <source>The top three of level %1 could not be read (%2). It was left as it was.</source>
        <translation>No se han podido leer los tres mejores del nivel %1 (%2). El archivo se ha quedado como estaba.</translation>
    </message>
</context>
<context>
    <name>Users</name>
    <message>
        <source> Are you a new user? If so, please enter your full name.</source>
        <translation> ¿Es tu primera vez? Entonces escribe tu nombre completo.</translation>
    </message>
    <message>
        <source>Is the name on the name bar and the one that highlighted on the users list the same and you want to delete this user?</source>
        <translation>¿El nombre de la barra de nombres es el mismo que el marcado en la lista y quieres borrar este nombre?</translation>
    </message>
    <message>
        <source>The name is displaying on name bar must be the same with the one is highlighted from users list!</source>
        <translation>¡El nombre de la barra de nombres tiene que ser el mismo que el marcado en la lista!</translation>
    </message>
    <message>
        <source>A name cannot contain a comma. Please enter the name again.</source>
        <translation>Un nombre no puede llevar una coma. Escribe el nombre otra vez.</translation>
    </message>
    <message>
        <source>A name cannot contain a line break, a tab or another control character. Please enter the name again.</source>
        <translation>Un nombre no puede llevar un salto de línea, un tabulador ni otro carácter de control. Escribe el nombre otra vez.</translation>
    </message>
    <message>
        <source>A name cannot begin with a double quote (&quot;). Please enter the name again.</source>
        <translation>Un nombre no puede empezar con comillas (&quot;). Escribe el nombre otra vez.</translation>
    </message>
    <message>
        <source>A name cannot be made of blanks only. Please enter the name again.</source>
        <translation>Un nombre no puede tener solo espacios. Escribe el nombre otra vez.</translation>
    </message>
    <message>
        <source>There is already a user called &quot;%1&quot;. Please enter a different name, for example with your surname.</source>
        <translation>Ya hay alguien que se llama «%1». Escribe otro nombre, por ejemplo con tu apellido.</translation>
    </message>
    <message>
        <source>The user list names the history files of &quot;%1&quot; in a way that cannot be used safely, so this user&apos;s progress is not read, saved or deleted. Adding the user again gives new, safe history files.</source>
        <translation>La lista de nombres da a los archivos de historial de «%1» un nombre que no es seguro, así que ese progreso no se lee, no se guarda ni se borra. Si vuelves a añadir ese nombre, tendrá archivos de historial nuevos y seguros.</translation>
    </message>
    <message>
        <source>No user is chosen, so this session is not kept in a history file.</source>
        <translation>No se ha elegido ningún nombre, así que esta partida no se guarda.</translation>
    </message>
    <message>
        <source>The user list could not be saved (%1). It was left as it was.</source>
        <translation>No se ha podido guardar la lista de alumnos (%1). Se ha quedado como estaba.</translation>
    </message>
    <message>
        <source>The user list could not be read (%1). It was left as it was.</source>
        <translation>No se ha podido leer la lista de alumnos (%1). Se ha quedado como estaba.</translation>
    </message>
    <message>
        <source>The history file of &quot;%1&quot; could not be saved (%2). It was left as it was.</source>
        <translation>No se ha podido guardar el archivo de historial de «%1» (%2). Se ha quedado como estaba.</translation>
    </message>
    <message>
        <source>The history file of &quot;%1&quot; could not be read (%2). It was left as it was.</source>
        <translation>No se ha podido leer el archivo de historial de «%1» (%2). Se ha quedado como estaba.</translation>
    </message>
    <message>
        <source>A name cannot be longer than %1 characters. Please enter the name again.</source>
        <translation>Un nombre no puede tener más de %1 caracteres. Escribe el nombre otra vez.</translation>
    </message>
    <message>
        <source>The session of &quot;%1&quot; could not be saved yet (%2). It is kept and will be saved later.</source>
        <translation>La partida de «%1» todavía no se ha podido guardar (%2). Se guarda aparte y se guardará más tarde.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>zefro1: another copy of the program is saving in the data folder; waiting for it (at most %1 s)
</source>
        <translation>zefro1: otra copia del programa está guardando en la carpeta de datos; se espera a que termine (como mucho %1 s)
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
ZEFRO #1, práctica de sumas para niños. Sin argumentos empieza la práctica.

  --report        el informe de la clase: cada alumno de la carpeta de datos,
                  nivel por nivel, en una ventana propia (ordenar, imprimir)
  --report --csv  el mismo informe como CSV en la salida estándar, sin ventana;
                  con varias carpetas DIR (una por clase), primero la clase
  --report --csv --sums  la tabla de sumas de la clase en CSV: una fila por
                  alumno, nivel y suma (o tipo de suma), de una sola carpeta
  --settings      cada ajuste, su valor y de dónde viene
  --add-pupils FILE  añade cada nombre de FILE (uno por línea, o columna name)
  --forget NAME   quita al alumno NAME con todos sus archivos y sus filas de los
                  tres mejores de la carpeta de datos
  --export-pupil NAME FILE  escribe los datos del alumno NAME en FILE
  --import-pupil FILE [--as NAME]  añade el alumno de FILE a la carpeta de datos

Sus archivos (los alumnos, sus historiales, los tres mejores de cada nivel, la
ayuda) están en la carpeta de datos: $ZEFRO_DATA_DIR si está definida, si no
DataFolder de los ajustes, si no ~/.local/share/zef1/. El archivo multimedia
m1.mdi se busca en $ZEFRO_MEDIA_DIR, si no en MediaFolder, si no en la carpeta
de datos. Ajustes: /etc/xdg/zefro1/zefro1.conf ($XDG_CONFIG_DIRS), luego
~/.config/zefro1/zefro1.conf ($XDG_CONFIG_HOME); el archivo del sistema puede
bloquear claves. Con DataFolder o ZEFRO_DATA_DIR varios alumnos u ordenadores
comparten una misma carpeta.
</translation>
    </message>
</context>
<context>
    <name>zefro::AboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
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
        <translation>HAS ACERTADO EL 00,00&#xa0;%, TU NOTA ES:</translation>
    </message>
    <message>
        <source>YOUR NAME WILL BE HERE</source>
        <translation>AQUÍ IRÁ TU NOMBRE</translation>
    </message>
</context>
<context>
    <name>zefro::DrillForm</name>
    <message>
        <source>NEXT QUESTION</source>
        <translation>SIGUIENTE SUMA</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>TIEMPO</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Niveles</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sa&amp;lir</translation>
    </message>
</context>
<context>
    <name>zefro::GraphForm</name>
    <message>
        <source>END</source>
        <translation>FIN</translation>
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
        <translation>El programa sigue funcionando como siempre. Una persona adulta, en la escuela o en casa, puede volver a poner el archivo de ayuda.</translation>
    </message>
    <message>
        <source>◀  Back</source>
        <translation>◀  Atrás</translation>
    </message>
    <message>
        <source>Back to the page before (Alt+Left)</source>
        <translation>Volver a la página anterior (Alt+Izquierda)</translation>
    </message>
    <message>
        <source>Forward  ▶</source>
        <translation>Adelante  ▶</translation>
    </message>
    <message>
        <source>Forward again (Alt+Right)</source>
        <translation>Ir hacia adelante (Alt+Derecha)</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the help where it is shown inside a form, without a title bar of its own.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close the help (Esc)</source>
        <translation>Cerrar la ayuda (Esc)</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The help window&apos;s button that shows the list of topics.</extracomment>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>The list of all topics (F1)</source>
        <translation>La lista de todos los temas (F1)</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Ayuda de %1</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>La ayuda no está disponible</translation>
    </message>
    <message>
        <source>No help file was named, so there is no help to show.</source>
        <translation>No se ha indicado ningún archivo de ayuda, así que no hay ayuda que mostrar.</translation>
    </message>
    <message>
        <source>No topic is indexed under “%1” in this help file; here is its first page.</source>
        <translation>Este archivo de ayuda no tiene ningún tema para «%1»; aquí está su primera página.</translation>
    </message>
    <message>
        <source>The help file “%1” could not be opened.</source>
        <translation>No se ha podido abrir el archivo de ayuda «%1».</translation>
    </message>
    <message>
        <source>The help file “%1” could not be read.</source>
        <translation>No se ha podido leer el archivo de ayuda «%1».</translation>
    </message>
    <message>
        <source>The help file “%1” is empty.</source>
        <translation>El archivo de ayuda «%1» está vacío.</translation>
    </message>
    <message>
        <source>The help file “%1” is not a help document that this window can show. It should be an HTML file.</source>
        <translation>El archivo de ayuda «%1» no es un documento que esta ventana pueda mostrar. Debería ser un archivo HTML.</translation>
    </message>
</context>
<context>
    <name>zefro::Program</name>
    <message>
        <source>WARNING !

All your previous work for level %1 will not be recorded for the final score and the elapse time will be reseted.</source>
        <translation>¡ATENCIÓN!

Lo que has hecho en el nivel %1 no se guardará y el reloj volverá a empezar.</translation>
    </message>
    <message>
        <source>A drill in sums for children at school and at home.</source>
        <translation>Práctica de sumas para niños en la escuela y en casa.</translation>
    </message>
    <message>
        <source>Pupils&apos; records are kept in
%1</source>
        <translation>Los resultados están en
%1</translation>
    </message>
    <message>
        <source>Are sure that you want to QUIT?</source>
        <translation>¿Seguro que quieres SALIR?</translation>
    </message>
    <message>
        <source>Do you want to run another session?</source>
        <translation>¿Quieres jugar otra partida?</translation>
    </message>
    <message>
        <source>%1  The period from %2 to %3</source>
        <translation>%1  Período del %2 al %3</translation>
    </message>
    <message>
        <source>Yor highest score is %1 % with an average time of %2 second(s). LEVEL %3</source>
        <translation>Tu mejor resultado: el %1&#xa0;% de aciertos, %2 segundos de media. NIVEL %3</translation>
    </message>
    <message>
        <source>No pupil is chosen: add one with the User menu</source>
        <translation>No se ha elegido ningún nombre: añade uno con el menú Nombre</translation>
    </message>
    <message>
        <source>  No sessions could be read</source>
        <translation>  No se ha podido leer ninguna partida</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The table of sums&apos; heading: the pupil, then the level&apos;s menu caption.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No pupil</source>
        <translation>Ningún alumno</translation>
    </message>
    <message>
        <source>The record of sums in &quot;%1&quot; could not be read (%2). The table shows every sum as new.</source>
        <translation>No se pudo leer el archivo de sumas «%1» (%2). La tabla muestra cada suma como nueva.</translation>
    </message>
    <message>
        <source>it is not one of the program&apos;s files</source>
        <translation>no es un archivo del programa</translation>
    </message>
    <message>
        <source>You have no sums to practise yet, so this round asks sums from the whole level.</source>
        <translation>Todavía no tienes sumas para practicar, así que esta partida tiene sumas de todo el nivel.</translation>
    </message>
    <message>
        <source>The answer record &quot;%1&quot; is not one of this program&apos;s files, so it was left as it is.</source>
        <translation>El registro de respuestas «%1» no es un archivo de este programa, así que se ha dejado como estaba.</translation>
    </message>
</context>
<context>
    <name>zefro::QtGraph</name>
    <message>
        <source>Set %1</source>
        <translation>Serie %1</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Seconds per question</source>
        <translation>Segundos por suma</translation>
    </message>
    <message>
        <source>Session</source>
        <extracomment>The bottom axis of the progress graph: the sessions one after another.</extracomment>
        <translation>Partida</translation>
    </message>
</context>
<context>
    <name>zefro::StartForm</name>
    <message>
        <source>&amp;1 Problems with 1-digit numbers</source>
        <translation>&amp;1 Sumas con números de 1 cifra</translation>
    </message>
    <message>
        <source>&amp;2 Problems with 2-digit numbers</source>
        <translation>&amp;2 Sumas con números de 2 cifras</translation>
    </message>
    <message>
        <source>&amp;3 Problems with 3-digit numbers</source>
        <translation>&amp;3 Sumas con números de 3 cifras</translation>
    </message>
    <message>
        <source>&amp;4 Between 2 Selected Numbers</source>
        <translation>&amp;4 Entre 2 números elegidos</translation>
    </message>
    <message>
        <source>THE TOP THREE USERS</source>
        <translation>LOS TRES MEJORES</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Niveles</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Jugar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <extracomment>The menu of the pupils: a new pupil, another pupil, the list.</extracomment>
        <translation>No&amp;mbre</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>&amp;Table of sums</source>
        <extracomment>The pupil&apos;s table of sums: which sums are known and which to practise.</extracomment>
        <translation>&amp;Tabla de sumas</translation>
    </message>
    <message>
        <source>&amp;Practise my sums</source>
        <extracomment>At the end of the Levels menu: starts a round that asks more of the sums the pupil still gets wrong, at the level chosen.</extracomment>
        <translation>&amp;Practicar mis sumas</translation>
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
        <translation>CERRAR</translation>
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
        <translation>%1; practicar: %2</translation>
    </message>
    <message>
        <source>%1 - The class&apos;s sums</source>
        <translation>%1 - Las sumas de la clase</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Nivel 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Nivel 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>Nivel 3</translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation>Nivel 4</translation>
    </message>
    <message>
        <source>Sums known and to practise, per pupil and level</source>
        <translation>Sumas sabidas y por practicar, por alumno y nivel</translation>
    </message>
    <message>
        <source>Level 1: how many pupils still practise each sum (row: upper number, column: lower number)</source>
        <translation>Nivel 1: cuántos alumnos practican todavía cada suma (fila: número de arriba, columna: número de abajo)</translation>
    </message>
    <message>
        <source>The class&apos;s level 1 sums</source>
        <translation>Las sumas de nivel 1 de la clase</translation>
    </message>
    <message>
        <source>%1 plus %2: %3 of %4 pupils practise it</source>
        <extracomment>A cell of the class&apos;s grid for a screen reader: &quot;7 plus 8: 3 of 10 pupils practise it&quot;.</extracomment>
        <translation>%1 más %2: %3 de %4 alumnos la practican</translation>
    </message>
    <message>
        <source>An empty cell: no pupil has been asked that sum yet.</source>
        <translation>Una casilla vacía: esa suma aún no se ha preguntado a ningún alumno.</translation>
    </message>
    <message>
        <source>Level %1: %2 wrong choices; off by a little %3, a carry forgotten %4, a carry added %5, a hundred off %6.</source>
        <translation>Nivel %1: %2 respuestas mal; por poco %3, llevada olvidada %4, llevada de más %5, cien de más o de menos %6.</translation>
    </message>
    <message>
        <source>No wrong choices recorded yet.</source>
        <translation>Aún no hay respuestas mal.</translation>
    </message>
    <message>
        <source>The pupils could not be read: %1.</source>
        <translation>No se pudieron leer los alumnos: %1.</translation>
    </message>
    <message>
        <source>The class&apos;s wrong choices</source>
        <translation>Las respuestas mal de la clase</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of sums could not be read and are left out.</source>
        <translation>
            <numerusform>No se pudo leer %n archivo de sumas; se deja fuera.</numerusform>
            <numerusform>No se pudieron leer %n archivos de sumas; se dejan fuera.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zefro::report::ReportWindow</name>
    <message>
        <source>none</source>
        <extracomment>No history file: the pupil has no sessions at this level.</extracomment>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>ilegible</translation>
    </message>
    <message>
        <source>bad name</source>
        <translation>nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Level %1
%2</source>
        <translation>Nivel %1
%2</translation>
    </message>
    <message>
        <source>%1 - Class report</source>
        <translation>%1 – Informe de la clase</translation>
    </message>
    <message>
        <source>&amp;Filter by name:</source>
        <translation>&amp;Filtrar por nombre:</translation>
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
        <translation>&amp;Recargar</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Informe de la clase</translation>
    </message>
    <message>
        <source>The class report could not be read: %1.</source>
        <translation>No se ha podido leer el informe de la clase: %1.</translation>
    </message>
    <message>
        <source>The report could not be saved as %1: %2.</source>
        <translation>No se ha podido guardar el informe como %1: %2.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>No se ha podido imprimir el informe.</translation>
    </message>
    <message>
        <source>There is no history of %1 at level %2 to show.</source>
        <translation>No hay historial de %1 en el nivel %2.</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Sessions</source>
        <extracomment>The five columns of each level in the class report.</extracomment>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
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
        <translation>Tendencia</translation>
    </message>
    <message>
        <source>Sessions played at this level (the drill keeps the newest 200)</source>
        <translation>Partidas jugadas en este nivel (se guardan las 200 más recientes)</translation>
    </message>
    <message>
        <source>The best session: percent of right answers, then the average seconds per sum</source>
        <translation>La mejor partida: porcentaje de aciertos y después los segundos por suma de media</translation>
    </message>
    <message>
        <source>The newest session: percent of right answers and its day</source>
        <translation>La partida más reciente: porcentaje de aciertos y su fecha</translation>
    </message>
    <message>
        <source>Average percent of right answers over the last 5 sessions</source>
        <translation>Porcentaje medio de aciertos en las 5 últimas partidas</translation>
    </message>
    <message>
        <source>Percent of right answers in the newest 20 sessions, oldest on the left, from 0 % (bottom) to 100 % (top)</source>
        <translation>Porcentaje de aciertos de las 20 partidas más recientes, la más antigua a la izquierda, del 0&#xa0;% (abajo) al 100&#xa0;% (arriba)</translation>
    </message>
    <message>
        <source>Level 1: one-digit sums</source>
        <translation>Nivel 1: sumas con números de 1 cifra</translation>
    </message>
    <message>
        <source>Level 2: two-digit sums</source>
        <translation>Nivel 2: sumas con números de 2 cifras</translation>
    </message>
    <message>
        <source>Level 3: three-digit sums</source>
        <translation>Nivel 3: sumas con números de 3 cifras</translation>
    </message>
    <message>
        <source>Level 4: sums between two numbers the pupil chooses</source>
        <translation>Nivel 4: sumas entre 2 números elegidos</translation>
    </message>
    <message>
        <source>%1 (?)</source>
        <extracomment>A stored date that could be day/month or month/day: shown as stored.</extracomment>
        <translation>%1 (?)</translation>
    </message>
    <message numerus="yes">
        <source>%n session(s), file damaged</source>
        <translation>
            <numerusform>%n partida, archivo dañado</numerusform>
            <numerusform>%n partidas, archivo dañado</numerusform>
        </translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A history file with nothing in it.</extracomment>
        <translation>vacío</translation>
    </message>
    <message>
        <source>%1, %2 s</source>
        <extracomment>The best session: its percent, then its average seconds per sum.</extracomment>
        <translation>%1, %2 s</translation>
    </message>
    <message>
        <source>no session yet</source>
        <translation>ninguna partida todavía</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of this history file could not be read</source>
        <translation>
            <numerusform>No se ha podido leer %n línea de este archivo de historial</numerusform>
            <numerusform>No se han podido leer %n líneas de este archivo de historial</numerusform>
        </translation>
    </message>
    <message>
        <source>This date could be read as day/month or as month/day; it is shown as stored.</source>
        <translation>Esta fecha puede leerse como día/mes o como mes/día; se muestra tal como está guardada.</translation>
    </message>
    <message>
        <source>The day of the pupil&apos;s newest session, any level</source>
        <translation>La fecha de la partida más reciente, en cualquier nivel</translation>
    </message>
    <message>
        <source>Last session</source>
        <translation>Última partida</translation>
    </message>
    <message>
        <source>Sessions played in the last 7 days, all levels together</source>
        <translation>Partidas jugadas en los últimos 7 días, todos los niveles juntos</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Últimos 7 días</translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <translation>Impreso el %1</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Carpeta: %1</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (continuación)</translation>
    </message>
    <message>
        <source>Not played at this level yet: %1</source>
        <translation>Todavía sin jugar en este nivel: %1</translation>
    </message>
    <message>
        <source>No pupil to show.</source>
        <translation>No hay nadie que mostrar.</translation>
    </message>
    <message>
        <source>No pupil shown has played a session yet.</source>
        <translation>Nadie de la lista ha jugado todavía una partida.</translation>
    </message>
    <message>
        <source>Last session: %1. Sessions in the last 7 days: %2.</source>
        <translation>Última partida: %1. Partidas en los últimos 7 días: %2.</translation>
    </message>
    <message>
        <source>Average of the last 5</source>
        <translation>Media de las 5 últimas</translation>
    </message>
    <message>
        <source>First counted session</source>
        <translation>Primera partida contada</translation>
    </message>
    <message>
        <source>&amp;Only sessions from</source>
        <translation>&amp;Solo partidas del</translation>
    </message>
    <message>
        <source>to</source>
        <translation>al</translation>
    </message>
    <message>
        <source>Print p&amp;upil…</source>
        <translation>Imprimir &amp;ficha…</translation>
    </message>
    <message>
        <source>Best: percent of right answers and average seconds per sum. Last 5: the average of the last 5 sessions. Trend: the newest 20 sessions, 0 to 100 %.</source>
        <translation>Mejor: porcentaje de aciertos y segundos por suma de media. Últimas 5: la media de las 5 últimas partidas. Tendencia: las 20 partidas más recientes, del 0 al 100&#xa0;%.</translation>
    </message>
    <message>
        <source>This folder holds no pupil yet: no one has played here, or it is not the folder the drill uses.</source>
        <translation>Esta carpeta todavía no tiene a nadie: nadie ha jugado aquí, o no es la carpeta que usa el programa.</translation>
    </message>
    <message>
        <source>No pupil&apos;s name matches the filter.</source>
        <translation>Ningún nombre coincide con el filtro.</translation>
    </message>
    <message>
        <source>Names with &quot;%1&quot;</source>
        <translation>Nombres con «%1»</translation>
    </message>
    <message>
        <source>Sessions from %1 to %2</source>
        <translation>Partidas del %1 al %2</translation>
    </message>
    <message>
        <source>Sorted by %1, lowest first</source>
        <translation>Ordenado por %1, de menor a mayor</translation>
    </message>
    <message>
        <source>Sorted by %1, highest first</source>
        <translation>Ordenado por %1, de mayor a menor</translation>
    </message>
    <message>
        <source>Choose a pupil in the table first.</source>
        <translation>Elige primero un nombre en la tabla.</translation>
    </message>
    <message>
        <source>%1 - %2, %3</source>
        <extracomment>The title of a pupil&apos;s graph window: the program, the pupil, the level.</extracomment>
        <translation>%1 – %2, %3</translation>
    </message>
    <message>
        <source>The graph could not be printed.</source>
        <translation>No se ha podido imprimir el gráfico.</translation>
    </message>
    <message>
        <source>&amp;Sums…</source>
        <translation>&amp;Sumas…</translation>
    </message>
    <message>
        <source>The pupil&apos;s class: the name of its data folder</source>
        <translation>La clase: el nombre de su carpeta de datos</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>&amp;Add pupils…</source>
        <translation>Aña&amp;dir nombres…</translation>
    </message>
    <message>
        <source>Adds every name of a class list to the pupils: a text file with one name a line, or a CSV file with a name column</source>
        <translation>Añade cada nombre de una lista de clase: un archivo de texto con un nombre por línea, o un archivo CSV con una columna name</translation>
    </message>
    <message>
        <source>For&amp;get pupil…</source>
        <translation>&amp;Olvidar nombre…</translation>
    </message>
    <message>
        <source>Removes the chosen pupil and all of the pupil&apos;s files from the folder, after asking</source>
        <translation>Quita el nombre elegido y todos sus archivos de la carpeta, tras preguntar</translation>
    </message>
    <message>
        <source>Add pupils from a class list</source>
        <translation>Añadir nombres desde una lista de clase</translation>
    </message>
    <message>
        <source>Class lists (*.txt *.csv);;All files (*)</source>
        <translation>Listas de clase (*.txt *.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A class&apos;s name and why its folder could not be read.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Folders: %1</source>
        <translation>Carpetas: %1</translation>
    </message>
    <message>
        <source>None of these folders holds a pupil yet: no one has played there, or they are not the folders the drill uses.</source>
        <translation>Ninguna de estas carpetas tiene todavía a nadie: nadie ha jugado allí, o no son las carpetas que usa el programa.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A pupil&apos;s name and class on the printed report of several classes.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Add the pupils to which class? (%1)</source>
        <translation>¿A qué clase se añaden los nombres? (%1)</translation>
    </message>
    <message>
        <source>There is no class called &quot;%1&quot; in this report.</source>
        <translation>En este informe no hay ninguna clase «%1».</translation>
    </message>
    <message numerus="yes">
        <source>%n pupil(s) added.</source>
        <translation>
            <numerusform>%n nombre añadido.</numerusform>
            <numerusform>%n nombres añadidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>No añadidos:</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more line(s).</source>
        <translation>
            <numerusform>… y %n línea más.</numerusform>
            <numerusform>… y %n líneas más.</numerusform>
        </translation>
    </message>
    <message>
        <source>Forget %1 of class %2 for good?</source>
        <translation>¿Olvidar para siempre a %1 de la clase %2?</translation>
    </message>
    <message>
        <source>Forget %1 for good?</source>
        <translation>¿Olvidar para siempre a %1?</translation>
    </message>
    <message>
        <source>This removes %1 from the list of pupils and deletes the pupil&apos;s histories and answer records of every level, the pupil&apos;s rows in the top three lists and any result kept for later. It cannot be undone.</source>
        <translation>Esto quita a %1 de la lista y borra sus historiales y respuestas de todos los niveles, sus filas entre los tres mejores y cualquier resultado guardado para más tarde. No se puede deshacer.</translation>
    </message>
</context>
</TS>
