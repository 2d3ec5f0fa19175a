<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru">
<context>
    <name>JournalPage</name>
    <message>
        <source>%1 из %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>не задавался</source>
        <translation>not asked yet</translation>
    </message>
    <message>
        <source>ru</source>
        <translation>en</translation>
    </message>
    <message>
        <source> · пока ни одного результата</source>
        <translation> · no results yet</translation>
    </message>
    <message>
        <source> · тестов: %1 · в среднем %2 из %3 · последний %4</source>
        <translation> · tests: %1 · on average %2 of %3 · last %4</translation>
    </message>
    <message>
        <source> · строк журнала, которые не удалось прочитать: %1</source>
        <translation> · journal lines that could not be read: %1</translation>
    </message>
    <message>
        <source>Ученики, последние сверху</source>
        <translation>Pupils, newest first</translation>
    </message>
    <message>
        <source>Ученики, последние сверху: %1 из %2, все тесты — в журнале</source>
        <translation>Pupils, newest first: %1 of %2, every test is in the journal</translation>
    </message>
    <message>
        <source>Журнал результатов</source>
        <translation>Results journal</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Ученик</source>
        <translation>Pupil</translation>
    </message>
    <message>
        <source>Класс</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Оценка</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Верно</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Как часто на вопрос ответили верно</source>
        <translation>How often each question was answered right</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>нет права записывать в эту папку или в этот файл</source>
        <translation>there is no permission to write into this folder or this file</translation>
    </message>
    <message>
        <source>файл открыт в другой программе, его нужно там закрыть</source>
        <translation>the file is open in another program and must be closed there</translation>
    </message>
    <message>
        <source>диск открыт только для чтения</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>на диске не осталось места</source>
        <translation>there is no space left on the disk</translation>
    </message>
    <message>
        <source>на месте файла стоит папка с тем же именем</source>
        <translation>a folder of the same name stands where the file should be</translation>
    </message>
    <message>
        <source>рабочая папка программы недоступна</source>
        <translation>the program&apos;s working folder cannot be reached</translation>
    </message>
    <message>
        <source>журнал занят другой программой</source>
        <translation>the journal is held by another program</translation>
    </message>
    <message>
        <source>ошибка записи (код %1)</source>
        <translation>write error (code %1)</translation>
    </message>
    <message>
        <source>Папка: %1</source>
        <translation>Folder: %1</translation>
    </message>
    <message>
        <source>Результат теста не удалось записать в журнал «%1»: %2.
%3
Прежние записи журнала не тронуты.</source>
        <translation>The test&apos;s result could not be written into the journal “%1”: %2.
%3
The journal&apos;s earlier lines are untouched.</translation>
    </message>
    <message>
        <source>
Результат сохранён на этом компьютере и сам добавится в журнал при следующем тесте или запуске программы, когда это станет возможно.</source>
        <translation>
The result is kept on this computer and will be added to the journal by itself at the next test or start of the program, once that is possible.</translation>
    </message>
    <message>
        <source>Результат теста записан в журнал «%1», но страницу «%2» обновить не удалось: %3.
%4</source>
        <translation>The test&apos;s result is written into the journal “%1”, but the page “%2” could not be updated: %3.
%4</translation>
    </message>
    <message>
        <source>Журнал «%1» сохранён другой программой так, что дописать в него нельзя, не испортив его; он оставлен как есть. Результаты теперь записываются в новый журнал «%2» рядом с ним, а страница «%3» показывает оба.
%4</source>
        <translation>The journal “%1” was saved by another program in a way that cannot be added to without spoiling it; it is left as it is. Results now go into a new journal, “%2”, beside it, and the page “%3” shows both.
