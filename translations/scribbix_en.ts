<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru">
<context>
    <name>choice</name>
    <message>
        <source>Выбор теста</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Какой тест ты будешь проходить?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>errors</name>
    <message>
        <source>Не удалось открыть звуковое устройство компьютера (%1). Проверьте, что колонки или наушники подключены</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Звуковой файл %1 не найден в папке %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Звуковой файл %1 нельзя прочитать: нет доступа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Звуковой файл %1 повреждён или записан в неизвестном формате (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Слишком много открытых звуковых файлов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>form1</name>
    <message>
        <source>Для продолжения нажми на кнопку &quot;Далее&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введи свое имя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введи свою фамилию</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введи свой класс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Привет, дружок!<byte value="xd"/>
Давай знакомиться!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Результат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 из %2 правильных ответов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет, ты ошибся!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Да, правильно!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Щелкни мышкой <byte value="xd"/>
по правильному ответу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пропустить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Следующий вопрос</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход из программы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Далее</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начать тест</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выключить звук</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Включить звук</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Справка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>О программе Scribbix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Описание теста</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Авторы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Использование программы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пингвин Kwibo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фамилия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер класса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Буква класса</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>form2</name>
    <message>
        <source>О программе Scribbix</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>form3</name>
    <message>
        <source>Описание теста</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>form4</name>
    <message>
        <source>Авторы</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>form5</name>
    <message>
        <source>Лицензионное соглашение</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>form6</name>
    <message>
        <source>Пингвин Kwibo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>Тест из файла «%1» не открыт: в файле есть ошибки.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Остальные тесты можно проходить.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>test file</name>
    <message>
        <source>тест</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вопрос %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, ответ %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, рисунок %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>оценка %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: нет ключа «%2»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: «%2» — не текст</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: «%2» — не целое число</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: «%2» — не %3 целых числа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: «pictureOrder» — не afterAnswers, не afterQuestion и не beforeQuestion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: строк %2, а нужно %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: строка %2 — не текст</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, вопрос</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: ответов %2, а нужно 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>строка %1, %2: неизвестный ключ «%3»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: тема называет ответ %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: ответ %2 начинается не с «%2. »</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: верный ответ %2 — не от 1 до 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: нет рисунка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: рисунка %2 нет в папке %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: рисунок %2 выходит за край панели</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это не JSON: ошибка в байте %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: оценок %2, а нужно %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>тест задаёт вопросов: %1, а их в нём %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: ставится от %2 % вопросов, а должна от 0 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: ставится от %2 % вопросов, а должна от большей доли, чем оценка до неё, и не больше 100 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: файл не читается (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
