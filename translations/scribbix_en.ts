<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru">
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