%4</translation>
    </message>
    <message>
        <source>Журнал «%1» сейчас занят другой программой. Результат теста сохранён на этом компьютере и сам добавится в журнал при следующем тесте или запуске программы.</source>
        <translation>The journal “%1” is held by another program just now. The test&apos;s result is kept on this computer and will be added to the journal by itself at the next test or start of the program.</translation>
    </message>
    <message>
        <source>Результат сохранён на этом компьютере. Учитель получит его сам, как только папка класса будет доступна.</source>
        <translation>The result is kept on this computer. It will reach the teacher by itself as soon as the class folder can be reached.</translation>
    </message>
    <message>
        <source>Результат записан в файл Result_of_test.txt, но до учителя он сам не дойдёт: на этом компьютере нет места, чтобы его сохранить.</source>
        <translation>The result is written into the file Result_of_test.txt, but it will not reach the teacher by itself: there is no room on this computer to keep it.</translation>
    </message>
</context>
<context>
    <name>TeacherJournal</name>
    <message>
        <source>%1 из %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>верно</source>
        <translation>right</translation>
    </message>
    <message>
        <source>неверно</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>время %1</source>
        <translation>time %1</translation>
    </message>
    <message>
        <source>Вопрос</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Ответ ученика</source>
        <translation>Pupil&apos;s answer</translation>
    </message>
    <message>
        <source>Верный ответ</source>
        <translation>Right answer</translation>
    </message>
    <message>
        <source>Ученики, последние сверху</source>
        <translation>Pupils, newest first</translation>
    </message>
    <message>
        <source>Ученик</source>
        <translation>Pupil</translation>
    </message>
    <message>
        <source>Попыток</source>
        <translation>Attempts</translation>
    </message>
    <message>
        <source>Лучшая</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>Последняя</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Когда</source>
        <translation>When</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Вопросы, сначала трудные</source>
        <translation>Questions, hardest first</translation>
    </message>
    <message>
        <source>Класс %1</source>
        <translation>Class %1</translation>
    </message>
    <message>
        <source>Ответили верно</source>
        <translation>Answered right</translation>
    </message>
    <message>
        <source>Чаще всего выбирали неверный</source>
        <translation>Wrong answer chosen most often</translation>
    </message>
    <message>
        <source>Ответы учеников</source>
        <translation>Pupils&apos; answers</translation>
    </message>
    <message>
        <source>ru</source>
        <translation>en</translation>
    </message>
    <message>
        <source>Журнал учителя</source>
        <translation>Teacher&apos;s journal</translation>
    </message>
    <message>
        <source>Результатов: %1 · составлен %2</source>
        <translation>Results: %1 · made %2</translation>
    </message>
    <message>
        <source>все результаты таблицей для LibreOffice и Excel</source>
        <translation>every result as a table for LibreOffice and Excel</translation>
    </message>
    <message>
        <source>Пока ни одного результата.</source>
        <translation>No results yet.</translation>
    </message>
    <message>
        <source>Класс</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Фамилия</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Начало</source>
        <translation>Started</translation>
    </message>
    <message>
        <source>Конец</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Верно</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Из</source>
        <translation>Of</translation>
    </message>
    <message>
        <source>Компьютер</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Учётная запись</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Тест</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Вопрос %1</source>
        <translation>Question %1</translation>
    </message>
    <message>
        <source>Ответ %1</source>
        <translation>Answer %1</translation>
    </message>
    <message>
        <source>Итог %1</source>
        <translation>Result %1</translation>
    </message>
    <message>
        <source>по номеру</source>
        <translation>by number</translation>
    </message>
    <message>
        <source>сначала трудные</source>
        <translation>hardest first</translation>
    </message>
</context>
<context>
    <name>choice</name>
    <message>
        <source>Выбор теста</source>
        <translation>Choose a test</translation>
    </message>
    <message>
        <source>Какой тест ты будешь проходить?</source>
        <translation>Which test will you take?</translation>
    </message>
</context>
<context>
    <name>errors</name>
    <message>
        <source>Не удалось открыть звуковое устройство компьютера (%1). Проверьте, что колонки или наушники подключены</source>
        <translation>The computer&apos;s sound device could not be opened (%1). Check that the speakers or headphones are connected</translation>
    </message>
    <message>
        <source>Звуковой файл %1 не найден в папке %2</source>
        <translation>The sound file %1 was not found in the folder %2</translation>
    </message>
    <message>
        <source>Звуковой файл %1 нельзя прочитать: нет доступа</source>
        <translation>The sound file %1 cannot be read: access is denied</translation>
    </message>
    <message>
        <source>Звуковой файл %1 повреждён или записан в неизвестном формате (%2)</source>
        <translation>The sound file %1 is damaged or in an unknown format (%2)</translation>
    </message>
    <message>
        <source>Слишком много открытых звуковых файлов</source>
        <translation>Too many sound files are open</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>No MCI device open</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>File access denied</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>I/O error %1</translation>
    </message>
</context>
<context>
    <name>form1</name>
    <message>
        <source>Для продолжения нажми на кнопку &quot;Далее&quot;</source>
        <translation>To go on, press the &quot;Next&quot; button</translation>
    </message>
    <message>
        <source>Введи свое имя</source>
        <translation>Enter your first name</translation>
    </message>
    <message>
        <source>Введи свою фамилию</source>
        <translation>Enter your surname</translation>
    </message>
    <message>
        <source>Введи свой класс</source>
        <translation>Enter your class</translation>
    </message>
    <message>
        <source>Привет, дружок!<byte value="xd"/>
Давай знакомиться!</source>
        <translation>Hello, my friend!<byte value="xd"/>
Let us get to know each other!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>%1 из %2 правильных ответов</source>
        <translation>%1 of %2 answers right</translation>
    </message>
    <message>
        <source>Нет, ты ошибся!</source>
        <translation>No, that is wrong!</translation>
    </message>
    <message>
        <source>Да, правильно!</source>
        <translation>Yes, that is right!</translation>
    </message>
    <message>
        <source>Щелкни мышкой <byte value="xd"/>
по правильному ответу</source>
        <translation>Click on<byte value="xd"/>
the right answer</translation>
    </message>
    <message>
        <source>Пропустить</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Следующий вопрос</source>
        <translation>Next question</translation>
    </message>
    <message>
        <source>Выход из программы</source>
        <translation>Exit the program</translation>
    </message>
    <message>
        <source>Далее</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Начать тест</source>
        <translation>Start the test</translation>
    </message>
    <message>
        <source>Выключить звук</source>
        <translation>Sound off</translation>
    </message>
    <message>
        <source>Включить звук</source>
        <translation>Sound on</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>О программе Scribbix</source>
        <translation>About Scribbix</translation>
    </message>
    <message>
        <source>Описание теста</source>
        <translation>About the test</translation>
    </message>
    <message>
        <source>Авторы</source>
        <translation>Authors</translation>
    </message>
    <message>
        <source>Использование программы</source>
        <translation>Terms of use</translation>
    </message>
    <message>
        <source>Пингвин Kwibo</source>
        <translation>Kwibo the penguin</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Фамилия</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>Номер класса</source>
        <translation>Class number</translation>
    </message>
    <message>
        <source>Буква класса</source>
        <translation>Class letter</translation>
    </message>
</context>
<context>
    <name>form2</name>
    <message>
        <source>О программе Scribbix</source>
        <translation>About Scribbix</translation>
    </message>
</context>
<context>
    <name>form3</name>
    <message>
        <source>Описание теста</source>
        <translation>About the test</translation>
    </message>
</context>
<context>
    <name>form4</name>
    <message>
        <source>Авторы</source>
        <translation>Authors</translation>
    </message>
</context>
<context>
    <name>form5</name>
    <message>
        <source>Лицензионное соглашение</source>
        <translation>Licence agreement</translation>
    </message>
</context>
<context>
    <name>form6</name>
    <message>
        <source>Пингвин Kwibo</source>
        <translation>Kwibo the penguin</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>Тест из файла «%1» не открыт: в файле есть ошибки.
%2</source>
        <translation>The test in the file “%1” was not opened: the file has faults.
%2</translation>
    </message>
    <message>
        <source>Остальные тесты можно проходить.</source>
        <translation>The other tests can still be taken.</translation>
    </message>
</context>
<context>
    <name>test file</name>
    <message>
        <source>тест</source>
        <translation>the test</translation>
    </message>
    <message>
        <source>вопрос %1</source>
        <translation>question %1</translation>
    </message>
    <message>
        <source>%1, ответ %2</source>
        <translation>%1, answer %2</translation>
    </message>
    <message>
        <source>%1, рисунок %2</source>
        <translation>%1, picture %2</translation>
    </message>
    <message>
        <source>оценка %1</source>
        <translation>grade %1</translation>
    </message>
    <message>
        <source>%1: нет ключа «%2»</source>
        <translation>%1: the key “%2” is missing</translation>
    </message>
    <message>
        <source>%1: «%2» — не текст</source>
        <translation>%1: “%2” is not a text</translation>
    </message>
    <message>
        <source>%1: «%2» — не целое число</source>
        <translation>%1: “%2” is not a whole number</translation>
    </message>
    <message>
        <source>%1: «%2» — не %3 целых числа</source>
        <translation>%1: “%2” is not %3 whole numbers</translation>
    </message>
    <message>
        <source>%1: «pictureOrder» — не afterAnswers, не afterQuestion и не beforeQuestion</source>
        <translation>%1: “pictureOrder” is none of afterAnswers, afterQuestion and beforeQuestion</translation>
    </message>
    <message>
        <source>%1: строк %2, а нужно %3</source>
        <translation>%1: %2 lines, not %3</translation>
    </message>
    <message>
        <source>%1: строка %2 — не текст</source>
        <translation>%1: line %2 is not a text</translation>
    </message>
    <message>
        <source>%1, вопрос</source>
        <translation>%1, question</translation>
    </message>
    <message>
        <source>%1: ответов %2, а нужно 4</source>
        <translation>%1: %2 answers, not 4</translation>
    </message>
    <message>
        <source>строка %1, %2: неизвестный ключ «%3»</source>
        <translation>line %1, %2: unknown key “%3”</translation>
    </message>
    <message>
        <source>%1: тема называет ответ %2</source>
        <translation>%1: the topic names answer %2</translation>
    </message>
    <message>
        <source>%1: ответ %2 начинается не с «%2. »</source>
        <translation>%1: answer %2 does not begin with “%2. ”</translation>
    </message>
    <message>
        <source>%1: верный ответ %2 — не от 1 до 4</source>
        <translation>%1: the right answer %2 is not 1 to 4</translation>
    </message>
    <message>
        <source>%1: нет рисунка</source>
        <translation>%1: no picture</translation>
    </message>
    <message>
        <source>%1: рисунка %2 нет в папке %3</source>
        <translation>%1: the picture %2 is not in the folder %3</translation>
    </message>
    <message>
        <source>%1: рисунок %2 выходит за край панели</source>
        <translation>%1: the picture %2 reaches out of its panel</translation>
    </message>
    <message>
        <source>это не JSON: ошибка в байте %1 (%2)</source>
        <translation>not JSON: a fault at byte %1 (%2)</translation>
    </message>
    <message>
        <source>%1: оценок %2, а нужно %3</source>
        <translation>%1: %2 grades, not %3</translation>
    </message>
    <message>
        <source>тест задаёт вопросов: %1, а их в нём %2</source>
        <translation>the test asks %1 questions of a bank of %2</translation>
    </message>
    <message>
        <source>%1: ставится от %2 % вопросов, а должна от 0 %</source>
        <translation>%1: given from %2 % of the questions, not from 0 %</translation>
    </message>
    <message>
        <source>%1: ставится от %2 % вопросов, а должна от большей доли, чем оценка до неё, и не больше 100 %</source>
        <translation>%1: given from %2 % of the questions, not from more than the grade before it and at most 100 %</translation>
    </message>
    <message>
        <source>%1: файл не читается (%2)</source>
        <translation>%1: the file cannot be read (%2)</translation>
    </message>
</context>
</TS>
